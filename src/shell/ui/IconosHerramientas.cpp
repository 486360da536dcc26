#include "shell/ui/IconosHerramientas.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The resources of a static library are registered by hand: nothing else refers to them.
static void RegistrarIconos() { Q_INIT_RESOURCE(iconos); }

namespace cimbra {

QString RecursoIconoHerramienta(const QString& id) {
  const QString nombre = id.startsWith(QLatin1String("ID_")) ? id.mid(3) : id;
  return QStringLiteral(":/iconos/") + nombre + QStringLiteral(".svg");
}

QIcon IconoHerramienta(const QString& id) {
  static const bool registrados = (RegistrarIconos(), true);
  Q_UNUSED(registrados);
  static QHash<QString, QIcon> hechos;
  if (const auto it = hechos.constFind(id); it != hechos.constEnd()) return *it;
  QIcon icono;
  QSvgRenderer dibujo(RecursoIconoHerramienta(id));
  if (dibujo.isValid()) {
    // Drawn at each size rather than scaled from one bitmap: lines stay sharp in menus and bars.
    for (int lado : {16, 20, 24, 32, 48, 64}) {
      QPixmap pm(lado, lado);
      pm.fill(Qt::transparent);
      QPainter p(&pm);
      p.setRenderHint(QPainter::Antialiasing);
      dibujo.render(&p, QRectF(0, 0, lado, lado));
      p.end();
      icono.addPixmap(pm);
    }
  }
  hechos.insert(id, icono);
  return icono;
}

}  // namespace cimbra
