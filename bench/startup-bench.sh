#!/usr/bin/env bash
# Start-up benchmark: times the program started offscreen with --screenshot
# on the full-size generated game folder against a bare Qt window that only
# shows an empty window of the same size and saves the same screenshot.
#   bench/startup-bench.sh [RUNS]     (default 15 runs of each)
# Prints the median wall time and median peak memory of both and their ratios
# (targets: at most 1.5 each).
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-15}"
build="${BUILD_DIR:-build}"

cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j2 --target research-assistant bare-window make-bench-game >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/bench/make-bench-game" "$work/game" >/dev/null
mkdir -p "$work/config/valdmark2-research-assistant"
# Choices as a player would have them: a category shown, a country chosen.
printf '[Software]\nKorvenne\\Valdmark%%202\\Research%%20Assistant\\Category=2\nKorvenne\\Valdmark%%202\\Research%%20Assistant\\Country=AAE\n' \
  >"$work/config/valdmark2-research-assistant/settings.ini"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config"

# measure NAME COMMAND...: one line "wall_ms peak_kb" per run into $work/NAME
# (the wall time is taken around /usr/bin/time, whose own is only 10 ms fine).
measure() {
  local name="$1"
  shift
  "$@" >/dev/null 2>&1  # once to warm the page cache
  : >"$work/$name"
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$work/$name.one" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $(cat "$work/$name.one")" >>"$work/$name"
  done
}

# Alternate the two programs so that a busy moment on the machine hits both.
measure bare "$build/bench/startup/bare-window" --screenshot "$work/bare.png"
measure program "$build/research-assistant" --game-folder "$work/game" --screenshot "$work/program.png"
measure bare2 "$build/bench/startup/bare-window" --screenshot "$work/bare.png"
cat "$work/bare2" >>"$work/bare"

python3 - "$work/bare" "$work/program" <<'PY'
import statistics, sys
def load(path):
    rows = [line.split() for line in open(path) if line.strip()]
    return [int(r[0]) / 1000 for r in rows], [int(r[1]) / 1024 for r in rows]
bare_t, bare_m = load(sys.argv[1])
prog_t, prog_m = load(sys.argv[2])
for name, t, m in (("bare window", bare_t, bare_m), ("research-assistant", prog_t, prog_m)):
    print(f"{name:20s} median wall {statistics.median(t):7.1f} ms   median peak memory {statistics.median(m):7.1f} MB   ({len(t)} runs)")
print(f"ratio (program / bare): wall {statistics.median(prog_t) / statistics.median(bare_t):.2f}, "
      f"peak memory {statistics.median(prog_m) / statistics.median(bare_m):.2f} (targets: at most 1.5)")
PY
