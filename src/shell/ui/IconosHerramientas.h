#pragma once
// The pictures of the main window's tools: one drawing per tool (data/iconos/<id without
// "ID_">.svg, built into the program), the same in the button bar and the menus.
#include <QIcon>
#include <QString>

namespace cimbra {

// Resource path of a tool's drawing (":/iconos/ZapatasD.svg" for "ID_ZapatasD").
QString RecursoIconoHerramienta(const QString& id);
// The tool's icon drawn at the sizes the bars and menus use; a null icon for an unknown tool.
QIcon IconoHerramienta(const QString& id);

}  // namespace cimbra
