/*
 * Builds a repeatable footing database for the report tests from a template file. The footing
 * number k drives the name, load, width, reinforcement texts and drawings, so the same options
 * give the same rows. LlenarBaseZapatas copies the template, opens the copy, then replaces the
 * contents of Generales, ZapatasD and Grafico inside one transaction. With graphics enabled, it
 * also renders two views per footing and stores each as image bytes. Failures come back as false,
 * with a message if the caller supplied a string for it.
 */
#include "BaseReporteFixture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QVariantList>
#include <cmath>

#include "core/engine/Caminos.h"
#include "platform/db/BaseDatos.h"

namespace cimbra::prueba {

// ZapatasD rows, Grafico rows and drawing titles all take the name from here, which keeps them
// matching: k = 3 gives Z3 everywhere.
QString NombreZapata(int k) { return QStringLiteral("Z%1").arg(k); }

// Linear in k so that each footing has a distinct load: k = 1 gives 57.5, k = 2 gives 70.
double CargaZapata(int k) { return 45.0 + 12.5 * k; }

QImage DibujoZapata(int k, int vista, int resolucion) {
  QImage img(700 * resolucion, 800 * resolucion, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  // Everything below is laid out in a 700 x 800 logical canvas; the scale maps it to the real
  // pixels, so resolucion 3 gives the same picture at 2100 x 2400, text included.
  p.scale(resolucion, resolucion);
  p.setRenderHint(QPainter::Antialiasing);
  // Same width formula as the BX and BY values in LlenarBaseZapatas; change both together or the
  // drawing stops matching its row.
  const double b = 1.2 + 0.1 * k;
  // Logical units per metre. The 0.6 keeps the drawn width below 420 units however large b gets:
  // for k = 1, b = 1.3 gives about 221 units per metre and a plan about 287 wide.
  const double escala = 420 / (b + 0.6);
  const QPointF c(350, 470);
  // elevation above, plan below, as the footing drawings show
  p.setPen(QPen(QColor(26, 33, 34), 2));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(c.x() - b / 2 * escala, 300, b * escala, 0.5 * escala));
  p.drawRect(QRectF(c.x() - 0.2 * escala, 300 - 0.9 * escala, 0.4 * escala, 0.9 * escala));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(c.x() - b / 2 * escala, c.y(), b * escala, b * escala));
  p.drawRect(QRectF(c.x() - 0.2 * escala, c.y() + (b / 2 - 0.2) * escala, 0.4 * escala, 0.4 * escala));
  if (vista == 1) {
    p.setPen(QPen(QColor(0, 0, 200), 2));
    // Nine bars each way at tenths of the width, with their ends held 8 units inside the outline.
    for (int i = 1; i < 10; ++i) {
      const double y = c.y() + b * escala * i / 10;
      p.drawLine(QPointF(c.x() - b / 2 * escala + 8, y), QPointF(c.x() + b / 2 * escala - 8, y));
      const double x = c.x() - b / 2 * escala + b * escala * i / 10;
      p.drawLine(QPointF(x, c.y() + 8), QPointF(x, c.y() + b * escala - 8));
    }
  }
  p.setPen(QColor(200, 0, 0));
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(22);
  p.setFont(f);
  p.drawText(QRectF(0, 20, 700, 40), Qt::AlignCenter,
             (vista == 0 ? QStringLiteral("GEOMETRÍA DE LA ZAPATA ") : QStringLiteral("REFUERZO DE LA ZAPATA ")) +
                 NombreZapata(k));
  p.drawText(QRectF(0, 760, 700, 30), Qt::AlignCenter, QStringLiteral("B = %1 m").arg(b, 0, 'f', 2));
  return img;
}

namespace {

// The format must be named explicitly, because a QBuffer has no file extension for QImage to infer
// it from.
QByteArray Bytes(const QImage& img, const char* formato) {
  QByteArray datos;
  QBuffer b(&datos);
  b.open(QIODevice::WriteOnly);
  img.save(&b, formato);
  return datos;
}

// Always returns false, so a caller can record the message and leave in a single return statement;
// a null error just drops the text.
bool Fallo(QString* error, const QString& texto) {
  if (error) *error = texto;
  return false;
}

}  // namespace

