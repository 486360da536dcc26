// The rigid strip window driven through its controls offscreen: the list and previous/next, the
// views, a strip's life through the new-element and data dialogs (its four tables written
// together), the data dialog's refusals, rename and delete with the child rows, and the strips
// of a rigid mat kept apart from the footing strips.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <QAction>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QRadioButton>
#include <QTest>

#include "Apoyo.h"
#include "FilasElastica.h"
#include "Guion.h"
#include "PasosVentana.h"
#include "CirculosEje.h"
#include "PlantaFranja.h"
#include "PuntosColor.h"
#include "PasosExportacion.h"
#include "ReporteRechazos.h"
#include "VentanaProyecto.h"
#include "combined/ui/CombinadaNueva.h"
#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/textbox/VyrText.h"
#include "controls/panel/VyrPanel.h"
#include "controls/progressbar/VyrProgressBar.h"
#include "diseno/engine/BaseReporte.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "diseno/ui/SuperficieVentana.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LectorXlsx.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/PaginasReporte.h"
#include "reports/engine/Reportes.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/ContenidoReporte.h"
#include "reports/ui/OpcionesGrafico.h"
#include "shell/ui/Renombrar.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"
#include "strips/engine/ReporteFranjas.h"
#include "strips/engine/ResultadosFranja.h"
#include "strips/engine/FuerzasEmpotramiento.h"
#include "core/engine/General2022.h"
#include "core/engine/Redondeo.h"
#include "strips/ui/DialogosBalasto.h"
#include "strips/ui/FranjaDatos.h"
#include "strips/ui/FranjaEResultados.h"
#include "controls/base/Twips.h"
#include "strips/ui/FranjaElastica.h"
#include "strips/ui/FranjaRigida.h"
#include "strips/engine/GraficoFranjas.h"
#include "platform/drawing/VistaDibujo.h"
#include "strips/engine/TablasFranja.h"
#include "support/Soporte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace cimbra;
using prueba::Guion;
using prueba::SoloDiceProyectoBorrado;
using prueba::Teclear;

namespace {

void Clic(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

QStringList Lista(VentanaDiseno& w) {
  QStringList nombres;
  for (int i = 1; i <= w.Spread3->filas(); ++i) nombres << w.Spread3->texto(1, i);
  return nombres;
}

// The result sheet's rows, a line each.
std::string Hoja(VentanaDiseno& w) {
  QStringList filas;
  for (int i = 1; i <= w.Spread1->filas(); ++i) filas << w.Spread1->texto(1, i);
  return filas.join(QLatin1Char('\n')).toStdString();
}

int FilasDe(const QString& tabla, const QString& nombre) {
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, QStringLiteral("SELECT * FROM %1 WHERE Nombre = ?").arg(tabla), {nombre});
  return rs.abierto() ? rs.cantidad() : -1;
}

// A strip of `tramos` spans of 4 m on columns of 50 tf, rows of the mode's four tables.
QStringList FilasFranja(const QString& nombre, int tramos, const QString& sufijo = QString()) {
  QStringList s;
  s << QStringLiteral("INSERT INTO CorridasDatos%1 (Nombre, Titulo, NT, OpcionViga, BV, HV, B, D, H, OpcionBase, FS%2) "
                      "VALUES ('%3', 'FRANJA %3', %4, 0, 0.4, 1, 2, 0.45, 0.5, %5, 1.55%6)")
           .arg(sufijo, sufijo.isEmpty() ? QString() : QStringLiteral(", Qu1, Qu2"), nombre)
           .arg(tramos)
           .arg(sufijo.isEmpty() ? 0 : -1)
           .arg(sufijo.isEmpty() ? QString() : QStringLiteral(", 1.2, 0.9"));
  for (int i = 1; i <= tramos + 1; ++i) {
    s << QStringLiteral("INSERT INTO CorridasEjes%1 (Nombre, Numero, Eje) VALUES ('%2', %3, '%3')").arg(sufijo, nombre).arg(i);
    s << QStringLiteral("INSERT INTO CorridasColumna%1 (Nombre, Eje, Numero, Opcion, P, M, AX, AY) "
                        "VALUES ('%2', '%3', %3, -1, 50, 0, 0.4, 0.4)")
             .arg(sufijo, nombre)
             .arg(i);
    if (i <= tramos)
      s << QStringLiteral("INSERT INTO CorridasLT%1 (Nombre, Numero, LT) VALUES ('%2', %3, 4)").arg(sufijo, nombre).arg(i);
  }
  return s;
}

// The window with its report fill reachable, as its report command runs it.
class FranjaConReporte : public FranjaRigida {
 public:
  using FranjaRigida::FranjaRigida;
  using FranjaRigida::LLeneDatos;
};

class VentanaFranja : public prueba::VentanaProyecto {
 protected:
  void TearDown() override { ModoFranjaRigida = 0; }
};

TEST_F(VentanaFranja, ListaVistasYMovimiento) {
  Filas(FilasFranja("FR-2", 3) + FilasFranja("FR-1", 2));
  ModoFranjaRigida = 0;
  FranjaRigida w;
  w.resize(1280, 800);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "FRANJAS RÍGIDAS  PROYECTO:[" + TituloProyecto.toUpper() + "]");
  ASSERT_EQ(Lista(w), (QStringList{"FR-1", "FR-2"}));
  EXPECT_EQ(w.FilaActiva(), 1);
  EXPECT_FALSE(w.BtoMove[0]->Enabled());
  EXPECT_TRUE(w.BtoMove[1]->Enabled());
  EXPECT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
  EXPECT_EQ(w.Spread1->texto(1, 1), "TIPO: FR-1");
  EXPECT_EQ(DatosFranja.NT, 2);

  // Every view of both strips draws with its labels clear of each other and of the bars.
  for (int fila : {1, 2}) {
    if (fila == 2) Clic(w.BtoMove[1]);
    EXPECT_EQ(DatosFranja.Nombre, Lista(w)[fila - 1]);
    for (int vista : {0, 1, 2}) {
      Clic(w.BotonesVista[static_cast<size_t>(vista)]);
      QApplication::processEvents();
      EXPECT_EQ(w.Vista(), vista);
      Superficie& s = w.Picture1->Dibujo();
      EXPECT_FALSE(s.Etiquetas().empty()) << "strip " << fila << " view " << vista;
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    }
  }
  EXPECT_EQ(w.FilaActiva(), 2);
  EXPECT_TRUE(w.BtoMove[0]->Enabled());
  EXPECT_FALSE(w.BtoMove[1]->Enabled());

  // The pop-up menu's edit entry and its tooltip; the view buttons carry no tips.
  const QAction* editar = w.findChild<QAction*>(QStringLiteral("ID_Editar"));
  ASSERT_NE(editar, nullptr);
  EXPECT_EQ(editar->text(), "Editar la Fundación Seleccionada...");
  EXPECT_EQ(editar->toolTip(), " Editar la Zapata Seleccionada ");
  for (VyrButton* b : w.BotonesVista) {
    const auto [texto, titulo] = prueba::TipDe(b);
    EXPECT_TRUE(texto.isEmpty() && titulo.isEmpty() && b->toolTip().isEmpty())
        << b->objectName().toStdString() << ": \"" << texto.toStdString() << "\"";
  }

  // A view button keeps the zoom and the pan; the picture export runs as drawing window 6.
  FactorZoom = 1.5;
  DesplazamientoX = 12.0f;
  Clic(w.BotonesVista[0]);
  EXPECT_EQ(w.Vista(), 0);
  EXPECT_DOUBLE_EQ(FactorZoom, 1.5);
  EXPECT_FLOAT_EQ(DesplazamientoX, 12.0f);
  {
    Guion e;
    int ventana = -1;
    prueba::PasoExportarPantalla(e, [&] { ventana = VentanaActiva; });
    prueba::GuardarExportacionesEn(prueba::CarpetaNueva(QStringLiteral("ImagenFranja")), QStringLiteral("franja"));
    Clic(w.Button1);
    EXPECT_TRUE(e.PasosCumplidos());
    EXPECT_EQ(ventana, 6);
  }
  Clic(w.BotonesVista[1]);
  EXPECT_DOUBLE_EQ(FactorZoom, 1.5);
  FactorZoom = 1.0;
  DesplazamientoX = 0.0f;

  // Its data dialog shows the four axes of its three spans whole, without scrolling.
  Guion g;
  g.Paso("FranjaDatos", [&](QWidget* d) {
    auto* f = static_cast<FranjaDatos*>(d);
    QApplication::processEvents();
    EXPECT_EQ(f->Spread1->filas(), 4);
    EXPECT_EQ(f->Spread3->filas(), 4);
    for (Grid* r : {f->Spread1, f->Spread2, f->Spread3})
      EXPECT_EQ(r->verticalScrollBar()->maximum(), 0) << r->objectName().toStdString();
    Clic(f->QzButton1);
  });
  Clic(w.QzButton5);
  EXPECT_TRUE(g.PasosCumplidos());
}

// The result report: a row per strip, its spans and axes tied by name, through the template.
TEST_F(VentanaFranja, ReporteDeResultados) {
  Filas(FilasFranja("FR-2", 3) + FilasFranja("FR-1", 2));
  FranjaConReporte w;
  w.show();
  QApplication::processEvents();
  w.LLeneDatos();
  const FuenteDatosMemoria fuente =
      LeerBaseReporte(ArchivoBaseReporte(), {"Corridas", "CorridasLT", "CorridasColumnas", "Generales"});
  const QList<FilaReporte> corridas = fuente.Filas("Corridas");
  ASSERT_EQ(corridas.size(), 2);
  EXPECT_EQ(corridas[0].value("Nombre").toString(), "FR-1");
  EXPECT_EQ(corridas[1].value("NT").toInt(), 3);
  EXPECT_GT(corridas[0].value("Wu1").toDouble(), 0.0);
  EXPECT_EQ(fuente.Filas("CorridasLT").size(), 5);
  EXPECT_EQ(fuente.Filas("CorridasColumnas").size(), 7);
  // A slab strip has no stirrups: no stirrup text from fields the design leaves at zero.
  EXPECT_TRUE(fuente.Filas("CorridasLT")[0].value("Estribos").isNull());
  const DocumentoPaginado documento = ComponerPaginas(AbrirReporteIndice(6));
  EXPECT_GE(documento.paginas.size(), 2);
}

// The sample's strips FR-1 (slab) and FR-2 (beam on columns): the report prints each span's steel
// as the reinforcement drawing labels it, in its unit, and its shear and punching checks.
TEST_F(VentanaFranja, ReporteConElAceroYLasVerificacionesDelDibujo) {
  const QString archivo = prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("franjas-ejemplo")));
  FijarProyecto(archivo);
  FranjaConReporte w;
  w.resize(1280, 800);
  w.show();
  QApplication::processEvents();
  const QStringList nombres = Lista(w);
  ASSERT_TRUE(nombres.contains("FR-1") && nombres.contains("FR-2"));
  std::map<QString, QStringList> rotulos;
  std::map<QString, bool> conViga;
  for (int fila = 1; fila <= static_cast<int>(nombres.size()); ++fila) {
    if (fila > 1) Clic(w.BtoMove[1]);
    QApplication::processEvents();
    Clic(w.BotonesVista[2]);
    QApplication::processEvents();
    for (const EtiquetaColocada& e : w.Picture1->Dibujo().Etiquetas()) rotulos[DatosFranja.Nombre] << e.texto;
    conViga[DatosFranja.Nombre] = DatosFranja.OpcionViga;
  }
  ASSERT_TRUE(conViga["FR-2"]);
  ASSERT_FALSE(conViga["FR-1"]);
  w.LLeneDatos();
  const FuenteDatosMemoria fuente = LeerBaseReporte(ArchivoBaseReporte(), {"CorridasLT", "CorridasColumnas"});
  std::map<QString, int> tramos;
  for (const FilaReporte& t : fuente.Filas("CorridasLT")) {
    const QString nombre = t.value("Nombre").toString();
    if (!conViga.count(nombre)) continue;
    SCOPED_TRACE(nombre.toStdString());
    ++tramos[nombre];
    const QString acero = t.value("AsT").toString();
    EXPECT_TRUE(acero.endsWith(conViga[nombre] ? " cm²" : " cm²/m")) << acero.toStdString();
    // The drawing writes the same number with its unit as "cm2".
    const QString dibujo = QString(acero).replace(QStringLiteral("²"), QStringLiteral("2"));
    EXPECT_TRUE(rotulos[nombre].contains(dibujo) || rotulos[nombre].contains(" " + dibujo))
        << dibujo.toStdString() << " not among " << rotulos[nombre].join(" | ").toStdString();
    if (conViga[nombre]) {
      EXPECT_GT(t.value("VC").toDouble(), 0.0);
      EXPECT_GT(std::max(t.value("Vu1").toDouble(), t.value("Vu2").toDouble()), 0.0);
      const QString v = t.value("Mensaje").toString();
      EXPECT_TRUE(v == "OK" || v == "Con estribos") << v.toStdString();
    } else if (t.value("Vu1").toDouble() > 0.0) {
      EXPECT_EQ(t.value("Mensaje").toString(), "OK");
    }
  }
  EXPECT_EQ(tramos["FR-1"], 2);
  EXPECT_EQ(tramos["FR-2"], 3);
  for (const FilaReporte& c : fuente.Filas("CorridasColumnas")) {
    const QString nombre = c.value("Nombre").toString();
    if (!conViga.count(nombre) || c.value("Opcion").toInt() == 0) continue;
    SCOPED_TRACE(nombre.toStdString() + " axis " + c.value("Eje").toString().toStdString());
    if (conViga[nombre]) {
      // The beam carries the columns: no punching, no bands.
      for (const char* campo : {"Mensaje", "Vu", "VC", "Asy", "B"}) EXPECT_TRUE(c.value(campo).isNull()) << campo;
      continue;
    }
    EXPECT_EQ(c.value("Mensaje").toString(), "OK");
    // The band's steel per metre, as the drawing labels it (FR-1: 14.00, the minimum).
    const QString banda = c.value("Asy").toString();
    EXPECT_TRUE(banda.endsWith(" cm²/m")) << banda.toStdString();
    EXPECT_TRUE(rotulos[nombre].contains(QString(banda).replace(QStringLiteral("²"), QStringLiteral("2"))))
        << banda.toStdString() << " not among " << rotulos[nombre].join(" | ").toStdString();
  }
  // What does not apply is left out of the printed report: a slab strip's beam and stirrups, a
  // strip with beam's punching and bands.
  const ReporteArmado r = AbrirReporteIndice(6);
  for (const BloqueArmado& b : r.bloques) {
    const bool viga = b.titulo.contains("FR-2");
    QStringList etiquetas, encabezados;
    for (const GrupoArmado& g : b.grupos) {
      for (const ValorArmado& v : g.valores) etiquetas << v.etiqueta;
      encabezados << g.tabla.encabezados;
    }
    SCOPED_TRACE(b.titulo.toStdString());
    EXPECT_EQ(etiquetas.contains("Ancho de la viga"), viga);
    EXPECT_EQ(etiquetas.contains("Altura útil por punzonamiento"), !viga);
    EXPECT_EQ(encabezados.contains("Estribos"), viga);
    EXPECT_EQ(encabezados.contains("vu (tf/m²)"), !viga);
    EXPECT_EQ(encabezados.contains("Banda (m)"), !viga);
  }
}

