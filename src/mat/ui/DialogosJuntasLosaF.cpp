/*
 * Three table dialogs over the mat's joints: one appends new joints, one edits coordinates and
 * resistant lines, one edits the tributary areas that give the spring stiffness. Each constructor
 * sets up columns, headings and buttons on the common TablaLosaF. The two editing tables then fill
 * their rows from ModeloLosaF, while the appending one supplies default values for a new row.
 * Asumir goes the other way: it reads the rows back in order and hands them to an engine function
 * that may refuse them with an error text. An editing table may list only some joints, so its rows
 * travel with their joint numbers, not their positions.
 */
#include "mat/ui/DialogosEdicionLosaF.h"
#include "mat/ui/DialogosEdicionLosaFComun.h"

#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "controls/base/Fuentes.h"
#include "controls/combo/VyrCombo.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "diseno/ui/SuperficieVentana.h"
#include "mat/engine/DibujoLosaF.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/engine/LibroJuntasLosaF.h"
#include "mat/engine/OperacionesLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "mat/engine/VistaLosaF.h"
#include "mat/ui/LosaFLineaR.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/ui/ArchivosExportados.h"
#include "reports/ui/OpcionImpreExcel2.h"
#include "reports/ui/VistaPreviaR.h"
#include "shell/ui/Escritorio.h"

