#pragma once
// Workbooks of the program's spreadsheet exports, written directly as .xlsx files.
//
// The exports were written against the spreadsheet application's object model: select a range,
// set a property, write a block of values, read a cell back. This layer keeps that shape: a
// LibroExcel holds its sheets in memory, ranges are formatted in any order (a later setting
// wins, as in the application), and Guardar() writes the whole file at the end.
//
// Porting notes (object model -> here):
//   Workbooks.Add / Sheets.Add After        LibroExcel() (one sheet) / AgregarHoja()
//   Sheets(n).Select / .Name                 Hoja(n), ActivarHoja(n) / FijarNombre()
//   Styles("Normal").Font                    FuenteNormal()
//   ActiveWindow.DisplayGridlines = False    OcultarLineasDivision()
//   ActiveWindow.FreezePanes (at a cell)     InmovilizarPaneles(fila, columna)
//   Cells (all) .RowHeight / .Locked ...     Celdas().AlturaFila(20).Bloqueada(false) ...
//   Range("B4:F4") / Cells(r, c) / Resize    Rango("B4:F4"), Rango(f1, c1, f2, c2), Celda(r, c)
//   .Value = table (one block)               Rango("A5").Valores(tabla)
//   .Value / .FormulaR1C1 = text             Valor(v)        .Value (read)    Valor()
//   .Merge / .MergeCells = False             Combinar() / Separar()
//   .HorizontalAlignment / .VerticalAlignment  AlineacionHorizontal() / AlineacionVertical()
//   .WrapText .Locked .FormulaHidden .NumberFormat   AjustarTexto() Bloqueada() FormulaOculta() FormatoNumero()
//   .Font.Name .Size .Bold .Italic .Underline .Strikethrough .ColorIndex   NombreFuente() ... ColorFuente()
//   .Interior.ColorIndex                     ColorInterior()
//   .Borders(edge) LineStyle 1, Weight 2, ColorIndex   Borde(edge, color)
//   .RowHeight / Columns(c).ColumnWidth      AlturaFila() / FijarAnchoColumna()
//   ActiveSheet.Pictures.Insert at a cell    InsertarImagen(fila, columna, imagen or file)
//   ActiveWorkbook.Colors(i) = RGB           FijarColorPaleta(i, rgb); PaletaExcel(libro)
//   ActiveSheet.PageSetup                    ConfigurarPagina(PaginaExcel)
//   SaveAs path                              Guardar(path)
// Orientation 0, no indent and no shrink-to-fit are the cells' defaults: nothing to call.
//
// Rows and columns count from 1 as in the application (A1 is row 1, column 1).
#include <QByteArray>
#include <QFileDevice>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace cimbra {

// Colour indices of the spreadsheet palette (1 to 56), plus the object model's two constants.
inline constexpr int ColorAutomatico = -4105;
inline constexpr int SinColor = -4142;  // no fill

enum class AlineacionHExcel { General = 1, Izquierda = -4131, Centro = -4108, Derecha = -4152 };
enum class AlineacionVExcel { Superior = -4160, Centro = -4108, Inferior = -4107 };
// Border edges with the object model's numbers.
enum class BordeExcel {
  Izquierdo = 7,
  Superior = 8,
  Inferior = 9,
  Derecho = 10,
  InteriorVertical = 11,
  InteriorHorizontal = 12
};

// An error of a workbook operation, where the application raised one (error 1004 for a refused
// sheet name or a bad reference); the export's error path reports what() and numero().
class ErrorLibro : public std::runtime_error {
 public:
  explicit ErrorLibro(const QString& descripcion, int numero = 1004);
  int numero() const { return numero_; }

 private:
  int numero_;
};

// The text without the characters XML cannot hold (control characters other than tab, line feed
// and carriage return, lone surrogates, U+FFFE/U+FFFF): what the workbook writes of every text.
QString TextoXml(const QString& texto);

// Reads a written .xlsx back: every XML part of the package must be well-formed. False with the
// reason in `motivo` otherwise (a save that writes such a file has failed).
bool ComprobarXlsx(const QString& ruta, QString* motivo = nullptr);

// The permissions a file written at `ruta` through a private temporary file should end with:
// those of the file it replaces, or for a new file 0666 less the process's umask.
QFileDevice::Permissions PermisosArchivoNuevo(const QString& ruta);

// The spreadsheet's standard 56-colour palette, as RGB values with red in the low byte.
uint32_t ColorPaletaEstandar(int indice);

// "A" for 1, "Z" for 26, "AA" for 27 ... (a column's letters in an address).
QString LetraColumna(int columna);

struct LetraExcel {
  QString Nombre = QStringLiteral("Arial");
  double Tamano = 10;
  bool Negrita = false;
  bool Cursiva = false;
  bool Subrayado = false;
  bool Tachado = false;
  int Color = ColorAutomatico;  // palette index
};

class HojaExcel;
class LibroExcel;

