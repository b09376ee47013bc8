// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Pictures cut out by colour. The window's outline, cut out of the hut: as a region for the
// window system's shape and input, and as the picture itself with the cut-away part fully
// transparent, for the compositors (Wayland's among them) that honour only a window's own alpha.
// And the figures' frames, keyed out of their ground.

#include <QImage>
#include <QRegion>

namespace art {

// The outline's rule: a colour whose packed value (r + 256 g + 65536 b) differs from keyColour by
// more than tolerance belongs to the outline; any other is cut away.
bool isInOutline(QRgb colour, int keyColour, int tolerance);

// Every pixel of the outline by that rule; one rectangle per run of such pixels in a row.
QRegion outlineOf(const QImage& picture, int keyColour, int tolerance);

// The picture with every pixel of the outline as it is and opaque, every other one fully
// transparent: a picture of a colour table keeps its pixels and gets a table of all 256 entries
// with the cut-away colours transparent; any other comes in premultiplied ARGB.
QImage cutOut(const QImage& picture, int keyColour, int tolerance);

// The outline again, taken from a picture cutOut has made: every pixel that is not fully
// transparent.
QRegion outlineOfCutOut(const QImage& cut);

// Any frame made ready to draw: its bottom-left colour, and only that exact colour, becomes
// fully transparent; every other pixel is opaque. An empty image stays empty. The frame's
// device pixel ratio is kept.
QImage keyOut(QImage frame);

}  // namespace art
