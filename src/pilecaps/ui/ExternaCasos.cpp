/*
 * Edits the load cases and their combinations in two linked grids. Row i of Spread1 is a case with
 * its names and factor, and column i of Spread2 holds that case's factor in each combination,
 * under a heading that repeats the short name. Both are filled from CasosExternos and
 * CombinacionesExternas, and the edits stay in the grids until Aceptar passes them to
 * AceptarCasosExternos. CambioJuntas is 0 from opening and becomes -1 once the lists are taken.
 */
#include "pilecaps/ui/ExternaCasos.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <cmath>

#include "controls/base/Twips.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "mat/engine/EstadoLosaF.h"
#include "pilecaps/engine/CasosExternos.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"

namespace cimbra {

namespace {

const QString kTituloCombinaciones = QStringLiteral("Combinaciones de Carga...");
const QString kCaption = QStringLiteral("Cimbra 2024");

// A factor cell: blank is no factor (0).
double Factor(const Grid* g, int columna, int fila) {
  if (g->texto(columna, fila).trimmed().isEmpty()) return 0.0;
  const auto v = g->numero(columna, fila);
  // Text that is not a number, an infinity or a NaN also counts as 0, so neither the formula nor
  // the saved combinations receive such a value.
  return v && std::isfinite(*v) ? *v : 0.0;
}

}  // namespace

ExternaCasos::ExternaCasos(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("ExternaCasos"), QStringLiteral("Casos y Combinaciones de Carga"));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Casos y Combinaciones de Carga"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  raiz->addWidget(marco);
  auto* capa = new QHBoxLayout(marco);

  auto* casos = new VyrFrame(QStringLiteral("Casos de Carga en las Columnas"), marco);
  casos->setObjectName(QStringLiteral("QzFrame2"));
  auto* gc = new QVBoxLayout(casos);
  Spread1 = new Grid(casos);
  Spread1->setObjectName(QStringLiteral("Spread1"));
  gc->addWidget(Spread1, 1);
  auto* cuenta = new QHBoxLayout;
  QzLabel2 = new VyrLabel(casos);
  QzLabel2->setObjectName(QStringLiteral("QzLabel2"));
  QzLabel2->SetCaption(QStringLiteral("Casos de Carga ="));
  cuenta->addWidget(QzLabel2);
  // The box itself admits up to 1000; the real limit of 4 is enforced by AplicarNumeroCasos when
  // Enter is pressed or the box loses the focus.
  Long2 = EnteroDialogo(casos, QStringLiteral("Long2"), 1000);
  cuenta->addWidget(Long2);
  QzLabel3 = new VyrLabel(casos);
  QzLabel3->setObjectName(QStringLiteral("QzLabel3"));
  QzLabel3->SetCaption(QStringLiteral("(Máximo = 4 casos)"));
  cuenta->addWidget(QzLabel3);
  cuenta->addStretch(1);
  gc->addLayout(cuenta);
  QzButton4 = BotonDialogo(casos, QStringLiteral("QzButton4"), QStringLiteral("Fijar por Defecto"),
                           QStringLiteral("Fijar los casos por defecto. "));
  QzButton4->setProperty("Tag", QStringLiteral("Casos de Carga"));
  gc->addWidget(QzButton4, 0, Qt::AlignLeft);
  capa->addWidget(casos, 3);

  auto* combinaciones = new VyrFrame(QStringLiteral("Combinaciones de Carga"), marco);
  combinaciones->setObjectName(QStringLiteral("QzFrame3"));
  auto* gk = new QVBoxLayout(combinaciones);
  Spread2 = new Grid(combinaciones);
  Spread2->setObjectName(QStringLiteral("Spread2"));
  gk->addWidget(Spread2, 1);
  QzLabel1 = new VyrLabel(combinaciones);
  QzLabel1->setObjectName(QStringLiteral("QzLabel1"));
  QzLabel1->setMinimumHeight(22);
  gk->addWidget(QzLabel1);
  auto* botones = new QHBoxLayout;
  QzButton3 = BotonDialogo(combinaciones, QStringLiteral("QzButton3"), QStringLiteral("Fijar Normativos"),
                           QStringLiteral(" Fijar Valores Norma 1753 - 2006 "));
  QzButton1 = BotonDialogo(combinaciones, QStringLiteral("QzButton1"), QStringLiteral("Nueva"), QString());
  QzButton2 = BotonDialogo(combinaciones, QStringLiteral("QzButton2"), QStringLiteral("Quitar"), QString());
  for (VyrButton* b : {QzButton3, QzButton1, QzButton2}) botones->addWidget(b);
  botones->addStretch(1);
  gk->addLayout(botones);
  capa->addWidget(combinaciones, 2);

