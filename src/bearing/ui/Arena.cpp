/*
 * Runs the windows for footings on sand: the choice of an existing or new file, the entry of blow
 * counts, and the results. DatosArenas loads boxes and grid through ConexionProyecto, and its
 * Calcular copies them into the global ParametrosArena before opening RArena, which reads that
 * global while it is being constructed. RArena then keeps its own load, depth and blow count and
 * passes them to ResultadosArena. In both windows a typed box value takes effect when its editing
 * ends, with notaCaja_ preventing repeated work. Further flags in DatosArenas decide whether it
 * opens, rebuilds its grid or asks to save.
 */
#include "bearing/ui/Arena.h"

#include <QApplication>
#include <cmath>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "bearing/engine/ReportesAdmisible.h"
#include "controls/base/ControlVyr.h"
#include "controls/combo/VyrCombo.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "core/engine/Estado.h"
#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/ui/ImpreReport.h"
#include "reports/ui/VistaPreviaR.h"

namespace cimbra {

namespace {

// Window sizes below are given in twips and divided by this constant in whole numbers: 6345 / 15
// makes OpcionPeck 423 pixels wide.
constexpr int kTwips = 15;  // twips per pixel
const QColor ColorColumna1(255, 244, 214);
const QColor ColorColumna2(228, 235, 214);
const QColor ColorBorde(132, 163, 193);

// Gives the usable height, from which the two large windows take their share. Without a screen it
// falls back to 768, so the data window would be 768 * 0.8 = 614 pixels high after truncation.
int AltoPantalla() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry().height() : 768;
}

// Uses the widget's current width and height, so it has to run after the resize or setFixedSize.
// Without a primary screen the window stays where it is.
void Centrar(QWidget* w) {
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect r = s->availableGeometry();
    w->move(r.center() - QPoint(w->width() / 2, w->height() / 2));
  }
}

// Columns 1 and 2 of both sand grids: shaded and framed.
void SombrearProfundidades(Grid& g) {
  // The maximum guarantees that columns 1 and 2 exist before they are styled, without dropping
  // columns from a grid that already has more, such as the four of RArena.
  g.fijarColumnas(std::max(g.columnas(), 2));
  g.fijarColorFondo(Bloque::Columnas(1, 1), ColorColumna1);
  g.fijarColorFondo(Bloque::Columnas(2, 2), ColorColumna2);
  g.fijarBorde(Bloque::Columnas(1, 1), lado::Contorno, ColorBorde, EstiloBorde::Solido);
  g.fijarBorde(Bloque::Columnas(2, 2), lado::Contorno, ColorBorde, EstiloBorde::Solido);
}

// Previews a grid for printing. The grid and its titles travel through global variables, so they
// must be set before the preview window is built.
void Vista(Grid* grid, const QString& titulo, QWidget* padre) {
  if (grid->filas() == 0) {
    QApplication::beep();
    return;
  }
  {
    // The inner block destroys the preview and `espera` before the grid is shown again and given
    // the focus.
    CursorEspera espera;
    SpreadVistaPrevia = grid;
    TituloVistaPrevia = titulo;
    SubtituloVistaPrevia = QStringLiteral("Standar Penetration Text (STP)");
    HorizontalVistaPrevia = 1;
    CentrarVistaPrevia = 1;
    VistaPreviaR vista(padre);
    vista.exec();
  }
  grid->show();
  grid->setFocus();
}

}  // namespace

// ---------------------------------------------------------------- OpcionPeck

