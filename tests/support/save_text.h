/*
 * Two visitors that walk the same record field lists in the same order and carry a game through
 * text and back. SaveTextWriter appends each visited value to one string, with a comma between
 * values on a line. SaveTextReader splits the whole text into lines of tokens first, then hands
 * them out field by field. Transient and elsewhere fields are skipped by both. The reader throws
 * std::runtime_error naming the field and its 1-based line, and a table's count must be visited
 * before the table itself.
 */
#pragma once
// A sketch of the save file's two visitors, to show that the records' field lists carry a whole game
// through text and back: values separated by commas, texts in double quotes, lines ended by CR LF,
// each counted table one record past its count. No file, no GBK: only the shape.

#include "core/table.h"
#include "core/transfer.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace xl::test {

class SaveTextWriter {
public:
    std::string text;

    // Index arguments are dropped: only a value's place in the walk puts it in the text.
    template <class V> void operator()(const char*, const V& v) { value(v); }
    template <class V> void operator()(const char*, int, const V& v) { value(v); }
    template <class V> void operator()(const char*, int, int, const V& v) { value(v); }
    void endLine() {
        text += "\r\n";
        lineStart_ = true;
    }
    // Fields marked transient or elsewhere write nothing, and the reader skips them the same way,
    // so both stay in step.
    template <class... A> void transient(A&&...) {}
    template <class... A> void elsewhere(A&&...) {}
    // Written with put directly, so the value is always one plain field, never expanded through
    // transfer.
    template <class V> void fileOnly(const char*, int, const V& v) { put(v); }

    template <class T, std::size_t N> void count(const char*, const Table<T, N>& t) { put(t.count); }
    // The third argument, the bound the reader checks, plays no part in writing.
    void count(const char*, const int& n, int) { put(n); }
    template <class T, std::size_t N, class Fn = ListRow>
    void table(const char* name, const Table<T, N>& t, Fn fn = {}) {
        // Writes rows 0 to count, one past the count, clamped to the last item: with N = 10, a
        // count of 3 writes rows 0..3 and a count of 10 writes rows 0..9.
        rows(name, t.items, t.count < static_cast<int>(N) ? t.count : static_cast<int>(N) - 1, fn);
    }
    template <class T, std::size_t N> void wholeTable(const char* name, const Table<T, N>& t) {
        // Every item is written, whatever the count.
        rows(name, t.items, static_cast<int>(N) - 1);
    }
    template <class A, class Fn = ListRow> void rows(const char*, const A& a, int last, Fn fn = {}) {
        for (int i = 0; i <= last; ++i) {
            const auto& row = a[static_cast<std::size_t>(i)];
            // A row that is a single value gets a line of its own; any other row is handed to fn,
            // which writes its fields and its line ends.
            if constexpr (FieldValue<std::remove_cvref_t<decltype(row)>>) {
                put(row);
                endLine();
            } else {
                fn(*this, row, i);
            }
        }
    }
    template <class R, class Fn> void record(const char*, const R& r, Fn fn) { fn(*this, r); }

private:
    // Types that satisfy Listed are written field by field through transfer with this same writer;
    // anything else is written as one value.
    template <class V> void value(const V& v) {
        if constexpr (Listed<V>)
            transfer(*this, v);
        else
            put(v);
    }
    // A comma goes before every value except the first on a line; endLine resets lineStart_.
    void separate() {
        if (!lineStart_) text += ',';
        lineStart_ = false;
    }
    void put(int v) {
        separate();
        text += std::to_string(v);
    }
    void put(double v) {
        separate();
        char buf[32];
        // %.17g gives enough digits for strtod to read back the same double.
        std::snprintf(buf, sizeof buf, "%.17g", v);
        text += buf;
    }
    void put(const std::string& v) {
        separate();
        text += '"' + v + '"';
    }

    bool lineStart_ = true;
};

