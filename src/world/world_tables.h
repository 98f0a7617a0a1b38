#pragma once
// The fixed catalogues of the world: consoles, genres, themes and the smaller lists. They are filled
// once by new-game setup; index order is registration order and is the identity used everywhere else.

#include "core/table.h"

#include <array>
#include <string>

namespace xl {

constexpr int kMediaPerConsole = 9; // HardwareMedium entries 0..8
constexpr int kGoodGenreSlots = 15; // GameTheme.goodGenres 0..14
constexpr int kSkillLevels = 4;     // per-level skill values, index 1..3 used
constexpr int kMaxStaffLevel = 10;

struct HardwareMedium {
    std::string name;
    int capacity = 0; // KB for cartridges, MB for CD-ROMs
    double unitPrice = 0;
};

struct GameHardware {
    int id = 0;
    std::string name;
    int bits = 0;
    int status = 0; // 0 announced or unknown, 1 on sale, 2 sale ended
    int reserveFlag = 0;
    int growthFactor = 0;
    int reserveAmount = 0;
    int licensed = 0;
    int maker = 0;
    double licenceFee = 0;
    int devWork = 0;
    double devCost = 0;
    int mediumCount = 0;
    std::string description;
    double installedBase = 0; // units of 10,000 consoles
    int launchCountdown = 0;
    std::string launchText;
    int growthWeeks = 0;
    int growthMomentum = 0;
    int endCountdown = 0;
    std::array<HardwareMedium, kMediaPerConsole> media{};
};

struct GameGenre {
    std::string name;
    int known = 0;
    int reserveValue = 0;
    int devWork = 0;
    double cost = 0;
    int id = 0; // what the themes' good-genre lists refer to; not the index
    int requiredLibraryLevel = 0;
};

struct GameTheme {
    std::string name;
    int known = 0;
    int popularity = 0;
    int devWork = 0;
    std::string sampleTitle1;
    std::string sampleTitle2;
    std::string magazine;
    double cost = 0;
    int id = 0;
    int ageClass = 0;
    std::array<int, kGoodGenreSlots> goodGenres{}; // GameGenre.id values; 0 after the last one
};

struct NamePool {
    std::string familyName;
    std::string givenName;
};

struct DevComputer {
    int id = 0;
    std::string name;
    std::string bitsText;
    double price = 0;
    std::string description;
    int bits = 0;
};

struct AdMedium {
    std::string name;
    double cost = 0;
};

struct TargetAge {
    int id = 0; // 1 全年龄 .. 7 老年人
    std::string name;
    int known = 0;
    int reserveValue = 0;
    int devWork = 0;
    double devCost = 0;
    std::string description;
};

struct Skill {
    int effectKind = 0;
    std::string name;
    int owned = 0; // highest level employees may learn; 0 = not bought
    std::string description;
    double price = 0;
    std::array<int, kSkillLevels> trainingNeed{};
    std::array<int, kSkillLevels> learnCost{};
    std::array<int, kSkillLevels> chargeTicks{};
    std::array<int, kSkillLevels> useCost{};
};

struct MangaTitle {
    std::string title;
    std::string author;
    std::string popularityText;
    int popularityScore = 0;
    std::string publisher;
    double rightsFee = 0;
};

struct TenantKind {
    std::string name;
    std::string description;
    double price = 0;
};

struct RaceHorse {
    std::string name;
    int age = 0;
    int weight = 0;
    double rating = 0;
};

struct Jockey {
    std::string name;
    int value = 0;
};

struct WorldTables {
    Table<GameHardware, 17> hardware;
    Table<GameGenre, 65> genres;
    Table<GameTheme, 65> themes;
    std::array<int, kMaxStaffLevel + 1> levelExpTable{}; // index = level; 0 never read
    Table<NamePool, 33> namePool;
    Table<DevComputer, 9> devComputers;
    Table<AdMedium, 17> adMedia;
    Table<TargetAge, 65> targetAges;
    Table<Skill, 65> skills;
    Table<MangaTitle, 65> manga;
    Table<TenantKind, 11> tenantKinds;

    int consolesLaunched = 0;
    int releasesSinceConsoleLaunch = 0;
    int launchedHardware = 0; // the console the launch window shows

    // The racecourse reads these; they are rebuilt by every new game and load, never saved.
    Table<RaceHorse, 65> raceHorses;
    Table<Jockey, 33> jockeys;
    int raceNumber = 0;
};

} // namespace xl
