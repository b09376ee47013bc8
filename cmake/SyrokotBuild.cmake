# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What every build of ours shares, the game's and the fuzzer's: C++20 without extensions, an
# optimised build with symbols by default, and the target syrokot::warnings with the warnings of
# every target of ours, errors with SYROKOT_WERROR (as in CI).
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

option(SYROKOT_WERROR "Treat compiler warnings as errors" OFF)
add_library(syrokot_warnings INTERFACE)
add_library(syrokot::warnings ALIAS syrokot_warnings)
target_compile_options(syrokot_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
  -Wnon-virtual-dtor -Woverloaded-virtual
  $<$<BOOL:${SYROKOT_WERROR}>:-Werror>)
