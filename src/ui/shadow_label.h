#pragma once
// Text with a grey shadow one pixel down-right behind it, the look of the game's message windows.

#include <QWidget>

namespace xl::ui {

class ShadowLabel : public QWidget {
    Q_OBJECT
public:
    explicit ShadowLabel(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const { return text_; }
    void setWordWrap(bool on);
    void setAlignment(Qt::Alignment a);
    void setTextColor(const QColor& c);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
    bool wrap_ = false;
    Qt::Alignment align_ = Qt::AlignLeft | Qt::AlignTop;
    QColor color_ = Qt::black;
};

} // namespace xl::ui
