/*
 * Asks which output a report should take, then runs it. The five options come from one table that
 * ties caption, output kind and save dialog texts together, and the constructor, the selection
 * methods and Exportar all read its rows. Exportar takes the selected kind, asks for a path when a
 * file is wanted and opens the report, then either shows a modal preview or writes the file and
 * offers to open it. The report to open is looked up at that moment, so IndiceReporte or the
 * drawing's template choice must be set before Exportar runs. Kind, path and answers are also kept
 * in shared variables.
 */
#include "reports/ui/ImpreReport.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "controls/base/Twips.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "reports/engine/ErrorReporte.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/Reportes.h"
#include "reports/engine/SalidasReporte.h"
#include "reports/ui/ArchivosExportados.h"
#include "reports/ui/VerReportes.h"

namespace cimbra {

namespace {

// One row of the output choices. Its position is the option button's index while tipo is the
// output kind, and the two differ: the row at index 2 is kind 3, and the last row, index 4, is
// kind 2.
struct Opcion {
  const char* texto;
  int tipo;
  const char* titulo;  // save dialog title
  // Label and pattern joined by a bar; empty for the preview, which asks for no file.
  const char* filtro;
};

// In the dialog's order. Our workbooks are .xlsx: the spreadsheet filter offers that extension.
const Opcion Opciones[5] = {
    {"Impresión Normal", 0, "", ""},
    {"Adobe Acrobat (PDF)", 1, "Exportar el Reporte a formato: Adobe Acrobat(PDF)", "*.pdf|*.pdf"},
    {"Microsoft Excel (XLS)", 3, "Exportar el Reporte a formato: Microsoft Excel 97-2000 (XLS)", "*.xlsx|*.xlsx"},
    {"Microsoft Word (RTF)", 4, "Exportar el Reporte a formato: Microsoft Word (RTF)", "*.rtf|*.rtf"},
    {"HTML 4.0 (Para la Web)...", 2, "Exportar el Reporte a formato: HTLM 4.0", "*.htm|*.htm"},
};

// The title is attached as the button's tag; an empty one, as Cancelar passes, leaves the tag
// unset.
VyrButton* Boton(const QString& texto, const char* nombre, const QString& tip, const QString& titulo, QWidget* padre) {
  VyrButton* b = BotonDialogo(padre, QString::fromLatin1(nombre), texto, tip, 0);
  if (!titulo.isEmpty()) FijarTag(b, titulo);
  return b;
}

}  // namespace

// Both variants share one layout. The class changes the object name, the size and a few texts
// here, and later decides which template Exportar opens.
ImpreReport::ImpreReport(Clase clase, QWidget* padre) : QDialog(padre), clase_(clase) {
  const bool graficos = clase == Clase::Graficos;
  setObjectName(graficos ? QStringLiteral("ImpreGrafico") : QStringLiteral("ImpreReport"));
  setWindowTitle(QStringLiteral("IMPRESIÓN DE LOS REPORTES"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  tip_ = new VyrToolTip(this);
  // Sizes are in twips, 1440 to the inch, so 6195 is about 4.3 inches.
  setFixedSize(PixelesDeTwips(graficos ? 6135 : 6195), PixelesDeTwips(graficos ? 5070 : 5565));

  auto* marco = new VyrFrame(QStringLiteral("Seleccione la Opción"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  QFont fm(QStringLiteral("Arial"));
  fm.setPointSize(12);
  fm.setBold(true);
  marco->SetCaptionFont(fm);
  auto* columna = new QVBoxLayout(marco);
  QFont fo(QStringLiteral("Arial"));
  fo.setPointSize(9);
  setFont(fo);  // the options' and buttons' type
  for (int i = 0; i < 5; ++i) {
    // The drawing dialog's HTML option reads without the ellipsis.
    QString texto = QString::fromUtf8(Opciones[i].texto);
    if (graficos && Opciones[i].tipo == 2) texto = QStringLiteral("HTML 4.0 (Para la Web)");
    opciones_[i] = new VyrOption(marco);
    opciones_[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    opciones_[i]->SetCaption(texto);
    columna->addWidget(opciones_[i]);
    columna->addStretch(1);  // the options share the frame's height instead of leaving a gap
  }
  // Preview is checked from the start, so there is a selection before the user touches anything.
  opciones_[0]->SetValue(true);
  auto* botones = new QHBoxLayout;
  auto* directorio = Boton(QStringLiteral("Directorio"), "QzButton2",
                           graficos ? QStringLiteral("Visualizar el directorio de reportes exportados. ")
                                    : QStringLiteral("Visualizar el directorio de los reportes exportados. "),
                           QStringLiteral("Reportes Exportados"), marco);
  auto* exportar = Boton(QStringLiteral("Exportar"), "QzButton3", QStringLiteral("Exportar los reportes de los resultados. "),
                         graficos ? QStringLiteral("Exportar Resultados") : QStringLiteral("Exportar Reportes"), marco);
  auto* cancelar = Boton(QStringLiteral("Cancelar"), "QzButton4", QStringLiteral(" Cancelar "), QString(), marco);
  for (VyrButton* b : {directorio, exportar, cancelar}) botones->addWidget(b);
  columna->addLayout(botones);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(marco);

  connect(directorio, &VyrButton::Click, this, [] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AbrirConEscritorio(CarpetaReportesExportados());
    QApplication::restoreOverrideCursor();
  });
  connect(exportar, &VyrButton::Click, this, [this] { Exportar(); });
  connect(cancelar, &VyrButton::Click, this, &QDialog::reject);
  ConfigurarToolTips(this, tip_);
}

// Turns the checked button into its kind through the table: with HTML checked, i is 4 and the
// result is 2. With nothing checked it falls back to 0, the preview.
int ImpreReport::TipoSeleccionado() const {
  for (int i = 0; i < 5; ++i)
    if (opciones_[i]->Value()) return Opciones[i].tipo;
  return 0;
}

// A kind that is in no row leaves the selection as it was.
void ImpreReport::Seleccionar(int tipo) {
  for (int i = 0; i < 5; ++i)
    if (Opciones[i].tipo == tipo) opciones_[i]->SetValue(true);
}

// An ErrorReporte thrown while the report is opened, shown or exported is reported here and
// becomes false, so it does not escape into the button's click handler.
bool ImpreReport::Exportar() {
  TipoSalidaReporte = uint8_t(TipoSeleccionado());
  const int tipo = TipoSalidaReporte;
  if (tipo != 0) {
    // A row is found for each kind TipoSeleccionado can return, because both use the same table; o
    // is therefore set before it is read.
    const Opcion* o = nullptr;
    for (const Opcion& x : Opciones)
      if (x.tipo == tipo) o = &x;
    const QString archivo = ElegirArchivoGuardar(this, QString::fromUtf8(o->titulo), CarpetaReportesExportados(),
                                                 QString::fromLatin1(o->filtro));
    if (archivo.isEmpty()) return false;  // cancelled: nothing opened, nothing written
    // Stored only once a path was chosen, so cancelling keeps the previous path and title.
    ArchivoExportado = archivo;
    TituloArchivoExportado = QFileInfo(archivo).fileName();
  }
  // Paints at once: the work below holds the event loop, and a queued paint would wait until it
  // ended.
  repaint();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    const ReporteArmado reporte =
        clase_ == Clase::Graficos ? AbrirReporte(PlantillaGrafico()) : AbrirReporteIndice(IndiceReporte);
    // The wait cursor comes off before the viewer opens, or the whole modal preview would run
    // under it.
    QApplication::restoreOverrideCursor();
    if (tipo == 0) {
      VerReportes visor(ComponerPaginas(reporte), this);
      visor.exec();
    } else {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      ExportarReporte(reporte, SalidaReporte(tipo), ArchivoExportado);
      QApplication::restoreOverrideCursor();
      MensajeCaja = QStringLiteral("¿Desea Abrir el Archivo ") + TituloArchivoExportado + QStringLiteral("? ");
      RespuestaCaja =
          MostrarMensaje(MensajeCaja, QStringLiteral("Abrir el Archivo Exportado..."), QStringLiteral("Cimbra 2024"),
                         Botones::SiNo, Predeterminado::Boton2, Icono::Pregunta);
      if (RespuestaCaja == 1) AbrirConEscritorio(ArchivoExportado);
    }
    TipoSalidaReporte = 0;
    return true;
  } catch (const ErrorReporte& e) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // The loop above has removed every override cursor, whether the failure came with the wait
    // cursor on or off, so the message appears under the normal pointer.
    MostrarErrorReporte(e);
    return false;
  }
}

void ImpreReport::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace cimbra
