#pragma once
// Fills a working report database as the isolated-footing window does: the heading row of
// Generales, one ZapatasD row per footing, and two BMP pictures per footing in Grafico.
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

// The picture stored for footing k, view 0 (geometry) or 1 (reinforcement), 700 x 800 pixels.
QImage DibujoZapata(int k, int vista);

}  // namespace cimbra::prueba
