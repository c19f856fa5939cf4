#pragma once

#include "platform/Phrase.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace glimmox::qt {

// The program's own catalogue and the toolkit's, in the first of the user's languages that the
// program has (LANGUAGE, then the locale); English when it has none of them. Installed into the
// running application for as long as it lives.
class Speech {
  public:
    Speech();
    // The languages of the given locale instead of the user's.
    explicit Speech(const QLocale& user);
    ~Speech();
    Speech(const Speech&) = delete;
    Speech& operator=(const Speech&) = delete;

  private:
    Speech(const QLocale& user, const QLocale& numbers);

    QTranslator own_;
    QTranslator toolkit_;
};

// A phrase in the language of the installed catalogue, its number written as the user's locale
// writes numbers (as the catalogue's language does where the locale is C).
QString Say(const Saying& saying);
QString Say(Phrase phrase);

// A message of the program's own catalogue in the user's language where no Speech can be
// installed yet: before the application exists, or while it is being made.
QString SayBeforeStart(const char* context, const char* text);

} // namespace glimmox::qt
