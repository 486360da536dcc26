// Covers from 0 to the largest the dialogs accept, run through every foundation design: each is
// designed with an adopted depth at or above the depth its checks require, above zero, and with
// steel that is not negative, or it is refused with a message; a cover that leaves no effective
// depth is refused by every design. Also the shared depth search and depth rounding behind them.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../walls/MurosPrueba.h"
#include "Apoyo.h"
#include "ComprobacionZapata.h"
#include "beams/engine/CalculoVigas.h"
#include "combined/ZapatasCombinadasPrueba.h"
#include "combined/engine/Combinada2Rectangulos.h"
#include "combined/engine/CombinadaCantilever.h"
#include "combined/engine/CombinadaRectangular.h"
#include "combined/engine/CombinadaTrapezoidal.h"
#include "core/engine/BusquedaPeralte.h"
#include "core/engine/Diametros.h"
#include "core/engine/Estado.h"
#include "core/engine/FormulasConcreto.h"
#include "footings/engine/GeneralDirectas.h"
#include "footings/engine/GeneralLindero.h"
#include "matstrips/engine/CalculoFranjaLosa.h"
#include "matstrips/engine/DatosFranjaLosa.h"
#include "pilecaps/engine/DisenoCabezales.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"
#include "walls/engine/DatosMuros.h"

using namespace cimbra;

