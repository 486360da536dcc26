#pragma once
// Fixture of the window tests: the save dialog of the report exports answers with a file of a
// fresh folder, the desktop opens nothing, and a report is exported to PDF and read back.
#include <gtest/gtest.h>

#include <QDir>
#include <QUrl>

#include "AyudaVentanas.h"
#include "Herramientas.h"
#include "core/engine/Caminos.h"
#include "core/ui/AyudasVentana.h"
#include "reports/ui/ArchivosExportados.h"
#include "reports/ui/ImpreReport.h"
#include "support/Soporte.h"

namespace cimbra::prueba {

class EntornoVentanas : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(CaminoTrabajo());
    salida_ = CarpetaNueva(QStringLiteral("exportados"));
    FijarSelectorGuardar([this](QWidget*, const QString&, const QString&, const QString&) { return archivo_; });
    FijarAbridorUrl([](const QUrl&) { return true; });
  }
  void TearDown() override {
    FijarSelectorGuardar({});
    FijarAbridorUrl({});
  }

  // Clicks a results window's report button, exports the report to PDF from the report dialog
  // (declining to open the file) and returns the PDF's text.
  QString ExportarPdfDesde(VyrButton* reportes, const QString& nombre) {
    archivo_ = salida_ + QLatin1Char('/') + nombre;
    bool exportado = false;
    AlAbrirse([&](QWidget* w) {
      auto* d = dynamic_cast<ImpreReport*>(w);
      if (!d) {
        ADD_FAILURE() << "the report dialog did not open: " << w->objectName().toStdString();
        if (auto* q = qobject_cast<QDialog*>(w)) q->reject();
        return;
      }
      d->Seleccionar(1);
      AlAbrirse([](QWidget* m) { ResponderMensaje(m, 0); });
      exportado = d->Exportar();
      d->reject();
    });
    Clic(reportes);
    EXPECT_TRUE(exportado) << nombre.toStdString();
    return TextoPdf(archivo_);
  }

  // Whether the focus of w's window is on w (or inside it).
  static bool TieneFoco(QWidget* w) {
    QWidget* f = w->window()->focusWidget();
    return f && (f == w || w->isAncestorOf(f));
  }

  QString salida_, archivo_;
};

}  // namespace cimbra::prueba
