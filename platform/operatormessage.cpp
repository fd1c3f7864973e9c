// Messages the operator must act on, shown without stopping the program.
#include "eventloop_p.h"
#include "testing.h"

#include <QMessageBox>

#include <cstdio>
#include <string>

namespace {
std::string lastMessage;
}

void ShowOperatorMessage(const char *title, const char *text) {
    lastMessage = text == nullptr ? "" : text;
    if (!kesto::platform::haveApplication()) {
        std::fprintf(stderr, "%s: %s\n", title == nullptr ? "" : title, lastMessage.c_str());
        return;
    }
    // Not modal and not exec(): the timer must keep receiving while the
    // operator reads the message.
    auto *box = new QMessageBox(QMessageBox::Warning, QString::fromUtf8(title ? title : ""),
                                QString::fromUtf8(lastMessage.c_str()), QMessageBox::Ok,
                                kesto::platform::anyPanelWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

std::string LastOperatorMessageForTesting() {
    return lastMessage;
}
void ClearOperatorMessageForTesting() {
    lastMessage.clear();
}
