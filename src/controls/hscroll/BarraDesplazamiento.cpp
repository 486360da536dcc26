#include "controls/hscroll/BarraDesplazamiento.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

#include "controls/base/PaginaPropiedades.h"
#include "controls/base/PinturaBarra.h"
#include "controls/hscroll/PistaBarra.h"

namespace cimbra {

namespace {

// The value box: a frameless tool window that shows its last drawn image.
class CajaValorVyr : public QWidget {
 public:
  CajaValorVyr() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("PicTip"));
    resize(45, 25);
  }
  QImage imagen;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, imagen);
  }
};

}  // namespace

BarraDesplazamientoVyr::BarraDesplazamientoVyr(Qt::Orientation orientacion, const Rasgos& rasgos, QWidget* padre)
    : ControlVyr(padre),
      orientacion_(orientacion),
      rasgos_(rasgos),
      repeticion_(kPrimeraPausa, kRitmo, kPausaTrasSoltar),
      parpadeo_(CrearReloj()) {
  setFocusPolicy(Qt::StrongFocus);
  if (Vertical()) setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  else setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BarraDesplazamientoVyr::ValidarPaso(const QString& nombre, const QVariant& v, bool repinta) {
  if (v.toInt() < 1) {
    AvisarPropiedadInvalida(QString::fromLatin1(rasgos_.tituloPaso));
    return;
  }
  Guardar(nombre, v);
  Notificar(nombre);
  if (repinta) Redisponer();
}

void BarraDesplazamientoVyr::DeclararRepintando(const QString& nombre, ClaseValor clase, const QVariant& defecto) {
  DeclararPropiedad(nombre, clase, defecto, {}, [this, nombre](const QVariant& v) {
    if (!Guardar(nombre, v)) return;
    Notificar(nombre);
    Redisponer();
  });
}

void BarraDesplazamientoVyr::DeclararAvisando(const QString& nombre, ClaseValor clase, const QVariant& defecto) {
  DeclararPropiedad(nombre, clase, defecto, {}, [this, nombre](const QVariant& v) { FijarSinPintar(nombre, v); });
}

void BarraDesplazamientoVyr::DeclararPasos() {
  using C = ClaseValor;
  DeclararPropiedad(QStringLiteral("Max"), C::Entero32, 2100000000, {}, [this](const QVariant& v) { SetMax(v.toInt()); });
  DeclararPropiedad(QStringLiteral("Min"), C::Entero32, 0, {}, [this](const QVariant& v) { SetMin(v.toInt()); });
  DeclararPropiedad(QStringLiteral("LargeChange"), C::Entero32, 1, {},
                    [this](const QVariant& v) { ValidarPaso(QStringLiteral("LargeChange"), v, true); });
  DeclararPropiedad(QStringLiteral("SmallChange"), C::Entero32, 1, {},
                    [this](const QVariant& v) { ValidarPaso(QStringLiteral("SmallChange"), v, false); });
  DeclararPropiedad(QStringLiteral("Value"), C::Entero32, 0, {}, [this](const QVariant& v) {
    int n = v.toInt();
    if (Admitir(n)) AsignarValor(n);
  });
}

// ----- Value model -----

int BarraDesplazamientoVyr::Value() {
  if (ValorEntero(QStringLiteral("Value")) > Max()) Guardar(QStringLiteral("Value"), Max());
  update();
  return ValorEntero(QStringLiteral("Value"));
}

void BarraDesplazamientoVyr::AsignarValor(int NewValue) {
  if (NewValue == ValorEntero(QStringLiteral("Value")) && !forceChange_) return;
  if (!draggingBarra_ && !pressingFondo_) emit BeforeChange(cancelScrollFlag_);
  forceChange_ = false;
  if (cancelScrollFlag_ != 0) {
    cancelScrollFlag_ = 0;
    return;
  }
  Guardar(QStringLiteral("Value"), NewValue);
  // The horizontal bar tells its container as it stores; the vertical one after its Change.
  if (!Vertical()) Notificar(QStringLiteral("Value"));
  // A BeforeChange handler may have moved the range meanwhile.
  const int v = ValorEntero(QStringLiteral("Value"));
  if (v < Min()) Guardar(QStringLiteral("Value"), Min());
  else if (v > Max()) Guardar(QStringLiteral("Value"), Max());
  ColocarBarra();
  DrawControl(true);
  emit Change();
  if (Vertical()) Notificar(QStringLiteral("Value"));
}

void BarraDesplazamientoVyr::SetMax(int NewMax) {
  if (NewMax < Min()) SetMin(NewMax);
  const int anterior = ValorEntero(QStringLiteral("Value"));
  Guardar(QStringLiteral("Max"), NewMax);
  if (NewMax < anterior) AsignarValor(NewMax);
  Notificar(QStringLiteral("Max"));
  Redisponer();
}

void BarraDesplazamientoVyr::SetMin(int NewMin) {
  if (NewMin > Max()) Guardar(QStringLiteral("Max"), NewMin);
  Guardar(QStringLiteral("Min"), NewMin);
  if (ValorEntero(QStringLiteral("Value")) < NewMin) Guardar(QStringLiteral("Value"), NewMin);
  Notificar(QStringLiteral("Min"));
  Redisponer();
}

// Steps clamped to Min..Max, formed in 64 bits so that limits near the 32-bit range cannot wrap.
int BarraDesplazamientoVyr::HaciaMin(int d) const {
  const int64_t v = int64_t(ValorEntero(QStringLiteral("Value"))) - d;
  return v > Min() ? static_cast<int>(v) : Min();
}

int BarraDesplazamientoVyr::HaciaMax(int d) const {
  const int64_t v = int64_t(ValorEntero(QStringLiteral("Value"))) + d;
  return v < Max() ? static_cast<int>(v) : Max();
}

// ----- Layout -----

bool BarraDesplazamientoVyr::ReadProperties(const BolsaPropiedades& bolsa) {
  const bool ok = ControlVyr::ReadProperties(bolsa);
  Redisponer();
  return ok;
}

void BarraDesplazamientoVyr::CalcularDimensiones() {
  if (ValorEntero(QString::fromLatin1(rasgos_.claveGrosorFijo)) == 1 && Grosor() != kArrowSize) {
    inLayout_ = true;
    if (Vertical()) resize(kArrowSize, height());
    else resize(width(), kArrowSize);
    inLayout_ = false;
  }
  const bool sinFlechas = Appearance() == Gradient && ValorEntero(QStringLiteral("GradAppearance")) == GradCustom;
  largoMenor_ = largoMayor_ = sinFlechas ? 0 : kArrowSize;
  inicioPista_ = sinFlechas ? 1 : kArrowSize;
  barraMin_ = barraMargen_ = sinFlechas ? 1 : kArrowSize;
  if (!sinFlechas && 2 * kArrowSize > Largo()) {
    // Never shorter than its two arrow boxes.
    inLayout_ = true;
    if (Vertical()) resize(width(), 2 * kArrowSize);
    else resize(2 * kArrowSize, height());
    inLayout_ = false;
  }
  largoPista_ = sinFlechas ? Largo() - 2 : Largo() - 2 * kArrowSize;
  const int64_t rango = int64_t(Max()) - Min();
  const bool inicial = Max() >= rasgos_.maxPulgarFijo && Min() == 0 && LargeChange() == 1 && SmallChange() == 1;
  if (ValorEntero(QString::fromLatin1(rasgos_.claveGrosorBarra)) != 0 || inicial) {
    barraLargo_ = kArrowSize;
  } else {
    barraLargo_ = double(largoPista_) * LargeChange() / (double(LargeChange()) + double(rango));
    if (barraLargo_ < 10) barraLargo_ = 10;
  }
  ColocarBarra();
}

void BarraDesplazamientoVyr::ColocarBarra() {
  const int64_t rango = int64_t(Max()) - Min();
  // From the end of the first arrow box: none on a horizontal bar without arrows, the one-pixel
  // box the vertical one keeps.
  const bool sinFlechas = Appearance() == Gradient && ValorEntero(QStringLiteral("GradAppearance")) == GradCustom;
  const int inicio = sinFlechas && Vertical() ? 1 : largoMenor_;
  if (rango != 0) {
    const double v = double(ValorEntero(QStringLiteral("Value"))) - Min();
    barraInicio_ = static_cast<float>(v / double(rango) * (largoPista_ - barraLargo_) + inicio);
  } else {
    barraInicio_ = inicio;
  }
}

QRect BarraDesplazamientoVyr::RectBarra() const {
  return Tramo(static_cast<int>(std::nearbyint(barraInicio_)), static_cast<int>(std::nearbyint(barraLargo_)));
}

BarraDesplazamientoVyr::Parte BarraDesplazamientoVyr::ParteEn(QPoint p) const {
  if (!rect().contains(p)) return Parte::Ninguna;
  if (barraVisible_ && RectBarra().contains(p)) return Parte::Barra;
  if (RectMenor().contains(p)) return Parte::Menor;
  if (RectMayor().contains(p)) return Parte::Mayor;
  if (RectPista().contains(p)) return Parte::Pista;
  return Parte::Ninguna;
}

// A standard scroll bar: room for both arrows and a thumb.
QSize BarraDesplazamientoVyr::sizeHint() const {
  return Vertical() ? QSize(kArrowSize, 6 * kArrowSize) : QSize(6 * kArrowSize, kArrowSize);
}

QSize BarraDesplazamientoVyr::minimumSizeHint() const {
  return Vertical() ? QSize(kArrowSize, 3 * kArrowSize) : QSize(3 * kArrowSize, kArrowSize);
}

void BarraDesplazamientoVyr::Redisponer() {
  if (inLayout_) return;
  if (ValorEntero(QStringLiteral("WinGetTheme")) == AutomaticGetTheme) Guardar(QStringLiteral("WinGetTheme"), ManualGetTheme);
  CalcularDimensiones();
  barraVisible_ = !(barraLargo_ + 2 * kArrowSize > Largo());
  if (!Enabled()) barraVisible_ = false;
  lastMoveValue_ = rasgos_.centinelaArrastre;
  pistaRetenida_ = false;
  // The arrows and the thumb take a new MouseIcon or MousePointer here, not when it is set.
  punteroPartes_ = Puntero(Qt::ArrowCursor);
  DrawControl(true);
}

void BarraDesplazamientoVyr::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Redisponer();
}

