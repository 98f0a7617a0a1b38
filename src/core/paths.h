#pragma once

#include <filesystem>
#include <vector>

namespace xl {

struct Paths {
    std::filesystem::path programDir; // the folder of the program file
    std::filesystem::path dataDir;    // where saves and the ranking file are written
    std::filesystem::path assetDir;   // the pictures and sounds

    // Where the program runs from its build folder, the pictures and sounds, the saves and the ranking
    // file sit beside it; a folder the player cannot write to falls back to $XDG_DATA_HOME/xingli (or
    // ~/.local/share/xingli) for the files the game writes. An installed program
    // (<prefix>/bin/xingli with <prefix>/share/xingli/Graphic) reads its pictures and sounds from
    // <prefix>/share/xingli and always writes to the user's data folder.
    static Paths resolve(const std::filesystem::path& programDir);
    // Folders searched when reading a data file, the writable one first.
    std::vector<std::filesystem::path> readDirs() const;
};

} // namespace xl
