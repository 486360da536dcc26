#!/usr/bin/env python3
"""Rewrites the message box's integer codes into their enums at every call site.

    python3 scripts/enums-mensajes.py [--comprobar] [carpetas...]   (default: src tests bench fuzz)

MostrarMensaje(texto, encabezado, titulo, 2, 2, 2) becomes
MostrarMensaje(texto, encabezado, titulo, Botones::SiNoCancelar, Predeterminado::Boton3, Icono::Advertencia),
and the last argument of PreguntarSalvar(texto, titulo, 1) becomes Predeterminado::Boton2.
Only integer literals are rewritten; any other argument (a variable, a conditional) is listed so that
it can be mended by hand, and the build refuses it anyway. Touched lines are reformatted with
clang-format when it is installed. --comprobar changes nothing and exits with 1 if a site is left.
Running it again after a merge converts only what is still written with numbers.
"""
import os
import re
import shutil
import subprocess
import sys

BOTONES = {0: "Botones::Aceptar", 1: "Botones::SiNo", 2: "Botones::SiNoCancelar"}
PREDETERMINADO = {0: "Predeterminado::Boton1", 1: "Predeterminado::Boton2", 2: "Predeterminado::Boton3"}
ICONO = {-1: "Icono::Ninguno", 0: "Icono::Informacion", 1: "Icono::Pregunta", 2: "Icono::Advertencia",
         3: "Icono::Error", 4: "Icono::Emblema", 5: "Icono::Imagen"}

# function -> (least number of arguments, {argument index: (enum type, names)})
FUNCIONES = {
    "MostrarMensaje": (6, {3: ("Botones", BOTONES), 4: ("Predeterminado", PREDETERMINADO), 5: ("Icono", ICONO)}),
    "PreguntarSalvar": (3, {2: ("Predeterminado", PREDETERMINADO)}),
}
# Where the box itself is declared and defined: nothing to convert there.
EXCLUIDOS = {os.path.join("src", "core", "ui", "MensajeBox.h"), os.path.join("src", "core", "ui", "MensajeBox.cpp")}
ESTILO = "{BasedOnStyle: Google, ColumnLimit: 120, DerivePointerAlignment: false, PointerAlignment: Left}"


def argumentos(texto, inicio):
    """Spans (start, end) of the top-level arguments of the call whose '(' ends just before inicio."""
    profundidad, comillas, j, desde, tramos = 0, None, inicio, inicio, []
    while j < len(texto):
        c = texto[j]
        if comillas:
            if c == "\\":
                j += 2
                continue
            if c == comillas:
                comillas = None
        elif c in "\"'":
            comillas = c
        elif c in "([{":
            profundidad += 1
        elif c in ")]}":
            if profundidad == 0:
                tramos.append((desde, j))
                return tramos
            profundidad -= 1
        elif c == "," and profundidad == 0:
            tramos.append((desde, j))
            desde = j + 1
        j += 1
    return None


def convertir(texto, ruta, pendientes):
    """The text with every call rewritten, and the (first, last) lines of the rewritten calls."""
    llamadas = []  # (call start, call end, [(start, end, new text)])
    for m in re.finditer(r"\b(MostrarMensaje|PreguntarSalvar)\s*\(", texto):
        minimo, posiciones = FUNCIONES[m.group(1)]
        tramos = argumentos(texto, m.end())
        if tramos is None or len(tramos) < minimo:
            continue
        linea = texto.count("\n", 0, m.start()) + 1
        cambios = []
        for indice, (tipo, nombres) in posiciones.items():
            a, b = tramos[indice]
            crudo = texto[a:b]
            valor = crudo.strip()
            if tipo + "::" in valor or f"<{tipo}>" in valor:
                continue
            if not re.fullmatch(r"-?\d+", valor):
                if not re.search(r"\b(int|int32_t|Botones|Predeterminado|Icono|bool)\s+\w+$", valor):
                    pendientes.append(f"{ruta}:{linea}: {m.group(1)} argument {indice + 1} '{valor}'")
                continue
            n = int(valor)
            nuevo = nombres.get(n, f"static_cast<{tipo}>({n})")
            # A call qualified from outside the namespace names the enums the same way.
            if texto[max(0, m.start() - 8):m.start()] == "cimbra::":
                nuevo = nuevo.replace(tipo, "cimbra::" + tipo, 1)
            izquierda = crudo[: len(crudo) - len(crudo.lstrip())]
            derecha = crudo[len(crudo.rstrip()):]
            cambios.append((a, b, izquierda + nuevo + derecha))
        if cambios:
            llamadas.append((m.start(), tramos[-1][1], cambios))
    if not llamadas:
        return texto, []
    partes, rangos, desde = [], [], 0
    for inicio, fin, cambios in llamadas:
        partes.append(texto[desde:inicio])
        primera = "".join(partes).count("\n") + 1
        desde = inicio
        for a, b, nuevo in cambios:
            partes.append(texto[desde:a])
            partes.append(nuevo)
            desde = b
        partes.append(texto[desde:fin])
        desde = fin
        rangos.append((primera, "".join(partes).count("\n") + 1))
    partes.append(texto[desde:])
    return "".join(partes), rangos


def main():
    comprobar = "--comprobar" in sys.argv
    carpetas = [a for a in sys.argv[1:] if not a.startswith("--")] or ["src", "tests", "bench", "fuzz"]
    formateador = shutil.which("clang-format")
    pendientes, tocados = [], 0
    for carpeta in carpetas:
        for raiz, _, archivos in os.walk(carpeta):
            for nombre in sorted(archivos):
                if not nombre.endswith((".cpp", ".h")):
                    continue
                ruta = os.path.join(raiz, nombre)
                if os.path.normpath(ruta) in EXCLUIDOS:
                    continue
                with open(ruta, encoding="utf-8") as f:
                    texto = f.read()
                nuevo, lineas = convertir(texto, ruta, pendientes)
                if not lineas:
                    continue
                tocados += 1
                if comprobar:
                    pendientes.append(f"{ruta}: {len(lineas)} call(s) still with numbers")
                    continue
                with open(ruta, "w", encoding="utf-8") as f:
                    f.write(nuevo)
                if formateador:
                    # Only the rewritten calls are reflowed, from their first line to their last.
                    rangos = [f"--lines={a}:{b}" for a, b in lineas]
                    subprocess.run([formateador, "-i", "--sort-includes=false", f"--style={ESTILO}", *rangos, ruta], check=True)
    for p in pendientes:
        print(p)
    print(f"{tocados} file(s) {'to convert' if comprobar else 'converted'}")
    return 1 if comprobar and tocados else 0


if __name__ == "__main__":
    sys.exit(main())
