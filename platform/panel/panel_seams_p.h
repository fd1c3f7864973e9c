// Internal to the platform layer: the replaceable parts of the panel service.
//
// Each pointer starts out at the real part, declared beside it; the public
// calls of panel.h go through the pointer, so a test library can put a fake
// or a recorder in place without the program knowing.
#pragma once

#include <string>

namespace kesto::platform::seams {

// Asks the operator for a file: the result of FileSelectPopupSized before the
// checks on the chosen path, which goes to `*chosen` when a file was chosen.
using FileDialog = int (*)(const char *directory, const char *title, const char *typeList,
                           std::string *chosen);
int operatorFileDialog(const char *directory, const char *title, const char *typeList,
                       std::string *chosen);
extern FileDialog fileDialog;

// Asks the operator for a folder: the result of DirSelectPopupSized before
// the checks on the chosen path, which goes to `*chosen` when one was chosen.
using FolderDialog = int (*)(const char *directory, const char *title, std::string *chosen);
int operatorFolderDialog(const char *directory, const char *title, std::string *chosen);
extern FolderDialog folderDialog;

// Has the desktop show `folder` in its file manager: OpenFolderOnDesktop's result.
using FolderOpener = int (*)(const std::string &folder);
int openFolderOnDesktop(const std::string &folder);
extern FolderOpener folderOpener;

// A Yes (1) or No (0) question, or a negative code when none can be asked.
using YesNoBox = int (*)(const char *title, const char *question);
int operatorYesNoBox(const char *title, const char *question);
extern YesNoBox yesNoBox;

// A message the operator must act on; `text` is never null.
using MessageBox = void (*)(const char *title, const char *text);
void operatorMessageBox(const char *title, const char *text);
void blockingOperatorMessageBox(const char *title, const char *text);
extern MessageBox messageBox;
extern MessageBox blockingMessageBox;

// The wait in Delay; `seconds` is above 0.
using Wait = void (*)(double seconds);
void realWait(double seconds);
extern Wait wait;

} // namespace kesto::platform::seams
