/*
 * Edits the mat held in the global DatosLosaR through boxes and five grids spread over four tabs.
 * The constructor builds the widgets, fills them from the record and only then connects their
 * signals; from there on, typed values live in the widgets until Salvar gathers them into a copy
 * of the record. That copy goes to the project database first, and replaces DatosLosaR only when
 * the write succeeds, so a refused or failed save leaves the mat in memory as it was. Three flags
 * tie the steps together: colocando_ while the code itself fills cells, cambioCantidad_ for a
 * count typed but not yet applied to its grid, and datosModificados_ for the question asked on
 * closing.
 */
#include "rigidmat/ui/LosaRDatos.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/textbox/VyrText.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "controls/vyrbasic/VyrTab.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/BosquejoDialogo.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"
#include "rigidmat/engine/DatosLosaR.h"
#include "rigidmat/engine/TablasLosaR.h"

namespace cimbra {

namespace {

// A blank or unreadable cell reads as 0.
double CeldaLosaR(const Grid* g, int c, int f) { return g->numero(c, f).value_or(0.0); }
// Counts are 16-bit in the record: anything outside 0..32767 reads as 0.
int CuentaLosaR(double v) { return v >= 0 && v <= 32767 ? static_cast<int>(std::lround(v)) : 0; }

// The two punching options in plan: a slab resting on its columns, each with the critical section
// round it, and a slab whose columns are joined by beams, which carry the shear to them.
class BosquejoPunzonado : public BosquejoDialogo {
 public:
  // The panel holds two halves of kAncho by kAlto side by side, 308 x 100 pixels in all. Each
  // caption starts at y = 78, below the slab that Dibujar ends at y = 72, so the two do not
  // overlap.
  explicit BosquejoPunzonado(QWidget* padre) : BosquejoDialogo(padre, kAncho * 2, kAlto) {
    setObjectName(QStringLiteral("VyrPanel1"));
    const char* const leyendas[2][2] = {{"QzLabel1", "(Verificar el Punzonado)"}, {"QzLabel2", "(No Verificar el Punzonado)"}};
    for (int i = 0; i < 2; ++i) {
      auto* l = new QLabel(QString::fromUtf8(leyendas[i][1]), this);
      l->setObjectName(QLatin1String(leyendas[i][0]));
      QFont letra(QStringLiteral("Tahoma"));
      letra.setPointSizeF(8);
      l->setFont(letra);
      l->setAlignment(Qt::AlignCenter);
      l->setGeometry(i * kAncho, kAlto - 22, kAncho, 18);
    }
  }

