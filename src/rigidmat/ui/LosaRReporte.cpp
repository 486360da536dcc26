#include "rigidmat/ui/LosaRReporte.h"

#include <QApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "controls/base/Twips.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrTab.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "diseno/engine/BaseReporte.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/ui/ImpreReport.h"
#include "reports/ui/OpcionImpreExcel2.h"
#include "reports/ui/VistaPreviaR.h"
#include "rigidmat/engine/DatosLosaR.h"

namespace cimbra {

namespace {

const QString kCaptionReporteLosaR = QStringLiteral("LOSA RÍGIDA DE FUNDACIÓN");

void LlenarRejilla(Grid* g, const HojaReporteLosaR& h) {
  const int columnas = static_cast<int>(h.nombres.size());
  g->fijarColumnas(columnas);
  g->fijarFilasEncabezado(3);
  g->fijarTexto(0, 0, h.esquina);
  for (const auto& grupo : h.grupos) {
    g->fijarTextoEncabezado(1, grupo.primera, grupo.texto);
    // A heading that has no name or unit below it fills its column's three header rows.
    const bool sola = grupo.columnas == 1 && h.nombres[grupo.primera - 1].isEmpty();
    g->unirEncabezado(1, grupo.primera, sola ? 3 : 1, grupo.columnas);
  }
  for (int c = 1; c <= columnas; ++c) {
    g->fijarTextoEncabezado(2, c, h.nombres[c - 1]);
    g->fijarTextoEncabezado(3, c, c - 1 < h.unidades.size() ? h.unidades[c - 1] : QString());
    // A name with no unit below it takes both rows.
    if (!h.nombres[c - 1].isEmpty() && (c - 1 >= h.unidades.size() || h.unidades[c - 1].isEmpty()))
      g->unirEncabezado(2, c, 2, 1);
    else if (h.nombres[c - 1].isEmpty() && c > 1 && !h.nombres[c - 2].isEmpty() && h.nombres[c - 2] != h.unidades[c - 2])
      g->unirEncabezado(2, c - 1, 1, 2);
    g->fijarAnchoColumna(c, 11);
  }
  g->fijarAltoEncabezado(1, 18);
  g->fijarAltoEncabezado(2, 16);
  g->fijarAltoEncabezado(3, 16);
  g->fijarAnchoColumna(0, 5.5);
  g->fijarFilas(static_cast<int>(h.filas.size()));
  for (int i = 0; i < static_cast<int>(h.filas.size()); ++i) {
    g->fijarTexto(0, i + 1, i < static_cast<int>(h.cabecerasFila.size()) ? h.cabecerasFila[i] : QString());
    for (int c = 0; c < columnas && c < h.filas[i].size(); ++c) g->fijarTexto(c + 1, i + 1, h.filas[i][c]);
  }
  g->fijarAltoFila(-1, 20);
  g->fijarAlineacion(Bloque::Columnas(1, columnas), AlineacionH::Centro, AlineacionV::Centro);
  g->fijarModo(ModoOperacion::SoloLectura);
  g->fijarSinCeldaHastaClic(true);
}

}  // namespace

LosaRReporte::LosaRReporte(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("LosaRReporte"), kCaptionReporteLosaR);
  Tip1 = new VyrToolTip(this);
  auto* raiz = new QVBoxLayout(this);
  hojas_ = HojasReporteLosaR(DatosLosaR);
  Tab1 = new VyrTab(this);
  Tab1->setObjectName(QStringLiteral("Tab1"));
  Tab1->SetTabCount(4);
  for (int t = 0; t < 4; ++t) {
    Tab1->SetTabCaption(t + 1, hojas_[t].nombre);
    auto* capa = new QVBoxLayout(Tab1->Pagina(t + 1));
    Spread1[t] = new Grid(Tab1->Pagina(t + 1));
    Spread1[t]->setObjectName(QStringLiteral("Spread1_%1").arg(t + 1));
    capa->addWidget(Spread1[t]);
    LlenarRejilla(Spread1[t], hojas_[t]);
  }
  raiz->addWidget(Tab1, 1);
  VyrButton1 = BotonDialogo(this, QStringLiteral("VyrButton1"), QStringLiteral("Exportar a Excel"),
                            QStringLiteral("Exportar los resultados a Excel. "));
  QzButton2 = BotonDialogo(this, QStringLiteral("QzButton2"), QStringLiteral("Exportar Pantalla"),
                           QStringLiteral("Imprimir la pantalla actual. "));
  QzButton10 = BotonDialogo(this, QStringLiteral("QzButton10"), QStringLiteral("Exportar Exportar"),
                            QStringLiteral("Exportar los reportes de los resultados. "));
  QzButton8 = BotonDialogo(this, QStringLiteral("QzButton8"), QStringLiteral("Retorno"), QStringLiteral(" Retorno "));
  FilaBotones(raiz, {VyrButton1, QzButton2, QzButton10, QzButton8});
  connect(VyrButton1, &VyrButton::Click, this, &LosaRReporte::Excel);
  connect(QzButton2, &VyrButton::Click, this, &LosaRReporte::VistaPrevia);
  connect(QzButton10, &VyrButton::Click, this, &LosaRReporte::Reporte);
  connect(QzButton8, &VyrButton::Click, this, &QDialog::reject);
  ConfigurarToolTips(this, Tip1);
  const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
  const int alto = pantalla ? static_cast<int>(pantalla->availableGeometry().height() * 0.9) : 700;
  setFixedSize(std::min(PixelesDeTwips(15810), pantalla ? pantalla->availableGeometry().width() : 1054), alto);
}

