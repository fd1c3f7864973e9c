// What the program tells the desktop about itself: its desktop entry, its
// window icon, and the About box.
#include "desktop_p.h"
#include "eventloop_p.h"
#include "status_p.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>

#include <cstdio>

namespace kesto::platform {
namespace {

// One box at a time: a second About shows in the box already open.
QPointer<QMessageBox> aboutBox;

} // namespace

QMessageBox *openAboutBox() {
    return aboutBox.data();
}

} // namespace kesto::platform

using namespace kesto::platform;

int SetProgramIdentity(const char *desktopEntry, const char *iconFile) {
    if (!haveApplication())
        return failWith(KESTO_ERR_NO_DISPLAY);
    // On Wayland this is the window's application id; on X11 desktops match
    // windows to the entry through it and the window class.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopEntry ? desktopEntry : ""));
    const QString file = QString::fromUtf8(iconFile ? iconFile : "");
    // QIcon of a missing file is not null until asked for a size: read it.
    const QIcon icon(file);
    if (file.isEmpty() || icon.availableSizes().isEmpty())
        return failWith(KESTO_ERR_NOT_FOUND, "no icon image in \"" + file.toStdString() + "\"");
    QApplication::setWindowIcon(icon);
    return 0;
}

void ShowAboutBox(const char *title, const char *text) {
    const QString titleText = QString::fromUtf8(title ? title : "");
    const QString bodyText = QString::fromUtf8(text ? text : "");
    if (!haveApplication()) {
        std::printf("%s\n", bodyText.toLocal8Bit().constData());
        std::fflush(stdout);
        return;
    }
    if (aboutBox.isNull()) {
        // Shown, not run with exec(): a download in progress keeps arriving
        // while the operator reads which version it is.
        aboutBox = new QMessageBox(anyPanelWindow());
        aboutBox->setObjectName(QLatin1String(kAboutBoxName));
        aboutBox->setAttribute(Qt::WA_DeleteOnClose);
        aboutBox->setWindowModality(Qt::NonModal);
        aboutBox->setStandardButtons(QMessageBox::Ok);
        aboutBox->setTextFormat(Qt::PlainText);
        const QIcon icon = QApplication::windowIcon();
        if (!icon.isNull())
            aboutBox->setIconPixmap(icon.pixmap(64, 64));
        else
            aboutBox->setIcon(QMessageBox::Information);
    }
    aboutBox->setWindowTitle(titleText);
    aboutBox->setText(bodyText);
    aboutBox->show();
    aboutBox->raise();
    aboutBox->activateWindow();
}
