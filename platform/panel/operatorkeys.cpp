// Keys that reach the program while a callback runs, and the Enter key of
// a text entry.
//
// During a Delay the window repaints but takes no input: a click or a key
// meant for a control is dropped, since no callback may run before the one
// waiting has returned. Escape is the exception: it is noted, so that a
// long callback (a port scan) can learn that the operator wants it to stop.
#include "eventloop_p.h"
#include "operatorkeys_p.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVariant>

namespace kesto::platform {
namespace {

bool escapePressed = false;

bool isInput(const QEvent *event) {
    return event->isInputEvent() || event->type() == QEvent::Shortcut ||
           event->type() == QEvent::ShortcutOverride;
}

class InputHeldBack : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!isInput(event))
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            escapePressed = true;
        return true;
    }
};

// The panel file names a text entry's default button by its object name.
constexpr char kDefaultButtonProperty[] = "defaultButton";

} // namespace

void forgetOperatorCancel() {
    escapePressed = false;
}

void runHoldingInputBack(QEventLoop &loop) {
    InputHeldBack filter;
    QCoreApplication::instance()->installEventFilter(&filter);
    loop.exec();
    QCoreApplication::instance()->removeEventFilter(&filter);
}

// Enter in the entry presses its default button, when that can be pressed
// at all: a dimmed or hidden button does nothing, as it would for a click.
void bindDefaultButtons(QWidget *window) {
    for (auto *edit : window->findChildren<QLineEdit *>()) {
        const QString name = edit->property(kDefaultButtonProperty).toString();
        if (name.isEmpty())
            continue;
        auto *button = window->findChild<QAbstractButton *>(name);
        if (button == nullptr)
            continue;
        QObject::connect(edit, &QLineEdit::returnPressed, button, [button] {
            if (button->isEnabled() && button->isVisible())
                button->click();
        });
    }
}

} // namespace kesto::platform

int OperatorCancelled() {
    return kesto::platform::escapePressed ? 1 : 0;
}
