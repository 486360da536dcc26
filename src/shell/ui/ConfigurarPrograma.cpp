/*
 * Edits the main menu's wallpaper and the look of the button tooltips on two tabs, each with a
 * live preview. The constructor fills the controls from the shared state (ConfiguracionToolTips,
 * AlineacionVertical, EfectoTapiz and others), and the handlers then change the controls and
 * refresh the previews. AceptarConfiguracion copies the controls back, applies the wallpaper to
 * the main window if there is one, and saves. While cargando_ is true values are being set by
 * code, and the size and check box handlers do nothing.
 */
#include "shell/ui/ConfigurarPrograma.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/base/ControlVyr.h"
#include "controls/base/Fuentes.h"
#include "controls/base/PinturaVyr.h"
#include "controls/combo/VyrCombo.h"
#include "controls/frame/VyrFrame.h"
#include "controls/option/VyrOption.h"
#include "controls/picture/VyrPicture.h"
#include "controls/tooltip/VyrToolTip.h"
#include "controls/vyrbasic/VyrButton.h"
#include "controls/vyrbasic/VyrCheck.h"
#include "controls/vyrbasic/VyrLabel.h"
#include "controls/vyrbasic/VyrTab.h"
#include "core/engine/Caminos.h"
#include "core/engine/Estado.h"
#include "core/ui/AyudasVentana.h"
#include "core/ui/MensajeBox.h"
#include "shell/engine/ArchivoTapiz.h"
#include "shell/engine/Carpetas.h"
#include "shell/ui/Disposicion.h"
#include "shell/ui/Escritorio.h"
#include "shell/ui/MenuPrincipal.h"

namespace cimbra {

namespace {
// Point sizes offered for the tooltip letter. The combo box, TamanoLetra and this array share one
// index, so the setting holds the position and not the size: index 4 is 10 points, index 7 is 14.
// Reordering the array would change what stored settings mean.
const int kTamanos[] = {6, 7, 8, 9, 10, 11, 12, 14};

// An empty tip sets none. LColor, ZibButton1 and ZibButton2 are built that way and get their help
// from tip2_ in AbrirToolTipC.
VyrButton* Boton(QWidget* padre, const QString& nombre, const QString& caption, const QString& tip = QString()) {
  auto* b = new VyrButton(padre);
  b->setObjectName(nombre);
  b->SetCaption(caption);
  if (!tip.isEmpty()) b->setToolTip(tip);
  b->setMinimumWidth(110);
  return b;
}

// RGB with red in the low byte from a Qt colour.
uint32_t Rgb(const QColor& c) { return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16); }

// A colour swatch: the label's edit-style box filled with its edit-style colour.
VyrLabel* Muestra(QWidget* padre, const QString& nombre, uint32_t rgb, QSize medida) {
  auto* l = new VyrLabel(padre);
  l->setObjectName(nombre);
  l->SetWinEditStyle(true);
  l->SetWinEditColor(rgb);
  l->setFixedSize(medida);
  return l;
}

VyrCheck* Casilla(QWidget* padre, const QString& nombre, const QString& caption) {
  auto* c = new VyrCheck(padre);
  c->setObjectName(nombre);
  c->SetCaption(caption);
  return c;
}
}  // namespace

