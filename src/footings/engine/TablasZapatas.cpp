#include "footings/engine/TablasZapatas.h"

#include <QDate>
#include <QVariant>
#include <cmath>
#include <cstdint>

#include "core/engine/Diametros.h"
#include "core/engine/Estado.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "footings/engine/GeneralDirectas.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

namespace {

QString FechaTexto(const QVariant& v) {
  if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
    return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
  return v.toString();
}

bool EsTablaPermitida(const QString& tabla) {
  return tabla == QLatin1String("ZapatasD") || tabla == QLatin1String("ZapatasL") ||
         tabla == QLatin1String("ZapatasG") || tabla == QLatin1String("ZapatasGL");
}

}  // namespace

bool LeerDatosGenerales(Conexion& conexion, const QString& tablaGenerales, QString* error) {
  if (!EsTablaPermitida(tablaGenerales)) return false;
  AbrirRecordset(conexion, RecordsetProyecto, QStringLiteral("Proyecto"));
  if (!RecordsetProyecto.abierto()) return false;
  RecordsetProyecto.moverPrimero();
  DatosGeneralesProyectoT& p = DatosGeneralesProyecto;
  p.Proyecto = RecordsetProyecto.texto(QStringLiteral("Proyecto"));
  p.Calculista = RecordsetProyecto.texto(QStringLiteral("Calculista"));
  p.Fecha = FechaTexto(RecordsetProyecto.valor(QStringLiteral("Fecha")));
  p.Responsable = RecordsetProyecto.texto(QStringLiteral("Responsable"));
  p.Recomendaciones = RecordsetProyecto.texto(QStringLiteral("Recomendaciones"));
  const auto opcion = RecordsetProyecto.enteroEn(QStringLiteral("OpcionDiametro"), 0, 1);
  if (!opcion) {
    if (error) *error = MensajeValorFueraDeRango(conexion.archivo(), QStringLiteral("Proyecto"), QStringLiteral("OpcionDiametro"));
    return false;
  }
  p.OpcionDiametro = static_cast<uint8_t>(*opcion);
  CargarDiametros();
  OpcionDiametroBarras = p.OpcionDiametro;

  AbrirRecordset(conexion, RecordsetGenerales, tablaGenerales);
  if (!RecordsetGenerales.abierto()) return false;
  if (RecordsetGenerales.cantidad() == 0) {
    Registros& g = RecordsetGenerales;
    const bool escrito = g.agregarNuevo() && g.fijar(QStringLiteral("Qadm"), 2) && g.fijar(QStringLiteral("FC"), 250) &&
                         g.fijar(QStringLiteral("FY"), 4200) && g.fijar(QStringLiteral("D8"), 0.05) &&
                         g.fijar(QStringLiteral("FactorB"), 1) && g.fijar(QStringLiteral("FS"), 1.55) && g.actualizar();
    if (!escrito) return false;
  }
  RecordsetGenerales.moverPrimero();
  // Each value passes the range of its box in the general-data dialog. One that does not is
  // taken as read (whole numbers held at their 32-bit limits, never wrapped): the design then
  // refuses it by name instead of designing with another value.
  const Registros& rs = RecordsetGenerales;
  DatosGeneralesDisenoT& d = DatosGeneralesDiseno;
  QString columna;
  auto real = [&](const char* c, double& destino) {
    const auto v = rs.numeroEn(QLatin1String(c), 0.0, MaximoCajaReal);
    if (!v && columna.isEmpty()) columna = QLatin1String(c);
    destino = v ? *v : rs.numero(QLatin1String(c));
  };
  auto entero = [&](const char* c, int32_t& destino) {
    const auto v = rs.enteroEn(QLatin1String(c), 0, 10000);
    if (!v && columna.isEmpty()) columna = QLatin1String(c);
    destino = v ? static_cast<int32_t>(*v) : RedondearEntero(rs.numero(QLatin1String(c)));
  };
  real("Qadm", d.Qadm);
  entero("FC", d.FC);
  entero("FY", d.FY);
  real("D8", d.D8);
  real("FactorB", d.FactorB);
  real("FS", d.FS);
  if (!columna.isEmpty()) {
    if (error) *error = MensajeValorFueraDeRango(conexion.archivo(), tablaGenerales, columna);
    return false;
  }
  return true;
}

