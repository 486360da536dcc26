#pragma once
// The About box that every control library carries: the maker's name, the link to the maker's
// web page and the library's version, under the library's own caption.
#include <QDialog>
#include <QString>
#include <functional>

namespace cimbra {

// Version of a control library: major, minor and revision.
struct VersionLibreria {
  int mayor, menor, revision;
};
// "3.00.0064", every library but the date control's, which is "3.00.0054".
inline constexpr VersionLibreria kVersionControles{3, 0, 64};
inline constexpr VersionLibreria kVersionFecha{3, 0, 54};

// The maker's web address (an installation setting; empty when none is set).
void FijarDireccionFabricante(const QString& direccion);

// Builds the About box with the given caption; the version line reads "Version: 3.0.64".
QDialog* CrearAcerca(const QString& titulo, QWidget* padre = nullptr, VersionLibreria version = kVersionControles);
// Shows it modally and returns when it is closed (the controls' Acerca).
void MostrarAcerca(const QString& titulo, VersionLibreria version = kVersionControles);

}  // namespace cimbra