namespace {

// What one design gave: designed or refused (with its message), each adopted depth with the depth
// its checks asked for, and its steel areas.
struct Salida {
  bool disenada = false;
  QString mensaje;
  std::vector<std::pair<double, double>> peraltes;  // (adopted, required), m
  std::vector<double> aceros;                       // cm² or cm²/m, none negative
  std::vector<double> acerosPositivos;              // cm² or cm²/m, each above zero
};

DatosGeneralesDisenoT Generales(double d8) {
  DatosGeneralesDisenoT g;  // Qadm 2, f'c 250, fy 4200, FactorB 1, FS 1.55
  g.D8 = d8;
  return g;
}

// `carga` scales the column loads: 1 a light footing, 4 a heavy one.
Salida Aislada(const DatosGeneralesDisenoT& g, double carga) {
  DatosZapataT z;
  z.Nombre = QStringLiteral("Z-1");
  z.P = 20 * carga;
  z.PU = 30 * carga;
  z.AX = z.AY = 0.40;
  ArmadurasZapata a;
  const ResultadoDisenoZapata r = DisenarZapata(z, g, a);
  Salida s{r.estado == EstadoDiseno::Disenada, r.mensaje, {}, {}, {}};
  s.peraltes = {{z.D, std::max({z.D1, z.D2, z.DT, 0.23})}};
  s.aceros = {z.ASXC, z.ASYC};
  s.acerosPositivos = {z.AsMin};
  return s;
}

Salida Lindero(const DatosGeneralesDisenoT& g, double carga) {
  DatosZapataT z;
  z.Nombre = QStringLiteral("ZL-1");
  z.OpcionLindero = 0;
  z.P = 15 * carga;
  z.PU = 22 * carga;
  z.AX = z.AY = 0.35;
  z.H1 = 1.6;
  z.BX1 = 1.2;
  ArmadurasZapata a;
  const ResultadoDisenoZapata r = DisenarZapataLindero(z, g, a);
  Salida s{r.estado == EstadoDiseno::Disenada, r.mensaje, {}, {}, {}};
  s.peraltes = {{z.D, std::max(z.DD1, z.DD2)}};
  s.aceros = {z.ASXT, z.ASYT};
  s.acerosPositivos = {z.ASX, z.Asy, z.AsMin};
  return s;
}

Salida Combinada(const ResultadoDisenoCombinada& r, const DatosCombinadaT& c, double requerida,
                 std::vector<double> aceros) {
  Salida s{r.estado == EstadoDiseno::Disenada, r.mensaje, {}, {}, {}};
  s.peraltes = {{c.D, requerida}};
  s.aceros = std::move(aceros);
  s.acerosPositivos = {c.AsMin, c.H};
  return s;
}

Salida Rectangular(const DatosGeneralesDisenoT& g, double carga) {
  DatosCombinadaT c = prueba::DosColumnas(4.0, 0.30, 0.30, 30 * carga, 45 * carga, 40 * carga, 60 * carga);
  const auto r = CalcularCombinada(c, g, QStringLiteral("R-1"));
  return Combinada(r, c, std::max({c.D1, c.D2, c.D3}), {c.AS1, c.AS2, c.AsT, c.As3, c.As4});
}

Salida Trapezoidal(const DatosGeneralesDisenoT& g, double carga) {
  DatosCombinadaT c = prueba::DosColumnas(4.0, 0.30, 0.30, 50 * carga, 75 * carga, 35 * carga, 52.5 * carga);
  const auto r = CalcularCombinadaTrapezoidal(c, g, QStringLiteral("T-1"));
  return Combinada(r, c, std::max(c.D1, c.D2), {c.AS1, c.AS2, c.AsT, c.As3, c.As4});
}

Salida DosRectangulos(const DatosGeneralesDisenoT& g, double carga) {
  DatosCombinadaT c = prueba::DosRectangulosEjemplo();
  c.P1 *= std::sqrt(carga);
  c.P2 *= std::sqrt(carga);
  c.PU1 *= std::sqrt(carga);
  c.PU2 *= std::sqrt(carga);
  const auto r = CalcularCombinada2Rectangulos(c, g, QStringLiteral("DR-1"));
  Salida s = Combinada(r, c, std::max({c.DV, c.DC1, c.DC2}), {c.ASTB1, c.ASXB1, c.ASVTG, c.ASYB1});
  s.acerosPositivos.push_back(c.ASMinVG);
  return s;
}

Salida Cantilever(const DatosGeneralesDisenoT& g, double carga) {
  DatosCombinadaT c = prueba::CantileverEjemplo(true);
  c.P1 *= std::sqrt(carga);
  c.P2 *= std::sqrt(carga);
  c.PU1 *= std::sqrt(carga);
  c.PU2 *= std::sqrt(carga);
  const auto r = CalcularCombinadaCantilever(c, g, QStringLiteral("V-1"));
  Salida s{r.estado == EstadoDiseno::Disenada, r.mensaje, {}, {}, {}};
  s.peraltes = {{c.DD1, c.D1}, {c.DD2, c.D2}, {c.HV - g.D8, c.HV - g.D8}};
  s.aceros = {c.AsY1, c.ASX2, c.ASMax};
  s.acerosPositivos = {c.ASMin1, c.ASMin2, c.AsMinV, c.H1, c.H2};
  return s;
}

// A strip of two 5 m spans under columns of 0.40 x 0.40; B and H given make an elastic strip.
void Franja(const DatosGeneralesDisenoT& g, double carga, double B = 0.0, double H = 0.0) {
  DatosGeneralesDiseno = g;
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  f.NT = 2;
  f.FS = 1.55;
  f.OpcionBase = B > 0.0;
  f.B = B;
  f.H = H;
  f.LT = {0.0, 5.0, 5.0};
  f.Columnas.assign(4, ColumnaFranja{});
  const double P[] = {0.0, 30 * carga, 60 * carga, 30 * carga};
  for (size_t j = 1; j <= 3; ++j) {
    f.Columnas[j].P = P[j];
    f.Columnas[j].AX = f.Columnas[j].AY = 0.40;
    f.Columnas[j].Opcion = true;
  }
  f.Balasto = 2000.0;
  f.Intervalo = 0.5;
}

Salida SalidaFranja(const ResultadoDiseno& r, double requerida) {
  const DatosFranjaT& f = DatosFranja;
  Salida s{r.Correcto, r.Mensaje, {}, {}, {}};
  s.peraltes = {{f.D, requerida}};
  for (int i = 1; i <= f.NT; ++i) {
    const MiembroFranja& m = f.Miembros[static_cast<size_t>(i)];
    s.aceros.insert(s.aceros.end(), {m.AsI, m.AsJ, m.AsT, m.AsCT});
  }
  s.acerosPositivos = {f.H};
  return s;
}

Salida FranjaRigida(const DatosGeneralesDisenoT& g, double carga) {
  Franja(g, carga);
  const ResultadoDiseno r = CalcularFranjaRigida(DatosGeneralesDiseno, 0);
  return SalidaFranja(r, std::max(DatosFranja.DD1, DatosFranja.DD2));
}

// The beam carries the span moments the strip's statics gives (51 tf·m under the light loads), a
// single layer up to the largest cover.
Salida FranjaRigidaConViga(const DatosGeneralesDisenoT& g, double carga) {
  Franja(g, carga);
  DatosFranja.OpcionViga = true;
  DatosFranja.BV = 0.40;
  DatosFranja.HV = 1.00;
  const ResultadoDiseno r = CalcularFranjaRigida1(DatosGeneralesDiseno, 0);
  Salida s = SalidaFranja(r, DatosFranja.DD1);
  s.acerosPositivos.push_back(DatosFranja.Asy);
  return s;
}

Salida FranjaElastica(const DatosGeneralesDisenoT& g, double carga) {
  Franja(g, carga, 1.5, 0.60);
  const ResultadoDiseno r = CalcularFranjaElastica(DatosGeneralesDiseno);
  return SalidaFranja(r, DatosFranja.D);
}

Salida FranjaElasticaConViga(const DatosGeneralesDisenoT& g, double carga) {
  Franja(g, carga, 1.2, 0.40);
  DatosFranja.OpcionViga = true;
  DatosFranja.BV = 0.40;
  DatosFranja.HV = 0.80;
  const ResultadoDiseno r = CalcularFranjaElastica1(DatosGeneralesDiseno);
  return SalidaFranja(r, DatosFranja.D);
}

// A beam or mat strip of the given effective depth: the steel of its spans, which the designs
// leave in DatosFranja.Miembros.
Salida SalidaTramos(const ResultadoDiseno& r, double d, int tramos) {
  Salida s{r.Correcto, r.Mensaje, {}, {}, {}};
  s.peraltes = {{d, d}};
  for (int i = 1; i <= tramos; ++i) {
    const MiembroFranja& m = DatosFranja.Miembros[static_cast<size_t>(i)];
    s.aceros.insert(s.aceros.end(), {m.AsI, m.AsCI, m.AsJ, m.AsCJ, m.AsT, m.AsCT});
    s.acerosPositivos.push_back(m.AsMin);
  }
  return s;
}

// A foundation beam 0.40 x 0.50 over two 5 m spans.
Salida Viga(const DatosGeneralesDisenoT& g, double carga) {
  DatosGeneralesDiseno = g;
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  f.NT = 2;
  f.BV = 0.40;
  f.HV = 0.50;
  f.FS = 1.55;
  f.LT = {0.0, 5.0, 5.0};
  f.CargasViga.assign(3, CargaViga{2.0 * carga, 0.0, 0.0, 0.0});
  f.Columnas.assign(4, ColumnaFranja{});
  for (size_t j = 1; j <= 3; ++j) {
    f.Columnas[j].Opcion = true;
    f.Columnas[j].AX = f.Columnas[j].AY = 0.40;
  }
  return SalidaTramos(CalcularVigas(DatosGeneralesDiseno), f.HV - g.D8, f.NT);
}

// A mat strip 0.30 thick over two 5 m spans.
Salida FranjaLosa(const DatosGeneralesDisenoT& g, double carga) {
  InicializarFranjaLosa();
  DatosFranjaLosaT& f = DatosFranjaLosa;
  f.NT = 2;
  f.H = 0.30;
  f.FS = 1.55;
  f.Tramos = {TramoFranjaLosa{}, {5.0, 1.0 * carga}, {5.0, 1.0 * carga}};
  f.Apoyos.assign(4, ApoyoFranjaLosa{QString(), true});
  DatosGeneralesDiseno = g;
  return SalidaTramos(CalcularFranjaLosa(DatosGeneralesDiseno), f.H - g.D8, f.NT);
}

struct Diseno {
  const char* nombre;
  Salida (*correr)(const DatosGeneralesDisenoT&, double);
};

const Diseno kDisenos[] = {
    {"isolated footing", &Aislada},
    {"edge footing", &Lindero},
    {"rectangular combined footing", &Rectangular},
    {"trapezoidal combined footing", &Trapezoidal},
    {"two-rectangle combined footing", &DosRectangulos},
    {"strap-beam combined footing", &Cantilever},
    {"rigid strip", &FranjaRigida},
    {"rigid strip with beam", &FranjaRigidaConViga},
    {"elastic strip", &FranjaElastica},
    {"elastic strip with beam", &FranjaElasticaConViga},
    {"foundation beam", &Viga},
    {"mat strip", &FranjaLosa},
};

class Recubrimientos : public ::testing::Test {
 protected:
  void SetUp() override {
    prueba::InstalarBarras();
    anterior_ = DatosGeneralesDiseno;
  }
  void TearDown() override { DatosGeneralesDiseno = anterior_; }

