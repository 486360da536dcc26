/*
 * Drives the VyrFrame control through its public members and compares what it stores, raises and
 * paints with values worked out in each test. Properties are set by name, the frame redraws into
 * an image of its own, and Pixel reads that image, so the drawing tests need no window on the
 * screen. Expected places come from the font's measures and expected colours from the system
 * colours, which lets the tests run under different fonts and themes. Input tests send Qt events
 * and compare the ordered list of signals; animation tests move a fake clock by hand. Notices go
 * through hooks shared by the whole process, which ConAvisos sets and clears again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <functional>
#include <memory>
#include <QPointer>
#include <QFile>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>

#include "controls/base/BolsaPropiedades.h"
#include "controls/base/AcercaVyr.h"
#include "controls/base/Fuentes.h"
#include "controls/base/PaginaPropiedades.h"
#include "controls/base/Twips.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/frame/VyrFrame.h"
#include "../comun/RelojFalso.h"

// Google Test finds these printers by the argument's type. QString and QColor are global types, so
// the functions have to stand outside the cimbra namespace; inside it a failure would print raw
// bytes instead of the text or the colour.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QColor& c, std::ostream* os) { *os << c.name(QColor::HexArgb).toStdString(); }

namespace cimbra {
namespace {

int N(double x) { return static_cast<int>(std::nearbyint(x)); }
// Reads the frame's own surface, with coordinates that start at the frame's top left corner, not
// at the form's.
QColor Pixel(const VyrFrame& f, int x, int y) { return f.Superficie().pixelColor(x, y); }
QColor Rgb(uint32_t c) { return ColorQt(c); }

// Collects notices while it lives: those of properties as "title|text", those of the property
// dialog as the text alone. The hooks hold this object's address, so the destructor must clear
// them before the list goes away.
struct ConAvisos {
  QStringList avisos;
  ConAvisos() {
    FijarAvisoPropiedad([this](const QString& t, const QString& x) { avisos << t + QLatin1Char('|') + x; });
    DialogoPropiedades::FijarAviso([this](const QString& x) { avisos << x; });
  }
  ~ConAvisos() {
    FijarAvisoPropiedad({});
    DialogoPropiedades::FijarAviso({});
  }
};

// The line height is kept as a fraction. Tests round it where the geometry they check rounds it,
// which is not always at the same step.
double AltoLinea(const VyrFrame& f) { return QFontMetricsF(f.font()).height(); }

// ---- persistence ----

TEST(VyrFrame, Persistencia) {
  // Follows the stored properties through three frames: a new one, one read from an empty bag, and
  // one read from the bag of the first. What a frame writes is as important as what it reads,
  // since values equal to their key default are left out.
  VyrFrame nuevo;
  nuevo.setObjectName(QStringLiteral("Frame3"));
  nuevo.InitProperties();
  nuevo.resize(100, 40);
  // The redraw is what records the height in VyrGuardaHeight, so it has to run after the resize
  // and before the write.
  nuevo.DrawControl(true);
  BolsaPropiedades bolsa;
  nuevo.WriteProperties(bolsa);
  QStringList claves = bolsa.Claves();
  // Sorted so that the comparison does not depend on the order in which the bag gives its keys.
  claves.sort();
  EXPECT_EQ(claves, (QStringList{"Caption", "Caption3DHighLight", "Caption3DShadow", "CustomFontShadowColor",
                                 "Frame3DHighLight", "Frame3DShadow", "VyrGuardaHeight"}))
      << "a new frame keeps its name, the RGB system colours and its height";
  EXPECT_EQ(bolsa.Leer(QStringLiteral("VyrGuardaHeight"), 0).toInt(), 600) << "40 pixels are 600 twips";

  // This frame never runs InitProperties, so it shows the defaults of the keys alone; the colours
  // a new frame gets would hide the difference.
  VyrFrame vacio;
  ASSERT_TRUE(vacio.ReadProperties(BolsaPropiedades{}));
  EXPECT_EQ(vacio.Propiedad(QStringLiteral("Caption3DHighLight")).toUInt(), 0x80000005u)
      << "a stored frame without the key reads the key default, not the new frame's colour";
  EXPECT_EQ(vacio.Propiedad(QStringLiteral("Frame3DStyle")).toInt(), 3);
  vacio.resize(80, 30);
  vacio.DrawControl(true);
  BolsaPropiedades otra;
  vacio.WriteProperties(otra);
  // A height of 30 pixels is 450 twips, which is no default and is therefore the one key written.
  EXPECT_EQ(otra.Claves(), QStringList{QStringLiteral("VyrGuardaHeight")});

  // Round trip and lower-case keys of the stored layouts.
  VyrFrame leido;
  ASSERT_TRUE(leido.ReadProperties(bolsa));
  BolsaPropiedades vuelta;
  leido.WriteProperties(vuelta);
  for (const QString& k : bolsa.Claves()) EXPECT_TRUE(BolsaPropiedades::Iguales(vuelta.Leer(k, {}), bolsa.Leer(k, {}))) << k.toStdString();
  VyrFrame minusculas;
  // The keys are given in lower case and still have to reach the properties of mixed case.
  minusculas.ReadProperties(BolsaPropiedades{{QStringLiteral("appearance"), 4}, {QStringLiteral("customcaptionheight"), 24},
                                              {QStringLiteral("pictureframes"), 4}, {QStringLiteral("vyrcanmove"), true}});
  EXPECT_EQ(minusculas.Appearance(), 4);
  EXPECT_EQ(minusculas.Propiedad(QStringLiteral("CustomCaptionHeight")).toInt(), 24);
  EXPECT_TRUE(minusculas.Propiedad(QStringLiteral("VyrCanMove")).toBool());
}

// A damaged stored layout must still load. Each row gives one bag and the value one property must
// have afterwards: unreadable numbers, colours and Booleans fall to zero, black and False, and
// counts and widths are then raised to their least value.
TEST(VyrFrame, BolsaConValoresMalos) {
  struct Caso {
    const char* nombre;
    BolsaPropiedades bolsa;
    const char* propiedad;
    QVariant esperado;
  };
  const Caso casos[] = {
      {"an unreadable key does not stop the others",
       {{QStringLiteral("appearance"), QStringLiteral("tres")}, {QStringLiteral("caption"), QStringLiteral("Datos")}},
       "Caption", QStringLiteral("Datos")},
      {"an unreadable number is zero, not its key default", {{QStringLiteral("frame3dstyle"), QStringLiteral("tres")}},
       "Frame3DStyle", 0},
      {"an unreadable colour is black", {{QStringLiteral("forecolor"), QStringLiteral("rojo")}}, "ForeColor", 0u},
      {"an unreadable Boolean is False, also where the default is True",
       {{QStringLiteral("customfontshadow"), QStringLiteral("quizas")}}, "CustomFontShadow", false},
      {"an unreadable frame count counts as 1", {{QStringLiteral("pictureframes"), QStringLiteral("x")}}, "PictureFrames", 1},
      {"a stored frame count of 0 counts as 1", {{QStringLiteral("pictureframes"), 0}}, "PictureFrames", 1},
      {"a stored negative 3-D width counts as 1", {{QStringLiteral("frame3dwidth"), -5}}, "Frame3DWidth", 1},
      {"a picture key that is no picture reads as none", {{QStringLiteral("picture"), QStringLiteral("basura")}}, "Picture",
       QVariant()},
  };
  for (const Caso& c : casos) {
    VyrFrame f;
    f.ReadProperties(c.bolsa);
    EXPECT_TRUE(BolsaPropiedades::Iguales(f.Propiedad(QString::fromLatin1(c.propiedad)), c.esperado)) << c.nombre;
    f.resize(60, 40);
    // The picture gives the redraw a width to divide by the frame count, which is where a stored
    // count of 0 would do harm.
    f.SetPicture(QPixmap(8, 8));
    f.DrawControl(true);  // paints without dividing by zero
  }
}

// Shows the two ways a setter treats a bad value. Those in the table store the nearest allowed
// value and still report success; Appearance and PictureAnimDelay refuse, keep the old value and
// raise a notice.
TEST(VyrFrame, ReglasDeLosSetters) {
  struct Caso {
    const char* propiedad;
    QVariant dado;
    QVariant guardado;
  };
  // Two colours, Frame3DShadow and CustomFontShadowColor, are stored already translated:
  // 0x80000010 becomes the actual button shadow. Frame3DHighLight keeps the system colour code as
  // given.
  const Caso casos[] = {
      {"PictureFrames", 0, 1},       {"PictureFrames", -3, 1},     {"VyrBorderWidth", -2, 0},
      {"Caption3DOffset", 0, 1},     {"CustomDistBorder", -1, 0},  {"FlatBorderWidth", -9, 0},
      {"Frame3DShadow", 0x80000010u, ColorSistema(ColorSombraBoton)},
      {"Frame3DHighLight", 0x80000010u, 0x80000010u},
      {"CustomFontShadowColor", 0x80000010u, ColorSistema(ColorSombraBoton)},
  };
  VyrFrame f;
  f.resize(50, 30);
  for (const Caso& c : casos) {
    ASSERT_TRUE(f.FijarPropiedad(QString::fromLatin1(c.propiedad), c.dado));
    EXPECT_TRUE(BolsaPropiedades::Iguales(f.Propiedad(QString::fromLatin1(c.propiedad)), c.guardado)) << c.propiedad;
  }
  ConAvisos avisos;
  EXPECT_FALSE(f.FijarPropiedad(QStringLiteral("Appearance"), 70000)) << "does not fit in 16 bits";
  EXPECT_EQ(f.Appearance(), 0);
  ASSERT_EQ(avisos.avisos.size(), 1);
  // Takes the notice out of the list, so that the later comparison sees only the two from
  // PictureAnimDelay. The texts must match to the letter, double blanks and trailing blanks
  // included.
  EXPECT_EQ(avisos.avisos.takeFirst(), QStringLiteral("Orla Frame Error|The property  value is not valid    "));
  EXPECT_TRUE(f.SetPictureAnimDelay(32000));
  EXPECT_FALSE(f.SetPictureAnimDelay(32001));
  EXPECT_FALSE(f.SetPictureAnimDelay(0));
  EXPECT_EQ(f.Propiedad(QStringLiteral("PictureAnimDelay")).toInt(), 32000);
  // The refusal above 32000 and the one at 0 differ in the title: "frame" in the first, "Frame" in
  // the second.
  EXPECT_EQ(avisos.avisos, (QStringList{QStringLiteral("Orla frame Error|The property  value is not valid    "),
                                        QStringLiteral("Orla Frame Error|The property  value is not valid    ")}));

  // The default member sets both texts; Caption alone leaves CaptionText.
  f.SetCaptionText(QStringLiteral("Uno"));
  f.SetCaption(QStringLiteral("Dos"));
  EXPECT_EQ(f.CaptionText(), QStringLiteral("Uno"));
  EXPECT_EQ(f.Caption(), QStringLiteral("Dos"));

  // OptionPic, ClipControls and MousePointer do not redraw: the surface is not painted again.
  for (const auto& [p, v] : std::vector<std::pair<const char*, QVariant>>{
           {"OptionPic", true}, {"ClipControls", false}, {"MousePointer", 2}, {"Caption", QStringLiteral("Otra")}}) {
    // Brings the surface up to date first, so that a later change can only come from the property
    // set below.
    f.DrawControl(true);
    // The copy shares its pixels with the surface and keeps that memory in use, so the address
    // cannot be given out again while the two are compared.
    const QImage antes = f.Superficie();
    QSignalSpy cambios(&f, &ControlVyr::PropertyChanged);
    f.FijarPropiedad(QString::fromLatin1(p), v);
    EXPECT_EQ(cambios.size(), 1) << p;
    // Compares addresses, not pixels. A repaint writes to other memory even when the result looks
    // the same, so this finds a redraw that leaves no visible change.
    const bool repintada = antes.constBits() != f.Superficie().constBits();
    EXPECT_EQ(repintada, QByteArray(p) == "Caption") << p;
  }
}

// ---- looks: expected pixels from the geometry of each look ----

struct MarcoPrueba {
  // A frame without a parent, ready to be measured. The constructor runs InitProperties first,
  // because it would overwrite a look or caption set earlier. Fijar drops the setter's result;
  // tests about refused values call FijarPropiedad themselves. The call operator reads one pixel.
  VyrFrame f;
  explicit MarcoPrueba(int apariencia, int w = 120, int h = 80, const QString& caption = QString()) {
    f.InitProperties();
    f.resize(w, h);
    f.FijarPropiedad(QStringLiteral("Appearance"), apariencia);
    f.SetCaption(caption);
  }
  void Fijar(const char* p, const QVariant& v) { f.FijarPropiedad(QString::fromLatin1(p), v); }
  QColor operator()(int x, int y) const { return Pixel(f, x, y); }
};

// Checks single pixels where the border must or must not be in the Windows and flat looks, then
// the gap behind the caption and the colours of its text. The body is not filled, so a point off
// the border shows the button face.
TEST(VyrFrame, AspectoWindowsYPlano) {
  const uint32_t cara = ColorSistema(ColorCaraBoton);
  const QColor oscura = Rgb(ShadeColor(cara, -30, true));
  const QColor plana = Rgb(0x008C6C4Du);
  struct Caso {
    const char* nombre;
    int apariencia;
    int posicion;
    // The row cannot give a fixed point, because the border runs through the middle of the
    // caption, whose height depends on the font. It gives a function of half that height instead.
    QPoint (*punto)(int medio);  // from half the caption height
    bool borde;
  };
  const Caso casos[] = {
      {"top border through the caption line", 0, 0, [](int m) { return QPoint(60, m); }, true},
      {"above the top border: back colour", 0, 0, [](int m) { return QPoint(60, m - 1); }, false},
      {"left edge", 0, 0, [](int) { return QPoint(0, 50); }, true},
      {"right edge", 0, 0, [](int) { return QPoint(119, 50); }, true},
      {"bottom edge", 0, 0, [](int) { return QPoint(60, 79); }, true},
      {"inside: not filled", 0, 0, [](int) { return QPoint(60, 40); }, false},
      {"caption at the bottom: the bottom line moves up", 0, 1, [](int m) { return QPoint(60, N(80 - m) - 1); }, true},
      {"caption at the bottom: top edge", 0, 1, [](int) { return QPoint(60, 0); }, true},
      {"caption on the left: the left line moves in", 0, 2, [](int m) { return QPoint(m, 40); }, true},
      {"caption on the right", 0, 4, [](int m) { return QPoint(N(120 - m) - 1, 40); }, true},
      {"flat: top border", 2, 0, [](int m) { return QPoint(60, m); }, true},
      {"flat: inside", 2, 0, [](int m) { return QPoint(60, m + 1); }, false},
  };
  for (const Caso& c : casos) {
    MarcoPrueba m(c.apariencia);
    m.Fijar("CaptionPosition", c.posicion);
    const double medio = N(AltoLinea(m.f)) / 2.0;
    const QPoint pt = c.punto(static_cast<int>(medio));
    const QPoint exacto = c.posicion == 0 || c.posicion == 2 ? QPoint(pt.x() == 60 ? 60 : N(medio), pt.y() == 40 ? 40 : pt.y())
                                                             : pt;
    Q_UNUSED(exacto);
    const QColor esperado = c.borde ? (c.apariencia == 0 ? oscura : plana) : Rgb(cara);
    EXPECT_EQ(m(pt.x(), pt.y()), esperado) << c.nombre;
  }
  // A caption cuts its gap into the border: back colour behind the text, border before it.
  MarcoPrueba m(VyrFrame::WindowsAppearance, 120, 80, QStringLiteral("Datos"));
  const int medio = N(N(AltoLinea(m.f)) / 2.0);
  // Column 3 lies before the text, which starts at 8, so the border must still be there.
  EXPECT_EQ(m(3, medio), oscura);
  EXPECT_EQ(m.f.CaptionRect().left(), 8) << "the text begins 8 pixels in";
  bool hueco = true;
  const double tw = QFontMetricsF(m.f.font()).horizontalAdvance(QStringLiteral("Datos"));
  // One flag gathers the whole width, so a failure is reported once and not for every column.
  for (int x = 8; x < N(8 + tw); ++x) hueco = hueco && m(x, medio) != oscura;
  EXPECT_TRUE(hueco) << "no border pixel behind the caption";
  // Enabled: the text in WinForeColor; disabled: the greyed shadow.
  auto tieneColor = [&](const QColor& c) {
    // Searches the whole caption box for one pixel of exactly this colour. Smoothed letters blend
    // at their edges and their shapes depend on the font, so no single place can be relied on.
    for (int x = 8; x < N(8 + tw); ++x)
      for (int y = 0; y < N(AltoLinea(m.f)); ++y)
        if (m(x, y) == c) return true;
    return false;
  };
  // Colours are written blue, green, red from the high byte down, so 0x00D54600 is red 0, green 70
  // and blue 213.
  EXPECT_TRUE(tieneColor(Rgb(0x00D54600u)));
  m.Fijar("Enabled", false);
  EXPECT_FALSE(tieneColor(Rgb(0x00D54600u)));
  EXPECT_TRUE(tieneColor(Rgb(ShadeColor(ColorSistema(ColorSombraBoton), 15, true))))
      << "disabled text in the lightened button shadow";
  // Frame3DStyle 0 leaves the body unpainted in every look.
  for (int apariencia = 0; apariencia <= 4; ++apariencia) {
    MarcoPrueba n(apariencia);
    n.Fijar("Frame3DStyle", 0);
    n.Fijar("VyrBackColor", 0x80000005u);
    bool limpio = true;
    // Samples a grid of 18 x 16 points instead of every pixel; the steps of 7 and 5 land on the
    // left, right and top edges as well as inside.
    for (int x = 0; x < 120; x += 7)
      for (int y = 0; y < 80; y += 5) limpio = limpio && n(x, y) == Rgb(cara);
    EXPECT_TRUE(limpio) << "appearance " << apariencia;
  }
}

// The Windows look's border: its colour by WinBorderOption, its width, drawn inside the frame.
TEST(VyrFrame, BordeWindowsPorOpcionYAncho) {
  // Row 60 lies well below the caption, so column 0 onward shows the plain left border, which
  // makes the width easy to count from the edge inward.
  const uint32_t cara = ColorSistema(ColorCaraBoton);
  struct Caso {
    const char* nombre;
    int opcion, ancho;
    QColor borde;
  };
  const Caso casos[] = {
      {"option 0: the button face darkened by 30", 0, 1, Rgb(ShadeColor(cara, -30, true))},
      {"option 1: WinBorderColor", 1, 1, QColor(255, 0, 0)},
      {"option 2: the back colour darkened by 40", 2, 1, Rgb(ShadeColor(RGBVyr(200, 200, 120), -40, true))},
      {"three pixels wide", 1, 3, QColor(255, 0, 0)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MarcoPrueba m(VyrFrame::WindowsAppearance, 120, 80, QStringLiteral("Zapata"));
    m.Fijar("WinBorderColor", 0x000000FFu);
    // Option 2 works from the back colour. A colour unlike the button face keeps its result apart
    // from that of option 0.
    if (c.opcion == 2) m.Fijar("BackColor", RGBVyr(200, 200, 120));
    m.Fijar("WinBorderOption", c.opcion);
    m.Fijar("WinBorderWidth", c.ancho);
    // Checks both sides of the border's inner edge: for a width of 3, column 2 is still border and
    // column 3 is already inside.
    EXPECT_EQ(m(c.ancho - 1, 60), c.borde);
    EXPECT_EQ(m(c.ancho, 60), Rgb(c.opcion == 2 ? RGBVyr(200, 200, 120) : cara)) << "inside the border";
  }
  // WinRadio rounds the corners: a corner pixel stays back colour, the straight edges keep the border.
  struct Radio {
    // Each point is a corner or a place on a straight edge. With WinRadio 20 the left edge is
    // already straight 15 rows below the top line, while both corner pixels checked are cut away.
    int radio;
    QPoint punto;  // y measured from the top border line
    bool borde;
  };
  const Radio radios[] = {
      {0, {0, 0}, true}, {20, {0, 0}, false}, {20, {60, 0}, true}, {20, {0, 15}, true}, {20, {119, 79}, false},
  };
  for (const Radio& c : radios) {
    MarcoPrueba m(VyrFrame::WindowsAppearance);
    m.Fijar("WinBorderColor", 0x000000FFu);
    m.Fijar("WinBorderOption", 1);
    m.Fijar("WinRadio", c.radio);
    // The value 79 means the frame's last row and is used as it is; other values are offsets from
    // the top border, which stands at half the caption height.
    const int y = c.punto.y() == 79 ? 79 : N(N(AltoLinea(m.f)) / 2.0) + c.punto.y();
    EXPECT_EQ(m(c.punto.x(), y), c.borde ? QColor(255, 0, 0) : Rgb(cara))
        << "radius " << c.radio << " at " << c.punto.x() << "," << y;
  }
  // A picture taller than the text sets the caption height; an odd one's half goes to the even row.
  struct Impar {
    int apariencia, alto, fila;
  };
  // Half of 25 is 12.5 and goes to row 12; half of 27 is 13.5 and goes to row 14. Plain truncation
  // would give 13 for the second, and rounding halves up would give 13 for the first.
  const Impar impares[] = {{0, 25, 12}, {0, 27, 14}, {2, 25, 12}, {2, 27, 14}};
  for (const Impar& c : impares) {
    MarcoPrueba m(c.apariencia);
    // The picture sets the height only if it is taller than the text, so a larger font would make
    // the expected rows meaningless.
    ASSERT_LT(AltoLinea(m.f), c.alto);
    QPixmap imagen(8, c.alto);
    imagen.fill(Qt::black);
    m.f.SetPicture(imagen);
    const QColor borde = c.apariencia == 0 ? Rgb(ShadeColor(cara, -30, true)) : Rgb(0x008C6C4Du);
    // Column 100 is clear of the 8-pixel picture on the left, and the caption is empty, so only
    // the border can be found there.
    EXPECT_EQ(m(100, c.fila), borde) << "look " << c.apariencia << ", picture " << c.alto;
    EXPECT_EQ(m(100, c.fila - 1), Rgb(cara)) << "look " << c.apariencia << ", picture " << c.alto;
  }
}

// Checks which side of the 3-D border is shadow and which is highlight, row by row, for the four
// styles: 1 lowered, 2 raised, 3 groove and 4 ridge. The rest of the test repeats it for wider
// borders, for the other caption positions and for an odd caption height.
TEST(VyrFrame, Bordes3D) {
  // A highlight apart from the button face, so that it never passes for the back colour.
  const QColor sombra = Rgb(0x00404040u), luz = Rgb(0x0080FFFFu), cara = Rgb(ColorSistema(ColorCaraBoton));
  struct Caso {
    const char* nombre;
    int estilo;
    int dx, dy;  // y measured from rnd(h) when dy >= 0 and from the bottom when negative
    bool desdeAbajo;
    QColor esperado;
  };
  MarcoPrueba base(VyrFrame::Windows3DAppearance);
  // Half the caption height, taken once from a frame of the same font. For a height of 16 it is 8;
  // a groove or ridge then begins two rows higher, at 6, with its second line at 7.
  const double h = N(AltoLinea(base.f)) / 2.0;
  const Caso casos[] = {
      {"lowered: top row is shadow", 1, 60, N(h), false, sombra},
      {"lowered: left column is shadow", 1, 0, 50, false, sombra},
      {"lowered: bottom row is highlight", 1, 60, 79, false, luz},
      {"lowered: right column is highlight", 1, 119, 50, false, luz},
      {"raised: top row is highlight", 2, 60, N(h), false, luz},
      {"raised: bottom row is shadow", 2, 60, 79, false, sombra},
      {"groove: outer top row shadow", 3, 60, N(h - 2), false, sombra},
      {"groove: inner top row highlight", 3, 60, N(h - 1), false, luz},
      {"groove: bottom row highlight", 3, 60, 79, false, luz},
      {"groove: row above the bottom shadow", 3, 60, 78, false, sombra},
      {"ridge: outer top row highlight", 4, 60, N(h - 2), false, luz},
      {"ridge: second row shadow", 4, 60, N(h - 1), false, sombra},
      {"ridge: row above the bottom highlight", 4, 60, 78, false, luz},
      {"ridge: bottom row shadow", 4, 60, 79, false, sombra},
      {"inside is the back colour", 1, 60, 40, false, cara},
  };
  for (const Caso& c : casos) {
    MarcoPrueba m(VyrFrame::Windows3DAppearance);
    m.Fijar("Frame3DShadow", 0x00404040u);
    m.Fijar("Frame3DHighLight", 0x0080FFFFu);
    m.Fijar("Frame3DStyle", c.estilo);
    EXPECT_EQ(m(c.dx, c.dy), c.esperado) << c.nombre;
  }
  // A width of 3 makes both sides three pixels thick.
  MarcoPrueba m(VyrFrame::Windows3DAppearance);
  m.Fijar("Frame3DShadow", 0x00404040u);
  m.Fijar("Frame3DHighLight", 0x0080FFFFu);
  m.Fijar("Frame3DStyle", 1);
  m.Fijar("Frame3DWidth", 3);
  // Counts three rows inward from the top and three up from the bottom: 79, 78 and 77 are
  // highlight, so row 76 below must already be the back colour.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(m(60, N(h) + k), sombra) << k;
    EXPECT_EQ(m(60, 79 - k), luz) << k;
  }
  EXPECT_EQ(m(60, 76), cara);

  // The caption at the bottom, on the left (2) and on the right (4): 120 x 80, h half the caption.
  struct Lado {
    // Gives the expected place as a function of h, since the side that holds the caption moves
    // inward by that much, while the other sides stay at the frame's edge.
    const char* nombre;
    int estilo, posicion, ancho;
    QPoint (*punto)(double h);
    char color;  // S shadow, L highlight, C back colour
  };
  // Lowered and raised borders end one pixel apart. With h = 8 and the caption at the bottom, the
  // lowered one has its highlight at row 72 and ends before 73, while the raised one has its
  // shadow at row 71 and ends before 72. Groove and ridge reach further still: the groove's last
  // line is at row 74. These offsets are part of the look and must not be evened out.
  const Lado lados[] = {
      {"lowered bottom: top row", 1, 1, 1, [](double) { return QPoint(60, 0); }, 'S'},
      {"lowered bottom: right column", 1, 1, 1, [](double) { return QPoint(119, 30); }, 'L'},
      {"lowered bottom: bottom line", 1, 1, 1, [](double hm) { return QPoint(60, N(80 - hm)); }, 'L'},
      {"lowered bottom: ends at H-h+1", 1, 1, 1, [](double hm) { return QPoint(60, N(80 - hm + 1)); }, 'C'},
      {"raised bottom: left column", 2, 1, 1, [](double) { return QPoint(0, 30); }, 'L'},
      {"raised bottom: last row", 2, 1, 1, [](double hm) { return QPoint(60, N(80 - hm) - 1); }, 'S'},
      {"raised bottom: ends at H-h", 2, 1, 1, [](double hm) { return QPoint(60, N(80 - hm)); }, 'C'},
      {"lowered left: left column", 1, 2, 1, [](double hm) { return QPoint(N(hm), 40); }, 'S'},
      {"lowered left: before it", 1, 2, 1, [](double hm) { return QPoint(N(hm) - 1, 40); }, 'C'},
      {"lowered left: bottom row", 1, 2, 1, [](double) { return QPoint(60, 79); }, 'L'},
      {"raised left: left column", 2, 2, 1, [](double hm) { return QPoint(N(hm), 40); }, 'L'},
      {"raised left: right column", 2, 2, 1, [](double) { return QPoint(119, 40); }, 'S'},
      {"lowered right: the right line", 1, 4, 1, [](double hm) { return QPoint(N(120 - hm - 1), 40); }, 'L'},
      {"lowered right: past it", 1, 4, 1, [](double hm) { return QPoint(N(120 - hm) + 1, 40); }, 'C'},
      {"lowered right: left column", 1, 4, 1, [](double) { return QPoint(0, 40); }, 'S'},
      {"raised right: last column", 2, 4, 1, [](double hm) { return QPoint(N(120 - hm) - 1, 40); }, 'S'},
      {"raised right: top row", 2, 4, 1, [](double) { return QPoint(60, 0); }, 'L'},
      {"groove bottom: inner top line", 3, 1, 1, [](double) { return QPoint(60, 1); }, 'L'},
      {"groove bottom: outline's last row", 3, 1, 1, [](double hm) { return QPoint(60, N(80 - hm + 2) - 1); }, 'S'},
      {"groove bottom: line below it", 3, 1, 1, [](double hm) { return QPoint(60, N(80 - hm + 2)); }, 'L'},
      {"groove left: inner left line", 3, 2, 1, [](double hm) { return QPoint(N(hm - 1), 40); }, 'L'},
      {"groove left: outline's right column", 3, 2, 1, [](double) { return QPoint(118, 40); }, 'S'},
      {"groove left: right line", 3, 2, 1, [](double) { return QPoint(119, 40); }, 'L'},
      {"groove right: inner left line", 3, 4, 1, [](double) { return QPoint(1, 40); }, 'L'},
      {"groove right: right line", 3, 4, 1, [](double hm) { return QPoint(N(120 - hm + 1), 40); }, 'L'},
      {"groove right: past it", 3, 4, 1, [](double hm) { return QPoint(N(120 - hm + 1) + 1, 40); }, 'C'},
      {"groove right, 3 wide: bottom outline at H-1", 3, 4, 3, [](double) { return QPoint(60, 76); }, 'S'},
      {"groove right, 3 wide: nothing above it", 3, 4, 3, [](double) { return QPoint(60, 75); }, 'C'},
      {"groove right, 3 wide: inner rectangle one in", 3, 4, 3, [](double hm) { return QPoint(N(120 - hm + 1) - 3, 40); }, 'S'},
      {"groove right, 3 wide: left of it", 3, 4, 3, [](double hm) { return QPoint(N(120 - hm + 1) - 4, 40); }, 'C'},
      {"ridge bottom: outer top row", 4, 1, 1, [](double) { return QPoint(60, 0); }, 'L'},
      {"ridge bottom: inner top row", 4, 1, 1, [](double) { return QPoint(60, 1); }, 'S'},
      {"ridge bottom: line above the last row", 4, 1, 1, [](double hm) { return QPoint(60, N(80 - hm)); }, 'L'},
      {"ridge bottom: last row", 4, 1, 1, [](double hm) { return QPoint(60, N(80 - hm + 2) - 1); }, 'S'},
      {"ridge left: highlight column", 4, 2, 1, [](double hm) { return QPoint(N(hm), 40); }, 'L'},
      {"ridge left: column before the right edge", 4, 2, 1, [](double) { return QPoint(118, 40); }, 'L'},
      {"ridge left: right column", 4, 2, 1, [](double) { return QPoint(119, 40); }, 'S'},
      {"ridge right: top-left corner", 4, 4, 1, [](double) { return QPoint(0, 0); }, 'L'},
      {"ridge right: top line's last pixel", 4, 4, 1, [](double hm) { return QPoint(N(120 - hm + 1) - 1, 0); }, 'L'},
      {"ridge right: inner left column", 4, 4, 1, [](double) { return QPoint(1, 40); }, 'S'},
      {"ridge right: inner right line", 4, 4, 1, [](double hm) { return QPoint(N(120 - hm), 40); }, 'L'},
      {"ridge right: last column", 4, 4, 1, [](double hm) { return QPoint(N(120 - hm + 2) - 1, 40); }, 'S'},
  };
  for (const Lado& c : lados) {
    MarcoPrueba n(VyrFrame::Windows3DAppearance);
    n.Fijar("Frame3DShadow", 0x00404040u);
    n.Fijar("Frame3DHighLight", 0x0080FFFFu);
    n.Fijar("Frame3DStyle", c.estilo);
    n.Fijar("Frame3DWidth", c.ancho);
    n.Fijar("CaptionPosition", c.posicion);
    // The half taken from the first frame serves for all rows, because the font is the same and an
    // empty caption still counts as one line of text.
    const QPoint pt = c.punto(h);
    const QColor esperado = c.color == 'S' ? sombra : c.color == 'L' ? luz : cara;
    EXPECT_EQ(n(pt.x(), pt.y()), esperado) << c.nombre << " at " << pt.x() << "," << pt.y() << " (h " << h << ")";
  }
  // An odd caption height (a picture 25 high, h = 12.5): the halves go to the even neighbour, so the
  // bottom lines of a lowered left layout 4 wide start at x = 12, 14, 14, 16.
  MarcoPrueba impar(VyrFrame::Windows3DAppearance);
  // Without this the text and not the picture would set the height, and h would not be 12.5.
  ASSERT_LT(AltoLinea(impar.f), 25);
  QPixmap imagen(8, 25);
  imagen.fill(QColor(0, 200, 200));
  impar.f.SetPicture(imagen);
  impar.Fijar("Frame3DShadow", 0x00404040u);
  impar.Fijar("Frame3DHighLight", 0x0080FFFFu);
  impar.Fijar("Frame3DStyle", 1);
  impar.Fijar("Frame3DWidth", 4);
  impar.Fijar("CaptionPosition", 2);
  // The exact starts are 12.5, 13.5, 14.5 and 15.5. Rounded to even they give 12, 14, 14 and 16,
  // so two lines begin in the same column; a start computed once and then increased by 1 would
  // miss this.
  const int inicio[] = {12, 14, 14, 16};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(impar(inicio[i - 1], 80 - i), luz) << "line " << i;
    // Before the first line there is only the back colour. Further up, the column before the start
    // already belongs to the left side, which is shadow.
    EXPECT_EQ(impar(inicio[i - 1] - 1, 80 - i), i == 1 ? cara : sombra) << "before line " << i;
  }
}

// Follows the custom look from its band to its body: the band's height and shading, a gradient,
// the band at the bottom, a tiled texture with and without the mask, and last a table of special
// cases with the plain band, a border of width 0 and an empty caption.
TEST(VyrFrame, AspectoCustom) {
  MarcoPrueba m(VyrFrame::CustomAppearance, 120, 80, QStringLiteral("Datos"));
  const double th = AltoLinea(m.f);
  int B = std::max(16, N(th));
  // The band is at least 16 high and grows to the text plus 6. A line of 14 gives 20, since 14 + 6
  // passes 16; a line of 9 stays at 16.
  if (th + 6 > B) B = N(th + 6);
  const QColor borde = Rgb(0x00A88562u);
  EXPECT_EQ(m(60, 0), borde) << "the band's box [0, 0, W, B]";
  EXPECT_EQ(m(60, B - 1), borde);
  EXPECT_EQ(m(0, 5), borde);
  EXPECT_EQ(m(60, 1), Rgb(0x00F7E5DCu)) << "the band's shading starts at the base colour";
  // The shading has one line for each row between the band's two border lines. For B = 20 that is
  // 18 lines, and the last one is darkened by 25 / 18 x 17 = 23.6, rounded to 24.
  const int n = B - 2;
  EXPECT_EQ(m(60, 1 + n - 1), Rgb(ShadeColor(0x00F7E5DCu, N(-(25.0 / n) * (n - 1)), true)));
  EXPECT_EQ(m(0, 60), borde) << "the body border";
  EXPECT_EQ(m(60, 79), borde);
  EXPECT_EQ(m(60, 50), Rgb(ColorSistema(ColorCaraBoton))) << "no texture: the body keeps the back colour";
  // QRect::bottom is the last row inside the rectangle, hence the + 1 to compare it with a height.
  EXPECT_EQ(m.f.CaptionRect().bottom() + 1, B);
  // A vertical two-colour band from red to blue.
  m.Fijar("CustomCaptionOption", 2);
  m.Fijar("CustomCaptionGradientStart", RGBVyr(255, 0, 0));
  m.Fijar("CustomCaptionGradientEnds", RGBVyr(0, 0, 255));
  // The gradient spans the text line plus 5 (the band's box is taller by its margin).
  const QColor arriba = m(3, 1), abajo = m(3, 12);
  EXPECT_GT(arriba.red(), abajo.red());
  EXPECT_LT(arriba.blue(), abajo.blue());
  // The caption at the bottom moves the band there.
  m.Fijar("CustomCaptionOption", 3);
  m.Fijar("CustomPosition", 1);
  EXPECT_EQ(m(60, 79), borde);
  // With the band at the bottom the caption rectangle starts 6 pixels above the band itself: for B
  // = 20 that is row 54, not 60.
  EXPECT_EQ(m.f.CaptionRect().top(), N(80 - B - 6.0));

  // A tiled body texture, its mask colour left out when CustomTextureUseMask is set.
  MarcoPrueba t(VyrFrame::CustomAppearance, 120, 80, QStringLiteral("Datos"));
  QImage textura(10, 10, QImage::Format_RGB32);
  textura.fill(QColor(0, 128, 0));
  // One odd pixel in the tile marks a single place in each repetition, so the test can tell where
  // the tiles begin and what the mask removes.
  textura.setPixelColor(5, 5, QColor(255, 0, 255));
  t.Fijar("CustomTextureFrame", QPixmap::fromImage(textura));
  // Tiles start at the surface's left edge; below the first row, half the band down, the rows
  // start at half the content's height (at least the caption height 16) plus a tile.
  int y = N(std::max(N(th), 16) / 2.0 + 10) + 5;
  while (y <= B + 1) y += 10;
  // The search for y moves down by whole tiles until it is past the band, so y is always the
  // marked pixel's row. With a text line of 14 it starts at 8 + 10 + 5 = 23, which is already
  // below a band of 20. Column 31 is the second column of the fourth tile.
  EXPECT_EQ(t(31, y + 1), QColor(0, 128, 0)) << "tiles cover the body";
  EXPECT_EQ(t(5, y), QColor(255, 0, 255));
  // No PictureMask is set here; the magenta of the marked pixel is the mask colour a new frame
  // starts with.
  t.Fijar("CustomTextureUseMask", true);
  EXPECT_EQ(t(5, y), Rgb(ColorSistema(ColorCaraBoton))) << "the mask colour lets the back colour through";

  // The plain band, a border width of 0 and an empty caption at the bottom, over a body shaded
  // from RGB(200, 200, 200) down 80 lines from half the band (B the band height, 120 x 80).
  const uint32_t base = RGBVyr(200, 200, 200), fondo = RGBVyr(200, 200, 120);
  auto linea = [&](int k) { return Rgb(ShadeColor(base, N(-(25.0 / 80) * k), true)); };
  struct Caso {
    const char* nombre;
    int posicion, cbw, banda;
    const char* titulo;
    QPoint (*punto)(int B);
    std::function<QColor(int B)> esperado;
  };
  // The shading line on a row depends on the border: with width 1 row b + 6 shows line b + 5,
  // while with width 0 row b + 2 shows line b + 2. For a band of 20 the plain box fills down to
  // row 24, has its lower border at row 25 and leaves the body visible from row 26.
  const Caso casos[] = {
      {"plain band: a box filled with the back colour over the body", 0, 1, 0, "Datos",
       [](int b) { return QPoint(60, b + 2); }, [&](int) { return Rgb(fondo); }},
      {"plain band: the box is B + 6 high", 0, 1, 0, "Datos", [](int b) { return QPoint(60, b + 5); },
       [&](int) { return borde; }},
      {"plain band: the body below it", 0, 1, 0, "Datos", [](int b) { return QPoint(60, b + 6); },
       [&](int b) { return linea(b + 5); }},
      {"plain band: set in by CustomDistBorder", 0, 1, 0, "Datos", [](int) { return QPoint(10, 5); },
       [&](int) { return borde; }},
      {"plain band: the body beside it", 0, 1, 0, "Datos", [](int b) { return QPoint(5, b + 2); },
       [&](int b) { return linea(b + 1); }},
      {"width 0: no plain band", 0, 0, 0, "Datos", [](int b) { return QPoint(60, b + 2); },
       [&](int b) { return linea(b + 2); }},
      {"width 0: no body border", 0, 0, 0, "Datos", [](int) { return QPoint(0, 60); }, [&](int) { return linea(60); }},
      {"width 0: the band's shading still paints", 0, 0, 3, "Datos", [](int) { return QPoint(60, 0); },
       [&](int) { return Rgb(0x00F7E5DCu); }},
      {"bottom, empty caption: the body border runs to H", 1, 1, 3, "", [](int) { return QPoint(60, 79); },
       [&](int) { return borde; }},
      {"bottom, empty caption: no band", 1, 1, 3, "", [](int) { return QPoint(60, 77); }, [&](int) { return Rgb(fondo); }},
      {"bottom, empty caption: the left border", 1, 1, 3, "", [](int) { return QPoint(0, 77); },
       [&](int) { return borde; }},
  };
  for (const Caso& c : casos) {
    MarcoPrueba marco(VyrFrame::CustomAppearance, 120, 80, QString::fromLatin1(c.titulo));
    marco.Fijar("BackColor", fondo);
    // Sets the band in by 10 pixels at the sides: column 10 is its left border and column 5 shows
    // the body beside it.
    marco.Fijar("CustomDistBorder", 10);
    marco.Fijar("CustomPosition", c.posicion);
    marco.Fijar("CustomBorderWidth", c.cbw);
    marco.Fijar("CustomCaptionOption", c.banda);
    // Only the cases with the band on top shade the body. Those at the bottom expect the plain
    // back colour inside the border, which a shaded body would cover.
    if (c.posicion == 0) {
      marco.Fijar("CustomFrameOption", 3);
      marco.Fijar("CustomUserColorFrame", base);
    }
    const QPoint pt = c.punto(B);
    EXPECT_EQ(marco(pt.x(), pt.y()), c.esperado(B)) << c.nombre << " at " << pt.x() << "," << pt.y() << " (B " << B << ")";
  }
}

// Custom body fills whose geometry halves an odd height: the half is rounded, halves to the even
// neighbour. Without a border and with the band set in from the sides, column 5 shows the body fill.
TEST(VyrFrame, RellenosDelCuerpoConMitadRedondeada) {
  // Both blocks choose heights whose half ends in .5, where the wrong rounding moves the fill by
  // one row. An even height would pass with any rounding.
  const uint32_t cara = ColorSistema(ColorCaraBoton);
  {
    // Vertical body gradient at the top: it starts at half the content height (at least the
    // caption height), here an odd height of the form 4n + 3 whose half rounds up.
    MarcoPrueba m(VyrFrame::CustomAppearance, 120, 80, QStringLiteral("Datos"));
    const int texto = N(AltoLinea(m.f));
    // Looks for the first height from the text's own upward that leaves 3 when divided by 4. A
    // text of 14 gives 15, whose half 7.5 rounds to 8; a height such as 17 would not do, since 8.5
    // rounds down to 8.
    int a = texto;
    while (a % 4 != 3) ++a;
    m.Fijar("CustomCaptionHeight", a);
    m.Fijar("CustomBorderWidth", 0);
    m.Fijar("CustomDistBorder", 20);
    m.Fijar("CustomFrameOption", 2);
    m.Fijar("CustomFrameGradientStart", RGBVyr(255, 0, 0));
    m.Fijar("CustomFrameGradientEnds", RGBVyr(0, 0, 255));
    const int mitad = N(a / 2.0);
    ASSERT_EQ(mitad, a / 2 + 1);
    EXPECT_EQ(m(5, mitad - 1), Rgb(cara)) << "nothing above half of " << a;
    // The gradient starts at this row but its steps are counted from the top of the frame: the
    // first visible row is step mitad of 80, not step 0.
    EXPECT_EQ(m(5, mitad), Rgb(ColorPasoGradiente(RGBVyr(255, 0, 0), RGBVyr(0, 0, 255), 80, mitad)));
  }
  {
    // Body shading at the bottom: its line count is H - B/2 - 2 CBW - 1 with the half of an odd
    // band height; the last line stands just above the count's end.
    const int H = 100, B = 41, CBW = 1;
    MarcoPrueba m(VyrFrame::CustomAppearance, 120, H, QStringLiteral("Datos"));
    // The text plus 6 has to stay below the band height asked for, or the band would grow and
    // change the line count.
    ASSERT_LT(AltoLinea(m.f) + 6, B);
    m.Fijar("CustomCaptionHeight", B);
    m.Fijar("CustomDistBorder", 20);
    m.Fijar("CustomPosition", 1);
    m.Fijar("CustomFrameOption", 3);
    m.Fijar("CustomUserColorFrame", RGBVyr(200, 200, 200));
    // 100 - 20.5 - 2 - 1 is 76.5, which rounds to the even 76. The assertion below guards that
    // figure, since the rows checked depend on it.
    const int n = N(H - B / 2.0 - 2 * CBW - 1);
    ASSERT_EQ(n, 76);
    for (const int k : {0, 30, n}) {
      EXPECT_EQ(m(5, k + CBW), Rgb(ShadeColor(RGBVyr(200, 200, 200), N(-(25.0 / n) * k), true))) << "line " << k;
    }
    EXPECT_EQ(m(5, n + CBW + 1), Rgb(cara)) << "no line past the count";
  }
}

// The redraw cycle's own rules: the colour around the frame comes from its container, an unknown
// look draws only what the body painter draws for it, a blanks-only caption is not painted, and
// a height beyond 32767 twips is not saved.
TEST(VyrFrame, CicloDeRedibujo) {
  // Describes one kind of container, how to make it, and the colour the frame must take from it
  // for the places it does not cover itself.
  struct Contenedor {
    const char* nombre;
    std::function<QWidget*(QWidget*)> crear;
    QColor color;
  };
  const Contenedor contenedores[] = {
      {"a panel: its BackColor", [](QWidget* f) -> QWidget* {
         auto* p = new VyrPanel(f);
         p->FijarPropiedad(QStringLiteral("BackColor"), 0x000000FFu);
         return p;
       }, QColor(255, 0, 0)},
      {"another frame: its BackColor, a system colour translated", [](QWidget* f) -> QWidget* {
         auto* o = new VyrFrame(f);
         o->FijarPropiedad(QStringLiteral("BackColor"), 0x80000010u);
         return o;
       }, Rgb(ColorSistema(ColorSombraBoton))},
      {"a plain widget: its window colour", [](QWidget* f) -> QWidget* {
         auto* w = new QWidget(f);
         QPalette pal = w->palette();
         pal.setColor(QPalette::Window, QColor(0, 160, 0));
         w->setPalette(pal);
         return w;
       }, QColor(0, 160, 0)},
  };
  for (const Contenedor& c : contenedores) {
    SCOPED_TRACE(c.nombre);
    QWidget forma;
    QWidget* contenedor = c.crear(&forma);
    contenedor->setGeometry(0, 0, 200, 150);
    auto* f = new VyrFrame(contenedor);
    f->InitProperties();
    f->setGeometry(10, 10, 120, 80);
    f->FijarPropiedad(QStringLiteral("Appearance"), VyrFrame::VyrAppearance);
    f->FijarPropiedad(QStringLiteral("VyrShadow"), true);
    // The Vyr look's shadow does not begin right at the left corner. The pixels before it, in the
    // last row, show what lies behind the frame, so this one reveals which colour the frame took
    // for its container.
    EXPECT_EQ(Pixel(*f, 2, 79), c.color) << "the shadow's start stands on the container's colour";
  }
  QImage img(8, 8, QImage::Format_RGB32);
  img.fill(QColor(40, 40, 40));
  {
    SCOPED_TRACE("an unknown look draws nothing over the back colour");
    // Look 7 lies outside 0 to 4 but fits in 16 bits, so the setter keeps it and the painter has
    // to cope with it. The caption and the picture are set to show that they are left out as well.
    MarcoPrueba m(7, 120, 80, QStringLiteral("Zapata"));
    m.f.SetPicture(QPixmap::fromImage(img));
    const QImage s = m.f.Superficie();
    // ASSERT ends the test at the first wrong pixel; EXPECT could report thousands of them.
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x) ASSERT_EQ(s.pixelColor(x, y), Rgb(ColorSistema(ColorCaraBoton))) << x << "," << y;
  }
  {
    SCOPED_TRACE("a blanks-only caption is not painted; body and picture are");
    MarcoPrueba m(VyrFrame::FlatAppearance, 120, 80, QStringLiteral("   "));
    // Pure red occurs nowhere else in this frame, so one red pixel would prove that the blank
    // caption was drawn.
    m.Fijar("ForeColor", 0x000000FFu);
    m.f.SetPicture(QPixmap::fromImage(img));
    const QImage s = m.f.Superficie();
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x) ASSERT_NE(s.pixelColor(x, y), QColor(255, 0, 0)) << x << "," << y;
    EXPECT_EQ(m(m.f.PicturePos().x() + 3, m.f.PicturePos().y() + 3), QColor(40, 40, 40));
    EXPECT_EQ(m(60, 79), Rgb(0x008C6C4Du)) << "the flat border at the bottom";
  }
  {
    SCOPED_TRACE("32767 twips");
    MarcoPrueba m(VyrFrame::WindowsAppearance, 120, 40);
    ASSERT_EQ(m.f.Propiedad(QStringLiteral("VyrGuardaHeight")).toInt(), 600);
    // Just over the limit: at 15 twips to the pixel, 32767 twips are a little more than 2184
    // pixels, so one pixel beyond the converted height no longer fits in a signed 16-bit number.
    m.f.resize(120, PixelesDeTwips(32767) + 1);
    m.f.DrawControl(true);
    // The last height that could be saved stays, instead of a value cut off or wrapped round; 60
    // pixels below are saved again as 900.
    EXPECT_EQ(m.f.Propiedad(QStringLiteral("VyrGuardaHeight")).toInt(), 600) << "too tall to save";
    m.f.resize(120, 60);
    m.f.DrawControl(true);
    EXPECT_EQ(m.f.Propiedad(QStringLiteral("VyrGuardaHeight")).toInt(), 900);
  }
}

// Checks the Vyr look on one frame, switching one option on at a time and most of them off again,
// so the order of the blocks matters. Any option left on would change the pixels of the blocks
// that follow.
TEST(VyrFrame, AspectoVyr) {
  MarcoPrueba m(VyrFrame::VyrAppearance, 120, 80, QStringLiteral("Vyr"));
  const QColor borde = Rgb(0x008A4320u), fondo = Rgb(0x00F0CFBDu);
  // The foot of the bar: the text line plus 8. The checks at CB + 3 and CB are placed from here,
  // so they follow the font.
  const int CB = N(AltoLinea(m.f)) + 8;
  EXPECT_EQ(m(2, 2), borde) << "the tab is filled in the border colour";
  EXPECT_EQ(m(2, CB + 3), fondo);
  EXPECT_EQ(m(0, 60), borde) << "the border";
  EXPECT_EQ(m(60, 2), fondo) << "right of the tab's slope";
  // The close button points up while expanded: tip at (W - 16, 6), base at y = 14.
  EXPECT_EQ(m(104, 7), borde);
  EXPECT_EQ(m(104, 13), borde);
  EXPECT_EQ(m(97, 13), borde);
  EXPECT_EQ(m(97, 7), fondo);
  // The whole-width bar draws the button in the fore colour on the bar.
  m.Fijar("VyrBackStyle", 1);
  EXPECT_EQ(m(60, 2), borde);
  EXPECT_EQ(m(104, 10), Rgb(0x00FFFFFFu));
  // The round corners are cut with a widget mask, not painted, so the surface alone would not show
  // them.
  EXPECT_FALSE(m.f.mask().isEmpty()) << "round top corners";
  EXPECT_FALSE(m.f.mask().contains(QPoint(0, 0)));
  // The shadow narrows the body and draws darker strips along the bottom and right.
  m.Fijar("VyrBackStyle", 0);
  m.Fijar("VyrShadow", true);
  const uint32_t P = ColorSistema(ColorCaraBoton);  // no container: the button face
  // The shadow fades outward: the inner of the two rows is darkened by 40 and the outermost by 20.
  EXPECT_EQ(m(60, 78), Rgb(ShadeColor(P, -40, true)));
  EXPECT_EQ(m(60, 79), Rgb(ShadeColor(P, -20, true)));
  EXPECT_EQ(m(2, 79), Rgb(P)) << "the first five pixels take the container's colour";
  m.Fijar("VyrShadow", false);
  // The move handle: a line along the foot of the bar, across the whole width.
  EXPECT_EQ(m(60, CB), fondo);
  m.Fijar("VyrCanMove", true);
  EXPECT_EQ(m(60, CB), borde);
  m.Fijar("VyrCanMove", false);
  // A wider border is drawn inside the frame.
  m.Fijar("VyrBorderWidth", 3);
  EXPECT_EQ(m(2, 60), borde);
  EXPECT_EQ(m(3, 60), fondo);
  m.Fijar("VyrBorderWidth", 1);
  // Collapsed, the button points down: base at y = 8 from x = W - 24 to W - 8, tip at (W - 16, 16).
  m.Fijar("VyrValue", true);
  // The collapsed frame has to be taller than the button's lowest point before pixels at that
  // depth are read.
  ASSERT_GT(m.f.height(), 17);
  EXPECT_EQ(m(97, 8), borde);
  EXPECT_EQ(m(111, 8), borde);
  EXPECT_EQ(m(104, 15), borde);
  EXPECT_EQ(m(97, 14), fondo);
}

// ---- collapse, close box and events ----

// A double click as the platform delivers it: press, release, double click, release.
void DobleClic(QWidget* w, QPoint p) {
  QTest::mousePress(w, Qt::LeftButton, {}, p);
  QTest::mouseRelease(w, Qt::LeftButton, {}, p);
  // Qt delivers the second press of a double click as an event type of its own, not as another
  // plain press, so it has to be built here to reach the control in the same way.
  QMouseEvent d(QEvent::MouseButtonDblClick, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &d);
  QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}

// Collapsing shrinks the frame to its bar while VyrGuardaHeight keeps the full height, and
// expanding goes back to it. The test follows that height through clicks in the box, a save and a
// load, a double click and a frame that may not close.
TEST(VyrFrame, CajaDeCerrarYColapso) {
  QWidget forma;
  forma.resize(400, 300);
  auto* f = new VyrFrame(&forma);
  f->InitProperties();
  f->setGeometry(10, 10, 200, 120);
  f->FijarPropiedad(QStringLiteral("Appearance"), VyrFrame::VyrAppearance);
  f->SetCaption(QStringLiteral("Opciones"));
  forma.show();
  struct Caso {
    QPoint donde;
    bool colapsa;
  };
  // On a frame 200 wide, columns 176 and 195 and row 17 still count as the box, while columns 174
  // and 196 and row 18 do not. The points sit close to the limits so that a shift of a pixel or
  // two shows up.
  for (const Caso& c : {Caso{{176, 7}, true}, Caso{{174, 7}, false}, Caso{{195, 17}, true}, Caso{{196, 10}, false},
                        Caso{{180, 18}, false}}) {
    // Every point starts from an expanded frame; otherwise a hit would expand what the hit before
    // it had collapsed.
    f->SetVyrValue(false);
    QTest::mousePress(f, Qt::LeftButton, {}, c.donde);
    QTest::mouseRelease(f, Qt::LeftButton, {}, c.donde);
    EXPECT_EQ(f->VyrValue(), c.colapsa) << c.donde.x() << "," << c.donde.y();
  }
  f->SetVyrValue(false);
  EXPECT_EQ(f->height(), 120);
  f->SetVyrValue(true);
  EXPECT_EQ(f->height(), f->VyrCaptionHeight());
  // 120 pixels are 1800 twips. The redraw at the collapsed height must not overwrite this value,
  // or the frame could never open to its former size.
  EXPECT_EQ(f->Propiedad(QStringLiteral("VyrGuardaHeight")).toInt(), 1800) << "the full height stays saved";
  // Saved and loaded collapsed, it expands to the saved height.
  BolsaPropiedades bolsa;
  f->WriteProperties(bolsa);
  auto* g = new VyrFrame(&forma);
  g->ReadProperties(bolsa);
  g->setGeometry(10, 150, 200, 120);
  g->show();
  // The frame was given 120 pixels after loading, but the stored collapsed state wins and holds it
  // at the height of the bar.
  EXPECT_EQ(g->height(), g->VyrCaptionHeight());
  g->SetVyrValue(false);
  EXPECT_EQ(g->height(), 120);
  // A double click in the box: the press collapses, the second press expands again.
  f->SetVyrValue(false);
  DobleClic(f, QPoint(180, 10));
  EXPECT_FALSE(f->VyrValue());
  EXPECT_EQ(f->height(), 120);
  // VyrCanClose False never collapses.
  f->FijarPropiedad(QStringLiteral("VyrCanClose"), false);
  // The value is set while VyrCanClose is False, so the height must not change even when the
  // program itself asks for the collapse.
  f->SetVyrValue(true);
  EXPECT_EQ(f->height(), 120);
}

// Writes down a control's signals in the order they come, mouse events as "Name button shift x,y".
// The function r makes one handler for each event name. The handlers hold this object's address,
// so it must stay where it is for as long as the control can raise events.
struct Registro {
  QStringList eventos;
  explicit Registro(ControlVyr* c) {
    auto r = [this](const char* n) {
      return [this, n](int16_t b, int16_t s, float x, float y) {
        eventos << QStringLiteral("%1 %2 %3 %4,%5").arg(QString::fromLatin1(n)).arg(b).arg(s).arg(x).arg(y);
      };
    };
    QObject::connect(c, &ControlVyr::MouseDown, r("Down"));
    QObject::connect(c, &ControlVyr::MouseMove, r("Move"));
    QObject::connect(c, &ControlVyr::MouseUp, r("Up"));
    QObject::connect(c, &ControlVyr::MouseEnter, r("Enter"));
    QObject::connect(c, &ControlVyr::MouseExit, r("Exit"));
    QObject::connect(c, &ControlVyr::Click, [this] { eventos << QStringLiteral("Click"); });
    QObject::connect(c, &ControlVyr::DblClick, [this] { eventos << QStringLiteral("DblClick"); });
    QObject::connect(c, &ControlVyr::PropertyChanged, [this](const QString& n) {
      // Only VyrValue is noted among the property changes, which is enough to show whether the
      // toggle comes before or after the mouse signal.
      if (n == QLatin1String("VyrValue")) eventos << QStringLiteral("VyrValue");
    });
  }
};

// Sends a move straight to the widget with the buttons given as held. The real pointer stays where
// it is, so the point may also lie outside the widget.
void Mover(QWidget* w, QPoint p, Qt::MouseButtons botones) {
  QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, botones, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Each row runs one action on a new frame and gives the full list of signals expected. The lists
// show what a host can count on: the second press of a double click raises DblClick and no
// MouseDown, and its release raises MouseUp without another Click.
TEST(VyrFrame, SecuenciasDeEventos) {
  struct Caso {
    const char* nombre;
    int apariencia;
    bool puedeMover;
    std::function<void(VyrFrame*)> accion;
    QStringList esperados;
  };
  const std::vector<Caso> casos{
      {"a click: down, up, click", 0, false,
       [](VyrFrame* f) { QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(50, 40)); },
       {"Down 1 0 50,40", "Up 1 0 50,40", "Click"}},
      {"hover: the first move enters, the next moves, leaving exits with the last move", 0, false,
       [](VyrFrame* f) {
         QEnterEvent entra(QPointF(5, 6), f->mapToGlobal(QPointF(5, 6)), f->mapToGlobal(QPointF(5, 6)));
         QApplication::sendEvent(f, &entra);
         Mover(f, QPoint(7, 8), Qt::NoButton);
         QEvent sale(QEvent::Leave);
         QApplication::sendEvent(f, &sale);
       },
       {"Enter 0 0 5,6", "Move 0 0 7,8", "Exit 0 0 7,8"}},
      {"a move outside the frame raises nothing", 0, false, [](VyrFrame* f) { Mover(f, QPoint(500, 8), Qt::NoButton); },
       {}},
      {"Windows look: a left-button drag raises moves", 0, false,
       [](VyrFrame* f) { Mover(f, QPoint(30, 30), Qt::LeftButton); }, {"Move 1 0 30,30"}},
      {"Vyr look: no moves reach the host while the left button is down", 4, false,
       [](VyrFrame* f) { Mover(f, QPoint(30, 30), Qt::LeftButton); }, {}},
      {"close box: the press toggles before MouseDown", 4, false,
       [](VyrFrame* f) { QTest::mousePress(f, Qt::LeftButton, {}, QPoint(180, 10)); },
       {"VyrValue", "Down 1 0 180,10"}},
      {"a double click in the close box toggles before DblClick", 4, false,
       [](VyrFrame* f) { DobleClic(f, QPoint(180, 10)); },
       {"VyrValue", "Down 1 0 180,10", "Up 1 0 180,10", "Click", "VyrValue", "DblClick", "Up 1 0 180,10"}},
  };
  for (const Caso& c : casos) {
    QWidget forma;
    forma.resize(400, 300);
    auto* f = new VyrFrame(&forma);
    f->InitProperties();
    f->setGeometry(10, 10, 200, 120);
    f->FijarPropiedad(QStringLiteral("Appearance"), c.apariencia);
    f->FijarPropiedad(QStringLiteral("VyrCanMove"), c.puedeMover);
    f->SetCaption(QStringLiteral("Marco"));
    forma.show();
    // Connected after the frame is set up, so the properties set above leave no trace in the list.
    Registro r(f);
    c.accion(f);
    // Compares the whole list, so a signal too many or in the wrong order fails just like a
    // missing one.
    EXPECT_EQ(r.eventos, c.esperados) << c.nombre;
  }
}

// The bar moves the frame only when several conditions hold together: VyrCanMove, a BackStyle
// other than transparent, and a press on the bar outside the close-box column. After the first
// row, which moves, each row breaks one of them.
TEST(VyrFrame, ArrastrarLaBarraMueveElMarco) {
  QWidget forma;
  forma.resize(400, 300);
  auto* f = new VyrFrame(&forma);
  f->InitProperties();
  f->setGeometry(10, 10, 200, 120);
  f->FijarPropiedad(QStringLiteral("Appearance"), VyrFrame::VyrAppearance);
  f->SetCaption(QStringLiteral("Marco"));
  forma.show();
  struct Caso {
    const char* nombre;
    bool puedeMover;
    int backStyle;
    QPoint desde;
    bool mueve;
  };
  const Caso casos[] = {
      {"movable bar", true, 1, {20, 5}, true},
      {"not movable", false, 1, {20, 5}, false},
      {"transparent frame", true, 0, {20, 5}, false},
      {"a press in the close-box column", true, 1, {180, 5}, false},
      {"a press below the bar", true, 1, {20, 80}, false},
  };
  for (const Caso& c : casos) {
    // Returns the frame to its start, since the first case has moved it and the check compares
    // against this place.
    f->move(10, 10);
    f->FijarPropiedad(QStringLiteral("VyrCanMove"), c.puedeMover);
    f->FijarPropiedad(QStringLiteral("BackStyle"), c.backStyle);
    // With closing off, a press at column 180 cannot collapse the frame. The case then shows that
    // this column starts no drag even while the box does nothing.
    f->FijarPropiedad(QStringLiteral("VyrCanClose"), false);
    QTest::mousePress(f, Qt::LeftButton, {}, c.desde);
    // A drag of 30 pixels right and 20 down with the left button held. The test asks only whether
    // the frame moved, not how far.
    QMouseEvent e(QEvent::MouseMove, QPointF(c.desde + QPoint(30, 20)), f->mapToGlobal(QPointF(c.desde + QPoint(30, 20))),
                  Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f, &e);
    QTest::mouseRelease(f, Qt::LeftButton, {}, c.desde + QPoint(30, 20));
    EXPECT_EQ(f->pos() != QPoint(10, 10), c.mueve) << c.nombre;
  }
}

// The key signals carry two kinds of code. KeyDown and KeyUp give the key, 65 for A whether or not
// Shift is held, while KeyPress gives the character typed, 97 for a small a.
TEST(VyrFrame, TeclasYEstadoInactivo) {
  QWidget forma;
  auto* f = new VyrFrame(&forma);
  f->InitProperties();
  f->setGeometry(0, 0, 120, 60);
  forma.show();
  QStringList eventos;
  QObject::connect(f, &ControlVyr::KeyDown, [&](int16_t& k, int16_t& s) { eventos << QStringLiteral("KeyDown %1 %2").arg(k).arg(s); });
  QObject::connect(f, &ControlVyr::KeyPress, [&](int16_t& k) { eventos << QStringLiteral("KeyPress %1").arg(k); });
  QObject::connect(f, &ControlVyr::KeyUp, [&](int16_t& k, int16_t& s) { eventos << QStringLiteral("KeyUp %1 %2").arg(k).arg(s); });
  QObject::connect(f, &ControlVyr::MouseDown, [&](int16_t, int16_t, float, float) { eventos << QStringLiteral("MouseDown"); });
  QTest::keyClick(f, Qt::Key_A);
  EXPECT_EQ(eventos, (QStringList{"KeyDown 65 0", "KeyPress 97", "KeyUp 65 0"}));
  // A disabled frame takes no input and paints its disabled look.
  eventos.clear();
  f->FijarPropiedad(QStringLiteral("Enabled"), false);
  EXPECT_FALSE(f->isEnabled());
  // The click is sent to the disabled frame, and the empty list shows that no MouseDown comes out
  // of it.
  QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(30, 30));
  EXPECT_TRUE(eventos.isEmpty());
}

// Checks the About box shared by the three controls: its title and version, that it frees itself
// when closed, where its parts stand, and how it reports a link that does not open.
TEST(VyrFrame, AcercaDeCadaLibreria) {
  const QString titulos[] = {VyrFrame::TituloAcerca(), VyrPanel::TituloAcerca(), VyrOption::TituloAcerca()};
  EXPECT_EQ(titulos[0], QStringLiteral("About Zib Frame"));
  EXPECT_EQ(titulos[1], QStringLiteral("About VyrPanel"));
  EXPECT_EQ(titulos[2], QStringLiteral("About VyrOptionButton"));
  for (const QString& t : titulos) {
    // A QPointer becomes null when its object is deleted, which is what shows below that the
    // closed box is really gone.
    QPointer<QDialog> d = CrearAcerca(t);
    d->show();
    EXPECT_EQ(d->windowTitle(), t);
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Version: 3.0.64"));
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    QApplication::processEvents();
    // Outside a running event loop, processEvents does not carry out deferred deletions, so they
    // are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull()) << "closing the box releases it; the next Acerca builds it anew";
  }
  // The form's places, twips over 15: the button and the version line where the form puts them,
  // the maker's name from its corner, the link ending at its right edge; nothing clipped.
  std::unique_ptr<QDialog> caja(CrearAcerca(VyrFrame::TituloAcerca()));
  EXPECT_EQ(caja->size(), QSize(428, 262));
  EXPECT_EQ(caja->findChild<QPushButton*>(QStringLiteral("Command1"))->geometry(), QRect(300, 218, 99, 25));
  EXPECT_EQ(caja->findChild<QLabel*>(QStringLiteral("Label1"))->geometry().topLeft(), QPoint(152, 132));
  EXPECT_EQ(caja->findChild<QLabel*>(QStringLiteral("Label4"))->geometry().topLeft(), QPoint(166, 46));
  // The label is 151 wide from column 268, so its last column is 268 + 151 - 1 = 418. The right
  // edge is checked because the label may grow to the left when its text needs more room.
  EXPECT_EQ(caja->findChild<QLabel*>(QStringLiteral("Label5"))->geometry().right(), 268 + 151 - 1);
  for (QWidget* w : caja->findChildren<QWidget*>()) {
    // A label narrower than its size hint would cut its text, which is how a wider font on another
    // system would show itself here.
    EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
    EXPECT_TRUE(caja->rect().contains(w->geometry())) << w->objectName().toStdString();
  }
  // A link that cannot open (here: no address installed) reports it and leaves the box open.
  FijarDireccionFabricante(QString());
  std::unique_ptr<QDialog> enlace(CrearAcerca(VyrFrame::TituloAcerca()));
  enlace->show();
  QString aviso;
  // The message box runs an event loop of its own and returns only once it is closed, so the code
  // that answers it has to be queued first. The timer fires inside that loop, notes the title,
  // text and icon, and closes the box; without it the test would wait for ever.
  QTimer::singleShot(0, [&] {
    if (auto* mensaje = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      aviso = mensaje->windowTitle() + QLatin1Char('|') + mensaje->text() + QLatin1Char('|') +
              QString::number(static_cast<int>(mensaje->icon()));
      mensaje->accept();
    }
  });
  // Raises the label's signal directly, since a real click would have to find the link inside the
  // text.
  emit enlace->findChild<QLabel*>(QStringLiteral("Label5"))->linkActivated(QStringLiteral("#"));
  EXPECT_EQ(aviso, QStringLiteral("Err.Number = 0|    |%1").arg(static_cast<int>(QMessageBox::Warning)));
  EXPECT_TRUE(enlace->isVisible());
  // The date library alone has its own version.
  std::unique_ptr<QDialog> fecha(CrearAcerca(QStringLiteral("About VyrDateTime"), nullptr, kVersionFecha));
  EXPECT_EQ(fecha->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Version: 3.0.54"));
}

TEST(VyrFrame, EntrarYSalirConHijos) {
  // The pointer over a control inside the frame keeps the frame hovered.
  QWidget forma;
  // The frame covers columns 20 to 219 and rows 20 to 139 of the form; the child covers 60 to 119
  // and 60 to 99 in the same coordinates. The points below are chosen from these limits.
  forma.resize(300, 200);
  auto* f = new VyrFrame(&forma);
  f->InitProperties();
  f->setGeometry(20, 20, 200, 120);
  auto* hijo = new QWidget(f);
  hijo->setGeometry(40, 40, 60, 40);
  forma.show();
  // The moves go through the window, which finds the widget under the pointer itself. That needs a
  // window that is already on the screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&forma));
  QStringList eventos;
  QObject::connect(f, &ControlVyr::MouseEnter, [&](int16_t, int16_t, float, float) { eventos << QStringLiteral("Enter"); });
  QObject::connect(f, &ControlVyr::MouseExit, [&](int16_t, int16_t, float, float) { eventos << QStringLiteral("Exit"); });
  // Starts outside the frame, so that the move that follows is a true entry whatever the pointer
  // did before.
  QTest::mouseMove(forma.windowHandle(), QPoint(5, 5));
  QTest::mouseMove(forma.windowHandle(), QPoint(30, 30));
  QTest::mouseMove(forma.windowHandle(), QPoint(80, 80));
  QTest::mouseMove(forma.windowHandle(), QPoint(30, 30));
  // Qt sends the frame a leave event when the pointer goes into its child. The frame must not take
  // that as the pointer leaving, or the list would show Exit and Enter again.
  EXPECT_EQ(eventos, QStringList{QStringLiteral("Enter")}) << "into the child and back: still hovering";
  QTest::mouseMove(forma.windowHandle(), QPoint(280, 180));
  EXPECT_EQ(eventos, (QStringList{"Enter", "Exit"}));
}

// The move that brings the pointer in raises MouseEnter alone; the next move raises MouseMove, and
// leaving raises MouseExit with the last move's place. The frame and the panel alike.
TEST(VyrFrame, LaEntradaNoLevantaMouseMove) {
  for (const bool panel : {false, true}) {
    QWidget forma;
    forma.resize(300, 200);
    ControlVyr* c = nullptr;
    if (panel) c = new VyrPanel(&forma);
    else c = new VyrFrame(&forma);
    c->InitProperties();
    c->setGeometry(20, 20, 200, 120);
    forma.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forma));
    QStringList eventos;
    auto anotar = [&](const char* que) {
      // The list is held by reference and the name by value, because the name is a parameter that
      // is gone by the time a signal arrives.
      return [&eventos, que](int16_t b, int16_t, float x, float y) {
        eventos << QStringLiteral("%1 %2 %3,%4").arg(QLatin1String(que)).arg(b).arg(x).arg(y);
      };
    };
    QObject::connect(c, &ControlVyr::MouseEnter, anotar("Enter"));
    QObject::connect(c, &ControlVyr::MouseMove, anotar("Move"));
    QObject::connect(c, &ControlVyr::MouseExit, anotar("Exit"));
    for (const QPoint& q : {QPoint(5, 5), QPoint(30, 30), QPoint(40, 40), QPoint(5, 5)})
      QTest::mouseMove(forma.windowHandle(), q);
    // The control stands at (20, 20), so the window points 30 and 40 are its own 10 and 20. The
    // last point lies outside it, and MouseExit therefore repeats 20,20, the last place inside.
    EXPECT_EQ(eventos, (QStringList{"Enter 0 10,10", "Move 0 20,20", "Exit 0 20,20"})) << (panel ? "panel" : "frame");
  }
}

// ---- pictures and animation ----

QPixmap Tira(const std::vector<QColor>& colores, int lado) {
  // Makes a picture strip with one plain square for each colour: four colours with a side of 10
  // give 40 x 10. The colour found at a frame's centre then names the frame that is shown.
  QImage img(lado * static_cast<int>(colores.size()), lado, QImage::Format_RGB32);
  for (size_t i = 0; i < colores.size(); ++i)
    for (int y = 0; y < lado; ++y)
      for (int x = 0; x < lado; ++x) img.setPixelColor(static_cast<int>(i) * lado + x, y, colores[i]);
  return QPixmap::fromImage(img);
}

// Runs the animation in three looks that paint the picture in different ways. The fake clock
// stands still until it is moved, so the test can look just before and just after a step without
// waiting.
TEST(VyrFrame, AnimacionCuatroCuadrosA400ms) {
  ConRelojFalso reloj;
  const std::vector<QColor> colores{Qt::red, Qt::green, Qt::blue, Qt::yellow};
  for (int apariencia : {0, 3, 4}) {
    QWidget forma;
    auto* f = new VyrFrame(&forma);
    f->InitProperties();
    f->resize(160, 90);
    f->FijarPropiedad(QStringLiteral("Appearance"), apariencia);
    f->SetCaption(QStringLiteral("Exportar"));
    f->SetPicture(Tira(colores, 10));
    // The order the program uses on its export-options window.
    f->FijarPropiedad(QStringLiteral("PictureFrames"), 4);
    f->FijarPropiedad(QStringLiteral("PictureAnimDelay"), 400);
    f->FijarPropiedad(QStringLiteral("PictureAnimEnabled"), true);
    ASSERT_TRUE(f->AnimacionActiva());
    EXPECT_EQ(f->IntervaloAnimacion(), 400);
    // The centre of a 10 x 10 picture frame, away from its edges.
    const QPoint c = f->PicturePos() + QPoint(5, 5);
    EXPECT_EQ(Pixel(*f, c.x(), c.y()), QColor(Qt::red)) << "the first frame is painted by the redraw";
    QList<QColor> vistos;
    for (int paso = 0; paso < 5; ++paso) {
      // Stops one millisecond short of the step, looks, and then adds the last one, which pins the
      // interval to exactly 400 ms.
      RelojFalso::Avanzar(399);
      const QColor antes = Pixel(*f, c.x(), c.y());
      RelojFalso::Avanzar(1);
      vistos << Pixel(*f, c.x(), c.y());
      // The first round has no earlier step to compare with. Its own step shows red again, because
      // the redraw painted the first frame without moving the animation on.
      if (paso > 0) {
        EXPECT_EQ(antes, vistos[paso - 1]) << "nothing moves before 400 ms";
      }
    }
    EXPECT_EQ(vistos, (QList<QColor>{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::red})) << "appearance " << apariencia;
    f->FijarPropiedad(QStringLiteral("PictureAnimEnabled"), false);
    EXPECT_FALSE(f->AnimacionActiva());
    // A picture removed while running is skipped without failing.
    f->FijarPropiedad(QStringLiteral("PictureAnimEnabled"), true);
    f->SetPicture(QPixmap());
    // 1200 ms are three steps of 400, each of which would try to draw a picture that is no longer
    // there.
    RelojFalso::Avanzar(1200);
  }
  VyrFrame sinImagen;
  sinImagen.FijarPropiedad(QStringLiteral("PictureAnimEnabled"), true);
  EXPECT_FALSE(sinImagen.AnimacionActiva()) << "no picture: no timer";
  // The first activation of the form starts it, at run time, with more than one frame.
  QWidget forma;
  auto* g = new VyrFrame(&forma);
  // Reading the stored properties does not start the animation, even with it enabled and a picture
  // set. It waits for ParentActivate, which the host calls when its form is activated.
  g->ReadProperties(BolsaPropiedades{{QStringLiteral("pictureframes"), 4}, {QStringLiteral("pictureanimenabled"), true}});
  g->SetPicture(Tira(colores, 10));
  EXPECT_FALSE(g->AnimacionActiva());
  g->ParentActivate();
  EXPECT_TRUE(g->AnimacionActiva());
}

// Flat look, caption and picture on the left: each animation step clears the frame's place with a
// box of the strip's width over the frame count, both ends included, so the border line one column
// right of the picture is cleared too.
TEST(VyrFrame, AnimacionBorraUnaColumnaMasQueElCuadro) {
  // The strip is 40 wide with 4 frames, so a picture frame is 10 wide, but the box that clears it
  // is 11 columns wide. The one extra column cuts into the border line, and that is part of the
  // look being checked.
  ConRelojFalso reloj;
  QWidget forma;
  auto* f = new VyrFrame(&forma);
  f->InitProperties();
  f->resize(160, 90);
  f->FijarPropiedad(QStringLiteral("Appearance"), VyrFrame::FlatAppearance);
  f->SetCaption(QStringLiteral("Exportar"));
  f->SetPicture(Tira({Qt::red, Qt::green, Qt::blue, Qt::yellow}, 10));
  f->FijarPropiedad(QStringLiteral("PictureFrames"), 4);
  f->FijarPropiedad(QStringLiteral("PictureAnimEnabled"), true);
  // The column just right of the picture, on the row where the flat border passes through the
  // middle of the caption. The row uses the taller of the text and the picture.
  const int x = f->PicturePos().x() + 10, y = N(std::max(N(AltoLinea(*f)), 10) / 2.0);
  ASSERT_GE(y, f->PicturePos().y());
  EXPECT_EQ(Pixel(*f, x, y), Rgb(0x008C6C4Du)) << "the border line beside the picture";
  // A new frame's PictureAnimDelay is 100 ms and is not changed here, so this runs exactly one
  // step.
  RelojFalso::Avanzar(100);
  EXPECT_EQ(Pixel(*f, x, y), Rgb(ColorSistema(ColorCaraBoton))) << "cleared by the step's box";
  EXPECT_EQ(Pixel(*f, x - 5, y), QColor(Qt::red)) << "the first step draws the first frame again";
}

// The picture has a grey upper half and a black lower half, so one point in each tells which
// colour was left out. By default black is transparent; with PictureUseMask the mask colour takes
// its place and black is painted.
TEST(VyrFrame, ImagenConClaveYDeshabilitada) {
  // A black-keyed picture: its black pixels let the back colour through.
  QImage img(8, 8, QImage::Format_RGB32);
  img.fill(Qt::black);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) img.setPixelColor(x, y, QColor(40, 40, 40));
  MarcoPrueba m(VyrFrame::FlatAppearance, 120, 60, QStringLiteral("Uno"));
  m.f.SetPicture(QPixmap::fromImage(img));
  const QPoint p = m.f.PicturePos();
  EXPECT_EQ(p.x(), 7) << "3D and Flat: 7 pixels in, picture on the left";
  EXPECT_EQ(m(p.x() + 2, p.y() + 1), QColor(40, 40, 40));
  EXPECT_EQ(m(p.x() + 2, p.y() + 6), Rgb(ColorSistema(ColorCaraBoton))) << "black is keyed out";
  m.Fijar("CaptionPosition", 6);
  EXPECT_EQ(m.f.PicturePos(), p) << "a caption position outside 0 to 5 keeps the picture's place";
  EXPECT_EQ(m(p.x() + 2, p.y() + 1), QColor(40, 40, 40)) << "and the picture is still drawn";
  m.Fijar("CaptionPosition", 0);
  m.Fijar("PictureUseMask", true);
  // The mask is red, green and blue 40 each, the very grey of the upper half, so the two halves
  // change roles.
  m.Fijar("PictureMask", 0x00282828u);
  EXPECT_EQ(m(p.x() + 2, p.y() + 1), Rgb(ColorSistema(ColorCaraBoton))) << "the mask colour is keyed out";
  EXPECT_EQ(m(p.x() + 2, p.y() + 6), QColor(Qt::black));
  m.Fijar("PictureUseMask", false);
  m.Fijar("Enabled", false);
  EXPECT_EQ(m(p.x() + 2, p.y() + 1), Rgb(ShadeColor(ColorSistema(ColorSombraBoton), 10, false)))
      << "disabled: dark tones become one flat colour";
  EXPECT_EQ(m(p.x() + 2, p.y() + 6), Rgb(ColorSistema(ColorCaraBoton))) << "black stays transparent";
  // The disabled look stays inside a picture larger than the frame.
  MarcoPrueba grande(VyrFrame::FlatAppearance, 20, 12, QStringLiteral("X"));
  grande.Fijar("Enabled", false);
  // A 64 x 64 picture on a frame of 20 x 12. Nothing is compared; the redraw only has to get
  // through without reaching past the surface.
  grande.f.SetPicture(QPixmap::fromImage(img.scaled(64, 64)));
}

// Where each painter puts the picture, from the caption's measures; a tall and a wide picture tell
// the formulas that take its width from those that take its height.
TEST(VyrFrame, LugarDeLaImagenPorAspectoYPosicion) {
  // The measures the expected places are worked out from: the size of the frame, of the caption
  // text and of the picture, and the caption rectangle. They are filled in below in this order,
  // with 5 for W2 on a frame whose WinRadio is 10.
  struct M {
    double SW, SH, TW, TH, W2;
    int PW, PH;
    QRect cap;  // CaptionRect, right and bottom exclusive
  };
  struct Caso {
    const char* nombre;
    int apariencia, posicion, alineacion, lado;  // lado: PictureAlignment, 0 left
    QSize imagen;
    QPoint (*lugar)(const M&);
  };
  // Width and height differ in both pictures, so a formula that mixes them up gives a different
  // place.
  const QSize alta(10, 16), ancha(24, 10);
  // With the tall picture, 10 x 16, the first row gives column 9 and the second 200 - 10 - 10 =
  // 180. Across the caption line the picture is centred if the text is at least as tall and
  // otherwise set against the frame's edge: a text of 18 puts it at row 1, one of 14 at row 0.
  // Captions along the sides swap the roles of width and height, though not in the same way in
  // each look.
  const Caso casos[] = {
      {"Windows, top, left, picture left", 0, 0, 0, 0, alta,
       [](const M& m) { return QPoint(N(m.W2 + 4), m.TH >= m.PH ? N(m.TH / 2 - m.PH / 2.0) : 0); }},
      {"Windows, top, right, picture right", 0, 0, 1, 1, alta,
       [](const M& m) { return QPoint(N(m.SW - (m.W2 + 5) - m.PW), m.TH >= m.PH ? N(m.TH / 2 - m.PH / 2.0) : 0); }},
      {"Windows, top, centre, picture left", 0, 0, 2, 0, alta,
       [](const M& m) { return QPoint(N((m.SW - m.TW) / 2 - m.PW - 1), m.TH >= m.PH ? N(m.TH / 2 - m.PH / 2.0) : 0); }},
      {"Windows, bottom, centre, picture right", 0, 1, 2, 1, alta,
       [](const M& m) { return QPoint(N((m.SW + m.TW) / 2 + 1), m.TH >= m.PH ? N(m.SH - m.TH / 2 - m.PH / 2.0) : N(m.SH - m.PH)); }},
      {"3-D, bottom, centre, picture right", 1, 1, 2, 1, alta,
       [](const M& m) { return QPoint(N((m.SW + m.TW) / 2), m.TH >= m.PH ? N(m.SH - m.TH / 2 - m.PH / 2.0) : N(m.SH - m.PH)); }},
      {"Flat, top, right, picture left", 2, 0, 1, 0, alta,
       [](const M& m) { return QPoint(N(m.SW - 8 - m.TW - m.PW - 1), m.TH >= m.PH ? N(m.TH / 2 - m.PH / 2.0) : 0); }},
      {"Windows, left to up, left, picture left", 0, 2, 0, 0, alta,
       [](const M& m) { return QPoint(m.TH >= m.PW ? N(m.TH / 2 - m.PW / 2.0) : 0, N(m.SH - (m.W2 + 5) - m.PH)); }},
      {"Windows, right to down, right, picture right: a wide picture by its height", 0, 4, 1, 1, ancha,
       [](const M& m) { return QPoint(m.TH >= m.PW ? N(m.SW - m.TH / 2 - m.PW / 2.0) : N(m.SW - m.PH - 2), N(m.SH - (m.W2 + 5) - m.PW)); }},
      {"Flat, right to up, centre, picture left: a wide picture by its width", 2, 5, 2, 0, ancha,
       [](const M& m) { return QPoint(m.TH >= m.PW ? N(m.SW - m.TH / 2 - m.PW / 2.0) : N(m.SW - m.PW), N((m.SH + m.TW + 8) / 2)); }},
      {"3-D, left to down, left, picture right", 1, 3, 0, 1, alta,
       [](const M& m) { return QPoint(m.TH >= m.PW ? N(m.TH / 2 - m.PW / 2.0) : 0, N(m.TW + 8)); }},
      {"Windows, right to up, left, picture left", 0, 5, 0, 0, alta,
       [](const M& m) { return QPoint(m.TH >= m.PW ? N(m.SW - m.TH / 2 - m.PW / 2.0) : N(m.SW - m.PH - 2), N(m.SH - (m.W2 + 5) - m.PH - 1)); }},
      {"Custom, band on top, right, picture right", 3, 0, 1, 1, alta,
       [](const M& m) { return QPoint(N(m.SW - 5 - m.PW), N((m.cap.bottom() + 1 - m.PH) / 2.0)); }},
      {"Custom, band at the bottom, centre, picture left", 3, 1, 2, 0, alta,
       [](const M& m) { return QPoint(N((m.SW - m.TW) / 2 - m.PW / 2.0 - 3), N(m.SH - m.cap.height() / 2.0 - m.PH / 2.0)); }},
      {"Vyr: the bar's left end whatever the alignments", 4, 1, 1, 1, alta,
       [](const M& m) { return QPoint(3, m.TH >= m.PH ? N(m.TH / 2 - m.PH / 2.0 + 3) : 3); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MarcoPrueba m(c.apariencia, 200, 100, QStringLiteral("Zapata"));
    m.Fijar("WinRadio", 10);
    m.Fijar("CustomDistBorder", 2);
    // The custom look reads a pair of position and alignment properties of its own, so the row's
    // values go to those.
    const bool propia = c.apariencia == VyrFrame::CustomAppearance;
    m.Fijar(propia ? "CustomPosition" : "CaptionPosition", c.posicion);
    m.Fijar(propia ? "CustomCaptionAlignment" : "CaptionAlignment", c.alineacion);
    m.Fijar("PictureAlignment", c.lado);
    QImage img(c.imagen, QImage::Format_RGB32);
    // The grey must not be black, because black pixels would be left transparent and the check on
    // the surface would find nothing.
    img.fill(QColor(40, 40, 40));
    m.f.SetPicture(QPixmap::fromImage(img));
    const QFontMetricsF fm(m.f.CaptionFont());
    const M medidas{200, 100, fm.horizontalAdvance(QStringLiteral("Zapata")), fm.height(), 5, c.imagen.width(),
                    c.imagen.height(), m.f.CaptionRect()};
    const QPoint lugar = c.lugar(medidas);
    EXPECT_EQ(m.f.PicturePos(), lugar);
    EXPECT_EQ(m(lugar.x() + 1, lugar.y() + 1), QColor(40, 40, 40)) << "the picture is drawn there";
  }
}

// The caption rectangle's left and right edges (right exclusive) from the look's set-up, on a
// 200-pixel frame with a 16-pixel picture; and the Vyr bar's height.
TEST(VyrFrame, RectanguloDelTituloPorAspecto) {
  // The right-hand limits are given as the first column outside the rectangle, so they can be
  // written as plain differences from the frame's width.
  constexpr int PW = 16, SW = 200;
  struct Caso {
    const char* nombre;
    int apariencia, posicion, alineacion, lado;
    int izquierda, derecha;
  };
  const int D = 2 + 6;  // CustomDistBorder + 6
  // A picture may narrow the rectangle or shift it whole. Windows at the bottom with a left
  // picture goes from 5 + 6 + 16 = 27 to 190. Flat at the bottom, right-aligned with a right
  // picture, goes from 8 - 16 = -8 to 176: its width is kept and its left edge falls outside the
  // frame, which is expected.
  const Caso casos[] = {
      {"Windows, top, centre", 0, 0, 2, 0, N(5 + 7.0), N(SW - (5 + 7.0))},
      {"Windows, bottom, left, picture left", 0, 1, 0, 0, N(5 + 6.0 + PW), N(SW - (5 + 5.0))},
      {"Windows, bottom, right, picture right", 0, 1, 1, 1, N(5 + 6.0), N(SW - (5 + 5.0) - PW)},
      {"3-D, top, left, picture left", 1, 0, 0, 0, PW + 10, SW - 8},
      {"3-D, top, right, picture right", 1, 0, 1, 1, 8, SW - 8 - PW},
      {"Flat, bottom, left, picture left", 2, 1, 0, 0, PW + 8, SW - 8},
      {"Flat, bottom, right, picture right", 2, 1, 1, 1, 8 - PW, SW - 8 - PW},
      {"3-D, bottom, right, picture left", 1, 1, 1, 0, 8, SW - 8},
      {"Flat, bottom, centre", 2, 1, 2, 1, 8, SW - 8},
      {"Custom, top, centre", 3, 0, 2, 0, D, SW - D},
      {"Custom, top, left, picture left", 3, 0, 0, 0, D + PW, SW - D},
      {"Custom, top, right, picture right", 3, 0, 1, 1, D, SW - D - PW},
      {"Custom, bottom, left, picture left", 3, 1, 0, 0, D + PW, SW - D},
      {"Custom, bottom, right, picture right", 3, 1, 1, 1, D - PW, SW - D - PW},
      {"Custom, bottom, right, picture left", 3, 1, 1, 0, D, SW - D},
  };
  QImage img(PW, 16, QImage::Format_RGB32);
  img.fill(QColor(40, 40, 40));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MarcoPrueba m(c.apariencia, SW, 100, QStringLiteral("Zapata"));
    m.Fijar("WinRadio", 10);
    m.Fijar("CustomDistBorder", 2);
    const bool propia = c.apariencia == VyrFrame::CustomAppearance;
    m.Fijar(propia ? "CustomPosition" : "CaptionPosition", c.posicion);
    m.Fijar(propia ? "CustomCaptionAlignment" : "CaptionAlignment", c.alineacion);
    m.Fijar("PictureAlignment", c.lado);
    m.f.SetPicture(QPixmap::fromImage(img));
    EXPECT_EQ(m.f.CaptionRect().left(), c.izquierda);
    EXPECT_EQ(m.f.CaptionRect().right() + 1, c.derecha);
  }
  // The Vyr bar: the band's text line (its height less 6) plus the border width plus 8; with
  // neither caption nor picture, 22 plus the border width.
  for (int borde : {1, 3}) {
    MarcoPrueba con(VyrFrame::VyrAppearance, SW, 100, QStringLiteral("Zapata"));
    con.Fijar("VyrBorderWidth", borde);
    // The caption rectangle is 6 higher than the text line. For a line of 15 and a border of 1 the
    // rectangle is 21 and the bar 15 + 1 + 8 = 24; a border of 3 makes it 26.
    EXPECT_EQ(con.f.VyrCaptionHeight(), con.f.CaptionRect().height() - 6 + borde + 8) << borde;
    MarcoPrueba sin(VyrFrame::VyrAppearance, SW, 100);
    sin.Fijar("VyrBorderWidth", borde);
    EXPECT_EQ(sin.f.VyrCaptionHeight(), 22 + borde) << borde;
  }
}

// ---- property pages ----

TEST(VyrFrame, PaginasCarganCambianYAplican) {
  // Takes the property dialog through loading, editing and applying, first with good values and
  // then with two kinds of bad ones: text that is not a number, which the dialog itself catches,
  // and a number the frame refuses.
  ConAvisos avisos;
  VyrFrame f;
  f.InitProperties();
  f.resize(100, 60);
  f.SetCaption(QStringLiteral("Original"));
  std::unique_ptr<DialogoPropiedades> d(PaginasVyrFrame(&f));
  auto* caption = qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("Caption")));
  auto* radio = qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("WinRadio")));
  auto* apariencia = qobject_cast<QComboBox*>(d->Editor(QStringLiteral("Appearance")));
  auto* sombra = qobject_cast<QCheckBox*>(d->Editor(QStringLiteral("VyrShadow")));
  auto* plano = qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("FlatBorderWidth")));
  // Each cast gives null if the property has no editor or one of another kind, so this also checks
  // the type of the fields.
  ASSERT_TRUE(caption && radio && apariencia && sombra && plano);
  EXPECT_EQ(caption->text(), QStringLiteral("Original"));
  EXPECT_EQ(apariencia->currentText(), QStringLiteral("0 - Windows"));
  EXPECT_EQ(apariencia->count(), 5);
  EXPECT_FALSE(d->Cambiado()) << "loading does not mark the page changed";

  QSignalSpy cambios(&f, &ControlVyr::PropertyChanged);
  // Selecting the old text first makes the typed digit replace it instead of adding to it.
  radio->selectAll();
  QTest::keyClicks(radio, QStringLiteral("6"));
  apariencia->setCurrentIndex(2);
  sombra->click();
  EXPECT_TRUE(d->Cambiado());
  QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("Aplicar")), Qt::LeftButton);
  EXPECT_EQ(f.Propiedad(QStringLiteral("WinRadio")).toInt(), 6);
  EXPECT_EQ(f.Appearance(), VyrFrame::FlatAppearance);
  EXPECT_TRUE(f.Propiedad(QStringLiteral("VyrShadow")).toBool());
  QStringList nombres;
  // The first argument of the signal is the property's name, so the list shows the order in which
  // the dialog writes.
  for (const auto& c : cambios) nombres << c.at(0).toString();
  // Every field of each edited page, in the page's order; the untouched pages are not written.
  const QStringList esperados{"Enabled",       "Caption",        "Appearance",      "BackStyle",      "CaptionAlignment",
                              "CaptionPosition", "FlatBorderWidth", "Frame3DWidth",   "Caption3DOffset", "WinBorderWidth",
                              "WinRadio",      "WinBorderOption", "Caption3DStyle",  "Frame3DStyle",   "VyrCanMove",
                              "VyrCanClose",   "VyrValue",       "VyrBorderWidth",  "VyrShadow",      "VyrBackStyle"};
  // Fields that were not edited, such as Caption, are listed too, because an edited page is
  // written whole. A host therefore gets signals for values that did not change.
  EXPECT_EQ(nombres, esperados);
  EXPECT_EQ(f.Caption(), QStringLiteral("Original"));

  // Bad input: a number that does not read stops the apply there; a value the frame refuses is
  // shown and the fields after it are still written.
  auto* retardo = qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("PictureAnimDelay")));
  auto* cuadros = qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("PictureFrames")));
  auto* mascara = qobject_cast<QCheckBox*>(d->Editor(QStringLiteral("PictureUseMask")));
  // Fills fields on two pages. FlatBorderWidth, which cannot be read, comes before WinRadio and
  // before the picture page, so none of the later fields may be written at the first attempt.
  cuadros->setText(QStringLiteral("3"));
  retardo->setText(QStringLiteral("0"));
  mascara->setChecked(true);
  plano->setText(QStringLiteral("dos"));
  radio->setText(QStringLiteral("9"));
  EXPECT_FALSE(d->Aplicar());
  EXPECT_EQ(avisos.avisos.size(), 1) << avisos.avisos.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(f.Propiedad(QStringLiteral("FlatBorderWidth")).toInt(), 1);
  EXPECT_EQ(f.Propiedad(QStringLiteral("WinRadio")).toInt(), 6) << "nothing after the field that did not read";
  EXPECT_EQ(f.Propiedad(QStringLiteral("PictureFrames")).toInt(), 1);
  EXPECT_EQ(plano->text(), QStringLiteral("dos")) << "the fields keep what was typed";
  plano->setText(QStringLiteral("2"));
  // Still false, but for another reason: each field now reads as a number, and the delay of 0 is
  // refused by the frame. That refusal does not stop the fields that follow it.
  EXPECT_FALSE(d->Aplicar());
  EXPECT_EQ(avisos.avisos.size(), 2) << avisos.avisos.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(f.Propiedad(QStringLiteral("FlatBorderWidth")).toInt(), 2);
  EXPECT_EQ(f.Propiedad(QStringLiteral("WinRadio")).toInt(), 9);
  EXPECT_EQ(f.Propiedad(QStringLiteral("PictureFrames")).toInt(), 3);
  EXPECT_EQ(f.Propiedad(QStringLiteral("PictureAnimDelay")).toInt(), 100) << "refused by the frame";
  EXPECT_TRUE(f.Propiedad(QStringLiteral("PictureUseMask")).toBool()) << "written after the refused value";

  // Another selection loads its values.
  d.reset(PaginasVyrFrame(&f));
  EXPECT_EQ(qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("WinRadio")))->text(), QStringLiteral("9"));
}

// Loads pictures through the dialog: a broken file must be reported and change nothing, and a good
// one must arrive with its transparent pixels blended onto the key colour, since the stored
// picture carries no transparency.
TEST(VyrFrame, PaginaDeImagen) {
  ConAvisos avisos;
  const QString carpeta = QDir::tempPath() + QStringLiteral("/vyrframe_imagen");
  QDir().mkpath(carpeta);
  QImage png(6, 4, QImage::Format_ARGB32);
  png.fill(QColor(236, 233, 216));  // the key colour itself: it must stay as loaded
  // One half-transparent pixel, with an alpha of 128, among solid ones is enough to check the
  // blending formula.
  png.setPixelColor(0, 0, QColor(10, 20, 30, 128));
  const QString buena = carpeta + QStringLiteral("/buena.png");
  ASSERT_TRUE(png.save(buena));
  const QString mala = carpeta + QStringLiteral("/mala.png");
  {
    QFile f(mala);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A correct PNG signature followed by rubbish: the file is recognised as a PNG and fails only
    // when it is decoded. The block around it closes the file, so its bytes are on disk before
    // they are read.
    f.write("\x89PNG\r\n\x1a\nbasura");
  }
  VyrFrame f;
  f.InitProperties();
  f.resize(100, 60);
  std::unique_ptr<DialogoPropiedades> d(PaginasVyrFrame(&f));
  EXPECT_FALSE(d->CargarImagen(QStringLiteral("Picture"), mala));
  EXPECT_EQ(avisos.avisos.size(), 1) << "a PNG that does not decode is reported";
  d->Aplicar();
  EXPECT_TRUE(f.Picture().isNull()) << "and the picture stays as it was";
  ASSERT_TRUE(d->CargarImagen(QStringLiteral("Picture"), buena));
  d->Aplicar();
  const QImage puesta = f.Picture().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(puesta.size(), QSize(6, 4));
  EXPECT_EQ(puesta.pixelColor(3, 2), QColor(236, 233, 216));
  // Composed over the key colour (236, 233, 216): (p a + k (255 - a) + 255) div 256 per channel.
  auto sobreClave = [](int p, int k) { return (p * 128 + k * 127 + 255) / 256; };
  // For red the sum is 10 x 128 + 236 x 127 + 255 = 31507, and 31507 / 256 gives 123. Green comes
  // to 126 and blue to 123 in the same way. Rounding to the nearest instead would give 122 or 127
  // in some channels.
  EXPECT_EQ(puesta.pixelColor(0, 0), QColor(sobreClave(10, 236), sobreClave(20, 233), sobreClave(30, 216)));
  // The test never sets OptionPic; it is on after the picture has been taken from the page.
  EXPECT_TRUE(f.Propiedad(QStringLiteral("OptionPic")).toBool());
}

// Paints the form in two different colours and looks at a point in the body each time. If the
// frame let its container through, the pixel would follow the form's colour.
TEST(VyrFrame, BackStyleTransparenteNoDejaVerElContenedor) {
  // BackStyle only decides whether the Vyr bar can move the frame: the body keeps its back colour.
  QWidget forma;
  forma.setAutoFillBackground(true);
  forma.resize(160, 100);
  auto* f = new VyrFrame(&forma);
  f->InitProperties();
  f->setGeometry(10, 10, 120, 70);
  f->SetCaption(QStringLiteral("Marco"));
  f->FijarPropiedad(QStringLiteral("BackStyle"), 0);
  forma.show();
  for (const QColor fondo : {QColor(200, 30, 30), QColor(30, 30, 200)}) {
    QPalette pal = forma.palette();
    pal.setColor(QPalette::Window, fondo);
    forma.setPalette(pal);
    QApplication::processEvents();
    // The point (70, 50) of the form is (60, 40) in the frame, in the middle of the body and away
    // from the border and the caption.
    EXPECT_EQ(forma.grab().toImage().pixelColor(70, 50), Rgb(ColorSistema(ColorCaraBoton)));
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// Gives each colour field a value of its own, applies once and reads them back. With different
// values, two fields bound to each other's property would be found; one common colour would hide
// it.
TEST(VyrFrame, PaginaDeColoresConTodosLosColores) {
  VyrFrame f;
  f.InitProperties();
  std::unique_ptr<DialogoPropiedades> d(PaginasVyrFrame(&f));
  const char* nuevos[] = {"Caption3DHighLight",         "Caption3DShadow",          "CustomCaptionGradientStart",
                          "CustomCaptionGradientEnds",  "CustomFrameGradientStart", "CustomFrameGradientEnds",
                          "CustomFontIn",               "CustomFontOut",            "CustomFontShadowColor",
                          "CustomUserColorFrame"};
  uint32_t color = 0x00102030u;
  for (const char* n : nuevos) {
    SCOPED_TRACE(n);
    auto* l = qobject_cast<QLineEdit*>(d->Editor(QString::fromLatin1(n)));
    ASSERT_TRUE(l);
    l->setText(DialogoPropiedades::TextoColor(++color));
  }
  EXPECT_TRUE(d->Aplicar());
  // Starts the count again, so that the second loop produces the same values in the same order:
  // 0x00102031 for the first name up to 0x0010203A for the tenth.
  color = 0x00102030u;
  for (const char* n : nuevos) EXPECT_EQ(f.Propiedad(QString::fromLatin1(n)).toUInt(), ++color) << n;
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// The single font members are views of the one Font property, and the pointer setting has to act
// on the widget's cursor both when it is set and after it is loaded. Three frames pass the values
// on through two bags.
TEST(VyrFrame, MiembrosDeFuenteYPuntero) {
  VyrFrame f;
  f.InitProperties();
  f.resize(120, 80);
  QStringList avisos;
  QObject::connect(&f, &ControlVyr::PropertyChanged, [&](const QString& n) { avisos << n; });
  f.SetFontItalic(true);
  f.SetFontName(QStringLiteral("Arial"));
  EXPECT_TRUE(f.FontItalic());
  EXPECT_TRUE(qvariant_cast<QFont>(f.Propiedad(QStringLiteral("Font"))).italic()) << "kept in Font";
  // The signal names the member that was set, not Font, although the value is kept there.
  EXPECT_EQ(avisos, (QStringList{QStringLiteral("FontItalic"), QStringLiteral("FontName")}));
  EXPECT_TRUE(f.FijarPropiedad(QStringLiteral("MousePointer"), 11));
  EXPECT_EQ(f.cursor().shape(), Qt::WaitCursor);
  BolsaPropiedades bolsa;
  f.WriteProperties(bolsa);
  VyrFrame g;
  ASSERT_TRUE(g.ReadProperties(bolsa));
  EXPECT_EQ(g.cursor().shape(), Qt::WaitCursor) << "a stored pointer shows after loading";
  // 99: the MouseIcon picture, also after loading.
  QPixmap icono(16, 16);
  icono.fill(Qt::red);
  // The icon is set before the pointer that asks for it, so the cursor can be built at once when
  // MousePointer changes.
  EXPECT_TRUE(g.FijarPropiedad(QStringLiteral("MouseIcon"), icono));
  EXPECT_TRUE(g.FijarPropiedad(QStringLiteral("MousePointer"), kPunteroPropio));
  EXPECT_EQ(g.cursor().shape(), Qt::BitmapCursor);
  BolsaPropiedades conIcono;
  g.WriteProperties(conIcono);
  VyrFrame h;
  ASSERT_TRUE(h.ReadProperties(conIcono));
  EXPECT_EQ(h.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(h.cursor().pixmap().size(), QSize(16, 16));
  // The italic setting came to this frame through the first bag, so this checks that it was stored
  // as part of Font.
  EXPECT_TRUE(g.FontItalic());
}

// A frame made to hold a window's controls: the layout's controls sit inside the border and under
// the caption band, however large the caption's own font, and keep the frame's font.
TEST(VyrFrame, MarcoConSusControlesBajoElTitulo) {
  // The layout has no margins, so any space above and to the left of the label comes from the
  // frame itself. The test reads the label's place, enlarges the caption's font, and expects the
  // label to move down while its own font stays the same.
  QWidget forma;
  forma.setFont(FuenteVyr(QStringLiteral("Arial"), 9));
  auto* marco = new VyrFrame(QStringLiteral("Entre el Nombre"), &forma);
  auto* etiqueta = new QLabel(QStringLiteral("Nombre:"), marco);
  auto* capa = new QVBoxLayout(marco);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(etiqueta);
  marco->setGeometry(10, 10, 300, 120);
  forma.resize(320, 140);
  forma.show();
  // The layout places its controls while events are being handled, so the label has no final place
  // before this call.
  QApplication::processEvents();
  const int bandaSencilla = etiqueta->geometry().top();
  EXPECT_GE(bandaSencilla, QFontMetrics(marco->font()).height()) << "under the caption";
  EXPECT_GT(etiqueta->geometry().left(), 0) << "inside the border";
  marco->SetCaptionFont(FuenteVyr(QStringLiteral("Arial"), 12, true));
  QApplication::processEvents();
  EXPECT_GE(etiqueta->geometry().top(), QFontMetrics(marco->CaptionFont()).height()) << "under the larger caption";
  EXPECT_GT(etiqueta->geometry().top(), bandaSencilla);
  EXPECT_EQ(etiqueta->font(), forma.font()) << "the caption's font is the caption's only";
  EXPECT_FALSE(etiqueta->font().bold());
  EXPECT_GE(marco->minimumSizeHint().width(),
            QFontMetrics(marco->CaptionFont()).horizontalAdvance(QStringLiteral("Entre el Nombre")));
  // One pixel is allowed for, because the rectangle and the integer font measures may round the
  // height differently.
  EXPECT_TRUE(marco->CaptionRect().height() >= QFontMetrics(marco->CaptionFont()).height() - 1);
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// A texture whose every pixel tells its place: red 20 per row, green 20 per column.
QPixmap TexturaNumerada() {
  // With steps of 20 the channels run from 0 to 180, so each of the 100 pixels has a colour of its
  // own: row 7, column 5 is red 140, green 100. The steady blue of 50 keeps all of them away from
  // black.
  QImage t(10, 10, QImage::Format_RGB32);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) t.setPixelColor(x, y, QColor(20 * y, 20 * x, 50));
  return QPixmap::fromImage(t);
}
// The colour the numbered texture has at a place. Comparing a surface pixel with it tells which
// part of the tile landed there.
QColor Texel(int x, int y) { return QColor(20 * y, 20 * x, 50); }

// Checks row by row where the tiles of a texture begin. The overlaps and the squeezed first row
// belong to the way the look draws without a mask, so the expected rows are deliberately uneven.
TEST(VyrFrame, TexturasEnMosaicoDesdeCeroYSolapadas) {
  // The body at the bottom position without the mask: tiles from x = 0, the first at y = 0, each
  // next one 3 pixels above its slot, so it covers the last 3 rows of the one before.
  MarcoPrueba m(VyrFrame::CustomAppearance, 120, 80, QStringLiteral(" "));
  m.Fijar("CustomPosition", 1);
  m.Fijar("CustomTextureFrame", TexturaNumerada());
  EXPECT_EQ(m(3, 1), Texel(3, 1));
  EXPECT_EQ(m(13, 2), Texel(3, 2)) << "columns every 10 pixels from 0";
  EXPECT_EQ(m(5, 6), Texel(5, 6));
  EXPECT_EQ(m(5, 7), Texel(5, 0)) << "the second tile starts at 10 - 3";
  EXPECT_EQ(m(5, 16), Texel(5, 9));
  // Row 17 is 20 - 3, the start of the third tile. Only the first tile is cut to 7 visible rows;
  // from row 7 on, a new one starts every 10 rows.
  EXPECT_EQ(m(5, 17), Texel(5, 0));
  // With the mask each tile keeps its slot.
  m.Fijar("CustomTextureUseMask", true);
  // The mask colour has a blue of 3, which no pixel of the texture has, so nothing is left out and
  // only the placing of the tiles changes.
  m.Fijar("PictureMask", RGBVyr(1, 2, 3));
  EXPECT_EQ(m(5, 9), Texel(5, 9));
  EXPECT_EQ(m(5, 10), Texel(5, 0));

  // The caption band at the bottom without the mask: its first row squeezed into the tile's width
  // and 6 pixels more than the tile's height, from 6 pixels above the band; the next rows cropped.
  MarcoPrueba b(VyrFrame::CustomAppearance, 120, 80, QStringLiteral("Datos"));
  b.Fijar("CustomCaptionAlignment", 1);
  b.Fijar("CustomPosition", 1);
  b.Fijar("CustomCaptionOption", 0);
  b.Fijar("CustomTextureCaption", TexturaNumerada());
  const int Bt = N(AltoLinea(b.f)) + 6;
  // For a text line of 15 the band is 21 high and the texture starts at 80 - 21 - 6 = 53, which is
  // 6 pixels above it.
  const int y0 = N(80 - Bt - 6.0);
  EXPECT_EQ(b(3, y0 + 1), Texel(3, 0));
  // The 16 rows show 10 of the tile, so row 15 of the stretch takes 15 x 10 / 16 = 9.4, the tile's
  // last row. The next tile then starts 16 rows further down, at row 69 in the example, at its own
  // size.
  EXPECT_EQ(b(3, y0 + 15), Texel(3, 9)) << "16 rows show the tile's 10";
  EXPECT_EQ(b(13, N(10.0 + 80 - Bt) + 1), Texel(3, 1));
}

// Two checks on captions turned along the left edge: how far a picture pushes the text, and where
// the highlight copy lies relative to the text once the directions are turned.
TEST(VyrFrame, LeyendaGiradaDejaSitioALaImagenYLlevaPasadas) {
  // Windows look, Left To Up, left-aligned: the text ends (its first letter) at SH - 8 without a
  // picture and a picture's height further up with one.
  auto filaMasBaja = [](const VyrFrame& f, int hasta) {
    // Gives the lowest row with a reddish pixel in the first columns, or -1 if there is none. The
    // limits are loose because smoothed letters seldom have the pure colour.
    int y = -1;
    for (int j = 0; j < f.height(); ++j)
      for (int i = 0; i < hasta; ++i) {
        const QColor c = Pixel(f, i, j);
        if (c.red() > 150 && c.green() < 90 && c.blue() < 90) y = j;
      }
    return y;
  };
  MarcoPrueba m(VyrFrame::WindowsAppearance, 120, 200, QStringLiteral("Zapata"));
  m.Fijar("CaptionPosition", 2);
  m.Fijar("WinForeColor", RGBVyr(255, 0, 0));
  const int sinImagen = filaMasBaja(m.f, 40);
  EXPECT_LE(sinImagen, 192);
  // The text starts at 200 - 8 = 192, but a letter's ink may begin a few pixels inside its place,
  // hence the range of 188 to 192.
  EXPECT_GE(sinImagen, 188);
  // The picture is 30 wide and 50 high, so moving the text by the width would give 30 instead of
  // 50. Its green is not counted by the search for red.
  QImage imagen(30, 50, QImage::Format_RGB32);
  imagen.fill(QColor(0, 160, 0));
  m.f.SetPicture(QPixmap::fromImage(imagen));
  const int conImagen = filaMasBaja(m.f, 40);
  EXPECT_EQ(conImagen, sinImagen - 50) << "the picture's height, not its width";

  // Flat look, Left To Down, Raised: the highlight pass goes back one pixel across the edge and d
  // pixels along it, ahead of the text.
  MarcoPrueba p(VyrFrame::FlatAppearance, 120, 200, QStringLiteral("Zapata"));
  QFont sinSuavizado = p.f.font();
  // Without smoothing, every pixel of the text has exactly its own colour, so the exact
  // comparisons below can work.
  sinSuavizado.setStyleStrategy(QFont::NoAntialias);
  p.f.setFont(sinSuavizado);
  p.Fijar("CaptionPosition", 3);
  // A picture frame 60 wide (and one pixel high, so that it hides nothing) widens the band, so the
  // passes stay clear of the edge.
  QImage ancha(60, 1, QImage::Format_RGB32);
  ancha.fill(QColor(0, 160, 0));
  p.f.SetPicture(QPixmap::fromImage(ancha));
  p.Fijar("Caption3DStyle", 2);
  p.Fijar("Caption3DOffset", 7);
  p.Fijar("Caption3DHighLight", RGBVyr(255, 0, 0));
  p.Fijar("ForeColor", RGBVyr(0, 0, 255));
  // Gives the smallest rectangle around the red or the blue pixels. It stays empty if the colour
  // is missing, which the two assertions check before the edges are compared.
  auto extremos = [&p](bool rojo) {
    QRect r;
    for (int j = 0; j < 200; ++j)
      for (int i = 0; i < 70; ++i) {
        const QColor c = p(i, j);
        const bool es = rojo ? c == QColor(255, 0, 0) : c == QColor(0, 0, 255);
        if (es) r |= QRect(i, j, 1, 1);
      }
    return r;
  };
  const QRect luz = extremos(true), texto = extremos(false);
  ASSERT_FALSE(luz.isEmpty()) << "the flat caption draws its 3-D passes along an edge";
  ASSERT_FALSE(texto.isEmpty());
  // The offset of 7 runs along the text, which is downward here, so the highlight begins 7 rows
  // higher; across the text it moves by 1 column, whatever the offset is.
  EXPECT_EQ(luz.top(), texto.top() - 7);
  EXPECT_EQ(luz.left(), texto.left() - 1);
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// Looks for the exact colours of a disabled caption and makes sure that the system's grey text
// colour is not among them. The first part takes captions along the left edge, the second the same
// looks with the caption on top, where the flat look behaves differently.
TEST(VyrFrame, LeyendaGiradaInhabilitadaEnLaSombraDelSistema) {
  // Along an edge a disabled caption is the button shadow: 15 lighter (blue in proportion) in the
  // Windows look and in the 3-D shadow passes, as it is in the 3-D and flat text itself.
  const uint32_t sombra = ColorSistema(ColorSombraBoton);
  const QColor clara = Rgb(ShadeColor(sombra, 15, true)), plena = Rgb(sombra);
  struct Caso {
    const char* nombre;
    int apariencia, estilo3D;
    // Colours that must each occur at least once. The list depends on the look, because every 3-D
    // style adds copies of the text in colours of its own.
    std::vector<QColor> presentes;
  };
  const Caso casos[] = {
      {"Windows", VyrFrame::WindowsAppearance, 0, {clara}},
      {"3-D, shadow pass", VyrFrame::Windows3DAppearance, 5, {plena, clara}},
      {"3-D, lowered: white highlight", VyrFrame::Windows3DAppearance, 1, {plena, QColor(255, 255, 255)}},
      {"flat, raised shading", VyrFrame::FlatAppearance, 4, {plena, clara, QColor(255, 255, 255)}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    MarcoPrueba m(c.apariencia, 120, 200, QStringLiteral("Zapata"));
    QFont sinSuavizado = m.f.font();
    sinSuavizado.setStyleStrategy(QFont::NoAntialias);
    m.f.setFont(sinSuavizado);
    m.Fijar("CaptionPosition", 2);
    m.Fijar("Caption3DStyle", c.estilo3D);
    m.Fijar("Caption3DOffset", 2);
    m.Fijar("Enabled", false);
    auto tiene = [&m](const QColor& color) {
      // The first 40 columns hold the whole turned caption, and no exact place is needed, only
      // that the colour is there.
      for (int j = 0; j < 200; ++j)
        for (int i = 0; i < 40; ++i)
          if (m(i, j) == color) return true;
      return false;
    };
    for (const QColor& color : c.presentes) EXPECT_TRUE(tiene(color)) << color.name().toStdString();
    EXPECT_FALSE(tiene(Rgb(ColorSistema(ColorTextoGris)))) << "not the system's grey text";
  }
  // Across the top the same colours, except that the flat look draws its text alone and the
  // shading styles take the back colour for their second pass.
  const Caso arriba[] = {
      {"Windows, top", VyrFrame::WindowsAppearance, 0, {clara}},
      {"3-D, shadow pass, top", VyrFrame::Windows3DAppearance, 5, {plena, clara}},
      {"3-D, lowered: white highlight, top", VyrFrame::Windows3DAppearance, 1, {plena, QColor(255, 255, 255)}},
      {"flat, top", VyrFrame::FlatAppearance, 4, {plena}},
  };
  for (const Caso& c : arriba) {
    SCOPED_TRACE(c.nombre);
    MarcoPrueba m(c.apariencia, 200, 80, QStringLiteral("Zapata"));
    QFont sinSuavizado = m.f.font();
    sinSuavizado.setStyleStrategy(QFont::NoAntialias);
    m.f.setFont(sinSuavizado);
    // A back colour unlike the greys and the white sought, so that a copy drawn in the back colour
    // cannot be taken for one of them.
    m.Fijar("BackColor", 0x00E0F0D0u);
    m.Fijar("Caption3DStyle", c.estilo3D);
    m.Fijar("Caption3DOffset", 2);
    m.Fijar("Enabled", false);
    auto tiene = [&m](const QColor& color) {
      for (int j = 0; j < 24; ++j)
        for (int i = 0; i < 200; ++i)
          if (m(i, j) == color) return true;
      return false;
    };
    for (const QColor& color : c.presentes) EXPECT_TRUE(tiene(color)) << color.name().toStdString();
    EXPECT_FALSE(tiene(Rgb(ColorSistema(ColorTextoGris)))) << "not the system's grey text";
    if (c.apariencia == VyrFrame::FlatAppearance) {
      // The row asks for style 4, yet across the top the flat look must not draw the lighter copy
      // that the same style adds along an edge.
      EXPECT_FALSE(tiene(clara)) << "no passes in the flat look";
    }
  }
}

// Compares whole pictures instead of places, since the question is only whether an unknown
// alignment gives the same result as a known one.
TEST(VyrFrame, LeyendaGiradaConAlineacionDesconocida) {
  // Along an edge an alignment outside 0 to 2 is centred in the 3-D and flat looks and not drawn
  // at all in the Windows look.
  auto imagen = [](int apariencia, int alineacion) {
    MarcoPrueba m(apariencia, 120, 200, QStringLiteral("Zapata"));
    m.Fijar("CaptionPosition", 3);
    m.Fijar("CaptionAlignment", alineacion);
    // The frame is gone when the lambda returns, so the picture is copied in full.
    return m.f.Superficie().copy();
  };
  for (int apariencia : {VyrFrame::Windows3DAppearance, VyrFrame::FlatAppearance}) {
    SCOPED_TRACE(apariencia);
    const QImage centrada = imagen(apariencia, VyrFrame::CenterCaptionAlignment);
    // Shows first that centred and left-aligned captions differ. If they looked the same, the
    // comparison after it would prove nothing.
    EXPECT_NE(centrada, imagen(apariencia, VyrFrame::LeftCaptionAlignment));
    EXPECT_EQ(imagen(apariencia, 3), centrada);
  }
  MarcoPrueba vacia(VyrFrame::WindowsAppearance, 120, 200, QString());
  vacia.Fijar("CaptionPosition", 3);
  // A frame with an empty caption serves as the pattern for a caption that was not drawn.
  const QImage sinTexto = vacia.f.Superficie().copy();
  EXPECT_EQ(imagen(VyrFrame::WindowsAppearance, 3), sinTexto);
  // The opposite check: with a known alignment the text is painted, so the equality above does not
  // come from a caption that never shows.
  EXPECT_NE(imagen(VyrFrame::WindowsAppearance, VyrFrame::CenterCaptionAlignment), sinTexto);
}

// The picture page carries a small demonstration group, itself a VyrFrame. The test finds it
// through the page that holds the PictureFrames field and checks that it is there only to be
// looked at.
TEST(VyrFrame, PaginaDeImagenMuestraUnaTiraDeEjemplo) {
  VyrFrame f;
  f.InitProperties();
  std::unique_ptr<DialogoPropiedades> d(PaginasVyrFrame(&f));
  QWidget* hoja = d->Editor(QStringLiteral("PictureFrames"))->parentWidget();
  auto* grupo = hoja->findChild<VyrFrame*>();
  ASSERT_NE(grupo, nullptr);
  EXPECT_EQ(grupo->Caption(), QStringLiteral("Sample for Animation:"));
  auto* imagen = grupo->findChild<QLabel*>(QStringLiteral("Image1"));
  ASSERT_NE(imagen, nullptr);
  EXPECT_EQ(imagen->pixmap().size(), QSize(133, 34)) << "a strip of four frames";
  QStringList textos;
  for (QLabel* l : grupo->findChildren<QLabel*>()) textos << l->text();
  for (const char* t : {"Picture:", "Picture Use Mask = True", "Picture Animation Enabled = True", "Picture Frames = 4"})
    EXPECT_TRUE(textos.contains(QString::fromLatin1(t))) << t;
  // Bound to no property: applying the page changes nothing.
  QSignalSpy cambios(&f, &ControlVyr::PropertyChanged);
  EXPECT_TRUE(d->Aplicar());
  // Nothing was edited, so applying succeeds and no property of the frame is written, the sample's
  // own settings included.
  EXPECT_EQ(cambios.count(), 0);
}

// The captions painted into the Custom and Vyr bars, in an unsmoothed font so that each copy's
// pixels carry exactly its colour.
QRect CajaDeColor(const VyrFrame& f, const QColor& c) {
  // Gives the smallest rectangle around all pixels of exactly this colour, or an empty one if
  // there are none. Comparing two such rectangles shows how far one copy of the text is moved from
  // another.
  QRect caja;
  const QImage s = f.Superficie();
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (s.pixelColor(x, y) == c) caja |= QRect(x, y, 1, 1);
  return caja;
}

TEST(VyrFrame, LeyendasDeLasBarrasCustomYVyr) {
  // Four colours that appear nowhere else in these frames, one for each copy of the text, so that
  // each copy can be found by itself.
  const QColor frente(255, 0, 0), dentro(0, 0, 255), fuera(0, 160, 0), sombra(255, 0, 255);
  struct Marco {
    MarcoPrueba m;
    explicit Marco(int apariencia) : m(apariencia, 200, 80, QStringLiteral("Datos")) {
      QFont fuente = m.f.font();
      fuente.setStyleStrategy(QFont::NoAntialias);
      m.f.SetCaptionFont(fuente);
      m.Fijar("ForeColor", RGBVyr(255, 0, 0));
      m.Fijar("CustomFontIn", RGBVyr(0, 0, 255));
      m.Fijar("CustomFontOut", RGBVyr(0, 160, 0));
      m.Fijar("CustomFontShadowColor", RGBVyr(255, 0, 255));
    }
  };
  Marco llano(VyrFrame::CustomAppearance);
  // The plain caption is the measure for the rest: the copies of the effect are compared with its
  // rectangle, so no place depends on the font.
  const QRect texto = CajaDeColor(llano.m.f, frente), rect = llano.m.f.CaptionRect();
  ASSERT_FALSE(texto.isEmpty());
  // Two pixels are allowed, since a letter's ink need not start exactly at its place.
  EXPECT_NEAR(texto.left(), rect.left(), 2) << "left-aligned in the caption rectangle";

  // The effect: shadow at (+1, +2), outline around (-1, -1), the inner text at (-1, -1).
  struct Efecto {
    const char* nombre;
    bool conSombra;
    int alineacion;
  };
  const Efecto efectos[] = {{"with shadow", true, 0}, {"without shadow", false, 0}, {"alignment 3", true, 3}};
  for (const Efecto& c : efectos) {
    SCOPED_TRACE(c.nombre);
    Marco e(VyrFrame::CustomAppearance);
    e.m.Fijar("CustomFontShadow", c.conSombra);
    e.m.Fijar("CustomCaptionAlignment", c.alineacion);
    e.m.Fijar("CustomCaptionEffect", true);
    const QRect interior = CajaDeColor(e.m.f, dentro), borde = CajaDeColor(e.m.f, fuera),
                sombreada = CajaDeColor(e.m.f, sombra);
    EXPECT_TRUE(CajaDeColor(e.m.f, frente).isEmpty()) << "ForeColor is not used";
    if (c.alineacion == 3) {
      EXPECT_TRUE(interior.isEmpty() && borde.isEmpty() && sombreada.isEmpty()) << "nothing drawn";
      continue;
    }
    EXPECT_EQ(interior, texto.translated(-1, -1));
    // The outline is drawn one pixel to each side of the inner text, which is itself at -1. It
    // therefore reaches from -2 to 0: two pixels out at the top left, and level with the plain
    // text at the bottom right.
    EXPECT_EQ(borde, QRect(QPoint(texto.left() - 2, texto.top() - 2), texto.bottomRight()));
    if (c.conSombra) {
      // Only the right and bottom edges of the shadow are compared; towards the top left the
      // outline and the inner text are painted over it.
      EXPECT_EQ(sombreada.right(), texto.right() + 1);
      EXPECT_EQ(sombreada.bottom(), texto.bottom() + 2);
    } else {
      EXPECT_TRUE(sombreada.isEmpty());
    }
    EXPECT_EQ(e.m.f.CaptionRect(), rect.translated(-1, -1)) << "the rectangle keeps the displacement";
  }

  // Centred: the rectangle's right edge moves by the picture frame width (a strip of 3 frames,
  // 96 wide: 32), right for a picture on the left and left for one on the right.
  Marco centrado(VyrFrame::CustomAppearance);
  centrado.m.Fijar("CustomCaptionAlignment", 2);
  const int sinImagen = CajaDeColor(centrado.m.f, frente).left();
  QPixmap tira(96, 10);
  tira.fill(QColor(0, 200, 200));
  centrado.m.Fijar("PictureFrames", 3);
  centrado.m.f.SetPicture(tira);
  // 96 / 3 gives a picture frame 32 wide. One edge of the rectangle moves by 32, so the middle,
  // and the text with it, moves by half of that, 16.
  EXPECT_EQ(CajaDeColor(centrado.m.f, frente).left(), sinImagen + 16) << "picture on the left";
  centrado.m.Fijar("PictureAlignment", 1);
  EXPECT_EQ(CajaDeColor(centrado.m.f, frente).left(), sinImagen - 16) << "picture on the right";
  // With the effect no correction is made.
  centrado.m.Fijar("CustomCaptionEffect", true);
  // With the effect on, the text is back at its place without a picture, less the one pixel by
  // which the inner copy is always moved.
  EXPECT_EQ(CajaDeColor(centrado.m.f, dentro).left(), sinImagen - 1);

  // Vyr: left-aligned in its rectangle, in VyrForecolor translated from a system colour.
  Marco vyr(VyrFrame::VyrAppearance);
  // The high bit marks a system colour and the rest is its index. The caption must show the
  // translated colour, not the code read as a plain colour.
  vyr.m.Fijar("VyrForecolor", 0x80000000u | ColorResaltado);
  const QRect v = CajaDeColor(vyr.m.f, Rgb(ColorSistema(ColorResaltado)));
  ASSERT_FALSE(v.isEmpty());
  EXPECT_NEAR(v.left(), vyr.m.f.CaptionRect().left(), 2);
  EXPECT_TRUE(vyr.m.f.CaptionRect().contains(v));
  EXPECT_TRUE(CajaDeColor(vyr.m.f, frente).isEmpty()) << "not ForeColor";
}

}  // namespace
}  // namespace cimbra
