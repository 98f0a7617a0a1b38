/*
 * Runs the racecourse window's betting, racing and result phases and builds the payout window.
 * Bets move between cash_, a copy of the company funds, and the card; start writes cash_ back to
 * the funds. tick dispatches by phase to a repeated bet step, a race tick or the result countdown.
 * When the countdown ends, settleRace pays any winning bets, advances the race number and prepares
 * a fresh card, so races follow one another until leave closes the window.
 */
#include "amuse/racecourse.h"

#include "amuse/race_run.h"
#include "core/messages.h"
#include "core/money_text.h"

namespace xl {

namespace {

// The win odds as the result window writes them: "2.1", and "11" for a whole number.
std::string plainOdds(double odds) {
    const long long t = oddsTenths(odds);
    // Whole odds drop the decimal: 11 gives 110 tenths and prints "11", while 2.1 keeps "2.1".
    return t % 10 == 0 ? std::to_string(t / 10) : oddsText(odds);
}

std::string horseNumber(int lane) {
    return std::to_string(lane + 1);
}

} // namespace

RacecourseWindow::RacecourseWindow(Game& game) : game_(game) {
    prepareRace();
}

void RacecourseWindow::prepareRace() {
    card_ = RaceCard{};
    page_ = BetPage::Win;
    exactaFirst_ = 0;
    held_ = Held{};
    resultTick_ = 0;
    phase_ = Phase::Betting;
    // cash_ is read again for each race, so winnings credited by the last settlement can be bet at
    // once.
    cash_ = game_.state.company.funds;
    drawRaceField(game_.state, game_.rng, card_);
}

void RacecourseWindow::showPage(BetPage page) {
    if (phase_ != Phase::Betting) return;
    // Releasing first lets a short click on the old page count before its rows change meaning.
    release();
    page_ = page;
}

void RacecourseWindow::selectExactaFirst(int lane) {
    if (phase_ != Phase::Betting || lane < 0 || lane >= kRaceLanes) return;
    release();
    exactaFirst_ = lane;
}

double& RacecourseWindow::betOf(int first, int second) {
    return second < 0 ? card_.winBet[first] : card_.exactaBet[first][second];
}

double RacecourseWindow::betOf(int first, int second) const {
    return second < 0 ? card_.winBet[first] : card_.exactaBet[first][second];
}

double RacecourseWindow::rowBet(int row) const {
    return page_ == BetPage::Win ? betOf(row, -1) : betOf(exactaFirst_, exactaSecond(row));
}

double RacecourseWindow::rowOdds(int row) const {
    return page_ == BetPage::Win ? card_.winOdds[row] : card_.exactaOdds[exactaFirst_][exactaSecond(row)];
}

std::string RacecourseWindow::rowCaption(int row) const {
    return page_ == BetPage::Win ? horseNumber(row)
                                 : horseNumber(exactaFirst_) + "-" + horseNumber(exactaSecond(row));
}

bool RacecourseWindow::canRaise(int row) const {
    return phase_ == Phase::Betting && !closed_ && row >= 0 && row < rowCount() && canRaiseBet(cash_);
}

bool RacecourseWindow::canLower(int row) const {
    return phase_ == Phase::Betting && !closed_ && row >= 0 && row < rowCount() && rowBet(row) > 0;
}

void RacecourseWindow::press(int row, int direction) {
    release();
    // release runs before the checks, so any earlier held button is settled even when this press
    // is refused.
    if (phase_ != Phase::Betting || closed_ || row < 0 || row >= rowCount() || direction == 0) return;
    held_.first = page_ == BetPage::Win ? row : exactaFirst_;
    held_.second = page_ == BetPage::Win ? -1 : exactaSecond(row);
    held_.direction = direction > 0 ? 1 : -1;
    held_.stepped = false;
}

void RacecourseWindow::release() {
    // A click released before one clock period has passed still moves the bet by one step.
    if (held_.direction != 0 && !held_.stepped) step();
    held_ = Held{};
}

void RacecourseWindow::step() {
    // The limits live in raiseBet and lowerBet; step itself does not consult canRaise or canLower.
    double& bet = betOf(held_.first, held_.second);
    if (held_.direction > 0) {
        raiseBet(bet, cash_);
    } else {
        lowerBet(bet, cash_);
    }
    held_.stepped = true;
}

void RacecourseWindow::start() {
    if (!canStart()) return;
    // Releasing before the funds are written folds a pending single step into cash_.
    release();
    // Every bet is paid at once, straight from the funds.
    game_.state.company.funds = cash_;
    startRace(game_.state, game_.rng, card_);
    phase_ = Phase::Racing;
}

void RacecourseWindow::leave() {
    if (!canLeave()) return;
    release();
    closed_ = true;
}

void RacecourseWindow::tick() {
    // The result window opens inside a tick; a front end whose clock runs on meanwhile waits.
    if (closed_ || ticking_) return;
    ticking_ = true;
    switch (phase_) {
    case Phase::Betting:
        if (holding()) step();
        break;
    case Phase::Racing:
        raceTick(game_.rng, card_);
        if (raceOver(card_)) phase_ = Phase::Result;
        break;
    case Phase::Result:
        // At 100 ms a tick, the result panel stays for 100 ticks before the next race is prepared.
        if (++resultTick_ >= kNextRaceTick) settleRace();
        break;
    }
    ticking_ = false;
}

void RacecourseWindow::settleRace() {
    const int winner = raceWinner(card_);
    const int second = raceSecond(card_);
    // The winner and second are both set here, because the phase turns to Result only when all
    // eight lanes are in.
    if (card_.winBet[winner] > 0 || card_.exactaBet[winner][second] > 0) {
        RacePayoutWindow payout(card_);
        Ask(game_, Request{.window = WindowId::RacePayout, .caption = "中奖结果", .model = &payout});
        // 接收 is the window's only way out.
        game_.state.company.funds += payout.total();
    }
    int& number = game_.state.raceNumber;
    // Race 12 is followed by race 1.
    number = number >= kLastRaceNumber ? 1 : number + 1;
    prepareRace();
}

int RacecourseWindow::itemsShown() const {
    if (phase_ != Phase::Result) return 0;
    // One item appears every 10 ticks, and all six are shown from tick 60.
    const int shown = resultTick_ / kResultRevealTicks;
    return shown > kResultItems ? kResultItems : shown;
}

std::string RacecourseWindow::winnerText() const {
    const int w = raceWinner(card_);
    return w >= 0 ? horseNumber(w) : std::string();
}

std::string RacecourseWindow::pairText() const {
    const int w = raceWinner(card_), s = raceSecond(card_);
    return w >= 0 && s >= 0 ? horseNumber(w) + "-" + horseNumber(s) : std::string();
}

std::string RacecourseWindow::winPayoutText() const {
    const int w = raceWinner(card_);
    // This is priced for a 100 yen stake: odds 2.1 show as 210円.
    return w >= 0 ? MoneyText(betReturn(kBetStep, card_.winOdds[w]), kMoneyComma) + "円" : std::string();
}

std::string RacecourseWindow::exactaPayoutText() const {
    const int w = raceWinner(card_), s = raceSecond(card_);
    return w >= 0 && s >= 0 ? MoneyText(betReturn(kBetStep, card_.exactaOdds[w][s]), kMoneyComma) + "円"
                            : std::string();
}

RacePayoutWindow::RacePayoutWindow(const RaceCard& card) {
    const int w = raceWinner(card), s = raceSecond(card);
    if (w < 0 || s < 0) return;
    auto add = [this](const char* kind, double bet, double odds, std::string oddsShown) {
        // Only stakes above zero get a line, so total sums the winning bets alone.
        if (bet <= 0) return;
        const double amount = betReturn(bet, odds);
        lines_.push_back(Line{kind, MoneyText(bet, kMoneyComma), std::move(oddsShown),
                              MoneyText(amount, kMoneyComma), amount});
    };
    add("单胜", card.winBet[w], card.winOdds[w], plainOdds(card.winOdds[w]));
    // The pair is paid at its unrounded odds through betReturn, which rounds them to the tenths
    // shown.
    add("连胜", card.exactaBet[w][s], card.exactaOdds[w][s], oddsText(card.exactaOdds[w][s]));
}

double RacePayoutWindow::total() const {
    double sum = 0;
    for (const Line& l : lines_) sum += l.amount;
    return sum;
}

std::string RacePayoutWindow::text(const Line& line) {
    return line.kind + "  " + line.bet + " × " + line.odds + " = " + line.payout + "円";
}

Answer OpenRacecourse(Game& game) {
    RacecourseWindow window(game);
    const Answer answer =
        Ask(game, Request{.window = WindowId::Racecourse, .caption = "赛马场", .model = &window});
    // Leaving the racecourse brings the main window back to the front.
    game.state.raiseMainWindow = 1;
    return answer;
}

} // namespace xl
