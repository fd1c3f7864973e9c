/*
 * Tests the measurement reader, which fills the global series (Year_file_ARRAY to Bean_file_ARRAY,
 * indexed by record number minus one) and the announced count No_Size from analyser text.
 * ScanMeasurement scans bytes in memory; ReadFileAndPlot reads a whole file and
 * ReadDownloadAndPlot reads from a byte offset, and both keep the path in Read_file_path. Records
 * are taken one pass per whole 64 bytes, and when a file holds several downloads only the last
 * one's records remain. generatedLog builds such multi-download files, and
 * differenceFromLastDownload checks that the series hold exactly their last download and nothing
 * else.
 */
#include "programstate.h"
#include "reader.h"
#include "recordscan.h"

#include "analyser_records.h"
#include "program_fixture.h"
#include "temp_folder.h"

#include "panel.h"
#include "panel_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace {

void scan(const std::string &bytes) {
    ScanMeasurement(bytes.data(), static_cast<long>(bytes.size()));
}

// A slot counts as filled when its year, value or form is nonzero; the tests expect empty slots to
// be all zeros.
int filledSlots() {
    int filled = 0;
    for (int i = 0; i < kMaxRecords; ++i)
        filled +=
            Year_file_ARRAY[i] != 0 || T10CORVAN_file_ARRAY[i] != 0 || Bean_file_ARRAY[i] != 0;
    return filled;
}

class Reader : public ::testing::Test {
protected:
    // Every test starts from empty series and a zero count.
    void SetUp() override { ResetProgramState(); }
};

// A log file as a run leaves it after `downloads` downloads, all appended to
// one file: every download but the last has 200 records (50.0, whole bean,
// 2021/03/09); the last has 150 of its own values and forms, dated
// 2026/12/06; the run's closing line ends the file. 400 downloads make about
// 5 MB.
constexpr int kLastRecords = 150;

struct GeneratedLog {
    std::string bytes;
    // Passing this offset to ReadDownloadAndPlot starts the read exactly at the last download.
    long lastStart = 0; // where the last download's "Data:" lies
};

// Values of the last download are 600 + n tenths, so record 1 is 60.1 and record 150 is 75.0, all
// distinct from the earlier downloads' 50.0.
int lastTenths(int n) {
    return 600 + n;
}
// Minute and second come from n, so record 75 is at 10:01:15.
int lastMinute(int n) {
    return n / 60;
}
int lastSecond(int n) {
    return n % 60;
}
// Odd records are ground, even ones have no form.
char lastForm(int n) {
    return n % 2 != 0 ? 'G' : 'N';
}

std::string lastRecord(int n) {
    char value[16];
    char time[16];
    // For n = 5, 605 tenths prints as "60.5".
    std::snprintf(value, sizeof value, "%d.%d", lastTenths(n) / 10, lastTenths(n) % 10);
    std::snprintf(time, sizeof time, "10:%02d:%02d", lastMinute(n), lastSecond(n));
    return AnalyserRecord(n, value, lastForm(n) == 'G' ? "Ground" : "No_form", "2026/12/06", time);
}

GeneratedLog generatedLog(int downloads) {
    std::string earlier = CountHeader("200");
    for (int n = 1; n <= kMaxRecords; ++n)
        earlier += AnalyserRecord(n, "50.0");
    GeneratedLog log;
    // Reserving once avoids repeated growth when 400 downloads are joined.
    log.bytes.reserve(static_cast<std::size_t>(downloads) * earlier.size());
    for (int d = 1; d < downloads; ++d)
        log.bytes += earlier;
    log.lastStart = static_cast<long>(log.bytes.size());
    log.bytes += CountHeader("150");
    for (int n = 1; n <= kLastRecords; ++n)
        log.bytes += lastRecord(n);
    // Same form as the log writer's closing line, so the file ends as a run leaves it.
    log.bytes += "  17:42:10  12-06-2026\n";
    return log;
}

