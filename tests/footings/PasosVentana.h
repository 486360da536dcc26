#pragma once
// Steps the design-window tests share: the window opened, a click on a control, the names of the
// window's list, an element's rows in one table, the messages answered, every view of the current
// element, renaming and deleting the element of a list row through the window's commands, and the
// workbook and drawing report of the windows that export their result sheet with three views.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "Guion.h"
#include "PasosExportacion.h"
#include "controls/progressbar/VyrProgressBar.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "diseno/engine/BaseReporte.h"
#include "diseno/ui/SuperficieVentana.h"
#include "diseno/ui/VentanaDiseno.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LibroExcel.h"
#include "platform/workbook/LectorXlsx.h"
#include "reports/engine/DibujoExportacion.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/FuenteDatos.h"
#include "shell/ui/Renombrar.h"

namespace cimbra::prueba {

// A design window shown and settled, as the user first sees it.
template <class Ventana>
struct Abierta : Ventana {
  Abierta() {
    this->show();
    QApplication::processEvents();
  }
};

// The window, which opens maximized, brought down to `tamano` pixels.
inline void DejarEn(QWidget& w, QSize tamano) {
  w.setWindowState(Qt::WindowNoState);
  w.resize(tamano);
  QApplication::processEvents();
}

inline void Pulsar(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); }

inline QStringList NombresLista(VentanaDiseno& w) {
  QStringList nombres;
  for (int i = 1; i <= w.Spread3->filas(); ++i) nombres << w.Spread3->texto(1, i);
  return nombres;
}

// Rows of `tabla` that belong to element `nombre` (-1 when the table cannot be read).
inline int FilasElemento(const QString& tabla, const QString& nombre) {
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, QStringLiteral("SELECT * FROM %1 WHERE Nombre = ?").arg(tabla), {nombre});
  return rs.abierto() ? rs.cantidad() : -1;
}

// The texts of the messages the script answered, in order.
inline QStringList TextosMensajes(const Guion& g) {
  QStringList textos;
  for (const MensajeMostrado& m : g.mensajes) textos << m.texto;
  return textos;
}

// Each view button in turn: the view it selects is drawn with labels, none over another.
inline void RevisarVistas(VentanaDiseno& w) {
  for (size_t vista = 0; vista < w.BotonesVista.size(); ++vista) {
    Pulsar(w.BotonesVista[vista]);
    QApplication::processEvents();
    EXPECT_EQ(w.Vista(), static_cast<int>(vista));
    Superficie& s = w.Picture1->Dibujo();
    EXPECT_FALSE(s.Etiquetas().empty()) << "view " << vista;
    EXPECT_TRUE(RevisarEtiquetas(s).isEmpty())
        << "view " << vista << ":\n" << RevisarEtiquetas(s).join('\n').toStdString();
  }
}

// The windows built on the foundation-beam window: the pop-up menu's edit entry keeps the footing
// windows' wording and opens nothing, zooming out stops at 0.3 (the seventh step from 1 keeps its
// 0.30000000000000016) and a view button keeps the zoom and the pan.
inline void RevisarZoomYMenuComoVigas(VentanaDiseno& w) {
  QAction* editar = w.findChild<QAction*>(QStringLiteral("ID_Editar"));
  ASSERT_NE(editar, nullptr);
  EXPECT_EQ(editar->text(), "Editar la Zapata Seleccionada...");
  EXPECT_EQ(editar->toolTip(), " Editar la Zapata Seleccionada ");
  {
    ASSERT_GT(w.Spread3->filas(), 0) << "an element the entry could edit";
    Guion g;
    editar->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(g.ventanas.isEmpty()) << g.ventanas.join(',').toStdString();
  }
  FactorZoom = 1.0;
  for (int paso = 1; paso <= 9; ++paso) {
    w.findChild<QAction*>("ID_ZoomOut")->trigger();
    EXPECT_NEAR(FactorZoom, std::max(0.3, 1.0 - 0.1 * paso), 1e-9) << "step " << paso;
  }
  EXPECT_EQ(FactorZoom, 0.3);
  FactorZoom = 1.5;
  DesplazamientoX = 12.0f;
  Pulsar(w.BotonesVista[1]);
  EXPECT_EQ(w.Vista(), 1);
  EXPECT_DOUBLE_EQ(FactorZoom, 1.5);
  EXPECT_FLOAT_EQ(DesplazamientoX, 12.0f);
  w.findChild<QAction*>("ID_ZoomExtents")->trigger();
}

