/*
 * Turns the finished game of a development room into a released title. openReleaseWindow picks the
 * medium tier from the game's size, proposes a name and seeds salePrice, shipAmount, packagingCost
 * and unitCost in GameState, then runs a ReleaseWindow through Ask. The shared ShippingWindow base
 * reads and writes those same GameState fields while the player holds the +/− buttons (press, then
 * tick each interval, then releaseButtons). ReleaseWindow::confirm tries its refusals in order;
 * release() then pays, builds the GameTitle, decides its appeal with drawAppeal followed by
 * marketAppeal, and registers it. After Ask returns, a released title gets the market's reaction,
 * the review and its sales window.
 */
#include "dev/release.h"

#include "core/beginner_stage.h"
#include "core/messages.h"
#include "core/money_text.h"
#include "core/numbers.h"
#include "core/purchase.h"
#include "core/text_codec.h"
#include "core/window_state.h"
#include "dev/dev_room.h"
#include "dev/market_list.h"
#include "dev/project_setup.h"
#include "dev/review.h"

#include <algorithm>

namespace xl {

namespace {

// The tier a game gets when none of tiers 0..2 holds it.
constexpr int kTopTier = 3;
constexpr double kSmallerMediumShare = 0.75; // a game this much smaller would fit the tier below
constexpr double kStartingPopularity = 100;

// Falls back to room 0 when currentRoom is out of range, so the devRooms index stays in bounds.
int roomOf(const GameState& s) {
    return s.currentRoom >= 0 && s.currentRoom < kProjectRooms ? s.currentRoom : 0;
}

bool validConsole(const GameState& s, int console) {
    return console >= 0 && console < s.hardware.count;
}

// nullptr for an unknown console or a tier outside 0..kMediaPerConsole−1; callers then use an
// empty medium name or a unit price of 0.
const HardwareMedium* mediumOf(const GameState& s, int console, int tier) {
    if (!validConsole(s, console) || tier < 0 || tier >= kMediaPerConsole) return nullptr;
    return &s.hardware[console].media[static_cast<std::size_t>(tier)];
}

// The first `n` characters of a UTF-8 text.
std::string firstChars(const std::string& text, int n) {
    // Counts only lead bytes, skipping 10xxxxxx continuation bytes, and stops at the lead byte of
    // character n+1, so end is the byte offset just past n characters. For "ab中" with n = 2: 'a'
    // and 'b' raise k to 2, then the lead byte of 中 matches and end = 2, giving "ab". A text of at
    // most n characters is returned whole.
    std::size_t end = 0;
    for (int k = 0; end < text.size(); ++end) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && k++ == n) break;
    }
    return text.substr(0, end);
}

// The name the release window proposes, with the secretary's word on it.
std::string proposeName(Game& game, const DevRoom& room) {
    const GameState& s = game.state;
    std::string name;
    // A base with sequelNumber 0 gives the suffix "2", and release stores 1 on the new title, so a
    // sequel of that one is named with "3".
    if (room.kind == kSequel && room.source >= 0 && room.source < s.titles.count) {
        const GameTitle& base = s.titles[room.source];
        name = base.seriesName + std::to_string(base.sequelNumber + 2);
        SecretarySays(game, "【" + base.seriesName + "》的续作，所以游戏标题为《" + name + "》。");
    } else if (room.kind == kMangaGame && room.source >= 0 && room.source < s.manga.count) {
        name = s.manga[room.source].title;
        SecretarySays(game, "使用漫画原作标题，游戏标题为《" + name + "》。");
    } else {
        // The coin flip is drawn even without a valid theme. Without one the name stays empty, and
        // confirm refuses it unless the player types a name.
        const bool themed = room.theme >= 0 && room.theme < s.themes.count;
        const bool first = game.rng.below(2) == 0;
        if (themed) name = first ? s.themes[room.theme].sampleTitle1 : s.themes[room.theme].sampleTitle2;
        SecretarySays(game, "游戏暂定标题为《" + name + "》。");
    }
    // The name box holds no more.
    return firstChars(name, kTitleNameMaxLength);
}

} // namespace

