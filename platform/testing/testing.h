// Seams for tests: control that the real parts cannot give.
//
// Only tests include this header. Each seam replaces one real part for the
// rest of the process (or until it is cleared); the program never calls them.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// --- Panels ------------------------------------------------------------------
// Presses a button as the operator would (through the callback gate); returns
// a negative code when the control is not an enabled, visible button.
int PressControlForTesting(int panel, int control);
// Chooses item `index` (from 0) of a list as the operator would; a negative
// code when the control is not an enabled, visible list with that item.
int ChooseListItemForTesting(int panel, int control, int index);
// Asks the panel's window to close, as its close box does.
int ClosePanelWindowForTesting(int panel);
// Runs the event loop (timer ticks included) until `done` holds or
// `timeoutMs` passed; returns done().
bool RunEventsUntilForTesting(const std::function<bool()> &done, int timeoutMs);
// Presses Enter in a control, as the operator would with it focused.
int PressEnterForTesting(int panel, int control);
// Presses Escape in the panel's window once `milliseconds` have passed in an
// event loop (a Delay in a callback, or RunEventsUntilForTesting).
int PressEscapeLaterForTesting(int panel, int milliseconds);
// The text a control shows ("" for controls without text).
std::string ControlTextForTesting(int panel, int control);

// --- Clock -----------------------------------------------------------------
// From now on DateStr and TimeStr read this local time instead of the system
// clock; it stands still until set again.
void SetClockForTesting(int year, int month, int day, int hour, int minute, int second);
void ClearClockForTesting();

// --- Delay -------------------------------------------------------------------
// With instant delays on, Delay returns at once but still adds what it was
// asked to wait to a total, so a test can check the time a routine would take.
void SetInstantDelayForTesting(bool instant);
double DelayedSecondsForTesting();

// --- File dialog -------------------------------------------------------------
// The next file dialogs return `result` with `path` instead of asking; the
// title and file type list they were opened with are kept for checking.
void SetFileSelectAnswerForTesting(const std::string &path, int result);
void ClearFileSelectAnswerForTesting();
std::string LastFileSelectTitleForTesting();
std::string LastFileSelectTypesForTesting();
// The folder the last file dialog was to start in ("" for the current one).
std::string LastFileSelectDirectoryForTesting();

// --- Folders ---------------------------------------------------------------
// The next folder dialogs return `result` with `path` instead of asking.
void SetFolderSelectAnswerForTesting(const std::string &path, int result);
void ClearFolderSelectAnswerForTesting();
// Folders are never shown in a file manager in tests: each request is noted
// and answered as if a file manager was (`started`, the default) or could
// not be started. The folder last asked for since the last clear, or "".
void SetFolderOpenAnswerForTesting(bool started);
std::string LastOpenedFolderForTesting();

// --- Window place ------------------------------------------------------------
// The free area of the screen that holds most of a panel's window (all 0
// when there is no such panel), in the units of SetPanelPlace.
struct PlaceForTesting {
    int left, top, width, height;
};
PlaceForTesting AvailableScreenAreaForTesting(int panel);

// --- Questions ---------------------------------------------------------------
// The next questions return `answer` (1 Yes, 0 No) instead of asking; the
// last question asked is kept for checking.
void SetConfirmAnswerForTesting(int answer);
void ClearConfirmAnswerForTesting();
std::string LastConfirmQuestionForTesting();

// --- Operator messages -------------------------------------------------------
// The text of the last ShowOperatorMessage, "" when none was shown since the
// last clear. Messages are still shown.
std::string LastOperatorMessageForTesting();
void ClearOperatorMessageForTesting();

