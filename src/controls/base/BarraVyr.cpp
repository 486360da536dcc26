#include "controls/base/BarraVyr.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "controls/base/PinturaVyr.h"

namespace cimbra {

namespace {

// Colours of the Windows look per scheme: button and thumb face, their edge, arrow, track.
struct EsquemaBarra {
  uint32_t cara, borde, flecha, pista, caraLuz, caraPulsada;
};

const EsquemaBarra& EsquemaDe(int esquema) {
  static const EsquemaBarra esquemas[] = {
      {RGBVyr(198, 214, 252), RGBVyr(152, 180, 236), RGBVyr(77, 97, 133), RGBVyr(243, 241, 236),
       RGBVyr(214, 228, 255), RGBVyr(155, 181, 242)},
      {RGBVyr(232, 232, 238), RGBVyr(165, 172, 178), RGBVyr(96, 96, 104), RGBVyr(246, 246, 246),
       RGBVyr(244, 244, 250), RGBVyr(200, 200, 210)},
      {RGBVyr(214, 223, 183), RGBVyr(164, 185, 127), RGBVyr(112, 128, 80), RGBVyr(246, 244, 236),
       RGBVyr(228, 236, 202), RGBVyr(186, 200, 146)},
  };
  return esquemas[esquema >= 0 && esquema <= 2 ? esquema : 0];
}

// A solid triangle pointing up or down, centred in the rectangle.
void Flecha(QPainter& p, const QRect& r, bool arriba, uint32_t color) {
  const int cx = r.left() + r.width() / 2;
  const int filas = std::max(2, r.width() / 4);
  const int y0 = r.top() + (r.height() - filas) / 2;
  for (int i = 0; i < filas; ++i) {
    const int media = arriba ? i : filas - 1 - i;
    DrawLine(p, cx - media, y0 + i, cx + media + 1, y0 + i, color);
  }
}

}  // namespace

BarraVyr::BarraVyr(QWidget* padre) : QWidget(padre), repeticion_(500, 50, 450) {
  setMouseTracking(true);
  setCursor(Qt::ArrowCursor);
  setFocusPolicy(Qt::NoFocus);
}

void BarraVyr::Colocar(int ancho, int alto, int w) {
  g_.Medidas(alto, w);
  setGeometry(ancho - w - 2, 0, w + 1, alto);
}

void BarraVyr::Actualizar(bool modoUsuario) {
  const int n = lineas ? lineas() : 1;
  const int v = lineasVisibles ? lineasVisibles() : n;
  g_.Actualizar(primeraVisible ? primeraVisible() : 0, n, v, modoUsuario);
  update();
}

void BarraVyr::SeguirContenido() {
  g_.Posicionar(primeraVisible ? primeraVisible() : 0);
  update();
}

void BarraVyr::FijarAspecto(int aspecto, int esquema, uint32_t cara, uint32_t flecha) {
  aspecto_ = aspecto;
  esquema_ = esquema;
  cara_ = cara;
  flecha_ = flecha;
  update();
}

QRect BarraVyr::Rectangulo(Pieza pieza) const {
  const int w = g_.Ancho();
  switch (pieza) {
    case BotonArriba: return QRect(1, 1, w, w);
    case BotonAbajo: return QRect(1, static_cast<int>(g_.D()), w, w);
    case Pista: return QRect(1, static_cast<int>(g_.F()), w, static_cast<int>(g_.T()));
    case Pulgar:
      return QRect(1, static_cast<int>(std::lround(g_.Arriba())), w, static_cast<int>(std::lround(g_.Largo())));
    default: return QRect();
  }
}

BarraVyr::Pieza BarraVyr::PiezaEn(const QPoint& p) const {
  if (Rectangulo(BotonArriba).contains(p)) return BotonArriba;
  if (Rectangulo(BotonAbajo).contains(p)) return BotonAbajo;
  if (g_.PulgarVisible() && Rectangulo(Pulgar).contains(p)) return Pulgar;
  if (Rectangulo(Pista).contains(p)) return Pista;
  return Ninguna;
}

BarraVyr::Estado BarraVyr::EstadoDe(Pieza pieza) const {
  if (g_.Deshabilitada() && (pieza == BotonArriba || pieza == BotonAbajo)) return Inhabilitado;
  if (pulsada_ == pieza && pieza != Pista) return Pulsado;
  if (luz_ == pieza && pulsada_ == Ninguna) return Luz;
  return Normal;
}

void BarraVyr::Desplazar(int n) {
  if (n != 0 && desplazar) desplazar(n);
  g_.Posicionar(primeraVisible ? primeraVisible() : 0);
  update();
}

void BarraVyr::PasoRepetido() {
  if (pistaPulsada_ != 0) {
    if (g_.PistaAlcanzada(pistaPulsada_, punteroPista_)) {
      SoltarPista();
      return;
    }
    Desplazar(pistaPulsada_);
    return;
  }
  Desplazar(sentidoRepeticion_);
}

void BarraVyr::SoltarPista() {
  pistaPulsada_ = 0;
  repeticion_.Soltar();
  update();
}

void BarraVyr::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || g_.Deshabilitada() || !isEnabled()) return;
  const QPoint p = e->position().toPoint();
  const Pieza pieza = PiezaEn(p);
  if (pieza == BotonArriba || pieza == BotonAbajo) {
    pulsada_ = pieza;
    sentidoRepeticion_ = pieza == BotonArriba ? -1 : 1;
    Desplazar(sentidoRepeticion_);
    repeticion_.Iniciar([this] { PasoRepetido(); });
    if (devolverFoco) devolverFoco();
  } else if (pieza == Pulgar) {
    pulsada_ = Pulgar;
    g_.Agarrar(static_cast<float>(e->position().y()) - g_.Arriba());
    update();
  } else if (pieza == Pista) {
    pulsada_ = Pista;
    const float y = static_cast<float>(e->position().y()) - g_.F();
    for (int sentido : {1, -1}) {
      if (g_.SentidoPista(y) != sentido) continue;
      punteroPista_ = static_cast<int>(std::nearbyint(y));
      pistaPulsada_ = sentido;
      Desplazar(sentido);
      repeticion_.Iniciar([this] { PasoRepetido(); });
    }
  }
}

