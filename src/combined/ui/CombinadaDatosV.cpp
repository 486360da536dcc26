#include "combined/ui/CombinadaDatosV.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "combined/engine/DatosCombinada.h"
#include "combined/engine/TablasCombinadasFormas.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/ui/BosquejoDialogo.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/EstadoDiseno.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

namespace {

// The two strap types: footing 1 with column 1 on its edge, the strap beam, footing 2 centred
// under column 2; type 1 with the beam cast with the footings, type 2 with the beam on them.
class BosquejoCantilever : public BosquejoDialogo {
 public:
  explicit BosquejoCantilever(QWidget* padre) : BosquejoDialogo(padre, 270, 420) {}

 protected:
  void Dibujar(QPainter& p) override {
    const QColor concreto(176, 193, 198), contorno(26, 33, 34);
    auto tipo = [&](int y0, bool solidaria, const QString& nombre) {
      p.setPen(contorno);
      p.drawText(QRect(0, y0, width(), 18), Qt::AlignCenter, nombre);
      const int base = y0 + 150;
      p.setBrush(concreto);
      p.drawRect(QRect(QPoint(25, base - 34), QPoint(82, base)));    // footing 1
      p.drawRect(QRect(QPoint(180, base - 30), QPoint(246, base)));   // footing 2
      const int abajo = solidaria ? base - 10 : base - 34;
      p.drawRect(QRect(QPoint(25, abajo - 46), QPoint(222, abajo)));  // strap beam
      p.drawRect(QRect(QPoint(25, abajo - 96), QPoint(43, abajo - 46)));
      p.drawRect(QRect(QPoint(203, abajo - 96), QPoint(222, abajo - 46)));
      p.setBrush(Qt::NoBrush);
      p.drawText(QRect(25, abajo - 118, 60, 18), Qt::AlignLeft, QStringLiteral("P1"));
      p.drawText(QRect(197, abajo - 118, 60, 18), Qt::AlignLeft, QStringLiteral("P2"));
      p.setPen(QPen(QColor(190, 30, 30), 1));
      p.drawLine(25, base + 14, 82, base + 14);
      p.drawLine(34, base + 30, 212, base + 30);
      p.setPen(contorno);
      p.drawText(QRect(25, base + 14, 57, 16), Qt::AlignCenter, QStringLiteral("Bx1"));
      p.drawText(QRect(34, base + 30, 178, 16), Qt::AlignCenter, QStringLiteral("S"));
      p.drawText(QRect(82, abajo - 40, 98, 18), Qt::AlignCenter, QStringLiteral("B"));
    };
    tipo(8, true, QStringLiteral("Cantiliver Tipo 1"));
    tipo(218, false, QStringLiteral("Cantiliver Tipo 2"));
  }
};

}  // namespace

