#include "exportframe.h"

#include "panelstates.h"

#include "cuppingsheet.h"

#include "programstate.h"

#include "clockfiles.h"
#include "panel.h"
#include "panel_ids.h"
#include "text.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The export's outcome goes to the status line, but a log file that cannot
// be written must stay in view there: received bytes are at stake.
void showOutcome(const std::string &message) {
    if (Log_problem_shown != 1)
        SetCtrlVal(mainPanel, PANEL_MESSAGE, message.c_str());
}

void refuse(const std::string &message) {
    SetCtrlVal(mainPanel, PANEL_MESSAGE, message.c_str());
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
        Fill(Tr("KestoExport", "A workbook named %1 already exists. Replace it?"), workbook);
    return ConfirmPopup(Tr("KestoExport", "Replace workbook?"), question.c_str()) == 1;
}

// The workbook is named with its full path: an export after Read file… or
// a change of data folder may land far from where the operator looks.
void tellSaved(const char *workbook) {
    std::snprintf(Saved_workbook, sizeof Saved_workbook, "%s", workbook);
    SetCtrlAttribute(mainPanel, PANEL_OPEN_FOLDER, ATTR_DIMMED, 0);
    showOutcome(Fill(GetLastDesktopHandOff() == KESTO_ERR_FAIL
                         ? Tr("KestoExport", "The cupping sheet was saved as %1; no spreadsheet "
                                             "program could be started to open it.")
                         : Tr("KestoExport", "The cupping sheet was saved as %1."),
                     workbook));
}

std::string folderOf(const char *path) {
    const std::string text(path);
    const std::size_t slash = text.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : text.substr(0, slash);
}

} // namespace

int SAVE_DATA(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    // A refused export leaves the buttons as they were, to export again.
    const ExportNames names = ExportNamesFor(Read_file_path, EarlierDownloadShown());
    if (names.saveBase[0] == '\0') {
        const std::string path = pathText(Read_file_path);
        refuse(path.empty()
                   ? Tr("KestoExport",
                        "The cupping sheet was not saved: no measurement file was read.")
                   : Fill(Tr("KestoExport", "The cupping sheet was not saved: %1 does not end in "
                                            "\".txt\", so there is no name to save the workbook "
                                            "under."),
                          path));
        return 0;
    }
    if (!mayWrite(names.workbook)) {
        refuse(Fill(Tr("KestoExport", "The cupping sheet was not saved; %1 was kept."),
                    names.workbook));
        return 0;
    }
    char workbook[kPathSize] = {};
    if (GetFullPath(names.workbook, workbook) < 0)
        std::snprintf(workbook, sizeof workbook, "%s", names.workbook);
    Open_Excel();
    const int saved = Record_Data();
    ReleaseExcel();
    if (saved == 0)
        tellSaved(workbook);
    else
        showOutcome(Tr("KestoExport", "The cupping sheet was not saved."));
    ShowPanelState(PanelEvent::ExportFinished);
    return 0;
}

int Open_Folder(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT || Saved_workbook[0] == '\0')
        return 0;
    const std::string folder = folderOf(Saved_workbook);
    if (OpenFolderOnDesktop(folder.c_str()) < 0)
        SetCtrlVal(
            mainPanel, PANEL_MESSAGE,
            Fill(Tr("KestoExport", "No file manager could be started to show the folder %1."),
                 folder)
                .c_str());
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
