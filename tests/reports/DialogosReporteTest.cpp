#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QLabel>
#include <QRadioButton>
#include <QUrl>

#include "BaseReporteFixture.h"
#include "Herramientas.h"
#include "LectorXlsx.h"
#include "Modales.h"
#include "controls/combo/VyrCombo.h"
#include "controls/base/Fuentes.h"
#include "controls/base/Twips.h"
#include "controls/picture/EfectosImagen.h"
#include "controls/picture/VyrPicture.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "platform/db/BaseDatos.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/engine/DibujoExportacion.h"
#include "reports/engine/ErrorReporte.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/LibroExportacion.h"
#include "reports/ui/ArchivosExportados.h"
#include "reports/ui/ExportarGrafico.h"
#include "reports/ui/ImpreReport.h"
#include "reports/ui/OpcionImpreExcel2.h"
#include "reports/ui/OpcionesGrafico.h"
#include "reports/ui/VerReportes.h"
#include "support/Soporte.h"

namespace cimbra {
namespace {

// Every test answers the save dialog with `archivo_` (empty: cancelled) and records what the
// desktop was asked to open.
class Dialogos : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(CaminoTrabajo());
    ASSERT_TRUE(prueba::LlenarBaseZapatas(ArchivoBaseReporte()));
    salida_ = prueba::CarpetaNueva(QStringLiteral("exportados"));
    FijarSelectorGuardar([this](QWidget*, const QString& titulo, const QString& carpeta, const QString& filtro) {
      titulos_ << titulo;
      carpetas_ << carpeta;
      filtros_ << filtro;
      return archivo_;
    });
    FijarAbridorUrl([this](const QUrl& u) {
      abiertos_ << u.toLocalFile();
      return true;
    });
    IndiceReporte = 0;
    GraficosZapatas = 0;
  }
  void TearDown() override {
    FijarSelectorGuardar({});
    FijarAbridorUrl({});
  }
  QString salida_, archivo_;
  QStringList titulos_, carpetas_, filtros_, abiertos_;
};

TEST_F(Dialogos, ReportDialogExportsEachKindAndAsksToOpenTheFile) {
  struct Caso {
    int opcion;
    int tipo;
    const char* archivo;
    const char* titulo;
    const char* filtro;
  } casos[] = {
      {2, 1, "R.pdf", "Exportar el Reporte a formato: Adobe Acrobat(PDF)", "*.pdf|*.pdf"},
      {3, 3, "R.xlsx", "Exportar el Reporte a formato: Microsoft Excel 97-2000 (XLS)", "*.xlsx|*.xlsx"},
      {4, 4, "R.rtf", "Exportar el Reporte a formato: Microsoft Word (RTF)", "*.rtf|*.rtf"},
      {5, 2, "R.htm", "Exportar el Reporte a formato: HTLM 4.0", "*.htm|*.htm"},
  };
  // Both dialogs are built of the program's controls: five options, three buttons.
  for (const ImpreReport::Clase clase : {ImpreReport::Clase::Resultados, ImpreReport::Clase::Graficos}) {
    ImpreReport d(clase);
    EXPECT_TRUE(d.findChildren<QAbstractButton*>().isEmpty());
    EXPECT_EQ(d.findChildren<VyrOption*>().size(), 5);
    QStringList botones;
    for (const char* n : {"QzButton2", "QzButton3", "QzButton4"})
      if (auto* b = d.findChild<VyrButton*>(QLatin1String(n))) botones << b->Caption();
    EXPECT_EQ(botones, (QStringList{QStringLiteral("Directorio"), QStringLiteral("Exportar"), QStringLiteral("Cancelar")}));
  }
  for (const Caso& c : casos) {
    ImpreReport d;
    d.setObjectName(QStringLiteral("probado"));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // The option and "Exportar" clicked as the user clicks them.
    auto* opcion = d.findChild<VyrOption*>(QStringLiteral("Option%1").arg(c.opcion));
    ASSERT_TRUE(opcion);
    QTest::mouseClick(opcion, Qt::LeftButton, {}, QPoint(8, opcion->height() / 2));
    EXPECT_EQ(d.TipoSeleccionado(), c.tipo);
    archivo_ = salida_ + QLatin1Char('/') + QLatin1String(c.archivo);
    prueba::Respondedor r(1);
    auto* exportar = d.findChild<VyrButton*>(QStringLiteral("QzButton3"));
    ASSERT_TRUE(exportar);
    QTest::mouseClick(exportar, Qt::LeftButton, {}, exportar->rect().center());
    EXPECT_TRUE(QFileInfo(archivo_).size() > 0) << c.archivo;
    EXPECT_EQ(titulos_.last(), QString::fromUtf8(c.titulo));
    EXPECT_EQ(filtros_.last(), QString::fromLatin1(c.filtro));
    EXPECT_EQ(carpetas_.last(), RutaDatos(QStringLiteral("ReportesExportados")));
    ASSERT_EQ(r.mensajes.size(), 1);
    EXPECT_EQ(r.mensajes[0].texto, QStringLiteral("¿Desea Abrir el Archivo %1? ").arg(QLatin1String(c.archivo)));
    EXPECT_EQ(r.mensajes[0].encabezado, QStringLiteral("Abrir el Archivo Exportado..."));
    EXPECT_EQ(abiertos_.last(), archivo_);
    EXPECT_EQ(TipoSalidaReporte, 0);  // reset after a completed run
    EXPECT_EQ(d.TipoSeleccionado(), c.tipo);  // the dialog stays with the same option
  }
}

