#include "world/save_file.h"

#include "world/autosave.h"

#include "core/files.h"
#include "core/table.h"
#include "core/text_codec.h"
#include "core/transfer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <unistd.h>

namespace xl {

namespace fs = std::filesystem;

namespace {

// The generator's line after the last item: a tag, then its four words as whole numbers.
constexpr std::string_view kRngTag = "xoshiro256**";
// The line after it: the values a loaded game needs that the fixed order has no place for.
constexpr std::string_view kCarriedTag = "carried";
// The first three lines are short; a file whose third line is not within this is no save file.
constexpr std::size_t kPreviewBytes = 64 * 1024;
// Texts longer than this are no text the game ever writes (the longest is a catalogue description).
constexpr std::size_t kMaxTextBytes = 4096;
// No whole number of the game comes near this; a counter read at the edge of the int range would
// overflow on the next frame.
constexpr double kMaxWholeNumber = 1e9;
// Amounts of money are shown as whole numbers of at most 15 digits; far beyond that a number is no
// figure of a game.
constexpr double kMaxNumber = 1e17;

// Sprite ids. The game keeps −1 for "no sprite"; the file keeps 0, the value of a field the game
// never set, as every cleared table did. Sprite 0 is the first office figure, registered before any
// other sprite and never freed, so no field named for a sprite ever names it and 0 is free to mean
// none. A field holds a sprite id when its name says so (isSpriteField).
int spriteIdToFile(int id) {
    return id == -1 ? 0 : id;
}
int spriteIdFromFile(int value) {
    return value == 0 ? -1 : value;
}

// Where a visit stands, for the messages of both visitors: "StaffMember[3].fun",
// "TenantState.fateCounter" (a record inside another has no index).
class FieldPath {
public:
    void enter(const char* rowName, int index) { rows_.push_back({rowName, index}); }
    void leave() { rows_.pop_back(); }
    std::string name(const char* field) const {
        std::string out;
        for (const Row& r : rows_) {
            const std::string index = r.index < 0 ? "" : "[" + std::to_string(r.index) + "]";
            // A row of plain values is named by its table alone.
            if (r.name == field) return out + std::string(r.name) + index;
            out += r.name;
            out += index + ".";
        }
        return out + field;
    }

private:
    struct Row {
        std::string_view name;
        int index;
    };
    std::vector<Row> rows_;
};

// ---------------------------------------------------------------------------------------------------
// The writer: every value of the lists, in their order, as text.

// Both visitors walk the lists twice: first the file's fixed order, then the carried values, which
// follow the generator's line on a line of their own (only the rows a table holds carry any).
enum class Pass { Fixed, Carried };

class SaveWriter {
public:
    std::string text;
    std::string problem; // the first value the file cannot carry

    void walk(const GameState& s, Pass pass) {
        pass_ = pass;
        transfer(*this, s);
    }
    // A file of one record of its own (the ranking file): its list alone, in the same value syntax.
    template <class R> void walkRecord(const R& r) {
        pass_ = Pass::Fixed;
        transfer(*this, r);
    }
    // Values put next follow what the line holds already.
    void continueLine() { lineStart_ = false; }

    template <class V> void operator()(const char* name, const V& v) { value(name, -1, v); }
    template <class V> void operator()(const char* name, int i, const V& v) { value(name, i, v); }
    template <class V> void operator()(const char* name, int, int, const V& v) { value(name, -1, v); }
    void endLine() {
        if (pass_ == Pass::Carried) return;
        text += "\r\n";
        lineStart_ = true;
    }
    template <class... A> void transient(A&&...) {}
    template <class V> void carried(const char* name, const V& v) {
        if (pass_ == Pass::Carried) put(name, v);
    }
    template <class... A> void elsewhere(A&&...) {}
    template <class V> void fileOnly(const char* name, int, const V& v) {
        if (pass_ == Pass::Fixed) put(name, v);
    }

    template <class T, std::size_t N> void count(const char* name, const Table<T, N>& t) {
        if (pass_ == Pass::Fixed) put(name, t.count);
    }
    void count(const char* name, const int& n, int) {
        if (pass_ == Pass::Fixed) put(name, n);
    }