// The sample's strips FR-1 and FR-2: the report's "Vu J" prints what the sheet's "VU(J) = " prints,
// the value the shear diagram reaches at the span's end (the opposite of the support's push that
// the analysis stores), and its table says which way a shear is positive.
TEST_F(VentanaFranja, ElCortanteFinalDelReporteEsElDeLaHojaYElDiagrama) {
  namespace FE = FuerzasEmpotramiento;
  FijarProyecto(prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("franjas-cortante"))));
  FranjaConReporte w;
  w.resize(1280, 800);
  w.show();
  QApplication::processEvents();
  const QStringList nombres = Lista(w);
  ASSERT_TRUE(nombres.contains("FR-1") && nombres.contains("FR-2"));
  std::map<QString, QStringList> curva, hoja;
  for (int fila = 1; fila <= static_cast<int>(nombres.size()); ++fila) {
    if (fila > 1) Clic(w.BtoMove[1]);
    QApplication::processEvents();
    const DatosFranjaT& f = DatosFranja;
    ASSERT_TRUE(w.UltimoDiseno().Correcto) << f.Nombre.toStdString();
    for (size_t i = 1; i <= static_cast<size_t>(f.NT); ++i)
      curva[f.Nombre] << Formato(f.Miembros[i].VuI - (FE::CargaW1[i] + FE::CargaW2[i]) / 2 * f.LT[i], "0.000");
    const QString rotulo = QStringLiteral(" VU(J) = "), unidad = QStringLiteral(" tf");
    for (int r = 1; r <= w.Spread1->filas(); ++r) {
      const QString t = w.Spread1->texto(1, r);
      if (t.startsWith(rotulo) && t.endsWith(unidad)) hoja[f.Nombre] << t.mid(rotulo.size()).chopped(unidad.size());
    }
  }
  w.LLeneDatos();
  std::map<QString, QStringList> reporte;
  const ReporteArmado r = AbrirReporteIndice(6);
  for (const BloqueArmado& b : r.bloques)
    for (const GrupoArmado& g : b.grupos) {
      const int c = static_cast<int>(g.tabla.encabezados.indexOf(QStringLiteral("Vu J (tf)")));
      if (c < 0) continue;
      EXPECT_TRUE(g.titulo.contains(QStringLiteral("cortante positivo hacia abajo, como en el diagrama")))
          << g.titulo.toStdString();
      for (const QStringList& f : g.tabla.filas) reporte[b.nombre.section(QLatin1Char(' '), -1)] << f.value(c);
    }
  for (const char* nombre : {"FR-1", "FR-2"}) {
    SCOPED_TRACE(nombre);
    ASSERT_FALSE(curva[nombre].isEmpty());
    const std::string diagrama = curva[nombre].join(" | ").toStdString();
    EXPECT_EQ(hoja[nombre].join(" | ").toStdString(), diagrama) << "sheet";
    EXPECT_EQ(reporte[nombre].join(" | ").toStdString(), diagrama) << "report";
  }
}

// The sample's FR-1: each span's steel is the one value laid, never below the slab's minimum, and
// its moments carry one sign, stated, in the sheet, the report and the diagram.
TEST_F(VentanaFranja, UnValorYUnSignoEnHojaReporteYDibujo) {
  FijarProyecto(prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("franjas-signos"))));
  FranjaConReporte w;
  w.resize(1280, 800);
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(DatosFranja.Nombre, "FR-1");
  ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
  const DatosFranjaT f = DatosFranja;
  QStringList hoja;
  for (int k = 1; k <= w.Spread1->filas(); ++k) hoja << w.Spread1->texto(1, k);
  Clic(w.BotonesVista[1]);
  QApplication::processEvents();
  QStringList diagrama;
  for (const EtiquetaColocada& e : w.Picture1->Dibujo().Etiquetas()) diagrama << e.texto.trimmed();
  Clic(w.BotonesVista[2]);
  QApplication::processEvents();
  QStringList refuerzo;
  for (const EtiquetaColocada& e : w.Picture1->Dibujo().Etiquetas()) refuerzo << e.texto.trimmed();
  w.LLeneDatos();
  QList<FilaReporte> tramos;
  for (const FilaReporte& t : LeerBaseReporte(ArchivoBaseReporte(), {"CorridasLT"}).Filas("CorridasLT"))
    if (t.value("Nombre").toString() == "FR-1") tramos << t;
  ASSERT_EQ(tramos.size(), 2);

  EXPECT_TRUE(hoja.contains(" " + TextoSignoMomentosFranja()));
  const double minimo = 0.002 * f.D * 10000.0;
  const auto dos = [](double v) { return Formato(v, "0.00"); };
  bool apoyoNegativo = false;
  for (size_t k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    const MiembroFranja& m = f.Miembros[k];
    const FilaReporte& t = tramos[static_cast<int>(k) - 1];
    for (const auto& [rotulo, momento, campo] : {std::tuple{" MU(I) = ", m.MuI, "MuI"}, std::tuple{" MU(J) = ", m.MuJ, "MuJ"}}) {
      const QString valor = Formato(momento, "0.000");
      EXPECT_TRUE(hoja.contains(QLatin1String(rotulo) + valor + " tf-m")) << rotulo;
      EXPECT_DOUBLE_EQ(t.value(campo).toDouble(), momento);
      // Every end moment with its sign, as the sheet prints it: the statics puts the top face in
      // tension at axis 2 (+24.421 and +19.771 either side of its column's moment), the bottom
      // face under the end columns (−0.840 and −0.479).
      if (std::fabs(momento) > 1e-6) {
        apoyoNegativo = apoyoNegativo || momento < 0.0;
        EXPECT_TRUE(diagrama.contains(valor)) << valor.toStdString() << " not among " << diagrama.join(" | ").toStdString();
      }
    }
    EXPECT_TRUE(hoja.contains(" Tramo MMAX = " + Formato(m.MMax, "0.000") + " tf-m"));
    EXPECT_TRUE(diagrama.contains(Formato(m.MMax, "0.000")));
    EXPECT_DOUBLE_EQ(t.value("MMax").toDouble(), m.MMax);
    EXPECT_GT(m.MMax, 0.0) << "the span moment is positive";
    // The span's steel: the value laid, the same in the sheet, the report and the drawing.
    const double laid = std::max(m.AsT / f.B, minimo);
    EXPECT_TRUE(hoja.contains(" Tramo AST (+) = " + dos(laid) + " cm2/m"));
    EXPECT_EQ(t.value("AsT").toString(), dos(laid) + " cm²/m");
    EXPECT_TRUE(refuerzo.contains(dos(laid) + " cm2/m")) << refuerzo.join(" | ").toStdString();
    EXPECT_TRUE(hoja.contains(" ASMín = " + dos(minimo) + " cm2/m"));
    EXPECT_EQ(t.value("AsMin").toString(), dos(minimo) + " cm²/m");
  }
  EXPECT_TRUE(apoyoNegativo) << "FR-1's inner axis";
  EXPECT_FALSE(hoja.contains(" ASMín = 0.00 cm2/m"));
}

// The sample's FE-1 on elastic soil: each column's transverse band is drawn with the steel laid,
// never below the slab's minimum (0.002·D), as a rigid strip's bands are.
TEST_F(VentanaFranja, BandasElasticasConSuMinimo) {
  FijarProyecto(prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("franja-elastica-bandas"))));
  FranjaElastica w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(DatosFranja.Nombre, "FE-1");
  ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
  Clic(w.BotonesVista[2]);
  QApplication::processEvents();
  QStringList rotulos;
  for (const EtiquetaColocada& e : w.Picture1->Dibujo().Etiquetas()) rotulos << e.texto.trimmed();
  const DatosFranjaT& f = DatosFranja;
  const double minimo = 0.002 * f.D * 10000.0;
  int bandas = 0;
  for (size_t j = 1; j < f.Columnas.size(); ++j) {
    const ColumnaFranja& c = f.Columnas[j];
    if (!c.Opcion) continue;
    ++bandas;
    EXPECT_DOUBLE_EQ(AceroBandaPorMetro(c), std::max(c.Asy / c.B, minimo)) << "axis " << j;
    const QString texto = Formato(AceroBandaPorMetro(c), "0.00") + " cm2/m";
    EXPECT_TRUE(rotulos.contains(texto)) << texto.toStdString() << " not among " << rotulos.join(" | ").toStdString();
    if (c.Asy / c.B < minimo) {
      EXPECT_FALSE(rotulos.contains(Formato(c.Asy / c.B, "0.00") + " cm2/m")) << "axis " << j << ": below the minimum";
    }
  }
  EXPECT_EQ(bandas, 4);
}

// The sample's FL-1, cut from a rigid mat with its given 0.45 m depth, is thinner than shear
// needs at its inner column: the sheet shows the failing sections in red and the report marks
// them, with the strip's depth check; its columns punch with the reactions they carry.
TEST_F(VentanaFranja, FranjaDeLosaMasDelgadaQueElCorte) {
  const QString archivo = prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("franjas-losa-ejemplo")));
  FijarProyecto(archivo);
  ModoFranjaRigida = 1;
  FranjaConReporte w;
  w.resize(1280, 800);
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(Lista(w), QStringList{"FL-1"});
  ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
  QStringList rojas;
  for (int k = 1; k <= w.Spread1->filas(); ++k)
    if (w.Spread1->formato(1, k).colorTexto == QColor(255, 0, 0)) rojas << w.Spread1->texto(1, k).trimmed();
  EXPECT_TRUE(rojas.contains("Por Corte D = 0.57 m")) << rojas.join(" | ").toStdString();
  // A check too wide for the sheet goes on in the next row.
  EXPECT_TRUE(rojas.join(' ').contains("Corte en el Eje(B): vu = " + Formato(DatosFranja.Miembros[1].Vu2, "0.00") +
                                       " > vc = " + Formato(DatosFranja.Miembros[1].VC, "0.00") + " tf/m2 Falla"))
      << rojas.join(" | ").toStdString();
  // The workbook keeps the failing rows red, each as the sheet shows it, and only those.
  {
    const QString carpeta = prueba::CarpetaNueva(QStringLiteral("LibroFranjaFalla"));
    prueba::GuardarExportacionesEn(carpeta, QStringLiteral("falla"));
    Guion g;
    prueba::PasosLibro(g);
    Clic(w.QzExcel);
    ASSERT_TRUE(g.PasosCumplidos());
    prueba::LectorXlsx x(carpeta + "/falla.xlsx");
    ASSERT_TRUE(x.valido());
    QStringList rojasLibro;
    for (int fila = 7; fila < 7 + w.Spread1->filas(); ++fila) {
      const prueba::CeldaLeida celda = x.Celda(1, QStringLiteral("B%1").arg(fila));
      if (celda.estilo.fuente.color == "FFFF0000") rojasLibro << celda.valor;
    }
    EXPECT_EQ(rojasLibro, rojas);
  }

  w.LLeneDatos();
  const FuenteDatosMemoria fuente = LeerBaseReporte(ArchivoBaseReporte(), {"Corridas", "CorridasLT", "CorridasColumnas"});
  ASSERT_EQ(fuente.Filas("Corridas").size(), 1);
  EXPECT_EQ(fuente.Filas("Corridas")[0].value("VerificacionCorte").toString(), "Falla");
  for (const FilaReporte& t : fuente.Filas("CorridasLT")) {
    EXPECT_EQ(t.value("Mensaje").toString(), "Falla") << "both spans reach the inner column's faces";
    EXPECT_GE(std::max(t.value("Vu1").toDouble(), t.value("Vu2").toDouble()), t.value("VC").toDouble());
  }
  // Its columns carry the strip's reactions and punch with them: checked, never "Sin carga".
  const auto columnas = fuente.Filas("CorridasColumnas");
  ASSERT_EQ(columnas.size(), 3);
  for (const FilaReporte& c : columnas) {
    const ColumnaFranja& col = DatosFranja.Columnas[static_cast<size_t>(c.value("Numero").toInt())];
    SCOPED_TRACE(c.value("Eje").toString().toStdString());
    EXPECT_GT(col.PU, 0.0);
    EXPECT_DOUBLE_EQ(c.value("PU").toDouble(), col.PU);
    EXPECT_TRUE(c.value("P").isNull()) << "a mat strip has no column loads of its own";
    EXPECT_DOUBLE_EQ(c.value("Vu").toDouble(), col.Vu);
    EXPECT_DOUBLE_EQ(c.value("VC").toDouble(), col.VC);
    EXPECT_EQ(c.value("Mensaje").toString(), col.Vu > col.VC ? "Falla" : "OK");
  }
  EXPECT_NEAR(DatosFranja.Columnas[2].PU, DatosFranja.Miembros[1].VuJ + DatosFranja.Miembros[2].VuI, 1e-9)
      << "the inner column carries both spans' shear at its axis";
  const ReporteArmado r = AbrirReporteIndice(6);
  ASSERT_EQ(r.bloques.size(), 1);
  QStringList verificaciones;
  for (const GrupoArmado& g : r.bloques[0].grupos)
    for (const ValorArmado& v : g.valores)
      if (v.etiqueta.startsWith("Verificación")) verificaciones << v.valor;
  EXPECT_EQ(verificaciones, QStringList{"Falla"});
}

// The report carries the three drawings of every strip when the pictures are asked for, each
// with its print-resolution copy, and the report shows them; without them it shows none.
// Its pictures are the views as the screen shows them, at the screen's zoom and pan, without the
// background grid: the report turns the grid off and leaves it off, its tool as it stood.
TEST_F(VentanaFranja, ReporteConSusDibujos) {
  Filas(FilasFranja("FR-2", 3) + FilasFranja("FR-1", 2));
  FranjaConReporte w;
  w.show();
  QApplication::processEvents();
  ASSERT_TRUE(w.Herramienta(QStringLiteral("ID_Cuadricula"))->isChecked());
  FactorZoom = 2.0;
  DesplazamientoX = 60.0f;
  DesplazamientoY = -40.0f;
  OpcionColorGrafico = 0;
  for (const int16_t imagenes : {int16_t(-1), int16_t(0)}) {
    OpcionImagenesReporte = imagenes;
    OpcionCuadricula = -1;
    w.LLeneDatos();
    EXPECT_EQ(OpcionCuadricula, 0) << "the report leaves the background grid off";
    EXPECT_TRUE(w.Herramienta(QStringLiteral("ID_Cuadricula"))->isChecked()) << "and its tool as it stood";
    EXPECT_EQ(FactorZoom, 2.0) << "the report keeps the screen's zoom";
    EXPECT_EQ(DesplazamientoX, 60.0f);
    EXPECT_EQ(DesplazamientoY, -40.0f);
    const FuenteDatosMemoria fuente = LeerBaseReporte(ArchivoBaseReporte(), {"Corridas", "CorridasLT", "CorridasColumnas"});
    int comparadas = 0;
    for (const FilaReporte& fila : fuente.Filas("Corridas")) {
      for (int vista = 0; vista < 3; ++vista) {
        const char* c = std::array{"Geometria", "Solicitaciones", "Refuerzo"}[static_cast<size_t>(vista)];
        const QImage imagen = QImage::fromData(fila.value(c).toByteArray());
        // The selected strip, which the window holds again after the report, as its screen draws it.
        if (imagenes != 0 && fila.value("Nombre").toString() == DatosFranja.Nombre) {
          w.FijarVista(vista);
          Superficie pantalla(imagen.width(), imagen.height());
          w.DibujarVistaEn(pantalla);
          ++comparadas;
          EXPECT_TRUE(imagen.convertToFormat(QImage::Format_RGB32) ==
                      pantalla.Imagen().convertToFormat(QImage::Format_RGB32))
              << c << ": the view at the screen's zoom and pan";
        }
        const QImage nitida = QImage::fromData(fila.value(QString(c) + "Impresion").toByteArray());
        if (imagenes == 0) {
          EXPECT_TRUE(imagen.isNull() && nitida.isNull()) << c;
          continue;
        }
        EXPECT_EQ(imagen.size(), QSize(600, 700)) << c;
        EXPECT_EQ(nitida.width(), 4 * imagen.width()) << c;
        // Drawn, not blank: the strip's pale body and black bars and texts lie on white.
        int oscuros = 0;
        for (int y = 0; y < imagen.height(); y += 2)
          for (int x = 0; x < imagen.width(); x += 2) oscuros += QColor(imagen.pixel(x, y)).lightness() < 100;
        EXPECT_GT(oscuros, 200) << c;
      }
    }
    EXPECT_EQ(comparadas, imagenes != 0 ? 3 : 0);
    const ReporteArmado r = AbrirReporteIndice(6);
    ASSERT_EQ(r.bloques.size(), 2);
    for (const BloqueArmado& b : r.bloques) {
      QStringList dibujos;
      for (const GrupoArmado& g : b.grupos)
        if (g.tipo == GrupoPlantilla::Tipo::Imagen && !g.imagen.isNull() && !g.imagenImpresion.isNull()) dibujos << g.titulo;
      EXPECT_EQ(dibujos.size(), imagenes != 0 ? 3 : 0) << b.titulo.toStdString();
    }
  }
  w.FijarVista(0);
  OpcionImagenesReporte = 0;
  FactorZoom = 1.0;
  DesplazamientoX = DesplazamientoY = 0.0f;
}