TEST_F(Dialogos, ReportDialogCancelAnswerNoAndFailures) {
  ImpreReport d;
  d.Seleccionar(1);
  {
    prueba::Respondedor r(0);
    archivo_.clear();  // cancelled save dialog: nothing opened, nothing written, no message
    EXPECT_FALSE(d.Exportar());
    EXPECT_TRUE(r.mensajes.isEmpty());
    EXPECT_TRUE(prueba::ArchivosDe(salida_).isEmpty());
  }
  {
    prueba::Respondedor r(0);
    archivo_ = salida_ + QStringLiteral("/Reporte.pdf");
    EXPECT_TRUE(d.Exportar());
    ASSERT_EQ(r.mensajes.size(), 1);
    EXPECT_TRUE(abiertos_.isEmpty());  // "No": the file stays unopened
  }
  {
    prueba::Respondedor r(0);
    IndiceReporte = 22;
    archivo_ = salida_ + QStringLiteral("/Otro.pdf");
    EXPECT_FALSE(d.Exportar());
    ASSERT_EQ(r.mensajes.size(), 1);
    EXPECT_TRUE(r.mensajes[0].texto.startsWith(QStringLiteral("Error Número: 9\nDescripción: ")));
    EXPECT_EQ(r.mensajes[0].encabezado, QStringLiteral("Error en Reporte..."));
    EXPECT_EQ(r.mensajes[0].ventana, QStringLiteral("Cimbra 2024"));
    EXPECT_FALSE(QFileInfo::exists(archivo_));
  }
  {
    prueba::Respondedor r(1);
    IndiceReporte = 0;
    QFile::remove(ArchivoBaseReporte());
    EXPECT_FALSE(d.Exportar());
    ASSERT_EQ(r.mensajes.size(), 1);  // only the error: nothing is offered for opening
    EXPECT_TRUE(r.mensajes[0].texto.startsWith(QStringLiteral("Error Número: 3024")));
  }
}

