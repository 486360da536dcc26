/*
 * Previews a grid as printed pages and lets the user change the layout, print the pages or export
 * the data. VistaPreviaR takes a snapshot of the grid in SpreadVistaPrevia and edits that grid's
 * print settings; after a layout change Reconstruir builds a new ImpresionGrid from both and hands
 * it to VistaPaginasGrid, which draws it. ImpreVistaPrevia prints from the same snapshot and
 * settings, and OpcionExportar2 leaves the chosen format in TipoSalidaReporte for ExportarReporte.
 * The grid, title, subtitle, orientation and centring variables must be set before the window is
 * constructed, because its constructor reads them.
 */
#include "reports/ui/VistaPreviaR.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

#include "controls/base/Fuentes.h"
#include "controls/base/Twips.h"
#include "controls/combo/VyrCombo.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/textbox/VyrText.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "platform/grid/Grid.h"
#include "reports/engine/ErrorReporte.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/ExportacionGrid.h"
#include "reports/ui/ArchivosExportados.h"

namespace cimbra {

namespace {

// Print settings by grid address, kept for the whole run so that a grid finds its earlier settings
// when it is previewed again.
QHash<const Grid*, ConfiguracionImpresionGrid>& Preferencias() {
  static QHash<const Grid*, ConfiguracionImpresionGrid> p;
  return p;
}

// A replacement for the real printer. While it is empty, ImpreVistaPrevia::Aceptar prints through
// ImprimirEnImpresora.
ImpresoraGrid& ImpresoraFijada() {
  static ImpresoraGrid i;
  return i;
}

// One printer for the whole run, created on first use. The set-up dialog changes this same object,
// which is why its choices hold for later prints.
QPrinter& ImpresoraActual() {
  static QPrinter p(QPrinter::HighResolution);
  return p;
}

// Prints pages desde to hasta, counted from 1 and both included. The caller has already cut the
// range to existing pages and made sure it is not empty.
bool ImprimirEnImpresora(const ImpresionGrid& impresion, int desde, int hasta) {
  QPrinter& p = ImpresoraActual();
  p.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&p)) return false;
  // ImpresionGrid paints in twips, 1440 to the inch. At 600 dpi the factor is about 0.417, so a
  // margin of 800 twips becomes 333 dots.
  const double escala = p.resolution() / 1440.0;
  for (int n = desde; n <= hasta; ++n) {
    // The painter starts on an open page, so only the later ones need a new sheet.
    if (n > desde) p.newPage();
    // Each page starts again from the unscaled painter; otherwise the factors would multiply from
    // page to page.
    painter.save();
    painter.scale(escala, escala);
    impresion.PintarPagina(painter, n);
    painter.restore();
  }
  return painter.end();
}

VyrButton* Boton(const QString& texto, const char* nombre, const QString& tip, const QString& titulo, QWidget* padre) {
  VyrButton* b = BotonDialogo(padre, QString::fromLatin1(nombre), texto, tip, 0);
  // Without a title the tag is left alone, as the Retorno button does.
  if (!titulo.isEmpty()) FijarTag(b, titulo);
  return b;
}

VyrButton* BotonImagen(QStyle::StandardPixmap imagen, int lado, const char* nombre, const QString& tip, const QString& titulo,
                       QWidget* padre) {
  VyrButton* b = Boton(QString(), nombre, tip, titulo, padre);
  // The icon comes from the parent's style, so it follows the look of the running platform.
  b->SetPicture(padre->style()->standardIcon(imagen).pixmap(lado, lado));
  return b;
}

VyrCheck* Casilla(const QString& texto, const QString& nombre, bool marcada, QWidget* padre) {
  auto* c = new VyrCheck(padre);
  c->setObjectName(nombre);
  c->SetCaption(texto);
  // The value is set before the dialogs connect their handlers, so filling in the starting state
  // triggers none of them.
  c->SetValue(marcada);
  return c;
}

VyrLabel* Rotulo(const QString& texto, const char* nombre, QWidget* padre) {
  auto* l = new VyrLabel(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->SetCaption(texto);
  return l;
}

VyrCombo* Lista(const char* nombre, const QStringList& elementos, int elegido, QWidget* padre) {
  auto* c = new VyrCombo(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  for (const QString& e : elementos) c->AddItem(e);
  // elegido is an index into elementos, not the text. As with the check boxes, it is set before a
  // handler is connected.
  c->SetListIndex(elegido);
  return c;
}

VyrLong* CajaPagina(const char* nombre, int pagina, QWidget* padre) {
  auto* l = new VyrLong(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->SetMinValue(1);  // no upper limit but the box's own: a grid's page count can be any whole number
  l->SetValue(QString::number(pagina));
  return l;
}

// A page of a range box: any whole number from 1.
int PaginaDe(const VyrLong* caja) { return std::max(1, int(std::lround(caja->Numero().value_or(1)))); }

// The range frame's picture: a printer with a sheet coming out of it.
QPixmap ImagenImpresora() {
  QImage imagen(32, 32, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it is cleared before drawing on it.
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(96, 96, 96));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(9.5, 2.5, 13, 10));  // the paper waiting at the back
  p.setBrush(QColor(150, 156, 166));
  p.drawRoundedRect(QRectF(2.5, 11.5, 27, 12), 2, 2);
  p.setBrush(QColor(96, 102, 112));
  // The drawing order builds the depth: waiting paper, printer body, slot, lamp, and last the
  // printed sheet, which covers part of the slot.
  p.drawRect(QRectF(6.5, 19.5, 19, 3));
  p.setBrush(QColor(0, 160, 60));
  p.drawEllipse(QPointF(25.5, 15.5), 1.5, 1.5);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(8.5, 21.5, 15, 9));  // the printed sheet
  p.setPen(QColor(0, 70, 213));
  for (int fila = 0; fila < 2; ++fila) p.drawLine(QPointF(11, 25 + 3 * fila), QPointF(21, 25 + 3 * fila));
  // The painter must let go of the image before it is turned into a pixmap.
  p.end();
  return QPixmap::fromImage(imagen);
}

}  // namespace

ConfiguracionImpresionGrid& PreferenciasImpresion(const Grid* grid) {
  // The destroyed handler is connected only when the grid has no entry yet, so one grid does not
  // gather several. It removes the entry, since a later grid could get the same address and would
  // inherit foreign settings. A null grid gets an entry but no connection.
  if (!Preferencias().contains(grid) && grid)
    QObject::connect(grid, &QObject::destroyed, [grid] { Preferencias().remove(grid); });
  return Preferencias()[grid];
}

void FijarImpresoraGrid(ImpresoraGrid impresora) { ImpresoraFijada() = std::move(impresora); }

// ---------------------------------------------------------------- page view

VistaPaginasGrid::VistaPaginasGrid(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Preview1"));
  area_ = new QScrollArea(this);
  area_->setAlignment(Qt::AlignCenter);
  area_->setBackgroundRole(QPalette::Dark);
  hoja_ = new QLabel;
  // The sheet is a plain label, so its mouse clicks are caught through eventFilter.
  hoja_->installEventFilter(this);
  area_->setWidget(hoja_);
  (new QVBoxLayout(this))->addWidget(area_);
  layout()->setContentsMargins(0, 0, 0, 0);
}

// Keeps only the pointer. The caller owns the ImpresionGrid and must keep it alive until it passes
// another one; null empties the view.
void VistaPaginasGrid::Fijar(const ImpresionGrid* impresion) {
  impresion_ = impresion;
  Mostrar();
}

