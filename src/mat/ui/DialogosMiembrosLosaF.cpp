/*
 * Lets the user create, list, filter and edit the grid's members, and manage the beam types they
 * refer to, through table dialogs over the shared ModeloLosaF. Member rows stay in the grid until
 * Asumir gathers them with MiembroDeFila and hands the whole batch to the engine, whereas
 * beam-type edits reach the model one by one. Both member tables open the type table through
 * SeccionesDesdeTabla, and that table opens NuevaSeccion to create or modify a type. Accepted
 * edits of members or types set CambioMiembros to -1. Members and types are numbered from 1, and
 * the model's vectors are indexed by those numbers.
 */
#include "mat/ui/DialogosEdicionLosaF.h"
#include "mat/ui/DialogosEdicionLosaFComun.h"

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
#include <QPainter>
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

// ---- members ----

namespace {
// Shared by the drop-down list and by MiembroDeFila, which recognises the direction by comparing
// the cell's text with this one; two separate literals could drift apart and turn X members into
// Y.
const QString kDireccionX = QStringLiteral("Dirección X");
std::vector<ColumnaTablaLosaF> ColumnasMiembros() {
  std::vector<ColumnaTablaLosaF> c = {{QStringLiteral("( I )"), 0, 0, 100000, 9},
                                      {QStringLiteral("( J )"), 0, 0, 100000, 9},
                                      {QStringLiteral("Sección\nTipo"), 0, 0, 9999, 9, false, QStringLiteral("Entre el Tipo de Viga:"),
                                       QStringLiteral("Tipos de Viga"), QStringLiteral("Tipos de Viga...")},
                                      {QStringLiteral("Dimensiones"), -1, 0, 0, 18, true},
                                      {QStringLiteral("Opción\nViga"), -1, 0, 1, 9},
                                      {QStringLiteral("Dirección"), -1, 0, 1, 14},
                                      {QStringLiteral("Principal"), -1, 0, 1, 9}};
  // The vector counts from 0 and the grid from 1, so c[4] and c[6] are grid columns 5 and 7, the
  // option and principal check boxes, and c[5] below is column 6.
  c[4].casilla = c[6].casilla = true;
  // The order matters: ListarMiembros writes 0 for X and 1 for Y into this column, matching the
  // positions in the list.
  c[5].lista = {kDireccionX, QStringLiteral("Dirección Y")};
  return c;
}
// A ticked check box shows on its colour (`opcion` for the option column); the marking buttons
// leave the colours as they are.
void ColorearCasillas(TablaLosaF& t, const QColor& opcion) {
  // These column numbers must stay in step with the check box columns chosen in ColumnasMiembros.
  t.Spread1->fijarColorMarcada(Bloque::Columnas(5, 5), opcion);
  t.Spread1->fijarColorMarcada(Bloque::Columnas(7, 7), QColor(220, 228, 205));
}
// The section, option and principal columns framed; the end joint closed on its right.
void BordesMiembros(Grid& g) {
  const QColor linea(132, 163, 193);
  for (int c : {4, 5, 7}) g.fijarBorde(Bloque::Columnas(c, c), lado::Contorno, linea, EstiloBorde::Solido);
  g.fijarBorde(Bloque::Columnas(2, 2), lado::Derecho, linea, EstiloBorde::Solido);
}
MiembroNuevoLosaF MiembroDeFila(const TablaLosaF& t, int f) {
  return {t.Entero(1, f), t.Entero(2, f), t.Entero(3, f), t.Entero(5, f) == 1, t.Entero(7, f) == 1,
          t.Spread1->texto(6, f).trimmed() == kDireccionX ? 0 : 1};
}
// The section of beam type `tipo` as "B x H" (B with `decimalesB` decimals); empty for no type.
QString SeccionTipo(int tipo, int decimalesB) {
  const auto& m = ModeloLosaF;
  // The type is checked against both the declared count and the vector's real size before it is
  // used as an index, so a 0 or a number past the end gives an empty text instead of a read out of
  // bounds.
  if (tipo < 1 || tipo > m.NTiposViga || static_cast<size_t>(tipo) >= m.TiposViga.size()) return QString();
  // With B = 0.25 and H = 0.5, the three-decimal form reads "0.250 x 0.50" and the two-decimal
  // form "0.25 x 0.50".
  const auto& v = m.TiposViga[static_cast<size_t>(tipo)];
  return Formato(v.B, decimalesB == 3 ? QStringLiteral("0.000") : QStringLiteral("0.00")) + QStringLiteral(" x ") +
         Formato(v.H, QStringLiteral("0.00"));
}
void FijarSeccion(Grid& g, int fila, int tipo, int decimalesB) { g.fijarTexto(4, fila, SeccionTipo(tipo, decimalesB)); }
// "Secciones": the beam-type table; the listed sections follow the edited types.
void SeccionesDesdeTabla(TablaLosaF& t) {
  // The rows are refreshed only when the sub-dialog returns true. Each section is rebuilt from the
  // type now in the row's column 3, so type changes the user has not yet accepted are respected
  // and no other cell is touched.
  if (SubdialogoTabla<LosaFTV>(t, CambioMiembros))
    for (int f = 1; f <= t.Spread1->filas(); ++f) FijarSeccion(*t.Spread1, f, t.Entero(3, f), 2);
}
// Valid types run from 1 to NTiposViga without gaps; 0 stands for no type and is refused.
bool TipoExiste(int tipo) { return tipo >= 1 && tipo <= ModeloLosaF.NTiposViga; }
// "Fijar un Valor..." on the section column: the nearest whole type, which must exist.
bool TipoVigaAdmitido(int columna, double& valor) {
  // Other columns pass unchanged, since only the beam type has to match something in the model.
  if (columna != 3) return true;
  // The rounded number is written back through the reference, so the caller goes on with the whole
  // type: 2.4 becomes 2 and is then looked up as type 2.
  valor = RedondearEntero(valor);
  if (TipoExiste(static_cast<int>(valor))) return true;
  MostrarMensaje(QStringLiteral("Tipo de Viga = ") + QString::number(valor, 'f', 0) +
                     QStringLiteral("\nEste Tipo de Viga no Existe...       "),
                 QStringLiteral("Tipos de Viga..."), kCaptionEdicion, Botones::Aceptar, Predeterminado::Boton1,
                 Icono::Advertencia);
  return false;
}
// A type typed into column 3: its section beside it, or the refusal and `anterior` back.
void TipoTecleado(TablaLosaF& t, int fila, int anterior, const QString& blancos) {
  // With four types in the model, a typed 7 and `anterior` = 2, the message names 7, the cell goes
  // back to 2 and the section shown is that of type 2.
  const int v = t.Entero(3, fila);
  if (!TipoExiste(v)) {
    MostrarMensaje(QStringLiteral("Tipo de Viga: ") + QString::number(v) +
                       QStringLiteral("\nEste Tipo de Viga no Existe...") + blancos,
                   QStringLiteral("Tipos de Viga..."), kCaptionEdicion, Botones::Aceptar, Predeterminado::Boton1,
                   Icono::Advertencia);
    t.Spread1->fijarNumero(3, fila, anterior);
  }
  // The cell is read again rather than reusing `v`, because after a refusal it holds `anterior`;
  // the section text then agrees with the type in both cases.
  FijarSeccion(*t.Spread1, fila, t.Entero(3, fila), 2);
}
}  // namespace