  std::tie(QzButton8, QzButton6) = BotonesAceptarCancelar(this, raiz);
  setFixedSize(PixelesDeTwips(14235), PixelesDeTwips(8280));

  ConfigurarToolTips(this, Tip1);
  // The order matters: columns and formats first, then the data, then the formula, which reads
  // both the headings and the cells of row 1.
  ConfigurarSpread();
  ColoquePantalla();
  if (Spread2->filas() > 0) ColoqueFormula(1);
  // The flag means a count typed but not yet applied. Filling the box from the list is not such a
  // change, so it starts cleared.
  cambioNumeroCasos_ = false;
  CambioJuntas = 0;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();

  connect(Long2, &VyrLong::Change, this, [this] { cambioNumeroCasos_ = true; });
  connect(Long2, &VyrLong::KeyDown, this, [this](int16_t& tecla, int16_t&) {
    if (tecla != 13) return;
    // Key 13 is Enter. A valid count moves on to the grid, a refused one keeps the focus in the
    // box. AplicarNumeroCasos has already cleared the flag, so the loss of focus that follows does
    // not apply the count twice.
    if (!cambioNumeroCasos_ || AplicarNumeroCasos()) Spread1->setFocus();
  });
  connect(Long2, &VyrLong::LostFocus, this, [this] {
    if (cambioNumeroCasos_) AplicarNumeroCasos();
  });
  connect(Spread1, &Grid::celdaCambiada, this, [this](int columna, int fila) {
    // A renamed case renames its combination column at once.
    if (columna == 1 && fila <= 4) Spread2->fijarTextoEncabezado(1, fila, Spread1->texto(1, fila).trimmed());
  });
  connect(Spread2, &Grid::celdaCambiada, this, [this](int columna, int fila) {
    // A typed 0 or unreadable text is blanked, so a case outside the combination looks the same as
    // after EscribirCombinaciones, which leaves zeros unwritten.
    if (Factor(Spread2, columna, fila) == 0.0) Spread2->fijarTexto(columna, fila, QString());
    ColoqueFormula(fila);
  });
  connect(Spread2, &Grid::celdaAbandonada, this, [this](int, int fila, int, int nuevaFila) {
    // The formula follows the active row; moving sideways within a row, or to no row, leaves it
    // alone.
    if (nuevaFila > 0 && nuevaFila != fila) ColoqueFormula(nuevaFila);
  });
  connect(QzButton4, &VyrButton::Click, this, [this] { FijarPorDefecto(); });
  connect(QzButton3, &VyrButton::Click, this, [this] { FijarNormativos(); });
  connect(QzButton1, &VyrButton::Click, this, [this] { Nueva(); });
  connect(QzButton2, &VyrButton::Click, this, [this] { Quitar(); });
  connect(QzButton8, &VyrButton::Click, this, [this] { Aceptar(); });
}

// Sets the fixed shape of both grids and leaves them without rows. The case names above Spread2's
// four columns are left to ColoquePantalla, because they depend on the data.
void ExternaCasos::ConfigurarSpread() {
  Spread1->fijarColumnas(3);
  Spread1->fijarFilas(0);
  Spread1->fijarTexto(0, 0, QStringLiteral("No"));
  Spread1->fijarTextoEncabezado(1, 2, QStringLiteral("Descripcción"));
  Spread1->fijarTextoEncabezado(1, 3, QStringLiteral("Factor\nDesmayoración"));
  Spread1->fijarAltoEncabezado(1, 25);  // the factor's heading on its two lines
  Spread1->fijarAnchoColumna(1, 8);
  Spread1->fijarAnchoColumna(2, 24);
  Spread1->fijarAnchoColumna(3, 13);
  FormatoCeldaNumerica(*Spread1, 3, 3, 2, 1, 2, false, false, false);
  Spread2->fijarColumnas(4);
  Spread2->fijarFilas(0);
  Spread2->fijarTexto(0, 0, QStringLiteral("Caso"));
  for (int j = 1; j <= 4; ++j) Spread2->fijarAnchoColumna(j, 8);
  FormatoCeldaNumerica(*Spread2, 1, 4, 2, 1, 2, false, true, false);
}

