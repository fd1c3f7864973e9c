// The History page's chart: each reading a point at its day and time, in
// its form's marker and colour; each form's daily means joined by a line;
// its target band and control limits; the readings outside either crossed
// out in red.
#pragma once

#include "history.h"

#include <vector>

void PlotHistory(const std::vector<ArchivedReading> &readings, const std::vector<DailyMean> &means);
void ClearHistoryChart();
