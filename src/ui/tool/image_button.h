#pragma once
// A picture button of the tool window (BGraphic k): its own picture (k), a highlighted one (k + 1)
// and a pressed one (k + 2). Pressing shows k + 2, releasing k + 1; hovering tells the owner so it
// can post the button's notice.

#include <QPixmap>
#include <QWidget>

#include <array>

namespace xl::ui {

class ImageButton : public QWidget {
    Q_OBJECT
public:
    enum Look { Normal = 0, Highlighted = 1, Pressed = 2 };
    ImageButton(const QString& caption, QWidget* parent = nullptr);

    // Shows one of the three pictures until the mouse changes it.
    void setLook(Look look);
    Look look() const { return look_; }
    // A button that cannot act yet may keep its picture while it is pressed.
    void setShowsPress(bool shows) { showsPress_ = shows; }
    QSize sizeHint() const override { return pictures_[0].size(); }

signals:
    void hovered();
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    std::array<QPixmap, 3> pictures_;
    Look look_ = Normal;
    bool showsPress_ = true;
};

} // namespace xl::ui
