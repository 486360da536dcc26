#pragma once
// The vertical scroll bar: the scroll-bar engine laid out top to bottom. An assignment outside
// Min..Max is refused with error 10015 and changes nothing.
#include "controls/base/AcercaVyr.h"
#include "controls/hscroll/BarraDesplazamiento.h"

namespace cimbra {

// An automation error of a control: its number, source and description (number 0: none).
struct ErrorControlVyr {
  int numero = 0;
  QString origen, descripcion;
};

class VyrVScroll : public BarraDesplazamientoVyr {
  Q_OBJECT

 public:
  enum TypeBarHeight { Variable = 0, Fixed = 1 };
  enum TypeWidthOption { WidthVariable = 0, WidthSystem = 1 };
  static constexpr int kErrorFueraDeRango = 10015;

  explicit VyrVScroll(QWidget* padre = nullptr);

  // 0 when applied (or nothing to do); kErrorFueraDeRango, with nothing changed, for a value
  // outside Min..Max (UltimoError then says so).
  int SetValue(int NewValue);
  const ErrorControlVyr& UltimoError() const { return error_; }
  void Acerca() { MostrarAcerca(QStringLiteral("About VyrVSCroll")); }
  // Lays the bar out and paints it whole, as a resize does; open to hosts.
  void DrawImageControl() { Redisponer(); }

 protected:
  bool Admitir(int& v) override;
  QString MotivoRechazo(const QString& nombre, const QVariant& valor) const override;
  bool RechazoDetiene(const QString& nombre) const override;

 private:
  ErrorControlVyr error_;
};

}  // namespace cimbra
