/*
 * Builds the dialog that edits one isolated footing and keeps the global working copy CopiaZapata,
 * the controls and the project row in step. A typed load or side goes from its box into
 * CopiaZapata, the plan is adjusted against the minimum area, and the result is written back to
 * the screen. The remaining boxes are read when Salvar runs, which checks the loads before it
 * writes the row. Three flags steer this: colocando_ mutes the Change handlers while code fills
 * boxes, cambioPendiente_ marks a typed value not yet taken, and modificado_ marks edits not yet
 * saved.
 */
#include "footings/ui/ZapataDatos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "controls/base/Twips.h"
#include "controls/combo/VyrCombo.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/hscroll/VyrHScroll.h"
#include "controls/long/VyrLong.h"
#include "controls/textbox/VyrText.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "core/engine/Caminos.h"
#include "core/engine/Diametros.h"
#include "core/engine/Estado.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Redondeo.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/EstadoDiseno.h"
#include "footings/engine/GeneralDirectas.h"
#include "footings/engine/Reacciones.h"
#include "footings/engine/TablasZapatas.h"
#include "footings/ui/ReaccionesEdificio10.h"
#include "footings/ui/ZapatasDirectas.h"
#include "platform/db/BaseDatos.h"
#include "reports/engine/EstadoReportes.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/ui/Escritorio.h"

