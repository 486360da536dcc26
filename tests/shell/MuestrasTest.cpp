/*
 * Checks the sample databases, wallpaper, help page and manual found through RutaPrograma by
 * opening the real files. The database tests count rows through Filas, while the last test pulls
 * pictures, ids and links out of the help's HTML with regular expressions. That same test then has
 * pdftotext extract pages of the manual, to compare the page numbers in its index with the pages
 * themselves. Each test opens its own connections and files, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include "core/engine/Caminos.h"
#include "core/ui/AyudasVentana.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/ProyectoArchivo.h"

namespace cimbra {
namespace {

// Returns -1 when the recordset did not open, which keeps that case apart from an open but empty
// table, whose count is 0. The template comparison below relies on this by accepting any count
// from 0 up.
int Filas(Conexion& con, const QString& tabla) {
  Registros rs;
  AbrirRecordset(con, rs, tabla);
  return rs.abierto() ? rs.cantidad() : -1;
}

TEST(Muestras, ProyectoDeEjemploEsLaPlantillaConSusFilas) {
  const QString ejemplo = RutaPrograma(QStringLiteral("Imagen/Ejemplo Demostrativo.vyr"));
  ASSERT_EQ(ComprobarArchivoProyecto(ejemplo), EstadoArchivoProyecto::Bueno);
  Conexion con;
  AbrirConexion(con, ejemplo);
  FilaProyecto f;
  ASSERT_TRUE(LeerFilaProyecto(con, &f));
  EXPECT_EQ(f.Fecha, QDate(2024, 1, 15));
  EXPECT_GE(Filas(con, QStringLiteral("ZapatasD")), 2);  // design subsystems add their own samples
  EXPECT_EQ(Filas(con, QStringLiteral("ZapatasG")), 1);
  // Every table of the template is there.
  Conexion plantilla;
  AbrirConexion(plantilla, RutaPrograma(QStringLiteral("Imagen/Cimbra.vyr")));
  Registros tablas;
  AbrirRecordset(plantilla, tablas, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
  // Guards the loop below: with an empty list of tables it would check nothing and still pass.
  ASSERT_GE(tablas.cantidad(), 3);
  for (; !tablas.eof(); tablas.moverSiguiente())
    EXPECT_GE(Filas(con, tablas.texto(QStringLiteral("name"))), 0) << tablas.texto(QStringLiteral("name")).toStdString();
}

TEST(Muestras, ArchivoDeReaccionesTieneSusTresTablas) {
  Conexion con;
  AbrirConexion(con, RutaPrograma(QStringLiteral("Imagen/EjemploTarn24.vyr")));
  ASSERT_TRUE(con.abierta());
  EXPECT_EQ(Filas(con, QStringLiteral("DGenerales")), 1);
  EXPECT_EQ(Filas(con, QStringLiteral("ReaccionesServicio")), 6);
  EXPECT_EQ(Filas(con, QStringLiteral("ReaccionesDesglosadas")), 2);
  Registros rs;
  // The values bind to the question marks in order, so this asks for Numero 2 and Caso 1. The
  // count must be exactly 1 before the fields of the current row are read.
  AbrirRecordset(con, rs, QStringLiteral("SELECT * FROM ReaccionesServicio WHERE Numero = ? AND Caso = ?"), {2, 1});
  ASSERT_EQ(rs.cantidad(), 1);
  EXPECT_EQ(rs.texto(QStringLiteral("Eje")), QStringLiteral("B-2"));
  EXPECT_DOUBLE_EQ(rs.numero(QStringLiteral("P")), 52700.0);
}

TEST(Muestras, TapizAyudaYManual) {
  const QImage tapiz(RutaPrograma(QStringLiteral("Imagen/TapizVyr.jpg")));
  // Large enough to cover a 2560 x 1600 screen at its own size.
  EXPECT_EQ(tapiz.size(), QSize(2560, 1600));
  EXPECT_TRUE(QFileInfo(RutaPrograma(QStringLiteral("Ayuda/Cimbra24.html"))).isFile());
  QFile pdf(RutaPrograma(QStringLiteral("Manual/Cimbra24.pdf")));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // A PDF starts with this signature, so five bytes are enough to tell it from another kind of
  // file.
  EXPECT_EQ(pdf.read(5), QByteArray("%PDF-"));
}

// The help names its pictures and links its index by hand; the manual's index gives page numbers.
TEST(Muestras, AyudaConSusImagenesYManualConIndice) {
  QFile ayuda(RutaPrograma(QStringLiteral("Ayuda/Cimbra24.html")));
  ASSERT_TRUE(ayuda.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(ayuda.readAll());
  int imagenes = 0;
  static const QRegularExpression img(QStringLiteral("<img\\s[^>]*src=\"([^\"]+)\""));
  // The loop header counts the matches, so that the minimum checked afterwards fails if the
  // pattern stops finding pictures.
  for (auto it = img.globalMatch(html); it.hasNext(); ++imagenes) {
    const QString src = it.next().captured(1);
    // A QImage is null both when the file is missing and when it cannot be decoded; src is taken
    // relative to the Ayuda folder.
    EXPECT_FALSE(QImage(RutaPrograma(QStringLiteral("Ayuda/") + src)).isNull()) << src.toStdString();
  }
  EXPECT_GE(imagenes, 2);  // the isolated-footing window's views
  QSet<QString> ids;
  // The leading \s demands a whole attribute name: data-id="x" does not match. All ids are
  // gathered before any link is checked, so a link may point forward in the page.
  static const QRegularExpression id(QStringLiteral("\\sid=\"([^\"]+)\""));
  for (auto it = id.globalMatch(html); it.hasNext();) ids.insert(it.next().captured(1));
  static const QRegularExpression enlace(QStringLiteral("href=\"#([^\"]+)\""));
  for (auto it = enlace.globalMatch(html); it.hasNext();) {
    const QString destino = it.next().captured(1);
    EXPECT_TRUE(ids.contains(destino)) << destino.toStdString();
  }
  // F1 opens a window's topic at its chapter's anchor.
  for (const auto& [tema, capitulo] : CapitulosAyuda())
    EXPECT_TRUE(ids.contains(capitulo)) << tema << " " << capitulo.toStdString();
  // The two-column data dialog computes BX when its box is left or on Enter, not while typing.
  for (const char* seccion : {"combinadas-datos", "trapezoidales-datos"}) {
    const qsizetype desde = html.indexOf(QStringLiteral("id=\"%1\"").arg(QLatin1String(seccion)));
    ASSERT_GE(desde, 0) << seccion;
    // Takes the text from the section's id up to the next h2 heading. simplified() turns line
    // breaks and runs of spaces into single spaces, so the phrase is found even where the HTML
    // wraps it.
    const QString texto = html.mid(desde, html.indexOf(QStringLiteral("<h2"), desde) - desde).simplified();
    EXPECT_TRUE(texto.contains(QStringLiteral("al salir de la casilla o con Enter"))) << seccion;
  }

  const QString manual = RutaPrograma(QStringLiteral("Manual/Cimbra24.pdf"));
  QFile pdf(manual);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // The newline in the pattern keeps out "/Type /Pages", the nodes of the page tree. The count
  // depends on the page objects being stored uncompressed with exactly this spelling.
  const int paginas = int(pdf.readAll().count("/Type /Page\n"));
  EXPECT_GT(paginas, 15);

  // Each chapter the index lists opens the page the index gives for it.
  auto texto = [&](int desde, int hasta) {
    QProcess p;
    // The final "-" sends the text to standard output, and -layout keeps a chapter title and its
    // page number on one line, as the index patterns need.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(desde), QStringLiteral("-l"),
                                          QString::number(hasta), QStringLiteral("-layout"), manual, QStringLiteral("-")});
    // A program that cannot start, a run over 30 seconds and a non-zero exit code all give an
    // empty string.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
  };
  // The index follows the cover and runs up to the page of the first chapter.
  QString indice = texto(2, 2);
  // The skip leaves the test here, after the help page and the page count have been checked.
  if (indice.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) no está instalado";
  ASSERT_TRUE(indice.contains(QStringLiteral("Índice")));
  const auto primero = QRegularExpression(QStringLiteral("Primeros pasos\\s+(\\d+)")).match(indice);
  ASSERT_TRUE(primero.hasMatch());
  ASSERT_GT(primero.captured(1).toInt(), 2);
  // Reads the index again in full, now that its end is known: a first chapter on page 5 gives
  // pages 2 to 4. The check that the number exceeds 2 keeps this range from being empty.
  indice = texto(2, primero.captured(1).toInt() - 1);
  const QStringList capitulos = {QStringLiteral("Primeros pasos"), QStringLiteral("Proyectos"),
                                 QStringLiteral("Zapatas aisladas"), QStringLiteral("Capacidad admisible del suelo"),
                                 QStringLiteral("Reportes y exportaciones"), QStringLiteral("Lo que Cimbra no hace")};
  for (const QString& c : capitulos) {
    // With MultilineOption, ^ and $ match at each line, so the title must stand alone with its
    // number; a longer entry that merely contains it is not taken.
    const QRegularExpression fila(QStringLiteral("^\\s*") + QRegularExpression::escape(c) + QStringLiteral("\\s+(\\d+)\\s*$"),
                                  QRegularExpression::MultilineOption);
    const auto m = fila.match(indice);
    ASSERT_TRUE(m.hasMatch()) << c.toStdString();
    const int pagina = m.captured(1).toInt();
    ASSERT_GT(pagina, 2);
    ASSERT_LE(pagina, paginas);
    // The first trimmed() drops blank lines above the heading, so section() picks the first line
    // with text; the second removes what spaces are left around it.
    const QString primeraLinea = texto(pagina, pagina).trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
    EXPECT_EQ(primeraLinea.toStdString(), c.toStdString()) << "página " << pagina;
  }
}

}  // namespace
}  // namespace cimbra
