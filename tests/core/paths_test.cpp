#include "core/paths.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace xl {
namespace {

namespace fs = std::filesystem;

// The user's data folder for the length of one test.
struct DataHome {
    std::string before;
    bool had = false;
    explicit DataHome(const fs::path& dir) {
        if (const char* v = std::getenv("XDG_DATA_HOME")) {
            had = true;
            before = v;
        }
        ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    }
    ~DataHome() {
        if (had)
            ::setenv("XDG_DATA_HOME", before.c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }
};

TEST(Paths, WhereTheGameReadsPicturesAndWritesSaves) {
    test::TempDir dir;
    const DataHome home(dir.path / "home");
    const fs::path userData = dir.path / "home" / "xingli";

    // Run from its build folder: everything beside the program.
    const fs::path build = dir.path / "build" / "bin";
    fs::create_directories(build / "Graphic");
    const Paths built = Paths::resolve(build);
    EXPECT_EQ(built.assetDir, build);
    EXPECT_EQ(built.dataDir, build);

    // Installed: pictures under share/xingli, saves in the user's data folder even where the
    // program's folder could be written (an install into the user's own prefix).
    const fs::path prefix = dir.path / "prefix";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "xingli" / "Graphic");
    const Paths installed = Paths::resolve(prefix / "bin");
    EXPECT_EQ(installed.assetDir, prefix / "share" / "xingli");
    EXPECT_EQ(installed.dataDir, userData);
    EXPECT_TRUE(fs::is_directory(userData)) << "made on the way";
}

TEST(Paths, AProgramFolderThePlayerCannotWriteSendsTheSavesHome) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes everywhere";
    test::TempDir dir;
    const DataHome home(dir.path / "home");
    const fs::path bin = dir.path / "readonly";
    fs::create_directories(bin);
    fs::permissions(bin, fs::perms::owner_read | fs::perms::owner_exec);
    const Paths p = Paths::resolve(bin);
    EXPECT_EQ(p.assetDir, bin);
    EXPECT_EQ(p.dataDir, dir.path / "home" / "xingli");
    fs::permissions(bin, fs::perms::owner_all);
}

} // namespace
} // namespace xl
