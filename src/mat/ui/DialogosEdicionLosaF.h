#pragma once
// The dialogs that edit the mat in memory from its window: the tables of joints, springs, new
// joints, members, new members and beam types (one grid editing for all), joints on members,
// members between joints, moving/duplicating/rotating joints, the resistant lines and the
// perspective. Each checks what was typed through the engine's operations: a refusal shows its
// message and leaves the model as it was; an acceptance closes it accepted.
#include <QDialog>
#include <QPixmap>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QInputDialog;
class QLabel;
class QMenu;

namespace cimbra {

// Opens the table `Tabla` over `padre` and tells whether it changed the model: a table sets its
// flag `cambio` (CambioJuntas, CambioMiembros) when it does, whether it is then accepted or not.
// The flag is left at 0.
template <class Tabla>
bool AbrirTablaConCambio(QWidget* padre, int16_t& cambio, const std::function<void(Tabla&)>& preparar = {}) {
  cambio = 0;
  {
    Tabla tabla(padre);
    if (preparar) preparar(tabla);
    tabla.exec();
  }
  const bool cambiado = cambio != 0;
  cambio = 0;
  return cambiado;
}

class VyrFrame;

class Grid;
class SuperficieVentana;
struct OpcionesLibroCargas;
class VyrButton;
class VyrCheck;
class VyrCombo;
class VyrTab;
class VyrDouble;
class VyrLong;
class VyrOption;
class VyrToolTip;

// Writes a mat table's workbook to a path with the chosen options; false with the reason.
using EscritorLibroLosaF = std::function<bool(const QString&, const OpcionesLibroCargas&, QString*)>;
// The mat tables' workbook command: the spreadsheet options, the save dialog, the workbook, and the
// question to open it; a failed workbook says why and asks nothing.
void ExportarLibroTablaLosaF(QWidget* dialogo, Grid* grid, const EscritorLibroLosaF& escribir);

// The slab height for rebuilt member dimensions, asked in the input box "Altura de la Losa en
// (m):" with type 1's height as the default; asked again after a refused answer; empty when the
// user gave a blank answer or cancelled. The mat window takes it to centimetres, the member
// table as typed.
std::optional<double> PedirAlturaLosa(QWidget* padre, bool aCentimetros = true);

// A column of a mat table: heading, decimals and the range typed values are held to.
struct ColumnaTablaLosaF {
  QString encabezado;
  int decimales = 3;
  double minimo = -100000, maximo = 100000;
  double ancho = 10;  // characters; 0 leaves the grid's own width
  bool soloLectura = false;  // shown only, on a tinted background; decimales < 0: a text column
  // "Fijar un Valor...": the input box's label and title and the title of its refusal; a column
  // without a label takes no value that way.
  QString etiquetaValor{}, tituloValor{}, errorValor{};
  bool casilla = false;  // a check box holding 1 or 0
  QStringList lista{};   // a list of texts to choose from; a row's value is the index of its text
};

// The common grid editing of the mat tables: a grid of rows (each headed by its joint or member
// number), for new rows a count box ("Long1") that adds default rows, Aceptar ("QzButton3")
// with its question and Cancelar ("QzButton7") in the panel under the table ("QzPanel1"). A right click on the grid opens the pop-up
// "Pantalla" ("Clip1"): "Fijar un Valor..." writes one number into the rows of the last block
// selected in one column, "Copiar" and "Pegar" go through the clipboard. The grid is edited
// while it has the focus; without it, it shows its active row selected (read-only when empty).
class TablaLosaF : public QDialog {
  Q_OBJECT

 public:
  VyrFrame* QzFrame1 = nullptr;  // the caption frame around the table and its buttons
  Grid* Spread1 = nullptr;
  VyrLong* Long1 = nullptr;
  // Every row as the grid shows it, from its heading column on, as the workbook takes it.
  QList<QVariantList> FilasLibro() const;
  VyrButton* QzButton3 = nullptr;
  VyrButton* QzButton7 = nullptr;
  QWidget* QzPanel1 = nullptr;  // the buttons under the table
  VyrToolTip* Tip1 = nullptr;
  QMenu* Clip1 = nullptr;
  QLabel* Panel1 = nullptr;  // rows listed, in the tables that count them
  // A table opened from this one (beam types, resistant lines) changed the model.
  bool CambioSubtabla = false;

