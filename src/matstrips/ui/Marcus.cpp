/*
 * Lets the user edit slab panels in a grid and shows beside each one the split that CalcularMarcus
 * gives for it. The constructor builds and connects the controls, opens the project's database and
 * loads the rows; from then on the grid itself holds the panels, and Panos() reads them back for
 * calculating, saving and exporting. A change in columns 1 to 4 recalculates the whole table. Two
 * flags carry the pending work: cambioPanos_ for a typed count the rows don't follow yet,
 * cambioDatos_ for panels not yet saved. PuedeCerrar settles the first before it looks at the
 * second.
 */
#include "matstrips/ui/Marcus.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

#include "controls/base/PinturaVyr.h"
#include "controls/base/Twips.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "footings/engine/TablasZapatas.h"
#include "matstrips/engine/TablasMarcus.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"
#include "reports/engine/Reportes.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/ui/Abridores.h"

namespace cimbra {

namespace {

// The panel count is a 16-bit number.
constexpr double kMaximoPanos = 32767;

// The two shades follow direction in the grid, whatever their names suggest: this one fills
// columns 5 and 7 (Cx, Wx), kFondoCarga fills columns 6 and 8 (Cy, Wy).
const QColor kFondoCoeficiente(255, 244, 214);
const QColor kFondoCarga(236, 241, 226);
const QColor kBordeResultados(132, 163, 193);

// Which edges of each case are fixed (hatched), in the legend's order.
struct BordesCaso {
  bool arriba, abajo, izquierda, derecha;
};
// Indexed by case number minus one, so case 2 is kBordes[1]: fixed along the top and the left.
// Only the legend reads this table; the calculation gets the bare case number, so a change here
// alters the drawing and not the split.
constexpr BordesCaso kBordes[9] = {
    {false, false, false, false}, {true, false, true, false}, {true, true, true, true},
    {false, true, false, false},  {false, false, false, true}, {false, false, true, true},
    {true, true, false, false},   {false, true, true, true},   {true, true, true, false},
};

QStringList ListaCasosMarcus() {
  QStringList casos;
  for (int c = 1; c <= 9; ++c) casos << QString::number(c);
  return casos;
}

// Calls `soltar` when the mouse button is released over the grid: a block selection ends there.
class FiltroBloque : public QObject {
 public:
  FiltroBloque(QObject* padre, std::function<void()> soltar) : QObject(padre), soltar_(std::move(soltar)) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    // The filter sees the release before the grid does. Queuing the call lets the grid finish its
    // own handling first, so the selection is read in its final state and a modal dialog doesn't
    // open in the middle of the event's delivery.
    if (e->type() == QEvent::MouseButtonRelease) QMetaObject::invokeMethod(this, soltar_, Qt::QueuedConnection);
    // The event is only watched: returning true would keep the release from the grid.
    return false;
  }

 private:
  std::function<void()> soltar_;
};

}  // namespace

// The legend of the nine cases: a square each, hatched along its fixed edges.
class LeyendaMarcus : public QWidget {
 public:
  explicit LeyendaMarcus(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("QzPanel1"));
    setFixedSize(RectTwips(0, 0, 2025, 7425).size());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    QFont f(QStringLiteral("Arial"), 9);
    p.setFont(f);
    // Ten equal bands: one for the axes' caption and nine for the cases. At 15 twips to a pixel
    // the panel is 135 by 495, so a band is 49 high and a square's side is min(35, 75) = 35.
    const int alto = height() / 10;
    const int lado = std::min(alto - 14, width() - 60);
    const int x0 = (width() - lado) / 2 + 8;
    // Axes of the legend: LX along X, LY along Y.
    p.setPen(QPen(Qt::black, 1));
    p.drawText(QRect(0, 2, width(), alto - 4), Qt::AlignCenter, QStringLiteral("Y ↑  Ly    X →  Lx"));
    for (int c = 0; c < 9; ++c) {
      const int y0 = alto * (c + 1) + 6;
      const QRect r(x0, y0, lado, lado);
      p.setPen(QPen(Qt::black, 1));
      p.drawText(QRect(4, y0, x0 - 12, lado), Qt::AlignVCenter | Qt::AlignRight, QString::number(c + 1));
      p.drawRect(r);
      const BordesCaso& b = kBordes[c];
      p.setPen(QPen(QColor(0, 0, 128), 1));
      const int h = 5;
      // Draws the edge from a to z and nine short strokes at eighths of its length. Each stroke
      // goes h pixels outward along n and h pixels along the edge, which slants it at 45 degrees:
      // on a top edge it runs 5 right and 5 up. The max() keeps an edge of no length from dividing
      // by zero.
      auto rayas = [&](QPoint a, QPoint z, QPoint n) {
        p.drawLine(a, z);
        for (int k = 0; k <= 8; ++k) {
          const QPointF q = QPointF(a) + (QPointF(z) - QPointF(a)) * (k / 8.0);
          p.drawLine(q, q + QPointF(n) * h + (QPointF(z) - QPointF(a)) / std::max(1.0, QLineF(a, z).length()) * h);
        }
      };
      if (b.arriba) rayas(r.topLeft(), r.topRight(), {0, -1});
      if (b.abajo) rayas(r.bottomLeft(), r.bottomRight(), {0, 1});
      if (b.izquierda) rayas(r.topLeft(), r.bottomLeft(), {-1, 0});
      if (b.derecha) rayas(r.topRight(), r.bottomRight(), {1, 0});
    }
  }
};

