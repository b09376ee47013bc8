// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The mouse run and the cat's reactions as the window plays them: frame, move, pause.

#include <gtest/gtest.h>

#include <vector>

#include "core/Choreography.h"

using core::CatStep;
using core::MouseStep;

namespace {

// Turns absolute left positions into how far each step moves from the one before, counting from
// startLeft: from 200, a first step to 202 gives 2. No steps give no widths.
std::vector<int> stepWidths(const std::vector<MouseStep>& steps, int startLeft) {
    std::vector<int> widths;
    int left = startLeft;
    for (const MouseStep& s : steps) {
        widths.push_back(s.left - left);
        left = s.left;
    }
    return widths;
}

// The widths sum to 286 (2, then pairs from 4 to 22, then 24), so from 200 the run ends at 486.
// Frames alternate 0 and 1, and every step keeps row 370 and the pause it was given.
TEST(MouseRunOut, RunsFromHomeToTheCheeseInTwentyTwoSteps) {
    const std::vector<MouseStep> steps = core::mouseRunOut(200, 30);
    ASSERT_EQ(steps.size(), 22u);
    EXPECT_EQ(stepWidths(steps, 200),
              (std::vector<int>{2, 4, 4, 6, 6, 8, 8, 10, 10, 12, 12, 14, 14, 16, 16, 18, 18, 20, 20, 22, 22, 24}));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].frame, static_cast<int>(i % 2)) << i;
        EXPECT_EQ(steps[i].top, 370) << i;
        EXPECT_EQ(steps[i].pauseMs, 30) << i;
    }
    EXPECT_EQ(steps.back().left, 486);
}

// Going back, the widths sum to -288, so from 486 the mouse ends at 198, two pixels short of the
// 200 it left. The last step moves 0 and only changes the frame, which alternates 2 and 3.
TEST(MouseRunBack, RunsBackInTwentyFourStepsAndStopsTwoPixelsShort) {
    const std::vector<MouseStep> steps = core::mouseRunBack(486, 7);
    ASSERT_EQ(steps.size(), 24u);
    EXPECT_EQ(stepWidths(steps, 486), (std::vector<int>{-24, -22, -22, -20, -20, -18, -18, -16, -16, -14, -14, -12,
                                                        -12, -10, -10, -8,  -8,  -6,  -6,  -4,  -4,  -2,  -2,  0}));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].frame, 2 + static_cast<int>(i % 2)) << i;
        EXPECT_EQ(steps[i].top, 370) << i;
        EXPECT_EQ(steps[i].pauseMs, 7) << i;
    }
    EXPECT_EQ(steps.back().left, 198);
}

// Both runs move relative to the starting point: from -10 the same 286 pixels end at 276, and from
// 100 the first step back of 24 lands at 76.
TEST(MouseRun, StartsFromWhereverTheMouseStands) {
    EXPECT_EQ(core::mouseRunOut(-10, 1).back().left, 276);
    EXPECT_EQ(core::mouseRunBack(100, 1).front(), (MouseStep{2, 76, 370, 1}));
}

// Counts 1 to 3 give three steps, counts 4 to 6 give two, and only 6 sets the flag. Counts outside
// 1 to 6 give no steps at all.
TEST(CatReaction, FollowsTheMissCount) {
    const struct {
        int wrongCount;
        std::vector<CatStep> steps;
    } cases[] = {
        {1, {{0, 500, false}, {1, 500, false}, {0, 0, false}}},
        {2, {{0, 500, false}, {2, 500, false}, {0, 0, false}}},
        {3, {{0, 500, false}, {3, 500, false}, {0, 0, false}}},
        {4, {{0, 500, false}, {1, 0, false}}},
        {5, {{1, 500, false}, {3, 0, false}}},
        {6, {{3, 500, false}, {4, 0, true}}},
        {0, {}},
        {7, {}},
        {-1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::catReaction(c.wrongCount), c.steps) << c.wrongCount;
}

}  // namespace
