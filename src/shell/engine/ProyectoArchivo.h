#pragma once
// The project file's life cycle without windows: template copies, checks of a chosen file,
// the main window's caption and the one-row table "Proyecto".
#include <QDate>
#include <QString>
#include <cstdint>

#include "core/engine/Estado.h"

namespace cimbra {

class Conexion;

QString PlantillaProyecto();   // <program>/Imagen/Cimbra.vyr
QString CarpetaProyectos();    // <data root>/Proyectos

// The file's name without its folder, as the file dialog reports it.
QString TituloArchivo(const QString& camino);

// "Cimbra 2024   Proyecto:[" + TituloProyecto + "]".
QString TituloVentanaPrincipal();

// Records the chosen project in CaminoProyecto and TituloProyecto.
void FijarProyecto(const QString& camino);

// A new project: the empty template copied onto `destino` (replacing a file there only once the
// copy is complete). False with the reason in `error` when the template is missing or the copy fails.
bool CrearArchivoProyecto(const QString& destino, QString* error = nullptr);

// Save-as: the current project copied onto `destino`, the same way.
bool CopiarArchivoProyecto(const QString& origen, const QString& destino, QString* error = nullptr);

enum class EstadoArchivoProyecto {
  Bueno, NoExiste, SoloLectura, Bloqueado, NoEsBaseDatos, NoEsProyecto, FormatoWindows,
  CarpetaSoloLectura,  // the file may be written, its folder not: SQLite's journal cannot be made there
  FaltaTabla,          // a table of the project template is missing (TablaFaltanteProyecto names it)
  NoEsArchivo,         // something is there, but no regular file (a folder, a pipe, a broken link)
  CaminoLargo,         // a path longer than SQLite opens (LargoMaximoCaminoSqlite bytes)
  DiarioAjeno,         // "<file>-journal" beside it is no file: SQLite cannot tell whether to roll it back
};

// The longest path, in bytes, that SQLite's file layer opens: its 512 must hold the journal's
// name too, the path with "-journal" after it.
inline constexpr int LargoMaximoCaminoSqlite = 512 - 8;

// Whether the file starts with the signature of a Jet or ACE database (the Windows version's).
bool EsArchivoJet(const QString& camino);

// Whether `camino` can be taken as the project: a present, writable SQLite file, not locked by
// another connection, holding the table "Proyecto". A Jet file is FormatoWindows.
EstadoArchivoProyecto ComprobarArchivoProyecto(const QString& camino);

// The first table of the project template that `camino` lacks; empty when it has them all (or
// when the template is not there to compare).
QString TablaFaltanteProyecto(const QString& camino);

// The Spanish text that explains a state other than Bueno (empty for Bueno).
QString MensajeArchivoProyecto(EstadoArchivoProyecto estado, const QString& camino);

// The row of "Proyecto". Fecha travels as the text "dd/MM/yyyy".
struct FilaProyecto {
  QString Proyecto;
  QString Calculista;
  QDate Fecha;
  QString Responsable;
  QString Recomendaciones;
  int16_t OpcionDiametro = 0;
};

// "dd/MM/yyyy" (day first, always).
QString TextoFecha(const QDate& fecha);
// Reads "dd/MM/yyyy" (also d/M/yyyy and yyyy-MM-dd) day first; an invalid QDate for anything else.
QDate LeerFecha(const QString& texto);

// The row of a new project: empty texts, today's date, OpcionDiametro 0; added and saved at once.
bool AgregarFilaProyectoNueva(Conexion& conexion, const QDate& hoy, QString* error = nullptr);
// Reads the project's one row; false when the table cannot be read or is empty, and false with
// the reason in `error` when it holds more than one row or a bar option that is neither.
bool LeerFilaProyecto(Conexion& conexion, FilaProyecto* fila, QString* error = nullptr);
// Writes the first row (adds it when the table is empty) in one transaction. Texts are written
// as given: the caller trims what the dialog trims.
bool EscribirFilaProyecto(Conexion& conexion, const FilaProyecto& fila, QString* error = nullptr);

// The general-data reader of the design windows: the first row into DatosGeneralesProyecto, the
// bar table reloaded, and OpcionDiametro into OpcionDiametroBarras (Descripcion stays empty).
// When the row cannot be read both are emptied (inch bar names), so that no window goes on with
// the data of the project opened before; `error` then says why, where the row itself is at fault.
bool LeerDatosGeneralesProyecto(Conexion& conexion, QString* error = nullptr);
// The same from the project in use (CaminoProyecto), for the windows that hold no connection.
bool LeerDatosProyectoEnUso();

}  // namespace cimbra