  void Aceptar();
  // Whether the window's mat changed: the table accepted, or a table opened from it changed the
  // model even when this one was then cancelled.
  bool Cambiado() const { return result() == QDialog::Accepted || CambioSubtabla || contestoNo_; }
  // A pop-up item chosen: "ID_Valor", "ID_Copiar" or "ID_Pegar".
  void HerramientaClip(const QString& id);
  // One value, asked in an input box ("InputBox"), into rows r1..r2 of column c1 when the block
  // lies in one column that takes values; any other block only loses its selection.
  void FijaValor(int c1, int r1, int c2, int r2);
  // The input box of "Fijar un Valor..." for `columna` (one that takes values), owned by the table.
  QInputDialog* CajaValor(int columna);
  // The count box's value applied: rows added with their defaults or dropped from the end.
  void AplicarCuenta(int filas);
  std::optional<double> Valor(int columna, int fila) const;
  int Entero(int columna, int fila) const;
  // "Pantalla": the grid's print preview titled `titulo` and the mat's name; an empty grid beeps.
  void VistaPrevia(const QString& titulo);

 protected:
  TablaLosaF(QWidget* padre, const QString& nombre, const QString& titulo, std::vector<ColumnaTablaLosaF> columnas,
             bool filasNuevas, const QString& pregunta, const QString& encabezadoPregunta);
  // The rows of the table as the dialog opens.
  virtual void Llenar() {}
  // Defaults of a new row `fila`, numbered `numero`.
  virtual void FilaNueva(int fila) {}
  virtual int PrimerNumero() const { return 1; }
  // The acceptance question.
  virtual QString Pregunta() const { return pregunta_; }
  // Rows checked before the question; false stops the acceptance quietly on the cell to correct.
  virtual bool FilasValidas() { return true; }
  // Reads the rows into the model; false with `error` to refuse.
  virtual bool Asumir(QString* error) = 0;
  // A value set on a column through "Fijar un Valor...": false (after saying why) to refuse it;
  // it may be brought to what the column holds.
  virtual bool ValorAdmitido(int columna, double& valor) { return true; }
  // What else a row shows once `valor` was set in `columna`.
  virtual void ValorFijado(int columna, int fila, double valor) {}
  // A cell the user typed or pasted into.
  virtual void CeldaCambiada(int columna, int fila) {}
  void keyPressEvent(QKeyEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  // The row count "Panel1" beside `etiqueta`, on a row above the grid that the dialog may add to.
  QHBoxLayout* AgregarCuenta(const QString& etiqueta);
  // The row above the grid (made on first use).
  QHBoxLayout* FilaSuperior();
  // "Marcar" / "Desmarcar" after `etiqueta` on the row above the grid: 1 or 0 in `columna` of every row.
  void AgregarMarcas(int columna, const QString& etiqueta, VyrButton*& marcar, const QString& nombreMarcar,
                     const QString& tipMarcar, VyrButton*& desmarcar, const QString& nombreDesmarcar,
                     const QString& tipDesmarcar);
  void ActualizarCuenta();
  // The caption of the frame around the table.
  void FijarMarco(const QString& caption);
  // `w` beside the grid, at its right.
  void AgregarJuntoATabla(QWidget* w);
  bool escTerminaEdicion_ = true;  // false: Esc closes at once, edited or not
  // The acceptance question answered No closes writing nothing, yet tells the opener the mat may
  // have changed, as Sí does.
  bool noAvisaCambio_ = false;
  void FijarFila(int fila, int numero, const std::vector<double>& valores);
  int NumeroFila(int fila) const;
  std::vector<int32_t> NumerosFilas() const;  // the numbers heading the rows, in order
  // A dialog's own button in the panel under the table, before "Aceptar".
  VyrButton* AgregarBoton(const QString& nombre, const QString& caption, const QString& tip);
  // A dialog's own button on the row above the grid, after those placed there before.
  VyrButton* AgregarBotonArriba(const QString& nombre, const QString& caption, const QString& tip);
  // The dialog's height at load: `fraccion` of the screen's.
  void AltoDePantalla(double fraccion);
  // A fixed border without a maximise box: `anchoTwips` wide (or what the contents need, where
  // more) at the height set at load.
  void TamanoFijo(double anchoTwips);
  // The button row kept to the right instead of centred.
  void BotonesALaDerecha();

 private:
  void LlenarAncho();
  int AntesDelHueco();  // the place on the row above the grid before its stretch
  QWidget* contenido_ = nullptr;  // inside the frame: the rows of the table
  std::vector<int> anchosBase_;  // the columns' own widths, px
  QHBoxLayout* filaBotones_ = nullptr;
  QHBoxLayout* filaSuperior_ = nullptr;
  std::vector<ColumnaTablaLosaF> columnas_;
  QString pregunta_, encabezado_;
  bool editando_ = false;  // a cell was edited since the last Esc
  bool cuentaEditada_ = false;  // Long1 changed since its count was last applied
  bool contestoNo_ = false;
  bool tipsConfigurados_ = false;
};

class NuevaJunta : public TablaLosaF {
 public:
  explicit NuevaJunta(QWidget* padre = nullptr);
  // "Líneas Resistentes": the resistant-lines dialog; lines accepted there count as a change of
  // the mat even when no joint is appended.
  void LineasResistentes();
  VyrButton* QzButton30 = nullptr;
  VyrButton* Command2 = nullptr;  // "Anexar Juntas": the base's acceptance
  VyrButton* Command1 = nullptr;  // "Cancelar"
 protected:
  void FilaNueva(int fila) override;
  int PrimerNumero() const override;
  bool Asumir(QString* error) override;
};

// Every joint, or only the selected ones while the window's SoloSeleccion is 1.
class LosaFJuntas : public TablaLosaF {
 public:
  explicit LosaFJuntas(QWidget* padre = nullptr);
  // "Exportar a Excel": the joints of the table as the workbook "COORDENADAS JUNTAS".
  void ExportarExcel();
  void Filtrar();  // FiltrarJuntas, then only the joints that meet it
  // "Líneas R.": the resistant lines; a change there reaches the window even when this table is
  // cancelled.
  void LineasResistentes();
  VyrButton* QzButton2 = nullptr;    // "Colocar": every joint, all selected in the picture
  VyrButton* QzButton4 = nullptr;    // "Líneas R."
  VyrButton* QzButton5 = nullptr;    // workbook
  VyrButton* QzButton8 = nullptr;    // "Filtrar"
  VyrButton* QzButton6 = nullptr;    // "Pantalla"
 protected:
  void Llenar() override;
  bool Asumir(QString* error) override;
 private:
  void ListarJuntas(const std::vector<int32_t>& juntas);
};

// The joints' tributary areas with the spring each gives (Balasto x area), every joint or only
// the selected ones.
class LosaFResortes : public TablaLosaF {
 public:
  explicit LosaFResortes(QWidget* padre = nullptr);
  // "Exportar a Excel": the listed joints' springs as the workbook "RESORTES EN LAS JUNTAS".
  void ExportarExcel();
  // "Resortes con Valor = 0" ticked: only the rows of area 0 stay in sight (at the click only).
  void ListaCeros();
  // "Actualizar": every joint's area from its cells, in the model at once, after a question.
  void Actualizar();
  // Every joint listed, and every joint selected in the picture.
  void ListarTodas();
  VyrCheck* Check1 = nullptr;
  VyrButton* QzButton2 = nullptr;    // all joints
  VyrButton* QzButton6 = nullptr;    // "Pantalla"
  VyrButton* QzButton5 = nullptr;    // workbook
  VyrButton* QzButton4 = nullptr;    // "Actualizar"
  bool AreasRecalculadas = false;    // "Actualizar" changed the model, accepted or not
 protected:
  void Llenar() override;
  bool Asumir(QString* error) override;
  void ValorFijado(int columna, int fila, double valor) override;
  void CeldaCambiada(int columna, int fila) override;
 private:
  void ListarJuntas(const std::vector<int32_t>& juntas);
};

class NuevoMiembro : public TablaLosaF {
 public:
  explicit NuevoMiembro(QWidget* padre = nullptr);
  VyrButton* QzButton4 = nullptr;  // "Secciones"
  VyrButton *SSCommand1 = nullptr, *SSCommand2 = nullptr;  // mark, unmark "Opción Viga"
  VyrButton *QzButton5 = nullptr, *QzButton6 = nullptr;    // mark, unmark "Principal"
 protected:
  void FilaNueva(int fila) override;
  int PrimerNumero() const override;
  QString Pregunta() const override;
  bool FilasValidas() override;
  bool Asumir(QString* error) override;
  bool ValorAdmitido(int columna, double& valor) override;
  void ValorFijado(int columna, int fila, double valor) override;
  void CeldaCambiada(int columna, int fila) override;
};

// Column 4 shows each member's section "B x H" from its beam type (column 3); column 6 its
// direction, chosen from a list.
class LosaFMiembros : public TablaLosaF {
 public:
  explicit LosaFMiembros(QWidget* padre = nullptr);
  void Filtrar();  // FiltrarMiembros, then only the members that meet it
  // "Recalcular": every member's width from the closed cells beside it and one slab height for
  // all, asked for; the beam types are rebuilt in the model at once.
  void Recalcular();
  VyrButton* QzButton8 = nullptr;  // "Filtrar"
  VyrButton* QzButton2 = nullptr;  // "Colocar": every member of the mat, after a filter
  VyrButton* QzButton1 = nullptr;  // "Pantalla"
  VyrButton* QzButton4 = nullptr;  // "Secciones"
  VyrButton* QzButton9 = nullptr;  // "Recalcular"
  VyrButton *SSCommand1 = nullptr, *SSCommand2 = nullptr;  // mark, unmark "Opción Viga"
  VyrButton *QzButton5 = nullptr, *QzButton6 = nullptr;    // mark, unmark "Principal"
  bool DimensionesRecalculadas = false;  // the model's beam types were rebuilt, accepted or not
 protected:
  void Llenar() override;
  bool Asumir(QString* error) override;
  bool ValorAdmitido(int columna, double& valor) override;
  void ValorFijado(int columna, int fila, double valor) override;
  void CeldaCambiada(int columna, int fila) override;
 private:
  void ListarMiembros(const std::vector<int32_t>& miembros);
};

// "Tipos de Secciones": the beam types, with the section of the type of the active row drawn
// beside them. "Crear Sección" and "Editar Sección" go through NuevaSeccion, "Eliminar Sección"
// removes the last type when no member uses it, and B and H are typed into the grid once
// "Modificar las Dimensiones la Sección" is ticked. Every change reaches the model at once
// (CambioMiembros -1); "Retorno" closes.
class LosaFTV : public TablaLosaF {
 public:
  explicit LosaFTV(QWidget* padre = nullptr);
  void Crear();     // QzButton18
  void Editar();    // QzButton1: the type of the active row
  void Eliminar();  // QzButton5: the last type
  // The section of type `tipo` in the picture, titled "Tipo: n".
  void PlotearSeccion(int tipo);
  VyrCheck* Check1 = nullptr;
  VyrButton* QzButton18 = nullptr;
  VyrButton* QzButton1 = nullptr;
  VyrButton* QzButton5 = nullptr;
  SuperficieVentana* Container2 = nullptr;  // the bevelled frame
  SuperficieVentana* Picture2 = nullptr;    // the section, 5 px inside the frame
  QLabel* Label1 = nullptr;
 protected:
  void Llenar() override;
  bool Asumir(QString*) override { return true; }
  bool ValorAdmitido(int columna, double& valor) override;
  void ValorFijado(int columna, int fila, double valor) override;
  void CeldaCambiada(int columna, int fila) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
 private:
  // B (columna 2) or H (3) of type `tipo` in the model; false after saying why.
  bool CambiarDimension(int tipo, int columna, double valor);
  int tipoDibujado_ = 0;
};

// "Tipos de Vigas": B and H of a new beam type (`tipo` 0) or of type `tipo`, saved in the model
// after a question; Guardado tells the opener.
class NuevaSeccion : public QDialog {
  Q_OBJECT
 public:
  explicit NuevaSeccion(int tipo, QWidget* padre = nullptr);
  void Aceptar();  // Button1
  VyrFrame* QzFrame1 = nullptr;
  QLabel* R1 = nullptr;
  VyrDouble* Double1 = nullptr;
  VyrDouble* Double2 = nullptr;
  VyrButton* Button1 = nullptr;
  VyrButton* Button2 = nullptr;
  bool Guardado = false;
  VyrToolTip* Tip1 = nullptr;
  QPixmap Image1;  // the frame's picture in modify mode

