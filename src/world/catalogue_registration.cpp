/*
 * Builds one catalogue record from its arguments, appends it to its table in WorldTables or
 * StaffTables, and returns count - 1 as the new record's index. Media and good-genre lists attach
 * to the console or theme registered last. Each console must therefore be followed by its media,
 * and each theme by its good genres. Either call made before any console or theme throws
 * std::logic_error.
 */
#include "world/catalogue_registration.h"

#include <stdexcept>
#include <utility>

namespace xl {

int registerConsole(WorldTables& w, int id, std::string name, int maker, int bits, double licenceFee,
                    int status, double installedBase, int reserveFlag, int growthFactor, int devWork,
                    double devCost, int reserveAmount, std::string description, std::string launchText,
                    int growthWeeks, int growthMomentum) {
    GameHardware h;
    h.id = id;
    h.name = std::move(name);
    h.maker = maker;
    h.bits = bits;
    h.licenceFee = licenceFee;
    h.status = status;
    h.installedBase = installedBase;
    h.reserveFlag = reserveFlag;
    h.growthFactor = growthFactor;
    h.devWork = devWork;
    h.devCost = devCost;
    h.reserveAmount = reserveAmount;
    h.description = std::move(description);
    h.launchText = std::move(launchText);
    h.growthWeeks = growthWeeks;
    h.growthMomentum = growthMomentum;
    w.hardware.append(std::move(h));
    // Append has raised the count by one, so the new row's index is count - 1: the first console
    // gets 0.
    return w.hardware.count - 1;
}

int registerMedium(WorldTables& w, std::string name, int capacity, double unitCost) {
    if (w.hardware.count == 0) throw std::logic_error("medium registered before any console");
    GameHardware& h = w.hardware[w.hardware.count - 1];
    // Throws std::length_error once the last console already holds kMediaPerConsole media.
    if (h.mediumCount >= kMediaPerConsole) throw std::length_error("console media full");
    h.media[static_cast<std::size_t>(h.mediumCount)] = HardwareMedium{std::move(name), capacity, unitCost};
    // The post-increment returns the slot just filled. The first medium gets 0 and mediumCount
    // becomes 1.
    return h.mediumCount++;
}

int registerGenre(WorldTables& w, int id, int requiredLibraryLevel, std::string name, int known,
                  int reserveValue, int devWork, double cost) {
    // Designated initializers must follow the declaration order of the fields. Fields not named
    // keep their defaults.
    w.genres.append(GameGenre{.name = std::move(name),
                              .known = known,
                              .reserveValue = reserveValue,
                              .devWork = devWork,
                              .cost = cost,
                              .id = id,
                              .requiredLibraryLevel = requiredLibraryLevel});
    return w.genres.count - 1;
}

int registerTheme(WorldTables& w, int id, int ageClass, std::string name, int known, int popularity,
                  int devWork, double cost, std::string sampleTitle1, std::string sampleTitle2,
                  std::string magazine) {
    // goodGenres starts empty and is filled by the registerGoodGenres call that follows this
    // theme.
    w.themes.append(GameTheme{.name = std::move(name),
                              .known = known,
                              .popularity = popularity,
                              .devWork = devWork,
                              .sampleTitle1 = std::move(sampleTitle1),
                              .sampleTitle2 = std::move(sampleTitle2),
                              .magazine = std::move(magazine),
                              .cost = cost,
                              .id = id,
                              .ageClass = ageClass,
                              .goodGenres = {}});
    return w.themes.count - 1;
}

void registerGoodGenres(WorldTables& w, const std::array<int, kGoodGenreSlots>& genreIds) {
    if (w.themes.count == 0) throw std::logic_error("good genres registered before any theme");
    // Replaces the whole array, so a second call for the same theme keeps only the second list.
    w.themes[w.themes.count - 1].goodGenres = genreIds;
}

void setExperienceEntry(WorldTables& w, int level, int experience) {
    // at() throws std::out_of_range for a level outside the table. An entry already set is
    // overwritten.
    w.levelExpTable.at(static_cast<std::size_t>(level)) = experience;
}

int registerNamePair(WorldTables& w, std::string familyName, std::string givenName) {
    w.namePool.append(NamePool{std::move(familyName), std::move(givenName)});
    return w.namePool.count - 1;
}

int registerSecretary(StaffTables& st, std::string name, int grade, double hireCost, double salary,
                      int portrait, std::string description) {
    st.secretaries.append(Secretary{.name = std::move(name),
                                    .grade = grade,
                                    .hireCost = hireCost,
                                    .salary = salary,
                                    .portrait = portrait,
                                    .description = std::move(description)});
    return st.secretaries.count - 1;
}

int registerDevComputer(WorldTables& w, int id, std::string name, std::string bitsText, int bits,
                        double price, std::string description) {
    w.devComputers.append(DevComputer{.id = id,
                                      .name = std::move(name),
                                      .bitsText = std::move(bitsText),
                                      .price = price,
                                      .description = std::move(description),
                                      .bits = bits});
    return w.devComputers.count - 1;
}

int registerAdMedium(WorldTables& w, std::string name, double cost) {
    w.adMedia.append(AdMedium{std::move(name), cost});
    return w.adMedia.count - 1;
}

int registerTargetAge(WorldTables& w, int id, std::string name, int known, int reserveValue, int devWork,
                      double devCost, std::string description) {
    w.targetAges.append(TargetAge{.id = id,
                                  .name = std::move(name),
                                  .known = known,
                                  .reserveValue = reserveValue,
                                  .devWork = devWork,
                                  .devCost = devCost,
                                  .description = std::move(description)});
    return w.targetAges.count - 1;
}

namespace {

// Levels are 1..3; index 0 stays 0 and is never read.
std::array<int, kSkillLevels> byLevel(const SkillLevelValues& v) {
    return {0, v[0], v[1], v[2]};
}

} // namespace

// Each per-level array is widened by byLevel so it can be indexed by level directly. {5, 8, 12}
// becomes {0, 5, 8, 12}, and trainingNeed[2] is level 2's value, 8.
int registerSkill(WorldTables& w, int effectKind, std::string name, SkillLevelValues trainingNeed,
                  SkillLevelValues learnCost, SkillLevelValues chargeTicks, SkillLevelValues useCost,
                  double price, int owned, std::string description) {
    w.skills.append(Skill{.effectKind = effectKind,
                          .name = std::move(name),
                          .owned = owned,
                          .description = std::move(description),
                          .price = price,
                          .trainingNeed = byLevel(trainingNeed),
                          .learnCost = byLevel(learnCost),
                          .chargeTicks = byLevel(chargeTicks),
                          .useCost = byLevel(useCost)});
    return w.skills.count - 1;
}

int registerManga(WorldTables& w, std::string title, std::string author, std::string popularityText,
                  int popularityScore, std::string publisher, double rightsFee) {
    w.manga.append(MangaTitle{.title = std::move(title),
                              .author = std::move(author),
                              .popularityText = std::move(popularityText),
                              .popularityScore = popularityScore,
                              .publisher = std::move(publisher),
                              .rightsFee = rightsFee});
    return w.manga.count - 1;
}

int registerTenantKind(WorldTables& w, std::string name, double price, std::string description) {
    w.tenantKinds.append(
        TenantKind{.name = std::move(name), .description = std::move(description), .price = price});
    return w.tenantKinds.count - 1;
}

int registerHorse(WorldTables& w, std::string name, int age, int weight, double ratingBase) {
    // The count before appending is the new horse's index.
    const int index = w.raceHorses.count;
    // The fraction breaks ties by registration order. Base 50 gives 50.00 for horse 0 and 50.03
    // for horse 3.
    w.raceHorses.append(RaceHorse{std::move(name), age, weight, ratingBase + index / 100.0});
    return index;
}

int registerJockey(WorldTables& w, std::string name, int value) {
    w.jockeys.append(Jockey{std::move(name), value});
    return w.jockeys.count - 1;
}

} // namespace xl
