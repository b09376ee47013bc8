// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every picture of the game, drawn from code. Each function gives the finished picture in the
// size and colour depth the game expects. The pictures the game shows also come at a scale of 2:
// the same drawing in twice the size, in true colour, for screens with two pixels to a point.

#include "art/gen/Figure.h"

#include <QImage>
#include <string>
#include <vector>

namespace artgen {

// The frames of a sheet in both sizes, from one fitting of its figures.
struct SheetFrames {
    std::vector<QImage> plain;  // the game's own size
    std::vector<QImage> sharp;  // twice that
    // Renders one frame in both sizes.
    void add(QSize size, QColor key, const QTransform& t, const Drawing& draw);
};

SheetFrames mouseFrames();   // 5 frames of 159 x 99 on (255, 255, 214)
SheetFrames cheeseFrames();  // 11 frames of 68 x 63 on (255, 255, 132)
SheetFrames catFrames();     // 5 frames of 250 x 130 on (255, 255, 214)

// "IZBA": 866 x 661, 256-colour palette. At scale 2 the ground the window's outline cuts away is
// still pure white and no other pixel falls in the outline's cut range.
QImage hut(int scale = 1);
// "M1", "M2", "N1", "N2": 150 x 100, 256 colours.
QImage credit(const std::string& name, int scale = 1);

QImage iconImage(int size, bool hardEdges);  // the log hut icon; hard edges: alpha 0 or 255 only
std::string iconSvg();                       // the same icon as a scalable drawing

}  // namespace artgen
