#include "programstate.h"

ProgramState Program;

void ResetProgramState() {
    // A value holder may own a text from an export that ended early.
    CA_VariantClear(&EXCEL_RangeAddress);
    CA_VariantClear(&EXCEL_SaveName);
    // The main panel is main's for the whole run, not a callback's state.
    const int panel = mainPanel;
    Program = ProgramState{};
    mainPanel = panel;
}
