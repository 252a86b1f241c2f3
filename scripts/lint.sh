#!/usr/bin/env bash
# Checks the style the repo enforces: clang-format over every tracked .h and .cpp (outside
# build/ and the fuzz corpora), then clang-tidy with the repo's .clang-tidy over the sources of
# engine/, game/, app/ and tools/, on the lint preset's compile database (the web-only sources
# with the web toolchain's flags).
# Prints every finding and exits non-zero if there is one.
#
#   scripts/lint.sh           check formatting and run clang-tidy
#   scripts/lint.sh --fix     reformat the tracked files in place (clang-tidy is not run)
#   scripts/lint.sh --format  check formatting only
#   scripts/lint.sh --tidy [file...]  run clang-tidy only, on every source or the ones named
#
# clang-tidy parses each source whole (6 s of CPU for a heavy one), so its results are kept in
# the user's cache folder (~/.cache/shelfwise/tidy-cache, or SHELFWISE_TIDY_CACHE), keyed by a
# hash of everything the source reads, paths relative to the checkout (scripts/tidy.py); a run
# after a small edit checks only the sources that read the edited files.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

mode=all
case "${1:-}" in
  --fix) mode=fix ;;
  --format) mode=format ;;
  --tidy) mode=tidy; shift ;;
  "") ;;
  *) echo "usage: scripts/lint.sh [--fix | --format | --tidy [file...]]" >&2; exit 2 ;;
esac

if [ "$mode" = fix ] || [ "$mode" = format ]; then
  ensure_packages clang-format-14
else
  ensure_packages $BUILD_PACKAGES $LINT_PACKAGES
  # The web-only sources are linted with the web toolchain's flags.
  command -v em++ >/dev/null 2>&1 || ensure_packages emscripten
fi

format_files() {
  git ls-files -z -- '*.h' '*.cpp' ':!:build/**' ':!:fuzz/corpus/**'
}

if [ "$mode" = fix ]; then
  format_files | xargs -0 clang-format-14 -i
  echo "lint: reformatted the tracked sources in place"
  exit 0
fi

status=0
if [ "$mode" = all ] || [ "$mode" = format ]; then
  out=$(format_files | xargs -0 clang-format-14 --dry-run -Werror 2>&1) || true
  if [ -n "$out" ]; then
    echo "$out"
    echo "lint: these files are not formatted (scripts/lint.sh --fix reformats them):"
    echo "$out" | sed -n 's/^\([^:]*\.\(h\|cpp\)\):[0-9]*:[0-9]*: .*/  \1/p' | sort -u
    status=1
  else
    echo "lint: formatting clean"
  fi
fi

if [ "$mode" = all ] || [ "$mode" = tidy ]; then
  cmake --preset lint >/dev/null
  python3 scripts/tidy.py -j "$(jobs_count)" "$@" || status=1
fi
exit $status
