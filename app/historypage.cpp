#include "historypage.h"

#include "historyview.h"
#include "judgement.h"
#include "measurementview.h"

#include "archive.h"
#include "history.h"
#include "programstate.h"

#include "clockfiles.h"
#include "panel.h"
#include "panel_ids.h"
#include "settings.h"
#include "text.h"
#include "typedentry.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kHistoryPage = 1;
constexpr int kDaysShown = 30;
constexpr char kLimitsFromSetting[] = "history/limitsFrom";
constexpr char kLimitsToSetting[] = "history/limitsTo";

// --- Days ---------------------------------------------------------------------

// The program clock's day, yyyymmdd (DateStr gives MM-DD-YYYY).
int today() {
    const char *date = DateStr();
    int month = 0, day = 0, year = 0;
    std::sscanf(date, "%2d-%2d-%4d", &month, &day, &year);
    return year * 10000 + month * 100 + day;
}

// The day `days` before `day`, by the civil calendar.
int daysBefore(int day, int days) {
    long serial = kesto::platform::dateSerial(day / 10000, day / 100 % 100, day % 100) - days;
    // Days since 1899-12-30 back to a civil date (Howard Hinnant's algorithm,
    // from 1970-01-01, which is serial 25569).
    long z = serial - 25569 + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp < 10 ? mp + 3 : mp - 9;
    const long y = yoe + era * 400 + (m <= 2);
    return static_cast<int>(y * 10000 + m * 100 + d);
}

void showDay(int control, int day) {
    char text[16] = {};
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day / 10000, day / 100 % 100, day % 100);
    SetCtrlVal(mainPanel, control, text);
}

int dayOf(int control) {
    char text[16] = {};
    GetCtrlVal(mainPanel, control, text);
    int year = 0, month = 0, day = 0;
    std::sscanf(text, "%4d-%2d-%2d", &year, &month, &day);
    return year * 10000 + month * 100 + day;
}

// --- Showing ------------------------------------------------------------------

void say(const std::string &text);

// Takes the days of two date entries as a range; refuses, saying
// `refusal`, one that ends before it begins.
bool takeRange(int fromControl, int toControl, int &from, int &to, const char *refusal) {
    const int first = dayOf(fromControl);
    const int last = dayOf(toControl);
    if (first > last) {
        say(refusal);
        return false;
    }
    from = first;
    to = last;
    return true;
}

bool pageShown() {
    int page = 0;
    return GetCtrlVal(mainPanel, PANEL_PAGES, &page) == 0 && page == kHistoryPage;
}

void showPage() {
    ShowHistory({History_from, History_to}, {Limits_from, Limits_to});
    RedrawMeasurementView();
}

void say(const std::string &text) {
    SetCtrlVal(mainPanel, PANEL_HISTORY_MESSAGE, text.c_str());
}

// True for a call the archive took; else says why it did not.
bool archived(int status) {
    if (status >= 0)
        return true;
    say(Archive_problem);
    return false;
}

// --- Targets ------------------------------------------------------------------

// "55.8" or "55,8" (at most one decimal, 0 to 999.9) in tenths; false for
// anything else.
bool tenthsFrom(const char *text, int *tenths) {
    std::string digits(text);
    while (!digits.empty() && digits.back() == ' ')
        digits.pop_back();
    while (!digits.empty() && digits.front() == ' ')
        digits.erase(0, 1);
    const std::size_t point = digits.find_first_of(".,");
    const std::string whole = digits.substr(0, point);
    const std::string part = point == std::string::npos ? "" : digits.substr(point + 1);
    int units = 0, tenth = 0;
    const auto [wholeEnd, wholeError] =
        std::from_chars(whole.data(), whole.data() + whole.size(), units);
    if (whole.empty() || whole[0] < '0' || whole[0] > '9' || wholeError != std::errc() ||
        wholeEnd != whole.data() + whole.size() || part.size() > 1 ||
        (part.size() == 1 && (part[0] < '0' || part[0] > '9')) || units > 999)
        return false;
    tenth = part.empty() ? 0 : part[0] - '0';
    *tenths = units * 10 + tenth;
    return true;
}

struct TargetControls {
    char form;
    int target;
    int tolerance;
};
constexpr TargetControls kTargetControls[] = {
    {'W', PANEL_TARGET_WHOLE, PANEL_TOLERANCE_WHOLE},
    {'G', PANEL_TARGET_GROUND, PANEL_TOLERANCE_GROUND},
};

void showTargets() {
    for (const TargetControls &c : kTargetControls) {
        FormTarget target{};
        char text[30] = {};
        if (GetFormTarget(c.form, &target) != 1) {
            SetCtrlVal(mainPanel, c.target, "");
            SetCtrlVal(mainPanel, c.tolerance, "");
            continue;
        }
        std::snprintf(text, sizeof text, "%d.%d", target.targetTenths / 10,
                      target.targetTenths % 10);
        SetCtrlVal(mainPanel, c.target, text);
        std::snprintf(text, sizeof text, "%d.%d", target.toleranceTenths / 10,
                      target.toleranceTenths % 10);
        SetCtrlVal(mainPanel, c.tolerance, text);
    }
}

