// Gallery of the combo box in its looks and states, the open list beside it
// (tests/controls/galeria_controles.sh).
#include <gtest/gtest.h>

#include "../comun/Galeria.h"
#include "controls/combo/VyrCombo.h"

namespace cimbra {
namespace {

// The form with the open list painted below the control, as the screen shows them together.
QImage FormaConLista(QWidget& forma, VyrCombo* c) {
  // The form is photographed first, and a closed list returns that picture unchanged.
  QImage img = FotoGaleria(&forma);
  if (!c->ListaAbierta()) return img;
  const QImage lista = c->Lista()->grab().toImage();
  // Sizes in device pixels, places in the form's own: the sheet at 200 % shows the list at its size.
  const qreal r = img.devicePixelRatio();
  // The height is in device pixels: a combo at y 10 and 20 high has bottom() 29, so the list
  // starts at 31, which is 62 at ratio 2, plus the list's own pixel height. The max keeps the
  // whole form when the list ends above its lower edge.
  QImage todo(img.width(), std::max(img.height(), qRound((c->geometry().bottom() + 2) * r) + lista.height()), img.format());
  // Set before the painter opens, so that the drawing below can use the form's own coordinates.
  todo.setDevicePixelRatio(r);
  // A new QImage holds undefined pixels; the form's corner colour fills the strip beside and under
  // the list.
  todo.fill(img.pixelColor(0, 0));
  QPainter p(&todo);
  p.drawImage(0, 0, img);
  p.drawImage(c->x(), c->geometry().bottom() + 2, lista);
  return todo;
}

TEST(GaleriaCombo, AspectosDelCombo) {
  struct Aspecto {
    const char* nombre;
    int appearance, tema;
  };
  // The theme varies only under appearance 0; the other two looks keep theme 0.
  const Aspecto aspectos[] = {{"azul", 0, 0}, {"plata", 0, 1}, {"oliva", 0, 2}, {"propio", 1, 0}, {"plano", 2, 0}};
  const char* estados[] = {"reposo", "botón encima", "lista abierta", "inactivo", "foco"};
  Galeria g;
  for (const Aspecto& a : aspectos) {
    for (int e = 0; e < 5; ++e) {
      // A new form for each cell keeps hover, focus or disabling from reaching the next picture;
      // it owns both combos as their parent.
      QWidget forma;
      FormaGaleria(forma, 230, 260);
      auto* c = new VyrCombo(&forma);
      c->setGeometry(10, 10, 150, 20);
      c->FijarPropiedad(QStringLiteral("Appearance"), a.appearance);
      c->FijarPropiedad(QStringLiteral("XPTheme"), a.tema);
      for (const char* item : {"#3 (3/8\")", "#4 (1/2\")", "#5 (5/8\")", "#6 (3/4\")", "#7 (7/8\")", "#8 (1\")"})
        c->AddItem(QString::fromLatin1(item));
      for (int i = 9; i <= 30; ++i) c->AddItem(QStringLiteral("Barra %1").arg(i));
      c->SetListIndex(2);
      auto* editable = new VyrCombo(&forma);
      editable->setGeometry(10, 40, 150, 20);
      editable->SetStyle(VyrCombo::DropDownComboStyle);
      editable->FijarPropiedad(QStringLiteral("Appearance"), a.appearance);
      editable->FijarPropiedad(QStringLiteral("XPTheme"), a.tema);
      editable->AddItem(QStringLiteral("Zapata aislada"));
      editable->SetListIndex(0);
      // Shown before the state is applied, because window activation and focus need a visible
      // window.
      forma.show();
      switch (e) {
        case 1: EnviarRatonGaleria(c, QEvent::MouseMove, c->RectanguloBoton().center()); break;
        case 2: c->AbrirLista(); break;
        case 3:
          c->SetEnabled(false);
          editable->SetEnabled(false);
          break;
        case 4:
          forma.activateWindow();
          c->setFocus();
          break;
        default: break;
      }
      // The picture is taken while the list is still open; state names hold an accented letter,
      // hence UTF-8.
      g.Agregar(QString::fromLatin1(a.nombre) + QStringLiteral(" · ") + QString::fromUtf8(estados[e]), FormaConLista(forma, c));
      c->CierreLista();
    }
  }
  for (const Celda& celda : g.Celdas()) EXPECT_TRUE(Galeria::Pintada(celda.imagen)) << celda.titulo.toStdString();
  // Without this variable the test only checks the cells and writes no file; with it, a failed
  // save fails the test.
  const QByteArray destino = qgetenv("CIMBRA_GALERIA_COMBO");
  if (!destino.isEmpty()) {
    EXPECT_TRUE(g.Componer(5, 240, 420).save(QString::fromLocal8Bit(destino)));
  }
}

}  // namespace
}  // namespace cimbra
