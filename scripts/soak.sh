#!/usr/bin/env bash
# Soak: the bot plays LEVELS level attempts in all (default 1000) in the sanitizer build, spread
# over several runs: boosters with claimed wins, ads that fail to show or to load, no boosters
# with waits for lives, and levels left to time out and given up. Each run must end with no
# sanitizer report, no level stuck (a level's time and a margin with nothing the bot could do),
# every settled board's goods in whole threes, and its memory flat (resident size at the end at
# most 1.5 times that a quarter of the way in, plus 64 MB; judged on runs of 4 s or more).
# Prints level attempts, resident sizes and time per run.
#   scripts/soak.sh --short    about 50 attempts (the test command's step)
# SOAK_JOBS runs go at a time (default 2); logs go to SOAK_OUT (default build/soak). Uses
# build/sanitize (built by the test command).
set -euo pipefail
cd "$(dirname "$0")/.."

levels=1000
case "${1:-}" in
  --short) levels=50 ;;
  "") ;;
  *[!0-9]* | 0)
    echo "usage: scripts/soak.sh [LEVELS] | --short" >&2
    exit 2
    ;;
  *) levels=$1 ;;
esac

game=build/sanitize/shelfwise-headless
content=build/sanitize/content
if [ ! -x "$game" ] || [ ! -d "$content" ]; then
  echo "error: $game is not built (cmake --preset sanitize && cmake --build --preset sanitize)" >&2
  exit 1
fi
out=${SOAK_OUT:-build/soak}
rm -rf "$out"
mkdir -p "$out"

# Content copies whose built-in ad provider fails, as the ads setting allows for trying by hand.
for way in failShows failLoads; do
  mkdir -p "$out/content-$way"
  cp -r "$content"/. "$out/content-$way/"
  sed -i "s/\"$way\": *false/\"$way\": true/" "$out/content-$way/AdsSetting.json"
  grep -q "\"$way\": *true" "$out/content-$way/AdsSetting.json" || {
    echo "error: could not switch on $way in the ads setting" >&2
    exit 1
  }
done

share() { echo $(((levels * $1 + 99) / 100)); }
# name | content | options; shares of LEVELS in percent (the losing runs end by themselves).
RUNS=(
  "boosters|$content|--autoplay $(share 45) --bot-boosters --bot-claim --test-level 1 --seed 11"
  "failing-ad-shows|$out/content-failShows|--autoplay $(share 25) --bot-boosters --bot-claim --bot-continue free,coins --test-level 20 --seed 12"
  "no-boosters|$content|--autoplay $(share 20) --bot-wait-lives --bot-continue coins --test-level 1 --seed 13"
  "failing-ad-loads|$out/content-failLoads|--autoplay $(share 10) --bot-boosters --bot-claim --bot-continue free --test-level 60 --seed 14"
  "time-outs|$content|--autoplay 1 --bot-lose --bot-continue free,coins --test-level 3 --seed 15"
  "time-outs-failing-ads|$out/content-failShows|--autoplay 1 --bot-lose --bot-continue free --test-level 8 --seed 16"
)

# A small quarantine keeps freed memory from counting as growth.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:quarantine_size_mb=16"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# The resident size is read five times a second; a run needs this many readings (4 s) before its
# growth is judged.
MIN_RSS_SAMPLES=20

# Runs one soak run; writes its verdict line to $out/<name>.result.
run_one() {
  local name=$1 dir=$2 options=$3
  local log=$out/$name.log rss=$out/$name.rss
  local start end
  start=$(date +%s)
  # shellcheck disable=SC2086
  "$game" --headless --content "$dir" --save "$out/$name.db" $options >"$log" 2>&1 &
  local pid=$!
  : >"$rss"
  while kill -0 "$pid" 2>/dev/null; do
    awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null >>"$rss" || true
    sleep 0.2
  done
  local code=0
  wait "$pid" || code=$?
  end=$(date +%s)

  local problems=""
  [ "$code" -eq 0 ] || problems="$problems exit $code;"
  grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log" && problems="$problems sanitizer report;"
  grep -q "(stuck)" "$log" && problems="$problems a level got stuck;"
  grep -q "goods not in threes" "$log" && ! grep -q "; 0 boards with goods not in threes" "$log" &&
    problems="$problems goods not in threes;"
  grep -q "boards with goods not in threes" "$log" || problems="$problems no summary;"
  local played first last
  played=$(grep -cE "^level [0-9]+: " "$log" || true)
  # Start-up and the first, small boards are not the baseline: a quarter of the way in is, the
  # largest size seen by then, so that a sample taken while the program still loads (a short
  # run has few samples) is never the baseline.
  local samples
  samples=$(grep -c . "$rss" || true)
  first=$(grep . "$rss" | head -n "$((samples / 4 + 1))" | sort -n | tail -1)
  last=$(grep . "$rss" | tail -1)
  first=${first:-0}
  last=${last:-0}
  # A run over in a few seconds is mostly start-up: its growth says nothing (the sanitizer's
  # leak check at exit still judges it).
  local judged=""
  if [ "$samples" -lt "$MIN_RSS_SAMPLES" ]; then
    judged=" (too short to judge its memory)"
  elif [ "$first" -gt 0 ] && [ "$last" -gt $((first * 3 / 2 + 65536)) ]; then
    problems="$problems memory grew from ${first} kB to ${last} kB;"
  fi
  printf '%-22s %6s attempts %7s s  RSS %6s -> %6s MB  %s\n' "$name" "$played" "$((end - start))" \
    "$((first / 1024))" "$((last / 1024))" "${problems:-ok$judged}" >"$out/$name.result"
}

echo "soak: about $levels level attempts in the sanitizer build, ${SOAK_JOBS:-2} runs at a time"
started=$(date +%s)
for entry in "${RUNS[@]}"; do
  IFS='|' read -r name dir options <<<"$entry"
  while [ "$(jobs -rp | wc -l)" -ge "${SOAK_JOBS:-2}" ]; do wait -n || true; done
  run_one "$name" "$dir" "$options" &
done
wait

total=0
failed=0
for entry in "${RUNS[@]}"; do
  name=${entry%%|*}
  cat "$out/$name.result"
  total=$((total + $(grep -cE "^level [0-9]+: " "$out/$name.log" || true)))
  grep -qE " ok( \(too short to judge its memory\))?$" "$out/$name.result" || failed=1
done
echo "soak: $total level attempts in $(($(date +%s) - started)) s; logs in $out/"
echo
if [ "$failed" -ne 0 ]; then
  echo "error: the soak found problems (see above and the logs)" >&2
  exit 1
fi
