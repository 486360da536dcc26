/*
 * Exercises the two Terzaghi windows through simulated clicks and keystrokes: DatosTerzaghi takes
 * the data, RTerzaghi shows the factors and a grid of capacities. They are linked by the global
 * ParametrosTerzaghi, which the calculate button fills and the results window reads when it is
 * constructed, so a test that builds RTerzaghi directly sets that global first. The results window
 * opens while the click is still being handled, so its checks sit in a handler given to AlAbrirse
 * before the click, and that handler also closes the window.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "AyudaVentanas.h"
#include "EntornoVentanas.h"
#include "bearing/ui/Terzaghi.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "platform/grid/Grid.h"

namespace cimbra {
namespace {

using namespace prueba;

class Terzaghi : public EntornoVentanas {};

TEST_F(Terzaghi, ValoresInicialesYCasillaDelNivelFreatico) {
  DatosTerzaghi d;
  Mostrar(&d);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("CAPACIDAD ADMISIBLE DE VUZODUZURER SUPERFICIALES"));
  // Element 0 is a filler: the loop starts at 1 so that i matches Double[1] to Double[6].
  const double iniciales[] = {0, 1.5, 0, 30, 1.8, 0, 3};
  for (int i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(ValorCaja(d.Double[i]), iniciales[i]) << "Double" << i;
  EXPECT_TRUE(d.QzOption[1]->Value());
  EXPECT_TRUE(d.QzOption[4]->Value());
  EXPECT_FALSE(d.Double[5]->isEnabled());
  QTest::mouseClick(d.Check1, Qt::LeftButton);
  EXPECT_TRUE(d.Double[5]->isEnabled());
  EXPECT_TRUE(d.QzLabel1_5->isEnabled());
}

TEST_F(Terzaghi, CalculaMuestraLaRejillaYSacaElReporteEnPdf) {
  DatosTerzaghi d;
  Mostrar(&d);
  // Continuous footing, local shear, phi 20, C 2: the worked example.
  QTest::mouseClick(d.QzOption[3], Qt::LeftButton);
  QTest::mouseClick(d.QzOption[5], Qt::LeftButton);
  Escribir(d.Double[2], QStringLiteral("2"));
  Escribir(d.Double[3], QStringLiteral("20"));
  QStringList vistos;
  QString textoPdf;
  AlAbrirse([&](QWidget* w) {
    auto* r = qobject_cast<RTerzaghi*>(w);
    // A fatal assertion leaves only the lambda, not the test. With a wrong window type vistos
    // stays empty and the comparison after the click fails as well.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), QStringLiteral("RESULTADOS DE LA FÓRMULA DE TERZAGUI"));
    vistos << r->R[2]->text() << r->R[3]->text() << r->R[4]->text() << r->R[9]->text() << r->R[1]->text();
    vistos << r->EtiquetaN[0]->text() << r->QzLabel20->text() << r->QzFrame3->Caption();
    EXPECT_TRUE(r->QzLabel4->isVisible());
    EXPECT_EQ(r->Spread1->filas(), 13);
    vistos << r->Spread1->texto(1, 1) << r->Spread1->texto(2, 1) << r->Spread1->texto(1, 13);
    vistos << r->QzLabel29->text();
    textoPdf = ExportarPdfDesde(r->QzButton2, QStringLiteral("Terzaghi.pdf"));
    Clic(r->QzButton1);
  });
  Clic(d.QzButton2);
  // Compared as one list, so the order of the pushes in the handler matters. 1.33 is the cohesion
  // 2 × 2/3, and 28.18 is Terzaghi's sum for a continuous footing 1.00 m wide: 1.33 × 11.85 + 1.8
  // × 1.5 × 3.88 + 0.5 × 1.8 × 1.00 × 2.13, up to the rounding of the factors.
  EXPECT_EQ(vistos, (QStringList{QStringLiteral("11.85"), QStringLiteral("3.88"), QStringLiteral("2.13"),
                                 QStringLiteral("1.33"), QStringLiteral("20.00"), QStringLiteral("Nc' ="),
                                 QStringLiteral("Corrección de la Cohesión por Falla (2/3)  C' ="),
                                 QStringLiteral("Factores de Forma Zapatas Continuas"), QStringLiteral("1.00"),
                                 QStringLiteral("28.18"), QStringLiteral("4.00"),
                                 QStringLiteral("Capacidad Admisible Factor Seguridad = 3.00")}));
  EXPECT_TRUE(d.isVisible());  // the data dialog stays open for another calculation
  // Both numbers count from 0 within their group of buttons: QzOption[3] gives 2, and QzOption[5],
  // in the group that starts at 4, gives 1.
  EXPECT_EQ(ParametrosTerzaghi.Opcion, 2);
  EXPECT_EQ(ParametrosTerzaghi.Falla, 1);
  for (const char* clave : {"FÓRMULA DE TERZAGHI", "11.85", "3.88", "2.13", "28.18", "Qadmisible"})
    EXPECT_TRUE(textoPdf.contains(QString::fromUtf8(clave))) << clave << "\n" << textoPdf.toStdString();
}

TEST_F(Terzaghi, ValoresPorDefectoDanElEjemploDeLaVentana) {
  // The global outlives a test and may still hold another one's choices, so the defaults are put
  // back before the constructor reads them.
  ParametrosTerzaghi = {};
  RTerzaghi r;
  EXPECT_EQ(r.R[2]->text(), QStringLiteral("37.16"));
  EXPECT_EQ(r.R[3]->text(), QStringLiteral("22.46"));
  EXPECT_EQ(r.R[4]->text(), QStringLiteral("19.73"));
  EXPECT_EQ(r.R[8]->text(), QStringLiteral("2.70"));
  // Cells are (column, row) from 1. Row 1 carries one capacity through three columns: 74.83, then
  // 74.83 / 10 = 7.48 in kgf/cm2, then 7.48 / 3 = 2.49 with the default safety factor.
  EXPECT_EQ(r.Spread1->texto(2, 1), QStringLiteral("74.83"));
  EXPECT_EQ(r.Spread1->texto(3, 1), QStringLiteral("7.48"));
  EXPECT_EQ(r.Spread1->texto(4, 1), QStringLiteral("2.49"));
  EXPECT_EQ(r.Spread1->texto(2, 13), QStringLiteral("117.44"));
  EXPECT_EQ(r.Spread1->textoEncabezado(1, 2), QStringLiteral("Qúltimo"));
  EXPECT_EQ(r.Spread1->textoEncabezado(2, 4), QStringLiteral("(kgf/cm2)")) << "one spelling of the unit";
  // The window is not shown here, so isVisible() would be false in any case; isVisibleTo tells
  // whether the label would appear along with its window.
  EXPECT_FALSE(r.QzLabel4->isVisibleTo(&r));
}

TEST_F(Terzaghi, RechazosDelDialogo) {
  DatosTerzaghi d;
  Mostrar(&d);
  // A zero safety factor only takes the focus back to its box.
  Escribir(d.Double[6], QStringLiteral("0"));
  // Focus starts on another box, so finding it on Double[6] afterwards proves that the refusal
  // moved it.
  d.Double[1]->setFocus();
  Clic(d.QzButton2);
  EXPECT_TRUE(TieneFoco(d.Double[6]));

  // An angle past 50 degrees computes: the results window shows the Nγ of the continued Kpγ.
  Escribir(d.Double[6], QStringLiteral("3"));
  Escribir(d.Double[3], QStringLiteral("55"));
  QString mostrado, texto;
  AlAbrirse([&](QWidget* w) {
    if (auto* r = qobject_cast<RTerzaghi*>(w)) mostrado = r->R[4]->text();
    w->close();
  });
  Clic(d.QzButton2);
  ParametrosTerzaghiT p;
  p.AnguloF = 55;
  EXPECT_EQ(mostrado, Con(CalcularTerzaghi(p).Ng, QStringLiteral("0.00")));
  // 90 degrees (an infinite tangent) is refused with a message, no results window.
  Escribir(d.Double[3], QStringLiteral("90"));
  AlAbrirse([&](QWidget* w) { ResponderMensaje(w, 0, &texto); });
  Clic(d.QzButton2);
  EXPECT_EQ(texto, QStringLiteral("¡El Angulo de Fricción debe ser mayor o igual a 0 y menor que 90 grados!"));
  EXPECT_TRUE(TieneFoco(d.Double[3]));
}

TEST_F(Terzaghi, VentanaDeResultadosConDatosImposiblesMuestraElMotivo) {
  ParametrosTerzaghi = {};
  // Setting the angle directly goes round the dialog's refusal, so the results window has to cope
  // with it alone: message shown, no rows, empty factors.
  ParametrosTerzaghi.AnguloF = 90;
  RTerzaghi r;
  EXPECT_EQ(r.Mensaje->text(), QStringLiteral("¡El Angulo de Fricción debe ser mayor o igual a 0 y menor que 90 grados!"));
  EXPECT_EQ(r.Spread1->filas(), 0);
  EXPECT_TRUE(r.R[2]->text().isEmpty());
  ParametrosTerzaghi = {};
}

TEST_F(Terzaghi, EscapeCierraCadaVentana) {
  DatosTerzaghi d;
  Mostrar(&d);
  bool resultadosCerrados = false;
  AlAbrirse([&](QWidget* w) {
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    resultadosCerrados = !w->isVisible();
  });
  Clic(d.QzButton2);
  EXPECT_TRUE(resultadosCerrados);
  EXPECT_TRUE(d.isVisible());
  Mostrar(&d);
  d.Double[1]->setFocus();
  // The key goes to the inner editor, which must let Escape through to the dialog.
  QTest::keyClick(d.Double[1]->Editor(), Qt::Key_Escape);
  EXPECT_FALSE(d.isVisible());
}

}  // namespace
}  // namespace cimbra
