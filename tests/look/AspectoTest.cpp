// The look check: every window and dialog the program registers, opened offscreen on the sample
// project at each screen size (the first in this process, the other in a child process of this
// program), checked widget by widget; and the check itself, shown failing on planted faults.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <iostream>

#include "Guion.h"
#include "PasosVentana.h"
#include "RevisionAspecto.h"
#include "UmbralesAspecto.h"
#include "controls/base/Twips.h"
#include "controls/combo/VyrCombo.h"
#include "controls/frame/VyrFrame.h"
#include "controls/panel/VyrPanel.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/VentanasRevision.h"
#include "diseno/ui/SuperficieVentana.h"
#include "diseno/engine/BaseReporte.h"
#include "diseno/ui/VentanaDiseno.h"
#include "mat/engine/DisenoLosaF.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/ui/LosaF.h"
#include "mat/ui/LosaFDiagramas.h"
#include "platform/drawing/Dibujo.h"
#include "platform/grid/Grid.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/Reportes.h"
#include "reports/engine/SalidasReporte.h"
#include "shell/engine/ProyectoArchivo.h"
#include "support/Soporte.h"

using namespace cimbra;
using namespace cimbra::aspecto;
using cimbra::prueba::Md5Archivo;

namespace {

// CIMBRA_FALLOS_ASPECTO names a file that collects the failures of every screen.
void Anotar(const QList<FalloAspecto>& fallos) {
  const QString archivo = qEnvironmentVariable("CIMBRA_FALLOS_ASPECTO");
  if (archivo.isEmpty()) return;
  QFile f(archivo);
  if (!f.open(QIODevice::Append | QIODevice::Text)) return;
  for (const FalloAspecto& x : fallos) f.write((Linea(x) + QLatin1Char('\n')).toUtf8());
}

QList<FalloAspecto> RevisarRegistrada(const VentanaRevision& v, bool* abierta) {
  QList<FalloAspecto> fallos;
  const QString nombre = v.nombre + QStringLiteral(" @") + NombrePantalla();
  *abierta = VisitarVentana(v, [&](QWidget* w) {
    MostrarEnPantalla(w);
    fallos = RevisarVentana(w, nombre);
  });
  return fallos;
}

}  // namespace

TEST(Aspecto, CadaVentanaRegistrada) {
  AbrirProyectoEjemplo();
  const QList<VentanaRevision> ventanas = VentanasRevision();
  QStringList nombres;
  for (const VentanaRevision& v : ventanas) nombres << v.nombre;
  // One window of every library that registers: a registration that stops being linked shows here.
  for (const char* n : {"MenuPrincipal", "DatosProyecto", "BDDiametros", "frmMsgBox Aceptar", "ZapatasDirectas",
                        "ZapataDatos", "DatosTerzaghi", "RArena", "ImpreReport", "VerReportes Zapatas"})
    EXPECT_TRUE(nombres.contains(QString::fromLatin1(n))) << n;

  QList<FalloAspecto> todos;
  for (const VentanaRevision& v : ventanas) {
    bool abierta = false;
    const QList<FalloAspecto> fallos = RevisarRegistrada(v, &abierta);
    EXPECT_TRUE(abierta) << v.nombre.toStdString() << " did not open";
    todos += fallos;
  }
  Anotar(todos);
  for (const FalloAspecto& f : todos) std::cout << Linea(f).toStdString() << '\n';
  EXPECT_TRUE(todos.isEmpty()) << todos.size() << " look failures on " << NombrePantalla().toStdString()
                               << " (listed above)";
}

// Every view of every footing of the sample project, as the window shows it on this screen: the
// drawing layer's label check, and no label under the view buttons that lie on the drawing. The
// visit opens and browses every design window: the project keeps its bytes.
TEST(Aspecto, EtiquetasDeLosDibujos) {
  AbrirProyectoEjemplo();
  const QByteArray proyecto = Md5Archivo(CaminoProyecto);
  QList<FalloAspecto> fallos;
  int vistas = 0;
  RecorrerVistasDiseno([&](VentanaDiseno* ventana, const QString& vista) {
    ++vistas;
    const QString nombre = vista + QStringLiteral(" @") + NombrePantalla();
    const Superficie& dibujo = ventana->Picture1->Dibujo();
    EXPECT_FALSE(dibujo.Etiquetas().empty()) << nombre.toStdString();
    for (const QString& r : RevisarEtiquetas(dibujo)) fallos.append({nombre, QString(), QStringLiteral("etiqueta"), r});
    // The buttons' panel in the drawing's pixels (the surface shows the drawing one to one).
    QRect botones;
    if (ventana->QzPanel3 && ventana->QzPanel3->isVisible())
      botones = QRect(ventana->Picture1->mapFrom(ventana, ventana->QzPanel3->mapTo(ventana, QPoint(0, 0))),
                      ventana->QzPanel3->size())
                    .intersected(ventana->Picture1->rect());
    for (const EtiquetaColocada& e : dibujo.Etiquetas())
      if (e.caja.intersects(botones))
        fallos.append({nombre, QStringLiteral("\"%1\"").arg(e.texto), QStringLiteral("etiqueta"),
                       QStringLiteral("bajo los botones de vista")});
    // The footing, mat-strip, beam and cantilever-wall drawings use their canvas: fitted, the picture
    // spans at least two thirds of it in its fuller direction (the grid and the white ground aside).
    // The gravity wall's views keep their own scale, 0.55 of the width or 0.7 of the height.
    static const QStringList ajustadas = {QStringLiteral("ZapatasDirectas-"), QStringLiteral("ZapatasLindero-"),
                                          QStringLiteral("FranjaLosa-"),      QStringLiteral("FranjaViga-"),
                                          QStringLiteral("MurosCantilever-")};
    if (std::any_of(ajustadas.begin(), ajustadas.end(), [&](const QString& p) { return vista.startsWith(p); })) {
      const QImage img = ventana->Picture1->Dibujo().Imagen();
      int x1 = img.width(), y1 = img.height(), x2 = -1, y2 = -1;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
          const QRgb c = img.pixel(x, y) & 0xFFFFFF;
          if (c == 0xFFFFFF || c == 0xE2E8EF) continue;  // ground and grid
          x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
        }
      const double parte = std::max((x2 - x1 + 1.0) / img.width(), (y2 - y1 + 1.0) / img.height());
      if (!(parte >= 2.0 / 3.0))
        fallos.append({nombre, QString(), QStringLiteral("dibujo"),
                       QStringLiteral("ocupa %1 de su lienzo").arg(parte, 0, 'f', 2)});
    }
  });
  EXPECT_GT(vistas, 0);
  EXPECT_EQ(Md5Archivo(CaminoProyecto), proyecto) << "opening and browsing rewrote the project";
  Anotar(fallos);
  for (const FalloAspecto& f : fallos) std::cout << Linea(f).toStdString() << '\n';
  EXPECT_TRUE(fallos.isEmpty()) << fallos.size() << " drawing label failures on " << NombrePantalla().toStdString();
}

