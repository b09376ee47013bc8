#include "WordListCheck.h"

#include <cstdio>
#include <map>
#include <utility>

#include "LabelWidth.h"
#include "core/Text.h"
#include "core/Vocabulary.h"

namespace tools {
namespace {

using core::kWordSections;
using core::kWordsPerSection;

std::string Quoted(const std::string& cp1251) { return "\"" + core::cp1251ToUtf8(cp1251) + "\""; }

std::string Where(int section, int key) {
    return "section " + std::to_string(section) + " key " + std::to_string(key) + ": ";
}

std::string Where(int section) { return "section " + std::to_string(section) + ": "; }

// The key number 1..50 that a name stands for, or 0; the game looks keys up by their plain
// decimal names, so "01" or "+1" is no key of a word.
int WordKeyNumber(const std::string& name) {
    for (int k = 1; k <= kWordsPerSection; ++k)
        if (name == std::to_string(k))
            return k;
    return 0;
}

class Checker {
public:
    explicit Checker(const core::IniFile& file) : file_(file) {}

    CheckResult Run() {
        if (!core::hasMarker(file_))
            Add("section " + core::cp1251ToUtf8(core::kMarkerSection) + " key " +
                core::cp1251ToUtf8(core::kMarkerKey) + ": the marker is missing; the game refuses the file");
        for (const core::IniFile::Section& repeated : file_.repeatedSections())
            if (const int s = SectionNumber(repeated.name))
                Add(Where(s) + "appears again on line " + std::to_string(repeated.line) +
                    "; the game reads only the first, none of the words after that line");
        for (int s = 1; s <= kWordSections; ++s)
            CheckSection(s);
        return std::move(result_);
    }

private:
    static int SectionNumber(const std::string& name) {
        for (int s = 1; s <= kWordSections; ++s)
            if (core::namesEqual(name, std::to_string(s)))
                return s;
        return 0;
    }

    // A hostile file can hold millions of problems; beyond the first ones only the count grows.
    void Add(std::string text) {
        if (result_.lines.size() < CheckResult::kMaxListed)
            result_.lines.push_back(std::move(text));
        ++result_.total;
    }

    void CheckSection(int s) {
        const std::string name = std::to_string(s);
        if (!file_.hasSection(name)) {
            Add(Where(s) + (s == 1 ? "missing; the first word of every run comes from it"
                                   : "missing; a new round that draws it gets no word"));
            return;
        }
        std::vector<std::string> words(kWordsPerSection + 1);
        int count = 0;
        for (int k = 1; k <= kWordsPerSection; ++k) {
            words[k] = file_.readString(name, std::to_string(k));
            count += words[k].empty() ? 0 : 1;
        }
        if (s == 1 && count < kWordsPerSection)
            Add(Where(s) + "only " + std::to_string(count) +
                " of 50 words; the first word of a run draws any key from 1 to 50");
        if (count == 0 && s != 1)
            Add(Where(s) + "no words; a new round that draws it finds only empty text");

        for (int k = 1; k <= kWordsPerSection; ++k) {
            // A new round draws among keys 1..count, the first word of a run among all fifty of "1".
            const bool drawn = s == 1 || k <= count;
            if (words[k].empty()) {
                if (drawn && count > 0)
                    Add(Where(s, k) + "no word, but a draw can land here (" +
                        (s == 1 ? std::string("the first word draws keys 1 to 50")
                                : "a new round draws keys 1 to " + std::to_string(count)) +
                        ")");
                continue;
            }
            if (!drawn)
                Add(Where(s, k) + Quoted(words[k]) + " is never drawn: a new round draws keys 1 to " +
                    std::to_string(count) + ", and a gap lies before this key");
            CheckWord(s, k, words[k]);
        }
        CheckKeyLines(s, name);
    }

    // Lines of the section that the game never reads as a word.
    void CheckKeyLines(int s, const std::string& name) {
        for (const core::IniFile::Section& section : file_.allSections())
            if (core::namesEqual(section.name, name)) {
                CheckEntries(s, section);
                return;
            }
    }

    void CheckEntries(int s, const core::IniFile::Section& section) {
        std::map<int, int> firstLine;  // key number -> line of its first definition
        for (const core::IniFile::Entry& e : section.entries) {
            if (e.name.starts_with(';'))
                continue;
            const int k = WordKeyNumber(e.name);
            if (k == 0) {
                if (e.hasEquals && !e.value.empty())
                    Add("section " + std::to_string(s) + " key " + core::cp1251ToUtf8(e.name) +
                        ": not a key from 1 to 50, so " + Quoted(e.value) + " on line " +
                        std::to_string(e.line) + " is never drawn");
                continue;
            }
            const auto [it, first] = firstLine.emplace(k, e.line);
            if (!first)
                Add(Where(s, k) + "defined again on line " + std::to_string(e.line) + "; only line " +
                    std::to_string(it->second) + " is read" +
                    (e.hasEquals ? ", never " + Quoted(e.value) : std::string()));
        }
    }

    void CheckWord(int s, int k, const std::string& word) {
        std::string strange;
        for (std::size_t i = 1; i + 1 < word.size(); ++i)
            if (!IsButtonLetter(word[i]) && strange.find(word[i]) == std::string::npos)
                strange += word[i];
        if (!strange.empty())
            Add(Where(s, k) + Quoted(word) + " holds " + Quoted(strange) +
                ", which no letter button can guess; only the first and last characters are shown");

        const auto [it, first] = seen_.emplace(word, std::make_pair(s, k));
        if (!first)
            Add(Where(s, k) + Quoted(word) + " appears twice; first at section " +
                std::to_string(it->second.first) + " key " + std::to_string(it->second.second));

        const double width = WidestDisplayPx(word);
        if (width > kWordLabelWidthPx) {
            char px[32];
            std::snprintf(px, sizeof px, "%.0f", width);
            Add(Where(s, k) + Quoted(word) + " shows up to " + px +
                " px wide with its gaps, more than the 481 px of the word label");
        }
    }

    const core::IniFile& file_;
    CheckResult result_;
    std::map<std::string, std::pair<int, int>> seen_;  // word -> its first section and key
};

}  // namespace

bool IsButtonLetter(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0xC0 && b <= 0xDF) || b == 0xA8;
}

CheckResult CheckWordList(const core::IniFile& file) { return Checker(file).Run(); }

}  // namespace tools
