/*
 * Lays out and runs a modal message box whose size follows its text. MostrarMensaje builds a
 * frmMsgBox on the stack, fills in captions and picture, measures the text in twips, sizes the
 * window, places the buttons of the chosen set and blocks in exec() until the box is answered or
 * closed. Button clicks and Esc go through Responder, which stores the answer that MostrarMensaje
 * returns. Two file-level codes carry the button set and the initial button from one call to the
 * next; inside the window's methods the same names mean its members, so the codes must be copied
 * over before exec().
 */
#include "core/engine/Texto.h"
#include "core/ui/MensajeBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "controls/base/Fuentes.h"
#include "controls/base/Twips.h"
#include "controls/panel/VyrPanel.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/IconosMensaje.h"
#include "core/ui/frmMsgBox.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

namespace {

// Module state that lives from one call to the next.
uint8_t BotonInicial = 0;
uint8_t TipoBotones = 0;

// Layout of the window, in twips.
constexpr int kText1Left = 600;
constexpr int kText1Top = 780;
// An outer width, borders included. Text that would need this much or more is wrapped in a window
// of exactly this width.
constexpr int kAnchoMaximo = 10500;
constexpr int kAnchoBoton = 1275;
constexpr int kAltoBoton = 495;
// The window reaches this far below the text, title bar and borders included.
constexpr int kPieVentana = 1400;
// Measures and window sizes are 16-bit quantities: beyond this the body scrolls.
constexpr int kLimite16 = 32767;

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Redondo(double x) { return static_cast<int>(std::nearbyint(x)); }

// "\r\n" is replaced first so that the pair counts as one break; the other order would turn it
// into two. Empty text still gives one empty line, and a trailing break adds one, so the height
// measured from the count is at least one line.
QStringList Lineas(const QString& texto) {
  QString t = texto;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t.split(QLatin1Char('\n'));
}

// Text width (widest line) and height (lines x line height) in twips, as the
// window's TextWidth and TextHeight measure them.
double AnchoTextoTwips(const QFont& f, const QString& texto) {
  const QFontMetrics fm(f);
  int ancho = 0;
  for (const QString& linea : Lineas(texto)) ancho = std::max(ancho, fm.horizontalAdvance(linea));
  return TwipsDePixeles(ancho);
}

// Counts the breaks in the text and knows nothing of wrapping; MostrarMensaje measures wrapped
// text apart, with AltoTextoEnvuelto.
double AltoTextoTwips(const QFont& f, const QString& texto) {
  const QFontMetrics fm(f);
  return TwipsDePixeles(static_cast<double>(fm.height()) * Lineas(texto).size());
}

// The button starts hidden, and being hidden has a meaning here: the answers, the focus and the
// default look all ask isHidden() to learn which buttons the set uses. Its position is provisional
// until MostrarMensaje places it.
VyrButton* NuevoBoton(QWidget* padre, const char* nombre, ColorOle fondo) {
  auto* b = new VyrButton(padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->InitProperties();
  b->SetFont(FuenteVyr(QStringLiteral("Arial"), 9));
  b->SetBackColor(fondo);
  b->SetHoverColor(RGBVyr(98, 133, 168));
  AltoBotonTwips(b, kAltoBoton);
  b->setGeometry(RectTwips(0, 2790, kAnchoBoton, kAltoBoton));
  b->hide();
  return b;
}

}  // namespace

// Builds every control once with a starting geometry; MostrarMensaje then resizes the window, the
// text and the buttons it uses.
frmMsgBox::frmMsgBox(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("frmMsgBox"));
  setFont(FuenteVyr(QStringLiteral("Arial"), 9.75));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ColorQt(0x8000000Fu));
  setPalette(pal);
  setAutoFillBackground(true);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  resize(PixelesDeTwips(5625), PixelesDeTwips(3465));

  Panel1 = new VyrPanel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->InitProperties();
  Panel1->SetCaption(QString());
  Panel1->SetBackColor(RGBVyr(255, 255, 255));
  Panel1->setGeometry(RectTwips(0, 0, 5625, 735));

  Label1 = new VyrPanel(Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->InitProperties();
  Label1->SetCaption(QString());
  Label1->SetFont(FuenteVyr(QStringLiteral("Arial"), 14.25));
  Label1->SetBackColor(RGBVyr(255, 255, 255));
  Label1->SetCaptionAlignment(VyrPanel::LeftMiddle);
  Label1->setGeometry(RectTwips(600, 210, 4935, 405));

  Picture1 = new QLabel(Panel1);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setAlignment(Qt::AlignCenter);
  Picture1->setGeometry(RectTwips(60, 120, 480, 480));

  AreaTexto = new QScrollArea(this);
  AreaTexto->setObjectName(QStringLiteral("AreaTexto"));
  AreaTexto->setFrameShape(QFrame::NoFrame);
  AreaTexto->setFocusPolicy(Qt::NoFocus);
  AreaTexto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AreaTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // MostrarMensaje sizes Text1 itself; a resizable widget would be stretched to the viewport by
  // the scroll area and lose that size.
  AreaTexto->setWidgetResizable(false);
  AreaTexto->viewport()->setAutoFillBackground(false);
  // Created without a parent because setWidget below hands it to the scroll area, which owns it
  // from then on.
  Text1 = new VyrPanel();
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->InitProperties();
  Text1->SetCaption(QString());
  Text1->SetFont(FuenteVyr(QStringLiteral("Arial"), 9.75));
  Text1->SetCaptionAlignment(VyrPanel::LeftTop);
  Text1->SetCaptionStyle(VyrPanel::WrappedCaption);
  AreaTexto->setWidget(Text1);
  AreaTexto->setGeometry(RectTwips(kText1Left, kText1Top, 4875, 1515));
  Text1->resize(AreaTexto->size());

  Button1 = NuevoBoton(this, "Button1", RGBVyr(221, 213, 240));
  Button2 = NuevoBoton(this, "Button2", RGBVyr(249, 208, 208));
  Button3 = NuevoBoton(this, "Button3", RGBVyr(217, 232, 227));
  Button1->move(PixelesDeTwips(3630), Button1->y());
  Button2->move(PixelesDeTwips(2340), Button2->y());
  Button3->move(PixelesDeTwips(1050), Button3->y());

  // The answer follows from which buttons are shown.
  connect(Button1, &VyrButton::Click, this, [this] { Responder(Button3->isHidden() ? 0 : 2); });
  // In the three-button set Button1 is "Cancelar" and gives 2, Button2 is "No" and gives 0. With
  // Button3 hidden, Button2 is "Sí" and gives 1, while Button1 is "No" or "Aceptar" and gives 0.
  // New captions in MostrarMensaje must keep to this mapping.
  connect(Button2, &VyrButton::Click, this, [this] { Responder(Button3->isHidden() ? 1 : 0); });
  connect(Button3, &VyrButton::Click, this, [this] { Responder(1); });
  // The default look follows the focus among the buttons, as Enter answers the focused one.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) {
    auto* elegido = qobject_cast<VyrButton*>(ahora);
    // The signal covers the whole application. When the focus goes to another window, or nowhere,
    // the last marked button keeps its default look.
    if (!elegido || elegido->window() != this) return;
    for (VyrButton* b : {Button1, Button2, Button3}) b->FijarPredeterminado(b == elegido);
  });
}

