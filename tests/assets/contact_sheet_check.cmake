# The contact sheet of one language's screens with words: every screen that shows a picture with
# words drawn in that language (OUT/words.png, and a sheet per screen beside it).
#   cmake -DTOOL=... -DASSETS=... -DPYTHON=... -DCOMPOSE=... -DOUT=... -DLANGUAGE=fr -P contact_sheet_check.cmake
# (ctest runs it as contact_sheet_<language>; the sheets stay in the build's contact-sheets/.)
cmake_minimum_required(VERSION 3.25)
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
execute_process(COMMAND ${PYTHON} ${COMPOSE} ${OUT} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT}/words.png)
  message(FATAL_ERROR "composing the sheets in ${LANGUAGE} failed:\n${err}")
endif()
message(STATUS "${count} screens with words in ${LANGUAGE}: ${OUT}/words.png")
