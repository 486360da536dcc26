/*
 * Checks a progress bar by exact pixel colours, stored values and message texts. A test builds a
 * bar, sets its range or properties, and usually draws it through Medir, since the images depend
 * on the size. It then reads three images: BackDC with the empty bar, ChunkDC with the full
 * filling, and Superficie, where SetValue joins the two. The table tests build a new bar for every
 * row, so nothing carries over between cases. The message handlers are shared beyond a single bar,
 * so the tests that install one take it out again at the end.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "controls/progressbar/VyrProgressBar.h"
#include "controls/progressbar/VyrProgressBarPaginas.h"

namespace cimbra {
namespace {

// The colour of a pixel as (red, green, blue).
uint32_t En(const QImage& i, int x, int y) {
  // Alpha is dropped, and the result is packed by RGBVyr, so it compares directly with the RGBVyr
  // constants in the tables.
  const QRgb c = i.pixel(x, y);
  return RGBVyr(qRed(c), qGreen(c), qBlue(c));
}

// Collects the range messages instead of showing them.
struct Mensajes {
  // One entry per message, title and text joined by a bar, in order of arrival.
  QStringList textos;
  Mensajes() {
    // The handler holds this object's address, so it must not stay installed after the object is
    // gone; the destructor sees to that.
    FijarAvisoPropiedad([this](const QString& titulo, const QString& texto) { textos << titulo + QLatin1Char('|') + texto; });
  }
  ~Mensajes() { FijarAvisoPropiedad({}); }
  // Gives what follows the first carriage return, which is the reason alone: "...not valid
  // \rValue > Max" gives "Value > Max". With no message yet it gives an empty string, because
  // last() must not be called on an empty list.
  QString Ultimo() const { return textos.isEmpty() ? QString() : textos.last().section(QLatin1Char('\r'), 1); }
};

// A bar of w x h, repainted as a resize does.
void Medir(VyrProgressBar& b, int w, int h) {
  // Qt holds back the resize event of a widget that is not visible until it is shown, and these
  // bars are never shown. Without the direct call the images would not follow the new size.
  b.resize(w, h);
  b.DrawImageControl();
}

TEST(VyrProgressBar, ValorYRangoComoLosComprobaLaBarra) {
  // motivo is the text expected after the carriage return, and stays empty where the value is
  // accepted.
  struct Caso {
    const char* nombre;
    float min, max, valor;
    bool aceptado;
    const char* motivo;
  };
  const Caso casos[] = {
      {"Max itself is accepted", 0, 100, 100, true, ""},
      {"above Max", 0, 100, 101, false, "Value > Max"},
      {"a billionth below Min rounds to Min at 8 decimals", 0, 100, -0.000000001f, true, ""},
      {"below Min", 0, 100, -1, false, "Value < Min"},
      {"Min itself", 20, 100, 20, true, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Mensajes m;
    VyrProgressBar b;
    Medir(b, 120, 20);
    // Max goes first, so Min is checked against the limit of the case. Value then starts at Min,
    // which makes a refused value easy to tell: Value is still Min afterwards.
    b.SetMax(c.max);
    b.SetMin(c.min);
    b.SetValue(c.min);
    // Counted after the setup, so only a message from the SetValue under test can change the
    // number.
    const int avisos = m.textos.size();
    b.SetValue(c.valor);
    if (c.aceptado) {
      // The comparison is exact: the rounding to 8 decimals serves the range check only, and
      // -0.000000001 is stored as it came, not as 0.
      EXPECT_EQ(b.Value(), c.valor) << "stored as given";
      EXPECT_EQ(m.textos.size(), avisos);
    } else {
      EXPECT_EQ(b.Value(), c.min);
      EXPECT_EQ(m.Ultimo(), QString::fromLatin1(c.motivo));
      // The double space and the four trailing spaces belong to the expected text.
      EXPECT_TRUE(m.textos.last().startsWith(QStringLiteral("VyrProgressBar|The property  value is not valid    \r")));
    }
  }
}

TEST(VyrProgressBar, MaxYMinNoMuevenElValor) {
  Mensajes m;
  VyrProgressBar b;
  Medir(b, 120, 20);
  // 80 fits the initial range of 0 to 100. The steps below build on each other: Max drops to 50,
  // then to 0, and the refused calls leave it there, so their order matters.
  b.SetValue(80);
  b.SetMax(50);
  EXPECT_EQ(b.Max(), 50.0f);
  EXPECT_EQ(b.Value(), 80.0f) << "the value is not moved into the new range";
  b.SetMax(0);
  EXPECT_EQ(b.Max(), 0.0f) << "Max equal to Min is accepted";
  b.SetMax(-5);
  EXPECT_EQ(m.Ultimo(), QStringLiteral("Max < Min"));
  EXPECT_EQ(b.Max(), 0.0f);
  // Max is 0 by now, so even 1 is above it; the refused call leaves Min as it was.
  b.SetMin(1);
  EXPECT_EQ(m.Ultimo(), QStringLiteral("Min > Max"));
  EXPECT_EQ(b.Min(), 0.0f);
  // With no range the percentage is kept and nothing breaks.
  const int antes = b.Porcent();
  // 0 is the only value that the range 0 to 0 accepts. Max − Min is 0 as well and cannot serve as
  // a divisor, so Porcent keeps its earlier number.
  b.SetValue(0);
  EXPECT_EQ(b.Porcent(), antes);
}

TEST(VyrProgressBar, PorcentajeEnPrecisionSimple) {
  struct Caso {
    float min, max, valor;
    int porcent;
  };
  // The expected numbers fit Value * 100 / (Max − Min), rounded with halves to the even side: 0.5
  // gives 0, 2.5 gives 2, and 3 of 7 is 42.86 and gives 43. With 50 to 150, a value of 100 gives
  // 100 * 100 / 100 = 100; taking Min off first would give 50.
  const Caso casos[] = {
      {0, 100, 0, 0}, {0, 100, 0.4f, 0}, {0, 100, 0.5f, 0}, {0, 100, 2.5f, 2}, {0, 100, 45, 45},
      {50, 150, 100, 100},  // counted from zero, not from Min
      {0, 7, 3, 43},
  };
  for (const Caso& c : casos) {
    VyrProgressBar b;
    Medir(b, 120, 20);
    b.SetMax(c.max);
    b.SetMin(c.min);
    b.SetValue(c.valor);
    EXPECT_EQ(b.Porcent(), c.porcent) << c.valor;
  }
}

TEST(VyrProgressBar, PaletasDelAspectoWindows) {
  struct Caso {
    const char* nombre;
    int tema, w, h;
    bool vertical, inverso;
    int linea;  // row (horizontal) or column (vertical) of the filling
    uint32_t color;
  };
  // The filling has six rows fewer than the bar, so 16 high gives these 10 rows and 13 high gives
  // 7. The shorter palette keeps the three outer rows on either side and one plain row (43, 210,
  // 43); the second plain row and the inner neighbours (102, 223, 103) and (46, 211, 51) fall
  // away.
  const uint32_t azul16[] = {RGBVyr(171, 237, 172), RGBVyr(149, 233, 150), RGBVyr(124, 228, 126), RGBVyr(102, 223, 103),
                             RGBVyr(43, 210, 43),   RGBVyr(43, 210, 43),   RGBVyr(46, 211, 51),   RGBVyr(66, 215, 68),
                             RGBVyr(90, 221, 93),   RGBVyr(117, 226, 119)};
  std::vector<Caso> casos;
  for (int k = 0; k < 10; ++k) casos.push_back({"blue, 16 high", 0, 100, 16, false, false, k, azul16[k]});
  const uint32_t plata12[] = {RGBVyr(149, 179, 142), RGBVyr(153, 200, 142), RGBVyr(131, 174, 118),
                              RGBVyr(131, 174, 118), RGBVyr(141, 188, 130), RGBVyr(153, 200, 142)};
  for (int k = 0; k < 6; ++k) casos.push_back({"silver, 12 high", 1, 100, 12, false, false, k, plata12[k]});
  const uint32_t azul13[] = {RGBVyr(171, 237, 172), RGBVyr(149, 233, 150), RGBVyr(124, 228, 126), RGBVyr(43, 210, 43),
                             RGBVyr(66, 215, 68),   RGBVyr(90, 221, 93),   RGBVyr(117, 226, 119)};
  for (int k = 0; k < 7; ++k) casos.push_back({"blue, 13 high", 0, 100, 13, false, false, k, azul13[k]});
  // Only two rows remain here, 8 − 6. They show the last two colours of the palette, so the
  // closing rows must be drawn over the opening ones.
  casos.push_back({"blue, 8 high: the last two lines win", 0, 100, 8, false, false, 0, RGBVyr(90, 221, 93)});
  casos.push_back({"blue, 8 high", 0, 100, 8, false, false, 1, RGBVyr(117, 226, 119)});
  // Reversing a vertical bar swaps the colours of columns 9 and 11, which is why both columns are
  // checked in both directions.
  casos.push_back({"silver vertical normal: column 11", 1, 20, 100, true, false, 11, RGBVyr(118, 166, 106)});
  casos.push_back({"silver vertical normal: column 9", 1, 20, 100, true, false, 9, RGBVyr(131, 174, 118)});
  casos.push_back({"silver vertical inverse: column 11", 1, 20, 100, true, true, 11, RGBVyr(131, 174, 118)});
  casos.push_back({"silver vertical inverse: column 9", 1, 20, 100, true, true, 9, RGBVyr(118, 166, 106)});
  casos.push_back({"silver vertical: column 5", 1, 20, 100, true, false, 5, RGBVyr(141, 188, 130)});
  casos.push_back({"olive, 16 high, row 0", 2, 100, 16, false, false, 0, RGBVyr(235, 181, 147)});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    VyrProgressBar b;
    // Theme, orientation and direction are set before Medir, so the images it draws already
    // reflect them.
    b.FijarPropiedad(QStringLiteral("XPTheme"), c.tema);
    b.FijarPropiedad(QStringLiteral("Orientation"), c.vertical ? 1 : 0);
    b.FijarPropiedad(QStringLiteral("DirectionInverse"), c.inverso);
    Medir(b, c.w, c.h);
    const QImage& k = b.ChunkDC();
    // Stops the test here, since reading pixels from a null image gives nothing to compare.
    ASSERT_FALSE(k.isNull());
    // Inside the first full segment along the bar.
    const int a = c.inverso ? (c.vertical ? c.h - 16 + 5 : c.w - 16 + 5) : 3;
    // An upright bar swaps the two coordinates: the palette line is then x and the position along
    // the bar is y. For a reversed bar of length 100 that position is 100 − 16 + 5 = 89, counted
    // from the far end because the segments are aligned there.
    EXPECT_EQ(c.vertical ? En(k, c.linea, a) : En(k, a, c.linea), c.color);
  }
}

TEST(VyrProgressBar, SegmentosYHuecosDelRelleno) {
  VyrProgressBar b;
  Medir(b, 100, 16);
  EXPECT_EQ(b.WinGetTheme(), VyrProgressBar::ManualGetTheme) << "no visual styles here: the manual look, for good";
  const QImage& k = b.ChunkDC();
  // A bar of 100 x 16 has a filling of 93 x 10. The pattern repeats every 10 columns, 8 of segment
  // and 2 of gap, so nine full copies take 90 columns and the tenth is cut after 3.
  ASSERT_EQ(k.size(), QSize(93, 10));
  const uint32_t hueco = RGBVyr(239, 239, 239);
  EXPECT_EQ(En(k, 8, 0), hueco);
  EXPECT_EQ(En(k, 9, 5), hueco);
  EXPECT_NE(En(k, 10, 5), hueco) << "the second segment starts at column 10";
  EXPECT_NE(En(k, 92, 5), hueco) << "the last copy shows 3 columns of segment";
  b.FijarPropiedad(QStringLiteral("DirectionInverse"), true);
  b.DrawImageControl();
  const QImage& i = b.ChunkDC();
  // Reversed, the pattern is not a plain shift of the first one: the last segment shows 7 columns,
  // 86 to 92, with its gap just before it at 84 and 85.
  EXPECT_EQ(En(i, 84, 5), hueco);
  EXPECT_EQ(En(i, 85, 5), hueco);
  for (int x = 86; x <= 92; ++x) EXPECT_NE(En(i, x, 5), hueco) << x;
  // The empty bar of the Windows look keeps column W − 2 white; the surface shows it light grey.
  EXPECT_EQ(En(b.BackDC(), 98, 5), RGBVyr(255, 255, 255));
  EXPECT_EQ(En(b.BackDC(), 97, 5), hueco);
  EXPECT_EQ(En(b.Superficie(), 98, 5), hueco);
  // An unknown theme or look leaves the filling unpainted or absent, without failing.
  b.FijarPropiedad(QStringLiteral("XPTheme"), 3);
  b.FijarPropiedad(QStringLiteral("Appearance"), 7);
  EXPECT_TRUE(b.BackDC().isNull());
  EXPECT_TRUE(b.ChunkDC().isNull());
  // Both images are null at this point, so this only has to come back without reading them.
  b.SetValue(50);
  // 7 was stored although no image is drawn for it; 70000 cannot be held at all, so the setter
  // returns false and the 7 stays.
  EXPECT_FALSE(b.FijarPropiedad(QStringLiteral("Appearance"), 70000)) << "beyond 16 bits";
  EXPECT_EQ(b.Appearance(), 7);
}

TEST(VyrProgressBar, AspectoPersonalizadoSombreadoPorFilas) {
  struct Caso {
    const char* nombre;
    uint32_t color;
    bool segmento;
    int fila;
    uint32_t esperado;
  };
  // The default colour is (138, 168, 228). Row 0 adds 30 to each part, and blue stops at 255
  // instead of 258. Later rows darken from that capped colour: row 6 is 40 lower, so blue is 255 −
  // 40 = 215 and not 218, and row 13 is 87 lower. Black starts at 30, is down to 3 at row 4, and
  // then stops at 0 instead of going negative.
  const Caso casos[] = {
      {"defaults, row 0: the colour raised by 30, blue capped", 14985354u, true, 0, RGBVyr(168, 198, 255)},
      {"defaults, row 6", 14985354u, true, 6, RGBVyr(128, 158, 215)},
      {"defaults, row 13", 14985354u, true, 13, RGBVyr(81, 111, 168)},
      {"one band, row 13", 14985354u, false, 13, RGBVyr(81, 111, 168)},
      {"black: row 4", 0u, true, 4, RGBVyr(3, 3, 3)},
      {"black: rows past 4 stay at 0", 0u, true, 9, RGBVyr(0, 0, 0)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    VyrProgressBar b;
    b.FijarPropiedad(QStringLiteral("Appearance"), VyrProgressBar::CustomAppearance);
    b.FijarPropiedad(QStringLiteral("WinCustomColor"), c.color);
    b.FijarPropiedad(QStringLiteral("WinCustomSegment"), c.segmento);
    Medir(b, 120, 20);
    // Column 2 lies inside the first segment, and column 8 below is the first column of the gap.
    // With segments off, both must show the same shade.
    EXPECT_EQ(En(b.ChunkDC(), 2, c.fila), c.esperado);
    const uint32_t gap = En(b.ChunkDC(), 8, c.fila);
    if (c.segmento) EXPECT_EQ(gap, RGBVyr(239, 239, 239));
    else EXPECT_EQ(gap, c.esperado) << "one continuous band";
  }
  // One band: the shaded frame along the bottom and the right.
  VyrProgressBar b;
  b.FijarPropiedad(QStringLiteral("Appearance"), VyrProgressBar::CustomAppearance);
  b.FijarPropiedad(QStringLiteral("WinCustomSegment"), false);
  Medir(b, 120, 20);
  // The shade is one pixel thick and lies one pixel in from the edge: row 18 of 20 and column 118
  // of 120. Row 17 already shows the track colour.
  EXPECT_EQ(En(b.Superficie(), 50, 18), RGBVyr(190, 190, 190));
  EXPECT_EQ(En(b.Superficie(), 50, 17), RGBVyr(239, 239, 239));
  EXPECT_EQ(En(b.Superficie(), 118, 10), RGBVyr(190, 190, 190));
  // Too thin for a shade step: the filling stays unpainted; thinner still: nothing at all.
  for (int alto : {7, 5, 0}) {
    // With six rows taken off, 7 high leaves one row for the filling, and 5 and 0 leave none.
    // There is nothing to compare: drawing and SetValue only have to get through these sizes.
    Medir(b, 120, alto);
    b.SetValue(50);
  }
}

TEST(VyrProgressBar, GradienteYFondoRayado) {
  VyrProgressBar b;
  b.FijarPropiedad(QStringLiteral("Appearance"), VyrProgressBar::GradientAppearance);
  b.FijarPropiedad(QStringLiteral("GradientBackColor"), RGBVyr(100, 150, 200));
  b.FijarPropiedad(QStringLiteral("GradientBackEffect"), true);
  // Without a border, column 0 shows the start colour itself, which the check on the filling reads
  // below.
  b.FijarPropiedad(QStringLiteral("GradientBorderStyle"), VyrProgressBar::NoneBorder);
  b.FijarPropiedad(QStringLiteral("GradientDirection"), VyrProgressBar::VerticalCenterDirection);
  b.FijarPropiedad(QStringLiteral("GradientStartColor"), RGBVyr(255, 0, 0));
  b.FijarPropiedad(QStringLiteral("GradientEndsColor"), RGBVyr(0, 0, 255));
  // The odd width gives the gradient a true centre, column 50, with 50 columns on either side. In
  // the background, every second row is 20 darker in each part, so 100 becomes 80.
  Medir(b, 101, 20);
  for (int y = 0; y < 20; ++y)
    EXPECT_EQ(En(b.BackDC(), 30, y), y % 2 == 0 ? RGBVyr(100, 150, 200) : RGBVyr(80, 130, 180)) << y;
  EXPECT_EQ(En(b.ChunkDC(), 50, 5), RGBVyr(0, 0, 255)) << "the end colour on the centre column";
  EXPECT_EQ(En(b.ChunkDC(), 0, 5), RGBVyr(255, 0, 0));
  // Flat frame in every image and on the surface.
  b.FijarPropiedad(QStringLiteral("GradientBorderStyle"), VyrProgressBar::FlatBorder);
  // Medir is not called again: setting the border properties must by itself bring all three images
  // up to date.
  b.FijarPropiedad(QStringLiteral("GradientBorderColor"), RGBVyr(1, 2, 3));
  for (const QImage* i : {&b.BackDC(), &b.ChunkDC(), &b.Superficie()}) {
    EXPECT_EQ(En(*i, 0, 10), RGBVyr(1, 2, 3));
    EXPECT_EQ(En(*i, 100, 10), RGBVyr(1, 2, 3));
  }
}

TEST(VyrProgressBar, FondoDeImagenYCopiaSinEscalar) {
  VyrProgressBar b;
  b.FijarPropiedad(QStringLiteral("Appearance"), VyrProgressBar::CustomPictureAppearance);
  b.FijarPropiedad(QStringLiteral("CustomBackColor"), RGBVyr(100, 100, 100));
  b.FijarPropiedad(QStringLiteral("CustomBorderColor"), RGBVyr(0, 0, 0));
  // At 25 high, rows 0 and 24 belong to the frame. The rows between them darken by one each, from
  // 100 on row 1 to 78 on row 23.
  Medir(b, 160, 25);
  EXPECT_TRUE(b.ChunkDC().isNull()) << "no picture, no filling";
  // Row i + 1 darkened by i; the last row is the frame's.
  for (int i = 0; i < 23; ++i) EXPECT_EQ(En(b.BackDC(), 5, i + 1), RGBVyr(100 - i, 100 - i, 100 - i)) << i;
  b.SetValue(50);  // the text still prints without a filling
  EXPECT_EQ(b.Porcent(), 50);
  QPixmap pm(50, 20);
  pm.fill(QColor(255, 0, 0));
  b.FijarPropiedad(QStringLiteral("CustomPicture"), pm);
  EXPECT_EQ(En(b.ChunkDC(), 40, 10), RGBVyr(255, 0, 0));
  // Column 60 is beyond the 50 columns of the picture, so the filling image shows the empty bar
  // there. Once stretched, the picture reaches column 120 too.
  EXPECT_EQ(En(b.ChunkDC(), 60, 10), En(b.BackDC(), 60, 10)) << "unscaled: the picture covers 50 x 20 only";
  b.FijarPropiedad(QStringLiteral("CustomPictureStretch"), true);
  EXPECT_EQ(En(b.ChunkDC(), 120, 12), RGBVyr(255, 0, 0));
}

TEST(VyrProgressBar, PintadoDelValorPorCopias) {
  struct Caso {
    const char* nombre;
    int apariencia, w;
    bool segmento;
    float valor;
    int ultimoLleno, primeroVacio;  // columns on the surface, row 8
  };
  // In the first two looks the filling starts at column 4. One segment of 8 columns then covers 4
  // to 11, even for a value of 1. On 108 columns the band has 108 − 8 = 100 to fill, so 50 of 100
  // covers 4 to 53. The gradient uses the full width from column 0: a quarter of 200 covers 0 to
  // 49.
  const Caso casos[] = {
      {"Windows, 1 of 100 on 200: one segment, the empty bar again from 12", 0, 200, true, 1, 11, 12},
      {"custom band, 50 of 100 on 108: empty from 54", 1, 108, false, 50, 53, 54},
      {"gradient, 25 of 100 on 200: no margin", 2, 200, true, 25, 49, 50},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    VyrProgressBar b;
    b.FijarPropiedad(QStringLiteral("Appearance"), c.apariencia);
    b.FijarPropiedad(QStringLiteral("WinCustomSegment"), c.segmento);
    // The printed percentage could cover the columns compared below, so it is turned off for
    // whichever look the case uses.
    b.FijarPropiedad(QStringLiteral("WinCustomShowPorcent"), false);
    b.FijarPropiedad(QStringLiteral("GradientShowPorcent"), false);
    b.FijarPropiedad(QStringLiteral("GradientDirection"), VyrProgressBar::LeftToRightDirection);
    Medir(b, c.w, 20);
    // The empty surface is copied before SetValue repaints it, to show that the last filled column
    // really changed.
    const QImage vacio = b.Superficie().copy();
    b.SetValue(c.valor);
    EXPECT_NE(En(b.Superficie(), c.ultimoLleno, 8), En(vacio, c.ultimoLleno, 8));
    EXPECT_EQ(En(b.Superficie(), c.primeroVacio, 8), En(b.BackDC(), c.apariencia == 2 ? c.primeroVacio : 4, 8));
  }
  // A vertical custom band whose fill ends on a half pixel: the empty bar starts at nearest(C + 5),
  // so with C = 2.5 it covers the track from row 8 (half to even), not from nearest(C) + 5 = 7.
  VyrProgressBar v;
  v.FijarPropiedad(QStringLiteral("Appearance"), VyrProgressBar::CustomAppearance);
  v.FijarPropiedad(QStringLiteral("Orientation"), VyrProgressBar::VerticalOrientation);
  v.FijarPropiedad(QStringLiteral("WinCustomSegment"), false);
  v.FijarPropiedad(QStringLiteral("WinCustomShowPorcent"), false);
  // 108 rows leave 100 to fill, so a value of 2.5 gives the half pixel C = 2.5: nearest(7.5) is 8,
  // while nearest(2.5) + 5 would be 7.
  Medir(v, 20, 108);
  v.SetValue(2.5f);
  // The filling sits 3 columns and 4 rows inside the surface, so surface pixel (8, 7) shows
  // filling pixel (5, 3).
  EXPECT_EQ(En(v.Superficie(), 8, 7), En(v.ChunkDC(), 5, 3)) << "row 7 still filled";
  EXPECT_EQ(En(v.Superficie(), 8, 8), En(v.BackDC(), 8, 4)) << "row 8 empty again";
}

// The enabled state and the font are kept by the surface and only notified: the bar keeps its fill.
TEST(VyrProgressBar, HabilitadoYFuenteNoRepintan) {
  VyrProgressBar b;
  Medir(b, 120, 20);
  b.SetValue(50);
  // Column 30 is inside the part filled at 50 and falls on a segment, not on a gap; a gap would
  // look the same as the empty bar.
  const uint32_t lleno = En(b.Superficie(), 30, 10);
  EXPECT_NE(lleno, En(b.BackDC(), 30, 10)) << "filled at 50";
  b.FijarPropiedad(QStringLiteral("Enabled"), false);
  EXPECT_FALSE(b.isEnabled());
  EXPECT_EQ(En(b.Superficie(), 30, 10), lleno);
  QFont f = b.font();
  f.setPointSize(20);
  b.FijarPropiedad(QStringLiteral("Font"), f);
  EXPECT_EQ(En(b.Superficie(), 30, 10), lleno);
}

TEST(VyrProgressBar, PropiedadesGuardadasYLeidas) {
  VyrProgressBar b;
  b.FijarPropiedad(QStringLiteral("Appearance"), 3);
  b.FijarPropiedad(QStringLiteral("CustomShowPorcent"), false);
  b.FijarPropiedad(QStringLiteral("CustomBackColor"), 16180458u);
  b.SetValue(30);
  BolsaPropiedades bolsa;
  b.WriteProperties(bolsa);
  // WinGetTheme and Porcent are written although the test sets neither: the bar moves to the
  // manual look by itself, and Porcent follows from the value 30. Keys still at their defaults are
  // left out, and the order is the stored one, not the order of the calls above.
  EXPECT_EQ(bolsa.Claves(), (QStringList{QStringLiteral("Value"), QStringLiteral("WinGetTheme"), QStringLiteral("Porcent"),
                                         QStringLiteral("CustomShowPorcent"), QStringLiteral("Appearance"),
                                         QStringLiteral("CustomBackColor")}));
  // The program's stored layouts hold the keys in lower case; a stored layout is not checked.
  VyrProgressBar c;
  EXPECT_TRUE(c.ReadProperties(BolsaPropiedades{{QStringLiteral("appearance"), 3},
                                                {QStringLiteral("custombackcolor"), 16180458},
                                                {QStringLiteral("min"), 500.0}}));
  EXPECT_EQ(c.Appearance(), 3);
  EXPECT_EQ(c.Min(), 500.0f);
  // Reading leaves Min at 500 above Max at 100, a state that SetMin would refuse. A key missing
  // from the layout, such as Max or WinCustomColor, has its default.
  EXPECT_EQ(c.Max(), 100.0f);
  EXPECT_EQ(c.Propiedad(QStringLiteral("WinCustomColor")).toUInt(), 14985354u);
}

// Every key away from its default is written, in the stored order, and read back as written.
TEST(VyrProgressBar, CadaClaveEnSuOrden) {
  QPixmap dibujo(4, 3);
  dibujo.fill(Qt::red);
  QFont f;
  f.setFamily(QStringLiteral("Liberation Serif"));
  f.setPointSize(14);
  // This list serves both as the input and as the expected order of writing, so a new key must go
  // in at its stored position, with a value other than its default. A default value would not be
  // written, and the comparison of the keys would fail.
  const std::vector<std::pair<const char*, QVariant>> claves = {
      {"Enabled", false}, {"Font", f}, {"Max", 200.0f}, {"Min", 10.0f}, {"OLEDropMode", 1}, {"Value", 20.0f},
      {"WinGetTheme", 1}, {"XPTheme", 2}, {"Orientation", 1}, {"Porcent", 7}, {"DirectionInverse", true},
      {"WinCustomColor", 1u}, {"WinCustomSegment", false}, {"WinCustomShowPorcent", false}, {"GradientEndsColor", 2u},
      {"GradientBorderStyle", 1}, {"GradientBackColor", 3u}, {"GradientBorderColor", 4u}, {"GradientShowPorcent", false},
      {"GradientFontColor", 5u}, {"WinCustomFontColor", 6u}, {"GradientDirection", 2}, {"GradientStartColor", 7u},
      {"GradientBackEffect", true}, {"CustomPictureMask", 8u}, {"CustomPictureUseMask", true}, {"CustomBorderStyle", 2},
      {"CustomPicture", dibujo}, {"CustomShowPorcent", false}, {"CustomFontColor", 9u}, {"Appearance", 3},
      {"CustomBackColor", 10u}, {"CustomBorderColor", 11u}, {"CustomPictureStretch", true}, {"CustomDisplacement", 1},
      {"MouseIcon", dibujo}, {"MousePointer", 2}, {"GradientShowPSymbol", false}, {"WinCustomShowPSymbol", false},
      {"CustonShowPSymbol", false}, {"CustomOptionGradient", false}};
  BolsaPropiedades entrada;
  QStringList orden;
  for (const auto& [clave, valor] : claves) {
    entrada.Escribir(QString::fromLatin1(clave), valor, QVariant());
    orden << QString::fromLatin1(clave);
  }
  VyrProgressBar b;
  QStringList avisos;
  QObject::connect(&b, &ControlVyr::PropertyChanged, [&](const QString& n) { avisos << n; });
  // A read that stops early leaves the remaining keys at their initial values, so the checks below
  // would mean nothing.
  ASSERT_TRUE(b.ReadProperties(entrada));
  EXPECT_EQ(avisos, QStringList{QStringLiteral("MouseIcon")}) << "MouseIcon loads through its setter";
  BolsaPropiedades salida;
  b.WriteProperties(salida);
  EXPECT_EQ(salida.Claves(), orden);
  for (const auto& [clave, valor] : claves) {
    const QString n = QString::fromLatin1(clave);
    // Pictures and fonts have no numeric form, so they are compared by size and by point size. The
    // rest go through double, which lets bool, int, unsigned and float values be compared alike:
    // false is 0 and 200.0f is 200.
    if (valor.canConvert<QPixmap>() && valor.typeId() == QMetaType::QPixmap)
      EXPECT_EQ(qvariant_cast<QPixmap>(b.Propiedad(n)).size(), QSize(4, 3)) << clave;
    else if (valor.typeId() == QMetaType::QFont)
      EXPECT_EQ(qvariant_cast<QFont>(b.Propiedad(n)).pointSize(), 14) << clave;
    else
      EXPECT_EQ(b.Propiedad(n).toDouble(), valor.toDouble()) << clave;
  }
  EXPECT_EQ(b.cursor().shape(), Qt::CrossCursor) << "the loaded pointer is on the surface";
}

// Max, Min and Value are read as single-precision numbers: a text that is a number converts, anything
// else ends the read there, the keys after it (Orientation) left at their initial values.
TEST(VyrProgressBar, LimitesYValorLeidosComoNumeros) {
  QPixmap dibujo(4, 3);
  dibujo.fill(Qt::red);
  struct Caso {
    const char* que;
    QVariant valor;
    bool numero;
    float leido;
  };
  // 1e39 is a valid double, but the largest single is about 3.4e38, so it counts as not a number
  // here. The spaces around 37.5 do no harm.
  const Caso casos[] = {
      {"a single", 42.5f, true, 42.5f},
      {"a double", 12.25, true, 12.25f},
      {"an integer", 7, true, 7.0f},
      {"a text that is a number", QStringLiteral(" 37.5 "), true, 37.5f},
      {"a text", QStringLiteral("abc"), false, 0},
      {"a picture", dibujo, false, 0},
      {"beyond single precision", 1e39, false, 0},
  };
  for (const char* clave : {"Max", "Min", "Value"}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(clave) + ", " + c.que);
      VyrProgressBar b;
      // Taken from the new bar because the keys do not all start from the same number; Max, for
      // one, starts at 100.
      const QVariant inicial = b.Propiedad(QString::fromLatin1(clave));
      EXPECT_EQ(b.ReadProperties(BolsaPropiedades{{QString::fromLatin1(clave), c.valor}, {QStringLiteral("Orientation"), 1}}),
                c.numero);
      const QVariant leido = b.Propiedad(QString::fromLatin1(clave));
      // The type stays single precision whatever was offered, a double, an integer or a text, and
      // also after a failed read.
      EXPECT_EQ(leido.typeId(), QMetaType::Float);
      EXPECT_EQ(leido.toFloat(), c.numero ? c.leido : inicial.toFloat());
      // Orientation is stored after all three keys, so it shows how far the read got: 1 if it went
      // on, 0 if it stopped at the bad value.
      EXPECT_EQ(b.Propiedad(QStringLiteral("Orientation")).toInt(), c.numero ? 1 : 0);
    }
  }
}

TEST(VyrProgressBar, PaginasAplicanEnSuOrden) {
  Mensajes m;
  VyrProgressBar b;
  // A handler that does nothing keeps the dialog's notices from being shown during the test; the
  // last line takes it out again.
  DialogoPropiedades::FijarAviso([](const QString&) {});
  // The dialog works on the bar whose address it is given. Declared after the bar, it is destroyed
  // before it.
  std::unique_ptr<DialogoPropiedades> d(PaginasVyrProgressBar(&b));
  d->Cargar();
  // 200 to 300 would be a valid range as a pair, but the values are written one at a time: 200
  // meets the old Max of 100 and is refused, then 300 is accepted.
  qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("Min")))->setText(QStringLiteral("200"));
  qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("Max")))->setText(QStringLiteral("300"));
  // The text must match the entry letter for letter, because a combo box that is not editable
  // ignores a text it does not hold.
  qobject_cast<QComboBox*>(d->Editor(QStringLiteral("GradientDirection")))->setCurrentText(QStringLiteral("0 - Buttom to Top"));
  qobject_cast<QComboBox*>(d->Editor(QStringLiteral("CustomBorderStyle")))->setCurrentIndex(2);
  d->Aplicar();
  EXPECT_EQ(m.Ultimo(), QStringLiteral("Min > Max")) << "Min is written first, while Max is still 100";
  EXPECT_EQ(b.Min(), 0.0f);
  EXPECT_EQ(b.Max(), 300.0f);
  // The label begins with 0 but the stored value is 1, so the number in the label must not be
  // taken for the value.
  EXPECT_EQ(b.Propiedad(QStringLiteral("GradientDirection")).toInt(), 1);
  EXPECT_EQ(b.Propiedad(QStringLiteral("CustomBorderStyle")).toInt(), 2);
  // Single values show as typed, not as their double expansion.
  b.SetMax(99.9f);
  b.SetMin(0.1f);
  // Loads the editors again, since the setters changed the bar and not the dialog. As a double,
  // 99.9f would read 99.9000015..., and the field must show 99.9.
  d->Cargar();
  EXPECT_EQ(qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("Max")))->text(), QStringLiteral("99.9"));
  EXPECT_EQ(qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("Min")))->text(), QStringLiteral("0.1"));
  // The colours and the pictures have their pages.
  for (const char* n : {"WinCustomColor", "CustomPictureMask", "GradientFontColor", "CustomPicture", "MouseIcon"})
    EXPECT_TRUE(d->Editor(QString::fromLatin1(n))) << n;
  DialogoPropiedades::FijarAviso({});
}

}  // namespace
}  // namespace cimbra
