#pragma once
// The tools of the main window's menu bar and button bar: identifier, caption (with its access
// mark "&"), tooltip and category, and the order in which the two bars show them.
#include <QString>
#include <QStringList>
#include <vector>

namespace cimbra {

struct Herramienta {
  QString id;
  QString caption;
  QString tooltip;
  QString categoria;
};

struct MenuPrincipalDef {
  QString caption;
  QString id;
  QStringList entradas;  // tool identifiers; "|" is a separator line
};

const std::vector<Herramienta>& HerramientasPrincipal();
const Herramienta* BuscarHerramienta(const QString& id);
const std::vector<MenuPrincipalDef>& MenusPrincipal();
// Button bar, left to right; "|" is a separator.
const QStringList& BarraBotonesPrincipal();

// The design windows' tools, in the order the dispatcher compares them.
const QStringList& HerramientasDiseno();

}  // namespace cimbra
