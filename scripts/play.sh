#!/usr/bin/env bash
# Sets up, builds the game (not the tests) and starts it in a window.
# Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --game
exec ./build/velkandrost "$@"
