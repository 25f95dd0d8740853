#!/usr/bin/env bash
# Installs what the game needs, builds everything (debug, assertions on) and runs the whole
# test suite without a window: SDL's offscreen video driver and a dummy audio device.
# Everything runs in random order, so a test that leans on what another left behind fails here
# instead of later. The seed is printed; IRONSHIFT_TEST_SEED=N replays a failing order, and
# IRONSHIFT_TEST_JOBS=N runs fewer at once on a shared machine.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
preset=${IRONSHIFT_TEST_PRESET:-debug}
seed=${IRONSHIFT_TEST_SEED:-$((RANDOM % 99999 + 1))}
jobs=${IRONSHIFT_TEST_JOBS:-$(nproc)}
echo "test order seed: $seed (replay with IRONSHIFT_TEST_SEED=$seed $0)"
export GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$seed
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"

# Every case in its own process, the cases in random order.
ctest --preset "$preset" -j "$jobs" --schedule-random

# Every test program whole, its cases shuffled in one process: what one case leaves in the
# process (a static, a cache, a setting) is seen by the next, as ctest's fresh processes never show.
# The long programs (end to end, and the app's bot runs) go as shards side by side, each shuffled the same way.
echo "test programs in one process each, shuffled with seed $seed"
run_shuffled() {
    local program=$1 shards=1 shard
    case "$(basename "$program")" in
        tests_e2e) shards=8 ;;
        tests_app) shards=3 ;;
    esac
    for ((shard = 0; shard < shards; ++shard)); do
        echo "$program $shards $shard"
    done
}
export seed
for program in $(find "build/$preset/tests" -type f -perm -u+x -name 'tests_*' | sort); do run_shuffled "$program"; done |
    xargs -P "$jobs" -n 3 sh -c 'log="$0.shard$2.shuffled.log"
        GTEST_TOTAL_SHARDS=$1 GTEST_SHARD_INDEX=$2 "$0" --gtest_brief=1 >"$log" 2>&1 && exit 0
        echo "FAILED: $0 shard $2/$1 (seed $seed), log in $log"; tail -n 40 "$log"; exit 1'
echo "all test programs passed in shuffled order (seed $seed)"
