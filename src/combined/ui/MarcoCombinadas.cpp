#include "combined/ui/MarcoCombinadas.h"

#include <QRect>
#include <algorithm>
#include <utility>

#include "combined/engine/GraficoCombinadas.h"
#include "combined/engine/ReporteCombinada.h"
#include "combined/engine/ResultadosCombinada.h"
#include "combined/ui/CombinadaDatos.h"
#include "combined/ui/CombinadaGenerales.h"
#include "combined/ui/CombinadaNueva.h"
#include "core/engine/Estado.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/EstadoZoom.h"
#include "diseno/ui/SuperficieVentana.h"
#include "footings/engine/TablasZapatas.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "reports/engine/EstadoReportes.h"

namespace cimbra {

MarcoCombinadas::MarcoCombinadas(ConfiguracionCombinada configuracion, QWidget* padre)
    : VentanaDiseno(configuracion.marco, padre), combinada_(std::move(configuracion)) {}

bool MarcoCombinadas::LeerDatosGenerales() {
  QString error;
  const bool ok = cimbra::LeerDatosGenerales(ConexionProyecto, combinada_.tablaGenerales, &error);
  if (!error.isEmpty()) RechazarGenerales(error);
  return ok;
}

void MarcoCombinadas::LeaElemento() {
  RechazarLectura(combinada_.leer(RecordsetLista, DatosCombinada, DatosGeneralesDiseno.D8), QStringLiteral("Leer Zapata..."));
}

void MarcoCombinadas::InicializarElemento() {
  InicializarDatosCombinada(DatosCombinada);
  // A footing just created shows in its data dialog its own title and no moments, not those the
  // record kept from the footing shown before (saving would have given them to the new one).
  if (recienCreada_ && RecordsetLista.posicion() > 0) {
    DatosCombinada.Nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
    DatosCombinada.Titulo = RecordsetLista.texto(QStringLiteral("Titulo"));
    DatosCombinada.M1 = DatosCombinada.Mu1 = DatosCombinada.M2 = DatosCombinada.Mu2 = 0;
  }
  recienCreada_ = false;
}

ResultadoCalculo MarcoCombinadas::CalcularElemento() {
  ultimo_ = combinada_.disenar(DatosCombinada, DatosGeneralesDiseno, RecordsetLista.texto(QStringLiteral("Nombre")));
  switch (ultimo_.estado) {
    case EstadoDiseno::Disenada: return ResultadoCalculo::Disenado;
    case EstadoDiseno::SinCargas: return ResultadoCalculo::SinDiseno;
    default: return ResultadoCalculo::Rechazado;
  }
}

HojaResultados MarcoCombinadas::HojaResultadosElemento() {
  return combinada_.hoja(DatosCombinada, DatosGeneralesDiseno, NombreFundacion);
}

HojaResultados MarcoCombinadas::HojaRechazo() {
  return combinada_.hojaRechazo(DatosCombinada, NombreFundacion, ultimo_.mensaje);
}

void MarcoCombinadas::DibujarForma(Superficie& superficie, int vista) {
  // A footing whose data the design refused is not drawn: its sheet says why.
  if (ultimo_.estado == EstadoDiseno::Rechazada) {
    superficie.Cls();
    if (ModoExportacion == 0) DibujarCuadricula(superficie, EspaciadoCuadriculaCombinadas);
    return;
  }
  if (vista >= 0 && vista < static_cast<int>(combinada_.vistas.size()))
    combinada_.vistas[static_cast<size_t>(vista)](superficie, DatosGeneralesDiseno);
}

void MarcoCombinadas::DibujarVista(Superficie& superficie, int vista) {
  if (&superficie == &Picture1->Dibujo()) {
    AjustarAlDibujo(superficie, vista);
    return;
  }
  if (LlenandoReporte() == 0) {
    DibujarForma(superficie, vista);
    return;
  }
  // The report pictures are the full view at zoom 1, whatever the screen shows.
  const double zoom = FactorZoom;
  const float panX = DesplazamientoX, panY = DesplazamientoY;
  const EscalaDibujoT escala = EscalaDibujo;
  ReiniciarZoom();
  DibujarForma(superficie, vista);
  FactorZoom = zoom;
  DesplazamientoX = panX;
  DesplazamientoY = panY;
  EscalaDibujo = escala;
}

void MarcoCombinadas::AjustarAlDibujo(Superficie& superficie, int vista) {
  // The fit the window set stands for the full view: at another size it is made again.
  if (ajustado_ && FactorZoom == zoomAjuste_ && DesplazamientoX == panXAjuste_ && DesplazamientoY == panYAjuste_)
    ReiniciarZoom();
  ajustado_ = false;
  DibujarForma(superficie, vista);
  if (!ZoomEnExtension()) return;
  const int W = superficie.ScaleWidth(), H = superficie.ScaleHeight();
  constexpr int kMargen = 8;
  // Every length and text of the view scales with the zoom about the surface's centre; a label
  // moved clear of another may land a little apart at another zoom, so the fit is checked again.
  for (int intento = 0; intento < 3; ++intento) {
    QRect caja;
    for (const EtiquetaColocada& e : superficie.Etiquetas())
      caja = caja.united(e.caja).united(e.caja.translated(e.pedido - e.colocado));
    if (caja.isNull() || (caja.top() >= 0 && caja.bottom() < H && caja.left() >= 0 && caja.right() < W)) break;
    const double r = std::min({1.0, (H - 2.0 * kMargen) / std::max(1, caja.height()),
                               (W - 2.0 * kMargen) / std::max(1, caja.width())});
    const double cx = W / 2.0 + DesplazamientoX, cy = H / 2.0 + DesplazamientoY;
    FactorZoom *= r;
    DesplazamientoX = static_cast<float>(-r * (caja.center().x() - cx));
    DesplazamientoY = static_cast<float>(-r * (caja.center().y() - cy));
    DibujarForma(superficie, vista);
    ajustado_ = true;
  }
  zoomAjuste_ = FactorZoom;
  panXAjuste_ = DesplazamientoX;
  panYAjuste_ = DesplazamientoY;
}

bool MarcoCombinadas::MostrarNuevoElemento() {
  TipoFundacionNueva = combinada_.tipoNueva;
  {
    CombinadaNueva dialogo(this);
    recienCreada_ = dialogo.exec() == QDialog::Accepted;
  }
  datosDeNueva_ = recienCreada_;
  return recienCreada_;
}

bool MarcoCombinadas::MostrarDatosElemento() {
  const bool deNueva = std::exchange(datosDeNueva_, false);
  ModoCombinadaDatos = combinada_.modoDatos;
  CombinadaDatos dialogo(this);
  dialogo.exec();
  // The edit command hands the dialog back in its rectangular mode; a new footing's data leave it as set.
  if (!deNueva) ModoCombinadaDatos = 0;
  return dialogo.Guardado();
}

void MarcoCombinadas::MostrarDatosGenerales() {
  const bool aceptado = CombinadaGenerales(this).exec() == QDialog::Accepted;
  RedisenarTrasGenerales(aceptado);
}

bool MarcoCombinadas::AgregarFilaReporte(Registros& reporte, int numero) {
  const QString nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
  const QString titulo = RecordsetLista.texto(QStringLiteral("Titulo"));
  if (ultimo_.estado == EstadoDiseno::Disenada) return combinada_.filaReporte(reporte, numero, nombre, titulo, DatosCombinada);
  // A footing the design did not reach carries no results of the footing designed before it.
  DatosCombinadaT c = DatosCombinada;
  LimpiarResultadosCombinada(c);
  return combinada_.filaReporte(reporte, numero, nombre, titulo, c);
}

void MarcoCombinadas::LLeneDatos() {
  // The selected footing, as edited and designed last, reaches its row before the loop reads them all;
  // one whose read or design was refused, or that had nothing to design, keeps its row as the file
  // holds it.
  if (combinada_.salvar && !ListaVacia() && RechazoElemento().isEmpty() && ultimo_.estado == EstadoDiseno::Disenada) {
    RecordsetLista.fijarPosicion(FilaActiva());
    if (!combinada_.salvar(RecordsetLista, DatosCombinada, DatosGeneralesDiseno.D8))
      AvisarFalloEscritura(QStringLiteral("¡No se pudo guardar la zapata en el proyecto!"), RecordsetLista.archivo(),
                           RecordsetLista.ultimoError());
  }
  VentanaDiseno::LLeneDatos();
}

QString MarcoCombinadas::DetalleEliminar() { return RecordsetLista.texto(QStringLiteral("Titulo")); }

void MarcoCombinadas::ExportarPantallaExcel(const QString& camino) {
  DisenoLibroResultados d = combinada_.libro;
  d.usuario = UsuarioPrograma;
  std::vector<std::pair<int, QPoint>> vistas;
  for (size_t i = 0; i < combinada_.celdasLibro.size(); ++i) vistas.emplace_back(static_cast<int>(i), combinada_.celdasLibro[i]);
  ExportarLibroResultados(camino, std::move(d), vistas, combinada_.tamanoLibro, combinada_.dibujoLibro);
}

ConfiguracionCombinada ConfiguracionBaseCombinada(const QString& tabla, const QString& encabezado) {
  ConfiguracionCombinada r;
  ConfiguracionMarco& c = r.marco;
  c.tablaLista = tabla;
  c.encabezadoLista = encabezado;
  c.encabezadoResultados = QStringLiteral("Datos y Resultados");
  c.tituloVentana = QStringLiteral("Vuzoduzurer Combinadas");
  c.objetos.generales = QStringLiteral("VyrButton1");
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
                QStringLiteral("Exportar los reportes de la zapata combinada. ")};
  c.excel = {QStringLiteral("Exportar el Análisis y Diseño a Excel"), QStringLiteral("Exportar Excel"),
             QStringLiteral("Exportar los Resultados del Análisis a Excel. ")};
  c.exportarImagen = {QStringLiteral("Exportar Imagen"), QStringLiteral("Exportar la Imagen"),
                      QStringLiteral("Exportar la imagen seleccionada. ")};
  c.retorno = {QStringLiteral("Retorno"), QString(), QStringLiteral(" Retorno ")};
  c.tipAnterior = QStringLiteral(" Fundación Anterior ");
  c.tipSiguiente = QStringLiteral(" Siguiente Fundación ");
  c.prefijoEliminar = QString();
  c.preguntaEliminar = QStringLiteral("¿Esta Usted Seguro de Eliminar la Fundación Combinada del Proyecto?");
  c.encabezadoEliminar = QStringLiteral("Eliminar la Fundación Combinada...");
  c.lineaTituloEliminar = true;
  c.tablasRenombrar = {tabla};
  c.graficosZapatas = 0;
  // The selected footing's drawing report moves the bar before each view and draws the footing
  // the window shows, neither read nor designed again.
  c.progresoPorVista = true;
  c.graficoSeleccionadoSinReleer = true;
  c.textoEditarMenu = QStringLiteral("Editar la Fundación Seleccionada...");
  c.tipEditarMenu = QStringLiteral(" Editar la Zapata Seleccionada ");
  // The elevation, the chain and the diagrams' values need this much room to stay legible.
  c.anchoMinimoDibujo = 560;
  c.huecoBajoComandos = 90;
  c.huecoSobreComandos = 45;
  r.hojaRechazo = &HojaCombinadaRechazada;
  r.libro.anchosColumnas = {{1, 6}, {2, 50}, {3, 1}};
  r.libro.secciones = {{SeccionDatosCombinada, 47}, {SeccionResultadoCombinada, 44}, {SeccionRefuerzoX, 41},
                       {SeccionRefuerzoY, 41}};
  return r;
}

std::vector<VistaMarco> VistasCombinada(const QString& tipGeometria, const QString& tipDiagramas,
                                        const QString& tipRefuerzo) {
  return {{QStringLiteral("QzButton10"), QStringLiteral("Geometría"), tipGeometria},
          {QStringLiteral("QzButton7"), QStringLiteral("Diagramas"), tipDiagramas},
          {QStringLiteral("QzButton8"), QStringLiteral("Refuerzo"), tipRefuerzo}};
}

}  // namespace cimbra
