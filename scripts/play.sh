#!/usr/bin/env bash
# Installs what the game needs, builds it in release mode and launches it. Extra arguments go
# to the game (for example --fullscreen, --size 1920x1080, --headless --frames 600).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target ironshift
exec ./build/release/app/ironshift "$@"
