/*
 * Ready-made operations that the windows share over any Grid: numeric columns, centred text rows,
 * copy and paste of blocks, and the pop-up menu. They translate plain codes and flags into the
 * grid's own types and leave the work to Grid. The separators and the stored block are
 * program-wide values, so LeerSeparadores must have run for its separators to be used, and a block
 * stored for one grid is seen by a call for another.
 */
#include "platform/grid/FormatosGrid.h"

#include <QMenu>

#include "core/engine/Estado.h"
#include "platform/grid/Grid.h"

namespace cimbra {

namespace {

// Codes other than 0 and 2 align to the right.
AlineacionH CodigoHorizontal(int32_t codigo) {
  switch (codigo) {
    case 0: return AlineacionH::Izquierda;
    case 2: return AlineacionH::Centro;
    default: return AlineacionH::Derecha;
  }
}

AlineacionV CodigoVertical(int32_t codigo) {
  switch (codigo) {
    case 0: return AlineacionV::Arriba;
    case 1: return AlineacionV::Abajo;
    default: return AlineacionV::Centro;
  }
}

// A format holds one character per separator, so the first is taken; an empty text gives the
// fallback.
QChar PrimerCaracter(const QString& texto, QChar siFalta) { return texto.isEmpty() ? siFalta : texto.front(); }

}  // namespace

void FormatoCeldaNumerica(Grid& Rejilla, int32_t Columna1, int32_t Columna2, int32_t Decimales,
                          int32_t AlineacionHorizontal, int32_t AlineacionVertical,
                          bool MilesVisibles, bool Negativos, bool NegativosEnRojo) {
  FormatoNumero formato;
  formato.decimales = Decimales;
  // A minimum of 0 also stops the minus sign at the keyboard, since EsNumeroParcial refuses it
  // when the minimum isn't negative.
  formato.minimo = Negativos ? -9999999999.99 : 0.0;
  formato.maximo = 9999999999.99;
  formato.separadorDecimal = PrimerCaracter(SeparadorDecimal, QLatin1Char('.'));
  formato.separadorMiles = PrimerCaracter(SeparadorMiles, QLatin1Char(','));
  formato.milesVisibles = MilesVisibles;
  formato.negativosEnRojo = NegativosEnRojo;
  const Bloque bloque = Bloque::Columnas(Columna1, Columna2);
  Rejilla.fijarFormatoNumero(bloque, formato);
  Rejilla.fijarAlineacion(bloque, CodigoHorizontal(AlineacionHorizontal), CodigoVertical(AlineacionVertical));
}

std::pair<QString, QString> SeparadoresDe(const QLocale& locale) {
  QLocale conGrupos = locale;
  conGrupos.setNumberOptions(QLocale::DefaultNumberOptions);   // the C locale omits groups otherwise
  const QString texto = conGrupos.toString(1234.56, 'f', 2);
  // In "1,234.56" position 1 holds the thousands mark and position 5 the decimal one.
  return {texto.mid(5, 1), texto.mid(1, 1)};
}

void LeerSeparadores() {
  const auto [decimal, miles] = SeparadoresDe(QLocale::c());
  SeparadorDecimal = decimal;
  SeparadorMiles = miles;
}

void FormatoColumnaSpread(Grid& Rejilla, int16_t Fila) {
  // Covers the columns that exist now; columns added later don't get this format.
  const Bloque bloque{1, Fila, Rejilla.columnas(), Fila};
  Rejilla.fijarFormatoTexto(bloque);
  Rejilla.fijarAlineacion(bloque, AlineacionH::Centro, AlineacionV::Centro);
}

void CopiarBloque(Grid& Rejilla, int32_t Columna1, int32_t Fila1, int32_t Columna2, int32_t Fila2) {
  Rejilla.copiarBloque({Columna1, Fila1, Columna2, Fila2});
}

// The last argument lets the paste through in modes that refuse typing.
void PegarBloque(Grid& Rejilla, int32_t Columna, int32_t Fila) { Rejilla.pegar(Columna, Fila, true); }

void CopiarBloqueSeleccionado(Grid& Rejilla) {
  auto& b = BloqueSeleccionado;
  // Columna1 at 0 means that no block is stored, as grid columns start at 1. Clearing it below is
  // enough to forget the block, because the other three are overwritten here.
  if (b.Columna1 == 0) b = {Rejilla.columnaActiva(), Rejilla.filaActiva(), Rejilla.columnaActiva(), Rejilla.filaActiva()};
  CopiarBloque(Rejilla, b.Columna1, b.Fila1, b.Columna2, b.Fila2);
  b.Columna1 = 0;
  b.Fila1 = 0;
  Rejilla.clearSelection();
}

QMenu* MenuPantallaGrid(QWidget* dueno, const std::vector<std::pair<QString, QString>>& herramientas,
                        std::function<void(const QString&)> herramienta) {
  auto* menu = new QMenu(QStringLiteral("Pantalla"), dueno);
  menu->setObjectName(QStringLiteral("ID_Pantalla"));
  for (const auto& [id, caption] : herramientas) {
    if (!menu->isEmpty()) menu->addSeparator();
    QAction* accion = menu->addAction(caption);
    accion->setObjectName(id);
    // The function and the identifier are captured by copy, as the menu outlives this call.
    QObject::connect(accion, &QAction::triggered, menu, [herramienta, id] { herramienta(id); });
  }
  return menu;
}

void MenuConClicDerecho(Grid& Rejilla, QMenu* menu) {
  Rejilla.setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu is the connection's context, so the connection ends with it. The point comes in
  // viewport coordinates, hence the mapping through the viewport.
  QObject::connect(&Rejilla, &QWidget::customContextMenuRequested, menu,
                   [&Rejilla, menu](const QPoint& p) { menu->popup(Rejilla.viewport()->mapToGlobal(p)); });
}

}  // namespace cimbra
