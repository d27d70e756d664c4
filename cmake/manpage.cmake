# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a program's manual page, gzipped, from its own --help and --version
# with help2man, so that the page always says what the program says.
#
#   cmake -DHELP2MAN=... -DPROGRAM=path -DNAME="whatis text" -DINCLUDE=file.h2m
#         [-DCOMMANDS=ON] [-DVERSION=x.y] -DWORK=dir -DOUTPUT=page.1.gz -P manpage.cmake
#
# VERSION stands in for the version line when the program's --version does
# not begin with its own name (the window prints its title and version).
# With COMMANDS, a section "COMMANDS" gets every command that --help lists
# under "Commands:", with what `PROGRAM COMMAND --help` prints: its usage, its
# description and its options.
#
# The programs run without a display (offscreen) and with HOME=~ and no
# XDG_CONFIG_HOME, so that a path they print reads ~/.config/... and not the
# home folder of whoever builds the page.
cmake_minimum_required(VERSION 3.25)

set(run_env ${CMAKE_COMMAND} -E env --unset=XDG_CONFIG_HOME "HOME=~" QT_QPA_PLATFORM=offscreen
            XDG_RUNTIME_DIR=${WORK}/runtime)
file(MAKE_DIRECTORY ${WORK}/runtime)
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
get_filename_component(program_name ${PROGRAM} NAME)

# Text as roff: backslashes and hyphens escaped, no line starting with a dot.
function(roff_text out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(includes --include=${INCLUDE})
if(VERSION)
  list(APPEND includes "--version-string=${program_name} ${VERSION}")
endif()
if(COMMANDS)
  execute_process(COMMAND ${run_env} ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help failed: ${status}")
  endif()
  string(REGEX MATCH "\nCommands:\n(  [^\n]+\n)+" listed "${help}")
  string(REGEX MATCHALL "\n  [a-z][a-z0-9-]*" names "${listed}")
  set(roff "[COMMANDS]\n")
  foreach(name IN LISTS names)
    string(STRIP "${name}" name)
    execute_process(COMMAND ${run_env} ${PROGRAM} ${name} --help OUTPUT_VARIABLE text RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${PROGRAM} ${name} --help failed: ${status}")
    endif()
    string(APPEND roff ".SS ${name}\n")
    string(REPLACE ";" "\\;" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(part usage)     # usage, description, options
    set(paragraph "")
    set(option "")
    foreach(line IN LISTS lines)
      if(part STREQUAL "options")
        if(line MATCHES "^  (-[^ ]+( [^ ]+)?)(  +(.*))?$")
          set(help "${CMAKE_MATCH_4}")
          roff_text(head "${CMAKE_MATCH_1}")
          if(head MATCHES "^([^ ]+) (.+)$")  # the option and its value
            set(head "\\fB${CMAKE_MATCH_1}\\fR \\fI${CMAKE_MATCH_2}\\fR")
          else()
            set(head "\\fB${head}\\fR")
          endif()
          string(APPEND roff ".TP\n${head}\n")
          if(NOT help STREQUAL "")
            roff_text(words "${help}")
            string(APPEND roff "${words}\n")
          endif()
        elseif(line MATCHES "^ +(.+)$")
          roff_text(words "${CMAKE_MATCH_1}")
          string(APPEND roff "${words}\n")
        endif()
      elseif(line STREQUAL "")
        if(NOT paragraph STREQUAL "")
          roff_text(words "${paragraph}")
          string(APPEND roff ".PP\n${words}\n")
          set(paragraph "")
        endif()
      elseif(line STREQUAL "Options:")
        set(part options)
      else()
        string(STRIP "${line}" line)
        string(REGEX REPLACE "^Usage: " "" line "${line}")
        if(paragraph STREQUAL "")
          set(paragraph "${line}")
        else()
          string(APPEND paragraph " ${line}")
        endif()
      endif()
    endforeach()
  endforeach()
  file(WRITE ${WORK}/${program_name}-commands.h2m "${roff}")
  list(APPEND includes --include=${WORK}/${program_name}-commands.h2m)
endif()

execute_process(
  COMMAND ${run_env} ${HELP2MAN} --no-info --section=1 "--name=${NAME}" ${includes}
          --output=${WORK}/${program_name}.1 ${PROGRAM}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man ${PROGRAM} failed: ${status}")
endif()
# The build folder's path must not stand in the page: the usage lines name the
# program as it was started.
file(READ ${WORK}/${program_name}.1 page)
get_filename_component(program_dir ${PROGRAM} DIRECTORY)
string(REPLACE "${program_dir}/" "" page "${page}")
file(WRITE ${WORK}/${program_name}.1 "${page}")
execute_process(COMMAND gzip -9 -n -f -k ${WORK}/${program_name}.1 RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed: ${status}")
endif()
file(RENAME ${WORK}/${program_name}.1.gz ${OUTPUT})
