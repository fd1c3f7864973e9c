// The downloads of a log file: listing them, reading a chosen one, and the
// listing the read after each tick leaves.
#include "downloads.h"
#include "programstate.h"
#include "reader.h"

#include "analyser_records.h"
#include "file_bytes.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Record `number` of a download taken at `hour`: dated 2026/12/06, timed
// hour:00:number, colour hour.number (record 7 at 9 o'clock: 9.7).
std::string record(int number, int hour) {
    char value[16];
    char time[16];
    std::snprintf(value, sizeof value, "%d.%d", hour, number % 10);
    std::snprintf(time, sizeof time, "%02d:00:%02d", hour, number % 60);
    return AnalyserRecord(number, value, "Ground", "2026/12/06", time);
}

RecordStamp stamp(int number, int hour) {
    return {2026, 12, 6, hour, 0, number % 60};
}

// A log built download by download, with what a listing must say of it.
struct Log {
    std::string bytes;
    std::vector<DownloadSummary> expected;

    // A count header and records in the order given; numbers outside 1 to
    // 200 are written but are no record of the download.
    Log &download(const std::string &announced, const std::vector<int> &numbers, int hour) {
        closeLast();
        DownloadSummary summary{
            static_cast<long>(bytes.size()), 0, std::stoi(announced), 0, {}, {}};
        bytes += CountHeader(announced);
        add(summary, numbers, hour);
        expected.push_back(summary);
        return *this;
    }
    // Records with no header before them: a download when the log begins so.
    Log &headless(const std::vector<int> &numbers, int hour) {
        DownloadSummary summary{0, 0, 0, 0, {}, {}};
        add(summary, numbers, hour);
        expected.push_back(summary);
        return *this;
    }
    // Bytes that are no download and belong to the one before, if any.
    Log &text(const std::string &more) {
        bytes += more;
        return *this;
    }
    Log &close() {
        closeLast();
        return *this;
    }

private:
    void add(DownloadSummary &summary, const std::vector<int> &numbers, int hour) {
        int lowest = 1000;
        int highest = 0;
        for (const int n : numbers) {
            bytes += record(n, hour);
            if (n < 1 || n > kMaxRecords)
                continue;
            ++summary.records;
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
        if (summary.records > 0) {
            summary.first = stamp(lowest, hour);
            summary.last = stamp(highest, hour);
        }
    }
    void closeLast() {
        if (!expected.empty())
            expected.back().size = static_cast<long>(bytes.size()) - expected.back().start;
    }
};

std::string text(const RecordStamp &s) {
    char line[40];
    std::snprintf(line, sizeof line, "%04d/%02d/%02d %02d:%02d:%02d", s.year, s.month, s.day,
                  s.hour, s.minute, s.second);
    return line;
}

// One line per download, so that a difference shows which and where.
std::vector<std::string> lines(const std::vector<DownloadSummary> &downloads) {
    std::vector<std::string> all;
    for (const DownloadSummary &d : downloads)
        all.push_back("at " + std::to_string(d.start) + " size " + std::to_string(d.size) +
                      ", announced " + std::to_string(d.announced) + ", " +
                      std::to_string(d.records) + " records, " + text(d.first) + " to " +
                      text(d.last));
    return all;
}

std::vector<std::string> listed(const std::string &bytes) {
    return lines(ListDownloads(bytes.data(), static_cast<long>(bytes.size())));
}

const std::string kClosing = "  17:42:10  12-06-2026\n";

// Three downloads of 3, 7 and 5 records, the second written out of order.
Log threeDownloads() {
    return Log()
        .download("003", {1, 2, 3}, 9)
        .download("007", {7, 2, 5, 1, 3, 4, 6}, 10)
        .download("005", {1, 2, 3, 4, 5}, 11)
        .text(kClosing)
        .close();
}

TEST(ListDownloads, FindsEachDownloadWithItsPlaceCountAndStamps) {
    const Log three = threeDownloads();
    // Pinned once by hand: "Data:003\r\n" is 10 bytes, a record 64.
    ASSERT_EQ(lines(three.expected)[0],
              "at 0 size 202, announced 3, 3 records, 2026/12/06 09:00:01 to 2026/12/06 09:00:03");
    ASSERT_EQ(three.expected[1].start, 202);
    ASSERT_EQ(three.expected[1].size, 10 + 7 * 64);

    const struct {
        const char *what;
        Log log;
    } cases[] = {
        {"three downloads", three},
        {"no header: the whole file is one download",
         Log().headless({1, 2}, 8).text(kClosing).close()},
        {"records before the first header are a download",
         Log().headless({4, 1}, 8).download("002", {1, 2}, 9).close()},
        {"line ends before the first header are none",
         Log().text("\r\nMEASURE\r\n").download("002", {1, 2}, 9).close()},
        {"a header with no records, then a partial download", Log()
                                                                  .download("003", {1, 2, 3}, 9)
                                                                  .download("200", {}, 10)
                                                                  .download("200", {1, 2}, 11)
                                                                  .text(kClosing)
                                                                  .close()},
        {"record numbers 0 and 201 are no records; first and last go by number",
         Log().download("004", {201, 9, 0, 3, 12}, 9).close()},
        {"headers back to back",
         Log().download("001", {}, 9).download("002", {}, 9).download("001", {1}, 9).close()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(listed(c.log.bytes), lines(c.log.expected));
    }
}

TEST(ListDownloads, NothingToListInEmptyOrRecordlessBytes) {
    for (const std::string &bytes :
         {std::string(), std::string("hello\r\n"), std::string(500, ' ')})
        EXPECT_EQ(listed(bytes), std::vector<std::string>()) << bytes.size() << " bytes";
}

TEST(ListDownloads, ItsLastScanIsTheSeriesOfTheRange) {
    const Log three = threeDownloads();
    DownloadScan last;
    ListDownloads(three.bytes.data(), static_cast<long>(three.bytes.size()), &last);
    EXPECT_EQ(last.announced, 5);
    EXPECT_EQ(last.tenths[4], 115);
    EXPECT_EQ(last.tenths[5], 0) << "download 2's record 6 must not show in download 3";
    EXPECT_FALSE(last.found[5]);
}

// Every slot of the series as one text, so that a leftover shows.
std::string series() {
    std::string all = "count " + std::to_string(No_Size) + ":";
    for (int i = 0; i < kMaxRecords; ++i)
        if (Year_file_ARRAY[i] != 0 || T10CORVAN_file_ARRAY[i] != 0 || Bean_file_ARRAY[i] != 0 ||
            Sec_file_ARRAY[i] != 0)
            all += " " + std::to_string(i + 1) + "=" + std::to_string(T10CORVAN_file_ARRAY[i]) +
                   "@" + std::to_string(Hour_file_ARRAY[i]) + ":" +
                   std::to_string(Sec_file_ARRAY[i]) + Bean_file_ARRAY[i];
    return all;
}

class ReadLog : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        log_ = threeDownloads();
        use("12-06-2026.txt", log_.bytes);
    }