    // Rows 0..count: the record past the last is never set, so it is written empty.
    template <class T, std::size_t N, class Fn = ListRow>
    void table(const char* name, const Table<T, N>& t, Fn fn = {}) {
        for (int i = 0; i < t.count; ++i) row(name, t.items[static_cast<std::size_t>(i)], i, fn);
        if (pass_ == Pass::Fixed) blankRow<T, N>(name, t.count, fn);
    }
    // Every index of the table: the rows past the count were never set.
    template <class T, std::size_t N> void wholeTable(const char* name, const Table<T, N>& t) {
        for (int i = 0; i < static_cast<int>(N); ++i) {
            if (i < t.count)
                row(name, t.items[static_cast<std::size_t>(i)], i, ListRow{});
            else if (pass_ == Pass::Fixed)
                blankRow<T, N>(name, i, ListRow{});
        }
    }
    template <class A, class Fn = ListRow> void rows(const char* name, const A& a, int last, Fn fn = {}) {
        for (int i = 0; i <= last; ++i) row(name, a[static_cast<std::size_t>(i)], i, fn);
    }
    template <class R, class Fn> void record(const char* name, const R& r, Fn fn) {
        path_.enter(name, -1);
        fn(*this, r);
        path_.leave();
    }

private:
    template <class R, class Fn> void row(const char* name, const R& r, int i, const Fn& fn) {
        path_.enter(name, i);
        if constexpr (FieldValue<R>) {
            if (pass_ == Pass::Fixed) put(name, r);
            endLine();
        } else {
            fn(*this, r, i);
        }
        path_.leave();
    }
    // The row's shape comes from its list; no value of it is written. The index only has to be one
    // the list may use.
    template <class T, std::size_t N, class Fn> void blankRow(const char* name, int i, const Fn& fn) {
        static const T kBlank{};
        blank_ = true;
        row(name, kBlank, std::min(i, static_cast<int>(N) - 1), fn);
        blank_ = false;
    }
    template <class V> void value(const char* name, int i, const V& v) {
        if constexpr (Listed<V>) {
            path_.enter(name, i);
            transfer(*this, v);
            path_.leave();
        } else if (pass_ == Pass::Fixed) {
            put(name, v);
        }
    }
    bool separate() {
        if (!lineStart_) text += ',';
        lineStart_ = false;
        return !blank_;
    }
    void put(const char* name, int v) {
        if (!separate()) return;
        if (isSpriteField(name)) v = spriteIdToFile(v);
        char buf[16];
        text.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    }
    void put(const char* name, double v) {
        if (!separate()) return;
        if (!std::isfinite(v)) {
            fail(name, "is not a finite number");
            v = 0;
        }
        if (v == 0) v = 0; // no "-0"
        // The shortest plain decimal that reads back as the same number; the largest double needs
        // 309 digits before the point and the smallest 1074 after it.
        char buf[1100];
        text.append(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed).ptr);
    }
    void put(const char* name, const std::string& v) {
        if (!separate()) return;
        if (v.find_first_of("\"\r\n") != std::string::npos) fail(name, "holds a quote or a line break");
        text += '"';
        text += v;
        text += '"';
    }
    void fail(const char* name, const char* what) {
        if (problem.empty()) problem = path_.name(name) + " " + what;
    }

    FieldPath path_;
    Pass pass_ = Pass::Fixed;
    bool lineStart_ = true;
    bool blank_ = false;
};

// ---------------------------------------------------------------------------------------------------
// The reader: the same lists, filling a state that a new-game setup built. Each line must hold
// exactly the values its list names; every value must be of its field's kind and fit it.

struct ReadFault {
    std::string reason;
};
// Thrown by a preview once it has the lines it wanted.
struct EnoughLines {};

class SaveReader {
public:
    // stopAfterLine: a preview stops once that line (counted from 1, the header's) is read. places,
    // when given, receives where every value kept in the state was found.
    explicit SaveReader(std::string_view text, int stopAfterLine = 0,
                        std::vector<ValuePlace>* places = nullptr)
        : text_(text), stopAfter_(stopAfterLine), places_(places) {}