// Builds the table for members that do not exist yet. Rows are filled by FilaNueva, checked by
// FilasValidas and turned into members by Asumir, so nothing in the model changes while the user
// is typing.
NuevoMiembro::NuevoMiembro(QWidget* padre)
    : TablaLosaF(padre, QStringLiteral("NuevoMiembro"), QStringLiteral("MIEMBROS DEL GRID"), ColumnasMiembros(), true,
                 QString(), QStringLiteral("Crear Nuevos Miembros...")) {
  FijarMarco(QStringLiteral("Crear Nuevos Miembros en el Grid"));
  BordesMiembros(*Spread1);
  Spread1->fijarAnchoColumna(0, 5.87);
  // The label is looked up by its object name and the result is tested, so the dialog still opens
  // if no child carries that name.
  if (auto* cuenta = findChild<QLabel*>(QStringLiteral("QzLabel1"))) cuenta->setText(QStringLiteral("Número de Miembros ="));
  QzButton3->SetCaption(QStringLiteral("Fijar los Miembros"));
  QzButton3->setToolTip(QStringLiteral("Aceptar fijar las secciones. "));
  QzButton4 = AgregarBoton(QStringLiteral("QzButton4"), QStringLiteral("Secciones"), QStringLiteral("Editar los tipos de secciones. "));
  connect(QzButton4, &VyrButton::Click, this, [this] { SeccionesDesdeTabla(*this); });
  ColorearCasillas(*this, QColor(255, 233, 191));
  // The first argument is the grid column the pair of buttons works on: 5 for the beam option here
  // and 7 for the principal mark below.
  AgregarMarcas(5, QStringLiteral("Opción Viga:"), SSCommand1, QStringLiteral("SSCommand1"), QStringLiteral(" Marcar "), SSCommand2,
                QStringLiteral("SSCommand2"), QStringLiteral(" Desmarcar "));
  AgregarMarcas(7, QStringLiteral("Principal:"), QzButton5, QStringLiteral("QzButton5"), QStringLiteral(" Marcar "), QzButton6,
                QStringLiteral("QzButton6"), QStringLiteral(" Desmarcar "));
  AltoDePantalla(0.75);
}

