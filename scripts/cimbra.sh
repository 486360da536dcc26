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

deps() {
  local faltan=()
  for p in "${paquetes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
  done
  [ ${#faltan[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Instalando: ${faltan[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
}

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
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 600
    ;;
  *) echo "uso: $0 run|test|deps|build" >&2; exit 2 ;;
esac
