/*
 * Describes the property pages of VyrText and VyrMText as data and opens a dialog on them. Each
 * function fills a local list of two pages and passes it with the box to a new dialog, which does
 * the loading and applying. A page gives its fields as they appear on screen, then a second list
 * of property names for the write order. The choice lists are shared by both functions, so a
 * changed entry shows in both dialogs.
 */
#include "controls/textbox/PaginasTexto.h"

#include "controls/base/PaginaPropiedades.h"
#include "controls/textbox/VyrMText.h"
#include "controls/textbox/VyrText.h"

namespace cimbra {

namespace {

using KT = CampoPagina;

const QStringList kAparienciaTexto{QStringLiteral("0 - Windows"), QStringLiteral("1 - Custom"), QStringLiteral("2 - Flat")};
// The positions are the numbers ConvertirCaso switches on: 1 upper, 2 lower, 3 proper.
const QStringList kCasoTexto{QStringLiteral("0 - None"), QStringLiteral("1 - Upper"), QStringLiteral("2 - Lower"),
                             QStringLiteral("3 - Proper")};
// VyrMText reads 1 as right and 2 as centre, so the entries can't be put in the more usual left,
// centre, right order.
const QStringList kAlineacionTexto{QStringLiteral("0 - Left Justify"), QStringLiteral("1 - Right Justify"),
                                   QStringLiteral("2 - Center")};
// In VyrMText 0 takes the frame colour from XPTheme, and another value takes WinBorderColor.
const QStringList kOpcionBorde{QStringLiteral("0 - Use Colors"), QStringLiteral("1 - Use BorderColor")};
// VyrMText replaces a stored 0 with 1 when it applies its look, so Automatic reads back there as
// Manual.
const QStringList kObtenerTema{QStringLiteral("0 - Automatic"), QStringLiteral("1 - Manual")};
const QStringList kTemas{QStringLiteral("0 - Blue"), QStringLiteral("1 - Silver"), QStringLiteral("2 - Olive")};

}  // namespace

// Fields in each page's order on screen; the write order where it differs.
DialogoPropiedades* PaginasVyrText(VyrText* caja, QWidget* padre) {
  // MaxLength runs from 0, which means no limit, to the largest signed 32-bit number.
  const std::vector<DefinicionPagina> paginas{
      {QStringLiteral("General"),
       {KT::TextoLibre("Text", "Text:"), KT::De("Appearance", "Appearance:", kAparienciaTexto),
        KT::De("Alignment", "Alignment:", kAlineacionTexto), KT::De("AutoCase", "Auto Case:", kCasoTexto),
        KT::Casilla("FontOverEffect", "Font Over Efect"), KT::Casilla("Locked", "Locked"),
        KT::Casilla("Enabled", "Enabled"), KT::Numero("MaxLength", "MaxLength:", 0, 2147483647),
        KT::TextoLibre("PasswordChar", "Password Char:")},
       {QStringLiteral("MaxLength"), QStringLiteral("FontOverEffect"), QStringLiteral("Text"), QStringLiteral("PasswordChar"),
        QStringLiteral("Locked"), QStringLiteral("Enabled"), QStringLiteral("Appearance"), QStringLiteral("AutoCase"),
        QStringLiteral("Alignment")}},
      {QStringLiteral("Windows"),
       {KT::De("WinBorderColorOption", "Border Color Option:", kOpcionBorde),
        KT::De("WinGetTheme", "Get Theme:", kObtenerTema), KT::De("XPTheme", "Theme:", kTemas),
        KT::Numero("WinBorderWidth", "Border Width:")},
       {QStringLiteral("WinBorderWidth")}},
  };
  // The page list ends with this call while the dialog lives on, so the dialog has to work from
  // its own copy.
  return new DialogoPropiedades(caja, paginas, padre);
}

DialogoPropiedades* PaginasVyrMText(VyrMText* caja, QWidget* padre) {
  // With AutoCase going from Upper to None, a typed "Ab" is first stored as "AB" under the old
  // case and then stays "AB", because None converts nothing.
  const std::vector<DefinicionPagina> paginas{
      {QStringLiteral("General"),
       {KT::De("Appearance", "Appearance:", kAparienciaTexto), KT::De("AutoCase", "Auto Case:", kCasoTexto),
        KT::TextoLibre("Text", "Text:"), KT::De("Alignment", "Alignment:", kAlineacionTexto),
        KT::Casilla("ScrollBar", "ScrollBar"), KT::Casilla("Locked", "Locked"),
        KT::Casilla("Enabled", "Enabled")},
       // The text before its case: a new case converts the applied text, after the old case did.
       {QStringLiteral("ScrollBar"), QStringLiteral("Text"), QStringLiteral("Locked"), QStringLiteral("Enabled"),
        QStringLiteral("Appearance"), QStringLiteral("AutoCase"), QStringLiteral("Alignment")}},
      {QStringLiteral(" Windows"),
       {KT::De("WinBorderColorOption", "Border Color Option:", kOpcionBorde),
        KT::Casilla("WinBorderEffect", "Border Efect"), KT::De("WinGetTheme", "Get Theme:", kObtenerTema),
        KT::De("XPTheme", "Theme:", kTemas)},
       {QStringLiteral("WinBorderEffect")}},
  };
  return new DialogoPropiedades(caja, paginas, padre);
}

}  // namespace cimbra
