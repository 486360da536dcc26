// The shared dialog builders: the number a box holds, the refusal of values a dialog cannot take
// as zero, the Aceptar/Cancelar row, and controls and labels at their forms' places.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>
#include <tuple>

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

// A control whose place covers one placed before it stands just clear of it, the shorter way:
// beside it to the right, or under it (under where both are as long). A size given in twips holds
// against the limits the control had.
TEST(ConstruirDialogo, ControlEnTwipsJustoAlLadoOBajo) {
  const struct {
    const char* que;
    QRect lugar;  // twips
    QPoint donde;  // pixels
  } casos[] = {{"a free place is kept", QRect(1800, 0, 750, 750), QPoint(120, 0)},
               {"a border shared sideways: one pixel to the right", QRect(1485, 0, 750, 750), QPoint(100, 0)},
               {"a border shared below: one pixel down", QRect(0, 735, 750, 750), QPoint(0, 50)},
               {"as far either way: under it", QRect(1350, 600, 750, 750), QPoint(90, 50)}};
  for (const auto& c : casos) {
    QWidget contenedor;
    auto* antes = new QWidget(&contenedor);
    antes->setGeometry(0, 0, 100, 50);
    auto* control = new QWidget(&contenedor);
    control->setFixedHeight(24);
    ControlEnTwips(control, c.lugar.x(), c.lugar.y(), c.lugar.width(), c.lugar.height());
    EXPECT_EQ(control->pos(), c.donde) << c.que;
    EXPECT_EQ(control->size(), QSize(50, 50)) << c.que;
  }
}

// A label placed by its box ends 3 pixels before it on its line; where its text would begin less
// than 2 pixels inside its container's room, the box stands further right by what the text lacks.
TEST(ConstruirDialogo, RotuloAntesDeSuCaja) {
  QWidget contenedor;
  contenedor.setContentsMargins(2, 2, 2, 2);
  auto* rotulo = new QLabel(QStringLiteral("M ( tf-m ) ="), &contenedor);
  const int texto = rotulo->sizeHint().width();
  for (const auto& [que, x, cajaX] : {std::tuple{"room for the text: the box stays", texto + 20, texto + 20},
                                      std::tuple{"too little room: the box moves", texto, 2 + 2 + texto + 3}}) {
    auto* caja = new QWidget(&contenedor);
    caja->setGeometry(x, 30, 60, 25);
    RotuloDeCaja(rotulo, caja);
    EXPECT_EQ(caja->pos(), QPoint(cajaX, 30)) << que;
    EXPECT_EQ(rotulo->geometry(), QRect(cajaX - 3 - texto, 30, texto, 25)) << que;
    EXPECT_EQ(rotulo->alignment(), Qt::AlignRight | Qt::AlignVCenter) << que;
    delete caja;
  }
}

}  // namespace
}  // namespace cimbra
