#pragma once
// Helpers every window relies on: its controls' tips, its size and place on the
// screen, and the mail link.
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace cimbra {

class VyrToolTip;

// Gives the window's tooltip control the user's tooltip settings (ConfiguracionToolTips,
// whose TamanoLetra and ColorFondo are mended in place when unset) and registers every
// control of the window whose tip text (QWidget::toolTip) is not blank: the text moves
// from the control to the tooltip control, the title is the control's "Tag" dynamic
// property trimmed (none when it begins with "Tab0"), icon kind 0.
void ConfigurarToolTips(QWidget* Formulario, VyrToolTip* ControlToolTip);

// Sizes the window to fractions of the screen (EstadoVentana: 0 normal, 1 minimised,
// 2 maximised), centres it, maximises it and then puts it in EstadoVentana.
void CentrarFormulario(QWidget* Formulario, uint8_t EstadoVentana, double FraccionAncho, double FraccionAlto,
                       bool AjustarAlto, bool AjustarAncho);

// The mail link: "mailto:" in front unless the address already starts with it (in
// any case), then "?subject=" and the subject, then "?" or "&", "body=" and the body;
// subject and body go in unchanged.
QString EnlaceCorreo(const QString& Direccion, const QString& Asunto, const QString& Cuerpo);

// Opens the mail link with the desktop's handler; true when it could not be opened.
bool AbrirCorreo(const QString& Direccion, const QString& Asunto, const QString& Cuerpo);

// How links are handed to the desktop (QDesktopServices::openUrl unless replaced);
// true when the desktop opened the link.
using AbridorUrl = std::function<bool(const QUrl&)>;
void FijarAbridorUrl(AbridorUrl abridor);
bool AbrirUrl(const QUrl& url);

// The help. A window or dialog may carry a topic number; F1 pressed anywhere in it opens the help
// at the chapter that describes it, and in one without a topic at the help's start.
void FijarTemaAyuda(QWidget* ventana, int tema);
// The topic of the window or dialog that holds `control` (0: none).
int TemaAyuda(const QWidget* control);
// Each topic with the anchor of its chapter in the help file.
const std::vector<std::pair<int, QString>>& CapitulosAyuda();
// The help file at the chapter of `tema`, or at its start for 0 and for a topic without a chapter;
// empty without a help file (ArchivoAyuda).
QUrl UrlAyuda(int tema);
// Opens UrlAyuda(tema) in the desktop browser; false when there is no help file or it did not open.
bool AbrirAyuda(int tema);
// Makes `archivo` the program's help file (ArchivoAyuda) and F1 open it in every window.
void RegistrarAyuda(const QString& archivo);

}  // namespace cimbra
