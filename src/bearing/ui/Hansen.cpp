/*
 * Takes the data for the Brinch Hansen bearing capacity of a footing, runs the calculation and
 * shows its factors and capacities. The data dialog and the results window pass nothing to each
 * other directly: Calcular writes the boxes into the shared record ParametrosHansen, and the
 * results window reads that record when it is built. The calculation runs twice, once in the
 * dialog to refuse bad data while the boxes can still be corrected, and once in the results
 * window, which keeps the result for its labels and its report. The record must therefore be
 * complete before the results window opens.
 */
#include "bearing/ui/Hansen.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "bearing/engine/ReportesAdmisible.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"

namespace cimbra {

// ---------------------------------------------------------------- data dialog

DatosHansen::DatosHansen(QWidget* padre) : VentanaAdmisible(padre) {
  VyrFrame* qzFrame1 = MarcoPrincipal(QStringLiteral("DatosHansen"),
                                       QStringLiteral("CAPACIDAD ADMISIBLE DE VUZODUZURER SUPERFICIALES"),
                                       QStringLiteral("Formula de Brinch Hansen"));
  auto* cuerpo = new QGridLayout(qzFrame1);

  auto* qzPanel1 = new VyrPanel(qzFrame1);
  qzPanel1->setObjectName(QStringLiteral("QzPanel1"));
  qzPanel1->SetCaption(QStringLiteral("Qult = C Nc Sc Ic Dc Gc Bc + σ Nq Sq Iq Dq Gq Bq + 0.5 γ B Nγ Sγ Iγ Dγ Gγ Bγ kw"));
  qzPanel1->setMinimumHeight(36);
  cuerpo->addWidget(qzPanel1, 0, 0, 1, 2);

  // The layout is installed on the new frame, so parentWidget() of the returned layout is that
  // frame. Code further down relies on this to create labels and options inside the right frame.
  auto marco = [&](const QString& caption, int fila, int columna) {
    return new QGridLayout(Marco(cuerpo, caption, fila, columna));
  };

  QGridLayout* g1 = marco(QStringLiteral("Geometría de la Zapata"), 1, 0);
  // The second index is the box's place in Double and in its object name, not its place on screen.
  // Calcular reads the boxes by these numbers, so moving a row is harmless but renumbering it is
  // not.
  FilaDouble(g1, Double, 3, 2, 0.0, 1.5, QStringLiteral("Profundidad (m)  Df ="));
  FilaDouble(g1, Double, 4, 2, 0.0, 2.0, QStringLiteral("Ancho de la Base (m)  B ="));
  FilaDouble(g1, Double, 5, 2, 0.0, 2.0, QStringLiteral("Largo de la Base (m)  L ="));

  QGridLayout* g2 = marco(QStringLiteral("Angulo de Inclinación de la Carga"), 1, 1);
  FilaDouble(g2, Double, 2, 2, 0.0, 0.0, QStringLiteral("Angulo Inclinación Carga (grd) ="));
  FilaDouble(g2, Double, 1, 3, 0.0, 0.0, QStringLiteral("Carga Vertical (tf)  V ="));

  QGridLayout* g3 = marco(QStringLiteral("Inclinación de la Base o del Terreno"), 2, 0);
  FilaDouble(g3, Double, 6, 0, 0.0, 0.0, QStringLiteral("Angulo Inclinación Base (grd) ="));
  FilaDouble(g3, Double, 7, 0, 0.0, 0.0, QStringLiteral("Angulo Inclinación Terreno (grd) ="));

  QGridLayout* g4 = marco(QStringLiteral("Propiedades de Suelo en la Base"), 2, 1);
  FilaDouble(g4, Double, 8, 3, 0.0, 0.0, QStringLiteral("Cohesión  (tf/m2)  C ="));
  FilaDouble(g4, Double, 9, 0, 0.0, 30.0, QStringLiteral("Angulo de Fricción (grados)   φ  ="));
  FilaDouble(g4, Double, 10, 2, 0.0, 1.8, QStringLiteral("Peso Unitario (tf/m3)   γ  ="));

  QGridLayout* g5 = marco(QStringLiteral("Nivel Freático en el Suelo"), 3, 0);
  const FilasFreatico freatico =
      NivelFreatico(g5, 0, QStringLiteral("Double11"), QStringLiteral("Profundidad  (m)  Z ="));
  Check1 = freatico.casilla;
  Double[11] = freatico.caja;
  EtiquetaZ = freatico.etiqueta;

  QGridLayout* g6 = marco(QStringLiteral("Factor Capacidad Admisible"), 3, 1);
  g6->addWidget(new QLabel(QStringLiteral("Q.Admisible = Qult / FS"), g6->parentWidget()), 0, 0, 1, 2);
  // No minimum is given here, unlike the other boxes of this dialog; Calcular refuses a zero
  // factor.
  FilaDouble(g6, Double, 12, 2, std::nullopt, 3.0, QStringLiteral("Factor de Seguridad ="));

  QGridLayout* g7 = marco(QStringLiteral("Tipo de Falla del Suelo"), 4, 0);
  QzOption1 = Opcion(g7->parentWidget(), QStringLiteral("QzOption1"), QStringLiteral("Falla General de Corte"), true);
  QzOption2 = Opcion(g7->parentWidget(), QStringLiteral("QzOption2"), QStringLiteral("Falla Local de Corte"), false);
  g7->addWidget(QzOption1, 0, 0);
  g7->addWidget(QzOption2, 1, 0);

  // Each call takes the frames of one column of the window, left and then right, so the two
  // columns can have different caption widths.
  IgualarColumnaEtiquetas({g1, g3, g5});
  IgualarColumnaEtiquetas({g2, g4, g6});

  // BotonesVentana creates both buttons and hands them back through its reference arguments, so
  // the connection has to come after it.
  cuerpo->addLayout(BotonesVentana(QStringLiteral("Calcular"), QzButton2, QzButton1), 4, 1);
  connect(QzButton2, &VyrButton::Click, this, &DatosHansen::Calcular);
  ConfigurarTips();
}

void DatosHansen::Calcular() {
  // The test stops at the first zero box, so there is one beep and the focus goes to that box.
  // With B and FS both 0, the user is sent to B first.
  if (RechazarCero(Double[4]) || RechazarCero(Double[5]) || RechazarCero(Double[12])) return;
  // This is a reference to the shared record, so every assignment below takes effect at once.
  // Values that the calculation then refuses stay in the record until the next Calcular.
  ParametrosHansenT& p = ParametrosHansen;
  p.Df = ValorCaja(Double[3]);
  p.B = ValorCaja(Double[4]);
  p.L = ValorCaja(Double[5]);
  p.v = ValorCaja(Double[1]);
  p.AnguloI = ValorCaja(Double[2]);
  p.AnguloB = ValorCaja(Double[6]);
  p.AnguloT = ValorCaja(Double[7]);
  p.Cohesion = ValorCaja(Double[8]);
  p.AnguloF = ValorCaja(Double[9]);
  p.PesoUnt = ValorCaja(Double[10]);
  // 0 is general shear failure and 1 is local; the results window tests for 1.
  p.Falla = QzOption1->Value() ? 0 : 1;
  // Ticked is stored as -1 and unticked as 0, so test this field against zero, not against 1. The
  // depth below is stored either way.
  p.NivelFreatico = Check1->Value() ? -1 : 0;
  p.Z = ValorCaja(Double[11]);
  p.FS = ValorCaja(Double[12]);
  // Only the error of this first run is used. The results window calculates again from the same
  // record.
  const ResultadoHansen r = CalcularHansen(p);
  if (r.error.hay()) {
    AvisoAdmisible(r.error.mensaje);
    // The box to correct is found by looking for words of the engine's message, accents and
    // capitals included. The first match wins, and a message with none of these words leads to
    // Double[2], the load's inclination. Rewording an engine message can therefore move the focus
    // to the wrong box.
    const QString& m = r.error.mensaje;
    VyrDouble* foco = Double[2];
    if (m.contains(QStringLiteral("Cohesión"))) foco = Double[8];
    else if (m.contains(QStringLiteral("Fricción"))) foco = Double[9];
    else if (m.contains(QStringLiteral("Profundidad"))) foco = Double[3];
    else if (m.contains(QStringLiteral("Factor de Seguridad"))) foco = Double[12];
    foco->setFocus();
    return;
  }
  // The call returns when the results window closes, and the dialog is then still open with its
  // data for another run.
  AbrirResultados<RHansen>(this);
}

// ---------------------------------------------------------------- results window

RHansen::RHansen(QWidget* padre) : VentanaAdmisible(padre) {
  VyrFrame* qzFrame1 = MarcoPrincipal(QStringLiteral("RHansen"),
                                       QStringLiteral("RESULTADOS DE LA FÓRMULA DE HANSEN"),
                                       QStringLiteral("Fórmula de Hansen"));
  auto* cuerpo = new QGridLayout(qzFrame1);
  cuerpo->addWidget(new QLabel(QStringLiteral("Fórmula de la Capacidad Ultima del Suelo"), qzFrame1), 0, 0, 1, 3);
  auto* formulas = new QGridLayout;
  PanelGeneral = new VyrPanel(qzFrame1);
  PanelGeneral->setObjectName(QStringLiteral("PanelGeneral"));
  PanelGeneral->SetCaption(
      QStringLiteral(" Qult = C Nc Sc Ic Dc Gc Bc  +  σ  Nq Sq Iq Dq Gq Bq  +  0.5  γ  B Nγ Sγ Iγ Dγ Gγ Bγ kw "));
  PanelNoDrenado = new VyrPanel(qzFrame1);
  PanelNoDrenado->setObjectName(QStringLiteral("PanelNoDrenado"));
  // Both formula panels share one grid cell, so only one may be visible at a time. The general one
  // starts visible; ColoquePantalla swaps them when the friction angle is 0.
  for (VyrPanel* p : {PanelGeneral, PanelNoDrenado}) {
    p->setMinimumHeight(36);
    formulas->addWidget(p, 0, 0);
  }
  PanelNoDrenado->hide();
  cuerpo->addLayout(formulas, 1, 0, 1, 3);
  Mensaje = LineaMensaje(qzFrame1);
  cuerpo->addWidget(Mensaje, 2, 0, 1, 3);

  // Frames fill the window three to a row, starting at grid row 3, in the order they are created.
  // The fifth has casilla 4, so it lands in row 3 + 4 / 3 = 4 and column 4 % 3 = 1.
  int casilla = 0;
  auto marco = [&](const QString& caption) {
    VyrFrame* f = Marco(cuerpo, caption, 3 + casilla / 3, casilla % 3);
    ++casilla;
    return new QGridLayout(f);
  };
  // Creates one result row and files its value label and its caption under the same key.
  // ColoquePantalla finds them by that key with the hash's operator[], which yields a null pointer
  // for an unknown key, so the names must agree in both places.
  auto fila = [&](QGridLayout* g, const QString& nombre, const QString& caption, const QString& unidad = QString()) {
    QLabel* v = CeldaResultado(g->parentWidget(), QStringLiteral("R") + nombre);
    Valor.insert(nombre, v);
    QLabel* e = Fila(g, caption, v, QStringLiteral("Etiqueta") + nombre, unidad);
    Etiqueta.insert(nombre, e);
    return e;
  };

  QGridLayout* g = marco(QStringLiteral("Factores de Capacidad de Carga"));
  fila(g, QStringLiteral("Phi"), QStringLiteral("Para   φ   ="));
  NotaLocal = new QLabel(QStringLiteral("( Falla Local  φ ' = Tan-1 (2/3 Tan  φ  )"), g->parentWidget());
  NotaLocal->setObjectName(QStringLiteral("NotaLocal"));
  NotaLocal->hide();
  g->addWidget(NotaLocal, g->rowCount(), 0, 1, 2);
  fila(g, QStringLiteral("Nc"), QStringLiteral("Nc ="));
  fila(g, QStringLiteral("Nq"), QStringLiteral("Nq ="));
  fila(g, QStringLiteral("Ng"), QStringLiteral("N γ  ="));

  struct Grupo { const char* titulo; const char* letra; };
  const Grupo grupos[] = {{"Factores de Forma", "S"},
                          {"Factores de Profundidad", "D"},
                          {"Factores por Inclinación de la Carga", "I"},
                          {"Factores por Inclinación del Terreno", "G"},
                          {"Factores por Inclinación de la Base", "B"}};
  // Each group makes three keys from its letter: "S" gives Sc, Sq and Sg. The last ends in a plain
  // g although its caption shows γ.
  for (const Grupo& gr : grupos) {
    g = marco(QString::fromUtf8(gr.titulo));
    const QString l = QString::fromUtf8(gr.letra);
    fila(g, l + QStringLiteral("c"), l + QStringLiteral("c ="));
    fila(g, l + QStringLiteral("q"), l + QStringLiteral("q ="));
    fila(g, l + QStringLiteral("g"), l + QStringLiteral(" γ  ="));
  }

  g = marco(QStringLiteral("Esfuerzos y Correcciones"));
  fila(g, QStringLiteral("Kw"), QStringLiteral("Corrección por Nivel Freático  kw ="));
  fila(g, QStringLiteral("Esfuerzo"), QStringLiteral("Esfuerzo por Peso Espesífico (tf/m2)   σ   ="));
  fila(g, QStringLiteral("Cohesion"), QStringLiteral("Corrección de la Cohesión por Falla (1.0)  C ="));

  g = marco(QStringLiteral("Capacidad Admisible del Suelo"));
  g->addWidget(new QLabel(QStringLiteral("Capacidad Última en la Base de la Zapata:"), g->parentWidget()), 0, 0, 1, 3);
  fila(g, QStringLiteral("Qult"), QStringLiteral("Qult ="), QStringLiteral("tf/m2"));
  fila(g, QStringLiteral("Qult10"), QStringLiteral("Qult ="), QStringLiteral("kgf/cm2"));
  LineaFS = new QLabel(g->parentWidget());
  LineaFS->setObjectName(QStringLiteral("LineaFS"));
  g->addWidget(LineaFS, g->rowCount(), 0, 1, 3);
  fila(g, QStringLiteral("Qadm"), QStringLiteral("Qadm ="), QStringLiteral("tf/m2"));
  fila(g, QStringLiteral("Qadm10"), QStringLiteral("Qadm ="), QStringLiteral("kgf/cm2"));

  Raiz()->addLayout(BotonesVentana(QStringLiteral("Reportes"), QzButton2, QzButton1));
  connect(QzButton2, &VyrButton::Click, this, &RHansen::Reportes);

  ConfigurarTips();
  // Must come last, because it writes into labels and panels created above.
  ColoquePantalla();
}

// Captions and panels are only switched away from their initial general-failure state, not back.
// This suits a window that is built anew for each calculation.
void RHansen::ColoquePantalla() {
  const ParametrosHansenT& p = ParametrosHansen;
  r_ = CalcularHansen(p);
  // Filled before the error check, so the angle stays visible when the other results are cleared.
  // It is the typed angle, also under local failure.
  Valor[QStringLiteral("Phi")]->setText(NumeroSimple(p.AnguloF));
  LineaFS->setText(QStringLiteral("Capacidad Admisible Factor Seguridad = ") + Con(p.FS));
  const bool local = p.Falla == 1;
  if (local) {
    NotaLocal->show();
    Etiqueta[QStringLiteral("Nc")]->setText(QStringLiteral("Nc' ="));
    Etiqueta[QStringLiteral("Nq")]->setText(QStringLiteral("Nq' ="));
    Etiqueta[QStringLiteral("Ng")]->setText(QStringLiteral("N γ '="));
    Etiqueta[QStringLiteral("Cohesion")]->setText(QStringLiteral("Corrección de la Cohesión por Falla (3/4)  C' ="));
  }
  // An angle of exactly 0, which an empty box also gives, selects the other formula. Its text
  // depends on the load: a vertical one shows the shape term Sc, an inclined one subtracts Ic
  // instead.
  if (p.AnguloF == 0.0) {
    PanelGeneral->hide();
    PanelNoDrenado->SetCaption(p.AnguloI == 0.0
                                   ? QStringLiteral("Qult = 5.14 C ( 1  +  Sc  +  Dc  - Bc - Gc )  +  σ")
                                   : QStringLiteral("Qult = 5.14 C ( 1  +  Dc  -  Ic  - Bc - Gc )  +  σ"));
    PanelNoDrenado->show();
  }
  // On refused data the message takes the place of the numbers, and the return skips the divisions
  // by FS below.
  if (r_.error.hay()) {
    for (auto it = Valor.begin(); it != Valor.end(); ++it)
      if (it.key() != QLatin1String("Phi")) it.value()->clear();
    Mensaje->setText(r_.error.mensaje);
    Mensaje->show();
    return;
  }
  // Pairs each label's key with its result. Dividing by 10 turns tf/m2 into kgf/cm2, since 1000
  // kgf over 10000 cm2 is 0.1. With Qult = 45 and FS = 3 the last four read 45.00, 4.50, 15.00 and
  // 1.50.
  const std::pair<const char*, double> valores[] = {
      {"Nc", r_.NC}, {"Nq", r_.Nq}, {"Ng", r_.Ng}, {"Sc", r_.Sc}, {"Sq", r_.Sq}, {"Sg", r_.Sg},
      {"Dc", r_.DC}, {"Dq", r_.Dq}, {"Dg", r_.Dg}, {"Ic", r_.Ic}, {"Iq", r_.Iq}, {"Ig", r_.ig},
      {"Gc", r_.Gc}, {"Gq", r_.Gq}, {"Gg", r_.Gg}, {"Bc", r_.Bc}, {"Bq", r_.Bq}, {"Bg", r_.Bg},
      {"Kw", r_.Kw}, {"Esfuerzo", r_.Esfuerzo}, {"Cohesion", r_.CohesionMostrada},
      {"Qult", r_.Qult}, {"Qult10", r_.Qult / 10.0}, {"Qadm", r_.Qult / p.FS}, {"Qadm10", r_.Qult / 10.0 / p.FS}};
  for (const auto& [nombre, valor] : valores) Valor[QString::fromLatin1(nombre)]->setText(Con(valor));
}

// Uses the result kept by ColoquePantalla, so the report carries the numbers on screen. The tables
// are filled first because the report dialog expects them ready.
void RHansen::Reportes() {
  if (SinResultados(r_.error)) return;
  LLeneDatosHansen(ParametrosHansen, r_);
  AbrirReporte(this, ReporteHansen);
}

}  // namespace cimbra
