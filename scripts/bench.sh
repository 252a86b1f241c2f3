#!/usr/bin/env bash
# The speed figures in one table: builds release, runs the benchmarks and the timed tools pinned
# to two cores, and prints each figure with its goal and the ratio (figure / goal; at most 1
# meets it). A row whose tool is missing is printed with a note instead of a figure.
#   scripts/bench.sh
# BENCH_CPUS      the cores to pin to (default 0,1); the software renderer gets as many threads
# BENCH_REPS      repetitions of each benchmark, the median reported (default 5)
# BENCH_FRAMES    frames of the drawn runs (default 600)
# BENCH_JOBS      parallel build jobs (default: every core)
# BENCH_BASELINE  a commit to measure in the same run for comparison (its benchmarks only):
#                 built from `git archive` in build/bench-baseline
# SHELFWISE_WEB_BUILD  the web build whose site is measured (default build/web), if built
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

CPUS="${BENCH_CPUS:-0,1}"
JOBS="${BENCH_JOBS:-$(jobs_count)}"
REPS="${BENCH_REPS:-5}"
FRAMES="${BENCH_FRAMES:-600}"
WEB_BUILD="${SHELFWISE_WEB_BUILD:-build/web}"
THREADS=$(awk -F, '{print NF}' <<<"$CPUS")
OUT="build/bench"
mkdir -p "$OUT"
PIN=(taskset -c "$CPUS")
command -v taskset >/dev/null || PIN=()

ensure_packages $BUILD_PACKAGES
echo "== release build" >&2
cmake --preset release >/dev/null
cmake --build --preset release -j "$JOBS" >&2

run_benchmarks() {  # run_benchmarks BUILD_DIR TAG
  local dir="$1" tag="$2" name
  for name in BoardBench EngineBench; do
    [ -x "$dir/bench/$name" ] || continue
    echo "== $name ($tag)" >&2
    "${PIN[@]}" "$dir/bench/$name" --benchmark_repetitions="$REPS" \
      --benchmark_report_aggregates_only=true --benchmark_format=json \
      >"$OUT/$tag-$name.json" 2>/dev/null
  done
}

if [ -n "${BENCH_BASELINE:-}" ]; then
  base="build/bench-baseline"
  rm -rf "$base/src" && mkdir -p "$base/src"
  git archive "$BENCH_BASELINE" | tar -x -C "$base/src"
  echo "== baseline build ($BENCH_BASELINE)" >&2
  cmake -S "$base/src" -B "$base/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$base/build" -j "$JOBS" --target content BoardBench EngineBench >&2
  # Alternate the builds, so a busy minute falls on both.
  run_benchmarks "$base/build" baseline
  run_benchmarks build/release current
  run_benchmarks "$base/build" baseline2
else
  run_benchmarks build/release current
fi

# The drawn runs: the software renderer on the pinned cores, 720 x 1280.
export LP_NUM_THREADS="$THREADS"
: >"$OUT/window.log"
: >"$OUT/offscreen.log"
: >"$OUT/window-cold.log"
if command -v xvfb-run >/dev/null; then
  echo "== window under Xvfb, level 195, $FRAMES frames (a cold shader cache, then warm)" >&2
  cold=$(mktemp -d)
  # A fresh save each time: a first run goes straight into the level, where a save that has
  # played before opens on the home screen, which hides the board.
  rm -f "$cold"/save.db*
  MESA_SHADER_CACHE_DIR="$cold" xvfb-run -a -s "-screen 0 720x1280x24" \
    "${PIN[@]}" build/release/shelfwise --save "$cold/save.db" --test-level 195 --frames 120 \
    >"$OUT/window-cold.log" 2>&1 || true
  rm -f "$cold"/save.db*
  MESA_SHADER_CACHE_DIR="$cold" xvfb-run -a -s "-screen 0 720x1280x24" \
    "${PIN[@]}" build/release/shelfwise --save "$cold/save.db" --test-level 195 --frames "$FRAMES" \
    >"$OUT/window.log" 2>&1 || true
  rm -rf "$cold"
