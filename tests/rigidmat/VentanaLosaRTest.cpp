// The rigid-mat window driven through its controls offscreen on the sample project: the list, the
// sheet and the twelve views with their labels clear; a mat's life through the new-mat and data
// dialogs, rename and delete with the child rows; the general data; the report window with its
// report tables and workbook.
#include <gtest/gtest.h>

#include <QLayout>
#include <tuple>

#include <QAction>
#include <algorithm>

#include <QApplication>
#include <QMap>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <functional>

#include "Apoyo.h"
#include "diseno/engine/BaseReporte.h"
#include "Guion.h"
#include "PasosExportacion.h"
#include "PasosVentana.h"
#include "ReporteRechazos.h"
#include "VentanaProyecto.h"
#include "controls/base/ControlVyr.h"
#include "controls/base/Fuentes.h"
#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrTab.h"
#include "core/engine/Estado.h"
#include "diseno/ui/SuperficieVentana.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LectorXlsx.h"
#include "reports/engine/DibujoExportacion.h"
#include "reports/engine/ContenidoReporte.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/PaginasReporte.h"
#include "reports/engine/Reportes.h"
#include "rigidmat/engine/DatosLosaR.h"
#include "rigidmat/engine/GraficoLosaR.h"
#include "rigidmat/ui/LosaR.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "rigidmat/ui/LosaRDatos.h"
#include "rigidmat/ui/LosaRGenerales.h"
#include "rigidmat/ui/LosaRNueva.h"
#include "rigidmat/ui/LosaRReporte.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/ui/Renombrar.h"
#include "support/Soporte.h"

using namespace cimbra;
using prueba::Guion;
using prueba::SoloDiceProyectoBorrado;
using prueba::Teclear;

namespace {

void ClicLosaR(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

QStringList ListaLosaR(VentanaDiseno& w) {
  QStringList nombres;
  for (int i = 1; i <= w.Spread3->filas(); ++i) nombres << w.Spread3->texto(1, i);
  return nombres;
}

int FilasLosaR(const QString& tabla, const QString& nombre) {
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, QStringLiteral("SELECT * FROM %1 WHERE Nombre = ?").arg(tabla), {nombre});
  return rs.abierto() ? rs.cantidad() : -1;
}

QString Hoja(const VentanaDiseno& w) {
  QStringList t;
  for (int i = 1; i <= w.Spread1->filas(); ++i) t << w.Spread1->texto(1, i);
  return t.join('\n');
}

// The window with its workbook export reachable, as its spreadsheet button runs it.
class LosaRConLibro : public LosaR {
 public:
  using LosaR::ExportarPantallaExcel;
  using LosaR::LLeneDatos;
};

// The eleven view flags in a row, in the order: outline coordinates, holes, resultant, centroid,
// additional points, stresses, column coordinates, own weight on the edges, punching, column
// dimensions, column loads.
std::string FlagsLosaR(const VistasLosaRT& f) {
  std::string t;
  for (uint8_t v : {f.OpcionCoordenadasLosa, f.OpcionAreasNegativas, f.OpcionResultante, f.OpcionCentroGravedad,
                    f.OpcionPuntosAdicionales, f.OpcionEsfuerzos, f.OpcionCoordenadasColumnas, f.OpcionEsfuerzosBordes,
                    f.OpcionPunzonado, f.OpcionDimensionesColumnas, f.OpcionCargasColumnas})
    t += static_cast<char>('0' + v);
  return t;
}

std::vector<int> Pulsados(const LosaR& w) {
  std::vector<int> p;
  for (size_t i = 0; i < w.BotonesVista.size(); ++i)
    if (w.BotonesVista[i]->Value()) p.push_back(static_cast<int>(i));
  return p;
}

bool TieneEtiqueta(const Superficie& s, const QString& texto) {
  for (const auto& e : s.Etiquetas())
    if (e.texto == texto) return true;
  return false;
}

class VentanaLosaR : public prueba::VentanaProyecto {
 protected:
  void Ejemplo() {
    archivo = prueba::CopiaProyectoEjemplo(CarpetaNueva(QStringLiteral("losar-ejemplo")));
    FijarProyecto(archivo);
  }
};

}  // namespace

TEST_F(VentanaLosaR, EjemploListaHojaYVistas) {
  Ejemplo();
  LosaR w;
  w.resize(1280, 800);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "LOSA RÍGIDA DE FUNDACIÓN  PROYECTO:[" + TituloProyecto.toUpper() + "]");
  ASSERT_EQ(ListaLosaR(w), (QStringList{"LR-1", "LR-2"}));
  EXPECT_TRUE(w.Rechazo().isEmpty()) << w.Rechazo().toStdString();
  EXPECT_EQ(w.Spread1->texto(1, 1), "LOSA: LR-1");
  EXPECT_TRUE(Hoja(w).contains(" Area = 184.00 m2")) << Hoja(w).toStdString();
  EXPECT_TRUE(Hoja(w).contains(" Resultante R = 720.00 tf"));
  EXPECT_TRUE(Hoja(w).contains(" Esf.PP = 2.00 tf/m2"));
  // LR-1 is an L: its product of inertia enters the stresses, and the printed equation says so.
  const int ecuacion = w.Spread1->filas() - 3;
  EXPECT_EQ(w.Spread1->texto(1, ecuacion - 1), " Ecuación General de Esfuerzos:");
  EXPECT_EQ(w.Spread1->texto(1, ecuacion), " Esfuerzo = (R / Area) + A X + B Y");
  EXPECT_EQ(w.Spread1->texto(1, ecuacion + 1), " A = (MX IXX - MY IXY) / (IXX IYY - IXY^2)");
  EXPECT_EQ(w.Spread1->texto(1, ecuacion + 2), " B = (MY IYY - MX IXY) / (IXX IYY - IXY^2)");
  for (int fila = ecuacion; fila <= ecuacion + 2; ++fila) {
    // The stress equation: bold 9 pt in the titles' blue, centred on its cream background.
    const FormatoCelda& e = w.Spread1->formato(1, fila);
    EXPECT_TRUE(e.negrita);
    EXPECT_EQ(e.tamanoLetra, 9.0);
    EXPECT_EQ(e.colorTexto, QColor(60, 88, 117));
    EXPECT_EQ(e.fondo, QColor(255, 244, 214));
  }
  EXPECT_TRUE(w.BotonesVista[3]->isEnabled()) << "LR-1 verifies punching";
  EXPECT_NEAR(w.Spread1->altoFila(0), 20, 0.5) << "the sheet's header row";
  // The command bar's height, the sheet's export at the commands' height.
  EXPECT_EQ(w.Panel1->height(), PixelesDeTwips(915));
  EXPECT_EQ(w.QzButton2->height(), PixelesDeTwips(675));
  EXPECT_EQ(w.QzExcel->height(), PixelesDeTwips(675));
  // The list and the view panel under it at the form's sizes, the list 15 twips above the panel;
  // the sheet 150 twips down its panel.
  EXPECT_EQ(w.Spread3->width(), PixelesDeTwips(2925));
  EXPECT_EQ(w.QzPanel3->size(), QSize(PixelesDeTwips(2925), PixelesDeTwips(7395)));
  EXPECT_EQ(w.QzPanel3->y() - w.Spread3->geometry().bottom() - 1, PixelesDeTwips(15));
  EXPECT_EQ(w.Spread1->y(), PixelesDeTwips(150));
  // The commands and the view panel under the form's names (its Button1 and QzButton12 are views).
  prueba::RevisarNombres(w, {{"QzButton11", w.QzButton1}, {"QzButton5", w.QzButton5}, {"QzButton1", w.QzButton7},
                             {"QzButton4", w.QzButton4}, {"QzButton6", w.QzButton6}, {"QzButton7", w.QzButton11},
                             {"Button9", w.Button1}, {"QzButton9", w.QzButton9}, {"QzButton2", w.QzButton2},
                             {"Panel4", w.QzPanel3}, {"Button0", w.BotonesVista[0]}, {"QzButton12", w.BotonesVista[1]},
                             {"Button1", w.BotonesVista[4]}, {"Button8", w.BotonesVista[11]}});

  // The drawing's pop-up menu holds the zoom and pan tools alone.
  {
    ASSERT_NE(w.MenuPantalla, nullptr);
    QStringList entradas;
    for (const QAction* a : w.MenuPantalla->actions())
      if (!a->isSeparator()) entradas << a->objectName();
    EXPECT_EQ(entradas, (QStringList{"ID_ZoomIN", "ID_ZoomOut", "ID_PanRealtime", "ID_ZoomExtents"}));
    EXPECT_EQ(w.findChild<QAction*>("ID_Editar"), nullptr);
  }

  // Zooming out stops at 0.3: the seventh step from 1 lies a hair above it and is kept.
  {
    QAction* alejar = w.findChild<QAction*>("ID_ZoomOut");
    ASSERT_NE(alejar, nullptr);
    FactorZoom = 1.0;
    double esperado = 1.0;
    for (int paso = 1; paso <= 9; ++paso) {
      alejar->trigger();
      esperado = std::max(esperado - 0.1, 0.3);
      EXPECT_EQ(FactorZoom, esperado) << "step " << paso;
    }
    EXPECT_EQ(FactorZoom, 0.3);
    w.findChild<QAction*>("ID_ZoomExtents")->trigger();
    EXPECT_EQ(FactorZoom, 1.0);
  }

  // Every view of both mats draws with its labels clear of each other and of the lines.
  for (int fila : {1, 2}) {
    w.ColoqueElemento(fila);
    EXPECT_EQ(DatosLosaR.Nombre, ListaLosaR(w)[fila - 1]);
    for (int vista = 0; vista < NumeroVistasLosaR; ++vista) {
      if (!w.BotonesVista[static_cast<size_t>(vista)]->isEnabled()) continue;  // LR-2's punching view
      ClicLosaR(w.BotonesVista[static_cast<size_t>(vista)]);
      QApplication::processEvents();
      EXPECT_EQ(w.BotonesVista[static_cast<size_t>(vista)]->Value(), vista > 0);
      EXPECT_EQ(VistaDeFlagsLosaR(VistasLosaR), vista + 1);
      EXPECT_FALSE(w.Picture1->Dibujo().Etiquetas().empty()) << "mat " << fila << " view " << vista;
      // The same view as the drawing report stores it.
      Superficie s(700, 810);
      ModoExportacion = -1;
      DibujarLosaR(s, DatosLosaR, DatosGeneralesDiseno, VistasLosaR);
      ModoExportacion = 0;
      EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << "mat " << fila << " view " << vista << "\n"
                                                 << RevisarEtiquetas(s).join('\n').toStdString();
    }
  }
  EXPECT_FALSE(w.BotonesVista[3]->isEnabled()) << "LR-2 does not verify punching";

  // The image button draws a taller picture than the toolbar's export.
  const QString carpeta = CarpetaNueva(QStringLiteral("losar-imagen"));
  prueba::GuardarExportacionesEn(carpeta, "losa");
  Guion g;
  prueba::PasoExportarPantalla(g);
  ClicLosaR(w.Button1);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(VentanaActiva, 11);
  EXPECT_EQ(QImage(carpeta + "/losa.bmp").size(), QSize(933, 767)) << "14000 x 11500 twips";
}

