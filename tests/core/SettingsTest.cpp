// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The run-time settings: their defaults, the speed typed into the dialog, the exit-key choice.

#include <gtest/gtest.h>

#include "core/Settings.h"

using core::ExitKey;

namespace {

// A default-built GameSettings already holds the game's starting values: speed 30, with Escape
// both as the name and as the key.
TEST(GameSettings, EveryRunStartsFromTheDefaults) {
    const core::GameSettings settings;
    EXPECT_EQ(settings.mouseSpeed, 30);
    EXPECT_EQ(settings.exitKeyName, "Escape");
    EXPECT_EQ(settings.exitKey, ExitKey::Escape);
}

// Only a whole integer is read, with an optional sign and blanks around it. It is clamped to
// 1..200, and anything else gives 1. Values past the integer range clamp by their sign:
// "99999999999" gives 200, "-99999999999" gives 1.
TEST(SpeedFromText, ClampsIntegersAndFallsBackToOne) {
    struct Case {
        const char* text;
        int speed;
    };
    const Case cases[] = {
        {"30", 30},   {"1", 1},  {"200", 200}, {"500", 200},         {"201", 200},        {"0", 1},
        {"-5", 1},    {"", 1},   {"abc", 1},   {"12abc", 1},         {"1 2", 1},          {"-", 1},
        {" 45 ", 45}, {"+7", 7}, {"007", 7},   {"99999999999", 200}, {"-99999999999", 1}, {"3.5", 1},
        {"\xCA", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::speedFromText(c.text), c.speed) << '"' << c.text << '"';
}

TEST(ExitKeyForChoice, ListChoiceSetsItsKeyAndNoChoiceKeepsTheOld) {
    const struct {
        int index;
        ExitKey key;
    } cases[] = {{0, ExitKey::Enter}, {1, ExitKey::Escape}, {2, ExitKey::Delete}, {3, ExitKey::End},
                 {4, ExitKey::Space}, {-1, ExitKey::End},   {5, ExitKey::End}};
    for (const auto& c : cases)
        EXPECT_EQ(core::exitKeyForChoice(c.index, ExitKey::End), c.key) << c.index;
    // The names are checked in the same order, so index i in the choice and kExitKeys[i] name one
    // key.
    const char* names[] = {"Enter", "Escape", "Delete", "End", "Space"};
    for (std::size_t i = 0; i < core::kExitKeys.size(); ++i)
        EXPECT_STREQ(core::kExitKeys[i].name, names[i]);
}

}  // namespace
