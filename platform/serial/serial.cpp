// The serial line API: the port table, argument checks and the input queue
// ceiling. The bytes themselves are moved by an endpoint (serialendpoint_p.h):
// the terminal device that portdevice.h names.

#include "serial.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "portdevice.h"
#include "portsfolder.h"
#include "serialendpoint_p.h"
#include "status_p.h"

using kesto::platform::failWith;
using kesto::platform::LineSettings;
using kesto::platform::SerialEndpoint;
using kesto::ports::isPortNumber;

namespace {

// Until SetComTime says otherwise. Long enough for any sane device, short
// enough that a dead one does not look like a frozen program for long.
constexpr double kDefaultTimeoutSeconds = 10.0;

// Rates that Linux sets on every serial device without custom divisors.
constexpr long kBaudRates[] = {110,   300,   600,   1200,   2400,   4800,   9600,
                               19200, 38400, 57600, 115200, 230400, 460800, 921600};

struct Port {
    std::unique_ptr<SerialEndpoint> endpoint; // null while the port is closed
    int inputQueueSize = 0;
    int timeoutMs = 0;
};

std::array<Port, kMaxComPort + 1> &ports() {
    static std::array<Port, kMaxComPort + 1> table;
    return table;
}

std::string comName(int port) {
    return "COM" + std::to_string(port);
}

// Keeps the endpoint's reason with its (negative) result.
int endpointResult(const Port &port, int result) {
    return result < 0 ? failWith(result, port.endpoint->errorText()) : result;
}

int badPortNumber(int number) {
    return failWith(KESTO_ERR_BAD_PORT, comName(number) + " is not a port: ports are COM1 to COM" +
                                            std::to_string(kMaxComPort));
}

// The open port numbered `number`, or null with *status set to the failure.
Port *openPort(int number, int *status) {
    if (!isPortNumber(number)) {
        *status = badPortNumber(number);
        return nullptr;
    }
    Port &port = ports()[static_cast<size_t>(number)];
    if (port.endpoint == nullptr) {
        *status = failWith(KESTO_ERR_NOT_OPEN, comName(number) + " is not open");
        return nullptr;
    }
    return &port;
}

// Why these settings cannot be used, or "" when they can.
std::string settingsProblem(const LineSettings &line, int inputQueueSize) {
    if (std::find(std::begin(kBaudRates), std::end(kBaudRates), line.baudRate) ==
        std::end(kBaudRates))
        return "unsupported baud rate " + std::to_string(line.baudRate);
    if (line.parity < 0 || line.parity > 4)
        return "unsupported parity " + std::to_string(line.parity);
    if (line.dataBits < 5 || line.dataBits > 8)
        return "unsupported number of data bits " + std::to_string(line.dataBits);
    if (line.stopBits != 1 && line.stopBits != 2)
        return "unsupported number of stop bits " + std::to_string(line.stopBits);
    if (inputQueueSize < 1)
        return "unsupported input queue size " + std::to_string(inputQueueSize);
    return "";
}

int toMilliseconds(double seconds) {
    return static_cast<int>(std::min(std::round(seconds * 1000.0), static_cast<double>(INT_MAX)));
}

} // namespace

namespace kesto::platform::seams {

std::unique_ptr<SerialEndpoint> deviceEndpoint(int port, const char *deviceName, std::string *why) {
    const std::string path = ComPortDevicePath(port, deviceName);
    if (path.empty()) {
        *why = comName(port) + " has no device here: link one as " + ComPortsFolder() + "/" +
               comName(port);
        return nullptr;
    }
    return makeTtyEndpoint(path);
}

constinit SerialEndpointFactory serialEndpoint = deviceEndpoint;

} // namespace kesto::platform::seams

// The output queue size is accepted and unused: every write waits until its
// bytes are with the operating system.
int OpenComConfig(int port, const char *deviceName, long baudRate, int parity, int dataBits,
                  int stopBits, int inputQueueSize, int /*outputQueueSize*/) {
    if (!isPortNumber(port))
        return badPortNumber(port);
    Port &slot = ports()[static_cast<size_t>(port)];
    const LineSettings line{baudRate, parity, dataBits, stopBits};
    if (std::string problem = settingsProblem(line, inputQueueSize); !problem.empty())
        return failWith(KESTO_ERR_ARG, std::move(problem));

    // Let go of the device before opening it again: it is locked while held.
    slot.endpoint.reset();
    std::string why;
    std::unique_ptr<SerialEndpoint> endpoint =
        kesto::platform::seams::serialEndpoint(port, deviceName, &why);
    if (endpoint == nullptr)
        return failWith(KESTO_ERR_NO_DEVICE, why);
    if (int status = endpoint->open(line); status < 0)
        return failWith(status, endpoint->errorText());
    slot.endpoint = std::move(endpoint);
    slot.inputQueueSize = inputQueueSize;
    slot.timeoutMs = toMilliseconds(kDefaultTimeoutSeconds);
    return 0;
}

int CloseCom(int port) {
    int status = 0;
    Port *open = openPort(port, &status);
    if (open != nullptr)
        open->endpoint.reset();
    return status;
}

int SetComTime(int port, double timeoutSeconds) {
    int status = 0;
    Port *open = openPort(port, &status);
    if (open == nullptr)
        return status;
    if (!(timeoutSeconds >= 0.0)) // NaN too
        return failWith(KESTO_ERR_ARG, "unsupported time-out");
    open->timeoutMs = toMilliseconds(timeoutSeconds);
    return 0;
}

int SetCTSMode(int port, int mode) {
    int status = 0;
    Port *open = openPort(port, &status);
    if (open == nullptr)
        return status;
    if (mode != 0 && mode != 1)
        return failWith(KESTO_ERR_ARG, "unsupported handshake mode " + std::to_string(mode));
    return endpointResult(*open, open->endpoint->setCtsHandshake(mode == 1));
}

int ComWrt(int port, const char *buffer, int count) {
    int status = 0;
    Port *open = openPort(port, &status);
    if (open == nullptr)
        return status;
    if (buffer == nullptr || count < 0)
        return failWith(KESTO_ERR_ARG, "no bytes to write");
    if (count == 0)
        return 0;
    return endpointResult(*open, open->endpoint->write(buffer, count, open->timeoutMs));
}

int ComWrtByte(int port, int byte) {
    const char low = static_cast<char>(byte & 0xFF);
    return ComWrt(port, &low, 1);
}

int GetInQLen(int port) {
    int status = 0;
    Port *open = openPort(port, &status);
    if (open == nullptr)
        return status;
    const int waiting = endpointResult(*open, open->endpoint->bytesWaiting());
    return std::min(waiting, open->inputQueueSize);
}

int FlushInQ(int port) {
    int status = 0;
    Port *open = openPort(port, &status);
    if (open == nullptr)
        return status;
    return endpointResult(*open, open->endpoint->discardInput());
}

int ComRd(int port, char *buffer, int count) {
    int status = 0;
    Port *open = openPort(port, &status);
    if (open == nullptr)
        return status;
    if (buffer == nullptr || count < 0)
        return failWith(KESTO_ERR_ARG, "no buffer to read into");
    if (count == 0)
        return 0;
    return endpointResult(*open, open->endpoint->read(buffer, count, open->timeoutMs));
}
