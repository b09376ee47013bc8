# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The time the build stamps into what it generates and packs (the dates that rcc writes into the
# Qt resources of the pictures, the members of the Debian package), so that the same sources give
# the same bytes in any folder at any time: SOURCE_DATE_EPOCH when the builder sets it, else the
# date of the newest entry of the package's changelog, which is how Debian's own builds take it.
# It needs no git, so a tree unpacked from an archive builds the same bytes as a clone.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(SYROKOT_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  file(STRINGS ${PROJECT_SOURCE_DIR}/share/debian/changelog.in trailers REGEX "^ -- ")
  list(GET trailers 0 newest)
  string(REGEX REPLACE "^ -- .*  " "" release_date "${newest}")
  execute_process(COMMAND date -u -d "${release_date}" +%s
                  OUTPUT_VARIABLE SYROKOT_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The changelog's newest date '${release_date}' is not a date")
  endif()
endif()
if(NOT SYROKOT_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH must be seconds since 1970, not '${SYROKOT_SOURCE_DATE_EPOCH}'")
endif()
# Every generating step of the build runs with it (rcc among them), whatever the environment of
# the build itself; cpack takes it from the package's configuration (SyrokotPackage.cmake).
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SYROKOT_SOURCE_DATE_EPOCH}")
