#include "downloadchoice.h"

#include "programstate.h"

#include "format.h"
#include "panel.h"
#include "panel_ids.h"

#include <cstdio>
#include <vector>

namespace {

// The downloads as the list shows them now.
std::vector<DownloadSummary> shownDownloads;

void label(char (&text)[160], int number, int count, const DownloadSummary &d) {
    const int length = std::snprintf(text, sizeof text, "%d of %d: %d record%s", number, count,
                                     d.records, d.records == 1 ? "" : "s");
    if (d.records == 0 || length < 0)
        return;
    const RecordStamp &f = d.first;
    const RecordStamp &l = d.last;
    std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length),
                  ", %04d-%02d-%02d %02d:%02d:%02d to %02d:%02d:%02d", f.year, f.month, f.day,
                  f.hour, f.minute, f.second, l.hour, l.minute, l.second);
}

// Every label names the count, so when it changes every item is rewritten;
// so are the items of a list that is not the one last filled (a panel
// loaded again).
bool mustRewriteAll() {
    int items = -1;
    GetNumListItems(mainPanel, PANEL_DOWNLOAD, &items);
    return items != static_cast<int>(shownDownloads.size()) ||
           (shownDownloads.size() != Read_file_downloads.size() && !shownDownloads.empty());
}

} // namespace

void ShowDownloadChoice() {
    const int count = static_cast<int>(Read_file_downloads.size());
    if (mustRewriteAll()) {
        ClearListCtrl(mainPanel, PANEL_DOWNLOAD);
        shownDownloads.clear();
    }
    char text[160] = {};
    for (int i = 0; i < count; ++i) {
        const DownloadSummary &d = Read_file_downloads[i];
        const bool known = i < static_cast<int>(shownDownloads.size());
        if (known && shownDownloads[i] == d)
            continue;
        label(text, i + 1, count, d);
        if (known)
            ReplaceListItem(mainPanel, PANEL_DOWNLOAD, i, text, i + 1);
        else
            InsertListItem(mainPanel, PANEL_DOWNLOAD, -1, text, i + 1);
    }
    shownDownloads = Read_file_downloads;
    SetCtrlVal(mainPanel, PANEL_DOWNLOAD, Read_download);
    SetCtrlAttribute(mainPanel, PANEL_DOWNLOAD, ATTR_DIMMED, count < 2);
}

int RecordsInShownDownload() {
    if (Read_download < 1 || Read_download > static_cast<int>(Read_file_downloads.size()))
        return 0;
    return Read_file_downloads[Read_download - 1].records;
}
