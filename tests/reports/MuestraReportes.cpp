// Writes the PDF of the report templates for the page renderer (scripts/render-reports.sh): the
// two footing templates, with the drawings of the sample project's footings, the calculator
// reports of Terzaghi and Meyerhof, then every report a registered report viewer fills from the
// sample project ("Ventana-<name>.pdf") and both reports of every registered design window
// ("Resultados-<window>.pdf", "Graficos-<window>.pdf"), filled as their commands fill them, with
// the flexible mat's analysis and design reports ("Ventana-<template>.pdf") and its drawing report
// on both of its pages ("Graficos-LosaF-<template>.pdf"). With "todas" the same reports also go to workbook, RTF and
// HTML, and the other exports of the sample project are written too (the isolated-footing
// window's workbook, a result grid as workbook, HTML and XML, a drawing as JPEG), for
// scripts/revisar-exportaciones.sh.
// Usage: reportes_muestra <output folder> [footings] [todas]
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QDialog>
#include <QRegularExpression>
#include <QTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "BaseReporteFixture.h"
#include "RevisionAspecto.h"
#include "core/ui/VentanasRevision.h"
#include "reports/ui/VerReportes.h"
#include "diseno/ui/VentanaDiseno.h"
#include "rigidmat/ui/LosaRReporte.h"
#include "mat/ui/LosaF.h"
#include "mat/ui/ReportesLosaF.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/engine/PaginasReporte.h"
#include "bearing/engine/GeneralAdmisible.h"
#include "bearing/engine/ReportesAdmisible.h"
#include "core/engine/Caminos.h"
#include "core/engine/Diametros.h"
#include "core/engine/Estado.h"
#include "diseno/engine/BaseReporte.h"
#include "diseno/engine/LibroResultados.h"
#include "footings/engine/ResultadosZapata.h"
#include "platform/grid/InstantaneaGrid.h"
#include "platform/workbook/LibroExcel.h"
#include "reports/engine/DibujoExportacion.h"
#include "reports/engine/ExportacionGrid.h"
#include "reports/engine/LibroExportacion.h"
#include "footings/engine/GeneralDirectas.h"
#include "footings/engine/GraficoDirectas.h"
#include "footings/engine/TablasZapatas.h"
#include "platform/db/BaseDatos.h"
#include "platform/drawing/Superficie.h"
#include "reports/engine/ErrorReporte.h"
#include "reports/engine/FuenteDatos.h"
#include "reports/engine/Reportes.h"
#include "reports/engine/SalidasReporte.h"