TEST_F(Dialogos, PreviewShowsTheViewerAndDrawingReportUsesTheFootingTemplate) {
  ImpreReport d;
  prueba::Respondedor r;
  int paginas = 0;
  QString etiqueta;
  QStringList botonesMarco;
  QStringList colocacion;  // what stands off its place, at each window size
  r.alVerVentana = [&](QWidget* w) {
    auto* v = static_cast<VerReportes*>(w);
    paginas = v->Paginas();
    v->IrPagina(99);  // clamped to the last page
    etiqueta = w->findChild<QLabel*>(QStringLiteral("EtiquetaPagina"))->text();
    v->FijarZoom(150);
    // The "Reportes" frame holds the program's panel and its three buttons.
    auto* marco = w->findChild<QWidget*>(QStringLiteral("Frame3"));
    auto* panel = w->findChild<VyrPanel*>(QStringLiteral("VyrPanel1"));
    if (panel && marco->isAncestorOf(panel))
      for (const VyrButton* b : panel->findChildren<VyrButton*>()) botonesMarco << b->Caption();
    const auto mal = [&](const QString& que, const QSize& tamano) {
      colocacion << QStringLiteral("%1 at %2x%3").arg(que).arg(tamano.width()).arg(tamano.height());
    };
    auto* visor = w->findChild<QWidget*>(QStringLiteral("CRViewer1"));
    auto* qzPanel1 = w->findChild<VyrPanel*>(QStringLiteral("QzPanel1"));
    ASSERT_TRUE(visor && qzPanel1 && marco);
    // QzPanel1 holds only its hidden, disabled close button, with its tip.
    const QList<QWidget*> enPanel = qzPanel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    auto* cerrar = qzPanel1->findChild<VyrButton*>(QStringLiteral("QzButton5"));
    QString tipCerrar;
    const VyrToolTip* tip = w->findChild<VyrToolTip*>();
    for (int i = 0; tip && i < tip->Cantidad(); ++i)
      if (tip->RegistroEn(i).control == cerrar) tipCerrar = tip->RegistroEn(i).texto;
    if (enPanel.size() != 1 || !cerrar || !cerrar->isHidden() || cerrar->isEnabled() ||
        tipCerrar != QStringLiteral(" Cerrar la Vista Actual "))
      mal(QStringLiteral("QzPanel1's content"), w->size());
    // The first size change after loading gives the focus to the frame, as every later one does;
    // the window, not yet active, hands it over when it is.
    if (w->focusWidget() != marco) mal(QStringLiteral("the focus at opening"), w->size());
    QWidget* hojas = w->findChild<QWidget*>(QStringLiteral("Paginas"));
    // Sizes the test screen holds, so that the platform keeps them.
    const QRect pantalla = w->screen()->availableGeometry();
    for (const QSize tamano : {QSize(pantalla.width() - 4, pantalla.height() - 4), QSize(720, 500)}) {
      // The window may already stand at this size, and then nothing would change: step off it
      // first, so that the size below is a change.
      if (w->size() == tamano) {
        v->resize(tamano - QSize(20, 20));
        QApplication::processEvents();
      }
      marco->move(10, 300);  // dragged away: every size change puts it back
      if (hojas) hojas->setFocus();  // and the focus elsewhere: it goes back to the frame
      v->resize(tamano);
      QApplication::processEvents();
      if (QApplication::focusWidget() != marco) mal(QStringLiteral("the focus"), tamano);
      const int W = w->width(), H = w->height();
      if (w->size() != tamano) mal(QStringLiteral("the window's size"), tamano);
      if (visor->geometry() != QRect(0, 0, W, H - 1)) mal(QStringLiteral("CRViewer1"), tamano);
      // In twips: the panel 100 in from the right and 50 down; the frame 500 inside the viewer's
      // right edge and 600 below its top, floating over it.
      if (qzPanel1->geometry() != RectTwips(15 * W - 4875 - 100, 50, 4875, 435)) mal(QStringLiteral("QzPanel1"), tamano);
      if (marco->geometry() != RectTwips(15 * W - 2235 - 500, 600, 2235, 2775)) mal(QStringLiteral("Frame3"), tamano);
      // The viewer's own page commands stay clear of both and inside the viewer.
      for (const char* nombre : {"Primera", "Anterior", "EtiquetaPagina", "Siguiente", "Ultima", "Zoom"}) {
        auto* c = w->findChild<QWidget*>(QLatin1String(nombre));
        const QRect g(c->mapTo(w, QPoint(0, 0)), c->size());
        if (!c->isVisible() || !visor->isAncestorOf(c) || !visor->geometry().contains(g) ||
            g.intersects(qzPanel1->geometry()) || g.intersects(marco->geometry()))
          mal(QLatin1String(nombre), tamano);
      }
      if (!hojas || QRect(hojas->mapTo(w, QPoint(0, 0)), hojas->size()).intersects(qzPanel1->geometry()))
        mal(QStringLiteral("QzPanel1 over the pages"), tamano);
    }
    // The frame's buttons, 1815 x 645 twips, one under the other.
    std::vector<QRect> botones;
    for (const char* nombre : {"Button1", "Button3", "btoRetorno"})
      botones.push_back(QRect(panel->findChild<VyrButton*>(QLatin1String(nombre))->mapTo(marco, QPoint(0, 0)),
                              panel->findChild<VyrButton*>(QLatin1String(nombre))->size()));
    for (size_t i = 0; i < botones.size(); ++i) {
      if (botones[i].size() != QSize(PixelesDeTwips(1815), PixelesDeTwips(645)) || !marco->rect().contains(botones[i]))
        mal(QStringLiteral("button %1").arg(i), {});
      if (i > 0 && (botones[i].x() != botones[0].x() || botones[i].y() - botones[i - 1].y() != PixelesDeTwips(645)))
        mal(QStringLiteral("button %1's place").arg(i), {});
    }
    // The window has no Enter key: no page command is the default button, so Enter on the frame or
    // the pages turns no page.
    auto* etiquetaPagina = w->findChild<QLabel*>(QStringLiteral("EtiquetaPagina"));
    for (QWidget* foco : {w->focusWidget(), w->findChild<QWidget*>(QStringLiteral("Paginas"))}) {
      v->IrPagina(1);
      foco->setFocus();
      QTest::keyClick(foco, Qt::Key_Return);
      if (etiquetaPagina->text() != QStringLiteral("2 de 3")) mal(QStringLiteral("Enter on ") + foco->objectName(), {});
    }
  };
  EXPECT_TRUE(d.Exportar());
  EXPECT_EQ(r.ventanasVistas, QStringList{QStringLiteral("VerReportes")});
  EXPECT_EQ(paginas, 3);
  EXPECT_EQ(etiqueta, QStringLiteral("3 de 3"));
  EXPECT_TRUE(colocacion.isEmpty()) << colocacion.join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(botonesMarco, (QStringList{QStringLiteral("Imprimir"), QStringLiteral("Directorio"), QStringLiteral("Retorno")}));
  EXPECT_TRUE(titulos_.isEmpty());  // "Impresión Normal" never shows the save dialog

  GraficosZapatas = 1;
  HojaGraficoLosaF[0] = 1;  // a recorded mat sheet does not matter for the footing windows
  ImpreReport g(ImpreReport::Clase::Graficos);
  g.Seleccionar(1);
  archivo_ = salida_ + QStringLiteral("/Graficos.pdf");
  prueba::Respondedor r2(0);
  EXPECT_TRUE(g.Exportar());
  EXPECT_EQ(prueba::ImagenesPdf(archivo_).size(), 6);
  HojaGraficoLosaF[0] = 0;
}