// Every design window's command bar on this screen: 915 twips high at its own width (the one its
// form gives, the footing window's where it gives none), narrower only where the window is, wider
// only where the captions need it; its commands and the sheet's export 675 twips high, the
// commands 120 twips below the bar's top. Previous/next and the export's gaps at their form's
// sizes, previous/next clear of every command and on the screen. The view buttons and their panel
// at their form's places and sizes, where the form gives them.
TEST(Aspecto, BarraDeComandosDeLasVentanasDeDiseno) {
  AbrirProyectoEjemplo();
  using Lugares = std::vector<std::pair<double, double>>;
  struct Forma {
    const char* clase;
    double ancho = 17925;
    Lugares lugares = {};              // left and width of the nine commands
    std::vector<QRectF> vistas = {};   // twips of each view button in its panel, none: their natural places
    QSizeF panelVistas = QSizeF();     // twips of the view panel
    QSizeF movimiento = QSizeF(645, 525);
    double bajoExcel = 180, sobreExcel = 180;
    double arribaHoja = 120;  // twips of the sheet's top inside its panel
  };
  // The combined footings' three views in a row: "Geometría" at 60, "Diagramas" at 1560 and
  // "Refuerzo" at 3030, 60 down, each 1425 x 525, on a panel 4515 x 645.
  const std::vector<QRectF> vistasCombinadas = {{60, 60, 1425, 525}, {1560, 60, 1425, 525}, {3030, 60, 1425, 525}};
  // The rigid mat's twelve views in a column: 2805 x 555 at left 60, tops 60, 660, 1260, ...
  std::vector<QRectF> vistasLosaR;
  for (int k = 0; k < 12; ++k) vistasLosaR.emplace_back(60, 60 + 600 * k, 2805, 555);
  const Forma formas[] = {
      // The isolated footing's form gives its panel, 5025 x 705; its two buttons fill it, 60 from
      // its edges and 75 apart.
      {"ZapatasDirectas", 17925, {}, {{60, 60, 2415, 585}, {2550, 60, 2415, 585}}, QSizeF(5025, 705)},
      {"CombinadaTrapezoidal", 16635,
       {{30, 1635}, {1650, 1635}, {3270, 1695}, {4950, 1905}, {6840, 1725},
        {8550, 2355}, {10890, 2235}, {13110, 1875}, {14970, 1605}},
       vistasCombinadas, QSizeF(4515, 645), QSizeF(525, 465)},
      {"Combinada2Rectangulos", 17925, {}, vistasCombinadas, QSizeF(4515, 645)},
      {"CombinadaCantilever", 16635},
      {"LosaR", 15765,
       {{30, 1605}, {1620, 1515}, {3120, 1845}, {4950, 1905}, {6840, 1665},
        {8490, 2355}, {10830, 1635}, {12450, 1695}, {14130, 1605}},
       vistasLosaR, QSizeF(2925, 7395), QSizeF(645, 525), 90, 60, 150}};
  const Forma porDefecto{""};
  // Twips from the bar to the window's foot and from the list, drawing and sheet panels down to
  // the bar: 90 and 45 unless listed.
  const struct {
    const char* clase;
    double bajo, sobre;
  } huecos[] = {{"ZapatasDirectas", 30, 15}, {"ZapatasLindero", 30, 15}, {"Cabezales", 30, 15}, {"LosaR", 80, 60},
                {"LosaF", 80, 0}};
  int ventanas = 0, inactivos = 0;
  for (const VentanaRevision& v : VentanasDisenoRevision()) {
    VisitarVentana(v, [&](QWidget* w) {
      auto* ventana = dynamic_cast<VentanaDiseno*>(w);
      if (!ventana) return;
      MostrarEnPantalla(ventana);
      ++ventanas;
      const std::string nombre = v.nombre.toStdString() + " @" + NombrePantalla().toStdString();
      const Forma* forma = &porDefecto;
      for (const Forma& f : formas)
        if (ventana->inherits((QByteArray("cimbra::") + f.clase).constData())) forma = &f;
      const double ancho = forma->ancho;
      const Lugares* lugares = &forma->lugares;
      QWidget* barra = ventana->Panel1;
      const bool movimiento = ventana->BtoMove[0]->isVisible();
      const int reserva = movimiento && !lugares->empty()
                              ? ventana->BtoMove[0]->width() + ventana->BtoMove[1]->width() + 20 : 0;
      const bool enSusLugares = !lugares->empty() && PixelesDeTwips(ancho) + reserva <= ventana->width() - 8;
      const int captions = barra->layout()->sizeHint().width();
      EXPECT_EQ(barra->height(), PixelesDeTwips(915)) << nombre;
      if (enSusLugares) {
        EXPECT_EQ(barra->width(), PixelesDeTwips(ancho) + reserva) << nombre;
      } else {
        EXPECT_EQ(barra->width(), std::min(ventana->width() - 8, std::max(PixelesDeTwips(ancho), captions))) << nombre;
      }
      EXPECT_LE(std::abs(2 * barra->x() + barra->width() - ventana->width()), 1) << nombre << ": centred";
      double bajo = 90, sobre = 45;
      for (const auto& h : huecos)
        if (ventana->inherits((QByteArray("cimbra::") + h.clase).constData())) bajo = h.bajo, sobre = h.sobre;
      EXPECT_EQ(ventana->height() - barra->y() - barra->height(), PixelesDeTwips(bajo)) << nombre << ": below the bar";
      EXPECT_EQ(barra->y() - ventana->Panel2->y() - ventana->Panel2->height(), PixelesDeTwips(sobre))
          << nombre << ": above the bar";
      if (ventana->Container->isVisible()) {
        EXPECT_EQ(barra->y() - ventana->Container->geometry().bottom() - 1, PixelesDeTwips(sobre))
            << nombre << ": drawing above the bar";
        // The mat's drawing stands against its command column and 60 twips from the right edge.
        if (ventana->inherits("cimbra::LosaF")) {
          EXPECT_EQ(ventana->Container->x(), ventana->Panel2->geometry().right() + 1) << nombre;
          EXPECT_EQ(ventana->width() - ventana->Container->geometry().right() - 1, PixelesDeTwips(60)) << nombre;
        }
      }
      for (VyrButton* b : barra->findChildren<VyrButton*>())
        if (b->isVisible() && !b->objectName().startsWith(QLatin1String("BtoMove"))) {
          EXPECT_EQ(b->height(), PixelesDeTwips(675)) << nombre << " " << b->Caption().toStdString();
          EXPECT_EQ(b->y(), PixelesDeTwips(120)) << nombre << " " << b->Caption().toStdString();
          for (VyrButton* m : ventana->BtoMove)
            if (m->isVisible()) { EXPECT_FALSE(m->geometry().intersects(b->geometry())) << nombre << " " << b->Caption().toStdString(); }
        }
      // Previous and next: picture buttons at their form's size, inside the bar and the screen.
      for (VyrButton* m : ventana->BtoMove) {
        if (!m->isVisible()) continue;
        EXPECT_EQ(m->size(), QSize(PixelesDeTwips(forma->movimiento.width()), PixelesDeTwips(forma->movimiento.height())))
            << nombre << " " << m->objectName().toStdString();
        EXPECT_FALSE(m->Picture().isNull()) << nombre;
        EXPECT_FALSE(prueba::TipDe(m).first.trimmed().isEmpty()) << nombre;
        EXPECT_TRUE(barra->rect().contains(m->geometry())) << nombre;
        EXPECT_TRUE(ventana->rect().contains(QRect(m->mapTo(ventana, QPoint(0, 0)), m->size()))) << nombre;
        // A disabled one looks disabled: its arrow greyed, no colour of the enabled arrow left.
        if (!m->isEnabled()) {
          ++inactivos;
          const QImage inactivo = m->grab().toImage();
          m->SetEnabled(true);
          const QImage activo = m->grab().toImage();
          m->SetEnabled(false);
          int color = 0;
          for (int y = 0; y < inactivo.height(); ++y)
            for (int x = 0; x < inactivo.width(); ++x) {
              const QColor c = inactivo.pixelColor(x, y);
              if (c.blue() > c.red() + 40) ++color;
            }
          EXPECT_NE(inactivo, activo) << nombre << " " << m->objectName().toStdString();
          EXPECT_EQ(color, 0) << nombre << " " << m->objectName().toStdString() << ": a disabled arrow is grey";
        }
      }
      if (ventana->QzExcel->isVisible()) {
        EXPECT_EQ(ventana->QzExcel->height(), PixelesDeTwips(675)) << nombre;
        const QRect excel = ventana->QzExcel->geometry();
        EXPECT_EQ(ventana->Panel3->height() - excel.y() - excel.height(), PixelesDeTwips(forma->bajoExcel)) << nombre;
        EXPECT_EQ(excel.y() - ventana->Spread1->geometry().bottom() - 1, PixelesDeTwips(forma->sobreExcel)) << nombre;
        EXPECT_EQ(ventana->Spread1->y(), PixelesDeTwips(forma->arribaHoja)) << nombre;
      }
      // The view buttons at their form's places and sizes in their panel, the panel at its form's
      // size. A caption that needs more room widens its button and pushes the buttons after it
      // along, clear of it; the panel then grows to hold them.
      if (!forma->vistas.empty()) {
        const auto& vistas = ventana->BotonesVista;
        ASSERT_EQ(vistas.size(), forma->vistas.size()) << nombre;
        auto pixeles = [](const QRectF& t) {
          return QRect(PixelesDeTwips(t.x()), PixelesDeTwips(t.y()), PixelesDeTwips(t.width()), PixelesDeTwips(t.height()));
        };
        bool empujados = false;
        for (size_t k = 0; k < vistas.size(); ++k) {
          VyrButton* b = vistas[k];
          const QRect lugar = pixeles(forma->vistas[k]);
          const std::string boton = nombre + " " + b->Caption().toStdString();
          EXPECT_EQ(b->height(), lugar.height()) << boton;
          EXPECT_EQ(b->width(), std::max(lugar.width(), b->minimumSizeHint().width())) << boton;
          if (!empujados) {
            EXPECT_EQ(b->x(), lugar.x()) << boton;
            EXPECT_EQ(b->y(), lugar.y()) << boton;
          } else {
            EXPECT_GE(b->x(), lugar.x()) << boton;
            EXPECT_GE(b->y(), lugar.y()) << boton;
            EXPECT_FALSE(b->geometry().intersects(vistas[k - 1]->geometry())) << boton;
          }
          empujados = empujados || b->width() > lugar.width();
          EXPECT_TRUE(ventana->QzPanel3->rect().contains(b->geometry())) << boton;
        }
        const QSize panel(PixelesDeTwips(forma->panelVistas.width()), PixelesDeTwips(forma->panelVistas.height()));
        if (!empujados && ventana->Container->width() > panel.width()) {
          EXPECT_EQ(ventana->QzPanel3->size(), panel) << nombre;
        }
        // The rigid mat's column of views stands at the foot of the list's panel, centred across it,
        // 15 twips above its bottom edge.
        if (ventana->QzPanel3->parentWidget() == ventana->Panel2) {
          const QRect p = ventana->QzPanel3->geometry();
          EXPECT_EQ(p.x(), (ventana->Panel2->width() - p.width()) / 2) << nombre;
          EXPECT_EQ(p.y(), ventana->Panel2->height() - p.height() - PixelesDeTwips(15)) << nombre;
        }
      }
      // Where the form places the commands and the bar has its width, each stands at its place.
      if (enSusLugares) {
        VyrButton* const orden[] = {ventana->QzButton1, ventana->QzButton5, ventana->QzButton7,
                                    ventana->QzButton4, ventana->QzButton6, ventana->QzButton11,
                                    ventana->Button1,   ventana->QzButton9, ventana->QzButton2};
        for (size_t k = 0; k < std::size(orden); ++k) {
          EXPECT_EQ(orden[k]->x(), reserva + PixelesDeTwips((*lugares)[k].first)) << nombre << " " << orden[k]->Caption().toStdString();
          EXPECT_EQ(orden[k]->width(), PixelesDeTwips((*lugares)[k].second)) << nombre << " " << orden[k]->Caption().toStdString();
        }
      }
    });
  }
  EXPECT_GT(ventanas, 10);
  EXPECT_GT(inactivos, 0) << "the first row leaves previous disabled";
}

