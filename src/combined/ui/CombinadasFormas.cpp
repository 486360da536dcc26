/*
 * Sets up the design windows of the trapezoidal, two-rectangle and strap-beam footings. Each has a
 * function that fills a ConfiguracionCombinada with captions, engine functions and workbook
 * layout, and a thin class that passes it to MarcoCombinadas and then calls Cargar(). Only the
 * strap-beam class overrides steps of the frame, to clear a new footing's data, show its own
 * dialog and word the deletion question. RegistrarCombinadasFormas ties the windows to their
 * toolbar tools and to the look check. The windows and dialogs share RecordsetLista and
 * DatosCombinada, so the order in which those are set matters.
 */
#include "combined/ui/CombinadasFormas.h"

#include <QApplication>

#include "combined/engine/Combinada2Rectangulos.h"
#include "combined/engine/CombinadaCantilever.h"
#include "combined/engine/CombinadaTrapezoidal.h"
#include "combined/engine/GraficoCombinadasFormas.h"
#include "combined/engine/ReporteCombinadasFormas.h"
#include "combined/engine/ResultadosCombinada.h"
#include "combined/engine/ResultadosCombinadasFormas.h"
#include "combined/engine/TablasCombinadasFormas.h"
#include "combined/ui/CombinadaDatos.h"
#include "combined/ui/CombinadaDatosV.h"
#include "controls/base/Twips.h"
#include "core/engine/Estado.h"
#include "core/ui/VentanasRevision.h"
#include "platform/db/BaseDatos.h"
#include "shell/ui/Abridores.h"

