/*
 * Shows a paginated report in a window and prints it. VerReportes owns the DocumentoPaginado and
 * keeps one page index and one zoom; the buttons, zoom list and keys go through IrPagina and
 * FijarZoom, which clamp the value and then call Mostrar to redraw the sheet. Imprimir passes the
 * same document to ImprimirDocumento, so screen and paper share their pages. The bar panel and the
 * draggable MarcoMovil lie outside the layouts, and Colocar puts them in place after loading and
 * on each resize.
 */
#include "reports/ui/VerReportes.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "controls/base/Twips.h"
#include "controls/panel/VyrPanel.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "reports/engine/PlantillaReporte.h"
#include "reports/ui/ArchivosExportados.h"

namespace cimbra {

bool ImprimirDocumento(const DocumentoPaginado& documento, QPrinter& impresora) {
  // Paper, orientation and full-page mode are set before the painter begins. Full page puts the
  // origin at the paper's corner instead of inside the printer's margins, as page coordinates
  // expect.
  impresora.setFullPage(true);
  impresora.setPageSize(QPageSize(PapelReporte(documento.papel)));
  impresora.setPageOrientation(documento.horizontal ? QPageLayout::Landscape : QPageLayout::Portrait);
  const int total = int(documento.paginas.size());
  int desde = 1, hasta = total;
  // The range counts from 1 and is cut to the document: of 10 pages, from 3 to 99 prints 3 to 10,
  // and from 3 with no end also prints 3 to 10.
  if (impresora.printRange() == QPrinter::PageRange && impresora.fromPage() > 0) {
    desde = std::max(1, impresora.fromPage());
    hasta = std::min(total, impresora.toPage() > 0 ? impresora.toPage() : total);
  }
  QPainter p;
  // False here means that the printer could not be opened and nothing was painted.
  if (!p.begin(&impresora)) return false;
  // Pages are drawn at PuntosPorPulgada units to the inch; this factor turns those units into
  // printer dots.
  const double escala = impresora.resolution() / PuntosPorPulgada;
  for (int i = desde; i <= hasta; ++i) {
    // begin() has already opened the first sheet, so a new one is asked for only from the second
    // page on.
    if (i > desde) impresora.newPage();
    // Without the save and restore, each page's scale would multiply the one before it.
    p.save();
    p.scale(escala, escala);
    PintarPagina(p, documento.paginas[i - 1]);
    p.restore();
  }
  return p.end();
}

MarcoMovil::MarcoMovil(const QString& titulo, QWidget* padre) : QFrame(padre) {
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(6, 4, 6, 6);
  auto* rotulo = new QLabel(titulo, this);
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(9.75);
  f.setBold(true);
  rotulo->setFont(f);
  // The caption lets the mouse through, so a press on it reaches the frame in the frame's own
  // coordinates.
  rotulo->setAttribute(Qt::WA_TransparentForMouseEvents);
  capa->addWidget(rotulo);
  cuerpo_ = new QWidget(this);
  capa->addWidget(cuerpo_, 1);
}

// Only a left press in the top 24 pixels starts a drag. The point pressed is kept as the grip that
// mouseMoveEvent holds under the pointer.
void MarcoMovil::mousePressEvent(QMouseEvent* e) {
  arrastrando_ = e->button() == Qt::LeftButton && e->position().y() < 24;
  agarre_ = e->position().toPoint();
}

void MarcoMovil::mouseMoveEvent(QMouseEvent* e) {
  // The frame moves by the pointer's distance from the grip: grip (30, 10) and pointer (50, 15)
  // shift it by (20, 5). The pointer is then at the grip again, so the shifts do not add up.
  if (arrastrando_ && (e->buttons() & Qt::LeftButton)) move(mapToParent(e->position().toPoint() - agarre_));
}

namespace {
// The page buttons' arrows want no full-width button: the bar stays clear of QzPanel1 on a
// narrow window.
QPushButton* BotonPagina(const QString& texto, const char* nombre, const QString& tip, QWidget* padre) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setToolTip(tip);
  // Wide enough for the arrow text plus 24 pixels, in whatever font the button has.
  b->setFixedWidth(b->fontMetrics().horizontalAdvance(texto) + 24);
  b->setAutoDefault(false);  // the window has no Enter key: Enter must not turn a page
  return b;
}
}  // namespace

