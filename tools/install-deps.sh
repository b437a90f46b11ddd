#!/usr/bin/env bash
# Installs the Debian packages listed in tools/debian-packages.txt (run as root).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
pkgs=$(grep -v -E '^\s*(#|$)' "$here/debian-packages.txt" | tr '\n' ' ')
missing=""
for p in $pkgs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends $missing
fi
