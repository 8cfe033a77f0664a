# The game in real windows under Xvfb. Its frames made slow on purpose (60 ms each, as on a
# machine without a GPU): the game time still follows the wall clock within one step, through
# fewer drawn frames.
#   cmake -DGAME=build/release/platform/desktop/twirlgala -DWORK_DIR=/tmp/x -P tests/desktop/window_check.cmake
# (ctest runs it as window_check; skipped where xvfb-run is missing.)
cmake_minimum_required(VERSION 3.25)
if(NOT GAME OR NOT WORK_DIR)
  message(FATAL_ERROR "needs -DGAME=... -DWORK_DIR=...")
endif()
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message("SKIPPED: no xvfb-run")
  return()
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

set(times ${WORK_DIR}/frames.txt)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TWIRLGALA_JAVA=off SDL_AUDIODRIVER=dummy TWIRLGALA_SLOW_FRAME_MS=60
          ${XVFB_RUN} -a -s "-screen 0 1280x800x24"
          ${GAME} --seconds 6 --data-dir ${WORK_DIR}/home --frame-times ${times}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the windowed run answered ${rc}:\n${out}\n${err}")
endif()
file(STRINGS ${times} line REGEX "^# real time:")
if(NOT line MATCHES "([0-9.]+) s of game time in ([0-9.]+) s of wall clock, ([0-9]+) steps in ([0-9]+) drawn frames, at most ([0-9.e-]+) s apart")
  message(FATAL_ERROR "no pacing line in ${times}: '${line}'")
endif()
set(game_time ${CMAKE_MATCH_1})
set(wall ${CMAKE_MATCH_2})
set(steps ${CMAKE_MATCH_3})
set(drawn ${CMAKE_MATCH_4})
set(gap ${CMAKE_MATCH_5})
message("${line}")
math(EXPR expected "6 * 30")
if(NOT steps EQUAL expected)
  message(FATAL_ERROR "${steps} steps for 6 s of game time, not ${expected}")
endif()
# Slow frames: the game caught up with several steps a frame (at 60 ms a frame about 100 of them).
math(EXPR most "${steps} * 3 / 4")
if(NOT drawn LESS most)
  message(FATAL_ERROR "${drawn} drawn frames for ${steps} steps: the steps did not follow the clock")
endif()
# Within one step (1/30 s) of the wall clock: at every loop and at the end.
execute_process(COMMAND python3 -c "import sys; g, w, a = map(float, sys.argv[1:]); sys.exit(0 if abs(g - w) <= 1 / 30 + 1e-6 and a <= 1 / 30 + 1e-6 else 1)"
                ${game_time} ${wall} ${gap} RESULT_VARIABLE apart)
if(NOT apart EQUAL 0)
  message(FATAL_ERROR "the game time left the wall clock: ${line}")
endif()

# Full screen and back without a window manager (Xvfb has none): the window returns to its size;
# it never goes below the minimum size.
file(WRITE ${WORK_DIR}/fullscreen.script
     "wait 2 frames\nwindow\nfullscreen\nwait 3 frames\nwindow\nfullscreen\nwait 3 frames\nwindow\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TWIRLGALA_JAVA=off SDL_AUDIODRIVER=dummy
          ${XVFB_RUN} -a -s "-screen 0 1280x800x24"
          ${GAME} --script ${WORK_DIR}/fullscreen.script --data-dir ${WORK_DIR}/home
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
string(REGEX MATCHALL "\"size\":\\[[0-9]+,[0-9]+\\],\"minimum\":\\[[0-9]+,[0-9]+\\],\"fullscreen\":[a-z]+" windows "${out}")
set(expected "\"size\":[960,640],\"minimum\":[480,320],\"fullscreen\":false"
             "\"size\":[1280,800],\"minimum\":[480,320],\"fullscreen\":true"
             "\"size\":[960,640],\"minimum\":[480,320],\"fullscreen\":false")
if(NOT rc EQUAL 0 OR NOT windows STREQUAL expected)
  message(FATAL_ERROR "full screen and back answered ${rc}:\n${out}\n${err}")
endif()
