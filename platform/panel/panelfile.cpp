// Panel files are Qt Designer files. Besides the widgets they carry what the
// program needs as dynamic properties:
//
//   <widget class="QPushButton" name="sendButton">
//     <property name="text"><string>&amp;Send</string></property>
//     <property name="controlId" stdset="0"><number>13</number></property>
//     <property name="callback" stdset="0"><string>SEND</string></property>
//   </widget>
//
// The top-level widget carries "panelId" and may carry "closeCallback". A
// timer is a hidden QWidget with "kind" = "timer", "interval" and "callback".
// Charts and tables are completed here by their "kind" (controlkinds_p.h).
#include "panelfile_p.h"
#include "status_p.h"

#include "controlkinds_p.h"
#include "tableview_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUiLoader>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace kesto::platform {
namespace {

const CallbackBinding *registeredCallbacks = nullptr;
int registeredCallbackCount = 0;

CtrlCallbackPtr callbackNamed(const QString &name) {
    const QByteArray wanted = name.toUtf8();
    for (int i = 0; i < registeredCallbackCount; ++i)
        if (std::strcmp(registeredCallbacks[i].name, wanted.constData()) == 0)
            return registeredCallbacks[i].function;
    return nullptr;
}

// A bare name is looked for beside the executable, then in the installed
// data folder, then in the current folder; a name with a folder is used as is.
QString locatePanelFile(const QString &name) {
    if (name.contains(QLatin1Char('/')))
        return name;
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QStringList candidates = {
        programFolder + QLatin1Char('/') + name,
        programFolder + QStringLiteral("/../share/kesto/") + name,
        QDir::currentPath() + QLatin1Char('/') + name,
    };
    for (const QString &candidate : candidates)
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    return {};
}

// Reads one widget's properties; false when it names an unknown callback.
bool describe(QWidget *widget, ControlDescription *control) {
    control->widget = widget;
    control->id = widget->property("controlId").toInt();
    control->isTimer = widget->property("kind").toString() == QLatin1String("timer");
    control->interval = widget->property("interval").toInt();
    const QString callback = widget->property("callback").toString();
    if (callback.isEmpty())
        return true;
    control->callback = callbackNamed(callback);
    if (control->callback == nullptr)
        std::fprintf(stderr, "panel file: no callback named %s\n", qPrintable(callback));
    return control->callback != nullptr;
}

} // namespace

namespace {

// Makes the table views of a panel file ours (tableview_p.h).
class PanelLoader : public QUiLoader {
public:
    QWidget *createWidget(const QString &className, QWidget *parent, const QString &name) override {
        if (className != QLatin1String("QTableView"))
            return QUiLoader::createWidget(className, parent, name);
        auto *view = new SourceTableView(parent);
        view->setObjectName(name);
        return view;
    }
};

} // namespace

int loadPanelFile(const char *fileName, int resourceId, PanelDescription *description) {
    const QString path = locatePanelFile(QString::fromUtf8(fileName == nullptr ? "" : fileName));
    QFile file(path);
    const std::string name = fileName == nullptr ? "" : fileName;
    if (path.isEmpty())
        return failWith(KESTO_ERR_BAD_PANEL_FILE, "the panel file " + name + " is not found");
    if (!file.open(QIODevice::ReadOnly))
        return failWith(KESTO_ERR_BAD_PANEL_FILE,
                        path.toStdString() + ": " + file.errorString().toStdString());
    PanelLoader loader;
    QWidget *window = loader.load(&file);
    if (window == nullptr || window->property("panelId").toInt() != resourceId) {
        delete window;
        return failWith(KESTO_ERR_BAD_PANEL_FILE,
                        path.toStdString() + " holds no panel " + std::to_string(resourceId));
    }
    bool complete = true;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        completeControl(widget);
        ControlDescription control;
        complete = describe(widget, &control) && complete;
        if (control.id > 0 || control.callback != nullptr)
            description->controls.push_back(control);
    }
    const QString close = window->property("closeCallback").toString();
    description->closeCallback = close.isEmpty() ? nullptr : callbackNamed(close);
    if (!complete || (!close.isEmpty() && description->closeCallback == nullptr)) {
        delete window;
        description->controls.clear();
        return failWith(KESTO_ERR_BAD_PANEL_FILE,
                        path.toStdString() + " names a callback the program lacks");
    }
    description->window = window;
    return 0;
}

} // namespace kesto::platform

void RegisterCallbacks(const CallbackBinding *bindings, int count) {
    kesto::platform::registeredCallbacks = bindings;
    kesto::platform::registeredCallbackCount = bindings == nullptr ? 0 : count;
}
