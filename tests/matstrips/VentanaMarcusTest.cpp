// The Marcus calculator driven through its controls offscreen: the stored panels and their
// split, the panel count, typed cells and a block's load, a panel without a span refused on the
// message line, saving, the closing question and the report tables.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QTest>

#include "Guion.h"
#include "VentanaProyecto.h"
#include "controls/base/Twips.h"
#include "controls/long/VyrLong.h"
#include "controls/vyrbasic/VyrButton.h"
#include "matstrips/engine/Marcus.h"
#include "matstrips/ui/Marcus.h"
#include "platform/db/BaseDatos.h"
#include "platform/grid/Grid.h"
#include "reports/engine/FuenteDatos.h"

using namespace cimbra;
using prueba::Guion;
using prueba::Teclear;

namespace {

void Clic(QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

// Lets a closed cell editor go away, so the next look for one finds none.
void CerrarEditores() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct FilaMarcus {
  int numero;
  double carga;
  int caso;
  double lx, ly;
};

std::vector<FilaMarcus> Guardados(const QString& archivo, const QString& tabla = QStringLiteral("Marcus")) {
  Conexion c;
  AbrirConexion(c, archivo);
  Registros r;
  AbrirRecordset(c, r, QStringLiteral("SELECT * FROM %1 ORDER BY Numero").arg(tabla), {});
  std::vector<FilaMarcus> filas;
  for (r.moverPrimero(); !r.eof(); r.moverSiguiente()) {
    filas.push_back({static_cast<int>(r.entero(QStringLiteral("Numero"))), r.numero(QStringLiteral("Carga")),
                     static_cast<int>(r.entero(QStringLiteral("Caso"))), r.numero(QStringLiteral("LX")),
                     r.numero(QStringLiteral("LY"))});
  }
  return filas;
}

class VentanaMarcus : public prueba::VentanaProyecto {
 protected:
  void SetUp() override {
    VentanaProyecto::SetUp();
    Filas({QStringLiteral("INSERT INTO Marcus (Numero, Carga, Caso, LX, LY) VALUES (7, 1.0, 3, 5, 5)"),
           QStringLiteral("INSERT INTO Marcus (Numero, Carga, Caso, LX, LY) VALUES (2, 2.0, 1, 4, 6)")});
  }
};

TEST_F(VentanaMarcus, PanosGuardadosConSuReparto) {
  Marcus w;
  Grid& g = *w.Spread1;
  ASSERT_EQ(g.filas(), 2);
  EXPECT_EQ(w.Long1->Texto(), QStringLiteral("2"));
  // Rows in Numero order: the panel stored as 2 comes first.
  EXPECT_EQ(g.texto(1, 1), QStringLiteral("2.00"));
  EXPECT_EQ(g.texto(5, 1), QStringLiteral("0.835"));
  EXPECT_EQ(g.texto(6, 1), QStringLiteral("0.165"));
  EXPECT_EQ(g.texto(7, 1), QStringLiteral("1.67"));
  EXPECT_EQ(g.texto(8, 1), QStringLiteral("0.33"));
  EXPECT_EQ(g.texto(5, 2), QStringLiteral("0.500"));
  EXPECT_FALSE(w.HayCambios());
  EXPECT_TRUE(w.Mensaje->isHidden());
}

// "Exportar", "Salvar" and "Retorno" in one row under the grid, left to right, each 1605 x 675
// twips with its caption whole, inside the window's frame.
TEST_F(VentanaMarcus, BotonesDeMandoConSuTamano) {
  Marcus w;
  w.show();
  QApplication::processEvents();
  auto* marco = w.findChild<QWidget*>(QStringLiteral("QzFrame1"));
  ASSERT_NE(marco, nullptr);
  // At their places in twips in the frame, each overlapping the next by 15 twips as placed.
  const std::pair<VyrButton*, QPoint> lugares[] = {
      {w.QzButton9, {4590, 8490}}, {w.QzButton3, {6180, 8490}}, {w.QzButton7, {7770, 8490}}};
  for (const auto& [b, lugar] : lugares) {
    EXPECT_EQ(b->parentWidget(), marco) << b->objectName().toStdString();
    EXPECT_EQ(b->x(), PixelesDeTwips(lugar.x())) << b->objectName().toStdString();
    // Lower than its place only as far as the grid, taller than the form's, reaches.
    const int piso = w.Spread1->mapTo(marco, QPoint(0, w.Spread1->height())).y();
    EXPECT_EQ(b->y(), std::max(PixelesDeTwips(lugar.y()), piso)) << b->objectName().toStdString();
  }
  for (VyrButton* b : {w.QzButton9, w.QzButton3, w.QzButton7}) {
    const std::string que = b->objectName().toStdString();
    EXPECT_EQ(b->size(), QSize(PixelesDeTwips(1605), PixelesDeTwips(675))) << que;
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->Caption()), b->width()) << que;
    EXPECT_TRUE(marco->isAncestorOf(b)) << que;
    const QRect r(b->mapTo(marco, QPoint(0, 0)), b->size());
    EXPECT_TRUE(marco->rect().contains(r)) << que;
    EXPECT_GE(r.top(), w.Spread1->mapTo(marco, QPoint(0, w.Spread1->height())).y()) << que << ": under the grid";
  }
}

