// The export button: one cupping-sheet workbook per press.
//
// SAVE_DATA asks before replacing a workbook, starts a spreadsheet
// application object, has Record_Data write and save the sheet, and releases
// every object handle again; the handles live only within one export and are
// 0 between exports.
#pragma once

#include "spreadsheet.h"

// Callback of the export button. It refuses, saying so in the status line
// and leaving the buttons as they were, when the file last read has no
// ".txt" ending to name the workbook after, and when a workbook of that name
// exists and the operator does not choose to replace it.
int SAVE_DATA(int panel, int control, int event, void *callbackData, int eventData1,
              int eventData2);

// Callback of the open-folder button: shows the folder of the workbook last
// saved in the desktop's file manager, or says in the status line that none
// could be started.
int Open_Folder(int panel, int control, int event, void *callbackData, int eventData1,
                int eventData2);

// Starts the application, shows it and adds a workbook; returns the status
// of the last call.
HRESULT Open_Excel();
// Discards every handle, the worksheet first and the application last.
HRESULT ReleaseExcel();
// Discards the handle at `handle` and sets it to 0; 0 and nothing done when
// the address is null or the handle is already 0.
HRESULT ClearObjHandle(CAObjHandle *handle);
