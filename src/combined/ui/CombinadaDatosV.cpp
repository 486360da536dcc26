/*
 * Builds the strap-beam data dialog and moves its values between the screen, DatosCombinada and
 * the current row of RecordsetLista. The constructor lays out the sketch and the framed boxes,
 * ColoquePantalla fills them from DatosCombinada, and Salvar checks them, copies them back and
 * writes the row. Both directions use the table in Campos(), so a box is paired with its field in
 * one place. The flag colocando_ separates filling by code from edits by the user, which set
 * modificado_.
 */
#include "combined/ui/CombinadaDatosV.h"

#include <QLabel>
#include <QPainter>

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
  // Each type's caption is a label over its drawing (QzLabel2).
  explicit BosquejoCantilever(QWidget* padre) : BosquejoDialogo(padre, 270, 420) {
    RotuloEnDibujo(QStringLiteral("QzLabel2_0"), QStringLiteral("Cantiliver Tipo 1"), QRect(0, kTipo1, AnchoDibujo(), 18));
    RotuloEnDibujo(QStringLiteral("QzLabel2_1"), QStringLiteral("Cantiliver Tipo 2"), QRect(0, kTipo2, AnchoDibujo(), 18));
  }

 protected:
  // Draws both types with one lambda that measures every height from base, the underside of the
  // footings, 150 below the top passed in. Type 1 starts at 8 and has its base at 158; type 2
  // starts at 218 and has it at 368. Moving a drawing therefore means changing only its kTipo
  // constant, which also moves its caption.
  void Dibujar(QPainter& p) override {
    const QColor concreto(176, 193, 198), contorno(26, 33, 34);
    auto tipo = [&](int y0, bool solidaria) {
      p.setPen(contorno);
      const int base = y0 + 150;
      p.setBrush(concreto);
      p.drawRect(QRect(QPoint(25, base - 34), QPoint(82, base)));    // footing 1
      p.drawRect(QRect(QPoint(180, base - 30), QPoint(246, base)));   // footing 2
      // The bottom of the beam tells the types apart. Type 1 puts it 10 above the base, inside the
      // footings' depth: with base 158 the beam runs from 102 to 148. Type 2 puts it at footing
      // 1's top: with base 368 it runs from 288 to 334. Columns and load labels hang from abajo
      // and move with the beam.
      const int abajo = solidaria ? base - 10 : base - 34;
      p.drawRect(QRect(QPoint(25, abajo - 46), QPoint(222, abajo)));  // strap beam
      p.drawRect(QRect(QPoint(25, abajo - 96), QPoint(43, abajo - 46)));
      p.drawRect(QRect(QPoint(203, abajo - 96), QPoint(222, abajo - 46)));
      p.setBrush(Qt::NoBrush);
      p.drawText(QRect(25, abajo - 118, 60, 18), Qt::AlignLeft, QStringLiteral("P1"));
      p.drawText(QRect(197, abajo - 118, 60, 18), Qt::AlignLeft, QStringLiteral("P2"));
      p.setPen(QPen(QColor(190, 30, 30), 1));
      p.drawLine(25, base + 14, 82, base + 14);
      // S is measured between column centres: 34 is the middle of column 1 (25 to 43) and 212 that
      // of column 2 (203 to 222).
      p.drawLine(34, base + 30, 212, base + 30);
      p.setPen(contorno);
      p.drawText(QRect(25, base + 14, 57, 16), Qt::AlignCenter, QStringLiteral("Bx1"));
      p.drawText(QRect(34, base + 30, 178, 16), Qt::AlignCenter, QStringLiteral("S"));
      p.drawText(QRect(82, abajo - 40, 98, 18), Qt::AlignCenter, QStringLiteral("B"));
    };
    tipo(kTipo1, true);
    tipo(kTipo2, false);
  }

 private:
  // The tops of the two types' drawings.
  static constexpr int kTipo1 = 8, kTipo2 = 218;
};

}  // namespace

// Passed by address to the base class. The second rectangle ends at 270 + 6165 = 6435 twips, and
// the constructor's right-hand frames start at 6420, so a change of width here has to be matched
// there.
const DialogoDatosCombinada::FormaTwips CombinadaDatosV::kForma{QRect(210, 30, 13005, 8835), QRect(270, 540, 6165, 7185),
                                                                 QPoint(10620, 30), 4890, 6510, 7920};

