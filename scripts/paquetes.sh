# Sourced by the build scripts: installs the Debian packages given that are missing, as root or
# through sudo. apt's output goes to a log that is shown only when the installation fails.
instalar_paquetes() {
  local faltan=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
  done
  [ ${#faltan[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      {
        echo "Faltan estos paquetes de Debian: ${faltan[*]}"
        echo "Este usuario no es root y sudo no está instalado. Instálelos como root (por ejemplo tras 'su -'):"
        echo "  apt-get update && apt-get install -y --no-install-recommends ${faltan[*]}"
        echo "y vuelva a ejecutar esta orden."
      } >&2
      return 1
    fi
    sudo=(sudo)
  fi
  local log
  log=$(mktemp /tmp/cimbra-apt-XXXXXX.log)
  echo "Instalando ${#faltan[@]} paquetes de Debian: ${faltan[*]}"
  if "${sudo[@]}" apt-get update >"$log" 2>&1 &&
     "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
       apt-get install -y --no-install-recommends "${faltan[@]}" >>"$log" 2>&1; then
    echo "Paquetes instalados."
    rm -f "$log"
    return 0
  fi
  cat "$log" >&2
  echo "La instalación de paquetes falló; el registro completo está en $log" >&2
  return 1
}
