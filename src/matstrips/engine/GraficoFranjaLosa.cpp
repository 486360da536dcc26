#include "matstrips/engine/GraficoFranjaLosa.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "matstrips/engine/DatosFranjaLosa.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/PiezasDibujo.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/GraficoFranjas.h"

namespace cimbra {

namespace {

constexpr uint32_t kBandaCarga = RGB(248, 199, 199);
constexpr uint32_t kBarra = RGB(0, 0, 255);

int Px(double v) { return RedondearPixel(v); }

// Columns of a mat strip: a stub 0.4 m wide on every supported axis.
constexpr double kAnchoColumna = 0.4;

int Tramos() { return std::max<int>(DatosFranjaLosa.NT, 0); }

// The strip read and calculated: every array its views read is there.
bool FranjaLosaLista() {
  const DatosFranjaLosaT& f = DatosFranjaLosa;
  const size_t n = static_cast<size_t>(Tramos());
  return n >= 1 && f.Tramos.size() > n && f.Apoyos.size() > n + 1 && DatosFranja.Miembros.size() > n && f.H > 0.0;
}

std::vector<double> Luces() {
  std::vector<double> l(static_cast<size_t>(Tramos()) + 1, 0.0);
  for (size_t i = 1; i < l.size(); ++i) l[i] = DatosFranjaLosa.Tramos[i].LT;
  return l;
}

std::vector<QString> Ejes() {
  std::vector<QString> e(static_cast<size_t>(Tramos()) + 2);
  for (size_t j = 1; j < e.size(); ++j) e[j] = DatosFranjaLosa.Apoyos[j].Eje;
  return e;
}

std::vector<ColumnaDibujo> Columnas() {
  std::vector<ColumnaDibujo> c(static_cast<size_t>(Tramos()) + 2);
  for (size_t j = 1; j < c.size(); ++j) {
    c[j].presente = DatosFranjaLosa.Apoyos[j].Apoyo;
    c[j].AX = kAnchoColumna;
    c[j].AY = kAnchoColumna;
  }
  return c;
}

struct Texto {
  int w, h;
};
Texto Medir(Superficie& sup, const MarcoFranja& m, double puntos, const QString& t) {
  sup.FijarFontSize(8);
  sup.FijarFontSize(puntos * m.F);
  return {sup.TextWidth(t), sup.TextHeight(t)};
}

// The frame, the slab with its column stubs, the span chain, the axis marks and the thickness
// that every view opens with. False when there is nothing to draw.
bool Alzado(Superficie& sup, MarcoFranja& m, double unidadesAbajo) {
  const DatosFranjaLosaT& f = DatosFranjaLosa;
  if (!FranjaLosaLista()) {
    sup.Cls();
    if (ModoExportacion == 0) DibujarCuadricula(sup, EspaciadoCuadriculaFranjas);
    return false;
  }
  AjusteFranja a;
  a.kx = 0.8;
  a.c = 1.5;
  a.ky = 0.7;
  a.altura = 2.0 * f.B + f.H + 3.0;
  a.metrosArriba = f.H + 0.5;
  a.unidadesArriba = 90;
  a.unidadesAbajo = unidadesAbajo;
  if (!PrepararMarcoFranja(sup, Luces(), 0.0, 0.0, a, m)) return false;
  const auto columnas = Columnas();
  DibujarAlzadoFranja(sup, m, f.H, f.H, columnas, false);
  DibujarCotaTramos(sup, m, Luces(), 20);
  DibujarMarcasEje(sup, m, Ejes(), columnas, f.H + 0.5);
  sup.FijarFontBold(false);
  DibujarCotaAltura(sup, m, m.X(m.Lt + 0.3), m.X(m.Lt + 0.1), m.X(m.Lt + 0.5), m.Y(f.H), m.y0,
                    Formato(f.H, QStringLiteral("0.00")));
  return true;
}

// The service load of every span, as a band under the slab pushing up on it.
void BandasCarga(Superficie& sup, const MarcoFranja& m) {
  for (int i = 1; i <= Tramos(); ++i) {
    const TramoFranjaLosa& t = DatosFranjaLosa.Tramos[static_cast<size_t>(i)];
    const int xa = m.XEje(i), xb = m.XEje(i + 1);
    const int y1 = m.Fila(3), y2 = m.Fila(28);
    const QPoint p[4] = {{xa, y1}, {xa, y2}, {xb, y2}, {xb, y1}};
    PoligonoLleno(sup, p, 4, kBandaCarga, ColorContornoDibujo);
    for (int k = 0; k < 4; ++k) sup.RegistrarObstaculo(QLineF(p[k], p[(k + 1) % 4]), 1);
    DibujarPuntas(sup, xa, y1 + 1, false, false, true, false, ColorContornoDibujo);
    DibujarPuntas(sup, xb, y1 + 1, false, false, true, false, ColorContornoDibujo);
    const QString texto = Formato(t.W, QStringLiteral("0.000"));
    const Texto md = Medir(sup, m, 8, texto);
    RotularFranja(sup, m, texto, Px((xa + xb) / 2.0 - md.w / 2.0), Px(m.Fila(16) - md.h / 2.0), 0);
  }
}

void Terminar(Superficie& sup, const MarcoFranja& m) {
  ColocarRotulosFranja(sup, m);
  sup.FijarFontSize(8);
  sup.FijarFontBold(false);
  sup.FijarFontUnderline(false);
}

// A steel label centred at (x, y), placed with the view's other labels.
void RotuloAcero(Superficie& sup, const MarcoFranja& m, const QString& texto, int x, int y) {
  const Texto md = Medir(sup, m, 8, texto);
  RotularFranja(sup, m, texto, Px(x - md.w / 2.0), Px(y - md.h / 2.0), 0);
}

}  // namespace

void DibujarGeometriaFranjaLosa(Superficie& sup) {
  const DatosFranjaLosaT& f = DatosFranjaLosa;
  MarcoFranja m;
  if (!Alzado(sup, m, 110)) return;
  BandasCarga(sup, m);
  DibujarTituloFranja(sup, m, m.X(0), m.Fila(50), m.Fila(75), f.Titulo, f.Nombre,
                      QStringLiteral("GEOMETRÍA DE LA LOSA Y CARGAS POR ML DE SERVICIO"));
  Terminar(sup, m);
}

void DibujarDiagramasFranjaLosa(Superficie& sup) {
  const DatosFranjaLosaT& f = DatosFranjaLosa;
  MarcoFranja m;
  if (!Alzado(sup, m, 470)) return;
  BandasCarga(sup, m);
  double vMax = 0, mMax = 0;
  for (int i = 1; i <= Tramos(); ++i) {
    const MiembroFranja& t = DatosFranja.Miembros[static_cast<size_t>(i)];
    vMax = std::max({vMax, std::fabs(t.VuI), std::fabs(t.VuJ)});
    mMax = std::max({mMax, std::fabs(t.MuI), std::fabs(t.MuJ), std::fabs(t.MMax)});
  }
  const int baseCortante = m.Fila(130), baseMomento = Px(baseCortante + 140 * m.V);
  const double escalaV = vMax > 0 ? 60.0 / (f.FS * vMax) * m.V : 0.0;
  const double escalaM = mMax > 0 ? 60.0 / (f.FS * mMax) * m.V : 0.0;
  // Factored values from the service results: M(x) = MuI + VuI·x − W·x²/2, V(x) = VuI − W·x.
  const auto solicitacion = [&f](int i, double x) {
    const MiembroFranja& t = DatosFranja.Miembros[static_cast<size_t>(i)];
    const double w = f.Tramos[static_cast<size_t>(i)].W;
    return ValoresDiagrama{f.FS * (t.VuI - w * x), f.FS * (t.MuI + t.VuI * x - w * x * x / 2.0)};
  };
  DibujarDiagramasFranja(sup, m, Luces(), solicitacion, baseCortante, baseMomento, escalaV, escalaM,
                         Px(baseCortante + 250 * m.V));
  const int y1 = Px(baseCortante + 290 * m.V);
  DibujarTituloFranja(sup, m, m.X(0), y1, Px(y1 + 20 * m.V), f.Titulo, f.Nombre,
                      QStringLiteral("DIAGRAMA DE CORTES (VU) Y MOMENTOS (MU) (MAYORADOS)"));
  Terminar(sup, m);
}

void DibujarRefuerzoFranjaLosa(Superficie& sup) {
  const DatosFranjaLosaT& f = DatosFranjaLosa;
  MarcoFranja m;
  if (!Alzado(sup, m, 135)) return;
  const int n = Tramos();
  const double r = DatosGeneralesDiseno.D8;
  const double asMin = DatosFranja.Miembros[1].AsMin;
  // Top and bottom bars along the slab, the cover in from each face, hooked at the ends.
  const int xa = m.X(0.05), xb = m.X(m.Lt - 0.05);
  const int yArriba = m.Y(f.H - r), yAbajo = m.Y(r);
  const int gancho = Px(std::max(0.15 * m.s, 6.0));
  for (const auto& [y, sentido] : {std::pair{yArriba, 1}, std::pair{yAbajo, -1}}) {
    LineaAPI(sup, xa, y, xb, y, 2, 0, kBarra);
    LineaAPI(sup, xa, y, xa, y + sentido * gancho, 2, 0, kBarra);
    LineaAPI(sup, xb, y, xb, y + sentido * gancho, 2, 0, kBarra);
    sup.RegistrarObstaculo(QLineF(xa, y, xb, y), 2);
  }
  // The span moments put the top face in tension (the soil pushes up): span steel above the
  // slab between the columns, support steel and compression steel under the span chain.
  auto valor = [asMin](double as) {
    return Formato(as > asMin ? as : asMin, QStringLiteral("0.00")) + QStringLiteral(" cm2/m");
  };
  const int filaApoyos = m.Fila(55);
  const int filaTramos = Px(m.Y(f.H) - 16 * m.V);
  for (int i = 1; i <= n; ++i) {
    const MiembroFranja& t = DatosFranja.Miembros[static_cast<size_t>(i)];
    const int xm = Px((m.XEje(i) + m.XEje(i + 1)) / 2.0);
    RotuloAcero(sup, m, valor(RoundVyr(t.AsT, 2)), xm, filaTramos);
    if (f.Apoyos[static_cast<size_t>(i)].Apoyo && f.Apoyos[static_cast<size_t>(i) + 1].Apoyo && t.AsCT > asMin)
      RotuloAcero(sup, m, QStringLiteral("As' = ") + Formato(t.AsCT, QStringLiteral("0.00")) + QStringLiteral(" cm2/m"), xm,
                  filaApoyos);
  }
  for (int i = 1; i <= n + 1; ++i) {
    if (!f.Apoyos[static_cast<size_t>(i)].Apoyo) continue;
    const MiembroFranja& t = DatosFranja.Miembros[static_cast<size_t>(std::min(i, n))];
    RotuloAcero(sup, m, valor(i <= n ? t.AsI : t.AsJ), m.XEje(i), filaApoyos);
  }
  DibujarTituloFranja(sup, m, m.X(0), m.Fila(90), m.Fila(115), f.Titulo, f.Nombre,
                      QStringLiteral("REFUERZO METÁLICO EN LA LOSA  (As Mínimo = ") +
                          Formato(asMin, QStringLiteral("0.00")) + QStringLiteral(" cm2/m)"));
  Terminar(sup, m);
}

void DibujarVistaFranjaLosa(Superficie& superficie, int vista) {
  switch (vista) {
    case 0: DibujarGeometriaFranjaLosa(superficie); break;
    case 1: DibujarDiagramasFranjaLosa(superficie); break;
    case 2: DibujarRefuerzoFranjaLosa(superficie); break;
    default: break;
  }
}

}  // namespace cimbra
