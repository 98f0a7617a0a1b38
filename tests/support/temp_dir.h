/*
 * Gives each test a fresh folder under the system temp directory, named from the process id and
 * the test's name, and deletes it when the TempDir is destroyed.
 */
#pragma once
// A folder of its own for one test, removed afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace xl::test {

struct TempDir {
    std::filesystem::path path;

    TempDir() {
        // Needs a running test. A '/' in parameterised names would otherwise make nested folders.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        path = std::filesystem::temp_directory_path() / ("xl-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        // Owner permissions are restored first so that a folder a test locked can still be
        // removed; the error_code keeps the destructor from throwing.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

} // namespace xl::test
