/*
 * Holds what the controls share: a table of named, typed properties, an off-screen surface they
 * are painted on, and the translation of Qt input into the host's events. A value enters through
 * FijarPropiedad, is converted to its class and goes to the property's setter or to FijarPlano,
 * which stores, notifies and redraws. ReadProperties and WriteProperties move the table to and
 * from a bag in an order that declarations fix. DrawControl paints the surface and paintEvent only
 * copies it, while hover, click and key state decide which events are raised.
 */
#include "controls/base/ControlVyr.h"

#include <QPixmap>
#include <algorithm>
#include <utility>

#include "controls/base/AnimacionVyr.h"
#include "controls/base/Fuentes.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace cimbra {

QString TagDe(const QObject* control) {
  return control ? control->property("Tag").toString() : QString();
}

void FijarTag(QObject* control, const QString& tag) {
  if (control) control->setProperty("Tag", tag);
}

// Letters give their upper-case code whatever the Shift state, so "a" and "A" are both 65, and F5
// gives 112 + 4 = 116. Shift+Tab arrives from Qt as Key_Backtab and must give 9 like Tab. Zero
// means the key has no code, which ElevarTeclas relies on.
int16_t CodigoTeclaVB(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<int16_t>(65 + (k - Qt::Key_A));
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<int16_t>(48 + (k - Qt::Key_0));
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<int16_t>(112 + (k - Qt::Key_F1));
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

// Gives -1 unless the key produced exactly one character up to 255. Of the control characters only
// Tab, Return and Esc pass, so Backspace (8) gives -1, and so does a character beyond that range
// such as the euro sign (8364).
int16_t CaracterTecladoVB(const QKeyEvent* e) {
  const QString t = e->text();
  if (t.size() != 1) return -1;
  const char16_t u = t.at(0).unicode();
  if (u > 0xFF || (u < 32 && u != 9 && u != 13 && u != 27)) return -1;
  return int16_t(u);
}

// The bits add up: Shift and Ctrl held together give 1 + 2 = 3.
int16_t EstadoShiftVB(Qt::KeyboardModifiers mods) {
  int16_t s = 0;
  if (mods & Qt::ShiftModifier) s |= 1;
  if (mods & Qt::ControlModifier) s |= 2;
  if (mods & Qt::AltModifier) s |= 4;
  return s;
}

// Takes one button or a whole set: left and middle together give 5. Buttons other than these three
// leave no bit.
int16_t BotonesVB(Qt::MouseButtons botones) {
  int16_t b = 0;
  if (botones & Qt::LeftButton) b |= 1;
  if (botones & Qt::RightButton) b |= 2;
  if (botones & Qt::MiddleButton) b |= 4;
  return b;
}

namespace {
AvisoPropiedadFn& Aviso() {
  static AvisoPropiedadFn aviso;
  return aviso;
}
}  // namespace

// The handler receives the texts of both AvisarPropiedadInvalida and AvisarControl in place of
// their message boxes; an empty function brings the boxes back.
void FijarAvisoPropiedad(AvisoPropiedadFn aviso) { Aviso() = std::move(aviso); }

namespace {
int& CuentaAvisos() {
  static int n = 0;
  return n;
}
}  // namespace

int AvisosDeRechazo() { return CuentaAvisos(); }
void ContarAvisoDeRechazo() { ++CuentaAvisos(); }

void AvisarPropiedadInvalida(const QString& titulo, const QString& motivo) {
  // Two blanks after "property", four at the end: the library's own text.
  QString texto = QStringLiteral("The property  value is not valid    ");
  if (!motivo.isEmpty()) texto += QLatin1Char('\r') + motivo;
  // Counted before the text is handed over, so the count rises whether a handler or the box takes
  // it.
  ContarAvisoDeRechazo();
  if (Aviso()) {
    Aviso()(titulo, texto);
    return;
  }
  QMessageBox::critical(nullptr, titulo, texto, QMessageBox::Ok);
}

// Unlike a rejected property, this message does not add to the count of refusals.
void AvisarControl(const QString& texto) {
  const QString titulo = QGuiApplication::applicationDisplayName();
  if (Aviso()) {
    Aviso()(titulo, texto);
    return;
  }
  QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok);
  caja.exec();
}

ControlVyr::ControlVyr(QWidget* padre) : QWidget(padre) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  // Without tracking, Qt sends moves only while a button is held, and both MouseMove and the hover
  // that starts on a move depend on the others.
  setMouseTracking(true);
}

ControlVyr::~ControlVyr() = default;

