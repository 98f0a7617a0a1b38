/*
 * Shared staff widgets and helpers. AbilityRadar draws a person's five-ability pentagon over a
 * full-value outline. ValueBar draws a clamped share bar. RowList is a fixed-column list that
 * paints its own cells and turns clicks and keys into rowPressed and rowDoubleClicked. PersonPanel
 * combines portrait, ability numbers, radar, speed and talent bars, and skill lines. personView
 * turns a StaffMember in GameState into the PersonView the panel shows, while feeList, feeListArea
 * and layOutPersonPicker build the candidate list and layout for picking dialogs. RowList never
 * moves its own highlight; its owner calls setHighlight after the signal.
 */
#include "ui/staff/person_widgets.h"

#include "core/money_text.h"
#include "staff/people.h"
#include "ui/assets.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace xl::ui {

AbilityRadar::AbilityRadar(QWidget* parent) : QWidget(parent) {
    // The size is fixed to the widget's own size hint, so layouts never stretch the pentagon.
    setFixedSize(sizeHint());
}

void AbilityRadar::setPerson(const StaffMember* person) {
    // A null person hides the filled polygon, but the outline is still drawn.
    shown_ = person != nullptr;
    if (person) person_ = *person;
    update();
}

void AbilityRadar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre sits 4 pixels below the middle.
    const double cx = width() / 2.0, cy = height() / 2.0 + 4;
    StaffMember full;
    // The outline is a StaffMember with the five radar abilities at 99, passed through the same
    // abilityRadar mapping. A person's pentagon is therefore drawn on that scale.
    full.fun = full.originality = full.accuracy = full.music = full.graphics = 99;
    auto polygon = [&](const StaffMember& m) {
        QPolygonF poly;
        for (const RadarPoint& v : abilityRadar(m, cx, cy)) poly << QPointF(v.x, v.y);
        return poly;
    };
    p.setPen(QPen(QColor(170, 160, 140), 1));
    p.setBrush(QColor(250, 246, 232));
    p.drawPolygon(polygon(full));
    // Without a person, painting stops after the outline.
    if (!shown_) return;
    p.setPen(QPen(QColor(200, 40, 40), 1.5));
    p.setBrush(QColor(230, 80, 60, 90));
    p.drawPolygon(polygon(person_));
}

ValueBar::ValueBar(QColor fill, QWidget* parent) : QWidget(parent), fill_(fill) {
    setFixedHeight(8);
}

void ValueBar::setShare(double share) {
    // The share is clamped to 0..1. For example, 1.3 fills the bar and -0.2 leaves it empty.
    share_ = std::clamp(share, 0.0, 1.0);
    update();
}

void ValueBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(225, 220, 205));
    // The filled width is truncated: a share of 0.5 on a 101-pixel bar fills 50 pixels.
    p.fillRect(QRect(0, 0, static_cast<int>(width() * share_), height()), fill_);
    p.setPen(QColor(140, 130, 110));
    // The border is shrunk by one pixel so its right and bottom edges fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

RowList::RowList(std::vector<Column> columns, QWidget* parent)
    : QWidget(parent), columns_(std::move(columns)) {
    int right = 0;
    // The width is the rightmost column edge plus 4, whatever order the columns come in.
    for (const Column& c : columns_) right = std::max(right, c.x + c.width);
    setFixedWidth(right + 4);
    setCursor(Qt::PointingHandCursor);
    updateHeight();
}

void RowList::updateHeight() {
    // The height is fixed to the rows times kRowHeight plus the extra pixels, so a scroll area
    // around the list scrolls by exact rows.
    setFixedHeight(kRowHeight * static_cast<int>(rows_.size()) + extra_);
}

void RowList::setExtraHeight(int pixels) {
    extra_ = pixels;
    updateHeight();
}

void RowList::setRowCount(int rows) {
    // Resizing keeps existing cells. New rows get one empty CellData per column, and a negative
    // count becomes zero rows.
    rows_.resize(static_cast<std::size_t>(std::max(0, rows)), std::vector<CellData>(columns_.size()));
    // A highlight past the new end drops to -1, so painting never marks a row that no longer
    // exists.
    if (highlight_ >= rows) highlight_ = -1;
    updateHeight();
    update();
}

void RowList::setText(int row, int column, const QString& text, QColor colour) {
    // at() throws std::out_of_range for a bad row or column instead of writing outside the table.
    CellData& c = rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    // Setting the same text and colour again skips the repaint.
    if (c.text == text && c.colour == colour) return;
    c.text = text;
    c.colour = colour;
    update();
}

