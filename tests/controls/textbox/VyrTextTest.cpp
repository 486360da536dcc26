/*
 * Checks the single-line and the multi-line text box from the outside: key and mouse events go
 * straight to the inner edit, its viewport or the margin, and the results are read from the boxes'
 * text, signals, properties, geometry and painted surface. Where both boxes keep the same rule,
 * one table of cases runs over the two of them. The tests that depend on focus place two boxes in
 * one window and activate it, so that focus can really leave one and enter the other. The
 * clipboard and the dialogs' warning hook outlive a single test, so a test that relies on them
 * sets them itself.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <vector>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QWheelEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <functional>
#include <memory>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTest>

#include "controls/base/PaginaPropiedades.h"
#include "controls/textbox/CasoTexto.h"
#include "controls/textbox/PaginasTexto.h"
#include "controls/textbox/VyrMText.h"
#include "controls/textbox/VyrText.h"

namespace cimbra {
namespace {

// Types a text key by key, accented letters included (QTest only types ASCII).
void Teclear(QWidget* w, const QString& texto) {
  for (const QChar c : texto) {
    // The key code is the code point of the capital, which for these Latin letters equals Qt's key
    // value: 'a' gives 65 (Qt::Key_A) and 'ñ' gives 209 (Qt::Key_Ntilde). The event's text keeps
    // the letter as written, so any change of case seen later comes from the box.
    const int tecla = c.toUpper().unicode();
    QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
    // sendEvent delivers at once and doesn't take ownership, so the event can live on the stack
    // and the edit has handled one letter before the next is built.
    QApplication::sendEvent(w, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &suelta);
  }
}

// Covers the two conversions apart from any control: FiltrarTecla works on one key code,
// ConvertirCaso on a whole text. The modes are 0 none, 1 upper, 2 lower and 3 proper. They differ
// on accented vowels: ü (252) passes the key filter unchanged under upper, yet the whole-text
// conversion turns "güemes" into "GÜEMES".
TEST(CasoTexto, ConversionDeTeclasYDeTexto) {
  struct Tecla {
    int16_t entrada;
    int autoCase;
    int16_t salida;
  };
  // Proper case leaves a single key alone, because one key doesn't tell where a word begins. Enter
  // (13), Tab (9) and Esc (27) become 0, shown here in modes 0, 1 and 2, and 0 stands for a key
  // that inserts nothing.
  const Tecla teclas[] = {{'a', 1, 'A'}, {241, 1, 209} /* ñ -> Ñ */, {252, 1, 252} /* ü stays while typing */,
                          {193, 2, 193} /* Á stays while typing */, {'Q', 2, 'q'}, {'q', 3, 'q'},
                          {13, 0, 0}, {9, 1, 0}, {27, 2, 0}, {'x', 0, 'x'}};
  for (const Tecla& t : teclas) EXPECT_EQ(FiltrarTecla(t.entrada, t.autoCase), t.salida) << t.entrada;
  // Proper case also lowers the letters inside a word: "mcDONALD" gives "Mcdonald". A full stop
  // does not begin a new word, so "s.a." gives "S.a.".
  EXPECT_EQ(ConvertirCaso(QStringLiteral("mcDONALD s.a."), 3), QStringLiteral("Mcdonald S.a."));
  EXPECT_EQ(ConvertirCaso(QStringLiteral("güemes"), 1), QStringLiteral("GÜEMES"));
  EXPECT_EQ(ConvertirCaso(QStringLiteral("ÁREA"), 2), QStringLiteral("área"));
  // Tab and line break begin a new word just as a space does.
  EXPECT_EQ(ConvertirCaso(QStringLiteral("uno\tdos\ntres"), 3), QStringLiteral("Uno\tDos\nTres"));
}

TEST(VyrText, TecleoEnMayusculasLimiteYCambioUnaVez) {
  // Upper case and a limit of 5 act together: "ñandú y más" has 11 characters, the first five fill
  // the box and the other six are refused.
  VyrText t;
  t.resize(200, 24);
  t.SetAutoCase(VyrText::Upper);
  t.SetMaxLength(5);
  t.show();
  int cambios = 0;
  QList<int> pulsadas;
  QObject::connect(&t, &VyrText::Change, [&] { ++cambios; });
  QObject::connect(&t, &ControlVyr::KeyPress, [&](int16_t& k) { pulsadas << k; });
  Teclear(t.Editor(), QStringLiteral("ñandú y más"));
  EXPECT_EQ(t.Text(), QStringLiteral("ÑANDÚ"));
  // The size is asserted first because first() must not be called on an empty list.
  ASSERT_GE(pulsadas.size(), 1);
  // The host is told the key after the case filter: ñ (241) arrives as Ñ (209).
  EXPECT_EQ(pulsadas.first(), 209);

  // Typing has already raised Change, so the count restarts to measure SetText by itself.
  cambios = 0;
  // Six characters against a limit of 5: a text set by code is converted to capitals but keeps its
  // full length, and it raises one Change although the case is altered too.
  t.SetText(QStringLiteral("o'neil"));
  EXPECT_EQ(t.Text(), QStringLiteral("O'NEIL")) << "a text written by code is not cut";
  EXPECT_EQ(cambios, 1);

  // A host that cancels the key keeps it out.
  VyrText u;
  u.show();
  // KeyPress passes the key by reference, and the box uses the value the host leaves there.
  // Setting it to 0 drops the semicolon, so "a;b" ends as "ab".
  QObject::connect(&u, &ControlVyr::KeyPress, [](int16_t& k) {
    if (k == ';') k = 0;
  });
  Teclear(u.Editor(), QStringLiteral("a;b"));
  EXPECT_EQ(u.Text(), QStringLiteral("ab"));
}

// The length limit of both boxes holds for typing and pasting only; text set by code or loaded stays
// whole, a lowered limit cuts nothing, and 0 means no limit at all.
TEST(TextoLimitado, MaxLengthSoloParaLoTecleadoYPegado) {
  // The common base gives no access to the inner edit, to the text or to the selection, so each
  // box brings its own functions for them. That lets one table of cases run unchanged over both.
  struct Caja {
    const char* nombre;
    std::function<std::unique_ptr<ControlVyr>()> crear;
    std::function<QWidget*(ControlVyr*)> editor;
    std::function<QString(ControlVyr*)> texto;
    std::function<void(ControlVyr*, int, int)> seleccionar;  // from, length
  };
  const Caja cajas[] = {
      {"VyrText", [] { return std::make_unique<VyrText>(); },
       [](ControlVyr* c) -> QWidget* { return static_cast<VyrText*>(c)->Editor(); },
       [](ControlVyr* c) { return static_cast<VyrText*>(c)->Text(); },
       [](ControlVyr* c, int desde, int largo) { static_cast<VyrText*>(c)->Editor()->setSelection(desde, largo); }},
      {"VyrMText", [] { return std::make_unique<VyrMText>(); },
       [](ControlVyr* c) -> QWidget* { return static_cast<VyrMText*>(c)->Editor(); },
       [](ControlVyr* c) { return static_cast<VyrMText*>(c)->Text(); },
       [](ControlVyr* c, int desde, int largo) {
         QPlainTextEdit* e = static_cast<VyrMText*>(c)->Editor();
         // textCursor() returns a copy. Moving it changes nothing on screen until setTextCursor
         // hands it back, and the selection runs from the first position, the anchor, to the
         // second, which is moved with KeepAnchor.
         QTextCursor cur = e->textCursor();
         cur.setPosition(desde);
         cur.setPosition(desde + largo, QTextCursor::KeepAnchor);
         e->setTextCursor(cur);
       }},
  };
  // 40000 characters exceed 32767, the limit a QLineEdit has by default, so these cases show that
  // a limit of 0 really lifts it and is not just left unset.
  const QString largo40000(40000, QLatin1Char('z'));
  enum class Paso { Teclear, Pegar, Metodo, Codigo, Borrar };
  // One step under a limit. The initial text is written before the limit, the step then adds,
  // replaces or deletes, and the expected text is the whole content afterwards.
  struct Caso {
    const char* que;
    QString inicial;   // written by code before the limit
    int limite;
    Paso paso;
    QString dato;      // typed, pasted, written or loaded
    int selDesde, selLargo;  // selection the paste replaces (-1 none: caret at the end)
    QString esperado;
  };
  // Room is the limit minus the characters that stay. With "abcde", limit 5 and "bc" selected,
  // three stay and two fit, so "XYZ" goes in as "XY" and the result is "aXYde". With "ab" and
  // limit 5 the room is three, so "123456789" goes in as "123".
  const Caso casos[] = {
      {"typing stops at the limit", QString(), 5, Paso::Teclear, QStringLiteral("abcdefg"), -1, 0, QStringLiteral("abcde")},
      {"a paste that overflows goes in as far as it fits", QStringLiteral("ab"), 5, Paso::Pegar,
       QStringLiteral("123456789"), -1, 0, QStringLiteral("ab123")},
      {"a paste over a selection counts the selection as room", QStringLiteral("abcde"), 5, Paso::Pegar,
       QStringLiteral("XYZ"), 1, 2, QStringLiteral("aXYde")},
      {"an input-method commit is cut to the room", QStringLiteral("ab"), 4, Paso::Metodo, QStringLiteral("12345"), -1, 0,
       QStringLiteral("ab12")},
      {"a full box takes no paste", QStringLiteral("abcde"), 5, Paso::Pegar, QStringLiteral("XYZ"), -1, 0,
       QStringLiteral("abcde")},
      {"text set by code stays whole", QString(), 5, Paso::Codigo, QStringLiteral("abcdefgh"), -1, 0,
       QStringLiteral("abcdefgh")},
      {"a lowered limit cuts nothing, and typing adds nothing", QStringLiteral("abcdefgh"), 3, Paso::Teclear,
       QStringLiteral("x"), -1, 0, QStringLiteral("abcdefgh")},
      {"over the limit, deleting still works", QStringLiteral("abcdefgh"), 3, Paso::Borrar, QString(), -1, 0,
       QStringLiteral("abcdefg")},
      {"0 is no limit: a long text set by code stays whole", QString(), 0, Paso::Codigo, largo40000, -1, 0, largo40000},
      {"0 is no limit: typing goes on past 32767", largo40000, 0, Paso::Teclear, QStringLiteral("ab"), -1, 0,
       largo40000 + QStringLiteral("ab")},
  };
  for (const Caja& caja : cajas) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(caja.nombre) + ": " + c.que);
      // Each case gets a new control, so no limit, caret or text passes from one case to the next.
      auto control = caja.crear();
      control->resize(200, 60);
      control->show();
      QWidget* editor = caja.editor(control.get());
      // The text goes in before the limit, so that the check two lines below can tell whether
      // setting a limit cuts what is already there: "abcdefgh" must survive a limit of 3.
      control->FijarPropiedad(QStringLiteral("Text"), c.inicial);
      control->FijarPropiedad(QStringLiteral("MaxLength"), c.limite);
      EXPECT_EQ(caja.texto(control.get()), c.inicial) << "setting the limit cuts nothing";
      // Without a selection the caret is put at the end explicitly. Typing and pasting insert at
      // the caret and Backspace deletes before it, so the expected texts depend on it.
      if (c.selDesde >= 0) caja.seleccionar(control.get(), c.selDesde, c.selLargo);
      else caja.seleccionar(control.get(), int(c.inicial.size()), 0);
      switch (c.paso) {
        case Paso::Teclear: Teclear(editor, c.dato); break;
        case Paso::Pegar: {
          // The clipboard belongs to the whole application, so each paste fills it first instead
          // of relying on what an earlier case left.
          QGuiApplication::clipboard()->setText(c.dato);
          // Pasting goes through the key, Ctrl+V, with the control character that the combination
          // carries as its text, so the box's key handling sees it as it would from the keyboard.
          QKeyEvent pegar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
          QApplication::sendEvent(editor, &pegar);
          break;
        }
        case Paso::Metodo: {
          QInputMethodEvent metodo;
          // A commit without preedit text, as when an input method delivers finished characters.
          // It arrives without any key event, so a limit kept only in the key handling would miss
          // it.
          metodo.setCommitString(c.dato);
          QApplication::sendEvent(editor, &metodo);
          break;
        }
        case Paso::Codigo: control->FijarPropiedad(QStringLiteral("Text"), c.dato); break;
        case Paso::Borrar: QTest::keyClick(editor, Qt::Key_Backspace); break;
      }
      EXPECT_EQ(caja.texto(control.get()), c.esperado);
    }
    // A stored text longer than the stored limit loads whole.
    auto cargada = caja.crear();
    // Loading takes another path than FijarPropiedad, with both values in one bag. Eight
    // characters stay whole under a stored limit of 3, and the limit itself is still kept for
    // later typing.
    ASSERT_TRUE(cargada->ReadProperties(BolsaPropiedades{{QStringLiteral("Text"), QStringLiteral("abcdefgh")},
                                                          {QStringLiteral("MaxLength"), 3}}));
    EXPECT_EQ(caja.texto(cargada.get()), QStringLiteral("abcdefgh")) << caja.nombre;
    EXPECT_EQ(cargada->Propiedad(QStringLiteral("MaxLength")).toInt(), 3);
  }
}

