/*
 * Builds the release and reshipment windows on top of their shipping models. ShippingDialog lays
 * out one value label per sheet key, adds +/− hold buttons and starts a timer that ticks the model
 * and redraws while the dialog is visible. A button press only tells the model which target and
 * direction are held; the values change on later ticks, and releasing clears the hold and redraws
 * at once. ReleaseDialog adds a title edit and asks the model to show media prices after its first
 * show. Both subclasses close only when their model's confirm succeeds, and cancel informs the
 * model before rejecting.
 */
#include "ui/dev/release_dialogs.h"

#include "ui/command_row.h"
#include "ui/dev/dev_widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

// Ties a sheet key to its caption and to the ShippingSheet string member that holds its text, so
// makeSheet and refresh walk the same table in the same order.
struct SheetLine {
    const char* key;
    const char* caption;
    std::string ShippingSheet::*value;
};

// The sheet below the price and the copies, in the order the window lists it.
const SheetLine kSheetLines[] = {
    {"medium", "载体名", &ShippingSheet::mediumName},
    {"mediumPrice", "载体价格", &ShippingSheet::mediumPrice},
    {"packaging", "包装费", &ShippingSheet::packaging},
    {"unitCost", "合计花费 每份", &ShippingSheet::unitCost},
    {"totalCost", "合计费用", &ShippingSheet::totalCost},
    {"retailer", "零售店的份额", &ShippingSheet::retailerShare},
    {"shipping", "运输公司的份额", &ShippingSheet::shippingShare},
    {"profit", "每份利润", &ShippingSheet::profitPerCopy},
    {"revenue", "全部售出", &ShippingSheet::revenueAll},
};

// Capitalises the key's first character and prefixes "Label", so "unitCost" becomes
// "LabelUnitCost"; the key must not be empty, because k[0] is indexed directly.
QString objectNameOf(const char* key) {
    QString k = QString::fromLatin1(key);
    k[0] = k[0].toUpper();
    return QStringLiteral("Label") + k;
}

} // namespace

ShippingDialog::ShippingDialog(Game& game, QWidget* parent) : ModalDialog(game, parent) {}

// The button never changes a value itself: pressed forwards target and direction to press, and
// released calls releaseButtons. NoFocus keeps it from taking keyboard focus away from the dialog.
QPushButton* ShippingDialog::holdButton(const QString& text, int target, int direction, const QString& name) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setFixedSize(24, 20);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::pressed, this, [this, target, direction] { press(target, direction); });
    connect(b, &QPushButton::released, this, &ShippingDialog::releaseButtons);
    return b;
}

// Stores the model first, because press, tick and refresh all dereference shipping_, so this must
// run before any of them. Row 0 is the heading; with an adjustable price the copies sit on row 2
// and the sheet on rows 3 to 11, otherwise on row 1 and rows 2 to 10.
QWidget* ShippingDialog::makeSheet(ShippingWindow* model) {
    shipping_ = model;
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    auto* head = new QLabel(QStringLiteral("== 游戏软件的收支表 =="), box);
    head->setObjectName(QStringLiteral("LabelHead"));
    head->setStyleSheet(QStringLiteral("font-weight:bold;color:#503c20;"));
    grid->addWidget(head, 0, 0, 1, 4);
    int row = 1;
    // Each label is stored in values_ under its key; refresh finds labels by the same key.
    auto addValue = [&](const char* key, const QString& caption) {
        grid->addWidget(new QLabel(caption, box), row, 0);
        QLabel* value = valueField(box);
        value->setMinimumWidth(130);
        value->setObjectName(objectNameOf(key));
        values_[key] = value;
        grid->addWidget(value, row, 1);
    };
    // Without an adjustable price no "price" label exists, so refresh's put("price") finds nothing
    // and does nothing.
    if (shipping_->priceAdjustable()) {
        addValue("price", QStringLiteral("游戏软件定价"));
        grid->addWidget(
            holdButton(QStringLiteral("－"), ShippingWindow::kHoldPrice, -1, QStringLiteral("PriceDown")),
            row, 2);
        grid->addWidget(
            holdButton(QStringLiteral("＋"), ShippingWindow::kHoldPrice, 1, QStringLiteral("PriceUp")), row,
            3);
        ++row;
    }
    addValue("amount", QStringLiteral("出货份数"));
    grid->addWidget(
        holdButton(QStringLiteral("－"), ShippingWindow::kHoldAmount, -1, QStringLiteral("AmountDown")), row,
        2);
    grid->addWidget(
        holdButton(QStringLiteral("＋"), ShippingWindow::kHoldAmount, 1, QStringLiteral("AmountUp")), row, 3);
    ++row;
    for (const SheetLine& line : kSheetLines) {
        addValue(line.key, QString::fromUtf8(line.caption));
        ++row;
    }
    picture_ = consolePictureLabel(box);
    showConsolePicture(picture_, shipping_->consolePicture());
    // The picture spans rows 1 to 4 of column 5; column 4 is held at 10 px as a gap between the
    // buttons and the picture.
    grid->addWidget(picture_, 1, 5, 4, 1, Qt::AlignTop);
    grid->setColumnMinimumWidth(4, 10);

    // The timer starts here, so ticks begin only once the labels and the model pointer are in
    // place.
    timer_.setInterval(ShippingWindow::kTickMs);
    connect(&timer_, &QTimer::timeout, this, &ShippingDialog::tick);
    timer_.start();
    return box;
}