void RowList::setIcon(int row, int column, const QPixmap& icon) {
    CellData& c = rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    // Pixmaps are compared by cacheKey, so setting the same pixmap again does not repaint.
    if (c.icon.cacheKey() == icon.cacheKey()) return;
    c.icon = icon;
    update();
}

QString RowList::text(int row, int column) const {
    return rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)).text;
}

QColor RowList::colour(int row, int column) const {
    return rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)).colour;
}

void RowList::setHighlight(int row) {
    if (row == highlight_) return;
    highlight_ = row;
    update();
}

int RowList::rowAt(int y) const {
    // The row comes from integer division, and y values past the last row give -1. For example,
    // any y from 2×kRowHeight to just under 3×kRowHeight gives row 2.
    const int row = y / kRowHeight;
    return row >= 0 && row < rowCount() ? row : -1;
}

void RowList::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The highlight band is painted first, so text and icons sit on top of it.
    if (highlight_ >= 0)
        p.fillRect(QRect(0, highlight_ * kRowHeight, width(), kRowHeight), QColor(255, 226, 150));
    for (int r = 0; r < rowCount(); ++r) {
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            const CellData& cell = rows_[static_cast<std::size_t>(r)][c];
            const QRect box(columns_[c].x, r * kRowHeight, columns_[c].width, kRowHeight);
            // A cell with an icon shows only the icon, centred in its box, and its text is not
            // drawn.
            if (!cell.icon.isNull()) {
                p.drawPixmap(box.x() + (box.width() - cell.icon.width()) / 2,
                             box.y() + (kRowHeight - cell.icon.height()) / 2, cell.icon);
                continue;
            }
            p.setPen(cell.colour);
            // Vertical centring is added to each column's own horizontal alignment.
            p.drawText(box, static_cast<int>(columns_[c].align | Qt::AlignVCenter), cell.text);
        }
    }
}

void RowList::mousePressEvent(QMouseEvent* e) {
    const int row = rowAt(static_cast<int>(e->position().y()));
    // Only the left button on an existing row emits. Presses in the extra height below the last
    // row give -1 and are ignored.
    if (e->button() == Qt::LeftButton && row >= 0) emit rowPressed(row);
}

// Releases are ignored on purpose: selection happens on press.
void RowList::mouseReleaseEvent(QMouseEvent*) {}

