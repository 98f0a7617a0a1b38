#pragma once
// fGMZishaKW, 游戏详情: the selected title's release date, copies sold, stock, console, award and
// hall-of-fame standing, and a bar graph of its sales in the last twelve weeks. It follows the
// selection on its 100 ms timer.

#include "core/game.h"
#include "dev/own_titles.h"

#include <QTimer>
#include <QWidget>

class QLabel;

namespace xl::ui {

class ImageButton;

// Twelve bars, oldest week at the left, on the scale the largest week asks for.
class SalesGraph : public QWidget {
    Q_OBJECT
public:
    explicit SalesGraph(QWidget* parent = nullptr);
    void setSheet(const TitleSalesSheet& sheet);
    // Height in pixels of bar i (0..11) above the base line.
    int barHeight(int i) const;
    QSize sizeHint() const override { return {250, 100}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TitleSalesSheet sheet_;
};

class TitleSalesWindow : public QWidget {
    Q_OBJECT
public:
    explicit TitleSalesWindow(Game& game, QWidget* parent = nullptr);

    void refresh(); // one timer tick; public for tests
    const TitleSalesSheet& sheet() const { return sheet_; }
    SalesGraph* graph() const { return graph_; }

private:
    Game& game_;
    QTimer timer_;
    TitleSalesSheet sheet_;
    QLabel* name_ = nullptr;
    QLabel* date_ = nullptr;
    QLabel* sold_ = nullptr;
    QLabel* stock_ = nullptr;
    QLabel* console_ = nullptr;
    QLabel* consolePicture_ = nullptr;
    QLabel* award_ = nullptr;
    QLabel* awardBadge_ = nullptr;
    QLabel* fame_ = nullptr;
    QLabel* fameBadge_ = nullptr;
    SalesGraph* graph_ = nullptr;
    ImageButton* reship_ = nullptr;
};

} // namespace xl::ui
