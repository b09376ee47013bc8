// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the game's windows stand on the screen.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// Where a rectangle of size with its top-left corner at topLeft lies wholly within area, moved as
// little as it can be; one larger than the area keeps to its top-left corner.
QPoint keptOnScreen(QPoint topLeft, QSize size, const QRect& area);

// A screen as Qt lays screens out: its geometry in Qt's device-independent pixels, whose top-left
// corner is the same point in the screen's device pixels, and how many device pixels make one.
struct ScreenScale {
    QRect geometry;
    qreal ratio = 1;
};

// The device-independent place of a top-level window of size (in device-independent pixels) whose
// top-left corner is at the device pixel native. Qt counts a window's place, both ways, from the
// corner of the screen that holds the window's centre, at that screen's scale, the window's own
// screen first, also while the window's corner lies on another: counted from the corner's screen,
// a window straddling two would be sent twice as far from the other screen's corner. A window
// whose centre is on no screen is counted from its own screen's corner.
QPoint fromDevicePixels(QPoint native, QSize size, const QList<ScreenScale>& screens, const ScreenScale& own);

// Where the X server has a top-level window's top-left corner, in Qt's device-independent pixels,
// for the window at size; nothing off X11. Qt's own idea of it can be stale once a window manager
// has taken the window over, and, just after the window has moved onto a screen of another scale,
// counted from where it was before the move at the new scale.
std::optional<QPoint> serverPosition(const QWidget* window, QSize size);

// The centre of a window as the window system has it.
QPoint windowCentre(const QWidget* window);
