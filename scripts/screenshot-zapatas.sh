#!/usr/bin/env bash
# Screenshots of the isolated-footing window on the sample project under a virtual X display:
# its geometry view and its reinforcement view.
#   scripts/screenshot-zapatas.sh [output folder]      (default: <build>/capturas)
# Uses the build in $CIMBRA_BUILD_DIR (default build/), a fresh temporary data root and Xvfb.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${CIMBRA_BUILD_DIR:-$top/build}
salida=${1:-$build/capturas}

[ -f "$build/CMakeCache.txt" ] || cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target captura_zapatas cimbra_datos >/dev/null

datos=$(mktemp -d /tmp/cimbra-zapatas-XXXXXX)
pantalla=:$(( 90 + RANDOM % 100 ))
Xvfb "$pantalla" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$datos"' EXIT
sleep 1

mkdir -p "$salida"
DISPLAY=$pantalla CIMBRA_DATA=$datos QT_QPA_PLATFORM=xcb "$build/tests/captura_zapatas" "$salida"
