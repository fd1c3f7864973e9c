#include "exportframe.h"

#include "cuppingsheet.h"

#include "globals.h"

#include "panel.h"
#include "panel_ids.h"

CAObjHandle EXCEL_App = 0;
CAObjHandle EXCEL_Workbooks = 0;
CAObjHandle EXCEL_Workbook = 0;
CAObjHandle EXCEL_Sheets = 0;
CAObjHandle EXCEL_Worksheet = 0;
CAObjHandle EXCEL_Range = 0;

int SAVE_DATA(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    Open_Excel();
    Record_Data();
    ReleaseExcel();
    SetCtrlAttribute(mainPanel, PANEL_SAVE_DATA, ATTR_DIMMED, 1);
    SetCtrlAttribute(mainPanel, PANEL_COM_PORT, ATTR_DIMMED, 0);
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
