#!/usr/bin/env bash
# Installs the Debian packages listed in tools/debian-packages.txt that are missing. Only installing
# needs root: as another user, the package commands go through sudo.
set -euo pipefail
case "${1-}" in
  -h | --help)
    echo "usage: bash tools/install-deps.sh"
    echo "Installs the Debian packages of tools/debian-packages.txt that are missing (through sudo when not"
    echo "root). It takes no arguments."
    exit 0 ;;
esac
if (($# > 0)); then
  echo "install-deps.sh: takes no arguments, not '$1'" >&2
  exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
pkgs=$(grep -v -E '^\s*(#|$)' "$here/debian-packages.txt" | tr '\n' ' ')
missing=""
for p in $pkgs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  as_root=(env DEBIAN_FRONTEND=noninteractive)
  [ "$(id -u)" = 0 ] || as_root=(sudo "${as_root[@]}")
  "${as_root[@]}" apt-get update
  "${as_root[@]}" apt-get install -y --no-install-recommends $missing
fi
