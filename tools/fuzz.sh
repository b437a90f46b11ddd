#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, with AddressSanitizer and UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs each for SECONDS (default 60), all at once; prints per target the
# executions, the coverage reached and the findings. Fails when a target finds something.
# Each run starts from the target's seeds in tests/fuzz/corpus/<target>/ and works in a scratch
# copy; findings land in build-fuzz/findings/<target>/. VOSK_FUZZ_ONLY="a_fuzz b_fuzz" runs only those;
# VOSK_WERROR=ON builds with warnings as errors (CI does). Before the runs clang also checks, without
# building them, the sources the fuzz targets do not need (tests, tools, host program, benchmarks), with
# the build's own flags: a warning there fails as one in the libraries does. VOSK_FUZZ_ONLY skips that.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
case "${1-}" in
  -h | --help)
    echo "usage: bash tools/fuzz.sh [SECONDS]"
    echo "Builds the fuzz targets (clang) into build-fuzz/ and runs each for SECONDS, a whole number, 1 or"
    echo "more (default 60); fails when a target finds something. VOSK_FUZZ_ONLY='a_fuzz b_fuzz' runs only"
    echo "those, VOSK_FUZZ_BUILD=DIR builds in DIR instead, VOSK_JOBS=N sets the parallel jobs and"
    echo "VOSK_WERROR=ON makes warnings errors."
    exit 0 ;;
esac
if (($# > 1)); then
  echo "fuzz.sh: takes one argument, SECONDS, not $#" >&2
  exit 2
fi
seconds="${1-60}"
# libFuzzer would read "abc" as 0, no time limit at all, and "1.5" as 1.
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz.sh: SECONDS must be a whole number of seconds, 1 or more, not '$seconds'" >&2
  exit 2
fi
out="${VOSK_FUZZ_BUILD:-$root/build-fuzz}"
source "$root/tools/jobs.sh"
jobs="$vosk_jobs"
CC=clang CXX=clang++ cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOSK_FUZZ=ON \
  -DVOSK_SANITIZE=address,undefined -DVOSK_WERROR="${VOSK_WERROR:-OFF}" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
only="${VOSK_FUZZ_ONLY:-}"
if [ -n "$only" ]; then
  cmake --build "$out" -j"$jobs" --target $only
else
  cmake --build "$out" -j"$jobs" --target fuzz_targets
  # Every other translation unit (outside the folders the fuzz targets' libraries are built from),
  # compiled with -fsyntax-only: the front end and its warnings, no code. The list holds each unit's
  # folder and command, one line each.
  built="^$root/(platform|services|model|controller|Classes|app|debug|tests/fuzz)/"
  awk -v built="$built" '
    function value(line) { sub(/^ *"[a-z]+": "/, "", line); sub(/",?$/, "", line); return line }
    /^ *"directory": / { dir = value($0) }
    /^ *"command": / { cmd = value($0) }
    /^ *"file": / { if (value($0) !~ built) print dir "\n" cmd }
  ' "$out/compile_commands.json" | sed 's/\\\(.\)/\1/g' >"$out/syntax-check.list"
  echo "fuzz.sh: clang checks the $(($(wc -l <"$out/syntax-check.list") / 2)) sources the fuzz targets do not build"
  if ! xargs -a "$out/syntax-check.list" -d '\n' -n 2 -P "$jobs" \
       bash -c 'cd "$1" && eval "$2 -fsyntax-only"' check; then
    echo "fuzz.sh: clang rejected some of the sources above" >&2
    exit 1
  fi
fi
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/tools/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
rm -rf "$out/fuzz-runs" "$out/findings"
mkdir -p "$out/fuzz-runs" "$out/findings"
targets=()
for src in "$root"/tests/fuzz/*_fuzz.cpp; do
  name="$(basename "$src" .cpp)"
  [ -n "$only" ] && [[ " $only " != *" $name "* ]] && continue
  targets+=("$name")
  work="$out/fuzz-runs/$name"
  mkdir -p "$work/corpus" "$out/findings/$name"
  [ -d "$root/tests/fuzz/corpus/$name" ] && cp -r "$root/tests/fuzz/corpus/$name/." "$work/corpus/"
  dict=()
  [ -f "$root/tests/fuzz/$name.dict" ] && dict=(-dict="$root/tests/fuzz/$name.dict")
  (cd "$work" && rc=0 && "$out/tests/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
     -max_len=65536 -print_final_stats=1 -artifact_prefix="$out/findings/$name/" ${dict[@]+"${dict[@]}"} corpus \
     >"$work/log" 2>&1 || rc=$?; echo "$rc" >"$work/status") &
done
wait
status=0
printf '%-22s %12s %8s %8s %s\n' target executions cov features findings
for name in "${targets[@]}"; do
  work="$out/fuzz-runs/$name"
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' || true)
  cov=$(grep -o 'cov: [0-9]*' "$work/log" | tail -1 | grep -o '[0-9]*' || true)
  ft=$(grep -o 'ft: [0-9]*' "$work/log" | tail -1 | grep -o '[0-9]*' || true)
  found=$(find "$out/findings/$name" -type f | wc -l)
  rc=$(cat "$work/status")
  printf '%-22s %12s %8s %8s %s\n' "$name" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$found"
  if [ "$rc" != 0 ] || [ "$found" != 0 ]; then
    status=1
    echo "--- $name (exit $rc): $work/log"
    grep -E 'ERROR|SUMMARY|Test unit written' "$work/log" | head -5 || true
  fi
done
exit $status
