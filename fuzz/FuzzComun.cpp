#include "fuzz/FuzzComun.h"

#include <cstdio>

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace cimbra::fuzz {

namespace {

// The program's database templates, built here from the SQL files of the source tree as the
// CMake build builds them: <Base>.sql followed by every <Base>-<tema>.sql in name order.
bool CrearPlantilla(const QString& destino, const QString& base) {
  if (QFile::exists(destino)) return true;
  const QDir fuentes(QStringLiteral(CIMBRA_FUENTE "/data/imagen"));
  QStringList archivos{base + QStringLiteral(".sql")};
  archivos += fuentes.entryList({base + QStringLiteral("-*.sql")}, QDir::Files, QDir::Name);
  QByteArray sql;
  for (const QString& a : archivos) {
    QFile f(fuentes.filePath(a));
    if (!f.open(QIODevice::ReadOnly)) return false;
    sql += f.readAll() + '\n';
  }
  const QString temporal = destino + QStringLiteral(".tmp");
  QFile::remove(temporal);
  sqlite3* db = nullptr;
  bool bien = sqlite3_open(QFile::encodeName(temporal).constData(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return bien && QFile::rename(temporal, destino);
}

// A name or a title: blanks, control characters (NUL too) and letters, but no digits, so that a
// sheet that shows it never looks like a value that is no number or an absurd one.
QString Nombre(Flujo& f) {
  static const char16_t letras[] = u" \t\x01" u"\x00" u"AB-_\u00d1Z.\u2028";
  QString r;
  const int n = f.byte() % 6;
  for (int i = 0; i < n; ++i) r += QChar(letras[f.byte() % (sizeof letras / sizeof letras[0] - 1)]);
  return r;
}

QString Plantilla() { return QCoreApplication::applicationDirPath() + QStringLiteral("/Imagen/Cimbra.vyr"); }

}  // namespace

bool PrepararPlantillas() {
  const QString imagen = QCoreApplication::applicationDirPath() + QStringLiteral("/Imagen");
  return QDir().mkpath(imagen) && CrearPlantilla(imagen + QStringLiteral("/Cimbra.vyr"), QStringLiteral("Cimbra")) &&
         CrearPlantilla(imagen + QStringLiteral("/Salida.vyr"), QStringLiteral("Salida"));
}

namespace {

// Runs `llenar` on the database `ruta` in one transaction (a commit per row would spend the run
// waiting on the disk); false when the file does not open or `llenar` fails.
template <typename Llenar>
bool EnBase(const QString& ruta, Llenar&& llenar) {
  bool bien = true;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz"));
    db.setDatabaseName(ruta);
    bien = db.open();
    if (bien) {
      QSqlQuery q(db);
      db.transaction();
      bien = llenar(db, q);
      q.finish();
      db.commit();
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("fuzz"));
  return bien;
}

// An insert of every column of `columnas` into `tabla`.
QString Insercion(const QString& tabla, const QStringList& columnas) {
  QStringList marcas;
  for (qsizetype c = 0; c < columnas.size(); ++c) marcas << QStringLiteral("?");
  return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
      .arg(tabla, columnas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
}

}  // namespace

bool CrearBase(const QString& ruta, const std::vector<Tabla>& tablas, Flujo& f) {
  QFile::remove(ruta);
  return EnBase(ruta, [&](QSqlDatabase&, QSqlQuery& q) {
    for (const Tabla& t : tablas) {
      QStringList columnas;
      for (const char* c : t.columnas) columnas << QString::fromLatin1(c);
      if (!q.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(t.nombre), columnas.join(QLatin1Char(',')))))
        return false;
      const int filas = f.byte() % 7;
      for (int r = 0; r < filas && !f.fin(); ++r) {
        q.prepare(Insercion(QLatin1String(t.nombre), columnas));
        for (qsizetype c = 0; c < columnas.size(); ++c) q.addBindValue(f.celda());
        q.exec();
      }
    }
    return true;
  });
}

bool CrearProyecto(const QString& ruta, const QStringList& tablas, Flujo& f) {
  QFile::remove(ruta);
  if (!QFile::copy(Plantilla(), ruta)) return false;
  QFile::setPermissions(ruta, QFile::permissions(ruta) | QFileDevice::WriteOwner);
  return EnBase(ruta, [&](QSqlDatabase& db, QSqlQuery& q) {
    for (const QString& t : tablas) {
      // One table in sixteen is missing: its readers must say so.
      if (f.byte() % 16 == 0) {
        q.exec(QStringLiteral("DROP TABLE ") + t);
        continue;
      }
      const QSqlRecord registro = db.record(t);
      QStringList columnas;
      for (int c = 0; c < registro.count(); ++c) columnas << registro.fieldName(c);
      if (columnas.isEmpty()) continue;
      const QString insertar = Insercion(t, columnas);
      const int filas = f.byte() % 7;
      for (int r = 0; r < filas && !f.fin(); ++r) {
        q.prepare(insertar);
        for (const QString& c : columnas) {
          const uint8_t modo = f.byte();
          if (c.compare(QLatin1String("Nombre"), Qt::CaseInsensitive) == 0 && modo % 8 != 0)
            q.addBindValue(QStringLiteral("E1"));
          else if ((c.compare(QLatin1String("Numero"), Qt::CaseInsensitive) == 0 ||
                    c.compare(QLatin1String("Area"), Qt::CaseInsensitive) == 0) &&
                   modo % 8 != 0)
            q.addBindValue(modo % 4 == 1 ? r : r + 1);  // now and then a number repeats
          else if (registro.field(c).metaType().id() == QMetaType::QString && modo % 2 == 0)
            q.addBindValue(Nombre(f));
          else if (modo % 3 == 0)
            q.addBindValue(static_cast<double>(f.byte() % 16) / 4.0);  // a plausible small value
          else
            q.addBindValue(f.celda());
        }
        q.exec();
      }
    }
    return true;
  });
}

void ComprobarTexto(const QString& linea) {
  static const QRegularExpression noNumero(QStringLiteral("\\b(-?inf|nan)\\b"));
  static const QRegularExpression entero(QStringLiteral("[0-9][0-9,]*"));
  QString texto = linea;
  for (const QString& libre : TextosLibres)
    if (!libre.isEmpty()) texto.replace(libre, QStringLiteral(" "));
  bool bien = !noNumero.match(texto).hasMatch();
  for (auto m = entero.globalMatch(texto); bien && m.hasNext();) {
    const QString parte = m.next().captured();
    bien = parte.size() - parte.count(QLatin1Char(',')) < 16;
  }
  // The line goes to the log before the abort, so a crash file says which value went wrong.
  if (!bien) fprintf(stderr, "Texto no válido: %s\n", qPrintable(linea));
  Comprobar(bien);
}

void ComprobarHoja(const HojaResultados& hoja) {
  for (const FilaResultado& fila : hoja.filas) ComprobarTexto(fila.texto);
}

}  // namespace cimbra::fuzz
