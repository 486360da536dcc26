#include "core/engine/Diametros.h"

#include "core/engine/Caminos.h"
#include "core/engine/Redondeo.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

namespace {

bool Cargar(bool conGanchoV) {
  Conexion conexion;
  AbrirConexion(conexion, CaminoBaseDatos() + QStringLiteral("/DiametroVyr.cbl"));
  Registros registros;
  AbrirRecordset(conexion, registros, QStringLiteral("SELECT * FROM Pulgadas ORDER BY Numero"));
  // An unreadable file and an empty table both leave the list as it was.
  if (!registros.abierto() || registros.cantidad() < 1) return false;
  if (!conGanchoV) {
    registros.moverUltimo();
    registros.moverPrimero();
  }
  const int cantidad = registros.cantidad();
  std::vector<DiametroT> barras(static_cast<size_t>(cantidad));
  for (DiametroT& barra : barras) {
    barra.NombrePLG = registros.texto(QStringLiteral("NombrePLG"));
    barra.Designacion = registros.texto(QStringLiteral("Designacion"));
    barra.DiametroN = registros.numero(QStringLiteral("DiametroN"));
    barra.GanchoL = registros.numero(QStringLiteral("GanchoL"));
    if (conGanchoV) barra.GanchoV = registros.numero(QStringLiteral("GanchoV"));
    barra.Area = AreaBarra(barra.DiametroN);
    barra.Peso = PesoBarra(barra.Area);
    registros.moverSiguiente();
  }
  registros.cerrar();
  conexion.cerrar();
  TablaDiametros.reemplazar(std::move(barras));
  NumeroDiametros = static_cast<int16_t>(cantidad);
  return true;
}

}  // namespace

double AreaBarra(double DiametroN) { return RoundVyr(DiametroN * DiametroN * 3.141592654 / 4.0, 3); }

// Area in cm2 is Area / 10000 m2, times 7850 kg/m3.
double PesoBarra(double Area) { return RoundVyr(Area / 10000.0 * 7850.0, 3); }

bool CargarDiametros() { return Cargar(true); }

bool CargarDiametros2() { return Cargar(false); }

}  // namespace cimbra
