/*
 * Shows a milestone window with the request's caption and text, a medal for request.initialChoice,
 * and a single default close button that accepts. medal() paints a 192 × 144 pixmap in code: rays,
 * a two-coloured ribbon, and a disc in the milestone's metal colour with its copy count and 达成.
 */
#include "ui/dev/milestone_dialog.h"

#include "ui/shadow_label.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace xl::ui {

QPixmap MilestoneDialog::medal(int milestone) {
    struct Look {
        const char* copies;
        QColor metal;
    };
    static const std::array<Look, 4> kLooks = {{
        {"10万", QColor(196, 120, 60)},
        {"25万", QColor(170, 176, 188)},
        {"50万", QColor(224, 180, 40)},
        {"100万", QColor(236, 96, 150)},
    }};
    // Out-of-range milestones clamp to the ends: −1 draws the 10万 medal and 7 draws the 100万 one.
    const Look& look = kLooks[static_cast<std::size_t>(std::clamp(milestone, 0, 3))];
    QPixmap pm(192, 144);
    pm.fill(QColor(255, 250, 232));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Rays behind the medal.
    p.setPen(Qt::NoPen);
    // Pie angles are in sixteenths of a degree. k runs 0, 2, …, 14, so eight wedges each start at
    // k × 22.5° and span 22.5°, leaving an equal gap between neighbours.
    for (int k = 0; k < 16; k += 2) {
        p.setBrush(QColor(255, 226, 150));
        // Every wedge is centred on the medal's centre (96, 88) with radius 120, so the wedges run
        // past the pixmap's edges and are clipped there.
        p.drawPie(QRectF(96 - 120, 88 - 120, 240, 240), k * 360 * 16 / 16, 360 * 16 / 16);
    }
    // Ribbon and medal.
    p.setBrush(QColor(200, 50, 50));
    p.drawPolygon(QPolygonF({QPointF(70, 10), QPointF(92, 10), QPointF(100, 56), QPointF(82, 56)}));
    p.setBrush(QColor(40, 90, 190));
    p.drawPolygon(QPolygonF({QPointF(122, 10), QPointF(100, 10), QPointF(92, 56), QPointF(110, 56)}));
    // The outer rim is the metal darkened and the inner ring at radius 31 is the metal lightened.
    p.setPen(QPen(look.metal.darker(150), 3));
    p.setBrush(look.metal);
    p.drawEllipse(QPointF(96, 88), 40, 40);
    p.setPen(QPen(look.metal.lighter(130), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(96, 88), 31, 31);
    QFont f = p.font();
    f.setPixelSize(look.copies[3] ? 17 : 20);
    f.setBold(true);
    p.setFont(f);
    // The text uses the metal darkened further than the rim so it stands out on the disc.
    p.setPen(look.metal.darker(220));
    p.drawText(QRectF(56, 70, 80, 24), Qt::AlignCenter, QString::fromUtf8(look.copies));
    f.setPixelSize(11);
    p.setFont(f);
    p.drawText(QRectF(56, 92, 80, 16), Qt::AlignCenter, QStringLiteral("达成"));
    return pm;
}

MilestoneDialog::MilestoneDialog(Game& game, const Request& r, QWidget* parent) : ModalDialog(game, parent) {
    setObjectName(QStringLiteral("fGMOuri"));
    setWindowTitle(QString::fromStdString(r.caption));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture"));
    picture->setPixmap(medal(r.initialChoice));
    picture->setFrameShape(QFrame::Box);
    auto* heading = new ShadowLabel(this);
    heading->setObjectName(QStringLiteral("Heading"));
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignCenter);
    heading->setText(QString::fromStdString(r.text));
    heading->setMinimumSize(300, 40);
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("Command1"));
    // Being the default button, it is pressed by Enter.
    close->setDefault(true);
    close->setMinimumWidth(88);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addWidget(heading);
    layout->addWidget(close, 0, Qt::AlignHCenter);
}

} // namespace xl::ui
