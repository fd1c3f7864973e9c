// The file and folder dialogs, and the checks on what the operator chose.
#include "eventloop_p.h"
#include "panel_seams_p.h"
#include "status_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <cstring>

namespace {

// "*.txt;*.log" -> "Files (*.txt *.log)"
QString filterFor(const char *typeList) {
    // A null list counts as empty; semicolons become spaces because a Qt name filter separates its
    // patterns with spaces.
    QString patterns = QString::fromUtf8(typeList == nullptr ? "" : typeList);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // An empty list gives a null filter, so the dialog lists every file instead of offering an
    // empty "Files ()" choice.
    return patterns.isEmpty()
               ? QString()
               : QCoreApplication::translate("KestoDialogs", "Files (%1)").arg(patterns);
}

// Tests only the file name, not its folders, against each wildcard of the semicolon list; empty
// pieces such as the one after a trailing semicolon are dropped, and blanks around a pattern are
// trimmed.
bool matchesTypes(const QString &path, const char *typeList) {
    const QStringList patterns = QString::fromUtf8(typeList == nullptr ? "" : typeList)
                                     .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QString name = QFileInfo(path).fileName();
    for (const QString &pattern : patterns)
        if (QDir::match(pattern.trimmed(), name))
            return true;
    // No patterns at all (null, empty or only semicolons) matches every file, so restricting to an
    // empty list refuses nothing.
    return patterns.isEmpty();
}

// Marked for translation but kept untranslated here; refuse translates the title when it shows it.
constexpr const char *kFileNotRead = QT_TRANSLATE_NOOP("KestoDialogs", "File not read");
constexpr const char *kFolderNotUsed = QT_TRANSLATE_NOOP("KestoDialogs", "Folder not used");

// A chosen file the program cannot use: the operator is told why, and the
// same words are the call's reason.
int refuse(int code, const QString &why, const char *title = kFileNotRead) {
    const QByteArray shownTitle = QCoreApplication::translate("KestoDialogs", title).toUtf8();
    ShowOperatorMessage(shownTitle.constData(), why.toUtf8().constData());
    // The caller gets failWith's code with the same words as the message the operator was shown.
    return kesto::platform::failWith(code, why.toStdString());
}

} // namespace

namespace kesto::platform::seams {

int operatorFileDialog(const char *directory, const char *title, const char *typeList,
                       std::string *chosen) {
    if (!haveApplication())
        return failWith(KESTO_ERR_NO_DISPLAY);
    // Holds the callback gate for the life of the dialog's own event loop, so no timer or click
    // callback runs until the operator answers.
    CallbackGate gate;
    const QString path = QFileDialog::getOpenFileName(
        anyPanelWindow(), QString::fromUtf8(title == nullptr ? "" : title),
        QString::fromUtf8(directory == nullptr ? "" : directory), filterFor(typeList));
    // Cancelling leaves the path empty; a chosen path is handed on in the file system's encoding
    // from QFile::encodeName.
    if (path.isEmpty())
        return VAL_NO_FILE_SELECTED;
    *chosen = QFile::encodeName(path).toStdString();
    return VAL_EXISTING_FILE_SELECTED;
}

constinit FileDialog fileDialog = operatorFileDialog;

int operatorFolderDialog(const char *directory, const char *title, std::string *chosen) {
    if (!haveApplication())
        return failWith(KESTO_ERR_NO_DISPLAY);
    CallbackGate gate;
    const QString path = QFileDialog::getExistingDirectory(
        anyPanelWindow(), QString::fromUtf8(title == nullptr ? "" : title),
        QString::fromUtf8(directory == nullptr ? "" : directory));
    if (path.isEmpty())
        return VAL_NO_FILE_SELECTED;
    *chosen = QFile::encodeName(path).toStdString();
    return VAL_EXISTING_FILE_SELECTED;
}

constinit FolderDialog folderDialog = operatorFolderDialog;

} // namespace kesto::platform::seams

namespace {

// Copies a chosen path into the caller's buffer, or refuses one too long.
int giveChosenPath(const QByteArray &chosen, char *path, std::size_t size, bool folder) {
    // The size counts the terminating zero, so a buffer of 256 takes paths of at most 255 bytes,
    // the limit the message shows as size - 1.
    if (static_cast<std::size_t>(chosen.size()) >= size)
        return refuse(
            KESTO_ERR_TOO_LONG,
            (folder
                 ? QCoreApplication::translate(
                       "KestoDialogs", "The path of the chosen folder is %1 bytes long; this "
                                       "program can use paths of at most %2 bytes. Move or rename "
                                       "the folder and choose it again:\n%3")
                 : QCoreApplication::translate(
                       "KestoDialogs", "The path of the chosen file is %1 bytes long; this "
                                       "program can use paths of at most %2 bytes. Move or rename "
                                       "the file and choose it again:\n%3"))
                .arg(chosen.size())
                .arg(size - 1)
                .arg(QString::fromUtf8(chosen)),
            folder ? kFolderNotUsed : kFileNotRead);
    std::memcpy(path, chosen.constData(), static_cast<std::size_t>(chosen.size()));
    // The zero byte goes right after the copied bytes, inside the buffer by the check above.
    path[chosen.size()] = '\0';
    return 0;
}

} // namespace

int FileSelectPopupSized(const char *defaultDirectory, const char *, const char *fileTypeList,
                         const char *title, int, int, int restrictExtension, int, int, char *path,
                         std::size_t size) {
    // A missing or empty buffer fails before any dialog is shown.
    if (path == nullptr || size == 0)
        return kesto::platform::failWith(KESTO_ERR_TOO_LONG);
    std::string chosenPath;
    const int result =
        kesto::platform::seams::fileDialog(defaultDirectory, title, fileTypeList, &chosenPath);
    // Any result not above zero goes back unchanged, with the buffer left as it was.
    if (result <= 0)
        return result;
    const QByteArray chosen = QByteArray::fromStdString(chosenPath);
    // With restrictExtension set, a file outside the type list is refused after the dialog closes,
    // before its length is looked at.
    if (restrictExtension && !matchesTypes(QString::fromUtf8(chosen), fileTypeList))
        return refuse(
            KESTO_ERR_WRONG_KIND,
            QCoreApplication::translate("KestoDialogs", "Only %1 files can be read; %2 was not.")
                .arg(QString::fromUtf8(fileTypeList), QString::fromUtf8(chosen)));
    const int given = giveChosenPath(chosen, path, size, false);
    // On success the dialog's own result, not 0, is returned.
    return given < 0 ? given : result;
}

// A relative name typed into the dialog counts from the current folder.
int DirSelectPopupSized(const char *defaultDirectory, const char *title, int, int, char *path,
                        std::size_t size) {
    if (path == nullptr || size == 0)
        return kesto::platform::failWith(KESTO_ERR_TOO_LONG);
    std::string chosenPath;
    const int result = kesto::platform::seams::folderDialog(defaultDirectory, title, &chosenPath);
    if (result <= 0)
        return result;
    // The folder is made absolute before its length is checked, so the limit applies to the path
    // the caller will actually use.
    const QString absolute =
        QDir(QFile::decodeName(QByteArray::fromStdString(chosenPath))).absolutePath();
    const int given = giveChosenPath(QFile::encodeName(absolute), path, size, true);
    return given < 0 ? given : result;
}
