#pragma once
// Colour procedures shared by the effects: packed colours, clamps, RGB ⇄ HSL and
// HSV, extremes, colour distance, the level tone step, byte interpolation, two
// angle procedures and the grey map. Packed colour: red + 256·green + 65536·blue
// (bits 24..31 ignored). HSL hue in sixths of a turn (−1..5 from RGBToHSL), HSV
// hue in turns (0..1). Pi is kPiLibreria.
#include <cstdint>

#include "imaging/comun/Enlace.h"

namespace cimbra::imagen {

void SplitRGB(int32_t colour, int16_t& low, int16_t& middle, int16_t& high);
void ClampByteInt(int16_t& value);
void ClampByteLong(int32_t& value);

// Tone step of pixel (x, y) by a level: 1..254 gives each channel + level − 255,
// floored at 0; 0 gives white; below 0 or from 255 on nothing is written.
void LevelTonePixel(const Pixeles& imagen, int16_t& red, int16_t& green, int16_t& blue, const int16_t& level,
                    int32_t x, int32_t y);

void RGBToHSL(int16_t red, int16_t green, int16_t blue, double& hue, double& saturation, double& lightness);
void HSLToRGB(double hue, double saturation, double lightness, int16_t& red, int16_t& green, int16_t& blue);
// Keeps saturation and lightness; the reference channels choose which output is
// high, low and between. A grey reference leaves the outputs as they came in.
void HSLToRGBReferenceHue(double hue, double saturation, double lightness, int16_t referenceRed,
                          int16_t referenceGreen, int16_t referenceBlue, int16_t& red, int16_t& green,
                          int16_t& blue);

double MaxOf3(double a, double b, double c);
double MinOf3(double a, double b, double c);
int32_t MaxOf3Int(int16_t a, int16_t b, int16_t c);
int32_t MinOf3Int(int16_t a, int16_t b, int16_t c);
int16_t MaxByteOf3(uint8_t a, uint8_t b, uint8_t c);
int16_t MinByteOf3(uint8_t a, uint8_t b, uint8_t c);
double MinDouble(const double& a, const double& b);
int16_t MinInt16(int16_t a, int16_t b);
double ClampDouble255(double v);
int32_t LightnessRGB(int16_t a, int16_t b, int16_t c);

// Mode 0: Euclidean distance of the two colours; any other mode: the signed sum
// of the three differences (first minus second).
float ColourDistance(int16_t a1, int16_t a2, int16_t a3, int16_t b1, int16_t b2, int16_t b3, int16_t mode);
// The amount added to each byte of a packed colour, capped at 255 for a positive
// amount, floored at 0 for a negative one.
int32_t AddToChannels(int32_t colour, int32_t amount);
uint8_t LerpByte(uint8_t a, uint8_t b, const double& t);

void RGBToHSV(double red, double green, double blue, double& hue, double& saturation, double& value);
void HSVToRGB(const double& hue, const double& saturation, const double& value, double& red, double& green,
              double& blue);
double ArcTan2(double y, double x);
double PolarAngle(double a, double b);

// Grey level of every pixel, (blue + green + red) / 3 truncated, into map(x, y)
// for 0 ≤ x < W, 0 ≤ y < H, and their mean (truncated; 0 for an empty picture).
// The map must be bound over at least that rectangle. The sum is 64-bit, so any
// picture size is summed exactly.
void GrayMapAndMean(const Pixeles& imagen, const Matriz<int32_t>& mapa, int32_t ancho, int32_t alto,
                    int32_t& media);

}  // namespace cimbra::imagen