// The grid at its form's place and size in the window's frame, the legend beside it as high.
TEST_F(VentanaMarcus, RejillaEnSuLugar) {
  Marcus w;
  w.show();
  QApplication::processEvents();
  auto* marco = w.findChild<QWidget*>(QStringLiteral("QzFrame1"));
  ASSERT_NE(marco, nullptr);
  EXPECT_EQ(w.Spread1->parentWidget(), marco);
  EXPECT_EQ(w.Spread1->geometry(), RectTwips(300, 870, 10725, 7425));
  auto* leyenda = w.findChild<QWidget*>(QStringLiteral("QzPanel1"));
  ASSERT_NE(leyenda, nullptr);
  EXPECT_EQ(leyenda->size(), RectTwips(0, 0, 2025, 7425).size());
  EXPECT_EQ(leyenda->y(), w.Spread1->y());
  EXPECT_GT(leyenda->x(), w.Spread1->geometry().right());
}

TEST_F(VentanaMarcus, CantidadCeldasYBloque) {
  Marcus w;
  w.show();
  Grid& g = *w.Spread1;
  Teclear(w.Long1, QStringLiteral("4"));
  ASSERT_EQ(g.filas(), 4);
  EXPECT_EQ(g.texto(1, 1), QStringLiteral("2.00"));  // kept
  for (int i = 3; i <= 4; ++i) {
    EXPECT_EQ(g.texto(1, i), QStringLiteral("0.00"));
    EXPECT_EQ(g.texto(2, i), QStringLiteral("1"));
    EXPECT_EQ(g.texto(7, i), QStringLiteral("0.00"));
  }
  EXPECT_TRUE(w.HayCambios());

  // Row 3 gets its spans one cell at a time: refused on the message line until both are there.
  ASSERT_TRUE(g.entrada(3, 3, QStringLiteral("3")));
  EXPECT_FALSE(w.Mensaje->isHidden());
  EXPECT_TRUE(w.Mensaje->text().contains(QStringLiteral("Paño 3")));
  ASSERT_TRUE(g.entrada(4, 3, QStringLiteral("6")));
  ASSERT_TRUE(g.entrada(4, 4, QStringLiteral("5")));
  ASSERT_TRUE(g.entrada(3, 4, QStringLiteral("5")));
  ASSERT_TRUE(g.entrada(2, 4, QStringLiteral("6")));
  EXPECT_TRUE(w.Mensaje->isHidden());
  EXPECT_EQ(g.texto(5, 3), QStringLiteral("0.941"));  // 16/17
  EXPECT_EQ(g.texto(5, 4), QStringLiteral("0.833"));  // case 6 on a square
  EXPECT_FALSE(g.entrada(2, 4, QStringLiteral("10")) && g.texto(2, 4) == QStringLiteral("10"));
  // The coefficients and the loads of each direction are the calculation's: typing into them is refused.
  for (int c = 5; c <= 8; ++c) {
    const QString antes = g.texto(c, 4);
    EXPECT_FALSE(g.entrada(c, 4, QStringLiteral("7"))) << c;
    EXPECT_EQ(g.texto(c, 4), antes) << c;
  }

  // A load for rows 3 and 4 at once.
  g.setRangeSelected(QTableWidgetSelectionRange(2, 0, 3, 0), true);
  w.CargaBloque(1.5);
  EXPECT_EQ(g.texto(1, 3), QStringLiteral("1.50"));
  EXPECT_EQ(g.texto(1, 4), QStringLiteral("1.50"));
  EXPECT_EQ(g.texto(7, 3), QStringLiteral("1.41"));

  // Lowering the count drops the last rows; Salvar writes exactly the rows shown, numbered 1..n.
  Teclear(w.Long1, QStringLiteral("3"));
  ASSERT_EQ(g.filas(), 3);
  Clic(w.QzButton3);
  EXPECT_FALSE(w.HayCambios());
  const std::vector<FilaMarcus> filas = Guardados(archivo);
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_EQ(filas[0].numero, 1);
  EXPECT_EQ(filas[0].carga, 2.0);
  EXPECT_EQ(filas[1].caso, 3);
  EXPECT_EQ(filas[2].numero, 3);
  EXPECT_EQ(filas[2].carga, 1.5);
  EXPECT_EQ(filas[2].lx, 3.0);
  EXPECT_EQ(filas[2].ly, 6.0);
}

