#include "combined/ui/CombinadaDatos.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

#include "combined/engine/DatosCombinada.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/BosquejoDialogo.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/EstadoDiseno.h"
#include "platform/db/BaseDatos.h"
#include "platform/db/FilaRegistros.h"

namespace cimbra {

namespace {

QString TextoNumero(double v) { return QString::number(v, 'g', 15); }

// The boxes' names, field by field in the order of CombinadaDatos::Campo: the two-column dialog
// numbers them from the spacing to the loads and ends with Bm; the two-rectangle dialog puts Bm
// fourth, after the lengths, and the column sides and loads after it.
constexpr const char* kNombresCajas[] = {"Double1",  "Double2",  "Double3",  "Double4",  "Double5",  "Double6",
                                         "Double7",  "Double8",  "Double9",  "Double10", "Double11", "Double12",
                                         "Double13", "Double14", "Double15", "Double16"};
constexpr const char* kNombresCajasDR[] = {"Double1",  "Double2",  "Double3",  "Double5",  "Double6",  "Double7",
                                           "Double8",  "Double9",  "Double10", "Double11", "Double12", "Double13",
                                           "Double14", "Double15", "Double16", "Double4"};

// The sketch of the dialog: the elevation with the two columns numbered, L1 and L2 from each end
// to the outer face of the nearer column and S between the column centres; under it the plan
// (rectangular, or a trapezoid narrower at the column-1 end) with AX and AY at each column and
// BX over the whole length.
class BosquejoCombinada : public BosquejoDialogo {
 public:
  // forma: 0 rectangle, 1 trapezoid, 2 two rectangles.
  BosquejoCombinada(QWidget* padre, int forma) : BosquejoDialogo(padre, 250, 400), forma_(forma) {}

