/*
 * Writes the rows of the wall reports into tables handed in by the caller, from a wall's data and
 * its computed results. Each public function lists pairs of column and value, and one helper adds
 * the row, sets the columns in turn and stores it. Little is worked out here: the number of stem
 * sections, the larger of a steel area and its minimum, and whether a safety factor prints as a
 * number or as text.
 */
#include "walls/engine/ReporteMuros.h"

#include <QVariant>
#include <utility>

#include "core/engine/Redondeo.h"
#include "platform/db/BaseDatos.h"

namespace cimbra {

namespace {

// Gives false if the row cannot be started, a column is refused or the store fails. A refused
// column cancels the pending row, so the table is not left in the middle of an edit.
bool EscribirFilaMuro(Registros& tabla, std::initializer_list<std::pair<const char*, QVariant>> columnas) {
  if (!tabla.agregarNuevo()) return false;
  for (const auto& [columna, valor] : columnas)
    if (!tabla.fijar(QLatin1String(columna), valor)) {
      tabla.cancelarActualizacion();
      return false;
    }
  return tabla.actualizar();
}

// True is stored as -1, as Jet does, so a filter on these columns must not look for 1.
QVariant Logico(bool v) { return QVariant(v ? -1 : 0); }

// A factor of safety without a driving force is no number: the report prints "Sin empuje". The
// pressure columns GMax and GMin hold the pressures at point 1 (toe) and point 2 (heel), as the
// sheet's Qact(1) and Qact(2).
QVariant Factor(double fs, bool conEmpuje) { return conEmpuje ? QVariant(fs) : QVariant(TextoSinEmpuje); }

}  // namespace

bool AgregarFilaMuroCantilever(Registros& t, int numero, const DatosMuroCantileverT& m, const ResultadosMuroT& r) {
  return EscribirFilaMuro(
      t, {{"Numero", numero},           {"Nombre", m.Nombre},
          {"Titulo", m.Titulo},         {"Tipo", m.Tipo},
          {"A", m.A},                   {"B", m.B},
          {"C", m.C},                   {"D", m.D},
          {"E", m.E},                   {"H", m.H},
          {"OpcionDentellon", Logico(m.OpcionDentellon)},
          {"LD", m.LD},                 {"BD", m.BD},
          {"Hd", m.Hd},                 {"Df", m.Df},
          {"OpcionPasivo", Logico(m.OpcionPasivo)},
          {"OpcionDfPuntera", Logico(m.OpcionDfPuntera)},
          {"PesoET", m.PesoET},         {"AnguloFT", m.AnguloFT},
          {"AnguloIT", m.AnguloIT},     {"CohesionT", m.CohesionT},
          {"SobreCargaT", m.SobreCargaT}, {"PesoEB", m.PesoEB},
          {"AnguloFB", m.AnguloFB},     {"CohesionB", m.CohesionB},
          {"OpcionSismo", Logico(m.OpcionSismo)},
          {"Ao", m.Ao},                 {"FD", m.FD},
          {"Ka", r.Ka},                 {"KP", r.KP},
          {"EP", r.EP},                 {"EP1", r.EP1},
          {"EP2", r.EP2},               {"Bloque1", r.Bloque1},
          {"Lax1", r.Lax1},             {"Bloque2", r.Bloque2},
          {"Lax2", r.Lax2},             {"Bloque3", r.Bloque3},
          {"Lax3", r.Lax3},             {"EaY", r.EaY},
          {"L", r.L},                   {"FSobreCarga", r.FSobreCarga},
          {"Lws", r.Lws},               {"PesoMuro", r.PesoMuro},
          {"XG", r.XG},                 {"YG", r.YG},
          {"Area", r.Area},             {"EP_1", r.EP_1},
          {"LEP1", r.LEP1},             {"EP_2", r.EP_2},
          {"LEP2", r.LEP2},             {"EaX", r.EaX},
          {"LaY", r.LaY},               {"Ews", r.Ews},
          {"FzaRoce", r.FzaRoce},       {"FzaE", r.FzaE},
          {"FzaD", r.FzaD},             {"FSDzl", Factor(r.FSDzl, r.FzaD > 0.0)},
          {"MEstb", r.MEstb},           {"MVolc", r.MVolc},
          {"FSVol", Factor(r.FSVol, r.MVolc > 0.0)},           {"GMax", r.Presiones.Toe},
          {"GMin", r.Presiones.Talon},             {"DeltaEa", r.DeltaEa},
          {"Lys", r.Lys},               {"FSMuro", r.FSMuro},
          {"FzaRoceS", r.FzaRoceS},     {"FzaES", r.FzaES},
          {"FzaDS", r.FzaDS},           {"FSDzlS", Factor(r.FSDzlS, r.FzaDS > 0.0 || !m.OpcionSismo)},
          {"MEstbS", r.MEstbS},         {"MVolcS", r.MVolcS},
          {"FSVolS", Factor(r.FSVolS, r.MVolcS > 0.0 || !m.OpcionSismo)},         {"GMaxS", r.PresionesS.Toe},
          {"GMinS", r.PresionesS.Talon},
          {"DentellonAs", r.DentellonAs > AceroMinimoDentellon ? r.DentellonAs : AceroMinimoDentellon}});
}

bool AgregarFilasPantallaMuro(Registros& t, const DatosMuroCantileverT& m, const ResultadosMuroT& r) {
  // Two and a half sections per unit of stem height: H 5 and E 0.5 give 11.25, so 11 rows. If no
  // value comes back, the loop is skipped and the result is true.
  const auto n = EnteroComprobado<int>((m.H - m.E) * 2.5, 0, 10000);
  bool bien = true;
  for (int j = 1; n && j <= *n; ++j) {
    // The list also holds section 0, so j must stay below its size: twelve entries serve rows 1 to
    // 11.
    if (static_cast<size_t>(j) >= r.SeccionesPantalla.size()) {
      // A section the analysis did not make: the row names its wall and number only.
      bien = EscribirFilaMuro(t, {{"Nombre", m.Nombre}, {"Numero", j}}) && bien;
      continue;
    }
    const SeccionPantalla& s = r.SeccionesPantalla[static_cast<size_t>(j)];
    // AsD is the larger of AsF and AsMin: 3.2 against 4.5 gives 4.5. The call stands to the left
    // of && so that it runs even after an earlier row failed.
    bien = EscribirFilaMuro(t, {{"Nombre", m.Nombre},
                                {"Numero", j},
                                {"x", s.x},
                                {"v", s.v},
                                {"M", s.M},
                                {"AsF", s.AsF},
                                {"AsD", s.AsF > s.AsMin ? s.AsF : s.AsMin},
                                {"AsMin", s.AsMin},
                                {"VC", s.VC}}) &&
           bien;
  }
  return bien;
}

// One row for the wall, without a Numero. AsSup and AsInf are each raised to the same AsMin: with
// AsMin 5, an AsSup of 3 is stored as 5 and an AsInf of 7 stays 7.
bool AgregarFilaBaseMuro(Registros& t, const DatosMuroCantileverT& m, const ResultadosMuroT& r) {
  return EscribirFilaMuro(t, {{"Nombre", m.Nombre},
                              {"MSup", r.MSup},
                              {"AsSup", r.AsSup > r.AsMin ? r.AsSup : r.AsMin},
                              {"VSup", r.VSup},
                              {"VC", r.VC},
                              {"MInf", r.MInf},
                              {"AsInf", r.AsInf > r.AsMin ? r.AsInf : r.AsMin},
                              {"VInf", r.VInf}});
}

// NVP and NVN are counted from the vertex lists and not taken from the fields of the same name,
// which LeaMuroGravedad caps to 16 bits. XG and YG are measured from the toe, as
// CalcularMuroGravedad leaves them. The factors follow the same rule as in the cantilever row.
bool AgregarFilaMuroGravedad(Registros& t, int numero, const DatosMuroGravedadT& g, const ResultadosMuroT& r) {
  return EscribirFilaMuro(
      t, {{"Numero", numero},          {"Nombre", g.Nombre},
          {"Titulo", g.Titulo},        {"NVP", static_cast<int>(g.VerticesP.size())},
          {"NVN", static_cast<int>(g.VerticesN.size())},
          {"Df", g.Df},                {"OpcionPasivo", Logico(g.OpcionPasivo)},
          {"PesoET", g.PesoET},        {"AnguloFT", g.AnguloFT},
          {"AnguloIT", g.AnguloIT},    {"CohesionT", g.CohesionT},
          {"SobreCargaT", g.SobreCargaT}, {"PesoEB", g.PesoEB},
          {"AnguloFB", g.AnguloFB},    {"CohesionB", g.CohesionB},
          {"OpcionSismo", Logico(g.OpcionSismo)},
          {"Ao", g.Ao},                {"FD", g.FD},
          {"x", g.x},                  {"Y", g.Y},
          {"Ka", r.Ka},                {"KP", r.KP},
          {"PesoTierra", r.PesoTierra}, {"XGT", r.XGT},
          {"YGT", r.YGT},              {"EaY", r.EaY},
          {"L", r.L},                  {"PesoMuro", r.PesoMuro},
          {"XG", r.XG},                {"YG", r.YG},
          {"Area", r.Area},            {"EaX", r.EaX},
          {"LaY", r.LaY},              {"Ews", r.Ews},
          {"Lws", r.Lws},              {"EP", r.EP},
          {"EP1", r.EP1},              {"LEP1", r.LEP1},
          {"EP2", r.EP2},              {"LEP2", r.LEP2},
          {"FzaRoce", r.FzaRoce},      {"FzaE", r.FzaE},
          {"FzaD", r.FzaD},            {"FSDzl", Factor(r.FSDzl, r.FzaD > 0.0)},
          {"MEstb", r.MEstb},          {"MVolc", r.MVolc},
          {"FSVol", Factor(r.FSVol, r.MVolc > 0.0)},          {"GMax", r.Presiones.Toe},
          {"GMin", r.Presiones.Talon},            {"DeltaEa", r.DeltaEa},
          {"Lys", r.Lys},              {"FSMuro", r.FSMuro},
          {"FzaRoceS", r.FzaRoceS},    {"FzaES", r.FzaES},
          {"FzaDS", r.FzaDS},          {"FSDzlS", Factor(r.FSDzlS, r.FzaDS > 0.0 || !g.OpcionSismo)},
          {"MEstbS", r.MEstbS},        {"MVolcS", r.MVolcS},
          {"FSVolS", Factor(r.FSVolS, r.MVolcS > 0.0 || !g.OpcionSismo)},        {"GMaxS", r.PresionesS.Toe},
          {"GMinS", r.PresionesS.Talon}});
}

// Numbers the vertices from 1 in list order, which lets a reader sorting by Numero rebuild the
// outline. A failed row still uses up its number and the later ones are tried. An empty outline
// writes nothing and returns true.
bool AgregarVerticesMuro(Registros& t, const QString& nombre, const std::vector<VerticeMuro>& vertices) {
  bool bien = true;
  int numero = 1;
  for (const VerticeMuro& v : vertices)
    bien = EscribirFilaMuro(t, {{"Nombre", nombre}, {"Numero", numero++}, {"x", v.x}, {"Y", v.Y}}) && bien;
  return bien;
}

}  // namespace cimbra

