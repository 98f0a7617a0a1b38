// libFuzzer target: mutated save files, byte by byte, offered to the loader of a running game.

#include "fuzz_harness.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto* running = new xl::fuzz::Running;
    xl::fuzz::offer(*running, std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
