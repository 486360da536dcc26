/*
 * Checks VyrLine by reading pixels from its own surface, where alpha 0 means nothing was painted,
 * and by passing its properties through a bag and its property dialog. Setters redraw at once, so
 * most pixel checks follow directly on a setter. The tests also set apart two ways in: the
 * LineWidth setter raises small values to 1, while a value read from a bag is kept as stored.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "controls/base/BolsaPropiedades.h"
#include "controls/base/PaginaPropiedades.h"
#include "controls/line/VyrLine.h"

namespace cimbra {
namespace {

// Reads the surface and not the screen, so the line need not be shown. The coordinates must lie
// inside the control.
QColor Pixel(const VyrLine& l, int x, int y) { return l.Superficie().pixelColor(x, y); }

TEST(VyrLine, TamanoMinimoYAnchoDeLinea) {
  VyrLine l;
  l.resize(50, 1);
  EXPECT_EQ(l.height(), 2);
  l.resize(1, 50);
  EXPECT_EQ(l.width(), 2);
  for (int dado : {0, -5}) {
    l.SetLineWidth(dado);
    EXPECT_EQ(l.LineWidth(), 1);
  }
}

// The inset and raised styles paint two bands, each LineWidth pixels thick, and the simple styles
// paint one. A raised line of width 2 thus fills rows 0 and 1 with light and rows 2 and 3 with
// shadow, leaving row 4 clear.
TEST(VyrLine, Estilos) {
  const QColor sombra = ColorQt(0x80000010u), luz = ColorQt(0x80000014u);
  {
    VyrLine l;
    l.resize(20, 6);
    // No setter has run yet, so the drawing is asked for explicitly.
    l.DrawVyrLine();
    EXPECT_EQ(Pixel(l, 5, 0), sombra) << "inset: shadow over light";
    EXPECT_EQ(Pixel(l, 19, 1), luz);
    EXPECT_EQ(Pixel(l, 5, 2).alpha(), 0) << "the rest is transparent";
  }
  {
    VyrLine l;
    l.resize(20, 6);
    l.SetLineStyle(VyrLine::RaisedLineStyle);
    l.SetLineWidth(2);
    EXPECT_EQ(Pixel(l, 5, 0), luz);
    EXPECT_EQ(Pixel(l, 5, 1), luz);
    EXPECT_EQ(Pixel(l, 5, 2), sombra);
    EXPECT_EQ(Pixel(l, 5, 3), sombra);
    EXPECT_EQ(Pixel(l, 5, 4).alpha(), 0);
  }
  {
    // Vertical bands are counted in columns: width 3 fills columns 0 to 2 over the height of the
    // control.
    VyrLine l;
    l.resize(6, 20);
    l.SetOrientation(VyrLine::VerticalOrientation);
    l.SetLineStyle(VyrLine::SimpleLineStyle);
    l.SetShadowColor(RGBVyr(10, 20, 30));
    l.SetLineWidth(3);
    for (int x = 0; x <= 2; ++x) EXPECT_EQ(Pixel(l, x, 10), ColorQt(RGBVyr(10, 20, 30))) << x;
    EXPECT_EQ(Pixel(l, 3, 10).alpha(), 0);
  }
  {
    // The shade follows the system's button shadow, not ShadowColor.
    VyrLine l;
    l.resize(20, 4);
    l.SetShadowColor(RGBVyr(255, 0, 0));
    l.SetLineStyle(VyrLine::XPSimpleLineStyle);
    EXPECT_EQ(Pixel(l, 3, 0), ColorQt(ShadeColor(ColorSistema(ColorSombraBoton), 38, true)));
    EXPECT_EQ(Pixel(l, 3, 1).alpha(), 0);
  }
  {
    VyrLine l;
    l.resize(20, 4);
    // The default style would have painted row 0, so a clear pixel also shows that the old drawing
    // was wiped.
    l.SetLineStyle(9);
    EXPECT_EQ(Pixel(l, 3, 0).alpha(), 0) << "an unknown style draws nothing";
  }
}

TEST(VyrLine, PersistenciaYValoresFueraDeRango) {
  VyrLine l;
  l.resize(20, 4);
  // Read back as stored: a width of 0 from the bag is kept and draws nothing.
  ASSERT_TRUE(l.ReadProperties(BolsaPropiedades{{QStringLiteral("LineWidth"), 0},
                                                {QStringLiteral("LineStyle"), 1},
                                                {QStringLiteral("ShadowColor"), 0x00102030u}}));
  EXPECT_EQ(l.LineWidth(), 0);
  EXPECT_EQ(l.LineStyle(), 1);
  EXPECT_EQ(l.ShadowColor(), 0x00102030u);
  EXPECT_EQ(l.Orientation(), 0) << "a missing key reads as its default";
  l.DrawVyrLine();
  EXPECT_EQ(Pixel(l, 5, 0).alpha(), 0) << "empty bands";
  BolsaPropiedades bolsa;
  l.SetLineWidth(3);
  l.WriteProperties(bolsa);
  // The default given here differs from the stored 3, so reading 3 proves that the key was
  // written.
  EXPECT_EQ(bolsa.Leer(QStringLiteral("LineWidth"), 1).toInt(), 3);
  EXPECT_FALSE(bolsa.Contiene(QStringLiteral("Orientation"))) << "a default is not written";
  // 16-bit properties refuse what does not fit and keep their value.
  EXPECT_FALSE(l.SetLineStyle(40000));
  // -40000 lies below -32768, the lowest 16-bit value, just as 40000 above lies over 32767.
  EXPECT_FALSE(l.SetOrientation(-40000));
  EXPECT_EQ(l.LineStyle(), 1);
  EXPECT_EQ(l.Orientation(), 0);
  // 7 fits in 16 bits and is therefore stored. Had it been refused, the orientation would still be
  // horizontal and a line of width 3 would show at row 0.
  l.SetOrientation(7);
  EXPECT_EQ(Pixel(l, 5, 0).alpha(), 0) << "an unknown orientation draws nothing";
  EXPECT_EQ(VyrLine::TituloAcerca(), QStringLiteral("About VyrLine"));
}

TEST(VyrLine, PaginaGeneralYColores) {
  QStringList avisos;
  // The hook is shared by all the dialogs and refers to the local list, so the last line of the
  // test empties it.
  DialogoPropiedades::FijarAviso([&](const QString& t) { avisos << t; });
  VyrLine l;
  l.resize(20, 6);
  l.SetLineWidth(2);
  l.SetOrientation(VyrLine::VerticalOrientation);
  // The dialog edits the line it was given, and being declared later it is destroyed first.
  std::unique_ptr<DialogoPropiedades> d(PaginasVyrLine(&l));
  auto* orientacion = qobject_cast<QComboBox*>(d->Editor(QStringLiteral("Orientation")));
  auto* estilo = qobject_cast<QComboBox*>(d->Editor(QStringLiteral("LineStyle")));
  auto* ancho = qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("LineWidth")));
  ASSERT_TRUE(orientacion && estilo && ancho);
  EXPECT_EQ(orientacion->count(), 2);
  EXPECT_EQ(orientacion->itemText(1), QStringLiteral("Vertical"));
  EXPECT_EQ(estilo->count(), 3);
  EXPECT_EQ(estilo->itemText(2), QStringLiteral("Simple"));
  EXPECT_EQ(orientacion->currentIndex(), 1) << "loaded from the control";
  EXPECT_EQ(ancho->text(), QStringLiteral("2"));
  EXPECT_FALSE(d->Cambiado());
  // The fields are edited in a different order from the one expected below, so the order of the
  // signals can come from the page alone.
  estilo->setCurrentIndex(1);
  ancho->setText(QStringLiteral("4"));
  orientacion->setCurrentIndex(0);
  EXPECT_TRUE(d->Cambiado());
  QStringList orden;
  QObject::connect(&l, &ControlVyr::PropertyChanged, [&](const QString& n) { orden << n; });
  EXPECT_TRUE(d->Aplicar());
  EXPECT_EQ(orden.join(QLatin1Char(' ')), QStringLiteral("LineWidth Orientation LineStyle")) << "the page's apply order";
  EXPECT_EQ(l.LineStyle(), VyrLine::RaisedLineStyle);
  EXPECT_EQ(l.LineWidth(), 4);
  EXPECT_EQ(l.Orientation(), VyrLine::HorizontalOrientation);
  ancho->setText(QStringLiteral("ancho"));
  EXPECT_FALSE(d->Aplicar()) << "a width that is not a number is refused and shown";
  EXPECT_EQ(avisos.size(), 1);
  EXPECT_EQ(l.LineWidth(), 4);
  ancho->setText(QStringLiteral("0"));
  EXPECT_TRUE(d->Aplicar());
  EXPECT_EQ(l.LineWidth(), 1) << "through the property: at least 1";
  ASSERT_TRUE(d->Editor(QStringLiteral("ShadowColor")));
  ASSERT_TRUE(d->Editor(QStringLiteral("LightColor")));
  // Cargar has to follow this change, since it is what brings the control's values into the
  // fields. With no entry selected, an apply must not put the index -1 into LineStyle.
  l.SetLineStyle(VyrLine::XPSimpleLineStyle);
  d->Cargar();
  EXPECT_EQ(estilo->currentIndex(), -1) << "the shaded style is not on the list";
  EXPECT_TRUE(d->Aplicar());
  EXPECT_EQ(l.LineStyle(), VyrLine::XPSimpleLineStyle) << "unchanged list: the style is kept";
  DialogoPropiedades::FijarAviso({});
}

}  // namespace
}  // namespace cimbra
