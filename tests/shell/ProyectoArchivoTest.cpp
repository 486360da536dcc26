/*
 * Runs the project file functions against real files in a scratch folder: creating a project from
 * the template, classifying a chosen path, reading and writing the project row, and copying one
 * project over another. The fixture lays down the template first, because new projects are byte
 * copies of it, and clears the process-wide connection, path and title afterwards. Most tests
 * build a file in one exact condition and compare the state or message returned for it. Bytes are
 * compared wherever a failed operation has to leave the old file standing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/EntornoShell.h"
#include "shell/PlantillaPrueba.h"

namespace cimbra {
namespace {

using prueba::EntornoShell;
using prueba::EscribirTodo;
using prueba::LeerTodo;

// Gives each test its own scratch environment, a fresh template and an empty project folder. The
// connection, path and title it resets are globals, so without the destructor one test's open
// project would be seen by the next.
class ArchivoProyecto : public ::testing::Test {
 protected:
  // The environment is initialised before this body runs, which matters because the template path
  // and the folder are used here. The template has to be written before any test calls
  // CrearArchivoProyecto, which copies it.
  ArchivoProyecto() : e(QStringLiteral("proyecto")) {
    prueba::CrearPlantillaProyecto(PlantillaProyecto());
    carpeta = e.base() + QStringLiteral("/Proyectos");
    QDir().mkpath(carpeta);
  }
  ~ArchivoProyecto() override {
    // This body runs before the members are destroyed, so the global connection lets go of its
    // file while the scratch environment still exists.
    ConexionProyecto.cerrar();
    CaminoProyecto.clear();
    TituloProyecto.clear();
  }
  EntornoShell e;
  QString carpeta;
};

TEST_F(ArchivoProyecto, TituloDeLaVentanaNombraElProyecto) {
  CaminoProyecto.clear();
  TituloProyecto.clear();
  EXPECT_EQ(TituloVentanaPrincipal(), QStringLiteral("Cimbra 2024   Proyecto:[]"));
  // The title becomes the file name with its extension and without its folder. The accented
  // letters check that the name passes through unchanged.
  FijarProyecto(carpeta + QStringLiteral("/Edificio Ñandú.kib"));
  EXPECT_EQ(TituloProyecto, QStringLiteral("Edificio Ñandú.kib"));
  EXPECT_EQ(TituloVentanaPrincipal(), QStringLiteral("Cimbra 2024   Proyecto:[Edificio Ñandú.kib]"));
}

TEST_F(ArchivoProyecto, NuevoProyectoEsCopiaDeLaPlantillaYReemplazaSoloTrasCopiarEntera) {
  const QString destino = carpeta + QStringLiteral("/Obra.kib");
  ASSERT_TRUE(CrearArchivoProyecto(destino));
  // Byte equality proves that the new project is a plain copy of the template and not a database
  // rebuilt table by table.
  EXPECT_EQ(LeerTodo(destino), LeerTodo(PlantillaProyecto()));
  EXPECT_EQ(ComprobarArchivoProyecto(destino), EstadoArchivoProyecto::Bueno);

  // Without a template the command fails and the file that stood there is untouched.
  EscribirTodo(destino, "proyecto anterior");
  // Taking the template away makes the copy fail at its source. The error has to name the
  // template, and the old bytes at the destination show that nothing was truncated before the copy
  // was known to work.
  QFile::remove(PlantillaProyecto());
  QString error;
  EXPECT_FALSE(CrearArchivoProyecto(destino, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("Cimbra.vyr")));
  EXPECT_EQ(LeerTodo(destino), QByteArray("proyecto anterior"));
}

TEST_F(ArchivoProyecto, ComprobacionDelArchivoElegido) {
  const QString bueno = carpeta + QStringLiteral("/bueno.kib");
  CrearArchivoProyecto(bueno);
  const QString soloLectura = carpeta + QStringLiteral("/lectura.kib");
  CrearArchivoProyecto(soloLectura);
  // The write bits go after the file has been created, so its content is as good as that of
  // bueno.kib and only the permissions differ.
  QFile::setPermissions(soloLectura, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  const QString texto = carpeta + QStringLiteral("/texto.kib");
  // The sentence is 40 bytes, so the file has 2000, well past the 100-byte header of an SQLite
  // file. It is refused for what it contains and not for being short.
  EscribirTodo(texto, QByteArray("Esto es una carta, no una base de datos.").repeated(50));
  const QString ajena = carpeta + QStringLiteral("/ajena.kib");
  // A valid SQLite database without the project tables, which separates "not a project" from "not
  // a database".
  prueba::CrearBaseSql(ajena, {QStringLiteral("CREATE TABLE Otra (A INTEGER)")});
  // The first page of a Jet 4 file and of an ACE file of the Windows version.
  const QString jet = carpeta + QStringLiteral("/windows.kib");
  // The length is given because the literal holds NUL bytes and would otherwise end at the first
  // one: 4 leading bytes, 15 of text and 2 more make 21.
  EscribirTodo(jet, QByteArray("\x00\x01\x00\x00Standard Jet DB\x00\x01", 21) + QByteArray(2048, '\x7f'));
  const QString ace = carpeta + QStringLiteral("/windows2010.kib");
  EscribirTodo(ace, QByteArray("\x00\x01\x00\x00Standard ACE DB\x00\x02", 21) + QByteArray(2048, '\x11'));
  const QString casiJet = carpeta + QStringLiteral("/casi.kib");
  // The text matches but the fourth byte is 1 instead of 0, so finding "Standard Jet DB" is not
  // enough: the bytes before it count too. Here the length is 4 + 15 + 1 = 20.
  EscribirTodo(casiJet, QByteArray("\x00\x01\x00\x01Standard Jet DB\x00", 20) + QByteArray(2048, ' '));

  struct Caso {
    QString camino;
    EstadoArchivoProyecto estado;
  };
  // Each row differs from a good project in one respect, so a wrong state points at the one check
  // that failed.
  const Caso casos[] = {
      {bueno, EstadoArchivoProyecto::Bueno},
      {carpeta + QStringLiteral("/falta.kib"), EstadoArchivoProyecto::NoExiste},
      {carpeta, EstadoArchivoProyecto::NoEsArchivo},
      {soloLectura, EstadoArchivoProyecto::SoloLectura},
      {texto, EstadoArchivoProyecto::NoEsBaseDatos},
      {ajena, EstadoArchivoProyecto::NoEsProyecto},
      {jet, EstadoArchivoProyecto::FormatoWindows},
      {ace, EstadoArchivoProyecto::FormatoWindows},
      {casiJet, EstadoArchivoProyecto::NoEsBaseDatos},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ComprobarArchivoProyecto(c.camino), c.estado) << c.camino.toStdString();
    // A good file has no complaint to word, so the message prefix is checked for the other states.
    if (c.estado != EstadoArchivoProyecto::Bueno) {
      EXPECT_TRUE(MensajeArchivoProyecto(c.estado, c.camino).startsWith(QStringLiteral("PROYECTO: ")));
    }
  }
  EXPECT_EQ(LeerTodo(texto).left(5), QByteArray("Esto ")) << "checking never writes to the file";

  // Something named like a project that is there but no file was called missing.
  const QString fifo = carpeta + QStringLiteral("/tuberia.kib");
  // Opening a FIFO for reading blocks until a writer appears. The kind of file therefore has to be
  // found out before anything opens it, or this test would hang.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString roto = carpeta + QStringLiteral("/roto.kib");
  // The link exists though its target does not. A test that follows links would report it as
  // missing, while the expected answer is that it is not a file.
  ASSERT_TRUE(QFile::link(carpeta + QStringLiteral("/nada.kib"), roto));
  const QString aCarpeta = carpeta + QStringLiteral("/acarpeta.kib");
  ASSERT_TRUE(QFile::link(carpeta, aCarpeta));
  // The expected fragments name the last part of the path and the kind of thing found there.
  // Reading /dev/zero would not come to an end, so it too must be recognised without being read.
  const struct {
    QString camino;
    const char* dice;
  } noArchivos[] = {
      {carpeta, "no es un archivo: es una carpeta!"},
      {aCarpeta, "¡acarpeta.kib no es un archivo: es una carpeta!"},
      {fifo, "¡tuberia.kib no es un archivo: es una tubería (FIFO)!"},
      {roto, "¡roto.kib no es un archivo: es un enlace a "},
      {QStringLiteral("/dev/zero"), "¡zero no es un archivo: es un dispositivo!"},
  };
  // A path SQLite cannot open, and a folder where the file's journal goes, were called no database.
  QString largo = carpeta;
  // Each level adds a slash and 240 letters, so 15 levels add 3615 bytes. Every single name stays
  // below the usual limit of 255 bytes, and the file system can still hold the path although
  // SQLite cannot open it.
  for (int k = 0; k < 15; ++k) largo += QLatin1Char('/') + QString(240, QLatin1Char('a' + k));
  ASSERT_TRUE(QDir().mkpath(largo));
  largo += QStringLiteral("/obra.kib");
  // The content is that of a file already found good, so the length of the path is the one thing
  // left to object to.
  ASSERT_TRUE(QFile::copy(bueno, largo));
  EXPECT_EQ(ComprobarArchivoProyecto(largo), EstadoArchivoProyecto::CaminoLargo);
  EXPECT_TRUE(MensajeArchivoProyecto(EstadoArchivoProyecto::CaminoLargo, largo).contains(QStringLiteral("demasiado largo")));
  // Just past SQLite's reach, where the journal's name would not fit: long, not "no database".
  {
    // The length is spread over two folders because one name cannot exceed 255 bytes. The path is
    // cleaned first so that no redundant separators distort the byte counts below.
    const QString base = QDir::cleanPath(carpeta) + QLatin1Char('/') + QString(200, QLatin1Char('q')) + QLatin1Char('/') +
                         QString(200, QLatin1Char('r'));
    ASSERT_TRUE(QDir().mkpath(base));
    // SQLite needs room for "-journal", 8 bytes, within 512. A path of 504 bytes just fits, as 504
    // + 8 = 512, and 505 is the first that does not.
    for (int largoTotal : {504, 505, 508, 512}) {
      // Lengths are taken from the encoded name because the limit is in bytes, not characters.
      // With a base of 450 bytes and a total of 504, the name gets 504 - 450 - 1 - 4 = 49 letters.
      const int resto = largoTotal - static_cast<int>(QFile::encodeName(base).size()) - 1 - 4;  // "/" and ".kib"
      // Fails when the scratch folder itself lies too deep. The two long folders take 402 bytes,
      // so the project folder's path may have at most 96.
      ASSERT_GT(resto, 0);
      const QString camino = base + QLatin1Char('/') + QString(resto, QLatin1Char('p')) + QStringLiteral(".kib");
      ASSERT_EQ(QFile::encodeName(camino).size(), largoTotal);
      ASSERT_TRUE(QFile::copy(bueno, camino));
      EXPECT_EQ(ComprobarArchivoProyecto(camino) == EstadoArchivoProyecto::CaminoLargo, largoTotal > 504) << largoTotal;
      if (largoTotal == 504) {
        // Not being too long could still mean some other failure, so the last length that fits
        // must also open as a good project.
        EXPECT_EQ(ComprobarArchivoProyecto(camino), EstadoArchivoProyecto::Bueno);
      }
    }
    // SQLite follows symbolic links before it measures: what counts is the path of the file
    // itself. A short link to a file just past the limit is long; a long link to a file near the
    // root opens.
    const QString justoFuera = base + QLatin1Char('/') +
                               QString(505 - static_cast<int>(QFile::encodeName(base).size()) - 1 - 4, QLatin1Char('p')) +
                               QStringLiteral(".kib");
    const QString enlaceCorto = QDir::cleanPath(carpeta) + QStringLiteral("/corto.kib");
    // The 505-byte target was created by the loop above, so this is a working link and not a
    // broken one.
    ASSERT_TRUE(QFile::link(justoFuera, enlaceCorto));
    const QString enlaceLargo = base + QLatin1Char('/') +
                                QString(510 - static_cast<int>(QFile::encodeName(base).size()) - 1 - 4, QLatin1Char('e')) +
                                QStringLiteral(".kib");
    ASSERT_TRUE(QFile::link(bueno, enlaceLargo));
    // These two conditions make the case meaningful: the link's own path is past the limit while
    // the file it leads to is within it.
    ASSERT_GT(QFile::encodeName(enlaceLargo).size(), 504);
    ASSERT_LE(QFile::encodeName(QFileInfo(bueno).canonicalFilePath()).size(), 504);
    EXPECT_EQ(ComprobarArchivoProyecto(enlaceCorto), EstadoArchivoProyecto::CaminoLargo) << "a short link to a long path";
    // The message has to give the length of the resolved file, 505, since the length of the short
    // link would make no sense to the user.
    EXPECT_TRUE(MensajeArchivoProyecto(EstadoArchivoProyecto::CaminoLargo, enlaceCorto).contains(QStringLiteral("tiene 505 bytes")));
    EXPECT_EQ(ComprobarArchivoProyecto(enlaceLargo), EstadoArchivoProyecto::Bueno) << "a long link to a short path";
  }
  const QString conDiario = carpeta + QStringLiteral("/diario.kib");
  CrearArchivoProyecto(conDiario);
  // A folder under the journal's name keeps SQLite from creating its rollback journal there,
  // though the project file itself is sound.
  ASSERT_TRUE(QDir().mkdir(conDiario + QStringLiteral("-journal")));
  EXPECT_EQ(ComprobarArchivoProyecto(conDiario), EstadoArchivoProyecto::DiarioAjeno);
  EXPECT_TRUE(MensajeArchivoProyecto(EstadoArchivoProyecto::DiarioAjeno, conDiario)
                  .contains(QStringLiteral("¡Junto al archivo, diario.kib-journal es una carpeta y no el diario")));
  for (const auto& c : noArchivos) {
    SCOPED_TRACE(c.camino.toStdString());
    EXPECT_EQ(ComprobarArchivoProyecto(c.camino), EstadoArchivoProyecto::NoEsArchivo);
    const QString m = MensajeArchivoProyecto(EstadoArchivoProyecto::NoEsArchivo, c.camino);
    EXPECT_TRUE(m.contains(QString::fromUtf8(c.dice))) << m.toStdString();
    // Each of these paths has something at it, so a message saying that the file does not exist
    // would mislead.
    EXPECT_FALSE(m.contains(QStringLiteral("¡El archivo no existe!"))) << m.toStdString();
  }
  EXPECT_TRUE(MensajeArchivoProyecto(EstadoArchivoProyecto::FormatoWindows, jet)
                  .contains(QStringLiteral("deben convertirse primero")));

  // A good file in a read-only folder passed as good, then every save failed.
  const QString carpetaLectura = carpeta + QStringLiteral("/lectura");
  QDir().mkpath(carpetaLectura);
  const QString enCarpeta = carpetaLectura + QStringLiteral("/obra.kib");
  CrearArchivoProyecto(enCarpeta);
  // The execute bit stays so that the file inside can still be reached. Only writing to the folder
  // is taken away, and SQLite needs that to create its journal when saving.
  QFile::setPermissions(carpetaLectura, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
  EXPECT_EQ(ComprobarArchivoProyecto(enCarpeta), EstadoArchivoProyecto::CarpetaSoloLectura);
  EXPECT_TRUE(MensajeArchivoProyecto(EstadoArchivoProyecto::CarpetaSoloLectura, enCarpeta)
                  .contains(QStringLiteral("no se puede salvar")));
  // Write permission is given back because entries cannot be deleted from a folder without it, and
  // the scratch folder has to be removable.
  QFile::setPermissions(carpetaLectura, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(ArchivoProyecto, ArchivoBloqueadoPorOtraConexion) {
  const QString camino = carpeta + QStringLiteral("/bloqueado.kib");
  CrearArchivoProyecto(camino);
  {
    QSqlDatabase otra = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otro-programa"));
    otra.setDatabaseName(camino);
    ASSERT_TRUE(otra.open());
    QSqlQuery q(otra);
    // An exclusive transaction keeps other connections from reading the file as well as from
    // writing to it, as a second program in the middle of a save would.
    ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Proyecto (Proyecto) VALUES ('X')")));
    EXPECT_EQ(ComprobarArchivoProyecto(camino), EstadoArchivoProyecto::Bloqueado);
    q.exec(QStringLiteral("ROLLBACK"));
    // Qt wants no query or database object left on a connection when its name is removed. Hence
    // the finish, the close and the inner block, which ends before removeDatabase.
    q.finish();
    otra.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("otro-programa"));
  // Once the lock is gone the same path is good again, so the earlier answer was about the moment
  // and not about the file.
  EXPECT_EQ(ComprobarArchivoProyecto(camino), EstadoArchivoProyecto::Bueno);
}

TEST_F(ArchivoProyecto, OpcionDeBarrasFueraDeRangoNoSeLee) {
  const QString camino = carpeta + QStringLiteral("/opcion.kib");
  CrearArchivoProyecto(camino);
  Conexion c;
  AbrirConexion(c, camino);
  ASSERT_TRUE(AgregarFilaProyectoNueva(c, QDate(2024, 1, 2)));
  // 4294967296 is 2 to the power 32 and would become 0, a valid option, if it were cut to 32 bits
  // before the range check. The text "nan" covers a value that is no usable number.
  for (const QVariant& v : {QVariant(7), QVariant(4294967296.0), QVariant(QStringLiteral("nan"))}) {
    ASSERT_TRUE(c.ejecutar(QStringLiteral("UPDATE Proyecto SET OpcionDiametro = ?"), {v}));
    FilaProyecto fila;
    EXPECT_FALSE(LeerFilaProyecto(c, &fila)) << v.toString().toStdString();
  }
}

TEST(FechaProyecto, DiaPrimeroSiempre) {
  struct Caso {
    const char* texto;
    QDate fecha;
  };
  // "05/03/2024" could be read either way round and must give 5 March. Single digits and the
  // year-first form are accepted as well, while month 13 and empty text give a null date.
  const Caso casos[] = {{"05/03/2024", QDate(2024, 3, 5)},
                        {"31/12/2020", QDate(2020, 12, 31)},
                        {"5/3/2024", QDate(2024, 3, 5)},
                        {"2024-03-05", QDate(2024, 3, 5)},
                        {"13/13/2024", QDate()},
                        {"", QDate()}};
  for (const Caso& c : casos) EXPECT_EQ(LeerFecha(QString::fromLatin1(c.texto)), c.fecha) << c.texto;
  // Writing pads day and month to two digits, so text read as "5/3/2024" is written back as
  // "05/03/2024".
  EXPECT_EQ(TextoFecha(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
}

TEST_F(ArchivoProyecto, FilaProyectoIdaYVuelta) {
  const QString camino = carpeta + QStringLiteral("/datos.kib");
  ASSERT_TRUE(CrearArchivoProyecto(camino));
  AbrirConexion(ConexionProyecto, camino);
  ASSERT_TRUE(AgregarFilaProyectoNueva(ConexionProyecto, QDate(2024, 3, 5)));
  FilaProyecto leida;
  ASSERT_TRUE(LeerFilaProyecto(ConexionProyecto, &leida));
  // A newly added row starts with empty texts, the date passed in and bar option 0.
  EXPECT_TRUE(leida.Proyecto.isEmpty());
  EXPECT_TRUE(leida.Calculista.isEmpty());
  EXPECT_EQ(leida.Fecha, QDate(2024, 3, 5));
  EXPECT_EQ(leida.OpcionDiametro, 0);

  FilaProyecto f;
  // Quotes and semicolons would break a statement put together from text. The leading blanks and
  // the final line break in the recommendations would show any trimming.
  f.Proyecto = QStringLiteral("EDIFICIO O'HIGGINS \"TORRE B\"; FASE 2 ÑÚÜ");
  f.Calculista = QStringLiteral("JOSÉ D'AMBROSIO");
  f.Fecha = QDate(2023, 1, 12);
  f.Responsable = QStringLiteral("GEOTÉCNICA; S.A.");
  f.Recomendaciones = QStringLiteral("  Cota de fundación -1.50 m;\nsuelo 'limo arenoso'.\n");
  f.OpcionDiametro = 1;
  ASSERT_TRUE(EscribirFilaProyecto(ConexionProyecto, f));
  // Closing first means that what follows is read from the file through a second connection, not
  // from anything the first one still held.
  ConexionProyecto.cerrar();

  // The file holds one row with the date as the text "12/01/2023".
  Conexion otra;
  AbrirConexion(otra, camino);
  Registros rs;
  AbrirRecordset(otra, rs, QStringLiteral("Proyecto"));
  ASSERT_EQ(rs.cantidad(), 1);
  EXPECT_EQ(rs.texto(QStringLiteral("Fecha")), QStringLiteral("12/01/2023"));
  rs.cerrar();

  // The same variable still holds the values of the new row, so a field that was not read again
  // would fail the comparisons below.
  ASSERT_TRUE(LeerFilaProyecto(otra, &leida));
  EXPECT_EQ(leida.Proyecto, f.Proyecto);
  EXPECT_EQ(leida.Calculista, f.Calculista);
  EXPECT_EQ(leida.Fecha, QDate(2023, 1, 12)) << "day and month are not swapped";
  EXPECT_EQ(leida.Responsable, f.Responsable);
  EXPECT_EQ(leida.Recomendaciones, f.Recomendaciones);
  EXPECT_EQ(leida.OpcionDiametro, 1);

  // This reader fills globals instead of a row structure. The date arrives there as day-first
  // text, and the bar option goes to OpcionDiametroBarras.
  ASSERT_TRUE(LeerDatosGeneralesProyecto(otra));
  EXPECT_EQ(DatosGeneralesProyecto.Fecha, QStringLiteral("12/01/2023"));
  EXPECT_EQ(DatosGeneralesProyecto.Proyecto, f.Proyecto);
  EXPECT_TRUE(DatosGeneralesProyecto.Descripcion.isEmpty());
  EXPECT_EQ(OpcionDiametroBarras, 1);
  // The fixture does not reset this global, so the test puts it back itself.
  OpcionDiametroBarras = 0;
}

TEST_F(ArchivoProyecto, CopiaDeSalvarComoReemplazaElDestino) {
  const QString origen = carpeta + QStringLiteral("/origen.kib");
  const QString destino = carpeta + QStringLiteral("/destino.kib");
  CrearArchivoProyecto(origen);
  // The destination already holds something that is not a project, which shows that its content
  // has no say in whether it is replaced.
  EscribirTodo(destino, "otro proyecto");
  ASSERT_TRUE(CopiarArchivoProyecto(origen, destino));
  EXPECT_EQ(LeerTodo(destino), LeerTodo(origen));
  QString error;
  // With the source missing the copy must fail before it touches the destination, which keeps the
  // bytes of the previous successful copy.
  EXPECT_FALSE(CopiarArchivoProyecto(carpeta + QStringLiteral("/borrado.kib"), destino, &error));
  EXPECT_EQ(LeerTodo(destino), LeerTodo(origen));
}

}  // namespace
}  // namespace cimbra
