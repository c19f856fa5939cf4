#pragma once

#include "platform/Message.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace glimmox::qt {

// The program's own catalogue and the toolkit's, in the first of the user's languages that the
// program has (LANGUAGE, then the locale); English when it has none of them. Installed into the
// running application for as long as it lives.
class Translators {
  public:
    Translators();
    // The languages of the given locale instead of the user's.
    explicit Translators(const QLocale& user);
    ~Translators();
    Translators(const Translators&) = delete;
    Translators& operator=(const Translators&) = delete;

  private:
    Translators(const QLocale& user, const QLocale& numbers);

    QTranslator own_;
    QTranslator toolkit_;
};

// A message in the language of the installed catalogue, its number written as the user's locale
// writes numbers (as the catalogue's language does where the locale is C).
QString Translate(const Message& message);
QString Translate(MessageId id);

// A message of the program's own catalogue in the user's language where no Translators can be
// installed yet: before the application exists, or while it is being made.
QString TranslateBeforeStart(const char* context, const char* text);

} // namespace glimmox::qt