void BarraDesplazamientoVyr::changeEvent(QEvent* e) {
  ControlVyr::changeEvent(e);
  if (e->type() == QEvent::EnabledChange && !inLayout_) {
    if (!isEnabled()) PerderRaton();
    Redisponer();
  }
  if (e->type() == QEvent::ActivationChange && !isActiveWindow()) PerderRaton();
}

void BarraDesplazamientoVyr::hideEvent(QHideEvent* e) {
  ControlVyr::hideEvent(e);
  PerderRaton();
}

void BarraDesplazamientoVyr::focusInEvent(QFocusEvent* e) {
  ControlVyr::focusInEvent(e);
  IniciarParpadeo();
}

void BarraDesplazamientoVyr::leaveEvent(QEvent* e) {
  ControlVyr::leaveEvent(e);
  if (iluminada_ != Parte::Ninguna) {
    Iluminar(Parte::Ninguna);
    DrawControl(true);
  }
}

// The hover that leaves the thumb shows it normal, whatever the blink had shown; the blink keeps
// its phase for the next tick.
void BarraDesplazamientoVyr::Iluminar(Parte parte) {
  if (iluminada_ == Parte::Barra && parte != Parte::Barra) encendido_ = false;
  iluminada_ = parte;
  apagada_ = Parte::Ninguna;
}

