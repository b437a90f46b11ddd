#!/usr/bin/env bash
# Builds the threaded parts with ThreadSanitizer into build-tsan/ and runs their tests: the HTTP
# client, the package cache, the session, the download driver and the host program. Run by hand;
# the first race report halts its test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${VOSK_TSAN_BUILD:-$root/build-tsan}"
source "$root/tools/jobs.sh"
jobs="$vosk_jobs"
cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOSK_SANITIZE=thread
cmake --build "$out" -j"$jobs" --target test_platform_engine_device test_services_cache test_services \
  test_services_driver test_host vosk_host
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tools/sanitizer/tsan.supp"
cd "$out"
status=0
run() {
  echo "== $*"
  TZ=Asia/Tokyo "$@" || status=1
}
run ./test_platform_engine_device --gtest_filter='HttpClientTest.*'
run ./test_services_cache
run ./test_services --gtest_filter='Session*'
run ./test_services_driver
run ./test_host
exit $status
