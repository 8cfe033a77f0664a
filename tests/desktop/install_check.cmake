# The installed game: `cmake --install` into a fresh prefix; the menu entry, the AppStream
# metainfo and the man page there pass their validators; then the copy runs headless from another
# folder, with no asset folder named, and finds its assets and the Java side's jar.
#   cmake -DBUILD_DIR=build/release -DWORK_DIR=/tmp/x -DDESKTOP_FILE_VALIDATE=desktop-file-validate \
#         -DAPPSTREAMCLI=appstreamcli -DGROFF=groff -P tests/desktop/install_check.cmake
# (ctest runs it as install_check.)
cmake_minimum_required(VERSION 3.25)
if(NOT BUILD_DIR OR NOT WORK_DIR OR NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI OR NOT GROFF)
  message(FATAL_ERROR "needs -DBUILD_DIR=... -DWORK_DIR=... -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -DGROFF=...")
endif()
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/home)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
set(icons)
foreach(size 16 22 24 32 48 64 128 256 512)
  list(APPEND icons share/icons/hicolor/${size}x${size}/apps/twirlgala.png)
endforeach()
foreach(file bin/twirlgala share/twirlgala/assets/scenes/mainMenu.csb share/twirlgala/twirlgala-java.jar
             share/twirlgala/assets/host/windowIcon.png share/applications/twirlgala.desktop
             share/metainfo/com.twirlgala.twirlgala.metainfo.xml share/man/man6/twirlgala.6
             share/doc/twirlgala/LICENSE ${icons} share/icons/hicolor/scalable/apps/twirlgala.svg)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()

# The validators, each on the installed file; their verdicts are printed either way.
function(validate what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(STRIP "${out}${err}" said)
  message(STATUS "${what}: exit ${rc}; ${said}")
  if(NOT rc EQUAL 0 OR (what STREQUAL "groff" AND NOT said STREQUAL ""))
    message(FATAL_ERROR "${what} rejects the installed file")
  endif()
endfunction()
validate(desktop-file-validate ${DESKTOP_FILE_VALIDATE} ${prefix}/share/applications/twirlgala.desktop)
validate(appstreamcli ${APPSTREAMCLI} validate --no-net --pedantic --explain
         ${prefix}/share/metainfo/com.twirlgala.twirlgala.metainfo.xml)
# groff with every warning on and no output: anything it says is a fault of the page.
validate(groff ${GROFF} -man -ww -z -Tutf8 ${prefix}/share/man/man6/twirlgala.6)
foreach(file share/twirlgala/assets/.stamps share/twirlgala/assets/desktop)
  if(EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the install holds build leftovers: ${file}")
  endif()
endforeach()

set(game ${prefix}/bin/twirlgala)
execute_process(COMMAND ${game} --version RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^twirlgala [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "--version answered ${rc}: '${out}'")
endif()
# The metainfo's release and the man page's header name the version the game says it is.
string(REGEX REPLACE "^twirlgala ([0-9.]+)\n$" "\\1" version "${out}")
file(READ ${prefix}/share/metainfo/com.twirlgala.twirlgala.metainfo.xml metainfo)
file(READ ${prefix}/share/man/man6/twirlgala.6 man_page)
if(NOT metainfo MATCHES "<release version=\"${version}\"" OR NOT man_page MATCHES "\"Twirl Gala ${version}\"")
  message(FATAL_ERROR "the metainfo or the man page does not name version ${version}")
endif()

# The launch, the main menu, and play on to the map.
file(WRITE ${WORK_DIR}/check.script "wait 10 s\ndump scene\ntap MainMenu/mainMenu/playBtn\nwait 2 s\ndump scene\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=TWIRLGALA_ASSETS --unset=TWIRLGALA_JAVA
          ${game} --headless --data-dir ${WORK_DIR}/home --script ${WORK_DIR}/check.script
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game answered ${rc}\n${out}\n${err}")
endif()
if(NOT out MATCHES "\"class\":\"MainMenu\"" OR NOT out MATCHES "\"class\":\"GamePlaySceneSelection\"")
  message(FATAL_ERROR "the installed game did not reach the menu and the map:\n${out}")
endif()
foreach(fault "no asset folder" "file not found" "placeholder" "no sound file")
  string(FIND "${err}" "${fault}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the installed game missed assets ('${fault}'):\n${err}")
  endif()
endforeach()
# With a Java VM on the machine, the VM runs the installed jar.
if(err MATCHES "Java side: started" AND NOT err MATCHES "${prefix}/share/twirlgala/twirlgala-java.jar")
  message(FATAL_ERROR "the installed game ran another jar than its own:\n${err}")
endif()
message(STATUS "installed game ok: ${prefix}")
