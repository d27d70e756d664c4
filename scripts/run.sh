#!/usr/bin/env bash
# Installs what is missing, builds the window program (only it), and opens it on the project's sample game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target research-assistant
exec build/research-assistant --game-folder "$PWD/sample-game" "$@"