// Every picture of the drawing report of every element of the sample project, as the report
// stores it for its pages (the report's own layout and fit, at print resolution): the drawing
// layer's label check, which the screen's views pass at the window's size alone.
TEST(Aspecto, EtiquetasDeLosGraficosDeReporte) {
  AbrirProyectoEjemplo();
  QList<FalloAspecto> fallos;
  int graficos = 0;
  RecorrerElementosDiseno([&](VentanaDiseno* ventana, const VentanaRevision& v, const QString& elemento) {
    for (int vista = 0; vista < static_cast<int>(ventana->BotonesVista.size()); ++vista) {
      const QSize tam = ventana->TamanoGraficoReporte();
      Superficie grafico(tam.width(), tam.height());
      grafico.FijarResolucion(ResolucionGraficosReporte);
      if (!ventana->DibujarGraficoReporte(grafico, vista)) continue;
      ++graficos;
      const QString nombre = QStringLiteral("%1-%2-%3 (reporte)").arg(v.nombre, elemento).arg(vista + 1);
      for (const QString& r : RevisarEtiquetas(grafico)) fallos.append({nombre, QString(), QStringLiteral("etiqueta"), r});
    }
  });
  EXPECT_GT(graficos, 0);
  Anotar(fallos);
  for (const FalloAspecto& f : fallos) std::cout << Linea(f).toStdString() << '\n';
  EXPECT_TRUE(fallos.isEmpty()) << fallos.size() << " report picture label failures";
}

// Every view of every element of the sample project drawn whole, as a workbook, the drawing
// report and a fitted window draw it, on the canvases they use: no label reaches past the
// surface's edge, where the workbook's picture or the window would cut it. The window's own
// variant (the combined footings' workbooks) and the off-screen one (reports, strip workbooks).
TEST(Aspecto, EtiquetasDentroDelDibujoEntero) {
  struct Caso {
    const char* ventana;
    std::vector<QSize> libro;  // its workbook's canvas
  };
  const std::vector<QSize> combinadas = {QSize(450, 500), QSize(420, 500)};
  const Caso casos[] = {
      {"CombinadaRectangular-", combinadas}, {"CombinadaTrapezoidal-", combinadas},
      {"Combinada2Rectangulos-", combinadas}, {"CombinadaCantilever-", combinadas},
      {"FranjaRigida-", {QSize(570, 670)}},  {"FranjaRigida Losa-", {QSize(570, 670)}},
  };
  AbrirProyectoEjemplo();
  QList<FalloAspecto> fallos;
  int dibujos = 0;
  RecorrerVistasDiseno([&](VentanaDiseno* ventana, const QString& vista) {
    const Caso* caso = nullptr;
    for (const Caso& c : casos)
      if (vista.startsWith(QLatin1String(c.ventana))) caso = &c;
    if (!caso) return;
    const double zoom = FactorZoom;
    const float panX = DesplazamientoX, panY = DesplazamientoY;
    FactorZoom = 1.0;
    DesplazamientoX = DesplazamientoY = 0.0f;
    // The window's drawing at the two screen sizes and the drawing report's picture too.
    std::vector<QSize> lienzos = caso->libro;
    for (const QSize t : {QSize(900, 560), QSize(1300, 700), ventana->TamanoGraficoReporte()}) lienzos.push_back(t);
    for (const QSize lienzo : lienzos) {
      for (const bool pantalla : {true, false}) {
        ventana->Picture4.Redimensionar(lienzo.width(), lienzo.height());
        ventana->Picture4.Cls();
        if (pantalla) ventana->EjecutePlotear();
        else if (!ventana->DibujarGraficoReporte(ventana->Picture4, ventana->Vista())) continue;
        ++dibujos;
        const QRect dentro(0, 0, lienzo.width(), lienzo.height());
        for (const EtiquetaColocada& e : ventana->Picture4.Etiquetas())
          if (!e.caja.isEmpty() && !dentro.contains(e.caja))
            fallos.append({QStringLiteral("%1 %2x%3%4").arg(vista).arg(lienzo.width()).arg(lienzo.height())
                               .arg(pantalla ? QString() : QStringLiteral(" (fuera de pantalla)")),
                           QStringLiteral("\"%1\"").arg(e.texto), QStringLiteral("etiqueta"),
                           QStringLiteral("sale del dibujo: caja (%1, %2) %3 x %4")
                               .arg(e.caja.x()).arg(e.caja.y()).arg(e.caja.width()).arg(e.caja.height())});
      }
    }
    ventana->Picture4.Redimensionar(0, 0);
    FactorZoom = zoom;
    DesplazamientoX = panX;
    DesplazamientoY = panY;
  });
  EXPECT_GT(dibujos, 0);
  for (const FalloAspecto& f : fallos) std::cout << Linea(f).toStdString() << '\n';
  EXPECT_TRUE(fallos.isEmpty()) << fallos.size() << " labels past the drawing's edge";
}