CombinadaDatosV::CombinadaDatosV(QWidget* padre)
    : DialogoDatosCombinada(QStringLiteral("CombinadaDatosV"), QStringLiteral("ZAPATA CON VIGA EN CANTILEVER"), 13455, 9105,
                            QStringLiteral("Datos Generales Zapata con Viga en Cantilever"), padre) {
  VyrFrame* marco = Marco();
  QVBoxLayout* derecha = ColumnaDatos(new BosquejoCantilever(marco), QRect(10620, 30, 2115, 465));

  auto real = [](QWidget* contenedor, const char* nombre, int decimales) {
    auto* d = new VyrDouble(contenedor);
    d->setObjectName(QLatin1String(nombre));
    d->SetDecimalPlaces(decimales);
    d->SetMinValue(0);
    d->setFixedSize(100, 24);
    return d;
  };
  auto grupo = [&](const char* nombre, const QString& titulo) {
    auto* f = new VyrFrame(titulo, marco);
    f->setObjectName(QLatin1String(nombre));
    return f;
  };

  VyrFrame* tipoViga = grupo("QzFrame5", QStringLiteral("Tipo de Viga en Cantiliver"));
  auto* gt = new QVBoxLayout(tipoViga);
  Option1 = new VyrOption(tipoViga);
  Option1->setObjectName(QStringLiteral("Option1"));
  Option1->SetCaption(QStringLiteral("Cantiliver Tipo 1  (Viga Solidaria)"));
  Option1->setMinimumSize(280, 22);
  Option2 = new VyrOption(tipoViga);
  Option2->setObjectName(QStringLiteral("Option2"));
  Option2->SetCaption(QStringLiteral("Cantiliver Tipo 2  (Viga No Solidaria)"));
  Option2->setMinimumSize(280, 22);
  gt->addWidget(Option1);
  gt->addWidget(Option2);
  derecha->addWidget(tipoViga);

  auto* filaCargas = new QHBoxLayout;
  auto* filaLongitudes = new QHBoxLayout;
  auto cargas = [&](const char* nombre, const QString& titulo, const char* p, const char* pu, VyrDouble** cajas) {
    VyrFrame* f = grupo(nombre, titulo);
    auto* g = new QGridLayout(f);
    cajas[0] = real(f, p, 3);
    cajas[1] = real(f, pu, 3);
    Fila(g, 0, 0, QStringLiteral("P ( tf ) ="), cajas[0]);
    Fila(g, 1, 0, QStringLiteral("Pu ( tf ) ="), cajas[1]);
    return f;
  };
  VyrDouble* c1[2];
  VyrDouble* c2[2];
  filaCargas->addWidget(cargas("QzFrame7", QStringLiteral("Cargas en la Columna1"), "Double9", "Double10", c1));
  filaCargas->addWidget(cargas("QzFrame4", QStringLiteral("Cargas en la Columna2"), "Double11", "Double12", c2));
  Double9 = c1[0], Double10 = c1[1], Double11 = c2[0], Double12 = c2[1];

  VyrFrame* longitudes = grupo("QzFrame2", QStringLiteral("Longitudes"));
  auto* gl = new QGridLayout(longitudes);
  Double1 = real(longitudes, "Double1", 2);
  Double2 = real(longitudes, "Double2", 2);
  Fila(gl, 0, 0, QStringLiteral("S ( m)  ="), Double1);
  Fila(gl, 1, 0, QStringLiteral("Bx1 ( m ) ="), Double2);
  filaLongitudes->addWidget(longitudes);
  VyrFrame* viga = grupo("QzFrame6", QStringLiteral("Viga Cantiliver"));
  auto* gv = new QGridLayout(viga);
  Double3 = real(viga, "Double3", 2);
  Double4 = real(viga, "Double4", 2);
  Fila(gv, 0, 0, QStringLiteral("B ( m ) ="), Double3);
  auto* ancho = new QLabel(QStringLiteral("(Ancho Viga)"), viga);
  ancho->setObjectName(QStringLiteral("QzLabel3"));
  gv->addWidget(ancho, 0, 2);
  Fila(gv, 1, 0, QStringLiteral("Peso Estimado ( tf/m ) ="), Double4);
  // The beam's frame beside the lengths takes the room its longer labels need.
  filaLongitudes->addWidget(viga, 1);
  derecha->addLayout(filaCargas);
  derecha->addLayout(filaLongitudes);

  VyrFrame* pedestal = grupo("QzFrame3", QStringLiteral("Dimensiones Pedestal"));
  auto* gp = new QGridLayout(pedestal);
  Double5 = real(pedestal, "Double5", 2);
  Double6 = real(pedestal, "Double6", 2);
  Double7 = real(pedestal, "Double7", 2);
  Double8 = real(pedestal, "Double8", 2);
  Fila(gp, 0, 0, QStringLiteral("Ax1 ( m ) ="), Double5);
  Fila(gp, 1, 0, QStringLiteral("Ay1 ( m ) ="), Double6);
  Fila(gp, 0, 2, QStringLiteral("Ax2 ( m ) ="), Double7);
  Fila(gp, 1, 2, QStringLiteral("Ay2 ( m ) ="), Double8);
  Text1 = TextoDialogo(pedestal, QStringLiteral("Text1"), 70);
  gp->addWidget(Etiqueta(QStringLiteral("Título:"), pedestal), 2, 0, Qt::AlignRight | Qt::AlignVCenter);
  gp->addWidget(Text1, 2, 1, 1, 3);
  derecha->addWidget(pedestal);
  derecha->addStretch();

  const BotonesForma forma{QSize(1605, 675), 4890, 6510, 7920};
  Terminar(&forma);

  auto marcar = [this] {
    if (!colocando_) modificado_ = true;
  };
  for (VyrDouble* d : {Double1, Double2, Double3, Double4, Double5, Double6, Double7, Double8, Double9, Double10,
                       Double11, Double12})
    connect(d, &VyrDouble::Change, this, marcar);
  connect(Option1, &VyrOption::Click, this, marcar);
  connect(Option2, &VyrOption::Click, this, marcar);
}

