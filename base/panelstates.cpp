#include "panelstates.h"

#include "programstate.h"

#include "panel.h"
#include "panel_ids.h"

namespace {

enum Change : signed char {
    Keep, // leaves the control as it is
    On,   // enabled, or made visible
    Off   // dimmed, or hidden
};

struct ControlChange {
    int control;
    int attribute;
};

// The columns of the table, in the order the steps apply them.
constexpr ControlChange kColumns[] = {
    {PANEL_SEND, ATTR_DIMMED},        {PANEL_COM_PORT, ATTR_DIMMED},
    {PANEL_SAVE_DATA, ATTR_DIMMED},   {PANEL_COM_NUMBER, ATTR_DIMMED},
    {PANEL_COM_NUMBER, ATTR_VISIBLE}, {PANEL_NOT_CONNECTED, ATTR_VISIBLE},
};
constexpr int kColumnCount = sizeof kColumns / sizeof kColumns[0];

struct Row {
    PanelEvent event;
    Change changes[kColumnCount]; // SEND, COM_PORT, SAVE_DATA, COM_NUMBER, its visibility,
                                  // NOT_CONNECTED
};

constexpr Row kRows[] = {
    {PanelEvent::AutomaticAttemptStarts, {Keep, Off, Off, Keep, Keep, Keep}},
    {PanelEvent::HandshakeAnswered, {On, Keep, Keep, Keep, Keep, Keep}},
    {PanelEvent::AutomaticAttemptAnswered, {Keep, On, Keep, Off, Keep, Off}},
    {PanelEvent::AutomaticAttemptUnanswered, {Keep, On, Off, On, Keep, On}},
    {PanelEvent::ChosenAttemptStarts, {Keep, Keep, Off, Keep, Keep, Keep}},
    {PanelEvent::ChosenPortDidNotOpen, {Off, Keep, Off, Keep, On, On}},
    {PanelEvent::ChosenPortAnswered, {Keep, On, Keep, Off, Keep, Off}},
    {PanelEvent::ChosenPortUnanswered, {Keep, Keep, Off, On, Keep, On}},
    {PanelEvent::CommandSent, {Off, Off, Off, Off, Keep, Keep}},
    {PanelEvent::RecordsIncomplete, {Keep, Keep, Off, Keep, Keep, Keep}},
    // The analyser fell silent mid-download: a fresh connection lets the
    // operator repeat the command; sending waits for it, as ever.
    {PanelEvent::DownloadStalled, {Keep, On, Keep, On, Keep, Keep}},
    {PanelEvent::RecordsComplete, {Keep, Keep, On, Keep, Keep, Keep}},
    {PanelEvent::ExportFinished, {Keep, On, Off, Keep, Keep, Keep}},
    {PanelEvent::RecordsRead, {Keep, Keep, On, Keep, Keep, Keep}},
    {PanelEvent::NoRecordsRead, {Keep, Keep, Off, Keep, Keep, Keep}},
};

void apply(const ControlChange &column, Change change) {
    if (change == Keep)
        return;
    // Dimmed is the opposite of usable; visible is the same as shown.
    const bool on = change == On;
    const int value = column.attribute == ATTR_DIMMED ? !on : on;
    SetCtrlAttribute(mainPanel, column.control, column.attribute, value);
}

} // namespace

void ShowPanelState(PanelEvent event) {
    for (const Row &row : kRows) {
        if (row.event != event)
            continue;
        for (int i = 0; i < kColumnCount; ++i)
            apply(kColumns[i], row.changes[i]);
        return;
    }
}
