#!/usr/bin/env bash
# Cimbra on a Debian 12 machine.
#   scripts/cimbra.sh run    install what is missing, build, start the program
#   scripts/cimbra.sh test   install what is missing, build, run every test
#   scripts/cimbra.sh deps | build
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${CIMBRA_BUILD_DIR:-$top/build}
jobs=$(nproc 2>/dev/null || echo 2)

paquetes=(
  build-essential cmake pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev
  libxlsxwriter-dev libeigen3-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  zlib1g-dev libpng-dev
  xvfb xauth fonts-liberation fonts-dejavu-core
  poppler-utils unzip
)

. "$top/scripts/paquetes.sh"
deps() { instalar_paquetes "${paquetes[@]}"; }

configure() {
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE="${CIMBRA_BUILD_TYPE:-Release}" "$@" >/dev/null
}

case "${1:-}" in
  deps)  deps ;;
  build) deps; configure; cmake --build "$build" -j "$jobs" ;;
  run)
    deps; configure
    cmake --build "$build" -j "$jobs" --target cimbra
    exec "$build/bin/cimbra"
    ;;
  test)
    deps; configure
    cmake --build "$build" -j "$jobs"
    # A short fuzz run of the picture decoder under AddressSanitizer and UBSan.
    bash "$top/scripts/fuzz.sh" "${CIMBRA_FUZZ_SEGUNDOS:-60}" > "$build/fuzz.log" 2>&1 ||
      { tail -40 "$build/fuzz.log"; echo "La prueba de fuzzing encontró un fallo."; exit 1; }
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 600
    ;;
  *) echo "uso: $0 run|test|deps|build" >&2; exit 2 ;;
esac
