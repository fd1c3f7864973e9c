// The table service over a table view and its source model.
#include "panel.h"
#include "status_p.h"

#include "eventloop_p.h"
#include "tablemodel_p.h"

using namespace kesto::platform;

namespace {

// Goes through tableModelOf, which gives null for any widget that is not a table view with a
// SourceTableModel; callers hand any negative status straight back.
int findTable(int panel, int control, SourceTableModel **model) {
    return lookUpControlAs(panel, control, tableModelOf, model);
}

} // namespace

int SetTableCellSource(int panel, int control, TableCellSourcePtr source) {
    SourceTableModel *model = nullptr;
    if (const int status = findTable(panel, control, &model); status < 0)
        return status;
    // setSource resets the model only when the source differs, so the view then asks for every
    // shown text again.
    model->setSource(source);
    return 0;
}

int SetTableRowCount(int panel, int control, int rows) {
    // With `unchanged` at 0, every kept row is marked changed.
    return SetTableRowCountKeeping(panel, control, rows, 0);
}

int SetTableRowCountKeeping(int panel, int control, int rows, int unchanged) {
    SourceTableModel *model = nullptr;
    if (const int status = findTable(panel, control, &model); status < 0)
        return status;
    // The handle is checked before the counts. Example: 100 rows now, rows 100 and unchanged 90,
    // so rows 90 to 99 are repainted.
    if (rows < 0 || unchanged < 0)
        return failWith(KESTO_ERR_ARG);
    model->setRows(rows, unchanged);
    return 0;
}
