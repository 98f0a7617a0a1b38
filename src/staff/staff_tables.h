#pragma once
// The people of the world and the secretaries. Every developer the game knows is one record here;
// hiring and leaving only flip StaffMember.employed and attach or free a roster slot.

#include "core/table.h"
#include "core/transfer.h"

#include <array>
#include <string>

namespace xl {

constexpr int kSkillSlotsPerPerson = 65; // StaffMember.skillLevel 0..64, one per skill of the catalogue
constexpr int kSavedSkillLevels = 11;    // the save file carries skillLevel 0..10 only
// The training institute adds skill slots without a limit; a save file holds no more than a game could
// ever buy, and no one is shown more lines than there are skills to learn.
constexpr int kMostSkillSlots = 1'000'000;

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

    bool operator==(const StaffMember&) const = default;
};

// The third line starts with the table-wide skillCountScratch, which the file repeats in every person
// (a qualified name: the value is the state's, not the person's).
// The file keeps the levels of skills 0..10 only; the catalogue has eight skills, so the rest never
// hold anything, but the dump shows them all the same.
template <class IO, RecordOf<StaffMember> W, RecordOf<int> N>
void transfer(IO& io, W& w, N& skillCountScratch) {
    io("name", w.name), io("fun", w.fun), io("originality", w.originality), io("graphics", w.graphics),
        io("music", w.music), io("accuracy", w.accuracy), io("devSpeed", w.devSpeed), io("talent", w.talent),
        io("level", w.level), io("contractFee", w.contractFee), io("salary", w.salary),
        io("baseSalary", w.baseSalary), io("portrait", w.portrait), io.endLine();
    io("experience", w.experience), io("expToNext", w.expToNext), io("stress", w.stress),
        io("employed", w.employed), io.endLine();
    io("GameState.skillCountScratch", skillCountScratch), io("skillListScratch", w.skillListScratch),
        io(refOrNone("rosterSlot", Ref::RosterSlot), w.rosterSlot), io("growth", w.growth), io.endLine();
    io("tiredNoticeShown", w.tiredNoticeShown), io("headhuntTarget", w.headhuntTarget),
        io("skillSlots", w.skillSlots), io.endLine();
    for (int j = 0; j < kSavedSkillLevels; ++j) io("skillLevel", j, w.skillLevel[j]), io.endLine();
    for (int j = kSavedSkillLevels; j < kSkillSlotsPerPerson; ++j)
        io.transient("skillLevel", j, w.skillLevel[j]);
}

struct Secretary {
    std::string name;
    int grade = 0; // 0..3 shown as S, A, B, C
    double hireCost = 0;
    double salary = 0; // shown only; no rule deducts it
    int portrait = 0;
    std::string description;

    bool operator==(const Secretary&) const = default;
};

template <class IO, RecordOf<Secretary> W> void transfer(IO& io, W& w) {
    io("name", w.name), io("grade", w.grade), io("salary", w.salary), io("portrait", w.portrait),
        io("description", w.description), io("hireCost", w.hireCost), io.endLine();
}

struct SecretarySettings {
    int autoRaise = 0; // 0: raise from 300,000,000; 1: from 100,000,000; 2: never
    int restAt = 0;    // 0: only when the player sends them; 1, 2, 3: at stress 100, 80, 60
    int returnAt = 0;  // 0, 1, 2: back at stress 40, 20, 0
    static constexpr int kRestChoices = 4;
    static constexpr int kReturnChoices = 3;
    static constexpr int kAutoRaiseChoices = 3;

    bool operator==(const SecretarySettings&) const = default;
};

// The stress at which the secretary sends an employee to the lounge, and at which it comes back. With
// restAt 0 nobody is sent: the rest stress reads 100, where every employee is spent anyway.
constexpr double restStress(int restAt) {
    return restAt == 2 ? 80 : restAt == 3 ? 60 : 100;
}
constexpr double returnStress(int returnAt) {
    return returnAt == 1 ? 20 : returnAt == 2 ? 0 : 40;
}

// Part of a line of the state's list, after the secretary's count, number and sprite.
template <class IO, RecordOf<SecretarySettings> W> void transfer(IO& io, W& w) {
    io("restAt", w.restAt), io("returnAt", w.returnAt), io("autoRaise", w.autoRaise);
}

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
    // The contract window's question: mode 0 renews the contract of contractSubject, mode 1 offers
    // a school graduate a place.
    int contractWindowMode = 0;
    int contractSubject = -1;
    // The person a headhunting negotiation is about.
    int candidatePicked = -1;
    // One value for the whole table: the save file stores it with every person but keeps the last.
    int skillCountScratch = 0;
    // Scratch list rebuilt by listEmployed: employed person indices in ascending order.
    Table<int, 257> employedList;

    // The skill lists of the skill shop and the tool window's skill page: rows 0..skillListCount.
    int skillListCount = 0;
    std::array<int, 65> skillListA{};
    std::array<int, 65> skillListB{};
    int selectedSkill = 0;

    bool operator==(const StaffTables&) const = default;
};

} // namespace xl
