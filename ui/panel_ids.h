// Identifiers of the main panel file Kesto_APP.uir: the panel's resource
// number and the controls' "controlId" properties. Keep both in step.
#pragma once

enum {
    PANEL = 1, // the main panel's resource number

    PANEL_COMMAND = 2,          // text entry: the command for the analyser
    PANEL_RECEIVE = 3,          // text display: the last bytes received
    PANEL_QUIT = 4,             // button: quits
    PANEL_READ_FILE = 5,        // button: reads a measurement file back
    PANEL_FILE_INFO = 6,        // text display: path of the file last read
    PANEL_PROGRESS = 7,         // numeric display: percentage of the records received
    PANEL_COM_NUMBER = 8,       // text entry: the COM port number, checked when used
    PANEL_DATA_COUNT = 9,       // text display: "/" and the announced record count
    PANEL_RECEIVED_COUNT = 10,  // text display: records received since the last command
    PANEL_MESSAGE = 11,         // text display: status line
    PANEL_COM_PORT = 12,        // button: automatic connection
    PANEL_SEND = 13,            // button: sends the command
    PANEL_SAVE_DATA = 14,       // button: exports the cupping sheet
    PANEL_COM_PORT_SET = 15,    // button: connection on the chosen port
    PANEL_TIMER = 16,           // timer: receives the analyser's stream
    PANEL_NOT_CONNECTED = 19,   // text: shown while no analyser answers
    PANEL_CHART = 20,           // chart: roast colour against record number
    PANEL_RECORDS = 21,         // table: the records read (number, date, time, value, form)
    PANEL_STATISTICS = 22,      // table: form, count, mean, SD, min, max; rows W, G, all
    PANEL_DOWNLOAD = 23,        // list: which download of the file read is shown
    PANEL_DATA_FOLDER_SET = 24, // button: chooses the data folder
    PANEL_DATA_FOLDER = 25,     // text display: the data folder in use
    PANEL_OPEN_FOLDER = 26,     // button: shows the last workbook's folder on the desktop
    PANEL_ABOUT = 27,           // button: shows the program's name, version and licence

    // The pages, and the History page.
    PANEL_PAGES = 28,              // pages: 0 the measurement, 1 the history
    PANEL_HISTORY_FROM = 29,       // date entry: the first day shown
    PANEL_HISTORY_TO = 30,         // date entry: the last day shown
    PANEL_HISTORY_CHART = 31,      // chart: readings by day, daily means, band, limits
    PANEL_HISTORY_STATISTICS = 32, // table: per form count, mean, SD, min, max, outside
    PANEL_HISTORY_READINGS = 33,   // table: the readings of the range and their log files
    PANEL_HISTORY_MESSAGE = 34,    // text display: readings outside, the archive's state
    PANEL_TARGET_WHOLE = 35,       // text entry: whole-bean target, empty for none
    PANEL_TOLERANCE_WHOLE = 36,    // text entry: its tolerance
    PANEL_TARGET_GROUND = 37,      // text entry: ground target, empty for none
    PANEL_TOLERANCE_GROUND = 38,   // text entry: its tolerance
    PANEL_LIMITS_FROM = 39,        // date entry: first day of the control limits' reference
    PANEL_LIMITS_TO = 40,          // date entry: its last day
    PANEL_EXPORT_HISTORY = 41,     // button: saves the range as a workbook
    PANEL_EXPORT_HISTORY_CSV = 42, // button: saves the range as CSV
    PANEL_REBUILD_ARCHIVE = 43,    // button: fills a new archive from the log files
    PANEL_OUTSIDE_SUMMARY = 44     // text display: records read outside their form's target
};
