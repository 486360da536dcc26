#!/usr/bin/env bash
# Renders the pages of the report templates to PNG, to look at them as a reader would: the
# isolated-footing templates from the test fixture's working database, every report a registered
# report viewer fills from the sample project ("Ventana-<name>-<page>.png"), and the result and
# drawing reports of every registered design window ("Resultados-…", "Graficos-…").
#   scripts/render-reports.sh [output folder] [footings]     (default: build/report-pages, 3)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${CIMBRA_BUILD_DIR:-$top/build}
salida=${1:-$build/report-pages}
zapatas=${2:-3}
command -v pdftoppm >/dev/null || { echo "falta pdftoppm (poppler-utils)" >&2; exit 1; }
[ -f "$build/CMakeCache.txt" ] || cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target reportes_muestra cimbra_datos >/dev/null
mkdir -p "$salida"
rm -f "$salida"/*.png
QT_QPA_PLATFORM=offscreen "$build/tests/reportes_muestra" "$salida" "$zapatas" >/dev/null
for pdf in "$salida"/*.pdf; do
  pdftoppm -png -r 110 "$pdf" "${pdf%.pdf}"
done
ls "$salida"/*.png
