// Internal to the platform layer: what stands behind one open COM port.
//
// serial.cpp keeps the port table, checks every argument and applies the
// input queue ceiling; an endpoint only moves bytes. The program's endpoint
// is a terminal device through QSerialPort (serialtty.cpp); OpenComConfig
// gets it through a replaceable factory, so that a test library can serve
// devices of its own. Endpoints return the codes of
// status.h and never see an invalid argument; serial.cpp hands their
// errorText() on to GetLastErrorText().
#pragma once

#include <memory>
#include <string>

namespace kesto::platform {

struct LineSettings {
    long baudRate;
    int parity;   // 0 none, 1 odd, 2 even, 3 mark, 4 space
    int dataBits; // 5 to 8
    int stopBits; // 1 or 2
};

class SerialEndpoint {
public:
    virtual ~SerialEndpoint() = default;

    // 0 when open; otherwise why not: KESTO_ERR_NO_DEVICE,
    // KESTO_ERR_NOT_PERMITTED, KESTO_ERR_IN_USE, KESTO_ERR_SUPP for a setting
    // the device refuses, or KESTO_ERR_CANNOT_OPEN for any other reason.
    virtual int open(const LineSettings &settings) = 0;
    // Every byte that has arrived and not been read yet, or a negative code.
    virtual int bytesWaiting() = 0;
    // Drops those bytes: 0, or a negative code.
    virtual int discardInput() = 0;
    // Up to `count` (> 0) bytes, waiting up to `timeoutMs` for them: the
    // number read, or a negative code when none could be read.
    virtual int read(char *buffer, int count, int timeoutMs) = 0;
    // All `count` (> 0) bytes within `timeoutMs`: `count`, or a negative code.
    virtual int write(const char *bytes, int count, int timeoutMs) = 0;
    virtual int setCtsHandshake(bool on) = 0;
    // Why the last failing call failed.
    virtual std::string errorText() const = 0;
};

std::unique_ptr<SerialEndpoint> makeTtyEndpoint(const std::string &devicePath);

// The code for a device that could not be opened because of the operating
// system's `error` (an errno value): the operator is told a different remedy
// for each.
int openFailureCode(int error);

namespace seams {

// The endpoint for COM`port` (`deviceName` as OpenComConfig got it), not yet
// open; null with `*why` set when the port has no device.
using SerialEndpointFactory = std::unique_ptr<SerialEndpoint> (*)(int port, const char *deviceName,
                                                                  std::string *why);
// The terminal device that portdevice.h names.
std::unique_ptr<SerialEndpoint> deviceEndpoint(int port, const char *deviceName, std::string *why);
extern SerialEndpointFactory serialEndpoint;

} // namespace seams

} // namespace kesto::platform