// Capacity is cut to a whole number with Int, then tiers 0..2 are tried in order. Example: media
// of 8, 16 and 32 with capacity 20 give tier 2; capacity 40 gives 3, or 1 on a console with
// mediumCount 2. An unknown console gives 0.
int mediaTierFor(const GameState& s, int console, double capacity) {
    if (!validConsole(s, console)) return 0;
    const GameHardware& h = s.hardware[console];
    const int c = Int(capacity);
    int tier = kTopTier;
    for (int t = 0; t < kTopTier; ++t) {
        if (c <= h.media[static_cast<std::size_t>(t)].capacity) {
            tier = t;
            break;
        }
    }
    // A console with fewer media than four uses its last one.
    return h.mediumCount > 0 ? std::min(tier, h.mediumCount - 1) : tier;
}

double mostCopies(const GameState& s) {
    return std::max(kFewestCopies, s.company.productivity * 100);
}

// With kTickMs at 80, the first 20 ticks (about 1.6 s) move the price by 10 yen, every later tick
// by 100.
double priceStep(int ticks) {
    return ticks <= 20 ? 10 : 100;
}

// The copies ramp from 100 a tick to 1,000,000 a tick from tick 61 on, about 4.9 s into a hold.
double amountStep(int ticks) {
    if (ticks <= 10) return 100;
    if (ticks <= 20) return 1'000;
    if (ticks <= 30) return 10'000;
    if (ticks <= 40) return 30'000;
    if (ticks <= 60) return 100'000;
    return 1'000'000;
}

// The first problem found is the one said: empty, then more than 16 UTF-8 characters (not bytes),
// then text the save file cannot hold.
std::optional<std::string> titleNameProblem(std::string_view name) {
    if (name.empty()) return "没有输入游戏标题。";
    if (utf8Length(name) > kTitleNameMaxLength) return "游戏标题最多只能输入16个字。";
    if (!fitsSaveFile(name)) return "游戏标题中含有无法使用的文字，请换一个标题。";
    return std::nullopt;
}

ShippingWindow::ShippingWindow(Game& game, int console, int tier, bool priceAdjustable)
    : game_(game), console_(console), tier_(tier), priceAdjustable_(priceAdjustable) {}

int ShippingWindow::consolePicture() const {
    return xl::consolePicture(game_.state, console_);
}

// Uses the virtual price(), so the release shows the salePrice being set and the reshipment the
// title's stored price. Example: price 5800 with shares of 1500 and 300 leaves 4000 per copy, and
// 5000 copies give 20,000,000 yen.
ShippingSheet ShippingWindow::sheet() const {
    const GameState& s = game_.state;
    const CompanyState& c = s.company;
    ShippingSheet sh;
    if (const HardwareMedium* m = mediumOf(s, console_, tier_)) {
        sh.mediumName = m->name;
        sh.mediumPrice = yen(s, m->unitPrice);
    }
    sh.packaging = yen(s, s.packagingCost);
    sh.unitCost = std::to_string(IntL(s.unitCost)) + "円";
    sh.totalCost = yen(s, s.unitCost * s.shipAmount);
    sh.price = yen(s, price());
    sh.amount = MoneyText(s.shipAmount, s.moneyFormat) + "份";
    sh.retailerShare = "-" + yen(s, c.retailerShare);
    sh.shippingShare = "-" + yen(s, c.shippingShare);
    const double profit = price() - c.retailerShare - c.shippingShare;
    sh.profitPerCopy = yen(s, profit);
    sh.revenueAll = yen(s, profit * s.shipAmount);
    return sh;
}

// Ignored while closed, for the price when it is fixed, or for an unknown target. Any positive
// direction counts as +1 and anything else, 0 included, as −1. Clearing holdTicks_ makes each new
// press start at the smallest step.
void ShippingWindow::press(int target, int direction) {
    if (closed_ || (target == kHoldPrice && !priceAdjustable_)) return;
    if (target != kHoldPrice && target != kHoldAmount) return;
    holdTarget_ = target;
    holdDirection_ = direction > 0 ? 1 : -1;
    holdTicks_ = 0;
}

// Only the direction is cleared; the target and tick count stay until the next press resets them.
void ShippingWindow::releaseButtons() {
    holdDirection_ = 0;
}

bool ShippingWindow::settled() const {
    return closed_ || holdDirection_ == 0;
}

// Ticks are counted before the step, so the first tick of a hold uses ticks = 1.
void ShippingWindow::tick() {
    GameState& s = game_.state;
    if (settled()) return;
    holdTicks_ += 1;
    if (holdTarget_ == kHoldPrice) {
        // A price below nothing would pay the buyers for every copy.
        s.salePrice = std::max(0.0, s.salePrice + holdDirection_ * priceStep(holdTicks_));
    } else {
        // mostCopies never falls below kFewestCopies, so the clamp bounds stay ordered.
        s.shipAmount =
            std::clamp(s.shipAmount + holdDirection_ * amountStep(holdTicks_), kFewestCopies, mostCopies(s));
    }
}

