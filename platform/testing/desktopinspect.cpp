// What the program told the desktop, and the About box, as a test reads them.
#include "desktop_p.h"
#include "eventloop_p.h"
#include "testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>

using namespace kesto::platform;

ProgramIdentity ProgramIdentityForTesting(int panel) {
    ProgramIdentity identity;
    if (!haveApplication())
        return identity;
    identity.desktopEntry = QGuiApplication::desktopFileName().toStdString();
    for (const QSize &size : QApplication::windowIcon().availableSizes())
        identity.iconSizes.push_back(size.width());
    if (QWidget *window = panelWindow(panel))
        for (const QSize &size : window->windowIcon().availableSizes())
            identity.panelIconSizes.push_back(size.width());
    return identity;
}

AboutBoxContents AboutBoxForTesting() {
    AboutBoxContents contents;
    if (!haveApplication())
        return contents;
    // Every box of that name, not only the one the layer remembers, so that a
    // second box opened beside the first is counted.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box == nullptr || box->objectName() != QLatin1String(kAboutBoxName) ||
            !box->isVisible())
            continue;
        ++contents.shown;
        contents.title = box->windowTitle().toStdString();
        contents.text = box->text().toStdString();
        contents.modal = box->isModal();
        contents.hasIcon = !box->iconPixmap().isNull();
    }
    return contents;
}

bool CloseAboutBoxForTesting() {
    QMessageBox *box = openAboutBox();
    if (box == nullptr)
        return false;
    box->button(QMessageBox::Ok)->click();
    // Deleted on close: the deletion is posted, so deliver it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return openAboutBox() == nullptr;
}