void RowList::setKeyboardSelection(bool on) {
    keyboard_ = on;
    // With keyboard selection off, the list takes no focus at all.
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void RowList::keyPressEvent(QKeyEvent* e) {
    // Without keyboard selection or rows, the key goes to QWidget's default handling.
    if (!keyboard_ || rowCount() == 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    // Inside a QScrollArea, the list's parent is the viewport and the viewport's parent is the
    // area. Outside one, area stays null and the list's own height sets the page.
    auto* area = parentWidget() ? qobject_cast<QScrollArea*>(parentWidget()->parentWidget()) : nullptr;
    // A page is the visible rows minus one, at least 1. A viewport 14 rows high pages by 13.
    const int page = std::max(1, (area ? area->viewport()->height() : height()) / kRowHeight - 1);
    // With no highlight, Up and the page keys count from row 0, while Down goes to row 0 itself.
    const int from = highlight_ < 0 ? 0 : highlight_;
    int to = from;
    switch (e->key()) {
    case Qt::Key_Up:
        to = from - 1;
        break;
    case Qt::Key_Down:
        to = highlight_ < 0 ? 0 : from + 1;
        break;
    case Qt::Key_PageUp:
        to = from - page;
        break;
    case Qt::Key_PageDown:
        to = from + page;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = rowCount() - 1;
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    // The target is clamped to the rows. Up on row 0 gives -1, which clamps back to 0 and emits
    // nothing.
    to = std::clamp(to, 0, rowCount() - 1);
    // Scrolls only as far as needed to show the target row's middle, with a margin of one row.
    if (area) area->ensureVisible(0, to * kRowHeight + kRowHeight / 2, 0, kRowHeight);
    // Only a change emits rowPressed. The highlight itself moves when the owner answers with
    // setHighlight.
    if (to != highlight_) emit rowPressed(to);
}

void RowList::mouseDoubleClickEvent(QMouseEvent* e) {
    const int row = rowAt(static_cast<int>(e->position().y()));
    // Double clicks follow the same rules as presses: left button on an existing row only.
    if (e->button() == Qt::LeftButton && row >= 0) emit rowDoubleClicked(row);
}

namespace {

QPixmap badge(QColor back, const QString& glyph) {
    // A 14-pixel square badge whose corners stay transparent around the rounded box.
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(back);
    p.setPen(back.darker(150));
    // The half-pixel offset puts the one-pixel border on pixel centres, so antialiasing keeps it
    // sharp.
    p.drawRoundedRect(QRectF(0.5, 0.5, 13, 13), 3, 3);
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 14, 14), Qt::AlignCenter, glyph);
    return pm;
}

} // namespace

QPixmap abilityIcon(int column) {
    // Built once on the first call and reused after that. The order is fun, graphics, music,
    // originality, accuracy, the same as feeList's ability columns.
    static const QPixmap icons[] = {
        badge(QColor(224, 96, 48), QStringLiteral("趣")),   badge(QColor(64, 148, 72), QStringLiteral("画")),
        badge(QColor(72, 112, 200), QStringLiteral("音")),  badge(QColor(168, 84, 176), QStringLiteral("意")),
        badge(QColor(120, 120, 120), QStringLiteral("正")),
    };
    // A column outside 0..4 gives a null pixmap.
    return column >= 0 && column < 5 ? icons[column] : QPixmap();
}

QPixmap locationIcon(int kind) {
    static const QPixmap icons[] = {
        badge(QColor(70, 110, 190), QStringLiteral("1")),
        badge(QColor(60, 150, 110), QStringLiteral("2")),
        badge(QColor(150, 110, 60), QStringLiteral("研")),
        badge(QColor(200, 90, 90), QStringLiteral("休")),
    };
    // A kind outside 0..3 gives a null pixmap.
    return kind >= 0 && kind < 4 ? icons[kind] : QPixmap();
}

QPixmap portraitPicture(int n) {
    // Portrait numbers below 1 mean no picture, and the result is a null pixmap.
    return n >= 1 ? picture(portraitFile(n, 0)) : QPixmap();
}

QString number(double v) {
    // Rounds down before printing: 12.9 shows as "12" and -0.5 as "-1".
    return QString::number(static_cast<long long>(std::floor(v)));
}

SpeedTalentBars::SpeedTalentBars(QWidget* parent) : QWidget(parent) {
    auto caption = [this](const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setStyleSheet(QStringLiteral("color:#5a4a32;"));
        return l;
    };
    speed_ = new QLabel(this);
    talent_ = new QLabel(this);
    speed_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    talent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    speedBar_ = new ValueBar(QColor(80, 140, 220), this);
    talentBar_ = new ValueBar(QColor(230, 150, 40), this);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    grid->addWidget(caption("开发速度"), 0, 0);
    grid->addWidget(speed_, 0, 1);
    grid->addWidget(speedBar_, 0, 2);
    grid->addWidget(caption("天赋"), 1, 0);
    grid->addWidget(talent_, 1, 1);
    grid->addWidget(talentBar_, 1, 2);
    // The bar column takes all spare width, so the bars grow with the panel.
    grid->setColumnStretch(2, 1);
}

void SpeedTalentBars::set(const QString& speed, double speedShare, const QString& talent,
                          double talentShare) {
    speed_->setText(speed);
    talent_->setText(talent);
    speedBar_->setShare(speedShare);
    talentBar_->setShare(talentShare);
}

QString SpeedTalentBars::speedText() const {
    return speed_->text();
}

namespace {

QLabel* captionLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color:#5a4a32;"));
    return l;
}

// A skill line that tells which line was clicked.
class SkillLineLabel : public QLabel {
public:
    SkillLineLabel(int line, PersonPanel* panel, QWidget* parent)
        : QLabel(parent), line_(line), panel_(panel) {
        setFixedHeight(RowList::kRowHeight);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // Emits the panel's signal with the index the label was created with, so the panel does
        // not need to know which label was clicked.
        if (e->button() == Qt::LeftButton) emit panel_->skillLineChosen(line_);
    }

private:
    int line_;
    PersonPanel* panel_;
};

} // namespace

