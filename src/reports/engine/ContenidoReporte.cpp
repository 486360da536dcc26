/*
 * Builds the page-independent content of a report from a template and its data rows: the heading,
 * the general groups and one block per row of the main table. ArmarReporte creates an Armador for
 * a single run; it fills the heading, sorts the main rows, checks each against the refused
 * elements and sends the groups of the others through Agregar, which calls ArmarTabla and Hijas
 * for tables. Column lookups go through Valor and displayed values through FormatearValor. Child
 * rows stay cached in the Armador between blocks. EncabezadoPrograma gathers the heading values a
 * caller can pass as the fallback.
 */
#include "reports/engine/ContenidoReporte.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "reports/engine/ErrorReporte.h"

namespace cimbra {

namespace {

// Accepts patterns such as "0", "#,##0.0" or ".00"; without decimals the pattern must end in 0, so
// "#" alone fails. The answer both selects number formatting and sets the numeric flag of fields
// and columns, so widening the pattern changes both.
bool EsPatronNumerico(const QString& formato) {
  static const QRegularExpression patron(QStringLiteral("^[#0,]*0(\\.[0#]+)?$|^[#,]*0?\\.[0#]+$"));
  return !formato.isEmpty() && patron.match(formato).hasMatch();
}

QVariant Valor(const FilaReporte& fila, const QString& campo) {
  // A leading minus in the template asks for the opposite sign: "-Mu" on a row whose Mu is 5 gives
  // -5. Null and non-numeric values come back unchanged.
  if (campo.startsWith(QLatin1Char('-'))) {
    const QVariant v = Valor(fila, campo.mid(1));
    bool ok = false;
    const double d = v.toDouble(&ok);
    // 0 - d, so that a zero prints without a sign.
    return v.isNull() || !ok ? v : QVariant(0.0 - d);
  }
  // The exact spelling wins; the slower scan that ignores case runs only when it is absent. An
  // unknown column gives an invalid value, which callers treat as null.
  auto it = fila.constFind(campo);
  if (it != fila.constEnd()) return *it;
  for (auto j = fila.constBegin(); j != fila.constEnd(); ++j)
    if (j.key().compare(campo, Qt::CaseInsensitive) == 0) return *j;
  return {};
}

// "{Columna}" replaced by the row's values (texts as they are, numbers in their shortest form).
QString Sustituir(const QString& texto, const FilaReporte& fila) {
  // Only plain identifiers count as marks, so "{-Mu}" stays in the text as written.
  static const QRegularExpression marca(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)\\}"));
  QString salida;
  qsizetype desde = 0;
  auto it = marca.globalMatch(texto);
  while (it.hasNext()) {
    const auto m = it.next();
    salida += texto.mid(desde, m.capturedStart() - desde);
    // An unknown or null column leaves nothing in place of its mark. Inserted values are not
    // searched for further marks, because matching runs over the original text.
    salida += FormatearValor(Valor(fila, m.captured(1)), QString());
    desde = m.capturedEnd();
  }
  salida += texto.mid(desde);
  return salida;
}

// Two values that both read as numbers compare by size, so "9" comes before "10"; otherwise they
// compare as text, ignoring case.
int CompararOrden(const QVariant& a, const QVariant& b) {
  bool okA = false, okB = false;
  const double x = a.toDouble(&okA), y = b.toDouble(&okB);
  if (okA && okB) return x < y ? -1 : (x > y ? 1 : 0);
  return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

void Ordenar(QList<FilaReporte>& filas, const QString& columna) {
  if (columna.isEmpty()) return;
  // A stable sort keeps rows with equal keys in their source order. Since the key is read through
  // Valor, a numeric column named with a leading minus sorts from largest to smallest.
  std::stable_sort(filas.begin(), filas.end(), [&columna](const FilaReporte& a, const FilaReporte& b) {
    return CompararOrden(Valor(a, columna), Valor(b, columna)) < 0;
  });
}

// Holds references to its three arguments, so they must outlive it.
class Armador {
 public:
  Armador(const PlantillaReporte& p, const FuenteDatosReporte& f, const EncabezadoReporte& programa)
      : plantilla_(p), fuente_(f), programa_(programa) {}

  ReporteArmado Armar() {
    ReporteArmado r;
    r.plantilla = plantilla_.nombre;
    r.papel = plantilla_.papel;
    r.horizontal = plantilla_.horizontal;
    FilaReporte cabecera;
    bool hayCabecera = false;
    if (!plantilla_.encabezado.isEmpty()) {
      const QList<FilaReporte> filas = fuente_.Filas(plantilla_.encabezado);
      if (!filas.isEmpty()) {
        cabecera = filas.first();
        hayCabecera = true;
      }
    }
    // Without a heading row, cabecera has no columns and each of these texts comes out empty,
    // ready for the fallbacks below.
    auto texto = [&cabecera](const char* c) { return Valor(cabecera, QLatin1String(c)).toString().trimmed(); };
    r.encabezado.usuario = texto("Usuario");
    r.encabezado.proyecto = texto("Proyecto");
    r.encabezado.calculista = texto("Calculista");
    r.encabezado.fecha = texto("Fecha");
    r.encabezado.version = texto("Version");
    r.encabezado.titulo = texto("Titulo");
    // The program's values fill gaps only when the template names a heading table; otherwise those
    // fields stay blank. The title is not in the list because its fallback is the template's own.
    if (!plantilla_.encabezado.isEmpty()) {
      const EncabezadoReporte& p = programa_;
      for (auto [valor, delPrograma] : {std::pair{&r.encabezado.usuario, &p.usuario},
                                        std::pair{&r.encabezado.proyecto, &p.proyecto},
                                        std::pair{&r.encabezado.calculista, &p.calculista},
                                        std::pair{&r.encabezado.fecha, &p.fecha},
                                        std::pair{&r.encabezado.version, &p.version}})
        if (valor->isEmpty()) *valor = delPrograma->trimmed();
    }
    if (r.encabezado.titulo.isEmpty()) r.encabezado.titulo = plantilla_.titulo;
    // General groups read their fields from the heading row, so they need a real one; the
    // program's fallback values do not bring them in.
    if (hayCabecera)
      for (const GrupoPlantilla& g : plantilla_.generales) Agregar(r.generales, g, cabecera);

    QList<FilaReporte> filas = fuente_.Filas(plantilla_.tabla);
    if (filas.isEmpty())
      throw ErrorReporte(NumeroError::SinRegistros,
                         QStringLiteral("No hay datos para el reporte: la tabla \"%1\" está vacía.").arg(plantilla_.tabla));
    Ordenar(filas, plantilla_.orden);
    // Read once before the loop, so each row costs one hash lookup instead of a pass over the
    // refusals.
    const QHash<QString, Rechazo> rechazados = Rechazados();
    r.bloques.reserve(filas.size());
    for (const FilaReporte& fila : filas) {
      BloqueArmado b;
      b.titulo = Sustituir(plantilla_.tituloBloque, fila).trimmed();
      b.nombre = Sustituir(plantilla_.nombreBloque, fila).trimmed();
      // Keyed by the exact name: "Z-1" and "Z-1 " are two rows, and one's refusal is not the other's.
      const auto rechazo = rechazados.constFind(Valor(fila, QStringLiteral("Nombre")).toString());
      if (rechazo != rechazados.constEnd()) {
        // No value of a refused design, nor of an element with nothing to design, is printed: its
        // block is the reason alone.
        GrupoArmado a;
        a.tipo = GrupoPlantilla::Tipo::Texto;
        a.texto = (rechazo->sinDiseno ? QStringLiteral("Sin diseño: ") : QStringLiteral("Diseño rechazado: ")) +
                  rechazo->mensaje;
        b.grupos.append(std::move(a));
      } else {
        for (const GrupoPlantilla& g : plantilla_.grupos) Agregar(b.grupos, g, fila);
      }
      r.bloques.append(std::move(b));
    }
    return r;
  }

 private:
  // The flag only chooses the prefix of the printed reason; either way the block loses its normal
  // groups.
  struct Rechazo {
    QString mensaje;
    bool sinDiseno = false;
  };
  // Name -> reason of the refused (or not designed) elements of the template's main table.
  QHash<QString, Rechazo> Rechazados() const {
    QHash<QString, Rechazo> r;
    // The table of refusals is optional: when it does not exist, every row is treated as accepted.
    if (!fuente_.ExisteTabla(TablaRechazados)) return r;
    for (const FilaReporte& f : fuente_.Filas(TablaRechazados))
      if (Valor(f, QStringLiteral("Tabla")).toString().compare(plantilla_.tabla, Qt::CaseInsensitive) == 0)
        r.insert(Valor(f, QStringLiteral("Nombre")).toString(),
                 {Valor(f, QStringLiteral("Mensaje")).toString(), Valor(f, QStringLiteral("SinDiseno")).toInt() == 1});
    return r;
  }

  // Appends the group only if it has something to show: a table without rows, a missing or
  // undecodable picture, or a blank text returns before the append at the end. A group of fields
  // is dropped only when omitirVacios is set.
  void Agregar(QList<GrupoArmado>& grupos, const GrupoPlantilla& g, const FilaReporte& fila) {
    GrupoArmado a;
    a.tipo = g.tipo;
    a.titulo = g.titulo;
    a.columnas = g.columnas;
    switch (g.tipo) {
      case GrupoPlantilla::Tipo::Campos:
        for (const CampoPlantilla& c : g.campos) {
          // Fields without a column are spacers and are kept here, so the positions they reserve
          // survive the omission of null values.
          if (g.omitirVacios && !c.campo.isEmpty() && Valor(fila, c.campo).isNull()) continue;
          ValorArmado v;
          v.etiqueta = c.etiqueta;
          v.simbolo = c.simbolo;
          v.valor = FormatearValor(Valor(fila, c.campo), c.formato);
          v.unidad = c.unidad;
          v.numerico = EsPatronNumerico(c.formato);
          v.dato = c.campo.isEmpty() ? QVariant() : Valor(fila, c.campo);
          v.formato = c.formato;
          a.valores.append(v);
        }
        // A group left with its spacers alone is no group.
        if (g.omitirVacios && std::none_of(g.campos.begin(), g.campos.end(), [&](const CampoPlantilla& c) {
              return !c.campo.isEmpty() && !Valor(fila, c.campo).isNull();
            }))
          return;
        break;
      case GrupoPlantilla::Tipo::Tabla:
        ArmarTabla(a.tabla, g.tabla, fila);
        if (a.tabla.filas.isEmpty()) return;
        break;
      case GrupoPlantilla::Tipo::Imagen: {
        const QVariant v = Valor(fila, g.imagen);
        if (v.isNull()) return;
        a.imagen = QImage::fromData(v.toByteArray());
        if (a.imagen.isNull()) return;
        if (!g.imagenImpresion.isEmpty()) {
          const QVariant nitida = Valor(fila, g.imagenImpresion);
          // If the print picture is absent or cannot be decoded, imagenImpresion stays null and
          // the group still goes out with its normal picture.
          if (!nitida.isNull()) a.imagenImpresion = QImage::fromData(nitida.toByteArray());
        }
        break;
      }
      case GrupoPlantilla::Tipo::Texto:
        a.texto = Sustituir(g.texto, fila).trimmed();
        if (a.texto.isEmpty()) return;
        break;
    }
    grupos.append(std::move(a));
  }

  // Rows come from one of three sources, in this order of preference: the linked child rows, one
  // row per entry of the series, or a single row from the parent.
  void ArmarTabla(TablaArmada& t, const TablaPlantilla& p, const FilaReporte& fila) {
    for (const ColumnaPlantilla& c : p.columnas) {
      // A unit or a title may name a column of the parent row ("{UnidadAs}") when it differs from row to row.
      const QString unidad = Sustituir(c.unidad, fila), titulo = Sustituir(c.titulo, fila);
      // Title "As" with unit "cm2" gives "As (cm2)".
      t.encabezados.append(unidad.isEmpty() ? titulo : titulo + QStringLiteral(" (") + unidad + QLatin1Char(')'));
      t.numericas.append(EsPatronNumerico(c.formato));
      t.formatos.append(c.formato);
    }
    // Column cells read from datos, which may be a child row, while literal cells take their marks
    // from the parent row.
    auto renglon = [&](const FilaReporte& datos, const QString& n) {
      QStringList celdas;
      QVariantList valores;
      // Only cells backed by a column can clear this flag, so a row holding nothing but literal
      // labels still counts as empty.
      bool vacia = true;
      for (const ColumnaPlantilla& c : p.columnas) {
        if (c.campo.isEmpty()) {
          // "{n}" must be replaced before Sustituir runs, since Sustituir would take it for a
          // column called n.
          celdas.append(Sustituir(QString(c.valor).replace(QLatin1String("{n}"), n), fila));
          valores.append(celdas.last());
        } else {
          // With n = "2", the template column "As{n}" reads "As2" of the row.
          const QVariant v = Valor(datos, QString(c.campo).replace(QLatin1String("{n}"), n));
          const QString texto = FormatearValor(v, c.formato);
          if (!texto.trimmed().isEmpty()) vacia = false;
          celdas.append(texto);
          valores.append(v);
        }
      }
      if (!(p.omitirVacias && vacia)) {
        // Texts and raw values are appended together, so the same row index fits both lists.
        t.filas.append(celdas);
        t.datos.append(valores);
      }
    };
    if (!p.subtabla.isEmpty()) {
      for (const FilaReporte& hija : Hijas(p, fila)) renglon(hija, QString());
    } else if (!p.serie.isEmpty()) {
      for (const QString& n : p.serie) renglon(fila, n);
    } else {
      renglon(fila, QString());
    }
    // Runs after all rows are in, because a column is judged by its cells in every row.
    if (p.omitirColumnasVacias) QuitarColumnasVacias(t, p);
  }

  static void QuitarColumnasVacias(TablaArmada& t, const TablaPlantilla& p) {
    // Goes from last to first so that a removal does not shift the columns still to be checked,
    // and c stays valid in both the template and the table.
    for (int c = static_cast<int>(p.columnas.size()) - 1; c >= 0; --c) {
      // Literal columns stay even when blank; only those backed by a column can be removed.
      if (p.columnas[c].campo.isEmpty()) continue;
      if (std::any_of(t.filas.begin(), t.filas.end(), [&](const QStringList& f) { return !f[c].trimmed().isEmpty(); }))
        continue;
      t.encabezados.removeAt(c);
      t.numericas.removeAt(c);
      t.formatos.removeAt(c);
      for (QStringList& f : t.filas) f.removeAt(c);
      for (QVariantList& d : t.datos) d.removeAt(c);
    }
  }

  // Child rows of a sub-table, grouped once per table and link so large reports stay linear.
  QList<FilaReporte> Hijas(const TablaPlantilla& p, const FilaReporte& padre) {
    // The keys of enlace are columns of the child table and its values the matching columns of the
    // parent row.
    const QString clave = p.subtabla.toLower() + QLatin1Char('|') + p.enlace.keys().join(QLatin1Char(','));
    auto it = grupos_.find(clave);
    if (it == grupos_.end()) {
      QHash<QString, QList<FilaReporte>> porClave;
      QList<FilaReporte> filas = fuente_.Filas(p.subtabla);
      // Sorting before grouping leaves every group already in order.
      Ordenar(filas, p.orden);
      for (const FilaReporte& f : filas) porClave[ClaveEnlace(f, p.enlace.keys())].append(f);
      it = grupos_.insert(clave, porClave);
    }
    // A parent without children gets an empty list, hence no table rows.
    return it->value(ClaveEnlace(padre, p.enlace.values()));
  }

  static QString ClaveEnlace(const FilaReporte& fila, const QStringList& columnas) {
    QStringList partes;
    for (const QString& c : columnas) partes.append(Valor(fila, c).toString());
    // The separator keeps composite keys apart: "a","bc" and "ab","c" would otherwise both join to
    // "abc". With no link columns every key is empty, so each parent gets all the child rows.
    return partes.join(QChar(0x1F));
  }

  const PlantillaReporte& plantilla_;
  const FuenteDatosReporte& fuente_;
  const EncabezadoReporte& programa_;
  QHash<QString, QHash<QString, QList<FilaReporte>>> grupos_;
};

}  // namespace

QString FormatearValor(const QVariant& valor, const QString& formato) {
  if (valor.isNull() || !valor.isValid()) return QString();
  if (formato == QLatin1String("sino")) {
    bool ok = false;
    const double d = valor.toDouble(&ok);
    // Any nonzero number is a yes; text that is not a number is compared with the two words below.
    if (ok) return d != 0 ? QStringLiteral("Sí") : QStringLiteral("No");
    const QString t = valor.toString().trimmed().toLower();
    return (t == QLatin1String("true") || t == QLatin1String("verdadero")) ? QStringLiteral("Sí") : QStringLiteral("No");
  }
  if (formato.startsWith(QLatin1String("lista:"))) {
    bool ok = false;
    const double d = valor.toDouble(&ok);
    const QStringList palabras = formato.mid(6).split(QLatin1Char('|'));
    // For "lista:A|B|C", 1 gives "B" while 3 is past the end and prints as "3". The range and
    // whole-number checks come before the cast to int.
    if (ok && d >= 0 && d < palabras.size() && d == std::floor(d)) return palabras[int(d)];
    return ok ? Formato(d, QStringLiteral("0")) : valor.toString();
  }
  if (EsPatronNumerico(formato)) {
    bool ok = false;
    const double d = valor.toDouble(&ok);
    return ok ? Formato(d, formato) : valor.toString();
  }
  if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float) {
    const double d = valor.toDouble();
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3.
    return std::isfinite(d) ? QString::number(d, 'g', 15) : QString(TextoNoFinito);
  }
  return valor.toString();
}

ReporteArmado ArmarReporte(const PlantillaReporte& plantilla, const FuenteDatosReporte& fuente,
                           const EncabezadoReporte& programa) {
  return Armador(plantilla, fuente, programa).Armar();
}

EncabezadoReporte EncabezadoPrograma() {
  EncabezadoReporte e;
  e.usuario = UsuarioPrograma;
  e.version = VersionPrograma;
  const DatosGeneralesProyectoT& p = DatosGeneralesProyecto;
  // Only the last suffix is dropped: "obras/Torre.v2.dat" gives "Torre.v2". The title is left
  // empty in this result.
  e.proyecto = !p.Proyecto.trimmed().isEmpty() ? p.Proyecto : QFileInfo(TituloProyecto).completeBaseName();
  e.calculista = p.Calculista;
  e.fecha = !p.Fecha.trimmed().isEmpty() ? p.Fecha : QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  return e;
}

}  // namespace cimbra
