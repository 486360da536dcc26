/*
 * Shows the drawing of the active window in a scrolling preview, lets the user recolour it and
 * saves it as BMP or JPG. The constructor builds the controls, then ColoquePantalla loads the
 * drawing and ConfigurarPantalla divides the height between preview and options. A colour choice
 * goes through Efecto to the viewer, which holds the picture; ExportarPantalla asks for a path and
 * has the viewer save it through the writer installed in the constructor. That writer answers with
 * a bool and a text, so the complete error travels to ExportarPantalla in fallo_. The target
 * folder, CarpetaGraficos, is shared state that outlives the window.
 */
#include "reports/ui/ExportarGrafico.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "controls/base/Twips.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/panel/VyrPanel.h"
#include "controls/picture/VyrPicture.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/ConstruirDialogo.h"
#include "core/ui/MensajeBox.h"
#include "reports/engine/DibujoExportacion.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/ui/ArchivosExportados.h"

namespace cimbra {

namespace {
// An empty viewer still renders its one pixel: it has no drawing to show or save.
QImage DibujoDelVisor(const VyrPicture* visor, const QImage& imagen) {
  // The test is on the viewer's loaded picture, not on `imagen`: with no drawing, ColoquePantalla
  // leaves the viewer at 1 x 1, and a render of that size would pass for a real image.
  return visor->Picture().isNull() ? QImage() : imagen;
}
}  // namespace

// The order matters at the end: the drawing is loaded and the size fixed before
// ConfigurarPantalla, which computes its places from height().
ExportarGrafico::ExportarGrafico(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("ExportarGrafico"));
  setWindowTitle(QStringLiteral("Exportar Graficos"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  tip_ = new VyrToolTip(this);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(9);
  setFont(arial);

  // Places in twips, as the window's layout gives them; ConfigurarPantalla sets the heights.
  marco_ = new VyrFrame(QStringLiteral("Exportar los Gráficos a Formato de Imagen  JPG o BMP"), this);
  marco_->setObjectName(QStringLiteral("QzFrame1"));
  // The viewport's outline is a rectangle of its own, one pixel outside it.
  contorno_ = new QFrame(marco_);
  contorno_->setObjectName(QStringLiteral("Shape2"));
  contorno_->setFrameStyle(QFrame::Box | QFrame::Plain);
  contorno_->setLineWidth(1);
  visor_ = new QScrollArea(marco_);
  visor_->setObjectName(QStringLiteral("Picture3"));
  visor_->setFrameShape(QFrame::NoFrame);
  visor_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The scrolled area holds the viewer 60 twips in from its top left corner.
  lienzo_ = new QWidget;
  dibujo_ = new VyrPicture(lienzo_);
  dibujo_->move(PixelesDeTwips(60), PixelesDeTwips(60));
  dibujo_->setObjectName(QStringLiteral("Picture2"));
  dibujo_->FijarPropiedad(QStringLiteral("BackColor"), 0x00FFFFFFu);
  dibujo_->FijarPropiedad(QStringLiteral("BorderStyle"), 0);
  dibujo_->SetPictureAutoSize(VyrPicture::ProportionalAutoSize);
  // The viewer saves through the export's own writer: a temporary file that replaces the old one
  // only when whole, the program's full-disk message, and JPEG in full colour.
  dibujo_->FijarEscritorGuardar([this](const QImage& imagen, const QString& ruta, int formato, int calidad, QString* error) {
    try {
      GuardarDibujoExportado(DibujoDelVisor(dibujo_, imagen), ruta, formato == SaveToBMP, calidad);
    } catch (const ErrorReporte& e) {
      // Keeps the error with its number, since the `error` parameter carries the description
      // alone. Other exception types are not caught here.
      fallo_ = e;
      if (error) *error = e.Descripcion();
      return false;
    }
    return true;
  });
  // The scroll area takes ownership of lienzo_, which was created without a parent. It does not
  // resize it, so the size given in ColoquePantalla decides how far the view scrolls.
  visor_->setWidget(lienzo_);
  // Whenever the window is laid out anew, a drawing wider than the viewport is scrolled by half
  // its excess width, and 100 pixels down.
  connect(visor_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
    // A drawing 1200 pixels wide in a viewport of 800 has an excess of 400 and starts scrolled to
    // 200, with its middle in view.
    const int exceso = dibujo_->width() - visor_->contentsRect().width();
    if (exceso > 0) visor_->horizontalScrollBar()->setValue(exceso / 2);
  });
  // The scroll bar limits the value to its range: where only 60 pixels can be scrolled, the 100
  // becomes 60.
  connect(visor_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
          [this] { visor_->verticalScrollBar()->setValue(100); });

  panel_ = new VyrPanel(marco_);
  panel_->setObjectName(QStringLiteral("QzPanel1"));
  auto* rendicion = new VyrFrame(QStringLiteral("Opcion de Exportar"), panel_);
  rendicion->setObjectName(QStringLiteral("QzFrame2"));
  rendicion->setGeometry(RectTwips(30, 0, 7215, 1185));
  const char* textos[3] = {"Exportar en Colores", "Escala de Grises", "En Blanco y Negro"};
  // Effect numbers for SetEffectPicture, not positions: Colores[2] stands for effect 3. They also
  // end the object names, so the third option is QzOption1_3.
  const int efectos[3] = {0, 1, 3};
  const QRect lugares[3] = {RectTwips(300, 510, 2235, 465), RectTwips(2640, 510, 1995, 465), RectTwips(4770, 510, 2085, 465)};
  for (int i = 0; i < 3; ++i) {
    Colores[i] = new VyrOption(rendicion);
    Colores[i]->setObjectName(QStringLiteral("QzOption1_%1").arg(efectos[i]));
    Colores[i]->SetCaption(QString::fromUtf8(textos[i]));
    Colores[i]->setGeometry(lugares[i]);
  }
  Colores[0]->SetValue(true);
  // Connected after the design choice: only the user's choice redraws the picture.
  for (int i = 0; i < 3; ++i) connect(Colores[i], &VyrOption::Click, this, [this, e = efectos[i]] { Efecto(e); });
  auto* tipo = new VyrFrame(QStringLiteral("Salvar el Gráfico Como"), panel_);
  tipo->setObjectName(QStringLiteral("QzFrame3"));
  // Starts 15 twips before the first frame ends (30 + 7215 = 7245), so the two borders overlap.
  // The buttons below are placed in the same way.
  tipo->setGeometry(RectTwips(7230, 0, 5085, 1185));
  Bmp = new VyrOption(tipo);
  Bmp->setObjectName(QStringLiteral("Option1"));
  Bmp->SetCaption(QStringLiteral("Mapa de Bits (BMP)"));
  Bmp->setGeometry(RectTwips(420, 510, 2205, 465));
  Jpg = new VyrOption(tipo);
  Jpg->setObjectName(QStringLiteral("Option2"));
  Jpg->SetCaption(QStringLiteral("Imagen (JPG)"));
  Jpg->setGeometry(RectTwips(2880, 510, 1695, 465));
  Bmp->SetValue(true);

  // At their places and sizes in twips.
  const auto boton = [this](const QString& texto, const char* nombre, const QString& tip, const QString& titulo,
                            double izquierda, double ancho) {
    VyrButton* b = BotonDialogo(panel_, QString::fromLatin1(nombre), texto, tip);
    if (!titulo.isEmpty()) FijarTag(b, titulo);
    AltoBotonTwips(b, 705);
    b->setGeometry(RectTwips(izquierda, 1320, ancho, 705));
    return b;
  };
  VyrButton* directorio = boton(QStringLiteral("Directorio"), "QzButton1", QStringLiteral("Visualizar el directorio de los gráficos. "),
                                QStringLiteral("Directorio Gráficos"), 3210, 1755);
  VyrButton* exportar = boton(QStringLiteral("Exportar el Gráfico"), "QzButton8", QStringLiteral("Exportar el gráfico seleccdionado. "),
                              QStringLiteral("Exportar Gráfico"), 4950, 2445);
  VyrButton* retorno = boton(QStringLiteral("Retorno"), "QzButton6", QStringLiteral(" Cancelar "), QString(), 7380, 1755);

  connect(directorio, &VyrButton::Click, this, [] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AbrirConEscritorio(CarpetaGraficos.trimmed().isEmpty() ? CarpetaReportesExportados() : CarpetaGraficos);
    QApplication::restoreOverrideCursor();
  });
  connect(exportar, &VyrButton::Click, this, [this] { ExportarPantalla(); });
  connect(retorno, &VyrButton::Click, this, &QDialog::reject);

