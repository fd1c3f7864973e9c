/*
 * Copies bytes to a file opened for appending, with direct system writes and no buffer; with an
 * empty path the descriptor stays -1, and append and the destructor then do nothing.
 */
#include "byte_log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace sim {

ByteLog::~ByteLog() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

bool ByteLog::open(const std::string &path, std::string &error) {
    if (path.empty()) {
        return true;
    }
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void ByteLog::append(std::string_view bytes) {
    while (fd_ >= 0 && !bytes.empty()) {
        // A write may take only part of the bytes, so the rest is sent from where it stopped; an
        // interrupted call is retried, and any other failure or zero-byte write drops what
        // remains.
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace sim
