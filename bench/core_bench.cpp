// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Micro-benchmarks of the core: reading the shipped word list and drawing a word from it, and
// drawing from the worst word lists that the 4 MiB cap lets in.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/IniFile.h"
#include "core/Random.h"
#include "core/Vocabulary.h"
#include "tests/core/WorstWordLists.h"

namespace {

std::string shippedList() {
    std::ifstream in(SYROKOT_SHIPPED_LIST, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class Counter final : public core::RandomSource {
public:
    int next() override { return value_++ & 0x7FFFFFFF; }

private:
    int value_ = 12345;
};

void parseWordList(benchmark::State& state) {
    const std::string bytes = shippedList();
    for (auto _ : state)
        benchmark::DoNotOptimize(core::IniFile::parse(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(parseWordList);

// A new round's word: the file opened, read, parsed and closed, then fifty lookups.
void drawNewWord(benchmark::State& state) {
    Counter random;
    for (auto _ : state)
        benchmark::DoNotOptimize(core::drawNewWord(SYROKOT_SHIPPED_LIST, random.next() % 30, random));
}
BENCHMARK(drawNewWord);

// A new word drawn from each of the worst word lists within the cap.
void drawFromWorstList(benchmark::State& state, const std::string& bytes) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "syrokot-bench-worst.ini";
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Counter random;
    for (auto _ : state)
        benchmark::DoNotOptimize(core::drawNewWord(path.string(), 0, random));
    state.counters["MiB"] = static_cast<double>(bytes.size()) / (1 << 20);
    std::filesystem::remove(path);
}

}  // namespace

int main(int argc, char** argv) {
    for (const auto& [name, bytes] : worst_lists::all())
        benchmark::RegisterBenchmark(("drawFromWorstList/" + name).c_str(), drawFromWorstList, bytes)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
