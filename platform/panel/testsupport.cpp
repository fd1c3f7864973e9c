// Seams for tests that drive the real panel.
#include "eventloop_p.h"
#include "testing.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QThread>

using namespace kesto::platform;

// A control that is not a button gives KESTO_ERR_BAD_CONTROL, and a disabled or hidden one gives
// KESTO_ERR_WRONG_KIND. The codes are returned directly, without failWith.
int PressControlForTesting(int panel, int control) {
    auto *button = qobject_cast<QAbstractButton *>(controlWidget(panel, control));
    if (button == nullptr)
        return KESTO_ERR_BAD_CONTROL;
    if (!button->isEnabled() || button->isHidden())
        return KESTO_ERR_WRONG_KIND;
    button->click();
    return 0;
}

int ClosePanelWindowForTesting(int panel) {
    QWidget *window = panelWindow(panel);
    if (window == nullptr)
        return KESTO_ERR_BAD_HANDLE;
    // close() goes through the window's close event, the same path as the operator closing it.
    window->close();
    return 0;
}

bool RunEventsUntilForTesting(const std::function<bool()> &done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // Events are run for at most 20 ms a round, with 2 ms pauses. With timeoutMs 0 the loop never
    // runs.
    while (!done() && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    // Checked once more, so a condition met in the last round still counts.
    return done();
}

std::string ControlTextForTesting(int panel, int control) {
    QWidget *widget = controlWidget(panel, control);
    QString text;
    // Widget kinds are tried in this order; a missing control or any other kind gives an empty
    // string.
    if (auto *label = qobject_cast<QLabel *>(widget))
        text = label->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        text = edit->text();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        text = plain->toPlainText();
    else if (auto *spin = qobject_cast<QSpinBox *>(widget))
        text = spin->text();
    else if (auto *bar = qobject_cast<QProgressBar *>(widget))
        text = bar->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        text = button->text();
    return text.toStdString();
}
