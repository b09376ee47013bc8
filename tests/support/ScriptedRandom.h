// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Draws played back from a script, so that the tests, the fuzzer and the benchmarks choose the
// words and letters a game draws.

#include <deque>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/Random.h"

namespace testing_support {

class ScriptedRandom final : public core::RandomSource {
public:
    // What the draws after the script give: 0 each, or the script once more, and so on.
    enum class Then { Zeros, Again };
    // Told of every draw after the script, by its number from 1 (a test that expects none fails).
    using BeyondScript = std::function<void(int draw)>;

    explicit ScriptedRandom(std::vector<int> script = {}, Then then = Then::Zeros, BeyondScript beyond = {})
        : script_(script.begin(), script.end()), then_(then), beyond_(std::move(beyond)) {}

    // Appends draws to the script.
    void push(std::initializer_list<int> values) { script_.insert(script_.end(), values); }

    int next() override {
        ++draws_;
        if (script_.empty()) {
            if (beyond_)
                beyond_(draws_);
            return 0;
        }
        const int value = script_.front();
        script_.pop_front();
        if (then_ == Then::Again)
            script_.push_back(value);
        return value;
    }

    int draws() const { return draws_; }
    // Whether every scripted draw has been made (never, with Then::Again).
    bool exhausted() const { return script_.empty(); }

private:
    std::deque<int> script_;
    Then then_;
    BeyondScript beyond_;
    int draws_ = 0;
};

}  // namespace testing_support
