#!/usr/bin/env bash
# Screenshot of the main window under a virtual X display of 1280x800.
#   scripts/screenshot-main.sh [output.png]
# Uses the build in $CIMBRA_BUILD_DIR (default build/), a fresh temporary data root, Xvfb and
# ImageMagick's import. The program is started, left 5 seconds to pass the splash, shot and ended.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${CIMBRA_BUILD_DIR:-$top/build}
salida=${1:-$top/screenshot-main.png}
programa=$build/bin/cimbra

if [ ! -x "$programa" ]; then
  cmake -S "$top" -B "$build" >/dev/null
  cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target cimbra
fi

datos=$(mktemp -d /tmp/cimbra-captura-XXXXXX)
pantalla=:$(( 90 + RANDOM % 100 ))
Xvfb "$pantalla" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$cimbra" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$datos"' EXIT
sleep 1

DISPLAY=$pantalla CIMBRA_DATA=$datos QT_QPA_PLATFORM=xcb "$programa" >/dev/null 2>&1 &
cimbra=$!
sleep "${CIMBRA_ESPERA:-5}"
DISPLAY=$pantalla import -window root "$salida"
echo "$salida"