// The workbook, the result report and the drawing report, each through its dialogs.
TEST_F(VentanaFranja, ExportacionesPorSusDialogos) {
  Filas(FilasFranja("FR-1", 2));
  FranjaRigida w;
  w.show();
  QApplication::processEvents();
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("ExportacionesFranja"));
  prueba::GuardarExportacionesEn(carpeta, QStringLiteral("franjas"));
  Guion g;
  prueba::PasosLibro(g);
  Clic(w.QzExcel);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_GT(QFileInfo(carpeta + "/franjas.xlsx").size(), 10000) << "the sheet and its three drawings";
  {
    // The workbook's span values are the sheet's, as the statics gave them.
    prueba::LectorXlsx x(carpeta + "/franjas.xlsx");
    ASSERT_TRUE(x.valido());
    QStringList libro, hoja;
    for (int fila = 7; fila < 7 + w.Spread1->filas(); ++fila) libro << x.Celda(1, QStringLiteral("B%1").arg(fila)).valor.trimmed();
    for (int k = 1; k <= w.Spread1->filas(); ++k) {
      const QString t = w.Spread1->texto(1, k).trimmed();
      if (t.startsWith("MU(") || t.startsWith("VU(") || t.contains("MMAX")) hoja << t;
    }
    ASSERT_EQ(hoja.size(), 2 * 5);
    for (const QString& t : hoja) EXPECT_TRUE(libro.contains(t)) << t.toStdString() << " not in " << libro.join(" | ").toStdString();
    const MiembroFranja& m = DatosFranja.Miembros[1];
    EXPECT_TRUE(libro.contains("MU(J) = " + Formato(m.MuJ, "0.000") + " tf-m"));
    EXPECT_TRUE(libro.contains("Tramo MMAX = " + Formato(m.MMax, "0.000") + " tf-m"));
  }
  // The report first asks whether it carries the drawings: yes, in colour.
  g.Paso("ImpreImagenes", [](QWidget* d) { static_cast<ImpreImagenes*>(d)->Retorno(); });
  g.Paso("ImpreReport", &prueba::ExportarReportePdf);
  Clic(w.QzButton9);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_TRUE(QFileInfo::exists(carpeta + "/reporte.pdf"));
  QFile::remove(carpeta + "/reporte.pdf");
  prueba::PasosReporteGrafico(g);
  Clic(w.QzButton11);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_TRUE(QFileInfo::exists(carpeta + "/reporte.pdf"));
  EXPECT_EQ(w.Vista(), 0) << "the drawing report gives the view back";
  // The drawing report starts from a fresh working database: the result report's rows are gone.
  const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Generales", "Corridas", "CorridasLT"});
  ASSERT_EQ(base.Filas("Generales").size(), 1);
  EXPECT_EQ(base.Filas("Generales")[0].value("Titulo").toString(), "VUZODUZURER FRANJAS RIGIDAS");
  EXPECT_TRUE(base.Filas("Corridas").isEmpty());
  EXPECT_TRUE(base.Filas("CorridasLT").isEmpty());
  // The drawing export knows the rigid strips by their own window index.
  prueba::PasoExportarPantalla(g);
  Clic(w.Button1);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(VentanaActiva, 6);
  EXPECT_EQ(QImage(carpeta + "/franjas.bmp").size(), QSize(933, 633)) << "14000 x 9500 twips";
}

// The workbook of a slab strip and of a strip with beam: its sheet, titles, the three views at
// D7, I7 and N7 drawn on 8550 x 10050 twips, the wide columns H and M, the coloured section rows
// (the beam strip's reinforcement title is a plain line) and the underlined headings.
TEST_F(VentanaFranja, LibroDeLaFranja) {
  const struct {
    const char* nombre;
    bool viga;
  } casos[] = {{"FR-1", false}, {"FA-1", true}};  // each case's strip first in the list
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    QStringList filas = FilasFranja(caso.nombre, 2);
    if (caso.viga) filas << QStringLiteral("UPDATE CorridasDatos SET OpcionViga = -1, BV = 0.4, HV = 0.8 WHERE Nombre = 'FA-1'");
    Filas(filas);
    prueba::ConVistas<FranjaRigida> w;
    ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
    const QString carpeta = prueba::CarpetaNueva(QStringLiteral("LibroFranja") + caso.nombre);
    prueba::GuardarExportacionesEn(carpeta, QStringLiteral("franja"));
    QFile::remove(CaminoTemporales() + "/Imagen3.bmp");
    Guion g;
    prueba::PasosLibro(g);
    Clic(w.QzExcel);
    ASSERT_TRUE(g.PasosCumplidos());
    EXPECT_FALSE(QFile::exists(CaminoTemporales() + "/Imagen3.bmp")) << "one scratch picture for the three views";
    prueba::LectorXlsx x(carpeta + "/franja.xlsx");
    ASSERT_TRUE(x.valido());
    EXPECT_EQ(x.Hojas(), QStringList{"FRANJA RÍGIDA"});
    EXPECT_EQ(x.Celda(1, "B4").valor, "FRANJA RÍGIDA DE FUNDACIÓN");
    EXPECT_EQ(x.Celda(1, "B6").valor, "DATOS GENERALES Y RESULTADOS");
    prueba::RevisarImagenesEnSusCeldas(x, 1, {"D7", "I7", "N7"});
    const QMap<int, double> anchos = x.AnchosColumna(1);
    for (const auto& [columna, ancho] :
         {std::pair{1, 6.0}, std::pair{2, 50.0}, std::pair{3, 1.0}, std::pair{8, 36.5}, std::pair{13, 36.5}})
      EXPECT_NEAR(anchos.value(columna), ancho, 0.8) << "column " << columna;  // as written: with the cell padding
    EXPECT_EQ(x.PanelInmovilizado(1), "C7");
    EXPECT_EQ(QImage(CaminoTemporales() + "/Imagen1.bmp").size(), QSize(570, 670));
    // Printed, the sheet's text and every view's text read at 8 points or more.
    std::vector<double> puntos;
    for (int vista = 0; vista < 3; ++vista) puntos.push_back(w.PuntosTextoVista(vista, QSize(570, 670)));
    prueba::RevisarImpresionLegible(x, 1, 10, puntos);
    std::map<QString, QString> rellenos;
    QStringList subrayadas;
    for (int fila = 7; fila < 7 + w.Spread1->filas(); ++fila) {
      const prueba::CeldaLeida celda = x.Celda(1, QStringLiteral("B%1").arg(fila));
      if (!celda.estilo.relleno.isEmpty()) rellenos[celda.valor] = celda.estilo.relleno;
      if (celda.estilo.fuente.subrayado) subrayadas << celda.valor;
    }
    std::map<QString, QString> esperados = {{"DATOS GENERALES", "FFC8D6F2"}, {"RESULTADOS DEL ANÁLISIS", "FFDFDEF3"}};
    if (!caso.viga) esperados["REFUERZO EN LA BASE"] = "FFFFECB9";
    EXPECT_EQ(rellenos, esperados);
    for (const char* titulo : {"Solicitaciones en los Tramos:", "Altura Util de la Losa:", "Reacción en la Base:",
                               "Longitud de los Tramos:", "Datos para el Diseño"})
      EXPECT_TRUE(subrayadas.contains(QString::fromUtf8(titulo))) << titulo;
    if (!caso.viga) {
      EXPECT_TRUE(subrayadas.contains("Refuerzo en DirecciónX:"));
      EXPECT_TRUE(subrayadas.contains("EJE (1)"));
    }
    for (const QString& s : subrayadas) EXPECT_FALSE(s.startsWith("Altura Util Asumida")) << s.toStdString();
  }
}

TEST_F(VentanaFranja, ProyectoSinFranjas) {
  FranjaRigida w;
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.Spread3->filas(), 0);
  EXPECT_FALSE(w.BtoMove[0]->Enabled());
  EXPECT_FALSE(w.BtoMove[1]->Enabled());
  Registros g;
  AbrirRecordset(ConexionProyecto, g, "CorridasG");
  ASSERT_EQ(g.cantidad(), 1) << "the default row is written";
  EXPECT_DOUBLE_EQ(g.numero("Qadm"), 2.0);
  EXPECT_EQ(g.entero("FY"), 4200);
  Guion dialogos;  // edit, rename, delete and the general data do nothing on an empty list
  for (VyrButton* b : {w.QzButton5, w.QzButton4, w.QzButton6, w.QzButton7}) Clic(b);
  EXPECT_TRUE(dialogos.mensajes.isEmpty());
  EXPECT_TRUE(dialogos.ventanas.isEmpty()) << dialogos.ventanas.join(' ').toStdString();
  EXPECT_EQ(w.Spread3->filas(), 0);
}

TEST_F(VentanaFranja, VidaDeUnaFranjaPorSusDialogos) {
  FranjaRigida w;
  w.show();
  QApplication::processEvents();
  Guion g;
  g.Paso("CombinadaNueva", [&](QWidget* d) {
    auto* n = static_cast<CombinadaNueva*>(d);
    Teclear(n->Text1, "FR-9", false);
    Teclear(n->Text2, "FRANJA NUEVA", false);
    Clic(n->Button1);
  });
  g.Paso("FranjaDatos", [&](QWidget* d) {
    auto* f = static_cast<FranjaDatos*>(d);
    EXPECT_EQ(f->Double1->Value(), "0.4") << "a new strip's beam";
    EXPECT_EQ(f->DoubleFS->Value(), "1.55");
    EXPECT_FALSE(f->Salvar()) << "no span";
    // A count typed over, to no span: the lone axis row gets no column.
    Teclear(f->Long1, "5", false);
    Teclear(f->Long1, "0");
    ASSERT_EQ(f->Spread3->filas(), 1);
    for (int c = 2; c <= 6; ++c) EXPECT_EQ(f->Spread3->texto(c, 1), "") << "column " << c;
    Teclear(f->Long1, "2");  // Enter applies the count: 3 axes, 2 spans, 3 columns of 0.4 x 0.4
    EXPECT_EQ(f->Spread1->filas(), 3);
    EXPECT_EQ(f->Spread2->filas(), 2);
    ASSERT_EQ(f->Spread3->filas(), 3);
    EXPECT_EQ(f->Spread3->texto(2, 1), "1");
    EXPECT_EQ(f->Spread3->texto(5, 1), "0.40");
    // The column option is the grid's check box: a click or Space clears and ticks it, on its
    // colour while ticked; neither is an edit that spends the next Esc.
    ASSERT_TRUE(f->Spread3->formato(2, 2).casilla);
    QTest::mouseClick(f->Spread3->viewport(), Qt::LeftButton, {},
                      f->Spread3->visualRect(f->Spread3->model()->index(1, 1)).center());
    EXPECT_EQ(f->Spread3->texto(2, 2), "0");
    EXPECT_EQ(f->Spread3->formato(2, 2).fondo, QColor(Qt::white));
    f->Spread3->fijarCeldaActiva(2, 2);
    QTest::keyClick(f->Spread3, Qt::Key_Space);
    EXPECT_EQ(f->Spread3->texto(2, 2), "1");
    EXPECT_EQ(f->Spread3->formato(2, 2).fondo, QColor(228, 235, 214));
    EXPECT_FALSE(f->EdicionCelda());
    // The frame takes in the axis names and the column ticks.
    const auto derecho = static_cast<size_t>(LadoCelda::Derecho);
    EXPECT_EQ(f->Spread3->formato(2, 1).bordes[derecho].color, QColor(132, 162, 193));
    EXPECT_EQ(f->Spread3->formato(1, 1).bordes[derecho].estilo, EstiloBorde::Predeterminado);
    EXPECT_FALSE(f->Salvar()) << "spans of length 0: a beep";
    for (int i = 1; i <= 3; ++i) f->Spread1->fijarTexto(1, i, QString(QChar('A' + i - 1)));
    f->ColoqueEjes();
    EXPECT_EQ(f->Spread2->texto(0, 2), "B - C");
    f->Spread2->fijarNumero(1, 1, 4.0);
    f->Spread2->fijarNumero(1, 2, 5.0);
    EXPECT_FALSE(f->Salvar()) << "columns without load";
    for (int i = 1; i <= 3; ++i) f->Spread3->fijarNumero(3, i, 40.0 + 10 * i);
    ASSERT_TRUE(f->Salvar());
    EXPECT_TRUE(f->Guardado());
    // Closing an edited rigid strip asks with "Cancelar" as the default: Enter keeps it open.
    Teclear(f->Long1, "3");
    EXPECT_TRUE(f->Modificado());
    g.Responder({Guion::Enter});
    Clic(f->QzButton1);
    EXPECT_TRUE(f->isVisible());
    ASSERT_FALSE(g.mensajes.isEmpty());
    EXPECT_EQ(g.mensajes.back().predeterminado, "Cancelar");
    g.Responder({0});
    Clic(f->QzButton1);
    g.mensajes.removeLast();
    g.mensajes.removeLast();
  });
  Clic(w.QzButton1);
  ASSERT_TRUE(g.PasosCumplidos());
  QStringList textos;
  for (const auto& m : g.mensajes) textos << m.texto;
  EXPECT_EQ(textos, (QStringList{"¡El Número de Tramos no puede ser igual a Cero (0)!", "Debe entrar Cargas..."}));
  EXPECT_EQ(Lista(w), QStringList{"FR-9"});
  EXPECT_EQ(FilasDe("CorridasEjes", "FR-9"), 3);
  EXPECT_EQ(FilasDe("CorridasLT", "FR-9"), 2);
  EXPECT_EQ(FilasDe("CorridasColumna", "FR-9"), 3);
  EXPECT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
  EXPECT_DOUBLE_EQ(DatosFranja.LT[2], 5.0);
  EXPECT_DOUBLE_EQ(DatosFranja.Columnas[3].P, 70.0);
  EXPECT_GT(DatosFranja.B, 0.0) << "the width found from Qadm";

  // Rename: the four tables follow the name.
  g.Paso("Renombrar", [&](QWidget* d) {
    auto* r = static_cast<Renombrar*>(d);
    Teclear(r->Text1(), "FR-3", false);
    Clic(r->Aceptar());
  });
  g.Responder({1});
  Clic(w.QzButton4);
  EXPECT_EQ(Lista(w), QStringList{"FR-3"});
  for (const char* t : {"CorridasEjes", "CorridasLT", "CorridasColumna"}) {
    EXPECT_EQ(FilasDe(t, "FR-9"), 0) << t;
    EXPECT_GT(FilasDe(t, "FR-3"), 0) << t;
  }

  // Delete asks, then takes the child rows too.
  g.Responder({1});
  Clic(w.QzButton6);
  EXPECT_EQ(g.mensajes.last().texto,
            "FR-3\nFRANJA NUEVA\nEsta Usted Seguro de Eliminar la Fundación Corrida del Proyecto?       \n");
  EXPECT_EQ(Lista(w), QStringList{});
  for (const char* t : {"CorridasEjes", "CorridasLT", "CorridasColumna"}) EXPECT_EQ(FilasDe(t, "FR-3"), 0) << t;
}

