// The design elements' readers, each fed a project whose element tables hold the input's cells,
// with every element designed as its window designs it; and the mat's results file, written for a
// small mat and then tampered with, read and designed. What a design reports as done must show
// only numbers in its sheet and hold only finite values.
#include <sqlite3.h>

#include <QFile>
#include <QStringList>

#include <cmath>

#include "beams/engine/CalculoVigas.h"
#include "beams/engine/HojaVigas.h"
#include "beams/engine/TablasVigas.h"
#include "combined/engine/Combinada2Rectangulos.h"
#include "combined/engine/CombinadaCantilever.h"
#include "combined/engine/CombinadaRectangular.h"
#include "combined/engine/CombinadaTrapezoidal.h"
#include "combined/engine/DatosCombinada.h"
#include "combined/engine/ResultadosCombinada.h"
#include "combined/engine/ResultadosCombinadasFormas.h"
#include "combined/engine/TablasCombinada.h"
#include "combined/engine/TablasCombinadasFormas.h"
#include "core/engine/Estado.h"
#include "footings/engine/DatosZapata.h"
#include "footings/engine/GeneralLindero.h"
#include "footings/engine/ResultadosZapata.h"
#include "footings/engine/TablasZapatas.h"
#include "fuzz/FuzzComun.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/DisenoLosaF.h"
#include "mat/engine/GeometriaLosaF.h"
#include "mat/engine/SalidaLosaF.h"
#include "mat/engine/TablasLosaF.h"
#include "matstrips/engine/CalculoFranjaLosa.h"
#include "matstrips/engine/DatosFranjaLosa.h"
#include "matstrips/engine/HojaFranjaLosa.h"
#include "matstrips/engine/TablasFranjaLosa.h"
#include "pilecaps/engine/DatosCabezal.h"
#include "pilecaps/engine/DisenoCabezales.h"
#include "pilecaps/engine/ResultadosCabezal.h"
#include "pilecaps/engine/TablasCabezales.h"
#include "platform/db/BaseDatos.h"
#include "rigidmat/engine/AnalisisLosaR.h"
#include "rigidmat/engine/DatosLosaR.h"
#include "rigidmat/engine/HojaLosaR.h"
#include "rigidmat/engine/TablasLosaR.h"
#include "strips/engine/DatosFranja.h"
#include "strips/engine/DisenoFranja.h"
#include "strips/engine/ResultadosFranja.h"
#include "strips/engine/TablasFranja.h"
#include "walls/engine/DatosMuros.h"
#include "walls/engine/HojaMuros.h"
#include "walls/engine/TablasMuros.h"

