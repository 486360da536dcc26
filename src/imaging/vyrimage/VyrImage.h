#pragma once
// VyrImage, the image-filter library: brush strokes from gradient and Gabor
// orientation fields, contour maps, cartoon smoothing, bilateral smoothing, tone
// controls, histogram equalisation and picture reduction, over arrays owned by
// the caller. Nothing is kept between calls except the library's own random
// generator (not DalvoImage's: each library draws from its own state).
//
// Conventions (as in DalvoImage, on the shared frame of imaging/comun):
// * Every export starts with imagen::ModoAritmetico(), binds every array it
//   will touch over the index range it will address, and returns
//   Llamada::Rechazada, having written nothing, when a binding fails or an
//   argument would lead outside the arrays. Pixel arrays are 0-based; kernels,
//   tables and maps are indexed from their own lower bounds.
// * `MaxX` and `MaxY` are the largest x and y indices (width − 1, height − 1);
//   negative values give an empty picture, over which a call does nothing.
// * Roundings are halves to even (imagen::RedondearPar / AEntero); a byte store
//   keeps the low 8 bits (imagen::ByteBajo) unless a clamp is named.
// * A 16-bit switch is on when it is −1.
#include <cstdint>

#include "imaging/comun/Aleatorio.h"
#include "imaging/comun/Aritmetica.h"
#include "imaging/comun/Arreglo.h"
#include "imaging/comun/Colores.h"
#include "imaging/comun/Enlace.h"

