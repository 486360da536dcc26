#include "controls/base/BarraVyr.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "controls/base/PinturaVyr.h"

namespace cimbra {

BarraVyr::BarraVyr(QWidget* padre) : QWidget(padre), repeticion_(500, 50, 450) {
  setMouseTracking(true);
  setCursor(Qt::ArrowCursor);
  setFocusPolicy(Qt::NoFocus);
}

void BarraVyr::Colocar(int ancho, int alto, int w) {
  g_.Medidas(alto, w);
  setGeometry(ancho - w - 2, 0, w + 1, alto);
}

void BarraVyr::ColocarLista(int ancho, int alto, int w) {
  const int margen = aspecto_ == AspectoWindows ? 1 : 0;
  g_.MedidasLista(alto, w, margen);
  // The pieces stand in the widget's second column; its first one is left to the list.
  setGeometry(ancho - w - margen - 1, 0, w + 1, alto);
}

void BarraVyr::Actualizar(bool modoUsuario) {
  const int n = lineas ? lineas() : 1;
  const int v = lineasVisibles ? lineasVisibles() : n;
  if (g_.EsLista()) {
    g_.ActualizarLista(primeraVisible ? primeraVisible() : 0, 0, n - v);
    update();
    return;
  }
  g_.Actualizar(primeraVisible ? primeraVisible() : 0, n, v, modoUsuario);
  update();
}

void BarraVyr::SeguirContenido() {
  if (g_.EsLista()) g_.PosicionarLista(primeraVisible ? primeraVisible() : 0);
  else g_.Posicionar(primeraVisible ? primeraVisible() : 0);
  update();
}

void BarraVyr::FijarDueno(DuenoBarra dueno) {
  dueno_ = dueno;
  update();
}

EstiloBarra BarraVyr::Estilo() const {
  EstiloBarra e;
  e.dueno = dueno_;
  e.aspecto = aspecto_;
  e.tema = esquema_;
  e.getTheme = getTheme_;
  e.cara = cara_;
  e.flecha = flecha_;
  e.sombra = ColorSistema(ColorSombraBoton);
  e.anchoBarra = g_.Ancho();
  return e;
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
    case BotonArriba: return QRect(1, g_.EsLista() ? g_.Margen() : 1, w, w);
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
  if (pulsada_ == pieza && pieza != Pista) return repeticionCortada_ ? Luz : pulsadaApagada_ ? Normal : Pulsado;
  if (luz_ == pieza && pulsada_ == Ninguna) return Luz;
  return Normal;
}

void BarraVyr::Desplazar(int n) {
  if (n != 0 && desplazar) desplazar(n);
  SeguirContenido();
}

bool BarraVyr::PuedeMover(int sentido) const {
  const int v = primeraVisible ? primeraVisible() : 0;
  return sentido < 0 ? v > g_.Minimo() : v < g_.Maximo();
}

// The list's repeat: one step, then the stop tests. A held arrow stops as soon as the pointer has
// left it (the arrow then shows lit until the release); a held track stops once the thumb has
// reached the pointer or the pointer has left the track.
void BarraVyr::PasoLista() {
  if (pistaPulsada_ != 0) {
    Desplazar(pistaPulsada_);
    const int punteroY = static_cast<int>(std::nearbyint(static_cast<float>(puntero_.y()) - g_.F()));
    if (g_.PistaAlcanzada(pistaPulsada_, punteroY) || PiezaEn(puntero_) != Pista) SoltarPista();
    return;
  }
  Desplazar(sentidoRepeticion_);
  if (PiezaEn(puntero_) != pulsada_) {
    repeticion_.Soltar();
    repeticionCortada_ = true;
    update();
  }
}

void BarraVyr::PasoRepetido() {
  if (g_.EsLista()) {
    PasoLista();
    return;
  }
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
  puntero_ = p;
  repeticionCortada_ = false;
  pulsadaApagada_ = false;
  if ((pieza == BotonArriba || pieza == BotonAbajo) && g_.EsLista()) {
    // A list arrow that cannot move that way only shows pressed.
    pulsada_ = pieza;
    sentidoRepeticion_ = pieza == BotonArriba ? -1 : 1;
    if (PuedeMover(sentidoRepeticion_)) {
      Desplazar(sentidoRepeticion_);
      repeticion_.Iniciar([this] { PasoRepetido(); });
    }
    update();
  } else if (pieza == BotonArriba || pieza == BotonAbajo) {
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
      if (g_.SentidoPista(y) != sentido || (g_.EsLista() && !PuedeMover(sentido))) continue;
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
    puntero_ = p;
    if (pulsada_ == Pulgar && g_.EsLista()) {
      const int valor = g_.ArrastrarLista(static_cast<float>(e->position().y()) - g_.Arriba());
      if (fijarPosicion) fijarPosicion(valor);
      if (alArrastrar) alArrastrar();
      // A thumb the pointer has left shows normal until the release.
      if (!Rectangulo(Pulgar).contains(p)) pulsadaApagada_ = true;
      update();
    } else if (dueno_ == DuenoBarra::Lista && (pulsada_ == BotonArriba || pulsada_ == BotonAbajo) &&
               !Rectangulo(pulsada_).contains(p)) {
      // The list's held arrow turns normal as soon as the pointer leaves it; the repeat's next
      // tick ends the repeat and shows it lit until the release.
      if (!pulsadaApagada_) {
        pulsadaApagada_ = true;
        update();
      }
    } else if (pulsada_ == Pulgar) {
      const int lineasADesplazar =
          g_.Arrastrar(static_cast<float>(e->position().y()) - g_.Arriba(), primeraVisible ? primeraVisible() : 0);
      if (lineasADesplazar != 0 && desplazar) desplazar(lineasADesplazar);
      update();
      if (devolverFoco) devolverFoco();
    } else if (pulsada_ == Pista) {
      punteroPista_ = static_cast<int>(std::nearbyint(static_cast<float>(e->position().y()) - g_.F()));
    } else if (dueno_ == DuenoBarra::Texto && (pulsada_ == BotonArriba || pulsada_ == BotonAbajo) &&
               luz_ == pulsada_ && !Rectangulo(pulsada_).contains(p)) {
      // The text box's button that was lit before the press goes back to normal when the pointer
      // leaves it, while the repeat goes on, and is not lit again before the release.
      luz_ = Ninguna;
      pulsadaApagada_ = true;
      update();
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
  pulsadaApagada_ = false;
  if (pieza == BotonArriba || pieza == BotonAbajo) {
    repeticion_.Soltar();
    if (devolverFoco) devolverFoco();
  } else if (pieza == Pulgar) {
    // The list's thumb snaps to the place of the position it left.
    if (g_.EsLista()) g_.PosicionarLista(primeraVisible ? primeraVisible() : 0);
    else g_.SoltarPulgar();
  } else if (pieza == Pista) {
    if (pistaPulsada_ != 0) SoltarPista();
  }
  repeticionCortada_ = false;
  luz_ = rect().contains(e->position().toPoint()) && pieza != Pista && PiezaEn(e->position().toPoint()) == pieza
             ? pieza
             : Ninguna;
  update();
}

// Qt delivers the second press of a double click as a press followed by this event: the press
// has scrolled its line, and a double click starts no repeat.
void BarraVyr::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // The list's arrows take the second press as one more step and go on repeating.
  if (g_.EsLista()) return;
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
  // The strip behind the pieces is plain white; the list's bar leaves that column to the list.
  if (!g_.EsLista()) p.fillRect(QRect(0, 1, g_.Ancho(), g_.Alto() - 2), Qt::white);
  if (aspecto_ < 0 || aspecto_ > 2) return;
  const EstiloBarra e = Estilo();
  const QRect pista = Rectangulo(Pista);
  const QRect pulgar = Rectangulo(Pulgar);
  PistaBarra pb;
  pb.deshabilitada = g_.Deshabilitada();
  pb.primeraLinea = (primeraVisible ? primeraVisible() : 0) <= 0;
  if (pistaPulsada_ != 0 && g_.PulgarVisible()) {
    pb.pulsada = pistaPulsada_ < 0 ? 1 : 2;
    pb.arriba = pulgar.top() - pista.top();
    pb.abajo = pulgar.top() + pulgar.height() - pista.top();
  }
  if (!pista.isEmpty()) p.drawImage(pista.topLeft(), PintarPistaBarra(e, pb, pista.width(), pista.height()));
  if (g_.PulgarVisible() && !pulgar.isEmpty())
    p.drawImage(pulgar.topLeft(), PintarPulgarBarra(e, EstadoDe(Pulgar), pulgar.width(), pulgar.height()));
  for (Pieza b : {BotonArriba, BotonAbajo}) {
    const QRect r = Rectangulo(b);
    if (!r.isEmpty()) p.drawImage(r.topLeft(), PintarBotonBarra(e, b == BotonArriba, EstadoDe(b), r.width(), r.height()));
  }
}

}  // namespace cimbra
