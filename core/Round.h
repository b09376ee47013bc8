#pragma once
// The state of the one round in play and the rules that change it. Text is Windows-1251 bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace core {

inline constexpr char kGapText[] = " - ";
inline constexpr int kMaxMisses = 6;

struct Round {
    std::string SecretWord;
    std::vector<std::uint8_t> Revealed;
    std::string DisplayText;
    int WrongCount = 0;
    int EatenCount = 0;
    std::uint8_t LastGuessHit = 0;

    // One zeroed flag per character of SecretWord, then the first and last flags set.
    void ResetRevealed();
    // Drops the flags (before the next word, and at the end of the run).
    void ReleaseRevealed();
    // Rebuilds DisplayText: the letter where shown, " - " elsewhere.
    void RefreshDisplay();
    // Marks every position equal to letter (byte for byte); sets LastGuessHit.
    void MatchLetter(char letter);
    // Counts a miss; true when this miss lost the round (WrongCount reached 6).
    bool RecordMiss();
    // True when DisplayText equals SecretWord.
    bool IsWordComplete() const;
};

}  // namespace core