std::vector<DialogoDatosCombinada::CampoCaja> CombinadaDatosV::Campos() const {
  using C = DatosCombinadaT;
  return {{Double1, &C::S},  {Double2, &C::BX1}, {Double5, &C::AX1},  {Double6, &C::AY1},
          {Double7, &C::AX2}, {Double8, &C::AY2}, {Double3, &C::BV},   {Double4, &C::PPV},
          {Double9, &C::P1},  {Double10, &C::PU1}, {Double11, &C::P2}, {Double12, &C::PU2}};
}

void CombinadaDatosV::ColoquePantalla() {
  colocando_ = true;
  const DatosCombinadaT& c = DatosCombinada;
  ColocarCampos(Campos(), c);
  if (c.Solidaria != 0)
    Option1->SetValue(true);
  else
    Option2->SetValue(true);
  Text1->SetText(c.Titulo);
  colocando_ = false;
}

bool CombinadaDatosV::Salvar() {
  // Span, footing length, beam width and the service loads must not be zero: the focus there.
  for (VyrDouble* d : {Double1, Double2, Double3, Double9, Double11}) {
    if (NumeroCaja(d) == 0.0) {
      d->setFocus();
      return false;
    }
  }
  const QString cargas = QStringLiteral("Cargas sobre Zapatas...");
  if (NumeroCaja(Double10) < NumeroCaja(Double9))
    return Refusar(
        QStringLiteral("La Carga de Servicio en la Columna1       \nno puede ser >= que la Carga Mayorada...       \n"),
        cargas, Double10);
  if (NumeroCaja(Double12) < NumeroCaja(Double11))
    return Refusar(
        QStringLiteral("La Carga de Servicio en la Columna2       \nno puede ser >= que la Carga Mayorada...       \n"),
        cargas, Double12);
  if (Text1->Text().trimmed().isEmpty())
    return Refusar(QStringLiteral("Debe entrar el Título fr la Fumdación!       \n"),
                   QStringLiteral("Título de la Fundación..."), Text1);
  DatosCombinadaT& c = DatosCombinada;
  LeerCampos(Campos(), c);
  c.Solidaria = Option1->Value() ? -1 : 0;
  c.Titulo = Text1->Text().trimmed();
  Registros& lista = RecordsetLista;
  const bool escrita = lista.posicion() > 0 && lista.fijar(QStringLiteral("Titulo"), c.Titulo) &&
                       SalvarZapataCantilever(lista, c, DatosGeneralesDiseno.D8);
  if (!escrita) {
    // A row that could not be written is not reported as saved.
    lista.cancelarActualizacion();
    return NoGuardada();
  }
  modificado_ = false;
  guardado_ = true;
  return true;
}

void CombinadaDatosV::AplicarFactor(double f) {
  Double10->SetValue(QString::number(NumeroCaja(Double9) * f, 'g', 15));
  Double12->SetValue(QString::number(f * NumeroCaja(Double11), 'g', 15));
}

}  // namespace cimbra