bool LlenarBaseZapatas(const QString& archivo, const OpcionesFixture& o, QString* error) {
  const QString plantilla = RutaPrograma(QStringLiteral("Imagen/Temporal.vyr"));
  if (!QFileInfo(plantilla).isFile()) return Fallo(error, QStringLiteral("falta ") + plantilla);
  // QFile::copy refuses to overwrite, so a file left by an earlier run has to go first.
  QFile::remove(archivo);
  if (!QFile::copy(plantilla, archivo)) return Fallo(error, QStringLiteral("no se pudo copiar a ") + archivo);
  // The copy inherits the template's permissions; without this a read-only template would yield a
  // database that cannot be written.
  QFile(archivo).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  Conexion c;
  AbrirConexion(c, archivo);
  if (!c.abierta()) return Fallo(error, c.ultimoError());
  c.iniciarTransaccion();
  // From here bien carries the outcome: after the first failed statement the && chains and loop
  // conditions skip the rest, leaving that failure to be reported at the end.
  bool bien = c.ejecutar(QStringLiteral("DELETE FROM Generales")) &&
              c.ejecutar(QStringLiteral("INSERT INTO Generales (Usuario, Version, Titulo, Descripcion, Calculista, Fecha, "
                                        "Proyecto, Responsable, Recomendaciones, Qadm, FC, FY, D8, FactorB, FS) "
                                        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                         {QStringLiteral("INGENIERÍA ESTRUCTURAL DEL SUR"), QStringLiteral("2024"),
                          o.graficos ? QStringLiteral("ZAPATAS DIRECTAS DEL PROYECTO") : QString(), QString(),
                          QStringLiteral("Ing. Marta Ibáñez"), QStringLiteral("14/03/2024"),
                          QStringLiteral("Edificio Los Álamos"), QStringLiteral("Ing. Luis Peña"),
                          QStringLiteral("Desplantar sobre terreno natural compactado."), 2.0, 250, 4200, 0.05, 1.0,
                          1.55});
  bien = bien && c.ejecutar(QStringLiteral("DELETE FROM ZapatasD"));
  for (int k = 1; bien && k <= o.zapatas; ++k) {
    const double p = CargaZapata(k), b = 1.2 + 0.1 * k;
    // Positional values that must follow the column list of the INSERT below. These first 28 fill
    // indices 0 to 27, Numero to DT. PU, MUX and MUY are the loads times 1.55, the figure stored
    // as FS, so k = 1 gives PU = 89.125. Even footings get Traccion -1 with DT 0.16, odd ones zero
    // in both.
    QVariantList v{k, NombreZapata(k), QStringLiteral("ZAPATA TIPO: ") + NombreZapata(k), p, 2.5, 1.75, p * 1.55,
                   2.5 * 1.55, 1.75 * 1.55, 0.4, 0.4, b, b, 50.0, 50.0, 0.21, 0.18, 0.25, 0.30, 12.345 + k,
                   11.875 + k, 15.2, 15.2, 12.67, 12.67, 5.0, k % 2 == 0 ? -1 : 0, k % 2 == 0 ? 0.16 : 0.0};
    // Bar length text: the width less 0.1 plus 0.4, so k = 1 with b = 1.3 reads 1.60.
    const QString bx = QString::number(b - 0.1 + 0.4, 'f', 2);
    v << QStringLiteral("ø3/8\" @ .08 x %1 m").arg(bx) << QStringLiteral("ø1/2\" @ .10 x %1 m").arg(bx)
      << QStringLiteral("ø5/8\" @ .15 x %1 m").arg(bx) << QStringLiteral("ø3/4\" @ .22 x %1 m").arg(bx) << QString()
      << QString();
    // The RY columns repeat the RX texts, now at indices 28 to 31. Inserting a value earlier in
    // the list shifts these indices, and those of the RRX copy below.
    v << v[28] << v[29] << v[30] << v[31] << QString() << QString();
    v << QStringLiteral("22 ø3/8\" x %1 m").arg(bx) << QStringLiteral("13 ø1/2\" x %1 m").arg(bx)
      << QStringLiteral("9 ø5/8\" x %1 m").arg(bx) << QStringLiteral("6 ø3/4\" x %1 m").arg(bx) << QString() << QString();
    v << v[40] << v[41] << v[42] << v[43] << QString() << QString();
    v << QStringLiteral("ø3/8\"") << QStringLiteral("ø1/2\"") << QStringLiteral("ø5/8\"") << QStringLiteral("ø3/4\"")
      << QStringLiteral("ø7/8\"") << QStringLiteral("ø1\"");
    // The placeholders are generated from the list size, 57 plus a final one for 58 values, so the
    // list and the column names must grow together.
    bien = c.ejecutar(QStringLiteral(
                          "INSERT INTO ZapatasD (Numero, Nombre, Titulo, P, MX, MY, PU, MUX, MUY, AX, AY, BX, BY, PorCX, "
                          "PorCY, D1, D2, D, H, MXX, MYY, ASXC, ASYC, AsXD, AsYD, AsMin, Traccion, DT, "
                          "RX3, RX4, RX5, RX6, RX7, RX8, RY3, RY4, RY5, RY6, RY7, RY8, "
                          "RRX3, RRX4, RRX5, RRX6, RRX7, RRX8, RRY3, RRY4, RRY5, RRY6, RRY7, RRY8, "
                          "Barra3, Barra4, Barra5, Barra6, Barra7, Barra8) VALUES (") +
                          QStringLiteral("?,").repeated(v.size() - 1) + QStringLiteral("?)"),
                      v);
  }
  // Runs even without graphics, so that the template's own pictures never remain in the result.
  bien = bien && c.ejecutar(QStringLiteral("DELETE FROM Grafico"));
  if (o.graficos) {
    // Numbering runs on across footings, two per footing: the second view of Z2 is number 4.
    int n = 1;
    for (int k = 1; bien && k <= o.zapatas; ++k)
      for (int vista = 0; bien && vista < 2; ++vista)
        bien = c.ejecutar(
            QStringLiteral("INSERT INTO Grafico (Numero, Grafico, Nombre, Vista, Impresion) VALUES (?, ?, ?, ?, ?)"),
            {n++, Bytes(DibujoZapata(k, vista), "BMP"), NombreZapata(k),
             vista == 0 ? QStringLiteral("Geometría de la Zapata") : QStringLiteral("Refuerzo en la Zapata"),
             Bytes(DibujoZapata(k, vista, 3), "PNG")});
  }
  if (!bien) {
    // Read before the rollback, so that the message is the one from the failed statement.
    const QString e = c.ultimoError();
    c.deshacer();
    return Fallo(error, e);
  }
  c.confirmar();
  return true;
}

}  // namespace cimbra::prueba
