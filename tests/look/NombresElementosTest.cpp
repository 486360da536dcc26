// Every new-element dialog asks the project for a typed name with the key the list's repeated-name
// check uses (ClaveNombre): a name stored with blanks about it, or in other capitals, is the
// element already there, never one to create beside it.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <memory>

#include "RevisionAspecto.h"
#include "beams/ui/FranjaViga.h"
#include "combined/engine/DatosCombinada.h"
#include "combined/ui/CombinadaNueva.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "footings/engine/TablasZapatas.h"
#include "footings/ui/ZapataNueva.h"
#include "mat/ui/OpcionesLosaF.h"
#include "matstrips/ui/FranjaLosa.h"
#include "pilecaps/ui/CabezalNueva.h"
#include "platform/db/BaseDatos.h"
#include "rigidmat/ui/LosaRNueva.h"
#include "shell/engine/ProyectoArchivo.h"
#include "walls/engine/DatosMuros.h"
#include "walls/ui/MuroNuevo.h"

using namespace cimbra;

namespace {

// Gives each test its own writable copy of the sample project, so the rows it inserts stay out of
// the sample, and puts the globals that choose a dialog's variant back to 0 afterwards.
class NombresElementos : public ::testing::Test {
 protected:
  void SetUp() override {
    aspecto::AbrirProyectoEjemplo();
    const QString copia = RutaDatos(QStringLiteral("Proyectos/Nombres.kib"));
    // QFile::copy does not overwrite: a copy left by an earlier run would make the assertion below
    // fail.
    QFile::remove(copia);
    // CaminoProyecto still names the sample here; the project is switched to the copy only once
    // the copy exists.
    ASSERT_TRUE(QFile::copy(CaminoProyecto, copia));
    // The copy takes over the source's permissions, so a read-only sample would give a file that
    // refuses the inserts.
    QFile::setPermissions(copia, QFile::permissions(copia) | QFileDevice::WriteOwner);
    FijarProyecto(copia);
    AbrirBaseProyecto(copia);
  }
  void TearDown() override {
    ConexionProyecto.cerrar();
    TipoZapataNueva = 0;
    TipoFundacionNueva = 0;
    TipoMuroNuevo = 0;
    ModoFranjaRigida = 0;
  }
};

// Returns an opener typed on the dialogs' common base, so that one table can hold them all.
template <class Dialogo>
std::function<std::unique_ptr<DialogoNuevoElemento>()> Abrir(std::function<void()> tipo = [] {}) {
  // The setter runs when the opener is called, just before the dialog is built, not when the table
  // is filled. Run while filling, the setters would overwrite one another: both footing rows would
  // open with TipoZapataNueva at 1.
  return [tipo] {
    tipo();
    return std::make_unique<Dialogo>();
  };
}

TEST_F(NombresElementos, CadaDialogoNuevoHallaElNombreGuardadoConBlancosOEnOtrasMayusculas) {
  const struct {
    const char* que;
    // Goes into the INSERT as text, since SQL placeholders bind values and not table names.
    const char* tabla;
    std::function<std::unique_ptr<DialogoNuevoElemento>()> abrir;
  } dialogos[] = {
      {"isolated footing", "ZapatasD", Abrir<ZapataNueva>([] { TipoZapataNueva = 0; })},
      {"boundary footing", "ZapatasL", Abrir<ZapataNueva>([] { TipoZapataNueva = 1; })},
      {"rectangular combined footing", "ZapatasR", Abrir<CombinadaNueva>([] { TipoFundacionNueva = 0; })},
      {"trapezoidal combined footing", "ZapatasT", Abrir<CombinadaNueva>([] { TipoFundacionNueva = 1; })},
      {"strap footing", "ZapatasDR", Abrir<CombinadaNueva>([] { TipoFundacionNueva = 2; })},
      {"cantilever footing", "ZapatasV", Abrir<CombinadaNueva>([] { TipoFundacionNueva = 3; })},
      {"rigid strip", "CorridasDatos", Abrir<CombinadaNueva>([] { TipoFundacionNueva = 4; ModoFranjaRigida = 0; })},
      {"rigid mat strip", "CorridasDatos1", Abrir<CombinadaNueva>([] { TipoFundacionNueva = 4; ModoFranjaRigida = 1; })},
      {"elastic strip", "ElasticaDatos", Abrir<CombinadaNueva>([] { TipoFundacionNueva = 5; ModoFranjaRigida = 0; })},
      {"foundation beam", "CorridasDatos2", Abrir<FranjaVigaNueva>()},
      {"flexible mat strip", "FLosaDatos", Abrir<FranjaLosaNueva>()},
      {"pile cap", "CabezalesP", Abrir<CabezalNueva>()},
      {"cantilever wall", "MurosCDatos", Abrir<MuroNuevo>([] { TipoMuroNuevo = 0; })},
      {"gravity wall", "MurosGDatos", Abrir<MuroNuevo>([] { TipoMuroNuevo = 1; })},
      {"rigid mat", "LosaDatos", Abrir<LosaRNueva>()},
      {"flexible mat", "LosaFDatos", Abrir<NuevoGrid>()},
  };
  // Stored as another program or an old version may have left it; typed as the dialog passes it.
  const struct {
    const char* guardado;
    const char* tecleado;
    // The last pair guards against matching by prefix: "QX-7 " without its blank is "QX-7", which
    // is still not "QX-77".
    bool existe;
  } nombres[] = {
      {"QX-1 ", "QX-1", true},          {"\u00A0QX-2", "qx-2", true}, {"QX-3\t", "QX-3", true},
      {"QX-4\n", "QX-4", true},         {"ÑÚ-5", "ñú-5", true},       {"QX-6", "QX-6 ", true},
      {"QX-7 ", "QX-77", false},
  };
  for (const auto& d : dialogos) {
    SCOPED_TRACE(d.que);
    // The seven names are stored before the dialog is built, so it finds them whether it reads
    // them on opening or on checking. A failed insert ends the test, while a failed name check
    // below lets the remaining names and dialogs run.
    for (const auto& n : nombres)
      ASSERT_TRUE(ConexionProyecto.ejecutar(
          QStringLiteral("INSERT INTO %1 (Nombre, Titulo) VALUES (?, 'T')").arg(QLatin1String(d.tabla)),
          {QString::fromUtf8(n.guardado)}))
          << ConexionProyecto.ultimoError().toStdString();
    const auto dialogo = d.abrir();
    for (const auto& n : nombres)
      EXPECT_EQ(dialogo->VerifiqueNombre(QString::fromUtf8(n.tecleado)), n.existe)
          << "typed \"" << n.tecleado << "\", stored \"" << n.guardado << "\"";
  }
}

}  // namespace
