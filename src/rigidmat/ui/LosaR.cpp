#include "rigidmat/ui/LosaR.h"

#include <QApplication>
#include <utility>

#include "controls/base/Twips.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/ui/MensajeBox.h"
#include "diseno/ui/SuperficieVentana.h"
#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "reports/engine/EstadoReportes.h"
#include "rigidmat/engine/AnalisisLosaR.h"
#include "rigidmat/engine/GraficoLosaR.h"
#include "rigidmat/engine/HojaLosaR.h"
#include "rigidmat/engine/TablasLosaR.h"
#include "rigidmat/ui/LosaRDatos.h"
#include "rigidmat/ui/LosaRGenerales.h"
#include "rigidmat/ui/LosaRNueva.h"
#include "rigidmat/ui/LosaRReporte.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/ui/Abridores.h"

namespace cimbra {

namespace {

ConfiguracionMarco ConfiguracionLosaR() {
  ConfiguracionMarco c;
  c.tablaLista = QStringLiteral("LosaDatos");
  c.encabezadoLista = QStringLiteral("Losas Rígidas");
  c.encabezadoResultados = QStringLiteral("Datos y Resultados");
  c.tituloVentana = QStringLiteral("Losa Rígida de Fundación");
  c.ventanaActiva = 11;
  // Each view button: object, caption, tip and the tip's title.
  c.vistas = {
      {QStringLiteral("Button0"), QStringLiteral("Inicializar Pantalla"),
       QStringLiteral("Inicializar el gráfico de la losa. "), QStringLiteral("Inicializar")},
      {QStringLiteral("QzButton12"), QStringLiteral("Esfuerzos en Bordes"),
       QStringLiteral("Esfuerzos en los bordes + peso propio. "), QStringLiteral("Esfuerzo Bordes")},
      {QStringLiteral("QzButton8"), QStringLiteral("Esfuerzos de Diseño"),
       QStringLiteral("Esfuerzos para el diseño de la losa. "), QStringLiteral("Esfuerzos diseño")},
      {QStringLiteral("QzButton10"), QStringLiteral("Punzonado Columnas"),
       QStringLiteral("Verificar el punzonado en columnas. "), QStringLiteral("Punzonado Columnas")},
      {QStringLiteral("Button1"), QStringLiteral("Centro Gravedad"),
       QStringLiteral("Centro de gravedad de la losa. "), QStringLiteral("Centro de Gravedad")},
      {QStringLiteral("Button2"), QStringLiteral("Coordenadas Losa"),
       QStringLiteral("Coordenadas de los vértices de la losa. "), QStringLiteral("Coordenadas Losa")},
      {QStringLiteral("Button3"), QStringLiteral("Areas Negativas"),
       QStringLiteral("Coordenadas vértices áreas negativas. "), QStringLiteral("Areas Negativas")},
      {QStringLiteral("Button4"), QStringLiteral("Puntos Adicionales"),
       QStringLiteral("Coordenadas de los puntos adicionales. "), QStringLiteral("Puntos Adicionales")},
      {QStringLiteral("Button5"), QStringLiteral("Coord. Columnas"),
       QStringLiteral("Coordenadas de las columnas en la losa. "), QStringLiteral("Coordenadas Columnas")},
      {QStringLiteral("Button6"), QStringLiteral("Cargas Columnas"),
       QStringLiteral("Cargas en las columnas de la losa. "), QStringLiteral("Cargas Columnas")},
      {QStringLiteral("Button7"), QStringLiteral("Resultante Cargas"),
       QStringLiteral("Posición de la resultante de las cargas. "), QStringLiteral("Resultante Cargas")},
      {QStringLiteral("Button8"), QStringLiteral("Dimensión Columnas"),
       QStringLiteral("Mostrar dimensiones de las columnas. "), QStringLiteral("Dimensión Columnas")},
  };
  c.nuevo = {QStringLiteral("Nueva"), QStringLiteral("Crear Losa"), QStringLiteral("Crear una nueva Losa rígida. ")};
  c.editar = {QStringLiteral("Editar"), QStringLiteral("Editar Losa"), QStringLiteral("Editar la losa rígida seleccionada. ")};
  c.generales = {QStringLiteral("Generales"), QStringLiteral("Datos Generales"),
                 QStringLiteral("Editar los datos generales para el análisis. ")};
  c.renombrar = {QStringLiteral("Renombrar"), QStringLiteral("Renombrar Losa"),
                 QStringLiteral("Renombrar la losa rígida seleccionada. ")};
  c.eliminar = {QStringLiteral("Eliminar"), QStringLiteral("Eliminar Losa"), QStringLiteral("Eliminar la losa rígida seleccionada. ")};
  c.reporteGraficos = {QStringLiteral("Exportar Gráficos"), QStringLiteral("Gráfico Losa"),
                       QStringLiteral("Exportar el gráfico de la losa seleccionada. ")};
  c.exportarImagen = {QStringLiteral("Imagen"), QStringLiteral("Exportar la Imagen"), QStringLiteral("Exportar la imagen seleccionada. ")};
  c.reportes = {QStringLiteral("Reportes"), QStringLiteral("Reportes"),
                QStringLiteral("Visualizar los resultados de la losa seleccionada. ")};
  c.excel = {QStringLiteral("Exportar el Análisis y Diseño a Excel"), QStringLiteral("Exportar Excel"),
             QStringLiteral("Exportar los Resultados del Análisis a Excel. ")};
  c.retorno = {QStringLiteral("Retorno"), QString(), QStringLiteral(" Retorno ")};
  c.prefijoEliminar = QStringLiteral("Losa: ");
  c.preguntaEliminar = QStringLiteral("Esta Usted Seguro de Eliminar la Losa del Proyecto?       \n");
  c.encabezadoEliminar = QStringLiteral("Eliminar Losa...");
  c.tipoRenombrar = 10;
  c.tablasRenombrar = TablasLosaR();
  c.indiceReporte = 13;
  c.tituloGraficos = QStringLiteral("LOSA RIGIDA DE FUNDACION");
  c.tamanoGraficos = QSize(PixelesDeTwips(10500), PixelesDeTwips(12150));
  c.botonesMovimiento = false;
  c.vistasBajoLista = true;
  c.anchoLista = 2925;
  c.panelVistas = {2925, 7395, 2805, 555, {60, 660, 1260, 1860, 2460, 3060, 3660, 4260, 4860, 5460, 6060, 6660}};
  c.excelAnchoHoja = true;
  c.huecoBajoExcel = 90;
  c.huecoSobreExcel = 60;
  c.arribaHoja = 150;
  // The axis letters and the vertex labels stand in fixed pixels beyond the outline.
  c.anchoMinimoDibujo = 480;
  c.huecoBajoComandos = 80;
  c.huecoSobreComandos = 60;
  c.anchoComandos = 15765;
  c.lugaresComandos = {{30, 1605},    {1620, 1515},  {3120, 1845},  {4950, 1905}, {6840, 1665},
                       {8490, 2355}, {10830, 1635}, {12450, 1695}, {14130, 1605}};
  c.zoomMinimo = 0.3;
  c.graficosEnBaseNueva = true;
  // The form's own names: its Button1 and QzButton12 are views.
  c.objetos.nuevo = QStringLiteral("QzButton11");
  c.objetos.generales = QStringLiteral("QzButton1");
  c.objetos.reporteGraficos = QStringLiteral("QzButton7");
  c.objetos.exportarImagen = QStringLiteral("Button9");
  c.objetos.panelVistas = QStringLiteral("Panel4");
  c.altoEncabezadoHoja = 20;
  return c;
}

// The result sheet's title rows keep their own backgrounds.
constexpr uint32_t kFondoDatosLosaR = RGB(220, 229, 247);
constexpr uint32_t kFondoResultadosLosaR = RGB(233, 226, 245);
constexpr uint32_t kFondoEcuacionLosaR = RGB(255, 244, 214);

}  // namespace

LosaR::LosaR(QWidget* padre) : VentanaDiseno(ConfiguracionLosaR(), padre) {
  setObjectName(QStringLiteral("LosaR"));
  // The report button opens the rigid-mat report window, not the frame's report dialog.
  disconnect(QzButton9, &VyrButton::Click, this, nullptr);
  connect(QzButton9, &VyrButton::Click, this, &LosaR::AbrirReporteLosa);
  // The view buttons switch the drawing's flags, which outlive the window; every one but the
  // first is a toggle, and all show released at opening. Only the two stress views and punching
  // release one another; each other toggle stands in a group of its own.
  for (size_t i = 0; i < BotonesVista.size(); ++i) {
    VyrButton* b = BotonesVista[i];
    disconnect(b, &VyrButton::Click, this, nullptr);
    b->SetGroupAllow(i > 0);
    b->SetGroupNumber(i <= 3 ? 1 : static_cast<int>(i) + 1);
    b->SetValue(false);
    connect(b, &VyrButton::Click, this, [this, i] { ClicVista(static_cast<int>(i)); });
  }
  VistasLosaR.OpcionDimensionesColumnas = 0;
  Cargar();
}

bool LosaR::DisenoAceptaGenerales(const DatosGeneralesDisenoT& g) const { return GeneralesLosaRAceptados(g); }

bool LosaR::LeerDatosGenerales() {
  QString error;
  const bool ok = LeerDatosGeneralesLosaR(ConexionProyecto, &error);
  if (!ok && !error.isEmpty()) RechazarGenerales(error);
  return ok;
}

void LosaR::LeaElemento() {
  QString error;
  if (!LeaDatosLosaR(ConexionProyecto, RecordsetLista.texto(QStringLiteral("Nombre")), DatosLosaR, &error)) {
    InicializarLosaR(DatosLosaR);
    RechazarLectura(error, QStringLiteral("Leer Losa..."));
  }
}

void LosaR::InicializarElemento() { InicializarLosaR(DatosLosaR); }

ResultadoCalculo LosaR::CalcularElemento() {
  rechazo_.clear();
  if (auto* b = BotonesVista.size() > 3 ? BotonesVista[3] : nullptr) b->setEnabled(!DatosLosaR.OpcionViga);
  if (DatosLosaR.NumeroVertices() == 0) {
    DatosLosaR.Analizada = false;
    rechazo_ = QStringLiteral("La losa no tiene vértices");
    return ResultadoCalculo::SinDiseno;
  }
  if (!AnalizarLosaR(DatosLosaR, DatosGeneralesDiseno, &rechazo_)) return ResultadoCalculo::Rechazado;
  // A mat without columns carries no load: its analysis under a resultant of 0 tf is no result.
  if (DatosLosaR.NumeroColumnas() == 0) {
    DatosLosaR.Analizada = false;
    rechazo_ = QStringLiteral("La losa no tiene columnas");
    return ResultadoCalculo::SinDiseno;
  }
  return ResultadoCalculo::Disenado;
}

HojaResultados LosaR::HojaResultadosElemento() {
  HojaResultados h;
  h.encabezado = Configuracion().encabezadoResultados;
  for (const auto& l : LineasHojaLosaR(DatosLosaR, DatosGeneralesDiseno, RecordsetLista.texto(QStringLiteral("Nombre")))) {
    switch (l.estilo) {
      case EstiloLineaLosaR::Normal: h.Agregar(l.texto); break;
      case EstiloLineaLosaR::Subtitulo: h.Agregar(l.texto, EstiloFila::Subtitulo); break;
      case EstiloLineaLosaR::TituloDatos: h.Seccion(l.texto, kFondoDatosLosaR); break;
      case EstiloLineaLosaR::TituloResultados: h.Seccion(l.texto, kFondoResultadosLosaR); break;
      case EstiloLineaLosaR::Ecuacion: h.Agregar(l.texto, EstiloFila::Ecuacion, kFondoEcuacionLosaR); break;
    }
  }
  return h;
}

HojaResultados LosaR::HojaRechazo() {
  return HojaElementoRechazado(Configuracion().encabezadoResultados,
                               QStringLiteral("LOSA: ") + RecordsetLista.texto(QStringLiteral("Nombre")), DatosLosaR.Titulo,
                               rechazo_);
}

// The drawing report stores the twelve views one after the other when it takes every mat;
// every other drawing (the screen, the report of the selected mat, the picture export, the
// workbook) shows the flags that stand.
void LosaR::DibujarVista(Superficie& superficie, int vista) {
  const bool doce = LlenandoReporte() != 0 && OpcionAlcanceGrafico[0] != 0 && &superficie != &Picture1->Dibujo() &&
                    vista >= 0 && vista < NumeroVistasLosaR;
  DibujarLosaR(superficie, DatosLosaR, DatosGeneralesDiseno, doce ? FlagsVistaLosaR(vista + 1) : VistasLosaR);
}

bool LosaR::VistaEnReporte(int vista) const {
  if (OpcionAlcanceGrafico[0] == 0 && vista != 0) return false;
  const int numero = OpcionAlcanceGrafico[0] != 0 ? vista + 1 : VistaDeFlagsLosaR(VistasLosaR);
  return !(DatosLosaR.OpcionViga && numero == VistaPunzonadoLosaR);
}

// After every mat's twelve views the screen returns to the base plan, its view buttons released;
// after the one picture of the view on screen the view stays.
void LosaR::TrasGuardarGraficos() {
  if (OpcionAlcanceGrafico[0] == 0) return;
  BloqueoVistas = 1;
  for (size_t i = 1; i < BotonesVista.size(); ++i) BotonesVista[i]->SetValue(false);
  BloqueoVistas = 0;
  VistasLosaR = {};
  if (!ListaVacia()) DibujarVistaActual();
}

QString LosaR::TituloVistaReporte(int vista) const {
  return TituloVistaLosaR(OpcionAlcanceGrafico[0] != 0 ? vista + 1 : VistaDeFlagsLosaR(VistasLosaR));
}

void LosaR::ClicVista(int boton) {
  if (boton < 0 || boton >= static_cast<int>(BotonesVista.size())) return;
  VistasLosaRT& f = VistasLosaR;
  if (boton == 0) {
    BloqueoVistas = 1;
    for (size_t i = 1; i < BotonesVista.size(); ++i) BotonesVista[i]->SetValue(false);
    const uint8_t bordes = f.OpcionEsfuerzosBordes;
    f = {};
    f.OpcionEsfuerzosBordes = bordes;
    BloqueoVistas = 0;
    if (!ListaVacia()) DibujarVistaActual();
    Picture1->setFocus();
    return;
  }
  if (BloqueoVistas == 1) return;
  // The flag each button sets when pressed and clears when released (buttons 1 to 11).
  static uint8_t VistasLosaRT::* const kFlag[12] = {
      nullptr,
      &VistasLosaRT::OpcionEsfuerzos,
      &VistasLosaRT::OpcionEsfuerzos,
      &VistasLosaRT::OpcionPunzonado,
      &VistasLosaRT::OpcionCentroGravedad,
      &VistasLosaRT::OpcionCoordenadasLosa,
      &VistasLosaRT::OpcionAreasNegativas,
      &VistasLosaRT::OpcionPuntosAdicionales,
      &VistasLosaRT::OpcionCoordenadasColumnas,
      &VistasLosaRT::OpcionCargasColumnas,
      &VistasLosaRT::OpcionResultante,
      &VistasLosaRT::OpcionDimensionesColumnas,
  };
  const bool esfuerzos = boton <= 3;  // "Esfuerzos en Bordes", "Esfuerzos de Diseño", "Punzonado Columnas"
  if (BotonesVista[static_cast<size_t>(boton)]->Value()) {
    // Only the three stress and punching buttons change the own-weight switch of the stresses.
    const uint8_t bordes = boton == 1 ? 1 : esfuerzos ? 0 : f.OpcionEsfuerzosBordes;
    f = {};
    f.OpcionEsfuerzosBordes = bordes;
    f.*kFlag[boton] = 1;
    if (boton == 10) f.OpcionCargasColumnas = 1;
  } else {
    f.*kFlag[boton] = 0;
  }
  if (!ListaVacia()) DibujarVistaActual();
  // A view pressed keeps the focus on its button; a view released, or a stress view, gives it back
  // to the drawing.
  if (esfuerzos || !BotonesVista[static_cast<size_t>(boton)]->Value()) Picture1->setFocus();
}

bool LosaR::MostrarNuevoElemento() {
  LosaRNueva dialogo(this);
  return dialogo.exec() == QDialog::Accepted;
}

bool LosaR::MostrarDatosElemento() {
  LosaRDatos dialogo(this);
  dialogo.exec();
  return dialogo.Guardado();
}

void LosaR::MostrarDatosGenerales() {
  const bool aceptado = LosaRGenerales(this).exec() == QDialog::Accepted;
  // The new values act from the next analysis; the mat on screen is analysed again at once, so
  // that its sheet and drawing do not show data the project no longer holds.
  RedisenarTrasGenerales(aceptado);
}

QString LosaR::TablaReporte() const { return QStringLiteral("LosaR"); }

void LosaR::PrepararReporte(Conexion& conexion) {
  conexionReporte_ = &conexion;
  BorrarDetallesReporteLosaR(conexion);
}

bool LosaR::AgregarFilaReporte(Registros& reporte, int) {
  const QString nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
  const bool fila = EscribirFilaReporteLosaR(reporte, nombre, RecordsetLista.texto(QStringLiteral("Titulo")), DatosLosaR);
  return fila && conexionReporte_ &&
         EscribirDetallesReporteLosaR(*conexionReporte_, nombre, HojasReporteLosaR(DatosLosaR));
}

void LosaR::TerminarReporte() { conexionReporte_ = nullptr; }

QString LosaR::PreguntaEliminar() {
  return Configuracion().prefijoEliminar + RecordsetLista.texto(QStringLiteral("Nombre")) + QStringLiteral("      \n") +
         DatosLosaR.Titulo + QLatin1Char('\n') + Configuracion().preguntaEliminar;
}

void LosaR::EliminarDatosElemento(const QString& nombre) {
  // The list row goes with the frame's delete; the outline, holes, columns and points go here.
  for (const QString& t : TablasLosaR().mid(1))
    ConexionProyecto.ejecutar(QStringLiteral("DELETE FROM %1 WHERE Nombre = ?").arg(t), {nombre});
}

void LosaR::ExportarPantallaExcel(const QString& camino) {
  DisenoLibroResultados d;
  d.nombreHoja = QStringLiteral("LOSA RÍGIDA");
  d.usuario = UsuarioPrograma;
  d.titulo = QStringLiteral("LOSA RÍGIDA DE FUNDACIÓN");
  d.tituloHoja = QStringLiteral("DATOS GENERALES Y RESULTADOS");
  d.secciones = {{QStringLiteral("DATOS GENERALES"), 47}, {QStringLiteral("RESULTADOS DEL ANÁLISIS"), 44}};
  for (const QString& e : EcuacionLosaR(DatosLosaR)) d.secciones.push_back({e, 41});
  d.subrayados = {QStringLiteral("Dimensiones"), QStringLiteral("Vértices de la Losa"), QStringLiteral("Areas Negativas"),
                  QStringLiteral("Area:"),       QStringLiteral("Datos Generales de"),  QStringLiteral("Columna:"),
                  QStringLiteral("Geometría"),   QStringLiteral("Resultante de"),       QStringLiteral("Ecuación")};
  d.columnaInmovilizada = 1;
  d.anchosColumnas = {{1, 6}, {2, 55}, {3, 1}};
  d.tamanoFuente = 9;
  // View -1: the drawing with the flags that stand, as on screen.
  ExportarLibroResultados(camino, std::move(d), {{-1, QPoint(7, 4)}}, QSize(PixelesDeTwips(9000), PixelesDeTwips(10500)));
}

void LosaR::AbrirReporteLosa() {
  if (ProyectoEnDisco(QStringLiteral("Reportes..."))) {
    LosaRReporte reporte(this);
    reporte.exec();
  }
  Picture1->setFocus();
}

void RegistrarLosaR() {
  RegistrarAbridor(QStringLiteral("ID_LosaR"), [] {
    LosaR ventana(QApplication::activeWindow());
    ventana.exec();
  });
}

}  // namespace cimbra
