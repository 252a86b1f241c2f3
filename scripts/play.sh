#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
#   scripts/play.sh            the desktop game in a window
#   scripts/play.sh --web      the web version, served on http://127.0.0.1:8080
# Any other arguments go to the game (see: build/release/shelfwise --help).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

if [ "${1:-}" = "--web" ]; then
  shift
  exec scripts/web.sh serve "$@"
fi

ensure_packages $BUILD_PACKAGES
cmake --preset release >/dev/null
cmake --build --preset release -j "$(jobs_count)" --target shelfwise

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ $# -eq 0 ]; then
  echo "No display found: the desktop game needs one."
  echo "  Play it in a browser instead:   scripts/play.sh --web"
  echo "  Or run it without a window:     build/release/shelfwise --headless --dump-state"
  exit 1
fi
exec build/release/shelfwise "$@"
