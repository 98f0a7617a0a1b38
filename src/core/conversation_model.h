#pragma once
// The conversation window's own rules: lines type themselves out every 20 ms while the mouth opens
// and closes, and a click completes, advances or closes. The window only draws what this says.

#include <string>
#include <vector>

namespace xl {

class ConversationModel {
public:
    explicit ConversationModel(std::vector<std::string> lines);

    static constexpr int kTypeIntervalMs = 20;

    // One typing tick.
    void tick();
    // A click anywhere on the window. Returns false when the conversation is over and the window closes.
    bool click();

    bool typing() const { return typed_ <= static_cast<int>(chars_.size()); }
    int lineIndex() const { return pos_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // The leftmost typed characters of the current line.
    std::string visibleText() const;
    // 0 closed (".bmp"), 1 half open (".1.bmp"), 2 open (".2.bmp").
    int mouthFrame() const { return mouthFrame_; }

private:
    void startLine(int index);

    std::vector<std::string> lines_;
    std::vector<std::string> chars_; // current line split into characters
    int pos_ = 0;
    int typed_ = 0;
    int mouthTick_ = 0;
    int mouthFrame_ = 0;
};

// Suffix of the portrait file for a mouth frame.
const char* portraitSuffix(int mouthFrame);

} // namespace xl
