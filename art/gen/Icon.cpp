// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's icon, a small log hut, kept as a list of plain shapes so that one description
// gives both the pictures in every size and the scalable drawing.

#include "art/gen/Artwork.h"
#include "art/gen/Palette.h"

#include <QPainter>
#include <optional>
#include <vector>

namespace artgen {

namespace {

// One drawing step that both renderers read the same way. What points holds depends on kind, and
// ellipses and lines are read through points[0] and points[1], so those kinds need at least two
// points.
struct Shape {
    enum class Kind { Polygon, Ellipse, Line } kind;
    std::vector<QPointF> points;  // polygon corners; ellipse centre and radii; line ends
    // An empty fill becomes no brush in the picture and fill="none" in the drawing; every line
    // leaves it empty.
    std::optional<QColor> fill;
    // Only the line helper passes another colour; polygons and ellipses keep the ink.
    QColor stroke = pal::kInk;
    // A zero width turns the pen off in both renderers, and a line of zero width is left out
    // altogether, since it has no fill to show.
    double width = 0;  // no outline when 0
};

// The hut on a 48-unit square.
std::vector<Shape> iconShapes() {
    using K = Shape::Kind;
    std::vector<Shape> s;
    // Every helper appends to s, so the order of the calls below is the painting order: later
    // shapes cover earlier ones.
    auto poly = [&](std::vector<QPointF> pts, QColor fill, double w) {
        s.push_back({K::Polygon, std::move(pts), fill, pal::kInk, w});
    };
    auto rect = [&](double x0, double y0, double x1, double y1, QColor fill, double w) {
        // Corners run clockwise from (x0, y0); rect(8, 24, 40, 44) gives the 32 by 20 wall block.
        poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, fill, w);
    };
    auto line = [&](QPointF a, QPointF b, QColor c, double w) { s.push_back({K::Line, {a, b}, std::nullopt, c, w}); };
    auto circle = [&](QPointF c, double r, QColor fill, double w) {
        // The one radius is stored as both radii of the second point, which is read back as rx and
        // ry.
        s.push_back({K::Ellipse, {c, QPointF(r, r)}, fill, pal::kInk, w});
    };

    // The chimney comes before the gable and walls so that they hide its lower end; the cap after
    // it is 1 unit wider on each side.
    rect(11.5, 8, 17.5, 21, pal::kBrick, 1.2);  // chimney
    rect(10.5, 6.5, 18.5, 9, pal::kBrickHigh, 1.0);
    poly({{8, 25}, {24, 10}, {40, 25}}, pal::kLogMid, 1.2);  // gable
    rect(8, 24, 40, 44, pal::kLogMid, 1.4);                  // log walls
    // The gaps stop 0.7 inside the wall edges at 8 and 40; with a round cap of radius 0.5 the
    // stroke ends at 8.2, short of the outline.
    for (double y : {28.0, 32.0, 36.0, 40.0})
        line({8.7, y}, {39.3, y}, pal::kLogGap, 1.0);
    for (double y : {26.0, 30.0, 34.0, 38.0, 42.0}) {  // log ends at both corners
        // Centres at 6.8 and 41.2 with radius 2.1 reach 8.9 and 39.1, so each end overlaps the
        // wall it sits on; they fall between the gap lines.
        circle({6.8, y}, 2.1, pal::kEndFace, 0.9);
        circle({41.2, y}, 2.1, pal::kEndFace, 0.9);
    }
    rect(11.5, 28.5, 20.5, 37, pal::kGlow, 1.3);  // window with its cross
    // The cross sits at x 16 and y 32.7, the middle of the frame, with its ends 0.3 inside it.
    line({16, 28.8}, {16, 36.7}, pal::kInk, 1.1);
    line({11.8, 32.7}, {20.2, 32.7}, pal::kInk, 1.1);
    rect(26.5, 29, 35, 44, pal::kDoor, 1.3);  // door and its handle
    // Width 0: the handle is filled only, with no outline.
    circle({33, 37}, 0.9, pal::kGlow, 0);
    // The second board mirrors the first about x 24 (1.5 to 46.5, 30 to 18), so the two cross over
    // the peak and cover the gable's top edges.
    poly({{1.5, 27.5}, {4.5, 30}, {30, 6}, {27, 3.5}}, pal::kBoard, 1.2);  // crossed roof boards
    poly({{46.5, 27.5}, {43.5, 30}, {18, 6}, {21, 3.5}}, pal::kBoard, 1.2);
    // The peg on the axis is drawn last, over the crossing.
    circle({24, 9.2}, 1.8, pal::kPeg, 0.8);
    return s;
}

// Gives "#rrggbb"; the alpha is dropped.
QString hexColour(const QColor& c) { return c.name(QColor::HexRgb); }

}  // namespace