// Every design window's workbook of each of its elements, printed: no picture runs over the foot
// of its page, whether the window places its pictures in their cells or in bands under the first.
TEST(Aspecto, LibrosDeDisenoNoCortanImagenesEntrePaginas) {
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  AbrirProyectoEjemplo();
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("libros-diseno"));
  int libros = 0;
  RecorrerElementosDiseno([&](VentanaDiseno* w, const VentanaRevision& v, const QString& elemento) {
    SCOPED_TRACE((v.nombre + QLatin1Char(' ') + elemento).toStdString());
    const QString ruta = carpeta + QStringLiteral("/%1.xlsx").arg(++libros);
    prueba::Guion g;
    prueba::PasosLibro(g);
    FijarSelectorGuardar([ruta](QWidget*, const QString&, const QString&, const QString&) { return ruta; });
    w->QzExcel->PerformClick();
    FijarSelectorGuardar({});
    if (!QFile::exists(ruta)) return;  // an element with nothing to design writes no workbook
    prueba::LectorXlsx x(ruta);
    ASSERT_TRUE(x.valido());
    prueba::RevisarImagenesEnSuPagina(x, 1);
  });
  EXPECT_GT(libros, 10);
}

// A drawing report exported as a workbook: printed, every picture's smallest text reads at 8
// points or more (`puntos`, one for each picture, points at the size it was drawn, and the
// picture's size on the sheet), and no page break, down or across, cuts a picture.
static void RevisarLibroGraficos(const QString& xlsx, const std::vector<double>& puntos) {
  ExportarReporte(AbrirReporte(PlantillaGrafico()), SalidaReporte::Excel, xlsx);
  prueba::LectorXlsx x(xlsx);
  ASSERT_TRUE(x.valido());
  prueba::RevisarImpresionLegible(x, 1, x.FuenteNormal().tamano, puntos);
  const prueba::PaginaLeida p = x.Pagina(1);
  // Across, each picture prints whole on one page: no wider than the page's printable width at
  // the scale the sheet prints at.
  const double anchoPagina = (p.orientacion == QLatin1String("landscape") ? 10.0 : 7.5) * 96;
  const double escala = prueba::EscalaImpresa(x, 1, anchoPagina);
  for (const prueba::ImagenLeida& im : x.Imagenes(1)) {
    for (const int salto : p.saltos)  // a break before row `salto` (0-based salto - 1)
      EXPECT_FALSE(salto - 1 > im.fila1 && salto - 1 <= im.fila2) << "picture cut before row " << salto;
    EXPECT_LE(im.anchoEmu / 9525.0 * escala, anchoPagina + 1)
        << "the picture at row " << im.fila1 + 1 << " prints " << im.anchoEmu / 9525.0 * escala << " pixels wide, at "
        << escala << ", on a page " << anchoPagina << " wide";
  }
}

// The drawing report of every design window, each of its first element: the text measured from
// every view drawn again as the report draws it.
TEST(Aspecto, LibroDeGraficosSeImprimeLegible) {
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  AbrirProyectoEjemplo();
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("libro-graficos"));
  QStringList vistos;
  const uint8_t alcance = OpcionAlcanceGrafico[0];
  OpcionAlcanceGrafico[0] = 0;  // the selected element
  RecorrerElementosDiseno([&](VentanaDiseno* ventana, const VentanaRevision& v, const QString& elemento) {
    if (vistos.contains(v.nombre)) return;
    vistos << v.nombre;
    SCOPED_TRACE((v.nombre + QLatin1Char(' ') + elemento).toStdString());
    ventana->GuardeGraficos();
    std::vector<double> puntos;
    const QSize tam = ventana->TamanoGraficoReporte();
    for (int vista = 0; vista < static_cast<int>(ventana->BotonesVista.size()); ++vista) {
      Superficie s(tam.width(), tam.height());
      s.FijarResolucion(ResolucionGraficosReporte);
      if (ventana->DibujarGraficoReporte(s, vista)) puntos.push_back(s.PuntosTextoMenor());
    }
    RevisarLibroGraficos(carpeta + QStringLiteral("/%1-graficos.xlsx").arg(v.nombre), puntos);
  });
  OpcionAlcanceGrafico[0] = alcance;
  EXPECT_GT(vistos.size(), 10) << vistos.join(QLatin1Char(' ')).toStdString();
}

// The pictures of a drawing report as the PDF and RTF files print them: each picture's size on the
// page in points, its stored size in print pixels, and the room the page leaves it (points).
struct ImagenImpresa {
  QRectF enPagina;    // points from the page's top left (RTF: only the size)
  QSize pixeles;
  QSizeF pagina;      // the page's size; RTF: its text area
  double redondeo = 0;  // the size's uncertainty, a fraction of it: the files write whole numbers
};

