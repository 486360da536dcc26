// The report of the sample project's combined footings states what their drawings show: the steel
// the reinforcement view lays, in its unit, the bands it dimensions, and the column moments with
// the diagram's sign.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <climits>
#include <map>
#include <tuple>

#include "Apoyo.h"
#include "combined/engine/Combinada2Rectangulos.h"
#include "combined/engine/CombinadaRectangular.h"
#include "combined/engine/CombinadaTrapezoidal.h"
#include "combined/engine/GraficoCombinadas.h"
#include "combined/engine/GraficoCombinadasFormas.h"
#include "combined/engine/ReporteCombinada.h"
#include "combined/engine/ReporteCombinadasFormas.h"
#include "combined/engine/ResultadosCombinadasFormas.h"
#include "combined/engine/TablasCombinada.h"
#include "combined/engine/TablasCombinadasFormas.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "diseno/engine/BaseReporte.h"
#include "diseno/engine/EstadoZoom.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/drawing/Superficie.h"
#include "reports/engine/Reportes.h"

using namespace cimbra;

namespace {

// A fresh report database whose combined-footing table holds `c` alone, written by `agregar`.
bool ReporteDeUnaFila(bool (*agregar)(Registros&, int, const QString&, const QString&, const DatosCombinadaT&),
                      const DatosCombinadaT& c) {
  if (!RehacerBaseReporte()) return false;
  Conexion base;
  AbrirConexion(base, ArchivoBaseReporte());
  if (!EscribirGeneralesReporte(base, QString(), &DatosGeneralesDiseno)) return false;
  Registros r;
  AbrirRecordset(base, r, "Combinada");
  return agregar(r, 1, c.Nombre, c.Titulo, c);
}

using Dibujo = void (*)(Superficie&, const DatosGeneralesDisenoT&);

struct FormaMuestra {
  const char* nombre;  // the sample project's element
  const char* tabla;
  bool rectangular;    // its general data are the rectangular window's
  const char* generales;
  QString (*leer)(Registros&, DatosCombinadaT&, double);
  ResultadoDisenoCombinada (*disenar)(DatosCombinadaT&, const DatosGeneralesDisenoT&, const QString&);
  bool (*agregar)(Registros&, int, const QString&, const QString&, const DatosCombinadaT&);
  int indice;  // its report
  Dibujo diagramas, refuerzo;
  int colocados;  // the report's fields of steel laid
  bool momentos;  // the report prints the column moments
};

ResultadoDisenoCombinada DisenarRectangular(DatosCombinadaT& c, const DatosGeneralesDisenoT& g, const QString& n) {
  return CalcularCombinada(c, g, n);
}

const FormaMuestra kFormas[] = {
    {"ZC-1", "ZapatasR", true, "", LeaCombinada, DisenarRectangular, AgregarFilaReporteCombinada, 1,
     DibujarDiagramasRectangular, DibujarRefuerzoRectangular, 6, true},
    {"ZT-1", "ZapatasT", false, "ZapatasGT", LeaCombinadaTrapezoidal, CalcularCombinadaTrapezoidal,
     AgregarFilaReporteTrapezoidal, 2, DibujarDiagramasTrapezoidal, DibujarRefuerzoTrapezoidal, 6, true},
    {"ZDR-1", "ZapatasDR", false, "ZapatasGDR", LeaCombinada2Rectangulos, CalcularCombinada2Rectangulos,
     AgregarFilaReporte2Rectangulos, 3, DibujarDiagramasDosRectangulos, DibujarRefuerzoDosRectangulos, 4, false},
};

// The sample footing of form `f` read from the project on `cn`, with its kind's general data, and
// designed.
void DisenarMuestra(Conexion& cn, const FormaMuestra& f, DatosCombinadaT& c) {
  ASSERT_TRUE(f.rectangular ? LeerDatosGeneralesCombinada(cn) : LeerDatosGeneralesForma(cn, QString::fromLatin1(f.generales)));
  Registros lista;
  AbrirRecordset(cn, lista, QStringLiteral("SELECT * FROM %1 WHERE Nombre = ?").arg(QLatin1String(f.tabla)),
                 {QString::fromLatin1(f.nombre)});
  ASSERT_FALSE(lista.eof());
  ASSERT_TRUE(f.leer(lista, c, DatosGeneralesDiseno.D8).isEmpty());
  ASSERT_EQ(f.disenar(c, DatosGeneralesDiseno, c.Nombre).estado, EstadoDiseno::Disenada);
}

// The labels of a view drawn as in the report picture.
QStringList Rotulos(Dibujo dibujar) {
  Superficie sup(700, 800);
  dibujar(sup, DatosGeneralesDiseno);
  QStringList r;
  for (const EtiquetaColocada& e : sup.Etiquetas()) r << e.texto.trimmed();
  return r;
}

// The field of the report's block labelled `etiqueta`, or none.
const ValorArmado* Campo(const BloqueArmado& b, const QString& etiqueta) {
  for (const GrupoArmado& g : b.grupos)
    for (const ValorArmado& v : g.valores)
      if (v.etiqueta == etiqueta) return &v;
  return nullptr;
}

TEST(ReporteYDibujoCombinadas, ElReporteDiceLoQueElDibujoMuestra) {
  const QString proyecto = prueba::CopiaProyectoEjemplo(QStringLiteral("muestra-reporte-combinadas"));
  ASSERT_FALSE(proyecto.isEmpty());
  Conexion cn;
  AbrirConexion(cn, proyecto);
  ModoExportacion = -1;
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
  for (const FormaMuestra& f : kFormas) {
    SCOPED_TRACE(f.nombre);
    DatosCombinadaT c;
    ASSERT_NO_FATAL_FAILURE(DisenarMuestra(cn, f, c));
    DatosCombinada = c;
    const QStringList refuerzo = Rotulos(f.refuerzo), diagramas = Rotulos(f.diagramas);

    ASSERT_TRUE(ReporteDeUnaFila(f.agregar, c));
    const ReporteArmado reporte = AbrirReporteIndice(f.indice);
    ASSERT_EQ(reporte.bloques.size(), 1);
    const BloqueArmado& b = reporte.bloques[0];

    // Every steel the report says is laid is a steel the drawing lays, in the drawing's unit.
    int colocados = 0;
    for (const GrupoArmado& g : b.grupos)
      for (const ValorArmado& v : g.valores) {
        if (!v.etiqueta.contains(QStringLiteral("olocado"))) continue;
        ++colocados;
        // Its symbol is its own: not the computed area's with another case.
        for (const GrupoArmado& otro : b.grupos)
          for (const ValorArmado& w : otro.valores) {
            if (&w != &v) {
              EXPECT_NE(w.simbolo.toCaseFolded(), v.simbolo.toCaseFolded()) << v.etiqueta.toStdString() << " / " << w.etiqueta.toStdString();
            }
          }
        const QString dibujado = v.valor + (v.unidad == QStringLiteral("cm²/m") ? " cm2/metro" : " cm2 (total)");
        EXPECT_TRUE(refuerzo.contains(dibujado)) << v.etiqueta.toStdString() << " " << dibujado.toStdString() << "\n"
                                                 << refuerzo.join(" | ").toStdString();
      }
    EXPECT_EQ(colocados, f.colocados);
    // And every steel the drawing labels is a value the report prints.
    QStringList valores;
    for (const GrupoArmado& g : b.grupos)
      for (const ValorArmado& v : g.valores) valores << v.valor;
    static const QRegularExpression acero(QStringLiteral("^(-?[0-9.]+) cm2(/metro| \\(total\\))$"));
    for (const QString& rotulo : refuerzo) {
      const QRegularExpressionMatch m = acero.match(rotulo);
      if (m.hasMatch()) {
        EXPECT_TRUE(valores.contains(m.captured(1))) << rotulo.toStdString() << " not in the report";
      }
    }

    // The bands, as the drawing's band chain gives them.
    for (const char* banda : {"Franja transversal 1", "Franja transversal 2"}) {
      const ValorArmado* v = Campo(b, QString::fromUtf8(banda));
      if (!v) continue;
      EXPECT_TRUE(refuerzo.contains(v->valor)) << banda << " " << v->valor.toStdString() << "\n"
                                               << refuerzo.join(" | ").toStdString();
    }

    // The beam's stirrups the drawing labels are the ones the report states.
    for (const QString& rotulo : refuerzo)
      if (rotulo.startsWith(QStringLiteral("E 3/8\"@"))) {
        QStringList enElReporte;
        for (const GrupoArmado& g : b.grupos) {
          if (g.texto.contains(QStringLiteral("E 3/8\"@"))) enElReporte << g.texto.trimmed();
          for (const ValorArmado& v : g.valores)
            if (v.valor.contains(QStringLiteral("E 3/8\"@"))) enElReporte << v.valor.trimmed();
        }
        ASSERT_EQ(enElReporte.size(), 1) << rotulo.toStdString();
        EXPECT_TRUE(enElReporte[0].endsWith(rotulo)) << enElReporte[0].toStdString() << " / " << rotulo.toStdString();
      }

    // The column moments with the sign the diagram gives them, and the convention said.
    if (!f.momentos) continue;
    for (const auto& [etiqueta, momento] : {std::pair{"Momento en la columna 1", c.MM1}, std::pair{"Momento en la columna 2", c.MM2}}) {
      const ValorArmado* v = Campo(b, QString::fromUtf8(etiqueta));
      ASSERT_NE(v, nullptr) << etiqueta;
      bool enElDibujo = false;
      for (const QString& t : diagramas)
        if (t.startsWith('-') && std::abs(t.toDouble() - v->valor.toDouble()) < 0.006) enElDibujo = true;
      EXPECT_TRUE(enElDibujo) << etiqueta << " " << v->valor.toStdString() << " (" << momento << ")\n"
                              << diagramas.join(" | ").toStdString();
    }
    for (const GrupoArmado& g : b.grupos)
      for (const ValorArmado& v : g.valores)
        if (v.etiqueta == QStringLiteral("Momento en la columna 1")) {
          EXPECT_TRUE(g.titulo.contains(QStringLiteral("momento positivo: tracción en la cara superior")))
              << g.titulo.toStdString();
        }
  }
  ModoExportacion = 0;
}

// The shear jumps at the columns differ from the PU drawn above them by the couple of the column
// moments; the diagram says so beside the loads, with the couple the analysis used, at the
// window's sizes on both screens and on the printed page, clear of every other label and line.
TEST(ReporteYDibujoCombinadas, ElDiagramaDiceElParDeLosMomentos) {
  const QString proyecto = prueba::CopiaProyectoEjemplo(QStringLiteral("muestra-par-combinadas"));
  ASSERT_FALSE(proyecto.isEmpty());
  Conexion cn;
  AbrirConexion(cn, proyecto);
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
  for (const FormaMuestra& f : kFormas) {
    if (!f.momentos) continue;
    SCOPED_TRACE(f.nombre);
    DatosCombinadaT c;
    ASSERT_NO_FATAL_FAILURE(DisenarMuestra(cn, f, c));
    // What the shear diagram jumps by at each column, against the load drawn there.
    const double par = c.PU1 - (c.V1 + c.V2);
    EXPECT_NEAR(c.V3 + c.V4 - c.PU2, par, 1e-9) << "one couple, opposite at the two columns";
    ASSERT_GT(std::abs(par), 0.0005);
    const QString nota = "Saltos del corte: PU ± (MU1 + MU2)/S = PU ± " + Formato(std::abs(par), "0.000") + " tf";
    DatosCombinada = c;
    struct Tamano {
      const char* que;
      int ancho, alto, exportacion, resolucion;
    };
    const Tamano tamanos[] = {{"window at 1280x800", 560, 520, 0, 1},
                              {"window at 1920x1080", 1080, 760, 0, 1},
                              {"report picture", 700, 800, -1, 1},
                              {"report at print resolution", 700, 800, -1, ResolucionGraficosReporte}};
    for (const Tamano& t : tamanos) {
      ModoExportacion = static_cast<int16_t>(t.exportacion);
      Superficie sup(t.ancho, t.alto);
      sup.FijarResolucion(t.resolucion);
      f.diagramas(sup, DatosGeneralesDiseno);
      int vista = 0;
      for (const EtiquetaColocada& e : sup.Etiquetas())
        if (e.texto == nota) ++vista;
      EXPECT_EQ(vista, 1) << t.que << ": " << nota.toStdString();
      EXPECT_TRUE(RevisarEtiquetas(sup).isEmpty()) << t.que << ": " << RevisarEtiquetas(sup).join('\n').toStdString();
    }
  }
  ModoExportacion = 0;
}

// The progressive row of the sample's diagrams, on the window's surfaces at every zoom the window
// reaches and on the report's picture: each station label stands on its own station, the ends
// of the pieces always, and none touches another label. At zoom 2 on 560 x 760 the 0.25 m
// stations lay closer than their labels are thick, and the placement pushed them one over the
// next ("0.75" printed 84 pixels from its station, "0.28" over it).
TEST(ReporteYDibujoCombinadas, LasProgresivasQuedanEnSuSitioSinEncimarse) {
  const QString proyecto = prueba::CopiaProyectoEjemplo(QStringLiteral("muestra-progresivas"));
  ASSERT_FALSE(proyecto.isEmpty());
  Conexion cn;
  AbrirConexion(cn, proyecto);
  struct Tamano {
    int ancho, alto, exportacion;
  };
  const Tamano tamanos[] = {{560, 520, 0}, {560, 760, 0}, {702, 680, 0}, {1080, 760, 0}, {700, 800, -1}};
  const double zooms[] = {1.0, 1.1, 1.5, 2.0, 0.8, 0.5};
  DesplazamientoX = DesplazamientoY = 0;
  for (const FormaMuestra& f : kFormas) {
    SCOPED_TRACE(f.nombre);
    DatosCombinadaT c;
    ASSERT_NO_FATAL_FAILURE(DisenarMuestra(cn, f, c));
    DatosCombinada = c;
    for (const Tamano& t : tamanos)
      for (const double zoom : zooms) {
        SCOPED_TRACE(std::to_string(t.ancho) + "x" + std::to_string(t.alto) + " zoom " + std::to_string(zoom));
        ModoExportacion = static_cast<int16_t>(t.exportacion);
        FactorZoom = zoom;
        Superficie sup(t.ancho, t.alto);
        f.diagramas(sup, DatosGeneralesDiseno);
        // The row: the lowest upright numbers.
        const auto& e = sup.Etiquetas();
        const auto numero = [](const EtiquetaColocada& x) {
          bool ok = false;
          x.texto.toDouble(&ok);
          return ok && x.angulo == 90;
        };
        int fila = INT_MIN;
        for (const EtiquetaColocada& x : e)
          if (numero(x)) fila = std::max(fila, x.pedido.y());
        int vistas = 0;
        for (size_t i = 0; i < e.size(); ++i) {
          if (!numero(e[i]) || e[i].pedido.y() != fila) continue;
          ++vistas;
          EXPECT_TRUE(e[i].despejada) << e[i].texto.toStdString() << " at " << e[i].pedido.x();
          EXPECT_LE(std::abs(e[i].colocado.x() - e[i].pedido.x()), e[i].caja.width())
              << e[i].texto.toStdString() << " asked at " << e[i].pedido.x() << ", put at " << e[i].colocado.x();
          for (size_t j = 0; j < e.size(); ++j) {
            if (j == i) continue;
            EXPECT_FALSE(e[i].caja.intersects(e[j].caja))
                << e[i].texto.toStdString() << " at " << e[i].colocado.x() << " and " << e[j].texto.toStdString();
          }
        }
        EXPECT_GE(vistas, 4) << "the ends of the pieces always show";
      }
  }
  FactorZoom = 1.0;
  ModoExportacion = 0;
}

}  // namespace

