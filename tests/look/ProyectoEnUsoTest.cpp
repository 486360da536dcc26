// Every design window works with the data of the project it has open: opened on project A it
// heads its report with A's project and designer and names bars as A does; after it opens project
// B, with B's. The windows outside the design frame that head a report (the Marcus calculator)
// do the same when they open. Whatever another project left in memory does not survive.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>

#include "Guion.h"
#include "RevisionAspecto.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/ui/VentanasRevision.h"
#include "diseno/ui/VentanaDiseno.h"
#include "footings/engine/GeneralDirectas.h"
#include "mat/engine/AnalisisLosaF.h"
#include "mat/engine/EstadoLosaF.h"
#include "mat/ui/LosaF.h"
#include "mat/ui/ReportesLosaF.h"
#include "platform/db/BaseDatos.h"
#include "reports/engine/FuenteDatos.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/ui/Escritorio.h"

using namespace cimbra;

namespace {

struct DatosProyecto {
  const char* proyecto;
  const char* calculista;
  int opcionDiametro;
  const char* barra5;  // bar size 3 (#5) as the project names it
};

const DatosProyecto kA{"Edificio Norte", "Ing. Alicia Rojas", 0, "ø5/8\""};
const DatosProyecto kB{"Galpón Sur", "Ing. Bruno Vera", 1, "#5"};

// The sample project copied under `nombre` with the project row of `d`.
QString ProyectoCon(const QString& nombre, const DatosProyecto& d) {
  const QString destino = RutaDatos(QStringLiteral("Proyectos/") + nombre);
  QFile::remove(destino);
  if (!QFile::copy(RutaDatos(QStringLiteral("Proyectos/Ejemplo Demostrativo.kib")), destino)) return {};
  QFile::setPermissions(destino, QFile::permissions(destino) | QFileDevice::WriteOwner);
  Conexion c;
  AbrirConexion(c, destino);
  const bool bien = c.ejecutar(QStringLiteral("UPDATE Proyecto SET Proyecto = ?, Calculista = ?, OpcionDiametro = ?"),
                               {QString::fromUtf8(d.proyecto), QString::fromUtf8(d.calculista), d.opcionDiametro});
  c.cerrar();
  return bien ? destino : QString();
}

// What a project left in memory before the window opened.
void DatosDeOtroProyecto() {
  DatosGeneralesProyecto.Proyecto = QStringLiteral("Proyecto anterior");
  DatosGeneralesProyecto.Calculista = QStringLiteral("Calculista anterior");
  DatosGeneralesProyecto.OpcionDiametro = 1;
  OpcionDiametroBarras = 1;
}

// The report fill of the window, as its report command runs it before the print dialog: the
// frame's, or for the mat the fill of its own report windows, on the sample mat's results.
struct ReporteMarco : VentanaDiseno {
  static void Llenar(VentanaDiseno* ventana) {
    if (dynamic_cast<LosaF*>(ventana)) {
      QString mensaje;
      ASSERT_TRUE(AnalizarLosaF(CaminoProyecto, ModeloLosaF, DatosGeneralesDiseno, {}, &mensaje)) << mensaje.toStdString();
      ReporteLosaF reporte(ReporteLosaF::Tipo::Analisis, ventana);
      ASSERT_TRUE(reporte.LLeneDatos());
      return;
    }
    (ventana->*&ReporteMarco::LLeneDatos)();
  }
};

// The heading row the report fill wrote: project and designer.
std::pair<QString, QString> EncabezadoReporte() {
  Conexion c;
  AbrirConexion(c, ArchivoBaseReporte());
  Registros rs;
  AbrirRecordset(c, rs, QStringLiteral("Generales"));
  if (!rs.abierto() || rs.cantidad() == 0) return {};
  rs.moverPrimero();
  return {rs.texto(QStringLiteral("Proyecto")), rs.texto(QStringLiteral("Calculista"))};
}

void RevisarProyecto(const DatosProyecto& d, const std::string& caso) {
  EXPECT_EQ(DatosGeneralesProyecto.Proyecto.toStdString(), d.proyecto) << caso;
  EXPECT_EQ(DatosGeneralesProyecto.Calculista.toStdString(), d.calculista) << caso;
  EXPECT_EQ(OpcionDiametroBarras, d.opcionDiametro) << caso;
  EXPECT_EQ(NombreBarra(3).toStdString(), d.barra5) << caso << ": bar names";
}

class ProyectoEnUso : public ::testing::Test {
 protected:
  void SetUp() override {
    aspecto::AbrirProyectoEjemplo();
    a_ = ProyectoCon(QStringLiteral("Proyecto A.kib"), kA);
    b_ = ProyectoCon(QStringLiteral("Proyecto B.kib"), kB);
    ASSERT_FALSE(a_.isEmpty());
    ASSERT_FALSE(b_.isEmpty());
    FijarDialogoArchivo([this](QWidget*, const PeticionArchivo&, QString* elegido) {
      *elegido = b_;
      return true;
    });
    // A question before the switch or the report (save the mat?) is answered by closing it.
    QObject::connect(&cerrar_, &QTimer::timeout, [] {
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
    });
    cerrar_.start(200);
  }
  void TearDown() override {
    FijarDialogoArchivo({});
    cerrar_.stop();
  }
  QString a_, b_;
  QTimer cerrar_;
};

TEST_F(ProyectoEnUso, CadaVentanaDeDisenoLeeElProyectoAlAbrirYAlCambiarDeProyecto) {
  int ventanas = 0;
  for (const VentanaRevision& v : VentanasDisenoRevision()) {
    const std::string nombre = v.nombre.toStdString();
    FijarProyecto(a_);
    DatosDeOtroProyecto();
    const bool abierta = VisitarVentana(v, [&](QWidget* w) {
      auto* ventana = dynamic_cast<VentanaDiseno*>(w);
      ASSERT_NE(ventana, nullptr) << nombre;
      ++ventanas;
      RevisarProyecto(kA, nombre + " opened on A");
      ReporteMarco::Llenar(ventana);
      EXPECT_EQ(EncabezadoReporte(), std::make_pair(QString::fromUtf8(kA.proyecto), QString::fromUtf8(kA.calculista)))
          << nombre << ": report heading on A";
      ventana->AbrirProyecto();
      ASSERT_EQ(CaminoProyecto, b_) << nombre;
      RevisarProyecto(kB, nombre + " after opening B");
      ReporteMarco::Llenar(ventana);
      EXPECT_EQ(EncabezadoReporte(), std::make_pair(QString::fromUtf8(kB.proyecto), QString::fromUtf8(kB.calculista)))
          << nombre << ": report heading after opening B";
    });
    EXPECT_TRUE(abierta) << nombre;
  }
  EXPECT_GE(ventanas, 10) << "every registered design window";
}

TEST_F(ProyectoEnUso, LasVentanasFueraDelMarcoLeenElProyectoAlAbrir) {
  for (const char* nombre : {"Marcus"}) {
    for (const DatosProyecto* d : {&kA, &kB}) {
      FijarProyecto(d == &kA ? a_ : b_);
      DatosDeOtroProyecto();
      bool visitada = false;
      for (const VentanaRevision& v : VentanasRevision())
        if (v.nombre == QLatin1String(nombre)) visitada = VisitarVentana(v, [&](QWidget*) { RevisarProyecto(*d, nombre); });
      EXPECT_TRUE(visitada) << nombre;
    }
  }
}

TEST_F(ProyectoEnUso, UnProyectoSinFilaDeDatosNoHeredaLosDelAnterior) {
  Conexion c;
  AbrirConexion(c, b_);
  ASSERT_TRUE(c.ejecutar(QStringLiteral("DELETE FROM Proyecto")));
  c.cerrar();
  FijarProyecto(b_);
  DatosDeOtroProyecto();
  EXPECT_FALSE(LeerDatosProyectoEnUso());
  EXPECT_TRUE(DatosGeneralesProyecto.Proyecto.isEmpty());
  EXPECT_TRUE(DatosGeneralesProyecto.Calculista.isEmpty());
  EXPECT_EQ(OpcionDiametroBarras, 0);
}

// A project without its own row was refused by the footing windows as a bar option "que no es
// válido", by the strips and walls as general data that could not be read, and the mats designed
// and analysed with it: every design window names the empty table, once, and designs nothing.
TEST_F(ProyectoEnUso, UnProyectoSinFilaNoSeDisenaEnNingunaVentana) {
  Conexion c;
  AbrirConexion(c, b_);
  ASSERT_TRUE(c.ejecutar(QStringLiteral("DELETE FROM Proyecto")));
  c.cerrar();
  const QString motivo = MensajeTablaVacia(b_, QStringLiteral("Proyecto"));
  cerrar_.stop();  // the script below answers every box and closes every other dialog
  int ventanas = 0;
  for (const VentanaRevision& v : VentanasDisenoRevision()) {
    const std::string nombre = v.nombre.toStdString();
    FijarProyecto(b_);
    prueba::Guion g;
    const bool abierta = VisitarVentana(v, [&](QWidget* w) {
      auto* ventana = dynamic_cast<VentanaDiseno*>(w);
      ASSERT_NE(ventana, nullptr) << nombre;
      ++ventanas;
      EXPECT_EQ(ventana->RechazoElemento(), motivo) << nombre;
      QStringList textos;
      for (const prueba::MensajeMostrado& m : g.mensajes) textos << m.texto;
      EXPECT_EQ(textos, QStringList{motivo}) << nombre << ": " << textos.join('|').toStdString();
    });
    EXPECT_TRUE(abierta) << nombre;
  }
  EXPECT_GE(ventanas, 10) << "every registered design window";
}

}  // namespace
