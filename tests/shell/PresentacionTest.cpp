#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QToolBar>

#include "controls/picture/VyrPicture.h"
#include "core/engine/Estado.h"
#include "shell/EntornoShell.h"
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

TEST(Presentacion, ArranqueMuestraElTapizEnteroBajoElUsuario) {
  prueba::EntornoShell e(QStringLiteral("arranque"));
  QImage tapiz(1600, 1000, QImage::Format_RGB32);
  tapiz.fill(QColor(200, 120, 40));
  ASSERT_TRUE(tapiz.save(e.programa() + QStringLiteral("/Imagen/TapizVyr.jpg"), "JPG"));
  {
    Splash s;
    s.show();
    QApplication::processEvents();
    const VyrPicture* imagen = s.Imagen();
    const int arriba = s.LineaUsuario()->isVisible() ? s.LineaUsuario()->height() : 0;
    EXPECT_EQ(s.LineaUsuario()->isVisible(), !UsuarioPrograma.trimmed().isEmpty());
    // The window has the picture's shape and the picture fills it below the user line.
    EXPECT_EQ(imagen->geometry(), QRect(0, arriba, s.width(), s.height() - arriba));
    EXPECT_NEAR(double(imagen->width()) / imagen->height(), 1.6, 0.01);
    EXPECT_LE(imagen->width(), 1600);
    // Fitted (scaled), not cut at its own size.
    EXPECT_LT(imagen->width(), 1600);
    // Drawn at that size, without being asked for its picture.
    ASSERT_EQ(imagen->Superficie().size(), imagen->size());
    const QColor medio = imagen->Superficie().pixelColor(imagen->width() / 2, imagen->height() / 2);
    EXPECT_NEAR(medio.red(), 200, 8);
    EXPECT_NEAR(medio.green(), 120, 8);
    s.hide();
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace
}  // namespace cimbra
