/*
 * Checks what a program start writes under the data root, and what a file copy leaves behind when
 * it fails. The fixture puts four shipped files into the program folder, and Arrancar then runs
 * the steps of a start in their real order, collecting faults in one list. Tests compare the
 * resulting folders, bytes and faults, and a snapshot of the whole tree shows whether a second
 * start touches anything. The copy test uses its own environment and takes one destination file
 * through a series of failures, checking after each that the earlier content survives.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <map>

#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/ArchivoTapiz.h"
#include "shell/engine/Carpetas.h"
#include "shell/EntornoShell.h"
#include "support/Soporte.h"

namespace cimbra {
namespace {

using prueba::EntornoShell;
using prueba::EscribirTodo;
using prueba::LeerTodo;

// Equality includes the modification time, so a file rewritten with the same bytes still counts as
// changed once its time moves.
struct Huella {
  qint64 tamano;
  QDateTime modificado;
  QByteArray contenido;
  bool operator==(const Huella& o) const {
    return tamano == o.tamano && modificado == o.modificado && contenido == o.contenido;
  }
};

// Keys every entry by its path, hidden ones and subfolders included, so an added, deleted or
// renamed file makes two snapshots differ just as an edited one does.
std::map<QString, Huella> Fotografia(const QString& raiz) {
  std::map<QString, Huella> m;
  QDirIterator it(raiz, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QFileInfo fi = it.fileInfo();
    // A folder gets size -1, which keeps it distinct from an empty file of size 0; its time is
    // still compared.
    m[fi.filePath()] = {fi.isDir() ? -1 : fi.size(), fi.lastModified(), fi.isDir() ? QByteArray() : LeerTodo(fi.filePath())};
  }
  return m;
}

class Arranque : public ::testing::Test {
 protected:
  // The contents are plain markers, since the tests compare copied bytes and open none of these as
  // a project. The wallpaper's 1000 bytes are the base from which the size test counts its
  // differences.
  Arranque() : e(QStringLiteral("arranque")) {
    e.Enviar(QStringLiteral("Imagen/DiametroVyr.cbl"), "barras");
    e.Enviar(QStringLiteral("Imagen/Ejemplo Demostrativo.vyr"), "ejemplo");
    e.Enviar(QStringLiteral("Imagen/EjemploTarn24.vyr"), "reacciones");
    e.Enviar(QStringLiteral("Imagen/TapizVyr.jpg"), QByteArray(1000, 't'));
  }
  // What a start does to the data root: the splash's data step and wallpaper, then the main window's.
  QStringList Arrancar() {
    // The folder steps append to this one list, so an empty result means that both went through
    // without a fault.
    QStringList fallos;
    DatosUsuario(&fallos);
    LeerTapizArranque();
    CrearDirectoriosPrincipal(&fallos);
    LeerTapizPrincipal();
    return fallos;
  }
  EntornoShell e;
};

TEST_F(Arranque, PrimerArranqueCreaCarpetasConfiguracionYMuestras) {
  // The root must be absent at this point, or the folders found below would not prove that the
  // start made them.
  ASSERT_FALSE(QFileInfo::exists(e.raiz()));
  EXPECT_TRUE(Arrancar().isEmpty());
  for (const char* c : {"Proyectos", "BaseDatos", "ReaccionesEdificios", "ReportesExportados", "Tapices", "Trabajo",
                        "Temporales"})
    EXPECT_TRUE(QFileInfo(e.raiz() + QLatin1Char('/') + QLatin1String(c)).isDir()) << c;
  EXPECT_EQ(LeerTodo(e.raiz() + QStringLiteral("/BaseDatos/DiametroVyr.cbl")), QByteArray("barras"));
  // The samples change extension on the way: the .vyr files sent from Imagen arrive as .kib and
  // .rcf, while the .cbl and .jpg files keep theirs.
  EXPECT_EQ(LeerTodo(e.raiz() + QStringLiteral("/Proyectos/Ejemplo Demostrativo.kib")), QByteArray("ejemplo"));
  EXPECT_EQ(LeerTodo(e.raiz() + QStringLiteral("/ReaccionesEdificios/EjemploTarn24.rcf")), QByteArray("reacciones"));
  EXPECT_EQ(LeerTodo(e.raiz() + QStringLiteral("/Tapices/TapizVyr.jpg")), QByteArray(1000, 't'));
  // No file of this name was sent from Imagen, so the start itself has to write it.
  EXPECT_EQ(QFileInfo(e.raiz() + QStringLiteral("/Tapiz.vyr")).size(), 1154);
}

TEST_F(Arranque, SegundoArranqueNoCambiaNada) {
  Arrancar();
  // A sample the user edited stays as it is: only its absence triggers a copy.
  EscribirTodo(e.raiz() + QStringLiteral("/Proyectos/Ejemplo Demostrativo.kib"), "editado por el usuario");
  // Taken after the edit, so the edited sample is part of the state that the second start must
  // keep.
  const auto antes = Fotografia(e.base());
  EXPECT_TRUE(Arrancar().isEmpty());
  EXPECT_TRUE(Fotografia(e.base()) == antes);
}

TEST_F(Arranque, TapizConTamanoDistintoEnMasDeDiezBytesSeReemplaza) {
  struct Caso {
    int diferencia;
    bool reemplazado;
  };
  // Against the shipped 1000 bytes, files of 1010 and 990 bytes stay, while 1011 and 989 are
  // replaced: a difference of exactly ten is still accepted.
  for (const Caso c : {Caso{10, false}, Caso{-10, false}, Caso{11, true}, Caso{-11, true}}) {
    // No start has run before the first round, so the folder has to be made here.
    QDir().mkpath(e.raiz() + QStringLiteral("/Tapices"));
    // Filled with 'u' where the shipped file has 't', so the content tells which of the two is
    // there. Writing it anew in each round removes what the round before left.
    EscribirTodo(TapizPorDefecto(), QByteArray(1000 + c.diferencia, 'u'));
    QStringList fallos;
    DatosUsuario(&fallos);
    const QByteArray ahora = LeerTodo(TapizPorDefecto());
    EXPECT_EQ(ahora == QByteArray(1000, 't'), c.reemplazado) << c.diferencia;
  }
}

TEST_F(Arranque, ArchivoEnviadoQueFaltaSeInformaYElRestoSigue) {
  QFile::remove(e.programa() + QStringLiteral("/Imagen/DiametroVyr.cbl"));
  const QStringList fallos = Arrancar();
  // Stops the test on any other count, because the next check reads the first element.
  ASSERT_EQ(fallos.size(), 1);
  EXPECT_TRUE(fallos[0].contains(QStringLiteral("DiametroVyr.cbl")));
  EXPECT_TRUE(QFileInfo(e.raiz() + QStringLiteral("/Temporales")).isDir());
  EXPECT_TRUE(QFile::exists(e.raiz() + QStringLiteral("/Proyectos/Ejemplo Demostrativo.kib")));
}

TEST(CopiarArchivo, UnFalloDejaElDestinoComoEstaba) {
  EntornoShell e(QStringLiteral("copiar"));
  const QString carpeta = e.base() + QStringLiteral("/c");
  QDir().mkpath(carpeta);
  const QString destino = carpeta + QStringLiteral("/destino.kib");
  EscribirTodo(destino, "antiguo");
  QString error;
  EXPECT_FALSE(CopiarArchivo(carpeta + QStringLiteral("/no-existe"), destino, true, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(LeerTodo(destino), QByteArray("antiguo"));
  // Hidden files are listed too, so a leftover temporary file would raise the count above the
  // destination alone.
  EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file is left";

  EscribirTodo(carpeta + QStringLiteral("/nuevo"), "nuevo");
  // The third argument allows overwriting; with false an existing destination makes the copy fail
  // and keeps its content.
  EXPECT_FALSE(CopiarArchivo(carpeta + QStringLiteral("/nuevo"), destino, false, &error));
  EXPECT_EQ(LeerTodo(destino), QByteArray("antiguo"));
  EXPECT_TRUE(CopiarArchivo(carpeta + QStringLiteral("/nuevo"), destino, true, &error));
  EXPECT_EQ(LeerTodo(destino), QByteArray("nuevo"));

  // A full disk: the message names the file and says that its disk is full, never the device's
  // "write cancelled"; the old file stays and no temporary file is left.
  SimularDiscoLleno(true);
  EscribirTodo(carpeta + QStringLiteral("/otro"), "otro");
  const bool copiado = CopiarArchivo(carpeta + QStringLiteral("/otro"), destino, true, &error);
  // Switched off before any check, which is why the result waits in a variable.
  SimularDiscoLleno(false);
  EXPECT_FALSE(copiado);
  EXPECT_EQ(error, QStringLiteral("No se puede escribir el archivo: ") + QDir::toNativeSeparators(destino) +
                       QStringLiteral("\n") + MensajeDiscoLleno(destino));
  EXPECT_TRUE(error.contains(QStringLiteral("está lleno")));
  EXPECT_EQ(LeerTodo(destino), QByteArray("nuevo"));
  // The three are destino.kib, nuevo and otro.
  EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no temporary file is left";

  // A file-size limit stops the write short with room left on the disk: the copy cannot go on, as
  // on a full disk, and says so the same way.
  EscribirTodo(carpeta + QStringLiteral("/grande"), QByteArray(300 * 1024, 'g'));
  // Starts as true so that the check below passes only if the copy really returned false.
  bool copiadoGrande = true;
  {
    // The 300 KiB source cannot fit under this 64 KiB limit. The inner block ends the limit before
    // the checks run.
    const prueba::DiscoCasiLleno limite(64 * 1024);
    copiadoGrande = CopiarArchivo(carpeta + QStringLiteral("/grande"), destino, true, &error);
  }
  EXPECT_FALSE(copiadoGrande);
  EXPECT_EQ(error, QStringLiteral("No se puede escribir el archivo: ") + QDir::toNativeSeparators(destino) +
                       QStringLiteral("\n") + MensajeDiscoLleno(destino));
  EXPECT_EQ(LeerTodo(destino), QByteArray("nuevo"));
  EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden).size(), 4) << "no temporary file is left";
}

}  // namespace
}  // namespace cimbra
