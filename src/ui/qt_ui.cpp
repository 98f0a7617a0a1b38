#include "ui/qt_ui.h"

#include "core/game.h"
#include "ui/conversation_dialog.h"
#include "ui/main_window.h"
#include "ui/sound_player.h"
#include "ui/yes_no_dialog.h"

#include <QMessageBox>

namespace xl::ui {

void QtUi::attach(Game* game, MainWindow* main, SoundPlayer* sound) {
    game_ = game;
    main_ = main;
    sound_ = sound;
}

void QtUi::showConversation(const Conversation& conversation) {
    ConversationDialog dialog(*game_, conversation);
    dialog.exec();
}

bool QtUi::askYesNo(std::string_view question) {
    YesNoDialog dialog(*game_, QString::fromUtf8(question.data(), qsizetype(question.size())));
    return dialog.exec() == QDialog::Accepted;
}

void QtUi::warn(std::string_view caption, std::string_view text) {
    QMessageBox::warning(ModalDialog::mainWindow(),
                         QString::fromUtf8(caption.data(), qsizetype(caption.size())),
                         QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void QtUi::playSound(int n) {
    if (sound_) sound_->play(n);
}

void QtUi::returnToTitle() {
    if (main_) main_->showTitleScreen();
}

void QtUi::closeGameWindows() {
    if (main_) main_->closeGameWindows();
}

void QtUi::openGameWindows() {
    if (main_) main_->openGameWindows();
}

} // namespace xl::ui
