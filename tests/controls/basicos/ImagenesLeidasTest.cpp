#include <gtest/gtest.h>

#include <QBitmap>
#include <QImage>
#include <QPixmap>
#include <functional>
#include <memory>

#include "controls/base/BolsaPropiedades.h"
#include "controls/combo/VyrCombo.h"
#include "controls/datetime/VyrDate.h"
#include "controls/double/VyrDouble.h"
#include "controls/frame/VyrFrame.h"
#include "controls/hscroll/VyrHScroll.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/picture/VyrPicture.h"
#include "controls/progressbar/VyrProgressBar.h"
#include "controls/textbox/VyrMText.h"
#include "controls/textbox/VyrText.h"
#include "controls/vscroll/VyrVScroll.h"
#include "controls/vyrbasic/VyrButton.h"

using namespace cimbra;

namespace {

template <class T>
std::unique_ptr<ControlVyr> Nuevo() {
  return std::make_unique<T>();
}

QPixmap Cuadro() {
  QPixmap p(8, 8);
  p.fill(Qt::red);
  return p;
}

}  // namespace

// A stored picture key holds a picture (pixmap, image or bitmap) or nothing; anything else is a
// damaged layout. Most controls end the read there, so a key read after it keeps its initial value
// and one read before it keeps what it read; the frame and the option button read each key on their
// own and go on. Either way the picture stays none and the read reports the failure.
TEST(ImagenesLeidas, UnaClaveDeImagenSoloTomaImagenes) {
  struct Caso {
    const char* control;
    std::unique_ptr<ControlVyr> (*crear)();
    const char* clave;
    const char* despues;  // a key read after `clave`
    QVariant valorDespues;
    bool sigue;  // the keys after a damaged one are still read
    const char* antes = nullptr;  // a key read before `clave` (a picture not read where it is written)
    QVariant valorAntes = QVariant();
  };
  const Caso casos[] = {
      {"VyrText", &Nuevo<VyrText>, "MouseIcon", "OLEDragMode", 1, false},
      {"VyrMText", &Nuevo<VyrMText>, "MouseIcon", "OLEDragMode", 1, false},
      {"VyrDate", &Nuevo<VyrDate>, "MouseIcon", "OLEDragMode", 1, false},
      {"VyrCombo", &Nuevo<VyrCombo>, "MouseIcon", "MousePointer", 11, false},
      {"VyrPicture", &Nuevo<VyrPicture>, "MouseIcon", "MousePointer", 11, false},
      {"VyrPicture", &Nuevo<VyrPicture>, "Picture", "BorderStyle", 0, false, "ShiftRed", 5},
      {"VyrPicture", &Nuevo<VyrPicture>, "Picture", "PictureAutoSize", 1, false, "OLEDragMode", 1},
      {"VyrPicture", &Nuevo<VyrPicture>, "Picture", "MousePointer", 11, false, "BorderColor", 0x00123456u},
      {"VyrPicture", &Nuevo<VyrPicture>, "PictureTexture", "OptionPicTexture", true, false},
      {"VyrProgressBar", &Nuevo<VyrProgressBar>, "MouseIcon", "MousePointer", 11, false},
      {"VyrProgressBar", &Nuevo<VyrProgressBar>, "CustomPicture", "CustomShowPorcent", false, false},
      {"VyrHScroll", &Nuevo<VyrHScroll>, "MouseIcon", "MousePointer", 11, false},
      {"VyrHScroll", &Nuevo<VyrHScroll>, "PictureBackground", "PictureAutoSize", true, false},
      {"VyrVScroll", &Nuevo<VyrVScroll>, "MouseIcon", "MousePointer", 11, false},
      {"VyrVScroll", &Nuevo<VyrVScroll>, "PictureBackground", "PictureAutoSize", true, false},
      {"VyrButton", &Nuevo<VyrButton>, "PictureDisabled", "Picture", QVariant(Cuadro()), false},
      {"VyrButton", &Nuevo<VyrButton>, "Picture", nullptr, QVariant(), false},
      {"VyrFrame", &Nuevo<VyrFrame>, "MouseIcon", "RightToLeft", true, true},
      {"VyrFrame", &Nuevo<VyrFrame>, "Picture", "PictureMask", 0x00123456u, true},
      {"VyrFrame", &Nuevo<VyrFrame>, "CustomTextureFrame", "CustomTextureFrameStyle", 1, true},
      {"VyrFrame", &Nuevo<VyrFrame>, "CustomTextureCaption", "CustomTextureCaptionStyle", 1, true},
      {"VyrPanel", &Nuevo<VyrPanel>, "Picture", "PictureAlignment", 3, false},
      {"VyrPanel", &Nuevo<VyrPanel>, "PictureBackground", "PictureBackgroundStyle", 1, false},
      {"VyrPanel", &Nuevo<VyrPanel>, "MouseIcon", "MousePointer", 11, false},
      {"VyrOption", &Nuevo<VyrOption>, "Picture", "RightToLeft", true, true},
      {"VyrOption", &Nuevo<VyrOption>, "MouseIcon", "MousePointer", 11, true},
      {"VyrOption", &Nuevo<VyrOption>, "PictureOptioned", "OptionPic", true, true},
      {"VyrOption", &Nuevo<VyrOption>, "PictureUnOptioned", "OptionPic", true, true},
  };
  struct Valor {
    const char* que;
    QVariant valor;
    bool imagen;
  };
  const Valor valores[] = {
      {"a pixmap", QVariant(Cuadro()), true},
      {"an image", QVariant(Cuadro().toImage()), true},
      {"a bitmap", QVariant::fromValue(QBitmap::fromPixmap(Cuadro())), true},
      {"a text", QVariant(QStringLiteral("abc")), false},
      {"a number", QVariant(7), false},
  };
  for (const Caso& c : casos) {
    for (const Valor& v : valores) {
      SCOPED_TRACE(std::string(c.control) + " " + c.clave + ", " + v.que);
      const QString clave = QString::fromLatin1(c.clave);
      BolsaPropiedades bolsa;
      bolsa.Escribir(clave, v.valor, QVariant());
      if (c.despues) bolsa.Escribir(QString::fromLatin1(c.despues), c.valorDespues, QVariant());
      if (c.antes) bolsa.Escribir(QString::fromLatin1(c.antes), c.valorAntes, QVariant());
      auto control = c.crear();
      const QVariant inicial = c.despues ? control->Propiedad(QString::fromLatin1(c.despues)) : QVariant();
      EXPECT_EQ(control->ReadProperties(bolsa), v.imagen);
      const QVariant leida = control->Propiedad(clave);
      if (v.imagen) {
        EXPECT_TRUE(leida.canConvert<QPixmap>() && !qvariant_cast<QPixmap>(leida).isNull());
      } else {
        EXPECT_FALSE(leida.isValid() && !leida.canConvert<QPixmap>()) << "kept a value that is no picture";
      }
      if (c.antes) {
        EXPECT_EQ(control->Propiedad(QString::fromLatin1(c.antes)).toString(), c.valorAntes.toString())
            << c.antes << " read before the picture";
      }
      if (!c.despues) continue;
      const QVariant despues = control->Propiedad(QString::fromLatin1(c.despues));
      if (v.imagen || c.sigue) EXPECT_EQ(despues.toString(), c.valorDespues.toString()) << c.despues << " read";
      else EXPECT_EQ(despues.toString(), inicial.toString()) << c.despues << " left unread";
    }
  }
}

