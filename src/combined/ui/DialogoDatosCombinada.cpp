/*
 * Builds the frame, buttons and labels that the combined footing data dialogs share, and moves
 * numbers between their boxes and the footing record. The constructor makes the outer frame; a
 * derived dialog then adds its boxes and calls Terminar, which adds the closing buttons, fills the
 * boxes and connects the clicks. Whether forma_ holds a value is settled in the constructor and
 * selects between Qt layouts and fixed places in twips. modificado_ is false when Terminar ends,
 * turns true when a load factor is applied, and decides whether Preguntar asks about saving.
 */
#include "combined/ui/DialogoDatosCombinada.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/ui/BosquejoDialogo.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/EstadoDiseno.h"

namespace cimbra {

DialogoDatosCombinada::DialogoDatosCombinada(const QString& nombre, const QString& titulo, int ancho, int alto,
                                             const QString& tituloMarco, QWidget* padre, const FormaTwips* forma)
    : DialogoDatosElemento(padre) {
  FijarDialogoFijo(this, nombre, titulo);
  setFixedSize(PixelesDeTwips(ancho), PixelesDeTwips(alto));
  Tip1 = new VyrToolTip(this);
  Tip1->SetCentered(true);
  marco_ = new VyrFrame(tituloMarco, this);
  marco_->setObjectName(QStringLiteral("QzFrame1"));
  QzButton4 = BotonDialogo(marco_, QStringLiteral("QzButton4"), QStringLiteral("Factor Mayoración"),
                           QStringLiteral("Multiplicar las cargas de servicio\npor el factor de mayoración. "), 150);
  if (forma) {
    // The form is copied, so the caller's FormaTwips need not outlive the constructor. A filled
    // forma_ is also what Terminar tests to choose how it places the last two buttons.
    forma_ = *forma;
    const QRect& m = forma->marco;
    ControlEnTwips(marco_, m.x(), m.y(), m.width(), m.height());
    TamanoBotonTwips(QzButton4, 2115, 465);
    FilaBotonesTwips(marco_, {{QzButton4, double(forma->factor.x()), double(forma->factor.y())}});
  } else {
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(marco_);
  }
}

// For a dialog built without a form. It installs on marco_ the vertical layout that Terminar later
// fetches with marco_->layout() and casts to QVBoxLayout, so it has to run before Terminar.
// Stretch 1 gives the spare height to the sketch row and, inside that row, the spare width to the
// right column.
QVBoxLayout* DialogoDatosCombinada::ColumnaDatos(QWidget* bosquejo) {
  auto* contenido = new QVBoxLayout(marco_);
  auto* capa = new QHBoxLayout;
  contenido->addLayout(capa, 1);
  capa->addWidget(bosquejo, 0, Qt::AlignTop);
  auto* derecha = new QVBoxLayout;
  capa->addLayout(derecha, 1);
  auto* arriba = new QHBoxLayout;
  arriba->addStretch();
  arriba->addWidget(QzButton4);
  derecha->addLayout(arriba);
  return derecha;
}

// Needs a dialog built with a form, because it reads forma_ directly. The panel gets its size from
// the form first; the second call then passes a position alone.
void DialogoDatosCombinada::BosquejoEnSuLugar(BosquejoDialogo* bosquejo) {
  const QRect& b = forma_->bosquejo;
  bosquejo->PanelDeForma(RectTwips(b.x(), b.y(), b.width(), b.height()).size());
  ControlEnTwips(bosquejo, b.x(), b.y());
}

VyrFrame* DialogoDatosCombinada::MarcoEnTwips(QWidget* padre, const char* nombre, const QString& titulo, QRect twips) {
  auto* f = new VyrFrame(titulo, padre);
  f->setObjectName(QLatin1String(nombre));
  ControlEnTwips(f, twips.x(), twips.y(), twips.width(), twips.height());
  return f;
}

VyrDouble* DialogoDatosCombinada::CajaEnTwips(QWidget* contenedor, const char* nombre, int decimales, bool positivo,
                                              const QString& rotulo, double x, double y, double anchoTwips,
                                              int indice) {
  auto* d = new VyrDouble(contenedor);
  d->setObjectName(QLatin1String(nombre));
  d->SetDecimalPlaces(decimales);
  if (positivo) d->SetMinValue(0);
  ControlEnTwips(d, x, y, anchoTwips, kAltoCajaTwips);
  RotuloDeCaja(Etiqueta(rotulo, contenedor, indice), d);
  return d;
}

// Must be called by the derived dialog once its boxes exist: ColoquePantalla is pure virtual here,
// so this class's own constructor could not use it to fill them.
void DialogoDatosCombinada::Terminar() {
  // "Salvar" and "Retorno" at the foot of the outer frame, under everything it holds.
  QzButton2 = BotonDialogo(marco_, QStringLiteral("QzButton2"), QStringLiteral("Salvar"),
                           QStringLiteral("Salvar los datos de la fundación combinada. "));
  QzButton1 = BotonDialogo(marco_, QStringLiteral("QzButton1"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "));
  if (forma_) {
    for (VyrButton* b : {QzButton2, QzButton1}) TamanoBotonTwips(b, 1605, 675);
    FilaBotonesTwips(marco_, {{QzButton2, forma_->salvarX, forma_->botonesY}, {QzButton1, forma_->retornoX, forma_->botonesY}});
  } else {
    FilaBotones(static_cast<QVBoxLayout*>(marco_->layout()), {QzButton2, QzButton1}, true);
  }

  ConfigurarToolTips(this, Tip1);
  ColoquePantalla();
  // Cleared after the fill, so a change flagged while ColoquePantalla sets the boxes does not
  // count as an edit by the user.
  modificado_ = false;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();

  connect(QzButton4, &VyrButton::Click, this, &DialogoDatosCombinada::FactorMayoracion);
  connect(QzButton2, &VyrButton::Click, this, [this] { Salvar(); });
  connect(QzButton1, &VyrButton::Click, this, &DialogoDatosCombinada::reject);
}

QLabel* DialogoDatosCombinada::Etiqueta(const QString& texto, QWidget* padre, int indice) {
  auto* l = new QLabel(texto, padre);
  // The counter advances only when no index is given. Two labels without one become QzLabel1_0 and
  // QzLabel1_1; a label with index 7 in between would leave that sequence unchanged.
  l->setObjectName(QStringLiteral("QzLabel1_%1").arg(indice >= 0 ? indice : etiquetas_++));
  return l;
}

// The label takes its parent from the box, so the box must already have one. A pair fills two grid
// columns: with c = 2 it uses 2 and 3, and the next pair on that row starts at 4.
void DialogoDatosCombinada::Fila(QGridLayout* g, int r, int c, const QString& texto, QWidget* caja) {
  g->addWidget(Etiqueta(texto, caja->parentWidget()), r, c, Qt::AlignRight | Qt::AlignVCenter);
  g->addWidget(caja, r, c + 1);
}

void DialogoDatosCombinada::ColocarCampos(const std::vector<CampoCaja>& campos, const DatosCombinadaT& c) {
  // Fifteen significant digits keep binary rounding noise out of the text: a stored 0.1 + 0.2 is
  // passed to the box as 0.3.
  for (const auto& [caja, campo] : campos) caja->SetValue(QString::number(c.*campo, 'g', 15));
}

void DialogoDatosCombinada::LeerCampos(const std::vector<CampoCaja>& campos, DatosCombinadaT& c) {
  for (const auto& [caja, campo] : campos) c.*campo = NumeroCaja(caja);
}

// The constant false lets a validating caller show the message, move the focus and fail in a
// single return statement.
bool DialogoDatosCombinada::Refusar(const QString& texto, const QString& titulo, QWidget* foco) {
  MostrarMensaje(texto, titulo, QStringLiteral("Cimbra 2024"), Botones::Aceptar, Predeterminado::Boton1,
                 Icono::Advertencia);
  foco->setFocus();
  return false;
}

bool DialogoDatosCombinada::NoGuardada() {
  MostrarMensaje(QStringLiteral("¡No se pudo guardar la zapata en el proyecto!"),
                 QStringLiteral("Zapatas Combinadas..."), QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                 Predeterminado::Boton1, Icono::Advertencia);
  return false;
}

void DialogoDatosCombinada::FactorMayoracion() {
  const std::optional<double> factor = PedirFactorMayoracion(
      QStringLiteral("Multiplicar las Cargas de Servicio para obtener Cargas Últimas sobre la Fundación...\n\n\n\n"));
  // An empty result leaves both the loads and modificado_ as they were.
  if (!factor) return;
  AplicarFactor(*factor);
  modificado_ = true;
}

bool DialogoDatosCombinada::Preguntar() {
  // With no changes the answer is true at once, without a prompt.
  if (!modificado_) return true;
  return PreguntarSalvar(
      QStringLiteral("COMBINADA: ") + NombreFundacion + QStringLiteral("\n¿Desea Salvar las Modificaciones?"),
      QStringLiteral("Zapatas Combinadas..."), Predeterminado::Boton3);
}

}  // namespace cimbra