ConfigurarPrograma::ConfigurarPrograma(QWidget* padre) : QDialog(padre) {
  cargando_ = true;
  setObjectName(QStringLiteral("ConfigurarPrograma"));
  setWindowTitle(QStringLiteral("CONFIGURAR CIMBRA 2024"));
  auto* raiz = new QVBoxLayout(this);
  tab1_ = new VyrTab(this);
  tab1_->setObjectName(QStringLiteral("Tab1"));
  tab1_->SetTabCount(2);
  tab1_->SetTabCaption(1, QStringLiteral("Imágen del Menú Principal"));
  tab1_->SetTabCaption(2, QStringLiteral("ToolTip de Ayuda de los Botones"));
  raiz->addWidget(tab1_);

  // Tab 1: wallpaper.
  QWidget* pagina1 = tab1_->Pagina(1);
  auto* h1 = new QHBoxLayout(pagina1);
  auto* qzFrame1 = new VyrFrame(QStringLiteral("Seleccione las Opciones"), pagina1);
  auto* v1 = new QVBoxLayout(qzFrame1);
  image1_ = new VyrPicture(qzFrame1);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setFixedSize(320, 240);
  image1_->SetPictureAutoSize(VyrPicture::Stretch);
  v1->addWidget(image1_, 0, Qt::AlignCenter);
  auto* abrir = Boton(qzFrame1, QStringLiteral("Abrir"), QStringLiteral("Capturar Imagen"));
  FijarTag(abrir, QStringLiteral("Anexar Imagen"));
  abrir->setToolTip(QStringLiteral("Captura una imagen para colocarla \ncomo taìz en el menú principal. "));
  check1_ = Casilla(qzFrame1, QStringLiteral("Check1"), QStringLiteral("Ajustar la Imagen"));
  v1->addWidget(abrir, 0, Qt::AlignLeft);
  v1->addWidget(check1_);
  // The room a smaller preview gives up stays below the controls, which keep their sizes.
  v1->addStretch();
  h1->addWidget(qzFrame1, 2);
  auto* alineaciones = new QVBoxLayout;
  // The position in each array is the stored alignment value, and the two differ on the centre:
  // vertical 0 is centred, 1 top, 2 bottom, while horizontal 0 is left, 1 centred, 2 right.
  // AceptarConfiguracion stores the index of the chosen option, so the order must stay.
  const char* nombresV[] = {"Centrado", "Al tope", "Al fondo"};
  const char* nombresH[] = {"A la izquierda", "Centrado", "A la derecha"};
  auto* marcoV = new VyrFrame(QStringLiteral("Alineación Vertical"), pagina1);
  auto* marcoH = new VyrFrame(QStringLiteral("Alineación Horizontal"), pagina1);
  auto* lv = new QVBoxLayout(marcoV);
  auto* lh = new QVBoxLayout(marcoH);
  for (int i = 0; i < 3; ++i) {
    vertical_[i] = new VyrOption(marcoV);
    vertical_[i]->SetCaption(QString::fromUtf8(nombresV[i]));
    vertical_[i]->setMinimumSize(150, 22);
    lv->addWidget(vertical_[i]);
    horizontal_[i] = new VyrOption(marcoH);
    horizontal_[i]->SetCaption(QString::fromUtf8(nombresH[i]));
    horizontal_[i]->setMinimumSize(150, 22);
    lh->addWidget(horizontal_[i]);
  }
  alineaciones->addWidget(marcoV);
  alineaciones->addWidget(marcoH);
  alineaciones->addStretch();
  h1->addLayout(alineaciones, 1);

  // Tab 2: tooltips.
  QWidget* pagina2 = tab1_->Pagina(2);
  auto* zibFrame1 = new VyrFrame(QStringLiteral("Descripción de la Ayuda de los Botones"), pagina2);
  auto* v2 = new QVBoxLayout(pagina2);
  v2->addWidget(zibFrame1);
  auto* g2 = new QGridLayout(zibFrame1);
  check3_ = Casilla(zibFrame1, QStringLiteral("Check3"), QStringLiteral("ToolTip Centrado"));
  check4_ = Casilla(zibFrame1, QStringLiteral("Check4"), QStringLiteral("ToolTip Tradicional"));
  combo1_ = new VyrCombo(zibFrame1);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  for (int t : kTamanos) combo1_->AddItem(QString::number(t));
  qzLabel1_ = Muestra(zibFrame1, QStringLiteral("QzLabel1"), ConfiguracionToolTips.ColorFondo, QSize(60, 22));
  qzLabel2_ = Muestra(zibFrame1, QStringLiteral("QzLabel2"), ConfiguracionToolTips.ColorLetra, QSize(60, 22));
  lColor_ = Boton(zibFrame1, QStringLiteral("LColor"), QStringLiteral("Color..."));
  auto* zibButton3 =
      Boton(zibFrame1, QStringLiteral("ZibButton3"), QStringLiteral("Color..."), QStringLiteral(" Seleccionar el Color de la Letra "));
  g2->addWidget(check3_, 0, 0, 1, 2);
  g2->addWidget(check4_, 1, 0, 1, 2);
  g2->addWidget(new QLabel(QStringLiteral("Tamaño de  la Letra:"), zibFrame1), 2, 0);
  g2->addWidget(combo1_, 2, 1);
  g2->addWidget(new QLabel(QStringLiteral("Color de Fondo:"), zibFrame1), 3, 0);
  g2->addWidget(qzLabel1_, 3, 1);
  g2->addWidget(lColor_, 3, 2);
  g2->addWidget(new QLabel(QStringLiteral("Color de la Letra:"), zibFrame1), 4, 0);
  g2->addWidget(qzLabel2_, 4, 1);
  g2->addWidget(zibButton3, 4, 2);
  auto* presets = new QHBoxLayout;
  // QzLabel1 and QzLabel2 are the two main swatches, so the five ready-made colours become
  // QzLabel3 to QzLabel7.
  int numero = 3;
  for (uint32_t c : {Rgb(QColor(255, 244, 214)), Rgb(QColor(202, 255, 227)), Rgb(QColor(255, 225, 225)),
                     Rgb(QColor(213, 227, 244)), Rgb(QColor(240, 225, 255))}) {
    VyrLabel* muestra = Muestra(zibFrame1, QStringLiteral("QzLabel%1").arg(numero++), c, QSize(28, 20));
    muestra->setToolTip(QStringLiteral(" Haga Clic para Seleccionar el Color "));
    connect(muestra, &VyrLabel::Click, this, [this, muestra] { ElegirColorFondo(muestra->WinEditColor()); });
    presets->addWidget(muestra);
  }
  presets->addStretch();
  g2->addLayout(presets, 5, 0, 1, 3);
  zibButton1_ = Boton(zibFrame1, QStringLiteral("ZibButton1"), QStringLiteral("Coloque el Cursor en el Botón"));
  zibButton2_ = Boton(zibFrame1, QStringLiteral("ZibButton2"), QStringLiteral("Valores por Defecto"));
  g2->addWidget(zibButton1_, 6, 0, 1, 2);
  g2->addWidget(new QLabel(QStringLiteral("Para Visualizar coloque el Cursor del Ratón sobre el Botón!"), zibFrame1), 7, 0,
                1, 3);
  g2->addWidget(zibButton2_, 6, 2);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  auto* command6 = Boton(this, QStringLiteral("Command6"), QStringLiteral("Aceptar"), QStringLiteral(" Aceptar "));
  auto* command5 = Boton(this, QStringLiteral("Command5"), QStringLiteral("Cancelar"), QStringLiteral(" Cancelar "));
  botones->addWidget(command6);
  botones->addWidget(command5);
  raiz->addLayout(botones);

  // tip1_ goes to ConfigurarToolTips for the dialog as a whole, while AbrirToolTipC restyles tip2_
  // with the settings being tried.
  tip1_ = new VyrToolTip(this);
  tip1_->setObjectName(QStringLiteral("Tip1"));
  tip1_->hide();
  tip2_ = new VyrToolTip(this);
  tip2_->setObjectName(QStringLiteral("Tip2"));
  tip2_->hide();
  DisponerControles(this, true);
  ConfigurarToolTips(this, tip1_);

  // ConfiguraToolTip: the size index is 1 to 7 once the tooltips are set up.
  combo1_->SetListIndex(ConfiguracionToolTips.TamanoLetra);
  qzLabel1_->SetWinEditColor(ConfiguracionToolTips.ColorFondo);
  qzLabel2_->SetWinEditColor(ConfiguracionToolTips.ColorLetra);
  check3_->SetValue(ConfiguracionToolTips.Centrado != 0);
  check4_->SetValue(ConfiguracionToolTips.Tradicional != 0);
  AbrirToolTipC();

  // ColoqueTapiz.
  cajaImagen_ = image1_->size();
  camino_ = LeerCaminoTapiz(ArchivoTapiz());
  // When the path is blank or its file is gone, natural_ stays empty and AjustarImagen below
  // leaves the box as it is.
  if (!camino_.trimmed().isEmpty() && ArchivoPresente(camino_)) {
    image1_->CargarArchivo(camino_);
    natural_ = image1_->Picture().size();
  }
  // A stored value above 2 would index past the three options, so it falls back to 0: centred
  // vertically, left horizontally.
  vertical_[AlineacionVertical <= 2 ? AlineacionVertical : 0]->SetValue(true);
  horizontal_[AlineacionHorizontal <= 2 ? AlineacionHorizontal : 0]->SetValue(true);
  image1_->SetEffectPicture(EfectoTapiz <= 27 ? EfectoTapiz : 0);
  check1_->SetValue(AjustarTapiz != 0);
  AjustarImagen();
  carpetaTapices_ = RutaDatos(QStringLiteral("Tapices"));
  tab1_->SetActiveTab(1);

  connect(abrir, &VyrButton::Click, this, &ConfigurarPrograma::AbrirImagen);
  // The cargando_ test in these three handlers serves ValoresPorDefecto, which changes the combo
  // box and both check boxes in a row and refreshes the preview once at the end.
  connect(combo1_, &VyrCombo::Click, this, [this] {
    if (!cargando_) AbrirToolTipC();
  });
  connect(check3_, &VyrCheck::Click, this, [this] {
    if (!cargando_) AbrirToolTipC();
  });
  connect(check4_, &VyrCheck::Click, this, [this] {
    if (!cargando_) AbrirToolTipC();
  });
  connect(lColor_, &VyrButton::Click, this, [this] {
    const QColor c = QColorDialog::getColor(ColorQt(qzLabel1_->WinEditColor()), this);
    if (c.isValid()) ElegirColorFondo(Rgb(c));
  });
  connect(zibButton3, &VyrButton::Click, this, [this] {
    const QColor c = QColorDialog::getColor(ColorQt(qzLabel2_->WinEditColor()), this);
    if (!c.isValid()) return;
    qzLabel2_->SetWinEditColor(Rgb(c));
    AbrirToolTipC();
  });
  connect(zibButton2_, &VyrButton::Click, this, &ConfigurarPrograma::ValoresPorDefecto);
  connect(command6, &VyrButton::Click, this, &ConfigurarPrograma::AceptarConfiguracion);
  connect(command5, &VyrButton::Click, this, &QDialog::reject);
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  cargando_ = false;
}

