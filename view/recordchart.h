// The chart of the records the table shows: roast colour against record
// number, one series per form, each with its own marker and colour.
#pragma once

// Plots the series' slots `slots[0]` to `slots[rows - 1]`, in that order.
// When the first `unchanged` rows show the same slots with the same values
// and forms as at the last call, only the points of the rows after them are
// replaced or added; with `unchanged` 0 the chart is plotted afresh.
void ShowRecordChart(const int *slots, int rows, int unchanged);
