#!/bin/sh
# Renders every look of the controls (each look in its states) into PNG sheets for review:
# tests/controls/galeria_controles.sh [build folder] [output.png]
# The frame, panel and option button go to output.png; the number boxes to output_entradas.png;
# the text boxes and their scroll bar to output_textos.png; the combo boxes to output_combos.png and
# the date boxes to output_fechas.png; the option button's picture page to output_pagina_png.png;
# every scroll bar in every look and state (the scroll-bar controls' gradient and picture looks
# among them) to output_piezas_<owner>.png.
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
QT_QPA_PLATFORM=offscreen CIMBRA_DATA="$datos" CIMBRA_GALERIA_COMBO="${base}_combos.png" \
  "$build/tests/test_controls_entradas" --gtest_filter='GaleriaCombo.*'
QT_QPA_PLATFORM=offscreen CIMBRA_DATA="$datos" CIMBRA_GALERIA="${base}_fechas.png" \
  "$build/tests/test_controls_datetime" --gtest_filter='GaleriaFecha.*'
QT_QPA_PLATFORM=offscreen CIMBRA_DATA="$datos" CIMBRA_GALERIA="${base}_barras.png" CIMBRA_GALERIA_IMAGEN="${base}_imagen.png" \
  "$build/tests/test_controls_picture" --gtest_filter='GaleriaBarras.*'
QT_QPA_PLATFORM=offscreen CIMBRA_DATA="$datos" CIMBRA_GALERIA_PIEZAS="${base}_piezas" \
  "$build/tests/test_controls_picture" --gtest_filter='GaleriaPiezasBarra.*'
QT_QPA_PLATFORM=offscreen CIMBRA_DATA="$datos" CIMBRA_GALERIA_PAGINA="${base}_pagina_png.png" \
  "$build/tests/test_controls_option" --gtest_filter='GaleriaPagina.*'
echo "$salida" "${base}_pagina_png.png" "${base}_entradas.png" "${base}_textos.png" "${base}_barras.png" "${base}_imagen.png" "${base}_combos.png" "${base}_fechas.png" "${base}_piezas_"*.png