// The L-shaped sample mat's column loads on the window's drawing at both screen sizes: the inner
// corner's edge runs by the 180 tf column and the top edge by the top row's load stacks.
TEST_F(VentanaLosaR, CargasDeColumnasLibresDelBordeDeLaLosa) {
  Ejemplo();
  LosaR w;
  w.show();
  QApplication::processEvents();
  w.ColoqueElemento(1);
  ASSERT_EQ(DatosLosaR.Nombre, "LR-1");
  const VistasLosaRT cargas = FlagsVistaLosaR(10);
  const QColor borde(26, 33, 34);  // the outline of the slab and of the columns
  for (const QSize& lienzo : {QSize(704, 680), QSize(1344, 960)}) {
    SCOPED_TRACE(lienzo.width());
    Superficie s(lienzo.width(), lienzo.height());
    DibujarLosaR(s, DatosLosaR, DatosGeneralesDiseno, cargas);
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty()) << RevisarEtiquetas(s).join('\n').toStdString();
    const QImage img = s.Imagen();
    for (const auto& e : s.Etiquetas())
      for (int y = e.caja.top(); y <= e.caja.bottom(); ++y)
        for (int x = e.caja.left(); x <= e.caja.right(); ++x)
          if (img.valid(x, y) && img.pixelColor(x, y) == borde) {
            ADD_FAILURE() << "an outline runs through \"" << e.texto.toStdString() << "\" at " << x << ", " << y;
            y = e.caja.bottom();
            break;
          }
    // Each column's P, Mx and My stay one stack, one line under the other.
    const auto& etiquetas = s.Etiquetas();
    int pilas = 0;
    for (size_t i = 0; i + 2 < etiquetas.size(); ++i) {
      if (!etiquetas[i].texto.startsWith("P = ")) continue;
      ++pilas;
      const auto &p = etiquetas[i], &mx = etiquetas[i + 1], &my = etiquetas[i + 2];
      EXPECT_TRUE(mx.texto.startsWith("Mx = ") && my.texto.startsWith("My = ")) << p.texto.toStdString();
      EXPECT_EQ(mx.colocado, p.colocado + QPoint(0, p.caja.height())) << p.texto.toStdString();
      EXPECT_EQ(my.colocado, mx.colocado + QPoint(0, p.caja.height())) << p.texto.toStdString();
    }
    EXPECT_EQ(pilas, static_cast<int>(DatosLosaR.Columnas.size()));

    // The boxed coordinates of the corners and of the hole, moved off the edges, keep clear of
    // every corner's number.
    for (int vista : {6, 7}) {
      Superficie c(lienzo.width(), lienzo.height());
      DibujarLosaR(c, DatosLosaR, DatosGeneralesDiseno, FlagsVistaLosaR(vista));
      for (const auto& caja : c.Etiquetas())
        for (const auto& numero : c.Etiquetas())
          if (caja.texto.startsWith('(') && numero.texto.size() <= 2 && numero.texto.front().isDigit()) {
            EXPECT_FALSE(caja.caja.adjusted(-4, -4, 4, 4).intersects(numero.caja))
                << "view " << vista << ": " << caja.texto.toStdString() << " over " << numero.texto.toStdString();
          }
    }
  }
}

// On both sample mats, in the window at both screen sizes and on the report's picture: a point's
// boxed coordinates (the box 4 px around its text) cover no other point's numbered circle, each box
// as painted keeps a label's air from every other (LR-1's hole had its boxes abutting in pairs, and
// one hiding its neighbour's figures at 1280), no box stands on or against the slab's outline or a
// column's square (LR-1's "(5.00, 12.00) m" hid the top edge over the column at x = 5), and the
// loads' resultant keeps a line of air from the columns' loads, so that it does not read as one of
// a column's stack.
TEST_F(VentanaLosaR, CoordenadasFueraDeLosCirculosYResultanteApartada) {
  Ejemplo();
  LosaR w;
  w.show();
  QApplication::processEvents();
  for (int fila : {1, 2}) {
    w.ColoqueElemento(fila);
    for (const QSize& lienzo : {QSize(704, 680), QSize(1344, 960), QSize(700, 810)}) {
      SCOPED_TRACE(QStringLiteral("%1 a %2").arg(DatosLosaR.Nombre).arg(lienzo.width()).toStdString());
      // The slab's outline and the columns' squares as the bare plan draws them, at the same scale.
      Superficie plano(lienzo.width(), lienzo.height());
      DibujarLosaR(plano, DatosLosaR, DatosGeneralesDiseno, VistasLosaRT{});
      const QImage bordes = plano.Imagen();
      for (int vista : {6, 7, 8}) {
        Superficie s(lienzo.width(), lienzo.height());
        DibujarLosaR(s, DatosLosaR, DatosGeneralesDiseno, FlagsVistaLosaR(vista));
        const auto& etiquetas = s.Etiquetas();
        // No box hides an edge of the slab or of a column, nor touches one within 2 px.
        for (const auto& e : etiquetas) {
          if (!e.texto.startsWith('(')) continue;
          const QRect cerca = e.caja.adjusted(-2, -2, 2, 2);
          int tocados = 0;
          for (int y = cerca.top(); y <= cerca.bottom(); ++y)
            for (int x = cerca.left(); x <= cerca.right(); ++x)
              tocados += bordes.valid(x, y) && bordes.pixelColor(x, y) == QColor(26, 33, 34);
          EXPECT_EQ(tocados, 0) << "view " << vista << ": " << e.texto.toStdString() << " on an outline";
        }
        for (size_t i = 1; i < etiquetas.size(); ++i) {
          const auto& caja = etiquetas[i];
          if (!caja.texto.startsWith('(')) continue;
          const QRect pintada = caja.caja.adjusted(-4, -4, 4, 4);
          // Its own point's number comes just before it.
          for (size_t j = 0; j < etiquetas.size(); ++j) {
            const auto& numero = etiquetas[j];
            if (j + 1 == i || numero.texto.size() > 2 || !numero.texto.front().isDigit()) continue;
            const QPointF c = QPointF(numero.pedido) + QPointF(numero.caja.width() / 2.0, numero.caja.height() / 2.0);
            const double r = numero.caja.height();
            const double dx = std::max({pintada.left() - c.x(), 0.0, c.x() - pintada.right()});
            const double dy = std::max({pintada.top() - c.y(), 0.0, c.y() - pintada.bottom()});
            EXPECT_GE(std::hypot(dx, dy), r - 1) << "view " << vista << ": " << caja.texto.toStdString()
                                                 << " over circle " << numero.texto.toStdString();
          }
        }
        s.FijarFont(QFont(QStringLiteral("Tahoma")));
        s.FijarFontSize(8);
        std::vector<std::pair<QString, QRect>> cajas;
        for (const auto& e : etiquetas)
          if (e.texto.startsWith('('))
            cajas.push_back({e.texto, CajaTexto(s, e.texto, e.colocado.x(), e.colocado.y(), 0).adjusted(-4, -4, 5, 5)});
        const int aire = std::max(2, s.TextHeight(QStringLiteral("(0")) / 4);
        for (size_t i = 0; i < cajas.size(); ++i)
          for (size_t j = i + 1; j < cajas.size(); ++j) {
            const QRect &a = cajas[i].second, &b = cajas[j].second;
            const int hueco = std::max({b.left() - a.right(), a.left() - b.right(), b.top() - a.bottom(), a.top() - b.bottom()}) - 1;
            EXPECT_GE(hueco, aire) << "view " << vista << ": " << cajas[i].first.toStdString() << " and "
                                   << cajas[j].first.toStdString();
          }
      }
      Superficie s(lienzo.width(), lienzo.height());
      DibujarLosaR(s, DatosLosaR, DatosGeneralesDiseno, FlagsVistaLosaR(11));
      const EtiquetaColocada* r = nullptr;
      for (const auto& e : s.Etiquetas())
        if (e.texto.startsWith("R = ")) r = &e;
      ASSERT_NE(r, nullptr);
      for (const auto& e : s.Etiquetas())
        if (e.texto.startsWith("P = ") || e.texto.startsWith("Mx = ") || e.texto.startsWith("My = ")) {
          EXPECT_FALSE(r->caja.adjusted(-r->caja.height(), -r->caja.height() / 2, r->caja.height(), r->caja.height() / 2)
                           .intersects(e.caja))
              << "\"" << r->texto.toStdString() << "\" beside \"" << e.texto.toStdString() << "\"";
        }
    }
  }
}

// The yellow axis arrows stand outside the slab where labels go (the column widths under the
// bottom row, the axis letters): no label box of any view of either sample mat holds a pixel of
// an arrow, on the window's drawing at both screen sizes and on the report's picture.
TEST_F(VentanaLosaR, EtiquetasFueraDeLasFlechasDeLosEjes) {
  Ejemplo();
  LosaR w;
  w.show();
  QApplication::processEvents();
  const QColor relleno(254, 227, 171), contorno(77, 57, 0);  // the arrows' fill and outline
  for (int fila : {1, 2}) {
    w.ColoqueElemento(fila);
    for (const QSize& lienzo : {QSize(704, 680), QSize(1344, 960), QSize(700, 810)})
      for (int vista = 1; vista <= NumeroVistasLosaR; ++vista) {
        const VistasLosaRT flags = FlagsVistaLosaR(vista);
        Superficie s(lienzo.width(), lienzo.height());
        DibujarLosaR(s, DatosLosaR, DatosGeneralesDiseno, flags);
        const QImage img = s.Imagen();
        for (const auto& e : s.Etiquetas()) {
          int tocados = 0;
          for (int y = e.caja.top(); y <= e.caja.bottom(); ++y)
            for (int x = e.caja.left(); x <= e.caja.right(); ++x)
              // The resultant's arrow shares the axes' fill but not their outline.
              if (img.valid(x, y) && (img.pixelColor(x, y) == contorno || (!flags.OpcionResultante && img.pixelColor(x, y) == relleno)))
                ++tocados;
          EXPECT_EQ(tocados, 0) << DatosLosaR.Nombre.toStdString() << " view " << vista << " at " << lienzo.width() << ": \""
                                << e.texto.toStdString() << "\" meets an axis arrow";
          // Nor does a label stand inside a column (the columns' concrete, the load stems').
          int columna = 0;
          for (int y = e.caja.top(); y <= e.caja.bottom(); ++y)
            for (int x = e.caja.left(); x <= e.caja.right(); ++x) columna += img.valid(x, y) && img.pixelColor(x, y) == QColor(176, 193, 198);
          EXPECT_EQ(columna, 0) << DatosLosaR.Nombre.toStdString() << " view " << vista << " at " << lienzo.width() << ": \""
                                << e.texto.toStdString() << "\" stands on a column";
        }
        EXPECT_EQ(RevisarEtiquetas(s).join(" | ").toStdString(), "") << DatosLosaR.Nombre.toStdString() << " view " << vista;
      }
  }
}

