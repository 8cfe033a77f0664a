#!/usr/bin/env bash
# Builds the C libraries the web build links (SDL2, SDL2_mixer, zlib, pugixml, jansson) from
# Debian's source packages with Emscripten, into build/web-libs/prefix, SDL2 twice: plain, and
# with WebAssembly SIMD for the SIMD wasm (lib/simd). nlohmann_json, header-only, is copied from
# its Debian package; the engine takes stb's headers from the system. Safe to run again: a prefix made from the same inputs is kept, and a copy of it is
# kept in the user's cache folder ($XDG_CACHE_HOME/twirlgala, else ~/.cache/twirlgala), so a
# clean clone on the same machine restores it instead of building again.
#
# The sources come through `apt-get source` with a private sources list (the machine's own
# Debian mirrors, as deb-src) and a private state folder, given through apt's options: the
# system's apt configuration and lists stay as they are.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
work="$top/build/web-libs"
prefix="$work/prefix"
jobs=${TG_JOBS:-8}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs} # Debian's emscripten tools look for their modules there

# Source package, and the binary package whose version it must match (installed by setup.sh).
sources=(
  "zlib zlib1g-dev"
  "libsdl2 libsdl2-dev"
  "libsdl2-mixer libsdl2-mixer-dev"
  "pugixml libpugixml-dev"
  "jansson libjansson-dev"
)