 protected:
  void keyPressEvent(QKeyEvent* evento) override;  // Esc does not close it

 private:
  int tipo_;
};

// Joints on the selected members: how many per member, along which direction, and whether the
// new joints are joined across.
class LosaFAnexarJuntasM : public QDialog {
  Q_OBJECT
 public:
  explicit LosaFAnexarJuntasM(QWidget* padre = nullptr);
  VyrToolTip* Tip1 = nullptr;
  VyrFrame* QzFrame1 = nullptr;
  void Aceptar();
  VyrLong* Long1 = nullptr;
  VyrOption* Option1 = nullptr;  // members along X
  VyrOption* Option2 = nullptr;  // members along Y
  VyrCheck* Check1 = nullptr;
  VyrButton* QzButton3 = nullptr;
  VyrButton* QzButton2 = nullptr;
};

// Members between the selected joints, along X or along Y.
class LosaFAnexarMiembros : public QDialog {
  Q_OBJECT
 public:
  explicit LosaFAnexarMiembros(QWidget* padre = nullptr);
  VyrToolTip* Tip1 = nullptr;
  void Aceptar();
  VyrOption* Option2 = nullptr;  // along X
  VyrOption* Option3 = nullptr;  // along Y
  VyrButton* QzButton3 = nullptr;
  VyrButton* QzButton2 = nullptr;
};

// Move, duplicate or rotate the selected joints (one tab each).
class LosaFCrearJuntas : public QDialog {
  Q_OBJECT
 public:
  explicit LosaFCrearJuntas(QWidget* padre = nullptr);
  VyrToolTip* Tip1 = nullptr;
  void Aceptar();
  VyrTab* Tab1 = nullptr;  // tabs counted from 1: move, duplicate, rotate
  VyrDouble *Double4 = nullptr, *Double5 = nullptr, *Double6 = nullptr;  // move dX, dY, dZ
  VyrDouble *Double1 = nullptr, *Double2 = nullptr;                      // copies dX, dY
  VyrLong* Long1 = nullptr;                                              // copies
  VyrDouble* Double3 = nullptr;                                          // angle, degrees
  VyrOption* Option1 = nullptr;                                          // about the selection's centre
  VyrOption* Option2 = nullptr;                                          // about a joint
  VyrLong* Long2 = nullptr;
  VyrButton* QzButton3 = nullptr;
  VyrButton* QzButton2 = nullptr;
};


// "FILTRAR LAS JUNTAS": joints at one X or Y, or on one resistant line.
class FiltrarJuntas : public QDialog {
  Q_OBJECT
 public:
  explicit FiltrarJuntas(QWidget* padre = nullptr);
  VyrToolTip* Tip1 = nullptr;
  void Aceptar();  // QzButton8
  VyrOption *QzOption1 = nullptr, *QzOption2 = nullptr, *QzOption3 = nullptr, *QzOption4 = nullptr;
  VyrDouble *Double1 = nullptr, *Double2 = nullptr;
  VyrLong *Long1 = nullptr, *Long2 = nullptr;
  VyrButton *QzButton8 = nullptr, *QzButton6 = nullptr;
};

// "Filtrar los Miembros": principal, slab, along X, along Y or of one beam type.
class FiltrarMiembros : public QDialog {
  Q_OBJECT
 public:
  explicit FiltrarMiembros(QWidget* padre = nullptr);
  VyrToolTip* Tip1 = nullptr;
  void Aceptar();  // QzButton8
  VyrOption *QzOption1 = nullptr, *QzOption2 = nullptr, *QzOption3 = nullptr, *QzOption4 = nullptr,
            *QzOption5 = nullptr;
  VyrCombo* Combo1 = nullptr;
  VyrButton *QzButton8 = nullptr, *QzButton6 = nullptr;
};

// "Rotar Lineas Resistentes": turns the stretch of the current resistant line between two
// crossing axes (one frame each: its number and its displacement) by moving the second axis
// (Option1) or the first (Option2).
class LosaFRotar : public QDialog {
  Q_OBJECT
 public:
  explicit LosaFRotar(QWidget* padre = nullptr);
  VyrToolTip* Tip1 = nullptr;
  void Aceptar();  // QzButton3
  VyrFrame *QzFrame1 = nullptr, *QzFrame2 = nullptr, *QzFrame3 = nullptr;
  QLabel *QzLabel1 = nullptr, *QzLabel2 = nullptr, *QzLabel3 = nullptr, *QzLabel4 = nullptr;
  QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
  VyrOption *Option1 = nullptr, *Option2 = nullptr;
  VyrDouble *Double1 = nullptr, *Double2 = nullptr;
  VyrButton *QzButton3 = nullptr, *QzButton7 = nullptr;
};

// "PERSPECTIVA DEL GRID": stronger, weaker, reset; `redibujar` redraws the window's picture.
class Perspectiva : public QDialog {
  Q_OBJECT
 public:
  explicit Perspectiva(std::function<void()> redibujar, QWidget* padre = nullptr);
  VyrButton* QzButton1 = nullptr;
  VyrButton* QzButton2 = nullptr;
  VyrButton* QzButton5 = nullptr;
  VyrButton* QzButton3 = nullptr;
  VyrToolTip* Tip1 = nullptr;
};

}  // namespace cimbra
