// Every general-data dialog that asks for a cover (footings, strips, beams, mats, walls) refuses a cover that leaves no effective depth:
// typed (0.30, 0.35) or stored in the project and shown in the box (1e308, NaN, negative). The
// refusal shows its message, gives the box the focus back and saves nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "Guion.h"
#include "combined/ui/CombinadaGenerales.h"
#include "controls/double/VyrDouble.h"
#include "core/engine/BusquedaPeralte.h"
#include "core/engine/Estado.h"
#include "footings/ui/ZapataGenerales.h"
#include "mat/ui/LosaFD1.h"
#include "rigidmat/ui/LosaRGenerales.h"
#include "strips/ui/MarcoFranjas.h"
#include "walls/ui/MuroCD.h"

using namespace cimbra;
using prueba::Guion;
using prueba::Teclear;

namespace {

// A dialog, its cover box and its accept command.
struct Dialogo {
  std::unique_ptr<QDialog> ventana;
  VyrDouble* recubrimiento;
  std::function<void()> aceptar;
};

struct Abridor {
  const char* nombre;
  std::function<Dialogo()> abrir;
};

const Abridor kDialogos[] = {
    {"footings (isolated and edge)",
     [] {
       auto* d = new ZapataGenerales(nullptr);
       return Dialogo{std::unique_ptr<QDialog>(d), d->Double2, [d] { d->Aceptar(); }};
     }},
    {"combined footings and strips",
     [] {
       auto* d = new CombinadaGenerales(nullptr);
       return Dialogo{std::unique_ptr<QDialog>(d), d->Double2, [d] { d->Aceptar(); }};
     }},
    {"foundation beams and mat strips",
     [] {
       auto* d = new FranjaVigaG();
       return Dialogo{std::unique_ptr<QDialog>(d), d->Double1, [d] { d->Aceptar(); }};
     }},
    {"rigid mat",
     [] {
       auto* d = new LosaRGenerales(nullptr);
       return Dialogo{std::unique_ptr<QDialog>(d), d->Double2, [d] { d->Aceptar(); }};
     }},
    {"flexible mat",
     [] {
       auto* d = new LosaFD1(nullptr);
       return Dialogo{std::unique_ptr<QDialog>(d), d->Double2, [d] { d->Aceptar(); }};
     }},
    {"walls",
     [] {
       auto* d = new MuroCD(nullptr);
       return Dialogo{std::unique_ptr<QDialog>(d), d->Double2, [d] { d->Aceptar(); }};
     }},
};

// The box is the dialog's focus widget (the window itself may be inactive after the message box).
bool TieneFoco(QWidget* ventana, QWidget* caja) {
  QWidget* foco = ventana->focusWidget();
  return foco && (foco == caja || caja->isAncestorOf(foco));
}

// Shows the dialog and types `texto` into its cover box as the user does; false when the dialog
// never became active.
bool Teclado(Dialogo& d, const char* texto) {
  d.ventana->show();
  d.ventana->activateWindow();
  if (!QTest::qWaitForWindowActive(d.ventana.get())) return false;
  Teclear(d.recubrimiento, QString::fromLatin1(texto), false);
  return true;
}

class DialogosGenerales : public ::testing::Test {
 protected:
  void SetUp() override { anterior_ = DatosGeneralesDiseno; }
  void TearDown() override {
    DatosGeneralesDiseno = anterior_;
  }

 private:
  DatosGeneralesDisenoT anterior_;
};

TEST_F(DialogosGenerales, RecubrimientoTecleadoSinAlturaUtilSeRechaza) {
  for (const Abridor& a : kDialogos)
    for (const char* tecleado : {"0.30", "0.35", "0.300"}) {
      const std::string caso = std::string(a.nombre) + " typed " + tecleado;
      DatosGeneralesDiseno = DatosGeneralesDisenoT{};
      Dialogo d = a.abrir();
      ASSERT_TRUE(Teclado(d, tecleado)) << caso;
      Guion g;
      d.aceptar();
      ASSERT_EQ(g.mensajes.size(), 1) << caso;
      EXPECT_EQ(g.mensajes[0].texto.toStdString(), RevisarRecubrimiento(0.30).toStdString()) << caso;
      EXPECT_EQ(g.mensajes[0].encabezado, "Datos Generales...") << caso;
      EXPECT_TRUE(d.ventana->isVisible()) << caso << ": the dialog stays open";
      EXPECT_TRUE(TieneFoco(d.ventana.get(), d.recubrimiento)) << caso << ": the focus goes back to the cover";
      EXPECT_EQ(d.ventana->result(), QDialog::Rejected) << caso;
      EXPECT_DOUBLE_EQ(DatosGeneralesDiseno.D8, 0.05) << caso << ": nothing saved";
    }
}

TEST_F(DialogosGenerales, RecubrimientoQueNoEsUnNumeroValidoNuncaSeAcepta) {
  // Typed, such a value is refused or never reaches the box; stored in the project, the box shows
  // a cover the designs take. Either way no such cover leaves the dialog.
  for (const Abridor& a : kDialogos) {
    for (const char* tecleado : {"1e308", "nan", "-0.05", "inf"}) {
      const std::string caso = std::string(a.nombre) + " typed " + tecleado;
      DatosGeneralesDiseno = DatosGeneralesDisenoT{};
      Dialogo d = a.abrir();
      ASSERT_TRUE(Teclado(d, tecleado)) << caso;
      const QString caja = d.recubrimiento->Value();
      bool ok = false;
      const double valor = caja.isEmpty() ? 0.0 : caja.toDouble(&ok);
      if (!caja.isEmpty() && ok && RevisarRecubrimiento(valor).isEmpty()) continue;  // never reached the box
      Guion g;
      d.aceptar();
      ASSERT_EQ(g.mensajes.size(), 1) << caso << " box: " << caja.toStdString();
      EXPECT_EQ(g.mensajes[0].texto.toStdString(), RevisarRecubrimiento(std::nan("")).toStdString()) << caso;
      EXPECT_TRUE(TieneFoco(d.ventana.get(), d.recubrimiento)) << caso;
      EXPECT_EQ(d.ventana->result(), QDialog::Rejected) << caso;
    }
    for (double d8 : {1e308, std::numeric_limits<double>::quiet_NaN(), -0.05, std::numeric_limits<double>::infinity()}) {
      const std::string caso = std::string(a.nombre) + " stored " + std::to_string(d8);
      DatosGeneralesDiseno = DatosGeneralesDisenoT{};
      DatosGeneralesDiseno.D8 = d8;
      Dialogo d = a.abrir();
      const QString caja = d.recubrimiento->Value();
      EXPECT_TRUE(RevisarRecubrimiento(caja.toDouble()).isEmpty()) << caso << " box: " << caja.toStdString();
    }
  }
}

}  // namespace
