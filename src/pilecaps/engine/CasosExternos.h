#pragma once
// The load cases (up to four) and their combinations kept for the program's run.
#include <QString>
#include <vector>

namespace cimbra {

struct CasoExterno {
  QString Corto;   // "CP"
  QString Largo;   // "Carga Permanente"
  double FD = 1;   // load reduction factor, never 0
};

struct CombinacionExterna {
  double Caso1 = 0, Caso2 = 0, Caso3 = 0, Caso4 = 0;   // 0: the case takes no part
};

inline std::vector<CasoExterno> CasosExternos;
inline std::vector<CombinacionExterna> CombinacionesExternas;

// The four default cases CP, CV, SX, SY (FD 1, 1, 1.4, 1.4).
std::vector<CasoExterno> CasosPorDefecto();

// The five combinations of the standard "Norma 1753-2006".
std::vector<CombinacionExterna> CombinacionesNormativas();

// The formula of a combination with the case names of columns 1 to 4 (blank where none):
// " U = 1.20 CP  + 1.60 CV ". Column 1 is written without a sign, the later ones with theirs.
QString FormulaCombinacion(const CombinacionExterna& c, const QString (&nombres)[4]);

// Accepting the editor: 1 to 4 cases (an FD of 0 kept as 1.0) and the combinations. False, with the
// kept sets untouched, for a case count outside 1 to 4 or a factor that is no number.
bool AceptarCasosExternos(std::vector<CasoExterno> casos, const std::vector<CombinacionExterna>& combinaciones);

}  // namespace cimbra
