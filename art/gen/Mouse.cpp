// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The grey mouse: round body, big ears, pink eyes, a red nose, a long thin tail and three oval
// feet. Drawn facing right in frame coordinates; facing left is the mirror image.

#include "art/gen/Artwork.h"
#include "art/gen/Figure.h"
#include "art/gen/MousePose.h"
#include "art/gen/Palette.h"

#include <QPainterPath>

namespace artgen {

namespace {

constexpr QSize kMouseFrame{159, 99};

QPainterPath ellipse(QPointF c, double rx, double ry) {
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

void drawWedge(QPainter& p) {
    // A wedge of cheese held crosswise in the mouth.
    QPainterPath wedge;
    wedge.moveTo(116, 57);
    wedge.lineTo(137, 61);
    wedge.lineTo(121, 73);
    wedge.closeSubpath();
    drawOutlined(p, wedge, pal::kCheese, 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::kCheeseHole);
    p.drawEllipse(QPointF(122, 63), 2.2, 2.0);
    p.drawEllipse(QPointF(128, 62), 1.5, 1.4);
    p.setPen(QPen(pal::kCheeseRind, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(118.5, 58.5), QPointF(134.5, 61.5));
}

}  // namespace

void drawMouse(QPainter& p, const MousePose& pose) {
    p.save();
    if (pose.facingLeft) {
        p.translate(kMouseFrame.width(), 0);
        p.scale(-1, 1);
    }
    const double bob = pose.feetTogether ? 1.0 : 0.0;  // the body dips as the feet come together

    // Tail, behind everything: a long thin curve out to the frame's left edge.
    QPainterPath tail;
    tail.moveTo(48, 66 + bob);
    if (pose.swungTail)
        tail.cubicTo(30, 40, 14, 34, 4, 46);
    else if (pose.feetTogether)
        tail.cubicTo(30, 56, 18, 84, 4, 70);
    else
        tail.cubicTo(30, 86, 16, 52, 4, 60);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::kInk, 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.setPen(QPen(pal::kMouseTail, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);

    // Feet: three pink ovals, apart while striding, close together in the second step. The far
    // hind foot is behind the body, the other two step out in front of it.
    struct Foot {
        double x, y;
    };
    const Foot apart[] = {{60, 81}, {50, 81.5}, {112, 81}};
    const Foot together[] = {{82, 79.5}, {70, 79}, {100, 79}};
    const Foot* feet = pose.feetTogether ? together : apart;
    auto foot = [&](const Foot& f) { drawOutlined(p, ellipse(QPointF(f.x, f.y), 9, 4.6), pal::kMouseFoot, 2.0); };
    foot(feet[0]);

    // Back ear, then body and head.
    const QPointF backEar(86, 34 + bob);
    drawOutlined(p, ellipse(backEar, 12.5, 12.5), pal::kMouseShade, 2.4);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::kMouseEar);
    p.drawEllipse(backEar + QPointF(-1, 1), 7, 7);

    QPainterPath body = ellipse(QPointF(80, 57 + bob), 37, 23);
    QLinearGradient fur(0, 34 + bob, 0, 80 + bob);
    fur.setColorAt(0, pal::kMouseLight);
    fur.setColorAt(0.35, pal::kMouseFur);
    fur.setColorAt(1, pal::kMouseShade);
    drawOutlined(p, body, fur, 2.6);
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::kMouseLight);
    p.drawEllipse(QPointF(88, 76 + bob), 26, 9);  // pale belly
    p.restore();
    foot(feet[1]);
    foot(feet[2]);

    QPainterPath head = ellipse(QPointF(109, 50 + bob), 20, 17.5);
    head = head.united(ellipse(QPointF(125, 53.5 + bob), 13.5, 9));
    QLinearGradient headFur(0, 32 + bob, 0, 66 + bob);
    headFur.setColorAt(0, pal::kMouseLight);
    headFur.setColorAt(0.45, pal::kMouseFur);
    headFur.setColorAt(1, pal::kMouseShade);
    drawOutlined(p, head, headFur, 2.6);

    // Front ear, big and round, pink inside.
    const QPointF ear(99, 31.5 + bob);
    drawOutlined(p, ellipse(ear, 14.5, 14.5), pal::kMouseFur, 2.6);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::kMouseEar);
    p.drawEllipse(ear + QPointF(0, 1), 9, 9);

    // Eye: pink, or yellow with a blue pupil in the hover look, and a glint.
    const QPointF eye(119.5, 46 + bob);
    drawOutlined(p, ellipse(eye, 4.6, 5.6), pose.yellowEyes ? pal::kYellowEye : pal::kMouseEye, 1.6);
    p.setPen(Qt::NoPen);
    if (pose.yellowEyes) {
        p.setBrush(pal::kBlueEye);
        p.drawEllipse(eye + QPointF(0.8, 0.6), 2.3, 3.0);
    }
    p.setBrush(pal::kGlint);
    p.drawEllipse(eye + QPointF(-1.4, -2.0), 1.4, 1.4);

    // Whiskers, kept behind the nose so the nose stays the front-most point.
    p.setPen(QPen(pal::kWhisker, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(127, 52 + bob), QPointF(134, 42 + bob));
    p.drawLine(QPointF(126, 55 + bob), QPointF(133, 66 + bob));
    p.drawLine(QPointF(124, 56 + bob), QPointF(125, 68 + bob));

    if (pose.carriesCheese)
        drawWedge(p);

    // Red nose at the tip of the snout.
    drawOutlined(p, ellipse(QPointF(137.5, 51 + bob), 4.2, 4.0), pal::kNose, 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::kGlint);
    p.drawEllipse(QPointF(136.3, 49.6 + bob), 1.2, 1.0);
    p.restore();
}

SheetFrames mouseFrames() {
    struct Frame {
        MousePose pose;
        Extent extent;
    };
    const Frame frames[] = {
        {{false, false, false, false, false}, {2, 16, 141, 86}},
        {{false, true, false, false, false}, {2, 17, 140, 84}},
        {{true, false, true, false, false}, {17, 17, 157, 86}},
        {{true, true, true, false, false}, {17, 17, 156, 84}},
    };
    SheetFrames out;
    for (const Frame& f : frames) {
        const Drawing draw = [pose = f.pose](QPainter& p) { drawMouse(p, pose); };
        const QTransform fit = fitFigure(kMouseFrame, pal::kMouseKey, draw, f.extent);
        out.add(kMouseFrame, pal::kMouseKey, fit, draw);
    }
    // The caught mouse: nothing but background.
    for (auto [drawn, scale] : {std::pair{&out.plain, 1}, std::pair{&out.sharp, 2}}) {
        QImage gone(kMouseFrame * scale, QImage::Format_RGB32);
        gone.fill(pal::kMouseKey);
        drawn->push_back(gone);
    }
    return out;
}

}  // namespace artgen
