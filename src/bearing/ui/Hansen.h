#pragma once
// The Hansen calculator: its data dialog and its results window.
#include <QHash>

#include "bearing/engine/GeneralAdmisible.h"
#include "bearing/ui/ComunAdmisible.h"

namespace cimbra {

class VyrCheck;
class VyrOption;
class VyrPanel;

class DatosHansen : public VentanaAdmisible {
  Q_OBJECT

 public:
  explicit DatosHansen(QWidget* padre = nullptr);

  // "Calcular": the zero checks (B, L, FS), the record, the results window.
  void Calcular();

  VyrDouble* Double[13] = {};  // 1..12
  VyrOption* QzOption1 = nullptr;
  VyrOption* QzOption2 = nullptr;
  VyrCheck* Check1 = nullptr;
  QLabel* EtiquetaZ = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrButton* QzButton2 = nullptr;
};

class RHansen : public VentanaAdmisible {
  Q_OBJECT

 public:
  explicit RHansen(QWidget* padre = nullptr);

  void ColoquePantalla();
  // "Reportes": the report table, then the report dialog (index 19).
  void Reportes();
  const ResultadoHansen& Calculado() const { return r_; }

  // Result labels by name: "Phi", "Nc", "Nq", "Ng", "Sc", "Sq", "Sg", "Dc", "Dq", "Dg", "Ic", "Iq",
  // "Ig", "Gc", "Gq", "Gg", "Bc", "Bq", "Bg", "Kw", "Esfuerzo", "Cohesion", "Qult", "Qult10",
  // "Qadm", "Qadm10".
  QHash<QString, QLabel*> Valor;
  QHash<QString, QLabel*> Etiqueta;  // captions that change: "Nc", "Nq", "Ng", "Cohesion"
  QLabel* NotaLocal = nullptr;
  QLabel* LineaFS = nullptr;
  QLabel* Mensaje = nullptr;
  VyrPanel* PanelGeneral = nullptr;
  VyrPanel* PanelNoDrenado = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrButton* QzButton2 = nullptr;

 private:
  ResultadoHansen r_;
};

}  // namespace cimbra