// --- Serial line -------------------------------------------------------------
// An in-memory device a test attaches to a port number in place of the real
// device. Each GetInQLen reports the front chunk (at most the input queue
// size; the rest of a longer chunk stays for later reports), so a test
// decides exactly how the bytes are cut. `chunks` hold what is already on
// the line, and FlushInQ empties them; `afterWrite` holds what the device
// sends in answer: the next write moves all of it to the end of `chunks`.
// Everything written is appended to `written`. `opens` counts OpenComConfig
// calls that reached the device.
struct MemorySerialDevice {
    std::deque<std::string> chunks;
    std::deque<std::string> afterWrite;
    std::string written;
    bool refuseOpen = false;
    int refusal = -6; // what a refused open returns: KESTO_ERR_CANNOT_OPEN or another code
    int opens = 0;
};
void AttachMemorySerialDevice(int port, std::shared_ptr<MemorySerialDevice> device);
void DetachMemorySerialDevices();

// --- Spreadsheet -------------------------------------------------------------
// Whether a visible application hands saved workbooks to the desktop's
// spreadsheet program (on by default, off in tests).
void SetSpreadsheetHandOffForTesting(bool enabled);
// From now on (until SetSpreadsheetHandOffForTesting) a workbook handed to
// the desktop is only noted, and the hand-off answers as if a spreadsheet
// program was (`started`) or could not be started for it.
void FakeSpreadsheetHandOffForTesting(bool started);
// The full path of the workbook last handed since the fake went in, or "".
std::string LastHandedWorkbookForTesting();
// Number of application objects alive in the in-process model: an
// application lives while a handle on it or on its workbook collection does
// (its workbooks, sheets and ranges live on by themselves).
int LiveSpreadsheetObjectsForTesting();
// Number of spreadsheet object handles not yet discarded.
int LiveSpreadsheetHandlesForTesting();
// Number of application objects created since the process started.
int SpreadsheetApplicationsCreatedForTesting();
// From now on Excel_RangeSetItem fails (KESTO_ERR_ARG, nothing written) for
// the cell at `row`, `column` as it is given to that call (from 1, relative
// to the range); 0, 0 makes every cell writable again.
void FailCellWriteForTesting(int row, int column);
// Number of Excel_RangeSetItem calls on a range since the last application
// was created, those that failed included.
int CellWritesForTesting();

// --- The operator's language -------------------------------------------------

// Installs the translations for `locale` ("es_ES"; "C" for the texts as
// written) from `folder`, as the program does for the system's locale at its
// start; panels loaded afterwards show them. True when the program's
// translation for that locale was found.
bool UseLanguageForTesting(const char *locale, const char *folder);

// --- Tables and charts -------------------------------------------------------

// The number of rows of a table control, -1 when it is not one.
int TableRowCountForTesting(int panel, int control);
// The text of a table cell (rows and columns from 1); "" outside the table.
std::string TableCellTextForTesting(int panel, int control, int row, int column);
// The heading of a table column (from 1); "" outside the table.
std::string TableHeadingForTesting(int panel, int control, int column);
// One series of a chart control, as plotted.
struct ChartSeriesContents {
    std::string name;
    std::vector<double> x;
    std::vector<double> y;
};
// The series of a chart control in plotting order; none when it is not one.
std::vector<ChartSeriesContents> ChartContentsForTesting(int panel, int control);
// The smallest size the panel's window can take with every control usable.
void PanelMinimumSizeForTesting(int panel, int *width, int *height);
// Paints the whole panel window off screen, as a repaint after a refresh
// would; false when there is no such panel.
bool PaintPanelForTesting(int panel);

// --- Repaints ----------------------------------------------------------------
// Delivers every repaint the windows have pending, as the event loop does
// once a callback returns; returns the number of paint events delivered.
int FlushRepaintsForTesting();
// From now on notes the area that the painting surface of a control (the
// chart, the cells of a table) repaints; starting again forgets earlier
// repaints. Negative when the control is not there.
int WatchRepaintsForTesting(int panel, int control);
// What a watched control repainted since its watch started, in pixels, and
// the pixels of its whole surface; both 0 when it is not watched.
struct RepaintedArea {
    long repainted;
    long whole;
};
RepaintedArea RepaintedAreaForTesting(int panel, int control);