void ShippingWindow::setAmount(double copies) {
    if (!closed_) game_.state.shipAmount = std::clamp(copies, kFewestCopies, mostCopies(game_.state));
}

// The balance draw (0..19) is always made; the rest only from the third own title on. The order of
// draws decides which random number each check gets. Music above 200 returns early because its
// bonus needs no draw; skipped draws keep their defaults of 1, meaning the chance did not come up.
AppealDraws drawAppeal(Game& game, const AppealFacts& f) {
    AppealDraws d;
    d.balance = game.rng.below(20);
    if (f.titlesBefore < 2) return d;
    if (f.originality > 100) d.originality = game.rng.below(2);
    if (f.fun > 100) d.fun = game.rng.below(f.fun > 200 ? 3 : 2);
    if (f.music > 200) return d;
    if (f.music > 150)
        d.music = game.rng.below(3);
    else if (f.music > 100)
        d.music = game.rng.below(10);
    return d;
}

// Starts from 1 and adds each change. Example: a first release with balance draw 4 gets 1 − 0.5 −
// 0.1 = 0.4; a balance draw of 6..19 changes nothing.
MarketAppeal marketAppeal(const AppealFacts& f, const AppealDraws& d) {
    MarketAppeal a;
    auto say = [&a](double change, const char* line) {
        a.value += change;
        a.lines.emplace_back(line);
    };
    if (f.kind == kMangaGame) {
        const int p = f.mangaPopularity;
        if (p >= 10)
            say(0.7, "因为是改编自大人气漫画的游戏，所以预计在读者中会很畅销。");
        else if (p >= 6)
            say(0.5, "因为是改编自人气漫画的游戏，所以预计在读者中会很畅销。");
        else if (p >= 3)
            say(0.2, "因为是改编自漫画的游戏，所以预计在读者中会很有人气。");
        else
            say(-0.2, "虽然是改编自漫画的游戏，但因为原漫画没什么人气，所以估计很难畅销。");
    }
    if (d.balance == 0)
        say(1.5, "游戏的平衡性设计的很到位，预计这款游戏会大卖哦！");
    else if (d.balance <= 2)
        say(0.5, "游戏的平衡性设计的很到位，预计这款游戏会卖的不错哦！");
    else if (d.balance <= 5)
        say(-0.5, "游戏的平衡性设计的不是很好，预计这款游戏的销量会很一般……");
    // With fewer than two earlier own titles none of the quality bonuses apply, and 0.1 is taken
    // off instead.
    if (f.titlesBefore >= 2) {
        if (f.originality > 100) {
            const bool strong = f.originality > 200;
            if (d.originality == 0)
                say(strong ? -0.5 : -0.2, "高独创性似乎没有被玩家所接受，可惜啊。");
            else if (strong)
                say(2.5, "高独创性总算被玩家所接受了，大热卖应该指日可待了。");
            else
                say(0.5, "高独创性总算被玩家所接受了，畅销应该指日可待了。");
        }
        // A fun of more than 200 pays off on a one-in-three draw, 100..200 on a one-in-two draw.
        if (f.fun > 200 && d.fun == 0)
            say(1.1, "趣味性很高，应该能被玩家所接受，感觉会获得巨大成功哦。");
        else if (f.fun > 100 && f.fun <= 200 && d.fun == 0)
            say(0.6, "趣味性很高，应该能被玩家所接受，感觉会很成功哦。");
        // More than 200 music points always adds 1.5; above 150 it takes a one-in-three draw,
        // above 100 one in ten.
        if (f.music > 200)
            say(1.5, "这款游戏的音乐听的人都出神了！如此好听的音乐，估计会大卖！");
        else if (f.music > 150 && d.music == 0)
            say(1, "这款游戏的音乐犹如天籁一般！如此动听的音乐，一定会大卖的！");
        else if (f.music > 100 && f.music <= 150 && d.music == 0)
            say(0.5, "这款游戏的音乐听的人都出神了！如此好听的音乐，估计会大卖！");
    } else {
        a.value -= 0.1;
    }
    // Example: an unpopular manga with balance draw 4 and rejected strong originality gives 1 −
    // 0.2 − 0.5 − 0.5 = −0.2, which becomes 0.1. Exactly 0 stays 0.
    if (a.value < 0) a.value = 0.1;
    return a;
}

