#pragma once

#include <filesystem>
#include <vector>

namespace xl {

struct Paths {
    std::filesystem::path programDir; // pictures and sounds live beside the program
    std::filesystem::path dataDir;    // where saves and the ranking file are written

    // Saves and the ranking file sit beside the program; an installation the player cannot write to
    // falls back to $XDG_DATA_HOME/xingli (or ~/.local/share/xingli).
    static Paths resolve(const std::filesystem::path& programDir);
    // Folders searched when reading a data file, the writable one first.
    std::vector<std::filesystem::path> readDirs() const;
};

} // namespace xl
