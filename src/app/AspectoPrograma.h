#pragma once
// What the program sets on the application before its first window: Qt's Spanish texts, one
// widget style and the fixed colour scheme of the controls, so every machine shows the same
// readable screens whatever its desktop theme (disabled captions included).
#include <QApplication>
#include <QStyleFactory>

#include "app/TraduccionesQt.h"
#include "platform/drawing/ColorQt.h"

namespace cimbra {

inline void PrepararAspecto(QApplication& app) {
  CargarTraduccionesQt(app);
  if (QStyle* estilo = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(estilo);
  QApplication::setPalette(PaletaSistema(QApplication::palette()));
}

}  // namespace cimbra
