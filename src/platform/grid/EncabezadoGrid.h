#pragma once
// The grid's column header: one or more header rows whose cells may span rows and columns.
// Sections are the grid's columns (0-based here); header rows are 0-based here too.
#include <QHash>
#include <QHeaderView>
#include <QString>
#include <vector>

namespace cimbra {

class EncabezadoGrid : public QHeaderView {
  Q_OBJECT

 public:
  explicit EncabezadoGrid(QWidget* parent = nullptr);

  void fijarFilas(int filas);
  int filas() const { return static_cast<int>(altos_.size()); }
  void fijarAlto(int fila, int pixeles);
  int alto(int fila) const;

  void fijarTexto(int fila, int seccion, const QString& texto);
  QString texto(int fila, int seccion) const;
  void unir(int fila, int seccion, int filas, int secciones);
  // The cell whose span covers (fila, seccion); itself when none does.
  void ancla(int fila, int seccion, int& filaAncla, int& seccionAncla) const;
  // Span of an anchor cell (1 x 1 when it has none).
  void extension(int fila, int seccion, int& filas, int& secciones) const;

  // Sections were removed: drop texts and spans beyond.
  void recortar(int secciones);

  // The leading sections that stay in place while the others scroll under them.
  void fijarCongeladas(int secciones);
  int anchoCongelado() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;
  // A press, move or release over the frozen band acts on the frozen section below it.
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;

 private:
  static quint64 Clave(int fila, int seccion) {
    return (static_cast<quint64>(static_cast<quint32>(fila)) << 32) | static_cast<quint32>(seccion);
  }
  int altoTotal() const;
  template <typename Manejador>
  void enLaBanda(QMouseEvent* evento, Manejador manejador);

  std::vector<int> altos_;
  QHash<quint64, QString> textos_;
  QHash<quint64, QPair<int, int>> uniones_;   // anchor -> (rows, sections)
  int congeladas_ = 0;
};

}  // namespace cimbra
