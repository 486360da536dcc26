/*
 * Builds a tabbed dialog that edits one control's properties from a list of page definitions. The
 * constructor makes the editors and records them in editores_, Cargar fills them from the control,
 * edits mark their page through Marcar, and Aplicar checks and writes the fields of marked pages,
 * then loads again. The first page made up only of pictures gets the special picture page, whose
 * pending change is kept in png_ and written by AplicarPaginaPNG. While cargando_ is set, the
 * signals that the editors send as they are filled do not count as edits.
 */
#include "controls/base/PaginaPropiedades.h"

#include <charconv>
#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/base/ControlVyr.h"

namespace cimbra {

namespace {
// The label is read as UTF-8 so that it can carry accents; the property name is read as Latin-1.
CampoPagina Campo(const char* propiedad, const char* rotulo, CampoPagina::Clase clase) {
  CampoPagina c;
  c.propiedad = QString::fromLatin1(propiedad);
  c.rotulo = QString::fromUtf8(rotulo);
  c.clase = clase;
  return c;
}
}  // namespace

// Both limits are allowed values. They are enforced by ValorDe when the page is applied, not while
// the user types.
CampoPagina CampoPagina::Numero(const char* propiedad, const char* rotulo, int minimo, int maximo) {
  CampoPagina c = Campo(propiedad, rotulo, Entero);
  c.minimo = minimo;
  c.maximo = maximo;
  return c;
}
CampoPagina CampoPagina::Casilla(const char* propiedad, const char* rotulo) { return Campo(propiedad, rotulo, Logico); }
CampoPagina CampoPagina::De(const char* propiedad, const char* rotulo, QStringList opciones) {
  CampoPagina c = Campo(propiedad, rotulo, Lista);
  c.opciones = std::move(opciones);
  return c;
}
CampoPagina CampoPagina::TextoLibre(const char* propiedad, const char* rotulo) { return Campo(propiedad, rotulo, Texto); }
CampoPagina CampoPagina::NumeroReal(const char* propiedad, const char* rotulo) { return Campo(propiedad, rotulo, Real); }
// The property name serves as the label too.
CampoPagina CampoPagina::ColorOle(const char* propiedad) { return Campo(propiedad, propiedad, Color); }
CampoPagina CampoPagina::Picture(const char* propiedad, const char* rotulo) {
  // A null label falls back to the property name.
  return Campo(propiedad, rotulo ? rotulo : propiedad, Imagen);
}

namespace {
// One handler shared by all dialogs. As a static inside the function it is built on first use, so
// setting it early, even during static initialisation, works.
std::function<void(const QString&)>& AvisoPaginas() {
  static std::function<void(const QString&)> aviso;
  return aviso;
}
}  // namespace

// Setting an empty function brings the message box back.
void DialogoPropiedades::FijarAviso(std::function<void(const QString& texto)> aviso) { AvisoPaginas() = std::move(aviso); }

void DialogoPropiedades::Avisar(const QString& texto) {
  if (AvisoPaginas()) {
    AvisoPaginas()(texto);
    return;
  }
  QMessageBox::warning(this, windowTitle(), texto);
}

QString DialogoPropiedades::TextoColor(uint32_t color) {
  // Padded to eight digits: 255 becomes &H000000FF&.
  return QStringLiteral("&H%1&").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

// Reads what TextoColor writes, and plain decimal as well: "&HFF&", "&hff" and "255" all give 255.
// On failure the caller's colour is left unchanged.
bool DialogoPropiedades::LeerColor(const QString& texto, uint32_t& color) {
  QString t = texto.trimmed();
  bool ok = false;
  qulonglong v = 0;
  if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
    t = t.mid(2);
    if (t.endsWith(QLatin1Char('&'))) t.chop(1);
    // With at most eight hexadecimal digits the value fits 32 bits; for decimal text the limit is
    // tested further down, so 4294967296 is refused.
    if (t.isEmpty() || t.size() > 8) return false;
    v = t.toULongLong(&ok, 16);
  } else {
    v = t.toULongLong(&ok, 10);
  }
  if (!ok || v > 0xFFFFFFFFull) return false;
  color = static_cast<uint32_t>(v);
  return true;
}

DialogoPropiedades::DialogoPropiedades(ControlVyr* control, const std::vector<DefinicionPagina>& paginas,
                                       QWidget* padre)
    : QDialog(padre), control_(control), pestanas_(new QTabWidget(this)) {
  setWindowTitle(QStringLiteral("Propiedades"));
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(pestanas_);
  for (const DefinicionPagina& pagina : paginas) {
    const bool soloImagenes =
        !pagina.campos.empty() && std::all_of(pagina.campos.begin(), pagina.campos.end(),
                                              [](const CampoPagina& c) { return c.clase == CampoPagina::Imagen; });
    // png_ holds one set of widgets, so a second page of pictures only is built below with
    // ordinary load buttons.
    if (soloImagenes && !png_.lista) {
      QWidget* hoja = CrearPaginaPNG(pestanas_);
      for (const CampoPagina& campo : pagina.campos) {
        Editor_ e;
        e.campo = campo;
        // The entries of this page share the list as their widget; CargarImagen tells them from
        // button fields by that.
        e.widget = png_.lista;
        editores_.push_back(e);
        png_.lista->addItem(campo.rotulo);
      }
      png_.lista->setCurrentRow(0);
      pestanas_->addTab(hoja, pagina.nombre);
      // Keeps cambiadas_ in step with the tabs, so the index of a later page still matches its
      // tab.
      cambiadas_.push_back(false);
      continue;
    }
    auto* hoja = new QWidget(pestanas_);
    auto* forma = new QFormLayout(hoja);
    // Taken before the push, so it is the index of the page being built.
    const int n = static_cast<int>(cambiadas_.size());
    cambiadas_.push_back(false);
    const auto marcar = [this, n] { Marcar(n); };
    for (const CampoPagina& campo : pagina.campos) {
      Editor_ e;
      e.campo = campo;
      e.pagina = n;
      switch (campo.clase) {
        case CampoPagina::Logico: {
          auto* c = new QCheckBox(hoja);
          connect(c, &QCheckBox::toggled, this, marcar);
          e.widget = c;
          break;
        }
        case CampoPagina::Lista: {
          auto* c = new QComboBox(hoja);
          // The value of an option is its position in the list, which is what Cargar and ValorDe
          // rely on.
          for (int i = 0; i < campo.opciones.size(); ++i) c->addItem(campo.opciones[i], i);
          connect(c, &QComboBox::currentIndexChanged, this, marcar);
          e.widget = c;
          break;
        }
        case CampoPagina::Imagen: {
          auto* b = new QPushButton(QStringLiteral("Cargar…"), hoja);
          // Copied because the button is clicked long after the loop, when the reference to the
          // field may no longer be valid.
          const QString nombre = campo.propiedad;
          connect(b, &QPushButton::clicked, this, [this, nombre] {
            const QString ruta = QFileDialog::getOpenFileName(this, QStringLiteral("Abrir imagen"), QString(),
                                                              QStringLiteral("Imágenes PNG (*.png)"));
            if (!ruta.isEmpty()) CargarImagen(nombre, ruta);
          });
          e.widget = b;
          break;
        }
        case CampoPagina::Color: {
          auto* fila = new QWidget(hoja);
          auto* h = new QHBoxLayout(fila);
          h->setContentsMargins(0, 0, 0, 0);
          auto* l = new QLineEdit(fila);
          l->setObjectName(campo.propiedad);
          auto* b = new QPushButton(QStringLiteral("…"), fila);
          b->setFixedWidth(28);
          h->addWidget(l);
          h->addWidget(b);
          connect(l, &QLineEdit::textChanged, this, marcar);
          connect(b, &QPushButton::clicked, this, [this, l, n] {
            uint32_t c = 0;
            // The result is not needed: unreadable text leaves c at 0 and the colour dialog starts
            // from there.
            LeerColor(l->text(), c);
            const QColor elegido = QColorDialog::getColor(ColorQt(c), this);
            if (!elegido.isValid()) return;
            l->setText(TextoColor(RgbDeQt(elegido)));
            // Setting the same text again sends no textChanged, so the page is marked here even if
            // the chosen colour equals the one shown.
            Marcar(n);
          });
          e.widget = l;
          forma->addRow(campo.rotulo, fila);
          editores_.push_back(e);
          // Skips the common code below, which would add the line edit as a row of its own and
          // take it out of its place beside the button.
          continue;
        }
        case CampoPagina::Entero:
        case CampoPagina::Real:
        case CampoPagina::Texto: {
          auto* l = new QLineEdit(hoja);
          connect(l, &QLineEdit::textChanged, this, marcar);
          e.widget = l;
          break;
        }
      }
      e.widget->setObjectName(campo.propiedad);
      forma->addRow(campo.rotulo, e.widget);
      editores_.push_back(e);
    }
    if (!pagina.escritura.isEmpty()) {
      // Each field has added exactly one entry, so this page's editors are the last campos.size()
      // ones.
      const auto desde = editores_.end() - static_cast<std::ptrdiff_t>(pagina.campos.size());
      // Changes the order of writing only; the rows are already laid out. With fields A, B, C and
      // escritura C, A the order becomes C, A, B: unlisted names go last and, as the sort is
      // stable, keep their page order.
      std::stable_sort(desde, editores_.end(), [&pagina](const Editor_& a, const Editor_& b) {
        const auto lugar = [&pagina](const Editor_& e) {
          const qsizetype i = pagina.escritura.indexOf(e.campo.propiedad);
          return i < 0 ? pagina.escritura.size() : i;
        };
        return lugar(a) < lugar(b);
      });
    }
    pestanas_->addTab(hoja, pagina.nombre);
  }
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
  botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
  botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
  botones->button(QDialogButtonBox::Apply)->setText(QStringLiteral("Aplicar"));
  botones->button(QDialogButtonBox::Apply)->setObjectName(QStringLiteral("Aplicar"));
  botones->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Aceptar"));
  connect(botones->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] { Aplicar(); });
  connect(botones, &QDialogButtonBox::accepted, this, [this] {
    // A failed apply leaves the dialog open, so the user can correct the field.
    if (Aplicar()) accept();
  });
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  raiz->addWidget(botones);
  // Has to come last: it needs the complete editores_, and it clears the marks that building the
  // widgets has set.
  Cargar();
}

