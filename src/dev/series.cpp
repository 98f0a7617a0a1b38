/*
 * Chooses the base title of a sequel and the manga to license. SequelChooser lists the
 * hall-of-fame titles without a sequel, newest first, writes the selected one into
 * projectDraft.sequelBase and turns away a base whose sequel a room is already making.
 * openSequelChooser then opens the setup window. MangaChooser writes its row into
 * projectDraft.manga, and openMangaChooser starts the publisher scene, whose script asks about the
 * fee, checks the funds and opens the setup window once the scene closes.
 */
#include "dev/series.h"

#include "core/messages.h"
#include "core/money_text.h"
#include "core/numbers.h"
#include "core/purchase.h"
#include "dev/project_setup.h"
#include "world/hardware_rules.h"

namespace xl {

namespace {

// The publisher's representative has a face of his own rather than a developer's borrowed one.
constexpr int kRepresentativePortrait = 6;

// show 0 queues the line instead of showing it at once, as the first three lines of the talk do.
void representativeSays(Game& game, const std::string& publisher, std::string text, int show = 1) {
    SayLine(game, SecretaryMessage{.text = std::move(text),
                                   .caption = "负责人",
                                   .portrait = kRepresentativePortrait,
                                   .speaker = publisher + "的负责人",
                                   .show = show});
}

template <class T> std::string nameIn(const T& table, int row) {
    // A row outside the table gives an empty name.
    return row >= 0 && row < table.count ? table[row].name : std::string();
}

std::string wholeText(double v) {
    return std::to_string(IntL(v));
}

} // namespace

std::vector<int> sequelCandidates(const GameState& s) {
    std::vector<int> titles;
    // The loop counts down, so the newest title comes first.
    for (int t = s.titles.count - 1; t >= 0; --t)
        if (s.titles[t].hasSequel == 0 && s.titles[t].hallOfFame == 1) titles.push_back(t);
    return titles;
}

int roomDevelopingSequelOf(const GameState& s, int base) {
    for (int r = 0; r < kProjectRooms; ++r) {
        const DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
        // A console room keeps the kind and source of the game it made last: only a game counts.
        if (room.state == kRoomGame && room.kind == kSequel && room.source == base) return r;
    }
    return -1;
}

SequelChooser::SequelChooser(Game& game) : game_(game) {
    const GameState& s = game.state;
    for (const int t : sequelCandidates(s)) {
        const GameTitle& title = s.titles[t];
        rows_.push_back({.title = t,
                         .name = title.name,
                         .series = std::to_string(title.sequelNumber + 1) + "作",
                         .sold = MoneyText(title.unitsSold, s.moneyFormat) + "份"});
    }
    // With no candidates, select ignores row 0, so selected_ stays −1 and the draft is untouched.
    select(0);
}

void SequelChooser::select(int row) {
    // An out-of-range row keeps the previous selection.
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    selected_ = row;
    game_.state.projectDraft.sequelBase = rows_[static_cast<std::size_t>(row)].title;
}

SequelChooser::Detail SequelChooser::detail() const {
    Detail d;
    // With nothing selected, every detail stays at its default.
    if (selected_ < 0) return d;
    const GameState& s = game_.state;
    const GameTitle& t = s.titles[rows_[static_cast<std::size_t>(selected_)].title];
    d.console = nameIn(s.hardware, t.console);
    if (t.console >= 0 && t.console < s.hardware.count) d.consolePicture = consolePicture(s, t.console);
    d.target = nameIn(s.targetAges, t.targetAge);
    d.genre = nameIn(s.genres, t.genre);
    d.theme = nameIn(s.themes, t.theme);
    d.values = {wholeText(t.fun), wholeText(t.originality), wholeText(t.graphics), wholeText(t.music)};
    return d;
}

SequelChooser::Outcome SequelChooser::decide() {
    if (selected_ < 0) return Outcome::NoTitle;
    const int b = rows_[static_cast<std::size_t>(selected_)].title;
    // The base is written again in case the draft changed since the row was selected.
    game_.state.projectDraft.sequelBase = b;
    const std::string& name = game_.state.titles[b].name;
    if (roomDevelopingSequelOf(game_.state, b) >= 0) {
        SecretarySays(game_, "【" + name + "】的续作正在开发中。");
        return Outcome::InDevelopment;
    }
    // Declining, like InDevelopment, leaves chosen_ false, so openSequelChooser opens no setup
    // window.
    if (!AskYesNo(game_, kAskSequel, "【" + name + "】进行续作的开发吗？")) return Outcome::Declined;
    chosen_ = true;
    return Outcome::Chosen;
}

MangaChooser::MangaChooser(Game& game) : game_(game) {
    const GameState& s = game.state;
    for (const MangaTitle& m : s.manga)
        rows_.push_back({.title = m.title,
                         .popularity = m.popularityText,
                         .fee = MoneyText(m.rightsFee, s.moneyFormat) + "円",
                         .author = m.author,
                         .publisher = m.publisher});
    select(0);
}

void MangaChooser::select(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    selected_ = row;
    // Rows are built in the order of s.manga, so the row number is also the manga index.
    game_.state.projectDraft.manga = row;
}

void MangaChooser::negotiate() {
    chosen_ = selected_ >= 0;
}

void openSequelChooser(Game& game) {
    SequelChooser chooser(game);
    Ask(game, Request{.window = WindowId::Sequel, .caption = SequelChooser::kCaption, .model = &chooser});
    if (chooser.chosen()) openSetupWindow(game);
}

void openMangaChooser(Game& game) {
    MangaChooser chooser(game);
    Ask(game, Request{.window = WindowId::Manga, .caption = MangaChooser::kCaption, .model = &chooser});
    if (chooser.chosen()) startScene(game, kScenePublisherTalks);
}

SceneEnd publisherTalksScript(Game& game, SceneWindowModel& scene) {
    const GameState& s = game.state;
    const int m = s.projectDraft.manga;
    if (m < 0 || m >= s.manga.count) return SceneEnd::Close;
    const MangaTitle& manga = s.manga[m];
    const std::string& p = manga.publisher;
    // The greeting runs only on the scene's first pass. After SceneEnd::Again the script goes
    // straight back to the fee question.
    if (scene.ticks() == 0) {
        representativeSays(game, p, "您好。我是" + p + "的负责人。", 0);
        representativeSays(game, p, "我社的" + manga.title + "想进行游戏化……", 0);
        representativeSays(game, p, "是这样啊…………………嗯嗯………………唔唔…………", 0);
        representativeSays(game, p, "嗯～……………………………………没问题。");
    }
    if (!AskYesNo(game, kAskMangaFee,
                  manga.title + "的合约金" + MoneyText(manga.rightsFee, s.moneyFormat) + "円，要支付吗？")) {
        representativeSays(game, p, "是这样啊……真是遗憾。");
        return SceneEnd::Close;
    }
    // Only agreed here: the planning document pays the fee with the rest of the project.
    if (const Purchase fee = Purchase::check(s, manga.rightsFee); !fee.allowed()) {
        // A refused purchase returns Again, so the fee question is asked once more.
        SecretarySays(game, fee.refusal());
        return SceneEnd::Again;
    }
    representativeSays(game, p, "请务必要制作出好玩的游戏。");
    // The setup window opens only after the scene window has closed.
    scene.afterClosing([](Game& g) {
        SecretarySays(g, "开发许可终于拿到了，赶快开始用在我社的开发上吧。");
        openSetupWindow(g);
    });
    return SceneEnd::Close;
}

} // namespace xl
