#include "exportframe.h"

#include "panelstates.h"

#include "cuppingsheet.h"

#include "programstate.h"

#include "clockfiles.h"
#include "panel.h"
#include "panel_ids.h"

#include <cstring>
#include <string>

namespace {

// The status line keeps the export's last refusal here, so that the next
// export replaces it with its outcome but leaves any other message alone
// (a log file that cannot be written must stay in view).
std::string lastRefusal;

void refuse(const std::string &message) {
    lastRefusal = message;
    SetCtrlVal(mainPanel, PANEL_MESSAGE, message.c_str());
}

void replaceRefusal(const std::string &outcome) {
    char shown[kPathSize + 200] = {};
    if (lastRefusal.empty() || GetCtrlVal(mainPanel, PANEL_MESSAGE, shown) < 0 ||
        lastRefusal != shown)
        return;
    lastRefusal.clear();
    SetCtrlVal(mainPanel, PANEL_MESSAGE, outcome.c_str());
}

std::string pathText(const char (&path)[kPathSize]) {
    std::string text(path, strnlen(path, kPathSize));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Cuppers fill the exported sheet in, so a workbook already there is only
// replaced when the operator says so; No is the default answer.
bool mayWrite(const char *workbook) {
    if (workbook[0] == '\0' || GetFileInfo(workbook, nullptr) != 1)
        return true;
    const std::string question =
        std::string("A workbook named ") + workbook + " already exists. Replace it?";
    return ConfirmPopup("Replace workbook?", question.c_str()) == 1;
}

} // namespace

int SAVE_DATA(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    // A refused export leaves the buttons as they were, to export again.
    const ExportNames names = ExportNamesFor(Read_file_path, EarlierDownloadShown());
    if (names.saveBase[0] == '\0') {
        const std::string path = pathText(Read_file_path);
        refuse(path.empty() ? "The cupping sheet was not saved: no measurement file was read."
                            : "The cupping sheet was not saved: " + path +
                                  " does not end in \".txt\", so there is no name to save "
                                  "the workbook under.");
        return 0;
    }
    if (!mayWrite(names.workbook)) {
        refuse(std::string("The cupping sheet was not saved; ") + names.workbook + " was kept.");
        return 0;
    }
    Open_Excel();
    const int saved = Record_Data();
    ReleaseExcel();
    replaceRefusal(saved == 0
                       ? std::string("The cupping sheet was saved as ") + names.workbook + "."
                       : std::string("The cupping sheet was not saved."));
    ShowPanelState(PanelEvent::ExportFinished);
    return 0;
}

HRESULT Open_Excel() {
    Excel_NewApp(nullptr, 1, 0, 0, &EXCEL_App);
    Excel_GetProperty(EXCEL_App, nullptr, Excel_AppWorkbooks, &EXCEL_Workbooks);
    // Visible before the workbook is added, so the operator sees it appear.
    Excel_SetProperty(EXCEL_App, nullptr, Excel_AppVisible, true);
    Excel_WorkbooksAdd(EXCEL_Workbooks, nullptr, CA_DefaultValueVariant(), &EXCEL_Workbook);
    return Excel_GetProperty(EXCEL_App, nullptr, Excel_AppSheets, &EXCEL_Sheets);
}

HRESULT ReleaseExcel() {
    ClearObjHandle(&EXCEL_Worksheet);
    ClearObjHandle(&EXCEL_Sheets);
    ClearObjHandle(&EXCEL_Workbook);
    ClearObjHandle(&EXCEL_Workbooks);
    return ClearObjHandle(&EXCEL_App);
}

HRESULT ClearObjHandle(CAObjHandle *handle) {
    if (handle == nullptr || *handle == 0)
        return 0;
    const HRESULT status = CA_DiscardObjHandle(*handle);
    // Zeroed whatever the status, so that a handle is never discarded twice.
    *handle = 0;
    return status;
}
