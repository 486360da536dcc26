/*
 * Builds the modal dialogs that edit or filter the grid of a flexible mat and carries out what
 * they ask. Each constructor lays out the controls; in the editing and filter dialogs the accept
 * button runs Aceptar. The editing dialogs confirm first, then call the engine on ModeloLosaF with
 * the selection or the line on show in EstadoGraficoLosaF; a reported error keeps the dialog open.
 * The two filters leave the mat as it is and store a choice in OpcionReporteLosaF and the
 * variables beside it. Perspectiva has no accept step: its buttons change the graphic state at
 * once and redraw through a callback.
 */
#include "mat/ui/DialogosEdicionLosaF.h"
#include "mat/ui/DialogosEdicionLosaFComun.h"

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
#include <array>
#include <cmath>
#include <memory>
#include <tuple>

#include "controls/base/Twips.h"
#include "controls/base/Fuentes.h"
#include "controls/combo/VyrCombo.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "controls/vyrbasic/VyrTab.h"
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

using namespace edicionlosaf;

// ---- joints on members, members between joints ----

LosaFAnexarJuntasM::LosaFAnexarJuntasM(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("LosaFAnexarJuntasM"), QStringLiteral("ANEXAR JUNTAS"));
  auto* exterior = new QVBoxLayout(this);
  QzFrame1 = new VyrFrame(QStringLiteral("Anexar Juntas a Miembros"), this);
  QzFrame1->setObjectName(QStringLiteral("QzFrame1"));
  exterior->addWidget(QzFrame1);
  auto* raiz = new QVBoxLayout(QzFrame1);
  auto* fila = new QHBoxLayout;
  auto* etiqueta = new QLabel(QStringLiteral("Número de Juntas ="), QzFrame1);
  etiqueta->setObjectName(QStringLiteral("QzLabel1"));
  // Any count the joints' numbering holds; the engine refuses a mat grown past its joint limit.
  Long1 = CajaEntera(QzFrame1, QStringLiteral("Long1"), 0, 32767);
  fila->addWidget(etiqueta);
  fila->addWidget(Long1);
  fila->addStretch();
  raiz->addLayout(fila);
  Option1 = OpcionDialogo(QzFrame1, QStringLiteral("Option1"), QStringLiteral("Anexar Juntas en Miembros en Dirección X"));
  Option2 = OpcionDialogo(QzFrame1, QStringLiteral("Option2"), QStringLiteral("Crear Juntas en Miembros en Dirección Y"));
  // Set before the Click handlers below are connected, so the caption first given to Check1 must
  // agree with this choice by itself.
  Option1->SetValue(true);
  Check1 = new VyrCheck(QzFrame1);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->SetCaption(QStringLiteral("Anexar Nuevos Miembros a las Juntas Creadas en Dirección Y"));
  Check1->SetValue(true);
  // The caption names the direction across the chosen one: joints placed on members in X are
  // joined by new members in Y, and the reverse. The two handlers keep that pairing as the option
  // changes.
  connect(Option1, &VyrOption::Click, this, [this] {
    Check1->SetCaption(QStringLiteral("Anexar Nuevos Miembros a las Juntas Creadas en Dirección Y"));
  });
  connect(Option2, &VyrOption::Click, this, [this] {
    Check1->SetCaption(QStringLiteral("Anexar Nuevos Miembros a las Juntas Creadas en Dirección X"));
  });
  raiz->addWidget(Option1);
  raiz->addWidget(Option2);
  raiz->addWidget(Check1);
  QzButton3 = BotonDialogo(QzFrame1, QStringLiteral("QzButton3"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton2 = BotonDialogo(QzFrame1, QStringLiteral("QzButton2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {QzButton3, QzButton2});
  connect(QzButton3, &VyrButton::Click, this, &LosaFAnexarJuntasM::Aceptar);
  connect(QzButton2, &VyrButton::Click, this, &QDialog::reject);
  Tip1 = TipsDialogo(this);
}

// Reads the count, asks for confirmation and passes both selections to AnexarJuntasEnMiembros. The
// answer decides how the dialog ends: 2 returns to it with its fields intact, 1 applies the
// change, and the remaining one closes it as rejected.
void LosaFAnexarJuntasM::Aceptar() {
  const int n = EnteroCaja(Long1);
  // A count of zero asks for nothing, so the focus goes back to the box without a message and the
  // dialog stays open.
  if (n <= 0) {
    Long1->setFocus();
    return;
  }
  const bool enX = Option1->Value();
  // The checkbox is looked at before the direction. Unticked, the question says no members are
  // connected; ticked, it names the direction across the joints' own, so Option1 asks about Y.
  const QString q = !Check1->Value() ? QStringLiteral("no Anexar Miembros en las Juntas Creadas?")
                    : enX           ? QStringLiteral("¿Conectar Miembros en Dirección Y?")
                                    : QStringLiteral("¿Conectar Miembros en Dirección X?");
  // The third button is the default, so pressing Enter by habit cancels the question instead of
  // changing the mat.
  const int16_t r =
      MostrarMensaje(QStringLiteral("Anexar (%1) Nueva(s) Juntas en Miembros Seleccionados Y\n").arg(n) + q,
                     QStringLiteral("Anexar Nuevas Juntas..."), kCaptionEdicion, Botones::SiNoCancelar,
                     Predeterminado::Boton3, Icono::Advertencia);
  if (r == 2) return;
  if (r == 1) {
    QString error;
    auto& e = EstadoGraficoLosaF;
    // Failure takes both a zero result and a message. Zero with an empty message closes the dialog
    // as accepted, like a positive count.
    if (AnexarJuntasEnMiembros(ModeloLosaF, e.JuntasSeleccionadas, e.MiembrosSeleccionados, enX, n, Check1->Value(),
                               &error) == 0 &&
        !error.isEmpty()) {
      MostrarMensaje(error, QStringLiteral("Anexar Nuevas Juntas..."), kCaptionEdicion, Botones::Aceptar,
                     Predeterminado::Boton1, Icono::Advertencia);
      return;
    }
    accept();
    return;
  }
  reject();  // "No": closed, the mat as it was
}

LosaFAnexarMiembros::LosaFAnexarMiembros(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("LosaFAnexarMiembros"), QStringLiteral("Anexar Miembros"));
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Anexar Miembros al Grid"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  auto* v = new QVBoxLayout(marco);
  Option2 = OpcionDialogo(marco, QStringLiteral("Option2"), QStringLiteral("Crear Miembros en Dirección X"));
  Option3 = OpcionDialogo(marco, QStringLiteral("Option3"), QStringLiteral("Crear Miembros en Dirección Y"));
  Option2->SetValue(true);
  v->addWidget(Option2);
  v->addWidget(Option3);
  raiz->addWidget(marco);
  QzButton3 = BotonDialogo(this, QStringLiteral("QzButton3"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton2 = BotonDialogo(this, QStringLiteral("QzButton2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {QzButton3, QzButton2});
  connect(QzButton3, &VyrButton::Click, this, &LosaFAnexarMiembros::Aceptar);
  connect(QzButton2, &VyrButton::Click, this, &QDialog::reject);
  Tip1 = TipsDialogo(this);
}

// Connects the selected joints in one direction. There is no field to check, so the question is
// the one step before ConectarJuntasSeleccionadas, and after it the dialog closes as accepted. The
// answers mean the same as in the dialog above.
void LosaFAnexarMiembros::Aceptar() {
  const bool enX = Option2->Value();
  const int16_t r = MostrarMensaje(
      enX ? QStringLiteral("¿Anexar Miembros en Dirección X?") : QStringLiteral("Anexar Miembros en Dirección Y?"),
      QStringLiteral("Anexar Miembros al Grid..."), kCaptionEdicion, Botones::SiNoCancelar, Predeterminado::Boton3,
      Icono::Advertencia);
  if (r == 2) return;
  if (r == 1) {
    ConectarJuntasSeleccionadas(ModeloLosaF, EstadoGraficoLosaF.JuntasSeleccionadas, enX);
    accept();
    return;
  }
  reject();  // "No": closed, the mat as it was
}

// ---- move, duplicate, rotate ----

LosaFCrearJuntas::LosaFCrearJuntas(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("LosaFCrearJuntas"), QStringLiteral("DESPLAZAR, DUPLICAR O ROTAR JUNTAS"));
  auto* raiz = new QVBoxLayout(this);
  Tab1 = new VyrTab(this);
  Tab1->setObjectName(QStringLiteral("Tab1"));
  Tab1->SetTabCount(3);
  const char* const pestanas[] = {"Desplazar Juntas", "Duplicar Juntas", "Rotar Juntas"};
  const char* const marcos[] = {"Desplazar la Geometría Seleccionada", "Duplicar Juntas", "Rotar la Geometría Seleccionada"};
  std::array<QGridLayout*, 3> rejillas{};
  // Tabs are counted from 1 and the arrays from 0, hence t - 1. Tab 2 takes pestanas[1] and
  // marcos[1], names its frame QzFrame2 and leaves its grid in rejillas[1].
  for (int t = 1; t <= 3; ++t) {
    Tab1->SetTabCaption(t, QString::fromUtf8(pestanas[t - 1]));
    auto* capa = new QVBoxLayout(Tab1->Pagina(t));
    auto* marco = new VyrFrame(QString::fromUtf8(marcos[t - 1]), Tab1->Pagina(t));
    marco->setObjectName(QStringLiteral("QzFrame%1").arg(t));
    capa->addWidget(marco);
    // What the frame holds keeps the dialog's letters.
    auto* contenido = new QWidget(marco);
    contenido->setFont(font());
    auto* enMarco = new QVBoxLayout(marco);
    enMarco->addWidget(contenido);
    rejillas[static_cast<size_t>(t - 1)] = new QGridLayout(contenido);
  }
  // Puts a right-aligned label in column 0 and its box in column 1 of row f. The label takes the
  // box's parent, so the box has to be created inside the tab's contents first.
  auto fila = [](QGridLayout* g, int f, const QString& texto, QWidget* caja) {
    g->addWidget(new QLabel(texto, caja->parentWidget()), f, 0, Qt::AlignRight);
    g->addWidget(caja, f, 1);
  };
  QGridLayout* mover = rejillas[0];
  // The grid's parent widget is the contents widget made in the loop. Boxes created in it take the
  // dialog's font set there instead of the frame's.
  Double4 = CajaReal(mover->parentWidget(), QStringLiteral("Double4"));
  Double5 = CajaReal(mover->parentWidget(), QStringLiteral("Double5"));
  Double6 = CajaReal(mover->parentWidget(), QStringLiteral("Double6"));
  fila(mover, 0, QStringLiteral("Desplazamiento Delta (m) X ="), Double4);
  fila(mover, 1, QStringLiteral("Desplazamiento Delta (m) Y ="), Double5);
  fila(mover, 2, QStringLiteral("Desplazamiento Delta (m) Z ="), Double6);
  // Row 3 is empty and takes the spare height, which keeps the three rows above together at the
  // top of the tab.
  mover->setRowStretch(3, 1);
  QGridLayout* duplicar = rejillas[1];
  Long1 = CajaEntera(duplicar->parentWidget(), QStringLiteral("Long1"), 1, 1000);
  Long1->SetValue(QStringLiteral("1"));
  Double1 = CajaReal(duplicar->parentWidget(), QStringLiteral("Double1"));
  Double2 = CajaReal(duplicar->parentWidget(), QStringLiteral("Double2"));
  fila(duplicar, 0, QStringLiteral("Número de Veces ="), Long1);
  fila(duplicar, 1, QStringLiteral("Delta (m) X ="), Double1);
  fila(duplicar, 2, QStringLiteral("Delta (m) Y ="), Double2);
  duplicar->setRowStretch(3, 1);
  QGridLayout* rotar = rejillas[2];
  Option1 = OpcionDialogo(rotar->parentWidget(), QStringLiteral("Option1"),
                          QStringLiteral("Rotar Respecto al Centro Geométrico del Grid"));
  Option2 = OpcionDialogo(rotar->parentWidget(), QStringLiteral("Option2"), QStringLiteral("Rotar Respecto a una Junta ="));
  // The box admits 0 as "no joint given yet". Aceptar narrows the range to 1 up to the mat's own
  // NJuntas, which can be well below the maximum set here.
  Long2 = CajaEntera(rotar->parentWidget(), QStringLiteral("Long2"), 0, MaximoJuntasLosa);
  Double3 = CajaReal(rotar->parentWidget(), QStringLiteral("Double3"));
  Double3->SetMinValue(-360);
  Double3->SetMaxValue(360);
  rotar->addWidget(Option1, 0, 0, 1, 2);
  rotar->addWidget(Option2, 1, 0);
  rotar->addWidget(Long2, 1, 1);
  fila(rotar, 2, QStringLiteral("Angulo de Rotación (grados) ="), Double3);
  rotar->setRowStretch(3, 1);
  // The joint to rotate about is asked for only once that option is chosen.
  connect(Option1, &VyrOption::Click, this, [this] { Long2->SetEnabled(false); });
  connect(Option2, &VyrOption::Click, this, [this] { Long2->SetEnabled(true); });
  // The option and the disabled box are both set by hand, so the opening state is right whether or
  // not SetValue raises Click.
  Option1->SetValue(true);
  Long2->SetEnabled(false);
  raiz->addWidget(Tab1);
  QzButton3 = BotonDialogo(this, QStringLiteral("QzButton3"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton2 = BotonDialogo(this, QStringLiteral("QzButton2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {QzButton3, QzButton2});
  connect(QzButton3, &VyrButton::Click, this, &LosaFCrearJuntas::Aceptar);
  connect(QzButton2, &VyrButton::Click, this, &QDialog::reject);
  Tab1->SetActiveTab(1);
  Tip1 = TipsDialogo(this);
}

// Works through the active tab twice: first to check its fields and choose the texts, then, once
// confirmed, to call the engine. A missing field just receives the focus. The dialog closes as
// accepted when the operation succeeds and as rejected on "No"; a cancelled question or an engine
// error leaves it open to be corrected.
void LosaFCrearJuntas::Aceptar() {
  auto& m = ModeloLosaF;
  auto& sel = EstadoGraficoLosaF.JuntasSeleccionadas;
  QString pregunta, encabezado;
  switch (Tab1->ActiveTab()) {
    case 1:
      pregunta = QStringLiteral("¿Desplazar Locamente las Juntas?");
      encabezado = QStringLiteral("Desplazamiento Local de Juntas...");
      break;
    case 2:
      if (EnteroCaja(Long1) == 0) return Long1->setFocus();
      // A copy needs an offset in at least one direction, or the duplicates would fall on their
      // originals. A single zero is fine: X = 2 and Y = 0 copies along X.
      if (Numero(Double1) == 0 && Numero(Double2) == 0) return Double1->setFocus();
      pregunta = QStringLiteral("¿Copiar Y Duplicar las Juntas Selecionadas?");
      encabezado = QStringLiteral("Duplicar Juntas...");
      break;
    case 3:
      if (Numero(Double3) == 0) return Double3->setFocus();
      // The number is used below as an index into XF and YF, which count joints from 1, so a value
      // outside 1 to NJuntas must stop here. With the other option chosen the box is not looked
      // at.
      if (Option2->Value() && (EnteroCaja(Long2) < 1 || EnteroCaja(Long2) > m.NJuntas)) return Long2->setFocus();
      pregunta = QStringLiteral("¿Rotar Juntas Seleccionadas?");
      encabezado = QStringLiteral("Rotar Juntas...");
      break;
    // A tab number outside 1 to 3 has no operation, so the dialog closes before the question and
    // without calling the engine.
    default:
      accept();
      return;
  }
  const int16_t r = MostrarMensaje(pregunta, encabezado, kCaptionEdicion, Botones::SiNoCancelar, Predeterminado::Boton3,
                                   Icono::Advertencia);
  if (r == 2) return;
  if (r == 0) {
    reject();
    return;
  }
  QString error;
  bool bien = true;
  switch (Tab1->ActiveTab()) {
    case 1:
      bien = MoverJuntasLosaF(m, sel, Numero(Double4), Numero(Double5), Numero(Double6), &error);
      break;
    case 2:
      // Success is read from the message here and not from the returned value, as the other two
      // operations do. It relies on error being empty before the call.
      DuplicarJuntasLosaF(m, sel, Numero(Double1), Numero(Double2), EnteroCaja(Long1), &error);
      bien = error.isEmpty();
      break;
    case 3: {
      // The turning centre is either the coordinates of the joint typed in Long2, already checked
      // above, or the point CentroSeleccion writes into xc and yc for the current selection.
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
  // The error appears under the same heading as the question, and the dialog stays open with its
  // values so that they can be changed and tried again.
  if (!bien) {
    MostrarMensaje(error, encabezado, kCaptionEdicion, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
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

// Offers joints by coordinate X or Y, or by line X or Y, each option with a box of its own.
// RespuestaFiltro is set to 0 here and to -1 in Aceptar, which lets a cancelled filter be told
// from an accepted one.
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
  // Option k and box k share row k, and the handler leaves just that box enabled: choosing k = 2
  // opens Long1 and closes the other three. The pointer array is captured by value because the
  // local one is gone by the time of the click.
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
  Tip1 = TipsDialogo(this);
}

// Turns the option into a code from 0 to 3 and its box into ValorFiltro: a coordinate for codes 0
// and 1, a line number for 2 and 3. With the third option and 5 in Long1 the result is code 2 and
// value 5.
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

// Offers five groups of members, of which the fifth, by dimensions, also needs a beam type from
// Combo1. The list is filled from the mat as it stands when the dialog is built. RespuestaFiltro
// goes from 0 to -1 on acceptance, as in the joints' filter.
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
  // Types count from 1 and list rows from 0, so type n lands on row n - 1, and Aceptar adds the 1
  // back. TiposViga is indexed by the type number itself.
  for (int32_t n = 1; n <= m.NTiposViga; ++n) {
    const TipoVigaLosaF& t = m.TiposViga[static_cast<size_t>(n)];
    Combo1->AddItem(QStringLiteral("Tipo:%1  (").arg(n) + Formato(t.B, QStringLiteral("0.000")) + QStringLiteral(" x ") +
                    Formato(t.H, QStringLiteral("0.00")) + QLatin1Char(')'));
  }
  // A mat without beam types leaves the list empty, with no row to select.
  if (Combo1->ListCount() > 0) Combo1->SetListIndex(0);
  Combo1->setEnabled(false);
  for (VyrOption* o : {QzOption1, QzOption2, QzOption3, QzOption4, QzOption5}) {
    cuerpo->addWidget(o);
    // The handler captures its own option, so a click on the fifth opens the list and a click on
    // another one closes it.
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
  Tip1 = TipsDialogo(this);
  Tip1->CallarConFoco(Combo1);
}

// Stores the chosen option's position, 0 to 4, as the filter code. Code 4 also needs the beam type
// and the text of its dimensions, built with the same formats as the list entries.
void FiltrarMiembros::Aceptar() {
  VyrOption* opciones[] = {QzOption1, QzOption2, QzOption3, QzOption4, QzOption5};
  for (int k = 0; k < 5; ++k)
    if (opciones[k]->Value()) OpcionReporteLosaF = static_cast<uint8_t>(k);
  if (OpcionReporteLosaF == 4) {
    TipoVigaFiltro = static_cast<int16_t>(Combo1->ListIndex() + 1);
    const auto& m = ModeloLosaF;
    // The type is checked before it indexes TiposViga; outside 1 to NTiposViga, DimensionesFiltro
    // is not rewritten.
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
  // Every control at its form's place and size (twips in what holds it).
  QzFrame1 = new VyrFrame(QStringLiteral("Rotar una Linea Resistente"), this);
  QzFrame1->setObjectName(QStringLiteral("QzFrame1"));
  QzFrame1->SetCaptionFont(FuenteVyr(QStringLiteral("Arial"), 9, false));
  QzFrame1->setGeometry(RectTwips(210, 30, 6015, 5685));
  Option1 = OpcionDialogo(QzFrame1, QStringLiteral("Option1"), QStringLiteral("Desplazar el Segundo Eje"), 0);
  ControlEnTwips(Option1, 1440, 480, 3135, 405);
  Option2 = OpcionDialogo(QzFrame1, QStringLiteral("Option2"), QStringLiteral("Desplazar el Primer Eje"), 0);
  ControlEnTwips(Option2, 1440, 990, 3135, 405);
  // Along a line in X the crossings are the lines in Y and the joints move in Y; in Y the reverse.
  const auto& e = EstadoGraficoLosaF;
  // A view other than LineaY counts as a line in X. The dialog works on LineaMostrada, so it
  // belongs to a line view; LosaF::RotarLinea checks that before opening it.
  const bool enX = e.ModoMarcadoLosaF != ModoVistaLosaF::LineaY;
  const QString n = QString::number(e.LineaMostrada);
  const QString linea = enX ? QStringLiteral("Linea Dirección Y") : QStringLiteral("Linea Dirección X");
  const QString desplazamiento = enX ? QStringLiteral("Desplazamiento (m) Y =") : QStringLiteral("Desplazamiento (m) X =");
  const int ejes = enX ? ModeloLosaF.NEjesY : ModeloLosaF.NEjesX;
  // One frame per crossing: its line number above its list, its displacement beside, each at the
  // form's twips in its frame: the frame's top, then the list's, the label's and the box's.
  const struct {
    const char* nombres[5];
    double marco, lista, rotulo, caja;
  } cruces[2] = {{{"QzFrame2", "QzLabel2", "Combo1", "QzLabel1", "Double1"}, 1620, 810, 2160, 4230},
                 {{"QzFrame3", "QzLabel4", "Combo2", "QzLabel3", "Double2"}, 3000, 780, 2100, 4200}};
  // Both frames are built by the same steps from one row of the table. The assignments at the end
  // of the loop store the controls in the members of the first crossing for k = 0 and of the
  // second for k = 1.
  for (int k = 0; k < 2; ++k) {
    const auto& c = cruces[k];
    auto* marco = new VyrFrame(QStringLiteral("Linea (") + n +
                                   (k == 0 ? QStringLiteral(") Primer Eje") : QStringLiteral(") Segundo Eje")),
                               QzFrame1);
    marco->setObjectName(QLatin1String(c.nombres[0]));
    ControlEnTwips(marco, 240, c.marco, 5535, 1395);
    auto* etiquetaLinea = new QLabel(linea, marco);
    etiquetaLinea->setObjectName(QLatin1String(c.nombres[1]));
    ControlEnTwips(etiquetaLinea, 210, 480);
    // The box is made before the list because the list copies its height. Qt's default tab order
    // follows creation, which is why the order is set by hand further down.
    VyrDouble* caja = CajaReal(marco, QLatin1String(c.nombres[4]));
    // The box as wide as the room its place leaves in the frame.
    caja->setFixedWidth(PixelesDeTwips(1170));
    ControlEnTwips(caja, c.caja, 720);
    auto* combo = new QComboBox(marco);
    combo->setObjectName(QLatin1String(c.nombres[2]));
    for (int i = 1; i <= ejes; ++i) combo->addItem(QString::number(i));
    combo->setFixedHeight(caja->height());  // every value box of the window one height
    ControlEnTwips(combo, 240, c.lista);
    auto* etiqueta = new QLabel(desplazamiento, marco);
    etiqueta->setObjectName(QLatin1String(c.nombres[3]));
    RotuloEnTwips(etiqueta, c.rotulo, 750, caja);
    QWidget::setTabOrder(combo, caja);  // the line's list, then its displacement
    (k == 0 ? QzFrame2 : QzFrame3) = marco;
    (k == 0 ? QzLabel2 : QzLabel4) = etiquetaLinea;
    (k == 0 ? Combo1 : Combo2) = combo;
    (k == 0 ? QzLabel1 : QzLabel3) = etiqueta;
    (k == 0 ? Double1 : Double2) = caja;
  }
  // The first and last crossings are offered, so with 6 lines across the lists open at 1 and 6 and
  // the whole line is covered. The max keeps the index at 0 when there are no crossings.
  Combo1->setCurrentIndex(0);
  Combo2->setCurrentIndex(std::max(0, ejes - 1));
  // The opening state matches Option1, which moves the second axis: Double2 stays enabled and
  // Double1 is closed. The two handlers below swap them, keeping one box open at a time.
  Option1->SetValue(true);
  Double1->setEnabled(false);
  connect(Option1, &VyrOption::Click, this, [this] {
    Double1->setEnabled(false);
    Double2->setEnabled(true);
  });
  connect(Option2, &VyrOption::Click, this, [this] {
    Double1->setEnabled(true);
    Double2->setEnabled(false);
  });
  QzButton3 = BotonImagenDialogo(QzFrame1, QStringLiteral("QzButton3"), true, QStringLiteral(" Aceptar "));
  QzButton7 = BotonImagenDialogo(QzFrame1, QStringLiteral("QzButton7"), false, QStringLiteral(" Cancelar"));
  for (VyrButton* b : {QzButton3, QzButton7}) TamanoBotonTwips(b, 735, 675);
  FilaBotonesTwips(QzFrame1, {{QzButton3, 2280, 4650}, {QzButton7, 3030, 4650}});
  connect(QzButton3, &VyrButton::Click, this, &LosaFRotar::Aceptar);
  connect(QzButton7, &VyrButton::Click, this, &QDialog::reject);
  Tip1 = TipsDialogo(this);
  FijarTamanoTwips(this, 6480, 5970);
}

// Checks the crossings and the displacement, asks for confirmation and lets RotarLineaLosaF move
// the joints of the line on show. A failed check or an engine error leaves the dialog open. An
// accepted result means the mat has changed, and the caller redraws it and marks it as modified.
void LosaFRotar::Aceptar() {
  const QString encabezado = QStringLiteral("Rotar Lineas Resistentes...");
  const QString a = Combo1->currentText(), b = Combo2->currentText();
  const double d1 = Numero(Double1), d2 = Numero(Double2);
  // Option1 moves the second crossing, whose displacement is in Double2; Option2 uses Double1.
  // This box supplies the value sent to the engine and gets the focus when the displacement is
  // refused.
  VyrDouble* campo = Option1->Value() ? Double2 : Double1;
  // A line needs two different crossings to turn. With no crossings both lists are empty and their
  // texts equal, so that case stops here too.
  if (a == b) {
    MostrarMensaje(QStringLiteral("Primer Eje = ") + a + QStringLiteral("\nSegundo Eje = ") + b +
                       QStringLiteral("\nEl Primer no puede ser igual al segundo Eje..."),
                   encabezado, kCaptionEdicion, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  if ((d1 == 0 && d2 == 0) || d1 == d2) return campo->setFocus();
  // Compared as numbers, because as texts "10" would sort before "9".
  if (a.toInt() > b.toInt()) {
    MostrarMensaje(QStringLiteral("Primer Eje = ") + a + QStringLiteral("\nSegundo Eje = ") + b +
                       QStringLiteral("\nEl Primer no puede ser mayor que el segundo Eje...       "),
                   encabezado, kCaptionEdicion, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  const auto& e = EstadoGraficoLosaF;
  const bool enX = e.ModoMarcadoLosaF != ModoVistaLosaF::LineaY;
  const double d = Numero(campo);
  const QString pregunta = QStringLiteral("Linea (") + QString::number(e.LineaMostrada) +
                           (enX ? QStringLiteral(") en Dirección X\nDesplazamiento en Y = ")
                                : QStringLiteral(") en Dirección Y\nDesplazamiento en X = ")) +
                           Formato(d, QStringLiteral("0.000")) + QStringLiteral("\nDesplazar el Eje Seleccionado?");
  const int16_t r = MostrarMensaje(pregunta, QStringLiteral("Rotar Linea Resistente..."), kCaptionEdicion,
                                   Botones::SiNoCancelar, Predeterminado::Boton3, Icono::Advertencia);
  if (r == 2) return;
  if (r == 0) {
    reject();
    return;
  }
  QString error;
  // The flag after the two crossings is true when the second one moves, which matches the box d
  // was read from. On failure the message comes back in error and the dialog stays open.
  if (!RotarLineaLosaF(ModeloLosaF, enX, e.LineaMostrada, a.toInt(), b.toInt(), Option1->Value(), d, &error)) {
    MostrarMensaje(error, encabezado, kCaptionEdicion, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  accept();
}

// ---- perspective ----

Perspectiva::Perspectiva(std::function<void()> redibujar, QWidget* padre) : QDialog(padre) {
  // The buttons act on EstadoGraficoLosaF while the dialog is open, so the mat behind it changes
  // only through the redraw callback. That callback may be empty, and each handler tests it before
  // the call.
  FijarDialogoFijo(this, QStringLiteral("Perspectiva"), QStringLiteral("PERSPECTIVA DEL GRID"));
  auto* marco = new VyrFrame(QStringLiteral("Vista en Perspectiva"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  marco->SetCaptionFont(FuenteVyr(QStringLiteral("Arial"), 12, true));
  marco->setGeometry(RectTwips(180, 30, 4905, 2775));
  const QFont letra = FuenteVyr(QStringLiteral("Arial"), 9);
  QzButton1 = BotonDialogo(marco, QStringLiteral("QzButton1"), QStringLiteral("( + ) Aumentar"),
                           QStringLiteral(" Aumenta la Perspectiva "), 96, letra);
  QzButton2 = BotonDialogo(marco, QStringLiteral("QzButton2"), QStringLiteral("( - ) Disminuir"),
                           QStringLiteral(" Disminuye la Perspectiva "), 96, letra);
  QzButton5 = BotonDialogo(marco, QStringLiteral("QzButton5"), QStringLiteral("Restablecer"),
                           QStringLiteral(" Reestablece la Perspectiva "), 96, letra);
  QzButton3 = BotonDialogo(marco, QStringLiteral("QzButton3"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "), 96, letra);
  QzButton1->SetBackColor(RGBVyr(251, 226, 226));
  QzButton2->SetBackColor(RGBVyr(234, 228, 246));
  QzButton5->SetBackColor(RGBVyr(225, 236, 233));
  QzButton3->SetBackColor(RGBVyr(255, 255, 255));
  // Every button sits in the frame at its place (twips), the return under the three that change
  // the perspective.
  for (const auto& [boton, ancho, alto] : {std::tuple{QzButton1, 1485, 585}, std::tuple{QzButton2, 1485, 585},
                                           std::tuple{QzButton5, 1425, 585}, std::tuple{QzButton3, 1605, 675}})
    TamanoBotonTwips(boton, ancho, alto);
  FilaBotonesTwips(marco, {{QzButton1, 210, 660}, {QzButton2, 1740, 660}, {QzButton5, 3270, 660}});
  FilaBotonesTwips(marco, {{QzButton3, 1650, 1710}});
  // Each handler keeps its own copy of the callback. A step for which AumentarPerspectiva returns
  // false causes no redraw, and the next button follows the same rule.
  connect(QzButton1, &VyrButton::Click, this, [redibujar] {
    if (AumentarPerspectiva(EstadoGraficoLosaF) && redibujar) redibujar();
  });
  connect(QzButton2, &VyrButton::Click, this, [redibujar] {
    if (DisminuirPerspectiva(EstadoGraficoLosaF) && redibujar) redibujar();
  });
  // Restoring gives no result to test, so it redraws whenever there is a callback.
  connect(QzButton5, &VyrButton::Click, this, [redibujar] {
    RestablecerPerspectiva(EstadoGraficoLosaF);
    if (redibujar) redibujar();
  });
  // The changes are already in the graphic state, so there is nothing left to confirm or undo when
  // the dialog closes.
  connect(QzButton3, &VyrButton::Click, this, &QDialog::accept);
  Tip1 = TipsDialogo(this);
  FijarTamanoTwips(this, 5250, 3045);
}

}  // namespace cimbra
