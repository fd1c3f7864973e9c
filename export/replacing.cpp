/*
 * Asks the operator before an existing file is overwritten; default answer is No.
 */
#include "replacing.h"

#include "clockfiles.h"
#include "panel.h"

bool MayReplace(const char *path, const char *title, const char *question) {
    if (path[0] == '\0' || GetFileInfo(path, nullptr) != 1)
        return true;
    return ConfirmPopup(title, question) == 1;
}
