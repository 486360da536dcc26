#include "mat/ui/DialogosEdicionLosaF.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QScopedValueRollback>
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

namespace {

const QString kCaptionEdicion = QStringLiteral("Cimbra 2024");

bool SoloSeleccionadas(const std::vector<bool>& s) {
  if (ModeloLosaF.SoloSeleccion != 1) return false;
  for (bool b : s)
    if (b) return true;
  return false;
}

bool Elegida(const std::vector<bool>& s, int32_t k) { return static_cast<size_t>(k) < s.size() && s[static_cast<size_t>(k)]; }

// The joints or members 1..n a table lists as it opens: the selected ones while the window asks
// for them, else all.
std::vector<int32_t> FilasDeLaVista(const std::vector<bool>& seleccion, int32_t n) {
  const bool solo = SoloSeleccionadas(seleccion);
  std::vector<int32_t> filas;
  for (int32_t k = 1; k <= n; ++k)
    if (!solo || Elegida(seleccion, k)) filas.push_back(k);
  return filas;
}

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

double Numero(VyrDouble* c) { return c->Value().toDouble(); }
int EnteroCaja(VyrLong* c) { return c->Value().toInt(); }

}  // namespace

std::optional<double> PedirAlturaLosa(QWidget* padre) {
  const QString titulo = QStringLiteral("Dimensiones de los Miembros");
  const auto& m = ModeloLosaF;
  QString defecto = m.NTiposViga >= 1 && m.TiposViga.size() > 1 ? QString::number(m.TiposViga[1].H) : QString();
  for (;;) {
    QInputDialog caja(padre);
    caja.setObjectName(QStringLiteral("InputBox"));
    caja.setWindowTitle(titulo);
    caja.setLabelText(QString(5, QLatin1Char('\n')) + QStringLiteral("Altura de la Losa en (m):"));
    caja.setTextValue(defecto);
    const QString respuesta = caja.exec() == QDialog::Accepted ? caja.textValue().trimmed() : QString();
    if (respuesta.isEmpty()) return std::nullopt;
    bool numero = false;
    const double h = respuesta.toDouble(&numero);
    // Every rebuilt type takes this height: one the beam-type table would refuse is asked again.
    if (!numero || !std::isfinite(h))
      MostrarMensaje(QStringLiteral("Debe introducir un número..."), titulo, kCaptionEdicion, 0, 0, 2);
    else if (!(h >= 0.01 && h <= 10))
      MostrarMensaje(QStringLiteral("Altura de la Losa fuera de Rango (0.01 a 10 m)..."), titulo, kCaptionEdicion, 0, 0, 2);
    else
      return h;
    defecto = respuesta;
  }
}

// ---- common grid editing ----

namespace {
// A table opened from a table (beam types, resistant lines): what it changed in the model (its
// flag `cambio` set) counts as a change of the opening table, even when that one is cancelled.
template <class Subdialogo>
bool SubdialogoTabla(TablaLosaF& t, int16_t& cambio) {
  const int16_t respuesta = RespuestaDialogo;  // the inner table starts its own answer
  cambio = 0;
  {
    Subdialogo d(&t);
    d.exec();
  }
  RespuestaDialogo = respuesta;
  const bool cambiado = cambio != 0;
  if (cambiado) {
    cambio = 0;
    RespuestaDialogo = -1;
  }
  t.Spread1->setFocus();
  return cambiado;
}
}  // namespace

void ExportarLibroTablaLosaF(QWidget* dialogo, Grid* grid, const EscritorLibroLosaF& escribir) {
  {
    OpcionImpreExcel2 opciones(dialogo);
    opciones.exec();
  }
  if (RespuestaExcel != -1) {
    grid->setFocus();
    return;
  }
  RespuestaExcel = 0;
  const QString archivo = ElegirArchivoGuardar(dialogo, QStringLiteral("Exportar Pantalla Actual a EXCEL"),
                                               CarpetaReportesExportados(), QStringLiteral("Archivos Excel (*.xlsx)|*.xlsx;"));
  if (archivo.isEmpty()) return;
  OpcionesLibroCargas o;
  o.Colores = FormatoColoresExcel == 1;
  o.SinRecuadro = SinRecuadroExcel != 0;
  o.Inmovilizar = InmovilizarPaneles != 0;
  QString error;
  if (!escribir(archivo, o, &error)) {
    MostrarMensaje(error, QStringLiteral("Error: Exportar a Excel..."), kCaptionEdicion, 0, 0, 2);
    return;
  }
  if (MostrarMensaje(QStringLiteral("¿Desea Abrir el Archivo Creado de Excel?"), QStringLiteral("Abrir el Archivo con Excel..."),
                     kCaptionEdicion, 1, 1, 1) == 1)
    AbrirConEscritorio(archivo);
}

TablaLosaF::TablaLosaF(QWidget* padre, const QString& nombre, const QString& titulo,
                       std::vector<ColumnaTablaLosaF> columnas, bool filasNuevas, const QString& pregunta,
                       const QString& encabezadoPregunta)
    : QDialog(padre), columnas_(std::move(columnas)), pregunta_(pregunta), encabezado_(encabezadoPregunta) {
  setObjectName(nombre);
  setWindowTitle(titulo);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  Tip1 = new VyrToolTip(this);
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
    const ColumnaTablaLosaF& col = columnas_[static_cast<size_t>(c - 1)];
    g.fijarTextoEncabezado(1, c, col.encabezado);
    if (col.casilla) g.fijarCasilla(Bloque::Columnas(c, c), true);
    else if (!col.lista.isEmpty()) g.fijarLista(Bloque::Columnas(c, c), col.lista);
    else if (col.decimales >= 0) FormatoCeldaNumerica(g, c, c, col.decimales, 1, 2, false, col.minimo < 0, false);
    g.fijarAnchoColumna(c, col.ancho);
    if (col.soloLectura) {
      g.fijarColorFondo(Bloque::Columnas(c, c), QColor(255, 244, 214));
      g.fijarBloqueada(Bloque::Columnas(c, c), true);
    }
  }
  g.fijarAltoEncabezado(-1, 28);
  g.fijarAltoFila(-1, 20);
  g.fijarAnchoColumna(0, 6);
  raiz->addWidget(Spread1, 1);
  auto* fila = new QHBoxLayout;
  if (filasNuevas) {
    auto* etiqueta = new QLabel(QStringLiteral("Número de Filas ="), this);
    etiqueta->setObjectName(QStringLiteral("QzLabel1"));
    Long1 = CajaEntera(this, QStringLiteral("Long1"), 0, 10000);
    fila->addWidget(etiqueta);
    fila->addWidget(Long1);
    connect(Long1, &ControlVyr::KeyDown, this, [this](int16_t& tecla, int16_t&) {
      if (tecla == 13) AplicarCuenta(Long1->Value().toInt());
    });
    connect(Long1, &ControlNumerico::LostFocus, this, [this] { AplicarCuenta(Long1->Value().toInt()); });
  }
  fila->addStretch();
  QzButton3 = BotonDialogo(this, QStringLiteral("QzButton3"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton2 = BotonDialogo(this, QStringLiteral("QzButton2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  fila->addWidget(QzButton3);
  fila->addWidget(QzButton2);
  raiz->addLayout(fila);
  filaBotones_ = fila;
  connect(QzButton3, &VyrButton::Click, this, &TablaLosaF::Aceptar);
  connect(QzButton2, &VyrButton::Click, this, &QDialog::reject);
  RespuestaDialogo = 0;
  ConfigurarToolTips(this, Tip1);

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
    connect(a, &QAction::triggered, this, [this, a] { HerramientaClip(a->objectName()); });
  }
  Spread1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Spread1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { Clip1->popup(Spread1->viewport()->mapToGlobal(p)); });
  // A block is remembered until the next one; a click on one cell selects none.
  connect(Spread1, &QTableWidget::itemSelectionChanged, this, [this] {
    const auto* seleccion = Spread1->selectionModel();
    if (!seleccion) return;
    const bool columnasEnteras = !seleccion->selectedColumns().isEmpty();
    const Bloque b = Spread1->bloqueSeleccionado();
    // Blocks are chosen while editing; the row shown without the focus is no block.
    if (cambiandoAspecto_ || Spread1->modo() != ModoOperacion::Normal) return;
    if (!columnasEnteras && b.columna1 == b.columna2 && b.fila1 == b.fila2) return;
    BloqueSeleccionado = {b.columna1, columnasEnteras ? 1 : b.fila1, b.columna2, columnasEnteras ? Spread1->filas() : b.fila2};
  });
  connect(Spread1, &Grid::celdaCambiada, this, [this](int c, int f) {
    editando_ = true;
    CeldaCambiada(c, f);
  });
  Spread1->installEventFilter(this);
  // Every column whole: the table is as wide as its columns, the buttons' row at least.
  Spread1->setMinimumWidth(Spread1->anchoParaColumnas());
  resize(std::max(Spread1->anchoParaColumnas() + 40, 480), 540);
}

bool TablaLosaF::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Spread1) {
    if (evento->type() == QEvent::FocusIn) {
      AspectoFoco(true);
    } else if (evento->type() == QEvent::FocusOut) {
      // The pop-up menu and the cell's own editor take the focus without leaving the grid.
      const QWidget* nuevo = QApplication::focusWidget();
      if (static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason && !(nuevo && Spread1->isAncestorOf(nuevo)))
        AspectoFoco(false);
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TablaLosaF::AspectoFoco(bool conFoco) {
  QScopedValueRollback guarda(cambiandoAspecto_, true);
  Grid& g = *Spread1;
  if (conFoco) {
    g.fijarModo(ModoOperacion::Normal);
    if (filaMarcada_) g.clearSelection();
    filaMarcada_ = false;
  } else if (g.filas() > 0) {
    g.fijarModo(ModoOperacion::SeleccionSencilla);
    // The active row shown selected; the active cell stays where it was.
    const int f = std::clamp(g.filaActiva(), 1, g.filas()) - 1;
    g.selectionModel()->select(QItemSelection(g.model()->index(f, 0), g.model()->index(f, g.columnas() - 1)),
                               QItemSelectionModel::ClearAndSelect);
    filaMarcada_ = true;
  } else {
    g.fijarModo(ModoOperacion::SoloLectura);
  }
}

void TablaLosaF::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  LlenarAncho();
}

void TablaLosaF::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  LlenarAncho();
}

// Room the button row leaves beside the columns goes to the columns, in their proportions.
void TablaLosaF::LlenarAncho() {
  QHeaderView* h = Spread1->horizontalHeader();
  const int n = Spread1->columnas();
  if (anchosBase_.empty())
    for (int c = 0; c < n; ++c) anchosBase_.push_back(h->sectionSize(c));
  int total = 0;
  for (int w : anchosBase_) total += w;
  const int libre = Spread1->viewport()->width();
  if (total <= 0 || n != static_cast<int>(anchosBase_.size())) return;
  const double f = std::max(1.0, static_cast<double>(libre) / total);
  int usado = 0;
  for (int c = 0; c < n; ++c) {
    const int base = anchosBase_[static_cast<size_t>(c)];
    const int w = c + 1 < n || f == 1.0 ? static_cast<int>(base * f) : std::max(base, libre - usado);
    h->resizeSection(c, w);
    usado += w;
  }
}

