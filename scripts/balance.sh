#!/usr/bin/env bash
# The balance sweep: the bot plays the 200 levels in sequence on several seeds, with and without
# boosters, at its own speed and at a person's pace, two runs at a time, and the tables by band
# are written into content/README.md between the balance markers. A measurement, not a test.
#
#   scripts/balance.sh              the standard sweep (about 3 minutes on 2 shared cores)
#   SEEDS="1 2 3" PACE=2 JOBS=2 LEVELS=200 scripts/balance.sh
#   BALANCE_OUT=/tmp/sweep scripts/balance.sh --no-readme   keep the runs, leave the README alone
#
# Each run's own seconds are written to times.txt beside the runs.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BIN="${SHELFWISE_BIN:-$ROOT/build/release/shelfwise}"
SEEDS="${SEEDS:-1 2}"
PACE="${PACE:-2}"
JOBS="${JOBS:-2}"
LEVELS="${LEVELS:-200}"
OUT="${BALANCE_OUT:-$(mktemp -d)}"
README="$ROOT/content/README.md"
WRITE_README=1
[ "${1:-}" = "--no-readme" ] && WRITE_README=0

if [ ! -x "$BIN" ]; then
  echo "balance: $BIN not found; build first (cmake --preset release && cmake --build --preset release)" >&2
  exit 1
fi
mkdir -p "$OUT"
FIRST_SEED="${SEEDS%% *}"
# The runs play a copy of the program and its content, so a rebuild meanwhile changes nothing.
cp "$BIN" "$OUT/shelfwise"
rm -rf "$OUT/content"
cp -r "$(dirname "$BIN")/content" "$OUT/content"
BIN="$OUT/shelfwise"

# One line per run: name, then the bot's options. Without boosters a level may be tried 10 times
# (waiting for lives) before the run stops; at the bot's speed one seed is enough to compare.
# The longest runs come first (without boosters a level is lost and played again more often;
# the bot's own speed is the shortest), so the last to start is short and the jobs end together.
{
  for s in $SEEDS; do echo "none-pace-$s --seed $s --bot-pace $PACE"; done
  for s in $SEEDS; do echo "boosters-pace-$s --seed $s --bot-boosters --bot-pace $PACE"; done
  echo "boosters-bot-$FIRST_SEED --seed $FIRST_SEED --bot-boosters"
} > "$OUT/runs.txt"

run_one() {
  local name="$1" begin
  shift
  begin=$(date +%s)
  "$BIN" --headless --content "$OUT/content" --test-level 1 --autoplay "$LEVELS" --bot-wait-lives \
    --bot-tries 10 "$@" \
    > "$OUT/$name.txt" 2> /dev/null || echo "balance: run $name failed" >&2
  echo "$name $(($(date +%s) - begin)) s" >> "$OUT/times.txt"
}
export -f run_one
export BIN OUT LEVELS

rm -f "$OUT/times.txt"
start=$(date +%s)
xargs -P "$JOBS" -L 1 bash -c 'run_one "$@"' _ < "$OUT/runs.txt"
elapsed=$(( $(date +%s) - start ))

