/*
 * Keeps the download list in step with Read_file_downloads and Read_download. Each call compares
 * the summaries with the copy the list last showed and rewrites only the items that differ, or all
 * of them when their count changed. It then selects the chosen download and dims the list when
 * there is nothing to choose.
 */
#include "downloadchoice.h"

#include "programstate.h"

#include "format.h"
#include "panel.h"
#include "panel_ids.h"
#include "text.h"

#include <string>
#include <vector>

namespace {

// The downloads as the list shows them now.
std::vector<DownloadSummary> shownDownloads;

// "2 of 3: 150 records, 2026-12-06 09:05:03 to 09:52:10"
std::string label(int number, int count, const DownloadSummary &d) {
    const std::string records =
        d.records == 1 ? Fill(Tr("KestoView", "%1 of %2: 1 record"), number, count)
                       : Fill(Tr("KestoView", "%1 of %2: %3 records"), number, count, d.records);
    // A download without records has no first or last stamp to show, so its label ends after the
    // count.
    if (d.records == 0)
        return records;
    const RecordStamp &f = d.first;
    const RecordStamp &l = d.last;
    char first[40] = {};
    char last[40] = {};
    Fmt(first, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
    // The last stamp gives its time alone; its date is not shown.
    Fmt(last, "%02d:%02d:%02d", l.hour, l.minute, l.second);
    return records + ", " + Fill(Tr("KestoView", "%1 to %2"), first, last);
}

// Every label names the count, so when it changes every item is rewritten;
// so are the items of a list that is not the one last filled (a panel
// loaded again).
bool mustRewriteAll() {
    // Left at -1 when the count cannot be read, so it matches no size and everything is rewritten.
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
    for (int i = 0; i < count; ++i) {
        const DownloadSummary &d = Read_file_downloads[i];
        const bool known = i < static_cast<int>(shownDownloads.size());
        // A download still arriving changes only its own summary: with three items, only the third
        // is replaced.
        if (known && shownDownloads[i] == d)
            continue;
        const std::string text = label(i + 1, count, d);
        // Each item's value is its 1-based download number, which is what Read_download holds and
        // what SetCtrlVal below selects; an index of -1 appends.
        if (known)
            ReplaceListItem(mainPanel, PANEL_DOWNLOAD, i, text.c_str(), i + 1);
        else
            InsertListItem(mainPanel, PANEL_DOWNLOAD, -1, text.c_str(), i + 1);
    }
    shownDownloads = Read_file_downloads;
    SetCtrlVal(mainPanel, PANEL_DOWNLOAD, Read_download);
    SetCtrlAttribute(mainPanel, PANEL_DOWNLOAD, ATTR_DIMMED, count < 2);
}

// Read_download counts from 1, so download 2 is index 1; 0 or any number past the downloads read
// gives 0.
int RecordsInShownDownload() {
    if (Read_download < 1 || Read_download > static_cast<int>(Read_file_downloads.size()))
        return 0;
    return Read_file_downloads[Read_download - 1].records;
}
