/*
 * Collects the formatting choices for a workbook export and wraps the steps around writing it. The
 * expected order is PedirArchivoExcel, which shows the options dialog and then the save dialog,
 * then building the workbook if a path came back, then TerminarExportacionExcel, which saves it
 * and offers to open it. The choices travel in shared variables, because the dialog is destroyed
 * before the path is asked. RespuestaExcel ties the steps together: 0 when the dialog is built, -1
 * once accepted, and 0 again after a cancelled save dialog or at the end. The dialog can also
 * close running Excel processes after two confirmations.
 */
#include "reports/ui/OpcionImpreExcel2.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "controls/base/Fuentes.h"
#include "controls/combo/VyrCombo.h"
#include "controls/frame/VyrFrame.h"
#include "controls/panel/VyrPanel.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "core/engine/Estado.h"
#include "core/engine/General2022.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "reports/engine/ErrorReporte.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/LibroExportacion.h"
#include "reports/ui/ArchivosExportados.h"

namespace cimbra {

namespace {
VyrButton* Boton(const QString& texto, const char* nombre, const QString& tip, QWidget* padre) {
  return BotonDialogo(padre, QString::fromLatin1(nombre), texto, tip, 100);
}

// The initial state is set here, before the caller connects anything to the box.
VyrCheck* Casilla(const QString& texto, const char* nombre, bool marcada, QWidget* padre) {
  auto* c = new VyrCheck(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->SetCaption(texto);
  c->SetValue(marcada);
  return c;
}
}  // namespace

// The count is placed in the text before the whole is put in capitals, so 3 gives "EXISTE(N) 3
// ARCHIVO(S) DE EXCEL ABIERTOS..." with the line breaks kept.
QString TextoAvisoProcesos(int cuenta) {
  const QString lf = QStringLiteral("\n");
  const QString texto =
      QStringLiteral("Existe(n) ") + QString::number(cuenta) +
      QStringLiteral(" Archivo(s) de Excel Abiertos o en Memoria de Procesos...") + lf + lf +
      QStringLiteral("Los Archivos Abiertos de Excel o en memoria por errores producidos ") + lf +
      QStringLiteral("por el programa serán cerrados...") + lf +
      QStringLiteral("(A veces se Crean Procesos de Excel en que Saturan la Memoria") + lf +
      QStringLiteral("por lo que Esta Acción Libera la Memoria del Computador)") + lf + lf +
      QStringLiteral("¡Esta Acción Cerrará todos los Archivos de Excel Abiertos!") + lf + lf +
      QStringLiteral("(Antes de ejecutar esta acción cierre los archivos de excel que no ") + lf +
      QStringLiteral("tengan que ver con los del programa de Pellar)");
  return texto.toUpper();
}

// Builds the controls, offers the last letter type and only then connects the signals. Both frames
// and the loose check box are stacked in one column.
OpcionImpreExcel2::OpcionImpreExcel2(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("OpcionImpreExcel2"));
  setWindowTitle(QStringLiteral("EXPORTAR A MS EXCEL"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  tip_ = new VyrToolTip(this);
  auto* capa = new QVBoxLayout(this);
  auto* datos = new VyrFrame(QStringLiteral("Datos para la Exportación a Excel"), this);
  datos->setObjectName(QStringLiteral("QzFrame3"));
  auto* g = new QGridLayout(datos);
  Colores = Casilla(QStringLiteral("Formato en Colores"), "Check1", true, datos);
  Inmovilizar = Casilla(QStringLiteral("Inmovilizar  Paneles"), "Check2", true, datos);
  Usuario = new VyrPanel(datos);
  Usuario->setObjectName(QStringLiteral("Text1"));
  // Shows the program's user in capitals; Exportar does not read this panel back.
  Usuario->SetCaption(UsuarioPrograma.toUpper());
  Usuario->setMinimumHeight(26);
  BotonProcesos = Boton(QStringLiteral("Procesos"), "VyrButton1", QStringLiteral("Cerrar todos los procesos de Excel abiertos.  "), datos);
  Cancelar = Boton(QStringLiteral("Cancelar"), "Command1", QStringLiteral(" Cancelar "), datos);
  BotonExportar = Boton(QStringLiteral("Exportar"), "Command2", QStringLiteral("Exporta el reporte a Excel. "), datos);
  Directorio = Boton(QStringLiteral("Directorio"), "QzButton2",
                     QStringLiteral("Visualizar el directorio de los reportes exportados. "), datos);
  g->addWidget(Colores, 0, 0);
  g->addWidget(Inmovilizar, 0, 1);
  g->addWidget(Usuario, 1, 0, 1, 2);
  g->addWidget(BotonProcesos, 2, 0);
  g->addWidget(Directorio, 2, 1);
  g->addWidget(BotonExportar, 3, 0);
  g->addWidget(Cancelar, 3, 1);
  capa->addWidget(datos);

  auto* letra = new VyrFrame(QStringLiteral("Tipo de Letra"), this);
  letra->setObjectName(QStringLiteral("QzFrame2"));
  auto* cl = new QVBoxLayout(letra);
  Muestra = new VyrLabel(letra);
  Muestra->setObjectName(QStringLiteral("SSpanel5"));
  Muestra->SetCaption(QStringLiteral("AaBbYyZz"));
  Muestra->SetAlignment(2);
  Muestra->setMinimumHeight(40);
  Letra = new VyrCombo(letra);
  Letra->setObjectName(QStringLiteral("Combo2"));
  // Sorting is switched on before the faces are added, so they can be appended in whatever order
  // the loops deliver them.
  Letra->SetSorted(true);
  // The installed faces, and the Windows faces the program maps onto them.
  QStringList familias = QFontDatabase::families();
  for (const char* nombre : {"Arial", "Courier New", "MS Sans Serif", "Tahoma", "Times New Roman", "Verdana"})
    if (!familias.contains(QLatin1String(nombre), Qt::CaseInsensitive)) familias << QLatin1String(nombre);
  // The list must be filled before a face is selected below, since ListIndex tells whether the
  // text matches an entry. Tahoma is among the names added above, so the fallback has an entry to
  // match.
  for (const QString& familia : familias) Letra->AddItem(familia);
  cl->addWidget(Muestra);
  cl->addWidget(Letra);
  capa->addWidget(letra);
  SinRecuadro = Casilla(QStringLiteral("Formato sin Recuadro"), "QzCheck3", false, this);
  capa->addWidget(SinRecuadro);

  // The letter type offered: the last one chosen when it is installed, else Tahoma.
  if (!FuenteExcel.trimmed().isEmpty()) {
    // A remembered face that is no longer listed gives a negative index. Tahoma then replaces it
    // in FuenteExcel at once, without waiting for the user to accept.
    Letra->SetText(FuenteExcel.trimmed());
    if (Letra->ListIndex() < 0) {
      FuenteExcel = QStringLiteral("Tahoma");
      Letra->SetText(FuenteExcel);
    }
  } else {
    Letra->SetText(QStringLiteral("Tahoma"));
  }
  // Redraws the sample text in the chosen face at 14 points. FamiliaFuente translates the listed
  // name first, because a listed Windows face may not be installed under that name.
  auto muestra = [this] {
    QFont f(FamiliaFuente(Letra->Text()));
    f.setPointSize(14);
    Muestra->SetFont(f);
  };
  // Called once by hand so the sample matches the initial face; later changes arrive through the
  // combo's Click.
  muestra();
  connect(Letra, &VyrCombo::Click, this, muestra);
  // While the letter list has the focus the tips keep quiet over its long list of faces.
  tip_->CallarConFoco(Letra);
  connect(BotonExportar, &VyrButton::Click, this, &OpcionImpreExcel2::Exportar);
  connect(Cancelar, &VyrButton::Click, this, &QDialog::reject);
  connect(BotonProcesos, &VyrButton::Click, this, &OpcionImpreExcel2::Procesos);
  connect(Directorio, &VyrButton::Click, this, [] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AbrirConEscritorio(CarpetaReportesExportados());
    QApplication::restoreOverrideCursor();
  });
  ConfigurarToolTips(this, tip_);
  // Assumes refusal until Exportar says otherwise: Cancelar, Esc and the window's close button all
  // leave 0, so callers can read the outcome here instead of the result of exec.
  RespuestaExcel = 0;
}

// Copies the controls into the shared variables before closing, since the dialog may be gone when
// the workbook is built. No other method stores the full set of choices.
void OpcionImpreExcel2::Exportar() {
  FormatoColoresExcel = Colores->Value() ? 1 : 0;
  SinRecuadroExcel = SinRecuadro->Value() ? 1 : 0;
  FuenteExcel = Letra->Text().trimmed();
  // Yes is -1 here but 1 in the two format flags above; code that compares with an exact value
  // must respect the difference.
  InmovilizarPaneles = Inmovilizar->Value() ? -1 : 0;
  RespuestaExcel = -1;
  accept();
}

// Tells the user when no Excel process is found. Otherwise it asks twice, and TerminarProceso runs
// only after both answers are yes.
void OpcionImpreExcel2::Procesos() {
  // Starts at 0, so a count that is never filled in takes the branch for no processes.
  int16_t cuenta = 0;
  ContarProcesos(QStringLiteral("Excel.exe"), cuenta);
  const QString caption = QStringLiteral("Liberar Espacio en Memoria");
  if (cuenta <= 0) {
    MensajeCaja = QStringLiteral("No Existen Procesos Abiertos de Excel en Memoria...").toUpper();
    MostrarMensaje(MensajeCaja, QStringLiteral("Liberar Mamoria (Excel) en el Computador..."), caption,
                   Botones::Aceptar, Predeterminado::Boton1, Icono::Informacion);
    return;
  }
  MensajeCaja = TextoAvisoProcesos(cuenta);
  RespuestaCaja = MostrarMensaje(MensajeCaja, QStringLiteral("Liberar Mamoria (Excel) en el Computador..."), caption,
                                 Botones::SiNo, Predeterminado::Boton1, Icono::Pregunta);
  if (RespuestaCaja != 1) return;
  MensajeCaja = (QStringLiteral("¿Esta Seguro de cerrar los archivos de excel abiertos o ") + QLatin1Char('\n') +
                 QStringLiteral("en memoria de procesos?"))
                    .toUpper();
  // The second question defaults to the second button, No, unlike the first, so pressing Enter
  // twice does not close Excel.
  RespuestaCaja = MostrarMensaje(MensajeCaja, QStringLiteral("Liberar Memoria (Excel) en el Computador..."), caption,
                                 Botones::SiNo, Predeterminado::Boton2, Icono::Pregunta);
  if (RespuestaCaja == 1) TerminarProceso(QStringLiteral("Excel.exe"));
}

// Enter is consumed because QDialog would otherwise click the default button, which could export
// or close by accident.
void OpcionImpreExcel2::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  // Enter has no action here: only the buttons export or close.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

// Returns with RespuestaExcel at -1 when a path was chosen; it stays so while the caller builds
// the workbook, until TerminarExportacionExcel clears it.
QString PedirArchivoExcel(QWidget* padre, const QString& filtro, bool* opcionesAceptadas) {
  {
    // The inner block destroys the options dialog before the save dialog opens on the same parent.
    // Its answers survive in the shared variables.
    OpcionImpreExcel2 opciones(padre);
    opciones.exec();
  }
  // Recorded before the save dialog can reset RespuestaExcel. Refused options give false and an
  // empty path; accepted options with a cancelled save dialog give true and an empty path.
  if (opcionesAceptadas) *opcionesAceptadas = RespuestaExcel != 0;
  if (RespuestaExcel == 0) return QString();
  const QString ruta = ElegirArchivoGuardar(padre, QStringLiteral("Exportar Pantalla Actual a EXCEL"),
                                            CarpetaReportesExportados(), filtro);
  if (ruta.isEmpty()) RespuestaExcel = 0;
  return ruta;
}

// Returns whether the workbook was saved; the answer to the opening question does not affect the
// result.
bool TerminarExportacionExcel(const LibroExcel& libro, const QString& ruta) {
  // Cleared before saving, so success and failure both leave the next export a fresh start.
  RespuestaExcel = 0;
  try {
    GuardarLibroExportacion(libro, ruta);
  } catch (const ErrorReporte& e) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // The cursor loop runs first on both paths, since the caller may have left wait cursors on
    // while building the workbook. An error numbered 57 would be titled "Error: 57...".
    MostrarMensaje(e.Descripcion(), QStringLiteral("Error: %1...").arg(e.Numero()), QStringLiteral("Cimbra 2024"),
                   Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    return false;
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  MensajeCaja = QStringLiteral("¿Desea Abrir el Archivo Creado de Excel?");
  RespuestaCaja = MostrarMensaje(MensajeCaja, QStringLiteral("Abrir el Archivo con Excel..."),
                                 QStringLiteral("Cimbra 2024"), Botones::SiNo, Predeterminado::Boton2, Icono::Pregunta);
  if (RespuestaCaja == 1) MaximizarExcel(ruta);
  return true;
}

void MaximizarExcel(const QString& ruta) { AbrirConEscritorio(ruta); }

}  // namespace cimbra
