#pragma once
// Drives modal dialogs from a test: queued actions run against whatever dialog is up when the
// nested event loop of exec() reaches them.

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace xl::test {

// Runs `act` on the next modal dialog to appear (checked every 10 ms, for up to two seconds).
inline void whenModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act = std::move(act)] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w && ++*tries < 200) return;
        timer->stop();
        timer->deleteLater();
        if (w) act(w);
    });
    timer->start(10);
}

inline void clickButton(QWidget* dialog, const QString& objectName) {
    if (auto* b = dialog->findChild<QPushButton*>(objectName)) b->click();
}

} // namespace xl::test
