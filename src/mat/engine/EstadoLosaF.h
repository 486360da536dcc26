#pragma once
// Module state of the mat window and its dialogs, handed over between openers and dialogs.
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace cimbra {

inline uint8_t OpcionReporteLosaF = 0;  // 0 or 1 from the report-choice dialogs
inline QString TituloNuevo;             // title of the mat being created (NuevoGrid -> NuevaLosaF)
inline uint8_t LosaExistente = 0;       // 1 while the grid generator regenerates the current mat
// Whether the grid dialog creates a mat or regenerates the current one.
enum class GeneracionLosaF : uint8_t { Crear = 0, Regenerar = 1 };
inline GeneracionLosaF ModoGeneracionLosaF = GeneracionLosaF::Crear;
// The resistant-line diagrams of the mat's results (a later window); nothing while it is absent.
inline std::function<void(QWidget*)> AbrirDiagramasLosaF;
// The table filters' answer: -1 accepted; the criterion goes in OpcionReporteLosaF.
inline int16_t RespuestaFiltro = 0;
inline double ValorFiltro = 0;         // a coordinate (m) or a resistant line's number
inline int16_t TipoVigaFiltro = 0;     // the beam type of the member filter
inline QString DimensionesFiltro;      // its "B x H" text
inline int16_t CambioJuntas = 0;        // -1: a dialog changed the joints or the resistant lines
inline int16_t CambioMiembros = 0;      // -1: a dialog changed the members or the beam types

// The report windows of the mat (later subsystems) that the report-choice dialog opens.
inline std::function<void()> AbrirReporteAnalisisLosaF;
inline std::function<void()> AbrirReporteDisenoLosaF;
// The grid-generation dialog, shown modally by the new-mat dialog's first way; true when it
// generated and stored the mat.
inline std::function<bool(QWidget*)> AbrirNuevaLosaF;

}  // namespace cimbra