void ExternaCasos::ColoquePantalla() {
  const int n = static_cast<int>(CasosExternos.size());
  Long2->SetValue(QString::number(n));
  Spread1->fijarFilas(n);
  for (int i = 1; i <= n; ++i) {
    // k is a reference, so a factor of 0 turns into 1.0 in CasosExternos itself as soon as the
    // dialog shows it, even if it is then cancelled.
    CasoExterno& k = CasosExternos[static_cast<size_t>(i - 1)];
    if (k.FD == 0) k.FD = 1.0;
    Spread1->fijarTexto(1, i, k.Corto);
    Spread1->fijarTexto(2, i, k.Largo);
    Spread1->fijarNumero(3, i, k.FD);
  }
  // Spread2 keeps its four columns whatever the number of cases: with 2 cases, columns 3 and 4 get
  // an empty heading.
  for (int j = 1; j <= 4; ++j)
    Spread2->fijarTextoEncabezado(1, j, j <= n ? CasosExternos[static_cast<size_t>(j - 1)].Corto : QString());
  EscribirCombinaciones(CombinacionesExternas);
}

void ExternaCasos::EscribirCombinaciones(const std::vector<CombinacionExterna>& combinaciones) {
  // Dropping to no rows first discards the old cells. Zero factors are not written below, so an
  // earlier factor left in its cell would otherwise pass for part of the new combination.
  Spread2->fijarFilas(0);
  Spread2->fijarFilas(static_cast<int>(combinaciones.size()));
  FormatoCeldaNumerica(*Spread2, 1, 4, 2, 1, 2, false, true, false);
  for (int i = 1; i <= static_cast<int>(combinaciones.size()); ++i) {
    const CombinacionExterna& c = combinaciones[static_cast<size_t>(i - 1)];
    const double f[4] = {c.Caso1, c.Caso2, c.Caso3, c.Caso4};
    for (int j = 1; j <= 4; ++j)
      if (f[j - 1] != 0) Spread2->fijarNumero(j, i, f[j - 1]);  // a case not in it stays empty
  }
}

// Shows one combination as text in QzLabel1. The names are read from Spread2's headings, not from
// CasosExternos, so a case renamed but not yet accepted already appears under its new name. A row
// outside 1 to filas(), as in an empty grid, leaves the label as it is.
void ExternaCasos::ColoqueFormula(int fila) {
  if (fila < 1 || fila > Spread2->filas()) return;
  QString nombres[4];
  for (int j = 1; j <= 4; ++j) nombres[j - 1] = Spread2->textoEncabezado(1, j).trimmed();
  const CombinacionExterna c{Factor(Spread2, 1, fila), Factor(Spread2, 2, fila), Factor(Spread2, 3, fila),
                             Factor(Spread2, 4, fila)};
  QzLabel1->SetCaption(FormulaCombinacion(c, nombres));
}

void ExternaCasos::VerifiqueFD() {
  // All four headings are cleared before the existing cases write theirs, so going from 4 cases to
  // 2 leaves none over columns 3 and 4.
  for (int j = 1; j <= 4; ++j) Spread2->fijarTextoEncabezado(1, j, QString());
  for (int i = 1; i <= Spread1->filas() && i <= 4; ++i) {
    Spread2->fijarTextoEncabezado(1, i, Spread1->texto(1, i).trimmed());
    // Only an empty factor becomes 1.0, which is what a newly added row has; a typed 0 is kept.
    if (Spread1->texto(3, i).trimmed().isEmpty()) Spread1->fijarNumero(3, i, 1.0);
  }
}

bool ExternaCasos::AplicarNumeroCasos() {
  bool entero = false;
  const int v = Long2->Value().toInt(&entero);
  // Cleared before the check because the typed count is dealt with either way; left set, the next
  // loss of focus would apply it again.
  cambioNumeroCasos_ = false;
  // Counts from 1 to 4 pass. A 5 or a blank box beeps, returns false and leaves the grid's rows
  // untouched.
  if (!entero || v < 1 || v > 4) {
    QApplication::beep();
    Long2->SetValue(QString::number(CasosExternos.size()));
    // Cleared again because writing the box just above may count as a change.
    cambioNumeroCasos_ = false;
    return false;
  }
  // A smaller count drops the last cases; a larger one adds blank rows, whose factor VerifiqueFD
  // then fills.
  Spread1->fijarFilas(v);
  VerifiqueFD();
  return true;
}

