// One export of a 200-record measurement: the file read back, then the
// cupping sheet written and saved as .xls, as the export button does it
// (without handing the workbook to a spreadsheet program). Target: < 20 ms.
#include "bench_support.h"

#include "cuppingsheet.h"
#include "exportframe.h"
#include "program_fixture.h"
#include "programstate.h"
#include "reader.h"

#include "testing.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

void BM_Export200Records(benchmark::State &state) {
    const BenchFolder folder;
    SetSpreadsheetHandOffForTesting(false);
    std::filesystem::create_directory("Kesto_APP");
    WriteWholeFile("Kesto_APP/12-06-2026.txt",
                   AnalyserStream(kMaxRecords) + "  17:42:10  12-06-2026\n");
    char path[kPathSize] = {};
    std::strncpy(path, (folder.path() + "/Kesto_APP/12-06-2026.txt").c_str(), kPathSize - 1);
    for (auto _ : state) {
        ReadFileAndPlot(path);
        Open_Excel();
        Record_Data();
        ReleaseExcel();
    }
    if (No_Size != kMaxRecords || !std::filesystem::exists("Kesto_APP/12-06-2026.xls")) {
        state.SkipWithError("the export did not read 200 records or save the workbook");
        return;
    }
    state.counters["workbook_bytes"] =
        static_cast<double>(std::filesystem::file_size("Kesto_APP/12-06-2026.xls"));
}
BENCHMARK(BM_Export200Records)->Unit(benchmark::kMillisecond);

} // namespace
