/*
 * Builds a modal window with the model's candidates on the left, each with level, five abilities
 * and contract fee, and the picked candidate's details in a PersonPanel on the right. Every
 * selection, whether by click, arrow key or double click, goes through pickRow. pickRow hands the
 * row to the model, then reads the model's picked row and person back, so the highlight and the
 * panel follow the model rather than the raw click. Hiring is also left to the model. The window
 * accepts only when the model reports Hired.
 */
#include "ui/staff/hiring_dialog.h"

#include "office/skill_lines.h"
#include "ui/command_row.h"
#include "ui/staff/person_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace xl::ui {

HiringDialog::HiringDialog(Game& game, HiringWindowModel& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMSKoyou"));
    setWindowTitle(QString::fromStdString(model_.caption()));
    const FeeList candidates = feeList(game.state, model_.candidates(), this);
    QWidget* heads = candidates.heads;
    list_ = candidates.rows;
    list_->setObjectName(QStringLiteral("CandidateList"));
    QScrollArea* listArea = feeListArea(list_, this);
    listArea->setObjectName(QStringLiteral("CandidateArea"));
    connect(list_, &RowList::rowPressed, this, &HiringDialog::pickRow);
    // A double click picks its row first, so hire() acts on the row under the mouse and not on the
    // one picked before.
    connect(list_, &RowList::rowDoubleClicked, this, [this](int row) {
        pickRow(row);
        hire();
    });

    // Details of the candidate picked.
    panel_ = new PersonPanel({.originality = QString::fromUtf8(PersonPanel::kOriginality)}, this);
    panel_->setFixedWidth(236);

    const CommandRow buttons = commandRow(this, QStringLiteral("雇用决定"));
    connect(buttons.action, &QPushButton::clicked, this, &HiringDialog::hire);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(heads);
    left->addWidget(listArea);
    layOutPersonPicker(this, left, panel_, buttons.layout);

    // Picking row 0 here fills the panel before the window first shows. If the model reports no
    // picked person, showPicked leaves the panel as it is.
    pickRow(0);
    // The arrow keys move through the candidates from the start.
    list_->setFocus();
}

void HiringDialog::pickRow(int row) {
    model_.pickRow(row);
    // The highlight comes from the model's row, not from the argument, so a row the model adjusts
    // or refuses is shown as the model holds it.
    list_->setHighlight(model_.pickedRow());
    showPicked();
}

void HiringDialog::showPicked() {
    const int person = model_.picked();
    // A negative person means nothing is picked, and the panel keeps whatever it showed last.
    if (person < 0) return;
    panel_->setView(personView(game_.state, person));
}

void HiringDialog::hire() {
    if (model_.hire() == HiringWindowModel::Outcome::Hired) accept();
}

} // namespace xl::ui
