// Every control that shows text, painted offscreen as a window shows it: its text must stand out
// from its background, and its size hints must hold its text at the standard heights.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>
#include <functional>

#include "controls/combo/VyrCombo.h"
#include "controls/datetime/VyrDate.h"
#include "controls/double/VyrDouble.h"
#include "controls/long/VyrLong.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/textbox/VyrMText.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "controls/vyrbasic/VyrTab.h"

namespace cimbra {
namespace {

// The relative luminance of an sRGB colour: each channel is scaled to 0..1, linearised, and
// weighted by how bright the eye sees it. Black gives 0 and white 0.2126 + 0.7152 + 0.0722 = 1.
// Alpha is ignored.
double Luminancia(QRgb c) {
  auto canal = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * canal(qRed(c)) + 0.7152 * canal(qGreen(c)) + 0.0722 * canal(qBlue(c));
}

// The order of the arguments doesn't matter, because the lighter colour always goes on top. Equal
// colours give 1 and black on white gives (1 + 0.05) / (0 + 0.05) = 21, so the result stays within
// 1..21.
double RazonContraste(QRgb a, QRgb b) {
  const double la = Luminancia(a), lb = Luminancia(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Background: the commonest colour of the picture; text: the pixel farthest from it.
double ContrastePintado(const QImage& imagen) {
  QHash<QRgb, int> cuenta;
  // Alpha is forced to opaque so that pixels differing only in alpha count as one colour.
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) ++cuenta[imagen.pixel(x, y) | 0xFF000000u];
  QRgb fondo = 0;
  // Starting below zero lets the first colour met become the background. On a tie the colour met
  // first in the hash stays, and that order is not defined.
  int maximo = -1;
  for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it)
    if (it.value() > maximo) maximo = it.value(), fondo = it.key();
  // 1.0 is the lowest possible ratio, so a picture of a single colour, or an empty one, returns 1
  // and fails both limits of the contrast test. Taking the best pixel keeps the softened edges of
  // the letters from lowering the result, but it also means that one stray dark line would raise
  // it.
  double mejor = 1.0;
  for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it) mejor = std::max(mejor, RazonContraste(fondo, it.key()));
  return mejor;
}

// Chooses the height rules in TamanosNaturalesPorFuenteYLeyenda: a Caja must be exactly one line
// plus 7 px, a Boton must lie between two limits, and for Otra only the size hint is checked.
enum class Forma { Caja, Boton, Otra };

// One row of kControles, filled by position, so the order of the fields matters. A row that leaves
// out the last one gets the default zone, the control's rectangle less 3 px on each side.
struct CasoControl {
  const char* nombre;
  Forma forma;
  bool leyenda;  // the text is a caption (it must fit), not a value (it may scroll)
  // Builds the control with its text on `padre`; returns it and the text it shows.
  std::function<ControlVyr*(QWidget* padre, QString& texto)> crear;
  // Where the text is painted: away from frames, marks and bevels, whose lines are no text.
  std::function<QRect(ControlVyr*)> zona = [](ControlVyr* c) { return c->rect().adjusted(3, 3, -3, -3); };
};

// Skips the 19 px at the left that hold the mark, whose lines would otherwise count as text. For a
// control of 120 x 24 it leaves x from 19, 101 px wide and 22 high.
QRect DerechaDeLaMarca(ControlVyr* c) { return c->rect().adjusted(19, 1, 0, -1); }

// Creates a control as a child of padre, which deletes it, so callers never do. It returns the
// concrete type so that the caller can use that type's own setters before handing it on as a
// ControlVyr.
template <class T>
T* Nuevo(QWidget* padre) {
  auto* c = new T(padre);
  c->InitProperties();
  return c;
}

// The table that both the contrast and the size tests walk; a new control joins them by adding a
// row. In most rows the assignment inside the setter call records the expected text and passes it
// on at once, so the two can't drift apart.
const CasoControl kControles[] = {
    {"VyrText", Forma::Caja, false, [](QWidget* p, QString& t) {
       auto* c = Nuevo<VyrText>(p);
       c->SetText(t = QStringLiteral("Proyecto Torre Norte"));
       return c;
     }},
    {"VyrMText", Forma::Otra, false, [](QWidget* p, QString& t) {
       auto* c = Nuevo<VyrMText>(p);
       c->SetText(t = QStringLiteral("Zapata aislada Z-1"));
       return c;
     }},
    {"VyrDouble", Forma::Caja, false, [](QWidget* p, QString& t) {
       auto* c = Nuevo<VyrDouble>(p);
       c->SetValue(t = QStringLiteral("1234.5"));
       return c;
     }},
    {"VyrLong", Forma::Caja, false, [](QWidget* p, QString& t) {
       auto* c = Nuevo<VyrLong>(p);
       c->SetValue(t = QStringLiteral("250"));
       return c;
     }},
    {"VyrCombo", Forma::Caja, false, [](QWidget* p, QString& t) {
       auto* c = Nuevo<VyrCombo>(p);
       c->AddItem(t = QStringLiteral("Aislada"));
       c->AddItem(QStringLiteral("Combinada"));
       // Selecting the first item makes the box show the same text that t holds; list indexes
       // start at 0 here.
       c->SetListIndex(0);
       return c;
     }},
    {"VyrDate", Forma::Caja, false, [](QWidget* p, QString& t) {
       auto* c = Nuevo<VyrDate>(p);
       c->SetValue(QDate(2024, 5, 17));
       // Given apart from the setter, which takes a QDate and not a string.
       t = QStringLiteral("17/05/2024");
       return c;
     }},
    {"VyrOption", Forma::Otra, true, [](QWidget* p, QString& t) {
       auto* c = Nuevo<VyrOption>(p);
       c->SetCaption(t = QStringLiteral("Carga excéntrica"));
       return c;
     }, DerechaDeLaMarca},
    {"VyrButton", Forma::Boton, true, [](QWidget* p, QString& t) {
       auto* c = Nuevo<VyrButton>(p);
       c->SetCaption(t = QStringLiteral("Exportar Gráficos"));
       return c;
     }},
    {"VyrButton predeterminado", Forma::Boton, true, [](QWidget* p, QString& t) {
       auto* c = Nuevo<VyrButton>(p);
       c->SetCaption(t = QStringLiteral("Aceptar"));
       c->FijarPredeterminado(true);
       return c;
     }},
    {"VyrLabel", Forma::Otra, true, [](QWidget* p, QString& t) {
       auto* c = Nuevo<VyrLabel>(p);
       c->SetCaption(t = QStringLiteral("Cargas de Norvel"));
       return c;
     }},
    {"VyrLabel en caja", Forma::Caja, true, [](QWidget* p, QString& t) {
       auto* c = Nuevo<VyrLabel>(p);
       c->SetCaption(t = QStringLiteral("2.35"));
       // With this property the label is held to the same height rule as the edit boxes, hence
       // Forma::Caja in this row.
       c->FijarPropiedad(QStringLiteral("WinEditStyle"), true);
       return c;
     }},
    {"VyrCheck", Forma::Otra, true, [](QWidget* p, QString& t) {
       auto* c = Nuevo<VyrCheck>(p);
       c->SetCaption(t = QStringLiteral("Incluir peso propio"));
       return c;
     }, DerechaDeLaMarca},
    {"VyrPanel", Forma::Otra, true, [](QWidget* p, QString& t) {
       auto* c = Nuevo<VyrPanel>(p);
       c->SetCaption(t = QStringLiteral("Datos de la zapata"));
       return c;
     }},
    {"VyrTab", Forma::Otra, true, [](QWidget* p, QString& t) {
       auto* c = Nuevo<VyrTab>(p);
       c->SetTabCount(2);
       // Tabs count from 1, and the zone below takes the rectangle of tab 1, the one with this
       // caption. Its static_cast holds only because this row's crear makes a VyrTab.
       c->SetTabCaption(1, t = QStringLiteral("Geometría"));
       c->SetTabCaption(2, QStringLiteral("Refuerzo"));
       return c;
     }, [](ControlVyr* c) { return static_cast<VyrTab*>(c)->RectPestana(1).adjusted(4, 3, -4, -1); }},
};

// A window of the program's grey, with the control in a layout at its natural size.
struct Anfitrion {
  // Must stay declared before capa, whose initialiser takes its address: members are built in the
  // order of declaration. The window owns the layout and the controls added to it, so all of them
  // go when the host leaves scope.
  QWidget ventana;
  QVBoxLayout* capa = new QVBoxLayout(&ventana);
  Anfitrion() {
    QPalette pal = ventana.palette();
    pal.setColor(QPalette::Window, ColorQt(0x8000000Fu));
    ventana.setPalette(pal);
    ventana.setAutoFillBackground(true);
  }
};

TEST(AspectoControles, ElTextoContrastaConSuFondo) {
  for (const CasoControl& caso : kControles) {
    // Each state gets a fresh host and control, so nothing painted or set for the enabled run
    // carries over to the disabled one.
    for (bool activo : {true, false}) {
      Anfitrion a;
      QString texto;
      ControlVyr* c = caso.crear(&a.ventana, texto);
      a.capa->addWidget(c);
      a.ventana.resize(std::max(c->sizeHint().width(), 160), c->sizeHint().height() + 20);
      c->setEnabled(activo);
      a.ventana.show();
      // Lets the layout place the control before it is painted; the zone is computed from its
      // final rectangle.
      QApplication::processEvents();
      // 4.5 is the usual WCAG minimum for normal text; a disabled control may look fainter, but
      // must still reach 3.
      const double minimo = activo ? 4.5 : 3.0;
      EXPECT_GE(ContrastePintado(c->grab(caso.zona(c)).toImage()), minimo) << caso.nombre << (activo ? "" : " (inactivo)");
    }
  }
}

TEST(AspectoControles, ColoresDelSistemaPintadosConSuEsquema) {
  // A box left at its system-colour defaults is a white field with black text, not black on black.
  Anfitrion a;
  auto* caja = Nuevo<VyrText>(&a.ventana);
  caja->SetText(QStringLiteral("Z-1"));
  a.capa->addWidget(caja);
  a.ventana.show();
  QApplication::processEvents();
  const QImage imagen = caja->grab().toImage();
  // Samples the field 6 px in from the right edge at mid height, inside the border.
  EXPECT_EQ(QColor(imagen.pixel(imagen.width() - 6, imagen.height() / 2)), QColor(Qt::white));
  EXPECT_EQ(caja->Editor()->palette().color(QPalette::Text), QColor(Qt::black));
  EXPECT_EQ(ColorQt(0x80000005u), QColor(Qt::white)) << "window";
  EXPECT_EQ(ColorQt(0x80000008u), QColor(Qt::black)) << "window text";
  EXPECT_GE(RazonContraste(ColorQt(0x8000000Du).rgb(), ColorQt(0x8000000Eu).rgb()), 4.5) << "selected text";
  EXPECT_GE(RazonContraste(ColorQt(0x8000000Fu).rgb(), ColorQt(0x80000011u).rgb()), 3.0) << "grey text";
}

TEST(AspectoControles, TamanosNaturalesPorFuenteYLeyenda) {
  for (const CasoControl& caso : kControles) {
    Anfitrion a;
    QString texto;
    ControlVyr* c = caso.crear(&a.ventana, texto);
    // A tall window: single-line controls must not take the extra room.
    a.capa->addWidget(c);
    a.ventana.resize(400, 300);
    a.ventana.show();
    QApplication::processEvents();
    // Heights are measured with the control's own font, so the expectations follow whatever font
    // the platform supplies. With a line of 16 px, a box must be 23 px high and a button from 26
    // to 34.
    const QFontMetrics fm(c->font());
    const int linea = fm.height();
    const QSize hint = c->sizeHint(), minimo = c->minimumSizeHint();
    ASSERT_TRUE(hint.isValid()) << caso.nombre;
    // Checked at the minimum width, the narrowest a layout may make the control. Values are exempt
    // since they can scroll.
    if (caso.leyenda) { EXPECT_GE(minimo.width(), fm.horizontalAdvance(texto)) << caso.nombre << ": the caption fits"; }
    switch (caso.forma) {
      case Forma::Caja:
        // The fixed policy is what stops the layout from stretching the box down the 300 px
        // window.
        EXPECT_EQ(c->sizePolicy().verticalPolicy(), QSizePolicy::Fixed) << caso.nombre;
        EXPECT_EQ(c->height(), linea + 7) << caso.nombre << ": one line and its border, in every box";
        break;
      case Forma::Boton:
        EXPECT_EQ(c->sizePolicy().verticalPolicy(), QSizePolicy::Fixed) << caso.nombre;
        EXPECT_EQ(c->height(), hint.height()) << caso.nombre;
        EXPECT_GE(c->height(), linea + 10) << caso.nombre;
        EXPECT_LE(c->height(), 34) << caso.nombre;
        break;
      case Forma::Otra:
        EXPECT_GE(hint.height(), linea) << caso.nombre;
        break;
    }
  }
}

// A host's MouseEnter and MouseExit handlers find the control already showing the look they announce.
TEST(AspectoControles, ElAspectoDeEncimaSeVeAntesQueSusEventos) {
  struct Caso {
    const char* nombre;
    std::function<ControlVyr*(QWidget*)> crear;
    // Reads the look at the moment of the call, from a painted pixel or from the editor's palette,
    // so it can be called inside a signal handler.
    std::function<QColor(ControlVyr*)> aspecto;
    QColor encima, fuera;
  };
  // Names the Active group so that the answer doesn't depend on whether the window has the focus.
  auto tinta = [](QLineEdit* e) { return e->palette().color(QPalette::Active, QPalette::Text); };
  const Caso casos[] = {
      {"VyrOption, rectangle look",
       [](QWidget* p) -> ControlVyr* {
         auto* c = Nuevo<VyrOption>(p);
         c->FijarPropiedad(QStringLiteral("RectangleOption"), true);
         return c;
       },
       [](ControlVyr* c) { return c->Superficie().pixelColor(c->width() - 4, c->height() / 2); }, QColor(255, 245, 210),
       ColorQt(0x8000000Fu)},
      {"VyrText, FontOverEffect",
       [](QWidget* p) -> ControlVyr* {
         auto* c = Nuevo<VyrText>(p);
         c->FijarPropiedad(QStringLiteral("FontOverEffect"), true);
         return c;
       },
       [tinta](ControlVyr* c) { return tinta(static_cast<VyrText*>(c)->Editor()); }, QColor(255, 0, 0), QColor(0, 0, 0)},
      {"VyrDouble, FontOverEffect",
       [](QWidget* p) -> ControlVyr* {
         auto* c = Nuevo<VyrDouble>(p);
         c->FijarPropiedad(QStringLiteral("FontOverEffect"), true);
         return c;
       },
       [tinta](ControlVyr* c) { return tinta(static_cast<VyrDouble*>(c)->Editor()); }, QColor(255, 0, 0), QColor(0, 0, 0)},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    QWidget ventana;
    ControlVyr* c = caso.crear(&ventana);
    // Placed by hand, with no layout. At 120 x 24 the rectangle look is sampled at pixel (116,
    // 12).
    c->setGeometry(10, 10, 120, 24);
    ventana.resize(200, 60);
    ventana.show();
    // Both start as invalid colours, so a signal that never arrives fails the comparisons at the
    // end.
    QColor alEntrar, alSalir;
    // The colour is taken inside the handler and not after the event; a control that announced the
    // entry first and changed its look later would be caught here.
    QObject::connect(c, &ControlVyr::MouseEnter, [&](int16_t, int16_t, float, float) { alEntrar = caso.aspecto(c); });
    QObject::connect(c, &ControlVyr::MouseExit, [&](int16_t, int16_t, float, float) { alSalir = caso.aspecto(c); });
    QEnterEvent entra(QPointF(1, 1), c->mapToGlobal(QPointF(1, 1)), c->mapToGlobal(QPointF(1, 1)));
    // sendEvent delivers synchronously, so the handlers have run by the time it returns. The order
    // is enter, move, leave.
    QApplication::sendEvent(c, &entra);
    QMouseEvent mueve(QEvent::MouseMove, QPointF(1, 1), c->mapToGlobal(QPointF(1, 1)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(c, &mueve);
    // Makes sure the leave event starts from a control that knows the pointer is inside; otherwise
    // the exit half would prove nothing.
    ASSERT_TRUE(c->MouseInside());
    QEvent sale(QEvent::Leave);
    QApplication::sendEvent(c, &sale);
    EXPECT_EQ(alEntrar, caso.encima);
    EXPECT_EQ(alSalir, caso.fuera);
  }
}

// The boxes whose text lives in an inner one-line edit.
struct CajaConEditor {
  const char* nombre;
  std::function<ControlVyr*(QWidget*)> crear;
  std::function<QLineEdit*(ControlVyr*)> editor;
};

// Builds both functions from the same T, which is what makes the static_cast in the second one
// valid for the control made by the first.
template <class T>
CajaConEditor Caja(const char* nombre) {
  return {nombre, [](QWidget* p) -> ControlVyr* { return Nuevo<T>(p); },
          [](ControlVyr* c) -> QLineEdit* { return static_cast<T*>(c)->Editor(); }};
}

// A font member lays the box out again at once, also where no layout will resize it: the edit
// takes the new text's height inside the box, which grows to hold it.
TEST(AspectoControles, LosMiembrosDeFuenteVuelvenADisponerLaCaja) {
  const CajaConEditor cajas[] = {Caja<VyrText>("VyrText"), Caja<VyrDouble>("VyrDouble"), Caja<VyrLong>("VyrLong"),
                                 Caja<VyrDate>("VyrDate"), Caja<VyrCombo>("VyrCombo")};
  for (const CajaConEditor& caja : cajas) {
    SCOPED_TRACE(caja.nombre);
    QWidget ventana;
    ControlVyr* c = caja.crear(&ventana);
    c->setGeometry(10, 10, 140, 20);
    ventana.resize(200, 80);
    ventana.show();
    QApplication::processEvents();
    // A cross-cast from the control to its font interface, checked at run time; a box without that
    // interface stops the test at the next line.
    auto* miembros = dynamic_cast<MiembrosFuenteVyr*>(c);
    ASSERT_NE(miembros, nullptr);
    QLineEdit* edit = caja.editor(c);
    miembros->SetFontSize(20);
    // Measured after the size change, and with no event processing in between, so the new layout
    // must already be in place when the setter returns.
    const int alto = QFontMetrics(edit->font()).height();
    // Guards the checks below: the box began 20 px high, so an edit taller than that fits inside
    // only if the box has grown.
    ASSERT_GT(alto, 20) << "a size the box could not hold before";
    EXPECT_GE(edit->height(), alto) << "the edit holds the new text";
    EXPECT_TRUE(c->rect().contains(edit->geometry())) << "inside the box, nothing clipped";
    miembros->SetFontBold(true);
    EXPECT_TRUE(edit->font().bold());
    // Bold can alter the metrics, so the height is measured again instead of reusing alto.
    EXPECT_GE(edit->height(), QFontMetrics(edit->font()).height());
    EXPECT_TRUE(c->rect().contains(edit->geometry()));
  }
}

// RightToLeft is the inner edit's reading order, whether put or read from the bag.
TEST(AspectoControles, RightToLeftLlegaAlEditor) {
  const CajaConEditor cajas[] = {Caja<VyrText>("VyrText"), Caja<VyrDouble>("VyrDouble"), Caja<VyrLong>("VyrLong"),
                                 Caja<VyrDate>("VyrDate"), Caja<VyrCombo>("VyrCombo")};
  for (const CajaConEditor& caja : cajas) {
    SCOPED_TRACE(caja.nombre);
    QWidget ventana;
    ControlVyr* puesta = caja.crear(&ventana);
    ASSERT_TRUE(puesta->FijarPropiedad(QStringLiteral("RightToLeft"), true));
    EXPECT_EQ(caja.editor(puesta)->layoutDirection(), Qt::RightToLeft);
    // The round trip: the property is written from the first control and read into a new one that
    // was never set directly, so its direction can only come from the bag.
    BolsaPropiedades bolsa;
    puesta->WriteProperties(bolsa);
    ControlVyr* leida = caja.crear(&ventana);
    ASSERT_TRUE(leida->ReadProperties(bolsa));
    EXPECT_EQ(caja.editor(leida)->layoutDirection(), Qt::RightToLeft);
    // Turning it off must also reach the edit, not merely leave the direction it had.
    ASSERT_TRUE(leida->FijarPropiedad(QStringLiteral("RightToLeft"), false));
    EXPECT_EQ(caja.editor(leida)->layoutDirection(), Qt::LeftToRight);
  }
}

TEST(AspectoControles, LaLeyendaNuevaCambiaElTamano) {
  Anfitrion a;
  auto* boton = Nuevo<VyrButton>(&a.ventana);
  boton->SetCaption(QStringLiteral("Sí"));
  // Kept before the caption changes, as the base for the strict comparison below. The window is
  // never shown: the hint must follow the caption without a layout or a paint.
  const int corto = boton->minimumSizeHint().width();
  boton->SetCaption(QStringLiteral("Exportar el Análisis y Diseño a Excel"));
  EXPECT_GT(boton->minimumSizeHint().width(), corto);
  EXPECT_GE(boton->minimumSizeHint().width(),
            QFontMetrics(boton->font()).horizontalAdvance(QStringLiteral("Exportar el Análisis y Diseño a Excel")));
  // The bold caption of the default button still fits.
  boton->FijarPredeterminado(true);
  // A bold copy of the font is used for measuring, so the check holds whether or not the button's
  // own font reports bold.
  QFont negrita = boton->font();
  negrita.setBold(true);
  EXPECT_GE(boton->minimumSizeHint().width(),
            QFontMetrics(negrita).horizontalAdvance(QStringLiteral("Exportar el Análisis y Diseño a Excel")));
}

}  // namespace
}  // namespace cimbra
