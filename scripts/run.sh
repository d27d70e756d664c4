#!/usr/bin/env bash
# Installs what is missing, builds, and opens the program on the project's sample game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec build/research-assistant --game-folder "$PWD/sample-game" "$@"