// "" when the series hold exactly the last download of a generated log,
// else the first slot that differs.
std::string differenceFromLastDownload() {
    if (No_Size != kLastRecords)
        return "No_Size is " + std::to_string(No_Size);
    for (int i = 0; i < kMaxRecords; ++i) {
        const int n = i + 1;
        const bool filled = n <= kLastRecords;
        // Expected and actual values are listed in the same order; slots past record 150 must be
        // zero, which catches records left over from earlier downloads or from the prefill.
        const int expected[] = {filled ? 2026 : 0,
                                filled ? 12 : 0,
                                filled ? 6 : 0,
                                filled ? 10 : 0,
                                filled ? lastMinute(n) : 0,
                                filled ? lastSecond(n) : 0,
                                filled ? lastTenths(n) : 0,
                                filled ? lastForm(n) : 0};
        const int actual[] = {Year_file_ARRAY[i],      Month_file_ARRAY[i], Day_file_ARRAY[i],
                              Hour_file_ARRAY[i],      Min_file_ARRAY[i],   Sec_file_ARRAY[i],
                              T10CORVAN_file_ARRAY[i], Bean_file_ARRAY[i]};
        if (!std::equal(std::begin(expected), std::end(expected), std::begin(actual)))
            return "slot of record " + std::to_string(n) + " differs (colour " +
                   std::to_string(T10CORVAN_file_ARRAY[i]) + ")";
    }
    return "";
}

TEST_F(Reader, ReadsOneRecordPerWhole64Bytes) {
    // The record alone is 64 bytes.
    scan(AnalyserRecord(1).substr(0, 63));
    EXPECT_EQ(filledSlots(), 0) << "63 bytes give no pass";
    scan(AnalyserRecord(1));
    EXPECT_EQ(filledSlots(), 1) << "64 bytes give one pass";
    // The default value 65.3 is stored as 653 tenths.
    EXPECT_EQ(T10CORVAN_file_ARRAY[0], 653);

    std::string tenInFiveHundred = CountHeader("010");
    for (int n = 1; n <= 10; ++n)
        tenInFiveHundred += AnalyserRecord(n, "65.3", "Ground", "2021/03/09", "07:05:59", 40);
    // Padding or cutting to 500 bytes gives 7 whole 64-byte blocks (448 bytes), so only 7 of the
    // 10 announced records are filled while No_Size still says 10.
    tenInFiveHundred.resize(500, ' ');
    scan(tenInFiveHundred);
    EXPECT_EQ(filledSlots(), 7) << "500 bytes give 7 passes";
    EXPECT_EQ(No_Size, 10);
}

// Record 7 lands in slot 6; the trailing 64 spaces add one more whole block.
TEST_F(Reader, FilesRecordsByTheirNumber) {
    scan(CountHeader("007") + AnalyserRecord(7, "71.0", "Ground") + std::string(64, ' '));
    EXPECT_EQ(Year_file_ARRAY[6], 2021);
    EXPECT_EQ(Month_file_ARRAY[6], 3);
    EXPECT_EQ(Day_file_ARRAY[6], 9);
    EXPECT_EQ(Hour_file_ARRAY[6], 7);
    EXPECT_EQ(Min_file_ARRAY[6], 5);
    EXPECT_EQ(Sec_file_ARRAY[6], 59);
    EXPECT_EQ(T10CORVAN_file_ARRAY[6], 710);
    EXPECT_EQ(Bean_file_ARRAY[6], 'G');
    EXPECT_EQ(filledSlots(), 1) << "slots 0 to 5 stay empty";
}

