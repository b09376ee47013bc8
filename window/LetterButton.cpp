#include "window/LetterButton.h"

#include "core/Text.h"

LetterButton::LetterButton(char letter, QWidget* parent) : FlatButton(parent), letter_(letter) {
    setText(QString::fromStdString(core::cp1251ToUtf8(std::string(1, letter))));
}
