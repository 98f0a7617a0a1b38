/*
 * Builds the help window: a heading with the title and version, a fixed-size page area with a
 * vertical scroll bar beside it, and a back button. The topic list and all five pages are built
 * once, up front, as children of the page area, and the pages start hidden. The area has no layout
 * and no scroll area: showTopic shows one page at (0,0) and sets the scroll maximum to the page's
 * overflow. scrollTo then moves that page upward by the scroll value. Clicks on topic links and
 * the wheel over the area both arrive through eventFilter.
 */
#include "ui/shell/help_window.h"

#include "ui/assets.h"
#include "ui/modal_dialog.h"
#include "ui/shell/help_pages.h"
#include "ui/window_places.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace xl::ui {

namespace {

// The page area's fixed size: every page is at least this tall, and one scroll page step equals
// its height.
constexpr QSize kAreaSize(470, 330);
// Pixels moved by one click on a scroll arrow.
constexpr int kScrollStep = 15;

// A string_view need not end in a null, so its size is passed explicitly.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QLabel* wrapped(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

// Makes the widget for one block, parented to the page. Heading, Section, Topic and Arrow are all
// wrapped labels that differ only in style and alignment.
QWidget* blockWidget(const HelpBlock& b, QWidget* parent) {
    using K = HelpBlock::Kind;
    switch (b.kind) {
    case K::Heading: {
        QLabel* l = wrapped(qs(b.text), parent);
        l->setStyleSheet(QStringLiteral("font-size:13pt;font-weight:bold;color:#1e3c8c;"
                                        "border-bottom:2px solid #1e3c8c;padding-bottom:3px;"));
        return l;
    }
    case K::Section: {
        QLabel* l = wrapped(qs(b.text), parent);
        l->setStyleSheet(
            QStringLiteral("font-weight:bold;background:#ece3c8;color:#3c2c10;padding:3px 6px;"));
        return l;
    }
    case K::Topic: {
        QLabel* l = wrapped(qs(b.text), parent);
        l->setStyleSheet(QStringLiteral("font-weight:bold;color:#8a3412;"));
        return l;
    }
    case K::Text:
        return wrapped(qs(b.text), parent);
    case K::Arrow: {
        QLabel* l = wrapped(qs(b.text), parent);
        l->setAlignment(Qt::AlignHCenter);
        l->setStyleSheet(QStringLiteral("font-weight:bold;color:#8a3412;"));
        return l;
    }
    case K::WebAddress: {
        // A read-only line edit lets the player select and copy the address but not change it.
        auto* e = new QLineEdit(qs(b.text), parent);
        e->setObjectName(QStringLiteral("Text1"));
        e->setReadOnly(true);
        return e;
    }
    case K::Picture: {
        auto* l = new QLabel(parent);
        l->setAlignment(Qt::AlignHCenter);
        // When the picture is missing, the label stays empty and the page still builds.
        if (const QPixmap title = picture(QStringLiteral("Graphic/Title.bmp")); !title.isNull())
            l->setPixmap(title.scaled(280, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return l;
    }
    }
    // Reached only by a kind value outside the enum; an empty widget keeps the page buildable.
    return new QWidget(parent);
}

} // namespace

HelpWindow::HelpWindow(Game& game, QWidget* parent) : QWidget(parent) {
    // A tool window of the main window, as the guide is: it stays above the game when the player
    // clicks back into it, and goes with the main window.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("帮助"));

    auto* title = new QLabel(QString::fromStdString(game.state.titleText), this);
    title->setObjectName(QStringLiteral("Label1_0"));
    title->setStyleSheet(QStringLiteral("font-size:16pt;font-weight:bold;color:#1e3c8c;"));
    auto* version =
        new QLabel(QStringLiteral("Version ") + QString::fromStdString(game.state.versionText), this);
    version->setObjectName(QStringLiteral("Label1_1"));
    auto* heading = new QHBoxLayout;
    heading->addWidget(title);
    heading->addStretch();
    heading->addWidget(version, 0, Qt::AlignBottom);

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    frameLayout->setSpacing(0);
    area_ = new QWidget(frame);
    area_->setObjectName(QStringLiteral("Picture1"));
    // A fixed size means the pages' heights and the scroll maximum are always worked out against
    // the same 330 pixels.
    area_->setFixedSize(kAreaSize);
    area_->setAutoFillBackground(true);
    QPalette pal = area_->palette();
    pal.setColor(QPalette::Window, QColor(0xfb, 0xf8, 0xee));
    area_->setPalette(pal);
    // Lets eventFilter pass the wheel over the page area to the scroll bar.
    area_->installEventFilter(this);
    scroll_ = new QScrollBar(Qt::Vertical, frame);
    scroll_->setObjectName(QStringLiteral("VScroll1"));
    scroll_->setFixedHeight(kAreaSize.height());
    // No range until a topic is shown; the topic list fits the area and does not scroll.
    scroll_->setRange(0, 0);
    scroll_->setSingleStep(kScrollStep);
    // Clicking the scroll bar's track moves by one whole screen of the area.
    scroll_->setPageStep(kAreaSize.height());
    // scrollTo only sets the page's position, so a value that arrives through both signals places
    // the page in the same spot.
    connect(scroll_, &QScrollBar::valueChanged, this, &HelpWindow::scrollTo);
    connect(scroll_, &QScrollBar::sliderMoved, this, &HelpWindow::scrollTo);
    frameLayout->addWidget(area_);
    frameLayout->addWidget(scroll_);

    // The topic list fills the area from its top-left corner and is shown and hidden by showTopic
    // and backToTopics.
    topics_ = new QWidget(area_);
    auto* list = new QVBoxLayout(topics_);
    list->setContentsMargins(24, 20, 24, 20);
    list->setSpacing(14);
    auto* intro = new QLabel(QStringLiteral("目录"), topics_);
    intro->setStyleSheet(QStringLiteral("font-size:13pt;font-weight:bold;color:#1e3c8c;"));
    list->addWidget(intro);
    for (int i = 0; i < kHelpPageCount; ++i) {
        auto* link = new QLabel(qs(helpPages()[static_cast<std::size_t>(i)].link), topics_);
        link->setObjectName(QStringLiteral("Label2_%1").arg(i));
        // eventFilter reads this property to know which page a click asks for; widgets without it
        // are left alone.
        link->setProperty("topic", i);
        link->setCursor(Qt::PointingHandCursor);
        link->setStyleSheet(QStringLiteral("QLabel{font-size:11pt;color:#1e3c8c;}"
                                           "QLabel:hover{color:#c0301c;text-decoration:underline;}"));
        link->installEventFilter(this);
        list->addWidget(link, 0, Qt::AlignLeft);
    }
    list->addStretch();
    // The area has no layout, so the list's geometry is set by hand.
    topics_->setGeometry(QRect(QPoint(0, 0), kAreaSize));

    // Every page is built here, so page(topic) can later index the array for any topic from 0 to
    // 4.
    for (int i = 0; i < kHelpPageCount; ++i) pages_[static_cast<std::size_t>(i)] = buildPage(i);

    back_ = new QPushButton(QStringLiteral("<<返回"), this);
    back_->setObjectName(QStringLiteral("Command1"));
    connect(back_, &QPushButton::clicked, this, &HelpWindow::backToTopics);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 12);
    root->setSpacing(8);
    root->addLayout(heading);
    root->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addStretch();
    root->addLayout(buttons);
    // The window takes its layout's size and the player cannot resize it.
    root->setSizeConstraint(QLayout::SetFixedSize);

    // The window opens on the topic list, with the back button disabled.
    backToTopics();
}

QWidget* HelpWindow::buildPage(int topic) {
    // The page is a direct child of the area, which has no layout; it is placed with move and
    // never stretched.
    auto* page = new QWidget(area_);
    page->setObjectName(QStringLiteral("Page%1").arg(topic));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(14, 12, 14, 16);
    layout->setSpacing(6);
    for (const HelpBlock& b : helpPages()[static_cast<std::size_t>(topic)].blocks) {
        QWidget* w = blockWidget(b, page);
        // A new part or subject stands a little apart from the paragraph above it.
        if (b.kind == HelpBlock::Kind::Section || b.kind == HelpBlock::Kind::Topic) layout->addSpacing(6);
        layout->addWidget(w);
    }
    const int width = kAreaSize.width();
    page->setFixedWidth(width);
    // The headings' fonts come from their style sheets: measure once they apply.
    page->ensurePolished();
    // heightForWidth accounts for the wrapped labels at 470 pixels; it can return -1 when the
    // layout gives no such height, and the max with sizeHint covers that case.
    const int height = std::max(page->heightForWidth(width), page->sizeHint().height());
    // Never shorter than the area, so the scroll maximum is never negative: a page 900 pixels tall
    // gives a maximum of 900 − 330 = 570.
    page->setFixedHeight(std::max(height, kAreaSize.height()));
    page->move(0, 0);
    page->hide();
    return page;
}

void HelpWindow::showTopic(int topic) {
    // A topic out of range is ignored; whatever is shown stays.
    if (topic < 0 || topic >= kHelpPageCount) return;
    for (QWidget* p : pages_) p->hide();
    topics_->hide();
    shown_ = topic;
    QWidget* p = page(topic);
    // The page is moved back to the top before it is shown, because an earlier scroll left it
    // moved up.
    p->move(0, 0);
    p->show();
    // The value goes to 0 before the maximum changes, so a smaller maximum never clamps an old
    // value onto the new page; a page exactly 330 pixels tall gets a maximum of 0.
    scroll_->setValue(0);
    scroll_->setMaximum(p->height() - area_->height());
    back_->setEnabled(true);
}

void HelpWindow::backToTopics() {
    for (QWidget* p : pages_) p->hide();
    // shown_ becomes -1 before setValue, so the scrollTo that setValue may trigger moves no page.
    shown_ = -1;
    scroll_->setValue(0);
    scroll_->setMaximum(0);
    topics_->show();
    back_->setEnabled(false);
}

void HelpWindow::scrollTo(int value) {
    // The page moves up by the value: at 120 its top is at y = −120, and its rows 120 to 449 fill
    // the area.
    if (shown_ >= 0) page(shown_)->move(0, -value);
}

void HelpWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (placed_) return;
    // placed_ is set before the checks below, so a window first shown while the main window is
    // hidden or minimized keeps Qt's placement from then on.
    placed_ = true;
    // Opens over the middle of the main window; afterwards it stays where the player puts it.
    const QWidget* main = ModalDialog::mainWindow();
    if (!main || !main->isVisible() || main->isMinimized()) return;
    // Centres this window's frame on the main window's frame centre, keeping its own frame size.
    QRect frame(main->frameGeometry().center() -
                    QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2),
                frameGeometry().size());
    // Wholly on the screen, even beside a main window near its edge.
    if (const QScreen* screen = main->screen()) {
        const QRect avail = screen->availableGeometry();
        frame.moveTopLeft(insideRect(frame, avail));
    }
    move(frame.topLeft());
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The wheel event is given to the scroll bar, which changes its value and, through its
    // signals, scrolls the page; returning true stops the area from handling it as well.
    if (watched == area_ && event->type() == QEvent::Wheel) {
        // The wheel over the page scrolls it, as the scroll bar beside it does.
        QCoreApplication::sendEvent(scroll_, event);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // Only the topic links carry this property, so a release on any other watched object falls
        // through.
        const QVariant topic = watched->property("topic");
        auto* me = static_cast<QMouseEvent*>(event);
        if (topic.isValid() && me->button() == Qt::LeftButton) {
            // Opens the page whose index the link stored when the list was built.
            showTopic(topic.toInt());
            return true;
        }
    }
    // Every other event goes on to QWidget's filter.
    return QWidget::eventFilter(watched, event);
}

} // namespace xl::ui
