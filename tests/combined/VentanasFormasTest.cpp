// The trapezoidal, two-rectangle and strap-beam windows driven offscreen: each opens on its
// footings with its own list, sheet and views, edits a footing through its data dialog, shows a
// footing the design refuses with the reason, and fills its rows of the report table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMap>
#include <QInputDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "Guion.h"
#include "PasosExportacion.h"
#include "PasosVentana.h"
#include "VentanaProyecto.h"
#include "combined/engine/DatosCombinada.h"
#include "combined/engine/GraficoCombinadasFormas.h"
#include "combined/ui/CombinadaDatos.h"
#include "combined/ui/CombinadaDatosV.h"
#include "combined/ui/CombinadaNueva.h"
#include "combined/ui/CombinadaRectangular.h"
#include "combined/ui/CombinadasFormas.h"
#include "controls/base/ControlVyr.h"
#include "controls/base/Twips.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/progressbar/VyrProgressBar.h"
#include "controls/panel/VyrPanel.h"
#include "controls/option/VyrOption.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/ui/AyudasVentana.h"
#include "diseno/engine/BaseReporte.h"
#include "diseno/engine/EstadoZoom.h"
#include "diseno/ui/SuperficieVentana.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Superficie.h"
#include "platform/drawing/VistaDibujo.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LectorXlsx.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/ui/ArchivosExportados.h"
#include "support/Soporte.h"

using namespace cimbra;
using prueba::Guion;
using prueba::Teclear;

