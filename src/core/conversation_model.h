#pragma once
// The conversation window's own rules: lines type themselves out every 20 ms while the mouth opens
// and closes, and a click completes, advances or closes. The window only draws what this says.

#include <string>
#include <string_view>
#include <vector>

namespace xl {

// A text cut into its characters (UTF-8 sequences), the unit a talking window types.
std::vector<std::string> splitCharacters(std::string_view text);

// The talking face shared by every window that types: one step per typed character opens and closes
// the mouth over ten characters, and a finished line shows the closed mouth.
class MouthAnimation {
public:
    void step();
    void close() { frame_ = 0; }
    void restart() {
        tick_ = 0;
        frame_ = 0;
    }
    // 0 closed (".bmp"), 1 half open (".1.bmp"), 2 open (".2.bmp").
    int frame() const { return frame_; }

private:
    int tick_ = 0;
    int frame_ = 0;
};

class ConversationModel {
public:
    explicit ConversationModel(std::vector<std::string> lines);

    static constexpr int kTickMs = 20;

    // One typing tick.
    void tick();
    // A click anywhere on the window. Returns false when the conversation is over and the window closes.
    bool click();

    bool typing() const { return typed_ <= static_cast<int>(chars_.size()); }
    bool settled() const { return !typing(); }
    int lineIndex() const { return pos_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // The leftmost typed characters of the current line.
    std::string visibleText() const;
    int mouthFrame() const { return mouth_.frame(); }

private:
    void startLine(int index);

    std::vector<std::string> lines_;
    std::vector<std::string> chars_; // current line split into characters
    int pos_ = 0;
    int typed_ = 0;
    MouthAnimation mouth_;
};

// Suffix of the portrait file for a mouth frame.
const char* portraitSuffix(int mouthFrame);

} // namespace xl
