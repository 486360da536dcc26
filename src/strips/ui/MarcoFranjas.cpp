/*
 * Carries a strip, rigid or elastic, from the project tables through its design to the screen,
 * with tipo_ choosing the reader, the calculation and the dialogs. LeaElemento fills DatosFranja,
 * CalcularElemento checks and designs it, and the outcome stays in disenada_ and ultimo_, which
 * later decide whether a view is drawn and what the rejection sheet says. Derived windows supply
 * only the drawing of a designed strip and its results. The file also builds FranjaVigaG and
 * FranjaLosaG, small dialogs that edit concrete, steel and cover and write them to the project
 * before updating DatosGeneralesDiseno.
 */
#include "strips/ui/MarcoFranjas.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "combined/engine/DatosCombinada.h"
#include "combined/ui/CombinadaGenerales.h"
#include "combined/ui/CombinadaNueva.h"
#include "core/engine/Estado.h"
#include "controls/base/Fuentes.h"
#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/TablasFranja.h"
#include "strips/ui/FranjaDatos.h"

namespace cimbra {

// The configuration is moved on to VentanaDiseno. Loading is left to the derived constructors,
// whose overrides are not yet reachable here.
MarcoFranjas::MarcoFranjas(ConfiguracionMarco configuracion, uint8_t tipo, QWidget* padre)
    : VentanaDiseno(std::move(configuracion), padre), tipo_(tipo) {}

// The message and the result are handled separately: a message is shown whenever the reader leaves
// one, while the caller gets the reader's own verdict.
bool MarcoFranjas::LeerDatosGenerales() {
  QString error;
  const bool ok = LeerDatosGeneralesFranja(ConexionProyecto, tipo_, &error);
  if (!error.isEmpty()) RechazarGenerales(error);
  return ok;
}

// Both readers take the list's current row, so RecordsetLista must already stand on the wanted
// strip. Whatever they return goes to RechazarLectura under one title.
void MarcoFranjas::LeaElemento() {
  RechazarLectura(tipo_ == TipoFranjaElastica ? LeaDatosFranjaElastica(ConexionProyecto, RecordsetLista)
                                             : LeaDatosCorrida(ConexionProyecto, RecordsetLista, tipo_),
                  QStringLiteral("Leer Franja..."));
}

// The defaults come first; the name and title are copied afterwards because resetting the strip
// data later could overwrite them. With no current row in the list the defaults stand alone.
void MarcoFranjas::InicializarElemento() {
  InicializarDatosFranja();
  // A strip just created: its data dialog saves under its own name and shows its own title.
  if (RecordsetLista.posicion() > 0) {
    DatosFranja.Nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
    DatosFranja.Titulo = RecordsetLista.texto(QStringLiteral("Titulo"));
  }
}

void MarcoFranjas::EliminarDatosElemento(const QString& nombre) { BorrarDatosFranja(ConexionProyecto, tipo_, nombre); }

// Returns why the strip cannot be designed, or an empty string when it can. CalcularElemento
// relies on that convention. Rigid strips are checked only for spans.
QString MarcoFranjas::FaltaParaDiseno() const {
  if (DatosFranja.NT < 1) return QStringLiteral("La franja no tiene tramos");
  if (tipo_ == TipoFranjaElastica && DatosFranja.Balasto == 0.0)
    return QStringLiteral("La franja no tiene coeficiente de balasto");
  // On elastic soil the columns' P and M are the only loads: without them the springs carry nothing.
  if (tipo_ == TipoFranjaElastica) {
    bool columna = false;
    // A strip of NT spans has NT + 1 column axes, held from index 1. With NT = 2 the loop visits
    // 1, 2 and 3, and the size test ends it sooner if Columnas is shorter.
    const size_t ejes = static_cast<size_t>(DatosFranja.NT) + 1;
    for (size_t j = 1; j <= ejes && j < DatosFranja.Columnas.size(); ++j) {
      const auto& c = DatosFranja.Columnas[j];
      // One nonzero P or M on any axis is enough, whatever that column's Opcion says.
      if (c.P != 0.0 || c.M != 0.0) return {};
      // Remembers whether some column is marked, so that an unloaded strip is told apart from one
      // without columns.
      columna = columna || c.Opcion;
    }
    return columna ? QStringLiteral("La franja no tiene carga") : QStringLiteral("La franja no tiene columnas");
  }
  return {};
}

// Two choices give four calculations: the strip type, then OpcionViga, which selects the variant
// ending in 1. The rigid ones also take tipo_, since that path serves more than one type.
ResultadoDiseno MarcoFranjas::DisenarFranja() {
  if (tipo_ == TipoFranjaElastica)
    return DatosFranja.OpcionViga ? CalcularFranjaElastica1(DatosGeneralesDiseno)
                                  : CalcularFranjaElastica(DatosGeneralesDiseno);
  return DatosFranja.OpcionViga ? CalcularFranjaRigida1(DatosGeneralesDiseno, tipo_)
                                : CalcularFranjaRigida(DatosGeneralesDiseno, tipo_);
}

ResultadoCalculo MarcoFranjas::CalcularElemento() {
  // Cleared before anything else, so a strip that fails the check or the design cannot be drawn on
  // the strength of the previous one.
  disenada_ = false;
  if (const QString falta = FaltaParaDiseno(); !falta.isEmpty()) {
    // The reason is kept as a failed result, which lets HojaRechazo print it just like a message
    // from the design itself.
    ultimo_ = {false, falta};
    return ResultadoCalculo::SinDiseno;
  }
  ultimo_ = DisenarFranja();
  disenada_ = ultimo_.Correcto;
  // SinDiseno above means the calculation was never run; Rechazado means it ran and refused the
  // data.
  return ultimo_.Correcto ? ResultadoCalculo::Disenado : ResultadoCalculo::Rechazado;
}

// Prints the message left by the last CalcularElemento, so it describes the current strip only
// after that call.
HojaResultados MarcoFranjas::HojaRechazo() {
  return HojaElementoRechazado(Configuracion().encabezadoResultados, QStringLiteral("TIPO: ") + DatosFranja.Nombre,
                               DatosFranja.Titulo, ultimo_.Mensaje);
}

void MarcoFranjas::DibujarVista(Superficie& superficie, int vista) {
  if (!disenada_) {
    // A strip without a design (no spans, refused data) shows only the background.
    superficie.Cls();
    return;
  }
  DibujarVistaFranja(superficie, vista);
}

bool MarcoFranjas::MostrarNuevoElemento() {
  // Set before the dialog is constructed, so the kind of foundation is in place for its whole
  // life: 5 for elastic strips, 4 for rigid ones.
  TipoFundacionNueva = tipo_ == TipoFranjaElastica ? 5 : 4;
  CombinadaNueva dialogo(this);
  return dialogo.exec() == QDialog::Accepted;
}

bool MarcoFranjas::MostrarDatosElemento() {
  FranjaDatos dialogo(tipo_, this);
  dialogo.exec();
  // The answer is whether data were saved, not how the dialog was closed, so the code returned by
  // exec is ignored.
  return dialogo.Guardado();
}

bool MarcoFranjas::DialogoGenerales() {
  CombinadaGenerales dialogo(this);
  return dialogo.exec() == QDialog::Accepted;
}

void MarcoFranjas::MostrarDatosGenerales() {
  // The dialog's answer is passed on even when it is cancelled; the frame decides what to redo.
  RedisenarTrasGenerales(DialogoGenerales());
}

QString MarcoFranjas::DetalleEliminar() { return DatosFranja.Titulo; }

FranjaVigaG::FranjaVigaG(QWidget* padre)
    : FranjaVigaG(QStringLiteral("FranjaVigaG"), QStringLiteral("DATOS GENERALES"), QSize(5640, 3690), padre) {}

FranjaLosaG::FranjaLosaG(QWidget* padre)
    : FranjaVigaG(QStringLiteral("FranjaLosaG"), QStringLiteral("FRANJA DE LOSA"), QSize(5550, 3660), padre) {}

// Both dialogs are built here and differ only in object name, title and size, so FranjaLosaG also
// inherits Aceptar. Sizes arrive in twips.
FranjaVigaG::FranjaVigaG(const QString& objeto, const QString& titulo, QSize twips, QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, objeto, titulo);
  setFixedSize(PixelesDeTwips(twips.width()), PixelesDeTwips(twips.height()));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Datos Generales para el Diseño"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  marco->SetCaptionFont(FuenteVyr(QStringLiteral("Arial"), 12, true));
  auto* g = new QGridLayout(marco);
  // Builds the integer boxes for FC and FY. Their range starts at 0, so an empty value is refused
  // later, in Aceptar.
  auto entero = [&](const char* nombre) {
    auto* l = new VyrLong(marco);
    l->setObjectName(QLatin1String(nombre));
    l->SetMinValue(0);
    l->SetMaxValue(10000);
    l->setFixedSize(96, 24);
    return l;
  };
  Long1 = entero("Long1");
  Long2 = entero("Long2");
  Double1 = new VyrDouble(marco);
  Double1->setObjectName(QStringLiteral("Double1"));
  Double1->SetMinValue(0);
  Double1->SetDecimalPlaces(3);
  Double1->setFixedSize(96, 24);
  const std::pair<const char*, QWidget*> filas[] = {{"Concreto (kgf/cm2)  F'c =", Long1},
                                                    {"Refuerzo (kgf/cm2)  Fy =", Long2},
                                                    {"Recubrimiento (m)  R =", Double1}};
  int r = 0;
  // The table order gives both the grid row and the label name: the cover, third in the list, gets
  // row 2 and QzLabel1_2.
  for (const auto& [texto, caja] : filas) {
    auto* etiqueta = new QLabel(QString::fromUtf8(texto), marco);
    etiqueta->setObjectName(QStringLiteral("QzLabel1_%1").arg(r));
    g->addWidget(etiqueta, r, 0);
    g->addWidget(caja, r, 1);
    ++r;
  }
  raiz->addWidget(marco);
  QzButton8 = BotonDialogo(this, QStringLiteral("QzButton8"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  QzButton6 = BotonDialogo(this, QStringLiteral("QzButton6"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {QzButton8, QzButton6});
  connect(QzButton8, &VyrButton::Click, this, &FranjaVigaG::Aceptar);
  connect(QzButton6, &VyrButton::Click, this, &QDialog::reject);

  ConfigurarToolTips(this, Tip1);
  const DatosGeneralesDisenoT& d = DatosGeneralesDiseno;
  // The boxes start from the values in memory, not from RecordsetGenerales; Aceptar keeps the two
  // in step.
  Long1->SetValue(QString::number(d.FC));
  Long2->SetValue(QString::number(d.FY));
  MostrarRecubrimiento(Double1, d.D8, QString::number(d.D8, 'f', 3));
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Checks everything first, then writes the project, then memory. Any early return leaves the
// dialog open with what was typed.
void FranjaVigaG::Aceptar() {
  // Text that is no finite number becomes 0, which the check below refuses for FC and FY.
  auto numero = [](const QString& texto) {
    bool ok = false;
    const double v = texto.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
  };
  const double fc = numero(Long1->Value());
  const double fy = numero(Long2->Value());
  // Checked in the order shown on screen: if both are 0, FC gets the focus and FY waits for the
  // next attempt.
  for (const auto& [valor, caja] : {std::pair<double, QWidget*>{fc, Long1}, {fy, Long2}}) {
    if (valor == 0.0) {
      QApplication::beep();
      caja->setFocus();
      return;
    }
  }
  double d8 = 0.0;
  if (!RevisarRecubrimientoCaja(Double1, d8)) return;
  Registros& g = RecordsetGenerales;
  // Edits the first row if there is one, otherwise adds it. The comma expression moves the cursor
  // and yields true, since only adding a row reports failure here.
  bool escrito = g.cantidad() > 0 ? (g.moverPrimero(), true) : g.agregarNuevo();
  // The chain stops at the first failure, so actualizar runs only when all three fields were
  // accepted.
  escrito = escrito && g.fijar(QStringLiteral("FC"), static_cast<int>(fc)) &&
            g.fijar(QStringLiteral("FY"), static_cast<int>(fy)) && g.fijar(QStringLiteral("D8"), d8) && g.actualizar();
  if (!escrito) {
    // Data the project did not take are not reported as saved.
    g.cancelarActualizacion();
    MostrarMensaje(QStringLiteral("¡No se pudieron guardar los datos generales en el proyecto!"),
                   QStringLiteral("Datos Generales..."), QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  // Memory changes only once the row is stored, so a failed write leaves the design working with
  // the old values.
  DatosGeneralesDiseno.FC = static_cast<int32_t>(fc);
  DatosGeneralesDiseno.FY = static_cast<int32_t>(fy);
  DatosGeneralesDiseno.D8 = d8;
  accept();
}

}  // namespace cimbra