    template <class V> void operator()(const char* name, V& v) { value(name, -1, v); }
    template <class V> void operator()(const char* name, int i, V& v) { value(name, i, v); }
    template <class V> void operator()(const char* name, int, int, V& v) { value(name, -1, v); }
    void endLine() {
        if (pass_ == Pass::Carried) return;
        lineEnd();
    }
    void lineEnd() {
        if (valueAvailable_) fault("the line", "holds more values than it should");
        if (text_.substr(pos_, 2) != "\r\n") fault("the line", "does not end where it should");
        pos_ += 2;
        if (line_ == stopAfter_) throw EnoughLines{};
        ++line_;
        valueAvailable_ = true;
    }
    template <class... A> void transient(A&&...) {}
    template <class V> void carried(const char* name, V& v) {
        // Values join the end of this list as the game grows: a file saved before one joined ends
        // its line early, and the value keeps what the new game gave it.
        if (pass_ == Pass::Carried && valueAvailable_) take(name, v);
    }
    template <class... A> void elsewhere(A&&...) {}
    template <class V> void fileOnly(const char* name, int, V& v) {
        if (pass_ == Pass::Fixed) take(name, v);
    }

    // A table may be full: its count then equals its capacity.
    template <class T, std::size_t N> void count(const char* name, Table<T, N>& t) {
        count(name, t.count, static_cast<int>(N));
    }
    void count(const char* name, int& n, int last) {
        if (pass_ == Pass::Carried) return;
        int v = 0;
        take(name, v);
        if (v < 0 || v > last) fault(name, "is out of range");
        if (discard_) return;
        n = v;
        if (places_) places_->back().value = &n;
    }
    // The record past the last is read and dropped: the table has no room for it when it is full,
    // and it was never set.
    template <class T, std::size_t N, class Fn = ListRow>
    void table(const char* name, Table<T, N>& t, Fn fn = {}) {
        for (int i = 0; i < t.count; ++i) row(name, t.items[static_cast<std::size_t>(i)], i, fn);
        if (pass_ == Pass::Fixed) dropRow<T, N>(name, t.count, fn);
    }
    template <class T, std::size_t N> void wholeTable(const char* name, Table<T, N>& t) {
        for (int i = 0; i < static_cast<int>(N); ++i) {
            if (i < t.count)
                row(name, t.items[static_cast<std::size_t>(i)], i, ListRow{});
            else if (pass_ == Pass::Fixed)
                dropRow<T, N>(name, i, ListRow{});
        }
    }
    template <class A, class Fn = ListRow> void rows(const char* name, A& a, int last, Fn fn = {}) {
        for (int i = 0; i <= last; ++i) row(name, a[static_cast<std::size_t>(i)], i, fn);
    }
    template <class R, class Fn> void record(const char* name, R& r, Fn fn) {
        path_.enter(name, -1);
        fn(*this, r);
        path_.leave();
    }

    // A file of one record of its own must end with the record's last line.
    void finish() {
        if (pos_ != text_.size()) fault("the file", "runs on after its last line");
    }

    // The first line: the header text alone.
    void header() {
        std::string h;
        take("the header", h);
        if (h != kSaveHeader) fault("the header", "is not this game's");
        endLine();
    }
    // The slot lists read the header's line without minding what it says.
    void skipHeader() {
        std::string h;
        take("the header", h);
        endLine();
    }
    // What may follow the last line: nothing, or the generator's state and then the carried values.
    std::optional<RngState> trailer(GameState& state) {
        if (pos_ == text_.size()) return std::nullopt;
        std::string tag;
        take("the generator", tag);
        if (tag != kRngTag) fault("the generator", "is not one this game knows");
        RngState rng{};
        for (std::uint64_t& word : rng) {
            const std::string_view t = token("the generator").text;
            const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), word);
            if (t.empty() || ec != std::errc() || end != t.data() + t.size())
                fault("the generator", "should be whole numbers");
        }
        if (rng == RngState{}) fault("the generator", "cannot start from all zeros");
        lineEnd();
        if (pos_ != text_.size()) {
            take("the carried values", tag);
            if (tag != kCarriedTag) fault("the carried values", "are not this game's");
            pass_ = Pass::Carried;
            transfer(*this, state);
            pass_ = Pass::Fixed;
            lineEnd();
        }
        if (pos_ != text_.size()) fault("the file", "runs on after its last line");
        return rng;
    }

