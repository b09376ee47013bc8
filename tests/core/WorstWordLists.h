// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The worst word lists that the reader's size cap lets in: the marker and one word, then filled up
// to just below the cap with what costs the reader most. Shared by the tests and the benchmarks.

#include <string>
#include <utility>
#include <vector>

#include "core/IniFile.h"

namespace worst_lists {

inline const std::string kHead = "[Главное]\nИгра -Сырокот-=\n[1]\n1=КОШКА\n";

// kHead, then unit again and again while the whole stays below the cap.
inline std::string filled(const std::string& head, const std::string& unit) {
    std::string text = head;
    text.reserve(core::IniFile::kMaxFileBytes);
    while (text.size() + unit.size() < core::IniFile::kMaxFileBytes)
        text += unit;
    return text;
}

// A UTF-16LE code unit.
inline std::string unit16(char16_t u) { return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)}; }

// UTF-16LE with its BOM: the same head, then lines of characters that Windows-1251 lacks.
inline std::string utf16WithoutForms() {
    std::string head = "\xFF\xFE";
    for (const char16_t u : u"[Главное]\nИгра -Сырокот-=\n[1]\n1=КОШКА\n")
        head += unit16(u);
    std::string unit;
    for (const char16_t u : u"k=日本語の文字列日本語の文字列\n")
        unit += unit16(u);
    return filled(head, unit);
}

// Every kind, named.
inline std::vector<std::pair<std::string, std::string>> all() {
    return {
        {"UTF-8 without Windows-1251 forms", filled(kHead, "k=日本語の文字列日本語の文字列日本語の文字列\n")},
        {"UTF-16 without Windows-1251 forms", utf16WithoutForms()},
        {"many sections", filled(kHead, "[s]\n")},
        {"many empty keys", filled(kHead, "=\n")},
        {"many keys of section 1", filled(kHead, "k=\n")},
        {"many repeats of section 1", filled(kHead, "[1]\n")},
        {"many repeats of key 1", filled(kHead, "1=\n")},
    };
}

}  // namespace worst_lists