void DialogoPropiedades::Marcar(int pagina) {
  if (cargando_) return;
  cambiado_ = true;
  // A page of -1 marks only the dialog, which is how the picture page reports a change.
  if (pagina >= 0 && pagina < static_cast<int>(cambiadas_.size())) cambiadas_[pagina] = true;
}

// Names are compared without regard to case. For a field of the picture page the result is the
// shared list; an unknown name gives null.
QWidget* DialogoPropiedades::Editor(const QString& propiedad) const {
  for (const Editor_& e : editores_)
    if (e.campo.propiedad.compare(propiedad, Qt::CaseInsensitive) == 0) return e.widget;
  return nullptr;
}

namespace {
// A single-precision value reads as the shortest text that gives it back (99.9, not
// 99.9000015258789); a double keeps fifteen digits.
QString TextoReal(const QVariant& v) {
  if (v.typeId() != QMetaType::Float) return QString::number(v.toDouble(), 'g', 15);
  char texto[32];
  const auto r = std::to_chars(texto, texto + sizeof texto, v.toFloat());
  // to_chars writes no terminating zero, so the length comes from the returned pointer.
  return QString::fromLatin1(texto, int(r.ptr - texto));
}
}  // namespace

void DialogoPropiedades::Cargar() {
  // Must be set before the first editor is filled, because setChecked, setCurrentIndex and setText
  // send the same signals as the user's edits.
  cargando_ = true;
  for (Editor_& e : editores_) {
    const QVariant v = control_ ? control_->Propiedad(e.campo.propiedad) : QVariant();
    // Kept so that ValorDe can hand back a value the list does not offer, and Aplicar can tell an
    // unchanged value from a new one.
    e.cargado = v;
    e.pendiente = QVariant();
    switch (e.campo.clase) {
      case CampoPagina::Logico: static_cast<QCheckBox*>(e.widget)->setChecked(v.toBool()); break;
      case CampoPagina::Lista: {
        auto* c = static_cast<QComboBox*>(e.widget);
        const int i = v.toInt();
        // A value outside the options shows no entry instead of a wrong one: with three options, 3
        // and -1 both select nothing.
        c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
        break;
      }
      case CampoPagina::Color: static_cast<QLineEdit*>(e.widget)->setText(TextoColor(v.toUInt())); break;
      case CampoPagina::Entero: static_cast<QLineEdit*>(e.widget)->setText(QString::number(v.toInt())); break;
      case CampoPagina::Real: static_cast<QLineEdit*>(e.widget)->setText(TextoReal(v)); break;
      case CampoPagina::Texto:
        static_cast<QLineEdit*>(e.widget)->setText(control_ ? control_->TextoEnPagina(e.campo.propiedad) : v.toString());
        break;
      case CampoPagina::Imagen: e.quitar = false; break;
    }
  }
  // Called directly because the list's own handler does nothing during a load.
  if (png_.lista) MostrarEntrada();
  cargando_ = false;
  cambiado_ = false;
  std::fill(cambiadas_.begin(), cambiadas_.end(), false);
}

