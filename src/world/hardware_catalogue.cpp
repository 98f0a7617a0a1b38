/*
 * Holds the starting consoles, each with four media, in a constant table. registerStartingConsoles
 * walks the table in order and registers each console with its media right after it, because
 * registerMedium attaches to the console registered last. A console's index therefore comes from
 * its table position, not its id. Afterwards the console at index 0 is licensed.
 */
#include "world/catalogue_registration.h"
#include "world/catalogues.h"
#include "world/hardware_rules.h"

#include <array>

namespace xl {

namespace {

struct MediumRow {
    const char* name;
    int capacity;
    double unitCost;
};

struct ConsoleRow {
    int id;
    const char* name;
    int maker;
    int bits;
    double licenceFee;
    // 1 in rows on sale from the start and 0 in the rest. CountDownConsoles later sets 1 at launch
    // and 2 at end of sale.
    int status;
    double installedBase;
    int growthFactor;
    int devWork;
    double devCost;
    int reserveFlag;
    int reserveAmount;
    int growthWeeks;
    int growthMomentum;
    const char* description;
    // Announced consoles repeat their description in the launch window; ＳＦＧ has its own text.
    enum LaunchText { None, SameAsDescription, Own } launch;
    // registerMedium throws std::length_error if four exceeds kMediaPerConsole.
    std::array<MediumRow, 4> media;
};

// Ids run 0, 9, 1, 2, 8, 3, 5, 6, 4, 7, 10 in table order, so the console with id 9 gets index 1.
constexpr ConsoleRow kConsoles[] = {
    {0,
     "ＭＳＧ",
     0,
     8,
     3000000,
     1,
     15,
     10,
     100,
     10000000,
     1,
     300000,
     88,
     10,
     "较早时期评价还不错的硬件，开发也容易。",
     ConsoleRow::None,
     {{{"16KB卡带", 16, 300}, {"32KB卡带", 32, 700}, {"48KB卡带", 48, 1200}, {"64KB以上卡带", 64, 1800}}}},
    {9,
     "ＷｉｎｄＳｗａｎ",
     0,
     32,
     480000000,
     0,
     20,
     15,
     250,
     50000000,
     1,
     400000,
     88,
     12,
     "携带型游戏机的新秀。目标直指业界第一占有率。",
     ConsoleRow::SameAsDescription,
     {{{"16KB卡带", 16, 400}, {"32KB卡带", 32, 800}, {"48KB卡带", 48, 1300}, {"64KB以上卡带", 64, 1800}}}},
    {1,
     "ＦＧ",
     1,
     8,
     200000000,
     1,
     30,
     30,
     200,
     30000000,
     1,
     1000000,
     88,
     10,
     "人气很高的游戏机，同时开发许可也很难获得。",
     ConsoleRow::None,
     {{{"16KB卡带", 16, 500}, {"32KB卡带", 32, 800}, {"64KB卡带", 64, 1300}, {"128KB以上卡带", 128, 1800}}}},
    {2,
     "ＳＦＧ",
     1,
     32,
     500000000,
     0,
     20,
     40,
     360,
     50000000,
     1,
     400000,
     88,
     15,
     "作为大人气游戏机ＦＧ的后续机种发售。",
     ConsoleRow::Own,
     {{{"64KB卡带", 64, 600},
       {"128KB卡带", 128, 1000},
       {"256KB卡带", 256, 1500},
       {"512KB以上卡带", 512, 2000}}}},
    {8,
     "ＧａｍｅＢｙ",
     1,
     8,
     50000000,
     1,
     10,
     20,
     250,
     19500000,
     1,
     400000,
     88,
     10,
     "携带型游戏机的决定版。获得了众多用户的好评，开发也容易。",
     ConsoleRow::None,
     {{{"16KB卡带", 16, 300}, {"32KB卡带", 32, 600}, {"64KB卡带", 64, 1000}, {"128KB以上卡带", 128, 1500}}}},
    {3,
     "ＰＣ－凡人",
     2,
     16,
     180000000,
     0,
     10,
     8,
     300,
     35000000,
     0,
     200000,
     88,
     10,
     "ＮＥＵ社堵上会社命运发售的游戏机。",
     ConsoleRow::SameAsDescription,
     {{{"32KB卡带", 32, 500},
       {"64KB卡带", 64, 800},
       {"128KB卡带", 128, 1200},
       {"256KB以上卡带", 256, 1600}}}},
    {5,
     "ＰｌａｙＳｔａｒ",
     4,
     32,
     800000000,
     0,
     10,
     34,
     500,
     65000000,
     1,
     400000,
     88,
     10,
     "为了超越ＳＦＧ而开发的高性能游戏机。",
     ConsoleRow::SameAsDescription,
     {{{"10MB CD-ROM", 10, 500},
       {"20MB CD-ROM", 20, 700},
       {"30MB CD-ROM", 30, 900},
       {"40MB以上 CD-ROM", 40, 1200}}}},
    {6,
     "ＰｌａｙＳｔａｒ２",
     4,
     64,
     1200000000,
     0,
     10,
     36,
     600,
     90000000,
     1,
     400000,
     88,
     10,
     "大人气机种ＰｌａｙＳｔａｒ的后续机种。大人气超高。",
     ConsoleRow::SameAsDescription,
     {{{"20MB CD-ROM", 20, 700},
       {"40MB CD-ROM", 40, 1000},
       {"60MB CD-ROM", 60, 1300},
       {"80MB以上 CD-ROM", 80, 1500}}}},
    {4,
     "ＭｅｇａＤＸ",
     3,
     16,
     240000000,
     0,
     10,
     11,
     300,
     44000000,
     1,
     400000,
     88,
     10,
     "具有相当强劲的性能，但是人气不够很难畅销。",
     ConsoleRow::SameAsDescription,
     {{{"16KB卡带", 16, 300}, {"32KB卡带", 32, 600}, {"64KB卡带", 64, 1200}, {"128KB以上卡带", 128, 1500}}}},
    {7,
     "ＤｅｍＣａｔ",
     3,
     64,
     1300000000,
     0,
     10,
     30,
     620,
     93000000,
     1,
     400000,
     88,
     10,
     "大张旗鼓的发卖。人气和ＰｌａｙＳｔａｒ不相上下······",
     ConsoleRow::SameAsDescription,
     {{{"20MB CD-ROM", 20, 600},
       {"40MB CD-ROM", 40, 900},
       {"60MB CD-ROM", 60, 1200},
       {"80MB以上 CD-ROM", 80, 1400}}}},
    {10,
     "ＧａｍｅＧ",
     3,
     32,
     420000000,
     0,
     10,
     30,
     200,
     36000000,
     1,
     400000,
     88,
     10,
     "便携型游戏机，性能相当优秀。瞄准着市场第一占有率。",
     ConsoleRow::SameAsDescription,
     {{{"16KB卡带", 16, 350}, {"32KB卡带", 32, 650}, {"64KB卡带", 64, 1150}, {"128KB以上卡带", 128, 1500}}}},
};

// Every enumerator either returns or breaks, so only Own reaches the text built after the switch.
std::string launchTextOf(const ConsoleRow& c) {
    switch (c.launch) {
    case ConsoleRow::None:
        return {};
    case ConsoleRow::SameAsDescription:
        return c.description;
    case ConsoleRow::Own:
        break;
    }
    // The text takes the maker's name from the row's maker number.
    return makerName(c.maker) + "社堵上会社命运的作品。因为是ＦＧ的后继机种，所以基本上想不畅销都难。";
}

} // namespace

void registerStartingConsoles(WorldTables& w) {
    for (const ConsoleRow& c : kConsoles) {
        registerConsole(w, c.id, c.name, c.maker, c.bits, c.licenceFee, c.status, c.installedBase,
                        c.reserveFlag, c.growthFactor, c.devWork, c.devCost, c.reserveAmount, c.description,
                        launchTextOf(c), c.growthWeeks, c.growthMomentum);
        // The media are registered right after their console, before the next console is appended.
        for (const MediumRow& m : c.media) registerMedium(w, m.name, m.capacity, m.unitCost);
    }
    // Index 0 is the table's first row, the console with id 0.
    w.hardware[0].licensed = 1;
}

} // namespace xl