// How a sheet prints (the sheet's page set-up).
struct PaginaExcel {
  bool horizontal = false;
  bool a4 = false;             // else Letter
  int paginasAncho = 0;        // fit to this many pages across (0: print at 100 %)
  double margenIzquierdo = 0.5, margenDerecho = 0.5, margenSuperior = 0.6, margenInferior = 0.6;  // inches
  int primeraFilaTitulos = 0;  // rows repeated at the top of every page (0: none)
  int ultimaFilaTitulos = 0;
  std::vector<int> saltos;     // rows that start a new page
  bool centrarHorizontal = true;
  int escala = 0;              // print at this percentage when not fitted to pages (0: 100 %)
  std::vector<int> saltosColumnas;  // columns that start a new page
};

// The page set-up a sheet gets when its writer set none, for a sheet `pixeles` wide at screen
// size: one page wide and as many pages down as it needs, turned on its side when it is wider
// than an upright page's printable width, so that no column is cut off onto a page of its own.
PaginaExcel PaginaSegunAncho(double pixeles);

// The smallest text a printed sheet may hold, points.
constexpr double kPuntosLegibles = 8;

// The print percentage that prints a sheet's smallest text, `puntos` at the sheet's size, at
// kPuntosLegibles or more (100 where it already does).
int EscalaLegible(double puntos);

// Screen pixels of a column `caracteres` wide in the Normal font (7 a character and 5 of padding).
int PixelesAnchoColumna(double caracteres);

// A block of cells of one sheet (or all its cells). Every setter applies to each cell of the
// block at once and returns the range, so settings chain.
class RangoExcel {
 public:
  int PrimeraFila() const { return f1_; }
  int PrimeraColumna() const { return c1_; }
  int UltimaFila() const { return f2_; }
  int UltimaColumna() const { return c2_; }

  // Every cell of the range takes the value: a number, a text, a bool, or null to empty it.
  RangoExcel& Valor(const QVariant& valor);
  // The table from the range's first cell on, rows down and columns across (one block
  // assignment); a null entry empties its cell.
  RangoExcel& Valores(const QList<QVariantList>& tabla);
  // Value of the range's first cell (null when empty).
  QVariant Valor() const;

  RangoExcel& Combinar();  // merges the range; the cells other than the first lose their values
  RangoExcel& Separar();   // undoes the merges that touch the range

  RangoExcel& NombreFuente(const QString& nombre);
  RangoExcel& TamanoFuente(double puntos);
  RangoExcel& Negrita(bool si);
  RangoExcel& Cursiva(bool si);
  RangoExcel& Subrayado(bool si);
  RangoExcel& Tachado(bool si);
  RangoExcel& ColorFuente(int indice);    // palette index or ColorAutomatico
  RangoExcel& ColorInterior(int indice);  // palette index or SinColor
  RangoExcel& AlineacionHorizontal(AlineacionHExcel alineacion);
  RangoExcel& AlineacionVertical(AlineacionVExcel alineacion);
  RangoExcel& AjustarTexto(bool si);
  RangoExcel& Bloqueada(bool si);
  RangoExcel& FormulaOculta(bool si);
  RangoExcel& FormatoNumero(const QString& formato);  // "0.000", "#,##0.000;[Red]#,##0.000"
  // A continuous thin line on that edge of the range (the inside edges on the lines between
  // its cells); the cell across a drawn edge shows the same line. color: palette index or
  // ColorAutomatico. Not on all cells.
  RangoExcel& Borde(BordeExcel borde, int color = ColorAutomatico);
  RangoExcel& AlturaFila(double puntos);  // every row of the range; on all cells, every row

 private:
  friend class HojaExcel;
  RangoExcel(HojaExcel* hoja, int f1, int c1, int f2, int c2, bool todas);
  template <class F>
  RangoExcel& Aplicar(F&& cambio);

  HojaExcel* hoja_;
  int f1_, c1_, f2_, c2_;
  bool todas_;
};

class HojaExcel {
 public:
  const QString& Nombre() const { return nombre_; }
  // Throws ErrorLibro for a name the application refuses: empty, longer than 31 characters,
  // with one of : \ / ? * [ ], starting or ending with an apostrophe, or another sheet's name.
  void FijarNombre(const QString& nombre);

  RangoExcel Rango(const QString& direccion);  // "B6", "B6:B12"; throws ErrorLibro when malformed
  RangoExcel Rango(int fila1, int columna1, int fila2, int columna2);
  RangoExcel Celda(int fila, int columna);
  RangoExcel Celdas();  // all cells of the sheet
  QVariant Valor(int fila, int columna) const;

