// The data folder (the current folder), folders made on demand, and full
// paths, over the C++ library.
#include "clockfiles.h"
#include "nativename_p.h"
#include "status_p.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using kesto::platform::nativeName;

// Refuses rather than cuts: the text plus its terminating zero must fit, so a 10-character path
// needs a size of at least 11. On success the zero is copied too.
int copyOut(const std::string &text, char *target, std::size_t size) {
    if (target == nullptr || size == 0 || text.size() >= size)
        return kesto::platform::failWith(KESTO_ERR_TOO_LONG,
                                         "the path " + text + " is too long for this program");
    std::memcpy(target, text.c_str(), text.size() + 1);
    return 0;
}

// Every file-system failure becomes KESTO_ERR_FAIL with the text "name: reason".
int failedOn(const std::string &name, const std::error_code &error) {
    return kesto::platform::failWith(KESTO_ERR_FAIL, name + ": " + error.message());
}

} // namespace

// The data folder is the process's current folder, copied out whole or not at all.
int GetDataFolder(char *folder, std::size_t size) {
    std::error_code error;
    const fs::path here = fs::current_path(error);
    if (error)
        return failedOn(".", error);
    return copyOut(here.string(), folder, size);
}

// Changes the current folder of the whole process, so every relative name afterwards resolves
// against it.
int SetDataFolder(const char *folder) {
    const std::string name = nativeName(folder);
    std::error_code error;
    fs::current_path(name, error);
    return error ? failedOn(name, error) : 0;
}

int MakeFolder(const char *folder) {
    const std::string name = nativeName(folder);
    if (name.empty())
        return kesto::platform::failWith(KESTO_ERR_ARG, "no folder named");
    std::error_code error;
    fs::create_directories(name, error);
    if (error)
        return failedOn(name, error);
    // Checked after creation, so that an existing file of that name is refused rather than taken
    // as the folder.
    if (!fs::is_directory(name, error))
        return kesto::platform::failWith(KESTO_ERR_FAIL, name + ": not a folder");
    return 0;
}

int GetFullPath(const char *name, char *path, std::size_t size) {
    const std::string trimmed = nativeName(name);
    std::error_code error;
    const fs::path full = fs::absolute(trimmed, error);
    if (error)
        return failedOn(trimmed, error);
    // Removes "." and ".." by text alone: "/data/./logs/../x" becomes "/data/x".
    return copyOut(full.lexically_normal().string(), path, size);
}

int ListFolderFiles(const char *folder, std::vector<std::string> &names) {
    names.clear();
    const std::string name = nativeName(folder);
    std::error_code error;
    for (fs::directory_iterator entry(name, error), end; !error && entry != end;
         entry.increment(error))
        if (std::error_code kind; entry->is_regular_file(kind))
            names.push_back(entry->path().filename().string());
    if (error) {
        // A failure part way through leaves no partial list.
        names.clear();
        return failedOn(name, error);
    }
    // Sorted, so the order does not depend on how the file system returns entries.
    std::sort(names.begin(), names.end());
    return 0;
}
