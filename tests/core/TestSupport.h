// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Helpers shared by the core tests: Windows-1251 text from UTF-8 literals, a scratch folder,
// a random source that plays back a script, and the processor time a piece of work takes.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <iconv.h>
#include <time.h>

#include "core/Text.h"
#include "tests/support/ScriptedRandom.h"

namespace testing_support {

// The processor time this thread spends in work(). Unlike the time on the wall, it does not grow
// while the machine runs other programs in between, so tests can compare it on a busy machine.
template <typename Work>
std::chrono::nanoseconds cpuTimeOf(Work&& work) {
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    };
    const std::chrono::nanoseconds start = now();
    work();
    return now() - start;
}

// The Windows-1251 bytes of a UTF-8 literal: cp1251("КОТ").
inline std::string cp1251(std::string_view utf8) { return core::utf8ToCp1251(utf8); }

// A playable word in Windows-1251 that stands for an ASCII tag such as "s5k2" (section 5, key 2),
// letter for letter: s -> С, k -> К, w -> Ш, and the digits 0..9 -> А..Й.
inline std::string tagWord(std::string_view tag) {
    std::string word;
    for (const char c : tag)
        word += c == 's' ? '\xD1' : c == 'k' ? '\xCA' : c == 'w' ? '\xD8' : static_cast<char>(0xC0 + (c - '0'));
    return word;
}

// All the bytes of a string literal, NULs inside included: literalBytes("a\0b").
template <std::size_t N>
std::string literalBytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

// The bytes of a UTF-8 literal in another encoding of iconv's ("UTF-16BE"), without a BOM.
inline std::string encodedAs(const char* encoding, std::string_view utf8) {
    iconv_t cd = iconv_open(encoding, "UTF-8");
    std::string in(utf8), out(utf8.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

// UTF-16LE bytes of a UTF-8 literal (no BOM), for word lists saved the way Windows saves them.
inline std::string utf16Le(std::string_view utf8) { return encodedAs("UTF-16LE", utf8); }

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "syrokot-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a scratch folder");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Writes bytes to a file of that name in the folder and returns its path.
    std::string write(const std::string& name, std::string_view bytes) const {
        const std::string file = path(name);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    std::string path(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Hands out the scripted numbers in order; a draw beyond the script is a test failure.
inline ScriptedRandom strictScript(const std::vector<int>& script) {
    return ScriptedRandom(script, ScriptedRandom::Then::Zeros,
                          [](int draw) { ADD_FAILURE() << "draw " << draw << " was not expected"; });
}

}  // namespace testing_support
