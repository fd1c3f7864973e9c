// The History page's chart of the days chosen: each reading a point at its
// day and time, in its form's marker and colour; each form's daily means
// joined by a line; its target band and control limits; the readings
// outside either crossed out in red.
#pragma once

#include "history.h"

#include <vector>

// The readings and means of the days `fromDay` to `toDay` (yyyymmdd), on an
// axis that spans those days whole, whichever of them hold readings.
void PlotHistory(const std::vector<ArchivedReading> &readings, const std::vector<DailyMean> &means,
                 int fromDay, int toDay);
void ClearHistoryChart();
