#pragma once
// Qt's own texts (the colour dialog, standard buttons, edit menus) in Japanese, whatever the
// system's locale: the program's windows are Japanese throughout.

#include <QTranslator>

namespace tesk {

// Installs Qt's Japanese translations into the application for the lifetime of the object.
class QtJapaneseTexts {
  public:
    QtJapaneseTexts();
    ~QtJapaneseTexts();
    QtJapaneseTexts(const QtJapaneseTexts&) = delete;
    QtJapaneseTexts& operator=(const QtJapaneseTexts&) = delete;

    // False when the translation files are not installed; Qt then speaks English.
    bool Loaded() const { return loaded_; }

  private:
    QTranslator translator_;
    bool loaded_ = false;
};

}  // namespace tesk
