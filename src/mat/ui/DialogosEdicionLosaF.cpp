/*
 * Works out which joints or members the current view lists, and supplies the dialog shell in which
 * such lists are edited as a grid. A table describes its columns to the TablaLosaF constructor,
 * which builds the grid, buttons and pop-up from them; rows are then written with FijarFila or
 * AplicarCuenta. Edits stay in the grid until Aceptar runs FilasValidas, the question and Asumir,
 * in that order, and only a successful Asumir closes the dialog as accepted. The remembered block,
 * the workbook answer and the preview settings live in variables outside the class, so they are
 * shared between tables and outlast any one of them.
 */
#include "mat/ui/DialogosEdicionLosaF.h"
#include "mat/ui/DialogosEdicionLosaFComun.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>
#include <QGuiApplication>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "controls/base/Fuentes.h"
#include "controls/combo/VyrCombo.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "controls/base/Twips.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "diseno/ui/SuperficieVentana.h"
#include "mat/engine/DibujoLosaF.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/engine/LibroJuntasLosaF.h"
#include "mat/engine/OperacionesLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "mat/engine/VistaLosaF.h"
#include "mat/ui/LosaFLineaR.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/ui/ArchivosExportados.h"
#include "reports/ui/OpcionImpreExcel2.h"
#include "reports/ui/VistaPreviaR.h"
#include "shell/ui/Escritorio.h"

