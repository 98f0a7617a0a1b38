/*
 * Registers the company's five scene scripts in the given book, each under its own scene constant.
 */
#include "company/company_scenes.h"

#include "company/licence_scenes.h"
#include "company/tenant_scenes.h"

namespace xl {

void addCompanyScenes(SceneScripts& book) {
    book.add(kSceneStaffSendOff, staffSendOffScript);
    book.add(kSceneLicenceTalks, licenceTalksScript);
    book.add(kSceneLawyerTransport, transportTalksScript);
    book.add(kSceneLawyerRetail, retailTalksScript);
    book.add(kSceneFate, fateScript);
}

} // namespace xl
