#pragma once
// fGMRank100, the top-100 chart: the market list in chart order with copies sold and company, the
// company's own titles in red. It follows the game on its 100 ms timer.

#include "core/game.h"
#include "ui/list_window.h"

#include <QWidget>

namespace xl::ui {

// The hundred numbered rows, 15 pixels apart.
class ChartRows : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 100;
    struct Row {
        QString name, sold, company;
        bool own = false;
    };
    explicit ChartRows(QWidget* parent = nullptr);
    void setRows(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return rows_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<Row> rows_;
};

class SalesChartWindow : public ListWindow {
    Q_OBJECT
public:
    explicit SalesChartWindow(Game& game, QWidget* parent = nullptr);

    void refresh() override;
    ChartRows* rows() const { return rows_; }

private:
    Game& game_;
    ChartRows* rows_ = nullptr;
};

} // namespace xl::ui