namespace cimbra {

namespace edicionlosaf {

// The opener's flag holds for the table's whole life: a selection emptied since (by a filter)
// lists nothing.
bool SoloSeleccionadas(const std::vector<bool>&) { return ModeloLosaF.SoloSeleccion == 1; }

// A number beyond the end of the flags counts as not selected, so a selection vector shorter than
// the model does no harm. A negative k becomes a huge size_t and fails the same test.
bool Elegida(const std::vector<bool>& s, int32_t k) { return static_cast<size_t>(k) < s.size() && s[static_cast<size_t>(k)]; }

// Joints and members are numbered from 1, and the flag at index k belongs to number k, so entry 0
// is not looked at. With n = 4 and flags 2 and 4 set, a selection-only table gets {2, 4};
// otherwise it gets {1, 2, 3, 4}.
std::vector<int32_t> FilasDeLaVista(const std::vector<bool>& seleccion, int32_t n) {
  const bool solo = SoloSeleccionadas(seleccion);
  std::vector<int32_t> filas;
  for (int32_t k = 1; k <= n; ++k)
    if (!solo || Elegida(seleccion, k)) filas.push_back(k);
  return filas;
}

// The selection matters in the complete view alone: in the line and principal views JuntaEnVista
// decides, whatever SoloSeleccion says. Other modes list no joints.
std::vector<int32_t> JuntasDeLaVista() {
  const auto& m = ModeloLosaF;
  const auto& e = EstadoGraficoLosaF;
  switch (e.ModoMarcadoLosaF) {
    case ModoVistaLosaF::Completa: return FilasDeLaVista(e.JuntasSeleccionadas, m.NJuntas);
    case ModoVistaLosaF::LineaX:
    case ModoVistaLosaF::LineaY:
    case ModoVistaLosaF::Principal: {
      std::vector<int32_t> filas;
      for (int32_t j = 1; j <= m.NJuntas; ++j)
        if (JuntaEnVista(m, e, j)) filas.push_back(j);
      return filas;
    }
    default: return {};
  }
}

// Same scheme as JuntasDeLaVista, except that the Dimensiones mode lists members as the complete
// view does, while it lists no joints.
std::vector<int32_t> MiembrosDeLaVista() {
  const auto& m = ModeloLosaF;
  const auto& e = EstadoGraficoLosaF;
  switch (e.ModoMarcadoLosaF) {
    case ModoVistaLosaF::Completa:
    case ModoVistaLosaF::Dimensiones: return FilasDeLaVista(e.MiembrosSeleccionados, m.NMiembros);
    case ModoVistaLosaF::LineaX:
    case ModoVistaLosaF::LineaY:
    case ModoVistaLosaF::Principal: {
      std::vector<int32_t> filas;
      for (int32_t k = 1; k <= m.NMiembros; ++k)
        if (MiembroEnVista(m, e, k)) filas.push_back(k);
      return filas;
    }
    default: return {};
  }
}

// The box belongs to `padre` through Qt's parent link, so callers keep the pointer without
// deleting it.
VyrLong* CajaEntera(QWidget* padre, const QString& nombre, int minimo, int maximo) {
  auto* c = new VyrLong(padre);
  c->setObjectName(nombre);
  c->SetMinValue(minimo);
  c->SetMaxValue(maximo);
  c->setFixedWidth(90);
  return c;
}

VyrDouble* CajaReal(QWidget* padre, const QString& nombre) {
  auto* c = new VyrDouble(padre);
  c->setObjectName(nombre);
  c->SetDecimalPlaces(3);
  c->SetMinValue(-100000);
  c->SetMaxValue(100000);
  c->SetValue(QStringLiteral("0"));
  c->setFixedWidth(110);
  return c;
}

VyrToolTip* TipsDialogo(QDialog* d) {
  auto* tip = new VyrToolTip(d);
  tip->setObjectName(QStringLiteral("Tip1"));
  ConfigurarToolTips(d, tip);
  return tip;
}

// Text that does not convert reads as 0, which a caller cannot tell from a typed 0.
double Numero(VyrDouble* c) { return c->Value().toDouble(); }
int EnteroCaja(VyrLong* c) { return c->Value().toInt(); }

}  // namespace edicionlosaf

using namespace edicionlosaf;

// Loops until the answer is a finite number in range or is blank. With `aCentimetros` the height
// passes through RedondearPar at 2 decimals before it is returned; without it the typed number
// comes back unchanged.
std::optional<double> PedirAlturaLosa(QWidget* padre, bool aCentimetros) {
  const QString titulo = QStringLiteral("Dimensiones de los Miembros");
  const auto& m = ModeloLosaF;
  // Types are counted from 1, so index 1 is readable only when the vector holds more than one
  // entry. Without a type the box opens empty.
  QString defecto = m.NTiposViga >= 1 && m.TiposViga.size() > 1 ? QString::number(m.TiposViga[1].H) : QString();
  for (;;) {
    QInputDialog caja(padre);
    caja.setObjectName(QStringLiteral("InputBox"));
    caja.setWindowTitle(titulo);
    caja.setLabelText(QString(5, QLatin1Char('\n')) + QStringLiteral("Altura de la Losa en (m):"));
    caja.setTextValue(defecto);
    // Cancelling and a blank answer both become an empty string, so one test covers them.
    const QString respuesta = caja.exec() == QDialog::Accepted ? caja.textValue().trimmed() : QString();
    if (respuesta.isEmpty()) return std::nullopt;
    bool numero = false;
    const double h = respuesta.toDouble(&numero);
    // Every rebuilt type takes this height: one the beam-type table would refuse is asked again.
    if (!numero || !std::isfinite(h))
      MostrarMensaje(QStringLiteral("Debe introducir un número..."), titulo, kCaptionEdicion, Botones::Aceptar,
                     Predeterminado::Boton1, Icono::Advertencia);
    else if (!(h >= 0.01 && h <= 10))
      MostrarMensaje(QStringLiteral("Altura de la Losa fuera de Rango (0.01 a 10 m)..."), titulo, kCaptionEdicion,
                     Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    else
      return aCentimetros ? RedondearPar(h, 2) : h;
    // The refused text is offered again, so the user corrects it instead of starting from type 1's
    // height.
    defecto = respuesta;
  }
}

// ---- common grid editing ----

void ExportarLibroTablaLosaF(QWidget* dialogo, Grid* grid, const EscritorLibroLosaF& escribir) {
  if (!ProyectoEnDisco(QStringLiteral("Exportar a Excel..."))) return;
  {
    // The options dialog answers through RespuestaExcel and the format variables read below. Its
    // own scope destroys it before the save dialog opens.
    OpcionImpreExcel2 opciones(dialogo);
    opciones.exec();
  }
  // Only -1 goes on to the export; any other answer returns the focus to the grid.
  if (RespuestaExcel != -1) {
    grid->setFocus();
    return;
  }
  // The answer is consumed here, so a -1 does not stay behind in the shared variable after this
  // export.
  RespuestaExcel = 0;
  const QString archivo = ElegirArchivoGuardar(dialogo, QStringLiteral("Exportar Pantalla Actual a EXCEL"),
                                               CarpetaReportesExportados(), FiltroLibroExcel());
  if (archivo.isEmpty()) return;
  OpcionesLibroCargas o;
  o.Colores = FormatoColoresExcel == 1;
  o.SinRecuadro = SinRecuadroExcel != 0;
  o.Inmovilizar = InmovilizarPaneles != 0;
  QString error;
  // The writer fills `error` with its reason, and returning here keeps the question below from
  // offering a workbook that was not written.
  if (!escribir(archivo, o, &error)) {
    MostrarMensaje(error, QStringLiteral("Error: Exportar a Excel..."), kCaptionEdicion, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  // The answer 1 is Sí. The second button, No, is the default, so pressing Enter does not open the
  // workbook.
  if (MostrarMensaje(QStringLiteral("¿Desea Abrir el Archivo Creado de Excel?"),
                     QStringLiteral("Abrir el Archivo con Excel..."), kCaptionEdicion, Botones::SiNo,
                     Predeterminado::Boton2, Icono::Pregunta) == 1)
    AbrirConEscritorio(archivo);
}

// Builds everything the tables have in common but lists no rows: during this constructor a virtual
// call would reach the base's empty Llenar, not the derived one. `columnas_` stays in use
// afterwards, by FijaValor, CajaValor and FijarFila, and its order fixes the grid's column
// numbers.
TablaLosaF::TablaLosaF(QWidget* padre, const QString& nombre, const QString& titulo,
                       std::vector<ColumnaTablaLosaF> columnas, bool filasNuevas, const QString& pregunta,
                       const QString& encabezadoPregunta)
    : QDialog(padre), columnas_(std::move(columnas)), pregunta_(pregunta), encabezado_(encabezadoPregunta) {
  setObjectName(nombre);
  setWindowTitle(titulo);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  Tip1 = new VyrToolTip(this);
  Tip1->setObjectName(QStringLiteral("Tip1"));
  auto* exterior = new QVBoxLayout(this);
  QzFrame1 = new VyrFrame(QString(), this);
  QzFrame1->setObjectName(QStringLiteral("QzFrame1"));
  QFont letraMarco(QStringLiteral("Arial"));
  letraMarco.setPointSize(12);
  letraMarco.setBold(true);
  QzFrame1->SetCaptionFont(letraMarco);
  exterior->addWidget(QzFrame1);
  // The caption's letters are the frame's own; what it holds keeps the dialog's letters.
  auto* contenido = new QWidget(QzFrame1);
  QFont letra(QApplication::font().family());
  letra.setPointSizeF(QApplication::font().pointSizeF());
  letra.setBold(false);
  contenido->setFont(letra);
  auto* enMarco = new QVBoxLayout(QzFrame1);
  enMarco->setContentsMargins(4, 2, 4, 4);
  enMarco->addWidget(contenido);
  auto* raiz = new QVBoxLayout(contenido);
  raiz->setContentsMargins(0, 0, 0, 0);
  contenido_ = contenido;
  Spread1 = new Grid(contenido);
  Spread1->setObjectName(QStringLiteral("Spread1"));
  Grid& g = *Spread1;
  const int nc = static_cast<int>(columnas_.size());
  g.fijarColumnas(nc);
  g.fijarTexto(0, 0, QStringLiteral("No"));
  for (int c = 1; c <= nc; ++c) {
    // Grid columns count from 1 because column 0 holds the row's number, while the vector counts
    // from 0.
    const ColumnaTablaLosaF& col = columnas_[static_cast<size_t>(c - 1)];
    g.fijarTextoEncabezado(1, c, col.encabezado);
    // The first match decides the cell type: a check box, then a list, then a number. A column
    // with negative decimals and neither of the others stays plain text.
    if (col.casilla) g.fijarCasilla(Bloque::Columnas(c, c), true);
    else if (!col.lista.isEmpty()) g.fijarLista(Bloque::Columnas(c, c), col.lista);
    else if (col.decimales >= 0) FormatoCeldaNumerica(g, c, c, col.decimales, 1, 2, false, col.minimo < 0, false);
    if (col.ancho > 0) g.fijarAnchoColumna(c, col.ancho);
    if (col.soloLectura) {
      g.fijarColorFondo(Bloque::Columnas(c, c), QColor(255, 244, 214));
      g.fijarBloqueada(Bloque::Columnas(c, c), true);
    }
  }
  g.fijarAltoEncabezado(-1, 28);
  g.fijarAltoFila(-1, 20);
  g.fijarAnchoColumna(0, 6);
  raiz->addWidget(Spread1, 1);
  // Long1 exists only in tables for new rows; elsewhere it stays null.
  if (filasNuevas) {
    // The count above the grid; the buttons' row below holds the buttons alone, centred.
    auto* etiqueta = new QLabel(QStringLiteral("Número de Filas ="), this);
    etiqueta->setObjectName(QStringLiteral("QzLabel1"));
    Long1 = CajaEntera(this, QStringLiteral("Long1"), 0, 10000);
    FilaSuperior()->insertWidget(0, etiqueta);
    FilaSuperior()->insertWidget(1, Long1);
    // The count is applied when it was edited; Enter then always goes on to the grid.
    connect(Long1, &ControlNumerico::Change, this, [this] { cuentaEditada_ = true; });
    // Enter applies the count and then moves the focus to the grid, which raises LostFocus and
    // calls this again. The flag, cleared before the work, makes that second call do nothing.
    const auto aplicar = [this] {
      if (!cuentaEditada_) return;
      cuentaEditada_ = false;
      AplicarCuenta(Long1->Value().toInt());
    };
    connect(Long1, &ControlVyr::KeyDown, this, [this, aplicar](int16_t& tecla, int16_t&) {
      // 13 is the Enter key.
      if (tecla != 13) return;
      aplicar();
      Spread1->setFocus();
    });
    connect(Long1, &ControlNumerico::LostFocus, this, aplicar);
  }
  // The panel of the buttons under the table, kept centred.
  QzPanel1 = new QWidget(contenido);
  QzPanel1->setObjectName(QStringLiteral("QzPanel1"));
  auto* fila = new QHBoxLayout(QzPanel1);
  fila->setContentsMargins(0, 0, 0, 0);
  fila->addStretch();
  QzButton3 = BotonDialogo(this, QStringLiteral("QzButton3"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton7 = BotonDialogo(this, QStringLiteral("QzButton7"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar"));
  fila->addWidget(QzButton3);
  fila->addWidget(QzButton7);
  fila->addStretch();
  raiz->addWidget(QzPanel1);
  // Kept so that AgregarBoton and BotonesALaDerecha can alter the row later. They rely on its
  // shape: a stretch, the buttons, a stretch.
  filaBotones_ = fila;
  connect(QzButton3, &VyrButton::Click, this, &TablaLosaF::Aceptar);
  // Cancelar rejects directly, without the question that Aceptar asks.
  connect(QzButton7, &VyrButton::Click, this, &QDialog::reject);

  Clip1 = new QMenu(QStringLiteral("Pantalla"), this);
  Clip1->setObjectName(QStringLiteral("ID_Pantalla"));
  const struct {
    const char* id;
    const char* caption;
  } items[] = {{"ID_Valor", "Fijar un Valor..."}, {"ID_Copiar", "Copiar"}, {"ID_Pegar", "Pegar"}};
  for (const auto& it : items) {
    if (!Clip1->isEmpty()) Clip1->addSeparator();
    QAction* a = Clip1->addAction(QString::fromUtf8(it.caption));
    a->setObjectName(QLatin1String(it.id));
    // The object name is what HerramientaClip compares, so an id changed in the list above must be
    // changed there too.
    connect(a, &QAction::triggered, this, [this, a] { HerramientaClip(a->objectName()); });
  }
  Spread1->setContextMenuPolicy(Qt::CustomContextMenu);
  // Qt gives a scroll area's menu position in viewport coordinates, hence the mapping from the
  // viewport and not from the grid itself.
  connect(Spread1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { Clip1->popup(Spread1->viewport()->mapToGlobal(p)); });
  // A block is remembered until the next one; a click on one cell selects none.
  connect(Spread1, &QTableWidget::itemSelectionChanged, this, [this] {
    const auto* seleccion = Spread1->selectionModel();
    if (!seleccion) return;
    const bool columnasEnteras = !seleccion->selectedColumns().isEmpty();
    const Bloque b = Spread1->bloqueSeleccionado();
    // Blocks are chosen while editing; the row shown without the focus is no block.
    if (Spread1->modo() != ModoOperacion::Normal) return;
    if (!columnasEnteras && b.columna1 == b.columna2 && b.fila1 == b.fila2) return;
    // A whole column is stored as rows 1 to the last, leaving out the heading: column 3 picked in
    // a grid of 8 rows gives {3, 1, 3, 8}.
    BloqueSeleccionado = {b.columna1, columnasEnteras ? 1 : b.fila1, b.columna2, columnasEnteras ? Spread1->filas() : b.fila2};
  });
  connect(Spread1, &Grid::celdaCambiada, this, [this](int c, int f) {
    // Tells keyPressEvent that the next Esc ends an edit rather than closing the table.
    editando_ = true;
    CeldaCambiada(c, f);
  });
  Spread1->fijarModoSinFoco(ModoOperacion::SeleccionSencilla);
  // Every column whole: the table is as wide as its columns, the buttons' row at least.
  Spread1->setMinimumWidth(Spread1->anchoParaColumnas());
  // Columns that need 600 px open the dialog at 640; columns that need 300 open it at the minimum
  // of 480.
  resize(std::max(Spread1->anchoParaColumnas() + 40, 480), 540);
}

void TablaLosaF::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  LlenarAncho();
}

void TablaLosaF::showEvent(QShowEvent* evento) {
  // The tips are taken over once every table has placed its own buttons and texts.
  if (!tipsConfigurados_) {
    tipsConfigurados_ = true;
    ConfigurarToolTips(this, Tip1);
  }
  QDialog::showEvent(evento);
  // Repeated at showing because the viewport may have had another width when the earlier resize
  // events came.
  LlenarAncho();
}

// Room the button row leaves beside the columns goes to the columns, in their proportions.
void TablaLosaF::LlenarAncho() {
  QHeaderView* h = Spread1->horizontalHeader();
  const int n = Spread1->columnas();
  // The base widths are taken once, before any stretching, so repeated resizes scale from the same
  // figures and do not add up. A column width changed after this first call is not picked up.
  if (anchosBase_.empty())
    for (int c = 0; c < n; ++c) anchosBase_.push_back(h->sectionSize(c));
  int total = 0;
  for (int w : anchosBase_) total += w;
  const int libre = Spread1->viewport()->width();
  // Guards the division below and the indexing of `anchosBase_` should the number of columns have
  // changed since the widths were taken.
  if (total <= 0 || n != static_cast<int>(anchosBase_.size())) return;
  // The factor is at least 1, so columns wider than the viewport keep their widths and the grid
  // scrolls.
  const double f = std::max(1.0, static_cast<double>(libre) / total);
  int usado = 0;
  for (int c = 0; c < n; ++c) {
    const int base = anchosBase_[static_cast<size_t>(c)];
    // Each width is cut to whole pixels and the last column takes what is left. Bases 100, 50, 50
    // in 333 px give a factor of 1.665, so 166, 83 and 333 - 249 = 84, with no gap at the right.
    const int w = c + 1 < n || f == 1.0 ? static_cast<int>(base * f) : std::max(base, libre - usado);
    h->resizeSection(c, w);
    usado += w;
  }
  Spread1->actualizarBarras();
}

void TablaLosaF::FijarMarco(const QString& caption) { QzFrame1->SetCaption(caption); }

// Puts a horizontal row holding the grid and `w` in the place the grid had, with the same stretch.
// Call it once at most: afterwards the grid is no longer a direct item of the column and indexOf
// would not find its place.
void TablaLosaF::AgregarJuntoATabla(QWidget* w) {
  auto* raiz = static_cast<QVBoxLayout*>(contenido_->layout());
  const int i = raiz->indexOf(Spread1);
  raiz->removeWidget(Spread1);
  auto* fila = new QHBoxLayout;
  fila->addWidget(Spread1, 1);
  fila->addWidget(w);
  raiz->insertLayout(i, fila, 1);
}

// The row starts with a stretch. Widgets inserted before it gather at the left, and widgets
// appended after it go to the right.
QHBoxLayout* TablaLosaF::FilaSuperior() {
  if (!filaSuperior_) {
    filaSuperior_ = new QHBoxLayout;
    filaSuperior_->addStretch();
    static_cast<QVBoxLayout*>(contenido_->layout())->insertLayout(0, filaSuperior_);
  }
  return filaSuperior_;
}

// Finds the first stretch, so each new button lands after the earlier ones at the left. Without a
// stretch the end of the row serves.
int TablaLosaF::AntesDelHueco() {
  QHBoxLayout* fila = FilaSuperior();
  for (int i = 0; i < fila->count(); ++i)
    if (fila->itemAt(i)->spacerItem()) return i;
  return fila->count();
}

VyrButton* TablaLosaF::AgregarBotonArriba(const QString& nombre, const QString& caption, const QString& tip) {
  VyrButton* b = BotonDialogo(this, nombre, caption, tip);
  b->setMinimumWidth(b->sizeHint().width());
  FilaSuperior()->insertWidget(AntesDelHueco(), b);
  return b;
}

void TablaLosaF::AgregarMarcas(int columna, const QString& etiqueta, VyrButton*& marcar, const QString& nombreMarcar,
                               const QString& tipMarcar, VyrButton*& desmarcar, const QString& nombreDesmarcar,
                               const QString& tipDesmarcar) {
  QHBoxLayout* fila = FilaSuperior();
  // Taken once, before anything is inserted: label and buttons then go to consecutive places,
  // pushing the stretch along.
  const int antes = AntesDelHueco();
  auto* texto = new QLabel(etiqueta, this);
  marcar = BotonDialogo(this, nombreMarcar, QStringLiteral("Marcar"), tipMarcar);
  desmarcar = BotonDialogo(this, nombreDesmarcar, QStringLiteral("Desmarcar"), tipDesmarcar);
  fila->insertWidget(antes, texto);
  fila->insertWidget(antes + 1, marcar);
  fila->insertWidget(antes + 2, desmarcar);
  // Text only: the cells keep their colours.
  for (auto [boton, valor] : {std::pair{marcar, 1.0}, std::pair{desmarcar, 0.0}})
    connect(boton, &VyrButton::Click, this, [this, columna, valor = valor] {
      // Writes the same "1" and "0" texts that FijarFila puts in a check box cell, in every row of
      // the grid and not just in the selected block.
      for (int f = 1; f <= Spread1->filas(); ++f) Spread1->fijarTexto(columna, f, valor != 0 ? QStringLiteral("1") : QStringLiteral("0"));
      Spread1->setFocus();
    });
}

QHBoxLayout* TablaLosaF::AgregarCuenta(const QString& etiqueta) {
  QHBoxLayout* fila = FilaSuperior();
  auto* texto = new QLabel(etiqueta, this);
  texto->setObjectName(QStringLiteral("VyrLabel1"));
  Panel1 = new QLabel(QStringLiteral("0"), this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  // Room for six digits, so the row above the grid does not shift as the count grows.
  Panel1->setMinimumWidth(Panel1->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
  fila->addWidget(texto);
  fila->addWidget(Panel1);
  ActualizarCuenta();
  return fila;
}

void TablaLosaF::ActualizarCuenta() {
  // Panel1 is null in tables that never called AgregarCuenta.
  if (Panel1) Panel1->setText(QString::number(Spread1->filas()));
}

void TablaLosaF::VistaPrevia(const QString& titulo) {
  if (Spread1->filas() == 0) {
    QApplication::beep();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The preview receives its grid, title and layout through shared variables, which must be set
  // before VistaPreviaR is created. The pointer is borrowed and valid only while this table lives.
  SpreadVistaPrevia = Spread1;
  // Drawing stays off while the preview is open, so every way out after this point has to pass the
  // call that turns it on again.
  Spread1->fijarRedibujar(false);
  CentrarVistaPrevia = 1;
  TituloVistaPrevia = titulo;
  SubtituloVistaPrevia = ModeloLosaF.Nombre;
  HorizontalVistaPrevia = 0;
  QApplication::restoreOverrideCursor();
  {
    VistaPreviaR vista(this);
    vista.exec();
  }
  Spread1->fijarRedibujar(true);
  Spread1->setFocus();
}

// A Columna1 of 0 means that no block is remembered, and the active cell then stands in for one.
// Pasting ignores the block and starts at the active cell.
void TablaLosaF::HerramientaClip(const QString& id) {
  auto& b = BloqueSeleccionado;
  const auto celdaActiva = [&] { b = {Spread1->columnaActiva(), Spread1->filaActiva(), Spread1->columnaActiva(), Spread1->filaActiva()}; };
  if (id == QLatin1String("ID_Valor")) {
    if (b.Columna1 == 0 || b.Fila1 == -1) celdaActiva();
    FijaValor(b.Columna1, b.Fila1, b.Columna2, b.Fila2);
  } else if (id == QLatin1String("ID_Copiar")) {
    if (b.Columna1 == 0) celdaActiva();
    CopiarBloque(*Spread1, b.Columna1, b.Fila1, b.Columna2, b.Fila2);
    // The block is forgotten after a copy, so the next command works on the active cell unless
    // another block is selected.
    b.Columna1 = 0;
    b.Fila1 = 0;
    Spread1->clearSelection();
  } else if (id == QLatin1String("ID_Pegar")) {
    PegarBloque(*Spread1, Spread1->columnaActiva(), Spread1->filaActiva());
  }
}

void TablaLosaF::FijaValor(int c1, int r1, int c2, int r2) {
  const int nc = static_cast<int>(columnas_.size());
  // Refuses a block across several columns, the heading column, and columns that define no label
  // for the input box.
  if (c1 != c2 || c1 < 1 || c1 > nc || columnas_[static_cast<size_t>(c1 - 1)].etiquetaValor.isEmpty()) {
    Spread1->clearSelection();
    return;
  }
  const ColumnaTablaLosaF& col = columnas_[static_cast<size_t>(c1 - 1)];
  // The box is also a child of the table; without this owner each use would leave one alive until
  // the table is destroyed.
  std::unique_ptr<QInputDialog> caja(CajaValor(c1));
  const bool aceptado = caja->exec() == QDialog::Accepted;
  const QString respuesta = aceptado ? caja->textValue().trimmed() : QString();
  caja.reset();
  if (respuesta.isEmpty()) {
    Spread1->setFocus();
    return;
  }
  bool numero = false;
  const double v = respuesta.toDouble(&numero);
  if (!numero || !std::isfinite(v)) {
    MostrarMensaje(QStringLiteral("Debe entrar un Número..."), col.errorValor, kCaptionEdicion, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    Spread1->setFocus();
    return;
  }
  // A separate copy because ValorAdmitido may adjust the number; the cells and ValorFijado receive
  // the adjusted one.
  double valor = v;
  if (!ValorAdmitido(c1, valor)) {
    Spread1->setFocus();
    return;
  }
  // The remembered rows are clipped to those the grid has now: a block of rows 0 to 9 in a grid of
  // 5 writes rows 1 to 5, and never the heading.
  for (int f = std::max(1, r1); f <= std::min(r2, Spread1->filas()); ++f) {
    Spread1->fijarNumero(c1, f, valor);
    ValorFijado(c1, f, valor);
  }
  Spread1->clearSelection();
}

QInputDialog* TablaLosaF::CajaValor(int columna) {
  // at() throws for a column outside 1 to the number of columns, so callers check first, as
  // FijaValor does.
  const ColumnaTablaLosaF& col = columnas_.at(static_cast<size_t>(columna - 1));
  auto* caja = new QInputDialog(this);
  caja->setObjectName(QStringLiteral("InputBox"));
  caja->setWindowTitle(col.tituloValor);
  caja->setLabelText(QString(5, QLatin1Char('\n')) + col.etiquetaValor);
  return caja;
}

void TablaLosaF::keyPressEvent(QKeyEvent* evento) {
  // After an edit the first Esc only ends it; the next one closes the table.
  if (evento->key() == Qt::Key_Escape && editando_ && escTerminaEdicion_) {
    editando_ = false;
    evento->accept();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// Writes `valores` in column order from column 1. Surplus values are ignored, and columns without
// a value keep their cells. For a list the value is an index, cut to a whole number and held
// within the list: with three texts, 7 picks the last and -1 the first. Plain text columns are
// left untouched.
void TablaLosaF::FijarFila(int fila, int numero, const std::vector<double>& valores) {
  Spread1->fijarTexto(0, fila, QString::number(numero));
  for (size_t c = 0; c < valores.size() && c < columnas_.size(); ++c) {
    const int columna = static_cast<int>(c) + 1;
    const QStringList& lista = columnas_[c].lista;
    if (!lista.isEmpty())
      Spread1->fijarTexto(columna, fila, lista.value(std::clamp(static_cast<int>(valores[c]), 0, static_cast<int>(lista.size()) - 1)));
    else if (columnas_[c].casilla) Spread1->fijarTexto(columna, fila, valores[c] != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    else if (columnas_[c].decimales >= 0) Spread1->fijarNumero(columna, fila, valores[c]);
  }
}

// A heading that is not a number gives 0.
int TablaLosaF::NumeroFila(int fila) const { return Spread1->texto(0, fila).toInt(); }

std::vector<int32_t> TablaLosaF::NumerosFilas() const {
  std::vector<int32_t> numeros;
  for (int f = 1; f <= Spread1->filas(); ++f) numeros.push_back(NumeroFila(f));
  return numeros;
}

QList<QVariantList> TablaLosaF::FilasLibro() const {
  QList<QVariantList> filas;
  for (int f = 1; f <= Spread1->filas(); ++f) {
    QVariantList fila;
    for (int c = 0; c <= Spread1->columnas(); ++c) fila << CeldaLibroLosaF(Spread1->texto(c, f));
    filas << fila;
  }
  return filas;
}

VyrButton* TablaLosaF::AgregarBoton(const QString& nombre, const QString& caption, const QString& tip) {
  VyrButton* b = BotonDialogo(this, nombre, caption, tip);
  b->setMinimumWidth(b->sizeHint().width());  // the row widens the table rather than clip a caption
  // Inserting just before Aceptar keeps the buttons in the order in which they were added.
  filaBotones_->insertWidget(filaBotones_->indexOf(QzButton3), b);
  return b;
}

void TablaLosaF::AltoDePantalla(double fraccion) {
  // screen() may be null, and the primary screen is used then. The fraction applies to the whole
  // screen, not just its free area: 0.5 of 1080 px gives 540.
  const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
  if (pantalla) resize(width(), static_cast<int>(pantalla->geometry().height() * fraccion));
}

// Call it after AltoDePantalla, since the current height is the one frozen, and before the dialog
// is shown, since changing a window flag hides a visible window in Qt.
void TablaLosaF::TamanoFijo(double anchoTwips) {
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  // The columns as the table left them, and no narrower than what shows them whole.
  Spread1->setMinimumWidth(Spread1->anchoParaColumnas());
  // Brings the layout up to date with the buttons added since, so that minimumSizeHint counts
  // them.
  layout()->activate();
  setFixedSize(std::max(PixelesDeTwips(anchoTwips), minimumSizeHint().width()), height());
}

void TablaLosaF::BotonesALaDerecha() {
  // Removes the trailing stretch, so the leading one pushes the buttons right. It holds only while
  // that stretch is the last item; a second call would take out Cancelar's item instead. takeAt
  // hands over ownership, hence the delete.
  if (QLayoutItem* ultimo = filaBotones_->takeAt(filaBotones_->count() - 1)) delete ultimo;
}

std::optional<double> TablaLosaF::Valor(int columna, int fila) const { return Spread1->numero(columna, fila); }

// A cell without a number gives 0, the same as a typed 0; use Valor where the difference matters.
int TablaLosaF::Entero(int columna, int fila) const {
  const auto v = Valor(columna, fila);
  return v ? RedondearEntero(*v) : 0;
}

// Rows already filled are left alone. Going from 3 rows to 5 with row 2's first cell empty, rows 1
// and 3 stay while 2, 4 and 5 get defaults. Headings run on from PrimerNumero: if that is 11, row
// 4 is headed 14.
void TablaLosaF::AplicarCuenta(int filas) {
  // Read before the grid is resized, because this old count is what tells added rows from existing
  // ones.
  const int antes = Spread1->filas();
  Spread1->fijarFilas(std::max(0, filas));
  // A row whose first cell was emptied starts again from the defaults, as a new one.
  for (int f = 1; f <= filas; ++f) {
    if (f <= antes && !Spread1->texto(1, f).trimmed().isEmpty()) continue;
    // The heading goes in first, so NumeroFila already answers for the row inside FilaNueva.
    Spread1->fijarTexto(0, f, QString::number(PrimerNumero() + f - 1));
    FilaNueva(f);
  }
  ActualizarCuenta();
}

void TablaLosaF::Aceptar() {
  // An empty table does nothing and stays open, with no message.
  if (Spread1->filas() == 0 || !FilasValidas()) return;
  const int16_t r = MostrarMensaje(Pregunta(), encabezado_, kCaptionEdicion, Botones::SiNoCancelar,
                                   Predeterminado::Boton3, Icono::Advertencia);
  // The answer 2 is Cancelar, the default button, and returns to the grid; 0 is No, which closes
  // without calling Asumir; what remains is Sí.
  if (r == 2) {
    Spread1->setFocus();
    return;
  }
  if (r == 0) {
    // Cambiado reads this flag, since the rejected result alone would tell the opener that nothing
    // changed.
    contestoNo_ = noAvisaCambio_;
    reject();
    return;
  }
  QString error;
  // A refusal shows the reason and leaves the table open with its rows as typed, so they can be
  // corrected and accepted again.
  if (!Asumir(&error)) {
    MostrarMensaje(error, encabezado_, kCaptionEdicion, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    Spread1->setFocus();
    return;
  }
  accept();
}

}  // namespace cimbra