// Picks a resolution from the view type, then draws either one page or a mosaic of pages into the
// label. It changes neither the settings nor the page count, so it is enough when only the view
// has changed.
void VistaPaginasGrid::Mostrar() {
  if (!impresion_) {
    hoja_->clear();
    return;
  }
  const QSizeF pagina = impresion_->TamanoPagina();  // twips
  // Twenty pixels are held back so that a fitted page keeps a small border.
  const QSize vista = area_->viewport()->size() - QSize(20, 20);
  double dpi = 96;
  switch (tipoVista) {
    // The smaller ratio wins, so the whole page fits. For a page of 12240 x 15840 twips and 850 x
    // 880 free pixels, the width allows 100 dpi and the height 80, so 80 is used.
    case 0: dpi = 1440.0 * std::min(vista.width() / pagina.width(), vista.height() / pagina.height()); break;
    // 100 per cent equals 96 dpi, so 75 per cent gives 72.
    case 2: dpi = 96.0 * porcentaje / 100.0; break;
    case 3: dpi = 1440.0 * vista.width() / pagina.width(); break;
    case 4: dpi = 1440.0 * vista.height() / pagina.height(); break;
    case 5:
      // As for the whole page, but for a block of pages: 2 x 2 in the same 850 x 880 pixels gives
      // the smaller of 50 and 40, that is 40 dpi.
      dpi = 1440.0 * std::min(vista.width() / (pagina.width() * paginasAncho), vista.height() / (pagina.height() * paginasAlto));
      break;
    // Type 1, normal size, keeps the 96 dpi set above.
    default: break;
  }
  // Before the layout has given the view its size, the free area can be zero or negative. The
  // floor of 8 dpi still yields a picture that can be drawn.
  dpi = std::max(dpi, 8.0);
  if (ampliada_) dpi *= 2;
  // Kept so that eventFilter can compare the resolution before and after a click.
  dpi_ = dpi;
  if (tipoVista != 5) {
    hoja_->setPixmap(QPixmap::fromImage(ImagenPaginaGrid(*impresion_, paginaActual, dpi)));
  } else {
    const QSize t(int(pagina.width() * dpi / 1440), int(pagina.height() * dpi / 1440));
    // The mosaic has 8 pixels between neighbours and none outside: two pages of 340 pixels need 2
    // * 340 + 8 = 688.
    QImage todo(QSize(t.width() * paginasAncho + 8 * (paginasAncho - 1), t.height() * paginasAlto + 8 * (paginasAlto - 1)),
                QImage::Format_RGB32);
    todo.fill(palette().color(QPalette::Dark));
    QPainter p(&todo);
    // Fills row by row. With two pages across and pages of 340 x 440 pixels, k = 3 lands in the
    // second column of the second row, at (348, 448).
    for (int k = 0; k < paginasAncho * paginasAlto; ++k) {
      const int n = paginaActual + k;
      // Past the last page the remaining places keep the dark background.
      if (n > impresion_->Paginas()) break;
      p.drawImage(QPoint((k % paginasAncho) * (t.width() + 8), (k / paginasAncho) * (t.height() + 8)),
                  ImagenPaginaGrid(*impresion_, n, dpi));
    }
    // Drawing has to end before the image is read for the pixmap.
    p.end();
    hoja_->setPixmap(QPixmap::fromImage(todo));
  }
  // The scroll area takes its scroll range from the label's size, which must follow the new
  // picture.
  hoja_->adjustSize();
}

void VistaPaginasGrid::FijarVista(int tipo) {
  tipoVista = tipo;
  // A new view type starts without the doubling that a click may have left on.
  ampliada_ = false;
  Mostrar();
}

// Toggles between the view's resolution and twice that on a left click. It acts on the release,
// and only while zoomUsuario is on and there is something to show.
bool VistaPaginasGrid::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == hoja_ && evento->type() == QEvent::MouseButtonRelease && zoomUsuario && impresion_) {
    auto* raton = static_cast<QMouseEvent*>(evento);
    // Other buttons go on to the label.
    if (raton->button() != Qt::LeftButton) return false;
    // The point clicked stays under the pointer as the page doubles or halves.
    const QPointF punto = raton->position();
    // The pointer's place in the visible area has to be taken before the redraw, while the sheet
    // still has its old size and scroll position.
    const QPoint enVista = hoja_->mapTo(area_->viewport(), punto.toPoint());
    const double antes = dpi_;
    ampliada_ = !ampliada_;
    // Redrawing comes before the scroll bars are set, since their ranges depend on the new sheet
    // size.
    Mostrar();
    // A click at (100, 200) going from 96 to 192 dpi moves that point to (200, 400). If it was
    // seen at (40, 50), the bars go to 160 and 350, which puts it back under the pointer.
    const QPointF nuevo = punto * (dpi_ / antes);
    area_->horizontalScrollBar()->setValue(int(nuevo.x()) - enVista.x());
    area_->verticalScrollBar()->setValue(int(nuevo.y()) - enVista.y());
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

void VistaPaginasGrid::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Normal size and fixed percentage do not depend on the window's size; the other types are
  // fitted to it and have to be worked out again.
  if (tipoVista != 1 && tipoVista != 2) Mostrar();
}

// ---------------------------------------------------------------- preview window