CombinadaDatosV::CombinadaDatosV(QWidget* padre)
    : DialogoDatosCombinada(QStringLiteral("CombinadaDatosV"), QStringLiteral("ZAPATA CON VIGA EN CANTILEVER"), 13455, 9105,
                            QStringLiteral("Datos Generales Zapata con Viga en Cantilever"), padre, &kForma) {
  VyrFrame* marco = Marco();
  BosquejoEnSuLugar(new BosquejoCantilever(marco));
  // The form places the frames only; inside them the boxes keep the two-rectangle form's rows (480
  // and 930 twips, 1260 twips in for a load), each label before its box.
  constexpr double carga = 1260, ancho = 1065;
  // Each label numbered by its form's index.
  auto caja = [&](VyrFrame* f, const char* nombre, int decimales, const QString& rotulo, int indice, double x, double y,
                  double w) { return CajaEnTwips(f, nombre, decimales, true, rotulo, x, y, w, indice); };

  VyrFrame* tipoViga = MarcoEnTwips(marco, "QzFrame5", QStringLiteral("Tipo de Viga en Cantiliver"),
                                    QRect(6420, 540, 6315, 1875));
  // ColoquePantalla switches on just the option that applies, and Salvar reads Option1 alone,
  // taking its off state as type 2.
  Option1 = OpcionDialogo(tipoViga, QStringLiteral("Option1"), QStringLiteral("Cantiliver Tipo 1  (Viga Solidaria)"), 0);
  ControlEnTwips(Option1, 360, 480);
  Option2 = OpcionDialogo(tipoViga, QStringLiteral("Option2"), QStringLiteral("Cantiliver Tipo 2  (Viga No Solidaria)"), 0);
  ControlEnTwips(Option2, 360, 1020);

  // Neighbouring frames overlap by 15 twips, one pixel at 96 dpi: this one ends at 6420 + 3165 =
  // 9585 and the next starts at 9570. The rows do the same, 2400 + 1605 = 4005 against 3990 for
  // the frames below.
  VyrFrame* columna1 = MarcoEnTwips(marco, "QzFrame7", QStringLiteral("Cargas en la Columna1"), QRect(6420, 2400, 3165, 1605));
  Double9 = caja(columna1, "Double9", 3, QStringLiteral("P ( tf ) ="), 10, carga, 480, carga);
  Double10 = caja(columna1, "Double10", 3, QStringLiteral("Pu ( tf ) ="), 11, carga, 930, carga);
  VyrFrame* columna2 = MarcoEnTwips(marco, "QzFrame4", QStringLiteral("Cargas en la Columna2"), QRect(9570, 2400, 3165, 1605));
  // The label indexes do not follow the box numbers: column 2 uses 8 and 9 while column 1, built
  // first, uses 10 and 11.
  Double11 = caja(columna2, "Double11", 3, QStringLiteral("P ( tf ) ="), 8, carga, 480, carga);
  Double12 = caja(columna2, "Double12", 3, QStringLiteral("Pu ( tf ) ="), 9, carga, 930, carga);

  VyrFrame* longitudes = MarcoEnTwips(marco, "QzFrame2", QStringLiteral("Longitudes"), QRect(6420, 3990, 2385, 1605));
  Double1 = caja(longitudes, "Double1", 2, QStringLiteral("S ( m)  ="), 0, 1170, 480, ancho);
  Double2 = caja(longitudes, "Double2", 2, QStringLiteral("Bx1 ( m ) ="), 1, 1170, 930, ancho);
  // The beam's width with its note after it, its weight under it behind the longer label.
  VyrFrame* viga = MarcoEnTwips(marco, "QzFrame6", QStringLiteral("Viga Cantiliver"), QRect(8790, 3990, 3945, 1605));
  Double3 = caja(viga, "Double3", 2, QStringLiteral("B ( m ) ="), 2, 960, 480, ancho);
  auto* anchoViga = new QLabel(QStringLiteral("(Ancho Viga)"), viga);
  anchoViga->setObjectName(QStringLiteral("QzLabel3"));
  // The note starts 60 twips after the right edge of Double3: 960 + 1065 + 60 = 2085.
  ControlEnTwips(anchoViga, 960 + ancho + 60, 480, 0, kAltoCajaTwips);
  Double4 = caja(viga, "Double4", 2, QStringLiteral("Peso Estimado ( tf/m ) ="), 3, 2310, 930, ancho);

  VyrFrame* pedestal = MarcoEnTwips(marco, "QzFrame3", QStringLiteral("Dimensiones Pedestal"), QRect(6420, 5580, 6315, 2145));
  Double5 = caja(pedestal, "Double5", 2, QStringLiteral("Ax1 ( m ) ="), 4, 1230, 480, ancho);
  Double6 = caja(pedestal, "Double6", 2, QStringLiteral("Ay1 ( m ) ="), 5, 1230, 930, ancho);
  Double7 = caja(pedestal, "Double7", 2, QStringLiteral("Ax2 ( m ) ="), 6, 3780, 480, ancho);
  Double8 = caja(pedestal, "Double8", 2, QStringLiteral("Ay2 ( m ) ="), 7, 3780, 930, ancho);
  Text1 = TextoDialogo(pedestal, QStringLiteral("Text1"), 70);
  ControlEnTwips(Text1, 1230, 1380, 4845, kAltoCajaTwips);
  RotuloDeCaja(Etiqueta(QStringLiteral("Título:"), pedestal, 16), Text1);

  Terminar();

  // Changes raised while ColoquePantalla fills the boxes are ignored; otherwise a dialog that was
  // just loaded would already count as modified.
  auto marcar = [this] {
    if (!colocando_) modificado_ = true;
  };
  for (VyrDouble* d : {Double1, Double2, Double3, Double4, Double5, Double6, Double7, Double8, Double9, Double10,
                       Double11, Double12})
    connect(d, &VyrDouble::Change, this, marcar);
  connect(Option1, &VyrOption::Click, this, marcar);
  connect(Option2, &VyrOption::Click, this, marcar);
}

