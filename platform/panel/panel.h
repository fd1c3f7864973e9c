// Panels, controls, the event loop, the timer and the file dialog.
//
// The program sees its window only through these calls. Panels are described
// in Qt Designer files; every control the program addresses carries its
// identifier in the dynamic property "controlId", and every control with a
// callback carries the callback's name in "callback". A panel may name a
// "closeCallback", which the window's close box runs as if it were pressed.
// A timer is a hidden widget with "kind" = "timer", "interval" (ms) and
// "callback".
//
// Results: every call returns 0 or a positive value on success and a
// negative code of status.h on failure; nothing here throws.
#pragma once

#include "status.h"

#include <cstddef>

// Events a callback receives.
enum { EVENT_COMMIT = 1, EVENT_TIMER_TICK = 15 };

// Control attributes.
enum { ATTR_DIMMED = 500, ATTR_VISIBLE = 530 };

// The control-callback form: panel, control, event, callback data, event data 1 and 2.
using CtrlCallbackPtr = int (*)(int panel, int control, int event, void *callbackData,
                                int eventData1, int eventData2);

// One entry of the table that binds the names used in panel files to functions.
struct CallbackBinding {
    const char *name;
    CtrlCallbackPtr function;
};

// Makes `count` callbacks of `bindings` the ones panel files may name; the
// table must outlive every panel loaded. A panel file that names a callback
// the table lacks is refused.
void RegisterCallbacks(const CallbackBinding *bindings, int count);

// Starts the run-time engine. Returns 1 on success and 0 when no user
// interface can be started (for instance, no display); the process goes on.
int InitCVIRTE(void *moduleHandle, char *argv[], void *reserved);

// Loads panel `resourceId` from `fileName`. A bare file name is looked up
// beside the executable, then in ../share/kesto/ from it, then in the current
// folder. Returns a positive panel handle, or a negative code.
int LoadPanel(int parentPanel, const char *fileName, int resourceId);
int DisplayPanel(int panel);
int DiscardPanel(int panel);

// Runs callbacks one at a time until QuitUserInterface; returns its code.
// While a callback runs (including a file dialog or a Delay inside it) no
// other callback is dispatched, and a timer tick that falls due is dropped.
int RunUserInterface();
int QuitUserInterface(int returnCode);

// Values. A date entry (QDateEdit) takes and gives its date as the text
// "yyyy-mm-dd" (KESTO_ERR_ARG for any other text); a page control
// (QTabWidget) takes and gives the number of the page shown, from 0. A text
// or date entry with a callback calls it when the operator has finished an
// edit (Enter, or the focus leaving it); a page control when the operator
// turns to another page. Values set here call nothing back.
int SetCtrlVal(int panel, int control, int value);
int SetCtrlVal(int panel, int control, const char *text);
int GetCtrlVal(int panel, int control, int *value);
// Reads a text control into `text` (capacity `size`, always terminated).
int GetCtrlValText(int panel, int control, char *text, std::size_t size);
template <std::size_t N> int GetCtrlVal(int panel, int control, char (&text)[N]) {
    return GetCtrlValText(panel, control, text, N);
}

int SetCtrlAttribute(int panel, int control, int attribute, int value);
int GetCtrlAttribute(int panel, int control, int attribute, int *value);

// File dialog results.
enum { VAL_NO_FILE_SELECTED = 0, VAL_EXISTING_FILE_SELECTED = 1 };

// Asks the operator for a file. Returns 1 when one was chosen (its path in
// `path`), 0 when cancelled and a negative code on failure; a path longer
// than the buffer is refused with a message to the operator.
int FileSelectPopupSized(const char *defaultDirectory, const char *defaultFileSpec,
                         const char *fileTypeList, const char *title, int buttonLabel,
                         int restrictDirectory, int restrictExtension, int allowCancel,
                         int allowMakeDirectory, char *path, std::size_t size);
template <std::size_t N>
int FileSelectPopup(const char *defaultDirectory, const char *defaultFileSpec,
                    const char *fileTypeList, const char *title, int buttonLabel,
                    int restrictDirectory, int restrictExtension, int allowCancel,
                    int allowMakeDirectory, char (&path)[N]) {
    return FileSelectPopupSized(defaultDirectory, defaultFileSpec, fileTypeList, title, buttonLabel,
                                restrictDirectory, restrictExtension, allowCancel,
                                allowMakeDirectory, path, N);
}

// Asks the operator for a folder, starting in `defaultDirectory` ("" for the
// current folder). Returns 1 when one was chosen (its absolute path in
// `path`), 0 when cancelled and a negative code on failure; a path longer
// than the buffer is refused with a message to the operator. The folder may
// not exist yet: a name typed into the dialog is returned as it is.
int DirSelectPopupSized(const char *defaultDirectory, const char *title, int allowCancel,
                        int allowMakeDirectory, char *path, std::size_t size);
template <std::size_t N>
int DirSelectPopup(const char *defaultDirectory, const char *title, int allowCancel,
                   int allowMakeDirectory, char (&path)[N]) {
    return DirSelectPopupSized(defaultDirectory, title, allowCancel, allowMakeDirectory, path, N);
}

