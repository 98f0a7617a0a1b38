/*
 * Builds the models of the computer shop and the skill shop and the rules they sell by. Each model
 * copies the catalogue into display rows when it is built, tracks one selection, and in buy()
 * checks for a refusal, pays through Purchase and changes the company state; bought_ then blocks
 * any further purchase. The Open functions run a model through Ask and report whether anything was
 * bought.
 */
#include "company/shops.h"

#include "core/asset_names.h"
#include "core/messages.h"
#include "core/money_text.h"
#include "core/purchase.h"
#include "office/office_sprites.h"

namespace xl {

std::string shopCaption(const GameState& s, const std::string& title) {
    return title + "　资金" + yen(s, s.company.funds);
}

// Checks run in order: the computer already in use, then a computer with fewer bits than the
// current one, then the funds, so a weaker computer is refused even when money is plentiful.
std::string computerRefusal(const GameState& s, int c) {
    if (c < 0 || c >= s.devComputers.count) return "";
    const int d = s.company.devComputer;
    if (c == d) return s.devComputers[c].name + "当前我社正在使用中。";
    // When the current computer index is outside the list, the bits comparison is skipped.
    if (d >= 0 && d < s.devComputers.count && s.devComputers[c].bits < s.devComputers[d].bits)
        return kWeakerComputerLine;
    return Purchase::check(s, s.devComputers[c].price).refusal();
}

bool skillForSale(const GameState& s, int skill) {
    return skill >= 0 && skill < s.skills.count && s.skills[skill].owned < 1;
}

int skillsOwned(const GameState& s) {
    int n = 0;
    for (const Skill& k : s.skills)
        if (k.owned >= 1) ++n;
    return n;
}

ComputerShopModel::ComputerShopModel(Game& game)
    : game_(game), caption_(shopCaption(game.state, "购买计算机")) {
    const GameState& s = game.state;
    for (const DevComputer& d : s.devComputers) rows_.push_back({d.name, d.bitsText, yen(s, d.price)});
}

void ComputerShopModel::select(int computer) {
    // An out-of-range index keeps the previous selection, which keeps name() and description()
    // inside the catalogue.
    if (computer >= 0 && computer < static_cast<int>(rows_.size())) selected_ = computer;
}

const std::string& ComputerShopModel::name() const {
    return game_.state.devComputers[selected_].name;
}

const std::string& ComputerShopModel::description() const {
    return game_.state.devComputers[selected_].description;
}

ComputerShopModel::Outcome ComputerShopModel::buy() {
    // A call after a purchase, or with an invalid selection, simply reports Closed.
    if (bought_ || selected_ < 0 || selected_ >= static_cast<int>(rows_.size())) return Outcome::Closed;
    GameState& s = game_.state;
    const std::string refusal = computerRefusal(s, selected_);
    if (!refusal.empty()) {
        SecretarySays(game_, refusal);
        return Outcome::Refused;
    }
    bought_ = true;
    Pay(game_, Purchase::check(s, s.devComputers[selected_].price));
    s.company.devComputer = selected_;
    SecretarySays(game_, s.devComputers[selected_].name + "买入了。");
    // Without an office sprite for the computer, only the company state changes.
    if (s.devComputerSprite >= 0) {
        Sprite& sprite = s.sprites[s.devComputerSprite];
        placeSprite(sprite, assets::kDevComputerPos.x, assets::kDevComputerPos.y);
        setSpriteCell(sprite, assets::devComputerCell(selected_));
    }
    return Outcome::Bought;
}

SkillShopModel::SkillShopModel(Game& game) : game_(game), caption_(shopCaption(game.state, "购买技能")) {
    const GameState& s = game.state;
    for (const Skill& k : s.skills) rows_.push_back({k.name, yen(s, k.price), k.owned >= 1});
    // select(0) takes effect only while skill 0 is still for sale; otherwise the selection stays
    // −1.
    select(0);
}

void SkillShopModel::select(int skill) {
    // After a purchase the selection is frozen.
    if (bought_ || !skillForSale(game_.state, skill)) return;
    selected_ = skill;
}

std::string SkillShopModel::description() const {
    return selected_ < 0 ? std::string() : game_.state.skills[selected_].description;
}

SkillShopModel::Outcome SkillShopModel::buy() {
    // buyEnabled covers both cases: no selection yet and a purchase already made.
    if (!buyEnabled()) return Outcome::NoChoice;
    GameState& s = game_.state;
    Skill& skill = s.skills[selected_];
    const Purchase purchase = Purchase::check(s, skill.price);
    if (!purchase.allowed()) {
        SecretarySays(game_, purchase.refusal());
        return Outcome::NoMoney;
    }
    bought_ = true;
    SecretarySays(game_, "【" + skill.name + "】技能购买入手了。让我们利用它制作出更优秀的游戏吧！");
    Pay(game_, purchase);
    // kSkillOwnedLevel is at least 1, so skillForSale and skillsOwned both count this skill as
    // owned from now on.
    skill.owned = kSkillOwnedLevel;
    return Outcome::Bought;
}

Answer OpenComputerShop(Game& game) {
    ComputerShopModel window(game);
    Ask(game, Request{.window = WindowId::BuyComputer, .caption = window.caption(), .model = &window});
    // The window lives only for this call, and its bought flag becomes the answer.
    return Answer{.accepted = window.bought()};
}

Answer OpenSkillShop(Game& game) {
    SkillShopModel window(game);
    Ask(game, Request{.window = WindowId::BuySkill, .caption = window.caption(), .model = &window});
    return Answer{.accepted = window.bought()};
}

} // namespace xl
