// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which window system the game's windows are shown on: the one place that asks Qt.

struct xcb_connection_t;

// The X server's connection when the game runs on Qt's xcb platform, else null (Wayland,
// offscreen, or before the QGuiApplication exists).
xcb_connection_t* x11Connection();

// True when the game runs on a Wayland platform of Qt's, whose compositor places, minimises and
// restores windows itself.
bool onWayland();