// Esc on the drawing of a window that keeps Esc for it: the whole view comes back and the window
// stays open, and Esc on the list leaves it open too.
inline void RevisarEscEnElDibujo(VentanaDiseno& w) {
  w.Picture1->setFocus();
  w.EjecuteZoomIn();
  ASSERT_NE(FactorZoom, 1.0);
  QTest::keyClick(w.Picture1, Qt::Key_Escape);
  EXPECT_DOUBLE_EQ(FactorZoom, 1.0);
  EXPECT_TRUE(w.isVisible());
  QTest::keyClick(w.Spread3, Qt::Key_Escape);
  EXPECT_TRUE(w.isVisible()) << "Esc elsewhere leaves the window open";
}

// The delete question of the only element of the list, stored without a title, answered "No":
// its text (the title's line kept empty), its focus on "No", and the element kept. The question
// comes back for the window's own checks.
inline MensajeMostrado PreguntaEliminarRespondidaNo(VentanaDiseno& w, const QString& texto) {
  Guion g;
  g.Responder({0});
  Pulsar(w.QzButton6);
  EXPECT_EQ(g.mensajes.size(), 1);
  if (g.mensajes.isEmpty()) return {};
  EXPECT_EQ(g.mensajes[0].texto, texto);
  EXPECT_EQ(g.mensajes[0].predeterminado, "No");
  EXPECT_EQ(NombresLista(w).size(), 1) << "No deletes nothing";
  return g.mensajes[0];
}

// The rename command on list row `fila`: the new name typed and accepted, the question answered "Sí".
inline void RenombrarFila(Guion& g, VentanaDiseno& w, int fila, const QString& nuevo) {
  g.Paso("Renombrar", [nuevo](QWidget* d) {
    auto* r = static_cast<Renombrar*>(d);
    Teclear(r->Text1(), nuevo, false);
    Pulsar(r->Aceptar());
  });
  g.Responder({1});
  w.ColoqueElemento(fila);
  Pulsar(w.QzButton4);
}

// The drawing export through the window's image button and through the toolbar's tool: each
// draws off screen at its own size, hands the picture to the export window (window index
// `ventana`), which saves it at that size into `carpeta`, and takes it back when it closes.
inline void RevisarExportacionesDibujo(VentanaDiseno& w, int ventana, const QString& carpeta, QSize boton,
                                       QSize herramienta) {
  const struct {
    const char* como;
    std::function<void()> exportar;
    QSize tamano;
  } casos[] = {
      {"button", [&] { Pulsar(w.Button1); }, boton},
      {"tool", [&] { w.HerramientaPulsada(QStringLiteral("ID_ExportarG")); }, herramienta},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.como);
    GuardarExportacionesEn(carpeta, QString::fromLatin1(caso.como));
    Guion g;
    QImage entregada;
    PasoExportarPantalla(g, [&] {
      entregada = DibujoExportacion(ventana);
      EXPECT_EQ(ModoExportacion, -1) << "drawn off screen";
    });
    caso.exportar();
    ASSERT_TRUE(g.PasosCumplidos());
    EXPECT_EQ(entregada.size(), caso.tamano);
    EXPECT_EQ(QImage(carpeta + "/" + caso.como + ".bmp").size(), caso.tamano) << "the saved picture";
    EXPECT_EQ(ModoExportacion, 0);
    EXPECT_TRUE(DibujoExportacion(ventana).isNull()) << "the picture is taken back";
  }
}

// The delete command on list row `fila`, its question answered "Sí".
inline void EliminarFila(Guion& g, VentanaDiseno& w, int fila) {
  g.Responder({1});
  w.ColoqueElemento(fila);
  Pulsar(w.QzButton6);
}

