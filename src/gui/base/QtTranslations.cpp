#include "gui/base/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace tesk {

QtJapaneseTexts::QtJapaneseTexts() {
    // "qt" is the catalogue that pulls in the module catalogues (qtbase and others).
    loaded_ = translator_.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qt"),
                               QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
              QCoreApplication::installTranslator(&translator_);
}

QtJapaneseTexts::~QtJapaneseTexts() {
    if (loaded_) QCoreApplication::removeTranslator(&translator_);
}

}  // namespace tesk