// Shows `folder` in the desktop's file manager. Returns 0 when one was
// started for it, KESTO_ERR_NO_DISPLAY when there is no desktop (no user
// interface, or the offscreen display of tests) and KESTO_ERR_FAIL when the
// desktop could start none.
int OpenFolderOnDesktop(const char *folder);

// Where a panel's window stands on the desktop (its frame's top left corner)
// and the size of its inside, in the desktop's units (which a scale factor
// such as QT_SCALE_FACTOR=1.5 makes larger than pixels).
int GetPanelPlace(int panel, int *left, int *top, int *width, int *height);
// Moves and sizes a panel's window as GetPanelPlace tells it, but within the
// free area of the screen it lands on (the nearest screen when it lands on
// none): cut to that area's size, never below the size the panel needs to
// show every control, and moved so that as much of it as fits lies inside.
int SetPanelPlace(int panel, int left, int top, int width, int height);

// Waits `seconds`. The window is repainted meanwhile, but no callback runs
// and the operator's clicks and keys are dropped, but for Escape.
void Delay(double seconds);

// 1 when the operator pressed Escape since the running callback began (seen
// during its Delays), else 0: a long callback checks it between its steps
// and stops early. A panel file's text entry may name, in "defaultButton",
// the object name of a button that Enter in it presses when enabled.
int OperatorCancelled();

// Asks the operator a question that may be answered Yes or No, with No as
// the default and the answer of Escape or the close box. Returns 1 for Yes,
// 0 for No and a negative code when there is no one to ask.
int ConfirmPopup(const char *title, const char *message);

// Tells the operator something that needs their attention, without blocking
// the event loop (the program goes on while the message is shown).
void ShowOperatorMessage(const char *title, const char *text);

// Tells the operator something the program cannot go on without, and waits
// until the message is closed. The message also goes to standard error, so
// that it is kept where the program was started from a terminal or a script;
// where no one can see a window (no user interface, or the offscreen display
// of tests) it goes there only and the call returns at once.
void ShowBlockingOperatorMessage(const char *title, const char *text);

// --- The program and the desktop ----------------------------------------------
// Names the program to the desktop; after InitCVIRTE, before the first panel
// is shown. `desktopEntry` is the base name of the program's desktop entry
// ("kesto" for kesto.desktop), by which a desktop matches the windows to the
// entry's name and icon; `iconFile` is an image (a path, or a resource of the
// executable as ":/...") every window of the program shows as its icon.
// Returns 0; KESTO_ERR_NO_DISPLAY without a user interface, and
// KESTO_ERR_NOT_FOUND when the icon cannot be read (the entry name is set
// all the same, the icon stays as it was).
int SetProgramIdentity(const char *desktopEntry, const char *iconFile);

// Shows what the program is: a box titled `title` with the program's icon,
// `text` (plain text, lines separated by '\n') and an OK button. The box does
// not block: the timer and the panel go on while the operator reads it, and
// asking again while it is open shows the new text in the same box. Without
// a user interface the text goes to standard output.
void ShowAboutBox(const char *title, const char *text);

// --- Lists ---------------------------------------------------------------------
// A list to choose one item from: a QComboBox in the panel file. Each item
// has a label and an integer value. When the operator chooses an item, by
// mouse or keyboard, the control's callback gets EVENT_COMMIT; choosing
// from the program (SetCtrlVal) calls nothing. SetCtrlVal and GetCtrlVal on
// a list set and read the value of the chosen item; a value no item has
// chooses nothing, and an empty list has no value (KESTO_ERR_WRONG_KIND).
//
//   ClearListCtrl(panel, PANEL_DOWNLOAD);
//   InsertListItem(panel, PANEL_DOWNLOAD, -1, "3 of 3: 150 records", 3);
//   SetCtrlVal(panel, PANEL_DOWNLOAD, 3);

// Removes every item.
int ClearListCtrl(int panel, int control);
// Inserts an item before item `index` (from 0); -1 appends it.
int InsertListItem(int panel, int control, int index, const char *label, int value);
// Gives item `index` a new label and value; whether it is chosen stays.
int ReplaceListItem(int panel, int control, int index, const char *label, int value);
// The number of items.
int GetNumListItems(int panel, int control, int *count);

// --- Charts ------------------------------------------------------------------
// Charts: a control that plots series of (x, y) points as markers or lines,
// and levels of y across the whole plot as bands or dashed lines.
//
//   ClearGraph(panel, PANEL_CHART);
//   PlotPoints(panel, PANEL_CHART, x, y, 3, VAL_SOLID_CIRCLE, 0x6b3e26, "Whole bean");
//   PlotPoints(panel, PANEL_CHART, day, mean, 30, VAL_CONNECTED_LINE, 0x6b3e26, "Daily mean");
//   PlotBand(panel, PANEL_CHART, 58.0, 66.0, 0x4caf50, "Tolerance");
//   PlotHorizontalLine(panel, PANEL_CHART, 69.5, 0xc62828, "Upper control limit");
//
// Every series and level keeps its own style, colour and legend name; the
// axes fit all points and levels plotted since the last clear, with round
// tick steps, unless SetChartXRange fixed x. In the panel file a chart is a QWidget with "kind" =
// "chart", and may carry its axis titles as "xTitle" and "yTitle" and, in "emptyText", what it says
// while it has no points. With "xAxis" = "date" x is a day as a spreadsheet counts them (days since
// 1899-12-30, the fraction the time of day: 46083.5 is noon on 2026-03-02) and the ticks are
// labelled with dates: days and weeks as 2026-03-02, months as 2026-03, years as 2026, in steps
// that leave room for each label. A paint costs little per point: each point is only mapped to a
// device pixel, and markers and lines are drawn once per pixel they occupy, so a year of readings,
// some 650,000 points, paints in tens of milliseconds.
//
// Results as in panel.h: 0 on success, a negative code of status.h on failure.