uint32_t ConfigurarPrograma::ColorFondoElegido() const { return qzLabel1_->WinEditColor(); }
uint32_t ConfigurarPrograma::ColorLetraElegido() const { return qzLabel2_->WinEditColor(); }

// Restyles tip2_ from the controls, so that the preview buttons show a choice before it is
// accepted. It runs once while loading and again after each change of size, colour, centring or
// style. The size index goes into ConfiguracionToolTips here; the colours, centring and style go
// there in AceptarConfiguracion.
void ConfigurarPrograma::AbrirToolTipC() {
  tip2_->SetCentered(check3_->Value());
  tip2_->SetStyle(check4_->Value() ? VyrToolTip::Standard : VyrToolTip::Balloon);
  tip2_->OptionTerminate(true);
  // Keeps the index inside the eight entries of kTamanos: -1 becomes 0, which is 6 points.
  const int indice = std::clamp(combo1_->ListIndex(), 0, 7);
  tip2_->SetFont(FuenteVyr(QStringLiteral("Arial"), kTamanos[indice]));
  ConfiguracionToolTips.TamanoLetra = uint8_t(indice);
  // While loading, the stored settings win over the boxes; afterwards the boxes hold the user's
  // choice and must not be reset here.
  if (cargando_) {
    check3_->SetValue(ConfiguracionToolTips.Centrado != 0);
    check4_->SetValue(ConfiguracionToolTips.Tradicional != 0);
  }
  tip2_->SetBackColor(qzLabel1_->WinEditColor());
  tip2_->SetForeColor(qzLabel2_->WinEditColor());
  tip2_->ControlName(zibButton1_, QStringLiteral("ToolTip Ejemplo de la descripción del\nbotón seleccionado. "),
                     QStringLiteral("Mensaje del Botón"), 0);
  tip2_->ControlName(zibButton2_, QStringLiteral(" Colocar los Valores por Defecto "), QString(), 0);
  tip2_->ControlName(lColor_, QStringLiteral(" Seleccionar un Color de Fondo "), QString(), 0);
}

