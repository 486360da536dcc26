#pragma once
// Lays out a window that is not shown yet, at the size it will show with.
class QWidget;

namespace cimbra {

// The tooltip control takes a control's hit area from the control's size when the control is
// bound, so a window arranged by layouts is laid out before its tooltips are set up. A window
// not sized yet takes its preferred size and keeps it when shown; every page of its tab
// containers is placed, and the page each one shows is kept.
// A form dialog (boxes and options, no list, sheet or drawing that could use more room) passes
// `tamanoFijo`: it keeps that size, so it can never be stretched into empty areas.
void DisponerControles(QWidget* ventana, bool tamanoFijo = false);

}  // namespace cimbra
