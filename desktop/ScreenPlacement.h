// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the game's windows stand on the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a rectangle of size with its top-left corner at topLeft lies wholly within area, moved as
// little as it can be; one larger than the area keeps to its top-left corner.
QPoint keptOnScreen(QPoint topLeft, QSize size, const QRect& area);

// The centre of a window as the window system has it. Qt's own idea of a frameless window's
// place can be stale once a window manager has taken the window over, so ask the server.
QPoint windowCentre(const QWidget* window);
