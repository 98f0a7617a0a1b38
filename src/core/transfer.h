#pragma once
// The field lists of the records the game saves.
//
// Every saved record lists its fields once, next to its struct, in the order and with the line breaks
// of the save file:
//
//     template <class IO, RecordOf<Walker> W> void transfer(IO& io, W& w) {
//         io("state", w.state), io("look", w.look), …, io.endLine();
//         io("pose", w.pose), …, io.endLine();
//         io.transient("emoteRequest", w.emoteRequest);
//     }
//
// W is the record or the const record, so one list serves the visitors that read a game (the JSON
// dump, the save writer) and those that fill one (the save reader). What a visit means is the
// visitor's business; each use is one visitor class. A new field is one line in its record's list.
//
// What a list may say (the vocabulary every visitor implements):
//
//   io(name, v)               a saved int, double or text; v may also be a record with a list of
//                             its own, which is walked in place (the dump shows it as an object)
//   io(name, i, v)            element i of an array field: an array in the dump, one value in the file
//   io(name, i, j, v)         element [i][j] of a two-level array
//   io.endLine()              the save file ends a line here; the dump ignores it
//   io.transient(name, v)     shown in the dump, not carried by the save file; v may be of any type
//   io.transient(name, i, v)  an element of such an array
//   io.carried(name, v)       a whole number or number the file's fixed order has no place for, but
//                             that a loaded game needs to go on exactly as the saved one would have
//                             (a counter of an animation that moves saved sprites): the save file
//                             carries it after its last line, with the generator's state
//   io.elsewhere(name, v)     carried by the save file, but on a line of another list; shown here
//   io.fileOnly(name, i, v)   that other list's side: the file carries the value here, the dump shows
//                             it with its own record
//
// The list of the whole state (GameState) walks its tables with:
//
//   io.count(name, table)             the count of a table whose rows follow later
//   io.count(name, n, last)           a plain count 0..last that bounds a loop further on
//   io.table(name, table[, fn])       rows 0..count in the file (the file always carried one empty
//                                     record past the last), rows 0..count−1 in the dump
//   io.wholeTable(name, table)        rows 0..capacity−1 in the file, 0..count−1 in the dump
//   io.rows(name, array, last[, fn])  rows 0..last of a plain array, in both
//   io.record(name, record, fn)       one record whose list takes values from outside it
//
// A row is walked by fn(io, row, i), by default the row's own list; rows of plain values are one
// value per line. A qualified name ("CompanyState.funds") is a value of the state rather than of the
// record in hand: the state's list names its values so, and the dump groups them by the part before
// the dot. A list writes one statement per line of the save file, its values joined by commas.
//
// A whole number that names a row of another table, or a place of the office's fixed layout, says so
// where the list names it, so that a loaded file can be checked against those tables before the game
// runs on it (game/loaded_state_checks):
//
//   io(ref("console", Ref::Console), w.console)          a console of the catalogue
//   io(refOrNone("genre", Ref::Genre), w.genre)          a genre, or −1 while there is none
//   io(ref("source", sourceOf(w.kind)), w.source)        what it names may depend on the record
//
// The annotated name is the plain name to every visitor that does not ask. A field whose name ends
// in "Sprite" (or is "sprite") names a sprite by that name alone; the save file keeps its −1 as 0.

#include <string>
#include <string_view>
#include <type_traits>

namespace xl {

// The tables and layouts a reference may name.
enum class Ref {
    Nothing,     // not a reference (a kind of the record that names nothing)
    Person,      // a row of the people table
    RosterSlot,  // an office figure, which is also its employee's roster slot
    Title,       // an own released title
    ChartEntry,  // a game of the market list behind the chart
    Console,     // a console of the catalogue
    Medium,      // a medium tier of a console, 0 .. the catalogue's nine
    Genre,       // a genre of the catalogue
    Theme,       // a theme of the catalogue
    TargetAge,   // a target group of the catalogue
    Skill,       // a skill of the catalogue
    Secretary,   // a secretary of the catalogue
    DevComputer, // a development computer of the catalogue
    Manga,       // a manga of the catalogue
    TenantKind,  // a tenant kind that has a picture in the scene
    TenantSlot,  // one of the three building slots
    Seat,        // a seat of the office, 0 for none assigned
    LoungePlace, // a place in the lounge
    Node,        // a point of the corridor network
    Sprite,      // a sprite of the scene: every field named for a sprite, by its name alone
    SpriteSlot,  // any slot of the sprite table, the first figure's included
    Nominee,     // a row of the award show's field of the year
};

struct RefName {
    const char* name;
    Ref to = Ref::Nothing;
    bool orNone = false; // −1 stands for none
    constexpr operator const char*() const { return name; }
};

constexpr RefName ref(const char* name, Ref to) {
    return {name, to, false};
}
constexpr RefName refOrNone(const char* name, Ref to) {
    return {name, to, true};
}

// Whether a field holds a sprite id: its name (the last part of a qualified one) says so.
constexpr bool isSpriteField(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const std::string_view field = dot == std::string_view::npos ? name : name.substr(dot + 1);
    return field == "sprite" || field.ends_with("Sprite");
}

// W is T, as a record to fill, or const T, as a record to read. (Type traits rather than <concepts>:
// the windows' headers reach this file, and Qt 6.4's moc cannot parse that header.)
template <class W, class T>
concept RecordOf = std::is_same_v<std::remove_const_t<W>, T>;

// The plain values a list holds: whole numbers, numbers and texts.
template <class V, class... T>
inline constexpr bool kIsOneOf = (std::is_same_v<std::remove_const_t<V>, T> || ...);
template <class V>
concept FieldValue = kIsOneOf<V, int, double, std::string>;

// A visitor that does nothing: only there to ask whether a type has a list of its own.
struct NullVisitor {
    template <class... A> void operator()(A&&...) {}
    void endLine() {}
    template <class... A> void transient(A&&...) {}
    template <class... A> void carried(A&&...) {}
    template <class... A> void elsewhere(A&&...) {}
    template <class... A> void fileOnly(A&&...) {}
};

// A record whose fields are listed by transfer(io, record) alone, with no values from outside it.
template <class V>
concept Listed = requires(NullVisitor& io, V& v) {
    transfer(io, v);
};

// How a row of a table is walked when the table gives no function of its own.
struct ListRow {
    template <class IO, class R> void operator()(IO& io, R& row, int) const { transfer(io, row); }
};

} // namespace xl
