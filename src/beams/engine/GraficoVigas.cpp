#include "beams/engine/GraficoVigas.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/FuerzasEmpotramiento.h"
#include "strips/engine/GraficoFranjas.h"

namespace cimbra {

namespace {

constexpr uint32_t kBarraViga = RGB(0, 0, 255);
constexpr uint32_t kEstribo = RGB(0, 0, 0);

int PxV(double v) { return RedondearPixel(v); }
QString Dos(double v) { return Formato(v, QStringLiteral("0.00")); }

int TramosViga() { return std::max<int>(DatosFranja.NT, 0); }

// The beam read and designed: every array its views read is there.
bool VigaLista() {
  const DatosFranjaT& f = DatosFranja;
  const size_t n = static_cast<size_t>(TramosViga());
  return n >= 1 && f.LT.size() > n && f.Columnas.size() > n + 1 && f.Eje.size() > n + 1 && f.Miembros.size() > n &&
         f.CargasViga.size() > n && f.HV > 0.0 && f.BV > 0.0;
}

std::vector<double> LucesViga() {
  std::vector<double> l(static_cast<size_t>(TramosViga()) + 1, 0.0);
  for (size_t i = 1; i < l.size(); ++i) l[i] = DatosFranja.LT[i];
  return l;
}

std::vector<QString> EjesViga() {
  std::vector<QString> e(static_cast<size_t>(TramosViga()) + 2);
  for (size_t j = 1; j < e.size(); ++j) e[j] = DatosFranja.Eje[j];
  return e;
}

std::vector<ColumnaDibujo> ColumnasViga() {
  std::vector<ColumnaDibujo> c(static_cast<size_t>(TramosViga()) + 2);
  for (size_t j = 1; j < c.size(); ++j) {
    const ColumnaFranja& col = DatosFranja.Columnas[j];
    c[j].presente = col.Opcion;
    c[j].AX = col.AX;
    c[j].AY = col.AY;
  }
  return c;
}

int AnchoTexto(Superficie& sup, const MarcoFranja& m, const QString& t) {
  sup.FijarFontSize(8);
  sup.FijarFontSize(8 * m.F);
  return sup.TextWidth(t);
}
int AltoTexto(Superficie& sup, const MarcoFranja& m, const QString& t) {
  sup.FijarFontSize(8);
  sup.FijarFontSize(8 * m.F);
  return sup.TextHeight(t);
}

// A label centred at (x, y), placed with the view's other labels.
void Centrado(Superficie& sup, const MarcoFranja& m, const QString& t, int x, int y) {
  RotularFranja(sup, m, t, PxV(x - AnchoTexto(sup, m, t) / 2.0), PxV(y - AltoTexto(sup, m, t) / 2.0), 0);
}

// Frame, elevation with the column stubs, span chain, axis marks and the beam's depth.
bool AlzadoViga(Superficie& sup, MarcoFranja& m, double unidadesAbajo, double metrosAbajo = 0) {
  const DatosFranjaT& f = DatosFranja;
  if (!VigaLista()) {
    sup.Cls();
    if (ModoExportacion == 0) DibujarCuadricula(sup, EspaciadoCuadriculaFranjas);
    return false;
  }
  const size_t n = static_cast<size_t>(TramosViga());
  AjusteFranja a;
  a.kx = 0.8;
  a.c = 2.0;
  a.ky = 0.7;
  a.altura = f.HV + f.BV + 3.0;
  a.metrosArriba = f.HV + 0.5;
  a.unidadesArriba = 90;
  a.unidadesAbajo = unidadesAbajo;
  a.metrosAbajo = metrosAbajo;
  if (!PrepararMarcoFranja(sup, LucesViga(), f.Columnas[1].AX, f.Columnas[n + 1].AX, a, m)) return false;
  const auto columnas = ColumnasViga();
  DibujarAlzadoFranja(sup, m, f.HV, f.HV, columnas, false);
  DibujarCotaTramos(sup, m, LucesViga(), 20);
  DibujarMarcasEje(sup, m, EjesViga(), columnas, f.HV + 0.5);
  sup.FijarFontBold(false);
  DibujarCotaAltura(sup, m, m.X(m.Lt + 0.3), m.X(m.Lt + 0.1), m.X(m.Lt + 0.5), m.Y(f.HV), m.y0, Dos(f.HV));
  return true;
}

void TerminarViga(Superficie& sup, const MarcoFranja& m) {
  ColocarRotulosFranja(sup, m);
  sup.FijarFontSize(8);
  sup.FijarFontBold(false);
  sup.FijarFontUnderline(false);
}

}  // namespace

void DibujarGeometriaVigaApoyo(Superficie& sup) {
  const DatosFranjaT& f = DatosFranja;
  MarcoFranja m;
  // The section below the elevation stands four times the scale: room for it in metres and units.
  const double k = 4.0;
  if (!AlzadoViga(sup, m, 175, k * f.HV)) return;
  // Overall length under the span chain.
  const int yl = m.Fila(45);
  Cota(sup, false, yl, m.X(0), m.X(m.Lt), m.Fila(35), m.Fila(55));
  Centrado(sup, m, Dos(m.Lt), m.x0, PxV(yl + 8 * m.V));
  // Cross-section at k times the elevation's scale, centred under the beam.
  const double s2 = k * m.s;
  int fondo = m.Fila(80);
  {
    const double yS = m.Fila(80);
    DibujarCuerpo(sup, {m.x0 - f.BV / 2 * s2, yS, m.x0 + f.BV / 2 * s2, yS + f.HV * s2, double(m.x0), yS + f.HV / 2 * s2,
                        f.BV, f.HV, true, true, true, true},
                  s2, false);
    const int pie = PxV(yS + f.HV * s2);
    const int ya = PxV(pie + 15 * m.V);
    Cota(sup, false, ya, PxV(m.x0 - f.BV / 2 * s2), PxV(m.x0 + f.BV / 2 * s2), PxV(pie + 5 * m.V), PxV(pie + 25 * m.V));
    Centrado(sup, m, Dos(f.BV), m.x0, PxV(ya + 9 * m.V));
    const double borde = m.x0 + f.BV / 2 * s2;
    DibujarCotaAltura(sup, m, PxV(borde + 20 * m.E), PxV(borde + 10 * m.E), PxV(borde + 30 * m.E), PxV(yS), pie, Dos(f.HV));
    fondo = PxV(ya + 20 * m.V);
  }
  DibujarTituloFranja(sup, m, m.X(0), PxV(fondo + 20 * m.V), PxV(fondo + 40 * m.V), f.Titulo, f.Nombre,
                      QStringLiteral("GEOMETRÍA DE LA VIGA DE FUNDACIÓN"));
  TerminarViga(sup, m);
}

void DibujarDiagramasVigaApoyo(Superficie& sup) {
  const DatosFranjaT& f = DatosFranja;
  MarcoFranja m;
  if (!AlzadoViga(sup, m, 470)) return;
  double vMax = 0, mMax = 0;
  for (int i = 1; i <= TramosViga(); ++i) {
    const MiembroFranja& t = f.Miembros[static_cast<size_t>(i)];
    vMax = std::max({vMax, std::fabs(t.VuI), std::fabs(t.VuJ)});
    mMax = std::max({mMax, std::fabs(t.MuI), std::fabs(t.MuJ), std::fabs(t.MMax)});
  }
  const int baseCortante = m.Fila(130), baseMomento = PxV(baseCortante + 140 * m.V);
  const double escalaV = vMax > 0 ? 60.0 / (f.FS * vMax) * m.V : 0.0;
  const double escalaM = mMax > 0 ? 60.0 / (f.FS * mMax) * m.V : 0.0;
  // Factored values from the service section forces of each span.
  const auto solicitacion = [&f](int i, double x) {
    const auto s = FuerzasEmpotramiento::SolicitacionesSeccionViga(i, f.LT[static_cast<size_t>(i)], x);
    return ValoresDiagrama{f.FS * s.V, f.FS * s.M};
  };
  DibujarDiagramasFranja(sup, m, LucesViga(), solicitacion, baseCortante, baseMomento, escalaV, escalaM,
                         PxV(baseCortante + 250 * m.V));
  const int y1 = PxV(baseCortante + 290 * m.V);
  DibujarTituloFranja(sup, m, m.X(0), y1, PxV(y1 + 20 * m.V), f.Titulo, f.Nombre,
                      QStringLiteral("DIAGRAMA DE CORTES (VU) Y MOMENTOS (MU) (MAYORADOS)"));
  TerminarViga(sup, m);
}

void DibujarRefuerzoVigaApoyo(Superficie& sup) {
  const DatosFranjaT& f = DatosFranja;
  MarcoFranja m;
  if (!AlzadoViga(sup, m, 135)) return;
  const int n = TramosViga();
  const double c = DatosGeneralesDiseno.D8;
  const double asMin = f.Miembros[1].AsMin;
  // Top and bottom bars the cover in from each face, hooked down and up at the ends.
  const int xa = m.X(0.05), xb = m.X(m.Lt - 0.05);
  const int yArriba = m.Y(f.HV - c), yAbajo = m.Y(c);
  const int gancho = PxV(std::max(0.2 * m.s, 6.0));
  for (const auto& [y, sentido] : {std::pair{yArriba, 1}, std::pair{yAbajo, -1}}) {
    LineaAPI(sup, xa, y, xb, y, 2, 0, kBarraViga);
    LineaAPI(sup, xa, y, xa, y + sentido * gancho, 2, 0, kBarraViga);
    LineaAPI(sup, xb, y, xb, y + sentido * gancho, 2, 0, kBarraViga);
    sup.RegistrarObstaculo(QLineF(xa, y, xb, y), 2);
  }
  auto valor = [asMin](double as) { return Dos(as > asMin ? as : asMin) + QStringLiteral(" cm2"); };
  const int filaColumnas = m.Fila(55);
  const int filaTramos = PxV(m.Y(f.HV) - 16 * m.V);
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<size_t>(i);
    const MiembroFranja& t = f.Miembros[k];
    const ColumnaFranja& cI = f.Columnas[k];
    const ColumnaFranja& cJ = f.Columnas[k + 1];
    // Stirrups spread evenly over the clear span at about the design spacing; the label keeps it.
    const double inicio = m.a[k] + (cI.Opcion ? cI.AX / 2 : c + 0.05);
    const double fin = m.a[k + 1] - (cJ.Opcion ? cJ.AX / 2 : c + 0.05);
    const double sp0 = t.SeparacionEstribos / 100.0;
    if (fin > inicio && sp0 > 0) {
      const int espacios = std::max(1, RedondearEntero((fin - inicio) / sp0));
      const double sp = (fin - inicio) / espacios;
      for (int j = 0; j <= espacios; ++j) {
        const int x = m.X(inicio + j * sp);
        LineaAPI(sup, x, yArriba, x, yAbajo, 1, 0, kEstribo);
        sup.RegistrarObstaculo(QLineF(x, yArriba, x, yAbajo), 1);
      }
    }
    const int xm = PxV((m.XEje(i) + m.XEje(i + 1)) / 2.0);
    const QString estribo = (t.Estribo12 ? QStringLiteral("E 1/2@") : QStringLiteral("E 3/8@")) +
                            Formato(t.SeparacionEstribos, QStringLiteral("0")) + QStringLiteral(" ") +
                            Formato(t.RamasEstribos, QStringLiteral("0")) + QStringLiteral("R");
    Centrado(sup, m, estribo, xm, m.Fila(35));
    Centrado(sup, m, valor(RoundVyr(t.AsT, 2)), xm, filaTramos);
    if (cI.Opcion && cJ.Opcion && t.AsCT > asMin)
      Centrado(sup, m, QStringLiteral("As' = ") + Dos(t.AsCT) + QStringLiteral(" cm2"), xm, m.Fila(75));
  }
  for (int i = 1; i <= n + 1; ++i) {
    if (!f.Columnas[static_cast<size_t>(i)].Opcion) continue;
    const MiembroFranja& t = f.Miembros[static_cast<size_t>(std::min(i, n))];
    // At an interior column the larger of the two spans' end steel.
    const double as = i == 1 ? t.AsI : i == n + 1 ? t.AsJ
                                                   : std::max(f.Miembros[static_cast<size_t>(i) - 1].AsJ, t.AsI);
    Centrado(sup, m, valor(as), m.XEje(i), filaColumnas);
  }
  DibujarTituloFranja(sup, m, m.X(0), m.Fila(95), m.Fila(120), f.Titulo, f.Nombre,
                      QStringLiteral("REFUERZO METÁLICO EN LA VIGA  (As Mínimo = ") + Dos(asMin) + QStringLiteral(" cm2)"));
  TerminarViga(sup, m);
}

void DibujarVistaVigaApoyo(Superficie& superficie, int vista) {
  switch (vista) {
    case 0: DibujarGeometriaVigaApoyo(superficie); break;
    case 1: DibujarDiagramasVigaApoyo(superficie); break;
    case 2: DibujarRefuerzoVigaApoyo(superficie); break;
    default: break;
  }
}

}  // namespace cimbra