VistaPreviaR::VistaPreviaR(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("VistaPreviaR"));
  setWindowTitle(QStringLiteral("Vista Previa"));
  setWindowFlags(Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  tip_ = new VyrToolTip(this);
  // May be null. The window then works on an empty snapshot and on its own propia_ settings
  // instead of a grid's.
  Grid* grid = SpreadVistaPrevia.data();
  // The grid stays as it is while the modal preview is up: its cells are read as pages show them.
  copia_ = std::make_unique<InstantaneaGrid>(grid ? grid->instantanea(true) : InstantaneaGrid{});
  // c_ points at the grid's stored settings, not at a copy, so margins or orientation changed here
  // are still there at the next use of that grid's settings.
  c_ = grid ? &PreferenciasImpresion(grid) : &propia_;

  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(0);
  // SSPanel1: check boxes, page commands, page label, print and return
  auto* barra = new QFrame(this);
  barra->setObjectName(QStringLiteral("SSPanel1"));
  barra->setFrameShape(QFrame::StyledPanel);
  auto* fb = new QHBoxLayout(barra);
  Check1 = Casilla(QStringLiteral("Imprimir No. de Páginas"), QStringLiteral("Check1"), false, barra);
  Check3 = Casilla(QStringLiteral("Centrar Horizontal"), QStringLiteral("Check3"), false, barra);
  Check4 = Casilla(QStringLiteral("Centrar Vertical"), QStringLiteral("Check4"), false, barra);
  Command3 = Boton(QStringLiteral("|<"), "Command3", QStringLiteral("Ir a la página inicial. "), QStringLiteral("Primera Inicial"), barra);
  Command5 = Boton(QStringLiteral("<"), "Command5", QStringLiteral("ir a la página anterior. "), QStringLiteral("Página Anterior"), barra);
  Command6 = Boton(QStringLiteral(">"), "Command6", QStringLiteral("Ir a la siguiente página. "), QStringLiteral("Siguiente Página"), barra);
  Command7 = Boton(QStringLiteral(">|"), "Command7", QStringLiteral("Ir a la página final.  "), QStringLiteral("Página Final"), barra);
  Label1 = Rotulo(QStringLiteral("1 de 1"), "Label1", barra);
  // A fixed minimum keeps the neighbouring page buttons in place as the numbers in the label grow.
  Label1->setMinimumWidth(80);
  Label1->SetAlignment(2);
  auto* exportar = Boton(QStringLiteral("Exportar"), "Exportar", QStringLiteral("Exportar la vista previa a un archivo. "),
                         QStringLiteral("Exportar"), barra);
  auto* imprimir = Boton(QStringLiteral("Imprimir"), "Command4", QStringLiteral("Imprimir las páginas del reporte. "),
                         QStringLiteral("Imprimir las Páginas"), barra);
  auto* retorno = Boton(QStringLiteral("Retorno"), "Command1", QStringLiteral(" Retorno "), QString(), barra);
  for (QWidget* w : {static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check3), static_cast<QWidget*>(Check4)}) fb->addWidget(w);
  fb->addSpacing(20);
  for (QWidget* w : {static_cast<QWidget*>(Command3), static_cast<QWidget*>(Command5), static_cast<QWidget*>(Label1),
                     static_cast<QWidget*>(Command6), static_cast<QWidget*>(Command7)})
    fb->addWidget(w);
  fb->addStretch(1);
  fb->addWidget(exportar);
  fb->addWidget(imprimir);
  fb->addWidget(retorno);
  capa->addWidget(barra);

  // QzPanel1: title, alignment, view type, zoom, Normal and Ajustar
  auto* titulo = new QFrame(this);
  titulo->setObjectName(QStringLiteral("QzPanel1"));
  titulo->setFrameShape(QFrame::StyledPanel);
  auto* ft = new QHBoxLayout(titulo);
  ft->addWidget(Rotulo(QStringLiteral("Título:"), "Label2", titulo));
  Text1 = new VyrText(titulo);
  Text1->setObjectName(QStringLiteral("Text1"));
  ft->addWidget(Text1, 1);
  const char* tipsAlineacion[3][2] = {{"Justifica a la Izquierda", "Justificar el título a la izquierda. "},
                                      {"Justificar al Centro", "Justifica el título al centro. "},
                                      {"Justifica a la Derecha", "Justifica el título a la derecha. "}};
  const QStyle::StandardPixmap iconos[3] = {QStyle::SP_ArrowLeft, QStyle::SP_ArrowUp, QStyle::SP_ArrowRight};
  for (int i = 0; i < 3; ++i) {
    VyrButton* b = BotonImagen(iconos[i], 16, "QzButton8", QString::fromUtf8(tipsAlineacion[i][1]),
                               QString::fromUtf8(tipsAlineacion[i][0]), titulo);
    // BotonImagen gave all three the same name; the index makes each one distinct.
    b->setObjectName(QStringLiteral("QzButton8_%1").arg(i));
    ft->addWidget(b);
    // The index chosen here is the one Alinear expects: 0 left, 1 centre, 2 right.
    connect(b, &VyrButton::Click, this, [this, i] { Alinear(i); });
  }
  // The order of the entries is a contract: the list index is passed to FijarVista as the view
  // type that VistaPaginasGrid::Mostrar switches on. It starts at 1, normal size.
  Combo1 = Lista("Combo1",
                 {QStringLiteral("Página Entera"), QStringLiteral("Tamaño Normal"), QStringLiteral("Porcentaje"),
                  QStringLiteral("Porcentaje Ancho"), QStringLiteral("Porcentaje Alto"), QStringLiteral("Múltiples Páginas")},
                 1, titulo);
  // The handler reads the entry's text as a number, so entries must stay plain digits. The list
  // starts at index 4, which is 100.
  Combo2 = Lista("Combo2",
                 {QStringLiteral("500"), QStringLiteral("400"), QStringLiteral("300"), QStringLiteral("200"),
                  QStringLiteral("100"), QStringLiteral("75"), QStringLiteral("50"), QStringLiteral("25")},
                 4, titulo);
  const QStringList cuentas = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
  // Pages across and pages down for the multiple-page view; index 1 starts both at 2.
  Combo3 = Lista("Combo3", cuentas, 1, titulo);
  Combo4 = Lista("Combo4", cuentas, 1, titulo);
  // These three appear only with the view type that uses them, as Combo1's handler decides.
  Combo2->hide();
  Combo3->hide();
  Combo4->hide();
  auto* normal = Boton(QStringLiteral("Normal"), "QzButton7", QStringLiteral("Restablece la vista normal de las páginas. "),
                       QStringLiteral("Restablece las Páginas"), titulo);
  auto* ajustar = Boton(QStringLiteral("Ajustar"), "QzButton13", QStringLiteral("Ajustar todo a una sola Página. "),
                        QStringLiteral("Ajustar la Pantalla"), titulo);
  for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Combo2), static_cast<QWidget*>(Combo3),
                     static_cast<QWidget*>(Combo4), static_cast<QWidget*>(normal), static_cast<QWidget*>(ajustar)})
    ft->addWidget(w);
  capa->addWidget(titulo);

  // QzPanel2: zoom, moves and orientation at the left; the page view beside it
  auto* cuerpo = new QHBoxLayout;
  auto* herramientas = new QFrame(this);
  herramientas->setObjectName(QStringLiteral("QzPanel2"));
  herramientas->setFrameShape(QFrame::StyledPanel);
  auto* fh = new QVBoxLayout(herramientas);
  // The rows are wired by position further down: 0 and 1 zoom, 2 to 5 move, 6 and 7 set the
  // orientation. Reordering them means changing those indices too.
  struct B {
    const char* nombre;
    const char* texto;
    const char* titulo;
    const char* tip;
  } bs[] = {
      {"QzButton10", "+", "Aumenta Proporcianlmente", "Aumenta proporcionalmente el reporte en las páginas. "},
      {"QzButton9", "-", "Disminuir Proporcionalmente", "Dismiye proporcionalmente el reporte en las páginas. "},
      {"QzButton6", "↑", "Mover Arriba", "Mueve el reporte hacia arriba. "},
      {"QzButton5", "↓", "Mover Abajo", "Mueve el reporet hacia abajo. "},
      {"QzButton4", "→", "Mover a la Derecha", "Mueve el reporte hacia la derecha. "},
      {"QzButton3", "←", "Mover a la Izquierda", "Mueve el reporte hacia la izquierda. "},
      {"QzButton2", "H", "Orientación Horizontal", "Orientación horizontal de las páginas. "},
      {"QzButton1", "V", "Orientación Vertical", "Orientación vertical de las páginas.  "},
  };
  VyrButton* herr[8];
  for (int i = 0; i < 8; ++i) {
    // The texts hold arrows and accented letters, so they are read as UTF-8.
    herr[i] = Boton(QString::fromUtf8(bs[i].texto), bs[i].nombre, QString::fromUtf8(bs[i].tip), QString::fromUtf8(bs[i].titulo),
                    herramientas);
    herr[i]->setFixedWidth(40);  // the natural height: the preview takes the rest of the column
    fh->addWidget(herr[i]);
  }
  fh->addStretch(1);
  cuerpo->addWidget(herramientas);
  Preview1 = new VistaPaginasGrid(this);
  cuerpo->addWidget(Preview1, 1);
  capa->addLayout(cuerpo, 1);

  // Auto-repeat: 500 ms before the first repeat, then 10 ms (moves) or 1 ms (zoom).
  timer1_.setInterval(500);
  timer2_.setInterval(500);
  // Repeats a move while its button is held. Codes 1 and 2 change the left margin by -100 and
  // +100, codes 3 and 4 the top margin by +100 and -100; entry 0 only fills the place.
  connect(&timer1_, &QTimer::timeout, this, [this] {
    if (codigoRepeticion_ >= 1 && codigoRepeticion_ <= 4) {
      const int paso[5] = {0, -100, 100, 100, -100};
      if (codigoRepeticion_ <= 2)
        c_->margenIzquierdo += paso[codigoRepeticion_];
      else
        c_->margenSuperior += paso[codigoRepeticion_];
      Reconstruir();
    }
    // After the first wait of 500 ms the interval drops, so a short press gives one step and a
    // long one runs.
    timer1_.setInterval(10);
  });
  // Repeats the zoom step while its button is held. codigoRepeticion_ is 2 for enlarging and 1 for
  // reducing here; the moves use the same field with their own codes.
  connect(&timer2_, &QTimer::timeout, this, [this] {
    Zoom(codigoRepeticion_ == 2);
    Reconstruir();
    timer2_.setInterval(1);
  });
  Repetidor(herr[0], [this] { PresionarZoom(true); }, [this] { SoltarZoom(); });
  Repetidor(herr[1], [this] { PresionarZoom(false); }, [this] { SoltarZoom(); });
  const int codigos[4] = {4, 3, 2, 1};  // up, down, right, left
  // The code is copied into each lambda, because the loop variable is gone when the button is
  // pressed.
  for (int i = 0; i < 4; ++i) Repetidor(herr[2 + i], [this, k = codigos[i]] { PresionarMover(k); }, [this] { SoltarMover(); });
  // 2 is landscape and 1 portrait, the same values that ColoquePreview writes.
  connect(herr[6], &VyrButton::Click, this, [this] { Orientacion(2); });
  connect(herr[7], &VyrButton::Click, this, [this] { Orientacion(1); });
  connect(Command3, &VyrButton::Click, this, &VistaPreviaR::Primera);
  connect(Command5, &VyrButton::Click, this, &VistaPreviaR::Anterior);
  connect(Command6, &VyrButton::Click, this, &VistaPreviaR::Siguiente);
  connect(Command7, &VyrButton::Click, this, &VistaPreviaR::Ultima);
  connect(imprimir, &VyrButton::Click, this, &VistaPreviaR::Imprimir);
  connect(exportar, &VyrButton::Click, this, &VistaPreviaR::ExportarReporte);
  connect(retorno, &VyrButton::Click, this, &QDialog::reject);
  connect(normal, &VyrButton::Click, this, &VistaPreviaR::Normal);
  connect(ajustar, &VyrButton::Click, this, &VistaPreviaR::Ajustar);
  // The box changes the header text, so the header is composed again before the pages are rebuilt.
  connect(Check1, &VyrCheck::Click, this, [this] {
    ColoquePreview();
    Reconstruir();
    Preview1->setFocus();
  });
  connect(Check3, &VyrCheck::Click, this, [this] {
    c_->centrarHorizontal = Check3->Value();
    // Centring the page also centres the title. Alinear rebuilds by itself; the call below is
    // needed when the box is cleared.
    if (Check3->Value()) Alinear(1);
    Reconstruir();
    Preview1->setFocus();
  });
  connect(Check4, &VyrCheck::Click, this, [this] {
    c_->centrarVertical = Check4->Value();
    Reconstruir();
    Preview1->setFocus();
  });
  connect(Text1, &VyrText::Change, this, [this] {
    // Text set by the program during loading must not count as an edit by the user.
    if (guardaTitulo_ || primeraVez_) return;
    tituloEditado_ = Text1->Text();
    ColoquePreview();
    Reconstruir();
  });
  connect(Combo1, &VyrCombo::Click, this, [this] {
    const int i = Combo1->ListIndex();
    // In the percentage view a click does not double the page, because the size there comes from
    // Combo2.
    Preview1->zoomUsuario = i != 2;
    Combo2->setVisible(i == 2);
    Combo3->setVisible(i == 5);
    Combo4->setVisible(i == 5);
    // The new type is applied at once; Combo2, Combo3 and Combo4 only refine it later.
    Preview1->FijarVista(i);
  });
  connect(Combo2, &VyrCombo::Click, this, [this] {
    // Only the drawing changes here, not the page division, so Mostrar is enough and no new
    // ImpresionGrid is built.
    Preview1->porcentaje = Combo2->Text().toInt();
    Preview1->Mostrar();
    Etiqueta();
  });
  connect(Combo3, &VyrCombo::Click, this, [this] {
    Preview1->paginasAncho = Combo3->Text().toInt();
    Preview1->Mostrar();
  });
  connect(Combo4, &VyrCombo::Click, this, [this] {
    Preview1->paginasAlto = Combo4->Text().toInt();
    Preview1->Mostrar();
  });

  // Load.
  ConfigurarToolTips(this, tip_);
  c_->centrarHorizontal = true;
  c_->color = true;
  // This first call must run while primeraVez_ is still true: it takes the title, orientation,
  // margins and alignment from the global variables. Later calls only rewrite the header.
  ColoquePreview();
  primeraVez_ = false;
  guardaTitulo_ = false;
  // The settings may come from an earlier use of the same grid, so zoom and print type are put
  // back to their starting values.
  c_->zoom = 1.0;
  c_->tipo = 0;
  // paginas_ is known only after this, and the buttons below depend on it.
  Reconstruir();
  Command3->setEnabled(false);
  Command5->setEnabled(false);
  Command6->setEnabled(paginas_ > 1);
  Command7->setEnabled(paginas_ > 1);
  Etiqueta();
  setWindowState(Qt::WindowMaximized);
}

