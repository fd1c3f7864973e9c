#include "portsfolder.h"

#include <cstdlib>

namespace kesto::ports {
namespace {

std::string environment(const char *name) {
    const char *value = std::getenv(name);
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

} // namespace kesto::ports
