/*
 * Turns the JSON of a report template into a PlantillaReporte. CargarPlantilla reads the file and
 * hands its bytes to LeerPlantilla, which fills the structure through the local Leer... helpers; a
 * broken rule goes to NoValida, which throws, so a caller gets either a checked template or an
 * ErrorReporte. Optional keys that are absent or of the wrong JSON type mostly fall back to empty
 * text or a default instead of failing. The remaining functions derive the tables to read, the
 * file paths and the paper size.
 */
#include "reports/engine/PlantillaReporte.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/engine/Caminos.h"
#include "reports/engine/ErrorReporte.h"

namespace cimbra {

QString TextoErrorReporte(const ErrorReporte& error) {
  return QStringLiteral("Error Número: ") + QString::number(error.Numero()) + QLatin1Char('\n') +
         QStringLiteral("Descripción: ") + error.Descripcion();
}

namespace {

// Throws in every case, so callers go on without an else or a return. Both texts go into a single
// arg call because `motivo` can quote template text: a "%1" inside it is then left as it is.
[[noreturn]] void NoValida(const QString& origen, const QString& motivo) {
  throw ErrorReporte(NumeroError::ArgumentoNoValido,
                     QStringLiteral("La plantilla de reporte no es válida (%1): %2").arg(origen, motivo));
}

// An absent key and a value that is not a JSON string both give empty text, so a "formato" written
// as 0 without quotes counts as no format.
QString Texto(const QJsonObject& o, const char* clave) { return o.value(QLatin1String(clave)).toString(); }

ColumnaPlantilla LeerColumna(const QJsonObject& o) {
  ColumnaPlantilla c;
  c.titulo = Texto(o, "titulo");
  c.campo = Texto(o, "campo");
  c.valor = Texto(o, "valor");
  c.formato = Texto(o, "formato");
  c.unidad = Texto(o, "unidad");
  return c;
}

GrupoPlantilla LeerGrupo(const QJsonValue& v, const QString& origen) {
  if (!v.isObject()) NoValida(origen, QStringLiteral("un grupo no es un objeto"));
  const QJsonObject o = v.toObject();
  GrupoPlantilla g;
  g.titulo = Texto(o, "titulo");
  // Counts the keys present, whatever their values. A group with "campos" and "tabla" gives 2 and
  // one with only a title gives 0; both are rejected, which lets the last else below take "texto"
  // without testing for it.
  const int clases = int(o.contains(QLatin1String("campos"))) + int(o.contains(QLatin1String("tabla"))) +
                     int(o.contains(QLatin1String("imagen"))) + int(o.contains(QLatin1String("texto")));
  if (clases != 1)
    NoValida(origen, QStringLiteral("el grupo \"%1\" debe tener uno de campos, tabla, imagen o texto").arg(g.titulo));
  if (o.contains(QLatin1String("campos"))) {
    g.tipo = GrupoPlantilla::Tipo::Campos;
    // Only the number 1 gives one column; a missing key, a 3 or a "1" in quotes gives 2.
    g.columnas = o.value(QLatin1String("columnas")).toInt(2) == 1 ? 1 : 2;
    g.omitirVacios = o.value(QLatin1String("omitir_vacios")).toBool(false);
    for (const QJsonValue& cv : o.value(QLatin1String("campos")).toArray()) {
      const QJsonObject co = cv.toObject();
      CampoPlantilla c;
      c.etiqueta = Texto(co, "etiqueta");
      c.simbolo = Texto(co, "simbolo");
      c.campo = Texto(co, "campo");
      c.formato = Texto(co, "formato");
      c.unidad = Texto(co, "unidad");
      g.campos.append(c);
    }
  } else if (o.contains(QLatin1String("tabla"))) {
    g.tipo = GrupoPlantilla::Tipo::Tabla;
    const QJsonObject t = o.value(QLatin1String("tabla")).toObject();
    // Items must be strings in the JSON: "3" is kept, a bare 3 would be added as empty text.
    for (const QJsonValue& s : t.value(QLatin1String("serie")).toArray()) g.tabla.serie.append(s.toString());
    g.tabla.omitirVacias = t.value(QLatin1String("omitir_vacias")).toBool(false);
    g.tabla.omitirColumnasVacias = t.value(QLatin1String("omitir_columnas_vacias")).toBool(false);
    g.tabla.subtabla = Texto(t, "subtabla");
    g.tabla.orden = Texto(t, "orden");
    const QJsonObject enlace = t.value(QLatin1String("enlace")).toObject();
    // The child column is the key, so each one is tied to a single parent column.
    for (auto it = enlace.begin(); it != enlace.end(); ++it) g.tabla.enlace.insert(it.key(), it.value().toString());
    for (const QJsonValue& cv : t.value(QLatin1String("columnas")).toArray())
      g.tabla.columnas.append(LeerColumna(cv.toObject()));
    if (g.tabla.columnas.isEmpty()) NoValida(origen, QStringLiteral("la tabla \"%1\" no tiene columnas").arg(g.titulo));
    // Rows come from a series or from child rows, not both. A table with neither passes here.
    if (!g.tabla.serie.isEmpty() && !g.tabla.subtabla.isEmpty())
      NoValida(origen, QStringLiteral("la tabla \"%1\" tiene serie y subtabla").arg(g.titulo));
  } else if (o.contains(QLatin1String("imagen"))) {
    g.tipo = GrupoPlantilla::Tipo::Imagen;
    g.imagen = Texto(o, "imagen");
    g.imagenImpresion = Texto(o, "impresion");
  } else {
    g.tipo = GrupoPlantilla::Tipo::Texto;
    g.texto = Texto(o, "texto");
  }
  return g;
}

// A missing or non-array value gives an empty list. That is fine for "generales"; LeerPlantilla
// itself rejects it for the block's groups.
QList<GrupoPlantilla> LeerGrupos(const QJsonValue& v, const QString& origen) {
  QList<GrupoPlantilla> grupos;
  for (const QJsonValue& g : v.toArray()) grupos.append(LeerGrupo(g, origen));
  return grupos;
}

}  // namespace

QStringList PlantillaReporte::Tablas() const {
  QStringList t;
  // Drops empty names and compares without case, keeping the first spelling: with a main table
  // "ZapatasD", a sub-table "zapatasd" adds nothing.
  auto agregar = [&t](const QString& nombre) {
    if (!nombre.isEmpty() && !t.contains(nombre, Qt::CaseInsensitive)) t.append(nombre);
  };
  agregar(encabezado);
  agregar(tabla);
  for (const GrupoPlantilla& g : grupos)
    if (g.tipo == GrupoPlantilla::Tipo::Tabla) agregar(g.tabla.subtabla);
  return t;
}

PlantillaReporte LeerPlantilla(const QByteArray& json, const QString& origen) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
  // Valid JSON can still be an array at its root; errorString would then report no error, hence
  // the second message.
  if (error.error != QJsonParseError::NoError || !doc.isObject())
    NoValida(origen, error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("no es un objeto"));
  const QJsonObject o = doc.object();
  PlantillaReporte p;
  p.nombre = Texto(o, "plantilla");
  p.titulo = Texto(o, "titulo");
  // Without the contains test, a template with no "papel" would replace the default "Carta" with
  // empty text and fail the check below.
  if (o.contains(QLatin1String("papel"))) p.papel = Texto(o, "papel");
  if (!PapelConocido(p.papel))
    NoValida(origen, QStringLiteral("papel \"%1\"").arg(p.papel));
  p.horizontal = Texto(o, "orientacion") == QLatin1String("horizontal");
  p.encabezado = Texto(o, "encabezado");
  p.generales = LeerGrupos(o.value(QLatin1String("generales")), origen);
  p.tabla = Texto(o, "tabla");
  p.orden = Texto(o, "orden");
  const QJsonObject bloque = o.value(QLatin1String("bloque")).toObject();
  p.tituloBloque = Texto(bloque, "titulo");
  p.nombreBloque = Texto(bloque, "nombre");
  p.grupos = LeerGrupos(bloque.value(QLatin1String("grupos")), origen);
  if (p.nombre.isEmpty()) NoValida(origen, QStringLiteral("falta \"plantilla\""));
  if (p.tabla.isEmpty()) NoValida(origen, QStringLiteral("falta \"tabla\""));
  if (p.grupos.isEmpty()) NoValida(origen, QStringLiteral("el bloque no tiene grupos"));
  return p;
}