void BarraDesplazamientoVyr::IniciarParpadeo() { parpadeo_->Iniciar(3, [this] { TicParpadeo(); }); }

void BarraDesplazamientoVyr::DetenerParpadeo() {
  parpadeo_->Detener();
  if (encendido_) {
    encendido_ = false;
    DrawControl(true);
  }
}

void BarraDesplazamientoVyr::TicParpadeo() {
  if (iluminada_ != Parte::Barra) {
    encendido_ = faseParpadeo_ == 0;
    faseParpadeo_ = encendido_ ? 1 : 0;
    DrawControl(true);
  }
  parpadeo_->FijarIntervalo(600);
}

void BarraDesplazamientoVyr::focusOutEvent(QFocusEvent* e) {
  ControlVyr::focusOutEvent(e);
  // Losing the focus stops the blink without repainting the thumb.
  parpadeo_->Detener();
  // A popup or another window took the mouse along with the focus.
  if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) PerderRaton();
}

void BarraDesplazamientoVyr::PerderRaton() {
  const bool algo = repeticion_.Activa() || draggingBarra_ || pressingFondo_ || forceChange_ || presionada_ != Parte::Ninguna;
  repeticion_.Soltar();
  if (caja_) caja_->hide();
  draggingBarra_ = false;
  pulgarTocado_ = false;
  pressingFondo_ = false;
  forceChange_ = false;
  presionada_ = Parte::Ninguna;
  Iluminar(Parte::Ninguna);
  if (!algo) return;
  ColocarBarra();
  DrawControl(true);
}

// ----- Value box -----

void BarraDesplazamientoVyr::DrawBoxText() {
  if (!caja_) caja_ = std::make_unique<CajaValorVyr>();  // made at its first use
  QString muestra = QString::number(Max());
  const QString menor = QString::number(Min());
  if (Min() < 0 && menor.size() > muestra.size()) muestra = menor + QLatin1Char('0');
  const QFont fuente = qvariant_cast<QFont>(Valor(QStringLiteral("Font")));
  const QFontMetrics fm(fuente);
  const int tw = fm.horizontalAdvance(muestra) + 4, th = fm.height();
  caja_->resize(std::max(50, tw + 40), th + 10);
  caja_->setFont(fuente);
  DrawTextValue(ValorEntero(QStringLiteral("Value")));
}

