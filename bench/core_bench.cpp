// Micro-benchmarks of the core: reading the shipped word list and drawing a word from it.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "core/IniFile.h"
#include "core/Random.h"
#include "core/Vocabulary.h"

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

}  // namespace

BENCHMARK_MAIN();
