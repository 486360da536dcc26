#!/usr/bin/env bash
# Short fuzz run (libFuzzer, AddressSanitizer, UBSan with float-cast-overflow) of two targets,
# apart from the CMake build so that the normal build needs no clang:
#   fuzz_png       the control libraries' PNG decoder;
#   fuzz_lectores  the readers of the program's SQLite files (project, reaction, sand and bar
#                  files) fed random bytes and random cell values, and the engines after them.
#   scripts/fuzz.sh [seconds]      default 60, shared between the two; exits non-zero when an
#                                  input crashes or an engine reports a value that is no number
# The targets are built in $CIMBRA_FUZZ_DIR (default build-fuzz/); new inputs found go to its
# corpus/ and corpus_lectores/ folders, a crashing input to its crash-* files. The seed corpora
# in fuzz/ are only read.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${CIMBRA_FUZZ_DIR:-$top/build-fuzz}
segundos=${1:-60}
mitad=$(( segundos / 2 > 5 ? segundos / 2 : 5 ))

paquetes=(clang-14 libclang-rt-14-dev qt6-base-dev libqt6sql6-sqlite pkg-config)


. "$top/scripts/paquetes.sh"
instalar_paquetes "${paquetes[@]}"
cxx=$(command -v clang++-14 || command -v clang++)
mkdir -p "$build/corpus" "$build/corpus_lectores"

fuentes_png=(
  "$top/fuzz/FuzzPNG.cpp"
  "$top/src/controls/imaging/Inflate.cpp"
  "$top/src/controls/imaging/Filas.cpp"
  "$top/src/controls/imaging/Conversiones.cpp"
  "$top/src/controls/imaging/CBitmap.cpp"
  "$top/src/controls/imaging/Transparencia.cpp"
  "$top/src/controls/imaging/LoadPNG.cpp"
)
fuentes_lectores=(
  "$top/fuzz/FuzzLectores.cpp"
  "$top/src/platform/db/BaseDatos.cpp"
  "$top/src/platform/db/Registros.cpp"
  "$top/src/platform/db/Compactacion.cpp"
  "$top/src/core/engine/Caminos.cpp"
  "$top/src/core/engine/Texto.cpp"
  "$top/src/core/engine/Redondeo.cpp"
  "$top/src/core/engine/FormulasConcreto.cpp"
  "$top/src/core/engine/General2022.cpp"
  "$top/src/core/engine/Diametros.cpp"
  "$top/src/bearing/engine/ArchivoArena.cpp"
  "$top/src/bearing/engine/GeneralAdmisible.cpp"
  "$top/src/footings/engine/GeneralDirectas.cpp"
  "$top/src/footings/engine/Reacciones.cpp"
  "$top/src/footings/engine/TablasZapatas.cpp"
  "$top/src/shell/engine/ProyectoArchivo.cpp"
  "$top/src/shell/engine/Carpetas.cpp"
  "$top/src/shell/engine/ArchivoTapiz.cpp"
  "$top/src/shell/engine/Instalacion.cpp"
)
# Qt is built with reduced relocations: code linked against it must be position independent.
banderas=(-std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer
          -fsanitize=fuzzer,address,undefined,float-cast-overflow -fno-sanitize-recover=undefined
          -I"$top/src")
# The two targets build side by side.
# shellcheck disable=SC2046
"$cxx" "${banderas[@]}" $(pkg-config --cflags Qt6Gui) \
  "${fuentes_png[@]}" -o "$build/fuzz_png" $(pkg-config --libs Qt6Gui) &
png=$!
# shellcheck disable=SC2046
"$cxx" "${banderas[@]}" $(pkg-config --cflags Qt6Core Qt6Sql Qt6Gui) \
  "${fuentes_lectores[@]}" -o "$build/fuzz_lectores" $(pkg-config --libs Qt6Core Qt6Sql Qt6Gui) &
lectores=$!
wait "$png"
wait "$lectores"

export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} "$build/fuzz_png" \
  -max_total_time="$mitad" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
  -dict="$top/fuzz/png.dict" -artifact_prefix="$build/" \
  "$build/corpus" "$top/fuzz/corpus"
# Qt's SQL plugin loader keeps its allocations until exit: leaks are not this target's question.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "$build/fuzz_lectores" \
  -max_total_time="$mitad" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix="$build/lectores-" \
  "$build/corpus_lectores" "$top/fuzz/corpus_lectores"