TEST_F(Reader, FieldCases) {
    struct Case {
        std::string bytes;
        int count, year, month, day, hour, minute, second, tenths;
        char form;
    };
    // The cases set the parsing rules: a count of 250 is held at 200, '-' and '.' separate date
    // and time as well as '/' and ':', a value with no decimal part gives 0, an unknown form gives
    // the zero character, and stray letters in numbers give the values listed.
    const Case cases[] = {
        {CountHeader("250") + AnalyserRecord(1), 200, 2021, 3, 9, 7, 5, 59, 653, 'W'},
        {CountHeader("012") + AnalyserRecord(1), 12, 2021, 3, 9, 7, 5, 59, 653, 'W'},
        {CountHeader("003") + AnalyserRecord(1, "65.3", "Whole Bean", "2021-03-09", "07.05.59"), 3,
         2021, 3, 9, 7, 5, 59, 653, 'W'},
        {CountHeader("003") + AnalyserRecord(1, "6.5"), 3, 2021, 3, 9, 7, 5, 59, 65, 'W'},
        {CountHeader("003") + AnalyserRecord(1, " 65.3"), 3, 2021, 3, 9, 7, 5, 59, 653, 'W'},
        {CountHeader("003") + AnalyserRecord(1, "105.3"), 3, 2021, 3, 9, 7, 5, 59, 1053, 'W'},
        {CountHeader("003") + AnalyserRecord(1, "999.9"), 3, 2021, 3, 9, 7, 5, 59, 9999, 'W'},
        {CountHeader("003") + AnalyserRecord(1, "65\r\n"), 3, 2021, 3, 9, 7, 5, 59, 0, 'W'},
        {CountHeader("003") + AnalyserRecord(1, "65.3", "Ground"), 3, 2021, 3, 9, 7, 5, 59, 653,
         'G'},
        {CountHeader("003") + AnalyserRecord(1, "65.3", "No_form"), 3, 2021, 3, 9, 7, 5, 59, 653,
         'N'},
        {CountHeader("003") + AnalyserRecord(1, "65.3", "none"), 3, 2021, 3, 9, 7, 5, 59, 653,
         '\0'},
        {CountHeader("0x3") + AnalyserRecord(1, "6x.3", "Ground", "2l21/0x/09"), 3, 2021, 0, 9, 7,
         5, 59, 603, 'G'},
    };
    for (const Case &c : cases) {
        // All cases reuse slot 0 with no reset between them, so each scan must overwrite every
        // field there.
        scan(c.bytes + std::string(64, ' '));
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(No_Size, c.count);
        EXPECT_EQ(Year_file_ARRAY[0], c.year);
        EXPECT_EQ(Month_file_ARRAY[0], c.month);
        EXPECT_EQ(Day_file_ARRAY[0], c.day);
        EXPECT_EQ(Hour_file_ARRAY[0], c.hour);
        EXPECT_EQ(Min_file_ARRAY[0], c.minute);
        EXPECT_EQ(Sec_file_ARRAY[0], c.second);
        EXPECT_EQ(T10CORVAN_file_ARRAY[0], c.tenths);
        EXPECT_EQ(Bean_file_ARRAY[0], c.form);
    }
}

TEST_F(Reader, TwoDownloadsYieldTheLast) {
    std::string bytes = CountHeader("003");
    for (int n = 1; n <= 3; ++n)
        bytes += AnalyserRecord(n, "50.0");
    // A second header starts over: only its two records remain, and the third slot from the first
    // download is emptied.
    bytes += CountHeader("002");
    for (int n = 1; n <= 2; ++n)
        bytes += AnalyserRecord(n, "80.0", "Ground");
    scan(bytes);
    EXPECT_EQ(No_Size, 2);
    EXPECT_EQ(filledSlots(), 2);
    EXPECT_EQ(T10CORVAN_file_ARRAY[0], 800);
    EXPECT_EQ(T10CORVAN_file_ARRAY[1], 800);
    EXPECT_EQ(Bean_file_ARRAY[2], '\0');
}

TEST_F(Reader, RecordMissingALineBorrowsFromTheNext) {
    std::string second = AnalyserRecord(2, "80.0", "Ground");
    // Has a date, colour and form but no Time field.
    const std::string withoutTime =
        "NO001 Date:2021/03/09 Colour on:50.0 Whole Bean" + std::string(30, ' ') + "\r\n";
    scan(CountHeader("002") + withoutTime + second + AnalyserRecord(3, "90.0") +
         std::string(128, ' '));
    // Record 1 takes record 2's time and the lines after it; record 2's own
    // slot stays empty, and record 3 is read as usual.
    EXPECT_EQ(T10CORVAN_file_ARRAY[0], 800);
    EXPECT_EQ(Bean_file_ARRAY[0], 'G');
    EXPECT_EQ(Hour_file_ARRAY[0], 7);
    EXPECT_EQ(Bean_file_ARRAY[1], '\0');
    EXPECT_EQ(T10CORVAN_file_ARRAY[2], 900);
}

