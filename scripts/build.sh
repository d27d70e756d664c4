#!/usr/bin/env bash
# Configures and builds the program, the command-line tool, the tests and the benchmarks in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# VRA_WARNINGS_AS_ERRORS=ON in the environment makes every warning an error (CI).
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVRA_WARNINGS_AS_ERRORS="${VRA_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
