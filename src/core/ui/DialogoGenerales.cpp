/*
 * Edits the general design data in a dialog and saves them to the project's row and to the copy in
 * memory. The constructor builds the frame and its five rows, a derived window may then add rows
 * of its own, and Terminar adds the buttons and loads the values from DatosGeneralesDiseno.
 * Aceptar checks the boxes, writes the row and updates DatosGeneralesDiseno only once the row has
 * been saved. The two hooks let a derived window take part in both writes.
 */
#include "core/ui/DialogoGenerales.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <tuple>

#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

DialogoGenerales::DialogoGenerales(QWidget* padre, const Forma& forma) : QDialog(padre) {
  FijarDialogoFijo(this, forma.nombre, QStringLiteral("DATOS GENERALES"));
  setFixedSize(PixelesDeTwips(forma.anchoTwips), PixelesDeTwips(forma.altoTwips));
  Tip1 = new VyrToolTip(this);
  raiz_ = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Datos Generales para el Diseño"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  marco_ = marco;
  // Qt's default tab order is the order of creation, so the boxes are created in the order of
  // their rows.
  Double1 = RealDialogo(marco, QStringLiteral("Double1"), 2);
  Long2 = EnteroDialogo(marco, QStringLiteral("Long2"), 10000);
  Long3 = EnteroDialogo(marco, QStringLiteral("Long3"), 10000);
  Double2 = RealDialogo(marco, QStringLiteral("Double2"), forma.decimalesRecubrimiento);
  Double3 = RealDialogo(marco, QStringLiteral("Double3"), 2);
  rejilla_ = new QGridLayout(marco);
  const std::pair<QString, QWidget*> filas[] = {
      {QStringLiteral("Capacidad Admisible (kgf/cm2)  Qadm ="), Double1},
      {QStringLiteral("Resistencia del Concreto (kgf/cm2)  F'c ="), Long2},
      {QStringLiteral("Resistencia del Refuerzo (kgf/cm2)  Fy ="), Long3},
      {forma.recubrimiento, Double2},
      {QStringLiteral("Factor de Peso Propio de la Base  F ="), Double3}};
  // Row r pairs filas[r] with forma.etiquetas[r], so both must keep the same order. A first number
  // of 4 names the label of the Qadm row "QzLabel1_4".
  for (int r = 0; r < 5; ++r) {
    auto* etiqueta = new QLabel(filas[r].first, marco);
    etiqueta->setObjectName(QStringLiteral("QzLabel1_%1").arg(forma.etiquetas[static_cast<size_t>(r)]));
    rejilla_->addWidget(etiqueta, r, 0);
    rejilla_->addWidget(filas[r].second, r, 1);
  }
}

// Must run after the derived window has added its rows, and before the dialog is used, since the
// button pointers are null until then. Override cursors form a stack in Qt, so the closing loop
// removes each one, not just the top.
void DialogoGenerales::Terminar() {
  raiz_->addWidget(marco_);
  std::tie(QzButton8, QzButton6) = BotonesAceptarCancelar(this, raiz_);
  connect(QzButton8, &VyrButton::Click, this, &DialogoGenerales::Aceptar);

  ConfigurarToolTips(this, Tip1);
  const DatosGeneralesDisenoT& d = DatosGeneralesDiseno;
  // Fifteen significant digits show a stored decimal as it was typed, for example 0.1, without the
  // binary rounding noise that 17 digits would bring out.
  Double1->SetValue(QString::number(d.Qadm, 'g', 15));
  Long2->SetValue(QString::number(d.FC));
  Long3->SetValue(QString::number(d.FY));
  MostrarRecubrimiento(Double2, d.D8, QString::number(d.D8, 'g', 15));
  Double3->SetValue(QString::number(d.FactorB, 'g', 15));
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Every check comes before the first write, so a refused value leaves both the row and the data in
// memory untouched and the dialog open. A factor of 0 is refused, while one between 0 and 1, such
// as 0.5, is raised to 1.
void DialogoGenerales::Aceptar() {
  const double qadm = NumeroCaja(Double1);
  const double fc = NumeroCaja(Long2);
  const double fy = NumeroCaja(Long3);
  const double factor = NumeroCaja(Double3);
  // An empty box counts as zero: the design divides by these four.
  if (!RevisarRequeridos({{qadm, Double1}, {fc, Long2}, {fy, Long3}, {factor, Double3}})) return;
  double d8 = 0.0;
  if (!RevisarRecubrimientoCaja(Double2, d8)) return;
  // The self-weight factor is never below 1.
  const double fb = factor > 1.0 ? factor : 1.0;
  Registros& g = RecordsetGenerales;
  // An existing first row is overwritten; a new one is added only when there is none. The comma
  // expression just gives moverPrimero the value true.
  bool escrito = g.cantidad() > 0 ? (g.moverPrimero(), true) : g.agregarNuevo();
  // The chain stops at the first failure, so actualizar runs only when every field, including
  // those of the derived window, has been accepted.
  escrito = escrito && g.fijar(QStringLiteral("Qadm"), qadm) && g.fijar(QStringLiteral("FC"), static_cast<int>(fc)) &&
            g.fijar(QStringLiteral("FY"), static_cast<int>(fy)) && g.fijar(QStringLiteral("D8"), d8) &&
            g.fijar(QStringLiteral("FactorB"), fb) && FijarAdicional(g) && g.actualizar();
  if (!escrito) {
    // Data the project did not take are not reported as saved.
    g.cancelarActualizacion();
    MostrarMensaje(QStringLiteral("¡No se pudieron guardar los datos generales en el proyecto!"),
                   QStringLiteral("Datos Generales..."), QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  // The row is saved by now, so the copy in memory can follow it with the same values, including
  // the raised factor.
  DatosGeneralesDisenoT& d = DatosGeneralesDiseno;
  d.Qadm = qadm;
  d.FC = static_cast<int32_t>(fc);
  d.FY = static_cast<int32_t>(fy);
  d.D8 = d8;
  d.FactorB = fb;
  GuardarAdicional(d);
  accept();
}

}  // namespace cimbra
