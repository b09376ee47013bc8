#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fuzzes the game's core for a bounded time: builds fuzz/ with clang's libFuzzer and the address
# and undefined-behaviour sanitizers, then runs it on a copy of fuzz/corpus (the committed seeds
# are never written to). Exits non-zero on any finding: a crash, a broken check, a sanitizer
# report, a leak, a timeout or running out of memory; the input is kept in the build folder.
#   scripts/fuzz.sh [build folder, default build-fuzz] [seconds, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-fuzz}
seconds=${2:-60}
case $seconds in
'' | *[!0-9]* | 0) echo "fuzz: the time must be a whole number of seconds above 0, not '$seconds'" >&2; exit 2 ;;
esac
command -v clang++ >/dev/null || { echo "fuzz: clang++ is missing (packages clang, libclang-rt-14-dev)" >&2; exit 2; }

cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DSYROKOT_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target word-list-fuzzer

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
cp fuzz/corpus/* "$work/corpus/"
findings=$build/findings  # the inputs of this run's findings only
rm -rf "$findings"
mkdir -p "$findings"
log=$build/fuzz.log

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
"$build/word-list-fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -dict=fuzz/words.dict -print_final_stats=1 -artifact_prefix="$findings/" "$work/corpus" >"$log" 2>&1 || status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -n 1)
coverage=$(grep -o 'cov: [0-9]* ft: [0-9]* corp: [0-9]*' "$log" | tail -n 1 || true)
if [ "$status" -ne 0 ]; then
    # The report from its first line on, and each kept input as a C string.
    awk '/^==[0-9]+==|runtime error|^word-list fuzzer:|^ERROR: libFuzzer|ALARM: working on the last Unit/ { on = 1 } on' \
        "$log" | head -n 120 >&2
    for input in "$findings"/*; do
        [ -f "$input" ] || continue
        printf 'fuzz: input %s = "%s"\n' "$input" "$(od -An -v -tx1 "$input" | tr -d ' \n' | sed 's/../\\x&/g')" >&2
    done
    echo "fuzz: FOUND a fault after ${runs:-?} runs (libFuzzer status $status; log $log;" \
        "run $build/word-list-fuzzer on an input of $findings to see it again)" >&2
    exit 1
fi
echo "fuzz: ${runs:-?} runs in $seconds s (${speed:-?}/s), ${coverage:-no coverage}, peak ${rss:-?} MB: no findings"