// View buttons by index: 0 "Inicializar Pantalla", 1 "Esfuerzos en Bordes", 2 "Esfuerzos de
// Diseño", 3 "Punzonado Columnas", 4 "Centro Gravedad", 5 "Coordenadas Losa", 6 "Areas
// Negativas", 7 "Puntos Adicionales", 8 "Coord. Columnas", 9 "Cargas Columnas", 10 "Resultante
// Cargas", 11 "Dimensión Columnas".
TEST_F(VentanaLosaR, BotonesDeVistaPulsadosYSoltados) {
  Ejemplo();
  LosaR w;
  w.show();
  QApplication::processEvents();
  // Each view button's tip carries its title (the button's tag).
  const char* const titulos[] = {"Inicializar",        "Esfuerzo Bordes",  "Esfuerzos diseño",  "Punzonado Columnas",
                                 "Centro de Gravedad", "Coordenadas Losa", "Areas Negativas",   "Puntos Adicionales",
                                 "Coordenadas Columnas", "Cargas Columnas", "Resultante Cargas", "Dimensión Columnas"};
  ASSERT_EQ(w.BotonesVista.size(), std::size(titulos));
  for (size_t i = 0; i < std::size(titulos); ++i)
    EXPECT_EQ(TagDe(w.BotonesVista[i]), QString::fromUtf8(titulos[i])) << w.BotonesVista[i]->Caption().toStdString();
  const struct {
    const char* caso;
    std::vector<int> clics;
    const char* flags;
    std::vector<int> pulsados;
  } casos[] = {
      {"edge stresses add the own-weight switch", {1}, "00000101000", {1}},
      {"design stresses after edge stresses turn the switch off", {1, 2}, "00000100000", {2}},
      {"releasing edge stresses leaves the switch alone", {1, 1}, "00000001000", {}},
      {"punching turns the switch off", {1, 3}, "00000000100", {3}},
      {"another view keeps the switch and clears the stresses, whose button stays", {1, 4}, "00010001000", {1, 4}},
      {"the other view buttons do not release one another", {5, 6}, "01000000000", {5, 6}},
      {"a stress view after another view leaves that button", {4, 2}, "00000100000", {2, 4}},
      {"punching releases design stresses", {2, 3}, "00000000100", {3}},
      {"edge stresses release punching", {3, 1}, "00000101000", {1}},
      {"resultant draws the column loads with it", {10}, "00100000001", {10}},
      {"releasing the resultant leaves the column loads", {10, 10}, "00000000001", {}},
      {"releasing a view clears only its flag", {9, 9}, "00000000000", {}},
      {"column dimensions", {11}, "00000000010", {11}},
      {"the first button releases every view", {10, 0}, "00000000000", {}},
      {"the first button keeps the own-weight switch", {1, 0}, "00000001000", {}},
  };
  for (const auto& c : casos) {
    ClicLosaR(w.BotonesVista[0]);
    VistasLosaR = {};
    for (int b : c.clics) ClicLosaR(w.BotonesVista[static_cast<size_t>(b)]);
    QApplication::processEvents();
    EXPECT_EQ(FlagsLosaR(VistasLosaR), c.flags) << c.caso;
    EXPECT_EQ(Pulsados(w), c.pulsados) << c.caso;
  }

  // What is drawn follows the flags: the resultant's view, then only the column loads.
  ClicLosaR(w.BotonesVista[0]);
  ClicLosaR(w.BotonesVista[10]);
  EXPECT_TRUE(TieneEtiqueta(w.Picture1->Dibujo(), "R = 720.000 tf")) << "the resultant R";
  ClicLosaR(w.BotonesVista[10]);
  EXPECT_FALSE(TieneEtiqueta(w.Picture1->Dibujo(), "R = 720.000 tf"));
  EXPECT_TRUE(TieneEtiqueta(w.Picture1->Dibujo(), "CARGAS DE SERVICIO EN COLUMNAS"));

  // A view pressed keeps the focus on its button; released, it hands the focus to the drawing.
  w.activateWindow();
  QApplication::processEvents();
  if (QApplication::activeWindow() == &w) {
    w.BotonesVista[5]->setFocus();
    ClicLosaR(w.BotonesVista[5]);
    EXPECT_NE(QApplication::focusWidget(), w.Picture1);
    ClicLosaR(w.BotonesVista[5]);
    EXPECT_EQ(QApplication::focusWidget(), w.Picture1);
    w.BotonesVista[2]->setFocus();
    ClicLosaR(w.BotonesVista[2]);
    EXPECT_EQ(QApplication::focusWidget(), w.Picture1) << "the stress views always hand it over";
  }
}

// The view flags outlive the window, except the column dimensions; the buttons open released.
TEST_F(VentanaLosaR, VistasEntreAperturasDeLaVentana) {
  Ejemplo();
  const struct {
    const char* caso;
    int boton;
    const char* flags;
  } casos[] = {
      {"resultant", 10, "00100000001"},
      {"edge stresses", 1, "00000101000"},
      {"column dimensions are dropped", 11, "00000000000"},
  };
  for (const auto& c : casos) {
    {
      LosaR w;
      w.show();
      QApplication::processEvents();
      ClicLosaR(w.BotonesVista[0]);
      VistasLosaR = {};
      ClicLosaR(w.BotonesVista[static_cast<size_t>(c.boton)]);
      ClicLosaR(w.QzButton2);
    }
    LosaR w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(FlagsLosaR(VistasLosaR), c.flags) << c.caso;
    EXPECT_TRUE(Pulsados(w).empty()) << c.caso;
    if (c.boton == 10) {
      EXPECT_TRUE(TieneEtiqueta(w.Picture1->Dibujo(), "R = 720.000 tf")) << "drawn as it was left";
    }
  }
}

// The drawing report: every mat's twelve views, each under its name, after which the screen shows
// the base plan with every view button released; or the selected mat's one picture of the view on
// screen, which the screen keeps.
TEST_F(VentanaLosaR, GraficosDelReporte) {
  Ejemplo();
  LosaR w;
  w.show();
  QApplication::processEvents();
  ClicLosaR(w.BotonesVista[0]);
  VistasLosaR = {};
  ClicLosaR(w.BotonesVista[2]);
  const struct {
    const char* caso;
    uint8_t alcance;
    int filas;
    std::vector<std::pair<int, const char*>> vistas;  // row (1-based), its view's name
    const char* flagsDespues;                          // the view flags the screen shows afterwards
  } casos[] = {
      {"the selected mat: the view on screen", 0, 1, {{1, "ESFUERZOS DE DISEÑO"}}, "00000100000"},
      // LR-2 does not verify punching: it has no punching page, its fourth page is the centroid.
      {"every mat: twelve views each, eleven without punching", 1, 23,
       {{1, "GEOMETRIA DE LA LOSA"}, {3, "ESFUERZOS DE DISEÑO"}, {4, "PUNZONADO EN COLUMNAS"},
        {11, "RESULTANTES DE LAS CARGAS"}, {13, "GEOMETRIA DE LA LOSA"}, {16, "CENTRO DE GRAVEDAD"}},
       "00000000000"},
  };
  for (const auto& c : casos) {
    ClicLosaR(w.BotonesVista[0]);
    ClicLosaR(w.BotonesVista[2]);
    OpcionAlcanceGrafico[0] = c.alcance;
    // An earlier report's row left in the working database does not survive the drawing report.
    ASSERT_TRUE(RehacerBaseReporte());
    {
      Conexion vieja;
      AbrirConexion(vieja, ArchivoBaseReporte());
      ASSERT_TRUE(vieja.ejecutar(QStringLiteral("INSERT INTO LosaR (Nombre) VALUES ('VIEJA')")));
    }
    w.GuardeGraficos();
    Conexion reporte;
    AbrirConexion(reporte, ArchivoBaseReporte());
    {
      Registros viejas;
      AbrirRecordset(reporte, viejas, QStringLiteral("LosaR"));
      EXPECT_EQ(viejas.cantidad(), 0) << c.caso << ": the drawing report starts from a fresh report database";
    }
    Registros graficos;
    AbrirRecordset(reporte, graficos, QStringLiteral("SELECT * FROM Grafico ORDER BY rowid"));
    ASSERT_EQ(graficos.cantidad(), c.filas) << c.caso;
    for (const auto& [fila, vista] : c.vistas) {
      graficos.fijarPosicion(fila);
      EXPECT_EQ(graficos.texto(QStringLiteral("Vista")), vista) << c.caso << " row " << fila;
      EXPECT_EQ(graficos.valor(QStringLiteral("Numero")).toInt(), fila) << c.caso;
    }
    graficos.cerrar();
    reporte.cerrar();
    EXPECT_EQ(FlagsLosaR(VistasLosaR), c.flagsDespues) << c.caso;
    EXPECT_EQ(DatosLosaR.Nombre, "LR-1") << c.caso;
    // The base plan carries no view title.
    EXPECT_EQ(TieneEtiqueta(w.Picture1->Dibujo(), "ESFUERZOS DE DISEÑO (tf/m2)"), c.alcance == 0) << c.caso;
    for (size_t b = 1; b < w.BotonesVista.size(); ++b)
      EXPECT_EQ(w.BotonesVista[b]->Value(), c.alcance == 0 && b == 2) << c.caso << ": view button " << b;
  }
  OpcionAlcanceGrafico[0] = 1;
}

