/*
 * Runs the modal dialog that edits the column loads of the mat in memory. Edits go to CopiaCargas,
 * a working copy taken from ModeloLosaF in the constructor, and ColoquePantalla repaints the grid
 * from it. Cell edits come back through CeldaCambiada, while the count box, the sign buttons and
 * the import change the copy as a whole and then repaint. Nothing reaches ModeloLosaF until
 * Aceptar calls AsumirCargas, so leaving through Cancelar drops the edits. Two flags keep the
 * parts apart: colocando_ silences cell notices while code writes cells, and cambioColumnas_ tells
 * that the count box holds a count not yet applied.
 */
#include "mat/ui/LosaFCargas.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "controls/long/VyrLong.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/EstadoDiseno.h"
#include "mat/ui/DialogosEdicionLosaF.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/ui/ArchivosExportados.h"
#include "reports/ui/VistaPreviaR.h"
#include "shell/ui/Escritorio.h"

namespace cimbra {

namespace {

const QString kCaptionCargas = QStringLiteral("Cimbra 2024");
// One joint column, four load cases of three components and two dimensions: 1 + 4 * 3 + 2 = 15.
// The column arithmetic in ColoquePantalla and CeldaCambiada rests on this layout.
constexpr int kColumnasCargas = 15;

// An empty `tag` leaves the Tag property unset instead of storing an empty one. The minimum width
// of 110 is a starting value, which the constructor raises to 150 for the three sign buttons.
VyrButton* BotonCargas(QWidget* padre, const QString& nombre, const QString& caption, const QString& tag,
                       const QString& tip) {
  auto* b = new VyrButton(padre);
  b->setObjectName(nombre);
  b->SetCaption(caption);
  if (!tag.isEmpty()) b->setProperty("Tag", tag);
  b->setToolTip(tip);
  b->setMinimumWidth(110);
  return b;
}

}  // namespace

LosaFCargas::LosaFCargas(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("LosaFCargas"));
  setWindowTitle(QStringLiteral("Cargas en las Columnas"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  Spread1 = new Grid(this);
  Spread1->setObjectName(QStringLiteral("Spread1"));
  raiz->addWidget(Spread1, 1);

  auto* panel2 = new QHBoxLayout;
  auto* etiqueta = new QLabel(QStringLiteral("Número Total de Columnas ="), this);
  etiqueta->setObjectName(QStringLiteral("QzLabel2"));
  Long1 = new VyrLong(this);
  Long1->setObjectName(QStringLiteral("Long1"));
  Long1->SetMinValue(0);
  Long1->setFixedSize(80, 22);
  panel2->addWidget(etiqueta);
  panel2->addWidget(Long1);
  panel2->addStretch();
  QzButton2 = BotonCargas(this, QStringLiteral("QzButton2"), QStringLiteral("(Axial) P * ( -1 )"), QString(),
                          QStringLiteral(" Multiplicar la Carga Vertical x (-1) "));
  QzButton3 = BotonCargas(this, QStringLiteral("QzButton3"), QStringLiteral("(Momento) MX * ( -1 )"), QString(),
                          QStringLiteral(" Multiplicar el Momento X x (-1) "));
  QzButton4 = BotonCargas(this, QStringLiteral("QzButton4"), QStringLiteral("(Momento) MY * ( -1 )"), QString(),
                          QStringLiteral(" Multiplicar el Momento Z x (-1) "));
  for (auto* b : {QzButton2, QzButton3, QzButton4}) {
    b->setMinimumWidth(150);
    panel2->addWidget(b);
  }
  raiz->addLayout(panel2);

  auto* panel1 = new QHBoxLayout;
  panel1->addStretch();
  Command2 = BotonCargas(this, QStringLiteral("Command2"), QStringLiteral("Fijar las Cargas"), QStringLiteral("Solicitaciones"),
                         QStringLiteral("Fijar las solicitaciones asumidas. "));
  QzButton1 = BotonCargas(this, QStringLiteral("QzButton1"), QStringLiteral("Exportar Pantalla"),
                          QStringLiteral("Imprimir Pantalla"), QStringLiteral("Imprimir la pantalla actual. "));
  QzButton5 = BotonCargas(this, QStringLiteral("QzButton5"), QStringLiteral("Capturar de Norvel"),
                          QStringLiteral("Capturar Cargas"), QStringLiteral("Capturar las cargas de Norvel 10. "));
  VyrButton1 = BotonCargas(this, QStringLiteral("VyrButton1"), QStringLiteral("Exportar a Excel"),
                           QStringLiteral("Exportar a Excel"), QStringLiteral("Exportar los casos de carga a Excel. "));
  Command1 = BotonCargas(this, QStringLiteral("Command1"), QStringLiteral("Cancelar"), QString(), QStringLiteral(" Cancelar "));
  for (auto* b : {Command2, QzButton1, QzButton5, VyrButton1, Command1}) panel1->addWidget(b);
  panel1->addStretch();
  raiz->addLayout(panel1);

  connect(Command2, &VyrButton::Click, this, &LosaFCargas::Aceptar);
  connect(Command1, &VyrButton::Click, this, &QDialog::reject);
  connect(QzButton1, &VyrButton::Click, this, &LosaFCargas::VistaPrevia);
  connect(QzButton5, &VyrButton::Click, this, &LosaFCargas::CapturarNorvel);
  connect(VyrButton1, &VyrButton::Click, this, &LosaFCargas::ExportarExcel);
  connect(QzButton2, &VyrButton::Click, this, [this] { CambiarSigno(ComponenteCargaLosaF::P); });
  connect(QzButton3, &VyrButton::Click, this, [this] { CambiarSigno(ComponenteCargaLosaF::MX); });
  connect(QzButton4, &VyrButton::Click, this, [this] { CambiarSigno(ComponenteCargaLosaF::MY); });
  connect(Spread1, &Grid::celdaCambiada, this, &LosaFCargas::CeldaCambiada);
  // Typing only marks the count as pending. The copy is resized when the box is left, validated or
  // closed with Enter, so that the digits of a half-typed number never cut rows off.
  connect(Long1, &ControlNumerico::Change, this, [this] { cambioColumnas_ = true; });
  connect(Long1, &ControlNumerico::LostFocus, this, [this] { AplicarCuenta(false); });
  // Validate and LostFocus may both come for one edit. The first one that applies the count clears
  // cambioColumnas_, and the second then finds nothing to do. The bool argument is not touched, so
  // this handler never holds the focus back.
  connect(Long1, &ControlNumerico::Validate, this, [this](bool&) { AplicarCuenta(false); });
  connect(Long1, &ControlVyr::KeyDown, this, [this](int16_t& tecla, int16_t&) {
    if (tecla == 13) AplicarCuenta(true);
  });

  ConfigurarToolTips(this, Tip1);
  // The columns, headings and formats are set before ColoquePantalla fills the rows. The cell
  // signal is already connected by then, and colocando_ is what keeps that filling from being
  // taken for user edits.
  ConfigurarSpread();
  CopiaCargas = LLeneCargas(ModeloLosaF);
  Long1->SetValue(QString::number(ModeloLosaF.NColumnas));
  // Setting the box from code can raise Change as typing does. The flag is cleared so that opening
  // the dialog does not leave a count pending.
  cambioColumnas_ = false;
  ColoquePantalla();
  Spread1->fijarCeldaActiva(2, 1);

  // "Pantalla", the grid's pop-up: the block or active cell to the clipboard, and back.
  Clip1 = new QMenu(QStringLiteral("Pantalla"), this);
  Clip1->setObjectName(QStringLiteral("ID_Pantalla"));
  for (const auto& [id, caption] : {std::pair{"ID_Copiar", "Copiar"}, std::pair{"ID_Pegar", "Pegar"}}) {
    QAction* a = Clip1->addAction(QString::fromUtf8(caption));
    a->setObjectName(QLatin1String(id));
    // Both actions share one handler, which tells them apart by the object name given just above.
    connect(a, &QAction::triggered, this, [this, a] { HerramientaClip(a->objectName()); });
  }
  Spread1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Spread1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { Clip1->popup(Spread1->viewport()->mapToGlobal(p)); });
  CentrarFormulario(this, 2, 0.9, 0.9, true, true);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Sets up everything in the grid that does not depend on the number of rows. The headings and the
// visible cases come from ModeloLosaF as it is when the dialog opens, and nothing here is repeated
// when the row count changes.
void LosaFCargas::ConfigurarSpread() {
  Grid& g = *Spread1;
  g.fijarColumnas(kColumnasCargas);
  g.fijarFilasEncabezado(3);
  FormatoCeldaNumerica(g, 2, 13, 3, 1, 2, true, true, false);
  FormatoCeldaNumerica(g, 14, 15, 2, 1, 2, false, false, false);
  FormatoCeldaNumerica(g, 1, 1, 0, 2, 2, false, false, false);
  const auto encabezados = EncabezadosCargas(ModeloLosaF);
  for (int f = 0; f < 3; ++f)
    for (int c = 1; c <= kColumnasCargas; ++c) g.fijarTextoEncabezado(f + 1, c, encabezados[static_cast<size_t>(f)][c - 1]);
g.unirEncabezado(1, 1, 2, 1);
// The first heading row names each case over its three columns, starting at columns 2, 5, 8 and
// 11.
for (int c : {2, 5, 8, 11}) g.unirEncabezado(1, c, 1, 3);
g.unirEncabezado(1, 14, 1, 2);
  // Columns of absent cases are hidden; their values stay and are accepted and exported.
  const int nc = ModeloLosaF.NumeroCasos();
  // (c - 2) / 3 is the zero-based case of a column. With two cases, columns 8 to 13 give 2 or 3
  // and are hidden, while columns 2 to 7 stay. With no case defined, or with four, all twelve
  // remain visible. The grid's own formatting calls count columns from 1, but setColumnHidden
  // counts from 0, hence c - 1.
  for (int c = 2; c <= 13; ++c) g.setColumnHidden(c - 1, nc >= 1 && nc <= 3 && (c - 2) / 3 >= nc);
  g.fijarColorFondo(Bloque::Columnas(1, 1), QColor(255, 244, 214));
  // The joint column, each case's three columns and the dimensions stand apart.
  const QColor separacion(132, 163, 193);
  for (int c : {1, 4, 7, 10, 13, 15}) g.fijarBorde(Bloque::Columnas(c, c), lado::Derecho, separacion, EstiloBorde::Solido);
  g.fijarBorde(Bloque::Columnas(1, 1), lado::Contorno, separacion, EstiloBorde::Solido);
  g.fijarAltoFila(-1, 20);
  g.fijarAltoEncabezado(1, 18);
  g.fijarAltoEncabezado(2, 16);
  g.fijarAltoEncabezado(3, 16);
  g.fijarAnchoColumna(0, 4);
  // The fifteen columns side by side on a 1280-pixel screen.
  for (int c = 1; c <= kColumnasCargas; ++c) g.fijarAnchoColumna(c, c == 1 ? 8 : 9);
}

// Rewrites the whole grid from CopiaCargas, so a caller must have its changes in the copy first.
// Entry 0 of the copy is unused, which makes the row count its size minus one and lets grid row i
// match entry i.
void LosaFCargas::ColoquePantalla() {
  // Without this flag each number written below would come back through CeldaCambiada as if the
  // user had typed it.
  colocando_ = true;
  const int n = static_cast<int>(CopiaCargas.size()) - 1;
  Spread1->fijarRedibujar(false);
  Spread1->fijarFilas(n);
  for (int i = 1; i <= n; ++i) {
    const auto& c = CopiaCargas[static_cast<size_t>(i)];
    Spread1->fijarNumero(1, i, c.NJunta);
    for (int caso = 1; caso <= 4; ++caso) {
      const auto q = c.Carga(caso);
      // Case 1 fills columns 2 to 4 and case 4 fills columns 11 to 13. All four are written even
      // when some are hidden.
      Spread1->fijarNumero(3 * caso - 1, i, q.P);
      Spread1->fijarNumero(3 * caso, i, q.MX);
      Spread1->fijarNumero(3 * caso + 1, i, q.MY);
    }
    Spread1->fijarNumero(14, i, c.BX);
    Spread1->fijarNumero(15, i, c.BY);
  }
  Spread1->fijarRedibujar(true);
  colocando_ = false;
}

// Carries one edited cell into the copy, by column: the joint, a load component or a dimension.
// Rows outside the copy are ignored. A refused or corrected value is written back to the cell
// under colocando_, so that the correction does not call this method again.
void LosaFCargas::CeldaCambiada(int columna, int fila) {
  if (colocando_ || fila < 1 || static_cast<size_t>(fila) >= CopiaCargas.size()) return;
  editandoCelda_ = true;
  auto& c = CopiaCargas[static_cast<size_t>(fila)];
  // A blank or unreadable cell counts as 0.
  const double v = Spread1->numero(columna, fila).value_or(0);
  if (columna == 1) {
    // A number that does not fit a 32-bit integer becomes NJuntas + 1, which the test below
    // refuses. With 40 joints it is treated as joint 41, and the cell gets its former joint back.
    const auto junta = EnteroComprobado<int32_t>(v).value_or(ModeloLosaF.NJuntas + 1);
    if (const QString aviso = VerificarJuntaColumna(junta, ModeloLosaF.NJuntas); junta > ModeloLosaF.NJuntas) {
      MostrarMensaje(aviso, QStringLiteral("Junta de la Columna..."), kCaptionCargas, Botones::Aceptar,
                     Predeterminado::Boton1, Icono::Advertencia);
      colocando_ = true;
      Spread1->fijarNumero(1, fila, c.NJunta);
      colocando_ = false;
      return;
    }
    c.NJunta = junta;
  } else if (columna >= 2 && columna <= 13) {
    // Reverses the layout of ColoquePantalla. Column 9 gives case (9 - 2) / 3 + 1 = 3 and
    // component (9 - 2) % 3 = 1, that is MX.
    const int caso = (columna - 2) / 3 + 1;
    // The load is taken out, changed in one component and stored again with FijarCarga, which
    // keeps the other two components of the case.
    auto q = c.Carga(caso);
    double* campo[] = {&q.P, &q.MX, &q.MY};
    *campo[(columna - 2) % 3] = v;
    c.FijarCarga(caso, q);
  } else if (columna == 14 || columna == 15) {
    // A column dimension must be positive. Zero, a negative number or a blank cell becomes 0.4, in
    // the copy and in the cell alike.
    const double d = v > 0 ? v : 0.4;
    (columna == 14 ? c.BX : c.BY) = d;
    if (!(v > 0)) {
      colocando_ = true;
      Spread1->fijarNumero(columna, fila, d);
      colocando_ = false;
    }
  }
}

// Applies a pending count from the box. With `enter` the focus moves on to the grid even when no
// count was pending, but a refused count returns before that.
void LosaFCargas::AplicarCuenta(bool enter) {
  if (cambioColumnas_) {
    const int64_t n = Long1->Value().toLongLong();
    if (const QString aviso = VerificarNumeroColumnas(n, ModeloLosaF.NJuntas); !aviso.isEmpty()) {
      MostrarMensaje(aviso, QStringLiteral("Junta de la Columna..."), kCaptionCargas, Botones::Aceptar,
                     Predeterminado::Boton1, Icono::Advertencia);
      // The box goes back to the count stored in the mat, not to the number of rows in the grid.
      // The flag stays set, so this restored count is applied to the copy the next time the box is
      // left.
      Long1->SetValue(QString::number(ModeloLosaF.NColumnas));
      cambioColumnas_ = true;
      return;
    }
    VerifiqueCeldas();
    cambioColumnas_ = false;
  }
  if (enter) Spread1->setFocus();
}

// Resizes the working copy to the count in the box and repaints. A negative count is taken as 0.
// AplicarCuenta checks the count against the joints of the mat before coming here.
void LosaFCargas::VerifiqueCeldas() {
  DimensionarCargas(CopiaCargas, std::max(0, Long1->Value().toInt()));
  ColoquePantalla();
}

// Changes the sign of one component throughout the copy after a confirmation, then repaints. Doing
// it twice brings the former loads back.
void LosaFCargas::CambiarSigno(ComponenteCargaLosaF componente) {
  if (Spread1->filas() == 0) return;
  const QString pregunta = componente == ComponenteCargaLosaF::P    ? QStringLiteral("¿Multiplicar la Carga Axial (P) x (-1)?")
                           : componente == ComponenteCargaLosaF::MX ? QStringLiteral("Multiplicar el Momento Mx X (-1)?       ")
                                                                    : QStringLiteral("Multiplicar el Momento MY X (-1)?       ");
  if (MostrarMensaje(pregunta, QStringLiteral("Cambiar de Signo..."), kCaptionCargas, Botones::SiNo,
                     Predeterminado::Boton1, Icono::Advertencia) == 1) {
    CambiarSignoCargas(CopiaCargas, componente);
    ColoquePantalla();
  }
  Spread1->setFocus();
}

// "No" closes the dialog and discards the copy, while "Cancelar", the default button, returns to
// the grid with the edits kept. With "Sí" the copy must still be taken by AsumirCargas: a refusal
// shows its reason and leaves the dialog open for correction.
void LosaFCargas::Aceptar() {
  if (Spread1->filas() == 0) return;
  const int16_t r =
      MostrarMensaje(QStringLiteral("¿Asumir los Datos de las Columnas?"), QStringLiteral("Datos de las Columnas..."),
                     kCaptionCargas, Botones::SiNoCancelar, Predeterminado::Boton3, Icono::Advertencia);
  if (r == 2) {
    Spread1->setFocus();
    return;
  }
  if (r == 0) {
    reject();
    return;
  }
  QString error;
  if (!AsumirCargas(ModeloLosaF, CopiaCargas, &error)) {
    MostrarMensaje(error, QStringLiteral("Datos de las Columnas..."), kCaptionCargas, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    Spread1->setFocus();
    return;
  }
  accept();
}

// Replaces the working loads with those read from a chosen file. Like any other edit they stay in
// the copy until Aceptar. Cancelling the file prompt changes nothing, and a failed import ends
// before the grid is repainted.
void LosaFCargas::CapturarNorvel() {
  PeticionArchivo p;
  p.titulo = QStringLiteral("Solicitaciones de Tolvek 8.0");
  p.filtro = QStringLiteral("Archivos de Edificios Norvel 2025 (*.rcf)");
  p.carpeta = CaminoDatos() + QStringLiteral("/ReaccionesEdificios");
  QString archivo;
  if (!PedirArchivo(this, p, &archivo)) return;
  QString error;
  if (!ImportarCargasNorvel(archivo, CopiaCargas, &error)) {
    MostrarMensaje(error, QStringLiteral("Error: Capturar Cargas..."), kCaptionCargas, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  colocando_ = true;
  Long1->SetValue(QString::number(CopiaCargas.size() - 1));
  colocando_ = false;
  // The count shown now comes from the imported rows. Clearing the flag after SetValue keeps
  // AplicarCuenta from treating it as a count typed by the user.
  cambioColumnas_ = false;
  ColoquePantalla();
}

// The workbook is written from CopiaCargas, so it carries edits not yet accepted. ModeloLosaF is
// passed along with them.
void LosaFCargas::ExportarExcel() {
  ExportarLibroTablaLosaF(this, Spread1, [this](const QString& archivo, const OpcionesLibroCargas& o, QString* error) {
    return ExportarCargasExcel(archivo, ModeloLosaF, CopiaCargas, o, error);
  });
}

void LosaFCargas::VistaPrevia() {
  if (Spread1->filas() == 0) {
    QApplication::beep();
    return;
  }
  // The preview window receives nothing but its parent. The grid, the titles and the orientation
  // go through these report globals, which must therefore be set before it is built.
  SpreadVistaPrevia = Spread1;
  CentrarVistaPrevia = 1;
  TituloVistaPrevia = QStringLiteral("CARGAS EN LAS COLUMNAS");
  SubtituloVistaPrevia = ModeloLosaF.Nombre;
  HorizontalVistaPrevia = 0;
  VistaPreviaR vista(this);
  vista.exec();
  Spread1->setFocus();
}

void LosaFCargas::HerramientaClip(const QString& id) {
  if (id == QLatin1String("ID_Copiar")) {
    Spread1->copiarBloque(Spread1->bloqueSeleccionado());
    Spread1->clearSelection();
  } else if (id == QLatin1String("ID_Pegar")) {
    // Pasting starts at the active cell, whereas copying takes the whole selected block.
    PegarBloque(*Spread1, Spread1->columnaActiva(), Spread1->filaActiva());
  }
}

// After a cell has changed, the first Escape is absorbed here and clears the flag. The next one
// reaches QDialog, which closes the dialog as rejected. This keeps one key press from throwing
// away the whole working copy.
void LosaFCargas::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && editandoCelda_) {
    editandoCelda_ = false;
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace cimbra
