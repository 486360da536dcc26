/*
 * Runs poppler's command-line tools as child processes and parses what they print, so a test can
 * check an exported PDF; the other helpers list a folder and turn a thrown ErrorReporte into its
 * number.
 */
#include "Herramientas.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include "reports/engine/ErrorReporte.h"

namespace cimbra::prueba {

namespace {
QString Ejecutar(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  // A timeout after 60 s or a nonzero exit code gives the same empty string as a tool that printed
  // nothing.
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

QString TextoPdf(const QString& archivo) {
  return Ejecutar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), archivo, QStringLiteral("-")});
}

QStringList ImagenesPdf(const QString& archivo) {
  QStringList tamanos;
  const QStringList lineas = Ejecutar(QStringLiteral("pdfimages"), {QStringLiteral("-list"), archivo}).split(QLatin1Char('\n'));
  // Headings and smask rows do not match: "1 0 image 700 800" gives "700x800".
  static const QRegularExpression fila(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image\\s+(\\d+)\\s+(\\d+)"));
  for (const QString& l : lineas) {
    const auto m = fila.match(l);
    if (m.hasMatch()) tamanos << m.captured(1) + QStringLiteral("x") + m.captured(2);
  }
  return tamanos;
}

QStringList ArchivosDe(const QString& carpeta) {
  return QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

int NumeroError(const std::function<void()>& f) {
  try {
    f();
  } catch (const ErrorReporte& e) {
    return e.Numero();
  }
  return 0;
}

}  // namespace cimbra::prueba
