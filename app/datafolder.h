// The data folder: where log files and workbooks go. It is the current
// folder; the operator may choose another, which the next start uses too.
#pragma once

// At start, before the panel is loaded: moves to the remembered data folder
// (made when missing; the folder the program was started in when none is
// remembered or it cannot be used) and takes it with the folder lock.
// Returns false when another program holds it, after telling the operator.
bool TakeDataFolderAtStart();

// Shows the data folder on the main panel, and in the status line why the
// remembered one is not in use, if it is not.
void ShowDataFolder();

// Callback of the data-folder button: asks for a folder and makes it the
// data folder, or says in the status line why it does not.
int Choose_Data_Folder(int panel, int control, int event, void *callbackData, int eventData1,
                       int eventData2);