TEST_F(VentanaLosaR, ReporteDeResultadosDeTodasLasLosas) {
  // The frame's results report (every mat of the project): each mat's block has its rows, as the
  // report window's sheets give them; a mat without punching check shows none.
  Ejemplo();
  LosaRConLibro w;
  w.show();
  QApplication::processEvents();
  w.LLeneDatos();
  Conexion reporte;
  AbrirConexion(reporte, ArchivoBaseReporte());
  const auto cuenta = [&](const char* tabla, const char* losa) {
    Registros r;
    AbrirRecordset(reporte, r, QStringLiteral("SELECT * FROM %1 WHERE Nombre = ?").arg(QLatin1String(tabla)),
                   {QString::fromLatin1(losa)});
    return r.cantidad();
  };
  for (const char* losa : {"LR-1", "LR-2"}) {
    SCOPED_TRACE(losa);
    Registros fila;
    AbrirRecordset(reporte, fila, QStringLiteral("SELECT * FROM LosaR WHERE Nombre = ?"), {QString::fromLatin1(losa)});
    EXPECT_EQ(fila.cantidad(), 1);
    EXPECT_GT(cuenta("LosaRVertices", losa), 3);
    EXPECT_GT(cuenta("LosaRColumnas", losa), 0);
  }
  EXPECT_EQ(cuenta("LosaRNegativas", "LR-1"), 4) << "the elevator pit";
  EXPECT_EQ(cuenta("LosaRAdicionales", "LR-1"), 2);
  Registros columnas;
  AbrirRecordset(reporte, columnas, QStringLiteral("SELECT * FROM LosaRColumnas WHERE Nombre = 'LR-1' ORDER BY Numero"));
  columnas.moverPrimero();
  EXPECT_GT(columnas.numero(QStringLiteral("P")), 0.0);
  EXPECT_GT(columnas.numero(QStringLiteral("Q1")), 0.0) << "the analysed stress, not a heading alone";
  EXPECT_GT(columnas.numero(QStringLiteral("VC")), 0.0);
  // LR-2 verifies no punching and takes no own weight: its columns hold no punching stresses, its
  // block says punching was not checked, its vertex stresses are captioned without own weight, and
  // it states its depth.
  Registros sinPunzonado;
  AbrirRecordset(reporte, sinPunzonado,
                 QStringLiteral("SELECT * FROM LosaRColumnas WHERE Nombre = 'LR-2' AND (Vu IS NOT NULL OR VC IS NOT NULL)"));
  EXPECT_EQ(sinPunzonado.cantidad(), 0);
  const ReporteArmado r = AbrirReporteIndice(13);
  ASSERT_EQ(r.bloques.size(), 2);
  for (const BloqueArmado& b : r.bloques) {
    const bool lr2 = b.titulo.contains("LR-2");
    SCOPED_TRACE(b.titulo.toStdString());
    QStringList encabezados;
    QMap<QString, QString> valores;
    for (const GrupoArmado& g : b.grupos) {
      encabezados << g.tabla.encabezados;
      for (const ValorArmado& v : g.valores) valores[v.etiqueta] = v.valor;
    }
    EXPECT_EQ(valores.value("Altura de la losa"), lr2 ? "0.60" : "0.80");
    EXPECT_EQ(valores.value("Punzonado").startsWith("No verificado"), lr2);
    EXPECT_EQ(encabezados.contains("Vu (kgf/cm²)"), !lr2) << "no punching stresses where none was checked";
    EXPECT_EQ(encabezados.contains("Vadm (kgf/cm²)"), !lr2);
    EXPECT_TRUE(encabezados.contains(lr2 ? "Sin peso propio (tf/m²)" : "Con peso propio (tf/m²)"))
        << encabezados.join(" | ").toStdString();
  }
}

TEST_F(VentanaLosaR, VidaDeUnaLosaPorSusDialogos) {
  LosaR w;
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(ListaLosaR(w).isEmpty());
  Guion g;
  g.Paso("LosaRNueva", [&](QWidget* d) {
    auto* n = static_cast<LosaRNueva*>(d);
    Teclear(n->Text1, "lr-9 ", false);
    ClicLosaR(n->Button1);  // no title
    Teclear(n->Text2, "LOSA NUEVA", false);
    ClicLosaR(n->Button1);
  });
  g.Paso("LosaRDatos", [&](QWidget* d) {
    auto* f = static_cast<LosaRDatos*>(d);
    // An arrow on a control of a page (the own-weight box, a grid at its first column, a button)
    // is that control's key: the page stays.
    for (int pagina = 1; pagina <= 4; ++pagina) {
      f->IrAPestana(pagina);
      for (QWidget* control : f->Tab1->Pagina(pagina)->findChildren<QWidget*>()) {
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisible()) continue;
        control->setFocus();
        if (QApplication::focusWidget() != control) continue;
        QTest::keyClick(control, Qt::Key_Left);
        EXPECT_EQ(f->Tab1->ActiveTab(), pagina) << control->objectName().toStdString();
        f->IrAPestana(pagina);
      }
    }
    f->IrAPestana(1);
    EXPECT_EQ(f->Double2->Value(), "1.55");
    EXPECT_TRUE(f->Option1->Value());
    // The sketch of the two punching options with their captions.
    for (const auto& [nombre, texto] : {std::pair{"QzLabel1", "(Verificar el Punzonado)"},
                                        std::pair{"QzLabel2", "(No Verificar el Punzonado)"}}) {
      auto* l = f->findChild<QLabel*>(QLatin1String(nombre));
      ASSERT_NE(l, nullptr) << nombre;
      EXPECT_EQ(l->text(), QString::fromUtf8(texto));
      EXPECT_EQ(l->parent()->objectName(), "VyrPanel1");
    }
    // The own-weight box of a new mat (PPL) is ticked on its pink; clearing it gives the button face.
    EXPECT_TRUE(f->Check1->Value());
    EXPECT_EQ(f->Check1->BackColor(), RGBVyr(251, 226, 226));
    f->Check1->PerformClick();
    EXPECT_FALSE(f->Check1->Value());
    EXPECT_EQ(f->Check1->BackColor(), 0x8000000Fu);
    f->Check1->PerformClick();
    EXPECT_TRUE(f->Check1->Value());
    EXPECT_EQ(f->Check1->BackColor(), RGBVyr(251, 226, 226));
    EXPECT_FALSE(f->Salvar()) << "H is 0";
    f->Double1->SetValue("0.6");
    Teclear(f->Text2, "LOSA EN L", false);
    EXPECT_FALSE(f->Salvar()) << "no outline";
    Teclear(f->Long1, "6");
    ASSERT_EQ(f->Spread1->filas(), 6);
    EXPECT_EQ(f->Spread1->texto(1, 6), "0.00");
    const double v[6][2] = {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 8}, {0, 8}};
    for (int i = 0; i < 6; ++i) {
      f->Spread1->fijarNumero(1, i + 1, v[i][0]);
      f->Spread1->fijarNumero(2, i + 1, v[i][1]);
    }
    Teclear(f->Long2, "2");
    f->Spread2->fijarNumero(1, 1, 4);
    f->Spread2->fijarNumero(1, 2, 3);
    f->RefresqueVerticesNegativos();
    ASSERT_EQ(f->Spread3->filas(), 7);
    // A new mat has no holes at opening; once they come, the vertices' sheet starts at X.
    EXPECT_EQ(f->Spread3->columnaActiva(), 2);
    EXPECT_EQ(f->Spread3->filaActiva(), 1);
    EXPECT_EQ(f->Spread3->texto(1, 5), "1") << "vertex numbers restart for each hole";
    EXPECT_EQ(f->Spread3->texto(0, 5), "2");
    // The vertex numbers cannot be typed over.
    EXPECT_TRUE(f->Spread3->formato(1, 3).bloqueada);
    EXPECT_FALSE(f->Spread3->formato(2, 3).bloqueada);
    const double h[7][2] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}, {6, 1}, {8, 1}, {7, 3}};
    for (int i = 0; i < 7; ++i) {
      f->Spread3->fijarNumero(2, i + 1, h[i][0]);
      f->Spread3->fijarNumero(3, i + 1, h[i][1]);
    }
    Teclear(f->Long4, "2");
    ASSERT_EQ(f->Spread4->filas(), 2);
    EXPECT_EQ(f->Spread4->texto(6, 1), "0.40") << "a new column is 0.40 x 0.40";
    f->Spread4->fijarNumero(1, 1, 2);
    f->Spread4->fijarNumero(2, 1, 5);
    f->Spread4->fijarNumero(3, 1, 80);
    f->Spread4->fijarNumero(1, 2, 8);
    f->Spread4->fijarNumero(2, 2, 2);
    f->Spread4->fijarNumero(3, 2, 60);
    g.Responder({1});
    f->CambiarSigno(3);
    EXPECT_EQ(f->Spread4->texto(3, 1), "-80.000");
    // "No" changes nothing; either answer hands the focus to the columns' grid.
    f->IrAPestana(3);
    f->Long4->setFocus();
    g.Responder({2});
    f->CambiarSigno(3);
    EXPECT_EQ(f->Spread4->texto(3, 1), "-80.000");
    QWidget* foco = f->focusWidget();
    EXPECT_TRUE(foco == f->Spread4 || f->Spread4->isAncestorOf(foco)) << (foco ? foco->objectName().toStdString() : "");
    // The sign questions open on "Sí": Enter changes the signs.
    for (const int columna : {4, 5}) {
      f->Spread4->fijarNumero(columna, 1, 1.5);
      g.Responder({Guion::Enter});
      f->CambiarSigno(columna);
      EXPECT_EQ(f->Spread4->texto(columna, 1), "-1.500") << columna;
      EXPECT_EQ(g.mensajes.back().predeterminado, "Sí") << columna;
    }
    ASSERT_TRUE(f->Salvar());
    EXPECT_FALSE(f->Modificado());
    ClicLosaR(f->QzButton1);
  });
  ClicLosaR(w.QzButton1);
  ASSERT_TRUE(g.PasosCumplidos());
  ASSERT_GE(g.mensajes.size(), 3);
  EXPECT_EQ(g.mensajes[0].texto, "Debe entrar el Título de la Losa Rígida...");
  EXPECT_EQ(g.mensajes[1].texto, "¡Debe entrar la altura H de la Losa!");
  EXPECT_EQ(g.mensajes[2].texto, "¡El número de Vértices de la Losa no puede ser menor que 3!");
  EXPECT_EQ(ListaLosaR(w), QStringList{"LR-9"});
  EXPECT_EQ(FilasLosaR("LosaVerticesP", "LR-9"), 6);
  EXPECT_EQ(FilasLosaR("LosaVerticesN", "LR-9"), 7);
  EXPECT_EQ(FilasLosaR("LosaColumnas", "LR-9"), 2);
  EXPECT_TRUE(w.Rechazo().isEmpty()) << w.Rechazo().toStdString();
  EXPECT_NEAR(DatosLosaR.Area, 40 + 16 - 1 - 2, 1e-9);
  EXPECT_DOUBLE_EQ(DatosLosaR.Columnas[0].P, -80.0);
  EXPECT_NEAR(DatosLosaR.R, 140, 1e-9) << "loads count by their absolute value";

  // Rename: the six tables follow the name.
  g.Paso("Renombrar", [&](QWidget* d) {
    auto* r = static_cast<Renombrar*>(d);
    Teclear(r->Text1(), "LR-3", false);
    ClicLosaR(r->Aceptar());
  });
  g.Responder({1});
  ClicLosaR(w.QzButton4);
  EXPECT_EQ(ListaLosaR(w), QStringList{"LR-3"});
  for (const char* t : {"LosaVerticesP", "LosaVAN", "LosaVerticesN", "LosaColumnas"}) {
    EXPECT_EQ(FilasLosaR(t, "LR-9"), 0) << t;
    EXPECT_GT(FilasLosaR(t, "LR-3"), 0) << t;
  }
  // Delete asks, then takes the child rows too.
  g.Responder({1});
  ClicLosaR(w.QzButton6);
  EXPECT_EQ(g.mensajes.last().texto, "Losa: LR-3      \nLOSA EN L\nEsta Usted Seguro de Eliminar la Losa del Proyecto?       \n");
  EXPECT_TRUE(ListaLosaR(w).isEmpty());
  for (const char* t : {"LosaVerticesP", "LosaVAN", "LosaVerticesN", "LosaColumnas"}) EXPECT_EQ(FilasLosaR(t, "LR-3"), 0) << t;
}

