#pragma once
// Fills empty rowid tables of a closed SQLite file by writing their b-tree pages directly, for
// results files of hundreds of thousands of rows where SQLite's statement engine costs far more
// than the bytes themselves. What a reader gets back is what SQLite's own INSERT of the same bound
// values would give: rowids 1..n in row order, an integer column storing the bound 64-bit
// integer, a REAL column storing an integral value in integer form (so −0.0 reads back as 0) and
// NaN as NULL.
//
// The file must be closed by every connection while it is written. Only files in the form this
// writer knows are touched (no auto-vacuum, pages of 512..65536 bytes, rollback journal mode);
// `Abrir` refuses anything else and the caller then inserts through SQLite.
#include <QString>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace cimbra {

class PaginasSqlite {
 public:
  PaginasSqlite() = default;
  PaginasSqlite(const PaginasSqlite&) = delete;
  PaginasSqlite& operator=(const PaginasSqlite&) = delete;
  ~PaginasSqlite();

  // Reads the header of `archivo`. False (and nothing written) when the file is not in a form
  // this writer fills.
  bool Abrir(const QString& archivo, QString* error = nullptr);

  // Appends the tree of one table whose root page is `raiz` and which holds no row: `filas`
  // rows of `enteros + reales` values each, row after row in `valores`, the first `enteros` of a
  // row bound as integers (truncated) and the rest as doubles. No rows leaves the table as it is.
  bool LlenarTabla(uint32_t raiz, int enteros, int reales, const std::vector<double>& valores,
                   QString* error = nullptr);

  // Writes the new page count and change counter into the header and closes the file.
  bool Cerrar(QString* error = nullptr);

 private:
  bool Escribir(uint32_t pagina, const std::vector<unsigned char>& datos);
  bool Fallar(const QString& texto, QString* error);

  std::FILE* archivo_ = nullptr;
  uint32_t tamano_ = 0;   // bytes per page
  uint32_t util_ = 0;     // bytes per page less the reserved tail
  uint32_t paginas_ = 0;  // pages in the file
  uint32_t cambios_ = 0;  // file change counter
};

}  // namespace cimbra
