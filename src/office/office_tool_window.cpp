/*
 * Turns the game state into the display texts of the tool window's company, staff and workstation
 * pages, and into the skill panel's choice. Amounts go through the state's money format and whole
 * numbers through IntL. Each page builder reads the state afresh, returns a value and writes
 * nothing back. learnSkillAllowed is the one call with an effect: when it refuses, it makes the
 * secretary speak.
 */
#include "office/office_tool_window.h"

#include "core/messages.h"
#include "core/money_text.h"
#include "core/numbers.h"
#include "office/office_layout.h"

#include <cstddef>

namespace xl {

namespace {

std::string num(double v) {
    return std::to_string(IntL(v));
}

std::string money(const GameState& s, double v) {
    return MoneyText(v, s.moneyFormat);
}

} // namespace

int bestSellingTitle(const GameState& s) {
    int best = 0;
    // The strict comparison keeps the earlier title on a tie: sales of 0, 500, 500 and 300 give
    // title 1.
    for (int i = 1; i < s.titles.count; ++i)
        if (s.titles[i].unitsSold > s.titles[best].unitsSold) best = i;
    return best;
}

std::string companyRankName(int rank) {
    static const char* const kNames[] = {"小企业", "中企业", "大企业", "一流企业", "天下无敌"};
    // Any rank outside 0..4 shows the first name.
    return rank >= 0 && rank < 5 ? kNames[rank] : kNames[0];
}

CompanyPage companyPage(const GameState& s) {
    const CompanyState& c = s.company;
    CompanyPage p;
    p.companyName = c.companyName;
    p.funds = money(s, c.funds) + "円";
    p.balanceWeek = money(s, c.balanceWeek) + "円";
    p.balanceMonth = money(s, c.balanceMonth) + "円";
    p.balanceYear = money(s, c.balanceYear) + "円";
    p.year = std::to_string(s.calendar.year);
    p.month = std::to_string(s.calendar.month);
    p.week = "第" + std::to_string(s.calendar.week) + "周";
    // An invalid computer index leaves the computer text empty.
    if (c.devComputer >= 0 && c.devComputer < s.devComputers.count) {
        const DevComputer& d = s.devComputers[c.devComputer];
        p.computer = d.name + " " + d.bitsText;
    }
    p.fame = num(c.fame) + "%";
    // Productivity appears twice: as its whole number, and times 100 as a copy count in the money
    // format.
    p.productivity = num(c.productivity) + " (" + money(s, c.productivity * 100) + "份)";
    p.genreLibrary = num(c.genreLibraryLevel) + "%";
    p.titles = std::to_string(s.titles.count) + "份";
    p.hallOfFame = std::to_string(c.hallOfFameCount) + "份";
    // No rule of the game ever raises the company's rank.
    p.rank = companyRankName(0);
    const int best = bestSellingTitle(s);
    const GameTitle& title = s.titles[best];
    p.bestSellerName = "最高销售《" + title.name + "》";
    p.bestSellerCopies = money(s, title.unitsSold) + "份";
    p.retailerShare = money(s, c.retailerShare) + "円/1份";
    p.shippingShare = money(s, c.shippingShare) + "円/1份";
    for (std::size_t j = 0; j < p.tenants.size(); ++j) {
        const int kind = s.tenantSlots[j].kind;
        // A slot whose kind lies outside the tenant table reads as none.
        p.tenants[j] = kind >= 0 && kind < s.tenantKinds.count ? s.tenantKinds[kind].name : "无";
    }
    p.secretary = "秘书：";
    if (c.secretary >= 0 && c.secretary < s.secretaries.count) {
        static const char* const kGrades[] = {"S", "A", "B", "C"};
        const Secretary& sec = s.secretaries[c.secretary];
        // A grade outside 0..3 gives no letter, though the space after the name stays.
        p.secretary += sec.name + " " + (sec.grade >= 0 && sec.grade < 4 ? kGrades[sec.grade] : "");
    }
    return p;
}

StaffPage staffPage(const GameState& s, int person) {
    StaffPage p;
    // An unknown person gets the default page: empty texts, zero shares and no training box.
    if (person < 0 || person >= s.people.count) return p;
    const StaffMember& m = s.people[person];
    p.name = m.name;
    p.abilities = {num(m.fun), num(m.originality), num(m.accuracy), num(m.music), num(m.graphics)};
    p.experience = "经验值 " + num(m.experience) + "/" + num(m.expToNext);
    p.devSpeed = num(m.devSpeed);
    p.talent = num(m.talent);
    p.devSpeedShare = m.devSpeed / 99;
    p.talentShare = m.talent / 99;
    p.level = "等级 " + std::to_string(m.level) + "/10";
    p.salary = money(s, m.salary) + "円";
    p.contractFee = money(s, m.contractFee) + "円";
    p.stress = num(m.stress);
    p.stressShare = m.stress / 99;
    p.portrait = m.portrait;
    // Only an employed person has a figure. The progress box also needs that figure to be training
    // a skill that the table holds.
    const int slot = m.employed == 1 ? m.rosterSlot : -1;
    if (slot >= 0 && slot < s.walkers.count && s.walkers[slot].activity == kActivityTraining) {
        const Walker& w = s.walkers[slot];
        if (w.trainingSkill >= 0 && w.trainingSkill < s.skills.count) {
            const Skill& skill = s.skills[w.trainingSkill];
            const int next = m.skillLevel[static_cast<std::size_t>(w.trainingSkill)] + 1;
            // Past the last level the need is 0, and the share then stays 0 instead of dividing by
            // it.
            const int need = next < kSkillLevels ? skill.trainingNeed[static_cast<std::size_t>(next)] : 0;
            p.training = true;
            p.trainingSkill = skill.name + "Lv." + std::to_string(next);
            p.trainingProgress = std::to_string(w.trainingPoints) + "/" + std::to_string(need);
            // The share is kept to hundredths: 37 of 120 points gives Int(30.83) / 100.0.
            p.trainingShare = need > 0 ? Int(100.0 * w.trainingPoints / need) / 100.0 : 0;
        }
    }
    p.skills = skillLines(s, m);
    return p;
}

WorkstationPage workstationPage(const GameState& s) {
    WorkstationPage p;
    for (const Skill& k : s.skills)
        if (k.owned >= 1) p.skills.push_back(k.name);
    for (const GameGenre& g : s.genres)
        if (g.requiredLibraryLevel <= s.company.genreLibraryLevel) p.genres.push_back(g.name);
    return p;
}

SkillChoice chooseSkillLine(const GameState& s, int person, int line) {
    SkillChoice choice;
    if (person < 0 || person >= s.people.count) return choice;
    // The lines come from the same skillLines call as the staff page, so the line numbers match
    // the panel.
    const std::vector<SkillLine> lines = skillLines(s, s.people[person]);
    if (line < 0 || line >= static_cast<int>(lines.size()) || lines[static_cast<std::size_t>(line)].skill < 0)
        return choice;
    const int skill = lines[static_cast<std::size_t>(line)].skill;
    const int level = s.people[person].skillLevel[static_cast<std::size_t>(skill)];
    choice.skill = skill;
    choice.description = s.skills[skill].description;
    // The cost is the skill's use cost at the person's present level; a level out of range costs
    // 0.
    const int cost =
        level >= 0 && level < kSkillLevels ? s.skills[skill].useCost[static_cast<std::size_t>(level)] : 0;
    choice.cost = std::to_string(cost) + "点";
    return choice;
}

bool learnSkillAllowed(Game& game, int person) {
    const GameState& s = game.state;
    if (person >= 0 && person < s.people.count && s.people[person].employed == 1) {
        const int slot = s.people[person].rosterSlot;
        // sitSeat is 0 while the figure walks, so a figure still on its way to a workstation is
        // refused as well.
        if (slot >= 0 && slot < s.walkers.count && office::isWorkstation(s.walkers[slot].sitSeat))
            return true;
    }
    SecretarySays(game, kLearnAtWorkstationLine);
    return false;
}

} // namespace xl
