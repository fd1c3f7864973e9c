#!/usr/bin/env bash
# Checks that every C++ source and header of the project is formatted as
# .clang-format says; build folders and hidden folders are left out.
#
#   scripts/check-format.sh          list each difference, exit 1 if there is one
#   scripts/check-format.sh --fix    reformat those files in place
#
# Formatting differs between clang-format versions; CI uses Debian 12's
# (clang-format 14, from scripts/install-deps.sh). Set CLANG_FORMAT to use
# another binary.
set -euo pipefail
cd "$(dirname "$0")/.."

fix=no
case "${1:-}" in
  "") ;;
  --fix) fix=yes ;;
  -h | --help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac

clang_format=${CLANG_FORMAT:-clang-format}
command -v "$clang_format" >/dev/null || {
  echo "$clang_format not found: run scripts/install-deps.sh (package clang-format)" >&2
  exit 1
}

files=()
while IFS= read -r -d '' file; do files+=("$file"); done < <(
  find . \( -path './build*' -o -path './.*' \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' -o -name '*.cxx' \
    -o -name '*.hh' -o -name '*.c' \) -print0 | sort -z)
# An empty list would pass silently, whatever went wrong in finding it.
[ ${#files[@]} -gt 0 ] || { echo "no C++ files found under $(pwd)" >&2; exit 1; }

if [ "$fix" = yes ]; then
  "$clang_format" -i "${files[@]}"
  echo "formatted ${#files[@]} files with $("$clang_format" --version)"
  exit 0
fi

if ! "$clang_format" --dry-run --Werror "${files[@]}"; then
  echo "files above differ from .clang-format; fix them with: scripts/check-format.sh --fix" >&2
  exit 1
fi
echo "${#files[@]} C++ files match .clang-format ($("$clang_format" --version))"
