#!/usr/bin/env bash
# Runs every fuzz target of the fuzz preset for a long time (an hour each by default), a few at
# a time, each on its own corpus seeded from the CTest corpus. Targets already done are skipped,
# so a stopped run goes on where it stopped when started again. At the end (and whenever asked
# with --report) it prints the executions, corpus size and crashes of every target.
#
#   tools/fuzz/run_long.sh [--seconds N] [--jobs N] [--report] [TARGET...]
#   nohup tools/fuzz/run_long.sh > build/fuzz/long/run.log 2>&1 &    # in the background
set -uo pipefail
cd "$(dirname "$0")/../.."
seconds=3600
jobs=2
report_only=0
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --report) report_only=1; shift ;;
    -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
build=build/fuzz/fuzz
long=build/fuzz/long
mkdir -p "$long"
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$build"/fuzz_*; do
    [ -x "$program" ] && [ -f "$program" ] && targets+=("$(basename "$program")")
  done
fi
if [ ${#targets[@]} -eq 0 ]; then
  echo "run_long: no fuzz targets in $build; build them first: cmake --preset fuzz && cmake --build --preset fuzz" >&2
  exit 1
fi

run_one() {
  local target="$1"
  local corpus="$long/corpus/$target"
  mkdir -p "$corpus"
  cp -n "$build/corpus/$target"/* "$corpus"/ 2>/dev/null || true
  echo "run_long: $target for ${seconds}s" >&2
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/$target" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$long/crash-$target-" "$corpus" \
    > "$long/$target.log" 2>&1
  echo $? > "$long/$target.done"
}

report() {
  printf '%-28s %12s %8s %8s %s\n' target executions exec/s corpus crashes
  for target in "${targets[@]}"; do
    local log="$long/$target.log"
    local execs rate corpus crashes
    execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" 2>/dev/null | awk '{print $2}' | tail -1)
    rate=$(grep -o 'exec/s: [0-9]*' "$log" 2>/dev/null | tail -1 | awk '{print $2}')
    corpus=$(ls "$long/corpus/$target" 2>/dev/null | wc -l)
    crashes=$(ls "$long" 2>/dev/null | grep -c "^crash-$target-")
    printf '%-28s %12s %8s %8s %s\n' "$target" "${execs:--}" "${rate:--}" "$corpus" "$crashes"
  done
}

if [ "$report_only" -eq 0 ]; then
  running=0
  for target in "${targets[@]}"; do
    [ -f "$long/$target.done" ] && continue
    run_one "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n
      running=$((running - 1))
    fi
  done
  wait
fi
report