PersonPanel::PersonPanel(Style style, QWidget* parent) : QWidget(parent), style_(std::move(style)) {
    portrait_ = new QLabel(this);
    portrait_->setFixedSize(80, 96);
    portrait_->setFrameShape(QFrame::Box);
    portrait_->setAlignment(Qt::AlignCenter);
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("PersonName"));
    name_->setStyleSheet(QStringLiteral("font-weight:bold;"));
    name_->setWordWrap(true);
    level_ = new QLabel(this);
    level_->setObjectName(QStringLiteral("PersonLevel"));
    auto* who = new QVBoxLayout;
    who->setSpacing(2);
    who->addWidget(name_);
    who->addWidget(level_);
    // The experience label exists only when the style asks for it, which is why setView tests it
    // for null.
    if (style_.experience) {
        experience_ = new QLabel(this);
        who->addWidget(experience_);
    }
    who->addStretch();
    auto* header = new QHBoxLayout;
    header->addWidget(portrait_);
    header->addLayout(who, 1);

    // The five numbers beside the pentagon, in its clockwise order, then speed and talent.
    auto* abilityPart = new QWidget;
    // This order, fun, originality, accuracy, music, graphics, is the panel's own and differs from
    // feeList's columns. The second caption comes from the style.
    const QString captions[] = {QStringLiteral("趣味性"), style_.originality, QStringLiteral("正确性"),
                                QStringLiteral("音乐性"), QStringLiteral("画面")};
    auto* numbers = new QGridLayout;
    numbers->setHorizontalSpacing(6);
    numbers->setVerticalSpacing(0);
    for (int k = 0; k < 5; ++k) {
        captions_[static_cast<std::size_t>(k)] = captionLabel(captions[k], abilityPart);
        numbers->addWidget(captions_[static_cast<std::size_t>(k)], k, 0);
        auto* value = new QLabel(abilityPart);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Every value is at least as wide as "999", so changing numbers do not shift the layout.
        value->setMinimumWidth(QFontMetrics(value->font()).horizontalAdvance(QStringLiteral("999")));
        abilities_[static_cast<std::size_t>(k)] = value;
        numbers->addWidget(value, k, 1);
    }
    radar_ = new AbilityRadar(abilityPart);
    auto* abilityTop = new QHBoxLayout;
    abilityTop->addLayout(numbers);
    abilityTop->addStretch();
    abilityTop->addWidget(radar_);
    bars_ = new SpeedTalentBars(abilityPart);
    auto* abilityLayout = new QVBoxLayout(abilityPart);
    abilityLayout->setContentsMargins(0, 0, 0, 0);
    abilityLayout->setSpacing(2);
    abilityLayout->addLayout(abilityTop);
    abilityLayout->addWidget(bars_);

    // One line per skill slot in a box three lines high that scrolls.
    auto* skillWidget = new QWidget;
    skillLinesBox_ = new QWidget;
    skillLinesLayout_ = new QVBoxLayout(skillLinesBox_);
    skillLinesLayout_->setContentsMargins(4, 2, 4, 2);
    skillLinesLayout_->setSpacing(0);
    // The stretch goes in first, and lines are later inserted before it, so they stack from the
    // top.
    skillLinesLayout_->addStretch();
    skillArea_ = new QScrollArea(skillWidget);
    skillArea_->setObjectName(QStringLiteral("SkillLines"));
    skillArea_->setWidget(skillLinesBox_);
    skillArea_->setWidgetResizable(true);
    skillArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Three rows plus 4 pixels above and below.
    skillArea_->setFixedHeight(4 + RowList::kRowHeight * 3 + 4);
    skillPart_ = new QVBoxLayout(skillWidget);
    skillPart_->setContentsMargins(0, 0, 0, 0);
    skillPart_->setSpacing(2);
    // The heading is shown only when abilities and skills sit side by side.
    if (!style_.skillsByTurns) skillPart_->addWidget(captionLabel(QStringLiteral("技能"), skillWidget));
    skillPart_->addWidget(skillArea_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addLayout(header);
    // In turns mode the ability part is page 0 and the skill part page 1 of a stacked widget, and
    // showSkills switches between them.
    if (style_.skillsByTurns) {
        turns_ = new QStackedWidget(this);
        turns_->addWidget(abilityPart);
        turns_->addWidget(skillWidget);
        layout->addWidget(turns_);
    } else {
        layout->addWidget(abilityPart);
        layout->addWidget(skillWidget);
    }
}