fi
if [ -x build/release/shelfwise_render_bench ]; then
  echo "== off-screen, level 195, $FRAMES frames at rest and $FRAMES dragging" >&2
  # The built content, as the game loads it (the authored folder is not a loadable one).
  SHELFWISE_CONTENT="$PWD/build/release/content" "${PIN[@]}" build/release/shelfwise_render_bench \
    "$FRAMES" 195 >"$OUT/offscreen.log" 2>&1 || true
fi

# The web site, if built: its download, and the browser tests' first frame.
: >"$OUT/web.log"
if [ -d "$WEB_BUILD/site" ] && [ -d web/tests/node_modules ] && command -v node >/dev/null; then
  echo "== browser tests ($WEB_BUILD/site)" >&2
  SHELFWISE_WEB_SITE="$PWD/$WEB_BUILD/site" SHELFWISE_WEB_SHOTS="$PWD/$OUT/screenshots" \
    "${PIN[@]}" node --test web/tests/site.test.mjs web/tests/game.test.mjs >"$OUT/web.log" 2>&1 || true
fi

python3 - "$OUT" "$CPUS" "${BENCH_BASELINE:-}" <<'EOF'
import json, os, re, sys, datetime

out, cpus, baseline = sys.argv[1], sys.argv[2], sys.argv[3]

def medians(tag):
    found = {}
    for name in ('BoardBench', 'EngineBench'):
        path = os.path.join(out, f'{tag}-{name}.json')
        if not os.path.exists(path) or os.path.getsize(path) == 0:
            continue
        for b in json.load(open(path)).get('benchmarks', []):
            if b.get('aggregate_name') == 'median':
                unit = {'ns': 1e-3, 'us': 1.0, 'ms': 1e3}[b['time_unit']]
                found[b['run_name'].split('/repeats')[0]] = b['real_time'] * unit
    return found

def read(name):
    path = os.path.join(out, name)
    return open(path).read() if os.path.exists(path) else ''

current = medians('current')
bases = [medians('baseline'), medians('baseline2')] if baseline else []
rows = []

def row(what, value, goal, unit, how, base=None, note=None):
    if value is None:
        rows.append((what, '—', f'{goal:g} {unit}', '—', note or 'not measured', how))
        return
    shown = f'{value:.1f} {unit}' if value < 100 else f'{value:,.0f} {unit}'
    if base:
        shown += f' (baseline {min(base):.1f}–{max(base):.1f})'
    rows.append((what, shown, f'{goal:g} {unit}', f'{value / goal:.2f}', note or '', how))

def bench(what, key, goal, how):
    base = [b[key] for b in bases if key in b]
    note = None
    if key not in current:
        note = 'no such benchmark'
    elif bases and not base:
        note = 'the baseline has no such benchmark'
    row(what, current.get(key), goal, 'µs', how, base, note)

board = f'`taskset -c {cpus} build/release/bench/BoardBench`'
engine = f'`taskset -c {cpus} build/release/bench/EngineBench`'
bench('headless frame, level 195, idle', 'BM_FrameIdle', 25, board)
bench('headless frame, level 195, during a clear', 'BM_FrameDuringClear', 25, board)
bench('`StartLevel()` of level 195', 'BM_StartLevelLargest', 200, board)
bench('headless frame, 1,000 objects and 500 tweens', 'BM_HeadlessFrame', 100, engine)
flat0 = current.get('BM_InterfaceFrameAsViewsAreAdded/0')
for n in (500, 2000, 8000):
    bench(f'interface frame with {n:,} more view objects (3 without: '
          f'{flat0:.2f} µs)' if flat0 is not None else f'interface frame with {n:,} more view objects',
          f'BM_InterfaceFrameAsViewsAreAdded/{n}', 25, engine)

def frames(text):
    m = re.search(r'p50 ([\d.]+) ms, p95 ([\d.]+) ms', text)
    return (float(m.group(1)), float(m.group(2))) if m else (None, None)

window = read('window.log')
note = None if window else 'no Xvfb'
p50, p95 = frames(window)
how = f'`taskset -c {cpus} build/release/shelfwise --save <fresh> --test-level 195 --frames N` under Xvfb (its log line)'
row('drawn frame, level 195, window, p50', p50, 16.7, 'ms', how, note=note)
row('drawn frame, level 195, window, p95', p95, 16.7, 'ms', how, note=note)
offscreen = read('offscreen.log')
how = f'`SHELFWISE_CONTENT=build/release/content taskset -c {cpus} build/release/shelfwise_render_bench N 195`'
note = None if offscreen else 'no render bench'
# Each part of the bench's report starts with its heading line; the reference frames are
# measured between the level's frames, so their figures are of the same minutes.
parts = {}
for name in ('at rest', 'dragging an item'):
    m = re.search(re.escape(name) + r': .*?(?=\n\S|\Z)', offscreen, re.S)
    parts[name] = m.group(0) if m else ''