// Builds the window while cargando_ is true, so a resize event during construction places nothing.
// The flag is cleared once the controls exist and the window has its size, and Colocar then runs
// for the first time.
VerReportes::VerReportes(DocumentoPaginado documento, QWidget* padre) : QDialog(padre), documento_(std::move(documento)) {
  setObjectName(QStringLiteral("VerReportes"));
  setWindowFlags(Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  tip_ = new VyrToolTip(this);
  setWindowTitle(QStringLiteral("Vyr-Visualizador de Reportes").toUpper());

  // The viewer brings its own page commands, in a bar across its top.
  visor_ = new QWidget(this);
  visor_->setObjectName(QStringLiteral("CRViewer1"));
  auto* capasVisor = new QVBoxLayout(visor_);
  capasVisor->setContentsMargins(0, 0, 0, 0);
  capasVisor->setSpacing(0);
  barra_ = new QWidget(visor_);
  barra_->setObjectName(QStringLiteral("BarraVisor"));
  auto* fila = new QHBoxLayout(barra_);
  fila->setContentsMargins(4, 4, 4, 4);
  // Deep enough that QzPanel1, 50 twips down, lies on the bar and not on the pages.
  barra_->setMinimumHeight(PixelesDeTwips(50 + 435) + 2);
  capasVisor->addWidget(barra_);
  paginas_ = new QScrollArea(visor_);
  paginas_->setObjectName(QStringLiteral("Paginas"));
  paginas_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  paginas_->setBackgroundRole(QPalette::Dark);
  // Made without a parent because the scroll area takes ownership of it in setWidget.
  hoja_ = new QLabel;
  hoja_->setObjectName(QStringLiteral("Hoja"));
  paginas_->setWidget(hoja_);
  capasVisor->addWidget(paginas_, 1);

  primera_ = BotonPagina(QStringLiteral("|<"), "Primera", QStringLiteral("Primera página "), barra_);
  anterior_ = BotonPagina(QStringLiteral("<"), "Anterior", QStringLiteral("Página anterior "), barra_);
  etiquetaPagina_ = new QLabel(barra_);
  etiquetaPagina_->setObjectName(QStringLiteral("EtiquetaPagina"));
  etiquetaPagina_->setMinimumWidth(90);
  etiquetaPagina_->setAlignment(Qt::AlignCenter);
  siguiente_ = BotonPagina(QStringLiteral(">"), "Siguiente", QStringLiteral("Página siguiente "), barra_);
  ultima_ = BotonPagina(QStringLiteral(">|"), "Ultima", QStringLiteral("Última página "), barra_);
  zoomLista_ = new QComboBox(barra_);
  zoomLista_->setObjectName(QStringLiteral("Zoom"));
  // Each entry carries its percentage as item data, which findData looks up when the zoom changes.
  for (int z : {25, 50, 75, 100, 125, 150, 200, 300}) zoomLista_->addItem(QString::number(z) + QLatin1Char('%'), z);
  for (QWidget* w : {static_cast<QWidget*>(primera_), static_cast<QWidget*>(anterior_), static_cast<QWidget*>(etiquetaPagina_),
                     static_cast<QWidget*>(siguiente_), static_cast<QWidget*>(ultima_), static_cast<QWidget*>(zoomLista_)})
    fila->addWidget(w);
  fila->addStretch(1);

  panel_ = new VyrPanel(this);
  panel_->setObjectName(QStringLiteral("QzPanel1"));
  panel_->resize(PixelesDeTwips(4875), PixelesDeTwips(435));
  auto* cerrarVista = new VyrButton(panel_);
  cerrarVista->setObjectName(QStringLiteral("QzButton5"));
  cerrarVista->setToolTip(QStringLiteral(" Cerrar la Vista Actual "));
  cerrarVista->setEnabled(false);
  cerrarVista->hide();
  // The page commands pass the target unchecked, even -1 or one past the end, because IrPagina
  // clamps it.
  connect(primera_, &QPushButton::clicked, this, [this] { IrPagina(0); });
  connect(anterior_, &QPushButton::clicked, this, [this] { IrPagina(pagina_ - 1); });
  connect(siguiente_, &QPushButton::clicked, this, [this] { IrPagina(pagina_ + 1); });
  connect(ultima_, &QPushButton::clicked, this, [this] { IrPagina(Paginas() - 1); });
  // activated comes only from the user's choice, so the setCurrentIndex calls in FijarZoom and
  // Mostrar do not lead back here.
  connect(zoomLista_, &QComboBox::activated, this, [this](int i) { FijarZoom(zoomLista_->itemData(i).toInt()); });

  marco_ = new MarcoMovil(QStringLiteral("Reportes"), this);
  marco_->setObjectName(QStringLiteral("Frame3"));
  auto* cuerpo = new QVBoxLayout(marco_->Cuerpo());
  cuerpo->setContentsMargins(0, 0, 0, 0);
  auto* panel = new VyrPanel(marco_->Cuerpo());
  panel->setObjectName(QStringLiteral("VyrPanel1"));
  cuerpo->addWidget(panel);
  auto* columna = new QVBoxLayout(panel);
  columna->setContentsMargins(0, 0, 0, 0);
  // Each 1815 x 645 twips, one under the other.
  const auto boton = [panel](const QString& texto, const char* nombre, const QString& tip, const QString& titulo) {
    VyrButton* b = BotonDialogo(panel, QString::fromLatin1(nombre), texto, tip);
    // An empty title leaves the button's tag unset.
    if (!titulo.isEmpty()) FijarTag(b, titulo);
    TamanoBotonTwips(b, 1815, 645);
    return b;
  };
  VyrButton* imprimir = boton(QStringLiteral("Imprimir"), "Button1", QStringLiteral("Imprimir el informe en la impresora seleccionada "),
                              QStringLiteral("Imprimir"));
  VyrButton* directorio = boton(QStringLiteral("Directorio"), "Button3", QStringLiteral(" Explorador de Windows "), QString());
  VyrButton* retorno = boton(QStringLiteral("Retorno"), "btoRetorno", QStringLiteral(" Retorno "), QString());
  columna->setSpacing(0);
  columna->addStretch(1);
  for (VyrButton* b : {imprimir, directorio, retorno}) columna->addWidget(b, 0, Qt::AlignHCenter);
  columna->addStretch(1);
  marco_->setFixedSize(PixelesDeTwips(2235), PixelesDeTwips(2775));
  // Narrower, the right end of the viewer's bar would run under QzPanel1.
  setMinimumWidth(barra_->sizeHint().width() + panel_->width() + PixelesDeTwips(100));
  connect(imprimir, &VyrButton::Click, this, [this] {
    // Focus goes to the pages after the dialog closes, whether or not the report was printed.
    Imprimir();
    paginas_->setFocus();
  });
  connect(directorio, &VyrButton::Click, this, [] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AbrirConEscritorio(CarpetaReportesExportados());
    QApplication::restoreOverrideCursor();
  });
  connect(retorno, &VyrButton::Click, this, &QDialog::reject);

  ConfigurarToolTips(this, tip_);
  panel_->setFocus();
  Mostrar();
  CentrarFormulario(this, 2, 0.9, 0.9, true, true);
  // From here on resize events may place the floating controls.
  cargando_ = false;
  Colocar();
}

