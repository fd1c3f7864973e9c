// The file dialog, and the checks on the file the operator chose.
#include "eventloop_p.h"
#include "panel_seams_p.h"
#include "status_p.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <cstring>

namespace {

// "*.txt;*.log" -> "Files (*.txt *.log)"
QString filterFor(const char *typeList) {
    QString patterns = QString::fromUtf8(typeList == nullptr ? "" : typeList);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return patterns.isEmpty() ? QString() : QStringLiteral("Files (%1)").arg(patterns);
}

bool matchesTypes(const QString &path, const char *typeList) {
    const QStringList patterns = QString::fromUtf8(typeList == nullptr ? "" : typeList)
                                     .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QString name = QFileInfo(path).fileName();
    for (const QString &pattern : patterns)
        if (QDir::match(pattern.trimmed(), name))
            return true;
    return patterns.isEmpty();
}

// A chosen file the program cannot use: the operator is told why, and the
// same words are the call's reason.
int refuse(int code, const QString &why) {
    ShowOperatorMessage("File not read", qPrintable(why));
    return kesto::platform::failWith(code, why.toStdString());
}

} // namespace

namespace kesto::platform::seams {

int operatorFileDialog(const char *directory, const char *title, const char *typeList,
                       std::string *chosen) {
    if (!haveApplication())
        return failWith(KESTO_ERR_NO_DISPLAY);
    CallbackGate gate;
    const QString path = QFileDialog::getOpenFileName(
        anyPanelWindow(), QString::fromUtf8(title == nullptr ? "" : title),
        QString::fromUtf8(directory == nullptr ? "" : directory), filterFor(typeList));
    if (path.isEmpty())
        return VAL_NO_FILE_SELECTED;
    *chosen = QFile::encodeName(path).toStdString();
    return VAL_EXISTING_FILE_SELECTED;
}

constinit FileDialog fileDialog = operatorFileDialog;

} // namespace kesto::platform::seams

int FileSelectPopupSized(const char *defaultDirectory, const char *, const char *fileTypeList,
                         const char *title, int, int, int restrictExtension, int, int, char *path,
                         std::size_t size) {
    if (path == nullptr || size == 0)
        return kesto::platform::failWith(KESTO_ERR_TOO_LONG);
    std::string chosenPath;
    const int result =
        kesto::platform::seams::fileDialog(defaultDirectory, title, fileTypeList, &chosenPath);
    if (result <= 0)
        return result;
    const QByteArray chosen = QByteArray::fromStdString(chosenPath);
    if (restrictExtension && !matchesTypes(QString::fromUtf8(chosen), fileTypeList))
        return refuse(KESTO_ERR_WRONG_KIND,
                      QStringLiteral("Only %1 files can be read; %2 was not.")
                          .arg(QString::fromUtf8(fileTypeList), QString::fromUtf8(chosen)));
    if (static_cast<std::size_t>(chosen.size()) >= size)
        return refuse(KESTO_ERR_TOO_LONG,
                      QStringLiteral("The path of the chosen file is %1 bytes long; this program "
                                     "can use paths of at most %2 bytes. Move or rename the "
                                     "file and choose it again:\n%3")
                          .arg(chosen.size())
                          .arg(size - 1)
                          .arg(QString::fromUtf8(chosen)));
    std::memcpy(path, chosen.constData(), static_cast<std::size_t>(chosen.size()));
    path[chosen.size()] = '\0';
    return result;
}
