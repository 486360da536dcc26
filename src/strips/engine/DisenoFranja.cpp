#include "strips/engine/DisenoFranja.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "core/engine/BusquedaPeralte.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Limites.h"
#include "core/engine/Redondeo.h"
#include "core/engine/RevisionDatos.h"
#include "core/engine/Unidades.h"
#include "strips/engine/AnalisisFranja.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/FuerzasEmpotramiento.h"

namespace cimbra {

namespace {

namespace FE = FuerzasEmpotramiento;

constexpr int kPasadasAnchoMaximas = 200000;

ResultadoDiseno Rechazo(const QString& mensaje) { return {false, mensaje}; }

bool FinitoDF(double x) { return std::isfinite(x); }

// Depth search from d0 in 0.01 m steps while the stress is at least the limit.
// Returns the depth where it stopped and the stress there; nothing when no
// depth up to PeralteMaximoFranja is enough.
struct Busqueda {
  double d = 0.0;
  double v = 0.0;
};
std::optional<Busqueda> BuscarTension(double d0, double limite, const std::function<double(double)>& tension) {
  Busqueda b;
  bool numero = true;
  const auto d = BuscarPeralte(d0, PeralteMaximoFranja, [&](double prueba) {
    b.v = tension(prueba);
    numero = FinitoDF(b.v);
    return !numero || !(b.v >= limite);
  });
  if (!d || !numero) return std::nullopt;
  b.d = *d;
  return b;
}

QString TextoSinPeralte(const QString& que) {
  return QStringLiteral("%1 no se resiste con un peralte efectivo de hasta %2 m: revise las dimensiones y las cargas.")
      .arg(que)
      .arg(PeralteMaximoFranja, 0, 'f', 2);
}

// Checks shared by both kinds of strip; nothing is changed when they refuse.
ResultadoDiseno ComprobarFranja(const DatosGeneralesDisenoT& g, bool elastica, bool dimensionesDadas, uint8_t modo) {
  const DatosFranjaT& f = DatosFranja;
  if (f.NT < 1) return Rechazo(QStringLiteral("La franja no tiene tramos."));
  const auto ejes = static_cast<size_t>(f.NT) + 1;
  if (f.LT.size() < ejes || f.Columnas.size() < ejes + 1) {
    return Rechazo(QStringLiteral("Faltan datos de los tramos o de las columnas de la franja."));
  }
  for (double v : {f.B, f.H, f.FS, f.BV, f.HV, f.Qu1, f.Qu2, f.Balasto, g.Qadm, g.D8, g.FactorB}) {
    if (!FinitoDF(v)) return Rechazo(QStringLiteral("Un dato de la franja no es un número."));
  }
  // A value no box takes (a width of 1e308) is named, not left to fail the analysis.
  const std::pair<const char*, double> propios[] = {{"B", f.B},   {"H", f.H},     {"FS", f.FS},   {"BV", f.BV},
                                                    {"HV", f.HV}, {"Qu1", f.Qu1}, {"Qu2", f.Qu2}, {"Balasto", f.Balasto}};
  for (const auto& [nombre, v] : propios)
    if (!EnRangoCaja(v))
      return Rechazo(QStringLiteral("El dato %1 de la franja no es válido o está fuera de rango.").arg(QLatin1String(nombre)));
  for (size_t i = 1; i < ejes; ++i) {
    if (!FinitoDF(f.LT[i])) return Rechazo(QStringLiteral("Un dato de la franja no es un número."));
    if (!EnRangoCaja(f.LT[i]))
      return Rechazo(QStringLiteral("La longitud del tramo %1 no es válida o está fuera de rango.").arg(i));
    if (!(f.LT[i] > 0.0)) return Rechazo(QStringLiteral("El tramo %1 debe tener una longitud mayor que cero.").arg(i));
  }
  int apoyos = 0;
  for (size_t j = 1; j <= ejes; ++j) {
    const ColumnaFranja& c = f.Columnas[j];
    for (double v : {c.P, c.M, c.AX, c.AY}) {
      if (!FinitoDF(v)) return Rechazo(QStringLiteral("Un dato de la columna del eje %1 no es un número.").arg(j));
      if (!EnRangoCaja(v))
        return Rechazo(QStringLiteral("Un dato de la columna del eje %1 no es válido o está fuera de rango.").arg(j));
    }
    if (c.AX < 0.0 || c.AY < 0.0) {
      return Rechazo(QStringLiteral("Las dimensiones de la columna del eje %1 no pueden ser negativas.").arg(j));
    }
    const QString de = QStringLiteral("de la columna del eje %1").arg(j);
    // An axis without column carries no load, but a pull stored on it is still bad data: named,
    // never passed over in silence.
    if (const QString r = RevisarCargas(de, {{"P", c.P}}); !r.isEmpty()) return Rechazo(r);
    if (c.Opcion) {
      if (const QString r = RevisarLados(de, {{"AX", c.AX}, {"AY", c.AY}}); !r.isEmpty()) return Rechazo(r);
      ++apoyos;
    }
  }
  if (!elastica && apoyos < 2) return Rechazo(QStringLiteral("La franja necesita al menos dos columnas de apoyo."));
  if (g.FC <= 0 || g.FY <= 0) return Rechazo(QStringLiteral("f'c y fy deben ser mayores que cero."));
  if (const QString r = RevisarRecubrimiento(g.D8); !r.isEmpty()) return Rechazo(r);
  if (!(f.FS > 0.0)) return Rechazo(QStringLiteral("El factor de carga debe ser mayor que cero."));
  if (f.OpcionViga && (!(f.BV > 0.0) || !(f.HV - g.D8 > 0.0))) {
    return Rechazo(QStringLiteral("La viga debe tener un ancho mayor que cero y una altura mayor que el recubrimiento."));
  }
  if (elastica) {
    if (!(f.Balasto > 0.0)) return Rechazo(QStringLiteral("El módulo de balasto debe ser mayor que cero."));
    if (!(f.B > 0.0)) return Rechazo(QStringLiteral("El ancho de la franja debe ser mayor que cero."));
    if (!(f.H - g.D8 > 0.0)) return Rechazo(QStringLiteral("El espesor de la franja debe ser mayor que el recubrimiento."));
    return {};
  }
  if (dimensionesDadas) {
    if (!(f.B > 0.0)) return Rechazo(QStringLiteral("El ancho de la franja debe ser mayor que cero."));
    if (!(f.H - g.D8 > 0.0)) return Rechazo(QStringLiteral("El espesor de la franja debe ser mayor que el recubrimiento."));
  } else if (!(g.Qadm > 0.0)) {
    return Rechazo(QStringLiteral("La presión admisible del suelo debe ser mayor que cero."));
  }
  if (modo == 0) {
    // F sizes the plan from the service loads: at 0 it would ask no area of the soil.
    if (!(g.FactorB > 0.0))
      return Rechazo(QStringLiteral("¡El factor de peso propio F de los Datos Generales debe ser mayor que cero!"));
    // An axis without column carries no load: it is only a station of the strip.
    double N = 0.0, Nu = 0.0;
    for (size_t j = 1; j <= ejes; ++j) {
      if (!f.Columnas[j].Opcion) continue;
      N += g.FactorB * f.Columnas[j].P;
      Nu += f.FS * f.Columnas[j].P;
    }
    if (!(N > 0.0) || !(Nu > 0.0))
      return Rechazo(QStringLiteral("La suma de las cargas de las columnas debe ser mayor que cero."));
  }
  return {};
}

// Pressures and span loads of a rigid strip, shared by both rigid designs.
struct PresionesRigidas {
  std::vector<double> x;  // 1..NT+1, distance of axis j from axis 1
  std::vector<double> PU, MU;  // 1..NT+1, factored column loads (tf) and moments (tf·m), footing strips
  double S = 0.0;
  double L = 0.0;
  double qu1 = 0.0;  // tf/m², factored, at edge 1
  double qu2 = 0.0;
  // Footing strips are analysed by statics; strips cut from a mat as a beam on their columns.
  bool estatica = false;
  double MVoladizo1 = 0.0, MVoladizo2 = 0.0;  // tf·m, the overhangs' moments at the end axes (statics)
};

// Factored load per metre at distance x from axis 1, linear over the whole
// length from edge 1 (x = −AX(1)/2) to edge 2.
double CargaEn(const PresionesRigidas& p, double B, double x0, double x) {
  return B * (p.qu1 + (p.qu2 - p.qu1) * (x + x0) / p.L);
}

// The footing's sizes are the user's (checked, not designed) in mode 1 or when the strip says so.
bool DimensionesDadas(uint8_t modo) { return modo == 1 || DatosFranja.OpcionBase; }

ResultadoDiseno CargarFranjaRigida(const DatosGeneralesDisenoT& g, uint8_t modo, PresionesRigidas& p) {
  DatosFranjaT& f = DatosFranja;
  const int nt = f.NT;
  const auto ejes = static_cast<size_t>(nt) + 1;
  const bool dadas = DimensionesDadas(modo);
  const double qa = KgfCm2ATfM2(g.Qadm);

  p.x.assign(ejes + 1, 0.0);
  p.PU.assign(ejes + 1, 0.0);
  p.MU.assign(ejes + 1, 0.0);
  p.estatica = modo == 0;
  // Service loads with FactorB size the plan; the factored loads themselves give the pressure
  // they stand on, so that it balances them whatever FactorB is.
  double N = 0.0, Nu = 0.0, Mr = 0.0, Mru = 0.0;
  for (size_t j = 1; j <= ejes; ++j) {
    if (j > 1) p.x[j] = p.x[j - 1] + f.LT[j - 1];
    const ColumnaFranja& c = f.Columnas[j];
    if (modo == 0 && c.Opcion) {
      N += g.FactorB * c.P;
      Mr += p.x[j] * g.FactorB * c.P + c.M;
      p.PU[j] = f.FS * c.P;
      p.MU[j] = f.FS * c.M;
      Nu += p.PU[j];
      Mru += p.x[j] * p.PU[j] + p.MU[j];
    }
  }
  p.S = p.x[ejes];
  const double x0 = f.Columnas[1].AX / 2.0;  // edge 1 lies this far before axis 1
  p.L = x0 + p.S + f.Columnas[ejes].AX / 2.0;
  double e = 0.0, eu = 0.0;
  if (modo == 0) {
    e = (p.L / 2.0 - x0) - Mr / N;  // from the footing's centre
    eu = (p.L / 2.0 - x0) - Mru / Nu;
  }
  const double M = N * e;
  const double Mu = Nu * eu;

  double B = f.B;
  double q1 = 0.0, q2 = 0.0;
  auto presiones = [&](double ancho) {
    const double A = ancho * p.L;
    const double I = ancho * p.L * p.L * p.L / 12.0;
    q1 = N / A + (p.L / 2.0) * M / I;
    q2 = N / A - (p.L / 2.0) * M / I;
  };
  if (modo == 1) {
    q1 = 10.0 * f.Qu1;
    q2 = 10.0 * f.Qu2;
  } else if (dadas) {
    presiones(B);
  } else {
    B = N / (qa * p.L);
    int pasadas = 0;
    for (;;) {
      B = RedondearCincoCm(B);
      presiones(B);
      if (!FinitoDF(B) || !FinitoDF(q1) || !FinitoDF(q2) || ++pasadas > kPasadasAnchoMaximas) {
        return Rechazo(QStringLiteral("No se encuentra un ancho de franja para la presión admisible del suelo."));
      }
      if (!(std::max(q1, q2) > qa)) break;
      B += 0.01;
    }
  }
  if (modo == 1) {
    p.qu1 = f.FS * q1;
    p.qu2 = f.FS * q2;
  } else {
    const double A = B * p.L;
    const double I = B * p.L * p.L * p.L / 12.0;
    p.qu1 = Nu / A + (p.L / 2.0) * Mu / I;
    p.qu2 = Nu / A - (p.L / 2.0) * Mu / I;
  }
  if (!FinitoDF(q1) || !FinitoDF(q2) || !FinitoDF(p.qu1) || !FinitoDF(p.qu2)) {
    return Rechazo(QStringLiteral("Las presiones del suelo de la franja no son números."));
  }

  f.B = B;
  f.L = p.L;
  f.SumaLT = p.S;
  f.Area = B * p.L;
  f.Qact1 = TfM2AKgfCm2(q1);
  f.Qact2 = TfM2AKgfCm2(q2);

  CargasTramos cargas{std::vector<double>(ejes, 0.0), std::vector<double>(ejes, 0.0), std::vector<double>(ejes, 0.0),
                      std::vector<double>(ejes, 0.0)};
  for (size_t i = 1; i < ejes; ++i) {
    cargas.W1[i] = CargaEn(p, B, x0, p.x[i]);
    cargas.W2[i] = CargaEn(p, B, x0, p.x[i + 1]);
    cargas.Fin[i] = f.LT[i];
  }
  // The sheet, the report and the drawing show the loads of the last design.
  FE::CargaW1 = cargas.W1;
  FE::CargaW2 = cargas.W2;
  FE::CargaInicio = cargas.Inicio;
  FE::CargaFin = cargas.Fin;

  if (p.estatica) {
    for (size_t j = 1; j <= ejes; ++j) f.Columnas[j].PU = p.PU[j];
    const double xe = f.Columnas[ejes].AX / 2.0;
    const double wBorde1 = CargaEn(p, B, x0, -x0), wBorde2 = CargaEn(p, B, x0, p.S + xe);
    const ResultadoAnalisis r = AnalisisEstaticoFranja(cargas, p.PU, p.MU, wBorde1, x0);
    if (!r.Correcto()) return Rechazo(TextoError(r));
    p.MVoladizo1 = SolicitacionVoladizo(wBorde1, cargas.W1[1], x0, x0, false).M;
    p.MVoladizo2 = SolicitacionVoladizo(wBorde2, cargas.W2[ejes - 1], xe, xe, true).M;
    return {};
  }
  // The support moments of a beam on fixed supports do not depend on its
  // stiffness: a strip whose thickness is still to be found uses the first trial.
  const double hAnterior = f.H;
  if (!f.OpcionViga && !(f.H > 0.0)) f.H = 0.30;
  const ResultadoAnalisis r = AnalisisVigaContinua(cargas, g.FC);
  if (!f.OpcionViga && !(hAnterior > 0.0)) f.H = hAnterior;
  if (!r.Correcto()) return Rechazo(TextoError(r));
  return {};
}

// Shear along span i at x from axis i, with V0 the shear just inside I.
double CortanteTramo(double V0, double wI, double wJ, double L, double x) {
  return FE::SolicitacionesSeccionLineal(0.0, V0, wI, wJ, L, x).V;
}

double Vc(int32_t fc) { return KgfCm2ATfM2(0.53 * std::sqrt(static_cast<double>(fc))); }

double MinimoLosa(double D) { return 0.002 * D * 10000.0; }

bool MiembrosFinitos(size_t hasta) {
  const DatosFranjaT& f = DatosFranja;
  for (size_t i = 1; i <= hasta && i < f.Miembros.size(); ++i) {
    const MiembroFranja& m = f.Miembros[i];
    for (double v : {m.MuI, m.MuJ, m.VuI, m.VuJ, m.MMax, m.LMax, m.AsI, m.AsJ, m.AsT, m.AsCT, m.AsCI, m.AsCJ,
                     m.SeparacionEstribos, m.AsMinV, m.VC, m.Vu1, m.Vu2}) {
      if (!FinitoDF(v)) return false;
    }
  }
  for (size_t j = 1; j < f.Columnas.size(); ++j) {
    const ColumnaFranja& c = f.Columnas[j];
    for (double v : {c.Asy, c.B, c.AsMin, c.VC, c.Vu}) {
      if (!FinitoDF(v)) return false;
    }
  }
  for (double v : {f.B, f.D, f.H, f.DD1, f.DD2, f.Asy, f.Qact1, f.Qact2, f.Area, f.L, f.SumaLT}) {
    if (!FinitoDF(v)) return false;
  }
  return true;
}

// Steel that came out negative: a section too shallow for its cover.
bool AceroNegativo(size_t hasta) {
  const DatosFranjaT& f = DatosFranja;
  for (size_t i = 1; i <= hasta && i < f.Miembros.size(); ++i) {
    const MiembroFranja& m = f.Miembros[i];
    if (!NingunoNegativo({m.AsI, m.AsJ, m.AsT, m.AsCT, m.AsCI, m.AsCJ})) return true;
  }
  for (size_t j = 1; j < f.Columnas.size(); ++j)
    if (f.Columnas[j].Asy < 0.0) return true;
  return f.Asy < 0.0;
}

ResultadoDiseno Finalizar(size_t miembros) {
  if (!MiembrosFinitos(miembros)) return Rechazo(QStringLiteral("El diseño de la franja da valores que no son números."));
  if (!TodosPositivos({DatosFranja.D, DatosFranja.H}) || AceroNegativo(miembros)) return Rechazo(MensajeDisenoNoPositivo());
  return {};
}

// Runs a design; a refused one leaves the record and the span loads as they were.
template <typename F>
ResultadoDiseno Protegido(F&& diseno) {
  const DatosFranjaT copia = DatosFranja;
  const std::vector<double> w1 = FE::CargaW1, w2 = FE::CargaW2, inicio = FE::CargaInicio, fin = FE::CargaFin;
  ResultadoDiseno r;
  try {
    r = diseno();
  } catch (const ErrorCalculo& error) {
    r = Rechazo(QStringLiteral("Error de cálculo en el diseño de la franja: %1.").arg(QString::fromUtf8(error.what())));
  }
  if (!r.Correcto) {
    DatosFranja = copia;
    FE::CargaW1 = w1;
    FE::CargaW2 = w2;
    FE::CargaInicio = inicio;
    FE::CargaFin = fin;
  }
  return r;
}

}  // namespace

bool FallaPorCorte(const DatosFranjaT& f) { return f.DD1 > f.D + 1e-9; }

double AceroBandaPorMetro(const ColumnaFranja& c) { return std::max(c.B > 0.0 ? c.Asy / c.B : 0.0, c.AsMin); }

double AceroEntreBandas(double D) { return MinimoLosa(D) / 2.0; }

QString TextoSignoMomentosFranja() { return QStringLiteral("Momento positivo: tracción en la cara superior"); }

double CortanteFinalTramo(const MiembroFranja& m) { return 0.0 - m.VuJ; }

QString TextoSignoCortantesFranja() { return QStringLiteral("Cortante positivo hacia abajo, como en el diagrama"); }

QString RotuloSignoCortantesFranja() { return QStringLiteral("(+ abajo)"); }

Estribos DisenarEstribos(double ve, double BV, double dv, int32_t fy) {
  struct Juego {
    double Av;
    int16_t ramas;
    bool media;
  };
  static constexpr Juego kJuegos[] = {{1.42, 2, false}, {2.84, 4, false}, {2.54, 2, true}, {5.08, 4, true}};
  Estribos e;
  double s = 50.0 * dv;  // half the effective depth, cm
  if (ve > 0.0) {
    double sj = 0.0;
    for (const Juego& j : kJuegos) {
      sj = fy * j.Av / (BV * 100.0 * ve);
      e.Ramas = j.ramas;
      e.Media = j.media;
      if (sj >= 8.0) break;
    }
    s = std::min(sj, 50.0 * dv);
  }
  s = std::min(s, 30.0);
  e.Separacion = static_cast<int>(SeparacionEstribosAdoptada(s));
  return e;
}

// The checks and the soil pressures every rigid-strip design starts from.
ResultadoDiseno EntradaFranjaRigida(const DatosGeneralesDisenoT& g, uint8_t modo, PresionesRigidas& p) {
  if (ResultadoDiseno r = ComprobarFranja(g, false, DimensionesDadas(modo), modo); !r.Correcto) return r;
  return CargarFranjaRigida(g, modo, p);
}

// The mean and the least width across the strip of the columns that are present (0 without any).
struct AnchosColumnas {
  double media = 0.0, minimo = 0.0;
};
AnchosColumnas AnchosColumnasFranja(size_t ejes) {
  double suma = 0.0, minimo = 0.0;
  int columnas = 0;
  for (size_t j = 1; j <= ejes; ++j) {
    const ColumnaFranja& col = DatosFranja.Columnas[j];
    if (!col.Opcion) continue;
    suma += col.AY;
    minimo = columnas == 0 ? col.AY : std::min(minimo, col.AY);
    ++columnas;
  }
  return {columnas > 0 ? suma / columnas : 0.0, minimo};
}

// The least depth for one-way shear across the strip over the mean overhang beside the columns.
std::optional<Busqueda> PeralteTransversal(const PresionesRigidas& p, double B, double d0, double vc,
                                           double anchoMedio) {
  const double c = (B - anchoMedio) / 2.0;
  const double qm = std::max(p.qu1, p.qu2);
  return BuscarTension(d0, vc, [&](double d) { return std::fabs(std::max(c - d, 0.0) * qm) / (0.85 * d); });
}

// The factored load each column puts on the strip. A strip cut from a mat has no column loads of
// its own: its columns carry what its spans bring to their supports, the end columns also the
// soil under the strip past their axes.
void CargasColumnasRigidas(const PresionesRigidas& p, double B, double x0, uint8_t modo) {
  DatosFranjaT& f = DatosFranja;
  const auto ejes = static_cast<size_t>(f.NT) + 1;
  for (size_t j = 1; j <= ejes; ++j) {
    ColumnaFranja& col = f.Columnas[j];
    if (modo == 0) continue;  // the statics set them
    double r = 0.0;
    if (j > 1) r += f.Miembros[j - 1].VuJ;
    if (j < ejes) r += f.Miembros[j].VuI;
    if (j == 1) r += (CargaEn(p, B, x0, -x0) + CargaEn(p, B, x0, 0.0)) / 2.0 * x0;
    if (j == ejes) {
      const double vuelo = col.AX / 2.0;
      r += (CargaEn(p, B, x0, p.S) + CargaEn(p, B, x0, p.S + vuelo)) / 2.0 * vuelo;
    }
    col.PU = col.Opcion ? r : 0.0;
  }
}

// The moments span i's steel is laid for: its support bars at I and at J, under the bottom face,
// and its span bar, over the top. A footing strip's statics gives each face its own tension: the
// bar over an axis takes the worse side of a column moment (past an end axis, the overhang's),
// and a face not in tension needs none. A strip cut from a mat keeps its beam's moments.
struct MomentosAcero {
  double I = 0.0, J = 0.0, T = 0.0;
};
MomentosAcero MomentosAceroTramo(const PresionesRigidas& p, size_t i) {
  const DatosFranjaT& f = DatosFranja;
  const MiembroFranja& m = f.Miembros[i];
  if (!p.estatica) return {m.MuI, m.MuJ, m.MMax};
  const size_t ultimo = f.Miembros.size() - 1;
  const double izquierda = i == 1 ? p.MVoladizo1 : f.Miembros[i - 1].MuJ;
  const double derecha = i == ultimo ? p.MVoladizo2 : f.Miembros[i + 1].MuI;
  return {std::min({m.MuI, izquierda, 0.0}), std::min({m.MuJ, derecha, 0.0}), std::max(m.MMax, 0.0)};
}

// The steel of span i for its moments on b × d and why the first unsound section of the three is
// refused (empty when all are sound).
struct FlexionTramo {
  ResultadoDobleArmado I, J, T;
  QString rechazo;
  bool Sana() const { return rechazo.isEmpty(); }
};
FlexionTramo FlexionTramoRigido(const DatosGeneralesDisenoT& g, const MomentosAcero& mu, double b, double d) {
  FlexionTramo t{DisenoDobleArmado(mu.I, b, d, g.FC, g.FY, g.D8), DisenoDobleArmado(mu.J, b, d, g.FC, g.FY, g.D8),
                 DisenoDobleArmado(mu.T, b, d, g.FC, g.FY, g.D8), {}};
  for (const ResultadoDobleArmado* a : {&t.I, &t.J, &t.T}) {
    if (a->Rechazo.isEmpty()) continue;
    t.rechazo = a->Rechazo;
    break;
  }
  if (!t.rechazo.isEmpty()) return t;
  // Compression steel below the neutral axis comes out negative: no double reinforcement works there.
  if (t.I.AreaCompresion < 0.0 || t.J.AreaCompresion < 0.0 || t.T.AreaCompresion < 0.0) {
    t.rechazo = QStringLiteral("El acero en compresión queda bajo el eje neutro; la sección no admite doble armadura.");
  } else if (t.I.AreaCompresion > 0.0 || t.J.AreaCompresion > 0.0) {
    // A support's bars are laid alone, with no compression steel beside them: a support past the
    // singly reinforced range would count on steel the strip does not have.
    t.rechazo = QStringLiteral("El apoyo necesita acero en compresión, que la franja no lleva en sus apoyos; "
                               "la sección es insuficiente.");
  }
  return t;
}

// Lays span i's steel from its flexure; given dimensions whose sections are unsound keep the steel
// and mark the span failing, as a shear section that fails at them is.
void AcerosTramoRigido(MiembroFranja& m, const FlexionTramo& t) {
  m.AsI = t.I.AreaTraccion;
  m.AsJ = t.J.AreaTraccion;
  m.AsT = t.T.AreaTraccion;
  m.AsCT = std::max(t.T.AreaCompresion, 0.0);  // negative only on a span marked for it
  m.FallaFlexion = t.rechazo;
}

ResultadoDiseno CalcularFranjaRigida(const DatosGeneralesDisenoT& g, uint8_t modo) {
  return Protegido([&]() -> ResultadoDiseno {
    DatosFranjaT& f = DatosFranja;
    const bool dadas = DimensionesDadas(modo);
    PresionesRigidas p;
    if (ResultadoDiseno r = EntradaFranjaRigida(g, modo, p); !r.Correcto) return r;

    const int nt = f.NT;
    const auto ejes = static_cast<size_t>(nt) + 1;
    const double B = f.B;
    const double d0 = AlturaInicialBusqueda - g.D8;
    const double vc = Vc(g.FC);
    const double vp = KgfCm2ATfM2(1.06 * std::sqrt(static_cast<double>(g.FC)));
    const double dDado = f.H - g.D8;

    // One-way shear along the strip at the column faces.
    double dL = 0.0;
    for (size_t i = 1; i < ejes; ++i) {
      MiembroFranja& m = f.Miembros[i];
      m.VC = vc;
      m.Mensaje.clear();
      const double wI = FE::CargaW1[i], wJ = FE::CargaW2[i], Lt = f.LT[i];
      for (int lado = 0; lado < 2; ++lado) {
        const ColumnaFranja& c = f.Columnas[lado == 0 ? i : i + 1];
        auto tension = [&](double d) {
          const double x = lado == 0 ? c.AX / 2.0 + d : Lt - (c.AX / 2.0 + d);
          return std::fabs(CortanteTramo(m.VuI, wI, wJ, Lt, x)) / (0.85 * B * d);
        };
        double& vu = lado == 0 ? m.Vu1 : m.Vu2;
        if (c.Opcion) {
          const auto b = BuscarTension(d0, vc, tension);
          if (!b) return Rechazo(TextoSinPeralte(QStringLiteral("El cortante a lo largo de la franja")));
          vu = b->v;
          dL = std::max(dL, b->d);
          // Given dimensions are checked at their own depth: where the search would go on past
          // it, the section needs more depth than the strip has.
          if (dadas) {
            vu = tension(dDado);
            if (vu >= vc) m.Mensaje = QStringLiteral("Falla");
          }
        } else if (dadas) {
          vu = tension(dDado);
          if (vu > vc) m.Mensaje = QStringLiteral("Falla");
        }
      }
    }

    // One-way shear across the strip, 1 m wide; a section beyond the edge carries none.
    const auto transversal = PeralteTransversal(p, B, d0, vc, AnchosColumnasFranja(ejes).media);
    if (!transversal) return Rechazo(TextoSinPeralte(QStringLiteral("El cortante transversal de la franja")));
    f.DD1 = std::max(dL, transversal->d);

    // Punching. At an end axis the column's outer face is the strip's end: the
    // section is cut there and has three sides.
    const double x0 = f.Columnas[1].AX / 2.0;
    auto presionEje = [&](size_t j) { return CargaEn(p, B, x0, p.x[j]) / B; };
    CargasColumnasRigidas(p, B, x0, modo);
    double dP = 0.0;
    bool buscado = false;
    for (size_t j = 1; j <= ejes; ++j) {
      ColumnaFranja& col = f.Columnas[j];
      col.VC = vp;
      col.Mensaje.clear();
      if (!col.Opcion) continue;
      const bool extremo = j == 1 || j == ejes;
      const double q = presionEje(j);
      auto tension = [&](double d) {
        const double largo = extremo ? col.AX + d / 2.0 : col.AX + d;
        const double ancho = col.AY + d;
        const double bo = extremo ? 2.0 * largo + ancho : 2.0 * (largo + ancho);
        return (col.PU - q * largo * ancho) / (0.85 * bo * d);
      };
      // Given dimensions are checked at their own depth; the search still says what depth
      // punching needs, as the sheet prints it beside the depth adopted.
      const auto b = BuscarTension(d0, vp, tension);
      if (dadas) {
        col.Vu = tension(dDado);
        if (col.Vu > vp) col.Mensaje = QStringLiteral("Falla");
      } else {
        if (!b) return Rechazo(TextoSinPeralte(QStringLiteral("El punzonamiento del eje %1").arg(j)));
        col.Vu = b->v;
      }
      if (b) {
        dP = std::max(dP, b->d);
        buscado = true;
      }
    }
    f.DD2 = buscado ? dP : 0.0;

    std::vector<MomentosAcero> momentos(ejes);
    for (size_t i = 1; i < ejes; ++i) momentos[i] = MomentosAceroTramo(p, i);
    if (dadas) {
      f.D = dDado;
    } else {
      // Flexure, too, deepens the strip until each span's steel makes a sound section, from the
      // depth shear and punching need.
      auto sana = [&](double d) {
        for (size_t i = 1; i < ejes; ++i)
          if (!FlexionTramoRigido(g, momentos[i], B, d).Sana()) return false;
        return true;
      };
      const auto dF = BuscarPeralte(std::max({d0, f.DD1, f.DD2}), PeralteMaximoFranja, sana);
      if (!dF) {
        size_t i = 1;
        while (i + 1 < ejes && FlexionTramoRigido(g, momentos[i], B, PeralteMaximoFranja).Sana()) ++i;
        return Rechazo(TextoSinPeralte(QStringLiteral("La flexión del tramo %1").arg(i)));
      }
      f.D = RedondearConDesfase(std::max({f.DD1, f.DD2, *dF}), g.D8);
      f.H = g.D8 + f.D;
    }
    const double D = f.D;

    for (size_t i = 1; i < ejes; ++i) {
      MiembroFranja& m = f.Miembros[i];
      AcerosTramoRigido(m, FlexionTramoRigido(g, momentos[i], B, D));
      // The span's steel is laid never below the slab's minimum, as every view of it states.
      m.AsMin = MinimoLosa(D);
    }

    // Transverse steel under each column: the cantilever runs from the column's
    // side across the strip.
    for (size_t j = 1; j <= ejes; ++j) {
      ColumnaFranja& col = f.Columnas[j];
      if (!col.Opcion) continue;
      const bool extremo = j == 1 || j == ejes;
      const double bw = col.AX + (extremo ? 0.75 : 1.5) * D;
      const double voladizo = std::max((B - col.AY) / 2.0, 0.0);
      const double Mu = presionEje(j) * bw * voladizo * voladizo / 2.0;
      col.Asy = AreaAceroFlexionD(Mu, bw, D, g.FC, g.FY);
      col.B = bw;
      col.AsMin = MinimoLosa(D);
    }
    return Finalizar(ejes - 1);
  });
}

ResultadoDiseno CalcularFranjaRigida1(const DatosGeneralesDisenoT& g, uint8_t modo) {
  return Protegido([&]() -> ResultadoDiseno {
    DatosFranjaT& f = DatosFranja;
    const bool dadas = DimensionesDadas(modo);
    PresionesRigidas p;
    if (ResultadoDiseno r = EntradaFranjaRigida(g, modo, p); !r.Correcto) return r;

    const int nt = f.NT;
    const auto ejes = static_cast<size_t>(nt) + 1;
    const double B = f.B;
    const double d0 = AlturaInicialBusqueda - g.D8;
    const double vc = Vc(g.FC);

    const AnchosColumnas anchos = AnchosColumnasFranja(ejes);
    const double ayMin = anchos.minimo;
    const auto transversal = PeralteTransversal(p, B, d0, vc, anchos.media);
    if (!transversal) return Rechazo(TextoSinPeralte(QStringLiteral("El cortante transversal de la losa")));
    f.DD1 = transversal->d;
    if (dadas) {
      f.D = f.H - g.D8;
    } else {
      f.D = RedondearConDesfase(f.DD1, g.D8);
      f.H = g.D8 + f.D;
    }

    // Stirrups for the worse of the two column faces of each span.
    const double dv = f.HV - g.D8;
    for (size_t i = 1; i < ejes; ++i) {
      MiembroFranja& m = f.Miembros[i];
      const double wI = FE::CargaW1[i], wJ = FE::CargaW2[i], Lt = f.LT[i];
      const double x1 = f.Columnas[i].AX / 2.0 + dv;
      const double x2 = Lt - (f.Columnas[i + 1].AX / 2.0 + dv);
      // The beam's shear stress at d from each column face, kept for the report's check.
      m.Vu1 = std::fabs(CortanteTramo(m.VuI, wI, wJ, Lt, x1)) / (0.85 * f.BV * dv);
      m.Vu2 = std::fabs(CortanteTramo(m.VuI, wI, wJ, Lt, x2)) / (0.85 * f.BV * dv);
      m.VC = vc;
      const double vu = std::max(m.Vu1, m.Vu2);
      const Estribos e = DisenarEstribos(TfM2AKgfCm2(vu - vc), f.BV, dv, g.FY);
      m.SeparacionEstribos = e.Separacion;
      m.RamasEstribos = e.Ramas;
      m.Estribo12 = e.Media;

      // The beam's dimensions are always the user's: a beam too small for its moments is marked.
      AcerosTramoRigido(m, FlexionTramoRigido(g, MomentosAceroTramo(p, i), f.BV, dv));
      m.AsMinV = 14.0 / g.FY * f.BV * dv * 10000.0;
    }

    // Slab steel across the strip, per metre of its length.
    const double D = f.D;
    for (size_t j = 1; j <= ejes; ++j) {
      if (f.Columnas[j].Opcion) f.Columnas[j].AsMin = MinimoLosa(D);
    }
    const double voladizo = std::max((B - ayMin) / 2.0, 0.0);
    const double Mu = std::max(p.qu1, p.qu2) * voladizo * voladizo / 2.0;
    f.Asy = std::max(AreaAceroFlexionD(Mu, 1.0, D, g.FC, g.FY), MinimoLosa(D));
    return Finalizar(ejes - 1);
  });
}

namespace {

// Span values of the strip on elastic soil and their flexural steel on b × d.
QString ValoresTramosElasticos(const DatosGeneralesDisenoT& g, double b, double d) {
  DatosFranjaT& f = DatosFranja;
  const int nt = f.NT;
  size_t m0 = 1;
  for (int i = 1; i <= nt; ++i) {
    MiembroFranja& tramo = f.Miembros[static_cast<size_t>(i)];
    const TramoElastico& t = f.TramosElasticos[static_cast<size_t>(i)];
    const int n = t.NumeroMiembros;
    tramo.MMax = 0.0;
    tramo.LMax = 0.0;
    double x = 0.0;
    for (int c = 1; c <= n; ++c) {
      const size_t m = m0 + static_cast<size_t>(c) - 1;
      const JuntaFranja& j = f.Juntas[m];
      if (c == 1) {
        tramo.MuI = std::fabs(j.MJ) > std::fabs(j.MI) ? j.MJ : j.MI;
        tramo.VuI = j.V;
      }
      if (j.MJ < 0.0) {
        if (std::fabs(j.MJ) > tramo.MMax) {
          tramo.MMax = std::fabs(j.MJ);
          tramo.LMax = x;
        }
        if (std::fabs(j.MI) > tramo.MMax) {
          tramo.MMax = std::fabs(j.MI);
          tramo.LMax = x;
        }
      }
      if (c == n) {
        const JuntaFranja& fin = f.Juntas[m + 1];
        tramo.MuJ = std::fabs(fin.MI) > std::fabs(fin.MJ) ? fin.MI : fin.MJ;
        tramo.VuJ = j.V;
      } else {
        x += t.LongitudMiembro;
      }
    }
    m0 += static_cast<size_t>(n);

    const ResultadoDobleArmado ai = DisenoDobleArmado(f.FS * tramo.MuI, b, d, g.FC, g.FY, g.D8);
    const ResultadoDobleArmado aj = DisenoDobleArmado(f.FS * tramo.MuJ, b, d, g.FC, g.FY, g.D8);
    const ResultadoDobleArmado at = DisenoDobleArmado(f.FS * tramo.MMax, b, d, g.FC, g.FY, g.D8);
    if (QString rechazo = RechazoDobleArmado(QStringLiteral("Tramo %1").arg(i), {ai, aj, at}); !rechazo.isEmpty()) return rechazo;
    tramo.AsI = ai.AreaTraccion;
    tramo.AsCI = ai.AreaCompresion;
    tramo.AsJ = aj.AreaTraccion;
    tramo.AsCJ = aj.AreaCompresion;
    tramo.AsT = at.AreaTraccion;
    tramo.AsCT = at.AreaCompresion;
  }
  return {};
}

ResultadoDiseno AnalizarFranjaElastica(const DatosGeneralesDisenoT& g) {
  if (ResultadoDiseno r = ComprobarFranja(g, true, true, 0); !r.Correcto) return r;
  DatosFranjaT& f = DatosFranja;
  double suma = 0.0;
  for (int i = 1; i <= f.NT; ++i) suma += f.LT[static_cast<size_t>(i)];
  const ResultadoAnalisis r = AnalisisFranjaResortes(g.FC);
  if (!r.Correcto()) return Rechazo(TextoError(r));
  f.SumaLT = suma;
  f.D = f.H - g.D8;
  return {};
}

}  // namespace

ResultadoDiseno CalcularFranjaElastica(const DatosGeneralesDisenoT& g) {
  return Protegido([&]() -> ResultadoDiseno {
    if (ResultadoDiseno r = AnalizarFranjaElastica(g); !r.Correcto) return r;
    DatosFranjaT& f = DatosFranja;
    const auto ejes = static_cast<size_t>(f.NT) + 1;
    const double d = f.D;
    for (size_t j = 1; j <= ejes; ++j) {
      ColumnaFranja& col = f.Columnas[j];
      if (!col.Opcion) continue;
      const bool extremo = j == 1 || j == ejes;
      const double w = col.AX + (extremo ? 0.75 : 1.5) * d;
      const double c = std::max((f.B - col.AY) / 2.0, 0.0);
      col.Asy = AreaAceroFlexionD(col.QU * w * c * c / 2.0, w, d, g.FC, g.FY);
      col.B = w;
      col.AsMin = MinimoLosa(d);
    }
    if (const QString rechazo = ValoresTramosElasticos(g, f.B, d); !rechazo.isEmpty()) return Rechazo(rechazo);
    return Finalizar(static_cast<size_t>(f.NT));
  });
}

ResultadoDiseno CalcularFranjaElastica1(const DatosGeneralesDisenoT& g) {
  return Protegido([&]() -> ResultadoDiseno {
    if (ResultadoDiseno r = AnalizarFranjaElastica(g); !r.Correcto) return r;
    DatosFranjaT& f = DatosFranja;
    const int nt = f.NT;
    const auto ejes = static_cast<size_t>(nt) + 1;
    const double dv = f.HV - g.D8;
    const double vc = Vc(g.FC);

    // Stirrups for the larger member shear at the two critical sections of each span.
    double x0 = 0.0;
    int k0 = 1;
    for (int i = 1; i <= nt; ++i) {
      const auto ii = static_cast<size_t>(i);
      const double x1 = x0 + f.Columnas[ii].AX / 2.0 + dv;
      const double x2 = x0 + f.LT[ii] - (f.Columnas[ii + 1].AX / 2.0 + dv);
      double Vmax = 0.0;
      for (int k = k0; k <= f.NumeroMiembros; ++k) {
        const JuntaFranja& a = f.Juntas[static_cast<size_t>(k)];
        const JuntaFranja& b = f.Juntas[static_cast<size_t>(k) + 1];
        if (a.X < x1 && x1 <= b.X) Vmax = std::max(Vmax, std::fabs(a.V));
        if (a.X < x2 && x2 <= b.X) {
          Vmax = std::max(Vmax, std::fabs(a.V));
          k0 = k;
          break;
        }
      }
      const double vu = f.FS * Vmax / (0.85 * f.BV * dv);
      const Estribos e = DisenarEstribos(TfM2AKgfCm2(vu - vc), f.BV, dv, g.FY);
      MiembroFranja& m = f.Miembros[ii];
      m.SeparacionEstribos = e.Separacion;
      m.RamasEstribos = e.Ramas;
      m.Estribo12 = e.Media;
      x0 += f.LT[ii];
    }

    // Slab steel across the strip, per metre of its length.
    double suma = 0.0, qmax = 0.0;
    int columnas = 0;
    for (size_t j = 1; j <= ejes; ++j) {
      const ColumnaFranja& col = f.Columnas[j];
      if (!col.Opcion) continue;
      suma += col.AY;
      qmax = std::max(qmax, col.QU);
      ++columnas;
    }
    if (columnas > 0) {
      const double c = std::max((f.B - suma / columnas) / 2.0, 0.0);
      f.Asy = std::max(AreaAceroFlexionD(c * c * qmax / 2.0, 1.0, f.D, g.FC, g.FY), MinimoLosa(f.D));
    }
    if (const QString rechazo = ValoresTramosElasticos(g, f.BV, dv); !rechazo.isEmpty()) return Rechazo(rechazo);
    return Finalizar(static_cast<size_t>(nt));
  });
}

}  // namespace cimbra
