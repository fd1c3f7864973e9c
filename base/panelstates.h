// The panel along the working cycle: which of the link and export controls
// can be used after each step.
//
//   connect ──► send ──► records complete ──► export ──► connect ...
//
// and, at any time, a file read back offers its records for export.
//
// Every step that changes them names its event here, and one table says
// what each event does to each control, so the cycle can be read in one
// place:
//
//   event                      COM_PORT  SEND  SAVE_DATA  COM_NUMBER      NOT_CONNECTED
//   automatic attempt starts   dim       -     dim        -               -
//   handshake answered         -         on    -          -               -
//   automatic: answered        on        -     -          dim             hide
//   automatic: no answer       on        -     dim        on              show
//   chosen attempt starts      -         -     dim        -               -
//   chosen: port did not open  -         dim   dim        shown           show
//   chosen: answered           on        -     -          dim             hide
//   chosen: no answer          -         -     dim        on              show
//   command sent               dim       dim   dim        dim             -
//   records incomplete         -         -     dim        -               -
//   download stalled           on        -     -          on              -
//   records complete           -         -     on         -               -
//   export finished            on        -     dim        -               -
//   a file read, records found -         -     on         -               -
//   a file read, none found    -         -     dim        -               -
//
// The values shown beside the controls (the port number, the counts) are
// set by the steps themselves.
#pragma once

enum class PanelEvent {
    AutomaticAttemptStarts,
    HandshakeAnswered,
    AutomaticAttemptAnswered,
    AutomaticAttemptUnanswered,
    ChosenAttemptStarts,
    ChosenPortDidNotOpen,
    ChosenPortAnswered,
    ChosenPortUnanswered,
    CommandSent,
    RecordsIncomplete,
    DownloadStalled,
    RecordsComplete,
    ExportFinished,
    RecordsRead,
    NoRecordsRead,
};

// Dims, enables, shows and hides the main panel's controls as `event` asks.
void ShowPanelState(PanelEvent event);
