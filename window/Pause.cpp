// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Pause.h"

#include <QThread>

void sleepUiThread(int ms) {
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}
