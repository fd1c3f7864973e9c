// Workbook.SaveAs: writing the workbook as .xls, telling the operator when
// that fails, and handing a saved workbook to the desktop's spreadsheet
// program when the application is visible, as a spreadsheet application
// would show the workbook it has just saved.
#include "spreadsheet.h"

#include "panel.h"
#include "spreadsheet_seams_p.h"
#include "workbookmodel.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include <filesystem>
#include <system_error>

using namespace kesto::platform;

namespace {

// What the last save did with the desktop, for GetLastDesktopHandOff.
int lastHandOff = 0;

// Without a real display (tests run offscreen) there is no desktop to hand to.
bool haveDesktop() {
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// A relative name lands in the current folder; the message and the desktop
// get the full path.
std::string fullPath(const char *name) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(name, error);
    return error ? std::string(name) : path.string();
}

bool allMissing(std::initializer_list<const VARIANT *> holders) {
    for (const VARIANT *holder : holders) {
        if (holder->kind != CAVT_MISSING)
            return false;
    }
    return true;
}

HRESULT saveFailed(ERRORINFO *info, const std::string &path, const std::string &reason) {
    const std::string text = QCoreApplication::translate(
                                 "KestoWorkbook", "The workbook could not be saved as \"%1\": %2.")
                                 .arg(QString::fromStdString(path), QString::fromStdString(reason))
                                 .toStdString();
    ShowOperatorMessage(
        QCoreApplication::translate("KestoWorkbook", "Workbook not saved").toUtf8().constData(),
        text.c_str());
    return reportStatus(info, KESTO_ERR_SAVE_FAILED, text);
}

} // namespace

namespace kesto::platform::seams {

int handToDesktop(const std::string &path) {
    if (!haveDesktop())
        return 0;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)))
               ? 1
               : KESTO_ERR_FAIL;
}

constinit DesktopHandOff desktopHandOff = handToDesktop;

} // namespace kesto::platform::seams

HRESULT Excel_WorkbookSaveAs(CAObjHandle workbook, ERRORINFO *errorInfo, VARIANT fileName,
                             VARIANT fileFormat, VARIANT password, VARIANT writeResPassword,
                             VARIANT readOnlyRecommended, VARIANT createBackup, std::int32_t,
                             VARIANT conflictResolution, VARIANT addToMru, VARIANT textCodepage,
                             VARIANT textVisualLayout) {
    auto *book = findObjectOf<std::shared_ptr<Workbook>>(workbook);
    if (book == nullptr)
        return wrongHandle(errorInfo, "a workbook");
    if (fileName.kind != CAVT_CSTRING || fileName.text == nullptr || *fileName.text == '\0' ||
        !allMissing({&fileFormat, &password, &writeResPassword, &readOnlyRecommended, &createBackup,
                     &conflictResolution, &addToMru, &textCodepage, &textVisualLayout}))
        return wrongArgument(errorInfo,
                             "SaveAs takes a file name and no other argument but the access mode");
    const std::string path = fullPath(fileName.text);
    lastHandOff = 0;
    std::string reason;
    if (!xls::writeWorkbook(path, toXlsSheet(*(*book)->sheets.front()), &reason))
        return saveFailed(errorInfo, path, reason);
    if ((*book)->window->visible)
        lastHandOff = seams::desktopHandOff(path);
    return reportStatus(errorInfo, 0, "");
}

int GetLastDesktopHandOff() {
    return lastHandOff;
}
