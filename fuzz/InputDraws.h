// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Draws read from the fuzzer's input itself, so that the fuzzer steers which words are drawn as it
// changes the file: four bytes to a draw, from the last byte backwards, round and round.

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/ScriptedRandom.h"

namespace fuzz {

// The draws of input, played round and round; none (zeros) for no input.
inline testing_support::ScriptedRandom inputDraws(std::string_view input) {
    const std::size_t n = input.size();
    std::vector<int> draws;
    if (n > 0) {
        // Four bytes a draw: after this many draws the bytes come round in the same order again.
        const std::size_t period = n / std::gcd(n, std::size_t{4});
        std::size_t position = 0;
        for (std::size_t d = 0; d < period; ++d) {
            std::uint32_t value = 0;
            for (int i = 0; i < 4; ++i, ++position)
                value = value << 8 | static_cast<unsigned char>(input[n - 1 - position % n]);
            draws.push_back(static_cast<int>(value & 0x7FFFFFFFU));  // non-negative, as rand() gives
        }
    }
    return testing_support::ScriptedRandom(std::move(draws), testing_support::ScriptedRandom::Then::Again);
}

}  // namespace fuzz
