#pragma once
// The fixed catalogues of the world: consoles, genres, themes and the smaller lists. They are filled
// once by new-game setup; index order is registration order and is the identity used everywhere else.

#include "core/table.h"
#include "core/transfer.h"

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

    bool operator==(const HardwareMedium&) const = default;
};

template <class IO, RecordOf<HardwareMedium> W> void transfer(IO& io, W& w) {
    io("capacity", w.capacity), io("unitPrice", w.unitPrice), io("name", w.name), io.endLine();
}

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

    bool operator==(const GameHardware&) const = default;
};

template <class IO, RecordOf<GameHardware> W> void transfer(IO& io, W& w) {
    io("id", w.id), io("name", w.name), io("bits", w.bits), io("status", w.status),
        io("reserveFlag", w.reserveFlag), io("growthFactor", w.growthFactor),
        io("reserveAmount", w.reserveAmount), io("licensed", w.licensed), io("maker", w.maker),
        io("licenceFee", w.licenceFee), io.endLine();
    io("devWork", w.devWork), io("devCost", w.devCost), io("mediumCount", w.mediumCount),
        io("description", w.description), io("installedBase", w.installedBase), io.endLine();
    io("launchCountdown", w.launchCountdown), io.endLine();
    io("launchText", w.launchText), io("growthWeeks", w.growthWeeks), io("growthMomentum", w.growthMomentum),
        io.endLine();
    io("endCountdown", w.endCountdown), io.endLine();
    for (int j = 0; j < kMediaPerConsole; ++j) io("media", j, w.media[j]);
}

struct GameGenre {
    std::string name;
    int known = 0;
    int reserveValue = 0;
    int devWork = 0;
    double cost = 0;
    int id = 0; // what the themes' good-genre lists refer to; not the index
    int requiredLibraryLevel = 0;

    bool operator==(const GameGenre&) const = default;
};

template <class IO, RecordOf<GameGenre> W> void transfer(IO& io, W& w) {
    io("name", w.name), io("known", w.known), io("reserveValue", w.reserveValue), io("devWork", w.devWork),
        io.endLine();
    io("cost", w.cost), io("id", w.id), io("requiredLibraryLevel", w.requiredLibraryLevel), io.endLine();
}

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

    bool operator==(const GameTheme&) const = default;
};

template <class IO, RecordOf<GameTheme> W> void transfer(IO& io, W& w) {
    io("name", w.name), io("known", w.known), io("popularity", w.popularity), io("devWork", w.devWork),
        io("sampleTitle1", w.sampleTitle1), io("sampleTitle2", w.sampleTitle2), io("magazine", w.magazine),
        io.endLine();
    io("cost", w.cost), io("id", w.id), io("ageClass", w.ageClass), io.endLine();
    for (int j = 0; j < kGoodGenreSlots; ++j) io("goodGenres", j, w.goodGenres[j]), io.endLine();
}

struct NamePool {
    std::string familyName;
    std::string givenName;

    bool operator==(const NamePool&) const = default;
};

template <class IO, RecordOf<NamePool> W> void transfer(IO& io, W& w) {
    io("familyName", w.familyName), io("givenName", w.givenName), io.endLine();
}

struct DevComputer {
    int id = 0;
    std::string name;
    std::string bitsText;
    double price = 0;
    std::string description;
    int bits = 0;

    bool operator==(const DevComputer&) const = default;
};

template <class IO, RecordOf<DevComputer> W> void transfer(IO& io, W& w) {
    io("id", w.id), io("name", w.name), io("bitsText", w.bitsText), io("price", w.price),
        io("description", w.description), io("bits", w.bits), io.endLine();
}

struct AdMedium {
    std::string name;
    double cost = 0;

    bool operator==(const AdMedium&) const = default;
};

template <class IO, RecordOf<AdMedium> W> void transfer(IO& io, W& w) {
    io("name", w.name), io("cost", w.cost), io.endLine();
}

