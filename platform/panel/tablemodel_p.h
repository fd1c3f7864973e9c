// Internal to the platform layer: the model behind a table control.
//
//   <widget class="QTableView" name="recordsTable">
//     <property name="controlId" stdset="0"><number>21</number></property>
//     <property name="kind" stdset="0"><string>table</string></property>
//     <property name="columns" stdset="0">
//       <stringlist><string>No.</string><string>Date</string></stringlist></property>
//     <property name="rightAligned"
//     stdset="0"><stringlist><string>No.</string></stringlist></property>
//   </widget>
#pragma once

#include "panel.h"

#include <QAbstractTableModel>
#include <QStringList>

class QTableView;

namespace kesto::platform {

// Rows whose texts come from the program's source at display time.
class SourceTableModel : public QAbstractTableModel {
public:
    SourceTableModel(const QStringList &headings, const QStringList &rightAligned, QObject *parent);

    void setSource(TableCellSourcePtr source);
    // Grows or shrinks to `rows` at the end; of the rows kept, those from
    // `unchanged` on are marked as changed, so the view asks for their texts
    // again and repaints them alone.
    void setRows(int rows, int unchanged = 0);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant alignment(int column) const;

    QStringList headings_;
    QList<bool> right_;
    TableCellSourcePtr source_ = nullptr;
    int rows_ = 0;
};

// Gives a table view of the panel file ("kind" = "table") its model.
void installTable(QTableView *view);

// The model of a table control, or null when `widget` is not one.
SourceTableModel *tableModelOf(QWidget *widget);

} // namespace kesto::platform
