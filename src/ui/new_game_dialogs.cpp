/*
 * Builds the two dialogs that start a new game and runs them in order. The mode dialog's answer
 * picks normal or beginner setup, and the name dialog then collects and checks the company's name.
 * runNewGameDialogs turns both answers into a started game, or hands the earlier beginner stage
 * back when naming is cancelled.
 */
#include "ui/new_game_dialogs.h"

#include "game/new_game.h"
#include "ui/assets.h"
#include "ui/command_row.h"
#include "ui/icon_assets.h"
#include "ui/message_box.h"
#include "ui/window_views.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

ModeDialog::ModeDialog(Game& game, QWidget* parent) : ModalDialog(game, parent) {
    setObjectName(QStringLiteral("fGMGameKaishi"));
    setWindowTitle(QStringLiteral("游戏开始"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(10);
    const char* const labels[] = {"普通模式", "初学者模式", "取消"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(labels[i]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setMinimumSize(180, 30);
        // The button's index is its Choice value (0 normal, 1 beginner, 2 cancel); even the cancel
        // button accepts, and answer() turns Cancel into a no.
        connect(b, &QPushButton::clicked, this, [this, i] {
            choice_ = static_cast<Choice>(i);
            accept();
        });
        if (i == 2) layout->addSpacing(6);
        layout->addWidget(b);
    }
    setFixedSize(sizeHint());
}

CompanyNameDialog::CompanyNameDialog(Game& game, QWidget* parent) : ModalDialog(game, parent) {
    setObjectName(QStringLiteral("fGMGameNew"));
    setWindowTitle(QStringLiteral("开始新游戏"));

    auto* picture = new QLabel(this);
    // The picture the main window keeps for this window (its picture 18).
    const QPixmap face = ui::picture(icons::scenePicture(18));
    // Without the picture file the label is hidden, so the layout closes up around the prompt
    // instead of keeping an empty space.
    if (!face.isNull()) picture->setPixmap(face);
    picture->setVisible(!face.isNull());

    auto* prompt = new QLabel(QStringLiteral("请输入会社的名称（10个字以内）"), this);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("Text1"));
    edit_->setMaxLength(kMaxNameLength);
    edit_->setMinimumWidth(220);

    const CommandRow buttons = commandRow(this);
    buttons.action->setDefault(true);
    connect(buttons.action, &QPushButton::clicked, this, &CompanyNameDialog::decide);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* right = new QVBoxLayout;
    right->addWidget(prompt);
    right->addWidget(edit_);
    right->addStretch();
    right->addLayout(buttons.layout);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->addWidget(picture);
    layout->addLayout(right);
    setFixedSize(sizeHint());
}

QString CompanyNameDialog::name() const {
    return edit_->text();
}

Answer CompanyNameDialog::answer() const {
    Answer a = ModalDialog::answer();
    if (a.accepted) a.text = name().toStdString();
    return a;
}

void CompanyNameDialog::decide() {
    // A name that companyNameProblem rejects gets its message in a box captioned with the game's
    // title text, and the dialog stays open for another try; only an accepted name closes it.
    if (const auto problem = companyNameProblem(edit_->text().toStdString())) {
        systemBox(this, QMessageBox::Information, QString::fromStdString(game_.state.titleText),
                  QString::fromStdString(*problem), QMessageBox::Ok);
        return;
    }
    accept();
}

bool runNewGameDialogs(Game& game) {
    // The mode dialog is reached through its window view rather than built here, and the name
    // dialog below is reached the same way.
    const Answer mode = windowView(WindowId::GameMode)->ask(game, Request{.window = WindowId::GameMode});
    if (!mode.accepted) return false;
    const bool beginner = mode.choice == ModeDialog::Beginner;
    // The beginner stage is read before either start function runs, so a cancelled naming step can
    // pass the earlier value to CancelNewGame.
    const int stageBefore = game.state.beginnerStage;
    if (beginner)
        StartBeginnerMode(game);
    else
        StartNormalMode(game);
    const Answer naming = windowView(WindowId::GameName)->ask(game, Request{.window = WindowId::GameName});
    if (!naming.accepted) {
        CancelNewGame(game, stageBefore);
        return false;
    }
    StartNewGame(game, naming.text, beginner);
    return true;
}

} // namespace xl::ui