// The pointer leads into the table itself, so it must not be kept across a DeclararPropiedad,
// which may move the entries. Unknown names give null, and the callers here turn that into a
// false, an empty value or no action.
const ControlVyr::Entrada* ControlVyr::Buscar(const QString& nombre) const {
  for (const auto& e : tabla_)
    if (e.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &e;
  return nullptr;
}

ControlVyr::Entrada* ControlVyr::Buscar(const QString& nombre) {
  return const_cast<Entrada*>(static_cast<const ControlVyr*>(this)->Buscar(nombre));
}

// Brings a value to the one type its class is stored in. A false return leaves `salida` untouched,
// which is why DeclararPropiedad ends up with an invalid default when the given one does not
// convert.
bool ControlVyr::Convertir(ClaseValor clase, const QVariant& entrada, QVariant& salida) {
  bool ok = true;
  switch (clase) {
    case ClaseValor::Libre:
      salida = entrada;
      return true;
    case ClaseValor::Imagen:
      // An invalid variant passes: it stands for no picture.
      if (entrada.isValid() && entrada.typeId() != QMetaType::QPixmap && entrada.typeId() != QMetaType::QImage &&
          entrada.typeId() != QMetaType::QBitmap)
        return false;
      salida = entrada;
      return true;
    case ClaseValor::Entero16: {
      // True becomes -1 here, while Entero32 goes through Qt's own conversion and gets 1. A value
      // such as 40000 is refused, not wrapped.
      const qlonglong v = entrada.typeId() == QMetaType::Bool ? (entrada.toBool() ? -1 : 0) : entrada.toLongLong(&ok);
      if (!ok || v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) return false;
      salida = static_cast<int>(v);
      return true;
    }
    case ClaseValor::Entero32: {
      const qlonglong v = entrada.toLongLong(&ok);
      if (!ok || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
      salida = static_cast<int>(v);
      return true;
    }
    case ClaseValor::Logico: {
      // Text is taken as "true", "false" in any case, or a whole number, so "-1" is True and "yes"
      // or an empty text is refused.
      if (entrada.typeId() == QMetaType::QString) {
        const QString t = entrada.toString().trimmed().toLower();
        if (t == QLatin1String("true")) salida = true;
        else if (t == QLatin1String("false")) salida = false;
        else {
          const qlonglong v = t.toLongLong(&ok);
          if (!ok) return false;
          salida = v != 0;
        }
        return true;
      }
      if (!entrada.canConvert<bool>()) return false;
      salida = entrada.toBool();
      return true;
    }
    case ClaseValor::Color: {
      const qlonglong v = entrada.toLongLong(&ok);
      // Accepts both the signed and the unsigned form of a 32-bit color, which end in the same
      // stored value: -2147483643 and 2147483653 are both 0x80000005.
      if (!ok || v < std::numeric_limits<int32_t>::min() || v > static_cast<qlonglong>(0xFFFFFFFFu)) return false;
      salida = static_cast<uint>(static_cast<uint32_t>(v));
      return true;
    }
    case ClaseValor::Texto:
      if (!entrada.canConvert<QString>()) return false;
      salida = entrada.toString();
      return true;
    case ClaseValor::Fuente:
      if (entrada.typeId() != QMetaType::QFont) return false;
      salida = entrada;
      return true;
    case ClaseValor::Real:
    case ClaseValor::Simple: {
      const double v = entrada.typeId() == QMetaType::QString ? entrada.toString().trimmed().toDouble(&ok)
                                                               : entrada.toDouble(&ok);
      if (!ok || !std::isfinite(v)) return false;
      if (clase == ClaseValor::Real) {
        salida = v;
        return true;
      }
      // A double too large for a float is refused here; the cast below needs a value inside the
      // float's range.
      if (std::abs(v) > std::numeric_limits<float>::max()) return false;
      salida = static_cast<float>(v);
      return true;
    }
  }
  return false;
}

// `defecto` is the value the bag leaves out and a missing key reads as; `nuevo` is what a fresh
// control starts with, and is the default itself when not given. The order of the declarations is
// the order in which keys are read and, unless marked otherwise, written.
void ControlVyr::DeclararPropiedad(const QString& nombre, ClaseValor clase, const QVariant& defecto,
                                   const QVariant& nuevo, Setter setter) {
  Entrada e;
  e.nombre = nombre;
  e.clase = clase;
  Convertir(clase, defecto, e.defecto);
  if (nuevo.isValid())
    Convertir(clase, nuevo, e.nuevo);
  else
    e.nuevo = e.defecto;
  e.valor = e.nuevo;
  e.setter = std::move(setter);
  // Declaring a name again replaces the entry in its old place, so a derived control can change a
  // property without moving its key. The new entry starts without the earlier marks (converter,
  // not persisted, write order), so those calls must come after the last declaration.
  if (Entrada* previa = Buscar(nombre)) {
    *previa = std::move(e);
    return;
  }
  tabla_.push_back(std::move(e));
}

void ControlVyr::ConvertirCon(const QString& nombre, Conversor convertir) {
  if (Entrada* e = Buscar(nombre)) e->conversor = std::move(convertir);
}

void ControlVyr::NoPersistir(const QString& nombre) {
  if (Entrada* e = Buscar(nombre)) e->persistida = false;
}

void ControlVyr::AvisarAlLeer(const QString& nombre) {
  if (Entrada* e = Buscar(nombre)) e->avisaAlLeer = true;
}

// The property named in `previa` has to be one that WriteProperties writes in its plain pass:
// persisted, not at the end and not itself placed after another, because only those look for
// followers.
void ControlVyr::EscribirTras(const QString& nombre, const QString& previa) {
  if (Entrada* e = Buscar(nombre)) e->escritaTras = previa;
}

// Numbers the entries in the order of the calls: the first gets 1, the next 2. Zero means not at
// the end, and a second call for the same name keeps its number.
void ControlVyr::EscribirAlFinal(const QString& nombre) {
  Entrada* e = Buscar(nombre);
  if (!e || e->alFinal) return;
  int ultimo = 0;
  for (const auto& otra : tabla_) ultimo = std::max(ultimo, otra.alFinal);
  e->alFinal = ultimo + 1;
}

// Codes not listed, 0 and 4 among them, give the caller's default shape.
Qt::CursorShape FormaPuntero(int codigo, Qt::CursorShape defecto) {
  switch (codigo) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5:
    case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return defecto;
  }
}

void ControlVyr::AplicarPunteroVentana() {
  // Code 0 removes the control's own cursor, so Qt shows the parent's; setting an arrow would hide
  // a cursor chosen for the form.
  if (ValorEntero(QStringLiteral("MousePointer")) == 0) unsetCursor();
  else setCursor(Puntero(Qt::ArrowCursor));
}

// A custom pointer without a picture drops through to FormaPuntero, so the control is left with a
// usable shape.
QCursor ControlVyr::Puntero(Qt::CursorShape defecto) const {
  const int codigo = ValorEntero(QStringLiteral("MousePointer"));
  if (codigo == kPunteroPropio) {
    const QPixmap icono = qvariant_cast<QPixmap>(Valor(QStringLiteral("MouseIcon")));
    if (!icono.isNull()) return QCursor(icono);
  }
  return QCursor(FormaPuntero(codigo, defecto));
}

// Reads the widget's font and not the "Font" entry, so it also answers for a control that declares
// no such property.
QVariant ControlVyr::LeerAtributoFuente(AtributoFuente atributo) const {
  const QFont f = font();
  switch (atributo) {
    case AtributoFuente::Negrita: return f.bold();
    case AtributoFuente::Cursiva: return f.italic();
    case AtributoFuente::Subrayado: return f.underline();
    case AtributoFuente::Tachado: return f.strikeOut();
    case AtributoFuente::Tamano: return PuntosFuente(f);
    case AtributoFuente::Nombre: return f.family();
  }
  return {};
}

// Changes one trait on a copy of the current font and stores the whole font. The host is told
// about `miembro`, the member it set, and not about "Font".
void ControlVyr::FijarAtributoFuente(AtributoFuente atributo, const QVariant& valor, const QString& miembro) {
  QFont f = font();
  switch (atributo) {
    case AtributoFuente::Negrita: f.setBold(valor.toBool()); break;
    case AtributoFuente::Cursiva: f.setItalic(valor.toBool()); break;
    case AtributoFuente::Subrayado: f.setUnderline(valor.toBool()); break;
    case AtributoFuente::Tachado: f.setStrikeOut(valor.toBool()); break;
    // Qt rejects a pixel size of zero or less, so a tiny point size is held at 1 pixel.
    case AtributoFuente::Tamano: f.setPixelSize(std::max(1, PixelesFuente(valor.toDouble()))); break;
    case AtributoFuente::Nombre: f.setFamily(FamiliaFuente(valor.toString())); break;
  }
  // Kept in "Font", so the saved layout carries it without a key of its own.
  if (!Guardar(QStringLiteral("Font"), f)) setFont(f);
  Notificar(miembro);
  updateGeometry();
  Redisponer();
}

QStringList ControlVyr::NombresPropiedades() const {
  QStringList n;
  for (const auto& e : tabla_) n << e.nombre;
  return n;
}

bool ControlVyr::TienePropiedad(const QString& nombre) const { return Buscar(nombre) != nullptr; }

QVariant ControlVyr::Propiedad(const QString& nombre) const { return Valor(nombre); }

QVariant ControlVyr::DefectoPropiedad(const QString& nombre) const {
  const Entrada* e = Buscar(nombre);
  return e ? e->defecto : QVariant();
}

QVariant ControlVyr::Valor(const QString& nombre) const {
  const Entrada* e = Buscar(nombre);
  return e ? e->valor : QVariant();
}

// Returns whether the value was taken. A property with a setter leaves the storing, notifying and
// painting to it; the setter should therefore use Guardar, FijarSinPintar or FijarPlano, since
// calling back here for the same property would enter the setter again.
bool ControlVyr::FijarPropiedad(const QString& nombre, const QVariant& valor) {
  Entrada* e = Buscar(nombre);
  if (!e) return false;
  QVariant convertido;
  if (!Convertir(*e, valor, convertido)) {
    // A control with an empty error title refuses the value silently.
    if (!TituloError().isEmpty()) AvisarPropiedadInvalida(TituloError());
    return false;
  }
  if (e->setter) {
    // The setter may run code that changes the table, so the name and the old value are copied
    // first and the entry is looked up again afterwards.
    const QString propia = e->nombre;
    const QVariant antes = e->valor;
    const int avisos = notificaciones_;
    rehusada_ = false;
    e->setter(convertido);
    // A raised flag means refusal even if something was notified meanwhile; the exchange clears it
    // for the next assignment.
    if (std::exchange(rehusada_, false)) return false;
    // Every setter that takes a value notifies it; one that refuses leaves the value and says nothing.
    return notificaciones_ != avisos || !BolsaPropiedades::Iguales(Buscar(propia)->valor, antes);
  }
  return FijarPlano(e->nombre, convertido);
}

QString ControlVyr::MotivoRechazo(const QString& nombre, const QVariant& valor) const {
  Q_UNUSED(nombre);
  Q_UNUSED(valor);
  return QString();
}

// The lowest of three layers: it stores the converted value and applies it to the widget, with no
// notification or redraw of its own. FijarSinPintar adds the notification and FijarPlano the
// redraw on top of that. An unknown name or a value that does not convert returns false and
// changes nothing.
bool ControlVyr::Guardar(const QString& nombre, const QVariant& valor) {
  Entrada* e = Buscar(nombre);
  if (!e) return false;
  QVariant convertido;
  if (!Convertir(*e, valor, convertido)) return false;
  e->valor = convertido;
  AplicarVentana(*e);
  AlGuardar(e->nombre);
  // The size hints follow the caption and the look.
  if (e->nombre.contains(QLatin1String("Caption")) || e->nombre == QLatin1String("Appearance") ||
      e->nombre == QLatin1String("WinEditStyle"))
    updateGeometry();
  return true;
}

void ControlVyr::AplicarVentana(const Entrada& e) {
  if (e.nombre == QLatin1String("Font")) {
    const QFont f = qvariant_cast<QFont>(e.valor);
    // Setting only a different font keeps this from looping: setFont raises a FontChange, and
    // changeEvent writes the font back into the table.
    if (f != font()) setFont(f);
  } else if (e.nombre == QLatin1String("Enabled")) {
    const bool activo = e.valor.toBool();
    // The attribute holds the control's own setting, so equality here means that it differs from
    // `activo`. Asking isEnabled() instead would mix in a disabled parent.
    if (activo == testAttribute(Qt::WA_ForceDisabled)) setEnabled(activo);
  }
}

bool ControlVyr::FijarSinPintar(const QString& nombre, const QVariant& valor) {
  if (!Guardar(nombre, valor)) return false;
  // Passes the name as declared, whatever case the caller used.
  Notificar(Buscar(nombre)->nombre);
  return true;
}

bool ControlVyr::FijarPlano(const QString& nombre, const QVariant& valor) {
  if (!FijarSinPintar(nombre, valor)) return false;
  DrawControl(true);
  return true;
}

// Gives every property its starting value without notifying. AlGuardar must not declare properties
// while this loop walks the table.
void ControlVyr::InitProperties() {
  for (auto& e : tabla_) {
    e.valor = e.nuevo;
    AplicarVentana(e);
    AlGuardar(e.nombre);
  }
}

// The substitute for an unreadable key when ilegibleEnCero_ is set: the zero of the class instead
// of the declared default.
QVariant ControlVyr::ValorCero(const Entrada& e) {
  switch (e.clase) {
    case ClaseValor::Entero16:
    case ClaseValor::Entero32: return 0;
    case ClaseValor::Logico: return false;
    case ClaseValor::Color: return 0u;
    case ClaseValor::Texto: return QString();
    case ClaseValor::Real: return 0.0;
    case ClaseValor::Simple: return 0.0f;
    case ClaseValor::Fuente: return e.valor;  // the font the control already has
    case ClaseValor::Libre:
    case ClaseValor::Imagen: break;
  }
  return QVariant();
}

void ControlVyr::LeerClaveEnSuLugar(const QString& nombre, ClaseValor clase, const QVariant& defecto,
                                    std::function<void(const QVariant&)> destino) {
  ClaveAparte c;
  c.nombre = nombre;
  c.clase = clase;
  Convertir(clase, defecto, c.defecto);
  c.destino = std::move(destino);
  // Remembers how many properties are declared so far: called after three of them, the key is read
  // after entries 0 to 2 and before entry 3. The call must therefore stand among the declarations
  // at the key's place. WriteProperties does not write these keys.
  c.antesDe = tabla_.size();
  clavesAparte_.push_back(std::move(c));
}

// Loads the table in declaration order, a missing key giving the default and not the starting
// value of InitProperties. Normally the first value that does not convert ends the reading: the
// entries before it keep what was read, the later ones what they had. With leerClavesPorSeparado_
// the reading goes on with a substitute, and the false result only tells that some key was
// unreadable.
bool ControlVyr::ReadProperties(const BolsaPropiedades& bolsa) {
  bool todo = true;
  size_t aparte = 0;
  // The keys kept outside the table that stand before position `hasta`; false at the first
  // value that does not convert (with the keys read on their own, it takes its default).
  auto leerAparte = [&](size_t hasta) {
    // `aparte` carries on from the previous call, so each key is read once. Because the table only
    // grows, the keys already stand in ascending order of antesDe.
    for (; aparte < clavesAparte_.size() && clavesAparte_[aparte].antesDe <= hasta; ++aparte) {
      const ClaveAparte& c = clavesAparte_[aparte];
      QVariant convertido;
      if (!Convertir(c.clase, bolsa.Leer(c.nombre, c.defecto), convertido)) {
        if (!leerClavesPorSeparado_) return false;
        todo = false;
        convertido = c.defecto;
      }
      if (c.destino) c.destino(convertido);
    }
    return true;
  };
  for (size_t i = 0; i < tabla_.size(); ++i) {
    if (!leerAparte(i)) return false;
    auto& e = tabla_[i];
    if (!e.persistida) continue;
    QVariant convertido;
    const bool leida = Convertir(e, bolsa.Leer(e.nombre, e.defecto), convertido);
    if (!leida) {
      if (!leerClavesPorSeparado_) return false;
      todo = false;
      convertido = ilegibleEnCero_ ? ValorCero(e) : e.defecto;
    }
    e.valor = convertido;
    AplicarVentana(e);
    AlGuardar(e.nombre);
    // A key skipped for its value never went through its property, so there is no change to report.
    if (e.avisaAlLeer && leida) Notificar(e.nombre);
  }
  // Keys registered after the last declaration have no entry to come before, so they are read
  // here.
  if (!leerAparte(tabla_.size())) return false;
  return todo;
}

// The bag keeps the order of first writing, so the order of the calls here is the order of the
// stored keys: the plain entries as declared, each followed at once by those marked to come after
// it, then the final ones by their number.
void ControlVyr::WriteProperties(BolsaPropiedades& bolsa) const {
  std::vector<const Entrada*> finales;
  for (const auto& e : tabla_) {
    if (!e.persistida) continue;
    if (e.alFinal) finales.push_back(&e);
    else if (e.escritaTras.isEmpty()) {
      bolsa.Escribir(e.nombre, e.valor, e.defecto);
      for (const auto& tras : tabla_)
        if (tras.persistida && !tras.alFinal && tras.escritaTras.compare(e.nombre, Qt::CaseInsensitive) == 0)
          bolsa.Escribir(tras.nombre, tras.valor, tras.defecto);
    }
  }
  std::sort(finales.begin(), finales.end(), [](const Entrada* a, const Entrada* b) { return a->alFinal < b->alFinal; });
  for (const Entrada* e : finales) bolsa.Escribir(e->nombre, e->valor, e->defecto);
}

// A control without a BackColor clears to transparent, and what lies behind it shows through.
QColor ControlVyr::ColorLimpiar() const {
  const QVariant fondo = Valor(QStringLiteral("BackColor"));
  return fondo.isValid() ? ColorQt(fondo.toUInt()) : QColor(Qt::transparent);
}

// Rebuilds the surface and asks Qt for a repaint. With OptionCLS false the new drawing goes over
// the old pixels, but a surface whose size changed is cleared in either case. AntesDePintar runs
// even for an empty control, before the size is tested.
void ControlVyr::DrawControl(bool OptionCLS) {
  AntesDePintar();
  const QSize tam = size();
  if (tam.isEmpty()) return;
  // A ready-made image of exactly the control's size becomes the surface as it is, and Pintar is
  // not called.
  if (QImage hecha; SuperficieHecha(hecha) && hecha.size() == tam) {
    superficie_ = hecha;
    update();
    return;
  }
  if (superficie_.size() != tam) {
    superficie_ = QImage(tam, QImage::Format_ARGB32_Premultiplied);
    superficie_.fill(ColorLimpiar());
  } else {
    // A surface shared with a picture becomes one of its own to paint on, its pixels kept.
    if (superficie_.format() != QImage::Format_ARGB32_Premultiplied)
      superficie_ = superficie_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (OptionCLS) superficie_.fill(ColorLimpiar());
  }
  {
    // The painter lives in its own block so that it has finished with the image before anything
    // else draws or replaces it.
    QPainter p(&superficie_);
    p.setFont(font());
    Pintar(p);
  }
  update();
}

// Adds to the finished surface without clearing it; the next DrawControl that clears wipes the
// addition away. A control with no area has a null surface and paints nothing.
void ControlVyr::PintarEncima(const std::function<void(QPainter&)>& pintor) {
  if (superficie_.size() != size()) DrawControl(true);
  if (superficie_.isNull()) return;
  {
    QPainter p(&superficie_);
    pintor(p);
  }
  update();
}

void ControlVyr::Refresh() {
  if (superficie_.size() != size()) DrawControl(true);
  // repaint() draws at once, where update() would wait for the event loop.
  repaint();
}

void ControlVyr::paintEvent(QPaintEvent*) {
  if (superficie_.size() != size()) DrawControl(true);
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(0, 0, superficie_);
}

void ControlVyr::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  DrawControl(true);
}

