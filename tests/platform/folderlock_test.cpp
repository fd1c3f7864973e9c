// The data folder's lock: one holder at a time, named to whoever is refused,
// and no lock left stuck by a process that died.
#include "clockfiles.h"

#include "file_bytes.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string lockFile(const TempFolder &folder) {
    return folder.file(kFolderLockFileName);
}

// The process id on the lock file's first line, as its holder wrote it.
std::string lockFilePid(const TempFolder &folder) {
    const std::string contents = ReadWholeFile(lockFile(folder));
    return contents.substr(0, contents.find('\n'));
}

std::string hostName() {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

std::string thisProgramName() {
    return fs::read_symlink("/proc/self/exe").filename().string();
}

class FolderLock : public ::testing::Test {
protected:
    void TearDown() override { UnlockDataFolders(); }

    TempFolder folder_;
    char holder_[200] = {};
};

TEST_F(FolderLock, ASecondLockOfTheFolderIsRefusedAndNamesTheHolder) {
    ASSERT_EQ(LockDataFolder(folder_.path().c_str(), holder_, sizeof holder_), 0);
    EXPECT_STREQ(holder_, "");
    EXPECT_TRUE(fs::exists(lockFile(folder_)));

    EXPECT_EQ(LockDataFolder(folder_.path().c_str(), holder_, sizeof holder_), KESTO_ERR_IN_USE);
    const std::string expected =
        thisProgramName() + ", process " + std::to_string(getpid()) + " on host " + hostName();
    EXPECT_EQ(holder_, expected);

    char small[12];
    EXPECT_EQ(LockDataFolder(folder_.path().c_str(), small, sizeof small), KESTO_ERR_IN_USE);
    EXPECT_EQ(std::string(small), expected.substr(0, sizeof small - 1)) << "cut, and terminated";

    UnlockDataFolders();
    EXPECT_FALSE(fs::exists(lockFile(folder_))) << "released with its file";
    EXPECT_EQ(LockDataFolder(folder_.path().c_str(), holder_, sizeof holder_), 0);
}

// A child takes the folder and is killed as a crash would end it: its lock
// file stays behind, and the next lock takes it over.
TEST_F(FolderLock, ALockLeftByAKilledProcessIsTakenOver) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t parent = getpid();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(1);
        char noHolder[8];
        const char status = static_cast<char>(LockDataFolder(folder_.path().c_str(), noHolder, 8));
        if (write(ready[1], &status, 1) != 1)
            _exit(1);
        for (;;)
            pause();
    }
    close(ready[1]);
    char childStatus = 1;
    const bool childReported = read(ready[0], &childStatus, 1) == 1;
    close(ready[0]);

    if (childReported && childStatus == 0) {
        EXPECT_EQ(LockDataFolder(folder_.path().c_str(), holder_, sizeof holder_), KESTO_ERR_IN_USE)
            << "the child still runs";
        EXPECT_NE(std::string(holder_).find("process " + std::to_string(child) + " "),
                  std::string::npos)
            << holder_;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(childReported && childStatus == 0) << "the child could not take the folder";
    ASSERT_EQ(lockFilePid(folder_), std::to_string(child)) << "the dead child's file is left";

    EXPECT_EQ(LockDataFolder(folder_.path().c_str(), holder_, sizeof holder_), 0) << holder_;
    EXPECT_EQ(lockFilePid(folder_), std::to_string(getpid()));
}

// This host cannot tell whether a process on another host still runs, so
// such a lock is kept, however long ago it was taken.
TEST_F(FolderLock, AnOldLockFromAnotherHostIsKept) {
    WriteWholeFile(lockFile(folder_), "4242\nkesto\nlab-pc-upstairs\n");
    fs::last_write_time(lockFile(folder_),
                        fs::file_time_type::clock::now() - std::chrono::hours(24));

    EXPECT_EQ(LockDataFolder(folder_.path().c_str(), holder_, sizeof holder_), KESTO_ERR_IN_USE);
    EXPECT_STREQ(holder_, "kesto, process 4242 on host lab-pc-upstairs");
    EXPECT_NE(std::string(GetLastErrorText()).find("in use by kesto, process 4242"),
              std::string::npos)
        << GetLastErrorText();
    EXPECT_EQ(lockFilePid(folder_), "4242");
}

TEST_F(FolderLock, AFolderThatDoesNotExistCannotBeLocked) {
    const std::string missing = folder_.file("gone");
    EXPECT_EQ(LockDataFolder(missing.c_str(), holder_, sizeof holder_), KESTO_ERR_FAIL);
    EXPECT_EQ(std::string(GetLastErrorText()), "the folder " + missing + " does not exist");
    EXPECT_STREQ(holder_, "") << "no one holds it";
    EXPECT_FALSE(fs::exists(missing));
}

} // namespace
