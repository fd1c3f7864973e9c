// The file dialog, and the answer a test can give in its place.
#include "eventloop_p.h"
#include "status_p.h"
#include "testing.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <cstring>
#include <optional>

namespace {

struct PresetAnswer {
    std::string path;
    int result;
};
std::optional<PresetAnswer> presetAnswer;
std::string lastTitle;
std::string lastTypes;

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

int askOperator(const char *directory, const char *title, const char *typeList,
                QByteArray *chosen) {
    kesto::platform::CallbackGate gate;
    const QString path = QFileDialog::getOpenFileName(
        kesto::platform::anyPanelWindow(), QString::fromUtf8(title == nullptr ? "" : title),
        QString::fromUtf8(directory == nullptr ? "" : directory), filterFor(typeList));
    if (path.isEmpty())
        return VAL_NO_FILE_SELECTED;
    *chosen = QFile::encodeName(path);
    return VAL_EXISTING_FILE_SELECTED;
}

// A chosen file the program cannot use: the operator is told why, and the
// same words are the call's reason.
int refuse(int code, const QString &why) {
    ShowOperatorMessage("File not read", qPrintable(why));
    return kesto::platform::failWith(code, why.toStdString());
}

} // namespace

int FileSelectPopupSized(const char *defaultDirectory, const char *, const char *fileTypeList,
                         const char *title, int, int, int restrictExtension, int, int, char *path,
                         std::size_t size) {
    if (path == nullptr || size == 0)
        return kesto::platform::failWith(KESTO_ERR_TOO_LONG);
    lastTitle = title == nullptr ? "" : title;
    lastTypes = fileTypeList == nullptr ? "" : fileTypeList;
    QByteArray chosen;
    int result = 0;
    if (presetAnswer) {
        chosen = QByteArray::fromStdString(presetAnswer->path);
        result = presetAnswer->result;
    } else if (kesto::platform::haveApplication()) {
        result = askOperator(defaultDirectory, title, fileTypeList, &chosen);
    } else {
        return kesto::platform::failWith(KESTO_ERR_NO_DISPLAY);
    }
    if (result <= 0)
        return result;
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

void SetFileSelectAnswerForTesting(const std::string &path, int result) {
    presetAnswer = PresetAnswer{path, result};
}
void ClearFileSelectAnswerForTesting() {
    presetAnswer.reset();
}
std::string LastFileSelectTitleForTesting() {
    return lastTitle;
}
std::string LastFileSelectTypesForTesting() {
    return lastTypes;
}