void BarraDesplazamientoVyr::DrawTextValue(int nValue) {
  if (!caja_) caja_ = std::make_unique<CajaValorVyr>();
  auto* caja = static_cast<CajaValorVyr*>(caja_.get());
  const int W = caja->width(), H = caja->height();
  caja->imagen = QImage(W, H, QImage::Format_RGB32);
  caja->imagen.fill(ColorQt(TranslateColor(ValorColor(QStringLiteral("BoxColor")))));
  QPainter p(&caja->imagen);
  p.setFont(caja->font());
  p.setPen(ColorQt(ValorColor(QStringLiteral("ForeColor"))));
  QRect r(0, 0, W, H);
  DrawTextVyr(p, QString::number(nValue), r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  // The horizontal bar keeps the border colour as its plain RGB value from then on; the vertical
  // one keeps the colour as set (a system colour follows the system).
  const uint32_t borde = TranslateColor(ValorColor(QStringLiteral("BoxBorderColor")));
  if (!Vertical()) Guardar(QStringLiteral("BoxBorderColor"), borde);
  DrawLine(p, 0, 0, W, 0, borde);
  DrawLine(p, 0, H - 1, W, H - 1, borde);
  DrawLine(p, 0, 0, 0, H, borde);
  DrawLine(p, W - 1, 0, W - 1, H, borde);
  p.end();
  caja->update();
}

// Beside the thumb by BoxOption, 2 pixels and 60 twips away; the horizontal bar numbers the sides
// above, below, left, right, the vertical one left, right, above, below.
void BarraDesplazamientoVyr::ColocarCaja() {
  if (!caja_) return;
  const int opcion = ValorEntero(QStringLiteral("BoxOption"));
  if (opcion < 0 || opcion > 3) return;
  enum { Arriba, Abajo, Izquierda, Derecha };
  static constexpr int kHorizontal[4] = {Arriba, Abajo, Izquierda, Derecha};
  static constexpr int kVertical[4] = {Izquierda, Derecha, Arriba, Abajo};
  const int lado = Vertical() ? kVertical[opcion] : kHorizontal[opcion];
  constexpr int g = 4;  // 60 twips
  const QRect b = RectBarra();
  const QPoint P = mapToGlobal(QPoint(0, 0));
  const int Bw = caja_->width(), Bh = caja_->height();
  QPoint lugar;
  switch (lado) {
    case Arriba: lugar = QPoint(P.x() + b.left() + b.width() / 2 - Bw / 2, P.y() + b.top() - 2 - Bh - g); break;
    case Abajo: lugar = QPoint(P.x() + b.left() + b.width() / 2 - Bw / 2, P.y() + b.top() + b.height() + 2 + g); break;
    case Izquierda: lugar = QPoint(P.x() + b.left() - 2 - Bw - g, P.y() + b.top() + b.height() / 2 - Bh / 2); break;
    default: lugar = QPoint(P.x() + b.left() + b.width() + 2 + g, P.y() + b.top() + b.height() / 2 - Bh / 2); break;
  }
  caja_->move(lugar);
}

// ----- Painting -----

void BarraDesplazamientoVyr::CubrirPista(QImage& pista) {
  const int apariencia = Appearance();
  if (apariencia == Gradient) {
    RellenoPista r;
    r.opcion = ValorEntero(QStringLiteral("GradientOption"));
    r.inicio = TranslateColor(ValorColor(QStringLiteral("GradientStart")));
    r.fin = TranslateColor(ValorColor(QStringLiteral("GradientEnd")));
    r.centroAntes = TranslateColor(ValorColor(Vertical() ? QStringLiteral("GradCenterTop") : QStringLiteral("GradCenterLeft")));
    r.centroDesde = TranslateColor(ValorColor(Vertical() ? QStringLiteral("GradCenterBottom") : QStringLiteral("GradCenterRight")));
    r.fondo = TranslateColor(ValorColor(QStringLiteral("GradientBackColor")));
    r.inverso = ValorLogico(QStringLiteral("GradientInverse"));
    r.centroEnValor = ValorEntero(QStringLiteral("GradCenterOption")) == 1;
    const double rango = double(Max()) - Min();
    r.fraccionCentro = rango != 0 ? (double(ValorEntero(QStringLiteral("GradCenterValue"))) - Min()) / rango : 0;
    // The fill runs along the bar: a vertical track is turned to it and back.
    if (!Vertical()) {
      PintarRellenoSobre(pista, r);
    } else {
      QImage along = Traspuesta(pista);
      PintarRellenoSobre(along, r);
      pista = Traspuesta(along);
    }
  } else if (apariencia == PictureImage) {
    // No picture at all becomes an empty one, which draws nothing either.
    const QVariant guardada = Valor(QStringLiteral("PictureBackground"));
    if (!guardada.canConvert<QPixmap>()) Guardar(QStringLiteral("PictureBackground"), QVariant::fromValue(QPixmap()));
    DibujarImagenPista(pista, qvariant_cast<QPixmap>(guardada), ValorLogico(QStringLiteral("PictureAutoSize")),
                       ValorEntero(QStringLiteral("PictureAlignment")));
  }
}

uint32_t BarraDesplazamientoVyr::GradientColor(int hValue) const {
  const int64_t rango = int64_t(Max()) - Min();
  if (pista_.isNull() || rango == 0) return 0xFFFFFFFFu;
  const int largo = Vertical() ? pista_.height() : pista_.width();
  const double fraccion = (double(hValue) - Min()) / double(rango);
  int a = 0;
  if (Vertical()) {
    // The row runs over the track less half a thumb; a row that lands on half a thumb or on the
    // end of that run is read at the track's first or last row.
    const double mitadBarra = RectBarra().height() / 2.0;
    double y = (largo - mitadBarra) * fraccion;
    const double centesimas = std::nearbyint(y * 100.0) / 100.0;
    if (std::nearbyint(mitadBarra) == centesimas) y = 0;
    if (std::nearbyint(largo - mitadBarra) == centesimas) y = largo - 1;
    a = static_cast<int>(std::nearbyint(y));
  } else {
    a = static_cast<int>(std::nearbyint(double(largo - 1) * fraccion));
  }
  const int medio = static_cast<int>(std::nearbyint((Vertical() ? pista_.width() : pista_.height()) / 2.0));
  const QPoint punto = Vertical() ? QPoint(medio, a) : QPoint(a, medio);
  if (!pista_.rect().contains(punto)) return 0xFFFFFFFFu;
  const QRgb c = pista_.pixel(punto);
  return RGBVyr(qRed(c), qGreen(c), qBlue(c));
}

// The pieces come from the bar painter, upright; a horizontal bar shows them turned on their
// diagonal, so its arrow toward Min is the upright bar's up button.
void BarraDesplazamientoVyr::Pintar(QPainter& p) {
  const int apariencia = Appearance();
  if (apariencia < Windows || apariencia > PictureImage) return;
  const bool plano = apariencia == Flat;
  EstiloBarra e;
  e.dueno = Vertical() ? DuenoBarra::Control : DuenoBarra::Horizontal;
  e.aspecto = apariencia == Windows ? 0 : plano ? 2 : 1;
  e.tema = ValorEntero(QStringLiteral("XPTheme"));
  e.cara = TranslateColor(ValorColor(plano ? QStringLiteral("WinFlatColor") : QStringLiteral("WinCustomColor")));
  e.flecha = TranslateColor(ValorColor(plano ? QStringLiteral("WinFlatArrowColor") : QStringLiteral("WinCustomArrowColor")));
  e.sombra = ColorSistema(ColorSombraBoton);
  e.luz = ColorSistema(ColorLuzBoton);
  e.anchoBarra = kArrowSize;
  e.biselInhabilitado = apariencia == Custom;
  e.chevronInhabilitado = apariencia != Gradient;
  const bool activo = Enabled();
  const int grueso = Grosor();
  auto girar = [&](const QImage& upright) { return Vertical() ? upright : Traspuesta(upright); };
  auto mostrar = [&](const QRect& r, const QImage& upright) {
    if (r.width() > 0 && r.height() > 0) p.drawImage(r.topLeft(), girar(upright));
  };

  const QRect rp = RectPista();
  const QRect rb = RectBarra();
  PistaBarra pb;
  // Pressed from the first page of this press on.
  if (pressingFondo_ && pistaPaginada_ && activo && barraVisible_) {
    const int ib = (Vertical() ? rb.top() : rb.left()) - inicioPista_;
    const int fb = ib + (Vertical() ? rb.height() : rb.width());
    // The side of the press, even once the pages have carried the thumb past the pointer.
    pb.pulsada = repeatKind_ == PaginaMenor ? 1 : repeatKind_ == PaginaMayor ? 2 : punteroPista_ < ib ? 1 : 2;
    pb.arriba = ib;
    pb.abajo = fb;
  }
  if (pistaRetenida_ && activo && !pista_.isNull()) {
    // The track as its last paint left it.
  } else if (!activo && apariencia != Windows) {
    // The disabled face, the fill or the picture over it, washed grey, then its outer lines.
    pista_ = girar(PistaInhabilitadaControl(e, grueso, largoPista_));
    CubrirPista(pista_);
    pista_ = PistaDeshabilitada(pista_, apariencia == Gradient ? 100 : apariencia == PictureImage ? 30 : -20);
    QImage upright = Vertical() ? pista_ : Traspuesta(pista_);
    LadosPistaInhabilitada(upright, e);
    pista_ = girar(upright);
  } else if (apariencia == Gradient || apariencia == PictureImage) {
    // The fill over the cleared track, or the picture over the custom track (whose held part shows
    // where the picture leaves it), then the track's outer lines again.
    QImage upright(grueso, std::max(largoPista_, 0), QImage::Format_RGB32);
    if (apariencia == Gradient) upright.fill(Qt::white);
    else upright = PintarPistaBarra(e, pb, grueso, largoPista_);
    pista_ = girar(upright);
    CubrirPista(pista_);
    upright = Vertical() ? pista_ : Traspuesta(pista_);
    LadosPistaBarra(upright, ShadeColor(e.cara, -60, true));
    pista_ = girar(upright);
  } else {
    pista_ = girar(PintarPistaBarra(e, pb, grueso, largoPista_));
  }
  if (!pista_.isNull()) p.drawImage(rp.topLeft(), pista_);
  if (activo && apariencia == Gradient && ValorEntero(QStringLiteral("GradAppearance")) == GradCustom) {
    // Without arrows the bar's two ends are its own one-pixel lines.
    const QColor borde = ColorQt(ShadeColor(e.cara, -60, true));
    if (Vertical()) {
      p.fillRect(QRect(0, 0, width(), 1), borde);
      p.fillRect(QRect(0, height() - 1, width(), 1), borde);
    } else {
      p.fillRect(QRect(0, 0, 1, height()), borde);
      p.fillRect(QRect(width() - 1, 0, 1, height()), borde);
    }
  }

  auto estado = [&](Parte parte) {
    if (!activo) return int(PiezaInhabilitada);
    if (presionada_ == parte) return int(PiezaPulsada);
    if ((iluminada_ == parte && apagada_ != parte) || (parte == Parte::Barra && encendido_)) return int(PiezaLuz);
    return int(PiezaNormal);
  };
  const QRect menor = RectMenor(), mayor = RectMayor();
  mostrar(menor, PintarBotonBarra(e, true, estado(Parte::Menor), grueso, Vertical() ? menor.height() : menor.width()));
  mostrar(mayor, PintarBotonBarra(e, false, estado(Parte::Mayor), grueso, Vertical() ? mayor.height() : mayor.width()));
  if (barraVisible_ && activo)
    mostrar(rb, PintarPulgarBarra(e, estado(Parte::Barra), grueso, Vertical() ? rb.height() : rb.width()));
}

// ----- Mouse -----

void BarraDesplazamientoVyr::mousePressEvent(QMouseEvent* e) {
  ultimoPuntero_ = e->position().toPoint();
  const Parte parte = ParteEn(ultimoPuntero_);
  if (!Enabled()) return;
  setFocus(Qt::MouseFocusReason);
  if (parte == Parte::Barra) {
    pulgarTocado_ = true;
    if (e->button() == Qt::LeftButton) {
      lastScrollValue_ = Value();
      presionada_ = Parte::Barra;
      dragOffset_ = A(e->position()) - barraInicio_;
      draggingBarra_ = true;
      if (rasgos_.pulsarDetieneParpadeo) DetenerParpadeo();
      emit BeforeChange(cancelScrollFlag_);
      DrawControl(true);
      if (ValorLogico(QStringLiteral("BoxShow"))) {
        DrawBoxText();
        ColocarCaja();
        caja_->show();
      }
    }
    anclaCaja_ = A(e->position());
    if (caja_) cajaAnclada_ = caja_->pos();
    emit ScrollDown();
    return;
  }
  if (e->button() != Qt::LeftButton) return;
  if ((parte == Parte::Menor || parte == Parte::Mayor) && rasgos_.flechaDetieneParpadeo) DetenerParpadeo();
  if (parte == Parte::Menor || parte == Parte::Mayor) PresionarFlecha(parte);
  else if (parte == Parte::Pista) PresionarPista(A(e->position()) - inicioPista_);
}

void BarraDesplazamientoVyr::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a double click on an arrow steps once more.
  const Parte parte = ParteEn(e->position().toPoint());
  if (Enabled() && e->button() == Qt::LeftButton && (parte == Parte::Menor || parte == Parte::Mayor)) {
    ultimoPuntero_ = e->position().toPoint();
    PresionarFlecha(parte);
  } else {
    mousePressEvent(e);
  }
}

