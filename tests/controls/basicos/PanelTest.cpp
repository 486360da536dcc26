/*
 * Checks VyrPanel, and where they share rules VyrFrame and VyrOption, through typed setters,
 * properties set by name, stored bags and property dialogs. Most tests start with InitProperties,
 * empty the caption so that no text covers the pixels they read, set one look and a size, and then
 * compare pixels of the panel's own surface with values worked out from the geometry. Others
 * follow the order of the change signals or of the keys in a bag. Tests that install a message
 * hook empty it before their local list is destroyed, and the animation test moves the clock by
 * hand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <cmath>
#include <functional>
#include <memory>

#include "controls/base/BolsaPropiedades.h"
#include "controls/base/Fuentes.h"
#include "controls/base/PaginaPropiedades.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "../comun/RelojFalso.h"

namespace cimbra {
namespace {

// Reads the image the panel has painted for itself, so a panel can be checked without a window.
QColor Pixel(const VyrPanel& p, int x, int y) { return p.Superficie().pixelColor(x, y); }

// A new panel and a stored one start from different values. InitProperties takes the caption from
// the object name and gives CaptionFontShadow a shade of the system shadow, while ReadProperties
// falls back on the default of each key: an empty caption and black.
TEST(VyrPanel, PanelNuevoYRelectura) {
  VyrPanel nuevo;
  // The name has to be set before InitProperties, which is the call that copies it into Caption.
  nuevo.setObjectName(QStringLiteral("Panel7"));
  nuevo.InitProperties();
  EXPECT_EQ(nuevo.Caption(), QStringLiteral("Panel7")) << "a new panel shows the name its container gave it";
  EXPECT_EQ(nuevo.CaptionText(), QString());
  EXPECT_EQ(nuevo.Propiedad(QStringLiteral("CaptionFontShadow")).toUInt(),
            ShadeColor(ColorSistema(ColorSombraBoton), 15, false));

  nuevo.SetCaption(QStringLiteral("Datos"));
  // Black is not the starting value of a new panel, yet it is the default of the key. It is
  // therefore left out of the bag and must still come back as black, not as the starting shade.
  nuevo.FijarPropiedad(QStringLiteral("CaptionFontShadow"), 0u);
  BolsaPropiedades bolsa;
  nuevo.WriteProperties(bolsa);
  EXPECT_FALSE(bolsa.Contiene(QStringLiteral("CaptionFontShadow"))) << "black equals the key default";

  VyrPanel leido;
  ASSERT_TRUE(leido.ReadProperties(bolsa));
  EXPECT_EQ(leido.Caption(), QStringLiteral("Datos"));
  EXPECT_EQ(leido.Propiedad(QStringLiteral("CaptionFontShadow")).toUInt(), 0u);

  VyrPanel sinCaption;
  sinCaption.setObjectName(QStringLiteral("Panel9"));
  ASSERT_TRUE(sinCaption.ReadProperties(BolsaPropiedades{}));
  EXPECT_EQ(sinCaption.Caption(), QString()) << "a layout without Caption gives an empty caption";
}

// The bag's key order: the pictures, the captions and (in the option) the rectangle look last.
TEST(VyrPanel, OrdenDeLasClavesEnLaBolsa) {
  QPixmap imagen(4, 4);
  imagen.fill(Qt::red);
  struct Caso {
    const char* nombre;
    std::function<std::unique_ptr<ControlVyr>()> crear;
    std::vector<std::pair<const char*, QVariant>> valores;
    QStringList claves;
  };
  // The values are set in an order unlike the expected one, so the key order can come from
  // WriteProperties alone. The lists are compared whole: a property still at its default must add
  // no key.
  const Caso casos[] = {
      {"panel", [] { return std::make_unique<VyrPanel>(); },
       {{"CaptionText", QStringLiteral("T")}, {"Caption", QStringLiteral("C")}, {"Picture", imagen},
        {"BackColor", 0x00112233u}, {"OptionPicBackGround", true}, {"OptionPic", true},
        {"Panel3DBorderColor", 0x00445566u}, {"ForeColor", 0x00778899u}, {"MousePointer", 2}, {"MouseIcon", imagen}},
       {"ForeColor", "MouseIcon", "MousePointer", "Panel3DBorderColor", "OptionPic", "OptionPicBackGround", "BackColor", "Picture", "Caption",
        "CaptionText"}},
      {"option button", [] { return std::make_unique<VyrOption>(); },
       {{"RectangleColorFocus", 0x00010203u}, {"RectangleFocus", true}, {"RectangleBackColor", 0x00040506u},
        {"RectangleOption", true}, {"BorderColor", 0x00070809u}, {"Picture", imagen}, {"Caption", QStringLiteral("C")},
        {"ForeColor", 0x00778899u}},
       // A new button's empty state pictures are saved in their places.
       {"ForeColor", "PictureOptioned", "PictureUnOptioned", "BorderColor", "Picture", "Caption", "RectangleOption", "RectangleBackColor", "RectangleFocus",
        "RectangleColorFocus"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::unique_ptr<ControlVyr> control = c.crear();
    for (const auto& [clave, valor] : c.valores) ASSERT_TRUE(control->FijarPropiedad(QString::fromLatin1(clave), valor)) << clave;
    BolsaPropiedades bolsa;
    control->WriteProperties(bolsa);
    EXPECT_EQ(bolsa.Claves(), c.claves);
  }
}

// Numbers below the minimum are raised to it and the call still succeeds. There is no upper limit
// tied to the size: 500 is kept although the panel is 40 by 20.
TEST(VyrPanel, LimitesDeLosSetters) {
  struct Caso {
    const char* propiedad;
    int dado;
    int guardado;
  };
  const Caso casos[] = {
      {"PictureFrames", 0, 1},          {"Panel3DBorderWidth", -4, 1}, {"Panel3DBorderOffset", -1, 0},
      {"CustomBorderWidth", -2, 0},     {"CustomBorderRadio", -3, 0},  {"PictureFrames", 500, 500},
      {"Panel3DBorderWidth", 500, 500}, {"CustomBorderRadio", 500, 500},
  };
  VyrPanel p;
  p.resize(40, 20);
  for (const Caso& c : casos) {
    const QString nombre = QString::fromLatin1(c.propiedad);
    EXPECT_TRUE(p.FijarPropiedad(nombre, c.dado));
    EXPECT_EQ(p.Propiedad(nombre).toInt(), c.guardado) << c.propiedad << " " << c.dado;
  }

  QStringList avisos;
  FijarAvisoPropiedad([&](const QString& titulo, const QString&) { avisos << titulo; });
  // Being too large for 16 bits is a failure, unlike being below a minimum: the call returns
  // false, a message is sent and the old value stays.
  EXPECT_FALSE(p.FijarPropiedad(QStringLiteral("Appearance"), 70000)) << "does not fit in 16 bits";
  FijarAvisoPropiedad({});
  EXPECT_EQ(avisos, QStringList{QStringLiteral("Tarvo Panel Error")}) << "refused with the library's message";
  EXPECT_EQ(p.Appearance(), 1);
  EXPECT_TRUE(p.FijarPropiedad(QStringLiteral("Appearance"), 7)) << "no membership test";
  // The value 7 also has to survive storing and reading, so neither side may check it against the
  // known looks.
  BolsaPropiedades bolsa;
  p.WriteProperties(bolsa);
  VyrPanel leido;
  leido.ReadProperties(bolsa);
  EXPECT_EQ(leido.Appearance(), 7);
}

TEST(VyrPanel, RetardoDeAnimacionFueraDeRango) {
  QStringList avisos;
  FijarAvisoPropiedad([&](const QString& titulo, const QString& texto) { avisos << titulo + QLatin1Char('|') + texto; });
  VyrPanel p;
  // These are the two ends of the accepted range, 1 to 32000. The loop ends on 1, which is the
  // value the refused calls below must leave in place.
  for (int bueno : {32000, 1}) {
    EXPECT_TRUE(p.SetPictureAnimDelay(bueno));
    EXPECT_EQ(p.Propiedad(QStringLiteral("PictureAnimDelay")).toInt(), bueno);
  }
  for (int malo : {32001, 0, -1}) {
    EXPECT_FALSE(p.SetPictureAnimDelay(malo));
    EXPECT_EQ(p.Propiedad(QStringLiteral("PictureAnimDelay")).toInt(), 1);
  }
  ASSERT_EQ(avisos.size(), 3);
  EXPECT_EQ(avisos.front(), QStringLiteral("Tarvo Panel Error|The property  value is not valid    "));
  // By name the same: the refusing setter makes the put fail, for the panel, frame and option button.
  VyrFrame f;
  VyrOption o;
  // The message count was checked before this loop because the refusals here add to the same list.
  for (ControlVyr* c : std::initializer_list<ControlVyr*>{&p, &f, &o}) {
    SCOPED_TRACE(c->metaObject()->className());
    ASSERT_TRUE(c->FijarPropiedad(QStringLiteral("PictureAnimDelay"), 250));
    for (int malo : {0, 32001}) {
      EXPECT_FALSE(c->FijarPropiedad(QStringLiteral("PictureAnimDelay"), malo));
      EXPECT_EQ(c->Propiedad(QStringLiteral("PictureAnimDelay")).toInt(), 250);
    }
  }
  // The hook still refers to the local list, so it is emptied before that list is destroyed.
  FijarAvisoPropiedad({});
}

// MousePointer is the window's pointer, set without a repaint, and loaded from a layout too.
TEST(VyrPanel, PunteroDeLaVentana) {
  QWidget forma;
  // The form owns the panel and deletes it.
  VyrPanel& p = *new VyrPanel(&forma);
  p.resize(40, 20);
  p.DrawControl(true);
  // QImage copies share their pixels until one of them is written to. Holding this copy means a
  // repaint would have to move the surface to a new buffer, so equal addresses below prove that
  // nothing was painted; equal pixels would not.
  const QImage antes = p.Superficie();
  EXPECT_TRUE(p.FijarPropiedad(QStringLiteral("MousePointer"), 2));
  EXPECT_EQ(p.cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(antes.constBits(), p.Superficie().constBits()) << "no repaint";
  // The own cursor is removed, not replaced by an arrow. Without the Qt attribute the widget shows
  // the cursor of its parent.
  EXPECT_TRUE(p.FijarPropiedad(QStringLiteral("MousePointer"), 0));
  EXPECT_FALSE(p.testAttribute(Qt::WA_SetCursor)) << "the default leaves the pointer to the container";
  VyrPanel leido;
  leido.ReadProperties(BolsaPropiedades{{QStringLiteral("mousepointer"), 11}});
  EXPECT_EQ(leido.cursor().shape(), Qt::WaitCursor);
}

// The font members read and change one attribute of the window's font each, under their own
// names; the layout keeps them in Font alone.
TEST(VyrPanel, MiembrosDeFuente) {
  VyrPanel p;
  p.InitProperties();
  p.resize(60, 20);
  QSignalSpy avisos(&p, &ControlVyr::PropertyChanged);
  // Each setter has to start from the current font. One that built a new font would lose the
  // attributes set by the calls before it, and the checks below would show it.
  p.SetFontBold(true);
  p.SetFontItalic(true);
  p.SetFontSize(12);
  p.SetFontName(QStringLiteral("Arial"));
  EXPECT_TRUE(p.FontBold());
  EXPECT_TRUE(p.FontItalic());
  EXPECT_FALSE(p.FontUnderline());
  EXPECT_FALSE(p.FontStrikethru());
  // The tolerance leaves room for a font held in whole pixels, each worth 0.75 points at 96 dots
  // per inch.
  EXPECT_NEAR(p.FontSize(), 12, 0.5);
  // The name read back is the substituted family, not the one that was asked for.
  EXPECT_EQ(p.FontName(), FamiliaFuente(QStringLiteral("Arial")));
  QStringList nombres;
  for (const auto& a : avisos) nombres << a.at(0).toString();
  EXPECT_EQ(nombres, (QStringList{"FontBold", "FontItalic", "FontSize", "FontName"}));
  BolsaPropiedades bolsa;
  p.WriteProperties(bolsa);
  EXPECT_FALSE(bolsa.Contiene(QStringLiteral("FontBold")));
  VyrPanel leido;
  ASSERT_TRUE(leido.ReadProperties(bolsa));
  EXPECT_TRUE(leido.FontBold() && leido.FontItalic()) << "kept through Font alone";
}

// The link between the two captions runs one way. CaptionText overwrites Caption and raises two
// signals, that of Caption first; setting Caption leaves CaptionText as it was.
TEST(VyrPanel, CaptionTextFijaCaption) {
  VyrPanel p;
  QSignalSpy cambios(&p, &ControlVyr::PropertyChanged);
  p.SetCaptionText(QStringLiteral("Uno"));
  EXPECT_EQ(p.Caption(), QStringLiteral("Uno"));
  ASSERT_EQ(cambios.size(), 2);
  EXPECT_EQ(cambios.at(0).at(0).toString(), QStringLiteral("Caption"));
  EXPECT_EQ(cambios.at(1).at(0).toString(), QStringLiteral("CaptionText"));
  p.SetCaption(QStringLiteral("Dos"));
  EXPECT_EQ(p.CaptionText(), QStringLiteral("Uno"));
  // Keys of stored layouts are matched whatever their case.
  p.ReadProperties(BolsaPropiedades{{QStringLiteral("captionfontshadow"), 0x00010203u}});
  EXPECT_EQ(p.Propiedad(QStringLiteral("CaptionFontShadow")).toUInt(), 0x00010203u);
}

// The light right and bottom edges win at the corners they share with the dark ones. On a panel of
// 10 by 5 the dark top row ends at column 8 and the dark left column at row 3, while column 9 and
// row 4 are light from end to end.
TEST(VyrPanel, BiselHundidoDeUnPixel) {
  VyrPanel p;
  p.InitProperties();
  p.SetCaption(QString());
  p.FijarPropiedad(QStringLiteral("Panel3DBorderStyle"), VyrPanel::Lowered3D);
  p.resize(10, 5);
  p.DrawControl(true);
  const QColor DARK = ColorQt(0x80000010u), LIGHT = ColorQt(0x80000014u);
  for (int x = 0; x <= 8; ++x) EXPECT_EQ(Pixel(p, x, 0), DARK) << "row 0, column " << x;
  EXPECT_EQ(Pixel(p, 9, 0), LIGHT);
  for (int y = 0; y <= 3; ++y) EXPECT_EQ(Pixel(p, 0, y), DARK) << "column 0, row " << y;
  for (int x = 0; x <= 9; ++x) EXPECT_EQ(Pixel(p, x, 4), LIGHT) << "row 4, column " << x;
  for (int y = 0; y <= 4; ++y) EXPECT_EQ(Pixel(p, 9, y), LIGHT) << "column 9, row " << y;
  EXPECT_EQ(Pixel(p, 4, 2), ColorQt(0x8000000Fu)) << "inside: the back colour";
}

// Each row is shaded by its number times -0.5, rounded to a whole amount. Row 3 gives -1.5, so -2,
// and row 5 gives -2.5, so -2 again, which is why -2 fills three rows.
TEST(VyrPanel, DegradadoDeContrasteBajo) {
  VyrPanel p;
  p.InitProperties();
  p.SetCaption(QString());
  p.SetAppearance(VyrPanel::Windows);
  // A border would cover row 0, the first row compared below.
  for (const char* borde : {"WinBorderTopStyle", "WinBorderBottomStyle", "WinBorderLeftStyle", "WinBorderRightStyle"})
    p.FijarPropiedad(QString::fromLatin1(borde), VyrPanel::NoneBorder);
  p.FijarPropiedad(QStringLiteral("WinOptionColor"), 1);
  p.FijarPropiedad(QStringLiteral("WinBackColor"), RGBVyr(200, 150, 100));
  p.FijarPropiedad(QStringLiteral("WinContrast"), 0);
  p.resize(30, 40);
  p.DrawControl(true);
  // RATIO 0.5: amounts 0, 0, -1, -2, -2, -2, -3, -4 (halves to the even neighbour).
  const int cantidades[] = {0, 0, -1, -2, -2, -2, -3, -4};
  for (int fila = 0; fila < 8; ++fila)
    EXPECT_EQ(Pixel(p, 15, fila), ColorQt(ShadeColor(RGBVyr(200, 150, 100), cantidades[fila], false))) << fila;
}

// The frame grows inwards from the edge: with a width of 3 it takes rows 0 to 2 at the top and
// columns 17 to 19 at the right, and row 3 already belongs to the inside.
TEST(VyrPanel, MarcoPropioDeTresPixeles) {
  VyrPanel p;
  p.InitProperties();
  p.SetCaption(QString());
  p.SetAppearance(VyrPanel::Custom);
  p.FijarPropiedad(QStringLiteral("CustomGradientStyle"), 0);
  p.FijarPropiedad(QStringLiteral("CustomBorderWidth"), 3);
  p.FijarPropiedad(QStringLiteral("CustomBorderColor"), RGBVyr(255, 0, 0));
  p.resize(20, 20);
  p.DrawControl(true);
  for (int k = 0; k <= 2; ++k) {
    EXPECT_EQ(Pixel(p, 10, k), QColor(Qt::red)) << k;
    EXPECT_EQ(Pixel(p, 19 - k, 10), QColor(Qt::red)) << k;
  }
  EXPECT_NE(Pixel(p, 10, 3), QColor(Qt::red));
  // For this property 0 is a valid width meaning no frame, whereas Panel3DBorderWidth starts at 1.
  p.FijarPropiedad(QStringLiteral("CustomBorderWidth"), 0);
  EXPECT_NE(Pixel(p, 10, 0), QColor(Qt::red)) << "width 0 draws no frame";
}

TEST(VyrPanel, TextoSoloDentroDelRectanguloDeTexto) {
  // The default look: the caption centred in the client area less 3 pixels a side.
  VyrPanel p;
  p.InitProperties();
  p.SetBackColor(RGBVyr(255, 255, 255));
  p.SetForeColor(RGBVyr(0, 0, 0));
  p.SetCaption(QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"));
  // With a margin of 3 the text rectangle spans columns 3 to 56, so a stroke in columns 0 to 2 or
  // 57 to 59 would mean that the text is not clipped.
  p.resize(60, 30);
  p.DrawControl(true);
  // Tells whether a pixel in the given columns, both included, differs from white at any height.
  // This works because the back colour is white and the default look draws no border.
  auto hayTinta = [&](int desde, int hasta) {
    for (int x = desde; x <= hasta; ++x)
      for (int y = 0; y < 30; ++y)
        if (Pixel(p, x, y) != QColor(Qt::white)) return true;
    return false;
  };
  EXPECT_FALSE(hayTinta(0, 2));
  EXPECT_FALSE(hayTinta(57, 59));
  // Too wide for its rectangle, the centred line overflows on both sides: ink at both ends.
  EXPECT_TRUE(hayTinta(3, 6));
  EXPECT_TRUE(hayTinta(53, 56));
}

// Builds a strip with one block of ancho by alto pixels per colour, from left to right. With
// PictureFrames equal to the number of colours each block is one frame, so the colour of a pixel
// tells which frame is on show. A single colour gives a plain picture.
QPixmap TiraPanel(const std::vector<QColor>& colores, int ancho, int alto) {
  QImage img(ancho * static_cast<int>(colores.size()), alto, QImage::Format_RGB32);
  for (size_t i = 0; i < colores.size(); ++i)
    for (int y = 0; y < alto; ++y)
      for (int x = 0; x < ancho; ++x) img.setPixelColor(static_cast<int>(i) * ancho + x, y, colores[i]);
  return QPixmap::fromImage(img);
}

// Gives the caller's panel a known starting state and returns its address; ownership does not
// change. InitProperties has to come first because it sets the caption again, which would undo the
// emptying.
VyrPanel* PanelLimpio(VyrPanel& p, int apariencia, int w, int h) {
  p.InitProperties();
  p.SetCaption(QString());
  p.SetAppearance(apariencia);
  p.resize(w, h);
  return &p;
}

// A wrapped caption at a middle or bottom position moves its rectangle's top to (H - B + 2) / 2,
// rounded halves to even, or to H - B, where B is the rectangle's top plus the wrapped text's
// height; the outlined caption stands one pixel higher in the middle and two at the bottom.
TEST(VyrPanel, TopeDelTextoEnvuelto) {
  struct Caso {
    const char* nombre;
    int alineacion;
    bool efecto;
    int extra;  // H - B
  };
  const Caso casos[] = {
      {"middle, 27 / 2 = 13.5 rounds to 14", 1, false, 25}, {"middle outlined, 12.5 rounds to 12", 1, true, 25},
      {"middle, 28 / 2 = 14", 1, false, 26},                {"middle outlined, 13", 1, true, 26},
      {"bottom: H - B", 2, false, 25},                       {"bottom outlined: H - B - 2", 2, true, 25},
  };
  // Gives the first row holding a pixel that is not white, or -1 if there is none. It finds the
  // top of the letters and not the top of their rectangle, so two calls are compared below.
  auto primeraFilaConTinta = [](const VyrPanel& p) {
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x)
        if (Pixel(p, x, y) != QColor(Qt::white)) return y;
    return -1;
  };
  for (const Caso& c : casos) {
    VyrPanel p;
    PanelLimpio(p, VyrPanel::Window3D, 120, 40);
    p.SetBackColor(RGBVyr(255, 255, 255));
    p.SetForeColor(RGBVyr(0, 0, 0));
    p.FijarPropiedad(QStringLiteral("CaptionFontIn"), 0u);
    p.FijarPropiedad(QStringLiteral("CaptionEfect"), c.efecto);
    p.SetCaptionStyle(VyrPanel::WrappedCaption);
    p.SetCaption(QStringLiteral("Uno\nDos"));
    // B: the top inset 3 plus the height of the two wrapped lines.
    QImage lienzo(8, 8, QImage::Format_RGB32);
    // The painter is needed for its font alone. DT_CALCRECT measures without drawing and changes
    // the rectangle, so the small canvas does not matter.
    QPainter q(&lienzo);
    q.setFont(p.font());
    // The corners are inclusive and stand for a panel of 120 by 40 less 3 pixels a side: 3 to 116
    // across and 3 to 36 down.
    QRect medida(QPoint(3, 3), QPoint(116, 36));
    DrawTextVyr(q, p.Caption(), medida, DT_WORDBREAK | DT_CALCRECT);
    q.end();
    // The height is derived from the measured text, so that H - B is exactly the wanted number
    // whatever font is installed.
    const int B = medida.bottom() + 1, H = B + c.extra;
    // If the caption had been measured as a single line, the sums below would no longer describe
    // wrapped text.
    ASSERT_GT(B - 3, QFontMetrics(p.font()).height()) << "two lines";
    p.resize(120, H);
    p.SetCaptionAlignment(0);
    // The gap between a rectangle's top and its first ink depends on the font, so it is measured
    // once at a known top of 3. A move to 14 must then lower the ink by 11 rows.
    const int arriba = primeraFilaConTinta(p);  // the ink of a rectangle whose top is 3
    p.SetCaptionAlignment(c.alineacion);
    const int e = c.efecto ? 1 : 0;
    // With H - B = 25 the middle is 27 / 2 = 13.5, so 14, and the outlined one 12.5, so 12. The
    // outline pixel is taken off before rounding: taking it off afterwards would give 13.
    // std::nearbyint rounds halves to even in the default mode.
    const int tope = c.alineacion == 1 ? static_cast<int>(std::nearbyint((H - B + 2) / 2.0 - e)) : H - B - 2 * e;
    EXPECT_EQ(primeraFilaConTinta(p), arriba + tope - 3) << c.nombre;
  }
}

TEST(VyrPanel, LugarDeLaImagen) {
  struct Caso {
    const char* nombre;
    int apariencia;
    int alineacion;
    int w;
    QPoint esperado;
  };
  // A 10 x 6 picture; margin 3 plus the border depth (3-D default: none; Custom: width 1).
  const Caso casos[] = {
      {"left top, Windows", 0, 0, 80, {3, 3}},
      {"right bottom, Windows", 0, 5, 80, {80 - 10 - 3, 40 - 6 - 3}},
      {"left middle: half of H - ph", 0, 1, 80, {3, 17}},
      {"centre top, W - fw = 51: 25.5 rounds to 26", 0, 6, 61, {26, 3}},
      {"centre top, W - fw = 53: 26.5 rounds to 26", 0, 6, 63, {26, 3}},
      {"Custom adds its border width", 2, 0, 80, {4, 4}},
      {"3-D lowered, width 1, adds it", 1, 3, 80, {80 - 10 - 3, 3}},
  };
  for (const Caso& c : casos) {
    VyrPanel p;
    PanelLimpio(p, c.apariencia, c.w, 40);
    // Style 0 fixes the 3-D border at none, so the depth does not depend on what InitProperties
    // chose.
    p.FijarPropiedad(QStringLiteral("Panel3DBorderStyle"), 0);
    p.FijarPropiedad(QStringLiteral("PictureAlignment"), c.alineacion);
    p.SetPicture(TiraPanel({Qt::red}, 10, 6));
    EXPECT_EQ(p.PicturePos(), c.esperado) << c.nombre;
    // Reading one pixel inside the corner shows that the picture was really painted where
    // PicturePos says.
    EXPECT_EQ(Pixel(p, c.esperado.x() + 1, c.esperado.y() + 1), QColor(Qt::red)) << c.nombre;
  }
  // A strip of three frames 100 pixels wide: frames 33 wide, only the first painted.
  VyrPanel p;
  PanelLimpio(p, 0, 120, 40);
  p.FijarPropiedad(QStringLiteral("PictureFrames"), 3);
  // The three colours make 99 pixels, and the copy adds one more column. 100 / 3 is 33 in whole
  // numbers, so the first frame covers columns 3 to 35 of the panel and nothing of the second may
  // show at column 36.
  p.SetPicture(TiraPanel({Qt::red, Qt::green, Qt::blue}, 33, 6).copy(0, 0, 100, 6));
  EXPECT_EQ(Pixel(p, 3 + 32, 4), QColor(Qt::red));
  EXPECT_NE(Pixel(p, 3 + 33, 4), QColor(Qt::green));
  // An alignment outside the list leaves the picture where it was.
  p.FijarPropiedad(QStringLiteral("PictureAlignment"), 9);
  EXPECT_EQ(p.PicturePos(), QPoint(3, 3));
}

TEST(VyrPanel, ImagenDeFondo) {
  // Tiled with inset 0, W = 90 and a 30-pixel picture: columns at 0, 30 and 60 show it.
  VyrPanel p;
  PanelLimpio(p, 0, 90, 20);
  for (const char* borde : {"WinBorderTopStyle", "WinBorderBottomStyle", "WinBorderLeftStyle", "WinBorderRightStyle"})
    p.FijarPropiedad(QString::fromLatin1(borde), VyrPanel::NoneBorder);
  // The red pixel marks the top left corner of each tile. The panel is two tiles high, so the
  // second row starts at row 10.
  QImage tesela(30, 10, QImage::Format_RGB32);
  tesela.fill(Qt::blue);
  tesela.setPixelColor(0, 0, Qt::red);
  p.FijarPropiedad(QStringLiteral("PictureBackground"), QPixmap::fromImage(tesela));
  p.FijarPropiedad(QStringLiteral("PictureBackgroundStyle"), 2);
  for (int x : {0, 30, 60}) EXPECT_EQ(Pixel(p, x, 0), QColor(Qt::red)) << x;
  EXPECT_EQ(Pixel(p, 0, 10), QColor(Qt::red)) << "the second row";
  // Stretched under 3-D lowered width 2 on 100 x 50: left 2, top 2, to the right and bottom edges.
  VyrPanel q;
  PanelLimpio(q, 1, 100, 50);
  q.FijarPropiedad(QStringLiteral("Panel3DBorderStyle"), VyrPanel::Lowered3D);
  q.FijarPropiedad(QStringLiteral("Panel3DBorderWidth"), 2);
  QImage verde(10, 10, QImage::Format_RGB32);
  verde.fill(Qt::green);
  q.FijarPropiedad(QStringLiteral("PictureBackground"), QPixmap::fromImage(verde));
  q.FijarPropiedad(QStringLiteral("PictureBackgroundStyle"), 1);
  EXPECT_EQ(Pixel(q, 2, 2), QColor(Qt::green));
  // With a border of 2 on 100 by 50, column 97 and row 47 hold the last pixel inside it, so the
  // stretched picture has to reach that far.
  EXPECT_EQ(Pixel(q, 97, 47), QColor(Qt::green));
  EXPECT_EQ(Pixel(q, 1, 20), ColorQt(0x80000010u)) << "the 3-D border covers the rim";
  // Stretched to half its width: a plain picture is averaged (black and white columns give grey),
  // a keyed one keeps whole pixels.
  QImage rayas(200, 10, QImage::Format_RGB32);
  // Black and white columns alternate, so at half the width each painted column stands for one of
  // each. Their average is 127.5, while picking whole pixels gives 0 or 255. For a keyed picture
  // averaging would produce colours that are no longer the key.
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 10; ++y) rayas.setPixelColor(x, y, x % 2 ? Qt::white : Qt::black);
  for (const bool clave : {false, true}) {
    SCOPED_TRACE(clave ? "keyed" : "plain");
    VyrPanel s;
    PanelLimpio(s, 1, 100, 10);
    s.FijarPropiedad(QStringLiteral("PictureBackgroundUseMask"), clave);
    s.FijarPropiedad(QStringLiteral("PictureBackground"), QPixmap::fromImage(rayas));
    s.FijarPropiedad(QStringLiteral("PictureBackgroundStyle"), 1);
    for (int x : {10, 51, 90}) {
      const int rojo = Pixel(s, x, 5).red();
      if (clave) EXPECT_TRUE(rojo == 0 || rojo == 255) << x << ": " << rojo;
      else EXPECT_NEAR(rojo, 128, 16) << x;
    }
  }
  // Centred, 5 pixels wider than the panel: at x = -2.
  VyrPanel r;
  // No style is set, so this shows that centring is the default. Across, (20 - 25) / 2 is -2 after
  // rounding, which puts picture column 2 at panel column 0; down, (20 - 4) / 2 = 8 is the row of
  // the red pixel.
  PanelLimpio(r, 1, 20, 20);
  QImage ancha(25, 4, QImage::Format_RGB32);
  ancha.fill(Qt::blue);
  ancha.setPixelColor(2, 0, Qt::red);
  r.FijarPropiedad(QStringLiteral("PictureBackground"), QPixmap::fromImage(ancha));
  EXPECT_EQ(Pixel(r, 0, 8), QColor(Qt::red));
}

TEST(VyrPanel, AnimacionDeTresCuadros) {
  // The test moves time on through Avanzar instead of waiting, so each step of 250 ms matches one
  // animation tick.
  ConRelojFalso reloj;
  for (int apariencia : {0, 1, 2}) {
    VyrPanel p;
    PanelLimpio(p, apariencia, 80, 40);
    p.SetPicture(TiraPanel({Qt::red, Qt::green, Qt::blue}, 10, 10));
    p.FijarPropiedad(QStringLiteral("PictureFrames"), 3);
    p.FijarPropiedad(QStringLiteral("PictureAnimDelay"), 250);
    p.SetPictureAnimEnabled(true);
    ASSERT_TRUE(p.AnimacionActiva());
    // The place is read after the number of frames is set, because the width of one frame and not
    // of the whole strip decides it. Adding 5 lands in the middle of a frame of 10 by 10.
    const QPoint c = p.PicturePos() + QPoint(5, 5);
    QList<QColor> vistos;
    for (int paso = 0; paso < 6; ++paso) {
      RelojFalso::Avanzar(250);
      vistos << Pixel(p, c.x(), c.y());
    }
    // The first tick shows frame 0 and not frame 1, and after the third frame the strip starts
    // again.
    EXPECT_EQ(vistos, (QList<QColor>{Qt::red, Qt::green, Qt::blue, Qt::red, Qt::green, Qt::blue})) << apariencia;
    // The picture is taken away while the animation is still running, so four more ticks arrive
    // with nothing to paint.
    p.SetPicture(QPixmap());
    RelojFalso::Avanzar(1000);  // a removed picture: the ticks do nothing
    p.SetPictureAnimEnabled(false);
    EXPECT_FALSE(p.AnimacionActiva());
  }
}

TEST(VyrPanel, BolsaConValoresMalosYFrames) {
  VyrPanel p;
  const QString titulo = p.Caption();
  const int apariencia = p.Appearance();
  // Four keys are given and the second one cannot be converted. The read keeps what it has already
  // set, leaves the bad key and those after it alone, and returns false.
  EXPECT_FALSE(p.ReadProperties(BolsaPropiedades{{QStringLiteral("forecolor"), 0x00123456u},
                                                 {QStringLiteral("appearance"), QStringLiteral("x")},
                                                 {QStringLiteral("caption"), QStringLiteral("Sigue")},
                                                 {QStringLiteral("pictureframes"), 0}}));
  EXPECT_EQ(p.Propiedad(QStringLiteral("ForeColor")).toUInt(), 0x00123456u) << "a key before the bad one is read";
  EXPECT_EQ(p.Caption(), titulo) << "the read stops at the bad key";
  EXPECT_EQ(p.Appearance(), apariencia) << "the bad key keeps its value";
  EXPECT_EQ(p.Propiedad(QStringLiteral("PictureFrames")).toInt(), 1);
  // Above, PictureFrames could have kept its 1 because the read had stopped earlier. Here it is
  // the sole key and the read succeeds, so it is the read itself that turns 0 into 1.
  EXPECT_TRUE(p.ReadProperties(BolsaPropiedades{{QStringLiteral("pictureframes"), 0}}));
  EXPECT_EQ(p.Propiedad(QStringLiteral("PictureFrames")).toInt(), 1);
  // The PNG flags are read last but one, whatever their place among the properties.
  VyrPanel q;
  const uint32_t fondo = q.Propiedad(QStringLiteral("BackColor")).toUInt();
  // The bag lists OptionPic first, yet Caption is still read before it: the order belongs to the
  // panel and not to the bag.
  EXPECT_FALSE(q.ReadProperties(BolsaPropiedades{{QStringLiteral("optionpic"), QStringLiteral("x")},
                                                 {QStringLiteral("caption"), QStringLiteral("Sigue")},
                                                 {QStringLiteral("backcolor"), 0x00123456u}}));
  EXPECT_EQ(q.Caption(), QStringLiteral("Sigue")) << "read before the PNG flag";
  EXPECT_EQ(q.Propiedad(QStringLiteral("BackColor")).toUInt(), fondo) << "read after the PNG flag";
  p.resize(40, 30);
  // The width of a frame is the picture width divided by PictureFrames, so the 0 in the bag must
  // have become 1 before this drawing.
  p.SetPicture(TiraPanel({Qt::red}, 8, 8));
  p.DrawControl(true);
}

TEST(VyrPanel, PaginasDePropiedades) {
  QStringList avisos;
  DialogoPropiedades::FijarAviso([&](const QString& t) { avisos << t; });
  VyrPanel p;
  p.InitProperties();
  p.resize(100, 50);
  p.SetCaption(QStringLiteral("Panel"));
  std::unique_ptr<DialogoPropiedades> d(PaginasVyrPanel(&p));
  auto* estilo = qobject_cast<QComboBox*>(d->Editor(QStringLiteral("CaptionStyle")));
  ASSERT_TRUE(estilo);
  // The position in the list is what counts, not the number in the label: entry 1 is labelled "0 -
  // Wrapped" and puts 1 into CaptionStyle.
  EXPECT_EQ(estilo->itemText(1), QStringLiteral("0 - Wrapped"));
  EXPECT_EQ(qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("Caption")))->text(), QStringLiteral("Panel"));
  QSignalSpy cambios(&p, &ControlVyr::PropertyChanged);
  // The three edits touch two pages. An apply puts back each field of a page that was edited,
  // changed or not, and skips the pages left alone, which explains the 8 + 11 signals below.
  estilo->setCurrentIndex(1);
  qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("Panel3DBorderWidth")))->setText(QStringLiteral("4"));
  qobject_cast<QCheckBox*>(d->Editor(QStringLiteral("CaptionEfect")))->click();
  EXPECT_TRUE(d->Aplicar());
  EXPECT_EQ(p.CaptionStyle(), 1);
  EXPECT_EQ(p.Propiedad(QStringLiteral("Panel3DBorderWidth")).toInt(), 4);
  EXPECT_TRUE(p.Propiedad(QStringLiteral("CaptionEfect")).toBool());
  QStringList nombres;
  for (const auto& c : cambios) nombres << c.at(0).toString();
  EXPECT_EQ(nombres.mid(0, 8), (QStringList{"CaptionGetShadow", "CaptionEfect", "Caption", "Enabled", "Appearance",
                                            "CaptionAlignment", "CaptionStyle", "BackStyle"}))
      << "every field of an edited page, in its order";
  EXPECT_EQ(nombres.size(), 8 + 11) << "the General and Windows-3D pages, not the others";
  // Both texts are unreadable for their fields, yet one message is expected because the apply does
  // not go on after the first failure.
  qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("PictureFrames")))->setText(QStringLiteral("3,5"));
  qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("BackColor")))->setText(QStringLiteral("&HZZ"));
  EXPECT_FALSE(d->Aplicar());
  EXPECT_EQ(avisos.size(), 1) << "the apply stops at the first field that does not read";
  EXPECT_EQ(p.Propiedad(QStringLiteral("PictureFrames")).toInt(), 1);

  // The picture page shows the animation strip's example, as the frame's own page does.
  QWidget* hoja = d->Editor(QStringLiteral("PictureFrames"))->parentWidget();
  auto* muestra = hoja->findChild<VyrFrame*>();
  ASSERT_NE(muestra, nullptr);
  EXPECT_EQ(muestra->Caption(), QStringLiteral("Sample for Animation:"));
  QStringList textos;
  for (QLabel* l : muestra->findChildren<QLabel*>()) textos << l->text();
  for (const char* t : {"Picture:", "Picture Use Mask = True", "Picture Animation Enabled = True", "Picture Frames = 4"})
    EXPECT_TRUE(textos.contains(QString::fromLatin1(t))) << t;
  ASSERT_NE(muestra->findChild<QLabel*>(QStringLiteral("Image1")), nullptr);
  DialogoPropiedades::FijarAviso({});
}

// The colour page offers every colour property of the control.
TEST(VyrPanel, PaginasDeColoresConTodosLosColores) {
  // Each row pairs a control with its own dialog, and that pairing is what makes the static_cast
  // in paginas valid.
  struct Caso {
    const char* control;
    std::function<std::unique_ptr<ControlVyr>()> crear;
    std::function<DialogoPropiedades*(ControlVyr*)> paginas;
    std::vector<const char*> colores;
  };
  const Caso casos[] = {
      {"panel", [] { return std::make_unique<VyrPanel>(); },
       [](ControlVyr* c) { return PaginasVyrPanel(static_cast<VyrPanel*>(c)); },
       {"Panel3DBorderColor", "PanelFont3DHighLight", "PanelFont3DShadow"}},
      {"option button", [] { return std::make_unique<VyrOption>(); },
       [](ControlVyr* c) { return PaginasVyrOption(static_cast<VyrOption*>(c)); },
       {"OptionIEBackColor", "RectangleColorFocus"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.control);
    std::unique_ptr<ControlVyr> control = c.crear();
    control->InitProperties();
    // Declared after the control, so it is destroyed before the control it edits.
    std::unique_ptr<DialogoPropiedades> d(c.paginas(control.get()));
    uint32_t color = 0x00102030u;
    for (const char* n : c.colores) {
      auto* l = qobject_cast<QLineEdit*>(d->Editor(QString::fromLatin1(n)));
      // Each field gets a colour of its own, from 0x00102031 upwards, so two fields wired to each
      // other's property would be noticed. The count moves on before the check for a missing
      // field, which keeps it in step with the second loop.
      ++color;
      if (!l) {
        ADD_FAILURE() << "no field for " << n;
        continue;
      }
      l->setText(DialogoPropiedades::TextoColor(color));
    }
    EXPECT_TRUE(d->Aplicar());
    // Starting again from the same number gives the same sequence, so each property is compared
    // with the colour typed into its own field.
    color = 0x00102030u;
    for (const char* n : c.colores) EXPECT_EQ(control->Propiedad(QString::fromLatin1(n)).toUInt(), ++color) << n;
  }
}

TEST(VyrPanel, TransparenteMuestraElContenidoActualDelContenedor) {
  QWidget forma;
  // This makes the form paint the Window colour of its palette, the colour that has to show
  // through the panel.
  forma.setAutoFillBackground(true);
  forma.resize(160, 100);
  auto* p = new VyrPanel(&forma);
  p->InitProperties();
  p->setGeometry(10, 10, 120, 70);
  p->SetCaption(QString());
  p->SetBackStyle(VyrPanel::Transparent);
  for (const char* borde : {"WinBorderTopStyle", "WinBorderBottomStyle", "WinBorderLeftStyle", "WinBorderRightStyle"})
    p->FijarPropiedad(QString::fromLatin1(borde), VyrPanel::NoneBorder);
  forma.show();
  // Two colours in turn are needed: a panel that kept a copy of the first background would pass
  // the first round and fail the second.
  for (const QColor fondo : {QColor(200, 30, 30), QColor(30, 30, 200)}) {
    QPalette pal = forma.palette();
    pal.setColor(QPalette::Window, fondo);
    forma.setPalette(pal);
    // Lets the repaint caused by the new palette happen before the form is captured.
    QApplication::processEvents();
    // The point is in the form's coordinates and lies well inside the panel, which starts at 10,
    // 10 and measures 120 by 70.
    EXPECT_EQ(forma.grab().toImage().pixelColor(70, 50), fondo);
  }
}

}  // namespace
}  // namespace cimbra
