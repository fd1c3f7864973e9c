#include "atomicfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace xls {
namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string &text) { return "\"" + text + "\""; }

std::string failure(const std::string &what, int errorNumber) {
    return what + ": " + std::strerror(errorNumber);
}

// Creates a new file beside `path`, hidden and named after it, that no other
// writer holds (O_EXCL). Permissions follow the umask, as for any new file.
int createTemporary(const fs::path &path, std::string *temporary) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            path.parent_path() / ("." + path.filename().string() + ".tmp" +
                                  std::to_string(getpid()) + "-" + std::to_string(++counter));
        const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            *temporary = candidate.string();
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Writes everything or nothing, then makes it durable before the rename
// publishes it.
bool writeAll(int fd, const Bytes &bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return fsync(fd) == 0;
}

std::string folderName(const fs::path &path) {
    return path.parent_path().empty() ? "the current folder" : quoted(path.parent_path().string());
}

} // namespace

bool replaceFile(const std::string &pathText, const Bytes &bytes, std::string *error) {
    const fs::path path(pathText);
    if (path.filename().empty() || path.filename() == "." || path.filename() == "..") {
        *error = quoted(pathText) + " names no file";
        return false;
    }
    std::string temporary;
    const int fd = createTemporary(path, &temporary);
    if (fd < 0) {
        *error = failure("cannot create a file in " + folderName(path), errno);
        return false;
    }
    const bool written = writeAll(fd, bytes);
    const int writeErrno = errno;
    if (close(fd) != 0 || !written) {
        *error = failure("cannot write " + quoted(temporary), written ? errno : writeErrno);
        unlink(temporary.c_str());
        return false;
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        *error = failure("cannot replace " + quoted(pathText), errno);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace xls
