/*
 * Runs the design window of isolated footings on top of MarcoZapatas: a configuration record gives
 * its texts and tables, and the overrides give reading, design, drawing and export. The footing on
 * screen lives in the globals DatosZapata and DatosGeneralesDiseno, so a row has to be read before
 * it is designed or drawn. The outcome of a design stays in ultimo_, which the refusal sheet and
 * the failure text consult afterwards. Plan sides go back to the table on two paths: a design that
 * follows an accepted data dialog, and a change of Qadm.
 */
#include "footings/ui/ZapatasDirectas.h"

#include <QApplication>
#include <QGridLayout>
#include <utility>

#include "controls/base/Twips.h"
#include "controls/combo/VyrCombo.h"
#include "controls/panel/VyrPanel.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/ui/MensajeBox.h"
#include "diseno/ui/SuperficieVentana.h"
#include "footings/engine/GraficoDirectas.h"
#include "footings/engine/ReporteZapatas.h"
#include "footings/engine/ResultadosZapata.h"
#include "footings/engine/TablasZapatas.h"
#include "footings/ui/ZapataDatos.h"
#include "footings/ui/ZapataGenerales.h"
#include "footings/ui/ZapataNueva.h"
#include "platform/db/BaseDatos.h"
#include "shell/ui/Abridores.h"

