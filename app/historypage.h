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

// Adds what the last callback completed to the archive: a download received
// whole (`completedBefore` is Completed_downloads before it ran), or the
// file Read file… read. Refreshes the page when it is shown.
void ArchiveCompletedDownload(int completedBefore);
void ArchiveReadFile();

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
