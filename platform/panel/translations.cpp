/*
 * Installs the translators for one locale: the program's own, taken from the first folder where
 * one loads, and then Qt's own texts, but only when the program's was found. Both live in
 * file-level owners, so a later call can remove them and install others. Each call first removes
 * both and tells the text layer before looking for new ones. A translator that does not load, or
 * that Qt refuses, is destroyed on return and never installed.
 */
#include "translations_p.h"

#include "text_p.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace kesto::platform {
namespace {

std::unique_ptr<QTranslator> programTranslator;
std::unique_ptr<QTranslator> qtTranslator;

// Removes the translator from the application before destroying it, so the application never
// points at a destroyed translator.
void removeTranslator(std::unique_ptr<QTranslator> &translator) {
    if (translator != nullptr)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// Installs `translator` once it has loaded; keeps it only then.
bool keep(std::unique_ptr<QTranslator> &slot, std::unique_ptr<QTranslator> translator,
          bool loaded) {
    // On failure `slot` keeps what it held, which is null after removeTranslator, and `translator`
    // is destroyed here.
    if (!loaded || !QCoreApplication::installTranslator(translator.get()))
        return false;
    slot = std::move(translator);
    return true;
}

} // namespace

QStringList programTranslationFolders() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder + QStringLiteral("/translations"),
            programFolder + QStringLiteral("/../share/kesto/translations")};
}

bool installTranslations(const QLocale &locale, const QStringList &folders) {
    removeTranslator(programTranslator);
    removeTranslator(qtTranslator);
    kesto::text::translationsChanged();

    bool found = false;
    // Folder order sets precedence: the first folder whose file loads wins, and the rest are not
    // tried.
    for (const QString &folder : folders) {
        auto translator = std::make_unique<QTranslator>();
        const bool loaded =
            translator->load(locale, QStringLiteral("kesto"), QStringLiteral("_"), folder);
        if (keep(programTranslator, std::move(translator), loaded)) {
            found = true;
            break;
        }
    }
    // Qt's own texts (Yes, No, Cancel, the file dialog) follow the program's:
    // a panel in Spanish with English buttons would be only half translated.
    if (found) {
        auto translator = std::make_unique<QTranslator>();
        const bool loaded = translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // The result is ignored: a missing qtbase file leaves Qt's buttons untranslated but does
        // not change what this returns.
        keep(qtTranslator, std::move(translator), loaded);
    }
    return found;
}

} // namespace kesto::platform
