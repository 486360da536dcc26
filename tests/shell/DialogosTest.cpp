/*
 * Drives the shell's dialogs as a user would and checks what they show, store and refuse. The
 * fixture creates a project and makes it the current one through global state, which the dialogs
 * read and which the destructor clears. Where a command opens a modal window, the test first
 * queues an answer in a Contestador, because the call does not return until that window closes.
 * Several tests accept a dialog, destroy it and read the result through a second one or from the
 * file, so that they check stored data and not values still held by controls.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QItemDelegate>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include "controls/combo/VyrCombo.h"
#include "controls/datetime/VyrDate.h"
#include "controls/line/VyrLine.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/textbox/VyrMText.h"
#include "controls/textbox/VyrText.h"
#include "controls/picture/VyrPicture.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "platform/db/BaseDatos.h"
#include "shell/Contestador.h"
#include "shell/EntornoShell.h"
#include "shell/PlantillaPrueba.h"
#include "shell/engine/ArchivoTapiz.h"
#include "shell/engine/ProyectoArchivo.h"
#include "shell/ui/Compactar1.h"
#include "shell/ui/ConfigurarPrograma.h"
#include "shell/ui/DatosProyecto.h"
#include "shell/ui/Escritorio.h"
#include "shell/ui/Renombrar.h"
#include "shell/ui/Sobre.h"

namespace cimbra {
namespace {

using prueba::Contestador;

class Dialogos : public ::testing::Test {
 protected:
  // The template is put in place before the project is created, and the project is made current
  // last, once its file exists.
  Dialogos() : e(QStringLiteral("dialogos")) {
    prueba::CrearPlantillaProyecto(PlantillaProyecto());
    QDir().mkpath(e.raiz() + QStringLiteral("/Proyectos"));
    camino = e.raiz() + QStringLiteral("/Proyectos/d.kib");
    CrearArchivoProyecto(camino);
    FijarProyecto(camino);
  }
  // The recordset is closed before the connection it reads from. The path and title are global as
  // well and would otherwise carry over into the next test.
  ~Dialogos() override {
    RecordsetLista.cerrar();
    ConexionProyecto.cerrar();
    CaminoProyecto.clear();
    TituloProyecto.clear();
  }
  prueba::EntornoShell e;
  QString camino;
};

TEST_F(Dialogos, DatosDelProyectoIdaYVueltaConLaOpcionDeDesignacion) {
  // Has to be set before the dialog is built, and goes back to 0 before the second dialog opens
  // the same project.
  ProyectoNuevo = -1;
  {
    // The inner block destroys this dialog after accepting, so the one built below can get its
    // values only from what was stored.
    DatosProyecto d;
    // The title comes back trimmed and in capitals, accented letters included, whereas the text of
    // Text4 keeps its outer spaces, its case and its line break.
    d.Text1()->SetText(QStringLiteral("  edificio ñandú  "));
    d.Text4()->SetText(QStringLiteral("  línea 1\nlínea 2 "));
    // Day and month are both below 13, so swapping them would give another valid date, 3 May, and
    // the check would catch it.
    d.Date1()->SetValue(QDate(2024, 3, 5));
    d.Option2()->SetValue(true);
    d.AceptarDatos();
  }
  ProyectoNuevo = 0;
  EXPECT_EQ(OpcionDiametroBarras, 1);
  DatosProyecto d;
  EXPECT_EQ(d.Text1()->Text(), QStringLiteral("EDIFICIO ÑANDÚ"));
  EXPECT_EQ(d.Text4()->Text(), QStringLiteral("  línea 1\nlínea 2 "));
  EXPECT_EQ(d.Date1()->Value(), QDate(2024, 3, 5)) << "5 March, not 3 May";
  EXPECT_TRUE(d.Option2()->Value());
  EXPECT_FALSE(d.Option1()->Value());

  // Cancelling the calendar leaves the date; accepting replaces it.
  Contestador c;
  // Queued before ElegirFecha, which waits in the calendar until the answer has closed it.
  c.Luego([](QWidget* w) { Contestador::PulsarBoton(w, QStringLiteral("Cancelar")); });
  d.ElegirFecha();
  EXPECT_EQ(d.Date1()->Value(), QDate(2024, 3, 5));
  c.Luego([](QWidget* w) {
    auto* cal = qobject_cast<Calendario*>(w);
    ASSERT_NE(cal, nullptr);
    cal->Calendario1()->setSelectedDate(QDate(2024, 12, 1));
    Contestador::PulsarBoton(w, QStringLiteral("Aceptar"));
  });
  d.ElegirFecha();
  EXPECT_EQ(d.Date1()->Value(), QDate(2024, 12, 1));
  // Accepting the first dialog set this global to 1, so it is put back for the tests that follow.
  OpcionDiametroBarras = 0;
}

// Tab from the calculist's name into the date leaves the caret at the day, so typed digits
// change the date.
TEST_F(Dialogos, DatosDelProyectoTabALaFechaYTeclear) {
  ProyectoNuevo = -1;
  DatosProyecto d;
  d.Date1()->SetValue(QDate(2024, 3, 5));
  d.show();
  d.activateWindow();
  // Keyboard focus goes to the active window, so without this wait the Tab key could reach no
  // editor.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  d.Text2()->Editor()->setFocus();
  QApplication::processEvents();
  // Sent to whichever widget holds the focus, as a real key press would be, so the step also
  // depends on the focus having reached Text2.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), d.Date1()->Editor());
  // The two digits overwrite the day, 05 becoming 12, while month and year stay as they were.
  QTest::keyClicks(d.Date1()->Editor(), QStringLiteral("12"));
  EXPECT_EQ(d.Date1()->Value(), QDate(2024, 3, 12));
  ProyectoNuevo = 0;
}

TEST_F(Dialogos, CalendarioPintaFinesDeSemanaYHoy) {
  // Set before the calendar is built. Sunday 1 October 2023 must give style 2 and the Monday after
  // it style 3.
  FechaCalendario = QDate(2023, 10, 1);  // a Sunday
  Calendario c;
  EXPECT_EQ(c.EstiloDia(QDate(2023, 10, 1)), 2);
  EXPECT_EQ(c.EstiloDia(QDate(2023, 10, 2)), 3);
  // Expected on whichever weekday the test runs, so today's style has to win over the weekend's.
  EXPECT_EQ(c.EstiloDia(QDate::currentDate()), 1);
}

TEST_F(Dialogos, CalendarioNombraDiasYMesesComoLaVentanaSeaCualSeaElIdioma) {
  // A default-constructed QLocale takes the current default, which is kept here to be restored at
  // the end.
  const QLocale anterior;
  const char* const dias[] = {"Dom", "Lun", "Mar", "Mié", "Jue", "Vie", "Sáb"};
  // Qt's own month names would follow the locale, "January" in the first round, so passing in both
  // rounds shows that the names come from the program.
  for (const QLocale& idioma : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Spanish, QLocale::Spain)}) {
    SCOPED_TRACE(idioma.name().toStdString());
    QLocale::setDefault(idioma);
    FechaCalendario = QDate(2024, 1, 15);
    Calendario c;
    // This object name and the view's below are the ones Qt gives to the inner parts of
    // QCalendarWidget; the lookups depend on them.
    auto* boton = c.Calendario1()->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(boton, nullptr);
    EXPECT_EQ(boton->text(), QStringLiteral("Enero"));
    // Turning the page makes Qt write the button's text again, so the stored name has to be
    // applied after a change too, not just at the start.
    c.Calendario1()->setCurrentPage(2024, 9);
    EXPECT_EQ(boton->text(), QStringLiteral("Septiembre"));
    ASSERT_NE(boton->menu(), nullptr);
    ASSERT_EQ(boton->menu()->actions().size(), 12);
    EXPECT_EQ(boton->menu()->actions()[0]->text(), QStringLiteral("Enero"));
    EXPECT_EQ(boton->menu()->actions()[11]->text(), QStringLiteral("Diciembre"));

    // Each day-name cell paints exactly as a plain cell holding the stored name, in the header's
    // format, whole (the first column is the narrowest and cut "Dom" to "D...").
    c.show();
    QApplication::processEvents();
    auto* vista = c.Calendario1()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(vista, nullptr);
    for (int columna = 0; columna < 7; ++columna) {
      // Row 0 of the calendar's model is the header with the day names, and its columns follow the
      // order of dias, Sunday first.
      const QModelIndex celda = vista->model()->index(0, columna);
      QStandardItemModel modelo(1, 1);
      QStandardItem* item = new QStandardItem(QString::fromUtf8(dias[columna]));
      // Copies font, alignment and colours from the real cell, so the wording and the way it is
      // drawn are all that can make the pictures differ.
      for (int rol : {int(Qt::FontRole), int(Qt::TextAlignmentRole), int(Qt::ForegroundRole), int(Qt::BackgroundRole)})
        item->setData(celda.data(rol), rol);
      modelo.setItem(0, 0, item);
      QStyleOptionViewItem opcion;
      opcion.initFrom(vista->viewport());
      opcion.rect = QRect(0, 0, 64, 24);
      opcion.font = vista->font();
      opcion.textElideMode = Qt::ElideNone;  // the names are never cut
      // Paints one cell on a fresh white image of fixed size. Both delegates get the same option,
      // so comparing the two images compares pixels drawn under equal conditions.
      auto pintar = [&](QAbstractItemDelegate* delegado, const QModelIndex& indice) {
        QImage imagen(64, 24, QImage::Format_ARGB32);
        imagen.fill(Qt::white);
        QPainter p(&imagen);
        delegado->paint(&p, opcion, indice);
        return imagen;
      };
      QItemDelegate referencia;
      EXPECT_EQ(pintar(vista->itemDelegate(), celda), pintar(&referencia, modelo.index(0, 0))) << dias[columna];
    }
  }
  QLocale::setDefault(anterior);
}

TEST_F(Dialogos, RenombrarRechazaDuplicadosYDevuelveElNombre) {
  AbrirBaseProyecto(camino);
  // The apostrophe would end a quoted SQL string early; passing the name as a bound value keeps it
  // intact.
  for (const char* n : {"Z-1", "O'NEIL"})
    ConexionProyecto.ejecutar(QStringLiteral("INSERT INTO ZapatasD (Nombre, Titulo) VALUES (?, 'T')"), {QString::fromUtf8(n)});
  // Sorting puts O'NEIL ahead of Z-1, so the recordset stands on O'NEIL and the dialog offers that
  // element for renaming.
  AbrirRecordset(ConexionProyecto, RecordsetLista, QStringLiteral("SELECT * FROM ZapatasD ORDER BY Nombre"));
  TipoRenombrar = 0;
  Renombrar r;
  EXPECT_EQ(r.LabelN()->text(), QStringLiteral("O'NEIL"));
  // Blank: nothing happens.
  Contestador c;
  r.Text1()->SetText(QStringLiteral("   "));
  r.AceptarNombre();
  EXPECT_TRUE(c.Mensajes().empty());
  // A name the table holds, even the element's own, is refused.
  c.Boton(QStringLiteral("Aceptar"));
  // Typed in lower case, the name is put in capitals before the lookup and so matches the stored
  // Z-1.
  r.Text1()->SetText(QStringLiteral("z-1"));
  r.AceptarNombre();
  ASSERT_EQ(c.Mensajes().size(), 1u);
  EXPECT_EQ(c.Mensajes()[0].texto, QStringLiteral("Nombre: Z-1\nEste Nombre ya Existe en el Proyecto..."));
  // Rejected is also a new dialog's initial result, so this shows that the refusal did not accept
  // it.
  EXPECT_EQ(r.result(), QDialog::Rejected);
  c.Boton(QStringLiteral("No"));
  r.Text1()->SetText(QStringLiteral("d'arcy; \"2\""));
  r.AceptarNombre();
  EXPECT_EQ(r.result(), QDialog::Rejected);
  EXPECT_EQ(r.Text1()->Text(), QStringLiteral("D'ARCY; \"2\"")) << "No keeps the text";
  c.Boton(QStringLiteral("Sí"));
  // Called without setting the text again: the name kept after the "No" is the one now confirmed.
  r.AceptarNombre();
  // One message for the duplicate name and one for each of the two confirmations; the blank name
  // added none.
  ASSERT_EQ(c.Mensajes().size(), 3u);
  EXPECT_EQ(c.Mensajes()[2].texto,
            QStringLiteral("Renombrar la Losa Rígida: O'NEIL          \nPor D'ARCY; \"2\"\n¿Esta Usted Seguro?"));
  EXPECT_EQ(r.result(), QDialog::Accepted);
  EXPECT_EQ(NombreNuevo, QStringLiteral("D'ARCY; \"2\""));
}

TEST_F(Dialogos, CompactarSinMarcarAvisaYConMarcasInforma) {
  QDir().mkpath(e.raiz() + QStringLiteral("/Temporales"));
  CrearArchivoProyecto(e.raiz() + QStringLiteral("/Proyectos/e.kib"));
  // Built after the second project is written, because its list is expected to hold both d.kib and
  // e.kib.
  Compactar1 d;
  ASSERT_EQ(d.Archivos()->count(), 2);
  Contestador c;
  c.Boton(QStringLiteral("Aceptar"));
  d.Compactar();
  ASSERT_EQ(c.Mensajes().size(), 1u);
  EXPECT_EQ(c.Mensajes()[0].texto, QStringLiteral("No ha Seleccionado ningún Archivo..."));
  // The same dialog is used again, so the warning about an empty selection must have left it
  // usable.
  d.MarcarTodas(true);
  c.Boton(QStringLiteral("Aceptar"));
  d.Compactar();
  ASSERT_EQ(c.Mensajes().size(), 2u);
  EXPECT_EQ(c.Mensajes()[1].texto, QStringLiteral("¡Se Repararon Y Compactaron ( 2 ) Archivos con Exito!"));
  // The success message alone would not prove it, so a compacted file is checked for still being a
  // good project.
  EXPECT_EQ(ComprobarArchivoProyecto(camino), EstadoArchivoProyecto::Bueno);
}

TEST_F(Dialogos, CompactarAbreElArbolEnLaCarpetaDeProyectos) {
  Compactar1 d;
  d.show();
  auto* arbol = d.findChild<QTreeView*>(QStringLiteral("FolderView1"));
  ASSERT_NE(arbol, nullptr);
  const QString proyectos = QDir::cleanPath(e.raiz() + QStringLiteral("/Proyectos"));
  auto* modelo = static_cast<QFileSystemModel*>(arbol->model());
  // The folders are read in the background: the tree follows as they arrive.
  QTRY_COMPARE_WITH_TIMEOUT(modelo->filePath(arbol->currentIndex()), proyectos, 5000);
  // Being the current folder is not enough: the centre of its row must also lie inside the visible
  // part of the tree.
  QTRY_VERIFY_WITH_TIMEOUT(arbol->viewport()->rect().contains(arbol->visualRect(arbol->currentIndex()).center()), 5000);
  EXPECT_TRUE(arbol->isExpanded(arbol->currentIndex().parent()));
}

TEST_F(Dialogos, AceptarLaConfiguracionSinCambiosEscribeLoMismo) {
  QDir().mkpath(e.raiz() + QStringLiteral("/Tapices"));
  // A real picture is saved because this test, unlike one that compares bytes, has the wallpaper
  // read as an image.
  QImage img(40, 30, QImage::Format_RGB32);
  img.fill(Qt::red);
  img.save(TapizPorDefecto(), "JPG");
  // Run in the order of a start, so the settings file is settled before its bytes are taken for
  // comparison.
  LeerTapizArranque();
  LeerTapizPrincipal();
  const QByteArray antes = prueba::LeerTodo(ArchivoTapiz());
  {
    ConfigurarPrograma d;
    d.AceptarConfiguracion();
  }
  EXPECT_EQ(prueba::LeerTodo(ArchivoTapiz()), antes);
  {
    ConfigurarPrograma d;
    // The list index itself is what gets stored, so choosing entry 7 is read back as TamanoLetra
    // 7.
    d.Combo1()->SetListIndex(7);
    d.ElegirColorFondo(0x00E3FFCA);
    d.AceptarConfiguracion();
  }
  RegistrosTapiz r;
  LeerRegistrosTapiz(ArchivoTapiz(), &r);
  EXPECT_EQ(r.TamanoLetra, 7);
  EXPECT_EQ(r.ColorFondo, 0x00E3FFCAu);
  // Changing the font size and the colour must leave the wallpaper's path alone.
  EXPECT_EQ(r.Camino, TapizPorDefecto());
}

// The picture dialog offers the wallpaper formats the settings window names, and each of them reads.
TEST_F(Dialogos, ElDialogoDelTapizOfreceSusFormatosYCadaUnoSeLee) {
  PeticionArchivo pedida;
  // Stands in for the system's file dialog: it records the request and returns false without
  // giving a path, as if the user had cancelled.
  FijarDialogoArchivo([&](QWidget*, const PeticionArchivo& p, QString*) {
    pedida = p;
    return false;
  });
  {
    ConfigurarPrograma d;
    auto* abrir = d.findChild<VyrButton*>(QStringLiteral("Abrir"));
    ASSERT_NE(abrir, nullptr);
    emit abrir->Click();
  }
  // The function holds a reference to the local pedida, so it is taken out before that variable
  // goes away.
  FijarDialogoArchivo({});
  EXPECT_EQ(pedida.titulo, QStringLiteral("Cambiar el Tapiz del Menú Principal"));
  EXPECT_EQ(pedida.filtro, QStringLiteral("Archivos de Dibujo (*.bmp *.jpg *.gif *.dib)"));
  EXPECT_EQ(pedida.carpeta, e.raiz() + QStringLiteral("/Tapices"));
  // A device-independent bitmap is a BMP file by another name; the GIF is written byte by byte
  // (Qt reads GIF but does not write it).
  QImage muestra(6, 4, QImage::Format_RGB32);
  muestra.fill(Qt::red);
  const QString carpeta = e.raiz() + QStringLiteral("/Tapices");
  QDir().mkpath(carpeta);
  ASSERT_TRUE(muestra.save(carpeta + QStringLiteral("/a.bmp"), "BMP"));
  ASSERT_TRUE(muestra.save(carpeta + QStringLiteral("/a.jpg"), "JPG"));
  ASSERT_TRUE(muestra.save(carpeta + QStringLiteral("/a.dib"), "BMP"));
  // The length is given because the data contains zero bytes, at which a plain string would end.
  // The literal is split before "D" since that letter is a hexadecimal digit and would be read as
  // part of the \x02 escape.
  prueba::EscribirTodo(carpeta + QStringLiteral("/a.gif"),
                       QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                                  "!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                                  "D\x01\x00;",
                                  43));
  // Takes the patterns from the filter the dialog really asked for: the text after "(" without the
  // closing ")", that is "*.bmp *.jpg *.gif *.dib". A format added to the filter is therefore
  // tested as well and needs its own sample file.
  const QString patrones = pedida.filtro.section(QLatin1Char('('), 1).chopped(1);
  for (const QString& patron : patrones.split(QLatin1Char(' '))) {
    // Dropping the asterisk turns "*.bmp" into ".bmp", which gives the sample a.bmp.
    const QString archivo = carpeta + QStringLiteral("/a") + patron.mid(1);
    const QString fallo = RevisarImagenTapiz(archivo);
    // An empty text means the picture can be read. A failure is recorded and the loop goes on, so
    // one bad format does not hide the others.
    if (!fallo.isEmpty()) {
      ADD_FAILURE() << fallo.toStdString();
      continue;
    }
    // A new dialog for each format, so a picture left from the previous one cannot satisfy the
    // check.
    ConfigurarPrograma d;
    d.TomarImagen(archivo);
    EXPECT_EQ(d.CaminoElegido(), archivo);
    EXPECT_FALSE(d.Image1()->Picture().isNull()) << archivo.toStdString();
  }
}

TEST_F(Dialogos, AcercaDeMuestraLaVersion) {
  // Cleared before the window is built, since the empty panel expected below depends on there
  // being no user name.
  UsuarioPrograma.clear();
  Sobre s;
  EXPECT_EQ(s.LblVersion()->text(), QStringLiteral("Versión 24.0.8"));
  EXPECT_TRUE(s.SSPanel1()->text().isEmpty());
  // Both windows show the program's picture on the program's own white panel; the support
  // window's line is the program's line control.
  Soporte soporte;
  // The casts give both windows one common type, without which the braced list could not be
  // deduced.
  for (QWidget* ventana : {static_cast<QWidget*>(&s), static_cast<QWidget*>(&soporte)}) {
    auto* panel = dynamic_cast<VyrPanel*>(ventana->findChild<QWidget*>(QStringLiteral("VyrPanel1")));
    ASSERT_NE(panel, nullptr) << ventana->objectName().toStdString();
    EXPECT_FALSE(panel->Picture().isNull());
    EXPECT_EQ(panel->BackColor(), 0x00FFFFFFu);
  }
  EXPECT_EQ(soporte.findChildren<VyrLine*>().size(), 1);
}

}  // namespace
}  // namespace cimbra
