# Shared by the play and test commands: finds and installs missing Debian packages.

# Debian packages the build, the game and the tests need.
BUILD_PACKAGES="build-essential cmake pkg-config libgtest-dev libbenchmark-dev libglfw3-dev \
libgles-dev libegl-dev libgl1-mesa-dri libopenal-dev libsqlite3-dev libglm-dev \
nlohmann-json3-dev libstb-dev zlib1g-dev fonts-dejavu-core fonts-comfortaa"

# The fuzz targets: clang 14 and its runtime (libFuzzer and the sanitizers).
FUZZ_PACKAGES="clang-14 libclang-rt-14-dev"

# The lint step: clang-format and clang-tidy, on a compile database made by clang 14.
LINT_PACKAGES="clang-14 clang-format-14 clang-tidy-14"

# The web build and its browser tests, by the command each package brings. Checked by command,
# since Node.js may come from elsewhere with npm inside it.
WEB_TOOLS="emcc:emscripten chromium:chromium node:nodejs npm:npm"

missing_packages() {
  local missing=""
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $p"
    fi
  done
  echo "$missing"
}

# ensure_packages pkg... : installs what is missing, or says exactly what to install.
ensure_packages() {
  local missing
  missing=$(missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "Installing missing Debian packages:$missing"
  local apt="apt-get"
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      apt="sudo apt-get"
    else
      echo "error: these Debian packages are missing and this user cannot install them:$missing" >&2
      echo "       install them as root:  apt-get install --no-install-recommends$missing" >&2
      return 1
    fi
  fi
  if ! { $apt update -qq && DEBIAN_FRONTEND=noninteractive $apt install -y -qq --no-install-recommends $missing; } >/tmp/shelfwise-apt.log 2>&1; then
    echo "error: could not install the Debian packages:$missing (see /tmp/shelfwise-apt.log)" >&2
    echo "       install them as root:  apt-get install --no-install-recommends$missing" >&2
    return 1
  fi
  missing=$(missing_packages "$@")
  if [ -n "$missing" ]; then
    echo "error: still missing after installing:$missing" >&2
    return 1
  fi
}

# Installs the packages of the web tools that are not on PATH.
ensure_web_tools() {
  local needed="" pair
  for pair in $WEB_TOOLS; do
    command -v "${pair%%:*}" >/dev/null 2>&1 || needed="$needed ${pair#*:}"
  done
  [ -z "$needed" ] && return 0
  ensure_packages $needed
}

jobs_count() {
  local n
  n=$(nproc 2>/dev/null || echo 2)
  echo "$n"
}

# Tests at a time: twice the cores, since most of a test's time goes to starting its process and
# waiting on files and child programs (on 2 cores the sanitizer suite takes half the time of
# running 2 at a time).
test_jobs_count() {
  echo $(($(jobs_count) * 2))
}