VistaPreviaR::~VistaPreviaR() {
  // Closing: centring and zoom back; the other print settings stay with the grid.
  c_->centrarHorizontal = c_->centrarVertical = false;
  // c_ may point into the grid's stored settings, so the grid has to outlive this window.
  c_->zoom = 1.0;
  // The grid and the subtitle serve one preview only. Clearing them keeps the next preview from
  // taking over this one's.
  SpreadVistaPrevia = nullptr;
  SubtituloVistaPrevia.clear();
}

// Writes the page header as one string of print codes: page number line, user, project, title and
// optional subtitle. The caller has to rebuild the pages afterwards for the change to show.
void VistaPreviaR::ColoquePreview() {
  // Both forms end in a line break, so the user's name starts on the same line with or without the
  // page number.
  const QString paginas = Check1->Value() ? QStringLiteral("/rPágina: /p/n") : QStringLiteral("/n");
  const QString usuario = UsuarioPrograma, proyecto = DatosGeneralesProyecto.Proyecto;
  // The second title line, under the title and aligned as it is.
  const auto subtitulo = [this] {
    // Without a subtitle nothing is added, not even an empty line.
    return subtitulo_.isEmpty() ? QString() : QStringLiteral("/n") + alineacion_ + QStringLiteral("/fz\"12\"") + subtitulo_;
  };
  // First call, from the constructor: the settings are filled from the global variables.
  if (primeraVez_) {
    subtitulo_ = SubtituloVistaPrevia;
    c_->orientacion = HorizontalVistaPrevia ? 2 : 1;
    c_->margenSuperior = c_->margenIzquierdo = c_->margenDerecho = c_->margenInferior = 800;
    alineacion_ = CentrarVistaPrevia ? QStringLiteral("/c") : QStringLiteral("/l");
    c_->encabezado = QStringLiteral("/fn\"Tahoma\"/fz\"10\"/fb0") + paginas + QStringLiteral("/fz\"18\"/fb1") + usuario +
                     QStringLiteral("/n/n/fz\"12\"/fb1PROYECTO: ") + proyecto + QStringLiteral("/n/fz\"16\"/fb1/n") + alineacion_ +
                     TituloVistaPrevia + QStringLiteral("/fb0") + subtitulo();
    tituloEditado_ = TituloVistaPrevia;
    // If setting the text raises Change, the handler ignores it because primeraVez_ is still true.
    Text1->SetText(TituloVistaPrevia);
    // Top, left, right and bottom, the margins that Reaplicar puts in force. They are separate
    // from the 800 on all sides set above, so Normal, Ajustar or the end of a zoom changes right
    // to 1000 and bottom to 1500.
    margenes_[0] = 800;
    margenes_[1] = 800;
    margenes_[2] = 1000;
    margenes_[3] = 1500;
    return;
  }
  // Later calls use the title as edited and slightly smaller type: 16 instead of 18 for the user
  // and 10 instead of 12 for the project.
  c_->encabezado = QStringLiteral("/fn\"Tahoma\"/fz\"10\"/fb0") + paginas + QStringLiteral("/fz\"16\"/fb1") + usuario +
                   QStringLiteral("/n/n/fz\"10\"/fb1PROYECTO: ") + proyecto + QStringLiteral("/fz\"16\"/fb1/n/n") + alineacion_ +
                   tituloEditado_ + QStringLiteral("/fb0") + subtitulo();
}

