// The clock and the files, over the C library.
#include "clockfiles.h"
#include "clockfiles_seams_p.h"
#include "nativename_p.h"
#include "status_p.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>

namespace kesto::platform::seams {

// Reads the clock once and converts it with localtime_r, which fills the caller's struct instead
// of a shared static one.
std::tm systemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// DateStr and TimeStr read the clock only through this pointer, so assigning another function
// changes what they report; constinit sets it before any dynamic initialisation can run.
constinit ClockNow clockNow = systemLocalTime;

} // namespace kesto::platform::seams

// Drops only trailing spaces, not tabs: "log.txt  " gives "log.txt". A null name gives "", which
// every caller here treats as a missing file.
std::string kesto::platform::nativeName(const char *name) {
    std::string trimmed = name == nullptr ? std::string() : std::string(name);
    while (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.pop_back();
    return trimmed;
}

namespace {

using kesto::platform::nativeName;

// Keeps "<name>: <the system's message>" as the last error; returns `code`.
int noteFailure(const std::string &name, int error, int code = KESTO_ERR_FAIL) {
    return kesto::platform::failWith(code, name + ": " + kesto::platform::osMessage(error));
}

} // namespace

const char *DateStr() {
    static char text[40]; // room for any value the fields may hold
    const std::tm now = kesto::platform::seams::clockNow();
    // tm_mon counts from 0 and tm_year from 1900: 13 May 2021 is tm_mon 4, tm_year 121, giving
    // "05-13-2021".
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", now.tm_mon + 1, now.tm_mday,
                  now.tm_year + 1900);
    return text;
}

const char *TimeStr() {
    static char text[40];
    const std::tm now = kesto::platform::seams::clockNow();
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
    return text;
}

void DisableBreakOnLibraryErrors() {}
void EnableBreakOnLibraryErrors() {}

int CVI_GetFileSize(const char *name, long *size) {
    long found = 0;
    const int status = GetFileInfo(name, &found);
    if (size != nullptr)
        *size = found;
    // GetFileInfo's 1 (exists), 0 (absent) and negative code become 0, KESTO_ERR_NOT_FOUND and
    // that same code.
    return status == 1 ? 0 : status == 0 ? KESTO_ERR_NOT_FOUND : status;
}

int GetFileInfo(const char *name, long *size) {
    if (size != nullptr)
        *size = 0;
    const std::string path = nativeName(name);
    struct stat info {};
    // An empty name skips stat and is reported as ENOENT.
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
        const int error = path.empty() ? ENOENT : errno;
        const int status = noteFailure(path, error);
        // A missing file or a path through something that is no folder counts as absent and
        // returns 0, yet the reason is still kept; any other errno returns the failure code.
        return error == ENOENT || error == ENOTDIR ? 0 : status;
    }
    // A folder, device or pipe exists but is reported as no file, with EISDIR as the reason.
    if (!S_ISREG(info.st_mode)) {
        noteFailure(path, EISDIR);
        return 0;
    }
    if (size != nullptr)
        *size = static_cast<long>(info.st_size);
    return 1;
}

int FileToArray(const char *name, void *buffer, int dataType, int count, int groups, int groupOrder,
                int layout, int fileType) {
    if (buffer == nullptr || count < 0 || dataType != 0 || groups != 1 || groupOrder != 0 ||
        layout != 0 || fileType != 0)
        return noteFailure(nativeName(name), EINVAL, KESTO_ERR_ARG);
    std::FILE *file = OpenFile(name, "rb");
    if (file == nullptr)
        return KESTO_ERR_CANNOT_OPEN;
    // With count 0 nothing is read and 0 is returned, but the file must still open.
    const std::size_t read = std::fread(buffer, 1, static_cast<std::size_t>(count), file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    // A read error is reported as EIO, a file shorter than `count` as ENODATA.
    if (failed || read != static_cast<std::size_t>(count))
        return noteFailure(nativeName(name), failed ? EIO : ENODATA);
    return 0;
}

long FileBytesFrom(const char *name, long offset, std::string &bytes, long limit) {
    // Every failure after opening goes through here, so the file is closed and `bytes` emptied on
    // each path.
    const auto fail = [&](std::FILE *file, int error, int code = KESTO_ERR_FAIL) {
        if (file != nullptr)
            std::fclose(file);
        bytes.clear();
        return static_cast<long>(noteFailure(nativeName(name), error, code));
    };
    if (offset < 0)
        return fail(nullptr, EINVAL, KESTO_ERR_ARG);
    std::FILE *file = OpenFile(name, "rb");
    if (file == nullptr) {
        bytes.clear();
        return KESTO_ERR_CANNOT_OPEN;
    }
    struct stat info {};
    if (::fstat(fileno(file), &info) != 0)
        return fail(file, errno);
    if (!S_ISREG(info.st_mode))
        return fail(file, EISDIR);
    if (::fseeko(file, static_cast<off_t>(offset), SEEK_SET) != 0)
        return fail(file, errno);
    // The size is only a first guess at the room needed: one byte more than
    // it lets the first read see the end, and the loop grows the room when
    // the file grew meanwhile (or its size tells nothing, as in /proc).
    const long expected = info.st_size > offset ? static_cast<long>(info.st_size) - offset : 0;
    // A negative limit means no limit.
    const std::size_t most = limit >= 0 ? static_cast<std::size_t>(limit) : SIZE_MAX;
    std::size_t read = 0;
    // For size 100 and offset 40 the room is 61; a read of 60 falls short of it and ends the loop.
    // Had all 61 been read, the room would grow to 61 + 30 + 4096 = 4187.
    bytes.resize(std::min(static_cast<std::size_t>(expected) + 1, most));
    for (;;) {
        read += std::fread(bytes.data() + read, 1, bytes.size() - read, file);
        // A short read means end of file or an error; ferror below tells which.
        if (read < bytes.size() || read >= most)
            break;
        bytes.resize(std::min(bytes.size() + bytes.size() / 2 + 4096, most));
    }
    if (std::ferror(file) != 0)
        return fail(file, EIO);
    std::fclose(file);
    // Shrinks the room to the bytes actually read.
    bytes.resize(read);
    return static_cast<long>(read);
}

FILE *OpenFile(const char *name, const char *mode) {
    const std::string path = nativeName(name);
    // A null mode is refused like an empty name, with ENOENT as the reason.
    if (path.empty() || mode == nullptr) {
        noteFailure(path, ENOENT);
        return nullptr;
    }
    std::FILE *file = std::fopen(path.c_str(), mode);
    if (file == nullptr)
        noteFailure(path, errno);
    return file;
}
