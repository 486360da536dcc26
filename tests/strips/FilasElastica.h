// Rows of the sample elastic strip FE-1 for the tests of the elastic strip's windows.
#pragma once

#include <QString>
#include <QStringList>

namespace cimbra::prueba {

// Two spans of 4 and 5 m on columns of 40, 70 and 40 tf, the middle one with a moment of
// `momento` tf·m; `viga` puts a beam along it.
inline QStringList FilasFranjaElastica(bool viga, double momento = 0.0) {
  return {QStringLiteral("INSERT INTO ElasticaDatos (Nombre, Titulo, NT, OpcionViga, BV, HV, B, D, H, Balasto, Intervalo, FS) "
                         "VALUES ('FE-1', 'FRANJA FE-1', 2, %1, 0.4, 1, 1.4, 0.45, 0.5, 2400, 0.5, 1.55)")
              .arg(viga ? -1 : 0),
          "INSERT INTO ElasticaLT (Nombre, Numero, LT) VALUES ('FE-1', 1, 4), ('FE-1', 2, 5)",
          "INSERT INTO ElasticaEjes (Nombre, Numero, Eje) VALUES ('FE-1', 1, 'A'), ('FE-1', 2, 'B'), ('FE-1', 3, 'C')",
          QStringLiteral("INSERT INTO ElasticaColumna (Nombre, Eje, Numero, Opcion, P, M, AX, AY) VALUES "
                         "('FE-1', 'A', 1, -1, 40, 0, 0.4, 0.4), ('FE-1', 'B', 2, -1, 70, %1, 0.4, 0.4), "
                         "('FE-1', 'C', 3, -1, 40, 0, 0.4, 0.4)")
              .arg(momento)};
}

}  // namespace cimbra::prueba
