#pragma once
// A report as the reader sees it, before pages: the heading, the general groups and one
// block per element, with every value already formatted. The page layout (PDF, printer,
// viewer, PNG) and the flowing outputs (HTML, RTF, XLSX) are all written from this.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "reports/engine/FuenteDatos.h"
#include "reports/engine/PlantillaReporte.h"

namespace cimbra {

struct EncabezadoReporte {
  QString usuario;
  QString proyecto;
  QString calculista;
  QString fecha;
  QString titulo;
  QString version;
};

struct ValorArmado {
  QString etiqueta;
  QString simbolo;
  QString valor;
  QString unidad;
  bool numerico = false;
  QVariant dato;    // the column's value as read (workbooks keep numbers as numbers)
  QString formato;  // the template's format
};

struct TablaArmada {
  QStringList encabezados;
  QList<bool> numericas;  // per column: right-aligned
  QStringList formatos;   // per column: the template's format
  QList<QStringList> filas;
  QList<QVariantList> datos;  // per row and column: the value as read (the text for literal columns)
};

struct GrupoArmado {
  GrupoPlantilla::Tipo tipo = GrupoPlantilla::Tipo::Campos;
  QString titulo;
  int columnas = 2;
  QList<ValorArmado> valores;
  TablaArmada tabla;
  QImage imagen;
  QImage imagenImpresion;  // the same picture at print resolution, when the row holds one
  QString texto;
};

struct BloqueArmado {
  QString titulo;
  QString nombre;
  QList<GrupoArmado> grupos;
};

struct ReporteArmado {
  QString plantilla;
  QString papel = QStringLiteral("Carta");
  bool horizontal = false;
  EncabezadoReporte encabezado;
  QList<GrupoArmado> generales;
  QList<BloqueArmado> bloques;
};

// Builds the report of a template from its rows. Throws ErrorReporte 3078 for a missing table
// and 3021 when the main table has no rows.
// A template that asks for a heading gets it completed from `programa` where its heading row
// leaves a value empty (the calculators write only the user and version).
ReporteArmado ArmarReporte(const PlantillaReporte& plantilla, const FuenteDatosReporte& fuente,
                           const EncabezadoReporte& programa = {});

// The heading block the program puts on every report: the user of the installation, the open
// project's name, calculist and date (its file name when no design window has read its data yet)
// and the program's version; the date is today's when the project gives none.
EncabezadoReporte EncabezadoPrograma();

// A value as the template's format shows it: number patterns ("0.00", "#,##0.0") round half
// away from zero on the value's shortest decimal form; "sino" gives "Sí" or "No"; "lista:A|B|C"
// gives the word of the code 0, 1, 2 (the number itself for a code outside the list).
QString FormatearValor(const QVariant& valor, const QString& formato);

}  // namespace cimbra