// Below 4000 comes first, then from the highest band down; 7500 gets the 7000 line.
const char* priceComment(double price) {
    if (price < 4000) return "游戏软件的价格很便宜，估计会很畅销。";
    if (price >= 20000) return "这已经不是正常游戏的价格了。就算是我也不会购买哦。";
    if (price >= 10000) return "太高了吧！这样会有人来买吗……？";
    if (price >= 8000) return "价格太高了吧！肯定卖不动的。";
    if (price >= 7000) return "价格有一点高唉，小孩子们说不定会很失望……";
    return nullptr;
}

const char* marketReaction(double appeal) {
    if (appeal >= 2.6) return "这款游戏获得了高评价，大畅销指日可待啊！";
    if (appeal >= 2) return "市场的反响非常好，感觉会大卖特卖哦！";
    if (appeal >= 1.2) return "市场的反响还不错，似乎会畅销。";
    return nullptr;
}

// The console comes from the current room and the tier from GameState.mediaTier, which
// openReleaseWindow sets just before; the price can be changed.
ReleaseWindow::ReleaseWindow(Game& game, std::string proposedName)
    : ShippingWindow(game, game.state.devRooms[static_cast<std::size_t>(roomOf(game.state))].console,
                     game.state.mediaTier, true),
      room_(roomOf(game.state)), name_(std::move(proposedName)) {}

void ReleaseWindow::setPrice(double price) {
    if (!closed_) game_.state.salePrice = std::max(0.0, price);
}

std::string ReleaseWindow::caption() const {
    return "游戏软件出货" + yen(game_.state, game_.state.company.funds);
}

// The release's tier is marked only when GameState.showMediaTier is 1.
void ReleaseWindow::showMedia() {
    if (!closed_) openMediaWindow(game_, room_, game_.state.showMediaTier == 1);
}

bool releaseTablesFull(const GameState& s) {
    // Either table at capacity blocks a release.
    return s.titles.count >= s.titles.capacity() || s.rivalTitles.count >= s.rivalTitles.capacity();
}

// Refusals are tried in order (a name already among the own titles, funds for unitCost ×
// shipAmount, the name's own problems, full tables), and only the first one found is said. So an
// empty name with short funds is refused for the funds.
ReleaseWindow::Outcome ReleaseWindow::confirm() {
    if (closed_) return Outcome::Closed;
    GameState& s = game_.state;
    for (const GameTitle& t : s.titles) {
        if (t.name == name_) {
            SecretarySays(game_, "与已发售的游戏软件名称相同。");
            return Outcome::NameTaken;
        }
    }
    // The same checked purchase is what release pays.
    const Purchase manufacturing = Purchase::check(s, s.unitCost * s.shipAmount, "资金不足哦。");
    if (!manufacturing.allowed()) {
        SecretarySays(game_, manufacturing.refusal());
        return Outcome::NoMoney;
    }
    if (const auto problem = titleNameProblem(name_)) {
        SecretarySays(game_, *problem);
        return Outcome::BadName;
    }
    if (releaseTablesFull(s)) {
        SecretarySays(game_, "已发售的游戏软件太多了，无法再发售新的游戏。");
        return Outcome::TableFull;
    }
    release(manufacturing);
    return Outcome::Released;
}