  ConfigurarToolTips(this, tip_);
  // Filled before any button can be used, so the save dialog has a starting folder; the value
  // stays set after the window closes.
  if (CarpetaGraficos.trimmed().isEmpty()) CarpetaGraficos = CarpetaReportesExportados();
  ColoquePantalla();
  // As wide as designed, nine tenths of the screen high: the viewport takes the height.
  const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
  // Nine tenths of the available height, so 1040 pixels give 936; the fixed 8385 twips serve when
  // no screen is found.
  const int alto = pantalla ? int(pantalla->availableGeometry().height() * 0.9) : PixelesDeTwips(8385);
  setFixedSize(PixelesDeTwips(13185), alto);
  ConfigurarPantalla();
}

void ExportarGrafico::ColoquePantalla() {
  // An index outside 0 to CantidadVentanasDibujo - 1 gives a null image, and the viewer is left
  // empty.
  const QImage dibujo =
      (VentanaActiva >= 0 && VentanaActiva < CantidadVentanasDibujo) ? DibujoExportacion(VentanaActiva) : QImage();
  dibujo_->SetPicture(QPixmap::fromImage(dibujo));
  // The viewer exactly as large as the drawing.
  dibujo_->resize(dibujo.isNull() ? QSize(1, 1) : dibujo.size());
  // QRect's right edge is left + width - 1, hence the + 1: a drawing 800 wide placed at x = 4 ends
  // at 803 and needs 804.
  lienzo_->resize(dibujo_->geometry().bottomRight().x() + 1, dibujo_->geometry().bottomRight().y() + 1);
  // Arrow and page steps: a tenth of the picture.
  visor_->verticalScrollBar()->setSingleStep(std::max(1, dibujo_->height() / 10));
  visor_->verticalScrollBar()->setPageStep(std::max(1, dibujo_->height() / 10));
  visor_->horizontalScrollBar()->setSingleStep(std::max(1, dibujo_->width() / 10));
  visor_->horizontalScrollBar()->setPageStep(std::max(1, dibujo_->width() / 10));
}

