// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/LetterButton.h"

#include "core/Text.h"

// Turns the Windows-1251 letter byte into a one-character caption, converted to UTF-8 and then to
// QString. It builds the screen-reader name and description around that caption.
LetterButton::LetterButton(char letter, QWidget* parent) : FlatButton(art::Face::Key, parent), letter_(letter) {
    setText(QString::fromStdString(core::cp1251ToUtf8(std::string(1, letter))));
    setAccessibleName(QStringLiteral("Буква %1").arg(text()));
    setAccessibleDescription(
        QStringLiteral("Есть ли в слове буква %1? Каждую букву можно назвать один раз").arg(text()));
}
