#pragma once
// The About box that every control library carries: the maker's name, the link to the maker's
// web page and the library's version, under the library's own caption.
#include <QDialog>
#include <QString>
#include <functional>

namespace cimbra {

// Version of the control libraries: major, minor and revision of "3.00.0064".
inline constexpr int kVersionControles[3] = {3, 0, 64};

// The maker's web address (an installation setting; empty when none is set).
void FijarDireccionFabricante(const QString& direccion);

// Builds the About box with the given caption; the version line reads "Version: 3.0.64".
QDialog* CrearAcerca(const QString& titulo, QWidget* padre = nullptr);
// Shows it modally and returns when it is closed (the controls' Acerca).
void MostrarAcerca(const QString& titulo);

}  // namespace cimbra
