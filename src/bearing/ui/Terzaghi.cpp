/*
 * Builds the two Terzaghi windows: a dialog for the soil data and a results window with the
 * factors and a table of capacities. No footing width is asked for; the table gives the capacity
 * for thirteen widths instead. Calcular writes the boxes to the global record ParametrosTerzaghi
 * and opens the results only if a trial calculation succeeds. RTerzaghi then recalculates from
 * that record while it is being constructed, keeps the outcome in r_ and passes both on to the
 * report.
 */
#include "bearing/ui/Terzaghi.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "bearing/engine/ReportesAdmisible.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"

namespace cimbra {

// ---------------------------------------------------------------- data dialog

DatosTerzaghi::DatosTerzaghi(QWidget* padre) : VentanaAdmisible(padre) {
  VyrFrame* qzFrame1 = MarcoPrincipal(QStringLiteral("DatosTerzaghi"),
                                       QStringLiteral("CAPACIDAD ADMISIBLE DE VUZODUZURER SUPERFICIALES"),
                                       QStringLiteral("Fórmula de Karl Terzaghi"));
  auto* cuerpo = new QGridLayout(qzFrame1);

  auto* qzPanel1 = new VyrPanel(qzFrame1);
  qzPanel1->setObjectName(QStringLiteral("QzPanel1"));
  qzPanel1->SetCaption(QStringLiteral("Qult = Sc C Nc + σ Nq + 0.5 γ B Sγ Nγ kw"));
  qzPanel1->setMinimumHeight(36);
  cuerpo->addWidget(qzPanel1, 0, 0, 1, 2);

  VyrFrame* f2 = Marco(cuerpo, QStringLiteral("Geometría de la Zapata"), 1, 0, QStringLiteral("QzFrame2"));
  auto* g2 = new QGridLayout(f2);
  // One array holds two separate choices: 1 to 3 are the footing shape, 4 and 5 the type of
  // failure. Calcular reads them by these numbers.
  QzOption[1] = Opcion(f2, QStringLiteral("QzOption1"), QStringLiteral("La Zapata es Cuadrada"), true);
  QzOption[2] = Opcion(f2, QStringLiteral("QzOption2"), QStringLiteral("La Zapata es Circular"), false);
  QzOption[3] = Opcion(f2, QStringLiteral("QzOption3"), QStringLiteral("La Zapata es Continua"), false);
  for (int i = 1; i <= 3; ++i) g2->addWidget(QzOption[i], i - 1, 0, 1, 2);
  Double[1] = CajaReal(f2, QStringLiteral("Double1"), 2, 0.0, 1.5);
  Fila(g2, QStringLiteral("Profundidad (m) Df ="), Double[1]);

  VyrFrame* f3 = Marco(cuerpo, QStringLiteral("Propiedades del Suelo en la Base"), 1, 1, QStringLiteral("QzFrame3"));
  auto* g3 = new QGridLayout(f3);
  Double[2] = CajaReal(f3, QStringLiteral("Double2"), 3, 0.0, 0.0);
  Double[3] = CajaReal(f3, QStringLiteral("Double3"), 0, 0.0, 30.0);
  Double[4] = CajaReal(f3, QStringLiteral("Double4"), 2, 0.0, 1.8);
  Fila(g3, QStringLiteral("Cohesión  (tf/m2)  C ="), Double[2]);
  Fila(g3, QStringLiteral("Angulo de Fricción (grados)   Φ  ="), Double[3]);
  Fila(g3, QStringLiteral("Peso Específico (tf/m3)   γ  ="), Double[4]);

  VyrFrame* f4 = Marco(cuerpo, QStringLiteral("Tipo de Falla del Suelo"), 2, 0, QStringLiteral("QzFrame4"));
  auto* g4 = new QVBoxLayout(f4);
  QzOption[4] = Opcion(f4, QStringLiteral("QzOption4"), QStringLiteral("Falla General de Corte"), true);
  QzOption[5] = Opcion(f4, QStringLiteral("QzOption5"), QStringLiteral("Falla Local de Corte"), false);
  g4->addWidget(QzOption[4]);
  g4->addWidget(QzOption[5]);

  VyrFrame* f5 = Marco(cuerpo, QStringLiteral("Nivel Freático en el Suelo"), 2, 1, QStringLiteral("QzFrame5"));
  // Returns the check box, depth box and label together; they are copied to members because
  // Calcular needs the first two.
  const FilasFreatico freatico = NivelFreatico(new QGridLayout(f5), 0, QStringLiteral("Double5"),
                                               QStringLiteral("Profundidad  (m)  Z ="), QStringLiteral("QzLabel1_5"));
  Check1 = freatico.casilla;
  Double[5] = freatico.caja;
  QzLabel1_5 = freatico.etiqueta;

  VyrFrame* f6 = Marco(cuerpo, QStringLiteral("Factor Capacidad Admisible"), 3, 0, QStringLiteral("QzFrame6"));
  auto* g6 = new QGridLayout(f6);
  g6->addWidget(new QLabel(QStringLiteral("Qadm = Qult / (Factor de Seguridad)"), f6), 0, 0, 1, 2);
  Double[6] = CajaReal(f6, QStringLiteral("Double6"), 2, 0.0, 3.0);
  Fila(g6, QStringLiteral("Factor de Seguridad ="), Double[6]);

  cuerpo->addLayout(BotonesVentana(QStringLiteral("Calcular"), QzButton2, QzButton1), 3, 1);
  connect(QzButton2, &VyrButton::Click, this, &DatosTerzaghi::Calcular);
  ConfigurarTips();
}

// Refuses a zero safety factor by moving the focus there, before the record is touched. Past that
// point the record is overwritten even if the calculation then fails.
void DatosTerzaghi::Calcular() {
  if (ValorCaja(Double[6]) == 0.0) {
    Double[6]->setFocus();
    return;
  }
  ParametrosTerzaghiT& p = ParametrosTerzaghi;
  // Square is 0, circular 1 and continuous 2, which is also the order of the captions in
  // RTerzaghi::ColoquePantalla. Continuous is what remains when neither of the first two is
  // chosen.
  p.Opcion = QzOption[1]->Value() ? 0 : (QzOption[2]->Value() ? 1 : 2);
  p.Df = ValorCaja(Double[1]);
  p.Cohesion = ValorCaja(Double[2]);
  p.AnguloF = ValorCaja(Double[3]);
  p.PesoUnt = ValorCaja(Double[4]);
  // 0 is general failure and 1 local failure, the value ColoquePantalla tests for.
  p.Falla = QzOption[4]->Value() ? 0 : 1;
  p.NivelFratico = Check1->Value() ? -1 : 0;
  p.Z = ValorCaja(Double[5]);
  p.FS = ValorCaja(Double[6]);
  // A trial run for the sake of its error; the results window calculates its own figures.
  const ResultadoTerzaghi r = CalcularTerzaghi(p);
  if (r.error.hay()) {
    AvisoAdmisible(r.error.mensaje);
    // Whatever the message says, the focus goes to the friction angle.
    Double[3]->setFocus();
    return;
  }
  AbrirResultados<RTerzaghi>(this);
}

// ---------------------------------------------------------------- results window

RTerzaghi::RTerzaghi(QWidget* padre) : VentanaAdmisible(padre) {
  VyrFrame* qzFrame1 = MarcoPrincipal(QStringLiteral("RTerzaghi"),
                                       QStringLiteral("RESULTADOS DE LA FÓRMULA DE TERZAGUI"),
                                       QStringLiteral("Fórmula de Karl Terzaghi"));
  auto* cuerpo = new QGridLayout(qzFrame1);

  auto* qzLabel23 = new QLabel(QStringLiteral("Fórmula de la Capacidad Ultima del Suelo:"), qzFrame1);
  qzLabel23->setObjectName(QStringLiteral("QzLabel23"));
  cuerpo->addWidget(qzLabel23, 0, 0, 1, 2);
  auto* qzPanel1 = new VyrPanel(qzFrame1);
  qzPanel1->setObjectName(QStringLiteral("QzPanel1"));
  qzPanel1->SetCaption(QStringLiteral(" Qult = Sc C Nc +  σ  Nq  +  0.5  γ  B Sγ  Nγ  kw  "));
  qzPanel1->setMinimumHeight(36);
  cuerpo->addWidget(qzPanel1, 1, 0, 1, 2);
  QzLabel29 = new QLabel(qzFrame1);
  QzLabel29->setObjectName(QStringLiteral("QzLabel29"));
  cuerpo->addWidget(QzLabel29, 2, 0, 1, 2);
  Mensaje = LineaMensaje(qzFrame1);
  cuerpo->addWidget(Mensaje, 3, 0, 1, 2);

  // The three frames of factors are stacked in one cell of the body, beside the table, so the
  // table's height does not pull their rows apart.
  auto* izquierda = new QVBoxLayout;
  cuerpo->addLayout(izquierda, 4, 0);
  // Created before their frames and placed by the Fila calls below. Index 0 is unused, so that
  // R[n] matches the name "Rn".
  for (int i = 1; i <= 9; ++i) R[i] = CeldaResultado(qzFrame1, QStringLiteral("R%1").arg(i));

  auto* f2 = new VyrFrame(QStringLiteral("Factores de Capacidad de Carga"), qzFrame1);
  f2->setObjectName(QStringLiteral("QzFrame2"));
  auto* g2 = new QGridLayout(f2);
  Fila(g2, QStringLiteral("Para   Φ   ="), R[1]);
  // Shown by ColoquePantalla for local failure only. Its formula turns a friction angle of 30
  // degrees into about 21.05.
  QzLabel4 = new QLabel(QStringLiteral("( Falla Local  Φ ' = Tan-1 (2/3 Tan  Φ  )"), f2);
  QzLabel4->setObjectName(QStringLiteral("QzLabel4"));
  QzLabel4->hide();
  g2->addWidget(QzLabel4, g2->rowCount(), 0, 1, 2);
  EtiquetaN[0] = Fila(g2, QStringLiteral("Nc ="), R[2], QStringLiteral("EtiquetaNc"));
  EtiquetaN[1] = Fila(g2, QStringLiteral("Nq ="), R[3], QStringLiteral("EtiquetaNq"));
  EtiquetaN[2] = Fila(g2, QStringLiteral("N γ  ="), R[4], QStringLiteral("EtiquetaNg"));
  izquierda->addWidget(f2);

  QzFrame3 = new VyrFrame(QStringLiteral("Factores de Forma Zapatas Cuadradas"), qzFrame1);
  QzFrame3->setObjectName(QStringLiteral("QzFrame3"));
  auto* g3 = new QGridLayout(QzFrame3);
  Fila(g3, QStringLiteral("Sc ="), R[5]);
  Fila(g3, QStringLiteral("S γ  ="), R[6]);
  izquierda->addWidget(QzFrame3);

  QzFrame4 = new VyrFrame(QStringLiteral("Esfuerzos y Correcciones"), qzFrame1);
  QzFrame4->setObjectName(QStringLiteral("QzFrame4"));
  auto* g4 = new QGridLayout(QzFrame4);
  // The cells are not in numeric order here: the cohesion in R9 stands above R7 and R8.
  QzLabel20 = Fila(g4, QStringLiteral("Corrección de la Cohesión por Falla (1.0)  C ="), R[9], QStringLiteral("QzLabel20"));
  QzLabel18 = Fila(g4, QStringLiteral("Corrección por Nivel Freático  kw ="), R[7], QStringLiteral("QzLabel18"));
  QzLabel15 = Fila(g4, QStringLiteral("Esfuerzo por Peso Espesífico (tf/m2)   σ   ="), R[8], QStringLiteral("QzLabel15"));
  izquierda->addWidget(QzFrame4);
  // Takes up the spare height beside the table, keeping the frames together at the top.
  izquierda->addStretch();
  IgualarColumnaEtiquetas({g2, g3, g4});

  Spread1 = new Grid(qzFrame1);
  Spread1->setObjectName(QStringLiteral("Spread1"));
  cuerpo->addWidget(Spread1, 4, 1);

  Raiz()->addLayout(BotonesVentana(QStringLiteral("Reportes"), QzButton2, QzButton1));
  connect(QzButton2, &VyrButton::Click, this, &RTerzaghi::Reportes);

  ConfigurarTips();
  // The order matters: the table gets its thirteen rows here, and ColoquePantalla may then take
  // them away on an error. The other way round the rows would come back, and Reportes would take
  // them for results.
  ConfigurarSpread();
  ColoquePantalla();
}

// Lays out the table once: four columns, thirteen rows and two heading rows, the second for the
// units. The figures come later, from ColoquePantalla.
void RTerzaghi::ConfigurarSpread() {
  Grid& g = *Spread1;
  g.fijarColumnas(4);
  g.fijarFilas(13);
  g.fijarFilasEncabezado(2);
  g.fijarTextoEncabezado(1, 1, QStringLiteral("B"));
  g.fijarTextoEncabezado(1, 2, QStringLiteral("Qúltimo"));
  g.fijarTextoEncabezado(1, 4, QStringLiteral("Qadmisible"));
  g.fijarTextoEncabezado(2, 1, QStringLiteral("(m)"));
  g.fijarTextoEncabezado(2, 2, QStringLiteral("(tf/m2)"));
  g.fijarTextoEncabezado(2, 3, QStringLiteral("(kgf/cm2)"));
  g.fijarTextoEncabezado(2, 4, QStringLiteral("(kgf/cm2)"));  // the unit of the column beside it
  // Qúltimo is joined over columns 2 and 3, which hold the same capacity in tf/m2 and kgf/cm2;
  // that is why heading cell 3 of the first row has no text of its own.
  g.unirEncabezado(1, 2, 1, 2);
  const double anchos[] = {9, 10, 10, 10};
  for (int c = 1; c <= 4; ++c) g.fijarAnchoColumna(c, anchos[c - 1]);
  g.fijarAltoFila(-1, 20);
  g.fijarAltoEncabezado(-1, 16);
  const QColor borde(132, 163, 193);
  g.fijarColorFondo(Bloque::Columnas(4, 4), QColor(255, 244, 214));
  g.fijarBorde(Bloque::Columnas(4, 4), lado::Contorno, borde, EstiloBorde::Solido);
  g.fijarBorde(Bloque::Columnas(1, 1), lado::Derecho, borde, EstiloBorde::Solido);
  FormatoCeldaNumerica(g, 1, 4, 2, 2, 2, false, false, false);
  g.fijarModo(ModoOperacion::SoloLectura);
  g.fijarSinCeldaHastaClic(true);  // results are read: no cell shows as current
  // Must follow the column widths, since the fixed width is worked out from them.
  g.setFixedWidth(g.anchoParaColumnas());
}

// Recalculates from the global record and fills labels and table, or shows the reason when there
// is no result. It runs once per window, so the local-failure texts only ever replace the general
// ones set by the constructor.
void RTerzaghi::ColoquePantalla() {
  const ParametrosTerzaghiT& p = ParametrosTerzaghi;
  r_ = CalcularTerzaghi(p);
  QzLabel29->setText(QStringLiteral("Capacidad Admisible Factor Seguridad = ") + Con(p.FS));
  if (r_.error.hay()) {
    // Data that cannot be computed shows its reason, never a made-up number.
    for (int i = 1; i <= 9; ++i) R[i]->clear();
    // An empty table is also the mark by which Reportes knows that there is nothing to report.
    Spread1->fijarFilas(0);
    Mensaje->setText(r_.error.mensaje);
    Mensaje->show();
    return;
  }
  R[1]->setText(Con(p.AnguloF));
  const bool local = p.Falla == 1;
  QzLabel4->setVisible(local);
  if (local) {
    EtiquetaN[0]->setText(QStringLiteral("Nc' ="));
    EtiquetaN[1]->setText(QStringLiteral("Nq' ="));
    EtiquetaN[2]->setText(QStringLiteral("N γ '="));
  }
  static const char* const formas[] = {"Factores de Forma Zapatas Cuadradas", "Factores de Forma Zapatas Circulares",
                                        "Factores de Forma Zapatas Continuas"};
  // An option above 2 falls back to the square caption instead of reading past the end of the
  // array.
  QzFrame3->SetCaption(QString::fromUtf8(formas[p.Opcion <= 2 ? p.Opcion : 0]));
  R[5]->setText(Con(r_.Sc));
  R[6]->setText(Con(r_.Sg));
  R[2]->setText(Con(r_.NC));
  R[3]->setText(Con(r_.Nq));
  R[4]->setText(Con(r_.Ng));
  R[7]->setText(Con(r_.Factorkw));
  R[8]->setText(Con(r_.Esfuerzo));
  if (local) QzLabel20->setText(QStringLiteral("Corrección de la Cohesión por Falla (2/3)  C' ="));
  R[9]->setText(Con(r_.CohesionCorregida));
  Grid& g = *Spread1;
  // Redrawing is held back during the 52 writes below and must be switched on again after them.
  g.fijarRedibujar(false);
  for (int n = 1; n <= 13; ++n) {
    // Grid rows count from 1 and the results from 0, so row 1 shows filas[0] and row 13 filas[12].
    // The result must hold at least thirteen entries whenever it carries no error.
    const FilaTerzaghi& f = r_.filas[static_cast<size_t>(n - 1)];
    g.fijarNumero(1, n, f.B);
    g.fijarNumero(2, n, f.Qult);
    g.fijarNumero(3, n, f.Qult1);
    g.fijarNumero(4, n, f.Qadm);
  }
  g.fijarRedibujar(true);
}

void RTerzaghi::Reportes() {
  // ColoquePantalla leaves no rows after a failed calculation, so the button then does nothing.
  if (Spread1->filas() == 0) return;
  // Fills the report tables before the report is opened. Inputs come from the global record and
  // results from r_, so the record must not have changed since the window was filled.
  LLeneDatosTerzaghi(ParametrosTerzaghi, r_);
  AbrirReporte(this, ReporteTerzaghi);
}

}  // namespace cimbra
