/*
 * Edits the beam held in DatosFranja on two pages with four grids. Rows count from 1, and span i
 * lies between axes i and i+1, so N spans need N+1 rows in the axis and column grids and N in the
 * length and load grids. ColoquePantalla fills the controls from the record; a new span count goes
 * through AplicarTramos, which resizes the grids, fills the new rows and renames the spans. Salvar
 * applies any pending count, checks the entries, moves them into DatosFranja and has them written
 * to the tables, putting the old record back if that fails.
 */
#include "beams/ui/FranjaVigaDatos.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "beams/engine/TablasVigas.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/textbox/VyrText.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/Grid.h"
#include "strips/engine/DatosFranja.h"
#include "strips/ui/CajasFranja.h"

namespace cimbra {

namespace {

const QString kTituloViga = QStringLiteral("Viga de Fundación...");
const QColor kColorEjeViga(255, 244, 214);
const QColor kColorColumnaViga(220, 228, 205);

Grid* RejillaViga(QWidget* padre, const char* nombre) {
  auto* g = new Grid(padre);
  g->setObjectName(QLatin1String(nombre));
  return g;
}

}  // namespace

FranjaVigaDatos::FranjaVigaDatos(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("FranjaVigaDatos"), QStringLiteral("DATOS GENERALES DE LA VIGA DE FUNDACIÓN"));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  paginas_ = new QStackedWidget(this);
  raiz->addWidget(paginas_, 1);

  // Page 1: title, section, load factor, axes and spans.
  auto* marco1 = new VyrFrame(QStringLiteral("Datos Generales de la Viga de Apoyo de la Losa de Fundación"), paginas_);
  marco1->setObjectName(QStringLiteral("QzFrame1"));
  auto* capa1 = new QVBoxLayout(marco1);
  auto* titulo = new VyrFrame(QStringLiteral("Título de la Viga de Fundación"), marco1);
  titulo->setObjectName(QStringLiteral("QzFrame2"));
  auto* gt = new QHBoxLayout(titulo);
  Text1 = TextoDialogo(titulo, QStringLiteral("Text1"), 70);
  gt->addWidget(Text1);
  capa1->addWidget(titulo);
  auto* fila = new QHBoxLayout;
  auto* dimensiones = new VyrFrame(QStringLiteral("Dimensiones de la Viga"), marco1);
  dimensiones->setObjectName(QStringLiteral("QzFrame3"));
  auto* gd = new QGridLayout(dimensiones);
  Double1 = CajaRealFranja(dimensiones, "Double1");
  Double2 = CajaRealFranja(dimensiones, "Double2");
  FilaCajaFranja(gd, 0, 0, QStringLiteral("Bv (m) ="), Double1);
  FilaCajaFranja(gd, 0, 2, QStringLiteral("Hv (m) ="), Double2);
  fila->addWidget(dimensiones);
  auto* factor = new VyrFrame(QStringLiteral("Factor de Mayoración"), marco1);
  factor->setObjectName(QStringLiteral("QzFrame4"));
  auto* gf = new QGridLayout(factor);
  Double3 = CajaRealFranja(factor, "Double3");
  FilaCajaFranja(gf, 0, 0, QStringLiteral("FS ="), Double3);
  Long1 = CajaTramosFranja(factor);
  FilaCajaFranja(gf, 0, 2, QStringLiteral("Número de Tramos N ="), Long1);
  fila->addWidget(factor);
  capa1->addLayout(fila);
  auto* rejillas1 = new QHBoxLayout;
  Spread1 = RejillaViga(marco1, "Spread1");
  Spread2 = RejillaViga(marco1, "Spread2");
  rejillas1->addWidget(Spread1);
  rejillas1->addWidget(Spread2);
  rejillas1->addStretch(1);
  capa1->addLayout(rejillas1, 1);
  paginas_->addWidget(marco1);

