/*
 * Moves the column loads of a mat between its model, a working copy, a reactions file and an Excel
 * table. LLeneCargas hands out the copy, the resizing, sign and import functions change it, and
 * AsumirCargas checks it and puts it back in the model. Both vectors are 1-based: element 0 is a
 * placeholder, so row i is column i and the count is the size minus one. The Excel export reads
 * the loads from the copy but takes the case captions and the number of cases from the model.
 */
#include "mat/engine/CargasLosaF.h"

#include <algorithm>

#include <cmath>
#include <limits>

#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "footings/engine/Reacciones.h"
#include "platform/db/BaseDatos.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/engine/ErrorReporte.h"
#include "reports/engine/LibroExportacion.h"

namespace cimbra {

namespace {

constexpr double kDimensionColumna = 0.4;  // m, a column without dimensions
// Largest magnitude accepted for an imported load component, measured after the division by 1000.
constexpr double kMaximoCelda = 9999999999.99;

// Checks all four cases, including those the model may not use, so that no NaN or infinity gets
// into the model through AsumirCargas.
bool Finita(const ColumnaLosaF& c) {
  for (int caso = 1; caso <= 4; ++caso) {
    const auto q = c.Carga(caso);
    if (!std::isfinite(q.P) || !std::isfinite(q.MX) || !std::isfinite(q.MY)) return false;
  }
  return std::isfinite(c.BX) && std::isfinite(c.BY);
}

}  // namespace

// The loop stops at the shorter of NColumnas and the stored vector: a count of 5 with a vector of
// 4 elements copies columns 1 to 3. The default dimensions are written through the reference, so
// the model itself changes too, not just the copy.
std::vector<ColumnaLosaF> LLeneCargas(ModeloLosaFT& m) {
  std::vector<ColumnaLosaF> copia(1);
  for (int32_t i = 1; i <= m.NColumnas && static_cast<size_t>(i) < m.Columnas.size(); ++i) {
    ColumnaLosaF& c = m.Columnas[static_cast<size_t>(i)];
    if (c.BX == 0) c.BX = kDimensionColumna;
    if (c.BY == 0) c.BY = kDimensionColumna;
    copia.push_back(c);
  }
  return copia;
}

// Resizes to n rows plus the placeholder, so n = 3 gives 4 elements and a negative n counts as 0.
// Shrinking drops the last rows with their loads; growing keeps the existing ones.
void DimensionarCargas(std::vector<ColumnaLosaF>& copia, int n) {
  ColumnaLosaF nueva;
  nueva.BX = nueva.BY = kDimensionColumna;
  copia.resize(static_cast<size_t>(std::max(n, 0)) + 1, nueva);
  // The resize gives default dimensions to new rows only, so rows that were already there with a
  // zero side are completed here.
  for (size_t i = 1; i < copia.size(); ++i) {
    if (copia[i].BX == 0) copia[i].BX = kDimensionColumna;
    if (copia[i].BY == 0) copia[i].BY = kDimensionColumna;
  }
}

// Reverses one component in all four cases of every row; a second call with the same component
// restores the signs. Since q is a local copy, nothing changes until FijarCarga stores it.
void CambiarSignoCargas(std::vector<ColumnaLosaF>& copia, ComponenteCargaLosaF componente) {
  for (size_t i = 1; i < copia.size(); ++i)
    for (int caso = 1; caso <= 4; ++caso) {
      auto q = copia[i].Carga(caso);
      switch (componente) {
        case ComponenteCargaLosaF::P: q.P = -q.P; break;
        case ComponenteCargaLosaF::MX: q.MX = -q.MX; break;
        case ComponenteCargaLosaF::MY: q.MY = -q.MY; break;
      }
      copia[i].FijarCarga(caso, q);
    }
}

// An empty text means the joint is accepted. The number arrives as 64 bits, so one too large for
// int32_t is still compared correctly before any narrowing. Joint 0 is refused here, although
// AsumirCargas lets it through.
QString VerificarJuntaColumna(int64_t junta, int32_t nj) {
  if (junta > nj) return QStringLiteral("El Número de la Junta no puede ser > ") + QString::number(nj);
  if (junta < 1) return QStringLiteral("El Número de la Junta debe ser >= 1");
  return {};
}

// Only the upper bound is tested; zero and negative counts pass, and DimensionarCargas turns a
// negative one into no rows.
QString VerificarNumeroColumnas(int64_t n, int32_t nj) {
  if (n > nj) return QStringLiteral("El Número de Columnas no puede ser > ") + QString::number(nj);
  return {};
}

// Every row is checked before the model is touched, so a refusal leaves the model as it was. The
// copy must still hold its placeholder element, because the new count is its size minus one.
bool AsumirCargas(ModeloLosaFT& m, const std::vector<ColumnaLosaF>& copia, QString* error) {
  for (size_t i = 1; i < copia.size(); ++i) {
    const auto& c = copia[i];
    // Joint 0 is a column still to be placed; the analysis waits for it.
    if (c.NJunta < 0 || c.NJunta > m.NJuntas) {
      if (error)
        *error = QStringLiteral("La Columna %1 está en la Junta %2, que no existe en la Losa...").arg(i).arg(c.NJunta);
      return false;
    }
    if (!Finita(c)) {
      if (error) *error = QStringLiteral("La Columna %1 tiene Cargas que no son Números...").arg(i);
      return false;
    }
  }
  m.Columnas = copia;
  m.NColumnas = static_cast<int32_t>(copia.size()) - 1;
  return true;
}

// Rows are gathered in a separate vector and the copy is changed only after the last one has
// passed, so a failure halfway leaves the user's loads intact.
bool ImportarCargasNorvel(const QString& archivo, std::vector<ColumnaLosaF>& copia, QString* error) {
  auto fallar = [&](const QString& texto) {
    if (error) *error = texto;
    return false;
  };
  Conexion conexion;
  GeneralesReacciones generales;
  QString motivo;
  if (!AbrirReacciones(conexion, archivo, generales, &motivo))
    return fallar(motivo.isEmpty() ? QStringLiteral("El Archivo no es un Archivo de Reacciones de Norvel: ") + archivo
                                   : motivo);
  Registros r;
  // The order of Numero decides the row, not its value: records numbered 2, 5 and 9 load rows 1, 2
  // and 3.
  AbrirRecordset(conexion, r, QStringLiteral("SELECT * FROM ReaccionesDesglosadas ORDER BY Numero"));
  if (!r.abierto()) return fallar(QStringLiteral("El Archivo no tiene la Tabla ReaccionesDesglosadas: ") + archivo);
  if (r.cantidad() == 0) return fallar(QStringLiteral("El Archivo no tiene Reacciones Desglosadas: ") + archivo);
  // Numero places each reaction on its row of the dialog: a row without one, or with another's, has no place.
  const QString clave = RevisarClaveTabla(conexion, QStringLiteral("ReaccionesDesglosadas"), QStringLiteral("Numero"));
  if (!clave.isEmpty()) return fallar(clave);
  // The file's values are divided by 1000 further down, so the limit is scaled up by the same
  // factor to test them as read.
  const double limite = kMaximoCelda * 1000.0;
  std::vector<ColumnaLosaF> cargas;
  for (r.moverPrimero(); !r.eof(); r.moverSiguiente()) {
    if (!r.enteroEn(QStringLiteral("Numero"), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))
      return fallar(MensajeValorFueraDeRango(archivo, QStringLiteral("ReaccionesDesglosadas"), QStringLiteral("Numero")));
    double v[13];
    // The order of these names is tied to the indices of v used below; moving one would send its
    // value to another component or case.
    static const char* const columnas[] = {"PFCP", "MFYCP", "MFXCP", "PFCV",  "PFCVt", "MFYCV", "MFYCVt",
                                           "MFXCV", "MFXCVt", "PXCS", "MXCS", "PYCS",  "MYCS"};
    for (int k = 0; k < 13; ++k) {
      const auto x = r.numeroEn(QLatin1String(columnas[k]), -limite, limite);
      if (!x) return fallar(MensajeValorFueraDeRango(archivo, QStringLiteral("ReaccionesDesglosadas"), QLatin1String(columnas[k])));
      v[k] = *x;
    }
    ColumnaLosaF c;
    // Signs are reversed and values scaled by 1/1000: a PFCP of 25000 becomes -25.
    c.FijarCarga(1, {-v[0] / 1000, -v[1] / 1000, -v[2] / 1000});
    // Case 2 adds two fields per component: PFCV 8000 and PFCVt 2000 give -10.
    c.FijarCarga(2, {-(v[3] + v[4]) / 1000, -(v[5] + v[6]) / 1000, -(v[7] + v[8]) / 1000});
    c.FijarCarga(3, {-v[9] / 1000, 0, -v[10] / 1000});
    c.FijarCarga(4, {-v[11] / 1000, -v[12] / 1000, 0});
    // Checked again after scaling because the sums of case 2 can reach twice the limit even when
    // each term passed on its own.
    for (int caso = 1; caso <= 4; ++caso) {
      const auto q = c.Carga(caso);
      if (std::fabs(q.P) > kMaximoCelda || std::fabs(q.MX) > kMaximoCelda || std::fabs(q.MY) > kMaximoCelda)
        return fallar(MensajeValorFueraDeRango(archivo, QStringLiteral("ReaccionesDesglosadas"), QStringLiteral("PFCV")));
    }
    cargas.push_back(c);
  }
  // Row i of the file loads row i of the dialog; joints and dimensions are the dialog's.
  DimensionarCargas(copia, static_cast<int>(cargas.size()));
  // cargas has no placeholder element, hence the shift by one. Only loads are stored, so a row
  // that already existed keeps its joint.
  for (size_t i = 0; i < cargas.size(); ++i)
    for (int caso = 1; caso <= 4; ++caso) copia[i + 1].FijarCarga(caso, cargas[i].Carga(caso));
  return true;
}

// Returns three rows of 15 cells: joint, four cases of three components, and two dimensions. The
// empty texts after each caption in the first row hold the places that the export later merges.
std::vector<QStringList> EncabezadosCargas(const ModeloLosaFT& m) {
  auto largo = [&](int caso, const char* normal) {
    // The model's own caption is used only for a case it really has; the rest fall back to the
    // fixed text, so the table keeps four groups.
    return caso <= m.NumeroCasos() && static_cast<size_t>(caso) < m.Casos.size() ? m.Casos[static_cast<size_t>(caso)].Largo
                                                                                 : QString::fromUtf8(normal);
  };
  QStringList f1{QStringLiteral("Junta")};
  const char* const normales[] = {"Carga Permanente", "Carga Variable", "Sismo en Dirección X", "Sismo en Dirección Y"};
  for (int caso = 1; caso <= 4; ++caso) f1 << largo(caso, normales[caso - 1]) << QString() << QString();
  f1 << QStringLiteral("Columnas") << QString();
  QStringList f2{QString()}, f3{QStringLiteral("Número")};
  for (int caso = 1; caso <= 4; ++caso) {
    f2 << QStringLiteral("P") << QStringLiteral("Mx") << QStringLiteral("My");
    f3 << QStringLiteral("tf") << QStringLiteral("tf-m") << QStringLiteral("tf-m");
  }
  f2 << QStringLiteral("Bx") << QStringLiteral("By");
  f3 << QStringLiteral("m") << QStringLiteral("m");
  return {f1, f2, f3};
}

// Turns an ErrorReporte into a false result with its text; any other exception goes on to the
// caller.
bool GuardarLibroTablaLosaF(const LibroExcel& libro, const QString& archivo, QString* error) {
  try {
    GuardarLibroExportacion(libro, archivo);
    return true;
  } catch (const ErrorReporte& e) {
    if (error) *error = e.Descripcion();
    return false;
  }
}

bool ExportarCargasExcel(const QString& archivo, const ModeloLosaFT& m, const std::vector<ColumnaLosaF>& copia,
                         const OpcionesLibroCargas& o, QString* error) {
  try {
    constexpr int C = 15;
    const int R = static_cast<int>(copia.size()) - 1;
    // Last row of the table, as data starts at row 12: 3 columns end at row 14, and none gives 11,
    // the last heading row.
    const int E = R + 11;
    LibroExcel libro;
    HojaExcel& hoja = libro.Hoja(1);
    hoja.FijarNombre(QStringLiteral("CARGAS EN VUZODUZURER"));
    hoja.OcultarLineasDivision();
    auto& fuente = libro.FuenteNormal();
    fuente.Nombre = QStringLiteral("Arial");
    fuente.Tamano = 9;
    hoja.Celdas().AlturaFila(20).Bloqueada(false).FormulaOculta(false);
    PaletaExcel(libro);
    const double alturas[] = {15, 30, 5, 15, 15, 5, 20, 3};
    for (int f = 1; f <= 8; ++f) hoja.FijarAlturaFila(f, alturas[f - 1]);
    hoja.Rango(QStringLiteral("O2:P2")).Combinar().Valor(QStringLiteral("Cimbra ") + VersionPrograma)
        .AlineacionHorizontal(AlineacionHExcel::Centro).AlineacionVertical(AlineacionVExcel::Centro);
    hoja.Rango(QStringLiteral("B2:G2")).Combinar().Valor(UsuarioPrograma).TamanoFuente(13).Negrita(true).AjustarTexto(true);
    hoja.Rango(QStringLiteral("B4:K4")).Combinar().Valor(QStringLiteral("PROYECTO: ") + DatosGeneralesProyecto.Proyecto)
        .TamanoFuente(10).AjustarTexto(true);
    hoja.Rango(QStringLiteral("B5:G5")).Combinar().Valor(QStringLiteral("CALCULISTA: ") + DatosGeneralesProyecto.Calculista)
        .TamanoFuente(10).AjustarTexto(true);
    hoja.Rango(QStringLiteral("B7:L7")).Combinar().Valor(QStringLiteral("CARGAS EN LAS COLUMNAS SOBRE VUZODUZURER"))
        .AlineacionHorizontal(AlineacionHExcel::Izquierda).AlineacionVertical(AlineacionVExcel::Centro)
        .TamanoFuente(13).Negrita(true).ColorFuente(o.Colores ? 25 : 1);
    // All cells were unlocked above, so these three must be locked afterwards.
    for (const char* c : {"B2", "B4", "B5"}) hoja.Rango(QLatin1String(c)).Bloqueada(true);

    // The value table from A8: header rows, then one row per column; numbers as numbers.
    QList<QVariantList> tabla;
    // An empty first row fills row 8, which puts the headings on rows 9 to 11 and the first column
    // on row 12. Each row also starts with an empty cell for column A.
    tabla << QVariantList(C + 1);
    const auto encabezados = EncabezadosCargas(m);
    for (const auto& fila : encabezados) {
      QVariantList v{QVariant()};
      for (const QString& t : fila) v << (t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed()));
      tabla << v;
    }
    for (int r = 1; r <= R; ++r) {
      const auto& c = copia[static_cast<size_t>(r)];
      QVariantList v{QVariant(), QVariant(c.NJunta)};
      for (int caso = 1; caso <= 4; ++caso) {
        const auto q = c.Carga(caso);
        v << q.P << q.MX << q.MY;
      }
      v << c.BX << c.BY;
      tabla << v;
    }
    hoja.Rango(QStringLiteral("A8")).Valores(tabla);

    const QString L1 = LetraColumna(C + 1);
    hoja.Rango(QStringLiteral("B9:") + L1 + QStringLiteral("11")).AlineacionHorizontal(AlineacionHExcel::Centro)
        .AlineacionVertical(AlineacionVExcel::Centro);
    if (o.Colores) {
      hoja.Rango(QStringLiteral("B9:") + L1 + QStringLiteral("9")).ColorInterior(40);
      hoja.Rango(QStringLiteral("B10:") + L1 + QStringLiteral("11")).ColorInterior(47);
    }
    hoja.FijarAnchoColumna(1, 6);
    hoja.FijarAnchoColumna(2, 8);
    for (int col = 3; col <= C + 1; ++col) hoja.FijarAnchoColumna(col, 11.5);
    // Must follow the loop above, which gave these two columns the width of the loads.
    hoja.FijarAnchoColumna(15, 10);
    hoja.FijarAnchoColumna(16, 10);
    const int nc = m.NumeroCasos();
    // Case k occupies columns 3k to 3k+2, so the first unused one is 3·(nc+1): with 2 cases,
    // columns 9 to 14 get zero width. Their values stay in the sheet.
    const int ocultaDesde = nc == 1 ? 6 : nc == 2 ? 9 : nc == 3 ? 12 : 0;
    if (ocultaDesde > 0)
      for (int col = ocultaDesde; col <= 14; ++col) hoja.FijarAnchoColumna(col, 0);
    // Without columns E is 11 and a range starting at row 12 would be inverted.
    if (R > 0) {
      hoja.Rango(12, 2, E, 2).AlineacionHorizontal(AlineacionHExcel::Centro).AlineacionVertical(AlineacionVExcel::Centro);
      hoja.Rango(12, 3, E, C + 1).AlineacionHorizontal(AlineacionHExcel::Derecha).AlineacionVertical(AlineacionVExcel::Centro)
          .FormatoNumero(QStringLiteral("#,##0.000;[Red]#,##0.000"));
      // Applied after the wider range so that the dimensions replace its right alignment and three
      // decimals with centring and two.
      hoja.Rango(12, 15, E, 16).AlineacionHorizontal(AlineacionHExcel::Centro).AlineacionVertical(AlineacionVExcel::Centro)
          .FormatoNumero(QStringLiteral("#,##0.00"));
      if (o.Colores) hoja.Rango(12, 2, E, 2).ColorInterior(41);
    }
    for (const char* r : {"B9:B11", "C9:E9", "F9:H9", "I9:K9", "L9:N9", "O9:P9"}) hoja.Rango(QLatin1String(r)).Combinar();
    for (int r = 12; r <= E; ++r) {
      auto fila = hoja.Rango(r, 2, r, C + 1);
      BordesCeldaGris(fila, false, true, false, false, false, false);
    }
    if (!o.SinRecuadro) {
      auto todo = hoja.Rango(9, 2, E, C + 1);
      BordesCelda(todo, true, true, true, true, false, true);
      auto cabeza = hoja.Rango(9, 2, 11, C + 1);
      BordesCelda(cabeza, true, true, true, true, false, false);
      auto f9 = hoja.Rango(9, 3, 9, C + 1);
      BordesCelda(f9, false, false, false, true, false, false);
      auto f10 = hoja.Rango(10, 3, 10, C + 1);
      BordesCelda(f10, false, false, false, true, false, false);
    }
    if (o.Inmovilizar) hoja.InmovilizarPaneles(12, 1);
    RepetirEncabezadoTabla(hoja, 9, 11);
    hoja.SeleccionarCelda(12, 3);
    return GuardarLibroTablaLosaF(libro, archivo, error);
  } catch (const ErrorLibro& e) {
    if (error) *error = QString::fromUtf8(e.what());
    return false;
  }
}

}  // namespace cimbra
