// The panel service where there is no window to show: for command-line
// tools that share the program's parts. Every call on a panel fails with
// KESTO_ERR_NO_DISPLAY, questions go unanswered, and messages go to standard
// error, so a tool never links a user-interface library.
#include "panel.h"
#include "status_p.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// The one answer of every panel, control, chart, table and list call: failWith's code for
// KESTO_ERR_NO_DISPLAY.
int noDisplay() {
    return kesto::platform::failWith(KESTO_ERR_NO_DISPLAY);
}

} // namespace

// Bindings are dropped, so no callback ever runs.
void RegisterCallbacks(const CallbackBinding *, int) {}
// Returns 0, the result the windowed InitCVIRTE gives when it finds no display to start.
int InitCVIRTE(void *, char *[], void *) {
    return 0;
}
int LoadPanel(int, const char *, int) {
    return noDisplay();
}
int DisplayPanel(int) {
    return noDisplay();
}
int DiscardPanel(int) {
    return noDisplay();
}
// With no loop to run, it returns at once with the failure.
int RunUserInterface() {
    return noDisplay();
}
int QuitUserInterface(int) {
    return noDisplay();
}
int SetCtrlVal(int, int, int) {
    return noDisplay();
}
int SetCtrlVal(int, int, const char *) {
    return noDisplay();
}
int GetCtrlVal(int, int, int *) {
    return noDisplay();
}
int GetCtrlValText(int, int, char *, std::size_t) {
    return noDisplay();
}
int SetCtrlAttribute(int, int, int, int) {
    return noDisplay();
}
int GetCtrlAttribute(int, int, int, int *) {
    return noDisplay();
}
int FileSelectPopupSized(const char *, const char *, const char *, const char *, int, int, int, int,
                         int, char *, std::size_t) {
    return noDisplay();
}
int DirSelectPopupSized(const char *, const char *, int, int, char *, std::size_t) {
    return noDisplay();
}
int OpenFolderOnDesktop(const char *) {
    return noDisplay();
}
int GetPanelPlace(int, int *, int *, int *, int *) {
    return noDisplay();
}
int SetPanelPlace(int, int, int, int, int) {
    return noDisplay();
}
// Sleeps the calling thread for the whole time, as there is no window to keep repainting.
void Delay(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}
// No keyboard reaches a headless tool.
int OperatorCancelled() {
    return 0;
}
// A question gets failWith's code rather than a 1 or 0 answer.
int ConfirmPopup(const char *, const char *) {
    return noDisplay();
}
// Title and text share one line of standard error, separated by a colon, with null taken as empty.
void ShowOperatorMessage(const char *title, const char *text) {
    std::fprintf(stderr, "%s: %s\n", title == nullptr ? "" : title, text == nullptr ? "" : text);
}
// Nothing waits for the operator, so the blocking form writes the same line and returns.
void ShowBlockingOperatorMessage(const char *title, const char *text) {
    ShowOperatorMessage(title, text);
}
int SetProgramIdentity(const char *, const char *) {
    return noDisplay();
}
// Only the text is printed, to standard output, and flushed at once; the title is dropped.
void ShowAboutBox(const char *, const char *text) {
    std::printf("%s\n", text == nullptr ? "" : text);
    std::fflush(stdout);
}
// A tool cannot draw, so each chart call fails and nothing is kept for a later one.
int ClearGraph(int, int) {
    return noDisplay();
}
int PlotPoints(int, int, const double *, const double *, int, int, int, const char *) {
    return noDisplay();
}
int PlotBand(int, int, double, double, int, const char *) {
    return noDisplay();
}
int PlotHorizontalLine(int, int, double, int, const char *) {
    return noDisplay();
}
int GetPlotPointCount(int, int, int, int *) {
    return noDisplay();
}
int ExtendPlot(int, int, int, int, const double *, const double *, int) {
    return noDisplay();
}
int SetTableRowCountKeeping(int, int, int, int) {
    return noDisplay();
}
int SetTableCellSource(int, int, TableCellSourcePtr) {
    return noDisplay();
}
int SetTableRowCount(int, int, int) {
    return noDisplay();
}
int ClearListCtrl(int, int) {
    return noDisplay();
}
int InsertListItem(int, int, int, const char *, int) {
    return noDisplay();
}
int GetNumListItems(int, int, int *) {
    return noDisplay();
}
int ReplaceListItem(int, int, int, const char *, int) {
    return noDisplay();
}
