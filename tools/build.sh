#!/usr/bin/env bash
# Configures and builds the project into build/ (Release with debug info), with VOSK_JOBS parallel
# jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/jobs.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j"$vosk_jobs"