// A strip whose checks fail says so in red on each of its drawings, on screen (zoomed and panned
// too) and off screen, in words short enough for them: its edge pressures over Qadm (a footing
// strip of given width too narrow for its loads) and its failing shear (the sample's mat strip,
// thinner than its shear needs). A strip whose checks pass carries none.
TEST_F(VentanaFranja, DibujosDeUnaFranjaQueFallaLoDicenEnRojo) {
  struct Caso {
    const char* caso;
    uint8_t modo;
  };
  for (const Caso& c : {Caso{"footing strips", 0}, Caso{"the sample's mat strip", 1}}) {
    SCOPED_TRACE(c.caso);
    if (c.modo == 0)
      Filas(FilasFranja("FR-1", 2) + FilasFranja("FR-2", 2) +
            QStringList{"UPDATE CorridasDatos SET OpcionBase = -1, B = 0.6 WHERE Nombre = 'FR-1'"});
    else
      FijarProyecto(prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("franja-falla-ejemplo"))));
    ModoFranjaRigida = c.modo;
    FranjaRigida w;
    w.resize(1280, 800);
    w.show();
    QApplication::processEvents();
    for (int fila = 1; fila <= Lista(w).size(); ++fila) {
      w.Spread3->fijarCeldaActiva(1, fila);
      QApplication::processEvents();
      ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
      // What the sheet's red rows say fails, in the drawings' words.
      bool presion = false, corte = false, punzonado = false;
      for (int k = 1; k <= w.Spread1->filas(); ++k) {
        if (w.Spread1->formato(1, k).colorTexto != QColor(255, 0, 0)) continue;
        const QString t = w.Spread1->texto(1, k);
        presion = presion || t.contains("Qadmisible");
        corte = corte || (t.contains("Corte") && t.contains("Falla"));
        punzonado = punzonado || t.contains("Punzonado");
      }
      QStringList marca;
      if (presion) marca << "Qact > Qadmisible";
      if (corte || punzonado)
        marca << (corte && punzonado ? "Falla por Corte y Punzonado" : corte ? "Falla por Corte" : "Falla por Punzonado");
      const std::string nombre = DatosFranja.Nombre.toStdString();
      if (c.modo == 0) EXPECT_EQ(presion, nombre == "FR-1") << nombre;
      else EXPECT_TRUE(corte) << nombre;
      const auto revisar = [&](Superficie& s, const std::string& donde) {
        const QRect dentro(0, 0, int(s.ScaleWidth()), int(s.ScaleHeight()));
        QStringList puestas;
        for (const EtiquetaColocada& e : s.Etiquetas()) {
          if (!e.texto.startsWith("Qact > ") && !e.texto.startsWith("Falla por ")) continue;
          puestas << e.texto;
          EXPECT_TRUE(dentro.contains(e.caja)) << donde << ": " << e.texto.toStdString();
          EXPECT_GT(prueba::PixelesRojos(s, e.caja), 20) << donde << ": " << e.texto.toStdString() << " is drawn in red";
        }
        EXPECT_EQ(puestas, marca) << donde;
        for (const QString& choque : RevisarEtiquetas(s))
          for (const QString& linea : marca) EXPECT_FALSE(choque.contains(linea)) << donde << ": " << choque.toStdString();
      };
      for (int vista : {0, 1, 2}) {
        const std::string donde = nombre + " view " + std::to_string(vista);
        Clic(w.BotonesVista[static_cast<size_t>(vista)]);
        QApplication::processEvents();
        revisar(w.Picture1->Dibujo(), donde + " on screen");
        // Zoomed, the drawing may cover the corner the lines ask for: they take the free place the
        // picture has left (the plan at zoom 2 has some).
        struct Vista {
          double zoom;
          float dx, dy;
          const char* como;
        };
        for (const Vista& v : {Vista{2.5, 400, -300, " zoomed and panned"}, Vista{2, 0, 0, " at zoom 2"}}) {
          if (v.zoom == 2 && vista != 0) continue;
          FactorZoom = v.zoom;
          DesplazamientoX = v.dx;
          DesplazamientoY = v.dy;
          w.DibujarVistaActual();
          revisar(w.Picture1->Dibujo(), donde + v.como);
        }
        FactorZoom = 1.0;
        DesplazamientoX = DesplazamientoY = 0;
        w.DibujarVistaActual();
        Superficie reporte(PixelesDeTwips(10500), PixelesDeTwips(12000));
        ASSERT_TRUE(w.DibujarGraficoReporte(reporte, vista));
        revisar(reporte, donde + " off screen");
      }
    }
  }
}

// A slab strip of given dimensions too thin for its moments: the window shows the span's flexural failure on the
// sheet and in every drawing, on screen and for the report, in red as it shows a shear failure, and never
// reports the span as sound.
TEST_F(VentanaFranja, UnaFranjaDadaQueFallaEnFlexionLoDiceComoElCorte) {
  struct Caso {
    const char* caso;
    double B, D, H;
  };
  for (const Caso& c : {Caso{"1.20 x 0.27, d 0.22", 1.2, 0.22, 0.27}}) {
    SCOPED_TRACE(c.caso);
    Filas(FilasFranja("FR-1", 2) + QStringList{QStringLiteral("UPDATE CorridasDatos SET OpcionBase = -1, B = %1, D = %2, "
                                                              "H = %3 WHERE Nombre = 'FR-1'")
                                                   .arg(c.B)
                                                   .arg(c.D)
                                                   .arg(c.H)});
    FranjaRigida w;
    w.resize(1280, 800);
    w.show();
    QApplication::processEvents();
    w.Spread3->fijarCeldaActiva(1, 1);
    QApplication::processEvents();
    ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
    const FallasFranjaRigida fallas = FallasDeFranjaRigida(DatosFranja, DatosGeneralesDiseno);
    ASSERT_TRUE(fallas.FallaFlexion()) << "the strip is meant to fail in flexure";
    // The sheet: each failing span's flexure row is red and names its reason; no span reads as sound.
    int flexion = 0;
    for (int k = 1; k <= w.Spread1->filas(); ++k) {
      const QString t = w.Spread1->texto(1, k);
      if (!t.contains(QStringLiteral("Flexión:"))) continue;
      ++flexion;
      // The reason runs on over the following rows, all red, to the closing " Falla".
      int fin = k;
      while (fin <= w.Spread1->filas() && w.Spread1->formato(1, fin).colorTexto == QColor(255, 0, 0) &&
             !w.Spread1->texto(1, fin).endsWith(QStringLiteral(" Falla")))
        ++fin;
      EXPECT_TRUE(fin <= w.Spread1->filas() && w.Spread1->formato(1, fin).colorTexto == QColor(255, 0, 0) &&
                  w.Spread1->texto(1, fin).endsWith(QStringLiteral(" Falla")))
          << t.toStdString();
    }
    EXPECT_EQ(flexion, int(fallas.flexiones.size()));
    for (size_t k : fallas.flexiones)
      EXPECT_EQ(VerificacionCortanteTramo(DatosFranja.Miembros[k], false), QStringLiteral("Falla")) << "span " << k;
    const QStringList marca = FallasDibujoFranjaRigida(DatosFranja, DatosGeneralesDiseno);
    ASSERT_TRUE(marca.contains(QStringLiteral("Falla por Flexión")));
    const auto revisar = [&](Superficie& s, const std::string& donde) {
      const QRect dentro(0, 0, int(s.ScaleWidth()), int(s.ScaleHeight()));
      QStringList puestas;
      for (const EtiquetaColocada& e : s.Etiquetas()) {
        if (!e.texto.startsWith("Qact > ") && !e.texto.startsWith("Falla por ")) continue;
        puestas << e.texto;
        EXPECT_TRUE(dentro.contains(e.caja)) << donde << ": " << e.texto.toStdString();
        EXPECT_GT(prueba::PixelesRojos(s, e.caja), 20) << donde << ": " << e.texto.toStdString() << " is drawn in red";
      }
      EXPECT_EQ(puestas, marca) << donde;
      for (const QString& choque : RevisarEtiquetas(s))
        for (const QString& linea : marca) EXPECT_FALSE(choque.contains(linea)) << donde << ": " << choque.toStdString();
    };
    for (int vista : {0, 1, 2}) {
      const std::string donde = "view " + std::to_string(vista);
      Clic(w.BotonesVista[static_cast<size_t>(vista)]);
      QApplication::processEvents();
      revisar(w.Picture1->Dibujo(), donde + " on screen");
      Superficie reporte(PixelesDeTwips(10500), PixelesDeTwips(12000));
      ASSERT_TRUE(w.DibujarGraficoReporte(reporte, vista));
      revisar(reporte, donde + " off screen");
    }
  }
}

// Zooming the window scales its texts and symbols by the zoom, as it scales the strip: the fitted
// view that shrinks a strip beside its wide captions, or to keep its labels inside, is the one the
// zoom enlarges (before, FR-2's reinforcement at zoom 2 wrote its texts 15.76 times their size).
// The sample's strips at the window's size, every view, at zoom 2 and after Zoom In twice; at
// zoom 1 their labels stand clear of one another, and no view is shrunk out of sight.
// On the window's drawing and on the drawing of the window on a 1280 x 800 screen, zoomed as the
// wheel and the zoom buttons leave it: no label over another or over a bar, the steel captions
// beside the strip's left end on the picture at zoom 1, and the columns' sizes at their columns.
TEST_F(VentanaFranja, ElZoomAgrandaTextosYDibujoPorIgual) {
  FijarProyecto(prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("franja-zoom-ejemplo"))));
  FranjaRigida w;
  w.resize(1280, 800);
  w.show();
  QApplication::processEvents();
  QAction* acercar = w.findChild<QAction*>(QStringLiteral("ID_ZoomIN"));
  ASSERT_NE(acercar, nullptr);
  ASSERT_GE(Lista(w).size(), 2);
  for (int fila = 1; fila <= Lista(w).size(); ++fila) {
    w.Spread3->fijarCeldaActiva(1, fila);
    QApplication::processEvents();
    ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
    std::vector<double> escalas;
    for (int vista : {0, 1, 2}) {
      const std::string donde = DatosFranja.Nombre.toStdString() + " view " + std::to_string(vista);
      Clic(w.BotonesVista[static_cast<size_t>(vista)]);
      QApplication::processEvents();
      const auto revisar = [&](double zoom, const std::string& como) {
        Superficie& s = w.Picture1->Dibujo();
        EXPECT_NEAR(EscalaDibujo.FactorSimbolo, zoom, 1e-9) << donde << como;
        EXPECT_FALSE(s.Etiquetas().empty()) << donde << como;
      };
      escalas.push_back(1.0 / EscalaDibujo.EscalaBase);
      FactorZoom = 2.0;
      w.DibujarVistaActual();
      revisar(2.0, " at zoom 2");
      FactorZoom = 1.0;
      w.DibujarVistaActual();
      acercar->trigger();
      acercar->trigger();
      QApplication::processEvents();
      revisar(FactorZoom, " after Zoom In twice");
      FactorZoom = 1.0;
      DesplazamientoX = DesplazamientoY = 0;
      w.DibujarVistaActual();

      // Off screen: the elastic window's drawing, and the rigid one's in the window maximised on a
      // 1280 x 800 screen.
      Superficie grande(713, 684), ventana(709, 657);
      for (Superficie* s : {&w.Picture1->Dibujo(), &grande, &ventana}) {
        // The zoom enlarges the drawing last made at zoom 1 on the same surface.
        for (double zoom : {1.0, 1.21, 2.0}) {
          const std::string caso = donde + " at " + std::to_string(int(s->ScaleWidth())) + " x " +
                                   std::to_string(int(s->ScaleHeight())) + ", zoom " + std::to_string(zoom);
          FactorZoom = zoom;
          if (s != &w.Picture1->Dibujo()) {
            DibujarConEtiquetasDentro(*s, [&] { DibujarVistaFranjaRigida(*s, vista, DatosGeneralesDiseno); });
          } else {
            w.DibujarVistaActual();
          }
          EXPECT_NEAR(EscalaDibujo.FactorSimbolo, zoom, 1e-9) << caso;
          EXPECT_NEAR(EscalaDibujo.FactorTexto, zoom, 1e-9) << caso;
          EXPECT_TRUE(RevisarEtiquetas(*s).isEmpty()) << caso << "\n" << RevisarEtiquetas(*s).join('\n').toStdString();
          if (zoom == 1.0) {
            const QRect dentro(0, 0, int(s->ScaleWidth()), int(s->ScaleHeight()));
            for (const EtiquetaColocada& e : s->Etiquetas()) {
              if (!e.texto.startsWith(QStringLiteral("REFUERZO en "))) continue;
              EXPECT_TRUE(dentro.contains(e.caja)) << caso << ": " << e.texto.toStdString() << " at " << e.caja.x() << ", "
                                                   << e.caja.y();
            }
          }
          if (vista == 0 && DatosFranja.OpcionViga && DatosFranja.NT == 3) {
            SCOPED_TRACE(caso);
            prueba::AnchosJuntoASusColumnas(*s, zoom / EscalaDibujo.EscalaBase, 20 * zoom, 5 * zoom);
          }
        }
        FactorZoom = 1.0;
      }
      w.DibujarVistaActual();
    }
    // A wide caption beside a strip shrinks it to half its fitted scale at most, and keeping its
    // labels inside to half again: no view falls below a quarter of another (before, FR-2's
    // reinforcement was drawn at 1.42 px/m, its diagrams at 11.18).
    const auto [menor, mayor] = std::minmax_element(escalas.begin(), escalas.end());
    EXPECT_GE(*menor, 0.24 * *mayor) << DatosFranja.Nombre.toStdString();
  }
}

// The strip as its design leaves it for the drawings: the record and the span loads of the soil
// pressure.
struct FranjaDisenada {
  DatosFranjaT datos;
  std::vector<double> w1, w2;
  static FranjaDisenada Tomar() { return {DatosFranja, FuerzasEmpotramiento::CargaW1, FuerzasEmpotramiento::CargaW2}; }
  void Poner() const {
    DatosFranja = datos;
    FuerzasEmpotramiento::CargaW1 = w1;
    FuerzasEmpotramiento::CargaW2 = w2;
  }
};

// A view zoomed is the same picture whatever was drawn before it: after its own drawing at zoom 1,
// after the other strip's at zoom 1 on a surface of the same size, and after a report page of its
// own (before, the zoom enlarged the label moves and the scale of the last drawing at zoom 1,
// whichever element or surface that was).
TEST_F(VentanaFranja, ElDibujoAumentadoNoDependeDeLoDibujadoAntes) {
  FijarProyecto(prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("franja-zoom-historia"))));
  FranjaRigida w;
  w.resize(1280, 800);
  w.show();
  QApplication::processEvents();
  ASSERT_GE(Lista(w).size(), 2);
  std::vector<FranjaDisenada> franjas;
  for (int fila = 1; fila <= 2; ++fila) {
    w.Spread3->fijarCeldaActiva(1, fila);
    QApplication::processEvents();
    ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
    franjas.push_back(FranjaDisenada::Tomar());
  }
  const QSize tam(w.Picture1->Dibujo().ScaleWidth(), w.Picture1->Dibujo().ScaleHeight());
  const auto dibujar = [&](Superficie& s, int vista, double zoom) {
    FactorZoom = zoom;
    DibujarConEtiquetasDentro(s, [&] { DibujarVistaFranjaRigida(s, vista, DatosGeneralesDiseno); });
    FactorZoom = 1.0;
    return s.Imagen();
  };
  for (size_t k = 0; k < franjas.size(); ++k) {
    const FranjaDisenada& propia = franjas[k];
    const FranjaDisenada& otra = franjas[1 - k];
    for (int vista : {0, 1, 2}) {
      const std::string donde = propia.datos.Nombre.toStdString() + " view " + std::to_string(vista);
      propia.Poner();
      Superficie a(tam.width(), tam.height());
      dibujar(a, vista, 1.0);
      const QImage referencia = dibujar(a, vista, 2.0);
      const std::vector<EtiquetaColocada> etiquetas = a.Etiquetas();

      otra.Poner();
      Superficie b(tam.width(), tam.height());
      dibujar(b, vista, 1.0);
      propia.Poner();
      EXPECT_TRUE(dibujar(b, vista, 2.0) == referencia) << donde << " after the other strip at zoom 1";

      Superficie pagina(PixelesDeTwips(10500), PixelesDeTwips(12000)), c(tam.width(), tam.height());
      dibujar(pagina, vista, 1.0);
      EXPECT_TRUE(dibujar(c, vista, 2.0) == referencia) << donde << " after a report page at zoom 1";
      ASSERT_EQ(c.Etiquetas().size(), etiquetas.size()) << donde;
      QStringList movidas;
      for (size_t e = 0; e < etiquetas.size(); ++e)
        if (c.Etiquetas()[e].colocado != etiquetas[e].colocado) movidas << etiquetas[e].texto;
      EXPECT_TRUE(movidas.isEmpty()) << donde << " after a report page, labels placed elsewhere: "
                                     << movidas.join(QStringLiteral(", ")).toStdString();
    }
  }
}

