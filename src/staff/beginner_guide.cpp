#include "staff/beginner_guide.h"

namespace xl {

// The guide window and its stage texts come with the beginner mode itself.
void OpenBeginnerGuide(Game&) {}

} // namespace xl
