#pragma once
// The window of the message box. MostrarMensaje builds a fresh one per call; the
// controls carry the object names of the window's layout (Panel1, Label1, Picture1,
// Text1, Button1, Button2, Button3) so that tests can find them.
#include <QDialog>
#include <cstdint>

class QLabel;
class QScrollArea;

namespace cimbra {

class VyrButton;
class VyrPanel;

class frmMsgBox : public QDialog {
  Q_OBJECT

 public:
  explicit frmMsgBox(QWidget* padre = nullptr);

  // The window's heights in its layout are outer heights; the client area we size leaves out the
  // title bar (31 px) and the two borders (4 px each) of a fixed single-border window, in twips.
  static constexpr int MarcoTwips = 585;
  // Its widths are outer widths too: the client area leaves out the two side borders.
  static constexpr int BordesTwips = 120;

  VyrPanel* Panel1 = nullptr;
  VyrPanel* Label1 = nullptr;
  QLabel* Picture1 = nullptr;
  QScrollArea* AreaTexto = nullptr;  // holds Text1; scrolls only beyond the layout limit
  VyrPanel* Text1 = nullptr;
  VyrButton* Button1 = nullptr;
  VyrButton* Button2 = nullptr;
  VyrButton* Button3 = nullptr;

  int16_t RespuestaMensaje = 0;
  // Close box and Alt+F4 taken away (the "Sí"/"No" sets).
  bool CierreQuitado = false;
  // Which button takes the focus at the first activation: 0 Button1, 1 Button2, 2 Button3.
  uint8_t BotonInicial = 0;
  // Button set of the last layout; Esc reads it.
  uint8_t TipoBotones = 0;

  void QuitarBotonCerrar();
  // Draws the button that takes the focus (BotonInicial) as the default one, the others plain.
  void MarcarPredeterminado();
  void Responder(int16_t respuesta);

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Activar();
  bool activado_ = false;
  bool respondiendo_ = false;
};

}  // namespace cimbra