// Styles of a series: markers, or a line through the points in x order
// (no markers; a short line in the legend).
enum {
    VAL_SOLID_CIRCLE = 1,
    VAL_SOLID_SQUARE = 2,
    VAL_SOLID_DIAMOND = 3,
    VAL_CROSS = 4,
    VAL_CONNECTED_LINE = 5
};

// Removes every series, band and line from the chart.
int ClearGraph(int panel, int control);

// Adds a series of `count` points (x[i], y[i]) drawn in `style` in `colour`
// (0xRRGGBB) and named `name` in the legend. The coordinates are copied;
// points that are not finite numbers are kept but not drawn. A series of no
// points is kept but takes no room in the legend.
int PlotPoints(int panel, int control, const double *x, const double *y, int count, int style,
               int colour, const char *name);

// Adds a band across the plot from `yLow` to `yHigh` (either way round), a
// translucent fill of `colour` under the points, named `name` in the legend
// (none for ""). KESTO_ERR_ARG when a value is not a finite number.
int PlotBand(int panel, int control, double yLow, double yHigh, int colour, const char *name);

// Adds a dashed line across the plot at `y`, in `colour` over the points,
// named `name` in the legend (none for ""). KESTO_ERR_ARG when `y` is not a
// finite number.
int PlotHorizontalLine(int panel, int control, double y, int colour, const char *name);

// Fixes the x axis to run from `xLow` to `xHigh` whatever the points span,
// with the ticks of that span that fall inside it: a chart of chosen days
// shows those days. Equal values let x fit the points again; ClearGraph
// keeps the range. KESTO_ERR_ARG when a value is not a finite number.
int SetChartXRange(int panel, int control, double xLow, double xHigh);

// The number of points series `series` (from 1, in plotting order; bands and
// lines are no series) holds, in `*points`; KESTO_ERR_ARG when the chart has
// no such series.
int GetPlotPointCount(int panel, int control, int series, int *points);

// Keeps the first `keep` points of series `series` (from 1) and puts the
// `count` points (x[i], y[i]) after them; the marker, colour and name stay.
// Made for series that grow at their end, as a download's records do:
// while the axes keep their range and the legend its rows, only the markers
// taken away and added are repainted, not the whole chart (a line is
// repainted whole).
//
//   GetPlotPointCount(panel, PANEL_CHART, 1, &plotted);
//   ExtendPlot(panel, PANEL_CHART, 1, plotted, x + plotted, y + plotted, n - plotted);
int ExtendPlot(int panel, int control, int series, int keep, const double *x, const double *y,
               int count);

// --- Tables ------------------------------------------------------------------
// Tables: a control of rows and columns of text that asks the program for
// a cell's text only when it shows that cell.
//
//   const char *recordCell(int row, int column);   // the program's
//   SetTableCellSource(panel, PANEL_RECORDS, recordCell);
//   SetTableRowCount(panel, PANEL_RECORDS, 200);
//
// Rows and columns count from 1, as the rows of a sheet do. The columns,
// their headings and alignment come from the panel file: a QTableView with
// "kind" = "table", the headings in the string list "columns" and those of
// right-aligned columns again in "rightAligned". Setting the rows formats
// nothing: a table of 200 rows asks for the twenty-odd rows in view, when it
// paints them and fits its columns to their texts. Cells are for reading;
// the operator cannot edit them.
//
// Results as in panel.h: 0 on success, a negative code of status.h on failure.

// Gives the text (UTF-8) of the cell at `row`, `column`; the text must stay
// valid until the next call. A source reads the program's state when the
// table paints, so it must answer for any row below the row count.
using TableCellSourcePtr = const char *(*)(int row, int column);

// Sets the function the table asks for its texts; a table without one shows
// empty cells.
int SetTableCellSource(int panel, int control, TableCellSourcePtr source);

// Makes the table `rows` rows long and has it ask again for every cell it
// shows: call it whenever the texts may have changed. Rows are added and
// removed at the end, so the operator's scroll position stays.
int SetTableRowCount(int panel, int control, int rows);

// As SetTableRowCount, but the first `unchanged` rows still show what they
// showed: the table asks again only for the cells of the other rows, and
// repaints only them and the rows added. For a table that grows at its end,
// as the records of a download do.
int SetTableRowCountKeeping(int panel, int control, int rows, int unchanged);