// The drawing options are the program's own controls; Enter on an option does not accept them,
// Esc cancels, and only the accept button accepts.
TEST_F(Dialogos, DrawingOptionsTakeNoEnter) {
  for (const char* nombre : {"Option2", "Option1", "QzOption1", "QzOption4"}) {
    RespuestaOpcionGrafico = 0;
    OpcionGraficoE o;
    o.show();
    QApplication::processEvents();
    QWidget* opcion = o.findChild<QWidget*>(QLatin1String(nombre));
    ASSERT_NE(opcion, nullptr) << nombre;
    EXPECT_NE(dynamic_cast<VyrOption*>(opcion), nullptr) << nombre;
    opcion->setFocus();
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(opcion, tecla);
    QApplication::processEvents();
    EXPECT_TRUE(o.isVisible()) << nombre;
    EXPECT_EQ(RespuestaOpcionGrafico, 0) << nombre;
    QTest::keyClick(opcion, Qt::Key_Escape);
    EXPECT_FALSE(o.isVisible()) << nombre;
    EXPECT_EQ(RespuestaOpcionGrafico, 0) << nombre;
  }
  OpcionGraficoE o;
  o.show();
  QApplication::processEvents();
  for (const char* nombre : {"QzButton8", "QzButton6"})
    EXPECT_NE(dynamic_cast<VyrButton*>(o.findChild<QWidget*>(QLatin1String(nombre))), nullptr) << nombre;
  QWidget* aceptar = o.findChild<QWidget*>(QStringLiteral("QzButton8"));
  QTest::mouseClick(aceptar, Qt::LeftButton, {}, aceptar->rect().center());
  EXPECT_EQ(RespuestaOpcionGrafico, -1);
  EXPECT_FALSE(o.isVisible());
}

TEST_F(Dialogos, DrawingOptionsAnswerThroughTheirVariables) {
  RespuestaOpcionGrafico = 5;
  {
    OpcionGraficoE o;
    EXPECT_EQ(RespuestaOpcionGrafico, 0);  // load clears the answer
    EXPECT_TRUE(o.Todas->Value());
    o.Seleccionada->SetValue(true);
    o.Colores[1]->SetValue(true);
    o.Aceptar();
  }
  EXPECT_EQ(RespuestaOpcionGrafico, -1);
  EXPECT_EQ(OpcionColorGrafico, 2);
  EXPECT_EQ(OpcionAlcanceGrafico[0], 0);
  {
    OpcionGraficoE o;  // cancelling writes nothing but the cleared answer
    o.Colores[2]->SetValue(true);
    o.reject();
  }
  EXPECT_EQ(RespuestaOpcionGrafico, 0);
  EXPECT_EQ(OpcionColorGrafico, 2);
  {
    ImpreImagenes i;
    // The colour choices are the program's option buttons, one group, colours chosen at opening.
    QWidget* opciones[3];
    for (int k = 0; k < 3; ++k) {
      const char* nombre = k == 0 ? "QzOption1" : k == 1 ? "QzOption3" : "QzOption4";
      opciones[k] = i.findChild<QWidget*>(QLatin1String(nombre));
      ASSERT_NE(dynamic_cast<VyrOption*>(opciones[k]), nullptr) << nombre;
      EXPECT_EQ(opciones[k]->parentWidget()->objectName(), QStringLiteral("VyrFrame2")) << nombre;
    }
    auto* colores = dynamic_cast<VyrOption*>(opciones[0]);
    auto* blancoYNegro = dynamic_cast<VyrOption*>(opciones[2]);
    EXPECT_TRUE(colores->Value());
    blancoYNegro->SetValue(true);
    EXPECT_FALSE(colores->Value());
    // The check box and the return button are the program's own controls; a click on the box
    // greys the colour options.
    auto* exportar = dynamic_cast<VyrCheck*>(i.findChild<QWidget*>(QStringLiteral("Check1")));
    auto* retorno = dynamic_cast<VyrButton*>(i.findChild<QWidget*>(QStringLiteral("btoRetorno")));
    ASSERT_NE(exportar, nullptr);
    ASSERT_NE(retorno, nullptr);
    EXPECT_EQ(retorno->Caption(), QStringLiteral("Retorno"));
    EXPECT_TRUE(exportar->Value());
    exportar->PerformClick();
    for (QWidget* o : opciones) EXPECT_FALSE(o->isEnabled());
    emit retorno->Click();  // the colour is stored even while greyed out
  }
  EXPECT_EQ(OpcionImagenesReporte, 0);
  EXPECT_EQ(OpcionColorGrafico, 3);
}