private:
    struct Token {
        std::string_view text;
        bool quoted = false;
    };

    template <class R, class Fn> void row(const char* name, R& r, int i, const Fn& fn) {
        path_.enter(name, i);
        if constexpr (FieldValue<R>) {
            if (pass_ == Pass::Fixed) take(name, r);
            endLine();
        } else {
            fn(*this, r, i);
        }
        path_.leave();
    }
    // Read into a scratch record without keeping a value: a list that reaches outside its record
    // (the per-person scratch, the chart order) must not be written through either.
    template <class T, std::size_t N, class Fn> void dropRow(const char* name, int i, const Fn& fn) {
        auto scratch = std::make_unique<T>();
        const bool outer = discard_;
        discard_ = true;
        row(name, *scratch, std::min(i, static_cast<int>(N) - 1), fn);
        discard_ = outer;
    }
    template <class V> void value(const char* name, int i, V& v) {
        if constexpr (Listed<V>) {
            path_.enter(name, i);
            transfer(*this, v);
            path_.leave();
        } else if (pass_ == Pass::Fixed) {
            take(name, v);
        }
    }

    Token token(const char* name) {
        if (pos_ >= text_.size()) fault(name, "is missing: the file ends early");
        if (!valueAvailable_)
            fault(name, pos_ >= text_.size() ? "is missing: the file ends early" : "is missing");
        Token t;
        if (pos_ < text_.size() && text_[pos_] == '"') {
            const std::size_t close = text_.find('"', pos_ + 1);
            const std::size_t lineEnd = text_.find_first_of("\r\n", pos_ + 1);
            if (close == std::string_view::npos || (lineEnd != std::string_view::npos && lineEnd < close))
                fault(name, "is a text without its closing quote");
            t.text = text_.substr(pos_ + 1, close - pos_ - 1);
            t.quoted = true;
            pos_ = close + 1;
        } else {
            const std::size_t end = std::min(text_.find_first_of(",\r\n\"", pos_), text_.size());
            t.text = text_.substr(pos_, end - pos_);
            pos_ = end;
        }
        if (pos_ < text_.size() && text_[pos_] == ',') {
            ++pos_;
            valueAvailable_ = true;
        } else if (text_.substr(pos_, 2) == "\r\n") {
            valueAvailable_ = false;
        } else {
            fault(name, "runs on where the line should end");
        }
        return t;
    }
    void take(const char* name, std::string& v) {
        const Token t = token(name);
        if (!t.quoted && !t.text.empty()) fault(name, "should be a text");
        if (t.text.size() > kMaxTextBytes) fault(name, "is too long");
        if (std::any_of(t.text.begin(), t.text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
            fault(name, "holds a control character");
        if (!discard_) v.assign(t.text);
        found(v, t);
    }
    void take(const char* name, int& v) {
        Token t;
        const double d = number(name, t);
        if (d != std::floor(d)) fault(name, "should be a whole number");
        if (std::fabs(d) > kMaxWholeNumber) fault(name, "is out of range");
        int i = static_cast<int>(d);
        if (isSpriteField(name)) {
            i = spriteIdFromFile(i);
            if (i < -1 || i >= kSpriteCapacity) fault(name, "is out of range");
        }
        if (!discard_) v = i;
        found(v, t);
    }
    void take(const char* name, double& v) {
        Token t;
        const double d = number(name, t);
        if (!discard_) v = d;
        found(v, t);
    }
    template <class V> void found(const V& v, const Token& t) {
        if (!places_ || discard_) return;
        const auto begin = static_cast<std::size_t>(t.text.data() - text_.data());
        places_->push_back({&v, line_, begin, begin + t.text.size()});
    }
    // Plain decimal: an optional minus, digits with an optional fraction. An empty value is 0.
    double number(const char* name, Token& t) {
        t = token(name);
        if (t.quoted) fault(name, "should be a number");
        std::string_view s = t.text;
        if (s.empty()) return 0;
        const std::string_view digits = s.front() == '-' ? s.substr(1) : s;
        const std::size_t point = digits.find('.');
        const std::string_view whole = digits.substr(0, point);
        const std::string_view fraction = point == std::string_view::npos ? "" : digits.substr(point + 1);
        auto allDigits = [](std::string_view x) {
            return std::all_of(x.begin(), x.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        if (whole.empty() && fraction.empty()) fault(name, "should be a number");
        if (!allDigits(whole) || !allDigits(fraction)) fault(name, "should be a number");
        double d = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d, std::chars_format::fixed);
        if (ec != std::errc() || end != s.data() + s.size() || !(std::fabs(d) <= kMaxNumber))
            fault(name, "is out of range");
        return d;
    }
    [[noreturn]] void fault(const char* name, const char* what) {
        throw ReadFault{path_.name(name) + " on line " + std::to_string(line_) + " " + what};
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int stopAfter_ = 0;
    Pass pass_ = Pass::Fixed;
    bool valueAvailable_ = true;
    bool discard_ = false;
    FieldPath path_;
    std::vector<ValuePlace>* places_;
};

} // namespace

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

namespace {

// A slot holds a game when its file can be opened for reading.
bool readableFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec) && ::access(p.c_str(), R_OK) == 0;
}

std::optional<fs::path> slotIn(const fs::path& dir, int slot) {
    const std::string name = saveSlotFileName(slot);
    std::error_code ec;
    const fs::path exact = dir / name;
    if (readableFile(exact)) return exact;
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (sameNameIgnoringCase(candidate, name) && readableFile(dir / candidate)) return dir / candidate;
    }
    return std::nullopt;
}

