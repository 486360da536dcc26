/*
 * Runs the dialog that edits the mat's resistant lines in both directions. ColoquePantalla copies
 * the lines of ModeloLosaF into two grids, and Nueva and Eliminar then change grid rows alone.
 * Aceptar reads both grids back through Lineas and hands them together to
 * CambiarLineasResistentesLosaF, so until that call the model keeps its old lines. A direction is
 * 0 for X and Spread1, 1 for Y and Spread2, wherever a method takes one.
 */
#include "mat/ui/LosaFLineaR.h"

#include <QApplication>
#include <QKeyEvent>

#include "controls/base/Fuentes.h"
#include "controls/base/Twips.h"
#include "controls/frame/VyrFrame.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "mat/engine/EstadoLosaF.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"

namespace cimbra {

namespace {

const QString kCaptionLineas = QStringLiteral("Cimbra 2024");
// Indexed by direction in the same order as Rejilla, so titles and messages name the grid being
// worked on.
const char* const kDireccion[] = {"X", "Y"};

}  // namespace

LosaFLineaR::LosaFLineaR(QWidget* padre) : QDialog(padre) {
  FijarDialogoFijo(this, QStringLiteral("LosaFLineaR"), QStringLiteral("LINEAS RESISTENTES DEL GRID"));
  Tip1 = new VyrToolTip(this);
  // Every frame, grid and button at its form's place and size (twips in what holds it).
  QzFrame1 = new VyrFrame(QStringLiteral("Agragar o Quitar Lineas Resistentes"), this);
  QzFrame1->setObjectName(QStringLiteral("QzFrame1"));
  QzFrame1->SetCaptionFont(FuenteVyr(QStringLiteral("Arial"), 12, true));
  QzFrame1->setGeometry(RectTwips(210, 30, 11025, 9495));
  const QFont letra = FuenteVyr(QStringLiteral("Arial"), 9);
  // Each pass builds one direction. Positions are twips inside the parent frame: the grid starts
  // at 570 and is 6510 high, so it ends at 7080, just above the buttons at 7200. Changing one of
  // these numbers means checking the other.
  for (int d = 0; d < 2; ++d) {
    auto* marco = new VyrFrame(QStringLiteral("Lineas Resistentes en Dirección %1").arg(QLatin1String(kDireccion[d])), QzFrame1);
    marco->setObjectName(d == 0 ? QStringLiteral("QzFrame2") : QStringLiteral("QzFrame3"));
    marco->SetCaptionFont(FuenteVyr(QStringLiteral("Arial"), 9.75, true));
    marco->setGeometry(RectTwips(d == 0 ? 270 : 5490, 510, 5235, 7905));
    (d == 0 ? QzFrame2 : QzFrame3) = marco;
    auto* g = new Grid(marco);
    g->setObjectName(d == 0 ? QStringLiteral("Spread1") : QStringLiteral("Spread2"));
    g->setFont(QApplication::font());
    (d == 0 ? Spread1 : Spread2) = g;
    ConfigurarSpread(*g);
    g->setGeometry(RectTwips(300, 570, 4665, 6510));
    auto* nueva = BotonDialogo(marco, d == 0 ? QStringLiteral("QzButton1") : QStringLiteral("QzButton5"),
                               QStringLiteral("Nueva"), QStringLiteral(" Agragar Nueva Linea "), 96, letra);
    auto* eliminar = BotonDialogo(marco, d == 0 ? QStringLiteral("QzButton4") : QStringLiteral("QzButton2"),
                                  QStringLiteral("Eliminar"), QStringLiteral(" Quitar la Linea Seleccionada "), 96, letra);
    for (VyrButton* b : {nueva, eliminar}) TamanoBotonTwips(b, 1395, 495);
    FilaBotonesTwips(marco, {{nueva, 240, 7200}, {eliminar, 1680, 7200}});
    (d == 0 ? QzButton1 : QzButton5) = nueva;
    (d == 0 ? QzButton4 : QzButton2) = eliminar;
    // The direction is captured by value, since the loop variable no longer exists when a button
    // is clicked.
    connect(nueva, &VyrButton::Click, this, [this, d] { Nueva(d); });
    connect(eliminar, &VyrButton::Click, this, [this, d] { Eliminar(d); });
    // Feeds keyPressEvent, which uses the flag to decide whether Esc may close the dialog.
    connect(g, &Grid::celdaCambiada, this, [this] { editando_ = true; });
    g->fijarModoSinFoco(ModoOperacion::SoloLectura);
  }
  QzButton3 = BotonImagenDialogo(QzFrame1, QStringLiteral("QzButton3"), true, QStringLiteral(" Aceptar "));
  QzButton7 = BotonImagenDialogo(QzFrame1, QStringLiteral("QzButton7"), false, QStringLiteral(" Cancelar"));
  for (VyrButton* b : {QzButton3, QzButton7}) TamanoBotonTwips(b, 795, 675);
  FilaBotonesTwips(QzFrame1, {{QzButton3, 4680, 8580}, {QzButton7, 5490, 8580}});
  connect(QzButton3, &VyrButton::Click, this, &LosaFLineaR::Aceptar);
  connect(QzButton7, &VyrButton::Click, this, &QDialog::reject);
  ConfigurarToolTips(this, Tip1);
  // Writes to both grids, so it must stay after the loop that creates them.
  ColoquePantalla();
  Spread2->fijarModo(ModoOperacion::SoloLectura);
  FijarTamanoTwips(this, 11475, 9810);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// Header calls take the row first and the column second, while fijarTexto, fijarNumero and
// fijarCeldaActiva take the column first. Swapping the two orders compiles without complaint and
// writes to the wrong cell.
void LosaFLineaR::ConfigurarSpread(Grid& g) {
  g.fijarColumnas(3);
  g.fijarFilasEncabezado(3);
  g.fijarTexto(0, 0, QStringLiteral("No\nLínea"));
  g.fijarTextoEncabezado(1, 1, QStringLiteral("Coordenadas"));
  // Joins one header row across two columns, so the title spans X and Y. The call with 2, 3, 2, 1
  // further down joins two rows of one column instead, because the name has no unit row.
  g.unirEncabezado(1, 1, 1, 2);
  g.fijarTextoEncabezado(2, 1, QStringLiteral("X"));
  g.fijarTextoEncabezado(2, 2, QStringLiteral("Y"));
  g.fijarTextoEncabezado(3, 1, QStringLiteral("m"));
  g.fijarTextoEncabezado(3, 2, QStringLiteral("m"));
  g.fijarTextoEncabezado(1, 3, QStringLiteral("Nombre"));
  g.fijarTextoEncabezado(2, 3, QStringLiteral("Eje"));
  g.unirEncabezado(2, 3, 2, 1);
  // The joint table's coordinates: three decimals, right-aligned, negatives allowed.
  FormatoCeldaNumerica(g, 1, 2, 3, 1, 2, false, true, false);
  g.fijarFormatoTexto(Bloque::Columnas(3, 3));
  g.fijarAlineacion(Bloque::Columnas(3, 3), AlineacionH::Centro, AlineacionV::Centro);
  g.fijarAnchoColumna(0, 5.87);
  for (int c = 1; c <= 3; ++c) g.fijarAnchoColumna(c, 10);
  g.fijarAltoEncabezado(1, 18);
  g.fijarAltoEncabezado(2, 16);
  g.fijarAltoEncabezado(3, 16);
  g.fijarAltoFila(-1, 20);
}

// Reads the model's lists from index 1, up to the axis count of the direction. Element 0 is
// skipped, so a list holding n lines needs n + 1 elements.
void LosaFLineaR::ColoquePantalla() {
  const auto& m = ModeloLosaF;
  for (int d = 0; d < 2; ++d) {
    const int32_t n = d == 0 ? m.NEjesX : m.NEjesY;
    const auto& puntos = d == 0 ? m.LineasRX : m.LineasRY;
    const auto& ejes = d == 0 ? m.EjesX : m.EjesY;
    std::vector<LineaResistenteLosaF> lineas;
    for (int32_t i = 1; i <= n; ++i) {
      const auto k = static_cast<size_t>(i);
      lineas.push_back({k < puntos.size() ? puntos[k].x : 0, k < puntos.size() ? puntos[k].Y : 0,
                        k < ejes.size() ? ejes[k] : QString()});
    }
    Llenar(*Rejilla(d), lineas);
  }
}

// Replaces the whole content of a grid. Row f shows element f - 1, and the numbers in column 0 are
// written anew, so they stay consecutive after a line is removed. Redrawing is off during the fill
// and must be turned on again at the end.
void LosaFLineaR::Llenar(Grid& g, const std::vector<LineaResistenteLosaF>& lineas) {
  g.fijarRedibujar(false);
  g.fijarFilas(static_cast<int>(lineas.size()));
  for (int f = 1; f <= g.filas(); ++f) {
    const auto& l = lineas[static_cast<size_t>(f - 1)];
    g.fijarTexto(0, f, QString::number(f));
    g.fijarNumero(1, f, l.x);
    g.fijarNumero(2, f, l.Y);
    g.fijarTexto(3, f, l.Eje);
  }
  g.fijarRedibujar(true);
}

// Gives the rows from index 0 in grid order, unlike the model's lists, which ColoquePantalla reads
// from 1. Eliminar and Aceptar both depend on this order.
std::vector<LineaResistenteLosaF> LosaFLineaR::Lineas(int direccion) const {
  const Grid& g = *Rejilla(direccion);
  std::vector<LineaResistenteLosaF> lineas;
  for (int f = 1; f <= g.filas(); ++f) lineas.push_back({g.numero(1, f).value_or(0), g.numero(2, f).value_or(0), g.texto(3, f)});
  return lineas;
}

// Works on the grid only; the new line reaches the model when Aceptar saves.
void LosaFLineaR::Nueva(int direccion) {
  Grid& g = *Rejilla(direccion);
  const int f = g.filas() + 1;
  g.fijarFilas(f);
  g.fijarTexto(0, f, QString::number(f));
  // Every row of either grid without an x gets 0, 0; the new row's name stays empty.
  for (Grid* r : {Spread1, Spread2})
    for (int k = 1; k <= r->filas(); ++k)
      if (r->texto(1, k).trimmed().isEmpty()) {
        r->fijarNumero(1, k, 0);
        r->fijarNumero(2, k, 0);
      }
  g.setFocus();
  // Column 3 is the axis name, the one cell of the new row still to be filled in.
  g.fijarCeldaActiva(3, f);
}

void LosaFLineaR::Eliminar(int direccion) {
  Grid& g = *Rejilla(direccion);
  if (g.filas() == 0) return;
  const QString dir = QLatin1String(kDireccion[direccion]);
  const QString pregunta = direccion == 0 ? QStringLiteral("¿Eliminar la Linea Resistente Seleccionada en Dirección X?")
                                          : QStringLiteral("¿Eliminar la Linea Resistente Seleccionada en Dirección Y?");
  const QString titulo = direccion == 0 ? QStringLiteral("Eliminar Linea Resistente en X...")
                                        : QStringLiteral("Eliminar Linea Resistente en Y...");
  if (MostrarMensaje(pregunta, titulo, kCaptionLineas, Botones::SiNo, Predeterminado::Boton1, Icono::Advertencia) ==
      1) {
    // The count is tested after the question, so with a single line left the user first answers
    // yes and is then told that the line has to stay.
    if (g.filas() == 1) {
      // A direction without lines leaves the mat without diagrams or design in it.
      MostrarMensaje(QStringLiteral("Debe quedar al menos una Linea Resistente en Dirección %1...").arg(dir), titulo,
                     kCaptionLineas, Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    } else {
      // The clamp keeps the row between 1 and the row count, so the erase below is given a valid
      // position even if no row is active.
      const int fila = std::clamp(g.filaActiva(), 1, g.filas());
      auto lineas = Lineas(direccion);
      lineas.erase(lineas.begin() + (fila - 1));
      Llenar(g, lineas);
      // After the last row is removed the active row has to move up: with 4 rows and row 4 active,
      // 3 remain and min(4, 3) selects row 3.
      g.fijarCeldaActiva(1, std::min(fila, g.filas()));
    }
  }
  g.setFocus();
}

// The answer is 1 for yes, 0 for no and 2 for cancel. Cancel goes back to the grids with the edits
// intact, while no skips the write and still closes the dialog. Cancel is the default button, so
// neither saving nor closing is the preset answer.
void LosaFLineaR::Aceptar() {
  const int16_t r = MostrarMensaje(QStringLiteral("¿Desea Salvar las Modificaciones en las Lineas de Resistencia?"),
                                   QStringLiteral("Lineas de Resistencia..."), kCaptionLineas, Botones::SiNoCancelar,
                                   Predeterminado::Boton3, Icono::Advertencia);
  if (r == 2) {
    Spread1->setFocus();
    return;
  }
  if (r == 1) {
    QString error;
    // Both lists go in one call, including a direction that was not touched. If it refuses them,
    // its message is shown and the dialog stays open with the rows as typed, ready to be
    // corrected.
    if (!CambiarLineasResistentesLosaF(ModeloLosaF, Lineas(0), Lineas(1), &error)) {
      MostrarMensaje(error, QStringLiteral("Lineas de Resistencia..."), kCaptionLineas, Botones::Aceptar,
                     Predeterminado::Boton1, Icono::Advertencia);
      Spread1->setFocus();
      return;
    }
  }
  CambioJuntas = -1;
  accept();
}

void LosaFLineaR::keyPressEvent(QKeyEvent* evento) {
  // After an edit the first Esc only ends it; the next one closes without saving.
  if (evento->key() == Qt::Key_Escape && editando_) {
    editando_ = false;
    evento->accept();
    return;
  }
  // Other keys, and Esc with no edit pending, get the standard dialog handling, where Esc rejects.
  QDialog::keyPressEvent(evento);
}

}  // namespace cimbra
