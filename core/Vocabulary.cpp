// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Vocabulary.h"

#include <vector>

#include "core/FilePlaces.h"
#include "core/Layout.h"
#include "core/Text.h"

namespace core {
namespace {

// Draws are non-negative, but a reduction must not turn a stray negative into a bad key.
int reduce(int value, int modulus) {
    // C++ keeps the sign of the dividend, so reduce(-3, 30) gives -3 + 30 = 27, while reduce(47,
    // 30) gives 17. The modulus must be positive, and every caller passes a constant or a count it
    // has checked is above zero.
    const int r = value % modulus;
    return r < 0 ? r + modulus : r;
}

// The value of key in section when it is a playable word; empty text otherwise.
std::string playableValue(const IniFile& file, const std::string& section, int key) {
    // Any value that is not playable comes back as empty text, so callers treat a bad word and an
    // absent key alike.
    std::string value = file.readString(section, std::to_string(key));
    return isPlayableWord(value) ? value : std::string();
}

// Collects the playable words of one section in key order 1..50 and skips gaps, so the index of a
// word in the result is not its key.
std::vector<std::string> wordsOf(const IniFile& file, int section) {
    std::vector<std::string> words;
    const std::string name = std::to_string(section);
    for (int key = 1; key <= kWordsPerSection; ++key) {
        std::string word = playableValue(file, name, key);
        if (!word.empty())
            words.push_back(std::move(word));
    }
    return words;
}

// Stops at the first section holding a word; a file with no word costs a read of all 30 × 50 keys.
bool hasPlayableWord(const IniFile& file) {
    for (int section = 1; section <= kWordSections; ++section)
        if (!wordsOf(file, section).empty())
            return true;
    return false;
}

std::string markerMissing() {
    // The marker names are stored as Windows-1251 bytes, so they are converted before they go into
    // a UTF-8 message for a person.
    return "the marker is missing: section " + cp1251ToUtf8(kMarkerSection) + " has no key " + cp1251ToUtf8(kMarkerKey);
}

std::string noPlayableWord() {
    return "no section from 1 to " + std::to_string(kWordSections) + " holds a word that can be played";
}

}  // namespace

// For "/opt/game" this gives "/opt/game/vocabulary.ini", and "/opt/game/" keeps its single slash.
// An empty folder gives the bare file name.
std::string vocabularyPathIn(const std::string& programDir) {
    if (programDir.empty() || programDir.back() == '/')
        return programDir + kVocabularyFileName;
    return programDir + '/' + kVocabularyFileName;
}

const IniFile::NameFilter& drawnNames() {
    // Built once, on the first call, as a function-local static. Sections and keys are listed
    // apart: the marker section and "1".."30", then the marker key and "1".."50".
    static const IniFile::NameFilter names = [] {
        IniFile::NameFilter filter{{kMarkerSection}, {kMarkerKey}};
        for (int s = 1; s <= kWordSections; ++s)
            filter.sections.push_back(std::to_string(s));
        for (int k = 1; k <= kWordsPerSection; ++k)
            filter.keys.push_back(std::to_string(k));
        return filter;
    }();
    return names;
}

// Only the inner characters are tested, so the first and last may be any byte. "ab" fails on
// length, and for "abc" only 'b' is checked.
bool isPlayableWord(std::string_view word) {
    if (word.size() < 3)
        return false;
    for (std::size_t i = 1; i + 1 < word.size(); ++i)
        if (!layout::isKeyLetter(word[i]))
            return false;
    return true;
}

bool hasMarker(const IniFile& file) {
    // Only the key names are compared, so the marker's value does not matter.
    for (const std::string& key : file.readKeys(kMarkerSection))
        if (namesEqual(key, kMarkerKey))
            return true;
    return false;
}

// For r = 120: 120 % 50 = 20, so key "21" of section "1" is read.
std::string firstWord(const IniFile& file, int r) { return playableValue(file, "1", reduce(r, kWordsPerSection) + 1); }

// The draw picks a key by number, not the k-th playable word. With words only at keys 3 and 7,
// count is 2 and keys 1 or 2 are read, both empty, so the caller falls back.
std::string pickNewWord(const IniFile& file, int s, RandomSource& rng) {
    const std::string section = std::to_string(reduce(s, kWordSections) + 1);
    int count = 0;
    for (int n = 1; n <= kWordsPerSection; ++n)
        if (!playableValue(file, section, n).empty())
            ++count;
    // With no playable word, rng is not drawn and key 1 is read; it is known to be empty.
    const int k = count > 0 ? reduce(rng.next(), count) : 0;
    return playableValue(file, section, k + 1);
}

std::string fallbackWord(const IniFile& file, int section, RandomSource& rng) {
    // section is 1-based and first is 0-based. Section 30 gives first = 29, so the visit order is
    // 30, 1, 2, …, 29.
    const int first = reduce(section - 1, kWordSections);
    for (int i = 0; i < kWordSections; ++i) {
        const std::vector<std::string> words = wordsOf(file, (first + i) % kWordSections + 1);
        if (!words.empty())
            return words[static_cast<std::size_t>(reduce(rng.next(), static_cast<int>(words.size())))];
    }
    return {};
}

std::string whyRefused(const IniFile& file) {
    // The marker is checked first, so a file lacking both the marker and any word reports only the
    // marker.
    if (!hasMarker(file))
        return markerMissing();
    return hasPlayableWord(file) ? std::string() : noPlayableWord();
}

FirstWordResult drawFirstWord(const std::string& path, RandomSource& rng) {
    // r is drawn before the file is looked at, so the random sequence advances by one even when
    // the file is missing or refused.
    const int r = rng.next();
    FirstWordResult result;
    if (!fileExists(path)) {
        result.status = FirstWordResult::Status::FileMissing;
        return result;
    }
    // result.why goes to load. When the file loads but lacks the marker, that text is replaced by
    // the marker message below.
    const std::optional<IniFile> file = IniFile::load(path, &result.why, &drawnNames());
    if (!file || !hasMarker(*file)) {
        result.status = FirstWordResult::Status::MarkerMissing;
        if (file)
            result.why = markerMissing();
        return result;
    }
    result.word = firstWord(*file, r);
    if (result.word.empty())
        result.word = fallbackWord(*file, 1, rng);
    result.status = result.word.empty() ? FirstWordResult::Status::NoWords : FirstWordResult::Status::Ok;
    if (result.word.empty())
        result.why = noPlayableWord();
    return result;
}

std::optional<std::string> drawNewWord(const std::string& path, int s, RandomSource& rng) {
    // Nearly every draw finds its word in the drawn section, so only that section is read for
    // it; the whole list is read again only for the fallback, which may search every section.
    const IniFile::NameFilter drawnSection{{std::to_string(reduce(s, kWordSections) + 1)}, drawnNames().keys};
    std::optional<IniFile> file = IniFile::load(path, nullptr, &drawnSection);
    if (!file)
        return std::nullopt;
    std::string word = pickNewWord(*file, s, rng);
    if (word.empty()) {
        // The first load kept one section only, and fallbackWord needs all 30, so the file is read
        // again with the full filter.
        file = IniFile::load(path, nullptr, &drawnNames());
        if (!file)
            return std::nullopt;
        // The fallback starts at the same section that pickNewWord drew from.
        word = fallbackWord(*file, reduce(s, kWordSections) + 1, rng);
    }
    if (word.empty())
        return std::nullopt;
    return word;
}

}  // namespace core
