/*
 * Edits one strip in a dialog that serves three kinds: the rigid modes 0 and 1 and the strip on
 * elastic soil. Data comes in from the global DatosFranja through ColoquePantalla, lives in the
 * boxes and three grids while the user edits, and goes back to DatosFranja and the project tables
 * only in Salvar, once its checks have passed. The flag colocando_ separates the program's own
 * writes from the user's, so that only the latter raise modificado_, which Preguntar consults. A
 * new span count is first just noted in tramosCambiados_, and AplicarTramos later resizes the
 * grids to it.
 */
#include "strips/ui/FranjaDatos.h"

#include "strips/ui/CajasFranja.h"
#include "strips/ui/DialogosBalasto.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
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
#include "strips/engine/TablasFranja.h"

namespace cimbra {

namespace {

const QString kCaptionFranja = QStringLiteral("Cimbra 2024");
const QString kTituloFranja = QStringLiteral("Franja Rígida...");
const QColor kColorEje(255, 244, 214);

// Fifteen significant digits give back a decimal as it was entered: 0.4 shows as 0.4, without the
// binary remainder that more digits would reveal.
QString Texto(double v) { return QString::number(v, 'g', 15); }

}  // namespace

// DatosFranja must already hold the strip to be edited. The widgets are built first, then loaded,
// and only then connected, so loading cannot reach the handlers that mark the dialog as modified.
// Some widgets exist in one mode only, and later code has to test the mode or the pointer before
// using them.
FranjaDatos::FranjaDatos(uint8_t modo, QWidget* padre) : DialogoDatosElemento(padre), modo_(modo) {
  const bool elastica = modo == TipoFranjaElastica;
  // The object name is more than a label: Balasto::CajaOrigen searches for the elastic dialog as
  // FranjaEDatos.
  FijarDialogoFijo(this,
                   elastica   ? QStringLiteral("FranjaEDatos")
                   : modo == 1 ? QStringLiteral("FranjaDatos1")
                               : QStringLiteral("FranjaDatos"),
                   elastica ? QStringLiteral("DATOS GENERALES DE LA FRANJA ELÁSTICA")
                            : QStringLiteral("DATOS GENERALES DE LA FRANJA RÍGIDA"));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(elastica    ? QStringLiteral("Datos Generales de la Franja Elástica (Sobre Resortes)")
                             : modo == 1 ? QStringLiteral("Datos Generales de la Franja Rígida")
                                         : QStringLiteral("Datos Generales de la Franja Rígida Corrida"),
                             this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  raiz->addWidget(marco);
  // The frame holds everything, the buttons at its foot.
  auto* pie = new QVBoxLayout(marco);
  auto* capa = new QHBoxLayout;
  pie->addLayout(capa);
  auto* izquierda = new QVBoxLayout;
  capa->addLayout(izquierda);

  // Spans, load factor and title.
  // The elastic strip's frame holds the load factor alone; its spans and title stand in the main frame.
  auto* general = new VyrFrame(elastica    ? QStringLiteral("Mayoración de las Cargas")
                               : modo == 1 ? QStringLiteral("Factor de Mayoración de las Cargas y Título de la Franja")
                                           : QStringLiteral("Factor de Mayoración de las Cargas y Título de la Franja Rígida"),
                               marco);
  general->setObjectName(QStringLiteral("QzFrame6"));
  auto* gg = new QGridLayout(general);
  // In the rigid modes gt and gg are the same grid, with the factor placed to the right of the
  // spans. In the elastic strip they are two grids with different parents, so each box must be
  // created on the widget whose layout receives it.
  QWidget* deTramos = elastica ? static_cast<QWidget*>(marco) : general;
  auto* gt = elastica ? new QGridLayout : gg;
  Long1 = CajaTramosFranja(deTramos);
  // Object names and members do not run in parallel. The load factor is named Double5, Double6 or
  // Double7 according to the mode, while the members Double5 and Double6 are the edge stresses of
  // mode 1. A search by name therefore has to take the mode into account.
  DoubleFS = CajaRealFranja(general, modo == 1 ? "Double7" : elastica ? "Double5" : "Double6", 2);
  FilaCajaFranja(gt, 0, 0, modo == 1 ? QStringLiteral("Tramos N =") : QStringLiteral("Número de Tramos N ="), Long1);
  FilaCajaFranja(gg, 0, elastica ? 0 : 2,
       modo == 1   ? QStringLiteral("Factor Mayoración FS =")
       : elastica ? QStringLiteral("F. Mayoración FS =")
                  : QStringLiteral("Factor de Mayoración FS ="),
       DoubleFS);
  Text1 = TextoDialogo(deTramos, QStringLiteral("Text1"), 70);
  gt->addWidget(new QLabel(QStringLiteral("Título:"), deTramos), 1, 0, Qt::AlignVCenter | Qt::AlignRight);
  gt->addWidget(Text1, 1, 1, 1, 3);
  if (elastica) {
    gg->setRowStretch(1, 1);
    izquierda->addLayout(gt);
  } else {
    izquierda->addWidget(general);
  }

  auto* opciones = new QHBoxLayout;
  auto* analisis = new VyrFrame(modo == 1 ? QStringLiteral("Análisis de la Franja") : QStringLiteral("Tipo de Análisis de la Franja"),
                                marco);
  analisis->setObjectName(QStringLiteral("QzFrame3"));
  auto* ga = new QGridLayout(analisis);
  // The elastic dialog's four frames stand in one row within its 15255 twips: its options take
  // their own width.
  const int anchoOpcion = elastica ? 0 : 200;
  Option1 = OpcionDialogo(analisis, QStringLiteral("Option1"), QStringLiteral("Columnas Sobre Losa"), anchoOpcion);
  Option2 = OpcionDialogo(analisis, QStringLiteral("Option2"), QStringLiteral("Columnas Sobre Viga:"), anchoOpcion);
  Double1 = CajaRealFranja(analisis, "Double1", 2);
  Double2 = CajaRealFranja(analisis, "Double2", 2);
  ga->addWidget(Option1, 0, 0, 1, 2);
  ga->addWidget(Option2, 1, 0, 1, 2);
  FilaCajaFranja(ga, 2, 0, modo == 1 ? QStringLiteral("Bv (m) =") : QStringLiteral("Bv ( m ) ="), Double1);
  FilaCajaFranja(ga, 3, 0, modo == 1 ? QStringLiteral("Hv (m) =") : QStringLiteral("Hv ( m ) ="), Double2);
  opciones->addWidget(analisis);

  auto* base = new VyrFrame(modo != 0 ? QStringLiteral("Dimensiones de la Losa") : QStringLiteral("Dimensiones de la Base (Losa)"),
                            marco);
  base->setObjectName(QStringLiteral("QzFrame4"));
  auto* gb = new QGridLayout(base);
  Double3 = CajaRealFranja(base, "Double3", 2);
  Double4 = CajaRealFranja(base, "Double4", 2);
  int r = 0;
  // Only mode 0 lets the program size the slab, so Option3 and Option4 exist only there; in the
  // other modes B and H are always the user's.
  if (modo == 0) {
    Option3 = OpcionDialogo(base, QStringLiteral("Option3"), QStringLiteral("Calcular Automáticamente"), 200);
    Option4 = OpcionDialogo(base, QStringLiteral("Option4"), QStringLiteral("Fijar Dimensiones:"), 200);
    gb->addWidget(Option3, r++, 0, 1, 2);
    gb->addWidget(Option4, r++, 0, 1, 2);
  }
  FilaCajaFranja(gb, r++, 0,
       modo == 1 ? QStringLiteral("B (m) =") : elastica ? QStringLiteral("Ancho B ( m ) =") : QStringLiteral("B ( m ) ="),
       Double3);
  FilaCajaFranja(gb, r++, 0,
       modo == 1 ? QStringLiteral("H (m) =") : elastica ? QStringLiteral("Altura H ( m ) =") : QStringLiteral("H ( m ) ="),
       Double4);
  gb->setRowStretch(r, 1);
  opciones->addWidget(base);
  if (modo == 1) {
    auto* esfuerzos = new VyrFrame(QStringLiteral("Esfuerzos Actuantes (Bordes)"), marco);
    esfuerzos->setObjectName(QStringLiteral("QzFrame5"));
    auto* ge = new QGridLayout(esfuerzos);
    Double5 = CajaRealFranja(esfuerzos, "Double5", 3);
    Double6 = CajaRealFranja(esfuerzos, "Double6", 3);
    FilaCajaFranja(ge, 0, 0, QStringLiteral("Qact1 (kgf/cm2) ="), Double5);
    FilaCajaFranja(ge, 1, 0, QStringLiteral("Qact2 (kgf/cm2) ="), Double6);
    ge->setRowStretch(2, 1);
    opciones->addWidget(esfuerzos);
  }
  if (elastica) {
    auto* balasto = new VyrFrame(QStringLiteral("Módulo de Balasto (Modulus of sub-grade reaction)"), marco);
    balasto->setObjectName(QStringLiteral("QzFrame5"));
    auto* gk = new QGridLayout(balasto);
    Long2 = new VyrLong(balasto);
    // Balasto finds this box by the name Long2, so the name must agree with the entry for
    // FranjaEDatos in CajaOrigen.
    Long2->setObjectName(QStringLiteral("Long2"));
    Long2->SetMinValue(0);
    Long2->SetMaxValue(1000000000);
    Long2->setFixedSize(90, 24);
    DoubleIntervalo = CajaRealFranja(balasto, "Double6", 2);
    VyrButton1 = BotonDialogo(balasto, QStringLiteral("VyrButton1"), QStringLiteral("1.-Módulo Winkler"),
                              QStringLiteral("Valores del módulo de balasto por Winkler. "));
    QzButton6 = BotonDialogo(balasto, QStringLiteral("QzButton6"), QStringLiteral("2.-Módulo Balasto"),
                             QStringLiteral("Valores del módulo de balasto (tabla). "));
    for (VyrButton* b : {VyrButton1, QzButton6}) b->setProperty("Tag", QStringLiteral("Módulo de Balasto"));
    auto* botonesBalasto = new QHBoxLayout;
    botonesBalasto->addWidget(VyrButton1);
    botonesBalasto->addWidget(QzButton6);
    gk->addLayout(botonesBalasto, 0, 0, 1, 2);
    FilaCajaFranja(gk, 1, 0, QStringLiteral("Ks ( tf/m3 ) ="), Long2);
    FilaCajaFranja(gk, 2, 0, QStringLiteral("Intervalo entre Resortes (m) ="), DoubleIntervalo);
    gk->setRowStretch(3, 1);
    // The origin passed here must be that of this dialog, since Balasto uses it to decide which
    // box to read and write.
    ConectarBotonesBalasto(VyrButton1, QzButton6, Long2, BalastoDeFranjaEDatos);
    opciones->addWidget(balasto);
    opciones->addWidget(general);
  }
  izquierda->addLayout(opciones);

  // The grids: axes and spans side by side, the columns below.
  auto* rejillas = new QHBoxLayout;
  Spread1 = new Grid(marco);
  Spread1->setObjectName(QStringLiteral("Spread1"));
  Spread2 = new Grid(marco);
  Spread2->setObjectName(QStringLiteral("Spread2"));
  Spread3 = new Grid(marco);
  Spread3->setObjectName(QStringLiteral("Spread3"));
  rejillas->addWidget(Spread1);
  rejillas->addWidget(Spread2);
  // The two kinds of strip the analysis frame offers, beside the grids.
  QzPanel1 = modo == 1 ? PanelTiposFranja(marco, QStringLiteral("Analisis con Losa"), QStringLiteral("Análisis con Viga"),
                                          "QzLabel1", "QzLabel2")
                       : PanelTiposFranja(marco, QStringLiteral("Columnas sobre Losa"),
                                          QStringLiteral("Columnas sobre Viga"), "VyrLabel1", "VyrLabel2");
  rejillas->addWidget(QzPanel1, 0, Qt::AlignTop);
  izquierda->addLayout(rejillas, 1);
  izquierda->addWidget(Spread3, 1, Qt::AlignLeft);
  // The columns must be set up before the widths are fixed below, because each grid's width is
  // worked out from its columns.
  ConfigurarSpread();
  // Each grid as wide as its columns; the room left stays beside them.
  for (Grid* g : {Spread1, Spread2, Spread3}) g->setFixedWidth(g->anchoParaColumnas());
  Spread1->setMinimumHeight(150);
  Spread2->setMinimumHeight(150);
  // The columns of a strip of three spans, the usual one, show whole under their three header rows.
  Spread3->setMinimumHeight(std::max(170, 2 * Spread3->frameWidth() + Spread3->horizontalHeader()->sizeHint().height() +
                                              4 * Spread3->verticalHeader()->defaultSectionSize()));
  rejillas->addStretch(1);

  QzButton2 = BotonDialogo(marco, QStringLiteral("QzButton2"), QStringLiteral("Salvar"), QStringLiteral(" Salvar "));
  QzButton1 = BotonDialogo(marco, QStringLiteral("QzButton1"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "));
  FilaBotones(pie, {QzButton2, QzButton1});
  if (elastica) {
    // Narrower side margins than the layouts' own, so that the dialog's frames stand whole
    // within its 15255 twips.
    for (QLayout* l : {static_cast<QLayout*>(raiz), static_cast<QLayout*>(pie)}) {
      const QMargins m = l->contentsMargins();
      l->setContentsMargins(6, m.top(), 6, m.bottom());
    }
    FijarTamanoTwips(this, 15255, 10995);
  }

  // Load: the strip as DatosFranja holds it, with the defaults of a new strip.
  ConfigurarToolTips(this, Tip1);
  // This is a reference, so the defaults below go into DatosFranja at once, not just onto the
  // screen. Zero is read as a value not yet given: a strip without a load factor starts with 1.55,
  // and a mode 1 strip without edge stresses starts with the allowable pressure at both edges.
  DatosFranjaT& f = DatosFranja;
  if (f.BV == 0.0) f.BV = 0.4;
  if (f.HV == 0.0) f.HV = 1.0;
  if (f.FS == 0.0) f.FS = 1.55;
  if (elastica) {
    if (f.B == 0.0) f.B = 1.0;
    if (f.H == 0.0) f.H = 0.30;
  }
  if (modo == 1) {
    if (f.Qu1 == 0.0) f.Qu1 = DatosGeneralesDiseno.Qadm;
    if (f.Qu2 == 0.0) f.Qu2 = DatosGeneralesDiseno.Qadm;
  }
  // Fills the screen from the record completed above; the two flags are then cleared, so the
  // dialog starts out unmodified.
  ColoquePantalla();
  modificado_ = false;
  tramosCambiados_ = false;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();

  // Shared by the change handlers. Writes made while colocando_ is set come from the dialog itself
  // and do not count as edits.
  auto marcar = [this] {
    if (!colocando_) modificado_ = true;
  };
  // The list names the boxes of all the modes; those the current mode did not create are null and
  // are skipped.
  for (VyrDouble* d : {Double1, Double2, Double3, Double4, Double5, Double6, DoubleIntervalo})
    if (d) connect(d, &VyrDouble::Change, this, marcar);
  // In mode 1 a change of the load factor alone does not count as a modification, though Salvar
  // still copies the box into the record.
  if (modo != 1) connect(DoubleFS, &VyrDouble::Change, this, marcar);
  if (Long2) connect(Long2, &VyrLong::Change, this, marcar);
  connect(Text1, &VyrText::Change, this, marcar);
  // Typing only notes that the count changed. Resizing at each keystroke would be destructive:
  // going from 5 spans to 12 passes through 1, which would cut the grids down to a single span.
  connect(Long1, &VyrLong::Change, this, [this] {
    if (!colocando_) tramosCambiados_ = true;
  });
  connect(Long1, &VyrLong::LostFocus, this, [this] { AplicarTramos(); });
  // Enter applies the count and moves on to the axis names. Moving the focus may also raise
  // LostFocus, but the second AplicarTramos finds its flag cleared and returns.
  connect(Long1, &VyrLong::KeyDown, this, [this](int16_t& tecla, int16_t&) {
    if (tecla != 13) return;
    AplicarTramos();
    Spread1->setFocus();
  });
  // ElegirViga restores colocando_ before it returns, so marcar has to come after it as a separate
  // step for the click to count as an edit.
  connect(Option1, &VyrOption::Click, this, [this, marcar] {
    ElegirViga(false);
    marcar();
  });
  connect(Option2, &VyrOption::Click, this, [this, marcar] {
    ElegirViga(true);
    marcar();
  });
  if (Option3) {
    connect(Option3, &VyrOption::Click, this, [this, marcar] {
      ElegirBase(false);
      marcar();
    });
    connect(Option4, &VyrOption::Click, this, [this, marcar] {
      ElegirBase(true);
      marcar();
    });
  }
  // ColoqueEjes carries the new name to the other two grids with marking muted, so the edit is
  // marked explicitly afterwards.
  connect(Spread1, &Grid::celdaCambiada, this, [this, marcar] {
    ColoqueEjes();
    marcar();
  });
  connect(Spread2, &Grid::celdaCambiada, this, marcar);
  connect(Spread3, &Grid::celdaCambiada, this, marcar);
  edicionCelda_.Vigilar(this, {Spread1, Spread2, Spread3});
  connect(QzButton2, &VyrButton::Click, this, [this] { Salvar(); });
  connect(QzButton1, &VyrButton::Click, this, &FranjaDatos::reject);
}

// An Esc that the cell-edit watcher takes stops here. Passed on, it would reach the dialog's own
// key handling, where Qt treats Esc as a rejection of the whole dialog.
void FranjaDatos::keyPressEvent(QKeyEvent* e) {
  if (edicionCelda_.TomarEsc(e)) return;
  DialogoDatosElemento::keyPressEvent(e);
}

// Spread3 has two layouts. With loads its columns are axis, tick, P, M, Ax, Ay; in mode 1 the
// loads are left out and the dimensions move from columns 5 and 6 to 3 and 4. ColumnaAX must
// answer with the same first dimension column, as ColoqueDatos and Salvar find the dimensions
// through it.
void FranjaDatos::ConfigurarSpread() {
  ConfigurarEjesTramosFranja(Spread1, Spread2,
                             modo_ == 1 ? QStringLiteral("Nombre\ndel Eje") : QStringLiteral("Eje"), 16, 12);

  const bool cargas = modo_ != 1;
  Spread3->fijarColumnas(cargas ? 6 : 4);
  Spread3->fijarFilasEncabezado(3);
  Spread3->fijarTexto(0, 0, QStringLiteral("No"));
  Spread3->fijarTextoEncabezado(1, 1, QStringLiteral("Nombre\ndel Eje"));
  Spread3->unirEncabezado(1, 1, 3, 1);
  Spread3->fijarTextoEncabezado(1, 2, QStringLiteral("Columna"));
  Spread3->unirEncabezado(1, 2, 2, 1);
  Spread3->fijarTextoEncabezado(3, 2, QStringLiteral("Opción"));
  // Holds the first dimension column: 3 without loads, moved to 5 once P and M have taken columns
  // 3 and 4.
  int c = 3;
  if (cargas) {
    Spread3->fijarTextoEncabezado(1, 3, QStringLiteral("Cargas de Servicio"));
    Spread3->unirEncabezado(1, 3, 1, 2);
    Spread3->fijarTextoEncabezado(2, 3, QStringLiteral("P"));
    Spread3->fijarTextoEncabezado(3, 3, QStringLiteral("tf"));
    Spread3->fijarTextoEncabezado(2, 4, QStringLiteral("M"));
    Spread3->fijarTextoEncabezado(3, 4, QStringLiteral("tf-m"));
    FormatoNumero p;
    p.decimales = 3;
    p.minimo = 0;
    Spread3->fijarFormatoNumero(Bloque::Columnas(3, 3), p);
    // Unlike the load P, the moment is given no minimum here, so the format does not ask for a
    // value of zero or more.
    FormatoNumero m;
    m.decimales = 3;
    Spread3->fijarFormatoNumero(Bloque::Columnas(4, 4), m);
    c = 5;
  }
  Spread3->fijarTextoEncabezado(1, c, QStringLiteral("Dimensiones"));
  Spread3->unirEncabezado(1, c, 1, 2);
  Spread3->fijarTextoEncabezado(2, c, cargas ? QStringLiteral("Ax") : QStringLiteral("AX"));
  Spread3->fijarTextoEncabezado(3, c, QStringLiteral("(m)"));
  Spread3->fijarTextoEncabezado(2, c + 1, cargas ? QStringLiteral("Ay") : QStringLiteral("AY"));
  Spread3->fijarTextoEncabezado(3, c + 1, QStringLiteral("(m)"));
  FormatoNumero dim;
  dim.decimales = 2;
  dim.minimo = 0;
  Spread3->fijarFormatoNumero(Bloque::Columnas(c, c + 1), dim);
  Spread3->fijarAltoEncabezado(1, 18);
  Spread3->fijarAltoEncabezado(2, 16);
  Spread3->fijarAltoEncabezado(3, 16);
  Spread3->fijarAnchoColumna(1, 12);
  Spread3->fijarAnchoColumna(2, 8);
  for (int k = 3; k <= Spread3->columnas(); ++k) Spread3->fijarAnchoColumna(k, 10);
  Spread3->fijarColorFondo(Bloque::Columnas(1, 1), kColorEje);
  Spread3->fijarAlineacion(Bloque::Columnas(2, 2), AlineacionH::Centro, AlineacionV::Centro);
  // The tick is kept as the cell text 1 or 0, which is what ColoquePantalla writes and what Salvar
  // compares.
  Spread3->fijarCasilla(Bloque::Columnas(2, 2), true);
  Spread3->fijarColorMarcada(Bloque::Columnas(2, 2), QColor(228, 235, 214));
  // The elastic strip's dialog draws the frame a shade greener than the rigid strip's.
  const QColor marco = modo_ == TipoFranjaElastica ? QColor(132, 163, 193) : QColor(132, 162, 193);
  // A mat strip's frame holds the axis names alone; the footing strips' takes in the column ticks.
  Spread3->fijarBorde(Bloque::Columnas(1, modo_ == 1 ? 1 : 2), lado::Contorno, marco, EstiloBorde::Solido);
  for (Grid* g : {Spread1, Spread2, Spread3}) {
    g->fijarAltoFila(-1, 20);
    g->fijarFilas(0);
  }
}

// Copies the record to the widgets with colocando_ set throughout, so nothing written here counts
// as an edit. It does not touch the record.
void FranjaDatos::ColoquePantalla() {
  colocando_ = true;
  const DatosFranjaT& f = DatosFranja;
  Long1->SetValue(QString::number(f.NT));
  ElegirViga(f.OpcionViga);
  Double1->SetValue(Texto(f.BV));
  Double2->SetValue(Texto(f.HV));
  if (modo_ == 0) ElegirBase(f.OpcionBase);
  Double3->SetValue(Texto(f.B));
  Double4->SetValue(Texto(f.H));
  if (modo_ == 1) {
    Double5->SetValue(Texto(f.Qu1));
    Double6->SetValue(Texto(f.Qu2));
  }
  if (Long2) {
    Long2->SetValue(Texto(f.Balasto));
    DoubleIntervalo->SetValue(Texto(f.Intervalo));
  }
  DoubleFS->SetValue(Texto(f.FS));
  Text1->SetText(f.Titulo);
  const int nt = f.NT;
  // The record's vectors count from 1 and leave slot 0 unused. Three spans need an LT of at least
  // 4 entries and an Eje of at least 5, the last one being the axis that closes the third span. If
  // there are no spans or the vectors are shorter, the grids are left as they are rather than read
  // out of range.
  if (nt >= 1 && f.LT.size() > static_cast<size_t>(nt) && f.Eje.size() > static_cast<size_t>(nt) + 1) {
    Spread1->fijarFilas(nt + 1);
    Spread2->fijarFilas(nt);
    Spread3->fijarFilas(nt + 1);
    for (int i = 1; i <= nt + 1; ++i) {
      const QString eje = f.Eje[static_cast<size_t>(i)];
      Spread1->fijarTexto(1, i, eje);
      Spread3->fijarTexto(1, i, eje);
      if (i <= nt) {
        Spread2->fijarTexto(0, i, eje + QStringLiteral(" - ") + f.Eje[static_cast<size_t>(i + 1)]);
        Spread2->fijarNumero(1, i, f.LT[static_cast<size_t>(i)]);
      }
      // Columnas is not part of the test above, so an axis beyond its end is shown with a default
      // column.
      const ColumnaFranja c = static_cast<size_t>(i) < f.Columnas.size() ? f.Columnas[static_cast<size_t>(i)] : ColumnaFranja{};
      Spread3->fijarTexto(2, i, c.Opcion ? QStringLiteral("1") : QStringLiteral("0"));
      // First dimension column again: the loads, when the mode has them, push it from 3 to 5.
      int k = 3;
      if (modo_ != 1) {
        Spread3->fijarNumero(3, i, c.P);
        Spread3->fijarNumero(4, i, c.M);
        k = 5;
      }
      Spread3->fijarNumero(k, i, c.AX);
      Spread3->fijarNumero(k + 1, i, c.AY);
    }
  }
  colocando_ = false;
}

// Brings the option buttons and the beam boxes into agreement. The previous colocando_ is restored
// instead of being cleared, because ColoquePantalla calls this halfway through its own loading and
// must remain muted afterwards. Disabled boxes keep their values, so switching to the slab and
// back loses no beam dimensions.
void FranjaDatos::ElegirViga(bool viga) {
  const bool anterior = colocando_;
  colocando_ = true;
  if (viga && !Option2->Value()) Option2->SetValue(true);
  if (!viga && !Option1->Value()) Option1->SetValue(true);
  Double1->SetEnabled(viga);
  Double2->SetEnabled(viga);
  colocando_ = anterior;
}

// The counterpart of ElegirViga for the slab: B and H can be typed only when the user fixes them.
// It returns at once where the mode has no such choice.
void FranjaDatos::ElegirBase(bool fija) {
  if (!Option3) return;
  const bool anterior = colocando_;
  colocando_ = true;
  if (fija && !Option4->Value()) Option4->SetValue(true);
  if (!fija && !Option3->Value()) Option3->SetValue(true);
  Double3->SetEnabled(fija);
  Double4->SetEnabled(fija);
  colocando_ = anterior;
}

// Gives the grids the rows of the typed count: 4 spans make 4 span rows and 5 rows each for axes
// and columns, as every span needs an axis at both ends. Leaving the box, pressing Enter and
// Salvar all lead here, and without a pending change the call does nothing, so repeating it is
// harmless.
void FranjaDatos::AplicarTramos() {
  if (!tramosCambiados_) return;
  const int n = std::max(0, static_cast<int>(std::lround(Long1->Value().toDouble())));
  colocando_ = true;
  Spread1->fijarFilas(n + 1);
  Spread2->fijarFilas(n);
  Spread3->fijarFilas(n + 1);
  colocando_ = false;
  // The new rows are filled after the resize, and the modification is recorded by hand because
  // both steps ran with marking muted.
  ColoqueDatos();
  modificado_ = true;
  tramosCambiados_ = false;
}

// Fills only what is empty, so rows that survived a change of the span count keep what the user
// typed. New spans get length 0, which Salvar refuses, so the user has to enter a real one.
void FranjaDatos::ColoqueDatos() {
  // No span: the lone axis row stays empty, with no column set on it.
  if (Spread2->filas() == 0) return;
  colocando_ = true;
  for (int j = 1; j <= Spread2->filas(); ++j)
    if (Spread2->texto(1, j).trimmed().isEmpty()) Spread2->fijarNumero(1, j, 0.0);
  const int ax = ColumnaAX();
  // One cell decides whether a column row is new: P where the mode has loads, otherwise the first
  // dimension. If it is empty the whole row gets its defaults: ticked, no load, and 0.4 by 0.4 m.
  const int vacia = modo_ != 1 ? 3 : ax;
  for (int i = 1; i <= Spread3->filas(); ++i) {
    if (!Spread3->texto(vacia, i).trimmed().isEmpty()) continue;
    Spread3->fijarTexto(2, i, QStringLiteral("1"));
    if (modo_ != 1) {
      Spread3->fijarNumero(3, i, 0.0);
      Spread3->fijarNumero(4, i, 0.0);
    }
    Spread3->fijarNumero(ax, i, 0.4);
    Spread3->fijarNumero(ax + 1, i, 0.4);
  }
  colocando_ = false;
}

// Spread1 is the one source of the axis names. Axes A, B and C give the spans the heads A - B and
// B - C, and the column rows take A, B and C.
void FranjaDatos::ColoqueEjes() {
  const bool anterior = colocando_;
  colocando_ = true;
  const int n = Spread1->filas();
  // The head of span j also reads axis j + 1, so j has to stay below the number of axes.
  for (int j = 1; j <= Spread2->filas() && j < n; ++j)
    Spread2->fijarTexto(0, j, Spread1->texto(1, j).trimmed() + QStringLiteral(" - ") + Spread1->texto(1, j + 1).trimmed());
  for (int i = 1; i <= Spread3->filas() && i <= n; ++i) Spread3->fijarTexto(1, i, Spread1->texto(1, i).trimmed());
  colocando_ = anterior;
}

// The result is always false, which lets Salvar show the message, place the focus and give up in a
// single return statement. Without a title the rigid strip's is used, and a null foco leaves the
// focus where it is.
bool FranjaDatos::Rechazar(const QString& mensaje, QWidget* foco, const QString& titulo) {
  MostrarMensaje(mensaje, titulo.isEmpty() ? kTituloFranja : titulo, kCaptionFranja, Botones::Aceptar,
                 Predeterminado::Boton1, Icono::Advertencia);
  if (foco) foco->setFocus();
  return false;
}

// Works in three stages: check the screen, copy it to DatosFranja, write the tables. The first
// value refused ends the call with false and the record still untouched. AplicarTramos runs first
// so that the count in the box and the rows of the grids are compared in the same state.
bool FranjaDatos::Salvar() {
  AplicarTramos();
  const bool m1 = modo_ == 1;
  const bool elastica = modo_ == TipoFranjaElastica;
  const int nt = static_cast<int>(std::lround(Long1->Value().toDouble()));
  const bool viga = Option2->Value();
  // The order of the tests matters: Option4 exists only in mode 0, and the first two conditions
  // keep it from being reached in the other modes.
  const bool fija = m1 || elastica || Option4->Value();
  const QString titulo = elastica ? QStringLiteral("Fundación Elástica...") : QString();
  if (nt == 0)
    return Rechazar(m1 ? QStringLiteral("¡El Número de Tramos no puede ser igual a Cero!")
                       : QStringLiteral("¡El Número de Tramos no puede ser igual a Cero (0)!"),
                    Long1, titulo);
  // The elastic strip has its own sequence of checks and messages; the rigid checks further down
  // exclude it, so no value is tested twice.
  if (elastica) {
    if (Long2->Value().toDouble() == 0.0)
      return Rechazar(QStringLiteral("¡El Módulo de Balasto no puede ser igual a Cero (0)!"), Long2, titulo);
    if (viga && NumeroCaja(Double1) == 0.0)
      return Rechazar(QStringLiteral("¡En Ancho BV de la Viga no puede ser igual a Cero (0)!"), Double1, titulo);
    if (viga && NumeroCaja(Double2) == 0.0)
      return Rechazar(QStringLiteral("¡La altura HV de la Viga no puede ser igual a Cero (0)!"), Double2, titulo);
    if (NumeroCaja(Double3) == 0.0)
      return Rechazar(QStringLiteral("¡En Ancho B de la Losa no puede ser igual a Cero (0)!"), Double3, titulo);
    if (NumeroCaja(Double4) == 0.0)
      return Rechazar(QStringLiteral("¡La Altura H de la Losa no puede ser igual a Cero (0)!"), Double4, titulo);
    if (Text1->Text().trimmed().isEmpty())
      return Rechazar(QStringLiteral("¡Debe entrar el Título de la Franja Elástica!"), Text1,
                      QStringLiteral("Franjas Elásticas..."));
  }
  // The beam's dimensions are required only when the columns stand on a beam; otherwise zeros are
  // accepted and stored.
  if (!elastica && viga && NumeroCaja(Double1) == 0.0)
    return Rechazar(m1 ? QStringLiteral("Debe entrar el Ancho de la Viga BV!")
                       : QStringLiteral("¡El Ancho BV de la Viga no puede ser igual a Cero (0)!"),
                    Double1);
  if (!elastica && viga && NumeroCaja(Double2) == 0.0)
    return Rechazar(m1 ? QStringLiteral("Debe entrar la Altura de la Viga HV!")
                       : QStringLiteral("¡La Altura HV de la Viga no puede ser igual a Cero (0)!"),
                    Double2);
  if (!elastica && fija && NumeroCaja(Double3) == 0.0)
    return Rechazar(m1 ? QStringLiteral("¡Debe entrar el ancho de la Losa B!")
                       : QStringLiteral("¡El Ancho B de la Losa no puede ser igual a Cero (0)!"),
                    Double3);
  if (!elastica && fija && NumeroCaja(Double4) == 0.0)
    return Rechazar(m1 ? QStringLiteral("¡Debe entrar la Altura de la Losa H!")
                       : QStringLiteral("¡La Altura H de la Losa no puede ser igual a Cero (0)!"),
                    Double4, m1 ? QStringLiteral("Franja Rígida") : QString());
  if (m1 && NumeroCaja(Double5) == 0.0) return Rechazar(QStringLiteral("¡Debe entrar el Esfuerzo Actuante en (1)!"), Double5);
  if (m1 && NumeroCaja(Double6) == 0.0) return Rechazar(QStringLiteral("¡Debe entrar el Esfuerzo Actuante en (2)!"), Double6);
  if (!elastica && Text1->Text().trimmed().isEmpty())
    return Rechazar(QStringLiteral("¡Debe entrar el Título de la Franja!"), Text1);
  // The grids must hold the rows of the span count (a count typed and never applied is applied above).
  if (Spread2->filas() != nt || Spread1->filas() != nt + 1 || Spread3->filas() != nt + 1)
    return Rechazar(QStringLiteral("¡El Número de Tramos no puede ser igual a Cero (0)!"), Long1, titulo);
  for (int j = 1; j <= nt; ++j) {
    // A span without length gets no message: a beep and the active cell show which one is missing.
    if (NumeroCeldaFranja(Spread2, 1, j) == 0.0) {
      QApplication::beep();
      Spread2->fijarCeldaActiva(1, j);
      Spread2->setFocus();
      return false;
    }
  }
  auto marcada = [this](int i) { return Spread3->texto(2, i).trimmed() == QLatin1String("1"); };
  bool alguna = false;
  // At least one axis must carry a column. The rest may stay unticked, and the loop below does not
  // examine their cells.
  for (int i = 1; i <= nt + 1; ++i) alguna = alguna || marcada(i);
  if (!alguna) {
    Spread3->fijarCeldaActiva(2, 1);
    return Rechazar(QStringLiteral("Debe Seleccionar por los menos una (1) Columna..."), Spread3,
                    QStringLiteral("Vuzoduzurer Corridas..."));
  }
  const int ax = ColumnaAX();
  for (int i = 1; i <= nt + 1; ++i) {
    if (!marcada(i)) continue;
    // Only the load P must differ from zero; a column without moment is accepted.
    if (!m1 && NumeroCeldaFranja(Spread3, 3, i) == 0.0) {
      Spread3->fijarCeldaActiva(3, i);
      // The elastic strip only points at the empty cell.
      if (elastica) {
        Spread3->setFocus();
        return false;
      }
      return Rechazar(QStringLiteral("Debe entrar Cargas..."), Spread3, QStringLiteral("Cargas en Columnas..."));
    }
    for (int k : {ax, ax + 1}) {
      if (NumeroCeldaFranja(Spread3, k, i) != 0.0) continue;
      Spread3->fijarCeldaActiva(k, i);
      // Mode 1 and the elastic strip only point at the empty dimension, while mode 0 explains it
      // with a message as well.
      if (m1 || elastica) {
        Spread3->setFocus();
        return false;
      }
      return Rechazar(QStringLiteral("Debe entrar Dimensiones de Columnas..."), Spread3,
                      QStringLiteral("Dimensiones Columnas..."));
    }
  }

  // The copy is taken before the first change to the record, so that a failed write can be undone
  // in memory too.
  DatosFranjaT copia = DatosFranja;
  DatosFranjaT& f = DatosFranja;
  // The cast loses nothing, as the box allows at most 1000 spans.
  f.NT = static_cast<int16_t>(nt);
  f.OpcionViga = viga;
  f.BV = NumeroCaja(Double1);
  f.HV = NumeroCaja(Double2);
  if (fija) {
    f.OpcionBase = true;
    f.B = NumeroCaja(Double3);
    f.H = NumeroCaja(Double4);
    // The depth is the slab height less D8: with H = 0.30 and D8 = 0.05, D is 0.25. It is worked
    // out only for fixed dimensions; in automatic sizing B, H and D keep their previous values.
    f.D = f.H - DatosGeneralesDiseno.D8;
  } else {
    f.OpcionBase = false;
  }
  if (m1) {
    f.Qu1 = NumeroCaja(Double5);
    f.Qu2 = NumeroCaja(Double6);
  }
  if (elastica) {
    f.Balasto = Long2->Value().toDouble();
    f.Intervalo = NumeroCaja(DoubleIntervalo);
  }
  f.FS = NumeroCaja(DoubleFS);
  f.Titulo = Text1->Text().trimmed();
  // Slot 0 stays unused, so 3 spans give sizes 5, 4 and 5, the same shape that ColoquePantalla
  // requires. Assigning afresh also clears whatever a longer strip left behind.
  f.Eje.assign(static_cast<size_t>(nt) + 2, QString());
  f.LT.assign(static_cast<size_t>(nt) + 1, 0.0);
  f.Columnas.assign(static_cast<size_t>(nt) + 2, ColumnaFranja{});
  for (int i = 1; i <= nt + 1; ++i) {
    f.Eje[static_cast<size_t>(i)] = Spread1->texto(1, i).trimmed();
    if (i <= nt) f.LT[static_cast<size_t>(i)] = NumeroCeldaFranja(Spread2, 1, i);
    ColumnaFranja& c = f.Columnas[static_cast<size_t>(i)];
    c.Eje = f.Eje[static_cast<size_t>(i)];
    // An unticked axis keeps its name but is stored as a default column, so any load or size still
    // showing in its row is not saved.
    if (!marcada(i)) continue;
    c.Opcion = true;
    // Mode 1 has no load columns: column 3 holds a dimension there, and reading it as P would
    // store a size as a load.
    if (!m1) {
      c.P = NumeroCeldaFranja(Spread3, 3, i);
      c.M = NumeroCeldaFranja(Spread3, 4, i);
    }
    c.AX = NumeroCeldaFranja(Spread3, ax, i);
    c.AY = NumeroCeldaFranja(Spread3, ax + 1, i);
  }
  // SalvarFranja takes its values from DatosFranja, which is why the record is filled first. It
  // also writes the current row of RecordsetLista, so that recordset must still stand on this
  // strip.
  if (!SalvarFranja(ConexionProyecto, RecordsetLista, modo_)) {
    // Nothing was written: the record keeps the strip as the tables hold it.
    DatosFranja = copia;
    return Rechazar(QStringLiteral("¡No se pudo guardar la franja en el proyecto!"), nullptr);
  }
  // Both flags change only after the tables were written; after a failure the dialog still counts
  // as modified.
  modificado_ = false;
  guardado_ = true;
  return true;
}

// With nothing modified the answer is true and no question appears. Otherwise the result is
// whatever PreguntarSalvar returns for the user's reply.
bool FranjaDatos::Preguntar() {
  if (!modificado_) return true;
  // The elastic strip's question offers "Sí", the rigid strip's "Cancelar".
  const bool elastica = modo_ == TipoFranjaElastica;
  return PreguntarSalvar(QStringLiteral("FRANJA: ") + DatosFranja.Nombre +
                             QStringLiteral("\n¿Desea Salvar las Modificaciones?"),
                         elastica ? QStringLiteral("Franja Elástica...") : kTituloFranja,
                         elastica ? Predeterminado::Boton3 : Predeterminado::Boton1);
}

}  // namespace cimbra
