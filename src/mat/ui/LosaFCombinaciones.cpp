/*
 * Runs the modal dialog where the user edits load cases and load combinations. The constructor
 * builds the widgets and connects them, then copies the global ModeloLosaF into two grids: Spread1
 * has one row per case, while Spread2 has one row per combination and one column per case. Until
 * Aceptar is confirmed, edits live only in the grids, so cancelling leaves the model as it was.
 * Changes to the cases flow into the headings of Spread2, and the label above it shows the active
 * combination as a formula. Grid cells and the model vectors are both read from index 1.
 */
#include "mat/ui/LosaFCombinaciones.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/MensajeBox.h"
#include "mat/engine/ModeloLosaF.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"

namespace cimbra {

namespace {

const QString kCaptionComb = QStringLiteral("Cimbra 2024");

// The parent widget owns the button, so callers never delete it. An empty tip leaves the tooltip
// unset.
VyrButton* BotonComb(QWidget* padre, const QString& nombre, const QString& caption, const QString& tip = QString()) {
  auto* b = new VyrButton(padre);
  b->setObjectName(nombre);
  b->SetCaption(caption);
  if (!tip.isEmpty()) b->setToolTip(tip);
  b->setMinimumWidth(96);
  return b;
}

}  // namespace

LosaFCombinaciones::LosaFCombinaciones(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("LosaFCombinaciones"));
  setWindowTitle(QStringLiteral("Casos y Combinaciones de Carga"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* principal = new VyrFrame(QStringLiteral("Casos y Combinaciones de Carga"), this);
  principal->setObjectName(QStringLiteral("QzFrame1"));
  auto* h = new QHBoxLayout(principal);

  auto* casos = new VyrFrame(QStringLiteral("Casos de Carga en las Columnas"), principal);
  casos->setObjectName(QStringLiteral("QzFrame2"));
  auto* gc = new QGridLayout(casos);
  auto* etiqueta = new QLabel(QStringLiteral("Casos de Carga ="), casos);
  etiqueta->setObjectName(QStringLiteral("QzLabel2"));
  Long2 = new VyrLong(casos);
  Long2->setObjectName(QStringLiteral("Long2"));
  Long2->SetMinValue(0);
  Long2->setFixedSize(60, 22);
  auto* maximo = new QLabel(QStringLiteral("(Máx = 4)"), casos);
  maximo->setObjectName(QStringLiteral("QzLabel3"));
  Spread1 = new Grid(casos);
  Spread1->setObjectName(QStringLiteral("Spread1"));
  Spread1->fijarColumnas(3);
  Spread1->fijarFilasEncabezado(1);
  Spread1->fijarTexto(0, 0, QStringLiteral("No"));
  Spread1->fijarTextoEncabezado(1, 1, QStringLiteral("Código"));
  Spread1->fijarTextoEncabezado(1, 2, QStringLiteral("Descripcción"));
  Spread1->fijarTextoEncabezado(1, 3, QStringLiteral("Factor\nDesmayoración"));
  Spread1->fijarAltoEncabezado(1, 30);
  FormatoCeldaNumerica(*Spread1, 3, 3, 2, 1, 2, false, false, false);
  Spread1->fijarAnchoColumna(0, 3);
  Spread1->fijarAnchoColumna(1, 7);
  Spread1->fijarAnchoColumna(2, 22);
  Spread1->fijarAnchoColumna(3, 13);
  Spread1->setMinimumSize(420, 180);
  QzButton4 = BotonComb(casos, QStringLiteral("QzButton4"), QStringLiteral("Fijar por Defecto"),
                        QStringLiteral(" Fijar los Casos por Defecto "));
  gc->addWidget(etiqueta, 0, 0);
  gc->addWidget(Long2, 0, 1);
  gc->addWidget(maximo, 0, 2);
  gc->addWidget(Spread1, 1, 0, 1, 4);
  gc->addWidget(QzButton4, 2, 0, 1, 4, Qt::AlignLeft);
  gc->setColumnStretch(3, 1);
  gc->setRowStretch(1, 1);
  h->addWidget(casos, 1);

  auto* combinaciones = new VyrFrame(QStringLiteral("Combinaciones de Carga"), principal);
  combinaciones->setObjectName(QStringLiteral("QzFrame3"));
  auto* vc = new QVBoxLayout(combinaciones);
  QzLabel1 = new QLabel(combinaciones);
  QzLabel1->setObjectName(QStringLiteral("QzLabel1"));
  QzLabel1->setMinimumWidth(340);
  Spread2 = new Grid(combinaciones);
  Spread2->setObjectName(QStringLiteral("Spread2"));
  Spread2->fijarTexto(0, 0, QStringLiteral("Caso"));
  Spread2->setMinimumSize(340, 180);
  vc->addWidget(QzLabel1);
  vc->addWidget(Spread2, 1);
  auto* bc = new QHBoxLayout;
  QzButton1 = BotonComb(combinaciones, QStringLiteral("QzButton1"), QStringLiteral("Nueva"));
  QzButton2 = BotonComb(combinaciones, QStringLiteral("QzButton2"), QStringLiteral("Quitar"));
  QzButton3 = BotonComb(combinaciones, QStringLiteral("QzButton3"), QStringLiteral("Fijar"),
                        QStringLiteral(" Fijar Valores Norma 1753 - 2006 "));
  for (auto* b : {QzButton1, QzButton2, QzButton3}) bc->addWidget(b);
  bc->addStretch();
  vc->addLayout(bc);
  h->addWidget(combinaciones, 1);
  raiz->addWidget(principal, 1);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  QzButton8 = BotonComb(this, QStringLiteral("QzButton8"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton6 = BotonComb(this, QStringLiteral("QzButton6"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  botones->addWidget(QzButton8);
  botones->addWidget(QzButton6);
  raiz->addLayout(botones);

  connect(QzButton1, &VyrButton::Click, this, &LosaFCombinaciones::NuevaCombinacion);
  connect(QzButton2, &VyrButton::Click, this, &LosaFCombinaciones::QuitarCombinacion);
  connect(QzButton3, &VyrButton::Click, this, &LosaFCombinaciones::CombinacionesNorma);
  connect(QzButton4, &VyrButton::Click, this, &LosaFCombinaciones::CasosPorDefecto);
  connect(QzButton8, &VyrButton::Click, this, &LosaFCombinaciones::Aceptar);
  connect(QzButton6, &VyrButton::Click, this, &QDialog::reject);
  // Typing only marks the count as changed. The grids are resized later, when the box loses focus,
  // is validated or gets Enter, so half-typed numbers do not drop rows.
  connect(Long2, &ControlNumerico::Change, this, [this] { cambioCasos_ = true; });
  connect(Long2, &ControlNumerico::LostFocus, this, [this] { AplicarCasos(false); });
  // Validation and loss of focus can both arrive for one edit. The second call finds cambioCasos_
  // already cleared and changes nothing.
  connect(Long2, &ControlNumerico::Validate, this, [this](bool&) { AplicarCasos(false); });
  // Key code 13 is Enter. It applies the count like the other events, but also asks for the focus
  // to move on to the case grid.
  connect(Long2, &ControlVyr::KeyDown, this, [this](int16_t& tecla, int16_t&) {
    if (tecla == 13) AplicarCasos(true);
  });
  connect(Spread1, &Grid::celdaCambiada, this, [this](int columna, int fila) {
    editandoCelda_ = true;
    // Column 1 of the cases holds the short code, which is also the heading of the matching
    // combination column. Editing the code in row 2, for instance, renames column 2 of Spread2 at
    // once.
    if (columna == 1 && fila >= 1 && fila <= 4) Spread2->fijarTextoEncabezado(1, fila, Spread1->texto(1, fila).trimmed());
  });
  connect(Spread2, &Grid::celdaCambiada, this, [this](int columna, int fila) {
    editandoCelda_ = true;
    // A zero, or text that does not read as a number, is shown as a blank cell. The formula is
    // rebuilt after this so that it reads the cleaned value.
    if (Spread2->numero(columna, fila).value_or(0) == 0) Spread2->fijarTexto(columna, fila, QString());
    ColoqueFormula(fila);
  });
  // Keeps the formula in step with the row being entered. Moves within the same row need no
  // refresh, and a new row below 1 is not a combination.
  connect(Spread2, &Grid::celdaAbandonada, this, [this](int, int fila, int, int nuevaFila) {
    if (nuevaFila >= 1 && nuevaFila != fila) ColoqueFormula(nuevaFila);
  });

  ConfigurarToolTips(this, Tip1);
  ColoquePantalla();
  if (Spread2->filas() >= 1) ColoqueFormula(1);
  // Filling the count box from the model can mark it as changed. Clearing the flag here keeps the
  // first loss of focus from reapplying a count the user never touched.
  cambioCasos_ = false;
  resize(900, 420);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void LosaFCombinaciones::FormatoCombinaciones() {
  FormatoCeldaNumerica(*Spread2, 1, Spread2->columnas(), 2, 1, 2, false, true, false);
  for (int c = 1; c <= Spread2->columnas(); ++c) Spread2->fijarAnchoColumna(c, 8);
}

// Loads the model into both grids. Rows and columns are sized before their cells are written.
void LosaFCombinaciones::ColoquePantalla() {
  const auto& m = ModeloLosaF;
  // Entry 0 of Casos is not a case, so the last usable index is size minus one. With a vector of 5
  // entries, at most 4 cases are shown, even if NumeroCasos reports more.
  const int nc = std::min(m.NumeroCasos(), static_cast<int>(m.Casos.size()) - 1);
  Long2->SetValue(QString::number(nc));
  Spread1->fijarFilas(nc);
  for (int i = 1; i <= nc; ++i) {
    const auto& c = m.Casos[static_cast<size_t>(i)];
    Spread1->fijarTexto(1, i, c.Corto);
    Spread1->fijarTexto(2, i, c.Largo);
    Spread1->fijarNumero(3, i, c.FD);
  }
  // A combination has four factors, Caso1 to Caso4, so the grid never gets more than four columns
  // here.
  Spread2->fijarColumnas(std::min(nc, 4));
  for (int i = 1; i <= std::min(nc, 4); ++i) Spread2->fijarTextoEncabezado(1, i, m.Casos[static_cast<size_t>(i)].Corto);
  FormatoCombinaciones();
  Spread2->fijarFilas(m.NCombinaciones);
  for (int j = 1; j <= m.NCombinaciones; ++j)
    for (int k = 1; k <= Spread2->columnas(); ++k) {
      const double f = m.Combinaciones[static_cast<size_t>(j)].Factor(k);
      // Zero factors are left blank, matching what happens when the user types a zero.
      if (f != 0) Spread2->fijarNumero(k, j, f);
    }
}

// Rebuilds the label from what the grid shows, not from the model, so unsaved edits appear too. A
// row outside the grid leaves the label unchanged.
void LosaFCombinaciones::ColoqueFormula(int fila) {
  if (fila < 1 || fila > Spread2->filas()) return;
  CombinacionLosaF c;
  std::vector<QString> codigos{QString()};
  // These pointers let the loop reach the four named members by number. They count from 0 while
  // columns and codes count from 1: column 2 uses codigos[2] but writes f[1], which is Caso2.
  double* f[] = {&c.Caso1, &c.Caso2, &c.Caso3, &c.Caso4};
  for (int k = 1; k <= 4; ++k) {
    // Missing columns still add an empty code, so the list always has five entries, including the
    // unused one at index 0.
    codigos.push_back(k <= Spread2->columnas() ? Spread2->textoEncabezado(1, k).trimmed() : QString());
    if (k <= Spread2->columnas()) *f[k - 1] = Spread2->numero(k, fila).value_or(0);
  }
  QzLabel1->setText(FormulaCombinacion(c, codigos));
}

// Brings the headings of Spread2 and the blank factors into line after the number of cases
// changes. With four columns and two case rows, headings 1 and 2 are rewritten and 3 and 4 stay
// empty.
void LosaFCombinaciones::VerifiqueFD() {
  // Columns of cases that are gone lose their codes.
  for (int k = 1; k <= 4 && k <= Spread2->columnas(); ++k) Spread2->fijarTextoEncabezado(1, k, QString());
  for (int i = 1; i <= Spread1->filas() && i <= Spread2->columnas(); ++i)
    Spread2->fijarTextoEncabezado(1, i, Spread1->texto(1, i).trimmed());
  // New rows start without a factor, and Aceptar refuses a missing or zero one, so blanks become
  // 1.0. Values already entered are kept.
  for (int i = 1; i <= Spread1->filas(); ++i)
    if (Spread1->texto(3, i).trimmed().isEmpty()) Spread1->fijarNumero(3, i, 1.0);
}

void LosaFCombinaciones::AplicarCasos(bool enter) {
  bool recortada = false;
  if (cambioCasos_) {
    // Text that is not an integer converts to 0, and anything below 1 becomes 1. An entry of 7
    // becomes 4 and sets recortada.
    int n = Long2->Value().toInt();
    if (n <= 0) n = 1;
    // More than four cases cannot be analysed: the box and the grid both take four.
    if (n > 4) {
      n = 4;
      recortada = true;
    }
    Long2->SetValue(QString::number(n));
    Spread1->fijarFilas(n);
    VerifiqueFD();
    // Cleared last, because writing the corrected count back into the box can raise the change
    // signal again.
    cambioCasos_ = false;
  }
  // A count cut down to four stays in the box for the user to see.
  if (enter && !recortada) Spread1->setFocus();
}

void LosaFCombinaciones::NuevaCombinacion() {
  Spread2->fijarFilas(Spread2->filas() + 1);
  // The format is applied again after each change in row count so that added rows get it as well.
  FormatoCombinaciones();
  ColoqueFormula(Spread2->filaActiva());
  Spread2->setFocus();
}

void LosaFCombinaciones::QuitarCombinacion() {
  if (Spread2->filas() == 0) return;
  if (MostrarMensaje(QStringLiteral("¿Eliminar la Combinación de Carga Seleccionada?"),
                     QStringLiteral("Combinaciones de Carga..."), kCaptionComb, Botones::SiNo, Predeterminado::Boton1,
                     Icono::Advertencia) == 1) {
    // currentRow counts from 0 and gives -1 when no row is current. The maximum turns that case
    // into row 1, so the first combination is the one removed.
    const int fila = std::max(1, Spread2->currentRow() + 1);
    Spread2->removeRow(fila - 1);
  }
  Spread2->setFocus();
}

void LosaFCombinaciones::CombinacionesNorma() {
  if (MostrarMensaje(QStringLiteral("¿Fijar Valores Norma 1753-2006?"), QStringLiteral("Combinaciones de Carga..."),
                     kCaptionComb, Botones::SiNo, Predeterminado::Boton2, Icono::Pregunta) == 1) {
    // The namespace is needed here: inside this method the bare name would find the member
    // function and not the free function that returns the table.
    const auto norma = cimbra::CombinacionesNorma();
    // Dropping to zero rows first discards the old factors. The loop below skips zeros, so an old
    // value would otherwise remain where the standard has none.
    Spread2->fijarFilas(0);
    Spread2->fijarFilas(5);
    FormatoCombinaciones();
    for (int j = 1; j <= 5; ++j)
      for (int k = 1; k <= Spread2->columnas(); ++k) {
        const double f = norma[static_cast<size_t>(j)].Factor(k);
        if (f != 0) Spread2->fijarNumero(k, j, f);
      }
    Spread2->fijarCeldaActiva(1, 1);
    ColoqueFormula(1);
  }
  Spread2->setFocus();
}

void LosaFCombinaciones::CasosPorDefecto() {
  if (MostrarMensaje(QStringLiteral("¿Fijar Casos Normales?"), QStringLiteral("Casos de Carga..."), kCaptionComb,
                     Botones::SiNo, Predeterminado::Boton2, Icono::Pregunta) == 1) {
    const auto normales = CasosNormales();
    Long2->SetValue(QStringLiteral("4"));
    // The rows are set directly below, so the pending change is cancelled and AplicarCasos has
    // nothing to redo when the box loses focus.
    cambioCasos_ = false;
    Spread1->fijarFilas(4);
    for (int i = 1; i <= 4; ++i) {
      Spread1->fijarTexto(1, i, normales[static_cast<size_t>(i)].Corto);
      Spread1->fijarTexto(2, i, normales[static_cast<size_t>(i)].Largo);
      Spread1->fijarNumero(3, i, normales[static_cast<size_t>(i)].FD);
    }
    Spread2->fijarColumnas(4);
    for (int i = 1; i <= 4; ++i) Spread2->fijarTextoEncabezado(1, i, normales[static_cast<size_t>(i)].Corto);
    FormatoCombinaciones();
  }
  Spread1->setFocus();
}

// Checks the input, asks for confirmation, then rebuilds both lists from the grids and hands them
// to the model. Each failed check returns early with the dialog still open.
void LosaFCombinaciones::Aceptar() {
  if (Long2->Value().toInt() == 0) {
    QApplication::beep();
    Long2->setFocus();
    return;
  }
  for (int i = 1; i <= Spread1->filas(); ++i)
    if (Spread1->numero(3, i).value_or(0) == 0) {
      Spread1->fijarCeldaActiva(3, i);
      Spread1->setFocus();
      return;
    }
  if (MostrarMensaje(QStringLiteral("Asumir los Casos y Combinaciones de Carga?"),
                     QStringLiteral("Combinaciones de Carga..."), kCaptionComb, Botones::SiNo, Predeterminado::Boton2,
                     Icono::Pregunta) != 1)
    return;
  // Both vectors start with one unused entry so that index j matches grid row j, the same layout
  // ColoquePantalla reads.
  std::vector<CasoCargaLosaF> casos(1);
  for (int j = 1; j <= Spread1->filas(); ++j)
    casos.push_back({Spread1->texto(1, j).trimmed(), Spread1->texto(2, j).trimmed(), Spread1->numero(3, j).value_or(0)});
  std::vector<CombinacionLosaF> combinaciones(1);
  for (int j = 1; j <= Spread2->filas(); ++j) {
    CombinacionLosaF c;
    double* f[] = {&c.Caso1, &c.Caso2, &c.Caso3, &c.Caso4};
    for (int k = 1; k <= 4 && k <= Spread2->columnas(); ++k)
      if (!Spread2->texto(k, j).trimmed().isEmpty()) *f[k - 1] = Spread2->numero(k, j).value_or(0);
    combinaciones.push_back(c);
  }
  QString error;
  // If the lists are refused, the returned text is shown and the dialog stays open with the edits
  // intact, so the user can correct them.
  if (!AsumirCasosCombinaciones(ModeloLosaF, casos, combinaciones, &error)) {
    MostrarMensaje(error, QStringLiteral("Combinaciones de Carga..."), kCaptionComb, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  accept();
}

// QDialog closes on Escape. After a cell change the first Escape is consumed here and only clears
// the flag, so a second one is needed to leave the dialog.
void LosaFCombinaciones::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && editandoCelda_) {
    editandoCelda_ = false;
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace cimbra
