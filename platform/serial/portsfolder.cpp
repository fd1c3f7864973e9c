/*
 * Finds the per-user ports folder from the environment, and reads the digits after "COM" as a port
 * number from 1 to 50.
 */
#include "portsfolder.h"

#include <cstdlib>

namespace kesto::ports {
namespace {

std::string environment(const char *name) {
    const char *value = std::getenv(name);
    // An unset variable reads as "", so it is treated the same as an empty one.
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

std::string portsFolder() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const std::string dataHome = environment("XDG_DATA_HOME");
    if (dataHome.starts_with('/'))
        return dataHome + "/kesto/ports";
    const std::string home = environment("HOME");
    if (home.empty())
        return "";
    return home + "/.local/share/kesto/ports";
}

int portFromDigits(std::string_view digits) {
    // For example, "", "07" and "123" give 0 here, while "51" passes every check below and then
    // fails isPortNumber.
    if (digits.empty() || digits.size() > 2 || digits.front() == '0')
        return 0;
    int number = 0;
    for (char digit : digits) {
        if (digit < '0' || digit > '9')
            return 0;
        number = number * 10 + (digit - '0');
    }
    return isPortNumber(number) ? number : 0;
}

} // namespace kesto::ports