// The pictures of a workbook whose window keeps them at their cells (`celdas`, "D7", as its form
// gives them, in order): each in its cell's row, at its cell's column or right of it, the pictures
// of one form column in one sheet column, each shown at its drawing scale and ending before the
// next picture column begins.
inline void RevisarImagenesEnSusCeldas(const LectorXlsx& x, int hoja, const QStringList& celdas) {
  const QStringList anclas = x.AnclasImagenes(hoja);
  const QList<ImagenLeida> imagenes = x.Imagenes(hoja);
  ASSERT_EQ(anclas.size(), celdas.size()) << anclas.join(' ').toStdString();
  const auto columna = [](const QString& celda) { return celda.at(0).unicode() - 'A'; };  // 0-based, A to Z
  const auto fila = [](const QString& celda) { return celda.mid(1).toInt(); };
  QMap<int, int> colocada;  // form column -> sheet column
  for (int k = 0; k < celdas.size(); ++k) {
    const std::string que = (celdas[k] + QStringLiteral(" at ") + anclas[k]).toStdString();
    EXPECT_EQ(fila(anclas[k]), fila(celdas[k])) << que;
    EXPECT_GE(columna(anclas[k]), columna(celdas[k])) << que;
    EXPECT_EQ(colocada.value(columna(celdas[k]), columna(anclas[k])), columna(anclas[k])) << que;
    colocada[columna(celdas[k])] = columna(anclas[k]);
    const QImage guardada = QImage::fromData(x.Parte(QStringLiteral("xl/media/image%1.png").arg(k + 1)));
    ASSERT_FALSE(guardada.isNull()) << que;
    EXPECT_NEAR(imagenes[k].anchoEmu / 9525.0, guardada.width() / double(ResolucionGraficosReporte), 1.0) << que;
  }
  for (int k = 0; k < celdas.size(); ++k)
    for (const int siguiente : colocada) {
      if (siguiente > imagenes[k].columna1) {
        EXPECT_LT(imagenes[k].columna2, siguiente) << celdas[k].toStdString();
      }
    }
}

// What a window's one-sheet workbook of its result sheet and three views holds of its own.
struct LibroTresVistas {
  QString hoja;           // the sheet's name
  QString titulo;         // cell B4
  double anchoDatos;      // column B, characters
  double alturaPorDefecto;
  QStringList anclas;     // the pictures' top left cells as the form gives them
  std::map<int, double> anchosImagenes{};  // widened columns beside the pictures, characters
};

// The workbook through the window's button and its options into `archivo`: the sheet, its titles,
// the three views at their cells, each clear of the next picture's column, the 9-point text
// printed at 8 points or more (one page wide, on a Letter page on its side with 10 inches between
// the margins, where that holds), the column widths, the row heights and the 9-point font.
inline void RevisarLibroTresVistas(Guion& g, VentanaDiseno& w, const QString& archivo,
                                   const LibroTresVistas& esperado) {
  PasosLibro(g);
  Pulsar(w.QzExcel);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_GT(QFileInfo(archivo).size(), 10000) << "the sheet and its three drawings";
  const LectorXlsx x(archivo);
  ASSERT_TRUE(x.valido());
  EXPECT_EQ(x.Hojas(), QStringList{esperado.hoja});
  EXPECT_EQ(x.Celda(1, "B4").valor, esperado.titulo);
  EXPECT_EQ(x.Celda(1, "B6").valor, "DATOS GENERALES Y RESULTADOS");
  RevisarImagenesEnSusCeldas(x, 1, esperado.anclas);
  const QList<ImagenLeida> imagenes = x.Imagenes(1);
  ASSERT_EQ(imagenes.size(), 3);
  const QMap<int, double> anchos = x.AnchosColumna(1);
  const auto izquierda = [&](int columna) {  // pixels from the sheet's left edge to a 0-based column
    double px = 0;
    for (int c = 1; c <= columna; ++c) px += PixelesAnchoColumna(anchos.value(c, 8.43));
    return px;
  };
  double derecha = 0;
  for (int k = 0; k < imagenes.size(); ++k) {
    const double fin = izquierda(imagenes[k].columna1) + imagenes[k].anchoEmu / 9525.0;
    for (int j = 0; j < imagenes.size(); ++j)
      if (imagenes[j].columna1 > imagenes[k].columna1 && imagenes[j].fila1 <= imagenes[k].fila2 &&
          imagenes[j].fila2 >= imagenes[k].fila1) {
        EXPECT_LE(fin, izquierda(imagenes[j].columna1)) << "picture " << k << " clear of picture " << j;
      }
    derecha = std::max(derecha, fin);
  }
  const PaginaLeida pagina = x.Pagina(1);
  if (pagina.ajustarAPagina && pagina.ajusteAncho == 1) {
    EXPECT_GE(10 * 96 / derecha * 9, 8.0) << "printed text in points, one page wide";
  } else {
    EXPECT_GE(pagina.escala * 9 / 100.0, 8.0) << "printed text in points, as many pages wide as needed";
  }
  std::map<int, double> esperados{{1, 6}, {2, esperado.anchoDatos}, {3, 1}};
  esperados.insert(esperado.anchosImagenes.begin(), esperado.anchosImagenes.end());
  for (const auto& [columna, ancho] : esperados) {
    // stored with the spreadsheet's padding of under one character
    EXPECT_GE(anchos.value(columna) - ancho, 0.0) << "column " << columna;
    EXPECT_LT(anchos.value(columna) - ancho, 1.0) << "column " << columna;
  }
  EXPECT_DOUBLE_EQ(x.AlturaPorDefecto(1), esperado.alturaPorDefecto);
  EXPECT_DOUBLE_EQ(x.AlturasFila(1).value(2), 30) << "the title rows keep their heights";
  EXPECT_EQ(x.FuenteNormal().tamano, 9);
}

