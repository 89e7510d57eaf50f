#pragma once

#include "platform/TranslatableText.h"

#include <QString>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QLocale;
class QTranslator;

namespace zimora {

// A text of `context` in the player's language. lupdate collects the texts of these calls as it
// collects QCoreApplication::translate (translations/CMakeLists.txt tells it the name).
QString Tr(const char* context, const char* text);
// A text the game's core gives, in the player's language. A text marked there with ZIMORA_TEXT
// is translated when it is one of the marked texts of `context`, and so is a text the core built
// with WithCount; any other text (a file's own text) is shown as it is. A message's pattern and
// each argument that is a text are translated so, the words put in as they are.
QString TranslatedText(const char* context, const Message& message);
// A value the core wrote in plain digits, a count or a rate ("1234", "45 %"), in the digits and
// grouping of the player's locale; any other value (a time, "-") as it is. Files keep the
// plain digits: this is for display only.
QString LocaleNumber(std::string_view value);

// The translators of the player's language, installed for as long as this object lives: the
// program's own, zimora_LANG.qm from `folder` (beside the data, in a portable and in an installed
// copy alike), and Qt's for its standard dialogs. The language is the first of the locale's
// languages (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG) that has a translation; English, the
// language of the texts themselves, needs none. A language written from right to left mirrors
// the window through Qt's own translation, which names the direction. Numbers follow the locale.
class Translations {
  public:
    Translations(const QLocale& locale, const QString& folder);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether the program's own translation was found for the locale.
    bool Translated() const { return translated_; }

  private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
    std::unique_ptr<QLocale> previousLocale_;
    bool translated_ = false;
};

// The folder of the program's translations in the data folder `dataDir` (ending in '/').
QString TranslationsFolder(const std::string& dataDir);

// The language of the program's translation that `locale` takes from `folder`, as its file names
// it ("fr" for zimora_fr.qm), found by the rule Translations follows, so that what else is
// written per language (the help texts) matches the menus; empty when the locale takes none.
QString TranslationLanguage(const QLocale& locale, const QString& folder);

} // namespace zimora