TEST_F(VentanaMarcus, CargaDeUnBloqueDeLaColumnaCarga) {
  struct Caso {
    const char* nombre;
    const char* respuesta;
    const char* carga;  // of both rows afterwards
    int mensajes;
    bool cancelar = false;
    bool bloqueQueda = false;  // the block still selected afterwards
  };
  for (const Caso& c : {Caso{"a number", "3.25", "3.25", 0}, Caso{"not a number", "abc", "2.00", 1},
                        Caso{"empty answer", "", "2.00", 0, false, true},
                        Caso{"cancelled prompt", "7", "2.00", 0, true, true}}) {
    SCOPED_TRACE(c.nombre);
    Guion guion;
    const QString respuesta = QString::fromLatin1(c.respuesta);
    const bool cancelar = c.cancelar;
    guion.Paso(QStringLiteral("InputBox"), [respuesta, cancelar](QWidget* d) {
      auto* caja = static_cast<QInputDialog*>(d);
      caja->setTextValue(respuesta);
      if (cancelar) caja->reject();
      else caja->accept();
    });
    Marcus w;
    w.show();
    Grid& g = *w.Spread1;
    g.fijarNumero(1, 2, 2.0);
    g.setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 0), true);
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY_WITH_TIMEOUT(guion.PasosCumplidos(), 2000);
    QTest::qWait(20);
    EXPECT_EQ(g.texto(1, 1), QString::fromLatin1(c.carga));
    EXPECT_EQ(g.texto(1, 2), QString::fromLatin1(c.carga));
    EXPECT_EQ(guion.mensajes.size(), c.mensajes);
    if (c.mensajes) {
      EXPECT_EQ(guion.mensajes[0].texto, QStringLiteral("Debe Introducir un Número..."));
    }
    EXPECT_EQ(g.selectedRanges().size(), c.bloqueQueda ? 1 : 0);
  }
}

TEST_F(VentanaMarcus, CerrarPreguntaSiHayCambios) {
  struct Caso {
    const char* nombre;
    int respuesta;  // 1 Sí, 0 No, 2 Cancelar
    const char* cantidad;
    bool cerrada;
    size_t filasGuardadas;
  };
  for (const Caso& c : {Caso{"yes saves", 1, "1", true, 1}, Caso{"no discards", 0, "4", true, 1},
                        Caso{"cancel stays", 2, "4", false, 1}}) {
    SCOPED_TRACE(c.nombre);
    Guion guion;
    guion.Responder({c.respuesta});
    Marcus w;
    w.show();
    Teclear(w.Long1, QString::fromLatin1(c.cantidad));
    Clic(w.QzButton7);
    ASSERT_EQ(guion.mensajes.size(), 1);
    EXPECT_EQ(guion.mensajes[0].texto, QStringLiteral("¿Desea Salvar las Modificaciones?"));
    EXPECT_EQ(w.isVisible(), !c.cerrada);
    EXPECT_EQ(Guardados(archivo).size(), c.filasGuardadas);
  }
  // Nothing changed: Retorno closes without asking.
  Guion guion;
  Marcus w;
  w.show();
  Clic(w.QzButton7);
  EXPECT_TRUE(guion.mensajes.isEmpty());
  EXPECT_FALSE(w.isVisible());
}

