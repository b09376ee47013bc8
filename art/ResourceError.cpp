// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/ResourceError.h"

#include <string>

namespace art {

ResourceError::ResourceError(std::string_view name)
    : std::runtime_error("Resource " + std::string(name) + " not found") {}

}  // namespace art
