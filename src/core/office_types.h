#pragma once
// The office scene: figures of employees, seats and the sprites the scene draws.

#include "core/table.h"

namespace xl {

struct Walker {
    int state = -1; // −1 marks a free slot
};

struct OfficeTables {
    Table<Walker, 257> walkers;
};

} // namespace xl
