// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The grey mouse that runs to the cheese for every right letter.

#include "window/Sprite.h"

class Mouse final : public Sprite {
    Q_OBJECT

public:
    Mouse(art::Pictures& pictures, QWidget* parent);

protected:
    QString frameDescription(int frame) const override;
};
