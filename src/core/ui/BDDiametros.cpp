/*
 * Shows the bar table in a fixed-size modal dialog with a grid and a return button. The
 * constructor creates the controls, hands their tips to the tooltip control, lays out the grid and
 * only then fills it. The rows come from the program-wide TablaDiametros and NumeroDiametros,
 * which are loaded again on opening and once more on closing. The window therefore changes shared
 * state while it is open, and its closing step has to run to put that state back.
 */
#include "core/ui/BDDiametros.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QShortcut>

#include "controls/base/Fuentes.h"
#include "controls/base/Twips.h"
#include "controls/frame/VyrFrame.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Diametros.h"
#include "core/ui/AyudasVentana.h"
#include "platform/grid/FormatosGrid.h"
#include "platform/grid/Grid.h"

namespace cimbra {

BDDiametros::BDDiametros(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("BDDiametros"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // 9405 x 5895 twips is the window's outer size; the client area is what the borders leave.
  setFixedSize(PixelesDeTwips(9405 - 120), PixelesDeTwips(5895 - 450));

  QzFrame1 = new VyrFrame(QStringLiteral("Diámetros de las Barras del Refuerzo"), this);
  QzFrame1->setObjectName(QStringLiteral("QzFrame1"));
  QzFrame1->SetCaptionFont(FuenteVyr(QStringLiteral("Arial"), 12, true));
  QzFrame1->setGeometry(RectTwips(120, 60, 9045, 5250));

  // A child of the frame, like the button below, so its place is measured from the frame's corner
  // and not the window's.
  Spread1 = new Grid(QzFrame1);
  Spread1->setObjectName(QStringLiteral("Spread1"));
  Spread1->setFont(FuenteVyr(QStringLiteral("MS Sans Serif"), 8.25));
  Spread1->setGeometry(RectTwips(322, 480, 8400, 3735));

  QzButton1 = new VyrButton(QzFrame1);
  QzButton1->setObjectName(QStringLiteral("QzButton1"));
  QzButton1->SetCaption(QStringLiteral("Retorno"));
  QzButton1->SetFont(FuenteVyr(QStringLiteral("Arial"), 9));
  QzButton1->setToolTip(QStringLiteral(" Retorno "));
  // The button keeps its natural height, centred on the place its design gives it.
  QRect sitio = RectTwips(3772, 4440, 1500, 555);
  const int alto = QzButton1->sizeHint().height();
  // The centre is read before setTop changes it, since setTop moves the top edge alone and leaves
  // the bottom where it was. setHeight then sets the bottom: with a centre at 314 and a height of
  // 28, the button starts at 300.
  sitio.setTop(sitio.center().y() - alto / 2);
  sitio.setHeight(alto);
  QzButton1->setGeometry(sitio);
  connect(QzButton1, &VyrButton::Click, this, &QDialog::close);

  Tip1 = new VyrToolTip(this);
  Tip1->setObjectName(QStringLiteral("Tip1"));
  // As a child it would appear together with the dialog; hiding it explicitly prevents that.
  Tip1->hide();

  // The window sees every key first: Esc closes it whichever control has the focus.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QDialog::close);

  // Must come after the tips are set, because it collects them from the controls that exist at
  // this moment.
  ConfigurarToolTips(this, Tip1);
  setWindowTitle(QStringLiteral("Tabla de Diámetros de Cabillas").toUpper());
  ConfigurarSpread();
  ColoquePantalla();
  // Uses the size fixed at the top of the constructor, so the window can be centred before it is
  // first shown.
  if (const QScreen* pantalla = screen()) move(pantalla->availableGeometry().center() - rect().center());
  // An override cursor left by the opener would cover the window for as long as it is open. One
  // level is removed, and only if there is one.
  if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void BDDiametros::ConfigurarSpread() {
  Grid& g = *Spread1;
  g.fijarColumnas(6);
  g.fijarModo(ModoOperacion::SoloLectura);
  g.fijarSinCeldaHastaClic(true);
  FormatoCeldaNumerica(g, 3, 5, 3, 2, 2, false, false, false);
  FormatoCeldaNumerica(g, 6, 6, 2, 2, 2, false, false, false);
  g.fijarAltoFila(-1, 20);
  g.fijarFilasEncabezado(2);
  g.fijarAltoEncabezado(-1, 15);
  // The first two columns have no unit, so their heading takes both header rows; the second row's
  // texts start at column 3.
  g.unirEncabezado(1, 1, 2, 1);
  g.unirEncabezado(1, 2, 2, 1);

  g.fijarColorFondo(Bloque::Columnas(1, 1), QColor(255, 244, 214));
  g.fijarColorFondo(Bloque::Columnas(2, 2), QColor(230, 236, 217));
  g.fijarColorFondo(Bloque::Columnas(4, 4), QColor(250, 216, 216));
  g.fijarColorFondo(Bloque::Columnas(5, 5), QColor(225, 217, 242));
  for (int columna : {1, 2, 4, 5})
    g.fijarBorde({columna, 1, columna, Bloque::Todas}, lado::Contorno, QColor(132, 163, 193), EstiloBorde::Solido);

  // The grid's stored layout: header texts and column widths.
  const QString primera[] = {QStringLiteral("Diámetro"), QStringLiteral("Designación"), QStringLiteral("D (Nominal)"),
                             QStringLiteral("Area"), QStringLiteral("Peso"), QStringLiteral("Gancho")};
  for (int c = 1; c <= 6; ++c) g.fijarTextoEncabezado(1, c, primera[c - 1]);
  const QString segunda[] = {QStringLiteral("cm"), QStringLiteral("cm2"), QStringLiteral("kgf/m"), QStringLiteral("m")};
  // The units start at column 3, hence the shift: column 3 takes segunda[0], "cm", and column 6
  // takes segunda[3], "m".
  for (int c = 3; c <= 6; ++c) g.fijarTextoEncabezado(2, c, segunda[c - 3]);
  g.fijarAnchoColumna(0, 3);
  const double anchos[] = {12, 13, 12, 10, 10, 10};
  for (int c = 1; c <= 6; ++c) g.fijarAnchoColumna(c, anchos[c - 1]);
}

void BDDiametros::ColoquePantalla() {
  // A bar file that cannot be read shows an empty table.
  if (!CargarDiametros2()) {
    Spread1->fijarFilas(0);
    return;
  }
  Grid& g = *Spread1;
  g.fijarFilas(NumeroDiametros);
  // The table counts from 1, as the grid's rows do, so bar i goes to row i and the loop includes
  // NumeroDiametros itself.
  for (int i = 1; i <= NumeroDiametros; ++i) {
    const DiametroT& barra = TablaDiametros[i];
    g.fijarTexto(1, i, barra.NombrePLG);
    g.fijarTexto(2, i, barra.Designacion);
    g.fijarNumero(3, i, barra.DiametroN);
    g.fijarNumero(4, i, barra.Area);
    g.fijarNumero(5, i, barra.Peso);
    g.fijarNumero(6, i, barra.GanchoL);
  }
}

// The button, Esc and the title bar's close all arrive here, since closing a visible QDialog
// rejects it. The list is reloaded before the base call ends the modal loop, so the caller goes on
// with the full list.
void BDDiametros::done(int resultado) {
  CargarDiametros();
  QDialog::done(resultado);
}

void MostrarBDDiametros(QWidget* padre) {
  // Lives on the stack: exec returns once the window is closed, and the window and its controls
  // are destroyed on leaving.
  BDDiametros ventana(padre);
  ventana.exec();
}

}  // namespace cimbra
