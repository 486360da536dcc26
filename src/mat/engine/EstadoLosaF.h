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

// The report windows of the mat (later subsystems) that the report-choice dialog opens.
inline std::function<void()> AbrirReporteAnalisisLosaF;
inline std::function<void()> AbrirReporteDisenoLosaF;
// The grid-generation dialog, shown modally by the new-mat dialog's first way; answers
// RespuestaDialogo.
inline std::function<void(QWidget*)> AbrirNuevaLosaF;

}  // namespace cimbra