 protected:
  // Columns stand at the quarter points of each slab: in the left half the slab spans x 25 to 128,
  // giving column centres at 51 and 102. The beams are painted before the columns so that the
  // column squares cover the beam crossings.
  void Dibujar(QPainter& p) override {
    const QColor concreto(176, 193, 198), contorno(26, 33, 34), viga(120, 151, 182);
    for (int i = 0; i < 2; ++i) {
      const QRect losa(i * kAncho + 25, 8, kAncho - 50, kAlto - 36);
      p.setPen(QPen(contorno, 1));
      p.setBrush(concreto.lighter(120));
      p.drawRect(losa);
      const int xs[2] = {losa.left() + losa.width() / 4, losa.right() - losa.width() / 4};
      const int ys[2] = {losa.top() + losa.height() / 4, losa.bottom() - losa.height() / 4};
      if (i == 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(viga);
        for (int y : ys) p.drawRect(xs[0], y - 3, xs[1] - xs[0], 6);
        for (int x : xs) p.drawRect(x - 3, ys[0], 6, ys[1] - ys[0]);
      }
      for (int x : xs)
        for (int y : ys) {
          p.setPen(QPen(contorno, 1));
          p.setBrush(concreto.darker(130));
          p.drawRect(x - 5, y - 5, 10, 10);
          // The column is 10 pixels wide and the dashed square 22, both on the same centre, which
          // leaves 6 pixels between them on each side. Only the left half, the one whose punching
          // is verified, gets it.
          if (i == 0) {
            p.setPen(QPen(QColor(255, 0, 0), 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(x - 11, y - 11, 22, 22);
          }
        }
    }
  }

 private:
  static constexpr int kAncho = 154, kAlto = 100;
};

const QString kCaptionLosaR = QStringLiteral("Cimbra 2024");
// The form's places (twips): frames and button panels from the tab control's edges, the grids from
// their frame's left edge.
constexpr double kMargenTwips = 60;
// The layouts use this as their side margin too, so the boxes line up with the left edge of the
// grid below them. At 15 twips per pixel it is 8 pixels.
constexpr double kRejillaXTwips = 120;
const QString kEncabezadoLosaR = QStringLiteral("Losa Rígida...");
// The own-weight box: its stored background, pink once ticked, the button face once cleared.
constexpr ColorOle kFondoCheckLosaR = RGBVyr(252, 225, 205);
constexpr ColorOle kFondoCheckMarcadoLosaR = RGBVyr(251, 226, 226);
constexpr ColorOle kFondoCheckBotonLosaR = 0x8000000Fu;

// The limits are the range CuentaLosaR accepts; if one is widened without the other, a count past
// 32767 would be read back as 0.
VyrLong* CajaCuenta(QWidget* padre, const char* nombre) {
  auto* l = new VyrLong(padre);
  l->setObjectName(QLatin1String(nombre));
  l->SetMinValue(0);
  l->SetMaxValue(32767);
  l->setFixedSize(80, 24);
  return l;
}

// Zero is within the box's range although the mat needs a value: it is Revisar that refuses a
// height or factor of 0 when saving.
VyrDouble* CajaReal(QWidget* padre, const char* nombre, int decimales) {
  auto* d = new VyrDouble(padre);
  d->setObjectName(QLatin1String(nombre));
  d->SetMinValue(0);
  d->SetDecimalPlaces(decimales);
  d->setFixedSize(90, 24);
  return d;
}

// Corner "No" over three header rows, a heading over the coordinates, the names and the units.
void EncabezadoCoordenadas(Grid* g, int primera) {
  // `primera` is the X column and Y is the one after it. Spread3 passes 2, because its column 1
  // holds the vertex number; the other coordinate grids pass 1.
  g->fijarTextoEncabezado(1, primera, QStringLiteral("Coordenadas"));
  g->unirEncabezado(1, primera, 1, 2);
  g->fijarTextoEncabezado(2, primera, QStringLiteral("X"));
  g->fijarTextoEncabezado(2, primera + 1, QStringLiteral("Y"));
  g->fijarTextoEncabezado(3, primera, QStringLiteral("(m)"));
  g->fijarTextoEncabezado(3, primera + 1, QStringLiteral("(m)"));
}

}  // namespace

// The order matters here: widgets, grid columns, grid widths, data, window size, placement, and
// last the connections. Connecting earlier would let the initial fill reach the handlers as though
// the user had typed it.
LosaRDatos::LosaRDatos(QWidget* padre) : QDialog(padre) {
  // A resize event arriving during construction would run ColocarFormulario on frames, panels and
  // grids that do not exist yet; the flag makes it return at once.
  cargandoFormulario_ = true;
  FijarDialogoFijo(this, QStringLiteral("LosaRDatos"), QStringLiteral("DATOS DE LA LOSA RÍGIDA"));
  Tip1 = new VyrToolTip(this);
  Tab1 = new VyrTab(this);
  Tab1->setObjectName(QStringLiteral("Tab1"));
  Tab1->SetTabCount(4);
  const char* const pestanas[] = {"Datos Generales", "Áreas Negativas", "Columnas", "Puntos Adicionales"};
  for (int t = 1; t <= 4; ++t) Tab1->SetTabCaption(t, QString::fromUtf8(pestanas[t - 1]));

  // The frames stand where ColocarFormulario puts them; their layouts hold the boxes above the grids.
  auto marcoDe = [&](int tab, const char* nombre, const char* titulo) {
    // Tab numbers start at 1 and marcos_ at 0. ColocarFormulario later walks marcos_ and reaches
    // each layout through its frame, so a tab without a frame registered here would break it.
    auto* marco = new VyrFrame(QString::fromUtf8(titulo), Tab1->Pagina(tab));
    marco->setObjectName(QLatin1String(nombre));
    marcos_[tab - 1] = marco;
    auto* capa = new QGridLayout(marco);
    capa->setContentsMargins(PixelesDeTwips(kRejillaXTwips), 4, PixelesDeTwips(kRejillaXTwips), 0);
    return std::pair{marco, capa};
  };
  auto etiqueta = [](QWidget* dueno, const char* nombre, const char* texto) {
    auto* l = new QLabel(QString::fromUtf8(texto), dueno);
    l->setObjectName(QLatin1String(nombre));
    return l;
  };
  auto nuevaRejilla = [](QWidget* dueno, const char* nombre) {
    auto* g = new Grid(dueno);
    g->setObjectName(QLatin1String(nombre));
    return g;
  };

  // Tab 1: general data and outline.
  auto [f1, g1] = marcoDe(1, "Frame1", "Datos Generales y Vértices de la Losa Rígida de Fundación");
  Text2 = TextoDialogo(f1, QStringLiteral("Text2"), 70);
  g1->addWidget(etiqueta(f1, "Label2", "Título:"), 0, 0);
  g1->addWidget(Text2, 0, 1, 1, 3);
  Double1 = CajaReal(f1, "Double1", 2);
  Double2 = CajaReal(f1, "Double2", 2);
  g1->addWidget(etiqueta(f1, "QzLabel3", "Altura de la Losa (m) H ="), 1, 0);
  g1->addWidget(Double1, 1, 1);
  g1->addWidget(etiqueta(f1, "QzLabel4", "Factor de Mayoración FS ="), 2, 0);
  g1->addWidget(Double2, 2, 1);
  Check1 = new VyrCheck(f1);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->SetCaption(QStringLiteral("Tomar el peso propio de la Losa (para verificar Capacidad Admisible)"));
  Check1->SetBackColor(kFondoCheckLosaR);
  g1->addWidget(Check1, 3, 0, 1, 4);
  Option1 = OpcionDialogo(f1, QStringLiteral("Option1"), QStringLiteral("Verificar el Punzonado en la Losa"));
  Option2 = OpcionDialogo(f1, QStringLiteral("Option2"), QStringLiteral("No Verificar el Punzonado en la Losa "));
  g1->addWidget(Option1, 4, 0, 1, 2);
  g1->addWidget(Option2, 5, 0, 1, 2);
  g1->addWidget(new BosquejoPunzonado(f1), 4, 2, 3, 2, Qt::AlignLeft | Qt::AlignTop);
  Long1 = CajaCuenta(f1, "Long1");
  g1->addWidget(etiqueta(f1, "QzLabel5", "Vértices de la Losa ="), 6, 0);
  g1->addWidget(Long1, 6, 1);
  // Column 3 takes the spare width and the empty row 7 the spare height, which keeps the boxes
  // packed at the top left.
  g1->setColumnStretch(3, 1);
  g1->setRowStretch(7, 1);
  // The grids are children of the frame but are not added to its layout: ColocarFormulario gives
  // them their geometry by hand and reserves their room through the layout's bottom margin.
  Spread1 = nuevaRejilla(f1, "Spread1");

  // Tabs 2 to 4: the count box, and the signs' buttons, just above the grids.
  auto filaCuenta = [](QGridLayout* capa) {
    // Here the empty row 0 takes the spare height, the reverse of tab 1, and pushes the count in
    // row 1 down to the grid.
    capa->setRowStretch(0, 1);
    capa->setColumnStretch(3, 1);
  };
  // Tab 2: holes.
  auto [f2, g2] = marcoDe(2, "Frame2", "Áreas Negativas en la Losa (huecos o vacios)");
  Long2 = CajaCuenta(f2, "Long2");
  g2->addWidget(etiqueta(f2, "QzLabel7", "Areas Negativas ="), 1, 0);
  g2->addWidget(Long2, 1, 1);
  filaCuenta(g2);
  Spread2 = nuevaRejilla(f2, "Spread2");
  Spread3 = nuevaRejilla(f2, "Spread3");

  // Tab 3: columns.
  auto [f3, g3] = marcoDe(3, "Frame3", "Datos Generales de las Columnas");
  // The box numbers do not follow the tabs: Long4 counts the columns of Spread4, while Long3
  // counts the additional points of Spread5.
  Long4 = CajaCuenta(f3, "Long4");
  g3->addWidget(etiqueta(f3, "QzLabel8", "Número Total de Columnas ="), 1, 0);
  g3->addWidget(Long4, 1, 1);
  auto* signos = new QWidget(f3);
  signos->setObjectName(QStringLiteral("QzPanel2"));
  auto* filaSignos = new QHBoxLayout(signos);
  filaSignos->setContentsMargins(12, 0, 0, 0);
  QzButton3 = BotonDialogo(signos, QStringLiteral("QzButton3"), QStringLiteral("(Axial) P * (-1)"),
                           QStringLiteral(" Multiplicar la Carga Vertical x (-1) "));
  QzButton4 = BotonDialogo(signos, QStringLiteral("QzButton4"), QStringLiteral("(Momento) MX * (-1)"),
                           QStringLiteral(" Multiplicar el Momento X x (-1) "));
  QzButton5 = BotonDialogo(signos, QStringLiteral("QzButton5"), QStringLiteral("(Momento) MY * (-1)"),
                           QStringLiteral(" Multiplicar el Momento Z x (-1) "));
  for (VyrButton* b : {QzButton3, QzButton4, QzButton5}) filaSignos->addWidget(b);
  g3->addWidget(signos, 1, 2);
  filaCuenta(g3);
  Spread4 = nuevaRejilla(f3, "Spread4");

  // Tab 4: additional points.
  auto [f4, g4] = marcoDe(4, "Frame4", "Puntos Adicionales (para el cálculo de los esfuerzos)");
  Long3 = CajaCuenta(f4, "Long3");
  g4->addWidget(etiqueta(f4, "QzLabel6", "Puntos Adicionales ="), 1, 0);
  g4->addWidget(Long3, 1, 1);
  filaCuenta(g4);
  Spread5 = nuevaRejilla(f4, "Spread5");

  // The two button panels lie on the tab control itself: every tab shows them.
  auto panel = [this](const char* nombre, VyrButton* a, VyrButton* b) {
    // The parent is the tab control and not one of its pages, and raise() puts the panel above
    // them. No layout manages the panel, so it is sized from its own hint; ColocarFormulario reads
    // that size to place it against the bottom edge.
    auto* p = new QWidget(Tab1);
    p->setObjectName(QLatin1String(nombre));
    auto* fila = new QHBoxLayout(p);
    fila->setContentsMargins(0, 0, 0, 0);
    a->setParent(p);
    b->setParent(p);
    fila->addWidget(a);
    fila->addWidget(b);
    p->resize(p->sizeHint());
    p->raise();
    return p;
  };
  Button1 = BotonDialogo(this, QStringLiteral("Button1"), QStringLiteral("Anterior"), QStringLiteral("Ir a la pantalla anterior. "));
  Button2 = BotonDialogo(this, QStringLiteral("Button2"), QStringLiteral("Siguiente"), QStringLiteral("Ir a la siguiente pantalla. "));
  QzButton2 = BotonDialogo(this, QStringLiteral("QzButton2"), QStringLiteral("Salvar"),
                           QStringLiteral("Salvar la modificaciones realizadas. "));
  QzButton1 = BotonDialogo(this, QStringLiteral("QzButton1"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "));
  Panel1 = panel("Panel1", Button1, Button2);
  Panel2 = panel("Panel2", QzButton2, QzButton1);
  // The dialog opens on tab 1 and TabChanged is not connected yet, so the button is disabled by
  // hand.
  Button1->setEnabled(false);

  // Columns must have their widths before the next line asks each grid how wide it has to be. The
  // fixed widths are then what ColocarFormulario uses, for example to put Spread3 to the right of
  // Spread2.
  ConfigurarSpread();
  for (Grid* g : {Spread1, Spread2, Spread3, Spread4, Spread5}) g->setFixedWidth(g->anchoParaColumnas());
  ConfigurarToolTips(this, Tip1);
  // The flag stays up for the whole fill, because RefresqueVerticesNegativos, called from inside
  // it, puts back the value it found instead of clearing it.
  colocando_ = true;
  ColoquePantalla();
  colocando_ = false;
  Tab1->SetActiveTab(1);
  datosModificados_ = false;
  cambioCantidad_ = false;
  setFixedWidth(PixelesDeTwips(10320));
  // The minimum height is 560 pixels unless the screen is too low for that: on a screen 600 pixels
  // high AltoInicial gives 480, and the minimum drops to 480 as well.
  setMinimumHeight(std::min(560, AltoInicial()));
  resize(width(), AltoInicial());
  // This must come before the explicit call below, which would otherwise return without placing
  // anything.
  cargandoFormulario_ = false;
  ColocarFormulario();

  auto marcar = [this] { Marcar(); };
  connect(Double1, &VyrDouble::Change, this, marcar);
  connect(Double2, &VyrDouble::Change, this, marcar);
  connect(Text2, &VyrText::Change, this, marcar);
  connect(Option1, &VyrOption::Click, this, marcar);
  connect(Option2, &VyrOption::Click, this, marcar);
  connect(Check1, &VyrCheck::Click, this, [this] {
    Check1->SetBackColor(Check1->Value() ? kFondoCheckMarcadoLosaR : kFondoCheckBotonLosaR);
    Marcar();
  });
  // Each count box goes with the grid that takes the focus on Enter and the method that resizes
  // it. A new count box needs its row here and its call in Salvar, which applies counts still
  // pending.
  const std::pair<VyrLong*, std::pair<Grid*, void (LosaRDatos::*)()>> cuentas[] = {
      {Long1, {Spread1, &LosaRDatos::ColocarVertices}},
      {Long2, {Spread2, &LosaRDatos::ColocarVerticesNegativos}},
      {Long4, {Spread4, &LosaRDatos::ColocarColumnas}},
      {Long3, {Spread5, &LosaRDatos::ColocarPuntosAdicionales}}};
  for (const auto& [caja, destino] : cuentas) {
    const auto [rejilla, colocar] = destino;
    // Typing only notes that a count is pending. Resizing at each keystroke would pass through the
    // values in between: on the way from 8 to 12, a grid would be resized to 1 row first.
    connect(caja, &VyrLong::Change, this, [this] {
      if (!colocando_) cambioCantidad_ = true;
    });
    auto aplicar = [this, colocar] {
      // After Enter, moving the focus to the grid also makes the box lose it, which calls this a
      // second time. The flag is cleared after the first run, so the second does nothing.
      if (!cambioCantidad_) return;
      (this->*colocar)();
      cambioCantidad_ = false;
    };
    connect(caja, &VyrLong::LostFocus, this, aplicar);
    connect(caja, &VyrLong::KeyDown, this, [aplicar, rejilla](int16_t& tecla, int16_t&) {
      if (tecla != 13) return;
      aplicar();
      rejilla->setFocus();
    });
  }
  for (Grid* g : {Spread1, Spread3, Spread4, Spread5})
    connect(g, &Grid::celdaCambiada, this, [this] {
      edicionEnRejilla_ = true;
      Marcar();
    });
  // The counts in Spread2 decide how many rows Spread3 has, so a changed count rebuilds Spread3 at
  // once. Changes made while colocando_ is up are left alone, since the code that raised the flag
  // refreshes by itself.
  connect(Spread2, &Grid::celdaCambiada, this, [this] {
    edicionEnRejilla_ = true;
    if (!colocando_) RefresqueVerticesNegativos();
  });
  connect(Spread3, &Grid::celdaAbandonada, this, [this](int columna, int, int nuevaColumna, int nuevaFila) {
    // The vertex numbers are the dialog's own: the cursor skips to X.
    if (nuevaColumna == 1 && columna != 1 && nuevaFila >= 1) Spread3->fijarCeldaActiva(2, nuevaFila);
  });
  // The argument is the column of Spread4 to negate: 3 is P, 4 is Mx and 5 is My.
  connect(QzButton3, &VyrButton::Click, this, [this] { CambiarSigno(3); });
  connect(QzButton4, &VyrButton::Click, this, [this] { CambiarSigno(4); });
  connect(QzButton5, &VyrButton::Click, this, [this] { CambiarSigno(5); });
  // The focus moves only off a button that the move disables.
  connect(Button1, &VyrButton::Click, this, [this] {
    const int desde = Tab1->ActiveTab();
    IrAPestana(desde - 1);
    if (desde == 2) Button2->setFocus();
  });
  connect(Button2, &VyrButton::Click, this, [this] {
    const int desde = Tab1->ActiveTab();
    IrAPestana(desde + 1);
    if (desde == 3) Button1->setFocus();
  });
  // IrAPestana sets the same two states; this covers a change of tab that does not come from the
  // two buttons.
  connect(Tab1, &VyrTab::TabChanged, this, [this](int tab) {
    Button1->setEnabled(tab > 1);
    Button2->setEnabled(tab < 4);
  });
  connect(QzButton2, &VyrButton::Click, this, [this] { Salvar(); });
  connect(QzButton1, &VyrButton::Click, this, &LosaRDatos::reject);
}

// Handlers call this instead of setting the flag themselves, so that cells written by the code
// while colocando_ is up do not count as the user's changes.
void LosaRDatos::Marcar() {
  if (!colocando_) datosModificados_ = true;
}

void LosaRDatos::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  ColocarFormulario();
}

// Works from the bottom up: the button panels go against the lower edge, the frames fill what is
// left above them, and the grids take the part of each frame below its boxes. It runs again at
// each resize, so no result may depend on the previous pass. The placement is done with tab 1
// active, and the user's tab is put back at the end.
void LosaRDatos::ColocarFormulario() {
  if (cargandoFormulario_) return;
  const int tab = Tab1->ActiveTab();
  Tab1->setGeometry(0, 0, width(), height());
  Tab1->SetActiveTab(1);
  // In the tab control's pixels, as the form counts its twips.
  const int panelArriba = Tab1->height() - Panel1->height() - PixelesDeTwips(60);
  Panel1->move(PixelesDeTwips(kMargenTwips), panelArriba);
  Panel2->move(Tab1->width() - Panel2->width() - PixelesDeTwips(kMargenTwips), panelArriba);
  // The frames are children of the pages while the measures are in the tab control's coordinates,
  // hence the subtraction of the page's position below. Page 1's position serves for the four
  // frames.
  const QWidget* pagina = Tab1->Pagina(1);
  const int marcoArriba = pagina->y() + PixelesDeTwips(kMargenTwips);
  const int altoMarco = panelArriba - marcoArriba - PixelesDeTwips(90);
  for (VyrFrame* m : marcos_)
    m->setGeometry(PixelesDeTwips(kMargenTwips) - pagina->x(), marcoArriba - pagina->y(),
                   Tab1->width() - 2 * PixelesDeTwips(kMargenTwips), altoMarco);
  // Spread1 stands under the general data, the other grids at its top and height; each frame's
  // boxes fill the room above its grid.
  constexpr int kSobreRejilla = 6;
  auto* g1 = static_cast<QGridLayout*>(marcos_[0]->layout());
  // The layout's size hint includes the bottom margin that the previous pass set to make room for
  // the grid, so that margin is taken off. With boxes 200 pixels high and an earlier margin of
  // 300, the hint is 500 and the result 200 again; without the subtraction the grids would move
  // down at each resize.
  const int arriba = marcos_[0]->contentsMargins().top() + g1->sizeHint().height() - g1->contentsMargins().bottom() +
                     kSobreRejilla;
  // What remains of the frame, less 240 twips at the bottom, but not below the grid's minimum
  // height when the window is low.
  const int alto = std::max(Spread1->minimumSizeHint().height(), altoMarco - arriba - PixelesDeTwips(240));
  for (VyrFrame* m : marcos_) {
    QMargins margenes = m->layout()->contentsMargins();
    // This margin confines the boxes to the room above the grid. With a frame of 600, its own
    // bottom margin of 5 and the grid at 250, it is 600 - 5 - 250 + 6 = 351, so the boxes end at
    // 595 - 351 = 244, 6 pixels above the grid. It is held at 0 when the frame is too low.
    margenes.setBottom(std::max(0, altoMarco - m->contentsMargins().bottom() - arriba + kSobreRejilla));
    m->layout()->setContentsMargins(margenes);
  }
  const int x = PixelesDeTwips(kRejillaXTwips);
  Spread1->setGeometry(x, arriba, Spread1->width(), alto);
  Spread2->setGeometry(x, arriba, Spread2->width(), alto);
  Spread3->setGeometry(x + Spread2->width() + x, arriba, Spread3->width(), alto);
  Spread4->setGeometry(x, arriba, Spread4->width(), alto);
  Spread5->setGeometry(x, arriba, Spread5->width(), alto);
  Tab1->SetActiveTab(tab);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Sets the columns, headings and formats, and leaves the grids without rows; ColoquePantalla adds
// those. Spread2 stays out of the first loop because it has a single heading, broken over two
// lines, instead of three heading rows.
void LosaRDatos::ConfigurarSpread() {
  for (Grid* g : {Spread1, Spread3, Spread4, Spread5}) {
    g->fijarFilasEncabezado(3);
    g->fijarAltoEncabezado(1, 18);
    g->fijarAltoEncabezado(2, 16);
    g->fijarAltoEncabezado(3, 16);
    g->fijarTexto(0, 0, QStringLiteral("No"));
  }
  Spread1->fijarColumnas(2);
  EncabezadoCoordenadas(Spread1, 1);
  Spread1->fijarAnchoColumna(0, 4.5);
  Spread1->fijarAnchoColumna(1, 10);
  Spread1->fijarAnchoColumna(2, 10);
  FormatoCeldaNumerica(*Spread1, 1, 2, 2, 1, 2, false, true, false);

  Spread2->fijarColumnas(1);
  Spread2->fijarTexto(0, 0, QStringLiteral("No"));
  Spread2->fijarTextoEncabezado(1, 1, QStringLiteral("Número\nde Vértices"));
  Spread2->fijarAltoEncabezado(1, 25);
  Spread2->fijarAnchoColumna(0, 4.87);
  Spread2->fijarAnchoColumna(1, 10);
  FormatoCeldaNumerica(*Spread2, 1, 1, 0, 2, 2, false, false, false);

  Spread3->fijarColumnas(3);
  Spread3->fijarTexto(0, 0, QStringLiteral("Area\nNo"));
  Spread3->fijarTextoEncabezado(1, 1, QStringLiteral("Vertice"));
  Spread3->unirEncabezado(1, 1, 3, 1);
  EncabezadoCoordenadas(Spread3, 2);
  Spread3->fijarAnchoColumna(0, 4.87);
  Spread3->fijarAnchoColumna(1, 8);
  Spread3->fijarAnchoColumna(2, 10);
  Spread3->fijarAnchoColumna(3, 10);
  FormatoCeldaNumerica(*Spread3, 1, 1, 0, 2, 2, false, false, false);
  FormatoCeldaNumerica(*Spread3, 2, 3, 2, 1, 2, false, true, false);
  // The dialog numbers the vertices itself: column 1 is locked, shaded and framed.
  Spread3->fijarBloqueada(Bloque::Columnas(1, 1), true);
  Spread3->fijarColorFondo(Bloque::Columnas(1, 1), QColor(255, 244, 214));
  Spread3->fijarBorde(Bloque::Columnas(1, 1), lado::Contorno, QColor(132, 163, 193), EstiloBorde::Solido);

  // The column order X, Y, P, Mx, My, Ax, Ay is repeated by position in ColoquePantalla, Salvar,
  // ColocarColumnas and CambiarSigno. Moving a column here means changing those four too.
  Spread4->fijarColumnas(7);
  EncabezadoCoordenadas(Spread4, 1);
  Spread4->fijarTextoEncabezado(1, 3, QStringLiteral("Cargas de Servicio"));
  Spread4->unirEncabezado(1, 3, 1, 3);
  Spread4->fijarTextoEncabezado(1, 6, QStringLiteral("Columnas"));
  Spread4->unirEncabezado(1, 6, 1, 2);
  const char* const nombres[] = {"P", "Mx", "My", "Ax", "Ay"};
  const char* const unidades[] = {"(tf)", "(tf-m)", "(tf-m)", "(m)", "(m)"};
  for (int c = 3; c <= 7; ++c) {
    Spread4->fijarTextoEncabezado(2, c, QLatin1String(nombres[c - 3]));
    Spread4->fijarTextoEncabezado(3, c, QLatin1String(unidades[c - 3]));
  }
  // Index 0 is the row-number column, so there are eight widths for seven data columns.
  const double anchos[] = {4.25, 10, 10, 11, 11, 11, 9, 9};
  for (int c = 0; c <= 7; ++c) Spread4->fijarAnchoColumna(c, anchos[c]);
  FormatoCeldaNumerica(*Spread4, 1, 2, 2, 1, 2, false, true, false);
  FormatoCeldaNumerica(*Spread4, 3, 5, 3, 1, 2, false, true, false);
  FormatoCeldaNumerica(*Spread4, 6, 7, 2, 2, 2, false, false, false);

  Spread5->fijarColumnas(2);
  EncabezadoCoordenadas(Spread5, 1);
  Spread5->fijarAnchoColumna(0, 4.5);
  Spread5->fijarAnchoColumna(1, 10);
  Spread5->fijarAnchoColumna(2, 10);
  FormatoCeldaNumerica(*Spread5, 1, 2, 2, 1, 2, false, true, false);

  for (Grid* g : {Spread1, Spread2, Spread3, Spread4, Spread5}) {
    g->fijarAltoFila(-1, 20);
    g->fijarFilas(0);
    g->fijarSeleccionBloques(false);
    g->fijarModo(g == Spread1 ? ModoOperacion::SoloLectura : ModoOperacion::SeleccionSencilla);
    // A grid is edited while the focus is in it; out of it the grid shows its active row
    // selected, or only reads when it has no row; the outline's grid only reads.
    g->fijarModoSinFoco(g == Spread1 ? ModoOperacion::SoloLectura : ModoOperacion::SeleccionSencilla);
  }
}

// Copies the record into the widgets and sizes the grids directly, without going through the count
// boxes' handlers. Rows are set before cells are written, and grid rows count from 1 while the
// record's vectors count from 0.
void LosaRDatos::ColoquePantalla() {
  const DatosLosaRT& l = DatosLosaR;
  Option1->SetValue(!l.OpcionViga);
  Option2->SetValue(l.OpcionViga);
  // Fifteen significant digits keep what was entered without showing binary noise: 0.3 appears as
  // 0.3. The default of six would shorten 1.234567 to 1.23457, and saving would then store the
  // shorter value.
  Double1->SetValue(QString::number(l.H, 'g', 15));
  Double2->SetValue(QString::number(l.FS, 'g', 15));
  Check1->SetValue(l.PPL);
  if (l.PPL) Check1->SetBackColor(kFondoCheckMarcadoLosaR);  // ticked as the box's click paints it
  Text2->SetText(l.Titulo);
  Long1->SetValue(QString::number(l.NumeroVertices()));
  Spread1->fijarFilas(l.NumeroVertices());
  for (int i = 0; i < l.NumeroVertices(); ++i) {
    Spread1->fijarNumero(1, i + 1, l.VerticesP[i].x);
    Spread1->fijarNumero(2, i + 1, l.VerticesP[i].Y);
  }
  Long2->SetValue(QString::number(l.NumeroAreasNegativas()));
  Spread2->fijarFilas(l.NumeroAreasNegativas());
  // The holes are laid one after another in a single grid, so their vertices are added up first to
  // size it. Holes of 4 and 3 vertices take 7 rows, and the second hole starts at row 5.
  int total = 0;
  for (int k = 0; k < l.NumeroAreasNegativas(); ++k) {
    Spread2->fijarNumero(1, k + 1, double(l.VerticesN[k].size()));
    total += int(l.VerticesN[k].size());
  }
  Spread3->fijarFilas(total);
  int r = 1;
  for (const auto& hueco : l.VerticesN)
    for (const auto& v : hueco) {
      Spread3->fijarNumero(2, r, v.x);
      Spread3->fijarNumero(3, r, v.Y);
      ++r;
    }
  // Comes after both grids are filled: it derives verticesPorArea_ from Spread2 and numbers the
  // rows of Spread3. The coordinates just written survive, since only rows with a blank X take the
  // defaults.
  RefresqueVerticesNegativos();
  Long4->SetValue(QString::number(l.NumeroColumnas()));
  Spread4->fijarFilas(l.NumeroColumnas());
  for (int i = 0; i < l.NumeroColumnas(); ++i) {
    const auto& c = l.Columnas[i];
    const double v[] = {c.x, c.Y, c.P, c.MX, c.MY, c.AX, c.AY};
    for (int k = 0; k < 7; ++k) Spread4->fijarNumero(k + 1, i + 1, v[k]);
  }
  Long3->SetValue(QString::number(l.NumeroAdicionales()));
  Spread5->fijarFilas(l.NumeroAdicionales());
  for (int i = 0; i < l.NumeroAdicionales(); ++i) {
    Spread5->fijarNumero(1, i + 1, l.Adicionales[i].x);
    Spread5->fijarNumero(2, i + 1, l.Adicionales[i].Y);
  }
  for (Grid* g : {Spread2, Spread3, Spread4, Spread5}) g->mostrarSinFoco();
}

namespace {

// The grid gets `n` rows; a row whose first cell is blank takes `defecto` in its columns.
void RedimensionarRejillaLosaR(Grid* g, int n, int primera, const std::vector<double>& defecto) {
  g->fijarFilas(n);
  for (int f = 1; f <= n; ++f) {
    // Rows that already hold data are kept. When the columns go from 2 to 4, rows 1 and 2 stay as
    // they are and rows 3 and 4 receive the default values.
    if (!g->texto(primera, f).trimmed().isEmpty()) continue;
    for (size_t c = 0; c < defecto.size(); ++c) g->fijarNumero(primera + int(c), f, defecto[c]);
  }
  g->mostrarSinFoco();  // resized from its count box, the focus may be elsewhere
}

}  // namespace

void LosaRDatos::ColocarVertices() {
  RedimensionarRejillaLosaR(Spread1, CuentaLosaR(NumeroCaja(Long1)), 1, {0, 0});
  Marcar();
}

void LosaRDatos::ColocarVerticesNegativos() {
  // A new hole starts with 0 vertices and so adds no row to Spread3 until its count is typed. The
  // resize has to come before the refresh, which reads the rows of Spread2.
  RedimensionarRejillaLosaR(Spread2, CuentaLosaR(NumeroCaja(Long2)), 1, {0});
  RefresqueVerticesNegativos();
  Marcar();
}

void LosaRDatos::ColocarColumnas() {
  // A new column starts at the origin without loads, with sides of 0.4 m by 0.4 m.
  RedimensionarRejillaLosaR(Spread4, CuentaLosaR(NumeroCaja(Long4)), 1, {0, 0, 0, 0, 0, 0.4, 0.4});
  Marcar();
}

void LosaRDatos::ColocarPuntosAdicionales() {
  RedimensionarRejillaLosaR(Spread5, CuentaLosaR(NumeroCaja(Long3)), 1, {0, 0});
  Marcar();
}

// Rebuilds what depends on the counts in Spread2: verticesPorArea_, the number of rows in Spread3,
// and each row's hole number, vertex number and shading. Salvar relies on verticesPorArea_ to cut
// the single list of coordinates back into holes.
void LosaRDatos::RefresqueVerticesNegativos() {
  verticesPorArea_.clear();
  int total = 0;
  for (int i = 1; i <= Spread2->filas(); ++i) {
    // A blank or out-of-range count becomes 0 but still gets its entry, so that entry k always
    // stands for row k + 1 of Spread2.
    verticesPorArea_.push_back(CuentaLosaR(CeldaLosaR(Spread2, 1, i)));
    total += verticesPorArea_.back();
  }
  // The method runs both inside the initial fill and from the user's edits, so it restores the
  // earlier value; setting false would end the fill's protection early.
  const bool antes = colocando_;
  colocando_ = true;
  // The blank test looks at column 2, the X, because column 1 is written by the loop below and is
  // no sign of typed data.
  RedimensionarRejillaLosaR(Spread3, total, 2, {0, 0});
  int r = 1;
  for (size_t k = 0; k < verticesPorArea_.size(); ++k)
    for (int j = 1; j <= verticesPorArea_[k]; ++j, ++r) {
      // Neighbouring holes alternate between two shades, and the hole number appears only on its
      // first row, while the vertex number restarts at 1. Counts of 4 and 3 give vertices 1 to 4
      // under hole 1 and 1 to 3 under hole 2.
      Spread3->fijarColorFondo(Bloque::Celda(1, r), k % 2 == 0 ? QColor(255, 255, 215) : QColor(255, 215, 215));
      Spread3->fijarTexto(0, r, j == 1 ? QString::number(k + 1) : QString());
      Spread3->fijarNumero(1, r, j);
    }
  // Rows come to a sheet with no active cell (a new mat, the holes rebuilt from none): it starts at
  // its first coordinate, since the vertex numbers are not typed.
  if (Spread3->filas() > 0 && !Spread3->currentIndex().isValid()) {
    Spread3->fijarCeldaActiva(2, 1);
    Spread3->mostrarSinFoco();
  }
  colocando_ = antes;
}

// `columna` must be 3, 4 or 5, since it also picks the question through columna - 3. The No button
// is the default, and a second pass with Yes brings the original signs back.
void LosaRDatos::CambiarSigno(int columna) {
  struct Pregunta {
    const char* mensaje;
    const char* encabezado;
  };
  static const Pregunta preguntas[] = {
      {"¿Multiplicar las Cargas Axiales por (-1)?", "Cargas Axiales..."},
      {"¿Multiplicar los Momentos alrededor de X por (-1)?", "Momentos Flexionantes..."},
      {"Multiplicar los Momentos alrededor de Y por (-1)?        \n", "Momentos Flexionantes..."}};
  const Pregunta& p = preguntas[columna - 3];
  if (MostrarMensaje(QString::fromUtf8(p.mensaje), QString::fromUtf8(p.encabezado), kCaptionLosaR, Botones::SiNo,
                     Predeterminado::Boton2, Icono::Pregunta) == 1) {
    for (int f = 1; f <= Spread4->filas(); ++f) Spread4->fijarNumero(columna, f, -CeldaLosaR(Spread4, columna, f));
    Marcar();
  }
  Spread4->setFocus();
}

void LosaRDatos::IrAPestana(int tab) {
  if (tab < 1 || tab > 4) return;
  Tab1->SetActiveTab(tab);
  Button1->setEnabled(tab > 1);
  Button2->setEnabled(tab < 4);
}

// Four fifths of the height of the dialog's screen, cut to whole pixels: 1080 gives 864. Without a
// screen it falls back to 560.
int LosaRDatos::AltoInicial() const {
  const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
  return pantalla ? static_cast<int>(pantalla->geometry().height() * 0.8) : 560;
}

// Checks the general data and stops at the first failure. Its fields are all on tab 1, which is
// brought forward before the message so that the field to correct can be seen and take the focus.
bool LosaRDatos::Revisar() {
  auto falla = [&](const char* mensaje, QWidget* foco) {
    Tab1->SetActiveTab(1);
    MostrarMensaje(QString::fromUtf8(mensaje), kEncabezadoLosaR, kCaptionLosaR, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    foco->setFocus();
    return false;
  };
  if (NumeroCaja(Double1) == 0) return falla("¡Debe entrar la altura H de la Losa!", Double1);
  if (NumeroCaja(Double2) == 0) return falla("¡Debe entrar el Factor de Mayoración FS!", Double2);
  // Fewer than three vertices enclose no area. The box is read and not the grid; the two agree
  // because Salvar applies pending counts before calling this.
  if (CuentaLosaR(NumeroCaja(Long1)) < 3) return falla("¡El número de Vértices de la Losa no puede ser menor que 3!", Long1);
  if (Text2->Text().trimmed().isEmpty()) return falla("Debe entrar el Título de la Losa Rígida...", Text2);
  return true;
}

bool LosaRDatos::Salvar() {
  // A count typed but not yet applied reaches its grid first.
  if (cambioCantidad_) {
    // One flag serves the four boxes and does not tell which one changed, so all four are applied.
    // For a box that did not change, the grid is resized to the number of rows it already has.
    ColocarVertices();
    ColocarVerticesNegativos();
    ColocarColumnas();
    ColocarPuntosAdicionales();
    cambioCantidad_ = false;
  }
  if (!Revisar()) return false;
  // Starting from a copy keeps the fields that have no box here, and leaves DatosLosaR intact if
  // the write fails.
  DatosLosaRT l = DatosLosaR;
  // Option1 means that punching is verified, the opposite of a mat with beams; ColoquePantalla
  // makes the same inversion when loading.
  l.OpcionViga = !Option1->Value();
  l.H = NumeroCaja(Double1);
  l.FS = NumeroCaja(Double2);
  l.PPL = Check1->Value();
  l.Titulo = Text2->Text().trimmed();
  l.VerticesP.clear();
  for (int i = 1; i <= Spread1->filas(); ++i) l.VerticesP.push_back({CeldaLosaR(Spread1, 1, i), CeldaLosaR(Spread1, 2, i)});
  l.VerticesN.clear();
  int r = 1;
  // `r` runs on across the holes and is not reset: with counts 4 and 3, the first hole takes rows
  // 1 to 4 and the second rows 5 to 7. The row limit keeps the reading inside the grid.
  for (int n : verticesPorArea_) {
    std::vector<PuntoLosaR> hueco;
    for (int j = 0; j < n && r <= Spread3->filas(); ++j, ++r) hueco.push_back({CeldaLosaR(Spread3, 2, r), CeldaLosaR(Spread3, 3, r)});
    l.VerticesN.push_back(std::move(hueco));
  }
  l.Columnas.clear();
  for (int i = 1; i <= Spread4->filas(); ++i) {
    ColumnaLosaR c;
    c.x = CeldaLosaR(Spread4, 1, i);
    c.Y = CeldaLosaR(Spread4, 2, i);
    c.P = CeldaLosaR(Spread4, 3, i);
    c.MX = CeldaLosaR(Spread4, 4, i);
    c.MY = CeldaLosaR(Spread4, 5, i);
    c.AX = CeldaLosaR(Spread4, 6, i);
    c.AY = CeldaLosaR(Spread4, 7, i);
    l.Columnas.push_back(c);
  }
  l.Adicionales.clear();
  for (int i = 1; i <= Spread5->filas(); ++i) l.Adicionales.push_back({CeldaLosaR(Spread5, 1, i), CeldaLosaR(Spread5, 2, i)});
  // The results copied with the record belong to the old data, so they must not pass for an
  // analysis of the new.
  l.Analizada = false;
  QString error;
  // The mat is stored under the Nombre of the list's current row, which the dialog does not
  // change. On failure the method returns before touching the list or the record in memory, so the
  // user can try again.
  if (!SalvarLosaR(ConexionProyecto, RecordsetLista.texto(QStringLiteral("Nombre")), l, &error)) {
    MostrarMensaje(QStringLiteral("¡No se pudo salvar la losa!\n") + error, kEncabezadoLosaR, kCaptionLosaR,
                   Botones::Aceptar, Predeterminado::Boton1, Icono::Error);
    return false;
  }
  // The list row carries the title and options just written.
  Registros& rs = RecordsetLista;
  // The chain stops at the first field that is refused, and the pending edit of the row is then
  // dropped whole instead of being half written. Booleans go as -1 for true and 0 for false.
  if (rs.fijar(QStringLiteral("Titulo"), l.Titulo) && rs.fijar(QStringLiteral("H"), l.H) &&
      rs.fijar(QStringLiteral("OpcionViga"), l.OpcionViga ? -1 : 0) && rs.fijar(QStringLiteral("PPL"), l.PPL ? -1 : 0) &&
      rs.fijar(QStringLiteral("FS"), l.FS))
    rs.actualizar();
  else
    rs.cancelarActualizacion();
  // The move comes last because the list row above still reads from `l`.
  DatosLosaR = std::move(l);
  datosModificados_ = false;
  // Saving does not close the dialog. Once set, this stays true even if later edits are abandoned,
  // so the window that opened the dialog still learns that the stored mat changed.
  guardado_ = true;
  return true;
}

// After an edit in a grid, the first Escape is used up here, so leaving a cell does not close the
// dialog. The next one reaches QDialog, which turns Escape into reject().
void LosaRDatos::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && edicionEnRejilla_) {
    edicionEnRejilla_ = false;
    return;
  }
  QDialog::keyPressEvent(e);
}

// The return button and Escape both end here. Answer 1 saves and closes only if Salvar succeeds, 2
// goes back to the dialog, and any other answer closes without saving. Cancel is the default
// button, so a hasty Enter loses nothing.
void LosaRDatos::reject() {
  if (datosModificados_) {
    const int16_t r = MostrarMensaje(RecordsetLista.texto(QStringLiteral("Nombre")) + QLatin1Char('\n') +
                                         DatosLosaR.Titulo + QStringLiteral("\n¿Desea Salvar las Modificaciones?"),
                                     QStringLiteral("Losa Rígida de Fundación..."), kCaptionLosaR,
                                     Botones::SiNoCancelar, Predeterminado::Boton3, Icono::Advertencia);
    if (r == 2) return;
    if (r == 1 && !Salvar()) return;
  }
  QDialog::reject();
}

}  // namespace cimbra