namespace {

void ClicForma(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

bool TieneRotulo(QWidget* dialogo, const QString& texto) {
  for (const QLabel* l : dialogo->findChildren<QLabel*>())
    if (l->text() == texto) return true;
  return false;
}

QStringList HojaForma(MarcoCombinadas& w) {
  QStringList filas;
  for (int i = 1; i <= w.Spread1->filas(); ++i) filas << w.Spread1->texto(1, i);
  return filas;
}

const char* kTrapecios[] = {
    "INSERT INTO ZapatasT (Nombre, Titulo, S, L1, L2, P1, M1, PU1, Mu1, P2, M2, PU2, Mu2, BX, AX1, AY1, AX2, AY2) "
    "VALUES ('T-1', 'EJES A-B', 4, 0.3, 0.3, 100, 1, 150, 1.5, 70, 0.8, 105, 1.2, 5, 0.4, 0.4, 0.4, 0.4)",
    // A moment that pushes the resultant out of the middle third.
    "INSERT INTO ZapatasT (Nombre, Titulo, S, L1, L2, P1, PU1, Mu1, P2, PU2, BX, AX1, AY1, AX2, AY2) "
    "VALUES ('T-2', 'FUERA', 4, 0.3, 0.3, 100, 150, 400, 80, 120, 5, 0.4, 0.4, 0.4, 0.4)"};

// The two-rectangle footing DR-1 and the strap-beam footing V-1 the windows' tests open.
const char* kDosRectangulos =
    "INSERT INTO ZapatasDR (Nombre, Titulo, S, L1, L2, P1, PU1, P2, PU2, BX, BM, AX1, AY1, AX2, AY2) "
    "VALUES ('DR-1', 'EJE 3', 4, 0.3, 0.3, 40, 62, 80, 124, 5.05, 0.6, 0.4, 0.4, 0.5, 0.5)";
const char* kCantilever =
    "INSERT INTO ZapatasV (Nombre, Titulo, S, AX1, AY1, AX2, AY2, P1, PU1, P2, PU2, BX1, BV, PPV, Solidaria) "
    "VALUES ('V-1', 'EJE E', 5, 0.4, 0.4, 0.4, 0.4, 50, 75, 80, 120, 1.2, 0.4, 0.6, -1)";

// `revisar` on each combined-footing window in turn, opened on its own and named by its shape.
void EnCadaForma(const std::function<void(MarcoCombinadas&, const char*)>& revisar) {
  {
    CombinadaRectangular w;
    revisar(w, "rectangular");
  }
  {
    CombinadaTrapezoidal w;
    revisar(w, "trapezoidal");
  }
  {
    Combinada2Rectangulos w;
    revisar(w, "dos rectángulos");
  }
  {
    CombinadaCantilever w;
    revisar(w, "cantilever");
  }
}

class VentanasFormas : public prueba::VentanaProyecto {};

TEST_F(VentanasFormas, TrapecioListaHojaVistasYRechazo) {
  Filas({kTrapecios[0], kTrapecios[1]});
  CombinadaTrapezoidal w;
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.Spread3->texto(1, 0), "Zapata Trapezoidal");
  ASSERT_EQ(w.Spread3->filas(), 2);
  // The view buttons' tips carry their titles.
  const QStringList titulosTip = {"Geometría", "Solicitaciones", "Refuerzo"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(TagDe(w.BotonesVista[static_cast<size_t>(i)]), titulosTip[i]);
  QStringList hoja = HojaForma(w);
  ASSERT_EQ(hoja.size(), 77) << "75 lines, the moments' sign convention and the empty row: a plan sized to Qadm shows no warning";
  EXPECT_EQ(hoja[0], "ZAPATA: T-1");
  EXPECT_EQ(hoja[30], " BY1 = " + Formato(DatosCombinada.BY1, "0.00") + " m");
  Registros g;
  AbrirRecordset(ConexionProyecto, g, "ZapatasGT");
  EXPECT_EQ(g.cantidad(), 1) << "the default general row is written";
  const QStringList titulos = {"GEOMETRÍA", "CORTES Y MOMENTOS (Mayorados)", "REFUERZO METÁLICO"};
  // The views at the size the look check uses: the reinforcement view does not fit a sliver.
  w.resize(1280, 800);
  QApplication::processEvents();
  for (int vista : {0, 1, 2}) {
    ClicForma(w.BotonesVista[static_cast<size_t>(vista)]);
    QApplication::processEvents();
    bool titulo = false;
    for (const EtiquetaColocada& e : w.Picture1->Dibujo().Etiquetas()) titulo = titulo || e.texto == titulos[vista];
    EXPECT_TRUE(titulo) << "view " << vista;
    EXPECT_TRUE(RevisarEtiquetas(w.Picture1->Dibujo()).isEmpty()) << "view " << vista << RevisarEtiquetas(w.Picture1->Dibujo()).join(QChar(10)).toStdString();
  }
  w.Spread3->fijarCeldaActiva(1, 2);
  hoja = HojaForma(w);
  ASSERT_GE(hoja.size(), 3);
  EXPECT_EQ(hoja[0], "ZAPATA: T-2");
  EXPECT_TRUE(hoja.mid(2).join(' ').contains("tercio central")) << hoja.join('\n').toStdString();
  EXPECT_TRUE(w.Picture1->Dibujo().Etiquetas().empty()) << "nothing drawn for a refused footing";
}

TEST_F(VentanasFormas, EliminarPreguntaConElTituloDeCadaForma) {
  // The trapezoid's question is titled without the article, the two rectangles' with it; the
  // strap-beam footing's title line ends in eight blanks; No keeps the footing.
  Filas({kTrapecios[0],
         kDosRectangulos,
         kCantilever});
  const QString pregunta = QStringLiteral("¿Esta Usted Seguro de Eliminar la Fundación Combinada del Proyecto?");
  auto preguntar = [&](MarcoCombinadas& w, const char* encabezado, const QString& texto = QString()) {
    w.show();
    Guion g;
    g.Responder({0});
    ClicForma(w.QzButton6);
    ASSERT_FALSE(g.mensajes.isEmpty());
    EXPECT_EQ(g.mensajes.last().encabezado, encabezado);
    EXPECT_TRUE(g.mensajes.last().texto.endsWith(pregunta)) << g.mensajes.last().texto.toStdString();
    if (!texto.isEmpty()) {
      EXPECT_EQ(g.mensajes.last().texto, texto);
    }
    EXPECT_EQ(w.Spread3->filas(), 1);
  };
  {
    CombinadaTrapezoidal w;
    preguntar(w, "Eliminar Fundación Combinada...");
  }
  {
    Combinada2Rectangulos w;
    preguntar(w, "Eliminar la Fundación Combinada...");
  }
  {
    CombinadaCantilever w;
    preguntar(w, "Eliminar la Fundación Combinada...", "V-1\nEJE E        \n" + pregunta);
  }
}

TEST_F(VentanasFormas, TrapecioSeEditaConElDialogoDeDosColumnas) {
  Filas({kTrapecios[0]});
  CombinadaTrapezoidal w;
  w.show();
  QApplication::processEvents();
  const double anchoAntes = DatosCombinada.BY1;
  Guion g;
  g.Paso("CombinadaDatos", [&](QWidget* d) {
    auto* c = static_cast<CombinadaDatos*>(d);
    EXPECT_EQ(ModoCombinadaDatos, 1);
    EXPECT_TRUE(TieneRotulo(c, "L1 (m) =")) << "the two-column dialog's own caption";
    Teclear(c->Double14, "90");  // PU2
    ClicForma(c->QzButton2);
    ClicForma(c->QzButton1);
  });
  ClicForma(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_EQ(ModoCombinadaDatos, 0) << "the edit command sets the dialog's mode back";
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasT WHERE Nombre = ?", {"T-1"});
  EXPECT_DOUBLE_EQ(rs.numero("PU2"), 90);
  EXPECT_DOUBLE_EQ(rs.numero("BY1"), anchoAntes) << "the widths of the design before it";
  EXPECT_EQ(HojaForma(w).value(19), " PU2 = 90.000 tf") << "designed again after the dialog";
}

// F1 opens the help in the desktop browser, whichever control has the focus: at the trapezoidal
// footings' chapter in their window, at the data of each shape in the two-column data dialog, and
// at the help's start where a window or dialog has no topic.
TEST_F(VentanasFormas, F1AbreLaAyudaEnElCapituloDeLaVentana) {
  QTemporaryDir carpeta;
  const QString archivo = carpeta.filePath(QStringLiteral("Cimbra24.html"));
  QFile html(archivo);
  ASSERT_TRUE(html.open(QIODevice::WriteOnly));
  html.close();
  RegistrarAyuda(archivo);
  struct SinAyuda {
    ~SinAyuda() {
      FijarAbridorUrl({});
      ArchivoAyuda.clear();
    }
  } sinAyuda;
  std::vector<QUrl> pedidas;
  FijarAbridorUrl([&](const QUrl& u) {
    pedidas.push_back(u);
    return true;
  });
  // The chapter F1 in `w` asks for ("" the start), or why it asked for none or for another file.
  auto f1 = [&](QWidget* w) -> std::string {
    pedidas.clear();
    QTest::keyClick(w, Qt::Key_F1);
    if (pedidas.size() != 1) return "pedidas: " + std::to_string(pedidas.size());
    if (pedidas[0].toLocalFile() != archivo) return "otro archivo: " + pedidas[0].toString().toStdString();
    return pedidas[0].fragment().toStdString();
  };

  Filas({kTrapecios[0]});
  {
    CombinadaTrapezoidal w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(f1(w.Picture1), "trapezoidales");
    EXPECT_EQ(f1(w.Spread3), "trapezoidales");
    Guion g;
    g.Paso("CombinadaDatos", [&](QWidget* d) {
      auto* c = static_cast<CombinadaDatos*>(d);
      EXPECT_EQ(f1(c->Double14), "trapezoidales-datos");
      EXPECT_EQ(f1(c), "trapezoidales-datos");
      ClicForma(c->QzButton1);
    });
    ClicForma(w.QzButton5);
    ASSERT_TRUE(g.PasosCumplidos());
  }
  struct Caso {
    uint8_t modo;
    const char* capitulo;
  };
  for (const Caso& k : {Caso{0, "combinadas-datos"}, Caso{2, ""}}) {
    ModoCombinadaDatos = k.modo;
    CombinadaDatos d;
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(f1(d.Double1), k.capitulo) << "mode " << int(k.modo);
  }
  {
    CombinadaRectangular w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(f1(w.Picture1), "") << "a window without a topic";
  }
}

TEST_F(VentanasFormas, DosRectangulosConSuAnchoBm) {
  Filas({kDosRectangulos});
  Combinada2Rectangulos w;
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.Spread3->texto(1, 0), "Zapata Dos Rectángulos");
  const QStringList hoja = HojaForma(w);
  ASSERT_EQ(hoja.size(), 59);
  EXPECT_EQ(hoja[31], " Borde BX1 = 2.59 m");
  EXPECT_EQ(hoja[57], " Estribos = E 3/8\"@24 2R");
  Guion g;
  g.Paso("CombinadaDatosDR", [&](QWidget* d) {
    auto* c = static_cast<CombinadaDatos*>(d);
    ASSERT_NE(c->Double4, nullptr) << "the width Bm of the narrow rectangle";
    EXPECT_TRUE(TieneRotulo(c, "L1 ( m ) =")) << "the two-rectangle dialog's caption, spaced as its neighbours";
    EXPECT_TRUE(TieneRotulo(c, "BX ( m ) =")) << "the length in capitals, as the sketch names it";
    EXPECT_EQ(c->Double4->Value(), "0.6");
    Teclear(c->Double9, "90");  // P1 above P2
    Teclear(c->Double11, "140");
    ClicForma(c->QzButton2);
    Teclear(c->Double9, "40");
    Teclear(c->Double11, "62");
    Teclear(c->Double4, "0.8");
    ClicForma(c->QzButton2);
    ClicForma(c->QzButton1);
  });
  ClicForma(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());
  ASSERT_FALSE(g.mensajes.isEmpty());
  EXPECT_EQ(g.mensajes[0].texto.toStdString(), "En las Bases Combinadas de Dos Rectangulos       \nP1 no puede ser > a P2...    ");
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasDR WHERE Nombre = ?", {"DR-1"});
  EXPECT_DOUBLE_EQ(rs.numero("BM"), 0.8);
  EXPECT_EQ(HojaForma(w).value(7), " Ancho Bm = 0.80 m");
}

// The two-rectangle window's view buttons carry no tips; the strap-beam window's carry its own.
TEST_F(VentanasFormas, BotonesDeVistaConLosTipsDeSuVentana) {
  Filas({kDosRectangulos, kCantilever});
  const struct {
    std::function<std::unique_ptr<QWidget>()> abrir;
    const char* tips[3];
  } casos[] = {{[] { return std::make_unique<Combinada2Rectangulos>(); }, {"", "", ""}},
               {[] { return std::make_unique<CombinadaCantilever>(); },
                {" Geometría de la Zapata Combinada ", " Diagramas de Cortes y Momentos ",
                 " Refuerzo de la Zapata Combinada "}}};
  for (const auto& k : casos) {
    const std::unique_ptr<QWidget> ventana = k.abrir();
    SCOPED_TRACE(ventana->objectName().toStdString());
    const char* botones[] = {"QzButton10", "QzButton7", "QzButton8"};
    for (int i = 0; i < 3; ++i) {
      auto* boton = ventana->findChild<QWidget*>(botones[i]);
      ASSERT_NE(boton, nullptr) << botones[i];
      EXPECT_EQ(prueba::TipDe(boton).first, QString::fromUtf8(k.tips[i])) << botones[i];
      EXPECT_EQ(boton->toolTip(), QString()) << botones[i];
    }
  }
}

// The two-rectangle dialog numbers its boxes with Bm fourth: S, L1, L2, Bm, the column sides, then
// each column's service and factored load and moment. Each box, found by its name, saves its field.
TEST_F(VentanasFormas, DosRectangulosCadaCajaGuardaSuCampo) {
  Filas({kDosRectangulos});
  Combinada2Rectangulos w;
  w.show();
  QApplication::processEvents();
  // Distinct values that pass every check: P1 below PU1 and P2, moments below their factored ones.
  const std::pair<const char*, const char*> cajas[] = {
      {"Double1", "4.5"},  {"Double2", "0.35"}, {"Double3", "0.25"}, {"Double4", "0.7"},
      {"Double5", "0.45"}, {"Double6", "0.55"}, {"Double7", "0.65"}, {"Double8", "0.75"},
      {"Double9", "41"},   {"Double10", "1.5"}, {"Double11", "63"},  {"Double12", "2.5"},
      {"Double13", "81"},  {"Double14", "3.5"}, {"Double15", "125"}, {"Double16", "4.5"}};
  const std::pair<const char*, double> columnas[] = {
      {"S", 4.5},   {"L1", 0.35}, {"L2", 0.25}, {"BM", 0.7}, {"AX1", 0.45}, {"AY1", 0.55},
      {"AX2", 0.65}, {"AY2", 0.75}, {"P1", 41},  {"M1", 1.5}, {"PU1", 63},   {"Mu1", 2.5},
      {"P2", 81},   {"M2", 3.5},  {"PU2", 125}, {"Mu2", 4.5}};
  Guion g;
  g.Paso("CombinadaDatosDR", [&](QWidget* d) {
    for (const auto& [nombre, texto] : cajas) {
      auto* caja = d->findChild<VyrDouble*>(nombre);
      ASSERT_NE(caja, nullptr) << nombre;
      Teclear(caja, texto);
    }
    auto* c = static_cast<CombinadaDatos*>(d);
    EXPECT_EQ(c->R1->text(), "5.65") << "S + AX1/2 + L1 + AX2/2 + L2";
    EXPECT_TRUE(c->Salvar());
    ClicForma(c->QzButton1);
  });
  ClicForma(w.QzButton5);
  ASSERT_TRUE(g.PasosCumplidos());
  EXPECT_TRUE(g.mensajes.isEmpty()) << g.mensajes.value(0).texto.toStdString();
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasDR WHERE Nombre = ?", {"DR-1"});
  for (const auto& [columna, valor] : columnas) EXPECT_DOUBLE_EQ(rs.numero(columna), valor) << columna;
  EXPECT_DOUBLE_EQ(rs.numero("BX"), 5.65);
}

// The two-rectangle dialog checks both loads before both moments, then P1 against P2, then the
// title with its own words; neither a zero column side nor a zero load stops it with a beep.
TEST_F(VentanasFormas, DosRectangulosRevisaSusDatosEnSuOrden) {
  Filas({kDosRectangulos});
  Combinada2Rectangulos w;
  w.show();
  QApplication::processEvents();
  struct Caso {
    const char* que;
    std::vector<std::pair<const char*, const char*>> cajas;  // box, text
    const char* mensaje;                                     // the first refusal's text
    const char* foco;
  };
  const Caso casos[] = {
      {"column 2's load before column 1's moment", {{"Double10", "-5"}, {"Double12", "4"}, {"Double15", "80"}},
       "La Carga de Servicio en la Columna2       \nno puede ser >= que la Carga Mayorada...       ", "Double15"},
      {"column 1's load, focus on its factored load", {{"Double11", "40"}},
       "La Carga de Servicio en la Columna1       \nno puede ser >= que la Carga Mayorada...       ", "Double11"},
      {"a zero column side reaches the load check", {{"Double5", "0"}, {"Double11", "30"}},
       "La Carga de Servicio en la Columna1       \nno puede ser >= que la Carga Mayorada...       ", "Double11"},
      {"a blank title", {{"Text1", " "}}, "Debe entrar el Título de la Fundación!      \n", "Text1"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    Guion g;
    g.Paso("CombinadaDatosDR", [&](QWidget* d) {
      auto* c = static_cast<CombinadaDatos*>(d);
      auto caja = [&](const char* nombre) -> QWidget* {
        return QString(nombre) == "Text1" ? static_cast<QWidget*>(c->Text1) : c->findChild<VyrDouble*>(nombre);
      };
      for (const auto& [nombre, texto] : k.cajas) {
        ASSERT_NE(caja(nombre), nullptr) << nombre;
        Teclear(caja(nombre), texto, caja(nombre) != c->Text1);
      }
      EXPECT_FALSE(c->Salvar());
      QWidget* foco = caja(k.foco);
      // The dialog's own focus: after a message box the dialog need not be the active window.
      EXPECT_TRUE(c->focusWidget() == foco || foco->isAncestorOf(c->focusWidget())) << k.foco;
      g.Responder({0});
      ClicForma(c->QzButton1);
    });
    ClicForma(w.QzButton5);
    ASSERT_TRUE(g.PasosCumplidos());
    ASSERT_FALSE(g.mensajes.isEmpty());
    EXPECT_EQ(g.mensajes[0].texto.toStdString(), k.mensaje);
  }
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasDR WHERE Nombre = ?", {"DR-1"});
  EXPECT_DOUBLE_EQ(rs.numero("PU1"), 62) << "nothing stored";
}

// Previous and next show the other footing whole, as a selection in the list does, whatever zoom
// and pan the footing before was looked at with.
TEST_F(VentanasFormas, AnteriorYSiguienteMuestranLaZapataEntera) {
  Filas({kDosRectangulos,
         "INSERT INTO ZapatasDR (Nombre, Titulo, S, L1, L2, P1, PU1, P2, PU2, BX, BM, AX1, AY1, AX2, AY2) "
         "VALUES ('DR-2', 'EJE 7', 6, 0.4, 0.5, 60, 90, 150, 225, 7.3, 0.8, 0.5, 0.5, 0.6, 0.6)"});
  Combinada2Rectangulos w;
  w.show();
  QApplication::processEvents();
  ASSERT_TRUE(w.BtoMove[0]->isVisible());
  struct Encuadre {
    double zoom;
    float x, y;
  };
  const auto encuadre = [] { return Encuadre{FactorZoom, DesplazamientoX, DesplazamientoY}; };
  w.ColoqueElemento(2);
  const Encuadre entera2 = encuadre();
  w.ColoqueElemento(1);
  const Encuadre entera1 = encuadre();
  const struct {
    VyrButton* boton;
    int fila;
    Encuadre esperado;
  } casos[] = {{w.BtoMove[1], 2, entera2}, {w.BtoMove[0], 1, entera1}};
  for (const auto& c : casos) {
    w.EjecuteZoomIn();
    w.EjecuteZoomIn();
    DesplazarDibujo(40, -25);
    w.DibujarVistaActual();
    ClicForma(c.boton);
    ASSERT_EQ(w.FilaActiva(), c.fila);
    EXPECT_DOUBLE_EQ(FactorZoom, c.esperado.zoom) << "row " << c.fila;
    EXPECT_EQ(DesplazamientoX, c.esperado.x) << "row " << c.fila;
    EXPECT_EQ(DesplazamientoY, c.esperado.y) << "row " << c.fila;
  }
  EXPECT_FALSE(w.BtoMove[0]->Enabled());
  EXPECT_TRUE(w.BtoMove[1]->Enabled());
}

TEST_F(VentanasFormas, CantileverNuevaPorSuDialogo) {
  CombinadaCantilever w;
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.Spread3->texto(1, 0), "Zapata en Cantilever");
  const QAction* editar = w.findChild<QAction*>(QStringLiteral("ID_Editar"));
  ASSERT_NE(editar, nullptr);
  EXPECT_EQ(editar->text(), "Editar la Fundación Seleccionada...");
  EXPECT_EQ(editar->toolTip(), " Editar la Zapata Seleccionada ");
  DatosCombinada.BV = 0.55;  // left by a footing read before: a new footing starts from its own
  Guion g;
  g.Paso("CombinadaNueva", [&](QWidget* d) {
    auto* n = static_cast<CombinadaNueva*>(d);
    Teclear(n->Text1, "V-1", false);
    Teclear(n->Text2, "eje e", false);
    ClicForma(n->Button1);
  });
  g.Paso("CombinadaDatosV", [&](QWidget* d) {
    auto* c = static_cast<CombinadaDatosV*>(d);
    EXPECT_EQ(c->Text1->Text(), "EJE E");
    EXPECT_EQ(c->Double3->Value(), "0") << "no beam width of the footing shown before";
    ClicForma(c->QzButton2);  // S is 0: the focus there, no message
    EXPECT_FALSE(c->Guardado());
    Teclear(c->Double1, "5");
    Teclear(c->Double2, "1.2");
    Teclear(c->Double3, "0.4");
    Teclear(c->Double4, "0.6");
    Teclear(c->Double9, "50");
    Teclear(c->Double10, "40");
    Teclear(c->Double11, "80");
    Teclear(c->Double12, "120");
    ClicForma(c->QzButton2);  // PU1 below P1
    Teclear(c->Double10, "75");
    c->Option1->SetValue(true);
    ClicForma(c->QzButton2);
    EXPECT_TRUE(c->Guardado());
    ClicForma(c->QzButton1);
  });
  ClicForma(w.QzButton1);
  ASSERT_TRUE(g.PasosCumplidos());
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].texto,
            "La Carga de Servicio en la Columna1       \nno puede ser >= que la Carga Mayorada...       \n");
  const QStringList hoja = HojaForma(w);
  ASSERT_EQ(hoja.size(), 67);
  EXPECT_EQ(hoja[26], " R1 = 55.978 tf");
  EXPECT_EQ(hoja[65], " Estribos = E 3/8\"@30 2R");
  Registros rs;
  AbrirRecordset(ConexionProyecto, rs, "SELECT * FROM ZapatasV WHERE Nombre = ?", {"V-1"});
  EXPECT_EQ(rs.numero("Solidaria"), -1);
  EXPECT_DOUBLE_EQ(rs.numero("PPV"), 0.6);
}

