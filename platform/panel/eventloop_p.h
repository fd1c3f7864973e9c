// Internal to the platform layer: the one gate every callback passes.
#pragma once

#include "panel.h"

class QWidget;

namespace kesto::platform {

// Runs `callback` unless another callback is running; a call that comes in
// meanwhile (a timer tick, a click delivered by a nested event loop) is
// dropped, never queued, so callbacks never overlap.
void dispatchCallback(CtrlCallbackPtr callback, int panel, int control, int event);

// Holds the gate shut for the life of the object: nested event loops of the
// layer (a Delay, a file dialog) run no callback even when entered from code
// that was not itself dispatched.
class CallbackGate {
public:
    CallbackGate();
    ~CallbackGate();
    CallbackGate(const CallbackGate &) = delete;
    CallbackGate &operator=(const CallbackGate &) = delete;

private:
    bool wasRunning_;
};

// True once a QApplication exists.
bool haveApplication();

// The window of a panel handle, or null; used to parent dialogs.
QWidget *panelWindow(int panel);
// The widget of a control, or null.
QWidget *controlWidget(int panel, int control);
// The widget of a control in `*widget`; 0, KESTO_ERR_BAD_HANDLE or KESTO_ERR_BAD_CONTROL.
int lookUpControl(int panel, int control, QWidget **widget);
// Some shown panel window, or null.
QWidget *anyPanelWindow();

} // namespace kesto::platform
