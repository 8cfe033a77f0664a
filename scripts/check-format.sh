#!/usr/bin/env bash
# Checks, without changing anything, that the tracked C++ files are formatted as .clang-format
# says (clang-format 14): lists each file that would change and fails when there is one.
#   scripts/check-format.sh              every tracked *.cpp and *.h
#   scripts/check-format.sh FILE...      only these
# To format a file instead: clang-format-14 -i FILE.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$(dirname "$here")"

format=clang-format-14
command -v "$format" >/dev/null || format=clang-format
if ! "$format" --version 2>/dev/null | grep -q "version 14\."; then
  echo "check-format: clang-format 14 is needed (Debian package clang-format)" >&2
  exit 2
fi

list=$(mktemp)
trap 'rm -f "$list"' EXIT
if (($#)); then
  printf '%s\0' "$@" >"$list"
else
  git ls-files -z -- '*.cpp' '*.h' >"$list"
fi

# One file a run, so that the names of the files that would change come out whole.
unformatted=$(xargs -0 -n 1 -P 8 sh -c '"$0" --dry-run -Werror "$1" >/dev/null 2>&1 || printf "%s\n" "$1"' \
  "$format" <"$list" | sort)
if [[ -n "$unformatted" ]]; then
  echo "Not formatted as .clang-format says ($(wc -l <<<"$unformatted") files):"
  sed 's/^/  /' <<<"$unformatted"
  exit 1
fi
echo "check-format: $(tr -cd '\0' <"$list" | wc -c) files formatted"