// The image list of a PDF as pdfimages reads it, with each page's size from pdfinfo: each
// picture's pixels and the resolution it is printed at, which give its printed size.
static QList<ImagenImpresa> ImagenesPdf(const QString& pdf) {
  QList<ImagenImpresa> imagenes;
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("9999"), pdf});
  info.waitForFinished(60000);
  QMap<int, QSizeF> paginas;
  static const QRegularExpression tamano(QStringLiteral("^Page\\s+(\\d+) size:\\s+([0-9.]+) x ([0-9.]+) pts"));
  for (const QString& l : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n')))
    if (const auto m = tamano.match(l); m.hasMatch()) paginas[m.captured(1).toInt()] = QSizeF(m.captured(2).toDouble(), m.captured(3).toDouble());
  QProcess lista;
  lista.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
  lista.waitForFinished(60000);
  for (const QString& l : QString::fromUtf8(lista.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    const QStringList c = l.simplified().split(QLatin1Char(' '));
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    if (c.size() < 14 || c[2] != QLatin1String("image")) continue;
    ImagenImpresa im;
    im.pixeles = QSize(c[3].toInt(), c[4].toInt());
    im.enPagina = QRectF(0, 0, im.pixeles.width() * 72.0 / c[12].toDouble(), im.pixeles.height() * 72.0 / c[13].toDouble());
    im.pagina = paginas.value(c[0].toInt());
    im.redondeo = 0.5 / std::min(c[12].toDouble(), c[13].toDouble());
    imagenes.append(im);
  }
  return imagenes;
}

// The pictures of an RTF file: \picw and \pich its pixels, \picwgoal and \pichgoal its printed
// size in twips, in the text area the paper and margins leave.
static QList<ImagenImpresa> ImagenesRtf(const QString& rtf) {
  QFile f(rtf);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QString texto = QString::fromLatin1(f.readAll());
  const auto valor = [&](const char* palabra) {
    const auto m = QRegularExpression(QStringLiteral("\\\\%1(\\d+)").arg(QLatin1String(palabra))).match(texto);
    return m.hasMatch() ? m.captured(1).toDouble() / 20 : 0.0;
  };
  const QSizeF area(valor("paperw") - valor("margl") - valor("margr"), valor("paperh") - valor("margt") - valor("margb"));
  QList<ImagenImpresa> imagenes;
  static const QRegularExpression pict(
      QStringLiteral("\\\\picw(\\d+)\\\\pich(\\d+)\\\\picwgoal(\\d+)\\\\pichgoal(\\d+)"));
  for (auto it = pict.globalMatch(texto); it.hasNext();) {
    const auto m = it.next();
    ImagenImpresa im;
    im.pixeles = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    im.enPagina = QRectF(0, 0, m.captured(3).toDouble() / 20, m.captured(4).toDouble() / 20);
    im.pagina = area;
    im.redondeo = 0.5 / m.captured(3).toDouble();
    imagenes.append(im);
  }
  return imagenes;
}

// Each picture k of a drawing report, printed from its file: its smallest text (`puntos[k]`
// points at the size it was drawn, ResolucionGraficosReporte print pixels to a drawing pixel)
// reads at 8 points or more, and the picture lies within its page.
static void RevisarImagenesImpresas(const QString& salida, const QList<ImagenImpresa>& imagenes,
                                    const std::vector<double>& puntos) {
  ASSERT_EQ(static_cast<size_t>(imagenes.size()), puntos.size()) << salida.toStdString();
  for (size_t k = 0; k < puntos.size(); ++k) {
    const ImagenImpresa& im = imagenes[static_cast<int>(k)];
    const double dibujado = im.pixeles.width() / double(ResolucionGraficosReporte) * 72 / 96;  // points drawn
    EXPECT_GE(puntos[k] * im.enPagina.width() / dibujado * (1 + im.redondeo), 8.0 - 1e-9)
        << salida.toStdString() << " picture " << k << ": " << puntos[k] << " points drawn, printed "
        << im.enPagina.width() / dibujado << " of its size";
    EXPECT_LE(im.enPagina.width(), im.pagina.width() + 0.5) << salida.toStdString() << " picture " << k;
    EXPECT_LE(im.enPagina.height(), im.pagina.height() + 0.5) << salida.toStdString() << " picture " << k;
  }
}

// The drawing report of every design window, its first element, exported as PDF and as RTF:
// every picture's smallest text, measured from each view drawn again as the report draws it,
// prints at 8 points or more, and no picture runs past its page.
TEST(Aspecto, ReporteDeGraficosEnPdfYRtfSeImprimeLegible) {
  for (const char* programa : {"pdfimages", "pdfinfo", "pdftotext"})
    if (QStandardPaths::findExecutable(QLatin1String(programa)).isEmpty()) GTEST_SKIP() << programa << " reads the PDF";
  AbrirProyectoEjemplo();
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("reporte-graficos"));
  QStringList vistos;
  const uint8_t alcance = OpcionAlcanceGrafico[0];
  OpcionAlcanceGrafico[0] = 0;  // the selected element
  RecorrerElementosDiseno([&](VentanaDiseno* ventana, const VentanaRevision& v, const QString& elemento) {
    if (vistos.contains(v.nombre)) return;
    vistos << v.nombre;
    SCOPED_TRACE((v.nombre + QLatin1Char(' ') + elemento).toStdString());
    ventana->GuardeGraficos();
    std::vector<double> puntos;
    const QSize tam = ventana->TamanoGraficoReporte();
    for (int vista = 0; vista < static_cast<int>(ventana->BotonesVista.size()); ++vista) {
      Superficie s(tam.width(), tam.height());
      s.FijarResolucion(ResolucionGraficosReporte);
      if (ventana->DibujarGraficoReporte(s, vista)) puntos.push_back(s.PuntosTextoMenor());
    }
    const ReporteArmado reporte = AbrirReporte(PlantillaGrafico());
    const QString pdf = carpeta + QStringLiteral("/%1-graficos.pdf").arg(v.nombre);
    const QString rtf = carpeta + QStringLiteral("/%1-graficos.rtf").arg(v.nombre);
    ExportarReporte(reporte, SalidaReporte::Pdf, pdf);
    ExportarReporte(reporte, SalidaReporte::Rtf, rtf);
    RevisarImagenesImpresas(pdf, ImagenesPdf(pdf), puntos);
    RevisarImagenesImpresas(rtf, ImagenesRtf(rtf), puntos);
    // Each picture on the page of its element's bar: no element runs on to another page.
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    texto.waitForFinished(60000);
    EXPECT_FALSE(QString::fromUtf8(texto.readAllStandardOutput()).contains(QStringLiteral("(continuación)")))
        << pdf.toStdString();
  });
  OpcionAlcanceGrafico[0] = alcance;
  EXPECT_GT(vistos.size(), 10) << vistos.join(QLatin1Char(' ')).toStdString();
}

// The flexible mat's drawing report of every resistant line of the sample's mat, in each of the
// three views: the text measured from the report's own print pictures, which carry it.
TEST(Aspecto, LibroDeGraficosDeLaLosaFlexibleSeImprimeLegible) {
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  AbrirProyectoEjemplo();
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("libro-graficos-losaf"));
  QWidget dueno;
  auto* losa = new LosaF(&dueno);
  ResultadosMuestraLosaF(CaminoProyecto, ModeloLosaF, DatosGeneralesDiseno);  // once, where the data folder has none
  LosaFDiagramas diagramas(losa);
  ASSERT_TRUE(diagramas.mensaje().isEmpty()) << diagramas.mensaje().toStdString();
  const uint8_t alcance = OpcionAlcanceGrafico[0];
  OpcionAlcanceGrafico[0] = 1;  // every line
  for (const VistaDiagramaLosaF vista :
       {VistaDiagramaLosaF::CortesMomentos, VistaDiagramaLosaF::Diseno, VistaDiagramaLosaF::Deformada}) {
    SCOPED_TRACE(static_cast<int>(vista));
    diagramas.ElegirVista(vista);
    ASSERT_TRUE(diagramas.GuardeGraficos().isEmpty());
    std::vector<double> puntos;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("graficos-losaf"));
      db.setDatabaseName(ArchivoBaseReporte());
      ASSERT_TRUE(db.open());
      QSqlQuery q(QStringLiteral("SELECT Impresion FROM Grafico ORDER BY Numero"), db);
      while (q.next()) puntos.push_back(PuntosTextoDeImagen(QImage::fromData(q.value(0).toByteArray())));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("graficos-losaf"));
    ASSERT_FALSE(puntos.empty());
    for (const double p : puntos) EXPECT_GT(p, 0) << "a picture that does not carry its text's size";
    RevisarLibroGraficos(carpeta + QStringLiteral("/LosaFDiagramas-%1.xlsx").arg(static_cast<int>(vista)), puntos);
  }
  OpcionAlcanceGrafico[0] = alcance;
}

