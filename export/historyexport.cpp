/*
 * Both History buttons run exportRange with their own extension and writer. It fetches the
 * archived readings of the range from History_from to History_to and refuses an empty range, or
 * one too long for a sheet when saving a workbook. It then builds the file path, asks before
 * replacing a file already there, writes, and reports the reading count. The workbook gets a bold
 * heading row over typed number and text cells; the CSV holds the same columns as text. Every
 * outcome, failures included, goes to the History page's message through say.
 */
#include "historyexport.h"

#include "replacing.h"

#include "history.h"
#include "programstate.h"
#include "recordtext.h"

#include "atomicfile.h"
#include "clockfiles.h"
#include "panel.h"
#include "panel_ids.h"
#include "text.h"
#include "xlswriter.h"

#include <string>
#include <vector>

namespace {

// Both writers follow this order; kColumns counts it, so a heading added here also needs its cell
// in addReadingRow and its field in csvText.
const char *const kHeadings[] = {"Date",     "Time",     "Roasted Degree", "Whole Bean/Ground",
                                 "Log File", "Download", "Record"};
constexpr int kColumns = sizeof kHeadings / sizeof kHeadings[0];

void say(const std::string &text) {
    SetCtrlVal(mainPanel, PANEL_HISTORY_MESSAGE, text.c_str());
}

std::string valueText(int tenths) {
    char text[30] = {};
    FormatValueCell(text, tenths);
    return text;
}

// --- The workbook ---------------------------------------------------------------

void addReadingRow(xls::Sheet &sheet, int row, const ArchivedReading &r) {
    // Date and time go in as numbers with display formats, so the spreadsheet treats them as dates
    // and times; 653 tenths becomes 65.3, shown with one decimal.
    sheet.cells.push_back(xls::numberCell(row, 0, DaySerial(r.day), {"yyyy-mm-dd"}));
    sheet.cells.push_back(xls::numberCell(row, 1, DayFraction(r.time), {"hh:mm:ss"}));
    sheet.cells.push_back(xls::numberCell(row, 2, r.tenths / 10.0, {"0.0"}));
    sheet.cells.push_back(xls::textCell(row, 3, FormCellText(r.form)));
    sheet.cells.push_back(xls::textCell(row, 4, r.logFile));
    sheet.cells.push_back(xls::numberCell(row, 5, r.download));
    sheet.cells.push_back(xls::numberCell(row, 6, r.record));
}

bool writeWorkbook(const std::string &path, const std::vector<ArchivedReading> &readings,
                   std::string *error) {
    xls::Sheet sheet;
    sheet.name = "History";
    xls::Style heading;
    heading.bold = true;
    for (int column = 0; column < kColumns; ++column)
        sheet.cells.push_back(xls::textCell(0, column, kHeadings[column], heading));
    // Row 0 holds the headings, so reading i lands in row i + 1.
    int row = 1;
    for (const ArchivedReading &r : readings)
        addReadingRow(sheet, row++, r);
    return xls::writeWorkbook(path, sheet, error);
}

// --- CSV --------------------------------------------------------------------------

// A field as CSV has it: in quotes, its quotes doubled, when it holds a
// comma, a quote or a line break.
std::string csvField(const std::string &text) {
    // Only text holding one of these is quoted, so a log file named a"b,c becomes "a""b,c".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string csvText(const std::vector<ArchivedReading> &readings) {
    std::string text;
    for (int column = 0; column < kColumns; ++column)
        text += std::string(column > 0 ? "," : "") + kHeadings[column];
    // CRLF ends the heading line and every reading's line.
    text += "\r\n";
    for (const ArchivedReading &r : readings)
        text += DayText(r.day) + "," + TimeText(r.time) + "," + valueText(r.tenths) + "," +
                FormCellText(r.form) + "," + csvField(r.logFile) + "," +
                std::to_string(r.download) + "," + std::to_string(r.record) + "\r\n";
    return text;
}

// Written as the workbook is: whole and on the disk before it takes the
// place of a file of that name, which a failed write or a power cut leaves
// as it was.
bool writeCsv(const std::string &path, const std::vector<ArchivedReading> &readings,
              std::string *error) {
    const std::string text = csvText(readings);
    *error = xls::replaceFile(path, xls::Bytes(text.begin(), text.end()));
    // An empty error from replaceFile is the only sign of success.
    return error->empty();
}

// --- The exports ----------------------------------------------------------------

using Writer = bool (*)(const std::string &, const std::vector<ArchivedReading> &, std::string *);

// sheetRows applies the row limit to the workbook only; CSV has none, so 70000 readings are
// refused as .xls but saved as .csv.
void exportRange(const char *extension, Writer write, bool sheetRows) {
    const std::string range =
        Fill(Tr("KestoHistory", "%1 to %2"), DayText(History_from), DayText(History_to));
    std::vector<ArchivedReading> readings;
    // A failing archive read shows Archive_problem in place of a message of its own.
    if (ArchivedReadings(History_from, History_to, readings) < 0) {
        say(Archive_problem);
        return;
    }
    if (readings.empty()) {
        say(Fill(Tr("KestoHistory", "Nothing was saved: the archive holds no readings of %1."),
                 range));
        return;
    }
    if (sheetRows && static_cast<int>(readings.size()) > kMaxHistoryRows) {
        say(Fill(Tr("KestoHistory", "Nothing was saved: %1 holds %2 readings, and a workbook "
                                    "sheet takes at most %3. Choose a shorter range, or save it "
                                    "as CSV."),
                 range, static_cast<int>(readings.size()), kMaxHistoryRows));
        return;
    }
    const std::string path = HistoryExportPath(History_from, History_to, extension);
    const std::string question =
        Fill(Tr("KestoHistory", "A file named %1 already exists. Replace it?"), path);
    // An empty path, a name too long to resolve, is refused with the same message as a replacement
    // the operator declines.
    if (path.empty() ||
        !MayReplace(path.c_str(), Tr("KestoHistory", "Replace file?"), question.c_str())) {
        say(Tr("KestoHistory", "Nothing was saved."));
        return;
    }
    std::string error;
    if (!write(path, readings, &error)) {
        say(Fill(Tr("KestoHistory", "Nothing was saved: %1 could not be written (%2)."), path,
                 error));
        return;
    }
    const int count = static_cast<int>(readings.size());
    // OneOrMany picks the first text for a count of 1; %1 is the count, %2 the range, %3 the path.
    say(Fill(OneOrMany(count, Tr("KestoHistory", "The one reading of %2 was saved as %3."),
                       Tr("KestoHistory", "The %1 readings of %2 were saved as %3.")),
             count, range, path));
}

} // namespace

std::string HistoryExportPath(int fromDay, int toDay, const char *extension) {
    const std::string name = "history " + DayText(fromDay) + " to " + DayText(toDay) + extension;
    char path[kPathSize] = {};
    // A relative name resolved against the current folder; a failure gives "", which exportRange
    // refuses.
    if (GetFullPath(name.c_str(), path) < 0)
        return {};
    return path;
}

// Only EVENT_COMMIT acts; the callback returns 0 either way.
int Export_History(int, int, int event, void *, int, int) {
    if (event == EVENT_COMMIT)
        exportRange(".xls", writeWorkbook, true);
    return 0;
}

int Export_History_CSV(int, int, int event, void *, int, int) {
    if (event == EVENT_COMMIT)
        exportRange(".csv", writeCsv, false);
    return 0;
}
