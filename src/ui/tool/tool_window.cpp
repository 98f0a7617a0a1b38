/*
 * A tool window with three stacked pages: company, staff and workstation. A 100-ms timer calls
 * refresh, which picks the page from the game state's toolWindowPage, fills only that page and
 * brings it forward. Buttons and clickable lines act through PlayerOpens or the game's functions,
 * then refresh at once so the page shows the result without waiting for the timer. The staff page
 * keeps shownPerson_, selectedSkill_ and skillPanel_ across refreshes; refreshStaff,
 * chooseSkillLine, useSkill and showSkills all read or set them.
 */
#include "ui/tool/tool_window.h"

#include "core/messages.h"
#include "game/window_openers.h"
#include "staff/dismissal.h"
#include "staff/levels.h"
#include "staff/skill_learning.h"
#include "staff/skill_use.h"
#include "ui/staff/person_widgets.h"
#include "ui/tool/image_button.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

// The size sizeHint reports.
constexpr QSize kToolSize(236, 430);
// The company page's lines 出租屋1..3.
constexpr int kFirstTenantLine = 17;
const QString kCaptionStyle = QStringLiteral("color:#6b5a3e;");

QLabel* captionLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(kCaptionStyle);
    return l;
}

// The caller's horizontal alignment is combined with vertical centring.
QLabel* valueLabel(QWidget* parent, Qt::Alignment align = Qt::AlignRight) {
    auto* l = new QLabel(parent);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

// std::string to QString, read as UTF-8 by fromStdString.
QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

ToolWindow::ToolWindow(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    setObjectName(QStringLiteral("fGMInfo"));
    setWindowTitle(QStringLiteral("工具窗口"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(250, 245, 230));
    setPalette(pal);

    // The order of addWidget gives the indices refresh passes to setCurrentIndex, so it has to
    // agree with the kToolPage values.
    pages_ = new QStackedWidget(this);
    pages_->addWidget(buildCompanyPage());
    pages_->addWidget(buildStaffPage());
    pages_->addWidget(buildWorkstationPage());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(pages_);

    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &ToolWindow::refresh);
    timer_.start();
    // Fills the pages once now, so they are not empty during the first 100 ms.
    refresh();
}

QSize ToolWindow::sizeHint() const {
    return kToolSize;
}

void ToolWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Every page lays out its buttons now, not when it is first shown, so that windows opening
    // beside this one know where the buttons of the staff page will stand.
    for (int k = 0; k < pages_->count(); ++k) {
        // The stack gives only the page on show its size.
        QWidget* page = pages_->widget(k);
        page->setGeometry(pages_->rect());
        // Activating the layout places the buttons in the size just given.
        if (QLayout* l = page->layout()) l->activate();
    }
}

// A left press on one of the tenant lines opens that slot and is consumed; every other event goes
// on as usual.
bool ToolWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        for (int j = 0; j < kTenantSlots; ++j)
            if (watched == company_[static_cast<std::size_t>(kFirstTenantLine + j)]) {
                openTenantSlot(j);
                return true;
            }
    }
    return QWidget::eventFilter(watched, e);
}

void ToolWindow::openTenantSlot(int slot) {
    // Refreshes as soon as the opened window returns, so the tenant line shows its new text.
    PlayerOpens(game_, WindowId::TenantChoice, slot);
    refresh();
}

