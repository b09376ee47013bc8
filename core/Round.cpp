// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Round.h"

#include <algorithm>
#include <utility>

namespace core {

// secretWord_ is declared before shown_, so its size is already that of the moved-in word when
// shown_ is built.
Round::Round(std::string secretWord) : secretWord_(std::move(secretWord)), shown_(secretWord_.size(), false) {
    // An empty word has no ends to show; in a one-letter word, front and back are the same
    // position.
    if (!shown_.empty()) {
        shown_.front() = true;
        shown_.back() = true;
    }
}

// Each hidden byte becomes the three bytes of kGapText, so "abcde" with its ends shown reads "a -
// -  - e".
std::string Round::displayText() const {
    std::string text;
    for (std::size_t i = 0; i < secretWord_.size(); ++i) {
        if (shown_[i])
            text += secretWord_[i];
        else
            text += kGapText;
    }
    return text;
}

// Every matching position is shown, and a letter that was already shown still counts as a hit.
bool Round::reveal(char letter) {
    bool hit = false;
    for (std::size_t i = 0; i < secretWord_.size(); ++i) {
        if (secretWord_[i] == letter) {
            shown_[i] = true;
            hit = true;
        }
    }
    return hit;
}

bool Round::isWordComplete() const {
    return std::all_of(shown_.begin(), shown_.end(), [](bool s) { return s; });
}

// With five misses, the sixth call returns true; a seventh returns false and leaves the count at
// six.
bool Round::recordMiss() {
    if (misses_ >= kMaxMisses)
        return false;  // already lost; only a new round starts the count again
    ++misses_;
    return misses_ == kMaxMisses;
}

int Round::recordBite() { return ++bitesEaten_; }

// Resetting the bites lets the next word start with the cheese whole.
void Round::recordWin() {
    won_ = true;
    bitesEaten_ = 0;
}

}  // namespace core
