#include "historypage.h"
#include "historydays.h"

#include "historyview.h"
#include "judgement.h"
#include "measurementview.h"

#include "archive.h"
#include "history.h"
#include "programstate.h"
#include "recordtext.h"

#include "clockfiles.h"
#include "panel.h"
#include "panel_ids.h"
#include "settings.h"
#include "text.h"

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

// --- Showing ------------------------------------------------------------------

void say(const std::string &text);
void tellArchiveProblem();

// Takes the days of two date entries as a range; refuses, saying
// `refusal`, one that ends before it begins.
bool takeRange(int fromControl, int toControl, int &from, int &to, const char *refusal) {
    const int first = DayOf(fromControl);
    const int last = DayOf(toControl);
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

// Why the archive did not take readings: kept on the History page until
// an archive call succeeds, and said on the status line at once, where the
// operator is while measuring (a log file's problem there stays first).
std::string pendingProblem;

void tellArchiveProblem() {
    pendingProblem = Archive_problem;
    if (Log_problem_shown != 1)
        SetCtrlVal(mainPanel, PANEL_MESSAGE, pendingProblem.c_str());
    SetCtrlVal(mainPanel, PANEL_HISTORY_MESSAGE, pendingProblem.c_str());
}

bool archiveAtHand();

// Fills the page from the archive; while there is none, shows it empty,
// since looking makes no archive.
void showPage() {
    if (!archiveAtHand()) {
        ShowEmptyHistory();
        RedrawMeasurementView();
        return;
    }
    ShowHistory({History_from, History_to}, {Limits_from, Limits_to});
    RedrawMeasurementView();
    if (pendingProblem.empty())
        return;
    char shown[2000] = {};
    GetCtrlVal(mainPanel, PANEL_HISTORY_MESSAGE, shown);
    const std::string text = pendingProblem + (shown[0] != '\0' ? "\n" : "") + shown;
    SetCtrlVal(mainPanel, PANEL_HISTORY_MESSAGE, text.c_str());
}

void say(const std::string &text) {
    SetCtrlVal(mainPanel, PANEL_HISTORY_MESSAGE, text.c_str());
}

// True for a call the archive took; else says why it did not.
bool archived(int status) {
    if (status >= 0) {
        pendingProblem.clear();
        return true;
    }
    tellArchiveProblem();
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
        const int kept = archiveAtHand() ? GetFormTarget(c.form, &target) : 0;
        if (kept < 0)
            return; // what the entries show stays: emptied, they would read as "none"
        if (kept == 0) {
            SetCtrlVal(mainPanel, c.target, "");
            SetCtrlVal(mainPanel, c.tolerance, "");
            continue;
        }
        FormatValueCell(text, target.targetTenths);
        SetCtrlVal(mainPanel, c.target, text);
        FormatValueCell(text, target.toleranceTenths);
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

// --- The days -----------------------------------------------------------------

bool limitsChosen() {
    int day = 0;
    return GetSettingInt(kLimitsFromSetting, &day) == 1 &&
           GetSettingInt(kLimitsToSetting, &day) == 1;
}

// Until the operator chooses them, the days shown are the last 30 up to
// today, and the reference range of the control limits is the days shown:
// both move on with the clock, past midnight too. Chosen limits are kept
// from run to run.
void followToday() {
    if (History_days_chosen != 1) {
        History_to = Today();
        History_from = DaysBefore(History_to, kDaysShown - 1);
        ShowDay(PANEL_HISTORY_FROM, History_from);
        ShowDay(PANEL_HISTORY_TO, History_to);
    }
    if (limitsChosen()) {
        GetSettingInt(kLimitsFromSetting, &Limits_from);
        GetSettingInt(kLimitsToSetting, &Limits_to);
        return;
    }
    Limits_from = History_from;
    Limits_to = History_to;
    ShowDay(PANEL_LIMITS_FROM, Limits_from);
    ShowDay(PANEL_LIMITS_TO, Limits_to);
}

// New readings move the control limits of a reference range that holds
// them, so the measurement page's marks are judged again, and the page
// shows them when it is open.
void showWhatWasAdded(const ArchiveImport &added) {
    if (added.added == 0)
        return;
    followToday();
    if (pageShown())
        showPage();
    else if (LoadJudgement(Limits_from, Limits_to) < 0)
        tellArchiveProblem();
    else
        RedrawMeasurementView();
}

} // namespace

void StartHistory() {
    History_days_chosen = 0;
    pendingProblem.clear();
    followToday();
    ShowDay(PANEL_LIMITS_FROM, Limits_from);
    ShowDay(PANEL_LIMITS_TO, Limits_to);
    // A program that never measured makes no archive in its folder.
    if (!archiveAtHand())
        return;
    // The target entries are filled when the page is turned to.
    if (LoadJudgement(Limits_from, Limits_to) < 0)
        tellArchiveProblem();
}

void ArchiveFolderChanged() {
    // The old archive's problem is not the new one's.
    pendingProblem.clear();
    ForgetJudgement();
    if (pageShown()) {
        showTargets();
        showPage();
        return;
    }
    if (archiveAtHand() && LoadJudgement(Limits_from, Limits_to) < 0)
        tellArchiveProblem();
    RedrawMeasurementView();
}

void ArchiveCompletedDownload() {
    // Every read of a complete answer archives it again: the rest of its last
    // record may come a tick after the record that completed the count, and
    // readings the archive holds already are not added twice.
    if (Answer_completed != 1 || std::strcmp(Read_file_path, Log_file_path) != 0 ||
        Read_download < 1 || Read_download > static_cast<int>(Read_file_downloads.size()))
        return;
    const DownloadSummary &download = Read_file_downloads[Read_download - 1];
    std::string bytes;
    const long size = FileBytesFrom(Log_file_path, download.start, bytes, download.size);
    if (size < 0) {
        Archive_problem = Fill(Tr("KestoHistory", "The download could not be read back from "
                                                  "%1 for the archive: %2"),
                               Log_file_path, GetLastErrorText());
        tellArchiveProblem();
        return;
    }
    ArchiveImport added{};
    if (archived(ArchiveDownload(Log_file_path, bytes.data(), size, download.start, Read_download,
                                 &added)))
        showWhatWasAdded(added);
}

void ArchiveReadFile() {
    bool anyRecord = false;
    for (const DownloadSummary &download : Read_file_downloads)
        anyRecord = anyRecord || download.records > 0;
    if (!anyRecord)
        return;
    ArchiveImport added{};
    if (archived(ImportLogFile(Read_file_path, &added)))
        showWhatWasAdded(added);
}

int Turn_Page(int, int, int event, void *, int, int) {
    if (event == EVENT_COMMIT && pageShown()) {
        followToday();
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
    History_days_chosen = 1;
    followToday();
    showPage();
    return 0;
}

// Takes the target of the form whose entry was edited, and only that one:
// the other form's entries may show what this program read before another
// one sharing the archive changed it.
int Set_Target(int, int control, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    for (const TargetControls &c : kTargetControls)
        if ((control == c.target || control == c.tolerance) && takeTarget(c))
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

namespace {

// "The archive was rebuilt from 3 log files: 150 readings added, 0 already
// held.", and how many files it could not read and why.
std::string rebuildText(int files, int added, int held, int failed, const std::string &problem) {
    std::string text = Fill(
        Tr("KestoHistory", "The archive was rebuilt from %1: %2, %3."),
        Fill(OneOrMany(files, Tr("KestoHistory", "1 log file"), Tr("KestoHistory", "%1 log files")),
             files),
        Fill(OneOrMany(added, Tr("KestoHistory", "1 reading added"),
                       Tr("KestoHistory", "%1 readings added")),
             added),
        Fill(OneOrMany(held, Tr("KestoHistory", "1 already held"),
                       Tr("KestoHistory", "%1 already held")),
             held));
    if (problem.empty())
        return text;
    return Sentences(text,
                     Fill(OneOrMany(failed, Tr("KestoHistory", "1 log file could not be read: %2"),
                                    Tr("KestoHistory", "%1 log files could not be read: %2")),
                          failed, problem));
}

} // namespace

int Rebuild_Archive(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT)
        return 0;
    std::vector<LogFileImport> files;
    const int status = RebuildArchive(files);
    const std::string problem = Archive_problem;
    if (status < 0 && files.empty()) {
        tellArchiveProblem();
        return 0;
    }
    int added = 0, held = 0, failed = 0;
    for (const LogFileImport &file : files) {
        added += file.added.added;
        held += file.added.held;
        failed += file.status < 0;
    }
    // What went wrong before the rebuild is over; what went wrong in it is
    // said below.
    pendingProblem.clear();
    showPage();
    say(rebuildText(static_cast<int>(files.size()), added, held, failed,
                    status < 0 ? problem : ""));
    return 0;
}
