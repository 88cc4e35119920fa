#!/bin/sh
# Runs each fuzz target in turn for FUZZ_SECONDS (default 60) on a working
# copy of its corpus under the build folder, so that what the fuzzers
# collect never bloats the repository. The seeds of fuzz/corpus join the
# working copy on every run; what an earlier run found stays in it.
# A finding (crash, sanitizer report, broken invariant) is written to
# BUILD/findings/ and makes the script fail once every target has run.
# Usage: fuzz/run.sh [BUILD]   (default build/fuzz); FUZZ_TARGETS picks targets.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/fuzz}
seconds=${FUZZ_SECONDS:-60}
targets=${FUZZ_TARGETS:-"structure transactions settings dates_amounts records"}
mkdir -p "$build/findings"
failed=""
for t in $targets; do
    work="$build/corpus/$t"
    mkdir -p "$work"
    cp -n "$here/corpus/$t/"* "$work/" 2>/dev/null
    set -- -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
        -artifact_prefix="$build/findings/$t-"
    [ -f "$here/dictionaries/$t.dict" ] && set -- "$@" -dict="$here/dictionaries/$t.dict"
    # Room for a chart of some size, or a hundred postings.
    case $t in
        structure) set -- "$@" -max_len=8192 ;;
        transactions) set -- "$@" -max_len=4601 ;;
    esac
    echo "== fuzz_$t for ${seconds}s on $work"
    "$build/fuzz/fuzz_$t" "$@" "$work" || failed="$failed $t"
done
if [ -n "$failed" ]; then
    echo "Findings in:$failed (see $build/findings)"
    exit 1
fi
echo "No findings."
