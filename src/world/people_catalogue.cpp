/*
 * Defines three lists of people, a hiring pool, school graduates and rival staff, and registers
 * them in that order into game.state.people through registerPerson. registerPeopleOfTheWorld
 * records which indexes the graduates take, and raises registeringHeadhuntTargets only while the
 * rival rows go in. Preset skill levels are written into each person right after that person is
 * registered.
 */
#include "staff/people.h"
#include "world/catalogues.h"

#include <array>
#include <optional>
#include <string>

namespace xl {

namespace {

// A starting skill for a person; a level of 0 marks an unused slot.
struct PresetSkill {
    int skill;
    int level;
};

// Columns as designers keep the list: abilities, then level, growth and skill slots, then money.
struct PersonRow {
    // Turned into an empty optional by registerRow.
    const char* name; // nullptr: a generated name
    int portrait;
    int fun, originality, graphics, music, accuracy, devSpeed, talent;
    int level, growth, skillSlots;
    double salary, contractFee;
    // Value-initialised, so every slot a row leaves out has level 0 and is skipped.
    std::array<PresetSkill, 8> skills{};
};

// clang-format off
constexpr PersonRow kHiringPool[] = {
    {"山本 波浪", 1, 99, 99, 99, 99, 99, 99, 99, 9, 10, 3, 800000, 500000000},
    {"五岛 行治", 2, 99, 99, 99, 99, 99, 99, 99, 9, 10, 3, 800000, 500000000},
    {"小田 设永", 3, 85, 75, 68, 59, 90, 75, 80, 8, 4, 1, 400000, 90000000},
    {"村田 康则", 4, 80, 65, 84, 65, 87, 52, 82, 8, 5, 1, 400000, 92000000},
    {"武田 岛辅", 5, 80, 60, 50, 45, 60, 70, 50, 7, 5, 1, 400000, 50000000},
    {"宫元 霜吉", 6, 76, 58, 82, 42, 63, 50, 55, 7, 4, 1, 300000, 45000000},
    {"赤塚 圭子", 7, 56, 23, 75, 24, 80, 40, 33, 6, 7, 1, 350000, 43000000},
    {"伊部 耳子", 8, 26, 63, 35, 34, 50, 30, 43, 4, 5, 1, 350000, 15000000},
    {"宫村 亚门", 9, 32, 44, 24, 16, 20, 30, 30, 2, 8, 1, 400000, 20000000},
    {"坂下 近楼", 10, 30, 45, 26, 15, 22, 31, 29, 2, 3, 1, 400000, 20000000},
    {"田中 五郎", 1, 40, 46, 60, 24, 30, 44, 42, 4, 4, 1, 400000, 23000000},
    {"坂本 三道", 2, 10, 8, 4, 6, 7, 30, 30, 1, 12, 1, 400000, 3200000},
    {"相田 隆文", 3, 12, 11, 5, 2, 10, 20, 32, 1, 5, 1, 400000, 3200000},
    {"安藤 十郎", 4, 16, 12, 7, 10, 11, 35, 32, 2, 4, 1, 400000, 3200000},
    {"中村 太一", 5, 80, 24, 26, 32, 55, 65, 20, 4, 7, 1, 400000, 24000000},
    {"小宫 亮子", 7, 30, 44, 56, 62, 25, 35, 70, 5, 4, 1, 400000, 20000000},
    {"弗朗索瓦丝 花", 8, 25, 1, 5, 6, 55, 30, 2, 3, 15, 2, 350000, 25000000},
    {"毛利 基也", 6, 33, 50, 43, 80, 20, 10, 10, 3, 5, 1, 400000, 13500000},
    {"川上 信朗", 9, 30, 35, 13, 32, 40, 20, 30, 5, 14, 1, 400000, 12000000},
    {"桥本 龙二郎", 10, 60, 21, 12, 70, 50, 60, 8, 6, 2, 1, 400000, 10000000},
    {"丰穰 鸨宗", 1, 10, 35, 99, 25, 10, 20, 90, 4, 8, 1, 400000, 40000000},
    {"高桥 桥尾", 2, 25, 16, 24, 96, 12, 30, 54, 4, 3, 1, 400000, 30000000},
    {"山川 仁", 3, 25, 36, 42, 36, 20, 30, 20, 2, 5, 1, 400000, 8000000},
    {"喜见 佳美", 7, 43, 65, 98, 54, 54, 65, 40, 6, 10, 1, 400000, 28000000},
    {"三泽 美子", 8, 66, 45, 64, 13, 4, 80, 24, 6, 4, 1, 400000, 12000000},
    {"有坂 修", 4, 32, 42, 36, 28, 36, 42, 35, 3, 6, 1, 400000, 10000000},
    {"秋元 义之", 5, 30, 35, 13, 32, 30, 20, 30, 2, 10, 1, 400000, 4500000},
    {"田岛 昭利", 6, 20, 11, 18, 16, 20, 57, 25, 2, 2, 1, 400000, 3300000},
    {"笹田 大辅", 9, 65, 45, 54, 12, 30, 66, 54, 4, 8, 1, 400000, 28000000},
    {"吉永 公子", 7, 9, 43, 12, 6, 14, 12, 41, 2, 9, 1, 400000, 8000000},
    {"莓击 优子", 8, 14, 8, 14, 11, 17, 30, 52, 3, 6, 1, 400000, 6000000},
    {"椿 仪平", 10, 38, 16, 22, 31, 25, 13, 24, 3, 5, 1, 400000, 5200000},
    {"荒川 艺津", 1, 2, 8, 1, 6, 78, 82, 80, 6, 4, 1, 400000, 18000000},
    {"美浓部 恶次朗", 7, 20, 66, 32, 26, 50, 17, 40, 4, 5, 1, 400000, 20000000},
    {"多谢野 碑户", 9, 20, 66, 32, 26, 50, 17, 40, 4, 5, 1, 400000, 20000000},
};
// Every graduate has a generated name and the same level 8, growth 7, one skill slot and salary
// 500000; only portrait, abilities and contract fee differ.
constexpr PersonRow kGraduates[] = {
    {nullptr, 1, 81, 88, 83, 76, 79, 82, 80, 8, 7, 1, 500000, 20000000},
    {nullptr, 2, 82, 89, 84, 77, 78, 83, 81, 8, 7, 1, 500000, 25000000},
    {nullptr, 3, 83, 80, 85, 78, 71, 84, 82, 8, 7, 1, 500000, 22000000},
    {nullptr, 4, 84, 81, 86, 79, 72, 85, 83, 8, 7, 1, 500000, 23000000},
    {nullptr, 5, 85, 82, 87, 81, 73, 86, 84, 8, 7, 1, 500000, 24000000},
    {nullptr, 6, 86, 83, 88, 82, 74, 87, 85, 8, 7, 1, 500000, 25000000},
    {nullptr, 1, 87, 84, 89, 83, 75, 88, 84, 8, 7, 1, 500000, 24000000},
    {nullptr, 2, 88, 85, 79, 84, 76, 89, 83, 8, 7, 1, 500000, 23000000},
    {nullptr, 3, 89, 86, 78, 85, 77, 90, 82, 8, 7, 1, 500000, 22000000},
    {nullptr, 4, 79, 87, 77, 86, 78, 91, 81, 8, 7, 1, 500000, 21000000},
    {nullptr, 5, 78, 88, 76, 87, 80, 79, 82, 8, 7, 1, 500000, 22000000},
    {nullptr, 6, 77, 89, 81, 88, 81, 78, 83, 8, 7, 1, 500000, 23000000},
    {nullptr, 1, 76, 79, 82, 89, 82, 77, 84, 8, 7, 1, 500000, 24000000},
    {nullptr, 2, 75, 78, 80, 79, 83, 76, 85, 8, 7, 1, 500000, 25000000},
};
// Only the first six rows preset skills, from two up to six of the eight slots; the rest rely on
// the zeroed default.
constexpr PersonRow kRivalStaff[] = {
    {"野原 和弘", 1, 60, 80, 44, 87, 40, 50, 45, 7, 7, 3, 400000, 150000000, {{{kSkillGraphics, 1}, {kSkillErrorReduction, 2}}}},
    {"岩明 雄三", 2, 80, 43, 55, 67, 23, 66, 55, 7, 6, 3, 400000, 155000000, {{{kSkillMusic, 1}, {kSkillSpeedBurst, 2}}}},
    {"光弘 信平", 3, 50, 32, 34, 54, 32, 12, 32, 8, 2, 5, 400000, 188000000, {{{kSkillGraphics, 1}, {kSkillErrorReduction, 2}, {kSkillMusic, 2}, {kSkillSpeedBurst, 2}, {kSkillStressRelief, 3}, {kSkillFun, 3}}}},
    {"白井 太郎", 4, 87, 81, 89, 84, 88, 89, 82, 8, 10, 3, 400000, 255000000, {{{kSkillErrorReduction, 1}, {kSkillFun, 2}}}},
    {"和田 铅笔", 5, 40, 56, 43, 76, 54, 87, 32, 5, 8, 4, 400000, 100000000, {{{kSkillCapacityCut, 1}, {kSkillGraphics, 2}}}},
    {"石坂 尤男", 6, 5, 99, 5, 99, 7, 8, 99, 7, 7, 5, 400000, 250000000, {{{kSkillCapacityCut, 1}, {kSkillMusic, 1}, {kSkillSpeedBurst, 2}}}},
    {"岩城 岩子", 7, 30, 45, 34, 50, 34, 30, 40, 4, 8, 3, 300000, 50000000},
    {"山田 皇后子", 8, 50, 31, 12, 12, 60, 30, 65, 3, 10, 2, 300000, 30000000},
    {"面包 奇拉子", 7, 2, 4, 6, 7, 3, 2, 6, 1, 20, 5, 300000, 10000000},
    {"鬼怒川 温泉", 4, 12, 34, 16, 27, 43, 42, 6, 5, 10, 4, 300000, 10000000},
    {"大穴 当朗", 3, 44, 3, 1, 3, 5, 10, 23, 2, 5, 10, 300000, 10000000},
};
// clang-format on

void registerRow(Game& game, const PersonRow& r) {
    // Stays empty when the row has no name.
    std::optional<std::string> name;
    if (r.name) name = r.name;
    // The returned index addresses the new person in state.people, and the skill loop below writes
    // through it.
    const int index = registerPerson(game, r.portrait, std::move(name), r.fun, r.originality, r.graphics,
                                     r.music, r.accuracy, r.devSpeed, r.talent, r.skillSlots, r.level,
                                     r.growth, r.salary, r.contractFee);
    // Only slots with a level above 0 write, so zero slots never overwrite a level registerPerson
    // may have set.
    for (const PresetSkill& s : r.skills)
        if (s.level > 0) game.state.people[index].skillLevel[static_cast<std::size_t>(s.skill)] = s.level;
}

} // namespace

void registerPeopleOfTheWorld(Game& game) {
    GameState& s = game.state;
    for (const PersonRow& r : kHiringPool) registerRow(game, r);
    // Taken before the graduates go in, so it is the index of the first one; with the 35 pool rows
    // added to an empty list, one per row, it would be 35.
    s.schoolGradFirst = s.people.count;
    for (const PersonRow& r : kGraduates) registerRow(game, r);
    // Inclusive last index; under the same count, 35 + 14 − 1 = 48.
    s.schoolGradLast = s.people.count - 1;
    // The flag is 1 only while the rival staff rows are registered, and it is back to 0 when this
    // function returns.
    s.registeringHeadhuntTargets = 1;
    for (const PersonRow& r : kRivalStaff) registerRow(game, r);
    s.registeringHeadhuntTargets = 0;
}

} // namespace xl