void BarraVyr::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (e->buttons() & Qt::LeftButton) {
    if (pulsada_ == Pulgar) {
      const int lineasADesplazar =
          g_.Arrastrar(static_cast<float>(e->position().y()) - g_.Arriba(), primeraVisible ? primeraVisible() : 0);
      if (lineasADesplazar != 0 && desplazar) desplazar(lineasADesplazar);
      update();
      if (devolverFoco) devolverFoco();
    } else if (pulsada_ == Pista) {
      punteroPista_ = static_cast<int>(std::nearbyint(static_cast<float>(e->position().y()) - g_.F()));
    }
    return;
  }
  Pieza pieza = g_.Deshabilitada() ? Ninguna : PiezaEn(p);
  if (pieza == Pista) pieza = Ninguna;  // the track has no lit state
  if (pieza != luz_) {
    luz_ = pieza;
    update();
  }
}

void BarraVyr::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const Pieza pieza = pulsada_;
  pulsada_ = Ninguna;
  if (pieza == BotonArriba || pieza == BotonAbajo) {
    repeticion_.Soltar();
    if (devolverFoco) devolverFoco();
  } else if (pieza == Pulgar) {
    g_.SoltarPulgar();
  } else if (pieza == Pista) {
    if (pistaPulsada_ != 0) SoltarPista();
  }
  luz_ = rect().contains(e->position().toPoint()) && pieza != Pista && PiezaEn(e->position().toPoint()) == pieza
             ? pieza
             : Ninguna;
  update();
}

// Qt delivers the second press of a double click as a press followed by this event: the press
// has scrolled its line, and a double click starts no repeat.
void BarraVyr::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  if (pulsada_ == BotonArriba || pulsada_ == BotonAbajo) repeticion_.Soltar();
}

void BarraVyr::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  if (luz_ != Ninguna) {
    luz_ = Ninguna;
    update();
  }
}

