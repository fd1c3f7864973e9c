// Panels loaded from Qt Designer files, and their controls by identifier.
#include "announce_p.h"
#include "eventloop_p.h"
#include "operatorkeys_p.h"
#include "panelfile_p.h"
#include "status_p.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTimer>

#include <cstring>
#include <map>
#include <memory>

namespace kesto::platform {
namespace {

// The close box runs the panel's close callback, as if its quit button had
// been pressed; the window itself stays until the program discards it.
class CloseBoxFilter : public QObject {
public:
    // Parented to the window, so the filter is destroyed with it.
    CloseBoxFilter(QWidget *window, int panel, CtrlCallbackPtr callback)
        : QObject(window), panel_(panel), callback_(callback) {
        window->installEventFilter(this);
    }

protected:
    // Ignoring the Close event and returning true keeps the window open; the callback gets control
    // 0.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Close)
            return QObject::eventFilter(watched, event);
        event->ignore();
        dispatchCallback(callback_, panel_, 0, EVENT_COMMIT);
        return true;
    }

private:
    int panel_;
    CtrlCallbackPtr callback_;
};

// The Panel owns its window; `controls` holds raw pointers to widgets inside that window, which
// stay valid only while the window lives.
struct Panel {
    std::unique_ptr<QWidget> window;
    std::map<int, QWidget *> controls;
};

// Handles start at 1 and only grow, so 0 is never a handle and a discarded handle is not given out
// again.
std::map<int, Panel> panels;
int nextPanelHandle = 1;

// Numeric displays that are progress bars keep their true value here: a bar
// cannot show more than its maximum, a percentage above 100 can happen.
constexpr char kValueProperty[] = "kestoValue";

} // namespace

// Gives null both for an unknown panel and for an unknown control, without telling which.
QWidget *controlWidget(int panel, int control) {
    const auto found = panels.find(panel);
    if (found == panels.end())
        return nullptr;
    const auto entry = found->second.controls.find(control);
    return entry == found->second.controls.end() ? nullptr : entry->second;
}

// The panel is checked first so that the two failures get different codes; `widget` must not be
// null.
int lookUpControl(int panel, int control, QWidget **widget) {
    if (panels.find(panel) == panels.end())
        return failWith(KESTO_ERR_BAD_HANDLE, "no panel " + std::to_string(panel));
    *widget = controlWidget(panel, control);
    if (*widget == nullptr)
        return failWith(KESTO_ERR_BAD_CONTROL, "no control " + std::to_string(control) +
                                                   " on panel " + std::to_string(panel));
    return 0;
}