// LR-1's data dialog: 0.8 of the screen high; a tab button moves the focus only where it goes
// disabled; a grid is edited while it holds the focus (its editor included) and, once it loses
// it, shows its active row selected, or only reads when it has no row (the outline's grid only
// reads).
TEST_F(VentanaLosaR, DialogoDeDatosAlturaPestanasYRejillas) {
  Ejemplo();
  LosaR w;  // reads LR-1 into the record the dialog shows
  LosaRDatos f;
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  EXPECT_EQ(f.height(), static_cast<int>(f.screen()->geometry().height() * 0.8));
  EXPECT_EQ(f.width(), PixelesDeTwips(10320));

  // The form's places: the tab control fills the window; both button panels stand on it, at its
  // foot, on every tab; each frame reaches down to the panels and holds its grid whole, the
  // columns' seven with room for the scroll bar; every grid at the outline grid's top and height.
  EXPECT_EQ(f.Tab1->geometry(), f.rect());
  const int panelArriba = f.Tab1->height() - f.Panel1->height() - PixelesDeTwips(60);
  for (QWidget* panel : {f.Panel1, f.Panel2}) {
    EXPECT_EQ(panel->parentWidget(), f.Tab1) << panel->objectName().toStdString() << " lies on every tab";
    EXPECT_EQ(panel->y(), panelArriba) << panel->objectName().toStdString();
  }
  EXPECT_EQ(f.Button1->parentWidget(), f.Panel1);
  EXPECT_EQ(f.QzButton2->parentWidget(), f.Panel2);
  EXPECT_LE(f.Panel1->geometry().right(), f.Panel2->x()) << "the panels side by side";
  const auto enTab = [&](const QWidget* c) { return QRect(c->mapTo(f.Tab1, QPoint(0, 0)), c->size()); };
  const QRect rejilla1(f.Spread1->pos(), f.Spread1->size());
  for (const auto& [pestana, rejilla] : {std::pair{1, f.Spread1}, std::pair{2, f.Spread2}, std::pair{2, f.Spread3},
                                         std::pair{3, f.Spread4}, std::pair{4, f.Spread5}}) {
    f.IrAPestana(pestana);
    QApplication::processEvents();
    const std::string nombre = rejilla->objectName().toStdString();
    const auto* marco = rejilla->parentWidget();
    const QRect m = enTab(marco);
    EXPECT_EQ(m.height(), panelArriba - m.top() - PixelesDeTwips(90)) << nombre << "'s frame";
    EXPECT_TRUE(marco->contentsRect().contains(rejilla->geometry()))
        << nombre << " inside its frame: " << rejilla->geometry().right() << " against " << marco->contentsRect().right();
    EXPECT_GE(rejilla->width(), rejilla->anchoParaColumnas()) << nombre << " shows every column";
    EXPECT_EQ(rejilla->y(), rejilla1.y()) << nombre;
    EXPECT_EQ(rejilla->height(), rejilla1.height()) << nombre;
    EXPECT_EQ(rejilla->height(), marco->height() - rejilla->y() - PixelesDeTwips(240)) << nombre;
    for (QWidget* panel : {f.Panel1, f.Panel2}) EXPECT_TRUE(panel->isVisible()) << panel->objectName().toStdString() << " on tab " << pestana;
  }
  f.IrAPestana(1);

  const struct {
    VyrButton* boton;
    int desde, hasta;
    VyrButton* foco;
  } pasos[] = {{f.Button2, 1, 2, f.Button2}, {f.Button2, 2, 3, f.Button2}, {f.Button2, 3, 4, f.Button1},
               {f.Button1, 4, 3, f.Button1}, {f.Button1, 3, 2, f.Button1}, {f.Button1, 2, 1, f.Button2}};
  for (const auto& p : pasos) {
    ASSERT_EQ(f.Tab1->ActiveTab(), p.desde);
    p.boton->setFocus();
    QTest::keyClick(p.boton, Qt::Key_Space);
    EXPECT_EQ(f.Tab1->ActiveTab(), p.hasta) << p.desde << " -> " << p.hasta;
    EXPECT_EQ(QApplication::focusWidget(), p.foco) << p.desde << " -> " << p.hasta << " focus on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
  }

  const struct {
    Grid* rejilla;
    int pestana;
    bool soloLee;  // out of the focus it only reads, with rows or without
  } rejillas[] = {{f.Spread1, 1, true}, {f.Spread2, 2, false}, {f.Spread3, 2, false}, {f.Spread4, 3, false},
                  {f.Spread5, 4, false}};
  const auto fuera = [](const Grid* g, bool soloLee) {
    return soloLee || g->filas() == 0 ? ModoOperacion::SoloLectura : ModoOperacion::SeleccionSencilla;
  };
  for (const auto& r : rejillas) {
    const std::string nombre = r.rejilla->objectName().toStdString();
    EXPECT_EQ(r.rejilla->modo(), r.soloLee ? ModoOperacion::SoloLectura : ModoOperacion::SeleccionSencilla)
        << nombre << " at opening";
    // Row selection shows the active row from the start, not only once the grid was clicked.
    if (!r.soloLee && r.rejilla->filas() > 0) {
      EXPECT_TRUE(r.rejilla->muestraCeldaActual()) << nombre << " at opening";
      EXPECT_TRUE(r.rejilla->selectionModel()->isRowSelected(0, {})) << nombre << ": row 1 shown selected at opening";
      EXPECT_EQ(r.rejilla->selectionModel()->selectedIndexes().size(), r.rejilla->columnas()) << nombre;
      EXPECT_EQ(r.rejilla->filaActiva(), 1) << nombre;
      EXPECT_EQ(r.rejilla->columnaActiva(), r.rejilla == f.Spread3 ? 2 : 1) << nombre << " active column at opening";
    }
  }
  ASSERT_GT(f.Spread4->filas(), 1) << "LR-1 has columns";
  for (const auto& r : rejillas) {
    const std::string nombre = r.rejilla->objectName().toStdString();
    f.IrAPestana(r.pestana);
    r.rejilla->setFocus();
    EXPECT_EQ(r.rejilla->modo(), ModoOperacion::Normal) << nombre;
    if (r.rejilla->filas() > 1) {
      r.rejilla->fijarCeldaActiva(r.rejilla == f.Spread3 ? 2 : 1, 2);
      // Typing opens the cell's editor: the grid keeps its state.
      QTest::keyClick(r.rejilla, Qt::Key_5);
      EXPECT_TRUE(r.rejilla->isAncestorOf(QApplication::focusWidget())) << nombre << ": editing";
      EXPECT_EQ(r.rejilla->modo(), ModoOperacion::Normal) << nombre << " while editing";
    }
    f.QzButton2->setFocus();
    EXPECT_EQ(r.rejilla->modo(), fuera(r.rejilla, r.soloLee)) << nombre << " out of the focus";
    if (r.rejilla->modo() == ModoOperacion::SeleccionSencilla && r.rejilla->filas() > 1) {
      const QModelIndexList filas = r.rejilla->selectionModel()->selectedRows();
      ASSERT_EQ(filas.size(), 1) << nombre;
      EXPECT_EQ(filas[0].row() + 1, 2) << nombre << ": the active row shown selected";
    }
  }

  // Resized from a count box or through the holes' grid while the focus is elsewhere: the grid
  // shows its active row selected at once, or only reads while it has no row.
  const auto tecla = [](Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget(), k);
    QApplication::processEvents();
  };
  const auto fueraDelFoco = [&](const Grid* g, int filas, const std::string& caso) {
    ASSERT_EQ(g->filas(), filas) << caso;
    EXPECT_FALSE(g->hasFocus()) << caso;
    EXPECT_EQ(g->modo(), fuera(g, false)) << caso;
    if (filas == 0) return;
    const QModelIndexList sel = g->selectionModel()->selectedRows();
    ASSERT_EQ(sel.size(), 1) << caso << ": one row shown selected";
    EXPECT_EQ(sel[0].row() + 1, g->filaActiva()) << caso;
  };
  const struct {
    int pestana;
    VyrLong* caja;
    const char* cuenta;
    Grid* rejilla;
    int filas;
  } cuentas[] = {{2, f.Long2, "0", f.Spread2, 0}, {2, f.Long2, "0", f.Spread3, 0}, {4, f.Long3, "0", f.Spread5, 0},
                 {4, f.Long3, "3", f.Spread5, 3}, {3, f.Long4, "0", f.Spread4, 0}, {3, f.Long4, "2", f.Spread4, 2}};
  for (const auto& c : cuentas) {
    f.IrAPestana(c.pestana);
    Teclear(c.caja, QString::fromLatin1(c.cuenta), false);
    f.QzButton2->setFocus();  // the box applies its count as it loses the focus
    QApplication::processEvents();
    fueraDelFoco(c.rejilla, c.filas, c.rejilla->objectName().toStdString() + " at count " + c.cuenta);
  }
  // The holes from none again: one hole of 4 typed in its grid gives the vertices' sheet 4 rows
  // while the focus stays in the holes' grid; the sheet starts at X, not on the vertex numbers.
  f.IrAPestana(2);
  Teclear(f.Long2, "1");
  ASSERT_EQ(QApplication::focusWidget(), f.Spread2);
  QTest::keyClicks(f.Spread2, "4");
  tecla(Qt::Key_Return);
  fueraDelFoco(f.Spread3, 4, "Spread3 after its holes came back");
  EXPECT_EQ(f.Spread3->columnaActiva(), 2) << "rows from none start at X";
  EXPECT_EQ(f.Spread3->filaActiva(), 1);
  f.Spread3->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QTest::keyClicks(f.Spread3, "5");
  tecla(Qt::Key_Return);
  EXPECT_EQ(f.Spread3->texto(2, 1), "5.00") << "typing on entry writes X";
  EXPECT_EQ(f.Spread3->texto(1, 1), "1");
  // Skipping the vertex numbers takes the highlight to X as well: Tab from Y onto the next row,
  // a click on a vertex number.
  const auto resaltada = [](const Grid* g, int columna, int fila, const std::string& caso) {
    EXPECT_EQ(g->columnaActiva(), columna) << caso;
    EXPECT_EQ(g->filaActiva(), fila) << caso;
    const QModelIndexList sel = g->selectionModel()->selectedIndexes();
    ASSERT_EQ(sel.size(), 1) << caso;
    EXPECT_EQ(sel[0].column() + 1, columna) << caso << ": the highlight is on the active cell";
    EXPECT_EQ(sel[0].row() + 1, fila) << caso;
  };
  f.Spread3->fijarCeldaActiva(3, 1);
  tecla(Qt::Key_Tab);
  resaltada(f.Spread3, 2, 2, "Tab from Y");
  const QRect vertice = f.Spread3->visualRect(f.Spread3->model()->index(2, 0));
  QTest::mouseClick(f.Spread3->viewport(), Qt::LeftButton, {}, vertice.center());
  QApplication::processEvents();
  resaltada(f.Spread3, 2, 3, "click on a vertex number");
}