std::vector<HojaReporteLosaR> LosaRReporte::HojasMostradas() const {
  std::vector<HojaReporteLosaR> h = hojas_;
  for (int t = 0; t < 4; ++t)
    for (int i = 0; i < static_cast<int>(h[t].filas.size()); ++i)
      for (int c = 0; c < h[t].filas[i].size(); ++c) h[t].filas[i][c] = Spread1[t]->texto(c + 1, i + 1);
  return h;
}

bool LosaRReporte::LLeneDatos() {
  RehacerBaseReporte();
  Conexion conexion;
  AbrirConexion(conexion, ArchivoBaseReporte());
  if (!conexion.abierta()) return false;
  EscribirGeneralesReporte(conexion, kCaptionReporteLosaR, false);
  return LlenarTablasReporteLosaR(conexion, RecordsetLista.texto(QStringLiteral("Nombre")),
                                  RecordsetLista.texto(QStringLiteral("Titulo")), DatosLosaR, HojasMostradas());
}

void LosaRReporte::Reporte() {
  if (RecordsetLista.cantidad() == 0) return;
  if (!LLeneDatos()) {
    MostrarMensaje(QStringLiteral("¡No se pudo preparar el reporte de la losa!"), QStringLiteral("Reportes..."),
                   QStringLiteral("Cimbra 2024"), 0, 0, 3);
    return;
  }
  IndiceReporte = 13;
  ImpreReport dialogo(ImpreReport::Clase::Resultados, this);
  dialogo.exec();
}

void LosaRReporte::VistaPrevia() {
  Grid* g = Spread1[Tab1->ActiveTab() - 1];
  if (g->filas() == 0) return;
  SpreadVistaPrevia = g;
  CentrarVistaPrevia = 1;
  TituloVistaPrevia = (kCaptionReporteLosaR + QStringLiteral(" - ") + hojas_[Tab1->ActiveTab() - 1].nombre.trimmed()).toUpper();
  HorizontalVistaPrevia = 0;
  VistaPreviaR vista(this);
  vista.exec();
}

void LosaRReporte::ExportarPantallaExcel(const QString& camino) {
  LibroExcel libro;
  ConstruirLibroReporteLosaR(libro, HojasMostradas(), RecordsetLista.texto(QStringLiteral("Nombre")), DatosLosaR.Titulo);
  TerminarExportacionExcel(libro, camino);
}

void LosaRReporte::Excel() {
  const QString camino = PedirArchivoExcel(this);
  if (camino.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    ExportarPantallaExcel(camino);
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    MostrarMensaje(QString::fromUtf8(e.what()), QStringLiteral("Error: 1004..."), QStringLiteral("Cimbra 2024"), 0, 0, 2);
    return;
  }
  QApplication::restoreOverrideCursor();
}

}  // namespace cimbra
