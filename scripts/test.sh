#!/usr/bin/env bash
# Installs what the game needs, builds everything (debug, assertions on) and runs the whole
# test suite without a window: SDL's offscreen video driver and a dummy audio device.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
preset=${IRONSHIFT_TEST_PRESET:-debug}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
