#pragma once
// fGMZisha, the company's released titles, newest first: a click on a name selects the title the
// other windows act on, a double click opens its sales window, a click on its stock reships it.

#include "dev/own_titles.h"
#include "ui/list_window.h"

namespace xl::ui {

class RowList;

class OwnTitlesWindow : public ListWindow {
    Q_OBJECT
public:
    explicit OwnTitlesWindow(Game& game, QWidget* parent = nullptr);

    void refresh() override;
    RowList* list() const { return list_; }
    const OwnTitlesModel& model() const { return model_; }
    // A press at x inside a row: the stock column reships, the rest selects.
    void pressRow(int row, int x);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Game& game_;
    OwnTitlesModel model_;
    RowList* list_ = nullptr;
};

} // namespace xl::ui