// Reads what SaveTextWriter wrote into a state that a new game built, refusing values that do not fit:
// a count the table cannot hold, a text where a number stands, a line too short or too long. The error
// names the field and the line.
class SaveTextReader {
public:
    // All parsing of quotes happens here, so malformed text throws before any field is read. A
    // final CR LF adds no empty line, since start then equals the size.
    explicit SaveTextReader(std::string_view text) {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find("\r\n", start);
            if (end == std::string_view::npos) end = text.size();
            lines_.push_back(split(text.substr(start, end - start)));
            start = end + 2;
        }
    }

    template <class V> void operator()(const char* name, V& v) { value(name, v); }
    template <class V> void operator()(const char* name, int, V& v) { value(name, v); }
    template <class V> void operator()(const char* name, int, int, V& v) { value(name, v); }
    void endLine() {
        // Every token of the line must have been taken; a line with values left over fails. Past
        // the last line nothing is checked.
        if (line_ < lines_.size() && next_ != lines_[line_].size()) fail("the line", "holds more values");
        ++line_;
        next_ = 0;
    }
    template <class... A> void transient(A&&...) {}
    template <class... A> void elsewhere(A&&...) {}
    template <class V> void fileOnly(const char* name, int, V& v) { take(name, v); }

    template <class T, std::size_t N> void count(const char* name, Table<T, N>& t) {
        // A table's count may be at most N - 1, its last index, so the count + 1 rows that table
        // reads stay inside items.
        count(name, t.count, static_cast<int>(N) - 1);
    }
    void count(const char* name, int& n, int last) {
        take(name, n);
        // take has already stored n when the range 0..last is checked.
        if (n < 0 || n > last) fail(name, "is out of range");
    }
    template <class T, std::size_t N, class Fn = ListRow>
    void table(const char* name, Table<T, N>& t, Fn fn = {}) {
        // Reads rows 0..count using the count read earlier, which count has kept below N.
        rows(name, t.items, t.count, fn);
    }
    template <class T, std::size_t N> void wholeTable(const char* name, Table<T, N>& t) {
        rows(name, t.items, static_cast<int>(N) - 1);
    }
    template <class A, class Fn = ListRow> void rows(const char* name, A& a, int last, Fn fn = {}) {
        for (int i = 0; i <= last; ++i) {
            auto& row = a[static_cast<std::size_t>(i)];
            if constexpr (FieldValue<std::remove_cvref_t<decltype(row)>>) {
                take(name, row);
                endLine();
            } else {
                fn(*this, row, i);
            }
        }
    }
    template <class R, class Fn> void record(const char*, R& r, Fn fn) { fn(*this, r); }

    // True once endLine has passed every line, so nothing trails the last record.
    bool atEnd() const { return line_ == lines_.size(); }

private:
    struct Token {
        std::string text;
        bool quoted = false;
    };

    // An empty line yields no tokens, while "," yields two empty ones. A quoted token runs to the
    // next quote, with no escape, and must be followed by a comma or the line's end: "ab",3 gives
    // the text ab and the number 3.
    static std::vector<Token> split(std::string_view line) {
        std::vector<Token> out;
        if (line.empty()) return out;
        std::size_t i = 0;
        for (;;) {
            Token t;
            if (i < line.size() && line[i] == '"') {
                const std::size_t close = line.find('"', i + 1);
                if (close == std::string_view::npos)
                    throw std::runtime_error("a text without its closing quote");
                t.text = std::string(line.substr(i + 1, close - i - 1));
                t.quoted = true;
                i = close + 1;
            } else {
                const std::size_t comma = std::min(line.find(',', i), line.size());
                t.text = std::string(line.substr(i, comma - i));
                i = comma;
            }
            out.push_back(std::move(t));
            if (i >= line.size()) break;
            if (line[i] != ',') throw std::runtime_error("a value runs on after its closing quote");
            ++i;
        }
        return out;
    }

    template <class V> void value(const char* name, V& v) {
        if constexpr (Listed<V>)
            transfer(*this, v);
        else
            take(name, v);
    }
    const Token& nextToken(const char* name) {
        // Fails both past the last line and past the line's last token, so a short line names the
        // first field it lacks.
        if (line_ >= lines_.size() || next_ >= lines_[line_].size()) fail(name, "is missing");
        return lines_[line_][next_++];
    }
    void take(const char* name, std::string& v) {
        const Token& t = nextToken(name);
        // An unquoted empty token counts as an empty text; an unquoted token that is not empty is
        // refused.
        if (!t.quoted && !t.text.empty()) fail(name, "should be a text");
        v = t.text;
    }
    void take(const char* name, int& v) {
        const double d = number(name);
        // Refuses fractions and values outside int: "3.5" and "2147483648" both fail, while "-7"
        // gives -7.
        if (d != static_cast<double>(static_cast<long long>(d)) || d < -2147483648.0 || d > 2147483647.0)
            fail(name, "should be a whole number");
        v = static_cast<int>(d);
    }
    void take(const char* name, double& v) { v = number(name); }
    double number(const char* name) {
        const Token& t = nextToken(name);
        if (t.quoted) fail(name, "should be a number");
        if (t.text.empty()) return 0; // a value never set
        char* end = nullptr;
        const double d = std::strtod(t.text.c_str(), &end);
        // The whole token must be a number: "12x" stops strtod at x and fails.
        if (*end != '\0') fail(name, "should be a number");
        return d;
    }
    [[noreturn]] void fail(const char* name, const char* what) {
        // line_ counts from 0, so the message adds 1.
        throw std::runtime_error(std::string(name) + " on line " + std::to_string(line_ + 1) + " " + what);
    }

    std::vector<std::vector<Token>> lines_;
    std::size_t line_ = 0;
    std::size_t next_ = 0;
};

} // namespace xl::test
