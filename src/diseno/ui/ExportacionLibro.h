#pragma once
// The end of a design window's workbook export: the workbook built from the result sheet's
// texts and saved, then the question whether to open it. Apart from the frame because the
// workbook layer and the grid name their alignments alike.
#include <QString>
#include <QStringList>

#include "diseno/engine/LibroResultados.h"

namespace cimbra {

// A step the spreadsheet would refuse is reported ("Error: n..." with its description) and
// nothing is saved; a failed save is reported and nothing is asked. True when the file was saved.
bool GuardarLibroResultados(const QString& camino, const DisenoLibroResultados& diseno, const QString& encabezado,
                            const QStringList& filas);

}  // namespace cimbra
