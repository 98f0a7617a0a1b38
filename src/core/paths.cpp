#include "core/paths.h"

#include <cstdlib>
#include <unistd.h>

namespace xl {

namespace fs = std::filesystem;

namespace {
fs::path userDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "xingli";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "xingli";
    return fs::temp_directory_path() / "xingli";
}
} // namespace

Paths Paths::resolve(const fs::path& programDir) {
    Paths p;
    p.programDir = programDir;
    if (::access(programDir.c_str(), W_OK) == 0) {
        p.dataDir = programDir;
    } else {
        p.dataDir = userDataDir();
        std::error_code ec;
        fs::create_directories(p.dataDir, ec);
    }
    return p;
}

std::vector<fs::path> Paths::readDirs() const {
    std::vector<fs::path> dirs{dataDir};
    if (programDir != dataDir && !programDir.empty()) dirs.push_back(programDir);
    return dirs;
}

} // namespace xl
