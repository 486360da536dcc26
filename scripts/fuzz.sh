#!/usr/bin/env bash
# Short fuzz run of the control libraries' PNG decoder (libFuzzer, AddressSanitizer
# and UBSan), apart from the CMake build so that the normal build needs no clang.
#   scripts/fuzz.sh [seconds]      default 60; exits non-zero when an input crashes
# The target is built in $CIMBRA_FUZZ_DIR (default build-fuzz/); new inputs found
# go to its corpus/ folder, a crashing input to its crash-* files. The seed corpus
# in fuzz/corpus is only read.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${CIMBRA_FUZZ_DIR:-$top/build-fuzz}
segundos=${1:-60}

paquetes=(clang-14 libclang-rt-14-dev qt6-base-dev pkg-config)


. "$top/scripts/paquetes.sh"
instalar_paquetes "${paquetes[@]}"
cxx=$(command -v clang++-14 || command -v clang++)
mkdir -p "$build/corpus"

fuentes=(
  "$top/fuzz/FuzzPNG.cpp"
  "$top/src/controls/imaging/Inflate.cpp"
  "$top/src/controls/imaging/Filas.cpp"
  "$top/src/controls/imaging/Conversiones.cpp"
  "$top/src/controls/imaging/CBitmap.cpp"
  "$top/src/controls/imaging/Transparencia.cpp"
  "$top/src/controls/imaging/LoadPNG.cpp"
)
# Qt is built with reduced relocations: code linked against it must be position independent.
# shellcheck disable=SC2046
"$cxx" -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$top/src" $(pkg-config --cflags Qt6Gui) \
  "${fuentes[@]}" -o "$build/fuzz_png" $(pkg-config --libs Qt6Gui)

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
"$build/fuzz_png" \
  -max_total_time="$segundos" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
  -dict="$top/fuzz/png.dict" -artifact_prefix="$build/" \
  "$build/corpus" "$top/fuzz/corpus"
