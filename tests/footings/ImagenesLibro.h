#pragma once
// The check both footing windows make of their workbook's drawings.
#include <gtest/gtest.h>

#include <QImage>
#include <QList>

#include "diseno/engine/BaseReporte.h"
#include "platform/workbook/LectorXlsx.h"
#include "reports/engine/PaginasReporte.h"

namespace cimbra::prueba {

// Sheet 1 of `libro` holds one picture per view in `vistas` (each the view drawn whole at print
// resolution, as the drawing report keeps it): the same pixels with the blank margins cut, shown at
// 1 / ResolucionGraficosReporte of its size, and no picture over another.
inline void ComprobarImagenesLibro(const QString& libro, const QList<QImage>& vistas) {
  LectorXlsx x(libro);
  ASSERT_TRUE(x.valido());
  QStringList medios;
  for (const QString& m : x.Miembros())
    if (m.startsWith("xl/media/")) medios << m;
  medios.sort();
  const QList<ImagenLeida> colocadas = x.Imagenes(1);
  ASSERT_EQ(medios.size(), vistas.size());
  ASSERT_EQ(colocadas.size(), vistas.size());
  constexpr double kEmuPorPixel = 9525;
  for (int k = 0; k < vistas.size(); ++k) {
    ASSERT_FALSE(vistas[k].isNull()) << k;
    const QImage imagen = QImage::fromData(x.Parte(medios[k]));
    const QSize esperada = vistas[k].copy(CajaDibujo(vistas[k])).size();
    EXPECT_EQ(imagen.size(), esperada) << k << ": the whole view at print resolution";
    EXPECT_GT(imagen.width(), 700) << k << ": more pixels than the screen has";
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
