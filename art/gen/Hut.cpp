// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "IZBA": the front of the log hut, the main window's background and the source of its outline.
// The hut is drawn over its grey rim; a rim of fixed width is then grown around it, and the
// rest is the pure white ground that the window's outline cuts away.

#include "art/gen/Artwork.h"
#include "art/gen/Indexed.h"
#include "art/gen/Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace artgen {

namespace {

constexpr int kWidth = 866, kHeight = 661;
constexpr int kLogHeight = 34;
constexpr int kWallTop = 478, kWallBottom = 636, kWallLeft = 218, kWallRight = 727;
constexpr int kGroundRow = 639;  // last row of the sill under the hut
constexpr int kRimWidth = 12;
constexpr int kRimLeft = 15, kRimRight = 841, kRimBottom = 650;

// The picture's pixels at one scale: the hut is drawn in its own size and in twice that size.
struct Grid {
    int scale = 1;
    int width() const { return kWidth * scale; }
    int height() const { return kHeight * scale; }
    std::size_t count() const { return static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()); }
    // Where pixel (x, y) sits in a row-by-row array of all the pixels.
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x);
    }
    // The last pixel of a run that ends with pixel `last` of the picture in its own size.
    int lastOf(int last) const { return (last + 1) * scale - 1; }
};

const QPointF kRidge(527, 78);
const QPointF kLeftEaves(40, 432);
const QPointF kRightEaves(812, 306);
constexpr double kBoardHalf = 24;

// Centre line of each roof board at column x.
double leftRoof(double x) {
    return kRidge.y() + (kRidge.x() - x) * (kLeftEaves.y() - kRidge.y()) / (kRidge.x() - kLeftEaves.x());
}
double rightRoof(double x) {
    return kRidge.y() + (x - kRidge.x()) * (kRightEaves.y() - kRidge.y()) / (kRightEaves.x() - kRidge.x());
}

// A fixed little generator, so the wood grain falls the same way in every build.
class Grain {
public:
    explicit Grain(unsigned seed) : state_(seed) {}
    double next()  // 0 .. 1
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
    }

private:
    unsigned state_;
};

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath p;
    p.addPolygon(QPolygonF(points));
    p.closeSubpath();
    return p;
}

// One horizontal log: rounded shading, a dark gap below it, grain and now and then a knot.
void drawLog(QPainter& p, double left, double right, double top, Grain& grain) {
    // Each log a shade of its own, so the wall does not look printed.
    const int tint = 96 + static_cast<int>(grain.next() * 9);
    QLinearGradient round(0, top, 0, top + kLogHeight);
    round.setColorAt(0.0, pal::kLogLow.lighter(tint));
    round.setColorAt(0.22, pal::kLogHigh.lighter(tint));
    round.setColorAt(0.55, pal::kLogMid.lighter(tint));
    round.setColorAt(0.92, pal::kLogLow.lighter(tint));
    round.setColorAt(1.0, pal::kLogGap);
    p.setPen(Qt::NoPen);
    p.setBrush(round);
    p.drawRect(QRectF(left, top, right - left, kLogHeight));
    p.setBrush(Qt::NoBrush);
    for (double x = left + grain.next() * 40; x < right; x += 60 + grain.next() * 70) {
        const double y = top + 9 + grain.next() * 16;
        const double len = 26 + grain.next() * 50;
        p.setPen(QPen(pal::kLogLow, 1.4, Qt::SolidLine, Qt::RoundCap));
        QPainterPath line(QPointF(x, y));
        line.cubicTo(x + len * 0.3, y - 1.5, x + len * 0.7, y + 1.5, x + len, y);
        p.drawPath(line);
        if (grain.next() < 0.22) {
            p.setPen(QPen(pal::kLogLow, 1.4));
            p.setBrush(pal::kLogMid);
            p.drawEllipse(QPointF(x + len + 8, y), 4.5, 3);
            p.setBrush(Qt::NoBrush);
        }
    }
    p.setPen(QPen(pal::kLogGap, 2.2));
    p.drawLine(QPointF(left, top + kLogHeight - 1), QPointF(right, top + kLogHeight - 1));
}

// A log's cut end seen face on: pale wood with its year rings and a crack.
void drawLogEnd(QPainter& p, QPointF c, double r, Grain& grain) {
    p.setPen(QPen(pal::kInk, 2.4));
    p.setBrush(pal::kEndFace);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::kEndRing, 1.3));
    const QPointF core = c + QPointF(grain.next() * 4 - 2, grain.next() * 4 - 2);
    for (double k = 0.3; k < 0.95; k += 0.22)
        p.drawEllipse(core, r * k, r * k * 0.95);
    p.setBrush(pal::kEndCore);
    p.setPen(Qt::NoPen);
    p.drawEllipse(core, 2.2, 2.2);
    p.setPen(QPen(pal::kEndRing, 1.6, Qt::SolidLine, Qt::RoundCap));
    const double a = grain.next() * 6.28;
    p.drawLine(core, c + QPointF(std::cos(a) * r * 0.9, std::sin(a) * r * 0.9));
}

