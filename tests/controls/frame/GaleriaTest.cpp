// Gallery of the looks of the frame, panel and option button: every look in its states, painted
// into one picture. The test checks that each cell was painted; with CIMBRA_GALERIA set to a file
// name it also writes the picture there for review (tests/controls/galeria_controles.sh).
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "../comun/Galeria.h"
#include "controls/base/PaginaPropiedades.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"

namespace cimbra {
namespace {

// Paints a strip of four 16 x 16 cells, a coloured disc on white in each. The tests that use it
// set PictureFrames to 4, so 64 / 4 gives frames 16 pixels wide, and the four different colours
// tell which one a look has drawn.
QPixmap TiraGaleria() {
  QImage img(64, 16, QImage::Format_RGB32);
  const QColor colores[4] = {QColor(200, 40, 40), QColor(40, 160, 40), QColor(40, 60, 200), QColor(220, 170, 20)};
  for (int i = 0; i < 4; ++i) {
    // The painter lives for one turn of the loop. A paint device takes one active painter at a
    // time, and the image has to be free of painters before it is turned into a pixmap.
    QPainter p(&img);
    // The image's pixels start undefined; the four white squares at x = 0, 16, 32 and 48 together
    // cover it, so nothing random shows around the discs.
    p.fillRect(i * 16, 0, 16, 16, Qt::white);
    p.setBrush(colores[i]);
    p.setPen(Qt::NoPen);
    p.drawEllipse(i * 16 + 2, 2, 12, 12);
  }
  return QPixmap::fromImage(img);
}

// The pointer comes in: its enter and its first move (the option button hovers only from a move).
void Entrar(ControlVyr* c) {
  QEnterEvent entra(QPointF(5, 5), c->mapToGlobal(QPointF(5, 5)), c->mapToGlobal(QPointF(5, 5)));
  QApplication::sendEvent(c, &entra);
  QMouseEvent m(QEvent::MouseMove, QPointF(5, 5), c->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(c, &m);
}

// Paints one cell per state. Every state gets a new form, so no press, hover or focus carries over
// from the one before. The control that crear returns takes the state; others it puts on the form
// stay at rest. The form owns them, so the cell has to be taken before the turn of the loop ends.
template <class F>
void Estados(Galeria& g, const QString& nombre, F crear) {
  const char* estados[] = {"reposo", "encima", "pulsado", "inactivo", "foco"};
  // The case numbers below are indexes into estados; 0, at rest, falls to the default branch.
  for (int e = 0; e < 5; ++e) {
    QWidget forma;
    FormaGaleria(forma, 230, 110);
    ControlVyr* c = crear(&forma);
    forma.show();
    switch (e) {
      case 1: Entrar(c); break;
      case 2: {
        Entrar(c);
        // The button is not released, so that the picture is taken while the control is held down.
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(40, 8));
        break;
      }
      case 3: c->FijarPropiedad(QStringLiteral("Enabled"), false); break;
      case 4: {
        forma.activateWindow();
        c->setFocus();
        // Activating a window is up to the window system and may come late, so the focus event is
        // also sent by hand, with the Tab key as its reason.
        QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(c, &foco);
        break;
      }
      default: break;
    }
    g.AgregarEstado(nombre, estados[e], &forma);
  }
}

// A new frame 220 x 100 on a cell's form.
VyrFrame* MarcoGaleria(QWidget& forma) {
  // The form leaves 5 pixels around the frame: 5 + 220 + 5 = 230 and 5 + 100 + 5 = 110. The form
  // is the frame's parent and deletes it, so the returned pointer is good only while the form
  // lives.
  forma.resize(230, 110);
  auto* f = new VyrFrame(&forma);
  f->InitProperties();
  f->setGeometry(5, 5, 220, 100);
  return f;
}

TEST(Galeria, TodosLosAspectosDeLosTresControles) {
  Galeria g;
  const char* marcos[] = {"Windows", "3D", "Flat", "Custom", "Vyr"};
  // The index into marcos is the Appearance value itself, so the names must stay in that order.
  for (int a = 0; a <= 4; ++a) {
    for (int pos : {0, 1, 2, 4}) {
      // The last two looks are shown with positions 0 and 1 alone, which makes 3 x 4 + 2 x 2 = 16
      // cells.
      if (a >= 3 && pos > 1) continue;
      QWidget forma;
      auto* f = MarcoGaleria(forma);
      f->FijarPropiedad(QStringLiteral("Appearance"), a);
      f->FijarPropiedad(QStringLiteral("CaptionPosition"), pos);
      // The custom look takes its caption's place from CustomPosition and the others from
      // CaptionPosition, so both are set and the loop need not tell them apart.
      f->FijarPropiedad(QStringLiteral("CustomPosition"), pos);
      f->SetCaption(QStringLiteral("Datos de la zapata"));
      f->SetPicture(TiraGaleria());
      f->FijarPropiedad(QStringLiteral("PictureFrames"), 4);
      forma.show();
      g.Agregar(QStringLiteral("VyrFrame %1, lado %2").arg(QString::fromLatin1(marcos[a])).arg(pos), FotoGaleria(&forma));
    }
  }
  // Captions along the edges in every position, with the 3-D passes of the 3D and Flat looks.
  for (int a = 0; a <= 2; ++a) {
    for (int pos = 2; pos <= 5; ++pos) {
      QWidget forma;
      auto* f = MarcoGaleria(forma);
      f->FijarPropiedad(QStringLiteral("Appearance"), a);
      f->FijarPropiedad(QStringLiteral("CaptionPosition"), pos);
      // pos % 3 runs through the alignments without another loop: positions 2, 3, 4 and 5 get
      // alignments 2, 0, 1 and 2.
      f->FijarPropiedad(QStringLiteral("CaptionAlignment"), pos % 3);
      f->FijarPropiedad(QStringLiteral("Caption3DStyle"), 4);
      f->FijarPropiedad(QStringLiteral("Caption3DHighLight"), RGBVyr(255, 255, 255));
      f->FijarPropiedad(QStringLiteral("Caption3DShadow"), RGBVyr(128, 128, 128));
      f->SetCaption(QStringLiteral("Zapata Z-1"));
      f->SetPicture(TiraGaleria());
      f->FijarPropiedad(QStringLiteral("PictureFrames"), 4);
      forma.show();
      g.Agregar(QStringLiteral("VyrFrame %1, lado %2, alineación %3, relieve").arg(QString::fromLatin1(marcos[a])).arg(pos).arg(pos % 3),
                FotoGaleria(&forma));
    }
  }
  // Textures of the custom look: tiled and stretched, caption at the top and at the bottom, with
  // and without the mask colour (magenta dots).
  {
    // A brick pattern of two courses, with joints at rows 6 and 13 and the upright joints
    // staggered at columns 11 and 23. The seams show where each tile begins; the magenta dot has
    // the colour given to PictureMask below.
    QImage teja(24, 14, QImage::Format_RGB32);
    QPainter q(&teja);
    q.fillRect(teja.rect(), QColor(214, 196, 160));
    q.setPen(QColor(150, 120, 80));
    q.drawLine(0, 6, 23, 6);
    q.drawLine(0, 13, 23, 13);
    q.drawLine(11, 0, 11, 6);
    q.drawLine(23, 7, 23, 13);
    q.fillRect(4, 2, 2, 2, QColor(255, 0, 255));
    // Painting must end here: the painter stays in scope through the loop that reads the tile.
    q.end();
    for (int caso = 0; caso < 8; ++caso) {
      // The case number is read as three bits: position, stretching and mask. Case 5, for example,
      // gives pos 1, estirada 0 and mascara 1: tiled, at the bottom, with the mask.
      const int pos = caso % 2, estirada = (caso / 2) % 2, mascara = caso / 4;
      QWidget forma;
      auto* f = MarcoGaleria(forma);
      f->FijarPropiedad(QStringLiteral("Appearance"), 3);
      f->FijarPropiedad(QStringLiteral("CustomPosition"), pos);
      f->FijarPropiedad(QStringLiteral("CustomFrameOption"), 0);
      f->FijarPropiedad(QStringLiteral("CustomCaptionOption"), 0);
      f->FijarPropiedad(QStringLiteral("CustomTextureFrame"), QPixmap::fromImage(teja));
      f->FijarPropiedad(QStringLiteral("CustomTextureCaption"), QPixmap::fromImage(teja));
      f->FijarPropiedad(QStringLiteral("CustomTextureFrameStyle"), estirada);
      f->FijarPropiedad(QStringLiteral("CustomTextureCaptionStyle"), estirada);
      f->FijarPropiedad(QStringLiteral("CustomTextureUseMask"), mascara == 1);
      f->FijarPropiedad(QStringLiteral("PictureMask"), RGBVyr(255, 0, 255));
      f->SetCaption(QStringLiteral("Muro M-1"));
      forma.show();
      g.Agregar(QStringLiteral("VyrFrame Custom, textura %1, %2%3")
                    .arg(estirada ? QStringLiteral("estirada") : QStringLiteral("en mosaico"),
                         pos == 0 ? QStringLiteral("arriba") : QStringLiteral("abajo"),
                         mascara ? QStringLiteral(", máscara") : QString()),
                FotoGaleria(&forma));
    }
  }
  {
    QWidget forma;
    auto* f = MarcoGaleria(forma);
    f->FijarPropiedad(QStringLiteral("Appearance"), 4);
    f->FijarPropiedad(QStringLiteral("VyrBackStyle"), 1);
    f->FijarPropiedad(QStringLiteral("VyrShadow"), true);
    f->FijarPropiedad(QStringLiteral("VyrCanMove"), true);
    f->SetCaption(QStringLiteral("Barra completa"));
    forma.show();
    g.Agregar(QStringLiteral("VyrFrame Vyr, barra redonda y sombra"), FotoGaleria(&forma));
  }
  const char* paneles[] = {"Windows", "3D", "Custom"};
  for (int a = 0; a <= 2; ++a) {
    for (int estilo : {1, 3}) {
      QWidget forma;
      forma.resize(230, 110);
      auto* p = new VyrPanel(&forma);
      p->InitProperties();
      p->setGeometry(5, 5, 220, 100);
      p->SetAppearance(a);
      p->FijarPropiedad(QStringLiteral("Panel3DBorderStyle"), estilo);
      p->FijarPropiedad(QStringLiteral("PanelFont3D"), estilo);
      // The caption effect is shown in one cell, the custom look with style 3.
      p->FijarPropiedad(QStringLiteral("CaptionEfect"), estilo == 3 && a == 2);
      p->SetCaption(QStringLiteral("Panel de datos"));
      p->SetPicture(TiraGaleria());
      p->FijarPropiedad(QStringLiteral("PictureFrames"), 4);
      forma.show();
      g.Agregar(QStringLiteral("VyrPanel %1, estilo %2").arg(QString::fromLatin1(paneles[a])).arg(estilo), FotoGaleria(&forma));
    }
  }
  const char* opciones[] = {"Tema", "3D", "Office", "IE", "Custom"};
  for (int a = 0; a <= 4; ++a) {
    // The lambda returns the first button, the one that is on, so the state goes to it. The other
    // two stay at rest beside it: one that is off and one drawn as a rectangle with a picture.
    Estados(g, QStringLiteral("VyrOption %1").arg(QString::fromLatin1(opciones[a])), [a](QWidget* forma) {
      auto* o = new VyrOption(forma);
      o->InitProperties();
      o->setGeometry(5, 5, 200, 22);
      o->FijarPropiedad(QStringLiteral("Appearance"), a);
      o->SetCaption(QStringLiteral("Zapata aislada"));
      o->SetValue(true);
      auto* otra = new VyrOption(forma);
      otra->InitProperties();
      otra->setGeometry(5, 32, 200, 22);
      otra->FijarPropiedad(QStringLiteral("Appearance"), a);
      otra->FijarPropiedad(QStringLiteral("CaptionEffect"), a == 4);
      otra->SetCaption(QStringLiteral("Zapata combinada"));
      auto* rect = new VyrOption(forma);
      rect->InitProperties();
      rect->setGeometry(5, 60, 200, 24);
      rect->FijarPropiedad(QStringLiteral("Appearance"), a);
      rect->FijarPropiedad(QStringLiteral("RectangleOption"), true);
      rect->FijarPropiedad(QStringLiteral("Picture"), TiraGaleria());
      rect->FijarPropiedad(QStringLiteral("PictureFrames"), 4);
      rect->SetCaption(QStringLiteral("Con imagen"));
      return o;
    });
  }
  // Every cell shows something besides the blank form.
  {
    // The frame's picture page with its sample strip.
    VyrFrame marco;
    marco.InitProperties();
    // The dialog is declared after the frame it edits, so it is destroyed first.
    std::unique_ptr<DialogoPropiedades> d(PaginasVyrFrame(&marco));
    auto* pestanas = d->findChild<QTabWidget*>();
    // The page is found by its title, so a change in the order of the tabs does not matter.
    for (int i = 0; i < pestanas->count(); ++i)
      if (pestanas->tabText(i) == QStringLiteral("Picture")) pestanas->setCurrentIndex(i);
    d->resize(420, 330);
    d->show();
    // The dialog is far larger than a cell, so its picture is fitted into one: at a device pixel
    // ratio of 1, 420 x 330 is limited by its height and comes out about 127 x 100.
    g.Agregar(QStringLiteral("VyrFrame, página Picture"), FotoGaleria(d.get()).scaled(QSize(220, 100) * d->devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QImage pagina = FotoGaleria(d.get());
    const QByteArray destino = qgetenv("CIMBRA_GALERIA");
    // The page is also saved at full size under a name of its own: galeria.png gives
    // galeria_pagina.png.
    if (!destino.isEmpty()) pagina.save(QString::fromLocal8Bit(destino).replace(QStringLiteral(".png"), QStringLiteral("_pagina.png")));
  }
  // This must follow the last Agregar, because it works on the cells gathered in g.
  g.ComprobarYGuardar(6);
}

}  // namespace
}  // namespace cimbra
