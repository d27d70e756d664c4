# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh)
# packages what `cmake --install` installs, under /usr, with stripped
# programs, its copyright file and its changelog.

set(VRA_PACKAGE_NAME valdmark2-research-assistant)
set(VRA_PACKAGE_MAINTAINER "Valdmark II Research Assistant Developers <developers@valdmark2.org>")
set(VRA_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${VRA_PACKAGE_NAME})

# Debian's documentation of the package: the machine-readable copyright file
# and the changelog, compressed as Debian wants it (-9, no name or time).
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${VRA_PACKAGE_DOCDIR})
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/changelog.Debian.gz
  COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/changelog.Debian > ${CMAKE_BINARY_DIR}/changelog.Debian.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog.Debian
  COMMENT "Compressing the Debian changelog")
add_custom_target(debian-changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.Debian.gz DESTINATION ${VRA_PACKAGE_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VRA_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Valdmark II Research Assistant developers")
set(CPACK_PACKAGE_CONTACT "${VRA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "research planner for the strategy game Valdmark II")
# The synopsis is the summary above; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A companion for players of the grand-strategy game Valdmark II. It reads
the game's own data files from its installation folder and answers, on
every change: if this research team of this country starts this technology
on this date, under these modifiers, when does it finish, how many days
does it take, and which team would finish first?
.
The window also compares every team side by side, keeps research plans
whose steps start when the one before finishes, and computes a research
schedule: which team researches each goal and its prerequisites, in which
research slot and from which day, so that all are done soonest. The
command-line tool research-assistant-cli gives the same answers as text or
JSON.
.
The game itself is needed: the program works only from its data files.")
set(CPACK_DEBIAN_PACKAGE_NAME ${VRA_PACKAGE_NAME})
# The Debian revision comes from the changelog's latest entry, whose upstream
# version must be the project's: "valdmark2-research-assistant (0.1-1) ...".
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog.Debian latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^${VRA_PACKAGE_NAME} \\(([^)-]+)-([^)]+)\\)")
  message(FATAL_ERROR "packaging/changelog.Debian: no version in its first line")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(WARNING "packaging/changelog.Debian is at ${CMAKE_MATCH_1}, the project at ${PROJECT_VERSION}: "
                  "add a changelog entry")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VRA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link come from dpkg-shlibdeps; what the window
# loads at run time without linking it is named here: the Qt platform
# plugins (xcb, wayland) and the fonts of its drawing.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# The command-line tool's completion is loaded by the bash-completion package.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
# Qt's own catalogues translate its dialogs and buttons (qtbase_de.qm ...) when
# the window speaks another language than English; without them these stay
# English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# A package of the games section keeps its programs in /usr/games (Debian
# Policy 11.11): they are moved there in the staging folder, after the
# install and before the package is made.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/package-games-dir.cmake)
include(CPack)
