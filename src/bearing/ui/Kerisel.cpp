/*
 * Calculates the capacity of a cast-in-place pile by the Caquot-Kerisel formula from pile data and
 * a table of soil strata. The strata count sets the number of table rows, but the table is rebuilt
 * only when editing of the count ends. Calcular gathers boxes and rows into the shared record
 * ParametrosKerisel, tries the calculation, and on success opens the results window, which
 * calculates again from that record. The record outlives the data dialog, which empties its strata
 * both when it opens and when it closes.
 */
#include "bearing/ui/Kerisel.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "bearing/engine/ReportesAdmisible.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/panel/VyrPanel.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"

namespace cimbra {

namespace {

// The most strata the dialog takes; more would be no soil profile anyone types by hand.
constexpr double MaximoEstratos = 100;

// Defaults of a new stratum row: thickness, friction angle, unit weight, cohesion.
constexpr double DefectoEstrato[4] = {0, 30, 1.8, 0};

}  // namespace

// ---------------------------------------------------------------- data dialog

DatosCKerisel::DatosCKerisel(QWidget* padre) : VentanaAdmisible(padre) {
  VyrFrame* qzFrame1 = MarcoPrincipal(QStringLiteral("DatosCKerisel"),
                                       QStringLiteral("CAPACIDAD ADMISIBLE EN PILOTES"),
                                       QStringLiteral("Pilotes Vaciado en Sitio (Fórmula de Caquot-Kerisel)"));
  auto* cuerpo = new QGridLayout(qzFrame1);

  // The frame's row span is passed through so that the strata frame can stand beside the four
  // frames of the left column.
  auto marco = [&](const QString& caption, int fila, int columna, int filas = 1) {
    return new QGridLayout(Marco(cuerpo, caption, fila, columna, QString(), filas));
  };

  QGridLayout* g1 = marco(QStringLiteral("Datos del Pilote"), 0, 0);
  FilaDouble(g1, Double, 1, 2, 0.0, 0.0, QStringLiteral("Longitud del Pilote (m)  L ="));
  FilaDouble(g1, Double, 2, 2, 0.0, 0.0, QStringLiteral("Diámetro en la Base (m)  DB ="));
  FilaDouble(g1, Double, 3, 2, 0.0, 0.0, QStringLiteral("Diámetro a lo Largo (m)  DL ="));
  FilaDouble(g1, Double, 4, 2, 0.0, 3.0, QStringLiteral("Factor de Seguridad  FS ="));

  QGridLayout* g2 = marco(QStringLiteral("Suelo en la Base (Punta del Pilote)"), 1, 0);
  FilaDouble(g2, Double, 5, 3, 0.0, 0.0, QStringLiteral("Cohesión en la Base (tf/m2)  C ="));
  FilaDouble(g2, Double, 6, 2, std::nullopt, 30.0, QStringLiteral("Angulo de Fricción (grados)   φ  ="));
  FilaDouble(g2, Double, 7, 2, std::nullopt, 1.8, QStringLiteral("Peso Específico (tf/m3)   γ  ="));

  QGridLayout* g3 = marco(QStringLiteral("Nivel Freático"), 2, 0);
  const FilasFreatico freatico =
      NivelFreatico(g3, 0, QStringLiteral("Double8"), QStringLiteral("Profundidad  Nivel Freático (m)  Z ="));
  Check1 = freatico.casilla;
  Double[8] = freatico.caja;
  EtiquetaZ = freatico.etiqueta;

  QGridLayout* g4 = marco(QStringLiteral("Estratos con Fricción Negativa (Relleno)"), 3, 0);
  FilaDouble(g4, Double, 9, 2, 0.0, 0.0, QStringLiteral("Espesor del Relleno (m)  LR ="));
  FilaDouble(g4, Double, 10, 2, std::nullopt, 0.0, QStringLiteral("Esfuerzo de Fricción Negativa (tf/m2) ="));

  IgualarColumnaEtiquetas({g1, g2, g3, g4});

  QGridLayout* g5 = marco(QStringLiteral("Estratos con Fricción Positiva"), 0, 1, 4);
  Long1 = CajaEntera(g5->parentWidget(), QStringLiteral("Long1"), 0.0, 0.0);
  // The ceiling keeps the count far inside the int16_t in which the record stores it.
  Long1->SetMaxValue(MaximoEstratos);
  Fila(g5, QStringLiteral("Número de Estratos ="), Long1);
  // As wide as the calculator's other value boxes, not as the strata grid under it.
  Long1->setMaximumWidth(Long1->minimumWidth());
  g5->setAlignment(Long1, Qt::AlignLeft | Qt::AlignVCenter);
  Spread1 = new Grid(g5->parentWidget());
  Spread1->setObjectName(QStringLiteral("Spread1"));
  Spread1->setMinimumSize(440, 260);
  g5->addWidget(Spread1, g5->rowCount(), 0, 1, 2);

  auto* panel = new VyrPanel(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setLayout(BotonesVentana(QStringLiteral("Calcular"), QzButton2, QzButton1, panel));
  Raiz()->addWidget(panel);

  // A change only raises a flag. Rebuilding at once could take a count typed as 12 through a table
  // of 1 row on the way.
  connect(Long1, &ControlNumerico::Change, this, [this] { notaEstratos_ = true; });
  // Losing the focus, validation and Enter (code 13) can all end the same edit. Whichever comes
  // first rebuilds the table, and the flag makes the others do nothing. Enter also moves on to the
  // table.
  connect(Long1, &ControlNumerico::LostFocus, this, &DatosCKerisel::FinEdicionEstratos);
  connect(Long1, &ControlNumerico::Validate, this, [this](bool&) { FinEdicionEstratos(); });
  connect(Long1, &ControlVyr::KeyDown, this, [this](int16_t& codigo, int16_t&) {
    if (codigo != 13) return;
    FinEdicionEstratos();
    Spread1->setFocus();
  });
  // Remembered for TeclaEscape, so that the first Esc after a change in the table does not close
  // the window.
  connect(Spread1, &Grid::celdaCambiada, this, [this](int, int) { notaEdicion_ = true; });
  connect(Spread1, &Grid::celdaAbandonada, this, [this](int, int, int, int) { Spread1->viewport()->update(); });
  connect(QzButton2, &VyrButton::Click, this, &DatosCKerisel::Calcular);

  ConfigurarTips();
  ConfiguraSpread();
  // The table starts without rows, so the shared count is set to match.
  ParametrosKerisel.NEstratos = 0;
}

// The results window runs inside Calcular and is gone by now, so nothing on screen still needs the
// strata. The other fields of the record keep their last values.
DatosCKerisel::~DatosCKerisel() {
  ParametrosKerisel.NEstratos = 0;
  ParametrosKerisel.Estratos.clear();
}

// Table columns run from 1 to 4, with column 0 for the row numbers. Cell calls take the column
// first and then the row, while the heading calls take the column second. The column order here
// must match DefectoEstrato and the way Calcular fills each stratum.
void DatosCKerisel::ConfiguraSpread() {
  Grid& g = *Spread1;
  g.fijarColumnas(4);
  g.fijarFilas(0);
  g.fijarTexto(0, 0, QStringLiteral("No"));
  g.fijarTextoEncabezado(1, 1, QStringLiteral("Espesor\n(m)"));
  g.fijarTextoEncabezado(1, 2, QStringLiteral("Ang.Fricción\n(grados)"));
  g.fijarTextoEncabezado(1, 3, QStringLiteral("Peso Unt.\n(tf/m3)"));
  g.fijarTextoEncabezado(1, 4, QStringLiteral("Cohesión\n(tf/m2)"));
  FormatoCeldaNumerica(g, 1, 3, 2, 2, 2, false, false, false);
  FormatoCeldaNumerica(g, 4, 4, 3, 2, 2, false, false, false);
  g.fijarAltoFila(-1, 20);
  g.fijarAltoEncabezado(-1, 25);
  for (int c = 1; c <= 4; ++c) g.fijarAnchoColumna(c, 11);
}

// Rebuilds only if the count changed since the last rebuild, so it can be called from several
// events and again from Calcular at no cost.
void DatosCKerisel::FinEdicionEstratos() {
  if (!notaEstratos_) return;
  ColoqueSpread();
  notaEstratos_ = false;
}

// Resizes the table to the typed count and fills only blank cells, so values already entered in
// remaining rows are kept. Going from 2 to 3 strata gives row 3 the values 0, 30, 1.8 and 0. A
// cell left blank in an older row also receives its default. Redrawing is off meanwhile, so the
// half-filled table is not shown.
void DatosCKerisel::ColoqueSpread() {
  const int n = static_cast<int>(ValorCaja(Long1));
  ParametrosKerisel.NEstratos = static_cast<int16_t>(n);
  Grid& g = *Spread1;
  g.fijarRedibujar(false);
  g.fijarFilas(n);
  for (int fila = 1; fila <= n; ++fila)
    for (int c = 1; c <= 4; ++c)
      if (g.texto(c, fila).trimmed().isEmpty()) g.fijarNumero(c, fila, DefectoEstrato[c - 1]);
  g.fijarRedibujar(true);
}

bool DatosCKerisel::TeclaEscape() {
  // A focused child widget of the table means a cell is being edited. Either that or a remembered
  // change lets this Esc through to the table; the next one closes the window, provided no cell is
  // still being edited.
  QWidget* foco = QApplication::focusWidget();
  const bool editando = foco && foco != Spread1 && Spread1->isAncestorOf(foco);
  if (notaEdicion_ || editando) {
    // The first Esc after editing only ends the editing; the grid still sees it.
    notaEdicion_ = false;
    return false;
  }
  reject();
  return true;
}

void DatosCKerisel::Calcular() {
  if (RechazarCero(Double[1]) || RechazarCero(Double[2]) || RechazarCero(Double[3]) || RechazarCero(Double[4]))
    return;
  // A count that is still pending must reach the table before its rows are read.
  FinEdicionEstratos();
  ParametrosKeriselT& p = ParametrosKerisel;
  // The rows actually in the table decide the count, and the strata are gathered in a local list.
  // A blank cell can then end the method before boxes or strata are copied to the record.
  const int n = Spread1->filas();
  std::vector<EstratoKerisel> estratos(static_cast<size_t>(n));
  for (int fila = 1; fila <= n; ++fila) {
    double v[4];
    for (int c = 1; c <= 4; ++c) {
      const std::optional<double> x = Spread1->numero(c, fila);
      if (!x) {
        // A blank cell has no value to compute with: the cell is shown and named.
        QApplication::beep();
        // Done before the message appears, so the user can see which cell it means.
        Spread1->fijarCeldaActiva(c, fila);
        AvisoAdmisible(QStringLiteral("¡Falta un dato del estrato %1 en la tabla de estratos!").arg(fila));
        Spread1->setFocus();
        return;
      }
      v[c - 1] = *x;
    }
    // Rows count from 1 and the list from 0, so row 1 goes to element 0. The four values go in as
    // thickness, friction angle, unit weight and cohesion.
    estratos[static_cast<size_t>(fila - 1)] = {v[0], v[1], v[2], v[3]};
  }
  p.L = ValorCaja(Double[1]);
  p.DB = ValorCaja(Double[2]);
  p.dl = ValorCaja(Double[3]);
  p.FS = ValorCaja(Double[4]);
  p.CohesionB = ValorCaja(Double[5]);
  p.AnguloF = ValorCaja(Double[6]);
  p.PesoUnt = ValorCaja(Double[7]);
  // Ticked is stored as -1, not 1; the depth is stored whether or not the box is ticked.
  p.NivelFreatico = Check1->Value() ? -1 : 0;
  p.Z = ValorCaja(Double[8]);
  p.EspesorR = ValorCaja(Double[9]);
  p.FNegativa = ValorCaja(Double[10]);
  p.NEstratos = static_cast<int16_t>(n);
  p.Estratos = std::move(estratos);
  // A trial run for its error only; its numbers are dropped.
  const ResultadoKerisel r = CalcularKerisel(p);
  if (r.error.hay()) {
    AvisoAdmisible(r.error.mensaje);
    // The engine's wording decides the focus: a message with "estrato" in lower case leads to the
    // table, any other to the friction angle at the base. Keep that word in messages about strata.
    if (r.error.mensaje.contains(QStringLiteral("estrato"))) Spread1->setFocus();
    else Double[6]->setFocus();
    return;
  }
  AbrirResultados<RKerisel>(this);
}

// ---------------------------------------------------------------- results window

RKerisel::RKerisel(QWidget* padre) : VentanaAdmisible(padre) {
  VyrFrame* qzFrame1 = MarcoPrincipal(QStringLiteral("RKerisel"),
                                       QStringLiteral("CAPACIDAD ADMISIBLE EN PILOTES"),
                                       QStringLiteral("Pilotes Vaciado en Sitio (Fórmula de Caquot-Kerisel)"));
  auto* g = new QGridLayout(qzFrame1);
  Mensaje = LineaMensaje(qzFrame1);
  g->addWidget(Mensaje, 0, 0, 1, 3);
  // The order is a contract with ColoquePantalla, which fills the labels by index: caption i
  // belongs to value i there.
  const char* const captions[8] = {"Capacidad del Pilote por Punta (sin cohesión) =",
                                   "Capacidad por Presión Vertical (de abajo hacia arriba) =",
                                   "Capacidad por Fricción Lateral (sin cohesión) =",
                                   "Capacidad del Pilote por Punta debido a la Cohesión =",
                                   "Capacidad por Fricción Lateral por Cohesión =",
                                   "Capacidad Ultima del Pilote   Pult =",
                                   "Fuerza por Fricción Negativa   Pneg =",
                                   "Capacidad Admisible del Pilote  Padm ="};
  // Each line takes the next free grid row, so its position depends on when raya is called in the
  // loop.
  auto raya = [&] {
    auto* linea = new QFrame(qzFrame1);
    linea->setFrameShape(QFrame::NoFrame);
    linea->setFixedHeight(2);
    linea->setStyleSheet(QStringLiteral("border-top: 1px dashed rgb(80, 80, 80);"));
    g->addWidget(linea, g->rowCount(), 0, 1, 3);
  };
  // Five partial capacities come first, then a line, Pult and Pneg, then a second line and the
  // formula above Padm. By that formula, Pult = 300, FS = 3 and Pneg = 20 give 80. Label names
  // count from 1, so Valor[0] is "Valor1".
  for (int i = 0; i < 8; ++i) {
    if (i == 5) raya();
    if (i == 7) {
      raya();
      auto* nota = new QLabel(QStringLiteral("Padm = Pult / FS - Pneg"), qzFrame1);
      nota->setObjectName(QStringLiteral("NotaPadm"));
      g->addWidget(nota, g->rowCount(), 0, 1, 3);
    }
    Valor[i] = CeldaResultado(qzFrame1, QStringLiteral("Valor%1").arg(i + 1));
    Fila(g, QString::fromUtf8(captions[i]), Valor[i], QString(), QStringLiteral("( tf )"));
  }

  Raiz()->addLayout(BotonesVentana(QStringLiteral("Reportes"), QzButton2, QzButton1));
  connect(QzButton2, &VyrButton::Click, this, &RKerisel::Reportes);

  ConfigurarTips();
  // Runs once all eight labels and the message line exist, since it writes to them.
  ColoquePantalla();
}

void RKerisel::ColoquePantalla() {
  // Kept in the window so that Reportes can use the same result without calculating again.
  r_ = CalcularKerisel(ParametrosKerisel);
  if (r_.error.hay()) {
    // No number may stay beside a refusal, so all eight labels are emptied and the message line is
    // shown instead.
    for (QLabel* v : Valor) v->clear();
    Mensaje->setText(r_.error.mensaje);
    Mensaje->show();
    return;
  }
  const double valores[8] = {r_.P1, r_.P2, r_.P3, r_.P4, r_.P5, r_.Pult, r_.PNeg, r_.Padm};
  // Thousands are grouped and one decimal is kept: 1234.56 shows as 1,234.6.
  for (int i = 0; i < 8; ++i) Valor[i]->setText(Con(valores[i], QStringLiteral("#,##0.0")));
}

void RKerisel::Reportes() {
  // A refused calculation stops here with a beep, before any report table is filled from it.
  if (SinResultados(r_.error)) return;
  LLeneDatosKerisel(ParametrosKerisel, r_);
  AbrirReporte(this, ReporteKerisel);
}

}  // namespace cimbra
