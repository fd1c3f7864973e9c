// Fakes in the panel's folder seams (panel_seams_p.h): the folder dialog
// and the file manager, and the screen area a window may take.
//
// The file manager's fake goes in when this file is linked, before main: a
// test never starts a program on the desktop. The folder dialog's passes
// on to the real dialog until a test sets an answer.
#include "eventloop_p.h"
#include "panel_seams_p.h"
#include "testing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <optional>

namespace seams = kesto::platform::seams;

namespace {

struct FolderAnswer {
    std::string path;
    int result;
};
std::optional<FolderAnswer> folderAnswer;

bool fileManagerStarts = true;
std::string lastOpenedFolder;

int answeredFolderDialog(const char *directory, const char *title, std::string *chosen) {
    if (!folderAnswer)
        return seams::operatorFolderDialog(directory, title, chosen);
    *chosen = folderAnswer->path;
    return folderAnswer->result;
}

int notedFolderOpen(const std::string &folder) {
    lastOpenedFolder = folder;
    return fileManagerStarts ? 0 : KESTO_ERR_FAIL;
}

[[maybe_unused]] const bool fakesInstalled = [] {
    seams::folderDialog = answeredFolderDialog;
    seams::folderOpener = notedFolderOpen;
    return true;
}();

} // namespace

void SetFolderSelectAnswerForTesting(const std::string &path, int result) {
    folderAnswer = FolderAnswer{path, result};
}
void ClearFolderSelectAnswerForTesting() {
    folderAnswer.reset();
}

void SetFolderOpenAnswerForTesting(bool started) {
    fileManagerStarts = started;
    lastOpenedFolder.clear();
}
std::string LastOpenedFolderForTesting() {
    return lastOpenedFolder;
}

PlaceForTesting AvailableScreenAreaForTesting(int panel) {
    QWidget *window = kesto::platform::panelWindow(panel);
    QScreen *screen = window == nullptr ? nullptr : window->screen();
    if (screen == nullptr)
        return {0, 0, 0, 0};
    const QRect area = screen->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}