    void use(const std::string &name, const std::string &bytes) {
        WriteWholeFile(folder_.file(name), bytes);
        std::memset(path_, 0, sizeof path_);
        std::snprintf(path_, sizeof path_, "%s", folder_.file(name).c_str());
    }

    TempFolder folder_;
    Log log_;
    char path_[kPathSize] = {};
};

TEST_F(ReadLog, ReadingAFileListsItAndShowsTheLast) {
    ReadFileAndPlot(path_);
    EXPECT_EQ(lines(Read_file_downloads), lines(log_.expected));
    EXPECT_EQ(Read_download, 3);
    EXPECT_EQ(series(), "count 5: 1=111@11:1G 2=112@11:2G 3=113@11:3G 4=114@11:4G 5=115@11:5G");

    use("missing.txt", "");
    std::remove(path_);
    ReadFileAndPlot(path_);
    EXPECT_TRUE(Read_file_downloads.empty());
    EXPECT_EQ(Read_download, 0);
    EXPECT_EQ(series(), "count 0:");
}

TEST_F(ReadLog, AChosenDownloadFillsTheSeriesWithItsRecordsOnly) {
    ReadFileAndPlot(path_);
    const int readsBefore = Series_reads;
    ASSERT_EQ(ReadChosenDownload(2), 0);
    EXPECT_EQ(Read_download, 2);
    EXPECT_EQ(Series_reads, readsBefore + 1);
    EXPECT_EQ(series(), "count 7: 1=101@10:1G 2=102@10:2G 3=103@10:3G 4=104@10:4G 5=105@10:5G "
                        "6=106@10:6G 7=107@10:7G");

    ASSERT_EQ(ReadChosenDownload(1), 0);
    EXPECT_EQ(series(), "count 3: 1=91@9:1G 2=92@9:2G 3=93@9:3G");
    EXPECT_EQ(lines(Read_file_downloads), lines(log_.expected)) << "choosing changes no listing";
}