QImage iconImage(int size, bool hardEdges) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // One unit becomes size / 48 pixels: at size 16 the walls from 8 to 40 land at 2.67 to
        // 13.33.
        p.scale(size / 48.0, size / 48.0);
        for (const Shape& s : iconShapes()) {
            // Round caps and joins match the stroke-linecap and stroke-linejoin written into the
            // drawing.
            p.setPen(s.width > 0 ? QPen(s.stroke, s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                 : QPen(Qt::NoPen));
            p.setBrush(s.fill ? QBrush(*s.fill) : QBrush(Qt::NoBrush));
            switch (s.kind) {
            case Shape::Kind::Polygon:
                p.drawPolygon(QPolygonF(QList<QPointF>(s.points.begin(), s.points.end())));
                break;
            case Shape::Kind::Ellipse: p.drawEllipse(s.points[0], s.points[1].x(), s.points[1].y()); break;
            case Shape::Kind::Line:
                if (s.width > 0)
                    p.drawLine(s.points[0], s.points[1]);
                break;
            }
        }
    }
    // Converting from premultiplied to straight ARGB lets the hard-edge pass raise alpha to 255
    // while keeping the colour.
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    if (hardEdges) {
        for (int y = 0; y < size; ++y) {
            auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < size; ++x)
                row[x] = qAlpha(row[x]) >= 128 ? (row[x] | 0xff000000u) : 0u;
        }
    }
    return out;
}

// The viewBox is the same 48-unit square, so coordinates are written unscaled.
std::string iconSvg() {
    QString svg = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">\n");
    for (const Shape& s : iconShapes()) {
        const QString paint =
            QStringLiteral(
                " fill=\"%1\" stroke=\"%2\" stroke-width=\"%3\" stroke-linecap=\"round\" stroke-linejoin=\"round\"")
                .arg(s.fill ? hexColour(*s.fill) : QStringLiteral("none"),
                     s.width > 0 ? hexColour(s.stroke) : QStringLiteral("none"))
                .arg(s.width);
        switch (s.kind) {
        case Shape::Kind::Polygon: {
            QString pts;
            for (const QPointF& pt : s.points)
                pts += QStringLiteral("%1,%2 ").arg(pt.x()).arg(pt.y());
            svg += QStringLiteral("  <polygon points=\"%1\"%2/>\n").arg(pts.trimmed(), paint);
            break;
        }
        case Shape::Kind::Ellipse:
            svg += QStringLiteral("  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"%5/>\n")
                       .arg(s.points[0].x())
                       .arg(s.points[0].y())
                       .arg(s.points[1].x())
                       .arg(s.points[1].y())
                       .arg(paint);
            break;
        case Shape::Kind::Line:
            // Zero-width lines are left out, as in the picture.
            if (s.width > 0)
                svg += QStringLiteral("  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"%5/>\n")
                           .arg(s.points[0].x())
                           .arg(s.points[0].y())
                           .arg(s.points[1].x())
                           .arg(s.points[1].y())
                           .arg(paint);
            break;
        }
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toStdString();
}

}  // namespace artgen
