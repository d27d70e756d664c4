#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS seconds, one after
# the other, printing the executions and whatever was found.
#   fuzz/run-fuzzers.sh SECONDS [TARGET...]
# Corpora grow in build-fuzz/corpus/TARGET (seeded from sample-game/), findings
# land in build-fuzz/findings/TARGET/. Exit status 1 when anything was found.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:?usage: fuzz/run-fuzzers.sh SECONDS [TARGET...]}"
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_localisation fuzz_techs fuzz_countries_teams fuzz_constants fuzz_startdate fuzz_settings_store)

cxx="${FUZZ_CXX:-clang++-14}"
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
cmake --build build-fuzz -j2 --target "${targets[@]}" >/dev/null

game=sample-game
sep=$'\n@@FILE@@\n'
# join FILE...: the files' contents separated by the fuzz targets' separator.
join() {
  local first=1
  for f in "$@"; do
    [ $first -eq 1 ] || printf '%s' "$sep"
    first=0
    cat "$f"
  done
}
seed() {  # seed TARGET: writes the target's seed inputs into build-fuzz/seeds/TARGET
  local dir="build-fuzz/seeds/$1"
  rm -rf "$dir"
  mkdir -p "$dir"
  case "$1" in
    fuzz_localisation)
      for f in "$game"/config/*.csv; do cp "$f" "$dir/"; done ;;
    fuzz_techs)
      for f in "$game"/db/tech/*.txt; do join "$game/config/tech_names.csv" "$f" >"$dir/$(basename "$f")"; done
      join "$game/config/tech_names.csv" "$game"/db/tech/armor_tech.txt "$game"/db/tech/infantry_tech.txt >"$dir/two-files" ;;
    fuzz_countries_teams)
      for f in "$game"/db/tech/teams/*.csv; do
        join "$game/config/world.csv" "$game/db/country.csv" "$f" >"$dir/$(basename "$f")"
      done ;;
    fuzz_constants)
      join "$game/settings.cfg" "$game/db/misc.txt" "$game/db/difficulty.csv" >"$dir/sample" ;;
    fuzz_startdate)
      for f in "$game"/scenarios/*.eug "$game"/scenarios/save\ games/*.eug; do
        join "$game/config/text.csv" "$f" >"$dir/$(basename "$f" .eug)"
      done ;;
    fuzz_settings_store)
      printf '[Software]\nKorvenne\\Valdmark%%202\\Research%%20Assistant\\Country=ENG\nKorvenne\\Valdmark%%202\\Research%%20Assistant\\Category=3\nKorvenne\\Valdmark%%202\\path=/games/Valdmark 2\n' >"$dir/settings.ini"
      printf '[General]\nx=@StringList(a, b)\ny=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x12)\n[Software]\nKorvenne\\\\Valdmark%%202\\\\path="quoted; text"\n' >"$dir/typed.ini" ;;
  esac
}

found=0
summary=()
for t in "${targets[@]}"; do
  seed "$t"
  corpus="build-fuzz/corpus/$t"
  findings="build-fuzz/findings/$t"
  mkdir -p "$corpus" "$findings"
  log="build-fuzz/$t.log"
  echo "== $t: ${seconds}s"
  status=0
  "build-fuzz/$t" "$corpus" "build-fuzz/seeds/$t" -dict=fuzz/readers.dict \
      -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  artefacts=$(find "$findings" -type f | wc -l)
  line="$t: $execs executions, exit $status, $artefacts finding(s) in $findings"
  echo "$line"
  summary+=("$line")
  if [ "$status" -ne 0 ] || [ "$artefacts" -gt 0 ]; then
    found=1
    grep -E 'ERROR|SUMMARY|runtime error|deadly signal|timeout' "$log" | head -5 || true
  fi
done
echo "== summary"
printf '%s\n' "${summary[@]}"
exit $found
