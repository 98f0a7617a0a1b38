#pragma once
// The people of the world and the secretaries. Every developer the game knows is one record here;
// hiring and leaving only flip StaffMember.employed and attach or free a roster slot.

#include "core/table.h"

#include <array>
#include <string>

namespace xl {

constexpr int kSkillSlotsPerPerson = 65; // StaffMember.skillLevel 0..64, one per skill of the catalogue

struct StaffMember {
    std::string name;
    int portrait = 0;
    double fun = 0;
    double originality = 0;
    double graphics = 0;
    double music = 0;
    double accuracy = 0;
    double devSpeed = 0;
    double talent = 0;
    int level = 0;
    double experience = 0;
    double expToNext = 0;
    double contractFee = 0;
    double stress = 0;
    int employed = 0;
    int rosterSlot = -1; // meaningful only while employed
    double salary = 0;
    double baseSalary = 0;
    int growth = 0;
    int skillSlots = 0;
    std::array<int, kSkillSlotsPerPerson> skillLevel{}; // by skill index; 0 = not learned
    int headhuntTarget = 0;
    int tiredNoticeShown = 0;
    int skillListScratch = 0;
};

struct Secretary {
    std::string name;
    int grade = 0; // 0..3 shown as S, A, B, C
    double hireCost = 0;
    double salary = 0; // shown only; no rule deducts it
    int portrait = 0;
    std::string description;
};

struct SecretarySettings {
    int autoRaise = 0; // 0: raise from 300,000,000; 1: from 100,000,000; 2: never
    int restAt = 0;
    int returnAt = 0;
};

struct StaffTables {
    Table<StaffMember, 257> people;
    Table<Secretary, 65> secretaries;
    SecretarySettings secretarySettings;

    // The index ranges of the three groups of the people table: hiring pool below schoolGradFirst,
    // graduates schoolGradFirst..schoolGradLast, rival staff after them.
    int schoolGradFirst = 0;
    int schoolGradLast = 0;
    // Copied into StaffMember.headhuntTarget by each registration.
    int registeringHeadhuntTargets = 0;
    // [0]: the employees or a level changed; [1]: the staff list must rewrite its texts.
    std::array<int, 2> staffListRefresh{};
    int selectedPerson = -1;
    // One value for the whole table: the save file stores it with every person but keeps the last.
    int skillCountScratch = 0;
    // Scratch list rebuilt by listEmployed: employed person indices in ascending order.
    Table<int, 257> employedList;
};

} // namespace xl
