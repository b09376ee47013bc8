#pragma once
// The source of random draws: the C runtime's generator in the game, a script in tests.

namespace core {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A non-negative pseudo-random integer, as rand() gives.
    virtual int Next() = 0;
};

// std::rand, seeded once per run with the time in seconds.
class StdRandom final : public RandomSource {
public:
    static void Seed(unsigned seconds);
    int Next() override;
};

}  // namespace core
