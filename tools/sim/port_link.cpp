#include "port_link.h"

#include "portsfolder.h"

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace sim {

std::string defaultPortsDir() {
    return kesto::ports::portsFolder();
}

std::string createPortLink(const std::string &dir, int port, const std::string &target,
                           std::string &error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    fs::path link = fs::path(dir) / ("COM" + std::to_string(port));
    auto status = fs::symlink_status(link, ec);
    if (fs::exists(status) && !fs::is_symlink(status)) {
        error = link.string() + " exists and is not a link";
        return "";
    }
    // Build the new link beside the old one and rename it over: the program
    // never sees the port missing while a stale link is replaced.
    fs::path temporary = link;
    temporary += ".tmp" + std::to_string(getpid());
    fs::remove(temporary, ec);
    fs::create_symlink(target, temporary, ec);
    if (!ec) {
        fs::rename(temporary, link, ec);
    }
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        error = "cannot link " + link.string() + ": " + ec.message();
        return "";
    }
    return link.string();
}

void removePortLink(const std::string &linkPath, const std::string &target) {
    std::error_code ec;
    if (fs::read_symlink(linkPath, ec) == fs::path(target) && !ec) {
        fs::remove(linkPath, ec);
    }
}

} // namespace sim
