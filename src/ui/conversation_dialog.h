#pragma once
// The conversation window: a portrait whose mouth moves while the line types itself out, a speaker
// label, and a click anywhere to complete the line, show the next one or close.

#include "core/conversation_model.h"
#include "core/messages_types.h"
#include "ui/modal_dialog.h"

#include <QTimer>

class QLabel;

namespace xl::ui {

class ShadowLabel;

class ConversationDialog : public ModalDialog {
    Q_OBJECT
public:
    ConversationDialog(Game& game, const Conversation& conversation, QWidget* parent = nullptr);

    const ConversationModel& model() const { return model_; }
    // What a click does; public so a test can page through a conversation.
    void advance();
    // The window opens centred again, as at the start of the program; for tests.
    static void forgetPosition();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void placeOnOpening() override;
    void done(int r) override;

private:
    void typeTick();
    void refresh();

    ConversationModel model_;
    int portrait_;
    QTimer typer_;
    QLabel* face_ = nullptr;
    QLabel* badge_ = nullptr;
    ShadowLabel* speaker_ = nullptr;
    ShadowLabel* text_ = nullptr;
    int shownFrame_ = -1;
};

} // namespace xl::ui
