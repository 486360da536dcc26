/*
 * Drives the main window with its dialogs answered in advance. Answers are queued before each
 * command, since message boxes open and close while the command is still running: DialogoFalso
 * stands in for the file dialog, and Contestador presses the buttons and records what each message
 * said. The Principal fixture gives each test a fake installation with a project template, no
 * current project and a visible window. The current project, its connection, the registered
 * openers and the help file are globals that outlive a test, so the fixture or the test itself
 * resets them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include "controls/line/VyrLine.h"
#include "controls/panel/VyrPanel.h"
#include "controls/textbox/VyrText.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "platform/db/BaseDatos.h"
#include "shell/Contestador.h"
#include "shell/EntornoShell.h"
#include "shell/PlantillaPrueba.h"
#include "shell/engine/Herramientas.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/ui/Abridores.h"
#include "shell/ui/DatosProyecto.h"
#include "shell/ui/Escritorio.h"
#include "shell/ui/MenuPrincipal.h"

namespace cimbra {
namespace {

using prueba::Contestador;

// The file dialog answers from a list: a path, or an empty text for "cancelled".
class DialogoFalso {
 public:
  // The installed callback keeps a pointer to this object, so the object must stay where it is and
  // outlive the commands that ask for a file. Only one can be in force at a time: a second would
  // replace the callback, and either destructor removes it.
  explicit DialogoFalso(QStringList respuestas) : respuestas_(std::move(respuestas)) {
    FijarDialogoArchivo([this](QWidget*, const PeticionArchivo& p, QString* elegido) {
      titulos.push_back(p.titulo);
      // An exhausted list also answers as cancelled, so a command that keeps asking still ends.
      if (respuestas_.isEmpty()) return false;
      const QString r = respuestas_.takeFirst();
      if (r.isEmpty()) return false;
      *elegido = r;
      return true;
    });
  }
  ~DialogoFalso() { FijarDialogoArchivo({}); }
  QStringList titulos;

 private:
  QStringList respuestas_;
};

// Members are built in declaration order, so `e` has already moved the data root and the program
// folder when the constructor's body asks for paths, and it puts them back after the other members
// are gone.
class Principal : public ::testing::Test {
 protected:
  Principal() : e(QStringLiteral("principal")) {
    prueba::CrearPlantillaProyecto(PlantillaProyecto());
    carpeta = e.raiz() + QStringLiteral("/Proyectos");
    CaminoProyecto.clear();
    TituloProyecto.clear();
    ventana = std::make_unique<MenuPrincipal>();
    ventana->show();
  }
  ~Principal() override {
    // The window goes first, while the connection is still open and its paths still hold.
    ventana.reset();
    ConexionProyecto.cerrar();
    CaminoProyecto.clear();
    TituloProyecto.clear();
    // Openers registered by a test capture its local variables by reference and must not outlive
    // it. Only ids in HerramientasDiseno() are cleared here.
    for (const QString& id : HerramientasDiseno()) RegistrarAbridor(id, {});
  }
  // Makes a project file without making it the current one; tests call FijarProyecto or run
  // ID_Abrir for that.
  QString Proyecto(const QString& nombre) {
    const QString camino = carpeta + QLatin1Char('/') + nombre;
    CrearArchivoProyecto(camino);
    return camino;
  }
  void Esc() { QTest::keyClick(ventana.get(), Qt::Key_Escape); }

  prueba::EntornoShell e;
  QString carpeta;
  std::unique_ptr<MenuPrincipal> ventana;
};

TEST_F(Principal, MenusYBarraLlevanCadaHerramientaConSuTextoYCategoria) {
  EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Cimbra 2024   Proyecto:[]"));
  const QList<QAction*> menus = ventana->menuBar()->actions();
  ASSERT_EQ(menus.size(), 10);
  EXPECT_EQ(menus[0]->text(), QStringLiteral("&Proyecto"));
  ASSERT_NE(menus[7]->menu(), nullptr);
  EXPECT_EQ(menus[7]->menu()->objectName(), QStringLiteral("ID_Cap.Admisible"));
  EXPECT_EQ(menus[9]->menu()->actions().size(), 5);  // ID_Temas | ID_Manual | ID_Sobre
  for (const Herramienta& h : HerramientasPrincipal()) {
    QAction* a = ventana->Accion(h.id);
    ASSERT_NE(a, nullptr) << h.id.toStdString();
    EXPECT_EQ(a->text(), h.caption);
    EXPECT_EQ(a->toolTip(), h.tooltip);
    EXPECT_EQ(a->property("Categoria").toString(), h.categoria);
  }
  int botones = 0;
  // Separators are actions as well, so they are left out of the count.
  for (QAction* a : ventana->BarraBotones()->actions()) botones += a->isSeparator() ? 0 : 1;
  EXPECT_EQ(botones, 22);
  EXPECT_FALSE(ventana->Accion(QStringLiteral("ID_SalvarComo"))->isEnabled());
}

// The top line, the user's name label and panels and the revision panel take the places of the
// layout pass, the line and the label being the program's own controls.
TEST_F(Principal, LineaEtiquetaYPanelesDelUsuarioEnSuLugar) {
  // Lets pending events run, so that positions are read after the layout.
  QApplication::processEvents();
  QWidget* area = ventana->centralWidget();
  const int sw = area->width();
  // Found by name as a plain QWidget and then cast: a control of the wrong class gives null, just
  // as a missing one does.
  auto* linea = dynamic_cast<VyrLine*>(area->findChild<QWidget*>(QStringLiteral("QzLine1")));
  auto* etiqueta = dynamic_cast<VyrLabel*>(area->findChild<QWidget*>(QStringLiteral("QzLabel3")));
  auto* usuario = dynamic_cast<VyrPanel*>(area->findChild<QWidget*>(QStringLiteral("QzButtonT1")));
  auto* revision = dynamic_cast<VyrPanel*>(area->findChild<QWidget*>(QStringLiteral("Panel1")));
  ASSERT_NE(linea, nullptr);
  ASSERT_NE(etiqueta, nullptr);
  ASSERT_NE(usuario, nullptr);
  ASSERT_NE(revision, nullptr);
  EXPECT_EQ(linea->geometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(linea->width(), sw);
  EXPECT_GT(linea->height(), 0);
  EXPECT_TRUE(etiqueta->isVisible());
  EXPECT_EQ(etiqueta->Caption(), UsuarioPrograma);
  EXPECT_EQ(etiqueta->geometry().topLeft(), QPoint(sw - etiqueta->width(), 0));
  // At 15 twips to the pixel, 3550 / 15 = 236.7, rounded to 237, and 5000 / 15 = 333.3, rounded to
  // 333.
  EXPECT_GE(etiqueta->width(), 237);  // 3550 twips
  EXPECT_GE(usuario->width(), 333);   // 5000 twips
  EXPECT_EQ(usuario->geometry().topLeft(), QPoint(sw - usuario->width() - 6, linea->height() + 2));
  // The last -1 makes the panels share one row of pixels: from y 4 with height 20, the next starts
  // at 23.
  EXPECT_EQ(revision->geometry().topLeft(), QPoint(usuario->x(), usuario->y() + usuario->height() - 1));
  EXPECT_EQ(revision->width(), usuario->width());
  // The panel lies over the label, whose right edge and top show beside and above it.
  EXPECT_LT(area->children().indexOf(etiqueta), area->children().indexOf(usuario));
  // The layout pass gives the line the focus.
  EXPECT_EQ(ventana->focusWidget(), linea);
}

TEST_F(Principal, EscPreguntaYNoDejaLaVentanaConLaSalidaPendiente) {
  Contestador c;
  // Queued first, because Esc() returns only after the question has been answered.
  c.Boton(QStringLiteral("No"));
  Esc();
  ASSERT_EQ(c.Mensajes().size(), 1u);
  EXPECT_EQ(c.Mensajes()[0].texto, QStringLiteral("¿Desea Salir del programa de Cimbra 2024?"));
  EXPECT_EQ(c.Mensajes()[0].encabezado, QStringLiteral("Salir de Cimbra 2024..."));
  EXPECT_EQ(c.Mensajes()[0].titulo, QStringLiteral("Cimbra 2024"));
  EXPECT_EQ(c.Mensajes()[0].enfocado, QStringLiteral("No")) << "leaving asks with the focus on No";
  EXPECT_TRUE(ventana->isVisible());
  // After a No the request stays pending, and it is this flag that the next Esc clears.
  EXPECT_TRUE(ventana->SalidaSolicitada());

  // The next Esc only clears the pending exit; the one after asks again.
  Esc();
  EXPECT_EQ(c.Mensajes().size(), 1u);
  EXPECT_FALSE(ventana->SalidaSolicitada());
  c.Boton(QStringLiteral("Sí"));
  Esc();
  EXPECT_EQ(c.Mensajes().size(), 2u);
  EXPECT_FALSE(ventana->isVisible());
}

TEST_F(Principal, CierreSinEscTerminaSinPreguntarYTrasUnNoPregunta) {
  Contestador c;
  // With no exit pending from Esc, the tool closes the window without a question.
  ventana->EjecutarHerramienta(QStringLiteral("ID_Salida"));
  EXPECT_FALSE(ventana->isVisible());
  EXPECT_TRUE(c.Mensajes().empty());

  ventana->show();
  c.Boton(QStringLiteral("No"));
  Esc();
  c.Boton(QStringLiteral("No"));
  // The exit left pending by Esc makes the close box ask too, and it is still pending after this
  // second No, so ID_Salida asks as well.
  ventana->close();  // the close box
  EXPECT_EQ(c.Mensajes().size(), 2u);
  EXPECT_TRUE(ventana->isVisible());
  c.Boton(QStringLiteral("Sí"));
  ventana->EjecutarHerramienta(QStringLiteral("ID_Salida"));
  EXPECT_EQ(c.Mensajes().size(), 3u);
  EXPECT_FALSE(ventana->isVisible());
}

TEST_F(Principal, NuevoProyectoCopiaLaPlantillaYAbreSusDatos) {
  // The apostrophe, the semicolon and the Ñ test the path through SQLite and the upper-casing of
  // the title.
  const QString camino = carpeta + QStringLiteral("/Obra O'Higgins; Ñ.kib");
  DialogoFalso dialogo({camino});
  Contestador c;
  // Runs when the data dialog opens, in place of pressing a button at once. The typed text is to
  // be stored trimmed and in capitals, with its quotes kept.
  c.Luego([](QWidget* w) {
    auto* d = qobject_cast<DatosProyecto*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("CIMBRA 2024   PROYECTO:[OBRA O'HIGGINS; Ñ.KIB]"));
    d->Text1()->SetText(QStringLiteral("  torre \"b\"  "));
    Contestador::PulsarBoton(d, QStringLiteral("Aceptar"));
  });
  ventana->EjecutarHerramienta(QStringLiteral("ID_Nuevo"));
  // Proves that the data dialog did open: otherwise the checks inside the lambda would be skipped
  // unseen.
  EXPECT_TRUE(c.Vacio());
  EXPECT_EQ(dialogo.titulos, QStringList{QStringLiteral("Crear un Nuevo Proyecto")});
  EXPECT_EQ(CaminoProyecto, camino);
  EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Cimbra 2024   Proyecto:[Obra O'Higgins; Ñ.kib]"));
  EXPECT_FALSE(ventana->Accion(QStringLiteral("ID_SalvarComo"))->isEnabled()) << "a new project leaves save-as as it was";
  Conexion con;
  AbrirConexion(con, camino);
  FilaProyecto f;
  ASSERT_TRUE(LeerFilaProyecto(con, &f));
  EXPECT_EQ(f.Proyecto, QStringLiteral("TORRE \"B\""));
  EXPECT_EQ(f.Fecha, QDate::currentDate());
  EXPECT_EQ(ProyectoNuevo, 0);
}

TEST_F(Principal, NuevoSobreArchivoExistenteNoLoDejaIntactoYSiLoReemplaza) {
  const QString existente = Proyecto(QStringLiteral("existente.kib"));
  // Plain text instead of a database, so any change to the file shows.
  prueba::EscribirTodo(existente, "proyecto con datos");
  {
    // The first path meets the question, and after the No the empty text cancels the dialog that
    // comes back.
    DialogoFalso dialogo({existente, QString()});
    Contestador c;
    c.Boton(QStringLiteral("No"));
    ventana->EjecutarHerramienta(QStringLiteral("ID_Nuevo"));
    ASSERT_EQ(c.Mensajes().size(), 1u);
    EXPECT_EQ(c.Mensajes()[0].texto, QStringLiteral("PROYECTO: existente.kib\n¿Esta Seguro de Reemplazar el Proyecto?"));
    EXPECT_EQ(c.Mensajes()[0].enfocado, QStringLiteral("Sí"));
    EXPECT_EQ(dialogo.titulos.size(), 2) << "No brings the save dialog back";
    EXPECT_EQ(prueba::LeerTodo(existente), QByteArray("proyecto con datos"));
    EXPECT_TRUE(TituloProyecto.isEmpty());
  }
  DialogoFalso dialogo({existente});
  Contestador c;
  c.Boton(QStringLiteral("Sí"));
  c.Luego([](QWidget* w) { Contestador::PulsarBoton(w, QStringLiteral("Cancelar")); });
  ventana->EjecutarHerramienta(QStringLiteral("ID_Nuevo"));
  EXPECT_EQ(ComprobarArchivoProyecto(existente), EstadoArchivoProyecto::Bueno);
  // Cancelled data dialog: the new row is there with its initial values.
  Conexion con;
  AbrirConexion(con, existente);
  FilaProyecto f;
  ASSERT_TRUE(LeerFilaProyecto(con, &f));
  EXPECT_TRUE(f.Proyecto.isEmpty());
  EXPECT_EQ(f.OpcionDiametro, 0);
}

TEST_F(Principal, NuevoSinPlantillaInformaYNoCambiaElProyecto) {
  const QString actual = Proyecto(QStringLiteral("actual.kib"));
  FijarProyecto(actual);
  ventana->ActualizarTitulo();
  QFile::remove(PlantillaProyecto());
  DialogoFalso dialogo({carpeta + QStringLiteral("/nuevo.kib")});
  Contestador c;
  c.Boton(QStringLiteral("Aceptar"));
  ventana->EjecutarHerramienta(QStringLiteral("ID_Nuevo"));
  ASSERT_EQ(c.Mensajes().size(), 1u);
  EXPECT_TRUE(c.Mensajes()[0].texto.contains(QStringLiteral("No se pudo crear")));
  EXPECT_EQ(CaminoProyecto, actual);
  EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Cimbra 2024   Proyecto:[actual.kib]"));
  // A failed creation must leave no half-made file.
  EXPECT_FALSE(QFile::exists(carpeta + QStringLiteral("/nuevo.kib")));
}

TEST_F(Principal, AbrirRechazaArchivosMalosYConservaElProyecto) {
  const QString bueno = Proyecto(QStringLiteral("bueno.kib"));
  const QString texto = carpeta + QStringLiteral("/carta.kib");
  // That makes 960 bytes, well past SQLite's 100-byte header, so the content and not the length is
  // what is wrong.
  prueba::EscribirTodo(texto, QByteArray("no soy una base de datos").repeated(40));
  const QString lectura = Proyecto(QStringLiteral("lectura.kib"));
  QFile::setPermissions(lectura, QFile::ReadOwner | QFile::ReadGroup);
  {
    // A project is opened first, so each refusal has something to preserve.
    DialogoFalso dialogo({bueno});
    ventana->EjecutarHerramienta(QStringLiteral("ID_Abrir"));
  }
  EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Cimbra 2024   Proyecto:[bueno.kib]"));
  EXPECT_TRUE(ventana->Accion(QStringLiteral("ID_SalvarComo"))->isEnabled());
  for (const QString& malo : {texto, lectura, carpeta + QStringLiteral("/borrado.kib")}) {
    DialogoFalso dialogo({malo});
    Contestador c;
    c.Boton(QStringLiteral("Aceptar"));
    ventana->EjecutarHerramienta(QStringLiteral("ID_Abrir"));
    ASSERT_EQ(c.Mensajes().size(), 1u) << malo.toStdString();
    EXPECT_TRUE(c.Mensajes()[0].texto.startsWith(QStringLiteral("PROYECTO: ")));
    EXPECT_EQ(CaminoProyecto, bueno);
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Cimbra 2024   Proyecto:[bueno.kib]"));
  }
}

TEST_F(Principal, SalvarComoConElMismoNombreYSobreOtroProyecto) {
  const QString actual = Proyecto(QStringLiteral("Actual.kib"));
  const QString otro = Proyecto(QStringLiteral("otro.kib"));
  prueba::EscribirTodo(otro, "otro proyecto");
  FijarProyecto(actual);
  // Differs from the current project's name in case only, and must still count as the same name.
  const QString mayusculas = carpeta + QStringLiteral("/ACTUAL.KIB");
  // One run of the command uses all three: the same name and the No each bring the dialog back.
  DialogoFalso dialogo({mayusculas, otro, otro});
  Contestador c;
  c.Boton(QStringLiteral("Aceptar"));
  c.Boton(QStringLiteral("No"));
  c.Boton(QStringLiteral("Sí"));
  ventana->EjecutarHerramienta(QStringLiteral("ID_SalvarComo"));
  ASSERT_EQ(c.Mensajes().size(), 3u);
  EXPECT_EQ(c.Mensajes()[0].texto,
            QStringLiteral("PROYECTO: ACTUAL.KIB\n!No se puede Salvar el Proyecto con el mismo Nombre!      "));
  EXPECT_EQ(c.Mensajes()[1].texto, QStringLiteral("El Proyecto: otro.kib  Ya Existe...\n¿Desea Usted Reemplazarlo?"));
  EXPECT_EQ(c.Mensajes()[1].enfocado, QStringLiteral("No"));
  EXPECT_EQ(prueba::LeerTodo(otro), prueba::LeerTodo(actual));
  EXPECT_EQ(CaminoProyecto, otro);
  EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Cimbra 2024   Proyecto:[otro.kib]"));
}

TEST_F(Principal, SalvarComoQueFallaInformaYNoCambiaElProyecto) {
  // Never created, so the copy fails for want of a source.
  const QString actual = carpeta + QStringLiteral("/desaparecido.kib");
  FijarProyecto(actual);
  ventana->ActualizarTitulo();
  DialogoFalso dialogo({carpeta + QStringLiteral("/copia.kib")});
  Contestador c;
  c.Boton(QStringLiteral("Aceptar"));
  ventana->EjecutarHerramienta(QStringLiteral("ID_SalvarComo"));
  ASSERT_EQ(c.Mensajes().size(), 1u);
  EXPECT_TRUE(c.Mensajes()[0].texto.contains(QStringLiteral("No se pudo salvar")));
  EXPECT_EQ(CaminoProyecto, actual);
  EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Cimbra 2024   Proyecto:[desaparecido.kib]"));
}

TEST_F(Principal, VentanaDeDisenoPideProyectoYFijaElModo) {
  // Without a registered window the tool says so and opens nothing.
  {
    // No project is set and no dialog is faked here: the missing window is reported before a
    // project is asked for.
    Contestador c;
    c.Boton(QStringLiteral("Aceptar"));
    ventana->EjecutarHerramienta(QStringLiteral("ID_LosaF"));
    ASSERT_EQ(c.Mensajes().size(), 1u);
    EXPECT_TRUE(c.Mensajes()[0].texto.contains(QStringLiteral("todavía no está disponible")));
  }
  // Each opener records its mode global as it stands at the moment of opening; the added 10 tells
  // the ID_ZapatasT entry from the other two.
  std::vector<int> modos;
  RegistrarAbridor(QStringLiteral("ID_FranjaR"), [&] { modos.push_back(ModoFranjaRigida); });
  RegistrarAbridor(QStringLiteral("ID_FranjaR1"), [&] { modos.push_back(ModoFranjaRigida); });
  RegistrarAbridor(QStringLiteral("ID_ZapatasT"), [&] { modos.push_back(10 + ModoCombinadaDatos); });
  {
    DialogoFalso dialogo({QString()});
    ventana->EjecutarHerramienta(QStringLiteral("ID_FranjaR"));
    EXPECT_TRUE(modos.empty()) << "a cancelled project choice opens nothing";
    EXPECT_TRUE(ventana->AperturaCancelada());
    // No wait cursor may be left behind when the opening is cancelled.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  FijarProyecto(Proyecto(QStringLiteral("p.kib")));
  // ID_FranjaR1 runs before ID_FranjaR, so that the mode has to go back from 1 to 0.
  ventana->EjecutarHerramienta(QStringLiteral("ID_FranjaR1"));
  ventana->EjecutarHerramienta(QStringLiteral("ID_FranjaR"));
  ventana->EjecutarHerramienta(QStringLiteral("ID_ZapatasT"));
  EXPECT_EQ(modos, (std::vector<int>{1, 0, 11}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Menu titles and tools without a command run nothing.
  Contestador c;
  // The lower-case id shows that upper and lower case are told apart.
  for (const char* id : {"ID_Proyecto", "ID_Eliminar", "ID_Tutorial", "id_nuevo"})
    ventana->EjecutarHerramienta(QLatin1String(id));
  EXPECT_TRUE(c.Mensajes().empty());
}

TEST_F(Principal, ManualQueFaltaNombraLaRutaIntentada) {
  Contestador c;
  c.Boton(QStringLiteral("Aceptar"));
  ventana->EjecutarHerramienta(QStringLiteral("ID_Manual"));
  ASSERT_EQ(c.Mensajes().size(), 1u);
  EXPECT_EQ(c.Mensajes()[0].texto,
            QStringLiteral("No se puede abrir el archivo:\n") + e.programa() + QStringLiteral("/Manual/Cimbra24.pdf"));
  EXPECT_EQ(c.Mensajes()[0].encabezado, QStringLiteral("Vyrtek..."));
}

// The help beside the program opens at its start, from the help command and from F1 in the main
// window, which has no topic; without the file neither opens anything.
TEST_F(Principal, AyudaDesdeElComandoYConF1) {
  ArchivoAyuda.clear();
  std::vector<std::string> pedidas;
  FijarAbridorUrl([&](const QUrl& u) {
    pedidas.push_back(u.toString().toStdString());
    return true;
  });
  ventana->EjecutarHerramienta(QStringLiteral("ID_Temas"));
  QTest::keyClick(ventana.get(), Qt::Key_F1);
  EXPECT_TRUE(pedidas.empty()) << "no help file beside the program";

  QDir().mkpath(e.programa() + QStringLiteral("/Ayuda"));
  e.Enviar(QStringLiteral("Ayuda/Cimbra24.html"), "<h1 id=\"primeros-pasos\">Primeros pasos</h1>");
  // Built again because the first window was made before the help file existed.
  ventana = std::make_unique<MenuPrincipal>();
  ventana->show();
  ventana->EjecutarHerramienta(QStringLiteral("ID_Temas"));
  QTest::keyClick(ventana.get(), Qt::Key_F1);
  const std::string inicio =
      QUrl::fromLocalFile(e.programa() + QStringLiteral("/Ayuda/Cimbra24.html")).toString().toStdString();
  // Neither address carries a fragment, so both open the page at its start.
  EXPECT_EQ(pedidas, (std::vector<std::string>{inicio, inicio}));
  // The callback refers to the local `pedidas`, so it is removed before that goes away.
  FijarAbridorUrl({});
  ArchivoAyuda.clear();
}

}  // namespace
}  // namespace cimbra