// A mat whose data the analysis refuses shows why on its sheet and draws nothing but the grid.
TEST_F(VentanaLosaR, LosaRechazadaMuestraElMotivo) {
  Filas({"INSERT INTO LosaDatos (Nombre, Titulo, H, OpcionViga, FS, PPL) VALUES ('X', 'CRUZADA', 0.6, 0, 1.55, -1)",
         "INSERT INTO LosaVerticesP (Nombre, Numero, x, Y) VALUES ('X', 1, 0, 0), ('X', 2, 10, 8), ('X', 3, 10, 0), ('X', 4, 0, 8)"});
  LosaR w;
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.Rechazo(), "El contorno de la losa se corta a sí mismo.");
  EXPECT_TRUE(Hoja(w).contains("El contorno de la losa se corta a sí mismo.")) << Hoja(w).toStdString();
  EXPECT_TRUE(w.Picture1->Dibujo().Etiquetas().empty());
}

// A project deleted while open: the report window says the file is gone instead of opening on
// the file still open.
TEST_F(VentanaLosaR, ReporteDeUnProyectoBorradoDiceQueNoEsta) {
  Ejemplo();
  Guion g;
  LosaR w;
  w.show();
  QApplication::processEvents();
  ASSERT_TRUE(QFile::remove(archivo));
  EXPECT_TRUE(SoloDiceProyectoBorrado(g, [&] { ClicLosaR(w.QzButton9); }, archivo, QStringLiteral("LosaR")));
  w.close();
}

// Deleted while its report window is open, the workbook export says so too, and writes nothing.
TEST_F(VentanaLosaR, LibroDeUnProyectoBorradoDiceQueNoEsta) {
  Ejemplo();
  Guion g;
  LosaR w;
  w.show();
  QApplication::processEvents();
  LosaRReporte reporte(&w);
  ASSERT_TRUE(QFile::remove(archivo));
  EXPECT_TRUE(SoloDiceProyectoBorrado(g, [&] { ClicLosaR(reporte.VyrButton1); }, archivo));
  w.close();
}

TEST_F(VentanaLosaR, DatosGeneralesYReporte) {
  Ejemplo();
  LosaR w;
  w.show();
  QApplication::processEvents();
  Guion g;
  g.Paso("LosaRD1", [&](QWidget* d) {
    auto* f = static_cast<LosaRGenerales*>(d);
    EXPECT_EQ(f->Double1->Value(), "2");
    EXPECT_EQ(f->Long2->Value(), "250");
    f->Double1->SetValue("0");
    ClicLosaR(f->QzButton8);  // a beep, the dialog stays
    EXPECT_TRUE(f->isVisible());
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible()) << "Esc does nothing here";
    f->Double1->SetValue("1.5");
    f->Long2->SetValue("280");
    ClicLosaR(f->QzButton8);
  });
  ClicLosaR(w.QzButton7);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(DatosGeneralesDiseno.Qadm, 1.5);
  EXPECT_EQ(DatosGeneralesDiseno.FC, 280);
  EXPECT_TRUE(Hoja(w).contains(" Qadmisible = 1.50 kgf/cm2")) << "the mat on screen is analysed again";

  // The report window: four sheets from the last analysis, the report tables from their texts.
  g.Paso("LosaRReporte", [&](QWidget* d) {
    auto* r = static_cast<LosaRReporte*>(d);
    EXPECT_EQ(r->Spread1[0]->filas(), 6);
    EXPECT_EQ(r->Spread1[1]->filas(), 4);
    EXPECT_EQ(r->Spread1[2]->filas(), 9);
    EXPECT_EQ(r->Spread1[3]->filas(), 2);
    EXPECT_EQ(r->Spread1[0]->texto(1, 2), "16.00");
    ASSERT_TRUE(r->LLeneDatos());
    Conexion c;
    AbrirConexion(c, ArchivoBaseReporte());
    for (auto [tabla, filas] : {std::pair{"LosaR", 1}, {"LosaRVertices", 6}, {"LosaRNegativas", 4}, {"LosaRColumnas", 9},
                                {"LosaRAdicionales", 2}}) {
      Registros rs;
      AbrirRecordset(c, rs, QString::fromLatin1(tabla));
      EXPECT_EQ(rs.cantidad(), filas) << tabla;
    }
    Registros col;
    AbrirRecordset(c, col, QStringLiteral("SELECT * FROM LosaRColumnas ORDER BY Numero"));
    col.fijarPosicion(5);
    EXPECT_DOUBLE_EQ(col.valor(QStringLiteral("P")).toDouble(), 180.0);
    EXPECT_DOUBLE_EQ(col.valor(QStringLiteral("VC")).toDouble(), std::round(1.06 * std::sqrt(280.0) * 100) / 100)
        << "kgf/cm², two decimals as shown";
    // The template of index 13 prints the mat with its four tables.
    const DocumentoPaginado documento = ComponerPaginas(AbrirReporteIndice(13));
    // The mat's block starts under the general data, its first table on page 1.
    ASSERT_FALSE(documento.paginas.isEmpty());
    QStringList primera;
    for (const PiezaPagina& pieza : documento.paginas.first().piezas) primera << pieza.texto;
    EXPECT_TRUE(primera.contains(QStringLiteral("Vértices de la losa: esfuerzos en el suelo"))) << primera.join('|').toStdString();
    const QString carpetaLibro = CarpetaNueva(QStringLiteral("losar-libro"));
    const QString libro = carpetaLibro + "/losa.xlsx";
    g.Responder({0});
    r->ExportarPantallaExcel(libro);
    prueba::LectorXlsx x(libro);
    ASSERT_TRUE(x.valido());
    EXPECT_EQ(x.Hojas(), (QStringList{"VÉRTICES DE LA LOSA", "ÁREAS NEGATIVAS", "DATOS COLUMNAS", "PUNTOS ADICIONALES"}));
    // A sheet printed on several pages repeats its column headings on each.
    for (int hoja = 1; hoja <= 4; ++hoja) EXPECT_EQ(x.FilasTitulos(hoja), "$9:$11") << hoja;
    EXPECT_EQ(x.Celda(1, "C10").valor, "X");
    EXPECT_EQ(x.Celda(1, "C13").valor.toDouble(), 16.0);
    ClicLosaR(r->QzButton8);
  });
  ClicLosaR(w.QzButton9);
  ASSERT_TRUE(g.PasosCumplidos());

  // LR-2 has beams and no holes: the punching columns are hidden and hold nothing; no holes sheet;
  // its vertex stresses carry no own weight and say so.
  w.ColoqueElemento(2);
  g.Paso("LosaRReporte", [&](QWidget* d) {
    auto* r = static_cast<LosaRReporte*>(d);
    EXPECT_FALSE(r->Tab1->TabVisible(2));
    for (int c : {10, 11}) {
      EXPECT_TRUE(r->Spread1[2]->isColumnHidden(c - 1)) << c;
      EXPECT_EQ(r->Spread1[2]->texto(c, 1), "") << c;
    }
    ClicLosaR(r->QzButton8);
  });
  ClicLosaR(w.QzButton9);
  ASSERT_TRUE(g.PasosCumplidos());
}

