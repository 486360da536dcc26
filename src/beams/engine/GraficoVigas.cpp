#include "beams/engine/GraficoVigas.h"

#include <QLineF>
#include <algorithm>
#include <climits>
#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"
#include "strips/engine/EncuadreFranja.h"
#include "strips/engine/FuerzasEmpotramiento.h"
#include "strips/engine/GraficoFranjas.h"

namespace cimbra {

namespace {

constexpr uint32_t kBurbujaViga = RGB(255, 244, 214);
constexpr uint32_t kNegroViga = RGB(0, 0, 0);
constexpr uint32_t kAzulViga = RGB(0, 0, 255), kRojoViga = RGB(255, 0, 0);
constexpr uint32_t kCorteViga = RGB(165, 191, 235), kMomentoViga = RGB(247, 194, 187);
constexpr uint32_t kUniformeViga = RGB(248, 199, 199), kTrapecioViga = RGB(206, 219, 244),
                   kTrianguloViga = RGB(254, 227, 171);
constexpr uint32_t kCompresionViga = RGB(250, 216, 216);

int PxV(double v) { return RedondearPixel(v); }
QString Dos(double v) { return Formato(v, QStringLiteral("0.00")); }
QString Tres(double v) { return Formato(v, QStringLiteral("0.000")); }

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

double LuzViga(int i) { return DatosFranja.LT[static_cast<size_t>(i)]; }
const ColumnaFranja& ColumnaViga(int j) { return DatosFranja.Columnas[static_cast<size_t>(j)]; }
const MiembroFranja& MiembroViga(int i) { return DatosFranja.Miembros[static_cast<size_t>(i)]; }

using TextoViga = MedidaTexto;

// A rectangle outlined once more over its bevel lines.
void ContornoViga(Superficie& sup, double x1, double y1, double x2, double y2) {
  const QPoint p[4] = {{PxV(x1), PxV(y1)}, {PxV(x2), PxV(y1)}, {PxV(x2), PxV(y2)}, {PxV(x1), PxV(y2)}};
  const QPen previo = sup.SeleccionarLapiz(LapizGDI(1, 0, ColorContornoDibujo));
  sup.Poligono(p, 4);
  sup.SeleccionarLapiz(previo);
}

// The frame of the three views: 0.75 of the width over the spans plus a metre on screen, 0.8 for
// export; 0.7 of the height over three depths and 3.5 m; the underside a quarter of the height
// above the centre row moved down by the depth.
bool MarcoViga(Superficie& sup, MarcoFranja& m) {
  const DatosFranjaT& f = DatosFranja;
  if (!VigaLista()) {
    sup.Cls();
    if (ModoExportacion == 0) DibujarCuadricula(sup, EspaciadoCuadriculaFranjas);
    return false;
  }
  EncuadreFranja e;
  e.kx = ModoExportacion != 0 ? 0.8 : 0.75;
  e.ky = 0.7;
  e.altura = 3 * f.HV + 3.5;
  e.alto = f.HV;
  e.divisor = 4;
  return EncuadrarFranja(sup, LucesViga(), ColumnaViga(1).AX, ColumnaViga(TramosViga() + 1).AX, e, m);
}

// The beam and its columns rising 0.5 m above it; pale in mask-pen mode for the reinforcement.
void ElevacionViga(Superficie& sup, const MarcoFranja& m, bool refuerzo) {
  const DatosFranjaT& f = DatosFranja;
  const double s = m.s, Lb = m.Lt;
  const int yB = m.y0;
  DibujarCuerpo(sup, {m.XReal(0), yB - f.HV * s, m.XReal(Lb), double(yB), double(m.x0), yB - f.HV / 2 * s, Lb, f.HV, true,
                      true, true, true},
                s, refuerzo);
  if (!refuerzo) ContornoViga(sup, m.XReal(0), yB - f.HV * s, m.XReal(Lb), yB);
  for (int j = 1; j <= TramosViga() + 1; ++j) {
    const ColumnaFranja& c = ColumnaViga(j);
    if (!c.Opcion) continue;
    const double p = m.a[static_cast<size_t>(j)];
    const double x1 = m.XReal(p - c.AX / 2), x2 = m.XReal(p + c.AX / 2), y1 = yB - (f.HV + 0.5) * s;
    if (refuerzo) {
      // The stub above the beam's top face.
      DibujarCuerpo(sup, {x1, y1, x2, yB - f.HV * s, m.XReal(p), 0, c.AX, 0.5, false, false, false, false}, s, true);
      continue;
    }
    DibujarCuerpo(sup, {x1, y1, x2, double(yB), m.XReal(p), yB - (f.HV + 0.5) * s / 2, c.AX, f.HV + 0.5, true, true, true, false},
                  s, false);
    ContornoViga(sup, x1, y1, x2, yB);
  }
}

// The axis chain over the columns with the span lengths and the axis bubbles; the first axis's
// arrowhead has its tip `primera` pixels right of the axis (1 or E, as each view draws it).
void EjesViga(Superficie& sup, const MarcoFranja& m, RotulosFranja& rot, double primera) {
  const DatosFranjaT& f = DatosFranja;
  const int n = TramosViga();
  const double E = m.E, s = m.s;
  const int yB = m.y0;
  const double yT = yB - (f.HV + 0.5) * s;
  const int yD = PxV(yT - 20 * E);
  LineaCota(sup, m.XEje(1), yD, m.XEje(n + 1), yD);
  for (int j = 1; j <= n + 1; ++j) {
    const int x = m.XEje(j);
    LineaCota(sup, x, PxV(yT - 10 * E), x, PxV(yT - 30 * E));
    if (j == 1) DibujarPuntas(sup, PxV(x + primera), yD, true, false, false, false, ColorCotaDibujo);
    if (j > 1) DibujarPuntas(sup, PxV(x - E), yD, false, true, false, false, ColorCotaDibujo);
    if (j > 1 && j <= n) DibujarPuntas(sup, PxV(x + E), yD, true, false, false, false, ColorCotaDibujo);
  }
  for (int j = 1; j <= n; ++j) {
    const QString t = Dos(LuzViga(j));
    const TextoViga md = MedirTexto(sup, t, 8, m.F);
    rot.Pedir(sup, t, PxV(m.X(m.a[static_cast<size_t>(j)] + LuzViga(j) / 2) - md.w / 2.0), PxV(yD - md.h - E), 0);
  }
  for (int j = 1; j <= n + 1; ++j) {
    const QString nombre = f.Eje[static_cast<size_t>(j)].trimmed();
    if (nombre.isEmpty()) continue;
    const TextoViga md = MedirTexto(sup, f.Eje[static_cast<size_t>(j)], 10, m.F);
    const int x = m.XEje(j);
    const int yC = PxV(yB - (f.HV + 0.9) * s - md.h - 10 * E);
    CirculoLleno(sup, x, yC, md.h / 2.0 + 8 * E, kBurbujaViga);
    rot.Pedir(sup, f.Eje[static_cast<size_t>(j)], PxV(x - md.w / 2.0 + E), PxV(yC - md.h / 2.0), 0);
  }
}

// The beam's depth right of its right end; the arrowheads' tips stand `arriba` pixels under its
// top and `abajo` pixels over its bottom (1 or E, as each view draws them).
void AlturaViga(Superficie& sup, const MarcoFranja& m, RotulosFranja& rot, double arriba, double abajo) {
  const DatosFranjaT& f = DatosFranja;
  const double E = m.E;
  const int yB = m.y0, yA = m.Y(f.HV);
  const int xR = m.X(m.Lt), xd = PxV(xR + 20 * E);
  LineaCota(sup, xd, yA, xd, yB);
  LineaCota(sup, PxV(xR + 10 * E), yA, PxV(xR + 30 * E), yA);
  DibujarPuntas(sup, xd, PxV(yA + arriba), false, false, true, false, ColorCotaDibujo);
  LineaCota(sup, PxV(xR + 10 * E), yB, PxV(xR + 30 * E), yB);
  DibujarPuntas(sup, xd, PxV(yB - abajo), false, false, false, true, ColorCotaDibujo);
  const QString t = Dos(f.HV);
  const TextoViga md = MedirTexto(sup, t, 8, m.F);
  rot.Pedir(sup, t, PxV(xd + 3 * E), PxV(yB - f.HV * m.s / 2 - md.h / 2.0), 0);
}

// The name line (bold, 10 points) with its top at y1 and the view's title (9 points) at y2, at
// the beam's left end; the title goes under the name line when the rows are too close.
void TitulosViga(Superficie& sup, const MarcoFranja& m, RotulosFranja& rot, int y1, int y2, const QString& titulo) {
  const DatosFranjaT& f = DatosFranja;
  const QString nombre = f.Titulo + QStringLiteral(" ( ") + f.Nombre + QStringLiteral(" )");
  sup.FijarFontBold(true);
  const TextoViga md = MedirTexto(sup, nombre, 10, m.F);
  rot.Pedir(sup, nombre, m.X(0), y1, 0);
  sup.FijarFontBold(false);
  sup.FijarFontUnderline(false);
  MedirTexto(sup, titulo, 9, m.F);
  rot.Pedir(sup, titulo, m.X(0), std::max(y2, y1 + md.h + 1), 0);
}

}  // namespace

void DibujarGeometriaVigaApoyo(Superficie& sup) {
  const DatosFranjaT& f = DatosFranja;
  MarcoFranja m;
  RotulosFranja rot;
  if (!MarcoViga(sup, m)) return;
  const double E = m.E, s = m.s, Lb = m.Lt;
  const int yB = m.y0;
  ElevacionViga(sup, m, false);
  // Overall length under the beam.
  const int xL = m.X(0), xR = m.X(Lb), yL = PxV(yB + 20 * E);
  Cota(sup, false, yL, xL, xR, PxV(yB + 10 * E), PxV(yB + 30 * E));
  {
    const QString t = Dos(Lb);
    const TextoViga md = MedirTexto(sup, t, 8, m.F);
    rot.Pedir(sup, t, PxV(m.x0 - md.w / 2.0), yL + 1, 0);
  }
  EjesViga(sup, m, rot, 1);
  AlturaViga(sup, m, rot, 1, m.E);
  // Cross-section at four times the elevation's scale, centred under the beam.
  const double k = 4 * s;
  const int yS = PxV(yB + 110 * E);
  const double xa = m.x0 - f.BV / 2 * k, xb = m.x0 + f.BV / 2 * k, yb = yS + f.HV * k;
  DibujarCuerpo(sup, {xa, double(yS), xb, yb, double(m.x0), yS + f.HV * k / 2, f.BV, f.HV, true, true, true, true}, k, false);
  ContornoViga(sup, m.x0 - (f.BV / 2 - 0.05) * k, yS + 0.05 * k, m.x0 + (f.BV / 2 - 0.05) * k, yS + (f.HV - 0.05) * k);
  {
    const int y = PxV(yb + 20 * E);
    LineaCota(sup, PxV(xa), y, PxV(xb), y);
    LineaCota(sup, PxV(xa), PxV(yb + 10 * E), PxV(xa), PxV(yb + 30 * E));
    LineaCota(sup, PxV(xb), PxV(yb + 10 * E), PxV(xb), PxV(yb + 30 * E));
    DibujarPuntas(sup, PxV(xa) + 1, y, true, false, false, false, ColorCotaDibujo);
    DibujarPuntas(sup, PxV(xb) - 1, y, false, true, false, false, ColorCotaDibujo);
    const QString t = Dos(f.BV);
    const TextoViga md = MedirTexto(sup, t, 8, m.F);
    rot.Pedir(sup, t, PxV(m.x0 - md.w / 2.0), PxV(y + E), 0);
  }
  {
    const int x = PxV(xb + 20 * E);
    LineaCota(sup, x, yS, x, PxV(yb));
    LineaCota(sup, PxV(xb + 10 * E), yS, PxV(xb + 30 * E), yS);
    LineaCota(sup, PxV(xb + 10 * E), PxV(yb), PxV(xb + 30 * E), PxV(yb));
    DibujarPuntas(sup, x, yS + 1, false, false, true, false, ColorCotaDibujo);
    DibujarPuntas(sup, x, PxV(yb) - 1, false, false, false, true, ColorCotaDibujo);
    const QString t = Dos(f.HV);
    const TextoViga md = MedirTexto(sup, t, 8, m.F);
    rot.Pedir(sup, t, PxV(x + 3 * E), PxV(PxV(yS + f.HV * k / 2) - md.h / 2.0), 0);
  }
  // Title between the elevation and the section: the lines end 30 and 15 symbol units above it.
  sup.FijarFontBold(true);
  const QString nombre = f.Titulo + QStringLiteral(" ( ") + f.Nombre + QStringLiteral(" )");
  const TextoViga mn = MedirTexto(sup, nombre, 10, m.F);
  sup.FijarFontBold(false);
  const QString sub = QStringLiteral("GEOMETRÍA DE LA VIGA DE FUNDACIÓN");
  const TextoViga ms = MedirTexto(sup, sub, 9, m.F);
  const int y1 = PxV(yS - 30 * E) - mn.h;
  TitulosViga(sup, m, rot, y1, PxV(yS - 15 * E) - ms.h, sub);
  rot.Colocar(sup);
}

void DibujarDiagramasVigaApoyo(Superficie& sup) {
  namespace FE = FuerzasEmpotramiento;
  const DatosFranjaT& f = DatosFranja;
  MarcoFranja m;
  RotulosFranja rot;
  if (!VigaLista()) {
    MarcoViga(sup, m);
    return;
  }
  const int n = TramosViga();
  // The ordinate scales from the section forces every 5 cm of each span, its far end left out.
  double vMax = 0, mMax = 0;
  for (int i = 1; i <= n; ++i) {
    const int N = RedondearEntero(20.0 * LuzViga(i));
    for (int k = 0; k < N; ++k) {
      const FE::SolicitacionSeccion sx = FE::SolicitacionesSeccionViga(i, LuzViga(i), k * 0.05);
      vMax = std::max(vMax, std::fabs(sx.V));
      mMax = std::max(mMax, std::fabs(sx.M));
    }
  }
  if (!MarcoViga(sup, m)) return;
  const double E = m.E, s = m.s, Lb = m.Lt;
  const int yB = m.y0;
  const double kV = vMax != 0 ? 40.0 / vMax * FactorZoom : 0.0;
  const double kM = mMax != 0 ? 40.0 / mMax * FactorZoom : 0.0;
  ElevacionViga(sup, m, false);
  EjesViga(sup, m, rot, m.E);
  AlturaViga(sup, m, rot, 1, 1);
  // Loads stacked down from the underside: uniform, trapezoid, triangle.
  int o = 0;
  for (int i = 1; i <= n; ++i) {
    const CargaViga& c = DatosFranja.CargasViga[static_cast<size_t>(i)];
    const double p = m.a[static_cast<size_t>(i)], lt = LuzViga(i);
    const int xa = m.X(p), xb = m.X(p + lt), xm = m.X(p + lt / 2);
    o = 0;
    auto valor = [&](double w, double yc) {
      const QString t = Tres(w) + QStringLiteral(" tf/m");
      const TextoViga md = MedirTexto(sup, t, 8, m.F);
      rot.Pedir(sup, t, PxV(xm - md.w / 2.0), PxV(yc - md.h / 2.0), 0);
    };
    if (c.W1 > 0) {
      const QPoint q[4] = {{xa, PxV(yB + 2 * E)}, {xa, PxV(yB + 20 * E)}, {xb, PxV(yB + 20 * E)}, {xb, PxV(yB + 2 * E)}};
      PoligonoObstaculo(sup, q, 4, kUniformeViga, ColorContornoDibujo);
      valor(c.W1, yB + 10 * E);
      DibujarPuntas(sup, xa, PxV(yB + 2 * E) + 1, false, false, true, false, ColorContornoDibujo);
      DibujarPuntas(sup, xb, PxV(yB + 2 * E) + 1, false, false, true, false, ColorContornoDibujo);
      o = PxV(20 * E);
    }
    if (c.W3 > 0) {
      const QPoint q[4] = {{xa, PxV(yB + 2 * E + o)},
                           {m.X(p + c.La), PxV(yB + 20 * E + o)},
                           {m.X(p + lt - c.La), PxV(yB + 20 * E + o)},
                           {xb, PxV(yB + 2 * E + o)}};
      PoligonoObstaculo(sup, q, 4, kTrapecioViga, ColorContornoDibujo);
      valor(c.W3, yB + o + 10 * E);
      o = PxV(20 * E + o);
    }
    if (c.W2 > 0) {
      const QPoint q[3] = {{xa, PxV(yB + 2 * E + o)}, {xm, PxV(yB + 30 * E + o)}, {xb, PxV(yB + 2 * E + o)}};
      PoligonoObstaculo(sup, q, 3, kTrianguloViga, ColorContornoDibujo);
      valor(c.W2, yB + o + 15 * E);
    }
  }
  // The last span's stacking places the diagrams.
  const int yV = PxV(yB + o + 110 * E);
  const int yM = PxV(yB + o + 110 * E + vMax * kV + mMax * kM + 40 * E);
  LineaObstaculo(sup, m.XEje(1), yV, m.XEje(n + 1), yV, 1, 0, kAzulViga);
  LineaObstaculo(sup, m.XEje(1), yM, m.XEje(n + 1), yM, 1, 0, kRojoViga);
  // Strips of a quarter of a metre, 4 x LT of them (halves to even): the last may end a little
  // short of the right axis or beyond it.
  auto tiras = [](int i) { return std::max(0, RedondearEntero(4.0 * LuzViga(i))); };
  const int fondo = PxV(yM + mMax * kM + 20 * E);
  for (int i = 1; i <= n; ++i) {
    const MiembroFranja& t = MiembroViga(i);
    const double p = m.a[static_cast<size_t>(i)];
    double va = t.VuI, ma = t.MuI;
    for (int k = 1; k <= tiras(i); ++k) {
      const double xa = (k - 1) * 0.25, xb = k * 0.25;
      const FE::SolicitacionSeccion sx = FE::SolicitacionesSeccionViga(i, LuzViga(i), xb);
      const int c1 = m.X(p + xa), c2 = m.X(p + xb);
      const QPoint corte[4] = {{c1, yV}, {c2, yV}, {c2, PxV(yV + sx.V * kV)}, {c1, PxV(yV + va * kV)}};
      PoligonoLleno(sup, corte, 4, kCorteViga, kAzulViga);
      sup.RegistrarObstaculo(QLineF(corte[2], corte[3]), 1);
      const QPoint momento[4] = {{c1, yM}, {c2, yM}, {c2, PxV(yM - sx.M * kM)}, {c1, PxV(yM - ma * kM)}};
      PoligonoLleno(sup, momento, 4, kMomentoViga, kRojoViga);
      sup.RegistrarObstaculo(QLineF(momento[2], momento[3]), 1);
      va = sx.V;
      ma = sx.M;
    }
    // Axis line through both diagrams: 25 pixels under the beam whatever the zoom.
    LineaObstaculo(sup, m.XEje(i), yB + 25, m.XEje(i), fondo, 1, 3, ColorContornoDibujo);
    if (i == n) LineaObstaculo(sup, m.XEje(n + 1), PxV(yB + 25 * E), m.XEje(n + 1), fondo, 1, 3, ColorContornoDibujo);
  }
  for (int i = 1; i <= n; ++i) {
    const MiembroFranja& t = MiembroViga(i);
    const double p = m.a[static_cast<size_t>(i)];
    // End shears upright as the curve ends, I left of its axis and J right of it: below the line
    // when positive, above it when negative.
    for (const auto& [v, fin] : {std::pair{t.VuI, false}, std::pair{CortanteFinalTramo(t), true}}) {
      if (!(RedondearPar(std::fabs(v), 4) > 0)) continue;
      const QString tx = Tres(f.FS * v);
      const TextoViga md = MedirTexto(sup, tx, 8, m.F);
      const double x = fin ? m.X(p + LuzViga(i)) + 2 * E : m.X(p) - 4 * E - md.h;
      rot.Pedir(sup, tx, PxV(x), PxV(v > 0 ? yV + md.w + 2 * E : yV - 2 * E), 90);
    }
    if (RedondearPar(std::fabs(t.MuI), 4) > 0) {
      const QString tx = Tres(f.FS * t.MuI);
      MedirTexto(sup, tx, 8, m.F);
      rot.Pedir(sup, tx, PxV(m.X(p) + 2 * E), PxV(yM - t.MuI * kM + 2 * E), 0);
    }
    const double x = RedondearPar(t.LMax, 2);
    if (x > 0 && x < LuzViga(i)) {
      const int xq = m.X(p + t.LMax);
      LineaObstaculo(sup, xq, PxV(yB + o + 120 * E), xq, PxV(yM - t.MMax * kM), 1, 2, ColorContornoDibujo);
      const QString tx = Tres(f.FS * t.MMax);
      MedirTexto(sup, tx, 8, m.F);
      rot.Pedir(sup, tx, PxV(xq + 2 * E), PxV(yM - t.MMax * kM - 3 * E), 90);
    }
  }
  const double xc = m.x0 - (Lb / 2 + 0.1) * s;
  for (const auto& [texto, fila] : {std::pair{QStringLiteral("VU (tf)"), yV}, std::pair{QStringLiteral("Mu (tf·m)"), yM}}) {
    const TextoViga md = MedirTexto(sup, texto, 8, m.F);
    rot.Pedir(sup, texto, PxV(xc - md.w), PxV(fila - md.h / 2.0), 0);
  }
  {
    // The end shears print with their sign; positive hangs below the row, as on the rigid strip.
    const QString signo = RotuloSignoCortantesFranja();
    const TextoViga md = MedirTexto(sup, signo, 8, m.F);
    rot.Pedir(sup, signo, PxV(xc - md.w), PxV(yV + md.h / 2.0 + 2), 0);
  }
  // Stations upright: the distance to the nearer end of the span. One label per axis; a station
  // between is left out where its label would touch a neighbour's. They are the size of the other
  // labels: smaller, the report's picture, as wide as a page, would print them under 8 points.
  const int yS = PxV(yM + 90 * E);
  struct EstacionViga {
    QString texto;
    int x;
    bool eje;
  };
  std::vector<EstacionViga> estaciones;
  for (int i = 1; i <= n; ++i) {
    const double p = m.a[static_cast<size_t>(i)], lt = LuzViga(i);
    estaciones.push_back({Dos(0), m.X(p), true});
    for (int k = 1; k <= tiras(i); ++k) {
      const double x = k * 0.25;
      estaciones.push_back({Dos(x <= lt / 2 ? x : lt - x), m.X(p + x), i == n && k == tiras(i)});
    }
  }
  const int alto = MedirTexto(sup, QStringLiteral("0.00"), 8, m.F).h;
  const int separacion = alto + 2;
  int anterior = INT_MIN / 2;
  for (size_t k = 0; k < estaciones.size(); ++k) {
    const EstacionViga& est = estaciones[k];
    int siguiente = INT_MAX / 2;
    for (size_t j = k + 1; j < estaciones.size(); ++j)
      if (estaciones[j].eje) {
        siguiente = estaciones[j].x;
        break;
      }
    if (est.x - anterior < separacion || (!est.eje && siguiente - est.x < separacion)) continue;
    MedirTexto(sup, est.texto, 8, m.F);
    rot.Pedir(sup, est.texto, PxV(est.x - alto / 2.0), yS, 90);
    anterior = est.x;
  }
  {
    const QString t = QStringLiteral("Prog. (m)");
    const TextoViga md = MedirTexto(sup, t, 8, m.F);
    rot.Pedir(sup, t, PxV(xc - md.w), yS - md.h, 0);
  }
  TitulosViga(sup, m, rot, PxV(yM + mMax * kM + 70 * E), PxV(yM + mMax * kM + 90 * E),
              QStringLiteral("Diagrama de Cortes (VU) Y Momentos (MU) (Mayorados)").toUpper());
  rot.Colocar(sup);
}

void DibujarRefuerzoVigaApoyo(Superficie& sup, const DatosGeneralesDisenoT& generales) {
  const DatosFranjaT& f = DatosFranja;
  MarcoFranja m;
  RotulosFranja rot;
  if (!MarcoViga(sup, m)) return;
  const int n = TramosViga();
  const double E = m.E, s = m.s, L = m.Lt, HV = f.HV;
  const double c = generales.D8;
  const double asMin = generales.FY > 0 ? 14.0 / generales.FY * f.BV * (HV - c) * 10000 : 0.0;
  const int yB = m.y0;
  auto X = [&m](double p) { return m.X(p); };
  auto Y = [&m](double h) { return m.Y(h); };
  ElevacionViga(sup, m, true);
  // Longitudinal bars with their hooks.
  LineaObstaculo(sup, X(c), Y(HV - c), X(L - c), Y(HV - c), 1, 0, kNegroViga);
  LineaObstaculo(sup, X(c), Y(HV - c), X(c), Y(HV / 2 - c), 1, 0, kNegroViga);
  LineaObstaculo(sup, X(L - c), Y(HV - c), X(L - c), Y(HV / 2 - c), 1, 0, kNegroViga);
  LineaObstaculo(sup, X(c), Y(c), X(L - c), Y(c), 1, 0, kNegroViga);
  LineaObstaculo(sup, X(c), Y(c), X(c), Y(HV / 2 + c), 1, 0, kNegroViga);
  LineaObstaculo(sup, X(L - c), Y(c), X(L - c), Y(HV / 2 + c), 1, 0, kNegroViga);
  // Column starter bars with their foot hooks and seven ties up to the stub's top.
  for (int j = 1; j <= n + 1; ++j) {
    const ColumnaFranja& col = ColumnaViga(j);
    if (!col.Opcion) continue;
    const double A = m.a[static_cast<size_t>(j)], a = col.AX;
    double izq = A - a / 2 + 0.05, ganchoIzq = A - a / 2 - 0.2, der = A + a / 2 - 0.05, ganchoDer = A + a / 2 + 0.2;
    if (j == 1) {
      izq = c;
      ganchoIzq = c + 0.2;
      der = a - 0.05;
      ganchoDer = a + 0.2;
    } else if (j == n + 1) {
      izq = L - a + 0.05;
      ganchoIzq = L - a - 0.2;
      der = L - c;
      ganchoDer = L - c - 0.2;
    }
    const double pie = c + 0.05;
    for (const auto& [x, g] : {std::pair{izq, ganchoIzq}, std::pair{der, ganchoDer}}) {
      LineaObstaculo(sup, X(x), Y(pie), X(x), Y(HV + 0.6), 1, 0, kNegroViga);
      LineaObstaculo(sup, X(x), Y(pie), X(g), Y(pie), 1, 0, kNegroViga);
    }
    for (int k = 0; k <= 6; ++k) {
      const double h = c + 0.1 + k * (HV + 0.4 - c) / 6;
      LineaObstaculo(sup, X(izq), Y(h), X(der), Y(h), 1, 0, ColorContornoDibujo);
    }
  }
  // Stirrups spread evenly over each clear span; the label keeps the design spacing.
  for (int i = 1; i <= n; ++i) {
    const MiembroFranja& t = MiembroViga(i);
    const ColumnaFranja& cI = ColumnaViga(i);
    const ColumnaFranja& cJ = ColumnaViga(i + 1);
    const double A = m.a[static_cast<size_t>(i)], lt = LuzViga(i);
    const double sp0 = t.SeparacionEstribos / 100.0, libre = lt - (cI.AX + cJ.AX) / 2;
    // A clear span shorter than half the spacing, or column faces that overlap, get no stirrups.
    const int k = sp0 > 0 && libre > 0 ? RedondearEntero(libre / sp0) : 0;
    if (k > 0) {
      const double sp = libre / k;
      for (int j = 0; j <= k; ++j) {
        double p = A + cI.AX / 2 + j * sp;
        if (j == 0 && !cI.Opcion) p = A + c + 0.05;
        if (j == k && !cJ.Opcion) p = A + cI.AX / 2 + k * sp - c - 0.05;
        LineaObstaculo(sup, X(p), Y(HV - c), X(p), Y(c), 1, 0, kNegroViga);
      }
    }
    const QString texto = (t.Estribo12 ? QStringLiteral("E 1/2@") : QStringLiteral("E 3/8@")) +
                          Formato(t.SeparacionEstribos, QStringLiteral("0")) + QStringLiteral(" ") +
                          Formato(t.RamasEstribos, QStringLiteral("0")) + QStringLiteral("R");
    const TextoViga md = MedirTexto(sup, texto, 8, m.F);
    int x = PxV(X(A + lt / 2) - md.w / 2.0);
    if (i == 1 && !ColumnaViga(1).Opcion) x = X(A + lt - ColumnaViga(2).AX / 2) - md.w - 2;
    if (i == n && !cJ.Opcion) x = X(L - LuzViga(n) + ColumnaViga(n).AX / 2) + 3;
    rot.Pedir(sup, texto, x, Y(HV) - md.h - 1, 0);
  }
  EjesViga(sup, m, rot, 1);
  AlturaViga(sup, m, rot, m.E, m.E);
  // Axis lines down through the bar diagrams; the steel boxes stand over them.
  for (int j = 1; j <= n + 1; ++j) LineaAPI(sup, m.XEje(j), yB, m.XEje(j), PxV(yB + 250 * E), 1, 3, kNegroViga);
  const int ancho = std::max(1, PxV(2 * E));
  const double ys1 = yB + 90 * E, ys2 = ys1 + 100 * E;
  const int y1 = PxV(ys1), y2 = PxV(ys2);
  LineaObstaculo(sup, X(c), y1, X(L - c), y1, ancho, 0, kNegroViga);
  for (double p : {c, L - c}) LineaObstaculo(sup, X(p), y1, X(p), PxV(ys1 + HV / 2 * s), ancho, 0, kNegroViga);
  LineaObstaculo(sup, X(0), PxV(ys1 + 50 * E), X(L), PxV(ys1 + 50 * E), 1, 2, kNegroViga);
  LineaObstaculo(sup, X(c), y2, X(L - c), y2, ancho, 0, kNegroViga);
  for (double p : {c, L - c}) LineaObstaculo(sup, X(p), y2, X(p), PxV(ys2 - HV / 2 * s), ancho, 0, kNegroViga);
  for (double p : {c, L - c}) LineaObstaculo(sup, X(p), y2, X(p), PxV(ys2 - 0.2 * s), ancho, 0, kNegroViga);
  auto acero = [](double v) { return Dos(v) + QStringLiteral(" cm2"); };
  std::vector<CajaFranja> cajas;
  for (int i = 1; i <= n; ++i) {
    const double v = MiembroViga(i).AsT;
    cajas.push_back({acero(v < asMin ? asMin : v), X(m.a[static_cast<size_t>(i)] + LuzViga(i) / 2), PxV(ys1 - 20 * E), 8,
                     kBurbujaViga});
  }
  for (int j = 1; j <= n + 1; ++j) {
    if (!ColumnaViga(j).Opcion) continue;
    // At an interior column the larger of the two spans' end steel: a column moment can make
    // them differ, and the box must not show less steel than either side needs.
    const double v = j == 1 ? MiembroViga(1).AsI
                     : j == n + 1 ? MiembroViga(n).AsJ
                                  : std::max(MiembroViga(j - 1).AsJ, MiembroViga(j).AsI);
    cajas.push_back({acero(v > asMin ? v : asMin), m.XEje(j), PxV(ys2 + 20 * E), 8, kBurbujaViga});
  }
  for (int i = 1; i <= n; ++i) {
    const MiembroFranja& t = MiembroViga(i);
    if (!ColumnaViga(i).Opcion || !ColumnaViga(i + 1).Opcion || !(t.AsCT > asMin)) continue;
    cajas.push_back({acero(t.AsCT), X(m.a[static_cast<size_t>(i)] + LuzViga(i) / 2), PxV(ys2 + 20 * E), 8, kCompresionViga});
  }
  ColocarCajasFranja(sup, m, cajas);
  TitulosViga(sup, m, rot, PxV(ys2 + 80 * E), PxV(ys2 + 100 * E),
              QStringLiteral("REFUERZO METÁLICO EN LA VIGA  (As Mínimo = ") + Dos(asMin) + QStringLiteral(" cm2)"));
  rot.Colocar(sup);
}

void DibujarVistaVigaApoyo(Superficie& superficie, int vista, const DatosGeneralesDisenoT& generales) {
  switch (vista) {
    case 0: DibujarGeometriaVigaApoyo(superficie); break;
    case 1: DibujarDiagramasVigaApoyo(superficie); break;
    case 2: DibujarRefuerzoVigaApoyo(superficie, generales); break;
    default: break;
  }
}

}  // namespace cimbra
