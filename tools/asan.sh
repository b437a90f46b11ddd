#!/usr/bin/env bash
# Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and
# runs the whole test suite there; the first report halts its test, which then fails.
# VOSK_WERROR=ON builds every target with warnings as errors (CI does).
set -euo pipefail
case "${1-}" in
  -h | --help)
    echo "usage: bash tools/asan.sh"
    echo "Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs"
    echo "the whole test suite there. It takes no arguments; VOSK_ASAN_BUILD=DIR builds in DIR instead,"
    echo "VOSK_JOBS=N sets the parallel jobs and VOSK_WERROR=ON makes warnings errors."
    exit 0 ;;
esac
if (($# > 0)); then
  echo "asan.sh: takes no arguments, not '$1'" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${VOSK_ASAN_BUILD:-$root/build-asan}"
source "$root/tools/jobs.sh"
jobs="$vosk_jobs"
cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOSK_SANITIZE=address,undefined \
  -DVOSK_WERROR="${VOSK_WERROR:-OFF}"
# Set before the build: the content tools it runs (the stand-in maker sets captions with pango)
# are sanitized too and meet the same libraries' own leaks.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/tools/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cmake --build "$out" -j"$jobs"
cd "$out"
ctest --output-on-failure -j"$jobs"