TEST_F(VentanaMarcus, ExportarLlenaLasTablasDelReporte) {
  Guion guion;
  guion.Paso(QStringLiteral("ImpreReport"), [](QWidget* d) { d->close(); });
  Marcus w;
  w.show();
  ASSERT_TRUE(w.Spread1->entrada(3, 2, QStringLiteral("0")));  // a refused panel reports zeros
  // Halves on the shortest decimal: the report rounds them as the grid shows them, away from zero.
  ASSERT_TRUE(w.Spread1->entrada(1, 2, QStringLiteral("2.675")));
  ASSERT_TRUE(w.Spread1->entrada(4, 2, QStringLiteral("6.125")));
  EXPECT_EQ(w.Spread1->texto(1, 2), QStringLiteral("2.68"));
  EXPECT_EQ(w.Spread1->texto(4, 2), QStringLiteral("6.13"));
  Clic(w.QzButton9);
  EXPECT_TRUE(guion.PasosCumplidos());
  Conexion c;
  AbrirConexion(c, ArchivoBaseReporte());
  Registros r;
  AbrirRecordset(c, r, QStringLiteral("SELECT * FROM Marcus ORDER BY Numero"), {});
  ASSERT_EQ(r.cantidad(), 2);
  EXPECT_DOUBLE_EQ(r.numero(QStringLiteral("CX")), 0.835);
  EXPECT_DOUBLE_EQ(r.numero(QStringLiteral("WX")), 1.67);
  EXPECT_DOUBLE_EQ(r.numero(QStringLiteral("WY")), 0.33);
  r.moverSiguiente();
  EXPECT_EQ(r.entero(QStringLiteral("Caso")), 3);
  EXPECT_DOUBLE_EQ(r.numero(QStringLiteral("Carga")), 2.68);
  EXPECT_DOUBLE_EQ(r.numero(QStringLiteral("LY")), 6.13);
  EXPECT_EQ(r.numero(QStringLiteral("CX")), 0.0);
  EXPECT_EQ(r.numero(QStringLiteral("WY")), 0.0);
}

