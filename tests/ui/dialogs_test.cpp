// What every dialog shares: where it opens, which window buttons it has, and Qt's own boxes in the
// game's language.

#include "modal_helpers.h"
#include "program.h"
#include "ui/conversation_dialog.h"
#include "ui/message_box.h"
#include "ui/yes_no_dialog.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace xl {
namespace {

Conversation line() {
    return {.caption = "秘书", .portrait = 1, .speaker = "秘书　A", .lines = {"一"}};
}

// Opens one conversation, lets `act` handle it once it is up, and clicks it shut.
void converse(Game& game, const std::function<void(ui::ConversationDialog&)>& act) {
    ui::ConversationDialog dialog(game, line());
    dialog.show();
    ASSERT_TRUE(test::waitUntil([&] { return dialog.isVisible(); }));
    act(dialog);
    while (dialog.isVisible()) dialog.advance();
}

TEST(Dialogs, ConversationComesBackExactlyWhereThePlayerLeftIt) {
    test::Program p(test::Program::Start::NewGame);
    ui::ConversationDialog::forgetPosition();
    QPoint centred;
    converse(*p.game, [&](ui::ConversationDialog& d) {
        centred = d.geometry().topLeft();
        d.move(d.pos() + QPoint(-137, 61)); // the player drags it by its caption
    });
    const QPoint left = centred + QPoint(-137, 61);
    for (int opening = 1; opening <= 4; ++opening) {
        converse(*p.game, [&](ui::ConversationDialog& d) {
            EXPECT_EQ(d.geometry().topLeft(), left) << "opening " << opening;
            EXPECT_EQ(d.frameGeometry().topLeft(), d.pos());
        });
    }
    ui::ConversationDialog::forgetPosition();
    converse(*p.game, [&](ui::ConversationDialog& d) { EXPECT_EQ(d.geometry().topLeft(), centred); });
}

TEST(Dialogs, HaveACaptionAndNoWindowButtons) {
    test::Program p(test::Program::Start::NewGame);
    ui::ConversationDialog conversation(*p.game, line());
    ui::YesNoDialog question(*p.game, QStringLiteral("好吗？"));
    for (QDialog* d : std::initializer_list<QDialog*>{&conversation, &question}) {
        d->show();
        const Qt::WindowFlags f = d->windowFlags();
        EXPECT_TRUE(f & Qt::WindowTitleHint) << d->metaObject()->className();
        for (const Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                            Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint})
            EXPECT_FALSE(f & button) << d->metaObject()->className() << " has " << button;
        // Nothing to maximise: a window manager offers no maximise for a window of one size.
        EXPECT_EQ(d->minimumSize(), d->maximumSize()) << d->metaObject()->className();
    }
    static_cast<QDialog&>(conversation).accept();
    static_cast<QDialog&>(question).accept();
}

// A dialog asks the window manager for no frame at all and draws its own caption, so no manager can
// add window buttons to it; the dialog is as wide as the caption needs, also when the caption grows.
TEST(Dialogs, DrawTheirOwnCaptionAndAreWideEnoughForIt) {
    test::Program p(test::Program::Start::NewGame);
    ui::YesNoDialog question(*p.game, QStringLiteral("好吗？"));
    question.setWindowTitle(QStringLiteral("宣传媒体　资金 1亿6200万0000円"));
    question.show();
    EXPECT_TRUE(question.windowFlags() & Qt::FramelessWindowHint);
    QWidget* caption = question.captionBar();
    ASSERT_TRUE(caption && caption->isVisible());
    EXPECT_EQ(caption->width(), question.width() - 2);
    EXPECT_GE(question.width(), question.captionWidth());
    const int before = question.width();
    question.setWindowTitle(QStringLiteral("α版完成　企划会议　——　第１开发室的开发内容决定了吗？请选择"));
    EXPECT_GT(question.width(), before);
    EXPECT_GE(question.width(), question.captionWidth());
    EXPECT_EQ(question.minimumSize(), question.maximumSize()) << "still of one size";
    static_cast<QDialog&>(question).accept();

    // The system's boxes keep the window manager's title bar: it is as wide as their caption.
    int width = 0, needed = 0;
    test::whenModal("QMessageBox", [&](QWidget* box) {
        width = box->width();
        needed = ui::systemCaptionWidth(box->windowTitle(), box);
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });
    ui::systemBox(&p.window, QMessageBox::Question, QStringLiteral("星砾工房ⅡDX"), QStringLiteral("好？"),
                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    EXPECT_GE(width, needed);
}

TEST(Dialogs, AMinimisedDialogComesBackWithTheGame) {
    // Only the dialog's buttons go on; a dialog that a window manager minimises anyway would leave a
    // game that cannot be reached.
    test::Program p(test::Program::Start::NewGame);
    ui::YesNoDialog question(*p.game, QStringLiteral("好吗？"));
    question.show();
    ASSERT_TRUE(test::waitUntil([&] { return question.isVisible(); }));
    p.window.showMinimized();
    question.showMinimized();
    EXPECT_TRUE(test::waitUntil([&] { return !question.isMinimized() && !p.window.isMinimized(); }));
    static_cast<QDialog&>(question).accept();
}

TEST(Dialogs, QtsStandardBoxesAnswerInChinese) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("星砾工房ⅡDX"), QStringLiteral("要结束游戏吗？"),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("是")))
        << box.button(QMessageBox::Yes)->text().toStdString();
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith(QStringLiteral("否")))
        << box.button(QMessageBox::No)->text().toStdString();
    QMessageBox warning(QMessageBox::Warning, QStringLiteral("文件读取错误"),
                        QStringLiteral("文件读取发生了错误。"), QMessageBox::Ok);
    EXPECT_TRUE(warning.button(QMessageBox::Ok)->text().startsWith(QStringLiteral("确定")))
        << warning.button(QMessageBox::Ok)->text().toStdString();
}

} // namespace
} // namespace xl
