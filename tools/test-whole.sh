#!/usr/bin/env bash
# Runs every test binary of build/ whole, in one process each and in shuffled order (ctest runs one
# case per process, which hides what one case leaves behind for the next), VOSK_JOBS binaries at a
# time. Each binary's output goes to build/whole/NAME.log; a failing one is printed with its seed
# (gtest's "Randomizing tests' orders with a seed of N": rerun with --gtest_random_seed=N); the
# last lines count the binaries and the cases they ran.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
case "${1-}" in
  -h | --help)
    echo "usage: bash tools/test-whole.sh"
    echo "Runs every test binary of build/ whole and shuffled, one process each, with logs in build/whole/."
    echo "It takes no arguments; VOSK_JOBS=N sets how many binaries run at a time."
    exit 0 ;;
esac
if [ "$#" -gt 0 ]; then
  echo "test-whole.sh: takes no arguments, not '$1'" >&2
  exit 2
fi
source "$root/tools/jobs.sh"
build="$root/build"
binaries=()
for f in "$build"/test_*; do
  [ -f "$f" ] && [ -x "$f" ] && binaries+=("$(basename "$f")")
done
if [ "${#binaries[@]}" = 0 ]; then
  echo "test-whole.sh: no test binary in $build (build first: bash tools/build.sh)" >&2
  exit 1
fi
out="$build/whole"
rm -rf "$out"
mkdir -p "$out"
cd "$build"
printf '%s\n' "${binaries[@]}" | xargs -P "$vosk_jobs" -I{} bash -c \
  'TZ=Asia/Tokyo ./"$1" --gtest_shuffle >"$2/$1.log" 2>&1; echo $? >"$2/$1.rc"' _ {} "$out"
passed=0
failed=0
for b in "${binaries[@]}"; do
  if [ "$(cat "$out/$b.rc")" = 0 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "--- $b failed run whole (exit $(cat "$out/$b.rc")): $out/$b.log"
    grep -E "Randomizing tests' orders|^\[  FAILED  \] [^0-9]" "$out/$b.log" | sort -u || true
  fi
done
echo "whole: $passed passed, $failed failed"
# The cases as ctest counts them (one each, skipped ones among them): gtest's own "PASSED" line
# leaves the skipped ones out.
ran=$(cat "$out"/*.log | sed -n 's/^\[==========\] \([0-9]*\) tests\{0,1\} from .* ran\..*/\1/p' | awk '{n += $1} END {print n + 0}')
skipped=$(cat "$out"/*.log | sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\{0,1\}, listed below:.*/\1/p' | awk '{n += $1} END {print n + 0}')
echo "cases: $ran ran, $skipped of them skipped"
[ "$failed" = 0 ]
