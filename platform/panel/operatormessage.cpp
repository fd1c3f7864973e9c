// Messages the operator must act on.
#include "eventloop_p.h"
#include "panel_seams_p.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace kesto::platform::seams {
namespace {

void printMessage(const char *title, const char *text) {
    std::fprintf(stderr, "%s: %s\n", title == nullptr ? "" : title, text);
}

// The offscreen and minimal displays draw into memory: a message there would
// wait for a key no one can press.
bool windowsCanBeSeen() {
    if (!haveApplication())
        return false;
    const QString display = QGuiApplication::platformName();
    return display != QLatin1String("offscreen") && display != QLatin1String("minimal");
}

} // namespace

void operatorMessageBox(const char *title, const char *text) {
    if (!haveApplication()) {
        printMessage(title, text);
        return;
    }
    // Not modal and not exec(): the timer must keep receiving while the
    // operator reads the message.
    auto *box = new QMessageBox(QMessageBox::Warning, QString::fromUtf8(title ? title : ""),
                                QString::fromUtf8(text), QMessageBox::Ok, anyPanelWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void blockingOperatorMessageBox(const char *title, const char *text) {
    printMessage(title, text);
    if (!windowsCanBeSeen())
        return;
    CallbackGate gate;
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(title ? title : ""),
                    QString::fromUtf8(text), QMessageBox::Ok, anyPanelWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

constinit MessageBox messageBox = operatorMessageBox;
constinit MessageBox blockingMessageBox = blockingOperatorMessageBox;

} // namespace kesto::platform::seams

void ShowOperatorMessage(const char *title, const char *text) {
    kesto::platform::seams::messageBox(title, text == nullptr ? "" : text);
}

void ShowBlockingOperatorMessage(const char *title, const char *text) {
    kesto::platform::seams::blockingMessageBox(title, text == nullptr ? "" : text);
}