// Divides the snapshot into pages again with the current settings. It has to follow each change to
// c_ that should be seen, and it keeps the page on view where that page still exists.
void VistaPreviaR::Reconstruir() {
  // The previous ImpresionGrid is freed here while Preview1 still points at it, so nothing may
  // redraw the view before Fijar below.
  impresion_ = std::make_unique<ImpresionGrid>(*copia_, *c_);
  paginas_ = impresion_->Paginas();
  // If the report shrinks from 9 pages to 6 while page 9 is on view, page 6 is shown.
  Preview1->paginaActual = std::clamp(Preview1->paginaActual, 1, paginas_);
  Preview1->Fijar(impresion_.get());
  Etiqueta();
}

// Puts the four stored margins back before rebuilding, which drops any shift made with the move
// buttons. Normal, Ajustar and the end of a zoom all pass through here.
void VistaPreviaR::Reaplicar() {
  c_->margenSuperior = margenes_[0];
  c_->margenIzquierdo = margenes_[1];
  c_->margenDerecho = margenes_[2];
  c_->margenInferior = margenes_[3];
  Reconstruir();
  Command6->setEnabled(paginas_ > 1);
  Command7->setEnabled(paginas_ > 1);
  Preview1->setFocus();
}

QString VistaPreviaR::TextoPagina() const {
  return QString::number(Preview1->paginaActual) + QStringLiteral("  de  ") + QString::number(paginas_);
}

void VistaPreviaR::Etiqueta() { Label1->SetCaption(TextoPagina()); }

// Gives a button press-and-hold behaviour while keeping it usable from the keyboard. With the
// mouse, presionar runs on the press and soltar on the release; a click without a press runs both
// in turn. The flag is shared by the three handlers and lives as long as they do.
void VistaPreviaR::Repetidor(VyrButton* boton, const std::function<void()>& presionar, const std::function<void()>& soltar) {
  // Set from the left press until its release has been handled, so that the click the release
  // raises makes no second step.
  const auto conRaton = std::make_shared<bool>(false);
  connect(boton, &ControlVyr::MouseDown, this, [conRaton, presionar](int16_t b, int16_t, float, float) {
    // Only the left button, 1, starts a step.
    if (b != 1) return;
    *conRaton = true;
    presionar();
  });
  connect(boton, &ControlVyr::MouseUp, this, [boton, conRaton, soltar](int16_t b, int16_t, float, float) {
    // A release with no matching left press is ignored, so soltar does not run without presionar.
    if (b != 1 || !*conRaton) return;
    soltar();
    // Clearing waits until the event loop runs again, after the click that belongs to this
    // release. A release outside the button raises no click, and this still resets the flag for
    // the next keyboard use.
    QTimer::singleShot(0, boton, [conRaton] { *conRaton = false; });
  });
  connect(boton, &VyrButton::Click, this, [conRaton, presionar, soltar] {
    if (*conRaton) {
      *conRaton = false;
      return;
    }
    // Reached without the mouse, for example by the space bar: exactly one step, with the repeat
    // timer stopped before its first tick.
    presionar();
    soltar();
  });
}

// indice must be 0, 1 or 2, as it indexes both tables. The title box shows the same alignment that
// the header gets on paper.
void VistaPreviaR::Alinear(int indice) {
  const QString codigos[3] = {QStringLiteral("/l"), QStringLiteral("/c"), QStringLiteral("/r")};
  alineacion_ = codigos[indice];
  const int al[3] = {VyrText::LeftJustify, VyrText::Center, VyrText::RightJustify};
  Text1->SetAlignment(al[indice]);
  ColoquePreview();
  Reconstruir();
  Preview1->setFocus();
}

void VistaPreviaR::Primera() {
  // The grid's print start page: 1 until a page-range print sets another, which the print type's
  // return to 0 after the print dialog leaves in place.
  Preview1->paginaActual = std::clamp(c_->paginaInicial, 1, paginas_);
  Preview1->Mostrar();
  Etiqueta();
  Command3->setEnabled(false);
  Command5->setEnabled(false);
  // With a single page the forward buttons keep the state they had.
  if (paginas_ > 1) {
    Command6->setEnabled(true);
    Command7->setEnabled(true);
  }
  Preview1->setFocus();
}

void VistaPreviaR::Anterior() {
  if (Preview1->paginaActual > 1) {
    // Goes back by as many pages as the view shows, but not below 1: from page 3 with four pages
    // on view it lands on 1.
    Preview1->paginaActual = std::max(1, Preview1->paginaActual - Preview1->PaginasVisibles());
    Preview1->Mostrar();
    Etiqueta();
  }
  // Both backward buttons go off exactly when page 1 has been reached.
  Command3->setEnabled(Preview1->paginaActual != 1);
  Command5->setEnabled(Preview1->paginaActual != 1);
  if (paginas_ > 1) {
    Command6->setEnabled(true);
    Command7->setEnabled(true);
  }
  Preview1->setFocus();
}

void VistaPreviaR::Siguiente() {
  if (Preview1->paginaActual < paginas_) {
    // With 10 pages and four on view the steps are 1, 5, 9 and 10, since the last one is cut to
    // the page count.
    Preview1->paginaActual = std::min(paginas_, Preview1->paginaActual + Preview1->PaginasVisibles());
    Preview1->Mostrar();
    Etiqueta();
  }
  Command3->setEnabled(Preview1->paginaActual > 1);
  Command5->setEnabled(Preview1->paginaActual > 1);
  // The forward buttons depend on the first page on view, so they stay on until that is the last
  // page.
  Command6->setEnabled(Preview1->paginaActual != paginas_);
  Command7->setEnabled(Preview1->paginaActual != paginas_);
  Preview1->setFocus();
}

