// The design-window frame's own behaviour, through a window whose element steps are the test's:
// a design step that throws never leaves the window (the sheet says why in Spanish, nothing is
// drawn, the result report prints that element as refused while its neighbours print as
// designed), and a new element leaves previous and next set for the row the list shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPen>
#include <functional>
#include <new>
#include <stdexcept>

#include "Guion.h"
#include "ReporteRechazos.h"
#include "VentanaProyecto.h"
#include "core/engine/Estado.h"
#include "core/engine/FormulasConcreto.h"
#include "diseno/ui/SuperficieVentana.h"
#include "diseno/ui/VentanaDiseno.h"
#include "footings/engine/TablasZapatas.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/Grid.h"
#include "reports/engine/Reportes.h"

using namespace cimbra;

namespace {

const QString kDisenada = QStringLiteral("Diseñada");

ConfiguracionMarco ConfiguracionPrueba() {
  ConfiguracionMarco c;
  c.tablaLista = QStringLiteral("ZapatasD");
  c.encabezadoLista = QStringLiteral("Tipos Zapatas");
  c.encabezadoResultados = QStringLiteral("Análisis y Diseño");
  c.tituloVentana = QStringLiteral("Vuzoduzurer Directas");
  c.indiceReporte = 0;
  c.vistas = {{QStringLiteral("QzButton10"), QStringLiteral("Planta"), QStringLiteral(" Planta ")}};
  return c;
}

// A window of the frame whose design step is the test's: it throws for the element named
// `falla` and designs every other one, with a sheet that says "Diseñada" and a drawn square. The
// read of the element named `lecturaRechazada` refuses its row with `motivo`.
class VentanaQueFalla : public VentanaDiseno {
 public:
  VentanaQueFalla(QString falla, std::function<void()> error, QString lecturaRechazada = {}, QString motivo = {})
      : VentanaDiseno(ConfiguracionPrueba()), falla_(std::move(falla)), error_(std::move(error)),
        lecturaRechazada_(std::move(lecturaRechazada)), motivo_(std::move(motivo)) {
    Cargar();
  }

 protected:
  bool LeerDatosGenerales() override { return true; }
  void LeaElemento() override {
    NombreFundacion = RecordsetLista.texto(QStringLiteral("Nombre"));
    if (NombreFundacion == lecturaRechazada_) RechazarLectura(motivo_, QStringLiteral("Leer Zapata..."));
  }
  void InicializarElemento() override {}
  ResultadoCalculo CalcularElemento() override {
    if (NombreFundacion == falla_) error_();
    return ResultadoCalculo::Disenado;
  }
  HojaResultados HojaResultadosElemento() override {
    HojaResultados h = AbrirHoja(Configuracion().encabezadoResultados, NombreFundacion, QString());
    h.Agregar(kDisenada);
    return h;
  }
  void DibujarVista(Superficie& s, int) override { s.TrazarLinea(QPen(Qt::black, 5), 10, 10, 60, 60); }
  bool MostrarNuevoElemento() override { return false; }
  bool MostrarDatosElemento() override { return false; }
  void MostrarDatosGenerales() override {}
  QString TablaReporte() const override { return QStringLiteral("ZapatasD"); }
  bool AgregarFilaReporte(Registros& r, int numero) override {
    return r.agregarNuevo() && r.fijar(QStringLiteral("Numero"), numero) &&
           r.fijar(QStringLiteral("Nombre"), NombreFundacion) &&
           r.fijar(QStringLiteral("Titulo"), QStringLiteral("ZAPATA TIPO: ") + NombreFundacion) &&
           r.fijar(QStringLiteral("P"), 12.5) && r.actualizar();
  }
  void ExportarPantallaExcel(const QString&) override {}

 private:
  QString falla_;
  std::function<void()> error_;
  QString lecturaRechazada_, motivo_;
};

// A window whose new-element dialog adds `nuevo` to the list and whose data dialog saves or is
// cancelled as `guardar` says.
class VentanaConNuevo : public VentanaQueFalla {
 public:
  VentanaConNuevo(QString nuevo, bool guardar)
      : VentanaQueFalla(QString(), [] {}), nuevo_(std::move(nuevo)), guardar_(guardar) {}

 protected:
  bool MostrarNuevoElemento() override {
    NombreFundacion = nuevo_;
    return CrearZapata(RecordsetLista, 0, nuevo_, QStringLiteral("ZAPATA TIPO: ") + nuevo_);
  }
  bool MostrarDatosElemento() override { return guardar_; }

 private:
  QString nuevo_;
  bool guardar_;
};

QStringList Lista(VentanaDiseno& w) {
  QStringList nombres;
  for (int i = 1; i <= w.Spread3->filas(); ++i) nombres << w.Spread3->texto(1, i);
  return nombres;
}

QStringList Hoja(VentanaDiseno& w) {
  QStringList filas;
  for (int i = 1; i <= w.Spread1->filas(); ++i) filas << w.Spread1->texto(1, i);
  return filas;
}

class MarcoDiseno : public prueba::VentanaProyecto {};

}  // namespace

