// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A key of the letter keyboard: it knows its letter, and shows it as its caption.

#include "window/FlatButton.h"

class LetterButton final : public FlatButton {
    Q_OBJECT

public:
    // letter is the game's Windows-1251 byte.
    LetterButton(char letter, QWidget* parent);
    char letter() const { return letter_; }

private:
    char letter_;
};