void ExternaCasos::FijarPorDefecto() {
  // The loop below reads entries 0 to 3, so CasosPorDefecto must return at least four cases.
  const std::vector<CasoExterno> casos = CasosPorDefecto();
  Long2->SetValue(QStringLiteral("4"));
  cambioNumeroCasos_ = false;
  Spread1->fijarFilas(4);
  for (int i = 1; i <= 4; ++i) {
    const CasoExterno& k = casos[static_cast<size_t>(i - 1)];
    Spread1->fijarTexto(1, i, k.Corto);
    Spread1->fijarTexto(2, i, k.Largo);
    Spread1->fijarNumero(3, i, k.FD);
    // Kept in step with column 1 of Spread1. The factors already entered in the combinations are
    // not changed.
    Spread2->fijarTextoEncabezado(1, i, k.Corto);
  }
  Spread1->setFocus();
}

void ExternaCasos::FijarNormativos() {
  if (MostrarMensaje(QStringLiteral("Fijar Valores Norma 1753-2006?       "), kTituloCombinaciones, kCaption,
                     Botones::SiNo, Predeterminado::Boton2, Icono::Pregunta) == 1) {
    // Answer 1 is Sí, while the preset button is No. Going ahead replaces every combination in the
    // grid, including those typed by hand.
    EscribirCombinaciones(CombinacionesNormativas());
    Spread2->fijarCeldaActiva(1, 1);
    ColoqueFormula(1);
  }
  Spread2->setFocus();
}

void ExternaCasos::Nueva() {
  Spread2->fijarFilas(Spread2->filas() + 1);
  FormatoCeldaNumerica(*Spread2, 1, 4, 2, 1, 2, false, true, false);
  // The row is added at the end but not made active here, so the formula shown is that of the
  // active row, whichever it is.
  ColoqueFormula(Spread2->filaActiva());
  Spread2->setFocus();
}

void ExternaCasos::Quitar() {
  const int n = Spread2->filas();
  if (n == 0) return;
  if (MostrarMensaje(QStringLiteral("¿Eliminar la Combinación de Carga Seleccionada?"), kTituloCombinaciones, kCaption,
                     Botones::SiNo, Predeterminado::Boton1, Icono::Advertencia) == 1) {
    // The active row may lie outside the grid's rows, hence the clamp; the early return guarantees
    // n is at least 1, which std::clamp needs for its bounds. With n = 4 and row 2 chosen, row 3
    // moves to 2, row 4 to 3, and the last row is then cut.
    const int fila = std::clamp(Spread2->filaActiva(), 1, n);
    // The rows below move up one; the grid has one row less.
    for (int i = fila; i < n; ++i)
      for (int j = 1; j <= 4; ++j) Spread2->fijarTexto(j, i, Spread2->texto(j, i + 1));
    Spread2->fijarFilas(n - 1);
  }
  Spread2->setFocus();
}

void ExternaCasos::Aceptar() {
  if (MostrarMensaje(QStringLiteral("Asumir los Casos Y Combinaciones de Carga?       "), kTituloCombinaciones,
                     kCaption, Botones::SiNo, Predeterminado::Boton2, Icono::Pregunta) != 1)
    return;
  std::vector<CasoExterno> casos;
  for (int i = 1; i <= Spread1->filas(); ++i) {
    const auto fd = Spread1->numero(3, i);
    // A blank or non-finite factor is handed over as 0.0, the value ColoquePantalla shows as 1.0
    // when it finds it in the list.
    casos.push_back({Spread1->texto(1, i).trimmed(), Spread1->texto(2, i).trimmed(), fd && std::isfinite(*fd) ? *fd : 0.0});
  }
  // Every row is handed over in grid order; one left blank goes as four zeros.
  std::vector<CombinacionExterna> combinaciones;
  for (int i = 1; i <= Spread2->filas(); ++i)
    combinaciones.push_back({Factor(Spread2, 1, i), Factor(Spread2, 2, i), Factor(Spread2, 3, i), Factor(Spread2, 4, i)});
  // A count of no case (the first showing, before any is set) is refused with a beep.
  if (!AceptarCasosExternos(std::move(casos), combinaciones)) {
    QApplication::beep();
    Long2->setFocus();
    return;
  }
  // Set only after the lists were taken, so a refusal or a cancel leaves the 0 from the
  // constructor.
  CambioJuntas = -1;
  accept();
}

void ExternaCasos::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    // Escape leaves without the question Aceptar asks, and the edits in the grids are dropped.
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace cimbra
