/*
 * Builds the data dialog of a boundary footing, fills its boxes from the global DatosZapata, and
 * writes them back to that record and to the current row of RecordsetLista. The constructor lays
 * out the frames, loads the values and only then connects the change signals. ElegirBorde keeps
 * the two options and the width box in step, Salvar checks and stores, and Preguntar asks about
 * unsaved edits. Two flags link them: colocando_ is up while code, not the user, sets the
 * controls, and modificado_ tells that the user changed something since the load or the last save.
 */
#include "footings/ui/LinderoDatos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/textbox/VyrText.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/BosquejoDialogo.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/EstadoDiseno.h"
#include "footings/engine/DatosZapata.h"
#include "footings/engine/TablasZapatas.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

namespace {

const QString kCaptionLindero = QStringLiteral("Cimbra 2024");

// The sketch of the dialog: an edge footing and a corner footing in plan, and the elevation of
// the footing held by its tie, with the names of what the boxes ask for.
class BosquejoLindero : public BosquejoDialogo {
 public:
  // Dibujar uses fixed pixel coordinates that fit this 590 x 190 area: its lowest text box ends at
  // y 184, so a smaller height would cut the captions.
  explicit BosquejoLindero(QWidget* padre) : BosquejoDialogo(padre, 590, 190) {}

 protected:
  // Draws both plans through one lambda, then the elevation. Pen and brush stay set on the
  // painter, so each shape takes its colours from the last setPen and setBrush before it; moving a
  // step changes the colours.
  void Dibujar(QPainter& p) override {
    const QColor concreto(176, 193, 198), contorno(26, 33, 34), linea(150, 40, 40), flecha(200, 60, 60);
    // x is the left side of the footing and everything else is placed from it. The caption box
    // starts at x - 20 and is 150 wide, so its centre, x + 55, is also the centre of the 110 wide
    // footing.
    auto planta = [&](int x, bool esquina, const QString& titulo) {
      const QRect base(x, 40, 110, 100);
      p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
      p.drawLine(x - 6, 30, x - 6, 150);  // the property line
      // A corner has a second property line, at y 146: 6 pixels below the footing's lower side at
      // 140, the same gap as the vertical line leaves.
      if (esquina) p.drawLine(x - 6, 146, x + 124, 146);
      p.setPen(QPen(contorno, 1));
      p.setBrush(concreto.lighter(115));
      p.drawRect(base);
      // The pedestal is flush with the left side in both kinds. At a corner it spans y 110 to 140,
      // flush with the lower side too; on an edge it spans 75 to 105, centred on the footing's
      // middle at 90.
      const QRect columna = esquina ? QRect(x, 110, 30, 30) : QRect(x, 75, 30, 30);
      p.setBrush(concreto.darker(125));
      p.drawRect(columna);
      p.setPen(QPen(flecha, 2));
      const int yc = columna.center().y();
      // The shaft starts 4 pixels clear of the pedestal, and two short strokes make the head.
      // QRect::right() is left + width - 1, so with x 30 the shaft runs from 63 to 99.
      p.drawLine(columna.right() + 4, yc, columna.right() + 40, yc);
      p.drawLine(columna.right() + 40, yc, columna.right() + 33, yc - 4);
      p.drawLine(columna.right() + 40, yc, columna.right() + 33, yc + 4);
      if (esquina) {
        const int xc = columna.center().x();
        p.drawLine(xc, columna.top() - 4, xc, columna.top() - 40);
        p.drawLine(xc, columna.top() - 40, xc - 4, columna.top() - 33);
        p.drawLine(xc, columna.top() - 40, xc + 4, columna.top() - 33);
      }
      p.setPen(contorno);
      p.drawText(QRect(x - 20, 8, 150, 20), Qt::AlignCenter, titulo);
      p.setPen(linea);
      p.drawLine(x, 160, x + 110, 160);
      p.drawText(QRect(x - 20, 164, 150, 20), Qt::AlignCenter, QStringLiteral("Ancho Bx"));
    };
    planta(30, false, QStringLiteral("Zapata de Borde"));
    planta(200, true, QStringLiteral("Zapata Esquinera"));
    // Elevation: footing, pedestal on the line, tie at the top, load, H1 and the eccentricity.
    const int x0 = 400, yb = 150;
    p.setPen(QPen(contorno, 1));
    p.setBrush(concreto.lighter(115));
    p.drawRect(x0, yb - 22, 120, 22);
    p.setBrush(concreto.darker(125));
    // The height is derived so that the pedestal ends on top of the footing: 150 - 22 - 50 = 78,
    // from y 50 down to 128.
    p.drawRect(x0, 50, 26, yb - 22 - 50);
    p.setBrush(concreto.lighter(105));
    p.drawRect(x0 + 26, 50, 70, 14);
    p.setPen(contorno);
    p.drawText(x0 + 100, 62, QStringLiteral("Tensor"));
    p.setPen(QPen(flecha, 2));
    p.drawLine(x0 + 13, 18, x0 + 13, 46);
    p.drawLine(x0 + 13, 46, x0 + 9, 39);
    p.drawLine(x0 + 13, 46, x0 + 17, 39);
    p.setPen(contorno);
    p.drawText(x0 + 20, 26, QStringLiteral("P (tf)"));
    p.setPen(linea);
    // H1 is measured from the top of the tie, y 50, to the underside of the footing, y 150.
    p.drawLine(x0 - 12, 50, x0 - 12, yb);
    p.drawText(QRect(x0 - 44, 90, 30, 16), Qt::AlignRight, QStringLiteral("H1"));
    // Runs from the pedestal's axis at x0 + 13 to the footing's middle at x0 + 60, half of its 120
    // width.
    p.drawLine(x0 + 13, yb + 8, x0 + 60, yb + 8);
    p.drawText(QRect(x0 - 10, yb + 12, 150, 16), Qt::AlignCenter, QStringLiteral("Excentricidad"));
  }
};

}  // namespace

