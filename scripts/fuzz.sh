#!/usr/bin/env bash
# Short fuzz run (libFuzzer, AddressSanitizer, UBSan with float-cast-overflow) of two targets,
# apart from the CMake build so that the normal build needs no clang:
#   fuzz_png       the control libraries' PNG decoder;
#   fuzz_lectores  the readers of the program's SQLite files (project with every design element's
#                  tables, reaction, sand, bar and mat results files) fed random bytes and random
#                  cell values, and the engines after them.
#   scripts/fuzz.sh [seconds]      default 60, shared between the two; exits non-zero when an
#                                  input crashes or an engine reports a value that is no number
# The targets are built in $CIMBRA_FUZZ_DIR (default build-fuzz/), each source file once into its
# obj/ folder and again only when it or a header it reads changed; new inputs found go to its
# corpus/ and corpus_lectores/ folders, a crashing input to its crash-* files. The seed corpora
# in fuzz/ are only read.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${CIMBRA_FUZZ_DIR:-$top/build-fuzz}
segundos=${1:-60}
mitad=$(( segundos / 2 > 5 ? segundos / 2 : 5 ))

paquetes=(clang-14 libclang-rt-14-dev qt6-base-dev libqt6sql6-sqlite pkg-config libsqlite3-dev libeigen3-dev
          libsuitesparse-dev make)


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
# The readers' target: the driver and, per subsystem, every engine source but its drawings,
# reports and workbooks (the target checks what the engines compute and their sheets' texts).
fuentes_lectores=(
  "$top"/fuzz/Fuzz{Lectores,Comun,Elementos}.cpp
  "$top"/src/platform/db/{BaseDatos,Registros,Compactacion}.cpp
  "$top"/src/platform/linalg/*.cpp
  "$top"/src/core/engine/*.cpp
  "$top"/src/diseno/engine/HojaResultados.cpp
  "$top"/src/shell/engine/{ProyectoArchivo,Carpetas,ArchivoTapiz,Instalacion}.cpp
  "$top"/src/bearing/engine/{ArchivoArena,GeneralAdmisible}.cpp
)
for sub in footings pilecaps combined strips beams matstrips rigidmat walls mat; do
  for f in "$top"/src/$sub/engine/*.cpp; do
    case $(basename "$f") in Grafico*|Dibujo*|Encuadre*|Reporte*|Libro*|Vista*|Diagramas*|CargasLosaF*|ResultadosElastica*|TablasMarcus*) continue ;; esac
    fuentes_lectores+=("$f")
  done
done
# Qt is built with reduced relocations: code linked against it must be position independent.
# Line tables are all a crash's stack needs.
banderas=(-std=c++20 -gline-tables-only -O1 -fPIC -fno-omit-frame-pointer
          -fsanitize=fuzzer,address,undefined,float-cast-overflow -fno-sanitize-recover=undefined
          -I"$top/src")
# The PNG target builds beside the readers' objects, which make compiles in parallel.
# shellcheck disable=SC2046
"$cxx" "${banderas[@]}" $(pkg-config --cflags Qt6Gui) \
  "${fuentes_png[@]}" -o "$build/fuzz_png" $(pkg-config --libs Qt6Gui) &
png=$!
# Rewritten only when it changes, so that the objects built on it stay current.
comun=$(printf '#include <%s>\n' QtCore/QtCore QtSql/QtSql QtGui/QImage QtGui/QPainter \
          algorithm cmath functional map optional string vector)
[[ -f $build/comun.h && $(<"$build/comun.h") == "$comun" ]] || printf '%s\n' "$comun" >"$build/comun.h"
{
  echo "CXX := $cxx"
  echo "FLAGS := ${banderas[*]} -ffunction-sections -fdata-sections -I$top -DCIMBRA_FUENTE='\"$top\"' -I/usr/include/eigen3 -I/usr/include/suitesparse $(pkg-config --cflags Qt6Core Qt6Sql Qt6Gui sqlite3)"
  # An engine file's workbook or report functions are never called here: the linker drops them.
  echo "LIBS := -Wl,--gc-sections $(pkg-config --libs Qt6Core Qt6Sql Qt6Gui sqlite3) -lcholmod"
  echo "OBJ := ${fuentes_lectores[*]/#$top/$build/obj}"
  echo 'OBJ := $(OBJ:.cpp=.o)'
  echo "PCH := $build/comun.h.pch"
  echo "$build/fuzz_lectores: \$(OBJ)"
  printf '\t$(CXX) $(FLAGS) $^ -o $@ $(LIBS)\n'
  # The Qt and standard headers every reader's source starts with, parsed once.
  echo "\$(PCH): $build/comun.h"
  printf '\t$(CXX) $(FLAGS) -x c++-header $< -o $@\n'
  echo "$build/obj/%.o: $top/%.cpp \$(PCH)"
  printf '\t@mkdir -p $(dir $@)\n\t$(CXX) $(FLAGS) -include-pch $(PCH) -MMD -MP -c $< -o $@\n'
  echo '-include $(OBJ:.o=.d)'
} >"$build/lectores.mk"
make -s -j"${CIMBRA_FUZZ_JOBS:-$(nproc)}" -f "$build/lectores.mk" "$build/fuzz_lectores"
wait "$png"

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
