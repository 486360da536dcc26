#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "controls/base/Twips.h"
#include "controls/panel/VyrPanel.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/ui/MensajeBox.h"
#include "core/ui/frmMsgBox.h"

namespace cimbra {
namespace {

frmMsgBox* CajaAbierta() {
  auto* caja = qobject_cast<frmMsgBox*>(QApplication::activeModalWidget());
  return (caja && caja->isVisible()) ? caja : nullptr;
}

// Runs `accion` once the message box is up. If the box is still open afterwards, it
// is ended with `salida` (or, failing that, forcibly) so that no test can hang.
void CuandoAbra(std::function<void(frmMsgBox*)> accion, std::function<void(frmMsgBox*)> salida = {}) {
  auto* sondeo = new QTimer;
  sondeo->setInterval(5);
  auto intentos = std::make_shared<int>(0);
  QObject::connect(sondeo, &QTimer::timeout, sondeo, [sondeo, accion, salida, intentos] {
    frmMsgBox* caja = CajaAbierta();
    if (!caja) return;
    // Act once the window is active (the user's keys go to it), or after a second.
    if (!caja->isActiveWindow() && ++*intentos < 200) return;
    sondeo->stop();
    sondeo->deleteLater();
    QPointer<frmMsgBox> vigilada(caja);
    accion(caja);
    QApplication::processEvents();
    if (vigilada && vigilada->isVisible() && salida) salida(vigilada);
    QTimer::singleShot(3000, [vigilada] {
      if (vigilada && vigilada->isVisible()) {
        ADD_FAILURE() << "the message box was left open";
        vigilada->Responder(-99);
      }
    });
  });
  sondeo->start();
}

// A key as the user types it: to the widget with the focus.
void Teclear(frmMsgBox* caja, Qt::Key tecla) {
  QWidget* destino = QApplication::focusWidget();
  if (!destino || destino->window() != caja) destino = caja;
  QTest::keyClick(destino, tecla);
}

void Pulsar(VyrButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

struct Caso {
  const char* que;
  int32_t botones;
  const char* boton;
  int16_t respuesta;
};

TEST(MensajeBox, CadaBotonDaSuRespuesta) {
  const Caso casos[] = {
      {"Aceptar answers 0", 0, "Button1", 0},
      {"Sí of the two-button set answers 1", 1, "Button2", 1},
      {"No of the two-button set answers 0", 1, "Button1", 0},
      {"Sí of the three-button set answers 1", 2, "Button3", 1},
      {"No of the three-button set answers 0", 2, "Button2", 0},
      {"Cancelar answers 2", 2, "Button1", 2},
  };
  for (const Caso& c : casos) {
    CuandoAbra([&c](frmMsgBox* caja) { Pulsar(caja->findChild<VyrButton*>(QString::fromLatin1(c.boton))); });
    EXPECT_EQ(MostrarMensaje(QStringLiteral("Texto"), QStringLiteral("Encabezado"), QStringLiteral("Cimbra 2024"),
                             static_cast<Botones>(c.botones), Predeterminado::Boton2, Icono::Pregunta),
              c.respuesta)
        << c.que;
  }
}

TEST(MensajeBox, LeyendasYBotonesVisiblesPorJuego) {
  struct Esperado {
    int32_t botones;
    QStringList visibles;  // Button1, Button2, Button3 captions; empty when hidden
  };
  const Esperado casos[] = {
      {0, {QStringLiteral("Aceptar"), QString(), QString()}},
      {1, {QStringLiteral("No"), QStringLiteral("Sí"), QString()}},
      {2, {QStringLiteral("Cancelar"), QStringLiteral("No"), QStringLiteral("Sí")}},
      {7, {QString(), QString(), QString()}},
  };
  for (const Esperado& e : casos) {
    QStringList vistos;
    bool cierre = false;
    CuandoAbra(
        [&](frmMsgBox* caja) {
          for (VyrButton* b : {caja->Button1, caja->Button2, caja->Button3})
            vistos << (b->isHidden() ? QString() : b->Caption());
          cierre = caja->windowFlags().testFlag(Qt::WindowCloseButtonHint);
          caja->Responder(0);
        });
    MostrarMensaje(QStringLiteral("Texto"), QString(), QString(), static_cast<Botones>(e.botones),
                   Predeterminado::Boton2, Icono::Informacion);
    EXPECT_EQ(vistos, e.visibles) << "set " << e.botones;
    EXPECT_EQ(cierre, e.botones != 1 && e.botones != 2) << "close box of set " << e.botones;
  }
}

TEST(MensajeBox, EscPorJuego) {
  // Set 0: Esc closes with 0.
  CuandoAbra([](frmMsgBox* caja) { Teclear(caja, Qt::Key_Escape); });
  EXPECT_EQ(MostrarMensaje(QStringLiteral("a"), QString(), QString(), Botones::Aceptar, Predeterminado::Boton1,
                           Icono::Informacion),
            0);

  // Set 2: Esc answers 2, as Cancelar.
  CuandoAbra([](frmMsgBox* caja) { Teclear(caja, Qt::Key_Escape); });
  EXPECT_EQ(MostrarMensaje(QStringLiteral("a"), QString(), QString(), Botones::SiNoCancelar, Predeterminado::Boton3,
                           Icono::Pregunta),
            2);

  // Set 1: Esc does nothing; only a button ends the window.
  bool seguiaAbierta = false;
  CuandoAbra(
      [&](frmMsgBox* caja) {
        Teclear(caja, Qt::Key_Escape);
        QApplication::processEvents();
        seguiaAbierta = caja->isVisible();
        Pulsar(caja->Button2);
      });
  EXPECT_EQ(
      MostrarMensaje(QStringLiteral("a"), QString(), QString(), Botones::SiNo, Predeterminado::Boton2, Icono::Pregunta),
      1);
  EXPECT_TRUE(seguiaAbierta);
}

TEST(MensajeBox, EnterPulsaElBotonConElFoco) {
  struct CasoFoco {
    const char* que;
    int32_t botones;
    int32_t predeterminado;
    const char* conFoco;
    int16_t respuesta;
  };
  const CasoFoco casos[] = {
      {"Aceptar always has the focus", 0, 2, "Button1", 0},
      {"0 puts the focus on No", 1, 0, "Button1", 0},
      {"any other value on Sí", 1, 5, "Button2", 1},
      {"0 puts the focus on Cancelar", 2, 0, "Button1", 2},
      {"1 on No", 2, 1, "Button2", 0},
      {"any other value on Sí", 2, -3, "Button3", 1},
  };
  for (const CasoFoco& c : casos) {
    QString foco;
    QStringList predeterminados;
    bool distinto = false;
    CuandoAbra([&](frmMsgBox* caja) {
      QWidget* f = QApplication::focusWidget();
      foco = f ? f->objectName() : QStringLiteral("(none)");
      // Only the focused button looks like the default, whatever the set; the others are plain.
      for (VyrButton* b : {caja->Button1, caja->Button2, caja->Button3})
        if (b->Predeterminado()) predeterminados << b->objectName();
      if (auto* b = qobject_cast<VyrButton*>(f)) {
        const QImage marcado = b->grab().toImage();
        b->FijarPredeterminado(false);
        distinto = marcado != b->grab().toImage();
        b->FijarPredeterminado(true);
      }
      Teclear(caja, Qt::Key_Return);
    });
    EXPECT_EQ(MostrarMensaje(QStringLiteral("¿Desea continuar?"), QString(), QString(), static_cast<Botones>(c.botones),
                             static_cast<Predeterminado>(c.predeterminado), Icono::Pregunta),
              c.respuesta)
        << c.que;
    EXPECT_EQ(foco, QString::fromLatin1(c.conFoco)) << c.que;
    EXPECT_EQ(predeterminados, QStringList{QString::fromLatin1(c.conFoco)}) << c.que;
    EXPECT_TRUE(distinto) << c.que << ": the default button is drawn apart from a plain one";
  }
}

TEST(MensajeBox, CierrePorJuego) {
  // Set 0 keeps its close box: closing answers 0.
  CuandoAbra([](frmMsgBox* caja) { caja->close(); });
  EXPECT_EQ(MostrarMensaje(QStringLiteral("a"), QString(), QString(), Botones::Aceptar, Predeterminado::Boton1,
                           Icono::Informacion),
            0);

  // Sets 1 and 2 refuse to close (close box and Alt+F4 taken away).
  for (int32_t juego : {1, 2}) {
    bool seguiaAbierta = false;
    CuandoAbra([&](frmMsgBox* caja) {
      caja->close();
      QApplication::processEvents();
      seguiaAbierta = caja->isVisible();
      Pulsar(caja->findChild<VyrButton*>(juego == 1 ? QStringLiteral("Button2") : QStringLiteral("Button3")));
    });
    EXPECT_EQ(MostrarMensaje(QStringLiteral("a"), QString(), QString(), static_cast<Botones>(juego),
                             Predeterminado::Boton2, Icono::Advertencia),
              1);
    EXPECT_TRUE(seguiaAbierta) << "set " << juego;
  }
}

TEST(MensajeBox, JuegoDesconocidoSinBotonesYEscDelJuegoAnterior) {
  // After a "Sí"/"No" window, Esc in a window without buttons still does nothing.
  CuandoAbra([](frmMsgBox* caja) { Pulsar(caja->Button1); });
  MostrarMensaje(QStringLiteral("a"), QString(), QString(), Botones::SiNo, Predeterminado::Boton1, Icono::Advertencia);
  bool seguiaAbierta = false;
  CuandoAbra([&](frmMsgBox* caja) {
    Teclear(caja, Qt::Key_Escape);
    QApplication::processEvents();
    seguiaAbierta = caja->isVisible();
    caja->close();
  });
  EXPECT_EQ(MostrarMensaje(QStringLiteral("a"), QString(), QString(), static_cast<Botones>(9), Predeterminado::Boton1,
                           Icono::Informacion),
            0);
  EXPECT_TRUE(seguiaAbierta);

  // After a three-button window, Esc answers 2 there.
  CuandoAbra([](frmMsgBox* caja) { Pulsar(caja->Button3); });
  MostrarMensaje(QStringLiteral("a"), QString(), QString(), Botones::SiNoCancelar, Predeterminado::Boton3,
                 Icono::Pregunta);
  CuandoAbra([](frmMsgBox* caja) { Teclear(caja, Qt::Key_Escape); });
  EXPECT_EQ(MostrarMensaje(QStringLiteral("a"), QString(), QString(), static_cast<Botones>(-1), Predeterminado::Boton1,
                           Icono::Informacion),
            2);
}

TEST(MensajeBox, TituloEnBlancoDaElTituloDeLaCaja) {
  const std::pair<QString, QString> casos[] = {
      {QString(), QStringLiteral("Vyr-Caja de Mensajes")},
      {QStringLiteral("    "), QStringLiteral("Vyr-Caja de Mensajes")},
      {QStringLiteral("  Cimbra 2024  "), QStringLiteral("Cimbra 2024")},
  };
  for (const auto& [titulo, esperado] : casos) {
    QString visto;
    CuandoAbra([&](frmMsgBox* caja) {
      visto = caja->windowTitle();
      caja->Responder(0);
    });
    MostrarMensaje(QStringLiteral("a"), QString(), titulo, Botones::Aceptar, Predeterminado::Boton1,
                   Icono::Informacion);
    EXPECT_EQ(visto, esperado);
  }
}

struct Medidas {
  QSize ventana;
  QRect texto;
  QString textoCuerpo, textoEncabezado;
  bool icono = false;
  QRect boton1;
  int altoBotonNatural = 0;
  int altoPanelTexto = 0;
  int maximoScroll = 0;
};

Medidas Medir(const QString& mensaje, int32_t botones, int32_t icono = 0, const QPixmap& imagen = QPixmap(),
              const QString& encabezado = QStringLiteral("Aviso")) {
  Medidas m;
  CuandoAbra([&](frmMsgBox* caja) {
    m.ventana = caja->size();
    m.texto = caja->AreaTexto->geometry();
    m.textoCuerpo = caja->Text1->Caption();
    m.textoEncabezado = caja->Label1->Caption();
    m.icono = !caja->Picture1->pixmap().isNull();
    m.boton1 = caja->Button1->geometry();
    m.altoBotonNatural = caja->Button1->sizeHint().height();
    m.altoPanelTexto = caja->Text1->height();
    m.maximoScroll = caja->AreaTexto->verticalScrollBar()->maximum();
    caja->Responder(0);
  });
  MostrarMensaje(mensaje, encabezado, QString(), static_cast<Botones>(botones), Predeterminado::Boton1,
                 static_cast<Icono>(icono), imagen);
  return m;
}

TEST(MensajeBox, AnchosMinimosYTope) {
  // The widths are outer ones, as the heights are: the client area leaves out the two side borders.
  // A short text: 3900 twips with "Aceptar", 4300 with two or three buttons; a set without
  // buttons takes the two-button minimum.
  const struct {
    int32_t juego;
    int exterior;
  } minimos[] = {{0, 3900}, {1, 4300}, {2, 4300}, {5, 4300}};
  for (const auto& c : minimos)
    EXPECT_EQ(Medir(QStringLiteral("Listo."), c.juego).ventana.width(), PixelesDeTwips(c.exterior - frmMsgBox::BordesTwips))
        << "set " << c.juego;

  // A long line caps the window at 10500 with a 9600-wide text area.
  const QString largo = QString(QStringLiteral("palabra ")).repeated(60);
  const Medidas tope = Medir(largo, 0);
  EXPECT_EQ(tope.ventana.width(), PixelesDeTwips(10500 - frmMsgBox::BordesTwips));
  EXPECT_EQ(tope.texto.width(), PixelesDeTwips(9600));
  // Six wrapped lines do not fit in one line plus 500 twips: the body scrolls, nothing is cut.
  EXPECT_GT(tope.maximoScroll, 0);
  EXPECT_EQ(Medir(QStringLiteral("Listo."), 0).maximoScroll, 0);

  // Under the cap the window is the text area plus 1000 twips, and the text area's
  // height is the text's plus 200 (one line here) against plus 500 when capped.
  const Medidas medio = Medir(QString(QStringLiteral("palabra ")).repeated(12), 0);
  EXPECT_LT(medio.ventana.width(), PixelesDeTwips(10500 - frmMsgBox::BordesTwips));
  EXPECT_GT(medio.ventana.width(), PixelesDeTwips(3900 - frmMsgBox::BordesTwips));
  EXPECT_NEAR(medio.ventana.width() + PixelesDeTwips(frmMsgBox::BordesTwips), medio.texto.width() + PixelesDeTwips(1000), 1);
  EXPECT_NEAR(tope.texto.height() - medio.texto.height(), PixelesDeTwips(300), 1);
  // Height: the outer window is the text area + its top (780 twips) + 1400 twips; the client
  // area leaves the title bar and borders out. Capped or not, one line or several.
  const Medidas varias = Medir(QStringLiteral("a\nb\nc\nd"), 2);
  for (const Medidas* m : {&medio, &tope, &varias}) {
    EXPECT_NEAR(m->ventana.height() + PixelesDeTwips(frmMsgBox::MarcoTwips),
                m->texto.height() + PixelesDeTwips(780 + 1400), 1)
        << "text area " << m->texto.height() << " px";
  }
}

TEST(MensajeBox, BotonesDebajoDelTextoYCentrados) {
  for (int32_t juego : {0, 1, 2}) {
    const Medidas m = Medir(QStringLiteral("Listo."), juego);
    EXPECT_EQ(m.boton1.top(), m.texto.bottom() + 1 + PixelesDeTwips(90)) << "set " << juego;
    // 1275 x 495 twips; under them what is left of the window's 1400 twips below the text.
    EXPECT_EQ(m.boton1.size(), QSize(PixelesDeTwips(1275), PixelesDeTwips(495))) << "set " << juego;
    EXPECT_GE(m.boton1.height(), m.altoBotonNatural) << "the caption fits";
    EXPECT_NEAR(m.ventana.height() - 1 - m.boton1.bottom(), PixelesDeTwips(1400 - 90 - 495 - frmMsgBox::MarcoTwips), 1)
        << "set " << juego;
    if (juego == 0) { EXPECT_NEAR(m.boton1.left() * 2 + m.boton1.width(), m.ventana.width(), 1); }
  }
}

TEST(MensajeBox, TextosEIconos) {
  const Medidas m = Medir(QStringLiteral("línea 1\nlínea 2"), 0, 2, QPixmap(), QStringLiteral("Error: 13..."));
  EXPECT_EQ(m.textoCuerpo, QStringLiteral("línea 1\nlínea 2"));
  EXPECT_EQ(m.textoEncabezado, QStringLiteral("Error: 13..."));
  EXPECT_TRUE(m.icono);

  struct CasoIcono {
    int32_t icono;
    bool conImagen;
    bool visto;
  };
  QPixmap propia(20, 20);
  propia.fill(Qt::red);
  const CasoIcono casos[] = {{0, false, true}, {1, false, true}, {3, false, true}, {4, false, true},
                             {5, true, true},  {5, false, false}, {6, true, false}, {-1, false, false}};
  for (const CasoIcono& c : casos)
    EXPECT_EQ(Medir(QStringLiteral("x"), 0, c.icono, c.conImagen ? propia : QPixmap()).icono, c.visto)
        << "icon " << c.icono;
}

TEST(MensajeBox, TextoMasAllaDelLimiteSeDesplaza) {
  QStringList lineas;
  for (int i = 0; i < 900; ++i) lineas << QStringLiteral("Línea %1 del informe").arg(i);
  const Medidas m = Medir(lineas.join(QLatin1Char('\n')), 1);
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  ASSERT_NE(pantalla, nullptr);
  EXPECT_LE(m.ventana.height(), pantalla->availableGeometry().height());
  // The buttons stay inside the window and the body scrolls over the whole text.
  EXPECT_LE(m.boton1.bottom(), m.ventana.height());
  EXPECT_GT(m.maximoScroll, 0);
  EXPECT_GT(m.altoPanelTexto, m.texto.height());
}

}  // namespace
}  // namespace cimbra