namespace cimbra::vyr {

using imagen::Extendido;
using imagen::Llamada;
using imagen::VistaArreglo;

// A pixel array as the caller passes it: bytes (channel, x, y) from 0, channel
// 0 blue, 1 green, 2 red, 3 alpha.
using Imagen = VistaArreglo<uint8_t>;

// A record of three doubles: (hue·255, saturation·255, perceived brightness) in
// an HSP map, (vertical, horizontal, edge value) in a gradient map, (L, a, b) in
// a Lab plane.
struct Terna {
  double primero = 0, segundo = 0, tercero = 0;
  bool operator==(const Terna&) const = default;
};
using LabValue = Terna;

// The library's random generator (state 0xFFFFFFFF when the library starts).
imagen::GeneradorAleatorio& GeneradorVyr();

// Direction of (x, y) in radians, 0 (inclusive) to 2π; (0, 0) gives 0.
double VectorAngle(double x, double y);

// Colour models of the library.
void RGBToHSP(uint8_t red, uint8_t green, uint8_t blue, double& hue, double& saturation, double& brightness);
double HueDistance(double h1, double h2);
uint8_t ClampTop255(double v);
uint8_t ClampBottom0(double v);
void RGBToLab(double red, double green, double blue, double& L, double& a, double& b);
void LabToRGB(double L, double a, double b, double& red, double& green, double& blue);

// ---- Stroke table and gradient stroke painter ----
// Stamps for angles 0..360 and sizes 0..21; the point dimension must reach 155.
Llamada SetupStrokeMain(const VistaArreglo<int32_t>& StrokeCount, const VistaArreglo<int32_t>& StrokeDX,
                        const VistaArreglo<int32_t>& StrokeDY, const VistaArreglo<double>& StrokeWeight);
// Strokes along strong gradients in the pixel's colour and, on flat ground, fill
// strokes in the reduced picture's colours; ink accumulates in Canvas.
Llamada NewApply3(const VistaArreglo<double>& KernelX, const VistaArreglo<double>& KernelY, const Imagen& Src,
                  const VistaArreglo<double>& GradientMagnitude, const VistaArreglo<double>& GradientDirection,
                  const Imagen& Reduced, const VistaArreglo<int32_t>& StrokeCount,
                  const VistaArreglo<int32_t>& StrokeDX, const VistaArreglo<int32_t>& StrokeDY,
                  const VistaArreglo<double>& StrokeWeight, const VistaArreglo<double>& Canvas, const Imagen& Dst,
                  int16_t Margin, int16_t& StrokeSize, const double& EdgeThreshold, const double& FillStrength,
                  const int16_t& SearchMode, double Scratch, int32_t KernelRadius, int32_t MaxX, int32_t MaxY);
// Direction of the gradient (gx, gy), 0 (inclusive) to 2π; (0, 0) gives 3π/2.
double GradientAngle(const double& gx, const double& gy);
// Direction for a fill stroke at (x, y): of the first pixel a golden-angle spiral
// finds stronger than the threshold (spiral), or of the strongest pixel on the
// first ring that holds one (ring); π/4 when the search gives up. The maps cover
// (0..MaxX, 0..MaxY); only pixels strictly inside are read.
double SpiralDirectionSearch(int32_t x, int32_t y, double threshold, const imagen::Matriz<double>& magnitude,
                             const imagen::Matriz<double>& direction, int32_t MaxX, int32_t MaxY);
double RingDirectionSearch(int32_t x, int32_t y, double threshold, const imagen::Matriz<double>& magnitude,
                           const imagen::Matriz<double>& direction, int32_t MaxX, int32_t MaxY);
// ---- end stroke painter ----

// ---- Layered stroke painter and its base layer modes ----
// A stroke whose code lies outside CosTable/SinTable paints nothing.
Llamada DrawALLStrokes(const VistaArreglo<double>& Canvas, const Imagen& Dst,
                       const VistaArreglo<int16_t>& BaseOrientation, const Imagen& Src,
                       const VistaArreglo<double>& BrushWork, const Imagen& InkSource,
                       const VistaArreglo<int16_t>& EdgeOrientation, const VistaArreglo<double>& EdgeStrength,
                       const VistaArreglo<double>& FlowSmoothX, const VistaArreglo<double>& FlowSmoothY,
                       const VistaArreglo<double>& FlowX, const VistaArreglo<double>& FlowY,
                       const VistaArreglo<double>& CosTable, const VistaArreglo<double>& SinTable, double EdgeInk,
                       int16_t PaintBase, int16_t BaseMode, int32_t Jitter, double BaseInk, int32_t RedStep,
                       int32_t GreenStep, int32_t BlueStep, int32_t ColourStep, int32_t MaxX, int32_t MaxY);
// ---- end layered painter ----

// ---- Contour maps ----
Llamada ContourImage(const Imagen& Source, const VistaArreglo<Terna>& HSPMap, const VistaArreglo<Terna>& GradientMap,
                     const Imagen& EdgeMap, double EdgeGain, double GradientGain, const double& HueWeight,
                     int32_t MaxX, int32_t MaxY);
Llamada ContourApply(const Imagen& Picture, const Imagen& EdgeMap, int32_t MaxX, int32_t MaxY);
Llamada ContourApplyC(const Imagen& Picture, const Imagen& EdgeMap, int32_t MaxX, int32_t MaxY);
// A negative Gain gives no power of k: the edge map is written as 0.
Llamada ContourBySobel(const VistaArreglo<Terna>& HSPMap, const Imagen& EdgeMap, double Gain, double Mix,
                       int32_t MaxX, int32_t MaxY, int32_t Reserved);
Llamada ContourBySobel2(const VistaArreglo<Terna>& HSPMap, const Imagen& EdgeMap, double Gain, double Mix,
                        int32_t MaxX, int32_t MaxY, int32_t Reserved);
// ---- end contour maps ----

// ---- Orientation filters ----
Llamada ApplySobelFilter(const Imagen& Source, const VistaArreglo<int16_t>& EdgeOrientation,
                         const VistaArreglo<double>& FlowX, const VistaArreglo<double>& FlowY,
                         const VistaArreglo<double>& EdgeStrength, int16_t FoldDirection, int32_t MaxX,
                         int32_t MaxY);
Llamada ApplyGaborFilter(const Imagen& Source, const VistaArreglo<double>& GaborResponse,
                         const VistaArreglo<double>& GaborKernels, const VistaArreglo<double>& FlowX,
                         const VistaArreglo<double>& FlowY, const VistaArreglo<int16_t>& EdgeOrientation,
                         const VistaArreglo<double>& EdgeStrength, int32_t MaxX, int32_t MaxY);
Llamada ApplyGaborFilterK(const Imagen& Sketch, const VistaArreglo<double>& ChannelResponse,
                          const VistaArreglo<double>& GaborKernels, const Imagen& Source, int32_t MaxX, int32_t MaxY,
                          int32_t Reserved);
// ---- end orientation filters ----

// ---- Bilateral tables, cartoon smoothing and quantisation, bilateral smoothing ----
Llamada zInitSpatialDomainC(const VistaArreglo<double>& DistanceTable, const VistaArreglo<double>& SpatialWeights,
                            double Sigma);
Llamada zInitIntensityDomainC(const VistaArreglo<double>& RangeWeights, double Sigma, int16_t Kind);
// A window whose weights sum to 0 keeps the centre's value.
Llamada DrawCartoonizerP(const Imagen& Dst, const VistaArreglo<LabValue>& LabPlane,
                         const VistaArreglo<double>& Smoothed, const VistaArreglo<double>& Working, const Imagen& Src,
                         const VistaArreglo<double>& RangeWeights, const VistaArreglo<double>& SpatialWeights,
                         int32_t WindowRadius, int32_t Iterations, int16_t RGBMode, int32_t MaxX, int32_t MaxY,
                         int32_t Reserved);
Llamada QuantizeLuminanceC(const Imagen& Dst, const VistaArreglo<LabValue>& LabPlane, int32_t MaxX, int32_t MaxY,
                           int32_t Levels, double Blend);
Llamada BetterImage(const Imagen& Pixels, const Imagen& Work, const VistaArreglo<double>& RangeTable,
                    const VistaArreglo<double>& SpatialWeights, int32_t WindowRadius, int16_t Iterations, int32_t MaxX,
                    int32_t MaxY, int16_t AlphaMode);
// ---- end bilateral ----

// ---- Tone controls, histogram equalisation, reduction ----
Llamada NewQuarnBriscoBCS(const Imagen& Pixels, int32_t Brightness, int32_t Contrast, int32_t Saturation,
                          int32_t MaxX, int32_t MaxY);
Llamada NewQuarnBriscoExposure(const Imagen& Pixels, double Exposure, int32_t MaxX, int32_t MaxY);
Llamada NewQuarnBriscoHistogramEQU(const Imagen& Pixels, double Power, int32_t MaxX, int32_t MaxY);
Llamada BriscoHistogramEQUC(const Imagen& Pixels, const Imagen& Dst, const VistaArreglo<int32_t>& HistRed,
                            const VistaArreglo<int32_t>& HistGreen, const VistaArreglo<int32_t>& HistBlue,
                            int32_t MaxX, int32_t MaxY, double Power);
Llamada NewReducePicBy2(const Imagen& Src, const Imagen& Dst, int32_t MaxX, int32_t MaxY);
Llamada NewReducePicBy4(const Imagen& Src, const Imagen& Dst, int32_t MaxX, int32_t MaxY);
// ---- end tone, equalisation, reduction ----

namespace detalle {
// Width and height for MaxX and MaxY: 0 for a negative index, nullopt when the
// count does not fit a 32-bit size.
bool Extension(int32_t maximo, int32_t& extension);
}  // namespace detalle

}  // namespace cimbra::vyr
