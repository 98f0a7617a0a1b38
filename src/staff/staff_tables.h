#pragma once
// The people of the world and the secretaries. Every developer the game knows is one record here;
// hiring and leaving only flip StaffMember.employed and attach or free a roster slot.

#include "core/table.h"

#include <string>

namespace xl {

struct StaffMember {
    std::string name;
    int portrait = 0;
    int employed = 0;
    int rosterSlot = -1;
    double salary = 0;
};

struct Secretary {
    std::string name;
    int portrait = 0;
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
};

} // namespace xl
