// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Choreography.h"

namespace core {

// Each pass adds the step, then the step grown by 2, with frames 0 and 1; passes start at 2, 4,
// ... 22, so 22 steps move the mouse 286 pixels right in all.
std::vector<MouseStep> mouseRunOut(int startLeft, int mouseSpeed) {
    std::vector<MouseStep> steps;
    int left = startLeft;
    int step = 2;
    do {
        left += step;
        steps.push_back({0, left, layout::kMouseHome.y, mouseSpeed});
        step += 2;
        left += step;
        steps.push_back({1, left, layout::kMouseHome.y, mouseSpeed});
    } while (step < 24);
    return steps;
}

// Mirrors mouseRunOut leftwards with frames 2 and 3: passes start at 24, 22, ... 2, and the last
// step moves 0, so 24 steps move it 288 pixels in all.
std::vector<MouseStep> mouseRunBack(int startLeft, int mouseSpeed) {
    std::vector<MouseStep> steps;
    int left = startLeft;
    int step = 24;
    do {
        left -= step;
        steps.push_back({2, left, layout::kMouseHome.y, mouseSpeed});
        step -= 2;
        left -= step;
        steps.push_back({3, left, layout::kMouseHome.y, mouseSpeed});
    } while (step > 0);
    return steps;
}

// Every frame but the last is followed by kCatFramePauseMs; only the sixth miss hides the mouse.
std::vector<CatStep> catReaction(int wrongCount) {
    constexpr int p = kCatFramePauseMs;
    switch (wrongCount) {
    case 1: return {{0, p, false}, {1, p, false}, {0, 0, false}};
    case 2: return {{0, p, false}, {2, p, false}, {0, 0, false}};
    case 3: return {{0, p, false}, {3, p, false}, {0, 0, false}};
    case 4: return {{0, p, false}, {1, 0, false}};
    case 5: return {{1, p, false}, {3, 0, false}};
    case 6: return {{3, p, false}, {4, 0, true}};
    default: return {};
    }
}

}  // namespace core
