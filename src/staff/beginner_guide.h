#pragma once
// The beginner mode's guide window (fGMKaiwaC): a small window that stays above the game and tells
// the player, one stage at a time, what to do next. The stage itself moves only through
// AdvanceBeginnerStage (core/beginner_stage.h); this is what the window does with it.

#include "core/conversation_model.h"
#include "core/game.h"

#include <string>
#include <string_view>
#include <vector>

namespace xl {

// What the guide says while a stage is current; empty for the stages that have no text (0 and any
// value outside 1..16).
std::string_view guideText(int stage);

// Opens the guide beside the main window without blocking, or brings it back; either way it starts
// over with the text of the current stage.
void OpenBeginnerGuide(Game& game);

// The guide window's rules. GameState.guideTypedLength is the typed length of the line on screen and
// doubles as the stage triggers' signal: at 0 the next tick empties the queue and queues the text of
// the current stage. A new game, which replaces the state, therefore starts the guide over as well.
class BeginnerGuideModel {
public:
    // Opening the window: the typed length starts at 0.
    explicit BeginnerGuideModel(Game& game);

    static constexpr int kTickMs = 10;
    static constexpr int kPortrait = 3;

    // One tick of the window's timer.
    void tick();
    // A click on the window, its text, caption or portrait: completes the line while it types,
    // otherwise shows the next queued line if there is one. It never closes the guide.
    void click();
    // Appends a line to the queue; `show` restarts typing at the line on screen.
    void addGuideLine(std::string text, bool show);

    bool typing() const;
    bool settled() const { return !typing(); }
    int lineIndex() const { return pos_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    const std::vector<std::string>& lines() const { return lines_; }
    // The leftmost typed characters of the line on screen.
    std::string visibleText() const;
    int mouthFrame() const { return mouth_.frame(); }

private:
    int& typed() { return game_.state.guideTypedLength; }
    int typed() const { return game_.state.guideTypedLength; }
    int lineLength() const { return static_cast<int>(chars_.size()); }
    void requeue();
    // Makes line `index` the one on screen and types its first character at once: a typed length of 0
    // would read as the stage triggers' signal and throw the queue away.
    void beginLine(int index);
    void typeOne();

    Game& game_;
    std::vector<std::string> lines_;
    std::vector<std::string> chars_; // the line on screen, cut into characters
    int pos_ = 0;
    MouthAnimation mouth_;
};

} // namespace xl
