// The results window of a strip on elastic soil opened from the window's "Reportes": every
// member's own end moments, shears and steel against the spring analysis, the joints' springs
// and reactions; its report rows and its workbook read back from what the grids show; a strip
// with beam in cm² without the shear-stress columns.
#include <gtest/gtest.h>

#include <tuple>

#include <QApplication>
#include <QFileInfo>
#include <QLayout>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "FilasElastica.h"
#include "Guion.h"
#include "PasosExportacion.h"
#include "VentanaProyecto.h"
#include "controls/base/Fuentes.h"
#include "controls/base/Twips.h"
#include "controls/panel/VyrPanel.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrTab.h"
#include "core/engine/Estado.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LectorXlsx.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/PaginasReporte.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/Reportes.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/ResultadosElastica.h"
#include "strips/ui/FranjaEResultados.h"
#include "controls/vyrbasic/VyrButton.h"
#include "strips/ui/FranjaElastica.h"
#include "support/Soporte.h"

using namespace cimbra;
using prueba::Guion;

namespace {

void PulsarBoton(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

// The headings of the steel columns of the report's member table, as the template prints them.
QStringList EncabezadosAceroReporte() {
  const ReporteArmado r = AbrirReporteIndice(7);
  QStringList acero;
  for (const BloqueArmado& b : r.bloques)
    for (const GrupoArmado& g : b.grupos)
      for (const QString& e : g.tabla.encabezados)
        if (e.startsWith(QStringLiteral("As "))) acero << e;
  return acero;
}

class ResultadosElasticaVentana : public prueba::VentanaProyecto {};

TEST_F(ResultadosElasticaVentana, MiembrosJuntasReporteYLibro) {
  Filas(prueba::FilasFranjaElastica(false, 12.0));
  FranjaElastica w;
  w.show();
  QApplication::processEvents();
  ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
  EXPECT_TRUE(w.QzButton9->isVisible()) << "the report button is back";
  const DatosFranjaT f = DatosFranja;
  const int nm = f.NumeroMiembros;
  ASSERT_GT(nm, 10);
  const auto J = [&](int k) { return f.Juntas[static_cast<size_t>(k)]; };

  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("ResultadosElastica"));
  prueba::GuardarExportacionesEn(carpeta, QStringLiteral("elastica"));
  Guion g;
  g.Paso("FranjaEResultados", [&](QWidget* d) {
    auto* r = static_cast<FranjaEResultados*>(d);
    Grid* m = r->Spread1;
    Grid* j = r->Spread2;
    ASSERT_EQ(m->filas(), nm);
    ASSERT_EQ(j->filas(), nm + 1);
    EXPECT_EQ(std::pair(m->columnaActiva(), m->filaActiva()), std::pair(3, 1)) << "where the keys start";
    // Every column of the members grid fits the form's 17610 twips: the window need not widen.
    EXPECT_LE(m->anchoParaColumnas() + 60, PixelesDeTwips(17610));
    // Each button's tooltip: its title line (the tag) over its text.
    // The four buttons side by side at their widths in the panel centred at the bottom.
    const auto* panel = qobject_cast<const VyrPanel*>(r->findChild<QWidget*>(QStringLiteral("Panel1")));
    EXPECT_NE(panel, nullptr);
    if (panel) {
      EXPECT_EQ(panel->size(), QSize(PixelesDeTwips(7725), PixelesDeTwips(915)));
      EXPECT_LE(std::abs(panel->geometry().center().x() - r->rect().center().x()), 1) << "centred";
      EXPECT_EQ(r->height() - panel->geometry().bottom() - 1, PixelesDeTwips(100)) << "at the bottom";
      // The sheets' place in the window (twips), down to the panel under them.
      const QRect hojas = r->Tab1->geometry();
      for (const auto& [nombre, valor, twips] :
           {std::tuple{"left", hojas.x(), 120}, std::tuple{"top", hojas.y(), 120},
            std::tuple{"gap to the panel", panel->y() - hojas.bottom() - 1, 15}})
        EXPECT_EQ(valor, PixelesDeTwips(twips)) << nombre;
      // Each grid at its place in its tab (twips from the tab's edges, its headers included).
      for (int tab : {1, 2}) {
        r->Tab1->SetActiveTab(tab);
        r->Tab1->Pagina(tab)->layout()->activate();
        const Grid* hoja = tab == 1 ? m : j;
        const QRect lugar(hoja->mapTo(r->Tab1, QPoint(0, 0)), hoja->size());
        for (const auto& [nombre, valor, twips] :
             {std::tuple{"left", lugar.x(), 120}, std::tuple{"top", lugar.y(), 720},
              std::tuple{"right", r->Tab1->width() - 1 - lugar.right(), 17355 - 120 - 17100},
              std::tuple{"bottom", r->Tab1->height() - 1 - lugar.bottom(), 120}})
          EXPECT_EQ(valor, PixelesDeTwips(twips)) << "tab " << tab << " " << nombre;
      }
      r->Tab1->SetActiveTab(1);
    }
    const struct {
      VyrButton* boton;
      const char *tag, *tip;
      double izquierda, ancho;
    } botones[] = {{r->VyrButton1, "Exportar a Excel", "Exportar los resultados de los cálculos a Excel. ", 30, 2295},
                   {r->QzButton2, "Imprimir Pantalla", "Imprimir la pantalla actual. ", 2310, 1905},
                   {r->QzButton10, "Exportar Resultados", "Exportar los resultados del cálculo. ", 4200, 1905},
                   {r->QzButton8, "", " Retorno ", 6090, 1605}};
    for (const auto& b : botones) {
      SCOPED_TRACE(b.boton->Caption().toStdString());
      EXPECT_EQ(prueba::TipDe(b.boton), (std::pair{QString::fromUtf8(b.tip), QString::fromUtf8(b.tag)}));
      EXPECT_EQ(b.boton->parentWidget(), panel);
      EXPECT_EQ(b.boton->x(), PixelesDeTwips(b.izquierda));
      EXPECT_EQ(b.boton->width(), PixelesDeTwips(b.ancho));
      EXPECT_EQ(b.boton->y(), PixelesDeTwips(120));
      EXPECT_EQ(b.boton->height(), PixelesDeTwips(675));
      EXPECT_TRUE(panel && panel->rect().contains(b.boton->geometry()));
      // The window's Arial 9.
      EXPECT_EQ(b.boton->font().family().toStdString(), FamiliaFuente(QStringLiteral("Arial")).toStdString());
      EXPECT_EQ(PuntosFuente(b.boton->font()), 9.0);
    }
    // The grids in the window's Arial 9, not the tabs' 11.25, their stored widths in its characters.
    EXPECT_EQ(PuntosFuente(r->Tab1->font()), 11.25);
    for (const Grid* hoja : {m, j}) {
      EXPECT_EQ(hoja->font().family().toStdString(), FamiliaFuente(QStringLiteral("Arial")).toStdString())
          << hoja->objectName().toStdString();
      EXPECT_EQ(PuntosFuente(hoja->font()), 9.0) << hoja->objectName().toStdString();
    }
    for (const auto& [hoja, columna, ancho] :
         {std::tuple{m, 0, 5.25}, std::tuple{m, 3, 10.0}, std::tuple{m, 4, 12.0}, std::tuple{m, 9, 9.0},
          std::tuple{j, 0, 5.25}, std::tuple{j, 1, 13.0}, std::tuple{j, 4, 12.0}})
      EXPECT_NEAR(hoja->anchoColumna(columna), ancho, 0.1) << hoja->objectName().toStdString() << " column " << columna;
    EXPECT_EQ(m->textoEncabezado(3, 6), "cm2/m");
    EXPECT_FALSE(m->isColumnHidden(13 - 1));
    const double asMin = 0.002 * f.D * 10000.0;
    int fallas = 0;
    for (int i = 1; i <= nm; ++i) {
      SCOPED_TRACE(i);
      // Each member's own ends: where it leaves joint i and where it arrives at joint i + 1.
      EXPECT_NEAR(m->numero(4, i).value(), -f.FS * J(i).MI, 1e-9);
      EXPECT_NEAR(m->numero(5, i).value(), -f.FS * J(i + 1).MJ, 1e-9);
      EXPECT_NEAR(m->numero(10, i).value(), f.FS * J(i).V, 1e-9);
      EXPECT_GE(m->numero(8, i).value(), asMin - 1e-9);
      EXPECT_GE(m->numero(8, i).value(), m->numero(6, i).value());
      // The moment runs on through a joint, but jumps by the column's moment under column B
      // (x = 4 m): each member shows its own end, not its neighbour's.
      if (i < nm) {
        const double salto = std::fabs(m->numero(5, i).value() - m->numero(4, i + 1).value());
        EXPECT_NEAR(salto, std::fabs(J(i + 1).X - 4.0) < 1e-9 ? f.FS * 12.0 : 0.0, 1e-6);
      }
      const bool rojo = m->numero(13, i).value() > m->numero(12, i).value();
      EXPECT_EQ(m->formato(13, i).colorTexto == QColor(255, 0, 0), rojo);
      // The exceedance is a failed check, said in words beside the stress and in red as well.
      EXPECT_EQ(m->texto(14, i), rojo ? "Falla" : "OK");
      EXPECT_EQ(m->formato(14, i).colorTexto == QColor(255, 0, 0), rojo);
      fallas += rojo;
    }
    ASSERT_GT(fallas, 0) << "the members beside column B carry more shear than the slab";
    // The strip's free ends hold no moment, shown as a plain zero rather than round-off.
    EXPECT_EQ(m->texto(4, 1), "0.000");
    EXPECT_EQ(m->texto(5, nm), "0.000");
    double reacciones = 0.0;
    for (int k = 1; k <= nm + 1; ++k) {
      reacciones += j->numero(8, k).value();
      EXPECT_DOUBLE_EQ(j->numero(6, k).value(), f.FS * J(k).Ry);
    }
    EXPECT_NEAR(reacciones, 150.0, 0.001 * (nm + 1));

    // "Pantalla" previews the shown grid, the members in landscape.
    // The strip's name stands on the preview's second title line.
    QString subtitulo;
    g.Paso("VistaPreviaR", [&subtitulo](QWidget* vista) {
      subtitulo = SubtituloVistaPrevia;
      static_cast<QDialog*>(vista)->reject();
    });
    PulsarBoton(r->QzButton2);
    EXPECT_EQ(TituloVistaPrevia, "RESULTADOS DE LOS TRAMOS");
    EXPECT_EQ(subtitulo, "FE-1");
    EXPECT_EQ(HorizontalVistaPrevia, 1);

    // The report: its rows as the grids show them, then the template's pages.
    g.Paso("ImpreReport", &prueba::ExportarReportePdf);
    PulsarBoton(r->QzButton10);
    const FuenteDatosMemoria fuente =
        LeerBaseReporte(ArchivoBaseReporte(), {"Elastica", "ElasticaMiembros", "ElasticaJuntas", "Generales"});
    const QList<FilaReporte> franja = fuente.Filas("Elastica");
    ASSERT_EQ(franja.size(), 1);
    EXPECT_EQ(franja[0].value("Nombre").toString(), "FE-1");
    EXPECT_EQ(franja[0].value("Titulo").toString(), "FRANJA FE-1");
    EXPECT_DOUBLE_EQ(franja[0].value("Balasto").toDouble(), 2400.0);
    const QList<FilaReporte> miembros = fuente.Filas("ElasticaMiembros");
    ASSERT_EQ(miembros.size(), nm);
    for (int i = 1; i <= nm; i += nm - 1) {
      const FilaReporte& fila = miembros[i - 1];
      EXPECT_EQ(fila.value("I9").toInt(), i);
      EXPECT_EQ(fila.value("J9").toInt(), i + 1);
      EXPECT_DOUBLE_EQ(fila.value("MuI").toDouble(), m->texto(4, i).remove(',').toDouble());
      EXPECT_DOUBLE_EQ(fila.value("MuJ").toDouble(), m->texto(5, i).remove(',').toDouble());
      EXPECT_DOUBLE_EQ(fila.value("Vu").toDouble(), m->texto(12, i).toDouble()) << "Vu holds the allowable stress";
    }
    for (int i = 1; i <= nm; ++i) EXPECT_EQ(miembros[i - 1].value("Mensaje").toString(), m->texto(14, i)) << i;
    EXPECT_TRUE(franja[0].value("BV").isNull() && franja[0].value("HV").isNull()) << "a slab strip has no beam";
    const QList<FilaReporte> juntas = fuente.Filas("ElasticaJuntas");
    ASSERT_EQ(juntas.size(), nm + 1);
    EXPECT_DOUBLE_EQ(juntas[0].value("DY").toDouble(), j->texto(1, 1).toDouble());
    EXPECT_DOUBLE_EQ(juntas[nm].value("Ry").toDouble(), j->texto(8, nm + 1).toDouble());
    EXPECT_TRUE(QFileInfo::exists(carpeta + "/reporte.pdf"));
    EXPECT_EQ(EncabezadosAceroReporte(), (QStringList{"As I cálc. (cm²/m)", "As J cálc. (cm²/m)", "As I dis. (cm²/m)",
                                                     "As J dis. (cm²/m)"}))
        << "a slab strip's steel is per metre of width";
    const DocumentoPaginado documento = ComponerPaginas(AbrirReporteIndice(7));
    ASSERT_GE(documento.paginas.size(), 2);

    // The workbook of both grids.
    prueba::PasosLibro(g);
    PulsarBoton(r->VyrButton1);
    prueba::LectorXlsx x(carpeta + "/elastica.xlsx");
    ASSERT_TRUE(x.valido());
    EXPECT_EQ(x.Hojas(), (QStringList{"RESULTADOS EN LOS TRAMOS", "RESULTADOS EN LAS JUNTAS"}));
    // A sheet printed on several pages repeats its column headings on each.
    for (int hoja : {1, 2}) EXPECT_EQ(x.FilasTitulos(hoja), "$9:$11") << hoja;
    EXPECT_EQ(x.Celda(1, "B7").valor, "SOLICITACIONES Y DISEÑO EN LOS EXTREMOS DE LOS TRAMOS");
    EXPECT_EQ(x.Celda(1, "B9").valor, "Miembro");
    EXPECT_EQ(x.Celda(1, "E10").valor, "Mu ( I )");
    EXPECT_EQ(x.Celda(1, "I10").valor, "As ( I )") << "header texts are trimmed";
    EXPECT_EQ(x.Celda(1, "B12").valor, "1");
    EXPECT_DOUBLE_EQ(x.Celda(1, "E12").valor.toDouble(), m->texto(4, 1).remove(',').toDouble());
    EXPECT_EQ(x.Celda(1, "E12").estilo.formatoNumero, "#,##0.000;[Red]#,##0.000");
    EXPECT_DOUBLE_EQ(x.Celda(1, QStringLiteral("F%1").arg(nm + 11)).valor.toDouble(), m->texto(5, nm).remove(',').toDouble());
    EXPECT_TRUE(x.Combinaciones(1).contains("B9:D9"));
    EXPECT_TRUE(x.Combinaciones(1).contains("M9:O9")) << "the shear stresses with their check";
    for (int i = 1; i <= nm; ++i) {
      const QString fila = QString::number(i + 11);
      const bool falla = m->texto(14, i) == "Falla";
      EXPECT_EQ(x.Celda(1, "O" + fila).valor, m->texto(14, i)) << i;
      for (const char* col : {"N", "O"})
        EXPECT_EQ(x.Celda(1, col + fila).estilo.fuente.color == "FFFF0000", falla) << col << fila.toStdString();
    }
    EXPECT_EQ(x.Celda(2, "B9").valor, "Junta");
    EXPECT_EQ(x.Celda(2, "C10").valor, "DY");
    EXPECT_EQ(x.Celda(2, QStringLiteral("B%1").arg(nm + 12)).valor, QString::number(nm + 1));
    EXPECT_DOUBLE_EQ(x.Celda(2, "J12").valor.toDouble(), j->texto(8, 1).toDouble());
    PulsarBoton(r->QzButton8);
  });
  PulsarBoton(w.QzButton9);
  ASSERT_TRUE(g.PasosCumplidos());
}

// The sample's FE-1 presses the soil above its allowable pressure at its ends: each such joint's
// service pressure is a failed check, red in the joints grid and in the workbook, "Falla" in the
// report; the others read "OK".
TEST_F(ResultadosElasticaVentana, PresionSobreLaAdmisibleEsFalla) {
  FijarProyecto(prueba::CopiaProyectoEjemplo(prueba::CarpetaNueva(QStringLiteral("elastica-ejemplo"))));
  FranjaElastica w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(DatosFranja.Nombre, "FE-1");
  ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
  const ResultadosElastica resultados = CalcularResultadosElastica(DatosFranja, DatosGeneralesDiseno);
  std::vector<bool> excede;
  for (const FilaJuntaElastica& j : resultados.juntas) excede.push_back(j.Qact > DatosGeneralesDiseno.Qadm);
  const auto n = static_cast<int>(excede.size());
  ASSERT_GT(std::count(excede.begin(), excede.end(), true), 0) << "the sample's ends press above Qadm";
  ASSERT_LT(std::count(excede.begin(), excede.end(), true), n);

  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("PresionElastica"));
  prueba::GuardarExportacionesEn(carpeta, QStringLiteral("presion"));
  Guion g;
  g.Paso("FranjaEResultados", [&](QWidget* d) {
    auto* r = static_cast<FranjaEResultados*>(d);
    Grid* j = r->Spread2;
    ASSERT_EQ(j->filas(), n);
    for (int k = 1; k <= n; ++k)
      EXPECT_EQ(j->formato(9, k).colorTexto == QColor(255, 0, 0), excede[static_cast<size_t>(k - 1)]) << "joint " << k;
    g.Paso("ImpreReport", &prueba::ExportarReportePdf);
    PulsarBoton(r->QzButton10);
    const QList<FilaReporte> juntas = LeerBaseReporte(ArchivoBaseReporte(), {"ElasticaJuntas"}).Filas("ElasticaJuntas");
    ASSERT_EQ(juntas.size(), n);
    for (int k = 0; k < n; ++k)
      EXPECT_EQ(juntas[k].value("Mensaje").toString(), excede[static_cast<size_t>(k)] ? "Falla" : "OK") << "joint " << k + 1;
    prueba::PasosLibro(g);
    PulsarBoton(r->VyrButton1);
    const prueba::LectorXlsx x(carpeta + "/presion.xlsx");
    ASSERT_TRUE(x.valido());
    for (int k = 1; k <= n; ++k) {
      const prueba::CeldaLeida qact = x.Celda(2, QStringLiteral("K%1").arg(k + 11));
      EXPECT_DOUBLE_EQ(qact.valor.toDouble(), j->texto(9, k).toDouble()) << "joint " << k;
      EXPECT_EQ(qact.estilo.fuente.color == "FFFF0000", excede[static_cast<size_t>(k - 1)]) << "joint " << k;
    }
    PulsarBoton(r->QzButton8);
  });
  PulsarBoton(w.QzButton9);
  ASSERT_TRUE(g.PasosCumplidos());
}

