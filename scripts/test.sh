#!/usr/bin/env bash
# Installs what the game needs, builds everything (debug, assertions on) and runs the whole
# test suite without a window: SDL's offscreen video driver and a dummy audio device.
# Everything runs in random order, so a test that leans on what another left behind fails here
# instead of later. The seed is printed; IRONSHIFT_TEST_SEED=N replays a failing order.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
preset=${IRONSHIFT_TEST_PRESET:-debug}
seed=${IRONSHIFT_TEST_SEED:-$((RANDOM % 99999 + 1))}
echo "test order seed: $seed (replay with IRONSHIFT_TEST_SEED=$seed $0)"
export GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$seed
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"

# Every case in its own process, the cases in random order.
ctest --preset "$preset" -j "$(nproc)" --schedule-random

# Every test program whole, its cases shuffled in one process: what one case leaves in the
# process (a static, a cache, a setting) is seen by the next, as ctest's fresh processes never show.
echo "test programs in one process each, shuffled with seed $seed"
find "build/$preset/tests" -type f -perm -u+x -name 'tests_*' | sort |
    xargs -P "$(nproc)" -I{} sh -c '"$1" --gtest_brief=1 >"$1.shuffled.log" 2>&1 || { echo "FAILED: $1 (seed '"$seed"'), log in $1.shuffled.log"; tail -n 40 "$1.shuffled.log"; exit 1; }' _ {}
echo "all test programs passed in shuffled order (seed $seed)"