void VerReportes::IrPagina(int pagina) {
  // The inner max keeps the upper bound at 0 for a document without pages, since std::clamp needs
  // its bounds in order.
  pagina_ = std::clamp(pagina, 0, std::max(0, Paginas() - 1));
  Mostrar();
}

void VerReportes::FijarZoom(int porcentaje) {
  // Limits the zoom to 10 to 400 per cent. A value missing from the list, such as 110, is used all
  // the same and leaves the list's selection as it was.
  zoom_ = std::clamp(porcentaje, 10, 400);
  const int i = zoomLista_->findData(zoom_);
  if (i >= 0) zoomLista_->setCurrentIndex(i);
  Mostrar();
}

// Redraws the current page and brings label, buttons and list into line with pagina_ and zoom_. At
// 150 per cent the page is rendered at 144 dpi, so a sheet 8.5 inches wide becomes 1224 pixels.
void VerReportes::Mostrar() {
  // 100 % shows the page at its printed size on a 96 dpi screen.
  hoja_->setPixmap(QPixmap::fromImage(ImagenPagina(documento_, pagina_, 96.0 * zoom_ / 100.0)));
  // The scroll area does not resize its widget, so the label must take the new picture's size
  // itself.
  hoja_->adjustSize();
  etiquetaPagina_->setText(QStringLiteral("%1 de %2").arg(pagina_ + 1).arg(Paginas()));
  primera_->setEnabled(pagina_ > 0);
  anterior_->setEnabled(pagina_ > 0);
  siguiente_->setEnabled(pagina_ + 1 < Paginas());
  ultima_->setEnabled(pagina_ + 1 < Paginas());
  const int i = zoomLista_->findData(zoom_);
  if (i >= 0) zoomLista_->setCurrentIndex(i);
}

