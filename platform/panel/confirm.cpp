// Questions the operator answers before the program goes on.
#include "eventloop_p.h"
#include "panel_seams_p.h"
#include "status_p.h"

#include <QMessageBox>

namespace kesto::platform::seams {

int operatorYesNoBox(const char *title, const char *question) {
    if (!haveApplication())
        return failWith(KESTO_ERR_NO_DISPLAY);
    CallbackGate gate;
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(title == nullptr ? "" : title),
                    QString::fromUtf8(question == nullptr ? "" : question),
                    QMessageBox::Yes | QMessageBox::No, anyPanelWindow());
    // The safe answer is the one a stray Return or Escape gives.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? 1 : 0;
}

constinit YesNoBox yesNoBox = operatorYesNoBox;

} // namespace kesto::platform::seams

int ConfirmPopup(const char *title, const char *message) {
    return kesto::platform::seams::yesNoBox(title, message);
}