# Tables over the runs of one kind: first-try win rate (the first attempt at each level), win
# rate over all attempts, moves, the share of the countdown used and boosters, per band.
band_table() {
  local prefix="$1"
  cat "$OUT"/"$prefix"-*.txt | awk '
    function band(l) { return l <= 10 ? 1 : l <= 30 ? 2 : l <= 60 ? 3 : l <= 100 ? 4 : l <= 150 ? 5 : 6 }
    BEGIN { split("1–10 11–30 31–60 61–100 101–150 151–200", names, " ") }
    /^\| levels/ { run++ }
    /^level [0-9]+: / {
      lv = $2 + 0; won = ($3 == "won")
      key = run "/" lv
      b = band(lv)
      attempts[b]++; wins[b] += won
      match($0, /, [0-9]+ moves/); moves[b] += substr($0, RSTART + 2, RLENGTH - 8)
      match($0, /, [0-9]+ of [0-9]+ clock/); split(substr($0, RSTART + 2), c, " ")
      used[b] += c[1]; given[b] += c[3]
      if (match($0, /, [0-9]+ boosters/)) boost[b] += substr($0, RSTART + 2, RLENGTH - 11)
      if (!(key in seen)) { seen[key] = 1; firsts[b]++; firstWins[b] += won; if (won) firstWon[lv] = 1; tried[lv] = 1 }
    }
    END {
      print "| levels | first tries | first-try win rate | attempts | win rate | mean moves | clock used | boosters a level |"
      print "|---|---|---|---|---|---|---|---|"
      for (b = 1; b <= 6; b++) if (firsts[b] > 0)
        printf "| %s | %d | %.0f%% | %d | %.0f%% | %.1f | %.0f%% | %.2f |\n", names[b], firsts[b],
          100 * firstWins[b] / firsts[b], attempts[b], 100 * wins[b] / attempts[b],
          moves[b] / attempts[b], (given[b] ? 100 * used[b] / given[b] : 0), boost[b] / firsts[b]
      never = ""; last = 0
      for (l in tried) { if (l + 0 > last) last = l + 0; if (!(l in firstWon)) never = never " " l }
      printf "\nHighest level reached: %d. Never won on a first try:%s\n", last, (never == "" ? " none" : never)
    }'
}