void ControlVyr::enterEvent(QEnterEvent* e) {
  QWidget::enterEvent(e);
  // With either of the two flags set, hover waits for a mouse move without a button and
  // mouseMoveEvent starts it.
  if (!hoverPorMovimiento_ && !hoverAlMoverSinBoton_) EmpezarHover(e->buttons(), e->modifiers(), e->position());
}

void ControlVyr::EmpezarHover(Qt::MouseButtons botones, Qt::KeyboardModifiers teclas, const QPointF& pos) {
  // Hover starts once per stay, so several routes may call this without raising MouseEnter twice.
  if (mouseInside_ || !isEnabled()) return;
  mouseInside_ = true;
  lastButton_ = BotonesVB(botones);
  lastShift_ = EstadoShiftVB(teclas);
  lastX_ = static_cast<float>(pos.x());
  lastY_ = static_cast<float>(pos.y());
  if (entradaSinMovimiento_) puntoEntrada_ = pos;
  // The host's handler finds the hover look already shown.
  CambioHover(true);
  emit MouseEnter(lastButton_, lastShift_, lastX_, lastY_);
}

void ControlVyr::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  if (!mouseInside_) return;
  mouseInside_ = false;
  CambioHover(false);
  // A leave event carries no position, so MouseExit repeats the data of the last entry or move.
  emit MouseExit(lastButton_, lastShift_, lastX_, lastY_);
}

