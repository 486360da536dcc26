/*
 * Builds the flexible mat's small modal dialogs and leaves their answers in the shared mat state
 * or in the project database. The report choices derive from one base with two options and two
 * buttons and differ in Aceptar: one calls an installed opener and stays open, the others store 0
 * or 1 and close. NuevoGrid hooks into the general new-element dialog and supplies the name check
 * and the creation step. ConexionProyecto must be open before the title and new-mat dialogs are
 * built, because their constructors already read from it.
 */
#include "mat/ui/OpcionesLosaF.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "controls/combo/VyrCombo.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/textbox/VyrText.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/EstadoDiseno.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "platform/db/BaseDatos.h"
#include "reports/engine/EstadoReportes.h"

namespace cimbra {

namespace {

const QString kCaptionLosaF = QStringLiteral("Cimbra 2024");

// Override cursors stack in Qt, so a single restore would only uncover the one below. The loop
// pops until none is left, however many the caller had pushed, and the constructors end with it so
// that the dialog appears with the normal pointer.
void PunteroNormal() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace

// Aceptar is pure virtual, yet it is wired here: the lambda calls it at click time, when the
// derived object is complete, so the derived version runs. Calling it directly from this
// constructor would not reach that version.
DialogoOpcionLosaF::DialogoOpcionLosaF(QWidget* padre, const QString& nombre, const QString& titulo,
                                       const QString& opcion1, const QString& opcion2)
    : QDialog(padre) {
  FijarDialogoFijo(this, nombre, titulo);
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Seleccione la Opción"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  auto* v = new QVBoxLayout(marco);
  QzOption1 = OpcionDialogo(marco, QStringLiteral("QzOption1"), opcion1);
  QzOption2 = OpcionDialogo(marco, QStringLiteral("QzOption2"), opcion2);
  v->addWidget(QzOption1);
  v->addWidget(QzOption2);
  // With one option preset, the derived Aceptar methods can read QzOption1 alone and take false to
  // mean the second option.
  QzOption1->SetValue(true);
  raiz->addWidget(marco);
  QzButton2 = BotonDialogo(this, QStringLiteral("QzButton2"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton1 = BotonDialogo(this, QStringLiteral("QzButton1"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {QzButton2, QzButton1});
  connect(QzButton2, &VyrButton::Click, this, [this] { Aceptar(); });
  connect(QzButton1, &VyrButton::Click, this, &QDialog::reject);
  ConfigurarToolTips(this, Tip1);
  PunteroNormal();
}

LosaFOpcion::LosaFOpcion(QWidget* padre)
    : DialogoOpcionLosaF(padre, QStringLiteral("LosaFOpcion"), QStringLiteral("REPORTE DE LOS RESULTADOS"),
                         QStringLiteral("Reporte del Análisis de la Losa"), QStringLiteral("Reporte del Diseño de la Losa")) {}

// The chosen opener is tested before it is called, so accepting while none is installed does
// nothing.
void LosaFOpcion::Aceptar() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto& abrir = QzOption1->Value() ? AbrirReporteAnalisisLosaF : AbrirReporteDisenoLosaF;
  // The pointer goes back to normal before the opener runs; otherwise a window it opens would
  // inherit the wait cursor.
  PunteroNormal();
  // The dialog stays open so that the other report can be chosen next.
  if (abrir) abrir();
}

EleccionReporteLosaF::EleccionReporteLosaF(QWidget* padre, const QString& nombre, const QString& titulo,
                                           const QString& opcion1, const QString& opcion2)
    : DialogoOpcionLosaF(padre, nombre, titulo, opcion1, opcion2) {}

// The answer travels through the shared variable, not the return code. A cancel leaves the earlier
// value in place, so callers must see QDialog::Accepted before they read it.
void EleccionReporteLosaF::Aceptar() {
  OpcionReporteLosaF = QzOption1->Value() ? 0 : 1;
  accept();
}

LosaFOpcion1::LosaFOpcion1(QWidget* padre)
    : EleccionReporteLosaF(padre, QStringLiteral("LosaFOpcion1"), QStringLiteral("REPORT SE RESULTADOS"),
                           QStringLiteral("Solicitaciones de los Miembros"), QStringLiteral("Solicitaciones de las Juntas")) {}

LosaFOpcion2::LosaFOpcion2(QWidget* padre)
    : EleccionReporteLosaF(padre, QStringLiteral("LosaFOpcion2"), QStringLiteral("REPORTE DEL DISEÑO"),
                           QStringLiteral("Diseño de Miembros por Flexión"), QStringLiteral("Diseño de Miembros por Corte")) {}

// NombreFundacion selects the mat whose title is loaded, so it has to be set before construction.
// The name field is locked because the name is the key handed back to GuardarTituloLosa on accept;
// only the title can change here.
LosaFTitulo::LosaFTitulo(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("LosaFTitulo"), QStringLiteral("LOSAS FLEXIBLE"));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Título de la Losa Flexible"), this);
  marco->setObjectName(QStringLiteral("VyrFrame1"));
  Text1 = TextoDialogo(marco, QStringLiteral("Text1"));
  Text1->SetLocked(true);
  Text2 = TextoDialogo(marco, QStringLiteral("Text2"), 70);
  Text2->setMinimumWidth(420);
  FilasNombreTitulo(marco, QStringLiteral("Nombre:"), Text1, Text2);
  raiz->addWidget(marco);
  Button1 = BotonDialogo(this, QStringLiteral("Button1"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  Button2 = BotonDialogo(this, QStringLiteral("Button2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {Button1, Button2});
  connect(Button1, &VyrButton::Click, this, &LosaFTitulo::Aceptar);
  connect(Button2, &VyrButton::Click, this, &QDialog::reject);
  Text1->SetText(NombreFundacion);
  Text2->SetText(TituloLosa(ConexionProyecto, NombreFundacion));
  ConfigurarToolTips(this, Tip1);
  PunteroNormal();
}

// Closes only after a successful save. A title of nothing but blanks is refused and gets the focus
// back; a failed write shows its reason and keeps the dialog open with the typed text, so the user
// can retry or cancel.
void LosaFTitulo::Aceptar() {
  if (Text2->Text().trimmed().isEmpty()) {
    MostrarMensaje(QStringLiteral("¡Debe entrar el nombre de la Losa Flexible!"), QStringLiteral("Losa Flaxible..."),
                   kCaptionLosaF, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    Text2->setFocus();
    return;
  }
  QString error;
  if (!GuardarTituloLosa(ConexionProyecto, NombreFundacion, Text2->Text(), &error)) {
    MostrarMensaje(error, QStringLiteral("Losa Flaxible..."), kCaptionLosaF, Botones::Aceptar, Predeterminado::Boton1,
                   Icono::Advertencia);
    return;
  }
  accept();
}

// Each opening starts as horizontal and without tabloid size being set here: the constructor does
// not read HojaGraficoLosaF back.
LosaFExportar::LosaFExportar(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("LosaFExportar"), QStringLiteral("EXPORTAR LOS GRÁFICOS"));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Orientación de la Hoja"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  auto* v = new QVBoxLayout(marco);
  Option1 = OpcionDialogo(marco, QStringLiteral("Option1"), QStringLiteral("Horientación Horizontal"));
  Option2 = OpcionDialogo(marco, QStringLiteral("Option2"), QStringLiteral("Horientación Vertical"));
  Option1->SetValue(true);
  v->addWidget(Option1);
  v->addWidget(Option2);
  raiz->addWidget(marco);
  CheckT = new VyrCheck(this);
  CheckT->setObjectName(QStringLiteral("CheckT"));
  CheckT->SetCaption(QStringLiteral("Tamaño Tabloide"));
  CheckT->setMinimumSize(200, 22);
  raiz->addWidget(CheckT);
  btoRetorno = BotonDialogo(this, QStringLiteral("btoRetorno"), QStringLiteral("Aceptar"), QStringLiteral(" Retorno "));
  FilaBotones(raiz, {btoRetorno});
  connect(btoRetorno, &VyrButton::Click, this, &LosaFExportar::Aceptar);
  ConfigurarToolTips(this, Tip1);
  PunteroNormal();
}

// Stores two independent flags: element 0 is 1 for horizontal and 0 for vertical, element 1 is 1
// for tabloid. A vertical tabloid sheet, for example, leaves 0 and 1.
void LosaFExportar::Aceptar() {
  HojaGraficoLosaF[0] = Option1->Value() ? 1 : 0;
  HojaGraficoLosaF[1] = CheckT->Value() ? 1 : 0;
  accept();
}

// QDialog's own handler would reject on Esc, so the key is consumed before it gets there. Other
// keys keep the dialog's normal handling.
void LosaFExportar::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

NuevoGrid::NuevoGrid(QWidget* padre)
    : DialogoNuevoElemento({.objeto = QStringLiteral("NuevoGrid"),
                            .titulo = QStringLiteral("Crear Losa"),
                            .anchoTwips = 6990,
                            .altoTwips = 6255,
                            .marco = QStringLiteral("Crear Nueva Losa Flexible"),
                            .etiquetaNombre = QStringLiteral("Nombre:"),
                            .tituloAvisos = QStringLiteral("Nueva Losa de Fundación..."),
                            .botonesEnMarco = true},
                           padre) {
  sinTitulo_ = QStringLiteral("¡Debe entrar el Título de la Losa Flexible!");
  tituloSinTitulo_ = QStringLiteral("Losa Flexible...");
  Text2->setMinimumWidth(360);
  auto* condiciones = new VyrFrame(QStringLiteral("Condiciones de la Geometría"), Marco());
  condiciones->setObjectName(QStringLiteral("QzFrame2"));
  auto* v = new QVBoxLayout(condiciones);
  QzOption1 = OpcionDialogo(condiciones, QStringLiteral("QzOption1"), QStringLiteral("Generar Automáticamente los Datos"));
  QzOption3 = OpcionDialogo(condiciones, QStringLiteral("QzOption3"), QStringLiteral("Copiar los Datos de una Losa Existente"));
  QzOption2 = OpcionDialogo(condiciones, QStringLiteral("QzOption2"), QStringLiteral("No Generar Datos de la Losa Flaxible"));
  Combo1 = new VyrCombo(condiciones);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setFixedHeight(24);
  v->addWidget(QzOption1);
  v->addWidget(QzOption3);
  v->addWidget(QzOption2);
  v->addWidget(Combo1);
  Filas()->addWidget(condiciones, 2, 0, 1, 2);
  QzOption1->SetValue(true);
  // The list of mats matters only for copying, so QzOption3 enables it and the other two disable
  // it. This first state matches QzOption1, preset just above without relying on its click.
  Combo1->setEnabled(false);
  connect(QzOption3, &VyrOption::Click, this, [this] { Combo1->setEnabled(true); });
  connect(QzOption1, &VyrOption::Click, this, [this] { Combo1->setEnabled(false); });
  connect(QzOption2, &VyrOption::Click, this, [this] { Combo1->setEnabled(false); });
  ConfigurarToolTips(this, Tip1);
  Tip1->CallarConFoco(Combo1);
  // Comes after the options exist, because it may have to disable QzOption3.
  LLeneCombo();
  PunteroNormal();
}

// With no mat in the project the copy option is disabled, which keeps CrearTipo from reaching its
// copy branch without a source. Otherwise the first mat is selected, so Combo1 names one as soon
// as copying is chosen.
void NuevoGrid::LLeneCombo() {
  Combo1->Clear();
  const QStringList losas = ListaLosas(ConexionProyecto);
  for (const QString& n : losas) Combo1->AddItem(n);
  if (losas.isEmpty())
    QzOption3->setEnabled(false);
  else
    Combo1->SetListIndex(0);
}

// True means that the name is already taken, not that it can be used.
bool NuevoGrid::VerifiqueNombre(const QString& nombre) { return ExisteLosa(ConexionProyecto, nombre); }

QString NuevoGrid::MensajeExiste(const QString& nombre) const {
  return QStringLiteral("La Fundación: ") + nombre + QStringLiteral("\nEsta Losa de Fundación ya Existe en el Proyecto... ");
}

// Tests generate, then empty; copying is what remains when neither is set. NombreFundacion must
// already hold the new mat's name. False covers a cancelled generator, a declined question and a
// failed write, and the write errors are shown here before returning.
bool NuevoGrid::CrearTipo() {
  const QString nombre = NombreFundacion;
  const QString titulo = Text2->Text().trimmed();
  QString error;
  if (QzOption1->Value()) {
    // The opener receives just the parent window, so the title reaches the generator through this
    // shared variable, set before the call.
    TituloNuevo = titulo;
    LosaExistente = 0;
    // With no generator installed the test gives false, the same result as a cancelled one.
    return AbrirNuevaLosaF && AbrirNuevaLosaF(this);
  }
  if (QzOption2->Value()) {
    // Only the answer 1 goes on. The second button is the default, so a plain Enter declines and
    // nothing is written.
    if (MostrarMensaje(QStringLiteral("Crear Nueva Losa No Generando Datos?"), QStringLiteral("Crear Nueva Losa..."),
                       kCaptionLosaF, Botones::SiNo, Predeterminado::Boton2, Icono::Pregunta) != 1)
      return false;
    if (!CrearLosaVacia(ConexionProyecto, nombre, titulo, &error)) {
      MostrarMensaje(error, QStringLiteral("Crear Nueva Losa..."), kCaptionLosaF, Botones::Aceptar,
                     Predeterminado::Boton1, Icono::Advertencia);
      return false;
    }
    return true;
  }
  if (MostrarMensaje(QStringLiteral("Crear Nueva Losa Y Copiando los Datos de       \n") + Combo1->Text() +
                         QStringLiteral("?       \n"),
                     QStringLiteral("Crear Nueva Losa..."), kCaptionLosaF, Botones::SiNo, Predeterminado::Boton2,
                     Icono::Pregunta) != 1)
    return false;
  // The source mat is identified by the text selected in Combo1, the same text that the question
  // above showed.
  if (!CopiarLosa(ConexionProyecto, nombre, titulo, Combo1->Text(), &error)) {
    MostrarMensaje(error, QStringLiteral("Crear Nueva Losa..."), kCaptionLosaF, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    return false;
  }
  return true;
}

}  // namespace cimbra
