#include "mat/engine/LibroJuntasLosaF.h"

#include <QVariantList>

#include "core/engine/Estado.h"
#include "platform/workbook/LibroExcel.h"

namespace cimbra {

bool ExportarJuntasExcel(const QString& archivo, const ModeloLosaFT& m, const std::vector<int32_t>& juntas,
                         const OpcionesLibroCargas& o, QString* error) {
  try {
    const int R = static_cast<int>(juntas.size());
    const int n = R + 8;
    LibroExcel libro;
    HojaExcel& hoja = libro.Hoja(1);
    hoja.FijarNombre(QStringLiteral("COORDENADAS JUNTAS"));
    hoja.OcultarLineasDivision();
    auto& fuente = libro.FuenteNormal();
    fuente.Nombre = QStringLiteral("Arial");
    fuente.Tamano = 9;
    PaletaExcel(libro);
    hoja.Celdas().AlturaFila(20).Bloqueada(false).FormulaOculta(false);
    const double alturas[] = {15, 30, 5, 18, 5};
    for (int f = 1; f <= 5; ++f) hoja.FijarAlturaFila(f, alturas[f - 1]);
    hoja.Rango(QStringLiteral("B2:F2")).Combinar().Valor(UsuarioPrograma).TamanoFuente(13).Negrita(true).AjustarTexto(true)
        .Bloqueada(true);
    hoja.Rango(QStringLiteral("B4:F4")).Combinar().Valor(QStringLiteral("COORDENADAS DE LAS JUNTAS"))
        .AlineacionHorizontal(AlineacionHExcel::Izquierda).AlineacionVertical(AlineacionVExcel::Centro)
        .TamanoFuente(13).Negrita(true).ColorFuente(o.Colores ? 25 : 1);

    // The table from A5: a blank row, the three heading rows, then one row per joint.
    QList<QVariantList> tabla;
    tabla << QVariantList(8);
    tabla << QVariantList{QVariant(), QStringLiteral("Junta"), QStringLiteral("Coordenadas (m)"), QVariant(), QVariant(),
                          QStringLiteral("Líneas Resistentes"), QVariant()};
    tabla << QVariantList{QVariant(), QVariant(), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"),
                          QStringLiteral("En X"), QStringLiteral("En Y")};
    tabla << QVariantList(8);
    for (int32_t j : juntas) {
      const auto k = static_cast<size_t>(j);
      tabla << QVariantList{QVariant(), j, m.XF[k], m.YF[k], m.ZF[k], m.LineaX[k], m.LineaY[k]};
    }
    hoja.Rango(QStringLiteral("A5")).Valores(tabla);
    hoja.Rango(QStringLiteral("B6:G8")).AlineacionHorizontal(AlineacionHExcel::Centro).AlineacionVertical(AlineacionVExcel::Centro);
    if (o.Colores) {
      hoja.Rango(QStringLiteral("B6:G6")).ColorInterior(40);
      hoja.Rango(QStringLiteral("B7:G8")).ColorInterior(47);
    }
    hoja.FijarAnchoColumna(1, 4);
    hoja.FijarAnchoColumna(2, 9);
    for (int c = 3; c <= 5; ++c) hoja.FijarAnchoColumna(c, 13);
    hoja.FijarAnchoColumna(6, 10);
    hoja.FijarAnchoColumna(7, 10);
    if (R > 0) {
      hoja.Rango(9, 2, n, 2).AlineacionHorizontal(AlineacionHExcel::Centro).AlineacionVertical(AlineacionVExcel::Centro)
          .FormatoNumero(QStringLiteral("0"));
      hoja.Rango(9, 3, n, 5).AlineacionHorizontal(AlineacionHExcel::Derecha).AlineacionVertical(AlineacionVExcel::Centro)
          .FormatoNumero(QStringLiteral("#,##0.000"));
      hoja.Rango(9, 6, n, 7).AlineacionHorizontal(AlineacionHExcel::Centro).AlineacionVertical(AlineacionVExcel::Centro)
          .FormatoNumero(QStringLiteral("0"));
      if (o.Colores) hoja.Rango(9, 2, n, 2).ColorInterior(41);
    }
    for (const char* r : {"B6:B8", "C6:E6", "F6:G6", "F7:F8", "G7:G8"}) hoja.Rango(QLatin1String(r)).Combinar();
    for (int r = 9; r <= n; ++r) {
      auto fila = hoja.Rango(r, 2, r, 7);
      BordesCeldaGris(fila, false, true, false, false, false, false);
    }
    if (!o.SinRecuadro) {
      auto todo = hoja.Rango(6, 2, n, 7);
      BordesCelda(todo, true, true, true, true, false, true);
      for (const char* r : {"B6:G8", "C6:G6", "C7:E7"}) {
        auto parte = hoja.Rango(QLatin1String(r));
        BordesCelda(parte, true, true, true, true, false, false);
      }
    }
    if (o.Inmovilizar) hoja.InmovilizarPaneles(9, 1);
    hoja.SeleccionarCelda(9, 3);
    return libro.Guardar(archivo, error);
  } catch (const ErrorLibro& e) {
    if (error) *error = QString::fromUtf8(e.what());
    return false;
  }
}

}  // namespace cimbra
