#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace xl {

// Writes beside the target, flushes to disk and renames over it: a crash or a full disk never leaves a
// half-written file, and the old one stays readable until the new one is complete.
bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes);
std::optional<std::string> readFile(const std::filesystem::path& path);
// At most `limit` bytes from the start of a regular file. Anything else (a named pipe, a device, a
// folder) is refused at once, without waiting for a writer that may never come. nullopt, with the
// reason in `problem`, when the file cannot be read.
std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t limit,
                                           std::string* problem = nullptr);

} // namespace xl