void VistaPreviaR::Ultima() {
  // In the multiple-page view the last page takes the first place and the others stay dark.
  Preview1->paginaActual = paginas_;
  Preview1->Mostrar();
  Etiqueta();
  Command6->setEnabled(false);
  Command7->setEnabled(false);
  if (paginas_ > 1) {
    Command3->setEnabled(true);
    Command5->setEnabled(true);
  }
  Preview1->setFocus();
}

void VistaPreviaR::Imprimir() {
  {
    // The block ends the dialog's life before the preview is rebuilt. The dialog writes its
    // choices into the same settings that the preview uses.
    ImpreVistaPrevia dialogo(*copia_, *c_, this);
    dialogo.exec();
  }
  // A print may have been made without colour; the preview itself goes back to colour.
  c_->color = true;
  Reconstruir();
  // Printing a range leaves the type at 3. It returns to 0, while the range's start page stays in
  // the settings and is read by Primera.
  c_->tipo = 0;
  Etiqueta();
  Preview1->setFocus();
}

void VistaPreviaR::Normal() {
  c_->zoom = 1.0;
  // Scaling mode 0 ends whatever Ajustar (3) or the zoom buttons (2) had set.
  c_->escalado = 0;
  Reaplicar();
}

void VistaPreviaR::Ajustar() {
  // Goes to the start first, because the rebuild in Reaplicar keeps the current page number.
  Primera();
  c_->zoom = 1.0;
  c_->escalado = 3;
  Reaplicar();
}

void VistaPreviaR::Orientacion(int orientacion) {
  // The orientation already in force needs no new page division.
  if (c_->orientacion == orientacion) return;
  c_->orientacion = orientacion;
  c_->tipo = 0;
  Reconstruir();
  // The other orientation can change the number of pages, so the forward buttons are set again.
  Command6->setEnabled(paginas_ > 1);
  Command7->setEnabled(paginas_ > 1);
  Preview1->setFocus();
}

void VistaPreviaR::Zoom(bool ampliar) {
  // Steps of 0.05 between 0.2 and 2, compared on the hundredths to keep twenty steps exact.
  const int centesimas = int(std::lround(c_->zoom * 100));
  // From 1.0, one step gives 105 / 100 = 1.05 or 95 / 100 = 0.95; twenty steps up reach 2.0 and
  // sixteen down reach 0.2, where further steps change nothing.
  c_->zoom = ampliar ? (centesimas >= 200 ? 2.0 : (centesimas + 5) / 100.0) : (centesimas <= 20 ? 0.2 : (centesimas - 5) / 100.0);
  // Changes the settings only. The timer handler and SoltarZoom do the rebuild.
  c_->escalado = 2;
}

void VistaPreviaR::PresionarZoom(bool ampliar) {
  // The first step is taken at once but not drawn yet; it shows with the first timer tick or on
  // release, whichever comes first.
  Zoom(ampliar);
  codigoRepeticion_ = ampliar ? 2 : 1;
  // The timer's own handler shortens the interval to 1 ms, so each press has to restore the first
  // long wait.
  timer2_.setInterval(500);
  timer2_.start();
}

void VistaPreviaR::SoltarZoom() {
  timer2_.stop();
  timer2_.setInterval(500);
  // The end of a zoom also puts the stored margins back, unlike the end of a move.
  Reaplicar();
}

// Takes one step at once and starts the repeat. codigo must be 1 to 4: left, right, down, up. The
// step table has to match the one in the timer's handler, or the held button would move
// differently from the first press.
void VistaPreviaR::PresionarMover(int codigo) {
  const int paso[5] = {0, -100, 100, 100, -100};
  if (codigo <= 2)
    c_->margenIzquierdo += paso[codigo];
  else
    c_->margenSuperior += paso[codigo];
  Reconstruir();
  codigoRepeticion_ = codigo;
  timer1_.setInterval(500);
  timer1_.start();
}

void VistaPreviaR::SoltarMover() {
  timer1_.stop();
  timer1_.setInterval(500);
  // No margins are reset here, so the shift stays in the settings until something calls Reaplicar.
  Reconstruir();
  Command6->setEnabled(Preview1->paginaActual != paginas_);
  Command7->setEnabled(Preview1->paginaActual != paginas_);
  Preview1->setFocus();
}

void VistaPreviaR::Mover(int codigo) {
  // One single step: the timer started by the press is stopped before it can fire.
  PresionarMover(codigo);
  SoltarMover();
}

// Asks for the format, then for the file, writes the snapshot and offers to open the result.
// Cancelling either dialog ends it without writing anything.
void VistaPreviaR::ExportarReporte() {
  // TipoSalidaReporte has been written by the dialog when this is true. The dialog itself is gone
  // at the end of the statement.
  const bool aceptado = OpcionExportar2(this).exec() == QDialog::Accepted;
  Preview1->setFocus();
  if (aceptado) {
    // Redraws the window at once, where the format dialog covered it, before the next dialog
    // opens.
    repaint();
    struct Formato {
      const char* titulo;
      const char* filtro;
      const char* pregunta;
      const char* encabezado;
      const char* error;
    };
    // Indexed by the format number, so entry 0 is an empty place and entries 1 to 5 follow the
    // order of the options in OpcionExportar2.
    static const Formato formatos[6] = {
        {},
        {"Crear Archivo EXCEL", "Archivos xlsx (*.xlsx)|*.xlsx", "¿Desea Abrir el Archivo con el Excel?",
         "Abrir el Archivo con Excel...", "Error Creando el Archivo en Excel..."},
        {"Crear Archivo HTML", "Archivos htm (*.htm)|*.htm", "¿Desea Abrir el Archivo con el Internet Explorer?",
         "Abrir el Archivo con el Explorer...", "Error al Crear el Archivo en HTML..."},
        {"Crear Archivo HTML", "Archivos htm (*.htm)|*.htm", "¿Desea Abrir el Archivo con el Internet Explorer?",
         "Abrir el Archivo con el Explorer...", "Error al Crear el Archivo en HTML..."},
        {"Crear Archivo de Texto", "Archivos txt (*.txt)|*.txt", "¿Desea Abrir el Archivo con el Block de Notas?",
         "Abrir con el Block de Notas...", "Error Creando el Archivo de Texto..."},
        {"Crear Archivo XML", "Archivos xls (*.xml)|*.xml", "¿Desea Abrir el Archivo XML?", "Abrir el Archivo XML...",
         "Error Creando el Archivo XML..."},
    };
    // Keeps the index inside the table: 0 would become 1, the Excel format.
    const int tipo = std::clamp<int>(TipoSalidaReporte, 1, 5);
    const Formato& f = formatos[tipo];
    const QString archivo = ElegirArchivoGuardar(this, QString::fromUtf8(f.titulo), CarpetaReportesExportados(),
                                                 QString::fromUtf8(f.filtro));
    // An empty name means that no file was chosen.
    if (!archivo.isEmpty()) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      bool bien = true;
      QString causa;
      // The error is only noted here, so that the wait cursor is lifted before any message box
      // asks for an answer.
      try {
        switch (tipo) {
          case 1: ExportarGridExcel(*copia_, archivo); break;
          // The last argument is the difference between the two HTML formats: false for the one
          // with borders, true for the one without.
          case 2: ExportarGridHtml(*copia_, archivo, false); break;
          case 3: ExportarGridHtml(*copia_, archivo, true); break;
          case 4: ExportarGridTexto(*copia_, archivo); break;
          default: ExportarGridXml(*copia_, archivo); break;
        }
      } catch (const ErrorReporte& e) {
        bien = false;
        causa = e.Descripcion();
      }
      QApplication::restoreOverrideCursor();
      if (bien) {
        MensajeCaja = QString::fromUtf8(f.pregunta);
        // The second button, No, is the default, so Enter alone does not open the file.
        RespuestaCaja = MostrarMensaje(MensajeCaja, QString::fromUtf8(f.encabezado), QStringLiteral("Cimbra 2024"),
                                       Botones::SiNo, Predeterminado::Boton2, Icono::Pregunta);
        // Answer 1 is the only one that opens it.
        if (RespuestaCaja == 1) AbrirConEscritorio(archivo);
      } else {
        // The format's own words, then the file and why it was not written.
        MostrarMensaje(QString::fromUtf8(f.error) + QLatin1Char('\n') + causa, QStringLiteral("Reportes Exportados..."),
                       QStringLiteral("Cimbra 2024"), Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
      }
    }
  }
}