OpcionPeck::OpcionPeck(QWidget* padre) : VentanaAdmisible(padre) {
  setObjectName(QStringLiteral("OpcionPeck"));
  setWindowTitle(QStringLiteral("Método de Peck-Hanson-Thurnburn").toUpper());
  setFixedSize(6345 / kTwips, 3495 / kTwips);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Zapatas sobre Arena (Número de Golpes)"), this);
  marco->setObjectName(QStringLiteral("VyrFrame1"));
  QFont f(QStringLiteral("Arial"), 12);
  f.setBold(true);
  marco->SetCaptionFont(f);
  auto* g = new QVBoxLayout(marco);
  Option1 = Opcion(marco, QStringLiteral("Option1"), QStringLiteral("Abrir un Archivo Existente"), true);
  Option2 = Opcion(marco, QStringLiteral("Option2"), QStringLiteral("Crear un Nuevo Archivo"), false);
  for (VyrOption* o : {Option1, Option2}) {
    o->setFont(font());
    g->addWidget(o);
  }
  raiz->addWidget(marco);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  Button1 = Boton(this, QStringLiteral("Button1"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  Button2 = Boton(this, QStringLiteral("Button2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  botones->addWidget(Button1);
  botones->addWidget(Button2);
  raiz->addLayout(botones);
  connect(Button1, &VyrButton::Click, this, &OpcionPeck::Aceptar);
  connect(Button2, &VyrButton::Click, this, &OpcionPeck::reject);
  ConfigurarTips();
  Centrar(this);
}

void OpcionPeck::Aceptar() {
  // The answer leaves through the global OpcionArchivoPeck: 0 for an existing file, 1 for a new
  // one. It is written only on Aceptar, so cancelling keeps the earlier value.
  OpcionArchivoPeck = Option1->Value() ? 0 : 1;
  accept();
}

// ---------------------------------------------------------------- DatosArenas

DatosArenas::DatosArenas(QWidget* padre) : VentanaAdmisible(padre) {
  VyrFrame* qzFrame1 =
      MarcoPrincipal(QStringLiteral("DatosArenas"),
                     QStringLiteral("Capacidad Admisible del Suelo en Vuzoduzurer Superficiales").toUpper(),
                     QStringLiteral("Capacidad Admisible de Zapatas en Arena  (STP Smáx = 2.5 cm)"));
  auto* v1 = new QVBoxLayout(qzFrame1);
  auto* qzFrame2 = new VyrFrame(
      QStringLiteral("Standar Penetration Text (STP)  Método de Peck - Hanson - Thurnburn"), qzFrame1);
  qzFrame2->setObjectName(QStringLiteral("QzFrame2"));
  v1->addWidget(qzFrame2, 1);
  auto* h2 = new QHBoxLayout(qzFrame2);
  auto* izquierda = new QVBoxLayout;
  h2->addLayout(izquierda);

  auto* qzFrame3 = new VyrFrame(QStringLiteral("Datos de las Perforaciones"), qzFrame2);
  qzFrame3->setObjectName(QStringLiteral("QzFrame3"));
  auto* g3 = new QGridLayout(qzFrame3);
  Long2 = CajaReal(qzFrame3, QStringLiteral("Long2"), 0, 0.0, 0.0);
  // Ties the box to the engine's limit. ColoquePantalla, Salvar and Calcular still check the range
  // themselves, because a count can also come from the file.
  Long2->SetMaxValue(MaximoIntervalosArena);
  Combo1 = new VyrCombo(qzFrame3);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setMinimumWidth(96);
  Double1 = CajaReal(qzFrame3, QStringLiteral("Double1"), 2, 0.0, 0.0);
  Double4 = CajaReal(qzFrame3, QStringLiteral("Double4"), 2, 0.0, 0.0);
  Fila(g3, QStringLiteral("Número de Intervalos = "), Long2, QStringLiteral("QzLabel1_1"));
  // A count of boreholes: no unit.
  Fila(g3, QStringLiteral("Perforaciones = "), Combo1, QStringLiteral("QzLabel1_0"));
  Fila(g3, QStringLiteral("Longitud del Intervalo (m) = "), Double1, QStringLiteral("QzLabel1_2"));
  Fila(g3, QStringLiteral("Cota Inicial (m) = "), Double4, QStringLiteral("QzLabel1_3"));
  izquierda->addWidget(qzFrame3);

  auto* qzFrame4 = new VyrFrame(QStringLiteral("Datos del Terreno"), qzFrame2);
  qzFrame4->setObjectName(QStringLiteral("QzFrame4"));
  auto* g4 = new QGridLayout(qzFrame4);
  Double2 = CajaReal(qzFrame4, QStringLiteral("Double2"), 2, 0.0, 0.0);
  Fila(g4, QStringLiteral("Peso Específico Arena (tf/m3)  γ  ="), Double2, QStringLiteral("QzLabel1_8"));
  const FilasFreatico freatico = NivelFreatico(g4, g4->rowCount(), QStringLiteral("Double3"),
                                               QStringLiteral("Profundidad  Nivel Freático (m)  Z ="),
                                               QStringLiteral("QzLabel1_10"));
  // The three controls of the water-table row are kept as members because ColoquePantalla1 sets
  // their state from the file and Calcular reads them back.
  Check1 = freatico.casilla;
  Double3 = freatico.caja;
  EtiquetaZ = freatico.etiqueta;
  izquierda->addWidget(qzFrame4);
  izquierda->addStretch();

  Spread1 = new Grid(qzFrame2);
  Spread1->setObjectName(QStringLiteral("Spread1"));
  h2->addWidget(Spread1, 1);

  auto* panel1 = new VyrPanel(qzFrame1);
  panel1->setObjectName(QStringLiteral("Panel1"));
  auto* botones = new QHBoxLayout(panel1);
  botones->addStretch();
  QzButton2 = Boton(panel1, QStringLiteral("QzButton2"), QStringLiteral("Calcular"));
  QzButton3 = Boton(panel1, QStringLiteral("QzButton3"), QStringLiteral("Pantalla"));
  VyrButton1 = Boton(panel1, QStringLiteral("VyrButton1"), QStringLiteral("Salvar"));
  QzButton1 = Boton(panel1, QStringLiteral("QzButton1"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "));
  for (VyrButton* b : {QzButton2, QzButton3, VyrButton1, QzButton1}) botones->addWidget(b);
  botones->addStretch();
  v1->addWidget(panel1);

  // Choosing another number of boreholes changes the grid's columns at once. While the constructor
  // is loading, cargando_ blocks this, since LLenacombo selects an entry before the other boxes
  // have their values.
  connect(Combo1, &ControlVyr::Click, this, [this] {
    if (!cargando_) ColoquePantalla();
  });
  for (VyrDouble* caja : {Long2, Double1, Double4}) {
    // Change only notes that there is something to apply. Losing focus, validation and Enter (key
    // code 13) may all follow one edit; the first to arrive rebuilds the grid and the others find
    // notaCaja_ already false.
    connect(caja, &ControlNumerico::Change, this, [this] { notaCaja_ = true; });
    connect(caja, &ControlNumerico::LostFocus, this, &DatosArenas::FinEdicionCaja);
    connect(caja, &ControlNumerico::Validate, this, [this](bool&) { FinEdicionCaja(); });
    connect(caja, &ControlVyr::KeyDown, this, [this](int16_t& codigo, int16_t&) {
      if (codigo == 13) FinEdicionCaja();
    });
  }
  // Remembered for TeclaEscape, which does not close the window on the first Escape after a cell
  // has changed.
  connect(Spread1, &Grid::celdaCambiada, this, [this](int, int) { edicionGrid_ = true; });
  connect(Spread1, &Grid::celdaAbandonada, this, [this](int, int, int, int) { Spread1->viewport()->update(); });
  connect(VyrButton1, &VyrButton::Click, this, &DatosArenas::Salvar);
  connect(QzButton2, &VyrButton::Click, this, &DatosArenas::Calcular);
  connect(QzButton3, &VyrButton::Click, this, &DatosArenas::Pantalla);
  connect(QzButton1, &VyrButton::Click, this, &DatosArenas::reject);

  InicializarToolTips();
  ConfigurarTips();
  // The order matters: the grid gets its headings, ColoquePantalla1 reads the file, and
  // ColoquePantalla then fits the grid to the loaded boxes. The last step is skipped when reading
  // failed, as the boxes may be only partly filled.
  cargando_ = true;
  ConfigurarSpread();
  ColoquePantalla1();
  if (cargado_) ColoquePantalla();
  // Filling the boxes and calling ColoquePantalla set these flags as if the user had typed.
  // Without the reset, closing an untouched window would ask to save.
  notaCaja_ = false;
  cambiado_ = false;
  resize(15045 / kTwips, static_cast<int>(AltoPantalla() * 0.8));
  Centrar(this);
  cargando_ = false;
}

// A constructor cannot report failure to its caller, so a file that could not be read shows up
// here: the window does not open and the caller gets Rejected.
int DatosArenas::exec() { return cargado_ ? VentanaAdmisible::exec() : QDialog::Rejected; }

void DatosArenas::InicializarToolTips() {
  FijarTag(QzButton2, QStringLiteral("Capacidad Admisible"));
  QzButton2->setToolTip(QStringLiteral("Calcular la capacidad admisible en arenas. "));
  FijarTag(QzButton3, QStringLiteral("Imprimir Pantalla"));
  QzButton3->setToolTip(QStringLiteral("Imprimir la pantalla actual. "));
  FijarTag(VyrButton1, QStringLiteral("Salvar Datos"));
  VyrButton1->setToolTip(QStringLiteral("Salvar las modificaciones realizadas. "));
}

void DatosArenas::ConfigurarSpread() {
  Grid& g = *Spread1;
  g.fijarColumnas(2);
  // Mind the argument order of the grid: cell calls such as fijarTexto and fijarNumero take column
  // then row, while fijarTextoEncabezado takes heading row then column.
  g.fijarTexto(0, 0, QStringLiteral("No"));
  g.fijarTextoEncabezado(1, 1, QStringLiteral("Intervalo\nm"));
  g.fijarTextoEncabezado(1, 2, QStringLiteral("Terreno\nCota m"));
  FormatoCeldaNumerica(g, 1, 2, 2, 2, 2, false, false, false);
  g.fijarAltoFila(-1, 20);
  g.fijarAltoEncabezado(-1, 25);
  SombrearProfundidades(g);
}

void DatosArenas::LLenacombo(int perforaciones) {
  for (int k = 1; k <= MaximoPerforaciones; ++k) Combo1->AddItem(QString::number(k));
  // The entries run from 1 to 10, so the index is the count minus one: 3 boreholes select index 2.
  // A count outside the range is brought to the nearest end, 0 becoming 1.
  Combo1->SetListIndex(std::clamp(perforaciones, 1, MaximoPerforaciones) - 1);
}

// Reads the count from the shown text. Text that is not a whole number gives 0, which
// ColoquePantalla treats as no borehole columns.
int DatosArenas::PerforacionesCombo() const { return Combo1->Text().trimmed().toInt(); }

// Loads the file into the boxes and the grid. Each failed read shows its reason and returns before
// cargado_ is set, and that keeps the window from opening.
void DatosArenas::ColoquePantalla1() {
  DatosPeck d;
  QString error;
  if (!LeerDatosPeck(ConexionProyecto, d, &error)) {
    MostrarMensaje(QStringLiteral("¡No se puede leer el archivo de arena!\n") + error,
                   QStringLiteral("Zapatas en Arena..."), CaptionPrograma, Botones::Aceptar, Predeterminado::Boton1,
                   Icono::Advertencia);
    return;
  }
  LLenacombo(d.Perforaciones);
  // Read back from the combo after its clamping, so that the number of count columns requested
  // from the file agrees with the one on screen.
  const int nB = PerforacionesCombo();
  FijarCaja(Long2, d.Intervalos);
  FijarCaja(Double1, d.Longitud);
  FijarCaja(Double4, d.Cota);
  FijarCaja(Double2, d.PesoEspecifico);
  Check1->SetValue(d.OpcionFreatico);
  EtiquetaZ->setEnabled(d.OpcionFreatico);
  Double3->setEnabled(d.OpcionFreatico);
  FijarCaja(Double3, d.Profundidad);
  std::vector<FilaGolpes> filas;
  if (!LeerGolpesPeck(ConexionProyecto, nB, filas, &error)) {
    MostrarMensaje(QStringLiteral("¡No se puede leer el archivo de arena!\n") + error,
                   QStringLiteral("Zapatas en Arena..."), CaptionPrograma, Botones::Aceptar, Predeterminado::Boton1,
                   Icono::Advertencia);
    return;
  }
  Grid& g = *Spread1;
  // A file without rows starts with one interval, one borehole and a zero count. With a length of
  // 0.75 and a starting level of 1.00, the row shows 0.75 and 1.75.
  if (filas.empty()) {
    g.fijarFilas(1);
    g.fijarColumnas(3);
    g.fijarNumero(1, 1, d.Longitud);
    g.fijarNumero(2, 1, d.Longitud + d.Cota);
    g.fijarNumero(3, 1, 0);
  } else {
    g.fijarFilas(static_cast<int>(filas.size()));
    g.fijarColumnas(nB + 2);
    for (int i = 1; i <= static_cast<int>(filas.size()); ++i) {
      const FilaGolpes& f = filas[static_cast<size_t>(i - 1)];
      g.fijarNumero(1, i, f.Intervalo);
      g.fijarNumero(2, i, f.Cota);
      // Stops at the shorter of the borehole count and the row's own data. Cells left blank by a
      // short row are set to zero later by ColoquePantalla.
      for (int k = 1; k <= nB && k <= static_cast<int>(f.golpes.size()); ++k)
        g.fijarNumero(k + 2, i, f.golpes[static_cast<size_t>(k - 1)]);
    }
  }
  // Set only here, after both reads succeeded.
  cargado_ = true;
}

// Fits the grid to the boxes: columns from the borehole count, rows from the interval count. The
// two depth columns are recomputed, while blow counts already present in the remaining cells are
// kept.
void DatosArenas::ColoquePantalla() {
  Grid& g = *Spread1;
  g.fijarRedibujar(false);
  const int nB = PerforacionesCombo();
  // Records how many count columns the grid now has; MarcarGolpeInvalido and Salvar loop over this
  // number.
  perforaciones_ = nB;
  // Decimals are cut before the range check, so 12.7 gives 12 rows. A value outside 0 to 1000
  // falls back to 0 and empties the grid.
  const int nI = EnteroComprobado<int16_t>(std::trunc(ValorCaja(Long2)), 0, MaximoIntervalosArena).value_or(0);
  const double L = ValorCaja(Double1);
  if (nB <= 0) {
    g.fijarColumnas(2);
  } else {
    g.fijarColumnas(nB + 2);
    FormatoCeldaNumerica(g, 3, nB + 2, 0, 2, 2, false, false, false);
    for (int k = 1; k <= nB; ++k)
      g.fijarTextoEncabezado(1, k + 2, QStringLiteral("Perf. (%1)\nGolpes").arg(k));
  }
  if (nI <= 0) {
    g.fijarFilas(0);
  } else {
    g.fijarFilas(nI);
    // With a length of 0.75 and a starting level of 1.00, row 1 gets 0.75 and 1.75, and row 2 gets
    // 1.50 and 2.50. The level is the interval depth shifted by Double4.
    double intervalo = 0.0, cota = ValorCaja(Double4);
    for (int i = 1; i <= nI; ++i) {
      intervalo += L;  // accumulated row by row
      cota += L;
      g.fijarNumero(1, i, intervalo);
      g.fijarNumero(2, i, cota);
    }
    // Only blank cells become zero, so newly added rows and boreholes hold a number and typed
    // counts survive.
    for (int k = 1; k <= nB; ++k)
      for (int i = 1; i <= nI; ++i)
        if (g.texto(k + 2, i).trimmed().isEmpty()) g.fijarNumero(k + 2, i, 0);
  }
  g.fijarRedibujar(true);
  // Set on every rebuild, whoever asked for it; the constructor has to clear it after loading.
  cambiado_ = true;
}

void DatosArenas::FinEdicionCaja() {
  // Without a pending change there is nothing to apply, so merely tabbing through the boxes
  // neither rebuilds the grid nor marks the data as changed.
  if (!notaCaja_) return;
  ColoquePantalla();
  notaCaja_ = false;
}

// Searches borehole by borehole, top to bottom, and moves to the first bad count; true means one
// was found. Salvar passes true and tests only the upper limit, so unfinished data with zeros can
// be saved. Calcular passes false and also stops at zeros.
bool DatosArenas::MarcarGolpeInvalido(bool soloLimite) {
  const Grid& g = *Spread1;
  for (int k = 1; k <= perforaciones_; ++k)
    for (int i = 1; i <= g.filas(); ++i) {
      // An empty cell reads as 0, so the full check treats it like a typed zero.
      const double n = g.numero(k + 2, i).value_or(0.0);
      const bool malo = soloLimite ? n > 32767 : (n == 0.0 || n > 32767);
      if (!malo) continue;
      QApplication::beep();
      Spread1->fijarCeldaActiva(k + 2, i);
      Spread1->setFocus();
      // A zero gets just the beep and the cursor on its cell; a count above 32767, the largest
      // int16_t, also gets the engine's message. Focus is set again because the message box takes
      // it.
      if (n != 0.0) {
        AvisoAdmisible(ValidarGolpes(RedondearEntero(n)), QStringLiteral("Zapatas en Arena..."));
        Spread1->setFocus();
      }
      return true;
    }
  return false;
}

bool DatosArenas::Salvar() {
  // The counts are tested before anything is gathered, so a refused one leaves the file unwritten
  // and the window marked as changed.
  if (MarcarGolpeInvalido(true)) return false;
  DatosPeck d;
  d.Perforaciones = static_cast<int16_t>(PerforacionesCombo());
  d.Intervalos = EnteroComprobado<int16_t>(ValorCaja(Long2), 0, MaximoIntervalosArena).value_or(0);
  d.Longitud = ValorCaja(Double1);
  d.Cota = ValorCaja(Double4);
  d.PesoEspecifico = ValorCaja(Double2);
  d.OpcionFreatico = Check1->Value();
  d.Profundidad = ValorCaja(Double3);
  const Grid& g = *Spread1;
  // One record for each grid row. Row i of the grid, counted from 1, goes to element i - 1, and
  // its counts are appended in borehole order from column 3 on.
  std::vector<FilaGolpes> filas(static_cast<size_t>(g.filas()));
  for (int i = 1; i <= g.filas(); ++i) {
    FilaGolpes& f = filas[static_cast<size_t>(i - 1)];
    f.Intervalo = g.numero(1, i).value_or(0.0);
    f.Cota = g.numero(2, i).value_or(0.0);
    for (int k = 1; k <= perforaciones_; ++k) f.golpes.push_back(RedondearEntero(g.numero(k + 2, i).value_or(0.0)));
  }
  QString error;
  if (!GuardarArchivoPeck(ConexionProyecto, d, filas, perforaciones_, &error)) {
    MostrarMensaje(QStringLiteral("¡No se pudo salvar el archivo!\n") + error, QStringLiteral("Zapatas en Arena..."),
                   CaptionPrograma, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    return false;
  }
  // Cleared only after a successful write, so after a failure PuedeCerrar still asks about the
  // changes.
  cambiado_ = false;
  return true;
}

void DatosArenas::Calcular() {
  // A file whose blow counts were refused leaves no table to compute from.
  if (!cargado_) {
    AvisoAdmisible(QStringLiteral("¡No se puede leer el archivo de arena! Corrija sus datos antes de calcular."),
                   QStringLiteral("Zapatas en Arena..."));
    return;
  }
  // Applies a box still being edited before the checks, so the grid has the rows and columns that
  // the boxes now ask for.
  FinEdicionCaja();
  // Intervals, interval length and unit weight cannot be zero; the first that is gets the focus,
  // without a message. The starting level and the water depth may be zero and are not tested.
  for (VyrDouble* caja : {Long2, Double1, Double2})
    if (ValorCaja(caja) == 0.0) {
      caja->setFocus();
      return;
    }
  if (MarcarGolpeInvalido(false)) return;
  ParametrosArenaT p;
  p.Perforaciones = EnteroComprobado<int16_t>(PerforacionesCombo(), 1, MaximoPerforaciones).value_or(0);
  p.CotaInicial = ValorCaja(Double4);
  // A count that fails the conversion travels as -1, and failed boreholes as 0, so the failure
  // stays visible to the engine's range check instead of passing for a usable number.
  p.NIntervalos = EnteroComprobado<int16_t>(ValorCaja(Long2), 0, MaximoIntervalosArena).value_or(-1);
  p.LIntervalos = ValorCaja(Double1);
  p.PesoUnt = ValorCaja(Double2);
  p.NivelFreatico = Check1->Value() ? -1 : 0;
  p.Z = ValorCaja(Double3);
  // The file's values reach the boxes unchecked by their typing rules: the engine checks them.
  ErrorAdmisible error;
  // Called for its refusal alone; the returned table is dropped. It has to come before Golpes is
  // sized, because the sizes are taken from the two counts under test.
  TablaCorreccionArena(p, &error);
  if (error.hay()) {
    AvisoAdmisible(error.mensaje, QStringLiteral("Zapatas en Arena..."));
    return;
  }
  // One extra place in each direction keeps index 0 unused: 3 boreholes with 8 intervals make 4
  // vectors of 9 counts. Borehole k is read from grid column k + 2, after the two depth columns.
  p.Golpes.assign(static_cast<size_t>(p.Perforaciones + 1), std::vector<int16_t>(static_cast<size_t>(p.NIntervalos + 1), 0));
  for (int k = 1; k <= p.Perforaciones; ++k)
    for (int i = 1; i <= p.NIntervalos; ++i)
      p.Golpes[static_cast<size_t>(k)][static_cast<size_t>(i)] =
          EnteroComprobado<int16_t>(Spread1->numero(k + 2, i).value_or(0.0), 0, MaximoEntero16).value_or(0);
  // The global must be filled before AbrirResultados, since RArena builds its table from it in its
  // constructor. `p` has been moved from and is not used again.
  ParametrosArena = std::move(p);
  AbrirResultados<RArena>(this);
}

void DatosArenas::Pantalla() { Vista(Spread1, QStringLiteral("NUMERO DE GOLPES"), this); }

// The return value tells whether Escape closed the window.
bool DatosArenas::TeclaEscape() {
  QWidget* foco = QApplication::focusWidget();
  // A focused child of the grid, as opposed to the grid itself, is taken as a cell being edited.
  // Escape then must not close the window. The same holds once after a cell change, and clearing
  // the flag lets the next Escape close it.
  const bool editando = foco && foco != Spread1 && Spread1->isAncestorOf(foco);
  if (edicionGrid_ || editando) {
    edicionGrid_ = false;
    return false;
  }
  reject();
  return true;
}

// Decides whether the window may close. Unchanged data passes without a question. Answer 2 keeps
// the window open, answer 1 closes it only if Salvar succeeds, and the remaining answer closes it
// and drops the changes.
bool DatosArenas::PuedeCerrar() {
  if (!cambiado_) return true;
  const int16_t r = MostrarMensaje(QStringLiteral("¿Desea Salvar la Modificaciones Realizadas?"),
                                   QStringLiteral("Zapatas en Arena..."), CaptionPrograma, Botones::SiNoCancelar,
                                   Predeterminado::Boton3, Icono::Advertencia);
  if (r == 2) return false;
  // A save that failed keeps the window open with the data as typed.
  if (r == 1) return Salvar();
  return true;
}

// ---------------------------------------------------------------- RArena

RArena::RArena(QWidget* padre) : VentanaAdmisible(padre) {
  VyrFrame* qzFrame1 =
      MarcoPrincipal(QStringLiteral("RArena"),
                     QStringLiteral("Zapatas en Arena Método de Peck - Hanson - Thurnburn").toUpper(),
                     QStringLiteral("Standar Penetration Text (STP)  (Smáx = 2.5 cm)"));
  auto* v1 = new QVBoxLayout(qzFrame1);
  Spread1 = new Grid(qzFrame1);
  Spread1->setObjectName(QStringLiteral("Spread1"));
  v1->addWidget(Spread1, 1);

  auto* panel1 = new QWidget(qzFrame1);
  panel1->setObjectName(QStringLiteral("Panel1"));
  auto* h = new QHBoxLayout(panel1);
  v1->addWidget(panel1);

  auto* vyrFrame1 = new VyrFrame(QStringLiteral("Entre la Carga y el Número de Golpes Asumido"), panel1);
  vyrFrame1->setObjectName(QStringLiteral("VyrFrame1"));
  auto* g1 = new QGridLayout(vyrFrame1);
  Double1 = CajaReal(vyrFrame1, QStringLiteral("Double1"), 3, 0.0, 0.0);
  Double2 = CajaReal(vyrFrame1, QStringLiteral("Double2"), 2, 0.0, 1.5);
  Long1 = CajaReal(vyrFrame1, QStringLiteral("Long1"), 0, 0.0, 0.0);
  Fila(g1, QStringLiteral("Carga de Servicio (tf) P ="), Double1);
  Fila(g1, QStringLiteral("Profundidad de Fundación (m) Df ="), Double2);
  Fila(g1, QStringLiteral("Número Golpes Asumido N ="), Long1);
  ZibButton1 = Boton(vyrFrame1, QStringLiteral("ZibButton1"), QStringLiteral("Calcular Capacidad Admisible"),
                     QStringLiteral("Calcular las dimensiones de la zapata y\nla capacidad admisible del Suelo. "));
  g1->addWidget(ZibButton1, g1->rowCount(), 0, 1, 2);
  h->addWidget(vyrFrame1);

  // The cells are numbered 1 to 7, and Resultados fills them by the same index: width, Df/B,
  // allowable pressure in two units, area, and acting pressure in two units.
  for (int i = 1; i <= 7; ++i) R[i] = CeldaResultado(panel1, QStringLiteral("R%1").arg(i));
  auto* qzFrame2 = new VyrFrame(QStringLiteral("Capacidad Admisible (zapata cuadrada)"), panel1);
  qzFrame2->setObjectName(QStringLiteral("QzFrame2"));
  auto* g2 = new QGridLayout(qzFrame2);
  Fila(g2, QStringLiteral("B (m) ="), R[1]);
  Fila(g2, QStringLiteral("Df/B ="), R[2]);
  Fila(g2, QStringLiteral("Qadm ="), R[3], QString(), QStringLiteral("tf/m2"));
  Fila(g2, QStringLiteral("Qadm ="), R[4], QString(), QStringLiteral("kgf/cm2"));
  h->addWidget(qzFrame2);

  auto* qzFrame3 = new VyrFrame(QStringLiteral("Para la Carga Actuante"), panel1);
  qzFrame3->setObjectName(QStringLiteral("QzFrame3"));
  auto* g3 = new QGridLayout(qzFrame3);
  Fila(g3, QStringLiteral("Area (m2) ="), R[5]);
  Fila(g3, QStringLiteral("Q.Actuante (tf/m2) ="), R[6]);
  Fila(g3, QStringLiteral("Q.Actuante (kgf/cm2) ="), R[7]);
  QzLabel12 = new QLabel(qzFrame3);
  QzLabel12->setObjectName(QStringLiteral("QzLabel12"));
  QzLabel12->hide();
  g3->addWidget(QzLabel12, g3->rowCount(), 0, 1, 2);
  h->addWidget(qzFrame3);

  auto* botones = new QVBoxLayout;
  QzButton3 = Boton(panel1, QStringLiteral("QzButton3"), QStringLiteral("Pantalla"), QStringLiteral("Imprimir la pantalla actual. "));
  FijarTag(QzButton3, QStringLiteral("Imprimir Pantalla"));
  QzButton2 = Boton(panel1, QStringLiteral("QzButton2"), QStringLiteral("Reportes "),
                    QStringLiteral("Imprimir los resultados del análisis. "));
  FijarTag(QzButton2, QStringLiteral("Exportar Resultados"));
  QzButton1 = Boton(panel1, QStringLiteral("QzButton1"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "));
  for (VyrButton* b : {QzButton3, QzButton2, QzButton1}) botones->addWidget(b);
  h->addLayout(botones);

  for (VyrDouble* caja : {Double1, Double2, Long1}) {
    // As in the data window, typing only raises the flag. Ending the edit copies the values, but
    // the footing is not computed until ZibButton1 is pressed.
    connect(caja, &ControlNumerico::Change, this, [this] { notaCaja_ = true; });
    connect(caja, &ControlNumerico::LostFocus, this, &RArena::CopiarCajas);
    connect(caja, &ControlNumerico::Validate, this, [this](bool&) { CopiarCajas(); });
    connect(caja, &ControlVyr::KeyDown, this, [this](int16_t& codigo, int16_t&) {
      if (codigo == 13) CopiarCajas();
    });
  }
  connect(ZibButton1, &VyrButton::Click, this, &RArena::CalcularCapacidad);
  connect(QzButton2, &VyrButton::Click, this, &RArena::Reportes);
  connect(QzButton3, &VyrButton::Click, this, &RArena::Pantalla);
  connect(QzButton1, &VyrButton::Click, this, &RArena::reject);

  ConfigurarTips();
  ConfigurarSpread();
  ColoquePantalla();
  // Df_ is set directly because notaCaja_ is cleared just below: CopiarCajas would not pick up the
  // default shown in the box until some box is edited.
  Df_ = 1.5;
  FijarCaja(Double2, 1.5);
  notaCaja_ = false;
  resize(15465 / kTwips, static_cast<int>(AltoPantalla() * 0.85));
  Centrar(this);
}

void RArena::ConfigurarSpread() {
  Grid& g = *Spread1;
  g.fijarColumnas(4);
  g.fijarFilasEncabezado(3);
  g.fijarTexto(0, 0, QStringLiteral("No"));
  const char* const titulos[4][2] = {{"Intervalo", "m"}, {"Cota", "m"}, {"Esfuerzo", "tf/m2"}, {"Corrección", "CN"}};
  // The name of each fixed column spans heading rows 1 and 2, with the unit in row 3. The borehole
  // groups use the same three rows differently: title, kind of count, then "N".
  for (int c = 1; c <= 4; ++c) {
    g.fijarTextoEncabezado(1, c, QString::fromUtf8(titulos[c - 1][0]));
    g.unirEncabezado(1, c, 2, 1);
    g.fijarTextoEncabezado(3, c, QString::fromUtf8(titulos[c - 1][1]));
  }
  FormatoCeldaNumerica(g, 1, 4, 2, 2, 2, false, false, false);
  g.fijarAltoFila(-1, 20);
  g.fijarAltoEncabezado(1, 18);
  g.fijarAltoEncabezado(2, 16);
  g.fijarAltoEncabezado(3, 16);
  SombrearProfundidades(g);
  g.fijarModo(ModoOperacion::SoloLectura);
  g.fijarSinCeldaHastaClic(true);  // results are read: no cell shows as current
}

void RArena::ColoquePantalla() {
  const ParametrosArenaT& p = ParametrosArena;
  ErrorAdmisible error;
  const std::vector<FilaCorreccion> tabla = TablaCorreccionArena(p, &error);
  // Refused data shows an empty table (the data window refuses it before opening this one).
  const int n = static_cast<int>(tabla.size());
  // With refused data no borehole columns are made, leaving the four fixed ones. Otherwise each
  // borehole takes three columns, so 2 boreholes give 3 * 2 + 4 = 10 columns.
  const int m = error.hay() ? 0 : std::clamp<int>(p.Perforaciones, 0, MaximoPerforaciones);
  Grid& g = *Spread1;
  g.fijarRedibujar(false);
  g.fijarFilas(n);
  g.fijarColumnas(3 * m + 4);
  if (m > 0) FormatoCeldaNumerica(g, 5, 3 * m + 4, 0, 2, 2, false, false, false);
  g.fijarBorde(Bloque::Columnas(4, 4), lado::Derecho, ColorBorde, EstiloBorde::Solido);
  for (int k = 1; k <= m; ++k) {
    // First column of borehole k: 5 for the first, 8 for the second, 11 for the third. The fill
    // loop below uses the same formula, so both have to change together.
    const int b = 5 + 3 * (k - 1);
    g.fijarTextoEncabezado(1, b, QStringLiteral("Perforación ") + QString::number(k));
    g.unirEncabezado(1, b, 1, 3);
    g.fijarTextoEncabezado(2, b, QStringLiteral("Campo"));
    g.fijarTextoEncabezado(2, b + 1, QStringLiteral("Corregido"));
    g.fijarTextoEncabezado(2, b + 2, QStringLiteral("Promedio"));
    for (int c = b; c <= b + 2; ++c) g.fijarTextoEncabezado(3, c, QStringLiteral("N"));
    g.fijarBorde(Bloque::Columnas(b + 2, b + 2), lado::Derecho, ColorBorde, EstiloBorde::Solido);
  }
  for (int i = 1; i <= n; ++i) {
    const FilaCorreccion& f = tabla[static_cast<size_t>(i - 1)];
    g.fijarNumero(1, i, f.Intervalo);
    g.fijarNumero(2, i, f.Cota);
    g.fijarNumero(3, i, f.Esfuerzo);
    g.fijarNumero(4, i, f.CN);
    for (int k = 1; k <= m; ++k) {
      const int b = 5 + 3 * (k - 1);
      // The three values of a borehole, field count, corrected count and running average, go side
      // by side in the order of the array, matching the headings above. Each table row must hold
      // at least m such triples.
      for (int j = 0; j < 3; ++j) g.fijarNumero(b + j, i, f.golpes[static_cast<size_t>(k - 1)][static_cast<size_t>(j)]);
    }
  }
  g.fijarRedibujar(true);
  Resultados();
}

void RArena::CopiarCajas() {
  // Copies the three boxes together, and only after an edit, so that P_, Df_ and N_ always come
  // from the same moment.
  if (!notaCaja_) return;
  P_ = ValorCaja(Double1);
  Df_ = ValorCaja(Double2);
  N_ = RedondearEntero(ValorCaja(Long1));
  notaCaja_ = false;
}

void RArena::CalcularCapacidad() {
  // The button may be pressed with an edit still pending, so the boxes are copied first; the
  // checks on N_ and the calculation use the members.
  CopiarCajas();
  struct Revision { VyrDouble* caja; const char* mensaje; const char* titulo; };
  const Revision revisiones[] = {
      {Double1, "¡Debe entrar la Carga de Servicio P (tf)!", "Capacidad Admisible..."},
      {Double2, "¡Debe entrar la Profundidad de la Zapata!", "Capacidad Admisible..."},
      {Long1, "¡Debe entrar el Número de Golpes Promedio Asumido!", ""},
  };
  // Checks run in table order and stop at the first zero box, so the user sees one message at a
  // time and lands in the box it speaks of.
  for (const Revision& r : revisiones)
    if (ValorCaja(r.caja) == 0.0) {
      MostrarMensaje(QString::fromUtf8(r.mensaje), QString::fromUtf8(r.titulo), CaptionPrograma, Botones::Aceptar,
                     Predeterminado::Boton1, Icono::Advertencia);
      r.caja->setFocus();
      return;
    }
  // The chart ends at N = 50: no allowable pressure is read beyond it.
  if (N_ > MaximoGolpes) {
    // Tabla1 is called only for its refusal text, which depends on N; the width of 1.0 merely
    // completes the call.
    MostrarMensaje(Tabla1(1.0, N_, Df_).error.mensaje, QStringLiteral("Capacidad Admisible..."), CaptionPrograma,
                   Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    Long1->setFocus();
    return;
  }
  Resultados();
}

void RArena::Resultados() {
  // Without a load or a blow count there is nothing to compute. The cells show 0 and r_ is reset,
  // so no earlier result remains behind an empty display.
  if (P_ == 0.0 || N_ == 0) {
    for (int i = 1; i <= 7; ++i) R[i]->setText(QStringLiteral("0"));
    QzLabel12->hide();
    r_ = {};
    return;
  }
  r_ = ResultadosArena(P_, Df_, N_);
  // Refused data shows zeros with the engine's reason in the label, which is otherwise used for
  // the verdict.
  if (r_.error.hay()) {
    for (int i = 1; i <= 7; ++i) R[i]->setText(QStringLiteral("0"));
    QzLabel12->setText(r_.error.mensaje);
    QzLabel12->show();
    return;
  }
  QzLabel12->show();
  if (r_.cumple) {
    // Element 0 is a filler so that valores[i] matches R[i]. Dividing by 10 turns tf/m2 into
    // kgf/cm2: 15 tf/m2 is 1.5 kgf/cm2.
    const double valores[8] = {0, r_.B, r_.DFB, r_.Qadm, r_.Qadm / 10.0, r_.Area, r_.Qact, r_.Qact / 10.0};
    for (int i = 1; i <= 7; ++i) R[i]->setText(Con(valores[i]));
    QzLabel12->setText(QStringLiteral("Qact < Qadm  Ok."));
  } else {
    // No width up to 4.50 m was accepted. This text is not a number, and Reportes relies on that
    // to refuse a report.
    R[1]->setText(QStringLiteral("B > ") + Con(4.5));
    for (int i = 2; i <= 7; ++i) R[i]->setText(QStringLiteral("0"));
    QzLabel12->setText(QStringLiteral("Qact > Qadm No Cumple"));
  }
}

void RArena::Reportes() {
  bool esNumero = false;
  // The displayed width serves as the test for a result: "0" means nothing was computed or the
  // data was refused, and "B > ..." does not parse. Both cases only beep.
  const double b = R[1]->text().toDouble(&esNumero);
  if (!esNumero || b == 0.0) {
    QApplication::beep();
    return;
  }
  // The outcome is not tested here: the report window opens in either case and reports what it
  // cannot read.
  LLeneDatosArena(ParametrosArena, ValorCaja(Double2), ValorCaja(Double1), RedondearEntero(ValorCaja(Long1)), r_);
  AbrirReporte(this, ReporteArena);
}

void RArena::Pantalla() { Vista(Spread1, QStringLiteral("CORRECCION DEL NUMERO DE GOLPES"), this); }

}  // namespace cimbra
