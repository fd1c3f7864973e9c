// A COM port on a terminal device, through QSerialPort used synchronously.
//
// The program polls: it asks how many bytes wait, then reads them. Bytes move
// from the device into QSerialPort's own buffer only inside waitForReadyRead
// (or, while an event loop runs, through QSerialPort's read notifier), so
// every query first calls waitForReadyRead(0). That buffer is bounded: once
// it holds kReadBufferBytes, QSerialPort leaves further bytes in the
// kernel, whose own flow control then holds back a device that sends faster
// than the program reads. Nothing is discarded: the input queue ceiling is
// applied to what is reported, and the rest is read later.
//
// A device that goes away (an adapter pulled out, the far end of a
// pseudo-terminal closed) is hung up by the kernel: reads then return end of
// file and poll() always reports it readable. QSerialPort calls that a read
// error but keeps its read notifier on, so a running event loop would spin
// at full speed on it. The endpoint therefore closes the port as soon as it
// learns of the loss, keeping whatever had arrived before it for the caller.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSerialPort>

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "serial.h"
#include "serialendpoint_p.h"
#include "status_p.h"

namespace kesto::platform {
namespace {

QSerialPort::Parity qtParity(int parity) {
    static constexpr QSerialPort::Parity kParities[] = {
        QSerialPort::NoParity, QSerialPort::OddParity, QSerialPort::EvenParity,
        QSerialPort::MarkParity, QSerialPort::SpaceParity};
    return kParities[parity];
}

// QSerialPort names its lock file after the path it opens. Opening the device
// behind a ports-folder link keeps that name the device's own, as other
// programs that lock the same device expect.
QString deviceBehindLinks(const std::string &path) {
    std::error_code error;
    const std::filesystem::path device = std::filesystem::canonical(path, error);
    return QString::fromStdString(error ? path : device.string());
}

constexpr qint64 kReadBufferBytes = 64 * 1024;

// QSerialPort reports a device it may not open and one whose lock another
// program holds alike; deviceProblem() has ruled out the first by then.
int codeForQtError(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return KESTO_ERR_NO_DEVICE;
    case QSerialPort::PermissionError:
        return KESTO_ERR_IN_USE;
    case QSerialPort::UnsupportedOperationError:
        return KESTO_ERR_SUPP;
    default:
        return KESTO_ERR_CANNOT_OPEN;
    }
}

int remainingMs(const QDeadlineTimer &deadline) {
    return static_cast<int>(std::min<qint64>(deadline.remainingTime(), INT_MAX));
}

class TtyEndpoint final : public SerialEndpoint {
public:
    explicit TtyEndpoint(std::string path) : path_(std::move(path)) {
        QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                         [this](QSerialPort::SerialPortError error) { noteError(error); });
    }

    int open(const LineSettings &settings) override;
    int bytesWaiting() override;
    int discardInput() override;
    int read(char *buffer, int count, int timeoutMs) override;
    int write(const char *bytes, int count, int timeoutMs) override;
    int setCtsHandshake(bool on) override;
    std::string errorText() const override { return error_; }

private:
    void noteError(QSerialPort::SerialPortError error);
    bool hungUp() const;
    void giveUpDevice();
    int take(char *buffer, int count);
    int failure(int code);
    int deviceProblem();

    std::string path_;
    std::string error_;
    bool lost_ = false;
    QByteArray kept_; // bytes that arrived before the device was lost
    // Last, so that it goes first: its destruction may still signal an error.
    QSerialPort port_;
};

int TtyEndpoint::open(const LineSettings &settings) {
    // Settings given before open() are applied by open() itself, so the line
    // never runs at another speed.
    port_.setPortName(deviceBehindLinks(path_));
    port_.setBaudRate(static_cast<qint32>(settings.baudRate));
    port_.setParity(qtParity(settings.parity));
    port_.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits));
    port_.setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (const int missing = deviceProblem(); missing < 0)
        return missing;
    if (!port_.open(QIODevice::ReadWrite))
        return failure(codeForQtError(port_.error()));
    port_.setReadBufferSize(kReadBufferBytes);
    // Some adapters and instruments power their line drivers from DTR and
    // RTS. A pseudo-terminal has no modem lines, so failures are ignored.
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(true);
    // A port opens with empty queues: whatever the device had sent before,
    // such as the tail of an earlier answer nobody read, would otherwise
    // stand in front of the reply to the greeting that follows.
    port_.clear(QSerialPort::Input);
    port_.clearError();
    return 0;
}

int TtyEndpoint::bytesWaiting() {
    if (port_.isOpen()) {
        port_.waitForReadyRead(0); // false both for a quiet line and for a loss
        if (lost_)
            giveUpDevice();
    }
    const qint64 waiting = kept_.size() + (port_.isOpen() ? port_.bytesAvailable() : 0);
    if (waiting == 0 && lost_)
        return KESTO_ERR_FAIL;
    return static_cast<int>(std::min<qint64>(waiting, INT_MAX));
}

