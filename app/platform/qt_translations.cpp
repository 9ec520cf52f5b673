#include "app/platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quarrion {

bool UseQtTranslations(int language) {
  static QTranslator* installed = nullptr;
  static int installedLanguage = 0;
  if (language == installedLanguage && (installed != nullptr || language == 0)) return true;
  if (installed != nullptr) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  installedLanguage = language;
  if (language != 1 && language != 2) return true;  // Qt's texts are English already
  auto translator = new QTranslator(QCoreApplication::instance());
  // qtbase holds the standard buttons and the file dialog; the folder is Qt's own
  const QLocale locale(language == 1 ? QLocale::German : QLocale::Polish);
  if (!translator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
  return true;
}

}  // namespace quarrion
