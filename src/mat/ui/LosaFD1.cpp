/*
 * Lets the user edit one set of general design data through a form. The constructor lays out the
 * boxes, sets their limits and then fills them from the values held in memory. Aceptar checks the
 * cover, asks for confirmation, gathers the boxes into a new DatosGeneralesLosaF and passes it to
 * GuardarDatosGeneralesLosaF. Until that call the edits live in the boxes alone, so cancelling has
 * nothing to undo.
 */
#include "mat/ui/LosaFD1.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "mat/engine/TablasLosaF.h"
#include "platform/db/BaseDatos.h"
#include "strips/ui/DialogosBalasto.h"
#include "core/ui/ConstruirDialogo.h"

namespace cimbra {

namespace {

const QString kCaptionD1 = QStringLiteral("Cimbra 2024");

}  // namespace

// Works in a fixed order: widgets and limits first, then the connections, then the stored values.
// The widgets are parented to the dialog or its frames, so Qt destroys them with it. The last step
// pops the pending override cursors, so a wait cursor set before opening does not stay over the
// form.
LosaFD1::LosaFD1(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("LosaFD1"));
  setWindowTitle(QStringLiteral("Datos Generales"));
  // This call replaces the whole set of flags, so just the title and the close button are asked
  // for; the fixed-size hint gives the thin, non-resizable border on Windows.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* principal = new VyrFrame(QStringLiteral("Datos Generales para el Análisis y Diseño"), this);
  principal->setObjectName(QStringLiteral("QzFrame1"));
  auto* v = new QVBoxLayout(principal);

  auto* resistencias = new VyrFrame(QStringLiteral("Capacidad Admisible y Resistencias"), principal);
  resistencias->setObjectName(QStringLiteral("VyrFrame1"));
  auto* g = new QGridLayout(resistencias);
  // Puts a label in column 0 and its box in column 1 of row r. The captures are by reference,
  // which holds because the lambda is used within this constructor alone.
  auto fila = [&](int r, const QString& texto, QWidget* caja) {
    g->addWidget(new QLabel(texto, resistencias), r, 0);
    caja->setFixedSize(100, 22);
    g->addWidget(caja, r, 1);
  };
  Double1 = new VyrDouble(resistencias);
  Double1->setObjectName(QStringLiteral("Double1"));
  Double1->SetMinValue(0);
  Long1 = new VyrLong(resistencias);
  Long1->setObjectName(QStringLiteral("Long1"));
  Long1->SetMinValue(0);
  Long1->SetMaxValue(10000);
  Long2 = new VyrLong(resistencias);
  Long2->setObjectName(QStringLiteral("Long2"));
  Long2->SetMinValue(0);
  Long2->SetMaxValue(10000);
  Double2 = new VyrDouble(resistencias);
  Double2->setObjectName(QStringLiteral("Double2"));
  Double2->SetMinValue(0);
  // The cover is in metres, so three decimals resolve a millimetre: 0.075 is 7.5 cm.
  Double2->SetDecimalPlaces(3);
  fila(0, QStringLiteral("Cap. Admisible del Suelo (kgf/cm2)  Qadm ="), Double1);
  fila(1, QStringLiteral("Resistencia del Concreto (kgf/cm2)  F'c ="), Long1);
  fila(2, QStringLiteral("Resistencia del Refuerzo (kgf/cm2)  Fy ="), Long2);
  fila(3, QStringLiteral("Recubrimiento de Cálculo (m)  R ="), Double2);
  v->addWidget(resistencias);

  auto* analisis = new VyrFrame(QStringLiteral("Para el Análisis de la Losa Flexible"), principal);
  analisis->setObjectName(QStringLiteral("QzFrame2"));
  auto* va = new QVBoxLayout(analisis);
  Check1 = new VyrCheck(analisis);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->SetCaption(QStringLiteral("Tomar la Deformación por Cortante"));
  Check1->setMinimumSize(300, 22);
  va->addWidget(Check1);
  v->addWidget(analisis);

  auto* diseno = new VyrFrame(QStringLiteral("Para el Diseño (Losa sobre Columnas)"), principal);
  diseno->setObjectName(QStringLiteral("QzFrame3"));
  auto* vd = new QVBoxLayout(diseno);
  Check2 = new VyrCheck(diseno);
  Check2->setObjectName(QStringLiteral("Check2"));
  Check2->SetCaption(QStringLiteral("Verificar el Punzonado en Columnas"));
  Check2->setMinimumSize(300, 22);
  vd->addWidget(Check2);
  v->addWidget(diseno);