bool DialogoPropiedades::CargarImagen(const QString& propiedad, const QString& ruta) {
  for (Editor_& e : editores_) {
    if (e.campo.propiedad.compare(propiedad, Qt::CaseInsensitive) != 0 || e.campo.clase != CampoPagina::Imagen)
      continue;
    QImage imagen;
    QString error;
    // Only a loader set in cargador_ can supply its own error text; QImage::load leaves it empty
    // and the general message is shown.
    const bool ok = cargador_ ? cargador_(ruta, imagen, error) : imagen.load(ruta);
    if (!ok || imagen.isNull()) {
      Avisar(error.isEmpty() ? QStringLiteral("No se pudo leer la imagen \"%1\".").arg(ruta) : error);
      return false;
    }
    // A name ending in ".png", blanks aside and in any case, is a PNG.
    const bool esPNG = ruta.trimmed().toUpper().endsWith(QLatin1String(".PNG"));
    if (e.widget == png_.lista && png_.lista) {
      // The row is the number of picture fields before this one, the count that EntradaElegida
      // undoes.
      int fila = 0;
      for (const Editor_& x : editores_) {
        if (&x == &e) break;
        if (x.campo.clase == CampoPagina::Imagen) ++fila;
      }
      // Must precede MostrarImagenPagina: a change of row shows the control's present picture,
      // which would otherwise replace the new one. It also makes this property the one that Apply
      // writes to.
      png_.lista->setCurrentRow(fila);
      MostrarImagenPagina(imagen, esPNG);
      return true;
    }
    // The picture waits here until Aplicar writes it; choosing one cancels a pending removal.
    e.pendiente = imagen;
    e.quitar = false;
    e.esPNG = esPNG;
    Marcar(e.pagina);
    return true;
  }
  return false;
}

