#!/usr/bin/env bash
# Cimbra on a Debian 12 machine.
#   scripts/cimbra.sh run    install what is missing, build, start the program
#   scripts/cimbra.sh test   install what is missing, build, run every test and a short fuzz run
#   scripts/cimbra.sh bench  install what is missing, build in Release, run every benchmark
#   scripts/cimbra.sh deps | build
# Read from the environment: CIMBRA_BUILD_DIR (build folder, default build/), CIMBRA_BUILD_TYPE
# (default Release), CIMBRA_FUZZ_SEGUNDOS (length of the fuzz run, default 60).
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${CIMBRA_BUILD_DIR:-$top/build}
jobs=$(nproc 2>/dev/null || echo 2)

paquetes=(
  build-essential cmake pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev qt6-svg-dev qt6-translations-l10n
  libxlsxwriter-dev libeigen3-dev libsuitesparse-dev libsqlite3-dev
  # the optimised single-threaded BLAS under CHOLMOD's supernodal factorisation (the mat analysis)
  libopenblas0-serial
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  zlib1g-dev libpng-dev libjpeg-dev
  xvfb xauth fonts-liberation fonts-dejavu-core
  poppler-utils unzip
)

. "$top/scripts/paquetes.sh"
deps() { instalar_paquetes "${paquetes[@]}"; }

# Runs every benchmark program in $1 and prints each measurement with its ratio to the
# reference that bench/referencias.txt names for it. Further arguments go to every program.
# JSON output: the CSV reporter refuses programs whose benchmarks report different counters.
benchmarks() {
  local carpeta=$1 tabla=$2 salida
  shift 2
  salida=$(mktemp /tmp/cimbra-bench-XXXXXX)
  for programa in "$carpeta"/*; do
    [ -f "$programa" ] && [ -x "$programa" ] || continue
    echo "Midiendo $(basename "$programa")..."
    "$programa" --benchmark_format=json "$@" 2>/dev/null |
      awk -v prog="$(basename "$programa")" '
        function valor(l) { sub(/^[^:]*:[ ]*/, "", l); sub(/,[ ]*$/, "", l); gsub(/^"|"$/, "", l); return l }
        /^[ ]*"name":/ { nombre = valor($0); real = cpu = unidad = error = objetivo = pasos = "" }
        /^[ ]*"real_time":/ { real = valor($0) }
        /^[ ]*"cpu_time":/ { cpu = valor($0) }
        /^[ ]*"time_unit":/ { unidad = valor($0) }
        /^[ ]*"error_message":/ { error = valor($0) }
        /^[ ]*"label":/ { objetivo = valor($0) }
        /^[ ]*"[a-z_]+_ms":/ {
          paso = $0; sub(/^[ ]*"/, "", paso); sub(/_ms".*/, "", paso)
          pasos = pasos sprintf("%s%s %.1f ms", pasos == "" ? "" : ", ", paso, valor($0))
        }
        /^[ ]*}/ {
          if (nombre != "") printf "%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", prog, nombre, real, cpu, unidad, error, objetivo, pasos
          nombre = ""
        }
      ' >>"$salida" ||
      { echo "$(basename "$programa") falló." >&2; rm -f "$salida"; return 1; }
  done
  awk -F'\t' '
    FNR == NR { if ($0 !~ /^#/ && split($0, t, " ") >= 2) ref[t[1]] = t[2]; next }
    {
      n++; m = $2; orden[n] = m; programa[m] = $1; real[m] = $3; cpu[m] = $4; unidad[m] = $5; error[m] = $6
      objetivo[m] = $7; pasos[m] = $8
    }
    END {
      printf "%-16s %-34s %12s %12s   %s\n", "programa", "medida", "tiempo", "CPU", "razón a la referencia (CPU)"
      for (i = 1; i <= n; i++) {
        m = orden[i]
        if (error[m] != "") { printf "%-16s %-34s ERROR: %s\n", programa[m], m, error[m]; continue }
        r = ""
        if ((m in ref) && (ref[m] in cpu) && cpu[ref[m]] > 0) r = sprintf("%.2f × %s", cpu[m] / cpu[ref[m]], ref[m])
        else if (m in ref) r = "(falta la referencia " ref[m] ")"
        printf "%-16s %-34s %9.3f %-2s %9.3f %-2s   %s\n", programa[m], m, real[m], unidad[m], cpu[m], unidad[m], r
        # The target the measurement must meet, and the steps it reports, on lines of their own.
        if (objetivo[m] != "") printf "%-16s %-34s   %s\n", "", "", objetivo[m]
        if (pasos[m] != "") printf "%-16s %-34s   pasos: %s\n", "", "", pasos[m]
      }
      # One line per goal, met or MISSED, with the figure it weighs: the CPU time, or the step the
      # goal names first ("objetivo: total ..." weighs the step total_...).
      for (i = 1; i <= n; i++) {
        m = orden[i]
        if (error[m] != "" || !match(objetivo[m], /<=? *[0-9.]+ *ms/)) continue
        cota = substr(objetivo[m], RSTART, RLENGTH)
        estricta = cota !~ /<=/
        limite = cota; gsub(/[^0-9.]/, "", limite); limite += 0
        factor = unidad[m] == "ns" ? 1e-6 : unidad[m] == "us" ? 1e-3 : unidad[m] == "s" ? 1e3 : 1
        cifra = cpu[m] * factor
        palabra = objetivo[m]; sub(/^objetivo: */, "", palabra); sub(/ .*/, "", palabra)
        resto = pasos[m]
        while (resto != "" && match(resto, /[a-z_]+ [0-9.]+ ms/)) {
          paso = substr(resto, RSTART, RLENGTH); resto = substr(resto, RSTART + RLENGTH)
          split(paso, t, " ")
          if (index(t[1], palabra "_") == 1) { cifra = t[2] + 0; break }
        }
        cumple = estricta ? cifra < limite : cifra <= limite
        printf "%-6s %-16s %-52s %10.1f ms  (%s)\n", cumple ? "met" : "MISSED", programa[m], m, cifra, cota
      }
    }' "$tabla" "$salida"
  rm -f "$salida"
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
    # A short fuzz run of the picture decoder and the file readers under AddressSanitizer and UBSan.
    bash "$top/scripts/fuzz.sh" "${CIMBRA_FUZZ_SEGUNDOS:-60}" > "$build/fuzz.log" 2>&1 ||
      { tail -40 "$build/fuzz.log"; echo "La prueba de fuzzing encontró un fallo."; exit 1; }
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 600
    ;;
  bench)
    deps
    CIMBRA_BUILD_TYPE=Release configure
    cmake --build "$build" -j "$jobs" --target cimbra_benchs
    benchmarks "$build/bench" "$top/bench/referencias.txt" "${@:2}"
    ;;
  *) echo "uso: $0 run|test|bench|deps|build" >&2; exit 2 ;;
esac