// Pairs each number box with a member of DatosCombinadaT for both ColocarCampos and LeerCampos, so
// a box added here is shown and saved alike. The pairs hold the box pointers themselves, so call
// it only once the constructor has created the boxes. The beam type and the title are not numbers
// and are handled separately by the callers.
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
  // Any value other than zero means type 1, which covers the -1 that Salvar stores.
  if (c.Solidaria != 0)
    Option1->SetValue(true);
  else
    Option2->SetValue(true);
  Text1->SetText(c.Titulo);
  colocando_ = false;
}

// Runs the checks in order and returns at the first that fails, so DatosCombinada stays untouched
// until all of them have passed. The boxes are then read into it before the row is written,
// because SalvarZapataCantilever takes its values from that record.
bool CombinadaDatosV::Salvar() {
  // Span, footing length, beam width and the service loads must not be zero: the focus there.
  for (VyrDouble* d : {Double1, Double2, Double3, Double9, Double11}) {
    // No message is shown here, unlike the later checks; the focus goes to the first zero box in
    // the order S, Bx1, B, P1, P2.
    if (NumeroCaja(d) == 0.0) {
      d->setFocus();
      return false;
    }
  }
  const QString cargas = QStringLiteral("Cargas sobre Zapatas...");
  // Equal loads pass: P = 50 with Pu = 50 goes on, while Pu = 49.9 is refused.
  if (NumeroCaja(Double10) < NumeroCaja(Double9))
    return Refusar(
        QStringLiteral("La Carga de Servicio en la Columna1       \nno puede ser >= que la Carga Mayorada...       \n"),
        cargas, Double10);
  if (NumeroCaja(Double12) < NumeroCaja(Double11))
    return Refusar(
        QStringLiteral("La Carga de Servicio en la Columna2       \nno puede ser >= que la Carga Mayorada...       \n"),
        cargas, Double12);
  // A title made only of blanks counts as empty, and the same trimming is applied to the text that
  // is stored.
  if (Text1->Text().trimmed().isEmpty())
    return Refusar(QStringLiteral("Debe entrar el Título fr la Fumdación!       \n"),
                   QStringLiteral("Título de la Fundación..."), Text1);
  DatosCombinadaT& c = DatosCombinada;
  LeerCampos(Campos(), c);
  c.Solidaria = Option1->Value() ? -1 : 0;
  c.Titulo = Text1->Text().trimmed();
  Registros& lista = RecordsetLista;
  // The && chain stops at the first failure: without a current row (positions start at 1) nothing
  // is set, and the footing's values are written only after the title was accepted.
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
