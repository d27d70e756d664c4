#!/usr/bin/env bash
# The folders include one way: app -> ui -> platform -> research -> gamedata;
# formats (what results look like to other programs) uses research and
# gamedata only, and the window and the command-line tool may use it; the
# command-line tool uses formats, research and gamedata only. The core
# (gamedata, research) and formats include no Qt header. Prints every include against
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
check gamedata 'research|formats|platform|ui|app|cli'
check research 'formats|platform|ui|app|cli'
check formats 'platform|ui|app|cli'
check platform 'formats|ui|app|cli'
check ui 'app|cli'
check cli 'platform|ui|app'
qt=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]+<Q' gamedata/*.h gamedata/*.cpp research/*.h research/*.cpp \
    formats/*.h formats/*.cpp cli/*.h cli/*.cpp 2>/dev/null)
[[ -z $qt ]] || { echo "$qt"; bad=1; }
if ((bad)); then
  echo "includes against the layer order above" >&2
  exit 1
fi
echo "includes follow the layer order"