// Every column's loads, as the analysis gives them, stand beside their own arrow on the side they
// take at zoom 1, and at zoom 2 where zoom 1 has them, enlarged (before, the last column's block
// went round to the left of its arrow once the zoom took it past the surface's edge, and the load
// lines stepped 4 pixels right and down off the axis circle, which grew faster than the drawing).
TEST_F(VentanaFranja, LasCargasJuntoASuFlechaAlAcercar) {
  FijarProyecto(prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("franja-zoom-cargas"))));
  FranjaRigida w;
  w.resize(1280, 800);
  w.show();
  QApplication::processEvents();
  ASSERT_GE(Lista(w).size(), 2);
  for (int fila = 1; fila <= 2; ++fila) {
    w.Spread3->fijarCeldaActiva(1, fila);
    QApplication::processEvents();
    ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
    const DatosFranjaT& f = DatosFranja;
    std::vector<double> a(static_cast<size_t>(f.NT) + 2, 0.0);
    a[1] = f.Columnas[1].AX / 2;
    for (int i = 1; i <= f.NT; ++i) a[static_cast<size_t>(i) + 1] = a[static_cast<size_t>(i)] + f.LT[static_cast<size_t>(i)];
    const double Lt = a[static_cast<size_t>(f.NT) + 1] + f.Columnas[static_cast<size_t>(f.NT) + 1].AX / 2;
    for (int vista : {0, 1, 2}) {
      Clic(w.BotonesVista[static_cast<size_t>(vista)]);
      QApplication::processEvents();
      // The window's picture, and the picture of the window maximised on a 1280 x 800 screen.
      Superficie maximizada(709, 657);
      for (Superficie* superficie : {&w.Picture1->Dibujo(), &maximizada}) {
        Superficie& s = *superficie;
        SCOPED_TRACE(testing::Message() << "picture " << s.ScaleWidth() << " x " << s.ScaleHeight());
        std::map<std::string, int> lados;  // -1 left of its arrow, 0 over it, 1 right of it
        std::map<std::string, QPoint> movidas;
        for (double zoom : {1.0, 2.0}) {
          FactorZoom = zoom;
          if (&s == &w.Picture1->Dibujo()) w.DibujarVistaActual();
          else DibujarConEtiquetasDentro(s, [&] { DibujarVistaFranjaRigida(s, vista, DatosGeneralesDiseno); });
          const double escala = zoom / EscalaDibujo.EscalaBase, x0 = RedondearPixel(s.ScaleWidth() / 2.0);
          std::map<QString, int> vistos;
          std::vector<int> flechas(a.size(), INT_MIN);
          for (int i = 1; i <= f.NT + 1; ++i)
            if (f.Columnas[static_cast<size_t>(i)].Opcion)
              flechas[static_cast<size_t>(i)] = RedondearPixel(x0 + (a[static_cast<size_t>(i)] - Lt / 2) * escala);
          for (int i = 1; i <= f.NT + 1; ++i) {
            const ColumnaFranja& col = f.Columnas[static_cast<size_t>(i)];
            if (!col.Opcion) continue;
            const QString P = vista == 0 ? Formato(col.P, "0.000") : Formato(RoundVyr(f.FS * col.P, 3), "0.000");
            const QString M = vista == 0 ? Formato(col.M, "0.000") : Formato(RoundVyr(f.FS * col.M, 3), "0.000");
            const QString u = vista == 0 ? QString() : QStringLiteral("U");
            for (const QString& texto : {"P" + u + " = " + P + " tf", "M" + u + " = " + M + " tf-m"}) {
              const std::string caso = DatosFranja.Nombre.toStdString() + " view " + std::to_string(vista) + " axis " +
                                       std::to_string(i) + ": " + texto.toStdString();
              // Equal loads are placed in the order of their axes.
              std::vector<const EtiquetaColocada*> iguales;
              for (const EtiquetaColocada& x : s.Etiquetas())
                if (x.texto == texto) iguales.push_back(&x);
              const size_t vez = static_cast<size_t>(vistos[texto]++);
              ASSERT_LT(vez, iguales.size()) << caso << " at zoom " << zoom;
              const EtiquetaColocada* e = iguales[vez];
              const int xc = flechas[static_cast<size_t>(i)];
              const int lado = e->caja.left() >= xc ? 1 : e->caja.right() < xc ? -1 : 0;
              // Its own arrow is the nearest one, within the block's 15 units and a few pixels of air.
              const int hueco = lado == 0 ? 0 : lado > 0 ? e->caja.left() - xc : xc - e->caja.right();
              EXPECT_LE(hueco, 15 * zoom + 6) << caso << " at zoom " << zoom;
              for (int j = 1; j <= f.NT + 1; ++j) {
                if (j == i || flechas[static_cast<size_t>(j)] == INT_MIN) continue;
                EXPECT_LT(std::abs(e->caja.center().x() - xc), std::abs(e->caja.center().x() - flechas[static_cast<size_t>(j)]))
                      << caso << " at zoom " << zoom << " stands nearer axis " << j;
              }
              // Zoomed, it is where the view at zoom 1 has it, enlarged: moved as far as it was moved there
              // (a step of two pixels or less is air, which the zoom keeps), give or take a step of the
              // search among letters twice their size.
              const QPoint movida = e->colocado - e->pedido;
              if (zoom == 1.0) {
                lados[caso] = lado;
                movidas[caso] = movida;
              } else {
                EXPECT_EQ(lado, lados[caso]) << caso << ": its side at zoom 1 and at zoom 2";
                const auto aumentada = [](int d) { return std::abs(d) <= 2 ? d : RedondearPixel(2.0 * d); };
                const QPoint antes = movidas[caso];
                const QPoint resto = movida - QPoint(aumentada(antes.x()), aumentada(antes.y()));
                EXPECT_TRUE(std::abs(resto.x()) <= 2 && std::abs(resto.y()) <= 2)
                    << caso << ": moved " << movida.x() << ", " << movida.y() << " at zoom 2, " << antes.x() << ", "
                    << antes.y() << " at zoom 1";
              }
            }
          }
        }
      }
      FactorZoom = 1.0;
      w.DibujarVistaActual();
    }
  }
}

// A direction caption and the dash-dot line it names, which runs over the strip's drawn length:
// the line's row is the one beside the caption's asked place that is darkest over that length,
// and the caption's box stands clear of it.
void RotuloFueraDelSeparador(Superficie& s, const QString& texto, const std::string& donde) {
  const DatosFranjaT& f = DatosFranja;
  const auto e = std::find_if(s.Etiquetas().begin(), s.Etiquetas().end(), [&](const auto& r) { return r.texto == texto; });
  ASSERT_NE(e, s.Etiquetas().end()) << donde;
  const std::vector<double> x = prueba::ColumnasDeEjes(s);
  const size_t n = static_cast<size_t>(f.NT) + 1;
  const double sc = EscalaDibujo.FactorTexto / EscalaDibujo.EscalaBase;
  const int x0 = RedondearPixel(x[1] - f.Columnas[1].AX / 2 * sc), x1 = RedondearPixel(x[n] + f.Columnas[n].AX / 2 * sc);
  const int pedida = e->pedido.y() + e->caja.height() / 2;
  int fila = INT_MIN, mejor = 0;
  for (int y = pedida - 2; y <= pedida + 2; ++y) {
    int oscuros = 0;
    for (int xp = std::max(x0, 0); xp < std::min(x1, s.ScaleWidth()); ++xp)
      if (qGray(s.Imagen().pixel(xp, y)) < 80) ++oscuros;
    if (oscuros > mejor) mejor = oscuros, fila = y;
  }
  ASSERT_GT(mejor, (x1 - x0) / 3) << donde << ": the dash-dot line beside " << texto.toStdString();
  const bool cruza = e->caja.top() <= fila && e->caja.bottom() >= fila && e->caja.right() >= x0 && e->caja.left() <= x1;
  EXPECT_FALSE(cruza) << donde << ": the line on row " << fila << " runs through \"" << texto.toStdString() << "\" at "
                      << e->caja.x() << ", " << e->caja.y() << ", " << e->caja.width() << " x " << e->caja.height();
}

// In a window 800 pixels wide the strip's picture is narrower than its titles: every label that
// fits it stands inside it and clear of the others, also at zoom 2, and a drawing exported while
// zoomed enlarges the exported view at its own letters (before, load values, heights and soil
// loads were cut at the picture's edges). The strip shrinks no further than keeps its axis circles
// apart, each name in its own (before, names stood in their neighbours' circles), and the line
// that heads the longitudinal steel runs clear of its caption.
TEST_F(VentanaFranja, DibujosEnUnaVentanaDe800Pixeles) {
  struct Caso {
    const char* caso;
    uint8_t modo;
  };
  for (const Caso& c : {Caso{"footing strips", 0}, Caso{"the sample's mat strip", 1}}) {
    SCOPED_TRACE(c.caso);
    FijarProyecto(prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("franja-800-%1").arg(c.modo))));
    ModoFranjaRigida = c.modo;
    FranjaRigida w;
    w.resize(800, 600);
    w.show();
    QApplication::processEvents();
    Superficie& s = w.Picture1->Dibujo();
    ASSERT_LT(s.ScaleWidth(), 300) << "the picture of a window 800 pixels wide";
    const QRect dentro(0, 0, s.ScaleWidth(), s.ScaleHeight());
    for (int fila = 1; fila <= Lista(w).size(); ++fila) {
      w.Spread3->fijarCeldaActiva(1, fila);
      QApplication::processEvents();
      ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
      for (int vista : {0, 1, 2}) {
        const std::string donde = DatosFranja.Nombre.toStdString() + " view " + std::to_string(vista);
        Clic(w.BotonesVista[static_cast<size_t>(vista)]);
        QApplication::processEvents();
        EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << donde << "\n" << RevisarEtiquetas(s).join('\n').toStdString();
        prueba::NombresEnSusCirculos(s, donde);
        if (vista == 2) RotuloFueraDelSeparador(s, QStringLiteral("REFUERZO en X"), donde);
        for (const EtiquetaColocada& e : s.Etiquetas()) {
          if (e.caja.width() + 4 <= dentro.width()) {
            EXPECT_TRUE(dentro.contains(e.caja)) << donde << ": " << e.texto.toStdString() << " at " << e.caja.x() << ", "
                                                 << e.caja.y() << ", " << e.caja.width() << " wide";
          }
        }
        FactorZoom = 2.0;
        w.DibujarVistaActual();
        EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << donde << " at zoom 2\n" << RevisarEtiquetas(s).join('\n').toStdString();
        prueba::NombresEnSusCirculos(s, donde + " at zoom 2");
        Superficie exportada(PixelesDeTwips(14000), PixelesDeTwips(9500));
        ASSERT_TRUE(w.DibujarGraficoReporte(exportada, vista));
        EXPECT_NEAR(EscalaDibujo.FactorTexto, 2.0, 1e-9) << donde << " exported at zoom 2";
        EXPECT_TRUE(RevisarEtiquetas(exportada).isEmpty())
            << donde << " exported at zoom 2\n" << RevisarEtiquetas(exportada).join('\n').toStdString();
        FactorZoom = 1.0;
        w.DibujarVistaActual();
      }
    }
  }
  // The strip on elastic soil shares the frame and its floor: the shrink the window makes for its
  // labels past the edges leaves no more of them crossed or on one another than the view drawn at
  // its fit, and zoomed, that view enlarged leaves no more than it (before, FE-1's diagrams took a
  // shrink that drew lines through its values, and zoomed put more of them on one another).
  SCOPED_TRACE("the sample's elastic strip");
  FijarProyecto(prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("elastica-800"))));
  FranjaElastica w;
  w.resize(800, 600);
  w.show();
  QApplication::processEvents();
  w.Spread3->fijarCeldaActiva(1, 1);
  QApplication::processEvents();
  Superficie& s = w.Picture1->Dibujo();
  ASSERT_LT(s.ScaleWidth(), 300);
  for (int vista : {0, 1, 2}) {
    const std::string donde = DatosFranja.Nombre.toStdString() + " view " + std::to_string(vista);
    Clic(w.BotonesVista[static_cast<size_t>(vista)]);
    QApplication::processEvents();
    const QStringList enVentana = RevisarEtiquetas(s);
    Superficie ajustada(s.ScaleWidth(), s.ScaleHeight());
    DibujarVistaFranjaElastica(ajustada, vista, DatosGeneralesDiseno);
    EXPECT_LE(enVentana.size(), RevisarEtiquetas(ajustada).size()) << donde << "\n" << enVentana.join('\n').toStdString();
    FactorZoom = 2.0;
    w.DibujarVistaActual();
    const QStringList aumentada = RevisarEtiquetas(s);
    EXPECT_LE(aumentada.size(), enVentana.size())
        << donde << " at zoom 2\n" << aumentada.join('\n').toStdString();
    FactorZoom = 1.0;
    w.DibujarVistaActual();
  }
}

// The window counting the drawings of its views.
class FranjaContada : public FranjaRigida {
 public:
  using FranjaRigida::FranjaRigida;
  int dibujos = 0;

 protected:
  void DibujarVistaFranja(Superficie& superficie, int vista) override {
    ++dibujos;
    FranjaRigida::DibujarVistaFranja(superficie, vista);
  }
};

// A drag with the middle button draws the view once on each move, from the layout its last redraw
// made, and a move back to where the view was laid out shows that picture without drawing; each
// move shows the picture a fresh layout gives at that pan; after the drag, a zoom and a view lay
// the view out again (before, every move laid the view out whole again: 2 to 8 drawings a move).
TEST_F(VentanaFranja, CadaMovimientoDelArrastreDibujaLaVistaUnaVez) {
  FijarProyecto(prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("franja-arrastre"))));
  struct Caso {
    const char* caso;
    QSize ventana;
    double zoom;
  };
  const Caso casos[] = {{"1280 x 800 at its fit", {1280, 800}, 1.0},
                        {"1280 x 800 zoomed", {1280, 800}, 2.0},
                        {"800 x 600 at its fit", {800, 600}, 1.0},
                        {"800 x 600 zoomed out", {800, 600}, 0.6}};
  for (const Caso& c : casos) {
    FranjaContada w;
    w.resize(c.ventana);
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
    Superficie& s = w.Picture1->Dibujo();
    const auto mover = [&](QPoint a) {
      QMouseEvent m(QEvent::MouseMove, QPointF(a), w.Picture1->mapToGlobal(QPointF(a)), Qt::NoButton, Qt::MiddleButton,
                    Qt::NoModifier);
      QApplication::sendEvent(w.Picture1, &m);
    };
    for (int vista : {0, 1, 2}) {
      const std::string donde = std::string(c.caso) + ", " + DatosFranja.Nombre.toStdString() + " view " + std::to_string(vista);
      Clic(w.BotonesVista[static_cast<size_t>(vista)]);
      FactorZoom = c.zoom;
      DesplazamientoX = DesplazamientoY = 0;
      w.DibujarVistaActual();
      QPoint en(100, 100);
      QTest::mousePress(w.Picture1, Qt::MiddleButton, {}, en);
      // The last move brings the view back to where it was laid out.
      for (int paso = 1; paso <= 5; ++paso) {
        en = paso < 5 ? en + QPoint(9 * paso, -4 * paso) : QPoint(100, 100);
        w.dibujos = 0;
        mover(en);
        EXPECT_LE(w.dibujos, 1) << donde << ", move " << paso;
        const QImage pantalla = s.Imagen();
        Superficie fresca(s.ScaleWidth(), s.ScaleHeight());
        DibujarConEtiquetasDentro(fresca, [&] { DibujarVistaFranjaRigida(fresca, vista, DatosGeneralesDiseno); });
        EXPECT_TRUE(fresca.Imagen() == pantalla) << donde << ", move " << paso;
        EXPECT_EQ(s.PuntosTextoMenor(), fresca.PuntosTextoMenor()) << donde << ", move " << paso;
      }
      QTest::mouseRelease(w.Picture1, Qt::MiddleButton, {}, en);
      EXPECT_FLOAT_EQ(DesplazamientoX, 0.0f) << donde;
      w.dibujos = 0;
      w.Herramienta(QStringLiteral("ID_ZoomIN"))->trigger();
      EXPECT_GE(w.dibujos, 2) << donde << ": a zoom lays the view out whole, then enlarges it";
    }
    // A view chosen after the drag is laid out as itself, not moved from the one dragged.
    w.dibujos = 0;
    Clic(w.BotonesVista[0]);
    EXPECT_GE(w.dibujos, 2) << c.caso;
    Superficie fresca(s.ScaleWidth(), s.ScaleHeight());
    DibujarConEtiquetasDentro(fresca, [&] { DibujarVistaFranjaRigida(fresca, 0, DatosGeneralesDiseno); });
    EXPECT_TRUE(fresca.Imagen() == s.Imagen()) << c.caso;
    QPoint en(100, 100);
    QTest::mousePress(w.Picture1, Qt::MiddleButton, {}, en);
    mover(en + QPoint(5, 5));
    QTest::mouseRelease(w.Picture1, Qt::MiddleButton, {}, en + QPoint(5, 5));
    DibujarConEtiquetasDentro(fresca, [&] { DibujarVistaFranjaRigida(fresca, 0, DatosGeneralesDiseno); });
    EXPECT_TRUE(fresca.Imagen() == s.Imagen()) << c.caso << ": dragged after the view changed";
    FactorZoom = 1.0;
    DesplazamientoX = DesplazamientoY = 0;
  }
}

