#pragma once
// The choosers of a derived game: the hall-of-fame title a sequel continues (fGMZokuhen) and the
// manga a game is made from (fGMManga).

#include "dev/series.h"
#include "ui/modal_dialog.h"

#include <array>

class QLabel;
class QPushButton;

namespace xl::ui {

class RowList;

class SequelChooserDialog : public ModalDialog {
    Q_OBJECT
public:
    SequelChooserDialog(Game& game, SequelChooser& model, QWidget* parent = nullptr);

    RowList* list() const { return list_; }
    QPushButton* decideButton() const { return decide_; }
    void select(int row);
    void decide();

private:
    void showDetail();

    SequelChooser& model_;
    RowList* list_ = nullptr;
    QPushButton* decide_ = nullptr;
    QLabel* picture_ = nullptr;
    std::array<QLabel*, 4> names_{};  // console, target group, genre, theme
    std::array<QLabel*, 4> values_{}; // fun, originality, graphics, music
};

class MangaChooserDialog : public ModalDialog {
    Q_OBJECT
public:
    MangaChooserDialog(Game& game, MangaChooser& model, QWidget* parent = nullptr);

    RowList* list() const { return list_; }
    void select(int row);
    void negotiate();

private:
    MangaChooser& model_;
    RowList* list_ = nullptr;
    std::array<QLabel*, 5> details_{}; // title, popularity, fee, author, publisher
};

} // namespace xl::ui
