#include "reports/ui/ExportarGrafico.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "controls/base/Twips.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/picture/EfectosImagen.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/MensajeBox.h"
#include "reports/engine/DibujoExportacion.h"
#include "reports/engine/ErrorReporte.h"
#include "reports/engine/EstadoReportes.h"
#include "reports/ui/ArchivosExportados.h"

namespace cimbra {

ExportarGrafico::ExportarGrafico(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("ExportarGrafico"));
  setWindowTitle(QStringLiteral("Exportar Graficos"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  tip_ = new VyrToolTip(this);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(9);
  setFont(arial);

  auto* marco = new VyrFrame(QStringLiteral("Exportar los Gráficos a Formato de Imagen  JPG o BMP"), this);
  marco->setObjectName(QStringLiteral("QzFrame1"));
  auto* columna = new QVBoxLayout(marco);
  visor_ = new QScrollArea(marco);
  visor_->setObjectName(QStringLiteral("Picture3"));
  visor_->setFrameShape(QFrame::Box);
  visor_->setAlignment(Qt::AlignCenter);
  dibujo_ = new QLabel;
  dibujo_->setObjectName(QStringLiteral("Picture2"));
  dibujo_->setStyleSheet(QStringLiteral("background: white"));
  visor_->setWidget(dibujo_);
  // Whenever the window is laid out anew, a drawing wider than the viewport stands centred across
  // it and 100 pixels down.
  connect(visor_->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
          [this](int minimo, int maximo) { visor_->horizontalScrollBar()->setValue((minimo + maximo) / 2); });
  connect(visor_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
          [this] { visor_->verticalScrollBar()->setValue(100); });
  columna->addWidget(visor_, 1);

  auto* panel = new QHBoxLayout;
  auto* rendicion = new VyrFrame(QStringLiteral("Opcion de Exportar"), marco);
  rendicion->setObjectName(QStringLiteral("QzFrame2"));
  auto* fr = new QHBoxLayout(rendicion);
  const char* textos[3] = {"Exportar en Colores", "Escala de Grises", "En Blanco y Negro"};
  const int efectos[3] = {0, 1, 3};
  for (int i = 0; i < 3; ++i) {
    Colores[i] = new VyrOption(rendicion);
    Colores[i]->setObjectName(QStringLiteral("QzOption1_%1").arg(efectos[i]));
    Colores[i]->SetCaption(QString::fromUtf8(textos[i]));
    fr->addWidget(Colores[i]);
  }
  Colores[0]->SetValue(true);
  // Connected after the design choice: only the user's choice redraws the picture.
  for (int i = 0; i < 3; ++i) connect(Colores[i], &VyrOption::Click, this, [this, e = efectos[i]] { Efecto(e); });
  auto* tipo = new VyrFrame(QStringLiteral("Salvar el Gráfico Como"), marco);
  tipo->setObjectName(QStringLiteral("QzFrame3"));
  auto* ft = new QHBoxLayout(tipo);
  Bmp = new VyrOption(tipo);
  Bmp->setObjectName(QStringLiteral("Option1"));
  Bmp->SetCaption(QStringLiteral("Mapa de Bits (BMP)"));
  Jpg = new VyrOption(tipo);
  Jpg->setObjectName(QStringLiteral("Option2"));
  Jpg->SetCaption(QStringLiteral("Imagen (JPG)"));
  Bmp->SetValue(true);
  ft->addWidget(Bmp);
  ft->addWidget(Jpg);
  panel->addWidget(rendicion, 7215);
  panel->addWidget(tipo, 5085);
  columna->addLayout(panel);

  auto* botones = new QHBoxLayout;
  const auto boton = [marco](const QString& texto, const char* nombre, const QString& tip, const QString& titulo) {
    auto* b = new VyrButton(marco);
    b->setObjectName(QString::fromLatin1(nombre));
    b->SetCaption(texto);
    b->setToolTip(tip);
    if (!titulo.isEmpty()) b->setProperty("Tag", titulo);
    return b;
  };
  VyrButton* directorio = boton(QStringLiteral("Directorio"), "QzButton1", QStringLiteral("Visualizar el directorio de los gráficos. "),
                                QStringLiteral("Directorio Gráficos"));
  VyrButton* exportar = boton(QStringLiteral("Exportar el Gráfico"), "QzButton8", QStringLiteral("Exportar el gráfico seleccdionado. "),
                              QStringLiteral("Exportar Gráfico"));
  VyrButton* retorno = boton(QStringLiteral("Retorno"), "QzButton6", QStringLiteral(" Cancelar "), QString());
  botones->addStretch(1);
  for (VyrButton* b : {directorio, exportar, retorno}) botones->addWidget(b);
  botones->addStretch(1);
  columna->addLayout(botones);
  (new QVBoxLayout(this))->addWidget(marco);

  connect(directorio, &VyrButton::Click, this, [] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AbrirConEscritorio(CarpetaGraficos.trimmed().isEmpty() ? CarpetaReportesExportados() : CarpetaGraficos);
    QApplication::restoreOverrideCursor();
  });
  connect(exportar, &VyrButton::Click, this, [this] { ExportarPantalla(); });
  connect(retorno, &VyrButton::Click, this, &QDialog::reject);

  ConfigurarToolTips(this, tip_);
  if (CarpetaGraficos.trimmed().isEmpty()) CarpetaGraficos = CarpetaReportesExportados();
  ColoquePantalla();
  // As wide as designed, nine tenths of the screen high: the viewport takes the height.
  const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
  const int alto = pantalla ? int(pantalla->availableGeometry().height() * 0.9) : PixelesDeTwips(8385);
  setFixedSize(PixelesDeTwips(13185), alto);
}

void ExportarGrafico::ColoquePantalla() {
  original_ = (VentanaActiva >= 0 && VentanaActiva < CantidadVentanasDibujo) ? DibujoExportacion(VentanaActiva) : QImage();
  mostrada_ = original_;
  dibujo_->setPixmap(QPixmap::fromImage(mostrada_));
  dibujo_->adjustSize();
  // Arrow and page steps: a tenth of the picture.
  visor_->verticalScrollBar()->setSingleStep(std::max(1, mostrada_.height() / 10));
  visor_->verticalScrollBar()->setPageStep(std::max(1, mostrada_.height() / 10));
  visor_->horizontalScrollBar()->setSingleStep(std::max(1, mostrada_.width() / 10));
  visor_->horizontalScrollBar()->setPageStep(std::max(1, mostrada_.width() / 10));
}

void ExportarGrafico::Efecto(int indice) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  mostrada_ = original_.isNull() ? original_ : AplicarEfecto(original_, indice);
  dibujo_->setPixmap(QPixmap::fromImage(mostrada_));
  QApplication::restoreOverrideCursor();
}