namespace {

// Analyser bytes are not always UTF-8; a text that is not shows byte for
// byte as Latin-1 rather than as replacement marks.
QString decodeText(const char *text) {
    // The byte array ends at the first NUL of `text`.
    const QByteArray bytes(text);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8(bytes);
    // A lone byte 0xE9 is no valid UTF-8, so the whole text is read as Latin-1 and shows as é.
    return utf8.hasError() ? QString::fromLatin1(bytes) : decoded;
}

int setText(QWidget *widget, const QString &text) {
    // Only the exact yyyy-MM-dd form parses; any other text fails with KESTO_ERR_ARG and leaves
    // the shown date as it was.
    if (auto *dateEdit = qobject_cast<QDateEdit *>(widget)) {
        const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            return failWith(KESTO_ERR_ARG,
                            QStringLiteral("\"%1\" is no yyyy-mm-dd date").arg(text).toStdString());
        dateEdit->setDate(date);
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        plain->setPlainText(text);
    else
        return failWith(KESTO_ERR_WRONG_KIND);
    return 0;
}

// `ok` is false for a widget of no text kind; a date comes out in the same ISO form that setText
// accepts, so the two round-trip.
QString textOf(QWidget *widget, bool *ok) {
    *ok = true;
    if (auto *dateEdit = qobject_cast<QDateEdit *>(widget))
        return dateEdit->date().toString(Qt::ISODate);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        return plain->toPlainText();
    *ok = false;
    return {};
}

// Entries call back when the operator has finished an edit (Enter, or the
// focus leaving), pages when the operator turns to another one; values set
// by the program call nothing back.
void bindEntry(QWidget *widget, int handle, int id, CtrlCallbackPtr callback) {
    // The lambda captures by value, so it still holds valid data after bindEntry returns.
    const auto commit = [handle, id, callback] {
        dispatchCallback(callback, handle, id, EVENT_COMMIT);
    };
    // Using the widget as the context object ends the connection when the widget is destroyed;
    // QSpinBox and QDateEdit both match as QAbstractSpinBox, and a widget of any other kind gets
    // no binding at all.
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        QObject::connect(edit, &QLineEdit::editingFinished, edit, commit);
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        QObject::connect(spin, &QAbstractSpinBox::editingFinished, spin, commit);
    else if (auto *pages = qobject_cast<QTabWidget *>(widget))
        QObject::connect(pages, &QTabWidget::currentChanged, pages, commit);
}

// A control with an id of 0 or below cannot be addressed but may still have a callback; when two
// controls share an id, the later one wins in the map.
void bindControls(int handle, Panel &panel, const PanelDescription &description) {
    for (const ControlDescription &control : description.controls) {
        if (control.id > 0)
            panel.controls[control.id] = control.widget;
        if (control.callback == nullptr)
            continue;
        const CtrlCallbackPtr callback = control.callback;
        const int id = control.id;
        // The timer check comes before the widget kinds; the widget owns the timer, and the timer
        // starts ticking at load, before the panel is displayed.
        if (control.isTimer) {
            auto *timer = new QTimer(control.widget);
            timer->setInterval(control.interval);
            QObject::connect(timer, &QTimer::timeout, timer, [handle, id, callback] {
                dispatchCallback(callback, handle, id, EVENT_TIMER_TICK);
            });
            timer->start();
        } else if (auto *button = qobject_cast<QAbstractButton *>(control.widget)) {
            // clicked also fires for click(), so Enter in a text entry bound to this button by
            // bindDefaultButtons reaches the same callback.
            QObject::connect(button, &QAbstractButton::clicked, button, [handle, id, callback] {
                dispatchCallback(callback, handle, id, EVENT_COMMIT);
            });
        } else if (auto *list = qobject_cast<QComboBox *>(control.widget)) {
            // The operator's choice only: setting the value from the program
            // must not call back into it.
            QObject::connect(list, &QComboBox::activated, list, [handle, id, callback] {
                dispatchCallback(callback, handle, id, EVENT_COMMIT);
            });
        } else {
            bindEntry(control.widget, handle, id, callback);
        }
    }
    // Without a close callback no filter is installed, and the close box closes the window as Qt
    // normally does.
    if (description.closeCallback != nullptr)
        new CloseBoxFilter(panel.window.get(), handle, description.closeCallback);
}

} // namespace

QWidget *panelWindow(int panel) {
    const auto found = panels.find(panel);
    return found == panels.end() ? nullptr : found->second.window.get();
}

// std::map iterates in ascending handle order, so the lowest visible handle wins; the result is
// null when no panel is visible.
QWidget *anyPanelWindow() {
    for (auto &[handle, panel] : panels)
        if (panel.window->isVisible())
            return panel.window.get();
    return nullptr;
}

} // namespace kesto::platform

using namespace kesto::platform;

// The parent panel is ignored; a handle is taken only after the file loads, so a failed load uses
// up no handle.
int LoadPanel(int, const char *fileName, int resourceId) {
    if (!haveApplication())
        return failWith(KESTO_ERR_NO_DISPLAY);
    PanelDescription description;
    const int status = loadPanelFile(fileName, resourceId, &description);
    if (status < 0)
        return status;
    const int handle = nextPanelHandle++;
    Panel &panel = panels[handle];
    // The window is owned by the Panel before the controls are bound, so the window is freed with
    // the Panel even if binding leaves it half done.
    panel.window.reset(description.window);
    bindControls(handle, panel, description);
    bindDefaultButtons(panel.window.get());
    return handle;
}

int DisplayPanel(int panel) {
    QWidget *window = panelWindow(panel);
    if (window == nullptr)
        return failWith(KESTO_ERR_BAD_HANDLE);
    window->show();
    return 0;
}

int DiscardPanel(int panel) {
    // Erasing the Panel destroys its window, its widgets and their timers; an unknown handle gives
    // KESTO_ERR_BAD_HANDLE.
    return panels.erase(panel) == 1 ? 0 : failWith(KESTO_ERR_BAD_HANDLE);
}

int SetCtrlVal(int panel, int control, int value) {
    QWidget *widget = nullptr;
    if (const int status = lookUpControl(panel, control, &widget); status < 0)
        return status;
    if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        spin->setValue(value);
    } else if (auto *list = qobject_cast<QComboBox *>(widget)) {
        // findData gives -1 when no item has the value, which clears the choice; activated is not
        // emitted, so no callback runs.
        list->setCurrentIndex(list->findData(value));
    } else if (auto *pages = qobject_cast<QTabWidget *>(widget)) {
        // currentChanged is bound to the commit callback, so without the blocker a change made by
        // the program would call back; the signals are restored at the end of the scope.
        const QSignalBlocker quiet(pages);
        pages->setCurrentIndex(value);
    } else if (auto *bar = qobject_cast<QProgressBar *>(widget)) {
        // For example, 150 on a 0–100 bar: the property keeps 150, the bar fills to 100, the text
        // reads "150%", and GetCtrlVal gives 150.
        bar->setProperty(kValueProperty, value);
        bar->setValue(qBound(bar->minimum(), value, bar->maximum()));
        bar->setFormat(QString::number(value) + QLatin1Char('%'));
    } else {
        // Other kinds take the value as decimal text: a label shows "42", while a date entry
        // refuses it with KESTO_ERR_ARG.
        return setText(widget, QString::number(value));
    }
    return 0;
}

