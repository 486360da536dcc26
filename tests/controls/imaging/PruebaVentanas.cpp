// The open-file dialog and the picture box, driven offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <memory>

#include "EscritorPNG.h"
#include "controls/imaging/LoadPNG.h"
#include "controls/imaging/ui/AbrirArchivo.h"
#include "controls/imaging/ui/CajaImagen.h"
#include "support/Soporte.h"

namespace cimbra {
namespace {

// Calls `accion` on the shown file dialog every 10 ms until it returns true; after
// 10 s the dialog is rejected, so that a failing test does not hang.
void AlMostrarse(std::function<bool(QFileDialog*)> accion) {
  auto* temporizador = new QTimer;
  temporizador->setInterval(10);
  auto vueltas = std::make_shared<int>(0);
  QObject::connect(temporizador, &QTimer::timeout, [temporizador, accion, vueltas]() {
    QWidget* modal = QApplication::activeModalWidget();
    auto* d = qobject_cast<QFileDialog*>(modal);
    const bool agotado = ++*vueltas > 1000;
    if (agotado && modal) QMetaObject::invokeMethod(modal, "reject");
    if (agotado || (d && accion(d))) {
      temporizador->stop();
      temporizador->deleteLater();
    }
  });
  temporizador->start();
}

TEST(DialogoAbrir, CanceladoYElegido) {
  const QString carpeta = prueba::CarpetaNueva("dialogo");
  const QString ruta = carpeta + "/a.png";
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
  f.close();

  QString titulo;
  QStringList filtros;
  AlMostrarse([&](QFileDialog* d) {
    titulo = d->windowTitle();
    filtros = d->nameFilters();
    d->reject();
    return true;
  });
  EXPECT_EQ(ShowOpenFile("Load Picture", "PNG Files|*.png|All Files|*.*", "*.*"), QString());
  EXPECT_EQ(titulo, QStringLiteral("Load Picture"));
  EXPECT_EQ(filtros, (QStringList{"PNG Files (*.png)", "All Files (*.*)"}));

  // The path typed into the dialog's file name box.
  AlMostrarse([&](QFileDialog* d) {
    auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!nombre) return false;
    nombre->setText(ruta);
    if (d->selectedFiles() != QStringList{ruta}) return false;
    QMetaObject::invokeMethod(d, "accept");
    return true;
  });
  EXPECT_EQ(ShowOpenFile("Load Picture", "PNG Files|*.png", "*.*"), ruta + QChar(0));
}

TEST(CajaImagenPNG, RecibeElDibujoYLeeSuFondo) {
  prueba::ImagenPrueba im;
  im.ancho = 3;
  im.alto = 2;
  im.profundidad = 8;
  im.tipoColor = 6;
  for (int i = 0; i < 6; ++i) im.muestras.insert(im.muestras.end(), {200, 10, 10, static_cast<uint16_t>(i == 0 ? 0 : 255)});
  const prueba::Bytes archivo = prueba::EscribirPNG(im, 0);

  CajaImagen caja;
  caja.FijarBorde(true);
  caja.FijarColorFondo(QColor(236, 233, 216));
  caja.resize(40, 30);
  LoadPNG png;
  png.PicBox(&caja);
  png.BackgroundPicture(&caja);
  png.SetToBkgrnd(false, 0, 0);
  png.SetAlpha(true);
  png.SetTrans(true);
  png.OpenPNGBytes(archivo.data(), archivo.size());
  ASSERT_EQ(png.ErrorNumber(), 0);
  // The inner area takes the picture's size; the border stays around it.
  EXPECT_EQ(caja.contentsRect().size(), QSize(3, 2));
  EXPECT_EQ(caja.Imagen().pixel(0, 0), qRgb(236, 233, 216));
  EXPECT_EQ(caja.Imagen().pixel(1, 0), qRgb(200, 10, 10));
}

}  // namespace
}  // namespace cimbra