// Takes the target of one form as typed: both empty for none, or a target
// and a tolerance. False, with the reason said, for anything else.
bool takeTarget(const TargetControls &c) {
    char target[30] = {};
    char tolerance[30] = {};
    GetCtrlVal(mainPanel, c.target, target);
    GetCtrlVal(mainPanel, c.tolerance, tolerance);
    if (target[0] == '\0' && tolerance[0] == '\0')
        return archived(ClearFormTarget(c.form));
    int targetTenths = 0, toleranceTenths = 0;
    if (!tenthsFrom(target, &targetTenths) || !tenthsFrom(tolerance, &toleranceTenths)) {
        say(Fill(Tr("KestoHistory", "\"%1 ± %2\" is no target: type a roast colour and a "
                                    "tolerance such as 55.0 and 3.0, or leave both empty."),
                 target, tolerance));
        return false;
    }
    return archived(SetFormTarget(c.form, targetTenths, toleranceTenths));
}

// An archive exists already: its file, or a server the settings name.
bool archiveAtHand() {
    char connection[16] = {};
    const int named = GetSettingText(kArchiveConnectionSetting, connection);
    return named == 1 || named == KESTO_ERR_TOO_LONG ||
           GetFileInfo(ArchiveLocation().c_str(), nullptr) == 1;
}

} // namespace

void StartHistory() {
    History_to = today();
    History_from = daysBefore(History_to, kDaysShown - 1);
    GetSettingInt(kLimitsFromSetting, &Limits_from);
    GetSettingInt(kLimitsToSetting, &Limits_to);
    showDay(PANEL_HISTORY_FROM, History_from);
    showDay(PANEL_HISTORY_TO, History_to);
    showDay(PANEL_LIMITS_FROM, Limits_from != 0 ? Limits_from : History_from);
    showDay(PANEL_LIMITS_TO, Limits_to != 0 ? Limits_to : History_to);
    // A program that never measured makes no archive in its folder.
    if (!archiveAtHand())
        return;
    if (LoadJudgement(Limits_from, Limits_to) < 0)
        say(Archive_problem);
    else
        showTargets();
}

void ArchiveCompletedDownload(int completedBefore) {
    if (Completed_downloads == completedBefore)
        return;
    std::string bytes;
    const long size = FileBytesFrom(Log_file_path, Answer_start, bytes);
    ArchiveImport added{};
    const int download = std::strcmp(Read_file_path, Log_file_path) == 0 ? Read_download : 0;
    if (size < 0 ||
        ArchiveDownload(Log_file_path, bytes.data(), size, Answer_start, download, &added) < 0) {
        say(Archive_problem);
        return;
    }
    if (pageShown())
        showPage();
}

void ArchiveReadFile() {
    bool anyRecord = false;
    for (const DownloadSummary &download : Read_file_downloads)
        anyRecord = anyRecord || download.records > 0;
    if (!anyRecord)
        return;
    ArchiveImport added{};
    if (ImportLogFile(Read_file_path, &added) < 0) {
        say(Archive_problem);
        return;
    }
    if (pageShown())
        showPage();
}

int Turn_Page(int, int, int event, void *, int, int) {
    if (event == EVENT_COMMIT && pageShown()) {
        showTargets();
        showPage();
    }
    return 0;
}

int Show_History(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    if (!takeRange(PANEL_HISTORY_FROM, PANEL_HISTORY_TO, History_from, History_to,
                   Tr("KestoHistory", "The first day comes after the last: choose the range "
                                      "again.")))
        return 0;
    showPage();
    return 0;
}

int Set_Target(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    for (const TargetControls &c : kTargetControls)
        if (!takeTarget(c))
            return 0;
    showPage();
    return 0;
}

int Set_Limits(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    if (!takeRange(PANEL_LIMITS_FROM, PANEL_LIMITS_TO, Limits_from, Limits_to,
                   Tr("KestoHistory", "The reference range ends before it begins: choose its "
                                      "days again.")))
        return 0;
    SetSettingInt(kLimitsFromSetting, Limits_from);
    SetSettingInt(kLimitsToSetting, Limits_to);
    showPage();
    return 0;
}

int Rebuild_Archive(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    std::vector<LogFileImport> files;
    const int status = RebuildArchive(files);
    int added = 0, held = 0, failed = 0;
    for (const LogFileImport &file : files) {
        added += file.added.added;
        held += file.added.held;
        failed += file.status < 0;
    }
    showPage();
    std::string text = Fill(Tr("KestoHistory", "The archive was rebuilt from %1 log files: %2 "
                                               "readings added, %3 already held."),
                            static_cast<int>(files.size()), added, held);
    if (status < 0)
        text += " " + Fill(Tr("KestoHistory", "%1 log files could not be read: %2"), failed,
                           Archive_problem);
    say(text);
    return 0;
}
