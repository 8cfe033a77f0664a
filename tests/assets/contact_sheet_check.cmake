# The contact sheet of one language's screens with words: every screen that shows a picture with
# words drawn in that language (OUT/words.png, and a sheet per screen beside it). STEP draw draws
# the screens with the build's contact-sheet tool; STEP compose lays the drawn screens out into
# the sheets (a Python script, the same in every build).
#   cmake -DSTEP=draw -DTOOL=... -DASSETS=... -DOUT=... -DLANGUAGE=fr -P contact_sheet_check.cmake
#   cmake -DSTEP=compose -DPYTHON=... -DCOMPOSE=... -DOUT=... -DLANGUAGE=fr -P contact_sheet_check.cmake
# (ctest runs them as contact_sheet_<language> and contact_sheet_compose_<language>; the sheets
# stay in the build's contact-sheets/.)
cmake_minimum_required(VERSION 3.25)
if(STEP STREQUAL "draw")
  file(REMOVE_RECURSE ${OUT})
  execute_process(COMMAND ${TOOL} --assets ${ASSETS} --out ${OUT} --language ${LANGUAGE} --words
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR err MATCHES "\\[(warning|error)\\]")
    message(FATAL_ERROR "drawing the screens in ${LANGUAGE} failed (${rc}):\n${err}")
  endif()
  file(STRINGS ${OUT}/words.txt screens)
  list(LENGTH screens count)
  if(count LESS 10)
    message(FATAL_ERROR "only ${count} screens with words in ${LANGUAGE}")
  endif()
  message(STATUS "${count} screens with words in ${LANGUAGE} drawn into ${OUT}")
elseif(STEP STREQUAL "compose")
  if(NOT EXISTS ${OUT}/words.txt)
    message(FATAL_ERROR "no screens drawn in ${LANGUAGE} to compose (${OUT}: contact_sheet_${LANGUAGE} first)")
  endif()
  file(REMOVE ${OUT}/words.png)
  execute_process(COMMAND ${PYTHON} ${COMPOSE} ${OUT} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT}/words.png)
    message(FATAL_ERROR "composing the sheets in ${LANGUAGE} failed:\n${err}")
  endif()
  message(STATUS "the screens with words in ${LANGUAGE}: ${OUT}/words.png")
else()
  message(FATAL_ERROR "needs -DSTEP=draw or -DSTEP=compose")
endif()
