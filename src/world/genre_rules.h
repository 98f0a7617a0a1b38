#pragma once
// What the genre and theme catalogues decide: which genres the company can use, which themes suit
// an audience, and which genre goes well with a theme.

#include "core/game_state.h"

#include <vector>

namespace xl {

// Whether TargetAge id ageId (1..7) belongs to a theme's age class (1..12).
bool ageClassIncludes(int ageClass, int ageId);
// A theme suits every project aimed at 全年龄 and the groups its age class names.
bool themeSuitsTargetAge(const GameState& state, int theme, int targetAge);

// The genres the genre library has developed far enough to choose.
bool isGenreOffered(const GameState& state, int genre);
std::vector<int> offeredGenres(const GameState& state);

// The good-match bonus: the theme lists the genre and the project is not aimed at 全年龄.
// Arguments are indices of the TargetAge, GameGenre and GameTheme tables.
bool isGoodMatch(const GameState& state, int targetAge, int genre, int theme);

} // namespace xl
