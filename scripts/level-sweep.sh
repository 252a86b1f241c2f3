#!/usr/bin/env bash
# First tries level by level: the bot plays each level once per seed from a fresh start at a
# person's pace, without boosters, and the win rate and clock used are printed per level. Used to
# tune the level table; a measurement, not a test. A fresh start goes in behind the start-up
# cover, which holds the countdown, so it is about a second kinder than a level reached through
# the loading curtain in play (scripts/balance.sh measures those).
#
#   scripts/level-sweep.sh 1 200            levels 1..200, seeds 1..10
#   SEEDS="1 2 3" PACE=2 JOBS=3 CPUS=0-2 scripts/level-sweep.sh 11 30
#   BOT="--bot-boosters" scripts/level-sweep.sh 150 200    with boosters
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BIN="${SHELFWISE_BIN:-$ROOT/build/release/shelfwise}"
FIRST="${1:-1}"
LAST="${2:-200}"
SEEDS="${SEEDS:-1 2 3 4 5 6 7 8 9 10}"
PACE="${PACE:-2}"
JOBS="${JOBS:-2}"
BOT="${BOT:-}"
OUT="${SWEEP_OUT:-$(mktemp -d)}"
PIN=()
[ -n "${CPUS:-}" ] && PIN=(taskset -c "$CPUS")

if [ ! -x "$BIN" ]; then
  echo "level-sweep: $BIN not found; build first" >&2
  exit 1
fi
mkdir -p "$OUT"
# A copy of the built content, so that a rebuild during the sweep changes nothing under it.
rm -rf "$OUT/content"
cp -r "$(dirname "$BIN")/content" "$OUT/content"
for l in $(seq "$FIRST" "$LAST"); do for s in $SEEDS; do echo "$l $s"; done; done > "$OUT/runs.txt"

one() {
  "$BIN" --headless --content "$OUT/content" --test-level "$1" --autoplay 1 --bot-tries 1 --bot-pace "$PACE" --seed "$2" \
    $BOT 2> /dev/null | grep -m 1 "^level $1:" | sed "s/^/seed $2 /" || echo "seed $2 level $1: failed"
}
export -f one
export BIN PACE BOT OUT
"${PIN[@]}" xargs -P "$JOBS" -L 1 bash -c 'one "$@"' _ < "$OUT/runs.txt" > "$OUT/lines.txt"

# One row a level: tries, wins, win rate, mean share of the clock used in the wins.
awk '
  { lv = $4 + 0; n[lv]++; if ($5 == "won") { w[lv]++
      if (match($0, /, [0-9]+ of [0-9]+ clock/)) { split(substr($0, RSTART + 2), c, " "); u[lv] += c[1] / c[3] } } }
  END { for (l in n) printf "%d %d %d %.0f%% %.0f%%\n", l, n[l], w[l], 100 * w[l] / n[l], (w[l] ? 100 * u[l] / w[l] : 0) }' \
  "$OUT/lines.txt" | sort -n > "$OUT/levels.txt"
echo "level tries wins rate clock-used"
cat "$OUT/levels.txt"
echo "level-sweep: lines in $OUT/lines.txt"
