/*
 * Describes the rectangular footing's window as data and opens it from the toolbar.
 * ConfiguracionRectangular fills one structure with captions, table names and function pointers,
 * and MarcoCombinadas works from it; the class itself adds only its object name and the call to
 * Cargar().
 */
#include "combined/ui/CombinadaRectangular.h"

#include <QApplication>

#include "combined/engine/GraficoCombinadas.h"
#include "combined/engine/ReporteCombinada.h"
#include "combined/engine/ResultadosCombinada.h"
#include "combined/engine/TablasCombinada.h"
#include "controls/base/Twips.h"
#include "shell/ui/Abridores.h"

namespace cimbra {

namespace {

// Starts from the common configuration and overwrites what differs for this shape. c is a
// reference into r.marco, so what is set through it is returned with r.
ConfiguracionCombinada ConfiguracionRectangular() {
  ConfiguracionCombinada r = ConfiguracionBaseCombinada(QStringLiteral("ZapatasR"), QStringLiteral("Zapata Rectangular"));
  ConfiguracionMarco& c = r.marco;
  c.ventanaActiva = 1;
  c.vistas = VistasCombinada(QStringLiteral("Geometría de la zapata Combinada. "),
                             QStringLiteral("Diagramas de corte y momentos. "), QStringLiteral("Refuerzo de la zapata combinada. "));
  c.reportes.tip = QStringLiteral("Exportar los reportes de la zapata \ncombinada. ");
  c.botonesMovimiento = false;
  // The delete question: the name, the title, then the question.
  c.preguntaEliminar = QStringLiteral("¿Esta Usted Seguro de Eliminar la Zapata del Proyecto?");
  c.encabezadoEliminar = QStringLiteral("Eliminar la Fundación...");
  // The frame's numbers for this shape count from 1, while tipoNueva and modoDatos below count
  // from 0; keep the two series apart when adding a shape.
  c.tipoRenombrar = 1;
  c.indiceReporte = 1;
  c.tituloGraficos = QStringLiteral("VUZODUZURER COMBINADAS DE DOS COLUMNAS");
  c.descripcionGraficosProyecto = true;
  // The rectangular window keeps the frame's own drawing width.
  c.anchoMinimoDibujo = 0;

  r.tablaGenerales = QStringLiteral("ZapatasGR");
  r.tipoNueva = 0;
  r.modoDatos = 0;
  r.leer = [](Registros& lista, DatosCombinadaT& d, double D8) { return LeaCombinada(lista, d, D8); };
  r.disenar = &CalcularCombinada;
  r.hoja = &HojaResultadosCombinada;
  // Same order as the captions in c.vistas and the cells in celdasLibro: geometry, diagrams,
  // reinforcement. Reordering one list alone would put a drawing under another's caption or cell.
  r.vistas = {&DibujarGeometriaRectangular, &DibujarDiagramasRectangular, &DibujarRefuerzoRectangular};
  r.salvar = &SalvarZapata;
  r.filaReporte = &AgregarFilaReporteCombinada;
  r.libro.nombreHoja = QStringLiteral("ZAPATA COMBINADA");
  r.libro.titulo = QStringLiteral("ZAPATA COMBINADA RECTANGULAR");
  r.libro.tituloHoja = QStringLiteral("DATOS GENERALES Y RESULTADOS");
  r.libro.subrayados = {QStringLiteral("Dimensiones"), QStringLiteral("Cargas"), QStringLiteral("Datos para"),
                        QStringLiteral("Esfuerzos"), QStringLiteral("Reacción"), QStringLiteral("Altura Util por"),
                        QStringLiteral("Altura Asumida"), QStringLiteral("Refuerzo en Dirección"),
                        QStringLiteral("Columna"), QStringLiteral("En el Tramo")};
  // Geometry at D7, diagrams at I7, reinforcement at N7, each drawn 6300 x 7500 twips.
  r.celdasLibro = {QPoint(7, 4), QPoint(7, 9), QPoint(7, 14)};
  // At 15 twips to the pixel (96 dpi) this is 420 x 500 pixels.
  r.tamanoLibro = QSize(PixelesDeTwips(6300), PixelesDeTwips(7500));
  return r;
}

}  // namespace

// The configuration is built first and handed to the frame's constructor; Cargar() runs in the
// body, when the frame is complete.
CombinadaRectangular::CombinadaRectangular(QWidget* padre) : MarcoCombinadas(ConfiguracionRectangular(), padre) {
  setObjectName(QStringLiteral("CombinadaRectangular"));
  Cargar();
}

// The window is built anew at each opening, with the window active at that moment as its parent,
// and is destroyed when exec() returns.
void RegistrarCombinadaRectangular() {
  RegistrarAbridor(QStringLiteral("ID_ZapatasC"), [] {
    QWidget* padre = QApplication::activeWindow();
    CombinadaRectangular ventana(padre);
    ventana.exec();
  });
}

}  // namespace cimbra
