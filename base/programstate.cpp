#include "programstate.h"

#include <utility>

ProgramState Program;

void ResetProgramState() {
    // A value holder may own a text from an export that ended early.
    CA_VariantClear(&EXCEL_RangeAddress);
    CA_VariantClear(&EXCEL_SaveName);
    // The main panel is main's for the whole run, not a callback's state;
    // so is the archive's connection, which a reset would otherwise leave
    // open with no one holding its handle.
    const int panel = mainPanel;
    const int archive = Archive_db;
    std::string archiveWhere = std::move(Archive_where);
    Program = ProgramState{};
    mainPanel = panel;
    Archive_db = archive;
    Archive_where = std::move(archiveWhere);
}