// A corner of stacked logs: the front logs run out past the corner and end in round faces,
// the side logs show their round ends in between.
void drawCorner(QPainter& p, double outer, double inner, double top, Grain& grain) {
    const bool left = outer < inner;
    const double r = kLogHeight / 2.0;
    const double endX = left ? outer + r + 1 : outer - r - 1;
    const double sideX = (outer + inner) / 2 + (left ? 8 : -8);
    for (int row = 0;; ++row) {
        const double y = kWallTop - kLogHeight * (row + 1) + 6 * kLogHeight;  // rows run to the ground
        if (y + kLogHeight < top)
            break;
        drawLog(p, std::min(endX, inner), std::max(endX, inner), y, grain);
        drawLogEnd(p, QPointF(endX, y + r), r - 0.5, grain);
    }
    for (int row = 0;; ++row) {
        const double y = kWallTop + 6 * kLogHeight - kLogHeight * row;
        if (y + r < top)
            break;
        drawLogEnd(p, QPointF(sideX, y), r - 2, grain);
    }
}

void drawBoard(QPainter& p, QPointF from, QPointF to) {
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    const QPointF a = from + n * kBoardHalf, b = to + n * kBoardHalf;
    const QPointF c = to - n * kBoardHalf, e = from - n * kBoardHalf;
    QPainterPath board = polygon({a, b, c, e});
    // Carved ends: a round notch in each end that shows, and a wooden nail beside it.
    for (QPointF end : {from, to}) {
        if (end.y() < 0)
            continue;
        QPainterPath notch;
        notch.addEllipse(end, kBoardHalf * 0.42, kBoardHalf * 0.42);
        board = board.subtracted(notch);
    }
    QLinearGradient shade(from - n * kBoardHalf, from + n * kBoardHalf);
    shade.setColorAt(0, pal::kBoardHigh);
    shade.setColorAt(0.45, pal::kBoard);
    shade.setColorAt(1, pal::kBoardLow);
    p.setPen(QPen(pal::kInk, 3.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(shade);
    p.drawPath(board);
    p.save();
    p.setClipPath(board);
    p.setPen(QPen(pal::kBoardLow, 1.5, Qt::SolidLine, Qt::RoundCap));
    for (double off : {-10.0, 3.0, 13.0}) {
        const QPointF s = from + d * 14 + n * off, t = to - d * 14 + n * off;
        p.drawLine(s, t);
    }
    p.restore();
    for (QPointF end : {from + d * 30, to - d * 30}) {
        if (end.y() < 0)
            continue;
        p.setPen(QPen(pal::kInk, 1.8));
        p.setBrush(pal::kBoardLow);
        p.drawEllipse(end, 4.2, 4.2);
    }
}

void drawChimney(QPainter& p) {
    const QRectF stack(214, 156, 88, 170);
    p.setPen(QPen(pal::kInk, 3));
    p.setBrush(pal::kBrick);
    p.drawRect(stack);
    p.save();
    p.setClipRect(stack.adjusted(1.5, 1.5, -1.5, -1.5));
    int row = 0;
    for (double y = stack.top(); y < stack.bottom(); y += 14, ++row) {
        for (double x = stack.left() - (row % 2) * 15; x < stack.right(); x += 30) {
            p.setPen(Qt::NoPen);
            p.setBrush(pal::kBrickHigh);
            p.drawRect(QRectF(x + 2, y + 2, 26, 3));
            p.setPen(QPen(pal::kMortar, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(x, y, 30, 14));
        }
    }
    p.restore();
    p.setPen(QPen(pal::kInk, 3));
    p.setBrush(pal::kBrickHigh);
    p.drawRect(QRectF(206, 142, 104, 16));
    p.setBrush(pal::kLogGap);
    p.drawRect(QRectF(226, 136, 64, 6));
}

// The small vent high in the gable, with a carved frame.
void drawVent(QPainter& p) {
    const QRectF hole(506, 152, 42, 40);
    p.setPen(QPen(pal::kInk, 3));
    p.setBrush(pal::kBoardHigh);
    p.drawRoundedRect(hole.adjusted(-8, -8, 8, 8), 6, 6);
    p.setBrush(pal::kLogGap);
    p.drawRect(hole);
    p.setPen(QPen(pal::kBoard, 4));
    p.drawLine(QPointF(hole.center().x(), hole.top() + 2), QPointF(hole.center().x(), hole.bottom() - 2));
    p.drawLine(QPointF(hole.left() + 2, hole.center().y()), QPointF(hole.right() - 2, hole.center().y()));
    QPainterPath crown;
    crown.moveTo(hole.left() - 12, hole.top() - 6);
    crown.quadTo(hole.center().x(), hole.top() - 30, hole.right() + 12, hole.top() - 6);
    crown.closeSubpath();
    p.setPen(QPen(pal::kInk, 2.6));
    p.setBrush(pal::kBoard);
    p.drawPath(crown);
}

// Tufts of grass at the foot of a corner.
void drawGrass(QPainter& p, double from, double to, Grain& grain) {
    for (double x = from; x < to; x += 9 + grain.next() * 8) {
        const double h = 8 + grain.next() * 8;
        QPainterPath tuft(QPointF(x - 6, kGroundRow + 1));
        tuft.quadTo(x - 5, kGroundRow - h * 0.5, x - 8, kGroundRow - h * 0.8);
        tuft.quadTo(x - 2, kGroundRow - h * 0.5, x - 1, kGroundRow - 3);
        tuft.quadTo(x, kGroundRow - h * 0.7, x + 2, kGroundRow - h);
        tuft.quadTo(x + 3, kGroundRow - h * 0.5, x + 2, kGroundRow - 3);
        tuft.quadTo(x + 5, kGroundRow - h * 0.5, x + 9, kGroundRow - h * 0.7);
        tuft.quadTo(x + 7, kGroundRow - h * 0.3, x + 6, kGroundRow + 1);
        tuft.closeSubpath();
        QLinearGradient green(0, kGroundRow - h, 0, kGroundRow);
        green.setColorAt(0, pal::kGrassLight);
        green.setColorAt(1, pal::kGrass);
        p.setPen(QPen(pal::kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(green);
        p.drawPath(tuft);
    }
}

QImage drawHut(const Grid& grid) {
    QImage layer(grid.width(), grid.height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    if (grid.scale != 1)
        p.scale(grid.scale, grid.scale);
    Grain grain(1861);

    drawChimney(p);

    // Log walls and the gable, between the corners and under the roof.
    const QPainterPath logs = polygon({QPointF(217, kWallTop), QPointF(217, leftRoof(217)), kRidge,
                                       QPointF(728, rightRoof(728)), QPointF(728, kWallTop)});
    p.save();
    p.setClipPath(logs);
    for (double top = kWallTop - kLogHeight; top + kLogHeight > kRidge.y(); top -= kLogHeight)
        drawLog(p, 200, 745, top, grain);
    p.restore();
    drawVent(p);

    const QPainterPath leftCorner = polygon({QPointF(100, leftRoof(100)), QPointF(218, leftRoof(218)),
                                             QPointF(218, kGroundRow + 1), QPointF(100, kGroundRow + 1)});
    const QPainterPath rightCorner = polygon({QPointF(727, rightRoof(727)), QPointF(835, rightRoof(835)),
                                              QPointF(835, kGroundRow + 1), QPointF(727, kGroundRow + 1)});
    p.save();
    p.setClipPath(leftCorner);
    drawCorner(p, 105, 218, leftRoof(218), grain);
    p.restore();
    p.save();
    p.setClipPath(rightCorner);
    drawCorner(p, 830, 727, rightRoof(727), grain);
    p.restore();

    // The plain lower wall, flat brown and sharp-edged, and the sill under the whole front.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(QPoint(kWallLeft, kWallTop), QPoint(kWallRight, kWallBottom)), pal::kWall);
    p.fillRect(QRect(QPoint(104, kWallBottom + 1), QPoint(831, kGroundRow)), pal::kLogGap);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.setClipRect(QRectF(100, 560, 118, kGroundRow + 1 - 560));
    drawGrass(p, 112, 214, grain);
    p.setClipRect(QRectF(728, 560, 108, kGroundRow + 1 - 560));
    drawGrass(p, 734, 828, grain);
    p.restore();

    // Roof boards crossing at the ridge, the left one over the right, and the peg that holds them.
    const QPointF rightDir =
        (kRightEaves - kRidge) / std::hypot(kRightEaves.x() - kRidge.x(), kRightEaves.y() - kRidge.y());
    drawBoard(p, kRidge - rightDir * 78, kRightEaves);
    const QPointF leftDir =
        (kRidge - kLeftEaves) / std::hypot(kRidge.x() - kLeftEaves.x(), kRidge.y() - kLeftEaves.y());
    drawBoard(p, kLeftEaves, kRidge + leftDir * 150);
    p.setPen(QPen(pal::kInk, 2.6));
    p.setBrush(pal::kPeg);
    p.drawEllipse(kRidge, 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::kLogLow);
    p.drawEllipse(kRidge + QPointF(-3.5, -3.5), 4, 4);
    p.end();
    return layer;
}

// Grows the covered area by the rim width: a pixel is in the rim when a covered pixel lies
// within kRimWidth of it, in pixels of the picture's own size.
std::vector<bool> growRim(const std::vector<bool>& covered, const Grid& grid) {
    const int r = kRimWidth * grid.scale;
    const int w = grid.width(), h = grid.height();
    std::vector<int> across(grid.count(), 1 << 20);  // distance to covered in the row
    for (int y = 0; y < h; ++y) {
        int last = -(1 << 20);
        for (int x = 0; x < w; ++x) {
            if (covered[grid.index(x, y)])
                last = x;
            across[grid.index(x, y)] = x - last;
        }
        last = 1 << 20;
        for (int x = w - 1; x >= 0; --x) {
            if (covered[grid.index(x, y)])
                last = x;
            int& d = across[grid.index(x, y)];
            d = std::min(d, last - x);
        }
    }
    std::vector<bool> rim(grid.count(), false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int dy = -r; dy <= r; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= h)
                    continue;
                const int reach = static_cast<int>(std::sqrt(static_cast<double>(r * r - dy * dy)));
                if (across[grid.index(x, yy)] <= reach) {
                    rim[grid.index(x, y)] = true;
                    break;
                }
            }
    return rim;
}

}  // namespace

QImage hut(int scale) {
    const Grid grid{scale};
    const QImage layer = drawHut(grid);
    std::vector<bool> covered(grid.count());
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x)
            covered[grid.index(x, y)] = qAlpha(layer.pixel(x, y)) > 0;
    const std::vector<bool> rim = growRim(covered, grid);

    const int rimLeft = kRimLeft * scale, rimRight = grid.lastOf(kRimRight), rimBottom = grid.lastOf(kRimBottom);
    // The hut with its rim: everything that is not the white ground.
    const auto kept = [&](int x, int y) {
        return x >= rimLeft && x <= rimRight && y <= rimBottom && rim[grid.index(x, y)];
    };
    QImage rgb(grid.width(), grid.height(), QImage::Format_RGB32);
    rgb.fill(pal::kGround);
    for (int y = 0; y <= rimBottom; ++y)
        for (int x = rimLeft; x <= rimRight; ++x)
            if (kept(x, y))
                rgb.setPixel(x, y, pal::kHalo.rgb());
    {
        QPainter p(&rgb);
        p.setClipRect(QRect(QPoint(rimLeft, 0), QPoint(rimRight, rimBottom)));
        p.drawImage(0, 0, layer);
    }
    const int margin = 7 * scale;
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x)
            if (covered[grid.index(x, y)] && (x - rimLeft < margin || rimRight - x < margin || rimBottom - y < margin))
                throw std::runtime_error("the hut comes too close to the edge for its grey rim");

    if (scale != 1) {
        // True colour, but the outline must still cut the white ground alone: a pale colour of
        // the hut that falls in its cut range steps out of it by one level of blue.
        for (int y = 0; y < grid.height(); ++y)
            for (int x = 0; x < grid.width(); ++x) {
                const QRgb c = rgb.pixel(x, y);
                if (kept(x, y) && cutByOutline(c))
                    rgb.setPixel(x, y, qRgb(qRed(c), qGreen(c), 254));
            }
        return rgb;
    }

    const std::vector<QRgb> fixed = {
        pal::kGround.rgb(),    pal::kHalo.rgb(),     pal::kWall.rgb(),    pal::kInk.rgb(),
        pal::kLogHigh.rgb(),   pal::kLogMid.rgb(),   pal::kLogLow.rgb(),  pal::kLogGap.rgb(),
        pal::kEndFace.rgb(),   pal::kEndRing.rgb(),  pal::kEndCore.rgb(), pal::kBoard.rgb(),
        pal::kBoardHigh.rgb(), pal::kBoardLow.rgb(), pal::kPeg.rgb(),     pal::kBrick.rgb(),
        pal::kBrickHigh.rgb(), pal::kMortar.rgb(),   pal::kGrass.rgb(),   pal::kGrassLight.rgb()};
    return toPalette(rgb, fixed, 2);
}

}  // namespace artgen
