#pragma once
// The fixed catalogues of the world: consoles, genres, themes and the smaller lists.

namespace xl {

struct WorldTables {};

} // namespace xl
