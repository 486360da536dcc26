// The foundation beam's views: every label placed clear of the others and of the lines on a
// table of beams and surfaces, the texts an engineer reads, nothing before a design.
#include <gtest/gtest.h>

#include <QDir>

#include "PuntosColor.h"
#include "beams/engine/CalculoVigas.h"
#include "beams/engine/GraficoVigas.h"
#include "core/engine/Estado.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/DatosFranja.h"

using namespace cimbra;

namespace {

void Viga(const std::vector<double>& luces, const std::vector<CargaViga>& cargas, const std::vector<bool>& columnas) {
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  const size_t nt = luces.size();
  f.Nombre = QStringLiteral("VA-1");
  f.Titulo = QStringLiteral("Viga de apoyo en el eje B");
  f.NT = static_cast<int16_t>(nt);
  f.BV = 0.4;
  f.HV = 0.8;
  f.LT.assign(nt + 1, 0.0);
  f.CargasViga.assign(nt + 1, CargaViga{});
  f.Eje.assign(nt + 2, QString());
  f.Columnas.assign(nt + 2, ColumnaFranja{});
  for (size_t i = 1; i <= nt; ++i) {
    f.LT[i] = luces[i - 1];
    f.CargasViga[i] = cargas[i - 1];
  }
  for (size_t j = 1; j <= nt + 1; ++j) {
    f.Eje[j] = QString::number(j);
    f.Columnas[j].Opcion = columnas[j - 1];
    f.Columnas[j].AX = f.Columnas[j].AY = columnas[j - 1] ? 0.4 : 0.0;
  }
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
}

QStringList TextosViga(const Superficie& s) {
  QStringList t;
  for (const EtiquetaColocada& e : s.Etiquetas()) t << e.texto;
  return t;
}

class GraficoVigas : public ::testing::Test {
 protected:
  void SetUp() override { prueba::DibujoFueraDePantalla(); }
  void TearDown() override { FactorZoom = 1.0; }
};

TEST_F(GraficoVigas, VistasSinEtiquetasEncimadas) {
  struct Caso {
    const char* nombre;
    std::vector<double> luces;
    std::vector<CargaViga> cargas;
    std::vector<bool> columnas;
  };
  const Caso casos[] = {
      {"three spans", {5.0, 6.0, 4.5}, {{6, 4, 0, 0}, {6, 5, 0, 0}, {6, 3, 0, 0}}, {true, true, true, true}},
      {"cantilever first", {1.5, 6.0}, {{5, 0, 0, 0}, {0, 0, 8, 1.5}}, {false, true, true}},
      {"one span", {7.0}, {{20, 0, 0, 0}}, {true, true}},
  };
  for (const Caso& c : casos) {
    Viga(c.luces, c.cargas, c.columnas);
    ASSERT_TRUE(CalcularVigas().Correcto);
    for (const QSize tam : {QSize(1000, 600), QSize(700, 800), QSize(1600, 900)}) {
      for (int vista = 0; vista < 3; ++vista) {
        SCOPED_TRACE(std::string(c.nombre) + " view " + std::to_string(vista) + " " + std::to_string(tam.width()));
        Superficie s(tam.width(), tam.height());
        DibujarVistaVigaApoyo(s, vista);
        EXPECT_FALSE(s.Etiquetas().empty());
        EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
        if (qEnvironmentVariableIsSet("CIMBRA_CAPTURAS_VIGAS"))
          s.Imagen().save(QDir(qEnvironmentVariable("CIMBRA_CAPTURAS_VIGAS"))
                              .filePath(QStringLiteral("viga-%1-%2-%3.png").arg(c.nombre).arg(vista).arg(tam.width())));
      }
    }
  }
}

TEST_F(GraficoVigas, TextosDeLasVistas) {
  Viga({4.0}, {CargaViga{}}, {true, true});
  ASSERT_TRUE(CalcularVigas().Correcto);
  Superficie s(1000, 600);
  DibujarGeometriaVigaApoyo(s);
  QStringList t = TextosViga(s);
  for (const char* x : {"4.00", "4.40", "0.40", "0.80", "GEOMETRÍA DE LA VIGA DE FUNDACIÓN"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(x))) << x << "\n" << t.join('|').toStdString();
  // No load: every steel shows the minimum 14/4200 · 0.40 · 0.75 = 10 cm², stirrups at 30 cm.
  DibujarRefuerzoVigaApoyo(s);
  t = TextosViga(s);
  EXPECT_TRUE(t.contains(QStringLiteral("REFUERZO METÁLICO EN LA VIGA  (As Mínimo = 10.00 cm2)"))) << t.join('|').toStdString();
  EXPECT_EQ(t.count(QStringLiteral("10.00 cm2")), 3);
  EXPECT_TRUE(t.contains(QStringLiteral("E 3/8@30 2R"))) << t.join(QLatin1Char('|')).toStdString();
}

TEST_F(GraficoVigas, SinDisenoSoloLaCuadricula) {
  Viga({5.0}, {CargaViga{}}, {true, true});
  DatosFranja.Miembros.clear();
  Superficie s(600, 400);
  for (int vista = 0; vista < 3; ++vista) {
    DibujarVistaVigaApoyo(s, vista);
    EXPECT_TRUE(s.Etiquetas().empty());
  }
}

}  // namespace
