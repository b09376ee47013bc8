#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the window timings on a private Xvfb server: bench/run-window-bench.sh BENCH_BINARY
source "$(dirname "$0")/../scripts/x-test-lib.sh"
start_x
"$1"
