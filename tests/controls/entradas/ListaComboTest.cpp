// The combo's open list: its rows as painted and its scroll bar (pieces, thumb, arrows, track).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <memory>

#include "../comun/RelojFalso.h"
#include "controls/base/BarraVyr.h"
#include "controls/base/PinturaBarra.h"
#include "controls/base/PinturaVyr.h"
#include "controls/combo/VyrCombo.h"

namespace cimbra {
namespace {

constexpr int kFlecha = 21;  // the drop button's and the list bar's width

// A shown window with one combo of n numbered items, the list open on item `seleccion`.
struct ListaAbierta {
  QWidget host;
  VyrCombo* combo;
  int scrolls = 0;

  explicit ListaAbierta(int n, int seleccion = 0, int apariencia = 0, int alineacion = 0) {
    combo = new VyrCombo(&host);
    combo->setGeometry(10, 10, 140, 20);
    combo->FijarPropiedad(QStringLiteral("Appearance"), apariencia);
    combo->FijarPropiedad(QStringLiteral("DropDownAlignment"), alineacion);
    for (int i = 0; i < n; ++i) combo->AddItem(QStringLiteral("Item %1").arg(i));
    QObject::connect(combo, &VyrCombo::Scroll, [this] { ++scrolls; });
    host.resize(300, 200);
    host.move(combo->screen()->availableGeometry().topLeft());
    host.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    if (n > 0) combo->SetListIndex(seleccion);
    combo->AbrirLista();
  }
  BarraVyr* Barra() const { return combo->BarraLista(); }
  // A piece's rectangle in the list's pixels.
  QRect EnLista(BarraVyr::Pieza p) const { return Barra()->Rectangulo(p).translated(Barra()->pos()); }
  QPoint Centro(BarraVyr::Pieza p) const { return Barra()->Rectangulo(p).center(); }
  void Clic(BarraVyr::Pieza p) { QTest::mouseClick(Barra(), Qt::LeftButton, {}, Centro(p)); }
};

TEST(ListaCombo, PiezasDeLaBarraSegunElAspecto) {
  struct Caso {
    int apariencia, margen;
  };
  // The Windows look keeps the bar one pixel inside the list's frame; the drawn looks put it
  // against the list's right, top and bottom edges.
  for (const Caso c : {Caso{0, 1}, Caso{1, 0}, Caso{2, 0}}) {
    for (const int items : {21, 30, 200}) {
      ListaAbierta l(items, 0, c.apariencia);
      const int SW = l.combo->Lista()->width(), SH = l.combo->Lista()->height();
      ASSERT_EQ(SH, 20 * l.combo->AltoFila() + 2);
      const int m = c.margen, w = kFlecha;
      EXPECT_EQ(l.EnLista(BarraVyr::BotonArriba), QRect(SW - w - m, m, w, w)) << c.apariencia;
      EXPECT_EQ(l.EnLista(BarraVyr::BotonAbajo), QRect(SW - w - m, SH - w - m, w, w)) << c.apariencia;
      EXPECT_EQ(l.EnLista(BarraVyr::Pista), QRect(SW - w - m, w + m, w, SH - 2 * w - 2 * m)) << c.apariencia;
      // The thumb is a whole share of the track for each position of the range, at least 20 pixels.
      const int pista = SH - 2 * w - 2 * m;
      const QRect pulgar = l.EnLista(BarraVyr::Pulgar);
      EXPECT_EQ(pulgar.height(), std::max(20, pista / (items - 20 + 1))) << items;
      EXPECT_EQ(pulgar.top(), w + m) << "at the first position the thumb touches the up arrow";
      l.combo->SetValue(items - 20);
      EXPECT_EQ(l.EnLista(BarraVyr::Pulgar).bottom(), SH - w - m - 1) << "at the last it touches the down arrow";
    }
  }
}

TEST(ListaCombo, FlechasPasoAPaso) {
  {
    // 21 items: one step down reaches the last position; a second press only shows pressed.
    ListaAbierta l(21);
    l.Clic(BarraVyr::BotonAbajo);
    EXPECT_EQ(l.combo->Value(), 1);
    EXPECT_EQ(l.combo->TopIndex(), 1);
    QTest::mousePress(l.Barra(), Qt::LeftButton, {}, l.Centro(BarraVyr::BotonAbajo));
    EXPECT_EQ(l.combo->Value(), 1);
    EXPECT_EQ(l.Barra()->EstadoDe(BarraVyr::BotonAbajo), BarraVyr::Pulsado);
    EXPECT_FALSE(l.Barra()->Repeticion().Activa()) << "nothing to repeat";
    QTest::mouseRelease(l.Barra(), Qt::LeftButton, {}, l.Centro(BarraVyr::BotonAbajo));
    EXPECT_EQ(l.Barra()->EstadoDe(BarraVyr::BotonAbajo), BarraVyr::Luz);
  }
  {
    // A position the host set beyond the last page: down moves nothing, up comes back one at a
    // time while the rows stay on the last page.
    ListaAbierta l(30);
    QStringList avisos;
    QObject::connect(l.combo, &ControlVyr::PropertyChanged, [&avisos](const QString& n) { avisos << n; });
    EXPECT_TRUE(l.combo->SetValue(25));
    EXPECT_EQ(l.combo->TopIndex(), 10);
    const int pulgar = l.EnLista(BarraVyr::Pulgar).top();
    EXPECT_FALSE(l.combo->SetValue(-3)) << "no window starts before the first item: the host is told";
    EXPECT_EQ(l.combo->Value(), 25);
    EXPECT_EQ(l.combo->TopIndex(), 10);
    EXPECT_EQ(l.EnLista(BarraVyr::Pulgar).top(), pulgar);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Value")}) << "the refused position is not notified";
    l.Clic(BarraVyr::BotonAbajo);
    EXPECT_EQ(l.combo->Value(), 25);
    l.Clic(BarraVyr::BotonArriba);
    EXPECT_EQ(l.combo->Value(), 24);
    EXPECT_EQ(l.combo->TopIndex(), 10);
  }
}

TEST(ListaCombo, RepeticionDeLasFlechas) {
  ConRelojFalso reloj;
  ListaAbierta l(50);
  BarraVyr* b = l.Barra();
  const QPoint abajo = l.Centro(BarraVyr::BotonAbajo);
  QTest::mousePress(b, Qt::LeftButton, {}, abajo);
  EXPECT_EQ(l.combo->Value(), 1) << "one step at the press";
  RelojFalso::Avanzar(499);
  EXPECT_EQ(l.combo->Value(), 1);
  RelojFalso::Avanzar(1);
  EXPECT_EQ(l.combo->Value(), 2) << "the first repeat after 500 ms";
  RelojFalso::Avanzar(100);
  EXPECT_EQ(l.combo->Value(), 4) << "then every 50 ms";
  // The pointer leaves the held arrow: it turns normal at once; the next tick steps once more
  // and ends the repeat.
  QMouseEvent fuera(QEvent::MouseMove, abajo - QPoint(0, 60), b->mapToGlobal(abajo - QPoint(0, 60)), Qt::NoButton,
                    Qt::LeftButton, {});
  QApplication::sendEvent(b, &fuera);
  EXPECT_EQ(b->EstadoDe(BarraVyr::BotonAbajo), BarraVyr::Normal) << "normal as soon as the pointer leaves";
  QTest::mouseMove(b, abajo - QPoint(0, 60));
  RelojFalso::Avanzar(50);
  EXPECT_EQ(l.combo->Value(), 5);
  EXPECT_FALSE(b->Repeticion().Activa());
  EXPECT_EQ(b->EstadoDe(BarraVyr::BotonAbajo), BarraVyr::Luz) << "lit until the release";
  RelojFalso::Avanzar(500);
  EXPECT_EQ(l.combo->Value(), 5);
  QTest::mouseRelease(b, Qt::LeftButton, {}, abajo - QPoint(0, 60));
  EXPECT_EQ(b->EstadoDe(BarraVyr::BotonAbajo), BarraVyr::Normal);
  EXPECT_EQ(b->Repeticion().Intervalo(), 450) << "a later press waits 450 ms";

  // A double click steps twice and goes on repeating until its release.
  QTest::mouseClick(b, Qt::LeftButton, {}, abajo);
  QTest::mousePress(b, Qt::LeftButton, {}, abajo);
  QMouseEvent doble(QEvent::MouseButtonDblClick, abajo, b->mapToGlobal(abajo), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(b, &doble);
  EXPECT_EQ(l.combo->Value(), 7);
  EXPECT_TRUE(b->Repeticion().Activa());
  QTest::mouseRelease(b, Qt::LeftButton, {}, abajo);
  EXPECT_FALSE(b->Repeticion().Activa());

  // A held thumb the pointer leaves sideways shows normal until the release.
  const QPoint pulgar = l.Centro(BarraVyr::Pulgar);
  QTest::mousePress(b, Qt::LeftButton, {}, pulgar);
  EXPECT_EQ(b->EstadoDe(BarraVyr::Pulgar), BarraVyr::Pulsado);
  QMouseEvent alLado(QEvent::MouseMove, pulgar - QPoint(60, 0), b->mapToGlobal(pulgar - QPoint(60, 0)), Qt::NoButton,
                     Qt::LeftButton, {});
  QApplication::sendEvent(b, &alLado);
  EXPECT_EQ(b->EstadoDe(BarraVyr::Pulgar), BarraVyr::Normal);
  QTest::mouseRelease(b, Qt::LeftButton, {}, pulgar - QPoint(60, 0));
}

TEST(ListaCombo, PistaPasoAPasoHastaElPuntero) {
  ConRelojFalso reloj;
  {
    // Just below the thumb: one item at the press, one more at the first tick, which then finds
    // the thumb at the pointer and ends the repeat.
    ListaAbierta l(50);
    const QPoint p(l.Centro(BarraVyr::Pista).x(), l.Barra()->Rectangulo(BarraVyr::Pulgar).bottom() + 2);
    QTest::mousePress(l.Barra(), Qt::LeftButton, {}, p);
    EXPECT_EQ(l.combo->Value(), 1);
    EXPECT_EQ(l.Barra()->PistaPulsada(), 1);
    RelojFalso::Avanzar(500);
    EXPECT_EQ(l.combo->Value(), 2);
    EXPECT_EQ(l.Barra()->PistaPulsada(), 0);
    EXPECT_FALSE(l.Barra()->Repeticion().Activa());
    QTest::mouseRelease(l.Barra(), Qt::LeftButton, {}, p);
  }
  {
    // Far below: the steps go on until the pointer leaves the track.
    ListaAbierta l(50);
    const QPoint p(l.Centro(BarraVyr::Pista).x(), l.Barra()->Rectangulo(BarraVyr::BotonAbajo).top() - 2);
    QTest::mousePress(l.Barra(), Qt::LeftButton, {}, p);
    RelojFalso::Avanzar(600);
    EXPECT_EQ(l.combo->Value(), 4);
    QTest::mouseMove(l.Barra(), p + QPoint(80, 0));
    RelojFalso::Avanzar(50);
    EXPECT_EQ(l.combo->Value(), 5);
    EXPECT_FALSE(l.Barra()->Repeticion().Activa());
    QTest::mouseRelease(l.Barra(), Qt::LeftButton, {}, p + QPoint(80, 0));
    EXPECT_EQ(l.combo->Value(), 5);
    EXPECT_EQ(l.scrolls, 0) << "the track raises no Scroll";
  }
}

TEST(ListaCombo, ArrastreDelPulgarPorPosiciones) {
  ListaAbierta l(50);
  BarraVyr* b = l.Barra();
  const QRect pista = b->Rectangulo(BarraVyr::Pista);
  const int largo = b->Rectangulo(BarraVyr::Pulgar).height();
  QPoint agarre = l.Centro(BarraVyr::Pulgar);
  QTest::mousePress(b, Qt::LeftButton, {}, agarre);
  QTest::mouseRelease(b, Qt::LeftButton, {}, agarre);
  EXPECT_EQ(l.scrolls, 0) << "a press without a move scrolls nothing";

  QTest::mousePress(b, Qt::LeftButton, {}, agarre);
  QTest::mouseMove(b, agarre + QPoint(0, 2000));
  EXPECT_EQ(l.combo->Value(), 30);
  EXPECT_EQ(l.scrolls, 1);
  QTest::mouseMove(b, agarre + QPoint(0, 2100));
  EXPECT_EQ(l.scrolls, 2) << "every drag move raises Scroll, also beyond the end";
  QTest::mouseMove(b, agarre);
  EXPECT_EQ(l.combo->Value(), 0);
  // A place between two positions stands for the nearest one; the release snaps to it.
  const int baja = 37;
  QTest::mouseMove(b, agarre + QPoint(0, baja));
  const int esperado = static_cast<int>(std::nearbyint(double(baja) * 30 / (pista.height() - largo)));
  EXPECT_EQ(l.combo->Value(), esperado);
  EXPECT_EQ(l.combo->TopIndex(), esperado);
  QTest::mouseRelease(b, Qt::LeftButton, {}, agarre + QPoint(0, baja));
  const int lugar = static_cast<int>(std::nearbyint(double(esperado) / 30 * (pista.height() - largo))) + pista.top();
  EXPECT_EQ(b->Rectangulo(BarraVyr::Pulgar).top(), lugar);
  EXPECT_EQ(l.scrolls, 4);
}

// Rows are labels as wide as the panel that holds them (the list less its frame and bar);
// right-aligned rows end two pixels inside the panel, so the marked row leaves those two pixels
// in the window colour.
TEST(ListaCombo, FilaMarcadaSegunLaAlineacion) {
  struct Caso {
    int alineacion;
    bool ultimaColumnaMarcada;
  };
  for (const Caso c : {Caso{0, true}, Caso{1, false}, Caso{2, true}}) {
    ListaAbierta l(30, 0, 0, c.alineacion);
    const QImage img = l.combo->Lista()->grab().toImage();
    const int panel = l.combo->Lista()->width() - 2 - kFlecha;  // the panel's last column is x = panel
    const int y = 1;  // the row's first pixel line, above its text
    const QColor marcada = ColorQt(0x8000000Du), ventana = ColorQt(0x80000005u);
    EXPECT_EQ(img.pixelColor(panel - 2, y), marcada) << c.alineacion;
    EXPECT_EQ(img.pixelColor(panel, y), c.ultimaColumnaMarcada ? marcada : ventana) << c.alineacion;
    EXPECT_EQ(img.pixelColor(panel, y + l.combo->AltoFila()), ventana) << "an unmarked row";
  }
}

// The list opens downward while a list one row shorter, one pixel below the control, ends more
// than 40 pixels above the screen's bottom.
TEST(ListaCombo, DireccionJuntoAlBordeDeLaPantalla) {
  for (const int holgura : {1, 0}) {
    ListaAbierta l(30);
    l.combo->CierreLista();
    const QRect pantalla = l.combo->screen()->availableGeometry();
    const int fondo = pantalla.y() + pantalla.height();
    const int h = l.combo->AltoFila();
    // The control's top for which the estimate lies `holgura` pixels above the margin.
    const int arriba = fondo - 40 - holgura - (l.combo->height() + 1 + h * 19 + 2);
    l.host.move(l.host.x(), l.host.y() + arriba - l.combo->mapToGlobal(QPoint(0, 0)).y());
    QApplication::processEvents();
    ASSERT_EQ(l.combo->mapToGlobal(QPoint(0, 0)).y(), arriba);
    l.combo->AbrirLista();
    const bool abajo = l.combo->Lista()->geometry().top() > arriba;
    EXPECT_EQ(abajo, holgura > 0) << holgura;
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// The list's track in the olive scheme is the blue one, also where it is held; silver has its own.
TEST(ListaCombo, PistaOlivaEsLaAzul) {
  auto pista = [](int tema, int pulsada) {
    EstiloBarra e;
    e.dueno = DuenoBarra::Lista;
    e.aspecto = 0;
    e.tema = tema;
    PistaBarra p;
    p.pulsada = pulsada;
    p.arriba = 40;
    p.abajo = 60;
    return PintarPistaBarra(e, p, 21, 120);
  };
  for (const int pulsada : {0, 1, 2}) {
    EXPECT_EQ(pista(2, pulsada), pista(0, pulsada)) << pulsada;
    EXPECT_NE(pista(1, pulsada), pista(0, pulsada)) << pulsada;
  }
  EXPECT_NE(pista(0, 2), pista(0, 0)) << "the held part shows";
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// The list is as wide as the control, or with DropDownWidth 1 as wide as its widest item as
// stored (leading blank included) plus the bar's width, the first item counting 3 pixels less.
TEST(ListaCombo, AnchoDeLaLista) {
  const QString largo = QStringLiteral("Zapata combinada de lindero con viga");
  struct Caso {
    const char* nombre;
    int anchoLista;
    QStringList items;
    bool vaciar;
  };
  const QFontMetrics fm(VyrCombo().font());
  const int primero = fm.horizontalAdvance(QLatin1Char(' ') + largo) + 2 + kFlecha;
  const Caso casos[] = {
      {"combo width", 0, {largo}, false},
      {"widest item first", 1, {largo, QStringLiteral("A")}, false},
      {"widest item later counts 3 more", 1, {QStringLiteral("A"), largo}, false},
      {"emptied after a wide opening", 1, {largo}, true},
  };
  for (const Caso& c : casos) {
    ListaAbierta l(0);
    l.combo->CierreLista();
    l.combo->FijarPropiedad(QStringLiteral("DropDownWidth"), c.anchoLista);
    for (const QString& i : c.items) l.combo->AddItem(i);
    l.combo->AbrirLista();
    l.combo->CierreLista();
    if (c.vaciar) l.combo->Clear();
    l.combo->AbrirLista();
    int esperado = l.combo->width();
    if (!c.vaciar && c.anchoLista == 1) esperado = c.items.first() == largo ? primero : primero + 3;
    EXPECT_EQ(l.combo->Lista()->width(), esperado) << c.nombre;
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// Closing the list paints the drop button hot only while the pointer is still on it.
TEST(ListaCombo, BotonAlCerrarSegunElPuntero) {
  for (const bool encima : {true, false}) {
    ListaAbierta l(5);
    l.combo->CierreLista();
    const QPoint boton = l.combo->RectanguloBoton().center();
    QCursor::setPos(l.combo->mapToGlobal(boton));
    QTest::mouseMove(l.combo, QPoint(5, 5));
    QTest::mouseMove(l.combo, boton);
    ASSERT_EQ(l.combo->EstadoDrop(), 1);
    QTest::mousePress(l.combo, Qt::LeftButton, {}, boton);
    ASSERT_TRUE(l.combo->ListaAbierta());
    EXPECT_EQ(l.combo->EstadoDrop(), 2);
    if (!encima) QCursor::setPos(l.combo->mapToGlobal(QPoint(-100, -100)));
    l.combo->CierreLista();
    EXPECT_EQ(l.combo->EstadoDrop(), encima ? 1 : 0) << encima;
    QTest::mouseRelease(l.combo, Qt::LeftButton, {}, boton);
  }
}

}  // namespace
}  // namespace cimbra

namespace cimbra {
namespace {

// The open list of the Windows look by theme setting: with the pictures' setting (1) its frame and
// its bar's pictures are drawn; with another setting the frame is left out and the bar paints
// nothing of its own.
TEST(ListaCombo, MarcoYBarraDeLaListaSegunElTema) {
  struct Caso {
    int winGetTheme;
    bool dibujada;
  };
  const QColor marco(127, 157, 185);
  for (const Caso c : {Caso{1, true}, Caso{2, false}, Caso{5, false}}) {
    SCOPED_TRACE(c.winGetTheme);
    QWidget host;
    auto* combo = new VyrCombo(&host);
    combo->setGeometry(10, 10, 140, 20);
    combo->FijarPropiedad(QStringLiteral("Appearance"), 0);
    combo->FijarPropiedad(QStringLiteral("WinGetTheme"), c.winGetTheme);
    for (int i = 0; i < 40; ++i) combo->AddItem(QStringLiteral("Item %1").arg(i));
    host.resize(300, 200);
    host.move(combo->screen()->availableGeometry().topLeft());
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    combo->AbrirLista();
    QApplication::processEvents();
    const QImage lista = combo->Lista()->grab().toImage();
    EXPECT_EQ(lista.pixelColor(0, lista.height() / 2) == marco, c.dibujada) << "the list's frame";
    BarraVyr* barra = combo->BarraLista();
    const QImage b = barra->grab().toImage();
    const QPoint flecha = barra->Rectangulo(BarraVyr::BotonArriba).center();
    const QPoint pulgar = barra->Rectangulo(BarraVyr::Pulgar).center();
    EXPECT_EQ(b.pixelColor(flecha) == QColor(0xc8, 0xd7, 0xfb), c.dibujada) << "the up arrow's picture";
    EXPECT_EQ(b.pixelColor(pulgar) == QColor(0xc6, 0xd7, 0xff), c.dibujada) << "the thumb's picture";
    combo->Lista()->close();
  }
}

}  // namespace
}  // namespace cimbra
