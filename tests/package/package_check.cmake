# The Debian package: scripts/package.sh makes it from this build as it is (no second build) and
# lintian passes it; its contents list holds the game's files in their places and nothing else; the
# menu entry and the metainfo speak every language of the game and name screenshots the package
# holds; unpacked with dpkg-deb -x into a scratch folder, the entry and the metainfo pass their
# validators and the game plays a stretch of the autoplay from there, finding its assets beside
# itself.
#   cmake -DSOURCE_DIR=. -DBUILD_DIR=build/release -DWORK_DIR=/tmp/x -DLANGUAGES="en;fr" \
#         -DDESKTOP_FILE_VALIDATE=desktop-file-validate -DAPPSTREAMCLI=appstreamcli \
#         -P tests/package/package_check.cmake
# (ctest runs it as package_check.)
cmake_minimum_required(VERSION 3.25)
foreach(var SOURCE_DIR BUILD_DIR WORK_DIR LANGUAGES DESKTOP_FILE_VALIDATE APPSTREAMCLI)
  if(NOT ${var})
    message(FATAL_ERROR "needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/home)

execute_process(COMMAND bash ${SOURCE_DIR}/scripts/package.sh --build-dir ${BUILD_DIR} --out ${WORK_DIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scripts/package.sh failed (${rc}):\n${out}")
endif()
string(REGEX MATCHALL "\n[EWIPX]: [^\n]*" lintian "${out}")
string(REPLACE ";" "" lintian "${lintian}")
message(STATUS "lintian:${lintian}")
file(GLOB deb ${WORK_DIR}/twirlgala_*.deb)
list(LENGTH deb count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${WORK_DIR}, found '${deb}'")
endif()

function(deb_query result)
  execute_process(COMMAND dpkg-deb ${ARGN} ${deb} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb ${ARGN} failed: ${err}")
  endif()
  set(${result} "${out}" PARENT_SCOPE)
endfunction()

# The control fields: the version the game says it is, the libraries computed by dpkg-shlibdeps,
# the JVM only recommended.
execute_process(COMMAND ${BUILD_DIR}/platform/desktop/twirlgala --version OUTPUT_VARIABLE said)
string(REGEX REPLACE "^twirlgala ([0-9.]+)\n$" "\\1" version "${said}")
deb_query(fields --field)
set(fields "\n${fields}")
foreach(field "Package: twirlgala" "Version: ${version}" "Section: games" "Recommends: default-jre-headless")
  string(FIND "${fields}" "\n${field}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks '${field}':\n${fields}")
  endif()
endforeach()
if(NOT fields MATCHES "\nDepends: [^\n]*libsdl2-2\\.0-0 \\(>= [^\n]*libc6|\nDepends: [^\n]*libc6 \\(>= [^\n]*libsdl2-2\\.0-0 \\(>="
   OR fields MATCHES "\nDepends: [^\n]*(jre|jdk|java)")
  message(FATAL_ERROR "the package's Depends are not the game's libraries:\n${fields}")
endif()

# The contents list: every file in a place of its kind, owned by root, the ones the game needs
# there, and no build leftovers.
deb_query(listing --contents)
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
set(paths)
foreach(entry ${entries})
  if(NOT entry MATCHES "^[-dl][rwx-]+ root/root +[0-9]+ [0-9-]+ [0-9:]+ \\./(.*)$")
    message(FATAL_ERROR "the package holds an entry not owned by root: ${entry}")
  endif()
  set(path "${CMAKE_MATCH_1}")
  list(APPEND paths "${path}")
  if(NOT path MATCHES "^(usr/|usr/share/|usr/games/(twirlgala)?|usr/share/(applications|metainfo|man|man/man6|icons|doc)/|usr/share/(twirlgala|icons/hicolor|doc/twirlgala)/.*|usr/share/applications/twirlgala\\.desktop|usr/share/metainfo/com\\.twirlgala\\.twirlgala\\.metainfo\\.xml|usr/share/man/man6/twirlgala\\.6\\.gz)?$")
    message(FATAL_ERROR "the package puts a file where the game keeps none: ${path}")
  endif()
  if(path MATCHES "(^|/)(\\.stamps|desktop|LICENSE)(/|$)|CMake|\\.d$")
    message(FATAL_ERROR "the package holds a build leftover: ${path}")
  endif()
endforeach()
set(icons)
foreach(size 16 22 24 32 48 64 128 256 512)
  list(APPEND icons usr/share/icons/hicolor/${size}x${size}/apps/twirlgala.png)
endforeach()
foreach(file usr/games/twirlgala usr/share/twirlgala/twirlgala-java.jar usr/share/twirlgala/assets/scenes/mainMenu.csb
             usr/share/twirlgala/assets/host/windowIcon.png usr/share/twirlgala/assets/languages/fr/sounds/welcome.mp3
             usr/share/applications/twirlgala.desktop usr/share/metainfo/com.twirlgala.twirlgala.metainfo.xml
             usr/share/man/man6/twirlgala.6.gz usr/share/doc/twirlgala/copyright usr/share/doc/twirlgala/changelog.gz
             ${icons} usr/share/icons/hicolor/scalable/apps/twirlgala.svg)
  if(NOT file IN_LIST paths)
    message(FATAL_ERROR "the package lacks ${file}")
  endif()
endforeach()

# Unpacked as dpkg would install it, into a scratch folder.
set(root ${WORK_DIR}/root)
execute_process(COMMAND dpkg-deb -x ${deb} ${root} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed")
endif()
set(desktop ${root}/usr/share/applications/twirlgala.desktop)
set(metainfo ${root}/usr/share/metainfo/com.twirlgala.twirlgala.metainfo.xml)
function(validate what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(STRIP "${out}${err}" said)
  message(STATUS "${what}: exit ${rc}; ${said}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} rejects the packaged file")
  endif()
endfunction()
validate(desktop-file-validate ${DESKTOP_FILE_VALIDATE} ${desktop})
validate(appstreamcli ${APPSTREAMCLI} validate --no-net --pedantic --explain ${metainfo})

# The listing speaks every language of the game.
file(READ ${metainfo} listing)
file(READ ${desktop} entry)
foreach(code ${LANGUAGES})
  string(REPLACE "-" "_" locale ${code})
  if(NOT listing MATCHES "<lang>${locale}</lang>")
    message(FATAL_ERROR "the metainfo's languages lack ${locale}")
  endif()
  if(code STREQUAL "en")
    continue()
  endif()
  foreach(tag name summary p caption keyword)
    if(NOT listing MATCHES "<${tag} xml:lang=\"${locale}\">[^<]")
      message(FATAL_ERROR "the metainfo has no ${tag} in ${locale}")
    endif()
  endforeach()
  foreach(key Name GenericName Comment Keywords)
    if(NOT entry MATCHES "\n${key}\\[${locale}\\]=[^\n]")
      message(FATAL_ERROR "the menu entry has no ${key} in ${locale}")
    endif()
  endforeach()
endforeach()

# Every screenshot the metainfo names is in the package at the size it says, and no other is.
string(REGEX MATCHALL "<image type=\"source\" width=\"[0-9]+\" height=\"[0-9]+\">[^<]+</image>" images "${listing}")
if(NOT images)
  message(FATAL_ERROR "the metainfo names no screenshot")
endif()
set(named)
foreach(image ${images})
  string(REGEX REPLACE ".*width=\"([0-9]+)\" height=\"([0-9]+)\">[^<]*/([^/<]+)</image>" "\\1;\\2;\\3" parts "${image}")
  list(GET parts 0 width)
  list(GET parts 1 height)
  list(GET parts 2 name)
  list(APPEND named ${name})
  set(file ${root}/usr/share/twirlgala/screenshots/${name})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "the package lacks the screenshot ${name}")
  endif()
  # A PNG's width and height are the two big-endian words after its signature and header tag.
  file(READ ${file} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 w)
  string(SUBSTRING "${header}" 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT w EQUAL width OR NOT h EQUAL height)
    message(FATAL_ERROR "the screenshot ${name} is ${w} x ${h}, the metainfo says ${width} x ${height}")
  endif()
endforeach()
file(GLOB shipped RELATIVE ${root}/usr/share/twirlgala/screenshots ${root}/usr/share/twirlgala/screenshots/*)
list(SORT shipped)
list(SORT named)
if(NOT shipped STREQUAL named)
  message(FATAL_ERROR "the package's screenshots (${shipped}) are not the metainfo's (${named})")
endif()

# A stretch of the autoplay from the unpacked copy (the launch, the menu, the map and into the
# dress-up level), started from another folder with no asset folder named: its assets are the ones
# beside it, and a missing one would be logged as an error or fail a tap.
set(game ${root}/usr/games/twirlgala)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=TWIRLGALA_ASSETS --unset=TWIRLGALA_JAVA
          ${game} --headless --autoplay --seconds 90 --data-dir ${WORK_DIR}/home
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the packaged game answered ${rc}\n${out}\n${err}")
endif()
string(REGEX MATCHALL "\\[(warning|error)\\][^\n]*" faults "${err}")
if(faults OR err MATCHES "no asset folder")
  message(FATAL_ERROR "the packaged game missed its assets:\n${err}")
endif()
if(NOT out MATCHES "{\"frame\":2700,\"done\":false,\"failures\":0}")
  message(FATAL_ERROR "the packaged game's autoplay did not play 90 s without a fault:\n${out}")
endif()
if(err MATCHES "Java side: started" AND NOT err MATCHES "${root}/usr/share/twirlgala/twirlgala-java.jar")
  message(FATAL_ERROR "the packaged game ran another jar than its own:\n${err}")
endif()
message(STATUS "package ok: ${deb}")
