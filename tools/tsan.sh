#!/usr/bin/env bash
# Builds the threaded parts with ThreadSanitizer into build-tsan/ and runs their tests: the HTTP
# client, the package cache, the session, the download driver and the host program (CI runs it
# after tools/asan.sh); the first race report halts its test, which then fails.
# VOSK_WERROR=ON builds them with warnings as errors (CI does).
set -euo pipefail
case "${1-}" in
  -h | --help)
    echo "usage: bash tools/tsan.sh"
    echo "Builds the threaded parts with ThreadSanitizer into build-tsan/ and runs their tests. It takes no"
    echo "arguments; VOSK_TSAN_BUILD=DIR builds in DIR instead, VOSK_JOBS=N sets the parallel jobs and"
    echo "VOSK_WERROR=ON makes warnings errors."
    exit 0 ;;
esac
if (($# > 0)); then
  echo "tsan.sh: takes no arguments, not '$1'" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${VOSK_TSAN_BUILD:-$root/build-tsan}"
source "$root/tools/jobs.sh"
jobs="$vosk_jobs"
cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOSK_SANITIZE=thread -DVOSK_WERROR="${VOSK_WERROR:-OFF}"
# Set before the build: the content tools it runs (the stand-in maker sets captions with pango)
# are sanitized too and meet the same libraries' own accesses.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tools/sanitizer/tsan.supp"
cmake --build "$out" -j"$jobs" --target test_platform_engine_device test_services_cache test_services \
  test_services_driver test_host vosk_host
status=0
# The cases of the binaries named (those matching the pattern, when one is given), each in its own
# process as in the main suite, VOSK_JOBS at a time: a folder whose test file holds only them.
run() {
  local name="$1" pattern="$2"
  shift 2
  local dir="$out/tsan-$name"
  rm -rf "$dir"
  mkdir -p "$dir"
  for binary in "$@"; do
    echo "include(\"$out/${binary}[1]_include.cmake\")" >>"$dir/CTestTestfile.cmake"
  done
  echo "== $*${pattern:+ (cases matching $pattern)}"
  (cd "$dir" && ctest --output-on-failure -j"$jobs" ${pattern:+-R "$pattern"}) || status=1
}
run http-and-session '^(HttpClientTest\.|Session)' test_platform_engine_device test_services
run cache-driver-host '' test_services_cache test_services_driver test_host
exit $status
