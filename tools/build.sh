#!/usr/bin/env bash
# Configures and builds the project into build/ (Release with debug info), with VOSK_JOBS parallel
# jobs (default: every core). Under CI (CI=true, which CI's environment and .ci/run set) warnings are
# errors; anywhere else they stay warnings, set so each time, since build/ keeps what it was given.
set -euo pipefail
case "${1-}" in
  -h | --help)
    echo "usage: bash tools/build.sh"
    echo "Configures and builds the project into build/. It takes no arguments; VOSK_JOBS=N sets the"
    echo "parallel jobs, and under CI=true warnings are errors."
    exit 0 ;;
esac
if (($# > 0)); then
  echo "build.sh: takes no arguments, not '$1'" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/jobs.sh"
werror=OFF
if [ "${CI:-}" = true ]; then
  werror=ON
fi
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOSK_WERROR="$werror"
cmake --build "$root/build" -j"$vosk_jobs"
