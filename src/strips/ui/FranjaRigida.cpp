#include "strips/ui/FranjaRigida.h"

#include <QApplication>
#include <utility>

#include "controls/base/Twips.h"
#include "core/engine/Estado.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"
#include "shell/ui/Abridores.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/GraficoFranjas.h"
#include "strips/engine/ReporteFranjas.h"
#include "strips/engine/ResultadosFranja.h"
#include "strips/engine/TablasFranja.h"
#include "strips/ui/FranjaDatos.h"
#include "combined/engine/DatosCombinada.h"
#include "combined/ui/CombinadaGenerales.h"
#include "combined/ui/CombinadaNueva.h"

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
  c.ventanaActiva = 4;
  c.vistas = {{QStringLiteral("QzButton10"), QStringLiteral("Geometría"), QStringLiteral(" Geometría de la Franja ")},
              {QStringLiteral("VyrButton1"), QStringLiteral("Diagramas"),
               QStringLiteral(" Diagramas de Cortes y Momentos ")},
              {QStringLiteral("QzButton8"), QStringLiteral("Refuerzo"), QStringLiteral(" Refuerzo de la Franja ")}};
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
  c.encabezadoEliminar = QStringLiteral("Eliminar Fundación Corrida...");
  c.tipoRenombrar = 6;
  c.tablasRenombrar = {tablas[0], tablas[1], tablas[2], tablas[3]};
  c.indiceReporte = 6;
  c.graficosZapatas = 0;
  c.tituloGraficos = QStringLiteral("FRANJAS RÍGIDAS DEL PROYECTO");
  c.tamanoGraficos = QSize(PixelesDeTwips(10500), PixelesDeTwips(12000));
  c.textoEditarMenu = QStringLiteral("Editar la Franja Seleccionada...");
  // The axis circles and load labels of the first and last columns stand in fixed pixels beyond
  // the strip's ends; narrower surfaces push them past the edges.
  c.anchoMinimoDibujo = 480;
  return c;
}

}  // namespace

FranjaRigida::FranjaRigida(QWidget* padre)
    : VentanaDiseno(ConfiguracionFranjaRigida(ModoFranjaRigida), padre), modo_(ModoFranjaRigida) {
  setObjectName(QStringLiteral("FranjaRigida"));
  Cargar();
}

bool FranjaRigida::LeerDatosGenerales() {
  QString error;
  const bool ok = LeerDatosGeneralesFranja(ConexionProyecto, modo_, &error);
  if (!error.isEmpty()) MostrarMensaje(error, QStringLiteral("Datos Generales..."), QStringLiteral("Cimbra 2024"), 0, 0, 2);
  return ok;
}

void FranjaRigida::LeaElemento() {
  const QString aviso = LeaDatosCorrida(ConexionProyecto, RecordsetLista, modo_);
  if (!aviso.isEmpty()) MostrarMensaje(aviso, QStringLiteral("Leer Franja..."), QStringLiteral("Cimbra 2024"), 0, 0, 2);
}

void FranjaRigida::InicializarElemento() {
  // After a delete from the list its strip's axis, span and column rows go too.
  BorrarFilasHuerfanas(ConexionProyecto, modo_);
  InicializarDatosFranja();
  // A strip just created: its data dialog saves under its own name and shows its own title.
  if (RecordsetLista.posicion() > 0) {
    DatosFranja.Nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
    DatosFranja.Titulo = RecordsetLista.texto(QStringLiteral("Titulo"));
  }
}

ResultadoCalculo FranjaRigida::CalcularElemento() {
  disenada_ = false;
  if (DatosFranja.NT < 1) {
    ultimo_ = {};
    return ResultadoCalculo::SinDiseno;
  }
  ultimo_ = DatosFranja.OpcionViga ? CalcularFranjaRigida1(modo_) : CalcularFranjaRigida(modo_);
  disenada_ = ultimo_.Correcto;
  return ultimo_.Correcto ? ResultadoCalculo::Disenado : ResultadoCalculo::Rechazado;
}

HojaResultados FranjaRigida::HojaResultadosElemento() {
  HojaResultados h =
      HojaResultadosFranjaRigida(DatosFranja, DatosGeneralesDiseno, RecordsetLista.texto(QStringLiteral("Nombre")), modo_);
  h.encabezado = QStringLiteral("Análisis y Diseño de la Franja Rígida");
  return h;
}

HojaResultados FranjaRigida::HojaRechazo() {
  return HojaElementoRechazado(QStringLiteral("Análisis y Diseño de la Franja Rígida"),
                               QStringLiteral("TIPO: ") + DatosFranja.Nombre, DatosFranja.Titulo, ultimo_.Mensaje);
}

void FranjaRigida::DibujarVista(Superficie& superficie, int vista) {
  if (!disenada_) {
    // A strip without a design (no spans, refused data) shows only the background.
    superficie.Cls();
    return;
  }
  DibujarVistaFranjaRigida(superficie, vista);
}

bool FranjaRigida::MostrarNuevoElemento() {
  TipoFundacionNueva = 4;
  {
    CombinadaNueva dialogo(this);
    dialogo.exec();
  }
  return RespuestaDialogo == -1;
}

bool FranjaRigida::MostrarDatosElemento() {
  FranjaDatos dialogo(modo_, this);
  dialogo.exec();
  return RespuestaDialogo == -1;
}

void FranjaRigida::MostrarDatosGenerales() {
  {
    CombinadaGenerales dialogo(this);
    dialogo.exec();
  }
  if (RespuestaDialogo != 0 && !ListaVacia()) {
    RecordsetLista.fijarPosicion(FilaActiva());
    Calcular();
    DibujarVistaActual();
  }
  RespuestaDialogo = 0;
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

bool FranjaRigida::AgregarFilaReporte(Registros& reporte, int numero) {
  return AgregarFilasReporteFranja(reporte, tramosReporte_, columnasReporte_, numero,
                                   RecordsetLista.texto(QStringLiteral("Nombre")),
                                   RecordsetLista.texto(QStringLiteral("Titulo")), disenada_);
}

QString FranjaRigida::DetalleEliminar() { return DatosFranja.Titulo; }

void FranjaRigida::ExportarPantallaExcel(const QString& camino) {
  DisenoLibroResultados d;
  d.nombreHoja = QStringLiteral("FRANJA ( ") + RecordsetLista.texto(QStringLiteral("Nombre")) + QStringLiteral(" )");
  d.usuario = UsuarioPrograma;
  d.titulo = QStringLiteral("ANÁLISIS Y DISEÑO DE FRANJAS RÍGIDAS");
  d.tituloHoja = QStringLiteral("ANÁLISIS Y DISEÑO DE LA FRANJA RÍGIDA");
  d.secciones = {{SeccionDatosFranja, 47}, {SeccionResultadosFranja, 44}, {SeccionRefuerzoLosaFranja, 41},
                 {SeccionRefuerzoVigaFranja, 41}};
  d.subrayados = {QStringLiteral("Dimensiones"), QStringLiteral("Longitud de los Tramos"), QStringLiteral("Columna del Eje"),
                  QStringLiteral("Tramo")};
  ExportarLibroResultados(camino, std::move(d), {{0, QPoint(7, 4)}, {1, QPoint(7, 14)}, {2, QPoint(7, 24)}},
                          Configuracion().tamanoGraficos);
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
