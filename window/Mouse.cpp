// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Mouse.h"

#include "core/Choreography.h"

Mouse::Mouse(art::Pictures& pictures, QWidget* parent) : Sprite(pictures, art::Sheet::Mouse, parent) {
    setAccessibleName(QStringLiteral("Мышка"));
}

QString Mouse::frameDescription(int frame) const {
    // The caught frame is tested first, because its number (4) is above 1 and would otherwise read
    // as carrying cheese.
    if (frame == core::kMouseCaughtFrame)
        return QStringLiteral("поймана котом");
    // Frames below 2 look at the cheese, and any other frame, 3 for one, carries a piece.
    return frame < 2 ? QStringLiteral("смотрит на сыр") : QStringLiteral("несёт кусочек сыра");
}
