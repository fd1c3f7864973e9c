// Results of the run-time layer: one set of codes for every call in this
// folder, and where to find why the last one failed.
//
// A call returns 0 on success, or a count, a handle or an answer that is 0
// or positive (bytes read, a panel handle, 1 for a chosen file). A failure
// is one of the negative codes below, whichever header the call is in, so
// no number means two things. They follow the usual convention of serial
// libraries: an argument the call does not take, a failure of the operating
// system, memory that ran out, a setting the device does not support, and
// a few kinds of refusal a caller may want to tell apart.
//
// After a failing call, GetLastErrorText() says what went wrong in plain
// words; where the operating system failed, its own message is in them.
#pragma once

enum KestoResult : int {
    KESTO_OK = 0,                   // the call did what was asked
    KESTO_ERR_ARG = -1,             // an argument the call does not take (null, negative, unknown)
    KESTO_ERR_FAIL = -2,            // the operating system failed the call; its message is kept
    KESTO_ERR_MEM = -3,             // memory or object handles ran out
    KESTO_ERR_SUPP = -4,            // the device does not support the setting
    KESTO_ERR_NOT_FOUND = -5,       // no such file (a folder is not one)
    KESTO_ERR_CANNOT_OPEN = -6,     // the device or file is missing, busy or not permitted
    KESTO_ERR_TIMEOUT = -7,         // not all bytes could be written within the time-out
    KESTO_ERR_BAD_PORT = -8,        // a COM port number outside 1 to 50
    KESTO_ERR_NOT_OPEN = -9,        // no open port with this number
    KESTO_ERR_BAD_HANDLE = -10,     // no panel or object with this handle, or one of another kind
    KESTO_ERR_BAD_CONTROL = -11,    // no control with this identifier on the panel
    KESTO_ERR_WRONG_KIND = -12,     // a control, or a chosen file, of a kind the call cannot use
    KESTO_ERR_TOO_LONG = -13,       // the text does not fit the caller's buffer
    KESTO_ERR_NO_DISPLAY = -14,     // no user interface could be started
    KESTO_ERR_BAD_PANEL_FILE = -15, // the panel file is missing, unreadable or incomplete
    KESTO_ERR_SAVE_FAILED = -16,    // a workbook could not be written to its file
    KESTO_ERR_IN_USE =
        -17, // another program that still runs holds the data folder, device or database
    KESTO_ERR_NO_DEVICE = -18,     // the device to open does not exist
    KESTO_ERR_NOT_PERMITTED = -19, // the device exists but this user may not open it
    KESTO_ERR_DAMAGED = -20,       // the file is no database, or fails its check
    KESTO_ERR_TOO_NEW = -21,       // the file was written by a later version of the program
};

// What `result` means, in a few plain words; "unknown result" for a number
// that is none of the codes.
const char *KestoResultText(int result);

// Why the last failing call of this layer failed, for the operator: the
// operating system's message where it gave one, otherwise the code's own
// text. A call that reports a missing file (GetFileInfo) also leaves its
// reason here. Valid until the next failing call; "" before any failed.
const char *GetLastErrorText();