void ConfigurarPrograma::ElegirColorFondo(uint32_t rgb) {
  qzLabel1_->SetWinEditColor(rgb);
  AbrirToolTipC();
}

void ConfigurarPrograma::ValoresPorDefecto() {
  cargando_ = true;
  combo1_->SetListIndex(4);
  // The same colour as the first ready-made swatch: red 255, green 244 and blue 214 give 255 + 244
  // * 256 + 214 * 65536 = 14087423.
  qzLabel1_->SetWinEditColor(14087423);
  qzLabel2_->SetWinEditColor(Rgb(QApplication::palette().color(QPalette::ButtonText)));
  check3_->SetValue(false);
  check4_->SetValue(false);
  // Must be cleared before AbrirToolTipC: with it still true, that call would put the stored check
  // box values back over the defaults.
  cargando_ = false;
  AbrirToolTipC();
}

// Fits the picture's proportions into the preview box by the smaller of the two ratios. In a box
// of 320 x 240, a picture of 640 x 240 has ratios 1 and 0.5 and is shown at 320 x 120; one of 80 x
// 80 has 3 and 4 and is enlarged to 240 x 240. An empty size returns early, as it could divide by
// zero.
void ConfigurarPrograma::AjustarImagen() {
  if (natural_.isEmpty()) return;
  const double r = std::min(double(cajaImagen_.height()) / natural_.height(), double(cajaImagen_.width()) / natural_.width());
  image1_->setFixedSize(int(natural_.width() * r), int(natural_.height() * r));
}