// The resistant-line diagram window made as small as it allows, and at its restored size on a
// 1280 x 800 screen, on every line of the sample's mat in each view: the minimum fits that
// restored size, the two panels on the drawing and its toolbar stay whole, every button is the
// widget on top at its centre, every caption readable, the line's drawing below the toolbar.
TEST(Aspecto, DiagramasDeLaLosaEnSuTamanoMinimo) {
  AbrirProyectoEjemplo();
  QWidget dueno;
  auto* losa = new LosaF(&dueno);
  ResultadosMuestraLosaF(CaminoProyecto, ModeloLosaF, DatosGeneralesDiseno);
  LosaFDiagramas diagramas(losa);
  ASSERT_TRUE(diagramas.mensaje().isEmpty()) << diagramas.mensaje().toStdString();
  diagramas.showNormal();
  Esperar(50);
  const int lineas = ModeloLosaF.NEjesX + ModeloLosaF.NEjesY;
  ASSERT_GT(lineas, 1);
  for (const VistaDiagramaLosaF vista :
       {VistaDiagramaLosaF::Diseno, VistaDiagramaLosaF::CortesMomentos, VistaDiagramaLosaF::Deformada})
  for (int l = 1; l <= lineas; ++l) {
    SCOPED_TRACE(static_cast<int>(vista));
    diagramas.ElegirVista(vista);
    diagramas.ElegirLinea(l);
    for (const QSize tamano : {QSize(1, 1), QSize(1152, 720)}) {
      SCOPED_TRACE(tamano.width());
      diagramas.resize(tamano);
      Esperar(20);
      ASSERT_GT(diagramas.width(), 1);
      EXPECT_LE(diagramas.width(), 1152);
      EXPECT_LE(diagramas.height(), 720);
      const QString nombre = QStringLiteral("LosaFDiagramas-%1-%2").arg(tamano.width()).arg(l);
      if (const QByteArray destino = qgetenv("CIMBRA_CAPTURA_MINIMA"); !destino.isEmpty())
        diagramas.grab().save(QString::fromLocal8Bit(destino) +
                              QStringLiteral("-%1-%2-%3.png").arg(tamano.width()).arg(static_cast<int>(vista)).arg(l));
      for (const FalloAspecto& f : RevisarVentana(&diagramas, nombre)) ADD_FAILURE() << Linea(f).toStdString();
      // The look check lets a panel cover a smaller sibling whole: the panels' own places.
      QWidget* dibujo = diagramas.Picture1();
      EXPECT_TRUE(diagramas.rect().contains(dibujo->geometry())) << l;
      for (const QWidget* w : {static_cast<QWidget*>(diagramas.Panel3), static_cast<QWidget*>(diagramas.QzPanel3),
                               static_cast<QWidget*>(diagramas.Menu1)})
        EXPECT_TRUE(dibujo->rect().contains(w->geometry())) << l << " " << w->objectName().toStdString();
      // Where the panels cannot stand side by side the view panel lies over the line's name: every
      // button and the case list are on top where a click lands.
      QList<QWidget*> botones = {diagramas.QzButton3, diagramas.QzButton1, diagramas.QzButton2, diagramas.Combo1};
      for (QWidget* b : diagramas.Menu1->findChildren<QWidget*>())
        if (b->inherits("QToolButton")) botones.push_back(b);
      for (QWidget* b : botones) {
        if (!b->isVisible()) continue;
        const QPoint centro = b->mapTo(&diagramas, b->rect().center());
        QWidget* arriba = diagramas.childAt(centro);
        EXPECT_TRUE(diagramas.rect().contains(centro) && (arriba == b || b->isAncestorOf(arriba)))
            << l << " " << b->objectName().toStdString() << " under "
            << (arriba ? arriba->objectName().toStdString() : std::string("nothing"));
      }
      // The line's drawing (its axis bubbles, its slab's height) starts below the toolbar.
      Superficie s(dibujo->width(), dibujo->height());
      diagramas.Dibujar(s);
      for (const EtiquetaColocada& e : s.Etiquetas())
        EXPECT_GT(e.caja.top(), diagramas.Menu1->geometry().bottom()) << l << " " << e.texto.toStdString();
    }
  }
}

// The other screen sizes, each in a child process whose offscreen screen has that size.
TEST(Aspecto, OtrasPantallas) {
  if (!qEnvironmentVariableIsEmpty("CIMBRA_PANTALLA")) GTEST_SKIP() << "child process of one screen";
  for (size_t i = 1; i < std::size(Pantallas); ++i) {
    const QString pantalla = QStringLiteral("%1x%2").arg(Pantallas[i].ancho).arg(Pantallas[i].alto);
    QProcess hijo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CIMBRA_PANTALLA"), pantalla);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    hijo.setProcessEnvironment(env);
    hijo.setProcessChannelMode(QProcess::MergedChannels);
    hijo.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=Aspecto.CadaVentanaRegistrada:Aspecto.EtiquetasDeLosDibujos:"
                                              "Aspecto.BarraDeComandosDeLasVentanasDeDiseno"), QStringLiteral("--gtest_brief=1")});
    // A slow two-core machine needs minutes for every window at the larger screen.
    ASSERT_TRUE(hijo.waitForFinished(450000)) << pantalla.toStdString();
    std::cout << hijo.readAll().toStdString();
    EXPECT_EQ(hijo.exitStatus(), QProcess::NormalExit) << pantalla.toStdString();
    EXPECT_EQ(hijo.exitCode(), 0) << "look failures on " << pantalla.toStdString() << " (listed above)";
  }
}