bool NuevoMiembro::ValorAdmitido(int columna, double& valor) { return TipoVigaAdmitido(columna, valor); }
bool LosaFMiembros::ValorAdmitido(int columna, double& valor) { return TipoVigaAdmitido(columna, valor); }
void NuevoMiembro::ValorFijado(int columna, int fila, double valor) {
  // A change of type in column 3 is the only one that alters derived text. The cast drops any
  // fraction, so it counts on the whole number that ValorAdmitido leaves in the value.
  if (columna == 3) FijarSeccion(*Spread1, fila, static_cast<int>(valor), 2);
}
void LosaFMiembros::ValorFijado(int columna, int fila, double valor) {
  if (columna == 3) FijarSeccion(*Spread1, fila, static_cast<int>(valor), 2);
}
// A new row has no stored member: a refused type falls back to type 1, as new rows start.
void NuevoMiembro::CeldaCambiada(int columna, int fila) {
  if (columna == 3) TipoTecleado(*this, fila, 1, QString());
}
void LosaFMiembros::CeldaCambiada(int columna, int fila) {
  // A filtered list does not start at member 1, so the row must be translated to its member number
  // before the model is read: row 1 may well be member 7. Numbers outside 1 to NMiembros are
  // ignored, which also keeps the indexing below in range.
  const int32_t k = NumeroFila(fila);
  if (k < 1 || k > ModeloLosaF.NMiembros) return;
  const auto uk = static_cast<size_t>(k);
  if (columna == 3) {
    // The fallback is the type stored in the model, not the last one shown. If the member has type
    // 2, the user changes it to 3 and then types a missing 9, the cell returns to 2.
    TipoTecleado(*this, fila, ModeloLosaF.VT[uk], QStringLiteral("     "));
  } else if (columna == 1 || columna == 2) {
    // A joint that does not exist: said at once, and the member's own joint comes back.
    const int v = Entero(columna, fila);
    // An existing joint needs nothing more here; it stays in the cell until Asumir sends the rows
    // to the engine.
    if (v >= 1 && v <= ModeloLosaF.NJuntas) return;
    MostrarMensaje(
        QStringLiteral("Junta: %1\nEsta Junta no Existe...").arg(v),
        columna == 1 ? QStringLiteral("Junta (I) del Miembro...") : QStringLiteral("Junta (J) del Miembro..."),
        kCaptionEdicion, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    // Column 1 takes the stored joint from I9 and column 2 from J9, so an edit that was valid but
    // not yet accepted is also undone by a refused one.
    Spread1->fijarNumero(columna, fila, columna == 1 ? ModeloLosaF.I9[uk] : ModeloLosaF.J9[uk]);
  }
}

// New members are numbered straight after the existing ones, so this value moves as soon as
// members have been created.
int NuevoMiembro::PrimerNumero() const { return ModeloLosaF.NMiembros + 1; }
QString NuevoMiembro::Pregunta() const {
  return QStringLiteral("Se Crearán ( %1 ) Nuevos Miembros en el Grid...").arg(Spread1->filas());
}
void NuevoMiembro::FilaNueva(int fila) {
  // With 12 members in the model, row 3 gets 13 + 3 - 1 = 15. Both joints start at 0, which
  // FilasValidas refuses, so the user has to enter them; the type starts at 1, and column 4 gets
  // its text from the next call.
  FijarFila(fila, PrimerNumero() + fila - 1, {0, 0, 1, 0, 0, 0, 0});
  FijarSeccion(*Spread1, fila, 1, 3);
}

// A joint that does not exist: a beep and its cell, before anything is asked.
bool NuevoMiembro::FilasValidas() {
  for (int f = 1; f <= Spread1->filas(); ++f)
    for (int c = 1; c <= 2; ++c) {
      const int v = Entero(c, f);
      if (v >= 1 && v <= ModeloLosaF.NJuntas) continue;
      QApplication::beep();
      Spread1->fijarCeldaActiva(c, f);
      Spread1->setFocus();
      return false;
    }
  return true;
}

bool NuevoMiembro::Asumir(QString* error) {
  std::vector<MiembroNuevoLosaF> miembros;
  // Rows are collected from top to bottom, the same order in which FilaNueva numbered them.
  for (int f = 1; f <= Spread1->filas(); ++f) miembros.push_back(MiembroDeFila(*this, f));
  // On a refusal the method leaves at once, with the selection and CambioMiembros as they were,
  // and `error` is there for the engine's reason.
  if (!CrearMiembrosLosaF(ModeloLosaF, miembros, error)) return false;
  LimpiarSeleccionLosaF();
  CambioMiembros = -1;
  return true;
}

// Builds the table for members already in the model. The list is filled once at the end by Llenar;
// later the buttons replace it with all the members, a filtered set or the recalculated ones.
LosaFMiembros::LosaFMiembros(QWidget* padre)
    : TablaLosaF(padre, QStringLiteral("LosaFMiembros"), QStringLiteral("DATOS GENERALES DE LOS MIEMBROS"), ColumnasMiembros(), false,
                 QStringLiteral("Asumir los Datos de los Miembros Seleccionados?"), QStringLiteral("Datos de los Miembros...")) {
  FijarMarco(QStringLiteral("Datos de los Miembros del Grid"));
  BordesMiembros(*Spread1);
  Spread1->fijarAnchoColumna(0, 5);
  QzButton3->SetCaption(QStringLiteral("Fijar los Miembros"));
  QzButton3->setToolTip(QStringLiteral("Fijar los datos de los Miembros. "));
  AgregarCuenta(QStringLiteral("Miembros:"));
  QzButton1 = AgregarBoton(QStringLiteral("QzButton1"), QStringLiteral("Pantalla"), QStringLiteral("Imprimir la pantalla actual. "));
  connect(QzButton1, &VyrButton::Click, this, [this] { VistaPrevia(QStringLiteral("DATOS GENERALES DE LOS MIEMBROS")); });
  QzButton8 = AgregarBoton(QStringLiteral("QzButton8"), QStringLiteral("Filtrar"), QStringLiteral(" Filtrar los Miembros "));
  connect(QzButton8, &VyrButton::Click, this, &LosaFMiembros::Filtrar);
  QzButton2 = AgregarBoton(QStringLiteral("QzButton2"), QStringLiteral("Colocar"),
                           QStringLiteral(" Mostrar todos los Miembros de la Losa "));
  connect(QzButton2, &VyrButton::Click, this, [this] {
    // Every member listed is every member selected in the picture, as the joint table does.
    std::vector<int32_t> todos;
    for (int32_t k = 1; k <= ModeloLosaF.NMiembros; ++k) todos.push_back(k);
    auto& sel = EstadoGraficoLosaF.MiembrosSeleccionados;
    // The flags are indexed by member number, so one extra slot is needed and slot 0, which
    // belongs to no member, is switched off. Three members give false, true, true, true.
    sel.assign(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, true);
    sel[0] = false;
    ListarMiembros(todos);
    Spread1->setFocus();
  });
  ColorearCasillas(*this, QColor(250, 216, 216));
  AgregarMarcas(5, QStringLiteral("Opción Viga:"), SSCommand1, QStringLiteral("SSCommand1"), QStringLiteral(" Marcar Estribos "),
                SSCommand2, QStringLiteral("SSCommand2"), QStringLiteral(" Desmarcar Estribos "));
  AgregarMarcas(7, QStringLiteral("Principal:"), QzButton5, QStringLiteral("QzButton5"), QStringLiteral(" Marcar Principal "),
                QzButton6, QStringLiteral("QzButton6"), QStringLiteral(" Desmarcar Principal "));
  QzButton4 = AgregarBoton(QStringLiteral("QzButton4"), QStringLiteral("Secciones"),
                           QStringLiteral("Editar los tipos de Sección existentes el la Losa "));
  connect(QzButton4, &VyrButton::Click, this, [this] { SeccionesDesdeTabla(*this); });
  QzButton9 = AgregarBoton(QStringLiteral("QzButton9"), QStringLiteral("Recalcular"),
                           QStringLiteral("Recalcular las dimensiones de los Miembros. "));
  connect(QzButton9, &VyrButton::Click, this, &LosaFMiembros::Recalcular);
  BloqueSeleccionado.Columna1 = BloqueSeleccionado.Fila1 = 0;
  // Filled only after the columns, colours and buttons are in place, since ListarMiembros writes
  // to the grid and updates the count that AgregarCuenta added above.
  Llenar();
  AltoDePantalla(0.9);
}

// Replaces the whole table with the given members, in the given order. The values come from the
// model, so cell edits not yet taken by Asumir are lost whenever this runs. An empty list leaves a
// table without rows.
void LosaFMiembros::ListarMiembros(const std::vector<int32_t>& miembros) {
  const auto& m = ModeloLosaF;
  // Redrawing is held back while the rows are filled and must be switched on again below, or the
  // grid would stay without repainting.
  Spread1->fijarRedibujar(false);
  Spread1->fijarFilas(static_cast<int>(miembros.size()));
  for (size_t f = 0; f < miembros.size(); ++f) {
    const auto k = static_cast<size_t>(miembros[f]);
    // Rows count from 1 while `f` counts from 0: the list 4, 9 puts member 4 on row 1 and member 9
    // on row 2.
    const int fila = static_cast<int>(f) + 1;
    // The 0 in fourth place only fills the position of the dimensions column, whose text is set
    // just after. Any direction other than 0 becomes 1, the Y entry of the list.
    FijarFila(fila, miembros[f], {double(m.I9[k]), double(m.J9[k]), double(m.VT[k]), 0, m.OpcionE[k] ? 1.0 : 0.0,
                                  m.MDir[k] == 0 ? 0.0 : 1.0, m.Principal[k] ? 1.0 : 0.0});
    FijarSeccion(*Spread1, fila, m.VT[k], 3);
  }
  Spread1->fijarRedibujar(true);
  ActualizarCuenta();
}

void LosaFMiembros::Filtrar() {
  {
    // The inner block destroys the filter dialog before the list is rebuilt.
    FiltrarMiembros filtro(this);
    filtro.exec();
  }
  // A zero answer leaves both the list and the picture's selection untouched; otherwise both are
  // replaced, even when no member meets the filter.
  if (RespuestaFiltro != 0) {
    // A filtered list stands for no selection of the picture.
    EstadoGraficoLosaF.MiembrosSeleccionados.assign(static_cast<size_t>(ModeloLosaF.NMiembros) + 1, false);
    std::vector<int32_t> filas;
    for (int32_t k = 1; k <= ModeloLosaF.NMiembros; ++k)
      if (MiembroCumpleFiltro(ModeloLosaF, k, OpcionReporteLosaF, TipoVigaFiltro)) filas.push_back(k);
    ListarMiembros(filas);
  }
  Spread1->setFocus();
}

void LosaFMiembros::Recalcular() {
  // With no members listed there is nothing to confirm, so the question is skipped.
  if (Spread1->filas() == 0) return;
  const QString titulo = QStringLiteral("Dimensiones de los Miembros");
  if (MostrarMensaje(QStringLiteral("¿Recalcular las Dimensiones de los Miembros?"), titulo + QStringLiteral("..."),
                     kCaptionEdicion, Botones::SiNo, Predeterminado::Boton1, Icono::Advertencia) != 1) {
    Spread1->setFocus();
    return;
  }
  // An empty result means no height was given, and the recalculation is abandoned. Testing the
  // optional itself keeps that case apart from a height of zero.
  const std::optional<double> h = PedirAlturaLosa(this, false);
  if (!h) {
    Spread1->setFocus();
    return;
  }
  // The wait cursor is set after the last early return, so each call here meets its
  // restoreOverrideCursor below; Qt stacks these cursors and an unmatched one would stay on
  // screen.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RecalcularDimensiones(*h, false);
  DimensionesRecalculadas = true;
  // The rows must be read again because the recalculation works on the model, not on the grid.
  // This also goes back to the members of the view, dropping a filtered list.
  Llenar();
  QApplication::restoreOverrideCursor();
  Spread1->setFocus();
}

void LosaFMiembros::Llenar() { ListarMiembros(MiembrosDeLaVista()); }

bool LosaFMiembros::Asumir(QString* error) {
  std::vector<MiembroNuevoLosaF> miembros;
  for (int f = 1; f <= Spread1->filas(); ++f) miembros.push_back(MiembroDeFila(*this, f));
  // Numbers and records travel as two lists in row order, the first telling which member each
  // record belongs to. They must have the same length and order, otherwise data would land on the
  // wrong member.
  if (!CambiarMiembrosLosaF(ModeloLosaF, NumerosFilas(), miembros, error)) return false;
  CambioMiembros = -1;
  return true;
}

namespace {
const QString kTituloTipos = QStringLiteral("Tipos de Viga...");
QString DescripcionTipo(const TipoVigaLosaF& t) {
  return Formato(t.B, QStringLiteral("0.000")) + QStringLiteral(" x ") + Formato(t.H, QStringLiteral("0.00"));
}
// Copies the types into a list that counts from 0, leaving out slot 0 of the model: with three
// types, type 2 sits at index 1. The edits below change such a copy and hand it back whole to
// CambiarTiposVigaLosaF.
std::vector<TipoVigaLosaF> TiposDelModelo() {
  const auto& m = ModeloLosaF;
  std::vector<TipoVigaLosaF> tipos;
  for (int32_t t = 1; t <= m.NTiposViga && static_cast<size_t>(t) < m.TiposViga.size(); ++t) tipos.push_back(m.TiposViga[static_cast<size_t>(t)]);
  return tipos;
}
}  // namespace

// Builds the beam-type table with a drawing of the current section beside it. Row number and type
// number are the same here, and the other methods rely on it when they pass a row as a type.
LosaFTV::LosaFTV(QWidget* padre)
    : TablaLosaF(padre, QStringLiteral("LosaFTV"), QStringLiteral("Tipos de Secciones"),
                 {{QStringLiteral("Descripción"), -1, 0, 0, 18, true},
                  {QStringLiteral("B"), 3, 0, 10, 10, false, QStringLiteral("Entre el Ancho (m) B:"), QStringLiteral("Tipos de Viga"),
                   kTituloTipos},
                  {QStringLiteral("H"), 2, 0, 10, 10, false, QStringLiteral("Entre la Altura (m) H:"), QStringLiteral("Tipos de Viga"),
                   kTituloTipos}},
                 false, QString(), kTituloTipos) {
  FijarMarco(QStringLiteral("Tipos de Secciones en el Grid"));
  Grid& g = *Spread1;
  // Two header rows are needed because B and H show their unit, "m", under the name; the
  // description has no unit, so its heading is joined over both.
  g.fijarFilasEncabezado(2);
  g.fijarTexto(0, 0, QStringLiteral("Tipo"));
  g.unirEncabezado(1, 1, 2, 1);
  for (int c = 2; c <= 3; ++c) g.fijarTextoEncabezado(2, c, QStringLiteral("m"));
  g.fijarAltoEncabezado(1, 18);
  g.fijarAltoEncabezado(2, 16);
  g.fijarBorde(Bloque::Columnas(1, 1), lado::Contorno, QColor(132, 163, 193), EstiloBorde::Solido);
  // Columns B and H take typing only while the check box says so.
  g.fijarBloqueada(Bloque::Columnas(2, 3), true);
  // Copying and pasting are not offered here.
  for (QAction* a : Clip1->actions()) a->setVisible(a->objectName() == QLatin1String("ID_Valor"));

  Check1 = new VyrCheck(this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->SetCaption(QStringLiteral("Modificar las Dimensiones la Sección"));
  Check1->setMinimumWidth(Check1->fontMetrics().horizontalAdvance(Check1->Caption()) + 40);
  FilaSuperior()->insertWidget(0, Check1);
  connect(Check1, &VyrCheck::Click, this, [this] {
    // The lock is the opposite of the check box: ticking it opens columns 2 and 3 for typing, and
    // clearing it closes them again.
    Spread1->fijarBloqueada(Bloque::Columnas(2, 3), !Check1->Value());
    Spread1->setFocus();
  });

  Container2 = new SuperficieVentana(this);
  Container2->setObjectName(QStringLiteral("Container2"));
  Container2->setFocusPolicy(Qt::NoFocus);
  Container2->setMinimumSize(260, 260);
  Picture2 = new SuperficieVentana(Container2);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setFocusPolicy(Qt::NoFocus);
  Label1 = new QLabel(Picture2);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(8, 6);
  QFont letra = Label1->font();
  letra.setBold(true);
  Label1->setFont(letra);
  // The drawing is sized from the container's resize events, so the filter goes on before the
  // container is placed in the layout and starts receiving them.
  Container2->installEventFilter(this);
  AgregarJuntoATabla(Container2);
  Spread1->fijarAnchoColumna(0, 4.87);

  QzButton7->SetCaption(QStringLiteral("Retorno"));
  QzButton7->setToolTip(QStringLiteral(" Retorno "));
  // This button is hidden because changes are stored in the model as they are made, leaving
  // nothing to accept at the end.
  QzButton3->hide();
  QzButton18 = AgregarBoton(QStringLiteral("QzButton18"), QStringLiteral("Crear Sección"), QStringLiteral("Crear una nueva sección. "));
  connect(QzButton18, &VyrButton::Click, this, &LosaFTV::Crear);
  QzButton1 = AgregarBoton(QStringLiteral("QzButton1"), QStringLiteral("Editar Sección"), QStringLiteral("Editar la sección seleccionada. "));
  connect(QzButton1, &VyrButton::Click, this, &LosaFTV::Editar);
  QzButton5 = AgregarBoton(QStringLiteral("QzButton5"), QStringLiteral("Eliminar Sección"),
                           QStringLiteral("Eliminar la sección seleccionada. "));
  connect(QzButton5, &VyrButton::Click, this, &LosaFTV::Eliminar);
  // Moving sideways within a row keeps the same type, so the section is redrawn only when the new
  // row is valid and differs from the old one.
  connect(Spread1, &Grid::celdaAbandonada, this, [this](int, int fila, int, int nuevaFila) {
    if (nuevaFila > 0 && nuevaFila != fila) PlotearSeccion(nuevaFila);
  });
  BloqueSeleccionado.Columna1 = BloqueSeleccionado.Fila1 = 0;
  escTerminaEdicion_ = false;
  Spread1->setMinimumWidth(Spread1->anchoParaColumnas());
  // Room for the columns, the 260 pixels of the drawing's minimum width and 60 more.
  resize(Spread1->anchoParaColumnas() + 260 + 60, 480);
  Llenar();
  BotonesALaDerecha();
  AltoDePantalla(0.65);
}

bool LosaFTV::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Container2 && evento->type() == QEvent::Resize) {
    // The frame and the picture follow the room the dialog gives them.
    const QSize t = static_cast<QResizeEvent*>(evento)->size();
    Container2->Dibujo().Redimensionar(std::max(1, t.width()), std::max(1, t.height()));
    DibujarMarcoSeccion(Container2->Dibujo());
    Container2->Refrescar();
    // Five pixels are left on every side, so a container of 260 gives a picture of 250. The lower
    // limit of 1 keeps the size positive when the container is smaller than the margins.
    const QSize dentro(std::max(1, t.width() - 10), std::max(1, t.height() - 10));
    Picture2->setGeometry(QRect(QPoint(5, 5), dentro));
    Picture2->Dibujo().Redimensionar(dentro.width(), dentro.height());  // before its own resize event comes
    // Resizing needs a fresh drawing, and the type last shown is remembered in tipoDibujado_ for
    // this purpose.
    PlotearSeccion(tipoDibujado_);
  }
  // The event is passed on even after a resize has been handled, so the base class still sees it.
  return TablaLosaF::eventFilter(objeto, evento);
}