// --- Table changes -----------------------------------------------------------
// What the model of a table told its view since the watch on it started:
// rows inserted and removed, rows reported as changed (each row of a
// changed range once per report) and resets. Starting again forgets what
// was told before; negative when the control is not a table.
struct TableChanges {
    int inserted;
    int removed;
    int changed;
    int resets;
};
int WatchTableChangesForTesting(int panel, int control);
// All 0 when the table is not watched.
TableChanges TableChangesForTesting(int panel, int control);

// --- Themes and pictures -----------------------------------------------------
// The colours of a desktop theme, as 0xRRGGBB: the window and its text, and
// the background and text of entries, tables and the chart.
struct ThemeForTesting {
    unsigned window;
    unsigned windowText;
    unsigned base;
    unsigned text;
};
// A dark theme such as a desktop's dark mode gives.
ThemeForTesting DarkThemeForTesting();
// Gives the whole application the theme's palette, as a desktop switching
// theme does; clearing goes back to the style's own palette.
void SetThemeForTesting(const ThemeForTesting &theme);
void ClearThemeForTesting();
// A painted picture: pixels as 0xRRGGBB, row by row.
struct PictureForTesting {
    int width = 0;
    int height = 0;
    std::vector<unsigned> pixels;
    unsigned at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};
// Sizes a chart control to `width` x `height` and paints it; empty when the
// control is not a chart.
PictureForTesting PaintChartForTesting(int panel, int control, int width, int height);
// Where the chart paints the point (x, y) at its present size; false when
// the control is not a chart.
bool ChartPixelForTesting(int panel, int control, double x, double y, int *px, int *py);
// The left, top, right and bottom pixels of the chart's frame at its
// present size; false when the control is not a chart.
bool ChartFrameForTesting(int panel, int control, int edges[4]);
// The tick labels of a chart's x axis (or its y axis) at its present size,
// from the lowest value up; none while it has no points or is not a chart.
std::vector<std::string> ChartTickLabelsForTesting(int panel, int control, bool xAxis);
// The colour a label shows its text in, as 0xRRGGBB.
unsigned LabelTextColourForTesting(int panel, int control);
// Saves a picture of the whole panel window as a PNG file; false on failure.
bool SavePanelPictureForTesting(int panel, const std::string &path);

// --- Accessibility -----------------------------------------------------------
// What assistive technology reads of a control, through Qt's accessibility
// interface of the widget a screen reader meets (for a chart, the chart
// inside its placeholder). "" when there is no such control.
std::string AccessibleNameForTesting(int panel, int control);
std::string AccessibleDescriptionForTesting(int panel, int control);
// True when that interface has the role of a chart.
bool AccessibleRoleIsChartForTesting(int panel, int control);
// From now on records the accessibility events the panel itself sends (a
// status announced, a chart's new description) before passing them on to
// Qt; starting again forgets earlier ones. Those Qt's own widgets send are
// not seen.
void WatchAccessibilityEventsForTesting();
void StopWatchingAccessibilityEventsForTesting();
enum class AccessibilityEventForTesting { NameChanged, DescriptionChanged, Alert, Other };
// The events recorded for a control (its chart, for a chart), in order.
std::vector<AccessibilityEventForTesting> AccessibilityEventsForTesting(int panel, int control);

// --- The program and the desktop ---------------------------------------------
// What SetProgramIdentity gave the desktop: the desktop entry's name, and the
// widths of the images of the program's icon and of the panel window's icon
// (none when there is no icon, or no such panel).
struct ProgramIdentity {
    std::string desktopEntry;
    std::vector<int> iconSizes;
    std::vector<int> panelIconSizes;
};
ProgramIdentity ProgramIdentityForTesting(int panel);
// The About boxes shown: how many are open (a second ShowAboutBox must not
// open a second box), and the last one's title, text, modality and whether
// it shows an icon image.
struct AboutBoxContents {
    int shown = 0;
    std::string title;
    std::string text;
    bool modal = false;
    bool hasIcon = false;
};
AboutBoxContents AboutBoxForTesting();
// Closes the open About box with its OK button; false when none was open or
// it did not go.
bool CloseAboutBoxForTesting();
