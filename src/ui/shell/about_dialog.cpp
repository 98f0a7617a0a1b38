/*
 * Builds the about box: the title picture, the version line, the publisher's address as a
 * clickable label, a failure line with its height reserved, and two buttons. The link, through the
 * event filter, and the site button both call openWebPage. openWebPage hands the address to the
 * replaceable opener, or to QDesktopServices when none is set. Then it writes or clears the
 * failure line according to the result.
 */
#include "ui/shell/about_dialog.h"

#include "ui/assets.h"
#include "ui/shell/help_pages.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

// A function-local static shared by every about box; it stays empty until setUrlOpener is called,
// and empty means the default path.
AboutDialog::UrlOpener& urlOpener() {
    static AboutDialog::UrlOpener opener;
    return opener;
}

QString publisherAddress() {
    // The address is a string_view, so its length is passed explicitly instead of relying on a
    // terminating null.
    return QString::fromUtf8(kPublisherWebAddress.data(),
                             static_cast<qsizetype>(kPublisherWebAddress.size()));
}

} // namespace

void AboutDialog::setUrlOpener(UrlOpener opener) {
    // Moving in an empty function clears the opener, and openWebPage then goes back to
    // QDesktopServices.
    urlOpener() = std::move(opener);
}

AboutDialog::AboutDialog(Game& game, QWidget* parent) : ModalDialog(game, parent) {
    setObjectName(QStringLiteral("fMainAbout"));
    setWindowTitle(QString::fromStdString(game.state.titleText));

    auto* title = new QLabel(this);
    title->setAlignment(Qt::AlignCenter);
    title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A missing picture leaves the label blank; otherwise the picture is scaled to fit 392×280
    // with its aspect ratio kept.
    if (const QPixmap p = picture(QStringLiteral("Graphic/Title.bmp")); !p.isNull())
        title->setPixmap(p.scaled(392, 280, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    auto* version = new QLabel(QStringLiteral("简体中文版　青柚软件　　版本 ") +
                                   QString::fromStdString(game.state.versionText),
                               this);
    version->setObjectName(QStringLiteral("Label1_0"));
    version->setAlignment(Qt::AlignCenter);

    auto* link = new QLabel(publisherAddress(), this);
    link->setObjectName(QStringLiteral("Label1_2"));
    link->setAlignment(Qt::AlignCenter);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(QStringLiteral("color:#1e3c8c;text-decoration:underline;"));
    // The dialog's eventFilter now sees the link's events and turns a left click on it into
    // openWebPage.
    link->installEventFilter(this);

    failure_ = new QLabel(this);
    failure_->setObjectName(QStringLiteral("Label2"));
    failure_->setAlignment(Qt::AlignCenter);
    failure_->setStyleSheet(QStringLiteral("color:#b8343a;"));
    // Its line is kept free, so the box keeps its size when the line appears.
    failure_->setFixedHeight(failure_->fontMetrics().height() + 2);

    auto* site = new QPushButton(QStringLiteral("去青柚软件的网站"), this);
    site->setObjectName(QStringLiteral("Command1"));
    connect(site, &QPushButton::clicked, this, &AboutDialog::openWebPage);
    // The box needs a way to close besides the web page's button.
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("Command2"));
    // As the default button, it is the one Enter presses.
    ok->setDefault(true);
    ok->setMinimumWidth(88);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(site);
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);
    layout->addWidget(title);
    layout->addWidget(version);
    layout->addWidget(link);
    layout->addWidget(failure_);
    layout->addSpacing(4);
    layout->addLayout(buttons);
}

void AboutDialog::openWebPage() {
    const QUrl url(publisherAddress());
    const UrlOpener& opener = urlOpener();
    // An empty opener means QDesktopServices; either one reports whether the address was handed
    // over.
    const bool opened = opener ? opener(url) : QDesktopServices::openUrl(url);
    // Success clears the line, so a later successful attempt removes an earlier failure message.
    failure_->setText(opened ? QString()
                             : QStringLiteral("无法打开网页浏览器，请在浏览器中输入上面的网址。"));
}

QString AboutDialog::failureLine() const {
    return failure_->text();
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    // A left-button release reaching this filter opens the page and is consumed; the link is the
    // object this constructor watches.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openWebPage();
        return true;
    }
    // Every other event goes on to the base class's filter.
    return ModalDialog::eventFilter(watched, event);
}

} // namespace xl::ui
