#include "Round.h"

namespace core {

void Round::ResetRevealed() {
    Revealed.assign(SecretWord.size(), 0);
    if (!Revealed.empty()) {
        Revealed.front() = 1;
        Revealed.back() = 1;
    }
}

void Round::ReleaseRevealed() {
    Revealed.clear();
    Revealed.shrink_to_fit();
}

void Round::RefreshDisplay() {
    DisplayText.clear();
    for (std::size_t i = 0; i < SecretWord.size(); ++i) {
        if (i < Revealed.size() && Revealed[i] != 0)
            DisplayText += SecretWord[i];
        else
            DisplayText += kGapText;
    }
}

void Round::MatchLetter(char letter) {
    LastGuessHit = 0;
    for (std::size_t i = 0; i < SecretWord.size(); ++i) {
        if (SecretWord[i] != letter)
            continue;
        if (i < Revealed.size())
            Revealed[i] = 1;
        LastGuessHit = 1;
    }
}

bool Round::RecordMiss() {
    if (WrongCount >= kMaxMisses)
        return false;  // the round is already lost; a new round resets the count first
    ++WrongCount;
    return WrongCount == kMaxMisses;
}

bool Round::IsWordComplete() const { return DisplayText == SecretWord; }

}  // namespace core
