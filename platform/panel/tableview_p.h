// Internal to the platform layer: the view of a table control.
//
// The panel loader makes every QTableView of a panel file one of these. A
// plain table view lays its rows out again after rows are added and then
// repaints all it shows, though rows added at the end leave every row above
// them as it was; this one repaints only from the first row added down.
#pragma once

#include <QTableView>

namespace kesto::platform {

class SourceTableView : public QTableView {
public:
    explicit SourceTableView(QWidget *parent);

    void doItemsLayout() override;
    void reset() override;

protected:
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    // Columns that fit the rows in view were fitted to none while the table
    // was hidden (a page not shown): they fit again when it is shown.
    void showEvent(QShowEvent *event) override;

private:
    // What the next layout must repaint: all, or the rows from one on.
    static constexpr int kAll = -1;
    int repaintFrom_ = kAll;
    bool layoutPending_ = false;
};

} // namespace kesto::platform