// The emphasised rendering is offered but never shown; chosen (by the program) it answers 1, which
// the report pictures render sharpened, while the grey choice (2) renders with the grey effect (1).
TEST_F(Dialogos, HiddenEmphasisedOptionAnswersOneAndSharpensThePictures) {
  {
    OpcionGraficoE o;
    o.show();
    ASSERT_NE(o.Resaltado, nullptr);
    EXPECT_EQ(o.Resaltado->Caption(), QStringLiteral("Imprimir Resaltado"));
    EXPECT_EQ(o.Resaltado->objectName(), QStringLiteral("QzOption2"));
    EXPECT_FALSE(o.Resaltado->isVisible());
    EXPECT_TRUE(o.Colores[0]->isVisible());
    o.Resaltado->SetValue(true);
    EXPECT_FALSE(o.Colores[0]->Value());  // one group with the shown options
    o.Aceptar();
  }
  EXPECT_EQ(OpcionColorGrafico, 1);
  struct Caso {
    int opcion, efecto;
  } casos[] = {{0, NormalEffect}, {1, SharpenEffect}, {2, GreyScaleEffect}, {3, BlackWhiteEffect}, {4, -1}, {255, -1}};
  for (const Caso& c : casos) EXPECT_EQ(EfectoDeColor(c.opcion), c.efecto) << c.opcion;
  EXPECT_EQ(SharpenEffect, 2);
  EXPECT_EQ(GreyScaleEffect, 1);
}

