#include "reports/ui/ArchivosExportados.h"

#include <QDir>
#include <QFileDialog>
#include <QUrl>

#include "core/engine/Caminos.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/MensajeBox.h"
#include "reports/engine/ErrorReporte.h"

namespace cimbra {

namespace {
SelectorGuardar& Selector() {
  static SelectorGuardar selector;
  return selector;
}

}  // namespace

QString FiltroQt(const QString& filtro) {
  const QStringList partes = filtro.split(QLatin1Char('|'));
  QStringList salida;
  for (int i = 0; i + 1 < partes.size(); i += 2) {
    const QString& descripcion = partes[i];
    // Patterns are separated by ';' (a trailing one closes the list); Qt's filter takes blanks.
    const QString patrones = partes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    // A description that already shows its patterns is shown alone.
    if (descripcion.endsWith(QStringLiteral("(") + patrones + QLatin1Char(')'))) salida << descripcion;
    else salida << descripcion + QStringLiteral(" (") + patrones + QLatin1Char(')');
  }
  return salida.join(QStringLiteral(";;"));
}

void FijarSelectorGuardar(SelectorGuardar selector) { Selector() = std::move(selector); }

QString ElegirArchivoGuardar(QWidget* padre, const QString& titulo, const QString& carpeta, const QString& filtro) {
  if (Selector()) return Selector()(padre, titulo, carpeta, filtro);
  // Qt's own dialog: it asks before overwriting and adds no extension, as the original's did.
  return QFileDialog::getSaveFileName(padre, titulo, carpeta, FiltroQt(filtro), nullptr,
                                      QFileDialog::DontUseNativeDialog);
}

QString CarpetaReportesExportados() {
  const QString carpeta = RutaDatos(QStringLiteral("ReportesExportados"));
  QDir().mkpath(carpeta);
  return carpeta;
}

void AbrirConEscritorio(const QString& ruta) { AbrirUrl(QUrl::fromLocalFile(ruta)); }

void MostrarErrorReporte(const ErrorReporte& error) {
  MostrarMensaje(TextoErrorReporte(error), QStringLiteral("Error en Reporte..."), QStringLiteral("Cimbra 2024"),
                 Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
}

}  // namespace cimbra
