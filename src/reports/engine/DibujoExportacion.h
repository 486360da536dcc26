#pragma once
// The drawing a design window hands to the drawing export window: its off-screen picture
// (the original's Picture4), by window index, and how that picture is saved.
//
// Opening protocol of a design window: VentanaActiva = its index; draw its view at
// TamanoDibujoExportacion(index, button) with ModoExportacion = -1; FijarDibujoExportacion(index,
// picture); show ExportarGrafico; then ModoExportacion = 0 and FijarDibujoExportacion(index, QImage()).
#include <QImage>
#include <QSize>
#include <QString>

namespace cimbra {

inline constexpr int CantidadVentanasDibujo = 16;  // 0 ZapatasDirectas ... 15 MurosGravedad

// Size of the off-screen picture in pixels (the twips of the table at 15 twips per pixel):
// 700 x 800 for the isolated footings, 933 x 633 for the others, with the larger sizes of some
// windows' drawing-export buttons (`desdeBoton`).
QSize TamanoDibujoExportacion(int ventana, bool desdeBoton = false);

// The persistent image of a window's off-screen picture; an empty image clears it.
void FijarDibujoExportacion(int ventana, const QImage& imagen);
// The picture of that window; empty for an index outside 0..15 or a window that set none.
QImage DibujoExportacion(int ventana);

// Writes BMP, or full-colour JPEG of `calidad`, through a temporary file that replaces `archivo`
// only when written whole. Throws ErrorReporte. The export window's picture control names the
// file and hands its rendering here.
void GuardarDibujoExportado(const QImage& imagen, const QString& archivo, bool bmp, int calidad = 100);

}  // namespace cimbra
