// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The cat on the wall, a little more awake after every wrong letter.

#include "window/Sprite.h"

class Cat final : public Sprite {
    Q_OBJECT

public:
    Cat(art::Pictures& pictures, QWidget* parent);

protected:
    QString frameDescription(int frame) const override;
};
