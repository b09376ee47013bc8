// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reduction of a drawn picture to the 256-entry palette the game's single pictures use.

#include <QImage>
#include <cstddef>
#include <vector>

namespace artgen {

// Builds a 256-colour table: `fixed` first, in order, then the picture's most used colours.
// The first `exclusive` fixed entries are taken only by pixels of exactly that colour; every
// other pixel goes to its nearest entry among the rest. No entry after the exclusive ones lies
// in the window outline's cut range (blue and green 255, red 155 or more).
QImage toPalette(const QImage& picture, const std::vector<QRgb>& fixed, std::size_t exclusive);

// Whether the window's outline cuts a pixel of this colour away.
bool cutByOutline(QRgb c);

}  // namespace artgen