TEST_F(VentanasFormas, ReporteDeCadaFormaLlenaSusColumnas) {
  Filas({kTrapecios[0], kTrapecios[1],
         kCantilever});
  const QString carpeta = prueba::CarpetaNueva("exportaciones-formas");
  prueba::GuardarExportacionesEn(carpeta, "formas");
  {
    CombinadaTrapezoidal w;
    w.show();
    QApplication::processEvents();
    Guion g;
    g.Paso("ImpreReport", &prueba::ExportarReportePdf);
    ClicForma(w.QzButton9);
    EXPECT_EQ(IndiceReporte, 2);
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Combinada"});
    const auto filas = base.Filas("Combinada");
    ASSERT_EQ(filas.size(), 2);
    EXPECT_GT(filas[0].value("BY1").toDouble(), 0.0);
    EXPECT_GT(filas[0].value("La3").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(filas[1].value("AS1").toDouble(), 0.0) << "the refused footing carries no results";
    EXPECT_DOUBLE_EQ(filas[1].value("La3").toDouble(), 0.0) << "not even the widths of the footing before it";
    // The selected footing, the first, was saved as designed before the loop.
    Registros t;
    AbrirRecordset(ConexionProyecto, t, "SELECT * FROM ZapatasT ORDER BY Nombre", {});
    EXPECT_DOUBLE_EQ(t.numero("BY1"), filas[0].value("BY1").toDouble());
    EXPECT_GT(t.numero("D"), 0.0);
  }
  {
    CombinadaCantilever w;
    w.show();
    QApplication::processEvents();
    Guion g;
    g.Paso("ImpreReport", &prueba::ExportarReportePdf);
    ClicForma(w.QzButton9);
    EXPECT_EQ(IndiceReporte, 4);
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Combinada"});
    const auto filas = base.Filas("Combinada");
    ASSERT_EQ(filas.size(), 1);
    EXPECT_DOUBLE_EQ(filas[0].value("W1").toDouble(), RedondearPar(DatosCombinada.W1, 2));
    EXPECT_EQ(filas[0].value("Estribos").toString(), "Estribos = E 3/8\"@30 2R");
  }
}

// The strap footing's report prints the general data only when its design takes them: a
// self-weight factor of 0 refuses every strap footing, as f'c of 0 does.
// Every combined footing's design refuses a self-weight factor of 0 (the plan would need no area),
// so no report prints it as the data of a design.
TEST_F(VentanasFormas, ReporteSinDatosGeneralesQueElDisenoRechaza) {
  const struct {
    const char* que;
    const char* generales;  // FC, FY, D8, FactorB
    bool impresos;
  } casos[] = {
      {"sound", "250, 4200, 0.05, 1", true},
      {"f'c 0", "0, 4200, 0.05, 1", false},
      {"self-weight factor 0", "250, 4200, 0.05, 0", false},
  };
  const struct {
    const char* forma;
    const char* fila;
    QString tabla;
    std::function<std::unique_ptr<MarcoCombinadas>()> crear;
  } formas[] = {
      {"trapezoidal", kTrapecios[0], TablaGeneralesTrapezoidal, [] { return std::make_unique<CombinadaTrapezoidal>(); }},
      {"two rectangles", kDosRectangulos, TablaGenerales2Rectangulos,
       [] { return std::make_unique<Combinada2Rectangulos>(); }},
      {"strap beam", kCantilever, TablaGeneralesCantilever, [] { return std::make_unique<CombinadaCantilever>(); }},
  };
  for (const auto& f : formas) {
    Filas({f.fila});
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(f.forma) + ", " + c.que);
      Filas({QStringLiteral("DELETE FROM %1").arg(f.tabla),
             QStringLiteral("INSERT INTO %1 (Qadm, FC, FY, D8, FactorB, FS) VALUES (2, %2, 1.55)").arg(f.tabla, c.generales)});
      Guion g;
      const auto w = f.crear();
      w->show();
      QApplication::processEvents();
      EXPECT_EQ(w->RechazoElemento().isEmpty(), c.impresos) << w->RechazoElemento().toStdString();
      RevisarGeneralesImpresos(g, *w, c.impresos, {"Qadm", "FC", "FY", "D8", "FactorB"});
      w->close();
    }
  }
}

