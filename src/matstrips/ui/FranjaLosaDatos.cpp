/*
 * Edits one mat strip: title, height, load factor, number of spans, and three linked grids for
 * axis names, spans and supports. The boxes are filled from the shared DatosFranjaLosa, and
 * nothing goes back until Salvar has checked them, copied them into it and written the tables. A
 * new span count is first only noted, then applied to all three grids at once. The flag colocando_
 * is up while the code itself writes to the controls, so that only the user's edits count as
 * modifications.
 */
#include "matstrips/ui/FranjaLosaDatos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/textbox/VyrText.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "matstrips/engine/DatosFranjaLosa.h"
#include "matstrips/engine/TablasFranjaLosa.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/Grid.h"
#include "strips/ui/CajasFranja.h"

namespace cimbra {

namespace {

const QString kCaptionLosa = QStringLiteral("Cimbra 2024");
const QString kTituloLosa = QStringLiteral("Losa de Fundación...");
const QString kTituloAnalisisLosa = QStringLiteral("Análisis Y Diseño de Losas...");
const QColor kColorEjeLosa(255, 244, 214);
const QColor kColorApoyo(220, 228, 205);

}  // namespace

// Builds the controls, fills them and only then connects the change signals, so the first fill
// does not pass for an edit. The grids must have their columns before ColoquePantalla writes into
// them.
FranjaLosaDatos::FranjaLosaDatos(QWidget* padre) : DialogoDatosElemento(padre) {
  FijarDialogoFijo(this, QStringLiteral("FranjaLosaDatos"), QStringLiteral("DATOS GENERALES DE LA LOSA DE FUNDACIÓN"));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Datos Generales de la de la Losa de Fundación"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  raiz->addWidget(marco);
  auto* capa = new QVBoxLayout(marco);

  auto* titulo = new VyrFrame(QStringLiteral("Título de la Losa de Fundación"), marco);
  titulo->setObjectName(QStringLiteral("QzFrame2"));
  auto* gt = new QGridLayout(titulo);
  Text1 = TextoDialogo(titulo, QStringLiteral("Text1"), 70);
  gt->addWidget(new QLabel(QStringLiteral("Título:"), titulo), 0, 0, Qt::AlignVCenter | Qt::AlignRight);
  gt->addWidget(Text1, 0, 1);
  gt->setColumnStretch(1, 1);
  capa->addWidget(titulo);

  auto* fila = new QHBoxLayout;
  auto* altura = new VyrFrame(QStringLiteral("Altura de la Losa (El cálculo por metro lineal de losa)"), marco);
  altura->setObjectName(QStringLiteral("QzFrame3"));
  auto* ga = new QGridLayout(altura);
  // The analysed width, always one metre: shown in a box's look, not editable.
  auto* b = new VyrLabel(altura);
  b->setObjectName(QStringLiteral("VyrLabel1"));
  b->SetWinEditStyle(true);
  b->SetAlignment(1);
  b->SetCaption(Formato(1.0, QStringLiteral("0.00")));
  b->setFixedSize(90, b->sizeHint().height());
  LabelB = b;
  FilaCajaFranja(ga, 0, 0, QStringLiteral("B (m) ="), b);
  ga->addWidget(new QLabel(QStringLiteral("(por metro lineal)"), altura), 0, 2);
  Double1 = CajaRealFranja(altura, "Double1");
  FilaCajaFranja(ga, 1, 0, QStringLiteral("H (m) ="), Double1);
  fila->addWidget(altura);
  auto* factor = new VyrFrame(QStringLiteral("Factor de Mayoración Cargas"), marco);
  factor->setObjectName(QStringLiteral("QzFrame4"));
  auto* gf = new QGridLayout(factor);
  Double2 = CajaRealFranja(factor, "Double2");
  FilaCajaFranja(gf, 0, 0, QStringLiteral("FS ="), Double2);
  Long1 = CajaTramosFranja(factor);
  FilaCajaFranja(gf, 1, 0, QStringLiteral("Número de Tramos N ="), Long1);
  fila->addWidget(factor);
  capa->addLayout(fila);

  auto* rejillas = new QHBoxLayout;
  rejillas->setSpacing(4);  // the three grids at their columns' widths within the dialog's 10890 twips
  Spread1 = new Grid(marco);
  Spread1->setObjectName(QStringLiteral("Spread1"));
  Spread2 = new Grid(marco);
  Spread2->setObjectName(QStringLiteral("Spread2"));
  Spread3 = new Grid(marco);
  Spread3->setObjectName(QStringLiteral("Spread3"));
  for (Grid* g : {Spread1, Spread2, Spread3}) rejillas->addWidget(g);
  rejillas->addStretch(1);
  capa->addLayout(rejillas, 1);
  ConfigurarSpread();
  // The widths come from the columns, so this has to follow ConfigurarSpread.
  for (Grid* g : {Spread1, Spread2, Spread3}) {
    g->setFixedWidth(g->anchoParaColumnas());
    g->setMinimumHeight(260);
  }

  QzButton2 = BotonDialogo(this, QStringLiteral("QzButton2"), QStringLiteral("Salvar"), QStringLiteral(" Salvar "));
  QzButton1 = BotonDialogo(this, QStringLiteral("QzButton1"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "));
  FilaBotones(raiz, {QzButton2, QzButton1});

  FijarTamanoTwips(this, 10890, 9480);
  ConfigurarToolTips(this, Tip1);
  DatosFranjaLosaT& f = DatosFranjaLosa;
  // A factor of 0 counts as not entered, and Salvar would refuse it. The default is set before
  // ColoquePantalla reads the strip, so the box shows 1.55.
  if (f.FS == 0.0) f.FS = 1.55;
  Text1->SetText(f.Titulo);
  ColoquePantalla();
  tramosCambiados_ = false;
  modificado_ = false;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();

  // Values written by the code can raise the same signals as typing; the flag tells the two apart.
  auto marcar = [this] {
    if (!colocando_) modificado_ = true;
  };
  for (VyrDouble* d : {Double1, Double2}) connect(d, &VyrDouble::Change, this, marcar);
  connect(Text1, &VyrText::Change, this, marcar);
  // Typing only notes that the count changed. Resizing at every key would cut the grids to 1 span
  // on the way to 12 and lose the rows below.
  connect(Long1, &VyrLong::Change, this, [this] {
    if (!colocando_) tramosCambiados_ = true;
  });
  connect(Long1, &VyrLong::LostFocus, this, [this] { AplicarTramos(); });
  // Key 13 is Enter. The count is applied before the focus moves, so the axes grid already has its
  // rows; the focus loss that follows calls AplicarTramos again, which then returns at once.
  connect(Long1, &VyrLong::KeyDown, this, [this](int16_t& tecla, int16_t&) {
    if (tecla != 13) return;
    AplicarTramos();
    Spread1->setFocus();
  });
  // Axis names are typed only in this grid. The other two show copies, which have to be renewed
  // after each edit.
  connect(Spread1, &Grid::celdaCambiada, this, [this, marcar] {
    ColoqueEjes();
    marcar();
  });
  connect(Spread2, &Grid::celdaCambiada, this, marcar);
  connect(Spread3, &Grid::celdaCambiada, this, marcar);
  // Only the axes and spans grids' edits spend an Esc; after a supports-grid edit Esc closes.
  edicionCelda_.Vigilar(this, {Spread1, Spread2});
  connect(QzButton2, &VyrButton::Click, this, [this] { Salvar(); });
  connect(QzButton1, &VyrButton::Click, this, &FranjaLosaDatos::reject);
}

void FranjaLosaDatos::keyPressEvent(QKeyEvent* e) {
  // An Esc that belongs to a cell edit stops here; passed on to the base dialog, it could close
  // the window instead of just ending the edit.
  if (edicionCelda_.TomarEsc(e)) return;
  DialogoDatosElemento::keyPressEvent(e);
}

// Sets up columns, headings and formats. Spread1 takes the axis names, Spread2 length and load per
// span, Spread3 the support ticks. For n spans the first and third have n + 1 rows and the second
// n.
void FranjaLosaDatos::ConfigurarSpread() {
  Spread1->fijarColumnas(1);
  Spread1->fijarTexto(0, 0, QStringLiteral("No"));
  Spread1->fijarTextoEncabezado(1, 1, QStringLiteral("Eje"));
  Spread1->fijarAnchoColumna(1, 12);

  Spread2->fijarColumnas(2);
  Spread2->fijarTexto(0, 0, QStringLiteral("Tramo"));
  Spread2->fijarTextoEncabezado(1, 1, QStringLiteral("Longitud\n( m )"));
  Spread2->fijarTextoEncabezado(1, 2, QStringLiteral("Carga\nW( tf/m )"));
  Spread2->fijarAnchoColumna(0, 14);
  Spread2->fijarAnchoColumna(1, 11);
  Spread2->fijarAnchoColumna(2, 11);
  FormatoNumero luz;
  luz.decimales = 2;
  luz.minimo = 0;
  luz.maximo = 9999999999.99;
  Spread2->fijarFormatoNumero(Bloque::Columnas(1, 1), luz);
  // The load starts as a copy of the length's format, so the limits 0 to 9999999999.99 hold for
  // both and only the decimals differ.
  FormatoNumero carga = luz;
  carga.decimales = 3;
  Spread2->fijarFormatoNumero(Bloque::Columnas(2, 2), carga);

  Spread3->fijarColumnas(2);
  Spread3->fijarFilasEncabezado(2);
  Spread3->fijarTexto(0, 0, QStringLiteral("No"));
  Spread3->fijarTextoEncabezado(1, 1, QStringLiteral("Eje"));
  // This grid has two heading rows, so each caption is merged over both: from row 1, two rows high
  // and one column wide.
  Spread3->unirEncabezado(1, 1, 2, 1);
  Spread3->fijarTextoEncabezado(1, 2, QStringLiteral("Apoyo"));
  Spread3->unirEncabezado(1, 2, 2, 1);
  Spread3->fijarAnchoColumna(1, 12);
  Spread3->fijarAnchoColumna(2, 9);
  Spread3->fijarColorFondo(Bloque::Columnas(1, 1), kColorEjeLosa);
  Spread3->fijarAlineacion(Bloque::Columnas(2, 2), AlineacionH::Centro, AlineacionV::Centro);
  Spread3->fijarCasilla(Bloque::Columnas(2, 2), true);
  // A ticked support's box stands on green, an unticked one on white.
  Spread3->fijarColorMarcada(Bloque::Columnas(2, 2), kColorApoyo);
  for (Grid* g : {Spread1, Spread2, Spread3}) {
    g->fijarAltoEncabezado(1, 25);
    g->fijarAltoFila(-1, 20);
    // No rows yet: ColoquePantalla adds them for a stored strip and AplicarTramos for a count
    // typed by the user.
    g->fijarFilas(0);
  }
}

void FranjaLosaDatos::ColoquePantalla() {
  colocando_ = true;
  const DatosFranjaLosaT& f = DatosFranjaLosa;
  Long1->SetValue(QString::number(f.NT));
  // Fifteen significant digits show the stored value without its binary tail: 0.4 appears as 0.4,
  // where seventeen digits would give 0.40000000000000002.
  Double1->SetValue(QString::number(f.H, 'g', 15));
  Double2->SetValue(QString::number(f.FS, 'g', 15));
  const int nt = f.NT;
  // If the vectors do not reach NT, the grids stay without rows instead of being filled from past
  // the end.
  if (nt >= 1 && f.Tramos.size() > static_cast<size_t>(nt) && f.Apoyos.size() > static_cast<size_t>(nt) + 1) {
    Spread1->fijarFilas(nt + 1);
    Spread2->fijarFilas(nt);
    Spread3->fijarFilas(nt + 1);
    // One pass covers the n + 1 axes and the n spans; the test on i keeps the last axis from
    // starting a span. Axes A, B and C give the spans "A - B" and "B - C".
    for (int i = 1; i <= nt + 1; ++i) {
      const ApoyoFranjaLosa& a = f.Apoyos[static_cast<size_t>(i)];
      Spread1->fijarTexto(1, i, a.Eje);
      Spread3->fijarTexto(1, i, a.Eje);
      Spread3->fijarTexto(2, i, a.Apoyo ? QStringLiteral("1") : QStringLiteral("0"));
      if (i <= nt) {
        Spread2->fijarTexto(0, i, a.Eje + QStringLiteral(" - ") + f.Apoyos[static_cast<size_t>(i + 1)].Eje);
        Spread2->fijarNumero(1, i, f.Tramos[static_cast<size_t>(i)].LT);
        Spread2->fijarNumero(2, i, f.Tramos[static_cast<size_t>(i)].W);
      }
    }
  }
  colocando_ = false;
}

void FranjaLosaDatos::AplicarTramos() {
  // Leaving the box without typing in it must neither touch the grids nor mark the strip as
  // modified.
  if (!tramosCambiados_) return;
  // A negative entry counts as 0 spans, which still leaves one axis row in the first and third
  // grids.
  const int n = std::max(0, static_cast<int>(std::lround(NumeroCaja(Long1))));
  colocando_ = true;
  Spread1->fijarFilas(n + 1);
  Spread2->fijarFilas(n);
  Spread3->fijarFilas(n + 1);
  colocando_ = false;
  // New rows get their values first and the span labels after, once all three grids have their
  // final size.
  ColoqueDatos();
  ColoqueEjes();
  modificado_ = true;
  tramosCambiados_ = false;
}

void FranjaLosaDatos::ColoqueDatos() {
  colocando_ = true;
  // A new span starts with length and load 0 and both its axes supported.
  for (int i = 1; i <= Spread2->filas(); ++i) {
    // A blank length marks a row as new, so spans already filled in keep their values, even a
    // length of 0. Going from 2 spans to 3 finds row 3 blank and ticks axes 3 and 4.
    if (!Spread2->texto(1, i).trimmed().isEmpty()) continue;
    Spread2->fijarNumero(1, i, 0.0);
    Spread2->fijarNumero(2, i, 0.0);
    for (int k : {i, i + 1}) Spread3->fijarTexto(2, k, QStringLiteral("1"));
  }
  colocando_ = false;
}

void FranjaLosaDatos::ColoqueEjes() {
  // The flag is put back as it was found, not cleared: this can run while another method is
  // filling the grids, and clearing it would make the rest of that fill count as edits.
  const bool anterior = colocando_;
  colocando_ = true;
  const int n = Spread1->filas();
  // A span label needs the axis after it, hence j < n. Checking both row counts also covers the
  // moments when one grid has been resized and the next has not.
  for (int j = 1; j <= Spread2->filas() && j < n; ++j)
    Spread2->fijarTexto(0, j, Spread1->texto(1, j).trimmed() + QStringLiteral(" - ") + Spread1->texto(1, j + 1).trimmed());
  for (int i = 1; i <= Spread3->filas() && i <= n; ++i) Spread3->fijarTexto(1, i, Spread1->texto(1, i).trimmed());
  colocando_ = anterior;
}

bool FranjaLosaDatos::Salvar() {
  // A count typed but not yet applied has to reach the grids first, since the number of spans
  // saved is the number of rows in Spread2.
  AplicarTramos();
  // Returns false each time, so a failed check can show its message, move the focus and leave
  // Salvar in one statement. A null focus is for failures that belong to no box.
  auto rechazar = [](const QString& mensaje, QWidget* foco, const QString& titulo) {
    MostrarMensaje(mensaje, titulo, kCaptionLosa, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    if (foco) foco->setFocus();
    return false;
  };
  if (NumeroCaja(Double1) == 0.0) return rechazar(QStringLiteral("¡Debe entrar la Altura H de la Losa!"), Double1, kTituloLosa);
  if (NumeroCaja(Double2) == 0.0)
    return rechazar(QStringLiteral("¡Debe entrar el factor de Mayoración de las Cargas!"), Double2, kTituloLosa);
  if (Text1->Text().trimmed().isEmpty())
    return rechazar(QStringLiteral("'Debe entrar el Título de la Losa de Fundación!"), Text1, kTituloLosa);
  const int nt = Spread2->filas();
  for (int j = 1; j <= nt; ++j) {
    // A span without length stops the save and its cell is selected. A load of 0 is let through.
    if (NumeroCeldaFranja(Spread2, 1, j) == 0.0) {
      Spread2->fijarCeldaActiva(1, j);
      Spread2->setFocus();
      return false;
    }
  }
  auto marcada = [this](int i) { return Spread3->texto(2, i).trimmed() == QLatin1String("1"); };
  bool alguna = false;
  // At least one ticked axis is required; which one does not matter here.
  for (int i = 1; i <= Spread3->filas(); ++i) alguna = alguna || marcada(i);
  if (!alguna) {
    MostrarMensaje(QStringLiteral("Debe Seleccionar por menos un (1) Apoyo..."), kTituloAnalisisLosa, kCaptionLosa,
                   Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    Spread3->fijarCeldaActiva(2, 1);
    Spread3->setFocus();
    return false;
  }

  // SalvarLosa reads the strip from DatosFranjaLosa, so the new values must be in place before it
  // is known whether the write succeeds. The copy allows a return to the old ones.
  const DatosFranjaLosaT copia = DatosFranjaLosa;
  DatosFranjaLosaT& f = DatosFranjaLosa;
  f.NT = static_cast<int16_t>(nt);
  f.B = 1.0;
  f.H = NumeroCaja(Double1);
  f.FS = NumeroCaja(Double2);
  f.Titulo = Text1->Text().trimmed();
  // Index 0 stays unused: 2 spans make 4 entries in Apoyos and 3 in Tramos, the least SalvarLosa
  // accepts.
  f.Apoyos.assign(static_cast<size_t>(nt) + 2, ApoyoFranjaLosa{});
  f.Tramos.assign(static_cast<size_t>(nt) + 1, TramoFranjaLosa{});
  for (int i = 1; i <= nt + 1; ++i) {
    ApoyoFranjaLosa& a = f.Apoyos[static_cast<size_t>(i)];
    a.Eje = Spread1->texto(1, i).trimmed();
    a.Apoyo = marcada(i);
    if (i <= nt) f.Tramos[static_cast<size_t>(i)] = {NumeroCeldaFranja(Spread2, 1, i), NumeroCeldaFranja(Spread2, 2, i)};
  }
  if (!SalvarLosa(ConexionProyecto, RecordsetLista)) {
    // Nothing was written: the record keeps the strip as the tables hold it.
    DatosFranjaLosa = copia;
    return rechazar(QStringLiteral("¡No se pudo guardar la losa en el proyecto!"), nullptr, kTituloLosa);
  }
  // Both flags change only after the tables are written. The dialog stays open, and guardado_
  // keeps the fact of the save for when it closes.
  modificado_ = false;
  guardado_ = true;
  return true;
}

bool FranjaLosaDatos::Preguntar() {
  // True lets the dialog close, so with nothing modified no question is asked. Otherwise the
  // answer to the question decides.
  if (!modificado_) return true;
  return PreguntarSalvar(DatosFranjaLosa.Nombre + QStringLiteral("\n¿Desea Salvar las Modificaciones?"),
                         kTituloAnalisisLosa, Predeterminado::Boton3);
}

}  // namespace cimbra