PlantillaReporte CargarPlantilla(const QString& archivo) {
  QFile f(archivo);
  // isFile also turns away a folder of that name, which gets the not-found message.
  if (!QFileInfo(archivo).isFile())
    throw ErrorReporte(NumeroError::ArchivoNoEncontrado,
                       QStringLiteral("No se encontró la plantilla del reporte: ") + QDir::toNativeSeparators(archivo));
  if (!f.open(QIODevice::ReadOnly))
    throw ErrorReporte(NumeroError::ArchivoNoEncontrado,
                       QStringLiteral("No se puede leer la plantilla del reporte: ") + QDir::toNativeSeparators(archivo));
  return LeerPlantilla(f.readAll(), QFileInfo(archivo).fileName());
}

QString CarpetaPlantillas() { return RutaPrograma(QStringLiteral("Reportes")); }

QString ArchivoPlantilla(const QString& nombre) {
  return CarpetaPlantillas() + QLatin1Char('/') + nombre + QStringLiteral(".json");
}

// Any other name falls to Letter, so a paper added to PapelConocido alone would pass validation
// and still be laid out as Letter. Both compare with case.
QPageSize::PageSizeId PapelReporte(const QString& papel) {
  if (papel == QLatin1String("A4")) return QPageSize::A4;
  if (papel == QLatin1String("Tabloide")) return QPageSize::Tabloid;
  return QPageSize::Letter;
}

bool PapelConocido(const QString& papel) {
  return papel == QLatin1String("Carta") || papel == QLatin1String("A4") || papel == QLatin1String("Tabloide");
}

}  // namespace cimbra
