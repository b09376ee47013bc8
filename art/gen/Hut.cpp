// "IZBA": the front of the log hut, the main window's background and the source of its outline.
// The hut is drawn over its grey rim; a rim of fixed width is then grown around it, and the
// rest is the pure white ground that the window's outline cuts away.

#include "Indexed.h"
#include "Palette.h"
#include "Pictures.h"

#include <QPainterPath>
#include <cmath>
#include <stdexcept>

namespace artgen {

namespace {

constexpr int Width = 866, Height = 661;
constexpr int LogHeight = 34;
constexpr int WallTop = 478, WallBottom = 636, WallLeft = 218, WallRight = 727;
constexpr int GroundRow = 639;  // last row of the sill under the hut
constexpr int RimWidth = 12;
constexpr int RimLeft = 15, RimRight = 841, RimBottom = 650;

const QPointF Ridge(527, 78);
const QPointF LeftEaves(40, 432);
const QPointF RightEaves(812, 306);
constexpr double BoardHalf = 24;

// Centre line of each roof board at column x.
double LeftRoof(double x)
{
    return Ridge.y() + (Ridge.x() - x) * (LeftEaves.y() - Ridge.y()) / (Ridge.x() - LeftEaves.x());
}
double RightRoof(double x)
{
    return Ridge.y() + (x - Ridge.x()) * (RightEaves.y() - Ridge.y()) / (RightEaves.x() - Ridge.x());
}

// A fixed little generator, so the wood grain falls the same way in every build.
class Grain {
public:
    explicit Grain(unsigned seed) : state_(seed) {}
    double Next()  // 0 .. 1
    {
        state_ = state_ * 1664525u + 1013904223u;
        return double(state_ >> 8) / double(1u << 24);
    }

private:
    unsigned state_;
};

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(points));
    p.closeSubpath();
    return p;
}

// One horizontal log: rounded shading, a dark gap below it, grain and now and then a knot.
void DrawLog(QPainter& p, double left, double right, double top, Grain& grain)
{
    // Each log a shade of its own, so the wall does not look printed.
    const int tint = 96 + int(grain.Next() * 9);
    QLinearGradient round(0, top, 0, top + LogHeight);
    round.setColorAt(0.0, pal::LogLow.lighter(tint));
    round.setColorAt(0.22, pal::LogHigh.lighter(tint));
    round.setColorAt(0.55, pal::LogMid.lighter(tint));
    round.setColorAt(0.92, pal::LogLow.lighter(tint));
    round.setColorAt(1.0, pal::LogGap);
    p.setPen(Qt::NoPen);
    p.setBrush(round);
    p.drawRect(QRectF(left, top, right - left, LogHeight));
    p.setBrush(Qt::NoBrush);
    for (double x = left + grain.Next() * 40; x < right; x += 60 + grain.Next() * 70) {
        const double y = top + 9 + grain.Next() * 16;
        const double len = 26 + grain.Next() * 50;
        p.setPen(QPen(pal::LogLow, 1.4, Qt::SolidLine, Qt::RoundCap));
        QPainterPath line(QPointF(x, y));
        line.cubicTo(x + len * 0.3, y - 1.5, x + len * 0.7, y + 1.5, x + len, y);
        p.drawPath(line);
        if (grain.Next() < 0.22) {
            p.setPen(QPen(pal::LogLow, 1.4));
            p.setBrush(pal::LogMid);
            p.drawEllipse(QPointF(x + len + 8, y), 4.5, 3);
            p.setBrush(Qt::NoBrush);
        }
    }
    p.setPen(QPen(pal::LogGap, 2.2));
    p.drawLine(QPointF(left, top + LogHeight - 1), QPointF(right, top + LogHeight - 1));
}

