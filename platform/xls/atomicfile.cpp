#include "atomicfile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace xls {
namespace {

namespace fs = std::filesystem;

std::string inQuotes(const std::string &text) {
    return "\"" + text + "\"";
}

std::string failure(const std::string &what, int errorNumber) {
    return what + ": " + std::strerror(errorNumber);
}

// Creates a new file in the folder of `path` that no other writer holds
// (O_EXCL). Its name is short and fixed so that it fits wherever the target's
// name fits; permissions follow the umask, as for any new file.
int createTemporary(const fs::path &path, std::string *temporary) {
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            ".xls-save-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + ".tmp";
        *temporary = (path.parent_path() / name).string();
        const int fd = open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes everything, then makes it durable before the rename publishes it.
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
    return path.parent_path().empty() ? "the current folder"
                                      : inQuotes(path.parent_path().string());
}

} // namespace

std::string replaceFile(const std::string &pathText, const Bytes &bytes) {
    const fs::path path(pathText);
    const fs::path name = path.filename();
    if (name.empty() || name == "." || name == "..")
        return inQuotes(pathText) + " names no file";
    std::string temporary;
    const int fd = createTemporary(path, &temporary);
    if (fd < 0)
        return failure("cannot create a file in " + folderName(path), errno);
    const bool written = writeAll(fd, bytes);
    const int writeErrno = errno;
    if (close(fd) != 0 || !written) {
        const int why = written ? errno : writeErrno;
        unlink(temporary.c_str());
        return failure("cannot write " + inQuotes(temporary), why);
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        const int why = errno;
        unlink(temporary.c_str());
        return failure("cannot replace " + inQuotes(pathText), why);
    }
    return "";
}

} // namespace xls
