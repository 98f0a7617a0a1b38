/*
 * Decides where assets are read and where saves are written. resolve looks for an installed share
 * folder and tests whether the program folder is writable; readDirs lists the folders a data file
 * is searched in, the writable one first.
 */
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
    p.assetDir = programDir;
    std::error_code ec;
    const fs::path shared = (programDir / ".." / "share" / "xingli").lexically_normal();
    // An empty program folder never counts as installed, and the error code keeps a failing check
    // from throwing.
    const bool installed = !programDir.empty() && fs::is_directory(shared / "Graphic", ec);
    if (installed) p.assetDir = shared;
    if (!installed && ::access(programDir.c_str(), W_OK) == 0) {
        p.dataDir = programDir;
    } else {
        p.dataDir = userDataDir();
        // A failure to create the folder is only recorded in ec, and the path is returned anyway.
        fs::create_directories(p.dataDir, ec);
    }
    return p;
}

std::vector<fs::path> Paths::readDirs() const {
    std::vector<fs::path> dirs{dataDir};
    // The program folder is added as a second read place only when it differs from the writable
    // one.
    if (programDir != dataDir && !programDir.empty()) dirs.push_back(programDir);
    return dirs;
}

} // namespace xl
