// Start-up: the run-time, the main panel, the event loop.
//
// After the panel is shown the program runs only inside the callbacks that
// the event loop calls; QUIT ends the loop.
#include "globals.h"
#include "panel.h"
#include "panel_ids.h"

int main(int argc, char *argv[]) {
    (void)argc;
    if (InitCVIRTE(nullptr, argv, nullptr) == 0)
        return -1;
    if ((mainPanel = LoadPanel(0, "Kesto_APP.uir", PANEL)) < 0)
        return -1;
    DisplayPanel(mainPanel);
    RunUserInterface();
    DiscardPanel(mainPanel);
    return 0;
}