QWidget* ToolWindow::buildCompanyPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(4);
    // Captions in the order of companyPage's fields; an empty caption lets the value take the row.
    const char* const captions[] = {
        "社名",     "资金",         "本周收支", "本月收支",     "本年收支",       "",
        "开发设备", "会社知名度",   "生产力",   "类型库开发度", "发售游戏数",     "入选殿堂游戏数",
        "会社排名", "最高销售份数", "",         "零售店的份额", "运输公司的份额", "出租屋1",
        "出租屋2",  "出租屋3",      ""};
    // company_ ends up with one label per caption, 21 of them. refreshCompany writes lines[k] for
    // each, so its array must keep the same count and order.
    int row = 0;
    for (const char* c : captions) {
        QLabel* value = nullptr;
        if (*c) {
            grid->addWidget(captionLabel(QString::fromUtf8(c), page), row, 0);
            value = valueLabel(page);
            grid->addWidget(value, row, 1);
        } else {
            value = valueLabel(page, Qt::AlignLeft);
            grid->addWidget(value, row, 0, 1, 2);
        }
        value->setObjectName(QStringLiteral("CompanyLine%1").arg(row));
        // Only the tenant rows, kTenantSlots of them from kFirstTenantLine, get the hand cursor
        // and the event filter.
        if (row >= kFirstTenantLine && row < kFirstTenantLine + kTenantSlots) {
            value->setCursor(Qt::PointingHandCursor);
            value->installEventFilter(this);
        }
        company_.push_back(value);
        ++row;
    }
    // The stretch row after the last line keeps the lines packed at the top.
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* ToolWindow::buildStaffPage() {
    auto* page = new QWidget;
    // Own staff: originality captioned 独创性, an experience line, abilities and skills taking turns,
    // and skill lines that can be chosen.
    person_ = new PersonPanel({.originality = QString::fromUtf8(PersonPanel::kOriginalityAsOwnStaff),
                               .experience = true,
                               .skillsByTurns = true,
                               .chooseSkills = true},
                              page);
    connect(person_, &PersonPanel::skillLineChosen, this, &ToolWindow::chooseSkillLine);

    // Under the skill lines: the chosen skill's description and cost, 使用.
    description_ = new QLabel(page);
    description_->setWordWrap(true);
    description_->setMinimumHeight(32);
    description_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    description_->setFrameShape(QFrame::StyledPanel);
    useCost_ = valueLabel(page);
    use_ = new QPushButton(QStringLiteral("使用"), page);
    use_->setObjectName(QStringLiteral("Command9"));
    use_->setEnabled(false); // until a learned skill's line is chosen
    connect(use_, &QPushButton::clicked, this, &ToolWindow::useSkill);
    auto* costRow = new QHBoxLayout;
    costRow->addWidget(captionLabel(QStringLiteral("需要经验值"), page));
    costRow->addWidget(useCost_);
    costRow->addWidget(use_);
    // These go into the panel's skill part, so they show only while the skill lines have their
    // turn.
    person_->skillPart()->addWidget(description_);
    person_->skillPart()->addLayout(costRow);

    salary_ = valueLabel(page);
    fee_ = valueLabel(page);
    stress_ = valueLabel(page);
    stressBar_ = new ValueBar(QColor(210, 70, 60), page);
    auto* money = new QGridLayout;
    money->setVerticalSpacing(1);
    money->addWidget(captionLabel(QStringLiteral("薪资"), page), 0, 0);
    money->addWidget(salary_, 0, 1, 1, 2);
    money->addWidget(captionLabel(QStringLiteral("合约金"), page), 1, 0);
    money->addWidget(fee_, 1, 1, 1, 2);
    money->addWidget(captionLabel(QStringLiteral("压力"), page), 2, 0);
    money->addWidget(stress_, 2, 1);
    money->addWidget(stressBar_, 2, 2);
    money->setColumnStretch(2, 1);

    // Shown only when the staff page reports training; refreshStaff toggles it.
    trainingBox_ = new QWidget(page);
    trainingSkill_ = new QLabel(trainingBox_);
    trainingProgress_ = valueLabel(trainingBox_);
    trainingBar_ = new ValueBar(QColor(90, 170, 90), trainingBox_);
    auto* training = new QGridLayout(trainingBox_);
    training->setContentsMargins(0, 0, 0, 0);
    training->addWidget(trainingSkill_, 0, 0);
    training->addWidget(trainingProgress_, 0, 1);
    training->addWidget(trainingBar_, 1, 0, 1, 2);

    levelUp_ = new ImageButton(QStringLiteral("升级"), page);
    dismiss_ = new ImageButton(QStringLiteral("解雇社员"), page);
    skillsButton_ = new ImageButton(QStringLiteral("显示技能"), page);
    abilitiesButton_ = new ImageButton(QStringLiteral("显示能力"), page);
    levelUp_->setObjectName(QStringLiteral("BGraphic0"));
    dismiss_->setObjectName(QStringLiteral("BGraphic3"));
    skillsButton_->setObjectName(QStringLiteral("BGraphic6"));
    abilitiesButton_->setObjectName(QStringLiteral("BGraphic9"));
    // The index picks the button's tooltip and notice from kToolButtons.
    connectButton(levelUp_, 0);
    connectButton(dismiss_, 1);
    connectButton(skillsButton_, 2);
    connectButton(abilitiesButton_, 3);
    connect(levelUp_, &ImageButton::clicked, this, &ToolWindow::levelUp);
    connect(dismiss_, &ImageButton::clicked, this, &ToolWindow::dismiss);
    // Both go through showSkills, which stores the choice and refreshes.
    connect(skillsButton_, &ImageButton::clicked, this, [this] { showSkills(true); });
    connect(abilitiesButton_, &ImageButton::clicked, this, [this] { showSkills(false); });
    learn_ = new QPushButton(QStringLiteral("学习"), page);
    learn_->setObjectName(QStringLiteral("Command6"));
    connect(learn_, &QPushButton::clicked, this, &ToolWindow::learnSkill);

    auto* buttons = new QGridLayout;
    buttons->setSpacing(3);
    buttons->addWidget(levelUp_, 0, 0);
    buttons->addWidget(dismiss_, 0, 1);
    buttons->addWidget(skillsButton_, 1, 0);
    buttons->addWidget(abilitiesButton_, 1, 1);
    // 学习 spans both button rows in the third column.
    buttons->addWidget(learn_, 0, 2, 2, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(person_);
    layout->addLayout(money);
    layout->addWidget(trainingBox_);
    layout->addStretch();
    layout->addLayout(buttons);
    return page;
}

QWidget* ToolWindow::buildWorkstationPage() {
    auto* page = new QWidget;
    // The label becomes the scroll area's widget and is stored in the member passed by reference.
    // widgetResizable makes it fill the area's width.
    auto makeList = [page](QLabel*& label) {
        label = new QLabel;
        label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        label->setContentsMargins(4, 3, 4, 3);
        auto* area = new QScrollArea(page);
        area->setWidget(label);
        area->setWidgetResizable(true);
        return area;
    };
    auto* buy = new QPushButton(QStringLiteral("购买技能"), page);
    buy->setObjectName(QStringLiteral("Command2"));
    connect(buy, &QPushButton::clicked, this, [this] {
        // Refreshes right after the purchase window so the lists of owned skills and genres
        // update.
        PlayerOpens(game_, WindowId::BuySkill);
        refresh();
    });
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(captionLabel(QStringLiteral("所有技能"), page));
    layout->addWidget(makeList(ownedSkills_), 1);
    layout->addWidget(captionLabel(QStringLiteral("可使用类型"), page));
    // The genre list gets twice the spare height the skill list gets.
    layout->addWidget(makeList(genres_), 2);
    layout->addWidget(buy);
    return page;
}

void ToolWindow::connectButton(ImageButton* b, int index) {
    const ToolButtonText& t = kToolButtons[static_cast<std::size_t>(index)];
    b->setToolTip(QString::fromUtf8(t.tooltip));
    // The notice is copied into the lambda when it is connected, so each hover posts that text.
    connect(b, &ImageButton::hovered, this, [this, notice = t.notice] { ShowNotice(game_.state, notice); });
}

int ToolWindow::shownPage() const {
    return pages_->currentIndex();
}

void ToolWindow::refresh() {
    const GameState& s = game_.state;
    int page = s.toolWindowPage;
    // The staff page with nobody on it (a game saved with nobody selected, an employee who has left)
    // would be an empty frame: the company page stands in for it until someone is chosen.
    if (page == kToolPageStaff && (s.selectedPerson < 0 || s.selectedPerson >= s.people.count ||
                                   s.people[s.selectedPerson].employed != 1))
        page = kToolPageCompany;
    switch (page) {
    case kToolPageStaff:
        refreshStaff();
        break;
    case kToolPageWorkstation:
        refreshWorkstation();
        break;
    default:
        refreshCompany();
        break;
    }
    // A page outside 0..2 shows page 0; the default branch above has already filled that page as
    // the company page.
    pages_->setCurrentIndex(page >= 0 && page <= 2 ? page : 0);
}

void ToolWindow::refreshCompany() {
    const CompanyPage p = companyPage(game_.state);
    // Same order as the captions. The untitled rows carry the date, built as year 年目 month 月 week,
    // the best seller's name and the secretary; the rank gets 级.
    const std::string lines[] = {p.companyName,    p.funds,
                                 p.balanceWeek,    p.balanceMonth,
                                 p.balanceYear,    p.year + "年目　" + p.month + "月　" + p.week,
                                 p.computer,       p.fame,
                                 p.productivity,   p.genreLibrary,
                                 p.titles,         p.hallOfFame,
                                 p.rank + "级",    p.bestSellerCopies,
                                 p.bestSellerName, p.retailerShare,
                                 p.shippingShare,  p.tenants[0],
                                 p.tenants[1],     p.tenants[2],
                                 p.secretary};
    for (std::size_t k = 0; k < company_.size(); ++k) company_[k]->setText(text(lines[k]));
}

void ToolWindow::refreshStaff() {
    const GameState& s = game_.state;
    const int person = s.selectedPerson;
    // A change of person resets the chosen line to the first. If that line yields no skill,
    // selectedSkill_ stays −1 and 使用 stays disabled.
    if (person != shownPerson_) {
        // Another employee: the first skill line is the chosen one again.
        shownPerson_ = person;
        selectedSkill_ = -1;
        chooseSkillLine(0);
    }
    const StaffPage p = staffPage(s, person);
    PersonView v;
    v.portrait = p.portrait;
    v.name = text(p.name);
    v.level = text(p.level);
    v.experience = text(p.experience);
    for (std::size_t k = 0; k < 5; ++k) v.abilities[k] = text(p.abilities[k]);
    // The pentagon gets the person only for an index inside the table; otherwise it draws the
    // empty pentagon.
    v.radar = person >= 0 && person < s.people.count ? &s.people[person] : nullptr;
    v.speed = text(p.devSpeed);
    v.speedShare = p.devSpeedShare;
    v.talent = text(p.talent);
    v.talentShare = p.talentShare;
    v.skills = p.skills;
    person_->setView(v);
    salary_->setText(text(p.salary));
    fee_->setText(text(p.contractFee));
    stress_->setText(text(p.stress));
    stressBar_->setShare(p.stressShare);
    trainingBox_->setVisible(p.training);
    if (p.training) {
        trainingSkill_->setText(text(p.trainingSkill));
        trainingProgress_->setText(text(p.trainingProgress));
        trainingBar_->setShare(p.trainingShare);
    }

    // A skill that went up a level costs more to use: the chosen line's cost follows it.
    if (selectedSkill_ >= 0) chooseSkillLine(selectedSkill_);
    // Run on every refresh, so the button of the part on show is always Pressed and the other
    // Highlighted. For example, skillPanel_ true gives 显示技能 Pressed. Any look the mouse gave them
    // lasts until the next tick.
    person_->showSkills(skillPanel_);
    skillsButton_->setLook(skillPanel_ ? ImageButton::Pressed : ImageButton::Highlighted);
    abilitiesButton_->setLook(skillPanel_ ? ImageButton::Highlighted : ImageButton::Pressed);
}

void ToolWindow::refreshWorkstation() {
    const WorkstationPage p = workstationPage(game_.state);
    // One item per line; an empty list leaves the label empty.
    auto join = [](const std::vector<std::string>& items) {
        QStringList l;
        for (const std::string& i : items) l << text(i);
        return l.join(QLatin1Char('\n'));
    };
    ownedSkills_->setText(join(p.skills));
    genres_->setText(join(p.genres));
}

void ToolWindow::dismiss() {
    // Dismissal goes by the selected walker, not by selectedPerson.
    dismissEmployee(game_, game_.state.selectedWalker);
    refresh();
}

void ToolWindow::levelUp() {
    // Opens the level-up window for the selected person, then refreshes to show the new level.
    PlayerOpens(game_, WindowId::LevelUp, game_.state.selectedPerson);
    refresh();
}

void ToolWindow::learnSkill() {
    PlayerOpens(game_, WindowId::LearnSkill, game_.state.selectedPerson);
    refresh();
}

void ToolWindow::useSkill() {
    const GameState& s = game_.state;
    // The choice is worked out again from the current state, so 使用 acts on the line as it stands
    // now. If it yields no skill, nothing happens.
    const SkillChoice c = xl::chooseSkillLine(s, s.selectedPerson, selectedSkill_);
    if (c.skill < 0) return;
    UseSkill(game_, s.selectedPerson, c.skill);
    refresh();
}

bool ToolWindow::useEnabled() const {
    return use_->isEnabled();
}

void ToolWindow::showSkills(bool skills) {
    // Remembered in skillPanel_ so that every later refresh keeps showing the same part.
    skillPanel_ = skills;
    refresh();
}

void ToolWindow::chooseSkillLine(int line) {
    // Called from the panel's click signal and from refreshStaff. The line stays chosen only when
    // it yields a skill; otherwise selectedSkill_ becomes −1, 使用 is disabled and the panel shows
    // no chosen line. The description and cost are shown from the choice either way.
    const SkillChoice c = xl::chooseSkillLine(game_.state, game_.state.selectedPerson, line);
    selectedSkill_ = c.skill >= 0 ? line : -1;
    use_->setEnabled(c.skill >= 0);
    person_->setChosenSkillLine(selectedSkill_);
    description_->setText(text(c.description));
    useCost_->setText(text(c.cost));
}

} // namespace xl::ui
