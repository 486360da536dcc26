/*
 * Applies the tooltip settings to a window, places windows on the screen and opens mail and help
 * links. Mail and help both end in AbrirUrl, which uses the replaceable opener when one is set.
 * For help, RegistrarAyuda stores the file and installs one key filter on the application. On F1
 * the filter finds the topic by climbing from the widget to its window, and UrlAyuda turns that
 * topic into a link with the chapter as fragment.
 */
#include "core/engine/Texto.h"
#include "core/ui/AyudasVentana.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "controls/base/ControlVyr.h"
#include "controls/base/Fuentes.h"
#include "controls/tooltip/VyrToolTip.h"
#include "core/engine/Estado.h"

namespace cimbra {

namespace {

// Built on first use, so it is ready even for a call made during static initialisation. An empty
// function means the desktop's own handler.
AbridorUrl& Abridor() {
  static AbridorUrl abridor;
  return abridor;
}

}  // namespace

void ConfigurarToolTips(QWidget* Formulario, VyrToolTip* ControlToolTip) {
  if (!ControlToolTip) return;
  ConfiguracionToolTipsT& cfg = ConfiguracionToolTips;
  ControlToolTip->SetCentered(cfg.Centrado != 0);
  ControlToolTip->SetStyle(cfg.Tradicional != 0 ? VyrToolTip::Standard : VyrToolTip::Balloon);
  // The size is a position from 1 to 7 in kPuntos, so it must be mended before it is used as an
  // index. An unset 0 becomes 4, which gives kPuntos[3], 10 points.
  if (cfg.TamanoLetra < 1 || cfg.TamanoLetra > 7) cfg.TamanoLetra = 4;
  if (cfg.ColorFondo == 0) cfg.ColorFondo = RGBVyr(255, 244, 214);
  static constexpr int kPuntos[] = {7, 8, 9, 10, 11, 12, 14};
  ControlToolTip->SetBackColor(cfg.ColorFondo);
  ControlToolTip->SetForeColor(cfg.ColorLetra);
  ControlToolTip->SetFont(FuenteVyr(QStringLiteral("Arial"), kPuntos[cfg.TamanoLetra - 1]));
  if (!Formulario) return;
  for (QWidget* control : Formulario->findChildren<QWidget*>()) {
    // The tooltip control may itself be a child of the window and must not be registered with
    // itself.
    if (control == ControlToolTip) continue;
    const QString texto = control->toolTip();
    const QString tag = TagDe(control);
    const QString titulo = tag.startsWith(QLatin1String("Tab0")) ? QString() : RecortarEspacios(tag);
    if (RecortarEspacios(texto).isEmpty()) continue;
    // Emptying Qt's own tip keeps two tips from showing for one control. It also means that a
    // second call skips the controls already registered, since their text is now blank.
    control->setToolTip(QString());
    ControlToolTip->ControlName(control, texto, titulo, 0);
  }
}

void CentrarFormulario(QWidget* Formulario, uint8_t EstadoVentana, double FraccionAncho, double FraccionAlto,
                       bool AjustarAlto, bool AjustarAncho) {
  if (!Formulario) return;
  // Back to the normal state first, so that the size and position set below apply to the normal
  // window and not to a maximised one.
  Formulario->setWindowState(Qt::WindowNoState);
  const QScreen* pantalla = Formulario->screen() ? Formulario->screen() : QGuiApplication::primaryScreen();
  if (!pantalla) return;
  const QRect area = pantalla->geometry();
  QSize tam = Formulario->size();
  if (AjustarAlto) tam.setHeight(static_cast<int>(std::nearbyint(area.height() * FraccionAlto)));
  if (AjustarAncho) tam.setWidth(static_cast<int>(std::nearbyint(area.width() * FraccionAncho)));
  Formulario->resize(tam);
  // The area's own corner is added because a second screen does not start at 0. On a screen 1920
  // wide with a fraction of 0.8 the window is 1536 wide and starts 192 from the left edge.
  Formulario->move(area.x() + static_cast<int>(std::nearbyint((area.width() - tam.width()) / 2.0)),
                   area.y() + static_cast<int>(std::nearbyint((area.height() - tam.height()) / 2.0)));
  Formulario->setWindowState(Qt::WindowMaximized);
  switch (EstadoVentana) {
    case 1:
      Formulario->setWindowState(Qt::WindowMinimized);
      break;
    case 2:
      Formulario->setWindowState(Qt::WindowMaximized);
      break;
    default:
      Formulario->setWindowState(Qt::WindowNoState);
      break;
  }
}

QString EnlaceCorreo(const QString& Direccion, const QString& Asunto, const QString& Cuerpo) {
  QString enlace = Direccion;
  if (Direccion.left(7).toLower() != QLatin1String("mailto:")) enlace.prepend(QLatin1String("mailto:"));
  if (!Asunto.isEmpty()) enlace += QLatin1String("?subject=") + Asunto;
  // Without a subject the body is the first parameter and opens the query with "?"; after a
  // subject it follows with "&".
  if (!Cuerpo.isEmpty()) enlace += (Asunto.isEmpty() ? QLatin1String("?") : QLatin1String("&")) + QLatin1String("body=") + Cuerpo;
  return enlace;
}

// Setting an empty function brings back the desktop's handler.
void FijarAbridorUrl(AbridorUrl abridor) { Abridor() = std::move(abridor); }

bool AbrirUrl(const QUrl& url) {
  if (Abridor()) return Abridor()(url);
  return QDesktopServices::openUrl(url);
}

namespace {

const char* const kTemaAyuda = "TemaAyuda";

// F1 for the whole program: the key goes to the help, whichever control of a window has the focus.
class TeclaAyuda : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override {
    // The filter sees every event of the application, so the cheap tests come first. The widget
    // test also makes the cast below valid, as key events reach objects that are not widgets too.
    if (e->type() != QEvent::KeyPress || !objeto->isWidgetType() || ArchivoAyuda.isEmpty()) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_F1 || k->modifiers() != Qt::NoModifier) return false;
    // A held F1 opens the help once; its repeats are still consumed so that no control receives
    // them.
    if (!k->isAutoRepeat()) AbrirAyuda(TemaAyuda(static_cast<QWidget*>(objeto)));
    return true;
  }
};

}  // namespace

