// The run-time settings: their defaults, the speed typed into the dialog, the exit-key choice.

#include <gtest/gtest.h>

#include "Settings.h"

namespace {

TEST(GameSettings, EveryRunStartsFromTheDefaults) {
    const core::GameSettings settings;
    EXPECT_EQ(settings.MouseSpeed, 30);
    EXPECT_EQ(settings.ExitKeyName, "Escape");
    EXPECT_EQ(settings.ExitKeyCode, 27);
}

TEST(SpeedFromText, ClampsIntegersAndFallsBackToOne) {
    struct Case {
        const char* text;
        int speed;
    };
    const Case cases[] = {
        {"30", 30},          {"1", 1},          {"200", 200},        {"500", 200},
        {"201", 200},        {"0", 1},          {"-5", 1},           {"", 1},
        {"abc", 1},          {"12abc", 1},      {"1 2", 1},          {"-", 1},
        {" 45 ", 45},        {"+7", 7},         {"007", 7},          {"99999999999", 200},
        {"-99999999999", 1}, {"3.5", 1},        {"\xCA", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::SpeedFromText(c.text), c.speed) << '"' << c.text << '"';
}

TEST(ExitKeyCodeForChoice, ListChoiceSetsItsKeyAndNoChoiceKeepsTheOld) {
    const struct {
        int index;
        std::int8_t code;
    } cases[] = {{0, 13}, {1, 27}, {2, 46}, {3, 35}, {4, 32}, {-1, 99}, {5, 99}};
    for (const auto& c : cases)
        EXPECT_EQ(core::ExitKeyCodeForChoice(c.index, 99), c.code) << c.index;
    EXPECT_STREQ(core::kExitKeys[4].name, "Space");
}

}  // namespace