struct TargetAge {
    int id = 0; // 1 全年龄 .. 7 老年人
    std::string name;
    int known = 0;
    int reserveValue = 0;
    int devWork = 0;
    double devCost = 0;
    std::string description;

    bool operator==(const TargetAge&) const = default;
};

template <class IO, RecordOf<TargetAge> W> void transfer(IO& io, W& w) {
    io("name", w.name), io("known", w.known), io("reserveValue", w.reserveValue), io("devWork", w.devWork),
        io("description", w.description), io.endLine();
    io("devCost", w.devCost), io("id", w.id), io.endLine();
}

// Skill.effectKind: what using the skill does.
enum SkillEffect : int {
    kEffectCapacityCut = 0,
    kEffectGraphics = 1,
    kEffectBugCut = 2,
    kEffectMusic = 3,
    kEffectSpeed = 4,        // the user works faster for a while
    kEffectStressRelief = 5, // acts at once, on the user
    kEffectFun = 6,
    kEffectOriginality = 7,
};
constexpr int kMaxSkillLevel = kSkillLevels - 1;

struct Skill {
    int effectKind = 0; // SkillEffect
    std::string name;
    int owned = 0; // highest level employees may learn; 0 = not bought
    std::string description;
    double price = 0;
    std::array<int, kSkillLevels> trainingNeed{};
    std::array<int, kSkillLevels> learnCost{};
    std::array<int, kSkillLevels> chargeTicks{};
    std::array<int, kSkillLevels> useCost{};

    bool operator==(const Skill&) const = default;
};

// The four per-level values share one line per level. effectKind travels on the lines of the skill
// list (GameState.skillListA and B), not on the skill's own.
template <class IO, RecordOf<Skill> W> void transfer(IO& io, W& w) {
    io("name", w.name), io("owned", w.owned), io("description", w.description), io("price", w.price),
        io.endLine();
    for (int j = 0; j < kSkillLevels; ++j) {
        io("trainingNeed", j, w.trainingNeed[j]), io("useCost", j, w.useCost[j]),
            io("chargeTicks", j, w.chargeTicks[j]), io("learnCost", j, w.learnCost[j]), io.endLine();
    }
    io.elsewhere("effectKind", w.effectKind);
}

struct MangaTitle {
    std::string title;
    std::string author;
    std::string popularityText;
    int popularityScore = 0;
    std::string publisher;
    double rightsFee = 0;

    bool operator==(const MangaTitle&) const = default;
};

template <class IO, RecordOf<MangaTitle> W> void transfer(IO& io, W& w) {
    io("title", w.title), io("author", w.author), io("popularityText", w.popularityText),
        io("popularityScore", w.popularityScore), io("publisher", w.publisher), io("rightsFee", w.rightsFee),
        io.endLine();
}

struct TenantKind {
    std::string name;
    std::string description;
    double price = 0;

    bool operator==(const TenantKind&) const = default;
};

template <class IO, RecordOf<TenantKind> W> void transfer(IO& io, W& w) {
    io("name", w.name), io("description", w.description), io("price", w.price), io.endLine();
}

struct RaceHorse {
    std::string name;
    int age = 0;
    int weight = 0;
    double rating = 0;

    bool operator==(const RaceHorse&) const = default;
};

// The racecourse tables are rebuilt by every new game and load: the state's list shows them as
// transient, so these lists are only ever read by the dump.
template <class IO, RecordOf<RaceHorse> W> void transfer(IO& io, W& w) {
    io("name", w.name), io("age", w.age), io("weight", w.weight), io("rating", w.rating), io.endLine();
}

struct Jockey {
    std::string name;
    int value = 0;

    bool operator==(const Jockey&) const = default;
};

template <class IO, RecordOf<Jockey> W> void transfer(IO& io, W& w) {
    io("name", w.name), io("value", w.value), io.endLine();
}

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

    bool operator==(const WorldTables&) const = default;
};

} // namespace xl
