// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's outline, cut out of its picture by colour: as a region for the window system's
// shape and input, and as the picture itself with the cut-away part fully transparent, for the
// compositors (Wayland's among them) that honour only a window's own alpha.

#include <QImage>
#include <QRegion>

// Every pixel whose packed colour (r + 256 g + 65536 b) differs from keyColour by more than
// tolerance belongs to the outline; one rectangle per run of such pixels in a row.
QRegion outlineOf(const QImage& picture, int keyColour, int tolerance);

// The picture in premultiplied ARGB: every pixel of the outline as it is and opaque, every other
// one fully transparent.
QImage cutOut(const QImage& picture, int keyColour, int tolerance);