// A stored pointer picture is read through the control's MouseIcon property, which reports the
// change to the container; the vertical scroll bar alone stores it straight into its field. A
// pointer picture that is no picture is skipped or ends the read, and is never reported.
TEST(ImagenesLeidas, ElPunteroLeidoSeAvisa) {
  struct Caso {
    const char* control;
    std::unique_ptr<ControlVyr> (*crear)();
    bool avisa;
  };
  const Caso casos[] = {
      {"VyrText", &Nuevo<VyrText>, true},           {"VyrMText", &Nuevo<VyrMText>, true},
      {"VyrDate", &Nuevo<VyrDate>, true},           {"VyrCombo", &Nuevo<VyrCombo>, true},
      {"VyrPicture", &Nuevo<VyrPicture>, true},     {"VyrProgressBar", &Nuevo<VyrProgressBar>, true},
      {"VyrHScroll", &Nuevo<VyrHScroll>, true},     {"VyrVScroll", &Nuevo<VyrVScroll>, false},
      {"VyrFrame", &Nuevo<VyrFrame>, true},         {"VyrPanel", &Nuevo<VyrPanel>, true},
      {"VyrOption", &Nuevo<VyrOption>, true},       {"VyrDouble", &Nuevo<VyrDouble>, true},
      {"VyrLong", &Nuevo<VyrLong>, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.control);
    {
      auto danado = c.crear();
      QStringList avisos;
      QObject::connect(danado.get(), &ControlVyr::PropertyChanged, [&](const QString& n) { avisos << n; });
      EXPECT_FALSE(danado->ReadProperties(BolsaPropiedades{{QStringLiteral("MouseIcon"), QVariant(7)}}));
      EXPECT_FALSE(avisos.contains(QStringLiteral("MouseIcon"))) << "a skipped pointer picture reported";
    }
    auto control = c.crear();
    QStringList avisos;
    QObject::connect(control.get(), &ControlVyr::PropertyChanged, [&](const QString& n) { avisos << n; });
    ASSERT_TRUE(control->ReadProperties(BolsaPropiedades{{QStringLiteral("MouseIcon"), QVariant(Cuadro())}}));
    EXPECT_EQ(avisos.contains(QStringLiteral("MouseIcon")), c.avisa) << avisos.join(QLatin1Char(' ')).toStdString();
  }
}