// Each planted fault fails the check exactly once, under its rule; the same window without the
// fault passes.
TEST(Aspecto, FallaEnDefectosSembrados) {
  struct Caso {
    const char* que;
    const char* regla;
    std::function<void(QDialog&, bool defecto)> armar;
  };
  const Caso casos[] = {
      {"black text box", "contraste",
       [](QDialog& d, bool defecto) {
         auto* caja = new VyrText(&d);
         caja->setObjectName(QStringLiteral("Text1"));
         caja->SetText(QStringLiteral("Ejemplo Demostrativo"));
         if (defecto) {
           caja->FijarPropiedad(QStringLiteral("BackColor"), 0u);
           caja->FijarPropiedad(QStringLiteral("ForeColor"), 0u);
         } else {
           caja->FijarPropiedad(QStringLiteral("BackColor"), 0xFFFFFFu);
           caja->FijarPropiedad(QStringLiteral("ForeColor"), 0u);
         }
         caja->setGeometry(10, 10, 220, caja->sizeHint().height());
       }},
      {"clipped caption", "texto",
       [](QDialog& d, bool defecto) {
         auto* etiqueta = new QLabel(QStringLiteral("Exportar Gráficos"), &d);
         etiqueta->setObjectName(QStringLiteral("Label1"));
         etiqueta->setGeometry(10, 10, defecto ? 40 : etiqueta->sizeHint().width(), etiqueta->sizeHint().height());
       }},
      {"Qt group box for the frame control", "control",
       [](QDialog& d, bool defecto) {
         QWidget* marco = defecto ? static_cast<QWidget*>(new QGroupBox(QStringLiteral("Datos"), &d))
                                  : new VyrFrame(QStringLiteral("Datos"), &d);
         marco->setObjectName(QStringLiteral("QzFrame1"));
         marco->setGeometry(10, 10, 200, 80);
       }},
      {"Qt list for the program's combo box", "control",
       [](QDialog& d, bool defecto) {
         d.setObjectName(QStringLiteral("OpcionImpreExcel2"));
         QWidget* lista = defecto ? static_cast<QWidget*>(new QComboBox(&d)) : new VyrCombo(&d);
         lista->setObjectName(QStringLiteral("Combo2"));
         lista->setGeometry(10, 10, 200, lista->sizeHint().height());
       }},
      {"fixed dialog larger than the screen", "pantalla",
       [](QDialog& d, bool defecto) {
         const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
         d.setFixedSize(defecto ? area.width() + 40 : 300, 120);
       }},
      {"button between the natural and its recorded design height", "alto-boton",
       [](QDialog& d, bool defecto) {
         auto* b = new QPushButton(QStringLiteral("Retorno"), &d);
         b->setObjectName(QStringLiteral("QzButton8"));
         AltoBotonTwips(b, 675);
         b->setMinimumHeight(0);
         b->setMaximumHeight(QWIDGETSIZE_MAX);
         b->setGeometry(10, 10, 107, defecto ? 40 : 45);
       }},
      {"button at a command height its form does not give it", "alto-boton",
       [](QDialog& d, bool defecto) {
         auto* b = new QPushButton(QStringLiteral("Retorno"), &d);
         b->setObjectName(QStringLiteral("QzButton8"));
         if (!defecto) AltoBotonTwips(b, 675);
         b->setGeometry(10, 10, 107, 45);
       }},
      {"box of another height than the window's others", "alto-caja",
       [](QDialog& d, bool defecto) {
         for (int k = 0; k < 2; ++k) {
           auto* caja = new VyrText(&d);
           caja->setObjectName(QStringLiteral("Text%1").arg(k + 1));
           caja->setGeometry(10, 10 + 40 * k, 220, 25);
         }
         auto* titulo = new VyrText(&d);
         titulo->setObjectName(QStringLiteral("Text3"));
         // Of a form's height, recorded: kept; the same height unrecorded is the fault.
         if (!defecto) AltoDisenoTwips(titulo, 345);
         titulo->setGeometry(10, 90, 220, 23);
       }},
      {"overlapping siblings", "solape",
       [](QDialog& d, bool defecto) {
         auto* a = new QPushButton(QStringLiteral("Aceptar"), &d);
         auto* b = new QPushButton(QStringLiteral("Cancelar"), &d);
         a->setObjectName(QStringLiteral("Command1"));
         b->setObjectName(QStringLiteral("Command2"));
         a->setGeometry(10, 10, 100, a->sizeHint().height());
         b->setGeometry(defecto ? 60 : 120, 10, 100, b->sizeHint().height());
       }},
  };
  for (const Caso& c : casos)
    for (bool defecto : {false, true}) {
      QDialog d;
      d.resize(300, 120);
      c.armar(d, defecto);
      d.show();
      Esperar(20);
      const QList<FalloAspecto> fallos = RevisarVentana(&d, QString::fromLatin1(c.que));
      QStringList lineas;
      for (const FalloAspecto& f : fallos) lineas << Linea(f);
      if (!defecto) {
        EXPECT_TRUE(fallos.isEmpty()) << c.que << " without the fault: " << lineas.join(QLatin1Char('\n')).toStdString();
      } else {
        ASSERT_EQ(fallos.size(), 1) << c.que << ": " << lineas.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(fallos[0].regla, QString::fromLatin1(c.regla)) << c.que;
      }
    }
}

TEST(Aspecto, ContrasteWcag) {
  EXPECT_NEAR(Contraste(0x000000, 0xFFFFFF), 21.0, 1e-9);
  EXPECT_NEAR(Contraste(0x777777, 0xFFFFFF), 4.48, 0.01);
  EXPECT_NEAR(Contraste(0x123456, 0x123456), 1.0, 1e-9);
}

namespace {

// How a hostile copy of the sample project is made.
enum class Hostil {
  Celdas,   // one bad cell a row: null, a text, NaN, ±1e308, an infinity
  CeldasElementos,  // the same in the elements' tables only, the general data sound
  Nombres,  // the first row of every list table repeated: a name twice
  Hijas,    // the first row of every table of an element's numbered rows repeated
};

// A copy of the sample project made hostile as `modo` says (the project's own row untouched).
// `duenos` gets the names whose numbered rows repeat.
QString EjemploHostil(const QString& carpeta, Hostil modo, QSet<QString>* duenos) {
  const QString copia = carpeta + QStringLiteral("/Hostil.kib");
  QFile::remove(copia);
  EXPECT_TRUE(QFile::copy(CaminoProyecto, copia));
  QFile::setPermissions(copia, QFile::permissions(copia) | QFileDevice::WriteOwner);
  const QString conexion = QStringLiteral("hostil-%1").arg(static_cast<int>(modo));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion);
    db.setDatabaseName(copia);
    EXPECT_TRUE(db.open());
    QSqlQuery q(db);
    QStringList tablas;
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'Proyecto'"));
    while (q.next()) tablas << q.value(0).toString();
    const QStringList valores = {QStringLiteral("NULL"), QStringLiteral("'abc'"), QStringLiteral("'nan'"),
                                 QStringLiteral("1e308"), QStringLiteral("-1e308"), QStringLiteral("'-inf'")};
    for (const QString& t : tablas) {
      QStringList numericas, columnas;
      q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(t));
      while (q.next()) {
        const QString columna = q.value(1).toString(), tipo = q.value(2).toString().toUpper();
        columnas << columna;
        const bool numero = tipo.contains(QLatin1String("INT")) || tipo.contains(QLatin1String("DOUBLE")) ||
                            tipo.contains(QLatin1String("REAL")) || tipo.contains(QLatin1String("FLOAT"));
        if (numero && columna != QLatin1String("Numero") && columna != QLatin1String("Area")) numericas << columna;
      }
      const bool clave = columnas.contains(QLatin1String("Nombre"));
      // An element's numbered rows (spans, axes, vertices, a mat's beam types) against its list row.
      const bool hija = clave && (columnas.contains(QLatin1String("Numero")) ||
                                  (columnas.contains(QLatin1String("Tipo")) && !columnas.contains(QLatin1String("Titulo"))));
      if (modo == Hostil::Nombres || modo == Hostil::Hijas) {
        if (clave && hija == (modo == Hostil::Hijas)) {
          const QString primera = QStringLiteral("rowid = (SELECT MIN(rowid) FROM \"%1\")").arg(t);
          q.exec(QStringLiteral("SELECT Nombre FROM \"%1\" WHERE %2").arg(t, primera));
          if (q.next() && duenos) *duenos << q.value(0).toString().trimmed();
          q.exec(QStringLiteral("INSERT INTO \"%1\" SELECT * FROM \"%1\" WHERE %2").arg(t, primera));
        }
        continue;
      }
      if (numericas.isEmpty() || (modo == Hostil::CeldasElementos && !clave)) continue;
      QList<qlonglong> filas;
      q.exec(QStringLiteral("SELECT rowid FROM \"%1\"").arg(t));
      while (q.next()) filas << q.value(0).toLongLong();
      for (int i = 0; i < filas.size(); ++i)
        q.exec(QStringLiteral("UPDATE \"%1\" SET \"%2\" = %3 WHERE rowid = %4")
                   .arg(t, numericas[i % numericas.size()], valores[i % valores.size()])
                   .arg(filas[i]));
    }
  }
  QSqlDatabase::removeDatabase(conexion);
  return copia;
}

// The names the last result report printed as refused (its working database's Rechazados).
QSet<QString> NombresRechazados() {
  QSet<QString> nombres;
  const QString conexion = QStringLiteral("rechazados-hostil");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion);
    db.setDatabaseName(ArchivoBaseReporte());
    if (db.open()) {
      QSqlQuery q(db);
      if (q.exec(QStringLiteral("SELECT Nombre FROM Rechazados")))
        while (q.next()) nombres << q.value(0).toString().trimmed();
    }
  }
  QSqlDatabase::removeDatabase(conexion);
  return nombres;
}