TEST_F(Dialogos, DrawingExportSavesTheRenderingAtFullSize) {
  // A one-pixel red line on white: a JPEG that halves the colour resolution greys it.
  QImage dibujo(TamanoDibujoExportacion(1), QImage::Format_RGB32);
  dibujo.fill(Qt::white);
  for (int x = 100; x < 800; ++x) dibujo.setPixel(x, 300, qRgb(255, 0, 0));
  EXPECT_EQ(dibujo.size(), QSize(933, 633));
  EXPECT_EQ(TamanoDibujoExportacion(0), QSize(700, 800));
  EXPECT_EQ(TamanoDibujoExportacion(14, true), QSize(1000, 733));
  VentanaActiva = 1;
  FijarDibujoExportacion(1, dibujo);
  CarpetaGraficos.clear();
  struct Caso {
    const char* nombre;
    bool bmp;
    int efecto;
    const char* guardado;
  } casos[] = {
      {"Planta", true, 0, "Planta.bmp"},
      {"Planta.BMP", true, 0, "Planta.BMP"},
      {"Alzado", false, 0, "Alzado.jpg"},
      {"Planta.png", false, 1, "Planta.png.jpg"},
      {"Corte.jpg", false, 3, "Corte.jpg"},
  };
  for (const Caso& c : casos) {
    ExportarGrafico e;
    EXPECT_EQ(CarpetaGraficos, RutaDatos(QStringLiteral("ReportesExportados")));
    // The program's option and button controls, clicked as the user clicks them.
    EXPECT_TRUE(e.findChildren<QAbstractButton*>().isEmpty());
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    const auto clic = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); };
    clic(c.bmp ? e.Bmp : e.Jpg);
    clic(e.findChild<VyrOption*>(QStringLiteral("QzOption1_%1").arg(c.efecto)));
    EXPECT_EQ(e.Colores[c.efecto == 0 ? 0 : c.efecto == 1 ? 1 : 2]->Value(), true);
    // The viewer is the picture control: the choice is its effect, and it saves what it shows.
    auto* visor = e.findChild<VyrPicture*>(QStringLiteral("Picture2"));
    ASSERT_NE(visor, nullptr);
    EXPECT_EQ(visor->EffectPicture(), c.efecto) << c.guardado;
    EXPECT_EQ(visor->size(), QSize(933, 633));
    archivo_ = salida_ + QLatin1Char('/') + QLatin1String(c.nombre);
    prueba::Respondedor r;
    auto* exportar = e.findChild<VyrButton*>(QStringLiteral("QzButton8"));
    ASSERT_TRUE(exportar);
    QTest::mouseClick(exportar, Qt::LeftButton, {}, exportar->rect().center());
    ASSERT_EQ(r.mensajes.size(), 1);
    EXPECT_EQ(r.mensajes[0].texto, QStringLiteral("El Reporte se Exportó con Exito!"));
    const QString guardado = salida_ + QLatin1Char('/') + QLatin1String(c.guardado);
    QImageReader lector(guardado);
    EXPECT_EQ(lector.format(), c.bmp ? QByteArray("bmp") : QByteArray("jpeg")) << c.guardado;
    const QImage leida = lector.read();
    EXPECT_EQ(leida.size(), QSize(933, 633));
    if (c.bmp) {
      EXPECT_EQ(leida.convertToFormat(QImage::Format_RGB32), visor->Image()) << c.guardado;
    }
    const QColor linea = leida.pixelColor(400, 300);
    if (c.efecto == 0) {
      EXPECT_GT(linea.red(), 235) << c.guardado;
      EXPECT_LT(linea.green(), 40) << c.guardado;
      EXPECT_LT(linea.blue(), 40) << c.guardado;
    } else {
      EXPECT_NEAR(linea.red(), linea.green(), 8) << c.guardado;  // no colour left
    }
  }
  {
    // A failed save is reported as failed, not as exported, in the export's own words; a file it
    // was to replace keeps its bytes and no temporary copy stays.
    const QString lleno = salida_ + QStringLiteral("/Lleno.bmp");
    {
      QFile f(lleno);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(300, 'x'));
    }
    const QByteArray antes = prueba::Md5Archivo(lleno);
    const QStringList archivosAntes = QDir(salida_).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    struct Fallo {
      const char* que;
      int ventana;
      QString archivo;
      bool discoLleno;
      QString texto;
    } fallos[] = {
        {"a folder that is gone", 1, salida_ + QStringLiteral("/falta/Planta"), false, QString()},
        {"a full disk", 1, lleno, true,
         TextoErrorReporte(ErrorReporte(NumeroError::ErrorEscritura,
                                        QStringLiteral("No se pudo escribir el archivo %1. ").arg(QDir::toNativeSeparators(lleno)) +
                                            MensajeDiscoLleno(lleno)))},
        // No design window of that number: the viewer stays empty and there is nothing to save.
        {"an empty viewer", 40, salida_ + QStringLiteral("/Vacio"), false,
         TextoErrorReporte(ErrorReporte(NumeroError::ErrorEscritura, QStringLiteral("No hay gráfico para exportar.")))},
    };
    for (const Fallo& f : fallos) {
      SCOPED_TRACE(f.que);
      VentanaActiva = f.ventana;
      ExportarGrafico e;
      archivo_ = f.archivo;
      prueba::Respondedor r;
      bool exportado = true;
      if (f.discoLleno) {
        const prueba::DiscoCasiLleno casi(64);
        exportado = e.ExportarPantalla();
      } else {
        exportado = e.ExportarPantalla();
      }
      EXPECT_FALSE(exportado);
      ASSERT_EQ(r.mensajes.size(), 1);
      if (f.texto.isEmpty())
        EXPECT_TRUE(r.mensajes[0].texto.startsWith(QStringLiteral("Error Número: 76")));
      else
        EXPECT_EQ(r.mensajes[0].texto, f.texto);
    }
    EXPECT_EQ(prueba::Md5Archivo(lleno), antes);
    EXPECT_EQ(QDir(salida_).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), archivosAntes);
    VentanaActiva = 1;
  }
  {
    // As wide as designed and nine tenths of the screen high, however small the drawing.
    ExportarGrafico e;
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(e.size(), QSize(879, int(pantalla.height() * 0.9)));
    // Every control at its place in twips; the frame, the panel and the viewport follow the
    // window's height. The buttons keep the program's height within their row.
    const auto g = [&e](const char* nombre) {
      const QWidget* w = e.findChild<QWidget*>(QLatin1String(nombre));
      return w ? w->geometry() : QRect();
    };
    const double altoMarco = TwipsDePixeles(g("QzFrame1").height());
    const double arribaPanel = altoMarco - 2115 - 90;
    struct Lugar {
      const char* nombre;
      const char* dentro;
      QRect lugar;
    } lugares[] = {
        {"QzFrame1", "ExportarGrafico", RectTwips(210, 30, 12735, TwipsDePixeles(e.height()) - 30 - 240)},
        {"QzPanel1", "QzFrame1", RectTwips(180, arribaPanel, 12375, 2115)},
        {"Picture3", "QzFrame1", RectTwips(270, 570, 12195, arribaPanel - 570 - 90)},
        {"Shape2", "QzFrame1", RectTwips(270, 570, 12195, arribaPanel - 570 - 90).adjusted(-1, -1, 1, 1)},
        {"QzFrame2", "QzPanel1", RectTwips(30, 0, 7215, 1185)},
        {"QzOption1_0", "QzFrame2", RectTwips(300, 510, 2235, 465)},
        {"QzOption1_1", "QzFrame2", RectTwips(2640, 510, 1995, 465)},
        {"QzOption1_3", "QzFrame2", RectTwips(4770, 510, 2085, 465)},
        {"QzFrame3", "QzPanel1", RectTwips(7230, 0, 5085, 1185)},
        {"Option1", "QzFrame3", RectTwips(420, 510, 2205, 465)},
        {"Option2", "QzFrame3", RectTwips(2880, 510, 1695, 465)},
        {"QzButton1", "QzPanel1", RectTwips(3210, 1320, 1755, 705)},
        {"QzButton8", "QzPanel1", RectTwips(4950, 1320, 2445, 705)},
        {"QzButton6", "QzPanel1", RectTwips(7380, 1320, 1755, 705)},
    };
    for (const Lugar& l : lugares) {
      const QWidget* w = e.findChild<QWidget*>(QLatin1String(l.nombre));
      ASSERT_NE(w, nullptr) << l.nombre;
      EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(l.dentro)) << l.nombre;
      EXPECT_EQ(w->geometry(), l.lugar) << l.nombre;
    }
    EXPECT_NE(dynamic_cast<const VyrPanel*>(e.findChild<QWidget*>(QStringLiteral("QzPanel1"))), nullptr);
    // The outline is the only frame: the viewport draws none of its own.
    auto* visor = e.findChild<QScrollArea*>(QStringLiteral("Picture3"));
    ASSERT_NE(visor, nullptr);
    EXPECT_EQ(visor->frameWidth(), 0);
    // The viewer stands 60 twips in from the viewport's top left corner; a drawing wider than
    // the viewport is scrolled across by half its excess width, a taller one 100 pixels down.
    const QSize drawings[] = {{300, 200}, TamanoDibujoExportacion(0), TamanoDibujoExportacion(1), {2000, 1500}};
    for (const QSize tamano : drawings) {
      SCOPED_TRACE(testing::Message() << tamano.width() << "x" << tamano.height());
      QImage blanco(tamano, QImage::Format_RGB32);
      blanco.fill(Qt::white);
      FijarDibujoExportacion(1, blanco);
      e.ColoquePantalla();
      e.show();
      QApplication::processEvents();
      const QScrollBar* h = visor->horizontalScrollBar();
      const QScrollBar* v = visor->verticalScrollBar();
      const int exceso = tamano.width() - visor->contentsRect().width();
      EXPECT_EQ(h->value(), exceso > 0 ? exceso / 2 : 0);
      EXPECT_EQ(v->value(), std::min(100, v->maximum()));
      const auto* viewer = e.findChild<VyrPicture*>(QStringLiteral("Picture2"));
      EXPECT_EQ(viewer->mapTo(visor->viewport(), QPoint(0, 0)), QPoint(4 - h->value(), 4 - v->value()));
      // Scrolled to the end, the whole drawing can be seen.
      EXPECT_GE(h->maximum(), tamano.width() + 4 - visor->viewport()->width());
    }
    EXPECT_GT(visor->verticalScrollBar()->maximum(), 100);  // the last drawing's
  }
  VentanaActiva = 16;
  ExportarGrafico fuera;
  EXPECT_TRUE(fuera.ImagenMostrada().isNull());
  VentanaActiva = 0;
  FijarDibujoExportacion(1, QImage());
}

