#include "Random.h"

#include <cstdlib>

namespace core {

void StdRandom::Seed(unsigned seconds) { std::srand(seconds); }

int StdRandom::Next() { return std::rand(); }

}  // namespace core
