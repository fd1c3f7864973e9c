// What the main panel shows of the series after every read: the records
// read as a table, their roast colour against the record number as a chart
// with whole-bean and ground points told apart, and the statistics per form.
// Only filled slots (statistics.h) appear anywhere.
#pragma once

// Shows the path of the file last read, and fills the table, chart and
// statistics controls of the main panel from the series as the reader left
// them. While the same download (Read_download) of the same file, announcing
// the same count, gains records after those shown, the new rows and points
// are added to what is shown and only they are repainted; the last row shown
// may change meanwhile (a read may have cut its record short). Anything else
// shows everything afresh.
void RefreshMeasurementView();

// The same, all afresh: after the targets or control limits changed, which
// may mark records shown before.
void RedrawMeasurementView();
