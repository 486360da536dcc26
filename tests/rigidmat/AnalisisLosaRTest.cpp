#include <gtest/gtest.h>

#include <QMap>
#include <cmath>

#include "core/engine/BusquedaPeralte.h"
#include "rigidmat/engine/AnalisisLosaR.h"
#include "rigidmat/engine/HojaLosaR.h"

using namespace cimbra;

namespace {

DatosGeneralesDisenoT Generales() {
  DatosGeneralesDisenoT g;
  g.Qadm = 2;
  g.FC = 250;
  g.D8 = 0.05;
  return g;
}

DatosLosaRT Losa(std::vector<PuntoLosaR> contorno, double h = 0.6) {
  DatosLosaRT l;
  l.VerticesP = std::move(contorno);
  l.H = h;
  return l;
}

ColumnaLosaR Columna(double x, double y, double p, double mx = 0, double my = 0, double a = 0.4) {
  ColumnaLosaR c;
  c.x = x;
  c.Y = y;
  c.P = p;
  c.MX = mx;
  c.MY = my;
  c.AX = c.AY = a;
  return c;
}

const std::vector<PuntoLosaR> kRectangulo{{0, 0}, {10, 0}, {10, 8}, {0, 8}};
// An L: 10 × 8 less its upper right 6 × 4 quarter, with no axis of symmetry.
const std::vector<PuntoLosaR> kEle{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 8}, {0, 8}};

DatosLosaRT Analizada(DatosLosaRT l) {
  QString error;
  EXPECT_TRUE(AnalizarLosaR(l, Generales(), &error)) << error.toStdString();
  return l;
}

// Stress at a point of the user's coordinates.
double Esfuerzo(const DatosLosaRT& l, double x, double y) { return EsfuerzoLosaR(l, x - l.XCentro, y - l.YCentro); }

}  // namespace

TEST(AnalisisLosaR, RectanguloGeometria) {
  const DatosLosaRT l = Analizada(Losa(kRectangulo));
  EXPECT_DOUBLE_EQ(l.XCentro, 5);
  EXPECT_DOUBLE_EQ(l.YCentro, 4);
  EXPECT_DOUBLE_EQ(l.DimensionX, 10);
  EXPECT_DOUBLE_EQ(l.DimensionY, 8);
  EXPECT_NEAR(l.Area, 80, 1e-9);
  EXPECT_NEAR(l.XCG, 0, 1e-12);
  EXPECT_NEAR(l.YCG, 0, 1e-12);
  EXPECT_NEAR(l.IXX, 10 * 512 / 12.0, 1e-9);
  EXPECT_NEAR(l.IYY, 8 * 1000 / 12.0, 1e-9);
  EXPECT_NEAR(l.IXY, 0, 1e-9);
  // No columns: no resultant and no stress anywhere.
  EXPECT_EQ(l.R, 0);
  for (double s : l.EsfuerzoVertices) EXPECT_EQ(s, 0);
}

// The rectangle with one column at its centre: P/A ± M·c/I at the corners.
TEST(AnalisisLosaR, RectanguloIgualaPSobreAMasMomento) {
  struct Caso {
    const char* que;
    ColumnaLosaR columna;
    double xr, yr, en00, en100;
  } casos[] = {
      {"centred load", Columna(5, 4, 100), 0, 0, 1.25, 1.25},
      {"a negative load counts as positive", Columna(5, 4, -100), 0, 0, 1.25, 1.25},
      {"MY moves the resultant toward +X", Columna(5, 4, 100, 0, 50), 0.5, 0, 0.875, 1.625},
      {"MX moves the resultant toward -Y", Columna(5, 4, 100, 40, 0), 0, -0.4, 1.625, 1.625},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    DatosLosaRT l = Losa(kRectangulo);
    l.Columnas = {c.columna};
    l = Analizada(l);
    EXPECT_NEAR(l.R, 100, 1e-12);
    EXPECT_NEAR(l.XR, c.xr, 1e-12);
    EXPECT_NEAR(l.YR, c.yr, 1e-12);
    EXPECT_NEAR(l.EsfuerzoVertices[0], c.en00, 1e-12);
    EXPECT_NEAR(l.EsfuerzoVertices[1], c.en100, 1e-12);
    // P/A ± M·c/I with c the half sides.
    const double pa = 100 / 80.0, mx = 100 * c.xr * 5 / l.IYY, my = 100 * c.yr * 4 / l.IXX;
    EXPECT_NEAR(Esfuerzo(l, 10, 8), pa + mx + my, 1e-12);
    EXPECT_NEAR(Esfuerzo(l, 0, 8), pa - mx + my, 1e-12);
  }
}