// Turns an editor's content into the value to write, or returns false with a message. The casts
// depend on the constructor having made the matching widget for each kind of field.
bool DialogoPropiedades::ValorDe(const Editor_& e, QVariant& valor, QString& error) const {
  switch (e.campo.clase) {
    case CampoPagina::Logico: valor = static_cast<QCheckBox*>(e.widget)->isChecked(); return true;
    case CampoPagina::Lista: {
      // A list that shows no entry (a value it does not offer) leaves the value as it was.
      const int i = static_cast<QComboBox*>(e.widget)->currentIndex();
      valor = i >= 0 ? QVariant(i) : e.cargado;
      return true;
    }
    case CampoPagina::Texto: valor = static_cast<QLineEdit*>(e.widget)->text(); return true;
    case CampoPagina::Imagen: valor = e.pendiente; return true;
    case CampoPagina::Color: {
      uint32_t c = 0;
      if (!LeerColor(static_cast<QLineEdit*>(e.widget)->text(), c)) {
        error = QStringLiteral("\"%1\" no es un color válido (&&HBBGGRR&&).").arg(e.campo.rotulo);
        return false;
      }
      valor = static_cast<uint>(c);
      return true;
    }
    case CampoPagina::Real: {
      bool ok = false;
      const double v = static_cast<QLineEdit*>(e.widget)->text().trimmed().toDouble(&ok);
      if (!ok || !std::isfinite(v)) {
        error = QStringLiteral("\"%1\" debe ser un número.").arg(e.campo.rotulo);
        return false;
      }
      valor = v;
      return true;
    }
    case CampoPagina::Entero: {
      bool ok = false;
      const int v = static_cast<QLineEdit*>(e.widget)->text().trimmed().toInt(&ok);
      // With limits 1 and 10, "10" passes while "11", "2.5" and an empty field are refused.
      if (!ok || v < e.campo.minimo || v > e.campo.maximo) {
        error = QStringLiteral("\"%1\" debe ser un número entero entre %2 y %3.")
                    .arg(e.campo.rotulo)
                    .arg(e.campo.minimo)
                    .arg(e.campo.maximo);
        return false;
      }
      valor = v;
      return true;
    }
  }
  return false;
}

