#!/usr/bin/env bash
# Installs what is missing, checks the style (clang-format and clang-tidy, scripts/lint.sh),
# builds everything and runs the whole test suite: unit and end-to-end tests in a release build;
# the web build with its size budget and its tests in a real browser; then the suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets over their seed corpora, and
# a short soak of the bot in the sanitizer build. Prints each stage's seconds; exits non-zero on
# any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

# Each stage's seconds, printed as it ends and again together at the end.
stage_name=""
stage_start=$SECONDS
stage_times=""
stage() {
  if [ -n "$stage_name" ]; then
    local took=$((SECONDS - stage_start))
    echo "-- $stage_name: $took s"
    stage_times="$stage_times$(printf '  %-26s %4d s' "$stage_name" "$took")"$'\n'
  fi
  stage_name=$1
  stage_start=$SECONDS
  [ -z "$stage_name" ] || echo "== $stage_name"
}

stage "packages"
ensure_packages $BUILD_PACKAGES $FUZZ_PACKAGES $LINT_PACKAGES
jobs=$(jobs_count)

stage "lint"
scripts/lint.sh

stage "release build"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
stage "release tests"
ctest --preset release -j "$(test_jobs_count)"

stage "web build and browser tests"
scripts/web.sh test

stage "sanitizer build"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
stage "sanitizer tests"
ctest --preset sanitize -j "$(test_jobs_count)"

stage "fuzz build and regression"
scripts/fuzz.sh --regress
stage "short soak"
scripts/soak.sh --short

stage ""
echo "Stage times:"
printf '%s' "$stage_times"
echo "  total                      $(printf '%4d' "$SECONDS") s"
echo "All tests passed."