void VistaPreviaR::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

void VistaPreviaR::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Once shown, the view can have a size other than the one it had during construction, which the
  // fitted view types need.
  Reconstruir();
}

void VistaPreviaR::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // Acts once only, the first time the visible window gets a size in its normal state. While it is
  // maximised or minimised there is nothing to centre, and later resizes leave it where the user
  // put it.
  if (centrada_ || windowState() != Qt::WindowNoState || !isVisible()) return;
  centrada_ = true;
  const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!pantalla) return;
  const QRect area = pantalla->geometry();
  const QSize ventana = frameGeometry().size();  // the window with its frame, as move() places it
  // Half of the spare room goes to each side: a 1200 pixel window on a 1920 pixel screen starts
  // 360 from its left edge. The screen's own origin matters with several monitors.
  move(area.x() + (area.width() - ventana.width()) / 2, area.y() + (area.height() - ventana.height()) / 2);
}

// ---------------------------------------------------------------- print dialog

ImpreVistaPrevia::ImpreVistaPrevia(const InstantaneaGrid& copia, ConfiguracionImpresionGrid& c, QWidget* padre)
    : QDialog(padre), copia_(copia), c_(c) {
  setObjectName(QStringLiteral("ImpreVistaPrevia"));
  setWindowTitle(QStringLiteral("Imprimir la Vista Previa"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  tip_ = new VyrToolTip(this);
  auto* capa = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Condiciones de Impresión"), this);
  marco->setObjectName(QStringLiteral("QzFrame3"));
  auto* cm = new QVBoxLayout(marco);
  auto* opciones = new VyrFrame(QStringLiteral("Opciones de Impresión"), marco);
  opciones->setObjectName(QStringLiteral("QzFrame2"));
  auto* co = new QVBoxLayout(opciones);
  const char* textos[7] = {"Imprimir Columna Encabezado", "Imprimir Fila Encabezado", "Imprimir las Lineas del Grid",
                           "Imprimir el Borde", "Imprimir Solo Datos Celdas", "Imprimir en Formato a Color", "Imprimir la Sombra"};
  for (int i = 0; i < 7; ++i) {
    // All boxes start ticked except number 4, printing only the cells with data. Aceptar reads
    // them by these positions.
    Opciones[i] = Casilla(QString::fromUtf8(textos[i]), QStringLiteral("Check1_%1").arg(i), i != 4, opciones);
    co->addWidget(Opciones[i]);
  }
  cm->addWidget(opciones);
  auto* rango = new VyrFrame(QStringLiteral("Rango de la Página"), marco);
  rango->setObjectName(QStringLiteral("QzFrame1"));
  auto* cr = new QGridLayout(rango);
  // The two options are the frame's own children: one group.
  Todas = new VyrOption(rango);
  Todas->setObjectName(QStringLiteral("Option1_0"));
  Todas->SetCaption(QStringLiteral("Todas la Páginas"));
  Rango = new VyrOption(rango);
  Rango->setObjectName(QStringLiteral("Option1_3"));
  Rango->SetCaption(QStringLiteral("De la Página:"));
  // The range option starts chosen, with the boxes at 1 and the last page, so an untouched dialog
  // still covers the whole report.
  Rango->SetValue(true);
  Desde = CajaPagina("Desde", 1, rango);
  // A temporary ImpresionGrid is built only to count the pages under the current settings. The
  // count is raised to 1 at least, the box's own minimum.
  Hasta = CajaPagina("Hasta", std::max(1, ImpresionGrid(copia_, c_).Paginas()), rango);
  QzPanel1 = new VyrPanel(rango);
  QzPanel1->setObjectName(QStringLiteral("QzPanel1"));
  QzPanel1->SetCaption(QString());
  QzPanel1->SetPicture(ImagenImpresora());
  QzPanel1->FijarPropiedad(QStringLiteral("PictureAlignment"), int(VyrPanel::CenterMiddle));
  QzPanel1->setFixedSize(44, 44);
  cr->addWidget(Todas, 0, 0, 1, 4);
  cr->addWidget(Rango, 1, 0);
  cr->addWidget(Desde, 1, 1);
  cr->addWidget(Rotulo(QStringLiteral("a"), "Label1", rango), 1, 2);
  cr->addWidget(Hasta, 1, 3);
  cr->addWidget(QzPanel1, 0, 4, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
  cr->setColumnStretch(4, 1);
  cm->addWidget(rango);
  // Without a printer name of its own, the label shows the system's default printer.
  const QString nombre = ImpresoraActual().printerName().isEmpty() ? QPrinterInfo::defaultPrinterName() : ImpresoraActual().printerName();
  Impresora = Rotulo(QStringLiteral("Actual: ") + nombre, "LabelP1", marco);
  cm->addWidget(Impresora);
  auto* botones = new QHBoxLayout;
  VyrButton* configurar = BotonImagen(QStyle::SP_FileDialogDetailedView, 24, "QzButton4", QStringLiteral(" Configurar la Impresora "),
                                      QString(), marco);
  VyrButton* aceptar = BotonImagen(QStyle::SP_DialogApplyButton, 24, "QzButton6", QStringLiteral(" Aceptar "), QString(), marco);
  VyrButton* cancelar = BotonImagen(QStyle::SP_DialogCancelButton, 24, "Button2", QStringLiteral(" Cancelar "), QString(), marco);
  for (VyrButton* b : {configurar, aceptar, cancelar}) botones->addWidget(b);
  cm->addLayout(botones);
  capa->addWidget(marco);
  // The page boxes can be edited only while the range option is on. Both options call this, so it
  // does not matter which of the two reports the click.
  auto rangoActivo = [this] {
    Desde->setEnabled(Rango->Value());
    Hasta->setEnabled(Rango->Value());
  };
  connect(Todas, &VyrOption::Click, this, rangoActivo);
  connect(Rango, &VyrOption::Click, this, rangoActivo);
  connect(configurar, &VyrButton::Click, this, [this] {
    // The printer set-up: the choice stays in force for the next prints; the label keeps its name.
    QPrintDialog d(&ImpresoraActual(), this);
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    d.exec();
    repaint();
  });
  connect(aceptar, &VyrButton::Click, this, &ImpreVistaPrevia::Aceptar);
  connect(cancelar, &VyrButton::Click, this, &QDialog::reject);
  ConfigurarToolTips(this, tip_);
}

// Asks for confirmation, prints with the chosen conditions and closes the dialog. Returns whether
// the pages were printed: declining the question gives false and leaves the dialog open, and a
// range with no existing page gives false as well.
bool ImpreVistaPrevia::Aceptar() {
  RespuestaCaja = MostrarMensaje(QStringLiteral("¿Imprimir el Reporte?"), QStringLiteral("Reportes del Programa..."),
                                 QStringLiteral("Cimbra 2024"), Botones::SiNo, Predeterminado::Boton2, Icono::Pregunta);
  if (RespuestaCaja != 1) return false;
  repaint();
  // The boxes go into the settings before the ImpresionGrid below is built from them.
  c_.encabezadosColumna = Opciones[0]->Value();
  c_.encabezadosFila = Opciones[1]->Value();
  c_.borde = Opciones[3]->Value();
  c_.color = Opciones[5]->Value();
  c_.lineas = Opciones[2]->Value();
  c_.sombra = Opciones[6]->Value();
  c_.soloDatos = Opciones[4]->Value();
  if (Todas->Value()) {
    // The start and end pages are left as they were when everything is printed.
    c_.tipo = 0;
  } else {
    c_.paginaInicial = PaginaDe(Desde);
    c_.paginaFinal = PaginaDe(Hasta);
    c_.tipo = 3;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ImpresionGrid impresion(copia_, c_);
  // The range is the user's; pages outside the grid's are not printed.
  const int desde = c_.tipo == 3 ? std::max(1, c_.paginaInicial) : 1;
  const int hasta = c_.tipo == 3 ? std::min(impresion.Paginas(), c_.paginaFinal) : impresion.Paginas();
  bool impreso = false;
  if (desde <= hasta) impreso = ImpresoraFijada() ? ImpresoraFijada()(impresion, desde, hasta) : ImprimirEnImpresora(impresion, desde, hasta);
  QApplication::restoreOverrideCursor();
  // These conditions belong to this print only. They go back to the dialog's starting state, so
  // the preview is not rebuilt without headings, lines or border.
  c_.encabezadosColumna = c_.encabezadosFila = c_.borde = c_.color = c_.lineas = c_.sombra = true;
  c_.soloDatos = false;
  accept();
  return impreso;
}

void ImpreVistaPrevia::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

// ---------------------------------------------------------------- export format dialog

namespace {

// The export dialog's caption picture: four 20 x 20 frames side by side, a sheet whose arrow
// steps out of it to the right.
QPixmap TiraExportar() {
  constexpr int lado = 20;
  // Four square frames in one strip, 80 x 20 pixels. Frame number and side give each one's left
  // edge: 0, 20, 40 and 60.
  QImage tira(lado * 4, lado, QImage::Format_ARGB32);
  tira.fill(Qt::transparent);
  QPainter p(&tira);
  p.setRenderHint(QPainter::Antialiasing);
  for (int cuadro = 0; cuadro < 4; ++cuadro) {
    const int x0 = cuadro * lado;
    p.setPen(QColor(96, 96, 96));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x0 + 2.5, 2.5, 10, 14));
    p.setPen(QColor(0, 128, 0));
    for (int fila = 0; fila < 3; ++fila) p.drawLine(QPointF(x0 + 4.5, 6.5 + 3 * fila), QPointF(x0 + 10.5, 6.5 + 3 * fila));
    // The arrow's head starts 11, 13, 15 and 17 pixels from its frame's left edge, which gives the
    // movement when the frames are shown in turn.
    const double punta = x0 + 11.0 + 2.0 * cuadro;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 70, 213));
    p.drawPolygon(QPolygonF{{punta - 6, 10}, {punta, 10}, {punta, 7}, {punta + 4, 12}, {punta, 17}, {punta, 14}, {punta - 6, 14}});
  }
  return QPixmap::fromImage(tira);
}

}  // namespace