// A mat with two holes and a column that fails punching, through its report window: the sheets,
// the pop-up's copy, and the report workbook read back.
TEST_F(VentanaLosaR, ReporteHojasMenuYLibro) {
  Filas({"INSERT INTO LosaDatos (Nombre, Titulo, H, OpcionViga, FS, PPL) VALUES ('P', 'PLACA', 0.3, 0, 1.55, -1)",
         "INSERT INTO LosaVerticesP (Nombre, Numero, x, Y) VALUES ('P', 1, 0, 0), ('P', 2, 6, 0), ('P', 3, 6, 6), ('P', 4, 0, 6)",
         "INSERT INTO LosaVAN (Nombre, Numero, Vertices) VALUES ('P', 1, 4), ('P', 2, 3)",
         "INSERT INTO LosaVerticesN (Nombre, Area, Numero, x, Y) VALUES ('P', 1, 1, 4, 4), ('P', 1, 2, 5, 4), ('P', 1, 3, 5, 5), "
         "('P', 1, 4, 4, 5), ('P', 2, 1, 4, 0.5), ('P', 2, 2, 5, 0.5), ('P', 2, 3, 5, 1.5)",
         "INSERT INTO LosaColumnas (Nombre, Numero, x, Y, P, MX, MY, AX, AY) VALUES ('P', 1, 2, 3, 600, 0, 0, 0.3, 0.3), "
         "('P', 2, 1, 1, 10, 1234.567, 0, 0.5, 0.5)"});
  LosaR w;
  w.show();
  QApplication::processEvents();
  ASSERT_TRUE(w.Rechazo().isEmpty()) << w.Rechazo().toStdString();
  ASSERT_GT(DatosLosaR.Columnas[0].Vu, DatosLosaR.Columnas[0].VC) << "the fixture's first column fails";
  ASSERT_LE(DatosLosaR.Columnas[1].Vu, DatosLosaR.Columnas[1].VC);
  UsuarioPrograma = QStringLiteral("ING. PRUEBA");
  DatosGeneralesProyecto.Proyecto = QStringLiteral("EDIFICIO SUR");
  DatosGeneralesProyecto.Calculista = QStringLiteral("J. PÉREZ");
  Guion g;
  g.Paso("LosaRReporte", [&](QWidget* d) {
    auto* r = static_cast<LosaRReporte*>(d);
    // The buttons: caption, the tag that titles the tooltip, the colour of each, its place and
    // width (twips) side by side in the panel under the sheets, and the form's Arial 9 for all.
    QApplication::processEvents();
    const auto* panel = qobject_cast<const VyrPanel*>(r->findChild<QWidget*>(QStringLiteral("Panel1")));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->size(), QSize(PixelesDeTwips(8715), PixelesDeTwips(915)));
    EXPECT_EQ(r->height() - panel->geometry().bottom() - 1, PixelesDeTwips(100)) << "the margin under the panel";
    // The sheets' place in the window (twips), down to the panel under them, at the window's
    // own width where a narrow screen has narrowed it.
    r->setFixedWidth(PixelesDeTwips(15810));
    r->layout()->activate();
    const QRect hojas = r->Tab1->geometry();
    for (const auto& [nombre, valor, twips] : {std::tuple{"left", hojas.x(), 90}, std::tuple{"top", hojas.y(), 60},
                                               std::tuple{"width", hojas.width(), 15600},
                                               std::tuple{"gap to the panel", panel->y() - hojas.bottom() - 1, 90}})
      EXPECT_EQ(valor, PixelesDeTwips(twips)) << nombre;
    // The tabs are the grid's sheets: each sheet fills its page, with no margin of its own.
    for (int t = 1; t <= 4; ++t) {
      QWidget* pagina = r->Tab1->Pagina(t);
      pagina->layout()->activate();
      EXPECT_EQ(r->Spread1[t - 1]->geometry(), pagina->rect()) << "sheet " << t;
      // The grid's font is Arial 9, the tabs' captions aside.
      EXPECT_EQ(r->Spread1[t - 1]->font().family().toStdString(), FamiliaFuente(QStringLiteral("Arial")).toStdString())
          << "sheet " << t;
      EXPECT_EQ(PuntosFuente(r->Spread1[t - 1]->font()), 9.0) << "sheet " << t;
    }
    // The stored widths in that font's characters: the row header and a column of each sheet.
    for (const auto& [hoja, columna, ancho] :
         {std::tuple{1, 0, 5.62}, std::tuple{1, 1, 10.0}, std::tuple{2, 1, 9.0}, std::tuple{2, 2, 11.0},
          std::tuple{3, 0, 5.0}, std::tuple{3, 5, 13.0}, std::tuple{3, 8, 11.0}, std::tuple{4, 0, 5.25},
          std::tuple{4, 3, 11.0}})
      EXPECT_NEAR(r->Spread1[hoja - 1]->anchoColumna(columna), ancho, 0.1) << "sheet " << hoja << " column " << columna;
    const struct {
      VyrButton* boton;
      const char* caption;
      const char* tag;
      ColorOle fondo;
      double izquierda, ancho;
    } botones[] = {{r->VyrButton1, "Exportar a Excel", "Exportar a Excel", RGBVyr(235, 240, 226), 30, 2295},
                   {r->QzButton2, "Exportar Pantalla", "Imprimir Pantalla", RGBVyr(251, 226, 226), 2310, 2355},
                   {r->QzButton10, "Exportar Exportar", "Reportes", RGBVyr(253, 233, 218), 4650, 2445},
                   {r->QzButton8, "Retorno", "", RGBVyr(255, 255, 255), 7080, 1605}};
    for (const auto& b : botones) {
      EXPECT_EQ(b.boton->Caption(), QString::fromUtf8(b.caption));
      EXPECT_EQ(TagDe(b.boton), QString::fromUtf8(b.tag)) << b.caption;
      EXPECT_EQ(b.boton->BackColor(), b.fondo) << b.caption;
      EXPECT_EQ(b.boton->parentWidget(), panel) << b.caption;
      EXPECT_EQ(b.boton->x(), PixelesDeTwips(b.izquierda)) << b.caption;
      EXPECT_EQ(b.boton->width(), PixelesDeTwips(b.ancho)) << b.caption;
      EXPECT_EQ(b.boton->y(), PixelesDeTwips(120)) << b.caption;
      EXPECT_EQ(b.boton->height(), PixelesDeTwips(675)) << b.caption;
      EXPECT_EQ(b.boton->font().family().toStdString(), FamiliaFuente(QStringLiteral("Arial")).toStdString()) << b.caption;
      EXPECT_EQ(PuntosFuente(b.boton->font()), 9.0) << b.caption;
    }
    // The button row centred in the window.
    const int izquierda = r->VyrButton1->mapTo(r, QPoint(0, 0)).x();
    const int derecha = r->QzButton8->mapTo(r, QPoint(r->QzButton8->width(), 0)).x();
    EXPECT_LE(std::abs(izquierda + derecha - r->width()), 2) << izquierda << " to " << derecha << " in " << r->width();
    // Holes: one block per hole, numbered on its first row, the vertices from 1 in each.
    Grid* huecos = r->Spread1[1];
    ASSERT_EQ(huecos->filas(), 7);
    QStringList cabeceras, vertices;
    for (int i = 1; i <= 7; ++i) {
      cabeceras << huecos->texto(0, i);
      vertices << huecos->texto(1, i);
    }
    EXPECT_EQ(cabeceras, (QStringList{"1", "", "", "", "2", "", ""}));
    EXPECT_EQ(vertices, (QStringList{"1", "2", "3", "4", "1", "2", "3"}));
    for (int fila : {4, 7}) EXPECT_EQ(huecos->formato(3, fila).bordes[3].estilo, EstiloBorde::Solido) << fila;
    EXPECT_NE(huecos->formato(3, 3).bordes[3].estilo, EstiloBorde::Solido);
    EXPECT_EQ(huecos->textoEncabezado(2, 4), "tf/m2");
    EXPECT_EQ(huecos->textoEncabezado(3, 4), "") << "the stress names fill both lower header rows";
    // Columns: the failing punching stress in red, thousands shown.
    Grid* columnas = r->Spread1[2];
    EXPECT_EQ(columnas->formato(10, 1).colorTexto, QColor(255, 0, 0));
    EXPECT_EQ(columnas->formato(11, 1).colorTexto, QColor(0, 0, 0));
    EXPECT_EQ(columnas->formato(10, 2).colorTexto, QColor(0, 0, 0));
    EXPECT_EQ(columnas->texto(6, 2), "1,234.57");
    EXPECT_FALSE(columnas->isColumnHidden(9));
    // No additional points: their sheet has no tab, and the keys step over it.
    EXPECT_TRUE(r->Tab1->TabVisible(2));
    EXPECT_FALSE(r->Tab1->TabVisible(4));
    EXPECT_TRUE(r->Tab1->RectPestana(4).isNull());
    r->Tab1->SetActiveTab(3);
    QTest::keyClick(r->Tab1, Qt::Key_Right);
    EXPECT_EQ(r->Tab1->ActiveTab(), 1);
    QTest::keyClick(r->Tab1, Qt::Key_Left);
    EXPECT_EQ(r->Tab1->ActiveTab(), 3);

    // The preview titles the sheet and gives the mat's name on the line under the title.
    {
      QString titulo, subtitulo;
      g.Paso("VistaPreviaR", [&](QWidget* vista) {
        titulo = TituloVistaPrevia;
        subtitulo = SubtituloVistaPrevia;
        vista->close();
      });
      r->Tab1->SetActiveTab(3);
      ClicLosaR(r->QzButton2);
      EXPECT_EQ(titulo, "DATOS DE LAS COLUMNAS");
      EXPECT_EQ(subtitulo, "P");
      EXPECT_TRUE(SubtituloVistaPrevia.isEmpty()) << "the preview's second line goes with it";
    }
    // After the report dialog the sheet shown has the focus.
    g.Paso("ImpreReport", [](QWidget* impresion) { impresion->close(); });
    r->VyrButton1->setFocus();
    ClicLosaR(r->QzButton10);
    EXPECT_EQ(r->focusWidget(), r->HojaActiva());

    // The pop-up on the columns sheet: a right click on column 2's moment, then "Copiar".
    r->Tab1->SetActiveTab(3);
    QApplication::processEvents();
    ASSERT_EQ(r->HojaActiva(), columnas);
    auto elegir = [&](const char* id, int columna, int fila) {
      const QPoint celda = columnas->visualRect(columnas->model()->index(fila - 1, columna - 1)).center();
      QTest::mousePress(columnas->viewport(), Qt::RightButton, {}, celda);
      QContextMenuEvent menu(QContextMenuEvent::Mouse, celda, columnas->viewport()->mapToGlobal(celda));
      QApplication::sendEvent(columnas->viewport(), &menu);
      QTest::mouseRelease(columnas->viewport(), Qt::RightButton, {}, celda);
      QApplication::processEvents();
      ASSERT_TRUE(r->Clip1->isVisible()) << id;
      QAction* a = r->Clip1->findChild<QAction*>(QLatin1String(id));
      ASSERT_NE(a, nullptr) << id;
      QTest::mouseClick(r->Clip1, Qt::LeftButton, {}, r->Clip1->actionGeometry(a).center());
      QApplication::processEvents();
    };
    QStringList entradas;
    for (QAction* a : r->Clip1->actions())
      if (!a->isSeparator()) entradas << a->text();
    EXPECT_EQ(entradas, (QStringList{"Copiar", "Pegar", "Fijar un Valor..."}));
    QApplication::clipboard()->clear();
    elegir("ID_Copiar", 6, 2);
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), "1,234.57");
    EXPECT_EQ(BloqueSeleccionado.Columna1, 0) << "the copy leaves no block stored";
    QApplication::clipboard()->setText(QStringLiteral("7"));
    elegir("ID_Pegar", 5, 1);
    elegir("ID_Valor", 5, 1);
    EXPECT_EQ(columnas->texto(5, 1), "600.00") << "paste and set-value leave the sheets as they are";

    // The workbook: the heading block, the grid's header rows from row 9 and numbers from row 12.
    FormatoColoresExcel = 1;
    SinRecuadroExcel = 0;
    InmovilizarPaneles = 1;
    const QString libro = CarpetaNueva(QStringLiteral("losar-reporte")) + "/placa.xlsx";
    g.Responder({0});
    r->ExportarPantallaExcel(libro);
    prueba::LectorXlsx x(libro);
    ASSERT_TRUE(x.valido());
    EXPECT_EQ(x.Hojas(), (QStringList{"VÉRTICES DE LA LOSA", "ÁREAS NEGATIVAS", "DATOS COLUMNAS"}))
        << "no sheet for a mat without additional points";
    const struct {
      int hoja;
      const char* celda;
      const char* texto;
    } textos[] = {
        {1, "G2", "Cimbra 2024"},
        {1, "B2", "ING. PRUEBA"},
        {1, "B4", "PROYECTO: EDIFICIO SUR"},
        {1, "B5", "CALCULISTA: J. PÉREZ"},
        {1, "B7", "VÉRTICES DE LA LOSA RÍGIDA"},
        {1, "B9", "No"},
        {1, "E9", "Esfuerzos en los Vértices"},
        {1, "E10", "Con Peso Propio"},
        {1, "G10", "Esfuerzos de Diseño"},
        {1, "H11", "kgf/cm2"},
        {2, "F2", "Cimbra 2024"},
        {2, "B7", "ÁREAS NEGATIVAS EN LA LOSA (HUECOS O VACIOS)"},
        {2, "B9", "Vértice"},
        {2, "C10", "X"},
        {2, "F10", "kgf/cm2"},
        {2, "E11", ""},
        {3, "L2", "Cimbra 2024"},
        {3, "B7", "COORDENADAS, CARGAS Y ESFUERZOS EN LAS COLUMNAS"},
        {3, "L9", "Punzonado"},
        {3, "M10", "Vadm"},
    };
    for (const auto& t : textos) EXPECT_EQ(x.Celda(t.hoja, t.celda).valor, t.texto) << t.hoja << " " << t.celda;
    const struct {
      int hoja;
      const char* celda;
      double valor;
      const char* formato;
    } numeros[] = {
        {1, "B13", 2, ""},
        {1, "C13", 6, "#,##0.000;[Red]#,##0.000"},
        {2, "B16", 1, ""},  // the holes sheet has no row numbers: column B is the vertex within its hole
        {2, "C16", 4, "#,##0.000;[Red]#,##0.000"},
        {2, "D17", 0.5, "#,##0.000;[Red]#,##0.000"},
        {3, "H13", 1234.57, "#,##0.000;[Red]#,##0.000"},
        {3, "E13", 0.5, "#,##0.00"},
    };
    for (const auto& n : numeros) {
      const prueba::CeldaLeida c = x.Celda(n.hoja, n.celda);
      EXPECT_EQ(c.tipo, "n") << n.hoja << " " << n.celda;
      EXPECT_DOUBLE_EQ(c.valor.toDouble(), n.valor) << n.hoja << " " << n.celda;
      if (*n.formato) {
        EXPECT_EQ(c.estilo.formatoNumero, n.formato) << n.hoja << " " << n.celda;
      }
    }
    EXPECT_EQ(x.Celda(2, "B19").valor, "") << "seven hole rows, 12 to 18";
    for (const char* rango : {"G2:H2", "B2:F2", "B4:K4", "B5:G5", "B7:H7", "B9:B11", "C9:D9", "E9:H9", "E10:F10", "G10:H10"})
      EXPECT_TRUE(x.Combinaciones(1).contains(rango)) << rango;
    for (const char* rango : {"F2:G2", "B2:E2", "B7:G7", "E10:E11", "F10:F11"})
      EXPECT_TRUE(x.Combinaciones(2).contains(rango)) << rango;
    for (const char* rango : {"L2:M2", "B7:M7", "G9:I9", "L9:M9", "J10:J11", "K10:K11"})
      EXPECT_TRUE(x.Combinaciones(3).contains(rango)) << rango;
    EXPECT_EQ(x.AlturasFila(1).value(2), 30);
    EXPECT_EQ(x.AlturasFila(1).value(8), 3);
    EXPECT_EQ(x.PanelInmovilizado(1), "A12");
    EXPECT_EQ(x.Celda(1, "B12").estilo.relleno, "FFFFECB9") << "first data column filled with colours";
    EXPECT_EQ(x.Celda(1, "C12").estilo.izquierdo.estilo, "thin");
    EXPECT_EQ(x.Celda(3, "L12").estilo.fuente.color, "FFFF0000") << "the failing punching stress stays red";
    EXPECT_NE(x.Celda(3, "L13").estilo.fuente.color, "FFFF0000");
    // Without colours and without boxes: a black title, no fills, no borders.
    FormatoColoresExcel = 0;
    SinRecuadroExcel = 1;
    InmovilizarPaneles = 0;
    g.Responder({0});
    r->ExportarPantallaExcel(libro);
    prueba::LectorXlsx y(libro);
    EXPECT_EQ(y.Celda(1, "B12").estilo.relleno, "");
    EXPECT_EQ(y.Celda(1, "C12").estilo.izquierdo.estilo, "");
    EXPECT_EQ(y.PanelInmovilizado(1), "");
    ClicLosaR(r->QzButton8);
  });
  ClicLosaR(w.QzButton9);
  ASSERT_TRUE(g.PasosCumplidos());
}

