#pragma once
// Report templates: one JSON file per template name in "Reportes/" beside the program
// (ZapatasDirectas.json, GraficoDirectas.json, ...). One engine renders every template;
// a design window only fills its tables in the working report database and names its template.
//
// Format (every key optional unless marked *):
//   {
//     "plantilla": "ZapatasDirectas",        * the template's name (the file's base name)
//     "titulo": "ZAPATAS DIRECTAS",            title used when the heading row's Titulo is empty
//     "papel": "Carta" | "A4" | "Tabloide",    page size (Carta)
//     "orientacion": "vertical" | "horizontal",
//     "encabezado": "Generales",               asks for the heading block on every page (user, date,
//                                              project, calculist, title, version): the first row of
//                                              this table, completed by the program (EncabezadoPrograma)
//     "generales": [ group, ... ],             printed once, before the elements, from the heading row
//     "tabla": "ZapatasD",                   * main table: one element block per row
//     "orden": "Numero",                       column that orders the main table's rows
//     "bloque": {                            * how one row is printed
//       "titulo": "{Titulo}",                  left of the element's title bar; {Column} is replaced
//       "nombre": "Nombre: {Nombre}",          right of the title bar
//       "grupos": [ group, ... ]
//     }
//   }
// A group is a titled part of a block; exactly one of "campos", "tabla", "imagen", "texto":
//   { "titulo": "Datos", "columnas": 2,        labelled values, in 1 or 2 columns
//     "campos": [ { "etiqueta": "Carga axial de servicio", "simbolo": "P", "campo": "P",
//                   "formato": "0.00", "unidad": "tf" }, ... ] }
//   { "titulo": "Armado", "tabla": {           a table
//       "serie": ["3","4"], "omitir_vacias": true,   one row per item of the series: {n} in "campo"
//                                                    and "valor" is the item (columns of the same row)
//       "subtabla": "Columnas", "enlace": {"Nombre": "Nombre"}, "orden": "Numero",
//                                                    or one row per child row whose columns (left)
//                                                    equal the parent row's (right)
//       "columnas": [ { "titulo": "Barra", "valor": "#{n}" },
//                     { "titulo": "X por metro", "campo": "RX{n}", "formato": "texto" }, ... ] } }
//                                                    a column's "unidad" may hold {Column} of the parent row
//       "omitir_columnas_vacias": true,              a column read from the data that is blank in
//                                                    every row is left out (what does not apply)
//   { "titulo": "Figura", "imagen": "Grafico" }     a picture (BMP/PNG/JPEG bytes) from a column
//   { "imagen": "Grafico", "impresion": "Impresion" }   with the same picture at print resolution,
//                                                    used on pages (PDF, printer, viewer) when present
//   { "titulo": "Observaciones", "texto": "{Recomendaciones}" }   a paragraph; left out when empty
// A field with an empty "campo" leaves its place blank (to keep X and Y values side by side);
// "campo": "-MM1" prints the column's value with the opposite sign (a convention of its own).
// Formats: a number pattern ("0", "0.00", "#,##0.000"), "sino" (Sí/No of a boolean), "texto"
// (default for columns holding text), "lista:General|Local" (the word of a code 0, 1, ...). Numbers are right-aligned, with their unit after them.
#include <QList>
#include <QMap>
#include <QPageSize>
#include <QString>
#include <QStringList>

namespace cimbra {

struct CampoPlantilla {
  QString etiqueta;
  QString simbolo;
  QString campo;
  QString formato;
  QString unidad;
};

struct ColumnaPlantilla {
  QString titulo;
  QString campo;   // column read (with {n} of a series replaced), or empty
  QString valor;   // literal text (with {n} and {Column} replaced) when no campo
  QString formato;
  QString unidad;
};

struct TablaPlantilla {
  QStringList serie;
  bool omitirVacias = false;
  bool omitirColumnasVacias = false;
  QString subtabla;
  QMap<QString, QString> enlace;  // child column -> parent column
  QString orden;
  QList<ColumnaPlantilla> columnas;
};

struct GrupoPlantilla {
  enum class Tipo { Campos, Tabla, Imagen, Texto };
  Tipo tipo = Tipo::Campos;
  QString titulo;
  int columnas = 2;
  QList<CampoPlantilla> campos;
  bool omitirVacios = false;  // fields: one whose column holds no value (NULL) is left out (a spacer stays)
  TablaPlantilla tabla;
  QString imagen;  // column holding the picture
  QString imagenImpresion;  // column holding it at print resolution (optional)
  QString texto;   // paragraph with {Column} placeholders
};

struct PlantillaReporte {
  QString nombre;
  QString titulo;
  QString papel = QStringLiteral("Carta");
  bool horizontal = false;
  QString encabezado;
  QList<GrupoPlantilla> generales;
  QString tabla;
  QString orden;
  QString tituloBloque;
  QString nombreBloque;
  QList<GrupoPlantilla> grupos;

  // Every table the template reads (heading, main table, sub-tables), without repeats.
  QStringList Tablas() const;
};

// Reads a template file; throws ErrorReporte 53 when it is missing and 5 when it is not a template.
PlantillaReporte CargarPlantilla(const QString& archivo);
PlantillaReporte LeerPlantilla(const QByteArray& json, const QString& origen);

// The page size of a template's paper ("Carta" letter, "A4", "Tabloide" 11 × 17 in).
QPageSize::PageSizeId PapelReporte(const QString& papel);
bool PapelConocido(const QString& papel);

// Folder of the shipped templates: "Reportes" beside the program.
QString CarpetaPlantillas();
// Path of the template of a name ("ZapatasDirectas" -> <program>/Reportes/ZapatasDirectas.json).
QString ArchivoPlantilla(const QString& nombre);

}  // namespace cimbra
