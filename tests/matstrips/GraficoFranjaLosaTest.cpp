// The mat strip's views on the sample strips: every label placed clear of the others and of the
// lines, the texts an engineer reads, and nothing but the grid before a calculation.
#include <gtest/gtest.h>

#include <QDir>

#include "core/engine/Estado.h"
#include "matstrips/engine/CalculoFranjaLosa.h"
#include "matstrips/engine/DatosFranjaLosa.h"
#include "matstrips/engine/GraficoFranjaLosa.h"
#include "PuntosColor.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/DatosFranja.h"

using namespace cimbra;

namespace {

void Franja(const std::vector<double>& luces, const std::vector<double>& cargas, const std::vector<bool>& apoyos) {
  InicializarFranjaLosa();
  DatosFranjaLosaT& f = DatosFranjaLosa;
  f.Nombre = QStringLiteral("FL-1");
  f.Titulo = QStringLiteral("Franja de losa en el eje B");
  f.NT = static_cast<int16_t>(luces.size());
  f.H = 0.5;
  f.Tramos.assign(luces.size() + 1, {});
  f.Apoyos.assign(luces.size() + 2, {});
  for (size_t i = 1; i <= luces.size(); ++i) f.Tramos[i] = {luces[i - 1], cargas[i - 1]};
  for (size_t j = 1; j <= luces.size() + 1; ++j) f.Apoyos[j] = {QString::number(j), apoyos[j - 1]};
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
}

QStringList Textos(const Superficie& s) {
  QStringList t;
  for (const EtiquetaColocada& e : s.Etiquetas()) t << e.texto;
  return t;
}

class GraficoFranjaLosa : public ::testing::Test {
 protected:
  void SetUp() override { prueba::DibujoFueraDePantalla(); }
  void TearDown() override { FactorZoom = 1.0; }
};

TEST_F(GraficoFranjaLosa, VistasSinEtiquetasEncimadas) {
  struct Caso {
    const char* nombre;
    std::vector<double> luces, cargas;
    std::vector<bool> apoyos;
  };
  const Caso casos[] = {
      {"three spans", {5.0, 6.0, 4.5}, {12.0, 12.0, 10.0}, {true, true, true, true}},
      {"overhang", {5.5, 1.2}, {9.0, 9.0}, {true, true, false}},
      {"one long span", {12.0}, {3.0}, {true, true}},
  };
  for (const Caso& c : casos) {
    Franja(c.luces, c.cargas, c.apoyos);
    ASSERT_TRUE(CalcularFranjaLosa().Correcto);
    for (const QSize tam : {QSize(1000, 600), QSize(700, 800), QSize(1600, 900)}) {
      for (int vista = 0; vista < 3; ++vista) {
        SCOPED_TRACE(std::string(c.nombre) + " view " + std::to_string(vista) + " " + std::to_string(tam.width()));
        Superficie s(tam.width(), tam.height());
        DibujarVistaFranjaLosa(s, vista);
        EXPECT_FALSE(s.Etiquetas().empty());
        EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
        if (qEnvironmentVariableIsSet("CIMBRA_CAPTURAS_VIGAS"))
          s.Imagen().save(QDir(qEnvironmentVariable("CIMBRA_CAPTURAS_VIGAS"))
                              .filePath(QStringLiteral("%1-%2-%3.png").arg(c.nombre).arg(vista).arg(tam.width())));
      }
    }
  }
}

TEST_F(GraficoFranjaLosa, TextosDeLasVistas) {
  Franja({5.0, 6.0}, {12.0, 10.0}, {true, true, true});
  ASSERT_TRUE(CalcularFranjaLosa().Correcto);
  Superficie s(1000, 600);
  DibujarGeometriaFranjaLosa(s);
  QStringList t = Textos(s);
  for (const char* x : {"5.00", "6.00", "12.000", "10.000", "0.50", "1", "2", "3",
                        "GEOMETRÍA DE LA LOSA Y CARGAS POR ML DE SERVICIO"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(x))) << x << "\n" << t.join('|').toStdString();
  DibujarRefuerzoFranjaLosa(s);
  t = Textos(s);
  EXPECT_TRUE(t.contains(QStringLiteral("REFUERZO METÁLICO EN LA LOSA  (As Mínimo = 9.00 cm2/m)")))
      << t.join('|').toStdString();
  EXPECT_TRUE(t.filter(QStringLiteral(" cm2/m")).size() >= 5);
}

TEST_F(GraficoFranjaLosa, SinCalculoSoloLaCuadricula) {
  Franja({5.0}, {1.0}, {true, true});
  DatosFranja.Miembros.clear();
  Superficie s(600, 400);
  for (int vista = 0; vista < 3; ++vista) {
    DibujarVistaFranjaLosa(s, vista);
    EXPECT_TRUE(s.Etiquetas().empty());
  }
}

}  // namespace
