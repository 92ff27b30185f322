#include "controls/IdiomaVentanas.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool CargarTraduccionesQt() {
  static QTranslator* traductor = nullptr;
  if (traductor) return true;
  if (!QCoreApplication::instance()) return false;
  auto* t = new QTranslator(QCoreApplication::instance());
  if (!t->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  traductor = t;
  return true;
}

bool IdiomaVentanasQt() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  return CargarTraduccionesQt();
}