// QSerialPort's clear() empties both its own buffer and the device's queue.
// A device already lost has nothing more to give, and bytes kept from it are
// as stale as any.
int TtyEndpoint::discardInput() {
    if (port_.isOpen() && !lost_) {
        port_.clearError();
        if (!port_.clear(QSerialPort::Input) && !lost_)
            return failure(KESTO_ERR_FAIL);
    }
    if (lost_)
        giveUpDevice();
    kept_.clear();
    return lost_ ? KESTO_ERR_FAIL : 0;
}

int TtyEndpoint::read(char *buffer, int count, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    int got = take(buffer, count);
    bool failed = false;
    while (got < count && port_.isOpen()) {
        port_.clearError();
        const bool arrived = port_.waitForReadyRead(remainingMs(deadline));
        if (lost_)
            giveUpDevice();
        got += take(buffer + got, count - got);
        if (!arrived) {
            failed =
                port_.error() != QSerialPort::NoError && port_.error() != QSerialPort::TimeoutError;
            break;
        }
    }
    if (got > 0)
        return got;
    if (lost_)
        return KESTO_ERR_FAIL;
    return failed ? failure(KESTO_ERR_FAIL) : 0;
}

int TtyEndpoint::write(const char *bytes, int count, int timeoutMs) {
    if (!port_.isOpen())
        return KESTO_ERR_FAIL;
    port_.clearError();
    if (port_.write(bytes, count) != count)
        return failure(KESTO_ERR_FAIL);
    const QDeadlineTimer deadline(timeoutMs);
    while (port_.bytesToWrite() > 0) {
        port_.clearError();
        if (!port_.waitForBytesWritten(remainingMs(deadline)))
            break;
    }
    if (lost_) {
        giveUpDevice();
        return KESTO_ERR_FAIL;
    }
    if (port_.bytesToWrite() == 0)
        return count;
    if (port_.error() != QSerialPort::TimeoutError)
        return failure(KESTO_ERR_FAIL);
    // The rest stays queued in QSerialPort and goes out with the next write.
    error_ = path_ + ": not all bytes could be written within the time-out";
    return KESTO_ERR_TIMEOUT;
}

int TtyEndpoint::setCtsHandshake(bool on) {
    if (!port_.isOpen())
        return KESTO_ERR_FAIL;
    const auto control = on ? QSerialPort::HardwareControl : QSerialPort::NoFlowControl;
    return port_.setFlowControl(control) ? 0 : failure(KESTO_ERR_FAIL);
}

void TtyEndpoint::noteError(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return; // the caller of the failing call reports it
    if (!lost_)
        error_ = path_ + ": " +
                 (hungUp() ? std::string("the device hung up") : port_.errorString().toStdString());
    lost_ = true;
    // Learnt from the read notifier, the loss must stop the notifier before
    // the event loop calls it again; learnt inside a call of ours, the call
    // itself gives the device up on return.
    if (QCoreApplication::instance() != nullptr)
        QMetaObject::invokeMethod(
            &port_, [this] { giveUpDevice(); }, Qt::QueuedConnection);
}

bool TtyEndpoint::hungUp() const {
    pollfd device{static_cast<int>(port_.handle()), 0, 0};
    return ::poll(&device, 1, 0) == 1 && (device.revents & POLLHUP) != 0;
}

void TtyEndpoint::giveUpDevice() {
    if (!port_.isOpen())
        return;
    kept_.append(port_.readAll());
    port_.close();
}

// Bytes kept from a lost device come first: they arrived first.
int TtyEndpoint::take(char *buffer, int count) {
    const int fromKept = static_cast<int>(std::min<qint64>(count, kept_.size()));
    std::memcpy(buffer, kept_.constData(), static_cast<size_t>(fromKept));
    kept_.remove(0, fromKept);
    if (fromKept == count || !port_.isOpen())
        return fromKept;
    const qint64 fromPort = port_.read(buffer + fromKept, count - fromKept);
    return fromKept + static_cast<int>(std::max<qint64>(fromPort, 0));
}

// A missing device and one this user may not open each have their own
// remedy, so they are told apart before QSerialPort, which would report a
// missing device behind a link, or the lack of permission, in its own words.
// Asking the system changes nothing on the line: the device is not opened.
int TtyEndpoint::deviceProblem() {
    const std::string device = deviceBehindLinks(path_).toStdString();
    const int error = ::access(device.c_str(), R_OK | W_OK) == 0 ? 0 : errno;
    if (error == 0)
        return 0;
    error_ = device + ": " + osMessage(error);
    return openFailureCode(error);
}

int TtyEndpoint::failure(int code) {
    error_ = path_ + ": " + port_.errorString().toStdString();
    return code;
}

} // namespace

int openFailureCode(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENXIO:
    case ENODEV:
    case ELOOP:
        return KESTO_ERR_NO_DEVICE;
    case EACCES:
    case EPERM:
    case EROFS:
        return KESTO_ERR_NOT_PERMITTED;
    case EBUSY:
        return KESTO_ERR_IN_USE;
    default:
        return KESTO_ERR_CANNOT_OPEN;
    }
}

std::unique_ptr<SerialEndpoint> makeTtyEndpoint(const std::string &devicePath) {
    return std::make_unique<TtyEndpoint>(devicePath);
}

} // namespace kesto::platform
