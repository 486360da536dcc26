/*
 * Carries out the commands of the mat window: save, delete, rename, analyse and report the mat,
 * and edit its joints, members, springs and lines. The commands act on two shared objects,
 * ModeloLosaF for the mat and EstadoGraficoLosaF for marks and drawing switches. An edit generally
 * checks its selection, asks or opens a dialog, changes the model, clears marks that no longer
 * apply, calls Modificada and then redraws. EditarConDialogo holds that sequence for the commands
 * that work through a dialog. Results commands first pass ModeloListo and ResultadosListos,
 * whereas Analizar makes its own checks before it locks the window.
 */
#include "mat/ui/LosaF.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRubberBand>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <type_traits>

#include "controls/combo/VyrCombo.h"
#include "controls/base/Twips.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/progressbar/VyrProgressBar.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/engine/Texto.h"
#include "core/engine/Redondeo.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/EstadoDiseno.h"
#include "diseno/ui/SuperficieVentana.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/DibujoLosaF.h"
#include "mat/engine/DisenoLosaF.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/engine/OperacionesLosaF.h"
#include "mat/engine/SalidaLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "mat/engine/VistaLosaF.h"
#include "mat/ui/DialogosEdicionLosaF.h"
#include "mat/ui/LosaFLineaR.h"
#include "mat/ui/LosaFCargas.h"
#include "mat/ui/LosaFCombinaciones.h"
#include "mat/ui/LosaFD1.h"
#include "mat/ui/NuevaLosaF.h"
#include "mat/ui/OpcionesLosaF.h"
#include "reports/engine/EstadoReportes.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Dibujo.h"
#include "platform/grid/Grid.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/ui/Renombrar.h"

