/*
 * Builds the alpha or the beta meeting window over a MeetingWindow model. The id picks the object
 * name, the prompt, the first column head and how many rows show before scrolling (8 or 10). Row
 * texts are written once. Each press sends the row to the model, and refresh() rereads the
 * caption, the room panel and the highlight from it. Proceed and stop both ask the model, which
 * alone decides whether the dialog closes.
 */
#include "ui/dev/meeting_dialog.h"

#include "ui/dev/dev_widgets.h"
#include "ui/dev/room_panel.h"
#include "ui/tool/image_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace xl::ui {

MeetingDialog::MeetingDialog(Game& game, WindowId id, MeetingWindow& model, QWidget* parent)
    : ModalDialog(game, parent), model_(&model) {
    const bool alpha = id == WindowId::Alpha;
    setObjectName(alpha ? QStringLiteral("fGMalpha") : QStringLiteral("fGMbeta"));

    panel_ = new RoomPanel(this);
    const std::vector<RowList::Column> columns = {
        {4, 110}, {118, 40, Qt::AlignRight}, {162, 86, Qt::AlignRight}};
    list_ = new RowList(columns);
    list_->setObjectName(QStringLiteral("ChoiceList"));
    const auto& rows = model_->rows();
    list_->setRowCount(static_cast<int>(rows.size()));
    // Texts are written only here; refresh() later moves only the highlight.
    for (int r = 0; r < list_->rowCount(); ++r) {
        const MeetingWindow::Row& row = rows[static_cast<std::size_t>(r)];
        list_->setText(r, 0, qs(row.name));
        list_->setText(r, 1, qs(row.work));
        list_->setText(r, 2, qs(row.price));
    }
    list_->setKeyboardSelection(true);
    connect(list_, &RowList::rowPressed, this, &MeetingDialog::chooseRow);
    // A double click selects the row first, so proceed() acts on the row just clicked; for
    // example, a double click on row 3 proceeds with row 3.
    connect(list_, &RowList::rowDoubleClicked, this, [this](int row) {
        chooseRow(row);
        proceed();
    });

    auto* proceedButton = new ImageButton(QStringLiteral("继续开发 >>"), this);
    proceedButton->setObjectName(QStringLiteral("ButtonProceed"));
    auto* stopButton = new ImageButton(QStringLiteral("终止开发"), this);
    stopButton->setObjectName(QStringLiteral("ButtonStop"));
    connect(proceedButton, &ImageButton::clicked, this, &MeetingDialog::proceed);
    connect(stopButton, &ImageButton::clicked, this, &MeetingDialog::stop);

    auto* prompt = new QLabel(alpha ? QStringLiteral("请从候选的游戏内容中选择一个。")
                                    : QStringLiteral("请选择游戏的类型。"),
                              this);
    prompt->setStyleSheet(QStringLiteral("color:#503c20;font-weight:bold;"));
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(prompt);
    right->addWidget(columnHeads(columns,
                                 {alpha ? QStringLiteral("游戏内容") : QStringLiteral("游戏类型"),
                                  QStringLiteral("开发量"), QStringLiteral("费用")},
                                 this));
    // Alpha shows 8 rows before scrolling, beta shows 10.
    right->addWidget(scrollingList(list_, alpha ? 8 : 10, this));
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(stopButton);
    buttons->addWidget(proceedButton);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->addWidget(panel_, 0, Qt::AlignTop);
    layout->addSpacing(10);
    layout->addLayout(right);
    refresh();
}

void MeetingDialog::chooseRow(int row) {
    model_->select(row);
    refresh();
}

// If the model refuses, the dialog stays open and refresh() shows whatever the model changed, such
// as its caption.
void MeetingDialog::proceed() {
    if (model_->proceed()) {
        accept();
        return;
    }
    refresh();
}

// Works like proceed(): the dialog closes only when the model's stop() returns true.
void MeetingDialog::stop() {
    if (model_->stop()) {
        accept();
        return;
    }
    refresh();
}

// The selection lives in the model; the list only mirrors selectedRow().
void MeetingDialog::refresh() {
    setWindowTitle(qs(model_->caption()));
    panel_->showRoom(model_->roomView());
    list_->setHighlight(model_->selectedRow());
}

} // namespace xl::ui
