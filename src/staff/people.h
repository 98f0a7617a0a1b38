#pragma once
// Operations on the people table that every staff rule shares.

#include "core/game.h"

#include <array>
#include <optional>
#include <string>

namespace xl {

// The skill catalogue's indices; a skill's index is also its effect kind.
enum SkillId : int {
    kSkillCapacityCut = 0,
    kSkillGraphics = 1,
    kSkillErrorReduction = 2,
    kSkillMusic = 3,
    kSkillSpeedBurst = 4,
    kSkillStressRelief = 5,
    kSkillFun = 6,
    kSkillOriginality = 7,
};

// Appends a person at index personCount. Without a name one is generated from the name pool that no
// registered person has yet. expToNext comes from the level table, so that table must be set first.
int registerPerson(Game& game, int portrait, std::optional<std::string> name, double fun, double originality,
                   double graphics, double music, double accuracy, double devSpeed, double talent,
                   int skillSlots, int level, int growth, double salary, double contractFee);

// The 60 people of the world in their three groups; the graduates get generated names, hence the
// game's generator.
void registerPeopleOfTheWorld(Game& game);

// A random family name, one blank and a random given name, drawn again until it is nobody's name.
std::string generatePersonName(Game& game);

// Rebuilds StaffTables.employedList: employed persons in ascending index order.
void listEmployed(StaffTables& staff);
// What the contracts of all employees cost per year.
double yearlyContractTotal(const StaffTables& staff);
// What the employees earn in a month: the payroll of the weekly step at a month's end.
double monthlySalaryTotal(const StaffTables& staff);

// Vertices of the ability pentagon around (cx, cy), clockwise from the top: fun, originality,
// accuracy, music, graphics.
struct RadarPoint {
    double x;
    double y;
};
std::array<RadarPoint, 5> abilityRadar(const StaffMember& person, double cx, double cy);

} // namespace xl
