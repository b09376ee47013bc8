// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/WordListChecker.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/Layout.h"
#include "core/TerminalText.h"
#include "core/Text.h"
#include "tools/LabelWidth.h"

namespace tools {
namespace {

using core::kWordSections;
using core::kWordsPerSection;

// Where a conversion found no Windows-1251 form, the lines are read with this byte, which no
// conversion gives otherwise, so that such a place tells itself apart from a '?' of the file.
constexpr char kUnconvertible = '\x98';

// A first or last character that the word label shows, but a player cannot read.
struct UnreadableCharacter {
    unsigned char byte;
    const char* name;
    const char* shows;
};
// Bytes below 0x20 are handled before this table is searched, so it lists only the other first or
// last bytes that a player cannot read.
constexpr UnreadableCharacter kUnreadable[] = {
    {0x20, "a space", "a blank"},
    {0x7F, "DEL", "nothing"},
    {0x98, "byte 0x98, which Windows-1251 leaves undefined", "\"\xEF\xBF\xBD\""},
    {0xA0, "a no-break space", "a blank"},
    {0xAD, "a soft hyphen", "nothing, or a stray \"-\""},
};

// Windows-1251 text for the terminal.
std::string shown(std::string_view cp1251) { return core::visibleText(core::cp1251ToUtf8(cp1251)); }

std::string quoted(std::string_view cp1251) { return "\"" + shown(cp1251) + "\""; }

// Every problem tied to a key starts with this prefix; for example, where(3, 12) gives "section 3
// key 12: ".
std::string where(int section, int key) {
    return "section " + std::to_string(section) + " key " + std::to_string(key) + ": ";
}

std::string where(int section) { return "section " + std::to_string(section) + ": "; }

// Why a value that is not empty can never be won.
std::string whyUnplayable(const std::string& word) {
    // A value made only of spaces, tabs, vertical tabs or form feeds gets its own reason before
    // the length is looked at.
    if (word.find_first_not_of(" \t\v\f") == std::string::npos)
        return "is only blanks";
    // With one or two characters there is no inner letter, because the first and last are shown
    // from the start.
    if (word.size() < 3)
        return "shows whole from the start, with no letter to guess";
    std::string strange;
    // Only inner positions count, and each odd character is kept once, in the order it first
    // appears.
    for (std::size_t i = 1; i + 1 < word.size(); ++i)
        if (!core::layout::isKeyLetter(word[i]) && strange.find(word[i]) == std::string::npos)
            strange += word[i];
    return "holds " + quoted(strange) +
           ", which no letter button can guess (only the first and last characters are shown)";
}

// The number from 1 to limit that a name spells in plain decimals, or 0: the game looks keys
// and sections up by their plain decimal names, so "01" or "+1" is none of them.
int plainNumber(std::string_view name, int limit) {
    // Empty names, names longer than two characters and names with a leading zero give 0 before
    // any digit is read, so "0", "05" and "100" all give 0.
    if (name.empty() || name.size() > 2 || name.front() == '0')
        return 0;
    int number = 0;
    for (const char c : name) {
        if (c < '0' || c > '9')
            return 0;
        // For example, "27" gives 2 and then 27, which is returned when limit is 30; "42" gives 0
        // against the same limit.
        number = number * 10 + (c - '0');
    }
    return number <= limit ? number : 0;
}

// What a player cannot read in a first or last character, and what the word label shows of it;
// nothing when it reads. `asRead` is the byte as the lines were read.
std::optional<std::string> unreadable(char character, char asRead, bool converted) {
    const auto byte = static_cast<unsigned char>(character);
    // This check comes before the table: in a converted file the byte as read decides, because the
    // word's own byte need not tell such a place apart.
    if (converted && asRead == kUnconvertible)
        return "a character that Windows-1251 does not have, which the word label shows as \"?\"";
    if (byte < 0x20) {
        char name[32];
        // NUL gets its own name, and other control bytes print in hex; 0x09, for example, gives
        // "control character 0x09".
        std::snprintf(name, sizeof name, byte == 0 ? "NUL" : "control character 0x%02X", byte);
        return std::string(name) + ", which the word label shows as an empty box";
    }
    for (const UnreadableCharacter& u : kUnreadable)
        if (u.byte == byte)
            return std::string(u.name) + ", which the word label shows as " + u.shows;
    return std::nullopt;
}

}  // namespace

void WordListChecker::LaterLines::add(std::string text) {
    // Past kMaxListed only the count grows, so a flood of repeated lines cannot grow the list
    // without bound.
    if (listed.size() < CheckResult::kMaxListed)
        listed.push_back(std::move(text));
    ++total;
}

// words_ is parsed here from the same bytes that readLines later scans line by line; the parse
// gives the words, and the scan gives the facts of the lines.
WordListChecker::WordListChecker(std::string_view fileBytes, TextWidth labelWidth)
    : bytes_(fileBytes),
      labelWidth_(std::move(labelWidth)),
      words_(core::IniFile::parse(fileBytes, &core::drawnNames())) {}

CheckResult WordListChecker::run() {
    // This is set first, so that even an empty result tells which encoding the file was read as.
    result_.encoding = words_.encoding();
    // This must come before the checks, because it fills sectionLines_ and repeatedSections_,
    // which checkSection and checkEnds read.
    readLines();
    if (!core::hasMarker(words_))
        add("section " + shown(core::kMarkerSection) + " key " + shown(core::kMarkerKey) +
            ": the marker is missing; the game refuses the file");
    // Repeated headers are listed before any section's own problems, and each section's never-read
    // lines come at the end of that section's problems.
    addAll(repeatedSections_);
    for (int s = 1; s <= kWordSections; ++s)
        checkSection(s);
    // result_ is moved out, which is why the checker serves one run only.
    return std::move(result_);
}

WordListChecker::WordSectionLines& WordListChecker::linesOf(int s) {
    // Index 0 is unused, and s must lie in 1..kWordSections, as sectionNumber and the loop in run
    // ensure.
    return sectionLines_[static_cast<std::size_t>(s)];
}

const WordListChecker::FirstLine& WordListChecker::firstLineOf(int s, int k) {
    return linesOf(s).firstOf[static_cast<std::size_t>(k)];
}

int WordListChecker::sectionNumber(std::string_view name) { return plainNumber(name, kWordSections); }

void WordListChecker::readLines() {
    const core::DecodedText decoded = core::decodeWordList(bytes_, kUnconvertible);
    converted_ = decoded.converted.has_value();
    // A file read as Windows-1251 has no converted text, so its own bytes are scanned.
    const std::string_view text = decoded.converted ? std::string_view(*decoded.converted) : bytes_;
    core::forEachIniLine(text, [this](const core::IniLine& line) {
        if (line.isHeader)
            readHeader(line);
        else
            readKeyLine(line);
    });
}

void WordListChecker::readHeader(const core::IniLine& header) {
    const int s = sectionNumber(header.name);
    // This is reset first, so that the key lines under a non-word or repeated header are never
    // taken into the section before it.
    currentSection_ = 0;
    if (s == 0)
        return;
    // currentSection_ stays 0 for a repeat, so its key lines are skipped, just as the game reads
    // only the first.
    if (linesOf(s).opened) {
        repeatedSections_.add(where(s) + "appears again on line " + std::to_string(header.number) +
                              "; the game reads only the first, none of the words after that line");
        return;
    }
    linesOf(s).opened = true;
    currentSection_ = s;
}

void WordListChecker::readKeyLine(const core::IniLine& line) {
    const int s = currentSection_;
    // Lines outside a word section are passed over, and so are names that begin with ';'.
    if (s == 0 || line.name.starts_with(';'))
        return;
    WordSectionLines& lines = linesOf(s);
    const int k = plainNumber(line.name, kWordsPerSection);
    if (k == 0) {
        // A bad name with no '=' or an empty value gives no word anyway, so only a name with a
        // value is reported.
        if (line.hasEquals && !line.value.empty())
            lines.neverRead.add("section " + std::to_string(s) + " key " + shown(asTheGameHasIt(line.name)) +
                                ": not a key from 1 to 50, so " + quoted(asTheGameHasIt(line.value)) + " on line " +
                                std::to_string(line.number) + " is never drawn");
        return;
    }
    FirstLine& first = lines.firstOf[static_cast<std::size_t>(k)];
    // A nonzero number means an earlier line already set this key, so the later line is reported
    // but not stored.
    if (first.number != 0) {
        lines.neverRead.add(where(s, k) + "defined again on line " + std::to_string(line.number) + "; only line " +
                            std::to_string(first.number) + " is read" +
                            (line.hasEquals ? ", never " + quoted(asTheGameHasIt(line.value)) : std::string()));
        return;
    }
    first.number = line.number;
    first.cut = line.valueCut;
    // An empty value leaves front and back at 0; checkEnds only sees words that are playable.
    if (!line.value.empty()) {
        first.front = line.value.front();
        first.back = line.value.back();
    }
}

std::string WordListChecker::asTheGameHasIt(std::string_view value) const {
    std::string text(value);
    // In a Windows-1251 file this byte is a real byte of the file and stays as it is.
    if (converted_)
        std::replace(text.begin(), text.end(), kUnconvertible, '?');
    return text;
}

void WordListChecker::add(std::string text) {
    if (result_.lines.size() < CheckResult::kMaxListed)
        result_.lines.push_back(std::move(text));
    ++result_.total;
}

void WordListChecker::addAll(const LaterLines& lines) {
    for (const std::string& line : lines.listed)
        add(line);
    // add has already counted the listed lines, so only the rest is added; for example, 1200 found
    // with 1000 listed adds 200.
    result_.total += lines.total - lines.listed.size();
}

void WordListChecker::checkSection(int s) {
    const std::string name = std::to_string(s);
    if (!words_.hasSection(name)) {
        add(where(s) + (s == 1 ? "missing; the first word of every run comes from it"
                               : "missing; a new round that draws it gets no word"));
        return;
    }
    // words[k - 1] is the value of key k; the draws count only the playable ones.
    std::vector<std::string> words;
    int count = 0;
    for (int k = 1; k <= kWordsPerSection; ++k) {
        words.push_back(words_.readString(name, std::to_string(k)));
        // count tallies the playable words anywhere in keys 1..50, not a run from key 1; with keys
        // 1, 2 and 4 playable, count is 3.
        count += core::isPlayableWord(words.back()) ? 1 : 0;
    }
    if (s == 1 && count < kWordsPerSection)
        add(where(s) + "only " + std::to_string(count) +
            " of 50 words; the first word of a run draws any key from 1 to 50");
    if (count == 0 && s != 1)
        add(where(s) + "no words; a new round that draws it finds only empty text");

    for (int k = 1; k <= kWordsPerSection; ++k) {
        const std::string& word = words[static_cast<std::size_t>(k - 1)];
        // A new round draws among keys 1..count, the first word of a run among all fifty of "1".
        const bool drawn = s == 1 || k <= count;
        if (word.empty()) {
            // A section with no words at all already has its own line, so its empty keys are not
            // reported one by one.
            if (drawn && count > 0)
                add(where(s, k) + "no word, but a draw can land here (" +
                    (s == 1 ? std::string("the first word draws keys 1 to 50")
                            : "a new round draws keys 1 to " + std::to_string(count)) +
                    ")");
            continue;
        }
        const FirstLine& line = firstLineOf(s, k);
        // The cut is reported before playability, so a cut value is named even when it then proves
        // unplayable.
        if (line.cut)
            add(where(s, k) + quoted(word) + " is cut: the value on line " + std::to_string(line.number) +
                " is longer than " + std::to_string(core::kMaxValueBytes) +
                " characters, and the game keeps only the first " + std::to_string(core::kMaxValueBytes));
        if (!core::isPlayableWord(word)) {
            add(where(s, k) + quoted(word) + " " + whyUnplayable(word) + ", so the draws take it for no word");
            continue;
        }
        // In the example of keys 1, 2 and 4, key 4 lies past the draw range of 1 to 3.
        if (!drawn)
            add(where(s, k) + quoted(word) + " is never drawn: a new round draws keys 1 to " + std::to_string(count) +
                ", and a gap lies before this key");
        checkEnds(s, k, word);
        checkWord(s, k, word);
    }
    addAll(linesOf(s).neverRead);
}

void WordListChecker::checkEnds(int s, int k, const std::string& word) {
    const FirstLine& line = firstLineOf(s, k);
    if (const std::optional<std::string> first = unreadable(word.front(), line.front, converted_))
        add(where(s, k) + quoted(word) + " begins with " + *first);
    if (const std::optional<std::string> last = unreadable(word.back(), line.back, converted_))
        add(where(s, k) + quoted(word) + " ends with " + *last);
}

void WordListChecker::checkWord(int s, int k, const std::string& word) {
    // seen_ keeps only the first place of each word, so a third copy also points back to the
    // first.
    const auto [it, first] = seen_.emplace(word, std::make_pair(s, k));
    if (!first)
        add(where(s, k) + quoted(word) + " appears twice; first at section " + std::to_string(it->second.first) +
            " key " + std::to_string(it->second.second));

    // The same function that chooses which letters widen the text also measures it, so the choice
    // and the width come from one font.
    const double width = labelWidth_(widestDisplayText(word, labelWidth_));
    if (width > kWordLabelWidthPx) {
        char px[32];
        // The width is rounded to whole pixels for the message only; the comparison above uses the
        // exact value.
        std::snprintf(px, sizeof px, "%.0f", width);
        add(where(s, k) + quoted(word) + " shows up to " + px + " px wide with its gaps, more than the " +
            std::to_string(core::layout::kWordLabel.width) + " px of the word label");
    }
}

}  // namespace tools