// A strap footing whose resultant lifts footing 2 is shown refused with its cause, drawn empty, and
// the report prints the refusal, not a design.
TEST_F(VentanasFormas, CantileverLevantadaSeMuestraRechazada) {
  Filas({kCantilever,
         "INSERT INTO ZapatasV (Nombre, Titulo, S, AX1, AY1, AX2, AY2, P1, PU1, P2, PU2, BX1, BV, PPV, Solidaria) "
         "VALUES ('V-2', 'EJE F', 5, 0.4, 0.4, 0.4, 0.4, 50, 75, 10, 15, 2.6, 0.4, 0.6, -1)"});
  const QString causa = "¡La carga de la columna 2 no sostiene la zapata excéntrica: la zapata 2 se levanta del "
                        "suelo! Alargue la separación S o acorte el vuelo de la zapata 1 (BX1).";
  CombinadaCantilever w;
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(w.Spread3->filas(), 2);
  w.Spread3->fijarCeldaActiva(1, 2);
  QApplication::processEvents();
  const QStringList hoja = HojaForma(w);
  EXPECT_TRUE(hoja.join(' ').contains(causa)) << hoja.join('\n').toStdString();
  EXPECT_FALSE(hoja.join('\n').contains("RR2")) << "no result of a design";
  const QFontMetrics medida(w.Spread1->font());
  for (const QString& fila : hoja)
    EXPECT_LE(medida.horizontalAdvance(fila), w.Spread1->viewport()->width()) << "cut in the sheet: " << fila.toStdString();
  EXPECT_TRUE(w.Picture1->Dibujo().Etiquetas().empty()) << "nothing drawn for a refused footing";

  const QString carpeta = prueba::CarpetaNueva("exportaciones-levantada");
  prueba::GuardarExportacionesEn(carpeta, "levantada");
  {
    Guion g;
    g.Paso("ImpreReport", &prueba::ExportarReportePdf);
    ClicForma(w.QzButton9);
  }
  const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Combinada"});
  const auto filas = base.Filas("Combinada");
  ASSERT_EQ(filas.size(), 2);
  EXPECT_GT(filas[0].value("RR2").toDouble(), 0.0);
  EXPECT_DOUBLE_EQ(filas[1].value("RR2").toDouble(), 0.0) << "the lifted footing carries no results";
  EXPECT_DOUBLE_EQ(filas[1].value("BX2").toDouble(), 0.0);
  const auto rechazados = base.Filas(TablaRechazados);
  ASSERT_EQ(rechazados.size(), 1);
  EXPECT_EQ(rechazados[0].value("Nombre").toString(), "V-2");
  EXPECT_EQ(rechazados[0].value("Mensaje").toString(), causa);

  // The workbook is the refusal sheet: the cause, and no empty pictures.
  prueba::GuardarExportacionesEn(carpeta, "levantada");
  Guion libro;
  prueba::PasosLibro(libro);
  ClicForma(w.QzExcel);
  EXPECT_TRUE(libro.PasosCumplidos());
  FijarSelectorGuardar({});
  ASSERT_TRUE(QFile::exists(carpeta + "/levantada.xlsx"));
  if (prueba::HayUnzip()) {
    prueba::LectorXlsx x(carpeta + "/levantada.xlsx");
    ASSERT_TRUE(x.valido());
    QStringList textos;
    for (int fila = 7; fila <= 20; ++fila) textos << x.Celda(1, QStringLiteral("B%1").arg(fila)).valor;
    EXPECT_TRUE(textos.join(' ').contains(causa)) << textos.join('\n').toStdString();
    EXPECT_TRUE(x.AnclasImagenes(1).isEmpty()) << x.AnclasImagenes(1).join(' ').toStdString();
  }
}

