/*
 * Serves the licence window and the console launch window. consoleListRows lists the consoles
 * whose status is 1, in index order. The licence window copies their indexes into
 * ProjectDraft.consoleList and keeps ProjectDraft.console on the selected row, because the
 * negotiation scene reads the console there. negotiate either notes an existing licence or marks
 * the window as negotiating. OpenLicenceWindow checks that mark after the window returns and
 * starts the send-off scene and then the talks scene. The launch window reads one console's fields
 * and speaks the closing line once.
 */
#include "company/licences.h"

#include "core/event_scene.h"
#include "core/messages.h"
#include "core/money_text.h"
#include "core/numbers.h"
#include "world/hardware_rules.h"

namespace xl {

std::vector<ConsoleListRow> consoleListRows(const GameState& s) {
    std::vector<ConsoleListRow> rows;
    for (int c = 0; c < s.hardware.count; ++c) {
        const GameHardware& h = s.hardware[c];
        // Only status 1 is listed; any other status leaves the console out of both lists.
        if (h.status != 1) continue;
        rows.push_back({.console = c,
                        .name = h.name,
                        .licence = h.licensed == 1 ? "有" : "无",
                        .installedBase = std::to_string(IntL(h.installedBase)) + "万台",
                        .maker = consoleMakerText(s, c)});
    }
    return rows;
}

std::string bitsText(const GameHardware& h) {
    return std::to_string(h.bits) + "bit";
}

LicenceWindowModel::LicenceWindowModel(Game& game) : game_(game), rows_(consoleListRows(game.state)) {
    ProjectDraft& d = game.state.projectDraft;
    d.consoleListCount = 0;
    for (const ConsoleListRow& row : rows_)
        if (d.consoleListCount < kConsoleListRows)
            d.consoleList[static_cast<std::size_t>(d.consoleListCount++)] = row.console;
    // With an empty list this call does nothing: selectedRow_ stays −1 and ProjectDraft.console
    // keeps its old value.
    selectRow(0);
}

void LicenceWindowModel::selectRow(int row) {
    // An out-of-range row is ignored, and the previous selection stays.
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    selectedRow_ = row;
    game_.state.projectDraft.console = rows_[static_cast<std::size_t>(row)].console;
}

int LicenceWindowModel::console() const {
    // Gives −1 only before any row has been selected, which happens when the list is empty.
    return selectedRow_ < 0 ? -1 : rows_[static_cast<std::size_t>(selectedRow_)].console;
}

std::string LicenceWindowModel::speech() const {
    if (console() < 0) return {};
    const GameState& s = game_.state;
    const GameHardware& h = s.hardware[console()];
    // The description and the fee are joined into one string, with the fee formatted through yen.
    return h.description + "许可费是" + yen(s, h.licenceFee);
}

std::string LicenceWindowModel::bits() const {
    return console() < 0 ? std::string() : bitsText(game_.state.hardware[console()]);
}

int LicenceWindowModel::picture() const {
    return console() < 0 ? -1 : consolePicture(game_.state, console());
}

LicenceWindowModel::Outcome LicenceWindowModel::negotiate() {
    const int c = console();
    // Nothing is said when no console is selected.
    if (c < 0) return Outcome::NoConsole;
    const GameHardware& h = game_.state.hardware[c];
    if (h.licensed == 1) {
        SecretarySays(game_, h.name + "的开发许可已经获得了。");
        return Outcome::AlreadyLicensed;
    }
    SecretarySays(game_, consoleMakerText(game_.state, c) + "社" + h.name + "的开发许可开始交涉。");
    SecretarySays(game_, "为了能获得这份开发许可，作为秘书的我将亲自前往交涉。会社其他社员也来为我送行了。");
    // OpenLicenceWindow reads this only after Ask returns, so the scenes start once the window is
    // gone.
    negotiating_ = true;
    return Outcome::Negotiating;
}

// The index is not checked here; OpenConsoleLaunchWindow checks its range before building the
// model.
ConsoleLaunchWindowModel::ConsoleLaunchWindowModel(Game& game, int console)
    : game_(game), console_(console) {}

const std::string& ConsoleLaunchWindowModel::name() const {
    return game_.state.hardware[console_].name;
}

std::string ConsoleLaunchWindowModel::maker() const {
    return consoleMakerText(game_.state, console_);
}

std::string ConsoleLaunchWindowModel::fee() const {
    return yen(game_.state, game_.state.hardware[console_].licenceFee);
}

std::string ConsoleLaunchWindowModel::bits() const {
    return bitsText(game_.state.hardware[console_]);
}

int ConsoleLaunchWindowModel::picture() const {
    return consolePicture(game_.state, console_);
}

const std::string& ConsoleLaunchWindowModel::launchText() const {
    return game_.state.hardware[console_].launchText;
}

void ConsoleLaunchWindowModel::close() {
    // closed_ guards the line, so it is spoken at most once.
    if (closed_) return;
    SecretarySays(game_, kLaunchCloseLine);
    closed_ = true;
}

void OpenConsoleLaunchWindow(Game& game, int console) {
    if (console < 0 || console >= game.state.hardware.count) return;
    ConsoleLaunchWindowModel window(game, console);
    Ask(game, Request{.window = WindowId::ConsoleLaunch, .caption = "新游戏机发售", .model = &window});
    // Called after Ask returns so the line comes however the window closed; if close already ran
    // inside the window, this call adds nothing.
    window.close();
}

void OpenLicenceWindow(Game& game) {
    LicenceWindowModel window(game);
    Ask(game, Request{.window = WindowId::Licence, .caption = "获得硬件开发许可", .model = &window});
    if (!window.negotiating()) return;
    // The send-off is started before the talks, which is the order the two scenes are meant to
    // play in.
    startScene(game, kSceneStaffSendOff);
    startScene(game, kSceneLicenceTalks);
}

} // namespace xl
