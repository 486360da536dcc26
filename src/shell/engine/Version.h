#pragma once
#include <QString>

namespace cimbra {

// Version numbers of the program file: major, minor and revision.
inline constexpr int VersionMayor = 24;
inline constexpr int VersionMenor = 0;
inline constexpr int VersionRevision = 8;

// "24.0.8": each number as a plain decimal number.
inline QString TextoVersionArchivo() {
  return QStringLiteral("%1.%2.%3").arg(VersionMayor).arg(VersionMenor).arg(VersionRevision);
}

}  // namespace cimbra
