/*
 * Shows the service loads per support and load case of a building reaction file in a read-only
 * grid and hands one chosen row to a footing or to a caller's callback. Both constructors run
 * Iniciar, which builds the widgets, opens the file named by CaminoReacciones and lets
 * ColoquePantalla read the rows that the grid then draws on demand. An empty callback in captura_
 * selects the footing's own reading or capture, so one window serves both uses. Path, title,
 * preview settings and message answers travel through program-wide variables, which must be set
 * before the window that reads them is created.
 */
#include "footings/ui/ReaccionesEdificio10.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>
#include <memory>
#include <utility>

#include "controls/base/Twips.h"
#include "controls/frame/VyrFrame.h"
#include "controls/panel/VyrPanel.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/engine/Redondeo.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ImagenesFiltro.h"
#include "core/ui/MensajeBox.h"
#include "footings/ui/ZapataDatos.h"
#include "platform/drawing/Superficie.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/ui/VistaPreviaR.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/ui/Escritorio.h"

namespace cimbra {

namespace {

const QString kCaption = QStringLiteral("Cimbra 2024");
const QColor kContornos(132, 163, 193);
const QColor kSombraCaso(255, 244, 214);
const QColor kSombraArea(236, 241, 226);
const QColor kMarcada(250, 216, 216);
const QColor kMarcadaCabezal(251, 225, 225);
// Backgrounds of the support column: entry 0 for even bands, entry 1 where BandaImpar is true, so
// neighbouring groups of rows stay distinguishable.
const QColor kBandas[2] = {QColor(255, 206, 191), QColor(202, 209, 244)};
// Side flags combined with a bitwise or, so one fijarBorde call draws the four edges of a cell.
constexpr int kTodos = lado::Izquierdo | lado::Derecho | lado::Superior | lado::Inferior;

// The button belongs to its Qt parent, so callers never delete it. An empty titulo sets no tag at
// all, as for the "Retorno" buttons.
VyrButton* Boton(QWidget* padre, const char* nombre, const QString& caption, const QString& titulo, const QString& tip) {
  auto* b = new VyrButton(padre);
  b->setObjectName(QLatin1String(nombre));
  b->SetCaption(caption);
  if (!titulo.isEmpty()) FijarTag(b, titulo);
  b->setToolTip(tip);
  b->setMinimumWidth(110);
  return b;
}

// Preview and print of a window's grid.
void VistaPrevia(Grid* grid, const QString& titulo, QWidget* padre) {
  // An empty grid leaves before the pointer and the preview variables are touched, so nothing has
  // to be undone.
  if (grid->filas() == 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The preview dialog gets only its parent as an argument; grid, title, centring and orientation
  // reach it through these variables, so they are set before it is constructed.
  SpreadVistaPrevia = grid;
  grid->fijarRedibujar(false);
  CentrarVistaPrevia = 1;
  TituloVistaPrevia = titulo;
  HorizontalVistaPrevia = 1;
  {
    // The inner block destroys the preview before the grid is allowed to redraw. The call is
    // modal, so the grid's redrawing stays off until the user closes the preview.
    VistaPreviaR vista(padre);
    vista.exec();
  }
  grid->fijarRedibujar(true);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace

// With captura_ left at its defaults, leer and capturar are empty and the footing's branches run.
// The data dialog is both the Qt parent and the receiver of the captured loads.
ReaccionesEdificio10::ReaccionesEdificio10(ZapataDatos* datos) : QDialog(datos), datos_(datos) { Iniciar(); }

// Here datos_ stays null and the results go through the callbacks moved into captura_. The move
// must precede Iniciar, which already reads the style, wording and reader from it.
ReaccionesEdificio10::ReaccionesEdificio10(QWidget* padre, CapturaReacciones captura)
    : QDialog(padre), captura_(std::move(captura)) {
  Iniciar();
}

// The order matters: widgets first, then the default tags and tips, then the caller's wording over
// them, then the grid's columns, and only then the file's rows. A file that can't be opened still
// leaves a complete window, and showEvent reports the failure.
void ReaccionesEdificio10::Iniciar() {
  setObjectName(QStringLiteral("ReaccionesEdificio10"));
  // The footing's list can be enlarged; the cap's keeps a fixed border.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 (captura_.estiloCabezal ? Qt::MSWindowsFixedSizeDialogHint : Qt::WindowMaximizeButtonHint));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  Spread1 = new Grid(this);
  Spread1->setObjectName(QStringLiteral("Spread1"));
  raiz->addWidget(Spread1, 1);
  Panel1 = new VyrPanel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* botones = new QHBoxLayout(Panel1);
  QzButton7 = Boton(Panel1, "QzButton7", QStringLiteral("Capturar Reacciones"), QStringLiteral("Capturar Reacciones"),
                    QStringLiteral("Capturar el caso de carga seleccionado. "));
  QzButton6 = Boton(Panel1, "QzButton6", QStringLiteral("Casos Carga"), QStringLiteral("Casos de Carga"),
                    QStringLiteral("Visualizar las descripciones de \nlos casos de carga. "));
  QzButton2 = Boton(Panel1, "QzButton2", QStringLiteral("Pantalla"), QStringLiteral("Imprimir Pantalla"),
                    QStringLiteral("Imprimir la pantalla actual. "));
  QzButton9 = Boton(Panel1, "QzButton9", QStringLiteral("Filtrar Casos"), QStringLiteral("Filtrar Reacciones"),
                    QStringLiteral("Filtrar las reacciones en las fundaciones\nmás desfavorables. "));
  QzButton8 = Boton(Panel1, "QzButton8", QStringLiteral("Retorno"), QString(), QStringLiteral(" Retorno "));
  // Both pictures are kept as members because Filtrar and Retorno swap them on QzButton8 as its
  // action changes.
  Image1 = ImagenRetorno();
  Image2 = ImagenFiltrado();
  QzButton8->SetPicture(Image1);
  SSPanel2 = new VyrPanel(Panel1);
  SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
  SSPanel2->setToolTip(QStringLiteral(" La Base de Datos esta Filtrada "));
  SSPanel2->SetCaption(QStringLiteral("Filtrado"));
  SSPanel2->setFixedSize(80, 32);
  SSPanel2->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{QzButton7, QzButton6, QzButton2, QzButton9, QzButton8, SSPanel2})
    botones->addWidget(w);
  raiz->addWidget(Panel1, 0, Qt::AlignHCenter);

  // The identifiers given here are the ones Herramienta compares, so a new menu entry needs a
  // branch there too.
  Clip1 = MenuPantallaGrid(this,
                           {{QStringLiteral("ID_Copiar"), QStringLiteral("Copiar")},
                            {QStringLiteral("ID_Pegar"), QStringLiteral("Pegar")}},
                           [this](const QString& id) { Herramienta(id); });
  MenuConClicDerecho(*Spread1, Clip1);

  connect(QzButton7, &VyrButton::Click, this, &ReaccionesEdificio10::Capturar);
  connect(QzButton6, &VyrButton::Click, this, [this] {
    // The busy pointer covers the reading of the cases; the constructor of DCombinaciones clears
    // it when its list is ready, and the loop after the block clears whatever is left.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
      DCombinaciones casos(this, captura_.casos);
      casos.exec();
    }
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    Spread1->setFocus();
  });
  connect(QzButton2, &VyrButton::Click, this, &ReaccionesEdificio10::Pantalla);
  connect(QzButton9, &VyrButton::Click, this, &ReaccionesEdificio10::Filtrar);
  connect(QzButton8, &VyrButton::Click, this, &ReaccionesEdificio10::Retorno);
  connect(Spread1, &QTableWidget::itemSelectionChanged, this, [this] {
    const Bloque b = Spread1->bloqueSeleccionado();
    // When whole columns are selected the block is stretched to rows 1 to filas(), whatever rows
    // the grid reported. With 200 rows and columns 3 to 5 selected it becomes {3, 1, 5, 200}.
    const bool columnasEnteras = Spread1->selectionModel() &&
                                 !Spread1->selectionModel()->selectedColumns().isEmpty();
    BloqueSeleccionado = {b.columna1, columnasEnteras ? 1 : b.fila1, b.columna2,
                          columnasEnteras ? Spread1->filas() : b.fila2};
  });

  // Load.
  InicializarToolTips();
  // Counts only the buttons actually found, so a name without a button leaves no gap. Two listed
  // buttons land at places 0 and 1 and the unlisted ones follow in their former order.
  int posicion = 0;
  for (const CapturaReacciones::Boton& b : captura_.botones)
    if (auto* boton = findChild<VyrButton*>(b.nombre)) {
      boton->SetCaption(b.caption);
      FijarTag(boton, b.tag);
      boton->setToolTip(b.tip);
      botones->removeWidget(boton);
      botones->insertWidget(posicion++, boton);
    }
  // Runs after the caller's tags and tips have replaced the defaults, so that the tooltips are set
  // up with the final wording.
  ConfigurarToolTips(this, Tip1);
  // The default caption ends in an opening bracket that the next statement closes after the file
  // title; a caller's titulo has to end the same way. The whole caption, file title included, is
  // put in capitals.
  const QString titulo = captura_.titulo.isEmpty() ? QStringLiteral("Reacciones Sobre Vuzoduzurer  Proyecto:[")
                                                   : captura_.titulo;
  setWindowTitle((titulo + TituloReacciones + QStringLiteral("]")).toUpper());
  ConfigurarSpread();
  errorReacciones_ = 0;
  // The connection stays open after this call because ColoquePantalla reads through it. On failure
  // only the flag and the reason are kept, as the window is not yet visible to carry a message.
  if (!AbrirReacciones(conexion_, CaminoReacciones, generales_, &motivoError_)) {
    errorReacciones_ = 1;
  } else {
    ColoquePantalla();
    // Column 3 of row 1, the first axial load, so Capturar has an active row from the start.
    if (Spread1->filas() > 0) Spread1->fijarCeldaActiva(3, 1);
    // Cleared on a successful opening and set to -1 by the footing's capture, so a nonzero value
    // after closing tells that loads were taken.
    RespuestaExcel = 0;
  }
  // Columns are counted from 1 in Grid but from 0 in the Qt call, hence c - 1. The load case names
  // in column 8 are hidden along with the two footing columns.
  if (captura_.leer)
    for (int c = 6; c <= 8; ++c) Spread1->setColumnHidden(c - 1, true);
  // Must follow ConfigurarSpread, which writes the default header texts. Entries 0 to 2 go to
  // columns 3 to 5; further entries are ignored.
  for (int c = 0; c < captura_.encabezadosCargas.size() && c < 3; ++c)
    Spread1->fijarTextoEncabezado(2, c + 3, captura_.encabezadosCargas[c]);
  if (const QScreen* pantalla = screen()) {
    // The free area excludes the taskbar. With 1920 by 1040 free, the footing's list opens at 1100
    // by 936 and a caller's resizable one at 640 by 936; narrower screens limit the width.
    const QRect zona = pantalla->availableGeometry();
    // The cap's list is 0.85 of the whole screen's height, not of its free area.
    if (captura_.estiloCabezal)
      setFixedSize(std::min(PixelesDeTwips(9240), zona.width()), static_cast<int>(0.85 * pantalla->geometry().height()));
    else
      resize(std::min(captura_.leer ? 640 : 1100, zona.width()), static_cast<int>(0.9 * zona.height()));
  }
}

// No other method of this class closes the connection opened in Iniciar, so it lasts as long as
// the window.
ReaccionesEdificio10::~ReaccionesEdificio10() { conexion_.cerrar(); }

// Restores the default wording of four buttons. Calling it after Iniciar would overwrite the tags
// and tips taken from captura_.botones. QzButton8 is left out, since its tip follows the filter.
void ReaccionesEdificio10::InicializarToolTips() {
  FijarTag(QzButton7, QStringLiteral("Capturar Reacciones"));
  QzButton7->setToolTip(QStringLiteral("Capturar el caso de carga seleccionado. "));
  FijarTag(QzButton6, QStringLiteral("Casos de Carga"));
  QzButton6->setToolTip(QStringLiteral("Visualizar las descripciones de \nlos casos de carga. "));
  FijarTag(QzButton2, QStringLiteral("Imprimir Pantalla"));
  QzButton2->setToolTip(QStringLiteral("Imprimir la pantalla actual. "));
  FijarTag(QzButton9, QStringLiteral("Filtrar Reacciones"));
  QzButton9->setToolTip(QStringLiteral("Filtrar las reacciones en las fundaciones\nmás desfavorables. "));
}

// Lays out columns, headers and formats without needing rows, so it can run before the file is
// opened. The column numbers used here are repeated in ColoquePantalla, Capturar and Iniciar and
// have to change together.
void ReaccionesEdificio10::ConfigurarSpread() {
  Grid& g = *Spread1;
  g.fijarColumnas(8);
  g.fijarFilasEncabezado(3);
  g.fijarTextoEncabezado(1, 1, QStringLiteral("Fundación"));
  // The arguments are header row, column, rows spanned and columns spanned: "Fundación" covers
  // columns 1 and 2 of the first row, while "Eje" below it spans rows 2 and 3.
  g.unirEncabezado(1, 1, 1, 2);
  g.fijarTextoEncabezado(2, 1, QStringLiteral("Eje"));
  g.unirEncabezado(2, 1, 2, 1);
  g.fijarTextoEncabezado(2, 2, QStringLiteral("Caso"));
  g.unirEncabezado(2, 2, 2, 1);
  g.fijarTextoEncabezado(1, 3, QStringLiteral("Cargas de Servicio Sobre Vuzoduzurer"));
  g.unirEncabezado(1, 3, 1, 3);
  g.fijarTextoEncabezado(2, 3, QStringLiteral("P (Axial)"));
  g.fijarTextoEncabezado(2, 4, QStringLiteral("MX"));
  g.fijarTextoEncabezado(2, 5, QStringLiteral("MY"));
  g.fijarTextoEncabezado(3, 3, QStringLiteral("tf"));
  // Moments are force times length.
  g.fijarTextoEncabezado(3, 4, QStringLiteral("tf-m"));
  g.fijarTextoEncabezado(3, 5, QStringLiteral("tf-m"));
  g.fijarTextoEncabezado(1, 6, QStringLiteral("Dimensiones Base"));
  g.unirEncabezado(1, 6, 1, 2);
  g.fijarTextoEncabezado(2, 6, QStringLiteral("Area"));
  g.fijarTextoEncabezado(2, 7, QStringLiteral("B"));
  g.fijarTextoEncabezado(3, 6, QStringLiteral("m2"));
  g.fijarTextoEncabezado(3, 7, QStringLiteral("m"));
  g.fijarTextoEncabezado(1, 8, QStringLiteral("Combinaciones de Carga en Vuzoduzurer"));
  g.unirEncabezado(1, 8, 3, 1);
  // One width per column from 1 to 8; the loop reads anchos[c - 1], so the list must keep as many
  // entries as there are columns.
  const double anchos[] = {15, 10, 14, 14, 14, 10, 10, 45};
  for (int c = 1; c <= 8; ++c) g.fijarAnchoColumna(c, anchos[c - 1]);
  if (captura_.estiloCabezal) {
    // Row -1 addresses the header rows together; the other branch gives each its own height.
    g.fijarAltoEncabezado(-1, 15);
  } else {
    g.fijarAltoEncabezado(1, 18);
    g.fijarAltoEncabezado(2, 16);
    g.fijarAltoEncabezado(3, 16);
  }
  g.fijarFormatoTexto(Bloque::Columnas(1, 2));
  g.fijarFormatoTexto(Bloque::Columnas(8, 8));
  FormatoCeldaNumerica(g, 3, 5, 3, 1, 2, true, true, true);
  FormatoCeldaNumerica(g, 6, 6, 2, 1, 2, true, true, true);
  FormatoCeldaNumerica(g, 7, 7, 2, 2, 2, true, true, true);
  g.fijarColorFondo(Bloque::Columnas(2, 2), kSombraCaso);
  g.fijarBorde(Bloque::Columnas(2, 2), kTodos, kContornos, EstiloBorde::Solido);
  g.fijarColorFondo(Bloque::Columnas(6, 6), kSombraArea);
  g.fijarBorde(Bloque::Columnas(6, 6), kTodos, kContornos, EstiloBorde::Solido);
  g.fijarColorFondo(Bloque::Columnas(7, 7), kSombraCaso);
  g.fijarBorde(Bloque::Columnas(7, 7), kTodos, kContornos, EstiloBorde::Solido);
  // Separates the loads from the base dimensions. It comes after the column borders, and
  // ColoquePantalla recolours it for the cap's style.
  g.fijarBorde(Bloque::Columnas(5, 5), lado::Derecho, Qt::black, EstiloBorde::Solido);
  g.fijarModo(ModoOperacion::SoloLectura);
}

// Reads the rows into filas_ and gives the grid two functions that answer for a cell when it is
// needed, instead of filling cells. The functions look in filas_ at each call, so filas_ and the
// grid's row count must always be replaced together, as done here.
void ReaccionesEdificio10::ColoquePantalla() {
  Grid& g = *Spread1;
  QString error;
  // The list is drawn from the rows read as it is painted, so a million rows keep a few dozen bytes each.
  filas_ = captura_.leer ? captura_.leer(conexion_, &error)
                         : LeerReaccionesServicio(conexion_, DatosGeneralesDiseno.Qadm, DatosGeneralesDiseno.FactorB,
                                                  DatosZapata.PorcMX, DatosZapata.PorcMY, &error);
  // An error is reported but does not end the method: the rows that were returned, possibly none,
  // are still shown.
  if (!error.isEmpty())
    MostrarMensaje(error, QStringLiteral("Cargas sobre Vuzoduzurer..."), kCaption, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
  // The grid counts rows with an int while the table's size is a size_t, so the count is capped at
  // the largest int before the conversion.
  const int n = static_cast<int>(std::min<size_t>(filas_.size(), static_cast<size_t>(std::numeric_limits<int>::max())));
  Grid::FuenteFilas fuente;
  // Grid rows start at 1 and table positions at 0, so row 1 reads position 0. Support and axial
  // load have their own accessors and return before the complete row is fetched for the other
  // columns.
  fuente.valor = [this](int columna, int fila) -> QVariant {
    const size_t i = static_cast<size_t>(fila - 1);
    switch (columna) {
      case 1: return filas_.Eje(i);
      case 3: return filas_.P(i);
      default: break;
    }
    const FilaReaccion f = filas_[i];
    switch (columna) {
      case 2: return f.Caso;
      case 4: return f.MX;
      case 5: return f.MY;
      case 6: return f.Area;
      case 7: return f.Lado;
      case 8: return f.NombreCaso;
      default: return QVariant();
    }
  };
  const bool cabezal = captura_.estiloCabezal;
  // A caller's reading hides column 7, so its mark goes on the axial load in column 3; the
  // footing's goes on the side B.
  const int columnaMarca = captura_.leer ? 3 : 7;
  fuente.formato = [this, cabezal, columnaMarca](int columna, int fila, FormatoCelda& formato) {
    const size_t i = static_cast<size_t>(fila - 1);
    // A line above the first row of each support sets the groups apart: black normally, in the
    // outline colour for the cap's style.
    if (filas_.NuevoEje(i))
      formato.bordes[static_cast<size_t>(LadoCelda::Superior)] = {EstiloBorde::Solido, cabezal ? kContornos : QColor(Qt::black)};
    if (columna == 1) formato.fondo = kBandas[filas_.BandaImpar(i) ? 1 : 0];
    // The footing marks the side it needs, a cap the largest load.
    if (!filas_.Marcada(i)) return;
    if (cabezal && columna == 3) {
      formato.fondo = kMarcadaCabezal;
      formato.negrita = true;
      // Replaces the cell's borders one by one, including the top line that may have been set
      // above for a new support.
      for (LineaBorde& b : formato.bordes) b = {EstiloBorde::Solido, kContornos};
    } else if (!cabezal && columna == columnaMarca) {
      formato.fondo = kMarcada;
    }
  };
  // Redrawing stays off until source, borders and row heights are all in place, so the grid is not
  // painted half configured.
  g.fijarRedibujar(false);
  g.fijarFuenteFilas(n, std::move(fuente));
  if (captura_.estiloCabezal) {
    // Overrides the black edge that ConfigurarSpread put after column 5 and adds one after the
    // support column.
    g.fijarBorde(Bloque::Columnas(1, 1), lado::Derecho, kContornos, EstiloBorde::Solido);
    g.fijarBorde(Bloque::Columnas(5, 5), lado::Derecho, kContornos, EstiloBorde::Solido);
  }
  // Row -1 applies the height to the rows in general, as in the header call.
  g.fijarAltoFila(-1, 20);
  g.fijarRedibujar(true);
}

void ReaccionesEdificio10::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A dialog gets this event each time it is shown; the flag limits the error report to the first.
  if (activada_) return;
  activada_ = 1;
  if (errorReacciones_ != 1) return;
  // The file could not be read: report it once the window is up, then close.
  QTimer::singleShot(0, this, [this] {
    // With no rows left, Capturar, Filtrar and the preview return early while the message is open.
    Spread1->fijarFilas(0);
    // A reason supplied by AbrirReacciones takes precedence; the general text about exporting the
    // file appears only when there is none.
    MostrarMensaje(
        motivoError_.isEmpty()
            ? QStringLiteral("Las Reacciones sobre Vuzoduzurer deben ser Exportadas\ndesde el programa NORVEL 2025...")
            : motivoError_,
        QStringLiteral("Error en Reacciones en Vuzoduzurer..."), kCaption, Botones::Aceptar, Predeterminado::Boton1,
        Icono::Advertencia);
    close();
  });
}

// The data dialog opens the list under the busy pointer; the list is browsed under the default one.
void ReaccionesEdificio10::resizeEvent(QResizeEvent* e) {
  // Qt stacks override pointers, and one restore removes a single level. The loop empties the
  // stack however many callers pushed one.
  QDialog::resizeEvent(e);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void ReaccionesEdificio10::keyPressEvent(QKeyEvent* e) {
  // The cap's list answers no key of its own: Esc leaves it open, as "Retorno" is the way out.
  if (e->key() == Qt::Key_Escape) {
    // Esc is handled here and never reaches QDialog, whose own handling would reject the dialog
    // even in the cap's style.
    if (!captura_.estiloCabezal) close();
    return;
  }
  QDialog::keyPressEvent(e);
}

// Takes the loads of the active row, asks for confirmation and delivers them by one of two routes:
// the caller's callback if there is one, otherwise CopiaZapata and the data dialog. Refusal or
// values out of range leave the window open with the focus on the list, so another row can be
// tried.
void ReaccionesEdificio10::Capturar() {
  if (Spread1->filas() == 0) {
    QApplication::beep();
    return;
  }
  const int fila = Spread1->filaActiva();
  // A cell without a number counts as zero load.
  const double p = Spread1->numero(3, fila).value_or(0.0);
  const double mx = Spread1->numero(4, fila).value_or(0.0);
  const double my = Spread1->numero(5, fila).value_or(0.0);
  // Grouped thousands and three decimals, for the question only: 1234.5 reads 1,234.500. The
  // unrounded values are the ones captured.
  const QString patron = QStringLiteral("#,##0.000");
  if (captura_.capturar) {
    MensajeCaja = captura_.elemento + QStringLiteral("\n\nCargas de Servicio:\nP = ") + Formato(p, patron) +
                  QStringLiteral("  MX = ") + Formato(mx, patron) + QStringLiteral(" MY = ") + Formato(my, patron) +
                  QStringLiteral("\n\n¿Capturar el Caso de Carga?");
    // The second button, No, is the default, so pressing Enter by habit captures nothing. Only the
    // answer 1 goes on.
    RespuestaCaja = MostrarMensaje(MensajeCaja, QStringLiteral("Cargas sobre Vuzoduzurer..."), kCaption, Botones::SiNo,
                                   Predeterminado::Boton2, Icono::Pregunta);
    if (RespuestaCaja != 1) {
      Spread1->setFocus();
      return;
    }
    // The callback both checks and stores the loads; the window closes only when it accepts them.
    // RespuestaExcel is not changed on this route.
    if (!captura_.capturar(p, mx, my)) {
      MostrarMensaje(QStringLiteral("¡Las cargas de este caso quedan fuera de rango!"),
                     QStringLiteral("Cargas sobre Vuzoduzurer..."), kCaption, Botones::Aceptar, Predeterminado::Boton1,
                     Icono::Advertencia);
      Spread1->setFocus();
      return;
    }
    close();
    return;
  }
  MensajeCaja = QStringLiteral("ZAPATA: ") + DatosZapata.Nombre + QStringLiteral("\nCombinación de Carga:\nP = ") +
                Formato(p, patron) + QStringLiteral("   MX = ") + Formato(mx, patron) + QStringLiteral("   MY = ") +
                Formato(my, patron) + QStringLiteral("\n¿Capturar el Caso de Carga?");
  RespuestaCaja = MostrarMensaje(MensajeCaja, QStringLiteral("Cargas sobre Vuzoduzurer..."), kCaption, Botones::SiNo,
                                 Predeterminado::Boton2, Icono::Pregunta);
  if (RespuestaCaja != 1) {
    Spread1->setFocus();
    return;
  }
  // Puts the loads, with the load factor FS, into CopiaZapata and returns false when they don't
  // fit. This has to succeed before the copy is passed to the data dialog.
  if (!CapturarReaccion(p, mx, my, DatosGeneralesDiseno.FS, CopiaZapata)) {
    MostrarMensaje(QStringLiteral("¡Las cargas de este caso por el Factor de Mayoración FS quedan fuera de rango!"),
                   QStringLiteral("Cargas sobre Vuzoduzurer..."), kCaption, Botones::Aceptar, Predeterminado::Boton1,
                   Icono::Advertencia);
    Spread1->setFocus();
    return;
  }
  if (datos_) datos_->EscribirCargas(CopiaZapata);
  // Set just before closing, and only on this route, to mark a completed capture.
  RespuestaExcel = -1;
  close();
}

// Leaves visible only the rows marked as most unfavourable. Rows are hidden, not removed, so grid
// row r still matches position r - 1 in filas_ and Capturar works on a filtered list.
void ReaccionesEdificio10::Filtrar() {
  if (Spread1->filas() == 0) {
    if (captura_.estiloCabezal) QApplication::beep();
    return;
  }
  // Each row's state is set explicitly, so filtering twice gives the same result. With six rows
  // and the second and fifth marked, rows 1, 3, 4 and 6 are hidden.
  for (int r = 1; r <= Spread1->filas(); ++r)
    Spread1->setRowHidden(r - 1, !filas_.Marcada(static_cast<size_t>(r - 1)));
  // Only the footing's list shows that it is filtered in a panel; the cap's says it in its button's tip.
  if (!captura_.estiloCabezal) {
    SSPanel2->show();
    SSPanel2->SetPictureAnimEnabled(true);
  }
  // From here the button removes the filter instead of closing; picture, tip and filtrado_ must
  // change together, because Retorno decides by filtrado_ alone.
  QzButton8->SetPicture(Image2);
  QzButton8->setToolTip(QStringLiteral(" Quitar el Filtro "));
  filtrado_ = -1;
  Spread1->setFocus();
}

// Works in two steps: while a filter is on, the first click only removes it, and the next one
// closes the window.
void ReaccionesEdificio10::Retorno() {
  if (filtrado_ == 0) {
    close();
    return;
  }
  for (int r = 1; r <= Spread1->filas(); ++r) Spread1->setRowHidden(r - 1, false);
  SSPanel2->SetPictureAnimEnabled(false);
  SSPanel2->hide();
  QzButton8->SetPicture(Image1);
  QzButton8->setToolTip(QStringLiteral(" Retorno "));
  filtrado_ = 0;
  // Goes back to the first axial load, as after loading; an empty list has no cell to activate.
  if (Spread1->filas() > 0) Spread1->fijarCeldaActiva(3, 1);
  Spread1->setFocus();
}

void ReaccionesEdificio10::Pantalla() {
  VistaPrevia(Spread1,
              captura_.tituloVistaPrevia.isEmpty() ? QStringLiteral("REACCIONES EN VUZODUZURER") : captura_.tituloVistaPrevia,
              this);
  Spread1->setFocus();
}

void ReaccionesEdificio10::Herramienta(const QString& id) {
  if (id == QLatin1String("ID_Copiar")) {
    CopiarBloqueSeleccionado(*Spread1);
  } else if (id == QLatin1String("ID_Pegar")) {
    // The active cell is the upper left corner of the pasted block. An identifier other than these
    // two does nothing.
    PegarBloque(*Spread1, Spread1->columnaActiva(), Spread1->filaActiva());
  }
}

// ---- load cases ----

DCombinaciones::DCombinaciones(QWidget* padre, TextosCasos textos) : QDialog(padre), textos_(std::move(textos)) {
  setObjectName(QStringLiteral("DCombinaciones"));
  setWindowTitle(QStringLiteral("Combinaciones de Carga"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The size comes from the wording structure because each element's list may differ. The default
  // 8130 by 8655 twips is 542 by 577 pixels at 96 dpi.
  setFixedSize(PixelesDeTwips(textos_.twips.width()), PixelesDeTwips(textos_.twips.height()));
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Casos de las Combinaciones"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  auto* capa = new QVBoxLayout(marco);
  Spread1 = new Grid(marco);
  Spread1->setObjectName(QStringLiteral("Spread1"));
  Spread1->fijarColumnas(2);
  Spread1->fijarTextoEncabezado(1, 1, QStringLiteral("Caso"));
  Spread1->fijarTextoEncabezado(1, 2, textos_.encabezado);
  Spread1->fijarAnchoColumna(1, 8);
  Spread1->fijarAnchoColumna(2, textos_.anchoNombres);
  Spread1->fijarModo(ModoOperacion::SoloLectura);
  capa->addWidget(Spread1);
  raiz->addWidget(marco, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  QzButton2 = Boton(this, "QzButton2", textos_.captionImprimir, QString(), QStringLiteral(" Imprimir la Pantalla Actual "));
  QzButton8 = Boton(this, "QzButton8", QStringLiteral("Retorno"), QString(), QStringLiteral(" Retorno "));
  botones->addWidget(QzButton2);
  botones->addWidget(QzButton8);
  raiz->addLayout(botones);
  connect(QzButton2, &VyrButton::Click, this, &DCombinaciones::Imprimir);
  connect(QzButton8, &VyrButton::Click, this, &QDialog::close);

  ConfigurarToolTips(this, Tip1);
  // The list is filled within the constructor, while the opener's busy pointer is still showing;
  // the pointer is cleared right after.
  ColoquePantalla();
  if (Spread1->filas() > 0) Spread1->fijarCeldaActiva(2, 1);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  Spread1->fijarColorFondo(Bloque::Columnas(1, 1), kSombraCaso);
  Spread1->fijarBorde(Bloque::Columnas(1, 1), kTodos, kContornos, EstiloBorde::Solido);
}

// Opens a connection of its own on CaminoReacciones rather than borrowing the reaction window's,
// so the dialog depends only on that path. The connection is closed as soon as the cases are in
// memory.
void DCombinaciones::ColoquePantalla() {
  Conexion conexion;
  AbrirConexion(conexion, CaminoReacciones);
  const std::vector<CasoCarga> casos = LeerCasosCarga(conexion, textos_.antesDelNombre);
  conexion.cerrar();
  // One row per case, but each case is written to the row of its own number, not in reading order.
  // This relies on the numbers running from 1 to the count: case 3 of 12 goes to row 3.
  Spread1->fijarFilas(static_cast<int>(casos.size()));
  for (const CasoCarga& c : casos) {
    Spread1->fijarTexto(1, c.Numero, QString::number(c.Numero));
    Spread1->fijarTexto(2, c.Numero, c.Nombre);
  }
}

void DCombinaciones::Imprimir() { VistaPrevia(Spread1, textos_.tituloVistaPrevia, this); }

bool ElegirArchivoReacciones(QWidget* padre, const QString& filtro) {
  PeticionArchivo p;
  p.titulo = QStringLiteral("Reacciones Vuzoduzurer Norvel 2025");
  p.filtro = filtro;
  p.carpeta = CaminoDatos() + QStringLiteral("/ReaccionesEdificios");
  QString elegido;
  if (!PedirArchivo(padre, p, &elegido)) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    return false;
  }
  // Path and title change together, and only after a choice, so cancelling keeps the previous
  // file. The path is what the two windows open; the title goes between the brackets of the
  // caption.
  CaminoReacciones = elegido;
  TituloReacciones = TituloArchivo(elegido);
  return true;
}

}  // namespace cimbra
