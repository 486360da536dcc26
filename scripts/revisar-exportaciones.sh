#!/usr/bin/env bash
# Writes every export of the sample project (reports as PDF, workbook, RTF and HTML; the
# isolated-footing window's workbook; a result grid as workbook, HTML and XML; a drawing as JPEG)
# and converts them with LibreOffice headless to PDF, and every PDF to PNG pages, to look at them
# as a user of other programs would.
#   scripts/revisar-exportaciones.sh [output folder] [footings]   (default: build/exportaciones, 3)
# LibreOffice is installed on demand (Debian packages libreoffice-calc, libreoffice-writer); it is
# not part of the program's own packages.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${CIMBRA_BUILD_DIR:-$top/build}
salida=${1:-$build/exportaciones}
zapatas=${2:-3}

if ! command -v soffice >/dev/null; then
  echo "Instalando LibreOffice (calc, writer) para convertir las exportaciones..."
  if [ "$(id -u)" -eq 0 ]; then sudo=; else sudo=sudo; fi
  $sudo apt-get install -y --no-install-recommends libreoffice-calc libreoffice-writer
fi
for programa in pdftoppm soffice; do
  command -v "$programa" >/dev/null || { echo "falta $programa" >&2; exit 1; }
done

[ -f "$build/CMakeCache.txt" ] || cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target reportes_muestra cimbra_datos >/dev/null
mkdir -p "$salida"
rm -rf "${salida:?}"/*
QT_QPA_PLATFORM=offscreen "$build/tests/reportes_muestra" "$salida" "$zapatas" todas >/dev/null

# One folder per kind of file, so that Reporte.xlsx and Reporte.rtf do not meet as Reporte.pdf.
perfil=$(mktemp -d)
trap 'rm -rf "$perfil"' EXIT
for archivo in "$salida"/*.xlsx "$salida"/*.rtf "$salida"/*.htm "$salida"/*.xml; do
  [ -e "$archivo" ] || continue
  tipo=${archivo##*.}
  mkdir -p "$salida/$tipo"
  filtro=pdf
  [ "$tipo" = xml ] && filtro=pdf:writer_pdf_Export  # the XML opens as text
  soffice -env:UserInstallation="file://$perfil" --headless --convert-to "$filtro" --outdir "$salida/$tipo" \
    "$archivo" >/dev/null 2>&1 || echo "LibreOffice no pudo convertir $archivo" >&2
done
mkdir -p "$salida/pdf" "$salida/jpg"
mv "$salida"/*.pdf "$salida/pdf/"
cp "$salida"/*.jpg "$salida/jpg/" 2>/dev/null || true
for pdf in "$salida"/*/*.pdf; do
  pdftoppm -png -r 80 "$pdf" "${pdf%.pdf}"
done
ls "$salida"/*/*.png "$salida"/jpg/*.jpg
