#pragma once
// The report viewer: the pages of a report under the viewer's own bar of page commands and zoom,
// printed through Qt's print dialog; a "Reportes" frame floating over the viewer holds print,
// folder and return.
#include <QDialog>
#include <QFrame>

#include "reports/engine/PaginasReporte.h"

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace cimbra {

class VyrPanel;
class VyrToolTip;

// Paints the pages of the printer's range (all when none) at the printer's resolution.
bool ImprimirDocumento(const DocumentoPaginado& documento, QPrinter& impresora);

// A frame the user drags by its caption.
class MarcoMovil : public QFrame {
 public:
  MarcoMovil(const QString& titulo, QWidget* padre);
  QWidget* Cuerpo() const { return cuerpo_; }

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  QWidget* cuerpo_;
  QPoint agarre_;
  bool arrastrando_ = false;
};

class VerReportes : public QDialog {
 public:
  VerReportes(DocumentoPaginado documento, QWidget* padre = nullptr);

  int PaginaActual() const { return pagina_; }
  int Paginas() const { return int(documento_.paginas.size()); }
  const DocumentoPaginado& Documento() const { return documento_; }
  void IrPagina(int pagina);   // 0-based, clamped to the pages
  void FijarZoom(int porcentaje);
  int Zoom() const { return zoom_; }
  void Imprimir();             // "Imprimir": the print dialog, then the printer

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Mostrar();
  void Colocar();

  DocumentoPaginado documento_;
  int pagina_ = 0;
  int zoom_ = 100;
  bool cargando_ = true;
  QWidget* visor_;  // CRViewer1: its bar, then the pages
  QWidget* barra_;
  QScrollArea* paginas_;
  QLabel* hoja_;
  VyrPanel* panel_;  // QzPanel1, over the right end of the viewer's bar
  QPushButton* primera_;
  QPushButton* anterior_;
  QPushButton* siguiente_;
  QPushButton* ultima_;
  QLabel* etiquetaPagina_;
  QComboBox* zoomLista_;
  MarcoMovil* marco_;  // Frame3
  VyrToolTip* tip_;
};

}  // namespace cimbra