void VerReportes::Imprimir() {
  QPrinter impresora(QPrinter::HighResolution);
  QPrintDialog dialogo(&impresora, this);
  // The dialog's page limits count from 1, and the maximum stays at 1 even for an empty document.
  dialogo.setMinMax(1, std::max(1, Paginas()));
  if (dialogo.exec() != QDialog::Accepted) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ImprimirDocumento(documento_, impresora);
  QApplication::restoreOverrideCursor();
}

void VerReportes::Colocar() {
  if (cargando_) return;
  visor_->setGeometry(0, 0, width(), std::max(0, height() - PixelesDeTwips(15)));
  // In twips, as the window's layout gives them: the panel 100 in from the right and 50 down, the
  // frame 500 inside the viewer's right edge and 600 below its top, wherever it was dragged.
  const double ancho = TwipsDePixeles(width());
  // At 15 twips a pixel, a 1000 pixel window and a 325 pixel panel give 15000 - 4875 - 100 = 10025
  // twips, about 668 pixels.
  panel_->move(PixelesDeTwips(ancho - TwipsDePixeles(panel_->width()) - 100), PixelesDeTwips(50));
  const QRect v = visor_->geometry();
  marco_->move(PixelesDeTwips(TwipsDePixeles(v.x() + v.width() - marco_->width()) - 500),
               PixelesDeTwips(TwipsDePixeles(v.y()) + 600));
  // The order of the calls matters: the frame rises above the viewer, then the panel above both.
  marco_->raise();
  panel_->raise();
  marco_->setFocus();
}

void VerReportes::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // Each resize returns the frame to its set position, so a drag lasts only until the next one.
  Colocar();
}

// Page keys arrive here only when the focused control has left them unhandled. Other keys, Esc
// among them, keep QDialog's behaviour.
void VerReportes::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_PageDown: IrPagina(pagina_ + 1); return;
    case Qt::Key_PageUp: IrPagina(pagina_ - 1); return;
    case Qt::Key_Home: IrPagina(0); return;
    case Qt::Key_End: IrPagina(Paginas() - 1); return;
    default: QDialog::keyPressEvent(e);
  }
}

}  // namespace cimbra