void ControlVyr::mousePressEvent(QMouseEvent* e) {
  // Qt passes a mouse event that a child ignores on to its parent. Events over the inner widget
  // are raised by ElevarRatonInterior, so they are dropped here or the host would get them twice.
  if (DelInterior(e)) return;
  const float x = static_cast<float>(e->position().x()), y = static_cast<float>(e->position().y());
  if (e->button() == Qt::LeftButton) presionadoDentro_ = true;
  emit MouseDown(BotonesVB(e->button()), EstadoShiftVB(e->modifiers()), x, y);
}

void ControlVyr::mouseReleaseEvent(QMouseEvent* e) {
  if (DelInterior(e)) return;
  const float x = static_cast<float>(e->position().x()), y = static_cast<float>(e->position().y());
  // MouseUp comes before Click. A press that started elsewhere, or one dragged out before the
  // release, ends with MouseUp alone.
  emit MouseUp(BotonesVB(e->button()), EstadoShiftVB(e->modifiers()), x, y);
  if (e->button() == Qt::LeftButton) {
    const bool dentro = presionadoDentro_ && rect().contains(e->position().toPoint());
    presionadoDentro_ = false;
    if (dentro) AlClic();
  }
}

void ControlVyr::mouseMoveEvent(QMouseEvent* e) {
  if (DelInterior(e)) return;
  if (hoverPorMovimiento_) {
    const QPointF pos = e->position();
    // In this mode moves with a button held or outside the control raise nothing at all, even once
    // hover has started.
    if (e->buttons() != Qt::NoButton || pos.x() < 0 || pos.y() < 0 || pos.x() >= width() || pos.y() >= height()) return;
    if (!mouseInside_) {
      // The first such move enters; it raises MouseEnter, not MouseMove.
      EmpezarHover(e->buttons(), e->modifiers(), pos);
      return;
    }
  }
  // Unlike the mode above, the move that starts the hover goes on and may raise MouseMove as well.
  if (hoverAlMoverSinBoton_ && !mouseInside_ && e->buttons() == Qt::NoButton) {
    const QPointF pos = e->position();
    if (pos.x() >= 0 && pos.y() >= 0 && pos.x() < width() && pos.y() < height())
      EmpezarHover(e->buttons(), e->modifiers(), pos);
  }
  // Only the first move after entering is compared with the entry point, as the exchange forgets
  // it. If the pointer has not really moved and no button is down, that move is not reported.
  const std::optional<QPointF> entrada = std::exchange(puntoEntrada_, std::nullopt);
  if (entrada && *entrada == e->position() && e->buttons() == Qt::NoButton) return;
  lastButton_ = BotonesVB(e->buttons());
  lastShift_ = EstadoShiftVB(e->modifiers());
  lastX_ = static_cast<float>(e->position().x());
  lastY_ = static_cast<float>(e->position().y());
  emit MouseMove(lastButton_, lastShift_, lastX_, lastY_);
}

