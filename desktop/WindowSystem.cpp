// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/WindowSystem.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

// Null before the application exists or on any platform but xcb; the native interface is asked
// only after both checks pass.
xcb_connection_t* x11Connection() {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// A prefix match, so every Qt platform name starting with wayland counts.
bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
