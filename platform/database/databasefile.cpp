// Setting an SQLite file aside with the companion files that belong to it.
#include "database.h"

#include "status_p.h"

#include <filesystem>
#include <string>
#include <system_error>

using kesto::platform::failWith;
namespace fs = std::filesystem;

namespace {

// Under write-ahead logging the newest transactions live in the "-wal"
// file, and "-shm" indexes it. They must move with the database: left
// behind, they would be taken to belong to a new database of the old name.
constexpr const char *kCompanions[] = {"-wal", "-shm"};

bool present(const std::string &name) {
    std::error_code error;
    return fs::exists(fs::symlink_status(name, error));
}

int failedMoving(const std::string &from, const std::string &to, const std::error_code &error) {
    return failWith(KESTO_ERR_FAIL,
                    from + " could not be renamed to " + to + ": " + error.message());
}

} // namespace

int SetDatabaseFileAside(const char *file, const char *aside) {
    if (file == nullptr || aside == nullptr || file[0] == '\0' || aside[0] == '\0')
        return failWith(KESTO_ERR_ARG);
    const std::string from = file;
    const std::string to = aside;
    if (!present(from))
        return failWith(KESTO_ERR_NOT_FOUND, from + ": no such file");
    for (const std::string &taken : {to, to + kCompanions[0], to + kCompanions[1]})
        if (present(taken))
            return failWith(KESTO_ERR_FAIL, from + " was not set aside: " + taken + " exists");
    // The companions first: should the database itself then not move, they
    // go back, so that no database ever loses them.
    std::error_code error;
    std::string moved[2];
    for (int n = 0; n < 2 && !error; ++n) {
        if (!present(from + kCompanions[n]))
            continue;
        fs::rename(from + kCompanions[n], to + kCompanions[n], error);
        if (!error)
            moved[n] = kCompanions[n];
    }
    if (!error)
        fs::rename(from, to, error);
    if (!error)
        return 0;
    const int code = failedMoving(from, to, error);
    for (const std::string &companion : moved)
        if (!companion.empty())
            fs::rename(to + companion, from + companion, error);
    return code;
}
