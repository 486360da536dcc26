/*
 * Edits the data of one cantilever wall over four pages. The number boxes are kept in the array
 * Double, and kCamposMuroC ties each index to a field of the record, so ColoquePantalla and Salvar
 * move the twenty values with the same loop in opposite directions. SeguirOpciones enables the
 * boxes that the chosen options use, and Generar proposes dimensions from the height. Salvar
 * checks the entries, writes the row and only then updates DatosMuroCantilever. The flag
 * colocando_ separates values set by the program from edits by the user, which modificado_
 * records.
 */
#include "walls/ui/MurosDatosC.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/Grid.h"
#include "walls/engine/DatosMuros.h"
#include "walls/engine/TablasMuros.h"
#include "walls/ui/BocetoMuro.h"

namespace cimbra {

namespace {

const QString kCaptionMuro = QStringLiteral("Cimbra 2024");

// Fifteen significant digits are enough to give back a typed decimal, and they hide the binary
// noise that seventeen would show.
QString TextoNumeroMuro(double v) { return QString::number(v, 'g', 15); }

// The field of the wall each box Double<i> shows (index 0 unused).
constexpr double DatosMuroCantileverT::* kCamposMuroC[21] = {
    nullptr,
    &DatosMuroCantileverT::H,         &DatosMuroCantileverT::A,           &DatosMuroCantileverT::B,
    &DatosMuroCantileverT::C,         &DatosMuroCantileverT::D,           &DatosMuroCantileverT::E,
    &DatosMuroCantileverT::LD,        &DatosMuroCantileverT::BD,          &DatosMuroCantileverT::Hd,
    &DatosMuroCantileverT::Df,        &DatosMuroCantileverT::PesoET,      &DatosMuroCantileverT::AnguloFT,
    &DatosMuroCantileverT::AnguloIT,  &DatosMuroCantileverT::CohesionT,   &DatosMuroCantileverT::SobreCargaT,
    &DatosMuroCantileverT::PesoEB,    &DatosMuroCantileverT::AnguloFB,    &DatosMuroCantileverT::CohesionB,
    &DatosMuroCantileverT::Ao,        &DatosMuroCantileverT::FD};

}  // namespace

MurosDatosC::MurosDatosC(QWidget* padre)
    : DialogoDatosMuro(QStringLiteral("MurosDatosC"), QStringLiteral("DATOS GENERALES DEL MURO EN CANTILEVER"),
                       QStringLiteral("Muro en Cantilever..."), QStringLiteral("Muros en Cantilever..."), padre) {
  // Creates a box and files it under its index in one step. The index must match kCamposMuroC: box
  // 1 is H and box 11 is PesoET, so a wrong number here would load and save another field. A
  // maximo of -1 stands for a box given no limit of its own.
  const auto caja = [&](QWidget* dentro, int i, int decimales, double maximo = -1) {
    return Double[i] = Caja(dentro, i, decimales, maximo);
  };

  // ---- page 1: type and dimensions ----
  auto* p1 = new QWidget(Tab1);
  p1->setObjectName(QStringLiteral("Pagina1"));
  auto* h1 = new QHBoxLayout(p1);
  auto* fTipo = Marco(p1, "QzFrame1", QStringLiteral("Tipo de Muro en Cantilever"));
  auto* vTipo = new QVBoxLayout(fTipo);
  auto* opciones = new QWidget(fTipo);
  opciones->setObjectName(QStringLiteral("Opciones"));
  auto* hOp = new QHBoxLayout(opciones);
  hOp->setContentsMargins(0, 0, 0, 0);
  Option1 = OpcionDialogo(opciones, QStringLiteral("Option1"), QStringLiteral("Muro Tipo 1"), 110);
  Option2 = OpcionDialogo(opciones, QStringLiteral("Option2"), QStringLiteral("Muro Tipo 2"), 110);
  Option3 = OpcionDialogo(opciones, QStringLiteral("Option3"), QStringLiteral("Muro Tipo 3"), 110);
  for (VyrOption* o : {Option1, Option2, Option3}) hOp->addWidget(o);
  vTipo->addWidget(opciones);
  QzPanel1 = new BocetoMuro(BocetoMuro::Clase::Tipos, fTipo);
  QzPanel1->setObjectName(QStringLiteral("QzPanel1"));
  vTipo->addWidget(QzPanel1, 1);
  auto* filaTitulo = new QHBoxLayout;
  auto* lTitulo = new QLabel(QStringLiteral("Título:"), fTipo);
  lTitulo->setObjectName(QStringLiteral("Label2"));
  Text2 = CajaTitulo(fTipo);
  filaTitulo->addWidget(lTitulo);
  filaTitulo->addWidget(Text2, 1);
  vTipo->addLayout(filaTitulo);
  h1->addWidget(fTipo, 3);

  auto* fDim = Marco(p1, "QzFrame2", QStringLiteral("Dimensiones del Muro"));
  auto* gDim = new QGridLayout(fDim);
  Fila(gDim, 0, QStringLiteral("Altura (m) H ="), caja(fDim, 1, 2));
  QzButton1 = BotonDialogo(fDim, QStringLiteral("QzButton1"), QStringLiteral("Generar"),
                           QStringLiteral("Generar las dimensiones del muro. "));
  gDim->addWidget(QzButton1, 0, 2);
  const char* nombres[] = {"A (m) =", "B (m) =", "C (m) =", "D (m) =", "E (m) ="};
  // Row i + 1 takes box i + 2, because box 1 is the height in row 0: A is box 2 in row 1 and E is
  // box 6 in row 5.
  for (int i = 0; i < 5; ++i) Fila(gDim, i + 1, QString::fromLatin1(nombres[i]), caja(fDim, i + 2, 2));
  auto* dibujoDim = new BocetoMuro(BocetoMuro::Clase::Dimensiones, fDim);
  dibujoDim->setObjectName(QStringLiteral("VyrPanel1"));
  gDim->addWidget(dibujoDim, 6, 0, 1, 3);
  gDim->setRowStretch(6, 1);
  h1->addWidget(fDim, 2);
  Tab1->addWidget(p1);

  // ---- page 2: shear key and passive pressure ----
  auto* p2 = new QWidget(Tab1);
  p2->setObjectName(QStringLiteral("Pagina2"));
  auto* h2 = new QHBoxLayout(p2);
  auto* fKey = Marco(p2, "QzFrame3", QStringLiteral("Dentellón del Muro (Datos)"));
  auto* gKey = new QGridLayout(fKey);
  Check1 = Cuadro(fKey, "Check1", QStringLiteral("El Muro tiene Dentellón"));
  gKey->addWidget(Check1, 0, 0, 1, 2);
  Fila(gKey, 1, QStringLiteral("Ld (m) ="), caja(fKey, 7, 2));
  Fila(gKey, 2, QStringLiteral("Bd (m) ="), caja(fKey, 8, 2));
  Fila(gKey, 3, QStringLiteral("Hd (m) ="), caja(fKey, 9, 2));
  QzPanel3 = new BocetoMuro(BocetoMuro::Clase::Dentellon, fKey);
  QzPanel3->setObjectName(QStringLiteral("QzPanel3"));
  gKey->addWidget(QzPanel3, 4, 0, 1, 2);
  gKey->setRowStretch(4, 1);
  h2->addWidget(fKey, 1);
  auto* fPas = Marco(p2, "QzFrame4", QStringLiteral("Opción de Empuje Pasivo"));
  auto* gPas = new QGridLayout(fPas);
  Check2 = Cuadro(fPas, "Check2", QStringLiteral("Tomar en cuenta el Empuje Pasivo"));
  Check4 = Cuadro(fPas, "Check4", QStringLiteral("Tomar en cuenta Df Sobre la Puntera"));
  gPas->addWidget(Check2, 0, 0, 1, 2);
  gPas->addWidget(Check4, 1, 0, 1, 2);
  Fila(gPas, 2, QStringLiteral("Profundidad (m) Df ="), caja(fPas, 10, 2));
  QzPanel4 = new BocetoMuro(BocetoMuro::Clase::Frente, fPas);
  QzPanel4->setObjectName(QStringLiteral("QzPanel4"));
  gPas->addWidget(QzPanel4, 3, 0, 1, 2);
  gPas->setRowStretch(3, 1);
  h2->addWidget(fPas, 1);
  Tab1->addWidget(p2);

  // ---- page 3: backfill and foundation soil ----
  auto* p3 = new QWidget(Tab1);
  p3->setObjectName(QStringLiteral("Pagina3"));
  auto* h3 = new QHBoxLayout(p3);
  auto* fTal = Marco(p3, "QzFrame5", QStringLiteral("Datos Generales del Talud (Relleno)"));
  auto* gTal = new QGridLayout(fTal);
  Fila(gTal, 0, QStringLiteral("Peso Específico (tf/m3) ="), caja(fTal, 11, 2));
  // The angles are whole degrees, limited to 50; the weights, cohesions and surcharge have two
  // decimals and no such limit.
  Fila(gTal, 1, QStringLiteral("Angulo de Fricción Interna (grados) ="), caja(fTal, 12, 0, 50));
  Fila(gTal, 2, QStringLiteral("Angulo de Inclinación del Talud (grados) ="), caja(fTal, 13, 0, 50));
  Fila(gTal, 3, QStringLiteral("Cohesión en el Talud (tf/m2) ="), caja(fTal, 14, 2));
  Fila(gTal, 4, QStringLiteral("Sobrecarga en el Talud (tf/m2) ="), caja(fTal, 15, 2));
  auto* dTal = new BocetoMuro(BocetoMuro::Clase::Talud, fTal);
  dTal->setObjectName(QStringLiteral("QzPanel5"));
  gTal->addWidget(dTal, 5, 0, 1, 2);
  gTal->setRowStretch(5, 1);
  h3->addWidget(fTal, 1);
  auto* fBase = Marco(p3, "QzFrame6", QStringLiteral("Datos Generales en la Base del Muro"));
  auto* gBase = new QGridLayout(fBase);
  Fila(gBase, 0, QStringLiteral("Peso Específico de la Base (tf/m3) ="), caja(fBase, 16, 2));
  Fila(gBase, 1, QStringLiteral("Angulo de Fricción Interna (grados) ="), caja(fBase, 17, 0, 50));
  Fila(gBase, 2, QStringLiteral("Cohesión en la Base (tf/m2) ="), caja(fBase, 18, 2));
  auto* dBase = new BocetoMuro(BocetoMuro::Clase::Base, fBase);
  dBase->setObjectName(QStringLiteral("QzPanel6"));
  gBase->addWidget(dBase, 3, 0, 1, 2);
  gBase->setRowStretch(3, 1);
  h3->addWidget(fBase, 1);
  Tab1->addWidget(p3);

  // ---- page 4: seismic action ----
  const PaginaSismoMuro sismo =
      AgregarPaginaSismo(QStringLiteral("Acción Sísmica sobre Muros"), "Check3",
                         QStringLiteral("Coeficiente de Aceleración Horizontal Ao (g) ="),
                         QStringLiteral("Para verificar el Esfuerzo en Qact (1) de servicio"), "QzPanel7", Double, 19, 20);
  // The seismic page is built by the base dialog, which receives Double with the indexes 19 (Ao)
  // and 20 (FD); the check box, the sketch and the grid come back in the returned structure and
  // are kept here for the other methods.
  Check3 = sismo.verificar;
  QzPanel7 = sismo.dibujo;
  Spread1 = sismo.zonas;

  AgregarBotones();
  connect(QzButton1, &VyrButton::Click, this, &MurosDatosC::Generar);
  for (VyrOption* o : {Option1, Option2, Option3})
    connect(o, &VyrOption::Click, this, [this] {
      // The enabled boxes are brought up to date even while the program loads a wall, but only a
      // click outside loading marks the data as modified.
      SeguirOpciones();
      if (!colocando_) modificado_ = true;
    });
  for (VyrCheck* c : {Check1, Check2, Check3, Check4})
    connect(c, &VyrCheck::Click, this, [this] {
      SeguirOpciones();
      if (!colocando_) modificado_ = true;
    });

  // Comes last: by now boxes 1 to 20, the options and the checks exist, which ColoquePantalla
  // needs because it writes through those pointers without testing them.
  Terminar(7200);
}

double MurosDatosC::Valor(int i) const { return NumeroCaja(Double[i]); }

void MurosDatosC::Fijar(int i, double v) { Double[i]->SetValue(TextoNumeroMuro(v)); }

// Brings the sketches and the enabled boxes into line with the options and checks. It disables but
// does not clear, so unticking the shear key and ticking it again brings back its numbers, and
// Salvar stores them even while their boxes are disabled. Type 0 goes to the sketch when no option
// is chosen.
void MurosDatosC::SeguirOpciones() {
  QzPanel1->FijarTipo(Option1->Value() ? 1 : Option2->Value() ? 2 : Option3->Value() ? 3 : 0);
  const bool llave = Check1->Value(), pasivo = Check2->Value(), sismo = Check3->Value();
  for (int i : {7, 8, 9}) Double[i]->SetEnabled(llave);
  QzPanel3->FijarActivo(llave);
  Check4->setEnabled(pasivo);
  Double[10]->SetEnabled(pasivo);
  QzPanel4->FijarActivo(pasivo);
  Double[19]->SetEnabled(sismo);
  Double[20]->SetEnabled(sismo);
  QzPanel7->FijarActivo(sismo);
}

void MurosDatosC::ColoquePantalla() {
  // While this is true the option and check handlers do not set modificado_; without it, just
  // opening a wall would count as an edit.
  colocando_ = true;
  const DatosMuroCantileverT& m = DatosMuroCantilever;
  // A type other than 1 to 3 opens as type 1, the stored choice.
  (m.Tipo == 2 ? Option2 : m.Tipo == 3 ? Option3 : Option1)->SetValue(true);
  Text2->SetText(m.Titulo);
  for (int i = 1; i <= 20; ++i) Fijar(i, m.*kCamposMuroC[i]);
  Check1->SetValue(m.OpcionDentellon);
  Check2->SetValue(m.OpcionPasivo);
  Check3->SetValue(m.OpcionSismo);
  Check4->SetValue(m.OpcionDfPuntera);
  // Called explicitly so that the enabled boxes are right whether or not the setters above raised
  // a Click.
  SeguirOpciones();
  colocando_ = false;
}

// Replaces boxes 2 to 6 with proportions of the height, after asking. With H = 4 and type 1 it
// gives A = 1, B = 0.4, C = 1.33, D = 0.3 and E = 0.4. Nothing is saved: the proposal stays in the
// boxes for the user to adjust until Salvar runs.
void MurosDatosC::Generar() {
  const double H = Valor(1);
  if (H == 0.0) {
    MostrarMensaje(QStringLiteral("¡Debe entrar la altura H del Muro!"), QStringLiteral("Muro en Cantilever..."),
                   kCaptionMuro, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    Double[1]->setFocus();
    return;
  }
  // The second button is the default, so pressing Enter by habit does not overwrite dimensions
  // already typed.
  RespuestaCaja = MostrarMensaje(QStringLiteral("¿Generar Automáticamente las Dimensiones del Muro?"),
                                 QStringLiteral("Dimensiones del Muro..."), kCaptionMuro, Botones::SiNo,
                                 Predeterminado::Boton2, Icono::Pregunta);
  if (RespuestaCaja != 1) return;
  const double h = Valor(1);
  const auto r2 = [](double v) { return RedondearPar(v, 2); };
  // Types 2 and 3 set just one of these, and the other stays 0: type 2 has no toe length A and
  // type 3 no heel length C, in agreement with the test in Salvar.
  double A = 0, C = 0;
  if (Option1->Value()) {
    A = h / 4;
    C = h / 3;
  } else if (Option2->Value()) {
    C = h / 1.5;
  } else if (Option3->Value()) {
    A = h / 1.2;
  } else {
    return;
  }
  Fijar(2, r2(A));
  // The 0.3 minimum governs up to H = 3: H = 2 gives 0.2 and is raised to 0.3, while H = 5 gives
  // 0.5. As D is fixed at 0.3, B is never the thinner of the two, which Salvar requires.
  Fijar(3, std::max(0.3, r2(h / 10)));
  Fijar(4, r2(C));
  Fijar(5, 0.3);
  Fijar(6, std::max(0.3, r2(h / 10)));
  modificado_ = true;
}

// Checks run in page order and stop at the first failure, whose page and box go to Negar. Nothing
// is written and no global changes until they have all passed. Returns true only when the row was
// saved.
bool MurosDatosC::Salvar() {
  const auto negarEn = [&](int pagina, int caja, const QString& texto) { return Negar(pagina, Double[caja], texto); };
  if (Valor(1) == 0.0) return negarEn(0, 1, QStringLiteral("¡Debe entrar la altura H del Muro!"));
  // With no option chosen the type already stored is kept.
  const int tipo = Option1->Value() ? 1 : Option2->Value() ? 2 : Option3->Value() ? 3 : DatosMuroCantilever.Tipo;
  // Walls the analysis cannot take are refused here, where the user can mend them.
  if (!(Valor(3) > 0.0)) return negarEn(0, 3, QStringLiteral("¡El espesor B de la pantalla debe ser mayor que cero!"));
  // Written as !(x > 0.0) rather than x <= 0.0, so that a value that is not a number is refused as
  // well.
  if (!(Valor(5) > 0.0)) return negarEn(0, 5, QStringLiteral("¡El espesor D de la pantalla debe ser mayor que cero!"));
  if (!(Valor(6) > 0.0)) return negarEn(0, 6, QStringLiteral("¡El espesor E de la base debe ser mayor que cero!"));
  if (!(Valor(1) > Valor(6)))
    return negarEn(0, 1, QStringLiteral("¡La altura H del Muro debe ser mayor que el espesor E de la base!"));
  // Equal thicknesses pass, which gives a stem of constant section; only a crown thicker than the
  // foot is refused.
  if (Valor(5) > Valor(3))
    return negarEn(0, 5, QStringLiteral("¡El espesor D de la corona no puede ser mayor que el espesor B de la base de la pantalla!"));
  // A length the type does not use counts as 0. A type 2 wall with A = 1 and C = 0 adds up to 0
  // and is refused at box C, whereas type 1 with the same numbers passes, since either length is
  // enough there.
  if (!((tipo == 2 ? 0.0 : Valor(2)) + (tipo == 3 ? 0.0 : Valor(4)) > 0.0)) {
    if (tipo == 2) return negarEn(0, 4, QStringLiteral("¡El muro de este tipo debe tener talón (C mayor que cero)!"));
    if (tipo == 3) return negarEn(0, 2, QStringLiteral("¡El muro de este tipo debe tener puntera (A mayor que cero)!"));
    return negarEn(0, 2, QStringLiteral("¡El muro debe tener puntera o talón (A o C mayor que cero)!"));
  }
  // The focus goes to Bd when it is the one missing, or when both are, and to Hd only when Bd is
  // good. Without the shear key these boxes are not examined.
  if (Check1->Value() && (!(Valor(8) > 0.0) || !(Valor(9) > 0.0)))
    return negarEn(1, Valor(8) > 0.0 ? 9 : 8, QStringLiteral("¡El dentellón debe tener ancho Bd y profundidad Hd mayores que cero!"));
  if (!(Valor(11) > 0.0)) return negarEn(2, 11, QStringLiteral("¡El peso específico del relleno debe ser mayor que cero!"));

  // Copying the current record keeps what has no control in this dialog, such as Nombre, and
  // leaves the global intact should the save fail.
  DatosMuroCantileverT m = DatosMuroCantilever;
  m.Tipo = static_cast<int16_t>(tipo);
  m.Titulo = Text2->Text().trimmed();
  for (int i = 1; i <= 20; ++i) m.*kCamposMuroC[i] = Valor(i);
  m.OpcionDentellon = Check1->Value();
  m.OpcionPasivo = Check2->Value();
  m.OpcionDfPuntera = Check4->Value();
  m.OpcionSismo = Check3->Value();
  // An FD of zero or less, or one that is not a number, is stored as 1.4, so the saved record has
  // a positive factor.
  if (!(m.FD > 0.0)) m.FD = 1.4;
  if (m.AnguloIT > m.AnguloFT) {
    // The backfill's slope never exceeds its friction angle.
    m.AnguloIT = m.AnguloFT;
    // With friction 30 and slope 35 the slope is saved as 30, and box 13 is rewritten to show it.
    // The flag is raised so that this write does not pass for a user's edit, then put back to its
    // earlier value rather than simply cleared.
    const bool antes = colocando_;
    colocando_ = true;
    Fijar(13, m.AnguloIT);
    colocando_ = antes;
  }
  // On failure the global, modificado_ and guardado_ stay as they were, so the changes still count
  // as unsaved and can be tried again.
  if (!SalvarMuroCantilever(RecordsetLista, m)) {
    MostrarMensaje(QStringLiteral("No se pudo guardar el muro en el proyecto:\n") + CausaErrorSqlite(RecordsetLista.ultimoError()),
                   QStringLiteral("Muros en Cantilever..."), kCaptionMuro, Botones::Aceptar, Predeterminado::Boton1,
                   Icono::Advertencia);
    return false;
  }
  DatosMuroCantilever = m;
  modificado_ = false;
  // Guardado() reports this to AbrirDatosMuro, whose result tells the window that the wall was
  // saved.
  guardado_ = true;
  return true;
}

}  // namespace cimbra
