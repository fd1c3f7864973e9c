// Internal to the platform layer: reading a panel file.
#pragma once

#include "panel.h"

#include <vector>

class QWidget;

namespace kesto::platform {

struct ControlDescription {
    QWidget *widget = nullptr;
    int id = 0;                         // "controlId", 0 when the control has none
    CtrlCallbackPtr callback = nullptr; // bound from "callback" through the program's table
    bool isTimer = false;               // "kind" = "timer"
    int interval = 0;                   // "interval" of a timer, in milliseconds
};

struct PanelDescription {
    QWidget *window = nullptr; // owned by the caller once loading succeeded
    CtrlCallbackPtr closeCallback = nullptr;
    std::vector<ControlDescription> controls;
};

// Finds `fileName`, builds its top-level widget and checks that it is panel
// `resourceId` and that every callback it names exists. Returns 0, or a
// negative code with nothing built.
int loadPanelFile(const char *fileName, int resourceId, PanelDescription *description);

} // namespace kesto::platform
