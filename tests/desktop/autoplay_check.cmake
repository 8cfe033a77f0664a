# The autoplay played to its end headless in one language: the game must end well and log no
# warning or error (a picture or sound the language lacks would). With -DPAINT=OFF the frames are
# laid out but painted only when the game captures one (--no-paint): the log and the end are the
# same, in a fraction of the time.
#   cmake -DGAME=build/release/platform/desktop/twirlgala -DLANGUAGE=fr [-DPAINT=OFF] -P tests/desktop/autoplay_check.cmake
# (ctest runs it as autoplay_<language>.)
cmake_minimum_required(VERSION 3.25)
if(NOT GAME OR NOT LANGUAGE)
  message(FATAL_ERROR "needs -DGAME=... -DLANGUAGE=...")
endif()
set(paint)
if(DEFINED PAINT AND NOT PAINT)
  set(paint --no-paint)
endif()
execute_process(COMMAND ${GAME} --headless ${paint} --autoplay --language ${LANGUAGE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the autoplay in ${LANGUAGE} ended with ${rc}:\n${err}")
endif()
string(REGEX MATCHALL "\\[(warning|error)\\][^\n]*" faults "${err}")
if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "the autoplay in ${LANGUAGE} logged:\n${faults}")
endif()
if(NOT out MATCHES "\"class\":\"MainMenu\"")
  message(FATAL_ERROR "the autoplay in ${LANGUAGE} did not come back to the main menu:\n${out}")
endif()
message(STATUS "the autoplay in ${LANGUAGE} played to its end")
