// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every modal window of the game (the dialog, the boxes) needs of the desktop to stay where
// the player can answer it.

#include <QPoint>
#include <functional>

class QWidget;

// Keeps window in view for as long as it lives: its frame centred on the point centre() gives
// (none given: the window stays where it was put), kept on the screen's available area and at its
// own size, and brought back whenever a window manager or a compositor minimises it. Call it
// before the window shows.
void keepModalWindowInView(QWidget* window, std::function<QPoint()> centre = {});