bool ExportarGrafico::ExportarPantalla() {
  const bool bmp = Bmp->Value();
  const QString archivo = ElegirArchivoGuardar(this, QStringLiteral("Salvar el Gráfico Seleccionado"), CarpetaGraficos,
                                               bmp ? QStringLiteral("Image (*.bmp)|*.bmp") : QStringLiteral("Image (*.jpg)|*.jpg"));
  if (archivo.isEmpty()) return false;
  if (QFileInfo(archivo).fileName().trimmed().isEmpty()) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    GuardarDibujoExportado(mostrada_, NombreDibujoExportado(archivo, bmp), bmp);
  } catch (const ErrorReporte& e) {
    QApplication::restoreOverrideCursor();
    // A failed save is reported as failed, never as exported.
    MostrarMensaje(TextoErrorReporte(e), QStringLiteral("Exportar Gráficos..."), QStringLiteral("Cimbra 2024"),
                   Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia);
    return false;
  }
  QApplication::restoreOverrideCursor();
  MostrarMensaje(QStringLiteral("El Reporte se Exportó con Exito!"), QStringLiteral("Exportar Gráficos..."),
                 QStringLiteral("Cimbra 2024"), Botones::Aceptar, Predeterminado::Boton1, Icono::Informacion);
  return true;
}

void ExportarGrafico::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace cimbra
