// Build-time generator of the database files shipped beside the program: applies SQL files, in
// the order given, to a new SQLite file written under a temporary name and renamed into place,
// so an interrupted or failed build never leaves a half-made database behind.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

namespace {

// Splits an SQL script on the semicolons outside quotes and comments (no triggers in our files).
QStringList Sentencias(const QString& texto) {
  QStringList lista;
  QString actual;
  // Carried from one character to the next. Text inside the three quoted states is copied through,
  // semicolons included; text in Linea and Bloque is dropped.
  enum { Normal, Simple, Doble, Corchete, Linea, Bloque } estado = Normal;
  for (int i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    // A null QChar stands in after the last character, so the two-character tests below simply
    // fail there.
    const QChar sig = i + 1 < texto.size() ? texto[i + 1] : QChar();
    switch (estado) {
      case Normal:
        if (c == QLatin1Char('-') && sig == QLatin1Char('-')) { estado = Linea; ++i; continue; }
        if (c == QLatin1Char('/') && sig == QLatin1Char('*')) { estado = Bloque; ++i; continue; }
        if (c == QLatin1Char(';')) {
          if (!actual.trimmed().isEmpty()) lista << actual.trimmed();
          actual.clear();
          continue;
        }
        if (c == QLatin1Char('\'')) estado = Simple;
        else if (c == QLatin1Char('"')) estado = Doble;
        else if (c == QLatin1Char('[')) estado = Corchete;
        break;
      case Simple: if (c == QLatin1Char('\'')) estado = Normal; break;  // '' re-enters at once
      case Doble: if (c == QLatin1Char('"')) estado = Normal; break;
      case Corchete: if (c == QLatin1Char(']')) estado = Normal; break;
      case Linea:
        if (c == QLatin1Char('\n')) { estado = Normal; actual += c; }
        continue;
      case Bloque:
        if (c == QLatin1Char('*') && sig == QLatin1Char('/')) { estado = Normal; ++i; actual += QLatin1Char(' '); }
        continue;
    }
    actual += c;
  }
  // The last statement may lack its semicolon.
  if (!actual.trimmed().isEmpty()) lista << actual.trimmed();
  return lista;
}

// Returns the exit status, so callers can report and leave in one statement.
int Fallar(const QString& mensaje) {
  std::fprintf(stderr, "cimbra_mkdb: %s\n", qPrintable(mensaje));
  return 1;
}

int Generar(const QString& salida, const QStringList& scripts) {
  const QFileInfo info(salida);
  QDir().mkpath(info.absolutePath());
  // Same directory as the target, since a rename cannot be relied on across file systems.
  const QString temporal = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".tmp");
  // SQLite would open a leftover file as an existing database and add to it.
  QFile::remove(temporal);
  QString error;
  {
    // db and q live in this inner block because removeDatabase() needs every object using the
    // connection to be gone first.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mkdb"));
    db.setDatabaseName(temporal);
    if (!db.open()) {
      error = db.lastError().text();
    } else {
      QSqlQuery q(db);
      db.transaction();
      for (const QString& script : scripts) {
        QFile f(script);
        if (!f.open(QIODevice::ReadOnly)) {
          error = QStringLiteral("no se puede leer %1").arg(script);
          break;
        }
        const QString texto = QString::fromUtf8(f.readAll());
        for (const QString& sentencia : Sentencias(texto)) {
          if (!q.exec(sentencia)) {
            error = QStringLiteral("%1: %2\n  en: %3").arg(script, q.lastError().text(), sentencia.left(200));
            break;
          }
        }
        // The break above leaves only the statement loop; this one stops the remaining scripts.
        if (!error.isEmpty()) break;
      }
      // One commit covers all scripts. After an error it is skipped and the temporary file is
      // deleted below.
      if (error.isEmpty() && !db.commit()) error = db.lastError().text();
      q.finish();
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("mkdb"));
  if (!error.isEmpty()) {
    QFile::remove(temporal);
    return Fallar(error);
  }
  if (std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(salida).constData()) != 0) {
    QFile::remove(temporal);
    return Fallar(QStringLiteral("no se puede escribir %1").arg(salida));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  // args[0] is the program itself, so three entries mean an output and one script.
  if (args.size() < 3) return Fallar(QStringLiteral("uso: cimbra_mkdb <base de datos> <archivo.sql>..."));
  return Generar(args[1], args.mid(2));
}
