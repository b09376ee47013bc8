#!/usr/bin/env bash
# Runs the window timings on a private Xvfb server: bench/run-window-bench.sh BENCH_BINARY
source "$(dirname "$0")/../scripts/x-test-lib.sh"
start_x
"$1"