void ReleaseWindow::release(const Purchase& manufacturing) {
    GameState& s = game_.state;
    DevRoom& room = s.devRooms[static_cast<std::size_t>(room_)];
    closed_ = true;
    AdvanceBeginnerStage(game_, kGuideConfirmRelease);
    // This flag makes canReship refuse a reshipment for the rest of the week.
    s.company.releasedThisWeek = 1;
    Pay(game_, manufacturing);

    GameTitle t;
    t.fun = room.fun;
    t.originality = room.originality;
    t.graphics = room.graphics;
    t.music = room.music;
    t.bugs = room.bugs;
    t.fame = room.fame;
    t.capacity = room.capacity;
    t.magazineCovered = room.magazineCovered;
    t.adCount = room.adCount;
    t.kind = room.kind;
    t.source = room.source;
    t.console = room.console;
    t.genre = room.genre;
    t.theme = room.theme;
    t.targetAge = room.targetAge;
    t.bonusFlag = room.bonusFlag;
    t.mediaTier = tier_;
    t.releaseDate = std::to_string(s.calendar.year) + "年" + std::to_string(s.calendar.month) + "月";
    t.releaseYear = s.calendar.year;
    t.spare186 = 0;
    t.spare166 = 100;
    t.popularity = kStartingPopularity;
    t.salesActive = 1;
    // A sequel takes the next number and its base's series name, and the base is marked as having
    // a sequel. Any other game starts a series under its own name.
    if (room.kind == kSequel && room.source >= 0 && room.source < s.titles.count) {
        GameTitle& base = s.titles[room.source];
        t.sequelNumber = base.sequelNumber + 1;
        base.hasSequel = 1;
        t.seriesName = base.seriesName;
    } else {
        t.seriesName = name_;
    }

    // The count is taken before registering, so the new title is not among the titles before it.
    AppealFacts facts{.kind = room.kind,
                      .fun = room.fun,
                      .originality = room.originality,
                      .music = room.music,
                      .titlesBefore = s.titles.count};
    if (room.kind == kMangaGame && room.source >= 0 && room.source < s.manga.count)
        facts.mangaPopularity = s.manga[room.source].popularityScore;
    const MarketAppeal appeal = marketAppeal(facts, drawAppeal(game_, facts));
    for (const std::string& line : appeal.lines) SecretarySays(game_, line);
    t.appeal = appeal.value;

    t.name = name_;
    t.price = s.salePrice;
    if (const char* comment = priceComment(t.price)) SecretarySays(game_, comment);
    t.unitsSold = 0;
    t.stock = s.shipAmount;
    t.status = 2;
    // released_ is what openReleaseWindow reads once Ask returns.
    released_ = registerGameTitle(s, std::move(t));
    s.releasesSinceConsoleLaunch += 1;
    s.zishaRefresh[0] = 1;
    // The room goes back to idle and its desk window closes, so a new project can start there.
    room.state = kRoomIdle;
    CloseWindow(game_, deskWindowOf(room_));
}

void openReleaseWindow(Game& game) {
    GameState& s = game.state;
    const int r = roomOf(s);
    const DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
    const int tier = mediaTierFor(s, room.console, room.capacity);
    s.mediaTier = tier;
    // Example: capacity 20 on tier 2, with tier 1 holding 16: 0.75 × 20 = 15 ≤ 16, so the
    // developers speak; capacity 24 gives 18 and they stay silent.
    if (tier >= 1) {
        const HardwareMedium* below = mediumOf(s, room.console, tier - 1);
        if (below && kSmallerMediumShare * Int(room.capacity) <= below->capacity) {
            const auto developerSays = [&game](const char* text) {
                SayLine(game, SecretaryMessage{
                                  .text = text, .caption = "社员", .portrait = kPortraitRandomDeveloper});
            };
            developerSays("容量比较小的话，价格会便宜一些。");
            developerSays("如果有掌握了压缩容量技能的社员，请让其使用技能之后再发售吧！");
        }
    }
    const std::string name = proposeName(game, room);
    // These fields are set before the window is built because its sheet and buttons read them. The
    // unit cost is the medium's price plus 200 for packaging.
    s.packagingCost = kPackagingCost;
    s.salePrice = kStartingPrice;
    // A company whose productivity has fallen starts at what it can make.
    s.shipAmount = std::min(kStartingShipment, mostCopies(s));
    const HardwareMedium* medium = mediumOf(s, room.console, tier);
    s.unitCost = (medium ? medium->unitPrice : 0) + s.packagingCost;

    ReleaseWindow window(game, name);
    Ask(game, Request{.window = WindowId::Release, .caption = window.caption(), .model = &window});
    // −1 here means the window was cancelled or never confirmed, and nothing follows.
    const int n = window.releasedTitle();
    if (n < 0) return;
    if (const char* reaction = marketReaction(s.titles[n].appeal)) SecretarySays(game, reaction);
    SecretarySays(game, "发售之前，Famio通杂志对这款游戏进行了评价。");
    openReviewWindow(game);
    // A hall-of-fame entry reported through GameState.enteredHallOfFame after the review is copied
    // onto the title, and the flag is cleared for the next release.
    if (s.enteredHallOfFame == 1) s.titles[n].hallOfFame = 1;
    s.enteredHallOfFame = 0;
    // Selecting the new title makes the sales window show it.
    s.selectedTitle = n;
    OpenWindow(game, WindowId::TitleSales);
}

} // namespace xl
