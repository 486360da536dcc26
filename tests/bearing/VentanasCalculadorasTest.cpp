/*
 * Checks the Meyerhof, Hansen and Caquot-Kerisel bearing-capacity calculators against worked
 * numbers. Some Meyerhof and Hansen tests set a global parameter struct and build the results
 * window directly. The others type into the data dialog, press its compute button and read the
 * results from an AlAbrirse handler, which must be registered before the click. Refusals are
 * recognised by the focus or active cell and, where one is due, by a message. The global structs
 * survive a test, so the tests that set them put the defaults back.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "AyudaVentanas.h"
#include "EntornoVentanas.h"
#include "bearing/ui/Hansen.h"
#include "bearing/ui/Kerisel.h"
#include "bearing/ui/Meyerhof.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "platform/grid/Grid.h"

namespace cimbra {
namespace {

using namespace prueba;

class Calculadoras : public EntornoVentanas {};

// desde and hasta are both included and index the array as it stands: the Meyerhof values are read
// from 1, the label captions and the Kerisel values from 0.
QStringList Textos(QLabel* const* etiquetas, int desde, int hasta) {
  QStringList t;
  for (int i = desde; i <= hasta; ++i) t << etiquetas[i]->text();
  return t;
}

// ------------------------------------------------------------------ Meyerhof

TEST_F(Calculadoras, MeyerhofValoresInicialesYCargaInclinada) {
  // The results window takes its input from this global when it is built, so the defaults are set
  // first in case an earlier test left other values.
  ParametrosMeyerhof = {};
  {
    RMeyerhof r;
    EXPECT_EQ(r.windowTitle(), QStringLiteral("RESULTADOS DE LA FÓRMULA DE MEYERHOF"));
    // The last four values are one result in different forms: 114.40 / 10 = 11.44, 114.40 / 3 =
    // 38.13 and 38.13 / 10 = 3.81. The third factor agrees with (18.40 − 1)·tan 42° = 15.67.
    EXPECT_EQ(Textos(r.R, 1, 17),
              (QStringList{"30", "30.14", "18.40", "15.67", "1.60", "1.30", "1.30", "1.26", "1.13", "1.13", "1.00",
                           "2.70", "0.00", "114.40", "11.44", "38.13", "3.81"}));
    // isHidden is used because the window has not been shown: isVisible would be false for both
    // panels whatever their own state.
    EXPECT_FALSE(r.QzPanel1->isHidden());
    EXPECT_TRUE(r.QzPanel2->isHidden());
    EXPECT_EQ(r.QzFrame3->Caption(), QStringLiteral("Factores de Forma"));
    EXPECT_EQ(Textos(r.EtiquetaN, 0, 2), (QStringList{"Nc =", "Nq =", "Ng ="}));
    EXPECT_EQ(Textos(r.EtiquetaS, 0, 2), (QStringList{"Sc =", "Sq =", "Sg ="}));
  }
  // An inclined load swaps the panels and puts inclination factors where the shape factors were.
  // For 10° against a friction angle of 30° they agree with (1 − 10/90)² = 0.79 and (1 − 10/30)² =
  // 0.44.
  ParametrosMeyerhof.AnguloI = 10;
  RMeyerhof r;
  EXPECT_TRUE(r.QzPanel1->isHidden());
  EXPECT_FALSE(r.QzPanel2->isHidden());
  EXPECT_EQ(r.QzFrame3->Caption(), QStringLiteral("Factores por Inclinación de la Carga (Angulo = 10)"));
  EXPECT_EQ(Textos(r.EtiquetaS, 0, 2), (QStringList{"Ic =", "Iq =", "Ig ="}));
  EXPECT_EQ(r.R[5]->text(), QStringLiteral("0.79"));
  EXPECT_EQ(r.R[7]->text(), QStringLiteral("0.44"));
  EXPECT_EQ(r.R[14]->text(), QStringLiteral("58.52"));
  ParametrosMeyerhof = {};
}

TEST_F(Calculadoras, MeyerhofDesdeElDialogoConFallaLocalYReporte) {
  DatosMeyerhof d;
  Mostrar(&d);
  // Selects local failure, which works with two thirds of the strength. Cohesion 2 becomes 1.33,
  // and 2/3·tan 20° = 0.243 is an angle of about 13.6°, which leads to 3.47 and to 2.47 / 0.243 =
  // 10.16.
  QTest::mouseClick(d.QzOption2, Qt::LeftButton);
  Escribir(d.Double[5], QStringLiteral("2"));
  Escribir(d.Double[6], QStringLiteral("20"));
  QStringList vistos;
  QString pdf;
  AlAbrirse([&](QWidget* w) {
    auto* r = qobject_cast<RMeyerhof*>(w);
    ASSERT_NE(r, nullptr);
    vistos << r->R[2]->text() << r->R[3]->text() << r->R[4]->text() << r->R[6]->text() << r->R[13]->text()
           << r->R[14]->text() << r->EtiquetaN[0]->text() << r->EtiquetaN[2]->text() << r->EtiquetaCohesion->text();
    EXPECT_TRUE(r->QzLabel4->isVisible());
    pdf = ExportarPdfDesde(r->QzButton2, QStringLiteral("Meyerhof.pdf"));
    Clic(r->QzButton1);
  });
  Clic(d.QzButton2);
  EXPECT_EQ(vistos, (QStringList{"10.16", "3.47", "0.85", "1.16", "1.33", "35.22", "Nc' =", "Ng' =",
                                 "Corrección de la Cohesión por Falla (2/3) C' ="}));
  // 11.74 was not read from the window: it is 35.22 / 3, so the PDF is also checked for the
  // allowable value.
  for (const char* clave : {"FÓRMULA DE MEYERHOF", "10.16", "35.22", "11.74"})
    EXPECT_TRUE(pdf.contains(QString::fromUtf8(clave))) << clave << "\n" << pdf.toStdString();
}

TEST_F(Calculadoras, MeyerhofRechazaCerosYCargaMasInclinadaQueLaFriccion) {
  DatosMeyerhof d;
  Mostrar(&d);
  // The focus is first moved to another box, so finding it on the zero box shows that the compute
  // button put it there. The 2 typed at the end lets the next round stop on its own box.
  for (int caja : {3, 4, 9}) {
    Escribir(d.Double[caja], QStringLiteral("0"));
    d.Double[2]->setFocus();
    Clic(d.QzButton2);
    EXPECT_TRUE(TieneFoco(d.Double[caja])) << "Double" << caja;
    Escribir(d.Double[caja], QStringLiteral("2"));
  }
  // Inclined more than the friction angle: no rising capacity, a message instead.
  Escribir(d.Double[1], QStringLiteral("40"));
  QString texto;
  AlAbrirse([&](QWidget* w) { ResponderMensaje(w, 0, &texto); });
  Clic(d.QzButton2);
  EXPECT_EQ(texto, QStringLiteral("¡La Inclinación de la Carga es mayor que el Angulo de Fricción: "
                                  "la zapata desliza y no tiene capacidad de carga!"));
  EXPECT_TRUE(TieneFoco(d.Double[1]));
}

// ------------------------------------------------------------------ Hansen

TEST_F(Calculadoras, HansenValoresInicialesYFormulaNoDrenada) {
  ParametrosHansen = {};
  {
    RHansen r;
    // Labels are looked up by name. The values agree with 1 + 18.40 / 30.14 = 1.61, 1 + tan 30° =
    // 1.58 and 1.5·(18.40 − 1)·tan 30° = 15.07, and 111.61 / 3 gives 37.20.
    const std::pair<const char*, const char*> esperados[] = {
        {"Phi", "30"},   {"Nq", "18.40"},   {"Nc", "30.14"},       {"Ng", "15.07"},  {"Sc", "1.61"},
        {"Sq", "1.58"},  {"Sg", "0.60"},    {"Dq", "1.22"},        {"Ic", "1.00"},   {"Gg", "1.00"},
        {"Bq", "1.00"},  {"Esfuerzo", "2.70"}, {"Qult", "111.61"}, {"Qult10", "11.16"}, {"Qadm", "37.20"}};
    for (const auto& [nombre, valor] : esperados)
      EXPECT_EQ(r.Valor[QString::fromLatin1(nombre)]->text(), QString::fromLatin1(valor)) << nombre;
    EXPECT_FALSE(r.PanelGeneral->isHidden());
    EXPECT_EQ(r.LineaFS->text(), QStringLiteral("Capacidad Admisible Factor Seguridad = 3.00"));
  }
  // A friction angle of 0 switches to the undrained formula, whose factors are added inside a
  // bracket. A Bc without effect is therefore 0.00, while a Bq without effect in the general
  // formula is 1.00.
  ParametrosHansen.AnguloF = 0;
  ParametrosHansen.Cohesion = 5;
  RHansen r;
  EXPECT_TRUE(r.PanelGeneral->isHidden());
  EXPECT_TRUE(r.PanelNoDrenado->Caption().startsWith(QStringLiteral("Qult = 5.14 C ( 1  +  Sc  +  Dc  - Bc - Gc )")));
  EXPECT_EQ(r.Valor[QStringLiteral("Bc")]->text(), QStringLiteral("0.00"));
  ParametrosHansen = {};
}

TEST_F(Calculadoras, HansenDesdeElDialogoYReporte) {
  DatosHansen d;
  Mostrar(&d);
  QString qult, pdf;
  AlAbrirse([&](QWidget* w) {
    auto* r = qobject_cast<RHansen*>(w);
    ASSERT_NE(r, nullptr);
    // The untouched dialog must give the same 111.61 as the default struct in the previous test,
    // so the two sets of defaults cannot drift apart unnoticed.
    qult = r->Valor[QStringLiteral("Qult")]->text();
    pdf = ExportarPdfDesde(r->QzButton2, QStringLiteral("Hansen.pdf"));
    Clic(r->QzButton1);
  });
  Clic(d.QzButton2);
  EXPECT_EQ(qult, QStringLiteral("111.61"));
  for (const char* clave : {"FÓRMULA DE HANSEN", "111.61", "18.40", "30.14", "15.07"})
    EXPECT_TRUE(pdf.contains(QString::fromUtf8(clave))) << clave << "\n" << pdf.toStdString();
}

TEST_F(Calculadoras, HansenRechazaCerosYUnFactorDeReduccionSinCapacidad) {
  DatosHansen d;
  Mostrar(&d);
  // Double[12] is the safety factor. Here a zero moves the focus without a message, so no handler
  // is registered; the negative value further down does bring one.
  for (int caja : {4, 5, 12}) {
    Escribir(d.Double[caja], QStringLiteral("0"));
    d.Double[3]->setFocus();
    Clic(d.QzButton2);
    EXPECT_TRUE(TieneFoco(d.Double[caja])) << "Double" << caja;
    Escribir(d.Double[caja], QStringLiteral("2"));
  }
  // A negative safety factor is refused by name, with the focus on its box.
  QString texto;
  Escribir(d.Double[12], QStringLiteral("-3"));
  d.Double[3]->setFocus();
  AlAbrirse([&](QWidget* w) { ResponderMensaje(w, 0, &texto); });
  Clic(d.QzButton2);
  EXPECT_EQ(texto, QStringLiteral("¡El Factor de Seguridad debe ser mayor que 0!"));
  EXPECT_TRUE(TieneFoco(d.Double[12]));
  Escribir(d.Double[12], QStringLiteral("2"));
  // A load inclined 80 degrees drives Iq below zero. Taking that factor as 1 would report the
  // full capacity of an upright load; the calculator refuses with a message.
  Escribir(d.Double[2], QStringLiteral("80"));
  Escribir(d.Double[1], QStringLiteral("100"));
  // Emptied so that the message about the safety factor cannot be taken for the one expected now.
  texto.clear();
  AlAbrirse([&](QWidget* w) { ResponderMensaje(w, 0, &texto); });
  Clic(d.QzButton2);
  EXPECT_EQ(texto, QStringLiteral("¡Con esta inclinación la zapata no tiene capacidad de carga (un factor de "
                                  "reducción resulta cero o negativo)! Revise los datos."));
}

// ------------------------------------------------------------------ Caquot-Kerisel

void EscribirEstrato(Grid* g, int fila, double espesor, double angulo, double peso, double cohesion) {
  // Grid columns are counted from 1, so column c takes v[c - 1]. A refused cell ends this helper
  // alone: the assertion returns from here and the calling test goes on.
  const double v[4] = {espesor, angulo, peso, cohesion};
  for (int c = 1; c <= 4; ++c) ASSERT_TRUE(g->entrada(c, fila, QString::number(v[c - 1])));
}

TEST_F(Calculadoras, KeriselTresEstratosDesdeElDialogoYReporte) {
  DatosCKerisel d;
  Mostrar(&d);
  EXPECT_EQ(d.Spread1->filas(), 0);
  EXPECT_EQ(d.Spread1->texto(0, 0), QStringLiteral("No"));
  const std::pair<int, const char*> datos[] = {{1, "12"}, {2, "0.8"}, {3, "0.6"}, {5, "1.5"},
                                               {6, "32"}, {7, "1.9"}, {9, "2"},   {10, "1.2"}};
  for (const auto& [caja, texto] : datos) Escribir(d.Double[caja], QString::fromLatin1(texto));
  QTest::mouseClick(d.Check1, Qt::LeftButton);
  Escribir(d.Double[8], QStringLiteral("5"));
  Escribir(d.Long1, QStringLiteral("3"));
  QTest::keyClick(d.Long1->Editor(), Qt::Key_Return);
  ASSERT_EQ(d.Spread1->filas(), 3);
  EXPECT_EQ(d.Spread1->texto(2, 3), QStringLiteral("30.00"));  // defaults of a new stratum
  EXPECT_EQ(d.Spread1->texto(3, 3), QStringLiteral("1.80"));
  // The thicknesses 3 + 4 + 5 add up to the length of 12 typed in Double[1], so the strata end
  // exactly at the tip.
  EscribirEstrato(d.Spread1, 1, 3, 20, 1.7, 2.0);
  EscribirEstrato(d.Spread1, 2, 4, 30, 1.9, 0.0);
  EscribirEstrato(d.Spread1, 3, 5, 35, 2.0, 0.5);
  QStringList valores;
  QString pdf;
  AlAbrirse([&](QWidget* w) {
    auto* r = qobject_cast<RKerisel*>(w);
    ASSERT_NE(r, nullptr);
    valores = Textos(r->Valor, 0, 7);
    pdf = ExportarPdfDesde(r->QzButton2, QStringLiteral("Kerisel.pdf"));
    Clic(r->QzButton1);
  });
  Clic(d.QzButton2);
  // The first five add up to the sixth: 3.9 + 99.0 + 237.1 + 26.8 + 39.1 = 405.9. A third of that
  // is 135.3, and taking off 4.5 leaves 130.8.
  EXPECT_EQ(valores, (QStringList{"3.9", "99.0", "237.1", "26.8", "39.1", "405.9", "4.5", "130.8"}));
  // 35.00 and 0.500 are inputs of the third stratum, so the PDF is checked for its table of strata
  // as well as for the results.
  for (const char* clave : {"CAQUOT-KERISEL", "405.9", "130.8", "35.00", "0.500"})
    EXPECT_TRUE(pdf.contains(QString::fromUtf8(clave))) << clave << "\n" << pdf.toStdString();
}

TEST_F(Calculadoras, KeriselNumeroDeEstratosQuitaYAgregaFilas) {
  DatosCKerisel d;
  Mostrar(&d);
  Escribir(d.Long1, QStringLiteral("3"));
  QTest::keyClick(d.Long1->Editor(), Qt::Key_Return);
  EscribirEstrato(d.Spread1, 3, 7, 25, 2.1, 1);
  EscribirEstrato(d.Spread1, 1, 2, 28, 1.7, 0);
  Escribir(d.Long1, QStringLiteral("2"));
  d.Double[1]->setFocus();  // leaving the box lays the grid out
  QApplication::processEvents();
  ASSERT_EQ(d.Spread1->filas(), 2);
  EXPECT_EQ(d.Spread1->texto(1, 1), QStringLiteral("2.00"));  // kept rows keep their values
  Escribir(d.Long1, QStringLiteral("3"));
  QTest::keyClick(d.Long1->Editor(), Qt::Key_Return);
  ASSERT_EQ(d.Spread1->filas(), 3);
  // Row 3 comes back with the defaults and not with the 7, 25, 2.1 and 1 it held before: the
  // values of a removed row are forgotten.
  EXPECT_EQ(d.Spread1->texto(1, 3), QStringLiteral("0.00"));
  EXPECT_EQ(d.Spread1->texto(2, 3), QStringLiteral("30.00"));
  EXPECT_EQ(d.Spread1->texto(4, 3), QStringLiteral("0.000"));
}

TEST_F(Calculadoras, KeriselRechazos) {
  DatosCKerisel d;
  Mostrar(&d);
  // Zero length, diameters and safety factor: beep and focus, nothing else.
  const std::pair<int, const char*> datos[] = {{1, "10"}, {2, "0.6"}, {3, "0.6"}, {4, "3"}};
  // Each box gets a valid text back at the end of its round, so the next round can stop only on
  // the box it has set to zero.
  for (const auto& [caja, texto] : datos) {
    Escribir(d.Double[caja], QStringLiteral("0"));
    d.Double[5]->setFocus();
    Clic(d.QzButton2);
    EXPECT_TRUE(TieneFoco(d.Double[caja])) << "Double" << caja;
    Escribir(d.Double[caja], QString::fromLatin1(texto));
  }
  // Letters never reach a number cell.
  Escribir(d.Long1, QStringLiteral("2"));
  QTest::keyClick(d.Long1->Editor(), Qt::Key_Return);
  EXPECT_FALSE(d.Spread1->entrada(1, 1, QStringLiteral("tres")));
  // A cell emptied after the defaults: the cell is shown and a message names the stratum.
  Escribir(d.Long1, QStringLiteral("2"));
  QTest::keyClick(d.Long1->Editor(), Qt::Key_Return);
  // The cell accepts an empty text although it refuses letters, so the gap is not found until
  // computing. Column 3 of row 2 is the unit weight of stratum 2.
  ASSERT_TRUE(d.Spread1->entrada(3, 2, QString()));
  QString texto;
  AlAbrirse([&](QWidget* w) { ResponderMensaje(w, 0, &texto); });
  Clic(d.QzButton2);
  EXPECT_EQ(texto, QStringLiteral("¡Falta un dato del estrato 2 en la tabla de estratos!"));
  EXPECT_EQ(d.Spread1->filaActiva(), 2);
  EXPECT_EQ(d.Spread1->columnaActiva(), 3);
  // A stratum angle past 50 degrees.
  ASSERT_TRUE(d.Spread1->entrada(3, 2, QStringLiteral("1.8")));
  ASSERT_TRUE(d.Spread1->entrada(2, 1, QStringLiteral("65")));
  AlAbrirse([&](QWidget* w) { ResponderMensaje(w, 0, &texto); });
  Clic(d.QzButton2);
  EXPECT_EQ(texto, QStringLiteral("¡El Angulo de Fricción debe estar entre 0 y 50 grados!"));
  // No strata at all: only the tip works (P2, P3, P5 are 0).
  ASSERT_TRUE(d.Spread1->entrada(2, 1, QStringLiteral("30")));
  // A count of 0 is valid input: the rows go and the results window still opens.
  Escribir(d.Long1, QStringLiteral("0"));
  QTest::keyClick(d.Long1->Editor(), Qt::Key_Return);
  QStringList valores;
  AlAbrirse([&](QWidget* w) {
    valores = Textos(static_cast<RKerisel*>(w)->Valor, 0, 7);
    static_cast<RKerisel*>(w)->reject();
  });
  Clic(d.QzButton2);
  // Guards the indexing below, since valores stays empty if no window opened. The list is
  // zero-based, so P2, P3 and P5 are entries 1, 2 and 4.
  ASSERT_EQ(valores.size(), 8);
  EXPECT_EQ(valores[1], QStringLiteral("0.0"));
  EXPECT_EQ(valores[2], QStringLiteral("0.0"));
  EXPECT_EQ(valores[4], QStringLiteral("0.0"));
}

TEST_F(Calculadoras, KeriselEscapeTrasEditarUnaCeldaNoCierra) {
  DatosCKerisel d;
  Mostrar(&d);
  Escribir(d.Long1, QStringLiteral("1"));
  QTest::keyClick(d.Long1->Editor(), Qt::Key_Return);
  d.Spread1->fijarCeldaActiva(1, 1);
  d.Spread1->setFocus();
  // The first key opens an inline editor inside the grid, and Enter is sent to that QLineEdit and
  // not to the grid itself.
  QTest::keyClicks(d.Spread1, QStringLiteral("4"));
  QLineEdit* editor = d.Spread1->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the queued commit
  EXPECT_EQ(d.Spread1->texto(1, 1), QStringLiteral("4.00"));
  EXPECT_TRUE(d.NotaEdicion());
  // This Escape only clears the edit mark. With the mark gone, the next one closes the window.
  QTest::keyClick(d.Spread1, Qt::Key_Escape);
  EXPECT_TRUE(d.isVisible());
  EXPECT_FALSE(d.NotaEdicion());
  QTest::keyClick(d.Spread1, Qt::Key_Escape);
  EXPECT_FALSE(d.isVisible());
}

}  // namespace
}  // namespace cimbra
