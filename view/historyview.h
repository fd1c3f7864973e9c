// What the History page shows of the archive: the readings of a range of
// days by form, their daily means, each form's target band and control
// limits, the statistics per form and the readings as a table, with the
// readings outside a band or the limits marked and counted.
#pragma once

// A range of days, both ends included, written yyyymmdd (20261206).
struct DayRange {
    int from;
    int to;
};

// Fills the History page from the archive: the readings of `shown`, with
// the control limits that the readings of `reference` set. When the archive
// cannot be read the page says why and shows nothing; 0, or the archive's
// negative code.
int ShowHistory(DayRange shown, DayRange reference);

// Shows the page empty, for an archive that does not exist yet.
void ShowEmptyHistory();
