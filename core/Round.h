// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One word in play: which of its letters are shown, and the misses and bites counted against it.
// Text is Windows-1251 bytes.

#include <cstddef>
#include <string>
#include <vector>

namespace core {

inline constexpr char kGapText[] = " - ";
inline constexpr int kMaxMisses = 6;

class Round {
public:
    // A round without a word, as before the first draw.
    Round() = default;
    // A round of secretWord with its first and last letters shown.
    explicit Round(std::string secretWord);

    const std::string& secretWord() const { return secretWord_; }
    // The letter where it is shown, " - " elsewhere.
    std::string displayText() const;
    // True when the character at position i is shown.
    bool isShown(std::size_t i) const { return i < shown_.size() && shown_[i]; }
    // Shows every position that holds letter (byte for byte); true when there is one.
    bool reveal(char letter);
    // True when every letter of the word is shown.
    bool isWordComplete() const;

    int misses() const { return misses_; }
    // Counts a miss; true when this miss lost the round (the sixth).
    bool recordMiss();

    int bitesEaten() const { return bitesEaten_; }
    // Counts a piece of cheese eaten; gives the count after it.
    int recordBite();
    // The mouse has eaten with every letter shown: the round is won, and the cheese is whole
    // again for the next word.
    void recordWin();

    // True once the round is lost (its sixth miss) or won: it takes no more moves.
    bool isOver() const { return won_ || misses_ >= kMaxMisses; }

private:
    std::string secretWord_;
    std::vector<bool> shown_;
    int misses_ = 0;
    int bitesEaten_ = 0;
    bool won_ = false;
};

}  // namespace core