# The economy of one run with boosters at a person's pace: stars per level and how often the star
# chest opens for a player who opens it whenever it is full (its cost follows the level), where
# the player's star total passes each ranking board, coins and rank over the run, and the level
# by which each stamp fills.
economy() {
  local file="$1"
  local setting="$ROOT/content/GamePlaySetting.json"
  local base steps rankstep
  base=$(sed -n 's/^ *"openChestNumber": *\([0-9]*\).*/\1/p' "$setting" | head -1)
  steps=$(sed -n 's/.*"fromLevel": *\([0-9]*\), *"openChestNumber": *\([0-9]*\).*/\1:\2/p' "$setting" | tr '\n' ' ')
  rankstep=$(sed -n 's/.*"rankStep": *\([0-9]*\).*/\1/p' "$setting")
  awk -v base="$base" -v steps="$steps" -v rankstep="$rankstep" \
    -v rankfile="$ROOT/content/tables/ranking.csv" -v levelfile="$ROOT/content/tables/levels.csv" '
    function band(l) { return l <= 10 ? 1 : l <= 30 ? 2 : l <= 60 ? 3 : l <= 100 ? 4 : l <= 150 ? 5 : 6 }
    function cost(l,   i, c) { c = base; for (i = 1; i <= nsteps; i++) if (from[i] <= l) c = price[i]; return c }
    BEGIN {
      split("1–10 11–30 31–60 61–100 101–150 151–200", names, " ")
      nsteps = split(steps, stepList, " ")
      for (i = 1; i <= nsteps; i++) { split(stepList[i], kv, ":"); from[i] = kv[1] + 0; price[i] = kv[2] + 0 }
      FS = ","
      while ((getline line < rankfile) > 0) {
        n = split(line, f, ","); if (f[1] !~ /^[0-9]+$/) continue
        s = f[n - 1] + 0; id = f[1] + 0
        if (id <= 20) { all[id] = s } else { month[id - 20] = s }
      }
      while ((getline line < levelfile) > 0) {
        n = split(line, f, ","); if (f[1] !~ /^[0-9]+$/) continue
        triples[f[1] + 0] = f[7] + 0
      }
      FS = " "
    }
    /^level [0-9]+: won/ {
      lv = $2 + 0; b = band(lv)
      match($0, /, [0-9]+ stars/); st = substr($0, RSTART + 2, RLENGTH - 8) + 0
      stars[b] += st; levels[b]++; total += st; held += st
      if (!(b in first)) first[b] = lv
      last[b] = lv
      while (held >= cost(lv + 1)) { held -= cost(lv + 1); chests[b]++ }
      xp += triples[lv]
      rank[b] = int(xp / rankstep) + 1
      match($0, /, [0-9]+ coins after/); coin = substr($0, RSTART + 2) + 0
      if (!(b in low) || coin < low[b]) low[b] = coin
      if (coin > high[b]) high[b] = coin
      endCoins[b] = coin
      endStars[b] = total
      for (r = 20; r >= 1; r--) {
        if (passA["a" r] == "" && total >= all[r]) passA["a" r] = lv
        if (passM["m" r] == "" && total >= month[r]) passM["m" r] = lv
      }
      if (match($0, /, stamps full[ 0-9]+/)) {
        k = split(substr($0, RSTART + 13, RLENGTH - 13), full, " ")
        for (i = 1; i <= k; i++) if (!((full[i] + 0) in filled)) filled[full[i] + 0] = lv
      }
    }
    /levels won in/ { ledger = $0 }
    END {
      print "| levels | stars a level | chest cost | levels a star chest | star total at the end | rank at the end | coins (lowest–highest, at the end) |"
      print "|---|---|---|---|---|---|---|"
      for (b = 1; b <= 6; b++) if (levels[b] > 0) {
        printf "| %s | %.0f | %s | %s | %d | %d | %d–%d, %d |\n", names[b], stars[b] / levels[b],
          (cost(first[b]) == cost(last[b]) ? cost(first[b]) : cost(first[b]) "–" cost(last[b])), (chests[b] > 0 ? sprintf("%.1f", levels[b] / chests[b]) : "none"),
          endStars[b], rank[b], low[b], high[b], endCoins[b]
      }
      printf "\nStar chest cost %d to level %d, then", base, (nsteps ? from[1] - 1 : 200)
      for (i = 1; i <= nsteps; i++) printf " %d from %d%s", price[i], from[i], (i < nsteps ? "," : ".")
      printf " %d stars in all; rank step %d triples. ", total, rankstep
      a20 = passA["a20"]; a10 = passA["a10"]; a1 = passA["a1"]
      m20 = passM["m20"]; m10 = passM["m10"]; m1 = passM["m1"]
      printf "All-time board: the star total passes the last row at level %s, the 10th at %s, the top at %s. ", \
        (a20 == "" ? "never" : a20), (a10 == "" ? "never" : a10), (a1 == "" ? "never" : a1)
      printf "Monthly board: the last row at level %s, the 10th at %s, the top at %s.\n", \
        (m20 == "" ? "never" : m20), (m10 == "" ? "never" : m10), (m1 == "" ? "never" : m1)
      printf "\nStamps filled (album package: level):"
      for (p = 0; p < 8; p++) printf " %d: %s%s", p, (p in filled ? filled[p] : "not by the end"), (p < 7 ? "," : "\n")
      print "\nLedger: " ledger
    }' "$file"
}

report="$OUT/report.md"
{
  echo "Measured by \`scripts/balance.sh\` (seeds $SEEDS, levels 1–$LEVELS, a person's pace of $PACE s a move; $elapsed s with $JOBS jobs)."
  echo
  echo "Without boosters, at a person's pace ($PACE s a move), seeds $SEEDS:"
  echo
  band_table none-pace
  echo
  echo "With boosters, at a person's pace, seeds $SEEDS:"
  echo
  band_table boosters-pace
  echo
  echo "With boosters, at the bot's own speed, seed $FIRST_SEED:"
  echo
  band_table boosters-bot
  echo
  echo "Economy with boosters at a person's pace, seed $FIRST_SEED:"
  echo
  economy "$OUT/boosters-pace-$FIRST_SEED.txt"
} > "$report"
cat "$report"

if [ "$WRITE_README" = 1 ]; then
  awk -v report="$report" '
    /<!-- balance:begin -->/ { print; while ((getline line < report) > 0) print line; skip = 1; next }
    /<!-- balance:end -->/ { skip = 0 }
    !skip { print }' "$README" > "$README.tmp"
  mv "$README.tmp" "$README"
  echo "balance: the tables are in $README"
fi
echo "balance: runs kept in $OUT"
