#!/usr/bin/env bash
# Builds the libFuzzer targets (clang 14 with AddressSanitizer and UndefinedBehaviorSanitizer, in
# build/fuzz) and fuzzes each (or each TARGET named after SECONDS) for SECONDS (default 60), at most FUZZ_JOBS targets at a time
# (default 4). New inputs go to build/fuzz/corpus/<target>, crashes, hangs and running out of
# memory to build/fuzz/findings/<target>/, logs to build/fuzz/logs/; the checked-in seeds in
# fuzz/corpus/ are only read.
#   scripts/fuzz.sh [SECONDS [TARGET...]]
#   scripts/fuzz.sh --regress   runs every target once over its checked-in corpus; non-zero
#                               exit when any input crashes (the test command's step)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

TARGETS="csv tables content stored_value save_file script save_code"
mode=fuzz
seconds=60
case "${1:-}" in
  --regress) mode=regress ;;
  "") ;;
  *[!0-9]* | 0)
    echo "usage: scripts/fuzz.sh [SECONDS] | --regress" >&2
    exit 2
    ;;
  *) seconds=$1 ;;
esac
if [ "$#" -gt 1 ]; then
  shift
  for t in "$@"; do
    case " $TARGETS " in
      *" $t "*) ;;
      *) echo "error: no fuzz target \"$t\" (targets: $TARGETS)" >&2; exit 2 ;;
    esac
  done
  TARGETS="$*"
fi

ensure_packages $FUZZ_PACKAGES
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(jobs_count)" >/dev/null

dict_of() {
  case "$1" in
    csv | tables) echo fuzz/dict/csv.dict ;;
    content) echo fuzz/dict/json.dict ;;
    stored_value) echo fuzz/dict/stored_value.dict ;;
    script) echo fuzz/dict/script.dict ;;
  esac
}

# Leaks are reported as findings too; a sanitizer report aborts the input.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

if [ "$mode" = regress ]; then
  failed=""
  for t in $TARGETS; do
    log=$(mktemp)
    # Every seed once; nothing is written back.
    if build/fuzz/fuzz_$t -runs=0 -timeout=20 -rss_limit_mb=2048 -artifact_prefix="$(dirname "$log")/" \
        fuzz/corpus/$t >"$log" 2>&1; then
      echo "fuzz regression $t: $(ls fuzz/corpus/$t | wc -l) inputs, no crash"
    else
      echo "fuzz regression $t: FAILED" >&2
      tail -40 "$log" >&2
      failed="$failed $t"
    fi
    rm -f "$log"
  done
  if [ -n "$failed" ]; then
    echo "error: fuzz regression failed for:$failed" >&2
    exit 1
  fi
  exit 0
fi

run_one() {
  local t=$1 dict
  mkdir -p build/fuzz/corpus/$t build/fuzz/findings/$t build/fuzz/logs
  dict=$(dict_of "$t")
  # One worker that survives its findings, so the whole time is spent fuzzing.
  build/fuzz/fuzz_$t -max_total_time="$seconds" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 \
    -ignore_ooms=1 -timeout=10 -rss_limit_mb=2048 -max_len=16384 ${dict:+-dict=$dict} \
    -artifact_prefix=build/fuzz/findings/$t/ build/fuzz/corpus/$t fuzz/corpus/$t \
    >build/fuzz/logs/$t.log 2>&1 || true
}

parallel=${FUZZ_JOBS:-4}
echo "fuzzing each target for ${seconds} s, ${parallel} at a time"
for t in $TARGETS; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  run_one "$t" &
done
wait

printf '%-14s %12s %8s %s\n' target executions corpus findings
for t in $TARGETS; do
  # The fork mode's status lines start with the total executions: "#1234: cov: ...".
  execs=$(grep -oE "^#[0-9]+" build/fuzz/logs/$t.log | tail -1 | tr -d "#" || true)
  found=$(ls build/fuzz/findings/$t | wc -l)
  printf '%-14s %12s %8s %s\n' "$t" "${execs:-0}" "$(ls build/fuzz/corpus/$t | wc -l)" "$found"
done