 private:
  DatosGeneralesDisenoT anterior_;
};

TEST_F(Recubrimientos, CadaDisenoAdoptaAlMenosElPeralteRequeridoConAceroNoNegativo) {
  // From no cover to the largest the dialogs accept, half centimetres and the covers of the
  // faults (0.12 and 0.20 m adopted less than required; 0.25 m gave an edge footing D < 0).
  const double recubrimientos[] = {0.0, 0.025, 0.05, 0.075, 0.10, 0.105, 0.12, 0.15, 0.175, 0.20, 0.25, 0.275, 0.29, 0.295};
  int disenos = 0, rechazos = 0;
  for (const Diseno& d : kDisenos)
    for (double carga : {1.0, 4.0})
      for (double d8 : recubrimientos) {
        const std::string caso = std::string(d.nombre) + " D8 " + std::to_string(d8) + " loads x" + std::to_string(carga);
        const Salida s = d.correr(Generales(d8), carga);
        if (!s.disenada) {
          // A heavy section reinforced in compression whose cover lies beyond the limit's neutral
          // axis (d' > c) gives negative compression steel; one whose cover lies just short of it
          // leaves that steel nearly unstressed; a cover of half the depth or more leaves no lever arm between
          // the layers: all refused, never shown as designed.
          if (!s.mensaje.contains(QStringLiteral("no alcanza la cuarta parte de su esfuerzo de fluencia")) &&
              !s.mensaje.endsWith(QStringLiteral("no deja brazo entre las dos capas de acero."))) {
            EXPECT_EQ(s.mensaje.toStdString(), MensajeDisenoNoPositivo().toStdString()) << caso;
          }
          ++rechazos;
          continue;
        }
        ++disenos;
        for (const auto& [adoptado, requerido] : s.peraltes) {
          EXPECT_GT(requerido, 0.0) << caso;
          EXPECT_GE(adoptado, requerido - 1e-9) << caso;
        }
        for (double a : s.aceros) EXPECT_GE(a, 0.0) << caso;
        for (double a : s.acerosPositivos) EXPECT_GT(a, 0.0) << caso;
      }
  EXPECT_GT(disenos, 5 * rechazos) << "the fixtures are designable: refusals are the exception";
}

TEST_F(Recubrimientos, LaZapataAisladaYLaDeLinderoNoRedondeanDelLadoInseguro) {
  // Covers, loads, plans (a given plan too small, about right, large) and pedestals over the
  // ranges the dialogs take: the adopted depth meets the checks it was designed for, unrounded;
  // a plan is never kept below the minimum; every bar text gives at least the steel per metre.
  const double recubrimientos[] = {0.0, 0.025, 0.05, 0.075, 0.10, 0.12, 0.15, 0.20, 0.25, 0.29, 0.295};
  int casos = 0;
  for (double d8 : recubrimientos)
    for (double p = 5.0; p <= 400.0; p *= 1.37)
      for (double qadm : {0.8, 2.0, 2.5, 4.0})
        for (double relacion : {0.6, 1.0, 1.7})
          for (double pedestal : {0.25, 0.40, 0.60}) {
            DatosGeneralesDisenoT g = Generales(d8);
            g.Qadm = qadm;
            DatosZapataT z;
            z.Nombre = QStringLiteral("Z-1");
            z.P = p;
            z.PU = 1.5 * p;
            z.AX = z.AY = pedestal;
            const double lado = std::sqrt(p / (10.0 * qadm));
            z.BX = std::max(pedestal, std::round(lado * std::sqrt(relacion) * 100.0) / 100.0);
            z.BY = std::max(pedestal, std::round(lado / std::sqrt(relacion) * 100.0 + 7.0) / 100.0);
            const std::string caso = "D8 " + std::to_string(d8) + " P " + std::to_string(p) + " Qadm " +
                                     std::to_string(qadm) + " plan " + std::to_string(z.BX) + " x " +
                                     std::to_string(z.BY) + " pedestal " + std::to_string(pedestal);
            ArmadurasZapata a;
            const ResultadoDisenoZapata r = DisenarZapata(z, g, a);
            if (r.estado != EstadoDiseno::Disenada) continue;  // a pedestal wider than the plan
            ++casos;
            double minimo = 0.0;
            ASSERT_TRUE(LadoCuadradoMinimo(z, g, minimo)) << caso;
            EXPECT_GE(z.BX * z.BY, minimo * minimo * (1.0 - 1e-12)) << caso;
            EXPECT_EQ(prueba::RevisarPeralteZapata(z, g), "") << caso;
            EXPECT_EQ(prueba::RevisarArmaduras(a, std::max(z.AsXD, z.AsMin), std::max(z.AsYD, z.AsMin), z.BX, z.BY), "")
                << caso;

            DatosZapataT l;
            l.Nombre = QStringLiteral("ZL-1");
            l.OpcionLindero = pedestal < 0.5 ? 0 : 1;
            l.P = p;
            l.PU = 1.5 * p;
            l.AX = l.AY = pedestal;
            l.H1 = 1.6;
            l.BX1 = std::max(pedestal, z.BX);
            ArmadurasZapata al;
            if (DisenarZapataLindero(l, g, al).estado == EstadoDiseno::Disenada) {
              EXPECT_EQ(prueba::RevisarArmaduras(al, l.ASX, l.Asy, l.BX, l.BY), "") << "edge " << caso;
            }
          }
  EXPECT_GT(casos, 2000);
}

TEST_F(Recubrimientos, UnRecubrimientoSinAlturaUtilSeRechazaEnCadaDiseno) {
  const double recubrimientos[] = {0.30, 0.35, 1e308, std::numeric_limits<double>::quiet_NaN(), -0.05,
                                   std::numeric_limits<double>::infinity()};
  for (const Diseno& d : kDisenos)
    for (double d8 : recubrimientos) {
      const std::string caso = std::string(d.nombre) + " D8 " + std::to_string(d8);
      const Salida s = d.correr(Generales(d8), 1.0);
      EXPECT_FALSE(s.disenada) << caso << " is never reported as designed";
      // A number the general-data boxes take is refused for the depth it leaves; one they do not
      // take may be refused first by the data check of the design.
      if (std::isfinite(d8) && d8 >= 0.0 && d8 < 1.0)
        EXPECT_EQ(s.mensaje.toStdString(), RevisarRecubrimiento(d8).toStdString()) << caso;
      else
        EXPECT_FALSE(s.mensaje.isEmpty()) << caso;
    }
}

TEST_F(Recubrimientos, LosCabezalesNoDependenDelRecubrimiento) {
  // The cap's depth is that of its 50° strut with 0.15 m below the bars: no cover enters.
  for (int np = 1; np <= 10; ++np) {
    DatosCabezalT c;
    c.Nombre = QStringLiteral("C1");
    c.NP = static_cast<int16_t>(np);
    c.Diam = 0.5;
    c.AX = 0.4;
    c.AY = 0.6;
    c.P = 100;
    ASSERT_EQ(CalcularCabezal(c, 4200), QString()) << np;
    EXPECT_GT(c.D, 0.0) << np;
    EXPECT_DOUBLE_EQ(c.H, c.D + 0.15) << np;
    EXPECT_GE(c.ASX, 0.0) << np;
    EXPECT_GE(c.Asy, 0.0) << np;
    EXPECT_GT(c.ASX + c.Asy, 0.0) << np;
  }
}

TEST_F(Recubrimientos, ElPeralteDeUnCabezalNuncaQuedaBajoElDeSuBiela) {
  // Pile diameters on every millimetre put the strut depth on every remainder: 0.50 m piles in a
  // type 3 cap need 1.0534 m, which the old rounding cut to 1.05.
  for (int np = 1; np <= 10; ++np)
    for (int mm = 300; mm <= 1200; ++mm)
      for (double p : {20.0, 900.0})
        for (uint8_t separacion : {0, 1}) {
          DatosCabezalT c;
          c.Nombre = QStringLiteral("C1");
          c.NP = static_cast<int16_t>(np);
          c.OpcionSeparacion = separacion;
          c.Diam = mm / 1000.0;
          c.AX = 0.3;
          c.AY = 0.3;
          c.P = p;
          c.MX = 0.1 * p;
          const std::string caso = "tipo " + std::to_string(np) + " diametro " + std::to_string(c.Diam) +
                                   " P " + std::to_string(p) + " separacion " + std::to_string(separacion);
          ASSERT_EQ(CalcularCabezal(c, 4200).toStdString(), "") << caso;
          const double requerido = PeralteBielaCabezal(np, c.E);
          ASSERT_GT(requerido, 0.0) << caso;
          EXPECT_GE(c.D, requerido - 1e-9) << caso;
          EXPECT_LT(c.D, requerido + 0.05) << caso << ": no step higher than needed";
          EXPECT_DOUBLE_EQ(c.H, c.D + 0.15) << caso;
          EXPECT_GT(c.ASX + c.Asy, 0.0) << caso;
        }
}

TEST_F(Recubrimientos, UnMuroSeDisenaConAlturaUtilYAceroPositivosORechazaElRecubrimiento) {
  // The worked wall, thickened to 0.50 so that its thickness check alone would let 0.30 and 0.35
  // through: a cover the dialog refuses is refused by the design with the dialog's message.
  for (double d8 : {0.30, 0.35, 1e308, std::numeric_limits<double>::quiet_NaN(), -0.05}) {
    prueba::GeneralesMuros();
    DatosGeneralesDiseno.D8 = d8;
    DatosMuroCantileverT m = prueba::MuroEjemplo();
    m.B = m.D = m.E = 0.5;
    ResultadosMuroT r;
    EXPECT_EQ(CalcularMuroCantilever(m, DatosGeneralesDiseno, r).Mensaje.toStdString(),
              RevisarRecubrimiento(d8).toStdString())
        << d8;
  }
  // The worked wall as drawn (stem 0.30 at the top) under every cover the dialog takes.
  for (int cm = 0; cm < 30; cm += 5) {
    prueba::GeneralesMuros();
    DatosGeneralesDiseno.D8 = cm / 100.0;
    ResultadosMuroT r;
    const ResultadoCalculoMuro c = CalcularMuroCantilever(prueba::MuroEjemplo(), DatosGeneralesDiseno, r);
    ASSERT_TRUE(c.Correcto()) << cm << " cm: " << c.Mensaje.toStdString();
    ASSERT_FALSE(r.SeccionesPantalla.empty());
    for (const auto& sp : r.SeccionesPantalla) {
      EXPECT_GE(sp.AsF, 0.0) << cm;
      EXPECT_GT(sp.AsMin, 0.0) << cm << " cm: the stem keeps an effective depth";
    }
    EXPECT_GT(r.AsMin, 0.0) << cm << " cm: the base keeps an effective depth";
    EXPECT_GE(r.AsSup, 0.0) << cm;
    EXPECT_GE(r.AsInf, 0.0) << cm;
  }
}

}  // namespace