// An edited grid cell spends the next Esc; the one after it closes the data dialog.
TEST_F(VentanaFranja, EscTrasEditarUnaCeldaNoCierraLosDatos) {
  Filas(FilasFranja("FR-1", 2));
  ModoFranjaRigida = 0;
  FranjaRigida w;
  w.show();
  QApplication::processEvents();
  Guion g;
  g.Paso("FranjaDatos", [&](QWidget* d) {
    auto* f = static_cast<FranjaDatos*>(d);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible()) << "an untouched dialog closes at the first Esc";
  });
  Clic(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_TRUE(g.mensajes.isEmpty());

  // The editor opened and closed spends the Esc too, whether its text changed, stayed or was
  // dropped in the editor; only a changed text is asked about when the dialog closes.
  for (const prueba::EdicionDeCelda& e : prueba::EdicionesDeCelda) {
    SCOPED_TRACE(e.que);
    g.Paso("FranjaDatos", [&](QWidget* d) {
      auto* f = static_cast<FranjaDatos*>(d);
      prueba::EditarCelda(f->Spread2, e);
      EXPECT_TRUE(f->EdicionCelda());
      QTest::keyClick(f->Spread2, Qt::Key_Escape);
      EXPECT_TRUE(f->isVisible());
      EXPECT_FALSE(f->EdicionCelda());
      if (e.cambia) g.Responder({0});
      QTest::keyClick(f->Spread2, Qt::Key_Escape);
      EXPECT_FALSE(f->isVisible()) << "the second Esc closes without saving";
    });
    const qsizetype mensajes = g.mensajes.size();
    Clic(w.QzButton5);
    ASSERT_TRUE(g.PasosCumplidos());
    EXPECT_EQ(g.mensajes.size(), mensajes + (e.cambia ? 1 : 0));
  }
}

TEST_F(VentanaFranja, LaPreguntaDeEliminarGuardaLaLineaDelTitulo) {
  Filas(FilasFranja("FR-1", 2) + QStringList{"UPDATE CorridasDatos SET Titulo = '' WHERE Nombre = 'FR-1'"});
  ModoFranjaRigida = 0;
  FranjaRigida w;
  w.show();
  QApplication::processEvents();
  Guion g;
  g.Responder({0});
  Clic(w.QzButton6);
  ASSERT_FALSE(g.mensajes.isEmpty());
  EXPECT_EQ(g.mensajes.last().texto, "FR-1\n\nEsta Usted Seguro de Eliminar la Fundación Corrida del Proyecto?       \n");
  EXPECT_EQ(Lista(w), QStringList{"FR-1"}) << "No deletes nothing";
}

// The drawing report of elastic strips starts from a fresh working report database, stores four
// pictures per strip and shows the share done before each strip (before each view of the selected
// one). The selected strip's report and the workbook draw the strip as the window shows it: a
// project changed behind the window is neither read nor designed, and the sheet stays.
TEST_F(VentanaFranja, ReporteDeDibujosElasticos) {
  QStringList filas;
  for (const char* n : {"FE-1", "FE-2"})
    filas << QStringLiteral("INSERT INTO ElasticaDatos (Nombre, Titulo, NT, OpcionViga, BV, HV, B, D, H, Balasto, "
                            "Intervalo, FS) VALUES ('%1', 'FRANJA %1', 1, 0, 0.4, 1, 1.4, 0.45, 0.5, 2400, 0.5, 1.55)")
                 .arg(n)
          << QStringLiteral("INSERT INTO ElasticaLT (Nombre, Numero, LT) VALUES ('%1', 1, 4)").arg(n)
          << QStringLiteral("INSERT INTO ElasticaEjes (Nombre, Numero, Eje) VALUES ('%1', 1, 'A'), ('%1', 2, 'B')").arg(n)
          << QStringLiteral("INSERT INTO ElasticaColumna (Nombre, Eje, Numero, Opcion, P, M, AX, AY) VALUES "
                            "('%1', 'A', 1, -1, 40, 0, 0.4, 0.4), ('%1', 'B', 2, -1, 40, 0, 0.4, 0.4)")
                 .arg(n);
  Filas(filas);
  FranjaElastica w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(Lista(w), (QStringList{"FE-1", "FE-2"}));
  prueba::GuardarExportacionesEn(prueba::CarpetaNueva(QStringLiteral("GraficosElastica")), QStringLiteral("elastica"));
  struct Caso {
    const char* caso;
    bool todas;
    QList<float> valores;
    int graficos;
  };
  for (const Caso& c : {Caso{"every strip", true, {0, 50}, 8}, Caso{"the selected one", false, {0, 25, 50, 75}, 4}}) {
    SCOPED_TRACE(c.caso);
    // An earlier report's rows left in the working database.
    ASSERT_TRUE(RehacerBaseReporte());
    {
      Conexion vieja;
      AbrirConexion(vieja, ArchivoBaseReporte());
      ASSERT_TRUE(vieja.ejecutar(QStringLiteral("INSERT INTO Elastica (Numero, Nombre) VALUES (1, 'VIEJA')")));
    }
    const std::string hoja = Hoja(w);
    if (!c.todas) {
      ASSERT_TRUE(ConexionProyecto.ejecutar(QStringLiteral("UPDATE ElasticaColumna SET P = 99 WHERE Nombre = 'FE-1'")));
    }
    Guion g;
    const QList<float> valores = prueba::ProgresoReporteGrafico(g, w, c.todas);
    EXPECT_TRUE(g.PasosCumplidos());
    EXPECT_EQ(valores, c.valores);
    EXPECT_EQ(DatosFranja.Columnas[1].P, 40.0) << "the strip the window shows";
    EXPECT_EQ(Hoja(w), hoja);
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Generales", "Grafico", "Elastica"});
    EXPECT_EQ(base.Filas("Grafico").size(), c.graficos);
    ASSERT_EQ(base.Filas("Generales").size(), 1);
    EXPECT_EQ(base.Filas("Generales")[0].value("Titulo").toString(), "VUZODUZURER FRANJAS ELASTICAS");
    EXPECT_TRUE(base.Filas("Elastica").isEmpty()) << "the drawing report starts from a fresh report database";
  }
  OpcionAlcanceGrafico[0] = 1;
  const std::string hoja = Hoja(w);
  Guion g;
  prueba::PasosLibro(g);
  Clic(w.QzExcel);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(DatosFranja.Columnas[1].P, 40.0) << "the workbook draws the strip the window shows";
  EXPECT_EQ(Hoja(w), hoja);
}

// The rigid strips' drawing report: one step per strip, or one per view of the selected strip,
// drawn as the window last computed it (a row changed behind the window's back is not read again).
TEST_F(VentanaFranja, ReporteDeDibujosDeLaFranjaSeleccionada) {
  Filas(FilasFranja("FR-1", 2) + FilasFranja("FR-2", 3));
  FranjaRigida w;
  w.show();
  QApplication::processEvents();
  prueba::GuardarExportacionesEn(prueba::CarpetaNueva(QStringLiteral("GraficosRigida")), QStringLiteral("rigida"));
  Guion g;
  prueba::RevisarProgreso(prueba::ProgresoReporteGrafico(g, w, true), {50, 100});
  ASSERT_TRUE(g.PasosCumplidos());

  w.ColoqueElemento(1);
  const QString nombre = DatosFranja.Nombre;
  const double mostrada = DatosFranja.LT[1];
  ASSERT_TRUE(ConexionProyecto.ejecutar(QStringLiteral("UPDATE CorridasLT SET LT = LT + 1 WHERE Nombre = ?"), {nombre}));
  prueba::RevisarProgreso(prueba::ProgresoReporteGrafico(g, w, false), {100.0 / 3, 200.0 / 3, 100});
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(DatosFranja.Nombre, nombre);
  EXPECT_EQ(DatosFranja.LT[1], mostrada) << "the selected strip was read again";
  const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Grafico"});
  QList<int> numeros;
  for (const auto& fila : base.Filas("Grafico")) numeros << fila.value("Numero").toInt();
  EXPECT_EQ(numeros, (QList<int>{1, 2, 3}));
}

// The delete question keeps the title's line for a strip without a title; No keeps the strip.
TEST_F(VentanaFranja, PreguntaDeEliminarSinTitulo) {
  Filas({"INSERT INTO ElasticaDatos (Nombre, Titulo, NT) VALUES ('FE-7', '', 0)"});
  FranjaElastica w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(Lista(w), QStringList{"FE-7"});
  Guion g;
  g.Responder({2});
  Clic(w.QzButton6);
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes.last().texto, "FE-7\n\n¿Esta Usted Seguro de Eliminar la Franja Flexible del Proyecto?");
  EXPECT_EQ(g.mensajes.last().encabezado, "Eliminar Franja Flexible...");
  EXPECT_EQ(Lista(w), QStringList{"FE-7"});
}

TEST_F(VentanaFranja, FranjasDeLosaRigidaAparte) {
  Filas(FilasFranja("FR-1", 2) + FilasFranja("FL-1", 2, "1") +
        QStringList{"UPDATE CorridasColumna1 SET Opcion = 0 WHERE Nombre = 'FL-1' AND Numero = 2"});
  ModoFranjaRigida = 1;
  FranjaRigida w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(Lista(w), QStringList{"FL-1"});
  EXPECT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
  EXPECT_DOUBLE_EQ(DatosFranja.Qu1, 1.2);
  EXPECT_DOUBLE_EQ(DatosFranja.Columnas[1].P, 0.0) << "a mat strip carries no column loads";
  // Its drawings have no load labels.
  for (const EtiquetaColocada& e : w.Picture1->Dibujo().Etiquetas()) EXPECT_FALSE(e.texto.startsWith("P = "));

  Guion g;
  g.Paso("FranjaDatos1", [&](QWidget* d) {
    auto* f = static_cast<FranjaDatos*>(d);
    EXPECT_EQ(f->Double5->Value(), "1.2");
    // A mat strip's frame holds the axis names alone.
    const auto derecho = static_cast<size_t>(LadoCelda::Derecho);
    EXPECT_EQ(f->Spread3->formato(1, 1).bordes[derecho].color, QColor(132, 162, 193));
    EXPECT_EQ(f->Spread3->formato(2, 1).bordes[derecho].estilo, EstiloBorde::Predeterminado);
    // The stored options on the check boxes: no column on axis B.
    ASSERT_EQ(f->Spread3->filas(), 3);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_TRUE(f->Spread3->formato(2, i).casilla) << "row " << i;
      EXPECT_EQ(f->Spread3->texto(2, i), i == 2 ? "0" : "1") << "row " << i;
    }
    Teclear(f->Double6, "0");
    EXPECT_FALSE(f->Salvar());
    Teclear(f->Double6, "1.1");
    ASSERT_TRUE(f->Salvar());
    Clic(f->QzButton1);
  });
  Clic(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(g.mensajes.value(0).texto, "¡Debe entrar el Esfuerzo Actuante en (2)!");
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM CorridasDatos1 WHERE Nombre = 'FL-1'");
  EXPECT_DOUBLE_EQ(rs.numero("Qu2"), 1.1);
  Registros columnas;
  AbrirRecordset(ConexionProyecto, columnas, "SELECT Opcion FROM CorridasColumna1 WHERE Nombre = 'FL-1' ORDER BY Numero");
  QList<bool> opciones;
  for (; !columnas.eof(); columnas.moverSiguiente()) opciones << (columnas.entero("Opcion") != 0);
  EXPECT_EQ(opciones, (QList<bool>{true, false, true})) << "saved as the check boxes stand";
  EXPECT_EQ(FilasDe("CorridasColumna", "FR-1"), 3) << "the footing strip is untouched";
}