// The case column is a list of the legend's nine cases: the list opens on the panel's case, a
// case picked from it (by the mouse or by its key) reaches the coefficients as the engine splits
// that panel and is saved as its number; what is no case is refused and leaves the panel alone;
// Esc in the open list ends the choice, not the window.
TEST_F(VentanaMarcus, CasoElegidoDeLaLista) {
  Guion guion;
  Marcus w;
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  Grid& g = *w.Spread1;
  g.setFocus();
  // Row 1 is the 4 x 6 m panel under 2 tf/m2, stored with case 1; row 2 the square with case 3.
  auto reparto = [](int caso) { return CalcularMarcus(PanoMarcus{2.0, caso, 4.0, 6.0}); };

  g.fijarCeldaActiva(2, 2);
  QTest::keyClick(&g, Qt::Key_F2);
  auto* lista = g.findChild<QComboBox*>();
  ASSERT_NE(lista, nullptr) << "the case opens as a list";
  QStringList casos;
  for (int k = 0; k < lista->count(); ++k) casos << lista->itemText(k);
  EXPECT_EQ(casos, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_EQ(lista->currentText(), QStringLiteral("3")) << "the list opens on the stored case";
  QTest::keyClick(lista, Qt::Key_Escape);
  CerrarEditores();
  EXPECT_EQ(g.findChild<QComboBox*>(), nullptr) << "Esc ended the choice";
  EXPECT_TRUE(w.isVisible()) << "Esc in the list does not close the window";
  EXPECT_EQ(g.texto(2, 2), QStringLiteral("3"));
  EXPECT_FALSE(w.HayCambios());

  // Case 6 picked with the mouse from the open list.
  g.fijarCeldaActiva(2, 1);
  QTest::keyClick(&g, Qt::Key_F2);
  lista = g.findChild<QComboBox*>();
  ASSERT_NE(lista, nullptr);
  lista->showPopup();
  QAbstractItemView* vista = lista->view();
  const QModelIndex seis = vista->model()->index(5, 0);
  QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(seis).center());
  CerrarEditores();
  EXPECT_EQ(g.findChild<QComboBox*>(), nullptr) << "the choice ended the edit";
  // The closed popup leaves no active window offscreen; a desktop gives the window back its keys.
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(g.texto(2, 1), QStringLiteral("6"));
  ASSERT_NE(reparto(6).CX, reparto(1).CX);
  EXPECT_DOUBLE_EQ(*g.numero(5, 1), reparto(6).CX);
  EXPECT_DOUBLE_EQ(*g.numero(6, 1), reparto(6).CY);
  EXPECT_DOUBLE_EQ(*g.numero(7, 1), reparto(6).WX);
  EXPECT_DOUBLE_EQ(*g.numero(8, 1), reparto(6).WY);
  EXPECT_TRUE(w.HayCambios());

  // Case 8 by its key on the cell.
  QTest::keyClick(&g, Qt::Key_8);
  CerrarEditores();
  EXPECT_EQ(g.texto(2, 1), QStringLiteral("8"));
  EXPECT_DOUBLE_EQ(*g.numero(5, 1), reparto(8).CX);
  EXPECT_DOUBLE_EQ(*g.numero(8, 1), reparto(8).WY);

  // Typing or pasting what is not a case is refused; the panel keeps case 8 and its split.
  struct Entrada {
    const char* texto;
    bool tomado;
    int caso;
  };
  for (const Entrada& e : {Entrada{"0", false, 8}, Entrada{"10", false, 8}, Entrada{"2.5", false, 8},
                           Entrada{"x", false, 8}, Entrada{"", false, 8}, Entrada{" 4 ", true, 4}}) {
    SCOPED_TRACE(e.texto);
    g.fijarTexto(2, 1, QStringLiteral("8"));
    w.CalculeMarcus();
    EXPECT_EQ(g.entrada(2, 1, QString::fromLatin1(e.texto)), e.tomado);
    EXPECT_EQ(g.texto(2, 1), QString::number(e.caso));
    EXPECT_DOUBLE_EQ(*g.numero(5, 1), reparto(e.caso).CX);
  }
  for (const Qt::Key tecla : {Qt::Key_0, Qt::Key_X}) {
    SCOPED_TRACE(tecla);
    QTest::keyClick(&g, tecla);
    if (auto* abierta = g.findChild<QComboBox*>()) QTest::keyClick(abierta, Qt::Key_Escape);
    CerrarEditores();
    EXPECT_EQ(g.texto(2, 1), QStringLiteral("4")) << "a key that is no case picks nothing";
  }
  ASSERT_TRUE(g.pegarTexto(2, 1, QStringLiteral("12\t5\n")));
  EXPECT_EQ(g.texto(2, 1), QStringLiteral("4")) << "a pasted text that is no case is refused";
  EXPECT_EQ(g.texto(3, 1), QStringLiteral("5.00"));
  ASSERT_TRUE(g.pegarTexto(2, 1, QStringLiteral("9")));
  EXPECT_EQ(g.texto(2, 1), QStringLiteral("9"));

  // Salvar stores the chosen case as its number.
  Clic(w.QzButton3);
  const std::vector<FilaMarcus> filas = Guardados(archivo);
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[0].caso, 9);
  EXPECT_EQ(filas[1].caso, 3);
  EXPECT_TRUE(guion.mensajes.isEmpty());
}

}  // namespace

namespace {

// Opening reads the project's data for the report's heading row, and gives an empty general
// design table of the footings its default row.
TEST_F(VentanaMarcus, AbrirLeeLosDatosDelProyecto) {
  Filas({QStringLiteral("DELETE FROM ZapatasG"), QStringLiteral("UPDATE Proyecto SET Proyecto = 'TORRE NORTE'")});
  DatosGeneralesProyecto = {};
  Guion guion;
  guion.Paso(QStringLiteral("ImpreReport"), [](QWidget* d) { d->close(); });
  Marcus w;
  w.show();
  {
    Conexion c;
    AbrirConexion(c, archivo);
    Registros g;
    AbrirRecordset(c, g, QStringLiteral("SELECT * FROM ZapatasG"), {});
    ASSERT_EQ(g.cantidad(), 1);
    EXPECT_DOUBLE_EQ(g.numero(QStringLiteral("FS")), 1.55);
    EXPECT_EQ(g.entero(QStringLiteral("FC")), 250);
  }
  Clic(w.QzButton9);
  EXPECT_TRUE(guion.PasosCumplidos());
  Conexion c;
  AbrirConexion(c, ArchivoBaseReporte());
  Registros r;
  AbrirRecordset(c, r, QStringLiteral("SELECT * FROM Generales"), {});
  ASSERT_EQ(r.cantidad(), 1);
  EXPECT_EQ(r.texto(QStringLiteral("Proyecto")), QStringLiteral("TORRE NORTE"));
}

}  // namespace
