/*
 * Lists the *.kib files of one folder with a check box each and hands the ticked names to
 * CompactarArchivos. The folder in carpeta_ is what the parts share: the constructor and the
 * tree's selection set it through FijarCarpeta, which refills the list at once. Compactar follows
 * the work through two callbacks, one driving a progress panel laid over the dialog and one
 * reporting failures, and then reads the folder again.
 */
#include "shell/ui/Compactar1.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/frame/VyrFrame.h"
#include "controls/panel/VyrPanel.h"
#include "controls/progressbar/VyrProgressBar.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Caminos.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/MensajeBox.h"
#include "platform/db/BaseDatos.h"
#include "shell/engine/Compactacion.h"
#include "shell/ui/Disposicion.h"

namespace cimbra {

namespace {
const QString kTituloVentana = QStringLiteral("Reparar y Compactar Archivos");
VyrButton* Boton(QWidget* padre, const QString& nombre, const QString& caption, const QString& tip) {
  auto* b = new VyrButton(padre);
  b->setObjectName(nombre);
  b->SetCaption(caption);
  b->setToolTip(tip);
  b->setMinimumWidth(110);
  return b;
}
}  // namespace

Compactar1::Compactar1(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("Compactar1"));
  setWindowTitle(QStringLiteral("Reparar y Compactar Archivos de Vuzoduzurer").toUpper());
  // The pixel sizes are those twips at 15 to the pixel: 14625 / 15 = 975 and 8910 / 15 = 594.
  setFixedSize(975, 594);  // 14625 x 8910 twips
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new VyrFrame(QStringLiteral("Seleccione el Directorio"), this);
  auto* h = new QHBoxLayout(marco);
  modelo_ = new QFileSystemModel(this);
  // Folders and drives only, since the files go to the list beside the tree. Setting the root path
  // below is what starts the model reading.
  modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  modelo_->setRootPath(QDir::rootPath());
  folderView1_ = new QTreeView(marco);
  folderView1_->setObjectName(QStringLiteral("FolderView1"));
  folderView1_->setModel(modelo_);
  for (int c = 1; c < modelo_->columnCount(); ++c) folderView1_->hideColumn(c);
  folderView1_->header()->hide();
  fileView1_ = new QListWidget(marco);
  fileView1_->setObjectName(QStringLiteral("FileView1"));
  h->addWidget(folderView1_, 2);
  h->addWidget(fileView1_, 3);
  raiz->addWidget(marco);
  auto* botones = new QHBoxLayout;
  auto* marcar = Boton(this, QStringLiteral("SSCommand1"), QStringLiteral("Marcar Todas"),
                       QStringLiteral(" Marcar Todas las Partidas del Presupuesto "));
  auto* desmarcar = Boton(this, QStringLiteral("QzButton1"), QStringLiteral("Desmarcar Todas"),
                          QStringLiteral(" Desmarcar Todas las Partidas del Presupuesto "));
  command2_ = Boton(this, QStringLiteral("Command2"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  auto* command1 = Boton(this, QStringLiteral("Command1"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  botones->addWidget(marcar);
  botones->addWidget(desmarcar);
  botones->addStretch();
  botones->addWidget(command2_);
  botones->addWidget(command1);
  raiz->addLayout(botones);

  // A child of the dialog but in no layout, so it floats over the other controls; resizeEvent
  // centres it and Compactar shows it while the work runs.
  container_ = new VyrPanel(this);
  container_->setObjectName(QStringLiteral("Container"));
  container_->resize(520, 120);
  auto* cv = new QVBoxLayout(container_);
  auto* marcoProgreso = new VyrFrame(QStringLiteral("Reparar y Compactar Archivos..."), container_);
  auto* pv = new QVBoxLayout(marcoProgreso);
  progressBar1_ = new VyrProgressBar(marcoProgreso);
  progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
  qzLabel1_ = new QLabel(QStringLiteral("COMPACTANDO"), marcoProgreso);
  qzLabel1_->setObjectName(QStringLiteral("QzLabel1"));
  pv->addWidget(progressBar1_);
  pv->addWidget(qzLabel1_);
  cv->addWidget(marcoProgreso);
  container_->hide();

  // setModel gave the tree this selection model, so the connection must come after it. Made before
  // MostrarCarpetaEnArbol runs, it also passes the folder selected there through FijarCarpeta.
  connect(folderView1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) { FijarCarpeta(modelo_->filePath(i)); });
  connect(marcar, &VyrButton::Click, this, [this] { MarcarTodas(true); });
  connect(desmarcar, &VyrButton::Click, this, [this] { MarcarTodas(false); });
  connect(command2_, &VyrButton::Click, this, &Compactar1::Compactar);
  connect(command1, &VyrButton::Click, this, &QDialog::reject);

  auto* tip1 = new VyrToolTip(this);
  tip1->setObjectName(QStringLiteral("Tip1"));
  tip1->hide();
  DisponerControles(this);
  ConfigurarToolTips(this, tip1);
  // First the folder, then the tree: MostrarCarpetaEnArbol copies carpeta_ as its target.
  FijarCarpeta(RutaDatos(QStringLiteral("Proyectos")));
  MostrarCarpetaEnArbol();
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// The tree opens on the projects folder: its branch expanded, the folder selected and in view.
// The model reads folders in the background, so each level is opened as it arrives.
void Compactar1::MostrarCarpetaEnArbol() {
  // Kept by value as the folder to open on, while carpeta_ goes on following the user's selection.
  const QString objetivo = carpeta_;
  auto abrir = [this, objetivo] {
    const QModelIndex i = modelo_->index(objetivo);
    if (!i.isValid()) return false;
    // Only the ancestors are expanded; the folder itself is selected but not opened.
    for (QModelIndex p = i.parent(); p.isValid(); p = p.parent()) folderView1_->expand(p);
    folderView1_->setCurrentIndex(i);
    folderView1_->scrollTo(i, QAbstractItemView::PositionAtCenter);
    return true;
  };
  abrir();
  // The model sorts a folder shortly after reading it, which moves the rows again: the folder is
  // brought into view once that has happened.
  connect(modelo_, &QFileSystemModel::directoryLoaded, this, [this, abrir, objetivo](const QString& cargada) {
    // Only a level on the way to the target matters: with /datos/Proyectos as the target, a loaded
    // /datos passes and /usr does not.
    if (!objetivo.startsWith(QDir::cleanPath(cargada))) return;
    QTimer::singleShot(100, this, [this, abrir, objetivo] {
      // During the delay the user may have picked another folder, and then the tree must not jump
      // back.
      if (carpeta_ == objetivo) abrir();
    });
  });
}

void Compactar1::FijarCarpeta(const QString& carpeta) {
  carpeta_ = QDir::cleanPath(carpeta);
  LlenarArchivos();
}

// Reads the folder anew, so earlier ticks are lost. A missing folder gives an empty list, and the
// pattern ignores case, as QDir does unless told otherwise.
void Compactar1::LlenarArchivos() {
  fileView1_->clear();
  const QStringList nombres = QDir(carpeta_).entryList({QStringLiteral("*.kib")}, QDir::Files, QDir::Name);
  for (const QString& n : nombres) {
    auto* item = new QListWidgetItem(n, fileView1_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Without a check state an item shows no box, even with the checkable flag set.
    item->setCheckState(Qt::Unchecked);
  }
}

void Compactar1::MarcarTodas(bool marcar) {
  for (int i = 0; i < fileView1_->count(); ++i)
    fileView1_->item(i)->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
  fileView1_->setFocus();
}

// With the panel at its built size of 520 x 120 in the 975 x 594 dialog, its corner lands at (227,
// 237). Qt holds the resize event back while the dialog is hidden, so container_ exists when it
// arrives.
void Compactar1::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  container_->move((width() - container_->width()) / 2, (height() - container_->height()) / 2);
}

// The work runs inside the click handler, where ordinary queued paints would have to wait; hence
// the direct repaint calls here and in antesDeArchivo.
void Compactar1::Compactar() {
  QStringList marcados;
  for (int i = 0; i < fileView1_->count(); ++i)
    if (fileView1_->item(i)->checkState() == Qt::Checked) marcados << fileView1_->item(i)->text();
  if (marcados.isEmpty()) {
    MostrarMensaje(QStringLiteral("No ha Seleccionado ningún Archivo..."), QStringLiteral("Reparar Archivos..."),
                   kTituloVentana, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  container_->raise();
  container_->show();
  container_->repaint();
  AvisosCompactacion avisos;
  // Testing for a cursor already set keeps Qt's cursor stack from growing with each file. After a
  // failure message has cleared it, the next file sets it again.
  avisos.antesDeArchivo = [this](double progreso, const QString& archivo) {
    // The hourglass stays through the file's compaction; the end of the work restores the pointer.
    if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
    progressBar1_->SetValue(float(std::clamp(progreso, 0.0, 100.0)));
    qzLabel1_->setText((QStringLiteral("Archivo: ") + archivo).toUpper());
    qzLabel1_->repaint();
  };
  // The pointer is restored before the message box opens. A failure in the replacing step also
  // takes the progress panel away; any other failure leaves it up behind the message.
  avisos.fallo = [this](const FalloCompactacion& f) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (!f.enReemplazo) {
      MostrarMensaje(MensajeErrorCompactacion(f.descripcion, f.numero), QStringLiteral("Error Inesperado"),
                     QStringLiteral("Cimbra 2024"), Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
      return;
    }
    container_->lower();
    container_->hide();
    MostrarMensaje(QStringLiteral("Archivo: ") + f.archivo +
                       QStringLiteral("\n¡Falló la Acción de Reparar Y Compactar el Archivo!\nNúmero de Error: ") +
                       QString::number(f.numero) + QLatin1Char('\n') + f.descripcion,
                   QStringLiteral("Mantenimiento de Archivos..."), kTituloVentana, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Error);
  };
  const int hechos = CompactarArchivos(carpeta_, marcados, avisos);
  container_->lower();
  container_->hide();
  LlenarArchivos();
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  // The closing message depends on the count alone; failures are told separately through
  // avisos.fallo.
  if (hechos == 0)
    MostrarMensaje(QStringLiteral("No se Reparó ni Compactó Nigún Archivo..."),
                   QStringLiteral("Mantenimiento de Archivos..."), kTituloVentana, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Informacion);
  else
    MostrarMensaje(QStringLiteral("¡Se Repararon Y Compactaron ( ") + QString::number(hechos) +
                       QStringLiteral(" ) Archivos con Exito!"),
                   QStringLiteral("Mantenimiento de Archivos..."), kTituloVentana, Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Informacion);
  fileView1_->setFocus();
}

}  // namespace cimbra
