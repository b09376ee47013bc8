// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game of a run: the word list it draws from, the round in play, and what each move does.

#include <memory>
#include <optional>
#include <string>

#include "core/Random.h"
#include "core/Round.h"
#include "core/Vocabulary.h"

namespace core {

// Loss: the miss that ended the round. Ignored: the round was already lost or won, and the
// letter changed nothing.
enum class Guess { Hit, Miss, Loss, Ignored };

// What eating after a mouse run did.
struct CheeseBite {
    int piecesEaten;   // in this round, this piece included
    bool wordGuessed;  // the run ended the round: every letter is shown
    bool operator==(const CheeseBite&) const = default;
};

class Game {
public:
    Game(std::unique_ptr<RandomSource> random, std::string vocabularyPath);

    // Draws the first word of the run from section 1. Unless the status is Ok the round keeps
    // no word, and the game must end.
    FirstWordResult::Status start();
    // A new round: a word from a random section (the previous word again when the list gives
    // none), every letter to guess, no misses, the whole cheese.
    void newRound();

    // A letter key pressed: shows where the letter stands, or counts a miss. A round that is over
    // takes no more letters.
    Guess guess(char letter);
    // The mouse has run to the cheese: it eats a piece, then the word is checked; a word guessed
    // wins the round. Nothing in a round that is over.
    std::optional<CheeseBite> eatCheese();

    const Round& round() const { return round_; }
    // Why start() refused the word list, in words for a person; empty when it did not.
    const std::string& refusal() const { return refusal_; }

private:
    std::unique_ptr<RandomSource> random_;
    std::string vocabularyPath_;
    Round round_;
    std::string refusal_;
};

}  // namespace core