TEST_F(Reader, RecordNumbersWithoutSlotFillNothing) {
    // The record before any header has no number, and numbers 0, 201 and 999 map to no slot, so
    // only record 2 fills a slot; No_Size still comes from the header.
    std::string bytes = "Date:2021/03/09 Time:01:02:03 Colour on:11.1 Whole Bean" +
                        std::string(20, ' ') + CountHeader("003") + AnalyserRecord(0, "22.2") +
                        AnalyserRecord(201, "33.3") + AnalyserRecord(999, "44.4") +
                        AnalyserRecord(2, "55.5");
    scan(bytes + std::string(128, ' '));
    EXPECT_EQ(filledSlots(), 1);
    EXPECT_EQ(T10CORVAN_file_ARRAY[1], 555);
    EXPECT_EQ(No_Size, 3);
}

TEST_F(Reader, LongDownloadsAreReadToTheirEnd) {
    std::string bytes = CountHeader("200");
    for (int n = 1; n <= 200; ++n)
        bytes += AnalyserRecord(n, "65.3", "Whole Bean", "2021/03/09", "07:05:59", 600);
    // Makes sure the download runs past 100000 bytes, so a read that stopped there would show.
    ASSERT_GT(bytes.size(), 100000u);
    scan(bytes);
    EXPECT_EQ(filledSlots(), 200);
    EXPECT_EQ(Bean_file_ARRAY[199], 'W');
}

TEST_F(Reader, LastDownloadGetsOnePassPerWhole64BytesFromItsHeader) {
    // Header and two 59-byte records make 128 bytes, two passes, counted
    // from the "D" of "Data:" as if the download began the file; one byte
    // fewer leaves one pass. The download before it lends no passes.
    std::string earlier = CountHeader("003");
    for (int n = 1; n <= 3; ++n)
        earlier += AnalyserRecord(n, "50.0");
    const std::string last = CountHeader("002") +
                             AnalyserRecord(1, "71.0", "Ground", "2021/03/09", "07:05:59", 0) +
                             AnalyserRecord(2, "72.0", "Ground", "2021/03/09", "07:05:59", 0);
    // 128 bytes is exactly two 64-byte blocks.
    ASSERT_EQ(last.size(), 128u);
    for (const auto &[bytes, records] :
         {std::pair{earlier + last, 2}, std::pair{earlier + last.substr(0, 127), 1}}) {
        scan(bytes);
        EXPECT_EQ(No_Size, 2);
        EXPECT_EQ(filledSlots(), records) << bytes.size() << " bytes";
        EXPECT_EQ(T10CORVAN_file_ARRAY[0], 710);
    }
}

// Reading a missing file empties the series and the count but still records its path.
TEST_F(Reader, FileReadsMissingFileAsEmptyAndNeverKeepsEarlierBytes) {
    TempFolder folder;
    char path[kPathSize] = {};
    const std::string good = folder.file("good.txt");
    WriteWholeFile(good, CountHeader("002") + AnalyserRecord(1) + AnalyserRecord(2) +
                             std::string(64, ' '));
    std::strcpy(path, good.c_str());
    ReadFileAndPlot(path);
    EXPECT_EQ(No_Size, 2);
    EXPECT_EQ(std::string(Read_file_path), good);

    std::strcpy(path, folder.file("missing.txt").c_str());
    ReadFileAndPlot(path);
    EXPECT_EQ(No_Size, 0);
    EXPECT_EQ(filledSlots(), 0);
    EXPECT_EQ(std::string(Read_file_path), folder.file("missing.txt"));
}

TEST_F(Reader, NameWithTrailingSpacesNamesTheFileWithout) {
    TempFolder folder;
    WriteWholeFile(folder.file("05-13-2021II.txt"),
                   CountHeader("001") + AnalyserRecord(1) + std::string(64, ' '));
    char path[kPathSize] = {};
    // The trailing space is like the padding on log file paths; the file still opens under its
    // name without it.
    std::strcpy(path, (folder.file("05-13-2021II.txt") + " ").c_str());
    ReadFileAndPlot(path);
    EXPECT_EQ(No_Size, 1);
    EXPECT_EQ(T10CORVAN_file_ARRAY[0], 653);
}

