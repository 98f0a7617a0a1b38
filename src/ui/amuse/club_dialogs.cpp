/*
 * Builds the club window and its games window from their models. The club window shows a picture,
 * a description and three command buttons. The games window shows five entries in a two-column
 * grid, with cancel in the last cell. Each button forwards to the model, and the dialog closes
 * with accept only when the model's call returns true.
 */
#include "ui/amuse/club_dialogs.h"

#include "core/asset_names.h"
#include "ui/dev/dev_widgets.h"
#include "ui/facility_widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

ClubDialog::ClubDialog(Game& game, ClubWindowModel& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMTenantCasino"));
    setWindowTitle(qs(model_.caption()));

    QLabel* picture = facilityPicture(ClubWindowModel::kPicture, this);
    QLabel* text = descriptionBox(qs(model_.description()), assets::kScenePictureWidth, this);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(text);

    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* games = commandButton(QStringLiteral("游戏"), QStringLiteral("Command3"), this);
    connect(games, &QPushButton::clicked, this, &ClubDialog::play);
    row->addWidget(games);
    QPushButton* close = commandButton(QStringLiteral("关闭"), QStringLiteral("Command2"), this);
    // 关闭 goes through demolish, which keeps the window open unless the model reports success.
    connect(close, &QPushButton::clicked, this, &ClubDialog::demolish);
    row->addWidget(close);
    QPushButton* cancel = commandButton(QStringLiteral("取消"), QStringLiteral("Command1"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(top);
    layout->addLayout(row);
}

void ClubDialog::play() {
    model_.play();
}

void ClubDialog::demolish() {
    // A false result leaves the club window open, so a refused demolition needs no further
    // handling here.
    if (model_.demolish()) accept();
}

ClubGamesDialog::ClubGamesDialog(Game& game, ClubGamesModel& model, QWidget* parent)
    : ModalDialog(game, parent, Time::LeaveAlone), model_(model) {
    setObjectName(QStringLiteral("fGMTenantCasinoSn"));
    setWindowTitle(QStringLiteral("进行游戏"));

    // The index sets the button's object name suffix (Command1_<index>). A choice of −1 routes the
    // click to buyCoins instead of choose.
    struct Entry {
        const char* text;
        int index;
        int choice; // ClubGamesModel::Choice, −1 the coins
    };
    // The indices skip 3 because the cancel button below takes the name Command1_3.
    static constexpr Entry kEntries[] = {{"前往赛马场", 0, ClubGamesModel::Racecourse},
                                         {"扑克牌", 1, ClubGamesModel::Poker},
                                         {"二十一点", 2, ClubGamesModel::Blackjack},
                                         {"交换卡片", 4, ClubGamesModel::CardExchange},
                                         {"购买游戏币", 5, -1}};
    auto* grid = new QGridLayout;
    int k = 0;
    for (const Entry& e : kEntries) {
        QPushButton* b =
            commandButton(QString::fromUtf8(e.text), QStringLiteral("Command1_%1").arg(e.index), this);
        b->setMinimumWidth(120);
        if (e.choice < 0)
            connect(b, &QPushButton::clicked, this, &ClubGamesDialog::buyCoins);
        else
            connect(b, &QPushButton::clicked, this,
                    [this, c = e.choice] { choose(static_cast<ClubGamesModel::Choice>(c)); });
        // Cells fill row by row, two per row: k = 4 (购买游戏币) lands at row 2, column 0. This leaves
        // row 2, column 1 for cancel at k = 5.
        grid->addWidget(b, k / 2, k % 2);
        ++k;
    }
    QPushButton* cancel = commandButton(QStringLiteral("取消"), QStringLiteral("Command1_3"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    grid->addWidget(cancel, k / 2, k % 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(grid);
}

void ClubGamesDialog::choose(ClubGamesModel::Choice choice) {
    // As with buyCoins, the games window stays open when the model refuses the choice.
    if (model_.choose(choice)) accept();
}

void ClubGamesDialog::buyCoins() {
    if (model_.buyCoins()) accept();
}

} // namespace xl::ui