// The letter list: the sample shows the chosen face, and the tips keep quiet while the list has
// the focus.
TEST_F(Dialogos, SpreadsheetOptionsLetterListSampleAndTips) {
  FuenteExcel.clear();
  OpcionImpreExcel2 o;
  o.show();
  QApplication::setActiveWindow(&o);
  auto* tip = o.findChild<VyrToolTip*>();
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(tip->Enabled());
  o.Letra->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(tip->Enabled()) << "off while the list has the focus";
  o.Colores->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(tip->Enabled()) << "on again when it leaves";
  o.Letra->SetText(QStringLiteral("Courier New"));
  QApplication::processEvents();
  EXPECT_EQ(o.Muestra->font().family(), FamiliaFuente(QStringLiteral("Courier New")));
}

// The options are the program's own controls, and Enter does nothing: neither on a check box nor
// anywhere else does it export, close the dialog or offer to end processes.
TEST_F(Dialogos, SpreadsheetOptionsAreOurControlsAndEnterDoesNothing) {
  OpcionImpreExcel2 o;
  EXPECT_TRUE(o.findChildren<QAbstractButton*>().isEmpty());
  EXPECT_TRUE(o.findChildren<QLabel*>().isEmpty());
  EXPECT_EQ(o.Usuario->Caption(), UsuarioPrograma.toUpper());
  EXPECT_EQ(o.BotonProcesos->Caption(), QStringLiteral("Procesos"));
  o.show();
  QApplication::setActiveWindow(&o);
  prueba::Respondedor r;
  for (QWidget* w : std::initializer_list<QWidget*>{o.Colores, o.Inmovilizar, o.SinRecuadro, &o}) {
    w->setFocus();
    QApplication::processEvents();
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(w, tecla);
    QApplication::processEvents();
    EXPECT_TRUE(r.mensajes.isEmpty()) << w->objectName().toStdString();
    EXPECT_TRUE(o.isVisible()) << w->objectName().toStdString();
  }
  EXPECT_EQ(RespuestaExcel, 0);
  EXPECT_TRUE(o.Colores->Value()) << "Enter does not toggle the box either";
}