// The window's workbook: the result sheet with its titles and the drawing of the view on screen.
TEST_F(VentanaLosaR, LibroDeLaHojaDeResultados) {
  Ejemplo();
  LosaRConLibro w;
  w.show();
  QApplication::processEvents();
  ClicLosaR(w.BotonesVista[2]);
  const QString libro = CarpetaNueva(QStringLiteral("losar-hoja")) + "/hoja.xlsx";
  Guion g;
  g.Responder({0});
  w.ExportarPantallaExcel(libro);
  prueba::LectorXlsx x(libro);
  ASSERT_TRUE(x.valido());
  EXPECT_EQ(x.Hojas(), QStringList{"LOSA RÍGIDA"});
  EXPECT_EQ(x.Celda(1, "B4").valor, "LOSA RÍGIDA DE FUNDACIÓN");
  EXPECT_EQ(x.Celda(1, "B6").valor, "DATOS GENERALES Y RESULTADOS");
  EXPECT_EQ(x.Celda(1, "B7").valor, "LOSA: LR-1");
  EXPECT_EQ(x.Celda(1, "B9").valor, "DATOS GENERALES");
  EXPECT_TRUE(x.Celda(1, "B18").estilo.fuente.subrayado) << x.Celda(1, "B18").valor.toStdString();
  EXPECT_EQ(x.AnclasImagenes(1), QStringList{"D7"});
  EXPECT_EQ(x.FilasTitulos(1), QString()) << "no rows repeat on the printed pages";
  // The three lines of LR-1's stress equation are the workbook's last title rows, as on the sheet.
  for (int fila = w.Spread1->filas() - 3; fila < w.Spread1->filas(); ++fila) {
    const QString celda = QStringLiteral("B%1").arg(fila + 6);
    EXPECT_EQ(x.Celda(1, celda).valor, w.Spread1->texto(1, fila).trimmed()) << celda.toStdString();
    EXPECT_EQ(x.AlturasFila(1).value(fila + 6), 20.0) << celda.toStdString();
  }
  // Columns A 6, B 55 and C 1 characters, as written (the writer adds its padding).
  const QMap<int, double> anchos = x.AnchosColumna(1);
  for (const auto& [columna, ancho] : {std::pair{1, 6.0}, std::pair{2, 55.0}, std::pair{3, 1.0}})
    EXPECT_NEAR(anchos.value(columna), ancho, 0.72) << "column " << columna;
  EXPECT_EQ(x.FuenteNormal().tamano, 9);
}

// The image button draws a taller picture than the toolbar's export.
TEST_F(VentanaLosaR, ExportacionDelDibujoPorBotonYHerramienta) {
  Ejemplo();
  prueba::Abierta<LosaR> w;
  prueba::RevisarExportacionesDibujo(w, 11, CarpetaNueva(QStringLiteral("losar-exportacion")),
                                     QSize(PixelesDeTwips(14000), PixelesDeTwips(11500)),
                                     QSize(PixelesDeTwips(14000), PixelesDeTwips(9500)));
}

// A mat without outline kept the sheet of the mat shown before it under its own name: its sheet
// and its report block say it has no vertices, and nothing is drawn.
// A mat without vertices, or without columns (another program deleted them: the mat was analysed
// under a resultant of 0.00 tf), has nothing to analyse.
TEST_F(VentanaLosaR, LosaSinVerticesNoMuestraOtroAnalisis) {
  const std::pair<const char*, QString> casos[] = {
      {"DELETE FROM LosaVerticesP WHERE Nombre = 'LR-2'", QStringLiteral("La losa no tiene vértices")},
      {"DELETE FROM LosaColumnas WHERE Nombre = 'LR-2'", QStringLiteral("La losa no tiene columnas")},
  };
  for (const auto& [cambio, motivo] : casos) {
    SCOPED_TRACE(cambio);
    Ejemplo();
    Filas({cambio});
    Guion g;
    LosaRConLibro w;
    w.show();
    QApplication::processEvents();
    w.ColoqueElemento(ListaLosaR(w).indexOf("LR-1") + 1);
    ASSERT_TRUE(Hoja(w).contains("LR-1"));
    w.ColoqueElemento(ListaLosaR(w).indexOf("LR-2") + 1);
    EXPECT_TRUE(Hoja(w).contains(motivo)) << Hoja(w).toStdString();
    EXPECT_FALSE(Hoja(w).contains("LR-1")) << Hoja(w).toStdString();
    EXPECT_EQ(w.SinDisenoElemento(), motivo);
    EXPECT_TRUE(w.Picture1->Dibujo().Etiquetas().empty());
    w.LLeneDatos();
    const ReporteArmado r = AbrirReporteIndice(13);
    ASSERT_EQ(r.bloques.size(), 2);
    for (const BloqueArmado& b : r.bloques) {
      if (!b.titulo.contains("LR-2")) continue;
      ASSERT_EQ(b.grupos.size(), 1);
      EXPECT_EQ(b.grupos[0].texto, "Sin diseño: " + motivo);
    }
  }
}

// The report window of a mat that was refused or had nothing to analyse opened on the values it
// was read with, and its report printed the mat as analysed with a depth of 0.00: its sheets are
// empty and its report gives the reason alone.
TEST_F(VentanaLosaR, LaVentanaDeReporteDeUnaLosaSinAnalisisDaSoloElMotivo) {
  struct Caso {
    const char* que;
    const char* cambio;
    QString motivo;
    const char* prefijo;
  };
  Ejemplo();
  const Caso casos[] = {
      {"FS null", "UPDATE LosaDatos SET FS = NULL WHERE Nombre = 'LR-2'",
       MensajeValorFueraDeRango(QFileInfo(archivo).fileName(), "LosaDatos", "FS"), "Diseño rechazado: "},
      {"no vertices", "DELETE FROM LosaVerticesP WHERE Nombre = 'LR-2'", "La losa no tiene vértices", "Sin diseño: "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Ejemplo();
    Filas({c.cambio});
    Guion g;
    LosaR w;
    w.show();
    QApplication::processEvents();
    w.ColoqueElemento(ListaLosaR(w).indexOf("LR-2") + 1);
    ASSERT_EQ((w.RechazoElemento().isEmpty() ? w.SinDisenoElemento() : w.RechazoElemento()).toStdString(), c.motivo.toStdString());
    bool visto = false;
    g.Paso("LosaRReporte", [&](QWidget* d) {
      auto* r = static_cast<LosaRReporte*>(d);
      visto = true;
      for (Grid* hoja : r->Spread1) EXPECT_EQ(hoja->filas(), 0) << hoja->objectName().toStdString();
      EXPECT_TRUE(r->LLeneDatos());
      const ReporteArmado reporte = AbrirReporteIndice(13);
      EXPECT_EQ(reporte.bloques.size(), 1);
      const BloqueArmado* b = prueba::BloqueDe(reporte, "LR-2");
      EXPECT_TRUE(b);
      if (b) {
        EXPECT_EQ(prueba::LineaRechazo(*b).toStdString(), (c.prefijo + c.motivo).toStdString());
      }
      ClicLosaR(r->QzButton8);
    });
    ClicLosaR(w.QzButton9);
    EXPECT_TRUE(visto);
    w.close();
  }
}