namespace cimbra {

namespace {

ConfiguracionMarco ConfiguracionZapatas() {
  ConfiguracionMarco c;
  c.tablaLista = QStringLiteral("ZapatasD");
  c.encabezadoLista = QStringLiteral("Tipos Zapatas");
  c.encabezadoResultados = QStringLiteral("Datos y Resultados");
  c.tituloVentana = QStringLiteral("Vuzoduzurer Directas");
  c.ventanaActiva = 0;
  c.movimientoReiniciaZoom = false;
  // The form gives the panel; its two buttons share it 60 twips in, as the combined windows' do.
  c.panelVistas = {5025, 705, 2415, 585, {60, 2550}};
  // The order has to match DibujarVista, which draws the geometry for view 0 and the reinforcement
  // for view 1.
  c.vistas = {{QStringLiteral("QzButton10"), QStringLiteral("Geometría de la Zapata"),
               QStringLiteral("Mostra la geometría de la zapata. ")},
              {QStringLiteral("QzButton8"), QStringLiteral("Refuerzo en la Zapata"),
               QStringLiteral("Mostrar el refuerzo de la zapata. ")}};
  c.generales = {QStringLiteral("Datos Generales"), QStringLiteral("Datos Generales"),
                 QStringLiteral("Editar los datos generales para el diseño. ")};
  c.nuevo = {QStringLiteral("Nueva Zapata"), QStringLiteral("Crear Zapata"),
             QStringLiteral("Crear una nueva zapata directa. ")};
  c.editar = {QStringLiteral("Editar Zapata"), QStringLiteral("Editar Zapata"),
              QStringLiteral("Editar la zapata directa seleccionada. ")};
  c.renombrar = {QStringLiteral("Renombrar"), QStringLiteral("Renombrar Zapata"),
                 QStringLiteral("Renombrar la zapata directa seleccionada. ")};
  c.eliminar = {QStringLiteral("Eliminar"), QStringLiteral("Eliminar Zapata"),
                QStringLiteral("Eliminar la zapata directa seleccionada. ")};
  c.reporteGraficos = {QStringLiteral("Exportar Gráficos"), QStringLiteral("Exportar Gráficos"),
                       QStringLiteral("Exportar los gráficos de las zapatas directas. ")};
  c.reportes = {QStringLiteral("Reportes"), QStringLiteral("Reportes"),
                QStringLiteral("Exportar los reportes de los resultados.. ")};
  c.excel = {QStringLiteral("Exportar el Análisis y Diseño a Excel"), QStringLiteral("Exportar Excel"),
             QStringLiteral("Exportar los Resultados del Análisis a Excel. ")};
  c.exportarImagen = {QStringLiteral("Exportar Imagen"), QStringLiteral("Exportar la Imagen"),
                      QStringLiteral("Exportar la imagen seleccionada. ")};
  c.retorno = {QStringLiteral("Retorno"), QString(), QStringLiteral(" Retorno ")};
  c.prefijoEliminar = QStringLiteral("ZAPATA: ");
  c.preguntaEliminar = QStringLiteral("¿Esta Usted Seguro de Eliminar la Zapata del Proyecto?");
  c.encabezadoEliminar = QStringLiteral("Eliminar Zapata...");
  c.tipoRenombrar = 0;
  c.tablasRenombrar = {QStringLiteral("ZapatasD")};
  c.indiceReporte = 0;
  c.graficosZapatas = 1;
  c.tituloGraficos = QStringLiteral("ZAPATAS DIRECTAS DEL PROYECTO");
  c.textoEditarMenu = QStringLiteral("Editar la Zapata Seleccionada...");
  return c;
}

}  // namespace

ZapatasDirectas::ZapatasDirectas(QWidget* padre) : MarcoZapatas(ConfiguracionZapatas(), padre) {
  setObjectName(QStringLiteral("ZapatasDirectas"));
  // Called here and not in the base constructor, because virtual calls reach this class's
  // overrides only once the base part is built.
  Cargar();
}

bool ZapatasDirectas::LeerDatosGenerales() {
  QString error;
  // The qualification selects the free function; the bare name would find this member, which takes
  // no arguments, and would not compile.
  const bool ok = cimbra::LeerDatosGenerales(ConexionProyecto, QStringLiteral("ZapatasG"), &error);
  // The text is tested apart from ok, so a message is reported whatever the return value is.
  if (!error.isEmpty()) RechazarGenerales(error);
  return ok;
}

QString ZapatasDirectas::LeerZapata() { return LeaZapata(RecordsetLista); }

void ZapatasDirectas::InicializarElemento() { InicializarZapata(); }

bool ZapatasDirectas::CalcularArearMinima(double& minBX, double& minBY) {
  // Only the name is refreshed from the current row. The loads and the rest are those LeerZapata
  // left in DatosZapata, so it has to run first for the same row.
  DatosZapata.Nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
  return cimbra::CalcularArearMinima(DatosZapata, DatosGeneralesDiseno, minBX, minBY);
}

ResultadoCalculo ZapatasDirectas::CalcularElemento() {
  // A value of exactly 0 in P, PU or Qadm ends the method before any design is tried. ultimo_ is
  // cleared first so that nothing of the previous footing's result survives, and then receives
  // only the reason, which HojaRechazo prints.
  if (DatosZapata.P == 0.0 || DatosZapata.PU == 0.0 || DatosGeneralesDiseno.Qadm == 0.0) {
    ultimo_ = {};
    ultimo_.mensaje = MotivoZapataSinDiseno(DatosZapata.P == 0.0 || DatosZapata.PU == 0.0, DatosGeneralesDiseno.Qadm == 0.0);
    return ResultadoCalculo::SinDiseno;
  }
  // Takes the permission left by MostrarDatosElemento and clears it in the same step, so it serves
  // one design at most; a later call finds false until the dialog is accepted again.
  const bool guardar = std::exchange(guardarPlano_, false);
  const ResultadoCalculo r = CalcularZapataCon(&DisenarZapata);
  // The sides are written only when the permission was set, the design succeeded and it enlarged
  // the plan. GuardarPlanoZapata stands last in the condition, so a design that kept the plan
  // writes nothing. A failed write is reported, but the design result is still returned as it was.
  if (guardar && r == ResultadoCalculo::Disenado && ultimo_.planoAgrandado &&
      !GuardarPlanoZapata(RecordsetLista, DatosZapata.BX, DatosZapata.BY))
    AvisarFalloEscritura(QStringLiteral("¡No se pudieron guardar las dimensiones de la zapata en el proyecto!"),
                         RecordsetLista.archivo(), RecordsetLista.ultimoError());
  return r;
}

HojaResultados ZapatasDirectas::HojaResultadosElemento() {
  return HojaResultadosZapata(DatosZapata, DatosGeneralesDiseno, Armaduras);
}

HojaResultados ZapatasDirectas::HojaRechazo() { return HojaZapataRechazada(DatosZapata, ultimo_.mensaje); }

void ZapatasDirectas::DibujarVista(Superficie& superficie, int vista) {
  // A view number other than 0 or 1 draws nothing.
  if (vista == 0) DibujarGeometriaZapata(superficie, DatosGeneralesDiseno, EleccionAceroMostrada());
  else if (vista == 1) DibujarRefuerzoZapata(superficie, DatosGeneralesDiseno, EleccionAceroMostrada());
}

// Kind 0 is the isolated footing, in the same coding as TipoZapataNueva.
bool ZapatasDirectas::MostrarNuevoElemento() { return MostrarNuevaZapata(0); }

bool ZapatasDirectas::MostrarDatosElemento() {
  ZapataDatos dialogo(this);
  dialogo.exec();
  // Guardado() decides, not the result of exec(). The flag is assigned on both outcomes, so a
  // dialog closed without saving also withdraws a permission left from before.
  guardarPlano_ = dialogo.Guardado();
  return guardarPlano_;
}

void ZapatasDirectas::MostrarDatosGenerales() {
  // Copied before the dialog opens, because the dialog works on the same global and the old value
  // would be gone afterwards.
  const double anterior = DatosGeneralesDiseno.Qadm;
  if (ZapataGenerales(this).exec() != QDialog::Accepted) return;
  const double nueva = DatosGeneralesDiseno.Qadm;
  // Going from 1.00 to 1.50 with footings in the list resizes them; accepting 1.50 again, or
  // having an empty list, takes the other branch, which only redesigns.
  if (nueva != anterior && !ListaVacia()) {
    // One transaction covers the whole pass, so the new sides are stored for all the rows written
    // or, after a failure, for none of them.
    ConexionProyecto.iniciarTransaccion();
    RecordsetLista.moverPrimero();
    const int n = RecordsetLista.cantidad();
    // Becomes false at the first failed write and stays so. In the assignment below the write
    // stands before the flag, so the remaining rows are still attempted after a failure.
    bool guardado = true;
    for (int i = 1; i <= n; ++i) {
      const QString aviso = LeerZapata();
      AvisarLectura(aviso);
      double minBX = 0, minBY = 0;
      // A footing without service load has no minimum plan, and one whose row holds a refused
      // value is not written from what was read: either row keeps its sides.
      if (aviso.isEmpty() && CalcularArearMinima(minBX, minBY))
        guardado = GuardarPlanoZapata(RecordsetLista, minBX, minBY) && guardado;
      RecordsetLista.moverSiguiente();
    }
    // A failed row skips the commit through the short circuit. The error is then taken from the
    // recordset, while a failed commit leaves it in the connection; both are read before the
    // rollback, which could replace them.
    if (!guardado || !ConexionProyecto.confirmar()) {
      const QString error = guardado ? ConexionProyecto.ultimoError() : RecordsetLista.ultimoError();
      ConexionProyecto.deshacer();
      AvisarFalloEscritura(QStringLiteral("¡No se pudieron guardar las dimensiones de las zapatas en el proyecto!"),
                           ConexionProyecto.archivo(), error);
      // Queried again after the rollback, so that the recordset shows the stored sides and not the
      // undone ones.
      RecordsetLista.reconsultar();
    }
    // The pass left the recordset beyond its last row and DatosZapata with the last footing read.
    // Position, reading, design and drawing bring the selected footing back, and each step needs
    // the one before it.
    RecordsetLista.fijarPosicion(FilaActiva());
    LeerZapata();  // its message, if any, was shown in the pass above
    Calcular();
    ReglaOpciones();
    DibujarVistaActual();
    MostrarMensaje(
        QStringLiteral("Anterior Q. Admisible del Suelo (kgf/cm2) = ") + Formato(anterior, QStringLiteral("0.00")) +
            QStringLiteral("\nNueva Q. Admisible del Suelo (kgf/cm3) = ") + Formato(nueva, QStringLiteral("0.00")) +
            QStringLiteral("\n¡Las Dimensiones BX Y BY de las Zapatas han sido Recalculados!\n"),
        QStringLiteral("Actualizar BX Y BY..."), QStringLiteral("Cimbra 2024"), Botones::Aceptar,
        Predeterminado::Boton1, Icono::Informacion);
  } else {
    // Other general data changed: the footing on screen is designed again with them.
    RedisenarTrasGenerales(true);
  }
}

bool ZapatasDirectas::AgregarFilaReporte(Registros& reporte, int numero) {
  return AgregarFilaZapata(reporte, numero, &AgregarFilaReporteZapata);
}

QString ZapatasDirectas::FallaDelDiseno() const {
  // Only a completed design is examined for a failure; any other state gives an empty text, since
  // DatosZapata then holds no results to judge.
  return ultimo_.estado == EstadoDiseno::Disenada ? FallaZapata(DatosZapata) : QString();
}

void ZapatasDirectas::ExportarPantallaExcel(const QString& camino) {
  DisenoLibroResultados d;
  // A footing named Z1 gives the sheet name "TIPO ( Z1 )", so the current row has to be the
  // footing on screen.
  d.nombreHoja = QStringLiteral("TIPO ( ") + RecordsetLista.texto(QStringLiteral("Nombre")) + QStringLiteral(" )");
  d.titulo = QStringLiteral("ANÁLISIS Y DISEÑO DE ZAPATAS");
  d.tituloHoja = QStringLiteral("ANÁLISIS Y DISEÑO DE LA ZAPATA");
  d.secciones = {{SeccionDatosGenerales, 47}, {SeccionResultado, 44}, {SeccionRefuerzo, 41},
                 {SeccionDiametrosX, 42}, {SeccionDiametrosY, 46}};
  d.subrayados = {QStringLiteral("Cargas de Servicio"), QStringLiteral("Cargas Mayoradas"),
                  QStringLiteral("Dimensiones del Pedestal"), QStringLiteral("Datos para el Diseño"),
                  QStringLiteral("Dimensiones de la Base"), QStringLiteral("Esfuerzos"),
                  QStringLiteral("Altura Util (D)"), QStringLiteral("Refuerzo en la Dirección"),
                  QStringLiteral("Diámetro:")};
  d.tamanoUsuario = 14;
  d.columnaInmovilizada = 1;
  // Reinforcement at J7; each view drawn on 6750 x 7500 twips.
  ExportarLibroZapata(camino, std::move(d), 10, QSize(PixelesDeTwips(6750), PixelesDeTwips(7500)));
}

// The lambda runs when the tool is used, not at registration. The window's parent is therefore
// whichever window is active at that moment, and the window is destroyed when exec() returns.
void RegistrarZapatasDirectas() {
  RegistrarAbridor(QStringLiteral("ID_ZapatasD"), [] {
    QWidget* padre = QApplication::activeWindow();
    ZapatasDirectas ventana(padre);
    ventana.exec();
  });
}

}  // namespace cimbra
