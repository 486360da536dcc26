/*
 * Offers two ways to a subgrade modulus, each delivering its result by a different route. Balasto
 * finds the opener's box through the global OrigenBalasto, copies its value in when constructed
 * and writes the accepted value straight back. FranjaEWinkler converts an allowable pressure as it
 * is typed, asks for confirmation and leaves the result in the global ModuloWinkler, which the
 * opener copies only if the dialog was accepted. ConectarBotonesBalasto ties both to a pair of
 * buttons and sets OrigenBalasto before Balasto is built, an order the constructor depends on.
 */
#include "strips/ui/DialogosBalasto.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "core/engine/Estado.h"
#include "core/engine/General2022.h"
#include "core/engine/Redondeo.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "platform/grid/Grid.h"

namespace cimbra {

namespace {

// Both fields are UTF-8 text shown as it stands. The values are ranges or single figures for
// reading only; no code parses them or carries them into Long1.
struct SueloBalasto {
  const char* descripcion;
  const char* valores;
};

// The grid takes its row count and its height from this table, so a soil added here needs no other
// change in the dialog.
constexpr SueloBalasto kSuelos[] = {
    {"TURBA LIGERA Y TERRENO PANTANOSO", "500 - 1000"},
    {"TURBA PESADA Y TERRENO PANTANOSO", "1000 - 1500"},
    {"ARENA FINA DE PLAYA", "1000 - 1500"},
    {"RELLENOS DE LIMOS, ARENAS Y GRAVAS", "1000 - 2000"},
    {"ARCILLA MOJADA", "2000 - 3000"},
    {"ARCILLA HÚMEDA", "4000 - 5000"},
    {"ARCILLA SECA", "6000 - 8000"},
    {"ARCILLA SECA ENDURECIDA", "10000"},
    {"LIMO COMPACTADO CON ARENA Y POCAS PIEDRAS", "8000 - 10000"},
    {"LIMO COMPACTADO CON ARENA Y MUCHAS PIEDRAS", "10000 - 12000"},
    {"GRAVA MENUDA CON MUCHA ARENA FINA", "8000 - 10000"},
    {"GRAVA MEDIA CON ARENA FINA", "10000- 12000"},
    {"GRAVA MEDIA CON ARENA GRUESA", "12000 - 15000"},
    {"GRAVA GRUESA CON POCA ARENA", "15000 - 20000"},
    {"GRAVA GRUESA CON POCA ARENA COMPACTADA", "20000 - 25000"},
};

}  // namespace

// Finds the box by the object names of the dialog and of the box, so renaming either in its own
// dialog breaks the link without a compile error. It returns null when the origin is out of range
// or no such dialog is open, and both callers then skip the transfer.
VyrLong* Balasto::CajaOrigen() const {
  static const struct {
    const char* dialogo;
    const char* caja;
  } kOrigenes[] = {{"FranjaEDatos", "Long2"}, {"LosaFD1", "Long3"}, {"NuevaLosaF", "Long3"}};
  // The origin is used directly as an index, so the rows of kOrigenes must follow the values of
  // the BalastoDe... enum: 0 gives FranjaEDatos, 2 gives NuevaLosaF, and 3 or more stops here.
  if (OrigenBalasto >= std::size(kOrigenes)) return nullptr;
  const QString dialogo = QLatin1String(kOrigenes[OrigenBalasto].dialogo);
  const QString caja = QLatin1String(kOrigenes[OrigenBalasto].caja);
  // The opener is normally this dialog's owner; else the open dialog of that name.
  QWidgetList candidatos;
  // The parent's window goes first, so that when two dialogs of the same name are open the one
  // that opened this helper wins.
  if (parentWidget()) candidatos << parentWidget()->window();
  candidatos << QApplication::topLevelWidgets();
  for (QWidget* w : candidatos)
    if (w && w != this && w->objectName() == dialogo)
      if (auto* c = w->findChild<VyrLong*>(caja)) return c;
  return nullptr;
}

// OrigenBalasto must already hold the opener's value, because the box is read during construction.
// The order inside matters too: the grid is filled before its height is measured, and the spare
// height is shared out before the final size is fixed.
Balasto::Balasto(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("Balasto"), QStringLiteral("COEFICIENTE DE BALASTO"));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Modulo de Balasto (Modulus of sub-grade reaction)"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  raiz->addWidget(marco);
  auto* capa = new QVBoxLayout(marco);
  Spread1 = new Grid(marco);
  Spread1->setObjectName(QStringLiteral("Spread1"));
  Spread1->fijarColumnas(2);
  Spread1->fijarFilasEncabezado(2);
  Spread1->fijarTextoEncabezado(1, 1, QStringLiteral("Ejemplos de Coeficiente de Balasto (Ks)"));
  Spread1->fijarTextoEncabezado(1, 2, QStringLiteral("Valores"));
  Spread1->fijarTextoEncabezado(2, 1, QStringLiteral("Descripción"));
  Spread1->fijarTextoEncabezado(2, 2, QStringLiteral("Ks (tf/m3)"));
  Spread1->fijarAnchoColumna(1, 46);
  Spread1->fijarAnchoColumna(2, 14);
  Spread1->fijarFilas(static_cast<int>(std::size(kSuelos)));
  for (int i = 0; i < static_cast<int>(std::size(kSuelos)); ++i) {
    Spread1->fijarTexto(1, i + 1, QString::fromUtf8(kSuelos[i].descripcion));
    Spread1->fijarTexto(2, i + 1, QString::fromUtf8(kSuelos[i].valores));
  }
  Spread1->fijarAlineacion(Bloque::Columnas(2, 2), AlineacionH::Centro, AlineacionV::Centro);
  Spread1->fijarModo(ModoOperacion::SoloLectura);
  Spread1->fijarSinCeldaHastaClic(true);
  Spread1->setMinimumWidth(Spread1->anchoParaColumnas());
  capa->addWidget(Spread1);
  auto* estudio = new VyrFrame(QStringLiteral("Coeficiente de Balasto segun Estudio de Suelos"), marco);
  estudio->setObjectName(QStringLiteral("QzFrame2"));
  auto* fila = new QHBoxLayout(estudio);
  Long1 = new VyrLong(estudio);
  Long1->setObjectName(QStringLiteral("Long1"));
  Long1->SetMinValue(0);
  Long1->SetMaxValue(1000000000);
  Long1->setFixedSize(110, 24);
  fila->addWidget(new QLabel(QStringLiteral("Ks ( tf/m3 ) ="), estudio));
  fila->addWidget(Long1);
  fila->addStretch(1);
  capa->addWidget(estudio);
  QzButton2 = BotonDialogo(marco, QStringLiteral("QzButton2"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton1 = BotonDialogo(marco, QStringLiteral("QzButton1"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(capa, {QzButton2, QzButton1});
  connect(QzButton2, &VyrButton::Click, this, &Balasto::Aceptar);
  connect(QzButton1, &VyrButton::Click, this, &QDialog::reject);
  ConfigurarToolTips(this, Tip1);
  // The opener's value is rounded to a whole number, as this box holds integers. Without an
  // opener's box Long1 keeps its initial value.
  if (VyrLong* caja = CajaOrigen()) Long1->SetValue(QString::number(std::lround(caja->Value().toDouble())));
  // The dialog's own height goes to the soils' rows, so every soil shows with no empty band under
  // the last one.
  const auto ajustarTabla = [this] {
    // The fixed height is the frame's two edges, the header and the sum of the rows, so it has to
    // be computed again whenever a row height changes.
    int alto = 2 * Spread1->frameWidth() + Spread1->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < Spread1->rowCount(); ++r) alto += Spread1->rowHeight(r);
    Spread1->setFixedHeight(alto);
  };
  ajustarTabla();
  // Forces the layout to take in the height just fixed; otherwise minimumSizeHint below could
  // still answer with the earlier one.
  layout()->activate();
  // The spare pixels are divided evenly among the soils by integer division: with 15 rows and 100
  // pixels to spare each row grows by 6 and 10 pixels stay unused. Nothing is added when the room
  // is negative or no more than one pixel per row.
  const int sobra = PixelesDeTwips(10005) - minimumSizeHint().height();
  if (const int filas = Spread1->rowCount(); sobra > filas && filas > 0) {
    const int extra = sobra / filas;
    for (int r = 0; r < filas; ++r) Spread1->setRowHeight(r, Spread1->rowHeight(r) + extra);
    ajustarTabla();
  }
  FijarTamanoTwips(this, 8850, 10005);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Zero counts as no value: the dialog stays open with the focus on the box. Any other value is
// written to the opener's box if there is one, and the dialog is accepted either way.
void Balasto::Aceptar() {
  const long valor = std::lround(Long1->Value().toDouble());
  if (valor == 0) {
    Long1->setFocus();
    return;
  }
  if (VyrLong* caja = CajaOrigen()) caja->SetValue(QString::number(valor));
  accept();
}

FranjaEWinkler::FranjaEWinkler(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("FranjaEWinkler"), QStringLiteral("Módulo de Winkler"));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Coeficiente de Balasto o Modulo de Winkler"), this);
  marco->setObjectName(QStringLiteral("VyrFrame1"));
  raiz->addWidget(marco);
  auto* g = new QGridLayout(marco);
  auto* texto = new QLabel(
      QStringLiteral("Coeficiente de Balasto o Modulo de Winkler en función de la resistencia admisible del terreno."), marco);
  texto->setObjectName(QStringLiteral("LblWinkler"));
  texto->setWordWrap(true);
  g->addWidget(texto, 0, 0, 1, 2);
  Double1 = new VyrDouble(marco);
  Double1->setObjectName(QStringLiteral("Double1"));
  Double1->SetMinValue(0);
  Double1->SetMaxValue(4);
  Double1->SetDecimalPlaces(2);
  Double1->setFixedSize(90, 24);
  LabelBalasto = new VyrLabel(marco);
  LabelBalasto->setObjectName(QStringLiteral("Balasto"));
  LabelBalasto->SetCaption(QStringLiteral("0"));
  LabelBalasto->setMinimumWidth(90);
  g->addWidget(new QLabel(QStringLiteral("Capacidad Admisible ( kgf/cm2 ) Qadm = "), marco), 1, 0);
  g->addWidget(Double1, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Coeficiente de Balasto ( tf/m3 ) Ks = "), marco), 2, 0);
  g->addWidget(LabelBalasto, 2, 1);
  Button1 = BotonDialogo(marco, QStringLiteral("Button1"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  Button2 = BotonDialogo(marco, QStringLiteral("Button2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  // The room the dialog has to spare stays between the boxes and the buttons at the frame's foot.
  g->setRowStretch(3, 1);
  auto* pie = new QVBoxLayout;
  g->addLayout(pie, 4, 0, 1, 2);
  FilaBotones(pie, {Button1, Button2});
  connect(Double1, &VyrDouble::Change, this, &FranjaEWinkler::Calcular);
  connect(Button1, &VyrButton::Click, this, &FranjaEWinkler::Aceptar);
  connect(Button2, &VyrButton::Click, this, &QDialog::reject);
  ConfigurarToolTips(this, Tip1);
  // Setting the box may raise Change, but Calcular is still called directly so that the label
  // matches the pressure in either case.
  Double1->SetValue(QString::number(DatosGeneralesDiseno.Qadm, 'g', 15));
  Calcular();
  FijarTamanoTwips(this, 6630, 4500);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// The label is the only place the computed modulus is kept, so its caption must remain plain
// digits that Aceptar can turn back into a number.
QString FranjaEWinkler::Modulo() const { return LabelBalasto->Caption(); }

// Runs at each change of the pressure box, so the label follows the typing; the modulus is rounded
// to whole tf/m³ before it is shown.
void FranjaEWinkler::Calcular() {
  const double qadm = Double1->Value().toDouble();
  LabelBalasto->SetCaption(Formato(RoundVyr(ModuloBalasto(qadm), 0), QStringLiteral("0")));
}

// ModuloWinkler changes only after a pressure other than zero and a confirmed question; each other
// way out returns to the pressure box with the old modulus intact.
void FranjaEWinkler::Aceptar() {
  const double qadm = Double1->Value().toDouble();
  if (qadm == 0.0) {
    MostrarMensaje(QStringLiteral("¡Debe entrar la Capacidad Adminible del Suelo!"),
                   QStringLiteral("Módulo de Blasto..."), QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    Double1->setFocus();
    return;
  }
  RespuestaCaja = MostrarMensaje(QStringLiteral("Capacidad Admisible del Suelo (kgf/cm2) Qadm = ") +
                                     Formato(qadm, QStringLiteral("0.00")) +
                                     QStringLiteral("\nMódulo de Balásto (Winkler) (tf/m3) Ks = ") + Modulo() +
                                     QStringLiteral("\n¿Capturar el Módulo de Balasto Seleccionado?"),
                                 QStringLiteral("Módulo de Balasto..."), QStringLiteral("Cimbra 2024"), Botones::SiNo,
                                 Predeterminado::Boton2, Icono::Pregunta);
  if (RespuestaCaja != 1) {
    Double1->setFocus();
    return;
  }
  // The result is a 16-bit integer, so the value is limited before the cast: 40000 becomes 32767,
  // where a bare cast would wrap to a negative number.
  ModuloWinkler = static_cast<int16_t>(std::clamp<long>(Modulo().toLong(), INT16_MIN, INT16_MAX));
  accept();
}

// The box is the context object of both connections, so they end when it is destroyed and the
// captured pointer is never used after that.
void ConectarBotonesBalasto(VyrButton* winkler, VyrButton* tabla, VyrLong* caja, uint8_t origen) {
  QObject::connect(winkler, &VyrButton::Click, caja, [caja] {
    FranjaEWinkler dialogo(caja->window());
    if (dialogo.exec() == QDialog::Accepted) caja->SetValue(QString::number(ModuloWinkler));
    caja->setFocus();
  });
  // Nothing is copied here after exec, because Balasto::Aceptar has already written the box
  // itself.
  QObject::connect(tabla, &VyrButton::Click, caja, [caja, origen] {
    OrigenBalasto = origen;
    {
      Balasto dialogo(caja->window());
      dialogo.exec();
    }
    caja->setFocus();
  });
}

}  // namespace cimbra