void ControlVyr::mouseDoubleClickEvent(QMouseEvent* e) {
  if (DelInterior(e)) return;
  if (interior_) interior_->setFocus(Qt::MouseFocusReason);
  emit DblClick();
}

void ControlVyr::AlClic() {
  // Focus moves first, so the host's Click handler finds the inner widget already focused.
  if (interior_) interior_->setFocus(Qt::MouseFocusReason);
  emit Click();
}

bool ControlVyr::TeclaPropia() const {
  // Keys go to the focus widget and climb to its parents: one that climbs from another control
  // inside this one (an option in a frame) belongs to that control.
  const QWidget* foco = QApplication::focusWidget();
  // In a container every widget inside is placed there by the form, ours or a plain one (a grid).
  if (AlojaControles() && foco && foco != this && isAncestorOf(foco)) return false;
  bool deOtroControl = false;
  // Climbs from the focus widget to this control. Meeting another ControlVyr on the way means that
  // the key is that one's; plain inner widgets do not count. If the focus lies outside this
  // control the key is taken as its own.
  for (const QWidget* w = foco; w; w = w->parentWidget()) {
    if (w == this) return !deOtroControl;
    if (qobject_cast<const ControlVyr*>(w)) deOtroControl = true;
  }
  return true;
}

// Raises KeyDown and then KeyPress, and returns true when the host swallowed the key by setting
// the code or the character to 0. KeyPress is raised only for text whose first character is below
// 256.
bool ControlVyr::ElevarTeclas(QKeyEvent* e) {
  if (!TeclaPropia()) return false;
  int16_t codigo = CodigoTeclaVB(e->key());
  int16_t shift = EstadoShiftVB(e->modifiers());
  emit KeyDown(codigo, shift);
  // A key without a code starts at 0, so the code is worked out again to tell that from a handler
  // that cleared it.
  if (codigo == 0 && CodigoTeclaVB(e->key()) != 0) return true;
  const QString texto = e->text();
  if (!texto.isEmpty() && texto.at(0).unicode() < 256) {
    int16_t ascii = static_cast<int16_t>(texto.at(0).unicode());
    emit KeyPress(ascii);
    if (ascii == 0) return true;
  }
  return false;
}