versions=""
for entry in "${sources[@]}"; do
  read -r src bin <<<"$entry"
  version=$(dpkg-query -W -f='${source:Version}' "$bin" 2>/dev/null || true)
  [[ -n "$version" ]] || { echo "web-libs: $bin is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
  versions+="$src=$version "
done
emcc_version=$(emcc --version) # read whole: emcc fails on a pipe closed early
key=$( { cat "${BASH_SOURCE[0]}"; echo "$versions"; echo "${emcc_version%%$'\n'*}"; } | sha256sum | cut -c1-16)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/twirlgala/web-libs-$key.tar.gz"

if [[ -f "$prefix/.key" && "$(cat "$prefix/.key")" == "$key" ]]; then
  exit 0
fi
if [[ -f "$cache" ]]; then
  echo "web-libs: restoring the prefix from $cache"
  rm -rf "$prefix" && mkdir -p "$prefix"
  if tar -xzf "$cache" -C "$prefix" && [[ "$(cat "$prefix/.key" 2>/dev/null)" == "$key" ]]; then
    exit 0
  fi
  echo "web-libs: the cached copy is damaged; building afresh" >&2
fi

echo "web-libs: building $versions"
rm -rf "$work" && mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/apt/parts" "$work/src" "$prefix"

# A deb-src line for every deb source the machine has (one-line and deb822 forms).
sources_list="$work/apt/sources.list"
: >"$sources_list"
shopt -s nullglob
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [[ -f "$file" ]] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$sources_list"
done
for file in /etc/apt/sources.list.d/*.sources; do
  awk 'BEGIN { RS = ""; ORS = "\n\n" } /(^|\n)Types:[^\n]*deb([ \n]|$)/ && !/(^|\n)Enabled: *no/ {
         sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$file" >"$work/apt/parts/$(basename "$file")"
done
shopt -u nullglob
apt_options=(
  -o "Dir::Etc::SourceList=$sources_list"
  -o "Dir::Etc::SourceParts=$work/apt/parts"
  -o "Dir::State=$work/apt"
  -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::State::status=/var/lib/dpkg/status"
  -o "Dir::Cache=$work/apt"
  -o "Dir::Cache::archives=$work/apt/archives"
  -o "APT::Sandbox::User=root"
)
apt-get "${apt_options[@]}" -qq update
# The exact version of the installed package where the mirror has it, else the first of the
# versions the lists name that it serves (a security suite may list a version before it has it).
for pair in $versions; do
  name=${pair%%=*}
  fetched=false
  for version in "${pair#*=}" $(apt-cache "${apt_options[@]}" showsrc "$name" | sed -n 's/^Version: //p'); do
    if (cd "$work/src" && apt-get "${apt_options[@]}" -qq source "$name=$version" >/dev/null 2>&1); then
      fetched=true
      break
    fi
  done
  $fetched || { echo "web-libs: no source of $name could be fetched" >&2; exit 1; }
done

source_dir() { find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

cmake_build() { # name source-dir cmake-options...
  local name=$1 dir=$2
  shift 2
  echo "web-libs: $name"
  emcmake cmake -S "$dir" -B "$work/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/build-$name.log" 2>&1 &&
    cmake --build "$work/build/$name" -j "$jobs" >>"$work/build-$name.log" 2>&1 &&
    cmake --install "$work/build/$name" >>"$work/build-$name.log" 2>&1 ||
    { tail -30 "$work/build-$name.log" >&2; echo "web-libs: $name failed (log: $work/build-$name.log)" >&2; exit 1; }
}

# zlib's own configure script: its CMake file wants Windows resources that Debian's source drops.
echo "web-libs: zlib"
(cd "$(source_dir zlib)" && emconfigure ./configure --static --prefix="$prefix" >"$work/build-zlib.log" 2>&1 &&
  emmake make -j "$jobs" libz.a >>"$work/build-zlib.log" 2>&1 && emmake make install >>"$work/build-zlib.log" 2>&1) ||
  { tail -30 "$work/build-zlib.log" >&2; echo "web-libs: zlib failed" >&2; exit 1; }
sdl_options=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF)
cmake_build sdl2 "$(source_dir libsdl2)" "${sdl_options[@]}"
# SDL once more with WebAssembly SIMD, for twirlgala-simd.wasm alone: its stretch and blit of
# enlarged pictures run on every frame, and the compiler puts their loops in vector lanes. Only
# the library is kept (lib/simd/libSDL2.a); the game compiles against the plain build's headers,
# so both builds must configure SDL alike.
CFLAGS=-msimd128 cmake_build sdl2-simd "$(source_dir libsdl2)" "${sdl_options[@]}" \
  -DCMAKE_INSTALL_PREFIX="$work/sdl2-simd"
cmp -s "$prefix/include/SDL2/SDL_config.h" "$work/sdl2-simd/include/SDL2/SDL_config.h" ||
  { echo "web-libs: SDL with SIMD is configured unlike the plain build (SDL_config.h)" >&2; exit 1; }
mkdir -p "$prefix/lib/simd"
cp "$work/sdl2-simd/lib/libSDL2.a" "$prefix/lib/simd/"
cmake_build sdl2-mixer "$(source_dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF \
  -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_OGG=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
cmake_build pugixml "$(source_dir pugixml)" -DPUGIXML_BUILD_TESTS=OFF
cmake_build jansson "$(source_dir jansson)" -DJANSSON_BUILD_DOCS=OFF -DJANSSON_EXAMPLES=OFF \
  -DJANSSON_WITHOUT_TESTS=ON -DJANSSON_BUILD_SHARED_LIBS=OFF

# nlohmann_json: its headers and CMake package files from the Debian package, as they are.
cp -r /usr/include/nlohmann "$prefix/include/"
mkdir -p "$prefix/share/cmake"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

# SDL2_mixer's CMake writes no pkg-config file for a static build; the web build finds every
# library through pkg-config.
mixer_version=$(sed -n 's/.*libsdl2-mixer=\([0-9.]*\)+.*/\1/p' <<<"$versions")
cat >"$prefix/lib/pkgconfig/SDL2_mixer.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: SDL2_mixer
Description: SDL2_mixer built for the web (MP3 through its bundled decoder)
Version: $mixer_version
Requires: sdl2
Libs: -L\${libdir} -lSDL2_mixer
Cflags: -I\${includedir}/SDL2
PC
# The prefix moves with the cache (a clean clone elsewhere restores it): pkg-config files name
# their folders relative to themselves.
sed -i "s|$prefix|\${pcfiledir}/../..|g" "$prefix"/lib/pkgconfig/*.pc

echo "$key" >"$prefix/.key"
mkdir -p "$(dirname "$cache")"
rm -f "$(dirname "$cache")"/web-libs-*.tar.gz
tar -czf "$cache.part" -C "$prefix" . && mv "$cache.part" "$cache"
echo "web-libs: done; cached in $cache"
