#!/usr/bin/env bash
# Installs the Debian packages the build and the tests use (only those
# missing), then configures and builds. BUILD_DIR and extra CMake flags come
# from the caller; the window packages are left out of a build without SDL
# (-DVELK_WITH_SDL=OFF) and the test framework out of one without the tests.
# With --game first (scripts/play.sh), only the game and its generated content
# are built: a new build tree is configured without the tests and benchmarks,
# and one that has them keeps them.
# One line per step: apt's own output goes to $BUILD_DIR/setup-apt.log and is
# shown only when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build}
CACHE="$BUILD_DIR/CMakeCache.txt"
FLAGS=()
TARGETS=()
if [ "${1:-}" = --game ]; then
  shift
  TARGETS=(--target velkandrost)
  [ -f "$CACHE" ] || FLAGS=(-DVELK_BUILD_TESTS=OFF -DVELK_BUILD_BENCH=OFF)
fi
FLAGS+=("$@")
mkdir -p "$BUILD_DIR"
LOG="$BUILD_DIR/setup-apt.log"

# Whether an option ends up on: the last flag that sets it, else the build
# tree's cached value, else its default, ON.
option_on() {
  local value arg
  value=$(sed -n "s/^$1:BOOL=//p" "$CACHE" 2>/dev/null || true)
  for arg in "${FLAGS[@]}"; do
    [[ "$arg" =~ ^-D$1(:BOOL)?=(.*)$ ]] && value=${BASH_REMATCH[2]}
  done
  [[ ! "${value^^}" =~ ^(OFF|0|NO|N|FALSE)$ ]]
}

# Compiler and build tools; XML, images (zlib measures their data), the font and its reader.
PACKAGES=(build-essential cmake pkg-config libpugixml-dev libpng-dev zlib1g-dev libstb-dev fonts-dejavu-core libfreetype-dev)
# The test framework.
if option_on VELK_BUILD_TESTS; then PACKAGES+=(libgtest-dev); fi
# The window, and the virtual display and window lookup of the window test.
if option_on VELK_WITH_SDL; then PACKAGES+=(libsdl2-dev xvfb x11-utils); fi

# Runs a step quietly; on failure shows what it said and stops.
quietly() {
  local what=$1
  shift
  echo "$what"
  if ! "$@" >>"$LOG" 2>&1; then
    echo "setup: failed: $what (the full log, $LOG):" >&2
    cat "$LOG" >&2
    exit 1
  fi
}

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  : >"$LOG"
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  quietly "Updating the package lists" "${as_root[@]}" apt-get update
  quietly "Installing ${missing[*]}" \
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

echo "Configuring $BUILD_DIR"
if ! cmake -S . -B "$BUILD_DIR" "${FLAGS[@]}" >"$BUILD_DIR/configure.log" 2>&1; then
  cat "$BUILD_DIR/configure.log" >&2
  exit 1
fi
echo "Building $BUILD_DIR"
cmake --build "$BUILD_DIR" "${TARGETS[@]}" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
