// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The credit pictures: the first author as the game's mouse, the second as a long-haired grey
// cat in a bow tie. Each hover picture is its normal picture with one small change.

#include "art/gen/Artwork.h"
#include "art/gen/Figure.h"
#include "art/gen/Indexed.h"
#include "art/gen/MousePose.h"
#include "art/gen/Palette.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace artgen {

namespace {

constexpr QSize kCreditSize{150, 100};

void drawMouseCredit(QPainter& p, bool hover) {
    // A soft grey shadow under the mouse.
    QRadialGradient shadow(QPointF(78, 84), 52);
    shadow.setColorAt(0, pal::kShadow);
    shadow.setColorAt(0.6, pal::kShadow.lighter(125));
    shadow.setColorAt(1, pal::kGround);
    p.save();
    p.translate(78, 84);
    p.scale(1, 0.16);
    p.translate(-78, -84);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(78, 84), 52, 52);
    p.restore();

    p.save();
    p.translate(4, 2);
    p.scale(0.9, 0.9);
    drawMouse(p, MousePose{true, false, false, hover, hover});
    p.restore();
}

QPainterPath shaggy(QPointF c, double rx, double ry, int tufts, double depth) {
    QPolygonF poly;
    const int n = tufts * 2;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        const double k = (i % 2 == 0) ? 1.0 + depth : 1.0;
        poly << c + QPointF(std::cos(a) * rx * k, std::sin(a) * ry * k);
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

void drawCatCredit(QPainter& p, bool wink) {
    // Front paws at the bottom edge.
    for (double x : {46.0, 104.0}) {
        QPainterPath paw;
        paw.addEllipse(QPointF(x, 94), 17, 9);
        drawOutlined(p, paw, pal::kGreyCat, 2.2);
        p.setPen(QPen(pal::kGreyCatDark, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - 5, 90), QPointF(x - 5, 97));
        p.drawLine(QPointF(x + 5, 90), QPointF(x + 5, 97));
    }
    // Ears with tufts, then the long-haired head.
    const QPolygonF ears[] = {
        QPolygonF({QPointF(34, 34), QPointF(36, 3), QPointF(62, 18)}),
        QPolygonF({QPointF(88, 18), QPointF(114, 3), QPointF(116, 34)}),
    };
    for (const QPolygonF& e : ears) {
        QPainterPath ear;
        ear.addPolygon(e);
        ear.closeSubpath();
        drawOutlined(p, ear, pal::kGreyCat, 2.2);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(pal::kCatEar);
    p.drawPolygon(QPolygonF({QPointF(40, 28), QPointF(41, 11), QPointF(55, 20)}));
    p.drawPolygon(QPolygonF({QPointF(95, 20), QPointF(109, 11), QPointF(110, 28)}));

    const QPainterPath head = shaggy(QPointF(75, 46), 43, 35, 16, 0.09);
    QRadialGradient fur(QPointF(70, 36), 50);
    fur.setColorAt(0, pal::kGreyCatLight);
    fur.setColorAt(1, pal::kGreyCat);
    drawOutlined(p, head, fur, 2.2);
    p.setPen(QPen(pal::kGreyCatDark, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (double x : {62.0, 70.0, 78.0, 86.0})
        p.drawLine(QPointF(x, 14), QPointF(x + (x - 74) * 0.2, 22));  // long hair on the brow

    // Eyes: yellow with round black pupils; the left one shut in the wink.
    const QPointF eyes[] = {{58, 40}, {92, 40}};
    for (int i = 0; i < 2; ++i) {
        const QPointF c = eyes[i];
        if (wink && i == 0) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(pal::kInk, 2.6, Qt::SolidLine, Qt::RoundCap));
            QPainterPath lid(c + QPointF(-10, 1));
            lid.quadTo(c + QPointF(0, -7), c + QPointF(10, 1));
            p.drawPath(lid);
            continue;
        }
        QPainterPath eye;
        eye.addEllipse(c, 10, 9);
        drawOutlined(p, eye, pal::kYellowEye, 2.0);
        p.setPen(Qt::NoPen);
        p.setBrush(pal::kPupil);
        p.drawEllipse(c + QPointF(1, 1), 4.5, 5.5);
        p.setBrush(pal::kGlint);
        p.drawEllipse(c + QPointF(-2.5, -2.5), 2, 2);
    }

    // Muzzle, nose and the curled smile.
    p.setPen(Qt::NoPen);
    p.setBrush(pal::kGreyCatLight);
    p.drawEllipse(QPointF(67, 60), 10, 7);
    p.drawEllipse(QPointF(83, 60), 10, 7);
    QPainterPath nose(QPointF(70, 53));
    nose.lineTo(80, 53);
    nose.lineTo(75, 58);
    nose.closeSubpath();
    drawOutlined(p, nose, pal::kTongue, 1.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::kInk, 2.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath smile(QPointF(54, 60));
    smile.quadTo(52, 64, 56, 65);
    smile.quadTo(66, 70, 75, 62);
    smile.quadTo(84, 70, 94, 65);
    smile.quadTo(98, 64, 96, 60);
    p.drawPath(smile);
    p.setPen(QPen(pal::kGreyCatLight.lighter(140), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int s : {-1, 1})
        for (double dy : {-3.0, 1.0, 5.0})
            p.drawLine(QPointF(75 + s * 16, 60 + dy * 0.5), QPointF(75 + s * 44, 56 + dy * 1.6));

    // The white bow tie under the chin.
    QPainterPath bow;
    bow.moveTo(75, 84);
    bow.lineTo(56, 76);
    bow.lineTo(57, 93);
    bow.closeSubpath();
    bow.moveTo(75, 84);
    bow.lineTo(94, 76);
    bow.lineTo(93, 93);
    bow.closeSubpath();
    drawOutlined(p, bow, pal::kBow, 2.0);
    QPainterPath knot;
    knot.addRoundedRect(QRectF(70, 79, 10, 10), 3, 3);
    drawOutlined(p, knot, pal::kBow, 2.0);
}

}  // namespace

QImage credit(const std::string& name, int scale) {
    QImage rgb(kCreditSize * scale, QImage::Format_RGB32);
    rgb.fill(pal::kGround);
    {
        QPainter p(&rgb);
        p.setRenderHint(QPainter::Antialiasing);
        if (scale != 1)
            p.scale(scale, scale);
        if (name == "M1" || name == "M2")
            drawMouseCredit(p, name == "M2");
        else if (name == "N1" || name == "N2")
            drawCatCredit(p, name == "N2");
        else
            throw std::invalid_argument("no credit picture " + name);
    }
    // The sharp rendering keeps its true colours: it is for screens that show every one of them.
    if (scale != 1)
        return rgb;
    return toPalette(rgb, {pal::kGround.rgb(), pal::kInk.rgb()}, 0);
}

}  // namespace artgen