// One byte past the limit is read, so that a file longer than the limit shows as one.
std::optional<std::string> readUpTo(const fs::path& file, std::size_t limit, std::string* problem) {
    return readRegularFile(file, limit + 1, problem);
}

} // namespace

std::string saveSlotFileName(int slot) {
    return "GameSave" + std::to_string(slot) + ".QX2";
}

std::optional<fs::path> findSaveSlot(const Paths& paths, int slot) {
    if (slot == kAutosaveSlot) return newestAutosave(paths);
    if (slot < 0 || slot >= kSaveSlots) return std::nullopt;
    for (const fs::path& dir : paths.readDirs())
        if (auto found = slotIn(dir, slot)) return found;
    return std::nullopt;
}

fs::path saveSlotTarget(const Paths& paths, int slot) {
    if (auto existing = slotIn(paths.dataDir, slot)) return *existing;
    return paths.dataDir / saveSlotFileName(slot);
}

void removeUnfinishedSaves(const Paths& paths) {
    for (const fs::path& dir : paths.readDirs()) {
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            constexpr std::string_view kTemp = ".tmp";
            if (name.size() <= kTemp.size() ||
                !sameNameIgnoringCase(name.substr(name.size() - kTemp.size()), kTemp))
                continue;
            const std::string slotName = name.substr(0, name.size() - kTemp.size());
            bool ours = false;
            for (int slot = 0; slot < kSaveSlots && !ours; ++slot)
                ours = sameNameIgnoringCase(slotName, saveSlotFileName(slot));
            ours = ours || isAutosaveFileName(slotName);
            // A folder or a link of that name is not a file the game wrote.
            std::error_code statError;
            if (ours && it->symlink_status(statError).type() == fs::file_type::regular)
                fs::remove(it->path(), statError);
        }
    }
}

std::optional<std::string> saveFileBytes(const GameState& state, const Rng& rng, std::string* problem) {
    SaveWriter w;
    w.text.reserve(512 * 1024);
    w.text += '"';
    w.text += kSaveHeader;
    w.text += "\"\r\n";
    w.walk(state, Pass::Fixed);
    w.text += '"';
    w.text += kRngTag;
    w.text += '"';
    for (const std::uint64_t word : rng.state()) w.text += ',' + std::to_string(word);
    w.text += "\r\n\"";
    w.text += kCarriedTag;
    w.text += '"';
    w.continueLine();
    w.walk(state, Pass::Carried);
    w.text += "\r\n";
    if (w.problem.empty()) {
        if (auto gbk = utf8ToGbk(w.text)) return gbk;
        w.problem = "a text holds a character GBK cannot store";
    }
    if (problem) *problem = w.problem;
    return std::nullopt;
}

