#pragma once
// "REACCIONES SOBRE VUZODUZURER": the service reactions of every support and load case of a
// building reaction file, with the square footing that would carry each and the most
// unfavourable case of each support marked; it filters the marked cases, previews the list,
// copies and pastes blocks, lists the load cases, and captures one row's loads into the footing
// data dialog. DCombinaciones: the load cases of the file.
#include <QDialog>
#include <QSize>
#include <QStringList>
#include <functional>
#include <vector>

#include "footings/engine/Reacciones.h"
#include "platform/db/BaseDatos.h"

class QMenu;

namespace cimbra {

class Grid;
class VyrButton;
class VyrPanel;
class VyrToolTip;
class ZapataDatos;

// The list for a dialog other than the footing's: its own reading of the rows (the footing's
// area and side columns stay hidden), the element's line of the question and its capture.
// The load-case list's own wording where an element words it apart from the footing's.
struct TextosCasos {
  QString encabezado = QStringLiteral("Combinaciones de Carga en Vuzoduzurer");  // over the names
  QString captionImprimir = QStringLiteral("Imprimir");
  QString tituloVistaPrevia = QStringLiteral("CASOS DE CARGA EN VUZODUZURER");
  QSize twips = QSize(8130, 8655);
  double anchoNombres = 45;  // the names' column, characters
  QString antesDelNombre = QStringLiteral(" ");  // the footing's list sets each name off by a blank
};

struct CapturaReacciones {
  QString elemento;  // "CABEZAL: CP-1"
  std::function<TablaReacciones(Conexion&, QString*)> leer;
  // false when the values lie outside the receiving boxes' range
  std::function<bool(double p, double mx, double my)> capturar;
  // Where the element's list is worded apart from the footing's: the caption before the file's
  // name in brackets, the preview's title, and buttons' captions, tags and tips by object name,
  // those buttons first in the panel and in this order.
  QString titulo;
  QString tituloVistaPrevia;
  struct Boton {
    QString nombre, caption, tag, tip;
  };
  std::vector<Boton> botones;
  QStringList encabezadosCargas;  // header row 2 over P, MX and MY where worded apart
  // The pile cap's list: its marked P cell bold and outlined on a pink of its own, the group
  // lines in the outline colour, a filter of an empty list beeps and a filter shows no panel,
  // header rows of 15, a fixed 9240 twips by 0.85 of the screen, no key of its own.
  bool estiloCabezal = false;
  TextosCasos casos;
};

// Asks for a building reaction file ("Reacciones Vuzoduzurer Norvel 2025", `filtro` its file
// type) in the data folder's ReaccionesEdificios and takes it as CaminoReacciones and
// TituloReacciones; false, with the normal pointer, when none is chosen.
bool ElegirArchivoReacciones(QWidget* padre, const QString& filtro);

class ReaccionesEdificio10 : public QDialog {
  Q_OBJECT

 public:
  // `datos` receives a capture; without it the capture only sets CopiaZapata.
  explicit ReaccionesEdificio10(ZapataDatos* datos = nullptr);
  ReaccionesEdificio10(QWidget* padre, CapturaReacciones captura);
  ~ReaccionesEdificio10() override;

  void ColoquePantalla();
  void ConfigurarSpread();
  void InicializarToolTips();
  void Capturar();        // QzButton7
  void Filtrar();         // QzButton9
  void Retorno();         // QzButton8: close, or remove the filter
  void Pantalla();        // QzButton2: preview and print
  void Herramienta(const QString& id);  // pop-up menu ID_Copiar / ID_Pegar

  bool ErrorLectura() const { return errorReacciones_ != 0; }
  bool Filtrado() const { return filtrado_ != 0; }
  const TablaReacciones& Filas() const { return filas_; }

  Grid* Spread1 = nullptr;
  VyrButton* QzButton7 = nullptr;
  VyrButton* QzButton6 = nullptr;
  VyrButton* QzButton2 = nullptr;
  VyrButton* QzButton9 = nullptr;
  VyrButton* QzButton8 = nullptr;
  VyrPanel* SSPanel2 = nullptr;
  QPixmap Image1, Image2;  // QzButton8's picture: close, and remove the filter
  VyrPanel* Panel1 = nullptr;
  QMenu* Clip1 = nullptr;
  VyrToolTip* Tip1 = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Iniciar();

  ZapataDatos* datos_ = nullptr;
  CapturaReacciones captura_;
  Conexion conexion_;
  GeneralesReacciones generales_;
  TablaReacciones filas_;
  uint8_t errorReacciones_ = 0;
  QString motivoError_;  // what the file's general table holds wrong; empty: the file is no reaction file
  uint8_t activada_ = 0;
  int16_t filtrado_ = 0;
};

class DCombinaciones : public QDialog {
  Q_OBJECT

 public:
  explicit DCombinaciones(QWidget* padre = nullptr, TextosCasos textos = {});
  void ColoquePantalla();
  void Imprimir();

  Grid* Spread1 = nullptr;
  VyrButton* QzButton2 = nullptr;
  VyrButton* QzButton8 = nullptr;
  VyrToolTip* Tip1 = nullptr;

 private:
  TextosCasos textos_;
};

}  // namespace cimbra
