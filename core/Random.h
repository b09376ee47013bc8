// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The source of random draws: the C runtime's generator in the game, a script in tests.

namespace core {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A non-negative pseudo-random integer, as rand() gives.
    virtual int next() = 0;
};

// std::rand, seeded when it is made: with the time in seconds, as once per run of the game.
class StdRandom final : public RandomSource {
public:
    StdRandom();
    explicit StdRandom(unsigned seed);
    int next() override;
};

}  // namespace core
