/*
 * Draws the progress bars, the scroll bars and the picture control in their looks and states, and
 * gathers the results as titled cells on contact sheets. MuestraDibujo supplies the one sample
 * drawing that serves as bar picture, scroll-bar background and source of the effects. The first
 * test puts one control at a time on a shared form and adds the form as it then stands; the second
 * never shows its control but takes the picture from Image() after each property change. Each test
 * keeps its own Galeria, which is checked and saved once its cells are in.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>

#include "../comun/Galeria.h"
#include "controls/hscroll/VyrHScroll.h"
#include "controls/picture/VyrPicture.h"
#include "controls/progressbar/VyrProgressBar.h"
#include "controls/vscroll/VyrVScroll.h"

namespace cimbra {
namespace {

// Our sample picture: a sky gradient, ground, a footing in section with its bars, and three
// coloured marks, so that every effect has tones, edges and pure colours to work on.
QImage MuestraDibujo() {
  // A new QImage holds undefined pixels, so the two fills below must cover it whole: rows 0 to 59
  // for the sky and 60 to 99 for the ground.
  QImage i(160, 100, QImage::Format_RGB32);
  QPainter p(&i);
  QLinearGradient cielo(0, 0, 0, 60);
  cielo.setColorAt(0, QColor(70, 130, 200));
  cielo.setColorAt(1, QColor(210, 230, 250));
  p.fillRect(0, 0, 160, 60, cielo);
  p.fillRect(0, 60, 160, 40, QColor(150, 110, 70));
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(180, 180, 175));
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(40, 70, 80, 20);   // footing
  p.drawRect(70, 30, 20, 40);   // column
  p.setPen(QPen(QColor(200, 0, 0), 2));
  p.drawLine(44, 86, 116, 86);  // bottom bars
  // Five bars, at x = 48, 64, 80, 96 and 112, centred on the red line and still drawn with its
  // pen.
  for (int x = 48; x <= 112; x += 16) p.drawEllipse(QPointF(x, 86), 1.5, 1.5);
  // Without a pen the marks that follow have no outline, only their own colour.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 220, 0));
  p.drawEllipse(QPointF(135, 18), 10, 10);  // sun
  p.setBrush(QColor(0, 160, 60));
  p.drawEllipse(QPointF(15, 62), 12, 6);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(QPointF(30, 15), 14, 5);
  return i;
}

// Makes 4 x 2 = 8 progress-bar entries and 2 x 7 = 14 scroll-bar entries.
TEST(GaleriaBarras, CadaControlEnCadaAspecto) {
  Galeria g;
  QWidget forma;
  // Leaves ten pixels around the largest controls: 10 + 200 + 10 = 220 across and 10 + 90 + 10 =
  // 110 down.
  FormaGaleria(forma, 220, 110);
  // Progress bars: four looks at 45 %, horizontal and vertical.
  const char* aspectos[] = {"Windows", "custom", "gradient", "custom picture"};
  QPixmap imagen = QPixmap::fromImage(MuestraDibujo());
  for (int a = 0; a < 4; ++a) {
    for (int o = 0; o < 2; ++o) {
      auto* b = new VyrProgressBar(&forma);
      b->FijarPropiedad(QStringLiteral("Appearance"), a);
      b->FijarPropiedad(QStringLiteral("Orientation"), o);
      b->FijarPropiedad(QStringLiteral("CustomPicture"), imagen);
      b->FijarPropiedad(QStringLiteral("CustomPictureStretch"), true);
      b->setGeometry(10, 10, o == 0 ? 200 : 30, o == 0 ? 24 : 90);
      forma.show();
      b->show();
      b->DrawImageControl();
      b->SetValue(45);
      g.AgregarEstado(QStringLiteral("VyrProgressBar %1 %2").arg(QString::fromLatin1(aspectos[a]),
                                                                  o == 0 ? QStringLiteral("horizontal") : QStringLiteral("vertical")),
                      "45 %", &forma);
      // Deleting the bar also takes it off the form, which would otherwise still show it under the
      // next one.
      delete b;
    }
  }
  // Scroll bars: five looks, plus disabled and a held arrow.
  const char* looks[] = {"Windows", "Custom", "Flat", "Gradient", "PictureImage"};
  for (int vertical = 0; vertical < 2; ++vertical) {
    for (int a = 0; a < 7; ++a) {
      // The casts give both branches one pointer type. The bar dies at the end of each pass,
      // before the form, so its parent never deletes it a second time.
      std::unique_ptr<BarraDesplazamientoVyr> b(vertical ? static_cast<BarraDesplazamientoVyr*>(new VyrVScroll(&forma))
                                                         : static_cast<BarraDesplazamientoVyr*>(new VyrHScroll(&forma)));
      b->setGeometry(10, 10, vertical ? 21 : 200, vertical ? 90 : 21);
      // Passes 5 and 6 stay at look 4, so the disabled and held states appear in the picture look
      // only.
      b->FijarPropiedad(QStringLiteral("Appearance"), std::min(a, 4));
      b->FijarPropiedad(QStringLiteral("PictureBackground"), imagen);
      // The maximum goes in before the value, so that 40 is already within it when set.
      b->SetMax(100);
      b->SetLargeChange(20);
      b->FijarPropiedad(QStringLiteral("Value"), 40);
      const char* estado = "value 40";
      if (a == 5) {
        b->SetEnabled(false);
        estado = "disabled";
      } else if (a == 6) {
        // The press is sent before the form is added and its release only afterwards, so the arrow
        // is still down in the picture.
        EnviarRatonGaleria(b.get(), QEvent::MouseButtonPress, b->RectMayor().center());
        estado = "arrow held";
      }
      forma.show();
      b->show();
      g.AgregarEstado(QStringLiteral("%1 %2").arg(vertical ? QStringLiteral("VyrVScroll") : QStringLiteral("VyrHScroll"),
                                                  QString::fromLatin1(looks[std::min(a, 4)])),
                      estado, &forma);
      if (a == 6) EnviarRatonGaleria(b.get(), QEvent::MouseButtonRelease, b->RectMayor().center());
    }
  }
  g.ComprobarYGuardar(4);
}

TEST(GaleriaBarras, ImagenConCadaEfecto) {
  Galeria g;
  // The index is the effect number. A new effect needs its name here in the same place, as a
  // missing entry would be a null pointer and give a blank title.
  const char* nombres[kNumeroEfectos] = {"0 - Normal", "1 - GreyScale", "2 - Sharpen", "3 - BlackWhite", "4 - Grey BWhite",
                                         "5 - Negative", "6 - Emboss", "7 - Diffuse", "8 - Rain", "9 - Snow", "10 - Wave",
                                         "11 - Horz Line", "12 - Vert Line", "13 - RGB to RBG", "14 - RGB to BGR",
                                         "15 - RGB to BRG", "16 - RGB to GRB", "17 - RGB to GBR", "18 - Shadow",
                                         "19 - Nocturne", "20 - Flame", "21 - Frezze", "22 - Brown", "23 - Aqua",
                                         "24 - High Contrast", "25 - Brush", "26 - Color Shade", "27 - Fade To Color"};
  VyrPicture v;
  v.resize(162, 102);
  v.FijarPropiedad(QStringLiteral("Font"), QFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold));
  v.SetPicture(QPixmap::fromImage(MuestraDibujo()));
  v.FijarPropiedad(QStringLiteral("PictureAlignment"), 7);
  for (int e = 0; e < kNumeroEfectos; ++e) {
    // Restarting the generator before each effect makes its random numbers independent of the
    // effects run earlier, so the sheet comes out the same each time.
    v.Azar().FijarEstado(imagen::GeneradorAleatorio::kEstadoInicial);
    v.SetEffectPicture(e);
    g.Agregar(QStringLiteral("VyrPicture · %1").arg(QString::fromLatin1(nombres[e])), v.Image());
  }
  // Back to the plain picture, so that the steps below do not build on the last effect.
  v.SetEffectPicture(NormalEffect);
  // The steps add up, as nothing is undone between them: the DeleteGreen cell is also rotated,
  // flipped and brightened.
  const struct {
    const char* nombre;
    const char* propiedad;
    QVariant valor;
  } pasos[] = {{"Rotate 1 - By 90", "Rotate", 1},         {"Rotate 4 - Set Angle 30", "RotateAngle", 30.0},
               {"RotateFlip 1 - Vertical", "RotateFlip", 1}, {"BrightnessValue 60", "BrightnessValue", 60},
               {"DeleteGreen", "DeleteGreen", true}};
  for (const auto& p : pasos) {
    // The angle step first changes Rotate from 1 to 4, the mode its title names.
    if (QString::fromLatin1(p.propiedad) == QStringLiteral("RotateAngle")) v.FijarPropiedad(QStringLiteral("Rotate"), 4);
    v.FijarPropiedad(QString::fromLatin1(p.propiedad), p.valor);
    g.Agregar(QStringLiteral("VyrPicture · %1").arg(QString::fromLatin1(p.nombre)), v.Image());
  }
  // Captions and backgrounds over the plain picture.
  for (const char* n : {"Rotate", "RotateFlip", "BrightnessValue", "DeleteGreen"}) v.FijarPropiedad(QString::fromLatin1(n), 0);
  v.FijarPropiedad(QStringLiteral("Caption"), QStringLiteral("ZAPATA Z-1"));
  v.FijarPropiedad(QStringLiteral("CaptionAlignment"), 7);
  // These add up too: CaptionUseShadow, set by the first entry, stays on for the rest.
  const struct {
    const char* nombre;
    const char* propiedad;
    QVariant valor;
  } titulos[] = {{"Caption 3-D (outline)", "CaptionUseShadow", true},
                 {"Caption plain", "CaptionEffect", false},
                 {"Caption Vert.TopBottom", "CaptionDirection", 1},
                 {"Caption Rotate 90", "CaptionDirection", 2},
                 {"Caption Rotate -90, 3-D", "CaptionEffect", true},
                 {"BackColorGradient, 3-D border, zoom 0.5", "BackColorGradient", true}};
  for (const auto& t : titulos) {
    // CaptionEffect occurs twice; only the entry that turns it back on also moves the direction
    // from 2 to 3.
    if (QString::fromLatin1(t.propiedad) == QStringLiteral("CaptionEffect") && t.valor.toBool())
      v.FijarPropiedad(QStringLiteral("CaptionDirection"), 3);
    // The last entry needs more than its one property: the caption is emptied, and the border and
    // zoom in its title are set here.
    if (QString::fromLatin1(t.propiedad) == QStringLiteral("BackColorGradient")) {
      v.FijarPropiedad(QStringLiteral("Caption"), QString());
      v.FijarPropiedad(QStringLiteral("Appearance"), 1);
      v.SetZoomFactor(0.5);
    }
    v.FijarPropiedad(QString::fromLatin1(t.propiedad), t.valor);
    g.Agregar(QStringLiteral("VyrPicture · %1").arg(QString::fromLatin1(t.nombre)), v.Image());
  }
  // EXPECT rather than ASSERT lets every failing cell be reported by title, and the save below
  // still runs.
  for (const Celda& c : g.Celdas()) EXPECT_TRUE(Galeria::Pintada(c.imagen)) << c.titulo.toStdString();
  EXPECT_TRUE(g.GuardarSiSePide(6, "CIMBRA_GALERIA_IMAGEN"));
}

}  // namespace
}  // namespace cimbra