// The track's own cursor is the paging pointer while a press moves the thumb to the pointer
// (LargeCustom) and LargeChangePointer asks for it; the arrow otherwise.
void BarraDesplazamientoVyr::ColocarCursor(Parte parte) {
  if (parte == Parte::Pista)
    setCursor(ValorEntero(QStringLiteral("LargeChangeOption")) != LargeDefault && ValorLogico(QStringLiteral("LargeChangePointer"))
                  ? Qt::PointingHandCursor
                  : Qt::ArrowCursor);
  else
    setCursor(punteroPartes_);
}

void BarraDesplazamientoVyr::mouseMoveEvent(QMouseEvent* e) {
  ultimoPuntero_ = e->position().toPoint();
  // Only the left button held alone drags; with another held too the thumb just sees the pointer.
  if (draggingBarra_ && e->buttons() == Qt::LeftButton) {
    const int minimo = Min(), maximo = Max();
    const int actual = ValorEntero(QStringLiteral("Value"));
    if (actual < minimo || actual > maximo) {
      // The host narrowed the range during the drag.
      Guardar(QStringLiteral("Value"), std::clamp(actual, std::min(minimo, maximo), maximo));
      AsignarValor(ValorEntero(QStringLiteral("Value")));
      return;
    }
    const double L = A(e->position()) - dragOffset_;
    int valor;
    bool enPista = false;
    if (L < barraMin_) {
      barraInicio_ = barraMin_;
      valor = minimo;
    } else if (L + barraLargo_ > Largo() - barraMargen_) {
      barraInicio_ = Largo() - barraLargo_ - barraMargen_;
      valor = maximo;
    } else {
      enPista = true;
      valor = minimo;
      if (minimo < maximo) {
        barraInicio_ = L;
        const double recorrido = double(largoPista_) - barraLargo_;
        if (recorrido > 0)
          valor = static_cast<int>(std::nearbyint(minimo + (barraInicio_ - barraMin_) * (double(maximo) - minimo) / recorrido));
      }
    }
    Guardar(QStringLiteral("Value"), valor);
    DrawControl(true);
    // Scroll once the value rests: two moves in a row at a value not yet announced.
    if (valor == lastMoveValue_) {
      if (Value() != lastScrollValue_) {
        lastScrollValue_ = Value();
        emit Scroll();
      }
      lastMoveValue_ = rasgos_.centinelaArrastre;
    } else {
      lastMoveValue_ = valor;
    }
    AsignarValor(valor);
    if (ValorLogico(QStringLiteral("BoxShow")) && caja_ && caja_->isVisible()) {
      // A thumb held at an end of the track leaves the box where it stands, and the host is not
      // asked to repaint under it.
      if (enPista) {
        const int d = static_cast<int>(std::nearbyint(A(e->position()) - anclaCaja_));
        caja_->move(cajaAnclada_ + (Vertical() ? QPoint(0, d) : QPoint(d, 0)));
        if (ValorLogico(QStringLiteral("BoxRefresh")) && parentWidget()) parentWidget()->update();
      }
      DrawTextValue(ValorEntero(QStringLiteral("Value")));
    }
    return;
  }
  if (pressingFondo_ && (e->buttons() & Qt::LeftButton)) {
    punteroPista_ = A(e->position()) - inicioPista_;
    return;
  }
  ColocarCursor(ParteEn(ultimoPuntero_));
  // Any move but one with the left button alone lights the part under the pointer.
  if (e->buttons() != Qt::LeftButton) {
    const Parte parte = Enabled() ? ParteEn(ultimoPuntero_) : Parte::Ninguna;
    const Parte luz = parte == Parte::Pista ? Parte::Ninguna : parte;
    if (luz != iluminada_) {
      Iluminar(luz);
      DrawControl(true);
    }
  }
  ControlVyr::mouseMoveEvent(e);
}