// Only picks the file; TomarImagen checks and loads it. The dialog starts in Tapices and later in
// the folder of the last accepted picture.
void ConfigurarPrograma::AbrirImagen() {
  PeticionArchivo p;
  p.titulo = QStringLiteral("Cambiar el Tapiz del Menú Principal");
  p.filtro = QStringLiteral("Archivos de Dibujo (*.bmp *.jpg *.gif *.dib)");
  p.carpeta = carpetaTapices_;
  QString elegido;
  if (!PedirArchivo(this, p, &elegido)) return;
  TomarImagen(elegido);
}

// Both refusals come before any change, so a rejected file leaves the preview, camino_ and the
// alignment as they were. They also come before the hourglass, which therefore needs no restoring
// on those returns.
void ConfigurarPrograma::TomarImagen(const QString& archivo) {
  if (!CaminoTapizAlmacenable(archivo)) {
    // The settings file holds at most 126 characters of the Windows code page for the path.
    MostrarMensaje(QStringLiteral("Archivo: ") + archivo +
                       QStringLiteral("\nLa ruta de la imagen es demasiado larga o tiene caracteres que el archivo de "
                                      "configuración no admite; elija otra ubicación."),
                   QStringLiteral("Cambiar el Tapiz..."), QStringLiteral("Cimbra 2024"), Botones::Aceptar,
                   Predeterminado::Boton1, Icono::Advertencia);
    return;
  }
  if (const QString m = RevisarImagenTapiz(archivo); !m.isEmpty())
    return void(MostrarMensaje(m, QStringLiteral("Cambiar el Tapiz..."), QStringLiteral("Cimbra 2024"),
                               Botones::Aceptar, Predeterminado::Boton1, Icono::Advertencia));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  carpetaTapices_ = QFileInfo(archivo).absolutePath();
  // Choosing the path already in use, compared without case, keeps the alignment and the fit. The
  // effect is cleared in either case.
  if (archivo.compare(camino_, Qt::CaseInsensitive) != 0) {
    // Back to the full box before loading, because the previous picture may have left the control
    // smaller.
    image1_->setFixedSize(cajaImagen_);
    image1_->CargarArchivo(archivo);
    natural_ = image1_->Picture().size();
    AlineacionVertical = 0;
    AlineacionHorizontal = 0;
    vertical_[0]->SetValue(true);
    horizontal_[1]->SetValue(true);
    camino_ = archivo;
    check1_->SetValue(false);
    AjustarImagen();
  }
  image1_->SetEffectPicture(0);
  EfectoTapiz = 0;
  QApplication::restoreOverrideCursor();
}

void ConfigurarPrograma::AceptarConfiguracion() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  MenuPrincipal* principal = VentanaPrincipal();
  if (principal) principal->Imagen()->SetPicture(image1_->Picture());
  // The option's index is the stored value; a group with no option set keeps its old one.
  for (int i = 0; i < 3; ++i) {
    if (vertical_[i]->Value()) AlineacionVertical = uint8_t(i);
    if (horizontal_[i]->Value()) AlineacionHorizontal = uint8_t(i);
  }
  // True is stored as -1 here and in the tooltip flags, so readers must compare with 0, as the
  // constructor does, and not with 1.
  AjustarTapiz = check1_->Value() ? -1 : 0;
  ConfiguracionToolTips.TamanoLetra = uint8_t(std::clamp(combo1_->ListIndex(), 0, 7));
  ConfiguracionToolTips.ColorFondo = qzLabel1_->WinEditColor();
  ConfiguracionToolTips.ColorLetra = qzLabel2_->WinEditColor();
  ConfiguracionToolTips.Centrado = check3_->Value() ? -1 : 0;
  ConfiguracionToolTips.Tradicional = check4_->Value() ? -1 : 0;
  EfectoTapiz = uint8_t(image1_->EffectPicture());
  if (principal) {
    // Painting is held back so that the new effect and the new placement appear together.
    principal->setUpdatesEnabled(false);
    principal->Imagen()->SetEffectPicture(EfectoTapiz);
    principal->ColoqueImagen();
    principal->setUpdatesEnabled(true);
  }
  CaminoTapiz = camino_;
  GuardarConfiguracionTapiz(camino_);
  accept();
  QApplication::restoreOverrideCursor();
}

}  // namespace cimbra
