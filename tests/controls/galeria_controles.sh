#!/bin/sh
# Renders every look of the frame, panel and option button (each look in its states) into one
# PNG for review: tests/controls/galeria_controles.sh [build folder] [output.png]
set -e
build="${1:-build}"
salida="${2:-galeria_controles.png}"
case "$salida" in /*) ;; *) salida="$(pwd)/$salida" ;; esac
datos="$(mktemp -d)"
trap 'rm -rf "$datos"' EXIT
QT_QPA_PLATFORM=offscreen CIMBRA_DATA="$datos" CIMBRA_GALERIA="$salida" \
  "$build/tests/test_controls_frame" --gtest_filter='Galeria.*'
echo "$salida"
