/*
 * Runs one PostgreSQL server per test process for the archive tests and gives each caller a new,
 * empty database on it. FreshPostgresDatabase creates the shared Server on its first call. A start
 * failure is kept in Shared, so later calls report the same reason instead of trying again.
 * Server::start finds the newest installed server programs, builds a cluster with initdb in a
 * temporary folder, starts postgres on a Unix socket in that folder and polls until it accepts
 * connections. After all tests, the StopServer environment resets the server, and its destructor
 * interrupts and waits for the process.
 */
#include "postgres_server.h"

#include "child_process.h"
#include "file_bytes.h"
#include "temp_folder.h"

#include "database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The newest server that Debian's postgresql packages installed.
std::string serverPrograms() {
    // Keeps the highest numeric directory name that has both programs: with 15 and 16 installed,
    // the result is "/usr/lib/postgresql/16/bin/". A missing /usr/lib/postgresql sets `error` and
    // yields no entries, so "" comes back.
    std::string newest;
    std::error_code error;
    for (const auto &entry : fs::directory_iterator("/usr/lib/postgresql", error))
        if (fs::exists(entry.path() / "bin" / "postgres") &&
            fs::exists(entry.path() / "bin" / "initdb") &&
            (newest.empty() || std::stoi(entry.path().filename()) > std::stoi(newest)))
            newest = entry.path().filename().string();
    return newest.empty() ? "" : "/usr/lib/postgresql/" + newest + "/bin/";
}

class Server {
public:
    ~Server() { stop(); }

    // Starts it; "" or why it did not start.
    std::string start() {
        programs_ = serverPrograms();
        if (programs_.empty())
            return "no PostgreSQL server in /usr/lib/postgresql/*/bin (Debian package postgresql)";
        folder_ = std::make_unique<TempFolder>();
        // This runs after the folder is made because, when the process is root, it hands that
        // folder to the server's user.
        if (std::string problem = chooseUser(); !problem.empty())
            return problem;
        const std::string data = folder_->file("data");
        const int made =
            WaitChild(StartChild(asServerUser({programs_ + "initdb", "-D", data, "-U", "kesto",
                                               "--auth=trust", "-N", "-E", "UTF8", "--locale=C"}),
                                 options("initdb.log")),
                      60000);
        // A nonzero status from initdb, or from the 60000 wait, is returned together with initdb's
        // log so the test can show why.
        if (made != 0)
            return "initdb ended with " + std::to_string(made) + ": " +
                   ReadWholeFile(folder_->file("initdb.log"));
        // Durability is the server's business, not the tests': no flushing.
        pid_ = StartChild(asServerUser({programs_ + "postgres", "-D", data, "-k", folder_->path(),
                                        "-c", "listen_addresses=", "-p", "5432", "-c", "fsync=off",
                                        "-c", "synchronous_commit=off"},
                                       true),
                          options("server.log"));
        // pid_ is set before polling so awaitConnections can notice an early exit.
        return awaitConnections();
    }

    void stop() {
        // A zero pid_ means the server never started or has already ended. This lets the
        // destructor and TearDown both call stop safely.
        if (pid_ <= 0)
            return;
        kill(pid_, SIGINT); // a fast shutdown: open sessions are ended
        WaitChild(pid_, 30000);
        pid_ = 0;
    }

    std::string connection(const std::string &database) const {
        return "host=" + folder_->path() + " port=5432 user=kesto dbname=" + database;
    }

private:
    std::string chooseUser() {
        if (geteuid() != 0)
            return "";
        const passwd *user = getpwnam("postgres");
        if (user == nullptr)
            user = getpwnam("nobody");
        if (user == nullptr)
            return "running as root, and there is neither a user postgres nor nobody to run the "
                   "server as";
        // user_ stays empty when the process is not root, so asServerUser then runs setpriv
        // without switching ids.
        user_ = {std::to_string(user->pw_uid), std::to_string(user->pw_gid)};
        if (chown(folder_->path().c_str(), user->pw_uid, user->pw_gid) != 0)
            return "cannot hand " + folder_->path() + " to the server's user";
        return "";
    }

    // `command` as the server's user; with `tied`, it gets SIGTERM when the
    // test process ends, however it ends.
    std::vector<std::string> asServerUser(std::vector<std::string> command,
                                          bool tied = false) const {
        std::vector<std::string> argv = {"/usr/bin/setpriv"};
        if (user_) {
            argv.insert(argv.end(),
                        {"--reuid=" + user_->first, "--regid=" + user_->second, "--clear-groups"});
        }
        if (tied)
            argv.push_back("--pdeathsig=TERM");
        argv.push_back("--");
        argv.insert(argv.end(), command.begin(), command.end());
        return argv;
    }

    ChildOptions options(const std::string &log) const {
        ChildOptions options;
        options.workingFolder = folder_->path();
        options.outputFile = folder_->file(log);
        return options;
    }

    std::string awaitConnections() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            // WNOHANG reaps a server that has already exited without blocking. pid_ is cleared so
            // stop will not signal a reaped pid.
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                return "the server ended at start: " + ReadWholeFile(folder_->file("server.log"));
            }
            // The maintenance database "postgres" always exists after initdb, so a successful open
            // shows the server accepts connections.
            const int db = OpenDatabase(KESTO_DB_POSTGRESQL, connection("postgres").c_str(), 1000);
            if (db > 0) {
                CloseDatabase(db);
                return "";
            }
            // Retries every 50 ms until the 30-second deadline passes.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "the server took more than 30 s to start: " +
               ReadWholeFile(folder_->file("server.log"));
    }

    std::string programs_;
    std::unique_ptr<TempFolder> folder_;
    std::optional<std::pair<std::string, std::string>> user_; // uid, gid when root
    pid_t pid_ = 0;
};

struct Shared {
    std::unique_ptr<Server> server;
    std::string problem;
    bool missing = false;
    // Counts names handed out, so databases are named archive_1, archive_2 and so on.
    int databases = 0;
};

Shared &shared() {
    static Shared instance;
    return instance;
}

// Stops the server when the tests are done, passed or failed.
class StopServer : public testing::Environment {
public:
    void TearDown() override { shared().server.reset(); }
};

[[maybe_unused]] testing::Environment *const stopServer =
    testing::AddGlobalTestEnvironment(new StopServer);

} // namespace

std::string FreshPostgresDatabase(std::string *why, bool *missing) {
    Shared &s = shared();
    // Only the first call, or a call after success, skips this block. A recorded problem with no
    // server stops any restart.
    if (!s.server && s.problem.empty()) {
        s.missing = serverPrograms().empty();
        s.server = std::make_unique<Server>();
        s.problem = s.server->start();
        if (!s.problem.empty())
            s.server.reset();
    }
    *why = s.problem;
    *missing = s.missing;
    if (!s.server)
        return "";
    // The counter rises even when creation fails: after a failed third call, the next database is
    // archive_4.
    const std::string name = "archive_" + std::to_string(++s.databases);
    const int db =
        OpenDatabase(KESTO_DB_POSTGRESQL, s.server->connection("postgres").c_str(), 1000);
    const std::string create = "CREATE DATABASE " + name;
    // A negative result from ExecuteSql counts as failure, and the database's error text is put in
    // `why`.
    const bool made = db > 0 && ExecuteSql(db, create.c_str()) >= 0;
    if (!made)
        *why = std::string("cannot make a database: ") + GetLastErrorText();
    if (db > 0)
        CloseDatabase(db);
    // The connection string names the new database on the same socket folder and port as the one
    // used for creation.
    return made ? s.server->connection(name) : "";
}
