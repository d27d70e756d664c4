#!/usr/bin/env bash
# The folders include one way: app -> ui -> platform -> research -> gamedata,
# and the command-line tool uses research and gamedata only. The core
# (gamedata, research) includes no Qt header. Prints every include against
# that order and fails when there is one.
set -uo pipefail
root=${1:?usage: check_layers.sh SOURCE_ROOT}
cd "$root" || exit 2
bad=0
check() {  # folder, pattern of project folders it may not include
  local folder=$1 forbidden=$2
  local hits
  hits=$(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]+\"($forbidden)/" "$folder"/*.h "$folder"/*.cpp 2>/dev/null)
  if [[ -n $hits ]]; then
    echo "$hits"
    bad=1
  fi
}
check gamedata 'research|platform|ui|app|cli'
check research 'platform|ui|app|cli'
check platform 'ui|app|cli'
# The window's schedule export writes the tool's JSON format: its one header
# there is allowed, nothing else of the tool.
check ui 'app'
hits=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"cli/' ui/*.h ui/*.cpp | grep -v '"cli/schedule_json.h"')
[[ -z $hits ]] || { echo "$hits"; bad=1; }
check cli 'platform|ui|app'
qt=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]+<Q' gamedata/*.h gamedata/*.cpp research/*.h research/*.cpp cli/*.h cli/*.cpp)
[[ -z $qt ]] || { echo "$qt"; bad=1; }
if ((bad)); then
  echo "includes against the layer order above" >&2
  exit 1
fi
echo "includes follow the layer order"
