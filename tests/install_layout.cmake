# Installs the build into PREFIX with `cmake --install --strip` and checks that
# the programs (stripped), the manual pages, the shell completion, the desktop
# entry, the icons, the AppStream data and the package's documentation (the
# player's guide among it) are where a desktop, man and bash look for them; the
# desktop entry and the AppStream data pass their validators when these are
# installed.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --strip
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
set(expected
    bin/research-assistant
    bin/research-assistant-cli
    share/applications/${DESKTOP_ID}.desktop
    share/icons/hicolor/scalable/apps/${DESKTOP_ID}.svg
    share/metainfo/${DESKTOP_ID}.metainfo.xml
    share/bash-completion/completions/research-assistant-cli
    share/doc/valdmark2-research-assistant/copyright
    share/doc/valdmark2-research-assistant/changelog.Debian.gz
    share/doc/valdmark2-research-assistant/guide.en.html
    share/doc/valdmark2-research-assistant/guide.de.html
    share/doc/valdmark2-research-assistant/guide.fr.html)
if(MANPAGES)
  list(APPEND expected share/man/man1/research-assistant.1.gz share/man/man1/research-assistant-cli.1.gz)
endif()
foreach(size 16 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${DESKTOP_ID}.png)
endforeach()
foreach(f IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(STRINGS "${PREFIX}/share/applications/${DESKTOP_ID}.desktop" entry)
foreach(line "[Desktop Entry]" "Type=Application" "Exec=research-assistant" "Icon=${DESKTOP_ID}"
        "StartupWMClass=Valdmark II Research Assistant")
  list(FIND entry "${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks the line ${line}")
  endif()
endforeach()

# Stripped: no symbol table, no debugging sections.
foreach(program research-assistant research-assistant-cli)
  execute_process(COMMAND readelf -S --wide "${PREFIX}/bin/${program}" OUTPUT_VARIABLE sections
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR sections MATCHES "\\.symtab|\\.debug_")
    message(FATAL_ERROR "bin/${program} is not stripped")
  endif()
endforeach()

foreach(check
        "${DESKTOP_FILE_VALIDATE};${PREFIX}/share/applications/${DESKTOP_ID}.desktop"
        "${APPSTREAMCLI};validate;--no-net;${PREFIX}/share/metainfo/${DESKTOP_ID}.metainfo.xml")
  list(GET check 0 tool)
  if(tool)
    execute_process(COMMAND ${check} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${check}: ${out}")
    endif()
  else()
    message(STATUS "validator not found, skipped: ${check}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
