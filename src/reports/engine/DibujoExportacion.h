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

// The picture control's naming: ".bmp" (bmp) or ".jpg" is added unless the name's last four
// characters already are that extension in any case.
QString NombreDibujoExportado(const QString& archivo, bool bmp);
// Writes BMP, or JPEG of quality 100, through a temporary file. Throws ErrorReporte.
void GuardarDibujoExportado(const QImage& imagen, const QString& archivo, bool bmp);

}  // namespace cimbra
