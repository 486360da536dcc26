/*
 * Collects the data of a new flexible mat, namely axis counts and names, span lengths with their
 * joints, subgrade modulus and thickness, and generates the model from them. Entering a count
 * sizes the name and span grids of that direction, and each change of a name relabels the spans.
 * Aceptar checks the input, gathers it in a DatosGridLosaF, and asks before it replaces
 * ModeloLosaF and saves it to the project database. Index 0 stands for the lines in X and 1 for
 * the lines in Y throughout.
 */
#include "mat/ui/NuevaLosaF.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/EstadoDiseno.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"
#include "strips/ui/DialogosBalasto.h"
#include "core/ui/ConstruirDialogo.h"

namespace cimbra {

namespace {

const QString kCaptionGrid = QStringLiteral("Cimbra 2024");

VyrButton* BotonGrid(QWidget* padre, const QString& nombre, const QString& caption, const QString& tip = QString()) {
  auto* b = new VyrButton(padre);
  b->setObjectName(nombre);
  b->SetCaption(caption);
  if (!tip.isEmpty()) b->setToolTip(tip);
  b->setMinimumWidth(80);
  return b;
}

// Starts without rows; AplicarEjes gives it one per axis.
Grid* GridNombres(QWidget* padre, const QString& nombre) {
  auto* g = new Grid(padre);
  g->setObjectName(nombre);
  g->fijarColumnas(1);
  g->fijarFilas(0);
  g->fijarTexto(0, 0, QStringLiteral("No"));
  g->fijarTextoEncabezado(1, 1, QStringLiteral("Nombre"));
  g->fijarAnchoColumna(0, 4);
  g->fijarAnchoColumna(1, 12);
  g->fijarAltoFila(-1, 20);
  g->fijarAltoEncabezado(1, 25);
  g->setMinimumSize(170, 160);
  return g;
}

// Starts without rows; AplicarEjes and VerificaTramo keep it at one row fewer than there are axes.
// Column 0 holds the label made from two axis names, column 1 the length and column 2 the number
// of joints.
Grid* GridTramos(QWidget* padre, const QString& nombre) {
  auto* g = new Grid(padre);
  g->setObjectName(nombre);
  g->fijarColumnas(2);
  g->fijarFilas(0);
  // Two header rows: the corner and both column headings stand over the two.
  g->fijarFilasEncabezado(2);
  g->unirEncabezado(1, 0, 2, 1);
  g->unirEncabezado(1, 1, 2, 1);
  g->unirEncabezado(1, 2, 2, 1);
  g->fijarTexto(0, 0, QStringLiteral("Tramo"));
  g->fijarTextoEncabezado(1, 1, QStringLiteral("Longitud"));
  g->fijarTextoEncabezado(1, 2, QStringLiteral("Juntas"));
  g->fijarAltoFila(-1, 20);
  g->fijarAltoEncabezado(1, 18);
  g->fijarAltoEncabezado(2, 16);
  // Lengths take two decimals, and the joint counts formatted next take none.
  FormatoCeldaNumerica(*g, 1, 1, 2, 2, 2, false, true, false);
  FormatoCeldaNumerica(*g, 2, 2, 0, 2, 2, false, false, false);
  g->fijarAnchoColumna(0, 8);
  g->fijarAnchoColumna(1, 10);
  g->fijarAnchoColumna(2, 8);
  g->setMinimumSize(250, 160);
  return g;
}

}  // namespace

NuevaLosaF::NuevaLosaF(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("NuevaLosaF"));
  setWindowTitle(QStringLiteral("Crear Nueva Losa"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* principal = new VyrFrame(QStringLiteral("Crear Nueva Losa Flexible"), this);
  principal->setObjectName(QStringLiteral("QzFrame1"));
  auto* cuerpo = new QVBoxLayout(principal);
  auto* frames = new QHBoxLayout;
  // The numbering of the controls is crossed: pass 0 owns Spread1 and Spread4, pass 1 owns Spread2
  // and Spread3. Aceptar relies on this pairing when it reads the spans.
  for (int f = 0; f < 2; ++f) {
    auto* marco = new VyrFrame(f == 0 ? QStringLiteral("Líneas Resistentes en Dirección X")
                                      : QStringLiteral("Líneas Resistentes en Dirección Y"),
                               principal);
    marco->setObjectName(f == 0 ? QStringLiteral("QzFrame2") : QStringLiteral("QzFrame3"));
    auto* g = new QGridLayout(marco);
    auto* etiqueta = new QLabel(QStringLiteral("Número de Ejes ="), marco);
    auto* cuenta = new VyrLong(marco);
    cuenta->setObjectName(f == 0 ? QStringLiteral("Long1") : QStringLiteral("Long2"));
    cuenta->SetMinValue(0);
    // Caps the axis count at the mat's joint limit, which also bounds the rows the grids can be
    // given.
    cuenta->SetMaxValue(MaximoJuntasLosa);
    cuenta->setFixedSize(80, 22);
    (f == 0 ? Long1 : Long2) = cuenta;
    Grid* nombres = GridNombres(marco, f == 0 ? QStringLiteral("Spread1") : QStringLiteral("Spread2"));
    Grid* tramos = GridTramos(marco, f == 0 ? QStringLiteral("Spread4") : QStringLiteral("Spread3"));
    (f == 0 ? Spread1 : Spread2) = nombres;
    (f == 0 ? Spread4 : Spread3) = tramos;
    auto* letras = BotonGrid(marco, f == 0 ? QStringLiteral("QzButton1") : QStringLiteral("QzButton5"), QStringLiteral("A->Z"));
    auto* numeros = BotonGrid(marco, f == 0 ? QStringLiteral("QzButton4") : QStringLiteral("QzButton6"), QStringLiteral("1->N..."));
    (f == 0 ? QzButton1 : QzButton5) = letras;
    (f == 0 ? QzButton4 : QzButton6) = numeros;
    g->addWidget(etiqueta, 0, 0);
    g->addWidget(cuenta, 0, 1, Qt::AlignLeft);
    g->addWidget(nombres, 1, 0, 1, 2);
    g->addWidget(tramos, 1, 2);
    auto* b = new QHBoxLayout;
    b->addWidget(letras);
    b->addWidget(numeros);
    b->addStretch();
    g->addLayout(b, 2, 0, 1, 3);
    g->setRowStretch(1, 1);
    frames->addWidget(marco);
    // Marks a count as edited but not yet applied. Losing focus, validation and Enter can all
    // follow one edit, and since AplicarEjes clears the stored names, the flag lets only the first
    // of them run it. Both counts share this flag.
    connect(cuenta, &ControlNumerico::Change, this, [this] { cambio_ = true; });
    connect(cuenta, &ControlNumerico::LostFocus, this, [this, f] {
      if (cambio_) AplicarEjes(f);
    });
    // The argument that could hold the focus back is left alone, so this handler only applies the
    // count.
    connect(cuenta, &ControlNumerico::Validate, this, [this, f](bool&) {
      if (cambio_) AplicarEjes(f);
    });
    // Key 13 is Enter. The count is applied before the focus moves, so the name grid already has
    // its rows when it receives it.
    connect(cuenta, &ControlVyr::KeyDown, this, [this, f](int16_t& tecla, int16_t&) {
      if (tecla != 13) return;
      if (cambio_) AplicarEjes(f);
      Nombres(f)->setFocus();
    });
    // The handler receives column and row, and uses only the row. It copies the name into
    // nombres_, from which VerificaTramo builds the span labels, so the labels follow the typing.
    connect(nombres, &Grid::celdaCambiada, this, [this, f](int, int fila) {
      auto& lista = nombres_[f];
      // Rows count from 1 and the list from 0. The check drops a change in a row for which the
      // list has no entry yet.
      if (fila >= 1 && fila <= lista.size()) lista[fila - 1] = Nombres(f)->texto(1, fila).trimmed();
      VerificaTramo(f);
    });
    connect(letras, &VyrButton::Click, this, [this, f] { NombrarEjes(f, true); });
    connect(numeros, &VyrButton::Click, this, [this, f] { NombrarEjes(f, false); });
  }
  cuerpo->addLayout(frames, 1);

  auto* suelo = new VyrFrame(QStringLiteral("Módulo de Balasto (tf/m3) y Altura de la Losa Flexible"), principal);
  suelo->setObjectName(QStringLiteral("QzFrame7"));
  auto* gs = new QHBoxLayout(suelo);
  Long3 = new VyrLong(suelo);
  Long3->setObjectName(QStringLiteral("Long3"));
  Long3->SetMinValue(0);
  Long3->setFixedSize(100, 22);
  Double1 = new VyrDouble(suelo);
  Double1->setObjectName(QStringLiteral("Double1"));
  Double1->SetMinValue(0);
  Double1->setFixedSize(100, 22);
  VyrButton2 = BotonDialogo(suelo, QStringLiteral("VyrButton2"), QStringLiteral("1.-Módulo Winkler"),
                            QStringLiteral("Valores del módulo de balasto  (Winkler). "));
  VyrButton1 = BotonDialogo(suelo, QStringLiteral("VyrButton1"), QStringLiteral("2.-Módulo Balasto"),
                            QStringLiteral("Valores del módulo de balasto (Tabla). "));
  for (VyrButton* b : {VyrButton2, VyrButton1}) {
    b->setProperty("Tag", QStringLiteral("Módulo de Balasto"));
    gs->addWidget(b);
  }
  ConectarBotonesBalasto(VyrButton2, VyrButton1, Long3, BalastoDeNuevaLosaF);
  gs->addSpacing(12);
  gs->addWidget(new QLabel(QStringLiteral("Ks ( tf/m3 ) ="), suelo));
  gs->addWidget(Long3);
  gs->addSpacing(24);
  gs->addWidget(new QLabel(QStringLiteral("Altura de la Losa (m) H ="), suelo));
  gs->addWidget(Double1);
  gs->addStretch();
  cuerpo->addWidget(suelo);
  raiz->addWidget(principal, 1);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  QzButton3 = BotonGrid(this, QStringLiteral("QzButton3"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton2 = BotonGrid(this, QStringLiteral("QzButton2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  QzButton3->setMinimumWidth(96);
  QzButton2->setMinimumWidth(96);
  botones->addWidget(QzButton3);
  botones->addWidget(QzButton2);
  raiz->addLayout(botones);
  connect(QzButton3, &VyrButton::Click, this, &NuevaLosaF::Aceptar);
  connect(QzButton2, &VyrButton::Click, this, &QDialog::reject);

  ConfigurarToolTips(this, Tip1);
  // The box holds whole numbers, so the project's modulus is rounded first: 1200.6 is offered as
  // 1201.
  Long3->SetValue(QString::number(std::llround(DatosGeneralesDiseno.Balasto)));
  Double1->SetValue(QStringLiteral("0.4"));
  resize(760, 520);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Rebuilds one direction for its current count. The stored names start again as n empty strings,
// so the span labels lose their names until the axes are named again.
void NuevaLosaF::AplicarEjes(int f) {
  const int n = std::max(0, Cuenta(f)->Value().toInt());
  Nombres(f)->fijarFilas(n);
  nombres_[f] = QStringList();
  for (int i = 0; i < n; ++i) nombres_[f] << QString();
  // n axes leave n - 1 spans between them; the lower bound keeps a count of 0 from asking for -1
  // rows.
  Tramos(f)->fijarFilas(std::max(0, n - 1));
  VerificaTramo(f);
  cambio_ = false;
}

// Brings the span grid in line with the axis count and names, and may be called at any time
// because lengths already entered are kept. With 4 axes named A to D it leaves three rows,
// labelled A - B, B - C and C - D.
void NuevaLosaF::VerificaTramo(int f) {
  const int n = std::max(0, Cuenta(f)->Value().toInt());
  // Without axes there is no span to label, and n - 1 below would be negative.
  if (n == 0) return;
  Grid* t = Tramos(f);
  t->fijarFilas(n - 1);
  for (int i = 1; i <= n - 1; ++i) {
    // The name list can be shorter than the count, so a missing name counts as empty.
    const QString a = i <= nombres_[f].size() ? nombres_[f][i - 1] : QString();
    const QString b = i + 1 <= nombres_[f].size() ? nombres_[f][i] : QString();
    t->fijarTexto(0, i, a + QStringLiteral(" - ") + b);
    // A row without a length gets 0 for both length and joints. Aceptar treats a length of 0 as
    // not yet filled in and stops on it.
    if (t->texto(1, i).trimmed().isEmpty()) {
      t->fijarNumero(1, i, 0);
      t->fijarNumero(2, i, 0);
    }
  }
}

// Names every axis row of one direction by letter or by number, replacing names typed by hand.
void NuevaLosaF::NombrarEjes(int f, bool letras) {
  Grid* g = Nombres(f);
  nombres_[f] = QStringList();
  for (int i = 1; i <= g->filas(); ++i) {
    const QString nombre = letras ? NombreEjeLetra(i) : NombreEjeNumero(i);
    // The list gets the name before the cell does, so if writing the cell raises celdaCambiada,
    // its handler finds the entry already there.
    nombres_[f] << nombre;
    g->fijarTexto(1, i, nombre);
  }
  // Relabels the spans once the list is complete, with both neighbours of each span known.
  VerificaTramo(f);
  g->setFocus();
}

void NuevaLosaF::Aceptar() {
  // Counts and spans first, each stopping silently on the box or cell to correct.
  for (int f = 0; f < 2; ++f)
    if (Cuenta(f)->Value().toInt() <= 0) {
      Cuenta(f)->setFocus();
      return;
    }
  for (Grid* t : {Spread3, Spread4})
    for (int i = 1; i <= t->filas(); ++i)
      if (t->numero(1, i).value_or(0) == 0) {
        // Puts the user on the length of the first span still at 0. Spread3 is searched before
        // Spread4, so the spans of the Y lines come first.
        t->fijarCeldaActiva(1, i);
        t->setFocus();
        return;
      }
  DatosGridLosaF d;
  for (int i = 1; i <= Spread1->filas(); ++i) d.EjesX.push_back(Spread1->texto(1, i).trimmed());
  for (int i = 1; i <= Spread2->filas(); ++i) d.EjesY.push_back(Spread2->texto(1, i).trimmed());
  // Lines running in X are spaced along Y, so the spans entered beside the X lines in Spread4 are
  // the Y spans, and those in Spread3 are the X spans. Swapping the two grids would transpose the
  // mat.
  for (int i = 1; i <= Spread4->filas(); ++i) {
    d.TramosY.push_back(Spread4->numero(1, i).value_or(0));
    // A blank count is 0. A number that EnteroComprobado cannot give as a 32-bit integer becomes
    // -1, so VerificarGrid sees a value no real count can have instead of a wrapped one.
    d.JuntasY.push_back(EnteroComprobado<int32_t>(Spread4->numero(2, i).value_or(0)).value_or(-1));
  }
  for (int i = 1; i <= Spread3->filas(); ++i) {
    d.TramosX.push_back(Spread3->numero(1, i).value_or(0));
    d.JuntasX.push_back(EnteroComprobado<int32_t>(Spread3->numero(2, i).value_or(0)).value_or(-1));
  }
  d.AlturaLosa = Double1->Value().toDouble();
  d.Balasto = Long3->Value().toDouble();
  // An empty text means the data are accepted. Otherwise it is the message to show, and the dialog
  // stays open with the model untouched.
  if (const QString rechazo = VerificarGrid(d); !rechazo.isEmpty()) {
    MostrarMensaje(rechazo, QStringLiteral("Generar Datos de la Losa..."), kCaptionGrid, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  const int16_t r = MostrarMensaje(NombreFundacion + QStringLiteral("\n¿Generar los Datos Automáticamente?"),
                                   QStringLiteral("Generar Datos de la Losa..."), kCaptionGrid, Botones::SiNoCancelar,
                                   Predeterminado::Boton3, Icono::Advertencia);
  // Cancel returns to the dialog with everything still entered.
  if (r == 2) return;
  if (r == 0) {
    // "No" ends the creation as answered: the opener closes too and nothing is written.
    accept();
    return;
  }
  // Kept so that a failure further down can put the model back as it was.
  const ModeloLosaFT anterior = ModeloLosaF;
  // A new mat starts from an empty model, while for an existing one the grid is generated on top
  // of its current data.
  if (LosaExistente != 1) ModeloLosaF = ModeloLosaFT{};
  // Has to follow the reset above, which would wipe the name.
  ModeloLosaF.Nombre = NombreFundacion.trimmed();
  QString error;
  // The save runs only if the grid was generated, and both steps report through the same error
  // text.
  if (!GenerarGrid(d, &error) ||
      !SalvarDatosGrid(ConexionProyecto, LosaExistente == 1, TituloNuevo, static_cast<int32_t>(d.Balasto), &error)) {
    // Either step may fail after the model has changed, so the copy is restored before the message
    // appears, and the user can correct the data and try again.
    ModeloLosaF = anterior;
    MostrarMensaje(error, QStringLiteral("Generar Datos de la Losa..."), kCaptionGrid, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  accept();
}

}  // namespace cimbra
