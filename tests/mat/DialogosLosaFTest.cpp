/*
 * Exercises the dialogs of the flexible mat against a project database opened for the running
 * test: creating or generating a mat, report options, title, column loads, general data, load
 * cases and the subgrade modulus helpers. Tests fill the dialogs' public controls directly and
 * call their handlers, then check the result code, the global model and state, or what is read
 * back from the database. A Guion stands in for the user: answers to questions are queued with
 * Responder, and actions on a nested modal dialog are registered by its name with Paso. Both must
 * be in place before the call that opens the question or dialog, because that call does not return
 * until it is closed. The dialogs share globals such as ModeloLosaF, NombreFundacion,
 * DatosGeneralesDiseno and OrigenBalasto, so a test sets those it depends on first.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLabel>
#include <QSqlQuery>

#include "Guion.h"
#include "controls/combo/VyrCombo.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/textbox/VyrText.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "core/engine/General2022.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Estado.h"
#include "diseno/engine/EstadoDiseno.h"
#include "mat/ApoyoLosaF.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "mat/ui/LosaFCargas.h"
#include "mat/ui/LosaFCombinaciones.h"
#include "mat/ui/LosaFD1.h"
#include "mat/ui/NuevaLosaF.h"
#include "mat/ui/OpcionesLosaF.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/Grid.h"
#include "reports/engine/EstadoReportes.h"
#include "strips/ui/DialogosBalasto.h"

using namespace cimbra;
using namespace cimbra::prueba;

namespace {

// The grid generator filled with axes A, B (4 m, one joint) and 1, 2, 3 (5 m each).
void LlenarGenerador(NuevaLosaF& d) {
  // The axis count must be applied before naming the axes or filling spans: n axes leave n - 1
  // spans, so 2 axes give one row in Spread4 and 3 axes give two rows in Spread3.
  d.Long1->SetValue(QStringLiteral("2"));
  d.AplicarEjes(0);
  d.NombrarEjes(0, true);
  d.Long2->SetValue(QStringLiteral("3"));
  d.AplicarEjes(1);
  d.NombrarEjes(1, false);
  // The arguments of entrada are column, row and text: column 1 takes the span length and column 2
  // the joints inserted inside that span.
  d.Spread4->entrada(1, 1, QStringLiteral("4"));
  d.Spread4->entrada(2, 1, QStringLiteral("1"));
  for (int i = 1; i <= 2; ++i) d.Spread3->entrada(1, i, QStringLiteral("5"));
}

}  // namespace

class DialogosLosaF : public ::testing::Test {
 protected:
  // ASSERT_TRUE is fatal here, so googletest skips the test body when the project cannot be
  // opened, while TearDown still runs.
  void SetUp() override {
    CaminoProyecto = ProyectoLosa(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    AbrirBaseProyecto(CaminoProyecto);
    ASSERT_TRUE(ConexionProyecto.abierta());
    // NuevoGrid reaches the generator through this hook. The generator runs modally on the stack,
    // and the hook returns true just when it was accepted, so rejecting it reports false to the
    // caller.
    AbrirNuevaLosaF = [](QWidget* padre) {
      NuevaLosaF d(padre);
      return d.exec() == QDialog::Accepted;
    };
  }
  void TearDown() override { ConexionProyecto.cerrar(); }
};

TEST_F(DialogosLosaF, NuevaLosaVaciaYNombreRepetido) {
  Guion guion;
  guion.Responder({1});
  NuevoGrid d;
  EXPECT_FALSE(d.QzOption3->isEnabled()) << "no mat to copy yet";
  d.Text1->SetText(QStringLiteral("L-1"));
  d.Text2->SetText(QStringLiteral("PRIMERA"));
  // Chooses the empty mat; with this option left alone, as in the next test, Aceptar goes to the
  // generator instead.
  d.QzOption2->SetValue(true);
  d.Aceptar();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_TRUE(ExisteLosa(ConexionProyecto, QStringLiteral("L-1")));
  EXPECT_EQ(NombreFundacion, "L-1") << "the window shows the new empty mat";
  NuevoGrid otro;
  // The code differs from the stored one just in case, yet it counts as a duplicate and the
  // message shows it as L-1.
  otro.Text1->SetText(QStringLiteral("l-1"));
  otro.Text2->SetText(QStringLiteral("OTRA"));
  otro.Aceptar();
  ASSERT_FALSE(guion.mensajes.isEmpty());
  EXPECT_EQ(guion.mensajes.last().texto.toStdString(), "La Fundación: L-1\nEsta Losa de Fundación ya Existe en el Proyecto... ");
}

TEST_F(DialogosLosaF, GenerarDesdeElDialogoDeNuevaLosa) {
  Guion guion;
  // The step receives the generator as a plain QWidget, so the static_cast is valid only because
  // the name given to Paso matches that class. Accepting inside the step ends the modal loop and
  // lets the outer Aceptar continue.
  guion.Paso(QStringLiteral("NuevaLosaF"), [](QWidget* w) {
    auto* d = static_cast<NuevaLosaF*>(w);
    LlenarGenerador(*d);
    d->Aceptar();
  });
  guion.Responder({1});
  NuevoGrid d;
  d.Text1->SetText(QStringLiteral("GEN"));
  d.Text2->SetText(QStringLiteral("GENERADA"));
  d.Aceptar();
  EXPECT_TRUE(guion.PasosCumplidos());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  ModeloLosaFT m;
  ASSERT_TRUE(LeerLosa(ConexionProyecto, QStringLiteral("GEN"), m));
  // Axis A, the inserted joint line and axis B make 3 lines, crossed by axes 1, 2 and 3: 3 x 3 = 9
  // joints.
  EXPECT_EQ(m.NJuntas, 9);
  EXPECT_EQ(m.NCasos, 1);
  EXPECT_EQ(TituloLosa(ConexionProyecto, QStringLiteral("GEN")), QStringLiteral("GENERADA"));
}

TEST_F(DialogosLosaF, NoEnElGeneradorCierraAmbosDialogosSinEscribir) {
  {
    Guion guion;
    guion.Paso(QStringLiteral("NuevaLosaF"), [](QWidget* w) {
      auto* d = static_cast<NuevaLosaF*>(w);
      LlenarGenerador(*d);
      d->Aceptar();
    });
    // The answers are numbers: 0 is No, 1 is Yes and 2 is Cancelar.
    guion.Responder({0});
    NuevoGrid d;
    d.Text1->SetText(QStringLiteral("NADA"));
    d.Text2->SetText(QStringLiteral("T"));
    d.Aceptar();
    EXPECT_TRUE(guion.PasosCumplidos());
    EXPECT_EQ(d.result(), QDialog::Accepted) << "the new-mat dialog closes with the generator";
    EXPECT_FALSE(ExisteLosa(ConexionProyecto, QStringLiteral("NADA")));
    // The size check is fatal because the lines below index the first message.
    ASSERT_EQ(guion.mensajes.size(), 1) << "no message after the answer";
    EXPECT_EQ(guion.mensajes[0].texto.toStdString(), "NADA\n¿Generar los Datos Automáticamente?");
    EXPECT_EQ(guion.mensajes[0].encabezado, QStringLiteral("Generar Datos de la Losa..."));
    EXPECT_EQ(guion.mensajes[0].predeterminado, QStringLiteral("Sí"));
  }
  {
    // "Cancelar" keeps the generator open; closing it then keeps the new-mat dialog open.
    Guion guion;
    // Visibility has to be sampled inside the step, between Aceptar and reject; once the outer
    // call returns, the generator no longer exists.
    bool abierto = false;
    guion.Paso(QStringLiteral("NuevaLosaF"), [&abierto](QWidget* w) {
      auto* g = static_cast<NuevaLosaF*>(w);
      LlenarGenerador(*g);
      g->Aceptar();
      abierto = g->isVisible();
      g->reject();
    });
    guion.Responder({2});
    NuevoGrid d;
    d.Text1->SetText(QStringLiteral("NADA"));
    d.Text2->SetText(QStringLiteral("T"));
    // The dialog must be shown first, since isVisible() is false for a dialog that was not shown
    // and the check below would then say nothing about Aceptar.
    d.show();
    d.Aceptar();
    EXPECT_TRUE(guion.PasosCumplidos());
    EXPECT_TRUE(abierto);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(ExisteLosa(ConexionProyecto, QStringLiteral("NADA")));
  }
  // A span of zero stops the acceptance on its cell, without a question.
  Guion guion;
  NuevaLosaF cero;
  LlenarGenerador(cero);
  // Column 1, row 2 is the span between axes 2 and 3, so the other spans stay valid and this zero
  // alone blocks the acceptance.
  cero.Spread3->entrada(1, 2, QStringLiteral("0"));
  cero.Aceptar();
  EXPECT_TRUE(guion.mensajes.isEmpty());
}

// The tips keep quiet while the list of mats to copy has the focus.
TEST_F(DialogosLosaF, NuevaLosaCallaLosTipsEnLaLista) {
  // A mat has to exist before the dialog is built, because the copy option is disabled in a
  // project without mats.
  ASSERT_TRUE(CrearLosaVacia(ConexionProyecto, QStringLiteral("L-1"), QStringLiteral("PRIMERA")));
  NuevoGrid d;
  d.show();
  d.activateWindow();
  // Focus changes reach widgets of an active window, so the pending activation is processed before
  // moving the focus; the later processEvents calls let the dialog react before Tip1 is read.
  QApplication::processEvents();
  d.QzOption3->SetValue(true);
  // Qt gives no focus to a disabled widget, so the list is enabled explicitly before setFocus.
  d.Combo1->setEnabled(true);
  d.Combo1->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(d.Tip1->Enabled());
  d.Text1->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(d.Tip1->Enabled());
}

TEST_F(DialogosLosaF, OpcionesTituloYHoja) {
  LosaFOpcion1 o1;
  o1.QzOption2->SetValue(true);
  o1.Aceptar();
  EXPECT_EQ(OpcionReporteLosaF, 1);
  EXPECT_EQ(o1.result(), QDialog::Accepted);
  // A fresh dialog starts from its own default instead of the last choice: accepting it untouched
  // puts the option back from 1 to 0.
  LosaFOpcion2 o2;
  EXPECT_EQ(o2.result(), QDialog::Rejected);
  o2.Aceptar();
  EXPECT_EQ(OpcionReporteLosaF, 0);
  LosaFExportar e;
  e.Aceptar();
  EXPECT_EQ(HojaGraficoLosaF[0], 1);
  EXPECT_EQ(HojaGraficoLosaF[1], 0);
  // The two entries are independent: the defaults give {1, 0}, while the second option together
  // with the check box gives {0, 1}.
  LosaFExportar t;
  t.Option2->SetValue(true);
  t.CheckT->SetValue(true);
  t.Aceptar();
  EXPECT_EQ(HojaGraficoLosaF[0], 0);
  EXPECT_EQ(HojaGraficoLosaF[1], 1);

  ASSERT_TRUE(CrearLosaVacia(ConexionProyecto, QStringLiteral("T1"), QStringLiteral("ANTES")));
  // The title dialog takes its mat from NombreFundacion, so this must be set before the dialog is
  // constructed.
  NombreFundacion = QStringLiteral("T1");
  Guion guion;
  LosaFTitulo titulo;
  EXPECT_EQ(titulo.Text2->Text(), QStringLiteral("ANTES"));
  // Blanks alone count as no name. After the notice the same dialog can be corrected and accepted,
  // and the spaces around the new title are dropped when it is stored.
  titulo.Text2->SetText(QStringLiteral("   "));
  titulo.Aceptar();
  ASSERT_EQ(guion.mensajes.size(), 1);
  EXPECT_EQ(guion.mensajes[0].texto.toStdString(), "¡Debe entrar el nombre de la Losa Flexible!");
  titulo.Text2->SetText(QStringLiteral("  DESPUES "));
  titulo.Aceptar();
  EXPECT_EQ(TituloLosa(ConexionProyecto, QStringLiteral("T1")), QStringLiteral("DESPUES"));
}

TEST_F(DialogosLosaF, CargasEnColumnas) {
  // A grid of 2 x 2 cells has 3 x 3 = 9 joints, so joint 5 is the centre and 12 is out of range
  // below.
  GridLosa(2, 2, 2, 2);
  ColumnaLosa(5, 100, 3, 0);
  ModeloLosaF.Columnas[1].BX = 0;
  Guion guion;
  guion.Responder({0, 1, 1});  // the joint notice, the sign change, the acceptance
  LosaFCargas d;
  EXPECT_EQ(ModeloLosaF.Columnas[1].BX, 0.4) << "opening gives the model's zero dimension 0.4 m";
  EXPECT_EQ(d.Spread1->numero(2, 1).value_or(0), 100);
  // A joint beyond the mat is refused and the cell shows the previous joint.
  d.Spread1->entrada(1, 1, QStringLiteral("12"));
  ASSERT_EQ(guion.mensajes.size(), 1);
  EXPECT_EQ(guion.mensajes[0].texto.toStdString(), "El Número de la Junta no puede ser > 9");
  EXPECT_EQ(d.Spread1->numero(1, 1).value_or(0), 5);
  // Column 3 is the first case's Mx. Changing the sign of P next must turn 100 into -100 and leave
  // this -7 alone.
  d.Spread1->entrada(3, 1, QStringLiteral("-7"));
  d.CambiarSigno(ComponenteCargaLosaF::P);
  d.Aceptar();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(ModeloLosaF.Columnas[1].CP_P, -100);
  EXPECT_EQ(ModeloLosaF.Columnas[1].CP_MX, -7);
  EXPECT_EQ(ModeloLosaF.Columnas[1].BX, 0.4) << "the accepted copy gives zero dimensions 0.4 m";
}

// The loads dialog: its grid's pop-up copies a cell and pastes it at the active one; the
// preview names the mat; it opens maximised, with the case groups ruled apart and the rows'
// own heights.
TEST_F(DialogosLosaF, CargasEnColumnasPantallaTituloYAspecto) {
  GridLosa(2, 2, 2, 2);
  ColumnaLosa(5, 100, 3, 0);
  Guion guion;
  LosaFCargas d;
  EXPECT_EQ(d.Spread1->contextMenuPolicy(), Qt::CustomContextMenu);
  QStringList entradas;
  for (QAction* a : d.Clip1->actions()) entradas << a->text();
  EXPECT_EQ(entradas, (QStringList{QStringLiteral("Copiar"), QStringLiteral("Pegar")}));
  // Copies P (column 2, value 100) over Mx (column 3, value 3). The paste lands in the dialog's
  // working copy, CopiaCargas, which is what the check reads.
  d.Spread1->fijarCeldaActiva(2, 1);
  d.HerramientaClip(QStringLiteral("ID_Copiar"));
  d.Spread1->fijarCeldaActiva(3, 1);
  d.HerramientaClip(QStringLiteral("ID_Pegar"));
  EXPECT_EQ(d.CopiaCargas[1].CP_MX, 100);

  // The preview: the table's title, the mat's name on the second title line.
  QString titulo, subtitulo;
  // The titles are taken while the preview is open, and the step then rejects it so that
  // VistaPrevia can return.
  guion.Paso(QStringLiteral("VistaPreviaR"), [&](QWidget* v) {
    titulo = TituloVistaPrevia;
    subtitulo = SubtituloVistaPrevia;
    static_cast<QDialog*>(v)->reject();
  });
  d.VistaPrevia();
  EXPECT_TRUE(guion.PasosCumplidos());
  EXPECT_EQ(titulo, QStringLiteral("CARGAS EN LAS COLUMNAS"));
  EXPECT_EQ(subtitulo, QStringLiteral("L1"));

  EXPECT_TRUE(d.windowState() & Qt::WindowMaximized);
  const QColor separacion(132, 163, 193);
  // Column 1 stands alone, then come four groups of three columns ending at 4, 7, 10 and 13, and a
  // last pair ending at 15. Column 2 lies inside a group, so it must lack the separating colour.
  for (int c : {1, 4, 7, 10, 13, 15}) {
    const LineaBorde derecho = d.Spread1->formato(c, 1).bordes[static_cast<size_t>(LadoCelda::Derecho)];
    EXPECT_EQ(derecho.color, separacion) << c;
  }
  EXPECT_NE(d.Spread1->formato(2, 1).bordes[static_cast<size_t>(LadoCelda::Derecho)].color, separacion);
  EXPECT_NEAR(d.Spread1->altoFila(1), 20, 0.5);
  EXPECT_NEAR(d.Spread1->altoEncabezado(1), 18, 0.5);
  EXPECT_NEAR(d.Spread1->altoEncabezado(2), 16, 0.5);
  EXPECT_NEAR(d.Spread1->altoEncabezado(3), 16, 0.5);
}

TEST_F(DialogosLosaF, DatosGeneralesSeGuardanSoloConSi) {
  ASSERT_TRUE(LeerDatosGeneralesLosaF(ConexionProyecto));
  Guion guion;
  // Consumed in order: No for the first dialog, Yes for the second.
  guion.Responder({0, 1});
  {
    LosaFD1 d;
    EXPECT_EQ(d.Long3->Value(), QStringLiteral("2000"));
    d.Long3->SetValue(QStringLiteral("2500"));
    d.Aceptar();  // "No": nothing stored
  }
  EXPECT_EQ(DatosGeneralesDiseno.Balasto, 2000);
  LosaFD1 d;
  d.Long3->SetValue(QStringLiteral("2500"));
  d.Check1->SetValue(true);
  d.Aceptar();
  EXPECT_EQ(DatosGeneralesDiseno.Balasto, 2500);
  EXPECT_NE(DatosGeneralesDiseno.Shear, 0);
  // Overwriting the value in memory before reading again proves that the 2500 comes from the
  // database and not from the global left by the dialog.
  DatosGeneralesDiseno.Balasto = 0;
  ASSERT_TRUE(LeerDatosGeneralesLosaF(ConexionProyecto));
  EXPECT_EQ(DatosGeneralesDiseno.Balasto, 2500);
}

TEST_F(DialogosLosaF, CasosYCombinaciones) {
  GridLosa(1, 1, 2, 2);
  ModeloLosaF.NCasos = 2;
  ModeloLosaF.NCombinaciones = 0;
  Guion guion;
  // One Yes each for loading the default cases, loading the code's combinations and accepting.
  guion.Responder({1, 1, 1});
  LosaFCombinaciones d;
  // The two grids are laid out differently: a case is a row in Spread1 but a column in Spread2.
  EXPECT_EQ(d.Spread1->filas(), 2);
  EXPECT_EQ(d.Spread2->columnas(), 2);
  d.CasosPorDefecto();
  d.CombinacionesNorma();
  EXPECT_EQ(d.QzLabel1->text().toStdString(), " U = 1.20 CP  + 1.60 CV ");
  d.ColoqueFormula(3);
  EXPECT_EQ(d.QzLabel1->text().toStdString(), " U = 1.10 CP  + 1.00 CV  - 1.00 SX ");
  d.Aceptar();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // The defaults raise the 2 cases to 4, and the 5 combinations reach the model with their signs,
  // as the -1 on the fourth case of combination 5 shows.
  EXPECT_EQ(ModeloLosaF.NCasos, 4);
  EXPECT_EQ(ModeloLosaF.NCombinaciones, 5);
  EXPECT_EQ(ModeloLosaF.Combinaciones[5].Caso4, -1);
  EXPECT_EQ(ModeloLosaF.Casos[3].FD, 1.4);
}

// "Nueva" adds a row and keeps showing the formula of the active one; fewer cases leave the
// columns of the dropped cases without a code.
TEST_F(DialogosLosaF, CombinacionesSiguenLaFilaActivaYLosCasos) {
  GridLosa(1, 1, 2, 2);
  ModeloLosaF.NCasos = 2;
  ModeloLosaF.NCombinaciones = 0;
  Guion guion;
  guion.Responder({1, 1});
  LosaFCombinaciones d;
  d.CasosPorDefecto();
  d.CombinacionesNorma();
  // The active row and the displayed formula are both put on row 3, so that adding the sixth row
  // would reveal a label that followed the new row.
  d.Spread2->fijarCeldaActiva(1, 3);
  d.ColoqueFormula(3);
  const QString fila3 = d.QzLabel1->text();
  d.NuevaCombinacion();
  EXPECT_EQ(d.Spread2->filas(), 6);
  EXPECT_EQ(d.QzLabel1->text(), fila3);

  d.Long2->SetValue(QStringLiteral("2"));
  d.AplicarCasos(false);
  QStringList codigos;
  // The grid keeps its 4 columns after the count drops to 2; the headings of columns 3 and 4 are
  // simply blank.
  for (int k = 1; k <= d.Spread2->columnas(); ++k) codigos << d.Spread2->textoEncabezado(1, k);
  EXPECT_EQ(codigos, (QStringList{QStringLiteral("CP"), QStringLiteral("CV"), QString(), QString()}));

  // Enter in the count box: on to the case grid, but a count above 4 keeps the focus in the box.
  d.show();
  QApplication::processEvents();
  // Holds the count typed, the count left in the box and the widget expected to have the focus.
  // The repeated 3 checks that entering an unchanged count still moves on; 7 is cut to 4 and stays
  // in the box.
  const struct {
    const char* cuenta;
    const char* queda;
    QWidget* foco;
  } enters[] = {{"3", "3", d.Spread1}, {"3", "3", d.Spread1}, {"7", "4", d.Long2}};
  for (const auto& c : enters) {
    Teclear(d.Long2, QString::fromLatin1(c.cuenta));
    EXPECT_EQ(d.Long2->Value(), QString::fromLatin1(c.queda)) << c.cuenta;
    // The focus may sit on a child of the expected control, so the loop climbs through the parents
    // until it meets that control or runs out.
    QWidget* f = d.focusWidget();
    while (f && f != c.foco) f = f->parentWidget();
    EXPECT_EQ(f, c.foco) << c.cuenta;
  }
}

// The new-mat dialog opens at its fixed size; the generator's span grids have two header rows
// under one corner, and all four grids the rows' own heights.
TEST_F(DialogosLosaF, TamanosDeLosDialogosDeLosaNueva) {
  NuevoGrid d;
  EXPECT_EQ(d.minimumSize(), QSize(466, 417));
  EXPECT_EQ(d.maximumSize(), QSize(466, 417));
  NuevaLosaF g;
  // The grids are filled first so that row 1 exists in all four when its height is measured.
  LlenarGenerador(g);
  for (Grid* t : {g.Spread1, g.Spread2}) {
    EXPECT_EQ(t->filasEncabezado(), 1) << t->objectName().toStdString();
    EXPECT_NEAR(t->altoEncabezado(1), 25, 0.5) << t->objectName().toStdString();
    EXPECT_NEAR(t->altoFila(1), 20, 0.5) << t->objectName().toStdString();
  }
  for (Grid* t : {g.Spread3, g.Spread4}) {
    EXPECT_EQ(t->filasEncabezado(), 2) << t->objectName().toStdString();
    EXPECT_NEAR(t->altoEncabezado(1), 18, 0.5) << t->objectName().toStdString();
    EXPECT_NEAR(t->altoEncabezado(2), 16, 0.5) << t->objectName().toStdString();
    EXPECT_NEAR(t->altoFila(1), 20, 0.5) << t->objectName().toStdString();
  }
}

// The modulus helpers of the general data and of the grid generator: the Winkler calculator
// starts from the stored Qadm and its captured modulus lands in the Ks box; the table of moduli,
// told its opener through OrigenBalasto, starts from that box and writes its value there alone;
// cancelling either leaves the box as it was.
TEST_F(DialogosLosaF, BotonesDelModuloDeBalasto) {
  ASSERT_TRUE(LeerDatosGeneralesLosaF(ConexionProyecto));
  DatosGeneralesDiseno.Qadm = 2;
  // The expected text is built with the same modulus, rounding and format helpers, because the
  // boxes are compared as strings.
  const QString winkler = Formato(RoundVyr(ModuloBalasto(2.0), 0), QStringLiteral("0"));
  LosaFD1 datos;
  NuevaLosaF generador;
  // Both dialogs live at the same time: caja is the box of the dialog whose buttons are pressed,
  // otra the other dialog's box, and origen the code its table button must leave in OrigenBalasto.
  const struct {
    const char* que;
    VyrButton *winkler, *tabla;
    VyrLong *caja, *otra;
    uint8_t origen;
  } casos[] = {{"LosaFD1", datos.VyrButton1, datos.QzButton6, datos.Long3, generador.Long3, 1},
               {"NuevaLosaF", generador.VyrButton2, generador.VyrButton1, generador.Long3, datos.Long3, 2}};
  for (const auto& c : casos) {
    c.otra->SetValue(QStringLiteral("1500"));
    EXPECT_EQ(c.winkler->Caption(), QStringLiteral("1.-Módulo Winkler")) << c.que;
    EXPECT_EQ(c.tabla->Caption(), QStringLiteral("2.-Módulo Balasto")) << c.que;
    c.caja->SetValue(QStringLiteral("2000"));
    Guion g;
    g.Paso(QStringLiteral("FranjaEWinkler"), [](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    c.winkler->PerformClick();
    EXPECT_EQ(c.caja->Value(), QStringLiteral("2000")) << c.que << ": cancelled";
    g.Paso(QStringLiteral("FranjaEWinkler"), [&](QWidget* d) {
      auto* k = static_cast<FranjaEWinkler*>(d);
      EXPECT_EQ(k->Modulo(), winkler);
      // The answer is queued inside the step, just before the Aceptar that asks for it, so the
      // cancelled run above leaves no answer behind.
      g.Responder({1});
      k->Aceptar();
    });
    c.winkler->PerformClick();
    EXPECT_EQ(c.caja->Value(), winkler) << c.que;
    // Neither opener uses 9, so finding c.origen inside the table proves that the button set it
    // before opening.
    OrigenBalasto = 9;
    g.Paso(QStringLiteral("Balasto"), [&](QWidget* d) {
      auto* t = static_cast<Balasto*>(d);
      EXPECT_EQ(OrigenBalasto, c.origen) << c.que;
      EXPECT_EQ(t->Long1->Value(), winkler) << c.que << ": starts from its opener's box";
      t->Long1->SetValue(QStringLiteral("8000"));
      t->Aceptar();
    });
    c.tabla->PerformClick();
    EXPECT_TRUE(g.PasosCumplidos()) << c.que;
    EXPECT_EQ(c.caja->Value(), QStringLiteral("8000")) << c.que;
    EXPECT_EQ(c.otra->Value(), QStringLiteral("1500")) << c.que << ": the other dialog's box untouched";
  }

  // The table goes by OrigenBalasto, not by whoever owns it; a code of no opener reads and
  // writes no box, and the code stays until an opener sets it again.
  const struct {
    // For code 1 the table starts from 3000 and writes 8500 into LosaFD1, leaving 4000 in
    // NuevaLosaF. Code 2 mirrors that. Code 3 starts from 0 and changes neither box, yet the
    // dialog is still accepted.
    uint8_t origen;
    const char *inicial, *enLosaFD1, *enNuevaLosaF;
  } porCodigo[] = {{1, "3000", "8500", "4000"}, {2, "4000", "3000", "8500"}, {3, "0", "3000", "4000"}};
  for (const auto& c : porCodigo) {
    // Both boxes are reset on every pass because the previous one may have left 8500 in one of
    // them.
    datos.Long3->SetValue(QStringLiteral("3000"));
    generador.Long3->SetValue(QStringLiteral("4000"));
    OrigenBalasto = c.origen;
    // The parent is LosaFD1 in every pass, so with code 2 the value must reach NuevaLosaF despite
    // the ownership.
    Balasto t(&datos);
    EXPECT_EQ(t.Long1->Value(), QLatin1String(c.inicial)) << int(c.origen);
    t.Long1->SetValue(QStringLiteral("8500"));
    t.Aceptar();
    EXPECT_EQ(t.result(), QDialog::Accepted) << int(c.origen);
    EXPECT_EQ(datos.Long3->Value(), QLatin1String(c.enLosaFD1)) << int(c.origen);
    EXPECT_EQ(generador.Long3->Value(), QLatin1String(c.enNuevaLosaF)) << int(c.origen);
    EXPECT_EQ(OrigenBalasto, c.origen);
  }
  // OrigenBalasto is global and outlives the test, so it is cleared for whatever runs next in the
  // process.
  OrigenBalasto = 0;
}