TEST_F(MarcoDiseno, UnPasoDeDisenoQueLanzaSeVuelveMensajeYRechazo) {
  Filas({prueba::FilaZapata("Z-1", 100, 0, 0, 155, 0, 0), prueba::FilaZapata("Z-2", 45, 0, 0, 70, 0, 0)});
  const QString revise = QStringLiteral("! Revise los datos del elemento y los Datos Generales.");
  struct Caso {
    const char* que;
    std::function<void()> error;
    QString mensaje;
  };
  const Caso casos[] = {
      {"the program's own overflow", [] { throw ErrorCalculo(ErrorCalculo::Desbordamiento); },
       QStringLiteral("¡Error de cálculo: Desbordamiento") + revise},
      {"a division by zero", [] { throw ErrorCalculo(ErrorCalculo::DivisionPorCero); },
       QStringLiteral("¡Error de cálculo: División por cero") + revise},
      {"a library's error, in English", [] { throw std::out_of_range("vector::_M_range_check"); },
       QStringLiteral("¡Error de cálculo: los datos no permiten completar el cálculo") + revise},
      {"memory exhausted", [] { throw std::bad_alloc(); },
       QStringLiteral("¡Error de cálculo: los datos no permiten completar el cálculo") + revise},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    prueba::Guion g;
    VentanaQueFalla w(QStringLiteral("Z-1"), c.error);
    w.show();
    QApplication::processEvents();
    // The list is in name order: Z-1, whose design throws, is shown first.
    ASSERT_EQ(NombreFundacion, "Z-1");
    EXPECT_EQ(w.RechazoElemento(), c.mensaje);
    EXPECT_TRUE(Hoja(w).join(' ').contains(c.mensaje)) << Hoja(w).join('|').toStdString();
    EXPECT_FALSE(Hoja(w).contains(kDisenada));
    const QImage nada = w.Picture1->Dibujo().Imagen();
    EXPECT_NE(QColor(nada.pixel(35, 35)), QColor(0, 0, 0)) << "a refused element is not drawn";

    w.Spread3->fijarCeldaActiva(1, 2);
    ASSERT_EQ(NombreFundacion, "Z-2");
    EXPECT_TRUE(w.RechazoElemento().isEmpty());
    EXPECT_TRUE(Hoja(w).contains(kDisenada));
    EXPECT_FALSE(Hoja(w).contains(c.mensaje));
    EXPECT_EQ(QColor(w.Picture1->Dibujo().Imagen().pixel(35, 35)), QColor(0, 0, 0)) << "a designed one is";

    w.ReporteResultados();
    const ReporteArmado r = AbrirReporteIndice(0);
    ASSERT_EQ(r.bloques.size(), 2);
    const BloqueArmado* z1 = prueba::BloqueDe(r, QStringLiteral("Z-1"));
    const BloqueArmado* z2 = prueba::BloqueDe(r, QStringLiteral("Z-2"));
    ASSERT_TRUE(z1 && z2);
    EXPECT_EQ(prueba::LineaRechazo(*z1), QStringLiteral("Diseño rechazado: ") + c.mensaje);
    EXPECT_TRUE(prueba::LineaRechazo(*z2).isEmpty());
    EXPECT_EQ(NombreFundacion, "Z-2") << "the report leaves the element shown as it was";
    EXPECT_TRUE(g.mensajes.isEmpty()) << g.mensajes.value(0).texto.toStdString();
    w.close();
  }
}