namespace cimbra {

using namespace edicionlosaf;

// ---- joints ----

namespace {
// The column order is shared by position: JuntaDeFila reads columns 1 to 5 and FilaNueva and
// ListarJuntas pass their values in the same order. Moving a column here means changing those
// three as well.
std::vector<ColumnaTablaLosaF> ColumnasJuntas() {
  return {{QStringLiteral("X (m)"), 3, -100000, 100000, 10, false, QStringLiteral("Valor Coordenadas en Dirección X: "),
           QStringLiteral("Coordenadas en Dirección X:"), QStringLiteral("Coordenadas en Dirección X...")},
          {QStringLiteral("Y (m)"), 3, -100000, 100000, 10, false, QStringLiteral("Valor Coordenadas en Dirección Y:"),
           QStringLiteral("Coordenadas en Dirección Y"), QStringLiteral("Coordenadas en Dirección Y...")},
          {QStringLiteral("Z (m)"), 3, -100000, 100000, 10, false, QStringLiteral("Valor Coordenadas en Dirección Z:"),
           QStringLiteral("Coordenadas en Dirección Z"), QStringLiteral("Coordenadas en Dirección Z...")},
          {QStringLiteral("Línea X"), 0, 0, 9999, 0, false, QStringLiteral("Valor Linea Resistente en Dirección X:"),
           QStringLiteral("Linea Resistente en Dirección X"), QStringLiteral("Linea Resistente en Dirección X...")},
          {QStringLiteral("Línea Y"), 0, 0, 9999, 0, false, QStringLiteral("Valor Linea Resistente en Dirección Y:"),
           QStringLiteral("Linea Resistente en Dirección Y"), QStringLiteral("Linea Resistente en Dirección Y...")}};
}
// The joint tables' three heading rows: coordinates X, Y, Z in m, then the resistant lines.
void EncabezadoJuntas(Grid& g) {
  g.fijarFilasEncabezado(3);
  g.fijarTexto(0, 0, QStringLiteral("Junta"));
  g.fijarTextoEncabezado(1, 1, QStringLiteral("Coordenadas"));
  // The arguments are row, column, rows spanned and columns spanned, so this title covers columns
  // 1 to 3 of the first heading row.
  g.unirEncabezado(1, 1, 1, 3);
  const char* ejes[] = {"X", "Y", "Z"};
  for (int c = 1; c <= 3; ++c) {
    g.fijarTextoEncabezado(2, c, QString::fromLatin1(ejes[c - 1]));
    g.fijarTextoEncabezado(3, c, QStringLiteral("m"));
  }
  // Columns 2, 3 and 5 lie under the two merged titles, so their own text is blanked and just the
  // text in columns 1 and 4 remains.
  for (int c : {2, 3, 5}) g.fijarTextoEncabezado(1, c, QString());
  g.fijarTextoEncabezado(1, 4, QStringLiteral("Linea Resistente"));
  g.unirEncabezado(1, 4, 1, 2);
  for (int c = 4; c <= 5; ++c) {
    g.fijarTextoEncabezado(2, c, c == 4 ? QStringLiteral("Linea X") : QStringLiteral("Linea Y"));
    // A line number has no unit, so its name takes heading rows 2 and 3 together, where the
    // coordinates show the axis and the metre.
    g.unirEncabezado(2, c, 2, 1);
  }
  g.fijarAlineacion(Bloque::Columnas(4, 5), AlineacionH::Centro, AlineacionV::Centro);
  g.fijarAltoEncabezado(1, 18);
  g.fijarAltoEncabezado(2, 16);
  g.fijarAltoEncabezado(3, 16);
  g.fijarAnchoColumna(0, 4.75);
}
// Every joint, listed by the all-joints button, which also selects every joint in the picture.
std::vector<int32_t> TodasLasJuntas() {
  const int32_t n = ModeloLosaF.NJuntas;
  std::vector<int32_t> juntas;
  for (int32_t j = 1; j <= n; ++j) juntas.push_back(j);
  auto& sel = EstadoGraficoLosaF.JuntasSeleccionadas;
  // Joint numbers start at 1 and index the vector directly, hence the extra entry. With 3 joints
  // it becomes false, true, true, true: entry 0 stands for no joint and must stay unselected. With
  // no joints, just that entry is left.
  sel.assign(static_cast<size_t>(n) + 1, true);
  sel[0] = false;
  return juntas;
}
// Turns one row into the record both Asumir methods pass to the engine. An empty coordinate cell
// counts as 0, so a blank row still yields a joint instead of being skipped.
JuntaNuevaLosaF JuntaDeFila(const TablaLosaF& t, int f) {
  return {t.Valor(1, f).value_or(0), t.Valor(2, f).value_or(0), t.Valor(3, f).value_or(0), t.Entero(4, f), t.Entero(5, f)};
}
}  // namespace

NuevaJunta::NuevaJunta(QWidget* padre)
    : TablaLosaF(padre, QStringLiteral("NuevaJunta"), QStringLiteral("Anexar Nuevas Juntas"), ColumnasJuntas(), true,
                 QStringLiteral("Crear Nuevas Juntas en el Grid?"), QStringLiteral("Crear Juntas en el Grid...")) {
  FijarMarco(QStringLiteral("Anexar Nuevas Juntas en el Grid"));
  EncabezadoJuntas(*Spread1);
  QzButton30 = AgregarBoton(QStringLiteral("QzButton30"), QStringLiteral("Líneas Resistentes"),
                            QStringLiteral("Editar las lineas resistentes del grid. "));
  connect(QzButton30, &VyrButton::Click, this, &NuevaJunta::LineasResistentes);
  if (auto* cuenta = findChild<QLabel*>(QStringLiteral("QzLabel1"))) cuenta->setText(QStringLiteral("Número de Juntas ="));
  QzButton3->SetCaption(QStringLiteral("Anexar Juntas"));
  QzButton3->setToolTip(QStringLiteral("Anezar las juntas asumidas. "));
  // Command2 and Command1 are the base table's own buttons under a second pointer, not new
  // widgets. Once renamed, a findChild for QzButton3 or QzButton7 no longer finds them.
  Command2 = QzButton3;
  Command2->setObjectName(QStringLiteral("Command2"));
  Command1 = QzButton7;
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setToolTip(QStringLiteral(" Cancelar "));
  const std::pair<VyrButton*, int> anchos[] = {{QzButton30, 2625}, {Command2, 2145}, {Command1, 1665}};
  for (const auto& [b, ancho] : anchos) TamanoBotonTwips(b, ancho, 675);
  // The panel at its form's size, centred under the table, each button at its place in it.
  auto* fila = static_cast<QBoxLayout*>(QzPanel1->layout());
  // The buttons leave the row before FilaBotonesTwips places them again, so that none is held by
  // the layout twice. removeWidget keeps their parent, so they are neither deleted nor detached
  // from the panel.
  for (const auto& [b, ancho] : anchos) fila->removeWidget(b);
  QzPanel1->setFixedSize(PixelesDeTwips(6405), PixelesDeTwips(885));
  QzPanel1->parentWidget()->layout()->setAlignment(QzPanel1, Qt::AlignHCenter);
  // Positions and widths in twips belong together: the last button starts at 4740 and is 1665
  // wide, ending at 6405, the panel's width. Each of the other two overlaps its neighbour by 15
  // twips, as in 0 + 2625 against 2610. Change a width and these places must follow.
  FilaBotonesTwips(fila, {{QzButton30, 0, 120}, {Command2, 2610, 120}, {Command1, 4740, 120}});
  AltoDePantalla(0.7);
  TamanoFijo(7545);
}

void NuevaJunta::LineasResistentes() { SubdialogoTabla<LosaFLineaR>(*this, CambioJuntas); }

int NuevaJunta::PrimerNumero() const { return ModeloLosaF.NJuntas + 1; }
void NuevaJunta::FilaNueva(int fila) { FijarFila(fila, PrimerNumero() + fila - 1, {0, 0, 0, 1, 1}); }

bool NuevaJunta::Asumir(QString* error) {
  std::vector<JuntaNuevaLosaF> juntas;
  for (int f = 1; f <= Spread1->filas(); ++f) juntas.push_back(JuntaDeFila(*this, f));
  // All rows go to the engine in one call. On refusal the method leaves before the selection is
  // touched, with the reason in error.
  if (!AnexarJuntasLosaF(ModeloLosaF, juntas, error)) return false;
  // The selection holds one entry per joint, so one made for the old number of joints is dropped
  // after appending.
  LimpiarSeleccionLosaF();
  return true;
}

LosaFJuntas::LosaFJuntas(QWidget* padre)
    : TablaLosaF(padre, QStringLiteral("LosaFJuntas"), QStringLiteral("Datos de las Juntas"), ColumnasJuntas(), false,
                 QStringLiteral("¿Salvar las Modificaciones las Juntas Seleccionadas?"), QStringLiteral("Modificar Juntas del Grid...")) {
  noAvisaCambio_ = true;
  FijarMarco(QStringLiteral("Coordenadas de las Juntas"));
  QzButton3->SetCaption(QStringLiteral("Fijar"));
  FijarTag(QzButton3, QStringLiteral("Fijar Juntas"));
  QzButton3->setToolTip(QStringLiteral("Fijar las juntas asumidas. "));
  EncabezadoJuntas(*Spread1);
  AgregarCuenta(QStringLiteral("Juntas:"));
  QzButton2 = AgregarBotonArriba(QStringLiteral("QzButton2"), QStringLiteral("Colocar"), QStringLiteral(" Mostrar todas las Juntas de la Losa "));
  connect(QzButton2, &VyrButton::Click, this, [this] {
    // The rows are written anew from the model, so cells typed but not yet taken by Asumir are
    // lost.
    ListarJuntas(TodasLasJuntas());
    Spread1->setFocus();
  });
  QzButton4 = AgregarBoton(QStringLiteral("QzButton4"), QStringLiteral("Líneas R."), QStringLiteral("Editar las lineas Resistentes del Grid. "));
  FijarTag(QzButton4, QStringLiteral("Líneas Resistentes"));
  connect(QzButton4, &VyrButton::Click, this, &LosaFJuntas::LineasResistentes);
  QzButton8 = AgregarBotonArriba(QStringLiteral("QzButton8"), QStringLiteral("Filtrar"), QStringLiteral(" Filtrar las Juntas "));
  connect(QzButton8, &VyrButton::Click, this, &LosaFJuntas::Filtrar);
  QzButton6 = AgregarBotonArriba(QStringLiteral("QzButton6"), QStringLiteral("Pantalla"), QStringLiteral(" Imprimir la Pantalla "));
  connect(QzButton6, &VyrButton::Click, this, [this] { VistaPrevia(QStringLiteral("COORDENADAS DE LAS JUNTAS")); });
  QzButton5 = AgregarBoton(QStringLiteral("QzButton5"), QStringLiteral("Excel"), QStringLiteral("Exportar los resultados a Excel. "));
  FijarTag(QzButton5, QStringLiteral("Exportar Excel"));
  connect(QzButton5, &VyrButton::Click, this, &LosaFJuntas::ExportarExcel);
  // Filling comes after the headings and the joint count are in place, because ListarJuntas also
  // updates that count.
  Llenar();
  AltoDePantalla(0.9);
  TamanoFijo(7530);
}

void LosaFJuntas::Filtrar() {
  {
    // The inner block destroys the filter dialog before the table is listed again. Its answer is
    // therefore read from RespuestaFiltro, OpcionReporteLosaF and ValorFiltro, not from the dialog
    // or the result of exec.
    FiltrarJuntas filtro(this);
    filtro.exec();
  }
  // An answer of 0 keeps the present list. Otherwise the filter runs over all the mat's joints,
  // not just those listed, and may leave the table empty. The selection in the picture is not
  // changed.
  if (RespuestaFiltro != 0) {
    std::vector<int32_t> filas;
    for (int32_t j = 1; j <= ModeloLosaF.NJuntas; ++j)
      if (JuntaCumpleFiltro(ModeloLosaF, j, OpcionReporteLosaF, ValorFiltro)) filas.push_back(j);
    ListarJuntas(filas);
  }
  Spread1->setFocus();
}

void LosaFJuntas::LineasResistentes() { SubdialogoTabla<LosaFLineaR>(*this, CambioJuntas); }

// Replaces the rows with the given joints, in the order given. The numbers index the model's
// arrays directly and are not checked here, so the caller must pass numbers from 1 to NJuntas.
void LosaFJuntas::ListarJuntas(const std::vector<int32_t>& juntas) {
  const auto& m = ModeloLosaF;
  // Redrawing is held while the rows are written and must be turned on again before leaving, so an
  // early return added in between would leave the table frozen.
  Spread1->fijarRedibujar(false);
  Spread1->fijarFilas(static_cast<int>(juntas.size()));
  for (size_t f = 0; f < juntas.size(); ++f) {
    const auto j = static_cast<size_t>(juntas[f]);
    FijarFila(static_cast<int>(f) + 1, juntas[f], {m.XF[j], m.YF[j], m.ZF[j], double(m.LineaX[j]), double(m.LineaY[j])});
  }
  Spread1->fijarRedibujar(true);
  ActualizarCuenta();
}

void LosaFJuntas::ExportarExcel() {
  const QList<QVariantList> filas = FilasLibro();
  // The lambda holds the rows by reference, so it has to run before this method returns.
  ExportarLibroTablaLosaF(this, Spread1, [&](const QString& archivo, const OpcionesLibroCargas& o, QString* error) {
    return ExportarJuntasExcel(archivo, filas, o, error);
  });
}

void LosaFJuntas::Llenar() { ListarJuntas(JuntasDeLaVista()); }

bool LosaFJuntas::Asumir(QString* error) {
  std::vector<JuntaNuevaLosaF> juntas;
  for (int f = 1; f <= Spread1->filas(); ++f) juntas.push_back(JuntaDeFila(*this, f));
  // Row numbers and values are parallel lists: if a filtered table shows joint 7 in its first row,
  // the first record changes joint 7, not joint 1.
  if (!CambiarJuntasLosaF(ModeloLosaF, NumerosFilas(), juntas, error)) return false;
  LimpiarSeleccionLosaF();
  // Set only once the model has accepted the rows, so a refused table leaves the flag as it was.
  CambioJuntas = -1;
  return true;
}

// The area in column 1 is the value Asumir takes back. Column 2 repeats the mat's single subgrade
// modulus and column 3 is the product of the two, so neither is stored from here.
LosaFResortes::LosaFResortes(QWidget* padre)
    : TablaLosaF(padre, QStringLiteral("LosaFResortes"), QStringLiteral("Resortes de las Juntas"),
                 {{QStringLiteral("Rigidez del Resorte"), 3, 0, 1000000, 13, false, QStringLiteral("Entre el Area Tributaria (m2):"),
                   QStringLiteral("Area Tributaria de las Juntas"), QStringLiteral("Area Tributaria de las Juntas...")},
                  {QString(), 0, 0, 1e12, 14, true},
                  {QString(), 2, 0, 1e12, 14, true}},
                 false, QStringLiteral("¿Cambiar las Areas de las Juntas Seleccionadas?"),
                 QStringLiteral("Area Tributaria de las Juntas...")) {
  FijarMarco(QStringLiteral("Resorte en las Juntas del Grid"));
  Grid& g = *Spread1;
  g.fijarFilasEncabezado(3);
  g.fijarTexto(0, 0, QStringLiteral("Junta"));
  g.unirEncabezado(1, 1, 1, 3);
  const char* textos[][2] = {{"Area", "m2"}, {"Balasto", "tf/m3"}, {"Resorte", "tf/m"}};
  for (int c = 1; c <= 3; ++c) {
    g.fijarTextoEncabezado(2, c, QString::fromUtf8(textos[c - 1][0]));
    g.fijarTextoEncabezado(3, c, QString::fromUtf8(textos[c - 1][1]));
  }
  g.fijarAltoEncabezado(-1, 15);
  g.fijarAnchoColumna(0, 7.25);
  g.fijarAlineacion(Bloque::Columnas(1, 3), AlineacionH::Centro, AlineacionV::Centro);
  g.fijarColorFondo(Bloque::Columnas(2, 2), QColor(255, 244, 214));
  g.fijarColorFondo(Bloque::Columnas(3, 3), QColor(230, 236, 217));
  for (int c = 2; c <= 3; ++c) g.fijarBorde(Bloque::Columnas(c, c), lado::Contorno, QColor(132, 163, 193), EstiloBorde::Solido);

  QHBoxLayout* arriba = AgregarCuenta(QStringLiteral("Juntas:"));
  Check1 = new VyrCheck(this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->SetCaption(QStringLiteral("Resortes con Valor = 0"));
  // Position 0 puts the check box ahead of the joint count already in that row.
  arriba->insertWidget(0, Check1);
  connect(Check1, &VyrCheck::Click, this, &LosaFResortes::ListaCeros);

  QzButton2 = AgregarBotonArriba(QStringLiteral("QzButton2"), QStringLiteral("Todas"), QStringLiteral(" Mostrar todas las Juntas de la Losa "));
  connect(QzButton2, &VyrButton::Click, this, &LosaFResortes::ListarTodas);
  QzButton6 = AgregarBotonArriba(QStringLiteral("QzButton6"), QStringLiteral("Pantalla"), QStringLiteral(" Imprimir "));
  connect(QzButton6, &VyrButton::Click, this, [this] { VistaPrevia(QStringLiteral("RIGIDEZ DE LOS RESORTES")); });
  QzButton5 = AgregarBoton(QStringLiteral("QzButton5"), QStringLiteral("Exportar a Excel"),
                           QStringLiteral("Exportar los resultados a Excel. "));
  connect(QzButton5, &VyrButton::Click, this, &LosaFResortes::ExportarExcel);
  QzButton4 = AgregarBoton(QStringLiteral("QzButton4"), QStringLiteral("Actualizar"),
                           QStringLiteral("Actualizar el área tributaria de los miembros. "));
  connect(QzButton4, &VyrButton::Click, this, &LosaFResortes::Actualizar);
  QzButton3->setToolTip(QStringLiteral("Fijar la rigidez de los resortes. "));
  // The width is measured from the columns, so it is taken after they have been set up.
  Spread1->setMinimumWidth(Spread1->anchoParaColumnas());
  Llenar();
  AltoDePantalla(0.85);
}

// A typed area shows its stiffness at once.
void LosaFResortes::CeldaCambiada(int columna, int fila) {
  // A cleared cell counts as area 0 and so shows a stiffness of 0.
  if (columna == 1) ValorFijado(1, fila, Valor(1, fila).value_or(0));
}

// Stiffness is area times subgrade modulus: 2.5 m2 on 1200 tf/m3 gives 3000 tf/m. Acting on column
// 1 alone also means that writing column 3 here cannot set off another calculation.
void LosaFResortes::ValorFijado(int columna, int fila, double valor) {
  if (columna == 1) Spread1->fijarNumero(3, fila, valor * DatosGeneralesLosaFActuales().Balasto);
}

void LosaFResortes::ExportarExcel() {
  const QList<QVariantList> filas = FilasLibro();
  ExportarLibroTablaLosaF(this, Spread1, [&](const QString& archivo, const OpcionesLibroCargas& o, QString* error) {
    return ExportarResortesExcel(archivo, filas, o, error);
  });
}

void LosaFResortes::ListarJuntas(const std::vector<int32_t>& juntas) {
  const auto& m = ModeloLosaF;
  const double ks = DatosGeneralesLosaFActuales().Balasto;
  Spread1->fijarRedibujar(false);
  Spread1->fijarFilas(0);  // rows hidden by the zero-spring list come back
  Spread1->fijarFilas(static_cast<int>(juntas.size()));
  for (size_t f = 0; f < juntas.size(); ++f) {
    const double a = m.Area[static_cast<size_t>(juntas[f])];
    FijarFila(static_cast<int>(f) + 1, juntas[f], {a, ks, a * ks});
  }
  Spread1->fijarRedibujar(true);
  ActualizarCuenta();
}

// The coordinates table follows the picture through JuntasDeLaVista. This one goes by the joint
// selection alone, so a resistant line shown in the picture does not narrow it.
void LosaFResortes::Llenar() { ListarJuntas(FilasDeLaVista(EstadoGraficoLosaF.JuntasSeleccionadas, ModeloLosaF.NJuntas)); }

void LosaFResortes::ListarTodas() {
  // Since this also selects every joint, a later Llenar, such as the one in Actualizar, lists them
  // all again.
  ListarJuntas(TodasLasJuntas());
  Spread1->setFocus();
}

// Hides rows without removing them: Asumir still reads the hidden ones, so their areas are kept.
// The test is on the area, not on the stiffness shown. Grid rows count from 1 but setRowHidden
// counts from 0, so row 3 is hidden as index 2.
void LosaFResortes::ListaCeros() {
  const bool ceros = Check1->Value();
  Spread1->fijarRedibujar(false);
  // An empty area counts as no spring.
  for (int f = 1; f <= Spread1->filas(); ++f) Spread1->setRowHidden(f - 1, ceros && Valor(1, f).value_or(0) != 0);
  Check1->SetBackColor(ceros ? RGBVyr(250, 207, 207) : ColorOle(0x8000000Fu));
  if (!ceros) Spread1->setFocus();
  Spread1->fijarRedibujar(true);
}

void LosaFResortes::Actualizar() {
  if (Spread1->filas() == 0) return;
  // The second button, No, is preset, so pressing Enter alone does not recalculate. Any answer but
  // 1 leaves the areas as they are.
  if (MostrarMensaje(QStringLiteral("¿Recalcular el Area Tributaria de las Juntas?"),
                     QStringLiteral("Area Tributaria de las Juntas..."), kCaptionEdicion, Botones::SiNo,
                     Predeterminado::Boton2, Icono::Pregunta) != 1) {
    Spread1->setFocus();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The recalculation must come before Llenar, which reads the areas back from the model. Areas
  // typed but not yet taken are replaced by the model's.
  RecalcularResortes();
  AreasRecalculadas = true;
  Llenar();
  // Qt stacks override cursors, so each one set needs its own restore. A return added after the
  // wait cursor is set must restore it too.
  QApplication::restoreOverrideCursor();
  Spread1->setFocus();
}

bool LosaFResortes::Asumir(QString* error) {
  std::vector<double> areas;
  // An empty cell is taken as area 0, that is, a joint without a spring, the same reading
  // ListaCeros uses.
  for (int f = 1; f <= Spread1->filas(); ++f) areas.push_back(Valor(1, f).value_or(0));
  // Areas change neither the number nor the place of the joints, so the selection is kept, unlike
  // in the other two tables.
  return CambiarAreasLosaF(ModeloLosaF, NumerosFilas(), areas, error);
}

}  // namespace cimbra