bool EsRechazoDeLectura(const QString& texto) {
  return texto.contains(QStringLiteral("un valor que no es válido")) || texto.contains(QLatin1String("filas repetidas"));
}

}  // namespace

// Every design window on a project whose cells hold no values (null, texts, NaN, ±1e308,
// infinities) or whose rows repeat: opening, browsing every element and filling the result
// report never change a byte of the project from refused data, and every refusal is said:
// each element (every one holds a bad cell) when it is chosen, a repeated name when the window
// opens, repeated numbered rows when their element is chosen. An element whose rows were refused
// is refused, not designed with what the read left, and the result report prints every element
// refused on screen as refused.
TEST(Aspecto, ProyectoHostilNoSeReescribe) {
  AbrirProyectoEjemplo();
  const QString ejemplo = CaminoProyecto;
  const QString carpeta = prueba::CarpetaNueva(QStringLiteral("ejemplo-hostil"));
  for (Hostil modo : {Hostil::Celdas, Hostil::CeldasElementos, Hostil::Nombres, Hostil::Hijas}) {
    SCOPED_TRACE(modo == Hostil::Celdas            ? "hostile cells"
                 : modo == Hostil::CeldasElementos ? "hostile cells of the elements"
                 : modo == Hostil::Nombres         ? "repeated names"
                                                   : "repeated rows");
    FijarProyecto(ejemplo);
    QSet<QString> duenos;
    const QString copia = EjemploHostil(carpeta, modo, &duenos);
    FijarProyecto(copia);
    for (const VentanaRevision& v : VentanasDisenoRevision()) {
      const QByteArray antes = Md5Archivo(copia);
      bool guardaAlReportar = false;  // the report stores the element shown, as designed
      prueba::Guion g;
      VisitarVentana(v, [&](QWidget* w) {
        auto* ventana = dynamic_cast<VentanaDiseno*>(w);
        if (!ventana) return;
        MostrarEnPantalla(ventana);
        QStringList nombres;
        QSet<QString> rechazados;
        bool repetido = false;
        for (int fila = 1; fila <= ventana->Spread3->filas(); ++fila) {
          const QString nombre = ventana->Spread3->texto(1, fila).trimmed();
          const std::string donde = v.nombre.toStdString() + ": " + nombre.toStdString();
          repetido = repetido || nombres.contains(nombre, Qt::CaseInsensitive);
          nombres << nombre;
          const qsizetype dichos = g.mensajes.size();
          ventana->ColoqueElemento(fila);
          if (modo == Hostil::Celdas) {
            EXPECT_GT(g.mensajes.size(), dichos) << donde << " was refused without a word";
          }
          const QString rechazo = ventana->RechazoElemento();
          if (!rechazo.isEmpty()) rechazados << nombre;
          EXPECT_TRUE(!rechazo.isEmpty() || std::none_of(g.mensajes.cbegin() + dichos, g.mensajes.cend(),
                                                          [](const prueba::MensajeMostrado& m) {
                                                            return EsRechazoDeLectura(m.texto);
                                                          }))
              << donde << " was designed from rows its read refused";
          if (modo == Hostil::Hijas && duenos.contains(nombre)) {
            EXPECT_TRUE(rechazo.contains(QLatin1String("filas repetidas"))) << donde << " has repeated rows: " << rechazo.toStdString();
          }
        }
        if (repetido) {
          EXPECT_TRUE(std::any_of(g.mensajes.cbegin(), g.mensajes.cend(), [](const prueba::MensajeMostrado& m) {
            return m.texto.contains(QLatin1String("filas repetidas"));
          })) << v.nombre.toStdString() << " lists a repeated name and never says so";
        }
        EXPECT_EQ(Md5Archivo(copia), antes) << v.nombre.toStdString() << " wrote the project while browsing";
        guardaAlReportar = ventana->RechazoElemento().isEmpty();
        QFile::remove(ArchivoBaseReporte());
        const qsizetype ventanasAntes = g.ventanas.size();
        ventana->ReporteResultados();
        // Windows without a result report (the beams, the mat strips) offer none.
        if (!g.ventanas.mid(ventanasAntes).contains(QStringLiteral("ImpreReport"))) return;
        const QSet<QString> reportados = NombresRechazados();
        for (const QString& nombre : rechazados)
          EXPECT_TRUE(reportados.contains(nombre)) << v.nombre.toStdString() << ": " << nombre.toStdString()
                                                   << " is refused on screen and reported as designed";
      });
      // Only an element designed is stored by a report (the combined footings'); a refused one never.
      if (!guardaAlReportar) {
        EXPECT_EQ(Md5Archivo(copia), antes) << v.nombre.toStdString() << " wrote the project";
      }
    }
  }
  FijarProyecto(ejemplo);
}

// Every dialog that names a new element: its labels right-aligned against their boxes, and its
// two buttons inside the frame where the kind holds everything in it (all but the footing's).
TEST(Aspecto, DialogosDeElementoNuevo) {
  AbrirProyectoEjemplo();
  const struct {
    const char* nombre;
    bool botonesEnMarco;
  } casos[] = {{"CombinadaNueva", true},  {"CabezalNueva", true},  {"LosaRNueva", true},
               {"FranjaLosaNueva", true}, {"FranjaVigaNueva", true}, {"NuevoGrid", true},
               {"MuroNuevo", true},       {"MuroNuevo Gravedad", true}, {"ZapataNueva", false}};
  const QList<VentanaRevision> ventanas = VentanasRevision();
  for (const auto& c : casos) {
    const auto v = std::find_if(ventanas.begin(), ventanas.end(),
                                [&](const VentanaRevision& r) { return r.nombre == QLatin1String(c.nombre); });
    ASSERT_NE(v, ventanas.end()) << c.nombre;
    const bool abierta = VisitarVentana(*v, [&](QWidget* d) {
      MostrarEnPantalla(d);
      const auto* marco = d->findChild<VyrFrame*>(QStringLiteral("QzFrame1"));
      ASSERT_NE(marco, nullptr) << c.nombre;
      for (const auto& [rotulo, caja] : {std::pair{"Label1", "Text1"}, std::pair{"Label2", "Text2"}}) {
        const auto* l = marco->findChild<QLabel*>(QLatin1String(rotulo));
        const auto* t = marco->findChild<VyrText*>(QLatin1String(caja));
        ASSERT_TRUE(l && t) << c.nombre << " " << rotulo;
        EXPECT_TRUE(l->alignment() & Qt::AlignRight) << c.nombre << " " << rotulo;
        EXPECT_LE(l->geometry().right(), t->x()) << c.nombre << " " << rotulo;
        EXPECT_GE(l->geometry().right(), t->x() - 12) << c.nombre << " " << rotulo << ": beside its box";
      }
      for (const char* boton : {"Button1", "Button2"}) {
        const auto* b = d->findChild<VyrButton*>(QLatin1String(boton));
        ASSERT_NE(b, nullptr) << c.nombre << " " << boton;
        EXPECT_EQ(marco->isAncestorOf(b), c.botonesEnMarco) << c.nombre << " " << boton;
        if (c.botonesEnMarco && marco->isAncestorOf(b)) {
          EXPECT_TRUE(marco->rect().contains(QRect(b->mapTo(marco, QPoint(0, 0)), b->size()))) << c.nombre << " " << boton;
        }
      }
    });
    EXPECT_TRUE(abierta) << c.nombre;
  }
}
