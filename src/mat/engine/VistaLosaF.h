#pragma once
// The mat picture's geometry without drawing: projection of the joints, the fit of the scale to
// a surface, the pixel mapping, the zoom and pan arithmetic of the drawing surface, the
// perspective dialog's steps, and picking joints and members with a band or a click.
//
// A projected point (xp, yp) in metres lies at column EscalaPantalla·xp + CentroX and row
// CentroY − EscalaPantalla·yp, each the nearest pixel (halves to even).
#include <QPoint>
#include <QRect>
#include <cstdint>

#include "mat/engine/ModeloLosaF.h"

namespace cimbra {

// ProyectarPunto: x, z in plan and y up (m), the angles in radians; D is set on first use to
// the larger projected extent + 5 (Dmin the larger extent).
void ProyectarPunto(EstadoGraficoLosaFT& e, double x, double y, double z, double a1, double a2, double& xp, double& yp);
// ProyectarJuntas: XP, YP of every joint from its centred coordinates and the view angles.
void ProyectarJuntas(const ModeloLosaFT& m, EstadoGraficoLosaFT& e);
// LimitesProyectados: extents of the projected joints shown (only the current line's while one
// line is shown alone), each to 3 decimals; 0 with no joint.
void LimitesProyectados(const ModeloLosaFT& m, EstadoGraficoLosaFT& e);
bool VistaEnPlanta(const ModeloLosaFT& m);  // exactly −90 and 0
// The fit rule: plan min(0.7·W/A, 0.7·H/B), other views min(0.6·W/(A+1), 0.65·H/(B+1)); a
// zero extent counts as 0.01; a tie keeps the width's.
double EscalaAjuste(const ModeloLosaFT& m, double ancho, double alto, int W, int H);

// Projection, fit (when asked), scale, size factor and origin for a surface of W x H pixels at
// the program's FactorZoom and pan: what every redraw does before its layers.
void PrepararTransformacion(const ModeloLosaFT& m, EstadoGraficoLosaFT& e, int W, int H);
QPoint PixelJunta(const EstadoGraficoLosaFT& e, int32_t junta);
QPoint PixelDe(const EstadoGraficoLosaFT& e, double xp, double yp);

// The rubber band between a press and the pointer: left, top, width and height (a click has size
// 0); its right edge is left + width and its bottom top + height.
QRect BandaLosaF(double x1, double y1, double x2, double y2);

// ---- zoom and pan of the surface (on FactorZoom, DesplazamientoX, DesplazamientoY) ----
// Keeps the model point under pixel (px, py) there after the factor becomes `nuevo`.
void FijarPuntoZoom(const EstadoGraficoLosaFT& e, double px, double py, double nuevo);
// One wheel notch (forward zooms in by 0.25); false (nothing changed, no redraw) when a notch
// backward finds the factor already at the floor 0.5.
bool PasoZoomRueda(EstadoGraficoLosaFT& e, double px, double py, bool adelante);
// The stationary zoom's press: left + 0.25, other buttons − 0.25 down to 0.25.
bool PasoZoomEstacionario(EstadoGraficoLosaFT& e, double px, double py, bool izquierdo);
// Zoom realtime: a drag from row y0 to row y about the anchor (dragging up enlarges).
void PasoZoomRealtime(const EstadoGraficoLosaFT& e, double ancla_x, double ancla_y, double y0, double y);
// Zoom window: a band of more than 10 x 10 pixels fills the W x H surface in its tighter
// direction with its upper-left corner at the surface's; false for a smaller band.
bool AplicarZoomVentana(const EstadoGraficoLosaFT& e, QRect banda, int W, int H);
// Zoom in / out by 0.1 (out stops at 0.5).
void AcercarZoomLosaF();
void AlejarZoomLosaF();

// ---- the perspective dialog: D between Dmin and Dmin + 200 in steps of 10 ----
bool AumentarPerspectiva(EstadoGraficoLosaFT& e);   // false when already at Dmin
bool DisminuirPerspectiva(EstadoGraficoLosaFT& e);  // false when already at Dmin + 200
void RestablecerPerspectiva(EstadoGraficoLosaFT& e);

// ---- picking (the projection of the last redraw) ----
// The band's joints (strictly inside) and the joints within 7 pixels of all four sides of a
// small band (a click); only the joints the view shows. Without `agregar` the selection (and
// JuntasPrincipales) is emptied first. Returns the joints selected by this pick.
int SeleccionarJuntas(const ModeloLosaFT& m, EstadoGraficoLosaFT& e, QRect banda, bool agregar);
// The band's members by the pick rules of ModoSeleccion 2, 3 or 4; a member counts the same
// whichever end is stored first (its ends are taken left to right, or bottom to top).
int SeleccionarMiembros(const ModeloLosaFT& m, EstadoGraficoLosaFT& e, QRect banda, bool agregar);
// LeaJunta: the lowest-numbered joint within round(0.2·EscalaPantalla) pixels, held to 5..10,
// of (x, y) in both directions; 0 when none.
int32_t JuntaEnPunto(const ModeloLosaFT& m, const EstadoGraficoLosaFT& e, double x, double y);
int ToleranciaLectura(const EstadoGraficoLosaFT& e);
// Manual insertion: the first joint whose screen position is less than 10 pixels from (x, y)
// in both directions; 0 when none.
int32_t JuntaBajoPulsacion(const ModeloLosaFT& m, const EstadoGraficoLosaFT& e, double x, double y);
// The member under a pixel (the section preview): the first in member order whose segment
// passes within 10 pixels, its ends excluded; 0 when none.
int32_t MiembroEnPunto(const ModeloLosaFT& m, const EstadoGraficoLosaFT& e, double x, double y);

// Whether the current view shows joint j / member k in colour.
bool JuntaEnVista(const ModeloLosaFT& m, const EstadoGraficoLosaFT& e, int32_t j);
bool MiembroEnVista(const ModeloLosaFT& m, const EstadoGraficoLosaFT& e, int32_t k);

// The display defaults the window sets when it opens (InicializarValores): plan view, zoom 1,
// no pan, every label off, empty selections. Kept: the current line, the perspective and the
// springs switches, the generation mode and the principal joints.
void InicializarValoresLosaF(ModeloLosaFT& m, EstadoGraficoLosaFT& e);

}  // namespace cimbra
