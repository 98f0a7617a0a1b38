/*
 * Expands the company, at most once a week, in one of three ways: fame, genre library or
 * productivity. OpenExpansion shows the refusal line when an expansion is not available. Otherwise
 * it runs the window model, whose kind picks the caption, the text and the action. decide closes
 * the window on its first call. It refuses when the cost exceeds the funds; otherwise it sets the
 * weekly flag, applies the kind's gain with the secretary's line and subtracts the cost. The
 * productivity draw is shared with the secretary's automatic raise.
 */
#include "company/expansion.h"

#include "core/messages.h"
#include "core/money_text.h"
#include "core/numbers.h"
#include "core/settings.h"

#include <algorithm>

namespace xl {

namespace {

// Indexed by the clamped kind; the constructor appends the funds to the caption.
constexpr const char* kCaptions[] = {"拓展知名度 资金 ", "开发类型 资金 ", "提高生产力 资金 "};
constexpr const char* kTexts[] = {"  拓展会社的知名度，提高自社在市场中的地位。",
                                  "  开发类型，拓展游戏软件开发的范围。",
                                  "  提高生产力，增加游戏软件每周出货量。"};

std::string number(double v) {
    // Goes through IntL, so the secretary's lines show whole numbers.
    return std::to_string(IntL(v));
}

} // namespace

ProductivityGain drawProductivityGain(Rng& rng) {
    // Eleven draws in twelve give below(4)+4, which is 4..7. The twelfth gives below(8)+17, which
    // is 17..24 and is marked large.
    if (rng.below(12) != 1) return {rng.below(4) + 4, false};
    return {rng.below(8) + 17, true};
}

std::string expansionRefusal(const GameState& s) {
    // An empty string means an expansion may open now.
    return expansionAvailable(s) ? std::string() : kExpandedThisWeekLine;
}

bool newGenresWithinReach(const GameState& s) {
    const double level = s.company.genreLibraryLevel;
    // At library level 100 nothing further can open.
    if (level >= 100) return false;
    return std::any_of(s.genres.begin(), s.genres.end(),
                       [&](const GameGenre& g) { return g.requiredLibraryLevel > level; });
}

// An out-of-range kind is clamped, so kind 5 opens the productivity window. The caption is built
// once, with the funds at opening.
ExpansionWindowModel::ExpansionWindowModel(Game& game, int kind)
    : game_(game), kind_(std::clamp(kind, 0, 2)),
      caption_(kCaptions[kind_] + MoneyText(game.state.company.funds, game.state.moneyFormat) + "円") {}

std::string ExpansionWindowModel::text() const {
    return kTexts[kind_];
}

std::string ExpansionWindowModel::cost() const {
    return MoneyText(game_.state.company.strengthenCost, game_.state.moneyFormat) + "円";
}

ExpansionWindowModel::Outcome ExpansionWindowModel::decide() {
    if (closed_) return Outcome::Closed;
    closed_ = true;
    CompanyState& c = game_.state.company;
    // Funds equal to the cost are enough: with a cost of 5,000 and funds of 5,000 the expansion
    // goes ahead and leaves 0.
    if (c.strengthenCost > c.funds) {
        SecretarySays(game_, "资金不足！");
        return Outcome::NoMoney;
    }
    // OpenExpansion reads this flag after the window returns to tell a done expansion from a
    // refusal.
    c.strengthenedThisWeek = 1;
    switch (kind_) {
    case kExpandFame:
        expandFame();
        break;
    case kExpandGenres:
        expandGenres();
        break;
    // Because kind_ is clamped, only kExpandProductivity reaches this case.
    default:
        expandProductivity();
        break;
    }
    c.funds -= c.strengthenCost; // paid directly: an expansion stays out of the balances
    return Outcome::Done;
}

void ExpansionWindowModel::expandFame() {
    CompanyState& c = game_.state.company;
    int gain = 1 + game_.rng.below(3);
    // The gain of 1..3 is capped so fame ends at 100: at fame 99 a drawn 3 becomes 1.
    if (c.fame + gain > 100) gain = static_cast<int>(100 - c.fame);
    SecretarySays(game_, "进行了宣传活动。会社的知名度从" + number(c.fame) + "升至" + number(c.fame + gain) +
                             "点。");
    c.fame += gain;
}

void ExpansionWindowModel::expandGenres() {
    GameState& s = game_.state;
    CompanyState& c = s.company;
    int gain = 2 + game_.rng.below(3);
    // The gain of 2..4 is capped the same way: at level 98 a drawn 4 becomes 2.
    if (c.genreLibraryLevel + gain > 100) gain = static_cast<int>(100 - c.genreLibraryLevel);
    const double level = c.genreLibraryLevel;
    SecretarySays(game_, "类型进行开发。类型" + number(level) + "升至" + number(level + gain) + "点。");
    // A genre opens when its required level lies above the old level and at or below the new one.
    // From level 30 with a gain of 3, a requirement of 33 opens but 30 does not.
    const bool opens = std::any_of(s.genres.begin(), s.genres.end(), [&](const GameGenre& g) {
        return g.requiredLibraryLevel > level && g.requiredLibraryLevel <= level + gain;
    });
    if (opens) SecretarySays(game_, kNewGenresLine);
    // Raised only after the check, which needs the old level.
    c.genreLibraryLevel += gain;
}

void ExpansionWindowModel::expandProductivity() {
    CompanyState& c = game_.state.company;
    const ProductivityGain raise = drawProductivityGain(game_.rng);
    const std::string line = raise.large ? "生产力大幅提高了！生产力从" : "提高了生产力。生产力从";
    SecretarySays(game_,
                  line + number(c.productivity) + "升至" + number(c.productivity + raise.gain) + "点。");
    c.productivity += raise.gain;
}

Answer OpenExpansion(Game& game, int kind) {
    const std::string refusal = expansionRefusal(game.state);
    if (!refusal.empty()) {
        SecretarySays(game, refusal);
        return Answer{};
    }
    ExpansionWindowModel window(game, kind);
    Ask(game, Request{.window = WindowId::Productivity, .caption = window.caption(), .model = &window});
    // A refusal for lack of money closes the window without setting the flag, so it is not
    // reported as an accepted expansion.
    return Answer{.accepted = window.closed() && game.state.company.strengthenedThisWeek == 1};
}

} // namespace xl