  auto* balasto = new VyrFrame(QStringLiteral("Módulo de Balasto (tf/m3)"), principal);
  balasto->setObjectName(QStringLiteral("QzFrame5"));
  auto* hb = new QHBoxLayout(balasto);
  Long3 = new VyrLong(balasto);
  Long3->setObjectName(QStringLiteral("Long3"));
  Long3->SetMinValue(0);
  Long3->setFixedSize(100, 22);
  VyrButton1 = BotonDialogo(balasto, QStringLiteral("VyrButton1"), QStringLiteral("1.-Módulo Winkler"),
                            QStringLiteral("Valores del módulo de balasto  (Winkler). "));
  QzButton6 = BotonDialogo(balasto, QStringLiteral("QzButton6"), QStringLiteral("2.-Módulo Balasto"),
                           QStringLiteral("Valores del módulo de balasto (Tabla). "));
  for (VyrButton* b : {VyrButton1, QzButton6}) {
    b->setProperty("Tag", QStringLiteral("Módulo de Balasto"));
    hb->addWidget(b);
  }
  hb->addSpacing(12);
  // Long3 must exist by this call, since its pointer is null until then; that is why it is created
  // before the buttons although it is laid out after them.
  ConectarBotonesBalasto(VyrButton1, QzButton6, Long3, BalastoDeLosaFD1);
  auto* etiquetaKs = new QLabel(QStringLiteral("Ks (tf/m3) ="), balasto);
  etiquetaKs->setObjectName(QStringLiteral("QzLabel3"));
  hb->addWidget(etiquetaKs);
  hb->addWidget(Long3);
  hb->addStretch();
  v->addWidget(balasto);
  raiz->addWidget(principal);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  QzButton8 = new VyrButton(this);
  QzButton8->setObjectName(QStringLiteral("QzButton8"));
  QzButton8->SetCaption(QStringLiteral("Aceptar"));
  QzButton8->setToolTip(QStringLiteral(" Aceptar "));
  QzButton1 = new VyrButton(this);
  QzButton1->setObjectName(QStringLiteral("QzButton1"));
  QzButton1->SetCaption(QStringLiteral("Cancelar"));
  QzButton1->setToolTip(QStringLiteral(" Cancelar "));
  for (auto* b : {QzButton8, QzButton1}) {
    b->setMinimumWidth(96);
    botones->addWidget(b);
  }
  raiz->addLayout(botones);
  connect(QzButton8, &VyrButton::Click, this, &LosaFD1::Aceptar);
  connect(QzButton1, &VyrButton::Click, this, &QDialog::reject);

  ConfigurarToolTips(this, Tip1);
  // What DatosGeneralesDiseno holds, not a fresh read of the table.
  const DatosGeneralesLosaF d = DatosGeneralesLosaFActuales();
  Double1->SetValue(QString::number(d.Qadm));
  Long1->SetValue(QString::number(d.FC));
  Long2->SetValue(QString::number(d.FY));
  MostrarRecubrimiento(Double2, d.D8, QString::number(d.D8));
  Long3->SetValue(QString::number(d.Balasto));
  Check1->SetValue(d.Shear);
  Check2->SetValue(d.Punzonado);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// A cover that fails its check returns to the open form before anything is asked. Answering no
// closes the dialog as accepted without saving, so the result code does not tell a caller whether
// data changed.
void LosaFD1::Aceptar() {
  double d8 = 0.0;
  if (!RevisarRecubrimientoCaja(Double2, d8)) return;
  // The answer 1 is taken as yes. The second button is the default, so pressing Enter straight
  // away does not save.
  if (MostrarMensaje(QStringLiteral("¿Modificar los Datos Generales?"), QStringLiteral("Datos Generales..."),
                     kCaptionD1, Botones::SiNo, Predeterminado::Boton2, Icono::Pregunta) == 1) {
    // Starts from a new structure and fills the same seven fields the constructor shows. A field
    // added to the form needs a line in both places, or it reaches the save with its initial
    // value.
    DatosGeneralesLosaF d;
    d.Qadm = Double1->Value().toDouble();
    d.FC = Long1->Value().toInt();
    d.FY = Long2->Value().toInt();
    // Takes the number the cover check returned instead of reading the box again, so the value
    // checked is the value saved.
    d.D8 = d8;
    d.Balasto = Long3->Value().toInt();
    d.Shear = Check1->Value();
    d.Punzonado = Check2->Value();
    QString error;
    // On failure the message is shown and the return skips accept(), leaving the form open with
    // its entries for another try.
    if (!GuardarDatosGeneralesLosaF(ConexionProyecto, d, &error)) {
      MostrarMensaje(error, QStringLiteral("Datos Generales..."), kCaptionD1, Botones::Aceptar, Predeterminado::Boton1,
                     Icono::Advertencia);
      return;
    }
  }
  accept();
}

}  // namespace cimbra