OpcionExportar2::OpcionExportar2(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("OpcionExportar2"));
  setWindowTitle(QStringLiteral("Exportar los Reportes"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  tip_ = new VyrToolTip(this);
  auto* marco = new VyrFrame(QStringLiteral("Selecione el Formato:"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  marco->SetCaptionFont(FuenteVyr(QStringLiteral("Arial"), 12, true));
  marco->SetPicture(TiraExportar());
  // Must match the number of frames that TiraExportar draws, or the strip would be cut at the
  // wrong places.
  marco->FijarPropiedad(QStringLiteral("PictureFrames"), 4);
  marco->FijarPropiedad(QStringLiteral("PictureAnimDelay"), 400);
  marco->FijarPropiedad(QStringLiteral("PictureAnimEnabled"), true);
  QzFrame1 = marco;
  // Every control at its place (twips).
  marco->setGeometry(RectTwips(180, 30, 4515, 4485));
  const char* textos[5] = {"Microsoft Excel (XLS)", "HTML con Borde", "HTML  sin Borde", "Archivo de Texto", "Archivo XML"};
  for (int i = 0; i < 5; ++i) {
    // All five options are children of the same frame, which holds them as one group.
    Opciones[i] = new VyrOption(marco);
    Opciones[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    Opciones[i]->SetCaption(QString::fromUtf8(textos[i]));
    Opciones[i]->setFont(FuenteVyr(QStringLiteral("Arial"), 9, false));
    // A double click chooses the format at once.
    connect(Opciones[i], &VyrOption::DblClick, this, [this, i] {
      // The option is marked first, because Aceptar reads the format from the options' values.
      Opciones[i]->SetValue(true);
      Aceptar();
    });
    // The rows are 510 twips apart: 660, 1170, 1680, 2190 and 2700. The last one ends at 3165,
    // above the buttons at 3420.
    Opciones[i]->setGeometry(RectTwips(900, 660 + 510 * i, 2775, i == 4 ? 465 : 435));
  }
  // One option is chosen from the start, so accepting at once exports to Excel.
  Opciones[0]->SetValue(true);
  const auto boton = [&](QStyle::StandardPixmap imagen, const char* nombre, const char* tip, double izquierda) {
    auto* b = new VyrButton(marco);
    b->setObjectName(QString::fromLatin1(nombre));
    b->SetPicture(style()->standardIcon(imagen).pixmap(24, 24));
    b->setToolTip(QString::fromLatin1(tip));
    TamanoBotonTwips(b, 765, 645);
    b->move(PixelesDeTwips(izquierda), PixelesDeTwips(3420));
    return b;
  };
  // The left positions allow for the width of 765 twips: the first button ends at 2265 and the
  // second begins at 2280.
  VyrButton* aceptar = boton(QStyle::SP_DialogApplyButton, "QzButton8", " Aceptar ", 1500);
  VyrButton* cancelar = boton(QStyle::SP_DialogCancelButton, "QzButton6", " Cancelar ", 2280);
  connect(aceptar, &VyrButton::Click, this, &OpcionExportar2::Aceptar);
  connect(cancelar, &VyrButton::Click, this, &QDialog::reject);
  ConfigurarToolTips(this, tip_);
  setFixedSize(PixelesDeTwips(4935), PixelesDeTwips(4725));
}

// Stores the chosen position plus one, so the options from first to last give 1 to 5, the numbers
// ExportarReporte switches on. With no option marked the variable would keep its earlier value.
void OpcionExportar2::Aceptar() {
  for (int i = 0; i < 5; ++i)
    if (Opciones[i]->Value()) TipoSalidaReporte = uint8_t(i + 1);
  accept();
}

void OpcionExportar2::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace cimbra
