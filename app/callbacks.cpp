#include "callbacks.h"

#include "connection.h"
#include "datafolder.h"
#include "desktop.h"
#include "downloadchoice.h"
#include "exportframe.h"
#include "historyexport.h"
#include "historypage.h"
#include "measurementview.h"
#include "panelstates.h"
#include "programstate.h"
#include "quit.h"
#include "reader.h"
#include "receive.h"
#include "send.h"

#include "panel.h"
#include "panel_ids.h"
#include "text.h"

namespace {

// A file the operator read back, or a download of it they chose, is offered
// for export when it holds records; otherwise the status line says why
// there is nothing to see or export.
void offerWhatWasRead() {
    // While a download arrives, the next tick shows it in place of the file.
    if (DownloadInProgress())
        return;
    if (RecordsInShownDownload() > 0) {
        ShowPanelState(PanelEvent::RecordsRead);
        return;
    }
    ShowPanelState(PanelEvent::NoRecordsRead);
    const int downloads = static_cast<int>(Read_file_downloads.size());
    const std::string text = downloads > 1
                                 ? Fill(Tr("KestoReader", "No records in download %1 of %2 of %3"),
                                        Read_download, downloads, Read_file_path)
                                 : Fill(Tr("KestoReader", "No records in %1"), Read_file_path);
    SetCtrlVal(mainPanel, PANEL_MESSAGE, text.c_str());
}

// Runs `callback`, then shows the series if it read a file: the reader and
// the receive path know nothing of the view. What the operator chose to read
// is also offered for export.
enum class AfterRead { Show, ShowAndOffer };
template <CtrlCallbackPtr callback, AfterRead after>
int thenShowWhatWasRead(int panel, int control, int event, void *callbackData, int eventData1,
                        int eventData2) {
    const int readsBefore = Series_reads;
    const int result = callback(panel, control, event, callbackData, eventData1, eventData2);
    if (Series_reads == readsBefore)
        return result;
    RefreshMeasurementView();
    if (after == AfterRead::ShowAndOffer)
        offerWhatWasRead();
    // A file read whole holds the answer's download, if it is the log in use.
    if (callback == Read_File)
        ArchiveReadFile();
    else
        ArchiveCompletedDownload();
    return result;
}

const CallbackBinding kProgramCallbacks[] = {
    {"COM_PORT", COM_PORT},
    {"COM_PORT_Set", COM_PORT_Set},
    {"SEND", SEND},
    {"TIMER", thenShowWhatWasRead<TIMER, AfterRead::Show>},
    {"Read_File", thenShowWhatWasRead<Read_File, AfterRead::ShowAndOffer>},
    {"Choose_Download", thenShowWhatWasRead<Choose_Download, AfterRead::ShowAndOffer>},
    {"SAVE_DATA", SAVE_DATA},
    {"Open_Folder", Open_Folder},
    {"Choose_Data_Folder", Choose_Data_Folder},
    {"QUIT", QUIT},
    {"ABOUT", ABOUT},
    {"Turn_Page", Turn_Page},
    {"Show_History", Show_History},
    {"Set_Target", Set_Target},
    {"Set_Limits", Set_Limits},
    {"Export_History", Export_History},
    {"Export_History_CSV", Export_History_CSV},
    {"Rebuild_Archive", Rebuild_Archive},
};

} // namespace

void RegisterProgramCallbacks() {
    RegisterCallbacks(kProgramCallbacks, sizeof kProgramCallbacks / sizeof kProgramCallbacks[0]);
}
