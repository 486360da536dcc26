#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "platform/drawing/Superficie.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"
#include "strips/engine/ResultadosFranja.h"

using namespace cimbra;

namespace {

// Two spans A-B-C, columns on A and C only, designed with given dimensions.
void FranjaHoja(bool viga) {
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  f.NT = 2;
  f.Titulo = QStringLiteral("Eje 3");
  f.OpcionViga = viga;
  f.OpcionBase = true;
  f.B = 1.2;
  f.H = 0.5;
  f.D = 0.45;
  f.LT = {0.0, 4.0, 5.0};
  f.Eje = {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
  f.Columnas.assign(4, ColumnaFranja{});
  for (size_t j : {1u, 3u}) {
    f.Columnas[j].Opcion = true;
    f.Columnas[j].P = 120.0;
    f.Columnas[j].AX = 0.4;
    f.Columnas[j].AY = 0.4;
  }
  f.Columnas[2].P = 30.0;
}

// A mat strip of two 5 m spans on three columns, 2 m wide, its effective depth given as 0.45 m:
// less than its shear needs.
void FranjaCortaParaElCorte() {
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  InicializarDatosFranja();
  DatosFranjaT& f = DatosFranja;
  f.NT = 2;
  f.FS = 1.55;
  f.OpcionBase = true;
  f.B = 2.0;
  f.H = 0.5;
  f.D = 0.45;
  f.Qu1 = 1.2;
  f.Qu2 = 0.9;
  f.LT = {0.0, 5.0, 5.0};
  f.Eje = {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
  f.Columnas.assign(4, ColumnaFranja{});
  for (size_t j = 1; j <= 3; ++j) {
    f.Columnas[j].Opcion = true;
    f.Columnas[j].AX = f.Columnas[j].AY = 0.4;
  }
}

QStringList Textos(const HojaResultados& h) {
  QStringList r;
  for (const FilaResultado& fila : h.filas) r << fila.texto;
  return r;
}

}  // namespace

TEST(ResultadosFranja, HojaDeFranjaDeLosa) {
  FranjaHoja(false);
  ASSERT_TRUE(CalcularFranjaRigida(DatosGeneralesDiseno, 0).Correcto);
  const HojaResultados h = HojaResultadosFranjaRigida(DatosFranja, DatosGeneralesDiseno, QStringLiteral("F-1"), 0);
  const QStringList t = Textos(h);
  EXPECT_EQ(t.value(0), QStringLiteral("TIPO: F-1"));
  EXPECT_EQ(t.value(1), QStringLiteral("Eje 3"));
  EXPECT_EQ(h.filas[2].estilo, EstiloFila::Seccion);
  // Every line after the title begins with one blank, the section titles too.
  QStringList secciones;
  for (const FilaResultado& fila : h.filas)
    if (fila.estilo == EstiloFila::Seccion) secciones << fila.texto;
  EXPECT_EQ(secciones, (QStringList{QStringLiteral(" DATOS GENERALES"), QStringLiteral(" RESULTADOS DEL ANÁLISIS"),
                                    QStringLiteral(" REFUERZO EN LA BASE")}));
  EXPECT_TRUE(t.contains(QStringLiteral(" Fijar Dimensiones")));
  EXPECT_FALSE(t.contains(QStringLiteral(" Columna del Eje(B)"))) << "no column on B";
  EXPECT_TRUE(t.contains(QStringLiteral(" Columna del Eje(A)")));
  EXPECT_TRUE(t.contains(QStringLiteral(" Tramo A - B = 4.00 m")));
  EXPECT_TRUE(t.contains(QStringLiteral(" Tramo1 (A) - (B)")));
  EXPECT_TRUE(t.contains(QStringLiteral(" P = 120.000 tf")));
  EXPECT_FALSE(t.contains(QStringLiteral(" Qadmisible  = 2.00 kgf/cm2"))) << "given dimensions";
  // The pressure warning stands in red and centred: a check told by its text's colour.
  const int aviso = t.indexOf(QStringLiteral(" Qact1 > Qadmisible "));
  ASSERT_GE(aviso, 0) << "270 tf on 1.2 × 9.4 m exceeds 2 kgf/cm²";
  EXPECT_EQ(h.filas[static_cast<size_t>(aviso)].estilo, EstiloFila::VerificacionTexto);
  EXPECT_EQ(h.filas[static_cast<size_t>(aviso)].fondo, RGB(255, 0, 0));
  EXPECT_TRUE(t.contains(QStringLiteral(" EJE (C) ")));
  EXPECT_FALSE(t.contains(QStringLiteral(" EJE (B) ")));
  // End moments keep the analysis's sign, as the diagram draws them, and the sheet says which way
  // is positive.
  const int mu = t.indexOf(QStringLiteral(" MU(J) = ") + Formato(DatosFranja.Miembros[1].MuJ, QStringLiteral("0.000")) +
                           QStringLiteral(" tf-m"));
  EXPECT_GE(mu, 0) << "end moments with the analysis's sign";
  EXPECT_TRUE(t.contains(QStringLiteral(" ") + TextoSignoMomentosFranja()));
  EXPECT_EQ(t.last(), QStringLiteral(" Refuerzo ASMín/2 = ") +
                          Formato(DatosFranja.Columnas[1].AsMin / 2.0, QStringLiteral("0.00")) + QStringLiteral(" cm2/m"));
  // The steel laid in each span, never below the slab's minimum, and that minimum: the values the
  // report and the drawing state.
  const DatosFranjaT& f = DatosFranja;
  const double minimo = 0.002 * f.D * 10000.0;
  auto cm2m = [](double v) { return Formato(v, QStringLiteral("0.00")) + QStringLiteral(" cm2/m"); };
  for (size_t k = 1; k <= 2; ++k) {
    const MiembroFranja& m = f.Miembros[k];
    EXPECT_DOUBLE_EQ(m.AsMin, minimo) << "span " << k;
    EXPECT_TRUE(t.contains(QStringLiteral(" ASMín = ") + cm2m(minimo)));
    for (const auto& [rotulo, area] : {std::pair{" AS(I)(-) = ", m.AsI}, std::pair{" AS(J)(-) = ", m.AsJ}})
      EXPECT_TRUE(t.contains(QLatin1String(rotulo) + cm2m(std::max(area / f.B, minimo)))) << rotulo << " span " << k;
  }
  EXPECT_FALSE(t.contains(QStringLiteral(" ASMín = 0.00 cm2/m")));
  EXPECT_FALSE(t.filter(QStringLiteral("AS(")).contains(QStringLiteral(" AS(I)(-) = 0.00 cm2/m")));
}

// Every span's top steel is stated, also where the span's largest moment stands at its start (a
// short span after a long one, from the axis without column): the sheet once left it out there.
TEST(ResultadosFranja, ElAceroSuperiorDeCadaTramoSeDice) {
  FranjaHoja(false);
  DatosFranjaT& f = DatosFranja;
  f.OpcionBase = false;
  f.B = f.H = f.D = 0.0;
  f.LT = {0.0, 6.0, 2.0};
  f.Columnas[1].P = f.Columnas[3].P = 100.0;
  f.Columnas[2].P = 50.0;
  ASSERT_TRUE(CalcularFranjaRigida(DatosGeneralesDiseno, 0).Correcto);
  ASSERT_EQ(f.Miembros[2].LMax, 0.0) << "the case is meant to have span 2's largest moment at I";
  ASSERT_GT(f.Miembros[2].AsT, 0.0);
  const QStringList t = Textos(HojaResultadosFranjaRigida(f, DatosGeneralesDiseno, QStringLiteral("F-1"), 0));
  const double minimo = 0.002 * f.D * 10000.0;
  for (size_t k = 1; k <= 2; ++k)
    EXPECT_TRUE(t.contains(QStringLiteral(" Tramo AST (+) = ") +
                           Formato(std::max(f.Miembros[k].AsT / f.B, minimo), QStringLiteral("0.00")) + QStringLiteral(" cm2/m")))
        << "span " << k;
  EXPECT_TRUE(t.contains(QStringLiteral(" Tramo MMAX = ") + Formato(f.Miembros[2].MMax, QStringLiteral("0.000")) +
                         QStringLiteral(" tf-m")));
}

TEST(ResultadosFranja, HojaDeFranjaConVigaYDeLosaRigida) {
  FranjaHoja(true);
  // A beam deep enough for the 9 m between its loaded columns.
  DatosFranja.BV = 0.5;
  DatosFranja.HV = 1.6;
  ASSERT_TRUE(CalcularFranjaRigida1(DatosGeneralesDiseno, 0).Correcto);
  for (size_t k = 1; k <= 2; ++k) EXPECT_TRUE(DatosFranja.Miembros[k].FallaFlexion.isEmpty()) << "span " << k;
  DatosFranja.Miembros[1].SeparacionEstribos = 15.2;
  DatosFranja.Miembros[1].RamasEstribos = 2;
  DatosFranja.Miembros[1].Estribo12 = false;
  HojaResultados h = HojaResultadosFranjaRigida(DatosFranja, DatosGeneralesDiseno, QStringLiteral("F-2"), 0);
  QStringList t = Textos(h);
  EXPECT_EQ(t.value(0), QStringLiteral("F-2"));
  EXPECT_TRUE(t.contains(QStringLiteral(" Estribos = E 3/8@15 2R")));
  EXPECT_FALSE(t.contains(QStringLiteral(" Por Punzonado D = 0.00 m")));
  EXPECT_TRUE(t.last().startsWith(QStringLiteral(" ASY = ")));
  EXPECT_TRUE(t.contains(QStringLiteral(" REFUERZO EN VIGA Y LOSA")));
  // The beam's bars in cm², as its drawing and report give them, not divided by the base width.
  const MiembroFranja& m = DatosFranja.Miembros[1];
  EXPECT_TRUE(t.contains(QStringLiteral(" AS(I)(-) = ") + Formato(std::max(m.AsI, m.AsMinV), QStringLiteral("0.00")) +
                         QStringLiteral(" cm2")))
      << "never below the beam's minimum";
  EXPECT_TRUE(t.contains(QStringLiteral(" ASMín = ") + Formato(m.AsMinV, QStringLiteral("0.00")) + QStringLiteral(" cm2")));
  EXPECT_TRUE(t.filter(QStringLiteral("cm2/m")).filter(QStringLiteral("AS(")).isEmpty());

  // A strip of a rigid mat shows no column loads.
  h = HojaResultadosFranjaRigida(DatosFranja, DatosGeneralesDiseno, QStringLiteral("F-2"), 1);
  t = Textos(h);
  EXPECT_FALSE(t.contains(QStringLiteral(" P = 120.000 tf")));
  EXPECT_TRUE(t.contains(QStringLiteral(" AX = 0.40 m")));
}

// The sample's FL-1, cut from a rigid mat: spans of 5 m on three 0.40 m columns, B 2.00 and
// H 0.50 given, edge pressures 1.20 and 0.90 kgf/cm². Its 0.45 m depth is less than shear along
// the strip needs at the inner column: each section is checked at that depth, the failing ones
// are marked and stand in red on the sheet with the strip's required depth.
TEST(ResultadosFranja, HojaMarcaEnRojoElCorteQueFalla) {
  FranjaCortaParaElCorte();
  DatosFranjaT& f = DatosFranja;
  ASSERT_TRUE(CalcularFranjaRigida(DatosGeneralesDiseno, 1).Correcto);
  EXPECT_DOUBLE_EQ(f.D, 0.45);
  EXPECT_NEAR(f.DD1, 0.57, 1e-9) << "the depth shear needs, as the sheet printed it beside D = 0.45";
  EXPECT_GT(f.DD1, f.D);

  const HojaResultados h = HojaResultadosFranjaRigida(f, DatosGeneralesDiseno, QStringLiteral("FL-1"), 1);
  QStringList rojas;
  for (const FilaResultado& fila : h.filas)
    if (fila.estilo == EstiloFila::Aviso) rojas << fila.texto;
  EXPECT_TRUE(rojas.contains(QStringLiteral(" Por Corte D = 0.57 m")));
  EXPECT_TRUE(rojas.contains(QStringLiteral(" Por Corte D > Altura Util Asumida D: Falla ")));
  // Each section at a column face is checked at the strip's own depth: the stress there, not at
  // the depth the search reached, and "Falla" where it reaches vc.
  int fallas = 0;
  for (size_t i = 1; i <= 2; ++i) {
    const MiembroFranja& m = f.Miembros[i];
    for (const auto& [vu, eje] : {std::pair{m.Vu1, f.Eje[i]}, std::pair{m.Vu2, f.Eje[i + 1]}}) {
      const QString t = QStringLiteral(" Corte en el Eje(%1): vu = %2 > vc = %3 tf/m2 Falla")
                            .arg(eje, Formato(vu, QStringLiteral("0.00")), Formato(m.VC, QStringLiteral("0.00")));
      EXPECT_EQ(rojas.contains(t), vu >= m.VC) << t.toStdString();
      if (vu >= m.VC) {
        ++fallas;
        EXPECT_EQ(m.Mensaje, QStringLiteral("Falla")) << "span " << i;
      }
    }
  }
  EXPECT_GE(fallas, 2) << "both faces of the inner column";
  EXPECT_TRUE(f.Miembros[1].Vu2 >= f.Miembros[1].VC && f.Miembros[2].Vu1 >= f.Miembros[2].VC);

  // Its columns carry what the spans bring to them: the shear each span has at the axis, and at
  // the end axes the soil past them. Together they hold up the whole soil load; each punches the
  // slab at its depth, a failure marked on the sheet.
  const double vuelo = 0.2;
  const double borde1 = 1.55 * 12.0 * 2.0, borde2 = 1.55 * 9.0 * 2.0;  // tf/m at the edges
  const double largo = f.L;
  auto w = [&](double x) { return borde1 + (borde2 - borde1) * x / largo; };
  EXPECT_NEAR(f.Columnas[1].PU, f.Miembros[1].VuI + (w(0) + w(vuelo)) / 2.0 * vuelo, 1e-9);
  EXPECT_NEAR(f.Columnas[2].PU, f.Miembros[1].VuJ + f.Miembros[2].VuI, 1e-9);
  EXPECT_NEAR(f.Columnas[3].PU, f.Miembros[2].VuJ + (w(largo - vuelo) + w(largo)) / 2.0 * vuelo, 1e-9);
  EXPECT_NEAR(f.Columnas[1].PU + f.Columnas[2].PU + f.Columnas[3].PU, (borde1 + borde2) / 2.0 * largo, 1e-6);
  // The depth punching needs, printed beside the depth adopted: above it exactly where a column fails.
  bool falla = false;
  for (size_t j = 1; j <= 3; ++j) falla = falla || f.Columnas[j].Vu > f.Columnas[j].VC;
  EXPECT_GT(f.DD2, 0.0);
  EXPECT_EQ(f.DD2 > f.D + 1e-9, falla);
  QStringList textos;
  for (const FilaResultado& fila : h.filas) textos << fila.texto;
  EXPECT_TRUE(textos.contains(QStringLiteral(" Por Punzonado D = ") + Formato(f.DD2, QStringLiteral("0.00")) + QStringLiteral(" m")));
  for (size_t j = 1; j <= 3; ++j) {
    const ColumnaFranja& c = f.Columnas[j];
    EXPECT_GT(c.Vu, 0.0) << "axis " << j << " punches with its load";
    EXPECT_EQ(c.Mensaje == QStringLiteral("Falla"), c.Vu > c.VC) << "axis " << j;
    const QString t = QStringLiteral(" Punzonado en el Eje(%1): vu = %2 > vc = %3 tf/m2 Falla")
                          .arg(f.Eje[j], Formato(c.Vu, QStringLiteral("0.00")), Formato(c.VC, QStringLiteral("0.00")));
    EXPECT_EQ(rojas.contains(t), c.Vu > c.VC) << t.toStdString();
  }
}

// The sheet's red rows and the drawings' failure lines come from one reading of the record: each
// failure mix, on the analysed slab strip of three columns whose depth is short for shear, gives
// the same checks in both, and the sheet's section and punching rows are the failing sections'.
TEST(ResultadosFranja, LasFallasDeLaHojaYLasDelDibujoSonLasMismas) {
  // The same strip without its middle column, its pressures scaled to the last double at which
  // the section at B, a face without a column, stays below vc (the analysis's rounding steps over
  // vc itself), while A's column face falls short.
  const DatosFranjaT bajoVc = [] {
    auto analizar = [](double k) {
      FranjaCortaParaElCorte();
      DatosFranja.Columnas[2].Opcion = false;
      DatosFranja.Qu1 *= k;
      DatosFranja.Qu2 *= k;
      EXPECT_TRUE(CalcularFranjaRigida(DatosGeneralesDiseno, 1).Correcto);
      return DatosFranja;
    };
    double bajo = 1, alto = 10;  // the stress at B below vc at bajo, at or above it at alto
    while (std::nextafter(bajo, alto) < alto) {
      const double medio = bajo + (alto - bajo) / 2;
      (analizar(medio).Miembros[1].Vu2 < DatosFranja.Miembros[1].VC ? bajo : alto) = medio;
    }
    return analizar(bajo);
  }();
  const MiembroFranja& tramoBajoVc = bajoVc.Miembros[1];
  ASSERT_GE(tramoBajoVc.Vu1, tramoBajoVc.VC);
  ASSERT_EQ(tramoBajoVc.Mensaje, QStringLiteral("Falla"));
  ASSERT_FALSE(bajoVc.Columnas[2].Opcion);
  ASSERT_LT(tramoBajoVc.Vu2, tramoBajoVc.VC);
  ASSERT_NEAR(tramoBajoVc.Vu2, tramoBajoVc.VC, 1e-6);

  FranjaCortaParaElCorte();
  DatosFranjaT& f = DatosFranja;
  ASSERT_TRUE(CalcularFranjaRigida(DatosGeneralesDiseno, 1).Correcto);
  const DatosFranjaT analizada = f;
  const DatosGeneralesDisenoT generales = DatosGeneralesDiseno;
  ASSERT_GT(analizada.Qact1, analizada.Qact2);
  ASSERT_TRUE(FallaPorCorte(analizada));
  ASSERT_FALSE(analizada.Miembros[1].Mensaje.isEmpty());

  // Each change is made on the analysed record with a Qadm above both edge pressures and no column
  // punching.
  using Cambio = std::function<void(DatosFranjaT&, DatosGeneralesDisenoT&)>;
  const Cambio tal = [](DatosFranjaT&, DatosGeneralesDisenoT&) {};
  const Cambio alturaBastante = [](DatosFranjaT& r, DatosGeneralesDisenoT&) { r.DD1 = r.D; };
  const Cambio sinCorte = [](DatosFranjaT& r, DatosGeneralesDisenoT&) {
    r.DD1 = r.D;
    for (MiembroFranja& m : r.Miembros) m.Mensaje.clear();
  };
  const Cambio punzona = [](DatosFranjaT& r, DatosGeneralesDisenoT&) { r.Columnas[2].Mensaje = "Falla"; };
  const Cambio soloPunzona = [&](DatosFranjaT& r, DatosGeneralesDisenoT& g) {
    sinCorte(r, g);
    punzona(r, g);
  };
  const Cambio borde1 = [&](DatosFranjaT& r, DatosGeneralesDisenoT& g) {
    sinCorte(r, g);
    g.Qadm = (r.Qact1 + r.Qact2) / 2;
  };
  const Cambio bordes = [](DatosFranjaT& r, DatosGeneralesDisenoT& g) { g.Qadm = r.Qact2 / 2; };
  const Cambio conViga = [&](DatosFranjaT& r, DatosGeneralesDisenoT& g) {
    r.OpcionViga = true;
    punzona(r, g);
  };
  const Cambio bEnVc = [](DatosFranjaT& r, DatosGeneralesDisenoT&) { r.Miembros[1].Vu2 = r.Miembros[1].VC; };
  const Cambio soloFlexion = [&](DatosFranjaT& r, DatosGeneralesDisenoT& g) {
    sinCorte(r, g);
    r.Miembros[2].FallaFlexion = QStringLiteral("La doble armadura pasa de la cuantía máxima del 8 %; la sección es insuficiente.");
  };
  const QString corte = QStringLiteral("Falla por Corte"), qact = QStringLiteral("Qact > Qadmisible");
  const QString flexion = QStringLiteral("Falla por Flexión");
  struct Caso {
    const char* que;
    const Cambio& cambio;
    bool qact1, qact2, altura, cortes, punzonado;
    QStringList dibujo;
    const DatosFranjaT* desde = nullptr;  // the analysed record the change starts from
  };
  const Caso casos[] = {
      {"as designed: depth and sections short for shear", tal, false, false, true, true, false, {corte}},
      {"the inner column punches too", punzona, false, false, true, true, true,
       {QStringLiteral("Falla por Corte y Punzonado")}},
      {"depth enough for shear, the inner column punches", soloPunzona, false, false, false, false, true,
       {QStringLiteral("Falla por Punzonado")}},
      {"only a span's sections fail, the depth enough", alturaBastante, false, false, false, true, false, {corte}},
      {"edge 1 over Qadm, edge 2 under", borde1, true, false, false, false, false, {qact}},
      {"both edges over Qadm and the depth short", bordes, true, true, true, true, false, {qact, corte}},
      {"a strip with a beam: its depth only, no section or punching rows", conViga, false, false, true, false, false,
       {corte}},
      {"every check passes", sinCorte, false, false, false, false, false, {}},
      {"only span 2's flexure fails", soloFlexion, false, false, false, false, false, {flexion}},
      // Without its middle column the 10 m span's moment is more than its given section holds.
      {"B without a column at vc exactly, A's column face failing: A's row, not B's", bEnVc, false, false, true, true,
       false, {corte, flexion}, &bajoVc},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    f = c.desde ? *c.desde : analizada;
    DatosGeneralesDiseno = generales;
    DatosGeneralesDiseno.Qadm = f.Qact1 * 2;
    for (ColumnaFranja& col : f.Columnas) col.Mensaje.clear();
    c.cambio(f, DatosGeneralesDiseno);
    const FallasFranjaRigida fallas = FallasDeFranjaRigida(f, DatosGeneralesDiseno);
    EXPECT_EQ(fallas.qact1, c.qact1);
    EXPECT_EQ(fallas.qact2, c.qact2);
    EXPECT_EQ(fallas.alturaPorCorte, c.altura);
    EXPECT_EQ(!fallas.cortes.empty(), c.cortes);
    EXPECT_EQ(fallas.FallaPunzonado(), c.punzonado);
    EXPECT_EQ(FallasDibujoFranjaRigida(f, DatosGeneralesDiseno), c.dibujo);

    // The sheet's red rows, by kind, against the same reading.
    const HojaResultados h = HojaResultadosFranjaRigida(f, DatosGeneralesDiseno, QStringLiteral("FL-1"), 1);
    QStringList presion, altura, secciones, punzonados, flexiones;
    for (const FilaResultado& fila : h.filas) {
      const bool roja = fila.estilo == EstiloFila::Aviso ||
                        (fila.estilo == EstiloFila::VerificacionTexto && fila.fondo == RGB(255, 0, 0));
      if (!roja) continue;
      if (fila.texto.contains(QStringLiteral("Qadmisible"))) presion << fila.texto;
      else if (fila.texto.startsWith(QStringLiteral(" Por Corte D"))) altura << fila.texto;
      else if (fila.texto.startsWith(QStringLiteral(" Corte en el Eje("))) secciones << fila.texto;
      else if (fila.texto.startsWith(QStringLiteral(" Punzonado en el Eje("))) punzonados << fila.texto;
      else if (fila.texto.startsWith(QStringLiteral(" Flexión: "))) flexiones << fila.texto;
      else ADD_FAILURE() << "a red row of no known check: " << fila.texto.toStdString();
    }
    QStringList presionEsperada;
    if (c.qact1) presionEsperada << QStringLiteral(" Qact1 > Qadmisible ");
    if (c.qact2) presionEsperada << QStringLiteral(" Qact2 > Qadmisible ");
    EXPECT_EQ(presion, presionEsperada);
    EXPECT_EQ(altura.size(), c.altura ? 2 : 0) << "the depth's value row and its failure row";
    QStringList seccionesEsperadas, punzonadosEsperados;
    const QString p2 = QStringLiteral("0.00");
    for (const FallasFranjaRigida::Corte& s : fallas.cortes) {
      const MiembroFranja& m = f.Miembros[s.tramo];
      EXPECT_DOUBLE_EQ(s.vu, s.eje == s.tramo ? m.Vu1 : m.Vu2);
      // A column face fails where its depth search would go on (vu at least vc); a face without a
      // column fails only above vc.
      if (f.Columnas[s.eje].Opcion) EXPECT_GE(s.vu, m.VC) << "axis " << s.eje;
      else EXPECT_GT(s.vu, m.VC) << "axis " << s.eje;
      seccionesEsperadas << QStringLiteral(" Corte en el Eje(%1): vu = %2 > vc = %3 tf/m2 Falla")
                                .arg(f.Eje[s.eje], Formato(s.vu, p2), Formato(m.VC, p2));
    }
    for (size_t j : fallas.punzonados)
      punzonadosEsperados << QStringLiteral(" Punzonado en el Eje(%1): vu = %2 > vc = %3 tf/m2 Falla")
                                 .arg(f.Eje[j], Formato(f.Columnas[j].Vu, p2), Formato(f.Columnas[j].VC, p2));
    EXPECT_EQ(secciones, seccionesEsperadas);
    EXPECT_EQ(punzonados, punzonadosEsperados);
    QStringList flexionesEsperadas;
    for (size_t k : fallas.flexiones)
      flexionesEsperadas << QStringLiteral(" Flexión: %1 Falla").arg(f.Miembros[k].FallaFlexion);
    EXPECT_EQ(flexiones, flexionesEsperadas);
  }
}
