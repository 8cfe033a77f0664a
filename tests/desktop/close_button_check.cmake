# The window's close button under Xvfb, as a window manager reports it (close_request.py sends
# WM_DELETE_WINDOW): with the corner's exit lock on the game stays and asks the grown-ups'
# question; with it off the game ends. Both windows tell the window manager their smallest size.
#   cmake -DGAME=build/release/platform/desktop/twirlgala -DWORK_DIR=/tmp/x -P tests/desktop/close_button_check.cmake
# (ctest runs it as close_button_check; skipped where xvfb-run, xwininfo or xprop is missing.)
cmake_minimum_required(VERSION 3.25)
if(NOT GAME OR NOT WORK_DIR)
  message(FATAL_ERROR "needs -DGAME=... -DWORK_DIR=...")
endif()
find_program(XVFB_RUN xvfb-run)
find_program(XWININFO xwininfo)
find_program(XPROP xprop)
if(NOT XVFB_RUN OR NOT XWININFO OR NOT XPROP)
  message("SKIPPED: no xvfb-run, xwininfo or xprop")
  return()
endif()
file(REMOVE_RECURSE ${WORK_DIR})

foreach(lock true false)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env TWIRLGALA_JAVA=off SDL_AUDIODRIVER=dummy
            ${XVFB_RUN} -a -s "-screen 0 1280x800x24"
            sh ${CMAKE_CURRENT_LIST_DIR}/close_button.sh ${GAME} ${WORK_DIR}/${lock} ${lock}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  set(all "${out}\n${err}")
  if(NOT rc EQUAL 0 OR NOT out MATCHES "status 0")
    message(FATAL_ERROR "exit lock ${lock}: the run failed (${rc}):\n${all}")
  endif()
  if(NOT out MATCHES "program specified minimum size: 480 by 320")
    message(FATAL_ERROR "exit lock ${lock}: the window manager is not told the smallest size:\n${all}")
  endif()
  set(asked "\"path\":\"grownUps\",\"class\":\"GrownUpsQuestion\",\"visible\":true")
  if(lock)
    if(NOT out MATCHES "running after the close request" OR NOT out MATCHES "${asked}")
      message(FATAL_ERROR "exit lock on: the close button did not ask the question:\n${all}")
    endif()
  elseif(out MATCHES "running after the close request" OR out MATCHES "grownUps")
    message(FATAL_ERROR "exit lock off: the close button did not end the game:\n${all}")
  endif()
  message("exit lock ${lock}: as it should")
endforeach()
