#pragma once
// Small pieces the windows that show people share: the ability pentagon, value bars, the row list
// of the hire, staff and renewal windows, and the little pictures those windows draw for themselves.

#include "core/game_state.h"
#include "office/skill_lines.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QLayout;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace xl::ui {

// The five creative abilities as a pentagon around the widget's centre (fun at the top, clockwise).
class AbilityRadar : public QWidget {
    Q_OBJECT
public:
    explicit AbilityRadar(QWidget* parent = nullptr);
    void setPerson(const StaffMember* person);
    QSize sizeHint() const override { return {80, 72}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    StaffMember person_;
    bool shown_ = false;
};

// A horizontal bar filled to a share of its width.
class ValueBar : public QWidget {
    Q_OBJECT
public:
    explicit ValueBar(QColor fill, QWidget* parent = nullptr);
    void setShare(double share); // 0..1
    double share() const { return share_; }
    QSize sizeHint() const override { return {100, 8}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill_;
    double share_ = 0;
};

// 开发速度 and 天赋: caption, value and a bar each, the way every window that shows a person draws them.
class SpeedTalentBars : public QWidget {
    Q_OBJECT
public:
    explicit SpeedTalentBars(QWidget* parent = nullptr);
    // Shares of the full bar, 0..1.
    void set(const QString& speed, double speedShare, const QString& talent, double talentShare);
    QString speedText() const;

private:
    QLabel* speed_ = nullptr;
    QLabel* talent_ = nullptr;
    ValueBar* speedBar_ = nullptr;
    ValueBar* talentBar_ = nullptr;
};

// What a person panel shows, worded by the window that shows it.
struct PersonView {
    int portrait = 0; // 0: no picture
    QString name;
    QString level;      // "Lv. 3/10" or "等级 3/10"
    QString experience; // shown only by a panel with the experience line
    // Clockwise from the top of the pentagon: fun, originality, accuracy, music, graphics.
    std::array<QString, 5> abilities;
    const StaffMember* radar = nullptr; // nullptr: the empty pentagon
    QString speed, talent;
    double speedShare = 0, talentShare = 0; // of the full bar, 0..1
    std::vector<SkillLine> skills;          // one line per skill slot
};

// A person as the hire and tool windows show one: portrait, name, level, the five abilities beside
// the pentagon, speed and talent bars, and the skill lines.
class PersonPanel : public QWidget {
    Q_OBJECT
public:
    struct Style {
        // The caption of originality: 意外性 in the hire, renewal and contract windows, 独创性 in the
        // tool and headhunting windows.
        QString originality;
        bool experience = false; // a 经验值 line under the level
        // The abilities and the skill lines take turns in the same place (showSkills); otherwise
        // both are shown, the skills below.
        bool skillsByTurns = false;
        bool chooseSkills = false; // a skill line can be clicked and shows as chosen
    };
    static constexpr const char* kOriginality = "意外性";
    static constexpr const char* kOriginalityAsOwnStaff = "独创性";

    explicit PersonPanel(Style style, QWidget* parent = nullptr);

    void setView(const PersonView& view);
    void showSkills(bool skills);
    bool skillsShown() const;
    void setChosenSkillLine(int line); // −1: none
    // Where a window adds what goes under the skill lines while they take their turn.
    QVBoxLayout* skillPart() const { return skillPart_; }

    QString abilityCaption(int k) const;
    QString abilityText(int k) const;
    int skillLineCount() const { return shownLines_; }
    QString skillLineText(int line) const;

signals:
    void skillLineChosen(int line);

private:
    void styleLines();

    Style style_;
    QLabel* portrait_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* level_ = nullptr;
    QLabel* experience_ = nullptr;
    std::array<QLabel*, 5> captions_{};
    std::array<QLabel*, 5> abilities_{};
    AbilityRadar* radar_ = nullptr;
    SpeedTalentBars* bars_ = nullptr;
    QStackedWidget* turns_ = nullptr;
    QScrollArea* skillArea_ = nullptr;
    QWidget* skillLinesBox_ = nullptr;
    QVBoxLayout* skillLinesLayout_ = nullptr;
    QVBoxLayout* skillPart_ = nullptr;
    std::vector<QLabel*> lines_;
    std::vector<int> lineSkills_;
    int shownLines_ = 0;
    int chosenLine_ = -1;
};

// Rows 15 pixels apart with fixed columns, a highlight bar, and clicks by row.
class RowList : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 15;
    struct Column {
        int x;
        int width;
        Qt::Alignment align = Qt::AlignLeft;
    };
    explicit RowList(std::vector<Column> columns, QWidget* parent = nullptr);

    void setRowCount(int rows);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    int columnCount() const { return static_cast<int>(columns_.size()); }
    void setText(int row, int column, const QString& text, QColor colour = Qt::black);
    void setIcon(int row, int column, const QPixmap& icon);
    QString text(int row, int column) const;
    QColor colour(int row, int column) const;
    void setHighlight(int row); // −1 hides the bar
    int highlight() const { return highlight_; }
    // Room below the last row.
    void setExtraHeight(int pixels);
    // Up, Down, Home, End, Page Up and Page Down press the row they lead to while the list has the
    // focus, and the scroll area around the list follows it.
    void setKeyboardSelection(bool on);

signals:
    void rowPressed(int row);
    void rowDoubleClicked(int row);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct CellData {
        QString text;
        QColor colour = Qt::black;
        QPixmap icon;
    };
    int rowAt(int y) const;
    void updateHeight();

    std::vector<Column> columns_;
    std::vector<std::vector<CellData>> rows_;
    int highlight_ = -1;
    int extra_ = 0;
    bool keyboard_ = false;
};

// A person as the hire, renewal and contract windows show one (bars filled to value / 100); an empty
// view for an index out of the table.
PersonView personView(const GameState& s, int person);

// The people lists with a contract fee (hire, renewal): name, Lv., the five abilities under their
// icons and the fee as money text with 円, its column as wide as the longest fee on offer needs.
struct FeeList {
    RowList* rows = nullptr; // one row per person, in the order given
    QWidget* heads = nullptr;
    std::vector<RowList::Column> columns;
};
// `offset` leaves room left of the heads for a column the window puts before the rows.
FeeList feeList(const GameState& s, const std::vector<int>& people, QWidget* parent, int offset = 0);

// The scrolling panel of a fee list in the hire and headhunting windows: fourteen rows high, stepped by
// rows.
QScrollArea* feeListArea(RowList* list, QWidget* parent);

// The hire, renewal and contract windows: their list on the left, the chosen person beside it, the
// buttons below both.
void layOutPersonPicker(QWidget* window, QVBoxLayout* list, PersonPanel* panel, QLayout* buttons);

// Column pictures of the ability lists: 0 fun, 1 graphics, 2 music, 3 originality, 4 accuracy. The
// lists that use them (hire, staff list) call originality 意外性.
QPixmap abilityIcon(int column);
// Where an employee is: 0 development room 1, 1 development room 2, 2 workstations, 3 lounge or walking.
QPixmap locationIcon(int kind);
// The portrait picture of portrait number n (closed mouth).
QPixmap portraitPicture(int n);

// Text of a number as the windows show it.
QString number(double v);

} // namespace xl::ui