void BarraDesplazamientoVyr::mouseReleaseEvent(QMouseEvent* e) {
  ultimoPuntero_ = e->position().toPoint();
  if (pulgarTocado_ || draggingBarra_ || presionada_ == Parte::Barra) {
    // Every release of a press on the thumb ends with ScrollUp, whatever the button.
    if (e->buttons() == Qt::NoButton) pulgarTocado_ = false;
    if (e->button() == Qt::LeftButton && (draggingBarra_ || presionada_ == Parte::Barra)) {
      if (caja_) caja_->hide();
      forceChange_ = true;
      // Left pending when the value did not move: the next assignment goes through.
      if (Value() != lastScrollValue_) AsignarValor(Value());
      draggingBarra_ = false;
      presionada_ = Parte::Ninguna;
      const int v = ValorEntero(QStringLiteral("Value"));
      if (v == Min()) barraInicio_ = barraMin_;
      else if (v == Max()) barraInicio_ = Largo() - barraLargo_ - barraMargen_;
      else ColocarBarra();
      // Released off the thumb: it shows normal at once.
      if (ParteEn(ultimoPuntero_) != Parte::Barra) Iluminar(Parte::Ninguna);
      DrawControl(true);
      emit Change();
      // A blink that ran on through the drag keeps its beat.
      if (hasFocus() && !parpadeo_->Activo()) IniciarParpadeo();
    }
    emit ScrollUp();
    return;
  }
  if (e->button() != Qt::LeftButton) return;
  if (presionada_ == Parte::Menor || presionada_ == Parte::Mayor) {
    // Light when released over itself, normal when released off it.
    const Parte flecha = presionada_;
    SoltarFlecha(ParteEn(ultimoPuntero_) == flecha ? flecha : Parte::Ninguna);
  } else if (pressingFondo_) {
    SoltarPista(A(e->position()) - inicioPista_);
  }
}

