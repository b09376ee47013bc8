# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, built by CPack (cpack -G DEB in a build folder; make deb builds it the
# Debian way, scripts/deb.sh). Its dependencies come from the binaries through dpkg-shlibdeps,
# and the fonts the game draws its texts with are added to them. Beside it cpack writes the
# package of the programs' debug symbols, syrokot-dbgsym, which scripts/deb.sh puts in Debian's
# form.
set(SYROKOT_PACKAGE_MAINTAINER "The Syrokot developers <developers@syrokot.invalid>" CACHE STRING
    "Maintainer of the Debian package, as \"Name <address>\"")

set(CPACK_PACKAGE_NAME syrokot)
set(CPACK_PACKAGE_VENDOR "The Syrokot developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Russian word-guessing game with a mouse, cheese and a cat")
set(CPACK_PACKAGE_DESCRIPTION
    "Syrokot hides a Russian word and shows only its first and last letters:
guess the others on the 33 letter keys of the on-screen keyboard. For every
right letter a mouse runs across the log hut and eats a bite of cheese; for
every wrong one the cat on the wall wakes a little more, and at the sixth it
catches the mouse.

The words come from a plain text file that every player can copy and edit;
the package also holds syrokot-words, which checks and reads such a list the
way the game does.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Not stripped here: cpack strips the programs itself as it moves their debug symbols into a
# package of their own (below).
set(CPACK_STRIP_FILES OFF)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# What cmake --install puts in place but the README and the changelog, which the package's own
# files of the component debian hold compressed.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
                                 "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
# The times of the package's members: the build's SOURCE_DATE_EPOCH (SyrokotSourceDate.cmake).
set(CPACK_SYROKOT_SOURCE_DATE_EPOCH ${SYROKOT_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/SyrokotPackageTime.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SYROKOT_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-urw-base35")
# Wayland sessions, and the browser that opens the game's page.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")

include(CPack)
