// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The error for a picture the program does not hold.

#include <stdexcept>
#include <string_view>

namespace art {

// "Resource NAME not found".
class ResourceError : public std::runtime_error {
public:
    explicit ResourceError(std::string_view name);
};

}  // namespace art
