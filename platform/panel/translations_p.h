// The operator's language: the program's own translation of its texts and
// Qt's translation of its dialogs (buttons, file dialog), installed before
// the panel is loaded so that the loader translates the panel file's texts.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace kesto::platform {

// The folders looked in for the program's translations: "translations"
// beside the executable, then the installed data folder's.
QStringList programTranslationFolders();

// Replaces the translations installed before with those for `locale`; the
// program's is the first "kesto_<language>.qm" found in `folders`. English,
// or a language with no translation, leaves the texts as written. True when
// the program's translation for `locale` was installed.
bool installTranslations(const QLocale &locale, const QStringList &folders);

} // namespace kesto::platform
