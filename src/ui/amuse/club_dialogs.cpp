#include "ui/amuse/club_dialogs.h"

#include "core/asset_names.h"
#include "ui/assets.h"
#include "ui/dev/dev_widgets.h"
#include "ui/icon_assets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

QPushButton* clubButton(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

ClubDialog::ClubDialog(Game& game, ClubWindowModel& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMTenantCasino"));
    setWindowTitle(qs(model_.caption()));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setPixmap(ui::picture(icons::scenePicture(ClubWindowModel::kPicture)));
    auto* text = new QLabel(qs(model_.description()), this);
    text->setObjectName(QStringLiteral("Label1_0"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    text->setFrameShape(QFrame::StyledPanel);
    text->setContentsMargins(4, 3, 4, 3);
    text->setFixedWidth(assets::kScenePictureWidth);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(text);

    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* games = clubButton(QStringLiteral("游戏"), QStringLiteral("Command3"), this);
    connect(games, &QPushButton::clicked, this, &ClubDialog::play);
    row->addWidget(games);
    QPushButton* close = clubButton(QStringLiteral("关闭"), QStringLiteral("Command2"), this);
    connect(close, &QPushButton::clicked, this, &ClubDialog::demolish);
    row->addWidget(close);
    QPushButton* cancel = clubButton(QStringLiteral("取消"), QStringLiteral("Command1"), this);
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
    if (model_.demolish()) accept();
}

ClubGamesDialog::ClubGamesDialog(Game& game, ClubGamesModel& model, QWidget* parent)
    : ModalDialog(game, parent, Time::LeaveAlone), model_(model) {
    setObjectName(QStringLiteral("fGMTenantCasinoSn"));
    setWindowTitle(QStringLiteral("进行游戏"));

    struct Entry {
        const char* text;
        int index;
        int choice; // ClubGamesModel::Choice, −1 the coins
    };
    static constexpr Entry kEntries[] = {{"前往赛马场", 0, ClubGamesModel::Racecourse},
                                         {"扑克牌", 1, ClubGamesModel::Poker},
                                         {"二十一点", 2, ClubGamesModel::Blackjack},
                                         {"交换卡片", 4, ClubGamesModel::CardExchange},
                                         {"购买游戏币", 5, -1}};
    auto* grid = new QGridLayout;
    int k = 0;
    for (const Entry& e : kEntries) {
        QPushButton* b =
            clubButton(QString::fromUtf8(e.text), QStringLiteral("Command1_%1").arg(e.index), this);
        b->setMinimumWidth(120);
        if (e.choice < 0)
            connect(b, &QPushButton::clicked, this, &ClubGamesDialog::buyCoins);
        else
            connect(b, &QPushButton::clicked, this,
                    [this, c = e.choice] { choose(static_cast<ClubGamesModel::Choice>(c)); });
        grid->addWidget(b, k / 2, k % 2);
        ++k;
    }
    QPushButton* cancel = clubButton(QStringLiteral("取消"), QStringLiteral("Command1_3"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    grid->addWidget(cancel, k / 2, k % 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(grid);
}

void ClubGamesDialog::choose(ClubGamesModel::Choice choice) {
    if (model_.choose(choice)) accept();
}

void ClubGamesDialog::buyCoins() {
    if (model_.buyCoins()) accept();
}

} // namespace xl::ui