TEST_F(ResultadosElasticaVentana, FranjaConVigaEnCm2SinEsfuerzos) {
  Filas(prueba::FilasFranjaElastica(true));
  FranjaElastica w;
  w.show();
  QApplication::processEvents();
  ASSERT_TRUE(w.UltimoDiseno().Correcto) << w.UltimoDiseno().Mensaje.toStdString();
  FranjaEResultados r(&w);
  Grid* m = r.Spread1;
  ASSERT_GT(m->filas(), 0);
  for (int c = 6; c <= 9; ++c) EXPECT_EQ(m->textoEncabezado(3, c), "cm2");
  // The table's columns count from 0: grid columns 12 and 13 are its 11 and 12.
  EXPECT_FALSE(m->isColumnHidden(11 - 1));
  EXPECT_TRUE(m->isColumnHidden(12 - 1));
  EXPECT_TRUE(m->isColumnHidden(13 - 1));
  EXPECT_TRUE(m->isColumnHidden(14 - 1));
  EXPECT_EQ(m->texto(13, 1), "");
  EXPECT_EQ(m->texto(14, 1), "");
  // Minimum steel of the beam, not per metre of the slab.
  const double asMin = 14.0 / DatosGeneralesDiseno.FY * DatosFranja.BV * (DatosFranja.HV - DatosGeneralesDiseno.D8) * 10000.0;
  for (int i = 1; i <= m->filas(); ++i) EXPECT_GE(m->numero(9, i).value(), asMin - 0.005);
  ASSERT_TRUE(r.LLeneDatos());
  const FuenteDatosMemoria fuente = LeerBaseReporte(ArchivoBaseReporte(), {"ElasticaMiembros"});
  const QList<FilaReporte> miembros = fuente.Filas("ElasticaMiembros");
  ASSERT_EQ(miembros.size(), m->filas());
  EXPECT_TRUE(miembros[0].value("Vu").isNull());
  EXPECT_TRUE(miembros[0].value("VC").isNull());
  EXPECT_TRUE(miembros[0].value("Mensaje").isNull());
  EXPECT_EQ(EncabezadosAceroReporte(),
            (QStringList{"As I cálc. (cm²)", "As J cálc. (cm²)", "As I dis. (cm²)", "As J dis. (cm²)"}))
      << "a beam's steel is the whole section's";
}

}  // namespace

namespace {

// A strip read after another one's analysis keeps the counts but none of the joints: the
// results are empty rather than read past the joints held.
TEST(ResultadosElastica, ConteosSinJuntasDanTablasVacias) {
  DatosFranjaT f;
  f.B = 1.4;
  f.D = 0.45;
  f.NumeroMiembros = 18;
  f.NumeroJuntas = 19;
  DatosGeneralesDisenoT g;
  g.FC = 250;
  g.FY = 4200;
  for (size_t juntas : {size_t(0), size_t(1), size_t(4)}) {
    f.Juntas.assign(juntas, JuntaFranja{});
    const ResultadosElastica r = CalcularResultadosElastica(f, g);
    const size_t filas = juntas > 1 ? juntas - 1 : 0;
    EXPECT_EQ(r.juntas.size(), filas) << juntas;
    EXPECT_EQ(r.miembros.size(), filas > 0 ? filas - 1 : 0) << juntas;
  }
}

}  // namespace
