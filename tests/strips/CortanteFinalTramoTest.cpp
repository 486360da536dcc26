// The shear at both ends of every span, on the foundation beam, the mat strip and the rigid strip:
// the diagram prints the value its curve reaches there (positive below the line) on the curve's
// side, and the result sheet prints the same number under the same convention.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "PuntosColor.h"
#include "beams/engine/CalculoVigas.h"
#include "beams/engine/GraficoVigas.h"
#include "beams/engine/HojaVigas.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "matstrips/FranjaLosaPrueba.h"
#include "matstrips/engine/CalculoFranjaLosa.h"
#include "matstrips/engine/GraficoFranjaLosa.h"
#include "matstrips/engine/HojaFranjaLosa.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"
#include "strips/engine/FuerzasEmpotramiento.h"
#include "strips/engine/GraficoFranjas.h"
#include "strips/engine/ResultadosFranja.h"

using namespace cimbra;
namespace FE = cimbra::FuerzasEmpotramiento;

namespace {

// Fills the shared strip record as a beam under a uniform load w. Its arrays count from 1 with a
// filler at index 0, so spans {5, 6} give NT = 2, LT = {0, 5, 6} and four column places for axes 1
// to 3. `columnas` must hold one entry more than `luces`; an axis marked false stays as a place of
// zero width.
void Viga(const std::vector<double>& luces, double w, const std::vector<bool>& columnas) {
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  const size_t nt = luces.size();
  f.Nombre = QStringLiteral("VA-1");
  f.NT = static_cast<int16_t>(nt);
  f.BV = 0.4;
  f.HV = 0.8;
  // Cut back to the filler alone, so that the insert below puts the first span at index 1.
  f.LT = {0.0};
  f.LT.insert(f.LT.end(), luces.begin(), luces.end());
  f.CargasViga.assign(nt + 1, CargaViga{w, 0, 0, 0});
  f.Eje.assign(nt + 2, QString());
  f.Columnas.assign(nt + 2, ColumnaFranja{});
  for (size_t j = 1; j <= nt + 1; ++j) {
    f.Eje[j] = QString::number(j);
    f.Columnas[j].Opcion = columnas[j - 1];
    f.Columnas[j].AX = f.Columnas[j].AY = columnas[j - 1] ? 0.4 : 0.0;
  }
  // General data are global too: defaults here keep one case's settings out of the next.
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
}

// Fills the same record for a rigid strip with a column on every axis. `cargas` needs one load per
// axis, so one more than `luces`: two spans take three loads.
void FranjaRigidaDeMuestra(const std::vector<double>& luces, const std::vector<double>& cargas) {
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  ModoFranjaRigida = 0;
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  const size_t n = luces.size();
  f.Nombre = QStringLiteral("FR-1");
  f.NT = static_cast<int16_t>(n);
  f.FS = 1.55;
  // A slab strip whose width and thickness the design finds.
  f.OpcionViga = f.OpcionBase = false;
  f.B = f.H = 0.0;
  f.LT = {0.0};
  f.LT.insert(f.LT.end(), luces.begin(), luces.end());
  // The filler goes in first, so each push_back in the loop lands at index j and can be read back
  // on the next line.
  f.Eje = {QString()};
  f.Columnas.assign(n + 2, ColumnaFranja{});
  for (size_t j = 1; j <= n + 1; ++j) {
    f.Eje.push_back(QString::number(j));
    f.Columnas[j].Eje = f.Eje[j];
    f.Columnas[j].Opcion = true;
    f.Columnas[j].P = cargas[j - 1];
    f.Columnas[j].AX = f.Columnas[j].AY = 0.4;
  }
}

// Where a printed end shear stands against the shear's base line.
enum class Lado { Arriba, Abajo };

// A printed end shear as text and side together: the right number on the wrong side of the line
// counts as a mismatch. The ordering lets a multiset hold it, and the equality lets two multisets
// be compared.
struct Extremo {
  QString texto;
  Lado lado;
  bool operator<(const Extremo& o) const { return std::pair(texto, lado) < std::pair(o.texto, o.lado); }
  bool operator==(const Extremo& o) const = default;
};

class CortanteFinalTramo : public ::testing::Test {
 protected:
  void SetUp() override { prueba::DibujoFueraDePantalla(); }
  // These settings are global and outlive the test, so they go back to their plain values even
  // after a failed assertion.
  void TearDown() override {
    FactorZoom = 1.0;
    ModoExportacion = 0;
    ModoFranjaRigida = 0;
  }
};

}  // namespace