namespace cimbra {

namespace {

// Counts the marks of a selection. Entry 0 is skipped because joints and members are numbered from
// 1, so {false, true, true, false} gives 2. An empty vector gives 0.
int Contar(const std::vector<bool>& v) {
  int n = 0;
  for (size_t k = 1; k < v.size(); ++k) n += v[k];
  return n;
}

}  // namespace

// ---- commands of the mat ----

void LosaF::AsignarColumnas() {
  auto& m = ModeloLosaF;
  auto& e = EstadoGraficoLosaF;
  if (m.NJuntas <= 0) return;
  int n = 0;
  // The loop is bounded by the joints and by the length of the mark vector, so marks shorter than
  // the mat are not read past their end.
  for (int32_t j = 1; j <= m.NJuntas && static_cast<size_t>(j) < e.JuntasSeleccionadas.size(); ++j)
    n += e.JuntasSeleccionadas[static_cast<size_t>(j)] ? 1 : 0;
  if (n == 0) {
    MostrarMensaje(QStringLiteral("Debe Seleccionar Juntas en el Grid..."),
                   QStringLiteral("Eliminar Juntas del Grid..."), kCaptionLosa, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  const QString encabezado = QStringLiteral("Crear Columnas...");
  // Two confirmations, both with "No" as default. The second, which tells the number of columns,
  // appears only after a "Sí" to the first.
  if (MostrarMensaje(QStringLiteral("¿Crear las Juntas Seleccionadas como Columnas?"), encabezado, kCaptionLosa,
                     Botones::SiNo, Predeterminado::Boton2, Icono::Pregunta) != 1 ||
      MostrarMensaje(QStringLiteral("Crear %1 Columnas en el Grid?       ").arg(n), encabezado, kCaptionLosa,
                     Botones::SiNo, Predeterminado::Boton2, Icono::Pregunta) != 1) {
    Picture1->setFocus();
    return;
  }
  AsignarColumnasLosaF(m, e.JuntasSeleccionadas);
  // The column list changed: leaving the mat offers to save it.
  Modificada();
  // The marks are cleared after AsignarColumnasLosaF has read them.
  LimpiarSelecciones();
  Redibujar();
  Picture1->setFocus();
}

// Shows a warning and gives the keyboard back to the drawing. As it returns nothing, void commands
// can leave with `return Aviso(...)`.
void LosaF::Aviso(const QString& texto, const QString& encabezado) {
  MostrarMensaje(texto, encabezado, kCaptionLosa, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
  Picture1->setFocus();
}

void LosaF::TituloLosa() {
  if (ListaVacia()) return;
  // The title dialog is given no mat name, so it is handed over in this global beforehand.
  NombreFundacion = ModeloLosaF.Nombre;
  if (LosaFTitulo(this).exec() == QDialog::Accepted) {
    // The title is read back from the project after the dialog. The cimbra:: prefix is needed
    // because this method hides the free function of the same name. The mat is not marked
    // modified.
    titulo_ = cimbra::TituloLosa(ConexionProyecto, ModeloLosaF.Nombre);
    Redibujar();
  }
  Picture1->setFocus();
}

void LosaF::SalvarLosaActual() {
  if (ModeloLosaF.Nombre.isEmpty()) return;
  QString error;
  // The modified mark is cleared only when the mat was written. After a failure it stays, and
  // leaving the mat still asks to save it.
  if (!SalvarLosa(ConexionProyecto, &error))
    MostrarMensaje(error, QStringLiteral("Losa de Fundación..."), kCaptionLosa, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Error);
  else FijarModificada(0);
  Picture1->setFocus();
}

// Reads the list again and goes to the mat called `nombre`, ignoring case. A name that is not
// found leads to the first row. With an empty list the model, the title and the drawing are
// cleared and the two move buttons are disabled.
void LosaF::ReabrirYMostrar(const QString& nombre) {
  ReabrirLista();
  int fila = 0;
  for (int i = 1; i <= FilasLista(); ++i)
    if (Spread3->texto(1, i).compare(nombre, Qt::CaseInsensitive) == 0) fila = i;
  if (FilasLista() == 0) {
    ModeloLosaF = ModeloLosaFT{};
    titulo_.clear();
    LimpiarDibujo();
    BtoMove[0]->SetEnabled(false);
    BtoMove[1]->SetEnabled(false);
    return;
  }
  ColoqueElemento(fila > 0 ? fila : 1);
}

// Deletes the mat from the project after one confirmation. If the deletion fails, the list and the
// mat in memory stay as they are.
void LosaF::EliminarLosaActual() {
  if (ListaVacia()) return;
  const QString nombre = ModeloLosaF.Nombre;
  const int16_t r = MostrarMensaje(
      nombre + QLatin1Char('\n') + cimbra::TituloLosa(ConexionProyecto, nombre) +
          QStringLiteral("\n¿Esta Usted Seguro de Eliminar la Losa del Proyecto?"),
      QStringLiteral("Eliminar Losa..."), kCaptionLosa, Botones::SiNo, Predeterminado::Boton1, Icono::Advertencia);
  if (r == 1) {
    QString error;
    if (!EliminarLosa(ConexionProyecto, nombre, &error)) {
      MostrarMensaje(error, QStringLiteral("Eliminar Losa..."), kCaptionLosa, Botones::Aceptar, Predeterminado::Boton1,
                     Icono::Error);
    } else {
      // The mark and the name are cleared before the list is read again. Otherwise moving to
      // another mat could offer to save the one just deleted.
      FijarModificada(0);
      ModeloLosaF.Nombre.clear();
      ReabrirYMostrar(QString());
    }
  }
  Picture1->setFocus();
}

// Offers to save, then renames the stored mat. When the rename succeeds the list is reopened at
// its first row, not at the renamed mat.
void LosaF::RenombrarLosaActual() {
  if (ListaVacia()) return;
  // Saving here leaves the mark as it was: a cancelled rename keeps the mat marked as modified.
  const int16_t modificada = LosaModificada;
  PreguntarSalvar(false);
  FijarModificada(modificada);
  const QString anterior = ModeloLosaF.Nombre;
  RecordsetLista.fijarPosicion(FilaActiva());
  // The rename dialog gets its kind through this global and leaves the name typed in NombreNuevo.
  TipoRenombrar = 9;
  if (Renombrar(this).exec() == QDialog::Accepted) {
    QString error;
    if (!RenombrarLosa(ConexionProyecto, anterior, NombreNuevo, &error)) {
      MostrarMensaje(error, QStringLiteral("Renombrar Losa..."), kCaptionLosa, Botones::Aceptar, Predeterminado::Boton1,
                     Icono::Error);
    } else {
      // The list starts again at its first mat, read as stored: edits declined above are gone.
      FijarModificada(0);
      ModeloLosaF.Nombre.clear();
      ReabrirYMostrar(QString());
    }
  }
  Picture1->setFocus();
}

// Checks in turn that every spring has an area, every member a width and the mat a load case. The
// first failure gives one warning and ends the check. `diagramas` changes only the wording of the
// spring warning.
bool LosaF::ModeloListo(bool diagramas) {
  const auto& m = ModeloLosaF;
  const QString encabezado = QStringLiteral("Análisis del Grid...");
  for (int32_t j = 1; j <= m.NJuntas; ++j)
    if (m.Area[static_cast<size_t>(j)] == 0) {
      Aviso(diagramas ? QStringLiteral("Hay Juntas con Rigidez del Resorte = 0!       ")
                      : QStringLiteral("¡Hay Juntas en el grid con Rigideces en los Resortes = 0!"),
            encabezado);
      return false;
    }
  for (int32_t k = 1; k <= m.NMiembros; ++k) {
    const int32_t vt = m.VT[static_cast<size_t>(k)];
    // The type number is checked before it is used as an index. With three beam types, 0 or 4 is
    // refused without reading TiposViga.
    if (vt < 1 || vt > m.NTiposViga || m.TiposViga[static_cast<size_t>(vt)].B == 0) {
      Aviso(QStringLiteral("Hay Miembros con Dimensiones = 0!       "), encabezado);
      return false;
    }
  }
  if (m.NumeroCasos() == 0) {
    Aviso(QStringLiteral("Debe Introducir los Casos de Carga...       "), encabezado);
    return false;
  }
  return true;
}

// Accepts stored results only when they match the mat in memory together with Balasto, FC and
// Shear. A change in those general data therefore asks for a new analysis, just as a change in the
// mat does.
bool LosaF::ResultadosListos() {
  const auto& m = ModeloLosaF;
  const DatosGeneralesLosaF d = DatosGeneralesLosaFActuales();
  ResultadosMuestraLosaF(CaminoProyecto, m, DatosGeneralesDiseno);
  if (!ResultadosVigentesLosaF(CaminoProyecto, m, d.Balasto, d.FC, d.Shear)) {
    Aviso(QStringLiteral("Debe Realizar el Análisis del Grid..."), QStringLiteral("Reportes del Análisis..."));
    return false;
  }
  return true;
}

void LosaF::Reportes() {
  // A refused mat comes first: it has been emptied, and the test for an empty mat below would end
  // the command without a word.
  if (Rechazada(QStringLiteral("Reportes del Análisis..."))) return;
  if (ModeloLosaF.NJuntas == 0 || ModeloLosaF.NMiembros == 0) return;
  if (!ProyectoEnDisco(QStringLiteral("Reportes del Análisis..."))) return;
  // The answer does not matter here. Saved or not, the results are compared with the mat in
  // memory, so the report can go on after a "No".
  PreguntarSalvar(false);
  // The results carry the fingerprint of the mat they were computed for: the mat on screen.
  if (ModeloListo(false) && ResultadosListos()) LosaFOpcion(this).exec();
  Picture1->setFocus();
}

void LosaF::Diagramas() {
  if (Rechazada(QStringLiteral("Análisis del Grid..."))) return;
  if (ModeloLosaF.NJuntas == 0 || ModeloLosaF.NMiembros == 0) return;
  if (!ProyectoEnDisco(QStringLiteral("Análisis del Grid..."))) return;
  // The checks come before the save question, so that the user is not asked to save for diagrams
  // that cannot be opened. Unlike in Reportes, cancelling that question stops the command.
  if (!ModeloListo(true) || !ResultadosListos()) return;
  if (!PreguntarSalvar(true)) {
    Picture1->setFocus();
    return;
  }
  // The opener is a replaceable function and may be unset. The drawing is fitted again in either
  // case.
  if (AbrirDiagramasLosaF) AbrirDiagramasLosaF(this);
  EjecuteZoomExtentsLosa();
}

void LosaF::GraficosLosa() {
  if (ListaVacia() || !ProyectoEnDisco(QStringLiteral("Reporte de Gráficos..."))) return;
  PreguntarSalvar(false);
  // The report starts from the whole mat, so a drawing that is zoomed in is fitted first.
  if (!ZoomEnExtension()) EjecuteZoomExtentsLosa();
  {
    LosaFExportar hoja(this);
    hoja.exec();
  }
  // The sheet dialog is accepted or closed without its result being read, and it is already
  // destroyed here because of the block around it. The report runs in both cases.
  ReporteGraficos();
  // The sheet chosen here is the mat's: the other windows' drawing reports keep their own.
  HojaGraficoLosaF[0] = HojaGraficoLosaF[1] = 0;
  CentrarCoordenadas();
  EjecuteZoomExtentsLosa();
}

void LosaF::ExportarImagen() {
  ExportarGraficoBoton();
  // As after the drawing report: the mat's sheet choice is cleared and the whole mat shown.
  HojaGraficoLosaF[0] = HojaGraficoLosaF[1] = 0;
  EjecuteZoomExtentsLosa();
}

void LosaF::CargasColumnas() {
  if (ModeloLosaF.NJuntas == 0) return;
  if (LosaFCargas(this).exec() == QDialog::Accepted) {
    EstadoGraficoLosaF.VerNumJuntasTemporal = 0;
    // The dialog itself has written the loads into ModeloLosaF on acceptance. What is left here is
    // to mark the mat and redraw.
    Modificada();
    Redibujar();
  }
  Picture1->setFocus();
}

void LosaF::CasosCarga() {
  if (LosaFCombinaciones(this).exec() == QDialog::Accepted) {
    // The column-load labels choose among the cases just set.
    auto& e = EstadoGraficoLosaF;
    LlenarCombos();
    // The case chosen for the labels may no longer exist. If case 4 was shown and the list now has
    // two, the choice falls back to case 1, which is index 0 of the list.
    if (e.CasoCargasColumnas > Combo1->ListCount()) e.CasoCargasColumnas = 1;
    if (Combo1->ListCount() > 0) Combo1->SetListIndex(e.CasoCargasColumnas - 1);
    Modificada();
    Redibujar();
  }
  Picture1->setFocus();
}

// Checks the mat, asks for confirmation, reads the stored general data and runs the analysis with
// the window locked. The mat is passed as it is in memory, without asking to save it. Every path
// that ends after a message gives the focus back to the drawing.
void LosaF::Analizar() {
  const auto& m = ModeloLosaF;
  // A mat whose reading was refused is emptied: it says why before the guard of an empty mat.
  if (Rechazada(QStringLiteral("Análisis del Grid..."))) return;
  if (m.NJuntas == 0 || m.NMiembros == 0) return;
  // The mat on screen is checked before anything is asked: springs, sections, cases and loads.
  {
    // A copy is filled, so this early check leaves DatosGeneralesDiseno as it was.
    DatosGeneralesDisenoT g = DatosGeneralesDiseno;
    LeerDatosGeneralesLosaF(ConexionProyecto, g);
    const VerificacionLosaF v = VerificarAnalisisLosaF(m, g.Balasto, g.FC, g.Shear != 0);
    // A mat that fails with no message stops the command quietly.
    if (!v.Correcta()) {
      if (!v.Mensaje.isEmpty())
        MostrarMensaje(v.Mensaje, v.Titulo, kCaptionLosa, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
      Picture1->setFocus();
      return;
    }
  }
  const int16_t r = MostrarMensaje(titulo_ + QStringLiteral("\n¿Realizar el Análisis y Diseño de los Losa Flexible?"),
                                   QStringLiteral("Análisis del Grid..."), kCaptionLosa, Botones::SiNo,
                                   Predeterminado::Boton2, Icono::Pregunta);
  if (r != 1) {
    Picture1->setFocus();
    return;
  }
  // The mat on screen, saved or not, with the general data as stored.
  DatosGeneralesDisenoT g = DatosGeneralesDiseno;
  QString mensaje, titulo;
  // The data are read once more for the run itself. Here a failed read is reported and ends the
  // command before anything is locked.
  if (!LeerDatosGeneralesLosaF(ConexionProyecto, g, &mensaje)) {
    MostrarMensaje(mensaje, QStringLiteral("Análisis del Grid..."), kCaptionLosa, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    Picture1->setFocus();
    return;
  }
  // The window stays up, locked, while the progress panel follows each load case.
  Panel1->setEnabled(false);
  // Both areas are disabled because the analysis handles window events while it runs, and a
  // command started in the middle could change the mat being analysed.
  Container->setEnabled(false);
  LblCasos->setText(QStringLiteral("REALIZANDO EL ANÁLISIS"));
  ProgressBar2->SetValue(0);
  QzPanel2->adjustSize();
  CentrarPanel(QzPanel2);
  QzPanel2->show();
  QzPanel2->raise();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Lets the panel and the wait pointer be painted before the long call starts. Keyboard and mouse
  // events are left out, so they wait in the queue.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const bool bien = AnalizarLosaF(
      ConexionProyecto.archivo(), m, g,
      [this](double porcentaje, const QString& texto) {
        LblCasos->setText(texto);
        // The bar is kept between 0 and 100 whatever the analysis reports: 103.7 is shown as 100.
        ProgressBar2->SetValue(static_cast<float>(std::clamp(porcentaje, 0.0, 100.0)));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      },
      &mensaje, &titulo);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  QzPanel2->hide();
  // The window is unlocked before the result is shown, for a success and for a failure alike.
  Panel1->setEnabled(true);
  Container->setEnabled(true);
  if (bien)
    MostrarMensaje(MensajeAnalisisExitoso, QStringLiteral("Análisis del Grid..."), kCaptionLosa, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Informacion);
  else if (!mensaje.isEmpty())
    MostrarMensaje(mensaje, titulo.isEmpty() ? QStringLiteral("Análisis del Grid...") : titulo, kCaptionLosa,
                   Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
  Picture1->setFocus();
}

// ---- commands of the left column ----

namespace {
// A modal dialog of the mat window, shown and gone; true when it changed the mat.
template <class Dialogo>
bool ModalLosaF(QWidget* padre) {
  Dialogo dialogo(padre);
  const bool aceptado = dialogo.exec() == QDialog::Accepted;
  // Tables derived from TablaLosaF tell by Cambiado() whether the mat changed, however they were
  // closed. For the other dialogs, acceptance is what counts as a change. The choice is made at
  // compile time, since those dialogs need not have Cambiado().
  if constexpr (std::is_base_of_v<TablaLosaF, Dialogo>) return dialogo.Cambiado();
  else return aceptado;
}
}  // namespace

// Runs a dialog with the joint numbers visible. When the user already has them on, the temporary
// switch is not set and no extra drawing is made.
void LosaF::ConNumerosTemporales(const std::function<void()>& dialogo) {
  auto& e = EstadoGraficoLosaF;
  if (e.NumerarJuntas == 0) {
    e.VerNumJuntasTemporal = 1;
    Redibujar();
  }
  dialogo();
  // During manual insertion the numbers must stay, because InsercionManual turned them on and
  // turns them off itself.
  if (e.VerNumJuntasTemporal == 1 && !e.ModoInsercion) {
    e.VerNumJuntasTemporal = 0;
    Redibujar();
  }
}

// Common path of the editing dialogs. `abrir` shows the dialog and tells whether the mat changed.
// The steps in `tras` run only after a change, before the mat is marked modified, but the drawing
// is redone in every case. `tras` is a sum of bits: DesplazarJuntas passes 1 + 4 + 8 + 16 = 29,
// which clears the selection, centres, rescales and leaves the focus alone.
void LosaF::EditarConDialogo(const std::function<bool()>& abrir, bool numeros, int tras) {
  bool cambiado = false;
  const auto llamar = [&] { cambiado = abrir(); };
  if (numeros) ConNumerosTemporales(llamar);
  else llamar();
  if (cambiado) {
    // The marks are sized again from NJuntas, with one extra entry because entry 0 is unused.
    // Marked members are kept, which is the difference from SinSeleccion.
    if (tras & SinJuntasSeleccionadas)
      EstadoGraficoLosaF.JuntasSeleccionadas.assign(static_cast<size_t>(ModeloLosaF.NJuntas) + 1, false);
    if (tras & SinSeleccion) LimpiarSelecciones();
    if (tras & Centrar) CentrarCoordenadas();
    if (tras & NuevaEscala) EstadoGraficoLosaF.RecalcularEscala = 1;
    // The section list and its marks go by the beam types just edited.
    if (tras & SinSecciones) OcultarSecciones();
    Modificada();
  }
  Redibujar();
  if (!(tras & SinFoco)) Picture1->setFocus();
}

void LosaF::Actualizar() {
  const int16_t r = MostrarMensaje(
      QStringLiteral("Se Actualizarán las Rigideces de los Resortes Y Las\n Dimensiones de los Miembros..."),
      QStringLiteral("Actualizar Apoyos Y Miembros..."), kCaptionLosa, Botones::SiNo, Predeterminado::Boton2,
      Icono::Pregunta);
  if (r == 1) {
    // A blank height leaves the dimensions as they were; the springs are recomputed all the same.
    RecalcularResortes();
    // An empty answer skips just the dimensions. The steps below still run, since the springs have
    // already changed.
    if (const auto h = PedirAlturaLosa(this)) RecalcularDimensiones(*h, true);
    LimpiarSelecciones();
    EstadoGraficoLosaF.RecalcularEscala = 1;
    Modificada();
    Redibujar();
    OcultarSecciones();
  }
  Picture1->setFocus();
}

void LosaF::OcultarSecciones() {
  LlenarCombos();
  QzPanel1->hide();
  auto& e = EstadoGraficoLosaF;
  // Only the marking of members by section is switched off. Any other marking mode is left as it
  // is.
  if (e.ModoMarcadoLosaF == ModoVistaLosaF::Dimensiones) e.ModoMarcadoLosaF = ModoVistaLosaF::Completa;
  // Unchecks the tool to agree with the hidden panel. In Qt, setChecked does not emit triggered.
  if (QAction* a = Herramienta(QStringLiteral("ID_SDM"))) a->setChecked(false);
}

// Renumbers the mat and rebuilds what depends on the numbering: the springs and, if a height is
// given, the member dimensions. ReordenarJuntasMiembros below does the renumbering alone.
void LosaF::Reordenar() {
  const QString pregunta = QStringLiteral(
      "Reordena las Juntas Y Miembros?\n"
      "Si Reordena se Recalcularán las Rigideces de los Resortes, Las Dimensiones\n"
      "de los Miembros Y debe Fijar Nuevamente los Miembros Principales,\n"
      "la opciónes de Vigas Y la Numeración de las Columnas.");
  if (MostrarMensaje(pregunta, QStringLiteral("Reordenar Juntas Y Miembros..."), kCaptionLosa, Botones::SiNo,
                     Predeterminado::Boton2, Icono::Pregunta) == 1) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The prefix selects the free function that renumbers the model. Without it the call would go
    // to the window's own command of that name, which asks its question again.
    cimbra::ReordenarJuntasMiembros();
    RecalcularResortes();
    // The height prompt takes the user's answer without the busy pointer.
    QApplication::restoreOverrideCursor();
    if (const auto h = PedirAlturaLosa(this)) RecalcularDimensiones(*h, true);
    MostrarReordenada();
  }
  // This also runs after a "No", so the section panel and its tool are put away in either case.
  OcultarSecciones();
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  Picture1->setFocus();
}

void LosaF::ReordenarJuntasMiembros() {
  const QString pregunta = QStringLiteral(
      "¿Reordena las Juntas Y Miembros del Grid? \n"
      "Si Reordena debe Recalcular las Areas Tributarias\n"
      "de las Juntas (Resortes), Los Miembros Principales,\n"
      "la opción de Vigas Y las Dimensiones de los Miembros.");
  if (MostrarMensaje(pregunta, QStringLiteral("Reordenar Juntas Y Miembros del Grid..."), kCaptionLosa, Botones::SiNo,
                     Predeterminado::Boton2, Icono::Pregunta) == 1) {
    cimbra::ReordenarJuntasMiembros();
    MostrarReordenada();
  }
  Picture1->setFocus();
}

void LosaF::MostrarReordenada() {
  CentrarCoordenadas();
  // Marks are kept by number. After a renumbering they would point to other joints and members, so
  // they are dropped before the redraw.
  LimpiarSelecciones();
  EstadoGraficoLosaF.RecalcularEscala = 1;
  Modificada();
  Redibujar();
}

void LosaF::EliminarMiembrosSel() {
  if (ModeloLosaF.NJuntas == 0 || ModeloLosaF.NMiembros == 0) return;
  const int n = Contar(EstadoGraficoLosaF.MiembrosSeleccionados);
  if (n == 0) return Aviso(QStringLiteral("Debe Seleccionar Miembros en el Grid..."), QStringLiteral("Eliminar Miembros del Grid..."));
  const int16_t r = MostrarMensaje(QStringLiteral("Esta Seguro de Eliminar ( %1 ) Miembros Seleccionados? ").arg(n),
                                   QStringLiteral("Eliminar Miembros del Grid..."), kCaptionLosa, Botones::SiNo,
                                   Predeterminado::Boton1, Icono::Advertencia);
  if (r == 1) {
    // The deletion takes no arguments and works on the shared model and marks. For that reason the
    // marks are cleared afterwards, not before.
    EliminarMiembros();
    LimpiarSelecciones();
    EstadoGraficoLosaF.RecalcularEscala = 1;
    Modificada();
    Redibujar();
  }
  Picture1->setFocus();
}

// Opens a table limited to the marked elements, or on all of them when none is marked.
// `recalculado` points to the table's member that tells whether it recomputed values in the model.
template <typename Tabla>
void LosaF::EditarTablaSeleccion(const std::vector<bool>& seleccion, bool Tabla::*recalculado, int tras) {
  EditarConDialogo(
      [&] {
        // The table reads its scope from the model, so the switch is set before it is built and
        // put back to 0 once it closes.
        ModeloLosaF.SoloSeleccion = Contar(seleccion) > 0 ? 1 : 0;
        Tabla dialogo(this);
        dialogo.exec();
        ModeloLosaF.SoloSeleccion = 0;
        // This covers a table closed without changes after it had recomputed values. With changes,
        // EditarConDialogo does the marking, along with the steps in `tras`.
        if (dialogo.*recalculado && !dialogo.Cambiado()) Modificada();
        return dialogo.Cambiado();
      },
      true, tras);
}

void LosaF::EditarMiembros() {
  if (ModeloLosaF.NJuntas == 0) return;
  EditarTablaSeleccion(EstadoGraficoLosaF.MiembrosSeleccionados, &LosaFMiembros::DimensionesRecalculadas,
                       SinSeleccion | SinSecciones);
}

// No steps are passed, so the marks and the scale stay as they were. The mat is still marked
// modified when a member was created.
void LosaF::CrearMiembros() { EditarConDialogo([this] { return ModalLosaF<NuevoMiembro>(this); }, true, 0); }

void LosaF::Secciones() {
  EditarConDialogo([this] { return AbrirTablaConCambio<LosaFTV>(this, CambioMiembros); }, false, SinSecciones);
}

void LosaF::AnexarJuntasMiembros() {
  if (ModeloLosaF.NMiembros == 0) return;
  // The selection is checked before the dialog opens, because the dialog works on the marked
  // members.
  if (Contar(EstadoGraficoLosaF.MiembrosSeleccionados) == 0)
    return Aviso(QStringLiteral("Debe Seleccionar Miembros..."), QStringLiteral("Anexar Juntas a Miembros..."));
  EditarConDialogo([this] { return ModalLosaF<LosaFAnexarJuntasM>(this); }, false, SinSeleccion);
}

void LosaF::ConectarJuntas() {
  if (ModeloLosaF.NJuntas == 0) return;
  if (Contar(EstadoGraficoLosaF.JuntasSeleccionadas) == 0)
    return Aviso(QStringLiteral("Debe Seleccionar Juntas..."), QStringLiteral("Anexar Miembros..."));
  EditarConDialogo([this] { return ModalLosaF<LosaFAnexarMiembros>(this); }, false, SinSeleccion);
}

void LosaF::DesegmentarJuntas() {
  if (ModeloLosaF.NJuntas == 0) return;
  if (Contar(EstadoGraficoLosaF.JuntasSeleccionadas) == 0)
    return Aviso(QStringLiteral("Debe Seleccionar Juntas en el Grid..."), QStringLiteral("Desegmentar Miembros..."));
  const int16_t r = MostrarMensaje(QStringLiteral("¿Desegmentar Juntas Y Eliminar Miembros Conectados?"),
                                   QStringLiteral("Desegmentar Miembros..."), kCaptionLosa, Botones::SiNo,
                                   Predeterminado::Boton1, Icono::Advertencia);
  if (r == 1) {
    // Works on the marked joints, so the marks must last until it is done. The scale is not
    // recomputed afterwards.
    Desegmentar();
    LimpiarSelecciones();
    Modificada();
    Redibujar();
  }
  Picture1->setFocus();
}

// Runs after the toggle has already changed, so its value is the state wanted. Marks, zoom and any
// unfinished pair of joints are dropped in both directions. With no joints the button is released
// again at once.
void LosaF::InsercionManual() {
  auto& e = EstadoGraficoLosaF;
  if (ModeloLosaF.NJuntas == 0) {
    QzButton2->SetValue(false);
    return;
  }
  LimpiarSelecciones();
  FijarModoZoom(ModoZoomLosaF::Ninguno);
  if (QzButton2->Value()) {
    // Picking is turned off so that a press on the drawing starts an insertion and does not mark a
    // joint.
    FijarModoSeleccion(ModoSeleccionLosaF::Ninguno);
    e.ModoInsercion = true;
    e.VerNumJuntasTemporal = 1;
    Picture1->setCursor(Qt::CrossCursor);
  } else {
    e.ModoInsercion = false;
    e.VerNumJuntasTemporal = 0;
    Picture1->unsetCursor();
  }
  // 0 means that no starting joint has been pressed, as joints are numbered from 1.
  juntaInicio_ = 0;
  Redibujar();
  Picture1->setFocus();
}

void LosaF::NuevasJuntas() { EditarConDialogo([this] { return ModalLosaF<NuevaJunta>(this); }, true, NuevaEscala); }

void LosaF::EditarJuntas() {
  EditarConDialogo(
      [this] {
        // With marked joints the table is limited to them; with none it covers the whole mat. The
        // switch returns to 0 as soon as the dialog closes.
        ModeloLosaF.SoloSeleccion = Contar(EstadoGraficoLosaF.JuntasSeleccionadas) > 0 ? 1 : 0;
        const bool cambiado = ModalLosaF<LosaFJuntas>(this);
        ModeloLosaF.SoloSeleccion = 0;
        return cambiado;
      },
      true, NuevaEscala);
}

// Deletes the marked joints after two confirmations, then recomputes springs and, if a height is
// given, dimensions. The second confirmation has "No" as its default button.
void LosaF::EliminarJuntasSel() {
  if (ModeloLosaF.NJuntas == 0) return;
  const int n = Contar(EstadoGraficoLosaF.JuntasSeleccionadas);
  if (n == 0) return Aviso(QStringLiteral("Debe Seleccionar Juntas en el Grid..."), QStringLiteral("Eliminar Juntas del Grid..."));
  const QString encabezado = QStringLiteral("Eliminar Juntas de la Cuadrícula...");
  if (MostrarMensaje(QStringLiteral("¿Eliminar ( %1 ) Juntas Seleccionadas de ls Losa de Fundación?").arg(n),
                     encabezado, kCaptionLosa, Botones::SiNo, Predeterminado::Boton1, Icono::Advertencia) == 1 &&
      MostrarMensaje(QStringLiteral("¿Esta Seguro de Eliminar ( %1 ) Juntas de la Cuadrícula?").arg(n), encabezado,
                     kCaptionLosa, Botones::SiNo, Predeterminado::Boton2, Icono::Advertencia) == 1) {
    EliminarJuntas();
    // The joints around the hole lost cells: springs and member widths are rebuilt from scratch;
    // a blank height leaves the widths as the deletion left them.
    RecalcularResortes();
    if (const auto h = PedirAlturaLosa(this)) RecalcularDimensiones(*h, true);
    // The outline of the mat may have changed, so the coordinates are centred and the scale is
    // marked for recomputing before the redraw.
    CentrarCoordenadas();
    LimpiarSelecciones();
    EstadoGraficoLosaF.RecalcularEscala = 1;
    Modificada();
    Redibujar();
    OcultarSecciones();
  }
  Picture1->setFocus();
}

void LosaF::LineasResistentes() {
  auto& e = EstadoGraficoLosaF;
  e.VerNumLineasTemporal = 1;
  Redibujar();
  // The switch is on for one drawing only. That picture stays behind the dialog with its line
  // numbers, and the redraw at the end of EditarConDialogo shows the user's own setting again.
  e.VerNumLineasTemporal = 0;
  EditarConDialogo([this] { return AbrirTablaConCambio<LosaFLineaR>(this, CambioJuntas); }, false, 0);
}

void LosaF::EditarResortes() {
  // Only the joint marks are cleared after a change, so a selection of members survives an edit of
  // the springs.
  EditarTablaSeleccion(EstadoGraficoLosaF.JuntasSeleccionadas, &LosaFResortes::AreasRecalculadas, SinJuntasSeleccionadas);
}

void LosaF::DesplazarJuntas() {
  if (ModeloLosaF.NJuntas == 0) return;
  if (Contar(EstadoGraficoLosaF.JuntasSeleccionadas) == 0)
    return Aviso(QStringLiteral("Debe Seleccionar Juntas en el Grid..."), QStringLiteral("Eliminar Juntas del Grid..."));
  EditarConDialogo([this] { return ModalLosaF<LosaFCrearJuntas>(this); }, true, SinSeleccion | Centrar | NuevaEscala | SinFoco);
}

// Opens or closes the frame that gives resistant lines to the marked joints, according to the
// toggle's new value. Opening starts with the lines in X and leaves joint picking on, so that more
// joints can be marked while the frame is up.
void LosaF::FijarLineasResistentes() {
  auto& e = EstadoGraficoLosaF;
  if (ModeloLosaF.NJuntas == 0) {
    QzButton20->SetValue(false);
    return;
  }
  // Opening and closing alike wait for picked joints; the frame stays as it was.
  if (Contar(e.JuntasSeleccionadas) == 0) {
    // The click has already flipped the button, so it is set back to agree with the frame, which
    // has not moved.
    QzButton20->SetValue(QzFrame1->isVisible());
    return Aviso(QStringLiteral("Debe Seleccionar Juntas en el Grid..."), QStringLiteral("Eliminar Juntas del Grid..."));
  }
  if (QzButton20->Value()) {
    // The line numbers are forced on only when the user does not already show them. Closing the
    // frame takes this switch back to 0.
    if (e.NumeracionLineas == 0) e.VerNumLineasFijar = -1;
    FijarModoSeleccion(ModoSeleccionLosaF::Juntas);
    QzOption1->SetValue(true);
    LlenarComboLineas(ModeloLosaF.NEjesX);
    MostrarPanelFlotante(QzFrame1, true);
  } else {
    QzFrame1->hide();
    FijarModoSeleccion(ModoSeleccionLosaF::Ninguno);
    e.VerNumLineasFijar = 0;
  }
  Redibujar();
  Picture1->setFocus();
}

void LosaF::AsignarLinea() {
  auto& e = EstadoGraficoLosaF;
  if (Contar(e.JuntasSeleccionadas) == 0)
    return Aviso(QStringLiteral("Debe Seleccionar Juntas..."), QStringLiteral("Fijar Lineas Resistentes..."));
  const bool enX = QzOption1->Value();
  const QString texto = (enX ? QStringLiteral("Lineas Resistentes en Dirección X ") : QStringLiteral("Lineas Resistentes en Dirección Y")) +
                        QStringLiteral("\n¿Fijar Linea No ") + Combo2->Text() + QStringLiteral(" a las Juntas Seleccionadas?");
  if (MostrarMensaje(texto, QStringLiteral("Fijar Lineas Resistentes..."), kCaptionLosa, Botones::SiNo,
                     Predeterminado::Boton2, Icono::Pregunta) == 1) {
    const int32_t linea = Combo2->ListIndex() + 1;
    for (int32_t j = 1; j <= ModeloLosaF.NJuntas; ++j)
      if (e.JuntasSeleccionadas[static_cast<size_t>(j)]) (enX ? ModeloLosaF.LineaX : ModeloLosaF.LineaY)[static_cast<size_t>(j)] = linea;
    // The joint marks are cleared but the frame stays open, ready for the joints of the next line.
    e.JuntasSeleccionadas.assign(static_cast<size_t>(ModeloLosaF.NJuntas) + 1, false);
    Modificada();
    Redibujar();
  }
  Picture1->setFocus();
}

}  // namespace cimbra
