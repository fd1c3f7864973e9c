// Messages the operator must act on.
#include "eventloop_p.h"
#include "testing.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <string>

namespace {
std::string lastMessage;

void printMessage(const char *title, const std::string &text) {
    std::fprintf(stderr, "%s: %s\n", title == nullptr ? "" : title, text.c_str());
}

// The offscreen and minimal displays draw into memory: a message there would
// wait for a key no one can press.
bool windowsCanBeSeen() {
    if (!kesto::platform::haveApplication())
        return false;
    const QString display = QGuiApplication::platformName();
    return display != QLatin1String("offscreen") && display != QLatin1String("minimal");
}
} // namespace

void ShowOperatorMessage(const char *title, const char *text) {
    lastMessage = text == nullptr ? "" : text;
    if (!kesto::platform::haveApplication()) {
        printMessage(title, lastMessage);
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

void ShowBlockingOperatorMessage(const char *title, const char *text) {
    lastMessage = text == nullptr ? "" : text;
    printMessage(title, lastMessage);
    if (!windowsCanBeSeen())
        return;
    kesto::platform::CallbackGate gate;
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(title ? title : ""),
                    QString::fromUtf8(lastMessage.c_str()), QMessageBox::Ok,
                    kesto::platform::anyPanelWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

std::string LastOperatorMessageForTesting() {
    return lastMessage;
}
void ClearOperatorMessageForTesting() {
    lastMessage.clear();
}
