#!/usr/bin/env bash
# Installs the dependencies (through sudo when not root), then builds everything and runs the whole
# test suite as the calling user, both with VOSK_JOBS parallel jobs (default: every core). Under CI
# (CI=true) the build has warnings as errors (tools/build.sh), elsewhere warnings stay warnings.
set -euo pipefail
case "${1-}" in
  -h | --help)
    echo "usage: bash tools/test.sh"
    echo "Installs the missing Debian packages (through sudo when not root), builds the project into build/"
    echo "and runs the whole test suite. It takes no arguments; VOSK_JOBS=N sets the parallel jobs, and under"
    echo "CI=true warnings are errors."
    exit 0 ;;
esac
if (($# > 0)); then
  echo "test.sh: takes no arguments, not '$1'" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/jobs.sh"
source "$root/tools/as-user.sh"
bash "$root/tools/install-deps.sh"
as_user bash "$root/tools/build.sh"
cd "$root/build"
as_user ctest --output-on-failure -j"$vosk_jobs"
