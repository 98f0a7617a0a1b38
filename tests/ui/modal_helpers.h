#pragma once
// Drives modal dialogs from a test: queued actions run against the dialog they name once the nested
// event loop of its exec() shows it. Other modal windows that come first (a secretary's line before a
// question) are left to whoever answers them.

#include "ui/conversation_dialog.h"
#include "ui/dev/review_dialogs.h"
#include "ui/yes_no_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace xl::test {

inline bool isNamed(const QWidget* w, const char* name) {
    return w->objectName() == QLatin1String(name) || w->inherits(name);
}

// Runs `act` on the next modal dialog whose object name or class is `name`. If none appears within ten
// seconds, the test fails and whatever modal window is up is closed, so a test never hangs.
inline void whenModal(const char* name, std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, name, act = std::move(act)] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && isNamed(w, name) && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(w);
            return;
        }
        if (++*tries < 1000) return;
        timer->stop();
        timer->deleteLater();
        ADD_FAILURE() << "no modal window " << name << " appeared";
        if (auto* d = qobject_cast<QDialog*>(w)) d->done(QDialog::Rejected);
    });
    timer->start(10);
}

// Lets the event loop run until `done` holds or the time is up; true when it holds. Timers of a loaded
// machine (the sanitizer build) can be slow, so tests wait for a state, not for a fixed time.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    for (int waited = 0; !done(); waited += 10) {
        if (waited >= timeoutMs) return false;
        QTest::qWait(10);
    }
    return true;
}

inline void clickButton(QWidget* dialog, const QString& objectName) {
    if (auto* b = dialog->findChild<QPushButton*>(objectName)) b->click();
}

// What else the player does while conversations are clicked through: closes the hall of fame,
// answers 是 to every question, and counts the conversations that were shown.
struct Answering {
    bool closeHallOfFame = false;
    bool sayYes = false;
    int* conversationsSeen = nullptr;
};

// Clicks through every conversation that comes up while `during` runs.
template <class F> void answeringConversations(F during, Answering also = {}) {
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, [also] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<ui::ConversationDialog*>(w)) {
            if (also.conversationsSeen && d->isVisible()) ++*also.conversationsSeen;
            d->advance();
        }
        if (auto* d = qobject_cast<ui::HallOfFameDialog*>(w); d && also.closeHallOfFame) d->accept();
        if (auto* q = qobject_cast<ui::YesNoDialog*>(w); q && also.sayYes)
            clickButton(q, QStringLiteral("Command1_0"));
    });
    clicker.start(5);
    during();
}

} // namespace xl::test
