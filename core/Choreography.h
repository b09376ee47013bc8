// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The animations of a round as data: the window plays each step as frame, move, pause.

#include <vector>

#include "core/Layout.h"

namespace core {

inline constexpr int kCatFramePauseMs = 500;
inline constexpr int kTimerIntervalMs = 100;
inline constexpr int kCheeseCrumbsFrame = 10;
inline constexpr int kMouseCaughtFrame = 4;
inline constexpr int kMouseWinFrame = 2;

// One step of the mouse run: show frame, move to (left, top), then pause.
struct MouseStep {
    int frame;
    int left;
    int top;
    int pauseMs;
    bool operator==(const MouseStep&) const = default;
};
// The run towards the cheese from startLeft, at the mouse's home row: 22 steps of 2, 4, 4, 6, 6, ... 22, 22, 24 pixels.
std::vector<MouseStep> mouseRunOut(int startLeft, int mouseSpeed);
// The run back from startLeft: 24 steps of 24, 22, 22, ... 2, 2, 0 pixels.
std::vector<MouseStep> mouseRunBack(int startLeft, int mouseSpeed);

// One step of the cat's reaction: show catFrame, then pause (0 after the last frame).
struct CatStep {
    int catFrame;
    int pauseMs;
    bool hideMouse;  // set the mouse to its caught frame right after this cat frame
    bool operator==(const CatStep&) const = default;
};
// The reaction to the miss count at the timer event; empty for any count outside 1..6.
std::vector<CatStep> catReaction(int wrongCount);

}  // namespace core