// The result report saves the selected footing as designed before its loop. A footing whose read
// or design was refused, or that has nothing to design (it once got H = 0.05), keeps its file's
// bytes (a D8 of 1e308 once stored H = 1e308, a text S was rewritten as 0); a save the full disk refuses is said, naming the disk, and no report follows.
TEST_F(VentanasFormas, ReporteNoGuardaLoRechazadoYDiceLoQueNoGuardo) {
  const QString generales = "(Qadm, FC, FY, D8, FactorB, FS) VALUES (2, 210, 4200, 0.075, 1, 1.55)";
  const QString rectangular =
      "INSERT INTO ZapatasR (Nombre, Titulo, S, L1, L2, P1, PU1, P2, PU2, BX, AX1, AY1, AX2, AY2) "
      "VALUES ('R-1', 'EJE 1', 4, 0.3, 0.5, 40, 62, 80, 124, 5.2, 0.4, 0.4, 0.4, 0.4)";
  struct Caso {
    const char* nombre;
    bool trapecio;
    QString cambio;      // what the file holds against the footing
    bool discoLleno;     // every write fails as on a full disk
  };
  const Caso casos[] = {
      {"trapezoid: general D8 = 1e308", true, "UPDATE ZapatasGT SET D8 = 1e308", false},
      {"trapezoid: S holds a text", true, "UPDATE ZapatasT SET S = 'abc'", false},
      {"trapezoid: a moment the design refuses", true, "UPDATE ZapatasT SET Mu1 = 400", false},
      {"rectangle: general D8 = 1e308", false, "UPDATE ZapatasGR SET D8 = 1e308", false},
      {"rectangle: S holds a text", false, "UPDATE ZapatasR SET S = 'abc'", false},
      {"rectangle: S null", false, "UPDATE ZapatasR SET S = NULL", false},
      {"rectangle: P1 infinite", false, "UPDATE ZapatasR SET P1 = '-inf'", false},
      {"rectangle: two footings named R-1", false, "INSERT INTO ZapatasR SELECT * FROM ZapatasR", false},
      {"trapezoid: a second row of general data", true, "INSERT INTO ZapatasGT " + generales, false},
      {"trapezoid: P1 = 0, nothing to design", true, "UPDATE ZapatasT SET P1 = 0", false},
      {"trapezoid: PU2 = -0.0, nothing to design", true, "UPDATE ZapatasT SET PU2 = -0.0", false},
      {"trapezoid: S = 0, nothing to design", true, "UPDATE ZapatasT SET S = 0", false},
      {"rectangle: P2 = 0, nothing to design", false, "UPDATE ZapatasR SET P2 = 0", false},
      {"rectangle: PU1 = -0.0, nothing to design", false, "UPDATE ZapatasR SET PU1 = -0.0", false},
      {"rectangle: a sound footing on a full disk", false, QString(), true},
      {"trapezoid: a sound footing on a full disk", true, QString(), true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Filas({"DELETE FROM ZapatasT", "DELETE FROM ZapatasR", "DELETE FROM ZapatasGT", "DELETE FROM ZapatasGR",
           "INSERT INTO ZapatasGT " + generales, "INSERT INTO ZapatasGR " + generales, kTrapecios[0], rectangular});
    if (!c.cambio.isEmpty()) Filas({c.cambio});
    const QByteArray antes = prueba::Md5Archivo(archivo);
    Guion g;
    std::unique_ptr<MarcoCombinadas> w;
    if (c.trapecio) w = std::make_unique<CombinadaTrapezoidal>();
    else w = std::make_unique<CombinadaRectangular>();
    w->show();
    QApplication::processEvents();
    SimularDiscoLleno(c.discoLleno);
    ClicForma(w->QzButton9);
    SimularDiscoLleno(false);
    w->close();
    w.reset();
    EXPECT_EQ(prueba::Md5Archivo(archivo), antes) << "the project was written";
    if (!c.discoLleno) {
      // Every refusal is said: in a message, or as the refused design the report prints.
      const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Combinada"});
      EXPECT_TRUE(!g.mensajes.isEmpty() || !base.Filas(TablaRechazados).isEmpty());
      continue;
    }
    EXPECT_FALSE(g.ventanas.contains("ImpreReport")) << "no report of a database that was not written";
    QStringList llenos;
    for (const auto& m : g.mensajes)
      if (m.texto.contains(" está lleno! Libere espacio")) llenos << m.texto;
    ASSERT_EQ(llenos.size(), 2) << g.mensajes.size();
    EXPECT_TRUE(llenos[0].startsWith("¡No se pudo guardar la zapata en el proyecto!\nNo se pudo escribir en el archivo " +
                                     QFileInfo(archivo).fileName() + ". ¡El disco "))
        << llenos[0].toStdString();
    EXPECT_TRUE(llenos[1].startsWith("¡No se pudo preparar el reporte!\n")) << llenos[1].toStdString();
    EXPECT_FALSE(llenos[1].contains("No se encontró")) << llenos[1].toStdString();
  }
}

// A drawing report after a result report: the two-rectangle and strap-beam windows start it from
// a fresh working report database, so the result rows are gone; the trapezoidal window writes
// into the one the result report left, whose result rows stay.
TEST_F(VentanasFormas, ReporteGraficoTrasElDeResultados) {
  Filas({kTrapecios[0],
         kDosRectangulos,
         kCantilever});
  const QString carpeta = prueba::CarpetaNueva("graficos-formas");
  prueba::GuardarExportacionesEn(carpeta, "formas");
  auto reportes = [&](MarcoCombinadas& w, int filasQuedan, const char* titulo) {
    SCOPED_TRACE(titulo);
    w.show();
    QApplication::processEvents();
    Guion g;
    g.Paso("ImpreReport", &prueba::ExportarReportePdf);
    ClicForma(w.QzButton9);
    ASSERT_EQ(LeerBaseReporte(ArchivoBaseReporte(), {"Combinada"}).Filas("Combinada").size(), 1);
    prueba::PasosReporteGrafico(g);
    ClicForma(w.QzButton11);
    const FuenteDatosMemoria base = LeerBaseReporte(ArchivoBaseReporte(), {"Generales", "Combinada", "Grafico"});
    EXPECT_EQ(base.Filas("Grafico").size(), 3);
    EXPECT_EQ(base.Filas("Generales")[0].value("Titulo").toString(), QString::fromUtf8(titulo));
    EXPECT_EQ(base.Filas("Combinada").size(), filasQuedan);
  };
  {
    CombinadaTrapezoidal w;
    reportes(w, 1, "VUZODUZURER COMBINADAS TRAPEZOIDALES");
  }
  {
    Combinada2Rectangulos w;
    reportes(w, 0, "VUZODUZURER COMBINADAS DOS RECTANGULOS");
  }
  {
    CombinadaCantilever w;
    reportes(w, 0, "VUZODUZURER COMBINADAS CANTILEVER");
  }
}

// The selected footing's drawing report in every combined window moves the bar before each of its
// three views and draws the footing as the window holds it, neither read nor designed again: a mark
// on the record in memory stays, and the sheet stays as it was.
TEST_F(VentanasFormas, ReporteDeLaSeleccionadaPorVistaSinReleerla) {
  Filas({kTrapecios[0], kDosRectangulos, kCantilever,
         "INSERT INTO ZapatasR (Nombre, Titulo, S, L1, L2, P1, PU1, P2, PU2, BX, AX1, AY1, AX2, AY2) "
         "VALUES ('R-1', 'ZAPATA R-1', 4, 0.3, 0.5, 50, 75, 90, 135, 5.2, 0.4, 0.4, 0.4, 0.4)"});
  prueba::GuardarExportacionesEn(prueba::CarpetaNueva("seleccionada-formas"), "formas");
  auto revisar = [](MarcoCombinadas& w, const char* forma) {
    SCOPED_TRACE(forma);
    w.show();
    QApplication::processEvents();
    const std::string hoja = HojaForma(w).join(QLatin1Char('\n')).toStdString();
    DatosCombinada.Titulo = QStringLiteral("EN MEMORIA");
    Guion g;
    prueba::RevisarProgreso(prueba::ProgresoReporteGrafico(g, w, false), {100.0 / 3, 200.0 / 3, 100});
    EXPECT_TRUE(g.PasosCumplidos());
    EXPECT_EQ(LeerBaseReporte(ArchivoBaseReporte(), {"Grafico"}).Filas("Grafico").size(), 3);
    EXPECT_EQ(DatosCombinada.Titulo, "EN MEMORIA") << "the footing as the window holds it";
    EXPECT_EQ(HojaForma(w).join(QLatin1Char('\n')).toStdString(), hoja);
  };
  EnCadaForma(revisar);
}

// The workbook of each window: its sheet, its title and its sheet's headings where its rows fall.
TEST_F(VentanasFormas, LibroDeCadaForma) {
  Filas({kTrapecios[0],
         kDosRectangulos,
         kCantilever});
  const QString carpeta = prueba::CarpetaNueva("libros-formas");
  struct Caso {
    const char* hoja;
    const char* titulo;
    const char* tituloHoja;
    const char* fila35;  // the sheet's row 29 lands in B35
    // The shape's own sheet: Normal font size, widths of columns A and B, size of each drawing
    // (none where the window keeps the shared sheet).
    double fuente = 0, anchoA = 0, anchoB = 0;
    QSize dibujo;
    std::vector<std::pair<int, double>> anchos = {};  // further column widths the sheet must have
  };
  auto exportar = [&](MarcoCombinadas& w, const Caso& k) {
    SCOPED_TRACE(k.hoja);
    w.show();
    QApplication::processEvents();
    prueba::GuardarExportacionesEn(carpeta, "libro");
    for (const char* otra : {"/Imagen2.bmp", "/Imagen3.bmp"}) QFile::remove(CaminoTemporales() + otra);
    Guion g;
    prueba::PasosLibro(g);
    ClicForma(w.QzExcel);
    // The three views pass through the one scratch picture, which keeps the last of them.
    EXPECT_TRUE(QFile::exists(CaminoTemporales() + "/Imagen1.bmp"));
    EXPECT_FALSE(QFile::exists(CaminoTemporales() + "/Imagen2.bmp"));
    EXPECT_FALSE(QFile::exists(CaminoTemporales() + "/Imagen3.bmp"));
    FijarSelectorGuardar({});
    ASSERT_TRUE(QFile::exists(carpeta + "/libro.xlsx"));
    if (prueba::HayUnzip()) {
      prueba::LectorXlsx x(carpeta + "/libro.xlsx");
      ASSERT_TRUE(x.valido());
      EXPECT_EQ(x.Hojas(), QStringList{QString::fromUtf8(k.hoja)});
      EXPECT_EQ(x.Celda(1, "B4").valor, QString::fromUtf8(k.titulo));
      EXPECT_EQ(x.Celda(1, "B6").valor, QString::fromUtf8(k.tituloHoja));
      EXPECT_EQ(x.Celda(1, "B9").valor, "DATOS GENERALES");
      EXPECT_EQ(x.Celda(1, "B35").valor, QString::fromUtf8(k.fila35));
      EXPECT_EQ(x.AnclasImagenes(1).size(), 3);
      const QMap<int, double> anchosLibro = x.AnchosColumna(1);
      for (const auto& [columna, ancho] : k.anchos) EXPECT_NEAR(anchosLibro.value(columna), ancho, 0.72) << "column " << columna;
      if (k.fuente > 0) {
        EXPECT_EQ(x.FuenteNormal().tamano, k.fuente);
        EXPECT_NEAR(anchosLibro.value(1), k.anchoA, 0.72);
        EXPECT_NEAR(anchosLibro.value(2), k.anchoB, 0.72);
        EXPECT_NEAR(anchosLibro.value(3), 1, 0.72);
      }
    }
    if (k.dibujo.isValid()) {
      EXPECT_EQ(QImage(CaminoTemporales() + "/Imagen1.bmp").size(), k.dibujo);
    }
    QFile::remove(carpeta + "/libro.xlsx");
  };
  {
    CombinadaTrapezoidal w;
    exportar(w, {"COMBINADA TRAPEZOIDAL", "ZAPATA COMBINADA TRAPEZOIDAL", "DATOS GENERALES Y RESULTADOS",
                 "Dimensiones de la Base:", 9, 6, 50, QSize(450, 500)});
  }
  {
    Combinada2Rectangulos w;
    exportar(w, {"COMBINADA DOS RECTANGULOS", "ZAPATA COMBINADA (DOS RECTANGULOS)", "DATOS GENERALES Y RESULTADOS",
                 "RESULTADOS DEL ANÁLISIS", 10, 6, 52, QSize(450, 500)});
  }
  {
    CombinadaCantilever w;
    exportar(w, {"COMBINADA CANTILEVER", "ZAPATAS COMBINADAS (CANTILEVER)", "DATOS GENERLES Y RESULTADOS",
                 "Dimensiones la Zapata:", 0, 0, 0, QSize(), {{1, 6.0}, {2, 50.0}, {3, 1.0}}});
  }
}

}  // namespace