// A log's cut end seen face on: pale wood with its year rings and a crack.
void DrawLogEnd(QPainter& p, QPointF c, double r, Grain& grain)
{
    p.setPen(QPen(pal::Ink, 2.4));
    p.setBrush(pal::EndFace);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::EndRing, 1.3));
    const QPointF core = c + QPointF(grain.Next() * 4 - 2, grain.Next() * 4 - 2);
    for (double k = 0.3; k < 0.95; k += 0.22)
        p.drawEllipse(core, r * k, r * k * 0.95);
    p.setBrush(pal::EndCore);
    p.setPen(Qt::NoPen);
    p.drawEllipse(core, 2.2, 2.2);
    p.setPen(QPen(pal::EndRing, 1.6, Qt::SolidLine, Qt::RoundCap));
    const double a = grain.Next() * 6.28;
    p.drawLine(core, c + QPointF(std::cos(a) * r * 0.9, std::sin(a) * r * 0.9));
}

// A corner of stacked logs: the front logs run out past the corner and end in round faces,
// the side logs show their round ends in between.
void DrawCorner(QPainter& p, double outer, double inner, double top, Grain& grain)
{
    const bool left = outer < inner;
    const double r = LogHeight / 2.0;
    const double endX = left ? outer + r + 1 : outer - r - 1;
    const double sideX = (outer + inner) / 2 + (left ? 8 : -8);
    for (int row = 0;; ++row) {
        const double y = WallTop - LogHeight * (row + 1) + 6 * LogHeight;  // rows run to the ground
        if (y + LogHeight < top)
            break;
        DrawLog(p, std::min(endX, inner), std::max(endX, inner), y, grain);
        DrawLogEnd(p, QPointF(endX, y + r), r - 0.5, grain);
    }
    for (int row = 0;; ++row) {
        const double y = WallTop + 6 * LogHeight - LogHeight * row;
        if (y + r < top)
            break;
        DrawLogEnd(p, QPointF(sideX, y), r - 2, grain);
    }
}

