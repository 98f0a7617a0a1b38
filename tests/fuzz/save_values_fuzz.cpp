// libFuzzer target: a well-formed save of a played game with some of its numbers changed, offered to
// the loader of a running game. Byte mutations rarely keep a file's shape, so they seldom get past
// the reader; these always do, and try the checks of a loaded state and the rules that run on it
// with numbers at the edges of every table and layout.
//
// The input is a list of edits of four bytes: three pick the number to change, one the value it gets.

#include "fuzz_harness.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace xl;

// A company with staff, a few weeks in, as every input's starting file.
struct Base {
    std::string bytes;
    std::vector<std::pair<std::size_t, std::size_t>> numbers; // begin, end of every unquoted value

    Base() {
        fuzz::Running r;
        r.pilot.hireUpTo(*r.game, 6);
        for (int f = 0; f < 3 * 200 + 57; ++f) {
            r.clock.now += 40;
            stepFrame(*r.game);
        }
        bytes = *saveFileBytes(r.game->state, r.game->rng);
        // GBK never uses a comma, a quote or a line end inside a character: the bytes split as text.
        std::size_t start = 0;
        bool quoted = false;
        for (std::size_t i = 0; i <= bytes.size(); ++i) {
            const char c = i < bytes.size() ? bytes[i] : '\r';
            if (c == '"') quoted = !quoted;
            if (quoted || (c != ',' && c != '\r' && c != '\n')) continue;
            if (i > start && bytes[start] != '"') numbers.emplace_back(start, i);
            start = c == '\r' ? i + 2 : i + 1;
            if (c == '\r') ++i;
        }
    }
};

const std::array<const char*, 40> kValues = {
    "-2",  "-1",  "0",     "1",     "2",          "3",           "4",   "5",    "6",     "7",
    "10",  "11",  "12",    "13",    "16",         "17",          "20",  "21",   "22",    "23",
    "24",  "32",  "33",    "64",    "65",         "100",         "256", "257",  "258",   "500",
    "501", "502", "30000", "30001", "1000000000", "-1000000000", "0.5", "-0.5", "99999", "",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto* running = new fuzz::Running;
    static const Base* base = new Base;
    std::vector<std::pair<std::size_t, std::string>> edits;
    for (std::size_t k = 0; k + 4 <= size; k += 4) {
        const std::size_t pick = (data[k] | data[k + 1] << 8 | data[k + 2] << 16) % base->numbers.size();
        edits.emplace_back(pick, kValues[data[k + 3] % kValues.size()]);
    }
    std::string file;
    std::size_t at = 0;
    for (std::size_t n = 0; n < base->numbers.size(); ++n) {
        const auto [begin, end] = base->numbers[n];
        file.append(base->bytes, at, begin - at);
        const std::string* value = nullptr;
        for (const auto& e : edits)
            if (e.first == n) value = &e.second;
        if (value)
            file += *value;
        else
            file.append(base->bytes, begin, end - begin);
        at = end;
    }
    file.append(base->bytes, at, std::string::npos);
    fuzz::offer(*running, file);
    return 0;
}