void BarraDesplazamientoVyr::PresionarFlecha(Parte flecha) {
  presionada_ = flecha;
  DrawControl(true);
  const bool menor = flecha == Parte::Menor;
  const int v = ValorEntero(QStringLiteral("Value"));
  if (menor ? v <= Min() : v >= Max()) return;  // pressed look only
  repeatKind_ = menor ? LineaMenor : LineaMayor;
  AsignarValor(menor ? HaciaMin(SmallChange()) : HaciaMax(SmallChange()));
  ColocarBarra();
  if (ParteEn(ultimoPuntero_) == flecha) {
    repeticion_.Iniciar([this] { Repetir(); });
    DetenerParpadeo();
  } else {
    SoltarFlecha(flecha);
  }
  DrawControl(true);
}

// The arrow's release; the repeat's own stops release it as at its corner, so it shows light.
void BarraDesplazamientoVyr::SoltarFlecha(Parte luz) {
  presionada_ = Parte::Ninguna;
  Iluminar(luz);
  repeticion_.Soltar();
  if (hasFocus()) IniciarParpadeo();
  DrawControl(true);
}

void BarraDesplazamientoVyr::PresionarPista(double a) {
  pressingFondo_ = true;
  pistaPaginada_ = false;
  pistaRetenida_ = false;
  emit BeforeChange(cancelScrollFlag_);
  if (ValorEntero(QStringLiteral("LargeChangeOption")) != LargeDefault) return;
  if (barraInicio_ + barraLargo_ < inicioPista_ + a) {
    punteroPista_ = a;
    if (ValorEntero(QStringLiteral("Value")) < Max()) {
      repeatKind_ = PaginaMayor;
      repeticion_.Iniciar([this] { Repetir(); });
      DetenerParpadeo();
      pistaPaginada_ = true;
      AsignarValor(HaciaMax(LargeChange()));
      ColocarBarra();
    }
  }
  // Tested against the thumb as it now stands: a page past the pointer comes back in the same press.
  if (inicioPista_ + a < barraInicio_) {
    punteroPista_ = a;
    if (ValorEntero(QStringLiteral("Value")) > Min()) {
      repeatKind_ = PaginaMenor;
      repeticion_.Iniciar([this] { Repetir(); });
      DetenerParpadeo();
      pistaPaginada_ = true;
      AsignarValor(HaciaMin(LargeChange()));
      ColocarBarra();
    }
  }
  DrawControl(true);
}

void BarraDesplazamientoVyr::SoltarPista(double a) {
  pressingFondo_ = false;
  // The horizontal bar's gradient and picture tracks are not painted again at the release.
  const int apariencia = Appearance();
  pistaRetenida_ = !Vertical() && (apariencia == Gradient || apariencia == PictureImage);
  repeticion_.Soltar();
  if (hasFocus()) IniciarParpadeo();
  if (ValorEntero(QStringLiteral("LargeChangeOption")) == LargeCustom) {
    // The thumb's middle goes to the pointer.
    const int mitad = static_cast<int>(std::nearbyint(barraLargo_)) / 2;
    const int T = static_cast<int>(std::nearbyint(largoPista_ - barraLargo_));
    int valor;
    if (a >= mitad && a <= largoPista_ - barraLargo_) {
      const double t = a - mitad;
      // In 64 bits: Max - Min may exceed the 32-bit range.
      valor = T > 0 ? static_cast<int>(int64_t(Min()) + (int64_t(Max()) - Min()) * int64_t(std::nearbyint(t)) / T) : Min();
    } else if (a > mitad) {
      valor = Max();
    } else {
      valor = Min();
    }
    // A free travel of zero or a value past the range stays inside Min..Max.
    valor = std::clamp(valor, std::min(Min(), Max()), Max());
    if (Admitir(valor)) AsignarValor(valor);
    ColocarBarra();
  }
  DrawControl(true);
}

void BarraDesplazamientoVyr::Repetir() {
  const int v = ValorEntero(QStringLiteral("Value"));
  switch (repeatKind_) {
    case LineaMenor: if (v > Min()) AsignarValor(HaciaMin(SmallChange())); break;
    case LineaMayor: if (v < Max()) AsignarValor(HaciaMax(SmallChange())); break;
    case PaginaMenor: if (v > Min()) AsignarValor(HaciaMin(LargeChange())); break;
    case PaginaMayor: if (v < Max()) AsignarValor(HaciaMax(LargeChange())); break;
    default: break;
  }
  ColocarBarra();
  const Parte bajo = ParteEn(ultimoPuntero_);
  if (repeatKind_ == LineaMenor || repeatKind_ == LineaMayor) {
    const Parte flecha = repeatKind_ == LineaMenor ? Parte::Menor : Parte::Mayor;
    if (bajo != flecha) {
      SoltarFlecha(flecha);
      Detener();
      return;
    }
  } else {
    // A page stops once the thumb has reached the pointer.
    const bool alcanzado = repeatKind_ == PaginaMenor ? inicioPista_ + punteroPista_ >= barraInicio_
                                                      : barraInicio_ + barraLargo_ >= inicioPista_ + punteroPista_;
    if (alcanzado || bajo != Parte::Pista) {
      SoltarPista(0);
      Detener();
      return;
    }
  }
  const int nuevo = ValorEntero(QStringLiteral("Value"));
  if (!(Min() < nuevo && nuevo < Max())) Detener();
  DrawControl(true);
}

void BarraDesplazamientoVyr::Detener() {
  repeticion_.Soltar();
  if (hasFocus()) IniciarParpadeo();
  DrawControl(true);
}

// ----- Keys -----

