#include "stall.h"

#include "linkmessages.h"
#include "panelstates.h"

#include "programstate.h"

#include "clockfiles.h"

#include <chrono>

namespace {

constexpr long long kSilentSeconds = 5;

int number(const char *text, int at, int digits) {
    int value = 0;
    for (int i = 0; i < digits; ++i)
        value = value * 10 + (text[at + i] - '0');
    return value;
}

} // namespace

// The clock a test sets moves DateStr and TimeStr, so the silence is
// measured on them rather than on a clock of its own.
long long ClockSeconds() {
    using namespace std::chrono;
    const char *date = DateStr(); // MM-DD-YYYY
    const char *time = TimeStr(); // HH:MM:SS
    const sys_days day{year{number(date, 6, 4)} / number(date, 0, 2) / number(date, 3, 2)};
    return day.time_since_epoch().count() * 86400LL + number(time, 0, 2) * 3600LL +
           number(time, 3, 2) * 60LL + number(time, 6, 2);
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
