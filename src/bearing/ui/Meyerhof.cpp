/*
 * Builds the two Meyerhof windows for shallow footings: one collects the footing and soil data,
 * the other shows the factors with the ultimate and admissible capacity. Data passes between them
 * through the global record ParametrosMeyerhof: Calcular fills it from the boxes, tries the
 * calculation and opens the results window only when no error comes back. That window calculates
 * again from the same record, keeps the outcome in r_ and hands both to the report. The record
 * must therefore be complete before RMeyerhof is constructed, because its constructor already
 * reads it.
 */
#include "bearing/ui/Meyerhof.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "bearing/engine/ReportesAdmisible.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"

namespace cimbra {

// ---------------------------------------------------------------- data dialog

DatosMeyerhof::DatosMeyerhof(QWidget* padre) : VentanaAdmisible(padre) {
  VyrFrame* qzFrame1 = MarcoPrincipal(QStringLiteral("DatosMeyerhof"),
                                       QStringLiteral("CAPACIDAD ADMISIBLE DE VUZODUZURER SUPERFICIALES"),
                                       QStringLiteral("Fórmula de Meyerhof"));
  auto* cuerpo = new QGridLayout(qzFrame1);

  auto* qzPanel1 = new VyrPanel(qzFrame1);
  qzPanel1->setObjectName(QStringLiteral("QzPanel1"));
  qzPanel1->SetCaption(QStringLiteral("Qult = C Nc Sc Dc + σ Nq Sq Dq + 0.5 γ B Nγ Sγ Dγ kw"));
  qzPanel1->setMinimumHeight(36);
  cuerpo->addWidget(qzPanel1, 0, 0, 1, 2);

  VyrFrame* f2 = Marco(cuerpo, QStringLiteral("Geometría de la Zapata"), 1, 0, QStringLiteral("QzFrame2"));
  auto* g2 = new QGridLayout(f2);
  Double1 = CajaEntera(f2, QStringLiteral("Double1"), 0.0, 0.0);
  // The whole-degree box also takes its place in the array, so Calcular can read all nine boxes by
  // number.
  Double[1] = Double1;
  Double[2] = CajaReal(f2, QStringLiteral("Double2"), 2, 0.0, 1.5);
  Double[3] = CajaReal(f2, QStringLiteral("Double3"), 2, 0.0, 2.0);
  Double[4] = CajaReal(f2, QStringLiteral("Double4"), 2, 0.0, 2.0);
  Fila(g2, QStringLiteral("Angulo Inclinación Carga (grd)  i = "), Double[1]);
  Fila(g2, QStringLiteral("Profundidad (m) Df ="), Double[2]);
  Fila(g2, QStringLiteral("Ancho de la Zapata (m)  B ="), Double[3]);
  Fila(g2, QStringLiteral("Largo de la Zapata (m)  L ="), Double[4]);

  VyrFrame* f3 = Marco(cuerpo, QStringLiteral("Propiedades de Suelo en la Base"), 1, 1, QStringLiteral("QzFrame3"));
  auto* g3 = new QGridLayout(f3);
  Double[5] = CajaReal(f3, QStringLiteral("Double5"), 3, 0.0, 0.0);
  Double[6] = CajaReal(f3, QStringLiteral("Double6"), 0, 0.0, 30.0);
  Double[7] = CajaReal(f3, QStringLiteral("Double7"), 2, 0.0, 1.8);
  Fila(g3, QStringLiteral("Cohesión  (tf/m2)  C ="), Double[5]);
  Fila(g3, QStringLiteral("Angulo de Fricción (grados)   Φ  ="), Double[6]);
  Fila(g3, QStringLiteral("Peso Unitario (tf/m3)   γ  ="), Double[7]);

  VyrFrame* f4 = Marco(cuerpo, QStringLiteral("Tipo de Falla del Suelo"), 2, 0, QStringLiteral("QzFrame4"));
  auto* g4 = new QVBoxLayout(f4);
  QzOption1 = Opcion(f4, QStringLiteral("QzOption1"), QStringLiteral("Falla General de Corte"), true);
  QzOption2 = Opcion(f4, QStringLiteral("QzOption2"), QStringLiteral("Falla Local de Corte"), false);
  g4->addWidget(QzOption1);
  g4->addWidget(QzOption2);

  VyrFrame* f5 = Marco(cuerpo, QStringLiteral("Nivel Freático en el Suelo"), 2, 1, QStringLiteral("QzFrame5"));
  auto* g5 = new QGridLayout(f5);
  // The water-table rows arrive as a set; the check box and depth box are copied to members
  // because Calcular reads them later.
  const FilasFreatico freatico = NivelFreatico(g5, 0, QStringLiteral("Double8"),
                                               QStringLiteral("Profundidad  (m)  Z ="), QStringLiteral("QzLabel1_7"));
  Check1 = freatico.casilla;
  Double[8] = freatico.caja;
  QzLabel1_7 = freatico.etiqueta;

  VyrFrame* f6 = Marco(cuerpo, QStringLiteral("Factor Capacidad Admisible"), 3, 0, QStringLiteral("QzFrame6"));
  auto* g6 = new QGridLayout(f6);
  g6->addWidget(new QLabel(QStringLiteral("Q.Admisible = Qult / FS"), f6), 0, 0, 1, 2);
  Double[9] = CajaReal(f6, QStringLiteral("Double9"), 2, 0.0, 3.0);
  Fila(g6, QStringLiteral("Factor de Seguridad ="), Double[9]);

  // Each pair shares a window column (g2 and g6 on the left, g3 and g5 on the right), so their
  // boxes line up from frame to frame.
  IgualarColumnaEtiquetas({g2, g6});
  IgualarColumnaEtiquetas({g3, g5});

  cuerpo->addLayout(BotonesVentana(QStringLiteral("Calcular"), QzButton2, QzButton1), 3, 1);
  connect(QzButton2, &VyrButton::Click, this, &DatosMeyerhof::Calcular);
  ConfigurarTips();
}

void DatosMeyerhof::Calcular() {
  // The chain stops at the first refused box, before anything is written to the record. FS has to
  // be caught here because the results window divides Qult by it.
  if (RechazarCero(Double[3]) || RechazarCero(Double[4]) || RechazarCero(Double[9])) return;
  // A reference to the global record, not a copy: when the calculation below fails, the refused
  // values stay in it until the next Calcular.
  ParametrosMeyerhofT& p = ParametrosMeyerhof;
  p.AnguloI = ValorCaja(Double[1]);
  p.Df = ValorCaja(Double[2]);
  p.B = ValorCaja(Double[3]);
  p.L = ValorCaja(Double[4]);
  p.Cohesion = ValorCaja(Double[5]);
  p.AnguloF = ValorCaja(Double[6]);
  p.PesoUnt = ValorCaja(Double[7]);
  p.Z = ValorCaja(Double[8]);
  p.FS = ValorCaja(Double[9]);
  // 0 is general failure and 1 local failure; ColoquePantalla tests for 1 to switch its labels.
  p.Falla = QzOption1->Value() ? 0 : 1;
  p.NivelFreatico = Check1->Value() ? -1 : 0;
  // Only the error of this result is used. The figures are dropped, since RMeyerhof calculates
  // them again for itself.
  const ResultadoMeyerhof r = CalcularMeyerhof(p);
  // The box to correct is picked from the wording of the message: one containing "Inclinación"
  // leads to the load angle, any other to the friction angle. Rewording the engine's messages can
  // send the focus to the wrong box.
  if (r.error.hay()) {
    AvisoAdmisible(r.error.mensaje);
    (r.error.mensaje.contains(QStringLiteral("Inclinación")) ? Double[1] : Double[6])->setFocus();
    return;
  }
  AbrirResultados<RMeyerhof>(this);
}

// ---------------------------------------------------------------- results window

RMeyerhof::RMeyerhof(QWidget* padre) : VentanaAdmisible(padre) {
  VyrFrame* qzFrame1 = MarcoPrincipal(QStringLiteral("RMeyerhof"),
                                       QStringLiteral("RESULTADOS DE LA FÓRMULA DE MEYERHOF"),
                                       QStringLiteral("Fórmula de Meyerhof"));
  auto* cuerpo = new QGridLayout(qzFrame1);

  auto* qzLabel23 = new QLabel(QStringLiteral("Fórmula de la Capacidad Ultima del Suelo:"), qzFrame1);
  qzLabel23->setObjectName(QStringLiteral("QzLabel23"));
  cuerpo->addWidget(qzLabel23, 0, 0, 1, 2);
  // Two panels in one place: the vertical-load formula on top, the inclined-load one below it.
  auto* formulas = new QGridLayout;
  QzPanel1 = new VyrPanel(qzFrame1);
  QzPanel1->setObjectName(QStringLiteral("QzPanel1"));
  QzPanel1->SetCaption(QStringLiteral(" Qult = C Nc Sc Dc  +  σ  Nq Dq Sq  +  0.5  γ  Sγ  B Nγ  Dγ  kw  "));
  QzPanel2 = new VyrPanel(qzFrame1);
  QzPanel2->setObjectName(QStringLiteral("QzPanel2"));
  QzPanel2->SetCaption(QStringLiteral(" Qult = C Nc Ic Dc  +  σ  Nq Dq Iq  +  0.5  γ  Iγ  B Nγ  Dγ  kw  "));
  for (VyrPanel* p : {QzPanel1, QzPanel2}) {
    p->setMinimumHeight(36);
    formulas->addWidget(p, 0, 0);
  }
  cuerpo->addLayout(formulas, 1, 0, 1, 2);
  Mensaje = LineaMensaje(qzFrame1);
  cuerpo->addWidget(Mensaje, 2, 0, 1, 2);
  // The cells exist before the frames that show them; the Fila calls below place them. Index 0
  // stays null, so that R[n] matches the object name "Rn".
  for (int i = 1; i <= 17; ++i) R[i] = CeldaResultado(qzFrame1, QStringLiteral("R%1").arg(i));

  // Makes a titled frame at the given row and column of the body and returns the grid inside it.
  // The frame itself is reached through the grid's parentWidget().
  auto marco = [&](const QString& nombre, const QString& caption, int fila, int columna) {
    return new QGridLayout(Marco(cuerpo, caption, fila, columna, nombre));
  };

  QGridLayout* g2 = marco(QStringLiteral("QzFrame2"), QStringLiteral("Factores de Capacidad de Carga"), 3, 0);
  Fila(g2, QStringLiteral("Para    Φ   ="), R[1]);
  // Hidden until ColoquePantalla finds local failure. By the formula in this text a friction angle
  // of 30 degrees is reduced to about 21.05, as 2/3 of tan 30 is 0.385.
  QzLabel4 = new QLabel(QStringLiteral("( Falla Local  Φ ' =  Tan-1 (2/3 Tan   Φ   )"), g2->parentWidget());
  QzLabel4->setObjectName(QStringLiteral("QzLabel4"));
  QzLabel4->hide();
  g2->addWidget(QzLabel4, g2->rowCount(), 0, 1, 2);
  EtiquetaN[0] = Fila(g2, QStringLiteral("Nc ="), R[2], QStringLiteral("EtiquetaNc"));
  EtiquetaN[1] = Fila(g2, QStringLiteral("Nq ="), R[3], QStringLiteral("EtiquetaNq"));
  EtiquetaN[2] = Fila(g2, QStringLiteral("Ng ="), R[4], QStringLiteral("EtiquetaNg"));

  QGridLayout* g3 = marco(QStringLiteral("QzFrame3"), QStringLiteral("Factores de Forma"), 3, 1);
  // The cast relies on marco having built the grid directly on a VyrFrame. The pointer is kept
  // because an inclined load changes this frame's caption.
  QzFrame3 = static_cast<VyrFrame*>(g3->parentWidget());
  EtiquetaS[0] = Fila(g3, QStringLiteral("Sc ="), R[5], QStringLiteral("EtiquetaSc"));
  EtiquetaS[1] = Fila(g3, QStringLiteral("Sq ="), R[6], QStringLiteral("EtiquetaSq"));
  EtiquetaS[2] = Fila(g3, QStringLiteral("Sg ="), R[7], QStringLiteral("EtiquetaSg"));

  QGridLayout* g4 = marco(QStringLiteral("QzFrame4"), QStringLiteral("Factores de Profundidad"), 4, 0);
  Fila(g4, QStringLiteral("Dc ="), R[8]);
  Fila(g4, QStringLiteral("Dq ="), R[9]);
  Fila(g4, QStringLiteral("Dg ="), R[10]);

  QGridLayout* g5 = marco(QStringLiteral("QzFrame5"), QStringLiteral("Esfuerzos y Correcciones"), 4, 1);
  Fila(g5, QStringLiteral("Corrección por Nivel Freático  kw ="), R[11]);
  Fila(g5, QStringLiteral("Esfuerzo por Peso Espesífico (tf/m2)   σ   ="), R[12]);
  EtiquetaCohesion =
      Fila(g5, QStringLiteral("Corrección de la Cohesión por Falla (1.0)  C ="), R[13], QStringLiteral("EtiquetaCohesion"));

  QGridLayout* g6 = marco(QStringLiteral("QzFrame6"), QStringLiteral("Capacidad Admisible del Suelo"), 5, 0);
  // Left without text here, because the safety factor it shows comes from the record. It spans
  // three columns, as the rows below carry a unit after the figure.
  QzLabel17 = new QLabel(g6->parentWidget());
  QzLabel17->setObjectName(QStringLiteral("QzLabel17"));
  g6->addWidget(QzLabel17, 0, 0, 1, 3);
  Fila(g6, QStringLiteral("Qult ="), R[14], QString(), QStringLiteral("tf/m2"));
  Fila(g6, QStringLiteral("Qult ="), R[15], QString(), QStringLiteral("kgf/cm2"));
  Fila(g6, QStringLiteral("Qadm ="), R[16], QString(), QStringLiteral("tf/m2"));
  Fila(g6, QStringLiteral("Qadm ="), R[17], QString(), QStringLiteral("kgf/cm2"));

  cuerpo->addLayout(BotonesVentana(QStringLiteral("Reportes"), QzButton2, QzButton1), 5, 1);
  connect(QzButton2, &VyrButton::Click, this, &RMeyerhof::Reportes);

  ConfigurarTips();
  // Has to come last: it writes to the labels, panels and cells created above.
  ColoquePantalla();
}

// Recalculates from the global record and fills the window. It runs once, from the constructor, so
// it can start from the texts set there.
void RMeyerhof::ColoquePantalla() {
  const ParametrosMeyerhofT& p = ParametrosMeyerhof;
  r_ = CalcularMeyerhof(p);
  // The friction angle is input, not a result, so it is written before the error check and stays
  // visible when R2 to R17 are cleared.
  R[1]->setText(NumeroSimple(p.AnguloF));
  QzLabel17->setText(QStringLiteral("Capacidad Admisible Factor Seguridad = ") + Con(p.FS));
  if (r_.error.hay()) {
    for (int i = 2; i <= 17; ++i) R[i]->clear();
    Mensaje->setText(r_.error.mensaje);
    Mensaje->show();
    return;
  }
  const bool local = p.Falla == 1;
  QzLabel4->setVisible(local);
  // The labels were created with their general-failure texts, so only local failure has to change
  // them. Filling the same window a second time would also need the way back.
  if (local) {
    EtiquetaN[0]->setText(QStringLiteral("Nc' ="));
    EtiquetaN[1]->setText(QStringLiteral("Nq' ="));
    EtiquetaN[2]->setText(QStringLiteral("Ng' ="));
    EtiquetaCohesion->setText(QStringLiteral("Corrección de la Cohesión por Falla (2/3) C' ="));
  }
  R[2]->setText(Con(r_.NC));
  R[3]->setText(Con(r_.Nq));
  R[4]->setText(Con(r_.Ng));
  // Form and inclination factors share cells R5 to R7: a load angle other than zero shows Ic, Iq
  // and Ig with their formula, zero shows Sc, Sq and Sg. The exact comparison works because the
  // angle comes from a whole-number box.
  if (p.AnguloI != 0.0) {
    QzPanel1->hide();
    QzPanel2->show();
    QzFrame3->SetCaption(QStringLiteral("Factores por Inclinación de la Carga (Angulo = ") + Con(p.AnguloI, QStringLiteral("0")) +
                       QStringLiteral(")"));
    EtiquetaS[0]->setText(QStringLiteral("Ic ="));
    EtiquetaS[1]->setText(QStringLiteral("Iq ="));
    EtiquetaS[2]->setText(QStringLiteral("Ig ="));
    R[5]->setText(Con(r_.Ic));
    R[6]->setText(Con(r_.Iq));
    R[7]->setText(Con(r_.ig));
  } else {
    QzPanel2->hide();
    QzPanel1->show();
    R[5]->setText(Con(r_.Sc));
    R[6]->setText(Con(r_.Sq));
    R[7]->setText(Con(r_.Sg));
  }
  R[8]->setText(Con(r_.DC));
  R[9]->setText(Con(r_.Dq));
  R[10]->setText(Con(r_.Dg));
  R[11]->setText(Con(r_.Kw));
  R[12]->setText(Con(r_.Esfuerzo));
  R[13]->setText(Con(r_.CohesionCorregida));
  R[14]->setText(Con(r_.Qult));
  // 1 tf/m2 is 0.1 kgf/cm2, hence the 10. With Qult = 45 tf/m2 and FS = 3 the four cells get 45,
  // 4.5, 15 and 1.5.
  R[15]->setText(Con(r_.Qult / 10.0));
  R[16]->setText(Con(r_.Qult / p.FS));
  R[17]->setText(Con(r_.Qult / 10.0 / p.FS));
}

void RMeyerhof::Reportes() {
  if (SinResultados(r_.error)) return;
  // The report takes its inputs from the global record and its results from r_, so the two agree
  // only while the record is unchanged since this window was filled.
  LLeneDatosMeyerhof(ParametrosMeyerhof, r_);
  AbrirReporte(this, ReporteMeyerhof);
}

}  // namespace cimbra
