#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs the headless host program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/install-deps.sh"
bash "$root/tools/build.sh"
exec "$root/build/host/vosk_host" "$@"
