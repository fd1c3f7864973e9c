// Listening to what a table's model tells its view, so that a test can tell
// a table that grew from one that was rebuilt.
#include "eventloop_p.h"
#include "status_p.h"
#include "tablemodel_p.h"
#include "testing.h"

#include <QPointer>

#include <map>
#include <utility>

using namespace kesto::platform;

namespace {

// Lives as a child of the model, so it goes with it.
class ChangeCounter : public QObject {
public:
    explicit ChangeCounter(SourceTableModel *model) : QObject(model) {
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) {
                    changes.inserted += last - first + 1;
                });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) {
                    changes.removed += last - first + 1;
                });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    changes.changed += bottomRight.row() - topLeft.row() + 1;
                });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { ++changes.resets; });
    }

    TableChanges changes{};
};

std::map<std::pair<int, int>, QPointer<ChangeCounter>> counters;

} // namespace

int WatchTableChangesForTesting(int panel, int control) {
    SourceTableModel *model = nullptr;
    if (const int status = lookUpControlAs(panel, control, tableModelOf, &model); status < 0)
        return status;
    QPointer<ChangeCounter> &counter = counters[{panel, control}];
    delete counter.data();
    counter = new ChangeCounter(model);
    return 0;
}

TableChanges TableChangesForTesting(int panel, int control) {
    const auto found = counters.find({panel, control});
    if (found == counters.end() || found->second.isNull())
        return {};
    return found->second->changes;
}
