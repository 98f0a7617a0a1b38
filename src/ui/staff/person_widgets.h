#pragma once
// Small pieces the windows that show people share: the ability pentagon, value bars, the row list
// of the hire, staff and renewal windows, and the little pictures those windows draw for themselves.

#include "core/game_state.h"

#include <QPixmap>
#include <QWidget>

#include <vector>

class QLabel;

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
    void setText(int row, int column, const QString& text, QColor colour = Qt::black);
    void setIcon(int row, int column, const QPixmap& icon);
    QString text(int row, int column) const;
    QColor colour(int row, int column) const;
    void setHighlight(int row); // −1 hides the bar
    int highlight() const { return highlight_; }
    // Room below the last row.
    void setExtraHeight(int pixels);

signals:
    void rowPressed(int row);
    void rowDoubleClicked(int row);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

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
};

// Column pictures of the ability lists: 0 fun, 1 graphics, 2 music, 3 originality, 4 accuracy.
QPixmap abilityIcon(int column);
// Where an employee is: 0 development room 1, 1 development room 2, 2 workstations, 3 lounge or walking.
QPixmap locationIcon(int kind);
// The portrait picture of portrait number n (closed mouth).
QPixmap portraitPicture(int n);

// Text of a number as the windows show it.
QString number(double v);

} // namespace xl::ui