namespace cimbra::fuzz {

namespace {

// Every element of the list table, read and designed in Nombre order.
template <typename Leer>
void CadaElemento(Conexion& c, const QString& lista, Leer&& leer) {
  AbrirRecordset(c, RecordsetLista, QStringLiteral("SELECT * FROM ") + lista + QStringLiteral(" ORDER BY Nombre"));
  // The loop and the callback share RecordsetLista: leer takes the current row from it and must
  // leave it open on that row, or the advance would skip elements or end early.
  for (RecordsetLista.moverPrimero(); !RecordsetLista.eof(); RecordsetLista.moverSiguiente()) {
    // Set before each design so that ComprobarTexto cuts these texts out of the lines it checks.
    // An element whose title is "nan" then does not abort the run.
    TextosLibres = {RecordsetLista.texto(QStringLiteral("Nombre")), RecordsetLista.texto(QStringLiteral("Titulo"))};
    leer();
  }
  // Emptied so that the last element's texts do not excuse a value in a sheet checked later.
  TextosLibres.clear();
  RecordsetLista.cerrar();
}

// The pattern of the functions below: read the general data, stop if that is refused, then read
// and design each element of the list. Only a design that reports success has its sheet checked; a
// refusal is an acceptable answer to arbitrary input.
void Lindero(Conexion& c) {
  if (!LeerDatosGenerales(c, QStringLiteral("ZapatasGL"))) return;
  CadaElemento(c, QStringLiteral("ZapatasL"), [] {
    LeaZapataLindero(RecordsetLista);
    ArmadurasZapata a;
    if (DisenarZapataLindero(DatosZapata, DatosGeneralesDiseno, a).estado == EstadoDiseno::Disenada)
      ComprobarHoja(HojaResultadosLindero(DatosZapata, DatosGeneralesDiseno, a));
  });
}

void Cabezal(Conexion& c) {
  if (!LeerDatosGeneralesCabezales(c)) return;
  CadaElemento(c, QStringLiteral("CabezalesP"), [] {
    LeaCabezal(RecordsetLista, DatosCabezal);
    // Here success is an empty text, unlike the state or flag that the other designs return.
    if (CalcularCabezal(DatosCabezal, DatosGeneralesDiseno.FY).isEmpty())
      ComprobarHoja(HojaResultadosCabezal(DatosCabezal, RecordsetLista.texto(QStringLiteral("Nombre"))));
  });
}

// What sets one combined footing apart from another: its two tables and its three functions.
// Combinada runs the same steps on whichever entry it is given.
struct FormaCombinada {
  const char* generales;
  const char* lista;
  // The last argument is D8 of the general data. Combinada does not look at the returned text.
  QString (*leer)(Registros&, DatosCombinadaT&, double);
  ResultadoDisenoCombinada (*disenar)(DatosCombinadaT&, const DatosGeneralesDisenoT&, const QString&);
  HojaResultados (*hoja)(const DatosCombinadaT&, const DatosGeneralesDisenoT&, const QString&);
};

// The order is fixed: leer fills the shared DatosCombinada, disenar takes it by non-const
// reference and may complete it, and hoja prints it afterwards.
void Combinada(Conexion& c, const FormaCombinada& forma) {
  if (!LeerDatosGenerales(c, QLatin1String(forma.generales))) return;
  CadaElemento(c, QLatin1String(forma.lista), [&] {
    forma.leer(RecordsetLista, DatosCombinada, DatosGeneralesDiseno.D8);
    const QString nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
    if (forma.disenar(DatosCombinada, DatosGeneralesDiseno, nombre).estado == EstadoDiseno::Disenada)
      ComprobarHoja(forma.hoja(DatosCombinada, DatosGeneralesDiseno, nombre));
  });
}

// Gives the rectangular reader the exact signature of FormaCombinada::leer, so that its address
// can go in the table of shapes.
QString LeerRectangular(Registros& l, DatosCombinadaT& d, double D8) { return LeaCombinada(l, d, D8); }

// Serves the three strip types. The type selects the general data, the tables, the reader and the
// calculation; the first name in TablasFranja is the list that is walked.
void Franja(Conexion& c, uint8_t tipo) {
  if (!LeerDatosGeneralesFranja(c, tipo)) return;
  const QStringList tablas = TablasFranja(tipo);
  CadaElemento(c, tablas[0], [&] {
    if (tipo == TipoFranjaElastica) LeaDatosFranjaElastica(c, RecordsetLista);
    else LeaDatosCorrida(c, RecordsetLista, tipo);
    DatosFranjaT& f = DatosFranja;
    // Leaves only the callback, so the walk goes on with the next element. A strip with NT below
    // 1, or an elastic one with a zero Balasto, does not reach the calculation.
    if (f.NT < 1 || (tipo == TipoFranjaElastica && f.Balasto == 0.0)) return;
    const QString nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
    if (tipo == TipoFranjaElastica) {
      // OpcionViga selects between two calculations, but both end in the same sheet function.
      if ((f.OpcionViga ? CalcularFranjaElastica1(DatosGeneralesDiseno) : CalcularFranjaElastica(DatosGeneralesDiseno)).Correcto)
        ComprobarHoja(HojaResultadosFranjaElastica(f, DatosGeneralesDiseno, nombre));
    } else if ((f.OpcionViga ? CalcularFranjaRigida1(DatosGeneralesDiseno, tipo) : CalcularFranjaRigida(DatosGeneralesDiseno, tipo)).Correcto) {
      ComprobarHoja(HojaResultadosFranjaRigida(f, DatosGeneralesDiseno, nombre, tipo));
    }
  });
}

void Viga(Conexion& c) {
  if (!LeerDatosGeneralesVigas(c)) return;
  CadaElemento(c, QStringLiteral("CorridasDatos2"), [&] {
    LeaDatosViga(c, RecordsetLista);
    // NT is tested first, so the calculation is not called for an element without it. The data are
    // in DatosFranja, the same object the strips use.
    if (DatosFranja.NT >= 1 && CalcularVigas(DatosGeneralesDiseno).Correcto) ComprobarHoja(HojaResultadosVigas(DatosGeneralesDiseno));
  });
}

void FranjaLosa(Conexion& c) {
  if (!LeerDatosGeneralesFranjaLosa(c)) return;
  CadaElemento(c, QStringLiteral("FLosaDatos"), [&] {
    LeaDatosLosa(c, RecordsetLista);
    // Same guard as for the strips, on this element's own shared data.
    if (DatosFranjaLosa.NT >= 1 && CalcularFranjaLosa(DatosGeneralesDiseno).Correcto)
      ComprobarHoja(HojaResultadosFranjaLosa(DatosGeneralesDiseno));
  });
}

void LosaRigida(Conexion& c) {
  if (!LeerDatosGeneralesLosaR(c)) return;
  CadaElemento(c, QStringLiteral("LosaDatos"), [&] {
    const QString nombre = RecordsetLista.texto(QStringLiteral("Nombre"));
    // This reader looks the element up by name instead of taking the current row. Projects made by
    // CrearProyecto name most rows "E1", so the same name can be asked for more than once.
    if (!LeaDatosLosaR(c, nombre, DatosLosaR) || DatosLosaR.NumeroVertices() == 0) return;
    if (!AnalizarLosaR(DatosLosaR, DatosGeneralesDiseno)) return;
    // This sheet comes as a plain list of lines rather than a HojaResultados, so each line is
    // checked directly.
    for (const LineaHojaLosaR& l : LineasHojaLosaR(DatosLosaR, DatosGeneralesDiseno, nombre)) ComprobarTexto(l.texto);
  });
}

void Muros(Conexion& c, bool gravedad) {
  // The two readers of general data answer with a text, and empty means success, hence the
  // negation around the whole choice.
  if (!(gravedad ? LeerGeneralesMurosG(c) : LeerGeneralesMurosC(c)).isEmpty()) return;
  CadaElemento(c, gravedad ? QStringLiteral("MurosGDatos") : QStringLiteral("MurosCDatos"), [&] {
    // Created anew for each wall, so no result of the previous one can reach the next sheet.
    ResultadosMuroT r;
    if (gravedad) {
      LeaMuroGravedad(c, RecordsetLista, DatosMuroGravedad);
      if (CalcularMuroGravedad(DatosMuroGravedad, DatosGeneralesDiseno, r).Correcto())
        ComprobarHoja(HojaResultadosMuroGravedad(DatosMuroGravedad, r, DatosGeneralesDiseno));
    } else {
      LeaMuroCantilever(RecordsetLista, DatosMuroCantilever);
      if (CalcularMuroCantilever(DatosMuroCantilever, DatosGeneralesDiseno, r).Correcto())
        ComprobarHoja(HojaResultadosMuroCantilever(DatosMuroCantilever, r, DatosGeneralesDiseno));
    }
  });
}

// Checks the numbers themselves, as no sheet is made for this mat. The first infinity or NaN
// aborts the run through Comprobar.
void ComprobarDiseno(const DisenoLosaFT& d) {
  for (const DisenoMiembroLosaF& m : d.Miembros)
    for (double v : {m.MuSupI, m.MuInfI, m.AsSupI, m.AsInfI, m.MuSupJ, m.MuInfJ, m.AsSupJ, m.AsInfJ, m.AsMin, m.VMax,
                     m.Vu, m.VC, m.Separacion})
      Comprobar(std::isfinite(v));
  for (const DisenoJuntaLosaF& j : d.Juntas)
    for (double v : {j.Area, j.Ry, j.Qult, j.vu, j.vc, j.Perimetro}) Comprobar(std::isfinite(v));
}

// The results of `m` as the design reads them, and its design.
void DisenarResultados(const QString& proyecto, const ModeloLosaFT& m) {
  // The general data shared by the whole program. They must hold the values the results were
  // computed or written with, because Balasto, FC and Shear are passed on to the load.
  const auto& g = DatosGeneralesDiseno;
  ResultadosLosaF r;
  // A refused file ends the attempt quietly; only results that were accepted have to be finite.
  if (!CargarResultadosLosaF(proyecto, m, g.Balasto, g.FC, g.Shear != 0, r, nullptr)) return;
  // Checked before anything is derived from them, so an abort here points at the loading and not
  // at the design.
  for (const auto& casos : {r.DY, r.VY, r.GXX, r.GYY})
    for (const auto& caso : casos)
      for (double v : caso) Comprobar(std::isfinite(v));
  const MaximasLosaF x = MaximasSolicitacionesLosaF(m, r);
  Comprobar(std::isfinite(x.MomentoMaximo) && std::isfinite(x.CorteMaximo) && std::isfinite(x.DesplazamientoMaximo));
  DisenoLosaFT d;
  if (DisenarLosaF(m, r, g, d, nullptr)) ComprobarDiseno(d);
  LineaLosaF l;
  std::vector<DisenoMiembroLosaF> dl;
  if (m.NEjesX >= 1) DisenarLineaLosaF(m, r, g, 1, l, dl, nullptr);
}

// Walks a list of names instead of using CadaElemento, and each mat is read into its own model. A
// mat that cannot be read or verified is skipped and the next one tried.
void LosaFlexible(Conexion& c) {
  if (!LeerDatosGeneralesLosaF(c)) return;
  for (const QString& nombre : ListaLosas(c)) {
    ModeloLosaFT m;
    if (!LeerLosa(c, nombre, m)) continue;
    const auto& g = DatosGeneralesDiseno;
    // The limit of 60 joints bounds the work one input can cause. It is looked at only after the
    // verification.
    if (!VerificarAnalisisLosaF(m, g.Balasto, g.FC, g.Shear != 0).Correcta() || m.NJuntas > 60) continue;
    // Analysis and design get the same project path, so the design loads the results of the
    // analysis just made.
    if (AnalizarLosaF(c.archivo(), m, g, {}, nullptr)) DisenarResultados(c.archivo(), m);
  }
}

}  // namespace

// Picks the tables to fill and the function to run from the same number. The caller must keep tipo
// between 0 and TiposElemento - 1, since it indexes the table directly. With crudo, nothing is
// created and the file at ruta is opened as it stands.
void Elemento(int tipo, const QString& ruta, bool crudo, Flujo& f) {
  // Row n lists the tables filled for case n of the switch, so a new type needs both, in the same
  // place, and a larger TiposElemento.
  static const QStringList tablas[TiposElemento] = {
      {"ZapatasGL", "ZapatasL"},
      {"ZapatasGR", "CabezalesP"},
      {"ZapatasGR", "ZapatasR"},
      {"ZapatasGT", "ZapatasT"},
      {"ZapatasGDR", "ZapatasDR"},
      {"ZapatasGV", "ZapatasV"},
      {"CorridasG", "CorridasDatos", "CorridasEjes", "CorridasLT", "CorridasColumna"},
      {"CorridasG1", "CorridasDatos1", "CorridasEjes1", "CorridasLT1", "CorridasColumna1"},
      {"ElasticaG", "ElasticaDatos", "ElasticaEjes", "ElasticaLT", "ElasticaColumna"},
      {"CorridasG2", "CorridasDatos2", "CorridasEjes2", "CorridasLT2", "CorridasColumna2"},
      {"FLosaG", "FLosaDatos", "FLosaTramos", "FLosaApoyos"},
      {"LosaG", "LosaDatos", "LosaVerticesP", "LosaVAN", "LosaVerticesN", "LosaColumnas", "LosaAdicionales"},
      {"MurosCG", "MurosCDatos"},
      {"MurosGG", "MurosGDatos", "MurosGAreaP", "MurosGAreaN"},
      {"LosaFG", "LosaFDatos", "LosaFEjesX", "LosaFEjesY", "LosaFTramosX", "LosaFTramosY", "LosaFJuntas",
       "LosaFMiembros", "LosaFVigas", "LosaFColumnas", "LosaFCasosCarga", "LosaFCombinaciones"},
  };
  // In the order of cases 2 to 5, which subtract 2: type 4 takes formas[2], on the same two tables
  // as tablas[4].
  static const FormaCombinada formas[] = {
      {"ZapatasGR", "ZapatasR", &LeerRectangular, &CalcularCombinada, &HojaResultadosCombinada},
      {"ZapatasGT", "ZapatasT", &LeaCombinadaTrapezoidal, &CalcularCombinadaTrapezoidal, &HojaResultadosTrapezoidal},
      {"ZapatasGDR", "ZapatasDR", &LeaCombinada2Rectangulos, &CalcularCombinada2Rectangulos, &HojaResultados2Rectangulos},
      {"ZapatasGV", "ZapatasV", &LeaCombinadaCantilever, &CalcularCombinadaCantilever, &HojaResultadosCantilever},
  };
  if (!crudo && !CrearProyecto(ruta, tablas[tipo], f)) return;
  Conexion c;
  AbrirConexion(c, ruta);
  // Raw bytes need not be a database, so a connection that does not open is a normal end.
  if (!c.abierta()) return;
  switch (tipo) {
    case 0: Lindero(c); break;
    case 1: Cabezal(c); break;
    case 2: case 3: case 4: case 5: Combinada(c, formas[tipo - 2]); break;
    case 6: Franja(c, 0); break;
    case 7: Franja(c, 1); break;
    case 8: Franja(c, TipoFranjaElastica); break;
    case 9: Viga(c); break;
    case 10: FranjaLosa(c); break;
    case 11: LosaRigida(c); break;
    case 12: Muros(c, false); break;
    case 13: Muros(c, true); break;
    default: LosaFlexible(c); break;
  }
  // CadaElemento closes its own list, but the recordset of the general data is left to this point,
  // while the connection still exists.
  RecordsetGenerales.cerrar();
}

// Does without a project's tables: the model and the general data are set here by hand, and only
// the results file is real. The input then alters that file before DisenarResultados reads it.
void Salida(Flujo& f, const QString& proyecto) {
  // A grid of 2 x 2 cells whose results file holds zeros, then rows changed, added or dropped.
  DatosGridLosaF d;
  // Numbering starts at 1, so entry 0 of each list is filler. Three axes each way, with two spans
  // between them, give the 2 x 2 cells.
  d.EjesX = {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
  d.TramosY = {0.0, 2.0, 2.5};
  d.JuntasY = {0, 0, 0};
  d.EjesY = {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
  d.TramosX = {0.0, 3.0, 2.0};
  d.JuntasX = {0, 0, 0};
  // GenerarGrid works on this shared model, so it is reset first to keep out what an earlier input
  // left. The copy in m is what the rest uses.
  ModeloLosaF = ModeloLosaFT{};
  ModeloLosaF.Nombre = QStringLiteral("S1");
  if (!GenerarGrid(d)) return;
  ModeloLosaFT m = ModeloLosaF;
  m.Casos = CasosNormales();
  // Between 1 and 4 cases: an input byte of 6 gives 1 + 2 = 3.
  m.NCasos = 1 + f.byte() % 4;
  m.Combinaciones = {{}, {1.2, 1.6, 0, 0}};
  m.NCombinaciones = 1;
  auto& g = DatosGeneralesDiseno;
  g.Balasto = 2000;
  g.FC = 250;
  g.FY = 4200;
  g.D8 = 0.05;
  g.Shear = 0;
  g.Punzonado = f.byte() % 2 ? -1 : 0;
  std::vector<ResultadosCasoLosaF> casos(static_cast<size_t>(std::min(m.NumeroCasos(), 4)));
  for (auto& caso : casos) {
    // One more than the count, so that joint and member numbers starting at 1 can serve as
    // indexes.
    caso.Desplazamientos.assign(static_cast<size_t>(m.NJuntas) + 1, {});
    caso.Reacciones.assign(static_cast<size_t>(m.NJuntas) + 1, {});
    caso.FuerzasI.assign(static_cast<size_t>(m.NMiembros) + 1, {});
    caso.FuerzasJ.assign(static_cast<size_t>(m.NMiembros) + 1, {});
  }
  const QString archivo = ArchivoSalidaLosaF(proyecto, m.Nombre);
  // The false stands for the Shear of 0 set above. DisenarResultados passes the same state when it
  // loads the file, so both sides describe one model.
  if (!EscribirSalidaLosaF(archivo, proyecto, m, HuellaLosaF(m, g.Balasto, g.FC, false), casos)) return;
  sqlite3* db = nullptr;
  // SQLite usually hands back a connection even when opening fails, which is why it is closed on
  // that path too.
  if (sqlite3_open(QFile::encodeName(archivo).constData(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return;
  }
  // Eight entries, the modulus used below. CP_Miembros appears twice and so is picked twice as
  // often as the others.
  static const char* const tablas[] = {"CP_Miembros", "CP_Dpz", "CP_Reacciones", "CV_Miembros",
                                       "SX_Miembros", "SY_Dpz", "CV_Reacciones", "CP_Miembros"};
  static const char* const columnas[] = {"Numero", "Myi", "Myj", "Vyi", "Vyj", "Mxi", "Mxj", "DY", "GXX", "GYY", "VY"};
  const int cambios = f.byte() % 6;
  // Stops when the input runs out. From there on each byte reads as 0, which would only repeat a
  // DELETE on CP_Miembros with a null number, and that matches no row.
  for (int k = 0; k < cambios && !f.fin(); ++k) {
    const char* t = tablas[f.byte() % 8];
    const char* col = columnas[f.byte() % 11];
    const uint8_t que = f.byte() % 4;
    // Values 2 and 3 both mean UPDATE, so half of the choices change a cell. Each form has exactly
    // one place marker, the one bound below. The rows updated are 1 to 9, as many as the crossings
    // of three axes by three.
    QByteArray sql = que == 0   ? QByteArray("DELETE FROM ") + t + " WHERE Numero = ?"
                     : que == 1 ? QByteArray("INSERT INTO ") + t + " (Numero) VALUES (?)"
                                : QByteArray("UPDATE ") + t + " SET " + col + " = ? WHERE Numero = " +
                                      QByteArray::number(1 + f.byte() % 9);
    sqlite3_stmt* s = nullptr;
    // Table and column are drawn separately. If the column is not in the table, the statement does
    // not compile and the change is dropped without taking a cell from the input.
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) == SQLITE_OK) {
      const QVariant v = f.celda();
      // The cell keeps its type, so a column can receive a text or an integer where a real is
      // expected. SQLite stores a NaN as null, while infinities go in as they are.
      if (v.isNull()) sqlite3_bind_null(s, 1);
      else if (v.typeId() == QMetaType::LongLong) sqlite3_bind_int64(s, 1, v.toLongLong());
      else if (v.typeId() == QMetaType::Double) sqlite3_bind_double(s, 1, v.toDouble());
      else {
        const QByteArray b = v.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text, needed because b is gone by the time the
        // statement runs.
        sqlite3_bind_text(s, 1, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
      }
      sqlite3_step(s);
    }
    // Also reached when the preparation failed; s is then null, which sqlite3_finalize accepts.
    sqlite3_finalize(s);
  }
  // Each change was committed on its own, so closing here leaves them all in the file before the
  // design opens it.
  sqlite3_close(db);
  DisenarResultados(proyecto, m);
}

}  // namespace cimbra::fuzz
