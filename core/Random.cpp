// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Random.h"

#include <cstdlib>
#include <ctime>

namespace core {

StdRandom::StdRandom() : StdRandom(static_cast<unsigned>(std::time(nullptr))) {}

StdRandom::StdRandom(unsigned seed) { std::srand(seed); }

int StdRandom::next() { return std::rand(); }

}  // namespace core
