#include "stall.h"

#include "linkmessages.h"
#include "panelstates.h"

#include "helpers.h"
#include "programstate.h"

#include "clockfiles.h"

#include <chrono>

namespace {

constexpr long long kSilentSeconds = 5;

// The two digits at `text` + `at`.
int twoDigits(const char *text, int at) {
    return C2DecConverter('\0', '\0', text[at], text[at + 1]);
}

} // namespace

// The clock a test sets moves DateStr and TimeStr, so the silence is
// measured on them rather than on a clock of its own.
long long ClockSeconds() {
    using namespace std::chrono;
    const char *date = DateStr(); // MM-DD-YYYY
    const char *time = TimeStr(); // HH:MM:SS
    const int years = C2DecConverter(date[6], date[7], date[8], date[9]);
    const sys_days day{year{years} / twoDigits(date, 0) / twoDigits(date, 3)};
    return day.time_since_epoch().count() * 86400LL + twoDigits(time, 0) * 3600LL +
           twoDigits(time, 3) * 60LL + twoDigits(time, 6);
}

void NoteLinkActivity() {
    Quiet_since = ClockSeconds();
    Stall_shown = 0;
}

void CheckForStall(int arrived, int announced) {
    if (Stall_shown == 1)
        return;
    const long long now = ClockSeconds();
    // A clock set back (summer time ending) restarts the silence rather
    // than hiding a stall for an hour.
    if (now < Quiet_since)
        Quiet_since = now;
    if (now - Quiet_since < kSilentSeconds)
        return;
    ShowStalledDownload(arrived, announced);
    ShowPanelState(PanelEvent::DownloadStalled);
    Stall_shown = 1;
}