 protected:
  void Dibujar(QPainter& p) override {
    const QColor concreto(176, 193, 198), contorno(26, 33, 34), cota(190, 30, 30);
    const int xL = 22, xR = 228, xa1 = 50, xb1 = 78, xa2 = 168, xb2 = 202;
    const int x1 = (xa1 + xb1) / 2, x2 = (xa2 + xb2) / 2;
    auto flecha = [&](int x, int y, int dx) {
      p.drawLine(x, y, x + dx * 6, y - 3);
      p.drawLine(x, y, x + dx * 6, y + 3);
    };
    auto cotaH = [&](int xa, int xb, int y, const QString& texto) {
      p.setPen(QPen(cota, 1));
      p.drawLine(xa, y, xb, y);
      p.drawLine(xa, y - 5, xa, y + 5);
      p.drawLine(xb, y - 5, xb, y + 5);
      flecha(xa, y, 1);
      flecha(xb, y, -1);
      p.drawText(QRect(std::min(xa, xb) - 20, y - 18, std::abs(xb - xa) + 40, 16), Qt::AlignCenter, texto);
    };
    // Elevation.
    p.setPen(contorno);
    p.drawText(QRect(0, 6, AnchoDibujo(), 16), Qt::AlignCenter, QStringLiteral("ELEVACIÓN"));
    const int yTop = 70, yFoot = 140, yBase = 170;
    p.setPen(QPen(contorno, 1));
    p.setBrush(concreto);
    p.drawRect(QRect(QPoint(xL, yFoot), QPoint(xR, yBase)));
    p.drawRect(QRect(QPoint(xa1, yTop), QPoint(xb1, yFoot)));
    p.drawRect(QRect(QPoint(xa2, yTop), QPoint(xb2, yFoot)));
    p.setBrush(Qt::NoBrush);
    p.drawText(QRect(xa1, yTop + 20, xb1 - xa1, 16), Qt::AlignCenter, QStringLiteral("1"));
    p.drawText(QRect(xa2, yTop + 20, xb2 - xa2, 16), Qt::AlignCenter, QStringLiteral("2"));
    cotaH(xL, xa1, 58, QStringLiteral("L1"));
    cotaH(xb2, xR, 58, QStringLiteral("L2"));
    p.setPen(QPen(contorno, 1, Qt::DashDotLine));
    for (int x : {x1, x2}) {
      p.drawLine(x, 40, x, yTop);
      p.drawLine(x, yBase, x, yBase + 30);
    }
    cotaH(x1, x2, yBase + 24, QStringLiteral("S"));
    // Plan.
    p.setPen(contorno);
    p.drawText(QRect(0, 212, AnchoDibujo(), 16), Qt::AlignCenter, QStringLiteral("PLANTA"));
    const int yc = 300, medio1 = forma_ == 0 ? 55 : forma_ == 1 ? 40 : 26, medio2 = 55;
    p.setPen(QPen(contorno, 1));
    p.setBrush(concreto.lighter(112));
    if (forma_ == 2) {
      // The narrow rectangle of width Bm under column 1 joined to the wide one under column 2.
      const int xJ = (x1 + x2) / 2 + 20;
      p.drawPolygon(QPolygon({QPoint(xL, yc - medio1), QPoint(xJ, yc - medio1), QPoint(xJ, yc - medio2),
                              QPoint(xR, yc - medio2), QPoint(xR, yc + medio2), QPoint(xJ, yc + medio2),
                              QPoint(xJ, yc + medio1), QPoint(xL, yc + medio1)}));
      p.setPen(QPen(cota, 1));
      p.drawText(QRect(xL + 2, yc - medio1 - 16, 40, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Bm"));
      p.setPen(QPen(contorno, 1));
    } else {
      p.drawPolygon(QPolygon({QPoint(xL, yc - medio1), QPoint(xR, yc - medio2), QPoint(xR, yc + medio2), QPoint(xL, yc + medio1)}));
    }
    p.setBrush(concreto.darker(125));
    p.drawRect(QRect(QPoint(xa1, yc - 16), QPoint(xb1, yc + 16)));
    p.drawRect(QRect(QPoint(xa2, yc - 20), QPoint(xb2, yc + 20)));
    p.setBrush(Qt::NoBrush);
    p.setPen(contorno);
    p.drawText(QRect(xa1 - 10, yc + 18, xb1 - xa1 + 20, 16), Qt::AlignCenter, QStringLiteral("AX1"));
    p.drawText(QRect(xb1 + 4, yc - 8, 30, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("AY1"));
    p.drawText(QRect(xa2 - 10, yc + 22, xb2 - xa2 + 20, 16), Qt::AlignCenter, QStringLiteral("AX2"));
    p.drawText(QRect(xa2 - 34, yc - 8, 30, 16), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("AY2"));
    cotaH(xL, xR, yc + medio2 + 30, QStringLiteral("BX"));
  }

 private:
  int forma_;
};

// BX as the dialog shows it: a sunken white panel that the lengths fill.
QLabel* PanelBX(QWidget* padre) {
  auto* r = new QLabel(QStringLiteral("0.00"), padre);
  r->setObjectName(QStringLiteral("R1"));
  r->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  r->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  r->setIndent(4);
  r->setAutoFillBackground(true);
  QPalette paleta = r->palette();
  paleta.setColor(QPalette::Window, Qt::white);
  paleta.setColor(QPalette::WindowText, Qt::black);
  r->setPalette(paleta);
  return r;
}

}  // namespace

const DialogoDatosCombinada::FormaTwips* CombinadaDatos::Forma() {
  // The two-rectangle form places every control; the frame has no caption there.
  static const FormaTwips dosRectangulos{QRect(210, 30, 13935, 8055), QRect(210, 600, 5235, 6285), QPoint(9210, 60),
                                         5340, 6960, 7080};
  return ModoCombinadaDatos == 2 ? &dosRectangulos : nullptr;
}

CombinadaDatos::CombinadaDatos(QWidget* padre)
    : DialogoDatosCombinada(
          ModoCombinadaDatos == 2 ? QStringLiteral("CombinadaDatosDR") : QStringLiteral("CombinadaDatos"),
          ModoCombinadaDatos == 2 ? QStringLiteral("Combinada con Dos Rectangulos")
                                  : QStringLiteral("VUZODUZURER COMBINADAS (DOS COLUMNAS)"),
          ModoCombinadaDatos == 2 ? 14385 : 13965, ModoCombinadaDatos == 2 ? 8265 : 8310,
          ModoCombinadaDatos == 2 ? QString() : QStringLiteral("Datos Generales de la Fundación Combinada"), padre,
          Forma()) {
  const bool dosRectangulos = ModoCombinadaDatos == 2;
  const char* const* nombres = dosRectangulos ? kNombresCajasDR : kNombresCajas;
  if (dosRectangulos)
    ColocarDosRectangulos();
  else
    ColocarEnColumna();
  // The public boxes answer to their names, whichever field the mode puts under each name.
  VyrDouble* CombinadaDatos::*const publicas[] = {
      &CombinadaDatos::Double1,  &CombinadaDatos::Double2,  &CombinadaDatos::Double3,  &CombinadaDatos::Double4,
      &CombinadaDatos::Double5,  &CombinadaDatos::Double6,  &CombinadaDatos::Double7,  &CombinadaDatos::Double8,
      &CombinadaDatos::Double9,  &CombinadaDatos::Double10, &CombinadaDatos::Double11, &CombinadaDatos::Double12,
      &CombinadaDatos::Double13, &CombinadaDatos::Double14, &CombinadaDatos::Double15, &CombinadaDatos::Double16};
  for (int k = 0; k < kCampos; ++k) this->*publicas[QByteArray(nombres[k]).mid(6).toInt() - 1] = cajas_[k];

  // The help topics of the rectangular and the trapezoidal footing's data; the two-rectangle
  // footing's dialog has none.
  if (!dosRectangulos) FijarTemaAyuda(this, ModoCombinadaDatos == 0 ? 1420 : 1100);

  // Load: the footing as DatosCombinada holds it.
  Terminar();
  cambioLongitudes_ = false;

  // The five boxes that make up BX recompute it when the focus leaves them or Enter is pressed.
  for (VyrDouble* d : {cajas_[kS], cajas_[kL1], cajas_[kL2], cajas_[kAX1], cajas_[kAX2]}) {
    connect(d, &VyrDouble::Change, this, [this] {
      if (!colocando_) cambioLongitudes_ = true;
    });
    connect(d, &VyrDouble::LostFocus, this, &CombinadaDatos::LongitudCambiada);
    connect(d, &VyrDouble::KeyDown, this, [this](int16_t& codigo, int16_t&) {
      if (codigo == 13) LongitudCambiada();
    });
  }
  // Every other value counts as a change to save, the column widths and the title included.
  auto marcar = [this] {
    if (!colocando_) modificado_ = true;
  };
  for (VyrDouble* d : {cajas_[kAY1], cajas_[kAY2], cajas_[kP1], cajas_[kM1], cajas_[kPU1], cajas_[kMu1], cajas_[kP2],
                       cajas_[kM2], cajas_[kPU2], cajas_[kMu2], cajas_[kBM]})
    connect(d, &VyrDouble::Change, this, marcar);
  connect(Text1, &VyrText::Change, this, marcar);
}

void CombinadaDatos::ColocarEnColumna() {
  VyrFrame* marco = Marco();
  QVBoxLayout* derecha = ColumnaDatos(new BosquejoCombinada(marco, ModoCombinadaDatos));
  const char* const* nombres = kNombresCajas;

  auto real = [](QWidget* contenedor, const char* nombre, int decimales, bool positivo) {
    auto* d = new VyrDouble(contenedor);
    d->setObjectName(QLatin1String(nombre));
    d->SetDecimalPlaces(decimales);
    if (positivo) d->SetMinValue(0);
    d->setFixedSize(84, 24);
    return d;
  };
  // The loads of a column: service and factored, each a frame of load and moment.
  auto cargas = [&](const char* nombreMarco, const QString& titulo, const char* servicio, const char* mayoradas,
                    const char* p, const char* m, const char* pu, const char* mu, VyrDouble** cajas) {
    auto* f = new VyrFrame(titulo, marco);
    f->setObjectName(QLatin1String(nombreMarco));
    auto* h = new QHBoxLayout(f);
    auto* s = new VyrFrame(QStringLiteral("Cargas de Servicio"), f);
    s->setObjectName(QLatin1String(servicio));
    auto* gs = new QGridLayout(s);
    auto* u = new VyrFrame(QStringLiteral("Cargas Mayoradas"), f);
    u->setObjectName(QLatin1String(mayoradas));
    auto* gu = new QGridLayout(u);
    // Two frames side by side in a column's frame: tight margins keep the boxes whole.
    for (QLayout* capaCargas : {static_cast<QLayout*>(h), static_cast<QLayout*>(gs), static_cast<QLayout*>(gu)}) {
      capaCargas->setContentsMargins(6, 6, 6, 6);
      capaCargas->setSpacing(6);
    }
    cajas[0] = real(s, p, 3, true);
    cajas[1] = real(s, m, 3, false);
    cajas[2] = real(u, pu, 3, true);
    cajas[3] = real(u, mu, 3, false);
    Fila(gs, 0, 0, QStringLiteral("P ( tf ) ="), cajas[0]);
    Fila(gs, 1, 0, QStringLiteral("M ( tf-m ) ="), cajas[1]);
    Fila(gu, 0, 0, QStringLiteral("Pu ( tf ) ="), cajas[2]);
    Fila(gu, 1, 0, QStringLiteral("Mu ( tf-m ) ="), cajas[3]);
    h->addWidget(s);
    h->addWidget(u);
    return f;
  };
  auto dimension = [&](const char* nombreMarco, const QString& titulo, const char* ax, const char* ay,
                       const QString& etiquetaX, const QString& etiquetaY, VyrDouble** cajas) {
    auto* f = new VyrFrame(titulo, marco);
    f->setObjectName(QLatin1String(nombreMarco));
    auto* g = new QGridLayout(f);
    cajas[0] = real(f, ax, 2, true);
    cajas[1] = real(f, ay, 2, true);
    Fila(g, 0, 0, etiquetaX, cajas[0]);
    Fila(g, 1, 0, etiquetaY, cajas[1]);
    g->setRowStretch(2, 1);
    return f;
  };
  VyrDouble* c1[4];
  VyrDouble* c2[4];
  VyrDouble* d1[2];
  VyrDouble* d2[2];
  auto* columnas = new QGridLayout;
  columnas->addWidget(cargas("QzFrame4", QStringLiteral("Cargas en la Columna 1"), "QzFrame5", "QzFrame6", nombres[kP1],
                             nombres[kM1], nombres[kPU1], nombres[kMu1], c1),
                      0, 0);
  columnas->addWidget(dimension("QzFrame3", QStringLiteral("Dimensión Columna 1"), nombres[kAX1], nombres[kAY1],
                                QStringLiteral("Ax1 ( m ) ="), QStringLiteral("Ay1 ( m ) ="), d1),
                      0, 1);
  columnas->addWidget(cargas("QzFrame7", QStringLiteral("Cargas en la Columna 2"), "QzFrame9", "QzFrame8", nombres[kP2],
                             nombres[kM2], nombres[kPU2], nombres[kMu2], c2),
                      1, 0);
  columnas->addWidget(dimension("VyrFrame1", QStringLiteral("Dimensión Columna 2"), nombres[kAX2], nombres[kAY2],
                                QStringLiteral("Ax2 ( m ) ="), QStringLiteral("Ay2 ( m ) ="), d2),
                      1, 1);
  derecha->addLayout(columnas);
  cajas_[kP1] = c1[0], cajas_[kM1] = c1[1], cajas_[kPU1] = c1[2], cajas_[kMu1] = c1[3];
  cajas_[kP2] = c2[0], cajas_[kM2] = c2[1], cajas_[kPU2] = c2[2], cajas_[kMu2] = c2[3];
  cajas_[kAX1] = d1[0], cajas_[kAY1] = d1[1], cajas_[kAX2] = d2[0], cajas_[kAY2] = d2[1];

  auto* longitudes = new VyrFrame(QStringLiteral("Longitudes (m)"), marco);
  longitudes->setObjectName(QStringLiteral("QzFrame2"));
  auto* gl = new QGridLayout(longitudes);
  cajas_[kS] = real(longitudes, nombres[kS], 2, true);
  cajas_[kL1] = real(longitudes, nombres[kL1], 2, true);
  cajas_[kL2] = real(longitudes, nombres[kL2], 2, true);
  Fila(gl, 0, 0, QStringLiteral("S ( m ) ="), cajas_[kS]);
  Fila(gl, 0, 2, QStringLiteral("L1 (m) ="), cajas_[kL1]);
  Fila(gl, 0, 4, QStringLiteral("L2 ( m ) ="), cajas_[kL2]);
  R1 = PanelBX(longitudes);
  R1->setFixedSize(84, 24);
  Fila(gl, 1, 0, QStringLiteral("Bx ( m ) ="), R1);
  // Bm belongs to two rectangles only.
  cajas_[kBM] = real(longitudes, nombres[kBM], 2, true);
  cajas_[kBM]->hide();
  Text1 = TextoDialogo(longitudes, QStringLiteral("Text1"), 70);
  gl->addWidget(Etiqueta(QStringLiteral("Título:"), longitudes), 2, 0, Qt::AlignRight | Qt::AlignVCenter);
  gl->addWidget(Text1, 2, 1, 1, 5);
  derecha->addWidget(longitudes);
  derecha->addStretch();
}

void CombinadaDatos::ColocarDosRectangulos() {
  VyrFrame* marco = Marco();
  BosquejoEnSuLugar(new BosquejoCombinada(marco, 2));
  const char* const* nombres = kNombresCajasDR;
  // The boxes of the loads, of the column sides and of the lengths: widths of our own (the form
  // gives only places), each within the room its frame leaves it.
  constexpr double carga = 1260, lado = 1065, longitud = 825;
  // The loads of a column: its frame, and in it the service and the factored frame, each with its
  // load over its moment.
  auto cargas = [&](const char* nombre, const QString& titulo, QRect lugar, const char* servicio, const char* mayoradas,
                    int alto, Campo p, Campo m, Campo pu, Campo mu) {
    VyrFrame* f = MarcoEnTwips(marco, nombre, titulo, lugar);
    VyrFrame* s = MarcoEnTwips(f, servicio, QStringLiteral("Cargas de Servicio"), QRect(180, 480, 2805, alto));
    VyrFrame* u = MarcoEnTwips(f, mayoradas, QStringLiteral("Cargas Mayoradas"), QRect(2970, 480, 2745, alto));
    cajas_[p] = CajaEnTwips(s, nombres[p], 3, true, QStringLiteral("P ( tf ) ="), 1260, 480, carga);
    cajas_[m] = CajaEnTwips(s, nombres[m], 3, false, QStringLiteral("M ( tf-m ) ="), 1260, 930, carga);
    cajas_[pu] = CajaEnTwips(u, nombres[pu], 3, true, QStringLiteral("Pu ( tf ) ="), 1260, 480, carga);
    cajas_[mu] = CajaEnTwips(u, nombres[mu], 3, false, QStringLiteral("Mu ( tf-m ) ="), 1260, 930, carga);
  };
  auto dimension = [&](const char* nombre, const QString& titulo, QRect lugar, int y, int columna, Campo ax, Campo ay) {
    VyrFrame* f = MarcoEnTwips(marco, nombre, titulo, lugar);
    const QString n = QString::number(columna);
    cajas_[ax] = CajaEnTwips(f, nombres[ax], 2, true, QStringLiteral("Ax%1 ( m ) =").arg(n), 1230, y, lado);
    cajas_[ay] = CajaEnTwips(f, nombres[ay], 2, true, QStringLiteral("Ay%1 ( m ) =").arg(n), 1230, y + 420, lado);
  };
  cargas("QzFrame4", QStringLiteral("Cargas en la Columna 1"), QRect(5430, 600, 5895, 2175), "QzFrame5", "QzFrame6", 1545,
         kP1, kM1, kPU1, kMu1);
  dimension("QzFrame3", QStringLiteral("Dimensión Columna 1"), QRect(11310, 600, 2415, 2175), 660, 1, kAX1, kAY1);
  cargas("QzFrame7", QStringLiteral("Cargas en la Columna 2"), QRect(5430, 2760, 5895, 2235), "QzFrame9", "QzFrame8", 1575,
         kP2, kM2, kPU2, kMu2);
  dimension("VyrFrame1", QStringLiteral("Dimensión Columna 2"), QRect(11310, 2760, 2415, 2235), 630, 2, kAX2, kAY2);

  VyrFrame* longitudes = MarcoEnTwips(marco, "QzFrame2", QStringLiteral("Longitudes (m)"), QRect(5430, 4980, 8295, 1905));
  cajas_[kS] = CajaEnTwips(longitudes, nombres[kS], 2, true, QStringLiteral("S ( m ) ="), 840, 660, longitud);
  cajas_[kL1] = CajaEnTwips(longitudes, nombres[kL1], 2, true, QStringLiteral("L1 ( m ) ="), 2790, 660, longitud);
  cajas_[kL2] = CajaEnTwips(longitudes, nombres[kL2], 2, true, QStringLiteral("L2 ( m ) ="), 4740, 660, longitud);
  cajas_[kBM] = CajaEnTwips(longitudes, nombres[kBM], 2, true, QStringLiteral("Bm ( m ) ="), 6930, 660, longitud);
  // BX and the title are lower than the value boxes on the form: the title keeps that height as
  // its design height.
  constexpr double altoFila = 345;
  R1 = PanelBX(longitudes);
  ControlEnTwips(R1, 1050, 1230, 885, altoFila);
  RotuloDeCaja(Etiqueta(QStringLiteral("BX ( m ) ="), longitudes), R1);
  Text1 = TextoDialogo(longitudes, QStringLiteral("Text1"), 70);
  AltoDisenoTwips(Text1, altoFila);
  ControlEnTwips(Text1, 2790, 1230, 5055, altoFila);
  RotuloDeCaja(Etiqueta(QStringLiteral("Título:"), longitudes), Text1);
}

std::vector<DialogoDatosCombinada::CampoCaja> CombinadaDatos::Campos() const {
  using C = DatosCombinadaT;
  return {{cajas_[kS], &C::S},     {cajas_[kL1], &C::L1},   {cajas_[kL2], &C::L2},   {cajas_[kAX1], &C::AX1},
          {cajas_[kAY1], &C::AY1}, {cajas_[kAX2], &C::AX2}, {cajas_[kAY2], &C::AY2}, {cajas_[kP1], &C::P1},
          {cajas_[kM1], &C::M1},   {cajas_[kPU1], &C::PU1}, {cajas_[kMu1], &C::Mu1}, {cajas_[kP2], &C::P2},
          {cajas_[kM2], &C::M2},   {cajas_[kPU2], &C::PU2}, {cajas_[kMu2], &C::Mu2}};
}

void CombinadaDatos::ColoquePantalla() {
  colocando_ = true;
  const DatosCombinadaT& c = DatosCombinada;
  ColocarCampos(Campos(), c);
  ColocarCampos({{cajas_[kBM], &DatosCombinadaT::BM}}, c);
  R1->setText(Formato(c.S > 0 ? c.S + c.AX1 / 2 + c.L1 + c.AX2 / 2 + c.L2 : 0.0, QStringLiteral("0.00")));
  Text1->SetText(c.Titulo);
  colocando_ = false;
}

void CombinadaDatos::CalculeBX() {
  const double s = NumeroCaja(cajas_[kS]);
  const double bx = s <= 0 ? 0.0
                           : s + NumeroCaja(cajas_[kAX1]) / 2 + NumeroCaja(cajas_[kL1]) + NumeroCaja(cajas_[kAX2]) / 2 +
                                 NumeroCaja(cajas_[kL2]);
  R1->setText(Formato(bx, QStringLiteral("0.00")));
}

void CombinadaDatos::LongitudCambiada() {
  if (!cambioLongitudes_) return;
  CalculeBX();
  modificado_ = true;
  cambioLongitudes_ = false;
}

bool CombinadaDatos::Salvar() {
  // Of two rectangles only the spacing and Bm, otherwise the spacing, the column sides and the
  // four loads, must not be zero: a beep and the focus there.
  const bool dosRectangulos = ModoCombinadaDatos == 2;
  const std::vector<VyrDouble*> noNulos =
      dosRectangulos ? std::vector<VyrDouble*>{cajas_[kS], cajas_[kBM]}
                     : std::vector<VyrDouble*>{cajas_[kS],  cajas_[kAX1], cajas_[kAY1], cajas_[kAX2], cajas_[kAY2],
                                               cajas_[kP1], cajas_[kPU1], cajas_[kP2],  cajas_[kPU2]};
  for (VyrDouble* d : noNulos) {
    if (NumeroCaja(d) == 0.0) {
      QApplication::beep();
      d->setFocus();
      return false;
    }
  }
  // Service against factored values, column by column; of two rectangles both loads come before
  // both moments.
  const QString cargas = QStringLiteral("Cargas en Columnas...");
  auto carga = [&](int columna) {
    VyrDouble* servicio = columna == 1 ? cajas_[kP1] : cajas_[kP2];
    VyrDouble* mayorada = columna == 1 ? cajas_[kPU1] : cajas_[kPU2];
    if (std::fabs(NumeroCaja(mayorada)) > std::fabs(NumeroCaja(servicio))) return true;
    return Refusar(QStringLiteral("La Carga de Servicio en la Columna%1       \nno puede ser >= que la Carga Mayorada...       ")
                       .arg(columna),
                   cargas, dosRectangulos ? mayorada : servicio);
  };
  auto momento = [&](int columna) {
    VyrDouble* servicio = columna == 1 ? cajas_[kM1] : cajas_[kM2];
    VyrDouble* mayorado = columna == 1 ? cajas_[kMu1] : cajas_[kMu2];
    if (std::fabs(NumeroCaja(mayorado)) >= std::fabs(NumeroCaja(servicio))) return true;
    return Refusar(QStringLiteral("El Momento de Servicio en la Columna%1       \nno puede ser >= que el Momento Mayorado...       ")
                       .arg(columna),
                   cargas, mayorado);
  };
  if (dosRectangulos ? !(carga(1) && carga(2) && momento(1) && momento(2))
                     : !(carga(1) && momento(1) && carga(2) && momento(2)))
    return false;
  // Of two rectangles, the narrow one lies under column 1: the heavier column is column 2.
  if (dosRectangulos && std::fabs(NumeroCaja(cajas_[kP1])) > std::fabs(NumeroCaja(cajas_[kP2])))
    return Refusar(QStringLiteral("En las Bases Combinadas de Dos Rectangulos       \nP1 no puede ser > a P2...    "),
                   cargas, cajas_[kP1]);
  // Two columns that overlap are no footing of two columns: the design has nothing to span.
  if (NumeroCaja(cajas_[kS]) <= (NumeroCaja(cajas_[kAX1]) + NumeroCaja(cajas_[kAX2])) / 2)
    return Refusar(
        QStringLiteral("La Separación S entre los ejes de las columnas debe ser mayor\nque la mitad de Ax1 + Ax2..."),
        QStringLiteral("Longitudes..."), cajas_[kS]);
  if (Text1->Text().trimmed().isEmpty())
    return Refusar(dosRectangulos ? QStringLiteral("Debe entrar el Título de la Fundación!      \n")
                                  : QStringLiteral("Entre el Título de la Fundación Combinada"),
                   QStringLiteral("Título de la Fundación..."), Text1);
  CalculeBX();
  DatosCombinadaT& c = DatosCombinada;
  LeerCampos(Campos(), c);
  // BX is stored as shown, to the centimetre.
  c.BX = R1->text().toDouble();
  if (dosRectangulos) c.BM = NumeroCaja(cajas_[kBM]);
  c.Titulo = Text1->Text().trimmed();
  if (!SalvarZapata()) {
    // A row that could not be written is not reported as saved.
    return NoGuardada();
  }
  modificado_ = false;
  guardado_ = true;
  return true;
}

bool CombinadaDatos::SalvarZapata() {
  const DatosCombinadaT& c = DatosCombinada;
  Registros& lista = RecordsetLista;
  if (lista.posicion() == 0) return false;
  // The widths of the shape and the title first; the columns every shape shares then write the row.
  bool anchos = false;
  if (ModoCombinadaDatos == 0) {
    anchos = lista.fijar(QStringLiteral("BY"), c.BY);
  } else {
    anchos = lista.fijar(QStringLiteral("BY1"), c.BY1) && lista.fijar(QStringLiteral("BY2"), c.BY2);
    if (ModoCombinadaDatos == 2)
      anchos = anchos && lista.fijar(QStringLiteral("BM"), c.BM) && lista.fijar(QStringLiteral("BX1"), c.BX1) &&
               lista.fijar(QStringLiteral("BX2"), c.BX2);
  }
  if (!anchos || !lista.fijar(QStringLiteral("Titulo"), c.Titulo)) {
    lista.cancelarActualizacion();
    return false;
  }
  return FijarColumnas(lista, {{"S", c.S},     {"L1", c.L1},   {"L2", c.L2},   {"P1", c.P1},   {"M1", c.M1},
                               {"PU1", c.PU1}, {"Mu1", c.Mu1}, {"P2", c.P2},   {"M2", c.M2},   {"PU2", c.PU2},
                               {"Mu2", c.Mu2}, {"BX", c.BX},   {"AX1", c.AX1}, {"AY1", c.AY1}, {"AX2", c.AX2},
                               {"AY2", c.AY2}, {"D", c.D},     {"H", DatosGeneralesDiseno.D8 + c.D}});
}

void CombinadaDatos::AplicarFactor(double f) {
  const std::pair<VyrDouble*, VyrDouble*> pares[] = {{cajas_[kPU1], cajas_[kP1]},
                                                     {cajas_[kMu1], cajas_[kM1]},
                                                     {cajas_[kPU2], cajas_[kP2]},
                                                     {cajas_[kMu2], cajas_[kM2]}};
  for (const auto& [mayorada, servicio] : pares) mayorada->SetValue(TextoNumero(NumeroCaja(servicio) * f));
}

bool CombinadaDatos::Preguntar() {
  LongitudCambiada();
  return DialogoDatosCombinada::Preguntar();
}

}  // namespace cimbra
