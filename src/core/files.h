#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace xl {

// Writes beside the target, flushes to disk and renames over it: a crash or a full disk never leaves a
// half-written file, and the old one stays readable until the new one is complete.
bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes);
std::optional<std::string> readFile(const std::filesystem::path& path);

} // namespace xl