int SetCtrlVal(int panel, int control, const char *text) {
    QWidget *widget = nullptr;
    if (const int status = lookUpControl(panel, control, &widget); status < 0)
        return status;
    bool hadText = false;
    // For a widget of no text kind, `before` is empty; the change is announced only after setText
    // has succeeded.
    const QString before = textOf(widget, &hadText);
    const QString after = decodeText(text == nullptr ? "" : text);
    if (const int status = setText(widget, after); status < 0)
        return status;
    announceChange(widget, before, after);
    return 0;
}

int GetCtrlVal(int panel, int control, int *value) {
    QWidget *widget = nullptr;
    if (const int status = lookUpControl(panel, control, &widget); status < 0)
        return status;
    if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        *value = spin->value();
    } else if (auto *list = qobject_cast<QComboBox *>(widget)) {
        // An empty list, or one with no item chosen, has no value; an item whose data is not a
        // number reads as 0.
        if (list->currentIndex() < 0)
            return failWith(KESTO_ERR_WRONG_KIND);
        *value = list->currentData().toInt();
    } else if (auto *pages = qobject_cast<QTabWidget *>(widget)) {
        *value = pages->currentIndex();
    } else if (auto *bar = qobject_cast<QProgressBar *>(widget)) {
        // The property exists only once SetCtrlVal has set the bar; before that the bar's own
        // value is given.
        const QVariant kept = bar->property(kValueProperty);
        *value = kept.isValid() ? kept.toInt() : bar->value();
    } else {
        bool ok = false;
        const QString text = textOf(widget, &ok);
        *value = text.trimmed().toInt(&ok);
        if (!ok)
            return failWith(KESTO_ERR_WRONG_KIND);
    }
    return 0;
}

int GetCtrlValText(int panel, int control, char *text, std::size_t size) {
    QWidget *widget = nullptr;
    // The buffer is checked before the lookup, and it is emptied first so that any later failure
    // leaves an empty string.
    if (text == nullptr || size == 0)
        return failWith(KESTO_ERR_TOO_LONG);
    text[0] = '\0';
    if (const int status = lookUpControl(panel, control, &widget); status < 0)
        return status;
    bool ok = false;
    const QByteArray bytes = textOf(widget, &ok).toUtf8();
    if (!ok)
        return failWith(KESTO_ERR_WRONG_KIND);
    std::size_t length = static_cast<std::size_t>(bytes.size());
    // The text fits only with room for the terminator, so a 4-byte text needs size 5.
    const bool fits = length < size;
    if (!fits) {
        // Cut at a character boundary so the text stays valid UTF-8.
        length = size - 1;
        // For example, "abé" (61 62 C3 A9) with size 4: length 3 lands on the continuation byte A9
        // and steps back to 2, so "ab" is copied and KESTO_ERR_TOO_LONG is returned.
        while (length > 0 && (static_cast<unsigned char>(bytes[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(text, bytes.constData(), length);
    text[length] = '\0';
    return fits ? 0 : failWith(KESTO_ERR_TOO_LONG);
}

int SetCtrlAttribute(int panel, int control, int attribute, int value) {
    QWidget *widget = nullptr;
    if (const int status = lookUpControl(panel, control, &widget); status < 0)
        return status;
    // A nonzero value for ATTR_DIMMED disables the control, so the sense is the inverse of
    // enabled.
    if (attribute == ATTR_DIMMED)
        widget->setEnabled(value == 0);
    else if (attribute == ATTR_VISIBLE)
        widget->setVisible(value != 0);
    else
        return failWith(KESTO_ERR_WRONG_KIND);
    return 0;
}

int GetCtrlAttribute(int panel, int control, int attribute, int *value) {
    QWidget *widget = nullptr;
    if (const int status = lookUpControl(panel, control, &widget); status < 0)
        return status;
    if (attribute == ATTR_DIMMED)
        *value = widget->isEnabled() ? 0 : 1;
    else if (attribute == ATTR_VISIBLE)
        *value = widget->isHidden() ? 0 : 1;
    else
        return failWith(KESTO_ERR_WRONG_KIND);
    return 0;
}