// Every trapezoidal footing of the sample: the band widths print on the sheet and in the report
// as the reinforcement drawing's band chain prints them (a third decimal for a half centimetre,
// so that the chain adds up to the footing's length), never one value two ways on one screen.
TEST(ReporteYDibujoCombinadas, LasFranjasDelTrapecioSeImprimenComoEnSuCadena) {
  const QString proyecto = prueba::CopiaProyectoEjemplo(QStringLiteral("muestra-franjas-trapecio"));
  ASSERT_FALSE(proyecto.isEmpty());
  Conexion cn;
  AbrirConexion(cn, proyecto);
  ASSERT_TRUE(LeerDatosGeneralesForma(cn, QStringLiteral("ZapatasGT")));
  Registros lista;
  AbrirRecordset(cn, lista, QStringLiteral("SELECT * FROM ZapatasT ORDER BY Nombre"));
  ModoExportacion = -1;
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0;
  int disenadas = 0, conMedio = 0;
  for (lista.moverPrimero(); !lista.eof(); lista.moverSiguiente()) {
    // Each footing on the project's soil and on softer ones, so that the design adopts other depths
    // and the bands other widths (at 0.5 kgf/cm2 a depth of 0.50 gives bands of 1.075 m).
    for (double qadm : {DatosGeneralesDiseno.Qadm, 1.5, 1.0, 0.75, 0.5}) {
      DatosGeneralesDiseno.Qadm = qadm;
      DatosCombinadaT c;
      ASSERT_TRUE(LeaCombinadaTrapezoidal(lista, c, DatosGeneralesDiseno.D8).isEmpty());
      if (CalcularCombinadaTrapezoidal(c, DatosGeneralesDiseno, c.Nombre).estado != EstadoDiseno::Disenada) continue;
      ++disenadas;
      SCOPED_TRACE(c.Nombre.toStdString() + ", Qadm " + std::to_string(qadm));
      DatosCombinada = c;
      const QStringList refuerzo = Rotulos(DibujarRefuerzoTrapezoidal);
      const HojaResultados hoja = HojaResultadosTrapezoidal(c, DatosGeneralesDiseno, c.Nombre);

      ASSERT_TRUE(ReporteDeUnaFila(AgregarFilaReporteTrapezoidal, c));
      const ReporteArmado reporte = AbrirReporteIndice(2);
      ASSERT_EQ(reporte.bloques.size(), 1);

      for (const auto& [banda, franja, ancho] : {std::tuple{"B1", "Franja transversal 1", c.B1},
                                                  std::tuple{"B2", "Franja transversal 2", c.B2}}) {
        QString enLaHoja;
        const QString rotulo = QStringLiteral(" En el Ancho %1 = ").arg(QLatin1String(banda));
        for (const FilaResultado& f : hoja.filas)
          if (f.texto.startsWith(rotulo) && f.texto.endsWith(QStringLiteral(" m")))
            enLaHoja = f.texto.mid(rotulo.size()).chopped(2);
        ASSERT_FALSE(enLaHoja.isEmpty()) << banda;
        EXPECT_TRUE(refuerzo.contains(enLaHoja)) << banda << " " << ancho << ": the sheet's " << enLaHoja.toStdString()
                                                 << "\n" << refuerzo.join(" | ").toStdString();
        const ValorArmado* v = Campo(reporte.bloques[0], QString::fromUtf8(franja));
        ASSERT_NE(v, nullptr) << franja;
        EXPECT_EQ(v->valor, enLaHoja) << franja;
        if (enLaHoja.size() == 5) ++conMedio;  // "1.075"
      }
    }
  }
  DatosGeneralesDiseno = DatosGeneralesDisenoT{};
  EXPECT_GE(disenadas, 4);
  EXPECT_GE(conMedio, 1) << "a band of a half centimetre among the sample's footings";
  ModoExportacion = 0;
}