// A read that refuses its row says so (file, table, column) as the element is chosen, and the
// element is refused wherever it would show as designed: no design is tried, the sheet gives the
// reason, nothing is drawn, and the result report prints the refusal alone; the report says it
// there instead of in one more box.
TEST_F(MarcoDiseno, UnaLecturaRechazadaRechazaElElementoEnHojaYReporte) {
  Filas({prueba::FilaZapata("Z-1", 100, 0, 0, 155, 0, 0), prueba::FilaZapata("Z-2", 45, 0, 0, 70, 0, 0)});
  const QString motivo = MensajeValorFueraDeRango(archivo, QStringLiteral("ZapatasD"), QStringLiteral("P"));
  int disenosZ1 = 0;
  prueba::Guion g;
  VentanaQueFalla w(QStringLiteral("Z-1"), [&] { ++disenosZ1; }, QStringLiteral("Z-1"), motivo);
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(NombreFundacion, "Z-1");
  ASSERT_EQ(g.mensajes.size(), 1);
  EXPECT_EQ(g.mensajes[0].texto, motivo);
  EXPECT_EQ(g.mensajes[0].encabezado, "Leer Zapata...");
  EXPECT_EQ(w.RechazoElemento(), motivo);
  EXPECT_TRUE(Hoja(w).join(' ').contains(motivo)) << Hoja(w).join('|').toStdString();
  EXPECT_FALSE(Hoja(w).contains(kDisenada));
  EXPECT_NE(QColor(w.Picture1->Dibujo().Imagen().pixel(35, 35)), QColor(0, 0, 0));

  w.Spread3->fijarCeldaActiva(1, 2);
  ASSERT_EQ(NombreFundacion, "Z-2");
  EXPECT_TRUE(w.RechazoElemento().isEmpty()) << "the next read starts clean";
  EXPECT_TRUE(Hoja(w).contains(kDisenada));

  w.ReporteResultados();
  EXPECT_EQ(g.mensajes.size(), 1) << g.mensajes.last().texto.toStdString();
  const ReporteArmado r = AbrirReporteIndice(0);
  const BloqueArmado* z1 = prueba::BloqueDe(r, QStringLiteral("Z-1"));
  const BloqueArmado* z2 = prueba::BloqueDe(r, QStringLiteral("Z-2"));
  ASSERT_TRUE(z1 && z2);
  EXPECT_EQ(prueba::LineaRechazo(*z1), QStringLiteral("Diseño rechazado: ") + motivo);
  EXPECT_TRUE(prueba::LineaRechazo(*z2).isEmpty());

  w.Spread3->fijarCeldaActiva(1, 1);
  EXPECT_EQ(g.mensajes.size(), 2) << "chosen again, it is said again";
  EXPECT_EQ(w.RechazoElemento(), motivo);
  EXPECT_EQ(disenosZ1, 0) << "a refused row is never designed";
  w.close();
}

// A second row in the project's own table, which gives the bar set, was passed over in silence:
// the window names it as it opens and designs nothing with either row.
TEST_F(MarcoDiseno, DosFilasDeProyectoSeNombranYNoSeDisena) {
  Filas({prueba::FilaZapata("Z-1", 100, 0, 0, 155, 0, 0), "INSERT INTO Proyecto SELECT * FROM Proyecto"});
  const QString motivo = MensajeFilasDeMas(archivo, QStringLiteral("Proyecto"));
  prueba::Guion g;
  VentanaQueFalla w(QString(), [] {});
  w.show();
  QApplication::processEvents();
  ASSERT_FALSE(g.mensajes.isEmpty());
  EXPECT_EQ(g.mensajes[0].texto, motivo);
  EXPECT_EQ(w.RechazoElemento(), motivo);
  EXPECT_FALSE(Hoja(w).contains(kDisenada));
  w.close();
}

// After a new element, saved or cancelled in its data dialog, the new row is the selected one,
// previous and next are set for it, wherever its name sorts (the last row offers no next), and the
// sheet is the new element's: a cancelled dialog never leaves the previous element's sheet under
// the new name.
TEST_F(MarcoDiseno, UnElementoNuevoFijaAnteriorYSiguienteParaSuFila) {
  struct Caso {
    const char* que;
    QStringList antes;
    const char* nuevo;
    int fila;
    bool anterior, siguiente;
  };
  const Caso casos[] = {
      {"first element of an empty list", {}, "Z-1", 1, false, false},
      {"a new element at the end", {"Z-1", "Z-2"}, "Z-3", 3, true, false},
      {"a new element in the middle by name order", {"Z-1", "Z-3"}, "Z-2", 2, true, true},
      {"a new element first by name order", {"Z-2", "Z-3"}, "Z-1", 1, false, true},
  };
  for (const Caso& c : casos) {
    for (const bool guardar : {true, false}) {
      SCOPED_TRACE(std::string(c.que) + (guardar ? ", saved" : ", cancelled"));
      QStringList filas{QStringLiteral("DELETE FROM ZapatasD")};
      for (const QString& n : c.antes) filas << prueba::FilaZapata(n, 100, 0, 0, 155, 0, 0);
      Filas(filas);
      prueba::Guion g;
      VentanaConNuevo w(QString::fromLatin1(c.nuevo), guardar);
      w.show();
      QApplication::processEvents();
      w.NuevoElemento();
      QStringList esperada = c.antes;
      esperada << QString::fromLatin1(c.nuevo);
      esperada.sort();
      ASSERT_EQ(Lista(w), esperada);
      EXPECT_EQ(w.Spread3->filaActiva(), c.fila);
      EXPECT_EQ(w.BtoMove[0]->Enabled(), c.anterior);
      EXPECT_EQ(w.BtoMove[1]->Enabled(), c.siguiente);
      EXPECT_EQ(Hoja(w).value(0), QString::fromLatin1(c.nuevo)) << "the sheet of the row the list selects";
      EXPECT_TRUE(g.mensajes.isEmpty()) << g.mensajes.value(0).texto.toStdString();
      w.close();
    }
  }
}
