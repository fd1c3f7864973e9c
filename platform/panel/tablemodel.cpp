// The model of a table control: texts are asked for when a cell is shown.
#include "tablemodel_p.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace kesto::platform {

SourceTableModel::SourceTableModel(const QStringList &headings, const QStringList &rightAligned,
                                   QObject *parent)
    : QAbstractTableModel(parent), headings_(headings) {
    for (const QString &heading : headings_)
        right_.append(rightAligned.contains(heading));
}

void SourceTableModel::setSource(TableCellSourcePtr source) {
    if (source == source_)
        return;
    beginResetModel();
    source_ = source;
    endResetModel();
}

void SourceTableModel::setRows(int rows, int unchanged) {
    // Inserting and removing at the end, rather than resetting the model,
    // keeps the view's scroll position and selection while a download grows,
    // and has the view repaint the rows added and changed only.
    const int kept = std::min(rows, rows_);
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    if (unchanged < kept && !headings_.isEmpty())
        emit dataChanged(index(std::max(unchanged, 0), 0),
                         index(kept - 1, static_cast<int>(headings_.size()) - 1),
                         {Qt::DisplayRole});
}

int SourceTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : rows_;
}

int SourceTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant SourceTableModel::alignment(int column) const {
    return QVariant::fromValue(
        Qt::Alignment((right_.value(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
}

QVariant SourceTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return alignment(index.column());
    if (role != Qt::DisplayRole || source_ == nullptr)
        return {};
    const char *text = source_(index.row() + 1, index.column() + 1);
    return QString::fromUtf8(text == nullptr ? "" : text);
}

QVariant SourceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return headings_.value(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return alignment(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

// The loader translates a panel file's texts but not its string lists, so
// the headings are translated here, in the panel's context: the name of its
// top widget, which in a Designer file is the form's class.
QStringList translatedList(const QWidget *view, const char *property) {
    const QByteArray context = view->window()->objectName().toUtf8();
    QStringList texts = view->property(property).toStringList();
    for (QString &text : texts)
        text = QCoreApplication::translate(context.constData(), text.toUtf8().constData());
    return texts;
}

void installTable(QTableView *view) {
    view->setModel(new SourceTableModel(translatedList(view, "columns"),
                                        translatedList(view, "rightAligned"), view));
    // Columns fit their texts, judged by the rows in view only: weighing
    // every row would have the table ask for all its texts at each change.
    // A small table of figures ("evenColumns") gives its first column, the
    // row names, the room they need and shares the rest out evenly.
    QHeaderView *header = view->horizontalHeader();
    if (view->property("evenColumns").toBool()) {
        header->setSectionResizeMode(QHeaderView::Stretch);
        header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        return;
    }
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setResizeContentsPrecision(0);
}

SourceTableModel *tableModelOf(QWidget *widget) {
    auto *view = qobject_cast<QTableView *>(widget);
    return view == nullptr ? nullptr : dynamic_cast<SourceTableModel *>(view->model());
}

} // namespace kesto::platform
