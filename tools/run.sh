#!/usr/bin/env bash
# Installs the dependencies (through sudo when not root), then builds everything and runs the
# headless host program as the calling user.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/as-user.sh"
bash "$root/tools/install-deps.sh"
as_user bash "$root/tools/build.sh"
exec "${as_user_prefix[@]}" "$root/build/host/vosk_host" "$@"
