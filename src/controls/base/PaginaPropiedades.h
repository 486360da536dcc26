#pragma once
// Property pages of the controls: a dialog of pages whose fields load and apply by property name
// on the selected control. Apply writes every field of each page the user changed, in the page's
// order, and stops at a field that does not read or whose refusal raised an error; any other value
// the control refuses is reported, the control keeps its old value and the apply goes on.
#include <QDialog>
#include <QImage>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QTabWidget;
class QWidget;

namespace cimbra {

class ControlVyr;

struct CampoPagina {
  enum Clase { Entero, Color, Logico, Lista, Texto, Imagen, Real };
  QString propiedad;
  QString rotulo;
  Clase clase = Entero;
  QStringList opciones;  // Lista: the texts of values 0, 1, 2, ...
  int minimo = -32768, maximo = 32767;  // Entero

  // One field of each kind; a colour or picture field is labelled with its property's name.
  static CampoPagina Numero(const char* propiedad, const char* rotulo, int minimo = -32768, int maximo = 32767);
  static CampoPagina Casilla(const char* propiedad, const char* rotulo);
  static CampoPagina De(const char* propiedad, const char* rotulo, QStringList opciones);
  static CampoPagina TextoLibre(const char* propiedad, const char* rotulo);
  // A real number, shown and read with the program's point for decimals.
  static CampoPagina NumeroReal(const char* propiedad, const char* rotulo);
  static CampoPagina ColorOle(const char* propiedad);
  static CampoPagina Picture(const char* propiedad, const char* rotulo = nullptr);
};

struct DefinicionPagina {
  QString nombre;  // the page's name, shown on its tab
  std::vector<CampoPagina> campos;
  // The properties in the order Apply writes them, where it is not the order shown.
  QStringList escritura = {};
};

// Reads a picture file for an Imagen field; false with a message when it cannot.
using CargadorImagen = std::function<bool(const QString& ruta, QImage& imagen, QString& error)>;

class DialogoPropiedades : public QDialog {
  Q_OBJECT

 public:
  DialogoPropiedades(ControlVyr* control, const std::vector<DefinicionPagina>& paginas, QWidget* padre = nullptr);

  // Loads every field from the control (the pages' SelectionChanged).
  void Cargar();
  // Writes the changed pages (the pages' ApplyChanges); false when a field did not read or a value was refused.
  bool Aplicar();
  bool Cambiado() const { return cambiado_; }

  // The editor of a property's field (QLineEdit, QCheckBox, QComboBox or the picture button).
  QWidget* Editor(const QString& propiedad) const;
  // Puts a picture file into an Imagen field as the open button does, without the file dialog.
  bool CargarImagen(const QString& propiedad, const QString& ruta);
  void FijarCargador(CargadorImagen cargador) { cargador_ = std::move(cargador); }
  // A property set with an applied picture: true when it came from a PNG file (the picture's PNG flag).
  void FijarMarcaImagen(const QString& propiedadImagen, const QString& propiedadMarca) {
    marcas_[propiedadImagen] = propiedadMarca;
  }
  // The caption of the picture page's PNG check box ("It is a PNG Picture" unless set).
  void FijarTextoPNG(const QString& texto);

  // The picture page (a page whose fields are all pictures): the entry list, the preview, "Add
  // Picture", "Remove Picture" and the PNG check box. The page holds one picture, the one last
  // added (none after Remove Picture); once one was added or removed, Apply writes it into the entry
  // selected at that moment, with the check box as that entry's PNG flag.
  QListWidget* ListaImagenes() const;
  QCheckBox* CasillaPNG() const;
  QLabel* VistaPrevia() const;
  // The selected entry's picture as shown in the preview (null when none).
  QImage ImagenMostrada() const;
  // The open dialog's filter for the selected entry: PNG files only where the entry has a PNG flag,
  // bitmaps and icons only for the mouse icon.
  QString FiltroImagen() const;
  // "Remove Picture" on the selected entry.
  void QuitarImagen();

  // Text and reading of an OLE colour in the pages ("&H00C0C0C0&"); false when it does not read.
  static QString TextoColor(uint32_t color);
  static bool LeerColor(const QString& texto, uint32_t& color);
  // How the pages' messages are shown (tests replace it; null: a warning box).
  static void FijarAviso(std::function<void(const QString& texto)> aviso);

 private:
  struct Editor_ {
    CampoPagina campo;
    QWidget* widget = nullptr;
    QVariant cargado;
    QVariant pendiente;  // Imagen: the picture read, not yet applied
    bool esPNG = false;
    bool quitar = false;  // Imagen: "Remove Picture" pending
    int pagina = -1;      // the page it stands on; -1 on the picture page, which applies itself
  };
  // The picture page, when the dialog has one.
  struct PaginaPNG_ {
    QListWidget* lista = nullptr;
    QLabel* vista = nullptr;
    QWidget* marco = nullptr;
    QCheckBox* casilla = nullptr;
    QImage imagen;          // the picture last added (null after Remove Picture)
    QImage mostrada;        // what the preview shows
    bool cambiada = false;  // a picture was added or removed since the last Apply
  };
  QWidget* CrearPaginaPNG(QWidget* padre);
  Editor_* EntradaElegida();
  const Editor_* EntradaElegida() const;
  void MostrarEntrada();
  // Add or Remove Picture: the page's picture, previewed with its PNG flag in the check box.
  void MostrarImagenPagina(const QImage& imagen, bool esPNG);
  bool AplicarPaginaPNG();
  void AjustarVista(const QImage& imagen);
  void Marcar(int pagina);
  void Avisar(const QString& texto);
  bool ValorDe(const Editor_& e, QVariant& valor, QString& error) const;

  ControlVyr* control_;
  QTabWidget* pestanas_;
  std::vector<Editor_> editores_;
  std::vector<bool> cambiadas_;  // per page: edited since the last load
  CargadorImagen cargador_;
  std::map<QString, QString> marcas_;
  PaginaPNG_ png_;
  bool cambiado_ = false;
  bool cargando_ = false;
};

}  // namespace cimbra
