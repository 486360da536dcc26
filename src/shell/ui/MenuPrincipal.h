#pragma once
// The main window: menu bar and button bar that start every command, the wallpaper, the
// user's name and revision panels, the status strip and the exit rules.
#include <QHash>
#include <QMainWindow>

class QAction;
class QToolBar;

namespace cimbra {

class VyrLabel;
class VyrLine;
class VyrPanel;
class VyrPicture;
class VyrToolTip;

// "Abrir un Proyecto Existente": the file chosen in the open dialog, once the project check took
// it; a refused file is said with its reason. False when cancelled or refused, the current
// project left as it was. Every open of a project, from the main menu or a design window, asks here.
bool ElegirProyectoExistente(QWidget* dueno, QString* elegido);

class MenuPrincipal : public QMainWindow {
  Q_OBJECT

 public:
  explicit MenuPrincipal(QWidget* padre = nullptr);
  ~MenuPrincipal() override;

  // The click of any tool: compares the identifier, exactly and with case, and runs its command.
  void EjecutarHerramienta(const QString& id);

  void CrearNuevoProyecto();
  void AbrirProyecto();
  void ModificarProyecto();
  void SalvarComo();
  void AbrirPeck();
  void ConfigurarTapiz();
  void TemasAyuda();
  void ManualVuzoduzurer();
  void AbrePaginaWeb();
  void EnviarCorreo();
  void AbreExplorador();

  // Sets the caption from TituloProyecto.
  void ActualizarTitulo();
  // Places the wallpaper (after the settings window changed it).
  void ColoqueImagen();
  void ConfigurarPantalla();

  VyrPicture* Imagen() const { return image1_; }
  QAction* Accion(const QString& id) const { return acciones_.value(id); }
  QToolBar* BarraBotones() const { return toolBar2_; }
  VyrToolTip* Tip1() const { return tip1_; }
  bool AperturaCancelada() const { return aperturaCancelada_ != 0; }
  bool SalidaSolicitada() const { return salidaSolicitada_ != 0; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CrearHerramientas();
  void ConfigurarTips();
  void ConfigurarMenu();
  void AyudaPrograma();
  void ColoqueTapiz();
  void AbrirVentanaDiseno(const QString& id);
  void VentanaNoDisponible(const QString& id);
  void MostrarVentana(const QString& id);

  QToolBar* toolBar2_ = nullptr;
  QHash<QString, QAction*> acciones_;
  QWidget* area_ = nullptr;
  VyrLine* qzLine1_ = nullptr;
  VyrPanel* qzPanel1_ = nullptr;
  VyrLabel* qzLabel3_ = nullptr;
  VyrPanel* qzButtonT1_ = nullptr;
  VyrPanel* panel1_ = nullptr;
  QWidget* fondo_ = nullptr;
  VyrPicture* image1_ = nullptr;
  VyrToolTip* tip1_ = nullptr;

  uint8_t cargandoFormulario_ = 0;
  uint8_t aperturaCancelada_ = 0;
  uint8_t salidaSolicitada_ = 0;
  bool terminando_ = false;
};

// The one main window of the run (null before it is loaded).
MenuPrincipal* VentanaPrincipal();

}  // namespace cimbra