  // Page 2: span loads and columns.
  auto* marco2 = new VyrFrame(QStringLiteral("Cargas en los Tramos y Datos de las Columnas"), paginas_);
  marco2->setObjectName(QStringLiteral("QzFrame5"));
  auto* rejillas2 = new QHBoxLayout(marco2);
  Spread4 = RejillaViga(marco2, "Spread4");
  Spread3 = RejillaViga(marco2, "Spread3");
  rejillas2->addWidget(Spread4);
  rejillas2->addWidget(Spread3);
  rejillas2->addStretch(1);
  paginas_->addWidget(marco2);

  // Has to come before the loop below, which fixes each grid's width from the column widths set in
  // here.
  ConfigurarSpread();
  for (Grid* g : {Spread1, Spread2, Spread3, Spread4}) {
    g->setFixedWidth(g->anchoParaColumnas());
    g->setMinimumHeight(300);
  }

  Anterior = BotonDialogo(this, QStringLiteral("Anterior"), QStringLiteral("Anterior"),
                          QStringLiteral("Ir a la pantalla anterior. "));
  Siguiente = BotonDialogo(this, QStringLiteral("Siguiente"), QStringLiteral("Siguiente"),
                           QStringLiteral("Ir a la siguiente pantalla. "));
  QzButton1 = BotonDialogo(this, QStringLiteral("QzButton1"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "));
  QzButton2 = BotonDialogo(this, QStringLiteral("QzButton2"), QStringLiteral("Salvar"),
                           QStringLiteral("Salvar las modificaciones realizadas. "));
  FilaBotones(raiz, {Anterior, Siguiente, QzButton1, QzButton2});
  FijarTamanoTwips(this, 13710, 8340);

  ConfigurarToolTips(this, Tip1);
  // A zero would be refused by Salvar, so the section and factor start from usable values. They
  // are written into DatosFranja itself, before ColoquePantalla shows them, and stay there even if
  // the dialog is closed without saving.
  DatosFranjaT& f = DatosFranja;
  if (f.BV == 0.0) f.BV = 0.4;
  if (f.HV == 0.0) f.HV = 1.0;
  if (f.FS == 0.0) f.FS = 1.55;
  ColoquePantalla();
  MostrarPagina(0);
  tramosCambiados_ = false;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();

  // Only marks the count as changed. The connections are made after the first fill, and colocando_
  // screens out values set by the program, so the mark stands for typing by the user.
  connect(Long1, &VyrLong::Change, this, [this] {
    if (!colocando_) tramosCambiados_ = true;
  });
  // Applied on leaving the box, not at each keystroke: typing 12 over 5 passes through 1, which
  // would cut the grids to a single span and lose the others.
  connect(Long1, &VyrLong::LostFocus, this, [this] { AplicarTramos(); });
  // Key 13 is Enter. Moving the focus then raises LostFocus as well, but the mark is already
  // cleared and the second AplicarTramos returns at once.
  connect(Long1, &VyrLong::KeyDown, this, [this](int16_t& tecla, int16_t&) {
    if (tecla != 13) return;
    AplicarTramos();
    Spread1->setFocus();
  });
  // ColoqueEjes writes to the other three grids and not to Spread1, so this connection does not
  // set itself off again.
  connect(Spread1, &Grid::celdaCambiada, this, [this] { ColoqueEjes(); });
  edicionCelda_.Vigilar(this, {Spread1, Spread2, Spread3, Spread4});
  connect(Anterior, &VyrButton::Click, this, [this] {
    MostrarPagina(0);
    Siguiente->setFocus();
  });
  connect(Siguiente, &VyrButton::Click, this, [this] {
    MostrarPagina(1);
    Anterior->setFocus();
  });
  connect(QzButton2, &VyrButton::Click, this, [this] { Salvar(); });
  // Unsaved edits exist only in the controls, so closing drops them.
  connect(QzButton1, &VyrButton::Click, this, &QDialog::reject);
}

void FranjaVigaDatos::keyPressEvent(QKeyEvent* e) {
  // The cell editor gets the key first, because QDialog answers Esc by closing the whole dialog.
  if (edicionCelda_.TomarEsc(e)) return;
  QDialog::keyPressEvent(e);
}

void FranjaVigaDatos::ConfigurarSpread() {
  ConfigurarEjesTramosFranja(Spread1, Spread2, QStringLiteral("Nombre\ndel Eje"), 14, 11);
  FormatoNumero dos;
  dos.decimales = 2;
  dos.minimo = 0;

  Spread3->fijarColumnas(4);
  Spread3->fijarFilasEncabezado(3);
  Spread3->fijarTexto(0, 0, QStringLiteral("No"));
  // Header calls take the row first and then the column, the reverse of fijarTexto and
  // fijarNumero, which take column, row. The last two arguments of unirEncabezado are the rows and
  // columns joined: 3, 1 here makes one cell three rows high.
  Spread3->fijarTextoEncabezado(1, 1, QStringLiteral("Nombre\ndel Eje"));
  Spread3->unirEncabezado(1, 1, 3, 1);
  Spread3->fijarTextoEncabezado(1, 2, QStringLiteral("Columna"));
  Spread3->unirEncabezado(1, 2, 2, 1);
  Spread3->fijarTextoEncabezado(3, 2, QStringLiteral("Opción"));
  Spread3->fijarTextoEncabezado(1, 3, QStringLiteral("Dimensiones"));
  Spread3->unirEncabezado(1, 3, 1, 2);
  Spread3->fijarTextoEncabezado(2, 3, QStringLiteral("Ax"));
  Spread3->fijarTextoEncabezado(3, 3, QStringLiteral("(m)"));
  Spread3->fijarTextoEncabezado(2, 4, QStringLiteral("Ay"));
  Spread3->fijarTextoEncabezado(3, 4, QStringLiteral("(m)"));
  Spread3->fijarFormatoNumero(Bloque::Columnas(3, 4), dos);
  Spread3->fijarAnchoColumna(1, 12);
  Spread3->fijarAnchoColumna(2, 8);
  Spread3->fijarAnchoColumna(3, 9);
  Spread3->fijarAnchoColumna(4, 9);
  Spread3->fijarColorFondo(Bloque::Columnas(1, 1), kColorEjeViga);
  Spread3->fijarAlineacion(Bloque::Columnas(2, 2), AlineacionH::Centro, AlineacionV::Centro);
  // The check box keeps its state as the text "1" or "0"; Salvar compares with "1", so code that
  // fills this column must use the same texts.
  Spread3->fijarCasilla(Bloque::Columnas(2, 2), true);
  Spread3->fijarColorMarcada(Bloque::Columnas(2, 2), kColorColumnaViga);

  Spread4->fijarColumnas(4);
  Spread4->fijarFilasEncabezado(3);
  Spread4->fijarTexto(0, 0, QStringLiteral("Tramo"));
  Spread4->unirEncabezado(1, 0, 3, 1);
  const char* cargas[] = {"Uniforme", "Triangular", "Trapezoidal"};
  for (int c = 1; c <= 3; ++c) {
    Spread4->fijarTextoEncabezado(1, c, QLatin1String(cargas[c - 1]));
    Spread4->fijarTextoEncabezado(2, c, QStringLiteral("W"));
    Spread4->fijarTextoEncabezado(3, c, QStringLiteral("(tf/m)"));
  }
  // The trapezoidal load has two values, W and La, so its title spans columns 3 and 4.
  Spread4->unirEncabezado(1, 3, 1, 2);
  Spread4->fijarTextoEncabezado(2, 4, QStringLiteral("La"));
  Spread4->fijarTextoEncabezado(3, 4, QStringLiteral("(m)"));
  // Copied from dos, so the loads get the same lower limit of 0 and differ only in their decimals.
  FormatoNumero tres = dos;
  tres.decimales = 3;
  Spread4->fijarFormatoNumero(Bloque::Columnas(1, 3), tres);
  Spread4->fijarFormatoNumero(Bloque::Columnas(4, 4), dos);
  Spread4->fijarAnchoColumna(0, 14);
  for (int c = 1; c <= 4; ++c) Spread4->fijarAnchoColumna(c, 10);
  for (Grid* g : {Spread3, Spread4}) {
    g->fijarAltoEncabezado(1, 18);
    g->fijarAltoEncabezado(2, 16);
    g->fijarAltoEncabezado(3, 16);
  }
  for (Grid* g : {Spread1, Spread2, Spread3, Spread4}) {
    g->fijarAltoFila(-1, 20);
    // The grids start without rows. A beam with NT 0 leaves them so until a span count is applied.
    g->fijarFilas(0);
  }
}

void FranjaVigaDatos::ColoquePantalla() {
  colocando_ = true;
  const DatosFranjaT& f = DatosFranja;
  Long1->SetValue(QString::number(f.NT));
  // Fifteen significant digits show a stored 0.4 as 0.4; seventeen would bring out the binary
  // remainder, 0.40000000000000002.
  Double1->SetValue(QString::number(f.BV, 'g', 15));
  Double2->SetValue(QString::number(f.HV, 'g', 15));
  Double3->SetValue(QString::number(f.FS, 'g', 15));
  Text1->SetText(f.Titulo);
  const int nt = f.NT;
  const auto n = static_cast<size_t>(nt);
  // Index 0 of these lists is unused. With NT 3 the spans use 1 to 3 and need a size of at least
  // 4, the axes and columns use 1 to 4 and need at least 5. If a list is too short, the grids stay
  // as they are instead of being read past its end.
  if (nt >= 1 && f.LT.size() > n && f.CargasViga.size() > n && f.Eje.size() > n + 1 && f.Columnas.size() > n + 1) {
    Spread1->fijarFilas(nt + 1);
    Spread2->fijarFilas(nt);
    Spread3->fijarFilas(nt + 1);
    Spread4->fijarFilas(nt);
    for (int i = 1; i <= nt + 1; ++i) {
      const auto k = static_cast<size_t>(i);
      Spread1->fijarTexto(1, i, f.Eje[k]);
      Spread3->fijarTexto(1, i, f.Eje[k]);
      const ColumnaFranja& c = f.Columnas[k];
      Spread3->fijarTexto(2, i, c.Opcion ? QStringLiteral("1") : QStringLiteral("0"));
      Spread3->fijarNumero(3, i, c.AX);
      Spread3->fijarNumero(4, i, c.AY);
      // The last axis closes the final span and starts none; without this, Eje[k + 1] would run
      // beyond the last axis.
      if (i > nt) continue;
      const QString tramo = f.Eje[k] + QStringLiteral(" - ") + f.Eje[k + 1];
      Spread2->fijarTexto(0, i, tramo);
      Spread2->fijarNumero(1, i, f.LT[k]);
      Spread4->fijarTexto(0, i, tramo);
      const CargaViga& w = f.CargasViga[k];
      Spread4->fijarNumero(1, i, w.W1);
      Spread4->fijarNumero(2, i, w.W2);
      Spread4->fijarNumero(3, i, w.W3);
      Spread4->fijarNumero(4, i, w.La);
    }
  }
  colocando_ = false;
}

void FranjaVigaDatos::MostrarPagina(int pagina) {
  paginas_->setCurrentIndex(pagina);
  Anterior->SetEnabled(pagina == 1);
  Siguiente->SetEnabled(pagina == 0);
}

int FranjaVigaDatos::Pagina() const { return paginas_->currentIndex(); }

// Reached from LostFocus, from Enter and from Salvar; the mark makes repeated calls harmless to
// the rows. The rows come first, then their starting values, then the span names built from the
// axes.
void FranjaVigaDatos::AplicarTramos() {
  if (!tramosCambiados_) return;
  // Rounded to a whole number, with negatives taken as 0. An entry of 4 gives five rows of axes
  // and columns and four of lengths and loads.
  const int n = std::max(0, static_cast<int>(std::lround(NumeroCaja(Long1))));
  colocando_ = true;
  Spread1->fijarFilas(n + 1);
  Spread2->fijarFilas(n);
  Spread3->fijarFilas(n + 1);
  Spread4->fijarFilas(n);
  colocando_ = false;
  ColoqueDatos();
  ColoqueEjes();
  tramosCambiados_ = false;
}

void FranjaVigaDatos::ColoqueDatos() {
  // A new span starts with length and loads 0 and a column of 0.40 x 0.40 m on each new axis.
  for (int i = 1; i <= Spread2->filas(); ++i) {
    // An empty length cell is what identifies a new span. A cell holding 0 counts as filled, so
    // the loads of existing spans are kept.
    if (!Spread2->texto(1, i).trimmed().isEmpty()) continue;
    // Salvar refuses a length of 0, so the user has to enter the real one.
    Spread2->fijarNumero(1, i, 0.0);
    // Both ends are looked at, but an axis with its Ax filled is left alone. Going from 2 to 3
    // spans, span 3 checks axes 3 and 4: axis 3 keeps its column and only axis 4 gets a new one.
    for (int k : {i, i + 1}) {
      if (!Spread3->texto(3, k).trimmed().isEmpty()) continue;
      Spread3->fijarTexto(2, k, QStringLiteral("1"));
      Spread3->fijarNumero(3, k, 0.4);
      Spread3->fijarNumero(4, k, 0.4);
    }
    for (int c = 1; c <= 4; ++c) Spread4->fijarNumero(c, i, 0.0);
  }
}

// Axes A, B and C give the spans "A - B" and "B - C". The row checks allow grids of different
// lengths, as they are between the resizing calls in AplicarTramos.
void FranjaVigaDatos::ColoqueEjes() {
  const int n = Spread1->filas();
  for (int j = 1; j < n; ++j) {
    const QString tramo = Spread1->texto(1, j).trimmed() + QStringLiteral(" - ") + Spread1->texto(1, j + 1).trimmed();
    if (j <= Spread2->filas()) Spread2->fijarTexto(0, j, tramo);
    if (j <= Spread4->filas()) Spread4->fijarTexto(0, j, tramo);
  }
  for (int i = 1; i <= Spread3->filas() && i <= n; ++i) Spread3->fijarTexto(1, i, Spread1->texto(1, i).trimmed());
}

// The page is switched first, since a control on the hidden page could not take the focus. An
// empty message shows no box and a null `foco` leaves the focus alone. The result is false every
// time, so Salvar can refuse in a single return.
bool FranjaVigaDatos::Rechazar(const QString& mensaje, QWidget* foco, int pagina, const QString& titulo) {
  MostrarPagina(pagina);
  if (!mensaje.isEmpty())
    MostrarMensaje(mensaje, titulo.isEmpty() ? kTituloViga : titulo, QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
  if (foco) foco->setFocus();
  return false;
}

bool FranjaVigaDatos::Salvar() {
  // A count typed but not yet applied would leave the grids with fewer or more rows than the nt
  // read below.
  AplicarTramos();
  const int nt = static_cast<int>(std::lround(NumeroCaja(Long1)));
  if (nt == 0) return Rechazar(QStringLiteral("¡Debe entrar el Número de Tramos!"), Long1, 0);
  if (NumeroCaja(Double1) == 0.0) return Rechazar(QStringLiteral("¡Debe entrar el ancho B de la Viga!"), Double1, 0);
  if (NumeroCaja(Double2) == 0.0) return Rechazar(QStringLiteral("¡Debe entrar la altura H de la Viga!"), Double2, 0);
  if (NumeroCaja(Double3) == 0.0) return Rechazar(QStringLiteral("¡Debe entrar el Factor de Mayoración FS!"), Double3, 0);
  if (Text1->Text().trimmed().isEmpty()) return Rechazar(QStringLiteral("¡Debe entrar el Título de la Fundación!"), Text1, 0);
  // A missing length brings no message: the cell is made active and the focus moves to it.
  for (int j = 1; j <= nt; ++j) {
    if (NumeroCeldaFranja(Spread2, 1, j) != 0.0) continue;
    Spread2->fijarCeldaActiva(1, j);
    return Rechazar(QString(), Spread2, 0);
  }
  auto marcada = [this](int i) { return Spread3->texto(2, i).trimmed() == QLatin1String("1"); };
  bool alguna = false;
  for (int i = 1; i <= nt + 1; ++i) alguna = alguna || marcada(i);
  if (!alguna) {
    Spread3->fijarCeldaActiva(2, 1);
    return Rechazar(QStringLiteral("Debe Seleccionar por los menos una (1) Columna..."), Spread3, 1,
                    QStringLiteral("Vuzoduzurer Corridas..."));
  }
  // Only marked columns need dimensions; an axis without a column may keep zeros.
  for (int i = 1; i <= nt + 1; ++i) {
    if (!marcada(i)) continue;
    for (int k : {3, 4}) {
      if (NumeroCeldaFranja(Spread3, k, i) != 0.0) continue;
      Spread3->fijarCeldaActiva(k, i);
      return Rechazar(QString(), Spread3, 1);
    }
  }

  // SalvarViga takes its data from DatosFranja, so the record has to be overwritten before it is
  // known whether the write succeeds. This copy undoes that on failure.
  const DatosFranjaT copia = DatosFranja;
  DatosFranjaT& f = DatosFranja;
  const auto n = static_cast<size_t>(nt);
  f.NT = static_cast<int16_t>(nt);
  f.BV = NumeroCaja(Double1);
  f.HV = NumeroCaja(Double2);
  f.FS = NumeroCaja(Double3);
  f.Titulo = Text1->Text().trimmed();
  // The same sizes that ColoquePantalla asks for: 3 spans give 5 entries for axes and columns and
  // 4 for lengths and loads. Assigning also clears what an earlier, longer beam left behind.
  f.Eje.assign(n + 2, QString());
  f.LT.assign(n + 1, 0.0);
  f.Columnas.assign(n + 2, ColumnaFranja{});
  f.CargasViga.assign(n + 1, CargaViga{});
  for (int i = 1; i <= nt + 1; ++i) {
    const auto k = static_cast<size_t>(i);
    f.Eje[k] = Spread1->texto(1, i).trimmed();
    ColumnaFranja& c = f.Columnas[k];
    c.Eje = f.Eje[k];
    // An unmarked axis keeps the defaults of ColumnaFranja, so dimensions typed beside an empty
    // check box are not saved.
    if (marcada(i)) {
      c.Opcion = true;
      c.AX = NumeroCeldaFranja(Spread3, 3, i);
      c.AY = NumeroCeldaFranja(Spread3, 4, i);
    }
    if (i > nt) continue;
    f.LT[k] = NumeroCeldaFranja(Spread2, 1, i);
    f.CargasViga[k] = {NumeroCeldaFranja(Spread4, 1, i), NumeroCeldaFranja(Spread4, 2, i), NumeroCeldaFranja(Spread4, 3, i),
                       NumeroCeldaFranja(Spread4, 4, i)};
  }
  // The beam is found by the name in the list's current row, so the list must not move while the
  // dialog is open.
  if (!SalvarViga(ConexionProyecto, RecordsetLista)) {
    // Nothing was written: the record keeps the beam as the tables hold it.
    DatosFranja = copia;
    // No focus target and the current page, so the user stays where they were and can try again.
    return Rechazar(QStringLiteral("¡No se pudo guardar la viga en el proyecto!"), nullptr, Pagina());
  }
  // The dialog stays open after saving. A later attempt that is refused does not clear this flag,
  // since the earlier save is already in the tables.
  guardado_ = true;
  return true;
}

}  // namespace cimbra
