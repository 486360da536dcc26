#pragma once
// The dialog that names a new element of a design window: a name (10 characters) and a title
// (70 characters), both in capitals. Aceptar refuses a blank or invalid name, a blank title and a
// name the element's table already holds (in that order, or the held name before the blank title
// when the kind asks for it); then the name goes into NombreFundacion, the kind
// creates its row (CrearTipo) and the dialog closes accepted: exec() is QDialog::Accepted when the
// element was created.
#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QGridLayout;

namespace cimbra {

class VyrButton;
class VyrText;
class VyrToolTip;

// What tells the kinds of new-element dialog apart, besides how they check and create.
struct FormaDialogoNuevo {
  QString objeto;               // the dialog's object name
  QString titulo;               // window caption
  int anchoTwips = 0, altoTwips = 0;  // 0: the size its contents ask for
  QString marco;                // the frame's caption
  QString etiquetaNombre;       // label of the name row
  bool cajasAnchas = false;     // the boxes take the frame's width, their labels only theirs
  QString tituloAvisos;         // caption of the "already exists" and "not created" messages
  bool existeAntesQueTitulo = false;  // a name already held is refused before a blank title
  bool avisarNombreInvalido = false;  // a name with control characters is refused with its message
  // Where the kind sizes its two buttons: that size, in the frame under the title, this far apart,
  // the first at that place in the frame. Otherwise they keep their natural size, flush right
  // under the frame.
  QSize botonesTwips = {};
  int separacionBotonesTwips = 0;
  QPoint lugarBotonesTwips = {};
  // Otherwise, the buttons at the frame's foot, centred, where the kind puts them in the frame.
  bool botonesEnMarco = false;
  // Where the kind gives the frame and the rows their places (twips; the labels' and boxes' in the
  // frame, the frame's in the dialog): there, instead of in rows of the frame's own layout.
  struct Lugares {
    QRect marco, rotuloNombre, nombre, rotuloTitulo, titulo;
  };
  std::optional<Lugares> lugaresTwips = {};
};

class DialogoNuevoElemento : public QDialog {
  Q_OBJECT

 public:
  void Aceptar();  // Button1
  virtual bool VerifiqueNombre(const QString& nombre) = 0;

  VyrText* Text1 = nullptr;  // name, 10 characters, capitals
  VyrText* Text2 = nullptr;  // title, 70 characters, capitals
  VyrButton* Button1 = nullptr;
  VyrButton* Button2 = nullptr;
  VyrToolTip* Tip1 = nullptr;

 protected:
  DialogoNuevoElemento(const FormaDialogoNuevo& forma, QWidget* padre);

  // The frame around the name and title, and its rows (name on row 0, title on row 1; none where
  // the kind places them), for a kind that asks for more.
  QWidget* Marco() const { return marco_; }
  QGridLayout* Filas() const { return filas_; }

  // The new row into RecordsetLista; false when the project did not take it.
  virtual bool CrearTipo() = 0;
  // The message for a name the project already holds.
  virtual QString MensajeExiste(const QString& nombre) const = 0;

  QString noCreado_;                     // message when the project does not take the row (blank: none)
  QString sinTitulo_, tituloSinTitulo_;  // message for a blank title (blank: the focus only)

 private:
  void ColocarEnTwips(const FormaDialogoNuevo::Lugares& lugares);
  void ColocarBotonesTwips(QGridLayout* filas);  // in the rows' room, or at their places in a frame without layout

  FormaDialogoNuevo forma_;
  QWidget* marco_ = nullptr;
  QGridLayout* filas_ = nullptr;
};

}  // namespace cimbra
