// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The cheese, a piece smaller after every run of the mouse.

#include "window/Sprite.h"

class Cheese final : public Sprite {
    Q_OBJECT

public:
    Cheese(art::Pictures& pictures, QWidget* parent);

protected:
    QString frameDescription(int frame) const override;
};