namespace {

// Replaces the fixture's pictures by both views of every footing of the sample project, drawn
// as the window stores them and at print resolution.
bool DibujosDelEjemplo(const QString& carpeta) {
  using namespace cimbra;
  const QString proyecto = carpeta + QStringLiteral("/Ejemplo.kib");
  QDir().mkpath(CaminoBaseDatos());
  QFile::copy(RutaPrograma(QStringLiteral("Imagen/DiametroVyr.cbl")), CaminoBaseDatos() + QStringLiteral("/DiametroVyr.cbl"));
  if (!QFile::copy(RutaPrograma(QStringLiteral("Imagen/Ejemplo Demostrativo.vyr")), proyecto)) return false;
  QFile::setPermissions(proyecto, QFile::permissions(proyecto) | QFileDevice::WriteOwner);
  Conexion c;
  AbrirConexion(c, proyecto);
  if (!LeerDatosGenerales(c)) return false;
  Registros lista;
  AbrirRecordset(c, lista, QStringLiteral("SELECT * FROM ZapatasD ORDER BY Nombre"));
  Conexion reporte;
  AbrirConexion(reporte, ArchivoBaseReporte());
  reporte.ejecutar(QStringLiteral("DELETE FROM Grafico"));
  Registros graficos;
  AbrirRecordset(reporte, graficos, QStringLiteral("Grafico"));
  ModoExportacion = -1;
  int numero = 1;
  for (lista.moverPrimero(); !lista.eof(); lista.moverSiguiente()) {
    LeaZapata(lista);
    DatosZapataT z = DatosZapata;
    AdoptarDisenoZapata(DisenarZapata(z, DatosGeneralesDiseno, Armaduras));
    DatosZapata = z;
    const QString vistas[] = {QStringLiteral("Geometría de la Zapata"), QStringLiteral("Refuerzo en la Zapata")};
    for (int v = 0; v < 2; ++v) {
      Superficie imagen(700, 800), impresion(700, 800);
      impresion.FijarResolucion(ResolucionGraficosReporte);
      (v == 0 ? DibujarGeometriaZapata : DibujarRefuerzoZapata)(imagen, DatosGeneralesDiseno, EleccionAceroMostrada());
      (v == 0 ? DibujarGeometriaZapata : DibujarRefuerzoZapata)(impresion, DatosGeneralesDiseno,
                                                                EleccionAceroMostrada());
      if (!AgregarGraficoReporte(graficos, numero++, imagen.Imagen(), z.Nombre, vistas[v], impresion.Imagen()))
        return false;
    }
  }
  ModoExportacion = 0;
  return true;
}

// The other exports of the sample project's first footing and of its footings' result grid.
void OtrasExportaciones(const QString& carpeta, const QString& salida) {
  using namespace cimbra;
  const QString proyecto = carpeta + QStringLiteral("/Ejemplo.kib");
  Conexion c;
  AbrirConexion(c, proyecto);
  Registros lista;
  AbrirRecordset(c, lista, QStringLiteral("SELECT * FROM ZapatasD ORDER BY Nombre"));
  InstantaneaGrid g;
  g.columnas = 6;
  g.filasEncabezado = 2;
  g.fuente = QFont(QStringLiteral("Sans Serif"), 9);
  g.anchosColumna = {40, 70, 80, 80, 80, 80, 80};
  g.altosEncabezado = {22, 22};
  g.altosFila = {0};
  g.encabezado = {{1, 1, 2, 1, QStringLiteral("Zapata")}, {1, 2, 1, 3, QStringLiteral("Cargas de servicio")},
                  {1, 5, 1, 2, QStringLiteral("Base")},   {2, 2, 1, 1, QStringLiteral("P (tf)")},
                  {2, 3, 1, 1, QStringLiteral("MX (tf·m)")}, {2, 4, 1, 1, QStringLiteral("MY (tf·m)")},
                  {2, 5, 1, 1, QStringLiteral("BX (m)")}, {2, 6, 1, 1, QStringLiteral("BY (m)")}};
  bool primera = true;
  for (lista.moverPrimero(); !lista.eof(); lista.moverSiguiente()) {
    LeaZapata(lista);
    DatosZapataT z = DatosZapata;
    AdoptarDisenoZapata(DisenarZapata(z, DatosGeneralesDiseno, Armaduras));
    DatosZapata = z;
    const double valores[] = {z.P, z.MX, z.MY, z.BX, z.BY};
    ++g.filas;
    g.altosFila.push_back(20);
    CeldaInstantanea nombre;
    nombre.texto = z.Nombre;
    g.celdas.push_back(nombre);
    for (double v : valores) {
      CeldaInstantanea k;
      k.formato.tipo = TipoCelda::Numero;
      k.formato.horizontal = AlineacionH::Derecha;
      k.formato.numero.negativosEnRojo = true;
      k.numero = v;
      k.texto = QString::number(v, 'f', 2);
      g.celdas.push_back(k);
    }
    if (!primera) continue;
    primera = false;
    // The window's workbook: its sheet and both views, each whole and drawn at print resolution.
    const HojaResultados hoja = HojaResultadosZapata(z, DatosGeneralesDiseno, Armaduras);
    QStringList filas;
    for (const FilaResultado& f : hoja.filas) filas << f.texto;
    filas << QString();
    DisenoLibroResultados d;
    d.nombreHoja = QStringLiteral("TIPO ( ") + z.Nombre + QStringLiteral(" )");
    d.usuario = UsuarioPrograma;
    d.titulo = QStringLiteral("ANÁLISIS Y DISEÑO DE ZAPATAS");
    d.tituloHoja = QStringLiteral("ANÁLISIS Y DISEÑO DE LA ZAPATA");
    d.secciones = {{SeccionDatosGenerales, 47}, {SeccionResultado, 44}, {SeccionRefuerzo, 41},
                   {SeccionDiametrosX, 42}, {SeccionDiametrosY, 46}};
    const QSize ventana = TamanoDibujoExportacion(0);
    OpcionCuadricula = 0;  // the window exports its drawings without the background grid
    for (int v = 0; v < 2; ++v) {
      Superficie dibujo(ventana.width(), ventana.height());
      dibujo.FijarResolucion(ResolucionGraficosReporte);
      (v == 0 ? DibujarGeometriaZapata : DibujarRefuerzoZapata)(dibujo, DatosGeneralesDiseno, EleccionAceroMostrada());
      d.imagenes.push_back({7, v == 0 ? 4 : 10, QString(), dibujo.Imagen(), 1.0 / ResolucionGraficosReporte});
      if (v == 1) {
        Superficie pantalla(ventana.width(), ventana.height());
        DibujarRefuerzoZapata(pantalla, DatosGeneralesDiseno, EleccionAceroMostrada());
        GuardarDibujoExportado(pantalla.Imagen(), salida + QStringLiteral("/Dibujo.jpg"), false);
      }
    }
    OpcionCuadricula = -1;
    LibroExcel libro;
    ConstruirLibroResultados(libro, d, hoja.encabezado, filas);
    GuardarLibroExportacion(libro, salida + QStringLiteral("/LibroZapata.xlsx"));
  }
  ExportarGridExcel(g, salida + QStringLiteral("/Grid.xlsx"));
  ExportarGridHtml(g, salida + QStringLiteral("/Grid.htm"), false);
  ExportarGridXml(g, salida + QStringLiteral("/Grid.xml"));
}

// The design frame's report fill, as its "Reportes" command runs it before the print dialog: the
// renderer reaches the frame's protected steps through a class of its own that is never made.
struct LlenadoReporteDiseno : cimbra::VentanaDiseno {
  static void Llenar(cimbra::VentanaDiseno* ventana) {
    (ventana->*&LlenadoReporteDiseno::AntesDelReporte)();
    (ventana->*&LlenadoReporteDiseno::LLeneDatos)();
  }
  static const cimbra::ConfiguracionMarco& Marco(const cimbra::VentanaDiseno* ventana) {
    return (ventana->*&LlenadoReporteDiseno::Configuracion)();
  }
};

QString NombreArchivo(QString nombre) {
  nombre.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
  return nombre;
}

void EscribirDocumento(const cimbra::DocumentoPaginado& documento, const QString& titulo, const QString& archivo) {
  cimbra::EscribirPdf(documento, titulo, archivo);
  std::printf("%s\n", qPrintable(archivo));
}

// The isolated-footing report of the fixture with its first footing refused, as a refused design
// prints: its title and one line with the reason.
void ReporteConRechazo(const QString& salida) {
  using namespace cimbra;
  const PlantillaReporte p = CargarPlantilla(ArchivoPlantilla(QStringLiteral("ZapatasDirectas")));
  FuenteDatosMemoria f = LeerBaseReporte(ArchivoBaseReporte(), p.Tablas());
  f.CrearTabla(TablaRechazados);
  f.Agregar(TablaRechazados,
            {{QStringLiteral("Tabla"), p.tabla},
             {QStringLiteral("Nombre"), f.Filas(p.tabla).value(0).value(QStringLiteral("Nombre"))},
             {QStringLiteral("Mensaje"),
              QStringLiteral("¡Error de cálculo: Desbordamiento! Revise los datos del elemento y los Datos Generales.")}});
  EscribirDocumento(ComponerPaginas(ArmarReporte(p, f, EncabezadoPrograma())), QStringLiteral("ZapatasDirectas"),
                    salida + QStringLiteral("/ZapatasDirectas-rechazada.pdf"));
}

// Both reports of every registered design window on the sample project: the result report of
// every element and the drawing report of every element's views.
bool ReportesDeDiseno(const QString& salida) {
  using namespace cimbra;
  bool bien = true;
  // A window that asks something before its report (a strip's results window) is answered "no":
  // the dialog is closed and named, and that window's report comes from its viewer above.
  QTimer cerrar;
  QObject::connect(&cerrar, &QTimer::timeout, [&] {
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      std::fprintf(stderr, "cerrado: %s\n", qPrintable(modal->windowTitle()));
      modal->reject();
    }
  });
  cerrar.start(300);
  for (const VentanaRevision& v : VentanasDisenoRevision()) {
    const QString nombre = NombreArchivo(v.nombre);
    const bool abierta = VisitarVentana(v, [&](QWidget* w) {
      auto* ventana = dynamic_cast<VentanaDiseno*>(w);
      if (!ventana || ventana->FilasLista() == 0) return;
      ventana->resize(1280, 800);
      // A window whose result report is not the frame's (a strip on elastic soil, the mat) leaves
      // the frame's table empty: named, and its report comes from its viewer above.
      try {
        LlenadoReporteDiseno::Llenar(ventana);
        const int indice = LlenadoReporteDiseno::Marco(ventana).indiceReporte;
        EscribirDocumento(ComponerPaginas(AbrirReporteIndice(indice)), v.nombre,
                          salida + QStringLiteral("/Resultados-") + nombre + QStringLiteral(".pdf"));
      } catch (const ErrorReporte& e) {
        std::fprintf(stderr, "%s, resultados: %s\n", qPrintable(v.nombre), qPrintable(TextoErrorReporte(e)));
      }
      try {
        GraficosZapatas = LlenadoReporteDiseno::Marco(ventana).graficosZapatas;
        OpcionAlcanceGrafico[0] = 1;
        ventana->GuardeGraficos();
        EscribirDocumento(ComponerPaginas(AbrirReporte(PlantillaGrafico())), v.nombre,
                          salida + QStringLiteral("/Graficos-") + nombre + QStringLiteral(".pdf"));
      } catch (const ErrorReporte& e) {
        std::fprintf(stderr, "%s, gráficos: %s\n", qPrintable(v.nombre), qPrintable(TextoErrorReporte(e)));
        bien = false;
      }
      GraficosZapatas = 0;
      // The mat window's page choice picks its own drawing templates: landscape, and tabloid.
      if (!dynamic_cast<LosaF*>(ventana)) return;
      const std::pair<uint8_t, const char*> hojas[] = {{0, "GraficoLF"}, {1, "GraficoLFT"}};
      for (const auto& [tabloide, plantilla] : hojas) {
        HojaGraficoLosaF[0] = 1;
        HojaGraficoLosaF[1] = tabloide;
        try {
          ventana->GuardeGraficos();
          EscribirDocumento(ComponerPaginas(AbrirReporte(PlantillaGrafico())), v.nombre,
                            salida + QStringLiteral("/Graficos-") + nombre + QLatin1Char('-') + QLatin1String(plantilla) +
                                QStringLiteral(".pdf"));
        } catch (const ErrorReporte& e) {
          std::fprintf(stderr, "%s, %s: %s\n", qPrintable(v.nombre), plantilla, qPrintable(TextoErrorReporte(e)));
          bien = false;
        }
      }
      HojaGraficoLosaF[0] = HojaGraficoLosaF[1] = 0;
    });
    if (!abierta) {
      std::fprintf(stderr, "no se abrió %s\n", qPrintable(v.nombre));
      bien = false;
    }
  }
  return bien;
}