TEST_F(ReadLog, ABadChoiceChangesNothing) {
    ReadFileAndPlot(path_);
    ASSERT_EQ(ReadChosenDownload(2), 0);
    const std::string before = series();
    const int reads = Series_reads;
    for (const int number : {0, -1, 4, 1000}) {
        EXPECT_EQ(ReadChosenDownload(number), -1) << number;
        EXPECT_EQ(Read_download, 2) << number;
    }
    // A file that has since shrunk no longer reaches download 3.
    WriteWholeFile(path_, log_.bytes.substr(0, static_cast<std::size_t>(log_.expected[2].start)));
    EXPECT_EQ(ReadChosenDownload(3), -1);
    EXPECT_EQ(series(), before);
    EXPECT_EQ(Series_reads, reads);
    EXPECT_EQ(Read_download, 2);
}

TEST_F(ReadLog, AChosenDownloadIsWhatTheFileHoldsNow) {
    ReadFileAndPlot(path_);
    // Download 3 grew by two records since it was listed.
    const std::string grown =
        log_.bytes.substr(0, log_.bytes.size() - kClosing.size()) + record(6, 11) + record(7, 11);
    WriteWholeFile(path_, grown);
    ASSERT_EQ(ReadChosenDownload(3), 0);
    EXPECT_EQ(Read_file_downloads[2].records, 7);
    EXPECT_EQ(Read_file_downloads[2].size,
              static_cast<long>(grown.size()) - log_.expected[2].start);
    EXPECT_EQ(T10CORVAN_file_ARRAY[6], 117);
}

// The timer appends each chunk of an answer to the log and reads back from
// where the answer began; the listing must cover the whole file each time.
TEST_F(ReadLog, TheReadAfterEachTickListsTheWholeFile) {
    const Log grown = Log(log_).download("004", {1, 2, 3, 4}, 12).close();
    const long answerStart = static_cast<long>(log_.bytes.size());
    const std::string answer = "\r\n" + grown.bytes.substr(static_cast<std::size_t>(answerStart));
    for (std::size_t taken = 0; taken < answer.size();) {
        taken = std::min(answer.size(), taken + 100);
        const std::string file = log_.bytes + answer.substr(0, taken);
        WriteWholeFile(path_, file);
        ReadDownloadAndPlot(path_, answerStart);
        SCOPED_TRACE(std::to_string(taken) + " bytes of the answer");
        EXPECT_EQ(lines(Read_file_downloads), listed(file));
        const bool headerArrived = taken >= 2 + 8;
        EXPECT_EQ(Read_download, headerArrived ? 4 : 0);
        EXPECT_EQ(Read_file_downloads.size(), headerArrived ? 4u : 3u);
    }
    EXPECT_EQ(series(), "count 4: 1=121@12:1G 2=122@12:2G 3=123@12:3G 4=124@12:4G");
    // The answer's line end belongs to download 3.
    EXPECT_EQ(Read_file_downloads[2].size, log_.expected[2].size + 2);
}

