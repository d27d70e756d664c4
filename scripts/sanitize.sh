#!/usr/bin/env bash
# Builds the core library, the command-line tool, their tests and the tests'
# own support with AddressSanitizer and UndefinedBehaviorSanitizer (in
# build-asan/) and runs those tests. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-asan -DVRA_BUILD_GUI=OFF -DVRA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
targets=(support_tests core_tests)
[ -n "$(ls tests/cli/*.cpp 2>/dev/null)" ] && targets+=(cli_tests)
cmake --build build-asan -j2 --target "${targets[@]}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd build-asan
ctest --output-on-failure -j2
