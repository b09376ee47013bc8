#pragma once
// The three run-time settings, the exit keys the dialog offers, and the speed rule.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

inline constexpr int kMinMouseSpeed = 1;
inline constexpr int kMaxMouseSpeed = 200;

struct GameSettings {
    int MouseSpeed = 30;                 // pause after each step of the mouse run, ms
    std::string ExitKeyName = "Escape";  // as the dialog shows it
    std::int8_t ExitKeyCode = 27;        // Windows virtual-key code of the key that ends the game
};

struct ExitKey {
    const char* name;
    std::int8_t code;
};
// The exit-key list of the settings dialog, in list order.
inline constexpr std::array<ExitKey, 5> kExitKeys{{
    {"Enter", 13}, {"Escape", 27}, {"Delete", 46}, {"End", 35}, {"Space", 32}}};

// The speed the dialog stores for the typed text: clamped into 1..200; no integer (or empty) gives 1.
int SpeedFromText(std::string_view text);
// ExitKeyCode after a list choice: the table's code for index 0..4, `current` for -1 or anything else.
std::int8_t ExitKeyCodeForChoice(int index, std::int8_t current);

}  // namespace core