void ControlVyr::keyPressEvent(QKeyEvent* e) {
  ElevarTeclas(e);
  // The form may preview the key too (the message box's Esc): pass it on.
  e->ignore();
}

void ControlVyr::ElevarTeclaSoltada(QKeyEvent* e) {
  if (!TeclaPropia()) return;
  int16_t codigo = CodigoTeclaVB(e->key());
  int16_t shift = EstadoShiftVB(e->modifiers());
  emit KeyUp(codigo, shift);
}

bool ControlVyr::DelInterior(const QMouseEvent* e) const {
  return interior_ && interior_->isVisible() && interior_->geometry().contains(e->position().toPoint());
}

// Sends the inner widget's mouse events through this control's event filter. `vista` is for
// widgets whose mouse events arrive at a separate viewport: a filter sees only the events of the
// object it is installed on, and tracking is also set widget by widget.
void ControlVyr::EscucharRatonInterior(QWidget* interior, QWidget* vista) {
  interior_ = interior;
  // Moves without a button reach the host too.
  interior->setMouseTracking(true);
  interior->installEventFilter(this);
  if (vista) {
    vista->setMouseTracking(true);
    vista->installEventFilter(this);
  }
}

// Raises the host's mouse events for the inner widget, with positions in that widget's own
// coordinates. Other event types are ignored. It keeps its own pressed flag, apart from the one
// for presses on the control itself.
void ControlVyr::ElevarRatonInterior(QWidget* interior, QObject* origen, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonRelease && tipo != QEvent::MouseMove &&
      tipo != QEvent::MouseButtonDblClick)
    return;
  auto* m = static_cast<QMouseEvent*>(evento);
  QPointF p = m->position();
  // A point in the viewport is shifted to the inner widget: with the viewport at (2, 2), the point
  // (5, 5) becomes (7, 7).
  if (auto* w = qobject_cast<QWidget*>(origen); w && w != interior) p = w->mapTo(interior, p);
  const float x = static_cast<float>(p.x()), y = static_cast<float>(p.y());
  const int16_t shift = EstadoShiftVB(m->modifiers());
  switch (tipo) {
    case QEvent::MouseButtonPress:
      if (m->button() == Qt::LeftButton) presionadoInterior_ = true;
      emit MouseDown(BotonesVB(m->button()), shift, x, y);
      break;
    case QEvent::MouseButtonRelease: {
      emit MouseUp(BotonesVB(m->button()), shift, x, y);
      // The release after a double click raises no Click: DblClick stood for it.
      const bool clic = m->button() == Qt::LeftButton && presionadoInterior_ && interior->rect().contains(p.toPoint());
      if (m->button() == Qt::LeftButton) presionadoInterior_ = false;
      if (clic) emit Click();
      break;
    }
    case QEvent::MouseButtonDblClick:
      // The second press came just before: its release belongs to the double click.
      if (m->button() == Qt::LeftButton) {
        presionadoInterior_ = false;
        emit DblClick();
      }
      break;
    default:
      emit MouseMove(BotonesVB(m->buttons()), shift, x, y);
      break;
  }
}

