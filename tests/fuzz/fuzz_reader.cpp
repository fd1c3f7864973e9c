// The reader on arbitrary file bytes: straight from a buffer, and through a
// file on disk, which must give the same series.
#include "fuzz_support.h"

#include "program_fixture.h"
#include "programstate.h"
#include "reader.h"
#include "recordscan.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

bool holds(std::string_view bytes, std::string_view marker) {
    return bytes.find(marker) != std::string_view::npos;
}

bool seriesEmpty(const SeriesSnapshot &s) {
    SeriesSnapshot empty{};
    empty.count = s.count;
    return s == empty;
}

char path[kPathSize] = {};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    std::strncpy(path, (FuzzFolder() + "/measurement.txt").c_str(), kPathSize - 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    ScanMeasurement(bytes.data(), static_cast<long>(bytes.size()));
    RequireSeriesInRange();
    const SeriesSnapshot scanned = TakeSeries();

    // What the markers promise: no pass under 64 bytes, no count without
    // "ta:", nothing stored without a record number "NO" to give it a slot.
    // Only the last download counts: nothing before its header is read.
    if (bytes.size() < 64)
        Require(seriesEmpty(scanned) && scanned.count == 0, "a file under 64 bytes yields nothing");
    if (!holds(bytes, "ta:"))
        Require(scanned.count == 0, "no count without \"ta:\"");
    const std::size_t lastHeader = bytes.rfind("ta:");
    if (!holds(bytes.substr(lastHeader == std::string_view::npos ? 0 : lastHeader), "NO"))
        Require(seriesEmpty(scanned), "no values without a record number after the last header");
    if (bytes.size() - LastDownloadStart(bytes.data(), static_cast<long>(bytes.size())) < 64)
        Require(seriesEmpty(scanned) && scanned.count == 0,
                "a last download under 64 bytes yields nothing");

    WriteWholeFile(path, std::string(bytes));
    ReadFileAndPlot(path);
    Require(TakeSeries() == scanned, "reading the file gives what scanning its bytes gave");
    Require(std::strcmp(Read_file_path, path) == 0, "the file read is remembered for the export");

    // From where the last download begins, the file reads the same.
    ReadDownloadAndPlot(path, LastDownloadStart(bytes.data(), static_cast<long>(bytes.size())));
    Require(TakeSeries() == scanned, "reading from the last download gives the whole file's");
    return 0;
}
