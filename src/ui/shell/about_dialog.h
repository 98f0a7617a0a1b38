#pragma once
// fMainAbout: the title picture, the version and the way to the publisher's web page in the system's
// browser. When no browser takes the address the box says so in one line.

#include "ui/modal_dialog.h"

#include <QUrl>

#include <functional>

class QLabel;

namespace xl::ui {

class AboutDialog : public ModalDialog {
    Q_OBJECT
public:
    explicit AboutDialog(Game& game, QWidget* parent = nullptr);

    // What the link and "去青柚软件的网站" do.
    void openWebPage();
    // The line shown when the page could not be opened; empty until then.
    QString failureLine() const;

    // How a web address reaches the browser: QDesktopServices by default; true when it was handed over.
    using UrlOpener = std::function<bool(const QUrl&)>;
    // Replaces it (nullptr restores the default); tests never start a real browser.
    static void setUrlOpener(UrlOpener opener);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* failure_ = nullptr;
};

} // namespace xl::ui
