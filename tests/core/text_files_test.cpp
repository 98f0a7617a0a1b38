/*
 * Checks GBK text conversion and file helpers. Game strings must survive UTF-8 to GBK and back,
 * text that GBK cannot encode is refused, and lengths count characters. writeFileAtomic goes
 * through a .tmp file beside the target, so a failed write keeps the old contents.
 */
#include "core/files.h"
#include "core/text_codec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace xl {
namespace {

namespace fs = std::filesystem;

TEST(TextCodec, GameTextsRoundTripThroughGbk) {
    for (const char* text : {"星砾工房ⅡDX", "4亿5000万0000円", "请开始新的游戏，或者读取之前保存的游戏进度。",
                             "“生产力提高了。”　秘书的留言", "Gamedex秋", "吃豆芽人", "开发者　王 明", ""}) {
        const auto gbk = utf8ToGbk(text);
        ASSERT_TRUE(gbk.has_value()) << text;
        const auto back = gbkToUtf8(*gbk);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, text);
    }
    // 会社 takes 4 bytes in GBK against 6 in UTF-8.
    EXPECT_EQ(utf8ToGbk("会社")->size(), 4u) << "two bytes a character in the file";
}

TEST(TextCodec, TextGbkCannotHoldIsRefusedNotMangled) {
    EXPECT_FALSE(isGbkEncodable("游戏😀"));
    EXPECT_FALSE(utf8ToGbk("\xF0\x9F\x98\x80").has_value());
    EXPECT_TRUE(isGbkEncodable("普通的名字"));
    // 0x81 opens a two-byte GBK character, so alone at the end of the input it cannot decode.
    EXPECT_FALSE(gbkToUtf8("\x81").has_value()) << "a lead byte cut off at the end of the file";
}

TEST(TextCodec, LengthCountsCharactersNotBytes) {
    EXPECT_EQ(utf8Length("星砾工房"), 4);
    EXPECT_EQ(utf8Length("ab"), 2);
    EXPECT_EQ(utf8Length(""), 0);
}

class AtomicWrite : public ::testing::Test {
protected:
    void SetUp() override {
        // Adding the process id to the folder name keeps concurrent test processes apart.
        dir = fs::temp_directory_path() / ("xl-files-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Permissions are restored before remove_all, so a folder left unwritable cannot block the
        // cleanup.
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(AtomicWrite, ReplacesTheFileWhole) {
    const fs::path f = dir / "GameSave0.QX2";
    ASSERT_TRUE(writeFileAtomic(f, "old"));
    ASSERT_TRUE(writeFileAtomic(f, "new contents"));
    EXPECT_EQ(readFile(f).value(), "new contents");
    // After a successful write, no temporary file named after the target plus .tmp may remain.
    EXPECT_FALSE(fs::exists(dir / "GameSave0.QX2.tmp"));
}

TEST_F(AtomicWrite, FailedWriteLeavesTheOldFileIntact) {
    const fs::path f = dir / "GameSave1.QX2";
    ASSERT_TRUE(writeFileAtomic(f, "precious"));
    // A folder in the way of the temporary file makes the write fail before the target is touched.
    fs::create_directory(dir / "GameSave1.QX2.tmp");
    // The folder holding the .tmp name makes writeFileAtomic return false, and the target keeps
    // its earlier contents.
    EXPECT_FALSE(writeFileAtomic(f, "half"));
    EXPECT_EQ(readFile(f).value(), "precious");
}

TEST_F(AtomicWrite, MissingFileReadsAsNothing) {
    // A missing file reads as an empty optional, not as an empty string.
    EXPECT_FALSE(readFile(dir / "nothing").has_value());
}

} // namespace
} // namespace xl
