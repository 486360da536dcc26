// The picture page of the property dialog ("Image"): the list of the control's picture
// properties, a preview fitted into its frame, "Add Picture", "Remove Picture" and the PNG check box.
#include <QCheckBox>
#include <algorithm>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "controls/base/ControlVyr.h"
#include "controls/base/Fuentes.h"
#include "controls/base/PaginaPropiedades.h"
#include "controls/base/Twips.h"
#include "controls/imaging/LecturaPNG.h"

namespace cimbra {

namespace {

// The library's filters ("description|patterns;") in the form the file dialog takes.
QString FiltroDialogo(const QString& filtro) {
  const QStringList partes = filtro.split(QLatin1Char('|'));
  if (partes.size() != 2) return filtro;
  // Skipping empty parts drops the piece after the last semicolon: "All Picture
  // Files|*.bmp;*.ico;" becomes "All Picture Files (*.bmp *.ico)". Text without exactly one bar is
  // passed on as it is.
  QStringList patrones = partes[1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
  return QStringLiteral("%1 (%2)").arg(partes[0], patrones.join(QLatin1Char(' ')));
}

}  // namespace

// Fills the widget pointers of png_, which the other picture methods use; until this has run they
// test png_.lista or png_.casilla for null. The widgets belong to the sheet through Qt's parent
// links, so nothing here is deleted by hand.
QWidget* DialogoPropiedades::CrearPaginaPNG(QWidget* padre) {
  auto* hoja = new QWidget(padre);
  // Places in twips as the page lays them out (5955 x 3840).
  hoja->setMinimumSize(RectTwips(0, 0, 5955, 3840).size());
  auto* rotuloLista = new QLabel(QStringLiteral("Properties:"), hoja);
  rotuloLista->setGeometry(RectTwips(90, 30, 1965, 255));
  png_.lista = new QListWidget(hoja);
  png_.lista->setObjectName(QStringLiteral("List1"));
  png_.lista->setGeometry(RectTwips(90, 300, 2175, 2205));
  auto* rotuloVista = new QLabel(QStringLiteral("Preview:"), hoja);
  rotuloVista->setGeometry(RectTwips(2340, 30, 1965, 255));
  auto* marco = new QFrame(hoja);
  marco->setObjectName(QStringLiteral("PicContainer"));
  marco->setFrameShape(QFrame::Box);
  marco->setAutoFillBackground(true);
  QPalette blanco = marco->palette();
  blanco.setColor(QPalette::Window, Qt::white);
  marco->setPalette(blanco);
  marco->setGeometry(RectTwips(2340, 300, 3465, 2745));
  png_.marco = marco;
  png_.vista = new QLabel(marco);
  png_.vista->setObjectName(QStringLiteral("Picture3"));
  png_.casilla = new QCheckBox(QStringLiteral("It is a PNG Picture"), hoja);
  png_.casilla->setObjectName(QStringLiteral("Check1"));
  png_.casilla->setEnabled(false);
  png_.casilla->setGeometry(RectTwips(90, 2700, 2175, 315));
  auto* aviso = new QLabel(QStringLiteral(" Now You can add PNG"), hoja);
  aviso->setObjectName(QStringLiteral("Label3"));
  aviso->setFrameShape(QFrame::Box);
  aviso->setAutoFillBackground(true);
  QPalette crema = aviso->palette();
  crema.setColor(QPalette::Window, ColorQt(0x00C1EEFFu));
  aviso->setPalette(crema);
  aviso->setFont(FuenteVyr(QStringLiteral("Arial"), 9));
  aviso->setGeometry(RectTwips(90, 3150, 2175, 285));
  auto* abrir = new QPushButton(QStringLiteral("Add Picture"), hoja);
  abrir->setObjectName(QStringLiteral("cmdOpenDlg"));
  abrir->setGeometry(RectTwips(2340, 3150, 1605, 375));
  auto* quitar = new QPushButton(QStringLiteral("Remove Picture"), hoja);
  quitar->setObjectName(QStringLiteral("cmdDel"));
  quitar->setGeometry(RectTwips(4215, 3150, 1605, 375));
  // Runs on a click and also when CargarImagen selects a row from code.
  connect(png_.lista, &QListWidget::currentRowChanged, this, [this] {
    if (!cargando_) MostrarEntrada();
  });
  connect(abrir, &QPushButton::clicked, this, [this] {
    // The entry chosen here decides both the file filter and the property the picture is loaded
    // for; with no row selected no file dialog opens.
    const Editor_* e = EntradaElegida();
    if (!e) return;
    const QString ruta =
        QFileDialog::getOpenFileName(this, QStringLiteral("Load Picture"), QString(), FiltroDialogo(FiltroImagen()));
    if (!ruta.isEmpty()) CargarImagen(e->campo.propiedad, ruta);
  });
  connect(quitar, &QPushButton::clicked, this, [this] { QuitarImagen(); });
  return hoja;
}

void DialogoPropiedades::FijarTextoPNG(const QString& texto) {
  // The check box exists only when one of the dialog's pages was built as the picture page.
  if (png_.casilla) png_.casilla->setText(texto);
}

QListWidget* DialogoPropiedades::ListaImagenes() const { return png_.lista; }
QCheckBox* DialogoPropiedades::CasillaPNG() const { return png_.casilla; }
QLabel* DialogoPropiedades::VistaPrevia() const { return png_.vista; }

DialogoPropiedades::Editor_* DialogoPropiedades::EntradaElegida() {
  // Casting const away is sound here because this overload runs on a non-const dialog; the search
  // itself stays in one place.
  return const_cast<Editor_*>(static_cast<const DialogoPropiedades*>(this)->EntradaElegida());
}

// The result points into editores_, so it must not be kept across a change of that vector. It is
// null without a picture page or a selected row.
const DialogoPropiedades::Editor_* DialogoPropiedades::EntradaElegida() const {
  if (!png_.lista) return nullptr;
  int fila = png_.lista->currentRow();
  if (fila < 0) return nullptr;
  for (const Editor_& e : editores_) {
    if (e.campo.clase != CampoPagina::Imagen) continue;
    // The row counts picture fields only: for row 1 the first picture field lowers fila to 0 and
    // the second one is returned. CargarImagen does the reverse count.
    if (fila-- == 0) return &e;
  }
  return nullptr;
}

QString DialogoPropiedades::FiltroImagen() const {
  const Editor_* e = EntradaElegida();
  // Tested before the flag table, so MouseIcon gets the short filter even if marcas_ has an entry
  // for it.
  if (!e || e->campo.propiedad.compare(QLatin1String("MouseIcon"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("All Picture Files|*.bmp;*.ico;");
  // PNG is offered only for a property that has a companion flag property in marcas_, where the
  // PNG state can be stored.
  if (marcas_.count(e->campo.propiedad)) return QStringLiteral("All Picture Files|*.bmp;*.ico;*.gif;*.png;*.jpg;");
  return QStringLiteral("All Picture Files|*.bmp;*.ico;*.gif;*.jpg;");
}

QImage DialogoPropiedades::ImagenMostrada() const { return png_.mostrada; }

// The entry's picture and flag as the control holds them; the page's own picture stays.
void DialogoPropiedades::MostrarEntrada() {
  const Editor_* e = EntradaElegida();
  bool png = false;
  QImage imagen;
  if (e && control_) {
    const auto marca = marcas_.find(e->campo.propiedad);
    // Only the lowest bit counts, so a flag kept as 1 or as -1 reads as set.
    if (marca != marcas_.end()) png = control_->Propiedad(marca->second).toInt() & 1;
    const QVariant v = control_->Propiedad(e->campo.propiedad);
    if (v.canConvert<QPixmap>()) imagen = qvariant_cast<QPixmap>(v).toImage();
  }
  // The box has to be set before AjustarVista, which reads it to decide whether the key colour is
  // left out.
  png_.casilla->setChecked(png);
  AjustarVista(imagen);
}

// Holds a picture as the page's pending change without touching the control; AplicarPaginaPNG
// writes it later. A null image stands for removal.
void DialogoPropiedades::MostrarImagenPagina(const QImage& imagen, bool esPNG) {
  png_.imagen = imagen;
  png_.cambiada = true;
  png_.casilla->setChecked(esPNG);
  AjustarVista(imagen);
  // No page number is passed: the picture page tracks its change in png_.cambiada, and only the
  // dialog as a whole is marked.
  Marcar(-1);
}

bool DialogoPropiedades::AplicarPaginaPNG() {
  const Editor_* e = EntradaElegida();
  // Nothing to write counts as success, so Aplicar can call this for dialogs without a picture
  // page too.
  if (!png_.cambiada || !e || !control_) return true;
  const auto marca = marcas_.find(e->campo.propiedad);
  // The flag goes first, so the control already holds it when the picture arrives.
  if (marca != marcas_.end()) control_->FijarPropiedad(marca->second, png_.casilla->isChecked());
  // A null image is sent as an empty QVariant, which is how a removed picture reaches the control.
  const QVariant valor = png_.imagen.isNull() ? QVariant() : QVariant(QPixmap::fromImage(png_.imagen));
  if (!control_->FijarPropiedad(e->campo.propiedad, valor)) {
    Avisar(QStringLiteral("El control no acepta el valor de \"%1\".").arg(e->campo.rotulo));
    return false;
  }
  png_.cambiada = false;
  return true;
}

void DialogoPropiedades::AjustarVista(const QImage& imagen) {
  png_.mostrada = imagen;
  png_.vista->clear();
  // Leaving here also keeps the ratio below from dividing by a zero width or height.
  if (imagen.isNull()) return;
  // 90 % of the frame along the picture's longer side (a square counts as wide), less when the other
  // side would pass 90 % of the frame; centred.
  const double W = imagen.width(), H = imagen.height();
  const double CW = png_.marco->width(), CH = png_.marco->height();
  const bool ancha = W >= H;
  const double r = ancha ? H / W : W / H;
  const double marcoLargo = ancha ? CW : CH, marcoCorto = ancha ? CH : CW;
  double largo = 0.9 * marcoLargo, corto = largo * r;
  // In a frame of 231 x 183, a 400 x 300 picture gets 207.9 x 155.9 and fits, while a square one
  // would be 207.9 high, over the limit of 164.7, and is cut back to 164.7 on both sides.
  if (corto > 0.9 * marcoCorto) {
    corto = 0.9 * marcoCorto;
    largo = corto / r;
  }
  const double ancho = ancha ? largo : corto, alto = ancha ? corto : largo;
  // A very thin picture can come out below one pixel; 1000 x 1 in that frame gives a height of
  // 0.2, and scaling to 0 would leave no picture.
  const int w = std::max(1, static_cast<int>(ancho)), h = std::max(1, static_cast<int>(alto));
  png_.vista->setGeometry((png_.marco->width() - w) / 2, (png_.marco->height() - h) / 2, w, h);
  // A PNG's key colour is left out pixel by pixel, so the white frame shows through its
  // transparent parts.
  const bool clave = png_.casilla->isChecked();
  const QImage vista = clave ? ConClaveTransparente(imagen, kColorClavePNG) : imagen;
  // The proportions are already in w and h, so the scaling may ignore them. With a key colour the
  // nearest pixel is taken, since smoothing would blend clear and solid pixels along the edges.
  png_.vista->setPixmap(QPixmap::fromImage(
      vista.scaled(w, h, Qt::IgnoreAspectRatio, clave ? Qt::FastTransformation : Qt::SmoothTransformation)));
}

void DialogoPropiedades::QuitarImagen() {
  // MostrarImagenPagina uses the check box and the preview without testing them, so it must not
  // run when the picture page was not built.
  if (!png_.lista) return;
  MostrarImagenPagina(QImage(), false);
}

}  // namespace cimbra
