#pragma once
// The button row under the sheets of a results dialog: export to Excel, print the screen, export
// the reports, and return (closes the dialog).
#include <QFont>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QBoxLayout;
class QDialog;
class QWidget;
class VyrButton;

namespace cimbra {

struct BotonesResultados {
  VyrButton* Excel = nullptr;
  VyrButton* Pantalla = nullptr;
  VyrButton* Reportes = nullptr;
  VyrButton* Retorno = nullptr;
};

// The captions, tips and font that differ from one results dialog to another.
struct TextosBotonesResultados {
  QString tipExcel;
  QString captionPantalla;
  QString captionReportes;
  QString tipReportes;
  // The tooltips' title lines (the buttons' tags); an empty one leaves the tag unset.
  QString tagExcel, tagPantalla, tagReportes;
  // The four buttons' font where the dialog's form gives them one.
  std::optional<QFont> fuente = std::nullopt;
};

// The buttons' widths in twips (Excel, Pantalla, Reportes, Retorno); all 0: each its own width.
using AnchosBotonesResultados = std::array<double, 4>;

// Adds the row to raiz (at its right, or centred) and connects each button to its action. Given
// widths, the row is the panel `Panel1` centred under the sheets, each button at its width.
BotonesResultados FilaBotonesResultados(QDialog* dialogo, QBoxLayout* raiz, const TextosBotonesResultados& textos,
                                        const std::function<void()>& excel, const std::function<void()>& pantalla,
                                        const std::function<void()>& reportes, bool centrada = false,
                                        const AnchosBotonesResultados& anchos = {});

// A button of a results dialog's bottom panel at its left and width in twips: 120 twips below the
// panel's top, the panel's 675 twips high. The panel is 915 twips high, 100 above the dialog's foot.
void ColocarBotonPanel(VyrButton* boton, double izquierda, double ancho);
inline constexpr double kAltoPanelBotones = 915;
inline constexpr double kMargenBajoPanelBotones = 100;

// Why the element of the design window `ventana` that opens a results dialog has no results (its
// refusal, else why it had nothing to design, which sets `sinDiseno`); empty when it was designed
// or `ventana` is no design window. Such a dialog shows no rows and its report gives the reason.
QString MotivoSinResultados(const QWidget* ventana, bool& sinDiseno);

}  // namespace cimbra
