#pragma once
// The fixed timetable of the market: which console each maker announces next and which rival titles
// each release block brings out. The weekly step walks these tables; they never change during play.

#include <array>
#include <span>

namespace xl {

struct EndCountdownStart {
    int consoleId;
    int weeks;
};

// A console announcement fires for the console with consoleId once consolesLaunched equals
// launchedCount and the company has the funds and four releases since the last announcement.
struct ConsoleLaunchRule {
    int consoleId;
    int launchedCount;
    double fundsAtLeast;
    std::array<EndCountdownStart, 2> endCountdowns; // consoleId −1 = unused
    int endCountdownCount;
};

inline constexpr int kReleasesBeforeAnnouncement = 4;
inline constexpr int kLaunchCountdownWeeks = 24;

inline constexpr std::array<ConsoleLaunchRule, 8> kConsoleLaunchRules = {{
    {3, 0, 150000000, {{{-1, 0}, {-1, 0}}}, 0},
    {4, 1, 300000000, {{{0, 14}, {-1, 0}}}, 1},
    {2, 2, 450000000, {{{1, 14}, {-1, 0}}}, 1},
    {10, 3, 70000000, {{{-1, 0}, {-1, 0}}}, 0},
    {5, 4, 1000000000, {{{8, 14}, {-1, 0}}}, 1},
    {9, 5, 1200000000, {{{3, 14}, {-1, 0}}}, 1},
    {6, 6, 1400000000, {{{4, 14}, {2, 17}}}, 2},
    {7, 6, 1600000000, {{{-1, 0}, {-1, 0}}}, 0},
}};

inline std::span<const EndCountdownStart> endCountdownsOf(const ConsoleLaunchRule& rule) {
    return {rule.endCountdowns.data(), static_cast<std::size_t>(rule.endCountdownCount)};
}

// Block k wakes once consolesLaunched ≥ k and releases each entry in the week its counter shows.
struct RivalRelease {
    int block;
    int week;
    const char* name;
    int maker;
    int console;
    double curveB;
    double curveA;
};

inline constexpr int kRivalReleaseBlockCount = 8;

inline constexpr std::array<RivalRelease, 35> kRivalReleases = {{
    {0, 0, "最终火焰", 6, 0, 1000, 120},       {0, 2, "宇宙战舰武藏", 1, 0, 330, 120},
    {0, 4, "银河运河999", 0, 0, 330, 100},     {0, 6, "旅行漫步", 2, 0, 400, 100},
    {0, 8, "模拟乡下", 0, 0, 720, 100},        {0, 10, "超级嬉皮士", 0, 0, 1120, 120},
    {0, 14, "夜间模式", 3, 0, 477, 177},       {0, 18, "酸梅VS柠檬", 0, 0, 555, 100},
    {0, 22, "茶馆风云录", 8, 0, 1020, 120},    {0, 26, "梦想传说", 1, 0, 530, 120},
    {1, 0, "吸血鬼猎人", 7, 1, 300, 100},      {1, 4, "国夫君的排球", 1, 0, 400, 120},
    {1, 7, "格斗大魔王", 1, 0, 550, 110},      {1, 10, "南野武的挑战状", 7, 0, 850, 140},
    {1, 14, "黑目川徒步旅行", 6, 0, 650, 110}, {2, 0, "100円损失物语", 3, 3, 400, 120},
    {2, 5, "吃豆芽人", 3, 3, 120, 100},        {2, 7, "面条男", 3, 3, 530, 100},
    {2, 11, "飞吧！美人！", 4, 3, 666, 100},   {2, 15, "东久留米领唱", 5, 3, 233, 100},
    {3, 0, "勇者斗睡龙2", 9, 2, 1000, 150},    {3, 1, "最终空想2", 2, 0, 1000, 100},
    {3, 2, "国夫君的躲避球", 1, 0, 500, 120},  {4, 0, "勇者斗睡龙3", 9, 0, 1200, 120},
    {4, 1, "晓！男宿", 1, 0, 880, 100},        {4, 2, "北斗坚太郎", 6, 0, 530, 100},
    {5, 0, "勇者斗睡龙4", 9, 0, 1100, 130},    {5, 1, "最终空想3", 2, 0, 1300, 125},
    {5, 2, "相聚二刻", 1, 0, 600, 120},        {6, 0, "勇者斗睡龙5", 9, 0, 1300, 100},
    {6, 1, "最终空想4", 2, 0, 890, 100},       {6, 2, "燃烧吧！职业曲棍球！", 5, 0, 1000, 80},
    {7, 0, "女人", 3, 0, 1200, 120},           {7, 1, "超级牛力", 1, 0, 770, 100},
    {7, 2, "红色玛丽亚", 1, 0, 1030, 120},
}};

} // namespace xl