// The edit's own context menu pastes within the limit too.
TEST(TextoLimitado, PegarDelMenuDelEditor) {
  // Same rule, reached through the menu action instead of Ctrl+V. The caret stands after "ab" and
  // the limit is 4, so two of the six clipboard characters go in.
  VyrText t;
  t.resize(200, 24);
  t.show();
  t.SetText(QStringLiteral("ab"));
  t.SetMaxLength(4);
  t.Editor()->setCursorPosition(2);
  QGuiApplication::clipboard()->setText(QStringLiteral("123456"));
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), t.Editor()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(t.Editor(), &menu);
  QAction* pegar = nullptr;
  // The action is found by the paste shortcut that the edit writes at the end of the menu text.
  // The label itself may be translated, so it would be a poor key.
  const QString atajo = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
      for (QAction* a : m->actions())
        if (a->text().endsWith(atajo)) pegar = a;
  // An assertion that stops the test here, since the next line uses the pointer.
  ASSERT_NE(pegar, nullptr);
  pegar->trigger();
  EXPECT_EQ(t.Text(), QStringLiteral("ab12"));
  // Closes the menu so that it doesn't stay open over the windows of later tests.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMenu*>(w)) m->close();
}

// SelLength 0 selects the whole text when the focus comes in; SelLength 1 leaves the choice to
// SelStart, where 1 puts the caret at the end without a selection. The full table of modes is in
// ModosDeFocoYSalida.
TEST(VyrText, EntradaDelFocoSegunSelLengthYSelStart) {
  QWidget ventana;
  auto* t = new VyrText(&ventana);
  auto* otro = new VyrText(&ventana);
  t->SetText(QStringLiteral("CIMBRA"));
  ventana.show();
  // A widget gets the keyboard focus only inside the active window, so without this no focus event
  // would reach the boxes.
  QApplication::setActiveWindow(&ventana);
  t->SetSelLength(0);
  // The focus goes to the other box first, because setFocus on a box that already has it is no
  // entry and would leave the selection untouched.
  otro->setFocus();
  t->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(t->Editor()->selectedText(), QStringLiteral("CIMBRA"));
  t->SetSelLength(1);
  t->SetSelStart(1);
  otro->setFocus();
  t->setFocus();
  QApplication::processEvents();
  // Position 6 is the end of "CIMBRA".
  EXPECT_EQ(t->Editor()->cursorPosition(), 6);
  EXPECT_TRUE(t->Editor()->selectedText().isEmpty());
}

// Leading and trailing spaces and the line break come back exactly as set. SetAutoCase then
// converts the text already in the box at once, accented letters included, without touching the
// spaces or the break.
TEST(VyrMText, SaltosDeLineaYMayusculas) {
  VyrMText m;
  m.show();
  m.SetText(QStringLiteral("  línea uno\nlínea dos  "));
  EXPECT_EQ(m.Text(), QStringLiteral("  línea uno\nlínea dos  "));
  m.SetAutoCase(1);
  EXPECT_EQ(m.Text(), QStringLiteral("  LÍNEA UNO\nLÍNEA DOS  "));
}

// Follows the link between the edit, its hidden scroll bar and the box's own bar in both
// directions, then the way the lines are counted: partly visible lines, wrapped paragraphs and
// paragraphs not yet laid out.
TEST(VyrMText, BarraPropiaSigueAlTexto) {
  VyrMText m;
  m.resize(200, 120);
  m.show();
  QStringList lineas;
  for (int i = 0; i < 60; ++i) lineas << QStringLiteral("línea %1").arg(i);
  m.SetText(lineas.join(QLatin1Char('\n')));
  BarraVyr* b = m.Barra();
  ASSERT_FALSE(b->isHidden());
  EXPECT_FALSE(m.Editor()->verticalScrollBar()->isVisible()) << "the edit's own bar stays hidden";
  EXPECT_FALSE(b->Geometria().Deshabilitada());
  EXPECT_TRUE(b->Geometria().PulgarVisible());
  // The edit ends where the bar's strip begins: no overlap.
  EXPECT_LE(m.Editor()->geometry().right(), b->geometry().left());

  const QPoint abajo = b->Rectangulo(BarraVyr::BotonAbajo).center();
  QTest::mouseClick(b, Qt::LeftButton, {}, abajo);
  // The edit's vertical scroll bar counts lines, so one click on the down button makes its value
  // 1.
  EXPECT_EQ(m.Editor()->verticalScrollBar()->value(), 1);
  // The wheel moves the thumb too; a scroll by any other means leaves it.
  const float antes = b->Geometria().Arriba();
  // Scrolling the edit by code moves the view but not the thumb, and this keeps the thumb's
  // position from before for the wheel check below.
  m.Editor()->verticalScrollBar()->setValue(30);
  EXPECT_EQ(b->Geometria().Arriba(), antes);
  const QPoint centro = m.Editor()->viewport()->rect().center();
  // An angle delta of -120 is one wheel notch downwards. It goes to the viewport, the widget of a
  // QPlainTextEdit that receives the mouse.
  QWheelEvent rueda(centro, m.Editor()->viewport()->mapToGlobal(centro), {}, QPoint(0, -120), Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(m.Editor()->viewport(), &rueda);
  QApplication::processEvents();
  EXPECT_GT(m.Editor()->verticalScrollBar()->value(), 30);
  EXPECT_GT(b->Geometria().Arriba(), antes);

  // A short text: the bar shows disabled.
  m.SetText(QStringLiteral("corto"));
  // One line fits whole, so the bar has nothing to scroll.
  EXPECT_TRUE(b->Geometria().Deshabilitada());
  EXPECT_EQ(b->EstadoDe(BarraVyr::BotonArriba), BarraVyr::Inhabilitado);

  // Without the bar the edit takes the whole width again.
  m.SetScrollBar(false);
  EXPECT_TRUE(b->isHidden());
  // The edit's right side now lies beyond the place where the hidden bar began.
  EXPECT_GT(m.Editor()->geometry().right(), b->geometry().left());

  // A view that shows the last of its lines only in part counts it as visible; the count of the
  // text's lines is its own, not the view's.
  VyrMText f;
  f.resize(300, 238);
  f.show();
  const double alto = QFontMetrics(f.Editor()->font()).lineSpacing();
  const int visibles = f.Barra()->lineasVisibles();
  // If the height were an exact multiple of the line height, no line would show in part and the
  // checks below would prove nothing.
  ASSERT_NE(std::fmod(f.Editor()->viewport()->height() / alto, 1.0), 0.0) << "the last line shows in part";
  // A text of exactly as many lines as are visible, the partial one included, leaves the bar
  // disabled; three more lines enable it.
  for (const int n : {visibles, visibles + 3}) {
    QStringList texto;
    for (int i = 0; i < n; ++i) texto << QStringLiteral("línea %1").arg(i);
    f.SetText(texto.join(QLatin1Char('\n')));
    EXPECT_EQ(f.Barra()->lineas(), n);
    EXPECT_EQ(f.Barra()->Geometria().Deshabilitada(), n == visibles) << n;
  }
  // Lines wrapped by the view count one by one.
  f.SetText(QStringLiteral("palabra ").repeated(200));
  EXPECT_GT(f.Barra()->lineas(), visibles);
  EXPECT_FALSE(f.Barra()->Geometria().Deshabilitada());
  // Wrapped paragraphs the view has not reached yet count as wrapped too: the count does not
  // change when the text scrolls to them.
  VyrMText w;
  w.resize(160, 120);
  w.show();
  // Twelve paragraphs of six words in a box 160 wide, so the text runs past the view and the last
  // paragraphs are out of sight when the first count is taken.
  w.SetText(QStringList(12, QStringLiteral("palabra ").repeated(6)).join(QLatin1Char('\n')));
  const int alInicio = w.Barra()->lineas();
  // Scrolling to the end can lay out more wrapped lines and so raise the maximum. The second
  // scroll, after the events are handled, goes to the end that is then valid.
  w.Editor()->verticalScrollBar()->setValue(w.Editor()->verticalScrollBar()->maximum());
  QApplication::processEvents();
  w.Editor()->verticalScrollBar()->setValue(w.Editor()->verticalScrollBar()->maximum());
  EXPECT_EQ(alInicio, w.Barra()->lineas());
  EXPECT_EQ(alInicio, w.Editor()->document()->lineCount()) << "every paragraph laid out at the end";
}

// The page and arrow keys move the thumb to the first visible line when the key comes up.
TEST(VyrMText, TeclasDePaginaYFlechaMuevenElPulgar) {
  VyrMText m;
  m.resize(150, 120);
  m.show();
  QStringList lineas;
  for (int i = 0; i < 40; ++i) lineas << QStringLiteral("l%1").arg(i);
  m.SetText(lineas.join(QLatin1Char('\n')));
  m.Editor()->setFocus();
  const BarraVyr* b = m.Barra();
  const float arriba = b->Geometria().F();
  for (const Qt::Key tecla : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Down}) {
    // keyClick sends press and release, and the comparison below comes after the release, when the
    // thumb has to be in place.
    QTest::keyClick(m.Editor(), tecla);
    const int primera = m.Editor()->verticalScrollBar()->value();
    // The expected position is worked out on a copy of the bar's geometry: Posicionar puts the
    // copy's thumb at the first visible line, and the real thumb must be at the same height. The
    // bar itself is not touched.
    GeometriaBarra g = b->Geometria();
    g.Posicionar(primera);
    EXPECT_FLOAT_EQ(b->Geometria().Arriba(), g.Arriba()) << tecla << " first line " << primera;
  }
  EXPECT_GT(b->Geometria().Arriba(), arriba);
}

