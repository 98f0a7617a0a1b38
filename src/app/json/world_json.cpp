/*
 * Dumps the world's reference tables (consoles, genres, themes, name pool, development computers,
 * advertising media, target ages, skills, manga, tenant kinds, race horses and jockeys) plus a few
 * world counters, each under its type's name. Consoles get a hand-written to_json so that only
 * their used media are listed; every other record uses the library's field macro, and tables pass
 * through tableJson so rows past their count are left out.
 */
#include "app/json/table_json.h"
#include "app/state_json.h"

namespace xl {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(HardwareMedium, name, capacity, unitPrice)

// Only the media a console has, not the empty tail of its fixed table.
void to_json(nlohmann::json& j, const GameHardware& h) {
    // Only the first mediumCount media are copied: a console with mediumCount 2 gives a two-entry
    // array, one with 0 an empty array; mediumCount has to stay within the fixed media table.
    nlohmann::json media = nlohmann::json::array();
    for (int k = 0; k < h.mediumCount; ++k) media.push_back(h.media[static_cast<std::size_t>(k)]);
    // Both mediumCount and the trimmed array are written, so the array's length equals mediumCount
    // whenever it is not negative.
    j = {{"id", h.id},
         {"name", h.name},
         {"bits", h.bits},
         {"status", h.status},
         {"reserveFlag", h.reserveFlag},
         {"growthFactor", h.growthFactor},
         {"reserveAmount", h.reserveAmount},
         {"licensed", h.licensed},
         {"maker", h.maker},
         {"licenceFee", h.licenceFee},
         {"devWork", h.devWork},
         {"devCost", h.devCost},
         {"mediumCount", h.mediumCount},
         {"description", h.description},
         {"installedBase", h.installedBase},
         {"launchCountdown", h.launchCountdown},
         {"launchText", h.launchText},
         {"growthWeeks", h.growthWeeks},
         {"growthMomentum", h.growthMomentum},
         {"endCountdown", h.endCountdown},
         {"media", media}};
}

// Each macro makes the dump's keys the member names in the order listed; members not listed are
// not dumped.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameGenre, name, known, reserveValue, devWork, cost, id,
                                   requiredLibraryLevel)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameTheme, name, known, popularity, devWork, sampleTitle1, sampleTitle2,
                                   magazine, cost, id, ageClass, goodGenres)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NamePool, familyName, givenName)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DevComputer, id, name, bitsText, price, description, bits)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AdMedium, name, cost)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TargetAge, id, name, known, reserveValue, devWork, devCost, description)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Skill, effectKind, name, owned, description, price, trainingNeed,
                                   learnCost, chargeTicks, useCost)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MangaTitle, title, author, popularityText, popularityScore, publisher,
                                   rightsFee)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TenantKind, name, description, price)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RaceHorse, name, age, weight, rating)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Jockey, name, value)

void addWorldJson(nlohmann::json& j, const GameState& s) {
    j["GameHardware"] = tableJson(s.hardware);
    j["GameGenre"] = tableJson(s.genres);
    j["GameTheme"] = tableJson(s.themes);
    // The experience table is assigned directly rather than through tableJson, so no count cuts
    // it.
    j["levelExpTable"] = s.levelExpTable;
    j["NamePool"] = tableJson(s.namePool);
    j["DevComputer"] = tableJson(s.devComputers);
    j["AdMedium"] = tableJson(s.adMedia);
    j["TargetAge"] = tableJson(s.targetAges);
    j["Skill"] = tableJson(s.skills);
    j["MangaTitle"] = tableJson(s.manga);
    j["TenantKind"] = tableJson(s.tenantKinds);
    j["RaceHorse"] = tableJson(s.raceHorses);
    j["Jockey"] = tableJson(s.jockeys);
    // World counters without a struct of their own are gathered by hand under "World".
    j["World"] = {{"consolesLaunched", s.consolesLaunched},
                  {"releasesSinceConsoleLaunch", s.releasesSinceConsoleLaunch},
                  {"launchedHardware", s.launchedHardware},
                  {"raceNumber", s.raceNumber}};
}

} // namespace xl
