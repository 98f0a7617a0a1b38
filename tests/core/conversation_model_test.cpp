/*
 * Checks the typewriter model behind a conversation window. Each tick reveals one more character
 * of the current line, counted in UTF-8 characters rather than bytes, and moves the mouth frame. A
 * click either finishes a line still typing or moves to the next line. The last test ties mouth
 * frames 0 to 2 to the portrait file suffixes.
 */
#include "core/conversation_model.h"

#include <gtest/gtest.h>

namespace xl {
namespace {

TEST(ConversationModel, TypesOneCharacterPerTickAndClosesTheMouthWhenDone) {
    ConversationModel m({"你好啊"});
    EXPECT_EQ(m.visibleText(), "");
    m.tick();
    EXPECT_EQ(m.visibleText(), "你");
    m.tick();
    m.tick();
    EXPECT_EQ(m.visibleText(), "你好啊");
    // Three ticks show all three characters, but typing stays true until a fourth tick finds
    // nothing left; only then does the mouth rest at frame 0.
    EXPECT_TRUE(m.typing()) << "one more tick passes before the line counts as complete";
    m.tick();
    EXPECT_FALSE(m.typing());
    EXPECT_EQ(m.mouthFrame(), 0);
    m.tick(); // nothing left to type
    EXPECT_EQ(m.visibleText(), "你好啊");
}

TEST(ConversationModel, MouthOpensAndClosesEveryTenTicks) {
    ConversationModel m({std::string(40, 'a')});
    // Ticks 12 to 20 repeat ticks 2 to 10, which gives the ten-tick mouth cycle; only the very
    // first tick differs, because it starts from the closed state.
    const int expected[] = {0, 0, 0, 1, 1, 2, 2, 1, 1, 1, 1, 0, 0, 1, 1, 2, 2, 1, 1, 1};
    for (int i = 0; i < 20; ++i) {
        m.tick();
        EXPECT_EQ(m.mouthFrame(), expected[i]) << "tick " << i + 1;
    }
}

TEST(ConversationModel, ClicksCompleteThenAdvanceThenClose) {
    ConversationModel m({"一二三", "四", "五", "六"});
    // Four lines, each shown whole before the click that moves on: four clicks when nothing types.
    int clicks = 0;
    for (int line = 0; line < 4; ++line) {
        // Five ticks outlast the longest line (three characters plus the completing tick), so each
        // click finds a finished line and advances. The last click returns false because no line
        // follows.
        for (int i = 0; i < 5; ++i) m.tick();
        ++clicks;
        if (line < 3) {
            EXPECT_TRUE(m.click());
            EXPECT_EQ(m.lineIndex(), line + 1);
            EXPECT_EQ(m.visibleText(), "");
        } else {
            EXPECT_FALSE(m.click());
        }
    }
    EXPECT_EQ(clicks, 4);

    ConversationModel early({"一二三", "四"});
    early.tick();
    EXPECT_TRUE(early.click()) << "a click while typing completes the line";
    EXPECT_EQ(early.visibleText(), "一二三");
    EXPECT_EQ(early.lineIndex(), 0);
    EXPECT_TRUE(early.click());
    EXPECT_EQ(early.lineIndex(), 1);
}

TEST(ConversationModel, PortraitFilesFollowTheMouth) {
    EXPECT_STREQ(portraitSuffix(0), ".bmp");
    EXPECT_STREQ(portraitSuffix(1), ".1.bmp");
    EXPECT_STREQ(portraitSuffix(2), ".2.bmp");
}

} // namespace
} // namespace xl
