// The table service over QTableWidget.
#include "table.h"

#include "eventloop_p.h"
#include "testing.h"

#include <QTableWidget>

namespace kesto::platform {
namespace {

// The panel, then the control, then its kind are checked, so each failure names the first step
// that does not hold.
int findTable(int panel, int control, QTableWidget **table) {
    if (panelWindow(panel) == nullptr)
        return UIE_BAD_PANEL;
    QWidget *widget = controlWidget(panel, control);
    if (widget == nullptr)
        return UIE_BAD_CONTROL;
    *table = qobject_cast<QTableWidget *>(widget);
    return *table == nullptr ? UIE_WRONG_KIND : 0;
}

// Rows and columns count from 1 here, while QTableWidget counts from 0, hence the minus one at
// each item access.
int findCell(int panel, int control, int row, int column, QTableWidget **table) {
    if (const int status = findTable(panel, control, table); status < 0)
        return status;
    const bool inside =
        row >= 1 && row <= (*table)->rowCount() && column >= 1 && column <= (*table)->columnCount();
    return inside ? 0 : UIE_OUT_OF_RANGE;
}

} // namespace
} // namespace kesto::platform

using namespace kesto::platform;

int SetTableRowCount(int panel, int control, int rows) {
    QTableWidget *table = nullptr;
    if (const int status = findTable(panel, control, &table); status < 0)
        return status;
    // A count of 0 empties the table, and a smaller count drops the rows past it.
    if (rows < 0)
        return UIE_OUT_OF_RANGE;
    table->setRowCount(rows);
    return 0;
}

int SetTableCellText(int panel, int control, int row, int column, const char *text) {
    QTableWidget *table = nullptr;
    if (const int status = findCell(panel, control, row, column, &table); status < 0)
        return status;
    // A null text is shown as an empty cell.
    const QString wanted = QString::fromUtf8(text == nullptr ? "" : text);
    // Every change repaints and tells the view's model, so a text that is
    // already shown is left alone: refreshing after each timer tick then
    // costs only the comparisons.
    QTableWidgetItem *item = table->item(row - 1, column - 1);
    if (item == nullptr) {
        item = new QTableWidgetItem(wanted);
        // Without Qt::ItemIsEditable, the operator can select the cell but cannot edit it.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // The panel file aligns a column through its heading (numbers right).
        if (const QTableWidgetItem *heading = table->horizontalHeaderItem(column - 1))
            item->setTextAlignment(Qt::Alignment(heading->textAlignment()));
        // The table takes ownership of the item and deletes it with its row.
        table->setItem(row - 1, column - 1, item);
    } else if (item->text() != wanted) {
        item->setText(wanted);
    }
    return 0;
}

int TableRowCountForTesting(int panel, int control) {
    QTableWidget *table = nullptr;
    // A missing table reads as -1, which no real row count can be.
    return findTable(panel, control, &table) < 0 ? -1 : table->rowCount();
}

std::string TableCellTextForTesting(int panel, int control, int row, int column) {
    QTableWidget *table = nullptr;
    if (findCell(panel, control, row, column, &table) < 0)
        return {};
    const QTableWidgetItem *item = table->item(row - 1, column - 1);
    // A cell that was never set has no item and reads as "", the same as one set to an empty text.
    return item == nullptr ? std::string() : item->text().toStdString();
}