void PersonPanel::setView(const PersonView& v) {
    const QPixmap face = portraitPicture(v.portrait);
    // A portrait number that gives no picture clears the previous person's face rather than
    // leaving it.
    if (face.isNull())
        portrait_->clear();
    else
        portrait_->setPixmap(face);
    name_->setText(v.name);
    level_->setText(v.level);
    if (experience_) experience_->setText(v.experience);
    for (std::size_t k = 0; k < 5; ++k) abilities_[k]->setText(v.abilities[k]);
    radar_->setPerson(v.radar);
    bars_->set(v.speed, v.speedShare, v.talent, v.talentShare);

    // Line labels are only ever added. Lines left over from a person with more slots are hidden
    // below, not deleted. Each new one goes in at its own index, just before the stretch.
    while (lines_.size() < v.skills.size()) {
        auto* line = new SkillLineLabel(static_cast<int>(lines_.size()), this, skillLinesBox_);
        if (style_.chooseSkills) line->setCursor(Qt::PointingHandCursor);
        skillLinesLayout_->insertWidget(static_cast<int>(lines_.size()), line);
        lines_.push_back(line);
    }
    shownLines_ = static_cast<int>(v.skills.size());
    // Every line's skill is reset to -1, so hidden lines and skill-less slots both read as empty.
    lineSkills_.assign(lines_.size(), -1);
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        lines_[k]->setVisible(k < v.skills.size());
        if (k >= v.skills.size()) continue;
        lines_[k]->setText(QString::fromStdString(v.skills[k].text));
        lineSkills_[k] = v.skills[k].skill;
    }
    // The box height follows the shown lines. Five skills make it 4 + 5 rows high inside a
    // three-row area, so two lines scroll.
    skillLinesBox_->setFixedHeight(4 + RowList::kRowHeight * shownLines_);
    // A person without skill slots has no skill panel at all.
    skillArea_->setVisible(shownLines_ > 0);
    // Restyles after the skills change, since greying depends on lineSkills_.
    styleLines();
}

void PersonPanel::styleLines() {
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        const bool chosen = style_.chooseSkills && static_cast<int>(k) == chosenLine_;
        // Lines without a skill are greyed, and this takes precedence over the chosen highlight.
        // The chosen line is marked only when the style allows choosing.
        lines_[k]->setStyleSheet(lineSkills_[k] < 0 ? QStringLiteral("color:rgb(192,192,192);")
                                 : chosen           ? QStringLiteral("background:#ffe296;")
                                                    : QString());
    }
}

void PersonPanel::showSkills(bool skills) {
    // Without a stacked widget both parts are always visible, and this does nothing.
    if (turns_) turns_->setCurrentIndex(skills ? 1 : 0);
}

bool PersonPanel::skillsShown() const {
    // A side-by-side panel always counts skills as shown.
    return !turns_ || turns_->currentIndex() == 1;
}

void PersonPanel::setChosenSkillLine(int line) {
    if (line == chosenLine_) return;
    chosenLine_ = line;
    styleLines();
}

QString PersonPanel::abilityCaption(int k) const {
    // at() throws for k outside 0..4.
    return captions_.at(static_cast<std::size_t>(k))->text();
}

QString PersonPanel::abilityText(int k) const {
    return abilities_.at(static_cast<std::size_t>(k))->text();
}

QString PersonPanel::skillLineText(int line) const {
    // Lines past shownLines_ still exist but are hidden, so they read as empty text.
    return line >= 0 && line < shownLines_ ? lines_[static_cast<std::size_t>(line)]->text() : QString();
}

PersonView personView(const GameState& s, int person) {
    PersonView v;
    // An index outside the people returns an empty default view.
    if (person < 0 || person >= s.people.count) return v;
    const StaffMember& p = s.people[person];
    v.portrait = p.portrait;
    v.name = QString::fromStdString(p.name);
    v.level = QStringLiteral("Lv. %1/10").arg(p.level);
    v.abilities = {number(p.fun), number(p.originality), number(p.accuracy), number(p.music),
                   number(p.graphics)};
    // The radar pointer points into s.people, so it must be used while that entry still exists, as
    // setView does at once.
    v.radar = &p;
    v.speed = number(p.devSpeed);
    // 100 is treated as a full bar: a devSpeed of 45 gives 0.45. Values over 100 are clamped by
    // ValueBar.
    v.speedShare = p.devSpeed / 100;
    v.talent = number(p.talent);
    v.talentShare = p.talent / 100;
    v.skills = skillLines(s, p);
    return v;
}

