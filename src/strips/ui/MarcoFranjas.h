#pragma once
// What the strip windows add to the design-window frame: the strip of the list read into
// DatosFranja, designed by its kind (rigid strip of mode 0 or 1, strip on elastic soil), drawn
// only once designed, the new-element, data and general-data dialogs of its kind, and the child
// rows of a deleted strip removed with it. Rigid strips, mat strips and foundation beams build
// their windows on it.
#include <cstdint>

#include "diseno/ui/VentanaDiseno.h"
#include "strips/engine/DisenoFranja.h"

namespace cimbra {

class VyrButton;
class VyrDouble;
class VyrLong;
class VyrToolTip;

class MarcoFranjas : public VentanaDiseno {
  Q_OBJECT

 public:
  // 0 and 1 the rigid strip modes (ModoFranjaRigida), TipoFranjaElastica the strip on elastic soil.
  uint8_t Tipo() const { return tipo_; }
  const ResultadoDiseno& UltimoDiseno() const { return ultimo_; }

 protected:
  MarcoFranjas(ConfiguracionMarco configuracion, uint8_t tipo, QWidget* padre);

  bool LeerDatosGenerales() override;
  void LeaElemento() override;
  void InicializarElemento() override;
  ResultadoCalculo CalcularElemento() override;
  HojaResultados HojaRechazo() override;
  void DibujarVista(Superficie& superficie, int vista) override;
  bool MostrarNuevoElemento() override;
  bool MostrarDatosElemento() override;
  void MostrarDatosGenerales() override;
  QString DetalleEliminar() override;
  void EliminarDatosElemento(const QString& nombre) override;

  // The kind's views of the designed strip.
  virtual void DibujarVistaFranja(Superficie& superficie, int vista) = 0;
  // What the strip just read lacks for a design (spans; on elastic soil a soil modulus and a column
  // load); empty when it has all it needs.
  virtual QString FaltaParaDiseno() const;
  // The kind's design of the strip just read.
  virtual ResultadoDiseno DisenarFranja();

  // The kind's general-data dialog (modal); true when it stored new values.
  virtual bool DialogoGenerales();

  bool Disenada() const { return disenada_; }

 private:
  uint8_t tipo_;
  ResultadoDiseno ultimo_;
  bool disenada_ = false;
};

// "DATOS GENERALES": the general data shared by the foundation beams, f'c, fy and cover, written
// into the one row at which the opener's RecordsetGenerales stands and into DatosGeneralesDiseno.
// f'c or fy of 0 beeps and keeps the focus.
class FranjaVigaG : public QDialog {
  Q_OBJECT

 public:
  explicit FranjaVigaG(QWidget* padre = nullptr);

  void Aceptar();  // QzButton8

  VyrLong* Long1 = nullptr;      // f'c
  VyrLong* Long2 = nullptr;      // fy
  VyrDouble* Double1 = nullptr;  // cover
  VyrButton* QzButton8 = nullptr;
  VyrButton* QzButton6 = nullptr;
  VyrToolTip* Tip1 = nullptr;

 protected:
  FranjaVigaG(const QString& objeto, const QString& titulo, QSize twips, QWidget* padre);
};

// "FRANJA DE LOSA": the same dialog for the general data shared by the mat strips.
class FranjaLosaG : public FranjaVigaG {
  Q_OBJECT

 public:
  explicit FranjaLosaG(QWidget* padre = nullptr);
};

}  // namespace cimbra
