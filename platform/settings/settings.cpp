/*
 * Reads and writes named texts and integers in an INI file under the user's configuration folder.
 * It opens a new QSettings on that file for each call instead of keeping one open. Getters return
 * 1 with the value, 0 when the key holds nothing usable, and a negative failWith code on bad
 * arguments. Setters store the value and sync at once through saved(), which turns a write error
 * into a failure naming the file.
 */
#include "settings.h"

#include "status.h"
#include "status_p.h"

#include <QDir>
#include <QSettings>

#include <cstring>

using kesto::platform::failWith;

namespace {

// The file is found anew for each call (Qt would fix the user's folder at
// its first use), so that tests can point XDG_CONFIG_HOME at a folder of
// their own.
QString settingsFile() {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset, empty or relative XDG_CONFIG_HOME falls back to ~/.config.
    const QString folder = !config.isEmpty() && QDir::isAbsolutePath(config)
                               ? config
                               : QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/kesto/kesto.conf");
}

QSettings store() {
    return QSettings(settingsFile(), QSettings::IniFormat);
}

int saved(QSettings &settings) {
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return failWith(KESTO_ERR_FAIL, "the settings could not be written to " +
                                            settings.fileName().toStdString());
    return 0;
}

} // namespace

int GetSettingText(const char *key, char *text, std::size_t size) {
    if (key == nullptr || text == nullptr || size == 0)
        return failWith(KESTO_ERR_ARG);
    // Emptied first, so the buffer holds a terminated empty text after a 0 return and after a
    // refused too-long value.
    text[0] = '\0';
    const QVariant value = store().value(QString::fromUtf8(key));
    if (!value.isValid())
        return 0;
    const QByteArray bytes = value.toString().toUtf8();
    // The terminator takes one byte more: a 5-byte value needs a size of at least 6.
    if (static_cast<std::size_t>(bytes.size()) >= size)
        return failWith(KESTO_ERR_TOO_LONG);
    std::memcpy(text, bytes.constData(), static_cast<std::size_t>(bytes.size()) + 1);
    return 1;
}

int GetSettingInt(const char *key, int *value) {
    if (key == nullptr || value == nullptr)
        return failWith(KESTO_ERR_ARG);
    bool ok = false;
    const int number = store().value(QString::fromUtf8(key)).toInt(&ok);
    // A missing key and a text that is not a number both end here, and *value is left untouched.
    if (!ok)
        return 0;
    *value = number;
    return 1;
}

int SetSettingText(const char *key, const char *text) {
    if (key == nullptr || text == nullptr)
        return failWith(KESTO_ERR_ARG);
    QSettings settings = store();
    settings.setValue(QString::fromUtf8(key), QString::fromUtf8(text));
    return saved(settings);
}

int SetSettingInt(const char *key, int value) {
    if (key == nullptr)
        return failWith(KESTO_ERR_ARG);
    QSettings settings = store();
    settings.setValue(QString::fromUtf8(key), value);
    return saved(settings);
}
