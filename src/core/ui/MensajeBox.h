#pragma once
// The program's own modal message box. Every message, warning, error report and
// question of the program goes through it.
#include <QPixmap>
#include <QString>
#include <cstdint>

namespace cimbra {

// The buttons the box shows, left to right.
enum class Botones : int32_t {
  Aceptar = 0,       // "Aceptar"
  SiNo = 1,          // "Sí" "No"
  SiNoCancelar = 2,  // "Sí" "No" "Cancelar"
};

// The button that takes the focus, counted from the right as the window's Button1..Button3:
// in Sí/No Boton1 is "No" and Boton2 "Sí"; in Sí/No/Cancelar Boton1 is "Cancelar", Boton2 "No"
// and Boton3 "Sí". "Aceptar" alone always has it.
enum class Predeterminado : int32_t { Boton1 = 0, Boton2 = 1, Boton3 = 2 };

// The picture beside the text; Imagen shows the pixmap passed as Imagen.
enum class Icono : int32_t {
  Ninguno = -1,
  Informacion = 0,
  Pregunta = 1,
  Advertencia = 2,
  Error = 3,
  Emblema = 4,  // the program's window emblem
  Imagen = 5,
};

// Returns 1 for "Sí", 0 for "No", "Aceptar" or closing, 2 for "Cancelar" or Esc in the three-button set.
// A set of buttons outside Botones shows none, and Esc keeps the meaning of the previous box's set.
int16_t MostrarMensaje(const QString& Mensaje, const QString& Encabezado, const QString& TituloVentana,
                       Botones Juego, Predeterminado Foco, Icono Dibujo, const QPixmap& Imagen = QPixmap());

// A failed write told to the user: `que` ("¡No se pudo guardar la zapata en el proyecto!") and,
// below it, why: the disk that is full, a read-only file, or SQLite's text (MensajeErrorEscritura).
void AvisarFalloEscritura(const QString& que, const QString& archivo, const QString& errorSqlite);

// False, after saying so under `encabezado`, when the open project file was deleted or moved while
// open: SQLite keeps reading the open file, so a report would be built from what is gone.
bool ProyectoEnDisco(const QString& encabezado);

}  // namespace cimbra
