// What the main panel shows of the series after every read: the records
// read as a table, their roast colour against the record number as a chart
// with whole-bean and ground points told apart, and the statistics per form.
// Only filled slots (statistics.h) appear anywhere.
#pragma once

// Shows the path of the file last read, and fills the table, chart and
// statistics controls of the main panel from the series as the reader left
// them.
void RefreshMeasurementView();
