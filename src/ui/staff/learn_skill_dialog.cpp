/*
 * Builds the learn-skill window from a LearnSkillWindow: a heading strip, a keyboard-driven
 * RowList of skill name, hours and experience cost, a description box, the person line with their
 * experience, and a learn/cancel row. The window object owns both the selection and the outcome.
 * pickRow passes each row to it and redraws the highlight and description from what it reports
 * back. When the window says learning is not enabled, the list and its headings are hidden, the
 * learn button is greyed and learn() returns early. The dialog accepts only when learning reports
 * Training.
 */
#include "ui/staff/learn_skill_dialog.h"

#include "ui/command_row.h"
#include "ui/staff/person_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

// Height of the list area in rows. Anything beyond eight rows scrolls.
constexpr int kVisibleRows = 8;

// Converts the window's std::string texts for Qt labels.
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// 技能名, 学习时间, 需要经验值.
const std::vector<RowList::Column> kColumns = {
    {4, 132},
    {140, 64, Qt::AlignRight},
    {208, 64, Qt::AlignRight},
};

} // namespace

LearnSkillDialog::LearnSkillDialog(Game& game, LearnSkillWindow& window, QWidget* parent)
    : ModalDialog(game, parent), window_(&window) {
    setObjectName(QStringLiteral("fGMWSTech"));
    setWindowTitle(QStringLiteral("学习技能"));

    auto* heads = new QWidget(this);
    // The strip is as wide as the RowList built from the same columns: 208 + 64 + 4 = 276 pixels,
    // since RowList also adds 4 to its rightmost column edge.
    heads->setFixedSize(kColumns.back().x + kColumns.back().width + 4, 18);
    const char* const headTexts[] = {"技能名", "学习时间", "需要经验值"};
    for (std::size_t k = 0; k < kColumns.size(); ++k) {
        auto* head = new QLabel(QString::fromUtf8(headTexts[k]), heads);
        head->setFixedWidth(kColumns[k].width);
        head->setAlignment(kColumns[k].align | Qt::AlignVCenter);
        // Each heading takes its column's x, width and alignment, so headings sit exactly over
        // their cells.
        head->move(kColumns[k].x, 1);
    }

    list_ = new RowList(kColumns);
    list_->setObjectName(QStringLiteral("SkillList"));
    // Strong focus lets the arrow, page, Home and End keys move the pick through rowPressed.
    list_->setKeyboardSelection(true);
    const std::vector<LearnSkillWindow::Row>& rows = window_->rows();
    list_->setRowCount(static_cast<int>(rows.size()));
    // The loop reads rowCount back after setRowCount, which turns a negative count into zero.
    for (int r = 0; r < list_->rowCount(); ++r) {
        const LearnSkillWindow::Row& row = rows[static_cast<std::size_t>(r)];
        list_->setText(r, 0, qs(row.name));
        list_->setText(r, 1, qs(row.hours));
        list_->setText(r, 2, qs(row.cost));
    }
    listArea_ = new QScrollArea(this);
    listArea_->setWidget(list_);
    listArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Taking focus away from the scroll area keeps key presses on the list, so RowList handles
    // them instead of the area scrolling on its own.
    listArea_->setFocusPolicy(Qt::NoFocus);
    const int listHeight = RowList::kRowHeight * kVisibleRows;
    // Width is the list plus both frame sides plus the scroll bar, which is always on. Height is
    // eight rows plus the frames, so exactly kVisibleRows rows show and nothing scrolls sideways.
    listArea_->setFixedSize(list_->width() + 2 * listArea_->frameWidth() +
                                listArea_->verticalScrollBar()->sizeHint().width(),
                            listHeight + 2 * listArea_->frameWidth());
    listArea_->verticalScrollBar()->setSingleStep(12);
    // A page step of half the visible height moves four rows at a time.
    listArea_->verticalScrollBar()->setPageStep(listHeight / 2);
    connect(list_, &RowList::rowPressed, this, &LearnSkillDialog::pickRow);
    connect(list_, &RowList::rowDoubleClicked, this, [this](int row) {
        pickRow(row);
        learn();
    });
    // With nothing to learn the list is not shown at all; the description says why.
    heads->setVisible(window_->learnEnabled());
    listArea_->setVisible(window_->learnEnabled());

    description_ = new QLabel(this);
    description_->setObjectName(QStringLiteral("Description"));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    description_->setFrameShape(QFrame::StyledPanel);
    description_->setMinimumHeight(44);
    // The list area already has its fixed size here, so the description box matches its width even
    // while the list is hidden.
    description_->setFixedWidth(listArea_->width());
    description_->setContentsMargins(4, 3, 4, 3);

    auto* person = new QLabel(qs(window_->personLine()), this);
    auto* experience = new QLabel(qs(window_->experience()), this);
    experience->setObjectName(QStringLiteral("Experience"));
    experience->setStyleSheet(QStringLiteral("font-weight:bold;"));
    auto* foot = new QHBoxLayout;
    foot->addWidget(person);
    foot->addWidget(experience);
    foot->addStretch();

    const CommandRow buttons = commandRow(this, QStringLiteral("学习"));
    learn_ = buttons.action;
    learn_->setEnabled(window_->learnEnabled());
    connect(learn_, &QPushButton::clicked, this, &LearnSkillDialog::learn);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(4);
    layout->addWidget(heads);
    layout->addWidget(listArea_);
    layout->addWidget(description_);
    layout->addLayout(foot);
    layout->addLayout(buttons.layout);

    // Starts on the window's own selected row rather than row 0, and fills the description before
    // the window shows.
    pickRow(window_->selectedRow());
    list_->setFocus();
}

void LearnSkillDialog::pickRow(int row) {
    window_->selectRow(row);
    list_->setHighlight(window_->selectedRow());
    description_->setText(qs(window_->description()));
}

QString LearnSkillDialog::description() const {
    return description_->text();
}

bool LearnSkillDialog::learnEnabled() const {
    return learn_->isEnabled();
}

void LearnSkillDialog::learn() {
    // This guard is needed because a double click reaches learn() without the disabled button.
    if (!window_->learnEnabled()) return;
    if (window_->learn() == LearnSkillWindow::Outcome::Training) accept();
}

} // namespace xl::ui