// A repeat never outlives the press: hiding, disabling or losing the window stops it.
void BarraVyr::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::EnabledChange || e->type() == QEvent::ActivationChange) {
    if (!isEnabled() || !isActiveWindow()) {
      repeticion_.Soltar();
      pistaPulsada_ = 0;
      pulsada_ = Ninguna;
      update();
    }
  }
}

void BarraVyr::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Pintar(p);
}

void BarraVyr::Pintar(QPainter& p) const {
  // The strip behind the pieces is plain white.
  p.fillRect(QRect(0, 1, g_.Ancho(), g_.Alto() - 2), Qt::white);
  if (aspecto_ < 0 || aspecto_ > 2) return;
  const EsquemaBarra& es = EsquemaDe(esquema_);
  const uint32_t cara = cara_;
  const uint32_t sombra = ShadeColor(cara_, -60, false);
  const uint32_t luz = LightenColor(cara_, 120);
  const uint32_t oscuro = ShadeColor(cara_, -110, false);
  const uint32_t gris = ColorSistema(ColorTextoGris);

  auto pieza = [&](const QRect& r, Estado estado) {
    if (r.isEmpty()) return;
    p.save();
    p.translate(r.topLeft());
    const int w = r.width(), h = r.height();
    if (aspecto_ == AspectoWindows) {
      const uint32_t fondo = estado == Pulsado ? es.caraPulsada : estado == Luz ? es.caraLuz : es.cara;
      CajaLlena(p, 0, 0, w - 1, h - 1, estado == Inhabilitado ? es.pista : fondo);
      RectanguloGdi(p, 0, 0, w, h, 1, estado == Inhabilitado ? LightenColor(es.borde, 80) : es.borde);
    } else if (aspecto_ == AspectoRelieve) {
      CajaLlena(p, 0, 0, w - 1, h - 1, cara);
      if (estado == Pulsado) {
        RectanguloGdi(p, 0, 0, w, h, 1, sombra);
      } else {
        Draw3DRing(p, w, h, 1, LightenColor(cara_, 60), oscuro);
        Draw3DRing(p, w, h, 2, luz, sombra);
      }
    } else {
      CajaLlena(p, 0, 0, w - 1, h - 1, estado == Pulsado ? sombra : estado == Luz ? LightenColor(cara, 60) : cara);
      RectanguloGdi(p, 0, 0, w, h, 1, estado == Luz || estado == Pulsado ? oscuro : sombra);
    }
    p.restore();
  };

  // Track, then its held part.
  const QRect pista = Rectangulo(Pista);
  const uint32_t colorPista =
      aspecto_ == AspectoWindows ? es.pista : aspecto_ == AspectoRelieve ? LightenColor(cara, 140) : cara;
  if (!pista.isEmpty()) CajaLlena(p, pista.left(), pista.top(), pista.right(), pista.bottom(), colorPista);
  if (pistaPulsada_ != 0 && g_.PulgarVisible()) {
    const QRect pulgar = Rectangulo(Pulgar);
    const QRect parte = pistaPulsada_ > 0 ? QRect(pista.left(), pulgar.bottom() + 1, pista.width(),
                                                  pista.bottom() - pulgar.bottom())
                                          : QRect(pista.left(), pista.top(), pista.width(), pulgar.top() - pista.top());
    const uint32_t colorPulsado = aspecto_ == AspectoWindows ? es.caraPulsada : sombra;
    if (!parte.isEmpty()) CajaLlena(p, parte.left(), parte.top(), parte.right(), parte.bottom(), colorPulsado);
  }
  if (g_.PulgarVisible()) pieza(Rectangulo(Pulgar), EstadoDe(Pulgar));
  for (Pieza b : {BotonArriba, BotonAbajo}) {
    const QRect r = Rectangulo(b);
    const Estado estado = EstadoDe(b);
    pieza(r, estado);
    const uint32_t colorFlecha =
        estado == Inhabilitado ? gris : aspecto_ == AspectoWindows ? es.flecha : flecha_;
    Flecha(p, r.translated(estado == Pulsado && aspecto_ == AspectoRelieve ? QPoint(1, 1) : QPoint()), b == BotonArriba,
           colorFlecha);
  }
}

}  // namespace cimbra
