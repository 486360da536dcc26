#include "shell/ui/Arranque.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include "controls/base/AcercaVyr.h"
#include "controls/base/Fuentes.h"
#include "controls/picture/VyrPicture.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/MensajeBox.h"
#include "platform/grid/FormatosGrid.h"
#include "shell/engine/ArchivoTapiz.h"
#include "shell/engine/Carpetas.h"
#include "shell/engine/ColocacionTapiz.h"
#include "shell/engine/Instalacion.h"
#include "shell/ui/MenuPrincipal.h"

namespace cimbra {

int EjecutarPrograma(QApplication& app) {
  // The program never changes the user's locale: it reads and writes its numbers in the C locale.
  QLocale::setDefault(QLocale::c());
  LeerSeparadores();
  // The controls' About boxes link to the maker's page of the installation.
  FijarDireccionFabricante(PaginaWebInstalacion());
  auto* splash = new Splash;
  splash->setAttribute(Qt::WA_DeleteOnClose);
  splash->show();
  return app.exec();
}

Splash::Splash(QWidget* padre)
    : QWidget(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      qzLabel2_(new QLabel(this)),
      image1_(new VyrPicture(this)),
      timer1_(new QTimer(this)) {
  setObjectName(QStringLiteral("Splash"));
  setFont(FuenteVyr(QStringLiteral("Arial"), 9));
  DatosUsuario(&fallos_);
  setWindowTitle((QStringLiteral("Cimbra versión: ") + VersionPrograma).toUpper());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  qzLabel2_->setObjectName(QStringLiteral("QzLabel2"));
  qzLabel2_->setFont(FuenteVyr(QStringLiteral("Arial"), 15.75, true));
  qzLabel2_->setAutoFillBackground(true);
  qzLabel2_->setStyleSheet(QStringLiteral("background:white;"));
  qzLabel2_->setAlignment(Qt::AlignCenter);
  qzLabel2_->setFixedHeight(32);
  qzLabel2_->setText(UsuarioPrograma);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->FijarPropiedad(QStringLiteral("BackColor"), 0u);
  image1_->FijarPropiedad(QStringLiteral("BorderStyle"), 0);  // the splash picture runs to the edges
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  CentrarFormulario(this, 0, 0.75, 0.8, true, true);
  setFixedSize(size());
  timer1_->setSingleShot(true);
  connect(timer1_, &QTimer::timeout, this, &Splash::Entregar);
  cargando_ = false;
}

void Splash::LeerTapiz() {
  if (leido_) return;
  leido_ = true;
  const QString camino = LeerTapizArranque();
  CargarTapiz(image1_, camino, EfectoTapiz);
}

void CargarTapiz(VyrPicture* imagen, const QString& camino, int efecto) {
  if (EfectoAlAzar(efecto)) {
    // Every rendering of a random effect draws a new scatter: set step by step.
    imagen->SetPictureAutoSize(VyrPicture::Adjusted);
    imagen->SetEffectPicture(efecto);
    if (!camino.isEmpty()) imagen->CargarArchivo(camino);
    return;
  }
  // Any other effect renders the same picture at every step: loaded in one pass, as a stored
  // layout is, it renders once, when the window sizes it.
  BolsaPropiedades bolsa;
  imagen->WriteProperties(bolsa);
  bolsa.Escribir(QStringLiteral("PictureAutoSize"), int(VyrPicture::Adjusted), QVariant());
  bolsa.Escribir(QStringLiteral("EffectPicture"), efecto, QVariant());
  bolsa.Escribir(QStringLiteral("Picture"), camino.isEmpty() ? QPixmap() : VyrPicture::LeerArchivo(camino), QVariant());
  imagen->ReadProperties(bolsa);
}

void AjustarTapizA(VyrPicture* imagen, int ajuste) {
  if (imagen->PictureAutoSize() != ajuste || EfectoAlAzar(imagen->EffectPicture())) imagen->SetPictureAutoSize(ajuste);
}

void Splash::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (cargando_) return;
  qzLabel2_->setGeometry(-1, 0, width() + 2, qzLabel2_->height());
  LeerTapiz();
  // The picture is placed over the whole window, the user strip lying over its top.
  const QPixmap pm = image1_->Picture();
  if (!pm.isNull()) {
    const LugarTapiz l = ColocarTapizArranque(pm.width(), pm.height(), width(), height(), AjustarTapiz != 0,
                                              AlineacionVertical, AlineacionHorizontal);
    AjustarTapizA(image1_, l.autoSize);
    image1_->setGeometry(l.left, l.top, l.width, l.height);
  }
  image1_->lower();
}

void Splash::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Activar();
}

void Splash::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Without a window manager no window is ever activated: being shown counts as the activation.
  QTimer::singleShot(100, this, [this] { Activar(); });
}

void Splash::Activar() {
  if (!activado_) {
    activado_ = true;
    timer1_->start(800);
  }
}

void Splash::Entregar() {
  disconnect(timer1_, nullptr, this, nullptr);
  auto* principal = new MenuPrincipal;
  principal->setAttribute(Qt::WA_DeleteOnClose);
  principal->showMaximized();
  close();
  if (!fallos_.isEmpty())
    MostrarMensaje(
        QStringLiteral("No se pudo preparar la carpeta de datos de Cimbra:\n") + fallos_.join(QLatin1Char('\n')),
        QStringLiteral("Carpeta de Datos..."), QStringLiteral("Cimbra 2024"), Botones::Aceptar, Predeterminado::Boton1,
        Icono::Advertencia);
}

}  // namespace cimbra