void DrawBoard(QPainter& p, QPointF from, QPointF to)
{
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    const QPointF a = from + n * BoardHalf, b = to + n * BoardHalf;
    const QPointF c = to - n * BoardHalf, e = from - n * BoardHalf;
    QPainterPath board = Polygon({a, b, c, e});
    // Carved ends: a round notch in each end that shows, and a wooden nail beside it.
    for (QPointF end : {from, to}) {
        if (end.y() < 0)
            continue;
        QPainterPath notch;
        notch.addEllipse(end, BoardHalf * 0.42, BoardHalf * 0.42);
        board = board.subtracted(notch);
    }
    QLinearGradient shade(from - n * BoardHalf, from + n * BoardHalf);
    shade.setColorAt(0, pal::BoardHigh);
    shade.setColorAt(0.45, pal::Board);
    shade.setColorAt(1, pal::BoardLow);
    p.setPen(QPen(pal::Ink, 3.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(shade);
    p.drawPath(board);
    p.save();
    p.setClipPath(board);
    p.setPen(QPen(pal::BoardLow, 1.5, Qt::SolidLine, Qt::RoundCap));
    for (double off : {-10.0, 3.0, 13.0}) {
        const QPointF s = from + d * 14 + n * off, t = to - d * 14 + n * off;
        p.drawLine(s, t);
    }
    p.restore();
    for (QPointF end : {from + d * 30, to - d * 30}) {
        if (end.y() < 0)
            continue;
        p.setPen(QPen(pal::Ink, 1.8));
        p.setBrush(pal::BoardLow);
        p.drawEllipse(end, 4.2, 4.2);
    }
}

void DrawChimney(QPainter& p)
{
    const QRectF stack(214, 156, 88, 170);
    p.setPen(QPen(pal::Ink, 3));
    p.setBrush(pal::Brick);
    p.drawRect(stack);
    p.save();
    p.setClipRect(stack.adjusted(1.5, 1.5, -1.5, -1.5));
    int row = 0;
    for (double y = stack.top(); y < stack.bottom(); y += 14, ++row) {
        for (double x = stack.left() - (row % 2) * 15; x < stack.right(); x += 30) {
            p.setPen(Qt::NoPen);
            p.setBrush(pal::BrickHigh);
            p.drawRect(QRectF(x + 2, y + 2, 26, 3));
            p.setPen(QPen(pal::Mortar, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(x, y, 30, 14));
        }
    }
    p.restore();
    p.setPen(QPen(pal::Ink, 3));
    p.setBrush(pal::BrickHigh);
    p.drawRect(QRectF(206, 142, 104, 16));
    p.setBrush(pal::LogGap);
    p.drawRect(QRectF(226, 136, 64, 6));
}

// The small vent high in the gable, with a carved frame.
void DrawVent(QPainter& p)
{
    const QRectF hole(506, 152, 42, 40);
    p.setPen(QPen(pal::Ink, 3));
    p.setBrush(pal::BoardHigh);
    p.drawRoundedRect(hole.adjusted(-8, -8, 8, 8), 6, 6);
    p.setBrush(pal::LogGap);
    p.drawRect(hole);
    p.setPen(QPen(pal::Board, 4));
    p.drawLine(QPointF(hole.center().x(), hole.top() + 2), QPointF(hole.center().x(), hole.bottom() - 2));
    p.drawLine(QPointF(hole.left() + 2, hole.center().y()), QPointF(hole.right() - 2, hole.center().y()));
    QPainterPath crown;
    crown.moveTo(hole.left() - 12, hole.top() - 6);
    crown.quadTo(hole.center().x(), hole.top() - 30, hole.right() + 12, hole.top() - 6);
    crown.closeSubpath();
    p.setPen(QPen(pal::Ink, 2.6));
    p.setBrush(pal::Board);
    p.drawPath(crown);
}

// Tufts of grass at the foot of a corner.
void DrawGrass(QPainter& p, double from, double to, Grain& grain)
{
    for (double x = from; x < to; x += 9 + grain.Next() * 8) {
        const double h = 8 + grain.Next() * 8;
        QPainterPath tuft(QPointF(x - 6, GroundRow + 1));
        tuft.quadTo(x - 5, GroundRow - h * 0.5, x - 8, GroundRow - h * 0.8);
        tuft.quadTo(x - 2, GroundRow - h * 0.5, x - 1, GroundRow - 3);
        tuft.quadTo(x, GroundRow - h * 0.7, x + 2, GroundRow - h);
        tuft.quadTo(x + 3, GroundRow - h * 0.5, x + 2, GroundRow - 3);
        tuft.quadTo(x + 5, GroundRow - h * 0.5, x + 9, GroundRow - h * 0.7);
        tuft.quadTo(x + 7, GroundRow - h * 0.3, x + 6, GroundRow + 1);
        tuft.closeSubpath();
        QLinearGradient green(0, GroundRow - h, 0, GroundRow);
        green.setColorAt(0, pal::GrassLight);
        green.setColorAt(1, pal::Grass);
        p.setPen(QPen(pal::Ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(green);
        p.drawPath(tuft);
    }
}

QImage DrawHut()
{
    QImage layer(Width, Height, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    Grain grain(1861);

    DrawChimney(p);

    // Log walls and the gable, between the corners and under the roof.
    const QPainterPath logs = Polygon({QPointF(217, WallTop), QPointF(217, LeftRoof(217)), Ridge,
                                       QPointF(728, RightRoof(728)), QPointF(728, WallTop)});
    p.save();
    p.setClipPath(logs);
    for (double top = WallTop - LogHeight; top + LogHeight > Ridge.y(); top -= LogHeight)
        DrawLog(p, 200, 745, top, grain);
    p.restore();
    DrawVent(p);

    const QPainterPath leftCorner = Polygon({QPointF(100, LeftRoof(100)), QPointF(218, LeftRoof(218)),
                                             QPointF(218, GroundRow + 1), QPointF(100, GroundRow + 1)});
    const QPainterPath rightCorner = Polygon({QPointF(727, RightRoof(727)), QPointF(835, RightRoof(835)),
                                              QPointF(835, GroundRow + 1), QPointF(727, GroundRow + 1)});
    p.save();
    p.setClipPath(leftCorner);
    DrawCorner(p, 105, 218, LeftRoof(218), grain);
    p.restore();
    p.save();
    p.setClipPath(rightCorner);
    DrawCorner(p, 830, 727, RightRoof(727), grain);
    p.restore();

    // The plain lower wall, flat brown and sharp-edged, and the sill under the whole front.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(QPoint(WallLeft, WallTop), QPoint(WallRight, WallBottom)), pal::Wall);
    p.fillRect(QRect(QPoint(104, WallBottom + 1), QPoint(831, GroundRow)), pal::LogGap);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.setClipRect(QRectF(100, 560, 118, GroundRow + 1 - 560));
    DrawGrass(p, 112, 214, grain);
    p.setClipRect(QRectF(728, 560, 108, GroundRow + 1 - 560));
    DrawGrass(p, 734, 828, grain);
    p.restore();

    // Roof boards crossing at the ridge, the left one over the right, and the peg that holds them.
    const QPointF rightDir = (RightEaves - Ridge) / std::hypot(RightEaves.x() - Ridge.x(), RightEaves.y() - Ridge.y());
    DrawBoard(p, Ridge - rightDir * 78, RightEaves);
    const QPointF leftDir = (Ridge - LeftEaves) / std::hypot(Ridge.x() - LeftEaves.x(), Ridge.y() - LeftEaves.y());
    DrawBoard(p, LeftEaves, Ridge + leftDir * 150);
    p.setPen(QPen(pal::Ink, 2.6));
    p.setBrush(pal::Peg);
    p.drawEllipse(Ridge, 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::LogLow);
    p.drawEllipse(Ridge + QPointF(-3.5, -3.5), 4, 4);
    p.end();
    return layer;
}

// Grows the covered area by the rim width: a pixel is in the rim when a covered pixel lies
// within RimWidth of it.
std::vector<bool> GrowRim(const std::vector<bool>& covered)
{
    const int r = RimWidth;
    std::vector<int> across(size_t(Width) * Height, 1 << 20);  // distance to covered in the row
    for (int y = 0; y < Height; ++y) {
        int last = -(1 << 20);
        for (int x = 0; x < Width; ++x) {
            if (covered[size_t(y) * Width + x])
                last = x;
            across[size_t(y) * Width + x] = x - last;
        }
        last = 1 << 20;
        for (int x = Width - 1; x >= 0; --x) {
            if (covered[size_t(y) * Width + x])
                last = x;
            int& d = across[size_t(y) * Width + x];
            d = std::min(d, last - x);
        }
    }
    std::vector<bool> rim(size_t(Width) * Height, false);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            for (int dy = -r; dy <= r; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= Height)
                    continue;
                const int reach = int(std::sqrt(double(r * r - dy * dy)));
                if (across[size_t(yy) * Width + x] <= reach) {
                    rim[size_t(y) * Width + x] = true;
                    break;
                }
            }
    return rim;
}

}  // namespace

QImage Hut()
{
    const QImage layer = DrawHut();
    std::vector<bool> covered(size_t(Width) * Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            covered[size_t(y) * Width + x] = qAlpha(layer.pixel(x, y)) > 0;
    const std::vector<bool> rim = GrowRim(covered);

    QImage rgb(Width, Height, QImage::Format_RGB32);
    rgb.fill(pal::Ground);
    for (int y = 0; y <= RimBottom; ++y)
        for (int x = RimLeft; x <= RimRight; ++x)
            if (rim[size_t(y) * Width + x])
                rgb.setPixel(x, y, pal::Halo.rgb());
    {
        QPainter p(&rgb);
        p.setClipRect(QRect(QPoint(RimLeft, 0), QPoint(RimRight, RimBottom)));
        p.drawImage(0, 0, layer);
    }
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (covered[size_t(y) * Width + x] && (x - RimLeft < 7 || RimRight - x < 7 || RimBottom - y < 7))
                throw std::runtime_error("the hut comes too close to the edge for its grey rim");

    const std::vector<QRgb> fixed = {
        pal::Ground.rgb(), pal::Halo.rgb(), pal::Wall.rgb(), pal::Ink.rgb(), pal::LogHigh.rgb(),
        pal::LogMid.rgb(), pal::LogLow.rgb(), pal::LogGap.rgb(), pal::EndFace.rgb(),
        pal::EndRing.rgb(), pal::EndCore.rgb(), pal::Board.rgb(), pal::BoardHigh.rgb(),
        pal::BoardLow.rgb(), pal::Peg.rgb(), pal::Brick.rgb(), pal::BrickHigh.rgb(),
        pal::Mortar.rgb(), pal::Grass.rgb(), pal::GrassLight.rgb()};
    return ToPalette(rgb, fixed, 2);
}

}  // namespace artgen
