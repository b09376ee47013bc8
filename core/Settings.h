// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The run-time settings, the exit keys the dialog offers, and the speed rule.

#include <array>
#include <string>
#include <string_view>

namespace core {

inline constexpr int kMinMouseSpeed = 1;
inline constexpr int kMaxMouseSpeed = 200;

// The keys that can end the game.
enum class ExitKey { Enter, Escape, Delete, End, Space };

struct GameSettings {
    int mouseSpeed = 30;                 // pause after each step of the mouse run, ms
    std::string exitKeyName = "Escape";  // as the dialog shows it, Windows-1251
    ExitKey exitKey = ExitKey::Escape;   // the key that ends the game
    bool operator==(const GameSettings&) const = default;
};

struct ExitKeyChoice {
    const char* name;
    ExitKey key;
};
// The exit-key list of the settings dialog, in list order.
inline constexpr std::array<ExitKeyChoice, 5> kExitKeys{{{"Enter", ExitKey::Enter},
                                                         {"Escape", ExitKey::Escape},
                                                         {"Delete", ExitKey::Delete},
                                                         {"End", ExitKey::End},
                                                         {"Space", ExitKey::Space}}};

// The speed the dialog stores for the typed text: clamped into 1..200; no integer (or empty) gives 1.
int speedFromText(std::string_view text);
// The exit key after a list choice: the list's key for index 0..4, `current` for -1 or anything else.
ExitKey exitKeyForChoice(int index, ExitKey current);

}  // namespace core