// Listing the bytes before an answer once per file is what keeps a tick's
// cost from growing with the file: a later change far before the answer goes
// unseen, while a file replaced under the same name, another file or an
// answer that began earlier is listed afresh.
TEST_F(ReadLog, TheBytesBeforeTheAnswerAreListedOncePerFile) {
    std::vector<int> full(kMaxRecords);
    for (int n = 1; n <= kMaxRecords; ++n)
        full[static_cast<std::size_t>(n - 1)] = n;
    const Log before = Log().download("200", full, 8).download("003", {1, 2, 3}, 9).close();
    use("12-06-2026.txt", before.bytes);
    const long firstStart = static_cast<long>(before.bytes.size());
    ReadDownloadAndPlot(path_, firstStart);
    ASSERT_EQ(lines(Read_file_downloads), lines(before.expected));
    ASSERT_EQ(Read_download, 0) << "the answer holds nothing yet";

    std::string file = before.bytes;
    file.replace(5, 3, "199"); // download 1, 12 KB before the answer, now announces 199
    const std::string first = CountHeader("001") + record(1, 12);
    file += first;
    WriteWholeFile(path_, file);
    ReadDownloadAndPlot(path_, firstStart);
    EXPECT_EQ(Read_file_downloads[0].announced, 200) << "listed at the answer's first read";
    EXPECT_EQ(Read_download, 3);

    // The next answer lists on from the last download before the first.
    const std::string second = "\r\n" + CountHeader("002") + record(1, 13) + record(2, 13);
    const long secondStart = static_cast<long>(file.size());
    file += second;
    WriteWholeFile(path_, file);
    ReadDownloadAndPlot(path_, secondStart);
    EXPECT_EQ(lines(Read_file_downloads), listed(before.bytes + first + second));
    EXPECT_EQ(Read_download, 4);

    // A replaced file shows in the bytes just before the answer.
    file[static_cast<std::size_t>(secondStart) - 20] = '#';
    WriteWholeFile(path_, file);
    ReadDownloadAndPlot(path_, secondStart);
    EXPECT_EQ(lines(Read_file_downloads), listed(file));
    EXPECT_EQ(Read_file_downloads[0].announced, 199);

    // An answer that began before the bytes listed.
    file.replace(5, 3, "198");
    WriteWholeFile(path_, file);
    ReadDownloadAndPlot(path_, firstStart);
    EXPECT_EQ(lines(Read_file_downloads), listed(file));

    // At midnight the log becomes another file: only its own downloads.
    const std::string nextDay = "12-07-2026.txt";
    const std::string firstOfDay = CountHeader("002") + record(1, 0) + record(2, 0);
    use(nextDay, firstOfDay);
    ReadDownloadAndPlot(path_, 0);
    EXPECT_EQ(lines(Read_file_downloads), listed(firstOfDay));
    EXPECT_EQ(Read_download, 1);
    EXPECT_EQ(std::string(Read_file_path), folder_.file(nextDay));
}

TEST_F(ReadLog, AnAnswerWithRecordsBeforeAnyHeaderIsADownloadOfItsOwn) {
    const long answerStart = static_cast<long>(log_.bytes.size());
    WriteWholeFile(path_, log_.bytes + record(1, 12) + record(2, 12));
    ReadDownloadAndPlot(path_, answerStart);
    ASSERT_EQ(Read_file_downloads.size(), 4u);
    EXPECT_EQ(Read_file_downloads[3].start, answerStart);
    EXPECT_EQ(Read_file_downloads[3].records, 2);
    EXPECT_EQ(Read_file_downloads[2].size, log_.expected[2].size);
    EXPECT_EQ(Read_download, 4);
    EXPECT_EQ(series(), "count 0: 1=121@12:1G 2=122@12:2G");

    // No header parts it from the download before, which still ends where
    // it begins when chosen: no record of one is shown as the other's.
    ASSERT_EQ(ReadChosenDownload(3), 0);
    EXPECT_EQ(series(), "count 5: 1=111@11:1G 2=112@11:2G 3=113@11:3G 4=114@11:4G 5=115@11:5G");
    ASSERT_EQ(ReadChosenDownload(4), 0);
    EXPECT_EQ(series(), "count 0: 1=121@12:1G 2=122@12:2G");
}

} // namespace
