// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/gen/Figure.h"

#include "art/gen/Artwork.h"
#include "art/gen/Palette.h"

#include <QPainterPath>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace artgen {

// Pixels with alpha below 128 become the key exactly; the rest keep their own colour at full
// opacity, so no blended edge pixel ever lands between figure and key.
QImage cutOnKey(const QImage& layer, QColor key) {
    // Converting from the premultiplied layer to ARGB32 undoes the premultiplication, so a
    // half-covered pixel keeps the colour it was drawn with instead of one darkened by its
    // coverage.
    const QImage src = layer.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    const QRgb keyRgb = key.rgb();
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            if (qAlpha(in[x]) < 128) {
                o[x] = keyRgb;
                continue;
            }
            QRgb c = qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
            if (c == keyRgb)  // the figure must never wear the key colour, or it would vanish
                c = qRgb(qRed(c), qGreen(c), qBlue(c) - 1);
            o[x] = c;
        }
    }
    return out;
}

// At scale 2 the scaling is applied after `t`, so the same design coordinates land on a frame
// twice as large in each direction.
QImage renderFigure(QSize size, QColor key, const QTransform& t, const Drawing& draw, int scale) {
    QImage layer(size * scale, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(scale == 1 ? t : t * QTransform::fromScale(scale, scale));
        draw(p);
    }
    // The painter's scope has closed by here, so all drawing is finished before the layer is cut.
    return cutOnKey(layer, key);
}

// Both lists grow together, so index i in `plain` and in `sharp` is the same figure.
void SheetFrames::add(QSize size, QColor key, const QTransform& t, const Drawing& draw) {
    plain.push_back(renderFigure(size, key, t, draw));
    sharp.push_back(renderFigure(size, key, t, draw, 2));
}

std::optional<Extent> figureExtent(const QImage& frame, QColor key) {
    const QImage img = frame.convertToFormat(QImage::Format_RGB32);
    const QRgb k = key.rgb();
    std::optional<Extent> e;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Both sides get full alpha, so only the colour channels decide whether a pixel is
            // key.
            if ((row[x] | 0xff000000u) == (k | 0xff000000u))
                continue;
            if (!e) {
                e = Extent{x, y, x, y};
            } else {
                e->left = std::min(e->left, x);
                e->right = std::max(e->right, x);
                e->top = std::min(e->top, y);
                e->bottom = std::max(e->bottom, y);
            }
        }
    }
    return e;
}

namespace {

// One axis of the fit: pixel = a + b * design.
struct Axis {
    double a = 0, b = 1;
    // Re-aims the axis so that the measured edges land on the wanted ones.
    void aim(double measuredLo, double measuredHi, double wantLo, double wantHi) {
        // The measured pixel edges are first taken back to design units under the current axis,
        // then `a` and `b` are solved so those design edges land on the wanted ones. Example: a=0,
        // b=1, measured 10 to 30, wanted 20 to 60 gives b=2, a=0.
        const double lo = (measuredLo - a) / b;
        const double hi = (measuredHi - a) / b;
        // A zero-width measurement gives no scale to solve for, so the axis is left as it was.
        if (hi - lo < 1e-6)
            return;
        b = (wantHi - wantLo) / (hi - lo);
        a = wantLo - b * lo;
    }
};

// Scale and shift only: no rotation or shear terms.
QTransform makeTransform(const Axis& x, const Axis& y) { return QTransform(x.b, 0, 0, y.b, x.a, y.a); }

}  // namespace

QTransform fitFigure(QSize size, QColor key, const Drawing& draw, Extent target) {
    Axis ax, ay;
    auto measure = [&](const Axis& x, const Axis& y) {
        return figureExtent(renderFigure(size, key, makeTransform(x, y), draw), key);
    };
    // Extents are inclusive, so one is added to each right and bottom edge to turn them into pixel
    // boundaries before aiming. At most eight rounds are tried before settling.
    for (int round = 0; round < 8; ++round) {
        const auto e = measure(ax, ay);
        if (!e)
            throw std::runtime_error("figure draws nothing");
        if (*e == target)
            return makeTransform(ax, ay);
        ax.aim(e->left, e->right + 1, target.left, target.right + 1);
        ay.aim(e->top, e->bottom + 1, target.top, target.bottom + 1);
    }
    // Edges sit on pixel steps; nudge each edge by fractions of a pixel until both land.
    auto settle = [&](bool horizontal) {
        const Axis base = horizontal ? ax : ay;
        for (double dHi = 0; dHi <= 1.0; dHi += 0.125)
            for (int sHi : {1, -1})
                for (double dLo = 0; dLo <= 1.0; dLo += 0.125)
                    for (int sLo : {1, -1}) {
                        Axis t = base;
                        const double lo = horizontal ? target.left : target.top;
                        const double hi = (horizontal ? target.right : target.bottom) + 1;
                        t.aim(lo + sLo * dLo, hi + sHi * dHi, lo, hi);
                        const auto e = horizontal ? measure(t, ay) : measure(ax, t);
                        if (!e)
                            continue;
                        const bool ok = horizontal ? (e->left == target.left && e->right == target.right)
                                                   : (e->top == target.top && e->bottom == target.bottom);
                        if (ok) {
                            (horizontal ? ax : ay) = t;
                            return true;
                        }
                    }
        return false;
    };
    // The horizontal axis is settled first; the vertical search then renders with the settled
    // horizontal axis.
    settle(true);
    settle(false);
    const auto e = measure(ax, ay);
    if (!e || !(*e == target)) {
        const std::string got = e ? std::to_string(e->left) + "," + std::to_string(e->top) + " to " +
                                        std::to_string(e->right) + "," + std::to_string(e->bottom)
                                  : "nothing";
        throw std::runtime_error("figure does not fit its rectangle, it covers " + got);
    }
    return makeTransform(ax, ay);
}

void drawOutlined(QPainter& p, const QPainterPath& path, const QBrush& fill, double width) {
    // The pen and brush stay set on the painter after the call, so a caller that draws next must
    // set its own.
    p.setPen(QPen(pal::kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

}  // namespace artgen