void ExportarGrafico::ConfigurarPantalla() {
  // Worked in twips from the window height. With 14000, the frame gets 13730, the panel starts at
  // 11525 and the viewport is 10865 high, ending 90 above the panel. The frame is placed first
  // because its height is read back for the panel.
  const double alto = TwipsDePixeles(height());
  marco_->setGeometry(RectTwips(210, 30, 12735, alto - 30 - 240));
  const double arribaPanel = TwipsDePixeles(marco_->height()) - 2115 - 90;
  panel_->setGeometry(RectTwips(180, arribaPanel, 12375, 2115));
  // In a very low window the height stops at 0 rather than going negative.
  visor_->setGeometry(RectTwips(270, 570, 12195, std::max(0.0, arribaPanel - 570 - 90)));
  // The outline was created before the viewport, so it lies beneath it and just its one-pixel edge
  // shows.
  contorno_->setGeometry(visor_->geometry().adjusted(-1, -1, 1, 1));
}

QImage ExportarGrafico::ImagenMostrada() const { return DibujoDelVisor(dibujo_, dibujo_->Image()); }

// `indice` is an effect number from `efectos`, not the position of the option.
void ExportarGrafico::Efecto(int indice) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  dibujo_->SetEffectPicture(indice);
  QApplication::restoreOverrideCursor();
}

// Returns true only after a completed save; a cancelled dialog and a failed save both give false,
// the first without a message.
bool ExportarGrafico::ExportarPantalla() {
  const bool bmp = Bmp->Value();
  const QString archivo = ElegirArchivoGuardar(this, QStringLiteral("Salvar el Gráfico Seleccionado"), CarpetaGraficos,
                                               bmp ? QStringLiteral("Image (*.bmp)|*.bmp") : QStringLiteral("Image (*.jpg)|*.jpg"));
  if (archivo.isEmpty()) return false;
  // A path ending in a separator has an empty file name and is treated like a cancelled dialog.
  if (QFileInfo(archivo).fileName().trimmed().isEmpty()) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Cleared so that a failure from an earlier attempt is not reported for this one.
  fallo_.reset();
  QString nombre = archivo;
  const bool escrito = dibujo_->Save(nombre, bmp ? SaveToBMP : SaveToJPEG, 100);
  // Restored before either message, so the user does not answer it under the wait cursor.
  QApplication::restoreOverrideCursor();
  // When the save fails without the writer having stored an error, fallo_ is empty and the message
  // is built from ErrorEscritura and the viewer's own text.
  if (!escrito) {
    // A failed save is reported as failed, never as exported.
    const ErrorReporte e = fallo_.value_or(ErrorReporte(NumeroError::ErrorEscritura, dibujo_->UltimoErrorGuardar()));
    MostrarMensaje(TextoErrorReporte(e), QStringLiteral("Exportar Gráficos..."), QStringLiteral("Cimbra 2024"),
                   Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    return false;
  }
  MostrarMensaje(QStringLiteral("El Reporte se Exportó con Exito!"), QStringLiteral("Exportar Gráficos..."),
                 QStringLiteral("Cimbra 2024"), Botones::Aceptar, Predeterminado::Boton1, Icono::Informacion);
  return true;
}

// Qt holds back the resize event of a hidden window until it is shown, so the layout runs again
// then, after the constructor's direct call.
void ExportarGrafico::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  ConfigurarPantalla();
}

void ExportarGrafico::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace cimbra
