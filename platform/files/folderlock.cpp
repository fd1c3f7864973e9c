// The data folder's lock file, over QLockFile.
//
// QLockFile creates the file exclusively and keeps an flock on it while held,
// and judges a lock stale only by its holder: a process id that no longer
// runs on this host, or runs another program (the id was reused), or a boot
// of the host since. Age never makes a lock stale here: a program may run
// for days.
#include "clockfiles.h"
#include "status_p.h"

#include <QDir>
#include <QLockFile>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

std::vector<std::unique_ptr<QLockFile>> heldLocks;

// Copies `text` into the caller's buffer, cut at a character boundary.
void copyOut(const QString &text, char *target, std::size_t size) {
    if (target == nullptr || size == 0)
        return;
    const QByteArray bytes = text.toUtf8();
    std::size_t length = static_cast<std::size_t>(bytes.size());
    if (length >= size) {
        length = size - 1;
        while (length > 0 && (static_cast<unsigned char>(bytes[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(target, bytes.constData(), length);
    target[length] = '\0';
}

QString describeHolder(qint64 pid, const QString &host, const QString &program) {
    QString text = program.isEmpty() ? QString() : program + QStringLiteral(", ");
    text += QStringLiteral("process %1").arg(pid);
    if (!host.isEmpty())
        text += QStringLiteral(" on host ") + host;
    return text;
}

QString whyUnavailable(const QLockFile &lock, const QString &folder) {
    if (!QDir(folder).exists())
        return QStringLiteral("the folder %1 does not exist").arg(folder);
    if (lock.error() == QLockFile::PermissionError)
        return QStringLiteral("the folder %1 cannot be written").arg(folder);
    return QStringLiteral("the lock file %1 cannot be written").arg(lock.fileName());
}

// The holder goes to the caller's buffer, for the message the program
// builds around it, and into the last error's text.
int heldBy(const QString &who, const QString &folder, char *holder, std::size_t size) {
    copyOut(who, holder, size);
    return kesto::platform::failWith(
        KESTO_ERR_IN_USE,
        QStringLiteral("the folder %1 is in use by %2").arg(folder, who).toStdString());
}

} // namespace

int LockDataFolder(const char *folder, char *holder, std::size_t size) {
    copyOut(QString(), holder, size);
    const QString place =
        QDir(QString::fromUtf8(folder == nullptr || *folder == '\0' ? "." : folder)).absolutePath();
    auto lock =
        std::make_unique<QLockFile>(QDir(place).filePath(QString::fromLatin1(kFolderLockFileName)));
    lock->setStaleLockTime(0);
    // The holder writes its name into the lock file just after creating it,
    // and may end just after we saw its lock: a lock whose holder cannot be
    // read yet is tried again for a moment before it is reported as it is.
    constexpr int kAttempts = 20;
    for (int attempt = 1;; ++attempt) {
        if (lock->tryLock(0)) {
            heldLocks.push_back(std::move(lock));
            return 0;
        }
        if (lock->error() != QLockFile::LockFailedError)
            return kesto::platform::failWith(KESTO_ERR_FAIL,
                                             whyUnavailable(*lock, place).toStdString());
        qint64 pid = 0;
        QString host;
        QString program;
        if (lock->getLockInfo(&pid, &host, &program))
            return heldBy(describeHolder(pid, host, program), place, holder, size);
        if (attempt == kAttempts)
            return heldBy(
                QStringLiteral("a process that does not name itself in %1").arg(lock->fileName()),
                place, holder, size);
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

void UnlockDataFolders() {
    heldLocks.clear();
}

void UnlockDataFolder(const char *folder) {
    const QString lockFile =
        QDir(QDir(QString::fromUtf8(folder == nullptr || *folder == '\0' ? "." : folder))
                 .absolutePath())
            .filePath(QString::fromLatin1(kFolderLockFileName));
    std::erase_if(heldLocks, [&](const std::unique_ptr<QLockFile> &lock) {
        return QDir::cleanPath(lock->fileName()) == QDir::cleanPath(lockFile);
    });
}
