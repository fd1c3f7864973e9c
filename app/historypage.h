// The History page's callbacks, and the archive's part in the working
// cycle: each download received whole, and each log file read, is added to
// the archive, which the page then shows.
//
// The archive never stands in the way of measuring, logging or exporting:
// when it cannot take readings the History page says why, and the rest of
// the panel goes on as before.
#pragma once

// Opens the archive, shows the last 30 days and the reference range last
// chosen, and reads the targets and limits the measurement view marks by.
void StartHistory();

// Adds what the last callback read to the archive: the answer's download
// once it came whole (again on each later read of it, which adds only what
// came since), or the file Read file… read. Refreshes the page when it is
// shown.
void ArchiveCompletedDownload();
void ArchiveReadFile();

// The data folder, and with it the archive, changed: the marks follow the
// new archive's targets and limits.
void ArchiveFolderChanged();

int Turn_Page(int panel, int control, int event, void *callbackData, int eventData1,
              int eventData2);
int Show_History(int panel, int control, int event, void *callbackData, int eventData1,
                 int eventData2);
int Set_Target(int panel, int control, int event, void *callbackData, int eventData1,
               int eventData2);
int Set_Limits(int panel, int control, int event, void *callbackData, int eventData1,
               int eventData2);
int Rebuild_Archive(int panel, int control, int event, void *callbackData, int eventData1,
                    int eventData2);