void LosaFTV::PlotearSeccion(int tipo) {
  const auto& m = ModeloLosaF;
  // Stored before the check, even for a type that does not exist; a later resize then repeats the
  // same empty picture.
  tipoDibujado_ = tipo;
  const bool existe = tipo >= 1 && tipo <= m.NTiposViga;
  Label1->setText(existe ? QStringLiteral("Tipo: %1").arg(tipo) : QString());
  Label1->adjustSize();
  // Without a valid type a default-built section is drawn and the label is blank, so no earlier
  // section is left on view.
  DibujarSeccionTipoViga(Picture2->Dibujo(), existe ? m.TiposViga[static_cast<size_t>(tipo)] : TipoVigaLosaF{});
  Picture2->Refrescar();
}

void LosaFTV::Llenar() {
  const auto& m = ModeloLosaF;
  Spread1->fijarFilas(m.NTiposViga);
  for (int32_t t = 1; t <= m.NTiposViga; ++t) {
    const auto& v = m.TiposViga[static_cast<size_t>(t)];
    // Row and type number are both `t`. The leading 0 only holds the place of the description,
    // which is written as text just after.
    FijarFila(t, t, {0, v.B, v.H});
    Spread1->fijarTexto(1, t, DescripcionTipo(v));
  }
  // The drawing follows the active row, held within the existing types: active row 5 with three
  // types shows type 3. The count is tested first because std::clamp needs its lower limit not to
  // exceed the upper one; an empty table passes 0.
  PlotearSeccion(m.NTiposViga > 0 ? std::clamp(Spread1->filaActiva(), 1, static_cast<int>(m.NTiposViga)) : 0);
}

