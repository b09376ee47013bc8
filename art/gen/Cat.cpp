// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The big red-striped tabby, lying on its belly: head on the left facing the viewer, front paws
// before it, body and bushy tail stretched out to the right. Frames 0 to 3 change only the eyes;
// frame 4 licks its lips and holds the caught mouse under its chin.

#include "art/gen/Artwork.h"
#include "art/gen/Figure.h"
#include "art/gen/MousePose.h"
#include "art/gen/Palette.h"

#include <QPainterPath>

namespace artgen {

namespace {

constexpr QSize kCatFrame{250, 130};

enum class Eye { Closed, Open };

struct CatPose {
    Eye left = Eye::Closed;  // the eye on the picture's left
    Eye right = Eye::Closed;
    bool caught = false;
};

QPainterPath ellipse(QPointF c, double rx, double ry) {
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

void stripe(QPainter& p, const QPainterPath& path, double width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::kCatStripe, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QPainterPath curve(QPointF a, QPointF c, QPointF b) {
    QPainterPath path(a);
    path.quadTo(c, b);
    return path;
}

void drawEye(QPainter& p, QPointF c, Eye eye) {
    if (eye == Eye::Closed) {
        // A sleepy downward curve with a few lashes.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(pal::kInk, 3.0, Qt::SolidLine, Qt::RoundCap));
        QPainterPath lid(c + QPointF(-11, -1));
        lid.quadTo(c + QPointF(0, 8), c + QPointF(11, -1));
        p.drawPath(lid);
        p.setPen(QPen(pal::kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-6, 3.5), c + QPointF(-8, 7));
        p.drawLine(c + QPointF(0, 4.5), c + QPointF(0, 8.5));
        p.drawLine(c + QPointF(6, 3.5), c + QPointF(8, 7));
        return;
    }
    // Open: a green almond with a slit pupil and a glint.
    QPainterPath almond(c + QPointF(-12, 0));
    almond.quadTo(c + QPointF(0, -15), c + QPointF(12, 0));
    almond.quadTo(c + QPointF(0, 15), c + QPointF(-12, 0));
    drawOutlined(p, almond, pal::kCatEye, 2.4);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::kPupil);
    QPainterPath slit(c + QPointF(0, -6.5));
    slit.quadTo(c + QPointF(3.2, 0), c + QPointF(0, 6.5));
    slit.quadTo(c + QPointF(-3.2, 0), c + QPointF(0, -6.5));
    p.drawPath(slit);
    p.setBrush(pal::kGlint);
    p.drawEllipse(c + QPointF(-4, -3), 1.8, 1.8);
}

void drawCat(QPainter& p, const CatPose& pose) {
    // Bushy tail, behind the body, stretched out to the right and curling up at its tip.
    QPainterPath tail(QPointF(180, 106));
    tail.cubicTo(214, 122, 240, 108, 233, 70);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::kInk, 27, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.setPen(QPen(pal::kCatFur, 21.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    QPen bands(pal::kCatStripe, 21.5, Qt::CustomDashLine, Qt::FlatCap);
    bands.setDashPattern({0.3, 0.4});
    p.setPen(bands);
    p.drawPath(tail);
    p.setPen(QPen(pal::kCatLight, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curve(QPointF(204, 110), QPointF(226, 108), QPointF(230, 84)));

    // Body lying flat, with the haunch and its stripes.
    QPainterPath body = ellipse(QPointF(148, 91), 70, 35);
    body = body.united(ellipse(QPointF(194, 104), 28, 22));
    QLinearGradient fur(0, 56, 0, 126);
    fur.setColorAt(0, pal::kCatLight);
    fur.setColorAt(0.5, pal::kCatFur);
    fur.setColorAt(1, pal::kCatFur.darker(112));
    drawOutlined(p, body, fur, 3.0);
    p.save();
    p.setClipPath(body);
    for (int i = 0; i < 6; ++i) {
        const double x = 110 + i * 17;
        stripe(p, curve(QPointF(x - 4, 56), QPointF(x + 7, 76), QPointF(x + 1, 96 - i % 2 * 6)), 6.5);
    }
    stripe(p, curve(QPointF(178, 92), QPointF(196, 84), QPointF(214, 96)), 5.5);
    stripe(p, curve(QPointF(180, 104), QPointF(198, 96), QPointF(218, 108)), 5.5);
    p.setPen(QPen(pal::kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve(QPointF(172, 120), QPointF(176, 98), QPointF(196, 84)));  // haunch line
    p.restore();

    // Ears, then the round head with its fluffy cheeks.
    const QPolygonF ears[] = {
        QPolygonF({QPointF(18, 44), QPointF(22, 2), QPointF(56, 22)}),
        QPolygonF({QPointF(72, 22), QPointF(104, 0.5), QPointF(110, 44)}),
    };
    const QPolygonF inner[] = {
        QPolygonF({QPointF(26, 36), QPointF(28, 13), QPointF(46, 24)}),
        QPolygonF({QPointF(82, 24), QPointF(100, 12), QPointF(102, 36)}),
    };
    for (int i = 0; i < 2; ++i) {
        QPainterPath ear;
        ear.addPolygon(ears[i]);
        ear.closeSubpath();
        drawOutlined(p, ear, pal::kCatFur, 3.0);
        p.setPen(Qt::NoPen);
        p.setBrush(pal::kCatEar);
        p.drawPolygon(inner[i]);
    }
    QPainterPath head = ellipse(QPointF(64, 52), 46, 38);
    QPainterPath cheeks;
    cheeks.moveTo(14, 58);
    cheeks.lineTo(8, 68);
    cheeks.lineTo(18, 72);
    cheeks.lineTo(14, 80);
    cheeks.lineTo(30, 86);
    cheeks.lineTo(64, 96);
    cheeks.lineTo(98, 86);
    cheeks.lineTo(114, 80);
    cheeks.lineTo(110, 72);
    cheeks.lineTo(120, 68);
    cheeks.lineTo(114, 58);
    cheeks.closeSubpath();
    head = head.united(cheeks);
    QLinearGradient headFur(0, 14, 0, 96);
    headFur.setColorAt(0, pal::kCatLight);
    headFur.setColorAt(0.6, pal::kCatFur);
    headFur.setColorAt(1, pal::kCatFur.darker(108));
    drawOutlined(p, head, headFur, 3.0);

    p.save();
    p.setClipPath(head);
    // Tabby marks: an M on the forehead and bars on the cheeks.
    stripe(p, curve(QPointF(52, 15), QPointF(54, 22), QPointF(58, 26)), 4.5);
    stripe(p, curve(QPointF(64, 13), QPointF(64, 20), QPointF(64, 26)), 4.5);
    stripe(p, curve(QPointF(76, 15), QPointF(74, 22), QPointF(70, 26)), 4.5);
    stripe(p, curve(QPointF(10, 62), QPointF(20, 60), QPointF(28, 62)), 4.0);
    stripe(p, curve(QPointF(12, 72), QPointF(22, 70), QPointF(30, 72)), 4.0);
    stripe(p, curve(QPointF(118, 62), QPointF(108, 60), QPointF(100, 62)), 4.0);
    stripe(p, curve(QPointF(116, 72), QPointF(106, 70), QPointF(98, 72)), 4.0);
    // Pale muzzle and chin.
    p.setPen(Qt::NoPen);
    p.setBrush(pal::kCatCream);
    p.drawEllipse(QPointF(64, 80), 22, 14);
    p.drawEllipse(QPointF(54, 68), 12, 9);
    p.drawEllipse(QPointF(74, 68), 12, 9);
    p.restore();

    drawEye(p, QPointF(45, 36), pose.left);
    drawEye(p, QPointF(82, 36), pose.right);

    // Nose and the mouth below it.
    QPainterPath nose(QPointF(57, 58));
    nose.lineTo(71, 58);
    nose.lineTo(64, 65);
    nose.closeSubpath();
    drawOutlined(p, nose, pal::kTongue, 1.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath mouth(QPointF(64, 65));
    mouth.lineTo(64, 69);
    mouth.quadTo(58, 75, 52, 70);
    mouth.moveTo(64, 69);
    mouth.quadTo(70, 75, 76, 70);
    p.drawPath(mouth);
    if (pose.caught) {
        // Licking its lips: the tongue out at the corner of the mouth.
        QPainterPath tongue(QPointF(66, 71));
        tongue.quadTo(76, 70, 77, 76);
        tongue.quadTo(72, 81, 67, 75);
        tongue.closeSubpath();
        drawOutlined(p, tongue, pal::kTongue, 1.6);
        p.setPen(QPen(pal::kInk, 1.0));
        p.drawLine(QPointF(70, 73), QPointF(72, 77));
    }

    // Whiskers, the left ones reaching the frame's edge; pale, so they show against dark logs.
    p.setPen(QPen(pal::kWhisker, 1.7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curve(QPointF(44, 66), QPointF(22, 58), QPointF(3, 56)));
    p.drawPath(curve(QPointF(44, 70), QPointF(22, 68), QPointF(3, 70)));
    p.drawPath(curve(QPointF(45, 74), QPointF(26, 78), QPointF(8, 84)));
    p.drawPath(curve(QPointF(84, 66), QPointF(106, 58), QPointF(126, 56)));
    p.drawPath(curve(QPointF(84, 70), QPointF(106, 68), QPointF(128, 70)));
    p.drawPath(curve(QPointF(83, 74), QPointF(102, 78), QPointF(122, 84)));

    // Front paws before the chest; in the catch they hold the mouse between them.
    if (pose.caught) {
        p.save();
        p.translate(39, 79);
        p.scale(0.5, 0.5);
        drawMouse(p, MousePose{true, true, false, false, true});
        p.restore();
    }
    const QPointF paws[] = {{34, 116}, {95, 117}};
    for (QPointF c : paws) {
        drawOutlined(p, ellipse(c, 21, 11.5), pal::kCatCream, 3.0);
        p.setPen(QPen(pal::kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-7, 2), c + QPointF(-7, 9));
        p.drawLine(c + QPointF(0, 3), c + QPointF(0, 10));
        p.drawLine(c + QPointF(7, 2), c + QPointF(7, 9));
    }
}

}  // namespace

SheetFrames catFrames() {
    const CatPose poses[] = {
        {Eye::Closed, Eye::Closed, false}, {Eye::Open, Eye::Closed, false}, {Eye::Closed, Eye::Open, false},
        {Eye::Open, Eye::Open, false},     {Eye::Open, Eye::Open, true},
    };
    const QColor key = pal::kCatKey;
    // One fit for the sleeping cat serves every frame, so only the eyes and the catch change.
    const QTransform fit = fitFigure(kCatFrame, key, [](QPainter& p) { drawCat(p, CatPose{}); }, {2, 0, 248, 129});
    SheetFrames out;
    for (const CatPose& pose : poses)
        out.add(kCatFrame, key, fit, [&](QPainter& p) { drawCat(p, pose); });
    return out;
}

}  // namespace artgen