// A design window whose views a test draws as its workbook draws them: whole, at print resolution,
// on a surface of `tamano` pixels; the smallest text each view writes, points at its shown size.
template <class Ventana>
struct ConVistas : Abierta<Ventana> {
  double PuntosTextoVista(int vista, QSize tamano) {
    const double zoom = FactorZoom;
    const float panX = DesplazamientoX, panY = DesplazamientoY;
    FactorZoom = 1.0;
    DesplazamientoX = DesplazamientoY = 0.0f;
    Superficie s(tamano.width(), tamano.height());
    s.FijarResolucion(ResolucionGraficosReporte);
    this->DibujarVista(s, vista);
    FactorZoom = zoom;
    DesplazamientoX = panX;
    DesplazamientoY = panY;
    return s.PuntosTextoMenor();
  }
};

// Pixels left of a 0-based column of a workbook sheet whose columns are `anchos` wide.
inline double IzquierdaColumna(const QMap<int, double>& anchos, int columna0) {
  double px = 0;
  for (int c = 1; c <= columna0; ++c) px += PixelesAnchoColumna(anchos.value(c, 8.43));
  return px;
}

// A workbook sheet's width as printed, pixels: its first three columns and its pictures.
inline double AnchoHojaImpresa(const LectorXlsx& x, int hoja) {
  const QMap<int, double> anchos = x.AnchosColumna(hoja);
  double ancho = IzquierdaColumna(anchos, 3);
  for (const ImagenLeida& i : x.Imagenes(hoja)) ancho = std::max(ancho, IzquierdaColumna(anchos, i.columna1) + i.anchoEmu / 9525.0);
  return ancho;
}

// The size a workbook sheet prints at (1 is its own size): its page set-up's scale, or, fitted one
// page wide, the page's width over the sheet's at a whole percentage, never above its own size.
// `anchoPagina` is the page's printable width, pixels.
inline double EscalaImpresa(const LectorXlsx& x, int hoja, double anchoPagina) {
  const PaginaLeida p = x.Pagina(hoja);
  return p.ajustarAPagina ? std::min(1.0, std::floor(anchoPagina / AnchoHojaImpresa(x, hoja) * 100 + 1e-9) / 100)
                          : p.escala / 100.0;
}