FeeList feeList(const GameState& s, const std::vector<int>& people, QWidget* parent, int offset) {
    const QFontMetrics fm(parent->font());
    std::vector<QString> fees;
    // The fee column is at least as wide as its heading, and widens to the longest formatted fee.
    int feeWidth = fm.horizontalAdvance(QStringLiteral("合约金"));
    for (const int person : people) {
        // Each fee uses the game's money format plus a yen sign. The person index is not
        // range-checked here.
        fees.push_back(QString::fromStdString(MoneyText(s.people[person].contractFee, s.moneyFormat)) +
                       QStringLiteral("円"));
        feeWidth = std::max(feeWidth, fm.horizontalAdvance(fees.back()));
    }
    FeeList f;
    // Column 0 is the name and 1 the level. Columns 2 to 6 are the five abilities, and 7 is the
    // fee at x = 272, widened to the widest text plus 4.
    f.columns = {
        {2, 96},
        {100, 34},
        {136, 24, Qt::AlignRight},
        {162, 24, Qt::AlignRight},
        {188, 24, Qt::AlignRight},
        {214, 24, Qt::AlignRight},
        {240, 24, Qt::AlignRight},
        {272, feeWidth + 4, Qt::AlignRight},
    };
    const RowList::Column& fee = f.columns.back();

    f.heads = new QWidget(parent);
    // offset shifts only the headings, for a list placed further right. The rows do not use it.
    f.heads->setFixedSize(offset + fee.x + fee.width + 4, 18);
    (new QLabel(QStringLiteral("社员名"), f.heads))->move(offset + f.columns[0].x, 1);
    (new QLabel(QStringLiteral("等级"), f.heads))->move(offset + f.columns[1].x, 1);
    for (int k = 0; k < 5; ++k) {
        auto* icon = new QLabel(f.heads);
        icon->setPixmap(abilityIcon(k));
        // A 14-pixel icon at x + 10 in a 24-pixel column ends flush with the column's right edge,
        // above the right-aligned numbers.
        icon->move(offset + f.columns[static_cast<std::size_t>(k) + 2].x + 10, 2);
    }
    auto* feeHead = new QLabel(QStringLiteral("合约金"), f.heads);
    feeHead->adjustSize();
    // adjustSize gives the heading its text width, so it can be right-aligned to the fee column's
    // right edge.
    feeHead->move(offset + fee.x + fee.width - feeHead->width(), 1);

    f.rows = new RowList(f.columns);
    f.rows->setKeyboardSelection(true);
    f.rows->setRowCount(static_cast<int>(people.size()));
    for (int r = 0; r < f.rows->rowCount(); ++r) {
        const StaffMember& p = s.people[people[static_cast<std::size_t>(r)]];
        f.rows->setText(r, 0, QString::fromStdString(p.name));
        f.rows->setText(r, 1, QStringLiteral("Lv.%1").arg(p.level));
        // This order matches abilityIcon's badges in the headings.
        const double abilities[] = {p.fun, p.graphics, p.music, p.originality, p.accuracy};
        for (int k = 0; k < 5; ++k) f.rows->setText(r, k + 2, number(abilities[k]));
        f.rows->setText(r, 7, fees[static_cast<std::size_t>(r)]);
    }
    return f;
}

QScrollArea* feeListArea(RowList* list, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setWidget(list);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setFocusPolicy(Qt::NoFocus);
    // The area is the list's width plus frames and the always-on scroll bar, and 14 rows high.
    area->setFixedSize(list->width() + 2 * area->frameWidth() + area->verticalScrollBar()->sizeHint().width(),
                       RowList::kRowHeight * 14 + 2 * area->frameWidth());
    area->verticalScrollBar()->setSingleStep(RowList::kRowHeight);
    // A page step of 100 pixels.
    area->verticalScrollBar()->setPageStep(100);
    return area;
}

void layOutPersonPicker(QWidget* window, QVBoxLayout* list, PersonPanel* panel, QLayout* buttons) {
    // The stretch under the list keeps the headings and list at the top when the panel is taller.
    list->setSpacing(2);
    list->addStretch();
    auto* details = new QVBoxLayout;
    details->addWidget(panel);
    details->addStretch();
    auto* sides = new QHBoxLayout;
    sides->addLayout(list);
    sides->addSpacing(10);
    sides->addLayout(details);
    // The layout is installed on the window, which owns everything placed in it.
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(sides);
    layout->addLayout(buttons);
}

} // namespace xl::ui