// DatosZapata must already hold the footing to edit, because the boxes are filled from it here.
// The widgets are owned by their Qt parents, so nothing is deleted by hand.
LinderoDatos::LinderoDatos(QWidget* padre) : DialogoDatosElemento(padre) {
  setObjectName(QStringLiteral("LinderoDatos"));
  setWindowTitle(QStringLiteral("FUNCIONES DE LINDERO"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  Tip1 = new VyrToolTip(this);
  Tip1->SetCentered(true);

  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Datos Generales de la Zapata de Lindero"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  raiz->addWidget(marco);
  auto* capa = new QVBoxLayout(marco);
  capa->addWidget(new BosquejoLindero(marco), 0, Qt::AlignHCenter);

  auto* tipo = new VyrFrame(QStringLiteral("Tipo de Zapata de Lindero"), marco);
  tipo->setObjectName(QStringLiteral("VyrFrame1"));
  auto* capaTipo = new QHBoxLayout(tipo);
  Option1 = new VyrOption(tipo);
  Option1->setObjectName(QStringLiteral("Option1"));
  Option1->SetCaption(QStringLiteral("La Zapata es de Borde"));
  Option2 = new VyrOption(tipo);
  Option2->setObjectName(QStringLiteral("Option2"));
  Option2->SetCaption(QStringLiteral("La Zapata es Esquinera"));
  for (VyrOption* o : {Option1, Option2}) {
    o->setMinimumSize(220, 22);
    capaTipo->addWidget(o);
  }
  capa->addWidget(tipo);

  // Makes the number boxes, all with minimum 0; only the decimals differ, 3 for the loads in tf
  // and 2 for the lengths in m.
  auto real = [](QWidget* contenedor, const char* nombre, int decimales) {
    auto* d = new VyrDouble(contenedor);
    d->setObjectName(QLatin1String(nombre));
    d->SetDecimalPlaces(decimales);
    d->SetMinValue(0);
    d->setFixedSize(100, 24);
    return d;
  };
  // The label takes its parent from the box, so the box must have been created in the frame whose
  // grid is passed.
  auto fila = [](QGridLayout* g, int r, const QString& texto, QWidget* caja) {
    g->addWidget(new QLabel(texto, caja->parentWidget()), r, 0);
    g->addWidget(caja, r, 1);
  };
  auto* medio = new QHBoxLayout;
  auto* cargas = new VyrFrame(QStringLiteral("Cargas en Columnas"), marco);
  cargas->setObjectName(QStringLiteral("QzFrame3"));
  auto* gc = new QGridLayout(cargas);
  Double5 = real(cargas, "Double5", 3);
  Double6 = real(cargas, "Double6", 3);
  fila(gc, 0, QStringLiteral("P ( tf ) ="), Double5);
  fila(gc, 1, QStringLiteral("Pu ( tf ) ="), Double6);
  QzButton4 = new VyrButton(cargas);
  QzButton4->setObjectName(QStringLiteral("QzButton4"));
  QzButton4->SetCaption(QStringLiteral("F.Mayoración"));
  QzButton4->setToolTip(QStringLiteral(" Multiplicar las Cargas de Servicio por un Factor de Mayoración "));
  gc->addWidget(QzButton4, 2, 0, 1, 2);
  // The empty row 3 takes the spare height, since the frame beside this one has four rows and this
  // one three.
  gc->setRowStretch(3, 1);
  medio->addWidget(cargas);
  auto* dimensiones = new VyrFrame(QStringLiteral("Dimensiones"), marco);
  dimensiones->setObjectName(QStringLiteral("QzFrame2"));
  auto* gd = new QGridLayout(dimensiones);
  Double1 = real(dimensiones, "Double1", 2);
  Double2 = real(dimensiones, "Double2", 2);
  Double3 = real(dimensiones, "Double3", 2);
  Double4 = real(dimensiones, "Double4", 2);
  fila(gd, 0, QStringLiteral("H1 ( m ) ="), Double1);
  fila(gd, 1, QStringLiteral("Bx ( m ) ="), Double2);
  fila(gd, 2, QStringLiteral("Ax ( m ) ="), Double3);
  fila(gd, 3, QStringLiteral("Ay ( m ) ="), Double4);
  medio->addWidget(dimensiones);
  capa->addLayout(medio);

  auto* otros = new VyrFrame(QStringLiteral("Otros Datos de la Zapata de Lindero"), marco);
  otros->setObjectName(QStringLiteral("VyrFrame2"));
  auto* go = new QGridLayout(otros);
  Double7 = real(otros, "Double7", 2);
  Double8 = real(otros, "Double8", 2);
  fila(go, 0, QStringLiteral("Viga Riostra ( m ) B ="), Double7);
  fila(go, 1, QStringLiteral("Viga Riostra ( m ) H ="), Double8);
  Text1 = new VyrText(otros);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->SetMaxLength(70);
  Text1->SetAutoCase(1);
  Text1->setFixedHeight(24);
  go->addWidget(new QLabel(QStringLiteral("Título:"), otros), 2, 0);
  // The title spans columns 1 to 3 and only column 3 stretches, so it widens with the frame while
  // the number boxes keep their fixed width.
  go->addWidget(Text1, 2, 1, 1, 3);
  go->setColumnStretch(3, 1);
  capa->addWidget(otros);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  QzButton2 = new VyrButton(marco);
  QzButton2->setObjectName(QStringLiteral("QzButton2"));
  QzButton2->SetCaption(QStringLiteral("Salvar"));
  QzButton2->setToolTip(QStringLiteral(" Salvar "));
  QzButton1 = new VyrButton(marco);
  QzButton1->setObjectName(QStringLiteral("QzButton1"));
  QzButton1->SetCaption(QStringLiteral("Retorno"));
  QzButton1->setToolTip(QStringLiteral(" Retorno "));
  for (VyrButton* b : {QzButton2, QzButton1}) {
    b->setMinimumWidth(96);
    botones->addWidget(b);
  }
  botones->addStretch();
  capa->addLayout(botones);  // the frame's last row, inside its border
  // At 15 twips per pixel (96 dpi) these are 635 and 644 pixels.
  FijarTamanoTwips(this, 9525, 9660);

  // Load: the footing as DatosZapata holds it.
  colocando_ = true;
  ConfigurarToolTips(this, Tip1);
  const DatosZapataT& z = DatosZapata;
  // OpcionLindero 0 is the edge footing; other values select the corner. This call also fills
  // Double2, which is why the table below leaves that box out.
  ElegirBorde(z.OpcionLindero == 0);
  const std::pair<VyrDouble*, double> valores[] = {{Double1, z.H1}, {Double3, z.AX}, {Double4, z.AY}, {Double5, z.P},
                                                   {Double6, z.PU}, {Double7, z.VRB}, {Double8, z.VRH}};
  // Formatting with 15 significant digits drops the binary tail of a double: 0.1 + 0.2 is passed
  // as 0.3.
  for (const auto& [caja, v] : valores) caja->SetValue(QString::number(v, 'g', 15));
  Text1->SetText(z.Titulo);
  colocando_ = false;
  modificado_ = false;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();

  // Connected after the fill, so loaded values do not count as edits. The flag test still matters
  // later, when ElegirBorde writes Double2.
  auto marcar = [this] {
    if (!colocando_) modificado_ = true;
  };
  for (VyrDouble* d : {Double1, Double2, Double3, Double4, Double5, Double6, Double7, Double8})
    connect(d, &VyrDouble::Change, this, marcar);
  connect(Text1, &VyrText::Change, this, marcar);
  // ElegirBorde works with colocando_ up, which silences marcar, so the handler marks the edit
  // itself. The early return ignores a Click that arrives while code is selecting an option.
  connect(Option1, &VyrOption::Click, this, [this] {
    if (colocando_) return;
    ElegirBorde(true);
    modificado_ = true;
  });
  connect(Option2, &VyrOption::Click, this, [this] {
    if (colocando_) return;
    ElegirBorde(false);
    modificado_ = true;
  });
  connect(QzButton4, &VyrButton::Click, this, &LinderoDatos::FactorMayoracion);
  connect(QzButton2, &VyrButton::Click, this, [this] { Salvar(); });
  connect(QzButton1, &VyrButton::Click, this, &LinderoDatos::reject);
}

// The width box belongs to the edge footing: it shows the stored width, or a disabled 0.
void LinderoDatos::ElegirBorde(bool borde) {
  // The earlier value is restored instead of false because the constructor calls this with the
  // flag already up and still has boxes to fill.
  const bool anterior = colocando_;
  colocando_ = true;
  if (borde && !Option1->Value()) Option1->SetValue(true);
  if (!borde && !Option2->Value()) Option2->SetValue(true);
  Double2->SetEnabled(borde);
  // The width comes from the record, so one typed but not saved gives way to the stored BX1. For a
  // corner only the box becomes 0; BX1 is not touched.
  Double2->SetValue(borde ? QString::number(DatosZapata.BX1, 'g', 15) : QStringLiteral("0"));
  colocando_ = anterior;
}

// The checks run one by one and the first failure returns false before DatosZapata is changed. A
// missing dimension only receives the focus, while the load and title checks also show a message.
// The tie beam sizes are not checked.
bool LinderoDatos::Salvar() {
  // The comma operator runs setFocus first and then yields false as the returned value.
  if (NumeroCaja(Double1) == 0.0) return Double1->setFocus(), false;
  const bool borde = Option1->Value();
  // Asked of edge footings only: for a corner the box is disabled at 0, and the same test would
  // refuse it.
  if (borde && NumeroCaja(Double2) == 0.0) return Double2->setFocus(), false;
  if (NumeroCaja(Double3) == 0.0) return Double3->setFocus(), false;
  if (NumeroCaja(Double4) == 0.0) return Double4->setFocus(), false;
  if (NumeroCaja(Double6) < NumeroCaja(Double5)) {
    MostrarMensaje(QStringLiteral("La Carga de Servicio no puede ser >= que la Carga Mayorada...       "),
                   QStringLiteral("Cargas sobre Zapatas..."), kCaptionLindero, Botones::Aceptar, Predeterminado::Boton1,
                   Icono::Advertencia);
    Double6->setFocus();
    return false;
  }
  if (Text1->Text().trimmed().isEmpty()) {
    MostrarMensaje(QStringLiteral("¡Debe entrar al Título de la Zapata!"), QStringLiteral("Zapata de Lindero..."),
                   kCaptionLindero, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    Text1->setFocus();
    return false;
  }
  // A reference to the global record, so the assignments below change it before the row is
  // written. BX and BY have no box here and keep their values.
  DatosZapataT& z = DatosZapata;
  z.H1 = NumeroCaja(Double1);
  if (borde) {
    z.OpcionLindero = 0;
    z.BX1 = NumeroCaja(Double2);
  } else {
    // BX1 is left alone, so choosing the edge kind again brings back its last stored width.
    z.OpcionLindero = 1;
  }
  z.AX = NumeroCaja(Double3);
  z.AY = NumeroCaja(Double4);
  z.P = NumeroCaja(Double5);
  z.PU = NumeroCaja(Double6);
  z.VRB = NumeroCaja(Double7);
  z.VRH = NumeroCaja(Double8);
  z.Titulo = Text1->Text().trimmed();
  // The write goes to the row where RecordsetLista stands, so the list must already be on this
  // footing. On failure modificado_ is not cleared, and unsaved edits still raise the closing
  // question.
  if (!SalvarZapataLindero(RecordsetLista, z)) {
    // A row that could not be written is not reported as saved.
    MostrarMensaje(QStringLiteral("¡No se pudo guardar la zapata en el proyecto!"),
                   QStringLiteral("Zapata de Lindero..."), kCaptionLindero, Botones::Aceptar, Predeterminado::Boton1,
                   Icono::Advertencia);
    return false;
  }
  modificado_ = false;
  guardado_ = true;
  return true;
}

void LinderoDatos::FactorMayoracion() {
  const std::optional<double> factor = PedirFactorMayoracion(
      QStringLiteral("Multiplicar la Carga de Servicio para obtener Carga Última sobre la Zapata...\n\n\n\n"));
  // Without a factor the box and the edit mark stay as they were.
  if (!factor) return;
  Double6->SetValue(QString::number(NumeroCaja(Double5) * *factor, 'g', 15));
  modificado_ = true;
}

// With no edits the closing goes ahead unasked. The footing's name comes from DatosZapata because
// the dialog has no box for it.
bool LinderoDatos::Preguntar() {
  if (!modificado_) return true;
  return PreguntarSalvar(
      QStringLiteral("ZAPATA: ") + DatosZapata.Nombre + QStringLiteral("\n¿Desea Salvar las Modificaciones?"),
      QStringLiteral("Zapatas Directas..."), Predeterminado::Boton3);
}

}  // namespace cimbra