TEST_F(Reader, ALogOfManyDownloadsReadsAsItsLast) {
    TempFolder folder;
    const std::string name = folder.file("12-06-2026.txt");
    char path[kPathSize] = {};
    std::strcpy(path, name.c_str());
    std::string full = CountHeader("200");
    for (int n = 1; n <= kMaxRecords; ++n)
        full += AnalyserRecord(n, "99.9");

    // A single download has no earlier one, so its last download starts at 0 and every read begins
    // at the file start.
    for (const int downloads : {1, 9, 400}) {
        const GeneratedLog log = generatedLog(downloads);
        WriteWholeFile(name, log.bytes);
        // Inside the download before the last, where there is one.
        const long earlierStart = log.lastStart > 1000 ? log.lastStart - 1000 : 0;
        const struct {
            const char *how;
            long from; // -1: the whole file
        } reads[] = {
            {"whole file", -1},
            {"from the last download", log.lastStart},
            {"from inside the download before", earlierStart},
        };
        for (const auto &read : reads) {
            SCOPED_TRACE(std::to_string(downloads) + " downloads, " +
                         std::to_string(log.bytes.size()) + " bytes, read " + read.how);
            scan(full); // every slot filled beforehand, so leftovers would show
            ASSERT_EQ(filledSlots(), kMaxRecords);
            if (read.from < 0)
                ReadFileAndPlot(path);
            else
                ReadDownloadAndPlot(path, read.from);
            EXPECT_EQ(differenceFromLastDownload(), "");
            EXPECT_EQ(std::string(Read_file_path), name);
        }
    }
}

// Each test gets a three-download log under a day-log name, read through a relative path.
class ReadDownload : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        log_ = generatedLog(3);
        WriteWholeFile("12-06-2026.txt", log_.bytes);
        std::strcpy(path_, "12-06-2026.txt");
    }

    GeneratedLog log_;
    char path_[kPathSize] = {};
};

// An offset at or past the end reads nothing, so the series and count are emptied.
TEST_F(ReadDownload, AnOffsetAtOrPastTheEndReadsNothingButTakesThePath) {
    const long size = static_cast<long>(log_.bytes.size());
    for (const long from : {size, size + 1, size + 100000}) {
        ReadFileAndPlot(path_);
        ASSERT_EQ(differenceFromLastDownload(), "");
        // Clearing the path shows that the offset read sets it again itself.
        std::memset(Read_file_path, 0, sizeof Read_file_path);
        ReadDownloadAndPlot(path_, from);
        EXPECT_EQ(No_Size, 0) << from;
        EXPECT_EQ(filledSlots(), 0) << from;
        EXPECT_STREQ(Read_file_path, "12-06-2026.txt") << from;
    }
}

TEST_F(ReadDownload, AnOffsetPastTheLastHeaderReadsOnFromThere) {
    // No header among the bytes read: they are scanned from their start, so
    // records 101 to 150 come back and no count does.
    const long from = log_.lastStart + 10 + 100 * 64;
    ASSERT_EQ(log_.bytes.compare(static_cast<std::size_t>(from), 5, "NO101"), 0);
    ReadDownloadAndPlot(path_, from);
    EXPECT_EQ(No_Size, 0);
    EXPECT_EQ(filledSlots(), 50);
    // Slot 99 holds record 100, which lies before the offset, so it stays empty.
    EXPECT_EQ(T10CORVAN_file_ARRAY[99], 0);
    EXPECT_EQ(T10CORVAN_file_ARRAY[100], lastTenths(101));
    EXPECT_EQ(T10CORVAN_file_ARRAY[149], lastTenths(150));
}

TEST_F(ReadDownload, ANegativeOffsetReadsTheWholeFile) {
    // A negative offset means the whole file, as in ReadFileAndPlot.
    ReadDownloadAndPlot(path_, -5);
    EXPECT_EQ(differenceFromLastDownload(), "");
}

} // namespace
