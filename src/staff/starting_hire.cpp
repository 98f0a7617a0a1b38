#include "staff/starting_hire.h"

namespace xl {

// The starting employee needs an office figure to walk in with; it arrives with hiring and the office.
void hireStartingEmployee(Game&) {}

} // namespace xl
