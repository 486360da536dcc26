#pragma once
// The program's own modal message box. Every message, warning, error report and
// question of the program goes through it.
#include <QPixmap>
#include <QString>
#include <cstdint>

namespace cimbra {

// Botones: 0 "Aceptar"; 1 "Sí" "No"; 2 "Sí" "No" "Cancelar".
// Predeterminado: the button that takes the focus, counted from the right.
// Icono: 0 information, 1 question, 2 warning, 3 error, 4 window emblem, 5 Imagen; other: none.
// Returns 1 for "Sí", 0 for "No", "Aceptar" or closing, 2 for "Cancelar" or Esc in the three-button set.
int16_t MostrarMensaje(const QString& Mensaje, const QString& Encabezado, const QString& TituloVentana,
                       int32_t Botones, int32_t Predeterminado, int32_t Icono,
                       const QPixmap& Imagen = QPixmap());

}  // namespace cimbra