// The trapezoid's workbook lays its views out off-screen (ModoExportacion -1): its geometry
// picture is the view drawn so at the workbook's size and print resolution, from the footing as
// the export designed it, and not the on-screen layout, whose dimension lines span less.
TEST_F(VentanasFormas, LibrosDelTrapecioYDeLosDosRectangulosDibujanSusVistasFueraDePantalla) {
  if (!prueba::HayUnzip()) GTEST_SKIP() << "unzip is needed to read the workbook";
  // The box around the red dimension lines and arrowheads.
  const auto cotas = [](const QImage& im) {
    QRect r;
    for (int fila = 0; fila < im.height(); ++fila)
      for (int columna = 0; columna < im.width(); ++columna)
        if (im.pixel(columna, fila) == qRgb(255, 0, 0)) r |= QRect(columna, fila, 1, 1);
    return r;
  };
  struct Forma {
    const char* nombre;
    const char* fila;
    std::function<std::unique_ptr<MarcoCombinadas>()> ventana;
    void (*geometria)(Superficie&, const DatosGeneralesDisenoT&);
  };
  const Forma formas[] = {
      {"trapezoidal", kTrapecios[0], [] { return std::make_unique<CombinadaTrapezoidal>(); }, &DibujarGeometriaTrapezoidal},
      {"dos rectángulos", kDosRectangulos, [] { return std::make_unique<Combinada2Rectangulos>(); },
       &DibujarGeometriaDosRectangulos},
  };
  for (const Forma& f : formas) {
    SCOPED_TRACE(f.nombre);
    Filas({f.fila});
    const QString carpeta = prueba::CarpetaNueva(QStringLiteral("libro-") + QString::fromUtf8(f.nombre).left(4));
    auto w = f.ventana();
    w->show();
    QApplication::processEvents();
    prueba::GuardarExportacionesEn(carpeta, "libro");
    {
      Guion g;
      prueba::PasosLibro(g);
      ClicForma(w->QzExcel);
    }
    FijarSelectorGuardar({});
    EXPECT_EQ(ModoExportacion, 0) << "the screen is drawn in its own mode again";
    prueba::LectorXlsx x(carpeta + "/libro.xlsx");
    ASSERT_TRUE(x.valido());
    const QImage geometria = QImage::fromData(x.Parte(QStringLiteral("xl/media/image1.png")));
    ASSERT_FALSE(geometria.isNull());
    const auto dibujada = [&](int16_t modo) {
      ModoExportacion = modo;
      OpcionCuadricula = 0;
      FactorZoom = 1.0;
      DesplazamientoX = DesplazamientoY = 0;
      Superficie sup(PixelesDeTwips(6750), PixelesDeTwips(7500));
      sup.FijarResolucion(ResolucionGraficosReporte);
      DibujarConEtiquetasDentro(sup, [&] { f.geometria(sup, DatosGeneralesDiseno); });
      ModoExportacion = 0;
      OpcionCuadricula = -1;
      return cotas(sup.Imagen());
    };
    // The sheet's picture is trimmed to what is drawn: the dimensions' span tells the layouts apart.
    const QSize fuera = dibujada(-1).size(), pantalla = dibujada(0).size();
    ASSERT_NE(fuera, pantalla) << "the footing draws differently in the two modes";
    EXPECT_EQ(cotas(geometria).size(), fuera) << "on-screen layout spans " << pantalla.width() << " x " << pantalla.height();
    w.reset();
  }
}

// The combined footings' general-data button is VyrButton1: their QzButton7 is the diagrams view,
// and a name shared by two buttons would let a search by name find the wrong one.
TEST_F(VentanasFormas, BotonGeneralSeLlamaVyrButton1) {
  auto revisar = [](MarcoCombinadas& w, const char* forma) {
    const auto generales = w.findChildren<VyrButton*>(QStringLiteral("VyrButton1"));
    ASSERT_EQ(generales.size(), 1) << forma;
    EXPECT_EQ(generales.front(), w.QzButton7) << forma << ": the frame's general-data button";
    EXPECT_EQ(generales.front()->Caption(), "General") << forma;
    const auto vistas = w.findChildren<VyrButton*>(QStringLiteral("QzButton7"));
    ASSERT_EQ(vistas.size(), 1) << forma;
    EXPECT_NE(vistas.front()->Caption(), "General") << forma << ": QzButton7 is a view";
  };
  CombinadaRectangular r;
  revisar(r, "rectangular");
  CombinadaTrapezoidal t;
  revisar(t, "trapezoidal");
  Combinada2Rectangulos d;
  revisar(d, "dos rectángulos");
  CombinadaCantilever c;
  revisar(c, "cantilever");
}

