#!/usr/bin/env bash
# Installs the Debian packages the build and the tests use (only those
# missing), then configures and builds. BUILD_DIR and extra CMake flags come
# from the caller; with -DVELK_WITH_SDL=OFF the window packages are left out.
# One line per step: apt's own output goes to $BUILD_DIR/setup-apt.log and is
# shown only when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build}
mkdir -p "$BUILD_DIR"
LOG="$BUILD_DIR/setup-apt.log"

with_sdl=1
for arg in "$@"; do
  [[ "${arg^^}" =~ ^-DVELK_WITH_SDL(:BOOL)?=(OFF|0|NO|N|FALSE)$ ]] && with_sdl=0
done

# Compiler and build tools; XML, images and the font; the test framework.
PACKAGES=(build-essential cmake pkg-config libpugixml-dev libstb-dev fonts-dejavu-core libgtest-dev)
# The window, and the virtual display and window lookup of the window test.
[ "$with_sdl" -eq 0 ] || PACKAGES+=(libsdl2-dev xvfb x11-utils)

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
if ! cmake -S . -B "$BUILD_DIR" "$@" >"$BUILD_DIR/configure.log" 2>&1; then
  cat "$BUILD_DIR/configure.log" >&2
  exit 1
fi
echo "Building $BUILD_DIR"
cmake --build "$BUILD_DIR" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
