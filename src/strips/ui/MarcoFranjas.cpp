#include "strips/ui/MarcoFranjas.h"

#include <utility>

#include "combined/engine/DatosCombinada.h"
#include "combined/ui/CombinadaGenerales.h"
#include "combined/ui/CombinadaNueva.h"
#include "core/engine/Estado.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/TablasFranja.h"
#include "strips/ui/FranjaDatos.h"

namespace cimbra {

MarcoFranjas::MarcoFranjas(ConfiguracionMarco configuracion, uint8_t tipo, QWidget* padre)
    : VentanaDiseno(std::move(configuracion), padre), tipo_(tipo) {}

bool MarcoFranjas::LeerDatosGenerales() {
  QString error;
  const bool ok = LeerDatosGeneralesFranja(ConexionProyecto, tipo_, &error);
  if (!error.isEmpty()) MostrarMensaje(error, QStringLiteral("Datos Generales..."), QStringLiteral("Cimbra 2024"), 0, 0, 2);
  return ok;
}

void MarcoFranjas::LeaElemento() {
  const QString aviso = tipo_ == TipoFranjaElastica ? LeaDatosFranjaElastica(ConexionProyecto, RecordsetLista)
                                                    : LeaDatosCorrida(ConexionProyecto, RecordsetLista, tipo_);
  if (!aviso.isEmpty()) MostrarMensaje(aviso, QStringLiteral("Leer Franja..."), QStringLiteral("Cimbra 2024"), 0, 0, 2);
}

void MarcoFranjas::InicializarElemento() {
  // After a delete from the list its strip's axis, span and column rows go too.
  BorrarFilasHuerfanas(ConexionProyecto, tipo_);
  InicializarDatosFranja();
  // A strip just created: its data dialog saves under its own name and shows its own title.
  if (RecordsetLista.posicion() > 0) {
    DatosFranja.Nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
    DatosFranja.Titulo = RecordsetLista.texto(QStringLiteral("Titulo"));
  }
}

ResultadoCalculo MarcoFranjas::CalcularElemento() {
  disenada_ = false;
  const bool elastica = tipo_ == TipoFranjaElastica;
  // A strip without spans (or on soil without a modulus) has nothing to design yet.
  if (DatosFranja.NT < 1 || (elastica && DatosFranja.Balasto == 0.0)) {
    ultimo_ = {};
    return ResultadoCalculo::SinDiseno;
  }
  if (elastica) ultimo_ = DatosFranja.OpcionViga ? CalcularFranjaElastica1() : CalcularFranjaElastica();
  else ultimo_ = DatosFranja.OpcionViga ? CalcularFranjaRigida1(tipo_) : CalcularFranjaRigida(tipo_);
  disenada_ = ultimo_.Correcto;
  return ultimo_.Correcto ? ResultadoCalculo::Disenado : ResultadoCalculo::Rechazado;
}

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
  TipoFundacionNueva = tipo_ == TipoFranjaElastica ? 5 : 4;
  CombinadaNueva dialogo(this);
  dialogo.exec();
  return RespuestaDialogo == -1;
}

bool MarcoFranjas::MostrarDatosElemento() {
  FranjaDatos dialogo(tipo_, this);
  dialogo.exec();
  return RespuestaDialogo == -1;
}

void MarcoFranjas::MostrarDatosGenerales() {
  {
    CombinadaGenerales dialogo(this);
    dialogo.exec();
  }
  if (RespuestaDialogo != 0 && !ListaVacia()) {
    RecordsetLista.fijarPosicion(FilaActiva());
    Calcular();
    DibujarVistaActual();
  }
  RespuestaDialogo = 0;
}

QString MarcoFranjas::DetalleEliminar() { return DatosFranja.Titulo; }

}  // namespace cimbra
