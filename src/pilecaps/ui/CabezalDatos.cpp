/*
 * Runs the dialog that edits one pile cap: its loads, piles, column and title. The constructor
 * builds the controls, connects their handlers and fills the boxes from the shared DatosCabezal;
 * Salvar checks the boxes, copies them back and has the current row of RecordsetLista written.
 * CargasNorvel opens the reactions dialog, whose chosen loads return through EscribirCargas into
 * the boxes, not into DatosCabezal. Three flags tie the handlers together: colocando_ mutes them
 * while code sets the controls, diametro_ is 1 while a typed diameter awaits confirmation, and
 * modificado_ is -1 once there are changes for Preguntar to ask about.
 */
#include "pilecaps/ui/CabezalDatos.h"
#include "pilecaps/ui/ExternaCasos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/base/Twips.h"
#include "controls/combo/VyrCombo.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/textbox/VyrText.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/engine/Texto.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "footings/ui/ReaccionesEdificio10.h"
#include "pilecaps/engine/DatosCabezal.h"
#include "pilecaps/engine/ReaccionesCabezal.h"
#include "pilecaps/engine/TablasCabezales.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/ui/Escritorio.h"

namespace cimbra {

namespace {

const QString kCaptionDatos = QStringLiteral("Cimbra 2024");
const QString kTituloDatos = QStringLiteral("Cabezales de Pilotes...");

// A value as the boxes take it: its shortest exact decimal form.
QString TextoCaja(double v) { return QString::number(v, 'g', 15); }

}  // namespace

// The order matters: controls first, then connections, then the values under colocando_, and last
// the flags back to zero, so that filling the boxes does not count as an edit. DatosCabezal and
// the current row of RecordsetLista must already hold the cap to edit.
CabezalDatos::CabezalDatos(QWidget* padre) : DialogoDatosElemento(padre) {
  FijarDialogoFijo(this, QStringLiteral("CabezalDatos"), QStringLiteral("CABEZALES DE PILOTES "));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Datos Generales del Cabezal"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  auto* capa = new QVBoxLayout(marco);
  LabelNombre = new QLabel(marco);
  LabelNombre->setObjectName(QStringLiteral("LabelNombre"));
  QFont negrita = LabelNombre->font();
  negrita.setBold(true);
  LabelNombre->setFont(negrita);
  capa->addWidget(LabelNombre);

  // minimoCero bars negative entries; it is set for the axial load, the diameter and the column
  // sides, while the two moments may take either sign.
  auto real = [](QWidget* dueno, const char* nombre, int decimales, bool minimoCero) {
    auto* d = new VyrDouble(dueno);
    d->setObjectName(QLatin1String(nombre));
    if (minimoCero) d->SetMinValue(0);
    d->SetDecimalPlaces(decimales);
    d->setFixedSize(110, 24);
    return d;
  };
  // The label takes the box's own parent, so both lie in the frame whose grid is passed in.
  auto fila = [](QGridLayout* g, int r, const QString& texto, QWidget* caja, const char* nombre) {
    auto* l = new QLabel(texto, caja->parentWidget());
    l->setObjectName(QLatin1String(nombre));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(l, r, 0);
    g->addWidget(caja, r, 1, Qt::AlignLeft);
  };

  auto* cargas = new VyrFrame(QStringLiteral("Cargas de Servicio sobre el Cabezal"), marco);
  cargas->setObjectName(QStringLiteral("VyrFrame1"));
  auto* gc = new QGridLayout(cargas);
  Double1 = real(cargas, "Double1", 3, true);
  Double2 = real(cargas, "Double2", 3, false);
  Double3 = real(cargas, "Double3", 3, false);
  fila(gc, 0, QStringLiteral("Carga Axial ( tf ) P ="), Double1, "QzLabel1");
  fila(gc, 1, QStringLiteral("Momento ( tf-m)  Mx ="), Double2, "QzLabel6");
  fila(gc, 2, QStringLiteral("Momento ( tf-m ) My ="), Double3, "QzLabel7");
  gc->setColumnStretch(2, 1);
  capa->addWidget(cargas);

  auto* pilotes = new VyrFrame(QStringLiteral("Datos de los Pilotes"), marco);
  pilotes->setObjectName(QStringLiteral("VyrFrame2"));
  auto* gp = new QGridLayout(pilotes);
  Combo1 = new VyrCombo(pilotes);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setFixedSize(150, 24);
  Double4 = real(pilotes, "Double4", 2, true);
  fila(gp, 0, QStringLiteral("Número de Pilotes ="), Combo1, "QzLabel2");
  fila(gp, 1, QStringLiteral("Diámetro del Pilote ( m ) D ="), Double4, "QzLabel3");
  Option1 = OpcionDialogo(pilotes, QStringLiteral("Option1"), QStringLiteral("e = 2.5 Diámetro del Pilote"), 220);
  Option2 = OpcionDialogo(pilotes, QStringLiteral("Option2"), QStringLiteral("e = 3.0 Diámetro del Pilote"), 220);
  // The panel shows the pile separation, factor times diameter. It spans the two option rows
  // because it belongs to whichever of them is chosen.
  QzPanel1 = new VyrPanel(pilotes);
  QzPanel1->setObjectName(QStringLiteral("QzPanel1"));
  QzPanel1->setFixedSize(90, 26);
  auto* capaR = new QHBoxLayout(QzPanel1);
  capaR->setContentsMargins(4, 2, 4, 2);
  R1 = new QLabel(QStringLiteral("0"), QzPanel1);
  R1->setObjectName(QStringLiteral("R1"));
  R1->setAlignment(Qt::AlignCenter);
  capaR->addWidget(R1);
  gp->addWidget(Option1, 2, 0, 1, 2);
  gp->addWidget(Option2, 3, 0, 1, 2);
  gp->addWidget(QzPanel1, 2, 2, 2, 1, Qt::AlignVCenter);
  gp->setColumnStretch(3, 1);
  capa->addWidget(pilotes);

  auto* columna = new VyrFrame(QStringLiteral("Datos de la Columna y Título del Cabezal"), marco);
  columna->setObjectName(QStringLiteral("VyrFrame3"));
  auto* gk = new QGridLayout(columna);
  Double5 = real(columna, "Double5", 2, true);
  Double6 = real(columna, "Double6", 2, true);
  fila(gk, 0, QStringLiteral("Columna  (m) AX ="), Double5, "QzLabel4");
  fila(gk, 1, QStringLiteral("Columna  (m) AY ="), Double6, "QzLabel5");
  Text1 = TextoDialogo(columna, QStringLiteral("Text1"), 70);
  auto* etiquetaTitulo = new QLabel(QStringLiteral("Título:"), columna);
  etiquetaTitulo->setObjectName(QStringLiteral("Label2"));
  etiquetaTitulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  gk->addWidget(etiquetaTitulo, 2, 0);
  gk->addWidget(Text1, 2, 1, 1, 3);
  gk->setColumnStretch(3, 1);
  capa->addWidget(columna);
  raiz->addWidget(marco);

  QzButton3 = BotonDialogo(this, QStringLiteral("QzButton3"), QStringLiteral("Cargas de Norvel"),
                           QStringLiteral("Capturar Cargas en fundaciones del\nprograma Norvel 2025 "));
  QzButton2 = BotonDialogo(this, QStringLiteral("QzButton2"), QStringLiteral("Salvar"),
                           QStringLiteral("Salvar la modificaciones realizadas. "));
  QzButton1 = BotonDialogo(this, QStringLiteral("QzButton1"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "));
  // The loads' cases and their combinations, kept for the run, beside the loads' capture.
  QzButton4 = BotonDialogo(this, QStringLiteral("QzButton4"), QStringLiteral("Casos de Carga"),
                           QStringLiteral("Casos y Combinaciones de Carga. "));
  QzButton3->setMinimumWidth(140);
  FilaBotones(raiz, {QzButton3, QzButton4, QzButton2, QzButton1});
  // The height comes from the finished layout, so this follows the last row of buttons. It also
  // precedes the hiding of QzPanel1 for type 0, so the window has the same room for each type.
  setFixedSize(PixelesDeTwips(8400), sizeHint().height());

  connect(QzButton1, &VyrButton::Click, this, &QDialog::close);
  connect(QzButton2, &VyrButton::Click, this, [this] { Salvar(); });
  connect(QzButton3, &VyrButton::Click, this, &CabezalDatos::CargasNorvel);
  // The inner block destroys the cases dialog before the focus goes back to the axial load.
  connect(QzButton4, &VyrButton::Click, this, [this] {
    {
      ExternaCasos dialogo(this);
      dialogo.exec();
    }
    Double1->setFocus();
  });
  // Shared by the boxes whose changes count at once; the diameter box is left out of the loop
  // below because its change counts only when confirmed.
  const auto marcar = [this] {
    if (!colocando_) modificado_ = -1;
  };
  for (VyrDouble* c : {Double1, Double2, Double3, Double5, Double6}) connect(c, &VyrDouble::Change, this, marcar);
  // Typing a diameter only marks it as pending, so the separation is not recomputed at each
  // keystroke.
  connect(Double4, &VyrDouble::Change, this, [this] {
    if (!colocando_) diametro_ = 1;
  });
  // Leaving the box, pressing Enter (key 13) and validation all confirm the diameter. More than
  // one can follow the same edit; the first clears diametro_ and the others then do nothing.
  connect(Double4, &VyrDouble::LostFocus, this, &CabezalDatos::DiametroTerminado);
  connect(Double4, &VyrDouble::KeyDown, this, [this](int16_t& tecla, int16_t&) {
    if (tecla == 13) DiametroTerminado();
  });
  connect(Double4, &VyrDouble::Validate, this, [this](bool&) { DiametroTerminado(); });
  // Notes that the user has opened the list; while listaTipos_ is 0 the Click handler below
  // ignores the combo.
  connect(Combo1, &VyrCombo::DropDown, this, [this] { listaTipos_ = 1; });
  connect(Combo1, &VyrCombo::Click, this, [this] {
    if (colocando_ || listaTipos_ == 0) return;
    // Any type above 0 has a separation to show. The option goes back to the one stored in
    // DatosCabezal before the figure is worked out, since MostrarSeparacion takes its factor from
    // the option buttons.
    if (Combo1->ListIndex() > 0) {
      QzPanel1->setVisible(true);
      // Setting the option from code must not run its Click handler, which would rewrite R1 and
      // mark the dialog as modified.
      colocando_ = true;
      (DatosCabezal.OpcionSeparacion == 0 ? Option1 : Option2)->SetValue(true);
      colocando_ = false;
      MostrarSeparacion(NumeroCaja(Double4), true);
    } else {
      // Type 0 is a single pile, with no separation to show.
      QzPanel1->setVisible(false);
    }
    modificado_ = -1;
  });
  // The options show the stored diameter: the box's one counts once it is confirmed.
  connect(Option1, &VyrOption::Click, this, [this] {
    if (colocando_) return;
    R1->setText(TextoCaja(DatosCabezal.Diam * 2.5));
    modificado_ = -1;
  });
  connect(Option2, &VyrOption::Click, this, [this] {
    if (colocando_) return;
    R1->setText(TextoCaja(DatosCabezal.Diam * 3.0));
    modificado_ = -1;
  });

  // Load.
  colocando_ = true;
  InicializarToolTips();
  ConfigurarToolTips(this, Tip1);
  // The list must be filled before the type is selected further down.
  LLeneCombo();
  LabelNombre->setText(QStringLiteral("TIPO: ") + RecordsetLista.texto(QStringLiteral("Nombre")));
  const DatosCabezalT& c = DatosCabezal;
  Double1->SetValue(TextoCaja(c.P));
  Double2->SetValue(TextoCaja(c.MX));
  Double3->SetValue(TextoCaja(c.MY));
  Double4->SetValue(TextoCaja(c.Diam));
  Double5->SetValue(TextoCaja(c.AX));
  Double6->SetValue(TextoCaja(c.AY));
  // The list index is the type number itself. A stored type outside 0 to 10 shows as the first
  // entry, and DatosCabezal keeps its own number until a save.
  Combo1->SetListIndex(c.NP >= 0 && c.NP <= 10 ? c.NP : 0);
  Text1->SetText(c.Titulo);
  (c.OpcionSeparacion == 0 ? Option1 : Option2)->SetValue(true);
  if (c.NP == 0) {
    QzPanel1->setVisible(false);
  } else {
    // The option was set just above, so the factor read here is the stored one: 0.50 m at 2.5
    // shows 1.25.
    MostrarSeparacion(c.Diam, true);
  }
  colocando_ = false;
  // Filling the boxes may have raised these flags' conditions; both start at zero so that closing
  // an untouched dialog asks nothing.
  diametro_ = 0;
  modificado_ = 0;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void CabezalDatos::InicializarToolTips() {
  FijarTag(QzButton3, QStringLiteral("Capturar de Norvel"));
  FijarTag(QzButton2, QStringLiteral("Salvar Cabezal"));
}

// Adds the types in number order from 0 to 10. Salvar stores the index as NP, so reordering or
// skipping an entry would change the type saved.
void CabezalDatos::LLeneCombo() {
  Combo1->Clear();
  for (int i = 0; i <= 10; ++i) Combo1->AddItem(TextoTipoCabezal(i));
}

// isHidden tells whether the panel itself was hidden; isVisible would also be false while the
// dialog is not yet on screen.
QString CabezalDatos::TextoSeparacion() const { return QzPanel1->isHidden() ? QString() : R1->text(); }

// With a diameter of 0.325 and the 2.5 option the product is 0.8125: dosDecimales shows 0.81, and
// without it the full 0.8125 appears.
void CabezalDatos::MostrarSeparacion(double diametro, bool dosDecimales) {
  const double factor = Option1->Value() ? 2.5 : 3.0;
  R1->setText(dosDecimales ? Formato(diametro * factor, QStringLiteral("0.00")) : TextoCaja(diametro * factor));
}

// Confirms a typed diameter. Typing 0.60 with the 2.5 option stored and pressing Enter shows 1.50;
// the later loss of focus finds diametro_ at 0 and returns. DatosCabezal still holds the old
// diameter until Salvar.
void CabezalDatos::DiametroTerminado() {
  if (diametro_ != 1) return;
  if (Combo1->ListIndex() > 0) {
    colocando_ = true;
    (DatosCabezal.OpcionSeparacion == 0 ? Option1 : Option2)->SetValue(true);
    colocando_ = false;
    MostrarSeparacion(NumeroCaja(Double4), true);
  }
  // Reached for type 0 as well: there is no separation to refresh, but the new diameter is still a
  // change to save.
  modificado_ = -1;
  diametro_ = 0;
}

// All checks come before the first assignment, so a refused save leaves DatosCabezal as it was. A
// zero load, diameter or AX only moves the focus to its box; an empty title also shows a message.
// False means that a check stopped the save.
bool CabezalDatos::Salvar() {
  if (NumeroCaja(Double1) == 0.0) {
    Double1->setFocus();
    return false;
  }
  if (NumeroCaja(Double4) == 0.0) {
    Double4->setFocus();
    return false;
  }
  if (NumeroCaja(Double5) == 0.0) {
    Double5->setFocus();
    return false;
  }
  if (Text1->Text().trimmed().isEmpty()) {
    MostrarMensaje(QStringLiteral("¡Debe entrar el Título del Cabezal!"), kTituloDatos, kCaptionDatos, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    Text1->setFocus();
    return false;
  }
  DatosCabezalT& c = DatosCabezal;
  c.P = NumeroCaja(Double1);
  c.MX = NumeroCaja(Double2);
  c.MY = NumeroCaja(Double3);
  c.Diam = NumeroCaja(Double4);
  c.AX = NumeroCaja(Double5);
  c.AY = NumeroCaja(Double6);
  // An AY left at zero means a square column: AX 0.40 with AY 0 is stored as 0.40 by 0.40.
  if (c.AY == 0.0) c.AY = c.AX;
  // With nothing selected the index is negative, and the cap becomes type 0.
  c.NP = static_cast<int16_t>(std::max(0, Combo1->ListIndex()));
  c.OpcionSeparacion = Option1->Value() ? 0 : 1;
  c.Titulo = Text1->Text().trimmed();
  SalvarZapata();
  modificado_ = 0;
  guardado_ = true;
  return true;
}

// Writes to whichever row of RecordsetLista is current, so the list must not have moved since the
// dialog was opened. Nothing is returned; a failed write shows in the message with its SQLite
// cause.
void CabezalDatos::SalvarZapata() {
  if (!SalvarCabezal(RecordsetLista, DatosCabezal))
    MostrarMensaje(QStringLiteral("¡No se pudo guardar el cabezal en el proyecto!\n") + CausaErrorSqlite(RecordsetLista.ultimoError()),
                   kTituloDatos, kCaptionDatos, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
}

bool CabezalDatos::EscribirCargas(double p, double mx, double my) {
  // The check and the sign change run on a copy, so DatosCabezal changes only through Salvar. A
  // captured P of -45.5 reaches the box as 45.5, which its minimum of zero requires. When a value
  // is refused, the boxes are left alone too.
  DatosCabezalT cargas = DatosCabezal;
  if (!CapturarReaccionCabezal(p, mx, my, cargas)) return false;
  // Written as typed values: the dialog counts as modified.
  Double1->SetValue(TextoCaja(cargas.P));
  Double2->SetValue(TextoCaja(cargas.MX));
  Double3->SetValue(TextoCaja(cargas.MY));
  modificado_ = -1;
  return true;
}

void CabezalDatos::CargasNorvel() {
  // The file picker opens only when the path or the title is missing; if no file is chosen, the
  // method ends before touching the cursor.
  if ((CaminoReacciones.trimmed().isEmpty() || TituloReacciones.trimmed().isEmpty()) &&
      !ElegirArchivoReacciones(this, QStringLiteral("Archivos de Rivevudid 2025 (RCF) (*.rcf)")))
    return;
  // The wait cursor covers the building of the reactions dialog. The loop after it removes each
  // override still stacked, whether or not the dialog has already taken this one off.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  {
    ReaccionesEdificio10 reacciones(this, CapturaCabezal());
    reacciones.exec();
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Fills in what makes the shared reactions dialog serve a pile cap: the reader of the rows, the
// function that receives the chosen loads, and the texts and buttons to show.
CapturaReacciones CabezalDatos::CapturaCabezal() {
  CapturaReacciones captura;
  captura.elemento = QStringLiteral("CABEZAL: ") + DatosCabezal.Nombre;
  captura.leer = &LeerReaccionesCabezal;
  // The lambda holds this, so the capture must not outlive the dialog; CargasNorvel keeps to that
  // by running the reactions dialog modally. The false of EscribirCargas is passed on to tell of
  // refused loads.
  captura.capturar = [this](double p, double mx, double my) { return EscribirCargas(p, mx, my); };
  captura.titulo = QStringLiteral("Reacciones: [");
  captura.tituloVistaPrevia = QStringLiteral("REACCIONES SOBRE LAS VUZODUZURER");
  captura.encabezadosCargas = {QStringLiteral("P"), QStringLiteral("Mx"), QStringLiteral("My")};
  captura.estiloCabezal = true;
  captura.casos = {QStringLiteral("Cargas de Servicio"), QStringLiteral("Pantalla"), QStringLiteral("COMBINACIONES DE CARGA"),
                   QSize(6375, 6375), 34, QString()};
  captura.botones = {
      {QStringLiteral("QzButton7"), QStringLiteral("Capturar"), QStringLiteral("Capturar Cargas"),
       QStringLiteral("Capturar el caso seleccionado. ")},
      {QStringLiteral("QzButton6"), QStringLiteral("Combinaciones"), QStringLiteral("Casos de Carga"),
       QStringLiteral("Visualizar las Descripciones de\nlas Combinaciones de Carga. ")},
      {QStringLiteral("QzButton9"), QStringLiteral("Filtrar"), QStringLiteral("Filtar Casos"),
       QStringLiteral("Filtrar el caso de carga más desfavorable. ")},
      {QStringLiteral("QzButton2"), QStringLiteral("Pantalla"), QStringLiteral("Imprimir Pantalla"),
       QStringLiteral("Imprimir la pantalla actual. ")},
  };
  return captura;
}

// Returns true on each path, so neither answer keeps the dialog open. With modificado_ at 0 no
// question is asked, and any answer other than 1 leaves the edits unsaved.
bool CabezalDatos::Preguntar() {
  if (modificado_ == 0) return true;
  MensajeCaja = QStringLiteral("CABEZAL: ") + DatosCabezal.Nombre + QStringLiteral("\n¿Desea Salvar las Modificaciones?");
  RespuestaCaja = MostrarMensaje(MensajeCaja, kTituloDatos, kCaptionDatos, Botones::SiNo, Predeterminado::Boton1,
                                 Icono::Advertencia);
  // The dialog closes even when the save stops at one of its checks.
  if (RespuestaCaja == 1) Salvar();
  return true;
}

}  // namespace cimbra