// Every report viewer the look check registers, on the sample project: each factory fills the
// report tables as its window's report command does; its pages go to PDF as the viewer shows them.
bool ReportesDeVentanas(const QString& salida) {
  using namespace cimbra;
  aspecto::AbrirProyectoEjemplo();
  const QString prefijo = QStringLiteral("VerReportes ");
  bool bien = true;
  for (const VentanaRevision& v : VentanasRevision()) {
    if (!v.nombre.startsWith(prefijo) || !v.fabrica) continue;
    const QString archivo = salida + QStringLiteral("/Ventana-") + NombreArchivo(v.nombre.mid(prefijo.size())) + QStringLiteral(".pdf");
    const bool abierta = VisitarVentana(v, [&](QWidget* w) {
      auto* visor = dynamic_cast<VerReportes*>(w);
      if (!visor) return;
      EscribirDocumento(visor->Documento(), v.nombre, archivo);
    });
    if (!abierta || !QFile::exists(archivo)) {
      std::fprintf(stderr, "no se escribió el reporte de %s\n", qPrintable(v.nombre));
      bien = false;
    }
  }
  // The rigid mat's report window fills its report from its sheets, as its "Imprimir" does.
  for (const VentanaRevision& v : VentanasRevision()) {
    if (v.nombre != QStringLiteral("LosaRReporte") || !v.fabrica) continue;
    const QString archivo = salida + QStringLiteral("/Ventana-LosaRigida.pdf");
    VisitarVentana(v, [&](QWidget* w) {
      auto* ventana = dynamic_cast<LosaRReporte*>(w);
      if (!ventana || !ventana->LLeneDatos()) return;
      EscribirDocumento(ComponerPaginas(AbrirReporteIndice(13)), v.nombre, archivo);
    });
    if (!QFile::exists(archivo)) {
      std::fprintf(stderr, "no se escribió el reporte de %s\n", qPrintable(v.nombre));
      bien = false;
    }
  }
  // The flexible mat's report windows fill their tables from their sheets, as their "Reportes"
  // does; each window's two report choices read the same tables.
  const std::pair<const char*, int> losaF[] = {{"ReporteAnalisisLosaF", 9}, {"ReporteDisenoLosaF", 11}};
  for (const auto& [ventanaLosa, indice] : losaF) {
    for (const VentanaRevision& v : VentanasRevision()) {
      if (v.nombre != QLatin1String(ventanaLosa) || !v.fabrica) continue;
      auto archivo = [&, indice = indice](int opcion) {
        return salida + QStringLiteral("/Ventana-") + PlantillaDeIndice(indice + opcion) + QStringLiteral(".pdf");
      };
      VisitarVentana(v, [&, indice = indice](QWidget* w) {
        auto* ventana = dynamic_cast<ReporteLosaF*>(w);
        if (!ventana || !ventana->mensaje().isEmpty() || !ventana->LLeneDatos()) return;
        for (int opcion = 0; opcion < 2; ++opcion)
          EscribirDocumento(ComponerPaginas(AbrirReporteIndice(indice + opcion)), v.nombre, archivo(opcion));
      });
      for (int opcion = 0; opcion < 2; ++opcion) {
        if (!QFile::exists(archivo(opcion))) {
          std::fprintf(stderr, "no se escribió el reporte de %s\n", qPrintable(v.nombre));
          bien = false;
        }
      }
    }
  }
  return bien;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "uso: %s <carpeta de salida> [zapatas]\n", argv[0]);
    return 2;
  }
  QTemporaryDir raiz;
  qputenv("CIMBRA_DATA", raiz.path().toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  cimbra::FijarCaminoPrograma(QStringLiteral(CIMBRA_PROGRAM_DIR));
  const QString salida = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(salida);
  QDir().mkpath(cimbra::CaminoTrabajo());
  cimbra::prueba::OpcionesFixture o;
  if (argc > 2) o.zapatas = QString::fromLocal8Bit(argv[2]).toInt();
  QString error;
  if (!cimbra::prueba::LlenarBaseZapatas(cimbra::ArchivoBaseReporte(), o, &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  if (!DibujosDelEjemplo(raiz.path())) {
    std::fprintf(stderr, "no se pudieron dibujar las zapatas del proyecto de ejemplo\n");
    return 1;
  }
  const bool todas = argc > 3 && QLatin1String(argv[3]) == QLatin1String("todas");
  auto exportar = [&](const char* nombre) {
    const cimbra::ReporteArmado reporte = cimbra::AbrirReporte(QLatin1String(nombre));
    const std::pair<cimbra::SalidaReporte, const char*> salidas[] = {{cimbra::SalidaReporte::Pdf, ".pdf"},
                                                                       {cimbra::SalidaReporte::Excel, ".xlsx"},
                                                                       {cimbra::SalidaReporte::Rtf, ".rtf"},
                                                                       {cimbra::SalidaReporte::Html, ".htm"}};
    for (const auto& [tipo, extension] : salidas) {
      if (tipo != cimbra::SalidaReporte::Pdf && !todas) continue;
      const QString archivo = salida + QLatin1Char('/') + QLatin1String(nombre) + QLatin1String(extension);
      cimbra::ExportarReporte(reporte, tipo, archivo);
      std::printf("%s\n", qPrintable(archivo));
    }
  };
  try {
    exportar("ZapatasDirectas");
    ReporteConRechazo(salida);
    exportar("GraficoDirectas");
    // The calculators with the heading the program completes: the sample project's data.
    cimbra::UsuarioPrograma = QStringLiteral("INGENIERÍA ESTRUCTURAL DEL SUR");
    cimbra::ParametrosTerzaghiT t;
    t.Opcion = 1;
    t.Cohesion = 2.5;
    if (!cimbra::LLeneDatosTerzaghi(t, cimbra::CalcularTerzaghi(t), &error)) throw cimbra::ErrorReporte(0, error);
    exportar("Terzaghi");
    cimbra::ParametrosMeyerhofT m;
    m.Falla = 1;
    m.Cohesion = 2.5;
    if (!cimbra::LLeneDatosMeyerhof(m, cimbra::CalcularMeyerhof(m), &error)) throw cimbra::ErrorReporte(0, error);
    exportar("Meyerhof");
    if (todas) OtrasExportaciones(raiz.path(), salida);
    if (!ReportesDeVentanas(salida) || !ReportesDeDiseno(salida)) return 1;
  } catch (const cimbra::ErrorLibro& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  } catch (const cimbra::ErrorReporte& e) {
    std::fprintf(stderr, "%s\n", qPrintable(cimbra::TextoErrorReporte(e)));
    return 1;
  }
  return 0;
}