// A page margin of a workbook sheet as written ("left", "top" ...), inches; the spreadsheet's 0.75
// where none is.
inline double MargenHoja(const LectorXlsx& x, int hoja, const char* lado) {
  const QString xml = QString::fromUtf8(x.Parte(QStringLiteral("xl/worksheets/sheet%1.xml").arg(hoja)));
  const auto m = QRegularExpression(QStringLiteral("<pageMargins[^>]* %1=\"([0-9.]+)\"").arg(QLatin1String(lado))).match(xml);
  return m.hasMatch() ? m.captured(1).toDouble() : 0.75;
}

// Printed, no picture of a workbook sheet runs over the foot of its page: the pages follow one
// another as the spreadsheet breaks them, a row that does not fit, or one written as a break,
// starting the next page. Pictures taller than a page are not asked to fit.
inline void RevisarImagenesEnSuPagina(const LectorXlsx& x, int hoja) {
  const PaginaLeida p = x.Pagina(hoja);
  const auto margen = [&](const char* lado) { return MargenHoja(x, hoja, lado); };
  const bool a4 = p.papel == 9, horizontal = p.orientacion == QLatin1String("landscape");
  const double ancho = a4 ? 210 / 25.4 : 8.5, largo = a4 ? 297 / 25.4 : 11.0;
  const double anchoPagina = ((horizontal ? largo : ancho) - margen("left") - margen("right")) * 96;
  const double escala = EscalaImpresa(x, hoja, anchoPagina);
  const double altoPagina = ((horizontal ? ancho : largo) - margen("top") - margen("bottom")) * 72 / escala;  // sheet points
  const QMap<int, double> alturas = x.AlturasFila(hoja);
  const double porDefecto = x.AlturaPorDefecto(hoja);
  std::vector<double> y{0.0};  // y[r]: points from the sheet's top to 0-based row r
  const auto arriba = [&](int fila0) {
    while (static_cast<int>(y.size()) <= fila0) y.push_back(y.back() + alturas.value(static_cast<int>(y.size()), porDefecto));
    return y[static_cast<size_t>(fila0)];
  };
  // A point `emu` into a 0-based row, as the spreadsheet places it: in whole pixels of the row.
  const auto punto = [&](int fila0, qint64 emu) {
    const double pt = alturas.value(fila0 + 1, porDefecto);
    return arriba(fila0) + std::min(emu / 9525.0 / std::max(1.0, std::floor(pt * 4 / 3)), 1.0) * pt;
  };
  for (const ImagenLeida& i : x.Imagenes(hoja)) {
    const double tope = punto(i.fila1, i.desplazamientoFila1Emu), pie = punto(i.fila2, i.desplazamientoFila2Emu);
    if (pie - tope > altoPagina) continue;
    int primera = 0;  // 0-based first row of the page that holds the picture's top
    for (;;) {
      int siguiente = primera + 1;
      while (arriba(siguiente + 1) - arriba(primera) <= altoPagina && !p.saltos.contains(siguiente + 1)) ++siguiente;
      if (arriba(siguiente) > tope) {
        EXPECT_LE(pie, arriba(siguiente) + 0.01)
            << "the picture at row " << i.fila1 + 1 << " (" << tope << " to " << pie << " points) runs past the foot of the page of rows "
            << primera + 1 << " to " << siguiente;
        break;
      }
      primera = siguiente;
    }
  }
}

