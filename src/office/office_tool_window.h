#pragma once
// What the tool window fGMInfo shows on each of its three pages, as texts ready to display. The
// window redraws from these every 100 ms and keeps nothing of the game.

#include "core/game.h"
#include "core/game_state.h"
#include "office/skill_lines.h"

#include <array>
#include <string>
#include <vector>

namespace xl {

struct CompanyPage {
    std::string companyName;
    std::string funds;
    std::string balanceWeek, balanceMonth, balanceYear;
    std::string year, month, week; // "1", "4", "第1周"
    std::string computer;
    std::string fame;
    std::string productivity;
    std::string genreLibrary;
    std::string titles;
    std::string hallOfFame;
    std::string rank;
    std::string bestSellerName; // "最高销售《…》"
    std::string bestSellerCopies;
    std::string retailerShare, shippingShare;
    std::array<std::string, 3> tenants;
    std::string secretary; // "秘书：" + name + grade letter
};
CompanyPage companyPage(const GameState& state);

// The own title that sold most: the first in release order with the strictly highest sales; title 0
// (an empty record) while none was released.
int bestSellingTitle(const GameState& state);
// 0 "小企业" … 4 "天下无敌".
std::string companyRankName(int rank);

struct StaffPage {
    std::string name;
    std::array<std::string, 5> abilities; // fun, originality, accuracy, music, graphics
    std::string experience;               // "经验值 n/m"
    std::string devSpeed, talent;
    double devSpeedShare = 0, talentShare = 0; // of the full bar: value / 99
    std::string level;                         // "等级 n/10"
    std::string salary, contractFee;
    std::string stress;
    double stressShare = 0;
    int portrait = 0;
    bool training = false; // the progress box is shown only while the figure trains a skill
    std::string trainingSkill, trainingProgress;
    double trainingShare = 0;
    std::vector<SkillLine> skills;
};
StaffPage staffPage(const GameState& state, int person);

struct WorkstationPage {
    std::vector<std::string> skills; // 所有技能: every skill bought
    std::vector<std::string> genres; // 可使用类型: every genre the library allows
};
WorkstationPage workstationPage(const GameState& state);

// Choosing line `line` of the skill panel: a learned skill can be used, an empty line cannot.
struct SkillChoice {
    int skill = -1;
    std::string description;
    std::string cost = "0点"; // beside 需要经验值
};
SkillChoice chooseSkillLine(const GameState& state, int person, int line);

// 学习: skills are learned only on a workstation seat; anywhere else, walking there included, the
// secretary says where to go. True when the person sits at a workstation.
bool learnSkillAllowed(Game& game, int person);
inline constexpr const char* kLearnAtWorkstationLine = "要想学习技能，请移动到工作站的座位上。";

// The image buttons of the staff page and what hovering over them says.
struct ToolButtonText {
    int button;
    const char* notice;
    const char* tooltip;
};
inline constexpr std::array<ToolButtonText, 4> kToolButtons = {{
    {0, "提升这个人的等级。", "升级"},
    {3, "解雇这个人。", "解雇社员"},
    {6, "显示这个人的技能。", "显示技能"},
    {9, "显示这个人的能力。", "显示能力"},
}};

} // namespace xl
