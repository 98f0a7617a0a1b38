#include "world/autosave.h"

#include "world/save_file.h"

namespace xl {

namespace fs = std::filesystem;

std::string autosaveFileName(int n) {
    return "AutoSave" + std::to_string(n) + ".QX2";
}

bool isAutosaveFileName(const std::string& name) {
    for (int n = 0; n <= kAutosaveFiles; ++n)
        if (sameNameIgnoringCase(autosaveFileName(n), name)) return true;
    return false;
}

std::optional<std::string> writeAutosave(const Paths& paths, const GameState& state, const Rng& rng) {
    const fs::path dir = paths.dataDir;
    // AutoSave0 is written whole (through its own temporary file) before the shift starts; if the
    // program dies during the shift, AutoSave0 is still found as the newest.
    if (auto problem = writeSaveFile(dir / autosaveFileName(0), state, rng)) return problem;
    std::error_code ec;
    for (int n = kAutosaveFiles; n >= 1; --n) {
        const fs::path from = dir / autosaveFileName(n - 1);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, dir / autosaveFileName(n), ec);
        if (ec) return "cannot rename " + from.string() + ": " + ec.message();
    }
    return std::nullopt;
}

std::optional<fs::path> newestAutosave(const Paths& paths) {
    for (const fs::path& dir : paths.readDirs()) {
        for (int n = 0; n <= kAutosaveFiles; ++n) {
            const fs::path file = dir / autosaveFileName(n);
            std::error_code ec;
            if (fs::is_regular_file(file, ec)) return file;
        }
    }
    return std::nullopt;
}

} // namespace xl