// For each strip the expected texts and sides are worked out from the curve at x = 0 and x = L.
// They are then compared with the labels placed on the drawing, and the J values with the rows of
// the result sheet.
TEST_F(CortanteFinalTramo, DiagramaYHojaImprimenElValorDeLaCurva) {
  struct Caso {
    const char* nombre;
    // Returns nothing because the ASSERT macros inside these lambdas need a void function.
    std::function<void()> calcular;
    std::function<void(Superficie&)> dibujar;
    std::function<HojaResultados()> hoja;
    // The curve's value at x of span i, factored, from the analysis's section forces.
    std::function<double(int, double)> cortante;
    std::function<double(int)> luz;
    std::function<int()> tramos;
    bool soloPositivos;  // the rigid strip writes an end shear only where its column pushes the span
    QString filaJ;
  };
  const auto tramoViga = [](int i, double x) {
    return DatosFranja.FS * FE::SolicitacionesSeccionViga(i, DatosFranja.LT[size_t(i)], x).V;
  };
  const auto tramoLosa = [](int i, double x) {
    return DatosFranjaLosa.FS * FE::SolicitacionesSeccionLosa(i, x, DatosFranjaLosa.Tramos[size_t(i)].W).V;
  };
  // The rigid strip's loads are factored already: the soil's load per metre runs from W1 to W2.
  const auto tramoRigido = [](int i, double x) {
    // The start shear less the soil load gathered up to x, the load varying linearly along the
    // span. With VuI = 25, w1 = 10, w2 = 20 and L = 4, the value at x = L is 25 − 40 − 20 = −35.
    const double L = DatosFranja.LT[size_t(i)], w1 = FE::CargaW1[size_t(i)], w2 = FE::CargaW2[size_t(i)];
    return DatosFranja.Miembros[size_t(i)].VuI - w1 * x - (w2 - w1) * x * x / (2 * L);
  };
  const auto hojaViga = [] { return HojaResultadosVigas(DatosGeneralesDiseno); };
  const auto hojaLosa = [] { return HojaResultadosFranjaLosa(DatosGeneralesDiseno); };
  const auto hojaRigida = [] {
    return HojaResultadosFranjaRigida(DatosFranja, DatosGeneralesDiseno, DatosFranja.Nombre, ModoFranjaRigida);
  };
  const auto luzFranja = [](int i) { return DatosFranja.LT[size_t(i)]; };
  const auto luzLosa = [](int i) { return DatosFranjaLosa.Tramos[size_t(i)].LT; };
  const auto tramosFranja = [] { return int(DatosFranja.NT); };
  const auto tramosLosa = [] { return int(DatosFranjaLosa.NT); };
  const auto calcularViga = [] { ASSERT_TRUE(CalcularVigas(DatosGeneralesDiseno).Correcto); };
  const auto calcularLosa = [] { ASSERT_TRUE(CalcularFranjaLosa(DatosGeneralesDiseno).Correcto); };
  const auto calcularRigida = [] {
    const ResultadoDiseno r = CalcularFranjaRigida(DatosGeneralesDiseno);
    ASSERT_TRUE(r.Correcto) << r.Mensaje.toStdString();
  };
  // The prefixes differ in their spacing before the equals sign, and rows are picked by exact
  // prefix, so the two can't be exchanged.
  const QString filaHoja = QStringLiteral(" VU(J)  = "), filaRigida = QStringLiteral(" VU(J) = ");
  // The table holds callables, not results. Cases share global strip data, so each one is
  // computed, drawn and read before the next overwrites it.
  const Caso casos[] = {
      {"beam on three columns",
       [&] { Viga({5.0, 6.0}, 6.0, {true, true, true}); calcularViga(); },
       DibujarDiagramasVigaApoyo, hojaViga, tramoViga, luzFranja, tramosFranja, false, filaHoja},
      // Without the middle column the first span's right end is pushed down by the second span.
      {"beam without its middle column",
       [&] { Viga({3.0, 4.0}, 6.0, {true, false, true}); calcularViga(); },
       DibujarDiagramasVigaApoyo, hojaViga, tramoViga, luzFranja, tramosFranja, false, filaHoja},
      {"mat strip on three supports",
       [&] { prueba::PrepararFranjaLosa({5.0, 6.0}, {12.0, 10.0}, {true, true, true}, 0.5, prueba::EjeNumerado);
             calcularLosa(); },
       DibujarDiagramasFranjaLosa, hojaLosa, tramoLosa, luzLosa, tramosLosa, false, filaHoja},
      {"mat strip without its middle support",
       [&] { prueba::PrepararFranjaLosa({3.0, 4.0}, {10.0, 10.0}, {true, false, true}, 0.5, prueba::EjeNumerado);
             calcularLosa(); },
       DibujarDiagramasFranjaLosa, hojaLosa, tramoLosa, luzLosa, tramosLosa, false, filaHoja},
      {"rigid slab strip under 60, 90 and 50 tf",
       [&] { FranjaRigidaDeMuestra({4.0, 5.0}, {60, 90, 50}); calcularRigida(); },
       DibujarDiagramasLosa, hojaRigida, tramoRigido, luzFranja, tramosFranja, true, filaRigida},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.calcular();
    // A failed ASSERT leaves only the lambda it stands in; without this check the loop would go on
    // to draw a strip that was never designed.
    if (HasFatalFailure()) return;
    const int n = c.tramos();
    std::multiset<Extremo> esperados;
    QStringList hojaEsperada;
    for (int i = 1; i <= n; ++i) {
      const double vI = c.cortante(i, 0.0), vJ = c.cortante(i, c.luz(i));
      for (const auto& [v, fin] : {std::pair{vI, false}, std::pair{vJ, true}}) {
        // A shear that rounds to zero at four decimals has no side of the line to stand on, so no
        // label is expected for it.
        if (RedondearPar(v, 4) == 0.0) continue;
        // The rigid strip's end shears where its columns push the span: below the line at I, above at J.
        if (c.soloPositivos && (fin ? v > 0.0 : v < 0.0)) continue;
        // A multiset, since two ends may print the same number on the same side and both labels
        // must be there.
        esperados.insert({Formato(v, "0.000"), v > 0.0 ? Lado::Abajo : Lado::Arriba});
      }
      // Outside the loop over the ends: the sheet has a J row for every span, even where the
      // diagram is expected to leave the value out.
      hojaEsperada << c.filaJ + Formato(vJ, "0.000") + QStringLiteral(" tf");
    }
    // Two spans have four ends at most; requiring three keeps the comparison from passing on a
    // nearly empty list.
    ASSERT_GE(esperados.size(), 3u);

    Superficie s(1000, 1000);
    c.dibujar(s);
    // The middle of the diagram's title label serves as the height of the base line; −1 remains if
    // no such label was placed, and the assertion below stops the test.
    int base = -1;
    for (const EtiquetaColocada& e : s.Etiquetas())
      if (e.texto == QStringLiteral("VU (tf)")) base = e.caja.center().y();
    ASSERT_GT(base, 0);
    std::multiset<Extremo> impresos;
    QStringList otros;
    for (const EtiquetaColocada& e : s.Etiquetas()) {
      // Keeps upright texts within 120 pixels of the base line, which leaves out labels farther up
      // or down the picture.
      if (e.angulo != 90 || std::abs(e.caja.center().y() - base) > 120) continue;
      // Matched by text alone, so a right number on the wrong side still enters `impresos` and
      // fails there with its side shown.
      const bool esperado = std::any_of(esperados.begin(), esperados.end(), [&](const Extremo& x) { return x.texto == e.texto; });
      if (!esperado) {
        otros << e.texto;
        continue;
      }
      // Pixel rows grow downwards, so a bottom smaller than `base` means above. A box that touches
      // the line is on neither side and fails.
      EXPECT_TRUE(e.caja.bottom() < base || e.caja.top() > base) << e.texto.toStdString() << " across the line";
      impresos.insert({e.texto, e.caja.bottom() < base ? Lado::Arriba : Lado::Abajo});
    }
    QStringList leidos, pedidos;
    for (const Extremo& x : impresos) leidos << x.texto + (x.lado == Lado::Arriba ? " above" : " below");
    for (const Extremo& x : esperados) pedidos << x.texto + (x.lado == Lado::Arriba ? " above" : " below");
    EXPECT_EQ(impresos, esperados) << "printed: " << leidos.join(", ").toStdString()
                                   << "\nexpected: " << pedidos.join(", ").toStdString()
                                   << "\nother upright texts by the line: " << otros.join(", ").toStdString();

    const HojaResultados h = c.hoja();
    QStringList filasJ;
    bool convenio = false;
    for (const FilaResultado& f : h.filas) {
      if (f.texto.startsWith(c.filaJ)) filasJ << f.texto;
      convenio = convenio || f.texto.contains(QStringLiteral("Cortante positivo hacia abajo"));
    }
    // Joining the rows checks their number, span order and full text at once, unit included.
    EXPECT_EQ(filasJ.join('|').toStdString(), hojaEsperada.join('|').toStdString());
    EXPECT_TRUE(convenio) << "the sheet says which way its shears are positive";
  }
}
