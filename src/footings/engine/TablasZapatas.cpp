#include "footings/engine/TablasZapatas.h"

#include <QDate>
#include <QVariant>

#include "core/engine/Diametros.h"
#include "core/engine/Estado.h"
#include "core/engine/FormulasConcreto.h"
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

bool LeerDatosGenerales(Conexion& conexion, const QString& tablaGenerales) {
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
  p.OpcionDiametro = static_cast<uint8_t>(RecordsetProyecto.entero(QStringLiteral("OpcionDiametro")));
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
  DatosGeneralesDisenoT& d = DatosGeneralesDiseno;
  d.Qadm = RecordsetGenerales.numero(QStringLiteral("Qadm"));
  d.FC = static_cast<int32_t>(RecordsetGenerales.entero(QStringLiteral("FC")));
  d.FY = static_cast<int32_t>(RecordsetGenerales.entero(QStringLiteral("FY")));
  d.D8 = RecordsetGenerales.numero(QStringLiteral("D8"));
  d.FactorB = RecordsetGenerales.numero(QStringLiteral("FactorB"));
  d.FS = RecordsetGenerales.numero(QStringLiteral("FS"));
  return true;
}

void LeaZapata(Registros& lista) {
  InicializarZapata();
  DatosZapataT& z = DatosZapata;
  auto n = [&](const char* c) { return lista.numero(QLatin1String(c)); };
  z.Nombre = lista.texto(QStringLiteral("Nombre"));
  z.Titulo = lista.texto(QStringLiteral("Titulo"));
  z.P = n("P"); z.MX = n("MX"); z.MY = n("MY");
  z.PU = n("PU"); z.MUX = n("MUX"); z.MUY = n("MUY");
  z.BX = n("BX"); z.BY = n("BY"); z.AX = n("AX"); z.AY = n("AY");
  z.D = n("D");
  z.PorcMX = n("PorcMX"); z.PorcMY = n("PorcMY");
  z.Traccion = lista.entero(QStringLiteral("Traccion")) != 0 ? int16_t(-1) : int16_t(0);
  z.DiametroT = static_cast<int16_t>(lista.entero(QStringLiteral("DiametroT")));
  z.Df = n("Df"); z.VRB = n("VRB"); z.VRH = n("VRH");
  z.ValCombo1 = static_cast<int16_t>(lista.entero(QStringLiteral("ValCombo1")));
  z.ValCombo2 = static_cast<int16_t>(lista.entero(QStringLiteral("ValCombo2")));
  z.Fijar = static_cast<uint8_t>(lista.entero(QStringLiteral("Fijar")));
  Gancho = RedondearCincoCm(z.D / 2.0);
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
