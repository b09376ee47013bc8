// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The slab of cheese, eaten from the left in ten steps down to crumbs. Every frame draws the
// same slab in the same place and keeps only what is left of it, so the cheese never moves.

#include "art/gen/Artwork.h"
#include "art/gen/Figure.h"
#include "art/gen/Palette.h"

#include <QPainterPath>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace artgen {

namespace {

constexpr QSize kCheeseFrame{68, 63};

QPainterPath slab() {
    QPainterPath s;
    s.moveTo(1, 60.5);
    s.lineTo(3.5, 9);                    // straight cut face on the left
    s.quadTo(20, 1.5, 44, 2.5);          // rind along the top
    s.cubicTo(60, 3.5, 67, 18, 66, 33);  // the rounded right side
    s.cubicTo(65, 47, 61, 57.5, 50, 58.8);
    s.lineTo(12, 58.8);
    s.quadTo(4, 58.9, 1, 60.5);
    s.closeSubpath();
    return s;
}

// The rind: along the top and down the rounded side.
QPainterPath rind() {
    QPainterPath r;
    r.moveTo(3.5, 9);
    r.quadTo(20, 1.5, 44, 2.5);
    r.cubicTo(60, 3.5, 67, 18, 66, 33);
    r.cubicTo(65, 47, 61, 57.5, 50, 58.8);
    return r;
}

// Teeth marks: the eaten edge is a row of small round bites.
double teeth(double t) {
    const double period = 7.0;
    const double u = std::fmod(t + 1000 * period, period) / period * 2 - 1;  // -1 .. 1
    return 2.2 * std::sqrt(std::max(0.0, 1 - u * u));
}

// How one frame is eaten. Offsets are in pixels; shapes say where along the edge it bites.
struct Bite {
    std::function<double(double)> left;    // extra depth of the left bite at height y
    std::function<double(double)> top;     // extra depth of the top bite at column x
    double topUntil = 0;                   // the top bite runs from the left up to this column
    std::function<double(double)> bottom;  // extra height of the bottom bite at column x
    double bottomUntil = 0;
};

// What is left of the slab: right of the left edge, below the top edge, above the bottom edge.
QPainterPath leftOver(const Bite& b, double l, double t, double bot) {
    QPainterPath keep;
    const double far = 200;
    QPolygonF poly;
    // Left edge, top to bottom.
    for (double y = -10; y <= 75; y += 0.5)
        poly << QPointF(l + b.left(y) + teeth(y), y);
    poly << QPointF(far, 75) << QPointF(far, -10);
    keep.addPolygon(poly);
    keep.closeSubpath();

    QPolygonF topCut;
    const double topEnd = b.topUntil;
    for (double x = -10; x <= topEnd; x += 0.5)
        topCut << QPointF(x, t + b.top(x) + teeth(x + 3));
    topCut << QPointF(topEnd, -20) << QPointF(-10, -20);
    QPainterPath tp;
    tp.addPolygon(topCut);
    tp.closeSubpath();
    keep = keep.subtracted(tp);

    QPolygonF botCut;
    const double botEnd = b.bottomUntil;
    for (double x = -10; x <= botEnd; x += 0.5)
        botCut << QPointF(x, bot - b.bottom(x) - teeth(x + 1));
    botCut << QPointF(botEnd, 90) << QPointF(-10, 90);
    QPainterPath bp;
    bp.addPolygon(botCut);
    bp.closeSubpath();
    return keep.subtracted(bp);
}

void drawPiece(QPainter& p, const QPainterPath& keep) {
    const QPainterPath piece = slab().intersected(keep);
    QLinearGradient body(0, 0, 60, 60);
    body.setColorAt(0, pal::kCheeseLight);
    body.setColorAt(1, pal::kCheese);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(piece);

    p.save();
    p.setClipPath(piece);
    // Where it has been gnawed the pale inside of the cheese shows.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::kCheeseInner, 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(keep);
    // Holes, each with a shadowed upper rim.
    struct Hole {
        double x, y, rx, ry;
    };
    const Hole holes[] = {{15, 21, 4.5, 3.8}, {31, 39, 5.5, 4.6}, {45, 17, 3.6, 3.0},
                          {49, 44, 4.2, 3.6}, {20, 49, 3.2, 2.7}, {37, 26, 2.6, 2.2},
                          {8, 37, 3.0, 2.6},  {56, 29, 2.4, 2.1}, {27, 11, 2.2, 1.8}};
    for (const Hole& h : holes) {
        p.setPen(Qt::NoPen);
        p.setBrush(pal::kCheeseRind);
        p.drawEllipse(QPointF(h.x, h.y), h.rx, h.ry);
        p.setBrush(pal::kCheeseHole);
        p.drawEllipse(QPointF(h.x + 0.6, h.y + 0.8), h.rx - 0.9, h.ry - 0.9);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::kCheeseRind, 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(rind());
    p.setPen(QPen(pal::kCheeseLight, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(rind().translated(-2.6, 2.6));
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::kInk, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(piece);
}

void drawCrumbs(QPainter& p) {
    const QPolygonF crumbs[] = {
        QPolygonF({QPointF(37, 41), QPointF(41, 37), QPointF(45, 40), QPointF(42, 45), QPointF(38, 45)}),
        QPolygonF({QPointF(47, 43), QPointF(50, 40), QPointF(54, 42), QPointF(52, 46), QPointF(48, 46)}),
        QPolygonF({QPointF(46, 37), QPointF(48, 36), QPointF(50, 38), QPointF(47, 39)}),
        QPolygonF({QPointF(43, 46), QPointF(45, 45), QPointF(46, 47), QPointF(44, 47.5)}),
    };
    for (const QPolygonF& c : crumbs) {
        QPainterPath path;
        path.addPolygon(c);
        path.closeSubpath();
        drawOutlined(p, path, pal::kCheese, 1.4);
    }
}

// Smallest value in [lo, hi] at which the rising edge function reaches `want`.
double solve(const std::function<int(double)>& edge, int want, double lo, double hi) {
    if (edge(lo) >= want)
        return lo;
    for (int i = 0; i < 14; ++i) {
        const double mid = (lo + hi) / 2;
        (edge(mid) >= want ? hi : lo) = mid;
    }
    return hi;
}

double zero(double) { return 0; }

}  // namespace

SheetFrames cheeseFrames() {
    const QColor key = pal::kCheeseKey;
    const Bite whole{zero, zero, 0, zero, 0};
    const QTransform slabFit =
        fitFigure(kCheeseFrame, key, [&](QPainter& p) { drawPiece(p, leftOver(whole, -20, -20, 90)); }, {0, 2, 66, 60});

    auto lowerLeft = [](double r, double height = 0) {
        const double h = height > 0 ? height : r;
        return [r, h](double y) {
            const double d = 1 - (y - 63) * (y - 63) / (h * h);
            return d > 0 ? r * std::sqrt(d) : 0.0;
        };
    };
    auto tip = [](double x) { return std::max(0.0, (30 - x) * 0.2); };  // the bottom-left tip
    auto rounded = [](double k) { return [k](double y) { return k * (y - 33) * (y - 33); }; };
    auto topLeft = [](double r) {
        return [r](double x) {
            const double d = r * r - (x + 2) * (x + 2);
            return d > 0 ? std::sqrt(d) * 0.6 : 0.0;
        };
    };
    struct Step {
        Bite bite;
        Extent extent;
    };
    const Step steps[] = {
        {{lowerLeft(12), zero, 30, zero, 30}, {1, 2, 66, 58}},
        {{lowerLeft(24, 14), zero, 30, zero, 30}, {1, 2, 66, 58}},
        {{lowerLeft(13), topLeft(22), 58, zero, 30}, {4, 3, 66, 58}},
        {{lowerLeft(14), zero, 30, zero, 30}, {9, 2, 66, 58}},
        {{lowerLeft(12), zero, 30, zero, 30}, {15, 2, 66, 58}},
        {{rounded(0.012), zero, 200, zero, 30}, {16, 7, 66, 58}},
        {{rounded(0.012), zero, 200, tip, 200}, {17, 7, 66, 57}},
        {{rounded(0.008), zero, 200, zero, 200}, {29, 7, 66, 52}},
        {{rounded(0.01), zero, 200, zero, 200}, {38, 24, 66, 51}},
    };

    SheetFrames out;
    out.add(kCheeseFrame, key, slabFit, [&](QPainter& p) { drawPiece(p, leftOver(whole, -20, -20, 90)); });
    for (const Step& s : steps) {
        double l = -20, t = -20, b = 90;
        auto extentWith = [&](double nl, double nt, double nb) {
            const auto e = figureExtent(renderFigure(kCheeseFrame, key, slabFit,
                                                     [&](QPainter& p) { drawPiece(p, leftOver(s.bite, nl, nt, nb)); }),
                                        key);
            return e.value_or(Extent{99, 99, -99, -99});
        };
        for (int round = 0; round < 3; ++round) {
            l = solve([&](double v) { return extentWith(v, t, b).left; }, s.extent.left, -20, 60);
            t = solve([&](double v) { return extentWith(l, v, b).top; }, s.extent.top, -20, 40);
            b = -solve([&](double v) { return -extentWith(l, t, -v).bottom; }, -s.extent.bottom, -90, -20);
        }
        if (const Extent e = extentWith(l, t, b); !(e == s.extent))
            throw std::runtime_error("cheese frame " + std::to_string(out.plain.size()) + " covers " +
                                     std::to_string(e.left) + "," + std::to_string(e.top) + " to " +
                                     std::to_string(e.right) + "," + std::to_string(e.bottom));
        out.add(kCheeseFrame, key, slabFit, [&](QPainter& p) { drawPiece(p, leftOver(s.bite, l, t, b)); });
    }
    const QTransform crumbFit = fitFigure(kCheeseFrame, key, drawCrumbs, {36, 36, 55, 46});
    out.add(kCheeseFrame, key, crumbFit, drawCrumbs);
    return out;
}

}  // namespace artgen