// A clockwise outline or hole gives the same mat as a counter-clockwise one: a hole is always
// subtracted, whichever way its vertices run.
TEST(AnalisisLosaR, SentidoDeLosVerticesNoCambiaLaLosa) {
  const std::vector<PuntoLosaR> antihorario{{4, 3}, {6, 3}, {6, 5}, {4, 5}};
  const std::vector<PuntoLosaR> horario{{4, 3}, {4, 5}, {6, 5}, {6, 3}};
  const std::vector<PuntoLosaR> contornoHorario{{0, 0}, {0, 8}, {10, 8}, {10, 0}};
  struct Caso {
    const char* que;
    std::vector<PuntoLosaR> contorno, hueco;
  } casos[] = {{"both counter-clockwise", kRectangulo, antihorario},
               {"clockwise hole", kRectangulo, horario},
               {"clockwise outline", contornoHorario, antihorario},
               {"both clockwise", contornoHorario, horario}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    DatosLosaRT l = Losa(c.contorno);
    l.VerticesN = {c.hueco};
    l.Columnas = {Columna(2, 2, 50, 10, -5)};
    l = Analizada(l);
    EXPECT_NEAR(l.Area, 76, 1e-9);
    EXPECT_NEAR(l.XCG, 0, 1e-12);
    EXPECT_NEAR(l.YCG, 0, 1e-12);
    EXPECT_NEAR(l.IXX, 10 * 512 / 12.0 - 2 * 8 / 12.0, 1e-9);
    EXPECT_NEAR(l.IYY, 8 * 1000 / 12.0 - 2 * 8 / 12.0, 1e-9);
    EXPECT_GT(Esfuerzo(l, 0, 0), 0);
  }
}

// On the L the stresses must balance the loads: Σσ·dA = R and the first moments of σ about the
// centroid equal the resultant's. Summed over 5 cm cells, exact for a linear stress.
TEST(AnalisisLosaR, LosaEnLEquilibraLasCargas) {
  DatosLosaRT l = Losa(kEle);
  l.Columnas = {Columna(1, 1, 80), Columna(9, 2, 60, 5, -8), Columna(2, 7, 45, -3, 12), Columna(2, 3, 30)};
  l = Analizada(l);
  EXPECT_NEAR(l.Area, 56, 1e-9);
  EXPECT_GT(std::fabs(l.IXY), 10.0);  // no symmetry axis: the product of inertia matters
  const double paso = 0.05;
  double suma = 0, sx = 0, sy = 0, sxSinIxy = 0;
  for (int i = 0; i < 200; ++i)
    for (int j = 0; j < 160; ++j) {
      const double x = (i + 0.5) * paso, y = (j + 0.5) * paso;
      if (x > 4 && y > 4) continue;
      const double u = x - l.XCentro - l.XCG, v = y - l.YCentro - l.YCG;
      const double s = Esfuerzo(l, x, y) * paso * paso;
      suma += s;
      sx += s * u;
      sy += s * v;
      // The stress without the product of inertia misses the moment by far more than the cells do.
      sxSinIxy += (l.R / l.Area + l.MXR * u / l.IYY + l.MYR * v / l.IXX) * paso * paso * u;
    }
  // Midpoint cells are exact for σ and leave h²/12 of the second moments in the first moments.
  EXPECT_NEAR(suma, l.R, 1e-9 * l.R);
  EXPECT_NEAR(sx, l.R * l.EX, 1e-4 * l.R);
  EXPECT_NEAR(sy, l.R * l.EY, 1e-4 * l.R);
  EXPECT_GT(std::fabs(sxSinIxy - l.R * l.EX), 0.02 * l.R);
  // Moments of the loads about the resultant's point balance those of the soil.
  double mxCargas = 0, myCargas = 0;
  for (const auto& c : l.Columnas) {
    mxCargas += std::fabs(c.P) * (c.x - l.XCentro - l.XCG) + c.MY;
    myCargas += std::fabs(c.P) * (c.Y - l.YCentro - l.YCG) - c.MX;
  }
  EXPECT_NEAR(sx, mxCargas, 1e-4 * l.R);
  EXPECT_NEAR(sy, myCargas, 1e-4 * l.R);
}

