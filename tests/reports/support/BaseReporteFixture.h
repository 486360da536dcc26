#pragma once
// Fills a working report database as the isolated-footing window does: the heading row of
// Generales, one ZapatasD row per footing, and two pictures per footing in Grafico (the BMP
// and its print-resolution PNG, with the footing's name and the view's).
#include <QImage>
#include <QString>

namespace cimbra::prueba {

struct OpcionesFixture {
  int zapatas = 3;
  bool graficos = true;
};

// Copies the empty template Imagen/Temporal.vyr of the program folder to `archivo` and fills it.
// Returns false (with the reason in *error) when it cannot.
bool LlenarBaseZapatas(const QString& archivo, const OpcionesFixture& opciones = {}, QString* error = nullptr);

// Name of footing k (1-based): "Z1", "Z2", ...
QString NombreZapata(int k);
// P of footing k, as the fixture writes it (tf).
double CargaZapata(int k);

// The picture stored for footing k, view 0 (geometry) or 1 (reinforcement), 700 x 800 pixels,
// or `resolucion` times as many each way (the print-resolution copy).
QImage DibujoZapata(int k, int vista, int resolucion = 1);

}  // namespace cimbra::prueba
