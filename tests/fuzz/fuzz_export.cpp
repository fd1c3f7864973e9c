// The export: the split of the read file's path, the texts of the sheet's
// cells, and (for one input in eight) the whole cupping sheet written into
// a folder of the fuzz folder and read back.
//
// Input: a selector byte, 260 path bytes, seven ints for the cell texts, a
// form character; for a whole export also a file name and the bytes of the
// measurement file that fills the series.
#include "fuzz_support.h"

#include "cuppingsheet.h"
#include "exportframe.h"
#include "program_fixture.h"
#include "programstate.h"
#include "readback.h"
#include "recordscan.h"
#include "recordtext.h"

#include "testing.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

// The save base ends where the file name's own ".txt" ending begins, in any
// case; only the path's text counts (up to its first zero byte, without the
// spaces that pad a day-log name), and a file name that is nothing but the
// ending, or has none, gives 0. The sheet name starts past the last "_APP"
// before that end and its separator.
void checkSplit(FuzzedDataProvider &input) {
    char path[kPathSize] = {};
    const std::string bytes = input.ConsumeBytesAsString(kPathSize);
    std::memcpy(path, bytes.data(), bytes.size());
    const PathSplit split = SplitReadFilePath(path);

    std::string_view text(path, strnlen(path, kPathSize));
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const std::string_view fileName = text.substr(text.find_last_of("/\\") + 1);
    std::string ending(fileName.substr(fileName.size() < 4 ? 0 : fileName.size() - 4));
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t end = fileName.size() > 4 && ending == ".txt" ? text.size() - 4 : 0;
    const std::size_t app = text.substr(0, end).rfind("_APP");
    Require(split.end == static_cast<int>(end), "the save base ends at the file name's \".txt\"");
    Require(split.end >= 0 && split.end <= kPathSize - 4, "the save base ends within the path");
    Require(split.start == (app == std::string_view::npos ? 0 : static_cast<int>(app) + 5),
            "the sheet name starts after the last \"_APP\" and its separator");
}

// Cut to the 29 characters a cell text holds, as Fmt promises.
std::string cut(const std::string &text) {
    return text.substr(0, 29);
}

bool terminated(const char (&text)[30]) {
    return std::memchr(text, '\0', sizeof text) != nullptr;
}

void checkCellTexts(FuzzedDataProvider &input) {
    const int year = input.ConsumeIntegral<int>();
    const int month = input.ConsumeIntegral<int>();
    const int day = input.ConsumeIntegral<int>();
    const int hour = input.ConsumeIntegral<int>();
    const int minute = input.ConsumeIntegral<int>();
    const int second = input.ConsumeIntegral<int>();
    const int tenths = input.ConsumeIntegral<int>();
    const char form = input.ConsumeIntegral<char>();
    using std::to_string;

    char text[30];
    FormatDateCell(text, year, month, day);
    Require(terminated(text) &&
                text == cut(to_string(year) + "/" + to_string(month) + "/" + to_string(day)),
            "the date cell is year/month/day without leading zeros, cut to fit");
    FormatTimeCell(text, hour, minute, second);
    Require(terminated(text) &&
                text == cut(to_string(hour) + ":" + to_string(minute) + ":" + to_string(second)),
            "the time cell is hour:minute:second without leading zeros, cut to fit");
    FormatValueCell(text, tenths);
    Require(terminated(text), "the value cell is a terminated text");
    // The reader stores colours as 0 to 9999 tenths; those show one decimal.
    if (tenths >= 0 && tenths <= 9999)
        Require(text == to_string(tenths / 10) + "." + to_string(tenths % 10),
                "the value cell shows the tenths as a number with one decimal");
    const std::string_view formText = FormCellText(form);
    Require(formText == (form == 'W'   ? "Whole Bean"
                         : form == 'G' ? "Ground"
                                       : "N/A"),
            "the form cell names the form letter");
}

// A file name with no folder separator keeps every save inside the folder.
std::string readFilePath(FuzzedDataProvider &input) {
    const std::string folder = FuzzFolder() + "/kesto_APP/";
    std::string name = input.ConsumeRandomLengthString(kPathSize);
    std::replace(name.begin(), name.end(), '/', '_');
    name.resize(std::min(name.size(), kPathSize - 1 - folder.size() - 4));
    std::filesystem::create_directories(folder);
    return folder + name + ".txt";
}

void requireSheetWritten(const std::string &workbook) {
    const FreexlBook book = readWithFreexl(workbook);
    Require(book.error.empty(), "the saved workbook opens in libfreexl");
    const auto at = [&book](int row, int column) {
        const auto found = book.cells.find({row, column});
        return found == book.cells.end() ? nullptr : &found->second;
    };
    Require(at(0, 0) != nullptr && at(0, 0)->text == "Item", "the header row comes first");
    for (int n = 0; n < No_Size; ++n) {
        const xls::Cell *item = at(n + 1, 0);
        Require(item != nullptr && !item->isText && item->number == n + 1,
                "every announced record has its row, numbered from 1");
        const xls::Cell *form = at(n + 1, 4);
        Require(form != nullptr && form->text == FormCellText(Bean_file_ARRAY[n]),
                "every row names its record's form");
    }
}

void checkWholeExport(FuzzedDataProvider &input) {
    const std::string path = readFilePath(input);
    std::memset(Read_file_path, 0, sizeof Read_file_path);
    std::memcpy(Read_file_path, path.data(), path.size());
    const std::string measurement = input.ConsumeRemainingBytesAsString();
    ScanMeasurement(measurement.data(), static_cast<long>(measurement.size()));

    Open_Excel();
    Record_Data();
    ReleaseExcel();
    Require(LiveSpreadsheetHandlesForTesting() == 0, "an export leaves no handle behind");
    Require(LiveSpreadsheetObjectsForTesting() == 0, "an export leaves no application behind");

    // The save name is the path up to its ".txt" ending; none without one.
    const int end = SplitReadFilePath(Read_file_path).end;
    const std::string base(Read_file_path, static_cast<std::size_t>(end));
    if (!base.empty() && base.size() + 4 < kPathSize)
        requireSheetWritten(base + ".xls");
    EmptyFuzzFolder();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    SetSpreadsheetHandOffForTesting(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool wholeExport = input.ConsumeIntegral<std::uint8_t>() % 8 == 0;
    checkSplit(input);
    checkCellTexts(input);
    if (wholeExport)
        checkWholeExport(input);
    return 0;
}
