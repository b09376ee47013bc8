// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reader for the word list, with the lookup rules of the Windows profile functions.
// Everything it hands out is Windows-1251 bytes, whatever encoding the file was saved in.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/IniText.h"

namespace core {

class IniFile {
public:
    // Load refuses larger files: a word list is a few dozen kilobytes.
    static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;

    // The names a reader keeps when only they will be looked up (compared as lookups compare
    // them); it reads past every other section and key, keeps of a kept key only its first line
    // and its first line with '=', and lists no repeated sections. A file of a million keys then
    // costs no more memory than the few that are kept; every lookup of a kept name gives what it
    // gives without, and the key list holds each kept name that has '=' (once).
    struct NameFilter {
        std::vector<std::string> sections;
        std::vector<std::string> keys;
    };

    // Parses raw file bytes (any supported encoding); with a filter, only its names.
    static IniFile parse(std::string_view fileBytes, const NameFilter* keep = nullptr);
    // The bytes of a regular file; nullopt when it cannot be opened or read, is a directory, a
    // pipe or a device (never opened then), or is larger than kMaxFileBytes (error then gets the
    // reason).
    static std::optional<std::string> readBytes(const std::string& path, std::string* error = nullptr);
    // Reads and parses a regular file, refused as readBytes refuses it.
    static std::optional<IniFile> load(const std::string& path, std::string* error = nullptr,
                                       const NameFilter* keep = nullptr);

    // Value of key in section, or "" when either is missing (the empty default). Blanks around
    // the names asked for do not count.
    std::string readString(std::string_view section, std::string_view key) const;
    // Every key name of the section that has '=', in file order, duplicates included.
    std::vector<std::string> readKeys(std::string_view section) const;
    // What readKeys of a parse of fileBytes gives, name by name, keeping nothing of the file.
    // False when the file has no such section.
    static bool visitKeys(std::string_view fileBytes, std::string_view section,
                          const std::function<void(std::string_view name)>& visit);
    // True when a section of that name exists (first one wins).
    bool hasSection(std::string_view section) const;
    // Section names in file order (first occurrence only).
    std::vector<std::string> sections() const;
    FileEncoding encoding() const { return encoding_; }

    struct Entry {
        std::string name;   // key name, trimmed
        std::string value;  // value, trimmed, quotes dropped, cut to 2047 bytes
        bool hasEquals = false;
        int line = 0;  // 1-based line in the file
    };
    struct Section {
        std::string name;
        int line = 0;
        std::vector<Entry> entries;
    };
    // Sections that a lookup can reach (duplicates of an earlier section are dropped).
    const std::vector<Section>& allSections() const { return sections_; }
    // Headers that repeat an earlier section's name (name and line only): their lines are never read.
    const std::vector<Section>& repeatedSections() const { return repeated_; }

private:
    const Section* find(std::string_view section) const;

    std::vector<Section> sections_;
    std::vector<Section> repeated_;
    std::unordered_map<std::string, std::size_t> index_;  // case-folded name -> sections_ index
    FileEncoding encoding_ = FileEncoding::Cp1251;
};

// Case-insensitive comparison of Windows-1251 names (Cyrillic, Ё/ё included).
bool namesEqual(std::string_view a, std::string_view b);

}  // namespace core