void BarraDesplazamientoVyr::keyPressEvent(QKeyEvent* e) {
  int16_t codigo = CodigoTeclaVB(e->key());
  int16_t shift = EstadoShiftVB(e->modifiers());
  const int v = ValorEntero(QStringLiteral("Value"));
  if (Enabled() && codigo >= 33 && codigo <= 40) DetenerParpadeo();
  if (Enabled()) {
    switch (codigo) {
      case 37:
      case 38:
        presionada_ = Parte::Menor;
        if (v > Min()) AsignarValor(HaciaMin(SmallChange()));
        break;
      case 39:
      case 40:
        presionada_ = Parte::Mayor;
        if (v < Max()) AsignarValor(HaciaMax(SmallChange()));
        break;
      case 36:
        if (v > Min()) AsignarValor(Min());
        break;
      case 35:
        if (v < Max()) AsignarValor(Max());
        break;
      case 34: AsignarValor(HaciaMax(LargeChange())); break;
      case 33: AsignarValor(HaciaMin(LargeChange())); break;
      default: break;
    }
    ColocarBarra();
    DrawControl(true);
  }
  // The keyboard's own repeat steps again; the bar's repeat never runs for keys.
  repeticion_.Soltar();
  emit KeyDown(codigo, shift);
  const QString t = e->text();
  if (t.size() == 1 && t.at(0).unicode() < 256 && t.at(0).unicode() >= 8) {
    int16_t ascii = static_cast<int16_t>(t.at(0).unicode());
    emit KeyPress(ascii);
  }
  const bool navegacion = codigo >= 33 && codigo <= 40;
  if (navegacion) e->accept();
  else e->ignore();
}

void BarraDesplazamientoVyr::keyReleaseEvent(QKeyEvent* e) {
  int16_t codigo = CodigoTeclaVB(e->key());
  int16_t shift = EstadoShiftVB(e->modifiers());
  if (hasFocus()) IniciarParpadeo();
  if (codigo >= 37 && codigo <= 40) {
    presionada_ = Parte::Ninguna;
    // The key's arrow shows normal, even under the pointer, and stays so until the pointer has
    // left it: it is still the hovered part, so moves inside it light nothing.
    const Parte flecha = codigo <= 38 ? Parte::Menor : Parte::Mayor;
    if (iluminada_ == flecha) apagada_ = flecha;
    repeticion_.Soltar();
    DrawControl(true);
  }
  emit KeyUp(codigo, shift);
  e->ignore();
}

DialogoPropiedades* PaginasBarraDesplazamiento(BarraDesplazamientoVyr* barra, QWidget* padre) {
  using KP = CampoPagina;
  auto lista = [](std::initializer_list<const char*> textos) {
    QStringList l;
    for (const char* t : textos) l << QString::fromLatin1(t);
    return l;
  };
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  const bool vertical = barra->Orientacion() == Qt::Vertical;
  // In the page's write order: Value first, so a new value meets the old range.
  std::vector<DefinicionPagina> paginas{
      {QStringLiteral("General"),
       {KP::Numero("Value", "Value:", kMin, kMax), KP::Numero("SmallChange", "SmallChange:", kMin, kMax),
        KP::Numero("LargeChange", "LargeChange:", kMin, kMax), KP::Numero("Min", "Min:", kMin, kMax),
        KP::Numero("Max", "Max:", kMin, kMax), KP::Casilla("Enabled", "Enabled"),
        KP::De("Appearance", "Appearance:",
               lista({"0 - Windows", "1 - Custom", "2 - Flat", "3 - Gradient", "4 - Picture Background"})),
        KP::De(vertical ? "BarHeight" : "BarWidth", "Border Width:", lista({"0 - Variable", "1 - fixed"})),
        KP::De("XPTheme", "Theme:", lista({"0 - Blue", "0 - Silver", "0 - Olive"})),
        KP::De("WinGetTheme", vertical ? "Appearance:" : "XP Get Theme:", lista({"0 - Automatic", "1 - Manual"})),
        KP::De("GradientOption", "Gradient Option:",
               lista({"0 - WallPaper", "1 - Three Colors", "2 - Two Colors", "3 - Gradient BackColor"})),
        KP::De("GradAppearance", "Gradient Appearance:", lista({"Gradient Normal", "Gradient Custom"})),
        KP::De("PictureAlignment", "Picture Alignment:",
               lista({"Left Top", "Left Middle", "Left Bottom", "Right Top", "Right Middle", "Right Bottom", "Center Top",
                      "Center Middle", "Center Bottom"})),
        KP::Casilla("PictureAutoSize", "Picture AutoSize"), KP::Casilla("GradientInverse", "Gradient Inverse")}},
      {QStringLiteral("Colores"),
       {KP::ColorOle("WinCustomColor"), KP::ColorOle("WinCustomArrowColor"), KP::ColorOle("WinFlatColor"),
        KP::ColorOle("WinFlatArrowColor"), KP::ColorOle("GradientStart"), KP::ColorOle("GradientCenter"),
        KP::ColorOle("GradientBackColor"), KP::ColorOle("GradientEnd"),
        KP::ColorOle(vertical ? "GradCenterTop" : "GradCenterLeft"),
        KP::ColorOle(vertical ? "GradCenterBottom" : "GradCenterRight"), KP::ColorOle("BoxColor"),
        KP::ColorOle("ForeColor"), KP::ColorOle("BoxBorderColor")}},
      {QStringLiteral("Image"), {KP::Picture("PictureBackground"), KP::Picture("MouseIcon")}},
  };
  return new DialogoPropiedades(barra, paginas, padre);
}

}  // namespace cimbra
