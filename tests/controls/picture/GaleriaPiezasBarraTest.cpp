// Review sheets of every scroll bar in every look and state: the multi-line text box's bar, the
// combo list's bar and the vertical and horizontal scroll-bar controls, each in the Windows look
// (blue, silver, olive), the custom look and the flat look, the two controls also in the gradient
// look (with and without arrows) and the picture look; at rest, an arrow lit and held, the thumb
// lit and held, the track held above and below the thumb, and disabled. The sheets go to
// <CIMBRA_GALERIA_PIEZAS>_<owner>.png, at the screen's own scale (run with QT_SCALE_FACTOR=2 for
// the 200 % sheets).
#include <gtest/gtest.h>

#include <QPainter>
#include <iterator>
#include <memory>
#include <vector>

#include "../comun/Galeria.h"
#include "controls/base/BarraVyr.h"
#include "controls/hscroll/VyrHScroll.h"
#include "controls/vscroll/VyrVScroll.h"

namespace cimbra {
namespace {

struct Aspecto {
  const char* nombre;
  int aspecto, tema;
  int sinFlechas = 0;  // GradAppearance of the gradient look
};
constexpr Aspecto kAspectos[] = {{"Windows azul", 0, 0}, {"Windows plata", 0, 1}, {"Windows oliva", 0, 2},
                                 {"propio", 1, 0},       {"plano", 2, 0}};
// The scroll-bar controls' own looks: the spectrum fill with and without arrows, and a picture
// smaller than the track over the pale custom track.
constexpr Aspecto kAspectosControl[] = {{"degradado", 3, 0}, {"degradado sin flechas", 3, 0, 1}, {"imagen", 4, 0}};

// Our sample for the picture look: a 40 x 40 target of rings.
QPixmap DianaMuestra() {
  QImage i(40, 40, QImage::Format_RGB32);
  i.fill(QColor(250, 235, 180));
  QPainter p(&i);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QColor anillos[] = {QColor(200, 60, 40), QColor(250, 235, 180), QColor(40, 90, 170)};
  for (int k = 0; k < 3; ++k) {
    p.setBrush(anillos[k]);
    p.drawEllipse(QPointF(20, 20), 18 - 6 * k, 18 - 6 * k);
  }
  return QPixmap::fromImage(i);
}
constexpr const char* kEstados[] = {"reposo",         "flecha encima",      "flecha pulsada", "pulgar encima",
                                    "pulgar pulsado", "pista pulsada arriba", "pista pulsada abajo", "inhabilitada"};

// The picture of a widget at the screen's scale, drawn 1:1 on the sheet.
QImage Foto(QWidget* w) {
  QImage i = FotoGaleria(w);
  i.setDevicePixelRatio(1);
  return i;
}

class Hoja {
 public:
  void Agregar(const QString& titulo, const QImage& imagen) { g_.Agregar(titulo, imagen); }
  void Guardar(const char* dueno) {
    for (const Celda& c : g_.Celdas()) EXPECT_TRUE(Galeria::Pintada(c.imagen)) << c.titulo.toStdString();
    const QByteArray base = qgetenv("CIMBRA_GALERIA_PIEZAS");
    if (base.isEmpty()) return;
    const int k = std::max(1, static_cast<int>(qApp->devicePixelRatio()));
    int ancho = 0, alto = 0;
    for (const Celda& c : g_.Celdas()) {
      ancho = std::max(ancho, c.imagen.width() / k);
      alto = std::max(alto, c.imagen.height() / k);
    }
    const QString archivo = QString::fromLocal8Bit(base) + QLatin1Char('_') + QLatin1String(dueno) + QStringLiteral(".png");
    EXPECT_TRUE(g_.Componer(8, std::max(120, ancho + 16), alto + 26).save(archivo)) << archivo.toStdString();
  }

