#pragma once
// Column loads of the mat: the working copy that the column-load dialog edits and accepts, the
// import of building loads from a reaction file, and the column-load workbook.
//
// The load groups belong to the load-case positions 1 to 4 (CP, CV, SX, SY) whatever codes the
// cases have; a positive P acts downward.
#include <QString>
#include <QStringList>

#include <vector>

#include "mat/engine/ModeloLosaF.h"
#include "platform/workbook/LibroExcel.h"

namespace cimbra {

// LLeneCargas: the model's columns as the dialog's working copy (1..NColumnas). A column
// dimension of 0 becomes 0.4 m in the model first, whether the dialog is then accepted or not:
// no column reaches the design without a size.
std::vector<ColumnaLosaF> LLeneCargas(ModeloLosaFT& modelo);

// VerifiqueCeldas: the copy resized to n rows keeping the first ones; added rows stand on no
// joint with zero loads and 0.4 m dimensions.
void DimensionarCargas(std::vector<ColumnaLosaF>& copia, int n);

enum class ComponenteCargaLosaF { P, MX, MY };
// The component multiplied by −1 in all four cases of every row.
void CambiarSignoCargas(std::vector<ColumnaLosaF>& copia, ComponenteCargaLosaF componente);

// The refusal of a typed joint number (column 1 of the grid), empty when it is 1..NJ.
QString VerificarJuntaColumna(int64_t junta, int32_t numeroJuntas);
// The refusal of a column count above NJ, empty otherwise.
QString VerificarNumeroColumnas(int64_t n, int32_t numeroJuntas);

// The dialog's acceptance: the model's list becomes the copy. Refused (model unchanged, the
// message names the first row) when a row stands on a joint that does not exist or holds a load
// or dimension that is no number.
bool AsumirCargas(ModeloLosaFT& modelo, const std::vector<ColumnaLosaF>& copia, QString* error = nullptr);

// Import of ReaccionesDesglosadas of a building reaction file (kgf, kgf·m), its rows in Numero
// order onto the dialog's rows by position: P = −PFCP/1000, MX = −MFYCP/1000, MY = −MFXCP/1000 and
// so on (the live load adds its two parts; SX takes PXCS and MXCS as MY, SY takes PYCS and MYCS as
// MX). The copy gets as many rows as the file; a row it keeps keeps its joint and dimensions, a row
// added stands on joint 0 with 0.4 x 0.4 m. Nothing changes when the file cannot be read, has no
// rows, or holds a value that is no number or lies outside the boxes' range.
bool ImportarCargasNorvel(const QString& archivo, std::vector<ColumnaLosaF>& copia, QString* error = nullptr);

// Options of the spreadsheet options dialog used by the workbook.
struct OpcionesLibroCargas {
  bool Colores = false;
  bool SinRecuadro = false;
  bool Inmovilizar = false;
};

// The column-load workbook: sheet "CARGAS EN VUZODUZURER" with the title block, the grid's three
// header rows and one row per column (numbers as numbers), the columns of absent cases at width
// 0. Written to `archivo`; false with the reason when it cannot be written.
bool ExportarCargasExcel(const QString& archivo, const ModeloLosaFT& modelo, const std::vector<ColumnaLosaF>& copia,
                         const OpcionesLibroCargas& opciones, QString* error = nullptr);

// Saves a mat table's workbook over `archivo` as every export saves its workbook; false with the
// message that names the file and the cause (a full disk, a folder it may not write in).
bool GuardarLibroTablaLosaF(const LibroExcel& libro, const QString& archivo, QString* error);

// The three header rows of the column-load grid (15 columns), the case names from the model.
std::vector<QStringList> EncabezadosCargas(const ModeloLosaFT& modelo);

}  // namespace cimbra