// A workbook sheet's page set-up prints its Normal text (`puntosNormal`) and the text of each
// picture k (`puntosVistas[k]` points when shown at the size it was drawn) at 8 points or more, and
// cuts no picture across two pages: one page wide (fitted) where that holds, otherwise at a scale
// with a page break between pictures, each page no wider than a Letter page on its side.
// Fitted one page wide, the sheet is also taken with its columns 2.4 % wider, as LibreOffice lays
// out the 7-pixel digit: it then shrinks the sheet more, and its text must still read.
inline void RevisarImpresionLegible(const LectorXlsx& x, int hoja, double puntosNormal,
                                    const std::vector<double>& puntosVistas) {
  const PaginaLeida p = x.Pagina(hoja);
  const QList<ImagenLeida> imagenes = x.Imagenes(hoja);
  ASSERT_EQ(static_cast<size_t>(imagenes.size()), puntosVistas.size());
  const QMap<int, double> anchos = x.AnchosColumna(hoja);
  auto izquierda = [&](int columna0) { return IzquierdaColumna(anchos, columna0); };
  const double anchoHoja = AnchoHojaImpresa(x, hoja);
  const auto margen = [&](const char* lado) { return MargenHoja(x, hoja, lado); };
  const bool a4 = p.papel == 9;
  const double anchoPagina =
      ((p.orientacion == "landscape" ? (a4 ? 297 / 25.4 : 11.0) : (a4 ? 210 / 25.4 : 8.5)) - margen("left") - margen("right")) * 96;
  const double escala = p.ajustarAPagina ? std::min(1.0, anchoPagina / anchoHoja) : p.escala / 100.0;
  if (p.ajustarAPagina) {
    EXPECT_EQ(p.ajusteAncho, 1);
  }
  EXPECT_GE(puntosNormal * escala, 8.0) << "the sheet's text, printed";
  const double escalaLibre = p.ajustarAPagina ? std::min(1.0, anchoPagina / (anchoHoja * 1.024)) : escala;
  for (size_t k = 0; k < puntosVistas.size(); ++k)
    EXPECT_GE(puntosVistas[k] * imagenes[static_cast<int>(k)].anchoEmu / 9525.0 /
                  (QImage::fromData(x.Parte(QStringLiteral("xl/media/image%1.png").arg(k + 1))).width() /
                   double(ResolucionGraficosReporte)) * escalaLibre,
              8.0 - 1e-9)
        << "picture " << k << " printed with LibreOffice's wider columns, at " << escalaLibre << " of its size";
  for (int k = 0; k < imagenes.size(); ++k) {
    const ImagenLeida& i = imagenes[k];
    // The picture as stored holds its drawing at print resolution, trimmed of blank margins.
    const QImage guardada = QImage::fromData(x.Parte(QStringLiteral("xl/media/image%1.png").arg(k + 1)));
    ASSERT_FALSE(guardada.isNull()) << "picture " << k;
    const double mostrada = i.anchoEmu / 9525.0 / (guardada.width() / double(ResolucionGraficosReporte));
    EXPECT_GE(puntosVistas[static_cast<size_t>(k)] * mostrada * escala, 8.0 - 1e-9)
        << "picture " << k << " printed at " << escala << " of its size";
    for (int b : p.saltosColumnas) EXPECT_FALSE(i.columna1 + 1 < b && b <= i.columna2 + 1) << "picture " << k << " cut at " << b;
  }
  if (p.ajustarAPagina) return;
  QList<int> cortes{1};
  cortes << p.saltosColumnas;
  for (int k = 0; k < cortes.size(); ++k) {
    double derecha = 0;
    for (const ImagenLeida& i : imagenes) {
      if (!(i.columna1 + 1 >= cortes[k] && (k + 1 == cortes.size() || i.columna1 + 1 < cortes[k + 1]))) continue;
      // A picture wider than a page at the scale its text needs runs on over the pages across
      // it takes, from a page's left edge.
      if (i.anchoEmu / 9525.0 * escala > anchoPagina + 1) {
        EXPECT_EQ(i.columna1 + 1, cortes[k]) << "a picture wider than a page starts inside page " << k + 1 << " across";
        continue;
      }
      derecha = std::max(derecha, izquierda(i.columna1) + i.anchoEmu / 9525.0);
    }
    if (k == 0) derecha = std::max(derecha, izquierda(3));
    EXPECT_LE((derecha - izquierda(cortes[k] - 1)) * escala, anchoPagina + 1) << "page " << k + 1 << " across";
  }
}

// The values the drawing report's progress bar takes while it draws every element of the list
// (`todas`) or only the selected one, the report written to PDF.
inline QList<float> ProgresoReporteGrafico(Guion& g, VentanaDiseno& w, bool todas) {
  QList<float> valores;
  const auto conexion = QObject::connect(w.ProgressBar1, &ControlVyr::PropertyChanged, [&](const QString& p) {
    if (p == "Value") valores << w.ProgressBar1->Value();
  });
  g.Paso("OpcionGraficoE", [todas](QWidget* d) {
    auto* o = static_cast<OpcionGraficoE*>(d);
    (todas ? o->Todas : o->Seleccionada)->SetValue(true);
    o->Aceptar();
  });
  g.Paso("ImpreGrafico", &ExportarReportePdf);
  QTest::mouseClick(w.QzButton11, Qt::LeftButton, {}, w.QzButton11->rect().center());
  QObject::disconnect(conexion);
  OpcionAlcanceGrafico[0] = 1;
  return valores;
}

