// The windows every part of the game speaks through, and the start of a new game.

#include "ui/conversation_dialog.h"
#include "ui/message_box.h"
#include "ui/modal_dialog.h"
#include "ui/new_game_dialogs.h"
#include "ui/window_views.h"
#include "ui/yes_no_dialog.h"

namespace xl::ui {

namespace {

// Turns the request's std::string into a QString; Qt's fromStdString reads the bytes as UTF-8.
QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The system's boxes: a warning, or the question box with 否 as its default.
Answer messageBox(Game&, const Request& r) {
    // A YesNo request gets the question box, whose default 否 answers Enter with no; every other
    // kind falls through to a warning with only 确定.
    if (r.kind == AskKind::YesNo) {
        const auto answer = systemBox(ModalDialog::mainWindow(), QMessageBox::Question, text(r.caption),
                                      text(r.text), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        // Only the Yes button yields Answer::yes(); any other result from systemBox counts as no.
        return answer == QMessageBox::Yes ? Answer::yes() : Answer::no();
    }
    systemBox(ModalDialog::mainWindow(), QMessageBox::Warning, text(r.caption), text(r.text),
              QMessageBox::Ok);
    // The warning's single button carries no choice, so the caller gets a default Answer.
    return Answer{};
}

} // namespace

// Each view here answers through ask and has no makeChild.
void addCoreViews(ViewList& views) {
    views.push_back(
        {.id = WindowId::Conversation, .ask = modalView<ConversationDialog>([](Game& g, const Request& r) {
                                           return ConversationDialog(g, r.conversation);
                                       })});
    views.push_back({.id = WindowId::YesNo, .ask = modalView<YesNoDialog>([](Game& g, const Request& r) {
                                                return YesNoDialog(g, text(r.text));
                                            })});
    // messageBox is the whole answer here: it shows the box itself, with no dialog class around
    // it.
    views.push_back({.id = WindowId::MessageBox, .ask = messageBox});
    views.push_back({.id = WindowId::GameMode,
                     .ask = modalView<ModeDialog>([](Game& g, const Request&) { return ModeDialog(g); })});
    views.push_back(
        {.id = WindowId::GameName,
         .ask = modalView<CompanyNameDialog>([](Game& g, const Request&) { return CompanyNameDialog(g); })});
}

} // namespace xl::ui