// The elastic strip's data are checked in their order: a box left at zero or an empty title is
// told under the dialog's own title lines; a ticked column without load or size is only pointed at.
TEST_F(VentanaFranja, DatosDeFranjaElasticaRechazadosEnSuOrden) {
  Filas(prueba::FilasFranjaElastica(false));
  FranjaElastica w;
  w.show();
  QApplication::processEvents();
  Guion g;
  g.Paso("FranjaEDatos", [&](QWidget* d) {
    auto* f = static_cast<FranjaDatos*>(d);
    struct Caso {
      const char* que;
      int columna, fila;  // the columns grid's cell that breaks, and its good value
      double bueno;
      QString texto, encabezado;  // the message, none when the cell is only pointed at
    };
    const Caso casos[] = {
        {"ticked column without load", 3, 2, 70.0, QString(), QString()},
        {"ticked column without AX", 5, 3, 0.4, QString(), QString()},
        {"ticked column without AY", 6, 1, 0.4, QString(), QString()},
    };
    for (const Caso& c : casos) {
      const qsizetype antes = g.mensajes.size();
      f->Spread3->fijarNumero(c.columna, c.fila, 0.0);
      EXPECT_FALSE(f->Salvar()) << c.que;
      EXPECT_EQ(g.mensajes.size(), antes) << c.que;
      EXPECT_EQ(f->Spread3->columnaActiva(), c.columna) << c.que;
      EXPECT_EQ(f->Spread3->filaActiva(), c.fila) << c.que;
      f->Spread3->fijarNumero(c.columna, c.fila, c.bueno);
    }
    Teclear(f->Text1, " ", false);
    EXPECT_FALSE(f->Salvar());
    ASSERT_FALSE(g.mensajes.isEmpty());
    EXPECT_EQ(g.mensajes.back().texto, "¡Debe entrar el Título de la Franja Elástica!");
    EXPECT_EQ(g.mensajes.back().encabezado, "Franjas Elásticas...");
    Teclear(f->Long1, "0");
    EXPECT_FALSE(f->Salvar());
    EXPECT_EQ(g.mensajes.back().texto, "¡El Número de Tramos no puede ser igual a Cero (0)!");
    EXPECT_EQ(g.mensajes.back().encabezado, "Fundación Elástica...");
    g.Responder({0});  // closing asks: No
    Clic(f->QzButton1);
  });
  Clic(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(FilasDe("ElasticaColumna", "FE-1"), 3) << "nothing saved";
}

// The strip on elastic soil: designed on its springs, its four views drawn with clear labels, its
// data dialog refusing a soil without modulus.
TEST_F(VentanaFranja, FranjaElasticaSobreResortes) {
  Filas(prueba::FilasFranjaElastica(false));
  prueba::ConVistas<FranjaElastica> w;
  w.setWindowState(Qt::WindowNoState);  // the window opens maximized
  w.resize(1280, 800);
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "FRANJA ELÁSTICA  PROYECTO:[" + TituloProyecto.toUpper() + "]");
  ASSERT_EQ(Lista(w), QStringList{"FE-1"});
  ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
  EXPECT_EQ(w.Spread1->texto(1, 1), "FRANJA: FE-1");
  EXPECT_EQ(w.Spread1->texto(1, 10), " Módulo de Balasto = 2400 tf/m3");
  // The results button's tip has a text and no title line; the workbook's has both.
  EXPECT_EQ(prueba::TipDe(w.QzButton9), (std::pair<QString, QString>{"Ver los resultados del cálculo. ", ""}));
  prueba::RevisarNombres(w, {{"VyrButton2", w.QzButton9}, {"VyrButton1", w.BotonesVista[1]}});
  EXPECT_EQ(prueba::TipDe(w.QzExcel),
            (std::pair<QString, QString>{"Exportar los Resultados del Análisis a Excel. ", "Exportar Excel"}));
  // The pop-up menu's edit entry and its tip, each as the window words it.
  const QAction* editar = w.findChild<QAction*>("ID_Editar");
  ASSERT_NE(editar, nullptr);
  EXPECT_EQ(editar->text(), "Editar la Fundación Seleccionada...");
  EXPECT_EQ(editar->toolTip(), "Editar la Zapata Seleccionada ");
  // The drawing tools' tips start with their word.
  for (const auto& [id, tip] : {std::pair{"ID_Abrir", "Abrir un Proyecto Existente "}, std::pair{"ID_Cuadricula", "Colocar Cuadrícula de Fondo "},
                                std::pair{"ID_ZoomIN", "Zoom In "}, std::pair{"ID_ZoomOut", "Zoom Out "},
                                std::pair{"ID_ZoomExtents", "Zoom Extents "}, std::pair{"ID_PanRealtime", "Pan Realtime "},
                                std::pair{"ID_ExportarG", "Exportar el Gráfico "}}) {
    const QAction* herramienta = w.findChild<QAction*>(QLatin1String(id));
    ASSERT_NE(herramienta, nullptr) << id;
    EXPECT_EQ(herramienta->toolTip(), QString::fromUtf8(tip)) << id;
  }
  // The springs carry the column loads: their reactions add up to 150 tf.
  double suma = 0;
  for (int k = 1; k <= DatosFranja.NumeroJuntas; ++k) suma += DatosFranja.Juntas[static_cast<size_t>(k)].Ry;
  EXPECT_NEAR(suma, 150.0, 1e-6);
  ASSERT_EQ(w.BotonesVista.size(), 4u);
  for (int vista : {1, 2, 3, 0}) {
    Clic(w.BotonesVista[static_cast<size_t>(vista)]);
    QApplication::processEvents();
    EXPECT_EQ(w.Vista(), vista);
    Superficie& s = w.Picture1->Dibujo();
    EXPECT_FALSE(s.Etiquetas().empty()) << "view " << vista;
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << "view " << vista << "\n" << RevisarEtiquetas(s).join('\n').toStdString();
  }
  // A view button keeps the zoom and the pan.
  FactorZoom = 1.5;
  DesplazamientoY = -16.0f;
  Clic(w.BotonesVista[2]);
  EXPECT_EQ(w.Vista(), 2);
  EXPECT_DOUBLE_EQ(FactorZoom, 1.5);
  EXPECT_FLOAT_EQ(DesplazamientoY, -16.0f);
  FactorZoom = 1.0;
  DesplazamientoY = 0.0f;
  Clic(w.BotonesVista[0]);
  // The tool "ID_Juntas" numbers the joints of the view at once, clear of the other labels, and
  // takes the numbers off again.
  QAction* juntas = w.findChild<QAction*>("ID_Juntas");
  ASSERT_NE(juntas, nullptr);
  EXPECT_TRUE(juntas->isCheckable());
  for (const int vista : {0, 3}) {
    Clic(w.BotonesVista[static_cast<size_t>(vista)]);
    for (const bool pulsada : {true, false}) {
      juntas->trigger();
      EXPECT_EQ(FlagJuntas, pulsada ? -1 : 0);
      const Superficie& s = w.Picture1->Dibujo();
      QStringList numeros;
      for (const EtiquetaColocada& e : s.Etiquetas())
        if (e.texto == QString::number(e.texto.toInt()) && e.texto.toInt() >= 1) numeros << e.texto;
      EXPECT_EQ(numeros.size(), pulsada ? DatosFranja.NumeroJuntas : 0) << "view " << vista << ": " << numeros.join(' ').toStdString();
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << "view " << vista << "\n" << RevisarEtiquetas(s).join('\n').toStdString();
    }
  }

  Guion g;
  g.Paso("FranjaEDatos", [&](QWidget* d) {
    auto* f = static_cast<FranjaDatos*>(d);
    EXPECT_EQ(f->Long2->Value(), "2400");
    // 15255 x 10995 twips, fixed, its frames whole inside it; the grids take the height.
    EXPECT_EQ(f->size(), QSize(PixelesDeTwips(15255), PixelesDeTwips(10995)));
    EXPECT_EQ(f->minimumSize(), f->maximumSize()) << "a fixed border";
    EXPECT_LE(f->minimumSizeHint().width(), PixelesDeTwips(15255)) << "nothing squeezed to fit";
    const auto* marco = f->findChild<VyrFrame*>(QStringLiteral("QzFrame1"));
    ASSERT_NE(marco, nullptr);
    EXPECT_TRUE(f->rect().contains(marco->geometry()));
    for (const char* nombre : {"QzFrame3", "QzFrame4", "QzFrame5", "QzFrame6"}) {
      const auto* fila = f->findChild<VyrFrame*>(QLatin1String(nombre));
      ASSERT_NE(fila, nullptr) << nombre;
      EXPECT_TRUE(marco->rect().contains(fila->geometry())) << nombre;
      EXPECT_GE(fila->width(), fila->minimumSizeHint().width()) << nombre;
    }
    const int fondoGrid = f->Spread3->mapTo(marco, QPoint(0, f->Spread3->height())).y();
    EXPECT_LE(f->QzButton2->mapTo(f, QPoint(0, 0)).y() - marco->mapTo(f, QPoint(0, fondoGrid)).y(), 16)
        << "no empty band between the columns grid and the buttons";
    EXPECT_GT(f->Spread1->height(), 150);
    // The load factor's frame holds the factor alone.
    const auto* mayoracion = f->findChild<VyrFrame*>(QStringLiteral("QzFrame6"));
    ASSERT_NE(mayoracion, nullptr);
    EXPECT_EQ(mayoracion->Caption(), "Mayoración de las Cargas");
    EXPECT_TRUE(mayoracion->isAncestorOf(f->DoubleFS));
    EXPECT_FALSE(mayoracion->isAncestorOf(f->Long1));
    EXPECT_FALSE(mayoracion->isAncestorOf(f->Text1));
    // The axis names' column framed in its own blue.
    EXPECT_EQ(f->Spread3->formato(1, 1).bordes[static_cast<size_t>(LadoCelda::Izquierdo)].color, QColor(132, 163, 193));
    // The picture of both kinds of strip, each over its caption, shows beside the grids.
    ASSERT_NE(f->QzPanel1, nullptr);
    EXPECT_TRUE(f->QzPanel1->isVisible());
    for (const auto& [nombre, texto] : {std::pair{"VyrLabel1", "Columnas sobre Losa"}, std::pair{"VyrLabel2", "Columnas sobre Viga"}}) {
      const auto* l = f->QzPanel1->findChild<VyrLabel*>(QLatin1String(nombre));
      ASSERT_NE(l, nullptr) << nombre;
      EXPECT_EQ(l->Caption(), QString::fromUtf8(texto));
    }
    EXPECT_EQ(f->QzPanel1->findChildren<QLabel*>().size(), 2) << "two pictures";
    EXPECT_LE(f->QzPanel1->geometry().right(), f->width()) << "inside the dialog";
    // The table of moduli writes the study's value straight into the box; cancelling leaves it.
    OrigenBalasto = 9;
    g.Paso("Balasto", [&](QWidget* b) {
      auto* t = static_cast<Balasto*>(b);
      EXPECT_EQ(OrigenBalasto, 0) << "opened from the strip's data";
      EXPECT_EQ(t->size(), QSize(PixelesDeTwips(8850), PixelesDeTwips(10005)));
      EXPECT_EQ(t->minimumSize(), t->maximumSize()) << "a fixed border";
      EXPECT_EQ(t->Long1->Value(), "2400");
      EXPECT_EQ(t->Spread1->filas(), 15);
      // All fifteen soils show whole, with no empty band under the last one.
      QApplication::processEvents();
      EXPECT_EQ(t->Spread1->verticalScrollBar()->maximum(), 0);
      const int fondo = t->Spread1->rowViewportPosition(14) + t->Spread1->rowHeight(14);
      EXPECT_LT(t->Spread1->viewport()->height() - fondo, t->Spread1->rowHeight(14));
      Teclear(t->Long1, "8000", false);
      Clic(t->QzButton2);
    });
    Clic(f->QzButton6);
    EXPECT_EQ(f->Long2->Value(), "8000");
    // Winkler's modulus from Qadm 2, captured after its question.
    g.Paso("FranjaEWinkler", [&](QWidget* b) {
      auto* k = static_cast<FranjaEWinkler*>(b);
      EXPECT_EQ(k->size(), QSize(PixelesDeTwips(6630), PixelesDeTwips(4500)));
      EXPECT_EQ(k->minimumSize(), k->maximumSize()) << "a fixed border";
      EXPECT_EQ(k->Modulo(), Formato(RoundVyr(ModuloBalasto(2.0), 0), "0"));
      // Pressures in kgf/cm2, as everywhere else in the program.
      QStringList rotulos;
      for (const QLabel* l : k->findChildren<QLabel*>()) rotulos << l->text();
      EXPECT_TRUE(rotulos.contains("Capacidad Admisible ( kgf/cm2 ) Qadm = ")) << rotulos.join('|').toStdString();
      EXPECT_FALSE(rotulos.join('|').contains("kg/")) << rotulos.join('|').toStdString();
      g.Responder({1});
      Clic(k->Button1);
    });
    Clic(f->VyrButton1);
    EXPECT_EQ(f->Long2->Value().toDouble(), RoundVyr(ModuloBalasto(2.0), 0));
    Teclear(f->Long2, "0");
    EXPECT_FALSE(f->Salvar());
    Teclear(f->Long2, "3000");
    const bool salvada = f->Salvar();
    EXPECT_TRUE(salvada) << g.mensajes.last().texto.toStdString();
    if (!salvada) g.Responder({0});  // closing asks: No
    // Winkler's helper opened and cancelled after the save leaves the save's answer standing, so
    // the window reads the saved strip again.
    g.Paso("FranjaEWinkler", [&](QWidget* b) { Clic(static_cast<FranjaEWinkler*>(b)->Button2); });
    Clic(f->VyrButton1);
    EXPECT_EQ(f->Long2->Value(), "3000");
    EXPECT_TRUE(f->Guardado());
    Clic(f->QzButton1);
  });
  Clic(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_TRUE(g.mensajes.value(0).texto.endsWith("¿Capturar el Módulo de Balasto Seleccionado?"));
  EXPECT_EQ(g.mensajes.value(1).texto, "¡El Módulo de Balasto no puede ser igual a Cero (0)!");
  EXPECT_DOUBLE_EQ(DatosFranja.Balasto, 3000.0);
  EXPECT_EQ(FilasDe("ElasticaColumna", "FE-1"), 3);

  // The workbook: the sheet's "DATOS GENERALES" line is set off as a heading, centred and filled.
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("LibroElastica"));
  prueba::GuardarExportacionesEn(carpeta, QStringLiteral("elastica"));
  prueba::PasosLibro(g);
  prueba::QuitarImagenesTemporales();
  Clic(w.QzExcel);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(prueba::ImagenesTemporales(), QStringList{"Imagen1.bmp"}) << "every view passes through the one scratch picture";
  prueba::LectorXlsx x(carpeta + "/elastica.xlsx");
  ASSERT_TRUE(x.valido());
  EXPECT_EQ(x.Hojas(), QStringList{"FRANJA ELÁSTICA"});
  EXPECT_EQ(x.Celda(1, "B4").valor, "FRANJA DE FUNDACIÓN ELÁSTICA");
  EXPECT_EQ(x.Celda(1, "B6").valor, "DATOS GENERALES");
  EXPECT_DOUBLE_EQ(x.Celda(1, "B2").estilo.fuente.tamano, 13);
  // Two rows of two views; column H, the wide end of the left ones, 46 characters.
  prueba::RevisarImagenesEnSusCeldas(x, 1, {"D7", "I7", "D31", "I31"});
  const QMap<int, double> anchos = x.AnchosColumna(1);
  for (const auto& [columna, ancho] : {std::pair{1, 6.0}, std::pair{2, 50.0}, std::pair{3, 1.0}, std::pair{8, 46.0}})
    EXPECT_NEAR(anchos.value(columna), ancho, 0.72) << "column " << columna;
  EXPECT_EQ(x.AlturasFila(1).value(2), 30) << "the user's name row";
  EXPECT_EQ(x.PanelInmovilizado(1), "C7") << "rows 1 to 6 and columns A and B stay in view";
  EXPECT_EQ(x.FilasTitulos(1), QString()) << "no rows repeat on the printed pages";
  // Each view drawn on 9750 x 9300 twips.
  EXPECT_EQ(QImage(CaminoTemporales() + "/Imagen1.bmp").size(), QSize(650, 620));
  // Printed, the sheet's text and every view's text read at 8 points or more.
  std::vector<double> puntos;
  for (int vista = 0; vista < 4; ++vista) puntos.push_back(w.PuntosTextoVista(vista, QSize(650, 620)));
  prueba::RevisarImpresionLegible(x, 1, x.FuenteNormal().tamano, puntos);
  int encabezados = 0;
  for (int fila = 7; fila < 7 + w.Spread1->filas(); ++fila) {
    const prueba::CeldaLeida celda = x.Celda(1, QStringLiteral("B%1").arg(fila));
    if (celda.valor != "DATOS GENERALES") continue;
    ++encabezados;
    EXPECT_EQ(celda.estilo.horizontal, "center") << fila;
    EXPECT_FALSE(celda.estilo.relleno.isEmpty()) << fila;
  }
  EXPECT_EQ(encabezados, 1);
}

}  // namespace
// At the window's minimum size six columns 4 m apart stand closer than their load labels are
// wide: the labels go over the axis circles in rows, each where it was asked for (no label had to
// be pushed aside), inside the drawing and clear of the others, in every view.
TEST_F(VentanaFranja, CargasDeColumnasCercanasEnElTamanoMinimo) {
  Filas(FilasFranja("FR-5", 5));
  FranjaRigida w;
  w.show();
  QApplication::processEvents();
  w.resize(w.minimumSize());
  QApplication::processEvents();
  for (int vista : {0, 1, 2}) {
    Clic(w.BotonesVista[static_cast<size_t>(vista)]);
    QApplication::processEvents();
    Superficie& s = w.Picture1->Dibujo();
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << "view " << vista << "\n" << RevisarEtiquetas(s).join('\n').toStdString();
    int cargas = 0;
    for (const EtiquetaColocada& e : s.Etiquetas()) {
      if (!e.texto.contains(QStringLiteral(" = ")) || e.texto.startsWith(QStringLiteral("WU"))) continue;
      ++cargas;
      EXPECT_LE((e.colocado - e.pedido).manhattanLength(), 4) << "view " << vista << ": " << e.texto.toStdString();
      EXPECT_TRUE(QRect(0, 0, s.ScaleWidth(), s.ScaleHeight()).contains(e.caja)) << "view " << vista << ": " << e.texto.toStdString();
    }
    EXPECT_EQ(cargas, 12) << "view " << vista << ": two load lines on each of the six columns";
  }
}

