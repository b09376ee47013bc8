// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether the desktop composites windows, as far as the main window's see-through parts go.

// True on Wayland (and under XWayland), and on X11 while a compositing manager runs: there a
// window's pixels reach the screen through the compositor, which may go by their alpha rather
// than by the window's shape. False on a plain X server, which cuts a window by its shape alone.
// Asks the X server: call after the QGuiApplication exists, before the window is created.
bool desktopShowsWindowAlpha();