  void FijarAlturaFila(int fila, double puntos);
  void FijarAnchoColumna(int columna, double caracteres);
  void OcultarLineasDivision();
  void InmovilizarPaneles(int fila, int columna);  // rows above and columns left of the cell stay
  void SeleccionarCelda(int fila, int columna);
  // The picture at its own size (96 dpi) with its top-left corner on the cell's top-left.
  void InsertarImagen(int fila, int columna, const QImage& imagen);
  // The picture file (BMP, PNG, JPEG) as above; throws ErrorLibro when it cannot be read.
  void InsertarImagen(int fila, int columna, const QString& archivo);
  // The picture shown at `escala` of its pixels (a print-resolution copy shown at screen size
  // prints sharply), its corner `dx`, `dy` pixels right of and below the cell's corner. The
  // picture neither moves nor stretches with the cells.
  void InsertarImagen(int fila, int columna, const QImage& imagen, double escala, int dx = 0, int dy = 0);
  void ConfigurarPagina(const PaginaExcel& pagina);
  const std::optional<PaginaExcel>& Pagina() const { return pagina_; }
  // No page set-up at all (margins, orientation, fit, titles): the sheet prints as the
  // spreadsheet's defaults say, instead of one page wide.
  void SinConfigurarPagina() { sinPagina_ = true; }
  // The width in screen pixels of what the sheet holds: its columns up to the last one written,
  // or the right edge of its pictures.
  double AnchoUsado() const;

 private:
  friend class RangoExcel;
  friend class LibroExcel;

  struct Estilo {
    std::optional<QString> fuente;
    std::optional<double> tamano;
    std::optional<bool> negrita, cursiva, subrayado, tachado;
    std::optional<int> colorFuente, interior;
    std::optional<AlineacionHExcel> horizontal;
    std::optional<AlineacionVExcel> vertical;
    std::optional<bool> ajustar, bloqueada, formulaOculta;
    std::optional<QString> formatoNumero;
    std::array<std::optional<int>, 4> bordes;  // left, top, right, bottom: colour when drawn
  };
  struct Contenido {
    QVariant valor;
    Estilo estilo;
  };
  struct Imagen {
    int fila, columna;
    QByteArray png;
    double escala = 1;
    int dx = 0, dy = 0;
    int ancho = 0;  // pixels of the picture
  };
  struct Combinacion {
    int f1, c1, f2, c2;
  };

  HojaExcel(LibroExcel* libro, QString nombre);
  Contenido& CeldaEn(int fila, int columna);  // created with the sheet's default style
  void Verificar(int fila, int columna) const;

  LibroExcel* libro_;
  QString nombre_;
  std::map<std::pair<int, int>, Contenido> celdas_;  // (row, column), row-major order
  Estilo estiloTodas_;                            // settings made on all cells
  std::map<int, double> alturas_;
  std::optional<double> alturaTodas_;
  std::map<int, double> anchos_;
  std::vector<Combinacion> combinaciones_;
  std::vector<Imagen> imagenes_;
  bool sinLineas_ = false;
  std::optional<std::pair<int, int>> paneles_;
  std::optional<std::pair<int, int>> seleccion_;
  std::optional<PaginaExcel> pagina_;
  bool sinPagina_ = false;
};

class LibroExcel {
 public:
  LibroExcel();  // one sheet, "Hoja1"
  ~LibroExcel();
  LibroExcel(const LibroExcel&) = delete;
  LibroExcel& operator=(const LibroExcel&) = delete;

  int NumeroHojas() const { return static_cast<int>(hojas_.size()); }
  HojaExcel& Hoja(int n);  // 1-based
  HojaExcel& AgregarHoja();  // after the last sheet, named "Hoja<n>"
  void ActivarHoja(int n);   // the sheet shown when the file is opened

  LetraExcel& FuenteNormal() { return fuenteNormal_; }  // the workbook's "Normal" style font

  // Palette entries 1 to 56 start as the standard palette; exports redefine some of them. Cells
  // keep their index, so a change shows in every cell that uses it, as in the application.
  void FijarColorPaleta(int indice, uint32_t rgb);
  uint32_t ColorPaleta(int indice) const;

  // Writes the .xlsx file: first to a temporary file beside `ruta`, which replaces `ruta` only
  // when complete, so a failed save neither leaves a half file nor touches an existing one.
  // The file gets the mode of the file it replaces, or for a new file the mode the umask gives.
  // False with the reason in `error` when the file could not be written; `discoLleno` then says
  // whether the disk of `ruta` ran out of room.
  bool Guardar(const QString& ruta, QString* error = nullptr, bool* discoLleno = nullptr) const;

 private:
  friend class HojaExcel;
  std::vector<std::unique_ptr<HojaExcel>> hojas_;
  LetraExcel fuenteNormal_;
  std::array<uint32_t, 56> paleta_;
  int activa_ = 1;
};

// The program's palette entries 41 to 55 (pale section fills), set on the workbook.
void PaletaExcel(LibroExcel& libro);
// Thin continuous borders on the chosen edges of the range, automatic colour.
void BordesCelda(RangoExcel& rango, bool izquierdo, bool superior, bool derecho, bool inferior,
                 bool interiorHorizontal, bool interiorVertical);
// The same in grey (palette index 15), the inside lines included.
void BordesCeldaGris(RangoExcel& rango, bool izquierdo, bool superior, bool derecho, bool inferior,
                     bool interiorHorizontal, bool interiorVertical);

}  // namespace cimbra
