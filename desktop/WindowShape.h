// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's outline as the window system knows it.

class QImage;
class QWindow;

// Cuts window to what hut leaves opaque, hut being the hut as painted at the window's density.
// On X11 the shape goes to the server in the screen's own pixels, so that the outline and the
// painted hut agree pixel for pixel at any scale; call it again when the window moves to a
// screen of another density. Elsewhere (Wayland) it is the window's mask in its own
// coordinates, which the compositor scales itself.
void shapeWindowToHut(QWindow* window, const QImage& hut);
