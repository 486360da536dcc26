/*
 * Drives the windows for footings on sand as a user would, by typing, clicking and pressing keys,
 * then reads the outcome from boxes, grids, the database file and an exported PDF. The Arena tests
 * build DatosArenas directly on a copied file, while the BarraPrincipal tests start from a toolbar
 * command. Windows and tests share the global ConexionProyecto, so it must be open on the right
 * file before a DatosArenas is built. A dialog holds up the click that opens it, so its AlAbrirse
 * handler is registered first and makes its checks while the dialog is up.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <memory>

#include "AyudaVentanas.h"
#include "EntornoVentanas.h"
#include "bearing/ui/Arena.h"
#include "bearing/ui/RegistroAdmisible.h"
#include "bearing/ui/Terzaghi.h"
#include "controls/combo/VyrCombo.h"
#include "controls/double/VyrDouble.h"
#include "controls/option/VyrOption.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/Grid.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/ui/VistaPreviaR.h"
#include "shell/ui/Escritorio.h"
#include "shell/ui/MenuPrincipal.h"

namespace cimbra {
namespace {

using namespace prueba;

// Every test works on a new sand file made from the shipped template, open on ConexionProyecto
// as the sand-file command leaves it.
class Arena : public EntornoVentanas {
 protected:
  // If the copy fails, ASSERT_TRUE ends SetUp and gtest skips the test body, so no test works on a
  // connection that was not opened. TearDown still runs.
  void SetUp() override {
    EntornoVentanas::SetUp();
    archivo_ = CarpetaNueva(QStringLiteral("arena")) + QStringLiteral("/Perforaciones.pck");
    ASSERT_TRUE(QFile::copy(RutaPrograma(QStringLiteral("Imagen/Capacidad.vyr")), archivo_));
    // QFile::copy carries the source's permissions over, so a read-only template would give a copy
    // that cannot be saved to. The owner's write bit is added to the existing ones.
    QFile::setPermissions(archivo_, QFile::permissions(archivo_) | QFileDevice::WriteOwner);
    AbrirConexion(ConexionProyecto, archivo_);
  }
  // The connection is global and outlives the test, so it is closed here and the next SetUp can
  // open it on a new copy.
  void TearDown() override {
    ConexionProyecto.cerrar();
    EntornoVentanas::TearDown();
  }

  // Types the number of intervals and leaves the box with Enter: the grid is rebuilt.
  static void Intervalos(DatosArenas& d, const QString& n) {
    Escribir(d.Long2, n);
    QTest::keyClick(d.Long2->Editor(), Qt::Key_Return);
  }
  // Reads the shown text of column c from the first data row, 1, to the last; a grid without rows
  // gives an empty list. Grid takes the column before the row, so texto(3, 2) is column 3, row 2.
  static QStringList Columna(const Grid* g, int c) {
    QStringList t;
    for (int f = 1; f <= g->filas(); ++f) t << g->texto(c, f);
    return t;
  }

  // Hides the base member of the same name, which holds the PDF path returned by the save
  // selector. With two members, ExportarPdfDesde can set its path without losing the path of the
  // sand file that the tests reopen.
  QString archivo_;
};

// Follows one file from blank through editing and saving to reopening. The first window lives in
// an inner block so that it is destroyed before the connection is closed and a second window reads
// the file afresh.
TEST_F(Arena, ArchivoNuevoCrearEditarSalvarYReabrir) {
  {
    DatosArenas d;
    ASSERT_TRUE(d.Cargado());
    Mostrar(&d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("CAPACIDAD ADMISIBLE DEL SUELO EN VUZODUZURER SUPERFICIALES"));
    EXPECT_EQ(d.Combo1->Text(), QStringLiteral("1"));
    EXPECT_EQ(d.Combo1->ListCount(), 10);
    EXPECT_DOUBLE_EQ(ValorCaja(d.Double1), 0.75);
    EXPECT_DOUBLE_EQ(ValorCaja(d.Double2), 1.8);
    // The template has no intervals, so the grid starts without rows. Filling the boxes with the
    // file's values must not count as an edit.
    EXPECT_EQ(d.Spread1->filas(), 0);
    EXPECT_FALSE(d.Cambiado());

    Intervalos(d, QStringLiteral("4"));
    // Column 1 is the running depth, the row number times the interval length: 4 × 0.75 = 3.00 in
    // the last row. The blow counts of new rows start at 0.
    EXPECT_EQ(Columna(d.Spread1, 1), (QStringList{"0.75", "1.50", "2.25", "3.00"}));
    EXPECT_EQ(Columna(d.Spread1, 3), (QStringList{"0", "0", "0", "0"}));
    Escribir(d.Double4, QStringLiteral("1"));
    QTest::keyClick(d.Double4->Editor(), Qt::Key_Return);
    // Column 2 adds the value typed in Double4 to the depth, so row 1 becomes 1 + 0.75 = 1.75 and
    // row 4 becomes 1 + 3.00 = 4.00.
    EXPECT_EQ(Columna(d.Spread1, 2), (QStringList{"1.75", "2.50", "3.25", "4.00"}));
    d.Combo1->SetListIndex(2);  // three boreholes
    // The list index is zero-based, so index 2 means three boreholes. Borehole k sits in column k
    // + 2, which makes five columns.
    ASSERT_EQ(d.Spread1->columnas(), 5);
    EXPECT_EQ(d.Spread1->textoEncabezado(1, 5), QStringLiteral("Perf. (3)\nGolpes"));
    // 10 * k + i encodes both borehole and row, so borehole 2, interval 3 gets 23. A swapped row
    // or column would show up when the file is read back.
    for (int i = 1; i <= 4; ++i)
      for (int k = 1; k <= 3; ++k) ASSERT_TRUE(d.Spread1->entrada(k + 2, i, QString::number(10 * k + i)));
    d.Combo1->SetListIndex(1);  // back to two: the third column goes at once
    ASSERT_EQ(d.Spread1->columnas(), 4);
    QTest::mouseClick(d.Check1, Qt::LeftButton);
    EXPECT_TRUE(d.Double3->isEnabled());
    Escribir(d.Double3, QStringLiteral("1.2"));
    Escribir(d.Double2, QStringLiteral("1.75"));
    EXPECT_TRUE(d.Cambiado());
    Clic(d.VyrButton1);
    EXPECT_FALSE(d.Cambiado());
    Clic(d.QzButton1);  // saved: closes without a question
    EXPECT_FALSE(d.isVisible());
  }
  // A new connection makes the second window take its values from the file, not from anything the
  // first window or connection still held.
  ConexionProyecto.cerrar();
  AbrirConexion(ConexionProyecto, archivo_);
  DatosArenas d;
  Mostrar(&d);
  EXPECT_EQ(d.Combo1->Text(), QStringLiteral("2"));
  EXPECT_DOUBLE_EQ(ValorCaja(d.Long2), 4);
  EXPECT_DOUBLE_EQ(ValorCaja(d.Double4), 1.0);
  EXPECT_DOUBLE_EQ(ValorCaja(d.Double2), 1.75);
  EXPECT_TRUE(d.Check1->Value());
  EXPECT_TRUE(d.Double3->isEnabled());
  EXPECT_DOUBLE_EQ(ValorCaja(d.Double3), 1.2);
  EXPECT_EQ(Columna(d.Spread1, 2), (QStringList{"1.75", "2.50", "3.25", "4.00"}));
  EXPECT_EQ(Columna(d.Spread1, 3), (QStringList{"11", "12", "13", "14"}));
  EXPECT_EQ(Columna(d.Spread1, 4), (QStringList{"21", "22", "23", "24"}));
  // Borehole 3 had been given 31 to 34 before its column went. The table is read directly because
  // a grid with two boreholes has no column that could show a leftover.
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, QStringLiteral("PeckGolpes"));
  EXPECT_TRUE(rs.esNulo(QStringLiteral("Perforacion3")));  // only the boreholes kept are written
}

// Tries two of the three answers to the closing question. Cancel keeps the window open with the
// changes pending, which is why the second click asks again; No closes it and leaves the file
// alone.
TEST_F(Arena, CerrarConCambiosPregunta) {
  DatosArenas d;
  Mostrar(&d);
  Intervalos(d, QStringLiteral("2"));
  QString texto, encabezado;
  QString enfocado;
  AlAbrirse([&](QWidget* w) {
    if (auto* m = qobject_cast<frmMsgBox*>(w)) {
      // BotonInicial is a zero-based position among the three buttons, so the array turns it into
      // the caption of the button that starts with the focus.
      const VyrButton* botones[] = {m->Button1, m->Button2, m->Button3};
      enfocado = botones[m->BotonInicial]->Caption();
    }
    ResponderMensaje(w, 2, &texto, &encabezado);  // Cancelar
  });
  Clic(d.QzButton1);
  EXPECT_EQ(texto, QStringLiteral("¿Desea Salvar la Modificaciones Realizadas?"));
  EXPECT_EQ(encabezado, QStringLiteral("Zapatas en Arena..."));
  EXPECT_EQ(enfocado, QStringLiteral("Sí"));
  EXPECT_TRUE(d.isVisible());
  AlAbrirse([&](QWidget* w) { ResponderMensaje(w, 0); });  // No
  Clic(d.QzButton1);
  EXPECT_FALSE(d.isVisible());
  // Read from the database and not from a window: the template's 0 must still be there although 2
  // was typed.
  DatosPeck guardado;
  ASSERT_TRUE(LeerDatosPeck(ConexionProyecto, guardado));
  EXPECT_EQ(guardado.Intervalos, 0);  // nothing was written
}

TEST_F(Arena, GolpesCeroOFueraDeRangoSeRechazan) {
  DatosArenas d;
  Mostrar(&d);
  Intervalos(d, QStringLiteral("3"));
  d.Combo1->SetListIndex(1);
  // Fills the six cells with a valid 12, so that a later stop can come only from a value the test
  // has spoiled.
  for (int i = 1; i <= 3; ++i)
    for (int k = 1; k <= 2; ++k) ASSERT_TRUE(d.Spread1->entrada(k + 2, i, QStringLiteral("12")));
  // A zero in borehole 2, interval 3: the beep and that cell, no message.
  ASSERT_TRUE(d.Spread1->entrada(4, 3, QStringLiteral("0")));
  Clic(d.QzButton2);
  EXPECT_EQ(d.Spread1->filaActiva(), 3);
  EXPECT_EQ(d.Spread1->columnaActiva(), 4);
  EXPECT_TRUE(TieneFoco(d.Spread1));
  // A zero earlier in borehole 1 is found first.
  ASSERT_TRUE(d.Spread1->entrada(3, 3, QStringLiteral("0")));
  Clic(d.QzButton2);
  EXPECT_EQ(d.Spread1->columnaActiva(), 3);
  // A count beyond the file's 16 bits: the cell and a message; the file is not written either.
  ASSERT_TRUE(d.Spread1->entrada(3, 3, QStringLiteral("12")));
  ASSERT_TRUE(d.Spread1->entrada(4, 3, QStringLiteral("12")));
  // The largest signed 16-bit value is 32767. The cell accepts 40000 all the same; the limit is
  // applied on computing and on saving.
  ASSERT_TRUE(d.Spread1->entrada(4, 2, QStringLiteral("40000")));
  QString texto;
  AlAbrirse([&](QWidget* w) { ResponderMensaje(w, 0, &texto); });
  Clic(d.QzButton2);
  EXPECT_EQ(texto, QStringLiteral("¡El Número de Golpes es demasiado grande!"));
  EXPECT_EQ(d.Spread1->filaActiva(), 2);
  // Emptied so that the check after saving cannot pass on the text of the previous message. The
  // refused save must also leave the edits marked as unsaved.
  texto.clear();
  AlAbrirse([&](QWidget* w) { ResponderMensaje(w, 0, &texto); });
  Clic(d.VyrButton1);
  EXPECT_EQ(texto, QStringLiteral("¡El Número de Golpes es demasiado grande!"));
  EXPECT_TRUE(d.Cambiado());
  // Zero intervals, length or unit weight: the focus goes to that box.
  Escribir(d.Double2, QStringLiteral("0"));
  // 40000 is still in the grid here and no message handler is waiting, so this also shows that the
  // boxes are checked before the cells.
  Clic(d.QzButton2);
  EXPECT_TRUE(TieneFoco(d.Double2));
  d.Spread1->entrada(4, 2, QStringLiteral("12"));
  AlAbrirse([&](QWidget* w) { ResponderMensaje(w, 0); });  // closing with changes: No
  d.reject();
}

TEST_F(Arena, ValoresHostilesDelArchivoNoLleganAlCalculo) {
  // Negative intervals crashed "Calcular" (a vector sized -4): now the file is refused on opening.
  ASSERT_TRUE(ConexionProyecto.ejecutar(QStringLiteral(
      "INSERT INTO PeckDatos (Perforaciones, Intervalos, Longitud, Cota, PesoEspecifico, OpcionFreatico, Profundidad) "
      "VALUES (1, -5, 0.75, 0, 1.8, 0, 0)")));
  QString texto;
  // The file is read in the constructor, so the message appears while the window is being built
  // and the handler must already be in place.
  AlAbrirse([&](QWidget* w) { ResponderMensaje(w, 0, &texto); });
  {
    DatosArenas d;
    EXPECT_FALSE(d.Cargado());
  }
  EXPECT_TRUE(texto.contains(QStringLiteral("PeckDatos")) && texto.contains(QStringLiteral("Intervalos")))
      << texto.toStdString();

  // 70000 typed intervals are held below the 16-bit limit, never wrapped to 4464 rows.
  ASSERT_TRUE(ConexionProyecto.ejecutar(QStringLiteral("UPDATE PeckDatos SET Intervalos = 2")));
  DatosArenas d;
  ASSERT_TRUE(d.Cargado());
  Mostrar(&d);
  Intervalos(d, QStringLiteral("70000"));
  // The low 16 bits of 70000 alone would give 70000 − 65536 = 4464. The box may settle on any
  // value up to 32767, and the row count must equal the value it settled on.
  EXPECT_LE(ValorCaja(d.Long2), 32767.0);
  EXPECT_NE(d.Spread1->filas(), 4464);
  EXPECT_EQ(d.Spread1->filas(), static_cast<int>(ValorCaja(d.Long2)));
  AlAbrirse([&](QWidget* w) { ResponderMensaje(w, 0); });
  d.reject();
}

// A file whose blow counts are refused on opening leaves nothing to compute: "Calcular" says so
// instead of opening a table of zeros.
TEST_F(Arena, GolpesRechazadosNoDejanCalcular) {
  ASSERT_TRUE(ConexionProyecto.ejecutar(QStringLiteral(
      "INSERT INTO PeckDatos (Perforaciones, Intervalos, Longitud, Cota, PesoEspecifico, OpcionFreatico, Profundidad) "
      "VALUES (1, 2, 0.75, 0, 1.8, 0, 0)")));
  ASSERT_TRUE(ConexionProyecto.ejecutar(QStringLiteral(
      "INSERT INTO PeckGolpes (Numero, Intervalo, Cota, Perforacion1) VALUES (1, 0.75, 0.75, 12), (2, 1.5, 1.5, -3)")));
  QStringList textos;
  QStringList ventanas;
  // Serves both windows expected here. It notes the class name of whatever opens and closes
  // anything that is not a message box, so an unexpected results window ends in a failed check
  // that names it and not in a blocked test.
  auto responder = [&](QWidget* w) {
    ventanas << QString::fromLatin1(w->metaObject()->className());
    if (!qobject_cast<frmMsgBox*>(w)) {
      w->close();
      return;
    }
    QString t;
    ResponderMensaje(w, 0, &t);
    textos << t;
  };
  AlAbrirse(responder);
  DatosArenas d;
  EXPECT_FALSE(d.Cargado());
  ASSERT_EQ(textos.size(), 1);
  EXPECT_TRUE(textos[0].contains(QStringLiteral("PeckGolpes")) && textos[0].contains(QStringLiteral("Perforacion1")))
      << textos[0].toStdString();
  AlAbrirse(responder);
  // Called directly because the refused window was never shown. The size check that follows guards
  // textos[1] and prints the classes seen if the second message did not come.
  d.Calcular();
  ASSERT_EQ(textos.size(), 2) << ventanas.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(textos[1].contains(QStringLiteral("No se puede leer el archivo de arena"))) << textos[1].toStdString();
  EXPECT_FALSE(ventanas.contains(QStringLiteral("cimbra::RArena")));
}

// The boxes decide the grid: a file whose blow-count rows are not its intervals opens, the rebuild
// drops the rows beyond them and gives the missing ones 0, which "Calcular" stops on. Of two data
// rows the first is read. Opening rewrites nothing.
TEST_F(Arena, FilasDelArchivoQueNoSonLosIntervalosLasAjustaLaRejilla) {
  // datos and golpes are VALUES lists appended to the INSERT statements below. columna3 is the
  // blow-count column expected after opening, and its length doubles as the expected number of
  // rows.
  struct Caso {
    const char* que;
    const char* datos;
    const char* golpes;
    QStringList columna3;
    int filaCero;  // row Calcular stops on, 0 when it computes
  } casos[] = {
      {"the last interval's row missing", "(1, 3, 0.75, 0, 1.8, 0, 0)", "(1, 0.75, 0.75, 12), (2, 1.5, 1.5, 15)",
       {"12", "15", "0"}, 3},
      {"a row beyond the intervals", "(1, 2, 0.75, 0, 1.8, 0, 0)",
       "(1, 0.75, 0.75, 12), (2, 1.5, 1.5, 15), (3, 2.25, 2.25, 40)", {"12", "15"}, 0},
      {"two data rows", "(1, 2, 0.75, 0, 1.8, 0, 0), (1, 3, 0.5, 0, 2.0, 0, 0)",
       "(1, 0.75, 0.75, 12), (2, 1.5, 1.5, 15)", {"12", "15"}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // The cases share one file, so the rows of the previous case are removed before new ones go
    // in.
    ASSERT_TRUE(ConexionProyecto.ejecutar(QStringLiteral("DELETE FROM PeckDatos")));
    ASSERT_TRUE(ConexionProyecto.ejecutar(QStringLiteral("DELETE FROM PeckGolpes")));
    ASSERT_TRUE(ConexionProyecto.ejecutar(
        QStringLiteral("INSERT INTO PeckDatos (Perforaciones, Intervalos, Longitud, Cota, PesoEspecifico, "
                       "OpcionFreatico, Profundidad) VALUES ") + QLatin1String(c.datos)));
    ASSERT_TRUE(ConexionProyecto.ejecutar(
        QStringLiteral("INSERT INTO PeckGolpes (Numero, Intervalo, Cota, Perforacion1) VALUES ") +
        QLatin1String(c.golpes)));
    // The connection is closed before the bytes are read, so that the snapshot is taken with the
    // file at rest. The second reading follows a close too, and the two can be compared byte by
    // byte.
    ConexionProyecto.cerrar();
    QFile f(archivo_);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    AbrirConexion(ConexionProyecto, archivo_);
    {
      // Declared before the window so that it is already collecting messages while the constructor
      // reads the file.
      ContestarMensajes mensajes;
      DatosArenas d;
      EXPECT_TRUE(mensajes.textos.isEmpty()) << "the file opens without a word: "
                                             << mensajes.textos.join(QLatin1Char('\n')).toStdString();
      ASSERT_TRUE(d.Cargado());
      Mostrar(&d);
      // In the case with two data rows the second holds 0.5 and 2.0, so 0.75 and 1.8 here prove
      // that the first was used.
      EXPECT_DOUBLE_EQ(ValorCaja(d.Double1), 0.75);
      EXPECT_DOUBLE_EQ(ValorCaja(d.Double2), 1.8);
      // mid cuts the depths to the expected number of rows: three intervals keep 2.25, two stop at
      // 1.50.
      EXPECT_EQ(Columna(d.Spread1, 1), (QStringList{"0.75", "1.50", "2.25"}.mid(0, c.columna3.size())));
      EXPECT_EQ(Columna(d.Spread1, 3), c.columna3);
      EXPECT_FALSE(d.Cambiado());
      // With the last row missing from the file, the grid has put 0 in row 3, so the active cell
      // ends at column 3, row 3. The other cases have counts above zero and must reach the results
      // window.
      if (c.filaCero) {
        // The beep and the cell, no window.
        Clic(d.QzButton2);
        EXPECT_EQ(d.Spread1->filaActiva(), c.filaCero);
        EXPECT_EQ(d.Spread1->columnaActiva(), 3);
      } else {
        QString ventana;
        AlAbrirse([&](QWidget* w) {
          ventana = QString::fromLatin1(w->metaObject()->className());
          w->close();
        });
        Clic(d.QzButton2);
        EXPECT_EQ(ventana, QStringLiteral("cimbra::RArena"));
      }
      Clic(d.QzButton1);
      EXPECT_FALSE(d.isVisible()) << "nothing changed: no question";
    }
    ConexionProyecto.cerrar();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes) << "opening rewrites nothing";
    f.close();
    AbrirConexion(ConexionProyecto, archivo_);
  }
}

// Takes one results window through a missing load, a calculation that succeeds, a load too large
// and a count out of range. What the window shows is copied into lists and compared after it has
// closed.
TEST_F(Arena, ResultadosDePeckHansonThornburn) {
  DatosArenas d;
  Mostrar(&d);
  Intervalos(d, QStringLiteral("4"));
  for (int i = 1; i <= 4; ++i) ASSERT_TRUE(d.Spread1->entrada(3, i, QStringLiteral("10")));
  QStringList correccion, vistos, fallido;
  QString pdf, mensajeN, mensajeP;
  AlAbrirse([&](QWidget* w) {
    auto* r = qobject_cast<RArena*>(w);
    // A fatal assertion inside a lambda returns from the lambda alone. It keeps the lines below
    // from using a null pointer, but the test goes on after the click.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), QStringLiteral("ZAPATAS EN ARENA MÉTODO DE PECK - HANSON - THURNBURN"));
    correccion << Columna(r->Spread1, 3) << Columna(r->Spread1, 4) << r->Spread1->texto(5, 1)
               << r->Spread1->texto(6, 1) << r->Spread1->textoEncabezado(1, 5);
    EXPECT_EQ(r->R[1]->text(), QStringLiteral("0"));  // nothing computed on opening
    // P 50 tf, Df 1.5 m, N 10.
    AlAbrirse([&](QWidget* m) { ResponderMensaje(m, 0, &mensajeP); });
    // Pressed before a load is typed, so the message about P comes first. The second press, with
    // 50 and 10 typed, computes.
    Clic(r->ZibButton1);
    Escribir(r->Double1, QStringLiteral("50"));
    Escribir(r->Long1, QStringLiteral("10"));
    Clic(r->ZibButton1);
    for (int i = 1; i <= 7; ++i) vistos << r->R[i]->text();
    vistos << r->QzLabel12->text();
    pdf = ExportarPdfDesde(r->QzButton2, QStringLiteral("Arena.pdf"));
    // No width up to 4.50 m carries 500 tf.
    Escribir(r->Double1, QStringLiteral("500"));
    Clic(r->ZibButton1);
    // Even at 4.50 m the pressure would be 500 / 20.25 = 24.7 tf/m². The labels still held the
    // result for 50 tf, so this also checks that a failed search overwrites them.
    fallido << r->R[1]->text() << r->R[3]->text() << r->QzLabel12->text();
    // An assumed N beyond the chart.
    Escribir(r->Long1, QStringLiteral("60"));
    AlAbrirse([&](QWidget* m) { ResponderMensaje(m, 0, &mensajeN); });
    Clic(r->ZibButton1);
    EXPECT_TRUE(TieneFoco(r->Long1));
    Clic(r->QzButton1);
  });
  Clic(d.QzButton2);
  // The pressure is depth times unit weight, 0.75 × 1.8 = 1.35 in row 1. The factor for it agrees
  // with 0.77·log10(200 / 1.35) = 1.67, and the count of 10 becomes 16.7, shown as 17.
  EXPECT_EQ(correccion, (QStringList{"1.35", "2.70", "4.05", "5.40", "1.67", "1.44", "1.30", "1.21", "10", "17",
                                     "Perforación 1"}));
  EXPECT_EQ(mensajeP, QStringLiteral("¡Debe entrar la Carga de Servicio P (tf)!"));
  // The numbers fit together: 2.10² = 4.41 and 50 / 4.41 = 11.34, which is below 11.76, hence Ok.
  // 1.5 / 2.10 gives 0.71, and 1.18 and 1.13 are the two pressures divided by 10.
  EXPECT_EQ(vistos, (QStringList{"2.10", "0.71", "11.76", "1.18", "4.41", "11.34", "1.13", "Qact < Qadm  Ok."}));
  EXPECT_EQ(fallido, (QStringList{"B > 4.50", "0", "Qact > Qadm No Cumple"}));
  EXPECT_EQ(mensajeN, QStringLiteral("¡El Número de Golpes debe estar entre 1 y 50: el ábaco de "
                                     "Peck-Hanson-Thornburn no da valores fuera de ese rango!"));
  for (const char* clave : {"PECK - HANSON - THURNBURN", "2.10", "11.76", "4.41", "11.34", "50.000"})
    EXPECT_TRUE(pdf.contains(QString::fromUtf8(clave))) << clave << "\n" << pdf.toStdString();
  AlAbrirse([&](QWidget* w) { ResponderMensaje(w, 0); });  // closing with changes: No
  d.reject();
}

TEST_F(Arena, EscapeTrasEditarLaRejillaNoCierra) {
  DatosArenas d;
  Mostrar(&d);
  Intervalos(d, QStringLiteral("1"));
  // Saving settles the change made by the interval count. Otherwise the closing Escape would bring
  // up the question, for which no handler is registered.
  Clic(d.VyrButton1);
  d.Spread1->fijarCeldaActiva(3, 1);
  d.Spread1->setFocus();
  // Typing a character opens an inline editor, a QLineEdit child of the grid, and Enter has to go
  // to that editor. Pending events are then processed so that the edit has been taken before its
  // mark is checked.
  QTest::keyClicks(d.Spread1, QStringLiteral("8"));
  QLineEdit* editor = d.Spread1->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(d.EdicionGrid());
  // The first Escape after an edit uses up the edit mark and leaves the window open; the next one
  // closes it.
  QTest::keyClick(d.Spread1, Qt::Key_Escape);
  EXPECT_TRUE(d.isVisible());
  // Typing blow counts alone asks nothing on closing.
  QTest::keyClick(d.Spread1, Qt::Key_Escape);
  EXPECT_FALSE(d.isVisible());
}

TEST_F(Arena, PantallaMuestraLaVistaPreviaDeLaRejilla) {
  DatosArenas d;
  Mostrar(&d);
  Clic(d.QzButton3);  // an empty grid: the beep only, no window (the click returns)
  Intervalos(d, QStringLiteral("2"));
  QString titulo, subtitulo;
  int horizontal = 0;
  Grid* grid = nullptr;
  AlAbrirse([&](QWidget* w) {
    EXPECT_NE(dynamic_cast<VistaPreviaR*>(w), nullptr);
    // The values meant for the preview are globals, so they are copied while its window is up. The
    // grid must be the very one in the data window, not a copy.
    titulo = TituloVistaPrevia;
    subtitulo = SubtituloVistaPrevia;
    horizontal = HorizontalVistaPrevia;
    grid = SpreadVistaPrevia;
    static_cast<QDialog*>(w)->reject();
  });
  Clic(d.QzButton3);
  EXPECT_EQ(titulo, QStringLiteral("NUMERO DE GOLPES"));
  EXPECT_EQ(subtitulo, QStringLiteral("Standar Penetration Text (STP)")) << "the second title line";
  EXPECT_EQ(horizontal, 1);
  EXPECT_EQ(grid, d.Spread1);
  AlAbrirse([&](QWidget* w) { ResponderMensaje(w, 0); });  // closing with changes: No
  d.reject();
}

// ------------------------------------------------------------------ from the main toolbar

class BarraPrincipal : public EntornoVentanas {
 protected:
  // Empties the global project path and title so that the tests start without a project, whatever
  // ran before, and registers the tools before the main window is built.
  void SetUp() override {
    EntornoVentanas::SetUp();
    RegistrarCapacidadAdmisible();
    CaminoProyecto.clear();
    TituloProyecto.clear();
    ventana_ = std::make_unique<MenuPrincipal>();
    ventana_->show();
  }
  // The main window is destroyed first, while the connection is still open. The file dialog hook
  // must be cleared too, since the tests install lambdas that refer to their own local variables,
  // which no longer exist here.
  void TearDown() override {
    ventana_.reset();
    FijarDialogoArchivo({});
    ConexionProyecto.cerrar();
    EntornoVentanas::TearDown();
  }
  std::unique_ptr<MenuPrincipal> ventana_;
};

TEST_F(BarraPrincipal, CadaCalculadoraAbreSinProyecto) {
  const std::pair<const char*, const char*> herramientas[] = {{"ID_Terzaghi", "DatosTerzaghi"},
                                                              {"ID_Meyerhof", "DatosMeyerhof"},
                                                              {"ID_Hansen", "DatosHansen"},
                                                              {"ID_CaquotKerisel", "DatosCKerisel"}};
  for (const auto& [id, ventana] : herramientas) {
    QString vista;
    // The window is identified by its object name and then dismissed, so that EjecutarHerramienta
    // can return and the next tool can be tried.
    AlAbrirse([&](QWidget* w) {
      vista = w->objectName();
      static_cast<QDialog*>(w)->reject();
    });
    ventana_->EjecutarHerramienta(QString::fromLatin1(id));
    EXPECT_EQ(vista, QString::fromLatin1(ventana)) << id;
  }
  EXPECT_TRUE(TituloProyecto.isEmpty());
}

TEST_F(BarraPrincipal, ArenaCreaUnArchivoNuevoYLoAbreEnLaVentana) {
  const QString nuevo = CarpetaNueva(QStringLiteral("barra")) + QStringLiteral("/Nuevo.pck");
  // Takes the place of the file dialog: the path goes back through elegido, and true means
  // accepted.
  FijarDialogoArchivo([&](QWidget*, const PeticionArchivo& p, QString* elegido) {
    EXPECT_EQ(p.titulo, QStringLiteral("Crear un Nuevo Archivo"));
    *elegido = nuevo;
    return true;
  });
  bool abierta = false;
  AlAbrirse([&](QWidget* w) {
    auto* opcion = qobject_cast<OpcionPeck*>(w);
    ASSERT_NE(opcion, nullptr);
    EXPECT_EQ(opcion->windowTitle(), QStringLiteral("MÉTODO DE PECK-HANSON-THURNBURN"));
    QTest::mouseClick(opcion->Option2, Qt::LeftButton);
    AlAbrirse([&](QWidget* v) {
      auto* d = qobject_cast<DatosArenas*>(v);
      ASSERT_NE(d, nullptr);
      // Checked while the window is up, because the connection is expected to be closed again once
      // the command has returned.
      abierta = ConexionProyecto.abierta() && ConexionProyecto.archivo() == nuevo;
      EXPECT_EQ(d->Combo1->Text(), QStringLiteral("1"));
      d->reject();
    });
    Clic(opcion->Button1);
  });
  ventana_->EjecutarHerramienta(QStringLiteral("ID_Arena"));
  EXPECT_TRUE(abierta);
  EXPECT_EQ(OpcionArchivoPeck, 1);
  EXPECT_FALSE(ConexionProyecto.abierta());
  Conexion c;
  AbrirConexion(c, nuevo);
  DatosPeck d;
  ASSERT_TRUE(LeerDatosPeck(c, d));  // the default row was written on the first opening
  EXPECT_DOUBLE_EQ(d.Longitud, 0.75);
}

TEST_F(BarraPrincipal, OpcionPeckCanceladoNoHaceNada) {
  bool pedido = false;
  // Only records that it was asked. Returning false stands for a cancelled dialog, so no file
  // would be chosen even then.
  FijarDialogoArchivo([&](QWidget*, const PeticionArchivo&, QString*) {
    pedido = true;
    return false;
  });
  AlAbrirse([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
  ventana_->EjecutarHerramienta(QStringLiteral("ID_Arena"));
  EXPECT_FALSE(pedido);
}

TEST_F(BarraPrincipal, ArenaNuevoSobreArchivoExistentePreguntaYSoloSiLoReemplaza) {
  const QString existente = CarpetaNueva(QStringLiteral("barra")) + QStringLiteral("/Existe.pck");
  {
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("datos de campo");
  }
  // A file that cannot be opened gives an empty array, which differs from the text written above
  // and so fails the later comparison.
  auto contenido = [&] {
    QFile f(existente);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  int pedidos = 0;
  QByteArray antesDelSegundo;
  FijarDialogoArchivo([&](QWidget*, const PeticionArchivo&, QString* elegido) {
    // The second request comes after No and before Sí, the one moment at which the content shows
    // whether No left the file untouched.
    if (++pedidos == 2) antesDelSegundo = contenido();
    *elegido = existente;
    return true;
  });
  // Each answer names the question's text and the caption of the button that had the focus.
  QStringList preguntas;
  auto responder = [&](QWidget* w, int respuesta) {
    if (auto* m = qobject_cast<frmMsgBox*>(w)) {
      const VyrButton* botones[] = {m->Button1, m->Button2, m->Button3};
      preguntas << m->Text1->Caption() + QStringLiteral(" | ") + botones[m->BotonInicial]->Caption();
    }
    ResponderMensaje(w, respuesta);
  };
  bool abierta = false;
  AlAbrirse([&](QWidget* w) {
    auto* opcion = qobject_cast<OpcionPeck*>(w);
    ASSERT_NE(opcion, nullptr);
    QTest::mouseClick(opcion->Option2, Qt::LeftButton);
    // The windows come in the order option window, question, question, sand window. Each handler
    // registers the next one before giving its own answer, because the answer lets the program go
    // on and open the next window.
    AlAbrirse([&](QWidget* m1) {
      AlAbrirse([&](QWidget* m2) {
        AlAbrirse([&](QWidget* v) {
          auto* d = qobject_cast<DatosArenas*>(v);
          ASSERT_NE(d, nullptr);
          abierta = ConexionProyecto.abierta() && ConexionProyecto.archivo() == existente;
          d->reject();
        });
        responder(m2, 1);  // Sí
      });
      responder(m1, 0);  // No
    });
    Clic(opcion->Button1);
  });
  ventana_->EjecutarHerramienta(QStringLiteral("ID_Arena"));
  const QString pregunta = QStringLiteral("Archivo: Existe.pck     \n¿Esta Seguro de Reemplazar el Proyecto? | Sí");
  EXPECT_EQ(preguntas, (QStringList{pregunta, pregunta}));
  EXPECT_EQ(pedidos, 2) << "No brings the save dialog back";
  EXPECT_EQ(antesDelSegundo, QByteArray("datos de campo")) << "No leaves the file as it was";
  EXPECT_TRUE(abierta);
  Conexion c;
  AbrirConexion(c, existente);
  DatosPeck d;
  ASSERT_TRUE(LeerDatosPeck(c, d)) << "Sí puts the empty sand file in its place";
  EXPECT_DOUBLE_EQ(d.Longitud, 0.75);
}

}  // namespace
}  // namespace cimbra
