// The list service over a combo box.
#include "panel.h"
#include "status_p.h"

#include "eventloop_p.h"

#include <QComboBox>

using namespace kesto::platform;

namespace {

// qobject_cast gives null for any widget that is not a QComboBox, so a control of another kind is
// not taken for a list.
QComboBox *listOf(QWidget *widget) {
    return qobject_cast<QComboBox *>(widget);
}

// Every list call starts here, and a negative status returns before the list pointer is used.
int findList(int panel, int control, QComboBox **list) {
    return lookUpControlAs(panel, control, listOf, list);
}

} // namespace

int ClearListCtrl(int panel, int control) {
    QComboBox *list = nullptr;
    if (const int status = findList(panel, control, &list); status < 0)
        return status;
    list->clear();
    return 0;
}

int InsertListItem(int panel, int control, int index, const char *label, int value) {
    QComboBox *list = nullptr;
    if (const int status = findList(panel, control, &list); status < 0)
        return status;
    // Both -1 and count() append: with 3 items, indices -1 to 3 are accepted and -2 or 4 are
    // refused.
    if (index < -1 || index > list->count())
        return failWith(KESTO_ERR_ARG);
    // The value goes into the item's data, which SetCtrlVal's findData and GetCtrlVal's
    // currentData read back.
    list->insertItem(index < 0 ? list->count() : index,
                     QString::fromUtf8(label == nullptr ? "" : label), value);
    return 0;
}

int ReplaceListItem(int panel, int control, int index, const char *label, int value) {
    QComboBox *list = nullptr;
    if (const int status = findList(panel, control, &list); status < 0)
        return status;
    // Unlike insertion, the index must name an existing item, so count() itself is refused.
    if (index < 0 || index >= list->count())
        return failWith(KESTO_ERR_ARG);
    list->setItemText(index, QString::fromUtf8(label == nullptr ? "" : label));
    list->setItemData(index, value);
    return 0;
}

int GetNumListItems(int panel, int control, int *count) {
    QComboBox *list = nullptr;
    if (const int status = findList(panel, control, &list); status < 0)
        return status;
    // The handle and control are checked first, so a bad handle is reported before a null `count`.
    if (count == nullptr)
        return failWith(KESTO_ERR_ARG);
    *count = list->count();
    return 0;
}