TEST(AnalisisLosaR, PropiedadesDeLaEleConProductoDeInercia) {
  const auto p = PropiedadesPoligono({0, 10, 10, 4, 4, 0}, {0, 0, 4, 4, 8, 8});
  // Two rectangles: 10 × 4 (centroid 5, 2) and 4 × 4 above it (centroid 2, 6).
  EXPECT_NEAR(p.Area, 56, 1e-12);
  const double xg = (40 * 5 + 16 * 2) / 56.0, yg = (40 * 2 + 16 * 6) / 56.0;
  EXPECT_NEAR(p.XCG, xg, 1e-12);
  EXPECT_NEAR(p.YCG, yg, 1e-12);
  EXPECT_NEAR(p.IXY, 40 * (5 - xg) * (2 - yg) + 16 * (2 - xg) * (6 - yg), 1e-9);
  EXPECT_NEAR(p.IXX, 10 * 64 / 12.0 + 40 * (2 - yg) * (2 - yg) + 4 * 64 / 12.0 + 16 * (6 - yg) * (6 - yg), 1e-9);
}

TEST(AnalisisLosaR, PesoPropioYResistenciaAPunzonado) {
  DatosLosaRT l = Losa(kRectangulo);
  l.Columnas = {Columna(5, 4, 100)};
  l.PPL = true;
  EXPECT_NEAR(Analizada(l).EsfPP, 1.5, 1e-12);
  l.PPL = false;
  const DatosLosaRT a = Analizada(l);
  EXPECT_EQ(a.EsfPP, 0);
  EXPECT_NEAR(a.Columnas[0].VC, 1.06 * std::sqrt(250.0) * 10, 1e-9);
}

// Punching of an inner column: the whole critical section at d/2 from the faces.
TEST(AnalisisLosaR, PunzonadoColumnaInterior) {
  // 1000 tf on 80 m² gives 12.5 tf/m² at the column.
  DatosLosaRT l = Losa(kRectangulo);
  l.Columnas = {Columna(5, 4, 1000)};
  l = Analizada(l);
  const auto& c = l.Columnas[0];
  const double d = 0.55, b0 = 3.8, pu = 1550, v = pu - 1.55 * 12.5 * 0.95 * 0.95;
  EXPECT_NEAR(c.B0, b0, 1e-9);
  EXPECT_NEAR(c.Pu, pu, 1e-9);
  EXPECT_NEAR(c.Vu, v / (b0 * 0.85 * d), 1e-9);
  EXPECT_EQ(c.Estado, QStringLiteral("Falla"));  // about 872 tf/m² against 167.6
  l.Columnas[0].P = 100;
  l = Analizada(l);
  EXPECT_NEAR(l.Columnas[0].Vu, (155 - 1.55 * 1.25 * 0.9025) / (3.8 * 0.85 * 0.55), 1e-9);
  EXPECT_EQ(l.Columnas[0].Estado, QString());
}