void ShippingDialog::press(int target, int direction) {
    shipping_->press(target, direction);
}

// Redraws immediately after the model drops the held button, rather than waiting for the next
// tick.
void ShippingDialog::releaseButtons() {
    shipping_->releaseButtons();
    refresh();
}

void ShippingDialog::tick() {
    // While hidden, the model is not advanced at all, so held values do not keep changing behind
    // the scenes.
    if (!isVisible()) return;
    shipping_->tick();
    refresh();
}

void ShippingDialog::refresh() {
    // Only labels whose text differs are set, so a tick that changes nothing leaves every label
    // untouched; keys with no label are skipped.
    const ShippingSheet sheet = shipping_->sheet();
    auto put = [this](const char* key, const std::string& text) {
        if (const auto it = values_.find(key); it != values_.end() && it->second->text() != qs(text))
            it->second->setText(qs(text));
    };
    put("price", sheet.price);
    put("amount", sheet.amount);
    for (const SheetLine& line : kSheetLines) put(line.key, sheet.*line.value);
}

ReleaseDialog::ReleaseDialog(Game& game, ReleaseWindow& model, QWidget* parent)
    : ShippingDialog(game, parent), model_(&model) {
    // The window shows the media prices over itself once it is up.
    setObjectName(QStringLiteral("fGMSyukka"));

    // textEdited fires only on user edits, so each keystroke writes the name into the model and
    // programmatic setText does not.
    name_ = new QLineEdit(qs(model_->name()), this);
    name_->setObjectName(QStringLiteral("Text1"));
    name_->setMaxLength(kTitleNameMaxLength);
    name_->setMinimumWidth(220);
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_->setName(text.toStdString()); });
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("游戏标题"), this));
    nameRow->addWidget(name_, 1);

    const CommandRow buttons = commandRow(this);
    connect(buttons.action, &QPushButton::clicked, this, &ReleaseDialog::confirm);
    connect(buttons.cancel, &QPushButton::clicked, this, &ReleaseDialog::cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(nameRow);
    layout->addSpacing(4);
    // The ReleaseWindow is passed as the ShippingWindow that the shared sheet and hold buttons
    // drive.
    layout->addWidget(makeSheet(model_));
    layout->addLayout(buttons.layout);
    // Fills the title and every value before the dialog is shown; within this constructor the call
    // resolves to ReleaseDialog::refresh.
    refresh();
}

void ReleaseDialog::showEvent(QShowEvent* e) {
    ShippingDialog::showEvent(e);
    // mediaShown_ makes this happen on the first show only; the zero-delay single shot runs after
    // the show event returns, so the media prices open over a dialog that is already up, and it is
    // skipped if the dialog was hidden in between.
    if (mediaShown_) return;
    mediaShown_ = true;
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) model_->showMedia();
    });
}

void ReleaseDialog::confirm() {
    // Writes the current text once more before confirming; any outcome other than Released keeps
    // the dialog open.
    model_->setName(name_->text().toStdString());
    if (model_->confirm() == ReleaseWindow::Outcome::Released) accept();
}

void ReleaseDialog::cancel() {
    model_->cancel();
    reject();
}

void ReleaseDialog::refresh() {
    // The title is recomputed on every refresh, so it follows the model's caption as values
    // change.
    setWindowTitle(qs(model_->caption()));
    ShippingDialog::refresh();
}

ReshipmentDialog::ReshipmentDialog(Game& game, ReshipmentWindow& model, QWidget* parent)
    : ShippingDialog(game, parent), model_(&model) {
    setObjectName(QStringLiteral("fGMSyukkaSai"));

    auto* header = new QLabel(qs(model_->header()), this);
    header->setObjectName(QStringLiteral("LabelTitle"));
    header->setStyleSheet(QStringLiteral("font-weight:bold;color:#203c80;"));
    // The price is read from the sheet once at construction; this label is not part of values_ and
    // is not updated by refresh.
    auto* price = new QLabel(QStringLiteral("游戏软件定价  ") + qs(model_->sheet().price), this);
    price->setObjectName(QStringLiteral("LabelTitlePrice"));

    const CommandRow buttons = commandRow(this);
    connect(buttons.action, &QPushButton::clicked, this, &ReshipmentDialog::confirm);
    connect(buttons.cancel, &QPushButton::clicked, this, &ReshipmentDialog::cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(header);
    layout->addWidget(price);
    layout->addSpacing(4);
    layout->addWidget(makeSheet(model_));
    layout->addLayout(buttons.layout);
    refresh();
}

void ReshipmentDialog::confirm() {
    // The dialog stays open when the model's confirm returns false.
    if (model_->confirm()) accept();
}

void ReshipmentDialog::cancel() {
    model_->cancel();
    reject();
}

void ReshipmentDialog::refresh() {
    setWindowTitle(qs(model_->caption()));
    ShippingDialog::refresh();
}

} // namespace xl::ui
