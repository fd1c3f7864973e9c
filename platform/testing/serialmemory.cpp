// The in-memory serial device of testing.h, served through the endpoint
// factory of serialendpoint_p.h.
//
// Each chunk of the device is one arrival: a query reports the front chunk
// and a read takes from it alone, so a test decides exactly how the bytes
// are cut, as no pseudo-terminal can. An empty chunk stands for one query
// that finds nothing; that query removes it. Chunks in `afterWrite` are the
// device's answer: they arrive with the next write, so a flush before it
// spares them.

#include <algorithm>
#include <cstring>
#include <map>

#include "serial.h"
#include "serialendpoint_p.h"
#include "testing.h"

namespace kesto::platform {
namespace {

// Devices stay attached until detached; a port already open on one keeps it
// until the port is closed or opened again.
std::map<int, std::shared_ptr<MemorySerialDevice>> &attachedDevices() {
    static std::map<int, std::shared_ptr<MemorySerialDevice>> devices;
    return devices;
}

class MemoryEndpoint final : public SerialEndpoint {
public:
    explicit MemoryEndpoint(std::shared_ptr<MemorySerialDevice> device)
        : device_(std::move(device)) {}

    int open(const LineSettings &) override {
        ++device_->opens;
        return device_->refuseOpen ? device_->refusal : 0;
    }

    int bytesWaiting() override {
        auto &chunks = device_->chunks;
        if (chunks.empty())
            return 0;
        if (chunks.front().empty()) {
            chunks.pop_front();
            return 0;
        }
        return static_cast<int>(chunks.front().size());
    }

    int discardInput() override {
        device_->chunks.clear();
        return 0;
    }

    int read(char *buffer, int count, int) override {
        auto &chunks = device_->chunks;
        if (chunks.empty())
            return 0;
        std::string &front = chunks.front();
        const size_t taken = std::min(front.size(), static_cast<size_t>(count));
        std::memcpy(buffer, front.data(), taken);
        front.erase(0, taken);
        if (front.empty())
            chunks.pop_front();
        return static_cast<int>(taken);
    }

    int write(const char *bytes, int count, int) override {
        device_->written.append(bytes, static_cast<size_t>(count));
        auto &answer = device_->afterWrite;
        device_->chunks.insert(device_->chunks.end(), answer.begin(), answer.end());
        answer.clear();
        return count;
    }

    int setCtsHandshake(bool) override { return 0; }

    std::string errorText() const override {
        return device_->refuseOpen ? "the memory device refuses to open" : "";
    }

private:
    std::shared_ptr<MemorySerialDevice> device_;
};

} // namespace

namespace {

// Serves the attached devices; every other port gets its terminal device.
std::unique_ptr<SerialEndpoint> attachedOrDeviceEndpoint(int port, const char *deviceName,
                                                         std::string *why) {
    const auto found = attachedDevices().find(port);
    if (found == attachedDevices().end())
        return seams::deviceEndpoint(port, deviceName, why);
    return std::make_unique<MemoryEndpoint>(found->second);
}

} // namespace
} // namespace kesto::platform

void AttachMemorySerialDevice(int port, std::shared_ptr<MemorySerialDevice> device) {
    kesto::platform::seams::serialEndpoint = kesto::platform::attachedOrDeviceEndpoint;
    if (device == nullptr)
        kesto::platform::attachedDevices().erase(port);
    else
        kesto::platform::attachedDevices()[port] = std::move(device);
}

void DetachMemorySerialDevices() {
    kesto::platform::attachedDevices().clear();
}