// Edge and corner columns keep only the sides of the critical section that lie on the slab, and
// only the soil under the slab relieves them; a negative stress is no failure.
TEST(AnalisisLosaR, PunzonadoBordeEsquinaYNegativo) {
  struct Caso {
    const char* que;
    double x, y, b0, area;
    size_t tramos;  // sides of the critical section drawn on the slab
  } casos[] = {
      {"edge column, face flush with the edge", 5, 0.2, 0.95 + 2 * 0.675, 0.95 * 0.675, 3},
      {"corner column", 0.2, 0.2, 2 * 0.675, 0.675 * 0.675, 2},
      {"column beside the hole", 3.6, 4, 0.95 + 2 * 0.875, 0.95 * 0.875, 3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    DatosLosaRT l = Losa(kRectangulo);
    l.VerticesN = {{{4, 2}, {6, 2}, {6, 6}, {4, 6}}};
    l.Columnas = {Columna(5, 4.5, 0.0), Columna(c.x, c.y, 200)};
    l.Columnas[0].x = 8;  // a second, unloaded column away from everything
    l = Analizada(l);
    const auto& k = l.Columnas[1];
    EXPECT_NEAR(k.B0, c.b0, 1e-9);
    const double s = EsfuerzoLosaR(l, c.x - l.XCentro, c.y - l.YCentro);
    // Stress taken at the column centre is not exact over an off-centre section, so allow a little.
    EXPECT_NEAR(k.Vu, (310 - 1.55 * s * c.area) / (c.b0 * 0.85 * 0.55), 0.05 * k.Vu);
    EXPECT_FALSE(std::isnan(k.Vu));
    const auto caja = SeccionCriticaLosaR(l, 1, 0.05);
    EXPECT_EQ(TramosEnLosaR(l, caja[0], caja[1], caja[2], caja[3]).size(), c.tramos);
  }
  // A lightly loaded column on a heavily loaded mat: the soil under its section pushes more than it.
  DatosLosaRT l = Losa(kRectangulo);
  l.Columnas = {Columna(5, 4, 4000), Columna(1, 1, 0.5, 0, 0, 1.5)};
  l.H = 3.0;
  l = Analizada(l);
  EXPECT_LT(l.Columnas[1].Vu, 0);
  EXPECT_EQ(l.Columnas[1].Estado, QString());
}

TEST(AnalisisLosaR, DatosMalosSeRechazanConMensaje) {
  struct Caso {
    const char* que;
    DatosLosaRT losa;
    const char* mensaje;
  };
  auto con = [](auto cambiar) {
    DatosLosaRT l = Losa(kRectangulo);
    l.Columnas = {Columna(5, 4, 100)};
    cambiar(l);
    return l;
  };
  const Caso casos[] = {
      {"two vertices", con([](DatosLosaRT& l) { l.VerticesP.resize(2); }), "al menos tres vértices"},
      {"three collinear vertices", con([](DatosLosaRT& l) { l.VerticesP = {{0, 0}, {5, 0}, {10, 0}}; }),
       "se corta a sí mismo"},
      {"bow tie", con([](DatosLosaRT& l) { l.VerticesP = {{0, 0}, {10, 8}, {10, 0}, {0, 8}}; }), "se corta a sí mismo"},
      {"hole outside", con([](DatosLosaRT& l) { l.VerticesN = {{{12, 1}, {14, 1}, {14, 3}, {12, 3}}}; }),
       "El área negativa 1 no está dentro de la losa."},
      {"hole across the edge", con([](DatosLosaRT& l) { l.VerticesN = {{{9, 1}, {11, 1}, {11, 3}, {9, 3}}}; }),
       "no está dentro de la losa"},
      {"crossed hole", con([](DatosLosaRT& l) { l.VerticesN = {{{1, 1}, {3, 3}, {3, 1}, {1, 3}}}; }),
       "El área negativa 1 se corta a sí misma."},
      {"overlapping holes",
       con([](DatosLosaRT& l) { l.VerticesN = {{{1, 1}, {3, 1}, {3, 3}, {1, 3}}, {{2, 2}, {4, 2}, {4, 4}, {2, 4}}}; }),
       "Las áreas negativas 1 y 2 se superponen."},
      {"column in the hole", con([](DatosLosaRT& l) { l.VerticesN = {{{4, 3}, {6, 3}, {6, 5}, {4, 5}}}; }),
       "La columna 1 no está sobre la losa."},
      {"column off the mat", con([](DatosLosaRT& l) { l.Columnas[0].x = 11; }), "La columna 1 no está sobre la losa."},
      {"not a number", con([](DatosLosaRT& l) { l.Columnas[0].P = std::nan(""); }), "valores no válidos"},
      // A column without sides was designed.
      {"a column of side 0", con([](DatosLosaRT& l) { l.Columnas[0].AX = 0; }),
       "¡Revise las dimensiones de la columna 1 AX y AY!"},
      {"slab no thicker than its cover", con([](DatosLosaRT& l) { l.H = 0.05; }), "mayor que el recubrimiento"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    DatosLosaRT l = c.losa;
    l.Area = 123;  // a previous analysis stays as it was
    QString error;
    EXPECT_FALSE(AnalizarLosaR(l, Generales(), &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.mensaje))) << error.toStdString();
    EXPECT_EQ(l.Area, 123);
    EXPECT_FALSE(l.Analizada);
  }
  // A hole sharing an edge with the outline is a notch, still inside the mat.
  DatosLosaRT l = con([](DatosLosaRT& m) { m.VerticesN = {{{8, 0}, {10, 0}, {10, 2}, {8, 2}}}; });
  EXPECT_NEAR(Analizada(l).Area, 76, 1e-9);
}

TEST(AnalisisLosaR, UnRecubrimientoSinAlturaUtilSeRechaza) {
  // Refused like the general-data dialog refuses it, whatever the slab's thickness; the covers below
  // 0.30 still analyse a slab thicker than them.
  const auto analizar = [](double d8, QString& error) {
    DatosLosaRT l = Losa(kRectangulo, 1.0);
    l.Columnas = {Columna(5, 4, 100)};
    DatosGeneralesDisenoT g = Generales();
    g.D8 = d8;
    const bool analizada = AnalizarLosaR(l, g, &error);
    EXPECT_EQ(analizada, l.Analizada);
    return analizada;
  };
  for (double d8 : {0.30, 0.35, 1e308, std::nan(""), -0.05}) {
    QString error;
    EXPECT_FALSE(analizar(d8, error)) << d8;
    EXPECT_EQ(error.toStdString(), RevisarRecubrimiento(d8).toStdString()) << d8;
  }
  for (double d8 : {0.0, 0.10, 0.295}) {
    QString error;
    EXPECT_TRUE(analizar(d8, error)) << d8 << ": " << error.toStdString();
  }
}

TEST(HojaLosaR, LineasYEstilos) {
  DatosLosaRT l = Losa(kRectangulo);
  l.Nombre = QStringLiteral("LR-1");
  l.Titulo = QStringLiteral("LOSA");
  l.VerticesN = {{{4, 3}, {6, 3}, {6, 5}, {4, 5}}};
  l.Columnas = {Columna(2, 2, 100, 1, 2)};
  l.Adicionales = {{1, 1}};
  l.PPL = false;
  l = Analizada(l);
  const auto lineas = LineasHojaLosaR(l, Generales(), QString());
  EXPECT_EQ(lineas[0].texto, QStringLiteral("LOSA: LR-1"));
  EXPECT_EQ(lineas[2].texto, QStringLiteral(" DATOS GENERALES"));
  EXPECT_EQ(lineas[2].estilo, EstiloLineaLosaR::TituloDatos);
  EXPECT_EQ(lineas[8].texto, QStringLiteral(" Para Qadm. No Tomar Peso Propio Losa"));
  EXPECT_EQ(lineas[13].texto, QStringLiteral(" Vértice1 = (0.00, 0.00)"));
  // The columns heading: row 16 + V + H + N (1-based) with 4 vertices and one hole of 4.
  EXPECT_EQ(lineas[16 + 4 + 1 + 4 - 1].texto, QStringLiteral(" Datos Generales de las Columnas:"));
  EXPECT_EQ(lineas.back().texto, QStringLiteral(" ") + TextoEcuacionLosaR);
  EXPECT_EQ(lineas.back().estilo, EstiloLineaLosaR::Ecuacion);
  EXPECT_EQ(lineas[lineas.size() - 2].texto, QStringLiteral(" Ecuación General de Esfuerzos:"));
  EXPECT_EQ(lineas[lineas.size() - 3].texto.left(6), QStringLiteral(" MY = "));
  // A name taken from the list while the record's is empty.
  l.Nombre.clear();
  EXPECT_EQ(LineasHojaLosaR(l, Generales(), QStringLiteral("NUEVA"))[0].texto, QStringLiteral("LOSA: NUEVA"));
}

// A user who checks a vertex with the printed equation and the printed values gets the stress the
// program draws and reports, also on an outline without an axis of symmetry.
TEST(HojaLosaR, LaEcuacionImpresaDaLosEsfuerzosDeLaLosa) {
  struct Caso {
    const char* nombre;
    std::vector<PuntoLosaR> contorno;
    size_t lineasEcuacion;
  };
  for (const Caso& c : {Caso{"a rectangle keeps the one-line equation", kRectangulo, 1},
                        Caso{"an L brings in its product of inertia", kEle, 3}}) {
    SCOPED_TRACE(c.nombre);
    DatosLosaRT l = Losa(c.contorno);
    l.Columnas = {Columna(2, 2, 100, 12, -30), Columna(8, 2, 80, -5, 20), Columna(2, 6, 60, 8, 4)};
    l = Analizada(l);
    const auto lineas = LineasHojaLosaR(l, Generales(), QString());
    QMap<QString, double> v;
    for (const auto& linea : lineas) {
      const QString t = linea.texto.trimmed();
      for (const char* clave : {"Area", "XCG", "YCG", "IXX", "IYY", "IXY", "Resultante R", "MX", "MY"}) {
        const QString prefijo = QString::fromUtf8(clave) + QStringLiteral(" = ");
        // The resultant's moments come after the columns', so the last line of a name holds.
        if (t.startsWith(prefijo)) v[QString::fromUtf8(clave)] = t.mid(prefijo.size()).section(' ', 0, 0).toDouble();
      }
    }
    ASSERT_EQ(v.size(), 9);
    EXPECT_NEAR(v["MX"], l.MXR, 1e-3);
    const size_t inicio = lineas.size() - c.lineasEcuacion;
    ASSERT_EQ(lineas[inicio - 1].texto, QStringLiteral(" Ecuación General de Esfuerzos:"));
    QStringList ecuacion;
    for (size_t i = inicio; i < lineas.size(); ++i) {
      EXPECT_EQ(lineas[i].estilo, EstiloLineaLosaR::Ecuacion);
      ecuacion << lineas[i].texto.trimmed();
    }
    const double R = v["Resultante R"], A = v["Area"], IXX = v["IXX"], IYY = v["IYY"], IXY = v["IXY"], MX = v["MX"],
                 MY = v["MY"];
    double a = 0, b = 0;
    if (ecuacion == QStringList{TextoEcuacionLosaR}) {
      a = MX / IYY;
      b = MY / IXX;
    } else {
      ASSERT_EQ(ecuacion, (QStringList{"Esfuerzo = (R / Area) + A X + B Y", "A = (MX IXX - MY IXY) / (IXX IYY - IXY^2)",
                                       "B = (MY IYY - MX IXY) / (IXX IYY - IXY^2)"}));
      a = (MX * IXX - MY * IXY) / (IXX * IYY - IXY * IXY);
      b = (MY * IYY - MX * IXY) / (IXX * IYY - IXY * IXY);
    }
    for (const auto& p : c.contorno) {
      const double impreso = R / A + a * (p.x - v["XCG"]) + b * (p.Y - v["YCG"]);
      EXPECT_NEAR(impreso, Esfuerzo(l, p.x, p.Y), 0.01) << "vertex (" << p.x << ", " << p.Y << ")";
    }
  }
}