// Changing the window flags hides a visible window, so it is shown again. CierreQuitado makes
// closeEvent refuse the close requests that do not come from the title bar button.
void frmMsgBox::QuitarBotonCerrar() {
  CierreQuitado = true;
  const bool visible = isVisible();
  setWindowFlags((windowFlags() & ~Qt::WindowCloseButtonHint) | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  if (visible) show();
}

// The flag is raised before done() so that a close event arriving from it passes closeEvent even
// when the close box was taken away. The dialog's result is Accepted for every answer; the answer
// itself travels in RespuestaMensaje.
void frmMsgBox::Responder(int16_t respuesta) {
  RespuestaMensaje = respuesta;
  respondiendo_ = true;
  done(QDialog::Accepted);
}

// Reached from both the show and the activation event, whichever comes first; later calls return
// at once, so coming back to the window does not move the focus from where the user left it.
void frmMsgBox::Activar() {
  if (activado_) return;
  activado_ = true;
  VyrButton* boton = BotonInicial == 0 ? Button1 : (BotonInicial == 1 ? Button2 : Button3);
  if (boton && !boton->isHidden()) boton->setFocus(Qt::ActiveWindowFocusReason);
}

// Must run after the buttons are placed. It asks isHidden() rather than isVisible(), because
// before exec() a button already shown is still not visible: its window is not.
void frmMsgBox::MarcarPredeterminado() {
  VyrButton* boton = BotonInicial == 0 ? Button1 : (BotonInicial == 1 ? Button2 : Button3);
  for (VyrButton* b : {Button1, Button2, Button3}) b->FijarPredeterminado(b == boton && !b->isHidden());
}

bool frmMsgBox::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Activar();
  return QDialog::event(e);
}

