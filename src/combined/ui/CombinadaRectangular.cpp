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

ConfiguracionCombinada ConfiguracionRectangular() {
  ConfiguracionCombinada r;
  ConfiguracionMarco& c = r.marco;
  c.tablaLista = QStringLiteral("ZapatasR");
  c.encabezadoLista = QStringLiteral("Zapata Rectangular");
  c.encabezadoResultados = QStringLiteral("Datos y Resultados");
  c.tituloVentana = QStringLiteral("Vuzoduzurer Combinadas");
  c.ventanaActiva = 1;
  c.vistas = {{QStringLiteral("QzButton10"), QStringLiteral("Geometría"), QStringLiteral("Geometría de la zapata Combinada. ")},
              {QStringLiteral("QzButton7"), QStringLiteral("Diagramas"), QStringLiteral("Diagramas de corte y momentos. ")},
              {QStringLiteral("QzButton8"), QStringLiteral("Refuerzo"), QStringLiteral("Refuerzo de la zapata combinada. ")}};
  c.generales = {QStringLiteral("General"), QStringLiteral("Datos Generales"),
                 QStringLiteral("Editar los datos generales para el diseño. ")};
  c.nuevo = {QStringLiteral("Nueva"), QStringLiteral("Crear Zapata Combinada"),
             QStringLiteral("Crear una nueva zapata combinada. ")};
  c.editar = {QStringLiteral("Editar"), QStringLiteral("Editar Zapata Combinada"),
              QStringLiteral("Editar la zapata combinada seleccionada. ")};
  c.renombrar = {QStringLiteral("Renombrar"), QStringLiteral("Renombrar Zapata Combinada"),
                 QStringLiteral("Renombrar la zapata combinada seleccionada. ")};
  c.eliminar = {QStringLiteral("Eliminar"), QStringLiteral("Eliminar Zapata Combinada"),
                QStringLiteral("Eliminar la zapata combinada seleccionada. ")};
  c.reporteGraficos = {QStringLiteral("Exportar Gráficos"), QStringLiteral("Gráficos Zapata Combinada"),
                       QStringLiteral("Exportar los gráficos de la zapata combinada. ")};
  c.reportes = {QStringLiteral("Reportes"), QStringLiteral("Reportes"),
                QStringLiteral("Exportar los reportes de la zapata \ncombinada. ")};
  c.excel = {QStringLiteral("Exportar el Análisis y Diseño a Excel"), QStringLiteral("Exportar Excel"),
             QStringLiteral("Exportar los Resultados del Análisis a Excel. ")};
  c.exportarImagen = {QStringLiteral("Exportar Imagen"), QStringLiteral("Exportar la Imagen"),
                      QStringLiteral("Exportar la imagen seleccionada. ")};
  c.retorno = {QStringLiteral("Retorno"), QString(), QStringLiteral(" Retorno ")};
  c.tipAnterior = QStringLiteral(" Fundación Anterior ");
  c.tipSiguiente = QStringLiteral(" Siguiente Fundación ");
  c.botonesMovimiento = false;
  // The delete question: the name, the title, then the question.
  c.prefijoEliminar = QString();
  c.preguntaEliminar = QStringLiteral("¿Esta Usted Seguro de Eliminar la Zapata del Proyecto?");
  c.encabezadoEliminar = QStringLiteral("Eliminar la Fundación...");
  c.tipoRenombrar = 1;
  c.tablasRenombrar = {QStringLiteral("ZapatasR")};
  c.indiceReporte = 1;
  c.graficosZapatas = 0;
  c.tituloGraficos = QStringLiteral("VUZODUZURER COMBINADAS DE DOS COLUMNAS");
  c.textoEditarMenu = QStringLiteral("Editar la Fundación Seleccionada...");

  r.tablaGenerales = QStringLiteral("ZapatasGR");
  r.tipoNueva = 0;
  r.modoDatos = 0;
  r.leer = [](Registros& lista, DatosCombinadaT& d, double D8) { return LeaCombinada(lista, d, D8); };
  r.disenar = &CalcularCombinada;
  r.hoja = &HojaResultadosCombinada;
  r.hojaRechazo = &HojaCombinadaRechazada;
  r.vistas = {&DibujarGeometriaRectangular, &DibujarDiagramasRectangular, &DibujarRefuerzoRectangular};
  r.filaReporte = &AgregarFilaReporteCombinada;
  r.libro.nombreHoja = QStringLiteral("ZAPATA COMBINADA");
  r.libro.titulo = QStringLiteral("ZAPATA COMBINADA RECTANGULAR");
  r.libro.tituloHoja = QStringLiteral("DATOS GENERALES Y RESULTADOS");
  r.libro.secciones = {{SeccionDatosCombinada, 47}, {SeccionResultadoCombinada, 44}, {SeccionRefuerzoX, 41},
                       {SeccionRefuerzoY, 41}};
  r.libro.subrayados = {QStringLiteral("Dimensiones"), QStringLiteral("Cargas"), QStringLiteral("Datos para"),
                        QStringLiteral("Esfuerzos"), QStringLiteral("Reacción"), QStringLiteral("Altura Util por"),
                        QStringLiteral("Altura Asumida"), QStringLiteral("Refuerzo en Dirección"),
                        QStringLiteral("Columna"), QStringLiteral("En el Tramo")};
  // Geometry at D7, diagrams at I7, reinforcement at N7, each drawn 6300 x 7500 twips.
  r.celdasLibro = {QPoint(7, 4), QPoint(7, 9), QPoint(7, 14)};
  r.tamanoLibro = QSize(PixelesDeTwips(6300), PixelesDeTwips(7500));
  return r;
}

}  // namespace

CombinadaRectangular::CombinadaRectangular(QWidget* padre) : MarcoCombinadas(ConfiguracionRectangular(), padre) {
  setObjectName(QStringLiteral("CombinadaRectangular"));
  Cargar();
}

void RegistrarCombinadaRectangular() {
  RegistrarAbridor(QStringLiteral("ID_ZapatasC"), [] {
    QWidget* padre = QApplication::activeWindow();
    CombinadaRectangular ventana(padre);
    ventana.exec();
  });
}

}  // namespace cimbra
