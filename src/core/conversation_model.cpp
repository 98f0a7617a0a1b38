/*
 * Cuts lines into UTF-8 characters and types them one per tick, stepping the mouth with each; a
 * click completes the line, then advances, then ends the conversation. typed_ runs to one past the
 * line's length, so typing ends a tick after the last character shows.
 */
#include "core/conversation_model.h"

#include <algorithm>

namespace xl {

std::vector<std::string> splitCharacters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Length comes from the lead byte alone: 0xC3 in "é" gives 2 bytes; the min keeps a
        // cut-off sequence at the end inside the text.
        std::size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        len = std::min(len, text.size() - i);
        out.emplace_back(text.substr(i, len));
        i += len;
    }
    return out;
}

void MouthAnimation::step() {
    tick_ += 1;
    // Ten steps make a cycle: closed at 2, half open at 4, open at 6, half open at 8, then the
    // count resets.
    switch (tick_) {
    case 2:
        frame_ = 0;
        break;
    case 4:
        frame_ = 1;
        break;
    case 6:
        frame_ = 2;
        break;
    case 8:
        frame_ = 1;
        break;
    default:
        break;
    }
    if (tick_ >= 10) tick_ = 0;
}

ConversationModel::ConversationModel(std::vector<std::string> lines) : lines_(std::move(lines)) {
    // An empty list gets one empty line so startLine(0) and pos_ stay valid.
    if (lines_.empty()) lines_.emplace_back();
    startLine(0);
}

void ConversationModel::startLine(int index) {
    pos_ = index;
    chars_ = splitCharacters(lines_[static_cast<std::size_t>(index)]);
    typed_ = 0;
    mouth_.restart();
}

void ConversationModel::tick() {
    if (!typing()) return;
    typed_ += 1;
    mouth_.step();
    if (!typing()) mouth_.close(); // the mouth closes once the line stands complete
}

bool ConversationModel::click() {
    if (typing()) {
        typed_ = static_cast<int>(chars_.size()) + 1;
        mouth_.close();
        return true;
    }
    if (pos_ + 1 < lineCount()) {
        startLine(pos_ + 1);
        return true;
    }
    return false;
}

std::string ConversationModel::visibleText() const {
    std::string out;
    const int n = std::min(typed_, static_cast<int>(chars_.size()));
    for (int i = 0; i < n; ++i) out += chars_[static_cast<std::size_t>(i)];
    return out;
}

const char* portraitSuffix(int mouthFrame) {
    switch (mouthFrame) {
    case 1:
        return ".1.bmp";
    case 2:
        return ".2.bmp";
    default:
        return ".bmp";
    }
}

} // namespace xl
