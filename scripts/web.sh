#!/usr/bin/env bash
# The web version: builds it, serves it, tests it in a real browser.
#   scripts/web.sh build          native content and assets (build/release), then the web build
#                                 (build/web, its site in build/web/site)
#   scripts/web.sh serve [PORT]   build, then serve it on http://127.0.0.1:PORT (default 8080)
#   scripts/web.sh test           build, then the size budget and the browser tests
# SHELFWISE_NATIVE_BUILD and SHELFWISE_WEB_BUILD choose other build folders.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

NATIVE_BUILD="${SHELFWISE_NATIVE_BUILD:-build/release}"
WEB_BUILD="${SHELFWISE_WEB_BUILD:-build/web}"
# Debian's emscripten runs its JavaScript optimiser on Debian's acorn.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

build() {
  ensure_packages $BUILD_PACKAGES
  ensure_web_tools
  local jobs
  jobs=$(jobs_count)
  echo "== native content and web assets ($NATIVE_BUILD)"
  if [ "$NATIVE_BUILD" = "build/release" ]; then
    cmake --preset release >/dev/null
  elif [ ! -f "$NATIVE_BUILD/CMakeCache.txt" ]; then
    cmake -S . -B "$NATIVE_BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  cmake --build "$NATIVE_BUILD" -j "$jobs" --target content web_assets
  echo "== web build ($WEB_BUILD)"
  emcmake cmake -S . -B "$WEB_BUILD" -DCMAKE_BUILD_TYPE=Release \
    -DSHELFWISE_NATIVE_BUILD="$PWD/$NATIVE_BUILD" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" >/dev/null
  cmake --build "$WEB_BUILD" -j "$jobs"
}

case "${1:-}" in
  build)
    build
    ;;
  serve)
    port="${2:-8080}"
    build
    echo
    echo "Open http://127.0.0.1:$port/ in a browser to play (Ctrl+C stops the server)."
    exec node web/serve.mjs "$WEB_BUILD/site" "$port"
    ;;
  test)
    build
    # A replay saved in the browser is played again by the native program.
    cmake --build "$NATIVE_BUILD" -j "$(jobs_count)" --target shelfwise_headless
    echo "== browser tests"
    (cd web/tests && npm ci --no-audit --no-fund --loglevel=error) || {
      echo "error: could not install the browser tests' packages (npm ci in web/tests)" >&2
      exit 1
    }
    SHELFWISE_WEB_SITE="$PWD/$WEB_BUILD/site" SHELFWISE_WEB_SHOTS="$PWD/$WEB_BUILD/screenshots" \
      SHELFWISE_HEADLESS="$PWD/$NATIVE_BUILD/shelfwise-headless" \
      node --test web/tests/site.test.mjs web/tests/game.test.mjs web/tests/phone.test.mjs
    ;;
  *)
    echo "usage: scripts/web.sh build | serve [PORT] | test" >&2
    exit 2
    ;;
esac