 private:
  Galeria g_;
};

// The controls' own bar (text box or combo list) laid over a 60 x 150 box of 40 lines with 8 in
// view, the text scrolled to line 12, in state `e`.
QImage FotoBarraPropia(DuenoBarra dueno, const Aspecto& a, int e) {
  QWidget forma;
  FormaGaleria(forma, 30, 150);
  auto* b = new BarraVyr(&forma);
  int primera = 12;
  const int lineas = e == 7 ? 5 : 40;
  b->primeraVisible = [&primera] { return primera; };
  b->lineas = [lineas] { return lineas; };
  b->lineasVisibles = [] { return 8; };
  b->desplazar = [&primera](int n) { primera += n; };
  b->FijarDueno(dueno);
  b->FijarAspecto(a.aspecto, a.tema, a.aspecto == 1 ? RGBVyr(177, 197, 237) : RGBVyr(175, 196, 237),
                  a.aspecto == 1 ? RGBVyr(10, 20, 44) : RGBVyr(16, 35, 69));
  b->Colocar(30, 150, 21);
  forma.show();
  b->show();
  b->Actualizar();
  const QPoint arriba = b->Rectangulo(BarraVyr::BotonArriba).center();
  const QPoint pulgar = b->Rectangulo(BarraVyr::Pulgar).center();
  const QRect pista = b->Rectangulo(BarraVyr::Pista);
  const QRect rp = b->Rectangulo(BarraVyr::Pulgar);
  QPoint pulsar;
  switch (e) {
    case 1: EnviarRatonGaleria(b, QEvent::MouseMove, arriba); break;
    case 2: pulsar = arriba; break;
    case 3: EnviarRatonGaleria(b, QEvent::MouseMove, pulgar); break;
    case 4: pulsar = pulgar; break;
    case 5: pulsar = QPoint(pista.center().x(), (pista.top() + rp.top()) / 2); break;
    case 6: pulsar = QPoint(pista.center().x(), pista.bottom() - 2); break;
    default: break;
  }
  if (!pulsar.isNull()) EnviarRatonGaleria(b, QEvent::MouseButtonPress, pulsar);
  const QImage foto = Foto(&forma);
  if (!pulsar.isNull()) EnviarRatonGaleria(b, QEvent::MouseButtonRelease, pulsar);
  return foto;
}

// A scroll-bar control 21 pixels thick and 150 long, 0 to 100 at 40, in state `e`.
QImage FotoControl(bool vertical, const Aspecto& a, int e) {
  QWidget forma;
  FormaGaleria(forma, vertical ? 30 : 160, vertical ? 160 : 30);
  std::unique_ptr<BarraDesplazamientoVyr> b(vertical ? static_cast<BarraDesplazamientoVyr*>(new VyrVScroll(&forma))
                                                     : static_cast<BarraDesplazamientoVyr*>(new VyrHScroll(&forma)));
  b->setGeometry(4, 4, vertical ? 21 : 150, vertical ? 150 : 21);
  b->FijarPropiedad(QStringLiteral("Appearance"), a.aspecto);
  b->FijarPropiedad(QStringLiteral("GradAppearance"), a.sinFlechas);
  if (a.aspecto == BarraDesplazamientoVyr::PictureImage) b->FijarPropiedad(QStringLiteral("PictureBackground"), DianaMuestra());
  b->FijarPropiedad(QStringLiteral("WinGetTheme"), 1);
  b->FijarPropiedad(QStringLiteral("XPTheme"), a.tema);
  b->SetMax(100);
  b->SetLargeChange(20);
  b->FijarPropiedad(QStringLiteral("Value"), 40);
  if (e == 7) b->SetEnabled(false);
  forma.show();
  b->show();
  b->Redisponer();
  const QPoint menor = b->RectMenor().center(), barra = b->RectBarra().center();
  const QRect rp = b->RectPista(), rb = b->RectBarra();
  QPoint pulsar;
  switch (e) {
    case 1: EnviarRatonGaleria(b.get(), QEvent::MouseMove, menor); break;
    case 2: pulsar = menor; break;
    case 3: EnviarRatonGaleria(b.get(), QEvent::MouseMove, barra); break;
    case 4: pulsar = barra; break;
    case 5: pulsar = vertical ? QPoint(10, (rp.top() + rb.top()) / 2) : QPoint((rp.left() + rb.left()) / 2, 10); break;
    case 6: pulsar = vertical ? QPoint(10, rp.bottom() - 2) : QPoint(rp.right() - 2, 10); break;
    default: break;
  }
  if (!pulsar.isNull()) EnviarRatonGaleria(b.get(), QEvent::MouseButtonPress, pulsar);
  const QImage foto = Foto(&forma);
  if (!pulsar.isNull()) EnviarRatonGaleria(b.get(), QEvent::MouseButtonRelease, pulsar);
  b->PerderRaton();
  return foto;
}

TEST(GaleriaPiezasBarra, CadaBarraEnCadaAspectoYEstado) {
  struct Dueno {
    const char* nombre;
    std::function<QImage(const Aspecto&, int)> foto;
    bool control = false;  // the scroll-bar controls have the gradient and picture looks too
  };
  const Dueno duenos[] = {
      {"texto", [](const Aspecto& a, int e) { return FotoBarraPropia(DuenoBarra::Texto, a, e); }},
      {"lista", [](const Aspecto& a, int e) { return FotoBarraPropia(DuenoBarra::Lista, a, e); }},
      {"vertical", [](const Aspecto& a, int e) { return FotoControl(true, a, e); }, true},
      {"horizontal", [](const Aspecto& a, int e) { return FotoControl(false, a, e); }, true},
  };
  for (const Dueno& d : duenos) {
    Hoja hoja;
    std::vector<Aspecto> aspectos(std::begin(kAspectos), std::end(kAspectos));
    if (d.control) aspectos.insert(aspectos.end(), std::begin(kAspectosControl), std::end(kAspectosControl));
    for (const Aspecto& a : aspectos)
      for (int e = 0; e < 8; ++e)
        hoja.Agregar(QStringLiteral("%1 · %2").arg(QLatin1String(a.nombre), QLatin1String(kEstados[e])), d.foto(a, e));
    hoja.Guardar(d.nombre);
  }
}

}  // namespace
}  // namespace cimbra
