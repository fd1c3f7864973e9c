#include "tableview_p.h"

#include <QHeaderView>

#include <algorithm>

namespace kesto::platform {

SourceTableView::SourceTableView(QWidget *parent) : QTableView(parent) {}

// Only rows added at the end, since the last layout, keep the repaint to
// the rows from the first of them down; any other change to the rows before
// the layout repaints everything, as a plain table view does.
void SourceTableView::rowsInserted(const QModelIndex &parent, int start, int end) {
    QTableView::rowsInserted(parent, start, end);
    const bool atEnd = !parent.isValid() && end == model()->rowCount() - 1;
    if (!atEnd)
        repaintFrom_ = kAll;
    else if (!layoutPending_)
        repaintFrom_ = start;
    else if (repaintFrom_ != kAll)
        repaintFrom_ = std::min(repaintFrom_, start);
    layoutPending_ = true;
}

void SourceTableView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) {
    repaintFrom_ = kAll;
    layoutPending_ = true;
    QTableView::rowsAboutToBeRemoved(parent, start, end);
}

void SourceTableView::reset() {
    repaintFrom_ = kAll;
    layoutPending_ = true;
    QTableView::reset();
}

void SourceTableView::doItemsLayout() {
    const int from = layoutPending_ ? repaintFrom_ : kAll;
    repaintFrom_ = kAll;
    layoutPending_ = false;
    if (from == kAll) {
        QTableView::doItemsLayout();
        return;
    }
    // The layout ends in a repaint of the whole viewport; held off here, as
    // the rows above `from` are as they were painted.
    QWidget *surface = viewport();
    const bool wasDisabled = surface->testAttribute(Qt::WA_UpdatesDisabled);
    surface->setAttribute(Qt::WA_UpdatesDisabled, true);
    QTableView::doItemsLayout();
    surface->setAttribute(Qt::WA_UpdatesDisabled, wasDisabled);
    const int top = std::max(rowViewportPosition(from), 0);
    if (top < surface->height())
        surface->update(0, top, surface->width(), surface->height() - top);
}

void SourceTableView::showEvent(QShowEvent *event) {
    QTableView::showEvent(event);
    QHeaderView *header = horizontalHeader();
    for (int column = 0; column < header->count(); ++column)
        if (header->sectionResizeMode(column) == QHeaderView::ResizeToContents)
            resizeColumnToContents(column);
}

} // namespace kesto::platform
