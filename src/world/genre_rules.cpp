/*
 * Answers three catalogue questions: whether a theme's age class covers a target age, which genres
 * the library level has opened, and whether a genre is on a theme's good-genre list. Target ages
 * and genres are compared by their id fields, while callers pass table indices.
 */
#include "world/genre_rules.h"

#include <algorithm>

namespace xl {

namespace {

constexpr int kAllAgesId = 1;

} // namespace

// Classes 1 to 7 each cover the one age id equal to themselves, and classes 8 to 12 cover groups.
// Class 11, for example, covers ids 2 to 5. Any other class covers nothing.
bool ageClassIncludes(int ageClass, int ageId) {
    switch (ageClass) {
    case 8:
        return ageId >= 2 && ageId <= 4;
    case 9:
        return ageId == 6 || ageId == 7;
    case 10:
        return ageId == 4 || ageId == 5;
    case 11:
        return ageId >= 2 && ageId <= 5;
    case 12:
        return ageId >= 4 && ageId <= 7;
    default:
        return ageClass >= 1 && ageClass <= 7 && ageId == ageClass;
    }
}

bool themeSuitsTargetAge(const GameState& state, int theme, int targetAge) {
    // Converts the table index to its id. Id 1 suits every theme whatever its age class.
    const int ageId = state.targetAges[targetAge].id;
    return ageId == kAllAgesId || ageClassIncludes(state.themes[theme].ageClass, ageId);
}

bool isGenreOffered(const GameState& state, int genre) {
    return state.genres[genre].requiredLibraryLevel <= state.company.genreLibraryLevel;
}

std::vector<int> offeredGenres(const GameState& state) {
    std::vector<int> list;
    for (int i = 0; i < state.genres.count; ++i)
        if (isGenreOffered(state, i)) list.push_back(i);
    return list;
}

bool isGoodMatch(const GameState& state, int targetAge, int genre, int theme) {
    // Id 1 and any lower id never earn the bonus.
    if (state.targetAges[targetAge].id <= kAllAgesId) return false;
    const int genreId = state.genres[genre].id;
    if (genreId == 0) return false; // empty list entries are 0
    const auto& good = state.themes[theme].goodGenres;
    // The good-genre list holds genre ids, so the search uses the genre's id, not its index.
    return std::find(good.begin(), good.end(), genreId) != good.end();
}

} // namespace xl
