// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Figures for the sprite sheets: drawn with anti-aliasing into an alpha layer, then cut clean
// against the frame's key colour, and fitted so the figure fills exactly the wanted rectangle.

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <functional>
#include <optional>

namespace artgen {

// Smallest rectangle holding a figure, inclusive pixel bounds.
struct Extent {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Extent&, const Extent&) = default;
};

using Drawing = std::function<void(QPainter&)>;

// Pixels at least half covered take their own unblended colour, the rest the key exactly.
QImage cutOnKey(const QImage& layer, QColor key);

// Draws the figure under the transform and cuts it on the key; the result is RGB32. At a scale
// of 2 the same drawing fills a frame twice as large, for screens with two pixels to a point.
QImage renderFigure(QSize size, QColor key, const QTransform& t, const Drawing& draw, int scale = 1);

// The figure's extent: every pixel that is not the key. Empty for a frame of key colour only.
std::optional<Extent> figureExtent(const QImage& frame, QColor key);

// A scale-and-shift that makes the figure's extent exactly `target`; throws if none is found.
QTransform fitFigure(QSize size, QColor key, const Drawing& draw, Extent target);

// Fills a path and draws its outline in ink.
void drawOutlined(QPainter& p, const QPainterPath& path, const QBrush& fill, double width);

}  // namespace artgen
