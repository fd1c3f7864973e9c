#include "portdevice.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "portsfolder.h"

namespace {

using kesto::ports::isPortNumber;

// Ports without a link fall to these devices, numbered from 0 within a range.
struct DefaultRange {
    int firstPort;
    int lastPort;
    const char *devicePrefix;
};
constexpr DefaultRange kDefaultDevices[] = {
    {1, 4, "/dev/ttyS"},
    {5, 20, "/dev/ttyUSB"},
    {21, 36, "/dev/ttyACM"},
};

// "COM1" to "COM50" give their number; anything else, including "COM07", 0.
int numberInComName(std::string_view name) {
    return name.starts_with("COM") ? kesto::ports::portFromDigits(name.substr(3)) : 0;
}

std::string linkedDevice(int port) {
    const std::string folder = ComPortsFolder();
    if (folder.empty())
        return "";
    const std::string link = folder + "/COM" + std::to_string(port);
    // A link that points nowhere still names the port's device: opening it
    // then fails, which tells the user more than a silent fall-back would.
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(link, error)) ? link : "";
}

std::string defaultDevice(int port) {
    for (const DefaultRange &range : kDefaultDevices) {
        if (port >= range.firstPort && port <= range.lastPort)
            return range.devicePrefix + std::to_string(port - range.firstPort);
    }
    return "";
}

} // namespace

std::string ComPortsFolder() {
    return kesto::ports::portsFolder();
}

std::string ComPortDevicePath(int port, const char *deviceName) {
    const std::string_view name = deviceName == nullptr ? "" : deviceName;
    if (name.starts_with('/'))
        return std::string(name);
    const int number = name.empty() ? port : numberInComName(name);
    if (!isPortNumber(number))
        return "";
    std::string device = linkedDevice(number);
    return device.empty() ? defaultDevice(number) : device;
}

std::string ComPortDevice(int port) {
    namespace fs = std::filesystem;
    fs::path device = ComPortDevicePath(port, "");
    std::error_code error;
    // Links are followed one at a time, so that one that leads nowhere still
    // names where it leads; a loop gives up after as many steps as Linux.
    for (int step = 0; step < 40 && fs::is_symlink(fs::symlink_status(device, error)); ++step) {
        const fs::path target = fs::read_symlink(device, error);
        if (error)
            break;
        device = target.is_absolute() ? target : device.parent_path() / target;
    }
    return device.lexically_normal().string();
}
