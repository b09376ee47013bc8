// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the main window's layout table as bash assignments, for the end-to-end scripts to eval:
// rectangles as (left top width height), points as (x y), in window coordinates unless told.

#include <cstdio>
#include <string>

#include "core/Layout.h"
#include "core/Text.h"

namespace {

namespace layout = core::layout;

void printRect(const char* name, const layout::Rect& r) {
    std::printf("%s=(%d %d %d %d)\n", name, r.left, r.top, r.width, r.height);
}

void printPoint(const char* name, const layout::Point& p) { std::printf("%s=(%d %d)\n", name, p.x, p.y); }

template <typename Numbers>
void printList(const char* name, const Numbers& numbers) {
    std::printf("%s=(", name);
    const char* gap = "";
    for (const int n : numbers) {
        std::printf("%s%d", gap, n);
        gap = " ";
    }
    std::printf(")\n");
}

}  // namespace

int main() {
    std::printf("WINDOW_SIZE=(%d %d)\n", layout::kWindowWidth, layout::kWindowHeight);
    printRect("WORD_LABEL", layout::kWordLabel);
    printRect("NEW_WORD_BUTTON", layout::kNewWordButton);
    printRect("HELP_BUTTON", layout::kHelpButton);
    printRect("KEYBOARD", layout::kKeyboard);
    // The letter keys, in keyboard coordinates: key i stands at KEY_LEFTS[i % KEYS_PER_ROW],
    // KEY_TOPS[i / KEYS_PER_ROW] and shows the i-th character of LETTERS.
    std::printf("KEY_SIZE=%d\n", layout::kKeySize);
    std::printf("KEYS_PER_ROW=%d\n", layout::kKeysPerRow);
    printList("KEY_LEFTS", layout::kKeyColumnLefts);
    printList("KEY_TOPS", layout::kKeyRowTops);
    const std::string letters(layout::kLetters.begin(), layout::kLetters.end());
    std::printf("LETTERS='%s'\n", core::cp1251ToUtf8(letters).c_str());
    printPoint("MOUSE_HOME", layout::kMouseHome);
    printPoint("CHEESE_HOME", layout::kCheeseHome);
    printPoint("CAT_HOME", layout::kCatHome);
    // In keyboard coordinates.
    printPoint("END_BOX_OFFSET", layout::kEndBoxOffset);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
