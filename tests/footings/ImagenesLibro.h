#pragma once
// The check both footing windows make of their workbook's drawings.
#include <gtest/gtest.h>

#include <QImage>
#include <QList>
#include <QSize>

#include "core/engine/Caminos.h"
#include "diseno/engine/BaseReporte.h"
#include "platform/workbook/LectorXlsx.h"
#include "reports/engine/PaginasReporte.h"

namespace cimbra::prueba {

// Sheet 1 of `libro` holds `vistas` pictures, each a view drawn whole on a `superficie` surface at
// print resolution: its pixels with the blank margins cut, shown at 1 / ResolucionGraficosReporte
// of their size, and no picture over another. The views drawn at screen resolution stay in
// Temporales/Imagen<k>.bmp, uncut.
inline void ComprobarImagenesLibro(const QString& libro, int vistas, QSize superficie) {
  LectorXlsx x(libro);
  ASSERT_TRUE(x.valido());
  QStringList medios;
  for (const QString& m : x.Miembros())
    if (m.startsWith("xl/media/")) medios << m;
  medios.sort();
  const QList<ImagenLeida> colocadas = x.Imagenes(1);
  ASSERT_EQ(medios.size(), vistas);
  ASSERT_EQ(colocadas.size(), vistas);
  constexpr double kEmuPorPixel = 9525;
  for (int k = 0; k < vistas; ++k) {
    EXPECT_EQ(QImage(CaminoTemporales() + QStringLiteral("/Imagen%1.bmp").arg(k + 1)).size(), superficie) << k;
    const QImage imagen = QImage::fromData(x.Parte(medios[k]));
    EXPECT_LE(imagen.width(), superficie.width() * ResolucionGraficosReporte) << k;
    EXPECT_LE(imagen.height(), superficie.height() * ResolucionGraficosReporte) << k;
    EXPECT_GT(imagen.width(), superficie.width()) << k << ": more pixels than the screen has";
    const double escala = 1.0 / ResolucionGraficosReporte;
    EXPECT_NEAR(colocadas[k].anchoEmu, imagen.width() * escala * kEmuPorPixel, kEmuPorPixel) << k;
    EXPECT_NEAR(colocadas[k].altoEmu, imagen.height() * escala * kEmuPorPixel, kEmuPorPixel) << k;
    for (int j = 0; j < k; ++j) {
      const ImagenLeida& a = colocadas[j];
      const ImagenLeida& b = colocadas[k];
      const bool aparte = b.columna1 > a.columna2 || a.columna1 > b.columna2 || b.fila1 > a.fila2 || a.fila1 > b.fila2;
      EXPECT_TRUE(aparte) << "picture " << k << " covers picture " << j;
    }
  }
}

}  // namespace cimbra::prueba
