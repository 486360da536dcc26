/*
 * Turns the joint results of an elastically supported strip into member and joint rows, and writes
 * the shown tables to the report database and to a workbook. The calculation works on numbers,
 * while both writers receive tables of texts and turn them back into numbers, so what they store
 * carries the rounding of those texts. Column order is the contract between the tables and the
 * writers, because cells are matched by position. The database writer replaces the previous strip
 * in one transaction; the workbook writer lays out both sheets with one shared loop.
 */
#include "strips/engine/ResultadosElastica.h"

#include <QVariant>
#include <algorithm>
#include <cmath>

#include "core/engine/Caminos.h"
#include "core/engine/FormulasConcreto.h"
#include "core/engine/Unidades.h"
#include "platform/db/BaseDatos.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/LibroExportacion.h"

namespace cimbra {

namespace {

// The solver leaves round-off where a value is zero (the free ends' moments): shown as -0.000
// it would read as a result.
double SinResiduo(double v) { return std::fabs(v) < 1e-9 ? 0.0 : v; }

// A grid's shown text as a number (point for decimals, comma for thousands); null when blank
// or not a number, so the column stays empty.
QVariant NumeroTextoElastica(const QString& texto) {
  bool ok = false;
  const double v = QString(texto).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
  return ok ? QVariant(v) : QVariant();
}

}  // namespace

QString TextoVerificacionCorteElastica(const FilaMiembroElastico& m) {
  return m.Excede ? QStringLiteral("Falla") : QStringLiteral("OK");
}

QString TextoVerificacionPresionElastica(const FilaJuntaElastica& j) {
  return j.ExcedeQadm ? QStringLiteral("Falla") : QStringLiteral("OK");
}

// Units are tf and m for forces and lengths, cm² for steel and kgf/cm² for the soil pressures.
// Joints and members count from 1, and member i spans joints i and i + 1.
ResultadosElastica CalcularResultadosElastica(const DatosFranjaT& f, const DatosGeneralesDisenoT& g) {
  ResultadosElastica r;
  r.viga = f.OpcionViga;
  // Counts may outlive the joints of a strip read after its analysis: show only what exists.
  const int nj = std::min<int>(f.NumeroJuntas, static_cast<int>(f.Juntas.size()) - 1);
  // Keeps Juntas[i + 1] in range for the last member. A vector of 6 has joints 1 to 5 and so at
  // most 4 members; an empty vector gives nj = -1 at most and neither loop runs.
  const int nm = std::min<int>(f.NumeroMiembros, nj - 1);
  // The concrete's stress 0.53·√F'C, converted to tf/m² to compare with Vu: FC = 210 gives about
  // 7.68 kgf/cm², or 76.8 tf/m². The 0.85 reduction is not here because Vu already divides by it.
  const double vc = KgfCm2ATfM2(0.53 * std::sqrt(static_cast<double>(g.FC)));
  const double peraltViga = f.HV - g.D8;
  // Minimum steel, with 10000 turning m² into cm². A beam with FY = 4200, BV = 0.30 and an
  // effective depth of 0.50 gets 14/4200·0.15·10000 = 5 cm²; a slab with D = 0.25 gets
  // 0.002·0.25·10000 = 5 cm² per metre.
  const double asMin = f.OpcionViga ? (g.FY > 0 ? 14.0 / g.FY * f.BV * peraltViga * 10000.0 : 0.0) : 0.002 * f.D * 10000.0;
  // Sizes steel from the moment's magnitude, so its sign does not matter here. A slab is designed
  // over the full width B and then divided by it, which puts the result in the same per-metre unit
  // as asMin.
  auto acero = [&](double m) {
    const double mu = std::fabs(m) * f.FS;
    if (f.OpcionViga) return AreaAceroFlexionD(mu, f.BV, peraltViga, g.FC, g.FY);
    return f.B > 0.0 ? AreaAceroFlexionD(mu, f.B, f.D, g.FC, g.FY) / f.B : 0.0;
  };
  for (int i = 1; i <= nm; ++i) {
    const JuntaFranja& a = f.Juntas[static_cast<size_t>(i)];
    const JuntaFranja& b = f.Juntas[static_cast<size_t>(i) + 1];
    FilaMiembroElastico m;
    m.I = i;
    m.J = i + 1;
    m.L = b.X - a.X;
    // The member's own ends: end I where it leaves joint i, end J where it arrives at joint i + 1.
    m.MuI = SinResiduo(-f.FS * a.MI);
    m.MuJ = SinResiduo(-f.FS * b.MJ);
    m.AsIC = acero(a.MI);
    m.AsJC = acero(b.MJ);
    // The C fields keep the calculated steel and the D fields the steel to provide: with a minimum
    // of 5, a calculated 3.2 becomes 5 and 7.1 stays 7.1.
    m.AsID = std::max(m.AsIC, asMin);
    m.AsJD = std::max(m.AsJC, asMin);
    // One shear serves both ends of the member, the one stored at its first joint.
    m.VuI = m.VuJ = SinResiduo(f.FS * a.V);
    // The concrete shear check is for slab strips only; on a beam strip Vc, Vu and Excede keep
    // their initial values.
    if (!f.OpcionViga) {
      m.Vc = vc;
      // A factored shear of 20 tf with B = 2 and D = 0.25 gives 20/(2·0.85·0.25) = 47.1 tf/m². A
      // zero width or depth gives 0 instead of dividing by it.
      m.Vu = f.B > 0.0 && f.D > 0.0 ? std::fabs(f.FS * a.V) / (f.B * 0.85 * f.D) : 0.0;
      m.Excede = m.Vu > m.Vc;
    }
    r.miembros.push_back(m);
  }
  for (int k = 1; k <= nj; ++k) {
    const JuntaFranja& j = f.Juntas[static_cast<size_t>(k)];
    FilaJuntaElastica fila;
    fila.DY = j.DY;
    fila.Giro = j.Giro;
    fila.Area = j.Area;
    fila.Balasto = f.Balasto;
    fila.Rigidez = f.Balasto * j.Area;
    fila.RuY = f.FS * j.Ry;
    fila.RY = j.Ry;
    // tf/m² to kgf/cm²; a joint without area carries no pressure.
    fila.Qu = j.Area > 0.0 ? TfM2AKgfCm2(fila.RuY / j.Area) : 0.0;
    fila.Qact = j.Area > 0.0 ? TfM2AKgfCm2(j.Ry / j.Area) : 0.0;
    // The allowable pressure is compared with the unfactored one, Qact, not with Qu. A pressure
    // equal to Qadm passes.
    fila.ExcedeQadm = fila.Qact > g.Qadm;
    r.juntas.push_back(fila);
  }
  return r;
}

// The rows must hold the columns of kMiembros and kJuntas in that order, without leading member or
// joint numbers, which are generated here. On false the tables keep what they had before the call.
bool LlenarTablasReporteElastica(Conexion& conexion, const QString& nombre, const QString& titulo,
                                 const DatosFranjaT& f, const std::vector<QStringList>& miembros,
                                 const std::vector<QStringList>& juntas) {
  static const QStringList kMiembros = {QStringLiteral("L"),    QStringLiteral("MuI"),  QStringLiteral("MuJ"),
                                        QStringLiteral("AsIC"), QStringLiteral("AsJC"), QStringLiteral("AsID"),
                                        QStringLiteral("AsJD"), QStringLiteral("VuI"),  QStringLiteral("VuJ"),
                                        QStringLiteral("Vu"),   QStringLiteral("VC"),   QStringLiteral("Mensaje")};
  static const QStringList kJuntas = {QStringLiteral("DY"),      QStringLiteral("Giro"), QStringLiteral("Area"),
                                      QStringLiteral("Balasto"), QStringLiteral("Rigidez"), QStringLiteral("RuY"),
                                      QStringLiteral("QU"),      QStringLiteral("Ry"),   QStringLiteral("Qact"),
                                      QStringLiteral("Mensaje")};
  auto fallo = [&] {
    conexion.deshacer();
    return false;
  };
  // Must precede the deletes: a later failure then rolls them back together with the inserts.
  if (!conexion.iniciarTransaccion()) return false;
  for (const char* t : {"Elastica", "ElasticaMiembros", "ElasticaJuntas"})
    if (!conexion.ejecutar(QStringLiteral("DELETE FROM ") + QLatin1String(t))) return fallo();
  if (!conexion.ejecutar(QStringLiteral("INSERT INTO Elastica (Numero, Nombre, Titulo, NT, OpcionViga, BV, HV, B, D, H, "
                                        "Balasto, Intervalo, FS, UnidadAs) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {nombre, titulo + QString(), f.NT, f.OpcionViga ? -1 : 0,
                          // a slab strip has no beam: its beam fields are left out
                          f.OpcionViga ? QVariant(f.BV) : QVariant(), f.OpcionViga ? QVariant(f.HV) : QVariant(),
                          f.B, f.D, f.H,
                          f.Balasto, f.Intervalo, f.FS,
                          // a beam's steel is the whole section's, a slab's per metre of width
                          f.OpcionViga ? QStringLiteral("cm²") : QStringLiteral("cm²/m")}))
    return fallo();
  // Inserts the rows with numbers taken from their position. The placeholders must match the
  // column list: members have 4 fixed columns and 12 from kMiembros, so one "?" plus 15 repeats
  // make 16.
  auto insertar = [&](const QString& tabla, const QStringList& columnas, const std::vector<QStringList>& filas,
                      bool conJuntas) {
    const QString cabeza = conJuntas ? QStringLiteral("Numero, Nombre, I9, J9, ") : QStringLiteral("Numero, Nombre, ");
    const int fijas = conJuntas ? 4 : 2;
    const QString sql = QStringLiteral("INSERT INTO %1 (%2%3) VALUES (?%4)")
                            .arg(tabla, cabeza, columnas.join(QStringLiteral(", ")),
                                 QStringLiteral(", ?").repeated(fijas - 1 + columnas.size()));
    for (size_t i = 0; i < filas.size(); ++i) {
      const int n = static_cast<int>(i) + 1;
      QVariantList valores{n, nombre};
      // Row n is the member between joints n and n + 1, stored as I9 and J9.
      if (conJuntas) valores << n << n + 1;
      for (int c = 0; c < columnas.size(); ++c) {
        // A row shorter than the column list counts as blank in its missing cells.
        const QString texto = c < filas[i].size() ? filas[i][c].trimmed() : QString();
        // The check's verdict is the one text column; a blank one stays empty.
        if (columnas[c] == QLatin1String("Mensaje")) valores << (texto.isEmpty() ? QVariant() : QVariant(texto));
        else valores << NumeroTextoElastica(texto);
      }
      if (!conexion.ejecutar(sql, valores)) return false;
    }
    return true;
  };
  if (!insertar(QStringLiteral("ElasticaMiembros"), kMiembros, miembros, true)) return fallo();
  if (!insertar(QStringLiteral("ElasticaJuntas"), kJuntas, juntas, false)) return fallo();
  return conexion.confirmar();
}

// Here the tables do carry their identifying columns: two for the members, one for the joints.
void ConstruirLibroResultadosElastica(LibroExcel& libro, const TablaMostrada& tramos, const TablaMostrada& juntas) {
  struct Columna {
    double ancho;        // 0: the sheet's standard width
    QString formato;     // empty: as it comes
    bool centrada;
  };
  // The section after the semicolon formats negatives in red and without a minus sign, so -1.5
  // shows as a red 1.500.
  const QString rojo3 = QStringLiteral("#,##0.000;[Red]#,##0.000");
  const QString rojo6 = QStringLiteral("#,##0.000000;[Red]#,##0.000000");
  const QString dos = QStringLiteral("#,##0.00");
  const QString tres = QStringLiteral("#,##0.000");
  const std::vector<Columna> columnasTramos = {{8, {}, true},     {8, {}, true},     {11, dos, false},  {0, rojo3, false},
                                              {12.5, rojo3, false}, {12.5, dos, false}, {12.5, dos, false}, {12.5, dos, false},
                                              {12.5, dos, false}, {12.5, rojo3, false}, {12.5, rojo3, false},
                                              {12.5, dos, false}, {12.5, dos, false}, {12.5, {}, true}};
  const std::vector<Columna> columnasJuntas = {{9, {}, true},      {12.5, rojo6, false}, {12.5, rojo6, false},
                                              {11, dos, false},   {12.5, QStringLiteral("0"), false},
                                              {12.5, QStringLiteral("0"), false}, {12.5, tres, false},
                                              {11, dos, false},   {12.5, tres, false}, {11, dos, false}};
  // The pointers refer to the arguments and to the column lists above, which must outlive this
  // list.
  struct Hoja {
    const TablaMostrada* tabla;
    QString nombre, titulo;
    const std::vector<Columna>* columnas;
    QList<QList<int>> uniones;  // header merges: row1, col1, row2, col2 (sheet rows and columns)
  };
  const std::vector<Hoja> hojas = {
      {&tramos, QStringLiteral("RESULTADOS EN LOS TRAMOS"),
       QStringLiteral("SOLICITACIONES Y DISEÑO EN LOS EXTREMOS DE LOS TRAMOS"), &columnasTramos,
       {{9, 2, 9, 4}, {10, 2, 11, 2}, {10, 3, 11, 3}, {9, 5, 9, 6}, {9, 7, 9, 8}, {9, 9, 9, 10}, {9, 11, 9, 12},
        {9, 13, 9, 15}}},
      {&juntas, QStringLiteral("RESULTADOS EN LAS JUNTAS"), QStringLiteral("SOLICITACIONES EN LAS JUNTAS"), &columnasJuntas,
       {{9, 2, 11, 2}, {9, 3, 9, 4}, {9, 5, 9, 7}, {9, 8, 9, 9}, {9, 10, 9, 11}}}};
  for (size_t s = 0; s < hojas.size(); ++s) {
    const Hoja& h = hojas[s];
    // The first sheet comes from the workbook's preparation; the second is added and needs its
    // name and hidden grid lines set here.
    if (s == 0) PrepararLibroExportacion(libro, h.nombre, 9);
    HojaExcel& hoja = s == 0 ? libro.Hoja(1) : libro.AgregarHoja();
    if (s > 0) {
      hoja.FijarNombre(h.nombre);
      hoja.OcultarLineasDivision();
    }
    const int c = static_cast<int>(h.columnas->size());
    const int ultimaColumna = c + 1;  // the table runs from B
    const int n = static_cast<int>(h.tabla->filas.size());
    // Headers take rows 9 to 11 and data starts at 12, so 3 rows end at 14.
    const int ultimaFila = n + 11;
    for (const auto& [fila, alto] : std::vector<std::pair<int, double>>{{1, 15}, {2, 30}, {3, 5}, {4, 15}, {5, 15},
                                                                        {6, 5}, {7, 20}, {8, 3}})
      hoja.FijarAlturaFila(fila, alto);
    hoja.Rango(2, ultimaColumna - 1, 2, ultimaColumna)
        .Combinar()
        .Valor(QStringLiteral("Cimbra ") + VersionPrograma)
        .AlineacionHorizontal(AlineacionHExcel::Centro)
        .AlineacionVertical(AlineacionVExcel::Centro);
    hoja.Rango(2, 2, 2, 7).Combinar().Valor(UsuarioPrograma).TamanoFuente(13).Negrita(true).AjustarTexto(true);
    hoja.Rango(4, 2, 4, 11).Combinar().Valor(QStringLiteral("PROYECTO: ") + DatosGeneralesProyecto.Proyecto).TamanoFuente(10).AjustarTexto(true);
    hoja.Rango(5, 2, 5, 7).Combinar().Valor(QStringLiteral("CALCULISTA: ") + DatosGeneralesProyecto.Calculista).TamanoFuente(10).AjustarTexto(true);
    hoja.Rango(7, 2, 7, 12)
        .AlineacionHorizontal(AlineacionHExcel::Izquierda)
        .AlineacionVertical(AlineacionVExcel::Centro)
        .Combinar()
        .Valor(h.titulo)
        .TamanoFuente(13)
        .Negrita(true)
        .ColorFuente(FormatoColoresExcel ? 25 : 1);
    // Headers as texts, data as the numbers the grid shows (texts that are no number stay texts).
    QList<QVariantList> datos;
    // Three header rows are written even if the table has fewer, which keeps the data starting at
    // row 12.
    for (int r = 0; r < 3; ++r) {
      QVariantList fila;
      for (int k = 0; k < c; ++k) {
        const QStringList& e = r < static_cast<int>(h.tabla->encabezados.size()) ? h.tabla->encabezados[r] : QStringList();
        fila << (k < e.size() ? QVariant(e[k].trimmed()) : QVariant());
      }
      datos << fila;
    }
    for (const QStringList& f : h.tabla->filas) {
      QVariantList fila;
      for (int k = 0; k < c; ++k) {
        const QString t = k < f.size() ? f[k].trimmed() : QString();
        const QVariant v = NumeroTextoElastica(t);
        fila << (t.isEmpty() ? QVariant() : v.isValid() ? v : QVariant(t));
      }
      datos << fila;
    }
    hoja.Rango(9, 2, 9, 2).Valores(datos);
    auto encabezado = hoja.Rango(9, 2, 11, ultimaColumna);
    encabezado.AlineacionHorizontal(AlineacionHExcel::Centro).AlineacionVertical(AlineacionVExcel::Centro);
    if (FormatoColoresExcel) {
      hoja.Rango(9, 2, 9, ultimaColumna).ColorInterior(40);
      hoja.Rango(10, 2, 10, ultimaColumna).ColorInterior(47);
      hoja.Rango(11, 2, 11, ultimaColumna).ColorInterior(43);
    }
    hoja.FijarAnchoColumna(1, 6);
    for (int k = 0; k < c; ++k) {
      const Columna& col = (*h.columnas)[static_cast<size_t>(k)];
      if (col.ancho > 0) hoja.FijarAnchoColumna(k + 2, col.ancho);
      // Without rows the range would run backwards from 12 to 11 and format the last header row.
      if (n == 0) continue;
      auto datosColumna = hoja.Rango(12, k + 2, ultimaFila, k + 2);
      datosColumna.AlineacionHorizontal(col.centrada ? AlineacionHExcel::Centro : AlineacionHExcel::Derecha)
          .AlineacionVertical(AlineacionVExcel::Centro);
      if (!col.formato.isEmpty()) datosColumna.FormatoNumero(col.formato);
    }
    // Merges use sheet coordinates, so they must change together with the column lists above.
    for (const QList<int>& u : h.uniones) hoja.Rango(u[0], u[1], u[2], u[3]).Combinar();
    // A failed check in red, as on screen.
    for (const auto& [fila, columna] : h.tabla->enRojo)
      if (fila < n && columna < c) hoja.Rango(12 + fila, columna + 2, 12 + fila, columna + 2).ColorFuente(3);
    // A member whose shear check fails: its acting stress and verdict in red, as on screen.
    if (s == 0) {
      for (int r = 0; r < n; ++r) {
        const QStringList& f = h.tabla->filas[static_cast<size_t>(r)];
        if (f.size() >= c && f[c - 1].trimmed() == QLatin1String("Falla")) hoja.Rango(12 + r, c, 12 + r, c + 1).ColorFuente(3);
      }
    }
    if (FormatoColoresExcel && n > 0) hoja.Rango(12, 2, ultimaFila, s == 0 ? 3 : 2).ColorInterior(41);
    if (!SinRecuadroExcel) {
      auto tabla = hoja.Rango(9, 2, std::max(ultimaFila, 11), ultimaColumna);
      BordesCelda(tabla, true, true, true, true, false, true);
      auto cabeza = s == 0 ? hoja.Rango(9, 2, 11, 3) : hoja.Rango(9, 2, 11, ultimaColumna);
      BordesCelda(cabeza, true, true, true, true, false, false);
      if (s == 0) {
        // Rows 10 and 11 are ruled from column 4 because the first two columns' headers are merged
        // across them.
        for (auto r : {hoja.Rango(9, 2, 9, ultimaColumna), hoja.Rango(10, 4, 10, ultimaColumna), hoja.Rango(11, 4, 11, ultimaColumna)})
          r.Borde(BordeExcel::Inferior);
      } else {
        auto reglas = hoja.Rango(9, 3, 11, ultimaColumna);
        reglas.Borde(BordeExcel::Inferior).Borde(BordeExcel::InteriorHorizontal);
      }
    }
    if (InmovilizarPaneles) hoja.InmovilizarPaneles(12, 1);
    RepetirEncabezadoTabla(hoja, 9, 11);
    // Selects the first data cell after the identifying columns: D12 for members, C12 for joints.
    hoja.SeleccionarCelda(12, s == 0 ? 4 : 3);
  }
  libro.ActivarHoja(1);
}

}  // namespace cimbra
