// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Draws read from the fuzzer's input itself, so that the fuzzer steers which words are drawn as it
// changes the file: four bytes to a draw, from the last byte backwards, round and round.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Random.h"

namespace fuzz {

class ScriptedRandom final : public core::RandomSource {
public:
    explicit ScriptedRandom(std::string_view script) : script_(script) {}

    int next() override {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | nextByte();
        last_ = static_cast<int>(value & 0x7FFFFFFFU);  // non-negative, as rand() gives
        ++draws_;
        return last_;
    }

    // The value of the latest draw, and how many there have been.
    int last() const { return last_; }
    int draws() const { return draws_; }

private:
    std::uint32_t nextByte() {
        if (script_.empty())
            return 0;
        const char c = script_[script_.size() - 1 - position_ % script_.size()];
        ++position_;
        return static_cast<unsigned char>(c);
    }

    std::string_view script_;
    std::size_t position_ = 0;
    int last_ = 0;
    int draws_ = 0;
};

}  // namespace fuzz
