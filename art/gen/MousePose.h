// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The mouse as a drawing of its own: the sheet's frames, the cat's catch and the first author's
// credit picture all draw the same mouse in one of its poses.

#include <QPainter>

namespace artgen {

// How the mouse stands in one picture.
struct MousePose {
    bool facingLeft = false;
    bool feetTogether = false;  // second step of the run: feet close, tail in another curve
    bool carriesCheese = false;
    bool yellowEyes = false;  // the hover look of the first author's picture
    bool swungTail = false;
};

// Draws the mouse in the coordinates of its 159 x 99 frame.
void drawMouse(QPainter& p, const MousePose& pose);

}  // namespace artgen
