/*
 * Holds the fixed catalogues of the world and feeds each one, row by row and in table order, into
 * the world or staff tables through its register function. These catalogues cover staff levels,
 * names, secretaries, tenant kinds, target ages, skills, ad media, development computers, manga,
 * horses and jockeys. Some values are filled in on the way: the same constants go to every target
 * age and every jockey, and target ages without their own text get one built by groupText. The
 * chart titles are not registered here; startingChartTitles hands the table out as a span.
 */
#include "world/catalogue_registration.h"
#include "world/catalogues.h"

#include <array>
#include <string>

namespace xl {

namespace {

// One hireable secretary; every column goes unchanged to registerSecretary.
struct SecretaryRow {
    const char* name;
    int grade;
    double hireCost;
    double salary;
    int portrait;
    const char* description;
};

// bitsText is the display form and bits the number, given side by side in every row, for example
// "16bit" and 16.
struct ComputerRow {
    int id;
    const char* name;
    const char* bitsText;
    int bits;
    double price;
    const char* description;
};

// The work and cost columns differ from group to group, for example 300 and 10000000 for the first
// row against 80 and 500000 for the last.
struct TargetAgeRow {
    int id;
    const char* name;
    int devWork;
    double devCost;
    const char* description; // nullptr: the text every school-age and adult group shares
};

// Each of the four SkillLevelValues is given as three numbers per row, for example {20, 35, 50}
// ticks; price is a single value.
struct SkillRow {
    int effectKind;
    const char* name;
    SkillLevelValues trainingNeed, learnCost, chargeTicks, useCost;
    double price;
    const char* description;
};

// popularityText and popularityScore are independent columns: rows with the same text carry
// different scores, and one text appears with 3, 5, 8, 2 and 14.
struct MangaRow {
    const char* title;
    const char* author;
    const char* popularityText;
    int popularityScore;
    const char* publisher;
    double rightsFee;
};

struct TenantRow {
    const char* name;
    double price;
    const char* description;
};

// ratingBase is a double because one row uses 15.4; the other rows are whole numbers.
struct HorseRow {
    const char* name;
    int age;
    int weight;
    double ratingBase;
};

// Ten entries read at level − 1, so level 1 needs 100 and level 10 needs 777; kMaxStaffLevel may
// not exceed 10.
constexpr std::array<int, 10> kExperiencePerLevel = {100, 150, 200, 250, 300, 350, 400, 500, 600, 777};

// Each pair is a family name and a given name, registered together.
constexpr std::array<std::array<const char*, 2>, 8> kNamePairs = {{
    {"山田", "太二郎"},
    {"横下", "丸朗"},
    {"竹下", "登朗"},
    {"田中", "锐角"},
    {"木村", "俊行"},
    {"本田", "隆祐"},
    {"冈田", "大典"},
    {"山崎", "义仁"},
}};

struct AdRow {
    const char* name;
    double cost;
};

// Six media, each registered with its name and cost only.
constexpr AdRow kAdMedia[] = {
    {"杂志", 5000000},    {"收音机广告", 10000000}, {"电视广告", 20000000},
    {"电影院", 25000000}, {"互联网", 20000000},     {"新闻广告", 25000000},
};

// Ten names, all registered with the same kJockeyValue.
constexpr std::array<const char*, 10> kJockeys = {"山下", "木村", "绪方", "田边", "山田",
                                                  "木下", "小山", "大野", "山村", "轰"};

// These three constants are passed unchanged to every target-age registration or jockey
// registration.
constexpr int kKnown = 1;
constexpr int kTargetAgeReserveValue = 14;
constexpr int kJockeyValue = 5;

// clang-format off
constexpr SecretaryRow kSecretaries[] = {
    {"吉田 幸谷", 0, 200000000, 2000000, 1, "以东大第一名的成绩毕业，之后成为了一流企业的特别顾问，非常有能力。在计算机界非常知名。"},
    {"秃田 秃丸", 0, 200000000, 2000000, 2, "以哈佛大学第一名的成绩毕业，之后经常作为首席秘书活跃于各大公司。"},
    {"花田 葵", 1, 100000000, 1000000, 4, "非常熟悉计算机界。准确的建言是他强大的武器，成功的救活了很多会社。"},
    {"市村 一郎", 2, 5000000, 400000, 5, "以普通的成绩通过了秘书资格考试。工作经验一般，之前的评价也很普通。"},
    {"伊集 院晃", 3, 2000000, 200000, 6, "详情不明。有着在很多企业担任秘书的履历。不过最近有传言说他没有参加过秘书资格考试。"},
};

// Ids run 0 to 3 in row order and bits double at each step, from 8 to 64.
constexpr ComputerRow kDevComputers[] = {
    {0, "微型机器", "8bit", 8, 60000000, "最普遍的开发用计算机。与早期的游戏机相对应。"},
    {1, "强力工作站", "16bit", 16, 120000000, "16bit，开发简便且价格低廉。"},
    {2, "任务笔记本", "32bit", 32, 250000000, "廉价的32bit计算机，可以应对很多游戏机的开发。"},
    {3, "超级深蓝64", "64bit", 64, 450000000, "拥有64bit处理能力的最高端计算机。强力支持全部游戏机的开发。"},
};

// Ids 1 to 7; only the first and the last rows carry their own text, and the five nullptr rows get
// groupText of their own name.
constexpr TargetAgeRow kTargetAges[] = {
    {1, "全年龄", 300, 10000000, "以所有用户为对象进行游戏开发。销售量会很大，但是奖励点数方面比较欠缺。"},
    {2, "小学生", 180, 7000000, nullptr},
    {3, "中学生", 200, 5000000, nullptr},
    {4, "高中生", 200, 3000000, nullptr},
    {5, "青年", 180, 2000000, nullptr},
    {6, "中年人", 120, 1000000, nullptr},
    {7, "老年人", 80, 500000, "开发针对老年人的游戏。满足老年人的需求，就能获得奖励点数。但是，老年人一般不怎么玩游戏。"},
};

// effectKind runs 0 to 7 in row order, so the effect kinds follow the table order.
constexpr SkillRow kSkills[] = {
    {0, "压缩容量", {100, 150, 220}, {150, 200, 350}, {20, 35, 50}, {100, 200, 300}, 100000000, "减少开发中游戏软件的容量，使销售价格更便宜。"},
    {1, "提高画质", {100, 150, 220}, {120, 200, 400}, {20, 35, 50}, {100, 200, 300}, 120000000, "提升开发中游戏软件的画面效果。"},
    {2, "消除错误", {80, 120, 200}, {100, 200, 300}, {20, 35, 50}, {100, 200, 300}, 50000000, "减少开发中游戏软件的错误。"},
    {3, "提高音质", {100, 150, 220}, {120, 220, 320}, {20, 35, 50}, {100, 200, 300}, 120000000, "提升开发中游戏软件的音乐效果。"},
    {4, "提高速度", {80, 120, 200}, {100, 200, 300}, {20, 35, 50}, {80, 150, 220}, 50000000, "使用的社员暂时提升开发游戏的速度。"},
    {5, "减少压力", {80, 150, 220}, {60, 150, 250}, {15, 25, 35}, {50, 100, 150}, 25000000, "使用的社员立刻减少自身压力。"},
    {6, "趣味性技巧", {120, 170, 240}, {200, 300, 400}, {20, 35, 50}, {150, 300, 450}, 150000000, "增加开发中游戏软件的趣味性点数。"},
    {7, "独创性技巧", {120, 170, 240}, {200, 300, 400}, {20, 35, 50}, {150, 300, 450}, 150000000, "增加开发中游戏软件的独创性点数。"},
};

// Nine kinds, each registered with its name, price and description.
constexpr TenantRow kTenantKinds[] = {
    {"游戏专科学校", 600000000, "开设游戏专业学校。每年四月可以确保有优秀的人材毕业。"},
    {"社员温泉", 60000000, "可以去温泉，让全部社员压力减低。"},
    {"旧货店", 80000000, "可以按每份500円的价格回收所有滞销的库存软件。"},
    {"技能研修所", 100000000, "社员在这里进行研修，可以增加学习技能数上限。"},
    {"俱乐部", 500000000, "可以去俱乐部玩游戏。"},
    {"律师事务所", 250000000, "可以减少零售商和运输公司的份额，从而降低成本。"},
    {"命运研究所", 300000000, "使用后无法预测会发生什么事情。有可能发生好事，也有可能发生坏事。"},
    {"大型生产力开发所", 150000000, "可以大幅提高游戏软件的生产力。"},
    {"新硬件研究所", 1000000000, "自社可以开发一台新硬件。需要花费大量的资金，并且还需要各式各样的技能。"},
};

// Publisher is a plain text column, so rows of the same publisher simply follow one another.
constexpr MangaRow kManga[] = {
    {"龟有", "秋山治虫", "最高", 8, "集荣社", 150000000},
    {"画册远行记", "大山青柚", "最高", 10, "集荣社", 100000000},
    {"跨越太空的少女", "木村京介", "最高", 9, "集荣社", 180000000},
    {"好运豆芽男", "和田勉太郎", "普通", 5, "集荣社", 30000000},
    {"无耻学校", "长井Go！！", "非常高", 6, "集荣社", 20000000},
    {"北都之县", "健太郎", "最高", 7, "集荣社", 100000000},
    {"飞越天国", "飞越太郎", "最差", 1, "集荣社", 20000000},
    {"宅男物语", "麦克", "未知数", 2, "集荣社", 50000000},
    {"叭叭叭区域", "漫画次郎", "些许", 4, "集荣社", 50000000},
    {"河贼王", "桃子", "大人气", 8, "集荣社", 50000000},
    {"僵尸归来", "高口祐３", "很棒", 6, "集荣社", 10000000},
    {"诈骗师", "小林太郎", "非常棒", 6, "小额馆", 50000000},
    {"木田龙介短篇集", "木田龙介", "些许", 1, "小额馆", 10000000},
    {"后街", "光信伸太郎", "非常棒", 5, "小额馆", 30000000},
    {"舞动旋律", "良井野加奈", "微妙", 3, "小额馆", 150000000},
    {"本村和树短篇集", "本村和树", "微妙", 5, "小额馆", 80000000},
    {"江户私塾", "宫上秋朗", "极好", 8, "极优出版", 250000000},
    {"油灯大魔王", "中村田次郎", "最差", 1, "极优出版", 30000000},
    {"神秘小镇", "富士子＠富士夫", "微妙", 8, "极优出版", 30000000},
    {"机器鼠", "藤崎J五郎", "不行", 1, "极优出版", 8000000},
    {"龙叭叭Z", "鸟山毕加索", "非常高", 4, "极优出版", 10000000},
    {"漫画呼啦圈入门", "呼啦圈太郎", "未知数", 1, "游戏出版", 2500000},
    {"漫画风水入门", "风水太郎", "未知数", 8, "游戏出版", 2500000},
    {"漫画合气道入门", "合气道次郎", "未知数", 1, "游戏出版", 2500000},
    {"漫画DE卡拉OK", "空桶三郎", "未知数", 1, "游戏出版", 2500000},
    {"空手白狼三代", "大师", "爱好者必看", 12, "流行社", 30000000},
    {"漫画日本最新话", "古老寿司", "狂热", 4, "流行社", 25000000},
    {"空飞的假发", "小藏先生", "微妙", 2, "流行社", 25000000},
    {"里克大叔", "流山彦次郎", "微妙", 14, "流行社", 25000000},
    {"噗～噗噗噗噗", "噗噗太郎", "最差", 1, "流行社", 50000000},
    {"咖喱物语", "林咖喱", "最差", 1, "流行社", 30000000},
};

// Not registered in this file; startingChartTitles returns this table as it stands.
constexpr ChartRow kChartTitles[] = {
    {"迷宫组曲", 100000, 0, 0, 100, 80},
    {"高桥君的超冒险", 120000, 0, 0, 230, 50},
    {"多啦B梦", 50000, 0, 0, 230, 90},
    {"最终空想", 200000, 2, 0, 40, 100},
    {"振作吧！职业摔跤", 43000, 6, 0, 50, 100},
    {"加油！儿雷也", 80000, 1, 0, 200, 100},
    {"秋刀鱼的名侦探", 120000, 5, 0, 330, 40},
    {"奔跑吧！快递马车", 230000, 8, 0, 300, 100},
    {"星屑宝箱", 150000, 8, 0, 350, 70},
    {"东部牛仔", 70000, 6, 0, 500, 100},
    {"ＺＫＴ", 200000, 8, 0, 20, 20},
    {"金太郎传说", 220000, 7, 0, 340, 120},
    {"金太郎电铁", 320000, 7, 0, 360, 100},
    {"勇者斗睡龙", 377000, 9, 0, 100, 50},
    {"欢迎来到魔界乡！", 3000, 3, 0, 30, 10},
    {"FamioJump", 230493, 1, 0, 300, 80},
    {"空间哈利", 230940, 3, 0, 200, 70},
    {"旧唱片行", 50403, 8, 1, 300, 100},
    {"旧唱片行贰", 100403, 8, 1, 280, 120},
    {"StoneJoy", 5003, 8, 1, 30, 30},
    {"花店日记", 100403, 8, 1, 300, 180},
    {"画册远行记", 120000, 8, 1, 250, 150},
    {"战场的败者", 200902, 1, 1, 400, 100},
    {"毛泽山的秘密", 902, 2, 1, 40, 33},
    {"熊猫人", 88888, 2, 1, 240, 110},
    {"养殖物语", 3902, 2, 1, 100, 100},
    {"多角化直升机", 902, 2, 1, 22, 33},
    {"抱板的大街", 303333, 9, 1, 220, 60},
    {"Street Fighyer", 280000, 9, 1, 400, 20},
    {"优骏牧场", 290909, 9, 1, 100, 100},
};

// 44 horses, grouped by age from 3 to 6 and registered in this order.
constexpr HorseRow kHorses[] = {
    {"马力欧", 3, 468, 13},
    {"路易吉", 3, 478, 14},
    {"桃花公主", 3, 474, 10},
    {"酷霸王", 3, 484, 19},
    {"索尼克", 3, 390, 17},
    {"纳克鲁斯", 3, 420, 15.4},
    {"绫波丽", 3, 440, 17},
    {"克劳德", 3, 440, 18},
    {"斯考尔", 3, 440, 20},
    {"萨菲罗斯", 3, 440, 16},
    {"泰达", 3, 455, 15},
    {"林克", 4, 510, 10},
    {"塞尔达", 4, 460, 20},
    {"芭月凉", 4, 454, 19},
    {"玲莎花", 4, 440, 16},
    {"瑞贝卡", 4, 452, 9},
    {"里昂", 4, 482, 17},
    {"史莱姆", 4, 434, 12},
    {"特鲁尼克", 4, 450, 13},
    {"成步堂龙一", 4, 540, 14},
    {"御剑怜侍", 4, 449, 15},
    {"斯内克", 4, 466, 16},
    {"但丁", 4, 436, 19},
    {"奎托斯", 5, 466, 6},
    {"大神一郎", 5, 476, 24},
    {"真宫寺樱", 5, 466, 20},
    {"凉宫春日", 5, 466, 15},
    {"艾莉丝", 5, 466, 16},
    {"大盗五佑卫门", 5, 466, 17},
    {"贝尔蒙特", 5, 466, 18},
    {"巴哈姆特", 5, 466, 19},
    {"井上多罗", 5, 481, 12},
    {"皮卡丘", 5, 444, 11},
    {"索拉", 5, 470, 16},
    {"耀西", 6, 466, 16},
    {"天海春香", 6, 466, 20},
    {"莱顿教授", 6, 466, 22},
    {"尤娜", 6, 466, 19},
    {"吉坦特莱巴尔", 6, 466, 17},
    {"春丽", 6, 466, 18},
    {"大金刚", 6, 466, 21},
    {"漩涡鸣人", 6, 466, 23},
    {"卡比", 6, 466, 13},
    {"桐生一马", 6, 466, 15},
};
// clang-format on

std::string groupText(const std::string& group) {
    // The group name appears twice in the text, so every nullptr row of kTargetAges gets wording
    // tied to its own group.
    return "针对" + group + "进行游戏开发。如果能满足" + group + "的需求的话，就可以获得奖励点数。";
}

} // namespace

void registerLevelTable(WorldTables& w) {
    // Level L reads kExperiencePerLevel[L − 1], for example level 3 takes 200.
    for (int level = 1; level <= kMaxStaffLevel; ++level)
        setExperienceEntry(w, level, kExperiencePerLevel[static_cast<std::size_t>(level - 1)]);
}

void registerNamePool(WorldTables& w) {
    // Each two-element row is unpacked into family and given name.
    for (const auto& [family, given] : kNamePairs) registerNamePair(w, family, given);
}

void registerSecretaries(StaffTables& st) {
    // The secretaries go to the staff tables, unlike the other catalogues here, which go to the
    // world tables.
    for (const SecretaryRow& r : kSecretaries)
        registerSecretary(st, r.name, r.grade, r.hireCost, r.salary, r.portrait, r.description);
}

void registerTenantKinds(WorldTables& w) {
    for (const TenantRow& r : kTenantKinds) registerTenantKind(w, r.name, r.price, r.description);
}

void registerTargetAges(WorldTables& w) {
    // Every group gets kKnown and kTargetAgeReserveValue; a null description is replaced by the
    // text groupText builds from the row's name.
    for (const TargetAgeRow& r : kTargetAges)
        registerTargetAge(w, r.id, r.name, kKnown, kTargetAgeReserveValue, r.devWork, r.devCost,
                          r.description ? std::string(r.description) : groupText(r.name));
}

void registerSkills(WorldTables& w) {
    // The 0 after the price is the same for every skill.
    for (const SkillRow& r : kSkills)
        registerSkill(w, r.effectKind, r.name, r.trainingNeed, r.learnCost, r.chargeTicks, r.useCost, r.price,
                      0, r.description);
}

void registerAdMedia(WorldTables& w) {
    for (const AdRow& r : kAdMedia) registerAdMedium(w, r.name, r.cost);
}

void registerDevComputers(WorldTables& w) {
    // The id comes from the row, not from the registration order, though the two agree in this
    // table.
    for (const ComputerRow& r : kDevComputers)
        registerDevComputer(w, r.id, r.name, r.bitsText, r.bits, r.price, r.description);
}

void registerMangaTitles(WorldTables& w) {
    for (const MangaRow& r : kManga)
        registerManga(w, r.title, r.author, r.popularityText, r.popularityScore, r.publisher, r.rightsFee);
}

std::span<const ChartRow> startingChartTitles() {
    // The array has static storage, so the span stays valid for the whole run.
    return kChartTitles;
}

void registerRacecourse(WorldTables& w) {
    // The race number starts at 1 before the horses are registered; the jockeys follow the horses.
    w.raceNumber = 1;
    for (const HorseRow& r : kHorses) registerHorse(w, r.name, r.age, r.weight, r.ratingBase);
    for (const char* name : kJockeys) registerJockey(w, name, kJockeyValue);
}

} // namespace xl