namespace cimbra {

namespace {

const QString kCaption = QStringLiteral("Cimbra 2024");

// Fifteen significant digits drop the binary noise of a double: 0.1 + 0.2 becomes "0.3", not
// 0.30000000000000004.
QString Texto(double v) { return QString::number(v, 'g', 15); }

// An empty titulo or tip leaves that property of the button unset, as for Retorno, which has a tip
// but no title.
VyrButton* Boton(QWidget* padre, const char* nombre, const QString& caption, const QString& titulo,
                 const QString& tip) {
  auto* b = new VyrButton(padre);
  b->setObjectName(QLatin1String(nombre));
  b->SetCaption(caption);
  if (!titulo.isEmpty()) FijarTag(b, titulo);
  if (!tip.isEmpty()) b->setToolTip(tip);
  b->setMinimumWidth(96);
  return b;
}

// A typed value is taken on Enter, when the focus leaves the box and on its validation.
void AlTomarValor(VyrDouble* caja, QObject* contexto, const std::function<void()>& tomar) {
  // One edit can reach tomar several times, for example by Enter and then by the loss of focus.
  // The callers therefore test cambioPendiente_, so that the repeats do nothing. Code 13 is the
  // Enter key.
  QObject::connect(caja, &VyrDouble::KeyDown, contexto, [tomar](int16_t& codigo, int16_t&) {
    if (codigo == 13) tomar();
  });
  QObject::connect(caja, &VyrDouble::LostFocus, contexto, tomar);
  QObject::connect(caja, &VyrDouble::Validate, contexto, [tomar](bool&) { tomar(); });
}

}  // namespace

// Creates the controls, connects their signals and only then loads the footing, since Cargar needs
// every control to exist.
ZapataDatos::ZapataDatos(ZapatasDirectas* ventana) : DialogoDatosElemento(ventana), ventana_(ventana) {
  setObjectName(QStringLiteral("ZapataDatos"));
  setWindowTitle(QStringLiteral("DATOS GENERALES DE LA ZAPATA"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  Tip1 = new VyrToolTip(this);
  Tip1->SetCentered(true);

  auto* raiz = new QVBoxLayout(this);
  raiz->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog: nothing in it could use more room
  auto* marco = new VyrFrame(QStringLiteral("Datos Generales de la Zapata Directa"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  raiz->addWidget(marco);
  auto* capa = new QGridLayout(marco);

  LabelN = new QLabel(marco);
  LabelN->setObjectName(QStringLiteral("LabelN"));
  QFont negrita = LabelN->font();
  negrita.setBold(true);
  LabelN->setFont(negrita);
  capa->addWidget(LabelN, 0, 0, 1, 2);

  auto* frameTitulo = new VyrFrame(QStringLiteral("Título de la Zapata"), marco);
  frameTitulo->setObjectName(QStringLiteral("VyrFrame3"));
  auto* capaTitulo = new QHBoxLayout(frameTitulo);
  Text1 = new VyrText(frameTitulo);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->SetMaxLength(70);
  Text1->SetAutoCase(1);
  Text1->setFixedHeight(24);
  capaTitulo->addWidget(Text1);
  capa->addWidget(frameTitulo, 1, 0, 1, 2);

  // With minimoCero the box refuses values below zero. The moments are created without it because
  // their sign gives the direction of bending.
  auto real = [](QWidget* padre, const char* nombre, int decimales, bool minimoCero) {
    auto* d = new VyrDouble(padre);
    d->setObjectName(QLatin1String(nombre));
    d->SetDecimalPlaces(decimales);
    if (minimoCero) d->SetMinValue(0);
    d->setFixedSize(100, 24);
    return d;
  };
  // The label takes the box's own parent, so both belong to the frame whose grid is passed in.
  auto fila = [](QGridLayout* g, int r, const QString& texto, QWidget* caja) {
    g->addWidget(new QLabel(texto, caja->parentWidget()), r, 0);
    g->addWidget(caja, r, 1);
  };

  auto* cargas = new VyrFrame(QStringLiteral("Cargas de Servicio y Mayoradas"), marco);
  cargas->setObjectName(QStringLiteral("QzFrame2"));
  auto* gc = new QGridLayout(cargas);
  Double6 = real(cargas, "Double6", 3, true);
  Double7 = real(cargas, "Double7", 3, false);
  Double8 = real(cargas, "Double8", 3, false);
  Double9 = real(cargas, "Double9", 3, true);
  Double10 = real(cargas, "Double10", 3, false);
  Double11 = real(cargas, "Double11", 3, false);
  fila(gc, 0, QStringLiteral("PS ( tf ) ="), Double6);
  fila(gc, 1, QStringLiteral("MSX ( tf-m ) ="), Double7);
  fila(gc, 2, QStringLiteral("MSY ( tf-m ) ="), Double8);
  fila(gc, 3, QStringLiteral("PU ( tf ) ="), Double9);
  fila(gc, 4, QStringLiteral("MUX ( tf-m ) ="), Double10);
  fila(gc, 5, QStringLiteral("MUY ( tf-m ) ="), Double11);
  QzButton4 = Boton(cargas, "QzButton4", QStringLiteral("x FS"), QStringLiteral("Factor Mayoración"),
                    QStringLiteral("Multiplicar las cargas de servicio por\nun factor de mayoración. "));
  gc->addWidget(QzButton4, 6, 0, 1, 2);
  gc->setRowStretch(7, 1);  // the frame is as tall as its neighbours: its rows stay together at the top
  // The loads frame spans grid rows 2 and 3, beside the pedestal frame in row 2 and the base frame
  // in row 3.
  capa->addWidget(cargas, 2, 0, 2, 1);

  auto* pedestal = new VyrFrame(QStringLiteral("Datos del Pedestal de la Columna"), marco);
  pedestal->setObjectName(QStringLiteral("QzFrame3"));
  auto* gp = new QGridLayout(pedestal);
  Double4 = real(pedestal, "Double4", 2, true);
  Double5 = real(pedestal, "Double5", 2, true);
  Long3 = new VyrLong(pedestal);
  Long3->setObjectName(QStringLiteral("Long3"));
  Long4 = new VyrLong(pedestal);
  Long4->setObjectName(QStringLiteral("Long4"));
  for (VyrLong* l : {Long3, Long4}) {
    l->SetMinValue(0);
    l->SetMaxValue(32767);  // a 16-bit whole number in the table
    l->setFixedSize(100, 24);
  }
  fila(gp, 0, QStringLiteral("Dimensión (m)  AX ="), Double4);
  fila(gp, 1, QStringLiteral("Dimensión (m)  AY ="), Double5);
  fila(gp, 2, QStringLiteral("Porcentaje del Momento en la BaseX (%) ="), Long3);
  fila(gp, 3, QStringLiteral("Porcentaje de Momentos en la BaseY (%) ="), Long4);
  VyrButton2 = Boton(pedestal, "VyrButton2", QStringLiteral("AX = BX/4"), QStringLiteral("Pedestal"),
                     QStringLiteral(" Fijar las Dimensiones del Pedestal\nrecomendas (AX = BX/4, AY = BY/4). "));
  gp->addWidget(VyrButton2, 4, 0, 1, 2);
  capa->addWidget(pedestal, 2, 1);

  auto* base = new VyrFrame(QStringLiteral("Fijar las Dimensiones de la Base (m)"), marco);
  base->setObjectName(QStringLiteral("QzFrame5"));
  auto* gb = new QGridLayout(base);
  Check1 = new VyrCheck(base);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->SetCaption(QStringLiteral("Fijar las Dimensiones de la Zapata"));
  Check1->setMinimumSize(260, 22);
  gb->addWidget(Check1, 0, 0, 1, 2);
  Double12 = real(base, "Double12", 2, true);
  Double13 = real(base, "Double13", 2, true);
  fila(gb, 1, QStringLiteral("BX (m) ="), Double12);
  fila(gb, 2, QStringLiteral("BY (m) ="), Double13);
  VyrButton1 = Boton(base, "VyrButton1", QStringLiteral("Zapata Cuadrada"), QString(),
                     QStringLiteral(" Calcular Dimensión Cuadrada de la Zapata "));
  gb->addWidget(VyrButton1, 3, 0, 1, 2);
  QzLabel2 = new QLabel(base);
  QzLabel2->setObjectName(QStringLiteral("QzLabel2"));
  LblAreaC = new QLabel(base);
  LblAreaC->setObjectName(QStringLiteral("LblAreaC"));
  auto* areaResultante = new QLabel(QStringLiteral("Área Resultante (m2) ="), base);
  auto* areaMinima = new QLabel(QStringLiteral("Área Mínima Necesaria (m2) ="), base);
  // As tall as the value rows above: a row only as tall as the font cuts the capital's accent.
  for (QLabel* l : {areaResultante, QzLabel2, areaMinima, LblAreaC}) l->setMinimumHeight(24);
  gb->addWidget(areaResultante, 4, 0);
  gb->addWidget(QzLabel2, 4, 1);
  gb->addWidget(areaMinima, 5, 0);
  gb->addWidget(LblAreaC, 5, 1);
  capa->addWidget(base, 3, 1);

  auto* anclaje = new VyrFrame(QStringLiteral("En la altura util D, verificar longitud de anclaje por tracción"), marco);
  anclaje->setObjectName(QStringLiteral("VyrFrame1"));
  auto* ga = new QGridLayout(anclaje);
  Check2 = new VyrCheck(anclaje);
  Check2->setObjectName(QStringLiteral("Check2"));
  Check2->SetCaption(QStringLiteral("Verificar Longitud de Anclaje por Trancción"));
  Check2->setMinimumSize(300, 22);
  LabelT = new QLabel(QStringLiteral("Mayor Diámetro de Barra en la Columna ="), anclaje);
  LabelT->setObjectName(QStringLiteral("LabelT"));
  // The label and the combo start disabled and follow Check2, both in its Click handler and in
  // ColoquePantalla.
  LabelT->setEnabled(false);
  Combo1 = new VyrCombo(anclaje);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setFixedSize(100, 24);
  Combo1->SetEnabled(false);
  ga->addWidget(Check2, 0, 0, 1, 2);
  ga->addWidget(LabelT, 1, 0);
  ga->addWidget(Combo1, 1, 1);
  capa->addWidget(anclaje, 4, 0);

  auto* adicionales = new VyrFrame(QStringLiteral("Datos adicionales"), marco);
  adicionales->setObjectName(QStringLiteral("VyrFrame2"));
  auto* gd = new QGridLayout(adicionales);
  Double1 = real(adicionales, "Double1", 2, true);
  Double2 = real(adicionales, "Double2", 2, true);
  Double3 = real(adicionales, "Double3", 2, true);
  fila(gd, 0, QStringLiteral("Profundidad de Fundación (m) ="), Double1);
  fila(gd, 1, QStringLiteral("Ancho de la Viga de Riostra (m) B ="), Double2);
  fila(gd, 2, QStringLiteral("Altura de la Viga de Riostra (m) H ="), Double3);
  capa->addWidget(adicionales, 4, 1);

  // Rows 3 px apart: the dialog, with its title bar, stays clear of a taskbar on a 1280×800 screen.
  for (QGridLayout* g : {gc, gp, gb, ga, gd}) g->setVerticalSpacing(3);

  HScroll1 = new VyrHScroll(marco);
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  // Scroll positions are list rows counted from 1; Cargar sets the upper end.
  HScroll1->SetMin(1);
  HScroll1->setFixedHeight(18);
  capa->addWidget(HScroll1, 5, 0, 1, 2);

  auto* panel = new QHBoxLayout;
  panel->addStretch();
  QzButton3 = Boton(this, "QzButton3", QStringLiteral("Cargas de Norvel"), QStringLiteral("Capturar Cargas"),
                    QStringLiteral("Capturar las Cargas en fundaciones del\nprograma Norvel 2025 "));
  QzButton2 = Boton(this, "QzButton2", QStringLiteral("Salvar"), QStringLiteral("Salvar los Datos"),
                    QStringLiteral("Salvar las modificaciones realizadas \nen la zapata. "));
  QzButton1 = Boton(this, "QzButton1", QStringLiteral("Retorno"), QString(), QStringLiteral(" Retorno"));
  panel->addWidget(QzButton3);
  panel->addWidget(QzButton2);
  panel->addWidget(QzButton1);
  panel->addStretch();
  raiz->addLayout(panel);

  // Load boxes: a change is pending until the box's value is taken (Enter, leaving the box).
  const std::pair<VyrDouble*, double DatosZapataT::*> cargasCajas[] = {
      {Double6, &DatosZapataT::P},   {Double7, &DatosZapataT::MX},   {Double8, &DatosZapataT::MY},
      {Double9, &DatosZapataT::PU},  {Double10, &DatosZapataT::MUX}, {Double11, &DatosZapataT::MUY}};
  // Box and field are copied to plain locals because a C++17 lambda cannot capture a structured
  // binding.
  for (const auto& [caja, campo] : cargasCajas) {
    VyrDouble* c = caja;
    double DatosZapataT::*f = campo;
    // Typing only raises the flags. The field of CopiaZapata and the plan change later, when the
    // value is taken, so a half-typed number does not resize the footing.
    connect(c, &VyrDouble::Change, this, [this] {
      if (colocando_) return;
      modificado_ = -1;
      cambioPendiente_ = 1;
    });
    auto tomar = [this, c, f] {
      if (cambioPendiente_ == 1 && !colocando_) CargaEditada(c, CopiaZapata.*f);
    };
    AlTomarValor(c, this, tomar);
  }
  // The sides are connected apart from the loads because taking one must also record which side
  // was typed; AjustarPlanoZapata receives that.
  const std::pair<VyrDouble*, enum LadoEditado> lados[] = {{Double12, LadoEditado::BX}, {Double13, LadoEditado::BY}};
  for (const auto& [caja, lado] : lados) {
    VyrDouble* c = caja;
    const enum LadoEditado l = lado;
    connect(c, &VyrDouble::Change, this, [this] {
      if (!colocando_) cambioPendiente_ = 1;
    });
    // With Check1 ticked the sides are fixed: a typed side starts no adjustment and stays in its
    // box until Salvar reads it.
    auto tomar = [this, c, l] {
      if (!colocando_ && !Check1->Value() && cambioPendiente_ == 1) LadoTecleado(c, l);
    };
    AlTomarValor(c, this, tomar);
  }
  // These controls take part in no plan calculation here, so a change only marks the footing as
  // modified. Their values reach CopiaZapata in Salvar.
  auto marcarModificado = [this] {
    if (!colocando_) modificado_ = -1;
  };
  connect(Double4, &VyrDouble::Change, this, marcarModificado);
  connect(Double5, &VyrDouble::Change, this, marcarModificado);
  connect(Long3, &VyrLong::Change, this, marcarModificado);
  connect(Long4, &VyrLong::Change, this, marcarModificado);
  connect(Combo1, &VyrCombo::Click, this, marcarModificado);
  // Ticking keeps the present sides and blocks the square command. Clearing it computes a square
  // plan at once, which replaces both BX and BY. CopiaZapata.Fijar itself is written only by
  // Salvar.
  connect(Check1, &VyrCheck::Click, this, [this] {
    if (Check1->Value()) {
      VyrButton1->SetEnabled(false);
      MostrarArea(CopiaZapata.BX * CopiaZapata.BY);
    } else {
      VyrButton1->SetEnabled(true);
      CalcularZapataCuadrada();
    }
    CalcularArearMinima();
    modificado_ = -1;
  });
  // The bar diameter only matters while the anchorage check is on, so its label and combo are
  // enabled with it.
  connect(Check2, &VyrCheck::Click, this, [this] {
    const bool si = Check2->Value();
    LabelT->setEnabled(si);
    Combo1->SetEnabled(si);
    modificado_ = -1;
  });
  connect(VyrButton1, &VyrButton::Click, this, &ZapataDatos::ZapataCuadrada);
  connect(VyrButton2, &VyrButton::Click, this, &ZapataDatos::Pedestal);
  connect(QzButton4, &VyrButton::Click, this, &ZapataDatos::FactorMayoracion);
  connect(QzButton3, &VyrButton::Click, this, &ZapataDatos::CargasNorvel);
  connect(QzButton2, &VyrButton::Click, this, [this] { Salvar(); });
  connect(QzButton1, &VyrButton::Click, this, &QDialog::close);
  connect(HScroll1, &VyrHScroll::BeforeChange, this, &ZapataDatos::AntesDeMover);
  connect(HScroll1, &VyrHScroll::Change, this, &ZapataDatos::AlMover);

  // Last, because it fills the controls and relies on the connections and the colocando_ guard
  // made above.
  Cargar();
}

// Sets the same tags and tips that the constructor gives these four buttons. It runs later, from
// Cargar, so a text has to be changed in both places or this one wins.
void ZapataDatos::InicializarToolTips() {
  FijarTag(QzButton3, QStringLiteral("Capturar Cargas"));
  QzButton3->setToolTip(QStringLiteral("Capturar las Cargas en fundaciones del\nprograma Norvel 2025 "));
  FijarTag(QzButton2, QStringLiteral("Salvar los Datos"));
  QzButton2->setToolTip(QStringLiteral("Salvar las modificaciones realizadas \nen la zapata. "));
  FijarTag(QzButton4, QStringLiteral("Factor Mayoración"));
  QzButton4->setToolTip(QStringLiteral("Multiplicar las cargas de servicio por\nun factor de mayoración. "));
  FijarTag(VyrButton2, QStringLiteral("Pedestal"));
  VyrButton2->setToolTip(QStringLiteral(" Fijar las Dimensiones del Pedestal\nrecomendas (AX = BX/4, AY = BY/4). "));
}

// The order matters. The combo needs its entries before ColoquePantalla selects one, the minimum
// area must be known before CalcularZapata uses it, and CalcularZapata reads the sides from boxes
// that ColoquePantalla has filled. The flags are cleared at the end so that loading does not count
// as an edit.
void ZapataDatos::Cargar() {
  InicializarToolTips();
  ConfigurarToolTips(this, Tip1);
  // While this is set, AntesDeMover returns at once, so placing the scroll bar asks no question
  // about saving.
  cargando_ = 1;
  LLeneCombo();
  const int filas = RecordsetLista.cantidad();
  // An empty list still gives the valid range 1 to 1, and a missing active row is shown as
  // position 1.
  HScroll1->SetMax(std::max(1, filas));
  HScroll1->SetValue(std::max(1, ventana_->FilaActiva()));
  // With fewer than two rows there is no other footing to step to.
  if (filas < 2) HScroll1->SetEnabled(false);
  CopiarZapata();
  CalcularArearMinima();
  ColoquePantalla();
  CalcularZapata();
  cambioPendiente_ = 0;
  modificado_ = 0;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  cargando_ = 0;
}

// Entry 0 of the combo is row 2 of the bar table, so a stored DiametroT of 3 means row 5. A table
// with fewer than seven rows gives a shorter list: NumeroDiametros = 5 leaves four entries.
// OpcionDiametro chooses which of the two names is shown.
void ZapataDatos::LLeneCombo() {
  Combo1->Clear();
  for (int i = 2; i <= 7 && i <= NumeroDiametros; ++i)
    Combo1->AddItem(DatosGeneralesProyecto.OpcionDiametro == 0 ? TablaDiametros[i].NombrePLG : TablaDiametros[i].Designacion);
  // The old value is put back rather than false, so a fill nested inside another one does not end
  // the outer guard early.
  const bool antes = colocando_;
  colocando_ = true;
  if (Combo1->ListCount() > 0) Combo1->SetListIndex(0);
  colocando_ = antes;
}

// Does not touch colocando_: a caller that wants the Change handlers silent must set it first.
void ZapataDatos::FijarValor(VyrDouble* caja, double valor) { caja->SetValue(Texto(valor)); }

void ZapataDatos::MostrarArea(double area) { QzLabel2->setText(Formato(area, QStringLiteral("0.00"))); }

// Shows the sides held in CopiaZapata without leaving a pending change, which would otherwise
// start another adjustment when the box loses focus.
void ZapataDatos::MostrarLados() {
  const bool antes = colocando_;
  colocando_ = true;
  FijarValor(Double12, CopiaZapata.BX);
  FijarValor(Double13, CopiaZapata.BY);
  colocando_ = antes;
}

// Fills the controls from CopiaZapata under colocando_, so that no box handler takes these values
// for typed ones. The previous guard value is restored at the end.
void ZapataDatos::ColoquePantalla() {
  const bool antes = colocando_;
  colocando_ = true;
  const DatosZapataT& c = CopiaZapata;
  LabelN->setText(QStringLiteral("TIPO: ") + NombreFundacion);
  Long3->SetValue(Texto(std::nearbyint(c.PorcMX)));
  Long4->SetValue(Texto(std::nearbyint(c.PorcMY)));
  FijarValor(Double4, c.AX);
  FijarValor(Double5, c.AY);
  FijarCargas(c);
  FijarValor(Double12, c.BX);
  FijarValor(Double13, c.BY);
  FijarValor(Double1, c.Df);
  FijarValor(Double2, c.VRB);
  FijarValor(Double3, c.VRH);
  MostrarArea(c.BY * c.BX);
  // Salvar stores the tick as -1, whose bits are all set, so the lowest bit is enough to read it:
  // -1 & 1 is 1 and 0 & 1 is 0.
  Check2->SetValue((c.Traccion & 1) != 0);
  LabelT->setEnabled(Check2->Value());
  Combo1->SetEnabled(Check2->Value());
  // After LLeneCombo, which has to have run for the index to point at an entry.
  Combo1->SetListIndex(c.DiametroT);
  Check1->SetValue(c.Fijar != 0);
  VyrButton1->SetEnabled(c.Fijar == 0);
  Text1->SetText(c.Titulo);
  colocando_ = antes;
}

// Stores the minimum area that CalcularZapata later hands to AjustarPlanoZapata. When
// AreaMinimaZapata returns false, both areaMinima_ and the label keep their former values.
void ZapataDatos::CalcularArearMinima() {
  CopiaZapata.Nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
  double area = 0.0;
  if (!AreaMinimaZapata(CopiaZapata, DatosGeneralesDiseno, area)) return;
  areaMinima_ = area;
  LblAreaC->setText(Formato(area, QStringLiteral("0.00")));
}

// Replaces both sides with the one LadoZapataCuadrada returns, whatever they were, and shows the
// result: a side of 2.00 shows an area of 4.00. If no side is returned, the plan and the screen
// stay as they are.
void ZapataDatos::CalcularZapataCuadrada() {
  CopiaZapata.Nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
  double lado = 0.0;
  if (!LadoZapataCuadrada(CopiaZapata, DatosGeneralesDiseno, lado)) return;
  CopiaZapata.BX = CopiaZapata.BY = lado;
  MostrarArea(lado * lado);
  MostrarLados();
}

// Adjusts the plan after an edit. It starts from the sides in the boxes, not those in CopiaZapata,
// and uses areaMinima_ as the last successful CalcularArearMinima left it.
void ZapataDatos::CalcularZapata() {
  CopiaZapata.Nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
  // A zero axial load or a zero FactorB ends the work here, with the sides and ladoEditado_
  // unchanged.
  if (CopiaZapata.P * DatosGeneralesDiseno.FactorB == 0.0) return;
  // The adjustment runs on a local copy, so a false result leaves CopiaZapata untouched.
  DatosZapataT c = CopiaZapata;
  c.BX = NumeroCaja(Double12);
  c.BY = NumeroCaja(Double13);
  if (!AjustarPlanoZapata(c, DatosGeneralesDiseno, areaMinima_, ladoEditado_)) return;
  CopiaZapata.BX = c.BX;
  CopiaZapata.BY = c.BY;
  MostrarLados();
  MostrarArea(c.BX * c.BY);
  // The typed side counts for one successful adjustment; a later load edit starts with no side
  // preferred.
  ladoEditado_ = LadoEditado::Ninguno;
}

// The reference campo points into CopiaZapata, so the first line already updates the working copy,
// for example CopiaZapata.P for Double6. The plan is adjusted next and the screen refreshed from
// the result. Clearing cambioPendiente_ makes the further take events of the same edit do nothing.
void ZapataDatos::CargaEditada(VyrDouble* caja, double& campo) {
  campo = NumeroCaja(caja);
  CalcularZapata();
  ColoquePantalla();
  cambioPendiente_ = 0;
}

// CalcularZapata reads both sides from the boxes anyway; writing the side here matters when it
// returns early, because the area shown next comes from CopiaZapata. Typing BX = 2.00 beside BY =
// 1.50 then still shows 3.00.
void ZapataDatos::LadoTecleado(VyrDouble* caja, enum LadoEditado lado) {
  if (lado == LadoEditado::BX) CopiaZapata.BX = NumeroCaja(caja);
  else CopiaZapata.BY = NumeroCaja(caja);
  ladoEditado_ = lado;
  CalcularZapata();
  MostrarArea(CopiaZapata.BX * CopiaZapata.BY);
  cambioPendiente_ = 0;
  modificado_ = -1;
}

// All load checks come before the first write to CopiaZapata, so a refused save leaves the working
// copy as it was. False means a refused check or a failed write, and in both cases modificado_
// keeps its value.
bool ZapataDatos::Salvar() {
  const double p = NumeroCaja(Double6), pu = NumeroCaja(Double9);
  const double mx = NumeroCaja(Double7), my = NumeroCaja(Double8), mux = NumeroCaja(Double10), muy = NumeroCaja(Double11);
  // Shows the reason, puts the focus on the box to correct and returns false, so that each check
  // can return its result directly.
  auto rechazar = [](const QString& mensaje, const QString& titulo, VyrDouble* caja) {
    MensajeCaja = mensaje;
    MostrarMensaje(MensajeCaja, titulo, kCaption, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    caja->setFocus();
    return false;
  };
  if (p == 0.0)
    return rechazar(QStringLiteral("¡Debe entrar la Carga Axial de Servicio!"), QStringLiteral("Cargas de Servicio"), Double6);
  if (pu == 0.0)
    return rechazar(QStringLiteral("¡Debe entrar la Carga Axial Mayorada!"), QStringLiteral("Cargas Mayoradas"), Double9);
  // Magnitudes are compared, so signs do not matter. The factored axial load must be strictly
  // larger: 10 against 10 is refused.
  if (!(std::fabs(pu) > std::fabs(p)))
    return rechazar(QStringLiteral("La Carga de Servicio no puede ser >= que la Carga Mayorada..."),
                    QStringLiteral("Cargas sobre Zapatas..."), Double9);
  const QString momento = QStringLiteral("El Momento de Servicio no puede ser >= que la Momento Mayorado...");
  // Equal moments pass, unlike equal axial loads, which lets a footing without moments (0 and 0)
  // be saved. A service moment of -3 with a factored one of 2 is refused, since 2 < 3.
  if (std::fabs(mux) < std::fabs(mx)) return rechazar(momento, QStringLiteral("Cargas sobre Zapatas..."), Double10);
  if (std::fabs(muy) < std::fabs(my)) return rechazar(momento, QStringLiteral("Cargas sobre Zapatas..."), Double11);

  DatosZapataT& c = CopiaZapata;
  // The boxes are limited to 0 to 32767, so the rounded value fits the 16-bit field.
  c.PorcMX = static_cast<int16_t>(std::nearbyint(NumeroCaja(Long3)));
  c.PorcMY = static_cast<int16_t>(std::nearbyint(NumeroCaja(Long4)));
  c.AX = NumeroCaja(Double4);
  c.AY = NumeroCaja(Double5);
  // A pedestal side left at 0 is stored as 0.4 m, so no zero dimension reaches the row.
  if (c.AX == 0.0) c.AX = 0.4;
  if (c.AY == 0.0) c.AY = 0.4;
  c.P = p;
  c.MX = mx;
  c.MY = my;
  c.PU = pu;
  c.MUX = mux;
  c.MUY = muy;
  c.Traccion = Check2->Value() ? int16_t(-1) : int16_t(0);
  // With nothing selected the index is negative; it is then stored as 0, the first bar of the
  // combo.
  c.DiametroT = static_cast<int16_t>(std::max(0, Combo1->ListIndex()));
  c.Df = NumeroCaja(Double1);
  c.VRB = NumeroCaja(Double2);
  c.VRH = NumeroCaja(Double3);
  // The sides are taken as the boxes show them; no adjustment to the minimum area happens during
  // the save.
  c.BX = NumeroCaja(Double12);
  c.BY = NumeroCaja(Double13);
  c.Fijar = Check1->Value() ? 1 : 0;
  c.Titulo = Text1->Text().trimmed();
  DatosZapata.Titulo = c.Titulo;
  if (!SalvarZapata()) {
    // A row the project did not take is not reported as saved: the edits stay pending.
    AvisarFalloEscritura(QStringLiteral("¡No se pudo guardar la zapata en el proyecto!"), RecordsetLista.archivo(),
                         RecordsetLista.ultimoError());
    return false;
  }
  // Reached only after the row was written, so a failed write still leads to the question about
  // unsaved changes.
  modificado_ = 0;
  guardado_ = true;
  return true;
}

// The record set is placed on the window's active row before the write. The prefix cimbra:: is
// needed because this member hides the free function of the same name.
bool ZapataDatos::SalvarZapata() {
  RecordsetLista.fijarPosicion(ventana_->FilaActiva());
  return cimbra::SalvarZapata(RecordsetLista, CopiaZapata);
}

// Multiplies the service loads now in the boxes by the chosen factor and writes the products as
// factored loads. With PS = 20 and a factor of 1.55, PU becomes 31; a moment of -2 becomes -3.1,
// keeping its sign. Without a factor nothing changes.
void ZapataDatos::FactorMayoracion() {
  const std::optional<double> factor = PedirFactorMayoracion(
      QStringLiteral("Multiplicar las Cargas de Servicio para obtener Cargas Últimas sobre la Zapata...\n\n\n\n"), Double9);
  if (!factor) return;
  const double f = *factor;
  // Keeps the three writes from raising cambioPendiente_, which would make CargaEditada run when
  // the focus leaves one of these boxes.
  colocando_ = true;
  FijarValor(Double9, NumeroCaja(Double6) * f);
  FijarValor(Double10, NumeroCaja(Double7) * f);
  FijarValor(Double11, NumeroCaja(Double8) * f);
  colocando_ = false;
  Double9->setFocus();
  // Read back from the boxes, so CopiaZapata holds the same numbers the user sees.
  CopiaZapata.PU = NumeroCaja(Double9);
  CopiaZapata.MUX = NumeroCaja(Double10);
  CopiaZapata.MUY = NumeroCaja(Double11);
  // The minimum area comes first because CalcularZapata needs it, and the square plan second
  // because it fills the side boxes that CalcularZapata reads. The former plan is replaced when a
  // square side is found.
  CalcularArearMinima();
  CalcularZapataCuadrada();
  CalcularZapata();
  modificado_ = -1;
}

// Only the two boxes change here; CopiaZapata.AX and AY follow in Salvar. For BX = 2.40 the
// quotient passed to the rounding is 0.60.
void ZapataDatos::Pedestal() {
  const int16_t r = MostrarMensaje(QStringLiteral("Fijar las Dimensiones del Pedestal:\nAX = (BX/4)\nAY = (BY/4)"),
                                   QStringLiteral("Dimensiones del Pedestal..."), kCaption, Botones::SiNo,
                                   Predeterminado::Boton2, Icono::Pregunta);
  if (r != 1) return;
  FijarValor(Double4, RedondearCincoCm(CopiaZapata.BX / 4.0));
  FijarValor(Double5, RedondearCincoCm(CopiaZapata.BY / 4.0));
  Double4->setFocus();
  modificado_ = -1;
}

// Asks first because the square plan overwrites both sides. Any answer other than 1 leaves them
// alone.
void ZapataDatos::ZapataCuadrada() {
  const int16_t r = MostrarMensaje(QStringLiteral("¿Fijar la Dimensiones de la Zapata como Base cusdrada (BX = BY)?"),
                                   QStringLiteral("Dimensiones de la Zapata..."), kCaption, Botones::SiNo,
                                   Predeterminado::Boton2, Icono::Pregunta);
  if (r != 1) return;
  CalcularZapataCuadrada();
  modificado_ = -1;
}

// Lets the user choose a reaction file and opens the capture dialog on it; without a file nothing
// changes. The inner block destroys that dialog before the results are used. Qt keeps override
// cursors on a stack, so the closing loop removes all of them and not just the one set here.
void ZapataDatos::CargasNorvel() {
  if (!ElegirArchivoReacciones(this, QStringLiteral("Archivos de Edificios (RCF) (*.rcf)"))) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  {
    ReaccionesEdificio10 reacciones(this);
    reacciones.exec();
  }
  if (RespuestaExcel != 0) {
    CalcularZapataCuadrada();
    // Shown again here because CalcularZapataCuadrada returns without updating the screen when it
    // gets no side.
    MostrarLados();
    MostrarArea(CopiaZapata.BX * CopiaZapata.BY);
    CalcularArearMinima();
    modificado_ = -1;
    // Cleared so that the next capture does not find this answer still set.
    RespuestaExcel = 0;
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Leaves colocando_ false whatever it was before, unlike ColoquePantalla, so it must not be called
// from inside another guarded fill.
void ZapataDatos::EscribirCargas(const DatosZapataT& c) {
  colocando_ = true;
  FijarCargas(c);
  colocando_ = false;
}

// Sets no guard of its own; ColoquePantalla and EscribirCargas both raise colocando_ around it.
void ZapataDatos::FijarCargas(const DatosZapataT& c) {
  FijarValor(Double6, c.P);
  FijarValor(Double7, c.MX);
  FijarValor(Double8, c.MY);
  FijarValor(Double9, c.PU);
  FijarValor(Double10, c.MUX);
  FijarValor(Double11, c.MUY);
}

// Runs before the scroll bar moves, so a save still goes to the row being left. Answer 2 sets
// cancelar and stops the move, 1 saves first, and any other answer moves on without saving.
void ZapataDatos::AntesDeMover(int16_t& cancelar) {
  if (cargando_ || modificado_ == 0) return;
  MensajeCaja = QStringLiteral("Zapata Tipo: ") + CopiaZapata.Nombre +
                QStringLiteral("\n¿Desea Salvar las Modificaciones Realizadas?");
  RespuestaCaja = MostrarMensaje(MensajeCaja, QStringLiteral("Salvar la Zapata Directa..."), kCaption,
                                 Botones::SiNoCancelar, Predeterminado::Boton2, Icono::Advertencia);
  if (RespuestaCaja == 2) {
    cancelar = 1;
    return;
  }
  // A save refused by its checks does not stop the move: the edits are lost.
  if (RespuestaCaja == 1) Salvar();
}

// Selects the new row in the window before copying it, then repeats the order of Cargar: minimum
// area, screen, adjustment.
void ZapataDatos::AlMover() {
  const int fila = HScroll1->Value();
  modificado_ = 0;
  // The mark of a completed save belonged to the footing just left.
  guardado_ = false;
  ventana_->ColoqueZapata(fila);
  CopiarZapata();
  CalcularArearMinima();
  ColoquePantalla();
  CalcularZapata();
  // Cleared a second time because the Click handlers of Check1 and Check2 set this flag without
  // testing colocando_, and the controls have just been filled.
  modificado_ = 0;
  cambioPendiente_ = 0;
}

// Without unsaved edits it answers true at once, with no question.
bool ZapataDatos::Preguntar() {
  if (modificado_ == 0) return true;
  MensajeCaja = QStringLiteral("Zapata Tipo: ") + CopiaZapata.Nombre +
                QStringLiteral("\n¿Desea Salvar las Modificaciones Realizadas?");
  return PreguntarSalvar(MensajeCaja, QStringLiteral("Salvar la Zapata Directa..."), Predeterminado::Boton2);
}

}  // namespace cimbra
