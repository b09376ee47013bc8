# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack before it packs: the package's members get the build's SOURCE_DATE_EPOCH as
# their time (SyrokotSourceDate.cmake), unless the one who runs cpack sets one of their own.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_SYROKOT_SOURCE_DATE_EPOCH}")
endif()
