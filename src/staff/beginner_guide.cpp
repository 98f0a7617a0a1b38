#include "staff/beginner_guide.h"

#include "core/beginner_stage.h"
#include "core/window_state.h"

#include <algorithm>
#include <array>

namespace xl {

namespace {

constexpr std::array<std::string_view, kGuideDone + 1> kGuideTexts = {
    "",
    "请首先决定自己经营的游戏会社的名称。",
    "开发游戏软件需要社员。已经有１人了，但还需要继续增加。请选择菜单【行动】-【招募新社员】选项。",
    "雇用3～4名社员吧。完成后请左键点击第1开发室。",
    "起初获得的开发许可很少，硬件已经决定了。请选择对象用户层，然后召开企划会议。",
    "社员将通过会议完成策划案。如果趣味性等分配完成，就可以决定开发了。",
    "游戏开发终于开始啦。左键点击社员，然后右键点击第1开发室周围的桌子，让社员座到开发室中。",
    "稍作等待，等候α版完成。各种颜色的小球分别代表趣味性等提升。",
    "决定开发中游戏的内容。在候选的几个开发内容中选择一个，然后左键点击【继续开发】。",
    "开发继续进行，请稍作等待。如果社员的压力上升了，可以将他们移动到休息区恢复。",
    "β版完成了。按照游戏的内容，选择类型吧！游戏的类型可以通过开发指令增加。",
    "到完成还有一段时间。期待趣味性等点数提升更多吧。",
    "游戏完成了，但是好像有很多错误，赶快去除错误吧。如果觉得可以的话，就左键点击【发售】按钮发售吧！",
    "错误减少后，请左键点击出货按钮。",
    "出货份数根据会社的生产能力而变化。定价太高的话会影响销量，便宜些会更畅销。",
    "游戏软件发售了。如果库存空了，就再次出货吧。左键点击自社发售软件中的库存量，可以快速的进行操作。",
    "以上是游戏是基本操作流程。说明到此结束，详细信息请查看帮助。向目标100万份努力吧！！",
};

} // namespace

std::string_view guideText(int stage) {
    if (stage < kGuideCompanyName || stage > kGuideDone) return {};
    return kGuideTexts[static_cast<std::size_t>(stage)];
}

void OpenBeginnerGuide(Game& game) {
    game.state.guideTypedLength = 0;
    OpenWindow(game, WindowId::Guide);
}

BeginnerGuideModel::BeginnerGuideModel(Game& game) : game_(game) {
    typed() = 0;
}

bool BeginnerGuideModel::typing() const {
    return typed() <= lineLength();
}

void BeginnerGuideModel::tick() {
    if (typed() == 0) {
        requeue();
        return;
    }
    if (typing()) {
        typeOne();
        return;
    }
    // Guide lines carry no pause after them: a queued line follows as soon as the one before stands
    // complete.
    if (pos_ + 1 < lineCount()) beginLine(pos_ + 1);
}

void BeginnerGuideModel::click() {
    // The stage has just moved and its text comes with the next tick; completing the old line now
    // would cancel that.
    if (typed() == 0) return;
    if (typing()) {
        typed() = lineLength() + 1;
        mouth_.close();
        return;
    }
    if (pos_ + 1 < lineCount()) beginLine(pos_ + 1);
}

void BeginnerGuideModel::addGuideLine(std::string text, bool show) {
    lines_.push_back(std::move(text));
    // A line added to an empty queue is the line on screen.
    if (show || lineCount() == 1) beginLine(pos_);
}

void BeginnerGuideModel::requeue() {
    lines_.clear();
    pos_ = 0;
    const std::string_view text = guideText(game_.state.beginnerStage);
    if (text.empty())
        beginLine(0); // nothing to say: the window stands empty
    else
        addGuideLine(std::string(text), false);
}

void BeginnerGuideModel::beginLine(int index) {
    pos_ = index;
    chars_ = index < lineCount() ? splitCharacters(lines_[static_cast<std::size_t>(index)])
                                 : std::vector<std::string>{};
    typed() = 0;
    mouth_.restart();
    typeOne();
}

void BeginnerGuideModel::typeOne() {
    typed() += 1;
    mouth_.step();
    if (!typing()) mouth_.close();
}

std::string BeginnerGuideModel::visibleText() const {
    std::string out;
    const int n = std::min(typed(), lineLength());
    for (int i = 0; i < n; ++i) out += chars_[static_cast<std::size_t>(i)];
    return out;
}

} // namespace xl
