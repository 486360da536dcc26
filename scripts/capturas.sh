#!/usr/bin/env bash
# Screenshots of every registered window and dialog and of both views (geometry, reinforcement)
# of every footing of the sample project, at each screen size, as PNG files:
#   scripts/capturas.sh [folder]          (default: /tmp/cimbra-capturas)
# writes <folder>/1280x800/*.png and <folder>/1920x1080/*.png, and the controls' review sheets in
# <folder>/controles/. Uses the build in $CIMBRA_BUILD_DIR
# (default build/), Qt's offscreen platform (no X server needed) and a fresh temporary data root.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${CIMBRA_BUILD_DIR:-$top/build}
salida=${1:-/tmp/cimbra-capturas}

[ -f "$build/CMakeCache.txt" ] || cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target capturas_cimbra cimbra_datos >/dev/null

mkdir -p "$salida"
for pantalla in 1280x800 1920x1080; do
  rm -rf "${salida:?}/$pantalla"
  datos=$(mktemp -d /tmp/cimbra-capturas-datos-XXXXXX)
  CIMBRA_PANTALLA=$pantalla CIMBRA_DATA=$datos XDG_RUNTIME_DIR=$datos QT_QPA_PLATFORM=offscreen \
    "$build/tests/capturas_cimbra" "$salida" 2> >(grep -v 'propagateSizeHints' >&2) >/dev/null || estado=$?
  rm -rf "$datos"
  [ "${estado:-0}" -eq 0 ] || { echo "capturas: falló en $pantalla" >&2; exit 1; }
  echo "$salida/$pantalla: $(ls "$salida/$pantalla" | wc -l) imágenes"
done

# Every scroll bar of the controls (text box, combo list, vertical and horizontal controls, these
# two also in their gradient and picture looks) and
# every frame look, in every state, at 100 % and 200 %: <folder>/controles/barras_<scale>_<owner>.png
# and <folder>/controles/marcos_<scale>.png; the spin buttons of the number and date boxes and the
# combo's drop button in every look and state: giros_<scale>.png, fechas_<scale>.png, combos_<scale>.png.
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" \
  --target test_controls_picture test_controls_frame test_controls_entradas test_controls_datetime >/dev/null
mkdir -p "$salida/controles"
for escala in 100 200; do
  datos=$(mktemp -d /tmp/cimbra-capturas-datos-XXXXXX)
  export QT_SCALE_FACTOR=$((escala / 100)) CIMBRA_DATA=$datos QT_QPA_PLATFORM=offscreen
  CIMBRA_GALERIA_PIEZAS="$salida/controles/barras_$escala" \
    "$build/tests/test_controls_picture" --gtest_filter='GaleriaPiezasBarra.*' >/dev/null || estado=$?
  CIMBRA_GALERIA="$salida/controles/marcos_$escala.png" \
    "$build/tests/test_controls_frame" --gtest_filter='Galeria.*' >/dev/null || estado=$?
  CIMBRA_GALERIA="$salida/controles/giros_$escala.png" \
    "$build/tests/test_controls_entradas" --gtest_filter='GaleriaEntradas.*' >/dev/null || estado=$?
  CIMBRA_GALERIA_COMBO="$salida/controles/combos_$escala.png" \
    "$build/tests/test_controls_entradas" --gtest_filter='GaleriaCombo.*' >/dev/null || estado=$?
  CIMBRA_GALERIA="$salida/controles/fechas_$escala.png" \
    "$build/tests/test_controls_datetime" --gtest_filter='GaleriaFecha.*' >/dev/null || estado=$?
  unset QT_SCALE_FACTOR CIMBRA_DATA
  rm -rf "$datos"
  [ "${estado:-0}" -eq 0 ] || { echo "capturas: fallaron las hojas de controles al $escala %" >&2; exit 1; }
done
echo "$salida/controles: $(ls "$salida/controles" | wc -l) imágenes"
