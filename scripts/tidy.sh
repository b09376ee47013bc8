#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Syrokot developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs clang-tidy with the tree's .clang-tidy over the game's own code: every folder of the tree
# with C++ sources but the tests, the benchmarks and the fuzzer, so that a folder added to the tree
# is checked too, with the headers of those folders (never Qt's or the system's, nor what
# the build generates). Exits non-zero on any finding. The compile database comes from the preset
# tidy (build-tidy/), configured only: clang-tidy reads no generated file but the configured
# headers, so nothing is built.
#   scripts/tidy.sh [folder or file ...]  only those (named from the top of the tree), for a quick
#                                        look at what changed
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

command -v run-clang-tidy >/dev/null || { echo "tidy: run-clang-tidy is missing (package clang-tidy)" >&2; exit 2; }

start=$(date +%s)
mapfile -t folders < <(git ls-files '*.cpp' '*.h' | sed -n 's|^\([^/]*\)/.*|\1|p' | sort -u |
    grep -v -x -e tests -e bench -e fuzz)
[ ${#folders[@]} -gt 0 ] || { echo "tidy: git lists no sources here (it needs a git checkout)" >&2; exit 2; }
if [ $# -gt 0 ]; then
    checked=("$@")
else
    checked=("${folders[@]}")
fi

# A regular expression of the absolute paths under the folders or files given.
quote() { printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g'; }
under() {
    local names=() name
    for name in "$@"; do names+=("$(quote "${name%/}")"); done
    printf '^%s/(%s)' "$(quote "$root")" "$(IFS='|' && echo "${names[*]}")"
}

cmake --preset tidy >/dev/null
log=build-tidy/tidy.log
status=0
run-clang-tidy -quiet -p build-tidy -j "$(nproc)" -header-filter="$(under "${folders[@]}")/" \
    "$(under "${checked[@]}")(/|$)" >"$log" 2>&1 || status=$?

# run-clang-tidy logs the command of every source it checks; no command, nothing was checked.
files=$(grep -c '^clang-tidy' "$log" || true)
if [ "$files" -eq 0 ]; then
    echo "tidy: no source that the build compiles is in ${checked[*]}" >&2
    exit 2
fi
# The findings alone, without the colours, the commands and clang-tidy's count of what it
# suppressed in headers of others.
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -v -e '^clang-tidy' -e '^[0-9]* warnings\? generated\.$' || true)
seconds=$(($(date +%s) - start))
if [ "$status" -ne 0 ] || [ -n "$findings" ]; then
    printf '%s\n' "$findings" >&2
    echo "tidy: FOUND what is above in ${checked[*]} ($seconds s; clang-tidy status $status, log $log)" >&2
    exit 1
fi
echo "tidy: $files sources of ${checked[*]}: no findings ($seconds s)"