for name, what in (('at rest', 'at rest'), ('dragging an item', 'an item dragged')):
    text = parts[name]
    p50, p95 = frames(text)
    row(f'drawn frame, level 195, off-screen, {what}, p50', p50, 16.7, 'ms', how, note=note)
    row(f'drawn frame, level 195, off-screen, {what}, p95', p95, 16.7, 'ms', how, note=note)
    m = re.search(r'clear-only frame: p50 ([\d.]+) ms, p95 ([\d.]+) ms', text)
    q = re.search(r'one full-screen quad frame: p50 ([\d.]+) ms, p95 ([\d.]+) ms', text)
    if m and q and p95:
        rows.append((f'… its p95 against a clear-only frame / a one-full-screen-quad frame',
                     f'{p95 / float(m.group(2)):.1f}× / {p95 / float(q.group(2)):.1f}×', '', '',
                     f'clear-only p95 {m.group(2)} ms, one-quad p95 {q.group(2)} ms, '
                     'measured between its frames', how))
# The window cannot draw the reference frames between the game's own; the off-screen run right
# after it gives them, on the same cores.
p50, p95 = frames(window)
m = re.search(r'clear-only frame: p50 ([\d.]+) ms, p95 ([\d.]+) ms', parts['at rest'])
q = re.search(r'one full-screen quad frame: p50 ([\d.]+) ms, p95 ([\d.]+) ms', parts['at rest'])
if m and q and p95:
    rows.append(('window p95 against a clear-only frame / a one-full-screen-quad frame',
                 f'{p95 / float(m.group(2)):.1f}× / {p95 / float(q.group(2)):.1f}×', '', '',
                 'the reference frames of the off-screen run at rest, which follows it',
                 'the two runs above'))
m = re.search(r'first frame drawn (\d+) ms after start', read('window-cold.log'))
row('first frame, window, empty shader cache', float(m.group(1)) if m else None, 300, 'ms',
    'the window run with an empty `MESA_SHADER_CACHE_DIR` (its log line)',
    note=None if m else 'no Xvfb')
m = re.search(r'slowest frame after the first in the first 2 s: ([\d.]+) ms', read('window-cold.log'))
row('slowest frame after the first in the first 2 s, empty shader cache',
    float(m.group(1)) if m else None, 50, 'ms', 'the window run with an empty cache (its log line)',
    note=None if m else 'no Xvfb')
m = re.search(r'first frame drawn (\d+) ms after start', window)
row('first frame, window, warm shader cache', float(m.group(1)) if m else None, 300, 'ms',
    'the second window run (its log line)', note=None if m else 'no Xvfb')
m = re.search(r'first frame ([\d.]+) ms after start', offscreen)
row('first frame, off-screen', float(m.group(1)) if m else None, 300, 'ms', 'the render bench',
    note=None if m else 'no render bench')

web = read('web.log')
m = re.search(r'first frame drawn (\d+) ms after navigation \(first visit\)', web)
row('web first frame, first visit', float(m.group(1)) if m else None, 1000, 'ms',
    'the browser tests (`scripts/web.sh test`)', note=None if m else 'no web build or browser tests')
m = re.search(r'total\s+\d+\s+(\d+) \(budget', web)
row('web download', int(m.group(1)) / 1000 if m else None, 700, 'KB gzip', 'the browser tests',
    note=None if m else 'no web build or browser tests')

print(f'Measured {datetime.date.today()} on {os.cpu_count()} cores, pinned to {cpus}'
      f' (load average {os.getloadavg()[0]:.1f} at the end)'
      + (f', baseline {baseline} before and after' if baseline else ''))
print()
print('| what | figure | goal | ratio | note | how |')
print('|---|---|---|---|---|---|')
for r in rows:
    print('| ' + ' | '.join(r) + ' |')
EOF
