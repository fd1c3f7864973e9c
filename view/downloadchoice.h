// The list beside the file name that tells which download of the file is
// shown, and lets the operator choose another:
//
//   2 of 3: 150 records, 2026-12-06 09:05:03 to 09:17:41
#pragma once

// Lists the downloads of the file last read, the one the series hold chosen.
// The list can be used once the file holds more than one download. Only the
// items that changed since the last call are rewritten: during a download
// that is the last item alone, however many came before it that day.
void ShowDownloadChoice();

// The records found in the download the series hold; 0 when none is known.
int RecordsInShownDownload();
