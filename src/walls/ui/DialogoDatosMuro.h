#pragma once
// What the cantilever and gravity wall data dialogs share: four pages stepped with "Anterior" and
// "Siguiente", "Salvar" and "Retorno" under them, the save question when the dialog closes with
// edits not saved, the seismic-zone table of the last page, and the builders of their boxes.
#include "diseno/ui/DialogoDatosElemento.h"

class QGridLayout;
class QStackedWidget;

namespace cimbra {

class VyrFrame;

class BocetoMuro;
class Grid;
class VyrButton;
class VyrCheck;
class VyrDouble;
class VyrText;
class VyrToolTip;

// The controls of the seismic page.
struct PaginaSismoMuro {
  VyrCheck* verificar = nullptr;  // "Aplica la Verificación Sísmica del Muro"
  BocetoMuro* dibujo = nullptr;
  Grid* zonas = nullptr;          // the seismic zones with their hazard and Ao, read only
};

class DialogoDatosMuro : public DialogoDatosElemento {
  Q_OBJECT

 public:
  virtual void ColoquePantalla() = 0;  // the record into the controls
  bool Salvar() override = 0;          // QzButton2: false when a value was refused or not written
  void Pagina(int indice);             // 0 to 3, with "Anterior" and "Siguiente" set for it
  int PaginaActual() const;
  bool Modificado() const { return modificado_; }

  VyrButton* QzButton2 = nullptr;   // Salvar
  VyrButton* VyrButton1 = nullptr;  // Retorno
  VyrButton* Button1 = nullptr;     // Anterior
  VyrButton* Button2 = nullptr;     // Siguiente
  QStackedWidget* Tab1 = nullptr;
  VyrToolTip* Tip1 = nullptr;

 protected:
  // `tituloPregunta` heads the save question, `tituloRechazo` the refusals of Negar.
  DialogoDatosMuro(const QString& nombre, const QString& titulo, const QString& tituloPregunta,
                   const QString& tituloRechazo, QWidget* padre);

  // After the four pages: the button row under them, wired.
  void AgregarBotones();
  // Once the dialog wired its own controls: its fixed size, the tips, the record shown on the
  // first page and no edits yet.
  void Terminar(int altoTwips);

  // The "Título:" box (Text2, capitals, 70 characters) whose edits mark the dialog modified.
  VyrText* CajaTitulo(QWidget* dentro);
  // A box named Double<i> from 0 (to `maximo` when above 0) whose edits mark the dialog modified.
  VyrDouble* Caja(QWidget* dentro, int i, int decimales, double maximo = -1);
  static VyrFrame* Marco(QWidget* dentro, const char* nombre, const QString& titulo);
  static VyrCheck* Cuadro(QWidget* dentro, const char* nombre, const QString& texto);
  // The label `texto` and the box `w` on row `r` of `g`.
  static void Fila(QGridLayout* g, int r, const QString& texto, QWidget* w);
  // The last page: the seismic check, the boxes Ao (cajas[ao]) and FD (cajas[fd]) under their
  // labels, the sketch `nombreDibujo` and the table of the seismic zones.
  PaginaSismoMuro AgregarPaginaSismo(const QString& titulo, const char* nombreCheck, const QString& etiquetaAo,
                                     const QString& tituloFD, const char* nombreDibujo, VyrDouble** cajas, int ao,
                                     int fd);
  // A refused save: page `pagina` shown, the message, the focus on `foco`; false.
  bool Negar(int pagina, QWidget* foco, const QString& texto);

  bool modificado_ = false;
  bool colocando_ = false;

 private:
  bool Preguntar() override;

  QString tituloPregunta_, tituloRechazo_;
};

}  // namespace cimbra
