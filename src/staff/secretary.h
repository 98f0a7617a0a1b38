#pragma once
// The secretary: replacing her with another from the list (fGMHisyoK), her three standing orders
// (fGMHisyoSet) and her advice on the company's state.

#include "core/game.h"

#include <string>
#include <vector>

namespace xl {

inline constexpr const char* kSecretaryNoMoneyLine = "资金不足哦。";

class SecretaryHireModel : public WindowModel {
public:
    struct Row {
        int secretary = -1;
        std::string name;
        std::string hireCost; // 合约金
        std::string salary;   // 每月薪资
    };
    // Lists every secretary but the current one, the first row selected.
    explicit SecretaryHireModel(Game& game);

    const std::vector<Row>& rows() const { return rows_; }
    int selectedRow() const { return selected_; }
    void selectRow(int row);
    int secretary() const; // the selected one, −1 with none
    const std::string& description() const;
    int portrait() const;

    enum class Outcome { Hired, NoMoney, NoChoice };
    // 雇用: the old secretary says goodbye, the new one greets and the window closes; too little money is
    // only said, and the window stays.
    Outcome hire();
    bool hired() const { return hired_; }

private:
    Game& game_;
    std::vector<Row> rows_;
    int selected_ = -1;
    bool hired_ = false;
};

class SecretarySettingsModel : public WindowModel {
public:
    explicit SecretarySettingsModel(Game& game);

    int autoRaise() const { return settings_.autoRaise; }
    int restAt() const { return settings_.restAt; }
    int returnAt() const { return settings_.returnAt; }
    void setAutoRaise(int v);
    void setRestAt(int v);
    void setReturnAt(int v);
    // Staff who rest only when sent have no return order to follow.
    bool returnEnabled() const { return settings_.restAt != 0; }

    // 决定 stores the three orders; 取消 leaves them as they were.
    void decide();
    bool decided() const { return decided_; }
    // 和秘书交谈: her advice, with the window still open.
    void talk();

private:
    Game& game_;
    SecretarySettings settings_;
    bool decided_ = false;
};

// What the secretary says about the company: the remarks its state calls for, then always one about
// the money, in one conversation. The chance remarks draw one number each, in the table's order.
std::vector<std::string> secretaryAdviceLines(Game& game);
void SecretaryAdvice(Game& game);

// 更换秘书 and 秘书 from the menu (and the icon). Before the hiring window shows, the current secretary
// asks whether she is let go.
Answer OpenSecretaryHire(Game& game);
Answer OpenSecretarySettings(Game& game);

} // namespace xl
