#!/bin/sh
# Renders every look of the controls (each look in its states) into PNG sheets for review:
# tests/controls/galeria_controles.sh [build folder] [output.png]
# The frame, panel and option button go to output.png; the number boxes to output_entradas.png;
# the text boxes and their scroll bar to output_textos.png.
set -e
build="${1:-build}"
salida="${2:-galeria_controles.png}"
case "$salida" in /*) ;; *) salida="$(pwd)/$salida" ;; esac
base="${salida%.png}"
datos="$(mktemp -d)"
trap 'rm -rf "$datos"' EXIT
QT_QPA_PLATFORM=offscreen CIMBRA_DATA="$datos" CIMBRA_GALERIA="$salida" \
  "$build/tests/test_controls_frame" --gtest_filter='Galeria.*'
QT_QPA_PLATFORM=offscreen CIMBRA_DATA="$datos" CIMBRA_GALERIA="${base}_entradas.png" \
  "$build/tests/test_controls_entradas" --gtest_filter='GaleriaEntradas.*'
QT_QPA_PLATFORM=offscreen CIMBRA_DATA="$datos" CIMBRA_GALERIA="${base}_textos.png" \
  "$build/tests/test_controls_textbox" --gtest_filter='GaleriaTextos.*'
echo "$salida" "${base}_entradas.png" "${base}_textos.png"