// "Salvar" and "Retorno" stand inside the outer frame at its foot, under everything else it holds,
// in each shape of the two-column dialog and in the strap-beam dialog; the two-rectangle and the
// strap-beam dialogs give them their forms' 1605 x 675 twips and places (x of "Salvar", of "Retorno",
// y, in twips in the frame), and "Factor Mayoración" its 2115 x 465 at its place (x, y), clear of
// the frames below it, with the caption whole.
TEST_F(VentanasFormas, BotonesDeGuardarYRetornoAlPieDelMarco) {
  auto revisar = [](QDialog& d, const char* forma, bool tamanoDeForma, std::array<int, 5> lugar = {}) {
    d.show();
    QApplication::processEvents();
    auto* marco = d.findChild<QWidget*>(QStringLiteral("QzFrame1"));
    ASSERT_NE(marco, nullptr) << forma;
    const QRect dentro = marco->rect();
    int piso = 0;  // the lowest bottom of the frame's other children
    for (QWidget* hijo : marco->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (hijo->isVisible() && hijo->objectName() != "QzButton1" && hijo->objectName() != "QzButton2")
        piso = std::max(piso, hijo->geometry().bottom());
    for (const char* nombre : {"QzButton2", "QzButton1"}) {
      auto* b = d.findChild<QWidget*>(QString::fromLatin1(nombre));
      ASSERT_NE(b, nullptr) << forma << " " << nombre;
      EXPECT_EQ(b->parentWidget(), marco) << forma << " " << nombre;
      EXPECT_TRUE(dentro.contains(b->geometry())) << forma << " " << nombre;
      EXPECT_GT(b->geometry().top(), piso) << forma << " " << nombre << ": under the frames";
      auto* boton = static_cast<VyrButton*>(b);
      EXPECT_LE(boton->fontMetrics().horizontalAdvance(boton->Caption()), b->width()) << forma << " " << nombre;
      if (tamanoDeForma) {
        EXPECT_EQ(b->size(), QSize(PixelesDeTwips(1605), PixelesDeTwips(675))) << forma << " " << nombre;
        const int x = lugar[std::string_view(nombre) == "QzButton2" ? 0 : 1];
        EXPECT_EQ(b->pos(), QPoint(PixelesDeTwips(x), PixelesDeTwips(lugar[2]))) << forma << " " << nombre;
      }
    }
    auto* factor = d.findChild<VyrButton*>(QStringLiteral("QzButton4"));
    ASSERT_NE(factor, nullptr) << forma;
    EXPECT_LE(factor->fontMetrics().horizontalAdvance(factor->Caption()), factor->width()) << forma;
    if (tamanoDeForma) {
      EXPECT_EQ(factor->size(), QSize(PixelesDeTwips(2115), PixelesDeTwips(465))) << forma;
      EXPECT_EQ(factor->parentWidget(), marco) << forma;
      EXPECT_EQ(factor->pos(), QPoint(PixelesDeTwips(lugar[3]), PixelesDeTwips(lugar[4]))) << forma;
      for (QWidget* hijo : marco->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (hijo != factor && hijo->isVisible()) {
          EXPECT_FALSE(hijo->geometry().intersects(factor->geometry())) << forma << " " << hijo->objectName().toStdString();
        }
      }
    }
  };
  for (int modo : {0, 1, 2}) {
    ModoCombinadaDatos = modo;
    CombinadaDatos d;
    revisar(d, modo == 0 ? "rectangular" : modo == 1 ? "trapezoidal" : "dos rectángulos", modo == 2,
            {5340, 6960, 7080, 9210, 60});
  }
  CombinadaDatosV v;
  revisar(v, "cantilever", true, {4890, 6510, 7920, 10620, 30});
}

// The two-rectangle and the strap-beam dialogs stand every frame, panel and box at its form's place
// and size in twips in the control that holds it. Where a place would cover a control placed before
// it, the control stands just clear of it, moved the pixels of a row's `claro` (frames drawn over a
// neighbour's border on the forms); "S ( m ) =" is wider than the room left of its box, which stands
// that much further right. Every label ends before its box, on its line, inside its frame, and no
// two controls of one container cover each other.
TEST_F(VentanasFormas, MarcosYCajasEnSuLugar) {
  struct Lugar {
    const char* control;
    const char* contenedor;
    int x, y, ancho, alto;  // twips
    QPoint claro;           // pixels
  };
  // Boxes whose width the form leaves open are checked by place and height only (ancho 0).
  const Lugar dosRectangulos[] = {
      {"QzFrame1", "CombinadaDatosDR", 210, 30, 13935, 8055, {}},
      {"QzPanel1", "QzFrame1", 210, 600, 5235, 6285, {}},
      {"QzFrame4", "QzFrame1", 5430, 600, 5895, 2175, {1, 0}},
      {"QzFrame3", "QzFrame1", 11310, 600, 2415, 2175, {2, 0}},
      {"QzFrame7", "QzFrame1", 5430, 2760, 5895, 2235, {1, 1}},
      {"VyrFrame1", "QzFrame1", 11310, 2760, 2415, 2235, {2, 1}},
      {"QzFrame2", "QzFrame1", 5430, 4980, 8295, 1905, {1, 2}},
      {"QzFrame5", "QzFrame4", 180, 480, 2805, 1545, {}},
      {"QzFrame6", "QzFrame4", 2970, 480, 2745, 1545, {1, 0}},
      {"QzFrame9", "QzFrame7", 180, 480, 2805, 1575, {}},
      {"QzFrame8", "QzFrame7", 2970, 480, 2745, 1575, {1, 0}},
      {"Double9", "QzFrame5", 1260, 480, 0, 375, {}},
      {"Double10", "QzFrame5", 1260, 930, 0, 375, {}},
      {"Double11", "QzFrame6", 1260, 480, 0, 375, {}},
      {"Double12", "QzFrame6", 1260, 930, 0, 375, {}},
      {"Double13", "QzFrame9", 1260, 480, 0, 375, {}},
      {"Double14", "QzFrame9", 1260, 930, 0, 375, {}},
      {"Double15", "QzFrame8", 1260, 480, 0, 375, {}},
      {"Double16", "QzFrame8", 1260, 930, 0, 375, {}},
      {"Double5", "QzFrame3", 1230, 660, 0, 375, {}},
      {"Double6", "QzFrame3", 1230, 1080, 0, 375, {}},
      {"Double7", "VyrFrame1", 1230, 630, 0, 375, {}},
      {"Double8", "VyrFrame1", 1230, 1050, 0, 375, {}},
      {"Double1", "QzFrame2", 840, 660, 0, 375, {5, 0}},
      {"Double2", "QzFrame2", 2790, 660, 0, 375, {}},
      {"Double3", "QzFrame2", 4740, 660, 0, 375, {}},
      {"Double4", "QzFrame2", 6930, 660, 0, 375, {}},
      {"R1", "QzFrame2", 1050, 1230, 885, 345, {}},
      {"Text1", "QzFrame2", 2790, 1230, 5055, 345, {}},
      {"QzButton4", "QzFrame1", 9210, 60, 2115, 465, {}},
  };
  const Lugar cantilever[] = {
      {"QzFrame1", "CombinadaDatosV", 210, 30, 13005, 8835, {}},
      {"QzPanel1", "QzFrame1", 270, 540, 6165, 7185, {}},
      {"QzFrame5", "QzFrame1", 6420, 540, 6315, 1875, {1, 0}},
      {"QzFrame7", "QzFrame1", 6420, 2400, 3165, 1605, {1, 1}},
      {"QzFrame4", "QzFrame1", 9570, 2400, 3165, 1605, {2, 1}},
      {"QzFrame2", "QzFrame1", 6420, 3990, 2385, 1605, {1, 2}},
      {"QzFrame6", "QzFrame1", 8790, 3990, 3945, 1605, {2, 2}},
      {"QzFrame3", "QzFrame1", 6420, 5580, 6315, 2145, {1, 3}},
      {"QzButton4", "QzFrame1", 10620, 30, 2115, 465, {}},
  };
  auto revisar = [](QDialog& d, const char* forma, const auto& lugares) {
    d.show();
    QApplication::processEvents();
    for (const Lugar& l : lugares) {
      auto* w = d.findChild<QWidget*>(QString::fromLatin1(l.control));
      ASSERT_NE(w, nullptr) << forma << " " << l.control;
      const std::string donde = std::string(forma) + " " + l.control;
      EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(l.contenedor)) << donde;
      EXPECT_EQ(w->x(), PixelesDeTwips(l.x) + l.claro.x()) << donde;
      EXPECT_EQ(w->y(), PixelesDeTwips(l.y) + l.claro.y()) << donde;
      if (l.ancho > 0) {
        EXPECT_EQ(w->width(), PixelesDeTwips(l.ancho)) << donde;
      }
      EXPECT_EQ(w->height(), PixelesDeTwips(l.alto)) << donde;
    }
    QList<QWidget*> contenedores{d.findChild<QWidget*>(QStringLiteral("QzFrame1"))};
    for (auto* f : contenedores.first()->findChildren<VyrFrame*>()) contenedores << f;
    for (QWidget* c : contenedores) {
      const QList<QWidget*> hijos = c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      for (QWidget* a : hijos)
        for (QWidget* b : hijos)
          if (a < b && a->isVisible() && b->isVisible()) {
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << forma << " " << a->objectName().toStdString() << " over " << b->objectName().toStdString();
          }
      for (QWidget* hijo : hijos)
        EXPECT_TRUE(c->rect().contains(hijo->geometry())) << forma << " " << hijo->objectName().toStdString();
    }
    int etiquetas = 0;
    for (auto* etiqueta : d.findChildren<QLabel*>()) {
      if (!etiqueta->objectName().startsWith("QzLabel1_")) continue;
      ++etiquetas;
      const std::string donde = std::string(forma) + " " + etiqueta->text().toStdString();
      QWidget* marco = etiqueta->parentWidget();
      EXPECT_GE(etiqueta->x(), marco->contentsRect().left()) << donde;
      EXPECT_LE(etiqueta->fontMetrics().horizontalAdvance(etiqueta->text()), etiqueta->width()) << donde;
      // Its box: the control of its frame that begins where the label's line has nothing else.
      const QWidget* caja = nullptr;
      for (QWidget* otro : marco->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (otro != etiqueta && otro->y() == etiqueta->y() && otro->x() > etiqueta->x() &&
            (!caja || otro->x() < caja->x()))
          caja = otro;
      ASSERT_NE(caja, nullptr) << donde;
      EXPECT_LT(etiqueta->geometry().right(), caja->x()) << donde;
      EXPECT_EQ(etiqueta->height(), caja->height()) << donde;
    }
    EXPECT_GT(etiquetas, 0) << forma;
  };
  ModoCombinadaDatos = 2;
  {
    CombinadaDatos d;
    EXPECT_TRUE(d.findChild<VyrFrame*>(QStringLiteral("QzFrame1"))->Caption().isEmpty()) << "the form gives no caption";
    revisar(d, "dos rectángulos", dosRectangulos);
  }
  CombinadaDatosV v;
  EXPECT_EQ(v.findChild<VyrFrame*>(QStringLiteral("QzFrame1"))->Caption(), "Datos Generales Zapata con Viga en Cantilever");
  revisar(v, "cantilever", cantilever);
}

// A title typed alone is a change the two-rectangle dialog asks about before it closes, so that it
// is not dropped unasked; the strap-beam dialog keeps to its form, which leaves the title out.
TEST_F(VentanasFormas, SoloElTituloCambiadoPreguntaEnDosRectangulos) {
  ModoCombinadaDatos = 2;
  CombinadaDatos d;
  d.show();
  EXPECT_FALSE(d.Modificado());
  Teclear(d.Text1, "EJE NUEVO", false);
  EXPECT_TRUE(d.Modificado());
  CombinadaDatosV v;
  v.show();
  Teclear(v.Text1, "EJE NUEVO", false);
  EXPECT_FALSE(v.Modificado());
}

// The strap-beam dialog's labels are the controls its form names, each numbered by its form's
// index in its array and shown in the control that holds it; the sketch's two captions are labels
// lying on the sketch.
TEST_F(VentanasFormas, CantileverRotulosPorSuIndice) {
  struct Rotulo {
    const char* nombre;
    const char* texto;
    const char* contenedor;
  };
  const Rotulo rotulos[] = {
      {"QzLabel1_0", "S ( m)  =", "QzFrame2"},
      {"QzLabel1_1", "Bx1 ( m ) =", "QzFrame2"},
      {"QzLabel1_2", "B ( m ) =", "QzFrame6"},
      {"QzLabel1_3", "Peso Estimado ( tf/m ) =", "QzFrame6"},
      {"QzLabel1_4", "Ax1 ( m ) =", "QzFrame3"},
      {"QzLabel1_5", "Ay1 ( m ) =", "QzFrame3"},
      {"QzLabel1_6", "Ax2 ( m ) =", "QzFrame3"},
      {"QzLabel1_7", "Ay2 ( m ) =", "QzFrame3"},
      {"QzLabel1_8", "P ( tf ) =", "QzFrame4"},
      {"QzLabel1_9", "Pu ( tf ) =", "QzFrame4"},
      {"QzLabel1_10", "P ( tf ) =", "QzFrame7"},
      {"QzLabel1_11", "Pu ( tf ) =", "QzFrame7"},
      {"QzLabel1_16", "Título:", "QzFrame3"},
      {"QzLabel2_0", "Cantiliver Tipo 1", "QzPanel1"},
      {"QzLabel2_1", "Cantiliver Tipo 2", "QzPanel1"},
      {"QzLabel3", "(Ancho Viga)", "QzFrame6"},
  };
  CombinadaDatosV v;
  v.show();
  QApplication::processEvents();
  int numeradas = 0;
  for (auto* l : v.findChildren<QLabel*>())
    if (l->objectName().startsWith("QzLabel1_")) ++numeradas;
  EXPECT_EQ(numeradas, 13) << "one label for each box and the title";
  for (const Rotulo& r : rotulos) {
    auto* l = v.findChild<QLabel*>(QString::fromLatin1(r.nombre));
    EXPECT_NE(l, nullptr) << r.nombre;
    if (!l) continue;
    EXPECT_EQ(l->text().toStdString(), r.texto) << r.nombre;
    EXPECT_EQ(l->parentWidget()->objectName().toStdString(), r.contenedor) << r.nombre;
    EXPECT_TRUE(l->isVisible()) << r.nombre;
    EXPECT_TRUE(l->parentWidget()->rect().contains(l->geometry())) << r.nombre;
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << r.nombre;
  }
  // The two captions head their types, the first over the upper half of the sketch.
  auto* tipo1 = v.findChild<QLabel*>(QStringLiteral("QzLabel2_0"));
  auto* tipo2 = v.findChild<QLabel*>(QStringLiteral("QzLabel2_1"));
  ASSERT_TRUE(tipo1 && tipo2);
  EXPECT_LT(tipo1->geometry().bottom(), tipo2->y());
  EXPECT_LT(tipo1->y(), tipo1->parentWidget()->height() / 2);
  EXPECT_GT(tipo2->y(), tipo2->parentWidget()->height() / 3);
}

// The combined windows lay their panels out with their own gaps: the command bar 90 twips above
// the foot, the list, drawing and sheet 45 above the bar, the drawing's frame 30 from the list and
// from the sheet; the bar 915 high, its commands and the sheet's export 675 high, the export 180
// from the sheet and from the panel's foot; and the export's progress panel is the frame holding its label and bar.
TEST_F(VentanasFormas, HuecosDelMarcoDeLasCombinadas) {
  auto revisar = [](MarcoCombinadas& w, const char* forma) {
    w.resize(1276, 796);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.Panel1->height(), PixelesDeTwips(915)) << forma;
    for (VyrButton* b : w.Panel1->findChildren<VyrButton*>())
      if (b->isVisible() && !b->objectName().startsWith("BtoMove")) {
        EXPECT_EQ(b->height(), PixelesDeTwips(675)) << forma << " " << b->Caption().toStdString();
        EXPECT_EQ(b->y(), PixelesDeTwips(120)) << forma << " " << b->Caption().toStdString();
      }
    EXPECT_EQ(w.QzExcel->height(), PixelesDeTwips(675)) << forma;
    EXPECT_GE(w.QzExcel->width(), PixelesDeTwips(4305)) << forma;
    // The export 180 twips above the sheet panel's foot and 180 under the sheet.
    EXPECT_EQ(w.Panel3->height() - w.QzExcel->geometry().bottom() - 1, PixelesDeTwips(180)) << forma;
    EXPECT_EQ(w.QzExcel->y() - w.Spread1->geometry().bottom() - 1, PixelesDeTwips(180)) << forma;
    const int bajo = PixelesDeTwips(90), sobre = PixelesDeTwips(45), dibujo = PixelesDeTwips(30);
    EXPECT_EQ(w.height() - w.Panel1->geometry().bottom() - 1, bajo) << forma;
    for (QWidget* p : {static_cast<QWidget*>(w.Panel2), static_cast<QWidget*>(w.Panel3), static_cast<QWidget*>(w.Container)})
      EXPECT_EQ(w.Panel1->y() - p->geometry().bottom() - 1, sobre) << forma << " " << p->objectName().toStdString();
    EXPECT_EQ(w.Container->x() - w.Panel2->geometry().right() - 1, dibujo) << forma;
    EXPECT_EQ(w.Panel3->x() - w.Container->geometry().right() - 1, dibujo) << forma;
    // The trapezoidal and cantilever windows' lists are 3345 twips wide.
    const std::string nombre = forma;
    if (nombre == "trapezoidal" || nombre == "cantilever") {
      EXPECT_EQ(w.Spread3->width(), PixelesDeTwips(3345)) << forma;
    }
    const auto* marco = w.QzPanelP->findChild<VyrFrame*>(QStringLiteral("QzFrameP"));
    ASSERT_NE(marco, nullptr) << forma;
    EXPECT_EQ(marco->Caption(), "Exportando las Losas") << forma;
    EXPECT_EQ(w.ProgressBar1->parentWidget(), marco) << forma;
    const auto* etiqueta = w.QzPanelP->findChild<QLabel*>(QStringLiteral("QzLabel4"));
    ASSERT_NE(etiqueta, nullptr) << forma;
    EXPECT_EQ(etiqueta->parentWidget(), marco) << forma;
  };
  EnCadaForma(revisar);
}
