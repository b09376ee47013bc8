// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where everything stands in the main window, and the letters of its keyboard: the one table that
// the window, the art preview, the word-list tool and the tests all read.

#include <array>
#include <cstddef>

namespace core::layout {

struct Point {
    int x;
    int y;
};

struct Rect {
    int left;
    int top;
    int width;
    int height;
    constexpr int right() const { return left + width; }   // one past the last column
    constexpr int bottom() const { return top + height; }  // one past the last row
};

// The window and its outline: the hut picture's pixels whose packed colour
// (r + 256 g + 65536 b) lies within the tolerance of the key colour are cut away.
inline constexpr int kWindowWidth = 840;
inline constexpr int kWindowHeight = 652;
inline constexpr int kOutlineKeyColour = 0xFFFFFF;
inline constexpr int kOutlineTolerance = 100;

// The controls over the hut, in window coordinates.
inline constexpr Rect kWordLabel{248, 216, 481, 57};
inline constexpr Rect kNewWordButton{217, 605, 510, 30};
inline constexpr Rect kHelpButton{510, 60, 41, 41};
inline constexpr Rect kKeyboard{215, 460, 510, 143};

// The letter keys, in keyboard coordinates: eleven to a row, three rows.
inline constexpr int kKeySize = 40;
inline constexpr int kKeysPerRow = 11;
inline constexpr std::array<int, 3> kKeyRowTops{5, 48, 95};
inline constexpr std::array<int, kKeysPerRow> kKeyColumnLefts{5, 50, 95, 140, 185, 232, 280, 325, 370, 415, 460};

// The 33 letters of the keys in keyboard order, as the game's Windows-1251 bytes: А..Е, Ё, Ж..Я.
inline constexpr std::array<unsigned char, 33> kLetters{
    0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xA8, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF,
    0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF};
static_assert(kLetters.size() == kKeysPerRow * kKeyRowTops.size());

// True when c is the letter of a key: only those letters can be guessed.
constexpr bool isKeyLetter(char c) {
    for (const unsigned char letter : kLetters)
        if (static_cast<unsigned char>(c) == letter)
            return true;
    return false;
}

// The place of key i (0..32) in keyboard coordinates.
constexpr Rect letterKey(int i) {
    return {kKeyColumnLefts[static_cast<std::size_t>(i % kKeysPerRow)],
            kKeyRowTops[static_cast<std::size_t>(i / kKeysPerRow)], kKeySize, kKeySize};
}

// Where the figures stand at the start of a round (their top-left corners).
inline constexpr Point kMouseHome{200, 370};
inline constexpr Point kCheeseHome{620, 390};
inline constexpr Point kCatHome{300, 270};

// The end-of-round boxes open this far from the keyboard's top-left corner.
inline constexpr Point kEndBoxOffset{160, 12};

}  // namespace core::layout
