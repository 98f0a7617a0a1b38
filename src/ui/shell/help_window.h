#pragma once
// fGMHelp, the in-game manual: a list of five topics; a topic's page scrolls in the page area and
// "<<返回" goes back to the list. It does not block the game.

#include "core/game.h"

#include <QWidget>

#include <array>

class QPushButton;
class QScrollBar;

namespace xl::ui {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(Game& game, QWidget* parent = nullptr);

    // What a click on a topic link and on "<<返回" do; public so a test can page through the topics.
    void showTopic(int topic);
    void backToTopics();
    // The topic whose page is shown, −1 on the topic list.
    int shownTopic() const { return shown_; }
    QWidget* page(int topic) const { return pages_[static_cast<std::size_t>(topic)]; }
    QWidget* pageArea() const { return area_; }
    QScrollBar* scrollBar() const { return scroll_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPage(int topic);
    void scrollTo(int value);

    QWidget* area_ = nullptr;   // Picture1
    QWidget* topics_ = nullptr; // the topic links
    std::array<QWidget*, 5> pages_{};
    QScrollBar* scroll_ = nullptr; // VScroll1
    QPushButton* back_ = nullptr;  // Command1
    int shown_ = -1;
    bool placed_ = false;
};

} // namespace xl::ui