// Each control the window's form names, by its name: one widget under that name, the frame's
// control that does the named one's job (a command button, a panel).
inline void RevisarNombres(const QWidget& w, std::initializer_list<std::pair<const char*, const QWidget*>> controles) {
  for (const auto& [nombre, control] : controles) {
    const auto widgets = w.findChildren<QWidget*>(QLatin1String(nombre));
    ASSERT_EQ(widgets.size(), 1) << nombre;
    EXPECT_EQ(widgets.front(), control) << nombre;
  }
}

// Each of `valores` within a hundredth of `esperados`, in order.
inline void RevisarProgreso(const QList<float>& valores, const QList<double>& esperados) {
  ASSERT_EQ(valores.size(), esperados.size());
  for (qsizetype k = 0; k < valores.size(); ++k) EXPECT_NEAR(valores[k], esperados[k], 0.01) << "value " << k;
}

// Prints the window's result report, its print dialog dismissed, and checks that its Generales row
// holds the general data `columnas` exactly when `impresos`.
inline void RevisarGeneralesImpresos(Guion& g, VentanaDiseno& w, bool impresos,
                                     std::initializer_list<const char*> columnas = {"Qadm", "FC", "FY", "D8",
                                                                                    "FactorB", "FS"}) {
  g.Paso("ImpreReport", [](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
  w.ReporteResultados();
  const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Generales"});
  ASSERT_EQ(base.Filas("Generales").size(), 1);
  for (const char* columna : columnas)
    EXPECT_EQ(base.Filas("Generales")[0].value(columna).isNull(), !impresos) << columna;
}

// The drawing report of the current element through its options and its dialog into
// `carpeta`/reporte.pdf: its three views, each a picture of `tamano` pixels.
// `titulo`, when given, is the heading row's title in Generales.
inline void RevisarReporteTresVistas(Guion& g, VentanaDiseno& w, const QString& carpeta, QSize tamano,
                                     const QString& titulo = QString()) {
  PasosReporteGrafico(g);
  Pulsar(w.QzButton11);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_TRUE(QFileInfo::exists(carpeta + "/reporte.pdf"));
  const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Grafico", "Generales"});
  ASSERT_EQ(base.Filas("Grafico").size(), 3);
  EXPECT_EQ(QImage::fromData(base.Filas("Grafico")[0].value("Grafico").toByteArray()).size(), tamano);
  if (!titulo.isEmpty()) {
    ASSERT_EQ(base.Filas("Generales").size(), 1);
    EXPECT_EQ(base.Filas("Generales")[0].value("Titulo").toString(), titulo);
  }
}

// A cell's editor opened and closed three ways in a data dialog: text typed and entered, F2 and
// Enter with nothing changed, text typed and dropped by Esc in the editor (`cambia`: the cell's
// text changed).
struct EdicionDeCelda {
  const char* que;
  const char* teclas;  // typed on the cell; empty: F2
  Qt::Key cierre;      // in the editor
  bool cambia;
};
inline constexpr EdicionDeCelda EdicionesDeCelda[] = {
    {"typed and entered", "6", Qt::Key_Return, true},
    {"F2 and Enter, unchanged", "", Qt::Key_Return, false},
    {"typed and dropped by Esc in the editor", "6", Qt::Key_Escape, false},
};
// The edit `e` on the active cell (1, 1) of `grid`, its queued commit run.
inline void EditarCelda(Grid* grid, const EdicionDeCelda& e) {
  grid->fijarCeldaActiva(1, 1);
  grid->setFocus();
  if (*e.teclas) QTest::keyClicks(grid, QString::fromLatin1(e.teclas));
  else QTest::keyClick(grid, Qt::Key_F2);
  QLineEdit* editor = grid->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, e.cierre);
  QApplication::processEvents();
}

}  // namespace cimbra::prueba
