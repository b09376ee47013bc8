// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GameApplication.h"

#include <exception>

#include "app/GameStart.h"

bool GameApplication::notify(QObject* receiver, QEvent* event) {
    try {
        // An exception thrown while any event is handled stops here instead of leaving the event
        // loop; it is shown, and the event counts as not handled.
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportError(error.what());
    } catch (...) {
        reportError("Unknown error");
    }
    return false;
}
