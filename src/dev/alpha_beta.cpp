/*
 * Drives the alpha and beta meetings. Each meeting script opens its window on its first tick. The
 * opener makes the staff talk and builds an AlphaWindow or a BetaWindow whose rows are themes or
 * genres, and Ask runs that window until proceed or stop closes it. MeetingWindow holds the shared
 * row list, the selection and the closed flag, and it calls the subclass's priceOf and choose,
 * paying the price before choose runs. Choosing writes the theme or genre, its work and the new
 * phase into the room.
 */
#include "dev/alpha_beta.h"

#include "core/beginner_stage.h"
#include "core/messages.h"
#include "core/money_text.h"
#include "core/numbers.h"
#include "core/purchase.h"
#include "core/window_state.h"
#include "dev/project_setup.h"
#include "world/genre_rules.h"

#include <algorithm>

namespace xl {

namespace {

constexpr int kProposedThemes = 5;

// An out-of-range room number falls back to room 0. The windows keep the room they were built for.
int roomOf(const GameState& s) {
    return s.currentRoom >= 0 && s.currentRoom < kProjectRooms ? s.currentRoom : 0;
}

DevRoom& roomAt(GameState& s, int room) {
    return s.devRooms[static_cast<std::size_t>(room)];
}

bool validTheme(const GameState& s, int theme) {
    return theme >= 0 && theme < s.themes.count;
}

std::string targetName(const GameState& s, int target) {
    return target >= 0 && target < s.targetAges.count ? s.targetAges[target].name : std::string();
}

// The meetings' developers speak in windows captioned 社员.
void developerSays(Game& game, std::string text) {
    SayLine(game, SecretaryMessage{
                      .text = std::move(text), .caption = "社员", .portrait = kPortraitRandomDeveloper});
}

void commentOnTheme(Game& game, const std::string& theme, const std::string& target) {
    // A draw of 2 out of 0..2 skips the comment, so a comment is attempted two times in three, and
    // the switch then stays silent on a draw of 3.
    if (game.rng.below(3) > 1) return;
    switch (game.rng.below(6)) {
    case 0:
        developerSays(game, "那样的话，【" + theme + "】是个不错的想法。");
        break;
    case 1:
        developerSays(game, "【" + theme + "】感觉很合适。");
        break;
    case 2:
        developerSays(game, "唔～～【" + theme + "】一定不会错的！");
        break;
    case 4:
        developerSays(game, target + "为对象的话【" + theme + "】是最合适的选择了。");
        break;
    case 5:
        developerSays(game, "【" + theme + "】对于" + target + "来说是再适合不过的了。");
        break;
    default:
        break; // 3: the developer thinks better of it
    }
}

} // namespace

std::vector<int> proposeThemes(Game& game, int targetAge) {
    const GameState& s = game.state;
    const bool validTarget = targetAge >= 0 && targetAge < s.targetAges.count;
    std::vector<int> list;
    // listed keeps a theme from entering twice. The first pass adds nothing when targetAge is out
    // of range.
    std::vector<bool> listed(static_cast<std::size_t>(s.themes.count), false);
    auto add = [&](int theme) {
        list.push_back(theme);
        listed[static_cast<std::size_t>(theme)] = true;
    };
    for (int i = 0; i < s.themes.count; ++i)
        if (validTarget && themeSuitsTargetAge(s, i, targetAge) && game.rng.below(6) == 0) add(i);
    const int wanted = std::min(kProposedThemes, s.themes.count);
    // The filling passes repeat until wanted themes are listed. wanted is at most the number of
    // themes, so with no themes the loop never runs.
    while (static_cast<int>(list.size()) < wanted) {
        for (int i = 0; i < s.themes.count && static_cast<int>(list.size()) < wanted; ++i)
            if (!listed[static_cast<std::size_t>(i)] && game.rng.below(10) == 0) add(i);
    }
    return list;
}

MeetingWindow::MeetingWindow(Game& game, const char* captionHead)
    : game_(game), room_(roomOf(game.state)), captionHead_(captionHead) {}

std::string MeetingWindow::caption() const {
    return captionHead_ + yen(game_.state, game_.state.company.funds);
}

void MeetingWindow::select(int row) {
    if (row >= 0 && row < static_cast<int>(rows_.size())) selected_ = row;
}

bool MeetingWindow::proceed() {
    // selected_ stays −1 only while the list is empty, and closed_ stops a repeated click from
    // paying a second time.
    if (closed_ || selected_ < 0) return false;
    const int index = rows_[static_cast<std::size_t>(selected_)].index;
    // Time stands still while the window is open: the funds checked here are the funds paid from.
    const Purchase price = Purchase::check(game_.state, priceOf(index));
    if (!price.allowed()) {
        SecretarySays(game_, price.refusal());
        return false;
    }
    // The window closes and the price is paid before choose runs, so anything said during choose
    // is heard with the funds already reduced.
    closed_ = true;
    Pay(game_, price);
    choose(index);
    return true;
}

bool MeetingWindow::stop() {
    if (closed_) return false;
    SecretarySays(game_, "到目前为止制作的一切都将白费，这样可以吗？");
    if (!AskYesNo(game_, kAskStopProject, "真要停止这个游戏的开发吗？")) return false;
    // Stopping charges nothing: the room goes idle, its developers react, and its desk window
    // closes.
    closed_ = true;
    const std::string r = std::to_string(room_ + 1);
    SecretarySays(game_, "第" + r + "开发室的游戏被终止了。");
    roomAt(game_.state, room_).state = kRoomIdle;
    developersHearTheStop(game_, room_, "嗯嗯嗯、到这里为止，要停止α版的开发～");
    SecretarySays(game_, "第" + r + "开发室人员的压力正在急速上升。");
    CloseWindow(game_, deskWindowOf(room_));
    return true;
}

AlphaWindow::AlphaWindow(Game& game, const std::vector<int>& themes) : MeetingWindow(game, "α版完成 ") {
    const GameState& s = game.state;
    for (const int t : themes) {
        // Themes outside the list are dropped. If none is left, select(0) does nothing and the
        // selection stays −1.
        if (!validTheme(s, t)) continue;
        const GameTheme& theme = s.themes[t];
        rows_.push_back({t, theme.name, "+" + std::to_string(theme.devWork), yen(s, theme.cost)});
    }
    select(0);
}

double AlphaWindow::priceOf(int theme) const {
    return game_.state.themes[theme].cost;
}

void AlphaWindow::choose(int t) {
    GameState& s = game_.state;
    AdvanceBeginnerStage(game_, kGuideChooseTheme);
    DevRoom& room = roomAt(s, room_);
    const GameTheme& theme = s.themes[t];
    room.theme = t;
    room.workTotal += theme.devWork;
    room.phase = kAlphaDone;
    developerSays(game_, "游戏内容是" + theme.name + "啊，原来如此。以这个版本为基础，向β版迈进吧。");
    // The company's name carries the game: a third of its fame, with no cap here.
    const int gain = Int(s.company.fame / 3);
    SayLine(game_, SecretaryMessage{.text = "利用会社的宣传网络，游戏的知名度提升到" +
                                            std::to_string(IntL(room.fame + gain)) + "%！",
                                    .caption = "社员"});
    room.fame += gain;
}

BetaWindow::BetaWindow(Game& game) : MeetingWindow(game, "β版完成 ") {
    const GameState& s = game.state;
    for (const int g : offeredGenres(s)) {
        const GameGenre& genre = s.genres[g];
        rows_.push_back({g, genre.name, "+" + std::to_string(genre.devWork), yen(s, genre.cost)});
    }
    select(0);
}

double BetaWindow::priceOf(int genre) const {
    return game_.state.genres[genre].cost;
}

void BetaWindow::choose(int g) {
    GameState& s = game_.state;
    AdvanceBeginnerStage(game_, kGuideChooseGenre);
    DevRoom& room = roomAt(s, room_);
    const GameGenre& genre = s.genres[g];
    room.genre = g;
    room.workTotal += genre.devWork;
    room.phase = kBetaDone;
    // Without a valid theme, the name is empty and the match test is skipped, so the plain line is
    // spoken.
    const bool themed = validTheme(s, room.theme);
    const std::string theme = themed ? s.themes[room.theme].name : std::string();
    const bool validTarget = room.targetAge >= 0 && room.targetAge < s.targetAges.count;
    if (themed && validTarget && isGoodMatch(s, room.targetAge, g, room.theme)) {
        developerSays(game_, "游戏类型为" + genre.name + "，内容是" + theme + "搭配的不错！");
        SecretarySays(game_, "这款游戏的趣味性增加了20点。");
        // kGoodMatchFun is 20, the number the secretary's line states.
        room.fun += kGoodMatchFun;
    } else {
        developerSays(game_, "游戏类型为" + genre.name + "，内容是" + theme + "，继续加油制作吧！");
    }
}

void openAlphaWindow(Game& game) {
    GameState& s = game.state;
    AdvanceBeginnerStage(game, kGuideWaitAlpha);
    const DevRoom& room = roomAt(s, roomOf(s));
    const std::vector<int> themes = proposeThemes(game, room.targetAge);
    const std::string target = targetName(s, room.targetAge);
    // The comments on the proposed themes are heard before the window opens.
    for (const int t : themes) commentOnTheme(game, s.themes[t].name, target);
    AlphaWindow window(game, themes);
    Ask(game, Request{.window = WindowId::Alpha, .caption = window.caption(), .model = &window});
}

void openBetaWindow(Game& game) {
    GameState& s = game.state;
    AdvanceBeginnerStage(game, kGuideWaitBeta);
    const DevRoom& room = roomAt(s, roomOf(s));
    developerSays(game, "β版终于完成了……大致的形态已经出来了。");
    // A fame of up to 10 asks for advertising, above 10 and up to 30 suggests a little more, and
    // above 30 praises it. A fame of 25 takes the middle line.
    if (room.fame <= 10)
        developerSays(game, "花费大量心血制作的游戏知名度却很低。多做些宣传吧！");
    else if (room.fame <= 30)
        developerSays(game, "虽然知名度已经非常高了，但是在发售前还是再稍微做些宣传吧。");
    else
        developerSays(game, "知名度已经很高了！如果让更多的人知道的话，也许可以卖的更多吧！");
    developerSays(game, "接下来，针对完成版决定游戏的类型吧。");
    const std::string theme = validTheme(s, room.theme) ? s.themes[room.theme].name : std::string();
    developerSays(game, "游戏类型与内容密不可分，内容是" + theme + "是吗……");
    BetaWindow window(game);
    Ask(game, Request{.window = WindowId::Beta, .caption = window.caption(), .model = &window});
}

// The window runs modally inside the first tick, so the scene closes only after the meeting has
// ended.
SceneEnd alphaMeetingScript(Game& game, SceneWindowModel&) {
    openAlphaWindow(game);
    return SceneEnd::Close;
}

SceneEnd betaMeetingScript(Game& game, SceneWindowModel&) {
    openBetaWindow(game);
    return SceneEnd::Close;
}

} // namespace xl