// A strip with no spans (its list row renamed by another program, its spans deleted) kept the sheet
// of the strip shown before it under its own name, and the report printed it as designed with
// N 0 and B 0.00 m: its sheet and its report block say it has no spans, and nothing is drawn.
TEST_F(VentanaFranja, FranjaSinTramosNoMuestraNiImprimeOtroDiseno) {
  struct Caso {
    const char* que;
    QString cambio, nombre;
  };
  const Caso casos[] = {
      {"renamed in the list alone", "UPDATE CorridasDatos SET Nombre = 'ZZ' WHERE Nombre = 'FR-1'", "ZZ"},
      {"spans deleted", "DELETE FROM CorridasLT WHERE Nombre = 'FR-1'", "FR-1"},
  };
  const QString motivo = QStringLiteral("La franja no tiene tramos");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Filas({"DELETE FROM CorridasDatos", "DELETE FROM CorridasLT", "DELETE FROM CorridasEjes", "DELETE FROM CorridasColumna"});
    Filas(FilasFranja("FR-2", 3) + FilasFranja("FR-1", 2) + QStringList{c.cambio});
    Guion g;
    FranjaConReporte w;
    w.show();
    QApplication::processEvents();
    const int fila = Lista(w).indexOf(c.nombre) + 1;
    const int otra = Lista(w).indexOf("FR-2") + 1;
    ASSERT_GT(fila, 0);
    w.Spread3->fijarCeldaActiva(1, otra);
    ASSERT_TRUE(w.Spread1->texto(1, 1).contains("FR-2")) << w.Spread1->texto(1, 1).toStdString();
    w.Spread3->fijarCeldaActiva(1, fila);
    QStringList hoja;
    for (int i = 1; i <= w.Spread1->filas(); ++i) hoja << w.Spread1->texto(1, i);
    EXPECT_TRUE(hoja.contains(motivo)) << hoja.join('|').toStdString();
    EXPECT_FALSE(hoja.join('|').contains("FR-2")) << hoja.join('|').toStdString();
    EXPECT_EQ(w.SinDisenoElemento(), motivo);

    w.LLeneDatos();
    const ReporteArmado r = AbrirReporteIndice(6);
    const BloqueArmado* b = prueba::BloqueDe(r, c.nombre);
    const BloqueArmado* fr2 = prueba::BloqueDe(r, "FR-2");
    ASSERT_TRUE(b && fr2);
    EXPECT_EQ(prueba::LineaRechazo(*b), "Sin diseño: " + motivo);
    EXPECT_TRUE(prueba::LineaRechazo(*fr2).isEmpty());
    w.close();
  }
}

// A strip on elastic soil refused on screen (a depth that is no number, every number of its row
// empty) was printed by its results' report with H = 0.0 or B = 0.0, and one whose column rows were
// deleted, which carries no load at all, was designed and printed as designed: the sheet says why,
// the results show no row and the report gives the refusal or the missing load alone.
TEST_F(VentanaFranja, FranjaElasticaRechazadaNoSeImprimeConCeros) {
  struct Caso {
    const char* que;
    QString cambio, columna, sinDiseno;
  };
  const Caso casos[] = {
      {"H NaN", "UPDATE ElasticaDatos SET H = 'nan'", "H", {}},
      {"H infinite", "UPDATE ElasticaDatos SET H = 1e999", "H", {}},
      {"H null", "UPDATE ElasticaDatos SET H = NULL", "H", {}},
      {"H a text", "UPDATE ElasticaDatos SET H = 'alta'", "H", {}},
      {"every number null",
       "UPDATE ElasticaDatos SET OpcionViga = NULL, BV = NULL, HV = NULL, B = NULL, D = NULL, H = NULL, Balasto = NULL, "
       "Intervalo = NULL, FS = NULL",
       "OpcionViga", {}},
      {"column rows deleted", "DELETE FROM ElasticaColumna", {}, "La franja no tiene columnas"},
      {"columns without load", "UPDATE ElasticaColumna SET P = 0, M = 0", {}, "La franja no tiene carga"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Filas({"DELETE FROM ElasticaDatos", "DELETE FROM ElasticaLT", "DELETE FROM ElasticaEjes", "DELETE FROM ElasticaColumna"});
    Filas(prueba::FilasFranjaElastica(false) + QStringList{c.cambio});
    const bool sinDiseno = !c.sinDiseno.isEmpty();
    const QString motivo = sinDiseno ? c.sinDiseno : MensajeValorFueraDeRango(archivo, "ElasticaDatos", c.columna);
    Guion g;
    FranjaElastica w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.RechazoElemento(), sinDiseno ? QString() : motivo);
    EXPECT_EQ(w.SinDisenoElemento(), sinDiseno ? motivo : QString());
    QStringList hoja;
    for (int i = 1; i <= w.Spread1->filas(); ++i) hoja << w.Spread1->texto(1, i);
    // A refusal's long message wraps over several rows; the short reasons take one.
    if (sinDiseno) {
      EXPECT_TRUE(hoja.contains(motivo)) << hoja.join('|').toStdString();
    }
    FranjaEResultados resultados(&w);
    EXPECT_EQ(resultados.Spread1->filas(), 0);
    EXPECT_EQ(resultados.Spread2->filas(), 0);
    ASSERT_TRUE(resultados.LLeneDatos());
    const ReporteArmado r = AbrirReporteIndice(7);
    const BloqueArmado* b = prueba::BloqueDe(r, "FE-1");
    ASSERT_TRUE(b);
    EXPECT_EQ(prueba::LineaRechazo(*b), (sinDiseno ? "Sin diseño: " : "Diseño rechazado: ") + motivo);
    w.close();
  }
}

// The results window's report prints the general data the strip was designed with, and none that
// its window or its design refused: a refused Qadm of 1e308 once printed as "1.00E+308" and f'c
// as 2147483647, and an f'c of 0 that the design refuses was printed beside the refusal.
TEST_F(VentanaFranja, ReporteDeResultadosSinLosDatosGeneralesRechazados) {
  struct Caso {
    const char* que;
    QString cambio;
    bool rechazados;
  };
  const Caso casos[] = {
      {"sound general data", {}, false},
      {"every value 1e308", "UPDATE ElasticaG SET Qadm = 1e308, FC = 1e308, FY = 1e308, D8 = 1e308, FactorB = 1e308", true},
      {"Qadm negative", "UPDATE ElasticaG SET Qadm = -5", true},
      {"f'c a text", "UPDATE ElasticaG SET FC = 'alta'", true},
      {"cover null", "UPDATE ElasticaG SET D8 = NULL", true},
      // Read as they stand but refused by the design.
      {"f'c 0", "UPDATE ElasticaG SET FC = 0", true},
      {"fy 0", "UPDATE ElasticaG SET FY = 0", true},
      {"cover 99999", "UPDATE ElasticaG SET D8 = 99999", true},
  };
  const char* columnas[] = {"Qadm", "FC", "FY", "D8", "FactorB"};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Filas({"DELETE FROM ElasticaDatos", "DELETE FROM ElasticaLT", "DELETE FROM ElasticaEjes", "DELETE FROM ElasticaColumna"});
    Filas(prueba::FilasFranjaElastica(false) +
          QStringList{"UPDATE ElasticaG SET Qadm = 2, FC = 210, FY = 4200, D8 = 0.075, FactorB = 1"});
    if (!c.cambio.isEmpty()) Filas({c.cambio});
    Guion g;
    FranjaElastica w;
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(!w.RechazoElemento().isEmpty(), c.rechazados) << w.RechazoElemento().toStdString();
    FranjaEResultados resultados(&w);
    ASSERT_TRUE(resultados.LLeneDatos());
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Generales"});
    const auto generales = base.Filas("Generales");
    ASSERT_EQ(generales.size(), 1);
    for (const char* columna : columnas)
      EXPECT_EQ(generales[0].value(columna).isNull(), c.rechazados)
          << columna << " = " << generales[0].value(columna).toString().toStdString();
    w.close();
  }
}

// Opening and browsing never delete or rewrite stored data, whatever names the strips hold (blank
// and control-character names once lost their axis, span and column rows to an orphan cleanup);
// a strip whose span numbers repeat is refused by table and column instead of designed.
TEST_F(VentanaFranja, AbrirYRecorrerNoBorranNiReescribenFilas) {
  QStringList filas = FilasFranja("FR-1", 2) + FilasFranja("FR-2", 2) + FilasFranja("FR-3", 2);
  filas << "UPDATE CorridasDatos SET Nombre = '' WHERE Nombre = 'FR-1'"
        << "UPDATE CorridasEjes SET Nombre = '' WHERE Nombre = 'FR-1'"
        << "UPDATE CorridasLT SET Nombre = '' WHERE Nombre = 'FR-1'"
        << "UPDATE CorridasColumna SET Nombre = '' WHERE Nombre = 'FR-1'";
  for (const char* t : {"CorridasDatos", "CorridasEjes", "CorridasLT", "CorridasColumna"})
    filas << QStringLiteral("UPDATE %1 SET Nombre = char(1) || 'X' || char(9) WHERE Nombre = 'FR-2'").arg(QLatin1String(t));
  filas << "UPDATE CorridasLT SET Numero = 1 WHERE Nombre = 'FR-3'";
  // Rows of no listed strip (a name written otherwise by another program) are not the window's to drop.
  filas << "INSERT INTO CorridasLT (Nombre, Numero, LT) VALUES ('fr-9 ', 1, 4)";
  Filas(filas);
  {
    // The first opening writes the general data's default row the project lacks.
    Guion g;
    FranjaRigida w;
  }
  const QByteArray antes = prueba::Md5Archivo(archivo);
  {
    Guion g;
    FranjaRigida w;
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(w.Spread3->filas(), 3);
    for (int i = 0; i < 2; ++i)
      for (int fila : {1, 2, 3, 2, 1}) w.Spread3->fijarCeldaActiva(1, fila);
    QStringList textos;
    for (const auto& m : g.mensajes) textos << m.texto;
    EXPECT_TRUE(textos.contains("¡El archivo " + QFileInfo(archivo).fileName() +
                                " tiene en la tabla CorridasLT filas repetidas con el mismo valor de Numero!"))
        << textos.join('|').toStdString();
    EXPECT_EQ(FilasDe("CorridasLT", QStringLiteral("fr-9 ")), 1);
    for (const QString& nombre : {QStringLiteral(""), QStringLiteral("\x01X\t")}) {
      EXPECT_EQ(FilasDe("CorridasEjes", nombre), 3);
      EXPECT_EQ(FilasDe("CorridasLT", nombre), 2);
      EXPECT_EQ(FilasDe("CorridasColumna", nombre), 3);
    }
    w.close();
  }
  EXPECT_EQ(prueba::Md5Archivo(archivo), antes);
}

// Another program holding the project for writing while the strips are browsed: each strip is
// refused for the lock at once, never after waiting on it, and the sheet never keeps the results
// of the strip shown before.
TEST_F(VentanaFranja, UnBloqueoDeOtroProgramaSeDiceSinEsperar) {
  Filas(FilasFranja("FR-1", 2) + FilasFranja("FR-2", 3) + FilasFranja("FR-3", 2));
  Guion g;
  FranjaRigida w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(w.Spread1->texto(1, 1), "TIPO: FR-1");
  g.mensajes.clear();
  const QString otro = QStringLiteral("otro-programa");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), otro);
    db.setDatabaseName(archivo);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    for (int fila : {2, 3}) {
      QElapsedTimer reloj;
      reloj.start();
      w.Spread3->fijarCeldaActiva(1, fila);
      QApplication::processEvents();
      EXPECT_LT(reloj.elapsed(), 1500) << "strip " << fila;
      QStringList hoja;
      for (int f = 1; f <= w.Spread1->filas(); ++f) hoja << w.Spread1->texto(1, f);
      EXPECT_TRUE(hoja.contains(QStringLiteral("¡El archivo está bloqueado por otro programa!"))) << hoja.join('|').toStdString();
      EXPECT_FALSE(hoja.join('|').contains(QStringLiteral("FR-1"))) << hoja.join('|').toStdString();
    }
    ASSERT_EQ(g.mensajes.size(), 2);
    for (const auto& m : g.mensajes) EXPECT_EQ(m.texto, QStringLiteral("¡El archivo está bloqueado por otro programa!"));
    q.exec(QStringLiteral("ROLLBACK"));
    db.close();
  }
  QSqlDatabase::removeDatabase(otro);
  // Once the other program lets go, the strip reads again.
  g.mensajes.clear();
  w.Spread3->fijarCeldaActiva(1, 1);
  QApplication::processEvents();
  EXPECT_EQ(w.Spread1->texto(1, 1), "TIPO: FR-1");
  EXPECT_TRUE(g.mensajes.isEmpty());
  w.close();
}

// A project deleted while open: both report commands say the file is gone instead of reporting
// from the file still open.
TEST_F(VentanaFranja, ReportesDeUnProyectoBorradoDicenQueNoEsta) {
  Filas(FilasFranja("FR-1", 2));
  Guion g;
  FranjaRigida w;
  w.show();
  QApplication::processEvents();
  ASSERT_TRUE(QFile::remove(archivo));
  // The exports say it as the reports do, instead of writing a workbook of a project that is gone.
  for (VyrButton* b : {w.QzButton9, w.QzButton11, w.QzExcel, w.Button1})
    EXPECT_TRUE(SoloDiceProyectoBorrado(g, [&] { Clic(b); }, archivo)) << b->objectName().toStdString();
  w.close();
}

// Every strip data dialog, and the two subgrade-modulus helpers, hold their buttons inside their
// outer frame, at its foot under everything else it holds.
TEST_F(VentanaFranja, BotonesDentroDelMarcoDeCadaDialogo) {
  struct Caso {
    const char* nombre;
    std::function<std::unique_ptr<QDialog>()> abrir;
    const char* marco;
    std::vector<const char*> botones;
  };
  const std::vector<Caso> casos = {
      {"franja rígida", [] { return std::make_unique<FranjaDatos>(0); }, "QzFrame1", {"QzButton2", "QzButton1"}},
      {"franja de losa rígida", [] { return std::make_unique<FranjaDatos>(1); }, "QzFrame1", {"QzButton2", "QzButton1"}},
      {"franja elástica", [] { return std::make_unique<FranjaDatos>(TipoFranjaElastica); }, "QzFrame1",
       {"QzButton2", "QzButton1"}},
      {"balasto", [] { return std::make_unique<Balasto>(); }, "QzFrame1", {"QzButton2", "QzButton1"}},
      {"Winkler", [] { return std::make_unique<FranjaEWinkler>(); }, "VyrFrame1", {"Button1", "Button2"}},
  };
  for (const Caso& c : casos) {
    DatosFranja = {};
    auto d = c.abrir();
    d->show();
    QApplication::processEvents();
    const auto* marco = d->findChild<VyrFrame*>(QLatin1String(c.marco));
    ASSERT_NE(marco, nullptr) << c.nombre;
    int fondoContenido = 0;
    for (const QWidget* hijo : marco->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!hijo->isHidden() && !qobject_cast<const VyrButton*>(hijo))
        fondoContenido = std::max(fondoContenido, hijo->geometry().bottom());
    for (const char* nombre : c.botones) {
      const auto* b = d->findChild<VyrButton*>(QLatin1String(nombre));
      ASSERT_NE(b, nullptr) << c.nombre << " " << nombre;
      EXPECT_TRUE(marco->isAncestorOf(b)) << c.nombre << " " << nombre;
      if (!marco->isAncestorOf(b)) continue;
      const QRect lugar(b->mapTo(marco, QPoint(0, 0)), b->size());
      EXPECT_TRUE(marco->rect().contains(lugar)) << c.nombre << " " << nombre;
      EXPECT_GT(lugar.top(), fondoContenido) << c.nombre << " " << nombre << ": under what the frame holds";
    }
    d->close();
  }
}

TEST_F(VentanaFranja, ElLibroDeResultadosDeUnProyectoBorradoDiceQueNoEsta) {
  Filas(prueba::FilasFranjaElastica(false));
  Guion g;
  FranjaElastica w;
  w.show();
  QApplication::processEvents();
  FranjaEResultados resultados(&w);
  ASSERT_TRUE(QFile::remove(archivo));
  EXPECT_TRUE(SoloDiceProyectoBorrado(g, [&] { Clic(resultados.VyrButton1); }, archivo));
  w.close();
}
