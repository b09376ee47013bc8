// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Cat.h"

Cat::Cat(art::Pictures& pictures, QWidget* parent) : Sprite(pictures, art::Sheet::Cat, parent) {
    setAccessibleName(QStringLiteral("Кот"));
}

QString Cat::frameDescription(int frame) const {
    // The frames in the order the cat wakes.
    switch (frame) {
    case 0: return QStringLiteral("спит");
    case 1: return QStringLiteral("приоткрыл один глаз");
    case 2: return QStringLiteral("приоткрыл другой глаз");
    case 3: return QStringLiteral("проснулся");
    case 4: return QStringLiteral("поймал мышку");
    default: return {};
    }
}
