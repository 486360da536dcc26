#include <gtest/gtest.h>

#include <cmath>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolBar>

#include "controls/picture/VyrPicture.h"
#include "core/engine/Estado.h"
#include "shell/EntornoShell.h"
#include "core/engine/Caminos.h"
#include "shell/engine/ArchivoTapiz.h"
#include "shell/engine/ColocacionTapiz.h"
#include "shell/engine/Herramientas.h"
#include "shell/ui/Arranque.h"
#include "shell/ui/IconosHerramientas.h"
#include "shell/ui/MenuPrincipal.h"

namespace cimbra {
namespace {

TEST(Presentacion, DialogoDeArchivosHablaEspanol) {
  QFileDialog d(nullptr, QStringLiteral("Abrir un Proyecto Existente"), QDir::tempPath(),
                QStringLiteral("Archivos de Proyectos (.kib) (*.kib)"));
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  d.setAcceptMode(QFileDialog::AcceptOpen);
  d.show();
  QStringList textos;
  for (const QAbstractButton* b : d.findChildren<QAbstractButton*>())
    if (b->isVisible() && !b->text().isEmpty()) textos << b->text();
  for (const QLabel* l : d.findChildren<QLabel*>())
    if (l->isVisible() && !l->text().isEmpty()) textos << l->text();
  const QString todos = textos.join(QLatin1Char('|'));
  EXPECT_TRUE(textos.contains(QStringLiteral("Cancelar"))) << todos.toStdString();
  EXPECT_TRUE(textos.contains(QStringLiteral("&Abrir")) || textos.contains(QStringLiteral("Abrir")))
      << todos.toStdString();
  for (const char* ingles : {"Cancel", "&Open", "Open", "Look in:", "File &name:", "Files of type:"})
    EXPECT_FALSE(textos.contains(QLatin1String(ingles))) << ingles << " in " << todos.toStdString();
  d.setAcceptMode(QFileDialog::AcceptSave);
  const auto* caja = d.findChild<QDialogButtonBox*>();
  ASSERT_NE(caja, nullptr);
  ASSERT_NE(caja->button(QDialogButtonBox::Save), nullptr);
  EXPECT_EQ(caja->button(QDialogButtonBox::Save)->text(), QStringLiteral("&Guardar"));
}

QImage Dibujar(QSvgRenderer& r, int lado) {
  QImage img(lado, lado, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  r.render(&p, QRectF(0, 0, lado, lado));
  return img;
}

TEST(Presentacion, CadaHerramientaTieneSuDibujoPropioConLaPaletaComun) {
  // One palette for the whole set: outline, concrete, steel, soil, accent, paper and folder.
  const QSet<QString> paleta = {QStringLiteral("#34495e"), QStringLiteral("#c8ccd1"), QStringLiteral("#b3261e"),
                                QStringLiteral("#dcb57c"), QStringLiteral("#c99d5e"), QStringLiteral("#ad8246"),
                                QStringLiteral("#7a5a2e"), QStringLiteral("#2461a8"), QStringLiteral("#cfe0f2"),
                                QStringLiteral("#ffffff"), QStringLiteral("#e8c77e"), QStringLiteral("#f3dca4"),
                                QStringLiteral("#8796a5")};
  const QRegularExpression color(QStringLiteral("#[0-9a-fA-F]{6}"));
  QHash<QByteArray, QString> vistos;
  for (const Herramienta& h : HerramientasPrincipal()) {
    const std::string id = h.id.toStdString();
    QFile f(RecursoIconoHerramienta(h.id));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << id;
    const QString svg = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(svg.contains(QLatin1String("viewBox=\"0 0 24 24\""))) << id;
    for (auto it = color.globalMatch(svg); it.hasNext();) {
      const QString c = it.next().captured().toLower();
      EXPECT_TRUE(paleta.contains(c)) << id << " uses " << c.toStdString();
    }
    QSvgRenderer r(RecursoIconoHerramienta(h.id));
    ASSERT_TRUE(r.isValid()) << id;
    for (int lado : {24, 32}) {
      const QImage img = Dibujar(r, lado);
      int pintados = 0;
      for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) pintados += qAlpha(img.pixel(x, y)) > 0;
      // Legible: the drawing covers a good part of its square and stays inside it.
      EXPECT_GT(pintados, lado * lado / 5) << id << " at " << lado;
    }
    const QImage img = Dibujar(r, 24);
    const QByteArray huella(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes()));
    EXPECT_FALSE(vistos.contains(huella)) << id << " looks like " << vistos.value(huella).toStdString();
    vistos.insert(huella, h.id);
  }
}

TEST(Presentacion, BarraYMenusMuestranLosDibujos) {
  prueba::EntornoShell e(QStringLiteral("iconos"));
  MenuPrincipal ventana;
  EXPECT_EQ(ventana.BarraBotones()->iconSize(), QSize(32, 32));
  int conIcono = 0;
  QList<QAction*> acciones = ventana.BarraBotones()->actions();
  for (QAction* m : ventana.menuBar()->actions())
    if (m->menu()) acciones += m->menu()->actions();
  for (QAction* a : acciones) {
    if (a->isSeparator()) continue;
    const QIcon i = a->icon();
    ASSERT_FALSE(i.isNull()) << a->objectName().toStdString();
    EXPECT_EQ(i.pixmap(24).size(), QSize(24, 24));
    EXPECT_EQ(i.pixmap(32).size(), QSize(32, 32));
    EXPECT_EQ(i.pixmap(32).toImage(), IconoHerramienta(a->objectName()).pixmap(32).toImage());
    ++conIcono;
  }
  EXPECT_GT(conIcono, 40);
}

// The splash is 0.75 x 0.8 of the screen, centred, with the user strip across its top over the
// wallpaper, which is placed over the whole window as the saved settings say: fitted (shrunk,
// never enlarged, and centred) or at its own size by the saved alignments.
TEST(Presentacion, ArranqueColocaElTapizComoDiceLaConfiguracion) {
  struct Caso {
    const char* nombre;
    QSize dibujo;
    bool ajustar;
    int vertical, horizontal;  // saved alignments (0 centred / left, 1 top / centred, 2 bottom / right)
  };
  const Caso casos[] = {
      {"grande ajustada", {1600, 1000}, true, 1, 2},
      {"grande al tope a la izquierda", {1600, 1000}, false, 1, 0},
      {"pequena centrada a la izquierda (primer arranque)", {300, 200}, false, 0, 0},
      {"pequena al fondo a la derecha", {300, 200}, false, 2, 2},
      {"pequena ajustada", {300, 200}, true, 0, 0},
  };
  const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
  const QSize ventana(int(std::nearbyint(pantalla.width() * 0.75)), int(std::nearbyint(pantalla.height() * 0.8)));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::EntornoShell e(QStringLiteral("arranque"));
    QImage tapiz(c.dibujo, QImage::Format_RGB32);
    tapiz.fill(QColor(200, 120, 40));
    ASSERT_TRUE(tapiz.save(e.programa() + QStringLiteral("/Imagen/TapizVyr.jpg"), "JPG"));
    QDir().mkpath(e.raiz() + QStringLiteral("/Tapices"));
    const QString propio = e.raiz() + QStringLiteral("/Tapices/propio.jpg");
    ASSERT_TRUE(tapiz.save(propio, "JPG"));
    RegistrosTapiz r = RegistrosTapizPorDefecto(4);
    r.Camino = propio;
    r.AlineacionVertical = uint8_t(c.vertical);
    r.AlineacionHorizontal = uint8_t(c.horizontal);
    r.AjustarTapiz = c.ajustar ? -1 : 0;
    ASSERT_TRUE(EscribirRegistrosTapiz(ArchivoTapiz(), r));
    {
      Splash s;
      s.show();
      QApplication::processEvents();
      EXPECT_EQ(s.size(), ventana);
      EXPECT_NEAR(s.frameGeometry().center().x(), pantalla.center().x(), 2);
      // The user strip runs across the top, over the picture.
      EXPECT_TRUE(s.LineaUsuario()->isVisible());
      EXPECT_EQ(s.LineaUsuario()->geometry(), QRect(-1, 0, s.width() + 2, s.LineaUsuario()->height()));
      EXPECT_EQ(s.LineaUsuario()->text(), UsuarioPrograma);
      const VyrPicture* imagen = s.Imagen();
      QSize tamano = c.dibujo;
      QPoint lugar;
      if (c.ajustar) {
        if (tamano.height() >= s.height() || tamano.width() > s.width()) {
          const double k = std::max(double(tamano.height()) / s.height(), double(tamano.width()) / s.width());
          tamano = QSize(int(tamano.width() / k), int(tamano.height() / k));
        }
        lugar = QPoint(int((s.width() - tamano.width()) / 2.0), int((s.height() - tamano.height()) / 2.0));
        EXPECT_EQ(imagen->PictureAutoSize(), int(VyrPicture::Proportional));
      } else {
        const int libreX = s.width() - tamano.width(), libreY = s.height() - tamano.height();
        lugar = QPoint(c.horizontal == 0 ? 0 : c.horizontal == 2 ? libreX : int(libreX / 2.0),
                       c.vertical == 1 ? 0 : c.vertical == 2 ? libreY : int(libreY / 2.0));
        EXPECT_EQ(imagen->PictureAutoSize(), int(VyrPicture::Adjusted));
      }
      EXPECT_EQ(imagen->geometry(), QRect(lugar, tamano));
      // Drawn at that size, without being asked for its picture.
      ASSERT_EQ(imagen->Superficie().size(), imagen->size());
      const QColor medio = imagen->Superficie().pixelColor(imagen->width() / 2, imagen->height() / 2);
      EXPECT_NEAR(medio.red(), 200, 8);
      EXPECT_NEAR(medio.green(), 120, 8);
      s.hide();
    }
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
}

// On a screen whose three quarters and four fifths fall between pixels the splash takes the
// nearest pixel and stands centred on the whole screen, to the nearest pixel, halves to the even
// one: 0.75 x 1365 = 1023.75 and 0.8 x 767 = 613.6 give 1024 x 614 at (170, 76). The test runs
// itself again on such a screen.
TEST(Presentacion, ArranqueSeCentraEnUnaPantallaDeMedidasImpares) {
  if (qEnvironmentVariableIsEmpty("CIMBRA_PANTALLA_IMPAR")) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString configuracion = carpeta.filePath(QStringLiteral("pantalla.json"));
    QFile f(configuracion);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"screens":[{"name":"Impar","x":0,"y":0,"width":1365,"height":767,"logicalDpi":96,)"
            R"("logicalBaseDpi":96,"dpr":1}]})");
    f.close();
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("CIMBRA_PANTALLA_IMPAR"), QStringLiteral("1"));
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + configuracion);
    p.setProcessEnvironment(entorno);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=Presentacion.ArranqueSeCentraEnUnaPantallaDeMedidasImpares")});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString salida = QString::fromLocal8Bit(p.readAll());
    EXPECT_EQ(p.exitCode(), 0) << salida.toStdString();
    EXPECT_TRUE(salida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << salida.toStdString();
    return;
  }
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1365, 767));
  prueba::EntornoShell e(QStringLiteral("arranque-impar"));
  {
    Splash s;
    s.show();
    QApplication::processEvents();
    EXPECT_EQ(s.size(), QSize(1024, 614));
    EXPECT_EQ(s.pos(), QPoint(170, 76));
    EXPECT_EQ(s.windowState(), Qt::WindowNoState);
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// A wallpaper of one colour, RGB(200, 120, 40), of that size, saved as the program's wallpaper
// with fitting on.
bool TapizAjustadoDeUnColor(const prueba::EntornoShell& e, int ancho, int alto) {
  QImage tapiz(ancho, alto, QImage::Format_RGB32);
  tapiz.fill(QColor(200, 120, 40));
  QDir().mkpath(e.raiz() + QStringLiteral("/Tapices"));
  const QString propio = e.raiz() + QStringLiteral("/Tapices/propio.jpg");
  if (!tapiz.save(propio, "JPG")) return false;
  RegistrosTapiz r = RegistrosTapizPorDefecto(4);
  r.Camino = propio;
  r.AjustarTapiz = -1;
  return EscribirRegistrosTapiz(ArchivoTapiz(), r);
}

// The main window fits a wallpaper larger than its area into the area above the status strip,
// proportionally, and centres it.
TEST(Presentacion, PrincipalAjustaElTapizProporcionalmente) {
  prueba::EntornoShell e(QStringLiteral("principal-ajuste"));
  ASSERT_TRUE(TapizAjustadoDeUnColor(e, 4000, 1000));
  {
    MenuPrincipal m;
    m.show();
    QApplication::processEvents();
    const VyrPicture* imagen = m.Imagen();
    const QWidget* area = m.centralWidget();
    const QWidget* estado = area->findChild<QWidget*>(QStringLiteral("QzPanel1"));
    ASSERT_NE(estado, nullptr);
    EXPECT_EQ(imagen->PictureAutoSize(), int(VyrPicture::Proportional));
    const double k = std::max(1000.0 / (area->height() - estado->height()), 4000.0 / area->width());
    EXPECT_EQ(imagen->size(), QSize(int(4000 / k), int(1000 / k)));
    EXPECT_EQ(imagen->x(), (area->width() - imagen->width()) / 2);
    EXPECT_EQ(imagen->y(), (area->height() - estado->height() - imagen->height()) / 2);
    const QColor medio = imagen->Superficie().pixelColor(imagen->width() / 2, imagen->height() / 2);
    EXPECT_NEAR(medio.red(), 200, 8);
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}


// A fitted wallpaper is fitted again from the picture's own size on every layout pass: a window
// shrunk and grown again shows it as large as it did before.
TEST(Presentacion, PrincipalAjustadaEncogidaYAgrandadaRecuperaSuTamano) {
  prueba::EntornoShell e(QStringLiteral("principal-encoger"));
  ASSERT_TRUE(TapizAjustadoDeUnColor(e, 3000, 2000));
  {
    MenuPrincipal m;
    m.setWindowState(Qt::WindowNoState);
    m.resize(760, 560);
    m.show();
    QApplication::processEvents();
    const VyrPicture* imagen = m.Imagen();
    const QSize alAbrir = imagen->size();
    ASSERT_GT(alAbrir.width(), 200);
    m.resize(420, 360);
    QApplication::processEvents();
    EXPECT_LT(imagen->width(), alAbrir.width());
    m.resize(760, 560);
    QApplication::processEvents();
    EXPECT_EQ(imagen->size(), alAbrir);
    const QColor medio = imagen->Superficie().pixelColor(imagen->width() / 2, imagen->height() / 2);
    EXPECT_NEAR(medio.red(), 200, 8);
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// The shipped wallpaper, at the first start's placement (own size, centred vertically, left edge),
// shows its title and its drawings whole or not at all in the splash and the main window at
// 1280 x 800 and 1920 x 1080: no line of the drawings' inks (the outlines, the steel, the title's
// blue) crosses an edge of what each window shows of it.
TEST(Presentacion, ElTapizEnviadoSeVeEnteroEnArranqueYPrincipal) {
  const QImage tapiz(RutaPrograma(QStringLiteral("Imagen/TapizVyr.jpg")));
  ASSERT_FALSE(tapiz.isNull());
  prueba::EntornoShell e(QStringLiteral("tapiz-enviado"));
  const auto tinta = [](QColor c) {
    for (const QColor t : {QColor(36, 88, 150), QColor(178, 34, 34), QColor(70, 84, 100)})
      if (std::abs(c.red() - t.red()) < 40 && std::abs(c.green() - t.green()) < 40 && std::abs(c.blue() - t.blue()) < 40)
        return true;
    return false;
  };
  // What the main window's area loses to the menus and the toolbar, and the status strip at its
  // foot, measured once on the real window; the splash's user strip likewise.
  int cromo = 0, estado = 0, tira = 0;
  {
    MenuPrincipal m;
    m.showMaximized();
    QApplication::processEvents();
    cromo = m.height() - m.centralWidget()->height();
    const QWidget* panel = m.centralWidget()->findChild<QWidget*>(QStringLiteral("QzPanel1"));
    ASSERT_NE(panel, nullptr);
    estado = panel->height();
    Splash s;
    tira = s.LineaUsuario()->height();
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  for (const QSize pantalla : {QSize(1280, 800), QSize(1920, 1080)}) {
    struct Vista {
      const char* ventana;
      LugarTapiz lugar;
      QRect visible;  // in the window's area
    };
    const QSize arranque(int(pantalla.width() * 0.75), int(pantalla.height() * 0.8));
    const QSize principal(pantalla.width(), pantalla.height() - cromo);
    const Vista vistas[] = {
        {"Splash", ColocarTapizArranque(tapiz.width(), tapiz.height(), arranque.width(), arranque.height(), false, 0, 0),
         QRect(0, tira, arranque.width(), arranque.height() - tira)},
        {"MenuPrincipal",
         ColocarTapizPrincipal(tapiz.width(), tapiz.height(), principal.width(), principal.height(), estado, false, 0, 0),
         QRect(0, 0, principal.width(), principal.height() - estado)},
    };
    for (const Vista& v : vistas) {
      SCOPED_TRACE(std::string(v.ventana) + " " + std::to_string(pantalla.width()));
      ASSERT_EQ(v.lugar.width, tapiz.width());
      const QRect r = v.visible.translated(-v.lugar.left, -v.lugar.top) & tapiz.rect();
      ASSERT_FALSE(r.isEmpty());
      int cortes = 0, dentro = 0;
      for (int x = r.left(); x <= r.right(); ++x)
        for (int y : {r.top(), r.bottom()}) cortes += tinta(tapiz.pixelColor(x, y)) && y > 0 && y < tapiz.height() - 1;
      for (int y = r.top(); y <= r.bottom(); ++y) {
        if (r.right() < tapiz.width() - 1) cortes += tinta(tapiz.pixelColor(r.right(), y));
        for (int x = r.left(); x <= r.right(); x += 4) dentro += tinta(tapiz.pixelColor(x, y));
      }
      EXPECT_EQ(cortes, 0) << "picture rows " << r.top() << "-" << r.bottom() << ", columns to " << r.right();
      EXPECT_GT(dentro, 1000);
    }
  }
}

}  // namespace
}  // namespace cimbra