Marcus::Marcus(QWidget* padre) : VentanaAdmisible(padre) {
  // Its report heads with the project in use; the window opens outside the design windows.
  LeerDatosProyectoEnUso();
  VyrFrame* qzFrame1 = MarcoPrincipal(QStringLiteral("Marcus"),
                                       QStringLiteral("Coeficientes de Repartición de la Carga por el Método de Marcus Loser"),
                                       QStringLiteral("Coeficientes de Repartición de la Carga"));
  QFont fm(QStringLiteral("Arial"), 12);
  fm.setBold(true);
  qzFrame1->SetCaptionFont(fm);
  auto* cuerpo = new QGridLayout(qzFrame1);
  QFont normal(QStringLiteral("Arial"), 9);
  normal.setBold(false);

  auto* fila = new QHBoxLayout;
  auto* etiqueta = new QLabel(QStringLiteral("Número Total de Paños ="), qzFrame1);
  etiqueta->setObjectName(QStringLiteral("QzLabel1"));
  etiqueta->setFont(normal);
  Long1 = CajaEntera(qzFrame1, QStringLiteral("Long1"), 0.0, 0.0);
  Long1->SetMaxValue(kMaximoPanos);
  Long1->setFont(normal);
  fila->addWidget(etiqueta);
  fila->addWidget(Long1);
  fila->addStretch();
  cuerpo->addLayout(fila, 0, 0, 1, 2);

  Spread1 = new Grid(qzFrame1);
  Spread1->setObjectName(QStringLiteral("Spread1"));
  Spread1->setFont(normal);
  // The grid and the legend beside it at their form's places and sizes: the frame's border and
  // the count's row above make up the height to the grid's top.
  Spread1->setFixedSize(RectTwips(0, 0, 10725, 7425).size());
  cuerpo->addWidget(Spread1, 1, 0, Qt::AlignLeft | Qt::AlignTop);
  auto* leyenda = new LeyendaMarcus(qzFrame1);
  cuerpo->addWidget(leyenda, 1, 1, Qt::AlignLeft | Qt::AlignTop);
  cuerpo->setColumnStretch(1, 1);
  // The form's positions count from the frame's outer edge, while the layout starts inside the
  // frame's contents margins, so the border is subtracted from the left margin and from the first
  // row's height. That row also gives up the vertical spacing, which the layout adds before the
  // grid. The gap between grid and legend is 11100 - 300 - 10725 = 75 twips.
  const QMargins borde = qzFrame1->contentsMargins();
  const QMargins margen = cuerpo->contentsMargins();
  constexpr int kSeparacion = 6;
  cuerpo->setVerticalSpacing(kSeparacion);
  cuerpo->setHorizontalSpacing(PixelesDeTwips(11100) - PixelesDeTwips(300) - PixelesDeTwips(10725));
  cuerpo->setContentsMargins(PixelesDeTwips(300) - borde.left(), 0, margen.right(), margen.bottom());
  cuerpo->setRowMinimumHeight(0, PixelesDeTwips(870) - borde.top() - kSeparacion);

  Mensaje = LineaMensaje(qzFrame1);
  Mensaje->setFont(normal);
  cuerpo->addWidget(Mensaje, 2, 0, 1, 2);

  QzButton9 = Boton(qzFrame1, QStringLiteral("QzButton9"), QStringLiteral("Exportar"),
                    QStringLiteral("Exportar la tabla de Marcus.  "));
  QzButton9->setProperty("Tag", QStringLiteral("Exportar Marcus"));
  QzButton9->SetBackColor(RGBVyr(253, 233, 218));
  QzButton3 = Boton(qzFrame1, QStringLiteral("QzButton3"), QStringLiteral("Salvar"),
                    QStringLiteral("Salvar las modificaciones realizadas. "));
  QzButton3->setProperty("Tag", QStringLiteral("Salvar Marcus"));
  QzButton3->SetBackColor(RGBVyr(220, 229, 247));
  QzButton7 = Boton(qzFrame1, QStringLiteral("QzButton7"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "));
  for (VyrButton* b : {QzButton9, QzButton3, QzButton7}) {
    b->setFont(normal);
    TamanoBotonTwips(b, 1605, 675);
  }
  FilaBotonesTwips(cuerpo, {{QzButton9, 4590, 8490}, {QzButton3, 6180, 8490}, {QzButton7, 7770, 8490}});

  // Typing only marks the count as changed; the rows follow on Enter, on validation or when the
  // box loses the focus. One entry can set off several of these, since Enter also moves the focus
  // to the grid, and cambioPanos_ makes the later calls to AplicarPanos return at once.
  connect(Long1, &ControlNumerico::Change, this, [this] { cambioPanos_ = true; });
  connect(Long1, &ControlNumerico::LostFocus, this, &Marcus::AplicarPanos);
  connect(Long1, &ControlNumerico::Validate, this, [this](bool&) { AplicarPanos(); });
  connect(Long1, &ControlVyr::KeyDown, this, [this](int16_t& codigo, int16_t&) {
    // 13 is the Enter key; other keys keep their usual effect in the box.
    if (codigo != 13) return;
    AplicarPanos();
    Spread1->setFocus();
  });
  // Columns 1 to 4 are the inputs. The range check also keeps the results that CalculeMarcus
  // writes into columns 5 to 8 from starting another calculation or counting as unsaved changes.
  connect(Spread1, &Grid::celdaCambiada, this, [this](int columna, int) {
    edicionCelda_ = true;
    if (columna >= 1 && columna <= 4) {
      CalculeMarcus();
      cambioDatos_ = true;
    }
  });
  // Dragging over rows 2 to 5 of column 1 asks for a load, because 5 > 2; a click on row 3 alone
  // gives 3 > 3 and stays an ordinary cell selection. The grid is the filter's parent and so
  // deletes it.
  Spread1->viewport()->installEventFilter(new FiltroBloque(Spread1, [this] {
    const Bloque b = Spread1->bloqueSeleccionado();
    // A block of column 1 alone, more than one cell or the whole column, asks for one load.
    if (b.columna1 == 1 && b.columna2 == 1 && (b.fila1 == Bloque::Todas || b.fila2 > b.fila1)) PedirCargaBloque();
  }));
  connect(QzButton3, &VyrButton::Click, this, [this] {
    // The mark is cleared only after a successful save, so closing after a failed one still asks.
    if (SalveMarcus()) cambioDatos_ = false;
  });
  connect(QzButton9, &VyrButton::Click, this, &Marcus::Exportar);
  connect(QzButton7, &VyrButton::Click, this, &VentanaAdmisible::reject);

  ConfigurarSpread();
  ConfigurarTips();
  // The database has to be open before the general data and the panels are read, and the grid
  // needs its columns and formats before ColoquePantalla fills it.
  AbrirBaseProyecto(CaminoProyecto);
  // The project's data head the report; the design values themselves are not used here, so a
  // general-data row that cannot be read does not keep the panels from opening.
  cimbra::LeerDatosGenerales(ConexionProyecto, QStringLiteral("ZapatasG"));
  ColoquePantalla();
  resize(927, 646);
  // Cleared last: the handlers connected above raise these flags if loading the count and the
  // cells sets them off, and a freshly loaded table must not ask to be saved.
  cambioPanos_ = false;
  cambioDatos_ = false;
}

// Counterpart of AbrirBaseProyecto in the constructor. Loading and saving go through this
// connection, so both must happen while the window lives.
Marcus::~Marcus() { ConexionProyecto.cerrar(); }

void Marcus::ConfigurarSpread() {
  Grid& g = *Spread1;
  g.fijarColumnas(8);
  g.fijarFilas(0);
  g.fijarFilasEncabezado(3);
  g.fijarTexto(0, 0, QStringLiteral("Paño\nNo"));
  g.fijarTextoEncabezado(1, 1, QStringLiteral("Carga"));
  g.fijarTextoEncabezado(3, 1, QStringLiteral("(tf/m2)"));
  g.fijarTextoEncabezado(1, 2, QStringLiteral("Marcus"));
  g.fijarTextoEncabezado(3, 2, QStringLiteral("Caso"));
  g.fijarTextoEncabezado(1, 3, QStringLiteral("Longitudes"));
  g.fijarTextoEncabezado(2, 3, QStringLiteral("Lx"));
  g.fijarTextoEncabezado(3, 3, QStringLiteral("(m)"));
  g.fijarTextoEncabezado(2, 4, QStringLiteral("Ly"));
  g.fijarTextoEncabezado(3, 4, QStringLiteral("(m)"));
  g.fijarTextoEncabezado(1, 5, QStringLiteral("Coeficientes"));
  g.fijarTextoEncabezado(2, 5, QStringLiteral("Cx"));
  g.fijarTextoEncabezado(2, 6, QStringLiteral("Cy"));
  g.fijarTextoEncabezado(1, 7, QStringLiteral("En cada Dirección"));
  g.fijarTextoEncabezado(2, 7, QStringLiteral("Wx"));
  g.fijarTextoEncabezado(3, 7, QStringLiteral("(tf/m)"));
  g.fijarTextoEncabezado(2, 8, QStringLiteral("Wy"));
  g.fijarTextoEncabezado(3, 8, QStringLiteral("(tf/m)"));
  // The arguments are first row, first column, number of rows and number of columns. Load and case
  // join rows 1 and 2 above their third line, the group titles span two columns, and Cx and Cy
  // join rows 2 and 3 because they have no unit.
  g.unirEncabezado(1, 1, 2, 1);
  g.unirEncabezado(1, 2, 2, 1);
  g.unirEncabezado(1, 3, 1, 2);
  g.unirEncabezado(1, 5, 1, 2);
  g.unirEncabezado(1, 7, 1, 2);
  g.unirEncabezado(2, 5, 2, 1);
  g.unirEncabezado(2, 6, 2, 1);
  FormatoCeldaNumerica(g, 1, 1, 2, 2, 2, true, false, false);
  FormatoCeldaNumerica(g, 3, 4, 2, 2, 2, false, false, false);
  FormatoCeldaNumerica(g, 5, 6, 3, 2, 2, false, false, false);
  FormatoCeldaNumerica(g, 7, 8, 2, 2, 2, true, false, false);
  // The case is chosen from a list of the legend's nine numbers; the cell keeps the number's text.
  g.fijarFormatoTexto(Bloque::Columnas(2, 2));
  g.fijarLista(Bloque::Columnas(2, 2), ListaCasosMarcus());
  g.fijarAlineacion(Bloque::Columnas(2, 2), AlineacionH::Centro, AlineacionV::Centro);
  g.fijarAltoEncabezado(1, 18);
  g.fijarAltoEncabezado(2, 16);
  g.fijarAltoEncabezado(3, 16);
  g.fijarAltoFila(-1, 20);
  const double anchos[9] = {4.75, 11, 10, 10, 10, 9, 9, 11, 11};
  for (int c = 0; c <= 8; ++c) g.fijarAnchoColumna(c, anchos[c]);
  // The split and the loads of each direction are the calculation's, not typed.
  g.fijarBloqueada(Bloque::Columnas(5, 8), true);
  g.fijarColorFondo(Bloque::Columnas(5, 5), kFondoCoeficiente);
  g.fijarColorFondo(Bloque::Columnas(7, 7), kFondoCoeficiente);
  g.fijarColorFondo(Bloque::Columnas(6, 6), kFondoCarga);
  g.fijarColorFondo(Bloque::Columnas(8, 8), kFondoCarga);
  for (int c = 5; c <= 8; ++c) g.fijarBorde(Bloque::Columnas(c, c), lado::Contorno, kBordeResultados, EstiloBorde::Solido);
  for (int c = 1; c <= 2; ++c) g.fijarBorde(Bloque::Columnas(c, c), lado::Derecho, kBordeResultados, EstiloBorde::Solido);
  g.fijarSinCeldaHastaClic(true);
}

void Marcus::ColoquePantalla() {
  QString error;
  const std::optional<std::vector<PanoMarcus>> panos = LeerPanosMarcus(ConexionProyecto, &error);
  if (!panos) {
    Mensaje->setText(QStringLiteral("No se pudo leer la tabla Marcus del proyecto. ") + error);
    Mensaje->show();
  }
  const std::vector<PanoMarcus> lista = panos.value_or(std::vector<PanoMarcus>{});
  const int n = static_cast<int>(lista.size());
  FijarCaja(Long1, n);
  Grid& g = *Spread1;
  g.fijarRedibujar(false);
  g.fijarFilas(n);
  // Grid rows count from 1 and the vector from 0, so row i shows lista[i - 1]. Only the four
  // inputs are loaded; CalculeMarcus works out columns 5 to 8 afresh below.
  for (int i = 1; i <= n; ++i) {
    const PanoMarcus& p = lista[static_cast<size_t>(i - 1)];
    g.fijarNumero(1, i, p.Carga);
    g.fijarNumero(2, i, p.Caso);
    g.fijarNumero(3, i, p.LX);
    g.fijarNumero(4, i, p.LY);
  }
  g.fijarRedibujar(true);
  CalculeMarcus();
}

void Marcus::AplicarPanos() {
  if (!cambioPanos_) return;
  const int n = static_cast<int>(ValorCaja(Long1));
  Grid& g = *Spread1;
  g.fijarRedibujar(false);
  g.fijarFilas(n);
  for (int i = 1; i <= n; ++i) {
    // A blank load is what marks a row as new, so rows that have one are left alone. Going from 3
    // panels to 5 keeps rows 1 to 3 and gives rows 4 and 5 load 0, case 1 and zeros elsewhere.
    if (!g.texto(1, i).trimmed().isEmpty()) continue;
    g.fijarNumero(1, i, 0.0);
    g.fijarNumero(2, i, 1);
    for (int c = 3; c <= 8; ++c) g.fijarNumero(c, i, 0.0);
  }
  g.fijarRedibujar(true);
  cambioPanos_ = false;
  cambioDatos_ = true;
}

// The single reading of the grid: calculation, saving and export all start here, so they work on
// the same values. The result has one entry per row, in row order; a blank load or span counts as
// 0.
std::vector<PanoMarcus> Marcus::Panos() const {
  const Grid& g = *Spread1;
  std::vector<PanoMarcus> panos(static_cast<size_t>(g.filas()));
  for (int i = 1; i <= g.filas(); ++i) {
    PanoMarcus& p = panos[static_cast<size_t>(i - 1)];
    p.Carga = g.numero(1, i).value_or(0.0);
    p.Caso = static_cast<int>(g.numero(2, i).value_or(1.0));  // a blank case counts as case 1
    p.LX = g.numero(3, i).value_or(0.0);
    p.LY = g.numero(4, i).value_or(0.0);
  }
  return panos;
}

void Marcus::CalculeMarcus() {
  const std::vector<PanoMarcus> panos = Panos();
  Grid& g = *Spread1;
  QString aviso;
  g.fijarRedibujar(false);
  for (int i = 1; i <= g.filas(); ++i) {
    const RepartoMarcus r = CalcularMarcus(panos[static_cast<size_t>(i - 1)]);
    // Only the first refused panel is reported. If rows 2 and 5 are refused, the line speaks of
    // panel 2, and panel 5 comes up once panel 2 is corrected. Refused rows still get their four
    // results written, which replaces the figures of an earlier calculation.
    if (!r.Correcto() && aviso.isEmpty()) aviso = QStringLiteral("Paño %1: %2").arg(i).arg(r.Mensaje);
    g.fijarNumero(5, i, r.CX);
    g.fijarNumero(6, i, r.CY);
    g.fijarNumero(7, i, r.WX);
    g.fijarNumero(8, i, r.WY);
  }
  g.fijarRedibujar(true);
  Mensaje->setText(aviso);
  Mensaje->setVisible(!aviso.isEmpty());
}

void Marcus::CargaBloque(double carga) {
  const Bloque b = Spread1->bloqueSeleccionado();
  // A whole-column selection carries Todas instead of row numbers, so it is turned into real
  // limits: with 6 panels it becomes rows 1 to 6. The load goes into column 1 whatever columns the
  // block covers; PedirCargaBloque has already checked that before calling.
  const int f1 = b.fila1 == Bloque::Todas ? 1 : b.fila1;
  const int f2 = b.fila2 == Bloque::Todas ? Spread1->filas() : b.fila2;
  for (int i = f1; i <= f2; ++i) Spread1->fijarNumero(1, i, carga);
  CalculeMarcus();
  cambioDatos_ = true;
}

void Marcus::PedirCargaBloque() {
  QString texto;
  {
    // The inner scope destroys the input box before the loads change or the error message appears.
    QInputDialog caja(this);
    caja.setObjectName(QStringLiteral("InputBox"));
    caja.setWindowTitle(QStringLiteral("Carga de la Losa"));
    caja.setLabelText(QString(5, QLatin1Char('\n')) + QStringLiteral("Entre la Carga de la Losa (tf/m2):"));
    if (caja.exec() == QDialog::Accepted) texto = caja.textValue().trimmed();
  }
  // An empty or cancelled answer leaves the block as it was.
  if (texto.isEmpty()) return;
  bool numero = false;
  const double carga = texto.toDouble(&numero);
  if (numero && std::isfinite(carga)) {
    CargaBloque(carga);
  } else {
    MostrarMensaje(QStringLiteral("Debe Introducir un Número..."), QStringLiteral("Error en las Cargas..."),
                   CaptionPrograma, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
  }
  // Has to come after CargaBloque, which takes its rows from the selection.
  Spread1->clearSelection();
}

// Leaves cambioDatos_ to the callers: the button clears it on success, while PuedeCerrar only
// needs to know whether the window may go.
bool Marcus::SalveMarcus() {
  QString error;
  if (!SalvarPanosMarcus(ConexionProyecto, Panos(), &error)) {
    MostrarMensaje(QStringLiteral("No se pudo salvar la tabla de Marcus.\n") + error,
                   QStringLiteral("Método de Markus Loser..."), CaptionPrograma, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Error);
    return false;
  }
  return true;
}

void Marcus::Exportar() {
  QString error;
  // The report is filled from the grid, so it shows unsaved edits too, and cambioDatos_ stays as
  // it is. The filling must succeed before report 14 is opened.
  if (!LlenarReporteMarcus(Panos(), &error)) {
    MostrarMensaje(QStringLiteral("No se pudo preparar el reporte de Marcus.\n") + error,
                   QStringLiteral("Método de Markus Loser..."), CaptionPrograma, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Error);
    return;
  }
  AbrirReporte(this, 14);
  Spread1->setFocus();
}

bool Marcus::TeclaEscape() {
  // Esc in a cell's open editor or case list ends that edit, not the window.
  if (Spread1->viewport()->isAncestorOf(QApplication::focusWidget())) return false;
  // The mark left by a cell change uses up one Esc. After an edit the first Esc clears it here,
  // and the second, with no edit in between, gets to reject().
  if (edicionCelda_) {
    edicionCelda_ = false;
    return false;
  }
  reject();
  return true;
}

bool Marcus::PuedeCerrar() {
  // A count typed but not yet applied must reach the rows first: it raises cambioDatos_, and
  // without this call the window could close without asking.
  AplicarPanos();
  if (!cambioDatos_) return true;
  const int16_t respuesta =
      MostrarMensaje(QStringLiteral("¿Desea Salvar las Modificaciones?"), QStringLiteral("Método de Markus Loser..."),
                     CaptionPrograma, Botones::SiNoCancelar, Predeterminado::Boton3, Icono::Advertencia);
  // 2 is Cancel and keeps the window open; 1 is Yes and closes only if the save succeeds, so a
  // failure doesn't lose the edits. No falls through and closes without saving.
  if (respuesta == 2) {
    Spread1->setFocus();
    return false;
  }
  if (respuesta == 1 && !SalveMarcus()) return false;
  return true;
}

void RegistrarMarcus() {
  // A new window is built at each call, so the panels are read again every time. The wait cursor
  // covers only that loading and is restored before exec(), which would otherwise show it for as
  // long as the window stays open.
  RegistrarAbridor(QStringLiteral("ID_Marcus"), [] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Marcus ventana(QApplication::activeWindow());
    QApplication::restoreOverrideCursor();
    ventana.exec();
  });
}

}  // namespace cimbra