bool LosaFTV::CambiarDimension(int tipo, int columna, double valor) {
  // The change is made on a copy of all the types and offered to the engine as a whole. If it is
  // refused, the copy is dropped, the message is shown here and the callers only see false.
  std::vector<TipoVigaLosaF> tipos = TiposDelModelo();
  if (tipo < 1 || tipo > static_cast<int>(tipos.size())) return false;
  (columna == 2 ? tipos[static_cast<size_t>(tipo - 1)].B : tipos[static_cast<size_t>(tipo - 1)].H) = valor;
  QString error;
  if (!CambiarTiposVigaLosaF(ModeloLosaF, tipos, &error)) {
    MostrarMensaje(error, kTituloTipos, kCaptionEdicion, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    return false;
  }
  CambioMiembros = -1;  // the picture keeps the section until another row is entered
  return true;
}

// "Fijar un Valor...": B to the millimetre, H to the centimetre (halves to even), in the range
// every type keeps.
bool LosaFTV::ValorAdmitido(int columna, double& valor) {
  // Rounding comes before the range check, so the limits apply to the value that will be stored.
  // For H, 0.125 becomes 0.12 and 10.004 becomes 10.00, which is accepted; for B, 0.0625 becomes
  // 0.062.
  valor = RedondearPar(valor, columna == 2 ? 3 : 2);
  if (valor >= 0.01 && valor <= 10) return true;
  MostrarMensaje(QStringLiteral("Dimensiones fuera de Rango (0.01 a 10 m)..."), kTituloTipos, kCaptionEdicion,
                 Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
  return false;
}

void LosaFTV::ValorFijado(int columna, int fila, double valor) { CambiarDimension(fila, columna, valor); }

// A typed B or H goes into the model as typed; one it refuses brings the type's own value back.
void LosaFTV::CeldaCambiada(int columna, int fila) {
  if (columna != 2 && columna != 3) return;
  const auto v = Valor(columna, fila);
  // A refused number has already been explained by CambiarDimension, so the message below is kept
  // for a cell that holds no number, and the user sees just one of them.
  if (v && CambiarDimension(fila, columna, *v)) return;
  if (!v)
    MostrarMensaje(QStringLiteral("Debe entrar un Número..."), kTituloTipos, kCaptionEdicion, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
  const auto& t = ModeloLosaF.TiposViga[static_cast<size_t>(fila)];
  // The cell is restored from the model, which still holds the last accepted dimension.
  Spread1->fijarNumero(columna, fila, columna == 2 ? t.B : t.H);
}

void LosaFTV::Crear() {
  // Type 0 asks NuevaSeccion for a new type; it shows the next free number by itself.
  NuevaSeccion d(0, this);
  d.exec();
  // The dialog object outlives exec, so its Guardado flag can still be read here. The rows are
  // reloaded only if something was stored.
  if (d.Guardado) {
    Llenar();
    CambioMiembros = -1;
  }
  Spread1->setFocus();
}

void LosaFTV::Editar() {
  if (Spread1->filas() == 0) {
    Spread1->setFocus();
    return;
  }
  // The active row may lie outside the table, so it is brought within 1 to the number of rows
  // before it is taken as the type to edit.
  NuevaSeccion d(std::clamp(Spread1->filaActiva(), 1, Spread1->filas()), this);
  d.exec();
  if (d.Guardado) {
    Llenar();
    CambioMiembros = -1;
  }
  Spread1->setFocus();
}

void LosaFTV::Eliminar() {
  const auto& m = ModeloLosaF;
  // The last remaining type cannot be removed. This also guarantees t >= 2 further down, so t - 1
  // is a valid upper limit for the clamp.
  if (Spread1->filas() <= 1) {
    Spread1->setFocus();
    return;
  }
  // The type removed is the highest one, whatever row is active. Members refer to types by number,
  // so taking one from the middle would shift the numbers after it.
  const int t = Spread1->filas();
  // A single member that uses the type blocks the removal, since its number would point past the
  // end of the shortened list. The search ends at the first one found.
  for (int32_t k = 1; k <= m.NMiembros; ++k)
    if (m.VT[static_cast<size_t>(k)] == t) {
      MostrarMensaje(
          QStringLiteral(
              "Viga Tipo: %1\nEl Tipo de Viga no se puede Eliminar ya\nesta asignado a Miembros del Grid....")
              .arg(t),
          QStringLiteral("Eliminar Tipos de Vigas..."), kCaptionEdicion, Botones::Aceptar, Predeterminado::Boton1,
          Icono::Advertencia);
      Spread1->setFocus();
      return;
    }
  Spread1->fijarModo(ModoOperacion::Normal);
  if (MostrarMensaje(QStringLiteral("¿Eliminar el Tipo de Viga: %1?").arg(t),
                     QStringLiteral("Eliminar Tipos de Viga..."), kCaptionEdicion, Botones::SiNo,
                     Predeterminado::Boton1, Icono::Advertencia) == 1) {
    std::vector<TipoVigaLosaF> tipos = TiposDelModelo();
    // The copy counts from 0 and ends with type `t`, so dropping its last element removes exactly
    // that type.
    tipos.pop_back();
    QString error;
    if (CambiarTiposVigaLosaF(ModeloLosaF, tipos, &error)) {
      Spread1->fijarFilas(t - 1);
      CambioMiembros = -1;
      // With four types and row 4 active, the table is cut to three rows and the drawing moves to
      // type 3.
      PlotearSeccion(std::clamp(Spread1->filaActiva(), 1, t - 1));
    } else {
      MostrarMensaje(error, QStringLiteral("Eliminar Tipos de Viga..."), kCaptionEdicion, Botones::Aceptar,
                     Predeterminado::Boton1, Icono::Advertencia);
    }
  }
  Spread1->setFocus();
}

namespace {
// A section with a pencil across it: the frame's mark while a beam type is modified.
QPixmap ImagenModificarSeccion() {
  QPixmap imagen(20, 20);
  // A new QPixmap has undefined contents, so it is cleared to transparent before painting; the
  // frame's background then shows around the drawing.
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(2.5, 4.5, 9, 13));
  p.setPen(QPen(QColor(40, 70, 150), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8, 15), QPointF(17, 4));
  p.setPen(QPen(QColor(230, 160, 60), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7, 16), QPointF(8.5, 14.2));
  return imagen;
}
}  // namespace

NuevaSeccion::NuevaSeccion(int tipo, QWidget* padre) : QDialog(padre), tipo_(tipo) {
  FijarDialogoFijo(this, QStringLiteral("NuevaSeccion"), QStringLiteral("Tipos de Vigas"));
  auto* raiz = new QVBoxLayout(this);
  QzFrame1 = new VyrFrame(tipo == 0 ? QStringLiteral("Crear Tipos de Viga") : QStringLiteral("Modificar el Tipo de Viga"), this);
  QzFrame1->setObjectName(QStringLiteral("QzFrame1"));
  Image1 = ImagenModificarSeccion();
  if (tipo != 0) QzFrame1->SetPicture(Image1);
  auto* g = new QGridLayout(QzFrame1);
  const auto& m = ModeloLosaF;
  // A new type displays the number after the last one: with four types it reads 5. An existing
  // type shows its own.
  R1 = new QLabel(QString::number(tipo == 0 ? m.NTiposViga + 1 : tipo), QzFrame1);
  R1->setObjectName(QStringLiteral("R1"));
  Double1 = CajaReal(QzFrame1, QStringLiteral("Double1"));
  Double2 = CajaReal(QzFrame1, QStringLiteral("Double2"));
  for (VyrDouble* c : {Double1, Double2}) c->SetMinValue(0);
  Double2->SetDecimalPlaces(2);
  // The boxes are filled only for an existing type; a new one keeps their initial contents.
  if (tipo != 0 && tipo <= m.NTiposViga) {
    Double1->SetValue(QString::number(m.TiposViga[static_cast<size_t>(tipo)].B));
    Double2->SetValue(QString::number(m.TiposViga[static_cast<size_t>(tipo)].H));
  }
  const struct {
    const char* nombre;
    const char* texto;
    QWidget* caja;
  } filas[] = {{"QzLabel1", "Tipo =", R1}, {"QzLabel2", "Dimensión (m) B =", Double1}, {"QzLabel3", "Dimensión (m) H =", Double2}};
  int r = 0;
  for (const auto& f : filas) {
    // The captions are plain char strings with accented letters, so they have to be decoded as
    // UTF-8 to read correctly.
    auto* texto = new QLabel(QString::fromUtf8(f.texto), QzFrame1);
    texto->setObjectName(QLatin1String(f.nombre));
    g->addWidget(texto, r, 0);
    // The row counter advances here, after the caption has used it, which keeps each caption and
    // its box on the same line.
    g->addWidget(f.caja, r++, 1);
  }
  raiz->addWidget(QzFrame1);
  Button1 = BotonDialogo(this, QStringLiteral("Button1"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  Button2 = BotonDialogo(this, QStringLiteral("Button2"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  FilaBotones(raiz, {Button1, Button2});
  connect(Button1, &VyrButton::Click, this, &NuevaSeccion::Aceptar);
  connect(Button2, &VyrButton::Click, this, &QDialog::reject);
  Tip1 = TipsDialogo(this);
}

void NuevaSeccion::keyPressEvent(QKeyEvent* evento) {
  // Only its buttons close it.
  if (evento->key() == Qt::Key_Escape) {
    // QDialog closes itself on Escape, so the key is accepted here and never reaches the base
    // class; the other keys go on as usual.
    evento->accept();
    return;
  }
  QDialog::keyPressEvent(evento);
}

void NuevaSeccion::Aceptar() {
  const double b = Numero(Double1), h = Numero(Double2);
  // B is checked before H, and the first zero dimension gets the beep and the focus, with the
  // dialog left open.
  for (auto [valor, caja] : {std::pair{b, Double1}, std::pair{h, Double2}})
    if (valor == 0) {
      QApplication::beep();
      caja->setFocus();
      return;
    }
  const auto& m = ModeloLosaF;
  const bool nuevo = tipo_ == 0;
  const int t = nuevo ? m.NTiposViga + 1 : tipo_;
  const QString texto = QStringLiteral("Tipo: %1\nB = %2\nH = %3\n%4")
                            .arg(t)
                            .arg(Formato(b, QStringLiteral("0.00")), Formato(h, QStringLiteral("0.00")),
                                 nuevo ? QStringLiteral("¿Crear el Tipo de Viga?") : QStringLiteral("¿Modificar el Tipo de Viga?"));
  const QString titulo = nuevo ? QStringLiteral("Crear Tipo de Viga...") : QStringLiteral("Modificar Tipo de Viga...");
  // The second button is the default, so pressing Enter at once does not store the section. Any
  // answer but 1 returns to the dialog with the values intact.
  if (MostrarMensaje(texto, titulo, kCaptionEdicion, Botones::SiNo, Predeterminado::Boton2, Icono::Pregunta) != 1)
    return;
  std::vector<TipoVigaLosaF> tipos = TiposDelModelo();
  // The new type goes to the end, where its position agrees with its number: with four types,
  // number 5 lands at index 4. An existing one replaces the entry at t - 1.
  if (nuevo) tipos.push_back({t, b, h});
  else if (t >= 1 && t <= static_cast<int>(tipos.size())) tipos[static_cast<size_t>(t - 1)] = {t, b, h};
  QString error;
  // B and H are kept as typed, within the range every type keeps.
  if (!CambiarTiposVigaLosaF(ModeloLosaF, tipos, &error)) {
    MostrarMensaje(error, titulo, kCaptionEdicion, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    // A refused section leaves the dialog open, so the dimensions can be corrected without typing
    // them again.
    return;
  }
  // Crear and Editar look at this flag and not at the result of exec, so it is raised only once
  // the model has taken the types.
  Guardado = true;
  accept();
}

}  // namespace cimbra
