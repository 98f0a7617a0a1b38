#include "core/office_setup.h"

namespace xl {

// The office figures, seats and sprites come with the office scene itself.
void RegisterOfficeScene(Game&) {}

} // namespace xl
