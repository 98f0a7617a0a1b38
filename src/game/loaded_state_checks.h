#pragma once
// What a state read from a save file must hold before the game may run on it. The file's reader
// already checks that every value is of its field's kind and that the counts fit their tables; these
// are the values the rules read through. Every reference the records' lists name (core/transfer.h)
// must name a row of its table or a place of the office; the values the rules use to reach into fixed
// layouts (a sprite's place in the draw list, a screen's picture) must lie within them; and what no
// rule of the game can produce (a company name the name window refuses) is refused too.

#include "core/game_state.h"
#include "world/save_file.h"

#include <optional>
#include <string>
#include <vector>

namespace xl {

// The values a reference may hold, −1 for none aside; last < first when the table is empty.
struct RefRange {
    int first = 0;
    int last = -1;
};
RefRange refRange(const GameState& state, Ref to);

// One reference of a state, as the lists name it.
struct Reference {
    std::string path; // "DevRoom[1].console", "CompanyState.roster[5]"
    const int* value = nullptr;
    Ref to = Ref::Nothing;
    // −1 may stand for none. The office's sprites are all registered by a new game and no rule takes
    // one away, so a field named for a sprite may be none only where the state holds none.
    bool orNone = false;
};

// Every reference the lists name in the state, tables up to their counts, in the order of the file.
std::vector<Reference> referencesOf(const GameState& state);

class LoadedStateCheck {
public:
    // `fresh` is the new game the file is about to be read over: its sprites are the ones a loaded
    // game must still have.
    explicit LoadedStateCheck(const GameState& fresh);

    // nullopt when the game can run on the state, else the first value that would break it, with the
    // line the reader found it on (`places`, from readSaveBytes).
    std::optional<std::string> problem(const GameState& loaded, const std::vector<ValuePlace>& places) const;

private:
    std::vector<const int*> spritesKept_; // sorted
};

} // namespace xl