void TablaLosaF::FijarMarco(const QString& caption) { QzFrame1->SetCaption(caption); }

void TablaLosaF::AgregarJuntoATabla(QWidget* w) {
  auto* raiz = static_cast<QVBoxLayout*>(contenido_->layout());
  const int i = raiz->indexOf(Spread1);
  raiz->removeWidget(Spread1);
  auto* fila = new QHBoxLayout;
  fila->addWidget(Spread1, 1);
  fila->addWidget(w);
  raiz->insertLayout(i, fila, 1);
}

QHBoxLayout* TablaLosaF::FilaSuperior() {
  if (!filaSuperior_) {
    filaSuperior_ = new QHBoxLayout;
    filaSuperior_->addStretch();
    static_cast<QVBoxLayout*>(contenido_->layout())->insertLayout(0, filaSuperior_);
  }
  return filaSuperior_;
}

void TablaLosaF::AgregarMarcas(int columna, const QString& etiqueta, VyrButton*& marcar, const QString& nombreMarcar,
                               const QString& tipMarcar, VyrButton*& desmarcar, const QString& nombreDesmarcar,
                               const QString& tipDesmarcar) {
  QHBoxLayout* fila = FilaSuperior();
  const int antes = fila->count() - 1 - (Panel1 ? 2 : 0);  // before the stretch and the row count
  auto* texto = new QLabel(etiqueta, this);
  marcar = BotonDialogo(this, nombreMarcar, QStringLiteral("Marcar"), tipMarcar);
  desmarcar = BotonDialogo(this, nombreDesmarcar, QStringLiteral("Desmarcar"), tipDesmarcar);
  fila->insertWidget(antes, texto);
  fila->insertWidget(antes + 1, marcar);
  fila->insertWidget(antes + 2, desmarcar);
  // Text only: the cells keep their colours.
  for (auto [boton, valor] : {std::pair{marcar, 1.0}, std::pair{desmarcar, 0.0}})
    connect(boton, &VyrButton::Click, this, [this, columna, valor = valor] {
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
  Panel1->setMinimumWidth(Panel1->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
  fila->addWidget(texto);
  fila->addWidget(Panel1);
  ActualizarCuenta();
  return fila;
}

void TablaLosaF::ActualizarCuenta() {
  if (Panel1) Panel1->setText(QString::number(Spread1->filas()));
}

void TablaLosaF::VistaPrevia(const QString& titulo) {
  if (Spread1->filas() == 0) {
    QApplication::beep();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SpreadVistaPrevia = Spread1;
  Spread1->fijarRedibujar(false);
  CentrarVistaPrevia = 1;
  // The preview has one title line: the mat's name goes after it.
  TituloVistaPrevia = titulo + QStringLiteral(" - ") + ModeloLosaF.Nombre;
  HorizontalVistaPrevia = 0;
  QApplication::restoreOverrideCursor();
  {
    VistaPreviaR vista(this);
    vista.exec();
  }
  Spread1->fijarRedibujar(true);
  Spread1->setFocus();
}

void TablaLosaF::HerramientaClip(const QString& id) {
  auto& b = BloqueSeleccionado;
  const auto celdaActiva = [&] { b = {Spread1->columnaActiva(), Spread1->filaActiva(), Spread1->columnaActiva(), Spread1->filaActiva()}; };
  if (id == QLatin1String("ID_Valor")) {
    if (b.Columna1 == 0 || b.Fila1 == -1) celdaActiva();
    FijaValor(b.Columna1, b.Fila1, b.Columna2, b.Fila2);
  } else if (id == QLatin1String("ID_Copiar")) {
    if (b.Columna1 == 0) celdaActiva();
    CopiarBloque(*Spread1, b.Columna1, b.Fila1, b.Columna2, b.Fila2);
    b.Columna1 = 0;
    b.Fila1 = 0;
    Spread1->clearSelection();
  } else if (id == QLatin1String("ID_Pegar")) {
    PegarBloque(*Spread1, Spread1->columnaActiva(), Spread1->filaActiva());
  }
}

void TablaLosaF::FijaValor(int c1, int r1, int c2, int r2) {
  const int nc = static_cast<int>(columnas_.size());
  if (c1 != c2 || c1 < 1 || c1 > nc || columnas_[static_cast<size_t>(c1 - 1)].etiquetaValor.isEmpty()) {
    Spread1->clearSelection();
    return;
  }
  const ColumnaTablaLosaF& col = columnas_[static_cast<size_t>(c1 - 1)];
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
    MostrarMensaje(QStringLiteral("Debe entrar un Número..."), col.errorValor, kCaptionEdicion, 0, 0, 2);
    Spread1->setFocus();
    return;
  }
  double valor = v;
  if (!ValorAdmitido(c1, valor)) {
    Spread1->setFocus();
    return;
  }
  for (int f = std::max(1, r1); f <= std::min(r2, Spread1->filas()); ++f) {
    Spread1->fijarNumero(c1, f, valor);
    ValorFijado(c1, f, valor);
  }
  Spread1->clearSelection();
}

QInputDialog* TablaLosaF::CajaValor(int columna) {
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

int TablaLosaF::NumeroFila(int fila) const { return Spread1->texto(0, fila).toInt(); }

std::vector<int32_t> TablaLosaF::NumerosFilas() const {
  std::vector<int32_t> numeros;
  for (int f = 1; f <= Spread1->filas(); ++f) numeros.push_back(NumeroFila(f));
  return numeros;
}

VyrButton* TablaLosaF::AgregarBoton(const QString& nombre, const QString& caption, const QString& tip) {
  VyrButton* b = BotonDialogo(this, nombre, caption, tip);
  b->setMinimumWidth(b->sizeHint().width());  // the row widens the table rather than clip a caption
  filaBotones_->insertWidget(filaBotones_->indexOf(QzButton3), b);
  return b;
}

std::optional<double> TablaLosaF::Valor(int columna, int fila) const { return Spread1->numero(columna, fila); }

int TablaLosaF::Entero(int columna, int fila) const {
  const auto v = Valor(columna, fila);
  return v ? RedondearEntero(*v) : 0;
}

void TablaLosaF::AplicarCuenta(int filas) {
  const int antes = Spread1->filas();
  Spread1->fijarFilas(std::max(0, filas));
  for (int f = antes + 1; f <= filas; ++f) {
    Spread1->fijarTexto(0, f, QString::number(PrimerNumero() + f - 1));
    FilaNueva(f);
  }
  ActualizarCuenta();
}

void TablaLosaF::Aceptar() {
  if (Spread1->filas() == 0) return;
  const int16_t r = MostrarMensaje(Pregunta(), encabezado_, kCaptionEdicion, 2, 2, 2);
  if (r == 2) {
    Spread1->setFocus();
    return;
  }
  if (r == 0) {
    reject();
    return;
  }
  QString error;
  if (!Asumir(&error)) {
    MostrarMensaje(error, encabezado_, kCaptionEdicion, 0, 0, 2);
    Spread1->setFocus();
    return;
  }
  RespuestaDialogo = -1;
  accept();
}

// ---- joints ----

namespace {
std::vector<ColumnaTablaLosaF> ColumnasJuntas() {
  return {{QStringLiteral("X (m)"), 3, -100000, 100000, 11, false, QStringLiteral("Valor Coordenadas en Dirección X: "),
           QStringLiteral("Coordenadas en Dirección X:"), QStringLiteral("Coordenadas en Dirección X...")},
          {QStringLiteral("Y (m)"), 3, -100000, 100000, 11, false, QStringLiteral("Valor Coordenadas en Dirección Y:"),
           QStringLiteral("Coordenadas en Dirección Y"), QStringLiteral("Coordenadas en Dirección Y...")},
          {QStringLiteral("Z (m)"), 3, -100000, 100000, 9, false, QStringLiteral("Valor Coordenadas en Dirección Z:"),
           QStringLiteral("Coordenadas en Dirección Z"), QStringLiteral("Coordenadas en Dirección Z...")},
          {QStringLiteral("Línea X"), 0, 0, 9999, 8, false, QStringLiteral("Valor Linea Resistente en Dirección X:"),
           QStringLiteral("Linea Resistente en Dirección X"), QStringLiteral("Linea Resistente en Dirección X...")},
          {QStringLiteral("Línea Y"), 0, 0, 9999, 8, false, QStringLiteral("Valor Linea Resistente en Dirección Y:"),
           QStringLiteral("Linea Resistente en Dirección Y"), QStringLiteral("Linea Resistente en Dirección Y...")}};
}
// The joint tables' three heading rows: coordinates X, Y, Z in m, then the resistant lines.
void EncabezadoJuntas(Grid& g) {
  g.fijarFilasEncabezado(3);
  g.fijarTexto(0, 0, QStringLiteral("Junta"));
  g.fijarTextoEncabezado(1, 1, QStringLiteral("Coordenadas"));
  g.unirEncabezado(1, 1, 1, 3);
  const char* ejes[] = {"X", "Y", "Z"};
  for (int c = 1; c <= 3; ++c) {
    g.fijarTextoEncabezado(2, c, QString::fromLatin1(ejes[c - 1]));
    g.fijarTextoEncabezado(3, c, QStringLiteral("m"));
  }
  for (int c : {2, 3, 5}) g.fijarTextoEncabezado(1, c, QString());
  g.fijarTextoEncabezado(1, 4, QStringLiteral("Linea Resistente"));
  g.unirEncabezado(1, 4, 1, 2);
  for (int c = 4; c <= 5; ++c) {
    g.fijarTextoEncabezado(2, c, c == 4 ? QStringLiteral("Linea X") : QStringLiteral("Linea Y"));
    g.unirEncabezado(2, c, 2, 1);
  }
  g.fijarAlineacion(Bloque::Columnas(4, 5), AlineacionH::Centro, AlineacionV::Centro);
  g.fijarAltoEncabezado(1, 18);
  g.fijarAltoEncabezado(2, 16);
  g.fijarAltoEncabezado(3, 16);
}
// Every joint, listed by the all-joints button, which also selects every joint in the picture.
std::vector<int32_t> TodasLasJuntas() {
  const int32_t n = ModeloLosaF.NJuntas;
  std::vector<int32_t> juntas;
  for (int32_t j = 1; j <= n; ++j) juntas.push_back(j);
  auto& sel = EstadoGraficoLosaF.JuntasSeleccionadas;
  sel.assign(static_cast<size_t>(n) + 1, true);
  sel[0] = false;
  return juntas;
}
JuntaNuevaLosaF JuntaDeFila(const TablaLosaF& t, int f) {
  return {t.Valor(1, f).value_or(0), t.Valor(2, f).value_or(0), t.Valor(3, f).value_or(0), t.Entero(4, f), t.Entero(5, f)};
}
}  // namespace

NuevaJunta::NuevaJunta(QWidget* padre)
    : TablaLosaF(padre, QStringLiteral("NuevaJunta"), QStringLiteral("Anexar Nuevas Juntas"), ColumnasJuntas(), true,
                 QStringLiteral("Crear Nuevas Juntas en el Grid?"), QStringLiteral("Crear Juntas en el Grid...")) {
  FijarMarco(QStringLiteral("Anexar Nuevas Juntas en el Grid"));
  EncabezadoJuntas(*Spread1);
  QzButton30 = AgregarBoton(QStringLiteral("QzButton30"), QStringLiteral("Líneas Resistentes"),
                            QStringLiteral("Editar las lineas resistentes del grid. "));
  connect(QzButton30, &VyrButton::Click, this, &NuevaJunta::LineasResistentes);
  if (auto* cuenta = findChild<QLabel*>(QStringLiteral("QzLabel1"))) cuenta->setText(QStringLiteral("Número de Juntas ="));
  QzButton3->SetCaption(QStringLiteral("Anexar Juntas"));
  QzButton3->setToolTip(QStringLiteral("Anezar las juntas asumidas. "));
}

void NuevaJunta::LineasResistentes() { SubdialogoTabla<LosaFLineaR>(*this, CambioJuntas); }

int NuevaJunta::PrimerNumero() const { return ModeloLosaF.NJuntas + 1; }
void NuevaJunta::FilaNueva(int fila) { FijarFila(fila, PrimerNumero() + fila - 1, {0, 0, 0, 1, 1}); }

bool NuevaJunta::Asumir(QString* error) {
  std::vector<JuntaNuevaLosaF> juntas;
  for (int f = 1; f <= Spread1->filas(); ++f) juntas.push_back(JuntaDeFila(*this, f));
  if (!AnexarJuntasLosaF(ModeloLosaF, juntas, error)) return false;
  LimpiarSeleccionLosaF();
  return true;
}

LosaFJuntas::LosaFJuntas(QWidget* padre)
    : TablaLosaF(padre, QStringLiteral("LosaFJuntas"), QStringLiteral("Datos de las Juntas"), ColumnasJuntas(), false,
                 QStringLiteral("¿Salvar las Modificaciones las Juntas Seleccionadas?"), QStringLiteral("Modificar Juntas del Grid...")) {
  FijarMarco(QStringLiteral("Coordenadas de las Juntas"));
  EncabezadoJuntas(*Spread1);
  AgregarCuenta(QStringLiteral("Juntas:"));
  TodasJuntas = AgregarBoton(QStringLiteral("TodasJuntas"), QStringLiteral("Colocar"), QStringLiteral(" Mostrar todas las Juntas de la Losa "));
  connect(TodasJuntas, &VyrButton::Click, this, [this] {
    ListarJuntas(TodasLasJuntas());
    Spread1->setFocus();
  });
  QzButton4 = AgregarBoton(QStringLiteral("QzButton4"), QStringLiteral("Líneas R."), QStringLiteral("Editar las lineas Resistentes del Grid. "));
  connect(QzButton4, &VyrButton::Click, this, &LosaFJuntas::LineasResistentes);
  QzButton6 = AgregarBoton(QStringLiteral("QzButton6"), QStringLiteral("Pantalla"), QStringLiteral(" Imprimir la Pantalla "));
  connect(QzButton6, &VyrButton::Click, this, [this] { VistaPrevia(QStringLiteral("COORDENADAS DE LAS JUNTAS")); });
  QzButton5 = AgregarBoton(QStringLiteral("QzButton5"), QStringLiteral("Exportar a Excel"),
                           QStringLiteral("Exportar los resultados a Excel. "));
  connect(QzButton5, &VyrButton::Click, this, &LosaFJuntas::ExportarExcel);
  QzButton8 = AgregarBoton(QStringLiteral("QzButton8"), QStringLiteral("Filtrar"), QStringLiteral(" Filtrar las Juntas "));
  connect(QzButton8, &VyrButton::Click, this, &LosaFJuntas::Filtrar);
  Llenar();
}

void LosaFJuntas::Filtrar() {
  {
    FiltrarJuntas filtro(this);
    filtro.exec();
  }
  if (RespuestaFiltro == 0) return;
  std::vector<int32_t> filas;
  for (int32_t j = 1; j <= ModeloLosaF.NJuntas; ++j)
    if (JuntaCumpleFiltro(ModeloLosaF, j, OpcionReporteLosaF, ValorFiltro)) filas.push_back(j);
  ListarJuntas(filas);
}

void LosaFJuntas::LineasResistentes() { SubdialogoTabla<LosaFLineaR>(*this, CambioJuntas); }

void LosaFJuntas::ListarJuntas(const std::vector<int32_t>& juntas) {
  const auto& m = ModeloLosaF;
  Spread1->fijarRedibujar(false);
  Spread1->fijarFilas(static_cast<int>(juntas.size()));
  for (size_t f = 0; f < juntas.size(); ++f) {
    const auto j = static_cast<size_t>(juntas[f]);
    FijarFila(static_cast<int>(f) + 1, juntas[f], {m.XF[j], m.YF[j], m.ZF[j], double(m.LineaX[j]), double(m.LineaY[j])});
  }
  Spread1->fijarRedibujar(true);
  ActualizarCuenta();
}

void LosaFJuntas::ExportarExcel() {
  const std::vector<int32_t> juntas = NumerosFilas();
  ExportarLibroTablaLosaF(this, Spread1, [&](const QString& archivo, const OpcionesLibroCargas& o, QString* error) {
    return ExportarJuntasExcel(archivo, ModeloLosaF, juntas, o, error);
  });
}

void LosaFJuntas::Llenar() { ListarJuntas(FilasDeLaVista(EstadoGraficoLosaF.JuntasSeleccionadas, ModeloLosaF.NJuntas)); }

bool LosaFJuntas::Asumir(QString* error) {
  std::vector<JuntaNuevaLosaF> juntas;
  for (int f = 1; f <= Spread1->filas(); ++f) juntas.push_back(JuntaDeFila(*this, f));
  if (!CambiarJuntasLosaF(ModeloLosaF, NumerosFilas(), juntas, error)) return false;
  CambioJuntas = -1;
  return true;
}

LosaFResortes::LosaFResortes(QWidget* padre)
    : TablaLosaF(padre, QStringLiteral("LosaFResortes"), QStringLiteral("Resortes de las Juntas"),
                 {{QStringLiteral("Rigidez del Resorte"), 3, 0, 1000000, 13, false, QStringLiteral("Entre el Area Tributaria (m2):"),
                   QStringLiteral("Area Tributaria de las Juntas"), QStringLiteral("Area Tributaria de las Juntas...")},
                  {QString(), 0, 0, 1e12, 14, true},
                  {QString(), 2, 0, 1e12, 14, true}},
                 false, QStringLiteral("¿Cambiar las Areas de las Juntas Seleccionadas?"),
                 QStringLiteral("Area Tributaria de las Juntas...")) {
  FijarMarco(QStringLiteral("Resorte en las Juntas del Grid"));
  Grid& g = *Spread1;
  g.fijarFilasEncabezado(3);
  g.fijarTexto(0, 0, QStringLiteral("Junta"));
  g.unirEncabezado(1, 1, 1, 3);
  const char* textos[][2] = {{"Area", "m2"}, {"Balasto", "tf/m3"}, {"Resorte", "tf/m"}};
  for (int c = 1; c <= 3; ++c) {
    g.fijarTextoEncabezado(2, c, QString::fromUtf8(textos[c - 1][0]));
    g.fijarTextoEncabezado(3, c, QString::fromUtf8(textos[c - 1][1]));
  }
  g.fijarAltoEncabezado(-1, 15);
  g.fijarAnchoColumna(0, 7.25);
  g.fijarAlineacion(Bloque::Columnas(1, 3), AlineacionH::Centro, AlineacionV::Centro);
  g.fijarColorFondo(Bloque::Columnas(3, 3), QColor(230, 236, 217));
  for (int c = 2; c <= 3; ++c) g.fijarBorde(Bloque::Columnas(c, c), lado::Contorno, QColor(132, 163, 193), EstiloBorde::Solido);

  QHBoxLayout* arriba = AgregarCuenta(QStringLiteral("Juntas:"));
  Check1 = new VyrCheck(this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->SetCaption(QStringLiteral("Resortes con Valor = 0"));
  arriba->insertWidget(0, Check1);
  connect(Check1, &VyrCheck::Click, this, &LosaFResortes::ListaCeros);

  TodasJuntas = AgregarBoton(QStringLiteral("TodasJuntas"), QStringLiteral("Todas"), QStringLiteral(" Mostrar todas las Juntas de la Losa "));
  connect(TodasJuntas, &VyrButton::Click, this, &LosaFResortes::ListarTodas);
  QzButton6 = AgregarBoton(QStringLiteral("QzButton6"), QStringLiteral("Pantalla"), QStringLiteral(" Imprimir "));
  connect(QzButton6, &VyrButton::Click, this, [this] { VistaPrevia(QStringLiteral("RIGIDEZ DE LOS RESORTES")); });
  QzButton5 = AgregarBoton(QStringLiteral("QzButton5"), QStringLiteral("Exportar a Excel"),
                           QStringLiteral("Exportar los resultados a Excel. "));
  connect(QzButton5, &VyrButton::Click, this, &LosaFResortes::ExportarExcel);
  QzButton4 = AgregarBoton(QStringLiteral("QzButton4"), QStringLiteral("Actualizar"),
                           QStringLiteral("Actualizar el área tributaria de los miembros. "));
  connect(QzButton4, &VyrButton::Click, this, &LosaFResortes::Actualizar);
  QzButton3->setToolTip(QStringLiteral("Fijar la rigidez de los resortes. "));
  Spread1->setMinimumWidth(Spread1->anchoParaColumnas());
  Llenar();
}

// A typed area shows its stiffness at once.
void LosaFResortes::CeldaCambiada(int columna, int fila) {
  if (columna == 1) ValorFijado(1, fila, Valor(1, fila).value_or(0));
}

void LosaFResortes::ValorFijado(int columna, int fila, double valor) {
  if (columna == 1) Spread1->fijarNumero(3, fila, valor * DatosGeneralesLosaFActuales().Balasto);
}

void LosaFResortes::ExportarExcel() {
  const std::vector<int32_t> juntas = NumerosFilas();
  const double ks = DatosGeneralesLosaFActuales().Balasto;
  ExportarLibroTablaLosaF(this, Spread1, [&](const QString& archivo, const OpcionesLibroCargas& o, QString* error) {
    return ExportarResortesExcel(archivo, ModeloLosaF, juntas, ks, o, error);
  });
}

void LosaFResortes::ListarJuntas(const std::vector<int32_t>& juntas) {
  const auto& m = ModeloLosaF;
  const double ks = DatosGeneralesLosaFActuales().Balasto;
  Spread1->fijarRedibujar(false);
  Spread1->fijarFilas(0);  // rows hidden by the zero-spring list come back
  Spread1->fijarFilas(static_cast<int>(juntas.size()));
  for (size_t f = 0; f < juntas.size(); ++f) {
    const double a = m.Area[static_cast<size_t>(juntas[f])];
    FijarFila(static_cast<int>(f) + 1, juntas[f], {a, ks, a * ks});
  }
  Spread1->fijarRedibujar(true);
  ActualizarCuenta();
}

void LosaFResortes::Llenar() { ListarJuntas(FilasDeLaVista(EstadoGraficoLosaF.JuntasSeleccionadas, ModeloLosaF.NJuntas)); }

void LosaFResortes::ListarTodas() {
  ListarJuntas(TodasLasJuntas());
  Spread1->setFocus();
}

void LosaFResortes::ListaCeros() {
  const bool ceros = Check1->Value();
  Spread1->fijarRedibujar(false);
  // An empty area counts as no spring.
  for (int f = 1; f <= Spread1->filas(); ++f) Spread1->setRowHidden(f - 1, ceros && Valor(1, f).value_or(0) != 0);
  Check1->SetBackColor(ceros ? RGBVyr(250, 207, 207) : ColorOle(0x8000000Fu));
  if (!ceros) Spread1->setFocus();
  Spread1->fijarRedibujar(true);
}

void LosaFResortes::Actualizar() {
  if (Spread1->filas() == 0) return;
  if (MostrarMensaje(QStringLiteral("¿Recalcular el Area Tributaria de las Juntas?"), QStringLiteral("Area Tributaria de las Juntas..."),
                     kCaptionEdicion, 1, 1, 1) != 1) {
    Spread1->setFocus();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RecalcularResortes();
  AreasRecalculadas = true;
  Llenar();
  QApplication::restoreOverrideCursor();
  Spread1->setFocus();
}

bool LosaFResortes::Asumir(QString* error) {
  std::vector<double> areas;
  for (int f = 1; f <= Spread1->filas(); ++f) areas.push_back(Valor(1, f).value_or(0));
  return CambiarAreasLosaF(ModeloLosaF, NumerosFilas(), areas, error);
}

// ---- members ----

namespace {
const QString kDireccionX = QStringLiteral("Dirección X");
std::vector<ColumnaTablaLosaF> ColumnasMiembros() {
  std::vector<ColumnaTablaLosaF> c = {{QStringLiteral("( I )"), 0, 0, 100000, 8},
                                      {QStringLiteral("( J )"), 0, 0, 100000, 8},
                                      {QStringLiteral("Sección\nTipo"), 0, 0, 9999, 9, false, QStringLiteral("Entre el Tipo de Viga:"),
                                       QStringLiteral("Tipos de Viga"), QStringLiteral("Tipos de Viga...")},
                                      {QStringLiteral("Dimensiones"), -1, 0, 0, 18, true},
                                      {QStringLiteral("Opción\nViga"), -1, 0, 1, 9},
                                      {QStringLiteral("Dirección"), -1, 0, 1, 14},
                                      {QStringLiteral("Principal"), -1, 0, 1, 9}};
  c[4].casilla = c[6].casilla = true;
  c[5].lista = {kDireccionX, QStringLiteral("Dirección Y")};
  return c;
}
// A ticked check box shows on its colour (`opcion` for the option column); the marking buttons
// leave the colours as they are.
void ColorearCasillas(TablaLosaF& t, const QColor& opcion) {
  QObject::connect(t.Spread1, &Grid::casillaPulsada, &t, [&t, opcion](int c, int f) {
    const bool marcada = t.Spread1->texto(c, f) == QLatin1String("1");
    const QColor color = c == 5 ? opcion : QColor(220, 228, 205);
    t.Spread1->fijarColorFondo(Bloque::Celda(c, f), marcada ? color : QColor(Qt::white));
  });
}
MiembroNuevoLosaF MiembroDeFila(const TablaLosaF& t, int f) {
  return {t.Entero(1, f), t.Entero(2, f), t.Entero(3, f), t.Entero(5, f) == 1, t.Entero(7, f) == 1,
          t.Spread1->texto(6, f).trimmed() == kDireccionX ? 0 : 1};
}
// The section of beam type `tipo` as "B x H" (B with `decimalesB` decimals); empty for no type.
QString SeccionTipo(int tipo, int decimalesB) {
  const auto& m = ModeloLosaF;
  if (tipo < 1 || tipo > m.NTiposViga || static_cast<size_t>(tipo) >= m.TiposViga.size()) return QString();
  const auto& v = m.TiposViga[static_cast<size_t>(tipo)];
  return Formato(v.B, decimalesB == 3 ? QStringLiteral("0.000") : QStringLiteral("0.00")) + QStringLiteral(" x ") +
         Formato(v.H, QStringLiteral("0.00"));
}
void FijarSeccion(Grid& g, int fila, int tipo, int decimalesB) { g.fijarTexto(4, fila, SeccionTipo(tipo, decimalesB)); }
// "Secciones": the beam-type table; the listed sections follow the edited types.
void SeccionesDesdeTabla(TablaLosaF& t) {
  if (SubdialogoTabla<LosaFTV>(t, CambioMiembros))
    for (int f = 1; f <= t.Spread1->filas(); ++f) FijarSeccion(*t.Spread1, f, t.Entero(3, f), 2);
}
bool TipoExiste(int tipo) { return tipo >= 1 && tipo <= ModeloLosaF.NTiposViga; }
// "Fijar un Valor..." on the section column: the nearest whole type, which must exist.
bool TipoVigaAdmitido(int columna, double& valor) {
  if (columna != 3) return true;
  valor = RedondearEntero(valor);
  if (TipoExiste(static_cast<int>(valor))) return true;
  MostrarMensaje(QStringLiteral("Tipo de Viga = ") + QString::number(valor, 'f', 0) + QStringLiteral("\nEste Tipo de Viga no Existe...       "),
                 QStringLiteral("Tipos de Viga..."), kCaptionEdicion, 0, 0, 2);
  return false;
}
// Joints typed into a row: the direction shown becomes the one of their geometry (the user may
// still choose the other).
void DireccionDeJuntas(TablaLosaF& t, int fila) {
  const int i = t.Entero(1, fila), j = t.Entero(2, fila);
  const auto& m = ModeloLosaF;
  if (i < 1 || i > m.NJuntas || j < 1 || j > m.NJuntas || i == j) return;
  t.Spread1->fijarTexto(6, fila, DireccionMiembro(m, i, j) == 0 ? kDireccionX : QStringLiteral("Dirección Y"));
}
// A type typed into column 3: its section beside it, or the refusal and `anterior` back.
void TipoTecleado(TablaLosaF& t, int fila, int anterior, const QString& blancos) {
  const int v = t.Entero(3, fila);
  if (!TipoExiste(v)) {
    MostrarMensaje(QStringLiteral("Tipo de Viga: ") + QString::number(v) + QStringLiteral("\nEste Tipo de Viga no Existe...") + blancos,
                   QStringLiteral("Tipos de Viga..."), kCaptionEdicion, 0, 0, 2);
    t.Spread1->fijarNumero(3, fila, anterior);
  }
  FijarSeccion(*t.Spread1, fila, t.Entero(3, fila), 2);
}
}  // namespace

NuevoMiembro::NuevoMiembro(QWidget* padre)
    : TablaLosaF(padre, QStringLiteral("NuevoMiembro"), QStringLiteral("MIEMBROS DEL GRID"), ColumnasMiembros(), true,
                 QString(), QStringLiteral("Crear Nuevos Miembros...")) {
  FijarMarco(QStringLiteral("Crear Nuevos Miembros en el Grid"));
  QzButton4 = AgregarBoton(QStringLiteral("QzButton4"), QStringLiteral("Secciones"), QStringLiteral("Editar los tipos de secciones. "));
  connect(QzButton4, &VyrButton::Click, this, [this] { SeccionesDesdeTabla(*this); });
  ColorearCasillas(*this, QColor(255, 233, 191));
  AgregarMarcas(5, QStringLiteral("Opción Viga:"), SSCommand1, QStringLiteral("SSCommand1"), QStringLiteral(" Marcar "), SSCommand2,
                QStringLiteral("SSCommand2"), QStringLiteral(" Desmarcar "));
  AgregarMarcas(7, QStringLiteral("Principal:"), QzButton5, QStringLiteral("QzButton5"), QStringLiteral(" Marcar "), QzButton6,
                QStringLiteral("QzButton6"), QStringLiteral(" Desmarcar "));
}

bool NuevoMiembro::ValorAdmitido(int columna, double& valor) { return TipoVigaAdmitido(columna, valor); }
bool LosaFMiembros::ValorAdmitido(int columna, double& valor) { return TipoVigaAdmitido(columna, valor); }
void NuevoMiembro::ValorFijado(int columna, int fila, double valor) {
  if (columna == 3) FijarSeccion(*Spread1, fila, static_cast<int>(valor), 2);
}
void LosaFMiembros::ValorFijado(int columna, int fila, double valor) {
  if (columna == 3) FijarSeccion(*Spread1, fila, static_cast<int>(valor), 2);
}
// A new row has no stored member: a refused type falls back to type 1, as new rows start.
void NuevoMiembro::CeldaCambiada(int columna, int fila) {
  if (columna == 3) TipoTecleado(*this, fila, 1, QString());
  else if (columna == 1 || columna == 2) DireccionDeJuntas(*this, fila);
}
void LosaFMiembros::CeldaCambiada(int columna, int fila) {
  const int32_t k = NumeroFila(fila);
  if (k < 1 || k > ModeloLosaF.NMiembros) return;
  const auto uk = static_cast<size_t>(k);
  if (columna == 3) {
    TipoTecleado(*this, fila, ModeloLosaF.VT[uk], QStringLiteral("     "));
  } else if (columna == 1 || columna == 2) {
    // A joint that does not exist: said at once, and the member's own joint comes back.
    const int v = Entero(columna, fila);
    if (v >= 1 && v <= ModeloLosaF.NJuntas) {
      DireccionDeJuntas(*this, fila);
      return;
    }
    MostrarMensaje(QStringLiteral("Junta: %1\nEsta Junta no Existe...").arg(v),
                   columna == 1 ? QStringLiteral("Junta (I) del Miembro...") : QStringLiteral("Junta (J) del Miembro..."),
                   kCaptionEdicion, 0, 0, 2);
    Spread1->fijarNumero(columna, fila, columna == 1 ? ModeloLosaF.I9[uk] : ModeloLosaF.J9[uk]);
  }
}

int NuevoMiembro::PrimerNumero() const { return ModeloLosaF.NMiembros + 1; }
QString NuevoMiembro::Pregunta() const {
  return QStringLiteral("Se Crearán ( %1 ) Nuevos Miembros en el Grid...").arg(Spread1->filas());
}
void NuevoMiembro::FilaNueva(int fila) {
  FijarFila(fila, PrimerNumero() + fila - 1, {0, 0, 1, 0, 0, 0, 0});
  FijarSeccion(*Spread1, fila, 1, 3);
}

bool NuevoMiembro::Asumir(QString* error) {
  std::vector<MiembroNuevoLosaF> miembros;
  for (int f = 1; f <= Spread1->filas(); ++f) miembros.push_back(MiembroDeFila(*this, f));
  if (!CrearMiembrosLosaF(ModeloLosaF, miembros, error)) return false;
  LimpiarSeleccionLosaF();
  CambioMiembros = -1;
  return true;
}

LosaFMiembros::LosaFMiembros(QWidget* padre)
    : TablaLosaF(padre, QStringLiteral("LosaFMiembros"), QStringLiteral("DATOS GENERALES DE LOS MIEMBROS"), ColumnasMiembros(), false,
                 QStringLiteral("Asumir los Datos de los Miembros Seleccionados?"), QStringLiteral("Datos de los Miembros...")) {
  FijarMarco(QStringLiteral("Datos de los Miembros del Grid"));
  AgregarCuenta(QStringLiteral("Miembros:"));
  QzButton1 = AgregarBoton(QStringLiteral("QzButton1"), QStringLiteral("Pantalla"), QStringLiteral("Imprimir la pantalla actual. "));
  connect(QzButton1, &VyrButton::Click, this, [this] { VistaPrevia(QStringLiteral("DATOS GENERALES DE LOS MIEMBROS")); });
  QzButton8 = AgregarBoton(QStringLiteral("QzButton8"), QStringLiteral("Filtrar"), QStringLiteral(" Filtrar los Miembros "));
  connect(QzButton8, &VyrButton::Click, this, &LosaFMiembros::Filtrar);
  ColorearCasillas(*this, QColor(250, 216, 216));
  AgregarMarcas(5, QStringLiteral("Opción Viga:"), SSCommand1, QStringLiteral("SSCommand1"), QStringLiteral(" Marcar Estribos "),
                SSCommand2, QStringLiteral("SSCommand2"), QStringLiteral(" Desmarcar Estribos "));
  AgregarMarcas(7, QStringLiteral("Principal:"), QzButton5, QStringLiteral("QzButton5"), QStringLiteral(" Marcar Principal "),
                QzButton6, QStringLiteral("QzButton6"), QStringLiteral(" Desmarcar Principal "));
  QzButton4 = AgregarBoton(QStringLiteral("QzButton4"), QStringLiteral("Secciones"),
                           QStringLiteral("Editar los tipos de Sección existentes el la Losa "));
  connect(QzButton4, &VyrButton::Click, this, [this] { SeccionesDesdeTabla(*this); });
  QzButton9 = AgregarBoton(QStringLiteral("QzButton9"), QStringLiteral("Recalcular"),
                           QStringLiteral("Recalcular las dimensiones de los Miembros. "));
  connect(QzButton9, &VyrButton::Click, this, &LosaFMiembros::Recalcular);
  BloqueSeleccionado.Columna1 = BloqueSeleccionado.Fila1 = 0;
  Llenar();
}

void LosaFMiembros::ListarMiembros(const std::vector<int32_t>& miembros) {
  const auto& m = ModeloLosaF;
  Spread1->fijarRedibujar(false);
  Spread1->fijarFilas(static_cast<int>(miembros.size()));
  for (size_t f = 0; f < miembros.size(); ++f) {
    const auto k = static_cast<size_t>(miembros[f]);
    const int fila = static_cast<int>(f) + 1;
    FijarFila(fila, miembros[f], {double(m.I9[k]), double(m.J9[k]), double(m.VT[k]), 0, m.OpcionE[k] ? 1.0 : 0.0,
                                  m.MDir[k] == 0 ? 0.0 : 1.0, m.Principal[k] ? 1.0 : 0.0});
    FijarSeccion(*Spread1, fila, m.VT[k], 3);
  }
  Spread1->fijarRedibujar(true);
  ActualizarCuenta();
}

void LosaFMiembros::Filtrar() {
  {
    FiltrarMiembros filtro(this);
    filtro.exec();
  }
  if (RespuestaFiltro == 0) return;
  std::vector<int32_t> filas;
  for (int32_t k = 1; k <= ModeloLosaF.NMiembros; ++k)
    if (MiembroCumpleFiltro(ModeloLosaF, k, OpcionReporteLosaF, TipoVigaFiltro)) filas.push_back(k);
  ListarMiembros(filas);
}

void LosaFMiembros::Recalcular() {
  if (Spread1->filas() == 0) return;
  const QString titulo = QStringLiteral("Dimensiones de los Miembros");
  if (MostrarMensaje(QStringLiteral("¿Recalcular las Dimensiones de los Miembros?"), titulo + QStringLiteral("..."), kCaptionEdicion,
                     1, 0, 2) != 1) {
    Spread1->setFocus();
    return;
  }
  const std::optional<double> h = PedirAlturaLosa(this);
  if (!h) {
    Spread1->setFocus();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RecalcularDimensiones(*h, false);
  DimensionesRecalculadas = true;
  Llenar();
  QApplication::restoreOverrideCursor();
  Spread1->setFocus();
}

void LosaFMiembros::Llenar() {
  ListarMiembros(FilasDeLaVista(EstadoGraficoLosaF.MiembrosSeleccionados, ModeloLosaF.NMiembros));
}

bool LosaFMiembros::Asumir(QString* error) {
  std::vector<MiembroNuevoLosaF> miembros;
  for (int f = 1; f <= Spread1->filas(); ++f) miembros.push_back(MiembroDeFila(*this, f));
  if (!CambiarMiembrosLosaF(ModeloLosaF, NumerosFilas(), miembros, error)) return false;
  CambioMiembros = -1;
  return true;
}

namespace {
const QString kTituloTipos = QStringLiteral("Tipos de Viga...");
QString DescripcionTipo(const TipoVigaLosaF& t) {
  return Formato(t.B, QStringLiteral("0.000")) + QStringLiteral(" x ") + Formato(t.H, QStringLiteral("0.00"));
}
std::vector<TipoVigaLosaF> TiposDelModelo() {
  const auto& m = ModeloLosaF;
  std::vector<TipoVigaLosaF> tipos;
  for (int32_t t = 1; t <= m.NTiposViga && static_cast<size_t>(t) < m.TiposViga.size(); ++t) tipos.push_back(m.TiposViga[static_cast<size_t>(t)]);
  return tipos;
}
}  // namespace

LosaFTV::LosaFTV(QWidget* padre)
    : TablaLosaF(padre, QStringLiteral("LosaFTV"), QStringLiteral("Tipos de Secciones"),
                 {{QStringLiteral("Descripción"), -1, 0, 0, 18, true},
                  {QStringLiteral("B"), 3, 0, 10, 10, false, QStringLiteral("Entre el Ancho (m) B:"), QStringLiteral("Tipos de Viga"),
                   kTituloTipos},
                  {QStringLiteral("H"), 2, 0, 10, 10, false, QStringLiteral("Entre la Altura (m) H:"), QStringLiteral("Tipos de Viga"),
                   kTituloTipos}},
                 false, QString(), kTituloTipos) {
  FijarMarco(QStringLiteral("Tipos de Secciones en el Grid"));
  Grid& g = *Spread1;
  g.fijarFilasEncabezado(2);
  g.fijarTexto(0, 0, QStringLiteral("Tipo"));
  g.unirEncabezado(1, 1, 2, 1);
  for (int c = 2; c <= 3; ++c) g.fijarTextoEncabezado(2, c, QStringLiteral("m"));
  g.fijarAltoEncabezado(1, 18);
  g.fijarAltoEncabezado(2, 16);
  g.fijarBorde(Bloque::Columnas(1, 1), lado::Contorno, QColor(132, 163, 193), EstiloBorde::Solido);
  // Columns B and H take typing only while the check box says so.
  g.fijarBloqueada(Bloque::Columnas(2, 3), true);
  // Copying and pasting are not offered here.
  for (QAction* a : Clip1->actions()) a->setVisible(a->objectName() == QLatin1String("ID_Valor"));

  Check1 = new VyrCheck(this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->SetCaption(QStringLiteral("Modificar las Dimensiones la Sección"));
  Check1->setMinimumWidth(Check1->fontMetrics().horizontalAdvance(Check1->Caption()) + 40);
  FilaSuperior()->insertWidget(0, Check1);
  connect(Check1, &VyrCheck::Click, this, [this] {
    Spread1->fijarBloqueada(Bloque::Columnas(2, 3), !Check1->Value());
    Spread1->setFocus();
  });

  Container2 = new SuperficieVentana(this);
  Container2->setObjectName(QStringLiteral("Container2"));
  Container2->setFocusPolicy(Qt::NoFocus);
  Container2->setMinimumSize(260, 260);
  Picture2 = new SuperficieVentana(Container2);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setFocusPolicy(Qt::NoFocus);
  Label1 = new QLabel(Picture2);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(8, 6);
  QFont letra = Label1->font();
  letra.setBold(true);
  Label1->setFont(letra);
  Container2->installEventFilter(this);
  AgregarJuntoATabla(Container2);

  QzButton2->SetCaption(QStringLiteral("Retorno"));
  QzButton2->setToolTip(QStringLiteral(" Retorno "));
  QzButton3->hide();
  QzButton18 = AgregarBoton(QStringLiteral("QzButton18"), QStringLiteral("Crear Sección"), QStringLiteral("Crear una nueva sección. "));
  connect(QzButton18, &VyrButton::Click, this, &LosaFTV::Crear);
  QzButton1 = AgregarBoton(QStringLiteral("QzButton1"), QStringLiteral("Editar Sección"), QStringLiteral("Editar la sección seleccionada. "));
  connect(QzButton1, &VyrButton::Click, this, &LosaFTV::Editar);
  QzButton5 = AgregarBoton(QStringLiteral("QzButton5"), QStringLiteral("Eliminar Sección"),
                           QStringLiteral("Eliminar la sección seleccionada. "));
  connect(QzButton5, &VyrButton::Click, this, &LosaFTV::Eliminar);
  connect(Spread1, &Grid::celdaAbandonada, this, [this](int, int fila, int, int nuevaFila) {
    if (nuevaFila > 0 && nuevaFila != fila) PlotearSeccion(nuevaFila);
  });
  BloqueSeleccionado.Columna1 = BloqueSeleccionado.Fila1 = 0;
  escTerminaEdicion_ = false;
  Spread1->setMinimumWidth(Spread1->anchoParaColumnas());
  resize(Spread1->anchoParaColumnas() + 260 + 60, 480);
  Llenar();
}

bool LosaFTV::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Container2 && evento->type() == QEvent::Resize) {
    // The frame and the picture follow the room the dialog gives them.
    const QSize t = static_cast<QResizeEvent*>(evento)->size();
    Container2->Dibujo().Redimensionar(std::max(1, t.width()), std::max(1, t.height()));
    DibujarMarcoSeccion(Container2->Dibujo());
    Container2->Refrescar();
    const QSize dentro(std::max(1, t.width() - 10), std::max(1, t.height() - 10));
    Picture2->setGeometry(QRect(QPoint(5, 5), dentro));
    Picture2->Dibujo().Redimensionar(dentro.width(), dentro.height());  // before its own resize event comes
    PlotearSeccion(tipoDibujado_);
  }
  return TablaLosaF::eventFilter(objeto, evento);
}

void LosaFTV::PlotearSeccion(int tipo) {
  const auto& m = ModeloLosaF;
  tipoDibujado_ = tipo;
  const bool existe = tipo >= 1 && tipo <= m.NTiposViga;
  Label1->setText(existe ? QStringLiteral("Tipo: %1").arg(tipo) : QString());
  Label1->adjustSize();
  DibujarSeccionTipoViga(Picture2->Dibujo(), existe ? m.TiposViga[static_cast<size_t>(tipo)] : TipoVigaLosaF{});
  Picture2->Refrescar();
}

void LosaFTV::Llenar() {
  const auto& m = ModeloLosaF;
  Spread1->fijarFilas(m.NTiposViga);
  for (int32_t t = 1; t <= m.NTiposViga; ++t) {
    const auto& v = m.TiposViga[static_cast<size_t>(t)];
    FijarFila(t, t, {0, v.B, v.H});
    Spread1->fijarTexto(1, t, DescripcionTipo(v));
  }
  PlotearSeccion(m.NTiposViga > 0 ? std::clamp(Spread1->filaActiva(), 1, static_cast<int>(m.NTiposViga)) : 0);
}

bool LosaFTV::CambiarDimension(int tipo, int columna, double valor) {
  std::vector<TipoVigaLosaF> tipos = TiposDelModelo();
  if (tipo < 1 || tipo > static_cast<int>(tipos.size())) return false;
  (columna == 2 ? tipos[static_cast<size_t>(tipo - 1)].B : tipos[static_cast<size_t>(tipo - 1)].H) = valor;
  QString error;
  if (!CambiarTiposVigaLosaF(ModeloLosaF, tipos, &error)) {
    MostrarMensaje(error, kTituloTipos, kCaptionEdicion, 0, 0, 2);
    return false;
  }
  CambioMiembros = -1;
  if (tipo == tipoDibujado_) PlotearSeccion(tipo);
  return true;
}

// "Fijar un Valor...": B to the millimetre, H to the centimetre (halves to even), in the range
// every type keeps.
bool LosaFTV::ValorAdmitido(int columna, double& valor) {
  valor = RedondearPar(valor, columna == 2 ? 3 : 2);
  if (valor >= 0.01 && valor <= 10) return true;
  MostrarMensaje(QStringLiteral("Dimensiones fuera de Rango (0.01 a 10 m)..."), kTituloTipos, kCaptionEdicion, 0, 0, 2);
  return false;
}

void LosaFTV::ValorFijado(int columna, int fila, double valor) { CambiarDimension(fila, columna, valor); }

// A typed B or H goes into the model as typed; one it refuses brings the type's own value back.
void LosaFTV::CeldaCambiada(int columna, int fila) {
  if (columna != 2 && columna != 3) return;
  const auto v = Valor(columna, fila);
  if (v && CambiarDimension(fila, columna, *v)) return;
  if (!v) MostrarMensaje(QStringLiteral("Debe entrar un Número..."), kTituloTipos, kCaptionEdicion, 0, 0, 2);
  const auto& t = ModeloLosaF.TiposViga[static_cast<size_t>(fila)];
  Spread1->fijarNumero(columna, fila, columna == 2 ? t.B : t.H);
}

void LosaFTV::Crear() {
  NuevaSeccion d(0, this);
  d.exec();
  if (d.Guardado) {
    Llenar();
    CambioMiembros = -1;
  }
  Spread1->setFocus();
}

void LosaFTV::Editar() {
  if (Spread1->filas() == 0) {
    Spread1->setFocus();
    return;
  }
  NuevaSeccion d(std::clamp(Spread1->filaActiva(), 1, Spread1->filas()), this);
  d.exec();
  if (d.Guardado) {
    Llenar();
    CambioMiembros = -1;
  }
  Spread1->setFocus();
}

void LosaFTV::Eliminar() {
  const auto& m = ModeloLosaF;
  if (Spread1->filas() <= 1) {
    Spread1->setFocus();
    return;
  }
  const int t = Spread1->filas();
  for (int32_t k = 1; k <= m.NMiembros; ++k)
    if (m.VT[static_cast<size_t>(k)] == t) {
      MostrarMensaje(QStringLiteral("Viga Tipo: %1\nEl Tipo de Viga no se puede Eliminar ya\nesta asignado a Miembros del Grid....").arg(t),
                     QStringLiteral("Eliminar Tipos de Vigas..."), kCaptionEdicion, 0, 0, 2);
      Spread1->setFocus();
      return;
    }
  Spread1->fijarModo(ModoOperacion::Normal);
  if (MostrarMensaje(QStringLiteral("¿Eliminar el Tipo de Viga: %1?").arg(t), QStringLiteral("Eliminar Tipos de Viga..."), kCaptionEdicion,
                     1, 0, 2) == 1) {
    std::vector<TipoVigaLosaF> tipos = TiposDelModelo();
    tipos.pop_back();
    QString error;
    if (CambiarTiposVigaLosaF(ModeloLosaF, tipos, &error)) {
      Spread1->fijarFilas(t - 1);
      CambioMiembros = -1;
      PlotearSeccion(std::clamp(Spread1->filaActiva(), 1, t - 1));
    } else {
      MostrarMensaje(error, QStringLiteral("Eliminar Tipos de Viga..."), kCaptionEdicion, 0, 0, 2);
    }
  }
  Spread1->setFocus();
}

NuevaSeccion::NuevaSeccion(int tipo, QWidget* padre) : QDialog(padre), tipo_(tipo) {
  FijarDialogoFijo(this, QStringLiteral("NuevaSeccion"), QStringLiteral("Tipos de Vigas"));
  auto* raiz = new QVBoxLayout(this);
  QzFrame1 = new VyrFrame(tipo == 0 ? QStringLiteral("Crear Tipos de Viga") : QStringLiteral("Modificar el Tipo de Viga"), this);
  QzFrame1->setObjectName(QStringLiteral("QzFrame1"));
  auto* g = new QGridLayout(QzFrame1);
  const auto& m = ModeloLosaF;
  R1 = new QLabel(QString::number(tipo == 0 ? m.NTiposViga + 1 : tipo), QzFrame1);
  R1->setObjectName(QStringLiteral("R1"));
  Double1 = CajaReal(QzFrame1, QStringLiteral("Double1"));
  Double2 = CajaReal(QzFrame1, QStringLiteral("Double2"));
  for (VyrDouble* c : {Double1, Double2}) c->SetMinValue(0);
  Double2->SetDecimalPlaces(2);
  if (tipo != 0 && tipo <= m.NTiposViga) {
    Double1->SetValue(QString::number(m.TiposViga[static_cast<size_t>(tipo)].B));
    Double2->SetValue(QString::number(m.TiposViga[static_cast<size_t>(tipo)].H));
  }
  const struct {
    const char* nombre;
    const char* texto;
    QWidget* caja;
  } filas[] = {{"QzLabel1", "Tipo =", R1}, {"QzLabel2", "Dimensión (m) B =", Double1}, {"QzLabel3", "Dimensión (m) H =", Double2}};
  int r = 0;
  for (const auto& f : filas) {
    auto* texto = new QLabel(QString::fromUtf8(f.texto), QzFrame1);
    texto->setObjectName(QLatin1String(f.nombre));
    g->addWidget(texto, r, 0);
    g->addWidget(f.caja, r++, 1);
  }
  raiz->addWidget(QzFrame1);
  Button1 = BotonDialogo(this, QStringLiteral("Button1"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  Button2 = BotonDialogo(this, QStringLiteral("Button2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {Button1, Button2});
  connect(Button1, &VyrButton::Click, this, &NuevaSeccion::Aceptar);
  connect(Button2, &VyrButton::Click, this, &QDialog::reject);
}

void NuevaSeccion::Aceptar() {
  const double b = Numero(Double1), h = Numero(Double2);
  for (auto [valor, caja] : {std::pair{b, Double1}, std::pair{h, Double2}})
    if (valor == 0) {
      QApplication::beep();
      caja->setFocus();
      return;
    }
  const auto& m = ModeloLosaF;
  const bool nuevo = tipo_ == 0;
  const int t = nuevo ? m.NTiposViga + 1 : tipo_;
  const QString texto = QStringLiteral("Tipo: %1\nB = %2\nH = %3\n%4")
                            .arg(t)
                            .arg(Formato(b, QStringLiteral("0.00")), Formato(h, QStringLiteral("0.00")),
                                 nuevo ? QStringLiteral("¿Crear el Tipo de Viga?") : QStringLiteral("¿Modificar el Tipo de Viga?"));
  const QString titulo = nuevo ? QStringLiteral("Crear Tipo de Viga...") : QStringLiteral("Modificar Tipo de Viga...");
  if (MostrarMensaje(texto, titulo, kCaptionEdicion, 1, 1, 1) != 1) return;
  std::vector<TipoVigaLosaF> tipos = TiposDelModelo();
  if (nuevo) tipos.push_back({t, b, h});
  else if (t >= 1 && t <= static_cast<int>(tipos.size())) tipos[static_cast<size_t>(t - 1)] = {t, b, h};
  QString error;
  // B and H are kept as typed, within the range every type keeps.
  if (!CambiarTiposVigaLosaF(ModeloLosaF, tipos, &error)) {
    MostrarMensaje(error, titulo, kCaptionEdicion, 0, 0, 2);
    return;
  }
  Guardado = true;
  accept();
}

// ---- joints on members, members between joints ----

LosaFAnexarJuntasM::LosaFAnexarJuntasM(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("LosaFAnexarJuntasM"), QStringLiteral("Anexar Juntas a Miembros"));
  auto* raiz = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout;
  auto* etiqueta = new QLabel(QStringLiteral("Número de Juntas por Miembro ="), this);
  Long1 = CajaEntera(this, QStringLiteral("Long1"), 0, 100);
  Long1->SetValue(QStringLiteral("1"));
  fila->addWidget(etiqueta);
  fila->addWidget(Long1);
  fila->addStretch();
  raiz->addLayout(fila);
  Option1 = OpcionDialogo(this, QStringLiteral("Option1"), QStringLiteral("Miembros en Dirección X"));
  Option2 = OpcionDialogo(this, QStringLiteral("Option2"), QStringLiteral("Miembros en Dirección Y"));
  Option1->SetValue(true);
  Check1 = new VyrCheck(this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->SetCaption(QStringLiteral("Anexar Nuevos Miembros a las Juntas Creadas en Dirección Y"));
  connect(Option1, &VyrOption::Click, this, [this] {
    Check1->SetCaption(QStringLiteral("Anexar Nuevos Miembros a las Juntas Creadas en Dirección Y"));
  });
  connect(Option2, &VyrOption::Click, this, [this] {
    Check1->SetCaption(QStringLiteral("Anexar Nuevos Miembros a las Juntas Creadas en Dirección X"));
  });
  raiz->addWidget(Option1);
  raiz->addWidget(Option2);
  raiz->addWidget(Check1);
  QzButton3 = BotonDialogo(this, QStringLiteral("QzButton3"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton2 = BotonDialogo(this, QStringLiteral("QzButton2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {QzButton3, QzButton2});
  connect(QzButton3, &VyrButton::Click, this, &LosaFAnexarJuntasM::Aceptar);
  connect(QzButton2, &VyrButton::Click, this, &QDialog::reject);
  RespuestaDialogo = 0;
}

void LosaFAnexarJuntasM::Aceptar() {
  const int n = EnteroCaja(Long1);
  if (n <= 0) {
    Long1->setFocus();
    return;
  }
  const bool enX = Option1->Value();
  const QString q = !Check1->Value() ? QStringLiteral("no Anexar Miembros en las Juntas Creadas?")
                    : enX           ? QStringLiteral("¿Conectar Miembros en Dirección Y?")
                                    : QStringLiteral("¿Conectar Miembros en Dirección X?");
  const int16_t r = MostrarMensaje(QStringLiteral("Anexar (%1) Nueva(s) Juntas en Miembros Seleccionados Y\n").arg(n) + q,
                                   QStringLiteral("Anexar Nuevas Juntas..."), kCaptionEdicion, 2, 2, 2);
  if (r == 2) return;
  if (r == 1) {
    QString error;
    auto& e = EstadoGraficoLosaF;
    if (AnexarJuntasEnMiembros(ModeloLosaF, e.JuntasSeleccionadas, e.MiembrosSeleccionados, enX, n, Check1->Value(),
                               &error) == 0 &&
        !error.isEmpty()) {
      MostrarMensaje(error, QStringLiteral("Anexar Nuevas Juntas..."), kCaptionEdicion, 0, 0, 2);
      return;
    }
    RespuestaDialogo = -1;
  }
  accept();
}

LosaFAnexarMiembros::LosaFAnexarMiembros(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("LosaFAnexarMiembros"), QStringLiteral("Anexar Miembros"));
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(new QLabel(QStringLiteral("Conectar las Juntas Seleccionadas con Miembros:"), this));
  Option2 = OpcionDialogo(this, QStringLiteral("Option2"), QStringLiteral("Miembros en Dirección X"));
  Option3 = OpcionDialogo(this, QStringLiteral("Option3"), QStringLiteral("Miembros en Dirección Y"));
  Option2->SetValue(true);
  raiz->addWidget(Option2);
  raiz->addWidget(Option3);
  QzButton3 = BotonDialogo(this, QStringLiteral("QzButton3"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton2 = BotonDialogo(this, QStringLiteral("QzButton2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {QzButton3, QzButton2});
  connect(QzButton3, &VyrButton::Click, this, &LosaFAnexarMiembros::Aceptar);
  connect(QzButton2, &VyrButton::Click, this, &QDialog::reject);
  RespuestaDialogo = 0;
}

void LosaFAnexarMiembros::Aceptar() {
  const bool enX = Option2->Value();
  const int16_t r = MostrarMensaje(enX ? QStringLiteral("¿Anexar Miembros en Dirección X?") : QStringLiteral("Anexar Miembros en Dirección Y?"),
                                   QStringLiteral("Anexar Miembros al Grid..."), kCaptionEdicion, 2, 2, 2);
  if (r == 2) return;
  if (r == 1) {
    ConectarJuntasSeleccionadas(ModeloLosaF, EstadoGraficoLosaF.JuntasSeleccionadas, enX);
    RespuestaDialogo = -1;
  }
  accept();
}

// ---- move, duplicate, rotate ----

LosaFCrearJuntas::LosaFCrearJuntas(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("LosaFCrearJuntas"), QStringLiteral("Desplazar, Duplicar o Girar Juntas"));
  auto* raiz = new QVBoxLayout(this);
  Tab1 = new QTabWidget(this);
  Tab1->setObjectName(QStringLiteral("Tab1"));
  auto pagina = [this](const QString& titulo) {
    auto* p = new QWidget(Tab1);
    auto* g = new QGridLayout(p);
    Tab1->addTab(p, titulo);
    return g;
  };
  auto fila = [](QGridLayout* g, int f, const QString& texto, QWidget* caja) {
    auto* l = new QLabel(texto, caja->parentWidget());
    g->addWidget(l, f, 0);
    g->addWidget(caja, f, 1);
  };
  QGridLayout* mover = pagina(QStringLiteral("Desplazar"));
  Double4 = CajaReal(mover->parentWidget(), QStringLiteral("Double4"));
  Double5 = CajaReal(mover->parentWidget(), QStringLiteral("Double5"));
  Double6 = CajaReal(mover->parentWidget(), QStringLiteral("Double6"));
  fila(mover, 0, QStringLiteral("Desplazamiento en X (m) ="), Double4);
  fila(mover, 1, QStringLiteral("Desplazamiento en Y (m) ="), Double5);
  fila(mover, 2, QStringLiteral("Desplazamiento en Z (m) ="), Double6);
  mover->setRowStretch(3, 1);
  QGridLayout* duplicar = pagina(QStringLiteral("Duplicar"));
  Double1 = CajaReal(duplicar->parentWidget(), QStringLiteral("Double1"));
  Double2 = CajaReal(duplicar->parentWidget(), QStringLiteral("Double2"));
  Long1 = CajaEntera(duplicar->parentWidget(), QStringLiteral("Long1"), 0, 1000);
  Long1->SetValue(QStringLiteral("1"));
  fila(duplicar, 0, QStringLiteral("Separación en X (m) ="), Double1);
  fila(duplicar, 1, QStringLiteral("Separación en Y (m) ="), Double2);
  fila(duplicar, 2, QStringLiteral("Número de Copias ="), Long1);
  duplicar->setRowStretch(3, 1);
  QGridLayout* rotar = pagina(QStringLiteral("Girar"));
  Double3 = CajaReal(rotar->parentWidget(), QStringLiteral("Double3"));
  Double3->SetMinValue(-360);
  Double3->SetMaxValue(360);
  fila(rotar, 0, QStringLiteral("Ángulo de Giro (grados) ="), Double3);
  Option1 = OpcionDialogo(rotar->parentWidget(), QStringLiteral("Option1"), QStringLiteral("Centro de las Juntas Seleccionadas"));
  Option2 = OpcionDialogo(rotar->parentWidget(), QStringLiteral("Option2"), QStringLiteral("Alrededor de la Junta No:"));
  Option1->SetValue(true);
  Long2 = CajaEntera(rotar->parentWidget(), QStringLiteral("Long2"), 0, MaximoJuntasLosa);
  rotar->addWidget(Option1, 1, 0, 1, 2);
  rotar->addWidget(Option2, 2, 0);
  rotar->addWidget(Long2, 2, 1);
  rotar->setRowStretch(3, 1);
  raiz->addWidget(Tab1);
  QzButton3 = BotonDialogo(this, QStringLiteral("QzButton3"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton2 = BotonDialogo(this, QStringLiteral("QzButton2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {QzButton3, QzButton2});
  connect(QzButton3, &VyrButton::Click, this, &LosaFCrearJuntas::Aceptar);
  connect(QzButton2, &VyrButton::Click, this, &QDialog::reject);
  RespuestaDialogo = 0;
}

void LosaFCrearJuntas::Aceptar() {
  auto& m = ModeloLosaF;
  auto& sel = EstadoGraficoLosaF.JuntasSeleccionadas;
  QString pregunta, encabezado;
  switch (Tab1->currentIndex()) {
    case 0:
      pregunta = QStringLiteral("¿Desplazar Locamente las Juntas?");
      encabezado = QStringLiteral("Desplazamiento Local de Juntas...");
      break;
    case 1:
      if (EnteroCaja(Long1) == 0) return Long1->setFocus();
      if (Numero(Double1) == 0 && Numero(Double2) == 0) return Double1->setFocus();
      pregunta = QStringLiteral("¿Copiar Y Duplicar las Juntas Selecionadas?");
      encabezado = QStringLiteral("Duplicar Juntas...");
      break;
    case 2:
      if (Numero(Double3) == 0) return Double3->setFocus();
      if (Option2->Value() && (EnteroCaja(Long2) < 1 || EnteroCaja(Long2) > m.NJuntas)) return Long2->setFocus();
      pregunta = QStringLiteral("¿Rotar Juntas Seleccionadas?");
      encabezado = QStringLiteral("Rotar Juntas...");
      break;
    default:
      accept();
      return;
  }
  const int16_t r = MostrarMensaje(pregunta, encabezado, kCaptionEdicion, 2, 2, 2);
  if (r == 2) return;
  if (r == 0) {
    reject();
    return;
  }
  QString error;
  bool bien = true;
  switch (Tab1->currentIndex()) {
    case 0:
      bien = MoverJuntasLosaF(m, sel, Numero(Double4), Numero(Double5), Numero(Double6), &error);
      break;
    case 1:
      DuplicarJuntasLosaF(m, sel, Numero(Double1), Numero(Double2), EnteroCaja(Long1), &error);
      bien = error.isEmpty();
      break;
    case 2: {
      double xc = 0, yc = 0;
      if (Option2->Value()) {
        xc = m.XF[static_cast<size_t>(EnteroCaja(Long2))];
        yc = m.YF[static_cast<size_t>(EnteroCaja(Long2))];
      } else {
        CentroSeleccion(m, sel, xc, yc);
      }
      bien = RotarJuntasLosaF(m, sel, Numero(Double3), xc, yc, &error);
      break;
    }
    default:
      break;
  }
  if (!bien) {
    MostrarMensaje(error, encabezado, kCaptionEdicion, 0, 0, 2);
    return;
  }
  RespuestaDialogo = -1;
  accept();
}

// ---- filters ----

namespace {
// The filters' frame around their options, captioned in "Arial" 12 bold; its layout.
QVBoxLayout* TituloFiltro(QDialog* d, QVBoxLayout* raiz) {
  auto* marco = new VyrFrame(QStringLiteral("Seleccione la Opción"), d);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  marco->SetCaptionFont(FuenteVyr(QStringLiteral("Arial"), 12, true));
  raiz->addWidget(marco);
  return new QVBoxLayout(marco);
}
}  // namespace

FiltrarJuntas::FiltrarJuntas(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("FiltrarJuntas"), QStringLiteral("FILTRAR LAS JUNTAS"));
  auto* raiz = new QVBoxLayout(this);
  QVBoxLayout* cuerpo = TituloFiltro(this, raiz);
  auto* g = new QGridLayout;
  QzOption1 = OpcionDialogo(this, QStringLiteral("QzOption1"), QStringLiteral("Juntas con Coordenada X ="), 230);
  QzOption2 = OpcionDialogo(this, QStringLiteral("QzOption2"), QStringLiteral("Juntas con Coordenada Y ="), 230);
  QzOption3 = OpcionDialogo(this, QStringLiteral("QzOption3"), QStringLiteral("Juntas con Linea X ="), 230);
  QzOption4 = OpcionDialogo(this, QStringLiteral("QzOption4"), QStringLiteral("Juntas con Linea Y ="), 230);
  Double1 = CajaReal(this, QStringLiteral("Double1"));
  Double2 = CajaReal(this, QStringLiteral("Double2"));
  Long1 = CajaEntera(this, QStringLiteral("Long1"), 0, 9999);
  Long2 = CajaEntera(this, QStringLiteral("Long2"), 0, 9999);
  Long1->setFixedWidth(110);
  Long2->setFixedWidth(110);
  VyrOption* opciones[] = {QzOption1, QzOption2, QzOption3, QzOption4};
  QWidget* cajas[] = {Double1, Double2, Long1, Long2};
  for (int k = 0; k < 4; ++k) {
    g->addWidget(opciones[k], k, 0);
    g->addWidget(cajas[k], k, 1);
    cajas[k]->setEnabled(k == 0);
    connect(opciones[k], &VyrOption::Click, this, [cajas, k] {
      for (int i = 0; i < 4; ++i) cajas[i]->setEnabled(i == k);
    });
  }
  QzOption1->SetValue(true);
  cuerpo->addLayout(g);
  QzButton8 = BotonDialogo(this, QStringLiteral("QzButton8"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton6 = BotonDialogo(this, QStringLiteral("QzButton6"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {QzButton8, QzButton6});
  connect(QzButton8, &VyrButton::Click, this, &FiltrarJuntas::Aceptar);
  connect(QzButton6, &VyrButton::Click, this, &QDialog::reject);
  RespuestaFiltro = 0;
}

void FiltrarJuntas::Aceptar() {
  if (QzOption1->Value()) {
    OpcionReporteLosaF = 0;
    ValorFiltro = Numero(Double1);
  } else if (QzOption2->Value()) {
    OpcionReporteLosaF = 1;
    ValorFiltro = Numero(Double2);
  } else if (QzOption3->Value()) {
    OpcionReporteLosaF = 2;
    ValorFiltro = EnteroCaja(Long1);
  } else {
    OpcionReporteLosaF = 3;
    ValorFiltro = EnteroCaja(Long2);
  }
  RespuestaFiltro = -1;
  accept();
}

FiltrarMiembros::FiltrarMiembros(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("FiltrarMiembros"), QStringLiteral("Filtrar los Miembros"));
  auto* raiz = new QVBoxLayout(this);
  QVBoxLayout* cuerpo = TituloFiltro(this, raiz);
  QzOption1 = OpcionDialogo(this, QStringLiteral("QzOption1"), QStringLiteral("Miembros Principales"), 260);
  QzOption2 = OpcionDialogo(this, QStringLiteral("QzOption2"), QStringLiteral("Miembros que son Losa"), 260);
  QzOption3 = OpcionDialogo(this, QStringLiteral("QzOption3"), QStringLiteral("Miembros en Dirección X"), 260);
  QzOption4 = OpcionDialogo(this, QStringLiteral("QzOption4"), QStringLiteral("Miembros en Dirección Y"), 260);
  QzOption5 = OpcionDialogo(this, QStringLiteral("QzOption5"), QStringLiteral("Por Dimensiones"), 260);
  Combo1 = new VyrCombo(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  const auto& m = ModeloLosaF;
  for (int32_t n = 1; n <= m.NTiposViga; ++n) {
    const TipoVigaLosaF& t = m.TiposViga[static_cast<size_t>(n)];
    Combo1->AddItem(QStringLiteral("Tipo:%1  (").arg(n) + Formato(t.B, QStringLiteral("0.000")) + QStringLiteral(" x ") +
                    Formato(t.H, QStringLiteral("0.00")) + QLatin1Char(')'));
  }
  if (Combo1->ListCount() > 0) Combo1->SetListIndex(0);
  Combo1->setEnabled(false);
  for (VyrOption* o : {QzOption1, QzOption2, QzOption3, QzOption4, QzOption5}) {
    cuerpo->addWidget(o);
    connect(o, &VyrOption::Click, this, [this, o] { Combo1->setEnabled(o == QzOption5); });
  }
  cuerpo->addWidget(Combo1);
  QzOption1->SetValue(true);
  QzButton8 = BotonDialogo(this, QStringLiteral("QzButton8"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton6 = BotonDialogo(this, QStringLiteral("QzButton6"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {QzButton8, QzButton6});
  connect(QzButton8, &VyrButton::Click, this, &FiltrarMiembros::Aceptar);
  connect(QzButton6, &VyrButton::Click, this, &QDialog::reject);
  RespuestaFiltro = 0;
}

void FiltrarMiembros::Aceptar() {
  VyrOption* opciones[] = {QzOption1, QzOption2, QzOption3, QzOption4, QzOption5};
  for (int k = 0; k < 5; ++k)
    if (opciones[k]->Value()) OpcionReporteLosaF = static_cast<uint8_t>(k);
  if (OpcionReporteLosaF == 4) {
    TipoVigaFiltro = static_cast<int16_t>(Combo1->ListIndex() + 1);
    const auto& m = ModeloLosaF;
    if (TipoVigaFiltro >= 1 && TipoVigaFiltro <= m.NTiposViga) {
      const TipoVigaLosaF& t = m.TiposViga[static_cast<size_t>(TipoVigaFiltro)];
      DimensionesFiltro = Formato(t.B, QStringLiteral("0.000")) + QStringLiteral(" x ") + Formato(t.H, QStringLiteral("0.00"));
    }
  }
  RespuestaFiltro = -1;
  accept();
}

// ---- turning a resistant line ----

LosaFRotar::LosaFRotar(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("LosaFRotar"), QStringLiteral("Rotar Lineas Resistentes"));
  auto* raiz = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  const auto& e = EstadoGraficoLosaF;
  const bool enX = e.ModoMarcadoLosaF != 2;
  const int n = enX ? ModeloLosaF.NEjesY : ModeloLosaF.NEjesX;
  auto* titulo = new QLabel(QStringLiteral("Linea (%1) en Dirección %2").arg(e.LineaMostrada).arg(enX ? QLatin1Char('X') : QLatin1Char('Y')), this);
  titulo->setObjectName(QStringLiteral("Label1"));
  QFont f = titulo->font();
  f.setBold(true);
  titulo->setFont(f);
  raiz->addWidget(titulo);
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo2 = new QComboBox(this);
  Combo2->setObjectName(QStringLiteral("Combo2"));
  for (QComboBox* c : {Combo1, Combo2}) {
    c->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (int i = 1; i <= n; ++i) c->addItem(QString::number(i));
  }
  Combo2->setCurrentIndex(std::max(0, n - 1));
  g->addWidget(new QLabel(QStringLiteral("Primer Eje:"), this), 0, 0);
  g->addWidget(Combo1, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Segundo Eje:"), this), 1, 0);
  g->addWidget(Combo2, 1, 1);
  Option1 = OpcionDialogo(this, QStringLiteral("Option1"), QStringLiteral("Desplazar el Segundo Eje"), 220);
  Option2 = OpcionDialogo(this, QStringLiteral("Option2"), QStringLiteral("Desplazar el Primer Eje"), 220);
  Double2 = CajaReal(this, QStringLiteral("Double2"));
  Double1 = CajaReal(this, QStringLiteral("Double1"));
  // Every value box of the window one height: the lists take the number boxes'.
  for (QComboBox* c : {Combo1, Combo2}) c->setFixedHeight(Double2->sizeHint().height());
  g->addWidget(Option1, 2, 0);
  g->addWidget(Double2, 2, 1);
  g->addWidget(Option2, 3, 0);
  g->addWidget(Double1, 3, 1);
  Option1->SetValue(true);
  Double1->setEnabled(false);
  connect(Option1, &VyrOption::Click, this, [this] {
    Double2->setEnabled(true);
    Double1->setEnabled(false);
  });
  connect(Option2, &VyrOption::Click, this, [this] {
    Double1->setEnabled(true);
    Double2->setEnabled(false);
  });
  raiz->addLayout(g);
  QzButton3 = BotonDialogo(this, QStringLiteral("QzButton3"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton2 = BotonDialogo(this, QStringLiteral("QzButton2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {QzButton3, QzButton2});
  connect(QzButton3, &VyrButton::Click, this, &LosaFRotar::Aceptar);
  connect(QzButton2, &VyrButton::Click, this, &QDialog::reject);
  RespuestaDialogo = 0;
}

void LosaFRotar::Aceptar() {
  const QString encabezado = QStringLiteral("Rotar Lineas Resistentes...");
  const QString a = Combo1->currentText(), b = Combo2->currentText();
  const double d1 = Numero(Double1), d2 = Numero(Double2);
  VyrDouble* campo = Option1->Value() ? Double2 : Double1;
  if (a == b) {
    MostrarMensaje(QStringLiteral("Primer Eje = ") + a + QStringLiteral("\nSegundo Eje = ") + b +
                       QStringLiteral("\nEl Primer no puede ser igual al segundo Eje..."),
                   encabezado, kCaptionEdicion, 0, 0, 2);
    return;
  }
  if ((d1 == 0 && d2 == 0) || d1 == d2) return campo->setFocus();
  if (a.toInt() > b.toInt()) {
    MostrarMensaje(QStringLiteral("Primer Eje = ") + a + QStringLiteral("\nSegundo Eje = ") + b +
                       QStringLiteral("\nEl Primer no puede ser mayor que el segundo Eje...       "),
                   encabezado, kCaptionEdicion, 0, 0, 2);
    return;
  }
  const auto& e = EstadoGraficoLosaF;
  const bool enX = e.ModoMarcadoLosaF != 2;
  const double d = Numero(campo);
  const QString pregunta = QStringLiteral("Linea (%1) en Dirección %2\nDesplazamiento en %3 = ")
                               .arg(e.LineaMostrada)
                               .arg(enX ? QLatin1Char('X') : QLatin1Char('Y'))
                               .arg(enX ? QLatin1Char('Y') : QLatin1Char('X')) +
                           Formato(d, QStringLiteral("0.000")) + QStringLiteral("\nDesplazar el Eje Seleccionado?");
  const int16_t r = MostrarMensaje(pregunta, QStringLiteral("Rotar Linea Resistente..."), kCaptionEdicion, 2, 2, 2);
  if (r == 2) return;
  if (r == 0) {
    reject();
    return;
  }
  QString error;
  if (!RotarLineaLosaF(ModeloLosaF, enX, e.LineaMostrada, a.toInt(), b.toInt(), Option1->Value(), d, &error)) {
    MostrarMensaje(error, encabezado, kCaptionEdicion, 0, 0, 2);
    return;
  }
  RespuestaDialogo = -1;
  accept();
}

// ---- perspective ----

Perspectiva::Perspectiva(std::function<void()> redibujar, QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("Perspectiva"), QStringLiteral("PERSPECTIVA DEL GRID"));
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Vista en Perspectiva"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  marco->SetCaptionFont(FuenteVyr(QStringLiteral("Arial"), 12, true));
  raiz->addWidget(marco);
  auto* fila = new QHBoxLayout(marco);
  QzButton1 = BotonDialogo(marco, QStringLiteral("QzButton1"), QStringLiteral("( + ) Aumentar"), QStringLiteral(" Aumenta la Perspectiva "));
  QzButton2 = BotonDialogo(marco, QStringLiteral("QzButton2"), QStringLiteral("( - ) Disminuir"), QStringLiteral(" Disminuye la Perspectiva "));
  QzButton5 = BotonDialogo(marco, QStringLiteral("QzButton5"), QStringLiteral("Restablecer"), QStringLiteral(" Reestablece la Perspectiva "));
  QzButton1->SetBackColor(RGBVyr(251, 226, 226));
  QzButton2->SetBackColor(RGBVyr(234, 228, 246));
  QzButton5->SetBackColor(RGBVyr(225, 236, 233));
  for (auto* b : {QzButton1, QzButton2, QzButton5}) fila->addWidget(b);
  QzButton3 = BotonDialogo(this, QStringLiteral("QzButton3"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "));
  FilaBotones(raiz, {QzButton3});
  connect(QzButton1, &VyrButton::Click, this, [redibujar] {
    if (AumentarPerspectiva(EstadoGraficoLosaF) && redibujar) redibujar();
  });
  connect(QzButton2, &VyrButton::Click, this, [redibujar] {
    if (DisminuirPerspectiva(EstadoGraficoLosaF) && redibujar) redibujar();
  });
  connect(QzButton5, &VyrButton::Click, this, [redibujar] {
    RestablecerPerspectiva(EstadoGraficoLosaF);
    if (redibujar) redibujar();
  });
  connect(QzButton3, &VyrButton::Click, this, &QDialog::accept);
}

}  // namespace cimbra