TEST_F(Dialogos, SpreadsheetOptionsKeepTheLastAcceptedChoices) {
  FuenteExcel.clear();
  {
    OpcionImpreExcel2 o;
    EXPECT_TRUE(o.Colores->Value());
    EXPECT_TRUE(o.Inmovilizar->Value());
    EXPECT_FALSE(o.SinRecuadro->Value());
    EXPECT_EQ(o.Letra->Text(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(FuenteExcel.isEmpty());  // shown, not chosen
    o.Colores->PerformClick();
    o.SinRecuadro->PerformClick();
    o.Letra->SetText(QStringLiteral("  Liberation Sans  "));
    o.Exportar();
  }
  EXPECT_EQ(RespuestaExcel, -1);
  EXPECT_EQ(FormatoColoresExcel, 0);
  EXPECT_EQ(SinRecuadroExcel, 1);
  EXPECT_EQ(InmovilizarPaneles, -1);
  EXPECT_EQ(FuenteExcel, QStringLiteral("Liberation Sans"));
  {
    OpcionImpreExcel2 o;  // a new opening shows the defaults and cancelling keeps the old values
    EXPECT_TRUE(o.Colores->Value());
    EXPECT_EQ(RespuestaExcel, 0);
    o.reject();
  }
  EXPECT_EQ(FormatoColoresExcel, 0);
  EXPECT_EQ(FuenteExcel, QStringLiteral("Liberation Sans"));
  FuenteExcel = QStringLiteral("Letra Que No Existe");
  {
    OpcionImpreExcel2 o;
    EXPECT_EQ(FuenteExcel, QStringLiteral("Tahoma"));
    prueba::Respondedor r;
    o.Procesos();
    ASSERT_EQ(r.mensajes.size(), 1);
    EXPECT_EQ(r.mensajes[0].texto, QStringLiteral("NO EXISTEN PROCESOS ABIERTOS DE EXCEL EN MEMORIA..."));
    EXPECT_EQ(r.mensajes[0].ventana, QStringLiteral("Liberar Espacio en Memoria"));
  }
  EXPECT_TRUE(TextoAvisoProcesos(3).startsWith(
      QStringLiteral("EXISTE(N) 3 ARCHIVO(S) DE EXCEL ABIERTOS O EN MEMORIA DE PROCESOS...\n\n")));
  EXPECT_TRUE(TextoAvisoProcesos(3).endsWith(QStringLiteral("PELLAR)")));
}

// The save dialog of every window's workbook button: its title, folder and the described filter.
TEST_F(Dialogos, WorkbookSaveDialogNamesItsFilter) {
  archivo_ = salida_ + QStringLiteral("/Libro.xlsx");
  prueba::Respondedor r;
  r.alVerVentana = [](QWidget* d) {
    if (d->objectName() == QLatin1String("OpcionImpreExcel2")) static_cast<OpcionImpreExcel2*>(d)->Exportar();
  };
  EXPECT_EQ(PedirArchivoExcel(nullptr), archivo_);
  EXPECT_EQ(r.ventanasVistas, QStringList{QStringLiteral("OpcionImpreExcel2")});
  EXPECT_EQ(titulos_, QStringList{QStringLiteral("Exportar Pantalla Actual a EXCEL")});
  EXPECT_EQ(carpetas_, QStringList{CarpetaReportesExportados()});
  EXPECT_EQ(filtros_, QStringList{QStringLiteral("Archivos Excel (*.xlsx)|*.xlsx;")});
}

// The filters the windows pass, as Qt's dialog shows them: the description once, and patterns
// that match the files they name (a trailing ';' once made "*.xlsx;", which lists no workbook).
TEST(FiltrosDialogo, EachFilterShowsItsDescriptionAndListsItsFiles) {
  struct Caso {
    QString filtro, mostrado, archivo;
  };
  const Caso casos[] = {
      {QStringLiteral("Archivos Excel (*.xlsx)|*.xlsx;"), QStringLiteral("Archivos Excel (*.xlsx)"), QStringLiteral("Libro.xlsx")},
      {QStringLiteral("*.pdf|*.pdf"), QStringLiteral("*.pdf (*.pdf)"), QStringLiteral("R.pdf")},
      {QStringLiteral("Archivos xlsx (*.xlsx)|*.xlsx"), QStringLiteral("Archivos xlsx (*.xlsx)"), QStringLiteral("R.xlsx")},
      {QStringLiteral("Imagen|*.bmp;*.jpg"), QStringLiteral("Imagen (*.bmp *.jpg)"), QStringLiteral("F.jpg")},
  };
  for (const Caso& c : casos) {
    const QString f = FiltroQt(c.filtro);
    EXPECT_EQ(f, c.mostrado) << c.filtro.toStdString();
    const QString patrones = f.mid(f.lastIndexOf(QLatin1Char('(')) + 1).chopped(1);
    EXPECT_TRUE(QDir::match(patrones.split(QLatin1Char(' ')), c.archivo)) << f.toStdString();
  }
}

TEST_F(Dialogos, WorkbookFrameSavesAndAsksOnlyAfterASave) {
  LibroExcel libro;
  PrepararLibroExportacion(libro, QStringLiteral("Muro"), 9);
  libro.Hoja(1).Celda(7, 2).Valor(QStringLiteral("Empuje"));
  EXPECT_EQ(libro.ColorPaleta(41), 0xB9ECFFu);  // RGB(255, 236, 185), red in the low byte
  const QString ruta = salida_ + QStringLiteral("/Muro.xlsx");
  {
    prueba::Respondedor r(1);
    EXPECT_TRUE(TerminarExportacionExcel(libro, ruta));
    ASSERT_EQ(r.mensajes.size(), 1);
    EXPECT_EQ(r.mensajes[0].texto, QStringLiteral("¿Desea Abrir el Archivo Creado de Excel?"));
    EXPECT_EQ(abiertos_, QStringList{ruta});
  }
  EXPECT_EQ(prueba::CeldasXlsx(ruta).value(QStringLiteral("B7")), QStringLiteral("Empuje"));
  {
    prueba::Respondedor r(1);
    EXPECT_FALSE(TerminarExportacionExcel(libro, salida_ + QStringLiteral("/falta/Muro.xlsx")));
    ASSERT_EQ(r.mensajes.size(), 1);
    EXPECT_EQ(r.mensajes[0].encabezado, QStringLiteral("Error: 76..."));
  }
}

}  // namespace
}  // namespace cimbra