std::optional<std::string> writeSaveFile(const fs::path& file, const GameState& state, const Rng& rng) {
    std::string problem;
    const std::optional<std::string> bytes = saveFileBytes(state, rng, &problem);
    if (!bytes) return problem;
    if (!writeFileAtomic(file, *bytes)) return "cannot write " + file.string();
    return std::nullopt;
}

const ValuePlace* placeOf(const std::vector<ValuePlace>& places, const void* value) {
    const auto at =
        std::find_if(places.begin(), places.end(), [value](const ValuePlace& p) { return p.value == value; });
    return at == places.end() ? nullptr : &*at;
}

std::optional<std::string> readSaveBytes(std::string_view bytes, GameState& state,
                                         std::optional<RngState>& rng, std::vector<ValuePlace>* places) {
    if (bytes.size() > kMaxSaveFileBytes) return "the file is larger than any save file";
    const std::optional<std::string> text = gbkToUtf8(bytes);
    if (!text) return "the file is not GBK text";
    try {
        SaveReader r(*text, 0, places);
        r.header();
        transfer(r, state);
        rng = r.trailer(state);
    } catch (const ReadFault& f) {
        return f.reason;
    }
    return std::nullopt;
}

std::optional<std::string> readSaveFileBytes(const fs::path& file, std::string* problem) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (!ec && size > kMaxSaveFileBytes) {
        if (problem) *problem = "the file is larger than any save file";
        return std::nullopt;
    }
    // The file may have grown since it was measured: never more than the limit is read.
    std::optional<std::string> data = readUpTo(file, kMaxSaveFileBytes, problem);
    if (data && data->size() > kMaxSaveFileBytes) {
        if (problem) *problem = "the file is larger than any save file";
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> rankingFileBytes(const Rankings& ranking, std::string* problem) {
    SaveWriter w;
    w.walkRecord(ranking);
    if (w.problem.empty()) {
        if (auto gbk = utf8ToGbk(w.text)) return gbk;
        w.problem = "a text holds a character GBK cannot store";
    }
    if (problem) *problem = w.problem;
    return std::nullopt;
}

std::optional<std::string> readRankingBytes(std::string_view bytes, Rankings& ranking,
                                            std::vector<ValuePlace>* places) {
    if (bytes.size() > kMaxRankingFileBytes) return "the file is larger than any ranking file";
    const std::optional<std::string> text = gbkToUtf8(bytes);
    if (!text) return "the file is not GBK text";
    try {
        SaveReader r(*text, 0, places);
        transfer(r, ranking);
        r.finish();
    } catch (const ReadFault& f) {
        return f.reason;
    }
    return std::nullopt;
}

bool readSavePreview(const fs::path& file, SavePreview& preview) {
    preview = SavePreview{};
    const std::optional<std::string> data = readUpTo(file, kPreviewBytes, nullptr);
    return data && readSavePreviewBytes(*data, preview);
}

bool readSavePreviewBytes(std::string_view data, SavePreview& preview) {
    preview = SavePreview{};
    data = data.substr(0, kPreviewBytes + 1);
    // GBK cannot be cut anywhere: whole lines are converted, or the whole of a short file so that a
    // line it breaks off still shows the values before the break.
    std::size_t cut = 0;
    int lines = 0;
    for (std::size_t at; lines < 3 && (at = data.find("\r\n", cut)) != std::string_view::npos; ++lines)
        cut = at + 2;
    std::optional<std::string> text;
    if (lines < 3 && data.size() <= kPreviewBytes) text = gbkToUtf8(data);
    if (!text) text = gbkToUtf8(data.substr(0, cut));
    if (!text) return false;

    // The state's own list, read until the file's third line ends: the list names the values.
    auto scratch = std::make_unique<GameState>();
    bool complete = false;
    try {
        SaveReader r(*text, 3);
        r.skipHeader();
        transfer(r, *scratch);
    } catch (const EnoughLines&) {
        complete = true;
    } catch (const ReadFault&) {
    }
    preview.funds = scratch->company.funds;
    preview.companyName = scratch->company.companyName;
    preview.year = scratch->calendar.year;
    preview.month = scratch->calendar.month;
    preview.week = scratch->calendar.week;
    return complete;
}

} // namespace xl