void ControlVyr::FijarAnimacionImagen(AnimacionCuadros& animacion, bool valor, bool hayImagen) {
  // The setting is stored and notified even without a picture, but the timer then stays as it is.
  // Switching on with a picture starts again from frame 0, also when the animation was already
  // running.
  FijarSinPintar(QStringLiteral("PictureAnimEnabled"), valor);
  if (!valor) {
    animacion.Detener();
    return;
  }
  if (!hayImagen) return;
  DrawControl(true);
  animacion.Iniciar(ValorEntero(QStringLiteral("PictureAnimDelay")), ValorEntero(QStringLiteral("PictureFrames")));
}

void ControlVyr::keyReleaseEvent(QKeyEvent* e) {
  ElevarTeclaSoltada(e);
  e->ignore();
}

void ControlVyr::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  CambioFoco(true);
}

void ControlVyr::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  CambioFoco(false);
}

void ControlVyr::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) {
    // Keeps the table in step when setEnabled is called directly. The control's own attribute is
    // stored, so a disabled parent does not turn the saved Enabled to False.
    if (Entrada* en = Buscar(QStringLiteral("Enabled"))) en->valor = !testAttribute(Qt::WA_ForceDisabled);
    // Disabling ends the hover look without raising MouseExit, and the later leaveEvent finds
    // nothing left to do.
    if (!isEnabled() && mouseInside_) {
      mouseInside_ = false;
      CambioHover(false);
    }
    if (RepintaAlHabilitarOCambiarFuente()) DrawControl(true);
  } else if (e->type() == QEvent::FontChange) {
    // Stores the font the widget really has now, including one inherited from its parent.
    if (Entrada* en = Buscar(QStringLiteral("Font"))) en->valor = font();
    if (RepintaAlHabilitarOCambiarFuente()) DrawControl(true);
  }
}

}  // namespace cimbra
