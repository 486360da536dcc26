#pragma once
// The settings file "Tapiz.vyr" in the data root: ten fixed-length records of 128 bytes
// (wallpaper and tooltip look). Integers little-endian; a text is a 16-bit length followed by
// that many characters in the Windows-1252 code page, so record 1 holds at most 126 characters.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace cimbra {

inline constexpr int LongitudRegistroTapiz = 128;
inline constexpr int LongitudMaximaCaminoTapiz = LongitudRegistroTapiz - 2;

struct RegistrosTapiz {
  QString Camino;                 // 1
  uint8_t AlineacionVertical = 0;    // 2: 0 centred, 1 top, 2 bottom
  uint8_t AlineacionHorizontal = 0;  // 3: 0 left, 1 centred, 2 right
  int16_t AjustarTapiz = 0;          // 4: -1 fit the picture
  uint8_t EfectoTapiz = 0;           // 5: picture effect 0..27
  uint8_t TamanoLetra = 4;           // 6: tooltip size index
  uint32_t ColorFondo = 14087423;    // 7: RGB, red in the low byte
  uint32_t ColorLetra = 0;           // 8
  int16_t Centrado = 0;              // 9
  int16_t Tradicional = 0;           // 10
};

QString ArchivoTapiz();          // <data root>/Tapiz.vyr
QString TapizPorDefecto();       // <data root>/Tapices/TapizVyr.jpg
QString TapizPrograma();         // <program>/Imagen/TapizVyr.jpg

// Windows-1252 text of the records; false when a character has no code in it.
bool CodificarCp1252(const QString& texto, QByteArray* bytes);
QString DecodificarCp1252(const QByteArray& bytes);

// True when `camino` fits into record 1 (126 characters of the code page).
bool CaminoTapizAlmacenable(const QString& camino);

// Reads the ten records; a record beyond the end of the file (or one whose text length is not
// 0..126 or runs past the end) reads as an empty text or zero. False only when the file cannot be read.
bool LeerRegistrosTapiz(const QString& archivo, RegistrosTapiz* registros);

// Reads record 1 only.
QString LeerCaminoTapiz(const QString& archivo);

// Writes the ten records in place: the file is created when missing, and bytes of a record
// beyond its value keep what they held. A path that does not fit is written as an empty text
// and the call answers false (the other records are written all the same).
bool EscribirRegistrosTapiz(const QString& archivo, const RegistrosTapiz& registros);

// Why a picture cannot be the wallpaper, in Spanish (empty when it can): it cannot be read, or it
// is larger than the program's image limit (the picture would silently show nothing).
QString RevisarImagenTapiz(const QString& camino);

// The default record set with `tamanoLetra` in record 6.
RegistrosTapiz RegistrosTapizPorDefecto(uint8_t tamanoLetra);
bool EscribirTapizPorDefecto(const QString& archivo, uint8_t tamanoLetra);

// The readers of the start-up window and of the main window. Both fill the in-memory settings
// (AlineacionVertical, AlineacionHorizontal, AjustarTapiz, EfectoTapiz, ConfiguracionToolTips),
// repair the file with the default record set when it names no usable picture, and answer the
// picture path to load (empty: load nothing). The start-up reader keeps its path to itself;
// the main window's sets CaminoTapiz.
QString LeerTapizArranque();
QString LeerTapizPrincipal();

// Writes the in-memory settings with `camino` in record 1 (the settings window's acceptance).
bool GuardarConfiguracionTapiz(const QString& camino);

}  // namespace cimbra
