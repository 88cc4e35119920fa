#!/bin/sh
# The program's own waits on the full-size books, timed under Xvfb: opening
# them from the list until the main window shows their counts, and the
# journal by date until its first rows are painted. Builds the harness in
# Release under build/bench (with the benchmarks) and prints the medians.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD:-$ROOT/build/bench}
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=ON >/dev/null
cmake --build "$BUILD" --target velmora_gui_timing >&2
xvfb-run -a -s "-screen 0 1280x800x24" "$BUILD/bench/velmora_gui_timing" 2>/dev/null
