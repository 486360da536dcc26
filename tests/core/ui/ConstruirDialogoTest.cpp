// The shared dialog builders: the number a box holds, the refusal of values a dialog cannot take
// as zero, and the Aceptar/Cancelar row.
#include <gtest/gtest.h>

#include <QDialog>
#include <QVBoxLayout>

#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/ui/ConstruirDialogo.h"

namespace cimbra {
namespace {

bool TieneFoco(QWidget* dialogo, QWidget* caja) {
  QWidget* foco = dialogo->focusWidget();
  return foco && (foco == caja || caja->isAncestorOf(foco));
}

TEST(ConstruirDialogo, NumeroDeUnaCaja) {
  QDialog d;
  VyrDouble* real = RealDialogo(&d, QStringLiteral("Double1"), 2);
  VyrLong* entero = EnteroDialogo(&d, QStringLiteral("Long1"), 10000);
  EXPECT_EQ(NumeroCaja(real), 0.0) << "an empty box reads 0";
  ASSERT_TRUE(real->SetValue(QStringLiteral("2.5")));
  ASSERT_TRUE(entero->SetValue(QStringLiteral("250")));
  EXPECT_EQ(NumeroCaja(real), 2.5);
  EXPECT_EQ(NumeroCaja(entero), 250.0) << "a whole-number box reads through the same reader";
}

TEST(ConstruirDialogo, RequeridosEnCeroSeRechazanEnElPrimero) {
  QDialog d;
  auto* a = new QWidget(&d);
  auto* b = new QWidget(&d);
  auto* c = new QWidget(&d);
  for (QWidget* w : {a, b, c}) w->setFocusPolicy(Qt::StrongFocus);
  EXPECT_TRUE(RevisarRequeridos({{1.0, a}, {-2.0, b}, {0.5, c}})) << "negative values are not zero";
  EXPECT_FALSE(RevisarRequeridos({{1.0, a}, {0.0, b}, {0.0, c}}));
  EXPECT_TRUE(TieneFoco(&d, b)) << "the focus goes to the first box holding 0";
}

TEST(ConstruirDialogo, CancelarRechazaElDialogo) {
  QDialog d;
  auto* raiz = new QVBoxLayout(&d);
  const auto [aceptar, cancelar] = BotonesAceptarCancelar(&d, raiz);
  EXPECT_EQ(aceptar->objectName(), QStringLiteral("QzButton8"));
  EXPECT_EQ(cancelar->objectName(), QStringLiteral("QzButton6"));
  d.setResult(QDialog::Accepted);
  cancelar->PerformClick();
  EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST(ConstruirDialogo, AnchoDeUnaVentanaEnSuPantalla) {
  const struct {
    const char* que;
    int pantalla, ancho;
  } casos[] = {{"a wide screen keeps the form's 15810 twips", 1280, 1054},
               {"a screen 20 pixels wider keeps them too", 1074, 1054},
               {"a narrower screen: its width less 20 pixels", 1000, 980},
               {"a small screen alike", 800, 780}};
  for (const auto& c : casos) EXPECT_EQ(AnchoEnPantalla(PixelesDeTwips(15810), c.pantalla), c.ancho) << c.que;
}

}  // namespace
}  // namespace cimbra
