#!/usr/bin/env bash
# Makes the game's Debian package with debhelper and dpkg-buildpackage, and checks it with lintian.
#
#   scripts/package.sh [--build-dir DIR] [--out DIR] [--no-lintian]
#
# Without --build-dir the game is configured and built afresh in OUT/build with Debian's build
# flags (only the game: no tests); with it, DIR, a folder that is built already (the test command's
# release build), is packaged as it is. OUT (default build/package) receives
# twirlgala_<version>_<arch>.deb and dpkg-buildpackage's other files; the package's source folder
# is laid out in OUT/twirlgala-<version>: a copy of the project, with packaging/debian as its
# debian/ folder and the Build-Depends taken from the [play] part of scripts/packages.txt. The
# missing packages of the [play] and [package] parts are installed first (apt-get; sudo when not
# root). JOBS caps the parallel build. Exits non-zero when the build fails or lintian reports an error or a warning.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")

usage() { sed -n '2,/^set /{/^set /d;s/^# \{0,1\}//;p}' "${BASH_SOURCE[0]}"; }
build=
out=$top/build/package
lint=yes
while (($#)); do
  case $1 in
    --build-dir) build=$(realpath "${2:?--build-dir needs a folder}"); shift 2 ;;
    --out) out=$(realpath -m "${2:?--out needs a folder}"); shift 2 ;;
    --no-lintian) lint=no; shift ;;
    -h | --help) usage; exit 0 ;;
    *) echo "package.sh: unknown argument '$1' (see --help)" >&2; exit 2 ;;
  esac
done

"$here/setup.sh" --packages play package

# The package's version is the game's; the changelog must say so.
version=$(sed -n 's/^project(TwirlGala VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
logged=$(dpkg-parsechangelog -l "$top/packaging/debian/changelog" -S Version)
if [[ "$logged" != "$version" ]]; then
  echo "package.sh: packaging/debian/changelog is at $logged, the game at $version: add an entry" >&2
  exit 1
fi

prebuilt=yes
if [[ -z "$build" ]]; then
  build=$out/build
  prebuilt=no
elif [[ ! -f "$build/CMakeCache.txt" ]]; then
  echo "package.sh: $build is no build folder" >&2
  exit 2
fi

# The package's source folder: the project's files (those git tracks or would, when it is a git
# checkout), with packaging/debian as its debian/ folder.
stage=$out/twirlgala-$version
rm -rf "$stage" "$out"/twirlgala_"$version"_* "$out"/twirlgala-dbgsym_"$version"_*
mkdir -p "$stage"
if git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$top" ls-files -z --cached --others --exclude-standard |
    tar -C "$top" --null --files-from=- --ignore-failed-read -cf - | tar -C "$stage" -xf -
else
  tar -C "$top" --exclude=./build --exclude=./.git -cf - . | tar -C "$stage" -xf -
fi
cp -r "$top/packaging/debian" "$stage/debian"
build_depends=$(awk '/^\[/ { part = $0; next } part == "[play]" && NF && !/^#/ && $1 != "build-essential" { print $1 }' \
  "$here/packages.txt" | paste -sd, - | sed 's/,/, /g')
sed -i "s/@BUILD_DEPENDS@/$build_depends/" "$stage/debian/control"
printf 'TG_BUILD_DIR := %s\nTG_PREBUILT := %s\n' "$build" "$prebuilt" > "$stage/debian/paths.mk"

export DEB_BUILD_OPTIONS="parallel=${JOBS:-$(nproc)} ${DEB_BUILD_OPTIONS:-}"
# A folder built elsewhere has no debugging symbols of Debian's flags to keep apart.
[[ $prebuilt == yes ]] && DEB_BUILD_OPTIONS+=" noautodbgsym"
(cd "$stage" && dpkg-buildpackage --build=binary --no-sign)

deb=$(ls "$out"/twirlgala_"$version"_*.deb)
if [[ $lint == yes ]]; then
  # Tags at info level and below are only shown; errors and warnings fail the package.
  lintian --fail-on error,warning --display-info "$deb"
fi
echo "package: $deb"
