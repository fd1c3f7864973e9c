// Start-up, the event loop and the callback gate.
#include "clockfiles.h"
#include "eventloop_p.h"
#include "operatorkeys_p.h"
#include "panel_seams_p.h"
#include "status_p.h"
#include "translations_p.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace kesto::platform {
namespace {

bool callbackRunning = false;
bool cursorBusy = false;
int pendingQuitCode = -1;
bool loopRunning = false;

void showBusyCursor() {
    if (!cursorBusy && haveApplication()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursorBusy = true;
    }
}

void restoreCursor() {
    if (cursorBusy) {
        QApplication::restoreOverrideCursor();
        cursorBusy = false;
    }
}

// Qt picks a display plug-in from QT_QPA_PLATFORM or its default, and aborts
// the process when that plug-in cannot start. Offering "offscreen" as a
// fallback lets the start fail softly; a fallback the operator did not ask
// for is then reported as "no user interface".
const char *requestedPlatform() {
    const char *chosen = std::getenv("QT_QPA_PLATFORM");
    return chosen != nullptr && *chosen != '\0' ? chosen : nullptr;
}

} // namespace

bool haveApplication() {
    return qobject_cast<QApplication *>(QCoreApplication::instance());
}

CallbackGate::CallbackGate() : wasRunning_(callbackRunning) {
    callbackRunning = true;
}
CallbackGate::~CallbackGate() {
    callbackRunning = wasRunning_;
}

void dispatchCallback(CtrlCallbackPtr callback, int panel, int control, int event) {
    if (callback == nullptr || callbackRunning)
        return;
    forgetOperatorCancel();
    {
        CallbackGate gate;
        callback(panel, control, event, nullptr, 0, 0);
    }
    restoreCursor();
}

} // namespace kesto::platform

using namespace kesto::platform;

int InitCVIRTE(void *, char *argv[], void *) {
    // A file that reaches the size limit must fail its write, which the log
    // file handles, rather than end the process with SIGXFSZ.
    std::signal(SIGXFSZ, SIG_IGN);
    if (QCoreApplication::instance() != nullptr)
        return haveApplication() ? 1 : 0;
    static int argc = 0;
    static char *noArguments[] = {const_cast<char *>("kesto"), nullptr};
    char **arguments = argv != nullptr && argv[0] != nullptr ? argv : noArguments;
    for (argc = 0; arguments[argc] != nullptr; ++argc) {
    }
    const char *asked = requestedPlatform();
    const QByteArray wanted = asked != nullptr ? QByteArray(asked) : QByteArray();
    const bool askedOffscreen = wanted.startsWith("offscreen") || wanted.startsWith("minimal");
    if (!askedOffscreen) {
        const QByteArray primary = wanted.isEmpty() ? QByteArray("xcb;wayland") : wanted;
        qputenv("QT_QPA_PLATFORM", primary + ";offscreen");
    }
    auto *application = new QApplication(argc, arguments);
    if (!askedOffscreen) {
        if (asked != nullptr)
            qputenv("QT_QPA_PLATFORM", wanted);
        else
            qunsetenv("QT_QPA_PLATFORM");
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            delete application;
            return 0;
        }
    }
    QApplication::setQuitOnLastWindowClosed(false);
    installTranslations(QLocale::system(), programTranslationFolders());
    return 1;
}

int RunUserInterface() {
    if (!haveApplication())
        return failWith(KESTO_ERR_NO_DISPLAY);
    if (pendingQuitCode >= 0) {
        const int code = pendingQuitCode;
        pendingQuitCode = -1;
        return code;
    }
    loopRunning = true;
    const int code = QApplication::exec();
    loopRunning = false;
    return code;
}

int QuitUserInterface(int returnCode) {
    // Called from a callback while the loop runs, or before the loop starts
    // (a test pressing QUIT): either way the loop ends with this code.
    if (loopRunning)
        QCoreApplication::exit(returnCode);
    else
        pendingQuitCode = returnCode;
    return 0;
}

void Delay(double seconds) {
    if (seconds > 0)
        seams::wait(seconds);
}

namespace kesto::platform::seams {

void realWait(double seconds) {
    const auto milliseconds = static_cast<int>(seconds * 1000.0 + 0.5);
    if (!haveApplication()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    // The window keeps repainting while the caller waits (a port scan takes
    // seconds), but no input reaches it (but for Escape, noted for
    // OperatorCancelled) and no callback runs.
    showBusyCursor();
    CallbackGate gate;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    runHoldingInputBack(loop);
}

constinit Wait wait = realWait;

} // namespace kesto::platform::seams
