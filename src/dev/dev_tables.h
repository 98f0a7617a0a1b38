#pragma once
// Projects and released titles: development rooms, own titles and the rival market list.

namespace xl {

struct DevTables {};

} // namespace xl
