# Joins the autoplay stretches listed in order.txt into one C++ string constant.
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -P embed.cmake
file(STRINGS ${SOURCE_DIR}/order.txt stretches)
set(text "")
foreach(name ${stretches})
  file(READ ${SOURCE_DIR}/${name} part)
  string(APPEND text "# --- ${name}\n${part}")
endforeach()
file(WRITE ${OUTPUT}.tmp "#pragma once\n// Generated from platform/shared/autoplay; do not edit.\ninline constexpr const char* kAutoplayScript = R\"autoplay(${text})autoplay\";\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
