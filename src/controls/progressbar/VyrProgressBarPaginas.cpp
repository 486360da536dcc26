/*
 * Describes as data the property pages on which a progress bar is edited, and opens a dialog on
 * them for one bar. The definition function builds a fresh list of six pages at each call; a field
 * pairs a property name with the kind of editor it needs, such as a tick box, a real number or a
 * list of choices. The second function hands that list and the bar to a new dialog, so nothing
 * here reads or writes the bar's values. Property names are plain strings: a misspelt one still
 * compiles.
 */
#include "controls/progressbar/VyrProgressBarPaginas.h"

#include "controls/progressbar/VyrProgressBar.h"

namespace cimbra {

namespace {
using KP = CampoPagina;
// Labels are read as Latin-1, one character per byte, so they must stay within that set: an
// accented letter saved as UTF-8 would show as two characters. The order given is kept.
QStringList Items(std::initializer_list<const char*> textos) {
  QStringList l;
  for (const char* t : textos) l << QString::fromLatin1(t);
  return l;
}
}  // namespace

// Fields in the pages' write order: Min goes before Max, so a new range above the old one takes
// two applies (Min 200 is refused while Max is still 100).
std::vector<DefinicionPagina> DefinicionPaginasProgressBar() {
  // A range below the old one needs a single apply: with 0 to 100 in force, Min -50 passes because
  // it is under 100, then Max -10 passes because it is over -50. Choice lists that have an enum in
  // VyrProgressBar follow its numeric order, as Olive, third, is OliveTheme = 2.
  return {
      {QStringLiteral("ProgressGeneral"),
       {KP::Casilla("DirectionInverse", "Direction Inverse"), KP::NumeroReal("Min", "Min:"), KP::NumeroReal("Max", "Max:"),
        KP::Casilla("Enabled", "Enabled"),
        KP::De("Appearance", "Appearance:", Items({"0 - Windows", "1 - Custom", "2 - Gradient", "3 - Custom Picture"})),
        KP::De("Orientation", "Orientation:", Items({"0 - Horizontal", "1 - Vertical"}))}},
      {QStringLiteral("Windows"),
       {KP::Casilla("WinCustomShowPorcent", "Custom Porcent"), KP::Casilla("WinCustomSegment", "Custom Segment"),
        KP::De("WinGetTheme", "Get Theme:", Items({"0 - Automatic", "1 - Manual XP"})),
        KP::De("XPTheme", "Theme:", Items({"0 - Blue", "1 - Silver", "2 - Olive"}))}},
      {QStringLiteral("Gradient"),
       {KP::Casilla("GradientBackEffect", "Gradient Back Efect"), KP::Casilla("GradientShowPorcent", "Gradient ShowPorcent"),
        KP::De("GradientBorderStyle", "Gradient Border Style:", Items({"0 - None", "1 - Flat", "2 - Inset"})),
        KP::De("GradientDirection", "Gradient Direction:",
               Items({"0 - Top to Buttom", "0 - Buttom to Top", "0 - Left to Right", "0 - Right to Left", "0 - Vertical Center",
                      "0 - Horizontal Center"}))}},
      {QStringLiteral("Custom"),
       {KP::Casilla("CustomPictureStretch", "Custom Picture Stretch"), KP::Casilla("CustomShowPorcent", "Custom Show Porcent"),
        KP::Casilla("CustomPictureUseMask", "CustomPictureUseMask"),
        KP::De("CustomBorderStyle", "Custom Border Style:", Items({"0 - None", "0 - Flat", "0 - Inset"})),
        KP::De("CustomDisplacement", "Custom Displacement:", Items({"0 - Normal", "0 - Displacement"}))}},
      {QStringLiteral("Colores"),
       {KP::ColorOle("WinCustomColor"), KP::ColorOle("WinCustomFontColor"), KP::ColorOle("GradientStartColor"),
        KP::ColorOle("GradientEndsColor"), KP::ColorOle("GradientBackColor"), KP::ColorOle("GradientBorderColor"),
        KP::ColorOle("GradientFontColor"), KP::ColorOle("CustomBackColor"), KP::ColorOle("CustomBorderColor"),
        KP::ColorOle("CustomFontColor"), KP::ColorOle("CustomPictureMask")}},
      {QStringLiteral("Image"), {KP::Picture("CustomPicture"), KP::Picture("MouseIcon")}},
  };
}

DialogoPropiedades* PaginasVyrProgressBar(VyrProgressBar* barra, QWidget* padre) {
  return new DialogoPropiedades(barra, DefinicionPaginasProgressBar(), padre);
}

}  // namespace cimbra
