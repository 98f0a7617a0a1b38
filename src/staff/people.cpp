/*
 * Keeps the shared people table. New people are appended with stats given by the caller; when no
 * name is passed, they get a generated family-plus-given name that no registered person has.
 * Employed people, marked by employed == 1, feed the employed index list and the yearly contract
 * and monthly salary sums. The ability radar turns five ability values into pentagon vertices for
 * drawing.
 */
#include "staff/people.h"

#include <stdexcept>

namespace xl {

namespace {

bool nameTaken(const StaffTables& staff, const std::string& name) {
    for (const StaffMember& p : staff.people)
        if (p.name == name) return true;
    return false;
}

// Tries every pairing of a family name with a given name, both taken from the same pool entries;
// with an empty pool it returns false.
bool anyNameLeft(const GameState& s) {
    for (const NamePool& family : s.namePool)
        for (const NamePool& given : s.namePool)
            if (!nameTaken(s, family.familyName + " " + given.givenName)) return true;
    return false;
}

} // namespace

std::string generatePersonName(Game& game) {
    const GameState& s = game.state;
    // Drawing until a name is free would never end once every combination is taken.
    if (!anyNameLeft(s)) throw std::logic_error("name pool exhausted");
    // The two draws are independent, so the family and given names can come from different
    // entries; an empty pool never gets here because the check above throws.
    const int n = s.namePool.count;
    for (;;) {
        const std::string& family = s.namePool[game.rng.below(n)].familyName;
        const std::string& given = s.namePool[game.rng.below(n)].givenName;
        std::string name = family + " " + given;
        if (!nameTaken(s, name)) return name;
    }
}

int registerPerson(Game& game, int portrait, std::optional<std::string> name, double fun, double originality,
                   double graphics, double music, double accuracy, double devSpeed, double talent,
                   int skillSlots, int level, int growth, double salary, double contractFee) {
    GameState& s = game.state;
    StaffMember p;
    p.name = name ? std::move(*name) : generatePersonName(game);
    p.portrait = portrait;
    p.fun = fun;
    p.originality = originality;
    p.graphics = graphics;
    p.music = music;
    p.accuracy = accuracy;
    p.devSpeed = devSpeed;
    p.talent = talent;
    p.skillSlots = skillSlots;
    p.level = level;
    p.growth = growth;
    p.salary = salary;
    p.baseSalary = salary;
    p.contractFee = contractFee;
    p.expToNext = s.levelExpTable.at(static_cast<std::size_t>(level));
    p.headhuntTarget = s.registeringHeadhuntTargets;
    s.people.append(std::move(p));
    // The returned index is the new person's position: with 5 people before the call, it returns
    // 5.
    return s.people.count - 1;
}

void listEmployed(StaffTables& staff) {
    // Resetting the count first makes each call a rebuild instead of adding to the previous list.
    staff.employedList.count = 0;
    for (int i = 0; i < staff.people.count; ++i)
        if (staff.people[i].employed == 1) staff.employedList.append(i);
}

double yearlyContractTotal(const StaffTables& staff) {
    double total = 0;
    for (const StaffMember& p : staff.people)
        if (p.employed == 1) total += p.contractFee;
    return total;
}

double monthlySalaryTotal(const StaffTables& staff) {
    double total = 0;
    for (const StaffMember& p : staff.people)
        if (p.employed == 1) total += p.salary;
    return total;
}

std::array<RadarPoint, 5> abilityRadar(const StaffMember& p, double cx, double cy) {
    // Each vertex lies a multiple of its own ability away from the centre, so a stronger ability
    // pushes it further out. Fun 50 puts the top vertex at (cx, cy - 16), and originality 50 puts
    // its vertex at (cx + 16, cy - 4).
    return {{
        {cx, cy - 0.32 * p.fun},
        {cx + 0.32 * p.originality, cy - 0.08 * p.originality},
        {cx + 0.16 * p.accuracy, cy + 0.24 * p.accuracy},
        {cx - 0.16 * p.music, cy + 0.24 * p.music},
        {cx - 0.32 * p.graphics, cy - 0.08 * p.graphics},
    }};
}

} // namespace xl
