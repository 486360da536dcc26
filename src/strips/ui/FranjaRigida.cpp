#include "strips/ui/FranjaRigida.h"

#include <QApplication>
#include <QBuffer>
#include <utility>

#include "controls/base/Twips.h"
#include "controls/picture/EfectosImagen.h"
#include "core/engine/Estado.h"
#include "diseno/engine/BaseReporte.h"
#include "platform/drawing/GraficoBD.h"
#include "platform/drawing/Superficie.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/ui/OpcionesGrafico.h"
#include "platform/db/BaseDatos.h"
#include "shell/ui/Abridores.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/GraficoFranjas.h"
#include "strips/engine/ReporteFranjas.h"
#include "strips/engine/ResultadosFranja.h"
#include "strips/engine/TablasFranja.h"

namespace cimbra {

namespace {

const QString kTituloFranjas = QStringLiteral("Franjas Rígidas");

ConfiguracionMarco ConfiguracionFranjaRigida(uint8_t modo) {
  ConfiguracionMarco c;
  const QStringList tablas = TablasFranja(modo);
  c.tablaLista = tablas[0];
  c.encabezadoLista = kTituloFranjas;
  c.encabezadoResultados = QStringLiteral("Análisis y Diseño de la Franja Rígida");
  c.tituloVentana = kTituloFranjas;
  c.ventanaActiva = 6;
  c.vistaReiniciaZoom = false;
  // The view buttons carry no tips.
  c.vistas = {{QStringLiteral("QzButton10"), QStringLiteral("Geometría"), QString()},
              {QStringLiteral("VyrButton1"), QStringLiteral("Diagramas"), QString()},
              {QStringLiteral("QzButton8"), QStringLiteral("Refuerzo"), QString()}};
  c.generales = {QStringLiteral("General"), QStringLiteral("Datos Generales"),
                 QStringLiteral("Editar los datos generales del proyecto. ")};
  c.nuevo = {QStringLiteral("Nueva"), QStringLiteral("Crear Franja"), QStringLiteral("Crear una nueva franja rígida. ")};
  c.editar = {QStringLiteral("Editar"), QStringLiteral("Editar Franja"),
              QStringLiteral("Editar la franja rígida seleccionada. ")};
  c.renombrar = {QStringLiteral("Renombrar"), QStringLiteral("Renombrar Franja"),
                 QStringLiteral("Renombrar la franja rígida seleccionada. ")};
  c.eliminar = {QStringLiteral("Eliminar"), QStringLiteral("Eliminar Franja"),
                QStringLiteral("Eliminar la franja rígida seleccionada. ")};
  c.reporteGraficos = {QStringLiteral("Exportar Gráficos"), QStringLiteral("Exportar Gráficos"),
                       QStringLiteral("Exportar los gráficos de la franja rígida. ")};
  c.reportes = {QStringLiteral("Reportes"), QStringLiteral("Exportar Resultados"),
                QStringLiteral("Exportar los resultados del cálculo\nde la franja rígida. ")};
  c.excel = {QStringLiteral("Exportar el Análisis y Diseño a Excel"), QStringLiteral("Exportar Excel"),
             QStringLiteral("Exportar los Resultados del Análisis a Excel. ")};
  c.exportarImagen = {QStringLiteral("Exportar Imagen"), QStringLiteral("Exportar la Imagen"),
                      QStringLiteral("Exportar la imagen seleccionada. ")};
  c.retorno = {QStringLiteral("Retorno"), QString(), QStringLiteral(" Retorno ")};
  c.tipAnterior = QStringLiteral(" Franja Anterior ");
  c.tipSiguiente = QStringLiteral(" Siguiente Franja ");
  c.prefijoEliminar = QString();
  c.preguntaEliminar = QStringLiteral("Esta Usted Seguro de Eliminar la Fundación Corrida del Proyecto?       \n");
  c.lineaTituloEliminar = true;
  c.encabezadoEliminar = QStringLiteral("Eliminar Fundación Corrida...");
  c.tipoRenombrar = 6;
  c.tablasRenombrar = {tablas[0], tablas[1], tablas[2], tablas[3]};
  c.indiceReporte = 6;
  c.graficosZapatas = 0;
  c.tituloGraficos = QStringLiteral("VUZODUZURER FRANJAS RIGIDAS");
  c.graficosEnBaseNueva = true;
  // The selected strip's report draws it as shown, a step per view.
  c.progresoPorVista = true;
  c.graficoSeleccionadoSinReleer = true;
  c.tamanoGraficos = QSize(PixelesDeTwips(10500), PixelesDeTwips(12000));
  c.textoEditarMenu = QStringLiteral("Editar la Fundación Seleccionada...");
  c.tipEditarMenu = QStringLiteral(" Editar la Zapata Seleccionada ");
  // The axis circles and load labels of the first and last columns stand in fixed pixels beyond
  // the strip's ends; narrower surfaces push them past the edges.
  c.anchoMinimoDibujo = 480;
  c.huecoBajoComandos = 90;
  c.huecoSobreComandos = 45;
  return c;
}

}  // namespace

FranjaRigida::FranjaRigida(QWidget* padre)
    : MarcoFranjas(ConfiguracionFranjaRigida(ModoFranjaRigida), ModoFranjaRigida, padre) {
  setObjectName(QStringLiteral("FranjaRigida"));
  Cargar();
}

HojaResultados FranjaRigida::HojaResultadosElemento() {
  HojaResultados h =
      HojaResultadosFranjaRigida(DatosFranja, DatosGeneralesDiseno, RecordsetLista.texto(QStringLiteral("Nombre")), Tipo());
  h.encabezado = QStringLiteral("Análisis y Diseño de la Franja Rígida");
  return h;
}

QStringList FranjaRigida::LineasFallaDelDiseno() { return FallasDibujoFranjaRigida(DatosFranja, DatosGeneralesDiseno); }

void FranjaRigida::DibujarVistaFranja(Superficie& superficie, int vista) {
  DibujarVistaFranjaRigida(superficie, vista, DatosGeneralesDiseno);
}

QString FranjaRigida::TablaReporte() const { return QStringLiteral("Corridas"); }

void FranjaRigida::PrepararReporte(Conexion& conexion) {
  conexion.ejecutar(QStringLiteral("DELETE FROM CorridasLT"));
  conexion.ejecutar(QStringLiteral("DELETE FROM CorridasColumnas"));
  AbrirRecordset(conexion, tramosReporte_, QStringLiteral("CorridasLT"));
  AbrirRecordset(conexion, columnasReporte_, QStringLiteral("CorridasColumnas"));
}

void FranjaRigida::TerminarReporte() {
  tramosReporte_.cerrar();
  columnasReporte_.cerrar();
}

void FranjaRigida::AntesDelReporte() {
  // Closed either way, the report follows with the answers as they then stand.
  ImpreImagenes dialogo(this);
  dialogo.exec();
}

bool FranjaRigida::AgregarFilaReporte(Registros& reporte, int numero) {
  // A strip the design refused has no results to draw.
  const GraficosReporteFranja graficos =
      OpcionImagenesReporte != 0 && Disenada() ? GraficosReporte() : GraficosReporteFranja{};
  return AgregarFilasReporteFranja(reporte, tramosReporte_, columnasReporte_, numero,
                                   RecordsetLista.texto(QStringLiteral("Nombre")),
                                   RecordsetLista.texto(QStringLiteral("Titulo")), Disenada(), graficos);
}

GraficosReporteFranja FranjaRigida::GraficosReporte() {
  GraficosReporteFranja g;
  // Each view as the screen shows it, at its zoom and pan and in its drawing mode; the report
  // has turned the background grid off.
  const EscalaDibujoT escala = EscalaDibujo;
  const int efecto = EfectoGraficos();
  const int ancho = PixelesDeTwips(9000), alto = PixelesDeTwips(10500);
  for (int vista = 0; vista < 3; ++vista) {
    Superficie pantalla(ancho, alto);
    DibujarVistaConEtiquetas(pantalla, vista);
    QImage imagen = pantalla.Imagen();
    Superficie impresion(ancho, alto);
    impresion.FijarResolucion(ResolucionGraficosReporte);
    DibujarVistaConEtiquetas(impresion, vista);
    QImage nitida = impresion.Imagen();
    if (efecto >= 0) {
      imagen = AplicarEfecto(imagen, efecto);
      nitida = AplicarEfecto(nitida, efecto);
    }
    g.vista[vista] = BytesBMP(imagen);
    QBuffer b(&g.impresion[vista]);
    b.open(QIODevice::WriteOnly);
    nitida.save(&b, "PNG");
  }
  EscalaDibujo = escala;
  return g;
}

void FranjaRigida::LLeneDatos() {
  // The grid stays off after the report, until its tool is clicked again.
  OpcionCuadricula = 0;
  MarcoFranjas::LLeneDatos();
}

// The general data are edited for the strips the list holds: an empty list opens no dialog.
void FranjaRigida::MostrarDatosGenerales() {
  if (!ListaVacia()) MarcoFranjas::MostrarDatosGenerales();
}

void FranjaRigida::ExportarPantallaExcel(const QString& camino) {
  DisenoLibroResultados d;
  d.nombreHoja = QStringLiteral("FRANJA RÍGIDA");
  d.usuario = UsuarioPrograma;
  d.titulo = QStringLiteral("Franja Rígida de Fundación").toUpper();
  d.tituloHoja = QStringLiteral("DATOS GENERALES Y RESULTADOS");
  // The beam strip's "REFUERZO EN VIGA Y LOSA" is no section title of the workbook: it stays a plain line.
  d.secciones = {{SeccionDatosFranja, 47}, {SeccionResultadosFranja, 44}, {SeccionRefuerzoLosaFranja, 41}};
  d.subrayados = {QStringLiteral("Dimensiones"), QStringLiteral("Longitud de"),    QStringLiteral("Columna"),
                  QStringLiteral("Datos para"),  QStringLiteral("Esfuerzos"),      QStringLiteral("Reacción"),
                  QStringLiteral("Solicitaciones"), QStringLiteral("Altura Util de"),
                  QStringLiteral("Refuerzo en Dirección"), QStringLiteral("EJE")};
  // The views at D7, I7 and N7; columns H and M are the wide ends of the first two.
  d.anchosColumnas = {{1, 6}, {2, 50}, {3, 1}, {8, 36.5}, {13, 36.5}};
  d.imagenesEnSuCelda = true;
  ExportarLibroResultados(camino, std::move(d), {{0, QPoint(7, 4)}, {1, QPoint(7, 9)}, {2, QPoint(7, 14)}},
                          QSize(PixelesDeTwips(8550), PixelesDeTwips(10050)), {.unaImagenTemporal = true});
}

void RegistrarFranjaRigida() {
  for (const char* id : {"ID_FranjaR", "ID_FranjaR1"}) {
    RegistrarAbridor(QLatin1String(id), [] {
      QWidget* padre = QApplication::activeWindow();
      FranjaRigida ventana(padre);
      ventana.exec();
    });
  }
}

}  // namespace cimbra
