#pragma once
// The window of one tip: a standard rectangle or a balloon with a stem, an optional
// title line with an icon, and the tip text. It shows after the cursor has rested
// 100 ms and hides after 8 s, as the platform's tips do.
#include <QFont>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace cimbra {

class VentanaTip : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kEsperaInicial = 100;   // ms before the tip shows
  static constexpr int kEsperaOcultar = 8000;  // ms it stays up

  // Tip owned by `duenio`; its text, title, icon kind (0 none, 1 information, 2 warning,
  // 3 error), style (1 balloon) and centring are fixed at creation.
  VentanaTip(QWidget* duenio, const QString& texto, const QString& titulo, int icono, int estilo, bool centrado);
  ~VentanaTip() override;

  QString Texto() const { return texto_; }
  QString Titulo() const { return titulo_; }
  int Icono() const { return icono_; }
  int Estilo() const { return estilo_; }
  bool Centrado() const { return centrado_; }
  QWidget* Duenio() const { return duenio_; }

  // Colours: a colour of exactly 0 (black) is not applied and the tip keeps its own.
  void FijarColorTexto(uint32_t rgb);
  void FijarColorFondo(uint32_t rgb);
  QColor ColorTexto() const { return colorTexto_; }
  QColor ColorFondo() const { return colorFondo_; }
  // Tip font of `puntos` points, taken to 8..36.
  void FijarFuente(const QString& nombre, int puntos);
  QFont Fuente() const { return fuente_; }

  // Places the tip for the cursor at `cursor` (global) and shows it.
  void Mostrar(const QPoint& cursor);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QSize Medir() const;
  QPointer<QWidget> duenio_;
  QString texto_, titulo_;
  int icono_ = 0, estilo_ = 1;
  bool centrado_ = false;
  QColor colorTexto_, colorFondo_;
  QFont fuente_;
  bool haciaArriba_ = false;
  int puntaX_ = 0;
  QTimer ocultar_;
};

}  // namespace cimbra