// The frames of the text boxes, read on the control's surface at x = 20.
TEST(VyrText, MarcosDeCadaAspecto) {
  // Colours travel as 32-bit values with one byte per channel. Taking them apart with the
  // library's own functions keeps the channel order out of the test.
  const auto rgb = [](uint32_t c) { return QColor(RojoDe(c), VerdeDe(c), AzulDe(c)); };
  const QColor luz = rgb(ColorSistema(ColorLuzBoton)), sombra = rgb(ColorSistema(ColorSombraBoton)),
               cara = rgb(ColorSistema(ColorCaraBoton)), oscuro = rgb(ShadeColor(ColorSistema(ColorSombraBoton), -60, false));
  // The three colours are those expected on the top row, the row below it and the bottom row. With
  // a frame one pixel wide the second row shows what lies inside; with the silver frame 2 wide it
  // is still frame.
  struct Caso {
    const char* nombre;
    int appearance, estilo, tema, ancho;
    QColor arriba0, arriba1, abajo0;
  };
  const Caso casos[] = {
      {"own frame, blue", 0, 1, 0, 1, QColor(127, 157, 185), QColor(Qt::white), QColor(127, 157, 185)},
      {"own frame, silver, 2 wide", 0, 1, 1, 2, QColor(165, 172, 178), QColor(165, 172, 178), QColor(165, 172, 178)},
      {"own frame, olive", 0, 1, 2, 1, QColor(164, 185, 127), QColor(Qt::white), QColor(164, 185, 127)},
      {"no border", 1, 0, 0, 1, QColor(Qt::white), QColor(Qt::white), QColor(Qt::white)},
      {"lowered", 1, 1, 0, 1, sombra, oscuro, luz},
      {"raised", 1, 2, 0, 1, luz, cara, oscuro},
      {"flat standard", 1, 3, 0, 1, oscuro, QColor(Qt::white), oscuro},
      {"flat light", 1, 4, 0, 1, luz, cara, luz},
      {"flat shadow", 1, 5, 0, 1, sombra, cara, sombra},
      {"GB raised", 1, 6, 0, 1, luz, cara, sombra},
  };
  for (const Caso& c : casos) {
    VyrText t;
    t.resize(80, 24);
    t.FijarPropiedad(QStringLiteral("Appearance"), c.appearance);
    t.FijarPropiedad(QStringLiteral("Border3DStyle"), c.estilo);
    t.FijarPropiedad(QStringLiteral("XPTheme"), c.tema);
    t.FijarPropiedad(QStringLiteral("WinBorderWidth"), c.ancho);
    // The surface is read without showing the box, so these checks don't depend on a window.
    const QImage& s = t.Superficie();
    EXPECT_EQ(s.pixelColor(20, 0), c.arriba0) << c.nombre;
    EXPECT_EQ(s.pixelColor(20, 1), c.arriba1) << c.nombre;
    EXPECT_EQ(s.pixelColor(20, s.height() - 1), c.abajo0) << c.nombre;
  }

  // The multi-line box: one-pixel frames; custom and flat in their colour darkened by 60.
  struct CasoM {
    int appearance;
    QColor borde;
  };
  const CasoM casosM[] = {{0, QColor(127, 157, 185)},
                          {1, rgb(ShadeColor(0x00E9B8A0u, -60, false))},
                          {2, rgb(ShadeColor(0x00EDC5B1u, -60, false))}};
  for (const CasoM& c : casosM) {
    VyrMText m;
    m.resize(100, 20);
    m.SetAppearance(c.appearance);
    const QImage& s = m.Superficie();
    EXPECT_EQ(s.pixelColor(50, 0), c.borde) << c.appearance;
    EXPECT_EQ(s.pixelColor(0, 10), c.borde) << c.appearance;
    EXPECT_EQ(s.pixelColor(99, 19), c.borde) << c.appearance;
    EXPECT_EQ(s.pixelColor(50, 1), QColor(Qt::white)) << c.appearance;
  }
  // Disabled: the pale field colour inside the frame.
  VyrMText m;
  m.resize(100, 20);
  m.FijarPropiedad(QStringLiteral("Enabled"), false);
  // The same pixel that is white in an enabled box.
  EXPECT_EQ(m.Superficie().pixelColor(50, 1), QColor(235, 235, 228));
}

// The 3-D border on a 20 x 10 surface: which pixels each style paints, in which tone.
TEST(Marco3D, EstilosEnVeintepor10) {
  // Draws the border on a small image filled with a colour that no tone of the border shares, so a
  // pixel still at (1, 2, 3) is one the function left alone.
  const uint32_t relleno = RGBVyr(1, 2, 3);
  // The flag chooses between the system colours and tones worked out from the base colour; with
  // the flag off the base passed is 0.
  auto pintar = [&](int estilo, bool propio, uint32_t base) {
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(QColor(1, 2, 3));
    QPainter p(&img);
    Marco3D(p, 20, 10, estilo, propio, base);
    // Painting has to end before the image is returned, because a painter must not be active on an
    // image that is being handed on.
    p.end();
    return img;
  };
  const auto rgb = [](uint32_t c) { return QColor(RojoDe(c), VerdeDe(c), AzulDe(c)); };
  const uint32_t sombra = ColorSistema(ColorSombraBoton), luz = ColorSistema(ColorLuzBoton),
                 cara = ColorSistema(ColorCaraBoton), oscuro = ShadeColor(sombra, -60, false);
  // Lowered, system colours: each expected colour over its run of pixels.
  struct Tramo {
    int x1, y1, x2, y2;  // both ends included
    uint32_t color;
  };
  // The corners follow from the run lengths: the top run stops at x = 18, so pixel (19, 0) belongs
  // to the light right side, and the left run stops at y = 8, so (0, 9) belongs to the light
  // bottom. The inner ring repeats this one pixel further in, with the dark and face tones.
  const Tramo hundido[] = {{0, 0, 18, 0, sombra}, {0, 0, 0, 8, sombra}, {0, 9, 18, 9, luz},  {19, 0, 19, 9, luz},
                           {1, 1, 17, 1, oscuro}, {1, 1, 1, 7, oscuro}, {1, 8, 18, 8, cara}, {18, 1, 18, 8, cara}};
  const QImage l = pintar(1, false, 0);
  for (const Tramo& t : hundido)
    for (int x = t.x1; x <= t.x2; ++x)
      for (int y = t.y1; y <= t.y2; ++y) EXPECT_EQ(l.pixelColor(x, y), rgb(t.color)) << x << "," << y;
  EXPECT_EQ(l.pixelColor(2, 2), rgb(relleno)) << "the inside is not touched";

  // Flat standard: one ring of the dark tone, corners included; the next ring untouched.
  const QImage f = pintar(3, false, 0);
  for (const QPoint q : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 9), QPoint(19, 9), QPoint(10, 0), QPoint(0, 5)})
    EXPECT_EQ(f.pixelColor(q), rgb(oscuro)) << q.x() << "," << q.y();
  for (const QPoint q : {QPoint(1, 1), QPoint(18, 8), QPoint(10, 1)}) EXPECT_EQ(f.pixelColor(q), rgb(relleno));

  // No border, and styles outside 1..6, paint nothing.
  QImage vacia(20, 10, QImage::Format_RGB32);
  vacia.fill(QColor(1, 2, 3));
  // These are tried with system colours and with a base colour of their own, since the choice of
  // tones must not bring a border to a style that has none.
  for (const int estilo : {0, 7, -1}) {
    EXPECT_EQ(pintar(estilo, false, 0), vacia) << estilo;
    EXPECT_EQ(pintar(estilo, true, 0xFFFFFF), vacia) << estilo;
  }

  // Tones from Edit3DColor: raised style shows bright at (5,0), face at (5,1), dark at (5,9), shadow at (5,8).
  struct Tonos {
    uint32_t base;
    QColor brillo, cara, oscuro, sombra;
  };
  // From white, the face, shadow and dark tones lie 10, 50 and 90 lower, while the bright one
  // cannot pass 255. From black only the bright tone moves, up to 90, because the others cannot go
  // below 0. The two bases together show both ends of the clamping.
  const Tonos tonos[] = {{0xFFFFFF, QColor(255, 255, 255), QColor(245, 245, 245), QColor(165, 165, 165), QColor(205, 205, 205)},
                         {0x000000, QColor(90, 90, 90), QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0)}};
  for (const Tonos& t : tonos) {
    const QImage r = pintar(2, true, t.base);
    EXPECT_EQ(r.pixelColor(5, 0), t.brillo);
    EXPECT_EQ(r.pixelColor(5, 1), t.cara);
    EXPECT_EQ(r.pixelColor(5, 9), t.oscuro);
    EXPECT_EQ(r.pixelColor(5, 8), t.sombra);
  }
  // GB raised: three rings; the inner ring's top in the shadow tone.
  const QImage g = pintar(6, false, 0);
  // On a surface 10 high the third ring has its top at y = 2 and its bottom at y = 7, and y = 3 is
  // already inside.
  EXPECT_EQ(g.pixelColor(5, 2), rgb(sombra));
  EXPECT_EQ(g.pixelColor(5, 7), rgb(cara));
  EXPECT_EQ(g.pixelColor(5, 3), rgb(relleno));
}