QString LeaZapata(Registros& lista) {
  InicializarZapata();
  DatosZapataT& z = DatosZapata;
  QString columna;
  // A value outside its box is named to the caller. A number is kept as read, so that the design
  // refuses it naming the field; what is no number (NaN, infinities, a text) keeps the initial value.
  auto real = [&](const char* c, double& destino, double minimo, double maximo = MaximoCajaReal) {
    const auto v = lista.numeroEn(QLatin1String(c), minimo, maximo);
    if (v) {
      destino = *v;
      return;
    }
    if (columna.isEmpty()) columna = QLatin1String(c);
    const double leido = lista.numero(QLatin1String(c));
    if (std::isfinite(leido)) destino = leido;
  };
  auto entero = [&](const char* c, int64_t minimo, int64_t maximo) -> int64_t {
    const auto v = lista.enteroEn(QLatin1String(c), minimo, maximo);
    if (v) return *v;
    if (columna.isEmpty()) columna = QLatin1String(c);
    return EnteroComprobado<int16_t>(lista.numero(QLatin1String(c))).value_or(0);
  };
  z.Nombre = lista.texto(QStringLiteral("Nombre"));
  z.Titulo = lista.texto(QStringLiteral("Titulo"));
  real("P", z.P, 0.0); real("MX", z.MX, MinimoCajaReal); real("MY", z.MY, MinimoCajaReal);
  real("PU", z.PU, 0.0); real("MUX", z.MUX, MinimoCajaReal); real("MUY", z.MUY, MinimoCajaReal);
  real("BX", z.BX, 0.0); real("BY", z.BY, 0.0); real("AX", z.AX, 0.0); real("AY", z.AY, 0.0);
  real("D", z.D, 0.0);
  real("PorcMX", z.PorcMX, 0.0, MaximoEntero16); real("PorcMY", z.PorcMY, 0.0, MaximoEntero16);
  z.Traccion = entero("Traccion", INT32_MIN, INT32_MAX) != 0 ? int16_t(-1) : int16_t(0);
  z.DiametroT = static_cast<int16_t>(entero("DiametroT", 0, 5));
  real("Df", z.Df, MinimoCajaReal); real("VRB", z.VRB, MinimoCajaReal); real("VRH", z.VRH, MinimoCajaReal);
  z.ValCombo1 = static_cast<int16_t>(entero("ValCombo1", 0, MaximoEntero16));
  z.ValCombo2 = static_cast<int16_t>(entero("ValCombo2", 0, MaximoEntero16));
  z.Fijar = static_cast<uint8_t>(entero("Fijar", 0, 255));
  Gancho = RedondearCincoCm(z.D / 2.0);
  if (columna.isEmpty()) return {};
  return MensajeValorFueraDeRango(lista.archivo(), lista.tabla(), columna);
}

bool SalvarZapata(Registros& lista, const DatosZapataT& c) {
  if (lista.posicion() == 0) return false;
  const std::pair<const char*, QVariant> columnas[] = {
      {"P", c.P},         {"MX", c.MX},         {"MY", c.MY},           {"PU", c.PU},
      {"MUX", c.MUX},     {"MUY", c.MUY},       {"BX", c.BX},           {"BY", c.BY},
      {"AX", c.AX},       {"AY", c.AY},         {"D", c.D},             {"PorcMX", c.PorcMX},
      {"PorcMY", c.PorcMY}, {"Traccion", c.Traccion != 0}, {"DiametroT", c.DiametroT},
      {"Df", c.Df},       {"VRB", c.VRB},       {"VRH", c.VRH},         {"Fijar", c.Fijar},
      {"Titulo", c.Titulo}};
  for (const auto& [columna, valor] : columnas) {
    if (!lista.fijar(QLatin1String(columna), valor)) {
      lista.cancelarActualizacion();
      return false;
    }
  }
  return lista.actualizar();
}

bool GuardarPlanoZapata(Registros& lista, double bx, double by) {
  if (lista.posicion() == 0) return false;
  if (!lista.fijar(QStringLiteral("BX"), bx) || !lista.fijar(QStringLiteral("BY"), by)) {
    lista.cancelarActualizacion();
    return false;
  }
  return lista.actualizar();
}

bool GuardarOpcionesBarras(Registros& lista, int valCombo1, int valCombo2) {
  if (lista.posicion() == 0) return false;
  if (!lista.fijar(QStringLiteral("ValCombo1"), valCombo1) || !lista.fijar(QStringLiteral("ValCombo2"), valCombo2)) {
    lista.cancelarActualizacion();
    return false;
  }
  return lista.actualizar();
}

QString TablaZapataNueva(uint8_t tipo) {
  return tipo == 1 ? QStringLiteral("ZapatasL") : QStringLiteral("ZapatasD");
}

bool CrearZapata(Registros& lista, uint8_t tipo, const QString& nombre, const QString& titulo) {
  if (!lista.agregarNuevo()) return false;
  bool bien = lista.fijar(QStringLiteral("Nombre"), nombre) && lista.fijar(QStringLiteral("Titulo"), titulo) &&
              lista.fijar(QStringLiteral("AX"), 0.4) && lista.fijar(QStringLiteral("AY"), 0.4);
  if (tipo == 1)
    bien = bien && lista.fijar(QStringLiteral("H1"), 1.8) && lista.fijar(QStringLiteral("OpcionLindero"), 1);
  else
    bien = bien && lista.fijar(QStringLiteral("PorcMX"), 50) && lista.fijar(QStringLiteral("PorcMY"), 50);
  bien = bien && lista.fijar(QStringLiteral("VRB"), 0.4) && lista.fijar(QStringLiteral("VRH"), 0.4);
  if (!bien) {
    lista.cancelarActualizacion();
    return false;
  }
  bien = lista.actualizar();
  lista.reconsultar();
  return bien;
}

bool ZapataExiste(Conexion& conexion, const QString& tabla, const QString& nombre) {
  if (!EsTablaPermitida(tabla)) return false;
  Registros rs;
  AbrirRecordset(conexion, rs, tabla);
  if (!rs.abierto()) return false;
  BuscarRegistro(rs, QStringLiteral("Nombre"), nombre);
  rs.cerrar();
  return RegistroEncontrado == 1;
}

}  // namespace cimbra
