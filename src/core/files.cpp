/*
 * Whole-file reading and writing. writeFileAtomic writes to the target's name plus ".tmp", syncs
 * it and renames it over the target. readRegularFile checks that the opened descriptor is a
 * regular file and reads at most `limit` bytes. readFile reads a whole file through a stream, with
 * no limit and no type check.
 */
#include "core/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace xl {

bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes) {
    std::filesystem::path temp = target;
    // For target "save.dat" the temporary is "save.dat.tmp"; a leftover one is truncated by
    // O_TRUNC.
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // close runs even after an earlier failure, so the descriptor is always released; its result
    // is combined with ok only afterwards.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    // Any failure removes the temporary and leaves the target as it was.
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t limit,
                                           std::string* problem) {
    auto fail = [problem](const char* why) -> std::optional<std::string> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    // Opening a named pipe without O_NONBLOCK waits for a writer; what the name stands for is known
    // only once it is open, so it is asked of the open file and cannot change in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail("cannot open the file");
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail("cannot read the file: it is not a regular file");
    }
    std::string data;
    char buf[64 * 1024];
    while (data.size() < limit) {
        // With limit 100000 the reads ask for 65536, then 34464. A longer file comes back cut at
        // limit, with no error.
        const ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - data.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return fail("cannot read the file");
        }
        if (n == 0) break;
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of input is not a failure here; only bad() marks a read error.
    if (in.bad()) return std::nullopt;
    return data;
}

} // namespace xl
