// The book of scene scripts: each kind has at most one script, and every subsystem's list reaches
// the game's book.

#include "core/event_scene.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace xl {
namespace {

SceneEnd closes(Game&, SceneWindowModel&) {
    return SceneEnd::Close;
}
SceneEnd playsAgain(Game&, SceneWindowModel&) {
    return SceneEnd::Again;
}

TEST(SceneScripts, ASecondScriptForAKindFailsLoudlyAndTheFirstStays) {
    SceneScripts book;
    book.add(kSceneFate, closes);
    EXPECT_THROW(book.add(kSceneFate, playsAgain), std::logic_error);
    EXPECT_EQ(book.script(kSceneFate), &closes);
}

TEST(SceneScripts, RefusesWhatIsNoScene) {
    struct Case {
        const char* name;
        int kind;
        SceneScript script;
    };
    const Case cases[] = {
        {"below the table", -1, closes},
        {"past the table", kSceneKindCount, closes},
        {"no script", kSceneMagazine, nullptr},
    };
    for (const Case& c : cases) {
        SceneScripts book;
        EXPECT_THROW(book.add(c.kind, c.script), std::logic_error) << c.name;
        EXPECT_EQ(book.script(c.kind), nullptr) << c.name;
    }
}

// A subsystem whose list no longer reaches the book would leave its scenes silently unplayed.
TEST(SceneScripts, TheGameHasAScriptForEveryKind) {
    for (int kind = 0; kind < kSceneKindCount; ++kind) EXPECT_TRUE(sceneScripted(kind)) << "kind " << kind;
    EXPECT_NE(sceneScripts().picture(kSceneAdvertising), nullptr)
        << "the campaign's medium picks its picture";
}

} // namespace
} // namespace xl