namespace cimbra {

namespace {

// Begins with the common configuration and replaces what differs. The reading, design, sheet,
// drawing, saving and report functions have to belong to the same shape, since they are handed to
// the frame as one set.
ConfiguracionCombinada ConfiguracionTrapezoidal() {
  ConfiguracionCombinada r = ConfiguracionBaseCombinada(QStringLiteral("ZapatasT"), QStringLiteral("Zapata Trapezoidal"));
  ConfiguracionMarco& c = r.marco;
  c.ventanaActiva = 2;
  c.temaAyuda = 1090;
  c.anchoLista = 3345;
  c.anchoComandos = 16635;
  // Each pair is a left edge and a width in twips, and each button overlaps the next by 15: 30 +
  // 1635 = 1665 against 1650. The last ends at 14970 + 1605 = 16575, within the 16635 of
  // anchoComandos. Widening a button means shifting those after it.
  c.lugaresComandos = {{30, 1635},   {1650, 1635},  {3270, 1695},  {4950, 1905}, {6840, 1725},
                       {8550, 2355}, {10890, 2235}, {13110, 1875}, {14970, 1605}};
  c.tamanoMovimiento = QSizeF(525, 465);
  // The last three numbers are the view buttons' left edges, one for each view. With buttons 1425
  // wide the third ends at 3030 + 1425 = 4455, which leaves 60 of the 4515 free, the same margin
  // as on the left.
  c.panelVistas = {4515, 645, 1425, 525, {60, 1560, 3030}};
  c.vistas = VistasCombinada(QStringLiteral("Geometría de la zapata trapezoidal. "),
                             QStringLiteral("Diagramas de corte y momentos. "), QStringLiteral("Refuerzo de la zapata combinada. "));
  // The titles go in after VistasCombinada has made the three entries; assigned earlier, they
  // would be lost when c.vistas is replaced.
  c.vistas[0].titulo = QStringLiteral("Geometría");
  c.vistas[1].titulo = QStringLiteral("Solicitaciones");
  c.vistas[2].titulo = QStringLiteral("Refuerzo");
  c.tipoRenombrar = 2;
  c.indiceReporte = 2;
  c.tituloGraficos = QStringLiteral("VUZODUZURER COMBINADAS TRAPEZOIDALES");
  c.encabezadoEliminar = QStringLiteral("Eliminar Fundación Combinada...");
  r.tablaGenerales = TablaGeneralesTrapezoidal;
  r.tipoNueva = 1;
  r.modoDatos = 1;
  r.leer = &LeaCombinadaTrapezoidal;
  r.disenar = &CalcularCombinadaTrapezoidal;
  r.hoja = &HojaResultadosTrapezoidal;
  // Geometry, diagrams and reinforcement, in the order of c.vistas and of the workbook cells.
  r.vistas = {&DibujarGeometriaTrapezoidal, &DibujarDiagramasTrapezoidal, &DibujarRefuerzoTrapezoidal};
  r.salvar = &SalvarZapataTrapezoidal;
  r.filaReporte = &AgregarFilaReporteTrapezoidal;
  r.libro.nombreHoja = QStringLiteral("COMBINADA TRAPEZOIDAL");
  r.libro.titulo = QStringLiteral("ZAPATA COMBINADA TRAPEZOIDAL");
  r.libro.tituloHoja = QStringLiteral("DATOS GENERALES Y RESULTADOS");
  r.libro.subrayados = {QStringLiteral("Dimensiones"), QStringLiteral("Cargas"), QStringLiteral("Datos"),
                        QStringLiteral("Esfuerzos"), QStringLiteral("Reacción"), QStringLiteral("Altura Util por"),
                        QStringLiteral("Altura Asumida"), QStringLiteral("Refuerzo en Dirección"),
                        QStringLiteral("Columna"), QStringLiteral("En el Tramo")};
  r.libro.tamanoFuente = 9;
  // Geometry at D7, diagrams at J7, reinforcement at P7, each drawn 6750 x 7500 twips and laid
  // out off-screen.
  r.celdasLibro = {QPoint(7, 4), QPoint(7, 10), QPoint(7, 16)};
  // 450 x 500 pixels at 96 dpi. This width goes with the cells at columns 4, 10 and 16, six apart,
  // where the narrower 6300-twip drawings sit five apart.
  r.tamanoLibro = QSize(PixelesDeTwips(6750), PixelesDeTwips(7500));
  r.dibujoLibro.modoExportacion = -1;
  return r;
}

// Sets no salvar function, so that entry keeps whatever ConfiguracionBaseCombinada put there.
ConfiguracionCombinada Configuracion2Rectangulos() {
  ConfiguracionCombinada r = ConfiguracionBaseCombinada(QStringLiteral("ZapatasDR"), QStringLiteral("Zapata Dos Rectángulos"));
  ConfiguracionMarco& c = r.marco;
  c.ventanaActiva = 3;
  c.panelVistas = {4515, 645, 1425, 525, {60, 1560, 3030}};
  // This window's view buttons carry no tips.
  c.vistas = VistasCombinada(QString(), QString(), QString());
  c.tipoRenombrar = 3;
  c.indiceReporte = 3;
  c.tituloGraficos = QStringLiteral("VUZODUZURER COMBINADAS DOS RECTANGULOS");
  c.graficosEnBaseNueva = true;
  r.tablaGenerales = TablaGenerales2Rectangulos;
  r.tipoNueva = 2;
  r.modoDatos = 2;
  r.leer = &LeaCombinada2Rectangulos;
  r.disenar = &CalcularCombinada2Rectangulos;
  r.hoja = &HojaResultados2Rectangulos;
  r.vistas = {&DibujarGeometriaDosRectangulos, &DibujarDiagramasDosRectangulos, &DibujarRefuerzoDosRectangulos};
  r.filaReporte = &AgregarFilaReporte2Rectangulos;
  r.libro.nombreHoja = QStringLiteral("COMBINADA DOS RECTANGULOS");
  r.libro.titulo = QStringLiteral("ZAPATA COMBINADA (DOS RECTANGULOS)");
  r.libro.tituloHoja = QStringLiteral("DATOS GENERALES Y RESULTADOS");
  // Each entry pairs a heading with a number. The first heading is the shared constant
  // SeccionDatosCombinada, the other two are literal texts, so a heading reworded elsewhere must
  // be changed here too.
  r.libro.secciones = {{SeccionDatosCombinada, 47}, {QStringLiteral("RESULTADOS DEL ANÁLISIS"), 44},
                       {QStringLiteral("REFUERZO EN LA BASE"), 41}};
  r.libro.subrayados = {QStringLiteral("Dimensiones"), QStringLiteral("Cargas"), QStringLiteral("Datos para"),
                        QStringLiteral("Esfuerzos"), QStringLiteral("Reacción"), QStringLiteral("Cálculo"),
                        QStringLiteral("Refuerzo en la Base Mayor"), QStringLiteral("Refuerzo en la Viga")};
  // Pairs of column number and width; the second column is the wide one.
  r.libro.anchosColumnas = {{1, 6}, {2, 52}, {3, 1}};
  r.libro.tamanoFuente = 10;
  // Laid out off-screen, as the trapezoid's.
  r.celdasLibro = {QPoint(7, 4), QPoint(7, 10), QPoint(7, 16)};
  r.tamanoLibro = QSize(PixelesDeTwips(6750), PixelesDeTwips(7500));
  r.dibujoLibro.modoExportacion = -1;
  return r;
}

// Sets no modoDatos, because the window edits its footings in CombinadaDatosV through
// MostrarDatosElemento and not in the dialog that works by mode. Like the two-rectangle
// configuration, it leaves salvar as the base configuration has it.
ConfiguracionCombinada ConfiguracionCantilever() {
  ConfiguracionCombinada r = ConfiguracionBaseCombinada(QStringLiteral("ZapatasV"), QStringLiteral("Zapata en Cantilever"));
  ConfiguracionMarco& c = r.marco;
  c.ventanaActiva = 4;
  c.anchoLista = 3345;
  c.vistas = VistasCombinada(QStringLiteral(" Geometría de la Zapata Combinada "),
                             QStringLiteral(" Diagramas de Cortes y Momentos "), QStringLiteral(" Refuerzo de la Zapata Combinada "));
  c.tipoRenombrar = 4;
  c.indiceReporte = 4;
  c.anchoComandos = 16635;
  c.botonesMovimiento = false;
  c.tituloGraficos = QStringLiteral("VUZODUZURER COMBINADAS CANTILEVER");
  c.graficosEnBaseNueva = true;
  r.tablaGenerales = TablaGeneralesCantilever;
  r.tipoNueva = 3;
  r.leer = &LeaCombinadaCantilever;
  r.disenar = &CalcularCombinadaCantilever;
  r.hoja = &HojaResultadosCantilever;
  r.vistas = {&DibujarGeometriaCantilever, &DibujarDiagramasCantilever, &DibujarRefuerzoCantilever};
  r.filaReporte = &AgregarFilaReporteCantilever;
  r.libro.nombreHoja = QStringLiteral("COMBINADA CANTILEVER");
  r.libro.titulo = QStringLiteral("ZAPATAS COMBINADAS (CANTILEVER)");
  r.libro.tituloHoja = QStringLiteral("DATOS GENERLES Y RESULTADOS");
  r.libro.secciones = {{SeccionDatosCombinada, 47}, {QStringLiteral("RESULTADOS DEL ANÁLISIS"), 44},
                       {QStringLiteral("REFUERZO EN LA BASE"), 41}};
  r.libro.subrayados = {QStringLiteral("Dimensiones"), QStringLiteral("Cargas"), QStringLiteral("Datos para"),
                        QStringLiteral("Resultantes"), QStringLiteral("Esfuerzos"), QStringLiteral("Reacción"),
                        QStringLiteral("Altura Util en"), QStringLiteral("En la Base"),
                        QStringLiteral("Refuerzo en la Viga"), QStringLiteral("Estribos en")};
  // Geometry at D7, diagrams at I7, reinforcement at N7.
  r.celdasLibro = {QPoint(7, 4), QPoint(7, 9), QPoint(7, 14)};
  r.tamanoLibro = QSize(PixelesDeTwips(6300), PixelesDeTwips(7500));
  return r;
}

// Registers one window class under its toolbar tool and for both review lists. The class is a
// template argument, so the lambdas need to capture nothing. The tool runs a modal window on the
// stack, gone when it closes; the review functions return one made with new, which belongs to
// dueno, or to the caller if dueno is null.
template <typename Ventana>
void RegistrarForma(const QString& herramienta, const QString& nombre) {
  RegistrarAbridor(herramienta, [] {
    Ventana ventana(QApplication::activeWindow());
    ventana.exec();
  });
  auto crear = [](QWidget* dueno) -> QWidget* { return new Ventana(dueno); };
  RegistrarVentanaRevision(nombre, crear);
  RegistrarVentanaDisenoRevision(nombre, crear);
}

}  // namespace

CombinadaTrapezoidal::CombinadaTrapezoidal(QWidget* padre) : MarcoCombinadas(ConfiguracionTrapezoidal(), padre) {
  setObjectName(QStringLiteral("CombinadaTrapezoidal"));
  Cargar();
}

Combinada2Rectangulos::Combinada2Rectangulos(QWidget* padre) : MarcoCombinadas(Configuracion2Rectangulos(), padre) {
  setObjectName(QStringLiteral("Combinada2Rectangulos"));
  Cargar();
}

// Cargar() is called here and not left to the frame's constructor, where virtual calls would not
// yet reach this class's overrides.
CombinadaCantilever::CombinadaCantilever(QWidget* padre) : MarcoCombinadas(ConfiguracionCantilever(), padre) {
  setObjectName(QStringLiteral("CombinadaCantilever"));
  Cargar();
}

// The frame's own initialisation runs first, then the strap-beam fields are cleared if a name is
// present. Without this, a footing created after viewing one with BV = 0.40 would open its dialog
// with that width. Solidaria = 0 makes the dialog start on type 2. With an empty name nothing more
// is done.
void CombinadaCantilever::InicializarElemento() {
  MarcoCombinadas::InicializarElemento();
  // A footing just created (it has its name already) starts from its own empty row: no beam, type
  // or footing sizes of the footing shown before.
  if (!DatosCombinada.Nombre.isEmpty()) {
    DatosCombinadaT& c = DatosCombinada;
    c.BV = c.PPV = c.HV = 0;
    c.BX2 = c.BY2 = c.D1 = c.D2 = c.H1 = c.H2 = 0;
    c.Solidaria = 0;
  }
}

// Sets the same kind number as tipoNueva in ConfiguracionCantilever, so the two must change
// together. The dialog is modal, and the result tells the frame whether it was saved, not merely
// closed.
bool CombinadaCantilever::MostrarDatosElemento() {
  TipoFundacionNueva = 3;
  CombinadaDatosV dialogo(this);
  dialogo.exec();
  return dialogo.Guardado();
}

// The deletion question's second line: the footing's title with eight blanks after it, also when
// the title is empty.
QString CombinadaCantilever::DetalleEliminar() { return DatosCombinada.Titulo + QString(8, QLatin1Char(' ')); }

// Must run before the tools or the look check ask for these windows by name. The tool and window
// names are the lookup keys, so they have to match those used by the callers.
void RegistrarCombinadasFormas() {
  RegistrarForma<CombinadaTrapezoidal>(QStringLiteral("ID_ZapatasT"), QStringLiteral("CombinadaTrapezoidal"));
  RegistrarForma<Combinada2Rectangulos>(QStringLiteral("ID_ZapatasDR"), QStringLiteral("Combinada2Rectangulos"));
  RegistrarForma<CombinadaCantilever>(QStringLiteral("ID_ZapatasV"), QStringLiteral("CombinadaCantilever"));
  // The two-rectangle data dialog on the list's first footing, as "Editar" opens it.
  RegistrarVentanaRevision(QStringLiteral("CombinadaDatosDR"), [](QWidget* dueno) -> QWidget* {
    // The order matters: the window is built first, as its constructor calls Cargar(), then the
    // row and the mode are set, and only then is the dialog created on that state. Only the dialog
    // is returned; the window stays alive as its parent, owned in turn by dueno.
    auto* ventana = new Combinada2Rectangulos(dueno);
    RecordsetLista.fijarPosicion(1);
    // The same number as modoDatos in Configuracion2Rectangulos.
    ModoCombinadaDatos = 2;
    return new CombinadaDatos(ventana);
  });
  // The strap-beam data dialog on the list's first footing, as "Editar" opens it.
  RegistrarVentanaRevision(QStringLiteral("CombinadaDatosV"), [](QWidget* dueno) -> QWidget* {
    auto* ventana = new CombinadaCantilever(dueno);
    // No mode is set here, unlike for the two-rectangle dialog, because CombinadaDatosV serves
    // this one shape.
    RecordsetLista.fijarPosicion(1);
    return new CombinadaDatosV(ventana);
  });
}

}  // namespace cimbra