void frmMsgBox::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Activar();
}

void frmMsgBox::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    if (TipoBotones == 0) {
      Responder(0);
    } else if (TipoBotones == 2) {
      Responder(2);
    }
    // Esc is used up here even when nothing was answered, so in the "Sí"/"No" set it has no effect
    // and the user must choose a button.
    return;
  }
  // Not QDialog's: its Esc would close every set.
  QWidget::keyPressEvent(e);
}

// An answer in progress goes through first; otherwise a box without its close button ignores the
// request. What remains is an ordinary close, which leaves RespuestaMensaje at the 0 that
// MostrarMensaje put there.
void frmMsgBox::closeEvent(QCloseEvent* e) {
  if (respondiendo_) {
    e->accept();
    return;
  }
  if (CierreQuitado) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void frmMsgBox::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const int anchoInterior = width();
  Panel1->setGeometry(0, Panel1->y(), anchoInterior, Panel1->height());
  // Keeps 60 twips free on the right; the lower bound of 0 avoids a negative width in a very
  // narrow window.
  Label1->resize(std::max(0, anchoInterior - Label1->x() - PixelesDeTwips(60)), Label1->height());
  Label1->Refresh();
}

int16_t MostrarMensaje(const QString& Mensaje, const QString& Encabezado, const QString& TituloVentana,
                       Botones Juego, Predeterminado Foco, Icono Dibujo, const QPixmap& Imagen) {
  // The codes as numbers: a set or icon outside the enums keeps its documented fallback.
  const int32_t botones = static_cast<int32_t>(Juego);
  const int32_t predeterminado = static_cast<int32_t>(Foco);
  const int32_t codigoIcono = static_cast<int32_t>(Dibujo);
  frmMsgBox ventana(QApplication::activeWindow());
  ventana.BotonInicial = BotonInicial;
  ventana.TipoBotones = TipoBotones;

  ventana.Label1->SetCaption(Encabezado);
  ventana.Text1->SetCaption(Mensaje);

  QPixmap icono;
  if (codigoIcono >= 0 && codigoIcono <= 4)
    icono = IconoMensaje(codigoIcono);
  else if (codigoIcono == 5)
    icono = Imagen;
  // Pictures are shrunk to fit and never enlarged. The 48-pixel emblem does not fit in the 480
  // twips of Picture1 (32 pixels at 15 twips each), so it is reduced. A code outside 0 to 5 leaves
  // the picture empty.
  if (!icono.isNull() && (icono.width() > ventana.Picture1->width() || icono.height() > ventana.Picture1->height()))
    icono = icono.scaled(ventana.Picture1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  ventana.Picture1->setPixmap(icono);

  // Measured with the window's font at 14 (header) and 10 (body) points.
  const double anchoEncabezado = Redondo(AnchoTextoTwips(FuenteVyr(QStringLiteral("Arial"), 14), Encabezado) + 200);
  const QFont fuente10 = FuenteVyr(QStringLiteral("Arial"), 10);
  const double anchoCuerpo = Redondo(AnchoTextoTwips(fuente10, Mensaje) + 350);
  const double altoCuerpo = AltoTextoTwips(fuente10, Mensaje);
  const double w = anchoEncabezado > anchoCuerpo ? anchoEncabezado : anchoCuerpo;

  double anchoText1 = 0, altoText1 = 0, anchoVentana = 0;
  bool envuelto = false;
  // Text up to 9499 twips wide keeps its own line breaks: w = 3500 gives a window of 3500 + 600 +
  // 400 = 4500. From 9500 on, the window takes the maximum 10500, the text gets 10500 - 600 - 300
  // = 9600 and wraps.
  if (w + kText1Left + 400 < kAnchoMaximo) {
    anchoText1 = w;
    altoText1 = altoCuerpo + 200;
    anchoVentana = Redondo(anchoText1 + kText1Left + 400);
  } else {
    anchoVentana = kAnchoMaximo;
    anchoText1 = kAnchoMaximo - kText1Left - 300;
    altoText1 = altoCuerpo + 500;
    envuelto = true;
  }
  // The client area below the text: the window's 1400 twips less its title bar and borders.
  const double pieVentana = kPieVentana - frmMsgBox::MarcoTwips;
  double altoVentana = Redondo(altoText1 + kText1Top + pieVentana);
  // The minimum leaves room for the buttons: three of 1275 with two gaps of 45 take 3915 twips,
  // within the 4300 less 120 of borders.
  anchoVentana = std::max<double>(anchoVentana, botones != 0 ? 4300 : 3900);

  // Beyond the 16-bit layout limit the window keeps to the screen and the body scrolls.
  double altoVisibleText1 = altoText1;
  if (altoVentana > kLimite16 || altoCuerpo > kLimite16) {
    double tope = kLimite16;
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
      tope = std::min(tope, TwipsDePixeles(pantalla->availableGeometry().height() - 40));
    // On a very low screen the window still leaves 1000 twips of body in view, even if it then
    // exceeds the screen.
    altoVentana = std::max(tope, kText1Top + pieVentana + 1000.0);
    altoVisibleText1 = altoVentana - kText1Top - pieVentana;
  }

  // The width above is the outer one: the client area leaves out the two side borders.
  ventana.setFixedSize(PixelesDeTwips(anchoVentana - frmMsgBox::BordesTwips), PixelesDeTwips(altoVentana));
  ventana.AreaTexto->setGeometry(RectTwips(kText1Left, kText1Top, anchoText1, altoVisibleText1));
  // A wrapped body that needs more room than the layout gives it scrolls rather than
  // being cut off.
  const int anchoAreaPx = PixelesDeTwips(anchoText1);
  const int altoAreaPx = PixelesDeTwips(altoVisibleText1);
  int anchoPanelTexto = anchoAreaPx;
  int altoPanelTexto = PixelesDeTwips(altoText1);
  if (envuelto || altoVisibleText1 < altoText1) {
    // Text1's caption is inset 3 pixels on every side.
    auto necesario = [&](int ancho) { return AltoTextoEnvuelto(ventana.Text1->font(), Mensaje, ancho - 6) + 6; };
    if (std::max(altoPanelTexto, necesario(anchoAreaPx)) > altoAreaPx) {
      // The scroll bar takes its width from the text, which then wraps sooner and may need more
      // lines. The height is therefore measured again at the narrower width; the first figure
      // could cut off the end.
      anchoPanelTexto = anchoAreaPx - ventana.AreaTexto->verticalScrollBar()->sizeHint().width();
      altoPanelTexto = std::max(altoPanelTexto, necesario(anchoPanelTexto));
    }
  }
  ventana.Text1->resize(anchoPanelTexto, altoPanelTexto);

  const double anchoInterior = TwipsDePixeles(ventana.width());
  const int arribaBotones = ventana.AreaTexto->geometry().bottom() + 1 + PixelesDeTwips(90);
  // Besides placing the button it clears its hidden state, on which the answers depend, so a set
  // must call this for its own buttons and no others.
  auto colocar = [&](VyrButton* b, double izquierda) {
    b->setGeometry(PixelesDeTwips(izquierda), arribaBotones, PixelesDeTwips(kAnchoBoton), PixelesDeTwips(kAltoBoton));
    b->show();
  };
  switch (botones) {
    case 0:
      colocar(ventana.Button1, Redondo(anchoInterior - kAnchoBoton) / 2);
      BotonInicial = 0;
      ventana.Button1->SetCaption(QStringLiteral("Aceptar"));
      TipoBotones = 0;
      break;
    case 1:
      // The pair sits around the centre with 90 twips between: in a client width of 4200, Button2
      // starts at 780 and Button1 at 2145.
      colocar(ventana.Button2, anchoInterior / 2 - kAnchoBoton - 45);
      colocar(ventana.Button1, anchoInterior / 2 + 45);
      ventana.QuitarBotonCerrar();
      BotonInicial = predeterminado == 0 ? 0 : 1;
      ventana.Button2->SetCaption(QStringLiteral("Sí"));
      ventana.Button1->SetCaption(QStringLiteral("No"));
      TipoBotones = 1;
      break;
    case 2: {
      const double izquierda2 = (anchoInterior - kAnchoBoton) / 2;
      // Button2 takes the centre and the others stand 45 twips to each side: in a client width of
      // 4200 they start at 142.5, 1462.5 and 2782.5.
      colocar(ventana.Button2, izquierda2);
      colocar(ventana.Button1, izquierda2 + kAnchoBoton + 45);
      colocar(ventana.Button3, izquierda2 - kAnchoBoton - 45);
      ventana.QuitarBotonCerrar();
      // Any code other than 0 and 1 selects Button3; in the two-button set any code other than 0
      // selects Button2.
      BotonInicial = predeterminado == 0 ? 0 : (predeterminado == 1 ? 1 : 2);
      ventana.Button3->SetCaption(QStringLiteral("Sí"));
      ventana.Button2->SetCaption(QStringLiteral("No"));
      ventana.Button1->SetCaption(QStringLiteral("Cancelar"));
      TipoBotones = 2;
      break;
    }
    // The close box stays here, since QuitarBotonCerrar is not called, and both codes keep the
    // values of the previous box.
    default:
      break;
  }
  // The window's methods read these copies, so they must be final before MarcarPredeterminado and
  // before exec(), whose show event sets the focus. Another box opened meanwhile changes the
  // file-level codes but not this window's.
  ventana.BotonInicial = BotonInicial;
  ventana.TipoBotones = TipoBotones;
  ventana.MarcarPredeterminado();

  const QString titulo = RecortarEspacios(TituloVentana);
  ventana.setWindowTitle(titulo.isEmpty() ? QStringLiteral("Vyr-Caja de Mensajes") : titulo);

  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
    const QRect area = pantalla->geometry();
    ventana.move(area.x() + (area.width() - ventana.width()) / 2, area.y() + (area.height() - ventana.height()) / 2);
  }
  // Closing without a button leaves this value, so it counts as "No" or "Aceptar".
  ventana.RespuestaMensaje = 0;
  ventana.exec();
  return ventana.RespuestaMensaje;
}

void AvisarFalloEscritura(const QString& que, const QString& archivo, const QString& errorSqlite) {
  MostrarMensaje(que + QLatin1Char('\n') + MensajeErrorEscritura(archivo, errorSqlite), QStringLiteral("Guardar..."),
                 QStringLiteral("Cimbra 2024"), Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
}

// An empty path passes as present. The check holds for the moment of the call, so it belongs right
// before the work that needs the file.
bool ProyectoEnDisco(const QString& encabezado) {
  const QString archivo = ConexionProyecto.archivo();
  if (archivo.isEmpty() || QFileInfo::exists(archivo)) return true;
  MostrarMensaje(MensajeErrorEscritura(archivo, QString()), encabezado, QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                 Predeterminado::Boton1, Icono::Advertencia);
  return false;
}

}  // namespace cimbra
