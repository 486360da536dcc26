/*
 * Builds the property dialog of a numeric box from two tables of pages, one for the real box and
 * one for the integer box. A page is a title with its fields, and a field ties a property name to
 * a caption and a kind of editor. The option lists and the Windows-3D page come from helpers that
 * both tables call, so a change there reaches both boxes. Which table the dialog gets is decided
 * at the end by asking the box itself.
 */
#include "controls/double/PaginasNumericas.h"

#include "controls/base/PaginaPropiedades.h"
#include "controls/double/ControlNumerico.h"

#include <cstdint>

namespace cimbra {

namespace {

using KN = CampoPagina;

// The list is built on the first call and then shared, so the returned reference stays good for
// later calls. The number in front of each entry equals its position, 0 to 6; an entry added or
// moved must keep the two in step.
const QStringList& OpcionesBorde3D() {
  static const QStringList o{QStringLiteral("0 - None"),          QStringLiteral("1 - Lowered"),
                             QStringLiteral("2 - Raised"),        QStringLiteral("3 - Flat Standard"),
                             QStringLiteral("4 - Flat Light"),    QStringLiteral("5 - Flat Shadow"),
                             QStringLiteral("6 - GB Raised")};
  return o;
}

// The look page of both boxes; the integer box names its theme properties the other way round
// and words three captions differently.
DefinicionPagina PaginaWindows3D(bool entero) {
  // Property names are plain strings, so a name meant for the other box still compiles. The
  // integer box has WinGetTheme and XPTheme where the real box has XPGetTheme and WinTheme.
  return {QStringLiteral("Windows-3D"),
          {KN::Casilla("WinBorderEffect", entero ? "BorderEfect" : "XP Borde Efect"),
           KN::Numero("WinBorderWidth", entero ? "BorderWidth:" : "Border Width:"),
           KN::De("WinBorderColorOption", "Border Color Option:",
                  entero ? QStringList{QStringLiteral("0 - Use Colors"), QStringLiteral("1 - Use BorderColor")}
                         : QStringList{QStringLiteral("0 - Use XP Colors"), QStringLiteral("1 - Use WinBorderColor")}),
           KN::De(entero ? "WinGetTheme" : "XPGetTheme", "Get Theme:",
                  {QStringLiteral("0 - Automatic"), QStringLiteral("1 - Manual")}),
           KN::De(entero ? "XPTheme" : "WinTheme", entero ? "Theme:" : "XP Theme:",
                  {QStringLiteral("0 - Blue"), QStringLiteral("1 - Silver"), QStringLiteral("2 - Olive")}),
           KN::De("Border3DStyle", "Border 3D Style:", OpcionesBorde3D()),
           KN::De("Edit3DOption", "Edit 3D Option:",
                  {QStringLiteral("0 - Use SystemColor"), QStringLiteral("1 - Use Edit3DColor")})}};
}

const QStringList& OpcionesAlineacion() {
  static const QStringList o{QStringLiteral("0 - Left Justify"), QStringLiteral("1 - Right Justify"),
                             QStringLiteral("2 - Center")};
  return o;
}

const QStringList& OpcionesAparienciaNumerica() {
  static const QStringList o{QStringLiteral("0 - Windows"), QStringLiteral("1 - 3D Standard")};
  return o;
}

}  // namespace

// Fields in each page's order of loading and applying.
DialogoPropiedades* PaginasCajaNumerica(ControlNumerico* caja, QWidget* padre) {
  // Value stands last in Format, after the decimals and both limits, so a number entered together
  // with new limits is applied once those are in place.
  const std::vector<DefinicionPagina> real{
      {QStringLiteral("General"),
       {KN::Casilla("FontOverEffect", "Font Over Efect"), KN::Casilla("Locked", "Locked"),
        KN::NumeroReal("ButtonSpinMin", "ButtonSpinMin:"), KN::NumeroReal("ButtonSpinMax", "ButtonSpinMax:"),
        KN::NumeroReal("ButtonSpinIncrement", "ButtonSpinIncrement:"), KN::Casilla("ButtonSpin", "ButtonSpin"),
        KN::Casilla("Enabled", "Enabled"), KN::De("Appearance", "Appearance:", OpcionesAparienciaNumerica()),
        KN::De("Alignment", "Alignment:", OpcionesAlineacion())}},
      PaginaWindows3D(false),
      {QStringLiteral("Format"),
       {KN::Casilla("UseSeparator", "Use Separator"), KN::Numero("DecimalPlaces", "Decimal Places:"),
        KN::NumeroReal("MinValue", "Min Value:"), KN::NumeroReal("MaxValue", "Max Value:"),
        KN::TextoLibre("Value", "Value:")}},
  };
  // The spin fields are whole numbers here and take the full 32-bit range. MinValue and MaxValue
  // stay real-number fields even for this box: the engine's default maximum of 900000000000 would
  // not fit in 32 bits.
  const std::vector<DefinicionPagina> entero{
      {QStringLiteral("General"),
       {KN::Numero("ButtonSpinMin", "Button Spin Min:", INT32_MIN, INT32_MAX),
        KN::Numero("ButtonSpinMax", "Button Spin Max:", INT32_MIN, INT32_MAX),
        KN::Numero("ButtonSpinIncrement", "Button Spin Increment:", INT32_MIN, INT32_MAX),
        KN::Casilla("Locked", "Locked"), KN::Casilla("ButtonSpin", "ButtonSpin"),
        KN::Casilla("FontOverEffect", "Font Over Efect"), KN::Casilla("Enabled", "Enabled"),
        KN::De("Appearance", "Appearance:", OpcionesAparienciaNumerica()),
        KN::De("Alignment", "Alignment:", OpcionesAlineacion())}},
      PaginaWindows3D(true),
      {QStringLiteral("Format"),
       {KN::Casilla("UseSeparator", "Use Separator"), KN::NumeroReal("MinValue", "Min Value:"),
        KN::NumeroReal("MaxValue", "Max Value:"), KN::TextoLibre("Value", "Value:")}},
  };
  // The box is asked for its kind here, so caja must not be null; padre may be left out.
  return new DialogoPropiedades(caja, caja->EsEntero() ? entero : real, padre);
}

}  // namespace cimbra