// Drives the property pages the way a user would: find an editor by property name, change it,
// apply, then read the control. Values reach the control through Aplicar, whose result tells
// whether they were accepted.
TEST(VyrText, PaginasDePropiedades) {
  QStringList avisos;
  // The hook collects the warnings instead of showing them. It holds a reference to a local list,
  // so it must be removed before this test ends, as its last line does.
  DialogoPropiedades::FijarAviso([&](const QString& x) { avisos << x; });
  VyrText t;
  t.SetText(QStringLiteral("uno"));
  // The caller owns the dialog, and it is declared after the box it edits, so it is destroyed
  // first.
  std::unique_ptr<DialogoPropiedades> p(PaginasVyrText(&t));
  auto* texto = qobject_cast<QLineEdit*>(p->Editor(QStringLiteral("Text")));
  ASSERT_TRUE(texto);
  EXPECT_EQ(texto->text(), QStringLiteral("uno"));
  texto->setText(QStringLiteral("dos"));
  // Entry 1 is upper case, which is why the text typed as "dos" reads "DOS" after applying.
  qobject_cast<QComboBox*>(p->Editor(QStringLiteral("AutoCase")))->setCurrentIndex(1);
  qobject_cast<QLineEdit*>(p->Editor(QStringLiteral("WinBorderWidth")))->setText(QStringLiteral("2"));
  EXPECT_TRUE(p->Aplicar());
  EXPECT_EQ(t.Text(), QStringLiteral("DOS"));
  EXPECT_EQ(t.Propiedad(QStringLiteral("WinBorderWidth")).toInt(), 2);

  VyrMText m;
  std::unique_ptr<DialogoPropiedades> q(PaginasVyrMText(&m));
  auto* barra = qobject_cast<QCheckBox*>(q->Editor(QStringLiteral("ScrollBar")));
  ASSERT_TRUE(barra);
  // The box starts with its bar on, so the click below turns it off.
  EXPECT_TRUE(barra->isChecked());
  barra->click();
  qobject_cast<QComboBox*>(q->Editor(QStringLiteral("Appearance")))->setCurrentIndex(2);
  qobject_cast<QComboBox*>(q->Editor(QStringLiteral("Alignment")))->setCurrentIndex(1);
  EXPECT_TRUE(q->Aplicar());
  EXPECT_FALSE(m.ScrollBar());
  EXPECT_EQ(m.Appearance(), VyrMText::FlatText);
  EXPECT_EQ(m.Editor()->document()->defaultTextOption().alignment(), Qt::AlignRight);

  // The text is written before its case: typed under Upper and applied with None, it stays as
  // the old case made it; applied with Upper, the new case converts it.
  struct Caso {
    const char* nombre;
    int antes, elegido;
    const char* tecleado;
    const char* queda;
  };
  const Caso casos[] = {
      {"Upper to None: the old case converts", 1, 0, "Mixed", "MIXED"},
      {"None to Upper: the new case converts", 0, 1, "abc", "ABC"},
      {"Proper to Lower", 3, 2, "uno DOS", "uno dos"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (const bool multilinea : {true, false}) {
      VyrMText mt;
      VyrText st;
      // The shared base type is enough here, because case and text are set and read by property
      // name.
      ControlVyr& caja = multilinea ? static_cast<ControlVyr&>(mt) : static_cast<ControlVyr&>(st);
      caja.FijarPropiedad(QStringLiteral("AutoCase"), c.antes);
      std::unique_ptr<DialogoPropiedades> d(multilinea ? PaginasVyrMText(&mt) : PaginasVyrText(&st));
      qobject_cast<QLineEdit*>(d->Editor(QStringLiteral("Text")))->setText(QString::fromUtf8(c.tecleado));
      qobject_cast<QComboBox*>(d->Editor(QStringLiteral("AutoCase")))->setCurrentIndex(c.elegido);
      EXPECT_TRUE(d->Aplicar());
      EXPECT_EQ(caja.Propiedad(QStringLiteral("Text")).toString(), QString::fromUtf8(c.queda)) << multilinea;
    }
  }
  // An empty MaxLength stops the single-line page's apply before anything else is written.
  VyrText corta;
  // The new text would be accepted by itself; the page still has to refuse it together with the
  // empty limit, so a failed apply leaves the control as it was.
  std::unique_ptr<DialogoPropiedades> r(PaginasVyrText(&corta));
  qobject_cast<QLineEdit*>(r->Editor(QStringLiteral("Text")))->setText(QStringLiteral("nuevo"));
  qobject_cast<QLineEdit*>(r->Editor(QStringLiteral("MaxLength")))->setText(QString());
  EXPECT_FALSE(r->Aplicar());
  EXPECT_NE(corta.Text(), QStringLiteral("nuevo"));
  // The list has been filling since the beginning of the test, so exactly one entry also shows
  // that the earlier applies gave no warning.
  EXPECT_EQ(avisos.size(), 1) << avisos.join(QLatin1Char('\n')).toStdString();
  // Removes the hook while the list it writes to still exists.
  DialogoPropiedades::FijarAviso({});
}

// Loading stored text goes through the single-line box's change handling and raises Change;
// the multi-line box keeps quiet while it loads.
TEST(VyrText, CargarYAvisarCambio) {
  // The counter is declared before the box, so it is still there for any Change raised while the
  // box lives.
  int cambios = 0;
  VyrText t;
  QObject::connect(&t, &VyrText::Change, [&] { ++cambios; });
  ASSERT_TRUE(t.ReadProperties(BolsaPropiedades{{QStringLiteral("Text"), QStringLiteral("guardado")}}));
  EXPECT_EQ(t.Text(), QStringLiteral("guardado"));
  // Loading raises one Change in the single-line box; the same load leaves the multi-line box's
  // counter at 0 further down.
  EXPECT_EQ(cambios, 1);
  VyrMText m;
  int cambiosM = 0;
  QObject::connect(&m, &VyrMText::Change, [&] { ++cambiosM; });
  ASSERT_TRUE(m.ReadProperties(BolsaPropiedades{{QStringLiteral("Text"), QStringLiteral("uno\ndos")}}));
  EXPECT_EQ(m.Text(), QStringLiteral("uno\ndos"));
  EXPECT_EQ(cambiosM, 0);
  // A later SetText adds just one more, so the load left no pending notice behind.
  t.SetText(QStringLiteral("otro"));
  EXPECT_EQ(cambios, 2);
}

// Sets each listed property, writes the bag, reads it into a second box and compares. The order of
// the keys is part of the contract: Text has to come last, after AutoCase and MaxLength.
TEST(VyrText, BolsaCompletaEnSuOrdenYDeIdaYVuelta) {
  // Every persisted member with a value other than its default, in the order a layout is read.
  const std::vector<std::pair<QString, QVariant>> valores = {
      {"BackColor", 0x00E0F0FFu},  {"ForeColor", 0x00102030u},   {"Enabled", false},
      {"Appearance", 1},           {"Alignment", 2},             {"LinkItem", QStringLiteral("R1C1")},
      {"LinkMode", 2},             {"LinkTimeout", 80},          {"LinkTopic", QStringLiteral("Excel|Hoja1")},
      {"OLEDragMode", 1},          {"OLEDropMode", 2},           {"PasswordChar", QStringLiteral("*")},
      {"RightToLeft", true},       {"SelLength", 0},             {"SelStart", 2},
      {"AutoCase", 1},             {"WinBorderWidth", 3},        {"WinBorderColor", 0x00123456u},
      {"WinBorderOverColor", 0x00654321u}, {"FontOverEffect", true}, {"FontOverColor", 0x0000FF00u},
      {"Border3DStyle", 6},        {"Locked", true},             {"Edit3DOption", 1},
      {"Edit3DColor", 0x00C0C0C0u}, {"MousePointer", 2},         {"WinGetTheme", 1},
      {"XPTheme", 2},              {"WinBorderColorOption", 1},  {"MaxLength", 10},
      {"WinBorderEffect", true},   {"Text", QStringLiteral("zapata")}};
  VyrText t;
  QStringList orden;
  for (const auto& [clave, valor] : valores) {
    // FijarPropiedad tells whether the box accepted the key, so a name it doesn't know stops the
    // test at that key.
    ASSERT_TRUE(t.FijarPropiedad(clave, valor)) << clave.toStdString();
    orden << clave;
  }
  // The font is set through SetFont and not through the table of values, so its key is added to
  // the expected order by hand: index 3, between Enabled and Appearance.
  QFont fuente = t.Font();
  fuente.setItalic(true);
  t.SetFont(fuente);
  orden.insert(3, QStringLiteral("Font"));
  BolsaPropiedades bolsa;
  t.WriteProperties(bolsa);
  EXPECT_EQ(bolsa.Claves(), orden) << "the table's order, the text written last";
  EXPECT_EQ(t.Text(), QStringLiteral("ZAPATA")) << "AutoCase converted the text at once";

  // Read back from lower-case keys: every member comes back; the text stays as stored until it changes.
  BolsaPropiedades minusculas;
  // Each key is copied in lower case, because a stored layout may spell the names in another case
  // and reading must find them anyway.
  for (const QString& k : bolsa.Claves()) minusculas.Escribir(k.toLower(), bolsa.Leer(k, {}), QVariant());
  // The text is replaced by one that breaks the stored upper case. If loading converted it, the
  // box would read "ABC" instead of "abc".
  minusculas.Escribir(QStringLiteral("text"), QStringLiteral("abc"), QString());
  VyrText vuelta;
  ASSERT_TRUE(vuelta.ReadProperties(minusculas));
  for (const auto& [clave, valor] : valores)
    if (clave != QLatin1String("Text")) {
      EXPECT_TRUE(BolsaPropiedades::Iguales(vuelta.Propiedad(clave), valor)) << clave.toStdString();
    }
  EXPECT_TRUE(vuelta.Font().italic());
  EXPECT_EQ(vuelta.Text(), QStringLiteral("abc"));

  // A bag without keys gives the defaults, and the control writes back only the theme setting:
  // with no visual-style renderer the automatic frame has fallen back to the manual one.
  VyrText vacia;
  // An empty bag still counts as a successful read: missing keys simply leave the defaults, such
  // as 50 for LinkTimeout and 1 for SelLength.
  ASSERT_TRUE(vacia.ReadProperties(BolsaPropiedades{}));
  BolsaPropiedades nada;
  vacia.WriteProperties(nada);
  EXPECT_EQ(nada.Claves(), QStringList{QStringLiteral("WinGetTheme")});
  EXPECT_EQ(vacia.Propiedad(QStringLiteral("WinGetTheme")).toInt(), 1);
  EXPECT_EQ(vacia.Propiedad(QStringLiteral("LinkTimeout")).toInt(), 50);
  EXPECT_EQ(vacia.SelLength(), 1);
}

// The separate font members are views of one font: setting one changes Font() and is announced
// under the member's own name, while the bag stores nothing but the Font key.
TEST(VyrText, AtributosDeFuenteViajanEnFont) {
  VyrText t;
  QStringList avisos;
  QObject::connect(&t, &ControlVyr::PropertyChanged, [&](const QString& n) { avisos << n; });
  t.SetFontBold(true);
  t.SetFontUnderline(true);
  t.SetFontSize(14.25);
  EXPECT_TRUE(t.FontBold());
  EXPECT_TRUE(t.Font().bold()) << "the same font object";
  EXPECT_TRUE(t.FontUnderline());
  // 14.25 points at 96 dots per inch are 14.25 * 96 / 72 = 19 pixels.
  EXPECT_EQ(t.Font().pixelSize(), 19);
  EXPECT_EQ(avisos, (QStringList{"FontBold", "FontUnderline", "FontSize"}));
  BolsaPropiedades bolsa;
  t.WriteProperties(bolsa);
  EXPECT_FALSE(bolsa.Contiene(QStringLiteral("FontBold")));
  VyrText vuelta;
  ASSERT_TRUE(vuelta.ReadProperties(bolsa));
  EXPECT_TRUE(vuelta.FontBold()) << "kept through the Font key alone";
  // The size hint leaves one pixel above and one below the text, so the restored larger font must
  // also raise it.
  EXPECT_GE(vuelta.sizeHint().height(), QFontMetrics(vuelta.Font()).height() + 2);

  VyrMText m;
  m.SetFontItalic(true);
  m.SetFontName(QStringLiteral("Courier New"));
  EXPECT_TRUE(m.Editor()->font().italic()) << "the multi-line edit takes the font";
  // The requested face is replaced by Liberation Mono, whose characters have the same widths, and
  // the name read back is that of the replacement.
  EXPECT_EQ(m.FontName(), QStringLiteral("Liberation Mono"));
  BolsaPropiedades bm;
  m.WriteProperties(bm);
  VyrMText mv;
  ASSERT_TRUE(mv.ReadProperties(bm));
  EXPECT_TRUE(mv.FontItalic());
}

// The first half checks the pure calculation for a box 100 wide, the second half the same rules on
// a live control. The margin is the height the frame takes at top and bottom together, so the
// smallest box is the text height plus the margin.
TEST(VyrText, ColocacionDelEditorPorAspecto) {
  struct Caso {
    const char* nombre;
    int appearance, tema, estilo, ancho, alineacion;
    int izquierda, anchura, margen;
  };
  // Take the 2-pixel frame: aligned left, the edit begins at 4 and is 94 wide, so it ends at 98
  // and leaves the frame's 2 pixels at the right. Aligned right, the same width begins at 2 and
  // the extra 2 pixels move to the right side. Centred, the edit uses the full 96 between the
  // frames. The raised GB frame works the same way with three pixels a side.
  const Caso casos[] = {
      {"windows automatic, left", 0, 0, 1, 1, 0, 3, 96, 2},
      {"windows automatic, right", 0, 0, 1, 1, 1, 1, 96, 2},
      {"windows automatic, centred", 0, 0, 1, 1, 2, 1, 98, 2},
      {"windows manual 2 wide, left", 0, 1, 1, 2, 0, 4, 94, 4},
      {"windows manual 2 wide, right", 0, 1, 1, 2, 1, 2, 94, 4},
      {"windows manual 2 wide, centred", 0, 1, 1, 2, 2, 2, 96, 4},
      {"3-D lowered, left", 1, 0, 1, 1, 0, 3, 94, 4},
      {"3-D none, right", 1, 0, 0, 1, 1, 2, 94, 4},
      {"3-D flat shadow, centred", 1, 0, 5, 1, 2, 2, 96, 4},
      {"3-D raised GB, left", 1, 0, 6, 1, 0, 5, 92, 6},
      {"3-D raised GB, right", 1, 0, 6, 1, 1, 3, 92, 6},
      {"3-D raised GB, centred", 1, 0, 6, 1, 2, 3, 94, 6},
  };
  for (const Caso& c : casos) {
    // The result is optional: no value means the look has no rule and the caller leaves the edit's
    // columns alone.
    const auto r = ColocarEditorLinea(c.appearance, c.tema, c.estilo, c.ancho, c.alineacion, 100);
    ASSERT_TRUE(r.has_value()) << c.nombre;
    EXPECT_EQ(r->izquierda, c.izquierda) << c.nombre;
    EXPECT_EQ(r->ancho, c.anchura) << c.nombre;
    EXPECT_EQ(r->margen, c.margen) << c.nombre;
  }
  EXPECT_FALSE(ColocarEditorLinea(1, 0, 7, 1, 0, 100)) << "a 3-D style without a rule leaves the edit";
  EXPECT_FALSE(ColocarEditorLinea(2, 0, 1, 1, 0, 100));
  // Alignment 3 has no columns, but the frame 2 wide still gives a margin of 4. The caller must
  // therefore check the columns flag before it uses left and width.
  const auto fuera = ColocarEditorLinea(0, 1, 1, 2, 3, 100);
  ASSERT_TRUE(fuera.has_value()) << "an unknown alignment still fits the height";
  EXPECT_FALSE(fuera->columnas) << "and leaves the left edge and width";
  EXPECT_EQ(fuera->margen, 4);

  // On the control: centred vertically with the odd pixel below; a box too low for its text grows.
  VyrText t;
  const int alto = QFontMetrics(t.Font()).height();
  t.show();
  t.resize(100, alto + 7);
  // Seven spare pixels are split as 3 above and 4 below.
  EXPECT_EQ(t.Editor()->geometry(), QRect(3, 3, 96, alto));
  t.SetAlignment(VyrText::Center);
  EXPECT_EQ(t.Editor()->geometry(), QRect(1, 3, 98, alto));
  t.resize(100, 4);
  // The requested height of 4 is overruled: text height plus one pixel of frame on each side.
  EXPECT_EQ(t.height(), alto + 2);
  EXPECT_EQ(t.Editor()->y(), 1);
  t.FijarPropiedad(QStringLiteral("Appearance"), 1);
  t.FijarPropiedad(QStringLiteral("Border3DStyle"), 6);
  EXPECT_EQ(t.height(), alto + 6) << "the raised frame needs three pixels a side";
  // A box sized too low before it is shown grows and centres its text in the new height.
  QWidget hoja;
  auto* baja = new VyrText(&hoja);
  // The height of 8 is set before the window is shown, so the growth has to happen by the time of
  // the first showing.
  baja->setGeometry(10, 10, 100, 8);
  hoja.show();
  EXPECT_EQ(baja->height(), alto + 2);
  EXPECT_EQ(baja->Editor()->geometry(), QRect(3, 1, 96, alto));
  // An alignment outside 0-2 (from a bag or code) keeps the edit's columns; a larger font still
  // gives it the text's height, grows the box and centres the edit.
  baja->SetAlignment(3);
  // The new font changes the text height, and with it the box's smallest height, without any call
  // to resize. Left and width stay at the 3 and 96 of the last valid alignment.
  baja->SetFontSize(20);
  const int grande = QFontMetrics(baja->Font()).height();
  EXPECT_EQ(baja->height(), grande + 2);
  EXPECT_EQ(baja->Editor()->geometry(), QRect(3, 1, 96, grande));
  // A look without a rule keeps the edit's size and columns, and still centres it.
  baja->FijarPropiedad(QStringLiteral("Appearance"), 2);
  // Twenty spare pixels put the edit's top at 10, even though this look gives no columns.
  baja->resize(100, grande + 20);
  EXPECT_EQ(baja->Editor()->geometry(), QRect(3, 10, 96, grande));
}

// A box newly placed on a form takes its object name as text, so the name has to be set before
// InitProperties. A box filled by ReadProperties is treated differently: it keeps a lower height.
TEST(VyrText, NuevaInstanciaYPista) {
  VyrText t;
  t.setObjectName(QStringLiteral("txtNombre"));
  t.InitProperties();
  EXPECT_EQ(t.Text(), QStringLiteral("txtNombre")) << "a new box shows its own name";
  VyrMText m;
  m.setObjectName(QStringLiteral("txtNotas"));
  // The spy is attached before InitProperties, otherwise a Change raised there would go unseen and
  // the count of 0 would mean nothing.
  QSignalSpy cambios(&m, &VyrMText::Change);
  m.InitProperties();
  EXPECT_EQ(m.Text(), QStringLiteral("txtNotas")) << "the multi-line box too";
  EXPECT_EQ(m.Editor()->toPlainText(), QStringLiteral("txtNotas"));
  EXPECT_EQ(cambios.count(), 0) << "placing it raises no Change";
  BolsaPropiedades bolsa;
  t.WriteProperties(bolsa);
  // The name shown as text is stored like any other text. WinGetTheme appears as well because the
  // automatic frame has already fallen back to the manual one.
  EXPECT_EQ(bolsa.Claves(), (QStringList{QStringLiteral("WinGetTheme"), QStringLiteral("Text")}));
  t.setToolTip(QStringLiteral("Nombre de la zapata"));
  t.resize(120, 13);
  t.show();
  QApplication::processEvents();
  // At 15 twips to the pixel, 285 twips are 19 pixels, so the requested 13 is raised.
  EXPECT_GE(t.height(), 19) << "a new box is at least 285 twips high";
  // The edit covers most of the box, so the tip has to reach it or it would show over the margin
  // alone.
  EXPECT_EQ(t.Editor()->toolTip(), QStringLiteral("Nombre de la zapata"));

  VyrText cargada;
  ASSERT_TRUE(cargada.ReadProperties(BolsaPropiedades{}));
  // The text height plus the one-pixel frame on each side, the least a box with this look can
  // have.
  const int justo = QFontMetrics(cargada.Font()).height() + 2;
  cargada.resize(120, justo);
  cargada.show();
  QApplication::processEvents();
  EXPECT_EQ(cargada.height(), justo) << "a loaded box keeps its height when its text fits";
}

// Follows keys from the event to the host and to the text, then the conversion while typing, and
// last the rule that a changed pointer takes effect with the next layout.
TEST(VyrText, TeclasCasosYPunteros) {
  VyrText t;
  t.resize(200, 24);
  t.show();
  QList<int> pulsadas, bajadas;
  QObject::connect(&t, &ControlVyr::KeyPress, [&](int16_t& k) { pulsadas << k; });
  QObject::connect(&t, &ControlVyr::KeyDown, [&](int16_t& k, int16_t&) { bajadas << k; });
  for (int tecla : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape}) {
    // Each event carries the control character a real keyboard would give, so an edit that took it
    // as text would make the final emptiness check fail.
    const QString texto = tecla == Qt::Key_Return ? "\r" : tecla == Qt::Key_Tab ? "\t" : "\x1b";
    QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(t.Editor(), &pulsa);
  }
  EXPECT_EQ(pulsadas, (QList<int>{0, 0, 0})) << "Enter, Tab and Esc insert nothing";
  // KeyDown gets the key codes 13, 9 and 27 from before the filter, so a host can still react to
  // Enter, Tab and Esc although KeyPress hands it 0.
  EXPECT_EQ(bajadas, (QList<int>{13, 9, 27})) << "KeyDown keeps their codes";
  EXPECT_TRUE(t.Text().isEmpty());

  struct Caso {
    int autoCase;
    const char* tecleado;
    const char* texto;
  };
  const Caso casos[] = {{VyrText::Upper, "güemes", "GÜEMES"},
                        {VyrText::Lower, "ÁREA Útil", "área útil"},
                        {VyrText::Proper, "McDonald", "Mcdonald"},
                        {VyrText::None, "MeZcla", "MeZcla"}};
  for (const Caso& c : casos) {
    VyrText u;
    u.SetAutoCase(c.autoCase);
    u.show();
    int cambios = 0;
    QObject::connect(&u, &VyrText::Change, [&] { ++cambios; });
    // The letters the key filter leaves alone are settled by converting the whole text after each
    // key: ü passes as ü and still ends as Ü in "GÜEMES". Proper case depends on this step
    // entirely.
    Teclear(u.Editor(), QString::fromUtf8(c.tecleado));
    EXPECT_EQ(u.Text(), QString::fromUtf8(c.texto)) << c.tecleado;
    EXPECT_EQ(u.Editor()->cursorPosition(), u.Text().size()) << "the caret stays after the re-casing";
    // The length is taken from the decoded string: "güemes" has six characters but seven bytes.
    // The re-casing inside a key's handling must not add a second Change.
    EXPECT_EQ(cambios, QString::fromUtf8(c.tecleado).size()) << "one Change per key";
  }

  // Setting AutoCase converts at once; setting it back keeps the text.
  VyrText v;
  v.SetText(QStringLiteral("abc"));
  v.SetAutoCase(VyrText::Upper);
  EXPECT_EQ(v.Text(), QStringLiteral("ABC"));
  // The conversion is not undone, since the box keeps no copy of the text as it was before.
  v.SetAutoCase(VyrText::None);
  EXPECT_EQ(v.Text(), QStringLiteral("ABC"));

  // A locked box shows the arrow whatever the pointer; otherwise the margin shows the I-beam.
  v.SetMousePointer(2);
  // The box is already unlocked; the call is here because it lays the box out again, which is when
  // the new pointer is applied.
  v.SetLocked(false);
  EXPECT_EQ(v.cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(v.Editor()->cursor().shape(), Qt::CrossCursor);
  v.SetLocked(true);
  EXPECT_EQ(v.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(v.Editor()->cursor().shape(), Qt::ArrowCursor);
  v.SetMousePointer(0);
  EXPECT_EQ(v.cursor().shape(), Qt::ArrowCursor) << "the pointer takes effect at the next layout";
  v.SetLocked(false);
  EXPECT_EQ(v.cursor().shape(), Qt::IBeamCursor);
  // A resize is a layout too, for both boxes.
  {
    VyrText una;
    VyrMText varias;
    // The element type is written out because the two addresses have different types and a plain
    // brace list could not be deduced.
    for (ControlVyr* c : std::initializer_list<ControlVyr*>{&una, &varias}) {
      c->resize(120, 60);
      c->show();
      c->FijarPropiedad(QStringLiteral("MousePointer"), 2);
      // The size has to change for Qt to deliver a resize, hence 130 after 120.
      c->resize(130, 60);
      EXPECT_EQ(c->cursor().shape(), Qt::CrossCursor) << c->metaObject()->className();
    }
  }
  // Pointer 99 shows the icon over the edit and the margin.
  QPixmap icono(16, 16);
  icono.fill(Qt::red);
  // The icon is stored first, so it is there when pointer 99 asks for it, and the unlocking below
  // applies both.
  v.FijarPropiedad(QStringLiteral("MouseIcon"), icono);
  v.SetMousePointer(99);
  v.SetLocked(false);
  EXPECT_EQ(v.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(v.Editor()->cursor().shape(), Qt::BitmapCursor);
}

// Each row leaves the caret at a known place, moves the focus away, sets the mode and comes back.
// The second part checks the exit, where a loaded text in the wrong case is brought to the box's
// case.
TEST(VyrText, ModosDeFocoYSalida) {
  struct Caso {
    int selLength, selStart;
    int cursorPrevio;
    int cursor;
    bool todo;
  };
  // "CIMBRA": the caret is left at 3 before the focus leaves.
  const Caso casos[] = {{0, 2, 3, 6, true},   // All Text selects everything whatever SelStart says
                        {1, 0, 3, 3, false},  // Previous Position
                        {1, 1, 3, 6, false},  // End
                        {1, 2, 3, 0, false}}; // Beginning
  // Reaching the box with Tab follows the same modes as a click or code.
  for (const Qt::FocusReason motivo : {Qt::OtherFocusReason, Qt::TabFocusReason, Qt::BacktabFocusReason})
    for (const Caso& c : casos) {
      // A window for each row, so neither the focus nor a selection is inherited from the row
      // before.
      QWidget ventana;
      auto* t = new VyrText(&ventana);
      auto* otro = new VyrText(&ventana);
      t->SetText(QStringLiteral("CIMBRA"));
      ventana.show();
      QApplication::setActiveWindow(&ventana);
      t->setFocus();
      QApplication::processEvents();
      // The caret is moved while the box has the focus, so the exit that follows has position 3 to
      // remember for the Previous Position mode.
      t->Editor()->setCursorPosition(c.cursorPrevio);
      otro->setFocus();
      QApplication::processEvents();
      t->SetSelLength(c.selLength);
      t->SetSelStart(c.selStart);
      // A QLineEdit selects its whole text by itself when the focus arrives by Tab or Backtab.
      // Running these reasons too shows that the box's mode wins over that habit.
      t->setFocus(motivo);
      QApplication::processEvents();
      EXPECT_EQ(t->Editor()->cursorPosition(), c.cursor) << c.selLength << "/" << c.selStart << " " << motivo;
      EXPECT_EQ(t->Editor()->hasSelectedText(), c.todo) << c.selLength << "/" << c.selStart << " " << motivo;
    }

  // Leaving the box converts a loaded text that was stored in another case.
  QWidget ventana;
  auto* t = new VyrText(&ventana);
  auto* otro = new VyrText(&ventana);
  // The keys are in lower case here as well, and the text loads as stored although AutoCase is
  // upper.
  ASSERT_TRUE(t->ReadProperties(BolsaPropiedades{{"text", QStringLiteral("abc")}, {"autocase", 1}}));
  EXPECT_EQ(t->Text(), QStringLiteral("abc"));
  ventana.show();
  QApplication::setActiveWindow(&ventana);
  t->setFocus();
  QApplication::processEvents();
  // Leaving is what converts: nothing was typed, so no earlier step had touched the text.
  otro->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(t->Text(), QStringLiteral("ABC"));
}

// The over colour is left at its default, pure red, and is read from the edit's palette, since the
// edit draws the text. The effect has to work in both looks, not just with the Windows frame.
TEST(VyrText, HoverDelColorDeTextoEnAmbosAspectos) {
  for (int aspecto : {0, 1}) {
    VyrText t;
    t.resize(120, 24);
    t.FijarPropiedad(QStringLiteral("Appearance"), aspecto);
    t.FijarPropiedad(QStringLiteral("FontOverEffect"), true);
    t.show();
    int entradas = 0;
    QObject::connect(&t, &ControlVyr::MouseEnter, [&](int16_t, int16_t, float, float) { ++entradas; });
    // Kept from before the move, so the last check can show that the red came from the hover and
    // was not there already.
    const QColor antes = t.Editor()->palette().color(QPalette::Active, QPalette::Text);
    // A move over the margin, as the window system would deliver it.
    QMouseEvent mueve(QEvent::MouseMove, QPointF(1, 1), t.mapToGlobal(QPointF(1, 1)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&t, &mueve);
    ASSERT_TRUE(t.MouseInside());
    EXPECT_EQ(entradas, 1);
    EXPECT_EQ(t.Editor()->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0)) << aspecto;
    EXPECT_NE(antes, QColor(255, 0, 0));
  }
}

// Sends a move at a point given in the widget's own coordinates. A move is caused by no button, so
// the held buttons go in the separate argument; that difference decides whether a box counts the
// pointer as entered.
void MoverRaton(QWidget* w, QPointF p, Qt::MouseButtons botones = Qt::NoButton) {
  QMouseEvent m(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, botones, Qt::NoModifier);
  QApplication::sendEvent(w, &m);
}

// The pointer comes in and moves over the frame, outside the inner edit.
void EntrarRaton(ControlVyr* c) {
  // The enter event by itself does not mark the box as entered. It is sent because a window system
  // would send it first; the move over the margin does the work.
  QEnterEvent entra(QPointF(1, 1), c->mapToGlobal(QPointF(1, 1)), c->mapToGlobal(QPointF(1, 1)));
  QApplication::sendEvent(c, &entra);
  MoverRaton(c, QPointF(1, 1));
}

// Both boxes are entered only by a move without a button over the margin around their edit:
// coming straight onto the edit gives the edit's moves but no MouseEnter, and the entering move
// raises MouseEnter alone.
TEST(VyrText, EntradaDelRatonSoloPorElMargen) {
  VyrText t;
  VyrMText m;
  // The multi-line edit receives its mouse events in the viewport, the single-line edit in itself,
  // so the receiver is listed with each box.
  const std::pair<ControlVyr*, QWidget*> cajas[] = {{&t, t.Editor()}, {&m, m.Editor()->viewport()}};
  for (const auto& [caja, editor] : cajas) {
    SCOPED_TRACE(caja->metaObject()->className());
    caja->resize(120, 40);
    caja->show();
    QList<QString> eventos;
    QObject::connect(caja, &ControlVyr::MouseEnter, [&](int16_t b, int16_t, float x, float y) {
      eventos << QStringLiteral("enter %1 %2,%3").arg(b).arg(x).arg(y);
    });
    QObject::connect(caja, &ControlVyr::MouseMove, [&](int16_t, int16_t, float, float) { eventos << QStringLiteral("move"); });
    // The pointer crosses into the box at a point over the edit, so the next move belongs to the
    // edit and none has gone over the margin yet.
    QEnterEvent entra(QPointF(20, 12), caja->mapToGlobal(QPointF(20, 12)), caja->mapToGlobal(QPointF(20, 12)));
    QApplication::sendEvent(caja, &entra);
    MoverRaton(editor, QPointF(10, 5));
    EXPECT_FALSE(caja->MouseInside());
    EXPECT_EQ(eventos, QList<QString>{QStringLiteral("move")}) << "the edit's move only";
    eventos.clear();
    MoverRaton(caja, QPointF(1, 2), Qt::LeftButton);
    EXPECT_FALSE(caja->MouseInside()) << "a move with a button down enters nothing";
    EXPECT_TRUE(eventos.isEmpty());
    // The first move without a button turns into MouseEnter with its position, 1,2, and the second
    // one arrives as an ordinary MouseMove. Together they give the two entries expected below.
    MoverRaton(caja, QPointF(1, 2));
    MoverRaton(caja, QPointF(2, 2));
    EXPECT_TRUE(caja->MouseInside());
    EXPECT_EQ(eventos, (QList<QString>{QStringLiteral("enter 0 1,2"), QStringLiteral("move")}));
    // The boxes outlive this pass of the loop but the list of events doesn't, so the lambdas that
    // write to it have to be disconnected here.
    QObject::disconnect(caja, nullptr, nullptr, nullptr);
  }
}

// Without a visual-style renderer the automatic Windows frame falls back to the built-in one for
// good, unannounced; the lit frame then takes the frame's width, and a theme setting other than
// automatic or manual lights nothing. The pale disabled colour belongs to the built-in frame.
TEST(VyrText, TemaManualYMarcoIluminado) {
  // Each row reads the lit frame back pixel by pixel, because the width it takes depends on the
  // theme setting as well as on the border width.
  const uint32_t encima = 0x0000FF00u;  // green
  struct Caso {
    const char* que;
    int tema, ancho;
    int pixelesIluminados;  // columns from the left edge in the over colour, at mid height
  };
  const Caso casos[] = {{"manual, 3 px frame: lit 3 px", 1, 3, 3},
                        {"automatic falls back to manual: lit as wide as the frame", 0, 2, 2},
                        {"another theme value lights nothing", 2, 3, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    VyrText t;
    t.resize(80, 30);
    QStringList avisos;
    QObject::connect(&t, &ControlVyr::PropertyChanged, [&](const QString& n) { avisos << n; });
    t.FijarPropiedad(QStringLiteral("WinGetTheme"), c.tema);
    t.FijarPropiedad(QStringLiteral("WinBorderWidth"), c.ancho);
    t.FijarPropiedad(QStringLiteral("WinBorderEffect"), true);
    t.FijarPropiedad(QStringLiteral("WinBorderOverColor"), encima);
    t.show();
    // A setting of 0 reads back as 1 once the fall-back has happened; any other value stays as
    // set.
    EXPECT_EQ(t.Propiedad(QStringLiteral("WinGetTheme")).toInt(), c.tema == 0 ? 1 : c.tema);
    // The single notice is the one from FijarPropiedad itself. A second one would mean that the
    // fall-back was announced to the host as if it had made the change.
    EXPECT_EQ(avisos.count(QStringLiteral("WinGetTheme")), 1) << "the fall-back is not announced";
    EntrarRaton(&t);
    ASSERT_TRUE(t.MouseInside());
    const QImage& s = t.Superficie();
    // Row 15 is half way down the box, away from the corners. With a frame 2 wide, columns 0 and 1
    // must be green and columns 2 and 3 must not, so a frame that is too wide fails as well.
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(s.pixelColor(x, 15) == QColor(0, 255, 0), x < c.pixelesIluminados) << "x " << x;
  }
  // Disabled: pale with the built-in frame, the back colour under any other theme setting.
  for (const int tema : {1, 2}) {
    VyrText t;
    t.resize(80, 30);
    t.FijarPropiedad(QStringLiteral("WinGetTheme"), tema);
    t.FijarPropiedad(QStringLiteral("Enabled"), false);
    // The setting alone decides here: the same disabled box is pale under 1 and keeps its white
    // back colour under 2.
    EXPECT_EQ(t.Superficie().pixelColor(40, 3), tema == 1 ? QColor(235, 235, 228) : QColor(Qt::white)) << tema;
  }
}

// displayText() is what the edit shows, and Text() remains the real content: seven letters give
// seven marks, and a new mark character replaces the old one at once.
TEST(VyrText, CaracterDeClave) {
  VyrText t;
  t.SetText(QStringLiteral("secreto"));
  t.FijarPropiedad(QStringLiteral("PasswordChar"), QStringLiteral("#"));
  EXPECT_EQ(t.Editor()->displayText(), QStringLiteral("#######"));
  t.FijarPropiedad(QStringLiteral("PasswordChar"), QStringLiteral("*"));
  EXPECT_EQ(t.Editor()->displayText(), QStringLiteral("*******"));
  // A full password box still takes a letter typed over its selected text.
  t.SetMaxLength(7);
  // Limit 7 and seven characters leave no room, but the selected ones are about to go, so the
  // letter is accepted and replaces them.
  t.Editor()->selectAll();
  Teclear(t.Editor(), QStringLiteral("x"));
  EXPECT_EQ(t.Text(), QStringLiteral("x"));
  t.FijarPropiedad(QStringLiteral("PasswordChar"), QString());
  EXPECT_EQ(t.Editor()->displayText(), QStringLiteral("x"));
}

// The multi-line box's edit lies 5 pixels in at the left, 2 at the top, 3 at the right and 1 at
// the bottom, and ends short of the bar's strip; with the bar the box keeps room for its buttons.
TEST(VyrMText, DisposicionAltoMinimoYPunteros) {
  // The bar's width also measures its square buttons, so the smallest height with a bar is two
  // buttons plus two pixels of frame. Taking it from the class keeps the sums below right if the
  // width changes.
  const int w = VyrMText::AnchoBarra();
  VyrMText m;
  m.SetScrollBar(false);
  m.resize(200, 100);
  m.show();
  // Of 200 by 100, the edit begins at 5 and 2 and ends at 197 and 99, which leaves 3 pixels at the
  // right and 1 at the bottom.
  EXPECT_EQ(m.Editor()->geometry(), QRect(5, 2, 192, 97));
  m.SetScrollBar(true);
  // Beginning at 5 with a width of 200 - w - 7, the edit ends at 200 - w - 2, exactly where the
  // bar begins on the next line.
  EXPECT_EQ(m.Editor()->geometry(), QRect(5, 2, 200 - w - 7, 97));
  EXPECT_EQ(m.Barra()->geometry().left(), 200 - w - 2);
  m.resize(200, 20);
  EXPECT_EQ(m.height(), 2 * w + 2) << "with the bar every size keeps room for both buttons";
  m.SetScrollBar(false);
  m.resize(200, 12);
  EXPECT_EQ(m.height(), 12) << "without it only a new box is raised";

  VyrMText nueva;
  // A new box has its bar by default, so the height of 12 is raised even though nothing here turns
  // the bar on.
  nueva.InitProperties();
  nueva.resize(150, 12);
  nueva.show();
  EXPECT_EQ(nueva.height(), 2 * w + 2) << "a new box has the bar";

  // Pointers: the edit and the margin show MousePointer (the I-beam by default); a locked text
  // leaves the margin's pointer as it was.
  VyrMText p;
  EXPECT_EQ(p.Editor()->viewport()->cursor().shape(), Qt::IBeamCursor);
  EXPECT_EQ(p.cursor().shape(), Qt::IBeamCursor);
  p.FijarPropiedad(QStringLiteral("MousePointer"), 2);
  p.SetLocked(false);  // any relayout applies the pointer
  EXPECT_EQ(p.Editor()->viewport()->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(p.cursor().shape(), Qt::CrossCursor);
  p.SetLocked(true);
  p.FijarPropiedad(QStringLiteral("MousePointer"), 11);
  // Setting the colour is just a way to cause a layout. It brings the new pointer to the edit,
  // while the margin of a locked box stays with the cross it had.
  p.FijarPropiedad(QStringLiteral("BackColor"), 0x00FFFFFFu);
  EXPECT_EQ(p.Editor()->viewport()->cursor().shape(), Qt::WaitCursor);
  EXPECT_EQ(p.cursor().shape(), Qt::CrossCursor);

  // The lit frame: one pixel in the over colour under either theme setting, none for another value.
  for (const int tema : {1, 2}) {
    VyrMText h;
    h.resize(100, 60);
    h.FijarPropiedad(QStringLiteral("WinGetTheme"), tema);
    h.FijarPropiedad(QStringLiteral("WinBorderEffect"), true);
    h.FijarPropiedad(QStringLiteral("WinBorderOverColor"), 0x0000FF00u);
    h.show();
    EXPECT_EQ(h.Barra()->Estilo().getTheme, tema) << "the bar follows the theme setting";
    EntrarRaton(&h);
    ASSERT_TRUE(h.MouseInside());
    // Pixel (0, 30) is the left edge half way down the box. It turns green under setting 1 and
    // must not under setting 2, although the box counts as entered both times.
    EXPECT_EQ(h.Superficie().pixelColor(0, 30) == QColor(0, 255, 0), tema == 1) << tema;
  }
}

// Same round trip as for the single-line box, with two differences: the font is not changed, so no
// Font key is expected, and loading must not raise Change.
TEST(VyrMText, BolsaCompletaEnSuOrdenYDeIdaYVuelta) {
  const std::vector<std::pair<QString, QVariant>> valores = {
      {"BackColor", 0x00E0F0FFu},     {"ForeColor", 0x00102030u},      {"Enabled", false},
      {"Appearance", 2},              {"Alignment", 1},                {"LinkItem", QStringLiteral("R1C1")},
      {"LinkMode", 3},                {"LinkTimeout", 10},             {"LinkTopic", QStringLiteral("Excel|Hoja1")},
      {"OLEDragMode", 1},             {"OLEDropMode", 1},              {"RightToLeft", true},
      {"SelLength", 0},               {"SelStart", 1},                 {"AutoCase", 2},
      {"WinBorderColor", 0x00123456u}, {"WinBorderEffect", true},      {"WinBorderOverColor", 0x00654321u},
      {"Locked", true},               {"MousePointer", 11},            {"WinGetTheme", 1},
      {"XPTheme", 1},                 {"WinBorderColorOption", 1},     {"ScrollBar", false},
      {"WinCustomColor", 0x00010203u}, {"WinCustomArrowColor", 0x00040506u}, {"WinFlatColor", 0x00070809u},
      {"WinFlatArrowColor", 0x000A0B0Cu}, {"MaxLength", 70},           {"Show_Caret", false},
      {"Text", QStringLiteral("Uno\nDos")}};
  VyrMText m;
  QStringList orden;
  for (const auto& [clave, valor] : valores) {
    ASSERT_TRUE(m.FijarPropiedad(clave, valor)) << clave.toStdString();
    orden << clave;
  }
  BolsaPropiedades bolsa;
  m.WriteProperties(bolsa);
  EXPECT_EQ(bolsa.Claves(), orden) << "the table's order, the text written last";
  // AutoCase is 2 by the time Text is written, so "Uno\nDos" is stored in lower case and the line
  // break survives.
  EXPECT_EQ(m.Text(), QStringLiteral("uno\ndos")) << "writing Text converts it by AutoCase";

  BolsaPropiedades minusculas;
  for (const QString& k : bolsa.Claves()) minusculas.Escribir(k.toLower(), bolsa.Leer(k, {}), QVariant());
  // Capitals in a box whose stored case is lower: only a load that skips the conversion leaves
  // them as they are.
  minusculas.Escribir(QStringLiteral("text"), QStringLiteral("ABC"), QString());
  VyrMText vuelta;
  int cambios = 0;
  // Connected before the load, so the count covers the reading itself.
  QObject::connect(&vuelta, &VyrMText::Change, [&] { ++cambios; });
  ASSERT_TRUE(vuelta.ReadProperties(minusculas));
  for (const auto& [clave, valor] : valores)
    if (clave != QLatin1String("Text")) {
      EXPECT_TRUE(BolsaPropiedades::Iguales(vuelta.Propiedad(clave), valor)) << clave.toStdString();
    }
  EXPECT_EQ(vuelta.Text(), QStringLiteral("ABC")) << "a loaded text keeps its stored case";
  EXPECT_EQ(cambios, 0) << "loading raises no Change";
}

// The multi-line box handles keys in its own way: Enter passes and breaks the line, while ñ is not
// capitalised until the focus leaves. The second part uses the resulting three characters to check
// where the caret lands.
TEST(VyrMText, TeclasFocoYCursor) {
  QWidget ventana;
  auto* m = new VyrMText(&ventana);
  auto* otro = new VyrText(&ventana);
  m->resize(200, 80);
  m->SetAutoCase(1);
  ventana.show();
  QApplication::setActiveWindow(&ventana);
  m->setFocus();
  QApplication::processEvents();
  QList<int> pulsadas, orden;
  QObject::connect(m, &ControlVyr::KeyPress, [&](int16_t& k) { pulsadas << k; });
  // Key-ups go into the same list as key-downs but with a minus sign, so one list shows both the
  // kind of event and the order.
  QObject::connect(m, &ControlVyr::KeyUp, [&](int16_t& k, int16_t&) { orden << -k; });
  QObject::connect(m, &ControlVyr::KeyDown, [&](int16_t& k, int16_t&) { orden << k; });
  Teclear(m->Editor(), QStringLiteral("añ"));
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
  QApplication::sendEvent(m->Editor(), &esc);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(m->Editor(), &enter);
  EXPECT_EQ(pulsadas, (QList<int>{'A', 241, 0, 13})) << "ñ waits for the focus exit; Esc gives 0; Enter passes";
  // For 'a' the list reads up, down, up: the extra key-up, the press and the real release. The
  // rest of the list is not compared.
  EXPECT_EQ(orden.mid(0, 3), (QList<int>{-65, 65, -65})) << "a key-up with no shift comes before each key-down";
  EXPECT_EQ(m->Text(), QStringLiteral("Añ\n"));
  // Moving the focus converts the whole text, which turns the ñ left by the typing into Ñ.
  otro->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(m->Text(), QStringLiteral("AÑ\n")) << "the case is settled when the focus leaves";

  // Focus-entry modes and the caret shown or hidden.
  struct Caso {
    int selLength, selStart;
    bool caret;
    int posicion;
    bool todo;
  };
  // The text "AÑ\n" has three positions to pass, so End is 3 and Beginning is 0. Selecting
  // everything also ends with the cursor at 3, and hasSelection tells the two apart.
  const Caso casos[] = {{0, 1, true, 3, true}, {1, 1, true, 3, false}, {1, 2, false, 0, false}};
  for (const Caso& c : casos) {
    m->SetSelLength(c.selLength);
    m->SetSelStart(c.selStart);
    m->SetShow_Caret(c.caret);
    m->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(m->Editor()->textCursor().position(), c.posicion) << c.selLength << "/" << c.selStart;
    EXPECT_EQ(m->Editor()->textCursor().hasSelection(), c.todo) << c.selLength << "/" << c.selStart;
    // The caret is hidden by giving it no width, so it can be off while the position still follows
    // the mode.
    EXPECT_EQ(m->Editor()->cursorWidth() > 0, c.caret);
    // The focus leaves at the end of each pass, so the next setFocus is a real entry and applies
    // the new modes.
    otro->setFocus();
    QApplication::processEvents();
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// The mouse over the inner edit reaches the host as the box's own events, the position relative to
// the edit; a double click raises one Click and one DblClick.
template <class Caja>
void RatonDelEditorLlegaAlAnfitrion(Caja& caja, QWidget* receptor) {
  QStringList eventos;
  // Writes each event as a line of text: name, button, shift state and position. Comparing lists
  // of lines checks the order and the arguments in one go.
  auto punto = [&](const char* n, int16_t b, int16_t s, float x, float y) {
    eventos << QStringLiteral("%1 %2 %3 %4,%5").arg(QLatin1String(n)).arg(b).arg(s).arg(x).arg(y);
  };
  QObject::connect(&caja, &ControlVyr::MouseDown, [&](int16_t b, int16_t s, float x, float y) { punto("down", b, s, x, y); });
  QObject::connect(&caja, &ControlVyr::MouseUp, [&](int16_t b, int16_t s, float x, float y) { punto("up", b, s, x, y); });
  QObject::connect(&caja, &ControlVyr::MouseMove, [&](int16_t b, int16_t s, float x, float y) { punto("move", b, s, x, y); });
  QObject::connect(&caja, &ControlVyr::Click, [&] { eventos << QStringLiteral("Click"); });
  QObject::connect(&caja, &ControlVyr::DblClick, [&] { eventos << QStringLiteral("DblClick"); });
  const QPoint p(6, 4);
  // The events are sent to the receiver, but the box reports positions relative to its edit. For
  // the multi-line box the two differ by the viewport's offset, so the expected point is mapped
  // instead of assumed.
  const QPoint enEditor = receptor->mapTo(caja.Editor(), p);
  const QString xy = QStringLiteral("%1,%2").arg(enEditor.x()).arg(enEditor.y());
  auto enviar = [&](QEvent::Type tipo, Qt::MouseButton b, Qt::KeyboardModifiers mods, QPoint q) {
    // The state passed is the one after the event: a release or a plain move holds no button, a
    // press holds its own.
    const Qt::MouseButtons sostenidos = tipo == QEvent::MouseButtonRelease || tipo == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(b);
    QMouseEvent e(tipo, q, receptor->mapToGlobal(q), tipo == QEvent::MouseMove ? Qt::NoButton : b, sostenidos, mods);
    QApplication::sendEvent(receptor, &e);
  };
  // A shifted click, then a double click as the window system gives it (press, release, press, double
  // click, release), then a middle click.
  enviar(QEvent::MouseButtonPress, Qt::LeftButton, Qt::ShiftModifier, p);
  enviar(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::ShiftModifier, p);
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                               QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
    enviar(t, Qt::LeftButton, Qt::NoModifier, p);
  enviar(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::NoModifier, p);
  enviar(QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoModifier, p);
  const QString d1 = QStringLiteral("down 1 0 ") + xy, u1 = QStringLiteral("up 1 0 ") + xy;
  // The host sees 1 for the left button, 4 for the middle one and 1 for Shift. In the double click
  // the second press gives a plain down, the double-click event gives DblClick without another
  // down, and the last release gives up without a second Click. The middle button raises no Click
  // at all.
  EXPECT_EQ(eventos, (QStringList{QStringLiteral("down 1 1 ") + xy, QStringLiteral("up 1 1 ") + xy, QStringLiteral("Click"),
                                  d1, u1, QStringLiteral("Click"), d1, QStringLiteral("DblClick"), u1,
                                  QStringLiteral("down 4 0 ") + xy, QStringLiteral("up 4 0 ") + xy}));
  eventos.clear();
  // Moved by 3 and 2 from the first point, so the coordinates must follow the pointer and not
  // repeat the last press.
  enviar(QEvent::MouseMove, Qt::NoButton, Qt::NoModifier, p + QPoint(3, 2));
  const QPoint movido = enEditor + QPoint(3, 2);
  EXPECT_EQ(eventos, QStringList{QStringLiteral("move 0 0 %1,%2").arg(movido.x()).arg(movido.y())}) << "moves without a button too";
  // A click on the margin around the edit gives the edit the focus, then raises Click.
  caja.Editor()->clearFocus();
  // Cleared after the focus is taken away, so the list holds what the click on the margin raises
  // and nothing older.
  eventos.clear();
  QTest::mouseClick(&caja, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
  EXPECT_TRUE(eventos.contains(QStringLiteral("Click")));
  EXPECT_TRUE(caja.Editor()->hasFocus());
}

template <class Caja>
void EnVentana(int alto, const std::function<QWidget*(Caja&)>& receptor) {
  // Places the box in a host window and waits until it is exposed, since the focus check at the
  // end of the shared test needs a window that is really up. The host is the box's parent and
  // deletes it.
  QWidget host;
  auto* t = new Caja(&host);
  t->setGeometry(10, 10, 150, alto);
  host.resize(200, alto + 40);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  RatonDelEditorLlegaAlAnfitrion(*t, receptor(*t));
}

TEST(VyrText, RatonDelEditorLlegaAlAnfitrion) {
  // The lambda names its return type because it yields a QLineEdit pointer where the helper
  // expects a plain widget.
  EnVentana<VyrText>(24, [](VyrText& t) -> QWidget* { return t.Editor(); });
}

TEST(VyrMText, RatonDelEditorLlegaAlAnfitrion) {
  // QPlainTextEdit is a scroll area and handles the mouse in its viewport; events sent to the edit
  // itself would take another path than a real click.
  EnVentana<VyrMText>(80, [](VyrMText& t) -> QWidget* { return t.Editor()->viewport(); });
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// The title is asked of the class, without a box, and its wording differs from the class name.
TEST(VyrText, TituloDelAcerca) { EXPECT_EQ(VyrText::TituloAcerca(), QStringLiteral("About VyrTextBox")); }

}  // namespace
}  // namespace cimbra
