#pragma once
// "CABEZALES DE PILOTES ": the data of one pile cap (service loads, cap type, pile diameter and
// spacing, column, title) shown from DatosCabezal and saved into the row at RecordsetLista's
// position; it captures the loads of a building reaction file through the reactions list.
#include "diseno/ui/DialogoDatosElemento.h"
#include <cstdint>

#include "footings/ui/ReaccionesEdificio10.h"

class QLabel;

namespace cimbra {

class VyrButton;
class VyrCombo;
class VyrDouble;
class VyrOption;
class VyrPanel;
class VyrText;
class VyrToolTip;

class CabezalDatos : public DialogoDatosElemento {
  Q_OBJECT

 public:
  explicit CabezalDatos(QWidget* padre = nullptr);

  void LLeneCombo();
  void InicializarToolTips();
  bool Salvar() override;  // QzButton2: the checks, then SalvarZapata; false when a check refused
  void SalvarZapata();
  void CargasNorvel();    // QzButton3
  // A capture of a building reaction: |P|, MX and MY into the three load boxes, as typed values.
  bool EscribirCargas(double p, double mx, double my);
  // The reactions list as the cap's capture shows it: the caps' reading of the file, the capture
  // into this dialog's load boxes and the list's own captions and tips.
  CapturaReacciones CapturaCabezal();

  bool Modificado() const { return modificado_ != 0; }
  // The spacing as the panel shows it; empty while the panel is hidden (one pile).
  QString TextoSeparacion() const;

  QLabel* LabelNombre = nullptr;
  VyrDouble* Double1 = nullptr;  // P
  VyrDouble* Double2 = nullptr;  // MX
  VyrDouble* Double3 = nullptr;  // MY
  VyrCombo* Combo1 = nullptr;    // NP
  VyrDouble* Double4 = nullptr;  // Diam
  VyrOption* Option1 = nullptr;  // e = 2.5 D
  VyrOption* Option2 = nullptr;  // e = 3.0 D
  VyrPanel* QzPanel1 = nullptr;  // holds R1; hidden for one pile
  QLabel* R1 = nullptr;          // the spacing, shown only
  VyrDouble* Double5 = nullptr;  // AX
  VyrDouble* Double6 = nullptr;  // AY
  VyrText* Text1 = nullptr;      // title
  VyrButton* QzButton1 = nullptr;  // Retorno
  VyrButton* QzButton2 = nullptr;  // Salvar
  VyrButton* QzButton3 = nullptr;  // Cargas de Norvel
  VyrButton* QzButton4 = nullptr;  // "Casos de Carga": the load-case editor
  VyrToolTip* Tip1 = nullptr;

 private:
  // Sí or No only: the question never stops the closing.
  bool Preguntar() override;
  void MostrarSeparacion(double diametro, bool dosDecimales);
  void DiametroTerminado();

  int16_t modificado_ = 0;   // FlagModificado
  uint8_t listaTipos_ = 0;   // FlagListaTipos
  uint8_t diametro_ = 0;     // FlagDiametro
  bool colocando_ = false;   // the dialog itself fills its boxes
};

}  // namespace cimbra
