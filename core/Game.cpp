// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Game.h"

#include <utility>

namespace core {

// The game owns the random source; start must run before newRound or a guess relies on the word.
Game::Game(std::unique_ptr<RandomSource> random, std::string vocabularyPath)
    : random_(std::move(random)), vocabularyPath_(std::move(vocabularyPath)) {}

FirstWordResult::Status Game::start() {
    FirstWordResult first = drawFirstWord(vocabularyPath_, *random_);
    round_ = Round(std::move(first.word));
    refusal_ = std::move(first.why);
    return first.status;
}

void Game::newRound() {
    const int section = random_->next() % kWordSections;
    std::optional<std::string> word = drawNewWord(vocabularyPath_, section, *random_);
    // The previous word is read before round_ is replaced, so it can serve as the fallback.
    round_ = Round(std::move(word).value_or(round_.secretWord()));
}

Guess Game::guess(char letter) {
    if (round_.isOver())
        return Guess::Ignored;
    if (round_.reveal(letter))
        return Guess::Hit;
    // recordMiss reports whether this miss ended the round.
    return round_.recordMiss() ? Guess::Loss : Guess::Miss;
}

std::optional<CheeseBite> Game::eatCheese() {
    if (round_.isOver())
        return std::nullopt;
    // The piece is counted before the word is checked, so the bite that finishes the word is
    // included in piecesEaten.
    const CheeseBite bite{round_.recordBite(), round_.isWordComplete()};
    if (bite.wordGuessed)
        round_.recordWin();
    return bite;
}

}  // namespace core
