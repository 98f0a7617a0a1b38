/*
 * Two modal dialogs that act as views over their models. LicenceDialog fills its console table
 * once from the model's rows. On each row press it passes the selection to the model, then redraws
 * the highlight, the secretary's speech, the bits label and the console picture from what the
 * model reports. Negotiation is left to the model, and the dialog accepts only when the model
 * answers Negotiating. ConsoleLaunchDialog reads its sheet and text from the model once, and 关闭
 * tells the model to close before the dialog accepts.
 */
#include "ui/company/licence_dialogs.h"

#include "core/asset_names.h"
#include "ui/dev/dev_widgets.h"
#include "ui/shadow_label.h"
#include "ui/staff/person_widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

// This is the height of the scrolling list in rows; more consoles scroll.
constexpr int kVisibleRows = 8;

// Name, licence, consoles in use, maker.
const std::vector<RowList::Column> kColumns = {
    {4, 112},
    {120, 30, Qt::AlignCenter},
    {154, 66, Qt::AlignRight},
    {228, 74},
};

} // namespace

LicenceDialog::LicenceDialog(Game& game, LicenceWindowModel& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMHLicense"));
    setWindowTitle(QStringLiteral("获得硬件开发许可"));

    // The maker column here is 74 wide, against 80 in the console info window.
    list_ = new RowList(kColumns);
    list_->setObjectName(QStringLiteral("ConsoleList"));
    list_->setKeyboardSelection(true);
    // The rows are read once. Nothing in this dialog rewrites the table while it is open.
    const std::vector<ConsoleListRow>& rows = model_.rows();
    list_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < list_->rowCount(); ++r) {
        const ConsoleListRow& row = rows[static_cast<std::size_t>(r)];
        list_->setText(r, 0, qs(row.name));
        list_->setText(r, 1, qs(row.licence), row.licence == "有" ? QColor(0, 0, 200) : QColor(160, 0, 0));
        list_->setText(r, 2, qs(row.installedBase));
        list_->setText(r, 3, qs(row.maker));
    }
    QWidget* heads = columnHeads(kColumns,
                                 {QStringLiteral("游戏机"), QStringLiteral("许可"),
                                  QStringLiteral("普及台数"), QStringLiteral("制造商")},
                                 this);
    connect(list_, &RowList::rowPressed, this, &LicenceDialog::selectRow);
    // A double click selects the row first, so the model negotiates for the console that was
    // clicked rather than the earlier selection.
    connect(list_, &RowList::rowDoubleClicked, this, [this](int row) {
        selectRow(row);
        negotiate();
    });

    picture_ = consolePictureLabel(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    bits_ = new QLabel(this);
    bits_->setObjectName(QStringLiteral("Label4"));
    bits_->setAlignment(Qt::AlignCenter);
    // speechBox sets speech_ through its first argument. showSelected relies on speech_ being
    // non-null afterwards.
    QFrame* box = speechBox(speech_, 240, assets::kPortraitHeight + 4, this);

    auto* negotiateButton = new QPushButton(QStringLiteral("开发许可交涉"), this);
    negotiateButton->setObjectName(QStringLiteral("Command1"));
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    connect(negotiateButton, &QPushButton::clicked, this, &LicenceDialog::negotiate);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // With no rows there is nothing to negotiate for. The button starts disabled, and nothing here
    // enables it later.
    negotiateButton->setEnabled(!rows.empty());

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(heads);
    left->addWidget(scrollingList(list_, kVisibleRows, this));
    left->addStretch();
    auto* console = new QVBoxLayout;
    console->addWidget(picture_, 0, Qt::AlignHCenter);
    console->addWidget(bits_);
    console->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addSpacing(8);
    top->addLayout(console);

    auto* talk = new QHBoxLayout;
    talk->addWidget(secretaryFace(game.state, this));
    talk->addWidget(box);
    talk->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(negotiateButton);
    buttons->addWidget(cancel);
    talk->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(talk);

    // This call comes last because it writes to every widget built above. It shows whatever row
    // the model already had selected.
    showSelected();
    list_->setFocus();
}

QString LicenceDialog::speech() const {
    return speech_->text();
}

QString LicenceDialog::bits() const {
    return bits_->text();
}

// The view redraws from the model's selection rather than from row. If the model keeps a different
// selection, that is what is shown.
void LicenceDialog::selectRow(int row) {
    model_.selectRow(row);
    showSelected();
}

void LicenceDialog::showSelected() {
    list_->setHighlight(model_.selectedRow());
    speech_->setText(qs(model_.speech()));
    bits_->setText(qs(model_.bits()));
    showConsolePicture(picture_, model_.picture());
}

void LicenceDialog::negotiate() {
    // Any other outcome leaves the window open.
    if (model_.negotiate() == LicenceWindowModel::Outcome::Negotiating) accept();
}

ConsoleLaunchDialog::ConsoleLaunchDialog(Game& game, ConsoleLaunchWindowModel& model, QWidget* parent)
    : ModalDialog(game, parent), model_(&model) {
    setObjectName(QStringLiteral("fGMHardHatubai"));
    setWindowTitle(QStringLiteral("新游戏机发售"));
    // The launch view only reads the model, so it works through a const reference until 关闭.
    const ConsoleLaunchWindowModel& m = *model_;

    auto* heading = new QLabel(QStringLiteral("新的游戏机发售了！"), this);
    heading->setStyleSheet(QStringLiteral("color:#b8343a;font-weight:bold;"));
    auto* picture = consolePictureLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    showConsolePicture(picture, m.picture());

    auto* sheet = new QGridLayout;
    sheet->setHorizontalSpacing(8);
    sheet->setVerticalSpacing(3);
    // Each sheet row has a caption in column 0 and a named value field in column 1 that holds the
    // model's text.
    auto addRow = [&](int row, const QString& caption, const std::string& text, const QString& name) {
        sheet->addWidget(new QLabel(caption, this), row, 0);
        QLabel* value = valueField(this);
        value->setObjectName(name);
        value->setText(qs(text));
        value->setMinimumWidth(130);
        sheet->addWidget(value, row, 1);
    };
    addRow(0, QStringLiteral("游戏机"), m.name(), QStringLiteral("LabelName"));
    addRow(1, QStringLiteral("出版商"), m.maker(), QStringLiteral("LabelMaker"));
    addRow(2, QStringLiteral("许可费"), m.fee(), QStringLiteral("LabelFee"));
    addRow(3, QStringLiteral("性能"), m.bits(), QStringLiteral("LabelBits"));

    ShadowLabel* text = nullptr;
    // speechBox fills text through its first argument, so text is non-null by the next line.
    QFrame* box = speechBox(text, 330, 64, this);
    text->setText(qs(m.launchText()));

    auto* closeButton = new QPushButton(QStringLiteral("关闭"), this);
    closeButton->setObjectName(QStringLiteral("Command1"));
    // As the default button, 关闭 is also pressed by Enter.
    closeButton->setDefault(true);
    closeButton->setMinimumWidth(88);
    connect(closeButton, &QPushButton::clicked, this, &ConsoleLaunchDialog::pressClose);

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(6);
    top->addLayout(sheet);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(heading);
    layout->addLayout(top);
    layout->addWidget(box);
    layout->addWidget(closeButton, 0, Qt::AlignHCenter);
}

void ConsoleLaunchDialog::pressClose() {
    // The model is told first, so its close has run before the dialog's exec returns.
    model_->close();
    accept();
}

} // namespace xl::ui
