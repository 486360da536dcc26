#include "walls/ui/MurosDatosC.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
#include "controls/option/VyrOption.h"
#include "controls/textbox/VyrText.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/ui/AyudasVentana.h"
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

QString TextoNumeroMuro(double v) { return QString::number(v, 'g', 15); }

}  // namespace

MurosDatosC::MurosDatosC(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("MurosDatosC"), QStringLiteral("DATOS GENERALES DEL MURO EN CANTILEVER"));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  Tab1 = new QStackedWidget(this);
  Tab1->setObjectName(QStringLiteral("Tab1"));
  raiz->addWidget(Tab1, 1);

  const auto caja = [&](QWidget* dentro, int i, int decimales, double maximo = -1) {
    auto* d = new VyrDouble(dentro);
    d->setObjectName(QStringLiteral("Double%1").arg(i));
    d->SetMinValue(0);
    if (maximo > 0) d->SetMaxValue(maximo);
    d->SetDecimalPlaces(decimales);
    d->setFixedSize(90, 24);
    Double[i] = d;
    connect(d, &VyrDouble::Change, this, [this] {
      if (!colocando_) modificado_ = true;
    });
    return d;
  };
  const auto fila = [](QGridLayout* g, int r, const QString& texto, QWidget* w) {
    auto* etiqueta = new QLabel(texto, w->parentWidget());
    g->addWidget(etiqueta, r, 0);
    g->addWidget(w, r, 1, Qt::AlignLeft);
    return etiqueta;
  };
  const auto marco = [](QWidget* dentro, const char* nombre, const QString& titulo) {
    auto* f = new QGroupBox(titulo, dentro);
    f->setObjectName(QLatin1String(nombre));
    return f;
  };
  const auto cuadro = [&](QWidget* dentro, const char* nombre, const QString& texto) {
    auto* c = new VyrCheck(dentro);
    c->setObjectName(QLatin1String(nombre));
    c->SetCaption(texto);
    c->setMinimumSize(QFontMetrics(c->font()).horizontalAdvance(texto) + 40, 22);
    return c;
  };

  // ---- page 1: type and dimensions ----
  auto* p1 = new QWidget(Tab1);
  p1->setObjectName(QStringLiteral("Pagina1"));
  auto* h1 = new QHBoxLayout(p1);
  auto* fTipo = marco(p1, "QzFrame1", QStringLiteral("Tipo de Muro en Cantilever"));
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
  Text2 = TextoDialogo(fTipo, QStringLiteral("Text2"), 70);
  filaTitulo->addWidget(lTitulo);
  filaTitulo->addWidget(Text2, 1);
  vTipo->addLayout(filaTitulo);
  h1->addWidget(fTipo, 3);

  auto* fDim = marco(p1, "QzFrame2", QStringLiteral("Dimensiones del Muro"));
  auto* gDim = new QGridLayout(fDim);
  fila(gDim, 0, QStringLiteral("Altura (m) H ="), caja(fDim, 1, 2));
  QzButton1 = BotonDialogo(fDim, QStringLiteral("QzButton1"), QStringLiteral("Generar"),
                           QStringLiteral("Generar las dimensiones del muro. "));
  gDim->addWidget(QzButton1, 0, 2);
  const char* nombres[] = {"A (m) =", "B (m) =", "C (m) =", "D (m) =", "E (m) ="};
  for (int i = 0; i < 5; ++i) fila(gDim, i + 1, QString::fromLatin1(nombres[i]), caja(fDim, i + 2, 2));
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
  auto* fKey = marco(p2, "QzFrame3", QStringLiteral("Dentellón del Muro (Datos)"));
  auto* gKey = new QGridLayout(fKey);
  Check1 = cuadro(fKey, "Check1", QStringLiteral("El Muro tiene Dentellón"));
  gKey->addWidget(Check1, 0, 0, 1, 2);
  fila(gKey, 1, QStringLiteral("Ld (m) ="), caja(fKey, 7, 2));
  fila(gKey, 2, QStringLiteral("Bd (m) ="), caja(fKey, 8, 2));
  fila(gKey, 3, QStringLiteral("Hd (m) ="), caja(fKey, 9, 2));
  QzPanel3 = new BocetoMuro(BocetoMuro::Clase::Dentellon, fKey);
  QzPanel3->setObjectName(QStringLiteral("QzPanel3"));
  gKey->addWidget(QzPanel3, 4, 0, 1, 2);
  gKey->setRowStretch(4, 1);
  h2->addWidget(fKey, 1);
  auto* fPas = marco(p2, "QzFrame4", QStringLiteral("Opción de Empuje Pasivo"));
  auto* gPas = new QGridLayout(fPas);
  Check2 = cuadro(fPas, "Check2", QStringLiteral("Tomar en cuenta el Empuje Pasivo"));
  Check4 = cuadro(fPas, "Check4", QStringLiteral("Tomar en cuenta Df Sobre la Puntera"));
  gPas->addWidget(Check2, 0, 0, 1, 2);
  gPas->addWidget(Check4, 1, 0, 1, 2);
  fila(gPas, 2, QStringLiteral("Profundidad (m) Df ="), caja(fPas, 10, 2));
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
  auto* fTal = marco(p3, "QzFrame5", QStringLiteral("Datos Generales del Talud (Relleno)"));
  auto* gTal = new QGridLayout(fTal);
  fila(gTal, 0, QStringLiteral("Peso Específico (tf/m3) ="), caja(fTal, 11, 2));
  fila(gTal, 1, QStringLiteral("Angulo de Fricción Interna (grados) ="), caja(fTal, 12, 0, 50));
  fila(gTal, 2, QStringLiteral("Angulo de Inclinación del Talud (grados) ="), caja(fTal, 13, 0, 50));
  fila(gTal, 3, QStringLiteral("Cohesión en el Talud (tf/m2) ="), caja(fTal, 14, 2));
  fila(gTal, 4, QStringLiteral("Sobrecarga en el Talud (tf/m2) ="), caja(fTal, 15, 2));
  auto* dTal = new BocetoMuro(BocetoMuro::Clase::Talud, fTal);
  dTal->setObjectName(QStringLiteral("QzPanel5"));
  gTal->addWidget(dTal, 5, 0, 1, 2);
  gTal->setRowStretch(5, 1);
  h3->addWidget(fTal, 1);
  auto* fBase = marco(p3, "QzFrame6", QStringLiteral("Datos Generales en la Base del Muro"));
  auto* gBase = new QGridLayout(fBase);
  fila(gBase, 0, QStringLiteral("Peso Específico de la Base (tf/m3) ="), caja(fBase, 16, 2));
  fila(gBase, 1, QStringLiteral("Angulo de Fricción Interna (grados) ="), caja(fBase, 17, 0, 50));
  fila(gBase, 2, QStringLiteral("Cohesión en la Base (tf/m2) ="), caja(fBase, 18, 2));
  auto* dBase = new BocetoMuro(BocetoMuro::Clase::Base, fBase);
  dBase->setObjectName(QStringLiteral("QzPanel6"));
  gBase->addWidget(dBase, 3, 0, 1, 2);
  gBase->setRowStretch(3, 1);
  h3->addWidget(fBase, 1);
  Tab1->addWidget(p3);

  // ---- page 4: seismic action ----
  auto* p4 = new QWidget(Tab1);
  p4->setObjectName(QStringLiteral("Pagina4"));
  auto* h4 = new QHBoxLayout(p4);
  auto* fSis = marco(p4, "QzFrame7", QStringLiteral("Acción Sísmica sobre Muros"));
  auto* gSis = new QGridLayout(fSis);
  Check3 = cuadro(fSis, "Check3", QStringLiteral("Aplica la Verificación Sísmica del Muro"));
  gSis->addWidget(Check3, 0, 0, 1, 2);
  fila(gSis, 1, QStringLiteral("Coeficiente de Aceleración Horizontal Ao (m/s2) ="), caja(fSis, 19, 2, 10));
  auto* fFD = marco(fSis, "QzFrame8", QStringLiteral("Para verificar el Esfuerzo en Qact (1) de servicio"));
  auto* gFD = new QGridLayout(fFD);
  fila(gFD, 0, QStringLiteral("Factor de Desmayoración del Sismo FD ="), caja(fFD, 20, 2));
  gSis->addWidget(fFD, 2, 0, 1, 2);
  QzPanel7 = new BocetoMuro(BocetoMuro::Clase::Sismo, fSis);
  QzPanel7->setObjectName(QStringLiteral("QzPanel7"));
  gSis->addWidget(QzPanel7, 3, 0, 1, 2);
  gSis->setRowStretch(3, 1);
  h4->addWidget(fSis, 3);
  Spread1 = new Grid(p4);
  Spread1->setObjectName(QStringLiteral("Spread1"));
  Spread1->fijarColumnas(3);
  Spread1->fijarFilas(8);
  Spread1->fijarEncabezadoFilasVisible(false);
  Spread1->fijarTextoEncabezado(1, 1, QStringLiteral("Zona Sísmica"));
  Spread1->fijarTextoEncabezado(1, 2, QStringLiteral("Peligro Sísmico"));
  Spread1->fijarTextoEncabezado(1, 3, QStringLiteral("Ao"));
  Spread1->fijarAnchoColumna(1, 11);
  Spread1->fijarAnchoColumna(2, 14);
  Spread1->fijarAnchoColumna(3, 7);
  const char* zonas[] = {"7", "6", "5", "4", "3", "2", "1", "0"};
  const char* ao[] = {"0.40", "0.35", "0.30", "0.25", "0.20", "0.15", "0.10", ""};
  for (int i = 0; i < 8; ++i) {
    Spread1->fijarTexto(1, i + 1, QString::fromLatin1(zonas[i]));
    Spread1->fijarTexto(3, i + 1, QString::fromLatin1(ao[i]));
  }
  Spread1->fijarTexto(2, 2, QStringLiteral("Elevado"));
  Spread1->fijarTexto(2, 4, QStringLiteral("Intermedio"));
  Spread1->fijarTexto(2, 7, QStringLiteral("Bajo"));
  Spread1->fijarAlineacion(Bloque::Columnas(1, 3), AlineacionH::Centro, AlineacionV::Centro);
  Spread1->fijarModo(ModoOperacion::SoloLectura);
  Spread1->fijarSinCeldaHastaClic(true);
  Spread1->setMinimumWidth(260);
  h4->addWidget(Spread1, 2);
  Tab1->addWidget(p4);

  // ---- buttons on every page ----
  Button1 = BotonDialogo(this, QStringLiteral("Button1"), QStringLiteral("Anterior"), QStringLiteral("Ir a la pantalla anterior. "));
  Button2 = BotonDialogo(this, QStringLiteral("Button2"), QStringLiteral("Siguiente"), QStringLiteral("Ir a la siguiente pantalla. "));
  QzButton2 = BotonDialogo(this, QStringLiteral("QzButton2"), QStringLiteral("Salvar"), QStringLiteral("Salvar las modificaciones realizadas. "));
  VyrButton1 = BotonDialogo(this, QStringLiteral("VyrButton1"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "));
  auto* botones = new QHBoxLayout;
  botones->addWidget(Button1);
  botones->addWidget(Button2);
  botones->addStretch(1);
  botones->addWidget(QzButton2);
  botones->addWidget(VyrButton1);
  raiz->addLayout(botones);

  connect(Button1, &VyrButton::Click, this, [this] { Pagina(PaginaActual() - 1); });
  connect(Button2, &VyrButton::Click, this, [this] { Pagina(PaginaActual() + 1); });
  connect(QzButton1, &VyrButton::Click, this, &MurosDatosC::Generar);
  connect(QzButton2, &VyrButton::Click, this, [this] { Salvar(); });
  connect(VyrButton1, &VyrButton::Click, this, &MurosDatosC::reject);
  for (VyrOption* o : {Option1, Option2, Option3})
    connect(o, &VyrOption::Click, this, [this] {
      SeguirOpciones();
      if (!colocando_) modificado_ = true;
    });
  for (VyrCheck* c : {Check1, Check2, Check3, Check4})
    connect(c, &VyrCheck::Click, this, [this] {
      SeguirOpciones();
      if (!colocando_) modificado_ = true;
    });

  setFixedSize(PixelesDeTwips(12600), PixelesDeTwips(7200));
  ConfigurarToolTips(this, Tip1);
  ColoquePantalla();
  Pagina(0);
  modificado_ = false;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

double MurosDatosC::Valor(int i) const {
  bool ok = false;
  const double v = Double[i]->Value().toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0.0;
}

void MurosDatosC::Fijar(int i, double v) { Double[i]->SetValue(TextoNumeroMuro(v)); }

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
  colocando_ = true;
  const DatosMuroCantileverT& m = DatosMuroCantilever;
  // A type other than 1 to 3 opens as type 1, the stored choice.
  (m.Tipo == 2 ? Option2 : m.Tipo == 3 ? Option3 : Option1)->SetValue(true);
  Text2->SetText(m.Titulo);
  const double valores[21] = {0,          m.H,        m.A,         m.B,         m.C,      m.D,      m.E,
                              m.LD,       m.BD,       m.Hd,        m.Df,        m.PesoET, m.AnguloFT, m.AnguloIT,
                              m.CohesionT, m.SobreCargaT, m.PesoEB, m.AnguloFB, m.CohesionB, m.Ao,  m.FD};
  for (int i = 1; i <= 20; ++i) Fijar(i, valores[i]);
  Check1->SetValue(m.OpcionDentellon);
  Check2->SetValue(m.OpcionPasivo);
  Check3->SetValue(m.OpcionSismo);
  Check4->SetValue(m.OpcionDfPuntera);
  SeguirOpciones();
  colocando_ = false;
}

int MurosDatosC::PaginaActual() const { return Tab1->currentIndex(); }

void MurosDatosC::Pagina(int indice) {
  if (indice < 0 || indice > 3) return;
  Tab1->setCurrentIndex(indice);
  Button1->SetEnabled(indice > 0);
  Button2->SetEnabled(indice < 3);
  if (indice == 3) Button1->setFocus();
  else if (indice == 0) Button2->setFocus();
}

void MurosDatosC::Generar() {
  const double H = Valor(1);
  if (H == 0.0) {
    MostrarMensaje(QStringLiteral("¡Debe entrar la altura H del Muro!"), QStringLiteral("Muro en Cantilever..."), kCaptionMuro,
                   0, 0, 2);
    Double[1]->setFocus();
    return;
  }
  RespuestaCaja = MostrarMensaje(QStringLiteral("¿Generar Automáticamente las Dimensiones del Muro?"),
                                 QStringLiteral("Dimensiones del Muro..."), kCaptionMuro, 1, 1, 1);
  if (RespuestaCaja != 1) return;
  const double h = Valor(1);
  const auto r2 = [](double v) { return RedondearPar(v, 2); };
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
  Fijar(3, std::max(0.3, r2(h / 10)));
  Fijar(4, r2(C));
  Fijar(5, 0.3);
  Fijar(6, std::max(0.3, r2(h / 10)));
  modificado_ = true;
}

bool MurosDatosC::Salvar() {
  const auto negarEn = [&](int pagina, int caja, const QString& texto) {
    Pagina(pagina);
    MostrarMensaje(texto, QStringLiteral("Muros en Cantilever..."), kCaptionMuro, 0, 0, 2);
    Double[caja]->setFocus();
    return false;
  };
  if (Valor(1) == 0.0) return negarEn(0, 1, QStringLiteral("¡Debe entrar la altura H del Muro!"));
  const int tipo = Option1->Value() ? 1 : Option2->Value() ? 2 : Option3->Value() ? 3 : DatosMuroCantilever.Tipo;
  // Walls the analysis cannot take are refused here, where the user can mend them.
  if (!(Valor(3) > 0.0)) return negarEn(0, 3, QStringLiteral("¡El espesor B de la pantalla debe ser mayor que cero!"));
  if (!(Valor(5) > 0.0)) return negarEn(0, 5, QStringLiteral("¡El espesor D de la pantalla debe ser mayor que cero!"));
  if (!(Valor(6) > 0.0)) return negarEn(0, 6, QStringLiteral("¡El espesor E de la base debe ser mayor que cero!"));
  if (!(Valor(1) > Valor(6)))
    return negarEn(0, 1, QStringLiteral("¡La altura H del Muro debe ser mayor que el espesor E de la base!"));
  if (Valor(5) > Valor(3))
    return negarEn(0, 5, QStringLiteral("¡El espesor D de la corona no puede ser mayor que el espesor B de la base de la pantalla!"));
  if (tipo != 2 && !(Valor(2) > 0.0)) return negarEn(0, 2, QStringLiteral("¡El muro de este tipo debe tener puntera (A mayor que cero)!"));
  if (tipo != 3 && !(Valor(4) > 0.0)) return negarEn(0, 4, QStringLiteral("¡El muro de este tipo debe tener talón (C mayor que cero)!"));
  if (Check1->Value() && (!(Valor(8) > 0.0) || !(Valor(9) > 0.0)))
    return negarEn(1, Valor(8) > 0.0 ? 9 : 8, QStringLiteral("¡El dentellón debe tener ancho Bd y profundidad Hd mayores que cero!"));
  if (!(Valor(11) > 0.0)) return negarEn(2, 11, QStringLiteral("¡El peso específico del relleno debe ser mayor que cero!"));

  DatosMuroCantileverT m = DatosMuroCantilever;
  m.Tipo = static_cast<int16_t>(tipo);
  m.Titulo = Text2->Text().trimmed();
  m.H = Valor(1);
  m.A = Valor(2);
  m.B = Valor(3);
  m.C = Valor(4);
  m.D = Valor(5);
  m.E = Valor(6);
  m.OpcionDentellon = Check1->Value();
  m.LD = Valor(7);
  m.BD = Valor(8);
  m.Hd = Valor(9);
  m.Df = Valor(10);
  m.OpcionPasivo = Check2->Value();
  m.OpcionDfPuntera = Check4->Value();
  m.PesoET = Valor(11);
  m.AnguloFT = Valor(12);
  m.AnguloIT = Valor(13);
  if (m.AnguloIT > m.AnguloFT) {
    // The backfill's slope never exceeds its friction angle.
    m.AnguloIT = m.AnguloFT;
    const bool antes = colocando_;
    colocando_ = true;
    Fijar(13, m.AnguloIT);
    colocando_ = antes;
  }
  m.CohesionT = Valor(14);
  m.SobreCargaT = Valor(15);
  m.PesoEB = Valor(16);
  m.AnguloFB = Valor(17);
  m.CohesionB = Valor(18);
  m.OpcionSismo = Check3->Value();
  m.Ao = Valor(19);
  m.FD = Valor(20) > 0.0 ? Valor(20) : 1.4;
  if (!SalvarMuroCantilever(RecordsetLista, m)) {
    MostrarMensaje(QStringLiteral("No se pudo guardar el muro en el proyecto:\n") + RecordsetLista.ultimoError(),
                   QStringLiteral("Muros en Cantilever..."), kCaptionMuro, 0, 0, 2);
    return false;
  }
  DatosMuroCantilever = m;
  modificado_ = false;
  RespuestaDialogo = -1;
  return true;
}

bool MurosDatosC::Preguntar() {
  if (!modificado_) return true;
  MensajeCaja = QStringLiteral("MURo: ") + RecordsetLista.texto(QStringLiteral("Nombre")) +
                QStringLiteral("\n¿Desea Salvar las Modificaciones?");
  RespuestaCaja = MostrarMensaje(MensajeCaja, QStringLiteral("Muro en Cantilever..."), kCaptionMuro, 2, 2, 2);
  if (RespuestaCaja == 2) return false;
  // "Sí" with data the save refuses keeps the dialog open, so that the edits are not lost.
  if (RespuestaCaja == 1) return Salvar();
  return true;
}

void MurosDatosC::closeEvent(QCloseEvent* e) {
  if (!cerrando_ && !Preguntar()) {
    e->ignore();
    return;
  }
  cerrando_ = true;
  QDialog::closeEvent(e);
}

void MurosDatosC::reject() {
  if (!cerrando_ && !Preguntar()) return;
  cerrando_ = true;
  QDialog::reject();
}

void MurosDatosC::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace cimbra
