#pragma once
// Reading a result report back for the elements whose design was refused: their block must hold
// the refusal alone, with none of the values of a design.
#include <QFile>
#include <QString>
#include <QStringList>

#include "reports/engine/ContenidoReporte.h"
#include "reports/engine/SalidasReporte.h"
#include "support/Soporte.h"

namespace cimbra::prueba {

// The one line of a refused element's block ("Diseño rechazado: …"); empty when the block prints
// anything else (a designed element's groups).
inline QString LineaRechazo(const BloqueArmado& b) {
  if (b.grupos.size() != 1 || b.grupos[0].tipo != GrupoPlantilla::Tipo::Texto) return {};
  const GrupoArmado& g = b.grupos[0];
  return g.valores.isEmpty() && g.tabla.filas.isEmpty() && g.imagen.isNull() ? g.texto : QString();
}

// The block of the element whose block name ends in `nombre` (" Z-1"), or null.
inline const BloqueArmado* BloqueDe(const ReporteArmado& r, const QString& nombre) {
  for (const BloqueArmado& b : r.bloques)
    if (b.nombre.endsWith(QLatin1Char(' ') + nombre)) return &b;
  return nullptr;
}

// The report as the HTML export writes it, as text.
inline QString TextoHtml(const ReporteArmado& r, const QString& carpeta) {
  const QString archivo = carpeta + QStringLiteral("/reporte.html");
  EscribirHtml(r, archivo);
  QFile f(archivo);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace cimbra::prueba
