#pragma once
// What the cantilever and gravity wall windows share on the frame of every design window: the
// outcome of the wall's analysis (its message, and whether the wall has results to draw), the
// seismic view enabled and reported only for a wall with the seismic case, the reading warnings,
// the general-data command and the wall's title in the delete question.
#include "diseno/ui/VentanaDiseno.h"
#include "platform/db/BaseDatos.h"
#include "walls/engine/DatosMuros.h"

namespace cimbra {

// The frame's texts and settings both wall windows share.
ConfiguracionMarco ConfiguracionBaseMuros();

class MarcoMuros : public VentanaDiseno {
  Q_OBJECT

 public:
  // The message of the last analysis that did not finish (empty after a finished one).
  const QString& MensajeAnalisis() const { return mensaje_; }

 protected:
  using VentanaDiseno::VentanaDiseno;

  static constexpr int kVistaSismo = 2;

  // Whether the wall on screen carries the seismic case.
  virtual bool ConSismo() const = 0;

  // The project's general data and the walls' own (`leer`), its warning under `titulo`.
  bool LeerGeneralesMuros(QString (*leer)(Conexion&), const QString& titulo);
  // The frame's outcome of an analysis; its message is kept.
  ResultadoCalculo ResultadoAnalisis(const ResultadoCalculoMuro& r);
  // Whether the last analysis left results to draw.
  bool Analizado() const { return analizado_; }
  // The sheet of a wall without results: blank, with the grid on screen.
  static void DibujarSinResultados(Superficie& superficie);
  // The general-data dialog, then the wall on screen analysed again with its values.
  template <class Dialogo>
  void AbrirGeneralesMuros() {
    const bool aceptado = Dialogo(this).exec() == QDialog::Accepted;
    RedisenarTrasGenerales(aceptado);
  }

  // The result report's two tables of the walls' parts, emptied and opened on its connection,
  // and the walls' unit weight (`columnaPeso` of its Generales) set to `peso`.
  void PrepararPartesReporte(Conexion& conexion, const QString& columnaPeso, double peso, const QString& tabla1,
                             const QString& tabla2);
  Registros& ParteReporte(int i) { return partes_[i]; }
  // The results a report row carries: none for a wall the analysis refused, never another wall's.
  ResultadosMuroT ResultadosReporte() const { return analizado_ ? ResultadosMuro : ResultadosMuroT{}; }

  void ReglaOpciones() override;
  bool VistaEnReporte(int vista) const override;
  QString DetalleEliminar() override;
  void TerminarReporte() override;

 private:
  QString mensaje_;
  bool analizado_ = false;
  Registros partes_[2];  // while the report is filled
};

}  // namespace cimbra
