// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Cheese.h"

#include "core/Choreography.h"

Cheese::Cheese(art::Pictures& pictures, QWidget* parent) : Sprite(pictures, art::Sheet::Cheese, parent) {
    setAccessibleName(QStringLiteral("Сыр"));
}

QString Cheese::frameDescription(int frame) const {
    // Frame n shows the cheese after n pieces have been eaten, the last one its crumbs.
    if (frame == 0)
        return QStringLiteral("целый, кусков: %1").arg(core::kCheeseCrumbsFrame);
    if (frame < core::kCheeseCrumbsFrame)
        return QStringLiteral("осталось кусков: %1 из %2")
            .arg(core::kCheeseCrumbsFrame - frame)
            .arg(core::kCheeseCrumbsFrame);
    return frame == core::kCheeseCrumbsFrame ? QStringLiteral("остались крошки") : QStringLiteral("сыра не осталось");
}
