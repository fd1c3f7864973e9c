/*
 * Switches the translations a test runs under, using the same installer the program calls at its
 * start.
 */
#include "testing.h"

#include "translations_p.h"

bool UseLanguageForTesting(const char *locale, const char *folder) {
    return kesto::platform::installTranslations(QLocale(QString::fromUtf8(locale)),
                                                {QString::fromUtf8(folder)});
}
