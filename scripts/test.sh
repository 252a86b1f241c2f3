#!/usr/bin/env bash
# Installs what is missing, checks the style (clang-format and clang-tidy, scripts/lint.sh),
# builds everything and runs the whole test suite: unit and end-to-end tests in a release build;
# the web build with its size budget and its tests in a real browser; then the suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets over their seed corpora, and
# a short soak of the bot in the sanitizer build. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

ensure_packages $BUILD_PACKAGES $FUZZ_PACKAGES $LINT_PACKAGES
jobs=$(jobs_count)

echo "== lint"
scripts/lint.sh

echo "== release build"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
echo "== release tests"
ctest --preset release -j "$jobs"

echo "== web build and browser tests"
scripts/web.sh test

echo "== sanitizer build"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
echo "== sanitizer tests"
ctest --preset sanitize -j "$jobs"

echo "== fuzz targets over their corpora"
scripts/fuzz.sh --regress
echo "== short soak"
scripts/soak.sh --short

echo "All tests passed."
