# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack in its staging folder: moves the programs from usr/bin to
# usr/games, where Debian keeps the programs of its games section (both are on
# a user's PATH; the desktop entry names the program without a folder).
file(GLOB_RECURSE bindirs LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin")
if(NOT bindirs AND IS_DIRECTORY "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin")
  set(bindirs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin")
endif()
foreach(bindir IN LISTS bindirs)
  if(IS_DIRECTORY "${bindir}")
    get_filename_component(usr "${bindir}" DIRECTORY)
    file(RENAME "${bindir}" "${usr}/games")
    message(STATUS "Programs moved to ${usr}/games")
  endif()
endforeach()
