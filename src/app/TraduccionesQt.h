#pragma once
// Qt's own Spanish texts (file, print, colour and folder dialogs, standard buttons), loaded from
// the Qt installation's translation folder. The program's own texts are Spanish already.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace cimbra {

// Installs qtbase_es and, when present, the qt_es bundle; returns false when qtbase_es is missing
// (the dialogs then keep Qt's English).
inline bool CargarTraduccionesQt(QCoreApplication& app) {
  const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const QLocale espanol(QLocale::Spanish);
  bool base = false;
  for (const char* nombre : {"qtbase", "qt"}) {
    auto* t = new QTranslator(&app);
    if (t->load(espanol, QString::fromLatin1(nombre), QStringLiteral("_"), carpeta)) {
      QCoreApplication::installTranslator(t);
      if (qstrcmp(nombre, "qtbase") == 0) base = true;
    } else {
      delete t;
    }
  }
  return base;
}

}  // namespace cimbra
