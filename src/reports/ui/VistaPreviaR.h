#pragma once
// The grid print preview ("Vista Previa"), its print dialog (ImpreVistaPrevia) and its export
// format dialog (OpcionExportar2). The preview works on a copy of the grid's contents; what it
// writes are the grid's print settings, kept per grid (PreferenciasImpresion) as the original
// kept them on the grid control, so a grid last shown "Ajustar" opens fitted again.
//
// Opening (a window's grid-preview button): when the grid has rows, SpreadVistaPrevia = the
// grid, CentrarVistaPrevia, TituloVistaPrevia (in capitals), SubtituloVistaPrevia where the window
// gives a second title line, and HorizontalVistaPrevia set, then VistaPreviaR(...).exec(); closing
// clears the grid and the second line.
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "reports/engine/ImpresionGrid.h"

class QLabel;
class QScrollArea;

namespace cimbra {

class Grid;
class VyrButton;
class VyrCheck;
class VyrCombo;
class VyrFrame;
class VyrLabel;
class VyrLong;
class VyrOption;
class VyrPanel;
class VyrText;
class VyrToolTip;

inline QPointer<Grid> SpreadVistaPrevia;

// The print settings of a grid, created with the defaults on first use.
ConfiguracionImpresionGrid& PreferenciasImpresion(const Grid* grid);

// The page view of the preview (the original's preview control).
class VistaPaginasGrid : public QWidget {
 public:
  explicit VistaPaginasGrid(QWidget* padre = nullptr);
  void Fijar(const ImpresionGrid* impresion);  // rebuilds the pages
  int tipoVista = 1;       // 0 whole page, 1 normal size, 2 percentage, 3 page width, 4 page height, 5 several
  int porcentaje = 100;
  int paginasAncho = 2, paginasAlto = 2;
  bool zoomUsuario = true;  // a click on the page magnifies it, a second click puts it back
  int paginaActual = 1;
  int PaginasVisibles() const { return tipoVista == 5 ? paginasAncho * paginasAlto : 1; }
  void Mostrar();  // redisplays the current page
  void FijarVista(int tipo);  // a new view type shows its pages unmagnified
  bool Ampliada() const { return ampliada_; }
  double PuntosPorPulgada() const { return dpi_; }  // the scale the pages were last drawn at
  QLabel* Hoja() const { return hoja_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  const ImpresionGrid* impresion_ = nullptr;
  bool ampliada_ = false;
  double dpi_ = 96;
  QScrollArea* area_;
  QLabel* hoja_;
};

class VistaPreviaR : public QDialog {
 public:
  explicit VistaPreviaR(QWidget* padre = nullptr);
  ~VistaPreviaR() override;

  // The procedures of the window.
  void ColoquePreview();
  void ExportarReporte();
  void Primera();
  void Anterior();
  void Siguiente();
  void Ultima();
  void Imprimir();
  void Normal();
  void Ajustar();
  void Orientacion(int orientacion);  // 1 portrait, 2 landscape
  // A press and release of a move (1 left - 100, 2 left + 100, 3 top + 100, 4 top - 100) or
  // zoom button (ampliar): one step, then the release's re-apply.
  void Mover(int codigo);
  void Zoom(bool ampliar);
  void PresionarZoom(bool ampliar);  // press: one step, repeats every 1 ms after 500 ms
  void SoltarZoom();
  void PresionarMover(int codigo);
  void SoltarMover();

  int PaginasTotales() const { return paginas_; }
  const ConfiguracionImpresionGrid& Configuracion() const { return *c_; }
  QString TextoPagina() const;

  VyrCheck* Check1;
  VyrCheck* Check3;
  VyrCheck* Check4;
  VyrButton* Command3;
  VyrButton* Command5;
  VyrButton* Command6;
  VyrButton* Command7;
  VyrLabel* Label1;
  VyrText* Text1;
  VyrCombo* Combo1;
  VyrCombo* Combo2;
  VyrCombo* Combo3;
  VyrCombo* Combo4;
  VistaPaginasGrid* Preview1;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Reconstruir();    // page count and pages from the settings (binding the preview)
  void Reaplicar();      // the stored margins back, page count, label, page commands
  void Etiqueta();
  void Alinear(int indice);
  // A move or zoom button: the left button's press steps and starts the repeat, its release
  // stops it; Space (a click without the mouse) makes one step.
  void Repetidor(VyrButton* boton, const std::function<void()>& presionar, const std::function<void()>& soltar);

  std::unique_ptr<InstantaneaGrid> copia_;
  std::unique_ptr<ImpresionGrid> impresion_;
  ConfiguracionImpresionGrid* c_ = nullptr;
  ConfiguracionImpresionGrid propia_;  // when no grid is set
  int paginas_ = 1;
  QString alineacion_ = QStringLiteral("/l");
  QString subtitulo_;  // SubtituloVistaPrevia as the preview opened
  QString tituloEditado_;
  int margenes_[4] = {800, 800, 1000, 1500};  // top, left, right, bottom
  bool primeraVez_ = true;
  bool guardaTitulo_ = true;
  bool centrada_ = false;  // the first size change in the normal state centres the window
  int codigoRepeticion_ = 0;
  QTimer timer1_, timer2_;
  VyrToolTip* tip_;
};

// The print dialog of the preview.
class ImpreVistaPrevia : public QDialog {
 public:
  ImpreVistaPrevia(const InstantaneaGrid& copia, ConfiguracionImpresionGrid& configuracion, QWidget* padre = nullptr);
  // "Aceptar": asks "¿Imprimir el Reporte?" and prints on "Sí"; true when printed.
  bool Aceptar();

  VyrCheck* Opciones[7];
  VyrOption* Todas;   // Option1(0)
  VyrOption* Rango;   // Option1(3)
  VyrLong* Desde;
  VyrLong* Hasta;
  VyrLabel* Impresora;  // LabelP1
  VyrPanel* QzPanel1;   // the picture in the range frame

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  InstantaneaGrid copia_;
  ConfiguracionImpresionGrid& c_;
  VyrToolTip* tip_;
};

// How the preview prints (replaceable so that tests print without a printer): the grid's
// pages of the configuration's range. True when printed.
using ImpresoraGrid = std::function<bool(const ImpresionGrid&, int desde, int hasta)>;
void FijarImpresoraGrid(ImpresoraGrid impresora);

class OpcionExportar2 : public QDialog {
 public:
  explicit OpcionExportar2(QWidget* padre = nullptr);
  void Aceptar();  // TipoSalidaReporte = 1..5, then accepted
  VyrOption* Opciones[5];
  VyrFrame* QzFrame1;  // its caption picture plays four frames, 400 ms each

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  VyrToolTip* tip_;
};

}  // namespace cimbra