void FijarTemaAyuda(QWidget* ventana, int tema) { ventana->setProperty(kTemaAyuda, tema); }

int TemaAyuda(const QWidget* control) {
  for (const QWidget* w = control; w; w = w->parentWidget()) {
    // A widget without the property reads as 0, so the search goes on to its parent.
    if (const int tema = w->property(kTemaAyuda).toInt(); tema != 0) return tema;
    if (w->isWindow()) break;  // a dialog without a topic does not take its opener's
  }
  return 0;
}

const std::vector<std::pair<int, QString>>& CapitulosAyuda() {
  static const std::vector<std::pair<int, QString>> capitulos = {
      {1090, QStringLiteral("trapezoidales")},       // the trapezoidal combined-footing window
      {1100, QStringLiteral("trapezoidales-datos")},  // the two-column data dialog on a trapezoidal footing
      {1420, QStringLiteral("combinadas-datos")},     // the same dialog on a rectangular footing
  };
  return capitulos;
}

QUrl UrlAyuda(int tema) {
  if (ArchivoAyuda.isEmpty()) return {};
  QUrl url = QUrl::fromLocalFile(ArchivoAyuda);
  for (const auto& [numero, capitulo] : CapitulosAyuda())
    if (numero == tema) url.setFragment(capitulo);
  return url;
}

bool AbrirAyuda(int tema) {
  // Looked up on each call, so a file removed after it was registered gives false and no link is
  // opened.
  if (ArchivoAyuda.isEmpty() || !QFileInfo(ArchivoAyuda).isFile()) return false;
  return AbrirUrl(UrlAyuda(tema));
}

void RegistrarAyuda(const QString& archivo) {
  ArchivoAyuda = archivo;
  static TeclaAyuda* tecla = nullptr;
  // Later calls change only the file, as a second filter would open the help twice for one key. A
  // call made before the application exists installs nothing and leaves that to a later one.
  if (!tecla && qApp) {
    tecla = new TeclaAyuda(qApp);
    qApp->installEventFilter(tecla);
  }
}

bool AbrirCorreo(const QString& Direccion, const QString& Asunto, const QString& Cuerpo) {
  // The link carries subject and body as typed; tolerant parsing lets QUrl encode characters such
  // as blanks.
  const QUrl url(EnlaceCorreo(Direccion, Asunto, Cuerpo), QUrl::TolerantMode);
  return !AbrirUrl(url);
}

}  // namespace cimbra
