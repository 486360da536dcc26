/*
 * Checks that a refused read or write reaches the user as the exact Spanish message expected. The
 * first test runs database calls on a fresh template copy, with a lock, a full disk or a missing
 * table put in the way just before the call. The second does the same for saving and reading
 * pictures, with bad folders, full disks and damaged files. Each is a table of cases followed by
 * one loop that sets the scene, runs the call, clears the obstacle and only then compares.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStorageInfo>

#include <array>
#include <functional>
#include <vector>

#include "bearing/engine/ArchivoArena.h"
#include "controls/picture/CodificadorImagen.h"
#include "core/engine/Caminos.h"
#include "mat/engine/TablasLosaF.h"
#include "mat/ui/ReportesLosaF.h"
#include "matstrips/engine/TablasMarcus.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/Grid.h"
#include "reports/engine/DibujoExportacion.h"
#include "reports/engine/ErrorReporte.h"
#include "rigidmat/engine/ReporteLosaR.h"
#include "shell/engine/ArchivoTapiz.h"
#include "shell/engine/ProyectoArchivo.h"
#include "support/Soporte.h"

using namespace cimbra;

namespace {

// What stands in the way of a read or a write of the file.
enum class Estorbo {
  Bloqueo,           // another program holds the file (BEGIN EXCLUSIVE): no read, no write
  BloqueoEscritura,  // another program is writing (BEGIN IMMEDIATE): reads go on, writes wait
  // Switched on through SimularDiscoLleno rather than by filling a disk.
  DiscoLleno,
  // Made by dropping the case's `tabla` from the copy.
  TablaQueFalta,
};

const char* Nombre(Estorbo e) {
  switch (e) {
    case Estorbo::Bloqueo: return "locked";
    case Estorbo::BloqueoEscritura: return "write-locked";
    case Estorbo::DiscoLleno: return "disk full";
    case Estorbo::TablaQueFalta: return "missing table";
  }
  return "";
}

// A fresh copy of the program's template `plantilla` (Imagen/…) named `archivo`.
QString CopiaDe(const QString& plantilla, const QString& archivo) {
  // The folder takes its name from the file: obra.kib goes to mensajes-obra.
  const QString destino = prueba::CarpetaNueva(QStringLiteral("mensajes-") + QFileInfo(archivo).baseName()) +
                          QLatin1Char('/') + archivo;
  // QFile::copy refuses to overwrite, so an earlier copy has to go first.
  QFile::remove(destino);
  EXPECT_TRUE(QFile::copy(RutaPrograma(QStringLiteral("Imagen/") + plantilla), destino));
  // QFile::copy carries the permissions over, so a copy of a read-only template would refuse the
  // writes under test.
  QFile::setPermissions(destino, QFile::permissions(destino) | QFileDevice::WriteOwner);
  return destino;
}

}  // namespace

// Every read and save of the program's files that a user can reach, met by another program's lock,
// a full disk or a table the file lacks: refused with the program's own Spanish message naming
// the file, never with SQLite's English text.
TEST(MensajesArchivos, UnaLecturaOEscrituraRechazadaSeDiceEnCastellano) {
  struct Caso {
    const char* que;
    const char* plantilla;
    const char* archivo;
    const char* tabla;        // the table it reads or writes, dropped for TablaQueFalta
    bool lee;                 // it reads `tabla` before it writes: a missing table is a refused read
    // Lists just the obstacles that must make the call fail: each one is expected to be refused. A
    // plain read such as Marcus's has no write lock or full disk here, since neither stops
    // reading.
    std::vector<Estorbo> estorbos;
    // Runs before the obstacle is set, while the copy can still be written; empty when the
    // template serves as it is.
    std::function<void(Conexion&)> preparar;
    // Makes the one call under test, and gives back whether it succeeded together with its error
    // text.
    std::function<bool(Conexion&, QString*)> hacer;
  };
  // Shared by the two flexible mat report cases, whose lambdas capture the array by reference, and
  // deleted after the loop.
  std::array<Grid*, 3> hojas{new Grid, new Grid, new Grid};
  // Emptying the table makes the reader write the missing row, which is how a read meets the write
  // lock and the full disk. The inner lambda returns nothing, as ASSERT_TRUE needs.
  const auto vaciar = [](const char* tabla) {
    return [tabla](Conexion& c) { ASSERT_TRUE(c.ejecutar(QStringLiteral("DELETE FROM ") + QLatin1String(tabla))); };
  };
  // The `lee` flag decides which missing-table text is due: with Marcus dropped, the read must say
  // that the file has no such table, and the save that it could not write because the table does
  // not exist.
  const Caso casos[] = {
      {"the flexible mat's general data, the missing row filled in", "Cimbra.vyr", "obra.kib", "LosaFG", true,
       {Estorbo::BloqueoEscritura, Estorbo::DiscoLleno, Estorbo::TablaQueFalta}, vaciar("LosaFG"),
       [](Conexion& c, QString* e) { return LeerDatosGeneralesLosaF(c, e); }},
      {"the project's data", "Cimbra.vyr", "obra.kib", "Proyecto", true,
       {Estorbo::Bloqueo, Estorbo::BloqueoEscritura, Estorbo::DiscoLleno}, nullptr,
       [](Conexion& c, QString* e) { return EscribirFilaProyecto(c, FilaProyecto{}, e); }},
      {"Marcus's panels read", "Cimbra.vyr", "obra.kib", "Marcus", true, {Estorbo::Bloqueo, Estorbo::TablaQueFalta},
       nullptr, [](Conexion& c, QString* e) { return LeerPanosMarcus(c, e).has_value(); }},
      {"Marcus's panels saved", "Cimbra.vyr", "obra.kib", "Marcus", false,
       {Estorbo::Bloqueo, Estorbo::BloqueoEscritura, Estorbo::DiscoLleno, Estorbo::TablaQueFalta}, nullptr,
       [](Conexion& c, QString* e) { return SalvarPanosMarcus(c, {PanoMarcus{2, 1, 4, 5}}, e); }},
      {"the sand file's data, the missing row filled in", "Capacidad.vyr", "Arena.pck", "PeckDatos", true,
       {Estorbo::Bloqueo, Estorbo::BloqueoEscritura, Estorbo::DiscoLleno, Estorbo::TablaQueFalta},
       vaciar("PeckDatos"),
       [](Conexion& c, QString* e) {
         DatosPeck d;
         return LeerDatosPeck(c, d, e);
       }},
      {"the sand file's blow counts", "Capacidad.vyr", "Arena.pck", "PeckGolpes", true, {Estorbo::TablaQueFalta},
       nullptr,
       [](Conexion& c, QString* e) {
         std::vector<FilaGolpes> filas;
         return LeerGolpesPeck(c, 1, filas, e);
       }},
      {"the sand file saved", "Capacidad.vyr", "Arena.pck", "PeckGolpes", false,
       {Estorbo::Bloqueo, Estorbo::BloqueoEscritura, Estorbo::DiscoLleno, Estorbo::TablaQueFalta}, nullptr,
       [](Conexion& c, QString* e) {
         DatosPeck d;
         return GuardarArchivoPeck(c, d, {FilaGolpes{0.75, 0.75, {10}}}, 1, e);
       }},
      {"the rigid mat's report tables", "Temporal.vyr", "Temporal.mdb", "LosaR", false,
       {Estorbo::Bloqueo, Estorbo::BloqueoEscritura, Estorbo::DiscoLleno, Estorbo::TablaQueFalta}, nullptr,
       [](Conexion& c, QString* e) {
         return LlenarTablasReporteLosaR(c, QStringLiteral("LR-1"), QStringLiteral("T"), DatosLosaRT{}, {}, e);
       }},
      {"the flexible mat's analysis report tables", "Temporal.vyr", "Temporal.mdb", "LosaFDatos", false,
       {Estorbo::Bloqueo, Estorbo::BloqueoEscritura, Estorbo::DiscoLleno, Estorbo::TablaQueFalta}, nullptr,
       [&hojas](Conexion& c, QString* e) {
         return LlenarTablasAnalisisLosaF(c, hojas, ModeloLosaFT{}, QStringLiteral("LF-1"), QStringLiteral("T"), e);
       }},
      {"the flexible mat's design report tables", "Temporal.vyr", "Temporal.mdb", "LosaFDatos", false,
       {Estorbo::Bloqueo, Estorbo::DiscoLleno, Estorbo::TablaQueFalta}, nullptr,
       [&hojas](Conexion& c, QString* e) {
         return LlenarTablasDisenoLosaF(c, hojas, ModeloLosaFT{}, QStringLiteral("LF-1"), QStringLiteral("T"), e);
       }},
  };
  // These are words from SQLite's own messages, such as "database is locked" and "no such table".
  static const QRegularExpression ingles(QStringLiteral("database|locked|no such|disk is full|readonly|unable"),
                                         QRegularExpression::CaseInsensitiveOption);
  for (const Caso& caso : casos) {
    for (const Estorbo estorbo : caso.estorbos) {
      SCOPED_TRACE(std::string(caso.que) + ", " + Nombre(estorbo));
      // A fresh copy for each obstacle, since a table dropped or a row deleted in one round would
      // spoil the next.
      const QString archivo = CopiaDe(QLatin1String(caso.plantilla), QLatin1String(caso.archivo));
      const QString nombre = QFileInfo(archivo).fileName();
      // `otro` stays closed unless a lock is wanted, and the rollback below relies on that.
      Conexion c, otro;
      AbrirConexion(c, archivo);
      ASSERT_TRUE(c.abierta());
      // Preparation and the dropped table come before the second connection takes its lock, which
      // would block them.
      if (caso.preparar) caso.preparar(c);
      if (estorbo == Estorbo::TablaQueFalta) {
        ASSERT_TRUE(c.ejecutar(QStringLiteral("DROP TABLE ") + QLatin1String(caso.tabla)));
      }
      if (estorbo == Estorbo::Bloqueo || estorbo == Estorbo::BloqueoEscritura) {
        AbrirConexion(otro, archivo);
        // The transaction stays open through the call: that is what holds the lock.
        ASSERT_TRUE(otro.ejecutar(estorbo == Estorbo::Bloqueo ? QStringLiteral("BEGIN EXCLUSIVE") : QStringLiteral("BEGIN IMMEDIATE")));
      }
      // Switched on only around the call, so that preparing the copy and rolling back the lock are
      // not affected.
      SimularDiscoLleno(estorbo == Estorbo::DiscoLleno);
      QString error;
      const bool hecho = caso.hacer(c, &error);
      SimularDiscoLleno(false);
      if (otro.abierta()) otro.ejecutar(QStringLiteral("ROLLBACK"));
      EXPECT_FALSE(hecho);
      QString esperado;
      switch (estorbo) {
        // Both locks must give the same text, whichever kind stopped the call.
        case Estorbo::Bloqueo:
        case Estorbo::BloqueoEscritura: esperado = MensajeArchivoBloqueado(); break;
        case Estorbo::DiscoLleno: esperado = MensajeErrorEscritura(archivo, TextoErrorDiscoLleno()); break;
        case Estorbo::TablaQueFalta:
          esperado = caso.lee ? QStringLiteral("¡El archivo %1 no tiene la tabla %2!").arg(nombre, QLatin1String(caso.tabla))
                              : QStringLiteral("¡No se pudo escribir en el archivo %1! (no existe la tabla %2)")
                                    .arg(nombre, QLatin1String(caso.tabla));
          break;
      }
      EXPECT_EQ(error.toStdString(), esperado.toStdString());
      // The comparison above cannot notice English that MensajeErrorEscritura or
      // TextoErrorDiscoLleno puts on both sides, so the words are searched for as well.
      EXPECT_FALSE(ingles.match(error).hasMatch()) << error.toStdString();
    }
  }
  for (Grid* g : hojas) delete g;
}

// A picture that cannot be saved or read, whether the picture control's save, the drawing's
// export or the wallpaper chosen: said in Spanish naming the file and its folder or disk, never
// with the system's English text, and a failed save leaves no file behind.
TEST(MensajesArchivos, UnaImagenQueNoSeGuardaNiSeLeeSeDiceEnCastellano) {
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("imagenes"));
  const auto nativo = [](const QString& c) { return QDir::toNativeSeparators(c); };
  // Taken from `carpeta` but also expected for files in other fresh folders, so all of them must
  // lie on one disk.
  const QString disco = nativo(QStorageInfo(carpeta).rootPath());
  QImage dibujo(200, 200, QImage::Format_RGB32);
  dibujo.fill(Qt::white);
  // JPEG keeps the width in 16 bits, at most 65535; one row is enough to pass that limit with
  // 280000 bytes of pixels.
  const QImage ancha(70000, 1, QImage::Format_RGB32);  // wider than JPEG can hold
  // Captures by value, since the returned callable runs long after this call. That callable
  // returns a text, so it uses EXPECT_FALSE: the ASSERT forms need a function returning nothing.
  const auto guardarControl = [](const QImage& imagen, int formato) {
    return [imagen, formato](const QString& ruta) {
      QString error;
      EXPECT_FALSE(CodificarImagen(imagen, ruta, formato, 90, &error));
      return error;
    };
  };
  const auto exportarDibujo = [](const QImage& imagen, bool bmp) {
    return [imagen, bmp](const QString& ruta) {
      try {
        GuardarDibujoExportado(imagen, ruta, bmp);
      } catch (const ErrorReporte& e) {
        return e.Descripcion();
      }
      // Matches none of the expected texts, so an export that wrongly succeeds fails the
      // comparison.
      return QStringLiteral("(exportado)");
    };
  };
  // A PNG cut in half: its header reads, its pixels do not.
  QByteArray png;
  {
    QImage ruido(64, 64, QImage::Format_RGB32);
    // Noise keeps the compressed data long, so that half the file ends among the pixels. Pixel
    // (10, 3) gets 370 % 256 = 114, 273 % 256 = 17 and 30.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) ruido.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x * y) % 256));
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    ruido.save(&b, "PNG");
  }
  // A JPEG and a BMP cut at each of these fractions: Qt reads both into a picture all the same.
  const auto codificada = [&](const char* formato) {
    QImage ruido(90, 70, QImage::Format_RGB32);
    for (int y = 0; y < 70; ++y)
      for (int x = 0; x < 90; ++x) ruido.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x * y) % 256));
    QByteArray datos;
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    ruido.save(&b, formato);
    return datos;
  };
  const QByteArray jpg = codificada("JPEG");
  const QByteArray bmp = codificada("BMP");
  const auto escribir = [&](const QString& nombre, const QByteArray& datos) {
    // The returned path is absolute and starts with a slash, by which the loop below knows it from
    // a bare file name.
    const QString ruta = carpeta + QLatin1Char('/') + nombre;
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
    return ruta;
  };
  const QString basura = escribir(QStringLiteral("basura.jpg"), QByteArray(300, 'x'));
  const QString cortada = escribir(QStringLiteral("cortada.png"), png.left(png.size() / 2));
  std::vector<QString> cortadas;
  // A 1000-byte file would be cut to 250, 500 and 900 bytes.
  for (const int ciento : {25, 50, 90}) {
    cortadas.push_back(escribir(QStringLiteral("cortada%1.jpg").arg(ciento), jpg.left(jpg.size() * ciento / 100)));
    cortadas.push_back(escribir(QStringLiteral("cortada%1.bmp").arg(ciento), bmp.left(bmp.size() * ciento / 100)));
  }
  // A whole JPEG followed by what cameras and phones append after its end marker.
  const QString conCola = escribir(QStringLiteral("con_cola.jpg"), jpg + QByteArray("MotionPhoto_Data") + QByteArray(300, '\x5a'));
  const QString vacia = escribir(QStringLiteral("vacia.bmp"), {});
  const QString falta = carpeta + QStringLiteral("/falta.png");
  const QString subcarpeta = carpeta + QStringLiteral("/fondos.png");
  QDir().mkpath(subcarpeta);

  // Only DiscoLleno changes how the call is run; the other two run it directly.
  enum class Donde { SoloLectura, DiscoLleno, Carpeta };
  struct Caso {
    const char* que;
    Donde donde;
    QString archivo;  // a file name in a fresh folder, or the path itself
    std::function<QString(const QString&)> hacer;
    QString esperado;  // %1 the file, %2 its folder, %3 its disk
  };
  // Linux lets no one create files in /sys, root included, so those cases fail whoever runs the
  // tests.
  std::vector<Caso> casos = {
      {"the picture control's JPEG in a folder that takes no file", Donde::SoloLectura, QStringLiteral("/sys/plano.jpg"),
       guardarControl(dibujo, SaveToJPEG), QStringLiteral("No se pudo guardar la imagen %1: no se puede escribir en la carpeta %2.")},
      {"the picture control's BMP on a full disk", Donde::DiscoLleno, QStringLiteral("plano.bmp"),
       guardarControl(dibujo, SaveToBMP), QStringLiteral("No se pudo guardar la imagen %1: el disco %3 está lleno.")},
      {"the picture control's JPEG on a full disk", Donde::DiscoLleno, QStringLiteral("plano.jpg"),
       guardarControl(dibujo, SaveToJPEG), QStringLiteral("No se pudo guardar la imagen %1: el disco %3 está lleno.")},
      {"the picture control's JPEG too wide", Donde::Carpeta, QStringLiteral("ancha.jpg"), guardarControl(ancha, SaveToJPEG),
       QStringLiteral("No se pudo guardar la imagen %1: una imagen de 70000 x 1 píxeles no se puede guardar como JPEG.")},
      {"the drawing's BMP in a folder that takes no file", Donde::SoloLectura, QStringLiteral("/sys/Dibujo.bmp"),
       exportarDibujo(dibujo, true),
       QStringLiteral("No se pudo escribir el archivo %1. Permiso denegado: no se puede escribir en la carpeta %2")},
      {"the drawing's JPEG on a full disk", Donde::DiscoLleno, QStringLiteral("Dibujo.jpg"), exportarDibujo(dibujo, false),
       QStringLiteral("No se pudo escribir el archivo %1. ") + MensajeDiscoLleno(carpeta)},
      {"the drawing's JPEG too wide", Donde::Carpeta, QStringLiteral("Dibujo.jpg"), exportarDibujo(ancha, false),
       QStringLiteral("No se pudo escribir el gráfico %1: una imagen de 70000 x 1 píxeles no se puede guardar como JPEG.")},
      {"a wallpaper that is no picture", Donde::Carpeta, basura, RevisarImagenTapiz,
       QStringLiteral("Archivo: %1\nNo se puede leer la imagen: el archivo no es una imagen BMP, JPEG, PNG o GIF, o está dañado.")},
      {"a wallpaper cut short", Donde::Carpeta, cortada, RevisarImagenTapiz,
       QStringLiteral("Archivo: %1\nNo se puede leer la imagen: sus datos están dañados o incompletos.")},
      {"a whole JPEG wallpaper with bytes after its end", Donde::Carpeta, conCola, RevisarImagenTapiz, QString()},
      {"an empty wallpaper file", Donde::Carpeta, vacia, RevisarImagenTapiz,
       QStringLiteral("Archivo: %1\nNo se puede leer la imagen: el archivo está vacío.")},
      {"a wallpaper file gone", Donde::Carpeta, falta, RevisarImagenTapiz,
       QStringLiteral("Archivo: %1\nNo se puede leer la imagen: el archivo no existe.")},
      {"a wallpaper that is a folder", Donde::Carpeta, subcarpeta, RevisarImagenTapiz,
       QStringLiteral("Archivo: %1\nNo se puede leer la imagen: el nombre corresponde a una carpeta.")},
  };
  for (const QString& c : cortadas)
    casos.push_back({"a JPEG or BMP wallpaper cut short", Donde::Carpeta, c, RevisarImagenTapiz,
                     QStringLiteral("Archivo: %1\nNo se puede leer la imagen: sus datos están dañados o incompletos.")});
  // The word edges let "imagen" pass although "image" is listed, and "no such" is listed rather
  // than "no", which is Spanish too.
  static const QRegularExpression ingles(
      QStringLiteral("\\b(permission|denied|space|device|file|system|read-only|unsupported|unable|unknown|maximum|"
                     "supported|found|image|data|error|not|no such)\\b"),
      QRegularExpression::CaseInsensitiveOption);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const bool suelto = !c.archivo.startsWith(QLatin1Char('/'));
    // Only a bare name gets a fresh folder, whose emptiness can be checked at the end; a full path
    // is used as given.
    const QString dentro = suelto ? prueba::CarpetaNueva(QStringLiteral("imagen")) : QString();
    const QString ruta = suelto ? dentro + QLatin1Char('/') + c.archivo : c.archivo;
    QString mensaje;
    if (c.donde == Donde::DiscoLleno) {
      // The object lives for this block only, so it is gone before the checks.
      const prueba::DiscoCasiLleno lleno(64);
      mensaje = c.hacer(ruta);
    } else {
      mensaje = c.hacer(ruta);
    }
    // replace() leaves a text alone when a marker is not in it, where arg() would warn about the
    // missing one.
    const QString esperado = QString(c.esperado)
                                 .replace(QStringLiteral("%1"), nativo(ruta))
                                 .replace(QStringLiteral("%2"), nativo(QFileInfo(ruta).absolutePath()))
                                 .replace(QStringLiteral("%3"), disco);
    EXPECT_EQ(mensaje.toStdString(), esperado.toStdString());
    QString sinCaminos = mensaje;
    // The paths may hold English words of their own, so they are taken out. The longest goes
    // first: on a disk mounted at "/", removing that earlier would strip the slashes and the paths
    // would no longer match.
    sinCaminos.remove(nativo(ruta)).remove(nativo(QFileInfo(ruta).absolutePath())).remove(disco);
    EXPECT_FALSE(ingles.match(sinCaminos).hasMatch()) << mensaje.toStdString();
    if (suelto) {
      // Hidden files count too, so a leftover temporary file with a dotted name is caught.
      EXPECT_EQ(QDir(dentro).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
          << "a failed save leaves no file";
    }
  }
}