bool DialogoPropiedades::Aplicar() {
  if (!control_) return false;
  bool todo = true;
  for (Editor_& e : editores_) {
    // Marks are kept by page, not by field, so a single edit sends every field of its page through
    // the check and the write.
    if (e.pagina < 0 || !cambiadas_[e.pagina]) continue;
    QVariant valor;
    QString error;
    // Each field is checked just before it is written, so fields ahead of a bad one have already
    // reached the control.
    if (!ValorDe(e, valor, error)) {
      // What was written before stays; the fields keep the user's text to be put right.
      Avisar(error);
      cambiado_ = true;
      return false;
    }
    if (e.campo.clase == CampoPagina::Imagen) {
      // Neither chosen nor removed: going on would write an empty picture over the one the control
      // has.
      if (!e.pendiente.isValid() && !e.quitar) continue;
      valor = e.quitar ? QVariant() : QVariant(QPixmap::fromImage(qvariant_cast<QImage>(e.pendiente)));
      const auto marca = marcas_.find(e.campo.propiedad);
      // Written before the picture, as on the picture page; a removal clears the flag.
      if (marca != marcas_.end()) control_->FijarPropiedad(marca->second, !e.quitar && e.esPNG);
    }
    // The count before the write, compared afterwards to see whether the control showed a message
    // of its own.
    const int avisos = AvisosDeRechazo();
    // A refused value that equals the loaded one is no failure; it was only sent because another
    // field of the page changed.
    if (!control_->FijarPropiedad(e.campo.propiedad, valor) && !BolsaPropiedades::Iguales(valor, e.cargado)) {
      todo = false;
      // A control that showed its own message has said why; one that refused silently is explained here.
      if (AvisosDeRechazo() == avisos) {
        const QString motivo = control_->MotivoRechazo(e.campo.propiedad, valor);
        Avisar(motivo.isEmpty() ? QStringLiteral("El control no acepta el valor de \"%1\".").arg(e.campo.rotulo)
                                : QStringLiteral("El control no acepta el valor de \"%1\": %2.").arg(e.campo.rotulo, motivo));
      }
      // An error ends the apply: the later fields are not written and keep the user's text.
      if (control_->RechazoDetiene(e.campo.propiedad)) {
        cambiado_ = true;
        return false;
      }
    }
  }
  // Runs even when a field above was refused without stopping the apply.
  if (!AplicarPaginaPNG()) todo = false;
  // Shows what the control really holds after the writes, so a refused field goes back to the
  // control's value. This also clears cambiado_, which is why the next line sets it again after a
  // refusal.
  Cargar();
  if (!todo) cambiado_ = true;
  return todo;
}

}  // namespace cimbra
