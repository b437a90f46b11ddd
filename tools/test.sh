#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs the whole test suite, both with VOSK_JOBS
# parallel jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/jobs.sh"
bash "$root/tools/install-deps.sh"
bash "$root/tools/build.sh"
cd "$root/build"
ctest --output-on-failure -j"$vosk_jobs"
