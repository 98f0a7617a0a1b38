/*
 * Registers development scenes in the scene book, binding each SceneKind to the script that plays
 * it. The advertising entry also gets a function of the state that chooses its picture. Kinds not
 * added here get no script from this book.
 */
#include "dev/dev_scenes.h"

#include "dev/advertising.h"
#include "dev/alpha_beta.h"
#include "dev/challenge.h"
#include "dev/consumer_group.h"
#include "dev/incident_scenes.h"
#include "dev/planning_meeting.h"
#include "dev/series.h"

namespace xl {

// Each kind is added once, so every scene below has exactly one script in the book.
void addDevScenes(SceneScripts& book) {
    book.add(kScenePlanningMeeting, planningMeetingScript);
    // The campaign's medium decides the picture, not the kind.
    book.add(kSceneAdvertising, advertisingScript,
             [](const GameState& s) { return advertisingPicture(s.adMedium); });
    book.add(kSceneAlphaMeeting, alphaMeetingScript);
    book.add(kSceneBetaMeeting, betaMeetingScript);
    book.add(kSceneFatalBug, fatalBugScript);
    book.add(kSceneMagazine, magazineScript);
    book.add(kSceneImageSpace, imageSpaceScript);
    book.add(kSceneBreakdown, breakdownScript);
    book.add(kSceneChallengeSuccess, challengeSuccessScript);
    book.add(kSceneChallengeGreatSuccess, challengeGreatSuccessScript);
    book.add(kSceneConsumerCheck, consumerCheckScript);
    book.add(kSceneConsumerVerdict, consumerVerdictScript);
    book.add(kScenePublisherTalks, publisherTalksScript);
}

} // namespace xl
